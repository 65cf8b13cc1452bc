// The end-of-module checks that look at more than one name at a time:
// common block layouts, names not unique in six characters, and mixed
// equivalences.
#pragma once

#include "symtab/records.h"

// For each common block entry, the layout of the list the transfer made:
// character and non-character members mixed (with the f77 warning
// `mixed-common`), or a longer member following a shorter one (with the
// portability warning `common-alignment`).  At most one warning a block.
void check_common_layout(local_entry* const* blocks, int n);

// Fills `found` with every local entry whose name shares its first six
// characters with another entry's of the same kind (common block or not),
// both names of a pair; returns how many, in table order.
int find_sixchar_clashes(local_entry** found);

// Each equivalence ring of variables that mixes types (reported with the
// portability warning `mixed-equivalence`), or sizes, or default and
// explicit sizes (with `mixed-size`, or when no word size is in force).
void check_equivalences(const char* unit_name);
