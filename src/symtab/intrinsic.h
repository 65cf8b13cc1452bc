// The table of intrinsic functions.
#pragma once

// Builds the lookup table of intrinsic functions; done once at start-up.
void build_intrinsic_table();

// Applies the digits of the `intrinsic` setting to the table.
void apply_intrinsic_setting(int value);
