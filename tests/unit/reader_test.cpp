#include "lexer/reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "diag/diag.h"
#include "lexer/include.h"
#include "test_support.h"

namespace {

using namespace std::string_literals;

// One character delivered by the window, with its position.
struct delivered {
  int c;
  unsigned line, col;
};

// Renders a delivered stream: EOS as '|', a continuation line feed as '~',
// anything else as itself.
std::string render(const std::vector<delivered>& chars) {
  std::string s;
  for (const auto& d : chars) {
    if (d.c == EOS)
      s += '|';
    else if (d.c == '\n')
      s += '~';
    else
      s += char(d.c);
  }
  return s;
}

class ReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_options_to_defaults();
    opt::wrap = 0;  // messages on one line each
    reading_file_name = outer_file_name = "prog.f";
    reset_file_counts();
  }
  void TearDown() override {
    // Leave the reader idle, with nothing left to print, for other tests.
    leave_reader_idle();
    input_.close();
    reset_options_to_defaults();
  }

  // Starts reading `text` as a top-level file.
  void open(const std::string& text) {
    input_.load(text);
  }

  // Everything the window delivers up to EOF, char_now first.
  std::vector<delivered> drain() {
    std::vector<delivered> out;
    for (int guard = 0; window.char_now != EOF && guard < 1000000; guard++) {
      out.push_back({window.char_now, window.line_now, window.col_now});
      advance_char();
    }
    return out;
  }

  std::vector<delivered> read_all(const std::string& text) {
    open(text);
    return drain();
  }

  std::string stream_of(const std::string& text) {
    return render(read_all(text));
  }

  // Drains the file the way the constant scanners keep the reader's flags:
  // quoted strings (with doubled quotes) set in_string, and a count
  // followed by H sets in_hollerith for that many characters.
  std::vector<delivered> drain_scanning_constants() {
    std::vector<delivered> out;
    auto take = [&] {
      out.push_back({window.char_now, window.line_now, window.col_now});
      advance_char();
    };
    while (window.char_now != EOF) {
      if (window.char_now == '\'' || window.char_now == '"') {
        window.quote_char = char(window.char_now);
        window.in_string = true;
        take();
        while (window.in_string && window.char_now != EOS && window.char_now != EOF) {
          if (window.char_now == window.quote_char) {
            window.in_string = false;
            take();
            if (window.char_now == window.quote_char) {
              window.in_string = true;
              take();
            }
          } else {
            take();
          }
        }
        window.in_string = false;
      } else if (window.char_now >= '1' && window.char_now <= '9' &&
                 (window.char_ahead == 'H' || window.char_ahead == 'h')) {
        int count = window.char_now - '0';
        window.in_hollerith = true;
        take();  // the count
        if (count == 1) window.in_hollerith = false;
        take();  // the H
        for (; count > 0 && window.char_now != EOS && window.char_now != EOF; count--) {
          if (count == 2) window.in_hollerith = false;
          take();
        }
        window.in_hollerith = false;
      } else {
        take();
      }
    }
    return out;
  }

  SourceInput input_;
};

// Finds the first delivered character c at or after index `from`.
const delivered* find_char(const std::vector<delivered>& chars, int c,
                           size_t from = 0) {
  for (size_t i = from; i < chars.size(); i++)
    if (chars[i].c == c) return &chars[i];
  return nullptr;
}

TEST_F(ReaderTest, StatementsEndWithEosAndTheFileWithOneMore) {
  const auto chars = read_all("      X=1\n      Y=2\n");
  EXPECT_EQ(render(chars), "      X=1|      Y=2||");
  // The EOS between statements is at column 0 of the next statement's line.
  ASSERT_EQ(chars[9].c, EOS);
  EXPECT_EQ(chars[9].line, 2u);
  EXPECT_EQ(chars[9].col, 0u);
  EXPECT_EQ(chars[6].line, 1u);
  EXPECT_EQ(chars[6].col, 7u);
  EXPECT_EQ(window.char_now, EOF);
}

TEST_F(ReaderTest, EmptyOrCommentOnlyFileDeliversEofAtOnce) {
  for (const char* text : {"", "C only a comment\n\n   \n*\n", "\n"}) {
    open(text);
    EXPECT_EQ(window.char_now, EOF) << text;
  }
}

TEST_F(ReaderTest, EndOfFileInsideAStatementStillEndsIt) {
  // No line feed after the last line: the line is not lost.
  EXPECT_EQ(stream_of("      X=\n     &1"), "      X=~1||");
  EXPECT_EQ(stream_of("      CALL F(1,"), "      CALL F(1,||");
}

TEST_F(ReaderTest, CommentLines) {
  struct Case {
    const char* line;
    bool comment;
  } cases[] = {
      {"C comment", true},    {"c comment", true},    {"* comment", true},
      {"D X=1", true},        {"d X=1", true},        {"", true},
      {"     ", true},        {"\t", true},           {"   ! comment", true},
      {"\t! comment", true},  {"!comment", true},     {"     !X=1", false},
      {"      X=1", false},   {"#define X", false},   {"\f", true},
      // Label fields of blanks and digits, then column 6 and beyond.
      {"      ", true},       {"          ", true},   {"     \t", true},
      {"      \t  ", true},   {"      ! note", true},  {"         !", true},
      {"      \t! note", true}, {"10", false},        {"  10  ", false},
      {"   10 X=1", false},   {"1    0", false},      {"     0", false},
      {"      X", false},     {"     \tX", false},    {"      \rX", false},
      // Indentation of any length, past groups of sixteen and column 72.
      {"                      X", false},
      {"                                                                          ", true},
      {"                                                                           X", false},
      {"                                                                          !", true},
      {"                                 \t", true},
  };
  for (const auto& c : cases) {
    // A comment line between two statements leaves no trace in the stream.
    const std::string text = std::string("      A\n") + c.line + "\n      B\n";
    const std::string got = stream_of(text);
    if (c.comment)
      EXPECT_EQ(got, "      A|      B||") << '"' << c.line << '"';
    else
      EXPECT_NE(got, "      A|      B||") << '"' << c.line << '"';
  }
}

