// Type tables, word sizes, implicit typing and the effective type and size
// of a local entry.
#include <gtest/gtest.h>

#include <cstring>

#include "base/options.h"
#include "symtab/intrinsic.h"
#include "symtab/pools.h"
#include "symtab/symtab.h"
#include "symtab/types.h"

namespace {

TEST(SymtabTypes, TablesByTypeCode) {
  struct Case {
    int code;
    const char* abbrev;
    const char* long_name;
    int32_t size;
  } cases[] = {
      {TYPE_UNDEF, "undf", "??ERROR??", 0},
      {TYPE_INTEGER, "intg", "INTEGER", 4},
      {TYPE_REAL, "real", "REAL", 4},
      {TYPE_DOUBLE, "dble", "DOUBLE PRECISION", 8},
      {TYPE_COMPLEX, "cplx", "COMPLEX", 8},
      {TYPE_DCOMPLEX, "dcpx", "DOUBLE COMPLEX", 16},
      {TYPE_LOGICAL, "logl", "LOGICAL", 4},
      {TYPE_CHARACTER, "char", "CHARACTER", 1},
      {TYPE_HOLLERITH, "holl", "HOLLERITH", 4},
      {TYPE_GENERIC, "genr", "GENERIC", 0},
      {TYPE_SUBROUTINE, "subr", "SUBROUTINE", 0},
      {TYPE_COMMON, "comm", "COMMON", 0},
      {TYPE_PROGRAM, "prog", "PROGRAM", 0},
      {TYPE_BLOCKDATA, "data", "BLOCK DATA", 0},
      {TYPE_LABEL, "labl", "LABEL", 0},
      {TYPE_NAMELIST, "naml", "NAMELIST", 0},
  };
  for (int i = 0; i < TYPE_CODE_COUNT; i++) {
    const Case& c = cases[i];
    ASSERT_EQ(c.code, i);
    EXPECT_STREQ(type_abbrevs[i], c.abbrev);
    EXPECT_STREQ(type_long_names[i], c.long_name);
    EXPECT_EQ(default_size_of[i], c.size) << i;
    if (i <= TYPE_HOLLERITH) {
      EXPECT_EQ(standard_size_of[i], c.size) << i;
    }
  }
  const int compat[] = {0, 1, 2, 2, 4, 4, 6, 7, 1, 9, 10};
  for (int i = 0; i <= TYPE_SUBROUTINE; i++)
    EXPECT_EQ(compat_class[i], compat[i]);
  const int rank[] = {0, 1, 2, 2, 2, 2, 6, 7, 1};
  for (int i = 0; i <= TYPE_HOLLERITH; i++) EXPECT_EQ(numeric_rank[i], rank[i]);
  const char* const words[] = {"",         "subprog", "common",
                               "stmt fun", "label",   "namelist"};
  for (int i = 0; i < CLASS_CODE_COUNT; i++)
    EXPECT_STREQ(class_words[i], words[i]);
}

TEST(SymtabTypes, PackedTypesAndShapes) {
  EXPECT_EQ(pack_type(CLASS_SUBPROGRAM, TYPE_REAL), 0x12);
  EXPECT_EQ(type_of_packed(0x37), TYPE_CHARACTER);
  EXPECT_EQ(class_of_packed(0x37), CLASS_STMT_FUNCTION);
  EXPECT_EQ(make_shape_code(1, 0), SHAPE_SCALAR);
  const int32_t a = make_shape_code(600, 3);  // A(10,20,3)
  EXPECT_EQ(a, 600 * 16 + 3);
  EXPECT_EQ(shape_dims(a), 3);
  EXPECT_EQ(shape_elements(a), 600);
}

TEST(SymtabTypes, WordSizeChangesDefaultSizesOnly) {
  const int32_t at4[] = {0, 4, 4, 8, 8, 16, 4, 1, 4};
  const int32_t at8[] = {0, 8, 8, 16, 16, 32, 8, 1, 4};
  set_default_sizes_for_wordsize(8);
  for (int i = 0; i <= TYPE_HOLLERITH; i++) {
    EXPECT_EQ(default_size_of[i], at8[i]) << i;
    EXPECT_EQ(standard_size_of[i], at4[i]) << i;
  }
  // New entries start with the default size in force.
  init_symbol_tables();
  EXPECT_EQ(add_local_entry(find_hash_slot("K"), TYPE_INTEGER, CLASS_VAR)->size,
            8);
  EXPECT_EQ(add_global_entry(find_hash_slot("F"), TYPE_DOUBLE, CLASS_SUBPROGRAM)
                ->size,
            16);
  init_symbol_tables();
  set_default_sizes_for_wordsize(2);
  EXPECT_EQ(default_size_of[TYPE_INTEGER], 2);
  EXPECT_EQ(default_size_of[TYPE_COMPLEX], 4);
  EXPECT_EQ(default_size_of[TYPE_DCOMPLEX], 8);
  EXPECT_EQ(default_size_of[TYPE_HOLLERITH], 4);
  set_default_sizes_for_wordsize(4);
  for (int i = 0; i <= TYPE_HOLLERITH; i++)
    EXPECT_EQ(default_size_of[i], at4[i]);
}

class EffectiveTypeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_options_to_defaults();
    opt::intrinsic_set = 2;
    build_intrinsic_table();
    init_symbol_tables();
  }
  void TearDown() override { init_symbol_tables(); }

  static local_entry* entry(const char* name, int type = TYPE_UNDEF,
                            int cls = CLASS_VAR) {
    return add_local_entry(find_hash_slot(name), type, cls);
  }
};

