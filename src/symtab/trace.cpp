/*
 * Writes the local table of one unit to list_stream, then the global records that belong to that
 * unit. The second part walks the same local entries again, finds each name's global entry through
 * its hash slot and prints the lists at the head of its chain as long as the unit owns them. It
 * relies on transfer_to_global having pushed those lists, so it must run after that and before the
 * local table is emptied.
 */
#include "symtab/trace.h"

#include <cstdio>

#include "base/run.h"
#include "symtab/symtab.h"
#include "symtab/types.h"

namespace {

const char* class_word(int storage_class) {
  return storage_class == CLASS_VAR ? "var" : class_words[storage_class & 0xF];
}

// The flags of an entry that are set, each as " name".
void print_entry_flags(const local_entry& e) {
  struct flag {
    bool on;
    const char* name;
  };
  const flag flags[] = {
      {e.is_used, "used"},         {e.is_set, "set"},
      {e.is_assigned, "assigned"}, {e.read_before_set, "ubs"},
      {e.is_array, "array"},       {e.in_common, "common"},
      {e.is_parameter, "param"},   {e.dummy_arg, "dummy"},
      {e.module_entry, "module"},  {e.is_external, "external"},
      {e.is_intrinsic, "intrinsic"},
      {e.invoked_as_function, "function"},
  };
  for (const flag& f : flags)
    if (f.on) fprintf(list_stream, " %s", f.name);
}

void print_arg_list(const global_entry& g, const arg_list_head& list) {
  // The first flag that is set decides the word; ? means that none of them is.
  const char* kind = list.is_definition   ? "defn"
                     : list.is_invocation ? "call"
                     : list.external_only ? "external"
                     : list.passed_only   ? "passed"
                                          : "?";
  fprintf(list_stream, "\n  %s %s %s line %u args %d:", kind, g.name,
          type_abbrevs[list.type], list.seen_line, int(list.arg_count));
  for (int k = 0; k < list.arg_count; k++) {
    const arg_item& a = list.arg_items[k];
    fprintf(list_stream, " %s=%s/%s", a.name ? a.name : "", type_abbrevs[a.type],
            class_word(a.storage_class));
    if (a.shape_code != SHAPE_SCALAR)
      fprintf(list_stream, "[%d:%d]", int(shape_elements(a.shape_code)),
              shape_dims(a.shape_code));
    // `sep` is an opening parenthesis until the first mark is printed and a comma afterwards, so
    // it also tells whether a closing one is due: can_receive and is_set alone give (lv,set), and
    // no mark gives nothing.
    const char* sep = "(";
    const auto mark = [&](bool on, const char* name) {
      if (!on) return;
      fprintf(list_stream, "%s%s", sep, name);
      sep = ",";
    };
    mark(a.can_receive, "lv");
    mark(a.is_set, "set");
    mark(a.is_assigned, "asg");
    mark(a.read_before_set, "ubs");
    mark(a.is_array, "arr");
    mark(a.is_element, "elt");
    mark(a.said_external, "ext");
    if (*sep == ',') fputc(')', list_stream);
  }
}

void print_common_list(const global_entry& g, const common_list_head& list) {
  fprintf(list_stream, "\n  common /%s/ line %u vars %d%s%s%s:", g.name,
          list.seen_line, int(list.var_count), list.some_used ? " some-used" : "",
          list.some_set ? " some-set" : "", list.is_saved ? " saved" : "");
  for (int k = 0; k < list.var_count; k++) {
    const common_item& c = list.var_items[k];
    fprintf(list_stream, " %s=%s", c.name ? c.name : "", type_abbrevs[c.type]);
    if (c.shape_code != SHAPE_SCALAR)
      fprintf(list_stream, "[%d:%d]", int(shape_elements(c.shape_code)),
              shape_dims(c.shape_code));
  }
}

}  // namespace

void trace_unit_tables(int unit_slot) {
  // A slot out of range or without a global entry leaves `unit` null: the heading then shows ? and
  // only the local table is printed.
  const global_entry* unit = unit_slot >= 0 && unit_slot < HASH_SIZE
                                 ? hash_table[unit_slot].global
                                 : nullptr;
  fprintf(list_stream, "\nlocal table of %s:", unit ? unit->name : "?");
  const local_entry* table = local_table();
  const int n = local_entry_count();
  for (int i = 0; i < n; i++) {
    const local_entry& e = table[i];
    fprintf(list_stream, "\n %s %s %s:", e.name, class_word(e.storage_class),
            type_abbrevs[effective_type(&e)]);
    print_entry_flags(e);
  }
  // The global records this unit made: at the head of the chain of each of
  // its subprograms, definitions and common blocks, with the unit as owner.
  for (int i = 0; i < n && unit; i++) {
    const local_entry& e = table[i];
    // transfer_to_global skips the same entries, so it made no lists for them.
    if (e.dummy_arg || e.is_intrinsic || e.is_array) continue;
    const int slot = lookup_hash_slot(e.name);
    if (slot < 0) continue;
    if (e.storage_class == CLASS_COMMON) {
      const global_entry* g = hash_table[slot].global_common;
      // New lists are pushed at the head, so the first one with another owner ends this unit's
      // share of the chain.
      for (const common_list_head* c = g ? g->info.common_lists : nullptr;
           c && c->owner_unit == unit; c = c->next)
        print_common_list(*g, *c);
    } else if (e.storage_class == CLASS_SUBPROGRAM || e.module_entry) {
      const global_entry* g = hash_table[slot].global;
      for (const arg_list_head* a = g ? g->info.arg_lists : nullptr;
           a && a->owner_unit == unit; a = a->next)
        print_arg_list(*g, *a);
    }
  }
  // For an ENTRY name `link` holds its module instead of a callee chain, so is_entry must be false
  // before the chain is walked.
  if (unit && unit->link.callees && !unit->is_entry) {
    fprintf(list_stream, "\n  calls:");
    // The transfer pushes nodes at the head while it walks the local table forward, so callees
    // come out in reverse table order.
    for (const callee_node* c = unit->link.callees; c; c = c->next)
      fprintf(list_stream, " %s", c->callee->name);
  }
  fputc('\n', list_stream);
}