TEST_F(ReaderTest, ColumnSixDecidesContinuation) {
  struct Case {
    const char* second_line;
    const char* stream;
  } cases[] = {
      {"     &Y", "      X~Y||"},
      {"     1Y", "      X~Y||"},
      {"     !Y", "      X~Y||"},  // '!' in column 6 is a mark
      {"     0Y", "      X|      Y||"},  // '0' in column 6: initial line
      {"      Y", "      X|      Y||"},
      {"    \t1Y", "      X|    \t1Y||"},  // the tab jumps past column 6
      {"12345&Y", "      X~Y||"},  // the label field is not looked at
      {"     &", "      X~||"},
      {"   10&Y", "      X~Y||"},  // a label before a mark
      {"1    0Y", "      X|1     Y||"},
      {"     \rY", "      X|     \rY||"},  // white space in column 6
      {"     $", "      X~||"},
  };
  for (const auto& c : cases) {
    const std::string text = std::string("      X\n") + c.second_line + "\n";
    EXPECT_EQ(stream_of(text), c.stream) << c.second_line;
  }
}

TEST_F(ReaderTest, TabsCommentsAndDelAreSeenWhereverTheyStand) {
  // The plain text before a tab, a '!' or a DEL is passed by the short
  // moves: each of them is found at every position of the line, inside and
  // at the edges of the groups of characters compared at once, in a line
  // read where it stands (the first of the file, or one after it, found
  // together with its line end) and in one gathered across two input
  // blocks.
  for (const int where : {0, 1, 2}) {
    const bool split = where == 2;
    for (int at = 6; at < 72; at++) {
      std::string before = where == 1 ? "      Y\n" : "";
      if (split) {
        // Comment lines up to a little before the end of the first block.
        auto comment = [&](size_t dashes) {
          before += 'C';
          before.append(dashes, '-');
          before += '\n';
        };
        while (before.size() + 100 < (size_t(1) << 16)) comment(78);
        comment((size_t(1) << 16) - before.size() - 12);
      }
      const std::string head = "      X=" + std::string(size_t(at - 8 > 0 ? at - 8 : 0), 'A');
      const std::string line = head.substr(0, size_t(at));
      for (const char special : {'\t', '!', char(EOS)}) {
        const auto chars = read_all(before + line + special + "B\n      Y\n");
        const delivered* b = find_char(chars, 'B');
        if (special == '!') {
          EXPECT_EQ(b, nullptr) << at << " " << where;
          continue;
        }
        // B stands after the tab's stop, or after the DEL; past column 72
        // it is not read.
        const unsigned col = special == '\t' ? unsigned(at) / 8 * 8 + 9 : unsigned(at) + 2;
        if (col > 72) {
          EXPECT_EQ(b, nullptr) << at << " " << where;
        } else {
          ASSERT_NE(b, nullptr) << at << " " << where;
          EXPECT_EQ(b->col, col) << int(special) << " " << at << " " << where;
        }
        const int want = special == '\t' ? '\t' : SOURCE_DEL;
        const delivered* s = find_char(chars, want);
        ASSERT_NE(s, nullptr) << at << " " << where;
        EXPECT_EQ(s->col, unsigned(at) + 1) << int(special) << " " << at << " " << where;
      }
    }
  }
}

TEST_F(ReaderTest, CommentRunsReadTheSameWithAndWithoutAListing) {
  // Without a listing, runs of comment lines are passed without being
  // kept; with one, every line is kept to be printed.  The characters,
  // their lines and columns, the line counts and the messages are the same
  // either way, whatever ends the run.
  std::string long_run;
  for (int i = 0; i < 1500; i++) {
    if (i % 3 == 0) {
      long_run += "*\n";
    } else {
      long_run += 'C';
      long_run.append(size_t(i % 90), '-');
      long_run += '\n';
    }
  }
  const std::string texts[] = {
      "C one\nc two\n* three\n      X = 1\nC\nC\n     &+2\n      END\n",
      "      X = 1\nC a\n\nC b\nD  Y = 2\nC c\n   ! d\nC e\n      Z\n",
      "      X = 1\nC a\nC b\n# 40 \"other.f\"\nC c\n      Y\n",
      "      X =\n" + long_run + "     & 1\n" + long_run + "      Y\n" + long_run,
      long_run + "      X\r\n" + long_run + "C no line feed at the end",
  };
  opt::f77_d_comment = opt::f77_inline_comment = true;
  for (const auto& text : texts) {
    std::vector<delivered> chars[2];
    unsigned long counts[2][2];
    std::string messages[2];
    for (const bool listing : {false, true}) {
      opt::list = listing;
      const unsigned long total = line_counts.total_line_count;
      const unsigned long stmts = line_counts.stmt_line_count;
      ListCapture out;
      chars[listing] = read_all(text);
      finish_reader();
      counts[listing][0] = line_counts.total_line_count - total;
      counts[listing][1] = line_counts.stmt_line_count - stmts;
      // The messages, without the listed lines, and without the file name
      // that only messages without a listing repeat.
      std::string kept, line;
      const std::string all = out.text() + "\n";
      for (const char c : all) {
        if (c != '\n') {
          line += c;
          continue;
        }
        if (line.find(" col ") != std::string::npos) {
          if (const size_t f = line.find(" file prog.f"); f != std::string::npos)
            line.erase(f, 12);
          kept += line + "\n";
        }
        line.clear();
      }
      messages[listing] = kept;
    }
    ASSERT_EQ(chars[0].size(), chars[1].size()) << text.substr(0, 80);
    for (size_t i = 0; i < chars[0].size(); i++) {
      EXPECT_EQ(chars[0][i].c, chars[1][i].c) << i;
      EXPECT_EQ(chars[0][i].line, chars[1][i].line) << i;
      EXPECT_EQ(chars[0][i].col, chars[1][i].col) << i;
    }
    EXPECT_EQ(counts[0][0], counts[1][0]) << text.substr(0, 80);
    EXPECT_EQ(counts[0][1], counts[1][1]) << text.substr(0, 80);
    EXPECT_EQ(messages[0], messages[1]) << text.substr(0, 80);
  }
  // The last statement of the long runs stands after them, numbered on
  // (read without the listing, which would leave lines to print).
  opt::list = false;
  const auto chars = read_all(texts[3]);
  const delivered* y = find_char(chars, 'Y');
  ASSERT_NE(y, nullptr);
  EXPECT_EQ(y->line, 3003u);
}

