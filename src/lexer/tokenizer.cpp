#include "lexer/tokenizer.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "diag/diag.h"
#include "diag/findings.h"
#include "base/run.h"
#include "base/options.h"
#include "lexer/include.h"
#include "lexer/keywords.h"
#include "lexer/reader.h"
#include "lexer/scanners.h"
#include "symtab/pools.h"
#include "symtab/symtab.h"

tokenizer_modes modes;

char token_text[TOKEN_TEXT_SIZE + 1];
int token_length = 0;

void reset_tokenizer_for_run() {
  modes = tokenizer_modes{};
  token_length = 0;
}

void reset_tokenizer_for_file() {
  // The unit modes belong to the parser's statement order, which resets
  // them with the unit; the statement class stays as it was.
  const tokenizer_modes kept = modes;
  modes = tokenizer_modes{};
  modes.unit_start_mode = kept.unit_start_mode;
  modes.specification_mode = kept.specification_mode;
  modes.stmt_class_now = kept.stmt_class_now;
  window.stmt_start_mode = true;
}

void store_token_text(token_rec* rec) {
  rec->text_ref = alloc_token_text(token_text, token_length);
}

bool pass_white_now() {
  bool blank = false;
  if (window.char_now == ' ' && pass_blank_run()) blank = true;
  while (is_white_char(window.char_now)) {
    if (window.char_now != '\n') blank = true;
    advance_char();
  }
  return blank;
}

void skip_blanks_now() {
  while (is_white_char(window.char_now)) advance_char();
}

// ---- Labels, letters, dotted operators, punctuation -------------------

// The label field: columns 1 to 5.
static bool in_label_field(unsigned col) { return col >= 1 && col <= 5; }

static void scan_label(token_rec* rec) {
  int32_t value = 0;
  bool blanks = false, embedded = false;
  while (is_digit_char(window.char_now) && in_label_field(window.col_now)) {
    if (blanks) embedded = true;
    value = value * 10 + (window.char_now - '0');
    append_token_char(window.char_now);
    advance_char();
    blanks = false;
    while (is_white_char(window.char_now) && window.char_now != '\n' &&
           in_label_field(window.col_now)) {
      blanks = true;
      advance_char();
    }
  }
  if (embedded) report(finding::label_embedded_space, rec->line, rec->col);
  rec->token_code = tok_label;
  rec->value.integer = value;
  store_token_text(rec);
}

static void scan_letter(token_rec* rec) {
  const int letter = upper_char(window.char_now);
  append_token_char(letter);
  rec->token_code = tok_letter;
  rec->attr = letter;
  store_token_text(rec);
  advance_char();
}

struct dot_operator {
  const char* text;          // canonical spelling
  std::string_view letters;  // the letters between the periods
  int code;
  int attr;
};

// Searched in this order for the first entry whose letters begin with the
// letters read, so that .T. is .TRUE. and .E. is .EQ.
static const dot_operator dot_operators[] = {
    {".EQ.", "EQ", tok_relop, 0},
    {".NE.", "NE", tok_relop, 1},
    {".LE.", "LE", tok_relop, 2},
    {".LT.", "LT", tok_relop, 3},
    {".GE.", "GE", tok_relop, 4},
    {".GT.", "GT", tok_relop, 5},
    {".AND.", "AND", tok_AND, 0},
    {".OR.", "OR", tok_OR, 0},
    {".NOT.", "NOT", tok_NOT, 0},
    {".FALSE.", "FALSE", tok_logical_const, 0},
    {".TRUE.", "TRUE", tok_logical_const, 1},
    {".EQV.", "EQV", tok_EQV, 0},
    {".NEQV.", "NEQV", tok_NEQV, 0},
};

