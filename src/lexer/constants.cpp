// Scanners of literal constants: numbers (integer, real, double and quad
// precision), complex pairs, quoted strings with their escapes, Hollerith
// constants and typeless constants.  Each reads from the reader's window,
// builds the constant's text in token_text and fills the token record.

#include <climits>
#include <cstring>

#include "diag/findings.h"
#include "base/options.h"
#include "lexer/reader.h"
#include "lexer/scanners.h"
#include "symtab/pools.h"

// ---- Numbers ---------------------------------------------------------

bool dot_is_operator() {
  if (window.char_ahead == EOS || window.char_ahead == EOF) return false;
  skip_blanks_ahead();
  const int c = upper_char(window.char_ahead);
  if (!is_letter_char(c)) return false;  // a fraction
  if (c == 'D' || c == 'Q') return false;  // an exponent: 1.D0
  if (c == 'E') {
    // 1.EQ.2 and 1.EQV. against the exponent of 1.E5.
    raw_text r = raw_text_ahead();
    const int pos = skip_white_text(r, r.start + 1);
    return upper_char(raw_char(r, pos)) == 'Q';
  }
  return true;  // 1.AND., 1.NE.
}

// Moves the window past char_now and the white space after it; true when
// the character after char_now, continuation marks left aside, is a blank
// or a tab (a blank that the constant's text keeps).  So the text is the
// same wherever the statement is broken.
static bool advance_noting_blank() {
  advance_char();
  while (window.char_now == '\n') advance_char();
  const bool blank = window.char_now == ' ' || window.char_now == '\t';
  // Mostly the next character of the number, or no blank, follows.
  if (is_white_char(window.char_now)) skip_blanks_now();
  return blank;
}

static bool single_precision_too_long(int significant) {
  if (opt::wordsize_in_force == 0) return significant > 7;
  return significant >= 3 * opt::wordsize_in_force - 3;
}

// Reads a number at char_now into token_text (after what is there) and
// fills the value of *rec; returns the token code.  `dot_written` tells
// that the number began with a '.' already in the text (.5).  A part of a
// complex constant is always a full number and its text is left for
// scan_complex to store.
static int read_number(token_rec* rec, bool in_complex, bool dot_written) {
  window.stmt_start_mode = false;
  const bool integer_only = modes.integer_only_context && !in_complex;
  // The value of an integer wraps to 32 bits; the count of a Hollerith
  // constant is kept apart so that a huge count cannot wrap to a small one.
  uint32_t value = 0;
  long count = 0;
  int digits = 0, significant = 0;

  while (is_digit_char(window.char_now)) {
    const int d = window.char_now - '0';
    value = value * 10u + uint32_t(d);
    if (count <= INT_MAX / 10) count = count * 10 + d;
    digits++;
    if (significant > 0 || d != 0) significant++;
    if (!integer_only && !in_complex &&
        (window.char_ahead == 'H' || window.char_ahead == 'h'))
      window.in_hollerith = true;
    append_token_char(window.char_now);
    if (advance_noting_blank() && !integer_only) append_token_char(' ');
  }

  if (integer_only) {
    if (digits == 0) {
      report_here(finding::integer_expected);
      advance_char();
    }
    rec->value.integer = int32_t(value);
    return tok_integer_const;
  }

  if (!in_complex && (window.char_now == 'H' || window.char_now == 'h')) {
    if (count == 0) {
      report_here(finding::zero_length_hollerith);
      window.in_hollerith = false;
      advance_char();
      return tok_bad_token;
    }
    drop_trailing_blank();
    scan_hollerith(rec, int(count > INT_MAX ? INT_MAX : count));
    return tok_hollerith;
  }

  int code = tok_integer_const;
  skip_blanks_ahead();
  if (window.char_now == '.' && !dot_is_operator()) {
    code = tok_real_const;
    if (digits > 0 || !dot_written) append_token_char('.');
    advance_past_blanks();
    while (is_digit_char(window.char_now)) {
      if (significant > 0 || window.char_now != '0') significant++;
      append_token_char(window.char_now);
      if (advance_noting_blank()) append_token_char(' ');
    }
  }

  const int letter = upper_char(window.char_now);
  if (letter == 'E' || letter == 'D' || letter == 'Q') {
    code = letter == 'E'   ? tok_real_const
           : letter == 'D' ? tok_dp_const
                           : tok_quad_const;
    append_token_char(letter);
    advance_past_blanks();
    if (window.char_now == '+' || window.char_now == '-') {
      append_token_char(window.char_now);
      advance_past_blanks();
    }
    if (!is_digit_char(window.char_now)) report_here(finding::bad_real_constant);
    while (is_digit_char(window.char_now)) {
      append_token_char(window.char_now);
      advance_past_blanks();
    }
  }

  drop_trailing_blank();
  if (code == tok_integer_const) {
    rec->value.integer = int32_t(value);
  } else if (code == tok_real_const) {
    rec->value.real = 0.0;
    if (single_precision_too_long(significant))
      report(finding::single_precision_digits, rec->line, rec->col);
  } else if (code == tok_dp_const) {
    rec->value.real = 0.0;
  }
  return code;
}

