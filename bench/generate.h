// A generator of realistic fixed-form Fortran for the benchmark: many
// subroutines and functions per file, each with declarations, two of the
// program's twenty COMMON blocks, PARAMETER and DATA statements, DO loops,
// block and logical IFs, assignments with expressions, calls of five other
// units of the program with three arguments each, WRITE and FORMAT
// statements, comments and continuation lines.  Every unit keeps to a
// modest number of names (the local table holds 8000); each unit's own
// name and each common block is a global name, so at about 110 lines a
// unit a file of up to about 1,300,000 lines fits the 12000 names of the
// global table.
#pragma once

#include <string>

// About `lines` lines of source (a little more: the last unit is
// completed), the same text for the same count.
std::string generate_program(long lines);

// A program of exactly `units` units (about 110 lines each), the same text
// for the same count.
std::string generate_units(long units);