TEST_F(ReaderTest, ContinuationLineFeedStandsAtTheMarkColumn) {
  const auto chars = read_all("      X=\n     &1\n");
  const delivered* lf = find_char(chars, '\n');
  ASSERT_NE(lf, nullptr);
  EXPECT_EQ(lf->line, 2u);
  EXPECT_EQ(lf->col, 6u);
  const delivered* one = find_char(chars, '1');
  EXPECT_EQ(one->line, 2u);
  EXPECT_EQ(one->col, 7u);
}

TEST_F(ReaderTest, ZeroInColumnSixIsABlankOfAnInitialLine) {
  const auto chars = read_all("     0X=1\n");
  EXPECT_EQ(render(chars), "      X=1||");
  EXPECT_EQ(chars[5].c, ' ');
  EXPECT_EQ(chars[5].col, 6u);
  EXPECT_EQ(chars[6].c, 'X');
  EXPECT_EQ(chars[6].col, 7u);
}

TEST_F(ReaderTest, CharactersAfterPlainTextKeepTheirMeaning) {
  // Plain text is passed by the short moves; what follows it in the same
  // line must still be seen: a tab, a DEL, an inline comment, the columns
  // limit.  Passing the blanks by the lookahead alone (as the tokenizer
  // does) delivers the same characters that are no blanks.
  const std::string a62(62, 'A');
  struct {
    int columns;
    std::string line;
    std::string stream;
    int c;  // a delivered character and its column
    unsigned col;
  } cases[] = {
      {72, "      X = A\tB", "      X = A\tB||", 'B', 17},
      {72, "      X = A  \t  B", "      X = A  \t  B||", 'B', 19},
      {72, "      X = 'A\x7f'", "      X = 'A\x7f'||", SOURCE_DEL, 13},
      {72, "      X = 1 ! note", "      X = 1 ||", '1', 11},
      {72, "      X = 1    !", "      X = 1    ||", '1', 11},
      {72, "      X = " + a62 + "BB", "      X = " + a62 + "||", '=', 9},
      {132, "      X = " + a62 + "BB", "      X = " + a62 + "BB||", 'B', 73},
      {72, "     0X = 1", "      X = 1||", 'X', 7},
      {72, "   0  X = 1", "   0  X = 1||", '0', 4},
  };
  for (const auto& c : cases) {
    opt::columns = c.columns;
    opt::pretty_long_line = false;
    const auto chars = read_all(c.line + "\n      Y\n");
    EXPECT_EQ(render(chars), c.stream.substr(0, c.stream.size() - 1) + "      Y||")
        << c.line;
    const delivered* d = find_char(chars, c.c);
    ASSERT_NE(d, nullptr) << c.line;
    EXPECT_EQ(d->col, c.col) << c.line;

    auto white = [](int ch) { return ch == ' ' || ch == '\t'; };
    std::vector<delivered> plain, by_lookahead;
    for (const auto& x : chars)
      if (!white(x.c)) plain.push_back(x);
    open(c.line + "\n      Y\n");
    for (int guard = 0; window.char_now != EOF && guard < 10000; guard++) {
      if (!white(window.char_now))
        by_lookahead.push_back({window.char_now, window.line_now, window.col_now});
      skip_blanks_ahead();
      advance_char();
    }
    ASSERT_EQ(render(by_lookahead), render(plain)) << c.line;
    for (size_t i = 0; i < plain.size(); i++) {
      EXPECT_EQ(by_lookahead[i].line, plain[i].line) << c.line << " " << i;
      EXPECT_EQ(by_lookahead[i].col, plain[i].col) << c.line << " " << i;
    }
  }
}

TEST_F(ReaderTest, TabStops) {
  struct Case {
    int source;
    const char* text;  // second line, after "      A\n"
    const char* stream;
    int c;  // a delivered character and where it stands
    unsigned line, col;
  } cases[] = {
      {0, "\tX=1", "      A|\tX=1||", 'X', 2, 9},
      {1, "\tX=1", "      A|\tX=1||", 'X', 2, 7},
      {0, "  \tX", "      A|  \tX||", 'X', 2, 9},
      {1, "  \tX", "      A|  \tX||", 'X', 2, 7},
      {0, "      X\t=1", "      A|      X\t=1||", '=', 2, 9},
      {0, "      XY\t=1", "      A|      XY\t=1||", '=', 2, 17},
      {1, "      XY\t=1", "      A|      XY\t=1||", '=', 2, 17},
      // A tab and a digit continue the statement only in DEC tab format.
      {0, "\t1X", "      A|\t1X||", '1', 2, 9},
      {1, "\t1X", "      A~X||", 'X', 2, 8},
      {1, "\t0X", "      A|\t0X||", '0', 2, 7},
  };
  for (const auto& c : cases) {
    opt::source = c.source;
    const auto chars = read_all(std::string("      A\n") + c.text + "\n");
    EXPECT_EQ(render(chars), c.stream) << c.source << " " << c.text;
    const delivered* d = find_char(chars, c.c);
    ASSERT_NE(d, nullptr) << c.text;
    EXPECT_EQ(d->line, c.line) << c.source << " " << c.text;
    EXPECT_EQ(d->col, c.col) << c.source << " " << c.text;
  }
}

TEST_F(ReaderTest, DecTabContinuationMarkIsAtColumnSeven) {
  opt::source = 1;
  opt::f77_dec_tab = true;
  ListCapture out;
  const auto chars = read_all("      A\n\t1X\n");
  const delivered* lf = find_char(chars, '\n');
  ASSERT_NE(lf, nullptr);
  EXPECT_EQ(lf->col, 7u);
  EXPECT_EQ(out.text(),
            "\n      2       1X"
            "\n              ^"
            "\nWarning near line 2 col 7 file prog.f: Nonstandard syntax :"
            " continuation mark not in column 6");
}

TEST_F(ReaderTest, TabFileIsTheFirstFileWithATabOutsideConstants) {
  // Tabs in comment lines and past the last column are never delivered.
  read_all("C\tcomment\n      X=1" + std::string(70, ' ') + "\t\n");
  EXPECT_FALSE(tab_file);
  read_all("C\tcomment\n      X=1\t\n      Y=2\n");
  EXPECT_EQ(tab_file, std::optional<std::string>("prog.f"));
  // Each top-level file starts without one.
  read_all("      X=1\n");
  EXPECT_FALSE(tab_file);
  // A tab inside a string is part of the string.
  open("      X='\t'\n");
  drain_scanning_constants();
  EXPECT_FALSE(tab_file);
  open("\tX='a'\n");
  drain_scanning_constants();
  EXPECT_TRUE(tab_file);
}

