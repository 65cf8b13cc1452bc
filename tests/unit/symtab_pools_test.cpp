// Storage pools: counts, blocks, resets and failures.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/run.h"
#include "base/options.h"
#include "diag/diag.h"
#include "symtab/pools.h"
#include "symtab/symtab.h"

namespace {

class PoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_options_to_defaults();
    reading_file_name = "prog.f";
    // The reader stands at line 7, column 12.
    set_source_view({[](unsigned) { return false; }, [] { return 0u; },
                     [] { return 7u; }, [] { return 12u; }});
    init_symbol_tables();
  }
  void TearDown() override {
    set_pool_block_allocator(nullptr);
    init_symbol_tables();
    clear_source_view();
  }
};

TEST_F(PoolTest, CountsAfterAUnitReset) {
  const pool_counts empty = current_pool_counts();
  // init_symbol_tables leaves every pool empty.
  EXPECT_EQ(empty.global_string_chars, 0u);
  EXPECT_EQ(empty.local_string_chars, 0u);
  EXPECT_EQ(empty.tokens, 0u);

  find_hash_slot("ALPHA");                                  // 6 local chars
  add_global_entry(find_hash_slot("SUB"), TYPE_SUBROUTINE,  // 4 local chars,
                   CLASS_SUBPROGRAM);                       // 4 global
  alloc_global_text("XYZ");                                 // 4 global
  alloc_token_text("ABC", 3);                               // 4 token chars
  alloc_token_text("A", 1);                                 // a fixed cell
  alloc_token_text("", 0);                                  // a fixed cell
  for (int i = 0; i < 3; i++) alloc_token();
  alloc_token_list();
  alloc_token_list();
  alloc_param_info();
  alloc_text_ptrs(3);
  alloc_text_ptrs(2);
  alloc_arg_list_head();
  alloc_arg_items(4);
  alloc_common_list_head();
  alloc_common_items(2);
  alloc_common_items(5);

  pool_counts c = current_pool_counts();
  EXPECT_EQ(c.local_string_chars, 10u);
  EXPECT_EQ(c.global_string_chars, 8u);
  EXPECT_EQ(c.token_text_chars, 4u);
  EXPECT_EQ(c.tokens, 3u);
  EXPECT_EQ(c.token_lists, 2u);
  EXPECT_EQ(c.param_infos, 1u);
  EXPECT_EQ(c.text_ptrs, 5u);
  EXPECT_EQ(c.arg_list_heads, 1u);
  EXPECT_EQ(c.arg_items, 4u);
  EXPECT_EQ(c.common_list_heads, 1u);
  EXPECT_EQ(c.common_items, 7u);

  add_local_entry(find_hash_slot("ALPHA"), TYPE_UNDEF, CLASS_VAR);
  record_unit_resource_use();
  reset_unit_tables();

  // The per-unit pools start afresh; the whole-program ones keep counting.
  c = current_pool_counts();
  EXPECT_EQ(c.local_string_chars, 0u);
  EXPECT_EQ(c.token_text_chars, 0u);
  EXPECT_EQ(c.tokens, 0u);
  EXPECT_EQ(c.token_lists, 0u);
  EXPECT_EQ(c.param_infos, 0u);
  EXPECT_EQ(c.text_ptrs, 0u);
  EXPECT_EQ(c.global_string_chars, 8u);
  EXPECT_EQ(c.arg_list_heads, 1u);
  EXPECT_EQ(c.arg_items, 4u);
  EXPECT_EQ(c.common_list_heads, 1u);
  EXPECT_EQ(c.common_items, 7u);

  // The maxima of the unit stay for the resource report.
  const unit_resource_maxima& m = resource_maxima();
  EXPECT_EQ(m.local_string_chars, 10u);
  EXPECT_EQ(m.token_text_chars, 4u);
  EXPECT_EQ(m.tokens, 3u);
  EXPECT_EQ(m.token_lists, 2u);
  EXPECT_EQ(m.param_infos, 1u);
  EXPECT_EQ(m.text_ptrs, 5u);
  EXPECT_EQ(m.local_symbols, 1u);
  EXPECT_EQ(m.global_symbols, 1u);

  // A smaller unit leaves the maxima alone.
  alloc_token();
  record_unit_resource_use();
  EXPECT_EQ(resource_maxima().tokens, 3u);
  EXPECT_EQ(resource_maxima().local_symbols, 1u);
}

