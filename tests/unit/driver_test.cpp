#include "driver/driver.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/options.h"
#include "base/run.h"
#include "lexer/tokenizer.h"
#include "test_support.h"

namespace {

TEST(FileNames, Extensions) {
  struct Case {
    const char* name;
    bool has_ext;
    const char* with_f;
    const char* with_prj;
  } cases[] = {
      {"prog", false, "prog.f", "prog.prj"},
      {"prog.f", true, "prog.f", "prog.prj"},
      {"prog.for", true, "prog.for", "prog.prj"},
      {"a.b.c", true, "a.b.c", "a.b.prj"},
      {"dir.d/prog", false, "dir.d/prog.f", "dir.d/prog.prj"},
      {"dir.d/prog.x", true, "dir.d/prog.x", "dir.d/prog.prj"},
      {".hidden", true, ".hidden", ".prj"},
      {"dir/.f", true, "dir/.f", "dir/.prj"},
      {"prog.", true, "prog.", "prog.prj"},
      {"", false, ".f", ".prj"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(has_extension(c.name), c.has_ext) << c.name;
    EXPECT_EQ(add_default_extension(c.name, ".f"), c.with_f) << c.name;
    EXPECT_EQ(replace_extension(c.name, ".prj"), c.with_prj) << c.name;
  }
}

TEST(FileNames, EndsWithExtensionIgnoresCase) {
  EXPECT_TRUE(ends_with_extension("lib.PRJ", ".prj"));
  EXPECT_TRUE(ends_with_extension(".prj", ".prj"));
  EXPECT_FALSE(ends_with_extension("prj", ".prj"));
  EXPECT_FALSE(ends_with_extension("lib.prjx", ".prj"));
}

// What processing `text` as the file `name` prints.
std::string listing_of_file(const std::string& text, const char* name) {
  ListCapture out;
  FILE* in = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
  process_file(in, name);
  fclose(in);
  return out.text();
}

// A file is read the same whatever the file before it left behind: the
// reader, the tokenizer's modes and the parser's unit state are reset for
// each file.  The first files stop in the middle of a statement that
// switches a mode, or inside a unit.
TEST(ProcessFile, EachFileStartsAfreshWhateverTheFileBefore) {
  const std::string second =
      "      REAL FUNCTION F(X)\n"
      "      IMPLICIT INTEGER (I-N)\n"
      "      PARAMETER P = 2.0\n"
      "      F = X * P\n"
      "      END\n"
      "      SUBROUTINE S(K)\n"
      "   10 FORMAT (I5)\n"
      "      DO 20 WHILE (K .GT. 0)\n"
      "      K = K - 1\n"
      "   20 CONTINUE\n"
      "      X = (1.0, 2.0)\n"
      "      END\n";
  std::vector<const char*> firsts = {
      "      SUBROUTINE A\n      X = 1\n",
      "      SUBROUTINE A\n   10 FORMAT (I5,\n",
      "      SUBROUTINE A\n      IMPLICIT REAL (A-\n",
      "      SUBROUTINE A\n      X = (1.0,\n",
      "      SUBROUTINE A\n      DO 10 WHILE\n",
      "      SUBROUTINE A\n      INTEGER I\n",
      "      PROGRAM A\n      GOTO 10\n",
      "      SUBROUTINE A\n      X = 'open\n",
      "      SUBROUTINE A\n      X = 2HAB",
  };
  // A statement nested deeper than the parser's stacks stops the parse in
  // the middle of it, with its modes still on.
  std::vector<std::string> nested;
  for (const char* head : {"   10 FORMAT ", "      X = F(1.0, ", "      CALL G(K, "}) {
    std::string text = "      SUBROUTINE A\n" + std::string(head);
    for (int line = 0; line < 200; line++)
      text += (line ? "     +" : "") + std::string(60, '(') + "\n";
    nested.push_back(text);
  }
  for (const std::string& text : nested) firsts.push_back(text.c_str());

  reset_options_to_defaults();
  opt::wrap = 0;
  // As at start-up: without the keyword index FUNCTION after a type name is
  // not taken for the keyword (the test may run alone in its process).
  build_keytab_index();
  reset_run_state();
  const std::string alone = listing_of_file(second, "b.f");
  EXPECT_EQ(alone.find("FUNCTIONF"), std::string::npos) << alone;
  EXPECT_NE(alone.find("0 syntax errors"), std::string::npos) << alone;
  for (const char* first : firsts) {
    reset_run_state();
    listing_of_file(first, "a.f");
    EXPECT_EQ(listing_of_file(second, "b.f"), alone) << first;
  }
  reset_run_state();
  reset_options_to_defaults();
  leave_reader_idle();
}

}  // namespace
