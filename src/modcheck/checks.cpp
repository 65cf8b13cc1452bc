/*
 * Compares entries of a unit's local symbol table with one another and warns on list_stream about
 * common layouts and equivalences. Common blocks are followed through the hash table to their
 * transferred member lists, equivalences along the equiv_next links. The clash search prints
 * nothing and leaves its finds to the caller. Layout checking has to follow the transfer, since a
 * block without a transferred list is passed over.
 */
#include "modcheck/checks.h"

#include <cstring>

#include "base/options.h"
#include "base/run.h"
#include "modcheck/lists.h"
#include "symtab/symtab.h"
#include "symtab/types.h"

namespace {

// ---- Common block layouts ------------------------------------------------

// The list the transfer made for this unit's block, or null.  The transfer
// puts the unit's list at the head of the block's global chain and into the
// local entry; anything else in the entry (the COMMON statements' token
// lists, before any transfer) is not a layout.
const common_list_head* transferred_list(const local_entry* block) {
  const int slot = lookup_hash_slot(block->name);
  if (slot < 0) return nullptr;
  const global_entry* g = hash_table[slot].global_common;
  if (!g || !g->info.common_lists) return nullptr;
  const common_list_head* head = g->info.common_lists;
  // Only the addresses are compared: the local pointer is not followed, because it may still lead
  // to a token list.
  return static_cast<const void*>(head) ==
                 static_cast<const void*>(block->info.common_list)
             ? head
             : nullptr;
}

// Walks the members in list order and stops at the first irregularity, even when its option is off
// and nothing is printed.
void check_one_layout(const local_entry* block, const common_list_head* list) {
  const char* owner = list->owner_unit ? list->owner_unit->name : "";
  bool seen_character = false, seen_other = false;
  int32_t previous_size = 0;
  for (int i = 0; i < list->var_count; i++) {
    const common_item& item = list->var_items[i];
    int32_t size;
    if (item.type == TYPE_CHARACTER) {
      seen_character = true;
      // Length is ignored, so CHARACTER*8 after CHARACTER*4 compares as 1 against 1.
      size = 1;
    } else {
      seen_other = true;
      size = item.size != 0 ? item.size : default_size_of[item.type];
    }
    if (seen_character && seen_other) {
      if (opt::f77_mixed_common) {
        warning_header(owner);
        fprintf(list_stream, "Common block %s line %u has mixed", block->name,
                unsigned(list->seen_line));
        fputs("\n  character and non-character variables (nonstandard)",
              list_stream);
      }
      return;
    }
    // Sizes 8, 4, 4 pass, while 4, 8 is reported. Without the test on i, the initial 0 would make
    // the first member look longer than a predecessor.
    if (i > 0 && previous_size < size) {
      if (opt::portability_common_alignment) {
        warning_header(owner);
        fprintf(list_stream, "Common block %s line %u has long data type",
                block->name, unsigned(list->seen_line));
        fputs("\n  following short data type (may not be portable)",
              list_stream);
      }
      return;
    }
    previous_size = size;
  }
}

// ---- Mixed equivalences --------------------------------------------------

enum ring_difference { RING_SAME, RING_TYPES, RING_SIZES, RING_DEFAULT };

struct member_view {
  int type;
  int32_t size;       // the default size of the type when none was stated
  bool default_size;  // no size stated
};

member_view view_of(const local_entry* e) {
  member_view m{effective_type(e), effective_size(e), false};
  if (m.size == 0) {
    m.size = default_size_of[m.type];
    m.default_size = true;
  }
  return m;
}

// The categories of a type: compatibility class and numeric rank.  Codes
// past the tables are categories of their own.
int category(int t) { return t <= TYPE_SUBROUTINE ? compat_class[t] : t; }
int rank(int t) { return t <= TYPE_HOLLERITH ? numeric_rank[t] : t; }

// Ranks matter only when the categories differ. With equal ranks, a complex of size 8 fits a real
// of size 4, as 8 = 2 * 4, but gives RING_SIZES against a real of size 8.
ring_difference compare_members(const member_view& a, const member_view& b) {
  if (a.type == b.type || category(a.type) == category(b.type)) {
    if (a.type == TYPE_CHARACTER && b.type == TYPE_CHARACTER) return RING_SAME;
    if (a.size != b.size) return RING_SIZES;
  } else if (rank(a.type) != rank(b.type)) {
    return RING_TYPES;
  } else {
    // A real kind and a complex kind: the complex one holds two reals.
    const bool a_complex = category(a.type) == TYPE_COMPLEX;
    const member_view& cplx = a_complex ? a : b;
    const member_view& other = a_complex ? b : a;
    if (cplx.size != 2 * other.size) return RING_SIZES;
  }
  return a.default_size != b.default_size ? RING_DEFAULT : RING_SAME;
}

// Table indexes of the rings already taken, and one ring's members.
bool ring_taken[LOCSYMTABSZ];
local_entry* ring_members[LOCSYMTABSZ];

}  // namespace

