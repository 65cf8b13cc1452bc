#include "parser/parser.h"

#include <cstdio>

#include "lexer/reader.h"

int stmt_level = 0;

void parse_file() {
  while (char_now != EOF) advance_char();
}
