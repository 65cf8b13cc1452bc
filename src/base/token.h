// Token codes and the token record shared by the tokenizer, the parser and
// the symbol tables.
#pragma once

#include <cstdint>
#include <iterator>

// A one-character token is its own character code; the named tokens are the
// rows of base/tokens.def.  A code of 0 or less is end of input.
enum token_code : int {
  tok_EOF = -1,
  tok_error = 256,  // the parser generator's error token
#define TOKEN(name, code) name = code,
#include "base/tokens.def"
#undef TOKEN
};

// The rows of base/tokens.def in their order, with the names the token trace
// prints.
struct named_token {
  int code;
  const char* name;
};
inline constexpr named_token named_tokens[] = {
#define TOKEN(name, code) {code, #name},
#include "base/tokens.def"
#undef TOKEN
};
inline constexpr int NAMED_TOKEN_COUNT = int(std::size(named_tokens));
inline constexpr int LAST_TOKEN_CODE = named_tokens[NAMED_TOKEN_COUNT - 1].code;

// The end of statement comes first; from tok_identifier on, each code is one
// above the one before it, so the row of a code is found by subtraction.
constexpr bool named_codes_follow_on() {
  if (named_tokens[0].code != tok_EOS || named_tokens[1].code != tok_identifier)
    return false;
  for (int i = 2; i < NAMED_TOKEN_COUNT; i++)
    if (named_tokens[i].code != named_tokens[i - 1].code + 1) return false;
  return true;
}
static_assert(named_codes_follow_on(),
              "base/tokens.def: tok_EOS, then codes one after another from "
              "tok_identifier");
static_assert(tok_error < tok_identifier);

// The value of a token: a hash slot or an integer, a pointer to text, or a
// floating value, depending on the token.
union token_value {
  int64_t integer;
  const char* text;
  double real;
  const void* ptr;
};

// One token, also the node of an expression tree (`left`) and of a token
// list (`next`).
struct token_rec {
  token_value value;
  token_rec* left;
  token_rec* next;
  const char* text_ref;
  int32_t size;
  int32_t token_code;
  int32_t attr;
  uint32_t line;
  uint8_t col;
  bool len_star_flag : 1;
  bool len_expr_flag : 1;
};

// Attribute bits of an expression record (`attr` once the expression typer
// has seen it).  The constant readers and the rendering of argument texts
// consult them.
inline constexpr int attr_name = 0x0001;           // a bare name
inline constexpr int attr_lvalue = 0x0002;         // can be assigned to
inline constexpr int attr_evaluable = 0x0004;      // value can be computed
inline constexpr int attr_literal = 0x0008;        // a literal constant
inline constexpr int attr_array = 0x0010;          // a whole array
inline constexpr int attr_array_element = 0x0020;  // an array element
inline constexpr int attr_int_quotient = 0x0040;   // integer division inside
inline constexpr int attr_stmt_function = 0x0080;  // a statement function
inline constexpr int attr_constant_expr = 0x0100;  // a constant expression
inline constexpr int attr_value_known = 0x0200;    // integer value in `value`
inline constexpr int attr_may_have_value = 0x0400;
inline constexpr int attr_was_assigned = 0x0800;
inline constexpr int attr_used_before_set = 0x1000;