TEST_F(ReaderTest, InlineCommentsOutsideStringsAndHollerith) {
  struct Case {
    const char* text;
    const char* stream;
    unsigned bang_col;  // 0: no inline comment
  } cases[] = {
      {"      X=1 ! c", "      X=1 ||", 11},
      {"      X=1!c", "      X=1||", 10},
      {"      X='a!b' ! c", "      X='a!b' ||", 15},
      {"      X='a'!c", "      X='a'||", 12},
      {"      X='it''s!'!c", "      X='it''s!'||", 17},
      {"      X='!'", "      X='!'||", 0},
      {"      X=\"a!b\"!c", "      X=\"a!b\"||", 14},
      {"      X='a\"!'", "      X='a\"!'||", 0},
      {"      X=2H!!!c", "      X=2H!!||", 13},
      {"      X=1H!", "      X=1H!||", 0},
  };
  opt::f77_inline_comment = true;
  for (const auto& c : cases) {
    file_warning_count = 0;
    ListCapture out;
    open(std::string(c.text) + "\n");
    const auto chars = drain_scanning_constants();
    EXPECT_EQ(render(chars), c.stream) << c.text;
    if (c.bang_col) {
      EXPECT_EQ(out.text(), "\n      1 " + std::string(c.text) + "\n" +
                                std::string(8 + c.bang_col - 1, ' ') +
                                "^\nWarning near line 1 col " +
                                std::to_string(c.bang_col) +
                                " file prog.f: Nonstandard syntax : inline"
                                " comment")
          << c.text;
    } else {
      EXPECT_EQ(out.text(), "") << c.text;
    }
  }
}

TEST_F(ReaderTest, ContinuationAfterCommentLines) {
  ListCapture out;
  const auto chars =
      read_all("      X=\nC comment\n\n     &1\n      END\n");
  EXPECT_EQ(render(chars), "      X=~1|      END||");
  const delivered* lf = find_char(chars, '\n');
  EXPECT_EQ(lf->line, 4u);
  EXPECT_EQ(out.text(),
            "\n      4      &1"
            "\n             ^"
            "\nPossibly misleading appearance near line 4 col 6 file prog.f:"
            " Continuation follows comment or blank line");
  EXPECT_EQ(file_warning_count, 1u);

  opt::pretty_continuation = false;
  ListCapture quiet;
  read_all("      X=\nC comment\n     &1\n");
  EXPECT_EQ(quiet.text(), "");
}

TEST_F(ReaderTest, ContinuationInFirstStatementOfFile) {
  ListCapture out;
  EXPECT_EQ(stream_of("     &X=1\n      Y=2\n"), "X=1|      Y=2||");
  EXPECT_EQ(out.text(),
            "\n      1      &X=1"
            "\n             ^"
            "\nWarning near line 1 col 6 file prog.f:"
            " Continuation mark found in first statement of file");
}

TEST_F(ReaderTest, MoreThanNineteenContinuationLinesNotedOncePerStatement) {
  std::string text = "      X = 1\n";
  for (int i = 0; i < 25; i++) text += "     & + 1\n";
  text += "      Y = 2\n";
  for (int i = 0; i < 20; i++) text += "     & + 1\n";
  opt::f77_continuation = true;
  opt::pretty_long_line = false;
  ListCapture out;
  read_all(text);
  EXPECT_EQ(out.text(),
            "\n     21      & + 1"
            "\n             ^"
            "\nWarning near line 21 col 6 file prog.f: Nonstandard syntax :"
            " > 19 continuation lines"
            "\n     47      & + 1"
            "\n             ^"
            "\nWarning near line 47 col 6 file prog.f: Nonstandard syntax :"
            " > 19 continuation lines");

  opt::f77_continuation = false;
  ListCapture none;
  read_all(text);
  EXPECT_EQ(none.text(), "");
}

TEST_F(ReaderTest, DCommentAndCommentLineWarnings) {
  opt::f77_d_comment = true;
  opt::f77_inline_comment = true;
  ListCapture out;
  EXPECT_EQ(stream_of("      A\nD     X=1\n   ! note\n      B\n"),
            "      A|      B||");
  EXPECT_EQ(out.text(),
            "\n      2 D     X=1"
            "\n        ^"
            "\nWarning near line 2 col 1 file prog.f: Nonstandard syntax :"
            " D in column 1 (treated as comment)"
            "\n      3    ! note"
            "\n           ^"
            "\nWarning near line 3 col 4 file prog.f: Nonstandard syntax :"
            " inline comment");
}

TEST_F(ReaderTest, LongLines) {
  const std::string pad(72 - 6, 'A');
  const std::string long_line = "      " + pad + "BCDEFGH";  // to column 79
  const std::string text = long_line + "\n      X\n      Y\n";
  {
    // Default: the text past column 72 is dropped and gets an appearance
    // warning when the line leaves the window.
    ListCapture out;
    const auto chars = read_all(text);
    EXPECT_EQ(render(chars), "      " + pad + "|      X|      Y||");
    EXPECT_EQ(out.text(), "\n      1 " + long_line + "\n" +
                              std::string(8 + 72, ' ') +
                              "^\nPossibly misleading appearance near line 1"
                              " col 73 file prog.f: characters past 72"
                              " columns");
  }
  {
    opt::columns = 80;
    opt::f77_long_line = true;
    ListCapture out;
    EXPECT_EQ(stream_of(text), long_line + "|      X|      Y||");
    EXPECT_EQ(out.text(), "\n      1 " + long_line + "\n" +
                              std::string(8 + 72, ' ') +
                              "^\nWarning near line 1 col 73 file prog.f:"
                              " Nonstandard syntax : significant characters"
                              " past 72 columns");
  }
  {
    // Past the columns limit the appearance warning is given instead.
    opt::columns = 75;
    opt::f77_long_line = true;
    const std::string beyond = "      " + pad + "   " + "XYZ";  // 76 to 78
    ListCapture out;
    EXPECT_EQ(stream_of(beyond + "\n      X\n      Y\n"),
              "      " + pad + "   |      X|      Y||");
    EXPECT_NE(out.text().find("Possibly misleading appearance near line 1"
                              " col 73"),
              std::string::npos);
  }
  {
    opt::columns = 72;
    opt::pretty_long_line = false;
    ListCapture out;
    read_all(text);
    EXPECT_EQ(out.text(), "");
  }
}

