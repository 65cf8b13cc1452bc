// Type tables, word sizes, implicit typing and the effective type and size
// of a local entry.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <iterator>
#include <set>
#include <string>

#include "base/options.h"
#include "base/token.h"
#include "symtab/intrinsic.h"
#include "symtab/pools.h"
#include "symtab/symtab.h"
#include "symtab/types.h"

namespace {

// The long name of a type that a statement names is that statement's
// keyword, written with its blanks.
TEST(SymtabTypes, LongNamesSpellTheKeywords) {
  const struct {
    int type;
    int keyword;
  } keyword_types[] = {
      {TYPE_INTEGER, tok_INTEGER},       {TYPE_REAL, tok_REAL},
      {TYPE_DOUBLE, tok_DOUBLEPRECISION}, {TYPE_COMPLEX, tok_COMPLEX},
      {TYPE_DCOMPLEX, tok_DOUBLECOMPLEX}, {TYPE_LOGICAL, tok_LOGICAL},
      {TYPE_CHARACTER, tok_CHARACTER},   {TYPE_SUBROUTINE, tok_SUBROUTINE},
      {TYPE_COMMON, tok_COMMON},         {TYPE_PROGRAM, tok_PROGRAM},
      {TYPE_BLOCKDATA, tok_BLOCKDATA},   {TYPE_NAMELIST, tok_NAMELIST},
  };
  for (const auto& k : keyword_types) {
    std::string name = type_long_names[k.type];
    std::erase(name, ' ');
    // The keyword's token is named tok_ and its spelling.
    std::string spelling;
    for (const named_token& t : named_tokens)
      if (t.code == k.keyword) spelling = t.name + 4;
    EXPECT_EQ(name, spelling) << k.type;
  }
  EXPECT_STREQ(type_long_names[TYPE_UNDEF], "??ERROR??");
  EXPECT_STREQ(type_long_names[TYPE_HOLLERITH], "HOLLERITH");
  EXPECT_STREQ(type_long_names[TYPE_GENERIC], "GENERIC");
  EXPECT_STREQ(type_long_names[TYPE_LABEL], "LABEL");
}

// Each abbreviation is four lower-case letters taken in order from the long
// name (intg from INTEGER, dcpx from DOUBLE COMPLEX), and no two agree.
TEST(SymtabTypes, AbbreviationsComeFromTheLongNames) {
  std::set<std::string> seen;
  for (int t = 0; t < TYPE_CODE_COUNT; t++) {
    const std::string abbrev = type_abbrevs[t];
    EXPECT_TRUE(seen.insert(abbrev).second) << abbrev;
    ASSERT_EQ(abbrev.size(), 4u) << t;
    if (t == TYPE_UNDEF) {
      EXPECT_EQ(abbrev, "undf");
      continue;
    }
    const char* rest = type_long_names[t];
    for (char c : abbrev) {
      ASSERT_TRUE(islower((unsigned char)c)) << abbrev;
      rest = strchr(rest, toupper((unsigned char)c));
      ASSERT_NE(rest, nullptr) << abbrev << " of " << type_long_names[t];
      rest++;
    }
  }
}

// Double precision counts as real and double complex as complex, Hollerith
// as integer; numerically every real and complex kind falls together.
TEST(SymtabTypes, CompatibilityClassesAndNumericRanks) {
  for (int t = 0; t <= TYPE_SUBROUTINE; t++) {
    int same_as = t;
    if (t == TYPE_DOUBLE) same_as = TYPE_REAL;
    if (t == TYPE_DCOMPLEX) same_as = TYPE_COMPLEX;
    if (t == TYPE_HOLLERITH) same_as = TYPE_INTEGER;
    EXPECT_EQ(compat_class[t], same_as) << t;
  }
  for (int t = 0; t <= TYPE_HOLLERITH; t++) {
    int rank = t;
    if (t >= TYPE_REAL && t <= TYPE_DCOMPLEX) rank = TYPE_REAL;
    if (t == TYPE_HOLLERITH) rank = TYPE_INTEGER;
    EXPECT_EQ(numeric_rank[t], rank) << t;
  }
  const struct {
    int cls;
    const char* word;
  } words[] = {{CLASS_VAR, ""},          {CLASS_SUBPROGRAM, "subprog"},
               {CLASS_COMMON, "common"}, {CLASS_STMT_FUNCTION, "stmt fun"},
               {CLASS_LABEL, "label"},   {CLASS_NAMELIST, "namelist"}};
  static_assert(std::size(words) == CLASS_CODE_COUNT);
  for (const auto& w : words) EXPECT_STREQ(class_words[w.cls], w.word);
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

// Integer, real and logical take one word, double precision and complex
// two, double complex four; a character is one byte and a Hollerith word
// four whatever the word size, and names that are not data have no size.
// The standard sizes are those of word size 4 and stay.
TEST(SymtabTypes, DefaultSizesFollowTheWordSize) {
  auto size_at = [](int type, int32_t w) -> int32_t {
    switch (type) {
      case TYPE_INTEGER: case TYPE_REAL: case TYPE_LOGICAL: return w;
      case TYPE_DOUBLE: case TYPE_COMPLEX: return 2 * w;
      case TYPE_DCOMPLEX: return 4 * w;
      case TYPE_CHARACTER: return 1;
      case TYPE_HOLLERITH: return 4;
      default: return 0;
    }
  };
  for (int t = 0; t <= TYPE_HOLLERITH; t++)
    EXPECT_EQ(standard_size_of[t], size_at(t, 4)) << t;
  for (int32_t w : {4, 8, 2, 16, 4}) {
    set_default_sizes_for_wordsize(w);
    for (int t = 0; t < TYPE_CODE_COUNT; t++) {
      EXPECT_EQ(default_size_of[t], size_at(t, w)) << t << " at " << w;
      if (t <= TYPE_HOLLERITH) {
        EXPECT_EQ(standard_size_of[t], size_at(t, 4));
      }
    }
  }
  // New entries start with the default size in force.
  set_default_sizes_for_wordsize(8);
  init_symbol_tables();
  EXPECT_EQ(add_local_entry(find_hash_slot("K"), TYPE_INTEGER, CLASS_VAR)->size,
            8);
  EXPECT_EQ(add_global_entry(find_hash_slot("F"), TYPE_DOUBLE, CLASS_SUBPROGRAM)
                ->size,
            16);
  init_symbol_tables();
  set_default_sizes_for_wordsize(4);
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
