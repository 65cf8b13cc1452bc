// Look-ahead over the raw text of the statement: the keyword decisions and
// the complex-constant test need to see past the one character of the
// reader's window.  Every scanner works on the statement text the reader
// builds from the position of char_ahead on (its continuation lines
// joined), and asks for the next line of it only when it reaches the end of
// what has been read; the text is built once per statement.  Most keyword
// decisions need no text: keyword_decided_in_line reads a lookahead line
// that is plain text to its end where it stands, and the lines after it
// where they stand in the input block.

#include <cstring>
#include <vector>

#include "base/options.h"
#include "lexer/reader.h"
#include "lexer/scanners.h"

static constexpr bool is_raw_white(int c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

raw_text raw_text_ahead() { return statement_text_ahead(); }

bool more_raw_text(raw_text& r, int pos) {
  while (pos >= r.end)
    if (!extend_statement_text(r)) return false;
  return true;
}

// The classes of characters the walks over the statement text tell apart;
// white space, letters and digits come first so that a name's characters
// are one range.
enum : unsigned char {
  RAW_OTHER,
  RAW_WHITE,
  RAW_NAME,   // letters, '_' and '$'
  RAW_DIGIT,
  RAW_QUOTE,
  RAW_BANG,
  RAW_OPEN,
  RAW_CLOSE,
};

static constexpr struct raw_classes {
  unsigned char of[256] = {};
  constexpr raw_classes() {
    for (int c = 0; c < 256; c++) {
      if (is_raw_white(c)) of[c] = RAW_WHITE;
      else if (is_digit_char(c)) of[c] = RAW_DIGIT;
      else if (is_name_char(c)) of[c] = RAW_NAME;
      else if (c == '\'' || c == '"') of[c] = RAW_QUOTE;
      else if (c == '!') of[c] = RAW_BANG;
      else if (c == '(') of[c] = RAW_OPEN;
      else if (c == ')') of[c] = RAW_CLOSE;
    }
  }
} raw_class;

// White space, or white space and the characters of a name.
static bool is_white_byte(unsigned char c) {
  return raw_class.of[c] == RAW_WHITE;
}
static bool is_name_or_white_byte(unsigned char c) {
  return unsigned(raw_class.of[c] - RAW_WHITE) <= RAW_DIGIT - RAW_WHITE;
}

int keyword_decided_in_line() {
  const reader_window& w = window;
  const source_line& line = w.lookahead_line;
  const int ahead = w.ahead_index;
  const int end = line.length;
  // The whole line is plain text (see reader_window::fast_end), and
  // char_ahead stands in it as it was read: the statement text holds the
  // characters of the line from char_ahead on, and what follows them
  // comes from the lines after it.
  if (ahead < 0 || ahead >= end || w.fast_end != end ||
      w.char_ahead != static_cast<unsigned char>(line.text[ahead]))
    return -1;
  const unsigned char* const text = reinterpret_cast<const unsigned char*>(line.text);
  int d, after;
  if (is_name_char(w.char_now) || is_white_char(w.char_now)) {
    int pos = ahead;
    while (pos < end && is_name_or_white_byte(text[pos])) pos++;
    if (pos == end) {
      // The name ends the line: the keyword, when it ends the statement.
      return rest_after_lookahead_line('=') == rest_of_statement::ends_here ? 1 : -1;
    }
    d = text[pos];
    after = pos + 1;
  } else {
    d = w.char_now;
    after = ahead;
  }
  if (d != '(') return d != '=';
  if (std::memchr(text + after, '=', size_t(end - after))) return -1;
  return rest_after_lookahead_line('=') != rest_of_statement::unknown ? 1 : -1;
}

int skip_white_text(raw_text& r, int pos) {
  while (has_raw(r, pos) && is_white_byte(static_cast<unsigned char>(r.text[pos])))
    pos++;
  return pos;
}

int skip_name_text(raw_text& r, int pos) {
  while (has_raw(r, pos)) {
    const unsigned char* const text = reinterpret_cast<const unsigned char*>(r.text);
    const int end = r.end;
    while (pos < end && is_name_or_white_byte(text[pos])) pos++;
    if (pos < end) break;
  }
  return pos;
}

// After the opening quote: to the closing one (two quotes stand for one
// character), then past blanks.  Strings in double quotes are skipped the
// same way, so their contents never decide anything.
int skip_string_text(raw_text& r, int pos, char quote) {
  while (has_raw(r, pos)) {
    if (raw_char(r, pos) == static_cast<unsigned char>(quote)) {
      if (raw_char(r, pos + 1) == static_cast<unsigned char>(quote)) {
        pos += 2;
        continue;
      }
      return skip_white_text(r, pos + 1);
    }
    pos++;
  }
  return r.end;
}

int skip_hollerith_text(raw_text& r, int pos) {
  long count = 0;
  int after_digits = pos;
  int q = pos;
  while (has_raw(r, q)) {
    const int c = raw_char(r, q);
    if (is_digit_char(c)) {
      if (count < 100000) count = count * 10 + (c - '0');
      after_digits = ++q;
    } else if (is_raw_white(c)) {
      q++;
    } else {
      break;
    }
  }
  const int c = raw_char(r, q);
  if (after_digits > pos && (c == 'H' || c == 'h')) {
    const long end = long(q) + 1 + count;
    has_raw(r, int(end) - 1);
    return end < r.end ? int(end) : r.end;
  }
  return after_digits;
}

// Where each parenthesised group of the statement text ends, found by
// skip_paren_text: for the position after a '(', the position after its
// ')' (or where the walk stopped), or -1 while not known.  A group is
// walked once however often it is asked for, so the look-aheads from the
// nested groups of a long statement stay linear.
static std::vector<int> group_end;
static unsigned group_serial = 0;
// The groups open during a walk (their first positions).
static std::vector<int> open_groups;

static int known_group_end(int start) {
  return size_t(start) < group_end.size() ? group_end[size_t(start)] : -1;
}

static void note_group_end(int start, int end) {
  if (size_t(start) >= group_end.size()) group_end.resize(size_t(start) + 64, -1);
  group_end[size_t(start)] = end;
}

int skip_paren_text(raw_text& r, int pos) {
  if (r.serial != group_serial) {
    group_serial = r.serial;
    group_end.clear();
  }
  if (const int end = known_group_end(pos); end >= 0)
    return skip_white_text(r, end);
  open_groups.clear();
  open_groups.push_back(pos);
  bool after_punct = true;  // a count may open the group: as after '+'
  // The text read so far is walked from local copies of its start and
  // end; where a step may read more of the statement (a string, a
  // Hollerith constant), or the walk reaches the end of what was read,
  // they are taken anew.
  while (has_raw(r, pos)) {
    const unsigned char* const text = reinterpret_cast<const unsigned char*>(r.text);
    const int end = r.end;
    while (pos < end) {
      const int c = text[pos];
      const unsigned char cls = raw_class.of[c];
      if (cls == RAW_WHITE || cls == RAW_NAME) {
        // Blanks, and after a name the rest of it with the blanks among
        // its characters (no count can begin there), are passed at once.
        if (cls == RAW_NAME) after_punct = false;
        pos++;
        if (after_punct) {
          while (pos < end && is_white_byte(text[pos])) pos++;
        } else {
          while (pos < end && is_name_or_white_byte(text[pos])) pos++;
        }
        continue;
      }
      if (cls == RAW_DIGIT) {
        if (!after_punct) {
          pos++;
          continue;
        }
        after_punct = false;
        // Digits followed by anything but white space or an H are no
        // Hollerith count: the walk goes on after them.
        int q = pos + 1;
        while (q < end && is_digit_char(text[q])) q++;
        if (q < end && !is_white_byte(text[q]) && text[q] != 'H' && text[q] != 'h') {
          pos = q;
          continue;
        }
        pos = skip_hollerith_text(r, pos);
        break;
      }
      if (cls == RAW_QUOTE) {
        pos = skip_string_text(r, pos + 1, char(c));
        after_punct = false;
        break;
      }
      if (cls == RAW_BANG) goto stopped;
      after_punct = true;
      pos++;
      if (cls == RAW_OPEN) {
        // A group walked before is passed at once; where it stopped early
        // (at a '!' or the end of the statement) this walk stops too.
        if (const int known = known_group_end(pos); known >= 0) {
          pos = known;
          break;
        }
        open_groups.push_back(pos);
      } else if (cls == RAW_CLOSE) {
        note_group_end(open_groups.back(), pos);
        open_groups.pop_back();
        if (open_groups.empty()) return skip_white_text(r, pos);
      }
    }
  }
stopped:
  // The scan stopped inside every group still open.
  for (const int start : open_groups) note_group_end(start, pos);
  return pos;
}

// Digits, with blanks between them; counts them into *n.
static int skip_digits_text(raw_text& r, int pos, int* n) {
  while (has_raw(r, pos)) {
    if (is_digit_char(raw_char(r, pos))) {
      ++*n;
      pos++;
      continue;
    }
    const int q = skip_white_text(r, pos);
    if (q > pos && is_digit_char(raw_char(r, q))) {
      pos = q;
      continue;
    }
    break;
  }
  return pos;
}

int skip_number_text(raw_text& r, int pos, bool hollerith_allowed) {
  int q = pos;
  if (raw_char(r, q) == '+' || raw_char(r, q) == '-')
    q = skip_white_text(r, q + 1);
  if (hollerith_allowed && is_digit_char(raw_char(r, q))) {
    int h = q;
    while (has_raw(r, h) &&
           (is_digit_char(raw_char(r, h)) || is_raw_white(raw_char(r, h))))
      h++;
    if (raw_char(r, h) == 'H' || raw_char(r, h) == 'h')
      return skip_hollerith_text(r, q);
  }
  int digits = 0;
  q = skip_digits_text(r, q, &digits);
  int d = skip_white_text(r, q);
  if (raw_char(r, d) == '.') {
    q = d + 1;
    const int f = skip_white_text(r, q);
    if (is_digit_char(raw_char(r, f))) q = skip_digits_text(r, f, &digits);
  }
  if (digits == 0) return -1;
  const int e = skip_white_text(r, q);
  const int letter = upper_char(raw_char(r, e));
  if (letter == 'E' || letter == 'D' || letter == 'Q') {
    int f = skip_white_text(r, e + 1);
    if (raw_char(r, f) == '+' || raw_char(r, f) == '-')
      f = skip_white_text(r, f + 1);
    int exponent_digits = 0;
    if (is_digit_char(raw_char(r, f)))
      q = skip_digits_text(r, f, &exponent_digits);
  }
  return q;
}

int skip_expr_text(raw_text& r, int pos) {
  while (has_raw(r, pos)) {
    const int c = raw_char(r, pos);
    if (is_letter_char(c) || c == '_' || c == '$') {
      pos = skip_name_text(r, pos);
    } else if (is_digit_char(c) ||
               (c == '.' && is_digit_char(raw_char(r, pos + 1)))) {
      const int q = skip_number_text(r, pos, true);
      pos = q > pos ? q : pos + 1;
    } else if (is_raw_white(c) || c == '+' || c == '-' || c == '/' ||
               c == '*' || c == '.') {
      pos++;
    } else if (c == '(') {
      pos = skip_paren_text(r, pos + 1);
    } else if (c == '\'' || c == '"') {
      pos = skip_string_text(r, pos + 1, char(c));
    } else {
      return pos;  // '=', ',', ')', '!' or anything else
    }
  }
  return pos;
}

int match_word_text(raw_text& r, int pos, const char* word) {
  for (; *word; word++) {
    pos = skip_white_text(r, pos);
    if (upper_char(raw_char(r, pos)) != *word) return -1;
    pos++;
  }
  return skip_white_text(r, pos);
}

bool is_do_while_text(raw_text& r) {
  int pos = r.start;
  while (has_raw(r, pos) &&
         (is_digit_char(raw_char(r, pos)) || is_raw_white(raw_char(r, pos))))
    pos++;
  if (raw_char(r, pos) == ',') pos++;
  pos = match_word_text(r, pos, "WHILE");
  if (pos < 0 || raw_char(r, pos) != '(') return false;
  pos = skip_paren_text(r, pos + 1);
  return raw_char(r, pos) != '=';
}

bool complex_ahead() {
  raw_text r = raw_text_ahead();
  if (!has_raw(r, r.start)) return false;
  int pos = skip_number_text(r, r.start, false);
  if (pos < 0) return false;
  pos = skip_white_text(r, pos);
  if (raw_char(r, pos) != ',') return false;
  pos = skip_number_text(r, skip_white_text(r, pos + 1), false);
  if (pos < 0) return false;
  pos = skip_white_text(r, pos);
  return raw_char(r, pos) == ')';
}
