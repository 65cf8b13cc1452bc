// The parser: runs over a whole file, one program unit after another.
#pragma once

// Resets the per-file state and parses the file being read to its end,
// ending any unit left open.
void parse_file();
