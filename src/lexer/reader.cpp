#include "lexer/reader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>

// Of sixteen characters, those that end the part of a line the window's
// short move may pass: a tab, '!' or DEL.
static inline __m128i stop_bytes_of(__m128i v) {
  const __m128i tab = _mm_cmpeq_epi8(v, _mm_set1_epi8('\t'));
  const __m128i bang = _mm_cmpeq_epi8(v, _mm_set1_epi8('!'));
  const __m128i del = _mm_cmpeq_epi8(v, _mm_set1_epi8(char(EOS)));
  return _mm_or_si128(_mm_or_si128(tab, bang), del);
}
#endif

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

// Size of the blocks in which the input is read, and the room after a
// block that a comparison of several characters at once may read.
static constexpr unsigned INPUT_BLOCK_SIZE = 64 * 1024;
static constexpr unsigned INPUT_BLOCK_SLACK = 16;

// The block buffers, one for each file being read (an include file's
// reader is nested in its includer's); `reader_nesting` is the level of the
// file being read now.
static std::vector<std::unique_ptr<char[]>> input_blocks;
static size_t reader_nesting = 0;

// Reading the block again overwrites the lines that stand in it: those
// the window still holds (except `filling`, the line being read) are kept
// in their own rooms first.
static void keep_lines_out_of_block(reader_window& w, const source_line* filling) {
  for (source_line* line : {&w.current_line, &w.lookahead_line})
    if (line != filling) line->keep();
  for (size_t i = w.queue_head; i < w.queued.size(); i++)
    if (&w.queued[i] != filling) w.queued[i].keep();
}

// Counts the blocks read, so that what was seen in a block is known to be
// there still.
static unsigned long block_reads = 0;

// Refills the block from the stream once all of it has been read; false
// when the stream has ended.  A short read leaves nothing more to come.
static bool refill_block(reader_window& w, const source_line* filling) {
  if (w.block_eof) return false;
  keep_lines_out_of_block(w, filling);
  block_reads++;
  const size_t got = fread(w.block, 1, INPUT_BLOCK_SIZE, w.input);
  w.block_pos = 0;
  w.block_end = unsigned(got);
  if (got < INPUT_BLOCK_SIZE) w.block_eof = true;
  return got > 0;
}

// The `length` characters at `from` make the line: at most MAX_LINE_LENGTH
// of them are kept, and a carriage return at its end belongs to the line
// ending when it would be kept (a longer line ends with the characters
// dropped after its first MAX_LINE_LENGTH).
static void take_line(source_line& line, const char* from, size_t length) {
  size_t kept = std::min(length, size_t(MAX_LINE_LENGTH));
  if (kept == length && kept > 0 && from[kept - 1] == '\r') kept--;
  line.text = from;
  line.length = int(kept);
}

// A line that does not end in the block: its characters are gathered in
// the line's own room, across as many blocks as it takes.
[[gnu::noinline]] static bool get_split_source_line(source_line& line) {
  reader_window& w = window;
  size_t kept = 0;   // characters kept
  size_t total = 0;  // characters of the line
  char last = 0;
  bool ended = false;  // by a line feed
  while (w.block_pos < w.block_end || refill_block(w, &line)) {
    const char* from = w.block + w.block_pos;
    const size_t left = w.block_end - w.block_pos;
    const char* feed = static_cast<const char*>(memchr(from, '\n', left));
    const size_t length = feed ? size_t(feed - from) : left;
    if (length > 0) {
      const size_t take = std::min(length, size_t(MAX_LINE_LENGTH) - kept);
      memcpy(line.room + kept, from, take);
      kept += take;
      total += length;
      last = from[length - 1];
    }
    if (feed) {
      w.block_pos += unsigned(length) + 1;
      ended = true;
      break;
    }
    w.block_pos = w.block_end;
  }
  line.text = line.room;
  if (!ended && total == 0) {
    line.length = 0;
    return false;
  }
  if (last == '\r' && total <= size_t(MAX_LINE_LENGTH)) kept--;
  line.length = int(kept);
  return true;
}

// Reads one line of the input into `line`: characters up to a line feed,
// of which at most MAX_LINE_LENGTH are kept.  A carriage return before the
// line feed (or before the end of input) belongs to the line ending.  A
// last line without a line feed is a line like any other.  False at end of
// input.  Most lines end inside the block and are taken where they stand.
static bool get_source_line(source_line& line) {
  reader_window& w = window;
  const size_t left = w.block_end - w.block_pos;
  if (left > 0) {
    const char* from = w.block + w.block_pos;
    if (const char* feed = static_cast<const char*>(memchr(from, '\n', left))) {
      const size_t length = size_t(feed - from);
      w.block_pos += unsigned(length) + 1;
      take_line(line, from, length);
      return true;
    }
  }
  return get_split_source_line(line);
}

static int line_char(const source_line& line, int i) {
  return (unsigned char)line.text[i];
}

