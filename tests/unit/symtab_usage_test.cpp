// Usage flags kept by the usage operations (on equivalence rings too), the
// invocation records, and what the transfer at END makes of a unit in the
// global table.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/options.h"
#include "base/run.h"
#include "diag/diag.h"
#include "symtab/intrinsic.h"
#include "symtab/pools.h"
#include "symtab/symtab.h"
#include "symtab/token_ops.h"
#include "symtab/transfer.h"
#include "symtab/types.h"
#include "symtab/usage.h"
#include "test_support.h"

namespace {

class UsageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_options_to_defaults();
    opt::wrap = 0;  // messages on one line each
    reading_file_name = "prog.f";
    outer_file_name = "prog.f";
    set_source_view({[](unsigned) { return false; }, [] { return 0u; },
                     [] { return 42u; }, [] { return 0u; }});
    include_depth = 0;
    build_intrinsic_table();
    init_symbol_tables();
  }
  void TearDown() override {
    reset_options_to_defaults();
    init_symbol_tables();
    clear_source_view();
    reset_file_counts();
  }

  // An identifier token of `name` at `line`, as the tokenizer makes it; a
  // typed name record when `attr` is given.
  token_rec name(const char* text, unsigned line = 3, int attr = 0) {
    token_rec t{};
    t.value.integer = find_hash_slot(text);
    t.token_code = tok_identifier;
    t.text_ref = slot_name(int(t.value.integer));
    t.line = line;
    t.col = 7;
    t.attr = attr;
    return t;
  }
  local_entry* entry(const char* text) {
    return hash_table[find_hash_slot(text)].local;
  }
  local_entry* variable(const char* text, int type = TYPE_UNDEF) {
    return add_local_entry(find_hash_slot(text), type, CLASS_VAR);
  }
  // Joins b into a's equivalence ring.
  static void equivalence(local_entry* a, local_entry* b) {
    local_entry* next = a->equiv_next;
    a->equiv_next = b->equiv_next;
    b->equiv_next = next;
  }
  // A list record whose chain holds copies of `items` in source order.
  token_rec* list_of(std::initializer_list<token_rec> items) {
    token_rec* head = alloc_token();
    *head = *items.begin();
    token_rec* last = nullptr;
    for (const token_rec& item : items) {
      token_rec* copy = alloc_token();
      *copy = item;
      copy->next = nullptr;
      (last ? last->next : head->next) = copy;
      last = copy;
    }
    return head;
  }
  // The same chain built backwards, as the parser leaves it.
  token_rec* reversed_list_of(std::initializer_list<token_rec> items) {
    token_rec* head = alloc_token();
    *head = *items.begin();
    head->next = nullptr;
    for (const token_rec& item : items) {
      token_rec* copy = alloc_token();
      *copy = item;
      copy->next = head->next;
      head->next = copy;
    }
    return head;
  }

  struct flags {
    bool used, set, assigned, ubs;
  };
  static flags flags_of(const local_entry* e) {
    return {e->is_used, e->is_set, e->is_assigned, e->read_before_set};
  }
};

#define EXPECT_FLAGS(e, u, s, a, r)                              \
  do {                                                           \
    const auto f_ = flags_of(e);                                 \
    EXPECT_EQ(f_.used, u) << (e)->name << " used";               \
    EXPECT_EQ(f_.set, s) << (e)->name << " set";                 \
    EXPECT_EQ(f_.assigned, a) << (e)->name << " assigned";       \
    EXPECT_EQ(f_.ubs, r) << (e)->name << " read before set";     \
  } while (0)

TEST_F(UsageTest, ReadsAndStoresMarkTheWholeRing) {
  // X = Y + 1 before any store to Y: Y is used before set.
  note_set(name("X"));
  note_used(name("Y"));
  EXPECT_FLAGS(entry("X"), false, true, true, false);
  EXPECT_FLAGS(entry("Y"), true, false, false, true);
  EXPECT_EQ(entry("Y")->storage_class, CLASS_VAR);
  EXPECT_EQ(entry("Y")->type, TYPE_UNDEF);

  // EQUIVALENCE (V, W, Z): a store to Z counts for V and W, so a later
  // read of V is not a read before set, and marks all three used.
  local_entry* v = variable("V");
  local_entry* w = variable("W");
  local_entry* z = variable("Z");
  equivalence(v, w);
  equivalence(v, z);
  note_set(name("Z"));
  note_used(name("V"));
  for (const local_entry* e : {v, w, z}) EXPECT_FLAGS(e, true, true, true, false);

  // A read of one member of a ring nobody set marks every member.
  local_entry* p = variable("P");
  local_entry* q = variable("Q");
  equivalence(p, q);
  note_used(name("Q"));
  EXPECT_FLAGS(p, true, false, false, true);
  EXPECT_FLAGS(q, true, false, false, true);
  EXPECT_FLAGS(entry("X"), false, true, true, false);
}

