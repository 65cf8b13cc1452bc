#include "parser/parser.h"

#include <cstdio>

#include "lexer/reader.h"
#include "lexer/tokenizer.h"

int stmt_level = 0;

void parse_file() {
  // Until the grammar runs here, the tokens are read to the end of the
  // file, so that every tokenizer finding is made.
  init_tokenizer_state();
  token_rec token;
  while (get_token(&token) > 0) {
  }
}
