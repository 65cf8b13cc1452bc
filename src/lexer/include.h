// Include files: the directory search path and the stack of suspended
// readers.
#pragma once

#include <string>

// Follows an INCLUDE statement naming `name`, met at `line`.
void start_include_file(const std::string& name, unsigned line);

// Called by the reader at the end of an included file; false when no
// include file is open.
bool pop_include();

// Closes every include file still open and puts back the window of the
// top-level file, without listing notes: for a parse that stopped before
// the end of its input (a parser stack overflow inside an include file).
void close_include_files();
