// Helpers for the tokenizer tests: feed a source text through the reader
// and the tokenizer and look at the tokens, read by the parser where a test
// needs the modes its actions switch.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "diag/diag.h"
#include "base/run.h"
#include "base/options.h"
#include "lexer/reader.h"
#include "lexer/tokenizer.h"
#include "parser/grammar.h"
#include "parser/parser.h"
#include "parser/units.h"
#include "symtab/symtab.h"
#include "test_support.h"

// One token as the tokenizer returned it, with its text copied.
struct read_token {
  int code;
  std::string text;
  int64_t value;  // integer, label, identifier slot
  std::string chars;  // string and Hollerith: the characters (size of them)
  int size;
  int attr;
  unsigned line, col;
};

// A compact picture of a token sequence, one word per token separated by
// blanks: keywords by name (DO), names as id:NAME (arr:NAME for arrays),
// int:TEXT, real:, dp:, quad:, cplx:, dcplx:, str:TEXT, hol:TEXT, ed:TEXT
// (edit descriptor), let:L, label #N, operators and logical constants by
// their canonical text, one-character tokens as themselves, ';' for EOS,
// 'bad' for the bad token.
inline std::string token_word(const read_token& t) {
  switch (t.code) {
    case tok_EOS: return ";";
    case tok_identifier: return "id:" + t.text;
    case tok_array_identifier: return "arr:" + t.text;
    case tok_label: return "#" + std::to_string(t.value);
    case tok_integer_const: return "int:" + t.text;
    case tok_real_const: return "real:" + t.text;
    case tok_dp_const: return "dp:" + t.text;
    case tok_quad_const: return "quad:" + t.text;
    case tok_complex_const: return "cplx:" + t.text;
    case tok_dcomplex_const: return "dcplx:" + t.text;
    case tok_string: return "str:" + t.text;
    case tok_hollerith: return "hol:" + t.text;
    case tok_edit_descriptor: return "ed:" + t.text;
    case tok_letter: return "let:" + t.text;
    case tok_bad_token: return "bad";
    case tok_relop:
    case tok_AND:
    case tok_OR:
    case tok_EQV:
    case tok_NEQV:
    case tok_NOT:
    case tok_logical_const:
    case tok_power:
    case tok_concat:
      return t.text;
    default:
      if (t.code >= tok_ACCEPT && t.code <= tok_WRITE) return t.text;
      if (t.code > 0 && t.code < 127) return std::string(1, char(t.code));
      return "code:" + std::to_string(t.code);
  }
}

inline std::string token_words(const std::vector<read_token>& tokens) {
  std::string s;
  for (const auto& t : tokens) {
    if (!s.empty()) s += ' ';
    s += token_word(t);
  }
  return s;
}

// The copy of a token record as the tokenizer returned it.
inline read_token copy_token(const token_rec& rec, int code) {
  read_token t{};
  t.code = code;
  EXPECT_EQ(rec.token_code, code);
  t.text = rec.text_ref ? rec.text_ref : "";
  t.size = rec.size;
  t.attr = rec.attr;
  t.line = rec.line;
  t.col = rec.col;
  if (code == tok_string || code == tok_hollerith) {
    t.chars.assign(rec.value.text, size_t(rec.size));
  } else if (code == tok_integer_const || code == tok_label ||
             code == tok_identifier || code == tok_array_identifier) {
    t.value = int32_t(rec.value.integer);
  }
  return t;
}

// Where the parser's token source puts the tokens it hands on.
inline std::vector<read_token>* parsed_tokens = nullptr;

inline int recording_token_source(token_rec* rec) {
  const int code = next_parser_token(rec);
  if (code > 0) parsed_tokens->push_back(copy_token(*rec, code));
  return code;
}

class TokenizerTest : public ::testing::Test {
 public:
  void SetUp() override {
    reset_options_to_defaults();
    opt::wrap = 0;  // each message on one line
    reading_file_name = outer_file_name = "prog.f";
    reset_file_counts();
    build_keytab_index();
    init_symbol_tables();
    reset_tokenizer_for_run();
  }
  void TearDown() override {
    leave_reader_idle();
    input_.close();
    reset_tokenizer_for_run();
    reset_options_to_defaults();
  }

  void open(const std::string& text) {
    input_.load(text);
    reset_tokenizer_for_file();
  }

  // The next token, with the record's fields copied.
  read_token next() {
    token_rec rec;
    const int code = get_token(&rec);
    return copy_token(rec, code);
  }

  // Every token of `text` up to the end of input (the end itself not
  // included).  With `parse`, the parser reads them, and its actions switch
  // the tokenizer's modes as in a run (its own messages go to the listing
  // too); each parse starts a new file outside any program unit.
  std::vector<read_token> read_all(const std::string& text,
                                   bool parse = false) {
    open(text);
    std::vector<read_token> out;
    if (parse) {
      reset_parser_for_file();
      reset_unit_tables();
      parsed_tokens = &out;
      grammar_token_source = recording_token_source;
      run_grammar();
      grammar_token_source = nullptr;
      parsed_tokens = nullptr;
      return out;
    }
    for (int guard = 0; guard < 100000; guard++) {
      read_token t = next();
      if (t.code <= 0) break;
      out.push_back(t);
    }
    return out;
  }

  // The picture of the tokens of `text` (token_words), without the ends of
  // statement at the end of the file (that of the last statement and the
  // extra one of the file's end).
  std::string words(const std::string& text, bool parse = false) {
    auto tokens = read_all(text, parse);
    while (!tokens.empty() && tokens.back().code == tok_EOS) tokens.pop_back();
    return token_words(tokens);
  }

  SourceInput input_;
};