// Whether a line has text past column 72, by its length and its tabs: a
// tab moves what follows it to the next tab stop, so a short line can reach
// past 72 too.
TEST_F(ReaderTest, TextPastColumn72ByLengthAndTabs) {
  const struct {
    std::string line;
    bool past_72;
  } cases[] = {
      {"      " + std::string(66, 'A'), false},         // to column 72
      {"      " + std::string(67, 'A'), true},          // to column 73
      {"      " + std::string(66, 'A') + "   ", false},  // blanks past 72
      {"\t" + std::string(64, 'A'), false},            // columns 9 to 72
      {"\t" + std::string(65, 'A'), true},             // to column 73
      {"      X\t\t\t\t\t\t\t\t\tY", true},            // Y at column 73
      {"      X\t\t\t\t\t\t\t\tY", false},              // Y at column 65
      {"      X\t\t\t\t\t\t\t\t\t ", false},           // only a blank
  };
  for (const auto& c : cases) {
    ListCapture out;
    read_all(c.line + "\n      X\n");
    EXPECT_EQ(out.text().find("characters past 72 columns") != std::string::npos,
              c.past_72)
        << c.line;
  }
}

TEST_F(ReaderTest, LongLineChecksSkipCommentsAndTheLastLine) {
  const std::string past = "      X" + std::string(70, ' ') + "Z";
  struct Case {
    bool list;
    std::string text;
    int warnings;
  } cases[] = {
      // The last line of a file is never checked.
      {false, "      A\n" + past + "\n", 0},
      {false, past + "\n      B\n", 1},
      {false, past + "\n      B\n      C\n", 1},
      // A long statement line before comments is checked once.
      {false, past + "\nC\nC\n      B\n      C\n      D\n", 1},
      {true, past + "\nC\nC\n      B\n      C\n      D\n", 1},
      // Long comment lines and text after '!' are not checked.
      {true, "C" + past + "\n      B\n      C\n", 0},
      {false, "      X ! " + past + "\n      B\n      C\n", 0},
  };
  for (const auto& c : cases) {
    opt::list = c.list;
    file_warning_count = 0;
    ListCapture out;
    read_all(c.text);
    finish_reader();
    EXPECT_EQ(int(file_warning_count), c.warnings) << c.list << "\n"
                                                   << c.text;
  }
}

TEST_F(ReaderTest, CharactersPastColumn132AreDropped) {
  opt::columns = 132;
  opt::pretty_long_line = false;
  const std::string line = "      " + std::string(126, 'A') + "BBBB";
  const auto chars = read_all(line + "\n      X\n");
  EXPECT_EQ(render(chars), "      " + std::string(126, 'A') + "|      X||");
  // A line of any length is read in pieces of no more than 132 characters.
  const std::string huge = "      X" + std::string(100000, ' ') + "\n      Y\n";
  EXPECT_EQ(stream_of(huge), "      X" + std::string(125, ' ') + "|      Y||");
}

TEST_F(ReaderTest, CarriageReturnsBelongToTheLineEnding) {
  const std::string lf =
      "C comment\n      X = 1 ! c\n     &  + 2\n\n      " +
      std::string(70, 'A') + "\n      END\n      STOP";
  std::string crlf;
  for (char c : lf) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  crlf += '\r';
  opt::list = true;
  std::vector<delivered> a, b;
  std::string out_a, out_b;
  {
    ListCapture out;
    a = read_all(lf);
    finish_reader();
    out_a = out.text();
  }
  {
    ListCapture out;
    b = read_all(crlf);
    finish_reader();
    out_b = out.text();
  }
  EXPECT_EQ(render(a), render(b));
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); i++) {
    EXPECT_EQ(a[i].line, b[i].line) << i;
    EXPECT_EQ(a[i].col, b[i].col) << i;
  }
  EXPECT_EQ(out_a, out_b);
  EXPECT_NE(out_a.find("characters past 72 columns"), std::string::npos);
}

TEST_F(ReaderTest, CarriageReturnIsDroppedOnlyWhenItEndsAKeptLine) {
  opt::columns = 132;
  opt::pretty_long_line = false;
  struct {
    std::string line;  // without its line feed
    std::string read;  // the characters the window delivers for it
  } cases[] = {
      {"      Y\r", "      Y"},
      // The 132nd character.
      {"      " + std::string(125, 'A') + "\r", "      " + std::string(125, 'A')},
      // The 132nd of more characters: kept.
      {"      " + std::string(125, 'A') + "\rB", "      " + std::string(125, 'A') + "\r"},
      // Past column 132 it is dropped with the rest.
      {"      " + std::string(126, 'A') + "\r", "      " + std::string(126, 'A')},
      {"      " + std::string(126, 'A') + "B\r", "      " + std::string(126, 'A')},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(stream_of(c.line + "\n      X\n"), c.read + "|      X||")
        << c.line.size();
    // The last line of the file, without a line feed.
    EXPECT_EQ(stream_of("      X\n" + c.line), "      X|" + c.read + "||")
        << c.line.size();
  }
}

TEST_F(ReaderTest, LinesReadAcrossTheInputBlocksAreWhole) {
  // The input is read in large blocks: wherever a block ends, in a line,
  // between its carriage return and line feed or just after it, the lines
  // come out the same.  Comment lines fill the text up to a little before
  // each point from 64 KiB to 256 KiB.
  const std::string statements = "      X = 1\r\n     &  + 2\r\n      Y\r\n";
  const std::string expected = "      X = 1~  + 2|      Y||";
  for (size_t block : {size_t(1) << 16, size_t(1) << 17, size_t(1) << 18}) {
    for (size_t before = 0; before <= statements.size(); before++) {
      std::string text;
      auto comment = [&](size_t dashes) {
        text += 'C';
        text.append(dashes, '-');
        text += "\r\n";
      };
      while (text.size() + 83 < block - before) comment(77);
      comment(block - before - text.size() - 3);
      ASSERT_EQ(text.size(), block - before);
      EXPECT_EQ(stream_of(text + statements), expected) << block << " " << before;
    }
  }
}