TEST_F(UsageTest, ArgumentsReferencesAndIndexes) {
  struct Case {
    const char* what;
    void (*op)(const token_rec&);
    flags expected;
  } cases[] = {
      // CALL S(A): A may be modified, but is not certainly assigned.
      {"note_actual_arg", note_actual_arg, {false, true, false, false}},
      // SQRT(R) on a never-set R reads it.
      {"note_passed_arg", note_passed_arg, {true, false, false, true}},
      // LEN(S) on a never-set S only references it.
      {"reference_variable", reference_variable, {true, false, false, false}},
      // The index of an implied DO is stored, then read: never before set.
      {"note_implied_do_index", note_implied_do_index, {true, true, true, false}},
      // The variable of ASSIGN is given a value, not assigned one.
      {"note_integer_var", note_integer_var, {false, true, false, false}},
      // The variable of an assigned GO TO is read.
      {"note_integer_var_read", note_integer_var_read, {true, false, false, true}},
  };
  ListCapture out;
  for (const Case& c : cases) {
    init_symbol_tables();
    local_entry* a = variable("IA");
    local_entry* b = variable("IB");
    equivalence(a, b);
    c.op(name("IA"));
    for (const local_entry* e : {a, b}) {
      const flags f = flags_of(e);
      EXPECT_EQ(f.used, c.expected.used) << c.what << " " << e->name;
      EXPECT_EQ(f.set, c.expected.set) << c.what << " " << e->name;
      EXPECT_EQ(f.assigned, c.expected.assigned) << c.what << " " << e->name;
      // The implied-DO index clears read-before-set on itself only.
      if (c.op != note_implied_do_index || e == a) {
        EXPECT_EQ(f.ubs, c.expected.ubs) << c.what << " " << e->name;
      }
    }
  }
  EXPECT_EQ(out.text(), "");
}

