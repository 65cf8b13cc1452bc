// The name hash table, the local and global tables, and what a unit reset
// leaves of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "base/run.h"
#include "base/options.h"
#include "diag/diag.h"
#include "symtab/pools.h"
#include "symtab/symtab.h"

namespace {

class SymtabTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_options_to_defaults();
    reading_file_name = "prog.f";
    // The reader stands at line 42.
    set_source_view({[](unsigned) { return false; }, [] { return 0u; },
                     [] { return 42u; }, [] { return 0u; }});
    include_depth = 0;
    init_symbol_tables();
  }
  void TearDown() override {
    reset_options_to_defaults();
    init_symbol_tables();
    clear_source_view();
  }
};

TEST_F(SymtabTest, HashOfNamesByGroupsOfFour) {
  struct Case {
    const char* name;
    uint32_t hash;
    bool sixchar;
    int slot;
  } cases[] = {
      {"A", 0x41000000u, false, 3250},
      {"ABCD", 0x41424344u, false, 13336},
      // "ABCD" ^ "E\0\0\0"
      {"ABCDE", 0x04424344u, false, 17370},
      // "ABCD" ^ "EFG\0"
      {"ABCDEFG", 0x04040444u, false, 19360},
      {"ABCDEFH", 0x04040B44u, false, 222},
      // Only "ABCDEF" counts under sixchar: "ABCD" ^ "EF\0\0".
      {"ABCDEFG", 0x04044344u, true, 14558},
      {"ABCDEFH", 0x04044344u, true, 14558},
      {"SQRT", 0x53515254u, false, 7440},
      {"XYZ", 0x58595a00u, false, 9082},
      // Two whole groups, then one character more.
      {"ABCDEFGH", 0x0404040Cu, false, 19304},
      {"ABCDEFGHI", 0x4D04040Cu, false, 16192},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", 0x6F6D0018u, false, 9614},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", 0x04044344u, true, 14558},
  };
  for (const auto& c : cases) {
    opt::sixchar = c.sixchar;
    init_symbol_tables();
    EXPECT_EQ(hash_name(c.name), c.hash) << c.name;
    const int slot = find_hash_slot(c.name);
    EXPECT_EQ(slot, c.slot) << c.name << " sixchar " << c.sixchar;
    EXPECT_STREQ(slot_name(slot), c.name);
  }
}

TEST_F(SymtabTest, SixcharNamesShareAProbeSequenceButNotASlot) {
  opt::sixchar = true;
  init_symbol_tables();
  const int g = find_hash_slot("ABCDEFG");
  const int h = find_hash_slot("ABCDEFH");
  EXPECT_EQ(g, 14558);
  EXPECT_EQ(h, 14559);
  EXPECT_EQ(find_hash_slot("ABCDEFG"), g);
  EXPECT_EQ(find_hash_slot("ABCDEFH"), h);
  opt::sixchar = false;
  init_symbol_tables();
  EXPECT_EQ(find_hash_slot("ABCDEFG"), 19360);
  EXPECT_EQ(find_hash_slot("ABCDEFH"), 222);
}

TEST_F(SymtabTest, ProbingPastTakenSlots) {
  // AAA, NYS and RWL all hash to slot 10010.
  EXPECT_EQ(find_hash_slot("AAA"), 10010);
  EXPECT_EQ(find_hash_slot("NYS"), 10011);
  EXPECT_EQ(find_hash_slot("RWL"), 10012);
  EXPECT_EQ(find_hash_slot("NYS"), 10011);
  // The probe wraps round the end of the table: BHBU and CQUQ hash to the
  // last slot.
  EXPECT_EQ(find_hash_slot("BHBU"), HASH_SIZE - 1);
  EXPECT_EQ(find_hash_slot("CQUQ"), 0);
  // A claimed slot has a copy of the name and no links.
  char name[] = "TEMP";
  const int slot = find_hash_slot(name);
  EXPECT_NE(slot_name(slot), name);
  name[0] = 'X';
  EXPECT_STREQ(slot_name(slot), "TEMP");
  const hash_slot& s = hash_table[slot];
  EXPECT_EQ(s.local, nullptr);
  EXPECT_EQ(s.local_common, nullptr);
  EXPECT_EQ(s.global, nullptr);
  EXPECT_EQ(s.global_common, nullptr);
}

