// Attribute bits of an expression record (the `attr` field of a token_rec
// once the expression typer has seen it).  The constant readers and the
// rendering of argument texts consult them.
#pragma once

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
