#include "symtab/transfer.h"

#include <cstdio>

#include "base/options.h"
#include "base/run.h"
#include "diag/findings.h"
#include "symtab/file_texts.h"
#include "symtab/pools.h"
#include "symtab/intrinsic.h"
#include "symtab/symtab.h"
#include "symtab/token_ops.h"
#include "symtab/types.h"

namespace {

// The packed type and class of an argument record once typed; a record
// with a token's own code (not typed) counts as undeclared.  A packed byte
// is below 96 and never has the common-block class, which the codes of the
// one-character tokens (32 to 47) would give.
int packed_type_of(const token_rec& t) {
  if (t.token_code < 0 || t.token_code >= 96) return 0;
  if (class_of_packed(t.token_code) == CLASS_COMMON) return 0;
  return t.token_code;
}

// The local entry an identifier record names, or null.
local_entry* local_of(const token_rec& t) {
  const int64_t slot = t.value.integer;
  if (slot < 0 || slot >= HASH_SIZE || !hash_table[slot].name) return nullptr;
  return hash_table[slot].local;
}

int32_t shape_of(const local_entry* e) {
  return e->is_array ? e->info.shape : SHAPE_SCALAR;
}

// The name of item k of a new list: shared with item k of the newest list
// the global entry already had, when the texts agree.
const char* item_name(const token_rec& t, const arg_item* previous,
                      int previous_count, int k) {
  return stored_arg_name(&t, previous && k < previous_count
                                 ? previous[k].name
                                 : nullptr);
}

// One arg_item per actual argument, in order.
arg_list_head* build_call_list(const token_rec* args,
                               const arg_list_head* previous) {
  arg_list_head* list = alloc_arg_list_head();
  const int n = count_tokens(args);
  list->arg_count = int16_t(n);
  list->arg_items = n > 0 ? alloc_arg_items(n) : nullptr;
  int k = 0;
  for (const token_rec* t = args; t; t = t->next, k++) {
    arg_item& a = list->arg_items[k];
    const int packed = packed_type_of(*t);
    a.type = uint8_t(type_of_packed(packed));
    a.storage_class = uint8_t(class_of_packed(packed));
    a.size = t->size;
    const local_entry* e = (t->attr & attr_name) ? local_of(*t) : nullptr;
    // A procedure name passed before the unit shows what it is (a function
    // invoked further on, or an intrinsic function named in INTRINSIC) is
    // typed as the whole unit knows it, not as the token was at the call.
    if (e && e->storage_class == CLASS_SUBPROGRAM && e->type == TYPE_UNDEF) {
      if (e->is_intrinsic && e->info.intrinsic)
        a.type = uint8_t(e->info.intrinsic->result_type);
      else
        a.type = uint8_t(effective_type(e));
    }
    a.shape_code = e ? shape_of(e) : SHAPE_SCALAR;
    a.is_array = e && e->is_array;
    a.said_external = e && e->said_external;
    a.is_element = a.is_array && !(t->attr & attr_array);
    if (t->attr & attr_lvalue) {
      a.can_receive = true;
      a.is_set = (t->attr & attr_may_have_value) != 0;
      a.is_assigned = (t->attr & attr_was_assigned) != 0;
      a.read_before_set = (t->attr & attr_used_before_set) != 0;
    } else {
      a.is_set = true;  // an expression always has a value
    }
    a.name = item_name(*t, previous ? previous->arg_items : nullptr,
                       previous ? previous->arg_count : 0, k);
  }
  list->is_invocation = true;
  return list;
}

// Whether a dummy-list record is a name (else it is an alternate-return
// '*'): a typed name, or an identifier as the tokenizer made it.
bool is_dummy_name(const token_rec& t) {
  return (t.attr & attr_name) || t.token_code == tok_identifier ||
         t.token_code == tok_array_identifier;
}

// One arg_item per dummy argument, in order.
arg_list_head* build_defn_list(const token_rec* dummies,
                               const arg_list_head* previous) {
  arg_list_head* list = alloc_arg_list_head();
  const int n = count_tokens(dummies);
  list->arg_count = int16_t(n);
  list->arg_items = n > 0 ? alloc_arg_items(n) : nullptr;
  int k = 0;
  for (const token_rec* t = dummies; t; t = t->next, k++) {
    arg_item& a = list->arg_items[k];
    const local_entry* e = is_dummy_name(*t) ? local_of(*t) : nullptr;
    token_rec named = *t;
    if (e) {
      named.attr = (named.attr | attr_name) & ~attr_array_element;
      a.shape_code = shape_of(e);
      a.type = uint8_t(effective_type(e));
      a.storage_class = e->storage_class;
      a.size = effective_size(e);
      a.can_receive = true;
      a.is_set = e->is_set;
      a.is_assigned = e->is_assigned;
      a.read_before_set = e->read_before_set;
      a.is_array = e->is_array;
      a.said_external = e->said_external;
    } else {
      const int packed = packed_type_of(*t);
      a.shape_code = SHAPE_NONE;
      a.type = uint8_t(type_of_packed(packed));
      a.storage_class = uint8_t(class_of_packed(packed));
      a.size = 0;
    }
    a.name = item_name(named, previous ? previous->arg_items : nullptr,
                       previous ? previous->arg_count : 0, k);
  }
  list->is_definition = true;
  return list;
}

// One common_item per member, in order.
common_list_head* build_common_list(const token_rec* members,
                                    const common_list_head* previous) {
  common_list_head* list = alloc_common_list_head();
  const int n = count_tokens(members);
  list->var_count = int16_t(n);
  list->var_items = n > 0 ? alloc_common_items(n) : nullptr;
  int k = 0;
  for (const token_rec* t = members; t; t = t->next, k++) {
    common_item& c = list->var_items[k];
    const local_entry* e = local_of(*t);
    if (e) {
      c.shape_code = shape_of(e);
      c.type = uint8_t(effective_type(e));
      c.size = effective_size(e);
      c.is_used = e->is_used;
      c.is_set = e->is_set;
      c.read_before_set = e->read_before_set;
      c.is_assigned = e->is_assigned;
    } else {
      c.shape_code = SHAPE_SCALAR;
    }
    c.storage_class = CLASS_VAR;
    if (c.is_used) list->some_used = true;
    if (c.is_set) list->some_set = true;
    const bool shared = previous && k < previous->var_count;
    c.name = stored_arg_name(t, shared ? previous->var_items[k].name : nullptr);
  }
  return list;
}

// The top-level file's stored text, asked for once per transfer when the
// first list needs it (null until then).
const char* unit_top_file = nullptr;

// The header fields every list of the unit gets from its record.
void fill_header(arg_list_head* list, const local_entry* e,
                 const token_list* record, global_entry* unit) {
  list->type = uint8_t(effective_type(e));
  list->storage_class = CLASS_SUBPROGRAM;
  list->size = effective_size(e);
  list->owner_unit = unit;
  list->seen_file = record->seen_file;
  list->seen_line = record->seen_line;
  list->seen_top_line = record->seen_top_line;
  if (!unit_top_file) unit_top_file = top_file_text();
  list->seen_top_file = unit_top_file;
}

void push_arg_list(global_entry* g, arg_list_head* list) {
  list->next = g->info.arg_lists;
  g->info.arg_lists = list;
}

void subprog_not_in_global(const local_entry* e) {
  report_internal_error(INTERNAL_NONFATAL, source_line_here(), NO_COLUMN,
                        "subprog not in global symtab:");
  internal_error_tail(e->name);
}

// A subprogram the unit invokes, declares EXTERNAL or passes as an
// argument: each record, newest first, becomes a list at the head of the
// global chain, so the unit's lists stand there in source order.
void transfer_subprogram(local_entry* e, const hash_slot& s,
                         global_entry* unit) {
  global_entry* g = s.global;
  if (!g) {
    subprog_not_in_global(e);
    return;
  }
  // A PARAMETER named in a CALL keeps its value, not a chain of records.
  token_list* records = e->is_parameter ? nullptr : e->info.lists;
  for (token_list* r = records; r; r = r->next) {
    arg_list_head* list;
    if (r->external_only || r->passed_only) {
      list = alloc_arg_list_head();
      list->external_only = r->external_only;
      list->passed_only = r->passed_only;
    } else {
      list = build_call_list(r->tokens, g->info.arg_lists);
    }
    fill_header(list, e, r, unit);
    push_arg_list(g, list);
    e->info.arg_list = list;
  }
  if (e->is_used) g->is_used = true;
  if (opt::global)
    fprintf(list_stream, "\nmodule %s local used=%d global used=%d", g->name,
            int(e->is_used), int(g->is_used));
  // A unit without a global entry has no callee chain to hold the node.
  if (e->is_used && unit) {
    callee_node* node = alloc_callee_node();
    node->callee = g;
    node->next = unit->link.callees;
    unit->link.callees = node;
  }
}

// The unit's own name or one of its ENTRY names: each definition becomes a
// list of its dummies.
void transfer_definition(local_entry* e, const hash_slot& s,
                         global_entry* unit) {
  global_entry* g = s.global;
  if (!g) {
    subprog_not_in_global(e);
    return;
  }
  // A unit name made a PARAMETER holds its value instead of its records.
  token_list* records = e->is_parameter ? nullptr : e->info.lists;
  for (token_list* r = records; r; r = r->next) {
    arg_list_head* list = build_defn_list(r->tokens, g->info.arg_lists);
    fill_header(list, e, r, unit);
    push_arg_list(g, list);
    e->info.arg_list = list;
  }
  // Another unit may have referenced the subprogram already: the flags
  // are added to what the global entry holds.
  if (e->is_set) g->is_set = true;
  if (e->is_used) g->is_used = true;
  if (e->said_external) g->said_external = true;
  if (e->from_library) g->from_library = true;
  g->defined = true;
  // An ENTRY name names the module that holds it; without the unit's own
  // global entry there is none to name.
  if (g != unit && unit) {
    g->is_entry = true;
    g->link.module = unit;
  }
}

// The member chains of a block's or group's records (newest first, each
// chain in source order) joined into one chain in source order, held by
// the newest record.  Each chain is walked once.
token_list* join_members(token_list* newest) {
  if (!newest) return nullptr;
  token_rec* joined = nullptr;
  for (token_list* r = newest; r; r = r->next) {
    token_rec* chain = r->tokens;
    if (!chain || chain == joined) continue;
    token_rec* tail = chain;
    while (tail->next) tail = tail->next;
    tail->next = joined;
    joined = chain;
  }
  newest->tokens = joined;
  return newest;
}

void transfer_common(local_entry* e, const hash_slot& s, global_entry* unit,
                     bool save_all_seen) {
  global_entry* g = s.global_common;
  if (!g) {
    report_internal_error(INTERNAL_NONFATAL, source_line_here(), NO_COLUMN,
                          "common block not in global symtab:");
    internal_error_tail(e->name);
    return;
  }
  token_list* newest = join_members(e->info.lists);
  e->text_ref.member_list = newest;
  common_list_head* list = build_common_list(newest->tokens, g->info.common_lists);
  list->owner_unit = unit;
  list->seen_file = newest->seen_file;
  list->seen_line = newest->seen_line;
  list->seen_top_line = newest->seen_top_line;
  if (!unit_top_file) unit_top_file = top_file_text();
  list->seen_top_file = unit_top_file;
  list->is_saved = save_all_seen || e->is_saved;
  list->next = g->info.common_lists;
  g->info.common_lists = list;
  e->info.common_list = list;
}

}  // namespace

