// The expression record of a name.
#pragma once

#include "base/token.h"
#include "symtab/symtab.h"
#include "symtab/types.h"

// The attributes of a name from its local entry.
inline int32_t name_attributes(const local_entry* e) {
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

// primary_from_name for a name without an entry yet, or without a declared
// type: the entry is made, and the type and size come from the implicit
// rules.
void primary_from_implied(int slot, token_rec& result);

// The type word (effective type, storage class), the effective size and the
// attributes of a name from its local entry (one is made when the name has
// none); the tree link is cleared.  The attributes: attr_name; a plain
// variable also attr_lvalue, a PARAMETER instead attr_evaluable,
// attr_constant_expr and attr_value_known; attr_array for an array;
// attr_may_have_value when set, in common, a PARAMETER or a dummy
// argument; attr_was_assigned and attr_used_before_set from the entry.  A
// statement function gets attr_stmt_function as well; other classes
// attr_name alone.  `result` may be `name` itself.  A name of declared type,
// the usual case, is answered in line.
inline void primary_from_name(const token_rec& name, token_rec& result) {
  const int slot = int(name.value.integer);
  const local_entry* e = hash_table[slot].local;
  if (!e || e->type == TYPE_UNDEF) return primary_from_implied(slot, result);
  result.token_code = pack_type(e->storage_class, e->type);
  result.size = e->size;
  result.left = nullptr;
  result.attr = name_attributes(e);
}