TEST_F(UsageTest, IntegerVariablesOfAssignAndAssignedGoto) {
  ListCapture out;
  variable("R");                  // implicitly real
  variable("K");                  // implicitly integer
  variable("X", TYPE_INTEGER);    // declared integer
  variable("I", TYPE_CHARACTER);  // declared character
  note_integer_var(name("R", 4));
  note_integer_var(name("K", 5));
  note_integer_var(name("X", 6));
  note_integer_var_read(name("I", 7));
  // A name first seen here has no declaration to contradict.
  note_integer_var(name("NEWREAL", 8));
  const std::string text = out.text();
  EXPECT_EQ(count_of(text, "Variable must be an integer:"), 2) << text;
  EXPECT_NE(text.find("line 4 col 7 file prog.f: Variable must be an integer: R"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("line 7 col 7 file prog.f: Variable must be an integer: I"),
            std::string::npos)
      << text;
  EXPECT_TRUE(entry("R")->is_set);
  EXPECT_TRUE(entry("NEWREAL")->is_set);
}

TEST_F(UsageTest, ParameterUsedInData) {
  ListCapture out;
  local_entry* n = variable("N");
  n->is_parameter = true;
  n->is_set = true;
  note_parameter_used(name("N", 4));
  EXPECT_FLAGS(n, true, true, false, false);
  note_parameter_used(name("M", 5));
  const local_entry* m = entry("M");
  EXPECT_TRUE(m->is_parameter);
  EXPECT_FLAGS(m, true, false, false, true);
  const std::string text = out.text();
  EXPECT_EQ(count_of(text, "must be a parameter"), 1) << text;
  EXPECT_NE(text.find("line 5 col 7"), std::string::npos) << text;
}

TEST_F(UsageTest, SubprogramsAndIntrinsicsPassedAsArguments) {
  ListCapture out;
  // A subprogram passed as an argument: a record without tokens.
  local_entry* f = add_local_entry(find_hash_slot("F"), TYPE_UNDEF, CLASS_SUBPROGRAM);
  note_actual_arg(name("F", 9));
  ASSERT_NE(f->info.lists, nullptr);
  EXPECT_TRUE(f->info.lists->passed_only);
  EXPECT_EQ(f->info.lists->tokens, nullptr);
  EXPECT_EQ(f->info.lists->seen_line, 9u);
  EXPECT_TRUE(f->is_set);
  // Passed to a function that does not modify its arguments: the same
  // record, and the name counts as read.
  note_passed_arg(name("F", 10));
  EXPECT_EQ(f->info.lists->seen_line, 10u);
  EXPECT_TRUE(f->info.lists->next->passed_only);
  EXPECT_TRUE(f->is_used);

  struct Case {
    const char* name;
    bool said_intrinsic;
    int warnings, errors;
  } cases[] = {
      {"SQRT", false, 1, 0},  // "not declared INTRINSIC"
      {"SQRT", true, 0, 0},   // named in INTRINSIC
      {"INT", false, 1, 1},   // and it may not be an argument
      {"INT", true, 0, 1},
  };
  for (const Case& c : cases) {
    init_symbol_tables();
    reset_file_counts();
    ListCapture each;
    local_entry* e =
        add_local_entry(find_hash_slot(c.name), TYPE_UNDEF, CLASS_SUBPROGRAM);
    e->is_intrinsic = true;
    e->info.intrinsic = lookup_intrinsic(c.name);
    e->said_intrinsic = c.said_intrinsic;
    note_actual_arg(name(c.name));
    const std::string text = each.text();
    EXPECT_EQ(count_of(text, std::string(c.name) + " not declared INTRINSIC"),
              c.warnings)
        << text;
    EXPECT_EQ(count_of(text, "intrinsic function cannot be a subprogram argument"),
              c.errors)
        << text;
    EXPECT_TRUE(e->is_set);
  }
  // A name not yet seen as a function is an ordinary variable.
  init_symbol_tables();
  ListCapture plain;
  note_actual_arg(name("SQRT"));
  EXPECT_EQ(plain.text(), "");
  EXPECT_EQ(entry("SQRT")->storage_class, CLASS_VAR);
  EXPECT_FALSE(entry("SQRT")->is_intrinsic);
}

TEST_F(UsageTest, NamelistInReadAndWrite) {
  local_entry* g = add_local_entry(find_hash_slot("G"), TYPE_NAMELIST, CLASS_NAMELIST);
  // Two NAMELIST statements: only the newest list counts.
  token_rec* older = list_of({name("OLD")});
  token_rec* newer = list_of({name("A"), name("B")});
  token_list* r1 = alloc_token_list();
  r1->tokens = older->next;
  token_list* r2 = alloc_token_list();
  r2->tokens = newer->next;
  r2->next = r1;
  g->info.lists = r2;
  note_io_namelist(name("G"), tok_READ);
  EXPECT_FLAGS(entry("A"), false, true, true, false);
  EXPECT_FLAGS(entry("B"), false, true, true, false);
  EXPECT_EQ(entry("OLD"), nullptr);
  note_io_namelist(name("G"), tok_WRITE);
  EXPECT_FLAGS(entry("A"), true, true, true, false);

  // A group without an entry: an internal error that does not stop the run,
  // and a namelist entry.
  testing::internal::CaptureStderr();
  note_io_namelist(name("H"), tok_WRITE);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("undeclared identifier is a namelist: H"), std::string::npos) << err;
  EXPECT_EQ(entry("H")->storage_class, CLASS_NAMELIST);
  EXPECT_EQ(entry("H")->type, TYPE_NAMELIST);
}

TEST_F(UsageTest, StatementFunctionBodiesAreNotReads) {
  note_used(name("X"));
  local_entry* n = variable("N");
  n->is_parameter = true;
  note_used(name("N"));
  local_entry* s = add_local_entry(find_hash_slot("S"), TYPE_UNDEF, CLASS_STMT_FUNCTION);
  s->read_before_set = true;
  clear_used_before_set();
  EXPECT_FLAGS(entry("X"), true, false, false, false);
  EXPECT_TRUE(n->read_before_set);
  EXPECT_TRUE(s->read_before_set);
}

