#include "symtab/declare.h"

#include "diag/findings.h"
#include "base/run.h"
#include "base/options.h"
#include "symtab/pools.h"
#include "symtab/symtab.h"
#include "symtab/token_ops.h"
#include "symtab/types.h"

static int slot_of(const token_rec& name) { return int(name.value.integer); }

static local_entry* local_of(int slot) { return hash_table[slot].local; }

void define_module(int type, int32_t size, const char* len_text,
                   const token_rec& name, token_rec* dummies) {
  const int slot = slot_of(name);

  global_entry* g = hash_table[slot].global;
  if (!g) g = add_global_entry(slot, type, CLASS_SUBPROGRAM);
  g->type = uint8_t(type);
  g->storage_class = CLASS_SUBPROGRAM;
  g->size = size;

  local_entry* e = local_of(slot);
  if (!e) {
    e = add_local_entry(slot, type, CLASS_VAR);
    e->size = size;
    e->text_ref.text = len_text;
  }
  if (!e->module_entry) e->info.none = nullptr;

  token_list* record = alloc_token_list();
  record->tokens = dummies ? reverse_tokens(dummies->next) : nullptr;
  if (type == TYPE_PROGRAM && include_depth > 0) {
    // A main program defined inside an include file is placed at its
    // INCLUDE line in the top-level file.
    record->seen_file = alloc_global_text(outer_file_name.c_str());
    record->seen_line = include_line_num;
  } else {
    record->seen_file = alloc_global_text(reading_file_name.c_str());
    record->seen_line = name.line;
  }
  record->seen_top_line = include_depth > 0 ? include_line_num : name.line;
  record->next = e->module_entry ? e->info.lists : nullptr;
  e->info.lists = record;
  e->module_entry = true;

  if (opt::library) e->from_library = true;
  if (type == TYPE_PROGRAM) {
    e->is_used = true;
    first_file_name = outer_file_name;
  }
}

int mark_module_name(const token_rec& name) { return slot_of(name); }

// The type of the current unit, from its own local entry.
static int unit_type_of(int unit_slot) {
  if (unit_slot < 0) return TYPE_PROGRAM;
  const local_entry* e = local_of(unit_slot);
  return e ? e->type : TYPE_PROGRAM;
}

void declare_entry(const token_rec& name, token_rec* dummies, int unit_slot) {
  switch (unit_type_of(unit_slot)) {
    case TYPE_SUBROUTINE:
      define_module(TYPE_SUBROUTINE, 0, nullptr, name, dummies);
      break;
    case TYPE_COMMON:
    case TYPE_PROGRAM:
    case TYPE_BLOCKDATA:
      report(finding::entry_not_allowed, name.line, NO_COLUMN);
      break;
    default:
      define_module(TYPE_UNDEF, 0, nullptr, name, dummies);
      break;
  }
}

void check_return(int unit_slot, const token_rec& at) {
  const int type = unit_type_of(unit_slot);
  if ((type == TYPE_PROGRAM || type == TYPE_BLOCKDATA) && at.token_code == tok_RETURN)
    report(finding::return_not_allowed, at.line, at.col);
  // Function values never set are judged once usage is tracked.
}

void declare_var_type(const token_rec& name, int type, int32_t size,
                      const char* len_text) {
  const int slot = slot_of(name);
  local_entry* e = local_of(slot);
  if (!e) e = add_local_entry(slot, type, CLASS_VAR);
  e->type = uint8_t(type);
  e->size = size;
  if (!e->is_array) e->text_ref.text = len_text;
}

void declare_array(const token_rec& name, int dims, int32_t elements) {
  const int slot = slot_of(name);
  local_entry* e = local_of(slot);
  if (!e) {
    e = add_local_entry(slot, TYPE_UNDEF, CLASS_VAR);
  } else if (e->storage_class != CLASS_VAR) {
    report(finding::cannot_dimension, name.line, name.col, slot_name(slot));
    return;
  }
  e->is_array = true;
  if (e->info.shape != 0) {
    report(finding::array_redimensioned, name.line, name.col);
    return;
  }
  e->info.shape = make_shape_code(elements, dims);
}

void ensure_local(const token_rec& name) {
  const int slot = slot_of(name);
  if (!local_of(slot)) add_local_entry(slot, TYPE_UNDEF, CLASS_VAR);
}

void declare_stmt_function(const token_rec& name, token_rec* dummies) {
  const int slot = slot_of(name);
  local_entry* e = local_of(slot);
  if (!e)
    e = add_local_entry(slot, TYPE_UNDEF, CLASS_STMT_FUNCTION);
  else if (e->storage_class == CLASS_VAR)
    e->info.none = nullptr;

  token_list* record = alloc_token_list();
  record->tokens = dummies ? reverse_tokens(dummies->next) : nullptr;
  record->seen_file = alloc_global_text(reading_file_name.c_str());
  record->seen_line = name.line;
  record->seen_top_line = include_depth > 0 ? include_line_num : name.line;
  record->next = e->info.lists;
  e->info.lists = record;

  if (e->storage_class == CLASS_VAR) e->storage_class = CLASS_STMT_FUNCTION;
  e->is_external = true;
}

void check_declarations(int) {}
