// A generator of realistic fixed-form Fortran for the benchmark: many
// subroutines and functions per file, each with declarations, COMMON and
// PARAMETER statements, DO loops, block and logical IFs, assignments with
// expressions, CALLs, WRITE and FORMAT statements, comments and
// continuation lines.  Every unit keeps to a modest number of names (the
// local table holds 8000), and the callees and common blocks are few; each
// unit's own name is a global name, so at about 165 lines a unit a file of
// up to about 1,900,000 lines fits the 12000 names of the global table.
#pragma once

#include <string>

// About `lines` lines of source (a little more: the last unit is
// completed), the same text for the same count.
std::string generate_program(long lines);