TEST_F(UsageTest, ArraySubscriptCount) {
  local_entry* a = variable("A");
  a->is_array = true;
  a->info.shape = make_shape_code(200, 2);
  struct Case {
    int subscripts;
    int errors;
  } cases[] = {{1, 1}, {2, 0}, {3, 1}};
  for (const Case& c : cases) {
    ListCapture out;
    std::vector<token_rec> subs;
    for (int i = 0; i < c.subscripts; i++) subs.push_back(name(i == 0 ? "I" : "J", 6));
    token_rec* list = alloc_token();
    *list = subs[0];
    list->col = 9;
    list->next = nullptr;
    for (const token_rec& s : subs) {
      token_rec* copy = alloc_token();
      *copy = s;
      copy->next = list->next;
      list->next = copy;
    }
    const token_rec* last = list->next;
    check_array_reference(name("A", 6), list);
    EXPECT_EQ(count_tokens(list->next), c.subscripts);
    // The list is in source order afterwards: the last built is last.
    const token_rec* t = list->next;
    while (t->next) t = t->next;
    EXPECT_EQ(t, last);
    const std::string text = out.text();
    EXPECT_EQ(count_of(text, "array A referenced with wrong no. of subscripts"), c.errors)
        << text;
    if (c.errors) {
      EXPECT_NE(text.find("line 6 col 9"), std::string::npos) << text;
    }
  }
  // A subscripted name without an entry.
  testing::internal::CaptureStderr();
  token_rec* list = reversed_list_of({name("I")});
  check_array_reference(name("B"), list);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("undeclared variable has dim info: B"), std::string::npos) << err;
  EXPECT_EQ(entry("B")->storage_class, CLASS_VAR);
}

// The file an invocation was seen in survives the emptying of the global
// strings between runs (the fuzz targets and the benchmark start each input
// so), in the invocation records and in the lists the transfer makes.
TEST_F(UsageTest, SeenFilesAreNotKeptAcrossRuns) {
  local_entry* f = add_local_entry(find_hash_slot("F"), TYPE_UNDEF, CLASS_SUBPROGRAM);
  add_invocation(f, name("F"), nullptr);
  init_symbol_tables();
  alloc_global_text("OVERWRITTEN-BY-THE-NEXT-RUN");
  local_entry* g = add_local_entry(find_hash_slot("G"), TYPE_UNDEF, CLASS_SUBPROGRAM);
  add_global_entry(find_hash_slot("G"), TYPE_UNDEF, CLASS_SUBPROGRAM);
  g->is_used = true;
  add_invocation(g, name("G"), nullptr);
  EXPECT_STREQ(g->info.lists->seen_file, "prog.f");
  transfer_to_global(-1, false);
  const arg_list_head* list = hash_table[find_hash_slot("G")].global->info.arg_lists;
  ASSERT_NE(list, nullptr);
  EXPECT_STREQ(list->seen_file, "prog.f");
  EXPECT_STREQ(list->seen_top_file, "prog.f");
}

// ---- The transfer at END ---------------------------------------------------

class TransferTest : public UsageTest {
 protected:
  // A unit header: the unit's own global and local entries with one
  // definition record of `dummies` (source order).
  void define(const char* unit, int type, std::vector<token_rec> dummies,
              unsigned line = 1) {
    const int slot = find_hash_slot(unit);
    if (!hash_table[slot].global) add_global_entry(slot, type, CLASS_SUBPROGRAM);
    local_entry* e = hash_table[slot].local;
    if (!e) e = add_local_entry(slot, type, CLASS_VAR);
    token_list* r = alloc_token_list();
    token_rec* chain = nullptr;
    for (auto it = dummies.rbegin(); it != dummies.rend(); ++it) {
      token_rec* copy = alloc_token();
      *copy = *it;
      copy->next = chain;
      chain = copy;
    }
    r->tokens = chain;
    r->seen_file = "prog.f";
    r->seen_line = line;
    r->seen_top_line = line;
    r->next = e->module_entry ? e->info.lists : nullptr;
    e->info.lists = r;
    e->module_entry = true;
  }
  // An invocation of `callee` from the unit (a CALL when `function` is off).
  void invoke(const char* callee, token_rec* args, unsigned line) {
    const int slot = find_hash_slot(callee);
    local_entry* e = hash_table[slot].local;
    if (!e) e = add_local_entry(slot, TYPE_UNDEF, CLASS_SUBPROGRAM);
    if (!hash_table[slot].global) add_global_entry(slot, TYPE_UNDEF, CLASS_SUBPROGRAM);
    e->is_external = true;
    e->is_used = true;
    add_invocation(e, name(callee, line), args);
  }
  // A COMMON statement naming `block` with `members` (a chain in source
  // order, as the declarations keep it).
  void common(const char* block, std::vector<const char*> members, unsigned line) {
    const int slot = find_hash_slot(block);
    if (!hash_table[slot].global_common) add_global_entry(slot, TYPE_COMMON, CLASS_COMMON);
    local_entry* e = hash_table[slot].local_common;
    if (!e) e = add_local_entry(slot, TYPE_COMMON, CLASS_COMMON);
    token_rec* chain = nullptr;
    for (auto it = members.rbegin(); it != members.rend(); ++it) {
      if (!entry(*it)) variable(*it)->in_common = true;
      token_rec* copy = alloc_token();
      *copy = name(*it, line, attr_name);
      copy->next = chain;
      chain = copy;
    }
    token_list* r = alloc_token_list();
    r->tokens = chain;
    r->seen_file = "prog.f";
    r->seen_line = line;
    r->seen_top_line = line;
    r->next = e->info.lists;
    e->info.lists = r;
  }
  global_entry* global(const char* n) { return hash_table[find_hash_slot(n)].global; }
  global_entry* global_block(const char* n) {
    return hash_table[find_hash_slot(n)].global_common;
  }
  // Ends the unit: the transfer, then the next unit's empty tables.
  void end_unit(const char* unit, bool save_all = false) {
    transfer_to_global(find_hash_slot(unit), save_all);
    reset_unit_tables();
  }
  static std::vector<const arg_list_head*> lists_of(const global_entry* g) {
    std::vector<const arg_list_head*> v;
    for (const arg_list_head* a = g->info.arg_lists; a; a = a->next) v.push_back(a);
    return v;
  }
};