// A line whose column 1 holds C, c, * or D, d, or whose first non-blank
// character is a '!' outside column 6, or that is blank, is a comment line.
// `quiet`: the line is only looked at ahead of the window, and what it
// shows is reported when the window reaches it.
static bool is_comment_line(const source_line& line, bool quiet = false) {
  if (line.length == 0) return true;
  const int first = line_char(line, 0);
  if (first == 'C' || first == 'c' || first == '*') return true;
  if (first == 'D' || first == 'd') {
    if (!quiet) report(finding::d_comment, window.line_ahead, 1);
    return true;
  }
  // Most lines begin with blanks: they are passed first.
  int i = 0;
  while (i < line.length && line.text[i] == ' ') i++;
  unsigned col = unsigned(i) + 1;
  for (; i < line.length; i++) {
    const int c = line_char(line, i);
    if (is_white(c)) {
      col = c == '\t' ? next_tab_stop(col) : col + 1;
      continue;
    }
    if (c == '!' && col != MARK_COLUMN) {
      if (!quiet) report(finding::inline_comment, window.line_ahead, col);
      return true;
    }
    return false;
  }
  return true;
}

// When the line is a continuation line: the index of its mark, with the
// column at which the mark is delivered in `mark_col`; otherwise -1.
static int is_continuation_line(const source_line& line, unsigned& mark_col,
                                bool quiet = false) {
  if (dec_tab_format() && line.length > 0 && line.text[0] == '\t') {
    if (line.length > 1 && is_digit(line_char(line, 1)) &&
        line.text[1] != '0') {
      if (!quiet) report(finding::dec_tab_continuation, window.line_ahead, 7);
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

// The index of the first character that is no blank from index `i` on,
// up to `n`.  As in first_fast_stop, sixteen characters are compared at
// once where the processor allows it, within the first 72 (so that what
// is read past `n` stays inside the line's room).
static int first_nonblank(const char* t, int i, int n) {
#if defined(__SSE2__)
  const __m128i blank = _mm_set1_epi8(' ');
  for (; i < n && i < int(STANDARD_COLUMNS); i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + i));
    const unsigned other = ~unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, blank))) & 0xffffu;
    if (other != 0) return std::min(i + __builtin_ctz(other), n);
  }
#endif
  while (i < n && t[i] == ' ') i++;
  return i;
}

// What a line is, decided from its first characters where they suffice:
// a comment line, or a line of a statement whose continuation mark stands
// at index `mark` (-1 for an initial line), delivered at column `mark_col`.
struct line_kind {
  bool comment;
  int mark;
  unsigned mark_col;
};

// How the first character of a line decides it.
enum : unsigned char { FIRST_OTHER, FIRST_COMMENT, FIRST_LABEL };
static constexpr auto first_char_kinds = [] {
  std::array<unsigned char, 256> kinds{};
  for (const char c : {'C', 'c', '*'}) kinds[(unsigned char)c] = FIRST_COMMENT;
  for (int c = '0'; c <= '9'; c++) kinds[size_t(c)] = FIRST_LABEL;
  kinds[' '] = FIRST_LABEL;
  return kinds;
}();

// Every other line: the full tests.
[[gnu::noinline]] static line_kind classify_line_fully(const source_line& line, bool quiet) {
  if (is_comment_line(line, quiet)) return {true, -1, 0};
  unsigned mark_col = 0;
  const int mark = is_continuation_line(line, mark_col, quiet);
  return {false, mark, mark_col};
}

// The kind of the line when its first characters decide it (then the full
// tests would report nothing about it either): true, with the kind in
// `kind`.
static inline bool classify_line_quickly(const source_line& line, line_kind& kind) {
  const auto decided = [&kind](line_kind k) {
    kind = k;
    return true;
  };
  const char* const t = line.text;
  const int n = line.length;
  if (n > 0) {
    const unsigned char first = first_char_kinds[(unsigned char)t[0]];
    if (first == FIRST_COMMENT) return decided({true, -1, 0});
    // Columns 1 to 5 of blanks and digits (a label field): column 6 is
    // the character at index 5.  A digit among them is no comment; a
    // mark in column 6 is no comment either ('!' there is a mark).
    if (first == FIRST_LABEL && n >= 6 &&
        first_char_kinds[(unsigned char)t[1]] == FIRST_LABEL &&
        first_char_kinds[(unsigned char)t[2]] == FIRST_LABEL &&
        first_char_kinds[(unsigned char)t[3]] == FIRST_LABEL &&
        first_char_kinds[(unsigned char)t[4]] == FIRST_LABEL) {
      const int c = (unsigned char)t[5];
      if (!is_white(c))
        return decided({false, c == '0' ? -1 : int(MARK_COLUMN) - 1, MARK_COLUMN});
      if (memcmp(t, "     ", 5) != 0) return decided({false, -1, 0});
      // Six blanks or more: the first character after them decides, when
      // it is plain (a '!' there, or other white space, is for the full
      // tests); a line of blanks is a comment line.
      const int i = first_nonblank(t, 6, n);
      if (i == n) return decided({true, -1, 0});
      if (c == ' ' && !is_white((unsigned char)t[i]) && t[i] != '!')
        return decided({false, -1, 0});
    }
  }
  return false;
}

static inline line_kind classify_line(const source_line& line, bool quiet = false) {
  line_kind kind;
  if (classify_line_quickly(line, kind)) return kind;
  return classify_line_fully(line, quiet);
}