TEST_F(PoolTest, RecordsNeverMoveAndComeZeroed) {
  std::vector<token_rec*> kept;
  for (int i = 0; i < 3 * TOKEN_BLOCK + 5; i++) {
    token_rec* t = alloc_token();
    ASSERT_EQ(t->next, nullptr);
    ASSERT_EQ(t->token_code, 0);
    t->token_code = i;
    t->line = uint32_t(i);
    if (i % 997 == 0) kept.push_back(t);
  }
  for (size_t k = 0; k < kept.size(); k++) {
    EXPECT_EQ(kept[k]->token_code, int(k * 997));
  }
  EXPECT_EQ(current_pool_counts().tokens, 3u * TOKEN_BLOCK + 5);
  // After a reset the blocks are used again, handing out zeroed records.
  reset_unit_tables();
  for (int i = 0; i < TOKEN_BLOCK + 1; i++) {
    token_rec* t = alloc_token();
    ASSERT_EQ(t->token_code, 0) << i;
    ASSERT_EQ(t->line, 0u) << i;
  }
  // The count is of the records handed out since the reset, also while the
  // rest of a block is still unused.
  EXPECT_EQ(current_pool_counts().tokens, unsigned(TOKEN_BLOCK + 1));
  reset_unit_tables();
  alloc_token();
  EXPECT_EQ(current_pool_counts().tokens, 1u);
}

TEST_F(PoolTest, CopiesHoldTheirRecordAcrossBlocks) {
  // Copies and cleared records taken in turn over several blocks: each
  // copy holds every field of its record, whichever block it lands in, and
  // a cleared record after a copy is still cleared.
  token_rec from{};
  from.left = &from;
  from.text_ref = "X";
  from.attr = 0x1234;
  from.col = 9;
  from.len_star_flag = true;
  std::vector<token_rec*> copies;
  for (int i = 0; i < 2 * TOKEN_BLOCK + 3; i++) {
    from.value.integer = i;
    from.next = copies.empty() ? nullptr : copies.back();
    from.line = uint32_t(1000 + i);
    token_rec* c = alloc_token_copy(from);
    copies.push_back(c);
    token_rec* z = alloc_token();
    ASSERT_EQ(z->line, 0u) << i;
    ASSERT_EQ(z->left, nullptr) << i;
    ASSERT_FALSE(z->len_star_flag) << i;
  }
  for (size_t i = 0; i < copies.size(); i++) {
    const token_rec& c = *copies[i];
    ASSERT_EQ(c.value.integer, int64_t(i));
    ASSERT_EQ(c.next, i == 0 ? nullptr : copies[i - 1]);
    ASSERT_EQ(c.line, 1000u + i);
    ASSERT_EQ(c.left, &from);
    ASSERT_STREQ(c.text_ref, "X");
    ASSERT_EQ(c.attr, 0x1234);
    ASSERT_EQ(c.col, 9);
    ASSERT_TRUE(c.len_star_flag);
  }
  EXPECT_EQ(current_pool_counts().tokens, 2u * (2 * TOKEN_BLOCK + 3));
}

TEST_F(PoolTest, TextBlocksAndTheirLeftovers) {
  // A text that does not fit the rest of a block goes to a new block; the
  // count is what was requested.
  std::string long_text(LOCAL_STRING_BLOCK - 11, 'X');  // 9990 with its end
  const char* first = alloc_local_text(long_text.c_str());
  const char* second = alloc_local_text("0123456789012345678");  // 20 chars
  EXPECT_EQ(std::string(first), long_text);
  EXPECT_STREQ(second, "0123456789012345678");
  EXPECT_EQ(current_pool_counts().local_string_chars,
            unsigned(LOCAL_STRING_BLOCK - 10 + 20));
  // A global text larger than a block gets a block of its own size.
  std::string huge(3 * GLOBAL_STRING_BLOCK, 'G');
  const char* g = alloc_global_text(huge.c_str());
  EXPECT_EQ(std::strlen(g), huge.size());
  const char* after = alloc_global_text("NEXT");
  EXPECT_STREQ(after, "NEXT");
  EXPECT_STREQ(g + huge.size() - 2, "GG");
  // Argument items: a request larger than the block gets a block of its own.
  arg_item* many = alloc_arg_items(ARG_ITEM_BLOCK + 10);
  many[ARG_ITEM_BLOCK + 9].size = 5;
  arg_item* few = alloc_arg_items(3);
  EXPECT_EQ(few[0].size, 0);
  EXPECT_EQ(many[ARG_ITEM_BLOCK + 9].size, 5);
  EXPECT_EQ(current_pool_counts().arg_items, unsigned(ARG_ITEM_BLOCK + 13));
}

