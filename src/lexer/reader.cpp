#include "lexer/reader.h"

#include <cstring>
#include <utility>

#include "diag/diag.h"
#include "diag/findings.h"
#include "base/run.h"
#include "base/options.h"
#include "lexer/include.h"

int char_before = EOS, char_now = EOS, char_ahead = EOS;
unsigned line_now, col_now, line_ahead, col_ahead;
unsigned prev_stmt_first_line;
bool stmt_start_mode;
bool in_string;
char quote_char;
bool in_hollerith;
unsigned long total_line_count, stmt_line_count;
std::optional<std::string> tab_file;

// One source line: at most MAX_LINE_LENGTH characters, kept with their
// length (a line may hold NUL bytes) and followed by a NUL.
struct line_buffer {
  char text[MAX_LINE_LENGTH + 1];
  int length;
};

// The two line buffers swap roles as lines move through the window.
static line_buffer line_buffers[2];
static line_buffer* current_line = &line_buffers[0];
static line_buffer* lookahead_line = &line_buffers[1];

static FILE* input;
// Position of char_ahead in the lookahead line (-1 before its first
// character).
static int ahead_index = -1;
static unsigned current_line_num;
static bool current_printed = true, lookahead_printed = true;
static bool lookahead_is_comment, previous_was_comment;
// A non-blank character beyond column 72 was delivered from the line.
static bool lookahead_long_text, current_long_text;
static unsigned long continuation_count;
// Non-comment lines read since the file began.
static unsigned long file_line_count;
// Set while the one extra EOS at the end of a file is still to come.
static bool end_of_file_step;

// The last preprocessor line read.
static bool directive_flag;
static bool directive_name_set;
static char directive_name[MAX_LINE_LENGTH + 1];
static int directive_name_length;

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
    report(finding::d_comment, line_ahead, 1);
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
      report(finding::inline_comment, line_ahead, col);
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
      report(finding::dec_tab_continuation, line_ahead, 7);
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
  directive_name_set = false;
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
      directive_name_length = end - start;
      memcpy(directive_name, t + start, size_t(directive_name_length));
      directive_name[directive_name_length] = '\0';
      directive_name_set = true;
    }
  }
  line_ahead = unsigned(number) - 1;
  return true;
}

// The current line is leaving the window: report text past column 72.
static void check_leaving_line() {
  if (opt::columns > int(STANDARD_COLUMNS) && current_long_text &&
      report(finding::long_line, current_line_num, STANDARD_COLUMNS + 1))
    return;
  if (finding_on(finding::long_line_appearance) &&
      has_text_past_72(*current_line))
    report(finding::long_line_appearance, current_line_num,
           STANDARD_COLUMNS + 1);
}

// Reads lines until one that is not a comment line (or the end of input)
// stands in the lookahead buffer, and sets char_ahead to its EOS, or to the
// line feed of its continuation mark, or to EOF.  `after_inline_comment`
// tells that the line just finished ends in a '!' comment at char_ahead.
static void read_new_line(bool after_inline_comment) {
  for (;;) {
    if (opt::list) echo_source_line(current_line_num);
    if (!previous_was_comment) check_leaving_line();
    if (after_inline_comment && !in_hollerith)
      report(finding::inline_comment, line_ahead, col_ahead);
    after_inline_comment = false;

    // Without a listing, comment lines are simply overwritten.
    if (opt::list || !lookahead_is_comment) {
      if (!lookahead_is_comment) prev_stmt_first_line = line_now;
      std::swap(current_line, lookahead_line);
      current_line_num = line_ahead;
      current_printed = lookahead_printed;
      current_long_text = lookahead_long_text;
      lookahead_long_text = false;
    }

    line_ahead++;
    lookahead_printed = false;
    if (!get_source_line(*lookahead_line, input)) {
      char_ahead = EOF;
      lookahead_printed = true;
      return;
    }
    if (lookahead_line->length > 0 && lookahead_line->text[0] == '#')
      directive_flag = parse_line_directive(*lookahead_line);

    total_line_count++;
    previous_was_comment = lookahead_is_comment;
    lookahead_is_comment = is_comment_line(*lookahead_line);
    if (lookahead_is_comment) continue;

    stmt_line_count++;
    file_line_count++;
    unsigned mark_col = 0;
    const int mark = is_continuation_line(*lookahead_line, mark_col);
    if (mark >= 0) {
      char_ahead = '\n';
      ahead_index = mark;
      col_ahead = mark_col;
      if (file_line_count == 1)
        report(finding::continuation_in_first_statement, line_ahead,
               MARK_COLUMN);
      if (previous_was_comment)
        report(finding::continuation_after_comment, line_ahead, MARK_COLUMN);
      if (++continuation_count == 20)
        report(finding::too_many_continuations, line_ahead, MARK_COLUMN);
    } else {
      char_ahead = EOS;
      col_ahead = 0;
      ahead_index = -1;
      continuation_count = 0;
    }
    return;
  }
}

