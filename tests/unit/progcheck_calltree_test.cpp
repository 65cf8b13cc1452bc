// The call-structure stage over a global table built directly: the tree in
// its three orders, the who-calls-who list, the graph, the cross-reference,
// the prerequisite order, the column printer, and walks over call graphs
// far deeper than any stack would hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "base/options.h"
#include "base/run.h"
#include "progcheck/calltree.h"
#include "symtab/pools.h"
#include "symtab/symtab.h"
#include "symtab/types.h"
#include "test_support.h"

namespace {

class CallTreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_options_to_defaults();
    update_derived_settings();
    init_symbol_tables();
    first_file_name = "prog.f";
  }
  void TearDown() override {
    reset_options_to_defaults();
    update_derived_settings();
    init_symbol_tables();
    first_file_name.reset();
  }

  // Selects the output form as the wrap-up does from `calltree`.
  static void select(int calltree) {
    opt::calltree = calltree;
    opt::reference = opt::vcg = opt::show_call_tree = false;
    switch (calltree & opt::CALLTREE_FORM_BITS) {
      case opt::CALLTREE_WHO_CALLS: opt::reference = true; break;
      case opt::CALLTREE_VCG: opt::vcg = true; break;
      default: opt::show_call_tree = true; break;
    }
  }

  static arg_list_head* add_list(global_entry* g, global_entry* owner,
                                 const char* file, unsigned line) {
    arg_list_head* a = alloc_arg_list_head();
    a->storage_class = CLASS_SUBPROGRAM;
    a->type = g->type;
    a->owner_unit = owner;
    a->seen_file = a->seen_top_file = file;
    a->seen_line = a->seen_top_line = line;
    a->next = g->info.arg_lists;
    g->info.arg_lists = a;
    return a;
  }

  // A subprogram referenced somewhere but (yet) defined nowhere.
  static global_entry* subprogram(const char* name, int type = TYPE_SUBROUTINE) {
    const int slot = find_hash_slot(name);
    if (hash_table[slot].global) return hash_table[slot].global;
    return add_global_entry(slot, type, CLASS_SUBPROGRAM);
  }

  // A module defined in `file`, as the transfer at its END leaves it.
  static global_entry* define(const char* name, const char* file = "sub.f",
                              int type = TYPE_SUBROUTINE) {
    global_entry* g = subprogram(name, type);
    g->type = uint8_t(type);
    g->defined = true;
    if (type == TYPE_PROGRAM) g->is_used = true;
    add_list(g, g, file, 1)->is_definition = true;
    return g;
  }

  static global_entry* main_program(const char* name, const char* file = "prog.f") {
    return define(name, file, TYPE_PROGRAM);
  }

  static global_entry* entry_point(const char* name, global_entry* module) {
    global_entry* g = subprogram(name);
    g->defined = true;
    g->is_entry = true;
    g->link.module = module;
    add_list(g, module, "sub.f", 5)->is_definition = true;
    return g;
  }

  // The calls of `caller` in source order: a callee node at the head of the
  // caller's chain for each callee met first, an invocation list for each.
  static void calls(global_entry* caller, std::vector<global_entry*> callees) {
    for (global_entry* c : callees) {
      bool known = false;
      for (callee_node* k = caller->link.callees; k; k = k->next)
        known = known || k->callee == c;
      if (!known) {
        callee_node* node = alloc_callee_node();
        node->callee = c;
        node->next = caller->link.callees;
        caller->link.callees = node;
      }
      add_list(c, caller, "sub.f", 10)->is_invocation = true;
      c->is_used = true;
    }
  }

  static std::string run_stage(FILE* graph = nullptr) {
    ListCapture out;
    call_tree_stage(graph);
    return out.text();
  }

  // MAIN calls B and A; A and B call D, which calls E.
  void diamond() {
    global_entry* m = main_program("MAIN");
    global_entry* a = define("A");
    global_entry* b = define("B");
    global_entry* d = define("D");
    global_entry* e = define("E");
    calls(m, {b, a});
    calls(a, {d});
    calls(b, {d});
    calls(d, {e});
  }
};

