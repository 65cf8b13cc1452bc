#include "exprtype/names.h"

#include "symtab/symtab.h"
#include "symtab/types.h"

void primary_from_name(const token_rec& name, token_rec& result) {
  const int slot = int(name.value.integer);
  local_entry* e = hash_table[slot].local;
  if (!e) e = add_local_entry(slot, TYPE_UNDEF, CLASS_VAR);
  result.token_code = pack_type(e->storage_class, effective_type(e));
  result.size = effective_size(e);
  result.left = nullptr;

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
  result.attr = attr;
}