// True when a non-blank character stands beyond column 72 (up to column
// 132); a '!' outside column 6 ends the search.
static bool has_text_past_72(const source_line& line) {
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
static bool parse_line_directive(const source_line& line) {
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

// The characters that end the part of a line the short move may pass (a
// tab, '!' or DEL) are looked for among its first STOP_SCAN characters.
static constexpr int STOP_SCAN = 80;
static constexpr int NO_STOP = STOP_SCAN;

#if defined(__SSE2__)
// As get_source_line, and `stop` is the index of the first tab, '!' or DEL
// of the line, or NO_STOP when there is none among its first STOP_SCAN
// characters (or -1 when not known).  The line feed and those characters
// are found in one pass, sixteen characters at a time: the bytes read past
// the end of the block stand in the room after it, and are not looked at.
static bool get_source_line(source_line& line, int& stop) {
  reader_window& w = window;
  const size_t left = w.block_end - w.block_pos;
  const char* const from = w.block + w.block_pos;
  // A comment line needs no stops.
  if (left == 0 || first_char_kinds[(unsigned char)*from] == FIRST_COMMENT) {
    stop = -1;
    return get_source_line(line);
  }
  const __m128i feed_char = _mm_set1_epi8('\n');
  // The stops of the first sixteen characters that hold one, and where
  // those begin.
  unsigned stops_seen = 0;
  size_t stops_at = 0;
  for (size_t i = 0; i < size_t(STOP_SCAN); i += 16) {
    if (i >= left) break;
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
    const __m128i feed_bytes = _mm_cmpeq_epi8(v, feed_char);
    const __m128i stop_bytes = stop_bytes_of(v);
    // Mostly none of them: one test passes the sixteen characters.
    unsigned found = unsigned(_mm_movemask_epi8(_mm_or_si128(feed_bytes, stop_bytes)));
    if (left - i < 16) found &= (1u << (left - i)) - 1;
    if (found == 0) continue;
    const unsigned feeds = found & unsigned(_mm_movemask_epi8(feed_bytes));
    const unsigned stops = found & ~feeds;
    if (stops_seen == 0 && stops != 0) {
      stops_seen = stops;
      stops_at = i;
    }
    if (feeds != 0) {
      const size_t length = i + size_t(__builtin_ctz(feeds));
      stop = NO_STOP;
      if (stops_seen != 0) {
        const size_t first = stops_at + size_t(__builtin_ctz(stops_seen));
        if (first < length) stop = int(first);
      }
      w.block_pos += unsigned(length) + 1;
      take_line(line, from, length);
      return true;
    }
  }
  stop = stops_seen != 0 ? int(stops_at) + __builtin_ctz(stops_seen) : NO_STOP;
  if (left > size_t(STOP_SCAN)) {
    if (const char* feed = static_cast<const char*>(
            memchr(from + STOP_SCAN, '\n', left - size_t(STOP_SCAN)))) {
      const size_t length = size_t(feed - from);
      w.block_pos += unsigned(length) + 1;
      take_line(line, from, length);
      return true;
    }
  }
  stop = -1;
  return get_split_source_line(line);
}
#else
static bool get_source_line(source_line& line, int& stop) {
  stop = -1;
  return get_source_line(line);
}
#endif

// ---- Lines read ahead ---------------------------------------------------

// The last line that the look-ahead found where it stands in the block,
// no comment line and decided by its first characters: when the window
// reads it, it takes it from here, without looking for its end or at its
// first characters again.
static struct {
  const char* block = nullptr;
  unsigned long reading = 0;  // block_reads when it was found
  unsigned pos = 0;           // where it stands in the block
  unsigned next_pos = 0;      // where the line after it stands
  int length = 0;             // as take_line keeps it
  line_kind kind{};
} line_seen;

// The next line of the file: the first one queued, if any.
static bool next_source_line(source_line& line, int& stop, line_kind& kind,
                             bool& kind_known) {
  stop = -1;
  kind_known = false;
  // The queue is emptied once its last line is taken: a queue that is not
  // empty has a line at queue_head.
  if (!window.queued.empty()) {
    line = window.queued[window.queue_head++];
    if (window.queue_head == window.queued.size()) {
      window.queued.clear();
      window.queue_head = 0;
    }
    if (window.text_segment >= 0 && --window.text_lines_queued < 0)
      window.text_segment = -1;
    return true;
  }
  if (window.queued_eof) return false;
  reader_window& w = window;
  if (line_seen.pos == w.block_pos && line_seen.block == w.block &&
      line_seen.reading == block_reads && w.block_pos < w.block_end) {
    line.text = w.block + w.block_pos;
    line.length = line_seen.length;
    w.block_pos = line_seen.next_pos;
    kind = line_seen.kind;
    kind_known = true;
    return true;
  }
  return get_source_line(line, stop);
}

// Line `k` after the last one the window has taken (0 the first), read
// into the queue when it is not there yet; null at the end of the file.
// Lines are asked for in order, so at most the next new one is read.
static const source_line* peek_source_line(size_t k) {
  const size_t i = window.queue_head + k;
  if (i < window.queued.size()) return &window.queued[i];
  if (window.queued_eof) return nullptr;
  window.queued.emplace_back();
  if (!get_source_line(window.queued.back())) {
    window.queued.pop_back();
    window.queued_eof = true;
    return nullptr;
  }
  return &window.queued.back();
}

// ---- The statement text ahead of the window -----------------------------

static struct {
  std::vector<char> text;
  // Until the statement goes on with a continuation line, its text is the
  // plain part of the line it begins in, read where the line stands: then
  // `borrowed` points at it (with its length) and `text` is empty.  The
  // characters are copied into `text` before the next line is read.
  const char* borrowed = nullptr;
  int borrowed_length = 0;
  // Where each line's part begins in `text`, and the index in its line of
  // the character there.
  struct segment {
    int offset;
    int first_index;
  };
  std::vector<segment> segments;
  // The column after the last character taken from the last line.
  unsigned col_after = 0;
  // What the characters of `text` before `scanned` leave open: a quoted
  // string (its quote), the characters of a Hollerith constant still to
  // come, the digits of a possible Hollerith count, and whether the last
  // character that is no blank could stand before a Hollerith count.  Only
  // an inline comment needs them, so a line without a '!' is copied
  // unscanned.
  int scanned = 0;
  unsigned serial = 0;
  char quote = 0;
  long hollerith_left = 0;
  long count = 0;
  bool in_count = false;
  bool after_punct = true;
} statement;

static bool is_name_byte(int c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || is_digit(c) ||
         c == '_' || c == '$';
}

// Takes character `c` of the statement into the scan state; false when it
// begins an inline comment.
static bool scan_statement_char(int c) {
  if (statement.hollerith_left > 0) {
    statement.hollerith_left--;
  } else if (statement.quote) {
    if (c == static_cast<unsigned char>(statement.quote)) statement.quote = 0;
  } else if (c == '!') {
    return false;
  } else if (c == '\'' || c == '"') {
    statement.quote = char(c);
    statement.in_count = false;
    statement.after_punct = false;
  } else if (is_digit(c) && (statement.in_count || statement.after_punct)) {
    if (statement.count < 100000) statement.count = statement.count * 10 + (c - '0');
    statement.in_count = true;
    statement.after_punct = false;
  } else if (!is_white(c)) {
    if (statement.in_count && (c == 'H' || c == 'h'))
      statement.hollerith_left = statement.count;
    statement.in_count = false;
    statement.count = 0;
    statement.after_punct = !is_name_byte(c);
  }
  return true;
}

// Brings the scan state up to the end of the text.
static void scan_statement_text() {
  const int end = int(statement.text.size());
  for (; statement.scanned < end; statement.scanned++)
    scan_statement_char(static_cast<unsigned char>(statement.text[size_t(statement.scanned)]));
}

// Copies the borrowed characters of the statement text into `text`.
static void own_statement_text() {
  if (!statement.borrowed) return;
  statement.text.assign(statement.borrowed,
                        statement.borrowed + statement.borrowed_length);
  statement.borrowed = nullptr;
}

// Appends the characters of `line` from index `i` (standing at column
// `col`) up to the `columns` limit or an inline comment.  The characters
// before index `plain_end` are known to hold no tab and no '!'.  `borrow`:
// the text is empty, and plain characters may be read where they stand.
static void append_statement_line(const source_line& line, int i, unsigned col,
                                  int plain_end = 0, bool borrow = false) {
  statement.segments.push_back({int(statement.text.size()), i});
  const unsigned columns = unsigned(opt::columns);
  const int length = line.length;
  if (i >= length || col > columns) {
    statement.col_after = col;
    return;
  }
  // The end of the statement columns: without a tab each character stands
  // in the column after the one before.
  const int room = int(columns - col) + 1;
  const int end_without_tab = length - i < room ? length : i + room;
  if (end_without_tab <= plain_end) {
    if (borrow) {
      statement.borrowed = line.text + i;
      statement.borrowed_length = end_without_tab - i;
    } else {
      statement.text.insert(statement.text.end(), line.text + i,
                            line.text + end_without_tab);
    }
    statement.col_after = col + unsigned(end_without_tab - i);
    return;
  }
  const unsigned start_col = col;
  int end;
  const char* tab =
      static_cast<const char*>(memchr(line.text + i, '\t', size_t(length - i)));
  if (!tab) {
    end = end_without_tab;
    col += unsigned(end - i);
  } else {
    end = i;
    while (end < length && col <= columns) {
      col = line.text[end] == '\t' ? next_tab_stop(col) : col + 1;
      end++;
    }
  }
  if (!memchr(line.text + i, '!', size_t(end - i))) {
    statement.text.insert(statement.text.end(), line.text + i, line.text + end);
    statement.col_after = col;
    return;
  }
  // A '!' outside strings and Hollerith constants ends the line's text.
  scan_statement_text();
  col = start_col;
  for (; i < end; i++) {
    const int c = line_char(line, i);
    if (!scan_statement_char(c)) break;
    statement.text.push_back(char(c));
    col = c == '\t' ? next_tab_stop(col) : col + 1;
  }
  statement.scanned = int(statement.text.size());
  statement.col_after = col;
}

// Starts the statement text at char_ahead.
static void start_statement_text() {
  statement.text.clear();
  statement.borrowed = nullptr;
  statement.segments.clear();
  statement.scanned = 0;
  statement.serial++;
  statement.quote = 0;
  statement.hollerith_left = 0;
  statement.count = 0;
  statement.in_count = false;
  statement.after_punct = !is_name_byte(window.char_now);
  window.text_lines_queued = 0;
  window.text_complete = false;
  window.text_segment = 0;
  // At a continuation the window holds a line feed for the mark; the
  // statement text follows it.
  const bool at_mark = window.char_ahead == '\n';
  append_statement_line(window.lookahead_line, window.ahead_index + at_mark,
                        window.col_ahead + at_mark, window.fast_end, true);
}

statement_text statement_text_ahead() {
  static const char empty = 0;
  if (window.char_ahead == EOS || window.char_ahead == EOF ||
      window.ahead_index < 0)
    return {&empty, 0, 0, 0};
  if (window.text_segment < 0) start_statement_text();
  const auto& seg = statement.segments[size_t(window.text_segment)];
  const bool borrowed = statement.borrowed != nullptr;
  const int end = borrowed ? statement.borrowed_length : int(statement.text.size());
  int start = seg.offset + window.ahead_index +
              (window.char_ahead == '\n') - seg.first_index;
  if (start > end) start = end;
  return {borrowed ? statement.borrowed : statement.text.data(), start, end,
          statement.serial};
}

// The lines after the last one the statement text holds, looked at where
// they stand in the block: possible while the lines queued, if any, are
// all the text's own (the lines after them stand in the block).
static bool statement_lines_in_block() {
  const reader_window& w = window;
  return w.queue_head + size_t(w.text_lines_queued) == w.queued.size() &&
         !w.queued_eof;
}

// The next line from block position `pos` on that is no comment line, where
// it stands in the block: its characters and its kind (`pos` moves past
// it).  False when a line before it, or itself, does not end in the block.
struct line_in_block {
  const char* text;
  size_t length;
  line_kind kind;
};
[[gnu::always_inline]] static inline bool next_statement_line_in_block(
    unsigned& pos, line_in_block& line) {
  const reader_window& w = window;
  // Only the text and the length of the line are read.
  static source_line probe;
  while (pos < w.block_end) {
    const char* const from = w.block + pos;
    const char* const feed =
        static_cast<const char*>(memchr(from, '\n', w.block_end - pos));
    if (!feed) return false;
    const size_t length = size_t(feed - from);
    pos += unsigned(length) + 1;
    take_line(probe, from, length);
    line_kind kind;
    if (!classify_line_quickly(probe, kind)) {
      kind = classify_line_fully(probe, true);
      if (kind.comment) continue;
    } else {
      if (kind.comment) continue;
      line_seen = {w.block, block_reads, unsigned(from - w.block), pos, probe.length, kind};
    }
    line = {from, length, kind};
    return true;
  }
  return false;
}

// Whether the lines after the last one the statement text holds show, where
// they stand in the block, that the statement has no more lines: comment
// lines, if any, and then a line that is no continuation line.  Most
// statements end so, and then nothing is read ahead.  False when that is not
// known here: lines are queued already, a line does not end in the block, or
// a continuation line follows (those are read ahead as before).
static bool statement_ends_in_block() {
  if (!statement_lines_in_block()) return false;
  unsigned pos = window.block_pos;
  line_in_block line;
  return next_statement_line_in_block(pos, line) && line.kind.mark < 0;
}

// The lines from block position `pos` on, up to the end of the statement
// (see rest_of_statement).
static rest_of_statement block_lines_rest(unsigned pos, char c) {
  line_in_block line;
  for (bool continued = false;; continued = true) {
    if (!next_statement_line_in_block(pos, line)) return rest_of_statement::unknown;
    if (line.kind.mark < 0)
      return continued ? rest_of_statement::without_char : rest_of_statement::ends_here;
    // Anywhere on the line after its mark: past the columns limit or in
    // an inline comment it may be no part of the statement, which the
    // text built from the line then shows.
    const size_t after_mark = size_t(line.kind.mark) + 1;
    if (memchr(line.text + after_mark, c, line.length - after_mark))
      return rest_of_statement::unknown;
  }
}

bool statement_rest_may_hold(const statement_text& t, char c) {
  reader_window& w = window;
  if (t.serial != statement.serial || w.text_segment < 0) return true;
  if (w.text_complete) return false;
  if (!statement_lines_in_block()) return true;
  switch (block_lines_rest(w.block_pos, c)) {
    case rest_of_statement::ends_here:
      w.text_complete = true;
      return false;
    case rest_of_statement::without_char:
      return false;
    default:
      return true;
  }
}

rest_of_statement rest_after_lookahead_line(char c) {
  const reader_window& w = window;
  // No line read ahead: the next line stands at block_pos.
  if (!w.queued.empty() || w.queued_eof) return rest_of_statement::unknown;
  return block_lines_rest(w.block_pos, c);
}

bool extend_statement_text(statement_text& t) {
  // The empty text at an end of statement, and a text built before the
  // statement text was started again, have no more.
  if (t.serial != statement.serial || window.text_segment < 0 ||
      window.text_complete)
    return false;
  if (statement_ends_in_block()) {
    window.text_complete = true;
    return false;
  }
  // Reading ahead may read the block again, where borrowed characters
  // stand.
  own_statement_text();
  for (;;) {
    const source_line* line = peek_source_line(size_t(window.text_lines_queued));
    if (!line) break;
    window.text_lines_queued++;
    const line_kind kind = classify_line(*line, true);
    if (kind.comment) continue;
    const int mark = kind.mark;
    const unsigned mark_col = kind.mark_col;
    if (mark < 0) break;
    // The line before is read as padded with blanks up to the columns
    // limit.
    const unsigned columns = unsigned(opt::columns);
    if (statement.col_after <= columns)
      statement.text.insert(statement.text.end(),
                            size_t(columns + 1 - statement.col_after), ' ');
    append_statement_line(*line, mark + 1, mark_col + 1);
    t.text = statement.text.data();
    t.end = int(statement.text.size());
    return true;
  }
  window.text_complete = true;
  return false;
}

// The index of the first tab, '!' or DEL among the first `end` characters
// at `t`, or `end`.  Sixteen characters are compared at once where the
// processor allows it: the bytes read past `end` stand in the input block
// (which has room after its end for them) or in the line's own room.
#if defined(__SSE2__)
static int first_fast_stop(const char* t, int end) {
  for (int i = 0; i < end; i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + i));
    if (const unsigned mask = unsigned(_mm_movemask_epi8(stop_bytes_of(v))); mask != 0)
      return std::min(i + __builtin_ctz(mask), end);
  }
  return end;
}
#else
static int first_fast_stop(const char* t, int end) {
  for (const char c : {'\t', '!', char(EOS)}) {
    if (end <= 0) return 0;
    if (const void* at = memchr(t, c, size_t(end)))
      end = int(static_cast<const char*>(at) - t);
  }
  return end;
}
#endif

