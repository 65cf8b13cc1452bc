#include "symtab/symtab.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "base/run.h"
#include "base/sorting.h"
#include "diag/diag.h"
#include "base/options.h"
#include "symtab/intrinsic.h"
#include "symtab/pools.h"

namespace {

// The live hash table.
hash_slot live_slots[HASH_SIZE];

// Where reset_unit_tables leaves the global names: the table that entering
// every global entry, in table order, into an empty hash table gives.  It
// only changes by appending global entries, so it is kept up to date as
// they are made instead of being rebuilt at every reset.  The hash depends
// on `sixchar`; the layout remembers the value it was built with and is
// rebuilt whole when a reset finds the switch changed.
hash_slot global_layout[HASH_SIZE];
bool layout_valid = false;
bool layout_sixchar = false;

// The slots in which the live table may differ from the layout: every slot
// claimed, linked or laid out since the last reset.  Restoring them brings
// the live table back to the layout.
int dirty_slots[HASH_SIZE];
bool slot_is_dirty[HASH_SIZE];
int dirty_count = 0;

local_entry local_symtab[LOCSYMTABSZ];
int local_count = 0;

global_entry global_symtab[GLOBSYMTABSZ];
int global_count = 0;

int param_seq_count = 0;

unit_resource_maxima maxima;

void touch_slot(int slot) {
  if (!slot_is_dirty[slot]) {
    slot_is_dirty[slot] = true;
    dirty_slots[dirty_count++] = slot;
  }
}

// The word a slot keeps of a name of n characters.
uint32_t name_word_of(const char* name, size_t n) { return n <= 4 ? hash_chars(name, n) : 0; }

// Whether slot s holds the n characters of `name`, whose hash is h: up to
// four characters, the hash is the name's word.
inline bool holds_name(const hash_slot& s, const char* name, size_t n, uint32_t h) {
  if (s.name_length != n) return false;
  if (n <= 4) return s.name_word == h;
  return same_name_chars(s.name, name, n);
}

// The slot of `name` in `table`, probing from its hash: the name's own slot
// or the first free one.  -1 when every slot holds another name.
// Probing starts at h, the name's hash.
int probe_from(const hash_slot* table, const char* name, size_t n, uint32_t h) {
  const uint32_t hash = h;
  for (int tries = 0; tries < HASH_SIZE; tries++, h++) {
    const hash_slot& s = table[h % uint32_t(HASH_SIZE)];
    if (!s.name || holds_name(s, name, n, hash)) return int(h % uint32_t(HASH_SIZE));
  }
  return -1;
}
int probe(const hash_slot* table, const char* name, size_t n) {
  return probe_from(table, name, n, hash_name(name, n));
}

int probe(const hash_slot* table, const char* name) {
  return probe(table, name, std::strlen(name));
}

// Enters a global entry's name into the layout as a reset re-enters it.
void lay_out_global(global_entry* g, bool mark_dirty) {
  const size_t n = std::strlen(g->name);
  const int slot = probe(global_layout, g->name, n);
  // The layout holds at most GLOBSYMTABSZ names, fewer than its slots.
  hash_slot& s = global_layout[slot];
  s.name = g->name;
  s.name_length = unsigned(n);
  s.name_word = name_word_of(g->name, n);
  if (g->storage_class == CLASS_COMMON)
    s.global_common = g;
  else
    s.global = g;
  if (mark_dirty) touch_slot(slot);
}

void rebuild_layout() {
  std::memset(static_cast<void*>(global_layout), 0, sizeof global_layout);
  layout_sixchar = opt::sixchar;
  layout_valid = true;
  for (int i = 0; i < global_count; i++)
    lay_out_global(&global_symtab[i], false);
  std::memcpy(static_cast<void*>(live_slots), global_layout, sizeof live_slots);
  for (int i = 0; i < dirty_count; i++) slot_is_dirty[dirty_slots[i]] = false;
  dirty_count = 0;
}

// find_slot when the name is not in the first slot its hash h gives:
// probing on, and entering the name where it is new.
[[gnu::noinline]] int find_slot_probing(const char* name, size_t n, bool copy_name,
                                        uint32_t h) {
  const int slot = probe_from(live_slots, name, n, h);
  if (slot < 0) {
    report_internal_error(INTERNAL_FATAL, source_line_here(), NO_COLUMN,
                          "out of space in hash table\n"
                          "Recompile me with larger HASH_SIZE value\n");
    return 0;
  }
  hash_slot& s = live_slots[slot];
  if (!s.name) {
    s.name = copy_name ? alloc_local_text(name, n) : name;
    s.name_length = unsigned(n);
    s.name_word = name_word_of(name, n);
    s.local = s.local_common = nullptr;
    s.global = s.global_common = nullptr;
    touch_slot(slot);
  }
  return slot;
}

// The slot of a name, entered when new.  A name of up to eight characters
// seen before nearly always stands in the first slot probed, which is
// answered here without a call; longer names go the whole way.
inline int find_slot(const char* name, size_t n, bool copy_name) {
  const uint32_t h = hash_name(name, n);
  if (n <= 8) {
    const uint32_t first = h % uint32_t(HASH_SIZE);
    const hash_slot& s = live_slots[first];
    if (s.name && holds_name(s, name, n, h)) return int(first);
  }
  return find_slot_probing(name, n, copy_name, h);
}

int first_letter_cell(const local_entry* e) {
  return e->name ? implicit_cell(e->name[0]) : -1;
}

void raise_to(unsigned long& max, unsigned long value) {
  if (value > max) max = value;
}

}  // namespace

