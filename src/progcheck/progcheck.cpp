#include "progcheck/progcheck.h"

void call_structure_stage(FILE*) {}

void common_usage_stage() {}

void common_consistency_stage() {}

void subprogram_pass() {}
