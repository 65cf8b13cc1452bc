/*
 * Runs the call-tree and common-block checks; the tree stage's main count and last main program
 * feed the volatile-common check, which therefore runs second.
 */
#include "progcheck/progcheck.h"

#include "progcheck/calltree.h"
#include "progcheck/commoncheck.h"
#include "symtab/records.h"
#include "base/options.h"
#include "symtab/symtab.h"
#include "symtab/types.h"

void call_structure_stage(FILE* graph) {
  const call_tree_result tree = call_tree_stage(graph);
  check_volatile_common(tree.main_count, tree.last_main);
}

void common_usage_stage() {
  common_xref();
  // Gates only the per-block usage report; common_xref is called whatever this level is.
  if (opt::usage_common > 0) {
    global_entry* table = global_table();
    const int count = global_entry_count();
    for (int i = 0; i < count; ++i)
      if (table[i].storage_class == CLASS_COMMON) check_common_usage(&table[i]);
  }
}

void common_consistency_stage() {
  check_common_subprog_names();
  check_common_blocks();
}

