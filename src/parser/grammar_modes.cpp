/*
 * Holds the parser's token source, null until parse_file sets it.
 */
#include "parser/grammar.h"

int (*grammar_token_source)(token_rec* value) = nullptr;