TEST_F(CallTreeTest, TreeInNameOrderProgramOrderAndUnpruned) {
  struct Case {
    int calltree;
    const char* text;
  } cases[] = {
      {1,
       "\nTree of subprogram calls:"
       "\nMAIN\n    A\n        D\n            E\n    B\n        D (see above)\n"},
      // Program order: B was called first.
      {9,
       "\nTree of subprogram calls:"
       "\nMAIN\n    B\n        D\n            E\n    A\n        D (see above)\n"},
      // No pruning: the second D is expanded again.
      {5,
       "\nTree of subprogram calls:"
       "\nMAIN\n    A\n        D\n            E\n    B\n        D\n            E\n"},
      {13,
       "\nTree of subprogram calls:"
       "\nMAIN\n    B\n        D\n            E\n    A\n        D\n            E\n"},
  };
  for (const auto& c : cases) {
    init_symbol_tables();
    diamond();
    select(c.calltree);
    EXPECT_EQ(run_stage(), c.text) << "calltree " << c.calltree;
    for (const char* name : {"MAIN", "A", "B", "D", "E"}) {
      const global_entry* g = hash_table[lookup_hash_slot(name)].global;
      EXPECT_TRUE(g->visited) << name;
      EXPECT_TRUE(g->reachable) << name;
    }
  }
}

TEST_F(CallTreeTest, ModifierBitsWithEveryForm) {
  struct Case {
    int calltree;
    const char* text;
  } cases[] = {
      // Form bits 0: the tree, here unpruned and in program order.
      {12,
       "\nTree of subprogram calls:"
       "\nMAIN\n    B\n        D\n            E\n    A\n        D\n            E\n"},
      {4,
       "\nTree of subprogram calls:"
       "\nMAIN\n    A\n        D\n            E\n    B\n        D\n            E\n"},
      // Who calls whom in program order; pruning does not apply to it.
      {14,
       "\nList of subprogram references:"
       "\nMAIN calls:\n            B            A"
       "\nB calls:\n            D\nD calls:\n            E\nE calls: none"
       "\nA calls:\n            D\n"},
      {6,
       "\nList of subprogram references:"
       "\nMAIN calls:\n            A            B"
       "\nA calls:\n            D\nD calls:\n            E\nE calls: none"
       "\nB calls:\n            D\n"},
  };
  for (const auto& c : cases) {
    init_symbol_tables();
    diamond();
    select(c.calltree);
    EXPECT_EQ(run_stage(), c.text) << "calltree " << c.calltree;
  }
  // The graph in program order: B's subgraph before A's.
  init_symbol_tables();
  diamond();
  select(11);
  StreamCapture graph;
  run_stage(graph.stream());
  const std::string g = graph.text();
  EXPECT_LT(g.find("title:\"[B]\""), g.find("title:\"[A]\""));
  EXPECT_LT(g.find("targetname: \"B\""), g.find("targetname: \"A\""));
}

TEST_F(CallTreeTest, SeeAboveOnlyForASubtreeWithCallees) {
  global_entry* m = main_program("MAIN");
  global_entry* a = define("A");
  global_entry* b = define("B");
  global_entry* leaf = define("LEAF");
  calls(m, {a, b});
  calls(a, {leaf});
  calls(b, {leaf, a});
  select(1);
  EXPECT_EQ(run_stage(),
            "\nTree of subprogram calls:"
            "\nMAIN\n    A\n        LEAF\n    B\n        A (see above)\n        LEAF\n");
}

