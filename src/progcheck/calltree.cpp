/*
 * Orders the callee chains, follows the calls from the main programs and prints the reports drawn
 * from them. call_tree_stage drives it: it sorts the chains, lets the options pick one of three
 * depth-first walks, and only then prints the cross-reference and the prerequisite order. That
 * order matters, because the walks leave `visited` on subprograms and `reachable` on modules, and
 * the two later lists read those marks. An entry point has no callees of its own, so calls to it
 * are followed through its module. Nothing here clears the marks, so a pruning walk stops at
 * whatever an earlier walk passed.
 */
#include "progcheck/calltree.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/options.h"
#include "base/run.h"
#include "base/sorting.h"
#include "base/text_out.h"
#include "symtab/symtab.h"
#include "symtab/types.h"

namespace {

// The module that holds an entry point, or the subprogram itself.
global_entry* home_module(global_entry* e) {
  // `is_entry` must be tested first, because for anything else `link` holds a callee chain. An
  // entry point with no module recorded stands for itself, and callees_of then gives it no
  // callees.
  return e->is_entry && e->link.module ? e->link.module : e;
}

// What a module calls; an entry point's own `link` names its module.
callee_node* callees_of(const global_entry* m) {
  return m->is_entry ? nullptr : m->link.callees;
}

// Valid only for a pointer into the global table itself; the result indexes the vectors sized by
// global_entry_count().
int index_of(const global_entry* e) { return int(e - global_table()); }

bool is_subprogram(const global_entry& g) {
  return g.storage_class == CLASS_SUBPROGRAM;
}

bool is_main_program(const global_entry& g) {
  return is_subprogram(g) && g.type == TYPE_PROGRAM;
}

bool name_less(const global_entry* a, const global_entry* b) {
  return std::strcmp(a->name, b->name) < 0;
}

// Sorts [first, last) by the names `entry_of` gives, equal names keeping
// their order.  Most lists are short (a module's callees, a subprogram's
// callers) and are sorted by insertion, with no buffer to allocate; longer
// ones by merging.
template <class T, class Entry>
void stable_sort_by_name(T* first, T* last, Entry entry_of) {
  auto less = [&entry_of](const T& x, const T& y) {
    return name_less(entry_of(x), entry_of(y));
  };
  if (last - first > 24) {
    std::stable_sort(first, last, less);
    return;
  }
  insertion_sort(first, last, less);
}

void print_spaces(FILE* out, long n) {
  static const char blanks[] =
      "                                                                "
      "                                                                ";
  const long chunk = long(sizeof blanks - 1);
  for (; n > 0; n -= chunk) fwrite(blanks, 1, size_t(std::min(n, chunk)), out);
}

// The first definition in a subprogram's chain of lists, found once per
// entry for the length of one graph.
class definitions {
 public:
  definitions() : found_(size_t(global_entry_count()), nullptr),
                  known_(size_t(global_entry_count()), false) {}
  const arg_list_head* of(global_entry* g) {
    const size_t i = size_t(index_of(g));
    // The vectors were sized when the object was built; an entry past their end is searched for
    // without being remembered.
    if (i >= known_.size()) return search(g);
    // Null is a valid answer, for a subprogram with no definition, so a separate flag tells a
    // remembered null from an entry not yet looked up.
    if (!known_[i]) {
      found_[i] = search(g);
      known_[i] = true;
    }
    return found_[i];
  }

 private:
  static const arg_list_head* search(const global_entry* g) {
    for (const arg_list_head* a = g->info.arg_lists; a; a = a->next)
      if (a->is_definition) return a;
    return nullptr;
  }
  std::vector<const arg_list_head*> found_;
  std::vector<bool> known_;
};

// Marks a subprogram the walk passes, and its home module.
void mark_passed(global_entry* e) {
  // `visited` goes on the entry point that was called and `reachable` on the module around it, so
  // two entry points of one module are passed separately while the module counts once.
  e->visited = true;
  home_module(e)->reachable = true;
}

// Works depth first. Each defined subprogram opens a nested graph that stays open until its frame
// is popped, so callees first reached through it lie inside it. Callees without a definition get
// neither node nor edge; a root without one opens no graph, but its callees are still followed.
void vcg_walk(FILE* out, global_entry* root, int level, definitions& defs) {
  struct frame {
    global_entry* e;
    callee_node* next;
    int level;
    bool opened;
  };
  std::vector<frame> stack;
  auto enter = [&](global_entry* e, int n) {
    if (e->visited) return;
    mark_passed(e);
    if (!opt::vcg) return;
    global_entry* m = home_module(e);
    const arg_list_head* d = defs.of(e);
    if (d) {
      fprintf(out, "\ngraph: {\ntitle:\"[%s]\"\n", e->name);
      fprintf(out, "node: { title: \"%s\" label: \"%s \\n (%s)\" info1:\"%d\" }\n",
              e->name, e->name, d->seen_file ? d->seen_file : "", n);
      // Edges go to already visited callees as well: they get no second graph, but the call itself
      // still has to show.
      for (callee_node* c = callees_of(m); c; c = c->next)
        if (defs.of(c->callee))
          fprintf(out, "edge: { sourcename: \"%s\" targetname: \"%s\" class:%d} \n",
                  e->name, c->callee->name, n);
    }
    stack.push_back({e, callees_of(m), n + 1, d != nullptr});
  };
  enter(root, level);
  while (!stack.empty()) {
    frame& f = stack.back();
    while (f.next && !defs.of(f.next->callee)) f.next = f.next->next;
    if (!f.next) {
      if (f.opened) fputs("}\n", out);
      stack.pop_back();
      continue;
    }
    // The callee and level are copied and the frame is advanced before enter, whose push_back may
    // move the stack's storage and leave `f` dangling.
    global_entry* callee = f.next->callee;
    const int n = f.level;
    f.next = f.next->next;
    enter(callee, n);
  }
}

}  // namespace

