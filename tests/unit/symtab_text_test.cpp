// Token chains, constant values, expression rendering and argument names.
#include <gtest/gtest.h>

#include <string>

#include "diag/diag.h"
#include "base/run.h"
#include "base/options.h"
#include "symtab/pools.h"
#include "symtab/symtab.h"
#include "symtab/token_ops.h"
#include "test_support.h"

namespace {

// The helpers build by hand the trees that rendering walks. An operator holds its left operand in
// `left` and its right one in `next`, the same link that chains arguments and lists.
class TokenOpsTest : public ::testing::Test {
 protected:
  // Diagnostics quote the file name, and ConstantValues expects exact error and warning counts, so
  // both start from known values. The tables are emptied last, after the options are back at their
  // defaults.
  void SetUp() override {
    reset_options_to_defaults();
    reading_file_name = "prog.f";
    opt::wrap = 0;
    reset_file_counts();
    init_symbol_tables();
  }
  void TearDown() override { init_symbol_tables(); }

  // A name as the typer leaves it: its slot in `value`, its text.
  static token_rec* name(const char* text) {
    token_rec* t = alloc_token();
    const int slot = find_hash_slot(text);
    t->value.integer = slot;
    t->text_ref = slot_name(slot);
    t->token_code = pack_type(CLASS_VAR, TYPE_REAL);
    t->attr = attr_name | attr_lvalue;
    return t;
  }
  static token_rec* number(const char* text) {
    token_rec* t = alloc_token();
    t->text_ref = text;
    // The text must start with an integer that fits an int, since std::stoi throws otherwise.
    t->value.integer = std::stoi(text);
    t->token_code = TYPE_INTEGER;
    t->attr =
        attr_literal | attr_evaluable | attr_constant_expr | attr_value_known;
    return t;
  }
  // A character literal: stored as its opening quote and contents.
  static token_rec* string_literal(const char* stored) {
    token_rec* t = alloc_token();
    t->text_ref = stored;
    // Points into the caller's string just past the quote, so `stored` must outlive the token.
    t->value.text = stored + 1;
    t->token_code = TYPE_CHARACTER;
    t->attr = attr_literal | attr_evaluable | attr_constant_expr;
    return t;
  }
  static token_rec* op(const char* text, token_rec* left, token_rec* right) {
    token_rec* t = alloc_token();
    t->text_ref = text;
    // Just the first character becomes the code: ".EQ." gets '.', "//" gets '/'. The full spelling
    // is in `text_ref`.
    t->token_code = text[0];
    // A unary operator or a plain parenthesis has its operand here and a null right side.
    t->left = left;
    t->next = right;
    return t;
  }
  // An expression record carrying its tree.
  static token_rec* expr(token_rec* tree) {
    // The wrapper has a `next` of its own. Chaining an operator node directly as an argument would
    // overwrite the link to its right operand.
    token_rec* t = alloc_token();
    t->left = tree;
    t->text_ref = tree->text_ref;
    return t;
  }
  // NAME(args...): a '(' node whose right side is the chain of argument
  // records.
  static token_rec* call(const char* fname,
                         std::initializer_list<token_rec*> args) {
    token_rec* first = nullptr;
    token_rec* last = nullptr;
    // Arguments are linked through their own `next`, so one token cannot stand twice in a call.
    // The last one's `next` is left as it was and must be null.
    for (token_rec* a : args) {
      (last ? last->next : first) = a;
      last = a;
    }
    // With no arguments this would have the shape of a parenthesized name, (F), so F() needs a
    // placeholder argument.
    return op("(", name(fname), first);
  }
  static std::string render(const token_rec* tree, int limit = 200) {
    // Room for 200 characters and the terminator; a caller must not pass a larger limit.
    char buf[201];
    const int n = render_expr(buf, tree, limit);
    EXPECT_EQ(size_t(n), std::string(buf).size());
    return buf;
  }

