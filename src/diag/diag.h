// Findings about the analysed program, in one message format, and the
// internal-error report.
//
// Positions: line 0 = no position (only the file is named); column 999 =
// near the line, without a column; column 0 = near the line on which the
// previous statement began.
#pragma once

#include <string_view>

// Errors and warnings reported since the last file summary.
extern unsigned file_error_count;
extern unsigned file_warning_count;
// Both counts back to 0: at the start of the run and after each file's
// summary.
void reset_file_counts();
// The output column the message being written has reached (1 = start).
extern int msg_column;

inline constexpr unsigned NO_LINE = 0;
inline constexpr unsigned NO_COLUMN = 999;
inline constexpr unsigned PREVIOUS_STATEMENT = 0;

// What a message needs from the line reader, which sits above this layer:
// printing the offending source line, the line on which the previous
// statement began, and where the reader is.  The reader installs its own
// when it starts on a file; until then no line is echoed and the position
// is line 0.
struct source_view {
  // Prints source line `number` if the reader still holds it; true when
  // that line is visible on the output.
  bool (*echo_line)(unsigned number);
  unsigned (*previous_statement_line)();
  unsigned (*line_here)();
  unsigned (*col_here)();
};
void set_source_view(const source_view& view);
// Back to no reader: nothing echoed, line 0.
void clear_source_view();

// Where the reader is now (line 0 before any file).
unsigned source_line_here();
unsigned source_col_here();

void report_error(unsigned line, unsigned col, std::string_view text);
// An error at the reader's current line and column.
void report_error_here(std::string_view text);
void report_warning(unsigned line, unsigned col, std::string_view text);
void report_appearance(unsigned line, unsigned col, std::string_view text);
// "Nonstandard syntax"; callers add the construct with add_message_text.
void report_nonstandard(unsigned line, unsigned col);
void report_nonportable(unsigned line, unsigned col, std::string_view text);

// Appends a blank and `text` to the message being written, wrapping at the
// `wrap` width.
void add_message_text(std::string_view text);

// Severities of an internal error.
enum internal_severity : int {
  INTERNAL_NONFATAL = 0,  // reported, and the run goes on
  INTERNAL_FATAL = 1,     // "Scrutor aborted": the run stops with status 1
};

// Reports a broken invariant or an exhausted table on standard error.
void report_internal_error(internal_severity severity, unsigned line,
                           unsigned col, std::string_view text);
// Appends " " and text to an internal-error report.
void internal_error_tail(std::string_view text);