static void scan_dot_operator(token_rec* rec) {
  window.stmt_start_mode = false;
  advance_past_blanks();  // past the '.'
  bool blanks = false, embedded = false;
  int letters = 0;
  while (is_letter_char(window.char_now)) {
    if (blanks) embedded = true;
    append_token_char(upper_char(window.char_now));
    letters++;
    blanks = advance_past_blanks();
  }
  const int letters_end = token_length;
  append_token_char('.');
  if (window.char_now == '.')
    advance_char();
  else
    report_here(finding::bad_dot_operator);

  if (embedded) report(finding::keyword_embedded_space, rec->line, rec->col);

  const char* read = token_text + 1;
  const int n = letters_end - 1;
  if (n == letters) {  // none dropped from the text
    for (const dot_operator& op : dot_operators) {
      if (n > 0 && op.letters[0] != read[0]) continue;  // mostly
      if (op.letters.size() >= size_t(n) &&
          std::memcmp(op.letters.data(), read, size_t(n)) == 0) {
        rec->token_code = op.code;
        rec->attr = op.attr;
        rec->value.text = op.text;
        rec->text_ref = op.text;
        return;
      }
    }
  }
  report_here(finding::unknown_dot_operator);
  rec->token_code = tok_bad_token;
  rec->text_ref = alloc_token_text("", 0);
}

static void scan_dot(token_rec* rec) {
  append_token_char('.');
  skip_blanks_ahead();
  if (is_digit_char(window.char_ahead)) {
    scan_number(rec);  // a number like .5
    return;
  }
  if (is_letter_char(window.char_ahead)) {
    scan_dot_operator(rec);
    return;
  }
  window.stmt_start_mode = false;
  rec->token_code = '.';
  store_token_text(rec);
  advance_char();
}

// The token before is an operator or punctuation, after which a '(' may
// open a complex constant (not after a name: F(1,2) is a reference).
static constexpr std::array<bool, 128> punctuation_chars = [] {
  std::array<bool, 128> punct{};
  for (const char c : std::string_view("!\"#$%&'()*+,-./:;<=>?@[\\]^`{|}~"))
    punct[size_t(c)] = true;
  return punct;
}();
static bool after_operator() {
  const int c = modes.last_token_class;
  if (c == tok_relop || c == tok_power) return true;
  return c > ' ' && c < 127 && punctuation_chars[size_t(c)];
}

// Inline in get_token, which reads most punctuation; FORMAT items call
// scan_punct.  Where the caller knows that no complex constant can begin
// here, `may_open_complex` is false and the test for one goes.
template <bool may_open_complex = true>
[[gnu::always_inline]] static inline void read_punct(token_rec* rec) {
  const int c = window.char_now;
  window.stmt_start_mode = false;
  skip_blanks_ahead();
  if ((c == '*' || c == '/') && window.char_ahead == c) {
    rec->token_code = c == '*' ? tok_power : tok_concat;
    append_token_char(c);
    append_token_char(c);
    store_token_text(rec);
    advance_char();
  } else if (may_open_complex && c == '(' && modes.complex_context && after_operator() &&
             complex_ahead()) {
    append_token_char(c);
    scan_complex(rec);
    return;
  } else {
    // The text of a one-character token is the fixed text of its
    // character.
    rec->token_code = c;
    rec->text_ref = tiny_texts.cells[static_cast<unsigned char>(c)];
  }
  advance_char();
}

void scan_punct(token_rec* rec) { read_punct(rec); }

// ---- Keywords and names -----------------------------------------------

static bool is_type_keyword(int code) {
  const keyword_entry* k = keyword_of_code(code);
  return k && (k->flags & KW_T);
}

// Whether the statement text from `pos` to the end of the statement may
// hold an '=': without one no assignment can follow the parentheses.  The
// lines of the statement still to come are mostly looked at where they
// stand, and read into the text only when one may hold an '='.
static bool equals_sign_ahead(raw_text& r, int pos) {
  for (;;) {
    if (pos < r.end && std::memchr(r.text + pos, '=', size_t(r.end - pos))) return true;
    if (pos < r.end) pos = r.end;
    if (!statement_rest_may_hold(r, '=')) return false;
    if (!more_raw_text(r, pos)) return false;
  }
}

