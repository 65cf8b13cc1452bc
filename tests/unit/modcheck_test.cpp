// The end-of-module checks and the symbol-table listing, on local tables
// filled directly: the exact layout of every list, the header forms, and
// the settings that turn each list on.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/options.h"
#include "base/run.h"
#include "diag/diag.h"
#include "modcheck/lists.h"
#include "modcheck/modcheck.h"
#include "symtab/intrinsic.h"
#include "symtab/pools.h"
#include "symtab/symtab.h"
#include "test_support.h"

namespace {

// Fills symbol tables by hand, runs the end-of-module checks or the name-list printer on them, and
// compares the captured text character for character. A test enters the unit under check, adds
// local entries, sets their flag bits directly, and passes the unit's slot to check(), which
// returns what that one call printed. Options, hash table and file_warning_count are globals: the
// fixture restores them around each test, but within a test they carry over from one check() to
// the next. Two derived fixtures add builders for common block layouts and for equivalence rings.
// Any change of column width, order, blank line or header in the checks shows up here as a text
// difference.
class ModcheckTest : public ::testing::Test {
 protected:
  // The options go back to their defaults before the tables are built, because sixchar changes the
  // hash. The file name set here is the "prog.f" that the expected headers contain. Statement
  // totals and warning counts are cleared as well, since they add up over several units.
  void SetUp() override {
    reset_options_to_defaults();
    update_derived_settings();
    reading_file_name = "prog.f";
    include_depth = 0;
    init_symbol_tables();
    reset_module_checks_for_run();
    reset_file_counts();
  }
  // Options are globals, so one left on by a test would otherwise still be on in whatever runs
  // next in this process. The tables are rebuilt after the options for the same reason as in
  // SetUp.
  void TearDown() override {
    reset_options_to_defaults();
    update_derived_settings();
    init_symbol_tables();
    reset_file_counts();
  }

  // Settings that change the hash (sixchar) need fresh tables.
  void set_usage(int usage) {
    // The option alone is not enough: the settings derived from it have to be recomputed after
    // every change. Most tests of other lists call this with 0, so that their sparsely flagged
    // entries do not also bring out the usage lists.
    opt::usage = usage;
    update_derived_settings();
  }

