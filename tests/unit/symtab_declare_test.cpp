// What the declaration operations record in the tables: the stored member
// lists, equivalence rings, text arrays of arrays and lengths, PARAMETER
// values, subprogram classes and the implicit rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/options.h"
#include "base/run.h"
#include "diag/diag.h"
#include "exprtype/names.h"
#include "exprtype/tree.h"
#include "symtab/declare.h"
#include "symtab/pools.h"
#include "symtab/symtab.h"
#include "symtab/types.h"
#include "test_support.h"

namespace {

// Runs the declaration operations on hand-built tokens, then reads back the records they leave in
// the symbol tables. The usual path is name() or list_of() to make the parser's input, a declare_
// call, and entry() or common_entry() to fetch the result by its spelling. The hash table, the
// options, the current file name and the include depth are globals shared by the tests, so the
// fixture resets the tables and options on both sides of each test. Where messages matter, a
// ListCapture has to exist before the call that writes them.
class DeclareTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_options_to_defaults();
    // Must come after the reset, which would put the default back. The tests search for a message
    // as one unbroken substring, and a wrapped line would split it.
    opt::wrap = 0;  // each message on one line
    reading_file_name = "prog.f";
    include_depth = 0;
    init_symbol_tables();
  }
  void TearDown() override {
    reset_options_to_defaults();
    init_symbol_tables();
  }

  // A name token at a line.
  static token_rec name(const char* text, unsigned line = 1, unsigned col = 7) {
    token_rec t{};
    t.token_code = tok_identifier;
    // The slot number is the link to the symbol tables, and names_in() turns it back into a
    // spelling. The text is read from the slot instead of taken from the argument, so both fields
    // refer to the same hash entry.
    t.value.integer = find_hash_slot(text);
    t.text_ref = slot_name(int(t.value.integer));
    t.line = line;
    t.col = uint8_t(col);
    return t;
  }
  static local_entry* entry(const char* text) {
    return hash_table[lookup_hash_slot(text)].local;
  }
  // A slot keeps a common block apart from a local name of the same spelling, so block B is found
  // here and not through entry().
  static local_entry* common_entry(const char* text) {
    return hash_table[lookup_hash_slot(text)].local_common;
  }
  // A list record holding the names in reverse order, as the parser builds
  // it.
  static token_rec list_of(const std::vector<const char*>& names, unsigned line) {
    token_rec list{};
    // Prepending reverses the order: {"X", "Y"} gives a chain of Y, then X. The returned record is
    // only a head, with the first name in its next field.
    for (const char* n : names) list.next = prepend_token(list.next, name(n, line));
    return list;
  }
  // Takes the first real record and not a list head. A null chain gives an empty vector.
  static std::vector<std::string> names_in(const token_rec* chain) {
    std::vector<std::string> v;
    for (; chain; chain = chain->next) v.push_back(slot_name(int(chain->value.integer)));
    return v;
  }
};

TEST_F(DeclareTest, CommonMembersAreKeptInSourceOrderNewestStatementFirst) {
  ListCapture out;
  // The chain goes in as Y, X and is expected back as X, Y, so the declaration has to undo the
  // parser's reversal. The statements themselves stay newest first: Z heads the lists and the
  // older X, Y follows it.
  token_rec first = list_of({"X", "Y"}, 3);
  declare_common_block(name("B", 3), &first, 2);
  token_rec second = list_of({"Z"}, 5);
  declare_common_block(name("B", 5), &second, 4);
  const local_entry* b = common_entry("B");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->type, TYPE_COMMON);
  EXPECT_TRUE(b->is_used && b->is_set);
  ASSERT_NE(b->info.lists, nullptr);
  EXPECT_EQ(names_in(b->info.lists->tokens), (std::vector<std::string>{"Z"}));
  ASSERT_NE(b->info.lists->next, nullptr);
  EXPECT_EQ(names_in(b->info.lists->next->tokens), (std::vector<std::string>{"X", "Y"}));
  EXPECT_EQ(b->info.lists->seen_line, 5u);
  EXPECT_NE(hash_table[lookup_hash_slot("B")].global_common, nullptr);
  // A statement came between the two (line 4 began after line 3).
  EXPECT_NE(out.text().find("Common block declared in more than one statement"),
            std::string::npos);
}