// Whether the keyword K, just spelled, begins the statement here: the
// look-ahead over the raw text of the statement that follows it.
static bool keyword_in_context(int k) {
  if (window.char_ahead == EOS || window.char_ahead == EOF) return true;
  // The keyword ends the statement: only DO needs more, and a DO alone is
  // no loop.
  if (window.char_now == EOS) {
    if (k != tok_DO) return true;
    modes.while_expected = false;
    return false;
  }
  // Mostly the lookahead line shows the decision where it stands.
  if (k != tok_DO) {
    if (const int in_line = keyword_decided_in_line(); in_line >= 0) return in_line != 0;
  }
  raw_text r = raw_text_ahead();

  // The deciding character D, and the position just after it.
  int d, after, name_end = -1;
  if (is_name_char(window.char_now) || is_white_char(window.char_now)) {
    // A name follows the keyword: D is what comes after the name.
    name_end = skip_name_text(r, r.start);
    d = raw_char(r, name_end);
    after = name_end + 1;
  } else {
    d = window.char_now;
    after = r.start;
  }

  if (k != tok_DO) {
    // IF(I)=1, READX=2 and CALLX(1)=2 are assignments.
    if (d == '(') {
      if (!equals_sign_ahead(r, after)) return true;
      int pos = skip_paren_text(r, after);
      if (raw_char(r, pos) == '(') pos = skip_paren_text(r, pos + 1);
      return raw_char(r, pos) != '=';
    }
    return d != '=';
  }

  modes.while_expected = false;
  bool comma = false;
  if (d == ',' && is_digit_char(window.char_now)) {
    // DO 10, I = ...: only the label may stand before the comma.
    for (int i = r.start; i < name_end; i++) {
      const int c = raw_char(r, i);
      if (!is_digit_char(c) && !is_white_char(c)) return false;
    }
    const int pos = skip_name_text(r, name_end + 1);
    d = raw_char(r, pos);
    after = pos + 1;
    comma = true;
  }
  if (d == '=') {
    // DO 10 I = 1, 5 against the assignment DO10I = 1.5.
    const int pos = skip_expr_text(r, after);
    return raw_char(r, pos) == ',' || comma;
  }
  if (d == '(') {
    if (is_do_while_text(r)) modes.while_expected = true;
    return modes.while_expected || comma;
  }
  return comma;
}

// Offers the keyword of table entry `entry`, whose spelling has just been
// read: its code when it is accepted here, else 0.
static int accept_keyword(int entry) {
  skip_blanks_now();
  const int k = keyword_table[entry].code;
  const unsigned flags = keyword_table[entry].flags;
  bool accept;
  if ((flags & KW_S) && !window.stmt_start_mode) {
    accept = false;
  } else if ((flags & KW_L) && is_letter_char(window.char_now)) {
    // PARAMETER X = 1 without parentheses: before the executable part an
    // assignment is not possible, so it can only be the keyword.
    accept = k == tok_PARAMETER && modes.specification_mode && !keyword_in_context(k);
  } else if (k == tok_TO && !(modes.stmt_class_now == tok_ASSIGN &&
                              modes.last_token_class == tok_integer_const)) {
    accept = false;
  } else if (k == tok_FUNCTION &&
             !(modes.unit_start_mode &&
               (window.stmt_start_mode || is_type_keyword(modes.stmt_class_now)))) {
    accept = false;
  } else if (k == tok_WHILE) {
    accept = modes.while_expected;
    modes.while_expected = false;
  } else if ((flags & KW_N) && (window.char_now == '(' || window.char_now == '=')) {
    accept = false;
  } else if ((flags & KW_P) && window.char_now != '(') {
    accept = false;
  } else if (k == tok_PRECISION && modes.last_token_class != tok_DOUBLE) {
    accept = false;
  } else if (k == tok_DO && window.char_now == EOS) {
    accept = true;
  } else if (modes.implicit_mode) {
    accept = (flags & KW_T) != 0;
  } else {
    accept = keyword_in_context(k);
  }

  if (window.stmt_start_mode) modes.stmt_class_now = accept ? k : tok_identifier;
  if (!accept) {
    // A longer keyword may still come (END, then ENDIF).
    if (!is_letter_char(window.char_now)) window.stmt_start_mode = false;
    return 0;
  }
  if (flags & KW_E) window.stmt_start_mode = false;
  return k;
}