  // With the default type the entry counts as undeclared, and its type follows from the first
  // letter: IMP is listed as intg*, X as real*. Tests that need a declared type go through
  // declared() or sized().
  static local_entry* add(const char* name, int type = TYPE_UNDEF,
                          int storage_class = CLASS_VAR) {
    return add_local_entry(find_hash_slot(name), type, storage_class);
  }
  // A declared variable whose type statement gave no size.
  static local_entry* declared(const char* name, int type) {
    // An unstated size prints as the bare type name, such as "real". Callers overwrite the size
    // when they want "real8" or "char80".
    local_entry* e = add(name, type);
    e->size = SIZE_UNSTATED;
    return e;
  }
  static local_entry* used_and_set(local_entry* e) {
    // An entry with all three flags appears in no usage list, which makes it a quiet filler. In a
    // function, is_assigned also decides between "modifies" and "may modify" for a dummy argument
    // or common variable.
    e->is_used = e->is_set = e->is_assigned = true;
    return e;
  }
  // The unit's own entries, local and global; returns its slot.
  static int unit(const char* name, int type) {
    // The local and global entries share one hash slot, so the returned number reaches both:
    // module_checks takes it, and tests use it to index hash_table. The module_entry flag keeps
    // the unit's own name out of the usage lists.
    const int slot = find_hash_slot(name);
    local_entry* e = add_local_entry(slot, type, CLASS_VAR);
    e->module_entry = true;
    e->size = SIZE_UNSTATED;
    add_global_entry(slot, type, CLASS_SUBPROGRAM);
    return slot;
  }
  // The two facts are the unit's count of executable statements and whether it had IMPLICIT NONE,
  // as in {7, false} and {0, true}. A new capture is made for every call, so text from an earlier
  // check does not mix with this one's.
  static std::string check(int slot, unit_end_facts facts = {}) {
    ListCapture capture;
    module_checks(slot, facts);
    return capture.text();
  }
  // A linear search by exact name, giving null when the table has no such row. The result goes
  // into info.intrinsic of an intrinsic's entry, or is dereferenced at once, so callers must pass
  // names that the table holds.
  static const intrinsic_row* row_named(const char* name) {
    for (int i = 0; i < INTRINSIC_COUNT; i++)
      if (std::strcmp(intrinsic_table[i].name, name) == 0)
        return &intrinsic_table[i];
    return nullptr;
  }
};

// ---- Usage lists -------------------------------------------------------------

// Every pattern, every exclusion, in both header forms.
TEST_F(ModcheckTest, UsageListsWithTheirExclusionsInBothHeaderForms) {
  const int sub = unit("SUB", TYPE_SUBROUTINE);
  add("A");                                   // never referenced
  add("D")->dummy_arg = true;                 // dummy, never referenced
  add("S")->is_set = true;                    // set only
  local_entry* u = add("U");                  // read before any store
  u->is_used = u->read_before_set = true;
  local_entry* m = add("M");                  // read before a later store
  m->is_used = m->is_set = m->read_before_set = true;
  used_and_set(add("OK"));                    // used and set: not listed
  add("C")->in_common = true;                 // in common: never listed
  local_entry* incp = add("INCP", TYPE_INTEGER);  // include PARAMETER
  incp->in_include = incp->is_parameter = incp->is_set = true;
  add("INCV")->in_include = true;  // include variable, never referenced
  local_entry* incs = add("INCS");  // include variable, set only: listed
  incs->in_include = incs->is_set = true;
  local_entry* p2 = add("P2", TYPE_INTEGER);  // PARAMETER of the source
  p2->is_parameter = p2->is_set = true;
  local_entry* ds = add("DS");  // dummy set only: never listed
  ds->dummy_arg = ds->is_set = true;

  // A name is right-aligned in 10 columns and followed by 9 more, so an entry takes 19. The star
  // of a dummy argument uses the first of those 9, which leaves the next column where it was.
  // Names come out sorted, not in the order added: INCS and P2 stand before S, which was entered
  // first.
  const std::string lists =
      "\n   Variables declared but never referenced:\n"
      "         A                  D*        "
      "\n  * Dummy argument"
      "\n"
      "\n   Variables set but never used:\n"
      "      INCS                 P2                  S         "
      "\n"
      "\n   Variables used before set:\n"
      "         U         "
      "\n"
      "\n   Variables may be used before set:\n"
      "         M         "
      "\n";
  EXPECT_EQ(check(sub), "\nWarning in module SUB file prog.f:" + lists);
  // Warnings are counted per list, not per name: four lists with seven names between them make 4.
  EXPECT_EQ(file_warning_count, 4u);

  reset_file_counts();
  opt::novice = false;
  EXPECT_EQ(check(sub), "\n\"prog.f\" module SUB: Warning:" + lists);
  EXPECT_EQ(file_warning_count, 4u);

  // With the listing on, the variable pass is framed by blank lines.
  opt::list = true;
  const std::string listed = check(sub);
  EXPECT_EQ(listed, "\n\n\"prog.f\" module SUB: Warning:" + lists + "\n");
}

// In the cases below the last digit works on variables: 1 gives the used-before-set list, 2 the
// unreferenced and set-only lists, 3 all of them. The hundreds digit works on statement functions,
// where 1 lists nothing here and 2 or 3 lists STF. The tens digit makes no difference to these
// lists, as 333 and 303 agree.
TEST_F(ModcheckTest, UsageDigitsChooseTheLists) {
  const int sub = unit("SUB", TYPE_SUBROUTINE);
  add("A");
  add("S")->is_set = true;
  local_entry* u = add("U");
  u->is_used = u->read_before_set = true;
  local_entry* f = add("STF", TYPE_INTEGER, CLASS_STMT_FUNCTION);
  f->is_set = true;

  struct Case {
    int usage;
    bool unused_vars, before_set, unused_stmt_fun;
  } cases[] = {
      {333, true, true, true}, {0, false, false, false},
      {1, false, true, false}, {2, true, false, false},
      {200, false, false, true}, {100, false, false, false},
      {303, true, true, true},
  };
  for (const Case& c : cases) {
    set_usage(c.usage);
    const std::string out = check(sub);
    SCOPED_TRACE(c.usage);
    // The bool is compared as 0 or 1, so a list printed twice fails just as a missing one does.
    // The pattern includes the full line of names, so an extra name in the list, such as STF among
    // the variables, fails too.
    EXPECT_EQ(count_of(out, "Variables declared but never referenced:\n"
                            "         A         \n"),
              c.unused_vars);
    EXPECT_EQ(count_of(out, "Variables set but never used:\n"
                            "         S         \n"),
              c.unused_vars);
    EXPECT_EQ(count_of(out, "Variables used before set:\n"
                            "         U         \n"),
              c.before_set);
    EXPECT_EQ(count_of(out, "Statement functions declared but never referenced:\n"
                            "       STF         \n"),
              c.unused_stmt_fun);
    // The header comes out once however many lists follow it, and not at all when there is nothing
    // to list, as for 0 and 100.
    EXPECT_EQ(count_of(out, "module SUB file prog.f:"), out.empty() ? 0 : 1);
  }
}

TEST_F(ModcheckTest, FunctionValueSetButNeverReadIsNotListed) {
  const int fn = unit("F", TYPE_REAL);
  // A function stores its result in its own name and need not read it back, so set-only is normal
  // for F and must not be reported as "set but never used".
  hash_table[fn].local->is_set = true;
  used_and_set(add("X"));
  EXPECT_EQ(check(fn), "");
  // A unit name of a subroutine is not even looked at.
  const int sub = unit("SUB", TYPE_SUBROUTINE);
  EXPECT_EQ(check(sub), "");
}

// ---- Name lists ----------------------------------------------------------------

TEST_F(ModcheckTest, NameListColumnsWidenForLongNamesAndStopAt78) {
  // The first name has 12 characters and overflows the 10-column field, so its entry is 12 + 9 =
  // 21 wide instead of 19. The ten-character name fills the field exactly and widens nothing.
  local_entry* e[6] = {add("ABCDEFGHIJKL"), add("B"), add("C"), add("D"),
                       add("EEEEEEEEEE"), add("F")};
  ListCapture capture;
  // 21 + 19 + 19 + 19 = 78 columns fit; the next entry starts a line.
  print_name_list(list_stream, e, 6, false);
  EXPECT_EQ(capture.text(),
            "\nABCDEFGHIJKL" + std::string(9, ' ') +
                "         B         "
                "         C         "
                "         D         "
                "\nEEEEEEEEEE         "
                "         F         "
                "\n");
}

TEST_F(ModcheckTest, TypeColumnsOfNameLists) {
  // With types shown, the 9 columns after the name hold a colon, a blank and a 7-column type, so
  // entries stay 19 wide and four fit on a line. A character size of 1 prints as plain "char", and
  // an assumed size as "char+".
  local_entry* r8 = declared("R8", TYPE_REAL);
  r8->size = 8;
  local_entry* c80 = declared("C80", TYPE_CHARACTER);
  c80->size = 80;
  local_entry* c1 = declared("C1", TYPE_CHARACTER);
  c1->size = 1;
  local_entry* cs = declared("CS", TYPE_CHARACTER);
  cs->size = SIZE_ASSUMED;
  local_entry* lg = declared("LG", TYPE_LOGICAL);
  local_entry* imp = add("IMP");
  local_entry* sq = add("SQRT", TYPE_UNDEF, CLASS_SUBPROGRAM);
  sq->is_intrinsic = true;
  // The array is deliberately not in alphabetical order: print_name_list prints entries as given,
  // so sorting is up to its caller.
  local_entry* e[] = {r8, c80, c1, cs, lg, imp, sq};
  ListCapture capture;
  // IMP and SQRT both have an undefined type, but only IMP is starred as implicitly typed; the
  // intrinsic is shown as "intrns". The result of 1 therefore stands for IMP.
  EXPECT_EQ(print_name_list(list_stream, e, 7, true), 1);
  EXPECT_EQ(capture.text(),
            "\n        R8: real8  "
            "       C80: char80  "
            "        C1: char   "
            "        CS: char+  "
            "\n        LG: logl   "
            "       IMP: intg*  "
            "      SQRT: intrns "
            "\n");
}

// ---- Symbol-table listing -------------------------------------------------------

TEST_F(ModcheckTest, WholeListingOfAFunctionWithEntryPoints) {
  opt::symtab = true;
  const int fn = unit("F", TYPE_UNDEF);  // FUNCTION F: implicitly real
  hash_table[fn].local->is_set = true;
  local_entry* g = add("G");  // ENTRY G
  // The module_entry flag is what puts G under Entry Points beside F. Both are set but not used,
  // and both stay out of the closing warning. As the unit is a function, they appear among the
  // variables as well.
  g->module_entry = g->is_set = true;
  local_entry* sq = add("SQRT", TYPE_UNDEF, CLASS_SUBPROGRAM);
  sq->is_intrinsic = sq->invoked_as_function = sq->is_used = true;
  sq->info.intrinsic = row_named("SQRT");
  local_entry* ext = add("EXT", TYPE_SUBROUTINE, CLASS_SUBPROGRAM);
  ext->is_external = ext->is_used = true;
  local_entry* fx = add("FN", TYPE_UNDEF, CLASS_SUBPROGRAM);
  fx->is_external = fx->invoked_as_function = fx->is_used = true;
  local_entry* stf = add("STF", TYPE_INTEGER, CLASS_STMT_FUNCTION);
  stf->size = SIZE_UNSTATED;
  stf->is_set = stf->is_used = true;
  add("BLK", TYPE_COMMON, CLASS_COMMON);
  add("NL", TYPE_NAMELIST, CLASS_NAMELIST);
  local_entry* x = declared("X", TYPE_REAL);
  x->dummy_arg = x->is_used = true;
  local_entry* ch = declared("CH", TYPE_CHARACTER);
  // This one entry brings out the "char+ indicates adjustable size" line below the table; the
  // subroutine listing in the next test has no such entry and no such line.
  ch->size = SIZE_ASSUMED;
  ch->dummy_arg = ch->is_used = true;
  local_entry* k = used_and_set(declared("K", TYPE_CHARACTER));
  k->size = 1;
  used_and_set(declared("L", TYPE_CHARACTER))->size = 80;
  used_and_set(add("I"));
  local_entry* arr = used_and_set(declared("ARR", TYPE_REAL));
  arr->is_array = true;
  // Of the two numbers in the shape code, the listing shows the 2, under Dims. Scalars leave that
  // column blank.
  arr->info.shape = make_shape_code(6, 2);
  used_and_set(declared("DD", TYPE_REAL))->size = 8;
  declared("Z", TYPE_REAL);  // never referenced

  EXPECT_EQ(check(fn),
            "\n\nModule F: func: real*\n"
            "\nEntry Points\n"
            "\n         F                  G         \n"
            "\nExternal subprograms referenced:\n"
            "\n       EXT: subr           FN: real*        SQRT: intrns \n"
            "\nStatement functions defined:\n"
            "\n       STF: intg   \n"
            "\nCommon blocks referenced:\n"
            "\n       BLK         \n"
            "\nNamelists defined:\n"
            "\n        NL         \n"
            "\nVariables:\n "
            "\n      Name Type Dims     Name Type Dims"
            "     Name Type Dims     Name Type Dims"
            "\n       ARR real  2         CH char+           DD real8  "
            "          F real*  "
            "\n         G real*            I intg*            K char   "
            "          L char80  "
            "\n         X real             Z real   "
            "\nchar+ indicates adjustable size\n"
            "\n* Variable not declared. Type has been implicitly defined.\n"
            "\n"
            "\nWarning: Variables declared but never referenced:\n"
            "         Z         \n"
            "\n");
  // The implicit-type note and the one warning line.
  EXPECT_EQ(file_warning_count, 2u);
}

TEST_F(ModcheckTest, ListingOfASubroutineWithoutEntriesOrUndeclaredNames) {
  opt::symtab = true;
  const int sub = unit("SUB", TYPE_SUBROUTINE);
  // Five variables are one more than a row holds, so V5 must wrap. All are declared, used and set,
  // so neither the implicit-type note nor a warning may appear.
  for (const char* name : {"V1", "V2", "V3", "V4", "V5"})
    used_and_set(declared(name, TYPE_INTEGER));
  // Sections without entries are left out together with their headings. Unlike a function's name,
  // SUB does not appear among the variables.
  EXPECT_EQ(check(sub),
            "\n\nModule SUB: subr\n"
            "\nVariables:\n "
            "\n      Name Type Dims     Name Type Dims"
            "     Name Type Dims     Name Type Dims"
            "\n        V1 intg            V2 intg            V3 intg   "
            "         V4 intg   "
            "\n        V5 intg   "
            "\n"
            "\n"
            "\n");
  EXPECT_EQ(file_warning_count, 0u);
}

// ---- Functions with side effects ---------------------------------------------

TEST_F(ModcheckTest, PureFunctionsThatSetArgumentsOrCommonVariables) {
  const int fn = unit("F", TYPE_REAL);
  hash_table[fn].local->is_set = true;
  local_entry* a = used_and_set(add("A"));
  a->dummy_arg = true;
  // The messages follow the order in which entries were added, not the alphabet: C1 comes before
  // B. With A there are six offenders, one more than is printed, so C4 becomes "etc...".
  for (const char* name : {"C1", "B", "C2", "C3", "C4"}) {
    local_entry* e = add(name);
    e->is_set = true;
    if (name[0] == 'B') e->dummy_arg = true; else e->in_common = true;
  }
  // Looking up an entered name gives back its existing slot, so this marks the C1 added in the
  // loop. The flag turns its message from "may modify" into "modifies"; B, C2 and C3 lack it.
  hash_table[find_hash_slot("C1")].local->is_assigned = true;
  EXPECT_EQ(check(fn),
            "\nWarning in module F file prog.f:"
            "\n   Function F modifies argument A"
            "\n   Function F modifies common variable C1"
            "\n   Function F may modify argument B"
            "\n   Function F may modify common variable C2"
            "\n   Function F may modify common variable C3"
            "\netc...");
  // Only the five printed messages count; the "etc..." line adds nothing.
  EXPECT_EQ(file_warning_count, 5u);

  opt::pure = false;
  EXPECT_EQ(check(fn), "");
}

TEST_F(ModcheckTest, SubroutinesAreNeverPureChecked) {
  const int sub = unit("SUB", TYPE_SUBROUTINE);
  // The same flags on A are reported as "Function F modifies argument A" when the unit is a
  // function, so the silence here is due to the unit's type alone.
  local_entry* a = used_and_set(add("A"));
  a->dummy_arg = true;
  EXPECT_EQ(check(sub), "");
}

// ---- Names -----------------------------------------------------------------------

TEST_F(ModcheckTest, IdentifiersOfUndeclaredType) {
  set_usage(0);
  const int sub = unit("SUB", TYPE_SUBROUTINE);
  used_and_set(add("X"));
  used_and_set(declared("Y", TYPE_REAL));
  local_entry* sq = add("SQRT", TYPE_UNDEF, CLASS_SUBPROGRAM);
  sq->is_intrinsic = sq->invoked_as_function = true;
  // An undeclared external is listed once it is invoked as a function, because its type then
  // matters. EXTN is only named in an EXTERNAL statement and SQRT is an intrinsic, so neither is
  // listed.
  local_entry* fx = add("FN", TYPE_UNDEF, CLASS_SUBPROGRAM);
  fx->is_external = fx->invoked_as_function = true;
  local_entry* ext = add("EXTN", TYPE_UNDEF, CLASS_SUBPROGRAM);
  ext->is_external = ext->said_external = true;  // EXTERNAL, never invoked
  const std::string listed =
      "\nWarning in module SUB file prog.f:"
      "\n   Identifiers of undeclared type"
      "\n        FN                  X         \n";

  EXPECT_EQ(check(sub), "");
  opt::declare = true;
  EXPECT_EQ(check(sub), listed);
  opt::declare = false;
  EXPECT_EQ(check(sub, {0, true}), listed);  // after IMPLICIT NONE
}

TEST_F(ModcheckTest, NonstandardIntrinsicsReferenced) {
  set_usage(0);
  const int sub = unit("SUB", TYPE_SUBROUTINE);
  for (const char* name : {"SQRT", "IAND"}) {
    local_entry* e = add(name, TYPE_UNDEF, CLASS_SUBPROGRAM);
    e->is_intrinsic = e->invoked_as_function = true;
    e->info.intrinsic = row_named(name);
  }
  // The expected list rests on IAND having this property and SQRT lacking it. If the intrinsic
  // table changes, the test stops here instead of failing with a puzzling text difference.
  ASSERT_TRUE(row_named("IAND")->properties & I_NONSTANDARD);
  ASSERT_FALSE(row_named("SQRT")->properties & I_NONSTANDARD);
  EXPECT_EQ(check(sub), "");
  opt::f77_intrinsic = true;
  EXPECT_EQ(check(sub),
            "\nWarning in module SUB file prog.f:"
            "\n   Nonstandard intrinsic functions referenced:\n"
            "\n      IAND         \n");
}

TEST_F(ModcheckTest, LongNamesAndNonstandardCharacters) {
  set_usage(0);
  opt::novice = false;
  // The unit's own name has eight characters on purpose: the long-name list covers the unit and
  // common blocks as well as variables. SIXSIX sits exactly on the limit of six and is not listed.
  const int sub = unit("SUBROUTN", TYPE_SUBROUTINE);
  add("SIXSIX");
  add("A$B");
  add("C_D");
  add("%A_B$");  // made-up names are never listed
  add("COMMONBL", TYPE_COMMON, CLASS_COMMON);
  EXPECT_EQ(check(sub), "");

  opt::f77_long_name = true;
  EXPECT_EQ(check(sub),
            "\n\"prog.f\" module SUBROUTN: Warning:"
            "\n   Names longer than 6 chars (nonstandard):"
            "\n  COMMONBL           SUBROUTN         \n");
  // Switched off so that the cases below print only the list of nonstandard characters.
  opt::f77_long_name = false;

  struct Case {
    bool dollar, underscore;
    const char* names;
  } cases[] = {
      {true, false, "\n       A$B         \n"},
      {false, true, "\n       C_D         \n"},
      {true, true, "\n       A$B                C_D         \n"},
  };
  // The two options share one list under one heading. With both on, A$B and C_D are merged into it
  // instead of being printed as two lists.
  for (const Case& c : cases) {
    opt::f77_name_dollarsign = c.dollar;
    opt::f77_name_underscore = c.underscore;
    EXPECT_EQ(check(sub), std::string("\n\"prog.f\" module SUBROUTN: Warning:"
                                      "\n   Names containing nonstandard characters") +
                              c.names);
  }
}

TEST_F(ModcheckTest, NamesNotUniqueInSixCharacters) {
  set_usage(0);
  opt::sixchar = true;
  // SetUp built the tables with sixchar off. As the option changes the hash, they have to be
  // rebuilt before any name is entered.
  init_symbol_tables();
  const int sub = unit("SUB", TYPE_SUBROUTINE);
  add("ABCDEFGH");
  add("ABCDEF");
  add("ABCDEFXY", TYPE_COMMON, CLASS_COMMON);  // a block: clashes with blocks only
  add("ABCDEFQQ", TYPE_COMMON, CLASS_COMMON);
  add("ABCDE");   // five characters: unique
  add("UNIQUE1");
  // Variables are compared with variables and blocks with blocks, but both kinds of clash go into
  // one sorted list. All members of a clash are named, including ABCDEF, which is itself only six
  // characters long. UNIQUE1 is longer than six but has no partner.
  EXPECT_EQ(check(sub),
            "\nWarning in module SUB file prog.f:"
            "\n   Identifiers which are not unique in first six chars"
            "\n    ABCDEF           ABCDEFGH           ABCDEFQQ           ABCDEFXY         \n");

  // A block and a variable of the same six characters do not clash.
  init_symbol_tables();
  const int other = unit("SUB", TYPE_SUBROUTINE);
  add("ABCDEFGH");
  add("ABCDEFXY", TYPE_COMMON, CLASS_COMMON);
  EXPECT_EQ(check(other), "");
}

// ---- Common block layouts ------------------------------------------------------

class CommonLayoutTest : public ModcheckTest {
 protected:
  // A block whose list the transfer has made, with items of the given
  // types and sizes, seen at `line`.
  void block(const char* name, std::initializer_list<std::pair<int, int>> items,
             unsigned line, bool transferred = true) {
    // The global entry always gets the list, while the local entry is linked to it only when
    // transferred is true. The layout check reports on blocks linked from the unit's local
    // entries, which is why B6 stays silent although its items match those of B2.
    const int slot = find_hash_slot(name);
    local_entry* e = add_local_entry(slot, TYPE_COMMON, CLASS_COMMON);
    global_entry* g = add_global_entry(slot, TYPE_COMMON, CLASS_COMMON);
    common_list_head* h = alloc_common_list_head();
    h->var_count = int16_t(items.size());
    h->var_items = alloc_common_items(int(items.size()));
    h->seen_line = line;
    h->owner_unit = hash_table[unit_slot].global;
    int i = 0;
    for (auto [type, size] : items) {
      h->var_items[i].type = uint8_t(type);
      h->var_items[i].size = size;
      i++;
    }
    g->info.common_lists = h;
    if (transferred) e->info.common_list = h;
  }
  // Must be set from unit() before the first call of block(), which uses it as an index into
  // hash_table to find the owner; -1 is not a valid slot.
  int unit_slot = -1;
};

TEST_F(CommonLayoutTest, MixedCharacterAndLongAfterShort) {
  set_usage(0);
  unit_slot = unit("SUB", TYPE_SUBROUTINE);
  block("B1", {{TYPE_CHARACTER, 8}, {TYPE_REAL, 0}}, 3);
  block("B2", {{TYPE_INTEGER, 0}, {TYPE_DOUBLE, 0}}, 4);
  // Character items all count as 1: no alignment problem.
  block("B3", {{TYPE_CHARACTER, 1}, {TYPE_CHARACTER, 40}}, 5);
  // Decreasing sizes are fine; then the mixed warning wins.
  block("B4", {{TYPE_DOUBLE, 0}, {TYPE_INTEGER, 2}, {TYPE_CHARACTER, 4}}, 6);
  // Explicit sizes count as written, stated ones by the type's default.
  block("B5", {{TYPE_REAL, 4}, {TYPE_INTEGER, 0}, {TYPE_REAL, 8}}, 7);
  // A list of some other unit's: not this unit's layout.
  block("B6", {{TYPE_INTEGER, 0}, {TYPE_DOUBLE, 0}}, 8, false);

  EXPECT_EQ(check(unit_slot), "");
  // This option alone reports B1 and B4. B2 and B5 contain no character items and wait for the
  // alignment option below.
  opt::f77_mixed_common = true;
  const std::string mixed_b1 =
      "\n   Common block B1 line 3 has mixed"
      "\n  character and non-character variables (nonstandard)";
  const std::string mixed_b4 =
      "\n   Common block B4 line 6 has mixed"
      "\n  character and non-character variables (nonstandard)";
  EXPECT_EQ(check(unit_slot),
            "\nWarning in module SUB file prog.f:" + mixed_b1 + mixed_b4);
  opt::portability_common_alignment = true;
  EXPECT_EQ(check(unit_slot),
            "\nWarning in module SUB file prog.f:" + mixed_b1 +
                "\n   Common block B2 line 4 has long data type"
                "\n  following short data type (may not be portable)" +
                mixed_b4 +
                "\n   Common block B5 line 7 has long data type"
                "\n  following short data type (may not be portable)");
  // The count was not reset between the two checks that printed something: the first gave 2
  // warnings, for B1 and B4, and the second 4, for B1, B2, B4 and B5.
  EXPECT_EQ(file_warning_count, 4u + 2u);
  opt::f77_mixed_common = false;
  // B1's check ends at the mix even when only alignment is asked for.
  EXPECT_EQ(count_of(check(unit_slot), "line 3"), 0);
}

// ---- Equivalences -----------------------------------------------------------------

class EquivalenceTest : public ModcheckTest {
 protected:
  void SetUp() override {
    // The base must run first: it resets the options and clears the tables, which would undo
    // set_usage and remove the unit's entry if it came later.
    ModcheckTest::SetUp();
    set_usage(0);
    sub = unit("SUB", TYPE_SUBROUTINE);
  }
  // Joins the entries into one ring, in the order given.
  static void ring(std::initializer_list<local_entry*> members) {
    local_entry* const* m = members.begin();
    const size_t n = members.size();
    // The modulo closes the ring: for {r1, r2, d, i} the last step makes i point back to r1. A
    // single member would point to itself.
    for (size_t i = 0; i < n; i++) m[i]->equiv_next = m[(i + 1) % n];
  }
  static local_entry* sized(const char* name, int type, int32_t size) {
    local_entry* e = declared(name, type);
    // A size of 0 means the type's default and prints without a number: REAL gives "real" with 0
    // and "real4" with 4. The check keeps these two apart even though they are equally long.
    e->size = size;
    return e;
  }
  int sub = -1;
};

TEST_F(EquivalenceTest, EachKindOfMixture) {
  // Complex items are compared by their parts: COMPLEX of size 16 has halves of 8 and so matches
  // DOUBLE of size 8. A real difference in size is reported as "sizes" even when one side is a
  // default, as for REAL 8 against COMPLEX 0; the default-and-explicit message is for sizes that
  // are otherwise equal. Character lengths do not matter, and Hollerith against integer is
  // accepted.
  struct Case {
    int type_a, size_a, type_b, size_b;
    const char* mixture;  // null: not mixed
    const char* members;  // as listed
  } cases[] = {
      {TYPE_REAL, 0, TYPE_DOUBLE, 0, "sizes",
       "        EA: real           EB: dble   "},
      {TYPE_INTEGER, 0, TYPE_REAL, 0, "types",
       "        EA: intg           EB: real   "},
      {TYPE_REAL, 0, TYPE_REAL, 4, "default and explicit size items",
       "        EA: real           EB: real4  "},
      {TYPE_REAL, 4, TYPE_REAL, 8, "sizes",
       "        EA: real4          EB: real8  "},
      {TYPE_REAL, 0, TYPE_COMPLEX, 0, nullptr, nullptr},
      {TYPE_REAL, 8, TYPE_COMPLEX, 0, "sizes",
       "        EA: real8          EB: cplx   "},
      {TYPE_COMPLEX, 16, TYPE_DOUBLE, 8, nullptr, nullptr},
      {TYPE_COMPLEX, 0, TYPE_REAL, 4, "default and explicit size items",
       "        EA: cplx           EB: real4  "},
      {TYPE_CHARACTER, 4, TYPE_CHARACTER, 9, nullptr, nullptr},
      {TYPE_CHARACTER, 4, TYPE_INTEGER, 0, "types",
       "        EA: char4          EB: intg   "},
      {TYPE_LOGICAL, 0, TYPE_INTEGER, 0, "types",
       "        EA: logl           EB: intg   "},
      {TYPE_HOLLERITH, 0, TYPE_INTEGER, 0, nullptr, nullptr},
  };
  opt::portability_mixed_equivalence = opt::portability_mixed_size = true;
  for (const Case& c : cases) {
    // Every case uses the names EA and EB again with other types, so the entries and ring of the
    // previous case have to go. The options set above the loop are not affected.
    init_symbol_tables();
    sub = unit("SUB", TYPE_SUBROUTINE);
    local_entry* a = sized("EA", c.type_a, c.size_a);
    local_entry* b = sized("EB", c.type_b, c.size_b);
    ring({a, b});
    SCOPED_TRACE(std::to_string(c.type_a) + " " + std::to_string(c.type_b));
    if (!c.mixture) {
      EXPECT_EQ(check(sub), "");
      continue;
    }
    EXPECT_EQ(check(sub), std::string("\nWarning in module SUB file prog.f:"
                                      "\n   Mixed ") +
                              c.mixture + " equivalenced (not portable):\n" +
                              c.members + "\n");
    // Mixed types and mixed sizes each have their own warning.
    const bool of_types = std::string(c.mixture) == "types";
    // Switches off just the setting that governs this case and leaves the other on, so the silence
    // shows which one is responsible. The default-and-explicit mixture belongs to
    // portability_mixed_size.
    opt::portability_mixed_equivalence = !of_types;
    opt::portability_mixed_size = of_types;
    EXPECT_EQ(check(sub), "");
    opt::portability_mixed_equivalence = opt::portability_mixed_size = true;
  }
}

TEST_F(EquivalenceTest, ConsecutiveMembersUntilTheFirstDifference) {
  opt::portability_mixed_equivalence = true;
  // Ring order from the first in the table: R1, R2 (same), then D (sizes,
  // not reported without mixed-size), and I (types) is never reached.
  local_entry* r1 = sized("R1", TYPE_REAL, 0);
  local_entry* i = sized("I", TYPE_INTEGER, 0);
  local_entry* d = sized("D", TYPE_DOUBLE, 0);
  local_entry* r2 = sized("R2", TYPE_REAL, 0);
  ring({r1, r2, d, i});
  EXPECT_EQ(check(sub), "");
  // With no word size in force the sizes are reported, members sorted.
  opt::wordsize_in_force = 0;
  // The heading names the first difference met, between R2 and D, but the list shows the whole
  // ring, including I, which the comparison did not reach.
  EXPECT_EQ(check(sub),
            "\nWarning in module SUB file prog.f:"
            "\n   Mixed sizes equivalenced (not portable):"
            "\n         D: dble            I: intg           R1: real   "
            "        R2: real   \n");
}

TEST_F(EquivalenceTest, UndeclaredMembersGetTheNoteOnceAfterAllRings) {
  opt::portability_mixed_equivalence = true;
  local_entry* x = add("X");  // implicitly real
  local_entry* n = add("N");  // implicitly integer
  ring({x, n});
  local_entry* k = add("K");
  local_entry* y = add("Y");
  ring({k, y});
  opt::novice = false;
  // Each ring is reported once, although both of its members are in the table. The header precedes
  // the first message only, and the note on starred types waits until both rings are done.
  EXPECT_EQ(check(sub),
            "\n\"prog.f\" module SUB: Warning:"
            "\n   Mixed types equivalenced (not portable):"
            "\n         N: intg*           X: real*  \n"
            "\n   Mixed types equivalenced (not portable):"
            "\n         K: intg*           Y: real*  \n"
            "\n   * Variable not declared. Type has been implicitly defined.\n");
  // Two mixed rings and the note on undeclared types, which counts as a warning of its own.
  EXPECT_EQ(file_warning_count, 3u);
}

// ---- Bookkeeping ---------------------------------------------------------------

TEST_F(ModcheckTest, ExecutableStatementTotalsAndPoolMaxima) {
  set_usage(0);
  const int a = unit("A", TYPE_SUBROUTINE);
  add("X");
  add("Y");
  module_checks(a, {7, false});
  // Clears the local entries between units but keeps the global ones. Without it, B would be
  // counted on top of A, X and Y, and the local maximum would be 4 instead of 3.
  reset_unit_tables();
  const int b = unit("B", TYPE_SUBROUTINE);
  module_checks(b, {3, false});
  // The total adds the units, 7 + 3 = 10, while max_unit keeps the larger of the two. The pool
  // figures are maxima as well: 3 locals from the first unit, against 1 in the second, and 2
  // globals for A and B together.
  EXPECT_EQ(executable_statement_totals().total, 10u);
  EXPECT_EQ(executable_statement_totals().max_unit, 7u);
  EXPECT_EQ(resource_maxima().local_symbols, 3u);
  EXPECT_EQ(resource_maxima().global_symbols, 2u);
  reset_module_checks_for_run();
  EXPECT_EQ(executable_statement_totals().total, 0u);
}

}  // namespace
