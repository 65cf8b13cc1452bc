// The keyword = value items of I/O control lists (READ, WRITE, OPEN, CLOSE,
// INQUIRE, BACKSPACE, ENDFILE, REWIND): which keywords each statement
// accepts, which kinds of value, which are VMS extensions, and whether the
// statement reads the value or stores into it.
#pragma once

#include <cstdint>

#include "base/token.h"

// Statement classes, one bit each.
inline constexpr uint16_t IO_READ = 0x01;
inline constexpr uint16_t IO_WRITE = 0x02;
inline constexpr uint16_t IO_OPEN = 0x04;
inline constexpr uint16_t IO_CLOSE = 0x08;
inline constexpr uint16_t IO_INQUIRE = 0x10;
inline constexpr uint16_t IO_BACKSPACE = 0x20;
inline constexpr uint16_t IO_ENDFILE = 0x40;
inline constexpr uint16_t IO_REWIND = 0x80;
inline constexpr uint16_t IO_ALL = 0xFF;

// The class bit of a statement's keyword token code (tok_READ, ...), or 0.
uint16_t io_stmt_class_bit(int stmt_code);

// Value kinds, one bit each: '*', a type code 1 to 13 as its own bit, a
// statement label, a namelist group.
inline constexpr uint16_t IO_VALUE_STAR = 1u << 0;
inline constexpr uint16_t IO_VALUE_INTEGER = 1u << 1;
inline constexpr uint16_t IO_VALUE_LOGICAL = 1u << 6;
inline constexpr uint16_t IO_VALUE_CHARACTER = 1u << 7;
inline constexpr uint16_t IO_VALUE_LABEL = 1u << 14;
inline constexpr uint16_t IO_VALUE_NAMELIST = 1u << 15;

// Properties of a keyword.
inline constexpr uint8_t IO_READS = 0x01;           // the value is read
inline constexpr uint8_t IO_STORES = 0x02;          // the value is stored into
inline constexpr uint8_t IO_INQUIRE_STORES = 0x04;  // stored (not read) by INQUIRE
inline constexpr uint8_t IO_VMS = 0x08;             // nonstandard everywhere
inline constexpr uint8_t IO_VMS_IN_OPEN = 0x10;     // nonstandard in OPEN

struct io_keyword_row {
  const char* name;  // null in the last row, which stands for unknown ones
  uint16_t statements;
  uint16_t values;
  uint8_t properties;
};

// The row of a keyword (exact comparison, first match); the unknown-keyword
// row when none matches.  Never null.
const io_keyword_row* find_io_keyword(const char* name);

// Set while the current statement is parsed, read and cleared by the
// parser: the format is '*', and the unit is a character variable.
extern bool io_list_directed;
extern bool io_internal_file;

// A keyword = value item of a control list or an OPEN list; `stmt_code` is
// the statement's keyword token code.  `value` is the value's expression
// record ('*' as its own token).
void check_io_control_item(const token_rec& keyword, const token_rec& value,
                           int stmt_code);

// A keyword alone in an OPEN list: only READONLY, SHARED and NOSPANBLOCKS.
void check_io_keyword_item(const token_rec& keyword);
