// The parser generated from grammar.y: its entry point and where it takes
// its tokens from.  Its actions switch the tokenizer's modes (`modes`, and
// the statement start in the reader's `window`).
#pragma once

#include "lexer/reader.h"
#include "base/token.h"
#include "lexer/tokenizer.h"

// Parses the tokens of grammar_token_source up to end of input.  Returns 0
// when end of input was accepted, 1 when error recovery gave up (end of input
// while recovering), 2 when the stacks overflowed ("parser stack overflow").
int run_grammar();

// The parser's token source: fills *value with the record of the next token
// and returns its code (0 or less: end of input).  The record arrives
// cleared.  While no source is set, the input is empty.
extern int (*grammar_token_source)(token_rec* value);
