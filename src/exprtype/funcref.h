// Function references and CALL statements: what they do to the name's
// entry, the checks of intrinsic and statement-function references, the
// result type of a reference and the folding of integer intrinsic
// references with constant arguments.
//
// An argument list is a list record whose `next` chain holds the argument
// records, built backwards by the parser; call_function and call_subroutine
// reverse it into source order.  The list record itself ends with the
// combined type, size and attributes of the arguments of an intrinsic
// (function_result_type reads them for generic results).
#pragma once

#include <cstdint>

#include "base/token.h"

struct intrinsic_row;
struct local_entry;

// A function reference with parentheses; `args` is null for F().
void call_function(const token_rec& name, token_rec* args);

// A CALL statement; `args` is null without arguments.
void call_subroutine(const token_rec& name, token_rec* args);

// The count, the type of each argument and the agreement between the
// arguments of an intrinsic reference.
void check_intrinsic_args(const token_rec& name, token_rec* args);

// The actual arguments of a statement-function reference against the
// dummies of its newest definition.
void check_stmt_function_args(const local_entry* entry, const token_rec& name,
                              token_rec* args);

// The result of the function reference `name(args)`, written into `result`
// (attributes cleared, list link cleared); call_function has run.
void function_result_type(const token_rec& name, token_rec* args,
                          token_rec& result);

// The value of an integer intrinsic reference with constant arguments, 0
// when it cannot be folded (then attr_value_known is cleared on `args`).
int32_t fold_intrinsic(const intrinsic_row* row, token_rec* args);

// Nonzero when the argument's type is acceptable to the intrinsic.
int intrinsic_arg_check(const intrinsic_row* row, const token_rec& arg);

// One actual argument of a statement-function reference against its dummy.
void stmt_fun_arg_check(const char* function_name, const token_rec& dummy,
                        const token_rec& actual);
