/*
 * Checks the common blocks of the whole program: whether their declarations agree, which blocks or
 * elements go unused or unset, which share a name with a subprogram, and which may lose their
 * contents between calls. A block's table entry heads a chain of declarations; the comparisons
 * pick one as the reference and hold the others against it. The usage, agreement and
 * cross-reference checks count a library unit's declaration only if the call tree reached that
 * unit, so the walk in call_tree_stage must come first. At the strictest level check_common_usage
 * writes merged flags back into the reference, which later readers of those flags will see.
 */
#include "progcheck/commoncheck.h"

#include <cstring>
#include <vector>

#include "base/options.h"
#include "base/run.h"
#include "progcheck/argcheck.h"
#include "progcheck/calltree.h"
#include "symtab/symtab.h"
#include "symtab/types.h"

namespace {

bool is_common_block(const global_entry& g) {
  return g.storage_class == CLASS_COMMON;
}

// A declaration counts unless its unit comes from a library that the call
// tree never reaches.
bool usable(const common_list_head* d) {
  const global_entry* m = d->owner_unit;
  // A declaration with no owning unit counts too, and the null test must stay in front of the
  // others.
  return m == nullptr || !m->from_library || m->reachable;
}

bool in_unit_of_type(const common_list_head* d, int type) {
  return d->owner_unit != nullptr && d->owner_unit->type == type &&
         d->owner_unit->storage_class == CLASS_SUBPROGRAM;
}

long elements_of(const common_item& it) { return long(shape_elements(it.shape_code)); }
long dimensions_of(const common_item& it) { return long(shape_dims(it.shape_code)); }

bool used_not_defined_digit() {
  return (opt::usage_common & opt::USAGE_USED_NOT_DEFINED) != 0;
}
bool unused_digit() { return (opt::usage_common & opt::USAGE_UNUSED) != 0; }

// ---- Usage report ---------------------------------------------------------

int usage_count;  // findings printed for the current block

// Prints the block's heading with its first finding only. The count belongs to one block and must
// be reset before the next.
void usage_heading(const global_entry* block) {
  if (++usage_count == 1) fprintf(list_stream, "\nCommon block %s:", block->name);
}

// One group of element names, broken before column 78.
class name_run {
 public:
  void put(const char* name) {
    column_ += int(std::strlen(name)) + 1;
    if (column_ > 78) {
      fputs("\n", list_stream);
      column_ = 6;
    }
    fprintf(list_stream, " %s", name);
  }

