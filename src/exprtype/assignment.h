// The typing of an assignment, also of the value of a PARAMETER definition.
#pragma once

#include "base/token.h"

// Checks that `expr` may be assigned to `target` (`equals` places the
// messages): type mismatches, nonstandard combinations, promotion and
// truncation, default and explicit sizes mixed, integer quotients made
// real.  Marks the expression used and the target set.
void assignment_type(const token_rec& target, const token_rec& equals,
                     const token_rec& expr);