TEST_F(TransferTest, InvocationsReachTheGlobalChainInSourceOrder) {
  ListCapture out;
  opt::global = true;
  // First unit: SUBROUTINE A, which references F three times and calls S.
  define("A", TYPE_SUBROUTINE, {});
  invoke("F", list_of({name("X", 3, attr_name | attr_lvalue | attr_may_have_value)}), 3);
  invoke("F", list_of({name("Y", 4, attr_name | attr_lvalue)}), 4);
  invoke("F", nullptr, 5);
  invoke("S", list_of({name("X", 6, attr_name | attr_lvalue)}), 6);
  end_unit("A");
  // Second unit: PROGRAM P references F once.
  define("P", TYPE_PROGRAM, {});
  invoke("F", list_of({name("Z", 8, attr_name | attr_lvalue)}), 8);
  end_unit("P");

  const auto f = lists_of(global("F"));
  ASSERT_EQ(f.size(), 4u);
  // The newest unit's list first, then the first unit's three in source order.
  EXPECT_EQ(f[0]->owner_unit, global("P"));
  EXPECT_EQ(f[0]->seen_line, 8u);
  const unsigned lines[] = {3, 4, 5};
  for (int i = 0; i < 3; i++) {
    EXPECT_EQ(f[i + 1]->owner_unit, global("A"));
    EXPECT_EQ(f[i + 1]->seen_line, lines[i]);
    EXPECT_TRUE(f[i + 1]->is_invocation);
    EXPECT_FALSE(f[i + 1]->is_definition);
    EXPECT_STREQ(f[i + 1]->seen_top_file, "prog.f");
    EXPECT_EQ(f[i + 1]->storage_class, CLASS_SUBPROGRAM);
  }
  EXPECT_EQ(f[1]->arg_count, 1);
  EXPECT_STREQ(f[1]->arg_items[0].name, "X");
  EXPECT_TRUE(f[1]->arg_items[0].can_receive);
  EXPECT_TRUE(f[1]->arg_items[0].is_set);
  EXPECT_FALSE(f[2]->arg_items[0].is_set);
  EXPECT_EQ(f[3]->arg_count, 0);
  EXPECT_EQ(f[3]->arg_items, nullptr);
  EXPECT_TRUE(global("F")->is_used);

  // Callees: newest first, one node for each subprogram the unit used.
  const callee_node* c = global("A")->link.callees;
  ASSERT_NE(c, nullptr);
  std::vector<std::string> callees;
  for (; c; c = c->next) callees.push_back(c->callee->name);
  EXPECT_EQ(callees, (std::vector<std::string>{"S", "F"}));
  EXPECT_EQ(global("P")->link.callees->callee, global("F"));
  EXPECT_EQ(global("P")->link.callees->next, nullptr);

  // Definitions: each unit's own list, marked defined.
  for (const char* unit : {"A", "P"}) {
    const auto d = lists_of(global(unit));
    ASSERT_EQ(d.size(), 1u) << unit;
    EXPECT_TRUE(d[0]->is_definition);
    EXPECT_TRUE(global(unit)->defined);
    EXPECT_FALSE(global(unit)->is_entry);
  }
  EXPECT_EQ(out.text(),
            "\nmodule F local used=1 global used=1"
            "\nmodule S local used=1 global used=1"
            "\nmodule F local used=1 global used=1");
}

