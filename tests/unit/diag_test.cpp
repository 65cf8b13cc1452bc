#include "diag/diag.h"

#include <gtest/gtest.h>

#include "lexer/reader.h"
#include "test_support.h"

namespace {

class DiagTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_options_to_defaults();
    leave_reader_idle();  // messages echo through the reader
    reading_file_name = "prog.f";
    reset_file_counts();
  }
  // Several tests change opt::novice, opt::list or opt::wrap; the reset keeps that from reaching
  // tests of other fixtures.
  void TearDown() override { reset_options_to_defaults(); }
};

TEST_F(DiagTest, NoviceFormPositions) {
  struct Case {
    unsigned line, col;
    const char* expected;
  } cases[] = {
      {0, 999, "\nWarning in file prog.f: text"},
      {12, 999, "\nWarning near line 12 file prog.f: text"},
      {12, 5, "\nWarning near line 12 col 5 file prog.f: text"},
  };
  for (const auto& c : cases) {
    // A fresh capture for each case, so the comparison sees one message only.
    ListCapture out;
    report_warning(c.line, c.col, "text");
    EXPECT_EQ(out.text(), c.expected) << c.line << "," << c.col;
  }
  // The count runs on over the loop, one for each case, so a case added above raises it.
  EXPECT_EQ(file_warning_count, 3u);
  EXPECT_EQ(file_error_count, 0u);
}

// The line passed, 9, is not printed: column 0 makes the message take 7 from the window and show
// no column.
TEST_F(DiagTest, ColumnZeroNamesThePreviousStatement) {
  window.prev_stmt_first_line = 7;
  ListCapture out;
  report_error(9, 0, "bad");
  EXPECT_EQ(out.text(), "\nError near line 7 file prog.f: bad");
  EXPECT_EQ(file_error_count, 1u);
}

// The terse form says "near" unless a column is printed with the line.
TEST_F(DiagTest, TerseForm) {
  opt::novice = false;
  window.prev_stmt_first_line = 3;
  struct Case {
    unsigned line, col;
    const char* expected;
  } cases[] = {
      {12, 5, "\n\"prog.f\", line 12 col 5: Warning: text"},
      {12, 999, "\n\"prog.f\", near line 12: Warning: text"},
      {12, 0, "\n\"prog.f\", near line 3: Warning: text"},
      {0, 999, "\n\"prog.f\": Warning: text"},
  };
  for (const auto& c : cases) {
    ListCapture out;
    report_warning(c.line, c.col, "text");
    EXPECT_EQ(out.text(), c.expected);
  }
}

TEST_F(DiagTest, KindsAndNonstandardTail) {
  ListCapture out;
  report_appearance(0, 999, "a");
  report_nonportable(0, 999, "b");
  report_nonstandard(0, 999);
  add_message_text(": inline comment");
  EXPECT_EQ(out.text(),
            "\nPossibly misleading appearance in file prog.f: a"
            "\nNonportable usage in file prog.f: b"
            "\nWarning in file prog.f: Nonstandard syntax : inline comment");
  // All three kinds count as warnings, whatever heading they print.
  EXPECT_EQ(file_warning_count, 3u);
}

TEST_F(DiagTest, FileNamedWithListingOnlyInsideIncludeFiles) {
  opt::list = true;
  ListCapture out;
  report_warning(4, 999, "x");
  report_warning(0, 999, "y");
  // With a listing every line is visible, so a column gets a caret.
  report_warning(4, 3, "z");
  EXPECT_EQ(out.text(),
            "\nWarning near line 4: x\nWarning: y"
            "\n          ^\nWarning near line 4 col 3: z");
}

TEST_F(DiagTest, WrapsBeforeThePieceThatPassesTheWidth) {
  // "Warning in file prog.f:" reaches column 24; the blank makes it 25.
  const char* text = "aaaa bbbb cccc dddd";
  // Width 0 turns wrapping off. A blank goes with the word after it, so it opens the new line. At
  // 12 the heading has already passed the width, so even "aaaa" moves down; "aaaa bbbb" then takes
  // 9 characters and " cccc" would pass 12.
  struct Case {
    int wrap;
    const char* expected;
  } cases[] = {
      {0, "aaaa bbbb cccc dddd"},
      {79, "aaaa bbbb cccc dddd"},
      // 25+4=29 fits, +5=34 passes 30: break before " bbbb".
      {30, "aaaa\n bbbb cccc dddd"},
      {12, "\naaaa bbbb\n cccc dddd"},
      {35, "aaaa bbbb\n cccc dddd"},
      // A piece longer than the width is never broken.
      {3, "\naaaa\n bbbb\n cccc\n dddd"},
  };
  for (const auto& c : cases) {
    opt::wrap = c.wrap;
    ListCapture out;
    report_warning(0, 999, text);
    EXPECT_EQ(out.text(), std::string("\nWarning in file prog.f: ") + c.expected)
        << "wrap " << c.wrap;
  }
}

TEST_F(DiagTest, MessageColumnCountsFiveDigitsAtMost) {
  opt::wrap = 0;
  ListCapture out;
  // The six-digit line number adds only 5 to the column, which gives 38.
  report_warning(123456, 999, "");
  // 1 + len("Warning") + 11 + 5 + len(" file prog.f") + ":" + " "
  EXPECT_EQ(msg_column, 1 + 7 + 11 + 5 + 12 + 1 + 1);
  report_warning(12, 345, "");
  // The 16 is " near line " (11) and " col " (5); the 2 and 3 are the digits of 12 and 345.
  EXPECT_EQ(msg_column, 1 + 7 + 16 + 2 + 3 + 12 + 1 + 1);
  opt::novice = false;
  report_warning(12, 345, "");
  EXPECT_EQ(msg_column, 1 + 8 + 12 + 2 + 10 + 1);
}

// The separating blank is a piece of its own: it brings the column to 30, which still fits, so it
// ends the first line and only "b" moves down.
TEST_F(DiagTest, WrapAppliesAcrossAddedTexts) {
  opt::wrap = 30;
  ListCapture out;
  report_warning(0, 999, "aaaa");  // column 29 after it
  add_message_text("b");           // " " then "b": 31 > 30
  EXPECT_EQ(out.text(), "\nWarning in file prog.f: aaaa \nb");
}

// Internal errors go to stderr, not to the listing, and leave the file's error count alone.
TEST_F(DiagTest, NonFatalInternalErrorContinues) {
  testing::internal::CaptureStderr();
  report_internal_error(INTERNAL_NONFATAL, 5, 999, "include files nested too deep");
  internal_error_tail("more");
  report_internal_error(INTERNAL_NONFATAL, 0, 999, "x");
  report_internal_error(INTERNAL_NONFATAL, 5, 7, "y");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "\nOops at line 5 in file prog.f -- include files nested too deep more"
            "\nOops in file prog.f -- x"
            "\nOops at line 5 at col 7 in file prog.f -- y");
  EXPECT_EQ(file_error_count, 0u);
}

// EXPECT_EXIT runs the call in a child process, so the exit does not end the test program; the
// text is a pattern matched against the child's stderr.
TEST_F(DiagTest, FatalInternalErrorExitsWithStatusOne) {
  EXPECT_EXIT(report_internal_error(INTERNAL_FATAL, 0, 999, "out of space"),
              testing::ExitedWithCode(1),
              "Oops in file prog.f -- out of space\nScrutor aborted\n");
}

}  // namespace