TEST_F(CallTreeTest, DuplicateCalleesListedOnceExceptInProgramOrder) {
  global_entry* m = main_program("MAIN");
  global_entry* x = define("X");
  // A module defined twice holds the callees of both definitions.
  calls(m, {x});
  callee_node* again = alloc_callee_node();
  again->callee = x;
  again->next = m->link.callees;
  m->link.callees = again;
  select(1);
  EXPECT_EQ(run_stage(), "\nTree of subprogram calls:\nMAIN\n    X\n");
  init_symbol_tables();
  m = main_program("MAIN");
  x = define("X");
  calls(m, {x});
  again = alloc_callee_node();
  again->callee = x;
  again->next = m->link.callees;
  m->link.callees = again;
  select(9);
  EXPECT_EQ(run_stage(),
            "\nTree of subprogram calls:\nMAIN\n    X\n    X\n");
}

TEST_F(CallTreeTest, CallCycles) {
  // MAIN calls A; A calls B; B calls A and C.
  auto build = [] {
    global_entry* m = main_program("MAIN");
    global_entry* a = define("A");
    global_entry* b = define("B");
    global_entry* c = define("C");
    calls(m, {a});
    calls(a, {b});
    calls(b, {a, c});
  };
  build();
  select(1);
  EXPECT_EQ(run_stage(),
            "\nTree of subprogram calls:"
            "\nMAIN\n    A\n        B\n            A (see above)\n            C\n");
  init_symbol_tables();
  build();
  select(5);
  EXPECT_EQ(run_stage(),
            "\nTree of subprogram calls:"
            "\nMAIN\n    A\n        B\n            A (recursive)\n            C\n");
  // A module calling itself.
  init_symbol_tables();
  global_entry* m = main_program("MAIN");
  global_entry* r = define("R");
  calls(m, {r});
  calls(r, {r});
  select(5);
  EXPECT_EQ(run_stage(),
            "\nTree of subprogram calls:\nMAIN\n    R\n        R (recursive)\n");
}

TEST_F(CallTreeTest, UnprunedTreeOfACompleteCycleEnds) {
  // Twelve modules, each calling the next five round the ring: every
  // simple path is printed once and the walk ends.
  const int n = 12;
  std::vector<global_entry*> s;
  global_entry* m = main_program("MAIN");
  for (int i = 0; i < n; i++) s.push_back(define(std::string("S").append(std::to_string(10 + i)).c_str()));
  calls(m, {s[0]});
  for (int i = 0; i < n; i++)
    calls(s[size_t(i)], {s[size_t((i + 1) % n)], s[size_t((i + 2) % n)], s[size_t((i + 3) % n)],
                         s[size_t((i + 4) % n)], s[size_t((i + 5) % n)]});
  select(5);
  const std::string text = run_stage();
  size_t lines = 0, cuts = 0;
  for (size_t p = text.find('\n'); p != std::string::npos; p = text.find('\n', p + 1)) lines++;
  for (size_t p = text.find("(recursive)"); p != std::string::npos;
       p = text.find("(recursive)", p + 1))
    cuts++;
  EXPECT_GT(lines, 1000u);
  EXPECT_GT(cuts, 100u);
  EXPECT_EQ(text.find("(see above)"), std::string::npos);
}

TEST_F(CallTreeTest, EntryPointsInTheTree) {
  global_entry* m = main_program("MAIN");
  global_entry* mod = define("MOD");
  global_entry* e = entry_point("ENT", mod);
  global_entry* x = define("X");
  calls(m, {e, mod});
  calls(mod, {x});
  select(1);
  EXPECT_EQ(run_stage(),
            "\nTree of subprogram calls:"
            "\nMAIN\n    MOD entry ENT\n        X\n    MOD\n        X\n");
  // Passing the entry point marks the entry, not its module, as visited.
  EXPECT_TRUE(e->visited);
  EXPECT_TRUE(mod->visited);
  EXPECT_TRUE(mod->reachable);
  EXPECT_FALSE(e->reachable);
}

