// The front end on input at and beyond its limits: every byte value in
// every kind of place, lines of any length, statements of thousands of
// lines, expressions nested deeper than the parser's stacks, thousands of
// labels, names of every length, and units with more names than the tables
// hold.  Whatever the input, a file ends with its summary line: findings,
// never a crash, a hang or a read past a buffer; only a full table stops the
// run, with its message and exit status 1.
//
// The inputs are generated here and read through the fuzz targets' runs
// (fuzz/fuzz_support.h): the whole front end, as the driver runs it for one
// file, with the run's state reset first.

#include <dirent.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/run.h"
#include "base/options.h"
#include "driver/driver.h"
#include "fuzz_support.h"
#include "lexer/include.h"
#include "symtab/symtab.h"
#include "test_support.h"

namespace {

// What the run of `text` printed, as a source file or as an include file.
// The settings are the defaults, but every message is on one line, and
// those named by the letters of `settings` (fuzz_apply_option_line); the
// line that names them is the input's first line.
std::string run(const std::string& source, bool as_include = false,
                const std::string& settings = "") {
  const std::string text = "*FUZZ X" + settings + "\n" + source;
  StreamCapture out;
  fuzz_set_listing(out.stream());
  const auto* data = reinterpret_cast<const uint8_t*>(text.data());
  if (as_include)
    fuzz_include_file(data, text.size());
  else
    fuzz_source_file(data, text.size());
  fuzz_set_listing(nullptr);
  return out.text();
}

// The summary that ends every file read.
bool finished(const std::string& listing) {
  return listing.find("detected in file fuzz.f") != std::string::npos;
}

// The text of a statement cut into an initial line and continuation lines
// of 60 characters.
std::string statement(const std::string& text) {
  std::string s = "      ";
  for (size_t i = 0; i < text.size(); i += 60) {
    if (i > 0) s += "     &";
    s += text.substr(i, 60) + "\n";
  }
  return s;
}

// A distinct name for every n: a letter and base-36 digits.
std::string name_of(const char* first, int n) {
  std::string digits;
  do {
    digits.insert(digits.begin(), "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[n % 36]);
    n /= 36;
  } while (n > 0);
  return first + digits;
}

int open_descriptors() {
  int n = 0;
  if (DIR* d = opendir("/proc/self/fd")) {
    while (readdir(d)) n++;
    closedir(d);
  }
  return n;
}

class FrontEndLimitsTest : public ::testing::Test {
 protected:
  // The streams of the runs are opened before a test counts descriptors.
  void SetUp() override { fuzz_start(); }
  void TearDown() override {
    list_stream = stdout;
    reset_options_to_defaults();
    reset_run_state();
  }
};

TEST_F(FrontEndLimitsTest, EveryByteValueInEveryKindOfPlace) {
  for (int b = 0; b < 256; b++) {
    const std::string c(1, char(b));
    std::string text;
    for (int col : {1, 3, 6, 7, 20, 72, 73, 132, 133}) {
      std::string line = "      X = 1 + 2 * Y(3) - 'S'";
      line.resize(140, ' ');
      line[size_t(col - 1)] = char(b);
      text += line + "\n";
    }
    text += "      S = 'A" + c + "B'\n";
    text += "      H = 3HA" + c + "B\n";
    text += "  100 FORMAT (I5, " + c + "F8.2)\n";
    text += "      A = B ." + c + ". C\n";
    text += "C " + c + "\n";
    text += std::string(200, char(b)) + "\n";
    text += "      END\n";
    const std::string listing = run(text);
    EXPECT_TRUE(finished(listing)) << b;
    // A control character or a byte above 126 in the statement text is
    // never taken for anything but an illegal character.
    const bool white = b == ' ' || b == '\t' || b == '\n' || b == '\r' ||
                       b == '\v' || b == '\f';
    if (!white && (b < 32 || b > 126)) {
      EXPECT_GE(count_of(listing, "Illegal character"), 5) << b;
    }
  }
}

TEST_F(FrontEndLimitsTest, LinesOfAnyLength) {
  for (size_t n : {0ul, 1ul, 5ul, 6ul, 7ul, 71ul, 72ul, 73ul, 131ul, 132ul,
                   133ul, 1000ul, 100000ul, 1000000ul}) {
    for (char fill : {'A', ' ', '!', '9', '\'', '(', '\t', '*', '\0'}) {
      const std::string line(n, fill);
      for (const std::string& text :
           {line + "\n      END\n", "      X = " + line + "\n      END\n",
            "      X = 1\n" + line, "      X = 1\n     &" + line}) {
        EXPECT_TRUE(finished(run(text))) << n << " " << int(fill);
      }
    }
  }
}

TEST_F(FrontEndLimitsTest, ThousandsOfContinuationLines) {
  // One statement of 20001 lines: noted once, no error.
  std::string sum = "      X = 1\n";
  for (int i = 0; i < 20000; i++) sum += "     &  + 1\n";
  sum += "      END\n";
  std::string listing = run(sum, false, "F");
  EXPECT_TRUE(finished(listing));
  EXPECT_EQ(count_of(listing, "> 19 continuation lines"), 1) << listing.substr(0, 2000);
  EXPECT_EQ(count_of(listing, "Error"), 0) << listing.substr(0, 2000);

  // A string and a Hollerith constant running over thousands of lines are
  // longer than a token's text can hold: they are cut, and read to their
  // end.
  std::string constants = "      CHARACTER S*8000\n      S = 'A\n";
  for (int i = 0; i < 5000; i++) constants += "     &" + std::string(66, 'B') + "\n";
  constants += "     &C'\n      H = 99999HA\n";
  for (int i = 0; i < 1000; i++) constants += "     &" + std::string(66, 'D') + "\n";
  constants += "      END\n";
  listing = run(constants);
  EXPECT_TRUE(finished(listing));
  EXPECT_EQ(count_of(listing, "Error"), 1) << listing.substr(0, 2000);
  EXPECT_EQ(count_of(listing, "Hollerith constant ends prematurely"), 1);
}

TEST_F(FrontEndLimitsTest, NestingDeeperThanTheParserStacks) {
  const std::string deep = std::string(20000, '(') + "A" + std::string(20000, ')');
  const std::string after = "      Y = 1 +\n      Z = (\n      END\n";
  for (bool as_include : {false, true}) {
    const int descriptors = open_descriptors();
    const std::string listing = run(statement("X = " + deep) + after, as_include);
    EXPECT_TRUE(finished(listing)) << as_include;
    EXPECT_EQ(count_of(listing, "parser stack overflow"), 1) << as_include;
    // The rest of the file is not parsed; the unit that the top-level file
    // of an include file opened is ended at the end of that file.
    EXPECT_EQ(count_of(listing, "Error"), as_include ? 2 : 1) << listing;
    EXPECT_EQ(count_of(listing, "file fuzz.f: missing END statement inserted at end of file"),
              as_include ? 1 : 0) << listing;
    // An include file left open by the stopped parse is closed with its file.
    EXPECT_EQ(include_depth, 0);
    EXPECT_EQ(open_descriptors(), descriptors) << as_include;
  }

  // Below the limit the nesting is only an expression.
  const std::string nested = std::string(4000, '(') + "A" + std::string(4000, ')');
  const std::string listing = run(statement("X = " + nested) + "      END\n");
  EXPECT_EQ(count_of(listing, "Error"), 0) << listing.substr(0, 2000);
}

TEST_F(FrontEndLimitsTest, ThousandsOfLabels) {
  std::string text;
  for (int label = 1; label <= 99999; label++) {
    char line[40];
    snprintf(line, sizeof line, "%5d GO TO %d\n", label, label == 99999 ? 1 : label + 1);
    text += line;
  }
  text += "      END\n";
  const std::string listing = run(text);
  EXPECT_TRUE(finished(listing));
  EXPECT_EQ(count_of(listing, "Error"), 0) << listing.substr(0, 2000);
}

TEST_F(FrontEndLimitsTest, NamesOfEveryLength) {
  // Names of 1 to 2000 characters (beyond the 1320 characters a token's
  // text holds, the rest of a name is dropped), written across continuation
  // lines, with every first character a name may have.
  std::string text;
  const char* const firsts[] = {"A", "Z", "$", "_"};
  for (int n = 1; n <= 2000; n++) {
    std::string name = name_of(firsts[n % 4], n);
    name.resize(size_t(n), 'Q');
    text += statement(name + " = 1");
  }
  text += "      END\n";
  const std::string listing = run(text);
  EXPECT_TRUE(finished(listing));
  EXPECT_EQ(count_of(listing, "Error"), 0) << listing.substr(0, 2000);
}

// ---- Full tables stop the run -------------------------------------------

// A subroutine whose DIMENSION statements declare `arrays` arrays: the
// subroutine's own name is a local entry too.
std::string arrays_unit(int arrays) {
  std::string text = "      SUBROUTINE S\n";
  for (int i = 0; i < arrays; i += 6) {
    std::string list;
    for (int k = i; k < i + 6 && k < arrays; k++)
      list += (k > i ? ", " : "") + name_of("A", k) + "(2)";
    text += "      DIMENSION " + list + "\n";
  }
  return text + "      END\n";
}

TEST_F(FrontEndLimitsTest, LocalTableHoldsEightThousandNames) {
  EXPECT_TRUE(finished(run(arrays_unit(LOCSYMTABSZ - 1))));
  EXPECT_EXIT(run(arrays_unit(LOCSYMTABSZ)), ::testing::ExitedWithCode(1),
              "\nOops at line [0-9]+ in file fuzz.f -- out of space in local symbol "
              "table\nRecompile me with larger LOCSYMTABSZ value\n\n"
              "Scrutor aborted\n$");
}

TEST_F(FrontEndLimitsTest, GlobalTableHoldsTwelveThousandUnits) {
  auto units = [](int n) {
    std::string text;
    for (int i = 0; i < n; i++) text += "      SUBROUTINE " + name_of("S", i) + "\n";
    return text;
  };
  EXPECT_TRUE(finished(run(units(GLOBSYMTABSZ))));
  EXPECT_EXIT(run(units(GLOBSYMTABSZ + 1)), ::testing::ExitedWithCode(1),
              "\nOops at line [0-9]+ in file fuzz.f -- out of space in global "
              "symbol table\nRecompile me with larger GLOBSYMTABSZ value\n\n"
              "Scrutor aborted\n$");
}

TEST_F(FrontEndLimitsTest, MoreNamesInOneUnitThanTheHashTableHolds) {
  // Every name takes a hash slot, whether or not it gets a local entry: a
  // unit that names more than the table holds stops the run with the
  // message of the table that fills first.
  std::string text;
  for (int i = 0; i <= HASH_SIZE; i += 4)
    text += "      " + name_of("V", i) + " = " + name_of("V", i + 1) + " + " +
            name_of("V", i + 2) + " + " + name_of("V", i + 3) + "\n";
  text += "      END\n";
  EXPECT_EXIT(run(text), ::testing::ExitedWithCode(1),
              "out of space in (hash|local symbol) table\nRecompile me with "
              "larger (HASH_SIZE|LOCSYMTABSZ) value\n\nScrutor aborted\n$");
}

}  // namespace
