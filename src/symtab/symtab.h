// Symbol tables: the name hash table, the local table of the current
// program unit and the global table of the run, the implicit typing rules
// and the effective type and size of a name.
//
// A name's identity everywhere is its slot in the hash table: an identifier
// token carries the slot in its `value`.  The slot leads to the name's local
// entry (current unit) and global entry (whole run), separately for common
// blocks, so a name can be a variable and a common block at once.
//
// Both symbol tables are filled in order and walked in table order by the
// later checks and reports; no entry ever moves.  The local table is emptied
// at every unit start (reset_unit_tables); the global table only grows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "symtab/records.h"
#include "symtab/types.h"

inline constexpr int HASH_SIZE = 20930;
inline constexpr int LOCSYMTABSZ = 8000;
inline constexpr int GLOBSYMTABSZ = 12000;

// ---- Start-up and unit boundaries ------------------------------------

// Once at start-up: empties the global table, every pool (the global string
// space too), the hash table and the resource maxima, then performs the
// first reset_unit_tables.
void init_symbol_tables();

// Start of a unit (also after a project file has been read): empties the
// local table, resets the per-unit pools and the PARAMETER sequence
// counter, leaves in the hash table only the global names (each at the slot
// that entering the global table in order into an empty hash table gives),
// and resets the implicit rules.  Costs in proportion to what the last unit
// touched, not to the size of the tables.
void reset_unit_tables();

// Default sizes for a word size w other than 0 and 4 (called once, before
// the first file): integer, real and logical w, double precision and
// complex 2w, double complex 4w; character and Hollerith keep 1 and 4.
void set_default_sizes_for_wordsize(int wordsize);

// ---- Hash table ------------------------------------------------------

// The hash of the first n characters of a name: groups of four characters
// from the left, the first one most significant (a short last group leaves
// the low bytes zero), combined by exclusive or.
uint32_t hash_chars(const char* name, size_t n);
// The hash of a name as the hash table uses it: only the first six
// characters count while the `sixchar` switch is on.
uint32_t hash_name(const char* name);
// The same for the first n characters of `name`.
uint32_t hash_name(const char* name, size_t n);

// Whether the n characters at a and b are the same, as the hash look-up
// compares names.  Four to eight characters are compared as two words that
// overlap (the first four and the last four), fewer than four as their
// first, middle and last characters, longer names by memcmp.  Nothing
// beyond the n characters is read.
inline bool same_name_chars(const char* a, const char* b, size_t n) {
  if (n - 4 <= 4) {
    uint32_t a0, b0, a1, b1;
    std::memcpy(&a0, a, 4);
    std::memcpy(&b0, b, 4);
    std::memcpy(&a1, a + n - 4, 4);
    std::memcpy(&b1, b + n - 4, 4);
    return ((a0 ^ b0) | (a1 ^ b1)) == 0;
  }
  if (n < 4)
    return n == 0 || (a[0] == b[0] && a[n / 2] == b[n / 2] && a[n - 1] == b[n - 1]);
  return std::memcmp(a, b, n) == 0;
}

// The slot of `name`, claimed if the name is new (the name is copied into
// local string space, all links empty).  Probing starts at the hash modulo
// HASH_SIZE and moves on by one; names are compared whole, their lengths
// first.  Called by the tokenizer for every identifier.
int find_hash_slot(const char* name);
// The same for the `length` characters at `name`, which need not end
// there: the tokenizer's text as it stands, without counting it again.
int find_hash_slot(const char* name, size_t length);
// The same, but a claimed slot keeps `name` itself, which must outlive the
// unit (made-up names such as "%MAIN").
int find_hash_slot_keeping_text(const char* name);
// The slot of `name` if it has one, else -1; claims nothing.
int lookup_hash_slot(const char* name);

// Read-only view of the table; the links change only through the
// operations here.
extern const hash_slot (&hash_table)[HASH_SIZE];
inline const char* slot_name(int slot) { return hash_table[slot].name; }

