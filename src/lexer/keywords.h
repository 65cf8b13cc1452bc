// The keyword table: every keyword spelled without blanks, sorted by name,
// with its token code and the flags that say where it may be recognised.
#pragma once

#include <array>
#include <cstdint>

#include "base/token.h"

// Keyword flags.
inline constexpr unsigned KW_S = 0x01;  // only at the start of a statement
inline constexpr unsigned KW_N = 0x02;  // not before '(' or '='
inline constexpr unsigned KW_P = 0x04;  // only before '('
inline constexpr unsigned KW_E = 0x08;  // accepting it ends the statement start
inline constexpr unsigned KW_T = 0x10;  // a type name
inline constexpr unsigned KW_L = 0x20;  // not before a letter

inline constexpr int KEYWORD_MAX_LENGTH = 15;

struct keyword_entry {
  const char* name;
  int code;
  unsigned flags;
};

inline constexpr int KEYWORD_COUNT = 58;
extern const keyword_entry keyword_table[KEYWORD_COUNT];

// Lowest and highest keyword token codes: the keyword rows of
// base/tokens.def.
inline constexpr int FIRST_KEYWORD_CODE = tok_ACCEPT;
inline constexpr int LAST_KEYWORD_CODE = tok_WRITE;

// For each keyword code from FIRST_KEYWORD_CODE to LAST_KEYWORD_CODE, the
// position of its entry in keyword_table, or -1 for a code that has none
// (BLOCK, DOUBLE, GO).
extern int16_t keytab_index[LAST_KEYWORD_CODE - FIRST_KEYWORD_CODE + 1];

// The table entry of a keyword code, or null when the code is no keyword
// of the table.
const keyword_entry* keyword_of_code(int code);

// For each letter, the entries that begin with it (first > last: none).
struct keyword_initial {
  int8_t first, last;
};
extern const std::array<keyword_initial, 26> keyword_initials;

// Narrows the candidate range [*first, *last] (entries that agree in their
// first `pos` characters) to the entries whose character at `pos` is `c`.
// False, with the range unchanged, when none is left.  It runs for the
// first letters of every name, so it is inline.
inline bool narrow_keyword_range(int pos, char c, int* first, int* last) {
  const unsigned char want = static_cast<unsigned char>(c);
  // The first character of every word starts from the whole table: the
  // entries that begin with it are known.
  if (pos == 0 && *first == 0 && *last == KEYWORD_COUNT - 1) {
    if (want < 'A' || want > 'Z') return false;
    const keyword_initial r = keyword_initials[want - 'A'];
    if (r.first > r.last) return false;
    *first = r.first;
    *last = r.last;
    return true;
  }
  // Within the range the entries agree up to pos, so they are sorted by
  // their character at pos (the terminator, lower than any letter, past an
  // entry's end).  Past the first character a range holds a few entries:
  // find the first one not below `want` and the last one equal to it by
  // walking them.
  auto char_at = [pos](int entry) {
    return static_cast<unsigned char>(keyword_table[entry].name[pos]);
  };
  int lo = *first;
  while (lo <= *last && char_at(lo) < want) lo++;
  if (lo > *last || char_at(lo) != want) return false;
  int hi = lo;
  while (hi < *last && char_at(hi + 1) == want) hi++;
  *first = lo;
  *last = hi;
  return true;
}