// An integer whose digits stand in the part of the lookahead line that the
// window passes by its short move, followed there (after blanks, if any)
// by a character that cannot go on a number (no digit or white space, and
// no letter or period unless only an integer can stand there): its digits
// are read straight from the line and the window moves past them and the
// blanks at once, leaving everything as read_number would.  False, with
// nothing read, for any other number.
static bool scan_plain_integer(token_rec* rec) {
  if (!ahead_in_line()) return false;
  const char* const text = window.lookahead_line.text;
  const int ahead = window.ahead_index, move_end = window.move_end;
  int end = ahead;  // the character after the digits
  while (end + 1 < move_end && is_digit_char(static_cast<unsigned char>(text[end]))) end++;
  int after = end;  // the character after the blanks that follow them
  while (after + 1 < move_end && text[after] == ' ') after++;
  // Where only an integer can stand (a label, a length), a letter or a
  // period after it is no part of it either.
  const int next = static_cast<unsigned char>(text[after]);
  if (after + 1 >= move_end || is_digit_char(next) || is_white_char(next) ||
      (!modes.integer_only_context && (is_letter_char(next) || next == '.')))
    return false;
  window.stmt_start_mode = false;
  uint32_t value = uint32_t(window.char_now - '0');
  token_text[0] = char(window.char_now);
  const int length = end - ahead + 1;
  for (int i = 1; i < length; i++) {
    const char d = text[ahead + i - 1];
    value = value * 10u + uint32_t(d - '0');
    token_text[i] = d;
  }
  token_length = length;
  advance_chars_in_line(after - ahead + 1);
  if (!modes.integer_only_context) skip_blanks_ahead();
  rec->value.integer = int32_t(value);
  rec->token_code = tok_integer_const;
  store_token_text(rec);
  return true;
}

void scan_number(token_rec* rec) {
  if (is_digit_char(window.char_now) && scan_plain_integer(rec)) return;
  const bool dot_written = window.char_now == '.';
  const int code = read_number(rec, false, dot_written);
  rec->token_code = code;
  if (code != tok_hollerith) store_token_text(rec);
}

// ---- Hollerith constants ----------------------------------------------

void scan_hollerith(token_rec* rec, int count) {
  append_token_char('H');
  const int prefix = token_length;
  // The constant cannot hold more than a token's text; a longer count is
  // cut to the room there is.
  const int room =
      count < TOKEN_TEXT_SIZE - prefix ? count : TOKEN_TEXT_SIZE - prefix;
  char* stored = reserve_token_text(prefix + room);
  std::memcpy(stored, token_text, size_t(prefix));
  char* chars = stored + prefix;

  int taken = 0;  // characters of the constant so far, added blanks too
  unsigned last_line = window.line_now, last_col = window.col_now;  // where the 'H' stands
  const unsigned columns = unsigned(opt::columns);

  // The reader looks one character ahead: it must know, as it reads each
  // character, whether that one still belongs to the constant.
  window.in_hollerith = count >= 2;
  advance_char();
  while (taken < count) {
    const int c = window.char_now;
    if (c == '\n' || c == EOS || c == EOF) {
      // The line is taken as padded with blanks up to the columns limit.
      unsigned pad = columns > last_col ? columns - last_col : 0;
      if (pad > unsigned(count - taken)) pad = unsigned(count - taken);
      for (unsigned i = 0; i < pad; i++, taken++)
        if (taken < room) chars[taken] = ' ';
      if (c != '\n') {
        if (taken < count)
          report(finding::hollerith_ends_prematurely, last_line,
                 last_col + pad);
        break;
      }
      if (taken >= count) break;
      // Reading goes on after the continuation mark.
      last_line = window.line_now;
      last_col = window.col_now;
      window.in_hollerith = count - taken >= 2;
      advance_char();
      continue;
    }
    if (taken < room) chars[taken] = char(c);
    taken++;
    last_line = window.line_now;
    last_col = last_column_of(c, window.col_now);
    window.in_hollerith = count - taken >= 2;
    advance_char();
  }
  window.in_hollerith = false;

  rec->token_code = tok_hollerith;
  rec->text_ref = stored;
  rec->value.text = chars;
  rec->size = count <= room ? count : room;
}

