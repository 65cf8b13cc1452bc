#include "lexer/reader.h"

#include <cstring>

#include "diag/diag.h"
#include "diag/findings.h"
#include "base/run.h"
#include "base/options.h"
#include "lexer/include.h"

reader_window window;
reader_line_counts line_counts;
std::optional<std::string> tab_file;

// The last preprocessor line read.
static struct {
  bool flag;  // it carried a line number
  bool name_set;
  char name[MAX_LINE_LENGTH + 1];
  int name_length;
} directive;

// Last column of standard text; text beyond it is reported.
static constexpr unsigned STANDARD_COLUMNS = 72;
// The column of the continuation mark.
static constexpr unsigned MARK_COLUMN = 6;

static bool is_white(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' ||
         c == '\f';
}

static bool is_blank_or_tab(int c) { return c == ' ' || c == '\t'; }

static bool is_digit(int c) { return c >= '0' && c <= '9'; }

static bool dec_tab_format() { return (opt::source & opt::SOURCE_DEC_TAB) != 0; }

// The column after a tab standing at column `col`: the next of 9, 17, 25...
static unsigned next_tab_stop(unsigned col) { return (col - 1) / 8 * 8 + 9; }

// Reads one line of `in` into `line`: characters up to a line feed, of which
// at most MAX_LINE_LENGTH are kept.  A carriage return before the line feed
// (or before the end of input) belongs to the line ending.  A last line
// without a line feed is a line like any other.  False at end of input.
// The process has one thread, so the stream need not be locked for every
// character.
static bool get_source_line(line_buffer& line, FILE* in) {
  int c;
  int n = 0;
  bool any = false;
  bool last_kept_is_cr = false;
  while ((c = getc_unlocked(in)) != EOF && c != '\n') {
    any = true;
    if (n < MAX_LINE_LENGTH) {
      line.text[n++] = char(c);
      last_kept_is_cr = c == '\r';
    } else {
      last_kept_is_cr = false;
    }
  }
  if (c == EOF && !any) {
    line.length = 0;
    line.text[0] = '\0';
    return false;
  }
  if (last_kept_is_cr) n--;
  line.length = n;
  line.text[n] = '\0';
  return true;
}

// The text up to its NUL; what stands beyond is never read.
static void copy_line(line_buffer& to, const line_buffer& from) {
  memcpy(to.text, from.text, size_t(from.length) + 1);
  to.length = from.length;
}

static int line_char(const line_buffer& line, int i) {
  return (unsigned char)line.text[i];
}

// A line whose column 1 holds C, c, * or D, d, or whose first non-blank
// character is a '!' outside column 6, or that is blank, is a comment line.
static bool is_comment_line(const line_buffer& line) {
  if (line.length == 0) return true;
  const int first = line_char(line, 0);
  if (first == 'C' || first == 'c' || first == '*') return true;
  if (first == 'D' || first == 'd') {
    report(finding::d_comment, window.line_ahead, 1);
    return true;
  }
  unsigned col = 1;
  for (int i = 0; i < line.length; i++) {
    const int c = line_char(line, i);
    if (is_white(c)) {
      col = c == '\t' ? next_tab_stop(col) : col + 1;
      continue;
    }
    if (c == '!' && col != MARK_COLUMN) {
      report(finding::inline_comment, window.line_ahead, col);
      return true;
    }
    return false;
  }
  return true;
}

// When the line is a continuation line: the index of its mark, with the
// column at which the mark is delivered in `mark_col`; otherwise -1.
static int is_continuation_line(const line_buffer& line, unsigned& mark_col) {
  if (dec_tab_format() && line.length > 0 && line.text[0] == '\t') {
    if (line.length > 1 && is_digit(line_char(line, 1)) &&
        line.text[1] != '0') {
      report(finding::dec_tab_continuation, window.line_ahead, 7);
      mark_col = 7;
      return 1;
    }
    return -1;
  }
  int i = 0;
  unsigned col = 1;
  while (col < MARK_COLUMN && i < line.length) {
    col = line.text[i] == '\t' ? next_tab_stop(col) : col + 1;
    i++;
  }
  if (col == MARK_COLUMN && i < line.length && !is_white(line_char(line, i)) &&
      line.text[i] != '0' && line.text[0] != '#') {
    mark_col = MARK_COLUMN;
    return i;
  }
  return -1;
}

