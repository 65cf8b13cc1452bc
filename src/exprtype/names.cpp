/*
 * Serves as the slow path of primary_from_name, where a missing entry is first made as an untyped
 * variable.
 */
#include "exprtype/names.h"

[[gnu::noinline]] void primary_from_implied(int slot, token_rec& result) {
  local_entry* e = hash_table[slot].local;
  if (!e) e = add_local_entry(slot, TYPE_UNDEF, CLASS_VAR);
  result.token_code = pack_type(e->storage_class, effective_type(e));
  result.size = effective_size(e);
  result.left = nullptr;
  result.attr = name_attributes(e);
}