// ---- Complex constants ------------------------------------------------

// At char_now: an optional sign, appended, and the blanks after it.
static void take_sign() {
  if (window.char_now == '+' || window.char_now == '-') {
    append_token_char(window.char_now);
    advance_past_blanks();
  }
}

void scan_complex(token_rec* rec) {
  window.stmt_start_mode = false;
  advance_past_blanks();  // past the '(' already in the text
  take_sign();
  const int real_code = read_number(rec, true, false);
  rec->value.real = 0.0;
  const bool real_double = real_code == tok_dp_const;

  skip_blanks_now();
  const unsigned comma_line = window.line_now, comma_col = window.col_now;
  if (window.char_now == ',') {
    append_token_char(',');
    if (advance_noting_blank()) append_token_char(' ');
  }
  take_sign();
  token_rec part{};
  part.line = window.line_now;
  part.col = uint8_t(window.col_now);
  const int imag_code = read_number(&part, true, false);
  const bool imag_double = imag_code == tok_dp_const;

  if (real_double != imag_double)
    report(finding::complex_mixed_precision, comma_line, comma_col);
  else if (real_double)
    report(finding::double_complex_constant, rec->line, rec->col);

  skip_blanks_now();
  if (window.char_now == ')') {
    append_token_char(')');
    advance_char();
  }
  rec->token_code =
      real_double || imag_double ? tok_dcomplex_const : tok_complex_const;
  store_token_text(rec);
}

// ---- Strings ------------------------------------------------------------

static int hex_value(int c) {
  if (is_digit_char(c)) return c - '0';
  return upper_char(c) - 'A' + 10;
}

static bool is_hex_digit(int c) {
  const int u = upper_char(c);
  return is_digit_char(c) || (u >= 'A' && u <= 'F');
}

// At a backslash with UNIX escapes on: steps onto the escaped character
// and decodes the escape; char_now is left on its last character.
static int read_escape(int quote) {
  // Stepping onto an escaped quote: with in_string on the reader would
  // take that quote for the closing one and a '!' after it for a comment.
  if (window.char_ahead == quote) window.in_string = false;
  advance_char();
  window.in_string = true;
  const int c = window.char_now;
  // Any number of digits may follow; only the low 8 bits of the value
  // count, so it is kept unsigned, where it wraps.
  if (is_digit_char(c)) {
    unsigned value = unsigned(c - '0');
    while (is_digit_char(window.char_ahead)) {
      advance_char();
      value = value * 8 + unsigned(window.char_now - '0');
    }
    return int(value & 0xFF);
  }
  switch (c) {
    case 'x':
      // Without a digit or letter after it the x stands for itself, so
      // that the closing quote or the end of the statement is not eaten.
      if (!is_digit_char(window.char_ahead) && !is_letter_char(window.char_ahead))
        return 'x';
      advance_char();
      {
        unsigned value = unsigned(hex_value(window.char_now));
        while (is_hex_digit(window.char_ahead)) {
          advance_char();
          value = value * 16 + unsigned(hex_value(window.char_now));
        }
        return int(value & 0xFF);
      }
    case 'a': return 7;
    case 'b': return 8;
    case 'f': return 12;
    case 'n': return 10;
    case 'r': return 13;
    case 't': return 9;
    case 'v': return 11;
    case EOS: return 10;
    default: return c;
  }
}

