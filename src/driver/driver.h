// Program flow: the run's streams, file names and counters, and the
// operations that choose, open and process each input.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

// Where the banner, file headers, listing, findings and reports go.
extern FILE* list_stream;
// Project file of the current input in project mode, or null.
extern FILE* project_stream;
// Declaration file of the current input, or null.  The declaration writer
// uses standard output (and stores it here) when it finds none.
extern FILE* declaration_stream;
extern std::string declaration_file_name;

// The file being read (an include file's name while inside one), and the
// top-level file.
extern std::string reading_file_name;
extern std::string outer_file_name;
// The first file argument as typed; renamed to the main program's file when
// a main program is defined.
extern std::optional<std::string> first_file_name;

// File arguments and the actions that stand in for input; 0 after the
// argument loop means that standard input is read.
extern unsigned file_counter;
// File arguments met, plus 1 for standard input.
extern unsigned files_processed;

// The name used for standard input.
inline constexpr const char* STD_INPUT_NAME = "std_input";

// Writes a message about the run itself on standard error, after flushing
// list_stream so that the two streams stay in order.
void run_message(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Entry point of the whole run; never returns.
[[noreturn]] void scrutor_main(int argc, char** argv);

// Processes one opened source input; `name` is shown in messages.
void process_file(FILE* in, const std::string& name);

void print_banner();
void print_file_summary(const std::string& name);
void open_output_file(const std::optional<std::string>& name);
void fix_wordsize();
void finish_run();

// File-name helpers.
bool has_extension(const std::string& name);
std::string add_default_extension(const std::string& name, const char* ext);
std::string replace_extension(const std::string& name, const char* ext);
bool ends_with_extension(const std::string& name, const char* ext);

// Opens a file for reading; a directory, or a file that cannot be read,
// gives null.
FILE* open_input_file(const std::string& name);

// The size in bytes of the default integer, real and logical types in force.
// The storage sizes of the data model follow it.
bool processing_started();

// The resource report printed at the end of a run with `resources`.
void print_resource_report();