TEST_F(PoolTest, ShortTokenTextsAreFixedCells) {
  const char* a1 = alloc_token_text("A", 1);
  const char* a2 = alloc_token_text("AB", 1);  // only the first character
  EXPECT_EQ(a1, a2);
  EXPECT_STREQ(a1, "A");
  EXPECT_STREQ(alloc_token_text("", 0), "");
  const char high[] = "\xE9";
  EXPECT_EQ(static_cast<unsigned char>(alloc_token_text(high, 1)[0]), 0xE9);
  EXPECT_EQ(current_pool_counts().token_text_chars, 0u);
  const char* two = alloc_token_text("ABCDEF", 2);
  EXPECT_STREQ(two, "AB");
  EXPECT_EQ(current_pool_counts().token_text_chars, 3u);
  // Room for a Hollerith constant's text, filled in later.
  char* room = reserve_token_text(4);
  EXPECT_EQ(std::memcmp(room, "\0\0\0\0", 5), 0);
  std::memcpy(room, "3HAB", 4);
  EXPECT_EQ(current_pool_counts().token_text_chars, 8u);
}

void* no_memory(size_t, size_t) { return nullptr; }

TEST_F(PoolTest, BlockThatCannotBeObtainedStopsTheRun) {
  struct Case {
    void (*request)();
    const char* message;
  } cases[] = {
      {[] { alloc_arg_items(10 * ARG_ITEM_BLOCK); },
       "Oops at line 7 in file prog.f -- Cannot alloc space for argument "
       "list\nScrutor aborted"},
      {[] { alloc_common_items(10 * COMMON_ITEM_BLOCK); },
       "Cannot alloc space for common block list"},
      {[] {
         const std::string s(10 * TOKEN_TEXT_BLOCK, 'T');
         alloc_token_text(s.c_str(), int(s.size()));
       },
       "Oops at line 7 at col 12 in file prog.f -- Cannot alloc space for "
       "token text"},
      {[] {
         const std::string s(10 * LOCAL_STRING_BLOCK, 'L');
         alloc_local_text(s.c_str());
       },
       "Cannot alloc space for local strings"},
      {[] {
         const std::string s(10 * GLOBAL_STRING_BLOCK, 'L');
         alloc_global_text(s.c_str());
       },
       "Cannot alloc space for global strings"},
      {[] { alloc_text_ptrs(10 * TEXT_PTR_BLOCK); },
       "Cannot alloc space for pointers to text"},
      {[] {
         for (int i = 0; i <= 20 * TOKEN_BLOCK; i++) alloc_token();
       },
       "Cannot alloc space for tokens"},
      {[] {
         for (int i = 0; i <= 20 * TOKEN_LIST_BLOCK; i++) alloc_token_list();
       },
       "Cannot alloc space for token list header"},
      {[] {
         for (int i = 0; i <= 20 * PARAM_INFO_BLOCK; i++) alloc_param_info();
       },
       "Cannot alloc space for parameter info"},
      {[] {
         for (int i = 0; i <= 20 * ARG_LIST_HEAD_BLOCK; i++)
           alloc_arg_list_head();
       },
       "Cannot alloc space for argument list header"},
      {[] {
         for (int i = 0; i <= 20 * COMMON_LIST_HEAD_BLOCK; i++)
           alloc_common_list_head();
       },
       "Cannot alloc space for common block header"},
  };
  for (const auto& c : cases) {
    EXPECT_EXIT(
        {
          set_pool_block_allocator(no_memory);
          c.request();
        },
        ::testing::ExitedWithCode(1), c.message);
  }
}

}  // namespace