 private:
  // The first two group headings are 30 characters long, so their names begin at this column.
  int column_ = 30;
};

// Expects `ref` to carry the flags merged from the other usable declarations, as
// check_common_usage leaves them. Each group is counted before anything is printed, so an empty
// group leaves no heading behind.
void report_common_elements(const global_entry* block,
                            const common_list_head* ref) {
  const common_item* items = ref->var_items;
  const int n = ref->var_count;
  auto group = [&](const char* heading, auto&& selected, bool all_form) {
    int count = 0;
    for (int i = 0; i < n; ++i)
      if (selected(items[i])) ++count;
    if (count == 0) return;
    usage_heading(block);
    fputs(heading, list_stream);
    // When every element qualifies, one word replaces the names; the third group passes false and
    // gives the names even then.
    if (all_form && count == n) {
      fputs(" all", list_stream);
      return;
    }
    name_run names;
    for (int i = 0; i < n; ++i)
      if (selected(items[i])) names.put(items[i].name);
  };
  if (used_not_defined_digit())
    group("\n  Elements used but never set:",
          [](const common_item& it) { return it.is_used && !it.is_set; }, true);
  if (unused_digit()) {
    group("\n  Elements set but never used:",
          [](const common_item& it) { return it.is_set && !it.is_used; }, true);
    group("\n  Elements never used, never set:",
          [](const common_item& it) {
            // An element marked as read before being set stays out of this group even when neither
            // of the other flags is on.
            return !it.is_used && !it.is_set && !it.read_before_set;
          },
          false);
  }
}

// ---- Storage comparison ---------------------------------------------------

int32_t stated_or_default(const common_item& it) {
  // A positive size was stated and is used as it is. A negative one counts as 0, which gives the
  // item no length at all, and zero falls back on the default of the type.
  if (it.size > 0) return it.size;
  if (it.size < 0) return 0;
  return default_size_of[it.type];
}

// Measures in bytes or in words of four bytes: ten elements of 8 bytes make 80 bytes, or 10 * (8 /
// 4) = 20 words.
long item_length(const common_item& it, bool bytes) {
  long size = stated_or_default(it);
  if (!bytes) size /= 4;
  return elements_of(it) * size;
}

long total_bytes(const common_list_head* d) {
  long total = 0;
  for (int i = 0; i < d->var_count; ++i)
    total += item_length(d->var_items[i], true);
  return total;
}

// Whether two items sharing storage disagree.
bool storage_mismatch(const common_item& a, const common_item& b) {
  // A stated size against an unstated one is a difference in itself, even when the two come out
  // equal, but it counts only under `mixed_size_checks`.
  const bool default_against_explicit =
      (a.size == SIZE_UNSTATED) != (b.size == SIZE_UNSTATED);
  const int32_t sa = stated_or_default(a), sb = stated_or_default(b);
  if (compat_class[a.type] == compat_class[b.type]) {
    // Character items never disagree here, whatever their lengths; the lengths still matter to how
    // far compare_common_storage advances.
    if (a.type == TYPE_CHARACTER) return false;
    if (sa != sb) return true;
    return default_against_explicit && opt::mixed_size_checks;
  }
  // Different classes may still share storage when their numeric ranks match and the complex side
  // is exactly twice the size of the other: a complex of 8 bytes fits a partner of 4. If `a` is
  // not in the complex class, `b` is taken to be. The type tests come first so that a type past
  // TYPE_HOLLERITH is never looked up in numeric_rank.
  if (a.type <= TYPE_HOLLERITH && b.type <= TYPE_HOLLERITH &&
      numeric_rank[a.type] == numeric_rank[b.type]) {
    const bool fits = compat_class[a.type] == compat_class[TYPE_COMPLEX]
                          ? sa == 2 * sb
                          : sb == 2 * sa;
    if (!fits) return true;
    return default_against_explicit && opt::mixed_size_checks;
  }
  return true;
}

void print_storage_side(const char* unit_word, long position,
                        const common_item& it, const common_list_head* d) {
  fprintf(list_stream, "\n    %s %ld is type %s", unit_word, position,
          type_abbrevs[it.type]);
  // A size of zero or less is not printed, which leaves the bare type name.
  if (it.size > 0) fprintf(list_stream, "*%lu", (unsigned long)it.size);
  print_comlist_position(d);
}

// Moves along both declarations in step and compares each pair of items that overlap in storage,
// whatever their names. Say one has A(2) and B, the other C(3), with one word per element: A meets
// C for 2 words, then B meets the last word of C at position 3. The walk ends with the shorter
// declaration, so a longer tail shows only in the length check.
void compare_common_storage(const global_entry* block,
                            const common_list_head* a,
                            const common_list_head* b) {
  // One stated size in either declaration switches both to bytes, because counting in words
  // divides by four and a size of 2 would come out as 0.
  bool bytes = false;
  for (const common_list_head* d : {a, b})
    for (int i = 0; i < d->var_count; ++i)
      if (d->var_items[i].size != SIZE_UNSTATED) bytes = true;
  if (opt::common == 2) {
    long ta = total_bytes(a), tb = total_bytes(b);
    if (!bytes) {
      ta /= 4;
      tb /= 4;
    }
    if (ta != tb) {
      const char* word = bytes ? "byte" : "word";
      fprintf(list_stream, "\nCommon block %s: varying length:", block->name);
      fprintf(list_stream, "\n    Has %ld %s%s", ta, word, ta == 1 ? "" : "s");
      print_comlist_position(a);
      fprintf(list_stream, "\n    Has %ld %s%s", tb, word, tb == 1 ? "" : "s");
      print_comlist_position(b);
    }
  }

  struct side {
    const common_list_head* decl;
    int next = 0;         // index of the item to take next
    int current = -1;     // index of the current item
    long left = 0;        // units of the current item not yet passed
    long position = 1;
  };
  side sa{a}, sb{b};
  // Keeps the current item while some of it remains, otherwise loads the next; false means the
  // declaration is used up. A newly loaded item of length 0 also gives true, so it gets its one
  // comparison.
  auto take = [bytes](side& s) {
    if (s.left != 0 && s.current >= 0) return true;
    if (s.next >= s.decl->var_count) return false;
    s.current = s.next++;
    s.left = item_length(s.decl->var_items[s.current], bytes);
    return true;
  };
  const char* unit_word = bytes ? "Byte" : "Word";
  int mismatches = 0;
  for (;;) {
    if (!take(sa) || !take(sb)) break;
    const common_item& ia = sa.decl->var_items[sa.current];
    const common_item& ib = sb.decl->var_items[sb.current];
    if (storage_mismatch(ia, ib)) {
      // Three mismatches are printed in full; the fourth only prints the etc. line and ends the
      // comparison.
      if (++mismatches > 3) {
        fputs("\netc...", list_stream);
        break;
      }
      if (mismatches == 1)
        fprintf(list_stream, "\nCommon block %s: data type mismatch",
                block->name);
      print_storage_side(unit_word, sa.position, ia, a);
      print_storage_side(unit_word, sb.position, ib, b);
    }
    // Advancing by the shorter remainder brings at least one side to zero, so each turn finishes
    // an item and the loop comes to an end. Both positions move by the same step and stay equal.
    const long step = sa.left < sb.left ? sa.left : sb.left;
    sa.left -= step;
    sb.left -= step;
    sa.position += step;
    sb.position += step;
    // An item of no length has been compared once; pass it.
    if (sa.left == 0) sa.current = -1;
    if (sb.left == 0) sb.current = -1;
  }
}

// ---- Variable-by-variable comparison --------------------------------------

void compare_common_strict(const global_entry* block,
                           const common_list_head* a,
                           const common_list_head* b) {
  // Items are matched here by their place in the list, not by name or storage, so one extra
  // variable in the middle shifts everything after it.
  if (a->var_count != b->var_count) {
    fprintf(list_stream, "\nCommon block %s: varying length:", block->name);
    fprintf(list_stream, "\n    Has %d variable%s", int(a->var_count),
            a->var_count == 1 ? "" : "s");
    print_comlist_position(a);
    fprintf(list_stream, "\n    Has %d variable%s", int(b->var_count),
            b->var_count == 1 ? "" : "s");
    print_comlist_position(b);
  }
  const int n = a->var_count < b->var_count ? a->var_count : b->var_count;

  int mismatches = 0;
  for (int i = 0; i < n; ++i) {
    const common_item& ia = a->var_items[i];
    const common_item& ib = b->var_items[i];
    int32_t za = ia.size, zb = ib.size;
    // An unstated size becomes the default of its type, so REAL and REAL*4 agree where that
    // default is 4. Under `mixed_size_checks` it is left as it is, and the same pair is reported.
    if (!opt::mixed_size_checks) {
      if (za == SIZE_UNSTATED) za = default_size_of[ia.type];
      if (zb == SIZE_UNSTATED) zb = default_size_of[ib.type];
    }
    // A negative size on either side takes the sizes out of the comparison and leaves the types to
    // decide.
    if (za < 0 || zb < 0) za = zb = 0;
    if (ia.type == ib.type && za == zb) continue;
    if (++mismatches > 3) {
      fputs("\n etc...", list_stream);
      break;
    }
    if (mismatches == 1)
      fprintf(list_stream, "\nCommon block %s: data type mismatch",
              block->name);
    fprintf(list_stream, "\n  at position %d:", i + 1);
    fprintf(list_stream, "\n    Variable %s has type %s", ia.name,
            type_abbrevs[ia.type]);
    if (ia.size != 0) fprintf(list_stream, "*%d", int(ia.size));
    print_comlist_position(a);
    fprintf(list_stream, "\n    Variable %s has type %s", ib.name,
            type_abbrevs[ib.type]);
    if (ib.size != 0) fprintf(list_stream, "*%d", int(ib.size));
    print_comlist_position(b);
  }

  int findings = 0;
  // Dimension and size findings share this count, so one position may use up two of the three that
  // are printed. False tells the loop below to leave the function.
  auto finding = [&]() {
    if (++findings > 3) {
      fputs("\n etc...", list_stream);
      return false;
    }
    if (findings == 1)
      fprintf(list_stream, "\nCommon block %s: array dimen/size mismatch",
              block->name);
    return true;
  };
  for (int i = 0; i < n; ++i) {
    const common_item& ia = a->var_items[i];
    const common_item& ib = b->var_items[i];
    const long da = dimensions_of(ia), db = dimensions_of(ib);
    // A(10) against A(2,5) has 1 and 2 dimensions but 10 elements on both sides, so only the
    // dimensions are reported. For A(10) against A(20) it is the other way round.
    if (da != db) {
      if (!finding()) return;
      fprintf(list_stream, "\nat position %d:", i + 1);
      fprintf(list_stream, "\n    Variable %s has %ld dimension%s", ia.name,
              da, da == 1 ? "" : "s");
      print_comlist_position(a);
      fprintf(list_stream, "\n    Variable %s has %ld dimension%s", ib.name,
              db, db == 1 ? "" : "s");
      print_comlist_position(b);
    }
    const long ea = elements_of(ia), eb = elements_of(ib);
    if (ea != eb) {
      if (!finding()) return;
      fprintf(list_stream, "\nat position %d:", i + 1);
      fprintf(list_stream, "\n    Variable %s has size %ld", ia.name, ea);
      print_comlist_position(a);
      fprintf(list_stream, "\n    Variable %s has size %ld", ib.name, eb);
      print_comlist_position(b);
    }
  }
}

// ---- Volatile blocks ------------------------------------------------------

bool stop_search;
// Number of modules the call tree reached, which bounds the length of a path without a cycle.
// check_volatile_common sets it before any search.
int reachable_count;

global_entry* home_of(global_entry* e) {
  return e->is_entry && e->link.module ? e->link.module : e;
}

const common_list_head* declaration_in(const global_entry* block,
                                       const global_entry* module) {
  for (const common_list_head* d = block->info.common_lists; d; d = d->next)
    if (d->owner_unit == module) return d;
  return nullptr;
}

// The search keeps its own stack of frames, so the depth of the analysed
// program's calls never bears on the checker's stack.
const common_list_head* find_undefining_path(const global_entry* block,
                                             global_entry* start) {
  // The search follows calls depth first and stops on each branch at the nearest module that
  // declares the block. A module that lacks a declaration but reaches one through two of its calls
  // draws the warning. If MAIN calls S1 and S2, S1 calls X, and only X and S2 declare the block,
  // then S1 hands X's declaration up to MAIN, and S2's is the second one there. Modules are not
  // marked as searched, so one reached by several paths is searched again on each.
  struct frame {
    global_entry* module;
    callee_node* next_callee;
    const common_list_head* found;
  };
  std::vector<frame> stack;
  const common_list_head* result = nullptr;
  // Enters one module; returns true when it needs a frame of its own.
  auto enter = [&](global_entry* m) {
    const int depth = int(stack.size());
    // A path without a cycle holds at most `reachable_count` modules, so a deeper stack must have
    // repeated one. Without this test a recursive program would keep the search going forever.
    if (depth > reachable_count) {
      fprintf(list_stream,
              "\nWarning: Call tree has a cycle containing module %s\n",
              m->name);
      stop_search = true;
      result = nullptr;
      return false;
    }
    // Messages name the entry point that was called, while declarations and callees are looked up
    // under its home module.
    global_entry* home = home_of(m);
    if (const common_list_head* d = declaration_in(block, home)) {
      result = d;
      return false;
    }
    stack.push_back({m, home->is_entry ? nullptr : home->link.callees,
                     nullptr});
    return true;
  };
  // False without `stop_search` means that `start` declares the block itself, so there is no
  // caller above it to warn about.
  if (!enter(start)) return stop_search ? nullptr : result;
  // Hands what a callee's search returned to its caller, the frame on top;
  // false when the search is over.
  auto deliver = [&](const common_list_head* found) {
    frame& caller = stack.back();
    if (found == nullptr) return true;
    if (caller.found == nullptr) {
      caller.found = found;
      return true;
    }
    fprintf(list_stream,
            "\nWarning: Common block %s may become undefined between "
            "activations",
            block->name);
    fputs("\n    ", list_stream);
    print_comlist_position(found);
    // Both calls may lead to the same declaration, which is then printed only once.
    if (caller.found != found) {
      fputs("\n    ", list_stream);
      print_comlist_position(caller.found);
    }
    fprintf(list_stream, "\n        during activation of module %s",
            caller.module->name);
    stop_search = true;
    return false;
  };
  while (!stack.empty()) {
    frame& f = stack.back();
    if (f.next_callee == nullptr) {
      // Read before pop_back destroys the frame. After the pop the caller is on top, which is
      // where deliver expects it.
      const common_list_head* found = f.found;
      stack.pop_back();
      if (stack.empty()) return found;
      if (!deliver(found)) return nullptr;
      continue;
    }
    global_entry* callee = f.next_callee->callee;
    // Must come before enter, which may move the stack's storage and make `f` invalid.
    f.next_callee = f.next_callee->next;
    if (enter(callee)) continue;
    if (stop_search) return nullptr;
    // Here enter refused a frame without stopping the search, so it has just set `result` to the
    // callee's own declaration.
    if (!deliver(result)) return nullptr;
  }
  return nullptr;
}

}  // namespace