TEST_F(TransferTest, ActualArgumentItems) {
  local_entry* arr = variable("ARR", TYPE_REAL);
  arr->is_array = true;
  arr->info.shape = make_shape_code(10, 1);
  local_entry* ext = add_local_entry(find_hash_slot("EXT"), TYPE_UNDEF, CLASS_SUBPROGRAM);
  ext->said_external = true;
  add_global_entry(find_hash_slot("EXT"), TYPE_UNDEF, CLASS_SUBPROGRAM);
  // CALL S(ARR, ARR(2), 'IT''S', X(I+1)*Y(J)-Z(K+2), *10, EXT)
  token_rec whole = name("ARR", 3, attr_name | attr_lvalue | attr_array |
                                       attr_may_have_value | attr_was_assigned);
  whole.token_code = pack_type(CLASS_VAR, TYPE_REAL);
  token_rec element = name("ARR", 3, attr_name | attr_lvalue | attr_array_element |
                                         attr_used_before_set);
  element.token_code = pack_type(CLASS_VAR, TYPE_REAL);
  token_rec elem_tree{};
  elem_tree.text_ref = "ARR(2)";
  element.left = &elem_tree;
  token_rec literal{};
  literal.token_code = TYPE_CHARACTER;
  literal.size = 4;
  literal.attr = attr_literal;
  literal.text_ref = "'IT'S";
  token_rec expression{};
  expression.token_code = TYPE_REAL;
  expression.text_ref = "X(I+1)*Y(J)-Z(K+2)";
  token_rec label{};
  label.token_code = pack_type(CLASS_LABEL, TYPE_LABEL);
  label.text_ref = "*";
  token_rec external = name("EXT", 3, attr_name);
  external.token_code = pack_type(CLASS_SUBPROGRAM, TYPE_UNDEF);

  define("U", TYPE_SUBROUTINE, {});
  invoke("S", list_of({whole, element, literal, expression, label, external}), 3);
  invoke("S", list_of({whole}), 4);
  end_unit("U");

  const auto s = lists_of(global("S"));
  ASSERT_EQ(s.size(), 2u);
  const arg_list_head& first = *s[0];
  ASSERT_EQ(first.arg_count, 6);
  const arg_item* a = first.arg_items;
  // The whole array: an array, not an element, with the value flags of the
  // record.
  EXPECT_STREQ(a[0].name, "ARR");
  EXPECT_EQ(a[0].shape_code, make_shape_code(10, 1));
  EXPECT_EQ(a[0].type, TYPE_REAL);
  EXPECT_TRUE(a[0].is_array);
  EXPECT_FALSE(a[0].is_element);
  EXPECT_TRUE(a[0].can_receive);
  EXPECT_TRUE(a[0].is_set);
  EXPECT_TRUE(a[0].is_assigned);
  EXPECT_FALSE(a[0].read_before_set);
  // An element: named by its text.
  EXPECT_STREQ(a[1].name, "ARR(2)");
  EXPECT_TRUE(a[1].is_element);
  EXPECT_FALSE(a[1].is_set);
  EXPECT_TRUE(a[1].read_before_set);
  // Expressions: always set, never receiving.
  for (int k : {2, 3}) {
    EXPECT_FALSE(a[k].can_receive) << k;
    EXPECT_TRUE(a[k].is_set) << k;
    EXPECT_EQ(a[k].shape_code, SHAPE_SCALAR) << k;
    EXPECT_FALSE(a[k].is_array) << k;
  }
  EXPECT_STREQ(a[2].name, "'IT''S'");
  EXPECT_EQ(a[2].size, 4);
  EXPECT_EQ(a[2].type, TYPE_CHARACTER);
  EXPECT_STREQ(a[3].name, "X(I+1)*Y(J)-Z..");
  EXPECT_EQ(a[4].type, TYPE_LABEL);
  EXPECT_EQ(a[4].storage_class, CLASS_LABEL);
  EXPECT_TRUE(a[5].said_external);
  EXPECT_EQ(a[5].storage_class, CLASS_SUBPROGRAM);
  // The same text at the same position shares the stored name.
  EXPECT_EQ(s[1]->arg_items[0].name, a[0].name);
  EXPECT_EQ(std::strcmp(s[1]->arg_items[0].name, "ARR"), 0);
}

