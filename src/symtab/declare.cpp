/*
 * Turns declaration statements into entries of the local and global symbol tables. The declaring
 * functions find a name's entry through its hash slot, create one if there is none, and then set
 * flags or link records on it, reporting conflicts that already show. The members of an entry's
 * `info` are alternatives (array shape, record chain, intrinsic row, constant), so storage class
 * and flags must change together with it. Records are pushed at the front of their chain, newest
 * first. Conflicts that depend on later statements wait for check_declarations, which walks the
 * whole local table once the unit is complete.
 */
#include "symtab/declare.h"

#include <string>

#include "base/options.h"
#include "base/run.h"
#include "diag/findings.h"
#include "symtab/file_texts.h"
#include "symtab/intrinsic.h"
#include "symtab/pools.h"
#include "symtab/symtab.h"
#include "symtab/token_ops.h"
#include "symtab/types.h"
#include "symtab/usage.h"

namespace {

int slot_of(const token_rec& name) { return int(name.value.integer); }

local_entry* local_of(int slot) { return hash_table[slot].local; }

// The local entry of a name, made a plain variable when it has none.
local_entry* plain_entry(const token_rec& name) {
  const int slot = slot_of(name);
  local_entry* e = local_of(slot);
  // TYPE_UNDEF leaves the type open: declare_var_type fills in a type only where it finds this
  // value.
  return e ? e : add_local_entry(slot, TYPE_UNDEF, CLASS_VAR);
}

// A stored list, seen at `line` of the file being read.
token_list* new_list_record(unsigned line, token_rec* tokens) {
  // The caller links `next`, since only it knows whether the entry already has a chain to
  // continue.
  token_list* record = alloc_token_list();
  record->tokens = tokens;
  record->seen_file = reading_file_text();
  record->seen_line = line;
  record->seen_top_line = include_depth > 0 ? include_line_num : line;
  return record;
}

// Whether an entry's `info` is a chain of token_list records.
bool holds_lists(const local_entry* e) {
  // This test must come first: declare_intrinsic leaves the class at CLASS_SUBPROGRAM while `info`
  // points to a table row, not to a chain.
  if (e->is_intrinsic) return false;
  // A unit's own name is entered as CLASS_VAR by define_module, yet its `info` holds the dummy
  // lists.
  if (e->module_entry) return true;
  return e->storage_class == CLASS_SUBPROGRAM ||
         e->storage_class == CLASS_STMT_FUNCTION ||
         e->storage_class == CLASS_COMMON ||
         e->storage_class == CLASS_NAMELIST;
}

// The line of the first member of the newest stored list, or 0.
unsigned newest_first_member_line(const local_entry* e) {
  // The head of the chain is the newest record. It may have no tokens, as the records made by
  // mark_external do.
  const token_list* newest = holds_lists(e) ? e->info.lists : nullptr;
  return newest && newest->tokens ? newest->tokens->line : 0;
}

// Equivalenced entries form a circular list through equiv_next, and the walk ends on coming back
// to `a`; an entry without partners must therefore link to itself. The result is false when `a`
// and `b` are the same entry, a case declare_equivalence tests beforehand.
bool in_same_ring(local_entry* a, const local_entry* b) {
  for (local_entry* p = a->equiv_next; p != a; p = p->equiv_next)
    if (p == b) return true;
  return false;
}

// Whether a declared type suits an intrinsic function's row.
bool suits_intrinsic(int type, const intrinsic_row* row) {
  // A generic row has no result type of its own, so the declared type is looked up in the mask of
  // argument types. INTEGER suits ABS, whose mask has every numeric bit, but CHARACTER does not.
  if (row->result_type == TYPE_GENERIC)
    return (row->arg_types >> type) & 1;
  return row->result_type == type && type != TYPE_GENERIC;
}

// The type of the current unit, from its own local entry.
int unit_type_of(int unit_slot) {
  // With no unit open, or no entry for it, the statements belong to a main program.
  if (unit_slot < 0) return TYPE_PROGRAM;
  const local_entry* e = local_of(unit_slot);
  return e ? e->type : TYPE_PROGRAM;
}

// The length text kept as the last cell of a character array's text array,
// or as the text of any other entry.  The bound texts come from `bounds` (a
// chain in source order) or, when null, from the entry's old text array.
void store_texts(local_entry* e, const token_rec* bounds, const char* len_text) {
  // Where the length text goes depends on the entry's present type and shape, so callers set
  // `type`, `is_array` and `info.shape` before calling.
  const bool character = e->type == TYPE_CHARACTER;
  if (!e->is_array) {
    if (character && !e->is_parameter) e->text_ref.text = len_text;
    return;
  }
  const int dims = shape_dims(e->info.shape);
  // A CHARACTER array of two dimensions takes three cells: bounds in 0 and 1, length text in 2.
  const int cells = dims + (character ? 1 : 0);
  if (cells == 0) return;
  // A new array is needed even when the bounds stay the same: one made before the entry became
  // CHARACTER has no cell for the length.
  const char** texts = alloc_text_ptrs(cells);
  if (bounds) {
    int i = 0;
    for (const token_rec* b = bounds; b && i < dims; b = b->next, i++)
      texts[i] = tree_to_text(b->left ? b->left : b);
  } else if (e->text_ref.dim_texts) {
    for (int i = 0; i < dims; i++) texts[i] = e->text_ref.dim_texts[i];
  }
  if (character) texts[dims] = len_text;
  e->text_ref.dim_texts = texts;
}

// EXTERNAL, and INTRINSIC of a name that is not intrinsic: the entry
// becomes a subprogram referenced from this unit.
local_entry* subprogram_entry(const token_rec& name) {
  const int slot = slot_of(name);
  local_entry* e = local_of(slot);
  if (!e) return add_local_entry(slot, TYPE_UNDEF, CLASS_SUBPROGRAM);
  // A variable's `info` may hold an array shape, which would be followed as a record chain once
  // the class has changed.
  if (e->storage_class == CLASS_VAR) e->info.none = nullptr;
  e->storage_class = CLASS_SUBPROGRAM;
  return e;
}

void mark_external(local_entry* e, const token_rec& name) {
  e->is_external = true;
  // A dummy procedure stands for whatever the caller passes, so it gets neither a global entry nor
  // a record under its own name.
  if (!e->dummy_arg) {
    const int slot = slot_of(name);
    if (!hash_table[slot].global)
      add_global_entry(slot, TYPE_UNDEF, CLASS_SUBPROGRAM);
    token_list* record = new_list_record(name.line, nullptr);
    // The record has no tokens; the flag tells it apart from a unit defined with an empty dummy
    // list.
    record->external_only = true;
    record->next = e->info.lists;
    e->info.lists = record;
  }
  e->said_external = true;
}

void both_intrinsic_and_external(const token_rec& name) {
  report(finding::intrinsic_and_external, name.line, name.col, slot_name(slot_of(name)));
}

void redundant_save(const token_rec& name) {
  report(finding::redundant_save, name.line, name.col);
}

}  // namespace

