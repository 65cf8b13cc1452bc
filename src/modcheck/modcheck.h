// The findings printed at the end of each program unit.
#pragma once

// The end-of-module checks (and, when asked, the symbol-table listing and
// generated declarations) of the unit whose name has slot `unit_slot`.
void module_checks(int unit_slot);
