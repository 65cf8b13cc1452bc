// Storage pools: every record of the symbol tables is carved from one.
//
// A pool serves requests from its current block and takes a new block when
// the rest of the current one is too small; what is left in an old block is
// not reused, and nothing is freed record by record, so no record ever
// moves.  The per-unit pools go back to their first block at every unit
// start (reset_unit_pools); the whole-program pools only grow.
//
// Records come zeroed; texts are copies with a terminator.  A block that
// cannot be obtained stops the run with the pool's message at the current
// line (report_internal_error, severity 1).
#pragma once

#include <cstddef>
#include <cstring>

#include "base/token.h"
#include "symtab/records.h"

// Block sizes (characters, records or pointers).
inline constexpr int GLOBAL_STRING_BLOCK = 10000;  // or the request if larger
inline constexpr int LOCAL_STRING_BLOCK = 10000;
inline constexpr int TOKEN_TEXT_BLOCK = 10000;
inline constexpr int TOKEN_BLOCK = 10000;
inline constexpr int TOKEN_LIST_BLOCK = 500;
inline constexpr int PARAM_INFO_BLOCK = 200;
inline constexpr int TEXT_PTR_BLOCK = 2000;
inline constexpr int ARG_LIST_HEAD_BLOCK = 15000;
inline constexpr int ARG_ITEM_BLOCK = 50000;  // or the request if larger
inline constexpr int COMMON_LIST_HEAD_BLOCK = 10000;
inline constexpr int COMMON_ITEM_BLOCK = 50000;  // or the request if larger
inline constexpr int CALLEE_NODE_BLOCK = 10000;

// Whole-program text (global entry names, argument and member names).
const char* alloc_global_text(const char* text);
// The same for the first n characters of `text`, which may go on.
const char* alloc_global_text(const char* text, size_t n);
// How many times the whole-program pools have been emptied (reset_all_pools):
// a text kept from global string space is stale once this has changed.
unsigned long global_pool_generation();
// Per-unit text (names in the hash table, rendered expressions).
const char* alloc_local_text(const char* text);
// The same for the first n characters of `text`, which may go on.
const char* alloc_local_text(const char* text, size_t n);
// Texts of fewer than two characters: the character and a terminator,
// indexed by the character taken as unsigned.
struct tiny_text_table {
  char cells[256][2];
  constexpr tiny_text_table() : cells() {
    for (int c = 0; c < 256; c++) {
      cells[c][0] = char(c);
      cells[c][1] = '\0';
    }
  }
};
inline constexpr tiny_text_table tiny_texts;
// A text of two characters or more, from the pool.
const char* alloc_pooled_token_text(const char* chars, int n);
// Token text: n characters copied from `chars` and a terminator.  A text of
// fewer than two characters is not put into the pool: it is a fixed cell of
// its character and a terminator (the empty text for n = 0).  Inline, as
// the tokenizer asks for a text of one character at most punctuation
// tokens.
inline const char* alloc_token_text(const char* chars, int n) {
  if (n <= 0) return tiny_texts.cells[0];
  if (n == 1) return tiny_texts.cells[static_cast<unsigned char>(chars[0])];
  return alloc_pooled_token_text(chars, n);
}
// Room in the token text pool for n characters to be filled in later (a
// Hollerith constant), zeroed, with its terminator; always from the pool.
char* reserve_token_text(int n);

// Per-unit records.
//
// Token records are handed out inline from the room left in the token
// pool's current block; the room is refilled from the pool when used up.
struct token_room {
  token_rec* next = nullptr;
  token_rec* end = nullptr;
};
extern token_room token_room_now;
token_rec* alloc_token_in_new_room();
inline token_rec* alloc_token() {
  token_room& room = token_room_now;
  if (room.next == room.end) return alloc_token_in_new_room();
  token_rec* t = room.next++;
  std::memset(static_cast<void*>(t), 0, sizeof *t);
  return t;
}
// A token record holding a copy of `from`, not cleared first.
token_rec* alloc_token_copy_in_new_room(const token_rec& from);
inline token_rec* alloc_token_copy(const token_rec& from) {
  token_room& room = token_room_now;
  if (room.next == room.end) return alloc_token_copy_in_new_room(from);
  token_rec* t = room.next++;
  *t = from;
  return t;
}
token_list* alloc_token_list();
param_info* alloc_param_info();
// An array of n text references.
const char** alloc_text_ptrs(int n);
// Releasing a text-pointer array does nothing (the pool is reset whole).
inline void free_text_ptrs(const char**) {}

// Whole-program records.
arg_list_head* alloc_arg_list_head();
arg_item* alloc_arg_items(int n);
common_list_head* alloc_common_list_head();
common_item* alloc_common_items(int n);
callee_node* alloc_callee_node();

// What each pool has handed out since its last reset: characters (with
// terminators) for the text pools, records or pointers for the others.  The
// whole-program pools are never reset, so theirs are totals of the run.
struct pool_counts {
  unsigned long global_string_chars;
  unsigned long local_string_chars;
  unsigned long token_text_chars;
  unsigned long tokens;
  unsigned long token_lists;
  unsigned long param_infos;
  unsigned long text_ptrs;
  unsigned long arg_list_heads;
  unsigned long arg_items;
  unsigned long common_list_heads;
  unsigned long common_items;
  unsigned long callee_nodes;
};
pool_counts current_pool_counts();

// Every per-unit pool back to its first block (part of reset_unit_tables).
void reset_unit_pools();
// Every pool, the whole-program ones too, back to empty (start-up only).
void reset_all_pools();

// For tests: the way blocks are obtained (calloc-like: count, size).  Null
// restores the default.
using pool_block_allocator = void* (*)(size_t count, size_t size);
void set_pool_block_allocator(pool_block_allocator allocator);
