#include "lexer/keywords.h"

#include "base/token.h"
#include "lexer/tokenizer.h"

// Sorted by name: the matching narrows the table one character at a time,
// each step keeping the entries that have the character read at its place.
constexpr keyword_entry keyword_table[KEYWORD_COUNT] = {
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

int16_t keytab_index[LAST_KEYWORD_CODE - FIRST_KEYWORD_CODE + 1];

// The index is a fixed table, so building it cannot run out of memory.
void build_keytab_index() {
  for (auto& slot : keytab_index) slot = -1;
  for (int i = 0; i < KEYWORD_COUNT; i++)
    keytab_index[keyword_table[i].code - FIRST_KEYWORD_CODE] = int16_t(i);
}

const keyword_entry* keyword_of_code(int code) {
  if (code < FIRST_KEYWORD_CODE || code > LAST_KEYWORD_CODE) return nullptr;
  const int i = keytab_index[code - FIRST_KEYWORD_CODE];
  return i < 0 ? nullptr : &keyword_table[i];
}

// For each letter, the entries that begin with it.
static constexpr std::array<keyword_initial, 26> make_keyword_initials() {
  std::array<keyword_initial, 26> of{};
  for (auto& r : of) r = {1, 0};
  for (int i = KEYWORD_COUNT - 1; i >= 0; i--) of[size_t(keyword_table[i].name[0] - 'A')].first = int8_t(i);
  for (int i = 0; i < KEYWORD_COUNT; i++) of[size_t(keyword_table[i].name[0] - 'A')].last = int8_t(i);
  return of;
}
constexpr std::array<keyword_initial, 26> keyword_initials = make_keyword_initials();
