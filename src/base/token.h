// Token codes and the token record shared by the tokenizer, the parser and
// the symbol tables.
#pragma once

#include <cstdint>

// A one-character token is its own character code; the named tokens follow.
// A code of 0 or less is end of input.
enum token_code : int {
  tok_EOF = -1,
  tok_EOS = 127,
  tok_error = 256,  // the parser generator's error token
  tok_identifier = 258,
  tok_array_identifier,
  tok_label,
  tok_integer_const,
  tok_real_const,
  tok_dp_const,
  tok_quad_const,
  tok_complex_const,
  tok_dcomplex_const,
  tok_logical_const,
  tok_string,
  tok_hollerith,
  tok_edit_descriptor,
  tok_letter,
  tok_relop,
  tok_AND,
  tok_OR,
  tok_EQV,
  tok_NEQV,
  tok_NOT,
  tok_power,
  tok_concat,
  tok_ACCEPT,  // 280
  tok_ASSIGN,
  tok_BACKSPACE,
  tok_BLOCK,
  tok_BLOCKDATA,
  tok_BYTE,
  tok_CALL,
  tok_CHARACTER,
  tok_CLOSE,
  tok_COMMON,
  tok_COMPLEX,  // 290
  tok_CONTINUE,
  tok_DATA,
  tok_DIMENSION,
  tok_DO,
  tok_DOUBLE,
  tok_DOUBLECOMPLEX,
  tok_DOUBLEPRECISION,
  tok_DOWHILE,
  tok_ELSE,
  tok_ELSEIF,  // 300
  tok_END,
  tok_ENDDO,
  tok_ENDFILE,
  tok_ENDIF,
  tok_ENTRY,
  tok_EQUIVALENCE,
  tok_EXTERNAL,
  tok_FILE,
  tok_FORMAT,
  tok_FUNCTION,  // 310
  tok_GO,
  tok_GOTO,
  tok_IF,
  tok_IMPLICIT,
  tok_INCLUDE,
  tok_INQUIRE,
  tok_INTEGER,
  tok_INTRINSIC,
  tok_LOGICAL,
  tok_NAMELIST,  // 320
  tok_NONE,
  tok_OPEN,
  tok_PARAMETER,
  tok_PAUSE,
  tok_POINTER,
  tok_PRECISION,
  tok_PRINT,
  tok_PROGRAM,
  tok_READ,
  tok_REAL,  // 330
  tok_RETURN,
  tok_REWIND,
  tok_SAVE,
  tok_STOP,
  tok_SUBROUTINE,
  tok_THEN,
  tok_TO,
  tok_TYPE,
  tok_WHILE,
  tok_WRITE,  // 340
  tok_bad_token,
  tok_placeholder,
};
static_assert(tok_concat == 279 && tok_ACCEPT == 280 && tok_WRITE == 340 &&
              tok_placeholder == 342);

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
