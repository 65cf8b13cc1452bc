// Expression typing: the type, size and attribute bits of every operator,
// assignment, name and substring the parser reduces, with the folding of
// integer constant expressions and the mismatch, precision, truncation and
// integer-division reports.
//
// An expression is a token_rec: `token_code` holds the type word (type in
// the low four bits, storage class above), `size` the size (0: the type's
// default; -1: *(*); -2: unknown), `value` the hash slot of a bare name or
// the folded integer value (valid only with attr_value_known), `attr` the
// attribute bits of base/token.h, `line` and `col` where messages about the
// operand are placed.  Operator records keep their token code and text.
//
// A result record is written in place: its type word, size and attributes
// (built afresh), and its value when folded; its position, text and links
// stay as they were.
#pragma once

#include <cstdint>

#include "base/token.h"

// The tokens being read are directly the right side of an assignment, not
// inside a function's argument list (the concatenation check reads it; the
// parser switches it).
extern bool in_assignment_rhs;

// A binary operation: `op.token_code` is '+', '-', '*', '/', tok_power,
// tok_concat, tok_relop, tok_AND, tok_OR, tok_EQV, tok_NEQV, or ',' for the
// pairwise typing of intrinsic arguments.
void binary_expr_type(const token_rec& left, const token_rec& op,
                      const token_rec& right, token_rec& result);

// Unary '+', '-' and .NOT.
void unary_expr_type(const token_rec& op, const token_rec& operand,
                     token_rec& result);

// The length of a substring of `string`; `range` carries the first index in
// its token_code (1 when omitted) and the last in its attr (0 when
// omitted), -2 for an index that is not constant.  -2 when the length is
// not known.
int32_t substring_length(const token_rec& string, const token_rec& range);

// Integer exponentiation in 32-bit two's-complement arithmetic.  A power
// that would divide by zero (0 to a negative power) sets *divides_by_zero
// and gives 0.
int32_t fold_int_power(int32_t base, int32_t exponent, bool* divides_by_zero);

// "intg", "char*80", "char*(*)", ...: the text lives in one buffer that the
// next call overwrites.
const char* type_name_text(int type, int32_t size);

// The two parts by which a message names an operand: its type text and its
// name, "const" or "expr".  Each keeps its own copy of the type text, so
// that several can be passed to one report.
struct operand_text {
  explicit operand_text(const token_rec& e);
  char type[32];  // as large as the text type_name_text writes
  const char* word;
};

// The type code of an expression record.
inline int expr_type(const token_rec& e) { return e.token_code & 0xF; }