const hash_slot (&hash_table)[HASH_SIZE] = live_slots;

int letter_default_type[IMPLICIT_CELLS];
int32_t letter_default_size[IMPLICIT_CELLS];
const char* letter_default_len_text[IMPLICIT_CELLS];

// ---- Start-up and unit boundaries ------------------------------------

void init_symbol_tables() {
  global_count = 0;
  reset_all_pools();
  std::memset(static_cast<void*>(live_slots), 0, sizeof live_slots);
  for (int i = 0; i < dirty_count; i++) slot_is_dirty[dirty_slots[i]] = false;
  dirty_count = 0;
  layout_valid = false;
  maxima = unit_resource_maxima{};
  reset_unit_tables();
}

void reset_unit_tables() {
  local_count = 0;
  reset_unit_pools();
  param_seq_count = 0;
  if (!layout_valid || layout_sixchar != opt::sixchar) {
    rebuild_layout();
  } else {
    for (int i = 0; i < dirty_count; i++) {
      const int slot = dirty_slots[i];
      live_slots[slot] = global_layout[slot];
      slot_is_dirty[slot] = false;
    }
    dirty_count = 0;
  }
  reset_implicit_rules();
}

void set_default_sizes_for_wordsize(int w) {
  if (w <= 0) return;
  default_size_of[TYPE_INTEGER] = w;
  default_size_of[TYPE_REAL] = w;
  default_size_of[TYPE_LOGICAL] = w;
  default_size_of[TYPE_DOUBLE] = 2 * w;
  default_size_of[TYPE_COMPLEX] = 2 * w;
  default_size_of[TYPE_DCOMPLEX] = 4 * w;
}

// ---- Hash table ------------------------------------------------------

uint32_t hash_chars(const char* name, size_t n) {
  const auto* p = reinterpret_cast<const unsigned char*>(name);
  uint32_t h = 0;
  size_t i = 0;
  // Each whole group is its four characters read as one big-endian word.
  for (; i + 4 <= n; i += 4) {
    uint32_t group;
    std::memcpy(&group, p + i, 4);
    if constexpr (std::endian::native == std::endian::little) group = __builtin_bswap32(group);
    h ^= group;
  }
  // A short last group leaves its low bytes zero.
  switch (n - i) {
    case 3:
      h ^= uint32_t(p[i + 2]) << 8;
      [[fallthrough]];
    case 2:
      h ^= uint32_t(p[i + 1]) << 16;
      [[fallthrough]];
    case 1:
      h ^= uint32_t(p[i]) << 24;
      break;
    default:
      break;
  }
  return h;
}

