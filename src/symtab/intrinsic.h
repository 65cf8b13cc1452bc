// The table of intrinsic functions and subroutines, and its lookup by name.
//
// A name is an intrinsic when its row is found and the row is available
// under the current choice (`intrinsic_set`, the ones digit of the
// `intrinsic` setting): 0 Fortran 77 only, 1 with the extra set, 2 with
// extra and unix, 3 with extra and vms.
#pragma once

#include <cstdint>

// Argument counts: n >= 0 means exactly n.
inline constexpr int16_t I_ONE_OR_TWO = -1;
inline constexpr int16_t I_TWO_OR_MORE = -2;
inline constexpr int16_t I_ZERO_OR_ONE = -3;

// Properties.  The low four bits are the constant-evaluation index.
inline constexpr uint16_t I_FOLD_INDEX = 0x000F;
inline constexpr uint16_t I_NONSTANDARD = 0x0010;
inline constexpr uint16_t I_MIXED_ARG_TYPES = 0x0020;
inline constexpr uint16_t I_MODIFIES_ARGS = 0x0040;
inline constexpr uint16_t I_COMPLEX_TO_REAL = 0x0080;
inline constexpr uint16_t I_NOT_AN_ARGUMENT = 0x0100;
inline constexpr uint16_t I_REAL_FOR_NONCOMPLEX = 0x0200;
inline constexpr uint16_t I_CHAR_RESULT = 0x0400;
inline constexpr uint16_t I_QUAD_ARGS = 0x0800;
inline constexpr uint16_t I_QUAD_RESULT = 0x1000;
inline constexpr uint16_t I_SET_EXTRA = 0x2000;
inline constexpr uint16_t I_SET_VMS = 0x4000;
inline constexpr uint16_t I_SET_UNIX = 0x8000;

// Constant-evaluation indexes (the low four bits of the properties).
// I_FOLD_LEN and I_FOLD_INDEX_FN also make the arguments count as
// referenced only, not read.
inline constexpr int I_FOLD_NONE = 0;
inline constexpr int I_FOLD_ABS = 1;
inline constexpr int I_FOLD_SIGN = 2;
inline constexpr int I_FOLD_DIM = 3;
inline constexpr int I_FOLD_MOD = 4;
inline constexpr int I_FOLD_MAX = 5;
inline constexpr int I_FOLD_MIN = 6;
inline constexpr int I_FOLD_ICHAR = 7;
inline constexpr int I_FOLD_LEN = 8;
inline constexpr int I_FOLD_INDEX_FN = 9;

struct intrinsic_row {
  const char* name;     // upper case
  int16_t arg_count;    // n, or I_ONE_OR_TWO, I_TWO_OR_MORE, I_ZERO_OR_ONE
  uint16_t arg_types;   // bit t set: an argument of type_code t is accepted
  int16_t result_type;  // a type_code; TYPE_GENERIC: the first argument's
                        // type; TYPE_SUBROUTINE: invoked by CALL
  uint16_t properties;
};

inline int fold_index(const intrinsic_row* row) {
  return row->properties & I_FOLD_INDEX;
}

// The rows in table order.
inline constexpr int INTRINSIC_COUNT = 179;
extern const intrinsic_row* const intrinsic_table;

// Slots of the name index; a row number, or INTRINSIC_SLOT_EMPTY.
inline constexpr int INTRINSIC_INDEX_SIZE = 433;
inline constexpr uint8_t INTRINSIC_SLOT_EMPTY = 255;

// Fills the name index from the rows in table order.
void build_intrinsic_index();

// The row of `name` available under the current choice, or null.  Constant
// time.
const intrinsic_row* lookup_intrinsic(const char* name);

// Whether a row is available under choice `choice` (0 to 3).
bool intrinsic_available(const intrinsic_row* row, int choice);

// Applies the forms of setting s: its tens digit to RAND and IRAND, its
// hundreds digit to IARGC (digit 2: zero or one argument; any other digit:
// exactly that many).  A row is changed only while it is available, i.e.
// under choice 2, the ones digit of s (which the driver has just stored as
// `intrinsic_set`).
void set_intrinsic_forms(int setting);

// At start-up, once: builds the index and applies the current `intrinsic`
// setting (it may have been set from the environment already).
void build_intrinsic_table();

// Whenever the `intrinsic` setting has changed: set_intrinsic_forms.
void apply_intrinsic_setting(int value);