TEST_F(SymtabTest, LookupByLengthTakesOnlyThatManyCharacters) {
  // "AAAAAAAAB" hashes as "B" (two equal groups cancel): same probe
  // sequence, different lengths.
  const int b = find_hash_slot("B");
  const int long_b = find_hash_slot("AAAAAAAAB");
  EXPECT_NE(b, long_b);
  EXPECT_EQ(long_b, (b + 1) % HASH_SIZE);
  static const struct {
    const char* text;
    size_t length;
    const char* name;
  } cases[] = {
      {"BXYZ", 1, "B"},            // the text goes on past the name
      {"B", 1, "B"},
      {"AAAAAAAABCD", 9, "AAAAAAAAB"},
      {"AAAAAAAAB", 9, "AAAAAAAAB"},
      {"AAAAAAAAX", 8, "AAAAAAAA"},  // a new name, claimed with its length
  };
  for (const auto& c : cases) {
    const int slot = find_hash_slot(c.text, c.length);
    EXPECT_STREQ(slot_name(slot), c.name) << c.text << " " << c.length;
    EXPECT_EQ(find_hash_slot(c.name), slot) << c.name;
    EXPECT_EQ(lookup_hash_slot(c.name), slot) << c.name;
  }
  EXPECT_EQ(find_hash_slot("BXYZ", 1), b);
  EXPECT_EQ(find_hash_slot("AAAAAAAAB"), long_b);
}

TEST_F(SymtabTest, NamesOfOneHashAndLengthKeepSlotsOfTheirOwn) {
  // Swapping the characters at i and i + 4 keeps the hash (the two stand
  // at the same place of their groups) and the length, so the second name
  // probes the first one's slot and only the comparison of the characters
  // tells them apart; every such pair of positions of names of 5 to 12
  // characters is tried, in a table that has seen neither name.
  const std::string base = "ABCDEFGHIJKL";
  for (size_t n = 5; n <= base.size(); n++) {
    for (size_t i = 0; i + 4 < n; i++) {
      init_symbol_tables();
      const std::string first = base.substr(0, n);
      std::string second = first;
      std::swap(second[i], second[i + 4]);
      ASSERT_EQ(hash_name(first.c_str()), hash_name(second.c_str()));
      const int a = find_hash_slot(first.c_str());
      const int b = find_hash_slot(second.c_str(), n);
      EXPECT_EQ(b, (a + 1) % HASH_SIZE) << first << " " << second;
      EXPECT_STREQ(slot_name(a), first.c_str());
      EXPECT_STREQ(slot_name(b), second.c_str());
      EXPECT_EQ(find_hash_slot(first.c_str(), n), a) << first;
      EXPECT_EQ(find_hash_slot(second.c_str()), b) << second;
    }
  }
}

TEST_F(SymtabTest, ShortNamesSharingASlotAreToldApart) {
  // Names of up to four characters are compared by the word their hash
  // makes of them.  For each pair of lengths, the first two names of that
  // many characters (of A-Z and 0-9) whose first slots agree are entered
  // into an empty table: the second goes to the next slot, each is found at
  // its own, and a third name of the first slot stays unknown.
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  auto names_of = [&](size_t n) {
    std::vector<std::string> all{""};
    for (size_t k = 0; k < n; k++) {
      std::vector<std::string> longer;
      for (const auto& a : all)
        for (char c : letters) longer.push_back(a + c);
      all.swap(longer);
    }
    return all;
  };
  for (size_t m = 2; m <= 4; m++) {
    for (size_t n = m; n <= 4; n++) {
      std::vector<std::string> first_of(HASH_SIZE);
      for (const auto& a : names_of(m)) first_of[hash_name(a.c_str()) % HASH_SIZE] = a;
      std::vector<std::string> found;
      for (const auto& b : names_of(n)) {
        const std::string& a = first_of[hash_name(b.c_str()) % HASH_SIZE];
        if (!a.empty() && a != b) {
          found = {a, b};
          break;
        }
      }
      ASSERT_EQ(found.size(), 2u) << m << " " << n;
      init_symbol_tables();
      const int a = find_hash_slot(found[0].c_str());
      const int b = find_hash_slot(found[1].c_str(), n);
      EXPECT_EQ(b, (a + 1) % HASH_SIZE) << found[0] << " " << found[1];
      EXPECT_EQ(find_hash_slot(found[0].c_str()), a) << found[0];
      EXPECT_EQ(find_hash_slot(found[1].c_str()), b) << found[1];
      EXPECT_STREQ(slot_name(b), found[1].c_str());
      // The same after the first became a global and the unit was reset.
      add_global_entry(a, TYPE_SUBROUTINE, CLASS_SUBPROGRAM);
      reset_unit_tables();
      EXPECT_EQ(find_hash_slot(found[1].c_str()), b) << found[1];
      EXPECT_EQ(find_hash_slot(found[0].c_str()), a) << found[0];
    }
  }
}

