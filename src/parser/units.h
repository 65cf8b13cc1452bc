// Program units and statement order: where a unit begins and ends, the
// order classes of statements, the executable count, unreachable
// statements, and the work done when a unit ends.
#pragma once

#include "base/token.h"
#include "symtab/types.h"

// No unit open.
inline constexpr int NO_UNIT = -1;

// Order classes of statements within a unit, in the order they may come.
enum order_class : int {
  ORDER_NONE = 0,           // no unit open
  ORDER_HEADER = 1,         // after a unit header
  ORDER_IMPLICIT = 2,       // IMPLICIT (or ENTRY, FORMAT, PARAMETER first)
  ORDER_SPECIFICATION = 3,  // other specification statements
  ORDER_DATA = 4,           // statement functions and DATA
  ORDER_EXECUTABLE = 5,     // executable statements
};

// Where the parse stands in the program unit being read.  reset_unit_state
// puts it back when a unit ends and when a file begins.  One instance,
// `unit`.
struct unit_state {
  // The order class reached.
  int stmt_level = ORDER_NONE;
  int executable_count = 0;
  bool stmt_is_executable = false;
  // The statement just parsed ends in a transfer of control, and so did
  // the one before it.
  bool this_stmt_transfers = false;
  bool prev_stmt_transfers = false;
  int open_unit = NO_UNIT;  // hash slot of the unit's name, or NO_UNIT
  int unit_type = TYPE_PROGRAM;
  unsigned stmt_line = 0;
  bool implicit_seen = false, implicit_none_seen = false,
       save_all_seen = false;
};
extern unit_state unit;

// What the parser keeps over the whole run.  One instance, `parsing`.
struct parse_state {
  // The first token of the statement being parsed.
  token_rec stmt_first_token{};
  // The class (stmt_class_now) of the statement before it, whichever unit
  // or file that was in.
  int stmt_class_before = 0;
  int unnamed_block_data_count = 0;
  unsigned long units_processed = 0;
};
extern parse_state parsing;

// Back to the start-up values, at the start of the run.
void reset_parser_for_run();
// Before each file: no unit open.
void reset_parser_for_file();
// When a unit ends: the unit's bookkeeping back to no unit open, and the
// tokenizer's view of it (unit start, specification part, integers only
// off).
void reset_unit_state();

// Reports a statement whose order class is below the one reached (with the
// `statement-order` warning on), then sets the order class to `level`.
void check_stmt_order(const token_rec& stmt, order_class level);

// A header keyword (or the end of the file, with null) inside an open
// unit: the unit is ended with "missing END statement inserted".
void end_unit_if_open(const token_rec* stmt);

// The end-of-unit sequence, for an END statement (or an inserted END).
void end_of_module(const token_rec* stmt);

// Per-statement bookkeeping, called by the grammar's actions.
void statement_done(const token_rec& stmt);  // every statement but INCLUDE and empty ones
// A labeled executable statement can be reached however the one before it
// ended; an unlabeled one after a transfer of control cannot.  In line, as
// every statement passes here.
inline void labeled_statement_done() {
  if (unit.stmt_is_executable) unit.prev_stmt_transfers = unit.this_stmt_transfers;
}
void report_no_path_to(const token_rec& stmt);
inline void unlabeled_statement_done(const token_rec& stmt) {
  if (!unit.stmt_is_executable) return;
  if (unit.prev_stmt_transfers) report_no_path_to(stmt);
  unit.prev_stmt_transfers = unit.this_stmt_transfers;
}
void unit_header_done();
void specification_done();
void executable_done(bool stmt_function_definition);
void block_statement_done();
void failed_statement_done();
void entry_or_format_order();
void parameter_order(const token_rec& stmt);
void data_order();

// The unnamed main program opened by the first statement of a unit without
// header, and the headers themselves.
void open_main_program(const token_rec& stmt);
void open_unit_with(int type, int32_t size, const char* len_text,
                    const token_rec& name, token_rec* dummies);
void open_unnamed_block_data(token_rec& keyword);
