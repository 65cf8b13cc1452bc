#include "parser/parser.h"

#include <cstdio>

#include "lexer/include.h"
#include "lexer/tokenizer.h"
#include "parser/grammar.h"
#include "parser/units.h"

int next_parser_token(token_rec* rec) { return read_parser_token(rec); }

void parse_file() {
  grammar_token_source = next_parser_token;
  run_grammar();
  // A parse stopped by a stack overflow may leave include files open; the
  // unit is then ended in the top-level file.
  close_include_files();
  end_unit_if_open(nullptr);
}
