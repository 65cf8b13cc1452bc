#include "parser/units.h"

#include <cstdio>

#include "diag/findings.h"
#include "base/options.h"
#include "lexer/reader.h"
#include "lexer/tokenizer.h"
#include "modcheck/modcheck.h"
#include "symtab/declare.h"
#include "symtab/symtab.h"
#include "symtab/transfer.h"
#include "symtab/types.h"

int executable_count = 0;
bool stmt_is_executable = false;
bool this_stmt_transfers = false;
bool prev_stmt_transfers = false;
int open_unit = NO_UNIT;
int unit_type = TYPE_PROGRAM;
int stmt_class_before = 0;
unsigned stmt_line = 0;
bool implicit_seen = false, implicit_none_seen = false, save_all_seen = false;
int unnamed_block_data_count = 0;
unsigned long units_processed = 0;
token_rec stmt_first_token;

int stmt_level = ORDER_NONE;

// Every change of the order class goes through here: the tokenizer's view of
// it (whether a unit header or PARAMETER without parentheses can still
// come) follows.
static void set_order_level(int level) {
  stmt_level = level;
  unit_start_mode = level == ORDER_NONE;
  specification_mode = level < ORDER_DATA;
}

void init_parser_state() {
  init_tokenizer_state();
  stmt_start_mode = true;
  implicit_mode = letter_mode = false;
  implicit_seen = implicit_none_seen = save_all_seen = false;
  last_token_class = tok_EOS;
  complex_context = false;
  set_order_level(ORDER_NONE);
  stmt_line = 0;
}

void check_stmt_order(const token_rec& stmt, order_class level) {
  if (stmt_level > level)
    report(finding::statement_order, stmt.line, NO_COLUMN);
  set_order_level(level);
}

// The line of a statement token, or where the tokenizer is.
static unsigned line_of(const token_rec* stmt) { return stmt ? stmt->line : line_now; }

void end_of_module(const token_rec* stmt) {
  units_processed++;
  if (open_unit != NO_UNIT) {
    if (executable_count == 0 && unit_type != TYPE_BLOCKDATA)
      report(finding::no_executable_statements, line_of(stmt), NO_COLUMN);
    if (opt::list && stmt) echo_source_line(stmt->line);
    check_declarations(open_unit);
    transfer_to_global(open_unit);
    module_checks(open_unit);
    reset_unit_tables();
  }
  executable_count = 0;
  set_order_level(ORDER_NONE);
  open_unit = NO_UNIT;
  implicit_seen = implicit_none_seen = save_all_seen = false;
  stmt_line = 0;
  integer_only_context = false;
}

void end_unit_if_open(const token_rec* stmt) {
  if (stmt_level > ORDER_NONE) {
    report(stmt ? finding::missing_end_before_statement
                : finding::missing_end_at_end_of_file,
           line_of(stmt), NO_COLUMN);
    end_of_module(stmt);
    prev_stmt_transfers = this_stmt_transfers = false;
  }
  set_order_level(ORDER_HEADER);
}

void open_main_program(const token_rec& stmt) {
  token_rec name = stmt;
  make_identifier_token(&name, "%MAIN");
  define_module(TYPE_PROGRAM, 0, nullptr, name, nullptr);
  open_unit = mark_module_name(name);
  unit_type = TYPE_PROGRAM;
}

void open_unit_with(int type, int32_t size, const char* len_text,
                    const token_rec& name, token_rec* dummies) {
  define_module(type, size, len_text, name, dummies);
  open_unit = mark_module_name(name);
}

void open_unnamed_block_data(token_rec& keyword) {
  unnamed_block_data_count++;
  // Made-up names live as long as the run: the hash table keeps the text.
  static char names[100][8];
  char* name = names[unnamed_block_data_count % 100];
  snprintf(name, sizeof names[0], "%%DAT%02d", unnamed_block_data_count % 100);
  token_rec record = keyword;
  make_identifier_token(&record, name);
  open_unit_with(TYPE_BLOCKDATA, 0, nullptr, record, nullptr);
}

void statement_done(const token_rec& stmt) {
  if (open_unit == NO_UNIT) open_main_program(stmt);
  if (stmt_class_now == tok_END) {
    if (stmt_class_before != tok_RETURN) check_return(open_unit, stmt);
    end_of_module(&stmt);
    prev_stmt_transfers = this_stmt_transfers = false;
  }
  stmt_class_before = stmt_class_now;
  integer_only_context = false;
  stmt_line = stmt.line;
}

void labeled_statement_done() {
  if (stmt_is_executable) prev_stmt_transfers = this_stmt_transfers;
}

void unlabeled_statement_done(const token_rec& stmt) {
  if (!stmt_is_executable) return;
  if (prev_stmt_transfers)
    report(finding::no_path_to_statement, stmt.line, NO_COLUMN);
  prev_stmt_transfers = this_stmt_transfers;
}

void unit_header_done() {
  executable_count = 0;
  stmt_is_executable = false;
}

void specification_done() { stmt_is_executable = false; }

static void count_executable() {
  set_order_level(ORDER_EXECUTABLE);
  executable_count++;
  stmt_is_executable = true;
}

void executable_done(bool stmt_function_definition) {
  if (stmt_function_definition && stmt_level <= ORDER_DATA) {
    set_order_level(ORDER_DATA);
    stmt_is_executable = false;
  } else {
    count_executable();
  }
}

void block_statement_done() { count_executable(); }

// A statement that failed to parse counts as executable, so that a unit is
// not also reported as having no executable statements.
void failed_statement_done() {
  stmt_is_executable = true;
  executable_count++;
  if (stmt_level == ORDER_NONE) set_order_level(ORDER_HEADER);
}

void entry_or_format_order() {
  if (stmt_level <= ORDER_HEADER) set_order_level(ORDER_IMPLICIT);
}

void parameter_order(const token_rec& stmt) {
  if (stmt_level <= ORDER_HEADER)
    set_order_level(ORDER_IMPLICIT);
  else if (stmt_level >= ORDER_DATA)
    check_stmt_order(stmt, ORDER_SPECIFICATION);
}

void data_order() {
  if (stmt_level <= ORDER_SPECIFICATION) set_order_level(ORDER_DATA);
}
