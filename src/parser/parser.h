// The parser: runs over a whole file, one program unit after another.
#pragma once

// Order class reached in the current program unit: 0 no unit open, 1 after
// a unit header, 2 IMPLICIT (or ENTRY, FORMAT, PARAMETER first), 3 other
// specification statements, 4 statement functions and DATA, 5 executable
// statements.  The tokenizer reads it to tell keywords from names.
extern int stmt_level;

// Resets the per-file state and parses the file being read to its end,
// ending any unit left open.
void parse_file();