// True when a non-blank character stands beyond column 72 (up to column
// 132); a '!' outside column 6 ends the search.
static bool has_text_past_72(const line_buffer& line) {
  // Without a tab each character stands in the column after the one before:
  // a line of at most 72 characters ends by column 72.
  if (line.length <= int(STANDARD_COLUMNS) &&
      !memchr(line.text, '\t', size_t(line.length)))
    return false;
  int i = 0;
  unsigned col = 1;
  if (dec_tab_format() && line.length > 0 && line.text[0] == '\t') {
    i = 1;
    col = line.length > 1 && is_digit(line_char(line, 1)) ? MARK_COLUMN : 7;
  }
  for (; i < line.length && col <= unsigned(MAX_LINE_LENGTH); i++) {
    const int c = line_char(line, i);
    if (c == '!' && col != MARK_COLUMN) return false;
    if (!is_white(c) && col > STANDARD_COLUMNS) return true;
    col = c == '\t' ? next_tab_stop(col) : col + 1;
  }
  return false;
}

// A line that begins with '#': "# N", "#line N", optionally followed by a
// quoted file name.  With a number, the next line becomes line N and the
// result is true.
static bool parse_line_directive(const line_buffer& line) {
  const char* t = line.text;
  const int n = line.length;
  int i = 1;
  directive.name_set = false;
  while (i < n && is_blank_or_tab(t[i])) i++;
  if (n - i >= 4 && memcmp(t + i, "line", 4) == 0) {
    i += 4;
    while (i < n && is_blank_or_tab(t[i])) i++;
  }
  if (i >= n || !is_digit(t[i])) return false;
  unsigned long long number = 0;
  while (i < n && is_digit(t[i])) {
    if (number < 0xFFFFFFFFull) number = number * 10 + unsigned(t[i] - '0');
    i++;
  }
  if (number > 0xFFFFFFFFull) number = 0xFFFFFFFFull;
  while (i < n && is_blank_or_tab(t[i])) i++;
  if (i < n && t[i] == '"') {
    const int start = i + 1;
    int end = start;
    while (end < n && t[end] != '"') end++;
    if (end < n) {
      directive.name_length = end - start;
      memcpy(directive.name, t + start, size_t(directive.name_length));
      directive.name[directive.name_length] = '\0';
      directive.name_set = true;
    }
  }
  window.line_ahead = unsigned(number) - 1;
  return true;
}

// The current line is leaving the window: report text past column 72.
static void check_leaving_line() {
  if (opt::columns > int(STANDARD_COLUMNS) && window.current_long_text &&
      report(finding::long_line, window.current_line_num, STANDARD_COLUMNS + 1))
    return;
  if (finding_on(finding::long_line_appearance) &&
      has_text_past_72(window.current_line))
    report(finding::long_line_appearance, window.current_line_num,
           STANDARD_COLUMNS + 1);
}

