// The tokenizer: turns the reader's character window into tokens for the
// parser, deciding keyword against name where the statement context allows
// a keyword, and dispatching constants and FORMAT items to their scanners.
//
// Fortran has no reserved words and blanks are insignificant, so a keyword
// is accepted only when its flags, the modes below and a look-ahead over
// the raw text of the line agree (DO10I=1,5 begins with DO, DO10I=1.5 is an
// assignment to DO10I).
#pragma once

#include "base/token.h"

// The tokenizer's modes.  Most are switched by the parser (stmt_start_mode
// lives in the reader's window, which sets it at every statement start);
// each switch applies to the next token read.  One instance, `modes`,
// reached directly.
struct tokenizer_modes {
  bool implicit_mode = false;         // only type names and NONE are keywords
  bool letter_mode = false;           // letters come as tok_letter
  bool format_mode = false;           // FORMAT items come as edit descriptors
  bool integer_only_context = false;  // a number is read as a plain integer
  bool complex_context = false;       // (constant, constant) may be complex
  // Where the unit's statements have got to, as the parser's statement
  // order keeps it (reset with the parser's unit state).
  bool unit_start_mode = true;        // no statement of the unit yet:
                                      // FUNCTION may begin a header
  bool specification_mode = true;     // before statement functions and DATA:
                                      // PARAMETER X = 1 is the keyword

  // Code of the token returned before; tok_EOS at the start of each file.
  int last_token_class = tok_EOS;
  // The class of the current statement: the code of the keyword accepted
  // while the statement start was on, or tok_identifier when the first
  // word is no keyword.  It stays as it is across files.
  int stmt_class_now = 0;
  // Set by the DO look-ahead when DO label WHILE follows; consumed by the
  // next WHILE.
  bool while_expected = false;
};
extern tokenizer_modes modes;

// The text of the current token: at most TOKEN_TEXT_SIZE characters, the
// rest are dropped.
inline constexpr int TOKEN_TEXT_SIZE = 1320;

// Builds the keyword lookup index; done once at start-up.
void build_keytab_index();

// Every mode back to its start-up value, at the start of the run.
void reset_tokenizer_for_run();

// The modes at the start of a file: statement start on, last token EOS,
// the parser's modes off, no WHILE expected.  The statement class and the
// unit modes (which the parser's unit reset puts back) are kept.
void reset_tokenizer_for_file();

// Reads the next token: fills *rec (cleared first) and returns its code.
// tok_EOF at the end of input.
int get_token(token_rec* rec);

// Makes *rec an identifier token for a made-up name ("%MAIN", "%BLANK",
// "%DATnn"): the name's hash slot, claimed with the text itself kept when
// the name is new; text_ref is the empty text.  The other fields of the
// record are left as they are.
void make_identifier_token(token_rec* rec, const char* name);

// The name of a token code for the token trace: "tok_identifier", "tok_DO",
// "'='"; never null.
const char* token_code_name(int code);