void common_xref() {
  if (!opt::crossref) return;
  bool printed = false;
  std::vector<global_entry*> units;
  global_entry* table = global_table();
  const int count = global_entry_count();
  for (int i = 0; i < count; ++i) {
    global_entry& g = table[i];
    if (!is_common_block(g)) continue;
    units.clear();
    // Declaring the block is not enough to be listed: the unit must use or set something in it.
    for (common_list_head* d = g.info.common_lists; d; d = d->next)
      if (usable(d) && (d->some_used || d->some_set) && d->owner_unit)
        units.push_back(d->owner_unit);
    if (units.empty()) continue;
    if (!printed)
      fputs("\n        Common block cross-reference list:\n", list_stream);
    printed = true;
    fprintf(list_stream, "\nCommon Block %s used in:\n", g.name);
    sort_globals_by_name(units.data(), int(units.size()));
    print_name_columns(units.data(), int(units.size()));
  }
  if (printed) fputs("\n", list_stream);
}

// Reports element by element at COMMON_MOST_STRICT, and on the block as a whole at the other
// levels. A block that is neither used nor set anywhere gets a single line and goes no further.
void check_common_usage(global_entry* block) {
  usage_count = 0;
  common_list_head* first = block->info.common_lists;
  if (first == nullptr) return;
  bool any_used = false, any_set = false, some_unused = false;
  common_list_head* ref = first;
  for (common_list_head* d = first; d; d = d->next) {
    if (!usable(d)) continue;
    if (d->some_used) any_used = true;
    if (d->some_set) any_set = true;
    if (!d->some_used && !d->some_set) some_unused = true;
    // The strict comparison keeps the earlier of two equally long declarations as the reference.
    if (d->var_count > ref->var_count) ref = d;
  }
  if (!usable(ref)) return;
  if (!any_used && !any_set) {
    if (unused_digit())
      fprintf(list_stream, "\nCommon block %s: unused", block->name);
    return;
  }
  if (some_unused && unused_digit()) {
    // The heading is printed right here, so starting the count at 1 keeps usage_heading from
    // printing it a second time.
    usage_count = 1;
    fprintf(list_stream, "\nCommon block %s: unused", block->name);
    for (common_list_head* d = first; d; d = d->next)
      if (usable(d) && !d->some_used && !d->some_set) {
        fputs("\n  ", list_stream);
        print_comlist_position(d);
      }
  }
  if (opt::common == opt::COMMON_MOST_STRICT) {
    // The merge changes the symbol table's own records and pairs elements by position, not by
    // name. common_xref reads the same some_used and some_set flags, so running it before or after
    // this can change which units it lists.
    ref->some_used = any_used;
    ref->some_set = any_set;
    for (common_list_head* d = first; d; d = d->next) {
      if (d == ref || !usable(d)) continue;
      const int n = d->var_count < ref->var_count ? d->var_count
                                                  : ref->var_count;
      for (int i = 0; i < n; ++i) {
        common_item& to = ref->var_items[i];
        const common_item& from = d->var_items[i];
        to.is_used = to.is_used || from.is_used;
        to.is_set = to.is_set || from.is_set;
        to.read_before_set = to.read_before_set || from.read_before_set;
        to.is_assigned = to.is_assigned || from.is_assigned;
      }
    }
    report_common_elements(block, ref);
    return;
  }
  // The early return has ruled out both flags being false, so a block with nothing set is known to
  // be used somewhere.
  if (!any_set && used_not_defined_digit()) {
    usage_heading(block);
    fputs(" No elements are set, but some are used.", list_stream);
  }
  if (!any_used && used_not_defined_digit()) {
    usage_heading(block);
    fputs(" No elements are used, but some are set.", list_stream);
  }
}