TEST_F(CallTreeTest, NoMainProgram) {
  auto build = [] {
    global_entry* s1 = define("S1");
    global_entry* s2 = define("S2");
    global_entry* t = define("T");
    global_entry* lib = define("LIBSUB");
    lib->from_library = true;
    calls(s1, {t});
    calls(s2, {t});
  };
  build();
  select(1);
  EXPECT_EQ(run_stage(),
            "\nTree of subprogram calls:\n  (no main program found)"
            "\n    S1\n        T\n    S2\n        T\n");
  // No form: only the remark, and only while used-but-undefined is asked.
  for (int usage_digit : {3, 2}) {
    init_symbol_tables();
    build();
    opt::calltree = 0;
    opt::show_call_tree = opt::reference = opt::vcg = false;
    opt::usage_subprogs = usage_digit;
    EXPECT_EQ(run_stage(), usage_digit & 1 ? "\nNo main program found" : "");
    EXPECT_TRUE(hash_table[lookup_hash_slot("T")].global->visited);
    EXPECT_FALSE(hash_table[lookup_hash_slot("LIBSUB")].global->visited);
  }
  // A library module is a root only when nothing else is uncalled.
  init_symbol_tables();
  global_entry* lib = define("LIBSUB");
  lib->from_library = true;
  select(2);
  EXPECT_EQ(run_stage(),
            "\nList of subprogram references:\n  (no main program found)"
            "\nLIBSUB calls: none\n");
}

TEST_F(CallTreeTest, WhoCallsWho) {
  diamond();
  global_entry* mod = define("MOD");
  global_entry* e = entry_point("ENT", mod);
  calls(hash_table[lookup_hash_slot("E")].global, {e});
  select(2);
  EXPECT_EQ(run_stage(),
            "\nList of subprogram references:"
            "\nMAIN calls:\n            A            B"
            "\nA calls:\n            D"
            "\nD calls:\n            E"
            "\nE calls:\n          MOD entry ENT"
            "\nENT calls: none"
            "\nB calls:\n            D\n");
}

TEST_F(CallTreeTest, GraphOfAMainProgramCallingOneSubroutine) {
  global_entry* m = main_program("MAIN", "prog.f");
  global_entry* s = define("SUB1", "sub.f");
  global_entry* undefined = subprogram("EXT");
  calls(m, {s, undefined});
  select(3);
  StreamCapture graph;
  EXPECT_EQ(run_stage(graph.stream()), "");
  EXPECT_EQ(graph.text(),
            "graph: {\ntitle: \"prog.f\"\ncolor: lightgray\n"
            "\ngraph: {\ntitle:\"[MAIN]\"\n"
            "node: { title: \"MAIN\" label: \"MAIN \\n (prog.f)\" info1:\"1\" }\n"
            "edge: { sourcename: \"MAIN\" targetname: \"SUB1\" class:1} \n"
            "\ngraph: {\ntitle:\"[SUB1]\"\n"
            "node: { title: \"SUB1\" label: \"SUB1 \\n (sub.f)\" info1:\"2\" }\n"
            "}\n"
            "}\n"
            "}\n");
  EXPECT_FALSE(undefined->visited);
  EXPECT_TRUE(s->visited);
}

TEST_F(CallTreeTest, GraphDrawsEachModuleOnceWithEveryEdge) {
  diamond();
  select(3);
  StreamCapture graph;
  run_stage(graph.stream());
  const std::string g = graph.text();
  auto count = [&g](const std::string& s) {
    size_t k = 0;
    for (size_t p = g.find(s); p != std::string::npos; p = g.find(s, p + 1)) k++;
    return k;
  };
  EXPECT_EQ(count("node: { title: \"D\""), 1u);
  EXPECT_EQ(count("targetname: \"D\""), 2u);
  EXPECT_NE(g.find("edge: { sourcename: \"B\" targetname: \"D\" class:2} \n"), std::string::npos);
  EXPECT_NE(g.find("node: { title: \"E\" label: \"E \\n (sub.f)\" info1:\"4\" }\n"),
            std::string::npos);
}

