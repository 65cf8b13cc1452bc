// The look-ahead of the tokenizer over a statement broken into
// continuation lines, and the reader's statement text behind it.

#include <gtest/gtest.h>

#include <string>

#include "tokenizer_support.h"

namespace {

using ContinuedLookahead = TokenizerTest;

struct broken_case {
  const char* broken;
  const char* one_line;  // the same statement unbroken
  const char* expected;
  bool parse;
};

// The text that decides the reading stands on a later line, past comment
// lines, D lines, blank lines and inline comments.
TEST_F(ContinuedLookahead, ReadsAsOnOneLine) {
  const broken_case cases[] = {
      {"      DO 10 I\n     &  = 1, 5\n", "      DO 10 I = 1, 5\n",
       "DO int:10 id:I = int:1 , int:5", false},
      {"      DO 10 I\nC     a comment\n\nD     X = 1\n     &  = 1.5\n",
       "      DO 10 I = 1.5\n", "id:DO10I = real:1.5", false},
      {"      DO 20\n     &  I = 1, 5\n", "      DO 20 I = 1, 5\n",
       "DO int:20 id:I = int:1 , int:5", false},
      {"      DO 10 I = 1 ! not yet\n     &  , 5\n", "      DO 10 I = 1 , 5\n",
       "DO int:10 id:I = int:1 , int:5", false},
      {"      DO 10 I = '!'\n     &, 5\n", "      DO 10 I = '!', 5\n",
       "DO int:10 id:I = str:'! , int:5", false},
      {"      DO 10 I = F(1,\n     &  2), 5\n", "      DO 10 I = F(1, 2), 5\n",
       "DO int:10 id:I = id:F ( int:1 , int:2 ) , int:5", false},
      {"      DO 10 W\n     &HILE (X)\n", "      DO 10 WHILE (X)\n",
       "DO int:10 WHILE ( id:X )", false},
      {"      IF (I .EQ.\n     &  1) = 2\n", "      IF (I .EQ. 1) = 2\n",
       "id:IF ( id:I .EQ. int:1 ) = int:2", false},
      {"      READ\n     &X = 2\n", "      READX = 2\n", "id:READX = int:2",
       false},
      {"      CALL X(1)\n     &  = 2\n", "      CALLX(1) = 2\n",
       "id:CALLX ( int:1 ) = int:2", false},
      {"      CALL X(1)\nC     a comment\n\n*\n     &  = 2\n",
       "      CALLX(1) = 2\n", "id:CALLX ( int:1 ) = int:2", false},
      {"      IF (I .EQ. 1)\n\n     0\n", "      IF (I .EQ. 1)\n",
       "IF ( id:I .EQ. int:1 )", false},
      {"      X = 1.E\n     &Q.2\n", "      X = 1.EQ.2\n",
       "id:X = int:1 .EQ. int:2", false},
      {"      PARAMETER (Z = (1.0,\n     &  2.0))\n",
       "      PARAMETER (Z = (1.0,  2.0))\n",
       "PARAMETER ( id:Z = cplx:(1.0, 2.0) )", true},
      {"      DATA Z / (1\n     &.5, -2\n     &.0) /\n",
       "      DATA Z / (1.5, -2.0) /\n", "DATA id:Z / cplx:(1.5, -2.0) /", true},
  };
  for (const auto& c : cases) {
    ListCapture out;
    EXPECT_EQ(words(c.broken, c.parse), c.expected) << c.broken;
    EXPECT_EQ(words(c.one_line, c.parse), c.expected) << c.one_line;
  }
}

// A DEC tab continuation line gives its text from the column after its
// mark.
TEST_F(ContinuedLookahead, DecTabContinuation) {
  opt::source |= opt::SOURCE_DEC_TAB;
  ListCapture out;
  EXPECT_EQ(words("\tDO 10 I\n\t1= 1, 5\n"), "DO int:10 id:I = int:1 , int:5");
  EXPECT_EQ(words("\tDO 10 I\n\t1= 1.5\n"), "id:DO10I = real:1.5");
}

// A line that ends inside a Hollerith constant is read as padded to the
// columns limit: 2HB takes the B and one blank, so the ')' on the next line
// closes the group and the '=' after it makes an assignment.  Read
// without the padding, the constant would take the ')'.
TEST_F(ContinuedLookahead, HollerithTakesThePadding) {
  ListCapture out;
  const std::string w = words("      IF(2HB\n     &) = 1\n");
  EXPECT_EQ(w.rfind("id:IF ( hol:", 0), 0u) << w;
  EXPECT_NE(w.find(") = int:1"), std::string::npos) << w;
}

// Reading ahead for the look-ahead reports nothing by itself: the findings
// about the lines read ahead come when the window reaches them, once, in
// the order and at the places they had before.
TEST_F(ContinuedLookahead, LinesReadAheadReportInTheirPlace) {
  opt::f77_d_comment = true;
  opt::f77_inline_comment = true;
  ListCapture out;
  read_all(
      "      DO 10 I\n"
      "D     debug\n"
      "     &  = 1 ! first\n"
      "     &  , 5\n"
      "      X = 1\n");
  const std::string text = out.text();
  const size_t d_line = text.find("near line 2 col 1");
  const size_t comment = text.find("near line 3 col 13");
  ASSERT_NE(d_line, std::string::npos) << text;
  ASSERT_NE(comment, std::string::npos) << text;
  EXPECT_LT(d_line, comment);
  EXPECT_EQ(text.find("near line 2 col 1", d_line + 1), std::string::npos) << text;
  EXPECT_EQ(text.find("near line 3 col 13", comment + 1), std::string::npos) << text;
}

// The listing, the messages and every token's position are the same
// whether the look-ahead read lines ahead or not: a statement ended by a
// name reads the next line ahead (CALL X could go on as CALL X = 1).
TEST_F(ContinuedLookahead, ListingUnchangedByReadingAhead) {
  const std::string source =
      "      PROGRAM P\n"
      "      CALL X\n"
      "C     between\n"
      "      GO TO 10\n"
      "   10 DO 20 I\n"
      "     &   = 1, 2\n"
      "   20 CONTINUE\n"
      "      END\n";
  opt::list = true;
  std::string listed;
  std::vector<read_token> tokens;
  {
    ListCapture out;
    tokens = read_all(source, true);
    listed = out.text();
  }
  for (int n = 1; n <= 8; n++)
    EXPECT_NE(listed.find("\n      " + std::to_string(n) + " "), std::string::npos)
        << "line " << n << " missing from\n" << listed;
  // Each line is listed once, in order.
  size_t at = 0;
  for (int n = 1; n <= 8; n++) {
    const size_t p = listed.find("\n      " + std::to_string(n) + " ", at);
    ASSERT_NE(p, std::string::npos) << listed;
    at = p + 1;
  }
  bool found = false;
  for (const auto& t : tokens)
    if (t.code == tok_DO) {
      found = true;
      EXPECT_EQ(t.line, 5u);
      EXPECT_EQ(t.col, 7u);
    }
  EXPECT_TRUE(found);
}

// The look-ahead reads the comment lines after DO 10 I, and the line that
// continues it, ahead of the window, past the end of an input block; the
// next block is read over the whole of the first, and the lines read
// ahead still give what they held.
TEST_F(ContinuedLookahead, LinesReadAheadOutliveTheirBlock) {
  const size_t block = size_t(1) << 16;
  std::string tail;
  for (int i = 0; i < 7000; i++) tail += "      Y = 2\n";
  for (size_t before_end = 10; before_end < 200; before_end += 23) {
    std::string text;
    auto comment = [&](size_t dashes) {
      text += 'C';
      text.append(dashes, '-');
      text += '\n';
    };
    while (text.size() + 400 < block) comment(70);
    comment(block - before_end - text.size() - 15);
    text += "      DO 10 I\n";
    for (int i = 0; i < 6; i++) comment(30);
    text += "     &  = 1, 5\n" + tail;
    const std::string got = words(text);
    EXPECT_EQ(got.substr(0, 30), "DO int:10 id:I = int:1 , int:5") << before_end;
    size_t ys = 0;
    for (size_t at = 0; (at = got.find("id:Y", at)) != std::string::npos; at++) ys++;
    EXPECT_EQ(ys, 7000u) << before_end;
  }
}

// The lines of a CALL are looked at for an '=' where they stand in the
// input block; where one of them runs past the end of the block, they are
// read ahead instead, and the '=' on the last line still makes the
// statement an assignment (and its absence a CALL).
TEST_F(ContinuedLookahead, EqualsSignPastTheEndOfABlock) {
  const size_t block = size_t(1) << 16;
  for (const bool assignment : {true, false}) {
    for (size_t before_end = 3; before_end < 120; before_end += 13) {
      std::string text;
      while (text.size() + 200 < block) text += "C" + std::string(70, '-') + "\n";
      text += "C" + std::string(block - before_end - text.size() - 16, '-') + "\n";
      text += "      CALL X(1,\n";
      text += "     &  2,\n";
      text += "C     comment\n";
      text += "     &  3)\n";
      text += assignment ? "     &  = 4\n" : "      Y = 4\n";
      const std::string got = words(text);
      EXPECT_EQ(got, assignment ? "id:CALLX ( int:1 , int:2 , int:3 ) = int:4"
                                : "CALL id:X ( int:1 , int:2 , int:3 ) ; id:Y = int:4")
          << before_end;
    }
  }
}

// A line the look-ahead found in one input block is not taken for the
// line that stands at the same place in the next block: CALL S(1, is
// decided by its continuation line, and every line of the next block is
// read for what it is.
TEST_F(ContinuedLookahead, LineSeenAheadStaysInItsBlock) {
  const size_t block = size_t(1) << 16;
  std::string text = "      CALL S(1,\n     &  2)  = 3\n";
  const std::string line = "      X = 12345\n";
  ASSERT_EQ(text.size(), 2 * line.size());
  const size_t lines = 2 * block / line.size();
  for (size_t i = 2; i < lines; i++) text += line;
  const std::string got = words(text);
  const std::string first = "id:CALLS ( int:1 , int:2 ) = int:3";
  EXPECT_EQ(got.substr(0, first.size()), first);
  size_t xs = 0;
  for (size_t at = 0; (at = got.find("; id:X = int:12345", at)) != std::string::npos; at++) xs++;
  EXPECT_EQ(xs, lines - 2);
}

// The lines the look-ahead passes report, when the window reaches them,
// what the full tests of a line find: a DEC tab continuation mark, on the
// line after CALL S(1, which the look-ahead passes to the next statement.
TEST_F(ContinuedLookahead, LineSeenAheadStillReports) {
  opt::source |= opt::SOURCE_DEC_TAB;
  opt::f77_dec_tab = true;
  ListCapture out;
  EXPECT_EQ(words("\tCALL S(1,\n\t1  2)\n\tX = 1\n"),
            "CALL id:S ( int:1 , int:2 ) ; id:X = int:1");
  EXPECT_NE(out.text().find("near line 2 col 7"), std::string::npos) << out.text();
}

}  // namespace
