// Whole-program analysis, run once after the last input.
#pragma once

#include <cstdio>

// Call tree, who-calls-who list or graph, subprogram cross-reference and
// prerequisite order, as requested; ends with the volatile-common check.
// `graph` is where the graph goes when `vcg` is on (null otherwise).
void call_structure_stage(FILE* graph);

// Common-block cross-reference and common usage report.
void common_usage_stage();

// Common-block/subprogram name clashes and common-block consistency.
void common_consistency_stage();

// Subprogram checks and argument-list checks.
void subprogram_pass();