// The file a list was seen in survives the emptying of the global strings
// between runs (the fuzz targets and the benchmark start each input so).
TEST_F(DeclareTest, SeenFileIsNotKeptAcrossRuns) {
  size_t filler = 20;
  // The repeated name covers a run whose file name has not changed: its text must still be stored
  // anew, because the filler has taken the place of the old copy. The filler grows from 20 to 100
  // to 180 characters.
  for (const char* file : {"first.f", "first.f", "second.f"}) {
    reading_file_name = file;
    init_symbol_tables();
    // Longer each time: it covers where the previous run kept its copy.
    alloc_global_text(std::string(filler, 'Q').c_str());
    filler += 80;
    token_rec members = list_of({"X"}, 2);
    declare_common_block(name("B", 2), &members, 1);
    EXPECT_STREQ(common_entry("B")->info.lists->seen_file, file);
  }
}

TEST_F(DeclareTest, EquivalenceRingsJoinOnceAndCarryCommonAndSave) {
  ListCapture out;
  const token_rec a = name("A"), b = name("B"), c = name("C");
  declare_equivalence(a, b);
  declare_equivalence(b, a);  // already one ring: must not split it
  declare_equivalence(a, c);
  // Counts by following equiv_next until it returns to the start, so it needs a closed ring. An
  // entry linked to itself counts as 1.
  auto ring_size = [](local_entry* e) {
    int n = 1;
    for (local_entry* p = e->equiv_next; p != e; p = p->equiv_next) n++;
    return n;
  };
  EXPECT_EQ(ring_size(entry("A")), 3);
  EXPECT_EQ(ring_size(entry("C")), 3);
  // COMMON is declared through C and SAVE through B, but the flags are read from the other
  // members: each declaration has to mark the whole ring.
  declare_common_var(name("C"));
  EXPECT_TRUE(entry("A")->in_common && entry("B")->in_common);
  declare_saved_var(name("B"));
  EXPECT_TRUE(entry("A")->is_saved && entry("C")->is_saved);
  EXPECT_EQ(out.text(), "");
}

TEST_F(DeclareTest, ArrayTextsHoldBoundsAndLengthLast) {
  // CHARACTER*(N) S then DIMENSION S(10, 2:M)
  token_rec s = name("S");
  s.len_expr_flag = true;
  declare_var_type(s, TYPE_CHARACTER, 1, "(N)");
  token_rec ten{}, two{}, m{}, colon{};
  ten.token_code = tok_integer_const, ten.text_ref = "10";
  two.token_code = tok_integer_const, two.text_ref = "2";
  m = name("M");
  colon.token_code = ':', colon.text_ref = ":";
  token_rec second{};
  // The bound is a tree with the colon at its root and 2 and M as operands. The expected text
  // "2:M" must therefore be put together from the tree, as no token holds it.
  second.left = make_tree_node(colon, &two, &m);
  token_rec dims{};
  dims.token_code = 2;
  dims.attr = 0;
  // The dimensions are chained last first, as the parser leaves them: the 2:M record, then 10. The
  // stored texts come out in source order, with the length text after the last dimension, at index
  // 2 for two dimensions.
  dims.next = prepend_token(prepend_token(nullptr, ten), second);
  declare_array(name("S"), dims);
  const local_entry* e = entry("S");
  ASSERT_TRUE(e->is_array);
  EXPECT_EQ(shape_dims(e->info.shape), 2);
  EXPECT_EQ(std::string(e->text_ref.dim_texts[0]), "10");
  EXPECT_EQ(std::string(e->text_ref.dim_texts[1]), "2:M");
  EXPECT_EQ(std::string(e->text_ref.dim_texts[2]), "(N)");
  EXPECT_TRUE(e->size_expression);
  EXPECT_EQ(std::string(effective_size_text(e)), "(N)");
}

TEST_F(DeclareTest, ParametersAreNumberedAndKeepTheirValue) {
  token_rec three{};
  three.token_code = pack_type(CLASS_VAR, TYPE_INTEGER);
  three.attr = attr_literal | attr_evaluable | attr_constant_expr | attr_value_known;
  three.value.integer = 3;
  three.text_ref = "3";
  declare_parameter(name("N"), three);
  // Copying keeps the literal and known-value attributes, so only the type, the value and the text
  // need replacing.
  token_rec half = three;
  half.token_code = pack_type(CLASS_VAR, TYPE_REAL);
  half.value.real = 0.5;
  half.text_ref = "0.5";
  declare_parameter(name("X"), half);
  const local_entry* n = entry("N");
  const local_entry* x = entry("X");
  EXPECT_TRUE(n->is_parameter && n->is_set);
  EXPECT_EQ(n->info.param->seq_num, 1);
  EXPECT_EQ(n->info.param->value.integer, 3);
  EXPECT_EQ(std::string(n->info.param->text), "3");
  EXPECT_EQ(x->info.param->seq_num, 2);
  EXPECT_DOUBLE_EQ(x->info.param->value.real, 0.5);
  // The record of the name is a constant with a known value.
  token_rec r{};
  primary_from_name(name("N"), r);
  // The mask includes attr_lvalue although the expected value leaves it out, which checks that a
  // PARAMETER name cannot be assigned to.
  EXPECT_EQ(r.attr & (attr_evaluable | attr_value_known | attr_lvalue),
            attr_evaluable | attr_value_known);
}