uint32_t hash_name(const char* name, size_t n) {
  return hash_chars(name, opt::sixchar && n > 6 ? 6 : n);
}

uint32_t hash_name(const char* name) { return hash_name(name, std::strlen(name)); }

int find_hash_slot(const char* name) {
  return find_slot(name, std::strlen(name), true);
}

int find_hash_slot(const char* name, size_t length) {
  return find_slot(name, length, true);
}

int find_hash_slot_keeping_text(const char* name) {
  return find_slot(name, std::strlen(name), false);
}

int lookup_hash_slot(const char* name) {
  const int slot = probe(live_slots, name);
  return slot >= 0 && live_slots[slot].name ? slot : -1;
}

// ---- Local and global tables ------------------------------------------

local_entry* add_local_entry(int slot, int type, int storage_class) {
  if (local_count >= LOCSYMTABSZ) {
    report_internal_error(INTERNAL_FATAL, source_line_here(), NO_COLUMN,
                          "out of space in local symbol table\n"
                          "Recompile me with larger LOCSYMTABSZ value\n");
    return nullptr;
  }
  local_entry* e = &local_symtab[local_count++];
  *e = local_entry{};
  hash_slot& s = live_slots[slot];
  e->name = s.name;
  e->equiv_next = e;
  e->size = default_size_of[type & 0xF];
  e->type = type & 0xF;
  e->storage_class = storage_class & 0xF;
  e->in_include = include_depth > 0;
  if (storage_class == CLASS_COMMON)
    s.local_common = e;
  else
    s.local = e;
  touch_slot(slot);
  return e;
}

global_entry* add_global_entry(int slot, int type, int storage_class) {
  if (global_count >= GLOBSYMTABSZ) {
    report_internal_error(INTERNAL_FATAL, source_line_here(), NO_COLUMN,
                          "out of space in global symbol table\n"
                          "Recompile me with larger GLOBSYMTABSZ value\n");
    return nullptr;
  }
  global_entry* g = &global_symtab[global_count++];
  *g = global_entry{};
  hash_slot& s = live_slots[slot];
  g->name = alloc_global_text(s.name);
  g->size = default_size_of[type & 0xF];
  g->type = type & 0xF;
  g->storage_class = storage_class & 0xF;
  if (storage_class == CLASS_COMMON)
    s.global_common = g;
  else
    s.global = g;
  touch_slot(slot);
  if (layout_valid && layout_sixchar == opt::sixchar)
    lay_out_global(g, true);
  else
    layout_valid = false;
  return g;
}

local_entry* local_table() { return local_symtab; }
int local_entry_count() { return local_count; }
global_entry* global_table() { return global_symtab; }
int global_entry_count() { return global_count; }

int next_param_seq_num() { return ++param_seq_count; }

// ---- Implicit typing -------------------------------------------------

int implicit_cell(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a';
  if (c == '$') return 26;
  if (c == '_') return 27;
  return -1;
}

void reset_implicit_rules() {
  for (int i = 0; i < IMPLICIT_CELLS; i++) {
    letter_default_type[i] =
        i >= 'I' - 'A' && i <= 'N' - 'A' ? TYPE_INTEGER : TYPE_REAL;
    letter_default_size[i] = SIZE_UNSTATED;
    letter_default_len_text[i] = nullptr;
  }
}

int implied_type(const local_entry* e) {
  if (e->storage_class == CLASS_SUBPROGRAM && !e->invoked_as_function)
    return TYPE_SUBROUTINE;
  if (e->is_intrinsic && e->invoked_as_function && e->info.intrinsic)
    return e->info.intrinsic->result_type;
  const int cell = first_letter_cell(e);
  return cell < 0 ? TYPE_UNDEF : letter_default_type[cell];
}

int32_t implied_size(const local_entry* e) {
  const int cell = first_letter_cell(e);
  return cell < 0 ? SIZE_UNSTATED : letter_default_size[cell];
}