int scan_quoted_chars() {
  const int quote = window.char_now;
  window.quote_char = char(quote);
  window.in_string = true;
  append_token_char(quote);
  const unsigned columns = unsigned(opt::columns);
  unsigned last_col = window.col_now;
  bool first_backslash = true;
  int count = 0;
  advance_char();

  for (;;) {
    const int c = window.char_now;
    if (c == '\n') {
      // A continuation: the line counts as padded with blanks up to the
      // columns limit.
      for (unsigned col = last_col; col < columns; col++, count++)
        append_token_char(' ');
      last_col = window.col_now;
      advance_char();
      continue;
    }
    if (c == EOS || c == EOF) {
      report_here(finding::closing_quote_missing);
      break;
    }
    if (c == quote) {
      window.in_string = false;
      // A quote in the last column may be doubled on the next line.
      if (window.char_ahead == '\n' && window.col_now == columns) advance_char();
      advance_char();
      if (window.char_now == quote) {
        window.in_string = true;
        append_token_char(quote);
        count++;
        last_col = window.col_now;
        advance_char();
        continue;
      }
      break;
    }
    if (c == '\\') {
      const unsigned line = window.line_now, col = window.col_now;
      if (first_backslash) {
        first_backslash = false;
        report(finding::backslash_nonportable, line, col);
      }
      if (opt::source & opt::SOURCE_UNIX_BACKSLASH) {
        report(finding::backslash_escape, line, col);
        append_token_char(read_escape(quote));
        count++;
        last_col = window.col_now;
        advance_char();
        continue;
      }
    }
    append_token_char(c);
    count++;
    last_col = last_column_of(c, window.col_now);
    advance_char();
  }
  window.in_string = false;
  return count;
}

void scan_string(token_rec* rec) {
  window.stmt_start_mode = false;
  const int quote = window.char_now;
  int count = scan_quoted_chars();
  // An escaped end of statement may have let the string run on into the
  // next line, past a statement start.
  window.stmt_start_mode = false;

  if (!modes.format_mode && window.char_now != EOS) {
    skip_blanks_now();
    if (is_letter_char(window.char_now)) {
      // The digits of a typeless constant written with its base last.
      const int letter = upper_char(window.char_now);
      append_token_char(quote);
      append_token_char(letter);
      advance_char();
      scan_typeless(rec, letter);
      return;
    }
  }

  if (count == 0) {
    report(finding::zero_length_string, window.line_now, window.col_now);
    count = 1;
  }
  if (quote != '\'') report(finding::string_quotemark, rec->line, rec->col);
  rec->token_code = tok_string;
  store_token_text(rec);
  rec->value.text = rec->text_ref + 1;
  // Characters beyond the token text were dropped: the size is what is
  // stored (an empty string is taken as one character, its terminator).
  const int stored = token_length - 1;
  rec->size = count <= stored || stored == 0 ? count : stored;
  if (count > 255) report(finding::long_string, window.line_now, window.col_now);
}

// ---- Typeless constants -------------------------------------------------

static bool is_quote(int c) { return c == '\'' || c == '"'; }

void scan_typeless(token_rec* rec, int base_letter) {
  window.stmt_start_mode = false;
  uint32_t base;
  switch (upper_char(base_letter)) {
    case 'O': base = 8; break;
    case 'X':
    case 'Z': base = 16; break;
    case 'B': base = 2; break;
    default:
      report(finding::typeless_unknown_base, rec->line, rec->col);
      base = 8;
  }

  int i = 0;
  while (i < token_length && !is_quote(token_text[i])) i++;
  i++;  // past the opening quote
  int out = i;
  uint32_t value = 0;
  // The digits are taken in any base (B'102' is 6): only characters that
  // are no digit in base 16 are refused.
  while (i < token_length && !is_quote(token_text[i])) {
    const int c = static_cast<unsigned char>(token_text[i]);
    if (is_hex_digit(c)) {
      value = value * base + uint32_t(hex_value(c));
      token_text[out++] = char(c);
      i++;
    } else if (c == ' ' || c == '\t') {
      token_text[out++] = ' ';
      while (i < token_length && (token_text[i] == ' ' || token_text[i] == '\t'))
        i++;
    } else {
      report(finding::typeless_badly_formed, rec->line, rec->col);
      i++;
    }
  }
  while (i < token_length) token_text[out++] = token_text[i++];
  token_length = out;

  rec->token_code = tok_integer_const;
  rec->value.integer = int32_t(value);
  store_token_text(rec);
  report(finding::typeless_constant, rec->line, rec->col);
}
