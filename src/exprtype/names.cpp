#include "exprtype/names.h"

#include "symtab/symtab.h"
#include "symtab/types.h"

namespace {

// The attributes of a name from its entry.
int32_t name_attributes(const local_entry* e) {
  int32_t attr = attr_name;
  switch (e->storage_class) {
    case CLASS_VAR:
      if (e->is_parameter)
        attr |= attr_evaluable | attr_constant_expr | attr_value_known;
      else
        attr |= attr_lvalue;
      if (e->is_array) attr |= attr_array;
      if (e->is_set || e->in_common || e->is_parameter || e->dummy_arg)
        attr |= attr_may_have_value;
      if (e->is_assigned) attr |= attr_was_assigned;
      if (e->read_before_set) attr |= attr_used_before_set;
      break;
    case CLASS_STMT_FUNCTION:
      attr |= attr_stmt_function;
      break;
    default:
      break;
  }
  return attr;
}

// A name without an entry yet, or without a declared type: the entry is
// made, and the type and size come from the implicit rules.
[[gnu::noinline]] void primary_from_implied(int slot, token_rec& result) {
  local_entry* e = hash_table[slot].local;
  if (!e) e = add_local_entry(slot, TYPE_UNDEF, CLASS_VAR);
  result.token_code = pack_type(e->storage_class, effective_type(e));
  result.size = effective_size(e);
  result.left = nullptr;
  result.attr = name_attributes(e);
}

}  // namespace

// A name of declared type, the usual case, is answered without a call.
void primary_from_name(const token_rec& name, token_rec& result) {
  const int slot = int(name.value.integer);
  const local_entry* e = hash_table[slot].local;
  if (!e || e->type == TYPE_UNDEF) return primary_from_implied(slot, result);
  result.token_code = pack_type(e->storage_class, e->type);
  result.size = e->size;
  result.left = nullptr;
  result.attr = name_attributes(e);
}