void define_module(int type, int32_t size, const char* len_text,
                   const token_rec& name, token_rec* dummies) {
  const int slot = slot_of(name);

  global_entry* g = hash_table[slot].global;
  if (!g) g = add_global_entry(slot, type, CLASS_SUBPROGRAM);
  // The definition overrides what an earlier EXTERNAL or reference may have put in the global
  // entry, such as TYPE_UNDEF.
  g->type = uint8_t(type);
  g->storage_class = CLASS_SUBPROGRAM;
  g->size = size;

  local_entry* e = local_of(slot);
  if (!e) {
    // The class is CLASS_VAR because a function's name is also the variable that holds its result;
    // check_return looks for entries of this kind. An entry that already exists keeps its own type
    // and size.
    e = add_local_entry(slot, type, CLASS_VAR);
    e->size = size;
    e->text_ref.text = len_text;
  }
  if (!e->module_entry) e->info.none = nullptr;

  token_list* record = alloc_token_list();
  record->tokens = dummies ? reverse_tokens(dummies->next) : nullptr;
  if (type == TYPE_PROGRAM && include_depth > 0) {
    // A main program defined inside an include file is placed at its
    // INCLUDE line in the top-level file.
    record->seen_file = top_file_text();
    record->seen_line = include_line_num;
  } else {
    record->seen_file = reading_file_text();
    record->seen_line = name.line;
  }
  record->seen_top_line = include_depth > 0 ? include_line_num : name.line;
  // Only a module entry has older dummy lists to keep. This reads module_entry before it is set
  // below.
  record->next = e->module_entry ? e->info.lists : nullptr;
  e->info.lists = record;
  e->module_entry = true;

  if (opt::library) e->from_library = true;
  if (type == TYPE_PROGRAM) {
    // Nothing calls a main program, so it is marked as used here.
    e->is_used = true;
    first_file_name = outer_file_name;
  }
}