TEST_F(TransferTest, DefinitionsEntriesAndDummies) {
  // FUNCTION G(A, B, *) with ENTRY H(B): A is set, B an array read before
  // set.
  define("G", TYPE_REAL, {name("A", 1, attr_name), name("B", 1, attr_name), [] {
                           token_rec star{};
                           star.token_code = pack_type(CLASS_LABEL, TYPE_LABEL);
                           star.text_ref = "*";
                           return star;
                         }()});
  local_entry* a = entry("A") ? entry("A") : variable("A");
  local_entry* b = entry("B") ? entry("B") : variable("B", TYPE_INTEGER);
  a->dummy_arg = b->dummy_arg = true;
  a->is_set = a->is_assigned = true;
  b->is_array = true;
  b->info.shape = make_shape_code(0, 1);
  b->read_before_set = true;
  entry("G")->is_set = true;
  define("H", TYPE_UNDEF, {name("B", 7, attr_name)}, 7);
  end_unit("G");

  const auto g = lists_of(global("G"));
  ASSERT_EQ(g.size(), 1u);
  const arg_list_head& d = *g[0];
  EXPECT_TRUE(d.is_definition);
  EXPECT_FALSE(d.is_invocation);
  EXPECT_EQ(d.type, TYPE_REAL);
  EXPECT_EQ(d.owner_unit, global("G"));
  ASSERT_EQ(d.arg_count, 3);
  EXPECT_STREQ(d.arg_items[0].name, "A");
  EXPECT_EQ(d.arg_items[0].shape_code, SHAPE_SCALAR);
  EXPECT_TRUE(d.arg_items[0].can_receive);
  EXPECT_TRUE(d.arg_items[0].is_set);
  EXPECT_TRUE(d.arg_items[0].is_assigned);
  EXPECT_EQ(d.arg_items[1].shape_code, make_shape_code(0, 1));
  EXPECT_TRUE(d.arg_items[1].is_array);
  EXPECT_FALSE(d.arg_items[1].is_element);
  EXPECT_TRUE(d.arg_items[1].read_before_set);
  EXPECT_EQ(d.arg_items[1].type, TYPE_INTEGER);
  // The alternate return: no shape, no flags.
  EXPECT_EQ(d.arg_items[2].shape_code, SHAPE_NONE);
  EXPECT_EQ(d.arg_items[2].type, TYPE_LABEL);
  EXPECT_FALSE(d.arg_items[2].can_receive);
  EXPECT_TRUE(global("G")->is_set);
  EXPECT_TRUE(global("G")->defined);

  // The ENTRY: defined, an entry of G.
  const global_entry* h = global("H");
  ASSERT_NE(h, nullptr);
  EXPECT_TRUE(h->defined);
  EXPECT_TRUE(h->is_entry);
  EXPECT_EQ(h->link.module, global("G"));
  ASSERT_EQ(lists_of(h).size(), 1u);
  EXPECT_EQ(lists_of(h)[0]->seen_line, 7u);
  // Shares the text of B's item in G's list? No: another subprogram; the
  // name is B all the same.
  EXPECT_STREQ(lists_of(h)[0]->arg_items[0].name, "B");

  // A later unit that defines H as a module of its own.
  ListCapture out;
  define("H", TYPE_SUBROUTINE, {}, 20);
  end_unit("H");
  const std::string text = out.text();
  EXPECT_NE(text.find("entry point redefined as module H : previous definition overridden"),
            std::string::npos)
      << text;
  EXPECT_FALSE(h->is_entry);
  EXPECT_EQ(h->link.none, nullptr);
  // With checking off, silently.
  opt::general_checks = false;
  global("H")->is_entry = true;
  ListCapture quiet;
  define("H", TYPE_SUBROUTINE, {}, 30);
  end_unit("H");
  EXPECT_EQ(quiet.text(), "");
  EXPECT_FALSE(global("H")->is_entry);
}