// The fast_end of `line` (see reader_window).  `plain`: the line has at
// most 72 characters and no tab, so that no text of it stands past column
// 72.
static int fast_end_of(const source_line& line, bool& plain, int stop) {
  const int limit = std::min({line.length, int(STANDARD_COLUMNS), opt::columns});
  if (limit <= 0) {
    plain = line.length == 0;
    return 0;
  }
  int end = stop >= 0 ? std::min(stop, limit) : first_fast_stop(line.text, limit);
  plain = end == line.length;
  if (end > int(MARK_COLUMN) - 1 && line.text[MARK_COLUMN - 1] == '0')
    end = int(MARK_COLUMN) - 1;
  return end;
}

// The current line is leaving the window: report text past column 72.
static void check_leaving_line() {
  if (opt::columns > int(STANDARD_COLUMNS) && window.current_long_text &&
      report(finding::long_line, window.current_line_num, STANDARD_COLUMNS + 1))
    return;
  if (!window.current_plain && finding_on(finding::long_line_appearance) &&
      has_text_past_72(window.current_line))
    report(finding::long_line_appearance, window.current_line_num,
           STANDARD_COLUMNS + 1);
}

// The listing lines read_new_line prints go into listing_lines (see
// echo_lines).  They wait there for the next write to list_stream, which
// writes them out first: a message, a line echoed, the reports at the end
// of a unit, the end of the file.  The debugging printouts of tokens and
// tables do not, so with any of them on the lines are written out
// whenever read_new_line returns.
static void gather_source_line(unsigned number);
struct listing_before_printouts {
  ~listing_before_printouts() {
    if (listing_lines.size() != 0 && (opt::tokens || opt::local || opt::global))
      write_listing_lines();
  }
};