// Relinks the nodes in place, so the caller must store the returned head. In program order each
// node is pushed on the front of a new list: C, B, A becomes A, B, C, and repeated callees stay. A
// second call on the same chain would turn it back, so in that mode a chain must pass through here
// just once.
callee_node* sort_callees(callee_node* chain) {
  if (opt::calltree & opt::CALLTREE_PROGRAM_ORDER) {
    callee_node* reversed = nullptr;
    while (chain) {
      callee_node* next = chain->next;
      chain->next = reversed;
      reversed = chain;
      chain = next;
    }
    return reversed;
  }
  // Kept from one chain to the next.
  static std::vector<callee_node*> nodes;
  nodes.clear();
  for (callee_node* c = chain; c; c = c->next) nodes.push_back(c);
  stable_sort_by_name(nodes.data(), nodes.data() + nodes.size(),
                      [](const callee_node* c) { return c->callee; });
  callee_node* head = nullptr;
  callee_node* tail = nullptr;
  for (callee_node* c : nodes) {
    // Sorting has put repeats of a callee side by side, so comparing with the last node kept is
    // enough: A, A, B, C ends as A, B, C. A skipped node leaves the chain but is not freed.
    if (tail && tail->callee == c->callee) continue;
    c->next = nullptr;
    (tail ? tail->next : head) = c;
    tail = c;
  }
  return head;
}

void sort_globals_by_name(global_entry** entries, int count) {
  stable_sort_by_name(entries, entries + count, [](const global_entry* e) { return e; });
}

// The column printer's text, appended to `out`.
void put_name_columns(text_buffer& out, global_entry* const* entries, int count) {
  int column = 0;
  // Called with a width before the text is put, so that the line breaks ahead of it. Six short
  // names take 6 * 13 = 78 and fit; a seventh would make 91, so it starts a new line and the
  // column becomes 13.
  auto advance = [&column, &out](int width) {
    column += width;
    if (column > 78) {
      out.put('\n');
      column = width;
    }
  };
  for (int i = 0; i < count; i++) {
    const global_entry* e = entries[i];
    if (!e->is_entry || !e->link.module) {
      const int len = int(std::strlen(e->name));
      advance(len <= 10 ? 13 : len + 3);
      out.put("   ");
      out.put_spaces(10 - len);
      out.put(e->name, size_t(len));
    } else {
      const char* module = e->link.module->name;
      const int len = int(std::strlen(module));
      // The 19 is the 13 of a short name plus six for the word entry and its space. The entry's
      // own name is measured separately, so a line may break between the word and that name.
      advance(len <= 10 ? 19 : len + 9);
      out.put("   ");
      out.put_spaces(10 - len);
      out.put(module, size_t(len));
      out.put(" entry");
      const int entry_len = int(std::strlen(e->name));
      advance(entry_len + 1);
      out.put(' ');
      out.put(e->name, size_t(entry_len));
    }
  }
}

void print_name_columns(global_entry* const* entries, int count) {
  // The columns are gathered here and written at once.
  static text_buffer out;
  put_name_columns(out, entries, count);
  out.write_to(list_stream);
}

