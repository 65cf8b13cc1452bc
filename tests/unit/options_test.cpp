/*
 * Feeds command-line option strings to the option parser and checks the resulting opt:: variables
 * and the exact text written to stderr. The settings are globals shared by the tests, so the
 * fixture restores the defaults before and after each one. A test may call apply several times,
 * and each call builds on the settings left by the last.
 */
#include "base/options.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace {

class OptionsTest : public ::testing::Test {
 protected:
  void SetUp() override { reset_options_to_defaults(); }
  void TearDown() override { reset_options_to_defaults(); }

  // Applies options as on the command line; returns what went to stderr.
  std::string apply(std::initializer_list<const char*> options) {
    // Paired with GetCapturedStderr below, which ends the capture. Googletest allows one stderr
    // capture at a time, so apply must not be nested.
    testing::internal::CaptureStderr();
    for (const char* o : options) {
      apply_option(o, "commandline");
      // Runs after each option, not after the whole list, so that options following a reset act on
      // the reset values. The derived settings come last because the reset may change what they
      // are computed from.
      check_reset_if_needed();
      update_derived_settings();
    }
    return testing::internal::GetCapturedStderr();
  }
};

TEST_F(OptionsTest, SwitchNamesUseThreeCharacters) {
  EXPECT_EQ(apply({"-lis"}), "");
  EXPECT_TRUE(opt::list);
  // After "no" the letters "lis" select the switch and the rest is ignored.
  apply({"-nolistingxyz"});
  EXPECT_FALSE(opt::list);
  apply({"-listing"});
  EXPECT_TRUE(opt::list);
  apply({"-nonovice"});
  EXPECT_FALSE(opt::novice);
  apply({"-novice"});  // "nov" names the switch itself
  EXPECT_TRUE(opt::novice);
  // Two letters are too few to select a switch.
  EXPECT_EQ(apply({"-li"}), "\nUnknown commandline switch: -li\n");
}

TEST_F(OptionsTest, NumericValues) {
  struct Case {
    const char* option;
    int wrap;
    const char* err;
  } cases[] = {
      {"-wrap", 79, ""},
      {"-nowrap", 0, ""},
      {"-wrap=NO", 0, ""},
      {"-wrap=60", 60, ""},
      {"-wrap: 61xyz", 61, ""},
      {"-wrap60", 79, ""},
      {"-wrap=abc", 5, "Setting garbled: -wrap=abc: ignored\n"},
      {"-wrap=", 79, ""},
      {"-wrap=-3", 0,
       "\nSetting: wrap outside limits 0 to 999: set to default 0\n"},
      {"-wrap=99999999999999999999", 999,
       "\nSetting: wrap outside limits 0 to 999: set to default 999\n"},
  };
  for (const auto& c : cases) {
    // 5 is a value no other row expects, so the garbled row shows that the old setting is kept.
    opt::wrap = 5;
    EXPECT_EQ(apply({c.option}), c.err) << c.option;
    EXPECT_EQ(opt::wrap, c.wrap) << c.option;
  }
  EXPECT_EQ(apply({"-columns=200"}),
            "\nSetting: columns outside limits 72 to 132: set to default 132\n");
  EXPECT_EQ(opt::columns, 132);
  // Unlike columns, which falls back to its upper limit, intrinsic falls back to 222 although 223
  // is allowed.
  EXPECT_EQ(apply({"-intrinsic=300"}),
            "\nSetting: intrinsic outside limits 0 to 223: set to default 222\n");
  EXPECT_EQ(opt::intrinsic, 222);
  apply({"-calltree=99"});
  EXPECT_EQ(opt::calltree, 1);
}

TEST_F(OptionsTest, DerivedDigits) {
  // Each decimal digit is a setting of its own: 213 splits into 2, 1 and 3, and the last digit of
  // 123 gives intrinsic_set.
  apply({"-usage=213", "-intrinsic=123"});
  EXPECT_EQ(opt::usage_subprogs, 2);
  EXPECT_EQ(opt::usage_common, 1);
  EXPECT_EQ(opt::usage_locals, 3);
  EXPECT_EQ(opt::intrinsic_set, 3);
  EXPECT_FALSE(update_derived_settings());  // no change since last time
  // Writing the variable directly bypasses apply, so the derived values are stale until the next
  // update, which reports the change.
  opt::intrinsic = 2;
  EXPECT_TRUE(update_derived_settings());
}

TEST_F(OptionsTest, StringSettings) {
  // String settings without a "no" form are reported as unknown switches, with the "no" kept in
  // the message.
  EXPECT_EQ(apply({"-noinclude", "-nooutput"}),
            "\nUnknown commandline switch: -noinclude\n"
            "\nUnknown commandline switch: -nooutput\n");
  EXPECT_EQ(apply({"-include"}), "String setting missing: -include: ignored\n");
  EXPECT_EQ(apply({"-nof77=long-line"}),
            "No string setting allowed for -nof77=long-line: ignored\n");
  apply({"-portability"});
  EXPECT_EQ(opt::portability, "all,");
  EXPECT_TRUE(opt::portability_tab);
  apply({"-output=run"});
  EXPECT_EQ(opt::output, "run");
  EXPECT_TRUE(opt::output_name_pending);
}