void check_common_layout(local_entry* const* blocks, int n) {
  for (int i = 0; i < n; i++) {
    const common_list_head* list = transferred_list(blocks[i]);
    if (list) check_one_layout(blocks[i], list);
  }
}

// An entry is stored once however many names clash with it, so `found` needs room for one pointer
// per local entry. COUNTER1 and COUNTER2 match on COUNTE; ABC and ABCD differ, since strncmp also
// compares the terminator.
int find_sixchar_clashes(local_entry** found) {
  local_entry* table = local_table();
  const int count = local_entry_count();
  int n = 0;
  for (int i = 0; i < count; i++) {
    local_entry* e = &table[i];
    const bool is_block = e->storage_class == CLASS_COMMON;
    uint32_t h = hash_name(e->name);
    for (int tries = 0; tries < HASH_SIZE; tries++, h++) {
      const hash_slot& s = hash_table[h % uint32_t(HASH_SIZE)];
      // An empty slot ends the probe run, so a clashing name is met only if it lies in the run
      // that starts at this entry's hash.
      if (!s.name) break;
      if (std::strcmp(s.name, e->name) == 0) continue;
      const local_entry* other = is_block ? s.local_common : s.local;
      if (other && std::strncmp(s.name, e->name, 6) == 0) {
        found[n++] = e;
        break;
      }
    }
  }
  return n;
}

void check_equivalences(const char* unit_name) {
  local_entry* table = local_table();
  const int count = local_entry_count();
  std::memset(ring_taken, 0, sizeof(bool) * size_t(count));
  const bool report_types = opt::portability_mixed_equivalence;
  const bool report_sizes =
      opt::portability_mixed_size || opt::wordsize_in_force == 0;
  int marks = 0;
  for (int i = 0; i < count; i++) {
    local_entry* first = &table[i];
    // A variable linked to itself is in no equivalence. The taken marks keep a ring from being
    // reported again from its other members.
    if (ring_taken[i] || first->storage_class != CLASS_VAR ||
        first->equiv_next == first)
      continue;
    int n = 0;
    for (local_entry* m = first;;) {
      ring_taken[m - table] = true;
      ring_members[n++] = m;
      m = m->equiv_next;
      if (m == first) break;
    }
    ring_difference found = RING_SAME;
    member_view before = view_of(ring_members[0]);
    // Neighbours are compared, not each member with the first: sizes 4, 4, 8 give RING_SIZES at
    // the second pair. The first difference decides, so if its report is off the ring is skipped,
    // whatever later pairs hold.
    for (int k = 1; k < n && found == RING_SAME; k++) {
      const member_view now = view_of(ring_members[k]);
      found = compare_members(before, now);
      before = now;
    }
    const char* what = nullptr;
    if (found == RING_TYPES && report_types) what = "types";
    if (found == RING_SIZES && report_sizes) what = "sizes";
    if (found == RING_DEFAULT && report_sizes)
      what = "default and explicit size items";
    if (!what) continue;
    sort_by_name(ring_members, n);
    warning_header(unit_name);
    fprintf(list_stream, "Mixed %s equivalenced (not portable):", what);
    marks += print_name_list(list_stream, ring_members, n, true);
  }
  // One footnote serves all the rings printed; going through warning_header, it also adds one to
  // the file's warning count.
  if (marks > 0) {
    warning_header(unit_name);
    fputs("* Variable not declared. Type has been implicitly defined.\n",
          list_stream);
  }
}