TEST_F(ReaderTest, LinesHeldByTheWindowOutliveTheirBlock) {
  // The current line, read where it stands in the first block, is checked
  // for text past column 72 and echoed with its message only after the
  // lines that follow have been read from the next block, which is read
  // over the whole of the first; comment lines between them, and the line
  // crossing the block end, move the end of the first block to every
  // point around them.
  const std::string past = "      X = 1" + std::string(66, ' ') + "Z";
  for (size_t gap = 0; gap < 3 * past.size(); gap += 7) {
    std::string text;
    while (text.size() + 2 * past.size() + gap + 200 < (size_t(1) << 16)) {
      text += 'C';
      text.append(70, '-');
      text += '\n';
    }
    text.append((size_t(1) << 16) - text.size() - past.size() - gap - 1, '*');
    text += '\n';
    text += past + "\n";
    // Comment lines across the block end, then the next statements.
    for (size_t left = gap; left > 0;) {
      const size_t n = std::min(left, size_t(40));
      text += 'C';
      text.append(n - 1, '.');
      text += '\n';
      left -= std::min(left, n + 1);
    }
    text += "      Y = 2\n      W = 3\n";
    // The next block is read whole, over every place of the first.
    for (int i = 0; i < 1000; i++) {
      text += 'C';
      text.append(70, '+');
      text += '\n';
    }
    file_warning_count = 0;
    ListCapture out;
    read_all(text);
    finish_reader();
    EXPECT_EQ(int(file_warning_count), 1) << gap;
    EXPECT_NE(out.text().find(past), std::string::npos) << gap;
    EXPECT_NE(out.text().find("characters past 72 columns"), std::string::npos) << gap;
  }
}

TEST_F(ReaderTest, LineEndsAndTabsFoundTogetherStopAtTheBlockEnd) {
  // The line end and the first tab of a line are looked for together,
  // sixteen characters at a time: a line that ends at every point just
  // before the end of the block keeps its tab and its text, and a last
  // line without a line feed in a short block after it is not ended by the
  // line feeds and tabs that the first block left past the second one's
  // end (nor read past that end).
  const size_t block = size_t(1) << 16;
  const std::string line = "      X=A\tB";
  for (size_t gap = 0; gap < 40; gap++) {
    std::string text;
    for (int i = 0; i < 20; i++) text += "C\t\n";
    while (text.size() + 200 < block) {
      text += "C\t";
      text.append(60, '-');
      text += '\n';
    }
    const size_t dashes = block - gap - line.size() - 1 - text.size() - 2;
    text += 'C';
    text.append(dashes, '-');
    text += '\n';
    text += line;
    text += '\n';
    text.append(gap, '\n');
    ASSERT_EQ(text.size(), block);
    text += "      Z=2\n      Y=1";
    const auto chars = read_all(text);
    const delivered* tab = find_char(chars, '\t');
    const delivered* b = find_char(chars, 'B');
    ASSERT_TRUE(tab && b) << gap;
    EXPECT_EQ(tab->col, 10u) << gap;
    EXPECT_EQ(b->col, 17u) << gap;
    const delivered* y = find_char(chars, 'Y');
    ASSERT_NE(y, nullptr) << gap;
    EXPECT_EQ(render({y, chars.data() + chars.size()}), "Y=1||") << gap;
  }
}

TEST_F(ReaderTest, NulBytesAreCharactersLikeAnyOther) {
  opt::list = true;
  const std::string text = "      X\0Y = 1\n      Z\n"s;
  ListCapture out;
  const auto chars = read_all(text);
  finish_reader();
  ASSERT_EQ(chars.size(), 23u);
  EXPECT_EQ(chars[7].c, 0);
  EXPECT_EQ(chars[8].c, 'Y');
  EXPECT_EQ(chars[8].col, 9u);
  EXPECT_EQ(out.text(), "\n      1       X\0Y = 1\n      2       Z"s);
}

TEST_F(ReaderTest, BytesAboveOneTwentySevenAreNotNegative) {
  const auto chars = read_all("      X='\xe9\xff'\n");
  EXPECT_EQ(chars[9].c, 0xe9);
  EXPECT_EQ(chars[10].c, 0xff);
}

TEST_F(ReaderTest, LineDirectives) {
  const auto chars = read_all(
      "      X=1\n# 100 \"other.f\"\n      Y=2\n#line 7\n      Z=3\n");
  EXPECT_EQ(render(chars), "      X=1|# 100 \"other.f\"|      Y=2|#line 7|"
                           "      Z=3||");
  const delivered* y = find_char(chars, 'Y');
  EXPECT_EQ(y->line, 100u);
  const delivered* z = find_char(chars, 'Z');
  EXPECT_EQ(z->line, 7u);
  // The last '#' line read carried a number but no name.
  EXPECT_TRUE(pending_line_directive());
  EXPECT_FALSE(pending_line_directive_name());
}

TEST_F(ReaderTest, PendingLineDirectiveIsSetAnewForEveryHashLine) {
  struct Case {
    const char* line;
    bool directive;
    const char* name;  // nullptr: none
    unsigned next_line;
  } cases[] = {
      {"# 100 \"other.f\"", true, "other.f", 100},
      {"#line 12 \"a b.f\" 2", true, "a b.f", 12},
      {"#  \t 5", true, nullptr, 5},
      {"# 5 \"unclosed", true, nullptr, 5},
      {"#define X 1", false, nullptr, 3},
      {"#", false, nullptr, 3},
      {"# \"x.f\"", false, nullptr, 3},
  };
  for (const auto& c : cases) {
    open(std::string("      A\n") + c.line + "\n      B\n");
    // The '#' line is in the lookahead buffer once A has been read.
    while (window.char_now != EOF && window.char_now != 'B') {
      if (window.char_now == '#') {
        EXPECT_EQ(pending_line_directive(), c.directive) << c.line;
        const auto name = pending_line_directive_name();
        if (c.name)
          EXPECT_EQ(name, std::optional<std::string_view>(c.name)) << c.line;
        else
          EXPECT_FALSE(name) << c.line;
      }
      advance_char();
    }
    EXPECT_EQ(window.line_now, c.next_line) << c.line;
  }
}

