// The parser: runs over a whole file, one program unit after another.
#pragma once

#include "base/token.h"

// The parser's token source in a run: the tokenizer's next token, the first
// token of each statement kept (parsing.stmt_first_token) for the reports
// placed at the statement.
int next_parser_token(token_rec* rec);

// Parses the file being read to its end, ending any unit left open.  The
// per-file resets (reader, tokenizer, parser) come first.
void parse_file();