// Prints a line for each call met, then expands the subprogram or stops. With pruning its calls
// are shown once, and later lines refer back to them. Without pruning, a subprogram called from
// two places is expanded under both.
void walk_call_tree(global_entry* root, int level) {
  struct frame {
    global_entry* module;
    callee_node* next;
    int level;
  };
  const bool prune = !(opt::calltree & opt::CALLTREE_NO_PRUNE);
  // Without pruning, the modules on the current path, which are not
  // entered again: a call cycle would otherwise never end.
  std::vector<bool> on_path(prune ? 0 : size_t(global_entry_count()), false);
  std::vector<frame> stack;
  auto enter = [&](global_entry* e, int n) {
    global_entry* m = home_module(e);
    callee_node* k = callees_of(m);
    if (opt::show_call_tree) {
      fputs("\n", list_stream);
      print_spaces(list_stream, 4L * n);
      if (e->is_entry && e->link.module)
        fprintf(list_stream, "%s entry ", e->link.module->name);
      fputs(e->name, list_stream);
    }
    // Pruning looks at the entry point `e`, the other case at its module `m`, so calling a second
    // entry of a module on the path counts as recursion. `on_path` is empty when pruning and must
    // not be indexed then.
    if (prune ? e->visited : bool(on_path[size_t(index_of(m))])) {
      // The note stands for calls left out, so a subprogram that calls nothing gets none.
      if (opt::show_call_tree && k)
        fputs(prune ? " (see above)" : " (recursive)", list_stream);
      return;
    }
    e->visited = true;
    m->reachable = true;
    if (!prune) on_path[size_t(index_of(m))] = true;
    stack.push_back({m, k, n + 1});
  };
  enter(root, level);
  while (!stack.empty()) {
    frame& f = stack.back();
    if (!f.next) {
      // Once off the path, the module may be expanded again under another caller.
      if (!prune) on_path[size_t(index_of(f.module))] = false;
      stack.pop_back();
      continue;
    }
    global_entry* callee = f.next->callee;
    const int n = f.level;
    f.next = f.next->next;
    enter(callee, n);
  }
}

// Lists the callees of each subprogram in the order the walk first reaches it. Nothing is printed
// on leaving a subprogram, so the stack needs only the next callee to take at each depth.
void print_who_calls(global_entry* root) {
  std::vector<callee_node*> stack;
  std::vector<global_entry*> row;
  auto enter = [&](global_entry* e) {
    if (e->visited) return;
    mark_passed(e);
    callee_node* k = callees_of(home_module(e));
    if (opt::reference) {
      fprintf(list_stream, "\n%s calls:", e->name);
      if (!k) {
        fputs(" none", list_stream);
      } else {
        fputs("\n", list_stream);
        row.clear();
        for (callee_node* c = k; c; c = c->next) row.push_back(c->callee);
        print_name_columns(row.data(), int(row.size()));
      }
    }
    stack.push_back(k);
  };
  enter(root);
  while (!stack.empty()) {
    // A reference into the stack: it must be advanced before enter, whose push may move the
    // storage.
    callee_node*& next = stack.back();
    if (!next) {
      stack.pop_back();
      continue;
    }
    global_entry* callee = next->callee;
    next = next->next;
    enter(callee);
  }
}

// Writes neither the outer graph's heading nor its closing brace; in a full run those come from
// call_tree_stage.
void print_vcg_graph(FILE* vcg_stream, global_entry* e, int level) {
  definitions defs;
  vcg_walk(vcg_stream, e, level, defs);
}

void print_call_xref() {
  global_entry* table = global_table();
  const int n = global_entry_count();
  std::vector<global_entry*> subprograms;
  for (int i = 0; i < n; i++)
    if (is_subprogram(table[i]) && (table[i].visited || !table[i].from_library))
      subprograms.push_back(&table[i]);
  if (subprograms.empty()) return;
  // The whole list is gathered and written at once.
  static text_buffer out;
  out.put("\n\n        Cross-reference list:\n");
  sort_globals_by_name(subprograms.data(), int(subprograms.size()));
  std::vector<global_entry*> callers;
  for (global_entry* g : subprograms) {
    out.put('\n');
    if (g->is_entry && g->link.module) {
      out.put(g->link.module->name);
      out.put(" entry ");
    }
    out.put(g->name);
    callers.clear();
    for (const arg_list_head* a = g->info.arg_lists; a; a = a->next) {
      // A list that is not a definition is taken as an invocation, and its owner as the caller.
      // Consecutive lists from one unit count once.
      if (a->is_definition || !a->owner_unit) continue;
      if (!callers.empty() && callers.back() == a->owner_unit) continue;
      callers.push_back(a->owner_unit);
    }
    if (callers.empty()) {
      out.put(" not called");
      continue;
    }
    out.put(" called by:\n");
    sort_globals_by_name(callers.data(), int(callers.size()));
    put_name_columns(out, callers.data(), int(callers.size()));
  }
  out.put('\n');
  out.write_to(list_stream);
}