  // X(I+1)*Y(J)-Z(K+2), 18 characters.
  static token_rec* long_argument() {
    token_rec* x = call("X", {expr(op("+", name("I"), number("1")))});
    token_rec* y = call("Y", {name("J")});
    token_rec* z = call("Z", {expr(op("+", name("K"), number("2")))});
    token_rec* arg = expr(op("-", op("*", x, y), z));
    // Without attr_name the record counts as an expression, not as a bare name.
    arg->attr = 0;
    return arg;
  }
};

TEST_F(TokenOpsTest, CountAndReverseChains) {
  EXPECT_EQ(count_tokens(nullptr), 0);
  EXPECT_EQ(reverse_tokens(nullptr), nullptr);
  token_rec* a = number("1");
  token_rec* b = number("2");
  token_rec* c = number("3");
  c->next = b;  // built backwards, as the parser does
  b->next = a;
  EXPECT_EQ(count_tokens(c), 3);
  token_rec* head = reverse_tokens(c);
  // The same nodes are relinked in place: c, b, a becomes a, b, c. The old head must end with a
  // null `next`, or the chain would loop.
  EXPECT_EQ(head, a);
  EXPECT_EQ(a->next, b);
  EXPECT_EQ(b->next, c);
  EXPECT_EQ(c->next, nullptr);
  EXPECT_EQ(count_tokens(head), 3);
  token_rec* single = number("4");
  EXPECT_EQ(reverse_tokens(single), single);
}

TEST_F(TokenOpsTest, RenderingExpressions) {
  // A stored literal has no closing quote. Rendering adds it and doubles inner quotes of the same
  // kind, so the five characters 'IT'S come out as seven, 'IT''S'.
  struct Case {
    token_rec* tree;
    const char* text;
  } cases[] = {
      {name("X"), "X"},
      {op("+", name("A"), op("*", name("B"), number("2"))), "A+B*2"},
      {op("-", name("X"), nullptr), "-X"},
      {op("(", op("+", name("A"), name("B")), nullptr), "(A+B)"},
      {call("F",
            {name("A"), expr(op("*", number("2"), name("B"))), number("3")}),
       "F(A,2*B,3)"},
      // F(): the argument chain is a placeholder with an empty text.
      {call("F", {[] {
              token_rec* p = alloc_token();
              p->token_code = tok_placeholder;
              p->text_ref = "";
              return p;
            }()}),
       "F()"},
      // S(1:N): the range record carries a ':' tree.
      {call("S", {expr(op(":", number("1"), name("N")))}), "S(1:N)"},
      {op("//", name("S"), string_literal("'IT'S")), "S//'IT''S'"},
      {string_literal("\"SAY \"HI\""), "\"SAY \"\"HI\"\"\""},
      {string_literal("'"), "''"},
      {op(".EQ.", name("I"), number("0")), "I.EQ.0"},
  };
  for (const auto& c : cases) EXPECT_EQ(render(c.tree), c.text);
}

TEST_F(TokenOpsTest, RenderingStopsAtTheLimit) {
  token_rec* tree = long_argument()->left;
  EXPECT_EQ(render(tree), "X(I+1)*Y(J)-Z(K+2)");
  struct Case {
    int limit;
    const char* text;
  } cases[] = {{0, ""},
               {1, "X"},
               {5, "X(I+1"},
               {6, "X(I+1)"},
               {10, "X(I+1)*Y(J"},
               {17, "X(I+1)*Y(J)-Z(K+2"},
               {18, "X(I+1)*Y(J)-Z(K+2)"}};
  // The limit leaves out the terminator, and a cut leaves no mark: 17 loses just the last
  // parenthesis, 18 fits exactly.
  for (const auto& c : cases) EXPECT_EQ(render(tree, c.limit), c.text);
  // A literal's quotes count too.
  EXPECT_EQ(render(string_literal("'IT'S"), 4), "'IT'");
}

TEST_F(TokenOpsTest, TreeToTextKeepsTheTextInLocalSpace) {
  token_rec* tree = op("+", name("A"), name("B"));
  const unsigned long before = current_pool_counts().local_string_chars;
  const char* text = tree_to_text(tree);
  EXPECT_STREQ(text, "A+B");
  // Three characters and the terminator.
  EXPECT_EQ(current_pool_counts().local_string_chars, before + 4);
  EXPECT_STREQ(tree_to_text(tree), "A+B");
  // Addresses are compared here: a repeated call makes a new copy even for the same tree.
  EXPECT_NE(tree_to_text(tree), text);

  // A long expression is cut at 1440 characters.
  token_rec* sum = name("A");
  // Every round adds "+B", so the full text would have 1 + 800 * 2 = 1601 characters. The tree
  // leans left, 800 operators deep.
  for (int i = 0; i < 800; i++) sum = op("+", sum, name("B"));
  const std::string long_text = tree_to_text(sum);
  EXPECT_EQ(long_text.size(), size_t(TREE_TEXT_LIMIT));
  EXPECT_EQ(long_text.substr(0, 6), "A+B+B+");
}

TEST_F(TokenOpsTest, ArgumentTextsAreCutAtFifteen) {
  char buf[ARG_TEXT_LIMIT + 2];
  // Of 18 characters the first 13 are kept and two dots follow, which makes 15.
  EXPECT_EQ(render_arg_text(buf, long_argument()), 15);
  EXPECT_STREQ(buf, "X(I+1)*Y(J)-Z..");

  // A(I,J)+B(K,L)*C has exactly 15 characters and is kept whole.
  token_rec* a = call("A", {name("I"), name("J")});
  token_rec* b = call("B", {name("K"), name("L")});
  token_rec* whole = expr(op("+", a, op("*", b, name("C"))));
  EXPECT_EQ(render_arg_text(buf, whole), 15);
  EXPECT_STREQ(buf, "A(I,J)+B(K,L)*C");

  // 16 characters are cut too.
  token_rec* sixteen =
      expr(op("+", call("A", {name("I"), name("J")}),
              op("*", call("B", {name("K"), name("L")}), name("CC"))));
  EXPECT_EQ(render_arg_text(buf, sixteen), 15);
  EXPECT_STREQ(buf, "A(I,J)+B(K,L)..");

  // The length counts the text as rendered, with the doubled and closing quotes, not the five
  // stored characters.
  EXPECT_EQ(render_arg_text(buf, string_literal("'IT'S")), 7);
  EXPECT_STREQ(buf, "'IT''S'");
}

TEST_F(TokenOpsTest, StoredArgumentNames) {
  const unsigned long g0 = current_pool_counts().global_string_chars;
  // A bare name that is a global entry shares the entry's name.
  token_rec* sub = name("SUBNAME");
  global_entry* g = add_global_entry(int(sub->value.integer), TYPE_SUBROUTINE,
                                     CLASS_SUBPROGRAM);
  // EXPECT_EQ on two char pointers compares addresses, so this proves sharing; EXPECT_STREQ would
  // pass for a copy too.
  EXPECT_EQ(stored_arg_name(sub, nullptr), g->name);
  token_rec* blk = name("BLK");
  global_entry* b =
      add_global_entry(int(blk->value.integer), TYPE_COMMON, CLASS_COMMON);
  EXPECT_EQ(stored_arg_name(blk, nullptr), b->name);
  const unsigned long g1 = current_pool_counts().global_string_chars;
  // SUBNAME and BLK with their terminators, stored once for the entries. The two argument names
  // added nothing.
  EXPECT_EQ(g1, g0 + 8 + 4);

  // A long name is stored whole, in global string space.
  token_rec* longname = name("AVERYLONGVARIABLENAME");
  const char* stored = stored_arg_name(longname, nullptr);
  EXPECT_STREQ(stored, "AVERYLONGVARIABLENAME");
  EXPECT_NE(stored, longname->text_ref);
  // 21 characters and the terminator: the cut at fifteen does not apply to a bare name.
  EXPECT_EQ(current_pool_counts().global_string_chars, g1 + 22);

  // The same text at the same position of the previous list is shared.
  EXPECT_EQ(stored_arg_name(name("AVERYLONGVARIABLENAME"), stored), stored);
  const char* cut = stored_arg_name(long_argument(), nullptr);
  EXPECT_STREQ(cut, "X(I+1)*Y(J)-Z..");
  EXPECT_EQ(stored_arg_name(long_argument(), cut), cut);
  // Only the name passed as the previous one can be shared. "Y" differs, so an equal text is
  // stored again at another address.
  const char* other = stored_arg_name(long_argument(), "Y");
  EXPECT_NE(other, cut);
  EXPECT_STREQ(other, cut);

  // An array element is named by its text, not by the array's name.
  token_rec* element = expr(call("X", {number("1")}));
  // attr_name is set here as well, so the element flag has to decide that the text is used.
  element->attr = attr_name | attr_array_element | attr_lvalue;
  EXPECT_STREQ(stored_arg_name(element, nullptr), "X(1)");
}

TEST_F(TokenOpsTest, ConstantValues) {
  token_rec* seven = number("7");
  EXPECT_EQ(const_int_value(seven), 7);
  // Without its flags the token yields 0, although 7 is still in `value`.
  seven->attr = 0;
  EXPECT_EQ(const_int_value(seven), 0);

  // A PARAMETER named in a constant expression.
  token_rec* n = name("NMAX");
  local_entry* e =
      add_local_entry(int(n->value.integer), TYPE_INTEGER, CLASS_VAR);
  e->is_parameter = true;
  // Both pointers lead to one record, so the value set below is seen through either.
  e->info.param = e->param_value = alloc_param_info();
  e->param_value->value.integer = 250;
  e->param_value->seq_num = next_param_seq_num();
  n->attr = attr_name | attr_evaluable | attr_constant_expr | attr_value_known;
  // The token's own `value` holds the hash slot, so 250 can only come from the local entry.
  EXPECT_EQ(const_int_value(n), 250);
  EXPECT_EQ(e->param_value->seq_num, 1);
  EXPECT_EQ(next_param_seq_num(), 2);

  {
    ListCapture out;
    token_rec* v = name("V");
    add_local_entry(int(v->value.integer), TYPE_UNDEF, CLASS_VAR);
    // V is flagged as known, but its entry is no parameter: an error is reported and 0 returned.
    v->attr = attr_name | attr_value_known;
    v->line = 3;
    v->col = 9;
    EXPECT_EQ(const_int_value(v), 0);
    EXPECT_EQ(out.text(),
              "\nError near line 3 col 9 file prog.f: symbolic constant "
              "required");
    EXPECT_EQ(file_error_count, 1u);
  }
  {
    ListCapture out;
    token_rec* u = number("5");
    // Constant but not marked as evaluated: the 5 in `value` is ignored and 0 assumed, with a
    // warning.
    u->attr = attr_constant_expr;
    u->line = 4;
    u->col = 2;
    EXPECT_EQ(const_int_value(u), 0);
    EXPECT_EQ(out.text(),
              "\nWarning near line 4 col 2 file prog.f: Constant not "
              "evaluated: value of 0 assumed");
    // With general checks off the result is still 0, but the warning count stays at 1.
    opt::general_checks = false;
    EXPECT_EQ(const_int_value(u), 0);
    EXPECT_EQ(file_warning_count, 1u);
  }

  token_rec* x = alloc_token();
  x->value.real = 2.5;
  EXPECT_EQ(const_float_value(x), 0.0);
  x->attr = attr_literal;
  EXPECT_EQ(const_float_value(x), 2.5);
  token_rec* s = string_literal("'HELLO");
  EXPECT_STREQ(const_char_value(s), "HELLO");
  // Without the literal flag the result is null, not an empty string, so a caller has to test for
  // it.
  s->attr = 0;
  EXPECT_EQ(const_char_value(s), nullptr);
}

TEST_F(TokenOpsTest, ParameterCounterStartsAgainWithEachUnit) {
  EXPECT_EQ(next_param_seq_num(), 1);
  EXPECT_EQ(next_param_seq_num(), 2);
  // Sequence numbers are therefore unique within one unit, not across units.
  reset_unit_tables();
  EXPECT_EQ(next_param_seq_num(), 1);
}

}  // namespace