// Reads lines until one that is not a comment line (or the end of input)
// stands in the lookahead buffer, and sets char_ahead to its EOS, or to the
// line feed of its continuation mark, or to EOF.  `after_inline_comment`
// tells that the line just finished ends in a '!' comment at char_ahead.
static void read_new_line(bool after_inline_comment) {
  for (;;) {
    if (opt::list) echo_source_line(window.current_line_num);
    if (!window.previous_was_comment) check_leaving_line();
    if (after_inline_comment && !window.in_hollerith)
      report(finding::inline_comment, window.line_ahead, window.col_ahead);
    after_inline_comment = false;

    // Without a listing, comment lines are simply overwritten.
    if (opt::list || !window.lookahead_is_comment) {
      if (!window.lookahead_is_comment) window.prev_stmt_first_line = window.line_now;
      copy_line(window.current_line, window.lookahead_line);
      window.current_line_num = window.line_ahead;
      window.current_printed = window.lookahead_printed;
      window.current_long_text = window.lookahead_long_text;
      window.lookahead_long_text = false;
    }

    window.line_ahead++;
    window.lookahead_printed = false;
    if (!get_source_line(window.lookahead_line, window.input)) {
      window.char_ahead = EOF;
      window.lookahead_printed = true;
      return;
    }
    if (window.lookahead_line.length > 0 && window.lookahead_line.text[0] == '#')
      directive.flag = parse_line_directive(window.lookahead_line);

    line_counts.total_line_count++;
    window.previous_was_comment = window.lookahead_is_comment;
    window.lookahead_is_comment = is_comment_line(window.lookahead_line);
    if (window.lookahead_is_comment) continue;

    line_counts.stmt_line_count++;
    window.file_line_count++;
    unsigned mark_col = 0;
    const int mark = is_continuation_line(window.lookahead_line, mark_col);
    if (mark >= 0) {
      window.char_ahead = '\n';
      window.ahead_index = mark;
      window.col_ahead = mark_col;
      if (window.file_line_count == 1)
        report(finding::continuation_in_first_statement, window.line_ahead,
               MARK_COLUMN);
      if (window.previous_was_comment)
        report(finding::continuation_after_comment, window.line_ahead, MARK_COLUMN);
      if (++window.continuation_count == 20)
        report(finding::too_many_continuations, window.line_ahead, MARK_COLUMN);
    } else {
      window.char_ahead = EOS;
      window.col_ahead = 0;
      window.ahead_index = -1;
      window.continuation_count = 0;
    }
    return;
  }
}

void advance_char() {
  window.char_before = window.char_now;
  if (window.char_ahead == EOF) {
    if (window.char_now != EOS && window.char_now != EOF) {
      window.char_now = EOS;  // the last statement ends
    } else if (window.end_of_file_step) {
      window.end_of_file_step = false;  // one more EOS
    } else if (!pop_include()) {  // else the including file goes on
      window.char_now = EOF;
    }
    return;
  }

  if (window.char_now == EOS) window.stmt_start_mode = true;
  window.char_now = window.char_ahead;
  window.col_now = window.col_ahead;
  window.line_now = window.line_ahead;

  if (window.col_now > STANDARD_COLUMNS && !is_white(window.char_now))
    window.lookahead_long_text = true;

  if (window.char_now == '\t') {
    window.col_ahead = dec_tab_format() && window.col_now <= MARK_COLUMN
                    ? 7
                    : next_tab_stop(window.col_now);
    if (!window.in_string && !window.in_hollerith && !tab_file) tab_file = reading_file_name;
  } else {
    window.col_ahead = window.col_now + 1;
  }

  window.ahead_index++;
  if (window.col_ahead > unsigned(opt::columns) ||
      window.ahead_index >= window.lookahead_line.length) {
    read_new_line(false);
  } else {
    window.char_ahead = line_char(window.lookahead_line, window.ahead_index);
    if (window.char_ahead == EOS) window.char_ahead = SOURCE_DEL;
    if (window.char_ahead == '!' && !window.in_hollerith) {
      const bool quote_now = window.char_now == '\'' || window.char_now == '"';
      const bool in_text =
          window.in_string ? window.char_now != (unsigned char)window.quote_char : quote_now;
      if (!in_text) read_new_line(true);
    }
  }

  // A '0' in column 6 marks an initial line and is no part of the statement.
  if (window.char_ahead == '0' && window.col_ahead == MARK_COLUMN) window.char_ahead = ' ';
}

void skip_blanks_ahead() {
  const int before = window.char_before, now = window.char_now;
  const unsigned line = window.line_now, col = window.col_now;
  // The window does not move past an EOS here, so no statement begins.
  const bool start_mode = window.stmt_start_mode;
  while (is_white(window.char_ahead)) advance_char();
  window.char_before = before;
  window.char_now = now;
  window.line_now = line;
  window.col_now = col;
  window.stmt_start_mode = start_mode;
}

// Messages echo the source line they are about and take their position
// from the window.
static unsigned previous_statement_line() { return window.prev_stmt_first_line; }
static unsigned window_line() { return window.line_now; }
static unsigned window_col() { return window.col_now; }

