// The run's shared state: the output streams, the names of the files being
// read, the input counters, the include search path, and the one way of
// writing a message about the run itself.  Everything above this layer reads
// it; the driver sets most of it.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "base/text_out.h"

// Where the banner, file headers, listing, findings and reports go.
extern FILE* list_stream;
// Listing lines the reader gathers as it moves over the source, to go to
// list_stream with one write.  Whatever writes to list_stream or standard
// error while lines are gathered (a message, the reports at the end of a
// unit, the end of a file) writes them out first.
extern text_buffer listing_lines;
inline void write_listing_lines() { listing_lines.write_to(list_stream); }
// Project file of the current input in project mode, or null.
extern FILE* project_stream;
// Declaration file of the current input, or null.  The declaration writer
// uses standard output (and stores it here) when it finds none.
extern FILE* declaration_stream;
extern std::string declaration_file_name;
// Set by the declaration writer whenever it writes to declaration_stream;
// the driver clears it as it opens a declaration file, and a file still
// without declarations at its end is removed.
extern bool declarations_written;

// The file being read (an include file's name while inside one), and the
// top-level file.
extern std::string reading_file_name;
extern std::string outer_file_name;
// The first file argument as typed; renamed to the main program's file when
// a main program is defined.
extern std::optional<std::string> first_file_name;

// Number of include files open (0 while reading the top-level file), and
// the line, in the top-level file, of the outermost INCLUDE being read.  The
// include-file reader keeps them.
extern int include_depth;
extern unsigned include_line_num;

// File arguments and the actions that stand in for input; 0 after the
// argument loop means that standard input is read.
extern unsigned file_counter;
// File arguments met, plus 1 for standard input.
extern unsigned files_processed;

// The streams, file names and counters above back to their start-up
// values (list_stream and the include directories, which the settings
// choose, stay as they are).
void reset_run_files();

// The name used for standard input.
inline constexpr const char* STD_INPUT_NAME = "std_input";

// Directories searched for include files, in the order they were given
// (the `include` setting, once for each time it is set).
extern std::vector<std::string> include_directories;
void add_include_directory(const std::string& dir);

// Writes a message about the run itself on standard error, after flushing
// list_stream so that the two streams stay in order.
void run_message(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// File-name helpers.
bool has_extension(const std::string& name);
std::string add_default_extension(const std::string& name, const char* ext);
std::string replace_extension(const std::string& name, const char* ext);
bool ends_with_extension(const std::string& name, const char* ext);

// Opens a file for reading; a directory, or a file that cannot be read,
// gives null.
FILE* open_input_file(const std::string& name);