TEST_F(TransferTest, CommonBlocksJoinedInSourceOrder) {
  define("U", TYPE_SUBROUTINE, {});
  common("B", {"X", "Y"}, 3);
  common("C", {"KP"}, 4);
  common("B", {"Z"}, 5);
  entry("Y")->is_used = true;
  entry("Z")->is_set = true;
  local_entry* z = entry("Z");
  z->is_array = true;
  z->info.shape = make_shape_code(5, 1);
  end_unit("U");

  const common_list_head* b = global_block("B")->info.common_lists;
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->next, nullptr);
  ASSERT_EQ(b->var_count, 3);
  const char* names[] = {"X", "Y", "Z"};
  for (int k = 0; k < 3; k++) EXPECT_STREQ(b->var_items[k].name, names[k]);
  // At the unit's last COMMON statement naming the block.
  EXPECT_EQ(b->seen_line, 5u);
  EXPECT_EQ(b->owner_unit, global("U"));
  EXPECT_TRUE(b->some_used);
  EXPECT_TRUE(b->some_set);
  EXPECT_FALSE(b->is_saved);
  EXPECT_EQ(b->var_items[0].type, TYPE_REAL);
  EXPECT_TRUE(b->var_items[1].is_used);
  EXPECT_EQ(b->var_items[2].shape_code, make_shape_code(5, 1));
  const common_list_head* c = global_block("C")->info.common_lists;
  ASSERT_NE(c, nullptr);
  EXPECT_FALSE(c->some_used);
  EXPECT_EQ(c->var_items[0].type, TYPE_INTEGER);

  // The next unit: a SAVE with no list saves every block; its list goes to
  // the head of the chain and shares the stored names.
  define("V", TYPE_SUBROUTINE, {});
  common("B", {"X", "W"}, 9);
  end_unit("V", true);
  const common_list_head* b2 = global_block("B")->info.common_lists;
  ASSERT_EQ(b2->next, b);
  EXPECT_TRUE(b2->is_saved);
  EXPECT_EQ(b2->var_items[0].name, b->var_items[0].name);
  EXPECT_STREQ(b2->var_items[1].name, "W");
}

TEST_F(TransferTest, MissingGlobalEntriesAreInternalErrors) {
  // A unit whose global entry is missing: the rest goes on, and its
  // callees get no node.
  const int slot = find_hash_slot("LOST");
  local_entry* u = add_local_entry(slot, TYPE_SUBROUTINE, CLASS_VAR);
  u->module_entry = true;
  invoke("F", nullptr, 3);
  // An ENTRY of it: defined, but with no module to name it is no ENTRY.
  define("ENT", TYPE_SUBROUTINE, {}, 4);
  // A subprogram without a global entry is skipped.
  local_entry* g = add_local_entry(find_hash_slot("NOGLOBAL"), TYPE_UNDEF, CLASS_SUBPROGRAM);
  g->is_used = true;
  add_invocation(g, name("NOGLOBAL"), nullptr);
  // A common block without one.
  local_entry* c = add_local_entry(find_hash_slot("BLK"), TYPE_COMMON, CLASS_COMMON);
  token_list* r = alloc_token_list();
  r->tokens = alloc_token();
  *r->tokens = name("M", 3, attr_name);
  c->info.lists = r;
  testing::internal::CaptureStderr();
  transfer_to_global(slot, false);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("module not in global symtab: LOST"), std::string::npos) << err;
  EXPECT_EQ(count_of(err, "subprog not in global symtab:"), 2) << err;
  EXPECT_NE(err.find("subprog not in global symtab: NOGLOBAL"), std::string::npos) << err;
  EXPECT_NE(err.find("common block not in global symtab: BLK"), std::string::npos) << err;
  // F's invocation is transferred without an owner.
  const auto f = lists_of(global("F"));
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0]->owner_unit, nullptr);
  EXPECT_TRUE(global("F")->is_used);
  EXPECT_TRUE(global("ENT")->defined);
  EXPECT_FALSE(global("ENT")->is_entry);
  EXPECT_EQ(global("ENT")->link.none, nullptr);
}

TEST_F(TransferTest, DummyProceduresIntrinsicsAndArraysStayLocal) {
  define("U", TYPE_SUBROUTINE, {name("D", 1, attr_name)});
  local_entry* d = add_local_entry(find_hash_slot("D"), TYPE_UNDEF, CLASS_SUBPROGRAM);
  d->dummy_arg = true;
  add_invocation(d, name("D", 3), nullptr);
  local_entry* sq = add_local_entry(find_hash_slot("SQRT"), TYPE_UNDEF, CLASS_SUBPROGRAM);
  sq->is_intrinsic = true;
  sq->is_used = true;
  sq->info.intrinsic = lookup_intrinsic("SQRT");
  const int before = global_entry_count();
  transfer_to_global(find_hash_slot("U"), false);
  EXPECT_EQ(global_entry_count(), before);
  EXPECT_EQ(hash_table[find_hash_slot("D")].global, nullptr);
  // The dummy keeps its records.
  ASSERT_NE(d->info.lists, nullptr);
  EXPECT_EQ(d->info.lists->seen_line, 3u);
  EXPECT_EQ(global("U")->link.callees, nullptr);
  reset_unit_tables();
}

}  // namespace
