// The program's call structure after the last file: the walk from the main
// program that marks what is reached, and the reports drawn from it (the
// indented call tree, the who-calls-who list, the graph in VCG format, the
// cross-reference of subprograms and the prerequisite order).
//
// Every walk keeps its own stack of frames, so how deep the analysed
// program's calls nest never bears on the checker's own stack.
#pragma once

#include <cstdio>

#include "symtab/records.h"

// What the stage saw of main programs, for the checks that follow it.
struct call_tree_result {
  int main_count;           // main programs in the global table
  global_entry* last_main;  // the last of them in table order, or null
};

// The whole stage: callee chains ordered, the walk from each main program
// (or, without one, from each uncalled subprogram) in the form selected by
// `show_call_tree`, `reference` and `vcg`, then the cross-reference under
// `crossref` and the prerequisite order under `sort`.  The graph goes to
// `vcg_stream`, which must be open when `vcg` is on.
call_tree_result call_tree_stage(FILE* vcg_stream);

// A callee chain in the order the reports use: by name with each callee
// once, or, when `calltree` keeps program order, reversed into the order of
// first reference.  Returns the new head.
callee_node* sort_callees(callee_node* chain);

// The three walks from one root.  Each marks what it passes `visited`
// (and the home module of each `reachable`) and prints when its form is
// selected.
void walk_call_tree(global_entry* e, int level);
void print_who_calls(global_entry* e);
void print_vcg_graph(FILE* vcg_stream, global_entry* e, int level);

// The two optional lists.
void print_call_xref();
void prerequisite_sort();

// Names in ascending byte order, equal names in their given order.
void sort_globals_by_name(global_entry** entries, int count);

// Names in columns of at least 13 characters, right-aligned in the first
// ten, lines broken before they pass 78 columns; an entry point shows as
// its module's name, the word entry and its own name.
void print_name_columns(global_entry* const* entries, int count);
