// Type codes, storage classes, sizes and array shapes, with the tables
// indexed by them.
//
// A type and a storage class always travel together in one byte: the class
// in the high four bits, the type in the low four (class * 16 + type).  The
// same packed byte is the type word of a typed expression record.
#pragma once

#include <cstdint>

// Type codes (4 bits).
inline constexpr int TYPE_UNDEF = 0;  // no type declared: implicit rule applies
inline constexpr int TYPE_INTEGER = 1;
inline constexpr int TYPE_REAL = 2;
inline constexpr int TYPE_DOUBLE = 3;
inline constexpr int TYPE_COMPLEX = 4;
inline constexpr int TYPE_DCOMPLEX = 5;
inline constexpr int TYPE_LOGICAL = 6;
inline constexpr int TYPE_CHARACTER = 7;
inline constexpr int TYPE_HOLLERITH = 8;
inline constexpr int TYPE_GENERIC =
    9;  // generic intrinsic: follows its argument
// Names that are not data.
inline constexpr int TYPE_SUBROUTINE = 10;
inline constexpr int TYPE_COMMON = 11;
inline constexpr int TYPE_PROGRAM = 12;
inline constexpr int TYPE_BLOCKDATA = 13;
inline constexpr int TYPE_LABEL = 14;
inline constexpr int TYPE_NAMELIST = 15;
inline constexpr int TYPE_CODE_COUNT = 16;

// Storage classes (4 bits).
inline constexpr int CLASS_VAR =
    0;  // variable, array, parameter, dummy, unit name
inline constexpr int CLASS_SUBPROGRAM = 1;
inline constexpr int CLASS_COMMON = 2;
inline constexpr int CLASS_STMT_FUNCTION = 3;
inline constexpr int CLASS_LABEL = 4;  // reserved: no entry is made with it
inline constexpr int CLASS_NAMELIST = 5;
inline constexpr int CLASS_CODE_COUNT = 6;

inline constexpr int pack_type(int storage_class, int type) {
  return storage_class * 16 + type;
}
inline constexpr int type_of_packed(int packed) { return packed & 0xF; }
inline constexpr int class_of_packed(int packed) { return (packed >> 4) & 0xF; }

// Sizes are signed: the byte size of a non-character type, the length of a
// character one.
inline constexpr int32_t SIZE_UNSTATED = 0;  // none written: the type's default
inline constexpr int32_t SIZE_ASSUMED = -1;  // length *(*)
inline constexpr int32_t SIZE_UNKNOWN = -2;  // substring with variable bounds

// Four-letter abbreviations (listings) and long names (messages and
// declaration files), by type code.
extern const char* const type_abbrevs[TYPE_CODE_COUNT];
extern const char* const type_long_names[TYPE_CODE_COUNT];

// Default storage size of each type in bytes.  Word size 4 unless
// set_default_sizes_for_wordsize (symtab.h) has changed it.
extern int32_t default_size_of[TYPE_CODE_COUNT];

// The sizes of word size 4 for codes 0 to 8, never changed by the word size
// (the declaration-file generator compares with them).
extern const int32_t standard_size_of[TYPE_HOLLERITH + 1];

// Compatibility classes, codes 0 to 10: double precision counts as real,
// double complex as complex, Hollerith as integer.
extern const int compat_class[TYPE_SUBROUTINE + 1];
// Coarser numeric categories, codes 0 to 8: every real and complex kind
// falls together.
extern const int numeric_rank[TYPE_HOLLERITH + 1];

// Short class names of the whole-program reports ("" for a variable).
extern const char* const class_words[CLASS_CODE_COUNT];

// An array shape packed in 32 bits: elements * 16 + dimensions.  A scalar is
// 16; 0 means no shape (a dummy that is not a variable, such as '*').
inline constexpr int32_t SHAPE_SCALAR = 16;
inline constexpr int32_t SHAPE_NONE = 0;
inline constexpr int32_t make_shape_code(int32_t elements, int dims) {
  return int32_t(uint32_t(elements) << 4) | (dims & 0xF);
}
inline constexpr int shape_dims(int32_t shape) { return shape & 0xF; }
inline constexpr int32_t shape_elements(int32_t shape) {
  return int32_t(uint32_t(shape) >> 4);
}