void check_common_subprog_names() {
  if (!opt::f77_common_subprog_name) return;
  for (int slot = 0; slot < HASH_SIZE; ++slot) {
    const hash_slot& h = hash_table[slot];
    // One slot keeps the block and the other global meaning of a name side by side, so finding
    // both filled reveals the clash without comparing names.
    if (h.name == nullptr || h.global == nullptr ||
        h.global_common == nullptr)
      continue;
    const global_entry* sub = h.global;
    const global_entry* block = h.global_common;
    if (sub->storage_class != CLASS_SUBPROGRAM) continue;
    fputs("\nWarning: Common block and subprogram have same name "
          "(nonstandard)",
          list_stream);
    fprintf(list_stream, "\n    Common block %s declared", block->name);
    if (block->info.common_lists)
      print_comlist_position(block->info.common_lists);
    const arg_list_head* defn = nullptr;
    for (const arg_list_head* a = sub->info.arg_lists; a; a = a->next)
      if (a->is_definition) {
        defn = a;
        break;
      }
    fprintf(list_stream, "\n    Subprogram %s %s", sub->name,
            defn ? "declared" : "referenced");
    // Prefers the position of the definition; without one the first list in the chain serves, and
    // an empty chain prints no position.
    const arg_list_head* shown = defn ? defn : sub->info.arg_lists;
    if (shown) print_arglist_position(shown);
  }
}

