#include "symtab/intrinsic.h"

void build_intrinsic_table() {}

void apply_intrinsic_setting(int) {}