TEST_F(OptionsTest, WarningLists) {
  apply({"-f77"});
  EXPECT_EQ(opt::f77, "all");
  EXPECT_TRUE(opt::f77_vms_io && opt::f77_accept_type);
  apply({"-nof77"});
  EXPECT_EQ(opt::f77, "none");
  EXPECT_FALSE(opt::f77_vms_io || opt::f77_accept_type);

  apply({"-f77=long-line,no-long-name"});
  EXPECT_TRUE(opt::f77_long_line);
  EXPECT_FALSE(opt::f77_long_name);
  // A colon separates words as a comma does, and "long-n" is enough to tell long-name from
  // long-line.
  apply({"-f77=long-n:long-lines"});
  EXPECT_TRUE(opt::f77_long_name);

  EXPECT_EQ(apply({"-f77=long"}), "\nAmbiguous warning option: long: ignored\n");
  // The bad word is skipped and the rest of the list is still read: no-cpp draws no message.
  EXPECT_EQ(apply({"-f77=c,no-cpp"}), "\nAmbiguous warning option: c: ignored\n");
  apply({"-f77=cpp"});
  EXPECT_TRUE(opt::f77_cpp);
  // "cp" is already unique where "c" was not; cpp was switched on just before so that the change
  // shows.
  apply({"-f77=no-cp"});
  EXPECT_FALSE(opt::f77_cpp);

  apply({"-pretty=no-c"});
  EXPECT_FALSE(opt::pretty_continuation);
  EXPECT_EQ(apply({"-pretty=zzz,no-long"}),
            "\nUnknown warning option: zzz: ignored\n");
  EXPECT_FALSE(opt::pretty_long_line);

  EXPECT_EQ(apply({"-truncation=no-xyz"}),
            "\nUnknown warning option: no-xyz: ignored\n");
  // Words take effect from left to right: none clears the group, then promotion is set again.
  apply({"-truncation=none,promotion"});
  EXPECT_TRUE(opt::truncation_promotion);
  EXPECT_FALSE(opt::truncation_type_demotion);
}

TEST_F(OptionsTest, LongWarningWordIsCutTo32Characters) {
  // 32 characters of "no-" + 29 x 'z' are unknown; the cut keeps it short.
  std::string word(40, 'z');
  // The word here is 40 letters z with no prefix; the message shows the first 32 and drops 8.
  std::string option = "-pretty=" + word;
  EXPECT_EQ(apply({option.c_str()}),
            "\nUnknown warning option: " + std::string(32, 'z') + ": ignored\n");
}

TEST_F(OptionsTest, WarningListHelpCountsAsInput) {
  unsigned before = file_counter;
  ListCapture out;
  apply({"-portability=help"});
  EXPECT_EQ(file_counter, before + 1);
  // Puts the counter back by hand so that the extra count does not reach later tests.
  file_counter = before;
  EXPECT_EQ(out.text(),
            "\nPortability Warning Options:"
            "\n  backslash [no]: Backslash in standard-conforming strings"
            "\n  common-alignment [no]: COMMON not in descending size order"
            "\n  hollerith [no]: Hollerith constants (except in FORMAT)"
            "\n  long-string [no]: Strings over 255 chars long"
            "\n  mixed-equivalence [no]: Different data types equivalenced"
            "\n  mixed-size [no]: Default and explicit size types mixed"
            "\n  real-do [no]: Non-integer DO loops"
            "\n  tab [no]: Tabs in source code"
            "\nPrefix option with no- to turn off warning"
            "\nSpecial keywords:"
            "\n  help: Print this list"
            "\n  all: Set all options"
            "\n  none: Clear all options\n");
}

TEST_F(OptionsTest, CheckResetKeepsFourSettings) {
  // Quiet, wrap, source and wordsize must outlive the reset; list is set as well to show that an
  // ordinary switch does not.
  apply({"-quiet", "-wrap=50", "-source=3", "-wordsize=2", "-list"});
  apply({"-nocheck"});
  EXPECT_TRUE(check_reset_done());
  EXPECT_FALSE(opt::general_checks);
  EXPECT_FALSE(opt::novice || opt::extern_ || opt::pure || opt::list);
  EXPECT_TRUE(opt::quiet);
  EXPECT_EQ(opt::wrap, 50);
  EXPECT_EQ(opt::source, 3);
  EXPECT_EQ(opt::wordsize, 2);
  EXPECT_EQ(opt::usage, 0);
  EXPECT_EQ(opt::columns, 72);
  EXPECT_EQ(opt::pretty, "none");
  EXPECT_FALSE(opt::pretty_long_line || opt::truncation_promotion);
  // Later options turn single checks on again; the reset happens once.
  apply({"-list", "-check", "-nocheck"});
  // List was set before the second -nocheck, so a repeated reset would have cleared it.
  EXPECT_TRUE(opt::list);
  EXPECT_FALSE(opt::general_checks);
}

}  // namespace