TEST(SameNameChars, EveryPositionOfNamesUpToTwelveCharacters) {
  // Two names of n characters that differ at one position only, for every
  // position: the comparison sees it.  The characters beyond n differ too
  // and must not count.
  for (size_t n = 0; n <= 12; n++) {
    const std::string a = std::string("ABCDEFGHIJKL").substr(0, n) + "1234";
    const std::string same = a.substr(0, n) + "5678";
    EXPECT_TRUE(same_name_chars(a.data(), same.data(), n)) << n;
    for (size_t p = 0; p < n; p++) {
      std::string b = same;
      b[p] = char(b[p] ^ 0x20);
      EXPECT_FALSE(same_name_chars(a.data(), b.data(), n)) << n << " at " << p;
      EXPECT_FALSE(same_name_chars(b.data(), a.data(), n)) << n << " at " << p;
    }
  }
}

TEST_F(SymtabTest, LookupClaimsNothingAndMadeUpNamesKeepTheirText) {
  EXPECT_EQ(lookup_hash_slot("AAA"), -1);
  EXPECT_EQ(lookup_hash_slot("AAA"), -1);
  static const char made_up[] = "%MAIN";
  const int slot = find_hash_slot_keeping_text(made_up);
  EXPECT_EQ(slot_name(slot), made_up);
  EXPECT_EQ(lookup_hash_slot("%MAIN"), slot);
  EXPECT_EQ(find_hash_slot("%MAIN"), slot);
}

TEST_F(SymtabTest, LocalEntries) {
  include_depth = 1;
  const int slot = find_hash_slot("B");
  local_entry* var = add_local_entry(slot, TYPE_INTEGER, CLASS_VAR);
  include_depth = 0;
  local_entry* block = add_local_entry(slot, TYPE_COMMON, CLASS_COMMON);
  // One name, a variable and a common block at once.
  EXPECT_EQ(hash_table[slot].local, var);
  EXPECT_EQ(hash_table[slot].local_common, block);
  EXPECT_EQ(var->name, slot_name(slot));
  EXPECT_EQ(var->equiv_next, var);
  EXPECT_EQ(var->size, 4);
  EXPECT_EQ(var->type, TYPE_INTEGER);
  EXPECT_EQ(var->storage_class, CLASS_VAR);
  EXPECT_TRUE(var->in_include);
  EXPECT_FALSE(block->in_include);
  EXPECT_EQ(block->size, 0);
  EXPECT_EQ(block->info.none, nullptr);
  // Table order is creation order.
  ASSERT_EQ(local_entry_count(), 2);
  EXPECT_EQ(&local_table()[0], var);
  EXPECT_EQ(&local_table()[1], block);
  // An entry made after a reset is zeroed again.
  var->is_used = var->is_set = true;
  reset_unit_tables();
  EXPECT_EQ(local_entry_count(), 0);
  local_entry* again = add_local_entry(find_hash_slot("B"), 0, CLASS_VAR);
  EXPECT_FALSE(again->is_used);
  EXPECT_FALSE(again->is_set);
  EXPECT_EQ(again->size, 0);
}

TEST_F(SymtabTest, GlobalEntries) {
  const int slot = find_hash_slot("SUB");
  global_entry* sub = add_global_entry(slot, TYPE_SUBROUTINE, CLASS_SUBPROGRAM);
  global_entry* block = add_global_entry(slot, TYPE_COMMON, CLASS_COMMON);
  global_entry* func =
      add_global_entry(find_hash_slot("F"), TYPE_REAL, CLASS_SUBPROGRAM);
  EXPECT_EQ(hash_table[slot].global, sub);
  EXPECT_EQ(hash_table[slot].global_common, block);
  EXPECT_STREQ(sub->name, "SUB");
  EXPECT_NE(sub->name, slot_name(slot));  // a copy in global string space
  EXPECT_EQ(func->size, 4);
  EXPECT_EQ(func->info.none, nullptr);
  EXPECT_EQ(func->link.none, nullptr);
  ASSERT_EQ(global_entry_count(), 3);
  EXPECT_EQ(&global_table()[2], func);
  // The global names survive the unit, at their own slot again.
  reset_unit_tables();
  EXPECT_EQ(lookup_hash_slot("SUB"), slot);
  EXPECT_EQ(hash_table[slot].global, sub);
  EXPECT_EQ(hash_table[slot].global_common, block);
  EXPECT_EQ(hash_table[slot].local, nullptr);
  EXPECT_EQ(slot_name(slot), block->name);
  EXPECT_EQ(find_hash_slot("F"), lookup_hash_slot("F"));
  EXPECT_EQ(hash_table[find_hash_slot("F")].global, func);
}

