// The parser generated from grammar.y: its entry point, where it takes its
// tokens from, and the tokenizer modes its actions switch.
#pragma once

#include "lexer/token.h"

// Parses the tokens of grammar_token_source up to end of input.  Returns 0
// when end of input was accepted, 1 when error recovery gave up (end of input
// while recovering), 2 when the stacks overflowed ("parser stack overflow").
int run_grammar();

// The parser's token source: fills *value with the record of the next token
// and returns its code (0 or less: end of input).  The record arrives
// cleared.  While no source is set, the input is empty.
extern int (*grammar_token_source)(token_rec* value);

// Tokenizer modes, switched by the parser's actions and read by the
// tokenizer.  A switch made in an action applies to the next token read.
extern bool stmt_start_mode;       // the next token may be a keyword (reader)
extern bool implicit_mode;         // only type names and NONE are keywords
extern bool letter_mode;           // letters come as tok_letter
extern bool format_mode;           // FORMAT items come as edit descriptors
extern bool integer_only_context;  // a number is read as a plain integer
extern bool complex_context;       // (constant, constant) may be complex

// The modes at the start of a file: statement start on, the others off.
void reset_grammar_modes();
