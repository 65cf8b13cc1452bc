// The fixed-form source line reader: a one-character window over the
// statement text of the file being read, and the source listing.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

// End of statement, delivered between statements.
inline constexpr int EOS = 127;

// The window.
extern int char_before, char_now, char_ahead;
extern unsigned line_now, col_now, line_ahead, col_ahead;
// The line used by messages placed at column 0.
extern unsigned prev_stmt_first_line;

// Line counts over the whole run.
extern unsigned long total_line_count, stmt_line_count;

// The first file of the current top-level file in which a tab was read
// outside strings and Hollerith constants.
extern std::optional<std::string> tab_file;

// Starts reading a new top-level file from `in`.
void reset_reader_for_file(FILE* in);

// Moves the window by one character.
void advance_char();

// After the whole file has been consumed: echoes the last line with a
// listing.
void finish_reader();

// Makes sure source line `number` has been printed if the reader still holds
// it; true when that line is visible on the output.
bool echo_source_line(unsigned number);

// Prints one numbered listing line.
void print_source_line(FILE* stream, const char* text, unsigned number);