// For each character that may stand in a name, the character as the name
// is spelled (letters in upper case); 0 for any other.
static constexpr std::array<char, 256> name_spelling = [] {
  std::array<char, 256> spelling{};
  for (int c = 0; c < 256; c++)
    if (is_name_char(c)) spelling[size_t(c)] = char(upper_char(c));
  return spelling;
}();

[[gnu::always_inline]] static inline void scan_identifier(token_rec* rec) {
  const int before = window.char_before;
  // The node of the keyword tree reached by the letters read; 0 once no
  // keyword can be spelled any more.
  int node = 0;
  bool matching = true, blanks = false, embedded = false;
  int chars = 0;
  if (window.stmt_start_mode) modes.stmt_class_now = tok_identifier;

  // Most names stand in the part of the lookahead line that the window
  // passes by its short move: their characters are read straight from the
  // line and the window moves past them at once, or up to the end of a
  // keyword they begin with, which is then offered.  A name that reaches
  // the end of that part is read so up to its character there; whatever
  // is left goes on one character at a time.
  if (ahead_in_line()) {
    const char* const text = window.lookahead_line.text;
    const int ahead = window.ahead_index, move_end = window.move_end;
    // Character p of the name is char_now for p = 0, else text[ahead + p - 1].
    // Taking text[i] would put the window onto text[i + 1] at least, so
    // only a character below move_end - 2 is taken; a name that goes on
    // there leaves the window on that character, which the loop below
    // takes.
    int taken = 0, entry = -1;
    int c = upper_char(window.char_now);
    for (int i = ahead;; i++) {
      token_text[taken++] = char(c);
      if (matching) {
        node = keyword_trie_step(node, c);
        if (node == 0)
          matching = false;
        else if ((entry = keyword_trie[size_t(node)].entry) >= 0)
          break;
      }
      if (i + 2 >= move_end) break;
      c = name_spelling[static_cast<unsigned char>(text[i])];
      if (c == 0) break;
    }
    token_length = taken;
    chars = taken;
    advance_chars_in_line(taken);
    if (window.char_now == ' ' && pass_blank_run()) {
      blanks = true;
      if (is_white_char(window.char_now)) pass_white_now();
    } else {
      blanks = is_white_char(window.char_now) && pass_white_now();
    }
    if (entry >= 0) {
      const int code = accept_keyword(entry);
      if (code) {
        rec->token_code = code;
        rec->text_ref = keyword_table[entry].name;
        return;
      }
    }
  }

  for (;;) {
    const int now = window.char_now;
    const int c = unsigned(now) < 256 ? name_spelling[size_t(now)] : 0;
    if (c == 0) break;
    if (blanks) embedded = true;
    append_token_char(c);
    chars++;
    blanks = advance_past_blanks();
    if (!matching) continue;
    node = keyword_trie_step(node, c);
    if (node == 0) {
      matching = false;
      continue;
    }
    const int entry = keyword_trie[size_t(node)].entry;
    if (entry < 0) continue;
    const int code = accept_keyword(entry);
    if (code) {
      rec->token_code = code;
      rec->text_ref = keyword_table[entry].name;
      return;
    }
  }
  window.stmt_start_mode = false;

  if (chars == 1 && (window.char_now == '\'' || window.char_now == '"')) {
    // A typeless constant with its base letter first: Z'1F'.
    const int letter = token_text[0];
    scan_quoted_chars();
    append_token_char(window.quote_char);
    scan_typeless(rec, letter);
    return;
  }

  token_text[token_length] = '\0';
  const int slot = find_hash_slot(token_text, size_t(token_length));
  rec->value.integer = slot;
  rec->text_ref = slot_name(slot);
  const local_entry* e = hash_table[slot].local;
  rec->token_code = e && e->is_array ? tok_array_identifier : tok_identifier;

  if (embedded) {
    if (!report(finding::identifier_embedded_space, rec->line, rec->col,
                rec->text_ref) &&
        is_name_char(before))
      report(finding::identifier_embedded_space_unseparated, rec->line,
             rec->col, rec->text_ref);
  } else if (is_name_char(before)) {
    report(finding::identifier_unseparated, rec->line, rec->col,
           rec->text_ref);
  }
}

