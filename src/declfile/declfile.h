// Generated declaration files: explicit specification statements for each
// unit (INTRINSIC and EXTERNAL statements, type statements with sizes and
// bounds, PARAMETER, COMMON and NAMELIST statements), in commented
// sections, written to the declaration stream of the file being read.
#pragma once

// Writes the declarations of the unit whose name has slot `unit_slot`,
// shaped by the bits of `makedcls`; does nothing when `makedcls` is 0.
// Reads the local table as the transfer at END leaves it.  With no
// declaration file open, writes to standard output (and makes it the
// declaration stream).  A unit with nothing to declare writes nothing.
void generate_declarations(int unit_slot);
