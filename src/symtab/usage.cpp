#include "symtab/usage.h"

#include "base/options.h"
#include "base/run.h"
#include "diag/findings.h"
#include "symtab/file_texts.h"
#include "symtab/intrinsic.h"
#include "symtab/pools.h"
#include "symtab/symtab.h"
#include "symtab/token_ops.h"
#include "symtab/types.h"

namespace {

// The hash slot an identifier token names, or -1 for a token that names
// none (a record the parser made up, a damaged value).
int slot_of(const token_rec& name) {
  const int64_t slot = name.value.integer;
  if (slot < 0 || slot >= HASH_SIZE || !hash_table[slot].name) return -1;
  return int(slot);
}

// The local entry of a name, made a plain variable when it has none.  Null
// only for a token that names no slot.
local_entry* entry_of(const token_rec& name) {
  const int slot = slot_of(name);
  if (slot < 0) return nullptr;
  local_entry* e = hash_table[slot].local;
  return e ? e : add_local_entry(slot, TYPE_UNDEF, CLASS_VAR);
}

void mark_read(local_entry* e) { for_each_in_ring(e, mark_entry_read); }

void mark_stored(local_entry* e) { for_each_in_ring(e, mark_entry_stored); }

// A record of the entry's list chain, placed at `at`, put at its head.
token_list* new_list_record(local_entry* e, const token_rec& at,
                            token_rec* tokens) {
  token_list* record = alloc_token_list();
  record->tokens = tokens;
  record->seen_file = reading_file_text();
  record->seen_line = at.line;
  record->seen_top_line = include_depth > 0 ? include_line_num : at.line;
  record->next = e->info.lists;
  e->info.lists = record;
  return record;
}

// The type check of the variable of ASSIGN and of an assigned GO TO; made
// only on a name that already had an entry.
void require_integer(const local_entry* e, const token_rec& name) {
  if (effective_type(e) != TYPE_INTEGER)
    report(finding::integer_variable_required, name.line, name.col, e->name);
}

}  // namespace

void note_used_in_full(const token_rec& name) {
  if (local_entry* e = entry_of(name)) mark_read(e);
}

void note_set_in_full(const token_rec& name) {
  if (local_entry* e = entry_of(name)) mark_stored(e);
}

void reference_variable(const token_rec& name) {
  if (local_entry* e = entry_of(name))
    for_each_in_ring(e, [](local_entry* p) { p->is_used = true; });
}

void note_actual_arg_in_full(const token_rec& name) {
  local_entry* e = entry_of(name);
  if (!e) return;
  if (e->storage_class == CLASS_SUBPROGRAM) {
    if (!e->is_intrinsic) {
      new_list_record(e, name, nullptr)->passed_only = true;
    } else {
      if (!e->said_intrinsic)
        report(finding::intrinsic_not_declared, name.line, name.col, e->name);
      const intrinsic_row* row = e->info.intrinsic;
      if (row && (row->properties & I_NOT_AN_ARGUMENT))
        report(finding::intrinsic_not_an_argument, name.line, name.col,
               e->name);
    }
  }
  for_each_in_ring(e, [](local_entry* p) { p->is_set = true; });
}

void note_passed_arg(const token_rec& name) {
  const local_entry* e = entry_of(name);
  if (!e) return;
  if (e->storage_class == CLASS_SUBPROGRAM) note_actual_arg(name);
  note_used(name);
}

void note_implied_do_index(const token_rec& name) {
  local_entry* e = entry_of(name);
  if (!e) return;
  mark_stored(e);
  mark_read(e);
  e->read_before_set = false;
}

void note_parameter_used(const token_rec& name) {
  local_entry* e = entry_of(name);
  if (!e) return;
  if (!e->is_parameter) {
    report(finding::must_be_parameter, name.line, name.col);
    e->is_parameter = true;
  }
  if (!e->is_set) e->read_before_set = true;
  e->is_used = true;
}

// The variable of ASSIGN or of an assigned GO TO: a name seen before must
// be an integer; a new one becomes a plain variable.  Null when the token
// names nothing.
static local_entry* integer_var_entry(const token_rec& name) {
  const int slot = slot_of(name);
  if (slot < 0) return nullptr;
  local_entry* e = hash_table[slot].local;
  if (e)
    require_integer(e, name);
  else
    e = add_local_entry(slot, TYPE_UNDEF, CLASS_VAR);
  return e;
}

void note_integer_var(const token_rec& name) {
  if (local_entry* e = integer_var_entry(name))
    for_each_in_ring(e, [](local_entry* p) { p->is_set = true; });
}

void note_integer_var_read(const token_rec& name) {
  if (local_entry* e = integer_var_entry(name)) mark_read(e);
}

void note_io_namelist(const token_rec& group, int stmt_class) {
  const int slot = slot_of(group);
  if (slot < 0) return;
  local_entry* e = hash_table[slot].local;
  if (!e) {
    report_internal_error(INTERNAL_NONFATAL, source_line_here(), NO_COLUMN,
                          "undeclared identifier is a namelist:");
    internal_error_tail(slot_name(slot));
    add_local_entry(slot, TYPE_NAMELIST, CLASS_NAMELIST);
    return;
  }
  if (e->storage_class != CLASS_NAMELIST || !e->info.lists) return;
  for (const token_rec* m = e->info.lists->tokens; m; m = m->next) {
    if (stmt_class == tok_READ)
      note_set(*m);
    else
      note_used(*m);
  }
}

void clear_used_before_set() {
  local_entry* table = local_table();
  const int n = local_entry_count();
  for (int i = 0; i < n; i++)
    if (table[i].storage_class == CLASS_VAR && !table[i].is_parameter)
      table[i].read_before_set = false;
}

void check_array_reference(const token_rec& name, token_rec* subscripts) {
  if (subscripts) subscripts->next = reverse_tokens(subscripts->next);
  const int slot = slot_of(name);
  if (slot < 0) return;
  const local_entry* e = hash_table[slot].local;
  if (!e) {
    report_internal_error(INTERNAL_NONFATAL, source_line_here(), NO_COLUMN,
                          "undeclared variable has dim info:");
    internal_error_tail(slot_name(slot));
    add_local_entry(slot, TYPE_UNDEF, CLASS_VAR);
    return;
  }
  if (!e->is_array || !subscripts) return;
  if (count_tokens(subscripts->next) != shape_dims(e->info.shape))
    report(finding::wrong_subscript_count, subscripts->line, subscripts->col,
           e->name);
}

void add_invocation(local_entry* e, const token_rec& name, token_rec* args) {
  if (!e) return;
  new_list_record(e, name, args ? args->next : nullptr);
}
