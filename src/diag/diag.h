// Findings about the analysed program, in one message format, and the
// internal-error report.
//
// Positions: line 0 = no position (only the file is named); column 999 =
// near the line, without a column; column 0 = near the line on which the
// previous statement began.
#pragma once

#include <string_view>

extern unsigned file_error_count;
extern unsigned file_warning_count;
// The output column the message being written has reached (1 = start).
extern int msg_column;

inline constexpr unsigned NO_LINE = 0;
inline constexpr unsigned NO_COLUMN = 999;
inline constexpr unsigned PREVIOUS_STATEMENT = 0;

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

// Reports a broken invariant or an exhausted table on standard error.
// Severity 1 is fatal: the run stops with exit status 1.
void report_internal_error(int severity, unsigned line, unsigned col,
                           std::string_view text);
// Appends " " and text to an internal-error report.
void internal_error_tail(std::string_view text);
