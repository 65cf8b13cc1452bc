// Operations on stored tokens: chains, constant values, and the rendering
// of expression trees back to source-like text.
//
// A chain is linked through the tokens' `next` fields.  An expression tree
// node is a copy of its operator token: `left` is the left operand's tree
// (or a copy of the operand when it has none) and `next` the right
// operand's; for an opening parenthesis (function reference, subscript,
// substring) `next` is the first of the argument records, chained through
// their `next` links, each carrying its own tree in `left`.
#pragma once

#include <cstdint>

#include "base/token.h"

// The number of tokens of a chain.
int count_tokens(const token_rec* chain);
// Reverses a chain in place and returns its new head.  The parser builds
// lists backwards; their consumers reverse them before use.
token_rec* reverse_tokens(token_rec* chain);

// The integer value of a constant expression: a known value (a named
// PARAMETER's value for a name, else "symbolic constant required" and 0;
// for a constant of another type than integer, 0);
// an unevaluated constant expression gives the warning "Constant not
// evaluated: value of 0 assumed" (while general checks are on) and 0;
// anything else 0.
int32_t const_int_value(const token_rec* t);
// A literal's floating value, else 0.0.
double const_float_value(const token_rec* t);
// A literal's character text, else null.
const char* const_char_value(const token_rec* t);

// Writes at most `limit` characters of source-like text of `tree` into
// `buffer` (which holds limit + 1) with no blanks, always terminated, and
// returns the length.  A character literal gets its closing quote and its
// inner quotes doubled.
int render_expr(char* buffer, const token_rec* tree, int limit);

inline constexpr int TREE_TEXT_LIMIT = 1440;
// The text of `tree` (up to TREE_TEXT_LIMIT characters) in local string
// space.
const char* tree_to_text(const token_rec* tree);

// Argument names in stored lists (at most ARG_TEXT_LIMIT characters: a
// longer text is cut to 13 characters and "..").
inline constexpr int ARG_TEXT_LIMIT = 15;
// The rendered text of an argument expression (its tree, or the record
// itself when it has none), cut to ARG_TEXT_LIMIT characters.  `buffer`
// holds ARG_TEXT_LIMIT + 2 characters.  Returns the length.
int render_arg_text(char* buffer, const token_rec* arg);
// The name of an argument, dummy or common member as it is stored in a
// global list: the name itself for a bare name that is not an array
// element, else render_arg_text.  Shared with `previous` (the item at the
// same position of the newest existing list of the same subprogram or
// block, or null) when that has the same text; else, for a bare name, with
// the name of its global entry (subprogram, else common block) when there
// is one; else the text is copied into global string space.
const char* stored_arg_name(const token_rec* arg, const char* previous);
