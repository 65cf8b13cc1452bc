// The records of the symbol tables: local and global entries, hash slots,
// stored token lists, argument lists, common-block lists and PARAMETER
// values.
//
// Every record comes from a fixed table or a storage pool (pools.h) and
// never moves once handed out.  A type and a storage class are two 4-bit
// fields of one byte, as everywhere.
#pragma once

#include <cstdint>

#include "base/token.h"

struct intrinsic_row;  // intrinsic.h
struct global_entry;
struct arg_list_head;
struct common_list_head;

// A stored chain of tokens and where it was seen.
struct token_list {
  token_rec* tokens;       // first token; the rest follow through `next` links
  token_list* next;        // next record of the same chain
  const char* seen_file;   // file being read (the include file inside one)
  uint32_t seen_line;      // line of the token that caused the record
  uint32_t seen_top_line;  // the line in the top-level file (INCLUDE line)
  bool external_only : 1;  // only an EXTERNAL declaration, no tokens
  bool passed_only : 1;    // only a use as an actual argument, no tokens
};

// The value of a PARAMETER constant.
struct param_info {
  const char* text;  // source text of the defining expression
  union {
    int32_t integer;    // integer constant
    double real;        // real, double precision, complex
    const char* chars;  // character constant
  } value;
  int seq_num;  // order of the definition in the unit, from 1
};

// One argument of an argument list.
struct arg_item {
  const char* name;  // a dummy's name, or the actual's name or text
  int32_t shape_code;
  int32_t size;
  uint8_t type : 4;
  uint8_t storage_class : 4;
  bool can_receive : 1;
  bool is_set : 1;
  bool is_assigned : 1;
  bool read_before_set : 1;
  bool is_array : 1;
  bool is_element : 1;
  bool said_external : 1;
};

// One argument list: a definition, an invocation or a bare EXTERNAL.
struct arg_list_head {
  int32_t size;  // the subprogram's value as seen by this unit
  uint8_t type : 4;
  uint8_t storage_class : 4;
  int16_t arg_count;
  arg_item* arg_items;  // none when arg_count is 0
  global_entry* owner_unit;
  const char* seen_file;
  const char* seen_top_file;
  uint32_t seen_line;
  uint32_t seen_top_line;
  bool is_definition : 1;
  bool is_invocation : 1;
  bool external_only : 1;
  bool passed_only : 1;
  arg_list_head* next;  // next list of the same subprogram
};

// One variable of a common block list.
struct common_item {
  const char* name;
  int32_t shape_code;
  int32_t size;
  uint8_t type : 4;
  uint8_t storage_class : 4;
  bool is_used : 1;
  bool is_set : 1;
  bool read_before_set : 1;
  bool is_assigned : 1;
};

// One unit's declaration of one common block.
struct common_list_head {
  int16_t var_count;
  uint32_t seen_line;
  uint32_t seen_top_line;
  common_item* var_items;
  global_entry* owner_unit;
  const char* seen_file;
  const char* seen_top_file;
  common_list_head* next;  // next declaration of the same block
  bool some_used : 1;
  bool some_set : 1;
  bool is_saved : 1;
};

// A node of a module's callee chain (newest first).
struct callee_node {
  global_entry* callee;
  callee_node* next;
};

// One name in the current program unit.
struct local_entry {
  const char* name;  // shared with the hash slot
  // What `info` holds depends on the entry:
  union {
    const void* none;   // nothing (also what zeroing leaves)
    int32_t shape;      // variable with is_array: its shape_code
    param_info* param;  // PARAMETER constant
    // Unit and ENTRY names, subprograms, statement functions, common blocks
    // and namelists until END: token_list records, newest first.
    token_list* lists;
    arg_list_head* arg_list;        // unit or ENTRY name, subprogram, after END
    common_list_head* common_list;  // common block, after END
    const intrinsic_row* intrinsic;  // is_intrinsic
  } info;
  // What `text_ref` holds (kept for the declaration files):
  union {
    const void* none;
    // An array: one bound text per dimension in order; a character array
    // has one more cell at the end, its length text (or none).
    const char** dim_texts;
    const char* text;  // character scalar, function name, PARAMETER: length
    token_list* member_list;  // common block, namelist, after END: the
                              // record holding every member in source order
  } text_ref;
  // The value of a PARAMETER statement, kept apart from `info`: a name
  // can be marked a constant without one (after an error), and `info` is
  // taken over by what the unit does with the name later.
  param_info* param_value;
  local_entry* equiv_next;  // equivalence ring; a new entry points to itself
  int32_t size;
  uint8_t type : 4;  // declared type, TYPE_UNDEF when undeclared
  uint8_t storage_class : 4;
  bool is_used : 1;
  bool is_set : 1;
  bool is_assigned : 1;
  bool read_before_set : 1;
  bool from_library : 1;
  bool is_array : 1;
  bool in_common : 1;
  bool module_entry : 1;
  bool is_parameter : 1;
  bool dummy_arg : 1;
  bool is_external : 1;
  bool is_intrinsic : 1;
  bool is_saved : 1;
  bool invoked_as_function : 1;
  bool in_include : 1;
  bool said_external : 1;
  bool said_intrinsic : 1;
  bool size_adjustable : 1;
  bool size_expression : 1;
};

// One subprogram, main program, block data or common block of the run.
struct global_entry {
  const char* name;  // in global string space
  union {
    const void* none;
    arg_list_head* arg_lists;        // subprogram: newest first
    common_list_head* common_lists;  // common block: newest first
  } info;
  union {
    const void* none;
    callee_node* callees;  // a defined module: what it calls, newest first
    global_entry* module;  // an is_entry: the module that holds the ENTRY
  } link;
  int32_t size;
  uint8_t type : 4;
  uint8_t storage_class : 4;  // CLASS_SUBPROGRAM or CLASS_COMMON
  bool is_used : 1;
  bool is_set : 1;
  bool from_library : 1;
  bool is_entry : 1;
  bool in_project : 1;
  bool visited : 1;
  bool reachable : 1;
  bool defined : 1;
  bool said_external : 1;
};

// One slot of the name hash table.  A free slot has no name.
struct hash_slot {
  const char* name;
  unsigned name_length;         // strlen(name), compared before the names
  // A name of up to four characters read as hash_chars reads it, which is
  // the name itself: such a name is compared by this word, not its text.
  // 0 for longer names.
  uint32_t name_word;
  local_entry* local;           // any class but CLASS_COMMON
  local_entry* local_common;    // the name as a common block
  global_entry* global;         // subprogram or main program
  global_entry* global_common;  // the name as a common block
};