void make_identifier_token(token_rec* rec, const char* name) {
  const int slot = find_hash_slot_keeping_text(name);
  rec->token_code = tok_identifier;
  rec->value.integer = slot;
  rec->text_ref = alloc_token_text("", 0);
}

// ---- Preprocessor lines -------------------------------------------------

// At a '#' in column 1: a line directive may name the file that the
// following lines come from.  The line is skipped to its end of statement.
static void skip_preprocessor_line() {
  const bool directive = pending_line_directive();
  const auto name = pending_line_directive_name();
  if (directive && name) {
    reading_file_name = std::string(*name);
    if (include_depth == 0) outer_file_name = reading_file_name;
  }
  while (window.char_now != EOS && window.char_now != EOF) advance_char();
  report(directive ? finding::preprocessor_directive
                   : finding::preprocessor_directive_unprocessed,
         window.line_now, window.col_now);
}

// ---- The token trace ------------------------------------------------------

const char* token_code_name(int code) {
  if (code <= 0) return "tok_EOF";
  if (code == tok_EOS) return named_tokens[0].name;
  if (code >= tok_identifier && code <= LAST_TOKEN_CODE)
    return named_tokens[code - tok_identifier + 1].name;
  if (code > ' ' && code < 127) {
    static char cells[128][4];
    char* cell = cells[code];
    cell[0] = '\'';
    cell[1] = char(code);
    cell[2] = '\'';
    cell[3] = '\0';
    return cell;
  }
  return "tok_unknown";
}

// One line per token: position, code name and number, text (control
// characters written as escapes), and the value where it tells something.
static void print_token(const token_rec* rec) {
  const int code = rec->token_code;
  fprintf(list_stream, "\ntoken %u:%u %s (%d)", rec->line, unsigned(rec->col),
          token_code_name(code), code);
  if (code != tok_EOS && code > 0 && rec->text_ref && rec->text_ref[0]) {
    fputs(" \"", list_stream);
    for (const char* p = rec->text_ref; *p; p++) {
      const unsigned char c = static_cast<unsigned char>(*p);
      if (c == '"' || c == '\\')
        fprintf(list_stream, "\\%c", c);
      else if (c < ' ' || c >= 127)
        fprintf(list_stream, "\\x%02x", c);
      else
        putc(c, list_stream);
    }
    putc('"', list_stream);
  }
  switch (code) {
    case tok_label:
    case tok_integer_const:
      fprintf(list_stream, " value %d", int(int32_t(rec->value.integer)));
      break;
    case tok_string:
    case tok_hollerith:
      fprintf(list_stream, " size %d", rec->size);
      break;
    case tok_relop:
    case tok_logical_const:
      fprintf(list_stream, " attr %d", rec->attr);
      break;
    default:
      break;
  }
}

// ---- get_token -------------------------------------------------------------

// The characters that may begin a token (or stand between tokens), looked
// up for every token.
static constexpr std::array<bool, 256> legal_chars = [] {
  std::array<bool, 256> legal{};
  for (const char c : std::string_view(" \"'()*+,-./:<=>")) legal[size_t(c)] = true;
  for (int c = 0; c < 256; c++)
    if (is_name_char(c)) legal[size_t(c)] = true;  // letters, digits, '_' and '$'
  return legal;
}();

static bool is_legal_char(int c) { return c >= 0 && c < 256 && legal_chars[size_t(c)]; }

// What a token that begins with a character is read as: one table look-up
// for every token in place of a test per class.
enum : unsigned char { START_PUNCT, START_DIGIT, START_NAME, START_QUOTE, START_DOT };
static constexpr std::array<unsigned char, 256> token_start = [] {
  std::array<unsigned char, 256> start{};
  for (int c = 0; c < 256; c++) {
    if (is_digit_char(c)) start[size_t(c)] = START_DIGIT;
    else if (is_name_char(c)) start[size_t(c)] = START_NAME;  // letters, '_' and '$'
    else if (c == '\'' || c == '"') start[size_t(c)] = START_QUOTE;
    else if (c == '.') start[size_t(c)] = START_DOT;
  }
  return start;
}();

