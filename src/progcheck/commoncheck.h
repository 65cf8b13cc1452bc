// Common blocks across the whole program: the cross-reference of the units
// that use each block, the report of elements used and set, SAVE status and
// declarations compared between units, blocks named like subprograms, and
// blocks whose contents may be lost between activations.
//
// Everything is written to list_stream and counts as neither error nor
// warning.
#pragma once

#include "symtab/records.h"

// Under `crossref`: each block with the units that use or set it.
void common_xref();

// Under the tens digit of `usage`: unused blocks, and (at `common` 3) the
// elements used but never set, set but never used, or never touched.
void check_common_usage(global_entry* block);

// Under the f77 keyword `common-subprog-name`: names that are both.
void check_common_subprog_names();

// Unless `common` is 0: SAVE consistency and each declaration compared with
// the block's reference declaration.
void check_common_blocks();

// Under `volatile`: blocks saved nowhere and declared neither in block
// data nor in the main program, and the module below which two calls lead
// to separate declarations.  `main_count` and `main_program` come from the
// call-tree stage.
void check_volatile_common(int main_count, global_entry* main_program);
