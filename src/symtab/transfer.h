// The transfer of a unit's interface to the global table at its END.
#pragma once

// Moves the interface of the unit whose name has slot `unit_slot` (its
// entry points with their dummy lists, its invocations, its common blocks)
// into the global table.
void transfer_to_global(int unit_slot);