TEST_F(SymtabTest, ResetReentersGlobalsAsIntoAnEmptyTable) {
  // AAA takes 10010 as a local name, so the global NYS made later in the
  // unit sits at 10011.  Entered again into an empty table, NYS gets 10010,
  // and AAA, met again in the next unit, probes past it.
  EXPECT_EQ(find_hash_slot("AAA"), 10010);
  const int nys = find_hash_slot("NYS");
  EXPECT_EQ(nys, 10011);
  global_entry* g = add_global_entry(nys, TYPE_SUBROUTINE, CLASS_SUBPROGRAM);
  reset_unit_tables();
  EXPECT_STREQ(slot_name(10010), "NYS");
  EXPECT_EQ(hash_table[10010].global, g);
  EXPECT_EQ(slot_name(10011), nullptr);
  EXPECT_EQ(hash_table[10011].global, nullptr);
  EXPECT_EQ(find_hash_slot("AAA"), 10011);
  EXPECT_EQ(find_hash_slot("NYS"), 10010);
}

// The hash table as resetting describes it: every slot cleared, then every
// global name entered again in table order; names claimed as met.
class reference_hash_table {
 public:
  void reset() {
    names_.assign(HASH_SIZE, std::string());
    for (const auto& g : globals_) names_[probe(g)] = g;
  }
  int find(const std::string& name) {
    const int slot = probe(name);
    names_[slot] = name;
    return slot;
  }
  void add_global(const std::string& name) { globals_.push_back(name); }

 private:
  int probe(const std::string& name) const {
    for (uint32_t h = hash_name(name.c_str());; h++) {
      const int slot = int(h % uint32_t(HASH_SIZE));
      if (names_[slot].empty() || names_[slot] == name) return slot;
    }
  }
  std::vector<std::string> names_;
  std::vector<std::string> globals_;
};

TEST_F(SymtabTest, SlotsMatchTheReferenceOverManyUnits) {
  // Names from a small alphabet collide often; some become globals, some
  // stay local; the sixchar switch changes between some units.
  std::mt19937 random(7);
  const char letters[] = "ANYSRWLBHCQU";
  auto random_name = [&] {
    std::string s;
    const int n = 1 + int(random() % 8);
    for (int i = 0; i < n; i++) s += letters[random() % 12];
    return s;
  };
  reference_hash_table ref;
  ref.reset();
  for (int unit = 0; unit < 60; unit++) {
    // Options change between files: just before a reset, or after the
    // last reset and before the next file's names are met.
    if (unit % 15 == 14) opt::sixchar = !opt::sixchar;
    reset_unit_tables();
    ref.reset();
    if (unit % 15 == 7) opt::sixchar = !opt::sixchar;
    for (int k = 0; k < 200; k++) {
      const std::string name = random_name();
      const int slot = find_hash_slot(name.c_str());
      ASSERT_EQ(slot, ref.find(name)) << "unit " << unit << " " << name;
      if (random() % 10 == 0 && global_entry_count() < 2000) {
        if (random() % 2 == 0) {
          add_global_entry(slot, TYPE_UNDEF, CLASS_SUBPROGRAM);
          ref.add_global(name);
        } else {
          add_local_entry(slot, TYPE_UNDEF, CLASS_VAR);
        }
      }
    }
  }
}

