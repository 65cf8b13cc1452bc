#include "modcheck/modcheck.h"

#include <cstring>
#include <iterator>

#include "base/options.h"
#include "base/run.h"
#include "base/text_out.h"
#include "declfile/declfile.h"
#include "diag/diag.h"
#include "modcheck/checks.h"
#include "modcheck/lists.h"
#include "symtab/intrinsic.h"
#include "symtab/symtab.h"
#include "symtab/types.h"

namespace {

executable_totals totals;

// The unit being checked.
struct unit_view {
  const char* name;
  const local_entry* entry;  // its own local entry (null if it has none)
  bool is_function;
  int listing_marks;  // "*" marks in its symbol-table listing so far
};

// The entries of the list being made, refilled for each list.
local_entry* work[LOCSYMTABSZ];

// Fills `work` with the local entries that `wanted` accepts, in table
// order; returns how many.
template <typename Wanted>
int collect(Wanted wanted) {
  return collect_local_entries(work, wanted);
}

// A warning line holding a title and names without types.
void print_names_warning(const unit_view& u, const char* title, int n) {
  sort_by_name(work, n);
  warning_header(u.name);
  fputs(title, list_stream);
  print_name_list(list_stream, work, n, false);
}

void print_implicit_note() {
  fputs("\n* Variable not declared. Type has been implicitly defined.\n",
        list_stream);
}

// ---- Symbol-table listing ----------------------------------------------

void list_unit_header(unit_view& u) {
  fputs("\n\nModule ", list_stream);
  fputs(u.name ? u.name : "(null)", list_stream);  // as "%s" prints it
  fputs(u.is_function ? ": func: " : ": ", list_stream);
  const int t = u.entry ? effective_type(u.entry) : TYPE_PROGRAM;
  put_right(list_stream, type_abbrevs[t], 4);
  if (u.entry && u.entry->type == TYPE_UNDEF) {
    fputs("*", list_stream);
    u.listing_marks++;
  }
  fputs("\n", list_stream);
}

void list_entry_points() {
  const int n = collect([](const local_entry& e) { return e.module_entry; });
  if (n < 2) return;
  sort_by_name(work, n);
  fputs("\nEntry Points\n", list_stream);
  print_name_list(list_stream, work, n, false);
}

void list_external_subprograms(unit_view& u) {
  const int n = collect(
      [](const local_entry& e) { return e.storage_class == CLASS_SUBPROGRAM; });
  if (n == 0) return;
  sort_by_name(work, n);
  fputs("\nExternal subprograms referenced:\n", list_stream);
  u.listing_marks += print_name_list(list_stream, work, n, true);
}

void list_namelists() {
  const int n = collect(
      [](const local_entry& e) { return e.storage_class == CLASS_NAMELIST; });
  if (n == 0) return;
  sort_by_name(work, n);
  fputs("\nNamelists defined:\n", list_stream);
  print_name_list(list_stream, work, n, false);
}

// ---- The steps of module_checks ------------------------------------------

void statement_functions(unit_view& u) {
  const bool unused_check = opt::usage_subprogs & opt::USAGE_UNUSED;
  if (!opt::symtab && !unused_check) return;
  const int n = collect([](const local_entry& e) {
    return e.storage_class == CLASS_STMT_FUNCTION;
  });
  if (n == 0) return;
  sort_by_name(work, n);
  if (opt::symtab) {
    fputs("\nStatement functions defined:\n", list_stream);
    u.listing_marks += print_name_list(list_stream, work, n, true);
  }
  if (unused_check)
    print_usage_list(work, n, SET,
                     "Statement functions declared but never referenced",
                     u.name);
}

void common_blocks() {
  const bool layout_check =
      opt::portability_common_alignment || opt::f77_mixed_common;
  if (!opt::symtab && !layout_check) return;
  const int n = collect(
      [](const local_entry& e) { return e.storage_class == CLASS_COMMON; });
  if (n == 0) return;
  sort_by_name(work, n);
  if (opt::symtab) {
    fputs("\nCommon blocks referenced:\n", list_stream);
    print_name_list(list_stream, work, n, false);
  }
  if (layout_check) check_common_layout(work, n);
}

// Under `pure`: a line for each of the first three dummy arguments, and of
// the first three common variables, that a function may set.
struct side_effects {
  int arguments = 0, common_variables = 0;
  void note(const unit_view& u, const local_entry& e) {
    int* count = nullptr;
    const char* what = nullptr;
    if (e.dummy_arg && e.is_set) {
      count = &arguments;
      what = "argument";
    } else if (e.in_common && e.is_set) {
      count = &common_variables;
      what = "common variable";
    } else {
      return;
    }
    if (++*count > 3) return;
    warning_header(u.name);
    fprintf(list_stream, "Function %s %s %s %s", u.name,
            e.is_assigned ? "modifies" : "may modify", what, e.name);
  }
};

// The usage lists of a unit's variables, in the order they are printed:
// the pattern each lists and the digit of the local usage setting that
// asks for it.
struct usage_list {
  int pattern;
  int setting;
  const char* title;
};
constexpr usage_list usage_lists[] = {
    {0, opt::USAGE_UNUSED, "Variables declared but never referenced"},
    {SET, opt::USAGE_UNUSED, "Variables set but never used"},
    {USED | READ_BEFORE_SET, opt::USAGE_USED_NOT_DEFINED, "Variables used before set"},
    {USED | SET | READ_BEFORE_SET, opt::USAGE_USED_NOT_DEFINED,
     "Variables may be used before set"},
};

constexpr int usage_list_count = int(std::size(usage_lists));

// The index in usage_lists of the list asked for that shows entry e, or -1.
// An entry has one pattern, so it is in one list at most.
int usage_list_of(const local_entry* e) {
  const int pattern = usage_pattern(e);
  for (int l = 0; l < usage_list_count; l++)
    if (usage_lists[l].pattern == pattern && (opt::usage_locals & usage_lists[l].setting))
      return listed_in_usage(e, pattern) ? l : -1;
  return -1;
}

// The entries of `work` each usage list shows, list by list in the order
// of usage_lists, each in the order of `work`.
local_entry* listed[LOCSYMTABSZ];
signed char list_of[LOCSYMTABSZ];

// The usage lists asked for of the first n entries of `work`: the entries
// are sorted into their lists in one pass, and a list none is in prints
// nothing.
void print_usage_lists(const unit_view& u, int n) {
  constexpr int lists = usage_list_count;
  int count[lists] = {};
  for (int i = 0; i < n; i++) {
    const int l = usage_list_of(work[i]);
    list_of[i] = static_cast<signed char>(l);
    if (l >= 0) count[l]++;
  }
  int begin[lists];
  int end[lists];
  for (int l = 0, at = 0; l < lists; l++) {
    begin[l] = end[l] = at;
    at += count[l];
  }
  for (int i = 0; i < n; i++)
    if (list_of[i] >= 0) listed[end[list_of[i]]++] = work[i];
  for (int l = 0; l < lists; l++)
    if (end[l] > begin[l])
      print_usage_list(listed + begin[l], end[l] - begin[l],
                       usage_lists[l].pattern, usage_lists[l].title, u.name);
}

void variables(unit_view& u) {
  if (!opt::symtab && opt::usage_locals == 0) return;
  const bool check_pure = u.is_function && opt::pure;
  side_effects effects;
  local_entry* table = local_table();
  const int count = local_entry_count();
  int n = 0;
  for (int i = 0; i < count; i++) {
    local_entry& e = table[i];
    if (e.storage_class != CLASS_VAR) continue;
    if (e.module_entry && !u.is_function) continue;
    if (check_pure) effects.note(u, e);
    work[n++] = &e;
  }
  if (effects.arguments > 3 || effects.common_variables > 3)
    fputs("\netc...", list_stream);

  // Without the table only the names the usage lists show are needed: the
  // rest are dropped before the sort, which keeps the order of those left.
  if (!opt::symtab) {
    int kept = 0;
    for (int i = 0; i < n; i++)
      if (usage_list_of(work[i]) >= 0) work[kept++] = work[i];
    n = kept;
  }
  sort_by_name(work, n);
  if (opt::symtab) {
    if (n > 0) {
      fputs("\nVariables:\n ", list_stream);
      u.listing_marks += print_variables_table(work, n);
    }
    if (u.listing_marks > 0) {
      print_implicit_note();
      file_warning_count++;
    }
  }
  const bool spaced = opt::symtab || opt::list;
  if (opt::usage_locals != 0) {
    if (spaced) fputs("\n", list_stream);
    print_usage_lists(u, n);
  }
  if (spaced) fputs("\n", list_stream);
}

void undeclared_identifiers(const unit_view& u, bool implicit_none_seen) {
  if (!opt::declare && !implicit_none_seen) return;
  const int n = collect([](const local_entry& e) {
    return e.type == TYPE_UNDEF && !e.is_intrinsic &&
           (!e.is_external || e.invoked_as_function);
  });
  if (n > 0) print_names_warning(u, "Identifiers of undeclared type", n);
}

void nonstandard_intrinsics(const unit_view& u) {
  if (!opt::f77_intrinsic) return;
  const int n = collect([](const local_entry& e) {
    return e.storage_class == CLASS_SUBPROGRAM && e.is_intrinsic &&
           e.info.intrinsic &&
           (e.info.intrinsic->properties & I_NONSTANDARD) != 0;
  });
  if (n > 0)
    print_names_warning(u, "Nonstandard intrinsic functions referenced:\n", n);
}

void long_names(const unit_view& u) {
  if (!opt::f77_long_name) return;
  const int n =
      collect([](const local_entry& e) { return std::strlen(e.name) > 6; });
  if (n > 0) print_names_warning(u, "Names longer than 6 chars (nonstandard):", n);
}

void nonstandard_characters(const unit_view& u) {
  const bool dollar = opt::f77_name_dollarsign;
  const bool underscore = opt::f77_name_underscore;
  if (!dollar && !underscore) return;
  const int n = collect([=](const local_entry& e) {
    return e.name[0] != '%' && ((dollar && std::strchr(e.name, '$')) ||
                                (underscore && std::strchr(e.name, '_')));
  });
  if (n > 0) print_names_warning(u, "Names containing nonstandard characters", n);
}

void sixchar_clashes(const unit_view& u) {
  if (!opt::sixchar) return;
  const int n = find_sixchar_clashes(work);
  if (n > 0)
    print_names_warning(u, "Identifiers which are not unique in first six chars",
                        n);
}

bool is_function_type(int t) {
  return t != TYPE_PROGRAM && t != TYPE_SUBROUTINE && t != TYPE_COMMON &&
         t != TYPE_BLOCKDATA;
}

}  // namespace

const executable_totals& executable_statement_totals() { return totals; }

void reset_module_checks_for_run() { totals = executable_totals{}; }

void module_checks(int unit_slot, const unit_end_facts& facts) {
  write_listing_lines();  // the unit's last lines come before its reports
  unit_view u{};
  u.name = slot_name(unit_slot);
  u.entry = hash_table[unit_slot].local;
  u.is_function = u.entry && is_function_type(effective_type(u.entry));

  reset_warning_lines();
  totals.total += facts.executable_count;
  if (facts.executable_count > totals.max_unit)
    totals.max_unit = facts.executable_count;
  record_unit_resource_use();

  if (opt::symtab) {
    list_unit_header(u);
    list_entry_points();
    list_external_subprograms(u);
  }
  statement_functions(u);
  common_blocks();
  if (opt::symtab) list_namelists();
  variables(u);
  undeclared_identifiers(u, facts.implicit_none_seen);
  nonstandard_intrinsics(u);
  long_names(u);
  nonstandard_characters(u);
  sixchar_clashes(u);
  if (opt::portability_mixed_equivalence || opt::portability_mixed_size ||
      opt::wordsize_in_force == 0)
    check_equivalences(u.name);

  if (opt::makedcls > 0) generate_declarations(unit_slot);
}
