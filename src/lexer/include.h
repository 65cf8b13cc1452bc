// Include files: the directory search path and the stack of suspended
// readers.
#pragma once

#include <string>

// Number of include files open (0 while reading the top-level file).
extern int include_depth;
// The line, in the top-level file, of the outermost INCLUDE being read.
extern unsigned include_line_num;

// Appends a directory to the include search path.
void add_include_directory(const std::string& dir);

// Follows an INCLUDE statement naming `name`, met at `line`.
void start_include_file(const std::string& name, unsigned line);

// Called by the reader at the end of an included file; false when no
// include file is open.
bool pop_include();

// Closes every include file still open and puts back the window of the
// top-level file, without listing notes: for a parse that stopped before
// the end of its input (a parser stack overflow inside an include file).
void close_include_files();