int mark_module_name(const token_rec& name) { return slot_of(name); }

// The unit's type decides what the ENTRY name becomes. Without an open unit unit_type_of answers
// TYPE_PROGRAM, so the statement is reported.
void declare_entry(const token_rec& name, token_rec* dummies, int unit_slot) {
  switch (unit_type_of(unit_slot)) {
    case TYPE_SUBROUTINE:
      define_module(TYPE_SUBROUTINE, 0, nullptr, name, dummies);
      break;
    case TYPE_COMMON:
    case TYPE_PROGRAM:
    case TYPE_BLOCKDATA:
      report(finding::entry_not_allowed, name.line, NO_COLUMN);
      break;
    default:
      // In a function the ENTRY name starts without a type, so that its own type statement can
      // still supply one.
      define_module(TYPE_UNDEF, 0, nullptr, name, dummies);
      break;
  }
}

void check_return(int unit_slot, const token_rec& at) {
  const int type = unit_type_of(unit_slot);
  if (type == TYPE_PROGRAM || type == TYPE_BLOCKDATA) {
    // An END also arrives here and is normal in a main program or block data, so only the RETURN
    // token is reported.
    if (at.token_code == tok_RETURN)
      report(finding::return_not_allowed, at.line, at.col);
    return;
  }
  if (type == TYPE_SUBROUTINE) return;
  // A function: its value, and that of each of its ENTRY names, should
  // have been set.
  if (!finding_on(finding::function_value_not_set)) return;
  local_entry* table = local_table();
  const int n = local_entry_count();
  for (int i = 0; i < n; i++) {
    const local_entry& e = table[i];
    // Both conditions together pick the function's name and its ENTRY names. If F and its entry G
    // exist and only F was assigned, G is reported.
    if (e.storage_class == CLASS_VAR && e.module_entry && !e.is_set)
      report(finding::function_value_not_set, at.line, at.col, e.name);
  }
}

void declare_var_type(const token_rec& name, int type, int32_t size,
                      const char* len_text) {
  const int slot = slot_of(name);
  local_entry* e = local_of(slot);
  if (!e) {
    e = add_local_entry(slot, type, CLASS_VAR);
    e->size = size;
    e->size_adjustable = name.len_star_flag;
    e->size_expression = name.len_expr_flag;
  } else {
    // `info.intrinsic` may be read only behind the is_intrinsic test. REAL IFIX is reported, for
    // instance, since that row gives INTEGER.
    if (e->is_intrinsic && !suits_intrinsic(type, e->info.intrinsic))
      report(finding::intrinsic_type_invalid, name.line, name.col, type_abbrevs[type],
             slot_name(slot));
    // A PARAMETER constant's value was stored by the type it had then; a
    // later statement that confirms that type changes nothing.
    const bool changes_parameter =
        e->is_parameter &&
        (type != effective_type(e) || (size != SIZE_UNSTATED && size != effective_size(e)));
    // The comparison above has to come before this point, while the entry still shows the type its
    // constant was stored with. On a second type statement the first type and size stand.
    if (e->type != TYPE_UNDEF) {
      report(finding::symbol_redeclared, name.line, name.col, slot_name(slot));
    } else {
      e->type = uint8_t(type);
      e->size = size;
      e->size_adjustable = name.len_star_flag;
      e->size_expression = name.len_expr_flag;
    }
    if (changes_parameter)
      report(finding::type_after_parameter, name.line, name.col);
  }
  // Null bounds make store_texts carry over the bound texts of an array dimensioned earlier, as
  // when DIMENSION precedes CHARACTER.
  if (e->type == TYPE_CHARACTER) store_texts(e, nullptr, len_text);
  if (type == TYPE_CHARACTER && size > 255)
    report(finding::long_character_variable, name.line, name.col);
}

