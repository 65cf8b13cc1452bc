// Usage tracking: every read, store and invocation of a name that the
// parser and the expression typer see, kept as the four usage flags of the
// name's local entry (and of every name of its equivalence ring).
//
// Every operation takes the name as an identifier token: its `value` is the
// name's hash slot, its line and column place the messages.  A name without
// a local entry first gets a plain variable entry.
#pragma once

#include "base/token.h"
#include "symtab/symtab.h"

// What a read and a definite store of a variable mark in its entry (for a
// variable in an equivalence ring, in every entry of the ring).
inline void mark_entry_read(local_entry* e) {
  if (!e->is_set) e->read_before_set = true;
  e->is_used = true;
}
inline void mark_entry_stored(local_entry* e) {
  e->is_set = true;
  e->is_assigned = true;
}

// The local entry of a name that has one of its own, outside any
// equivalence ring: the case the notes below take in line.
inline local_entry* lone_entry_of(const token_rec& name) {
  const int64_t slot = name.value.integer;
  if (slot < 0 || slot >= HASH_SIZE) return nullptr;
  local_entry* e = hash_table[slot].local;
  return e && e->equiv_next == e ? e : nullptr;
}
// A read of the variable's value.  In line for the usual name, one with an
// entry of its own in no equivalence ring; the others go to the call.
void note_used_in_full(const token_rec& name);
inline void note_used(const token_rec& name) {
  if (local_entry* e = lone_entry_of(name)) return mark_entry_read(e);
  note_used_in_full(name);
}
// A definite store into the variable.
void note_set_in_full(const token_rec& name);
inline void note_set(const token_rec& name) {
  if (local_entry* e = lone_entry_of(name)) return mark_entry_stored(e);
  note_set_in_full(name);
}
// A reference that neither reads nor stores the value (LEN and INDEX
// arguments).
void reference_variable(const token_rec& name);
// An identifier passed to a subroutine, or to a function that may modify
// its arguments.  A variable is noted in line.
void note_actual_arg_in_full(const token_rec& name);
inline void note_actual_arg(const token_rec& name) {
  local_entry* e = lone_entry_of(name);
  if (e && e->storage_class != CLASS_SUBPROGRAM) {
    e->is_set = true;
    return;
  }
  note_actual_arg_in_full(name);
}
// An identifier passed to a function that does not modify its arguments.
void note_passed_arg(const token_rec& name);
// The index of an implied DO (in DATA and in I/O lists).
void note_implied_do_index(const token_rec& name);
// A symbolic name used as a value or a repeat count in a DATA statement.
void note_parameter_used(const token_rec& name);
// The variable of ASSIGN label TO variable, and of an assigned GO TO.
void note_integer_var(const token_rec& name);
void note_integer_var_read(const token_rec& name);
// A namelist group named in an I/O statement of class `stmt_class` (a
// token code: tok_READ, tok_WRITE, ...).
void note_io_namelist(const token_rec& group, int stmt_class);
// After a statement function definition: its body's references are not
// reads.
void clear_used_before_set();

// A subscripted array name; `subscripts` is a list record whose `next`
// chain is in reverse order.
void check_array_reference(const token_rec& name, token_rec* subscripts);

// An invocation of the subprogram of entry `e` (a function reference or a
// CALL) with its argument list (a list record whose `next` chain is in
// source order, or null): recorded in the entry's invocation chain.
void add_invocation(local_entry* e, const token_rec& name, token_rec* args);
