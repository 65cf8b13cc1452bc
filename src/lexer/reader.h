// The fixed-form source line reader: a one-character window over the
// statement text of the file being read, and the source listing.
//
// The window delivers source characters with continuation lines joined and
// comments removed.  Besides the characters 0-126 and 128-255 it delivers:
//   SOURCE_DEL for a DEL byte (127) of the source;
//   EOS (127)  between statements (column 0);
//   '\n'       where a continuation line joins, in place of its mark
//              (column 6, or 7 for a DEC tab continuation);
//   EOF (-1)   at the end of input.
// At the end of each file the last statement is ended with EOS and one more
// EOS follows before EOF (or before the including file goes on).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/options.h"

// End of statement, delivered between statements.
inline constexpr int EOS = 127;
// A DEL byte of the source, which must not end a statement: the tokenizer
// reports it as an illegal character, and a string keeps it as the byte
// 127.
inline constexpr int SOURCE_DEL = 0x100 | EOS;

// Characters of a source line that are kept; the rest of a longer line is
// dropped.
inline constexpr int MAX_LINE_LENGTH = 132;

// One source line: at most MAX_LINE_LENGTH characters, kept with their
// length (a line may hold NUL bytes; nothing follows them).  The characters
// stand where the line was read, in the input block, until that block is
// read again; a line read across two blocks, or still needed when its block
// is read again, has them in a room of its own.  A copy of a line that
// stands in its own room gets its own copy of the characters.
struct source_line {
  const char* text = room;
  int length = 0;
  char room[MAX_LINE_LENGTH] = {};

  source_line() = default;
  source_line(const source_line& from) { *this = from; }
  source_line& operator=(const source_line& from) {
    if (this == &from) return *this;
    length = from.length;
    text = from.text;
    if (from.text == from.room) keep();
    return *this;
  }
  // Copies the characters into the line's own room, if they are not there.
  void keep() {
    if (text == room) return;
    if (length > 0) memcpy(room, text, size_t(length));
    text = room;
  }
};

// The window and everything the reader keeps about the file being read: an
// include file saves the whole of it when it starts and puts it back in one
// copy when it ends.  One instance, `window`, reached directly: the fields
// are read for every character.
struct reader_window {
  int char_before = EOS, char_now = EOS, char_ahead = EOS;
  unsigned line_now = 0, col_now = 0, line_ahead = 0, col_ahead = 0;
  // The line used by messages placed at column 0.
  unsigned prev_stmt_first_line = 0;

  // Set whenever char_now moves past an EOS (a new statement begins); the
  // tokenizer clears it.
  bool stmt_start_mode = true;

  // Kept by the constant scanners: char_ahead is inside a string (opened by
  // quote_char) or inside a Hollerith constant.  The reader then does not
  // take '!' as the start of a comment, nor count a tab as a tab of the
  // file.
  bool in_string = false;
  char quote_char = 0;
  bool in_hollerith = false;

  FILE* input = nullptr;
  // The input is read a block at a time into a buffer of the reader's
  // own (one for each level of include files): the bytes from block_pos to
  // block_end are still to be read, and block_eof tells that the stream
  // has nothing more after them.
  char* block = nullptr;
  unsigned block_pos = 0, block_end = 0;
  bool block_eof = false;
  // The line that holds char_now (current_line) and the line that holds
  // char_ahead (lookahead_line); the lookahead line becomes the current
  // line when the next line is read.
  source_line current_line{};
  source_line lookahead_line{};
  unsigned current_line_num = 0;
  // Position of char_ahead in the lookahead line (-1 before its first
  // character).
  int ahead_index = -1;
  // The lookahead may move by the short way up to the character before
  // this index of the lookahead line: below it the line holds no tab, no
  // DEL and no '!', no '0' in column 6, and each character stands in the
  // column after its index, below column 72 and the columns limit.  Zero
  // while there is no line.
  int fast_end = 0;
  // The whole window may move by the short way up to the same index, once
  // char_now stands in the lookahead line and is no EOS: a move there
  // leaves the line of char_now as it is, starts no statement, and puts
  // each character in the column after its index.  Zero until the full
  // move has made the first move in the line, and whenever char_now is put
  // back elsewhere; never above fast_end.
  int move_end = 0;
  bool current_printed = true, lookahead_printed = true;
  bool lookahead_is_comment = false, previous_was_comment = false;
  // A non-blank character beyond column 72 was delivered from the line.
  bool lookahead_long_text = false, current_long_text = false;
  // The line has at most 72 characters and no tab: nothing of it stands
  // past column 72 (false when that is not known).
  bool lookahead_plain = false, current_plain = false;
  unsigned long continuation_count = 0;
  // Non-comment lines read since the file began.
  unsigned long file_line_count = 0;
  // Set while the one extra EOS at the end of a file is still to come.
  bool end_of_file_step = true;