// The characters that are read as a token of their own, or as the first of
// '**' and '//', wherever they stand past the label field: with no blank
// before them (the most common case) get_token reads them at once.
static constexpr std::array<bool, 256> quick_punct = [] {
  std::array<bool, 256> quick{};
  for (const char c : std::string_view("()*+,-/:<=>")) quick[size_t(c)] = true;
  quick[EOS] = true;
  return quick;
}();

// The state a token leaves behind, and the token trace.
[[gnu::always_inline]] static inline int finish_token(token_rec* rec) {
  const int code = rec->token_code;
  if (code == tok_EOS) {
    modes.implicit_mode = modes.letter_mode = false;
    modes.while_expected = false;
  }
  modes.last_token_class = code;
  if (opt::tokens) print_token(rec);
  return code;
}

// An empty token record at the current character's line and column.
[[gnu::always_inline]] static inline void start_token(token_rec* rec) {
  *rec = token_rec{};
  clear_token_text();
  rec->line = window.line_now;
  rec->col = uint8_t(window.col_now);
}

[[gnu::noinline]] static int get_other_token(token_rec* rec);

// The end of a statement, or punctuation past the label field with no
// blank before it (see get_token).
[[gnu::noinline]] static int get_punct_token(token_rec* rec) {
  start_token(rec);
  read_punct<false>(rec);
  return finish_token(rec);
}

// A letter past the label field, outside FORMAT items and letter lists: a
// name or a keyword (see get_token).
[[gnu::noinline]] static int get_name_token(token_rec* rec) {
  start_token(rec);
  scan_identifier(rec);
  return finish_token(rec);
}

// A digit past the label field, outside FORMAT items: a number.
[[gnu::noinline]] static int get_number_token(token_rec* rec) {
  start_token(rec);
  scan_number(rec);
  return finish_token(rec);
}

int get_token(token_rec* rec) {
  // The end of a statement, or punctuation past the label field, outside
  // FORMAT items, and no '(' that may open a complex constant (after an
  // operator, where complex constants may stand); or a name or a number.
  const int c = window.char_now;
  if (unsigned(c) < 256 && quick_punct[size_t(c)] &&
      (window.col_now >= 6 || c == EOS) && !modes.format_mode &&
      !(c == '(' && modes.complex_context && after_operator()))
    return get_punct_token(rec);
  if (is_letter_char(c) && window.col_now >= 6 && !modes.format_mode &&
      !modes.letter_mode)
    return get_name_token(rec);
  if (is_digit_char(c) && window.col_now >= 6 && !modes.format_mode)
    return get_number_token(rec);
  return get_other_token(rec);
}

static int get_other_token(token_rec* rec) {
  *rec = token_rec{};
  clear_token_text();

  // Skip to a character that can begin a token.
  while (window.char_now != EOS && window.char_now != EOF) {
    const int c = window.char_now;
    if (is_white_char(c)) {
      advance_char();
    } else if (is_legal_char(c) && (window.col_now >= 6 || is_digit_char(c))) {
      break;
    } else if (c == '#' && window.col_now == 1) {
      skip_preprocessor_line();
    } else {
      report_here(finding::illegal_character);
      advance_char();
    }
  }

  if (window.char_now == EOF) {
    rec->token_code = tok_EOF;
  } else {
    rec->line = window.line_now;
    rec->col = uint8_t(window.col_now);
    const int c = window.char_now;  // a character that may begin a token, or EOS
    if (modes.format_mode) {
      scan_format_item(rec);
    } else {
      switch (token_start[static_cast<unsigned char>(c)]) {
        case START_DIGIT:
          in_label_field(window.col_now) ? scan_label(rec) : scan_number(rec);
          break;
        case START_NAME:
          modes.letter_mode ? scan_letter(rec) : scan_identifier(rec);
          break;
        case START_QUOTE:
          scan_string(rec);
          break;
        case START_DOT:
          scan_dot(rec);
          break;
        default:
          read_punct(rec);
          break;
      }
    }
  }

  return finish_token(rec);
}
