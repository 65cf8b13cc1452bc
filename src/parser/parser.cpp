#include "parser/parser.h"

#include <cstdio>

#include "lexer/reader.h"

void parse_file() {
  while (char_now != EOF) advance_char();
}
