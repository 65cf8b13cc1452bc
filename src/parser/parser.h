// The parser: runs over a whole file, one program unit after another.
#pragma once

#include "base/token.h"
#include "lexer/tokenizer.h"
#include "parser/units.h"

// The parser's token source in a run: the tokenizer's next token, the first
// token of each statement kept (parsing.stmt_first_token) for the reports
// placed at the statement.
int next_parser_token(token_rec* rec);

// What next_parser_token does, for the parser to call in line when it is
// the source.
inline int read_parser_token(token_rec* rec) {
  const bool starts_statement = modes.last_token_class == tok_EOS;
  const int code = get_token(rec);
  if (starts_statement) parsing.stmt_first_token = *rec;
  return code;
}

// Parses the file being read to its end, ending any unit left open.  The
// per-file resets (reader, tokenizer, parser) come first.
void parse_file();
