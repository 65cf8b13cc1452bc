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

struct keyword_entry {
  const char* name;
  int code;
  unsigned flags;
};

inline constexpr int KEYWORD_COUNT = 58;
// Sorted by name, so that entries with a common start stand together (the
// tree of letters below is built on that).
inline constexpr keyword_entry keyword_table[KEYWORD_COUNT] = {
    {"ACCEPT", tok_ACCEPT, KW_S | KW_E},
    {"ASSIGN", tok_ASSIGN, KW_S | KW_N | KW_E | KW_L},
    {"BACKSPACE", tok_BACKSPACE, KW_S | KW_E},
    {"BLOCKDATA", tok_BLOCKDATA, KW_S | KW_N | KW_E},
    {"BYTE", tok_BYTE, KW_S | KW_E | KW_T},
    {"CALL", tok_CALL, KW_S | KW_N | KW_E},
    {"CHARACTER", tok_CHARACTER, KW_S | KW_E | KW_T},
    {"CLOSE", tok_CLOSE, KW_S | KW_P | KW_E | KW_L},
    {"COMMON", tok_COMMON, KW_S | KW_N | KW_E},
    {"COMPLEX", tok_COMPLEX, KW_S | KW_E | KW_T},
    {"CONTINUE", tok_CONTINUE, KW_S | KW_N | KW_E | KW_L},
    {"DATA", tok_DATA, KW_S | KW_E},
    {"DIMENSION", tok_DIMENSION, KW_S | KW_N | KW_E},
    {"DO", tok_DO, KW_S | KW_N},
    {"DOUBLECOMPLEX", tok_DOUBLECOMPLEX, KW_S | KW_E | KW_T},
    {"DOUBLEPRECISION", tok_DOUBLEPRECISION, KW_S | KW_E | KW_T},
    {"DOWHILE", tok_DOWHILE, KW_S | KW_E},
    {"ELSE", tok_ELSE, KW_S | KW_N | KW_L},
    {"ELSEIF", tok_ELSEIF, KW_S | KW_E | KW_L},
    {"END", tok_END, KW_S | KW_N | KW_L},
    {"ENDDO", tok_ENDDO, KW_S | KW_N | KW_E | KW_L},
    {"ENDFILE", tok_ENDFILE, KW_S | KW_E},
    {"ENDIF", tok_ENDIF, KW_S | KW_N | KW_E | KW_L},
    {"ENTRY", tok_ENTRY, KW_S | KW_N | KW_E},
    {"EQUIVALENCE", tok_EQUIVALENCE, KW_S | KW_P | KW_E | KW_L},
    {"EXTERNAL", tok_EXTERNAL, KW_S | KW_N | KW_E},
    {"FILE", tok_FILE, KW_S | KW_E},
    {"FORMAT", tok_FORMAT, KW_S | KW_P | KW_E | KW_L},
    {"FUNCTION", tok_FUNCTION, KW_N | KW_E},
    {"GOTO", tok_GOTO, KW_S | KW_E},
    {"IF", tok_IF, KW_S | KW_E | KW_L},
    {"IMPLICIT", tok_IMPLICIT, KW_S | KW_N},
    {"INCLUDE", tok_INCLUDE, KW_S | KW_N | KW_E | KW_L},
    {"INQUIRE", tok_INQUIRE, KW_S | KW_P | KW_E | KW_L},
    {"INTEGER", tok_INTEGER, KW_S | KW_E | KW_T},
    {"INTRINSIC", tok_INTRINSIC, KW_S | KW_N | KW_E},
    {"LOGICAL", tok_LOGICAL, KW_S | KW_E | KW_T},
    {"NAMELIST", tok_NAMELIST, KW_S | KW_N | KW_E},
    {"NONE", tok_NONE, KW_S | KW_E | KW_T | KW_L},
    {"OPEN", tok_OPEN, KW_S | KW_P | KW_E | KW_L},
    {"PARAMETER", tok_PARAMETER, KW_S | KW_P | KW_E | KW_L},
    {"PAUSE", tok_PAUSE, KW_S | KW_N | KW_E},
    {"POINTER", tok_POINTER, KW_S | KW_P | KW_E | KW_L},
    {"PRECISION", tok_PRECISION, KW_S | KW_E | KW_T},
    {"PRINT", tok_PRINT, KW_S | KW_E},
    {"PROGRAM", tok_PROGRAM, KW_S | KW_N | KW_E},
    {"READ", tok_READ, KW_S | KW_E},
    {"REAL", tok_REAL, KW_S | KW_E | KW_T},
    {"RETURN", tok_RETURN, KW_S | KW_E},
    {"REWIND", tok_REWIND, KW_S | KW_E},
    {"SAVE", tok_SAVE, KW_S | KW_N | KW_E},
    {"STOP", tok_STOP, KW_S | KW_N | KW_E},
    {"SUBROUTINE", tok_SUBROUTINE, KW_S | KW_N | KW_E},
    {"THEN", tok_THEN, KW_S | KW_N | KW_E | KW_L},
    {"TO", tok_TO, KW_E},
    {"TYPE", tok_TYPE, KW_S | KW_E},
    {"WHILE", tok_WHILE, KW_P | KW_E | KW_L},
    {"WRITE", tok_WRITE, KW_S | KW_P | KW_E | KW_L},
};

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

// The keyword spellings as a tree of letters.  Node 0 stands for nothing
// read; from a node, the node after the upper-case letter L is
// next[L - 'A'], or 0 when no keyword goes on with L (node 0 is nobody's
// child).  `entry` is the table entry spelled by the letters that lead to
// the node, or -1.
struct keyword_trie_node {
  int16_t next[26];
  int16_t entry;
};

namespace keyword_trie_build {
// Whether a and b agree in their first n characters.
constexpr bool same_start(const char* a, const char* b, int n) {
  for (int i = 0; i < n; i++)
    if (a[i] != b[i]) return false;
  return true;
}
// One node for each different start of a keyword, and the root.  The
// table is sorted, so a start that an earlier entry shares is shared with
// the entry just before it.
constexpr int count_nodes() {
  int n = 1;
  for (int i = 0; i < KEYWORD_COUNT; i++) {
    const char* name = keyword_table[i].name;
    for (int len = 1; name[len - 1] != '\0'; len++)
      if (i == 0 || !same_start(keyword_table[i - 1].name, name, len)) n++;
  }
  return n;
}
inline constexpr int NODES = count_nodes();
constexpr std::array<keyword_trie_node, NODES> build() {
  std::array<keyword_trie_node, NODES> trie{};
  for (auto& node : trie) node.entry = -1;
  int used = 1;
  for (int i = 0; i < KEYWORD_COUNT; i++) {
    int node = 0;
    for (const char* p = keyword_table[i].name; *p; p++) {
      int16_t& next = trie[size_t(node)].next[*p - 'A'];
      if (next == 0) next = int16_t(used++);
      node = next;
    }
    trie[size_t(node)].entry = int16_t(i);
  }
  return trie;
}
}  // namespace keyword_trie_build

inline constexpr std::array<keyword_trie_node, keyword_trie_build::NODES> keyword_trie =
    keyword_trie_build::build();

// The node after `letter` (upper case) from `node`; 0 when no keyword
// goes on that way or the character is no letter.  One step for each of
// the first letters of every name, so it is inline.
inline int keyword_trie_step(int node, int letter) {
  const unsigned i = unsigned(letter - 'A');
  return i < 26 ? keyword_trie[size_t(node)].next[i] : 0;
}