TEST_F(CallTreeTest, NameColumns) {
  struct Case {
    std::vector<const char*> names;
    const char* text;
  } cases[] = {
      {{"A", "B"}, "            A            B"},
      // Six columns of 13 fill 78; a seventh starts a new line.
      {{"A1", "A2", "A3", "A4", "A5", "A6", "A7"},
       "           A1           A2           A3           A4           A5           A6"
       "\n           A7"},
      // A name over ten characters widens its column.
      {{"VERYLONGNAME12", "B"}, "   VERYLONGNAME12            B"},
      {{"ABCDEFGHIJ", "ABCDEFGHIJK"}, "   ABCDEFGHIJ   ABCDEFGHIJK"},
  };
  for (const auto& c : cases) {
    init_symbol_tables();
    std::vector<global_entry*> entries;
    for (const char* n : c.names) entries.push_back(subprogram(n));
    ListCapture out;
    print_name_columns(entries.data(), int(entries.size()));
    EXPECT_EQ(out.text(), c.text);
  }
  // Entry points: the module's column, "entry" and the entry's name, each
  // part breaking the line on its own.
  global_entry* mod = define("MOD");
  global_entry* longmod = define("AVERYLONGMODULE");
  std::vector<global_entry*> entries = {entry_point("E1", mod), subprogram("X1"),
                                        subprogram("X2"), subprogram("X3"),
                                        subprogram("X4"), entry_point("ELONGNAME", longmod)};
  ListCapture out;
  print_name_columns(entries.data(), int(entries.size()));
  EXPECT_EQ(out.text(),
            "          MOD entry E1           X1           X2           X3           X4"
            "\n   AVERYLONGMODULE entry ELONGNAME");
  const std::string text = out.text();
  size_t start = 0;
  for (size_t p = text.find('\n'); p != std::string::npos; p = text.find('\n', start = p + 1))
    EXPECT_LE(p - start, 78u);
}

TEST_F(CallTreeTest, EntryPartsBreakSeparately) {
  // Five 13-wide columns (65), then a module of 19 passes 78: new line; the
  // entry's name that passes 78 on its own breaks again.
  std::vector<global_entry*> entries;
  for (const char* n : {"A", "B", "C", "D", "E"}) entries.push_back(subprogram(n));
  entries.push_back(entry_point("F", define("MOD")));
  ListCapture out;
  print_name_columns(entries.data(), int(entries.size()));
  EXPECT_EQ(out.text(),
            "            A            B            C            D            E"
            "\n          MOD entry F");
  init_symbol_tables();
  entries.clear();
  // 13 * 4 + 19 = 71; the entry name of 9 + 1 makes 81: its own line.
  for (const char* n : {"A", "B", "C", "D"}) entries.push_back(subprogram(n));
  entries.push_back(entry_point("ENTRYNAME", define("MOD")));
  ListCapture out2;
  print_name_columns(entries.data(), int(entries.size()));
  EXPECT_EQ(out2.text(),
            "            A            B            C            D          MOD entry"
            "\n ENTRYNAME");
}

TEST_F(CallTreeTest, NameSortIsByBytes) {
  std::vector<global_entry*> e;
  for (const char* n : {"B", "A2", "A10", "$X", "AB", "A"}) e.push_back(subprogram(n));
  sort_globals_by_name(e.data(), int(e.size()));
  std::vector<std::string> names;
  for (auto* g : e) names.push_back(g->name);
  EXPECT_EQ(names, (std::vector<std::string>{"$X", "A", "A10", "A2", "AB", "B"}));
}