// Without a listing, while the lookahead line is a comment line: the
// lines after it that stand whole in the block and begin with a comment
// letter are passed where they stand, each only counted, as reading each
// in turn into the lookahead line would leave the window.
static void skip_comment_lines() {
  reader_window& w = window;
  for (;;) {
    const size_t left = w.block_end - w.block_pos;
    if (left == 0) return;
    const char* from = w.block + w.block_pos;
    if (first_char_kinds[(unsigned char)*from] != FIRST_COMMENT) return;
    const char* feed = static_cast<const char*>(memchr(from, '\n', left));
    if (!feed) return;
    w.block_pos += unsigned(feed - from) + 1;
    w.line_ahead++;
    line_counts.total_line_count++;
  }
}

// Reads lines until one that is not a comment line (or the end of input)
// stands in the lookahead buffer, and sets char_ahead to its EOS, or to the
// line feed of its continuation mark, or to EOF.  `after_inline_comment`
// tells that the line just finished ends in a '!' comment at char_ahead.
static void read_new_line(bool after_inline_comment) {
  const listing_before_printouts gathered;
  for (;;) {
    if (opt::list) gather_source_line(window.current_line_num);
    if (!window.previous_was_comment) check_leaving_line();
    if (after_inline_comment && !window.in_hollerith)
      report(finding::inline_comment, window.line_ahead, window.col_ahead);
    after_inline_comment = false;

    // Without a listing, comment lines are simply overwritten.
    if (opt::list || !window.lookahead_is_comment) {
      if (!window.lookahead_is_comment) window.prev_stmt_first_line = window.line_now;
      window.current_line = window.lookahead_line;
      window.current_line_num = window.line_ahead;
      window.current_printed = window.lookahead_printed;
      window.current_long_text = window.lookahead_long_text;
      window.lookahead_long_text = false;
      window.current_plain = window.lookahead_plain;
    }

    if (!opt::list && window.lookahead_is_comment && window.queued.empty())
      skip_comment_lines();
    window.line_ahead++;
    window.lookahead_printed = false;
    window.fast_end = 0;
    window.move_end = 0;
    window.lookahead_plain = false;
    int stop;  // the first tab, '!' or DEL of the line, if known
    line_kind kind;
    bool kind_known;
    if (!next_source_line(window.lookahead_line, stop, kind, kind_known)) {
      window.char_ahead = EOF;
      window.lookahead_printed = true;
      return;
    }
    if (window.lookahead_line.length > 0 && window.lookahead_line.text[0] == '#')
      directive.flag = parse_line_directive(window.lookahead_line);

    line_counts.total_line_count++;
    window.previous_was_comment = window.lookahead_is_comment;
    if (!kind_known) kind = classify_line(window.lookahead_line);
    window.lookahead_is_comment = kind.comment;
    if (kind.comment) continue;

    line_counts.stmt_line_count++;
    window.file_line_count++;
    const int mark = kind.mark;
    const unsigned mark_col = kind.mark_col;
    if (mark >= 0) {
      // The statement text goes on with this line, if it holds it.
      if (window.text_segment >= 0 &&
          ++window.text_segment >= int(statement.segments.size()))
        window.text_segment = -1;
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
      window.text_segment = -1;
      window.char_ahead = EOS;
      window.col_ahead = 0;
      window.ahead_index = -1;
      window.continuation_count = 0;
    }
    window.fast_end = fast_end_of(window.lookahead_line, window.lookahead_plain, stop);
    return;
  }
}