TEST_F(DeclareTest, ExternalAndUnknownIntrinsicAreSubprogramsOfTheRun) {
  ListCapture out;
  // The type is declared before EXTERNAL, and the check on F further down shows that becoming a
  // subprogram does not lose it.
  declare_var_type(name("F"), TYPE_REAL, 0, nullptr);
  declare_external(name("F"));
  declare_intrinsic(name("NOSUCH"));
  declare_intrinsic(name("SQRT"));
  for (const char* n : {"F", "NOSUCH"}) {
    const local_entry* e = entry(n);
    EXPECT_EQ(e->storage_class, CLASS_SUBPROGRAM) << n;
    EXPECT_TRUE(e->is_external && e->said_external) << n;
    ASSERT_NE(e->info.lists, nullptr) << n;
    EXPECT_TRUE(e->info.lists->external_only) << n;
    EXPECT_NE(hash_table[lookup_hash_slot(n)].global, nullptr) << n;
  }
  EXPECT_EQ(entry("F")->type, TYPE_REAL);
  EXPECT_TRUE(entry("NOSUCH")->said_intrinsic);
  const local_entry* sqrt = entry("SQRT");
  EXPECT_TRUE(sqrt->is_intrinsic && sqrt->said_intrinsic && !sqrt->is_external);
  // A known intrinsic gets no global entry, unlike NOSUCH, which falls back to an external
  // subprogram and gets one.
  EXPECT_EQ(hash_table[lookup_hash_slot("SQRT")].global, nullptr);
  EXPECT_NE(out.text().find("Unknown intrinsic function: NOSUCH Treated as if user-defined"),
            std::string::npos);
}

TEST_F(DeclareTest, ImplicitRangesRunThroughDollarAndUnderscore) {
  // The cells run A to Z, then the dollar sign, then the underscore, so this range covers X, Y, Z,
  // $ and _ while W keeps REAL. Character codes would not give that order, hence implicit_cell().
  set_implicit(TYPE_LOGICAL, 0, nullptr, 'X', '_');
  set_implicit(TYPE_CHARACTER, 8, "(8)", 'C', 'C');
  EXPECT_EQ(letter_default_type[implicit_cell('W')], TYPE_REAL);
  EXPECT_EQ(letter_default_type[implicit_cell('Z')], TYPE_LOGICAL);
  EXPECT_EQ(letter_default_type[implicit_cell('$')], TYPE_LOGICAL);
  EXPECT_EQ(letter_default_type[implicit_cell('_')], TYPE_LOGICAL);
  EXPECT_EQ(letter_default_size[implicit_cell('C')], 8);
  // A name entered before the rule follows it too; at END an undeclared
  // name whose rule has a length text gets size_expression.
  ensure_local(name("COUNT"));
  EXPECT_EQ(effective_type(entry("COUNT")), TYPE_CHARACTER);
  check_declarations(-1);
  EXPECT_TRUE(entry("COUNT")->size_expression);
  ListCapture out;
  // The underscore is the last cell, so this range runs backwards. It must be reported and change
  // nothing, and A still has its REAL default.
  set_implicit(TYPE_INTEGER, 0, nullptr, '_', 'A');
  EXPECT_NE(out.text().find("IMPLICIT range must be in alphabetical order"),
            std::string::npos);
  EXPECT_EQ(letter_default_type[implicit_cell('A')], TYPE_REAL);
}

TEST_F(DeclareTest, StatementFunctionKeepsItsDummies) {
  token_rec dummies = list_of({"U", "V"}, 4);
  // The dummies arrive as V, U and must be stored as U, V, the order in which the arguments of a
  // reference would be matched to them.
  declare_stmt_function(name("SF", 4), &dummies);
  const local_entry* e = entry("SF");
  EXPECT_EQ(e->storage_class, CLASS_STMT_FUNCTION);
  EXPECT_TRUE(e->is_external);
  EXPECT_EQ(names_in(e->info.lists->tokens), (std::vector<std::string>{"U", "V"}));
}

}  // namespace