void check_common_blocks() {
  if (opt::common == opt::COMMON_NONE) return;
  global_entry* table = global_table();
  const int count = global_entry_count();
  for (int i = 0; i < count; ++i) {
    global_entry& g = table[i];
    if (!is_common_block(g)) continue;
    common_list_head* first = g.info.common_lists;
    if (first == nullptr) {
      fprintf(list_stream, "\nCommon block %s never defined", g.name);
      continue;
    }
    common_list_head* ref = first;
    // Ties go to the later declaration, whereas check_common_usage keeps the earlier. A reference
    // that is not usable gives way to whatever comes next, however short.
    for (common_list_head* d = first->next; d; d = d->next)
      if (d->var_count >= ref->var_count || !usable(ref)) ref = d;
    if (!usable(ref)) continue;

    // These end up holding the last declaration of each kind, enough to show one example of
    // either. Declarations in a main program are left out, since its storage lasts for the whole
    // run with or without SAVE.
    const common_list_head *saved = nullptr, *unsaved = nullptr;
    for (common_list_head* d = first; d; d = d->next) {
      if (!usable(d) || in_unit_of_type(d, TYPE_PROGRAM)) continue;
      (d->is_saved ? saved : unsaved) = d;
    }
    if (saved && unsaved) {
      fprintf(list_stream, "\nCommon block %s not SAVED consistently",
              g.name);
      fputs("\n    is SAVED", list_stream);
      print_comlist_position(saved);
      fputs("\n    is not SAVED", list_stream);
      print_comlist_position(unsaved);
    }

    // Each declaration is compared with the reference alone, so two shorter ones are never set
    // against each other directly.
    for (common_list_head* d = first; d; d = d->next) {
      if (d == ref || !usable(d)) continue;
      if (opt::common == opt::COMMON_MOST_STRICT)
        compare_common_strict(&g, ref, d);
      else
        compare_common_storage(&g, ref, d);
    }
  }
}