TEST_F(ReaderTest, SkipBlanksAheadMovesOnlyTheLookahead) {
  open("      X  =\n     &  1\n      Y\n");
  while (window.char_now != 'X') advance_char();
  const int before = window.char_before;
  skip_blanks_ahead();
  EXPECT_EQ(window.char_now, 'X');
  EXPECT_EQ(window.char_before, before);
  EXPECT_EQ(window.col_now, 7u);
  EXPECT_EQ(window.char_ahead, '=');
  advance_char();
  EXPECT_EQ(window.char_now, '=');
  EXPECT_EQ(window.char_before, 'X');
  // Past the line end and the continuation mark.
  skip_blanks_ahead();
  EXPECT_EQ(window.char_now, '=');
  EXPECT_EQ(window.line_now, 1u);
  EXPECT_EQ(window.char_ahead, '1');
  EXPECT_EQ(window.line_ahead, 2u);
  EXPECT_EQ(window.col_ahead, 9u);
  // The next move puts the window in the continuation line.
  advance_char();
  EXPECT_EQ(window.char_now, '1');
  EXPECT_EQ(window.line_now, 2u);
  EXPECT_EQ(window.col_now, 9u);
  // It stops at the end of the statement.
  skip_blanks_ahead();
  EXPECT_EQ(window.char_now, '1');
  EXPECT_EQ(window.char_ahead, EOS);
}

TEST_F(ReaderTest, SkipBlanksAheadPassesBlanksUpToTheLineEnd) {
  // Blanks up to column 72, or up to the end of a shorter line, and on
  // after the continuation mark.
  for (int length : {12, 15, 16, 17, 24, 40, 71, 72}) {
    open("      X = A" + std::string(size_t(length - 11), ' ') + "\n     &" +
         std::string(9, ' ') + "B\n");
    while (window.char_now != 'A') advance_char();
    skip_blanks_ahead();
    EXPECT_EQ(window.char_now, 'A') << length;
    EXPECT_EQ(window.char_ahead, 'B') << length;
    EXPECT_EQ(window.line_ahead, 2u) << length;
    EXPECT_EQ(window.col_ahead, 16u) << length;
    advance_char();
    EXPECT_EQ(window.char_now, 'B') << length;
    EXPECT_EQ(window.line_now, 2u) << length;
    EXPECT_EQ(window.col_now, 16u) << length;
  }
  // Over a continuation line of blanks up to an inline comment or its end.
  for (int blanks : {1, 2, 7, 8, 9, 20}) {
    const std::string pad(size_t(blanks), ' ');
    for (const std::string& rest : {"! c"s, ""s}) {
      open("      X = A\n     &" + pad + rest + "\n     &  B\n");
      while (window.char_now != 'A') advance_char();
      skip_blanks_ahead();
      EXPECT_EQ(window.char_ahead, 'B') << blanks << rest;
      EXPECT_EQ(window.line_ahead, 3u) << blanks << rest;
      EXPECT_EQ(window.col_ahead, 9u) << blanks << rest;
    }
  }
  // Up to an inline comment, which ends the statement.
  for (int blanks : {1, 2, 7, 8, 9, 20}) {
    open("      X = A" + std::string(size_t(blanks), ' ') + "! c\n      Y\n");
    while (window.char_now != 'A') advance_char();
    skip_blanks_ahead();
    EXPECT_EQ(window.char_now, 'A') << blanks;
    EXPECT_EQ(window.char_ahead, EOS) << blanks;
    advance_char();
    EXPECT_EQ(window.char_now, EOS) << blanks;
  }
}

TEST_F(ReaderTest, BlankSkipsAheadLeaveTheWindowAsSingleMovesDo) {
  // Passing white space by the lookahead alone, wherever it stands (in the
  // label field at a statement start, before and after a continuation mark,
  // tabs, lines that a line directive numbers like the one before), then
  // moving on, must give every other character the line, column and start
  // of statement that single moves give it.
  const std::string texts[] = {
      "      X  =\n     &  1\n      Y\n",
      "\tX = 1\n\t  Y = 2\n",
      "      X = A \t\n     &\t B\n     & \tC\n      D\n",
      "      X =\nC comment\n\n     &    1 + \n     &2\n",
      "      X = 1\n# 3\n      Y = 2\n     & + 3\n",
      "  10  X = 1\n   20 Y =\n     1  2\n",
      "      X = A +\n     $              B +  ! c\n     &   \t  C +\n"
      "     &                                                            D\n",
      // Runs of blanks shorter and longer than eight and sixteen, up to
      // column 72, into a tab, a '!' and a continuation mark.
      "      X =       A +        B +         C +                 D\n",
      "      X =" + std::string(62, ' ') + "E\n",
      "      X =" + std::string(61, ' ') + "EF\n",
      "      X =          \t  A +           ! c\n      Y = 2\n",
      "      X = 1 +" + std::string(58, ' ') + "2\n     &" +
          std::string(17, ' ') + "3\n",
  };
  for (const auto& text : texts) {
    struct seen {
      int c;
      unsigned line, col;
      bool start;
    };
    auto run = [&](bool skip_ahead) {
      std::vector<seen> out;
      open(text);
      for (int guard = 0; window.char_now != EOF && guard < 10000; guard++) {
        // The tokenizer clears the mode once it has looked at a character
        // that is not white space.
        if (window.char_now != ' ' && window.char_now != '\t' &&
            window.char_now != '\n') {
          out.push_back({window.char_now, window.line_now, window.col_now,
                         window.stmt_start_mode});
          window.stmt_start_mode = false;
        }
        if (skip_ahead) skip_blanks_ahead();
        advance_char();
      }
      return out;
    };
    const auto single = run(false), skipping = run(true);
    ASSERT_EQ(skipping.size(), single.size()) << text;
    for (size_t i = 0; i < single.size(); i++) {
      EXPECT_EQ(skipping[i].c, single[i].c) << text << " " << i;
      EXPECT_EQ(skipping[i].line, single[i].line) << text << " " << i;
      EXPECT_EQ(skipping[i].col, single[i].col) << text << " " << i;
      EXPECT_EQ(skipping[i].start, single[i].start) << text << " " << i;
    }
  }
}