TEST_F(SymtabTest, LocalTableHoldsExactlyItsCapacity) {
  char name[16];
  for (int i = 0; i < LOCSYMTABSZ; i++) {
    snprintf(name, sizeof name, "V%d", i);
    add_local_entry(find_hash_slot(name), TYPE_UNDEF, CLASS_VAR);
  }
  EXPECT_EQ(local_entry_count(), LOCSYMTABSZ);
  const int extra = find_hash_slot("ONEMORE");  // a slot, but no entry
  EXPECT_EXIT(add_local_entry(extra, TYPE_UNDEF, CLASS_VAR),
              ::testing::ExitedWithCode(1),
              "Oops at line 42 in file prog.f -- out of space in local symbol "
              "table\nRecompile me with larger LOCSYMTABSZ value\n\n"
              "Scrutor aborted\n");
  // Emptied at the next unit.
  reset_unit_tables();
  EXPECT_EQ(local_entry_count(), 0);
  EXPECT_EQ(hash_table[find_hash_slot("V1")].local, nullptr);
}

TEST_F(SymtabTest, GlobalTableHoldsExactlyItsCapacity) {
  char name[16];
  for (int i = 0; i < GLOBSYMTABSZ; i++) {
    snprintf(name, sizeof name, "G%d", i);
    add_global_entry(find_hash_slot(name), TYPE_UNDEF, CLASS_SUBPROGRAM);
    if (i % 3000 == 2999) reset_unit_tables();
  }
  EXPECT_EQ(global_entry_count(), GLOBSYMTABSZ);
  const int extra = find_hash_slot("ONEMORE");
  EXPECT_EXIT(add_global_entry(extra, TYPE_UNDEF, CLASS_SUBPROGRAM),
              ::testing::ExitedWithCode(1),
              "out of space in global symbol table\nRecompile me with "
              "larger GLOBSYMTABSZ value\n");
  // Every global is found at its slot after a reset.
  reset_unit_tables();
  for (int i = 0; i < GLOBSYMTABSZ; i += 997) {
    snprintf(name, sizeof name, "G%d", i);
    const int slot = lookup_hash_slot(name);
    ASSERT_GE(slot, 0) << name;
    EXPECT_EQ(hash_table[slot].global, &global_table()[i]);
  }
}

TEST_F(SymtabTest, FullHashTableStopsTheRun) {
  // Every identifier takes a slot, also one that never gets an entry.
  char name[16];
  for (int i = 0; i < HASH_SIZE; i++) {
    snprintf(name, sizeof name, "N%d", i);
    find_hash_slot(name);
  }
  EXPECT_EQ(find_hash_slot("N0"), lookup_hash_slot("N0"));
  EXPECT_EXIT(find_hash_slot("ONEMORE"), ::testing::ExitedWithCode(1),
              "out of space in hash table");
  reset_unit_tables();
  EXPECT_EQ(lookup_hash_slot("N0"), -1);
}

}  // namespace

// The order is strcmp's, bytes compared as unsigned, a name before the
// longer names it begins; entries of equal names keep their order.  Short
// lists and long ones (each name three times, or often enough for several
// rounds of merging with a short last run) are sorted alike.  Names that
// agree in their first eight characters, or end there, are ordered by the
// rest.
TEST(SortByName, OrderOfStrcmpAndStableForEqualNames) {
  const std::vector<const char*> names = {
      "AB", "A",  "ABC", "B",   "A1",   "AB", "$X", "_Y",    "Z9",
      "A",  "ZZ", "AB1", "\x80", "AB",  "a",  "X_", "ABCDEFGHIJKL",
      "ABCDEFGHIJKM", "ABCDEFGHIJK", "ABCDEFGH", "ABCDEFGH\x80", "ABCDEFG",
      "ABCDEFGH1", "ABCDEFGI", "ABCDEFGH0Z", "ABCDEFGH"};
  for (const int copies : {1, 3, 23}) {
    std::vector<local_entry> entries(names.size() * size_t(copies));
    for (size_t i = 0; i < entries.size(); i++) entries[i].name = names[i % names.size()];
    std::vector<local_entry*> sorted, expected;
    for (auto& e : entries) sorted.push_back(&e);
    if (copies > 3) std::shuffle(sorted.begin(), sorted.end(), std::mt19937(7));
    expected = sorted;
    std::stable_sort(expected.begin(), expected.end(),
                     [](const local_entry* a, const local_entry* b) {
                       return std::strcmp(a->name, b->name) < 0;
                     });
    sort_by_name(sorted.data(), int(sorted.size()));
    EXPECT_EQ(sorted, expected) << copies;
    EXPECT_STREQ(sorted.front()->name, "$X");
    EXPECT_STREQ(sorted.back()->name, "\x80");
  }
}
