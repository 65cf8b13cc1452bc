// Internals shared by the tokenizer and its scanners of constants, FORMAT
// items and raw line text.  Not for use outside src/lexer.
#pragma once

#include "base/token.h"
#include "lexer/reader.h"
#include "lexer/tokenizer.h"

// ---- The text of the current token -----------------------------------

extern char token_text[TOKEN_TEXT_SIZE + 1];
extern int token_length;

inline void clear_token_text() { token_length = 0; }
// Appends one character; beyond TOKEN_TEXT_SIZE it is dropped.
inline void append_token_char(int c) {
  if (token_length < TOKEN_TEXT_SIZE) token_text[token_length++] = char(c);
}
// Removes a blank at the end of the text.
inline void drop_trailing_blank() {
  if (token_length > 0 && token_text[token_length - 1] == ' ') token_length--;
}
// Stores the text in the token text pool and points the record at it.
void store_token_text(token_rec* rec);

// ---- Character classes of the window ---------------------------------

constexpr bool is_digit_char(int c) { return c >= '0' && c <= '9'; }
constexpr bool is_letter_char(int c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
constexpr bool is_name_char(int c) {
  return is_letter_char(c) || is_digit_char(c) || c == '_' || c == '$';
}
// White space, the line feed of a continuation included.
inline bool is_white_char(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' ||
         c == '\f';
}
constexpr int upper_char(int c) {
  return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

// At a blank at char_now: when the short move may pass it, moves the
// window past the run of blanks it begins in one move, onto the character
// after the run (or onto the last blank before the short move's bound),
// and is true; else it leaves the window as it is.
inline bool pass_blank_run() {
  if (!ahead_in_line()) return false;
  const reader_window& w = window;
  const int ahead = w.ahead_index;
  const char* const text = w.lookahead_line.text;
  // The window moves onto text[end], which must stay below the bound.
  const int last = w.move_end - 2;
  int end = ahead;
  if (end < last && text[end] == ' ') end = blank_run_end(text, end + 1, last);
  advance_chars_in_line(end - ahead + 1);
  return true;
}

// Moves the window past white space at char_now (blanks, tabs,
// continuation line feeds).  True when a blank or tab was passed.
bool pass_white_now();
// Moves the window past char_now and then past any white space; true when
// a blank or tab was passed.  Mostly none follows, and the loop is not
// called.
inline bool advance_past_blanks() {
  advance_char();
  return is_white_char(window.char_now) && pass_white_now();
}
// Moves the window past white space at char_now.
void skip_blanks_now();

// The column after a tab standing at `col`.
inline unsigned next_tab_stop(unsigned col) { return (col - 1) / 8 * 8 + 9; }
// The last column a character at `col` occupies (a tab reaches to just
// before its stop).
inline unsigned last_column_of(int c, unsigned col) {
  return c == '\t' ? next_tab_stop(col) - 1 : col;
}

// ---- Scanners of constants and FORMAT items --------------------------

void scan_number(token_rec* rec);
bool dot_is_operator();
void scan_hollerith(token_rec* rec, int count);
void scan_complex(token_rec* rec);
void scan_string(token_rec* rec);
// The quoted part only (after the opening quote has been reached): the
// characters go into token_text after the quote; returns the number of
// characters read.  Used by scan_string and by typeless constants written
// with the base letter first.
int scan_quoted_chars();
void scan_typeless(token_rec* rec, int base_letter);
void scan_format_item(token_rec* rec);
void scan_punct(token_rec* rec);

// ---- Look-ahead over the raw text of the statement ----------------------

// The raw characters of the statement from the position of char_ahead on
// (`start`), continuation lines joined as the reader delivers them; `end`
// grows as the scanners ask for more of the statement.  A position past
// the end of the statement yields no match.
using raw_text = statement_text;
raw_text raw_text_ahead();
// Whether the statement has a character at `pos`, reading more of it into
// `r` when it must.
bool more_raw_text(raw_text& r, int pos);
inline bool has_raw(raw_text& r, int pos) {
  return pos < r.end || more_raw_text(r, pos);
}

// The decision of keyword_in_context for a keyword other than DO, made on
// the lookahead line where it stands when the line and the lines after it
// in the input block show it: 1 the keyword, 0 not, -1 not known without
// the statement text.  The line, from char_ahead on, is the statement
// text: a name after the keyword is skipped to the character D after it
// (or D is char_now); D other than '(' decides at once; after '(' the
// keyword stands when no '=' follows in the rest of the statement.
int keyword_decided_in_line();

// Each gives the position after what it skipped; a negative position is
// no match.
int skip_white_text(raw_text& r, int pos);
int skip_name_text(raw_text& r, int pos);
int skip_string_text(raw_text& r, int pos, char quote);
int skip_hollerith_text(raw_text& r, int pos);
int skip_paren_text(raw_text& r, int pos);
int skip_number_text(raw_text& r, int pos, bool hollerith_allowed);
int skip_expr_text(raw_text& r, int pos);
int match_word_text(raw_text& r, int pos, const char* word);
bool is_do_while_text(raw_text& r);
bool complex_ahead();
// The raw character at pos, or 0 past the end of the statement.
inline int raw_char(raw_text& r, int pos) {
  return pos >= 0 && has_raw(r, pos) ? static_cast<unsigned char>(r.text[pos])
                                     : 0;
}