TEST_F(CallTreeTest, NameSortKeepsEqualNamesInOrderAtEveryLength) {
  // Short lists and long ones are sorted in different ways: lengths on both
  // sides of the bound, every name given twice (as a subprogram and as a
  // common block), in a scrambled order.
  for (int n = 1; n <= 60; n++) {
    init_symbol_tables();
    std::vector<global_entry*> e;
    for (int j = 0; e.size() < size_t(n); j++) {
      char name[8];
      std::snprintf(name, sizeof name, "N%d", (j * 37) % 61);
      const int slot = find_hash_slot(name);
      e.push_back(add_global_entry(slot, TYPE_SUBROUTINE, CLASS_SUBPROGRAM));
      if (e.size() < size_t(n)) e.push_back(add_global_entry(slot, TYPE_UNDEF, CLASS_COMMON));
    }
    std::mt19937 scramble{unsigned(n)};
    std::shuffle(e.begin(), e.end(), scramble);
    std::vector<global_entry*> expected = e;
    std::stable_sort(expected.begin(), expected.end(), [](global_entry* x, global_entry* y) {
      return std::strcmp(x->name, y->name) < 0;
    });
    sort_globals_by_name(e.data(), int(e.size()));
    EXPECT_EQ(e, expected) << n << " names";
  }
}

TEST_F(CallTreeTest, CrossReference) {
  global_entry* m = main_program("MAIN");
  global_entry* a = define("A");
  global_entry* b = define("B");
  global_entry* unused = define("UNUSED");
  global_entry* mod = define("MOD");
  global_entry* e = entry_point("ENT", mod);
  global_entry* undefined = subprogram("UNDEF");
  global_entry* lib = define("LIBX");
  lib->from_library = true;
  // B invoked twice from MAIN and once from A; EXTERNAL-only lists count.
  calls(m, {b, a, b, e});
  calls(a, {b, undefined});
  add_list(undefined, mod, "sub.f", 3)->external_only = true;
  (void)unused;
  opt::calltree = 0;
  opt::crossref = true;
  EXPECT_EQ(run_stage(),
            "\n\n        Cross-reference list:\n"
            "\nA called by:\n         MAIN"
            "\nB called by:\n            A         MAIN"
            "\nMOD entry ENT called by:\n         MAIN"
            "\nMAIN not called"
            "\nMOD not called"
            "\nUNDEF called by:\n            A          MOD"
            "\nUNUSED not called\n");
}

TEST_F(CallTreeTest, PrerequisiteOrder) {
  global_entry* m = main_program("MAIN");
  global_entry* a = define("A");
  global_entry* b = define("B");
  calls(m, {a, b});
  calls(a, {b});
  opt::calltree = 0;
  opt::sort = true;
  EXPECT_EQ(run_stage(),
            "\nList of called modules in prerequisite order:\n"
            "         MAIN            A            B\n");
}

TEST_F(CallTreeTest, PrerequisiteOrderWithACycleAndEntries) {
  // MAIN calls A and ENT (an entry of MOD); A calls B; B calls A.
  global_entry* m = main_program("MAIN");
  global_entry* a = define("A");
  global_entry* b = define("B");
  global_entry* mod = define("MOD");
  global_entry* e = entry_point("ENT", mod);
  calls(m, {a, e});
  calls(a, {b});
  calls(b, {a});
  opt::calltree = 0;
  opt::sort = true;
  EXPECT_EQ(run_stage(),
            "\nCall tree has a cycle containing some of the following modules:\n"
            "            A            B"
            "\nList of called modules in prerequisite order:\n"
            "         MAIN          MOD\n");
}

TEST_F(CallTreeTest, IndependentModulesTakenFromTheStack) {
  // Two mains: both are ready at the start, the last in table order first.
  global_entry* m1 = main_program("M1");
  global_entry* m2 = main_program("M2");
  global_entry* x = define("X");
  calls(m1, {x});
  calls(m2, {x});
  opt::calltree = 0;
  opt::sort = true;
  EXPECT_EQ(run_stage(),
            "\nList of called modules in prerequisite order:\n"
            "           M2           M1            X\n");
}

