#include "driver/driver.h"

#include <gtest/gtest.h>

#include "base/run.h"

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

}  // namespace
