// The expression record of a name.
#pragma once

#include "base/token.h"

// The type word (effective type, storage class), the effective size and the
// attributes of a name from its local entry (one is made when the name has
// none); the tree link is cleared.  The attributes: attr_name; a plain
// variable also attr_lvalue, a PARAMETER instead attr_evaluable,
// attr_constant_expr and attr_value_known; attr_array for an array;
// attr_may_have_value when set, in common, a PARAMETER or a dummy
// argument; attr_was_assigned and attr_used_before_set from the entry.  A
// statement function gets attr_stmt_function as well; other classes
// attr_name alone.  `result` may be `name` itself.
void primary_from_name(const token_rec& name, token_rec& result);
