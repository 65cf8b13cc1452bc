// The pieces the end-of-module checks and the symbol-table listing are
// printed with: name lists in columns, usage lists, the type column, the
// variables table and the per-unit warning header (the sort by name is the
// symbol table's).
#pragma once

#include <cstdio>

#include "symtab/records.h"
#include "symtab/symtab.h"

// The per-unit warning header.  Starts one warning line on list_stream:
// "\nWarning: " inside a symbol-table listing, else the unit's header on
// its first line ("\nWarning in module NAME file FILE:" with `novice`, else
// "\n\"FILE\" module NAME: Warning:") and "\n   " on every line.  Each line
// counts one warning of the file.
void warning_header(const char* unit_name);
// The unit's warning lines back to none (start of each unit).
void reset_warning_lines();

// The type column of an entry: a blank, the four-letter abbreviation of its
// effective type, then its effective size when not 0 (a character entry of
// length 1 shows a blank, one of length *(*) a "+").  Returns 1 when it
// printed the "+", else 0.
int print_type_column(FILE* stream, const local_entry* e);

// Names in columns of 19 (longer names widen theirs), at most 78 columns of
// entries a line, between a leading and a trailing newline.  With types,
// each name is followed by ":" and its type column, "*" when its type is
// undeclared, or ": intrns " for an intrinsic.  Returns the "*" marks.
int print_name_list(FILE* stream, local_entry* const* entries, int n,
                    bool with_types);

// The entries whose usage pattern (used * 4 + set * 2 + read before set) is
// `pattern`, under a warning header and `title`, laid out as a name list;
// a dummy argument is marked "*" (listed only with pattern 0, as are names
// made in an include file).  Prints nothing when no entry qualifies.
inline constexpr int USED = 4, SET = 2, READ_BEFORE_SET = 1;
void print_usage_list(local_entry* const* entries, int n, int pattern,
                      const char* title, const char* unit_name);
// The entry's usage pattern: the sum of USED, SET and READ_BEFORE_SET.
int usage_pattern(const local_entry* e);
// Whether print_usage_list lists the entry under `pattern`.
bool listed_in_usage(const local_entry* e, int pattern);

// The four-column table of variables with their types and dimensions.
// Returns the "*" marks of undeclared types.
int print_variables_table(local_entry* const* entries, int n);
