#include "symtab/usage.h"

#include "base/options.h"
#include "diag/findings.h"
#include "symtab/intrinsic.h"
#include "symtab/symtab.h"
#include "symtab/types.h"

namespace {

local_entry* entry_of(const token_rec& name) {
  const int64_t slot = name.value.integer;
  return slot >= 0 && slot < HASH_SIZE ? hash_table[slot].local : nullptr;
}

}  // namespace

// The usage flags are not recorded yet: the operations accept their names
// and keep nothing, except for what an intrinsic passed as an argument
// says about the program.
const bool usage_flags_recorded = false;

void note_used(const token_rec&) {}
void note_set(const token_rec&) {}
void reference_variable(const token_rec&) {}

void note_actual_arg(const token_rec& name) {
  const local_entry* e = entry_of(name);
  if (!e || e->storage_class != CLASS_SUBPROGRAM || !e->is_intrinsic) return;
  const intrinsic_row* row = e->info.intrinsic;
  if (!e->said_intrinsic)
    report(finding::intrinsic_not_declared, name.line, name.col, e->name);
  if (row && (row->properties & I_NOT_AN_ARGUMENT))
    report(finding::intrinsic_not_an_argument, name.line, name.col, e->name);
}

void note_passed_arg(const token_rec& name) {
  const local_entry* e = entry_of(name);
  if (e && e->storage_class == CLASS_SUBPROGRAM) note_actual_arg(name);
  note_used(name);
}

void note_implied_do_index(const token_rec&) {}
void note_parameter_used(const token_rec&) {}
void note_integer_var(const token_rec&) {}
void note_integer_var_read(const token_rec&) {}
void note_io_namelist(const token_rec&, int) {}
void clear_used_before_set() {}
void check_array_reference(const token_rec&, token_rec*) {}
void add_invocation(local_entry*, const token_rec&, token_rec*) {}
