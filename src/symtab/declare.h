// What the specification statements, unit headers and ENTRY statements say
// about names, recorded in the local and global tables.
//
// Every operation takes the name as an identifier token: its `value` is the
// name's hash slot, its line and column place the messages.
#pragma once

#include <cstdint>

#include "base/token.h"

// A unit header (or ENTRY, or a made-up main program or block data): the
// global entry becomes a subprogram of type `type`, the local entry a
// module entry holding the dummy list (`dummies`: a list record whose
// `next` chain is in reverse order, or null).
void define_module(int type, int32_t size, const char* len_text,
                   const token_rec& name, token_rec* dummies);

// The slot of a unit's name, kept by the parser as the current unit.
int mark_module_name(const token_rec& name);

// An ENTRY statement in the unit whose name has slot `unit_slot` (-1: no
// unit open).
void declare_entry(const token_rec& name, token_rec* dummies, int unit_slot);

// A RETURN statement, or an END that does not follow a RETURN.
void check_return(int unit_slot, const token_rec& at);

// A name of a type statement (also a POINTER statement's pointer): type,
// size (0 unstated, -1 for *(*)) and the length text of a parenthesised
// length expression.
void declare_var_type(const token_rec& name, int type, int32_t size,
                      const char* len_text);

// An array declarator: `dims` dimensions, `elements` elements (0 when some
// extent is not a known constant).
void declare_array(const token_rec& name, int dims, int32_t elements);

// The checks made when the whole unit is known, at END.
void check_declarations(int unit_slot);

// A name the parser reduces in an expression or as a target: a plain
// variable entry (no type, CLASS_VAR) when the name has none.
void ensure_local(const token_rec& name);

// The head of a statement function definition; `dummies` is a list record
// whose `next` chain is in reverse order, or null.
void declare_stmt_function(const token_rec& name, token_rec* dummies);