// A chain of `n` modules below MAIN: S00000 calls S00001, which calls
// S00002, and so on; `fan` > 1 makes each call the next `fan`.
void build_deep(int n, int fan, bool ring) {
  const int main_slot = find_hash_slot("MAIN");
  global_entry* m = add_global_entry(main_slot, TYPE_PROGRAM, CLASS_SUBPROGRAM);
  m->defined = m->is_used = true;
  std::vector<global_entry*> s;
  char name[16];
  for (int i = 0; i < n; i++) {
    snprintf(name, sizeof name, "S%05d", i);
    global_entry* g = add_global_entry(find_hash_slot(name), TYPE_SUBROUTINE, CLASS_SUBPROGRAM);
    g->defined = true;
    arg_list_head* d = alloc_arg_list_head();
    d->is_definition = true;
    d->owner_unit = g;
    d->seen_file = "deep.f";
    g->info.arg_lists = d;
    s.push_back(g);
  }
  auto call = [](global_entry* from, global_entry* to) {
    callee_node* node = alloc_callee_node();
    node->callee = to;
    node->next = from->link.callees;
    from->link.callees = node;
    arg_list_head* a = alloc_arg_list_head();
    a->is_invocation = true;
    a->owner_unit = from;
    a->next = to->info.arg_lists;
    to->info.arg_lists = a;
    to->is_used = true;
  };
  call(m, s[0]);
  for (int i = 0; i < n; i++)
    for (int k = 1; k <= fan; k++)
      if (ring || i + k < n) call(s[size_t(i)], s[size_t((i + k) % n)]);
}

TEST_F(CallTreeTest, DeepChainEveryForm) {
  const int n = GLOBSYMTABSZ - 1;
  FILE* sink = fopen("/dev/null", "w");
  ASSERT_NE(sink, nullptr);
  FILE* saved = list_stream;
  list_stream = sink;
  for (int calltree : {1, 2, 3, 5, 9}) {
    init_symbol_tables();
    build_deep(n, 1, false);
    select(calltree);
    opt::crossref = opt::sort = true;
    call_tree_stage(sink);
    const global_entry* last = hash_table[lookup_hash_slot("S11998")].global;
    EXPECT_TRUE(last->visited) << calltree;
    EXPECT_TRUE(last->reachable) << calltree;
  }
  list_stream = saved;
  fclose(sink);
}

TEST_F(CallTreeTest, DeepChainTreeLayout) {
  // The deepest line of a 3000-long chain is indented 4 * 3000 blanks.
  build_deep(3000, 1, false);
  select(1);
  const std::string text = run_stage();
  const std::string last = "\n" + std::string(4 * 3000, ' ') + "S02999\n";
  ASSERT_GE(text.size(), last.size());
  EXPECT_EQ(text.substr(text.size() - last.size()), last);
}

TEST_F(CallTreeTest, DeepRingWithFiveCalleesEveryForm) {
  // 10,000 modules, each calling the next five round the ring: all forms
  // but the unpruned tree, whose size grows with the number of paths.
  FILE* sink = fopen("/dev/null", "w");
  ASSERT_NE(sink, nullptr);
  FILE* saved = list_stream;
  list_stream = sink;
  for (int calltree : {1, 2, 3, 9}) {
    init_symbol_tables();
    build_deep(10000, 5, true);
    select(calltree);
    opt::crossref = opt::sort = true;
    call_tree_stage(sink);
    EXPECT_TRUE(hash_table[lookup_hash_slot("S09999")].global->visited);
  }
  list_stream = saved;
  fclose(sink);
  // The cycle reaches back into the prerequisite order.
  init_symbol_tables();
  build_deep(50, 5, true);
  select(0);
  opt::show_call_tree = opt::crossref = false;
  opt::sort = true;
  const std::string text = run_stage();
  EXPECT_EQ(text.find("\nCall tree has a cycle containing some of the following modules:\n"
                      "       S00000       S00001"),
            0u)
      << text.substr(0, 200);
  EXPECT_NE(text.find("List of called modules in prerequisite order:\n         MAIN\n"),
            std::string::npos);
}

}  // namespace
