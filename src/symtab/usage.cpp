#include "symtab/usage.h"

// The usage flags are not recorded yet: each operation accepts its name and
// keeps nothing.
void note_used(const token_rec&) {}
void note_set(const token_rec&) {}
void reference_variable(const token_rec&) {}
void note_actual_arg(const token_rec&) {}
void note_passed_arg(const token_rec&) {}
void note_implied_do_index(const token_rec&) {}
void note_parameter_used(const token_rec&) {}
void note_integer_var(const token_rec&) {}
void note_integer_var_read(const token_rec&) {}
void note_io_namelist(const token_rec&, int) {}
void clear_used_before_set() {}
void check_array_reference(const token_rec&, token_rec*) {}
void add_invocation(local_entry*, const token_rec&, token_rec*) {}