void advance_char_full() {
  // The next character of the lookahead line is plain text: only char_now
  // may be at a line start or at an EOS.
  if (const int index = window.ahead_index + 1; index < window.fast_end) {
    if (window.char_now == EOS) window.stmt_start_mode = true;
    window.char_before = window.char_now;
    window.char_now = window.char_ahead;
    window.col_now = window.col_ahead;
    window.line_now = window.line_ahead;
    window.col_ahead = unsigned(index) + 1;
    window.ahead_index = index;
    window.char_ahead = static_cast<unsigned char>(window.lookahead_line.text[index]);
    window.move_end = window.char_now == EOS ? 0 : window.fast_end;
    return;
  }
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
    // char_now stands in the lookahead line: from here on the short move
    // may go on, unless a statement is about to begin.
    window.move_end = window.char_now == EOS ? 0 : window.fast_end;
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

void skip_blanks_ahead_full() {
  // Blanks inside the lookahead line, away from its end and from the
  // columns past 72, move only the lookahead: the window's own character
  // and position are put back below anyway, and a blank leaves no other
  // trace (tabs do, and go the full way).  So are those of a continuation
  // line once the window has passed its mark.
  reader_window& w = window;
  skip_plain_blanks_ahead(w);
  if (!is_white(w.char_ahead)) return;

  const int before = window.char_before, now = window.char_now;
  const unsigned line = window.line_now, col = window.col_now;
  // The window does not move past an EOS here, so no statement begins.
  const bool start_mode = window.stmt_start_mode;
  // The bound of the short move holds again once char_now is put back,
  // as long as the lookahead is still in the same line.
  const int move_end = window.move_end;
  const unsigned line_ahead = window.line_ahead;
  const unsigned long lines_read = line_counts.total_line_count;
  while (is_white(window.char_ahead)) {
    advance_char();
    skip_plain_blanks_ahead(w);
  }
  window.char_before = before;
  window.char_now = now;
  window.line_now = line;
  window.col_now = col;
  window.stmt_start_mode = start_mode;
  const bool same_line = window.line_ahead == line_ahead &&
                         line_counts.total_line_count == lines_read;
  window.move_end = same_line ? move_end : 0;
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
  // The reader takes whole blocks of its own, so the stream needs no
  // buffer (whose allocation would ask the file's size once more).  Not
  // for the standard input, which may have been read before.
  if (in && in != stdin) setvbuf(in, nullptr, _IONBF, 0);
  if (input_blocks.size() <= reader_nesting)
    input_blocks.resize(reader_nesting + 1);
  if (!input_blocks[reader_nesting])
    input_blocks[reader_nesting] =
        std::make_unique<char[]>(INPUT_BLOCK_SIZE + INPUT_BLOCK_SLACK);
  window.block = input_blocks[reader_nesting].get();
  advance_char();
  advance_char();
  advance_char();
}

void reset_reader_for_run() {
  line_counts = reader_line_counts{};
  tab_file.reset();
  window = reader_window{};
  reader_nesting = 0;
}

void reset_reader_for_file(FILE* in) {
  tab_file.reset();
  include_depth = 0;
  include_line_num = 1;
  reader_nesting = 0;
  init_reader(in);
}

void finish_reader() {
  if (opt::list && !window.current_printed) echo_source_line(window.current_line_num);
  write_listing_lines();
}

static void put_source_line(bool gather, const char* text, size_t length,
                            unsigned number);

// The current and lookahead lines up to `number` not printed yet, printed
// (`gather`: into listing_lines).
__attribute__((always_inline)) static inline bool echo_lines(unsigned number, bool gather) {
  if (!window.current_printed &&
      (number == window.current_line_num ||
       (number > window.current_line_num && opt::list))) {
    put_source_line(gather, window.current_line.text,
                    size_t(window.current_line.length), window.current_line_num);
    window.current_printed = true;
  }
  if (number >= window.line_ahead && !window.lookahead_printed) {
    put_source_line(gather, window.lookahead_line.text,
                    size_t(window.lookahead_line.length), window.line_ahead);
    window.lookahead_printed = true;
  }
  return opt::list || (window.current_printed && number == window.current_line_num) ||
         (window.lookahead_printed && number == window.line_ahead);
}

bool echo_source_line(unsigned number) {
  write_listing_lines();
  return echo_lines(number, false);
}

static void gather_source_line(unsigned number) { echo_lines(number, true); }

// The prefix "\n %6u " of the line numbered last.  Its digits end just
// before the final blank at NUMBER_END; six columns from NUMBER_FIELD on
// are digits or padding.  Lines are mostly numbered one after another, so
// the next prefix is counted up from this one in place.
static char number_prefix[32];
static int number_prefix_start = -1;  // where its "\n" is; -1: none yet
static unsigned number_prefix_of = 0;
static constexpr int NUMBER_END = 20;
static constexpr int NUMBER_FIELD = NUMBER_END - 6;

static void make_number_prefix(unsigned number) {
  int i = NUMBER_END;
  number_prefix[i] = ' ';
  unsigned v = number;
  do {
    number_prefix[--i] = char('0' + v % 10);
    v /= 10;
  } while (v != 0);
  while (i > NUMBER_FIELD) number_prefix[--i] = ' ';
  number_prefix[--i] = ' ';
  number_prefix[--i] = '\n';
  number_prefix_start = i;
  number_prefix_of = number;
}

// Sets number_prefix to the prefix of `number`.
__attribute__((always_inline)) static inline void set_number_prefix(unsigned number) {
  if (number_prefix_start < 0 || number != number_prefix_of + 1 || number == 0) {
    make_number_prefix(number);
    return;
  }
  int i = NUMBER_END - 1;
  while (number_prefix[i] == '9') number_prefix[i--] = '0';
  if (number_prefix[i] != ' ') {
    number_prefix[i]++;
  } else if (i >= NUMBER_FIELD) {
    number_prefix[i] = '1';  // one more digit, still inside the six columns
  } else {
    make_number_prefix(number);  // the number outgrows its columns
    return;
  }
  number_prefix_of = number;
}

// The prefix is copied as PREFIX_COPY characters, those past its end to be
// covered by the text.  The prefix starts at NUMBER_FIELD - 2 at the latest
// (a number of six digits or fewer), and at NUMBER_END - 12 at the earliest
// (ten digits).
static constexpr size_t PREFIX_COPY = 16;
static_assert(NUMBER_FIELD - 2 + PREFIX_COPY <= sizeof number_prefix);
static_assert(NUMBER_END - 12 >= 0 && NUMBER_END + 1 - (NUMBER_END - 12) <= PREFIX_COPY);

// "\n %6u " and the text, built at `to`, which has room for PREFIX_COPY +
// `length` characters; returns how many it holds.
__attribute__((always_inline)) static inline size_t build_numbered_line(
    char* to, const char* text, size_t length, unsigned number) {
  set_number_prefix(number);
  const size_t k = size_t(NUMBER_END + 1 - number_prefix_start);
  memcpy(to, number_prefix + number_prefix_start, PREFIX_COPY);
  memcpy(to + k, text, length);
  return k + length;
}

// A numbered line built in one buffer and written at once: the listing
// prints every line of the program this way.
static void write_numbered_line(FILE* stream, const char* text, size_t length,
                                unsigned number) {
  char line[PREFIX_COPY + MAX_LINE_LENGTH];
  fwrite_unlocked(line, 1, build_numbered_line(line, text, length, number), stream);
}

// Past this many characters gathered listing lines are written out, so
// that the gathered text stays small.
static constexpr size_t LISTING_GATHER_LIMIT = 32768;

static void put_source_line(bool gather, const char* text, size_t length,
                            unsigned number) {
  if (!gather || dec_tab_format() || length > size_t(MAX_LINE_LENGTH)) {
    write_listing_lines();
    print_source_line(list_stream, text, length, number);
    return;
  }
  char* to = listing_lines.extend(PREFIX_COPY + length);
  listing_lines.unput(PREFIX_COPY + length - build_numbered_line(to, text, length, number));
  if (listing_lines.size() > LISTING_GATHER_LIMIT) write_listing_lines();
}

void print_source_line(FILE* stream, const char* text, size_t length,
                       unsigned number) {
  if (!dec_tab_format() && length <= size_t(MAX_LINE_LENGTH)) {
    write_numbered_line(stream, text, length, number);
    return;
  }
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
  // The next file is read into a block of its own.
  reader_nesting++;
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
  if (reader_nesting > 0) reader_nesting--;
  reading_file_name = frame.file_name;
  opt::list = frame.list;

  window.char_before = char_before;
  window.in_string = in_string;
  window.in_hollerith = in_hollerith;
  window.quote_char = quote_char;
  window.prev_stmt_first_line = prev_stmt_first_line;
  window.continuation_count = continuation_count;
  // The statement text was built anew by the include file.
  window.text_segment = -1;
  window.move_end = 0;

  // The window goes on after the INCLUDE statement, with a new statement.
  // The current line is not taken up again: it counts as printed and holds
  // nothing more to check.
  window.lookahead_is_comment = false;
  window.previous_was_comment = false;
  window.current_printed = true;
  window.current_line.length = 0;
  window.current_line_num = 0;
  window.current_long_text = false;
  window.lookahead_long_text = false;
  window.current_plain = false;
  window.stmt_start_mode = true;
  window.end_of_file_step = true;
}