TEST_F(EffectiveTypeTest, DefaultImplicitRules) {
  struct Case {
    const char* name;
    int type;
  } cases[] = {
      {"A", TYPE_REAL},        {"H", TYPE_REAL},     {"I", TYPE_INTEGER},
      {"KOUNT", TYPE_INTEGER}, {"N9", TYPE_INTEGER}, {"O", TYPE_REAL},
      {"Z", TYPE_REAL},        {"$X", TYPE_REAL},    {"_X", TYPE_REAL},
  };
  for (const auto& c : cases) {
    const local_entry* e = entry(c.name);
    EXPECT_EQ(effective_type(e), c.type) << c.name;
    EXPECT_EQ(effective_size(e), SIZE_UNSTATED) << c.name;
    EXPECT_EQ(effective_size_text(e), nullptr) << c.name;
  }
  EXPECT_EQ(implicit_cell('A'), 0);
  EXPECT_EQ(implicit_cell('Z'), 25);
  EXPECT_EQ(implicit_cell('$'), 26);
  EXPECT_EQ(implicit_cell('_'), 27);
  EXPECT_EQ(implicit_cell('%'), -1);
}

TEST_F(EffectiveTypeTest, ChangedRulesApplyToUndeclaredNamesOnly) {
  // IMPLICIT LOGICAL ($), CHARACTER*(N+1) (C), DOUBLE PRECISION (D)
  letter_default_type[implicit_cell('$')] = TYPE_LOGICAL;
  letter_default_type[implicit_cell('C')] = TYPE_CHARACTER;
  letter_default_size[implicit_cell('C')] = 8;
  letter_default_len_text[implicit_cell('C')] = "N+1";
  letter_default_type[implicit_cell('D')] = TYPE_DOUBLE;

  const local_entry* dollar = entry("$FLAG");
  const local_entry* under = entry("_FLAG");
  const local_entry* c = entry("CNAME");
  const local_entry* d = entry("DX");
  local_entry* declared = entry("CVAL", TYPE_INTEGER);
  EXPECT_EQ(effective_type(dollar), TYPE_LOGICAL);
  EXPECT_EQ(effective_type(under), TYPE_REAL);
  EXPECT_EQ(effective_type(c), TYPE_CHARACTER);
  EXPECT_EQ(effective_size(c), 8);
  EXPECT_STREQ(effective_size_text(c), "N+1");
  EXPECT_EQ(effective_type(d), TYPE_DOUBLE);
  EXPECT_EQ(effective_type(declared), TYPE_INTEGER);
  EXPECT_EQ(effective_size(declared), 4);
  EXPECT_EQ(effective_size_text(declared), nullptr);

  // The next unit starts from the default rules.
  reset_unit_tables();
  EXPECT_EQ(effective_type(entry("$FLAG")), TYPE_REAL);
  EXPECT_EQ(effective_type(entry("CNAME")), TYPE_REAL);
  EXPECT_EQ(effective_size_text(entry("CNAME")), nullptr);
}

TEST_F(EffectiveTypeTest, SubprogramsAndIntrinsics) {
  // CALL SUB: a subprogram never invoked as a function.
  const local_entry* sub = entry("SUB", TYPE_UNDEF, CLASS_SUBPROGRAM);
  EXPECT_EQ(effective_type(sub), TYPE_SUBROUTINE);
  // X = IFUNC(1): the implicit rule of its letter.
  local_entry* f = entry("IFUNC", TYPE_UNDEF, CLASS_SUBPROGRAM);
  f->invoked_as_function = true;
  EXPECT_EQ(effective_type(f), TYPE_INTEGER);
  // Intrinsics invoked as functions take the row's result type.
  struct Case {
    const char* name;
    int type;
  } cases[] = {{"LEN", TYPE_INTEGER},
               {"SQRT", TYPE_GENERIC},
               {"DBLE", TYPE_DOUBLE},
               {"CHAR", TYPE_CHARACTER}};
  for (const auto& c : cases) {
    local_entry* e = entry(c.name, TYPE_UNDEF, CLASS_SUBPROGRAM);
    e->is_intrinsic = true;
    e->info.intrinsic = lookup_intrinsic(c.name);
    ASSERT_NE(e->info.intrinsic, nullptr);
    EXPECT_EQ(effective_type(e), TYPE_SUBROUTINE) << c.name;
    e->invoked_as_function = true;
    EXPECT_EQ(effective_type(e), c.type) << c.name;
  }
  // A declared type wins over all of this.
  local_entry* r = entry("RFUNC", TYPE_DOUBLE, CLASS_SUBPROGRAM);
  EXPECT_EQ(effective_type(r), TYPE_DOUBLE);
  EXPECT_EQ(effective_size(r), 8);
}

TEST_F(EffectiveTypeTest, LengthTextOfDeclaredEntries) {
  // CHARACTER*(L) S;  CHARACTER*(M) T(N, 2)
  local_entry* s = entry("S", TYPE_CHARACTER);
  s->text_ref.text = "L";
  s->size_expression = true;
  EXPECT_STREQ(effective_size_text(s), "L");

  local_entry* t = entry("T", TYPE_CHARACTER);
  t->is_array = true;
  t->info.shape = make_shape_code(0, 2);
  const char** texts = alloc_text_ptrs(3);
  texts[0] = "N";
  texts[1] = "2";
  texts[2] = "M";
  t->text_ref.dim_texts = texts;
  EXPECT_STREQ(effective_size_text(t), "M");

  // A numeric array has bound texts but no length text.
  local_entry* a = entry("A", TYPE_REAL);
  a->is_array = true;
  a->info.shape = make_shape_code(10, 1);
  const char** bounds = alloc_text_ptrs(1);
  bounds[0] = "10";
  a->text_ref.dim_texts = bounds;
  EXPECT_EQ(effective_size_text(a), nullptr);
}

}  // namespace
