// The subprogram pass after the last file: each subprogram checked as a
// whole (defined twice, never defined, never invoked, invoked with
// different types), then every invocation's argument list compared with
// the subprogram's definition, or with another invocation when there is
// no definition.  Findings go straight to list_stream and are not counted.
#pragma once

#include "symtab/records.h"

// The whole pass over the global table, in table order.  Reads the marks
// of the call-tree walk, which must have run first.
void check_subprograms();

// Compares list `other` with the reference list `ref` of subprogram `name`
// and prints what differs.
void compare_arg_lists(const char* name, const arg_list_head* ref,
                       const arg_list_head* other);

// Where a list was seen, on the current line, in the wording `novice`
// selects; an include file is followed by the INCLUDE line.
void print_arglist_position(const arg_list_head* list);
void print_comlist_position(const common_list_head* list);

// Counts one finding of the current kind: the first prints the heading
// "Subprogram NAME: KIND", the fourth prints " etc..." and returns true,
// telling the caller to stop reporting that kind.
bool report_limited(const char* name, const char* kind);

// Clears the count of findings of the current kind.
void reset_report_count();
