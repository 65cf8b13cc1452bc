#include "parser/grammar.h"

int (*grammar_token_source)(token_rec* value) = nullptr;

void reset_grammar_modes() {
  stmt_start_mode = true;
  implicit_mode = false;
  letter_mode = false;
  format_mode = false;
  integer_only_context = false;
  complex_context = false;
}
