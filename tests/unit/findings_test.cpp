#include "diag/findings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "test_support.h"

namespace {

class FindingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_options_to_defaults();
    leave_reader_idle();
    reading_file_name = "prog.f";
    reset_file_counts();
  }
  void TearDown() override { reset_options_to_defaults(); }
};

std::vector<finding> all_findings() {
  std::vector<finding> ids;
  for (int i = 0; i < finding_count; i++) ids.push_back(finding(i));
  return ids;
}

int slots_of(const finding_entry& f) {
  int n = 0;
  for (int i = 0; i < f.piece_count; i++) n += !f.pieces[i];
  return n;
}

// The option flags of one warning list, found by its option name.
std::set<const bool*> list_flags(const char* option) {
  std::set<const bool*> flags;
  for (int i = 0; i < string_count; i++) {
    if (std::string(string_table[i].name) != option) continue;
    const warning_list& list = *string_table[i].list;
    for (int k = 0; k < list.count; k++) flags.insert(list.entries[k].var);
  }
  return flags;
}

// How a message of each kind begins (novice form, line 3 col 7).
std::string kind_opening(finding_kind kind) {
  const std::string at = " near line 3 col 7 file prog.f: ";
  switch (kind) {
    case finding_kind::error: return "\nError" + at;
    case finding_kind::warning: return "\nWarning" + at;
    case finding_kind::nonstandard: return "\nWarning" + at + "Nonstandard syntax";
    case finding_kind::appearance: return "\nPossibly misleading appearance" + at;
    case finding_kind::nonportable: return "\nNonportable usage" + at;
  }
  return "";
}

// A message's text must start with a fixed piece (every kind but
// nonstandard passes its first piece to the kind operation); no fixed
// piece is empty, which would print a stray blank; the constructs of a
// nonstandard finding start with ": "; and no two rows say the same thing
// under the same gate, as a copied row left unedited would.
TEST_F(FindingsTest, RowsAreWellFormed) {
  std::set<std::tuple<int, const bool*, std::vector<std::string>>> seen;
  for (finding id : all_findings()) {
    const finding_entry& f = finding_info(id);
    SCOPED_TRACE(f.name);
    std::vector<std::string> pieces;
    for (int i = 0; i < f.piece_count; i++) {
      if (f.pieces[i]) {
        EXPECT_STRNE(f.pieces[i], "");
      }
      pieces.push_back(f.pieces[i] ? f.pieces[i] : "<ARG>");
    }
    if (f.kind == finding_kind::nonstandard) {
      if (f.piece_count > 0) {
        ASSERT_NE(f.pieces[0], nullptr);
        EXPECT_EQ(std::string(f.pieces[0]).substr(0, 2), ": ");
      }
    } else {
      ASSERT_GT(f.piece_count, 0);
    }
    EXPECT_TRUE(seen.insert({int(f.kind), f.gate, pieces}).second);
  }
}

// Nonstandard syntax is gated by the f77 list, appearances by the pretty
// list, nonportable usage by the portability list; errors are always given.
TEST_F(FindingsTest, KindsAreGatedByTheirOwnList) {
  const auto f77 = list_flags("f77"), pretty = list_flags("pretty"),
             portability = list_flags("portability");
  ASSERT_FALSE(f77.empty() || pretty.empty() || portability.empty());
  for (finding id : all_findings()) {
    const finding_entry& f = finding_info(id);
    SCOPED_TRACE(f.name);
    switch (f.kind) {
      case finding_kind::error:
        EXPECT_EQ(f.gate, nullptr);
        break;
      case finding_kind::nonstandard:
        EXPECT_TRUE(!f.gate || f77.count(f.gate));
        break;
      case finding_kind::appearance:
        EXPECT_TRUE(pretty.count(f.gate));
        break;
      case finding_kind::nonportable:
        // mixed_size_checks is the mixed-size keyword, or word size 0.
        EXPECT_TRUE(portability.count(f.gate) ||
                    f.gate == &opt::mixed_size_checks);
        break;
      case finding_kind::warning:
        break;
    }
  }
}

// Every finding, with its gate off and on: off it prints and counts
// nothing and says so; on it prints one message and counts it by its kind.
TEST_F(FindingsTest, GateDecidesAndKindCounts) {
  opt::wrap = 0;
  for (finding id : all_findings()) {
    const finding_entry& f = finding_info(id);
    SCOPED_TRACE(f.name);
    const std::vector<std::string_view> parts(size_t(slots_of(f)), "NAME");
    bool* gate = const_cast<bool*>(f.gate);
    for (bool on : {false, true}) {
      if (!gate && !on) continue;
      if (gate) *gate = on;
      reset_file_counts();
      ListCapture out;
      const bool printed =
          report_finding(id, 3, 7, parts.data(), parts.size());
      const std::string text = out.text();
      EXPECT_EQ(printed, on);
      EXPECT_EQ(finding_on(id), on);
      EXPECT_EQ(text.empty(), !on) << text;
      const bool error = f.kind == finding_kind::error;
      EXPECT_EQ(file_error_count, on && error ? 1u : 0u);
      EXPECT_EQ(file_warning_count, on && !error ? 1u : 0u);
      if (on) {
        EXPECT_EQ(count_of(text, "NAME"), slots_of(f)) << text;
        EXPECT_EQ(text.find(kind_opening(f.kind)), 0u) << text;
      }
    }
  }
}

// Whole messages: kind word, fixed pieces and variable parts in table
// order, each piece appended on its own so that lines wrap between pieces
// as the message is composed.
TEST_F(FindingsTest, MessagesReadInPieces) {
  opt::f77_typeless_constant = opt::f77_format_edit_descr = true;
  opt::portability_tab = true;
  struct Case {
    int wrap;
    std::string expected;
    bool (*make)();
  } cases[] = {
      {0, "\nWarning near line 4 col 9 file prog.f: Nonstandard syntax",
       [] { return report(finding::typeless_constant, 4, 9); }},
      {0,
       "\nWarning near line 4 col 9 file prog.f: Nonstandard syntax : edit "
       "descriptor Q",
       [] { return report(finding::format_edit_descriptor, 4, 9, "Q"); }},
      {0,
       "\nNonportable usage in file prog.f: Included file inc.f contains tabs",
       [] {
         return report(finding::included_file_has_tabs, NO_LINE, NO_COLUMN,
                       "inc.f");
       }},
      // The break falls after the blank that joins two pieces, where one
      // text would have kept the blank at the start of the next line.
      {64,
       "\nError near line 4 file prog.f: missing END statement inserted "
       "\nat end of file",
       [] {
         return report(finding::missing_end_at_end_of_file, 4, NO_COLUMN);
       }},
  };
  for (const auto& c : cases) {
    opt::wrap = c.wrap;
    ListCapture out;
    EXPECT_TRUE(c.make());
    EXPECT_EQ(out.text(), c.expected);
  }
}

TEST_F(FindingsTest, WrongNumberOfPartsIsAnInternalError) {
  testing::internal::CaptureStderr();
  ListCapture out;
  report(finding::cannot_dimension, 2, 5);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("wrong number of parts for finding cannot_dimension"),
            std::string::npos)
      << err;
}

}  // namespace