void declare_array(const token_rec& name, token_rec& dims) {
  const int slot = slot_of(name);
  local_entry* e = local_of(slot);
  if (!e) {
    e = add_local_entry(slot, TYPE_UNDEF, CLASS_VAR);
  } else if (e->storage_class != CLASS_VAR) {
    report(finding::cannot_dimension, name.line, name.col, slot_name(slot));
    return;
  }
  if (e->is_array || e->info.none != nullptr) {
    // The first declarator stands, with its bound texts.
    e->is_array = true;
    report(finding::array_redimensioned, name.line, name.col);
    return;
  }
  // The old length text of a character entry goes into the last cell.
  const char* len_text = e->type == TYPE_CHARACTER ? e->text_ref.text : nullptr;
  e->is_array = true;
  e->info.shape = make_shape_code(dims.attr, dims.token_code);
  dims.next = reverse_tokens(dims.next);
  // Until now text_ref held a single length text. Clearing it keeps store_texts from reading that
  // text as an array of bound texts.
  e->text_ref.none = nullptr;
  store_texts(e, dims.next, len_text);
}

void declare_dummy_arg(const token_rec& name) { plain_entry(name)->dummy_arg = true; }

void ensure_local(const token_rec& name) { plain_entry(name); }

void declare_common_block(const token_rec& block, token_rec* members,
                          unsigned previous_stmt_line) {
  // A block has its own local_common and global_common links in the slot, so it can share its name
  // with a variable.
  const int slot = slot_of(block);
  if (!hash_table[slot].global_common)
    add_global_entry(slot, TYPE_COMMON, CLASS_COMMON);
  local_entry* e = hash_table[slot].local_common;
  if (!e) e = add_local_entry(slot, TYPE_COMMON, CLASS_COMMON);

  if (members) {
    const unsigned line = newest_first_member_line(e);
    if (line != 0 && line < previous_stmt_line)
      report(finding::multiple_common, block.line, block.col);
  }
  if (members) {
    token_rec* chain = reverse_tokens(members->next);
    // Reversing made the old head the last token, so the caller's record is pointed at the new
    // head.
    members->next = chain;
    token_list* record = new_list_record(block.line, chain);
    record->next = e->info.lists;
    e->info.lists = record;
  }
  e->is_used = true;
  e->is_set = true;
}

void declare_common_var(const token_rec& name) {
  const int slot = slot_of(name);
  local_entry* e = local_of(slot);
  if (!e) {
    e = add_local_entry(slot, TYPE_UNDEF, CLASS_VAR);
  } else {
    if (e->in_common) {
      // The repetition is only reported and processing goes on, whereas the next case returns
      // without placing the name in common.
      report(finding::common_twice, name.line, name.col);
    } else if (e->module_entry || e->is_parameter || e->dummy_arg ||
               e->is_external || e->is_intrinsic) {
      report(finding::not_placeable_in_common, name.line, name.col);
      return;
    }
    if (e->size == SIZE_ASSUMED) {
      report(finding::common_adjustable_size, name.line, name.col);
      // A common variable needs a definite size, so later code sees 1 in place of the assumed one.
      e->size = 1;
    }
  }
  // Equivalenced variables share storage, so the whole ring moves into common together.
  for_each_in_ring(e, [](local_entry* p) { p->in_common = true; });
}