// ---- Local and global tables ------------------------------------------

// A new zeroed local entry: name from the slot, no info, its own
// equivalence ring, the default size of the type, `in_include` when an
// include file is being read.  Sets the slot's `local_common` link for
// CLASS_COMMON, else `local`.  With LOCSYMTABSZ entries in use the run
// stops ("out of space in local symbol table").
local_entry* add_local_entry(int slot, int type, int storage_class);

// A new zeroed global entry: the name copied into global string space, the
// default size of the type, no info or link.  Sets the slot's
// `global_common` link for CLASS_COMMON, else `global`.  With GLOBSYMTABSZ
// entries in use the run stops ("out of space in global symbol table").
global_entry* add_global_entry(int slot, int type, int storage_class);

// The tables in table order.
local_entry* local_table();
int local_entry_count();
// Puts into `out` (room for LOCSYMTABSZ) the local entries that `wanted`
// accepts, in table order; returns how many.
template <typename Wanted>
int collect_local_entries(local_entry** out, Wanted wanted) {
  local_entry* const table = local_table();
  const int count = local_entry_count();
  int n = 0;
  for (int i = 0; i < count; i++)
    if (wanted(table[i])) out[n++] = &table[i];
  return n;
}

// Sorts entries in ascending strcmp order of their names.  Within one list
// the names are unique, except that a name can be both a common block and
// something else; such twins keep their order.
void sort_by_name(local_entry** entries, int n);
global_entry* global_table();
int global_entry_count();

// The order of the next PARAMETER definition in the unit, from 1.
int next_param_seq_num();

// ---- Implicit typing -------------------------------------------------

// One cell per initial letter A to Z, then '$', then '_'.
inline constexpr int IMPLICIT_CELLS = 28;
extern int letter_default_type[IMPLICIT_CELLS];
extern int32_t letter_default_size[IMPLICIT_CELLS];
extern const char* letter_default_len_text[IMPLICIT_CELLS];

// The cell of an initial character ('A'..'Z' and 'a'..'z', '$', '_'), or -1
// for any other character.
int implicit_cell(char c);
// The rules at the start of a unit: INTEGER for I to N, REAL otherwise,
// size unstated, no length text.
void reset_implicit_rules();

// Applies f to every entry of e's equivalence ring, e first (a new entry's
// ring is the entry itself).
template <typename F>
void for_each_in_ring(local_entry* e, F f) {
  local_entry* p = e;
  do {
    f(p);
    p = p->equiv_next;
  } while (p && p != e);
}

// The type of an entry with the implicit rules applied: the declared type;
// else TYPE_SUBROUTINE for a subprogram never invoked as a function; else
// the result type of its intrinsic row for an intrinsic invoked as a
// function; else the rule of its first letter.
// A declared type is answered inline; the rest by implied_type.
int implied_type(const local_entry* e);
inline int effective_type(const local_entry* e) {
  return e->type != TYPE_UNDEF ? e->type : implied_type(e);
}
// The stored size when the type is declared, else the rule's size.
int32_t implied_size(const local_entry* e);
inline int32_t effective_size(const local_entry* e) {
  return e->type != TYPE_UNDEF ? e->size : implied_size(e);
}
// The length text: the entry's own when its type is declared (for a
// character array the last cell of its text array), else the rule's.
const char* effective_size_text(const local_entry* e);

// ---- Resource use ----------------------------------------------------

// The largest use by one unit so far, and the global table's size, as
// recorded at each END by record_unit_resource_use.  Whole-program counts
// (global strings, argument and common lists) are in current_pool_counts.
struct unit_resource_maxima {
  unsigned long local_string_chars;
  unsigned long token_text_chars;
  unsigned long tokens;
  unsigned long token_lists;
  unsigned long param_infos;
  unsigned long text_ptrs;
  unsigned long local_symbols;
  unsigned long global_symbols;
};
const unit_resource_maxima& resource_maxima();
void record_unit_resource_use();