void transfer_to_global(int unit_slot, bool save_all_seen) {
  unit_top_file = nullptr;
  global_entry* unit = nullptr;
  if (unit_slot >= 0 && unit_slot < HASH_SIZE) {
    unit = hash_table[unit_slot].global;
    if (!unit) {
      report_internal_error(INTERNAL_NONFATAL, source_line_here(), NO_COLUMN,
                            "module not in global symtab:");
      internal_error_tail(slot_name(unit_slot) ? slot_name(unit_slot) : "");
    } else if (unit->is_entry) {
      report(finding::entry_redefined_as_module, NO_LINE, NO_COLUMN,
             unit->name);
      unit->link.none = nullptr;
      unit->is_entry = false;
    }
  }

  local_entry* table = local_table();
  const int n = local_entry_count();
  for (int i = 0; i < n; i++) {
    local_entry* e = &table[i];
    if (e->dummy_arg || e->is_intrinsic || e->is_array) continue;
    // A plain variable and a common block without records give nothing:
    // their names are not looked up.
    if ((e->storage_class == CLASS_VAR && !e->module_entry) ||
        (e->storage_class == CLASS_COMMON && !e->info.lists))
      continue;
    const int slot = lookup_hash_slot(e->name);
    if (slot < 0) continue;
    const hash_slot& s = hash_table[slot];
    switch (e->storage_class) {
      case CLASS_SUBPROGRAM:
        transfer_subprogram(e, s, unit);
        break;
      case CLASS_VAR:
        if (e->module_entry) transfer_definition(e, s, unit);
        break;
      case CLASS_COMMON:
        if (e->info.lists) transfer_common(e, s, unit, save_all_seen);
        break;
      case CLASS_NAMELIST:
        e->text_ref.member_list = join_members(e->info.lists);
        break;
      default:
        break;
    }
  }
}