void advance_char() {
  char_before = char_now;
  if (char_ahead == EOF) {
    if (char_now != EOS && char_now != EOF) {
      char_now = EOS;  // the last statement ends
    } else if (end_of_file_step) {
      end_of_file_step = false;  // one more EOS
    } else if (!pop_include()) {  // else the including file goes on
      char_now = EOF;
    }
    return;
  }

  if (char_now == EOS) stmt_start_mode = true;
  char_now = char_ahead;
  col_now = col_ahead;
  line_now = line_ahead;

  if (col_now > STANDARD_COLUMNS && !is_white(char_now))
    lookahead_long_text = true;

  if (char_now == '\t') {
    col_ahead = dec_tab_format() && col_now <= MARK_COLUMN
                    ? 7
                    : next_tab_stop(col_now);
    if (!in_string && !in_hollerith && !tab_file) tab_file = reading_file_name;
  } else {
    col_ahead = col_now + 1;
  }

  ahead_index++;
  if (col_ahead > unsigned(opt::columns) ||
      ahead_index >= lookahead_line->length) {
    read_new_line(false);
  } else {
    char_ahead = line_char(*lookahead_line, ahead_index);
    if (char_ahead == EOS) char_ahead = SOURCE_DEL;
    if (char_ahead == '!' && !in_hollerith) {
      const bool quote_now = char_now == '\'' || char_now == '"';
      const bool in_text =
          in_string ? char_now != (unsigned char)quote_char : quote_now;
      if (!in_text) read_new_line(true);
    }
  }

  // A '0' in column 6 marks an initial line and is no part of the statement.
  if (char_ahead == '0' && col_ahead == MARK_COLUMN) char_ahead = ' ';
}

void skip_blanks_ahead() {
  const int before = char_before, now = char_now;
  const unsigned line = line_now, col = col_now;
  // The window does not move past an EOS here, so no statement begins.
  const bool start_mode = stmt_start_mode;
  while (is_white(char_ahead)) advance_char();
  char_before = before;
  char_now = now;
  line_now = line;
  col_now = col;
  stmt_start_mode = start_mode;
}

// Messages echo the source line they are about and take their position
// from the window.
static unsigned previous_statement_line() { return prev_stmt_first_line; }
static unsigned window_line() { return line_now; }
static unsigned window_col() { return col_now; }

void init_reader(FILE* in) {
  set_source_view({echo_source_line, previous_statement_line, window_line,
                   window_col});
  input = in;
  char_before = char_now = char_ahead = EOS;
  line_now = col_now = line_ahead = col_ahead = 0;
  current_line_num = 0;
  ahead_index = -1;
  lookahead_line->length = 0;
  lookahead_line->text[0] = '\0';
  // Nothing of a file read before is left to print or to check.
  current_line->length = 0;
  current_line->text[0] = '\0';
  lookahead_is_comment = previous_was_comment = false;
  in_string = in_hollerith = false;
  lookahead_long_text = current_long_text = false;
  file_line_count = 0;
  continuation_count = 0;
  prev_stmt_first_line = 0;
  current_printed = lookahead_printed = true;
  end_of_file_step = true;
  advance_char();
  advance_char();
  advance_char();
}

void reset_reader_for_file(FILE* in) {
  tab_file.reset();
  include_depth = 0;
  include_line_num = 1;
  init_reader(in);
}

void finish_reader() {
  if (opt::list && !current_printed) echo_source_line(current_line_num);
}

bool echo_source_line(unsigned number) {
  if (!current_printed &&
      (number == current_line_num ||
       (number > current_line_num && opt::list))) {
    print_source_line(list_stream, current_line->text,
                      size_t(current_line->length), current_line_num);
    current_printed = true;
  }
  if (number >= line_ahead && !lookahead_printed) {
    print_source_line(list_stream, lookahead_line->text,
                      size_t(lookahead_line->length), line_ahead);
    lookahead_printed = true;
  }
  return opt::list || (current_printed && number == current_line_num) ||
         (lookahead_printed && number == line_ahead);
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

const char* lookahead_line_text() { return lookahead_line->text; }
int lookahead_line_length() { return lookahead_line->length; }
int lookahead_index() { return ahead_index; }
unsigned current_line_number() { return current_line_num; }

bool pending_line_directive() { return directive_flag; }

std::optional<std::string_view> pending_line_directive_name() {
  if (!directive_name_set) return std::nullopt;
  return std::string_view(directive_name, size_t(directive_name_length));
}

FILE* reader_input() { return input; }

void save_reader_frame(reader_frame& frame) {
  frame.input = input;
  frame.file_name = reading_file_name;
  memcpy(frame.ahead_text, lookahead_line->text,
         size_t(lookahead_line->length) + 1);
  frame.ahead_length = lookahead_line->length;
  frame.ahead_index = ahead_index;
  frame.char_now = char_now;
  frame.char_ahead = char_ahead;
  frame.line_now = line_now;
  frame.col_now = col_now;
  frame.line_ahead = line_ahead;
  frame.col_ahead = col_ahead;
  frame.ahead_printed = lookahead_printed;
  frame.list = opt::list;
  frame.file_line_count = file_line_count;
}

void restore_reader_frame(const reader_frame& frame) {
  input = frame.input;
  reading_file_name = frame.file_name;
  memcpy(lookahead_line->text, frame.ahead_text,
         size_t(frame.ahead_length) + 1);
  lookahead_line->length = frame.ahead_length;
  ahead_index = frame.ahead_index;
  char_now = frame.char_now;
  char_ahead = frame.char_ahead;
  line_now = frame.line_now;
  col_now = frame.col_now;
  line_ahead = frame.line_ahead;
  col_ahead = frame.col_ahead;
  lookahead_printed = frame.ahead_printed;
  opt::list = frame.list;
  file_line_count = frame.file_line_count;

  // The window goes on after the INCLUDE statement, with a new statement.
  // The current line buffer was not kept: it counts as printed and holds
  // nothing more to check.
  lookahead_is_comment = false;
  previous_was_comment = false;
  current_printed = true;
  current_line->length = 0;
  current_line->text[0] = '\0';
  current_line_num = 0;
  current_long_text = false;
  lookahead_long_text = false;
  stmt_start_mode = true;
  end_of_file_step = true;
}
