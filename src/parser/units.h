// Program units and statement order: where a unit begins and ends, the
// order classes of statements, the executable count, unreachable
// statements, and the work done when a unit ends.
#pragma once

#include "base/token.h"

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

// The order class reached in the current unit.
extern int stmt_level;

extern int executable_count;
extern bool stmt_is_executable;
extern bool this_stmt_transfers;
extern bool prev_stmt_transfers;
extern int open_unit;  // hash slot of the unit's name, or NO_UNIT
extern int unit_type;
extern int stmt_class_before;
extern unsigned stmt_line;
extern bool implicit_seen, implicit_none_seen, save_all_seen;
extern int unnamed_block_data_count;
extern unsigned long units_processed;

// The first token of the statement being parsed.
extern token_rec stmt_first_token;

// Before each file.
void init_parser_state();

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
void labeled_statement_done();
void unlabeled_statement_done(const token_rec& stmt);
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
