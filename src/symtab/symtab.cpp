#include "symtab/symtab.h"

void init_symbol_tables() { reset_unit_tables(); }

void reset_unit_tables() {}

void set_default_sizes_for_wordsize(int) {}
