// The records behind the parser's value stack: they stay where they are
// while more are taken, come back cleared after a recycle, and the
// lookahead kept across a recycle keeps its contents.
#include <gtest/gtest.h>

#include <vector>

#include "parser/value_records.h"

namespace {

token_rec numbered(uint32_t n) {
  token_rec r{};
  r.line = n;
  r.token_code = int32_t(n) * 3;
  r.value.integer = -int64_t(n);
  r.text_ref = "text";
  r.len_star_flag = true;
  return r;
}

void expect_numbered(const token_rec& r, uint32_t n) {
  EXPECT_EQ(r.line, n);
  EXPECT_EQ(r.token_code, int32_t(n) * 3);
  EXPECT_EQ(r.value.integer, -int64_t(n));
  EXPECT_TRUE(r.len_star_flag);
}

void expect_cleared(const token_rec& r) {
  EXPECT_EQ(r.value.integer, 0);
  EXPECT_EQ(r.left, nullptr);
  EXPECT_EQ(r.next, nullptr);
  EXPECT_EQ(r.text_ref, nullptr);
  EXPECT_EQ(r.size, 0);
  EXPECT_EQ(r.token_code, 0);
  EXPECT_EQ(r.attr, 0);
  EXPECT_EQ(r.line, 0u);
  EXPECT_EQ(r.col, 0);
  EXPECT_FALSE(r.len_star_flag);
  EXPECT_FALSE(r.len_expr_flag);
}

// Enough records for several blocks.
constexpr uint32_t MANY = 1000;

TEST(ParserValues, RecordsStayInPlaceWhileMoreAreTaken) {
  value_records pool;
  std::vector<token_rec*> taken;
  for (uint32_t n = 0; n < MANY; n++) taken.push_back(pool.copy(numbered(n)));
  for (uint32_t n = 0; n < MANY; n++) expect_numbered(*taken[n], n);
  // A second statement's worth reuses the storage and takes as many again.
  pool.recycle(nullptr);
  for (uint32_t n = 0; n < 2 * MANY; n++) pool.copy(numbered(n));
}

TEST(ParserValues, ReusedRecordsComeBackCleared) {
  value_records pool;
  for (uint32_t n = 1; n <= MANY; n++) pool.copy(numbered(n));
  pool.recycle(nullptr);
  for (uint32_t n = 0; n < MANY; n++) expect_cleared(*pool.fresh());
}

TEST(ParserValues, TheLookaheadKeepsItsContentsAcrossARecycle) {
  // The kept record may be the first of the storage (where its copy goes),
  // one in a later block, or the last taken.
  for (const uint32_t kept : {0u, 1u, 300u, MANY - 1}) {
    SCOPED_TRACE(kept);
    value_records pool;
    token_rec* lookahead = nullptr;
    for (uint32_t n = 0; n < MANY; n++) {
      token_rec* r = pool.copy(numbered(n));
      if (n == kept) lookahead = r;
    }
    pool.recycle(&lookahead);
    expect_numbered(*lookahead, kept);
    // Records taken after the recycle are others.
    for (uint32_t n = 0; n < MANY; n++) {
      const token_rec* r = pool.fresh();
      ASSERT_NE(r, lookahead);
      expect_cleared(*r);
    }
    expect_numbered(*lookahead, kept);
  }
}

}  // namespace
