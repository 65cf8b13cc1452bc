// Constants and FORMAT items: numbers, Hollerith constants, strings with
// their escapes, typeless and complex constants, edit descriptors, and the
// warnings about them.

#include <gtest/gtest.h>

#include <string>

#include "tokenizer_support.h"

namespace {

using ConstantTest = TokenizerTest;

// The caret line of a message at column `col`.
std::string caret(int col) { return "\n" + std::string(8 + col - 1, ' ') + "^"; }

// The token that the expression `expr` gives on the right of "X = ", with
// the messages it caused.  With `parse` the parser reads the statement, so
// complex constants are recognised as on the right of any assignment.
struct one_token {
  read_token token;
  std::string words;     // all tokens of the right side
  std::string messages;  // what was printed
};

one_token right_side(TokenizerTest& t, const std::string& expr,
                     bool parse = false) {
  ListCapture out;
  // The value assigned to the real X is no truncation to report here.
  const bool type_demotion = opt::truncation_type_demotion;
  opt::truncation_type_demotion = false;
  std::vector<read_token> tokens = t.read_all("      X = " + expr + "\n", parse);
  opt::truncation_type_demotion = type_demotion;
  one_token r{};
  while (!tokens.empty() && tokens.back().code == tok_EOS) tokens.pop_back();
  if (tokens.size() > 2) {
    r.token = tokens[2];
    tokens.erase(tokens.begin(), tokens.begin() + 2);
  }
  r.words = token_words(tokens);
  r.messages = out.text();
  return r;
}

// ---- Numbers ------------------------------------------------------------

TEST_F(ConstantTest, Numbers) {
  struct {
    const char* expr;
    const char* words;
  } cases[] = {
      {"1", "int:1"},
      {"1 000", "int:1 000"},
      {"1   000", "int:1 000"},
      {"1.5", "real:1.5"},
      {"1 . 5", "real:1 .5"},
      {".5", "real:.5"},
      {"1.", "real:1."},
      {"1.E5", "real:1.E5"},
      {"1.e5", "real:1.E5"},
      {"1E5", "real:1E5"},
      {"1.5E+03", "real:1.5E+03"},
      {"1.5 E - 3", "real:1.5 E-3"},
      {"1.D0", "dp:1.D0"},
      {"1D-3", "dp:1D-3"},
      {"1.Q0", "quad:1.Q0"},
      {"1.EQ.2", "int:1 .EQ. int:2"},
      {"1 .EQ. 2", "int:1 .EQ. int:2"},
      {"1.EQV.2", "int:1 .EQV. int:2"},
      {"1.NE.2", "int:1 .NE. int:2"},
      {"1.AND.2", "int:1 .AND. int:2"},
      {"2*3", "int:2 * int:3"},
      {"1.5.GT.2", "real:1.5 .GT. int:2"},
  };
  for (const auto& c : cases) {
    const one_token r = right_side(*this, c.expr);
    EXPECT_EQ(r.words, c.words) << c.expr;
    EXPECT_EQ(r.messages, "") << c.expr;
  }
}

TEST_F(ConstantTest, IntegerValues) {
  EXPECT_EQ(right_side(*this, "1 000").token.value, 1000);
  EXPECT_EQ(right_side(*this, "2147483647").token.value, 2147483647);
  // Too large for 32 bits: the text is kept, the value keeps the low 32
  // bits.
  const one_token big = right_side(*this, "4294967297");
  EXPECT_EQ(big.token.text, "4294967297");
  EXPECT_EQ(big.token.value, 1);
  EXPECT_EQ(right_side(*this, "2147483648").token.value, INT32_MIN);
}

// Numbers with more of the statement after them on the line: what follows
// the digits (blanks, a digit, a letter, a period) decides where the
// number ends, and the next token starts where it stands.
TEST_F(ConstantTest, NumbersFollowedByMoreOfTheLine) {
  struct {
    const char* expr;
    const char* words;
    int64_t value;      // of the first token, an integer
    unsigned next_col;  // of the token after the number
  } cases[] = {
      {"12,Y", "int:12 , id:Y", 12, 13},
      {"12   , Y", "int:12 , id:Y", 12, 16},
      {"1 2)", "int:1 2 )", 12, 14},
      {"4294967297)", "int:4294967297 )", 1, 21},
      {"2147483648*2", "int:2147483648 * int:2", INT32_MIN, 21},
      {"12 .EQ. 3", "int:12 .EQ. int:3", 12, 14},
      {"12.5)", "real:12.5 )", 0, 15},
      {"12 E1)", "real:12 E1 )", 0, 16},
      {"3HABC)", "hol:3HABC )", 0, 16},
      {"3 HABC)", "hol:3HABC )", 0, 17},
      {"12\t)", "int:12 )", 12, 0},
  };
  for (const auto& c : cases) {
    const one_token r = right_side(*this, c.expr);
    EXPECT_EQ(r.words, c.words) << c.expr;
    EXPECT_EQ(r.messages, "") << c.expr;
    if (r.token.code == tok_integer_const) {
      EXPECT_EQ(r.token.value, c.value) << c.expr;
    }
    ListCapture out;
    const auto tokens = read_all(std::string("      X = ") + c.expr + "\n");
    ASSERT_GT(tokens.size(), 3u) << c.expr;
    if (c.next_col) {
      EXPECT_EQ(tokens[3].col, c.next_col) << c.expr;
    }
  }
  // In a label context only the digits are read, the blanks after them
  // left to the next token.
  ListCapture out;
  EXPECT_EQ(words("      GO TO 10 , 20\n", true), "GOTO int:10 , int:20");
}

TEST_F(ConstantTest, BadlyFormedRealConstant) {
  const one_token r = right_side(*this, "1.5E + Y");
  EXPECT_EQ(r.words, "real:1.5E+ id:Y");
  EXPECT_EQ(r.messages,
            "\n      1       X = 1.5E + Y" + caret(18) +
            "\nError near line 1 col 18 file prog.f: Badly formed real "
            "constant");
}

TEST_F(ConstantTest, SignificantFigures) {
  const char* warning =
      "Warning near line 1 col 11 file prog.f: Single-precision real "
      "constant has more digits than are stored";
  struct {
    const char* expr;
    int wordsize;
    bool warned;
  } cases[] = {
      {"0.1234567890", 4, true},   // 10 significant digits
      {"123456789.", 4, true},     // 9: the limit with word size 4
      {"0.12345678", 4, false},    // 8
      {"0.000012345678", 4, false},  // leading zeros do not count
      {"1.2345678900E5", 4, true},   // trailing zeros do
      {"1.0D0", 4, false},
      {"0.1234567890D0", 4, false},
      {"0.12345678", 0, true},    // without a word size: more than 7
      {"0.1234567", 0, false},
      {"0.12345678901234567890", 8, false},  // 20 of 21
      {"0.123456789012345678901", 8, true},
      {"0.123", 2, true},  // 3 of 3
      {"0.12", 2, false},
  };
  for (const auto& c : cases) {
    opt::wordsize_in_force = c.wordsize;
    const one_token r = right_side(*this, c.expr);
    EXPECT_EQ(r.messages.find(warning) != std::string::npos, c.warned)
        << c.expr << " " << c.wordsize << "\n"
        << r.messages;
  }
  opt::wordsize_in_force = 4;
  opt::truncation_significant_figures = false;
  EXPECT_EQ(right_side(*this, "0.1234567890").messages, "");
}

TEST_F(ConstantTest, IntegerOnlyContext) {
  const struct {
    const char* source;
    const char* words;
  } cases[] = {
      {"      REAL*8 D\n", "REAL * int:8 id:D"},
      {"      CHARACTER*4 HABC\n", "CHARACTER * int:4 id:HABC"},
      {"      GOTO 10\n", "GOTO int:10"},
  };
  for (const auto& c : cases) {
    ListCapture out;
    EXPECT_EQ(words(c.source, true), c.words) << c.source;
    EXPECT_EQ(out.text(), "") << c.source;
  }
  {
    // A letter right after the integer begins a name of its own, which is
    // noted as not clearly separated; blanks between digits are passed.
    ListCapture out;
    EXPECT_EQ(words("      CHARACTER*4HABC, C*1 2 E\n", true),
              "CHARACTER * int:4 id:HABC , id:C * int:12 id:E");
    EXPECT_NE(out.text().find("identifier HABC not clearly separated"),
              std::string::npos);
    EXPECT_EQ(out.text().find("identifier E not clearly"), std::string::npos);
  }
  {
    // Outside the context the same text is an exponent without digits.
    ListCapture out;
    EXPECT_EQ(words("      REAL*8 D\n"), "REAL * dp:8 D");
    EXPECT_NE(out.text().find("Badly formed real constant"),
              std::string::npos);
  }
  {
    ListCapture out;
    EXPECT_EQ(words("      CHARACTER*.5 X\n", true),
              "CHARACTER * int:. int:5 id:X");
    // The tokenizer's report; then the parser's, which finds two integers
    // in a row.
    EXPECT_EQ(out.text(),
              "\n      1       CHARACTER*.5 X" + caret(17) +
              "\nError near line 1 col 17 file prog.f: integer expected" +
              caret(20) + "\nError near line 1 col 20 file prog.f: parse error");
  }
}

// ---- Hollerith constants ------------------------------------------------

TEST_F(ConstantTest, HollerithConstants) {
  struct {
    const char* expr;
    const char* text;
    const char* chars;
  } cases[] = {
      {"3HABC", "3HABC", "ABC"},
      {"3hAbc", "3HAbc", "Abc"},
      {"1H ", "1H ", " "},
      {"4H A B", "4H A B", " A B"},
      {"3H!AB", "3H!AB", "!AB"},  // not an inline comment
      {"1H!", "1H!", "!"},
      {"1 2HABCDEFGHIJKL", "1 2HABCDEFGHIJKL", "ABCDEFGHIJKL"},
  };
  for (const auto& c : cases) {
    const one_token r = right_side(*this, c.expr);
    EXPECT_EQ(r.token.code, tok_hollerith) << c.expr;
    EXPECT_EQ(r.token.text, c.text) << c.expr;
    EXPECT_EQ(r.token.chars, c.chars) << c.expr;
    EXPECT_EQ(r.token.size, int(std::string(c.chars).size())) << c.expr;
    EXPECT_EQ(r.messages, "") << c.expr;
  }
  EXPECT_EQ(right_side(*this, "2HAB + 1").words, "hol:2HAB + int:1");
}

TEST_F(ConstantTest, HollerithPaddedToTheColumnsLimit) {
  {
    // The line ends: blanks up to column 72 complete the constant.
    ListCapture out;
    auto tokens = read_all("      X = 10HABC\n");
    EXPECT_EQ(tokens[2].chars, "ABC" + std::string(7, ' '));
    EXPECT_EQ(out.text(), "");
  }
  {
    // Across a continuation: the first line counts as padded to column 72
    // (58 blanks after the A in column 14), then the next line goes on.
    ListCapture out;
    auto tokens = read_all("      X = 62HA\n     &B\n");
    EXPECT_EQ(tokens[2].chars, "A" + std::string(58, ' ') + "B  ");
    EXPECT_EQ(tokens[2].size, 62);
    EXPECT_EQ(token_words(tokens).substr(0, 12), "id:X = hol:6");
    EXPECT_EQ(tokens[3].code, tok_EOS);
    EXPECT_EQ(out.text(), "");
  }
  {
    // Only as many blanks as needed: the rest of the next line is tokens.
    auto tokens = read_all("      X = 5HABC\n     &+1\n");
    EXPECT_EQ(tokens[2].chars, "ABC  ");
    EXPECT_EQ(tokens[3].code, '+');
  }
  {
    ListCapture out;
    auto tokens = read_all("      X = 70HAB\n");
    EXPECT_EQ(tokens[2].code, tok_hollerith);
    EXPECT_EQ(out.text(),
              "\n      1       X = 70HAB" + caret(72) +
              "\nError near line 1 col 72 file prog.f: Hollerith constant "
              "ends prematurely");
  }
  {
    opt::columns = 80;
    ListCapture out;
    auto tokens = read_all("      X = 66HAB\n");
    EXPECT_EQ(tokens[2].chars, "AB" + std::string(64, ' '));
    EXPECT_EQ(out.text(), "");
  }
}

TEST_F(ConstantTest, ZeroLengthHollerith) {
  const one_token r = right_side(*this, "0HABC");
  EXPECT_EQ(r.token.code, tok_bad_token);
  // The letters after the H begin a name glued to the bad token.
  EXPECT_EQ(r.words, "bad id:ABC");
  EXPECT_EQ(r.messages,
            "\n      1       X = 0HABC" + caret(12) +
            "\nError near line 1 col 12 file prog.f: Zero-length hollerith "
            "constant" +
            caret(13) +
            "\nPossibly misleading appearance near line 1 col 13 file "
            "prog.f: identifier ABC not clearly separated from context");
}

// ---- Strings ------------------------------------------------------------

TEST_F(ConstantTest, Strings) {
  struct {
    const char* expr;
    const char* text;
    const char* chars;
    int size;
  } cases[] = {
      {"'ABC'", "'ABC", "ABC", 3},
      {"'IT''S'", "'IT'S", "IT'S", 4},
      {"''''", "''", "'", 1},
      {"'A!B'", "'A!B", "A!B", 3},  // not an inline comment
      {"'a b'", "'a b", "a b", 3},
      {"\"IT'S\"", "\"IT'S", "IT'S", 4},
      {"\"A\"\"B\"", "\"A\"B", "A\"B", 3},
      {"'A\\nB'", "'A\\nB", "A\\nB", 4},  // no escapes without source 4
  };
  for (const auto& c : cases) {
    const one_token r = right_side(*this, c.expr);
    EXPECT_EQ(r.token.code, tok_string) << c.expr;
    EXPECT_EQ(r.token.text, c.text) << c.expr;
    EXPECT_EQ(r.token.size, c.size) << c.expr;
    EXPECT_EQ(r.token.chars, c.chars) << c.expr;
    EXPECT_EQ(r.messages, "") << c.expr;
  }
  EXPECT_EQ(right_side(*this, "'A' // 'B'").words, "str:'A // str:'B");
}

TEST_F(ConstantTest, StringFindings) {
  {
    // Placed where the string has been read to.
    const one_token r = right_side(*this, "'' // 'A'");
    EXPECT_EQ(r.token.size, 1);
    EXPECT_EQ(r.token.chars, std::string(1, '\0'));
    EXPECT_EQ(r.messages,
              "\n      1       X = '' // 'A'" + caret(14) +
              "\nWarning near line 1 col 14 file prog.f: Zero-length string "
              "not allowed\n");
  }
  {
    const one_token r = right_side(*this, "'AB");
    EXPECT_EQ(r.token.chars, "AB");
    EXPECT_EQ(r.messages,
              "\n      1       X = 'AB" + caret(13) +
              "\nError near line 1 col 13 file prog.f: Closing quote missing "
              "from string");
  }
  {
    EXPECT_EQ(right_side(*this, "\"AB\"").messages, "");
    opt::f77_quotemark = true;
    EXPECT_EQ(right_side(*this, "'AB'").messages, "");
    EXPECT_EQ(right_side(*this, "\"AB\"").messages,
              "\n      1       X = \"AB\"" + caret(11) +
              "\nWarning near line 1 col 11 file prog.f: Nonstandard syntax "
              ": character string should be delimited by apostrophes");
  }
}

TEST_F(ConstantTest, StringsAcrossContinuationLines) {
  {
    // The first line counts as padded with blanks to column 72.
    auto tokens = read_all("      X = 'AB\n     &CD'\n");
    EXPECT_EQ(tokens[2].chars, "AB" + std::string(59, ' ') + "CD");
    EXPECT_EQ(tokens[2].size, 63);
  }
  {
    // A quote in column 72, doubled by a quote at the start of the next
    // line.
    std::string first = "      X = '" + std::string(60, 'A') + "'";
    ASSERT_EQ(first.size(), 72u);
    auto tokens = read_all(first + "\n     &'B'\n");
    EXPECT_EQ(tokens[2].chars, std::string(60, 'A') + "'B");
    EXPECT_EQ(token_words(tokens).substr(0, 10), "id:X = str");
    EXPECT_EQ(tokens[3].code, tok_EOS);
  }
  {
    // Without the doubling the quote ends the string; the continuation
    // goes on with other tokens.
    std::string first = "      X = '" + std::string(60, 'A') + "'";
    auto tokens = read_all(first + "\n     &//'B'\n");
    EXPECT_EQ(tokens[2].chars, std::string(60, 'A'));
    EXPECT_EQ(tokens[3].code, tok_concat);
  }
}

TEST_F(ConstantTest, LongStrings) {
  // 'A' on the first line, three lines of nothing but the mark, then B':
  // 60 + 3 * 66 blanks, and the two letters.
  const std::string src =
      "      X = 'A\n     &\n     &\n     &\n     &B' // 'C'\n";
  {
    ListCapture out;
    auto tokens = read_all(src);
    EXPECT_EQ(tokens[2].size, 2 + 60 + 3 * 66);
    EXPECT_EQ(out.text(), "");
  }
  opt::portability_long_string = true;
  {
    ListCapture out;
    read_all(src);
    EXPECT_EQ(out.text(),
              "\n      5      &B' // 'C'" + caret(10) +
              "\nNonportable usage near line 5 col 10 file prog.f: character "
              "constant length exceeds 255");
  }
}

TEST_F(ConstantTest, BackslashEscapes) {
  opt::source = 4;
  struct {
    const char* expr;
    std::string chars;
  } cases[] = {
      {"'A\\nB'", "A\nB"},
      {"'\\t\\a\\b\\f\\r\\v'", "\t\a\b\f\r\v"},
      {"'\\101\\60'", "A0"},
      {"'\\x41\\x3a'", "A:"},
      {"'\\\\'", "\\"},
      {"'\\''", "'"},
      {"'\\z'", "z"},
      {"'\\x'", "x"},  // no digit: the x itself, the quote still closes
      {"'A\\'!B'", "A'!B"},  // the '!' after an escaped quote is text
      {"'A\\n!B'", "A\n!B"},
      // Escapes of any length keep the low 8 bits of their value.
      {"'\\7777777777777777101'", "A"},
      {"'\\x7fffffff7fffffff41'", "A"},
      {"'\\x99999999999999999999'", "\x99"},
  };
  for (const auto& c : cases) {
    const one_token r = right_side(*this, c.expr);
    EXPECT_EQ(r.token.code, tok_string) << c.expr;
    EXPECT_EQ(r.token.chars, c.chars) << c.expr;
    EXPECT_EQ(r.messages, "") << c.expr;
  }
}

TEST_F(ConstantTest, BackslashFindings) {
  opt::portability_backslash = true;
  {
    // Reported once per string, with or without escapes.
    const one_token r = right_side(*this, "'A\\B\\C'");
    EXPECT_EQ(r.token.size, 5);
    EXPECT_EQ(r.messages,
              "\n      1       X = 'A\\B\\C'" + caret(13) +
              "\nNonportable usage near line 1 col 13 file prog.f: backslash "
              "treated incompatibly by some compilers");
  }
  opt::portability_backslash = false;
  opt::f77_backslash = true;
  EXPECT_EQ(right_side(*this, "'A\\nB'").messages, "");
  opt::source = 4;
  {
    const one_token r = right_side(*this, "'A\\nB\\t'");
    EXPECT_EQ(r.token.size, 4);
    EXPECT_EQ(r.messages,
              "\n      1       X = 'A\\nB\\t'" + caret(13) +
              "\nWarning near line 1 col 13 file prog.f: Nonstandard syntax "
              ": backslash escape sequence"
              "" + caret(16) +
              "\nWarning near line 1 col 16 file prog.f: Nonstandard syntax "
              ": backslash escape sequence");
  }
}

// ---- Typeless constants -------------------------------------------------

TEST_F(ConstantTest, TypelessConstants) {
  struct {
    const char* expr;
    const char* text;
    int value;
  } cases[] = {
      {"Z'1F'", "Z'1F'", 31},
      {"z'1f'", "Z'1f'", 31},
      {"X'1F'", "X'1F'", 31},
      {"O'17'", "O'17'", 15},
      {"B'101'", "B'101'", 5},
      {"B'102'", "B'102'", 6},  // the digit 2 is not tested against base 2
      {"Z\"FF\"", "Z\"FF\"", 255},
      {"'1F'X", "'1F'X", 31},
      {"'1F'z", "'1F'Z", 31},
      {"'17' O", "'17'O", 15},
      {"Z'1 F'", "Z'1 F'", 31},
      {"Z'1   F'", "Z'1 F'", 31},
      {"Z'FFFFFFFFF'", "Z'FFFFFFFFF'", -1},  // higher digits wrap
  };
  for (const auto& c : cases) {
    const one_token r = right_side(*this, c.expr);
    EXPECT_EQ(r.token.code, tok_integer_const) << c.expr;
    EXPECT_EQ(r.token.text, c.text) << c.expr;
    EXPECT_EQ(r.token.value, c.value) << c.expr;
    EXPECT_EQ(r.messages, "") << c.expr;
  }
  EXPECT_EQ(right_side(*this, "Z'1F' + 1").words, "int:Z'1F' + int:1");
}

TEST_F(ConstantTest, TypelessFindings) {
  {
    const one_token r = right_side(*this, "Q'17'");
    EXPECT_EQ(r.token.value, 15);
    EXPECT_EQ(r.messages,
              "\n      1       X = Q'17'" + caret(11) +
              "\nError near line 1 col 11 file prog.f: Unknown base for "
              "typeless constant -- octal assumed");
  }
  {
    const one_token r = right_side(*this, "Z'1G2'");
    EXPECT_EQ(r.token.text, "Z'12'");
    EXPECT_EQ(r.token.value, 0x12);
    EXPECT_EQ(r.messages,
              "\n      1       X = Z'1G2'" + caret(11) +
              "\nError near line 1 col 11 file prog.f: badly formed typeless "
              "constant");
  }
  opt::f77_typeless_constant = true;
  EXPECT_EQ(right_side(*this, "'7'O").messages,
            "\n      1       X = '7'O" + caret(11) +
            "\nWarning near line 1 col 11 file prog.f: Nonstandard syntax");
}

// ---- Complex constants --------------------------------------------------

TEST_F(ConstantTest, ComplexConstants) {
  struct {
    const char* expr;
    const char* words;
  } cases[] = {
      {"(1.0, 2.0)", "cplx:(1.0, 2.0)"},
      {"(1,2)", "cplx:(1,2)"},
      {"( -1.5 , + 2 )", "cplx:(-1.5, +2)"},
      {"(1.0D0, 2)", "dcplx:(1.0D0, 2)"},
      // The look past the blanks after an integer part has gone beyond
      // the blank that follows the comma.
      {"Y * (1, 2)", "id:Y * cplx:(1,2)"},
      {"Y .EQ. (1, 2.0)", "id:Y .EQ. cplx:(1,2.0)"},
      {"Y ** (1, 2)", "id:Y ** cplx:(1,2)"},
      {"-(1,2)", "- cplx:(1,2)"},
      // Not a pair of constants, or after a name.
      {"F(1.0, 2.0)", "id:F ( real:1.0 , real:2.0 )"},
      {"(1.0, Y)", "( real:1.0 , id:Y )"},
      {"(1.0, 2.0", "( real:1.0 , real:2.0"},
      {"(1.EQ.2, 3)", "( int:1 .EQ. int:2 , int:3 )"},
      {"(", "("},
  };
  for (const auto& c : cases) {
    const one_token r = right_side(*this, c.expr, true);
    EXPECT_EQ(r.words, c.words) << c.expr;
    // No error from the tokenizer (the parser rejects the right sides that
    // are no expression, the typing a logical value for the real X).
    EXPECT_EQ(count_of(r.messages, "Error"),
              count_of(r.messages, ": parse error") +
                  count_of(r.messages, ": type mismatch:"))
        << c.expr;
  }
  // Only where the parser allows it.
  EXPECT_EQ(right_side(*this, "(1.0, 2.0)").words,
            "( real:1.0 , real:2.0 )");
}

TEST_F(ConstantTest, ComplexPrecisionFindings) {
  {
    const one_token r = right_side(*this, "(1.0, 2.0D0)", true);
    EXPECT_EQ(r.token.code, tok_dcomplex_const);
    EXPECT_EQ(r.messages,
              "\n      1       X = (1.0, 2.0D0)" + caret(15) +
              "\nWarning near line 1 col 15 file prog.f: different precision "
              "in real and imaginary parts");
  }
  EXPECT_EQ(right_side(*this, "(1.0D0, 2.0D0)", true).messages, "");
  opt::f77_double_complex = true;
  {
    const one_token r = right_side(*this, "(1.0D0, 2.0D0)", true);
    EXPECT_EQ(r.token.code, tok_dcomplex_const);
    EXPECT_EQ(r.messages,
              "\n      1       X = (1.0D0, 2.0D0)" + caret(11) +
              "\nWarning near line 1 col 11 file prog.f: nonstandard double "
              "precision complex constant");
  }
  {
    // Each part gets the significant-figures check at its own place.
    const one_token r = right_side(*this, "(1.0, 0.1234567890)", true);
    EXPECT_EQ(r.messages,
              "\n      1       X = (1.0, 0.1234567890)" + caret(17) +
              "\nWarning near line 1 col 17 file prog.f: Single-precision "
              "real constant has more digits than are stored");
  }
}

// ---- FORMAT items -------------------------------------------------------

TEST_F(ConstantTest, FormatItems) {
  const struct {
    const char* source;
    const char* words;
  } cases[] = {
      {"  100 FORMAT (1X, I5, F10.3, 2PE12.4, BN, TL5, 'TEXT', 3HABC, $)\n",
       "#100 FORMAT ( int:1 ed:X , ed:I5 , ed:F10.3 , int:2 ed:P ed:E12.4 "
       ", ed:BN , ed:TL5 , str:'TEXT , hol:3HABC , $ )"},
      {"      FORMAT (A, A10, L2, G12.5, D20.10, I5.3, T10, TR3, SS, SP, S)\n",
       "FORMAT ( ed:A , ed:A10 , ed:L2 , ed:G12.5 , ed:D20.10 , ed:I5.3 , "
       "ed:T10 , ed:TR3 , ed:SS , ed:SP , ed:S )"},
      {"      FORMAT (bz, f 10 . 3, 1 2 X, /, :, //)\n",
       "FORMAT ( ed:BZ , ed:F10.3 , int:12 ed:X , / , : , // )"},
      {"      FORMAT (2(I5), 'X'Y, 5HAB!CD)\n",
       "FORMAT ( int:2 ( ed:I5 ) , str:'X ed:Y , hol:5HAB!CD )"},
      // The statement ends FORMAT mode.
      {"      FORMAT (I5)\n      I5 = 1\n",
       "FORMAT ( ed:I5 ) ; id:I5 = int:1"},
  };
  for (const auto& c : cases) {
    ListCapture out;
    EXPECT_EQ(words(c.source, true), c.words) << c.source;
    EXPECT_EQ(out.text(), "") << c.source;
  }
}

TEST_F(ConstantTest, NonstandardEditDescriptors) {
  const char* source = "      FORMAT (Q, O12, Z8, B, P, 2P, 'A'Y)\n";
  {
    ListCapture out;
    words(source, true);
    EXPECT_EQ(out.text(), "");
  }
  opt::f77_format_edit_descr = true;
  ListCapture out;
  EXPECT_EQ(words(source, true),
            "FORMAT ( ed:Q , ed:O12 , ed:Z8 , ed:B , ed:P , int:2 ed:P , "
            "str:'A ed:Y )");
  EXPECT_EQ(out.text(),
            "\n      1       FORMAT (Q, O12, Z8, B, P, 2P, 'A'Y)"
            "" + caret(15) +
            "\nWarning near line 1 col 15 file prog.f: Nonstandard syntax "
            ": edit descriptor Q"
            "" + caret(18) +
            "\nWarning near line 1 col 18 file prog.f: Nonstandard syntax "
            ": edit descriptor O"
            "" + caret(23) +
            "\nWarning near line 1 col 23 file prog.f: Nonstandard syntax "
            ": edit descriptor Z"
            "" + caret(27) +
            "\nWarning near line 1 col 27 file prog.f: Nonstandard syntax "
            ": N or Z expected after B"
            "" + caret(30) +
            "\nWarning near line 1 col 30 file prog.f: Nonstandard syntax "
            ": P must follow a number"
            "" + caret(40) +
            "\nWarning near line 1 col 40 file prog.f: Nonstandard syntax "
            ": edit descriptor Y");
}

}  // namespace
