#include "parser/grammar.h"

int (*grammar_token_source)(token_rec* value) = nullptr;

// stmt_start_mode is the reader's, which also sets it at every statement
// start.  The other modes belong to the tokenizer as much as to the parser;
// their definitions here are weak, so that definitions made by the tokenizer
// take their place.
[[gnu::weak]] bool implicit_mode = false;
[[gnu::weak]] bool letter_mode = false;
[[gnu::weak]] bool format_mode = false;
[[gnu::weak]] bool integer_only_context = false;
[[gnu::weak]] bool complex_context = false;

void reset_grammar_modes() {
  stmt_start_mode = true;
  implicit_mode = false;
  letter_mode = false;
  format_mode = false;
  integer_only_context = false;
  complex_context = false;
}
