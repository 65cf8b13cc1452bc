// What the specification statements, unit headers and ENTRY statements say
// about names, recorded in the local and global tables, with the conflicts
// that can be seen at once; check_declarations judges the rest at END.
//
// Every operation takes the name as an identifier token: its `value` is the
// name's hash slot, its line and column place the messages.  A list token
// carries its list, built in reverse order, in its `next` chain; the
// operations that keep a list reverse it into source order.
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

// A RETURN statement, or an END that does not follow a RETURN: a function
// whose value (or an ENTRY name's) may still be unset is warned about; a
// RETURN in a main program or block data is an error.
void check_return(int unit_slot, const token_rec& at);

// A name of a type statement (also a POINTER statement's pointer): type,
// size (0 unstated, -1 for *(*)) and the length text of a parenthesised
// length expression.  The token's len_star_flag and len_expr_flag say how
// the length was written.
void declare_var_type(const token_rec& name, int type, int32_t size,
                      const char* len_text);

// An array declarator.  `dims` is a dimension record: token_code the number
// of dimensions, attr the number of elements (0 when some extent is not a
// known constant), `next` the chain of bound records in reverse order, each
// with the bound's expression tree in `left` (none for a plain operand).
void declare_array(const token_rec& name, token_rec& dims);

// A name of a dummy argument list.
void declare_dummy_arg(const token_rec& name);

// A name the parser reduces (EQUIVALENCE items, NAMELIST members, names in
// expressions): a plain variable entry if the name has none.
void ensure_local(const token_rec& name);

// A block of a COMMON statement (the blank block is "%BLANK"), with its
// member list record, or null.  `previous_stmt_line` is the line on which
// the statement before this one began: a block whose newest member list
// began before it was declared in an earlier, separate statement.
void declare_common_block(const token_rec& block, token_rec* members,
                          unsigned previous_stmt_line);
// A variable of a COMMON statement.
void declare_common_var(const token_rec& name);

void declare_external(const token_rec& name);
void declare_intrinsic(const token_rec& name);

// A group of a NAMELIST statement with its member list record;
// `previous_stmt_line` as for declare_common_block.
void declare_namelist(const token_rec& group, token_rec* members,
                      unsigned previous_stmt_line);

// A definition of a PARAMETER statement; `value` is the typed expression
// record with its tree in `left`.
void declare_parameter(const token_rec& name, const token_rec& value);

// The head of a statement function definition, with its dummy list record
// or null.
void declare_stmt_function(const token_rec& name, token_rec* dummies);

// The first item of an EQUIVALENCE set with one of the items that follow.
void declare_equivalence(const token_rec& first, const token_rec& other);

// A variable, and a /block/, in a SAVE statement.
void declare_saved_var(const token_rec& name);
void declare_saved_common(const token_rec& block);

// A letter range of an IMPLICIT statement; c1 and c2 are the letters
// ('A'..'Z', '$', '_').
void set_implicit(int type, int32_t size, const char* len_text, int c1,
                  int c2);

// The checks made when the whole unit is known, at END.
void check_declarations(int unit_slot);

// A name the parser reduces in an expression or as a target: a plain
// variable entry (no type, CLASS_VAR) when the name has none.
void ensure_local(const token_rec& name);

// The head of a statement function definition; `dummies` is a list record
// whose `next` chain is in reverse order, or null.
void declare_stmt_function(const token_rec& name, token_rec* dummies);
