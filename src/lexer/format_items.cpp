// The items of a FORMAT specification: while format_mode is on every token
// is read here.  Numbers are repeat counts, widths and scale factors (or
// the count of a Hollerith item); letters begin edit descriptors.

#include <climits>

#include "diag/findings.h"
#include "lexer/reader.h"
#include "lexer/scanners.h"

// The digits of a field width and, after a '.', of its decimal part.
static void read_field() {
  while (is_digit_char(window.char_now)) {
    append_token_char(window.char_now);
    advance_past_blanks();
  }
  if (window.char_now == '.') {
    append_token_char('.');
    advance_past_blanks();
    while (is_digit_char(window.char_now)) {
      append_token_char(window.char_now);
      advance_past_blanks();
    }
  }
}

// When the letter at char_now is one of `letters` (either case): appends
// it in upper case and moves past it and the blanks after it.
static bool take_letter(const char* letters) {
  const int c = upper_char(window.char_now);
  for (; *letters; letters++) {
    if (c == *letters) {
      append_token_char(c);
      advance_past_blanks();
      return true;
    }
  }
  return false;
}

static void scan_edit_descriptor(token_rec* rec) {
  const int letter = upper_char(window.char_now);
  append_token_char(letter);
  advance_past_blanks();
  switch (letter) {
    case 'A':
    case 'D':
    case 'E':
    case 'F':
    case 'G':
    case 'I':
    case 'L':
      read_field();
      break;
    case 'B':
      if (!take_letter("NZ"))
        report(finding::format_b_without_n_or_z, rec->line, rec->col);
      break;
    case 'P':
      if (modes.last_token_class != tok_integer_const)
        report(finding::format_p_without_number, rec->line, rec->col);
      break;
    case 'S':
      take_letter("SP");
      break;
    case 'T':
      take_letter("LR");
      read_field();
      break;
    case 'X':
      break;
    default:
      report(finding::format_edit_descriptor, rec->line, rec->col,
             std::string_view(token_text, size_t(token_length)));
      read_field();
      break;
  }
  rec->token_code = tok_edit_descriptor;
  store_token_text(rec);
}

void scan_format_item(token_rec* rec) {
  window.stmt_start_mode = false;
  const int c = window.char_now;
  if (c == EOS) {
    scan_punct(rec);
  } else if (is_digit_char(c)) {
    uint32_t value = 0;
    long count = 0;
    while (is_digit_char(window.char_now)) {
      const int d = window.char_now - '0';
      value = value * 10u + uint32_t(d);
      if (count <= INT_MAX / 10) count = count * 10 + d;
      if (window.char_ahead == 'H' || window.char_ahead == 'h') window.in_hollerith = true;
      append_token_char(window.char_now);
      advance_past_blanks();
    }
    if (window.char_now == 'H' || window.char_now == 'h') {
      scan_hollerith(rec, int(count > INT_MAX ? INT_MAX : count));
      return;
    }
    rec->token_code = tok_integer_const;
    rec->value.integer = int32_t(value);
    store_token_text(rec);
  } else if (is_letter_char(c)) {
    scan_edit_descriptor(rec);
  } else if (c == '\'' || c == '"') {
    scan_string(rec);
  } else {
    scan_punct(rec);
  }
}
