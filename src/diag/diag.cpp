/*
 * Builds a message about the analysed source in two steps: a heading with kind, position and file
 * name, then text wrapped at the `wrap` width. The report functions raise a per-file count, call
 * start_message for the heading and hand their text to add_message_text, which callers may call
 * again to extend the same message. msg_column carries the column reached across those calls.
 * Internal errors go to stderr instead and leave the counts alone.
 */
#include "diag/diag.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "base/run.h"
#include "base/text_out.h"
#include "base/options.h"

unsigned file_error_count = 0;
unsigned file_warning_count = 0;
int msg_column = 1;

void reset_file_counts() { file_error_count = file_warning_count = 0; }

// Decimal digits of n as counted for wrapping: 1 to 5.
static int dig(unsigned n) {
  if (n >= 10000) return 5;
  if (n >= 1000) return 4;
  if (n >= 100) return 3;
  if (n >= 10) return 2;
  return 1;
}

static bool no_echo(unsigned) { return false; }
static unsigned no_line() { return 0; }

// These defaults keep the four pointers callable with no reader installed, so the calls below need
// no null test.
static source_view reader_view = {no_echo, no_line, no_line, no_line};

void set_source_view(const source_view& view) { reader_view = view; }

void clear_source_view() { reader_view = {no_echo, no_line, no_line, no_line}; }

unsigned source_line_here() { return reader_view.line_here(); }
unsigned source_col_here() { return reader_view.col_here(); }

static bool echo_source_line(unsigned number) {
  return reader_view.echo_line(number);
}

static int len(std::string_view s) { return int(s.size()); }

// The pieces of a message, gathered and written with one call.
static text_buffer msg;

// The caret under column `col` of the line just echoed.
static void print_caret(unsigned col) {
  // Eight blanks stand before column 1, so col 5 gives 8 + 4 = 12 blanks and the caret is the 13th
  // character.
  msg.put("\n        ");
  msg.put_spaces(int(col) - 1);
  msg.put('^');
  msg.write_to(list_stream);
}

// The two reserved columns are tested first, as neither can carry a caret. For a real column the
// caret is dropped when the line is not visible.
static void echo_with_caret(unsigned line, unsigned col) {
  if (col == NO_COLUMN)
    echo_source_line(line);
  else if (col == PREVIOUS_STATEMENT)
    echo_source_line(reader_view.previous_statement_line());
  else if (echo_source_line(line))
    print_caret(col);
}

static void start_message(const char* kind, unsigned line, unsigned col) {
  write_listing_lines();
  const std::string_view k = kind;
  msg_column = 1;
  if (opt::novice) {
    if (line == NO_LINE) {
      msg.put('\n');
      msg.put(k);
      msg_column += len(k);
    } else {
      echo_with_caret(line, col);
      msg.put('\n');
      msg.put(k);
      msg.put(" near line ");
      if (col == NO_COLUMN || col == PREVIOUS_STATEMENT) {
        unsigned shown =
            col == NO_COLUMN ? line : reader_view.previous_statement_line();
        msg.put_unsigned(shown);
        msg_column += len(k) + 11 + dig(line);
      } else {
        msg.put_unsigned(line);
        msg.put(" col ");
        msg.put_unsigned(col);
        msg_column += len(k) + 16 + dig(line) + dig(col);
      }
    }
    // The name is left out when a listing or symbol table is on and include_depth is 0; inside an
    // include it is still given.
    if (!((opt::list || opt::symtab) && include_depth == 0)) {
      if (line == NO_LINE) {
        msg.put(" in");
        msg_column += 3;
      }
      msg.put(" file ");
      msg.put(reading_file_name);
      msg_column += len(reading_file_name) + 6;
    }
    msg.put(':');
    msg_column += 1;
  } else {
    if (line != NO_LINE) echo_with_caret(line, col);
    msg.put("\n\"");
    msg.put(reading_file_name);
    msg.put('"');
    msg_column += len(reading_file_name) + 2;
    if (line != NO_LINE) {
      if (col == NO_COLUMN) {
        msg.put(", near line ");
        msg.put_unsigned(line);
      } else if (col == PREVIOUS_STATEMENT) {
        msg.put(", near line ");
        msg.put_unsigned(reader_view.previous_statement_line());
      } else {
        msg.put(", line ");
        msg.put_unsigned(line);
        msg.put(" col ");
        msg.put_unsigned(col);
      }
      msg_column += 12 + dig(line);
    }
    msg.put(": ");
    msg.put(k);
    msg.put(':');
    msg_column += len(k) + 3;
  }
  msg.write_to(list_stream);
}

void add_message_text(std::string_view text) {
  msg.put(' ');
  msg_column += 1;
  size_t i = 0;
  while (i < text.size()) {
    // A piece: a run of blanks, then a run of non-blanks.
    size_t start = i;
    while (i < text.size() && isspace((unsigned char)text[i])) i++;
    while (i < text.size() && !isspace((unsigned char)text[i])) i++;
    // The leading blanks count in n and move to the new line with the word. With wrap 80 and
    // column 76, " symbol" (7) would reach 83, so it starts a new line and the column becomes 7. A
    // piece wider than `wrap` is not split.
    const int n = int(i - start);
    if (opt::wrap > 0) {
      msg_column += n;
      if (msg_column > opt::wrap) {
        msg.put('\n');
        msg_column = n;
      }
    }
    msg.put(text.data() + start, i - start);
  }
  msg.write_to(list_stream);
}

void report_error(unsigned line, unsigned col, std::string_view text) {
  file_error_count++;
  start_message("Error", line, col);
  add_message_text(text);
}

void report_error_here(std::string_view text) {
  report_error(source_line_here(), source_col_here(), text);
}

void report_warning(unsigned line, unsigned col, std::string_view text) {
  file_warning_count++;
  start_message("Warning", line, col);
  add_message_text(text);
}

void report_appearance(unsigned line, unsigned col, std::string_view text) {
  file_warning_count++;
  start_message("Possibly misleading appearance", line, col);
  add_message_text(text);
}

void report_nonstandard(unsigned line, unsigned col) {
  file_warning_count++;
  start_message("Warning", line, col);
  add_message_text("Nonstandard syntax");
}

void report_nonportable(unsigned line, unsigned col, std::string_view text) {
  file_warning_count++;
  start_message("Nonportable usage", line, col);
  add_message_text(text);
}

void report_internal_error(internal_severity severity, unsigned line,
                           unsigned col, std::string_view text) {
  write_listing_lines();
  // Flushed so that earlier listing output comes before the stderr text when both go to one
  // terminal.
  fflush(list_stream);
  fputs("\nOops", stderr);
  if (line != NO_LINE) {
    fprintf(stderr, " at line %u", line);
    if (col != NO_COLUMN) fprintf(stderr, " at col %u", col);
  }
  fprintf(stderr, " in file %s -- %.*s", reading_file_name.c_str(),
          int(text.size()), text.data());
  // A nonfatal report ends without a newline, so internal_error_tail can continue it. A fatal one
  // leaves through exit, which still runs atexit handlers such as the driver's removal of
  // temporary files.
  if (severity == INTERNAL_FATAL) {
    fputs("\nScrutor aborted\n", stderr);
    exit(1);
  }
}

void internal_error_tail(std::string_view text) {
  fprintf(stderr, " %.*s", int(text.size()), text.data());
}