// Places a module once all its callers are placed, by counting down the calls to it. If MAIN calls
// A and B, and A calls B, the counts start at 0, 1 and 2. Placing MAIN brings A to 0 and B to 1,
// placing A brings B to 0, and the order is MAIN, A, B.
void prerequisite_sort() {
  global_entry* table = global_table();
  const int n = global_entry_count();
  std::vector<int> callers(size_t(n), 0);
  int modules = 0;
  for (int i = 0; i < n; i++) {
    // Calls from unreachable modules must not count, as those modules are not among the ones to
    // place and could hold their callees above zero.
    if (!table[i].reachable) continue;
    modules++;
    // A chain in program order may name a callee twice; the countdown follows the same chain, so
    // the repeats cancel out.
    for (callee_node* c = callees_of(&table[i]); c; c = c->next)
      callers[size_t(index_of(home_module(c->callee)))]++;
  }
  std::vector<global_entry*> ready;
  for (int i = 0; i < n; i++)
    if (table[i].reachable && callers[size_t(i)] == 0) ready.push_back(&table[i]);

  std::vector<global_entry*> order;
  std::vector<bool> placed(size_t(n), false);
  for (int turn = 0; turn < modules; turn++) {
    // Modules remain but none is ready, so each of them still waits for a caller. They include the
    // cycle and also modules called from it, hence "some of". What was placed before this point is
    // still printed below.
    if (ready.empty()) {
      fputs("\nCall tree has a cycle", list_stream);
      std::vector<global_entry*> rest;
      for (int i = 0; i < n; i++)
        if (table[i].reachable && !placed[size_t(i)]) rest.push_back(&table[i]);
      if (!rest.empty()) {
        fputs(" containing some of the following modules:\n", list_stream);
        print_name_columns(rest.data(), int(rest.size()));
      }
      break;
    }
    global_entry* m = ready.back();
    ready.pop_back();
    order.push_back(m);
    placed[size_t(index_of(m))] = true;
    for (callee_node* c = callees_of(m); c; c = c->next) {
      global_entry* h = home_module(c->callee);
      if (--callers[size_t(index_of(h))] == 0) ready.push_back(h);
    }
  }
  if (!order.empty()) {
    fputs("\nList of called modules in prerequisite order:\n", list_stream);
    print_name_columns(order.data(), int(order.size()));
    fputs("\n", list_stream);
  }
}

call_tree_result call_tree_stage(FILE* vcg_stream) {
  global_entry* table = global_table();
  const int n = global_entry_count();

  int uncalled = 0;
  for (int i = 0; i < n; i++) {
    global_entry& g = table[i];
    // An entry point's `link` is not a chain and must not be sorted. All chains are ordered before
    // the first walk, because a walk crosses from one module's chain to another's.
    if (!is_subprogram(g) || g.is_entry) continue;
    g.link.callees = sort_callees(g.link.callees);
    if (g.defined && !g.is_used && !g.from_library) uncalled++;
  }

  if (opt::reference) {
    fputs("\nList of subprogram references:", list_stream);
  } else if (opt::vcg) {
    if (vcg_stream == stdout) fputs("\n", stdout);
    fprintf(vcg_stream, "graph: {\ntitle: \"%s\"\n",
            first_file_name ? first_file_name->c_str() : "");
    fputs("color: lightgray\n", vcg_stream);
  } else if (opt::show_call_tree) {
    fputs("\nTree of subprogram calls:", list_stream);
  }

  definitions defs;
  // With no report selected walk_call_tree still runs and prints nothing, because its marks are
  // needed afterwards.
  auto walk = [&](global_entry* root, int tree_level) {
    if (opt::reference)
      print_who_calls(root);
    else if (opt::vcg)
      vcg_walk(vcg_stream, root, 1, defs);
    else
      walk_call_tree(root, tree_level);
  };

  call_tree_result result{0, nullptr};
  for (int i = 0; i < n; i++) {
    if (!is_main_program(table[i])) continue;
    result.main_count++;
    result.last_main = &table[i];
    walk(&table[i], 0);
  }

  if (result.main_count == 0) {
    if (!opt::show_call_tree && !opt::reference && !opt::vcg) {
      if (opt::usage_subprogs & opt::USAGE_USED_NOT_DEFINED)
        fputs("\nNo main program found", list_stream);
    } else {
      fputs("\n  (no main program found)", list_stream);
    }
    for (int i = 0; i < n; i++) {
      global_entry& g = table[i];
      // Without a main program the uncalled subprograms serve as roots. Library ones join only
      // when no uncalled subprogram outside a library exists; otherwise unused library code would
      // be marked as reached.
      if (is_subprogram(g) && g.defined && !g.is_used &&
          (!g.from_library || uncalled == 0))
        walk(&g, 1);
    }
  }

  if (opt::show_call_tree || opt::reference) fputs("\n", list_stream);
  // Closes the outer graph, which was opened under the same condition.
  if (opt::vcg && !opt::reference) fputs("}\n", vcg_stream);

  if (opt::crossref) print_call_xref();
  if (opt::sort) prerequisite_sort();
  return result;
}