  // Lines read ahead of the lookahead line by the statement text (below),
  // in file order from queue_head on; they are taken from here before the
  // file is read again.  queued_eof: the file ended after them.
  std::vector<source_line> queued;
  size_t queue_head = 0;
  bool queued_eof = false;

  // The statement text built for the look-ahead: the segment of it that the
  // lookahead line holds (-1 while there is no statement text for the
  // lookahead line), the lines read ahead for it that are still queued, and
  // whether it reaches the end of the statement.
  int text_segment = -1;
  int text_lines_queued = 0;
  bool text_complete = false;
};
extern reader_window window;

// Line counts over the whole run: all lines read, and non-comment lines.
struct reader_line_counts {
  unsigned long total_line_count = 0, stmt_line_count = 0;
};
extern reader_line_counts line_counts;

// The first file of the current top-level file in which a tab was read
// outside strings and Hollerith constants.
extern std::optional<std::string> tab_file;

// The reader's state that lives for the whole run back to its start: line
// counts zero, the window idle with no input.
void reset_reader_for_run();

// Starts reading a new top-level file from `in`: no tab file yet, include
// depth 0, then init_reader.
void reset_reader_for_file(FILE* in);

// Resets the window for a new file read from `in` (a top-level file or an
// include file) and primes it, so that char_now is the first character of
// the first statement.
void init_reader(FILE* in);

// Moves the window by one character: every case (line ends, continuation
// marks, tabs, inline comments, the end of a statement or of the input).
void advance_char_full();

// Moves the window by one character.  Most moves stay inside the lookahead
// line, away from its end, from tabs, comments and the columns past 72 (the
// part of the line below move_end); they are made here, and any other goes
// to advance_char_full.
inline void advance_char() {
  reader_window& w = window;
  const int index = w.ahead_index + 1;
  if (index >= w.move_end) {
    advance_char_full();
    return;
  }
  w.char_before = w.char_now;
  w.char_now = w.char_ahead;
  w.col_now = unsigned(index);
  w.col_ahead = unsigned(index) + 1;
  w.ahead_index = index;
  w.char_ahead = static_cast<unsigned char>(w.lookahead_line.text[index]);
}

// Moves only the lookahead past white space (blanks, tabs and continuation
// line feeds); char_before, char_now and their position stay.  Most
// tokens have no blank after them, or a few inside the line: blanks below
// fast_end are passed here, and the full skip is called only for the rest.
void skip_blanks_ahead_full();

// The index of the first character that is no blank at or after index `i`
// of `text`, or `last` if there is none before it.  Eight characters are
// compared at once: `last` is below the line's length, so the bytes read
// past it (at most seven) stand in the line's room or in the room after
// the input block.
inline int blank_run_end(const char* text, int i, int last) {
  if constexpr (std::endian::native == std::endian::little) {
    for (; i < last; i += 8) {
      uint64_t eight;
      memcpy(&eight, text + i, sizeof eight);
      if (const uint64_t other = eight ^ 0x2020202020202020u; other != 0) {
        i += std::countr_zero(other) >> 3;
        return i < last ? i : last;
      }
    }
    return last;
  } else {
    while (i < last && text[i] == ' ') i++;
    return i;
  }
}

// Moves only the lookahead past a run of blanks at char_ahead that stands
// inside the lookahead line, below fast_end: there each character stands
// in the column after its index.
inline void skip_plain_blanks_ahead(reader_window& w) {
  if (w.char_ahead != ' ' || w.ahead_index + 1 >= w.fast_end) return;
  const char* const text = w.lookahead_line.text;
  const int last = w.fast_end - 1;
  int i = w.ahead_index + 1;
  if (i < last && text[i] == ' ') i = blank_run_end(text, i + 1, last);
  w.ahead_index = i;
  w.col_ahead = unsigned(i) + 1;
  w.char_ahead = static_cast<unsigned char>(text[i]);
}

inline void skip_blanks_ahead() {
  reader_window& w = window;
  skip_plain_blanks_ahead(w);
  const int c = w.char_ahead;
  if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f')
    skip_blanks_ahead_full();
}

// After the whole file has been consumed: echoes the last line with a
// listing.
void finish_reader();

