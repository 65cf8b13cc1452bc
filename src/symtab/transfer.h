// The transfer of a unit's interface to the global table at its END.
#pragma once

// Moves the interface of the unit whose name has slot `unit_slot` into the
// global table, after the unit's declarations have been checked and before
// its usage findings and the reset of the local table:
// - each definition (the unit's name and its ENTRY names) becomes a list of
//   its dummy arguments at the head of the name's global chain, and the
//   global entry is marked defined (an ENTRY name also names the unit);
// - each invocation, EXTERNAL declaration and use as an actual argument of
//   a subprogram becomes a list of its actual arguments, and a subprogram
//   the unit uses gets a callee node at the head of the unit's chain;
// - each common block becomes one list of all its members in source order,
//   saved when the block is or `save_all_seen` (a SAVE with no list) is.
// A unit's lists stand at the head of each chain in source order.  With the
// `global` switch each subprogram's usage is traced on the listing.
void transfer_to_global(int unit_slot, bool save_all_seen);
