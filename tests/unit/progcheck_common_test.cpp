// The common block pass over a global table built directly, for what no
// source or project file can produce: a block entry left without any
// declaration is named and passed over, and the blocks around it are still
// compared.
#include <gtest/gtest.h>

#include <string>

#include "base/options.h"
#include "base/run.h"
#include "progcheck/commoncheck.h"
#include "symtab/pools.h"
#include "symtab/symtab.h"
#include "symtab/types.h"
#include "test_support.h"

namespace {

class CommonPassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_options_to_defaults();
    update_derived_settings();
    init_symbol_tables();
  }
  void TearDown() override {
    reset_options_to_defaults();
    update_derived_settings();
    init_symbol_tables();
  }

  static global_entry* block(const char* name) {
    const int slot = find_hash_slot(name);
    if (hash_table[slot].global) return hash_table[slot].global;
    return add_global_entry(slot, TYPE_UNDEF, CLASS_COMMON);
  }

  static global_entry* module(const char* name) {
    const int slot = find_hash_slot(name);
    global_entry* g = add_global_entry(slot, TYPE_SUBROUTINE, CLASS_SUBPROGRAM);
    g->defined = true;
    return g;
  }

  // One declaration of `b` in `owner` with `n` default REAL scalars.
  static void declare(global_entry* b, global_entry* owner, int n, unsigned line) {
    common_list_head* c = alloc_common_list_head();
    c->owner_unit = owner;
    c->seen_file = c->seen_top_file = "prog.f";
    c->seen_line = c->seen_top_line = line;
    c->var_count = int16_t(n);
    c->var_items = alloc_common_items(n);
    for (int i = 0; i < n; i++) {
      c->var_items[i].name = "V";
      c->var_items[i].type = TYPE_REAL;
      c->var_items[i].shape_code = SHAPE_SCALAR;
    }
    c->next = b->info.common_lists;
    b->info.common_lists = c;
  }
};

TEST_F(CommonPassTest, BlockWithoutDeclarationIsNamedAndPassedOver) {
  global_entry* a = module("A");
  global_entry* b = module("B");
  global_entry* first_block = block("FIRST");
  declare(first_block, a, 1, 3);
  declare(first_block, b, 2, 13);
  block("GHOST");
  global_entry* last = block("LAST");
  declare(last, a, 2, 4);
  declare(last, b, 1, 14);
  for (int level : {1, 2, 3}) {
    opt::common = level;
    ListCapture out;
    check_common_blocks();
    const std::string text = out.text();
    const size_t first = text.find("Common block FIRST");
    const size_t ghost = text.find("\nCommon block GHOST never defined");
    const size_t after = text.find("Common block LAST");
    EXPECT_NE(ghost, std::string::npos) << "level " << level << ":\n" << text;
    if (level >= 2) {
      // The varying lengths of the blocks on both sides are still reported.
      EXPECT_LT(first, ghost) << text;
      EXPECT_LT(ghost, after) << text;
      EXPECT_NE(after, std::string::npos) << text;
    }
  }
  opt::common = opt::COMMON_NONE;
  ListCapture none;
  check_common_blocks();
  EXPECT_EQ(none.text(), "");
}

}  // namespace
