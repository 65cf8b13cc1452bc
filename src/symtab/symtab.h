// Symbol tables: the name hash table, the local table of the current
// program unit and the global table of the run.
#pragma once

// Empties the global table and the hash table and initialises the local
// tables; done once at start-up.
void init_symbol_tables();

// Empties the local table for the next program unit.
void reset_unit_tables();

// Adapts the default sizes of the numeric and logical types to a word size
// other than 4 (called once, when processing starts, for a size not 0 or 4).
void set_default_sizes_for_wordsize(int wordsize);
