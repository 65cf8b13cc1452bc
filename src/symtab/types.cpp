/*
 * Defines the tables that types.h declares, laid out by position so that a type or class code is
 * itself the index; a code added or moved there needs the same change here.
 */
#include "symtab/types.h"

const char* const type_abbrevs[TYPE_CODE_COUNT] = {
    "undf", "intg", "real", "dble", "cplx", "dcpx", "logl", "char",
    "holl", "genr", "subr", "comm", "prog", "data", "labl", "naml",
};

const char* const type_long_names[TYPE_CODE_COUNT] = {
    "??ERROR??", "INTEGER",        "REAL",       "DOUBLE PRECISION",
    "COMPLEX",   "DOUBLE COMPLEX", "LOGICAL",    "CHARACTER",
    "HOLLERITH", "GENERIC",        "SUBROUTINE", "COMMON",
    "PROGRAM",   "BLOCK DATA",     "LABEL",      "NAMELIST",
};

int32_t default_size_of[TYPE_CODE_COUNT] = {
    0, 4, 4, 8, 8, 16, 4, 1, 4, 0, 0, 0, 0, 0, 0, 0,
};

const int32_t standard_size_of[TYPE_HOLLERITH + 1] = {0,  4, 4, 8, 8,
                                                      16, 4, 1, 4};

// Each value is the lowest type code of its class: double complex (5) gives 4, Hollerith (8) gives
// 1.
const int compat_class[TYPE_SUBROUTINE + 1] = {0, 1, 2, 2, 4, 4,
                                               6, 7, 1, 9, 10};

const int numeric_rank[TYPE_HOLLERITH + 1] = {0, 1, 2, 2, 2, 2, 6, 7, 1};

const char* const class_words[CLASS_CODE_COUNT] = {
    "", "subprog", "common", "stmt fun", "label", "namelist",
};