void init_reader(FILE* in) {
  set_source_view({echo_source_line, previous_statement_line, window_line,
                   window_col});
  // Nothing of a file read before is left to print or to check.
  window = reader_window{};
  window.input = in;
  advance_char();
  advance_char();
  advance_char();
}

void reset_reader_for_run() {
  line_counts = reader_line_counts{};
  tab_file.reset();
  window = reader_window{};
}

void reset_reader_for_file(FILE* in) {
  tab_file.reset();
  include_depth = 0;
  include_line_num = 1;
  init_reader(in);
}

void finish_reader() {
  if (opt::list && !window.current_printed) echo_source_line(window.current_line_num);
}

bool echo_source_line(unsigned number) {
  if (!window.current_printed &&
      (number == window.current_line_num ||
       (number > window.current_line_num && opt::list))) {
    print_source_line(list_stream, window.current_line.text,
                      size_t(window.current_line.length), window.current_line_num);
    window.current_printed = true;
  }
  if (number >= window.line_ahead && !window.lookahead_printed) {
    print_source_line(list_stream, window.lookahead_line.text,
                      size_t(window.lookahead_line.length), window.line_ahead);
    window.lookahead_printed = true;
  }
  return opt::list || (window.current_printed && number == window.current_line_num) ||
         (window.lookahead_printed && number == window.line_ahead);
}

void print_source_line(FILE* stream, const char* text, size_t length,
                       unsigned number) {
  fprintf(stream, "\n %6u ", number);
  size_t i = 0;
  if (dec_tab_format()) {
    unsigned col = 1;
    for (; i < length && col <= MARK_COLUMN; i++) {
      if (text[i] == '\t') {
        for (; col <= MARK_COLUMN; col++) putc(' ', stream);
      } else {
        putc(text[i], stream);
        col++;
      }
    }
  }
  fwrite(text + i, 1, length - i, stream);
}

void print_source_line(FILE* stream, const char* text, unsigned number) {
  print_source_line(stream, text, strlen(text), number);
}

const char* lookahead_line_text() { return window.lookahead_line.text; }
int lookahead_line_length() { return window.lookahead_line.length; }
int lookahead_index() { return window.ahead_index; }
unsigned current_line_number() { return window.current_line_num; }

bool pending_line_directive() { return directive.flag; }

std::optional<std::string_view> pending_line_directive_name() {
  if (!directive.name_set) return std::nullopt;
  return std::string_view(directive.name, size_t(directive.name_length));
}

FILE* reader_input() { return window.input; }

void save_reader_frame(reader_frame& frame) {
  frame.window = window;
  frame.file_name = reading_file_name;
  frame.list = opt::list;
}

void restore_reader_frame(const reader_frame& frame) {
  // These go on from the include file just ended: the character delivered
  // last (an EOS), the scanners' flags, the line for messages at column 0
  // and the count of continuation lines.
  const int char_before = window.char_before;
  const bool in_string = window.in_string, in_hollerith = window.in_hollerith;
  const char quote_char = window.quote_char;
  const unsigned prev_stmt_first_line = window.prev_stmt_first_line;
  const unsigned long continuation_count = window.continuation_count;

  window = frame.window;
  reading_file_name = frame.file_name;
  opt::list = frame.list;

  window.char_before = char_before;
  window.in_string = in_string;
  window.in_hollerith = in_hollerith;
  window.quote_char = quote_char;
  window.prev_stmt_first_line = prev_stmt_first_line;
  window.continuation_count = continuation_count;

  // The window goes on after the INCLUDE statement, with a new statement.
  // The current line is not taken up again: it counts as printed and holds
  // nothing more to check.
  window.lookahead_is_comment = false;
  window.previous_was_comment = false;
  window.current_printed = true;
  window.current_line.length = 0;
  window.current_line.text[0] = '\0';
  window.current_line_num = 0;
  window.current_long_text = false;
  window.lookahead_long_text = false;
  window.stmt_start_mode = true;
  window.end_of_file_step = true;
}