const char* effective_size_text(const local_entry* e) {
  if (e->type == TYPE_UNDEF) {
    const int cell = first_letter_cell(e);
    return cell < 0 ? nullptr : letter_default_len_text[cell];
  }
  if (e->is_array) {
    // Only a character array has a length cell after its bound texts.
    if (e->type != TYPE_CHARACTER || !e->text_ref.dim_texts) return nullptr;
    return e->text_ref.dim_texts[shape_dims(e->info.shape)];
  }
  return e->text_ref.text;
}

// ---- Resource use ----------------------------------------------------

const unit_resource_maxima& resource_maxima() { return maxima; }

void record_unit_resource_use() {
  const pool_counts c = current_pool_counts();
  raise_to(maxima.local_string_chars, c.local_string_chars);
  raise_to(maxima.token_text_chars, c.token_text_chars);
  raise_to(maxima.tokens, c.tokens);
  raise_to(maxima.token_lists, c.token_lists);
  raise_to(maxima.param_infos, c.param_infos);
  raise_to(maxima.text_ptrs, c.text_ptrs);
  raise_to(maxima.local_symbols, static_cast<unsigned long>(local_count));
  maxima.global_symbols = static_cast<unsigned long>(global_count);
}

namespace {

// The order of strcmp, compared in line: the names are short, and most
// differ in their first characters.
bool name_before_from(const char* a, const char* b) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(a);
  const unsigned char* q = reinterpret_cast<const unsigned char*>(b);
  while (*p != 0 && *p == *q) {
    ++p;
    ++q;
  }
  return *p < *q;
}

bool name_before(const local_entry* a, const local_entry* b) {
  return name_before_from(a->name, b->name);
}

// A name's first eight characters as one number whose order is strcmp's
// order of them, a shorter name padded with zero bytes.
struct keyed_entry {
  uint64_t key;
  local_entry* entry;
};

keyed_entry keyed(local_entry* e) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(e->name);
  uint64_t key = 0;
  int i = 0;
  for (; i < 8 && p[i] != 0; i++) key = key << 8 | p[i];
  if (i > 0) key <<= 8 * (8 - i);
  return {key, e};
}

// Equal keys with a last byte of zero are equal names shorter than eight
// characters; with another last byte the names go on and their rest decides.
bool keyed_before(const keyed_entry& a, const keyed_entry& b) {
  if (a.key != b.key) return a.key < b.key;
  return (a.key & 0xff) != 0 && name_before_from(a.entry->name + 8, b.entry->name + 8);
}

keyed_entry keyed_work[2][LOCSYMTABSZ];

}  // namespace

// A stable sort: equal names keep their order.  The short lists most units
// have are sorted by insertion on the names.  In a longer list each name is
// compared by the number its first eight characters make, put beside it
// once: runs of 16 are sorted by insertion and then merged, in two buffers
// kept from one sort to the next.
void sort_by_name(local_entry** entries, int n) {
  if (n <= 24) {
    insertion_sort(entries, entries + n, name_before);
    return;
  }
  if (n > LOCSYMTABSZ) {
    std::stable_sort(entries, entries + n, name_before);
    return;
  }
  keyed_entry* from = keyed_work[0];
  keyed_entry* to = keyed_work[1];
  for (int i = 0; i < n; i++) from[i] = keyed(entries[i]);
  constexpr int RUN = 16;
  for (int lo = 0; lo < n; lo += RUN)
    insertion_sort(from + lo, from + std::min(lo + RUN, n), keyed_before);
  for (int width = RUN; width < n; width *= 2) {
    for (int lo = 0; lo < n; lo += 2 * width) {
      const int mid = std::min(lo + width, n);
      const int hi = std::min(lo + 2 * width, n);
      int i = lo, j = mid, k = lo;
      while (i < mid && j < hi) to[k++] = keyed_before(from[j], from[i]) ? from[j++] : from[i++];
      while (i < mid) to[k++] = from[i++];
      while (j < hi) to[k++] = from[j++];
    }
    std::swap(from, to);
  }
  for (int i = 0; i < n; i++) entries[i] = from[i].entry;
}
