// The findings printed at the end of each program unit: unused and
// uninitialised variables, unreferenced statement functions, functions with
// side effects, names of undeclared type, nonstandard names and intrinsics,
// names not unique in six characters, mixed equivalences and common block
// layouts; and, with `symtab`, the unit's symbol-table listing.
//
// Everything here is written straight to list_stream under a warning header
// of its own (one per unit, or "Warning: " inside a symbol-table listing);
// each warning line counts one in file_warning_count.
#pragma once

// What the parser knows about the unit that the tables do not hold.
struct unit_end_facts {
  unsigned long executable_count = 0;  // executable statements of the unit
  bool implicit_none_seen = false;     // an IMPLICIT NONE statement was seen
};

// The end-of-module checks (and, when asked, the symbol-table listing and
// generated declarations) of the unit whose name has slot `unit_slot`.
// Reads the local table as the transfer to the global table left it and
// changes nothing in it.
void module_checks(int unit_slot, const unit_end_facts& facts);

// Executable statements over the run, for the resource report.
struct executable_totals {
  unsigned long total = 0;     // over every unit ended
  unsigned long max_unit = 0;  // the largest count of one unit
};
const executable_totals& executable_statement_totals();
// Back to no units seen (start of a run).
void reset_module_checks_for_run();