void declare_external(const token_rec& name) {
  local_entry* e = subprogram_entry(name);
  // The entry keeps its intrinsic row in `info`; mark_external would overwrite it with a record
  // chain.
  if (e->is_intrinsic) {
    both_intrinsic_and_external(name);
    e->said_external = true;
    return;
  }
  mark_external(e, name);
}

void declare_intrinsic(const token_rec& name) {
  local_entry* e = subprogram_entry(name);
  if (e->is_external) {
    both_intrinsic_and_external(name);
    e->said_external = true;
    return;
  }
  e->said_intrinsic = true;
  const int slot = slot_of(name);
  // The lookup sees only the chosen intrinsic set. A name from another set is unknown here and is
  // treated as EXTERNAL.
  const intrinsic_row* row = lookup_intrinsic(slot_name(slot));
  if (!row) {
    report(finding::unknown_intrinsic, name.line, name.col, slot_name(slot));
    mark_external(e, name);
    return;
  }
  e->is_intrinsic = true;
  e->info.intrinsic = row;
  e->said_external = true;
}

void declare_namelist(const token_rec& group, token_rec* members,
                      unsigned previous_stmt_line) {
  const int slot = slot_of(group);
  local_entry* e = local_of(slot);
  if (!e) {
    e = add_local_entry(slot, TYPE_NAMELIST, CLASS_NAMELIST);
  } else {
    // As in declare_common_block, the check must precede the push of the new record.
    const unsigned line = newest_first_member_line(e);
    if (line != 0 && line < previous_stmt_line)
      report(finding::multiple_namelist, group.line, group.col);
  }
  token_rec* chain = members ? reverse_tokens(members->next) : nullptr;
  if (members) members->next = chain;
  token_list* record = new_list_record(group.line, chain);
  record->next = holds_lists(e) ? e->info.lists : nullptr;
  e->info.lists = record;
}

void declare_parameter(const token_rec& name, const token_rec& value) {
  local_entry* e = plain_entry(name);
  e->is_set = true;
  e->is_parameter = true;
  param_info* p = alloc_param_info();
  p->seq_num = next_param_seq_num();
  e->info.param = p;
  e->param_value = p;
  // The effective type is used because the name may have no type statement yet, as in PARAMETER (N
  // = 10).
  switch (effective_type(e)) {
    case TYPE_INTEGER:
      p->value.integer = const_int_value(&value);
      break;
    case TYPE_REAL:
    case TYPE_DOUBLE:
    case TYPE_COMPLEX:
      p->value.real = const_float_value(&value);
      break;
    case TYPE_CHARACTER:
      p->value.chars = const_char_value(&value);
      if (e->size == SIZE_ASSUMED && type_of_packed(value.token_code) == TYPE_CHARACTER)
        e->size = value.size;
      break;
    default:
      // Constants of other types, such as LOGICAL, keep only their text.
      break;
  }
  p->text = tree_to_text(value.left ? value.left : &value);
}

void declare_stmt_function(const token_rec& name, token_rec* dummies) {
  const int slot = slot_of(name);
  local_entry* e = local_of(slot);
  if (!e) {
    e = add_local_entry(slot, TYPE_UNDEF, CLASS_STMT_FUNCTION);
  } else if (e->storage_class == CLASS_VAR) {
    // The shape or other content of a plain variable is dropped before `info` becomes a record
    // chain.
    e->info.none = nullptr;
  }
  token_list* record =
      new_list_record(name.line, dummies ? reverse_tokens(dummies->next) : nullptr);
  if (dummies) dummies->next = record->tokens;
  record->next = holds_lists(e) ? e->info.lists : nullptr;
  e->info.lists = record;
  if (e->storage_class == CLASS_VAR) e->storage_class = CLASS_STMT_FUNCTION;
  // This flag also makes the EQUIVALENCE, COMMON and SAVE checks reject the name.
  e->is_external = true;
}