void check_volatile_common(int main_count, global_entry* main_program) {
  if (!opt::volatile_) return;
  // The search needs one root that stays active for the whole run, so no main program, or several,
  // ends the check here.
  if (main_count != 1 || main_program == nullptr) {
    if (used_not_defined_digit())
      fputs("\nCommon definition check requires single main program",
            list_stream);
    fputs("\nCommon volatility check requires single main program",
          list_stream);
    return;
  }
  global_entry* table = global_table();
  const int count = global_entry_count();
  reachable_count = 0;
  for (int i = 0; i < count; ++i)
    if (table[i].reachable) ++reachable_count;
  for (int i = 0; i < count; ++i) {
    global_entry& g = table[i];
    if (!is_common_block(g)) continue;
    bool is_volatile = true;
    // A single SAVE, a declaration in the main program or one in a block data unit is enough to
    // clear the block. Library units that the call tree never reached count here as well, because
    // usable is not asked.
    for (const common_list_head* d = g.info.common_lists; d; d = d->next)
      if (d->is_saved || in_unit_of_type(d, TYPE_BLOCKDATA) ||
          d->owner_unit == main_program)
        is_volatile = false;
    if (!is_volatile) continue;
    fprintf(list_stream, "\nCommon block %s is volatile", g.name);
    if (used_not_defined_digit()) {
      // A warning for an earlier block leaves this set, and the next search would then end at its
      // first declaration.
      stop_search = false;
      // The result is not needed, because the search prints its findings as it goes.
      find_undefining_path(&g, main_program);
    }
  }
}
