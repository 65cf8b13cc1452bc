// Generated declaration files: explicit type declarations for each unit,
// written to the declaration stream of the file being read.
#pragma once

// Writes the declarations of the unit whose name has slot `unit_slot`.
void write_declarations(int unit_slot);
