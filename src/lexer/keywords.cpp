#include "lexer/keywords.h"

#include "base/token.h"
#include "lexer/tokenizer.h"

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
