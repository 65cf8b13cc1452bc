// A debugging trace of the unit's tables at its END (the `local` switch):
// every local entry with its class, effective type and the flags that are
// set, then the global records the transfer made for the unit (definition,
// invocation, EXTERNAL and passed-name lists, common lists) and its callee
// chain.  Its format is for people, not for programs.
#pragma once

// After transfer_to_global, for the unit whose name has slot `unit_slot`.
void trace_unit_tables(int unit_slot);