TEST(BlankRunEnd, StopsWhereOneCharacterAtATimeStops) {
  // Every start and bound over runs of blanks of many lengths, each ended
  // by another character.
  char room[MAX_LINE_LENGTH] = {};
  std::string text;
  for (int run = 0; text.size() + size_t(run) < 80; run++)
    text += std::string(size_t(run), ' ') + "A";
  memcpy(room, text.data(), text.size());
  for (int last = 0; last <= 72; last++)
    for (int i = 0; i <= last; i++) {
      int expected = i;
      while (expected < last && room[expected] == ' ') expected++;
      EXPECT_EQ(blank_run_end(room, i, last), expected) << i << " " << last;
    }
}

TEST_F(ReaderTest, StatementStartModeAndPreviousStatementLine) {
  open("      X=\n     &1\nC\n      Y=2\n");
  while (!(window.char_now == EOS && window.line_now == 4)) {
    // The tokenizer clears the mode once it has looked at a character.
    window.stmt_start_mode = false;
    advance_char();
    EXPECT_EQ(window.stmt_start_mode, window.char_before == EOS) << window.line_now << window.col_now;
  }
  // At the EOS before Y, messages about the statement before name line 2,
  // where X=1 ended.
  EXPECT_EQ(window.char_before, '1');
  EXPECT_EQ(window.prev_stmt_first_line, 2u);
}

TEST_F(ReaderTest, LineCounts) {
  const unsigned long total = line_counts.total_line_count, stmts = line_counts.stmt_line_count;
  ListCapture out;
  read_all("C one\n      X=1\n\n     &+2\n# 5\n      END");
  EXPECT_EQ(line_counts.total_line_count - total, 6u);
  EXPECT_EQ(line_counts.stmt_line_count - stmts, 4u);
}

TEST_F(ReaderTest, ListingPrintsEveryLineInOrder) {
  opt::list = true;
  ListCapture out;
  read_all("C head\n      X = 1\n\n      Y = 2\n     & + 3\nC tail\n");
  finish_reader();
  EXPECT_EQ(out.text(),
            "\n      1 C head"
            "\n      2       X = 1"
            "\n      3 "
            "\n      4       Y = 2"
            "\n      5      & + 3"
            "\n      6 C tail");
}

// The number takes six columns and grows past them; the text goes out
// whole, NUL bytes and a line of the full kept length included.
TEST_F(ReaderTest, NumberedLineWidths) {
  const std::string full(MAX_LINE_LENGTH, 'x');
  const struct {
    unsigned number;
    std::string text, printed;
  } cases[] = {
      {1, "      X = 1", "\n      1       X = 1"},
      {0, "", "\n      0 "},
      {999999, "C", "\n 999999 C"},
      {1000000, "C", "\n 1000000 C"},
      {4294967295u, "C", "\n 4294967295 C"},
      {12, "A\0B"s, "\n     12 A\0B"s},
      {7, full, "\n      7 " + full},
  };
  for (const auto& c : cases) {
    ListCapture out;
    print_source_line(list_stream, c.text.data(), c.text.size(), c.number);
    EXPECT_EQ(out.text(), c.printed) << c.number;
  }
}

// Lines numbered one after another, with carries into new digits and
// jumps, interleaved with other writes to the same stream, on a fully
// buffered, a line-buffered and an unbuffered stream.
TEST_F(ReaderTest, NumberedLinesInSequence) {
  const unsigned numbers[] = {8,      9,      10,      11,      99,     100,
                              3,      99999,  100000,  999998,  999999, 1000000,
                              1000001, 9999999, 10000000, 4294967294u,
                              4294967295u, 0, 1, 1, 2};
  std::string expected;
  for (const unsigned n : numbers) {
    char prefix[32];
    std::snprintf(prefix, sizeof prefix, "\n %6u ", n);
    expected += prefix;
    expected += "L";
    if (n % 3 == 0) expected += "|";
  }
  for (const int mode : {_IOFBF, _IOLBF, _IONBF}) {
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(std::setvbuf(f, nullptr, mode, 64), 0);
    for (const unsigned n : numbers) {
      print_source_line(f, "L", 1, n);
      if (n % 3 == 0) std::fputs("|", f);
    }
    std::fflush(f);
    std::rewind(f);
    std::string got;
    for (int c; (c = std::getc(f)) != EOF;) got += char(c);
    std::fclose(f);
    EXPECT_EQ(got, expected) << "buffering mode " << mode;
  }
}

TEST_F(ReaderTest, ListingInDecTabFormat) {
  opt::list = true;
  opt::source = 1;
  ListCapture out;
  read_all("\tX = 1\n\t1+ 2\n12\tY\t= 3\n");
  finish_reader();
  EXPECT_EQ(out.text(),
            "\n      1       X = 1"
            "\n      2       1+ 2"
            "\n      3 12    Y\t= 3");
}

TEST_F(ReaderTest, EchoWithoutListing) {
  ListCapture out;
  open("      X=1\n      Y=2\n      Z=3\n");
  while (window.char_now != 'Z') advance_char();
  // Line 3 holds char_now and is printed once; line 1 is no longer held.
  EXPECT_TRUE(echo_source_line(3));
  EXPECT_TRUE(echo_source_line(3));
  EXPECT_FALSE(echo_source_line(1));
  EXPECT_EQ(out.text(), "\n      3       Z=3");
  drain();
  finish_reader();
  EXPECT_EQ(out.text(), "\n      3       Z=3");
}

TEST_F(ReaderTest, FrameSavesAndRestoresTheWindow) {
  open("      X=1\n      Y=2\n      Z=3\n");
  while (window.char_now != '=' || window.line_now != 2) advance_char();
  reader_frame frame;
  save_reader_frame(frame);
  const int now = window.char_now, ahead = window.char_ahead;

  FILE* other = tmpfile();
  fputs("      A=1\n", other);
  rewind(other);
  reading_file_name = "inc.f";
  init_reader(other);
  EXPECT_EQ(reader_input(), other);
  EXPECT_EQ(render(drain()), "      A=1||");
  fclose(other);

  restore_reader_frame(frame);
  EXPECT_EQ(reading_file_name, "prog.f");
  EXPECT_EQ(window.char_now, now);
  EXPECT_EQ(window.char_ahead, ahead);
  EXPECT_EQ(render(drain()), "=2|      Z=3||");
}

}  // namespace