// Makes sure source line `number` has been printed if the reader still holds
// it; true when that line is visible on the output.
bool echo_source_line(unsigned number);

// Prints one numbered listing line: "\n %6u " and the text.  In DEC tab
// format a tab among the first six columns is printed as blanks up to
// column 6.
void print_source_line(FILE* stream, const char* text, unsigned number);
void print_source_line(FILE* stream, const char* text, size_t length,
                       unsigned number);

// The raw text of the lookahead line (the line that holds char_ahead), its
// `lookahead_line_length()` characters not followed by a NUL (the text
// itself may hold NUL bytes), and the index of char_ahead in it (-1 while
// char_ahead is the EOS before its first character).
const char* lookahead_line_text();
int lookahead_line_length();
int lookahead_index();

// The statement text ahead of the window: from char_ahead to the end of the
// statement, as the tokenizer will read it.  Each line gives its characters
// up to the `columns` limit or an inline '!' comment; a continuation line
// gives those after its mark, and the line before it is first padded with
// blanks up to the `columns` limit (as strings and Hollerith constants
// read it); comment lines between them give nothing.  The text is built
// once per statement: `statement_text_ahead` gives what is known (at least
// the rest of the lookahead line) and `extend_statement_text` appends the
// next continuation line, reading it ahead of the window when it must; it
// is false when the statement has no more lines.  `text` stays valid up to
// the next extension.
struct statement_text {
  const char* text;
  int start;
  int end;
  // Counts the statement texts built: a new one is a new statement.
  unsigned serial;
};
statement_text statement_text_ahead();
bool extend_statement_text(statement_text& t);
// Whether the lines of the statement that `t` does not hold yet may hold
// the character `c`.  False only when they are known where they stand in
// the input block (comment lines, continuation lines without `c` after
// their mark, then a line that is no continuation line) or there are none;
// true when one of them holds `c`, or when that is not known without
// reading them into `t`.
bool statement_rest_may_hold(const statement_text& t, char c);

// What the lines of the statement after the lookahead line are, as far as
// they can be seen where they stand in the input block, with nothing read
// ahead: none (the statement ends with the lookahead line), continuation
// lines none of which holds the character asked about after its mark, or
// not known here.
enum class rest_of_statement { ends_here, without_char, unknown };
rest_of_statement rest_after_lookahead_line(char c);

// Number of the line in the current line buffer (the line before the
// lookahead line).
unsigned current_line_number();

// The last preprocessor line read: whether it was a line directive (it
// carried a line number), and the file name it gave, if any.  Both are set
// anew for every line that begins with '#'.
bool pending_line_directive();
std::optional<std::string_view> pending_line_directive_name();

// The input stream being read.
FILE* reader_input();

// Everything the reader needs to go on with a file after an include file
// has been read in between.
struct reader_frame {
  reader_window window;
  std::string file_name;  // reading_file_name
  bool list;              // the listing switch
};

// Saves the window of the file being read, before an include file starts.
void save_reader_frame(reader_frame& frame);
// Puts a saved window back (reading_file_name and the listing switch
// included) when the include file has ended, so that the next advance_char
// goes on after the INCLUDE statement, with a new statement.
void restore_reader_frame(const reader_frame& frame);

// Whether the characters from char_ahead on can be read straight from the
// lookahead line: char_ahead is the character at ahead_index, and the
// one-character move would pass it by its short way (see below).
inline bool ahead_in_line() {
  const reader_window& w = window;
  const int ahead = w.ahead_index;
  return ahead >= 0 && ahead + 1 < w.move_end &&
         w.char_ahead == static_cast<unsigned char>(w.lookahead_line.text[ahead]);
}

// Moves the window by n characters at once (n >= 1), each of which the
// one-character move would pass by its short way: ahead_index + n is below
// move_end (so char_now stands in the lookahead line and is no EOS, and
// char_ahead is the character at ahead_index).  The tokenizer passes the
// rest of a name or a number it has read straight from the line this way.
inline void advance_chars_in_line(int n) {
  reader_window& w = window;
  const int index = w.ahead_index + n;
  const char* const text = w.lookahead_line.text;
  w.char_before =
      n == 1 ? w.char_now : static_cast<unsigned char>(text[index - 2]);
  w.char_now = static_cast<unsigned char>(text[index - 1]);
  w.col_now = unsigned(index);
  w.col_ahead = unsigned(index) + 1;
  w.ahead_index = index;
  w.char_ahead = static_cast<unsigned char>(text[index]);
}