void declare_equivalence(const token_rec& first, const token_rec& other) {
  local_entry* a = plain_entry(first);
  local_entry* b = plain_entry(other);
  auto illegal = [](const local_entry* e) {
    return e->is_parameter || e->module_entry || e->dummy_arg || e->is_external;
  };
  if (a == b || illegal(a) || illegal(b)) {
    report(finding::illegal_equivalence, first.line, first.col);
  } else if (!in_same_ring(a, b)) {
    // Exchanging the links of two entries of one ring would split it.
    local_entry* t = a->equiv_next;
    // Swapping one link of each ring joins two rings into one. From A-B-A and C-D-C, exchanging
    // the links of A and C gives A-D-C-B-A.
    a->equiv_next = b->equiv_next;
    b->equiv_next = t;
  }
  if (a->in_common || b->in_common)
    for_each_in_ring(a, [](local_entry* p) { p->in_common = true; });
}

void declare_saved_var(const token_rec& name) {
  local_entry* e = plain_entry(name);
  if (e->is_saved) {
    redundant_save(name);
    return;
  }
  // Saving one variable saves all that share its storage, so after EQUIVALENCE (A, B) a SAVE of
  // both A and B reports B as redundant.
  for_each_in_ring(e, [](local_entry* p) { p->is_saved = true; });
}

void declare_saved_common(const token_rec& block) {
  const int slot = slot_of(block);
  local_entry* e = hash_table[slot].local_common;
  // SAVE may come before COMMON. The entry then has no member list, and check_declarations reports
  // it if that is still so at END.
  if (!e) e = add_local_entry(slot, TYPE_COMMON, CLASS_COMMON);
  if (e->is_saved)
    redundant_save(block);
  else
    e->is_saved = true;
}

// '$' and '_' rank after Z.
static int implicit_rank(int c) {
  // By character code '$' (36) comes before 'A' (65), and a range ending in '$' would look
  // reversed.
  if (c == '$') return 'Z' + 1;
  if (c == '_') return 'Z' + 2;
  return c;
}

void set_implicit(int type, int32_t size, const char* len_text, int c1,
                  int c2) {
  if (implicit_rank(c2) < implicit_rank(c1)) {
    report_here(finding::implicit_range_order);
    return;
  }
  const int first = implicit_cell(char(c1));
  const int last = implicit_cell(char(c2));
  if (first < 0 || last < 0) return;
  // The loop relies on implicit_cell numbering the letters in the order of implicit_rank.
  for (int cell = first; cell <= last; cell++) {
    letter_default_type[cell] = type;
    letter_default_size[cell] = size;
    letter_default_len_text[cell] = len_text;
  }
}

void check_declarations(int unit_slot) {
  const char* unit_name = unit_slot >= 0 ? slot_name(unit_slot) : "";
  local_entry* table = local_table();
  const int n = local_entry_count();
  for (int i = 0; i < n; i++) {
    local_entry& e = table[i];
    if (e.storage_class == CLASS_COMMON) {
      // A saved block without any member list was named in SAVE but never given members by a
      // COMMON statement.
      if (e.is_saved && !e.info.lists)
        report(finding::no_such_common_block, NO_LINE, NO_COLUMN, std::string(e.name) + ":",
               unit_name);
      continue;
    }
    // An assumed length needs a source: the caller for a dummy argument or function name, the
    // value for a constant.
    if (effective_type(&e) == TYPE_CHARACTER && effective_size(&e) == SIZE_ASSUMED &&
        !e.dummy_arg && !e.is_parameter && !e.module_entry) {
      report(finding::adjustable_size_in_module, NO_LINE, NO_COLUMN, e.name, unit_name);
    }
    // COMMON or EXTERNAL may follow the SAVE statement, so this can be judged only at END.
    if (e.is_saved && (e.in_common || e.dummy_arg || e.is_external ||
                       e.is_parameter || e.module_entry)) {
      report(finding::save_not_allowed, NO_LINE, NO_COLUMN, e.name, unit_name);
    }
    // A name without a type statement takes its length from the IMPLICIT rule of its first letter,
    // and with it the mark that the length was an expression.
    if (e.type == TYPE_UNDEF && e.name) {
      const int cell = implicit_cell(e.name[0]);
      if (cell >= 0 && letter_default_len_text[cell]) e.size_expression = true;
    }
  }
}
