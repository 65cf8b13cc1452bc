#include "progcheck/progcheck.h"

#include "progcheck/calltree.h"

void call_structure_stage(FILE* graph) {
  call_tree_stage(graph);
  // The volatile-common check follows here, with the main programs the
  // stage counted.
}

void common_usage_stage() {}

void common_consistency_stage() {}

void subprogram_pass() {}
