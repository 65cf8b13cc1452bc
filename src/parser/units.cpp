/*
 * Follows one program unit at a time: the grammar's actions report parsed statements here, which
 * moves the order class in `unit` and counts executable statements. A change of order class also
 * sets the tokenizer's modes, so it affects how later text is read. An END, or a header or end of
 * file met while a unit is open, leads to end_of_module, which runs the checks, transfers the
 * symbols and clears the unit. The totals in `parsing` outlive units and files.
 */
#include "parser/units.h"

#include <cstdio>

#include "diag/findings.h"
#include "base/options.h"
#include "exprtype/exprtype.h"
#include "lexer/reader.h"
#include "lexer/tokenizer.h"
#include "modcheck/modcheck.h"
#include "symtab/declare.h"
#include "symtab/symtab.h"
#include "symtab/trace.h"
#include "symtab/transfer.h"
#include "symtab/types.h"

unit_state unit;
parse_state parsing;

// Every change of the order class goes through here: the tokenizer's view of
// it (whether a unit header or PARAMETER without parentheses can still
// come) follows.
static void set_order_level(int level) {
  unit.stmt_level = level;
  modes.unit_start_mode = level == ORDER_NONE;
  modes.specification_mode = level < ORDER_DATA;
}

void reset_unit_state() {
  unit = unit_state{};
  // The new unit_state already has this level; the call is needed to bring the tokenizer's modes
  // in line.
  set_order_level(ORDER_NONE);
  modes.integer_only_context = false;
}

void reset_parser_for_file() {
  reset_unit_state();
  in_assignment_rhs = false;
}

void reset_parser_for_run() {
  parsing = parse_state{};
  reset_unit_state();
}

void check_stmt_order(const token_rec& stmt, order_class level) {
  if (unit.stmt_level > level)
    report(finding::statement_order, stmt.line, NO_COLUMN);
  // The class may go down here: a PARAMETER at level 4 is reported, and later statements are then
  // judged against 3.
  set_order_level(level);
}

// The line of a statement token, or where the tokenizer is.
static unsigned line_of(const token_rec* stmt) { return stmt ? stmt->line : window.line_now; }

void end_of_module(const token_rec* stmt) {
  parsing.units_processed++;
  // With no unit open the tables stay untouched, but the count above and the reset below still
  // happen.
  if (unit.open_unit != NO_UNIT) {
    if (unit.executable_count == 0 && unit.unit_type != TYPE_BLOCKDATA)
      report(finding::no_executable_statements, line_of(stmt), NO_COLUMN);
    if (opt::list && stmt) echo_source_line(stmt->line);
    check_declarations(unit.open_unit);
    // module_checks reads the local table as this transfer leaves it, so it must run after this
    // and before reset_unit_tables.
    transfer_to_global(unit.open_unit, unit.save_all_seen);
    if (opt::local) trace_unit_tables(unit.open_unit);
    module_checks(unit.open_unit,
                  {static_cast<unsigned long>(unit.executable_count),
                   unit.implicit_none_seen});
    reset_unit_tables();
  }
  reset_unit_state();
}

void end_unit_if_open(const token_rec* stmt) {
  if (unit.stmt_level > ORDER_NONE) {
    report(stmt ? finding::missing_end_before_statement
                : finding::missing_end_at_end_of_file,
           line_of(stmt), NO_COLUMN);
    end_of_module(stmt);
  }
  // end_of_module has put the level back to ORDER_NONE; a header that came here starts its own
  // unit at ORDER_HEADER.
  set_order_level(ORDER_HEADER);
}

void open_main_program(const token_rec& stmt) {
  token_rec name = stmt;
  make_identifier_token(&name, "%MAIN");
  define_module(TYPE_PROGRAM, 0, nullptr, name, nullptr);
  unit.open_unit = mark_module_name(name);
  unit.unit_type = TYPE_PROGRAM;
}

void open_unit_with(int type, int32_t size, const char* len_text,
                    const token_rec& name, token_rec* dummies) {
  define_module(type, size, len_text, name, dummies);
  unit.open_unit = mark_module_name(name);
}

void open_unnamed_block_data(token_rec& keyword) {
  parsing.unnamed_block_data_count++;
  // Made-up names live as long as the run: the hash table keeps the text.
  static char names[100][8];
  // Count 1 gives %DAT01 in slot 1; count 101 comes back to slot 1 and writes the same text, so a
  // kept name does not change.
  char* name = names[parsing.unnamed_block_data_count % 100];
  snprintf(name, sizeof names[0], "%%DAT%02d", parsing.unnamed_block_data_count % 100);
  token_rec record = keyword;
  make_identifier_token(&record, name);
  open_unit_with(TYPE_BLOCKDATA, 0, nullptr, record, nullptr);
}

void statement_done(const token_rec& stmt) {
  if (unit.open_unit == NO_UNIT) open_main_program(stmt);
  if (modes.stmt_class_now == tok_END) {
    // Must come before end_of_module, which sets open_unit back to NO_UNIT.
    if (parsing.stmt_class_before != tok_RETURN) check_return(unit.open_unit, stmt);
    end_of_module(&stmt);
  }
  parsing.stmt_class_before = modes.stmt_class_now;
  modes.integer_only_context = false;
  unit.stmt_line = stmt.line;
}

void report_no_path_to(const token_rec& stmt) {
  report(finding::no_path_to_statement, stmt.line, NO_COLUMN);
}

void unit_header_done() {
  unit.executable_count = 0;
  unit.stmt_is_executable = false;
}

void specification_done() { unit.stmt_is_executable = false; }

static void count_executable() {
  set_order_level(ORDER_EXECUTABLE);
  unit.executable_count++;
  unit.stmt_is_executable = true;
}

void executable_done(bool stmt_function_definition) {
  // Once the level is past ORDER_DATA, even a statement function definition counts as executable.
  if (stmt_function_definition && unit.stmt_level <= ORDER_DATA) {
    set_order_level(ORDER_DATA);
    unit.stmt_is_executable = false;
  } else {
    count_executable();
  }
}

void block_statement_done() { count_executable(); }

// A statement that failed to parse counts as executable, so that a unit is
// not also reported as having no executable statements.
void failed_statement_done() {
  unit.stmt_is_executable = true;
  unit.executable_count++;
  // Raising the level lets end_unit_if_open find something to end even when the unit's first
  // statement failed.
  if (unit.stmt_level == ORDER_NONE) set_order_level(ORDER_HEADER);
}

void entry_or_format_order() {
  if (unit.stmt_level <= ORDER_HEADER) set_order_level(ORDER_IMPLICIT);
}

// Level 0 or 1 becomes 2, levels 2 and 3 stay, and 4 or 5 is reported if above 3 and drops to 3.
void parameter_order(const token_rec& stmt) {
  if (unit.stmt_level <= ORDER_HEADER)
    set_order_level(ORDER_IMPLICIT);
  else if (unit.stmt_level >= ORDER_DATA)
    check_stmt_order(stmt, ORDER_SPECIFICATION);
}

void data_order() {
  // DATA after executable statements leaves level 5 as it is, without a report.
  if (unit.stmt_level <= ORDER_SPECIFICATION) set_order_level(ORDER_DATA);
}
