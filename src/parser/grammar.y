/* The grammar of the accepted Fortran language.

   A source file is one derivation of source_file: a flat sequence of
   statements, each ended by the tokenizer's end-of-statement mark.  Program
   units are not nested here; the actions of the header statements and of END
   decide where a unit begins and ends.

   The rules are listed in the order of their numbers (the numbers in the
   comments are the rule numbers Bison gives them, and the ones the report
   and the tests name).  A nonterminal whose alternatives are not numbered
   one after the other appears in several rule groups.

   Nonterminals that have only an empty rule (program_unit_start,
   if_condition_start, letter_mode_on, label_start, ...) mark the point inside
   a statement at which an action must run before the rest of the statement
   is read.  They rely on default reductions: a state whose only action is a
   reduction reduces without asking the tokenizer for a lookahead, so a mode
   switched in such an action applies to the very next token.

   Besides the mode switches, the actions written here make the reports of
   the nonstandard constructs and end error recovery; the other work of each
   rule is added by the semantic actions.  */

%require "3.8"

%define api.prefix {grammar_}
%define api.pure full
/* The value stack holds pointers to records kept in parser_values
   (parser/value_records.h); each token, and each reduction that builds a
   value of its own, takes a record there.  $$ starts as $1, the same record,
   so an action that changes $$ and then reads $1 (directly or through a
   function that takes both) first gives $$ a copy of its own
   (value_copy). */
%define api.value.type {token_rec*}
/* The token codes come from base/tokens.def (through base/token.h); Bison's
   own enumeration of them gets a prefix so that the two do not collide. */
%define api.token.prefix {gram_}
%define parse.error custom
%define parse.trace
%define lr.type lalr
%define lr.default-reduction most

%expect 0
%start source_file

%code requires {
#include "base/token.h"
}

%code top {
#include <cstring>

#include "diag/findings.h"
#include "base/options.h"
#include "parser/grammar.h"

// The parser's own names (yydebug, yyparse, ...) become macros for their
// grammar_ forms below this point, which would rename opt::yydebug too; the
// option is read here, ahead of them.
static bool trace_option() { return opt::yydebug; }

// Bison makes two parsers of this grammar: this one, with its trace, and
// the one of parser/grammar_quiet.cpp, made with the skeleton
// parser/quiet_parser.m4, without it; its entry point is grammar_parse_quiet.
// Both walk the same automaton with the same actions; the quiet one makes no
// test of the trace flag at each step and keeps less bookkeeping.
// run_grammar picks one.
#ifdef SCRUTOR_QUIET_GRAMMAR
#define grammar_parse grammar_parse_quiet
#else
int grammar_parse_quiet();
#endif
}

%code {
#include <climits>
#include <initializer_list>
#include <string>

#include "lexer/include.h"
#include "lexer/tokenizer.h"
#include "parser/parser.h"
#include "parser/units.h"
#include "parser/value_records.h"
#include "exprtype/tree.h"
#include "exprtype/assignment.h"
#include "exprtype/exprtype.h"
#include "exprtype/funcref.h"
#include "exprtype/names.h"
#include "symtab/declare.h"
#include "symtab/io_keywords.h"
#include "symtab/symtab.h"
#include "symtab/token_ops.h"
#include "symtab/types.h"
#include "symtab/usage.h"

// The type specification being parsed: type statements, FUNCTION prefixes,
// IMPLICIT.  Every item of the statement reads it.
static int decl_type = TYPE_UNDEF;
static int32_t decl_size = 0;
static const char* decl_len_text = nullptr;
// The CHARACTER length was (*), or a parenthesised expression.
static bool decl_len_adjustable = false;
static bool decl_len_is_expr = false;

// The I/O statement being parsed: control items seen so far, and whether
// the list-directed internal-file report was made.  The flags
// io_internal_file and io_list_directed (symtab/io_keywords.h) belong to
// the same statement.
static int io_item_count = 0;
static bool io_internal_list_reported = false;

// The statement being parsed began with a statement function head.
static bool stmt_function_head = false;

// $$ as a record of its own holding a copy of `from`.
static token_rec* value_copy(const token_rec* from) { return parser_values.copy(*from); }

// The value of an empty rule, used by the rules above it: a cleared record
// (its $$ would otherwise be whatever pointer lies just above the stack
// top).
static token_rec* new_value() { return parser_values.fresh(); }

// At the end of a statement no record is in use but the lookahead's, when
// one has been read.
static void recycle_values(int lookahead, token_rec** lookahead_value) {
  parser_values.recycle(lookahead == gram_GRAMMAR_EMPTY ? nullptr : lookahead_value);
}

static bool is_name_record(const token_rec& r) { return (r.attr & attr_name) != 0; }

// The value of a bound that is an integer with a known value, else 0 (not
// known).
static int32_t known_integer(const token_rec& bound) {
  if (expr_type(bound) != TYPE_INTEGER || !(bound.attr & attr_value_known)) return 0;
  const int64_t v = bound.value.integer;
  return v > INT32_MAX || v < INT32_MIN ? 0 : int32_t(v);
}

// The extent of lower:upper when both are known.
static int32_t bound_extent(const token_rec& lower, const token_rec& upper) {
  if (expr_type(lower) != TYPE_INTEGER || !(lower.attr & attr_value_known) ||
      expr_type(upper) != TYPE_INTEGER || !(upper.attr & attr_value_known))
    return 0;
  const int64_t extent = upper.value.integer - lower.value.integer + 1;
  return extent > INT32_MAX || extent < INT32_MIN ? 0 : int32_t(extent);
}

// The number of elements of an array so far; 0 when unknown or too large.
static int32_t multiply_extents(int32_t elements, int32_t extent) {
  const int64_t product = int64_t(elements) * extent;
  return product > INT32_MAX || product < INT32_MIN ? 0 : int32_t(product);
}

// The length of a length record: (*) is -1.
static int32_t length_of(const token_rec& len) {
  const int64_t v = len.value.integer;
  return v > INT32_MAX || v < -1 ? 1 : int32_t(v);
}

// The length text of a length record written as an expression, else none.
static const char* length_text(const token_rec& len) {
  if (!len.len_expr_flag) return nullptr;
  return tree_to_text(len.left ? len.left : &len);
}

// A made-up name token ("%BLANK") placed at `at`.
static token_rec made_up_name(const token_rec& at, const char* name) {
  token_rec r = at;
  r.left = r.next = nullptr;
  r.attr = 0;
  make_identifier_token(&r, name);
  return r;
}

// Attribute bit of a COMMON or NAMELIST list item followed by a comma.
constexpr int32_t attr_comma_follows = 0x10000;

// COMMON and NAMELIST lists: two items without a comma between them.
static void missing_comma_before(const token_rec& list, const token_rec& item) {
  if (!(list.attr & attr_comma_follows))
    report(finding::missing_comma, item.line, item.col > 1 ? item.col - 1 : item.col);
}

// The list takes the new item's comma flag and position; the item is
// prepended.
static void append_list_item(token_rec& list, const token_rec& item) {
  list.next = prepend_token(list.next, item);
  list.attr = (list.attr & ~attr_comma_follows) | (item.attr & attr_comma_follows);
  list.line = item.line;
  list.col = item.col;
}

static void trailing_comma_at(const token_rec& last) {
  if (last.attr & attr_comma_follows) report(finding::trailing_comma, last.line, last.col);
}

// A character item's own length flags from the type specification.
static void take_spec_length_flags(token_rec& item) {
  item.len_star_flag = decl_len_adjustable;
  item.len_expr_flag = decl_len_is_expr;
}

// An item with its own length record.
static void declare_with_own_length(token_rec& item, const token_rec& len) {
  item.len_star_flag = len.len_star_flag;
  item.len_expr_flag = len.len_expr_flag;
  declare_var_type(item, decl_type, length_of(len),
                   tree_to_text(len.left ? len.left : &len));
}

// The start of an I/O statement with a control list or a unit.
static void start_io_statement() {
  io_item_count = 0;
  io_internal_file = io_list_directed = io_internal_list_reported = false;
}

// The I/O statement code: END FILE counts as ENDFILE.
static int io_statement_code() {
  return modes.stmt_class_now == tok_END ? tok_ENDFILE : modes.stmt_class_now;
}

// A control item without a keyword: the unit (first) or the format
// (second).
static void positional_io_item(const token_rec& record) {
  if (record.token_code == '*') {
    if (io_item_count == 1) io_list_directed = true;
    return;
  }
  const token_rec item = record;
  if (!is_name_record(item)) return;
  const int type = expr_type(item);
  if (io_item_count == 0 && type == TYPE_CHARACTER) {
    io_internal_file = true;
    if (modes.stmt_class_now == tok_WRITE) note_set(item);
  } else if (io_item_count == 1 && type == TYPE_NAMELIST) {
    note_io_namelist(item, modes.stmt_class_now);
  }
  note_used(item);
}

// The two letters of an IMPLICIT range: attr holds the letter.
static void implicit_range(const token_rec& first, const token_rec& last) {
  set_implicit(decl_type, decl_size, decl_len_text, first.attr, last.attr);
}

// Both stacks start with room for 200 entries and double when full, up to
// 10000 entries; beyond that the parse stops with "parser stack overflow".
#define YYINITDEPTH 200
#define YYMAXDEPTH 10000

static int grammar_lex(token_rec** value);
static void grammar_error(const char* message);

// Attribute bits the grammar keeps in a record's attr.
// On a function name: modes.complex_context was on when the name was read.
constexpr int32_t attr_saved_complex_context = 0x2000;
// On a DO statement: a DO WHILE, or a DO without a label.
constexpr int32_t attr_nonstd_do = 0x20000;

// A finding at a token.
static void report_at(finding id, const token_rec& at) {
  report(id, at.line, at.col);
}

// FUNCTION name without a parenthesised dummy list: reported at the column
// just after the name.
static void missing_parentheses_after(const token_rec& name) {
  const unsigned length = name.text_ref ? unsigned(strlen(name.text_ref)) : 0;
  report(finding::function_noparen, name.line, name.col + length);
}

// In letter mode '$' and '_' come as letter tokens too; attr holds the
// letter in upper case.
static bool is_alphabetic(const token_rec& letter) {
  return letter.attr >= 'A' && letter.attr <= 'Z';
}

// A '$' or '_' among the letters of IMPLICIT, reported at `at` when the
// keyword for that character is on; true when reported.
static bool nonalphabetic_letter(const token_rec& letter, const token_rec& at) {
  if (letter.attr == '$')
    return report(finding::implicit_letter_dollarsign, at.line, at.col);
  if (letter.attr == '_')
    return report(finding::implicit_letter_underscore, at.line, at.col);
  return false;
}

// A function name switches modes.complex_context on for its arguments and keeps
// the setting it found, which the end of the reference puts back.
static void save_complex_context(token_rec& name) {
  if (modes.complex_context)
    name.attr |= attr_saved_complex_context;
  else
    name.attr &= ~attr_saved_complex_context;
}

static void restore_complex_context(const token_rec& name) {
  modes.complex_context = (name.attr & attr_saved_complex_context) != 0;
}

// The %token lines below restate base/tokens.def; the compiler holds them to
// it.  Each row is a token of this grammar with the row's code, and the rows
// are declared in their order and one after another: Bison numbers the
// named tokens it is given from just after its undefined token, so a token
// declared before or between them moves every row after it.  (A token
// declared after the last row is caught at the end of the file.)
namespace token_list_check {
enum row_position : int {
#define TOKEN(name, code) position_of_##name,
#include "base/tokens.def"
#undef TOKEN
};
#define TOKEN(name, code)                                                   \
  static_assert(int(gram_##name) == int(name),                              \
                "grammar.y gives " #name " another code than base/tokens.def"); \
  static_assert(int(YYSYMBOL_##name) ==                                      \
                    int(YYSYMBOL_YYUNDEF) + 1 + int(position_of_##name),     \
                "grammar.y declares " #name                                  \
                " out of the order of base/tokens.def");
#include "base/tokens.def"
#undef TOKEN
}  // namespace token_list_check
static_assert(int(gram_GRAMMAR_error) == int(tok_error));

// On a function name: in_assignment_rhs was on when the name was read.
constexpr int32_t attr_saved_rhs_context = 0x8000;

// The arguments of a function are not the right side of an assignment
// itself; the end of the reference (or of the substring the name turned
// out to begin) puts the setting back.
static void save_rhs_context(token_rec& name) {
  if (in_assignment_rhs)
    name.attr |= attr_saved_rhs_context;
  else
    name.attr &= ~attr_saved_rhs_context;
  in_assignment_rhs = false;
}

static void restore_rhs_context(const token_rec& name) {
  if (name.attr & attr_saved_rhs_context) in_assignment_rhs = true;
}

// The opening parenthesis of the last substring range: the operator of the
// substring's tree node.
static token_rec saved_paren_token;

// The record of a label reference and of an alternate-return '*'.
static void make_label_record(token_rec& r) {
  r.token_code = pack_type(CLASS_LABEL, TYPE_LABEL);
  r.size = 0;
  r.attr = 0;
}

static void mark_used_if_name(const token_rec& e) {
  if (e.attr & attr_name) note_used(e);
}

// A binary operator: typed, and its tree built over the operands.  The
// result may be the left operand's own record: the typing reads the left
// operand after it has written its result, so it writes into a record of
// its own first.
static void binary_op(const token_rec& left, const token_rec& op,
                      const token_rec& right, token_rec& result) {
  token_rec* node = make_tree_node(op, &left, &right);
  token_rec typed;
  typed.value = left.value;
  binary_expr_type(left, op, right, typed);
  result.token_code = typed.token_code;
  result.size = typed.size;
  result.attr = typed.attr;
  result.value = typed.value;
  result.left = node;
}

static void unary_op(const token_rec& op, const token_rec& operand,
                     token_rec& result) {
  token_rec* node = make_tree_node(op, &operand, nullptr);
  unary_expr_type(op, operand, result);
  result.left = node;
}

// A literal of type `type` and size `size`.
static void literal_type(token_rec& r, int type, int32_t size) {
  r.token_code = type;
  r.size = size;
}

// A subscripted name: the subscripts are checked against the array, and the
// tree gets the subscripts in source order.
static void array_element(const token_rec& name, const token_rec& paren,
                          token_rec& subscripts, token_rec& result) {
  token_rec* node =
      make_call_node(paren, name, copy_in_source_order(subscripts.next));
  check_array_reference(name, &subscripts);
  result.attr = (result.attr & ~attr_array) | attr_array_element;
  result.left = node;
  result.next = nullptr;
}

// A substring of `string`: its length, and a tree node of the range's
// parenthesis over the string and the range.
static void substring_of(const token_rec& string, const token_rec& range,
                         token_rec& result) {
  token_rec* node = make_tree_node(saved_paren_token, &string, &range);
  result.size = substring_length(string, range);
  // A substring of anything but a string has been reported; its type is
  // left unknown so that no further message follows from it.
  if (expr_type(string) != TYPE_CHARACTER) result.token_code = TYPE_UNDEF;
  result.left = node;
  result.next = nullptr;
}

// A substring range from its two indices (null when omitted).  An index
// record carries its value in `size` (substring_index).
static void substring_range(token_rec& range, const token_rec& paren,
                            const token_rec& colon, const token_rec* first,
                            const token_rec* last) {
  const token_rec omitted = placeholder_token();
  saved_paren_token = paren;
  range.token_code = first ? first->size : 1;
  range.attr = last ? last->size : 0;
  range.left = make_tree_node(colon, first ? first : &omitted, last ? last : &omitted);
  range.next = nullptr;
}

// The type of a DO index and of its bounds: reports of mixed kinds.
static void check_do_types(const token_rec& index, const token_rec& equals,
                           const token_rec& bounds) {
  const int ti = expr_type(index), tb = expr_type(bounds);
  if (ti == TYPE_UNDEF || tb == TYPE_UNDEF) return;
  const bool int_index = ti == TYPE_INTEGER, int_bounds = tb == TYPE_INTEGER;
  if (int_index && !int_bounds)
    report_at(finding::do_index_bounds_mismatch, equals);
  else if (!int_index && int_bounds)
    report_at(finding::do_index_not_integer, index);
  else if (!int_index && !int_bounds)
    report_at(finding::real_do_bounds, bounds);
}

// The type of loop bounds: the first that is not integer, else integer.
static int bounds_type(const token_rec* const* bounds, int n) {
  for (int i = 0; i < n; i++)
    if (expr_type(*bounds[i]) != TYPE_INTEGER) return expr_type(*bounds[i]);
  return TYPE_INTEGER;
}

static bool type_in(int type, std::initializer_list<int> types) {
  for (int t : types)
    if (type == t) return true;
  return false;
}

// A condition or bound of a type outside `allowed` (an unknown type has
// been reported where it arose).
static void require_type(const token_rec& e, std::initializer_list<int> allowed,
                         finding id) {
  const int t = expr_type(e);
  if (t != TYPE_UNDEF && !type_in(t, allowed)) report_at(id, e);
}
}

/* Terminals, with the codes of base/tokens.def, in its order.  A one-character token is its
   own character.  tok_bad_token, tok_placeholder and tok_spare are accepted
   by no rule: the tokenizer's bad token is always a syntax error, the
   placeholder only ever stands in a record made by an action, and code 343
   completes the list. */
%token tok_EOS 127  /* end of statement */

/* Names and labels. */
%token tok_identifier 258
%token tok_array_identifier 259
%token tok_label 260

/* Constants. */
%token tok_integer_const 261
%token tok_real_const 262
%token tok_dp_const 263
%token tok_quad_const 264
%token tok_complex_const 265
%token tok_dcomplex_const 266
%token tok_logical_const 267
%token tok_string 268
%token tok_hollerith 269

/* Inside FORMAT and IMPLICIT letter lists. */
%token tok_edit_descriptor 270
%token tok_letter 271

/* Operators. */
%token tok_relop 272
%token tok_AND 273
%token tok_OR 274
%token tok_EQV 275
%token tok_NEQV 276
%token tok_NOT 277
%token tok_power 278
%token tok_concat 279

/* Keywords. */
%token tok_ACCEPT 280
%token tok_ASSIGN 281
%token tok_BACKSPACE 282
%token tok_BLOCK 283
%token tok_BLOCKDATA 284
%token tok_BYTE 285
%token tok_CALL 286
%token tok_CHARACTER 287
%token tok_CLOSE 288
%token tok_COMMON 289
%token tok_COMPLEX 290
%token tok_CONTINUE 291
%token tok_DATA 292
%token tok_DIMENSION 293
%token tok_DO 294
%token tok_DOUBLE 295
%token tok_DOUBLECOMPLEX 296
%token tok_DOUBLEPRECISION 297
%token tok_DOWHILE 298
%token tok_ELSE 299
%token tok_ELSEIF 300
%token tok_END 301
%token tok_ENDDO 302
%token tok_ENDFILE 303
%token tok_ENDIF 304
%token tok_ENTRY 305
%token tok_EQUIVALENCE 306
%token tok_EXTERNAL 307
%token tok_FILE 308
%token tok_FORMAT 309
%token tok_FUNCTION 310
%token tok_GO 311
%token tok_GOTO 312
%token tok_IF 313
%token tok_IMPLICIT 314
%token tok_INCLUDE 315
%token tok_INQUIRE 316
%token tok_INTEGER 317
%token tok_INTRINSIC 318
%token tok_LOGICAL 319
%token tok_NAMELIST 320
%token tok_NONE 321
%token tok_OPEN 322
%token tok_PARAMETER 323
%token tok_PAUSE 324
%token tok_POINTER 325
%token tok_PRECISION 326
%token tok_PRINT 327
%token tok_PROGRAM 328
%token tok_READ 329
%token tok_REAL 330
%token tok_RETURN 331
%token tok_REWIND 332
%token tok_SAVE 333
%token tok_STOP 334
%token tok_SUBROUTINE 335
%token tok_THEN 336
%token tok_TO 337
%token tok_TYPE 338
%token tok_WHILE 339
%token tok_WRITE 340

/* Codes that no rule accepts. */
%token tok_bad_token 341
%token tok_placeholder 342
%token tok_spare 343

/* Operator precedence is built into the layers of the expression rules
   (expr, log_disjunct, log_term, ..., char_expr, primary), which fix the
   binding and the grouping of every operator.  Two choices are left:

   - a relational operator does not associate: in a .LT. b .LT. c the second
     .LT. is a syntax error;

   - after READ (, BACKSPACE (, ENDFILE ( or REWIND ( and an expression, a ')'
     could close a parenthesised expression that begins a format or unit
     (READ (F), X) or the control list.  It closes the control list: the
     expression is reduced to the unit (rule 344, given the precedence of
     ')'), so that READ (5) X and BACKSPACE (5) have their standard meaning. */
%left ')'
%nonassoc tok_relop

%%

/* ---- File and statement structure -------------------------------------- */

source_file
    : statement_list                                             /* 1 */
    | %empty                                                     /* 2 */
    ;

statement_list
    : statement                                                  /* 3 */
        { $$ = nullptr; recycle_values(yychar, &yylval); }
    | statement_list statement                                   /* 4 */
        { $$ = nullptr; recycle_values(yychar, &yylval); }
    ;

statement
    : source_stmt                                                /* 5 */
        { statement_done(parsing.stmt_first_token); stmt_function_head = false; }
    | include_stmt                                               /* 6 */
    | tok_EOS                                                    /* 7 */
    ;

source_stmt
    : optionally_labeled_stmt                                    /* 8 */
    | end_line                                                   /* 9 */
    ;

optionally_labeled_stmt
    : tok_label stmt_body                                        /* 10 */
        { labeled_statement_done(); }
    | stmt_body                                                  /* 11 */
        { unlabeled_statement_done(parsing.stmt_first_token); }
    ;

stmt_body
    : unit_header_stmt                                           /* 12 */
        { unit_header_done(); }
    | specification_stmt                                         /* 13 */
        { specification_done(); }
    | executable_stmt                                            /* 14 */
        { executable_done(stmt_function_head); }
    | block_stmt                                                 /* 15 */
        { block_statement_done(); }
    | error tok_EOS                                              /* 16 */
        { $$ = value_copy($1); $$->line = parsing.stmt_first_token.line; failed_statement_done();
          modes.complex_context = false;
          in_assignment_rhs = false;
          modes.format_mode = false;
          modes.integer_only_context = false;
          yyerrok;
        }
    ;

unit_header_stmt
    : program_stmt                                               /* 17 */
        { unit.unit_type = TYPE_PROGRAM; }
    | function_stmt                                              /* 18 */
        { unit.unit_type = TYPE_SUBROUTINE; }
    | subroutine_stmt                                            /* 19 */
        { unit.unit_type = TYPE_SUBROUTINE; }
    | block_data_stmt                                            /* 20 */
        { unit.unit_type = TYPE_BLOCKDATA; }
    ;

end_line
    : end_stmt                                                   /* 21 */
    | tok_label end_stmt                                         /* 22 */
    ;

end_stmt
    : tok_END tok_EOS                                            /* 23 */
    ;

include_stmt
    : tok_INCLUDE tok_string tok_EOS                             /* 24 */
        { report_at(finding::include_statement, *$1); start_include_file(std::string($2->value.text ? $2->value.text : "", size_t($2->size > 0 ? $2->size : 0)), $1->line); }
    ;

specification_stmt
    : anywhere_stmt                                              /* 25 */
        { entry_or_format_order(); }
    | parameter_stmt                                             /* 26 */
        { parameter_order(parsing.stmt_first_token); }
    | implicit_stmt                                              /* 27 */
        { check_stmt_order(parsing.stmt_first_token, ORDER_IMPLICIT); }
    | data_stmt                                                  /* 28 */
        { data_order(); }
    | declaration_stmt                                           /* 29 */
        { check_stmt_order(parsing.stmt_first_token, ORDER_SPECIFICATION); }
    ;

anywhere_stmt
    : entry_stmt                                                 /* 30 */
        { unit.this_stmt_transfers = unit.prev_stmt_transfers = false; }
    | format_stmt                                                /* 31 */
    ;

declaration_stmt
    : dimension_stmt                                             /* 32 */
    | equivalence_stmt                                           /* 33 */
    | common_stmt                                                /* 34 */
    | namelist_stmt                                              /* 35 */
    | type_stmt                                                  /* 36 */
    | external_stmt                                              /* 37 */
    | intrinsic_stmt                                             /* 38 */
    | save_stmt                                                  /* 39 */
    | pointer_stmt                                               /* 40 */
    ;

executable_stmt
    : transfer_stmt                                              /* 41 */
        { unit.this_stmt_transfers = true; }
    | plain_executable_stmt                                      /* 42 */
        { unit.this_stmt_transfers = false; }
    ;

transfer_stmt
    : unconditional_goto_stmt                                    /* 43 */
    | assigned_goto_stmt                                         /* 44 */
    | arithmetic_if_stmt                                         /* 45 */
    | stop_stmt                                                  /* 46 */
    | return_stmt                                                /* 47 */
    ;

plain_executable_stmt
    : assignment_stmt                                            /* 48 */
    | assign_stmt                                                /* 49 */
    | computed_goto_stmt                                         /* 50 */
    | continue_stmt                                              /* 51 */
    | pause_stmt                                                 /* 52 */
    | read_stmt                                                  /* 53 */
    | accept_stmt                                                /* 54 */
    | write_stmt                                                 /* 55 */
    | print_stmt                                                 /* 56 */
    | type_out_stmt                                              /* 57 */
    | rewind_stmt                                                /* 58 */
    | backspace_stmt                                             /* 59 */
    | endfile_stmt                                               /* 60 */
    | open_stmt                                                  /* 61 */
    | close_stmt                                                 /* 62 */
    | inquire_stmt                                               /* 63 */
    | call_stmt                                                  /* 64 */
    ;

block_stmt
    : block_opening_stmt                                         /* 65 */
        { unit.this_stmt_transfers = false; }
    | block_continuing_stmt                                      /* 66 */
        { unit.this_stmt_transfers = unit.prev_stmt_transfers = false; }
    ;

block_opening_stmt
    : logical_if_stmt                                            /* 67 */
    | block_if_stmt                                              /* 68 */
    | do_stmt                                                    /* 69 */
        { if ($1->attr & attr_nonstd_do) report_at(finding::do_enddo, *$1); }
    | end_do_stmt                                                /* 70 */
        { report_at(finding::do_enddo, *$1); }
    ;

block_continuing_stmt
    : else_if_stmt                                               /* 71 */
    | else_stmt                                                  /* 72 */
    | end_if_stmt                                                /* 73 */
    ;

/* ---- Program unit headers and ENTRY ------------------------------------ */

program_unit_start
    : %empty                                                     /* 74 */
        { end_unit_if_open($0); }
    ;

program_stmt
    : tok_PROGRAM program_unit_start symbolic_name tok_EOS       /* 75 */
        { open_unit_with(TYPE_PROGRAM, 0, nullptr, *$3, nullptr); }
    ;

entry_stmt
    : tok_ENTRY symbolic_name tok_EOS                            /* 76 */
        { declare_entry(*$2, nullptr, unit.open_unit); }
    | tok_ENTRY symbolic_name '(' dummy_arg_list_opt ')' tok_EOS /* 77 */
        { declare_entry(*$2, $4, unit.open_unit); }
    ;

function_stmt
    : function_header                                            /* 78 */
    ;

function_header
    : typed_function_handle symbolic_name tok_EOS                /* 79 */
        { open_unit_with(decl_type, decl_size, decl_len_text, *$2, nullptr); missing_parentheses_after(*$2); }
    | typed_function_handle symbolic_name '(' dummy_arg_list_opt ')'
        tok_EOS                                                    /* 80 */
        { open_unit_with(decl_type, decl_size, decl_len_text, *$2, $4); }
    | untyped_function_handle symbolic_name tok_EOS              /* 81 */
        { open_unit_with(TYPE_UNDEF, 0, nullptr, *$2, nullptr); missing_parentheses_after(*$2); }
    | untyped_function_handle symbolic_name '(' dummy_arg_list_opt ')'
        tok_EOS                                                    /* 82 */
        { open_unit_with(TYPE_UNDEF, 0, nullptr, *$2, $4); }
    ;

typed_function_handle
    : type_spec function_keyword                                 /* 83 */
    ;

untyped_function_handle
    : function_keyword                                           /* 84 */
    ;

function_keyword
    : tok_FUNCTION                                               /* 85 */
        { end_unit_if_open($1); }
    ;

type_spec
    : arith_type_spec                                            /* 86 */
    | character_keyword                                          /* 87 */
    | character_spec_with_len                                    /* 88 */
    ;

subroutine_stmt
    : subroutine_header                                          /* 89 */
    ;

subroutine_header
    : subroutine_keyword symbolic_name tok_EOS                   /* 90 */
        { open_unit_with(TYPE_SUBROUTINE, 0, nullptr, *$2, nullptr); }
    | subroutine_keyword symbolic_name '(' dummy_arg_list_opt ')'
        tok_EOS                                                    /* 91 */
        { open_unit_with(TYPE_SUBROUTINE, 0, nullptr, *$2, $4); }
    ;

subroutine_keyword
    : tok_SUBROUTINE                                             /* 92 */
        { end_unit_if_open($1); }
    ;

dummy_arg_list_opt
    : %empty                                                     /* 93 */
        { $$ = new_value(); $$->next = nullptr; }
    | dummy_arg_list                                             /* 94 */
    ;

dummy_arg_list
    : dummy_arg                                                  /* 95 */
        { $$->next = prepend_token(nullptr, *$1); }
    | dummy_arg_list ',' dummy_arg                               /* 96 */
        { $$->next = prepend_token($1->next, *$3); }
    ;

dummy_arg
    : symbolic_name                                              /* 97 */
        { declare_dummy_arg(*$1); primary_from_name(*$1, *$$); }
    | '*'                                                        /* 98 */
        { make_label_record(*$$); }
    ;

block_data_stmt
    : block_data_keyword tok_EOS                                 /* 99 */
        { open_unnamed_block_data(*$1); }
    | block_data_keyword symbolic_name tok_EOS                   /* 100 */
        { open_unit_with(TYPE_BLOCKDATA, 0, nullptr, *$2, nullptr); }
    ;

block_data_keyword
    : tok_BLOCK tok_DATA                                         /* 101 */
        { end_unit_if_open($1); }
    | tok_BLOCKDATA                                              /* 102 */
        { end_unit_if_open($1); }
    ;

/* ---- DIMENSION, EQUIVALENCE, COMMON, NAMELIST -------------------------- */

dimension_stmt
    : tok_DIMENSION array_declarator_list tok_EOS                /* 103 */
    ;

array_declarator_list
    : array_declarator                                           /* 104 */
    | array_declarator_list ',' array_declarator                 /* 105 */
    ;

array_declarator
    : symbolic_name '(' dim_bound_list ')'                       /* 106 */
        { declare_array(*$1, *$3); }
    ;

dim_bound_list
    : dim_bound                                                  /* 107 */
        { $$ = value_copy($1); $$->token_code = 1; $$->attr = $1->attr; $$->next = prepend_token(nullptr, *$1); }
    | dim_bound_list ',' dim_bound                               /* 108 */
        {
          $$->token_code = $1->token_code + 1;
          $$->attr = multiply_extents($1->attr, $3->attr);
          $$->next = prepend_token($1->next, *$3);
        }
    ;

dim_bound
    : dim_bound_expr                                             /* 109 */
        { $$->attr = known_integer(*$1); }
    | dim_bound_expr ':' dim_bound_expr                          /* 110 */
        { $$ = value_copy($1); $$->attr = bound_extent(*$1, *$3); $$->left = make_tree_node(*$2, $1, $3); }
    | '*'                                                        /* 111 */
        { $$->attr = 0; $$->left = nullptr; }
    | dim_bound_expr ':' '*'                                     /* 112 */
        { $$ = value_copy($1); $$->attr = 0; $$->left = make_tree_node(*$2, $1, $3); }
    ;

equivalence_start
    : %empty                                                     /* 113 */
    ;

equivalence_stmt
    : tok_EQUIVALENCE equivalence_start equivalence_set_list tok_EOS /* 114 */
    ;

equivalence_set_list
    : '(' equivalence_item_list ')'                              /* 115 */
    | equivalence_set_list ',' '(' equivalence_item_list ')'     /* 116 */
    ;

equivalence_item_list
    : equivalence_item ',' equivalence_item                      /* 117 */
        { declare_equivalence(*$1, *$3); }
    | equivalence_item_list ',' equivalence_item                 /* 118 */
        { declare_equivalence(*$1, *$3); }
    ;

equivalence_item
    : symbolic_name                                              /* 119 */
        { ensure_local(*$1); }
    | equivalence_array_element                                  /* 120 */
        { ensure_local(*$1); }
    | equivalence_substring                                      /* 121 */
        { ensure_local(*$1); }
    ;

equivalence_array_element
    : symbolic_name '(' subscript_list ')'                       /* 122 */
    ;

equivalence_substring
    : symbolic_name substring_range                              /* 123 */
    | equivalence_array_element substring_range                  /* 124 */
    ;

common_stmt
    : tok_COMMON common_var_list tok_EOS                         /* 125 */
        {
          const token_rec blank = made_up_name(*$1, "%BLANK");
          declare_common_block(blank, $2, unit.stmt_line);
          trailing_comma_at(*$2);
        }
    | tok_COMMON named_common_list tok_EOS                       /* 126 */
        { trailing_comma_at(*$2); }
    | tok_COMMON common_var_list named_common_list tok_EOS       /* 127 */
        {
          const token_rec blank = made_up_name(*$1, "%BLANK");
          declare_common_block(blank, $2, unit.stmt_line);
          trailing_comma_at(*$3);
        }
    ;

named_common_list
    : named_common_group                                         /* 128 */
    | named_common_list named_common_group                       /* 129 */
        { $$ = $2; }
    ;

named_common_group
    : common_block_name common_var_list                          /* 130 */
        { declare_common_block(*$1, $2, unit.stmt_line); $$ = $2; }
    ;

common_block_name
    : '/' symbolic_name '/'                                      /* 131 */
        { $$ = $2; }
    | '/' '/'                                                    /* 132 */
        { *$$ = made_up_name(*$1, "%BLANK"); }
    | tok_concat                                                 /* 133 */
        { *$$ = made_up_name(*$1, "%BLANK"); }
    ;

common_var_list
    : common_var_item                                            /* 134 */
        { $$->next = prepend_token(nullptr, *$1); }
    | common_var_list common_var_item                            /* 135 */
        { missing_comma_before(*$1, *$2); append_list_item(*$$, *$2); }
    ;

common_var_item
    : common_var                                                 /* 136 */
        { $$->attr &= ~attr_comma_follows; }
    | common_var ','                                             /* 137 */
        { $$->attr |= attr_comma_follows; }
    ;

common_var
    : symbolic_name                                              /* 138 */
        { declare_common_var(*$1); primary_from_name(*$1, *$$); }
    | array_declarator                                           /* 139 */
        { declare_common_var(*$1); primary_from_name(*$1, *$$); }
    ;

namelist_stmt
    : tok_NAMELIST namelist_group_list tok_EOS                   /* 140 */
        {
          if ($2->attr & attr_comma_follows) {
            const char* name = slot_name(int($2->value.integer));
            report(finding::trailing_comma, $2->line,
                   $2->col + unsigned(name ? strlen(name) : 0));
          }
          report_at(finding::namelist, *$1);
        }
    ;

namelist_group_list
    : namelist_group                                             /* 141 */
    | namelist_group_list namelist_group                         /* 142 */
        { $$ = $2; }
    ;

namelist_group
    : namelist_group_name namelist_var_list                      /* 143 */
        {
          // The chain is newest first until the namelist keeps it.
          const token_rec last = $2->next ? *$2->next : *$2;
          declare_namelist(*$1, $2, unit.stmt_line);
          *$$ = last;
          $$->next = nullptr;
        }
    ;

namelist_group_name
    : '/' symbolic_name '/'                                      /* 144 */
        { $$ = $2; }
    ;

namelist_var_list
    : namelist_var_item                                          /* 145 */
        { $$->next = prepend_token(nullptr, *$1); }
    | namelist_var_list namelist_var_item                        /* 146 */
        { missing_comma_before(*$1, *$2); append_list_item(*$$, *$2); }
    ;

namelist_var_item
    : symbolic_name                                              /* 147 */
        { primary_from_name(*$1, *$$); $$->attr &= ~attr_comma_follows; }
    | symbolic_name ','                                          /* 148 */
        { primary_from_name(*$1, *$$); $$->attr |= attr_comma_follows; }
    ;

/* ---- Type statements --------------------------------------------------- */

type_stmt
    : arith_type_spec arith_decl_list tok_EOS                    /* 149 */
    | character_keyword char_decl_list tok_EOS                   /* 150 */
    | character_spec_with_len char_decl_list tok_EOS             /* 151 */
    | character_spec_with_len ',' char_decl_list tok_EOS         /* 152 */
    ;

arith_type_spec
    : sizable_type_name                                          /* 153 */
        { decl_size = 0; decl_len_text = nullptr; }
    | sizable_type_name '*' nonzero_unsigned_int                 /* 154 */
        { decl_size = length_of(*$3); decl_len_text = nullptr; report_at(finding::type_size, *$3); }
    | fixed_type_name                                            /* 155 */
    ;

sizable_type_name
    : tok_INTEGER                                                /* 156 */
        { decl_type = TYPE_INTEGER; modes.integer_only_context = true; }
    | tok_REAL                                                   /* 157 */
        { decl_type = TYPE_REAL; modes.integer_only_context = true; }
    | tok_COMPLEX                                                /* 158 */
        { decl_type = TYPE_COMPLEX; modes.integer_only_context = true; }
    | tok_LOGICAL                                                /* 159 */
        { decl_type = TYPE_LOGICAL; modes.integer_only_context = true; }
    ;

fixed_type_name
    : tok_DOUBLE tok_PRECISION                                   /* 160 */
        { decl_type = TYPE_DOUBLE; decl_size = 0; decl_len_text = nullptr; }
    | tok_DOUBLEPRECISION                                        /* 161 */
        { decl_type = TYPE_DOUBLE; decl_size = 0; decl_len_text = nullptr; }
    | tok_DOUBLE tok_COMPLEX                                     /* 162 */
        { decl_type = TYPE_DCOMPLEX; decl_size = 0; decl_len_text = nullptr; report_at(finding::double_complex_type, *$1); }
    | tok_DOUBLECOMPLEX                                          /* 163 */
        { decl_type = TYPE_DCOMPLEX; decl_size = 0; decl_len_text = nullptr; report_at(finding::double_complex_type, *$1); }
    | tok_BYTE                                                   /* 164 */
        { decl_type = TYPE_INTEGER; decl_size = 1; decl_len_text = nullptr; report_at(finding::byte_type, *$1); }
    ;

character_keyword
    : tok_CHARACTER                                              /* 165 */
        {
          decl_type = TYPE_CHARACTER;
          decl_size = 1;
          decl_len_text = nullptr;
          decl_len_adjustable = decl_len_is_expr = false;
          modes.integer_only_context = true;
        }
    ;

character_spec_with_len
    : character_keyword '*' len_spec                             /* 166 */
        {
          decl_size = length_of(*$3);
          decl_len_adjustable = $3->len_star_flag;
          decl_len_is_expr = $3->len_expr_flag;
          decl_len_text = length_text(*$3);
        }
    ;

arith_decl_list
    : arith_decl_item                                            /* 167 */
    | arith_decl_list ',' arith_decl_item                        /* 168 */
    ;

arith_decl_item
    : symbolic_name                                              /* 169 */
        { declare_var_type(*$1, decl_type, decl_size, decl_len_text); }
    | array_declarator                                           /* 170 */
        { declare_var_type(*$1, decl_type, decl_size, decl_len_text); }
    ;

char_decl_list
    : char_decl_item                                             /* 171 */
    | char_decl_list ',' char_decl_item                          /* 172 */
    ;

char_decl_item
    : symbolic_name                                              /* 173 */
        { take_spec_length_flags(*$1); declare_var_type(*$1, decl_type, decl_size, decl_len_text); }
    | symbolic_name '*' len_spec                                 /* 174 */
        { declare_with_own_length(*$1, *$3); }
    | array_declarator                                           /* 175 */
        { take_spec_length_flags(*$1); declare_var_type(*$1, decl_type, decl_size, decl_len_text); }
    | array_declarator '*' len_spec                              /* 176 */
        { declare_with_own_length(*$1, *$3); }
    ;

/* ---- IMPLICIT, lengths, PARAMETER, EXTERNAL, INTRINSIC, POINTER, SAVE -- */

implicit_keyword
    : tok_IMPLICIT                                               /* 177 */
        { modes.implicit_mode = true; }
    ;

implicit_stmt
    : implicit_keyword implicit_spec_list tok_EOS                /* 178 */
        {
          modes.implicit_mode = false;
          if (unit.implicit_none_seen)
            report_at(finding::implicit_after_implicit_none, *$1);
          else
            unit.implicit_seen = true;
        }
    | implicit_keyword tok_NONE tok_EOS                          /* 179 */
        {
          modes.implicit_mode = false;
          if (unit.implicit_seen) {
            report_at(finding::implicit_none_after_implicit, *$1);
          } else {
            report_at(finding::implicit_none, *$2);
            unit.implicit_none_seen = true;
          }
        }
    ;

implicit_spec_list
    : implicit_spec                                              /* 180 */
    ;

implicit_spec_start
    : %empty                                                     /* 181 */
        { window.stmt_start_mode = true; }
    ;

implicit_spec_list
    : implicit_spec_list ',' implicit_spec_start implicit_spec   /* 182 */
    ;

letter_mode_on
    : %empty                                                     /* 183 */
        { modes.letter_mode = true; }
    ;

implicit_spec
    : type_spec '(' letter_mode_on letter_range_list ')'         /* 184 */
        { modes.letter_mode = false; }
    ;

letter_range_list
    : letter_range                                               /* 185 */
    | letter_range_list ',' letter_range                         /* 186 */
    ;

letter_range
    : tok_letter                                                 /* 187 */
        { nonalphabetic_letter(*$1, *$1); implicit_range(*$1, *$1); }
    | tok_letter '-' tok_letter                                  /* 188 */
        {
          // One report for the range, at its first nonalphabetic letter.
          const token_rec& at = is_alphabetic(*$1) ? *$3 : *$1;
          if (!nonalphabetic_letter(*$1, at)) nonalphabetic_letter(*$3, at);
          implicit_range(*$1, *$3);
        }
    ;

len_spec
    : '(' '*' ')'                                                /* 189 */
        {
          $$ = value_copy($1);
          $$->value.integer = -1;
          $$->len_star_flag = true;
          $$->len_expr_flag = false;
          $$->left = make_tree_node(*$1, $2, nullptr);
        }
    | nonzero_unsigned_int                                       /* 190 */
        { $$->len_star_flag = $$->len_expr_flag = false; }
    | '(' int_const_expr ')'                                     /* 191 */
        {
          $$ = value_copy($2);
          $$->len_expr_flag = true;
          $$->len_star_flag = false;
          if ($$->value.integer < 1) {
            report(finding::invalid_length, $2->line, $2->col);
            $$->value.integer = 1;
          }
          $$->left = make_tree_node(*$1, $2, nullptr);
        }
    ;

parameter_stmt
    : tok_PARAMETER '(' parameter_defn_list ')' tok_EOS          /* 192 */
    | tok_PARAMETER parameter_defn_list tok_EOS                  /* 193 */
        { report_at(finding::parameter_noparen, *$1); }
    ;

parameter_defn_list
    : parameter_defn                                             /* 194 */
    | parameter_defn_list ',' parameter_defn                     /* 195 */
    ;

parameter_name_done
    : %empty                                                     /* 196 */
        { modes.complex_context = true; }
    ;

parameter_defn
    : symbolic_name parameter_name_done '=' parameter_expr       /* 197 */
        {
          $$ = value_copy($1);
          declare_parameter(*$1, *$4);
          primary_from_name(*$1, *$$);
          assignment_type(*$$, *$3, *$4);
          modes.complex_context = false;
        }
    ;

external_stmt
    : tok_EXTERNAL external_name_list tok_EOS                    /* 198 */
    ;

external_name_list
    : symbolic_name                                              /* 199 */
        { declare_external(*$1); }
    | external_name_list ',' symbolic_name                       /* 200 */
        { declare_external(*$3); }
    ;

intrinsic_stmt
    : tok_INTRINSIC intrinsic_name_list tok_EOS                  /* 201 */
    ;

intrinsic_name_list
    : symbolic_name                                              /* 202 */
        { declare_intrinsic(*$1); }
    | intrinsic_name_list ',' symbolic_name                      /* 203 */
        { declare_intrinsic(*$3); }
    ;

pointer_stmt
    : tok_POINTER pointer_pair_list tok_EOS                      /* 204 */
        { report_at(finding::pointer, *$1); }
    ;

pointer_pair_list
    : pointer_pair                                               /* 205 */
    | pointer_pair_list ',' pointer_pair                         /* 206 */
    ;

pointer_pair
    : '(' pointer_name ',' pointee ')'                           /* 207 */
    ;

pointer_name
    : symbolic_name                                              /* 208 */
        {
          // A pointer already declared integer keeps its declaration.
          const local_entry* e = hash_table[$1->value.integer].local;
          if (!e || e->type != TYPE_INTEGER)
            declare_var_type(*$1, TYPE_INTEGER, opt::wordsize_in_force, nullptr);
        }
    ;

pointee
    : symbolic_name                                              /* 209 */
        { note_set(*$1); note_used(*$1); }
    | array_declarator                                           /* 210 */
        { note_set(*$1); note_used(*$1); }
    ;

save_stmt
    : tok_SAVE tok_EOS                                           /* 211 */
        { unit.save_all_seen = true; }
    | tok_SAVE save_item_list tok_EOS                            /* 212 */
    ;

save_item_list
    : save_item                                                  /* 213 */
    | save_item_list ',' save_item                               /* 214 */
    ;

save_item
    : symbolic_name                                              /* 215 */
        { declare_saved_var(*$1); }
    | '/' symbolic_name '/'                                      /* 216 */
        { declare_saved_common(*$2); }
    ;

/* ---- DATA -------------------------------------------------------------- */

data_stmt
    : tok_DATA data_defn_list tok_EOS                            /* 217 */
    ;

data_defn_list
    : data_defn                                                  /* 218 */
    | data_defn_list data_defn                                   /* 219 */
    | data_defn_list ',' data_defn                               /* 220 */
    ;

data_values_start
    : %empty                                                     /* 221 */
        { modes.complex_context = true; }
    ;

data_values_end
    : %empty                                                     /* 222 */
        { modes.complex_context = false; }
    ;

data_defn
    : data_target_list '/' data_values_start data_value_list
        data_values_end '/'                                        /* 223 */
    ;

data_target_list
    : data_target                                                /* 224 */
    | data_target_list ',' data_target                           /* 225 */
    ;

data_target
    : assignment_target                                          /* 226 */
        { note_set(*$1); }
    | data_implied_do                                            /* 227 */
    ;

data_value_list
    : data_value                                                 /* 228 */
    | data_value_list ',' data_value                             /* 229 */
    ;

data_value
    : data_constant                                              /* 230 */
    | data_repeat '*' data_constant                              /* 231 */
    ;

data_repeat
    : nonzero_unsigned_int                                       /* 232 */
    | symbolic_name                                              /* 233 */
        { note_parameter_used(*$1); }
    ;

data_constant
    : data_literal                                               /* 234 */
    | symbolic_name                                              /* 235 */
        { note_parameter_used(*$1); }
    ;

data_implied_do_list
    : data_implied_do_item                                       /* 236 */
    | data_implied_do_list ',' data_implied_do_item              /* 237 */
    ;

data_implied_do_item
    : array_element_target                                       /* 238 */
        { note_set(*$1); }
    | data_implied_do                                            /* 239 */
    ;

data_implied_do
    : '(' data_implied_do_list ',' symbolic_name '='
        data_implied_do_bounds ')'                                 /* 240 */
        { note_implied_do_index(*$4); }
    ;

data_implied_do_bounds
    : int_const_expr ',' int_const_expr                          /* 241 */
    | int_const_expr ',' int_const_expr ',' int_const_expr       /* 242 */
    ;

/* ---- Assignment, ASSIGN, GO TO, IF, DO, CONTINUE, STOP, PAUSE ---------- */

assignment_rhs_start
    : %empty                                                     /* 243 */
        { modes.complex_context = true; in_assignment_rhs = true; }
    ;

assignment_rhs_end
    : %empty                                                     /* 244 */
        {
          const token_rec& target = *$-3;
          if (!(target.attr & (attr_lvalue | attr_stmt_function)))
            report_at(finding::not_assignable, target);
          else
            assignment_type(target, *$-2, *$0);
          modes.complex_context = false;
          in_assignment_rhs = false;
        }
    ;

assignment_stmt
    : assignment_target '=' assignment_rhs_start expr assignment_rhs_end
        tok_EOS                                                    /* 245 */
        {
          if (($1->attr & attr_stmt_function) && unit.stmt_level < ORDER_EXECUTABLE)
            clear_used_before_set();
        }
    ;

assignment_target
    : variable_name                                              /* 246 */
    | array_element_target                                       /* 247 */
    | substring_target                                           /* 248 */
    | stmt_function_head                                         /* 249 */
    ;

assign_stmt
    : tok_ASSIGN label_start label_ref tok_TO variable_name tok_EOS /* 250 */
        { note_integer_var(*$5); }
    ;

unconditional_goto_stmt
    : goto_keyword label_start label_ref tok_EOS                 /* 251 */
    ;

computed_goto_stmt
    : goto_keyword '(' goto_label_list ')' int_expr tok_EOS      /* 252 */
    | goto_keyword '(' goto_label_list ')' ',' int_expr tok_EOS  /* 253 */
    ;

assigned_goto_stmt
    : goto_keyword symbolic_name tok_EOS                         /* 254 */
        { note_integer_var_read(*$2); }
    | goto_keyword symbolic_name '(' goto_label_list ')' tok_EOS /* 255 */
        { note_integer_var_read(*$2); }
    | goto_keyword symbolic_name ',' '(' goto_label_list ')' tok_EOS /* 256 */
        { note_integer_var_read(*$2); }
    ;

goto_keyword
    : tok_GOTO                                                   /* 257 */
        { modes.integer_only_context = true; }
    | tok_GO tok_TO                                              /* 258 */
        { modes.integer_only_context = true; }
    ;

goto_label_list
    : label_start label_ref                                      /* 259 */
    | goto_label_list ',' label_start label_ref                  /* 260 */
    ;

arithmetic_if_stmt
    : if_handle label_start label_ref ',' label_start label_ref ','
        label_start label_ref tok_EOS                              /* 261 */
        {
          require_type(*$1, {TYPE_INTEGER, TYPE_REAL, TYPE_DOUBLE},
                       finding::arithmetic_if_type);
        }
    ;

logical_if_stmt
    : if_handle executable_stmt                                  /* 262 */
        { require_type(*$1, {TYPE_LOGICAL}, finding::logical_expression_required); }
    ;

block_if_stmt
    : if_handle tok_THEN tok_EOS                                 /* 263 */
        { require_type(*$1, {TYPE_LOGICAL}, finding::logical_expression_required); }
    ;

if_condition_start
    : %empty                                                     /* 264 */
        { modes.complex_context = true; }
    ;

if_handle
    : tok_IF '(' if_condition_start expr ')'                     /* 265 */
        {
          $$ = $4;
          mark_used_if_name(*$4);
          modes.complex_context = false;
          window.stmt_start_mode = true;
        }
    ;

else_if_stmt
    : tok_ELSE block_if_stmt                                     /* 266 */
    ;

else_if_condition_start
    : %empty                                                     /* 267 */
        { modes.complex_context = true; }
    ;

else_if_condition_end
    : %empty                                                     /* 268 */
        {
          mark_used_if_name(*$-1);
          modes.complex_context = false;
          window.stmt_start_mode = true;
        }
    ;

else_if_stmt
    : tok_ELSEIF '(' else_if_condition_start expr ')'
        else_if_condition_end tok_THEN tok_EOS                     /* 269 */
        { require_type(*$4, {TYPE_LOGICAL}, finding::logical_expression_required); }
    ;

else_stmt
    : tok_ELSE tok_EOS                                           /* 270 */
    ;

end_if_stmt
    : tok_ENDIF tok_EOS                                          /* 271 */
    | tok_END tok_IF tok_EOS                                     /* 272 */
    ;

do_stmt
    : do_handle variable_name '=' loop_bounds tok_EOS            /* 273 */
        {
          if (!($2->attr & attr_lvalue)) {
            report_at(finding::index_not_assignable, *$2);
          } else {
            note_set(*$2);
            note_used(*$2);
          }
          check_do_types(*$2, *$3, *$4);
        }
    ;

do_while_condition_start
    : %empty                                                     /* 274 */
        { modes.complex_context = true; }
    ;

do_stmt
    : do_handle tok_WHILE '(' do_while_condition_start expr ')' tok_EOS
                                                                   /* 275 */
        {
          mark_used_if_name(*$5);
          modes.complex_context = false;
          $$->attr |= attr_nonstd_do;
        }
    ;

dowhile_condition_start
    : %empty                                                     /* 276 */
        { modes.complex_context = true; }
    ;

do_stmt
    : tok_DOWHILE '(' dowhile_condition_start expr ')' tok_EOS   /* 277 */
        {
          mark_used_if_name(*$4);
          modes.complex_context = false;
          $$->attr |= attr_nonstd_do;
        }
    ;

do_handle
    : tok_DO label_start label_ref                               /* 278 */
    | tok_DO label_start label_ref ','                           /* 279 */
    | tok_DO label_start                                         /* 280 */
        {
          $$->attr |= attr_nonstd_do;
          modes.integer_only_context = false;
        }
    ;

loop_bounds
    : do_bound_expr ',' do_bound_expr                            /* 281 */
        {
          const token_rec* bounds[] = {$1, $3};
          $$->token_code = bounds_type(bounds, 2);
        }
    | do_bound_expr ',' do_bound_expr ',' do_bound_expr          /* 282 */
        {
          const token_rec* bounds[] = {$1, $3, $5};
          $$->token_code = bounds_type(bounds, 3);
        }
    ;

end_do_stmt
    : tok_END tok_DO tok_EOS                                     /* 283 */
    | tok_ENDDO tok_EOS                                          /* 284 */
    ;

continue_stmt
    : tok_CONTINUE tok_EOS                                       /* 285 */
    ;

stop_stmt
    : tok_STOP stop_code tok_EOS                                 /* 286 */
    ;

pause_stmt
    : tok_PAUSE stop_code tok_EOS                                /* 287 */
    ;

stop_code
    : %empty                                                     /* 288 */
    | tok_integer_const                                          /* 289 */
    | symbolic_name                                              /* 290 */
        { note_used(*$1); }
    | tok_string                                                 /* 291 */
    ;

/* ---- Input/output statements ------------------------------------------- */

write_no_list
    : %empty                                                     /* 292 */
        { modes.complex_context = false; }
    ;

write_stmt
    : write_handle write_no_list tok_EOS                         /* 293 */
    ;

write_list_end
    : %empty                                                     /* 294 */
        { modes.complex_context = false; }
    ;

write_stmt
    : write_handle io_list write_list_end tok_EOS                /* 295 */
    ;

write_control_start
    : %empty                                                     /* 296 */
        { start_io_statement(); }
    ;

write_handle
    : tok_WRITE write_control_start '(' control_info_list ')'    /* 297 */
        { modes.complex_context = true; }
    ;

read_stmt
    : read_keyword '(' control_info_list ')' tok_EOS             /* 298 */
    | read_keyword '(' control_info_list ')' io_list tok_EOS     /* 299 */
    | read_keyword '(' control_info_list ')' ',' io_list tok_EOS /* 300 */
    | read_keyword format_id tok_EOS                             /* 301 */
    | read_keyword format_id ',' io_list tok_EOS                 /* 302 */
    ;

read_keyword
    : tok_READ                                                   /* 303 */
        { start_io_statement(); }
    ;

accept_stmt
    : tok_ACCEPT format_id tok_EOS                               /* 304 */
        { report_at(finding::accept_type, *$1); }
    | tok_ACCEPT format_id ',' io_list tok_EOS                   /* 305 */
        { report_at(finding::accept_type, *$1); }
    ;

print_stmt
    : tok_PRINT format_id tok_EOS                                /* 306 */
    ;

print_list_start
    : %empty                                                     /* 307 */
        { modes.complex_context = true; }
    ;

print_list_end
    : %empty                                                     /* 308 */
        { modes.complex_context = false; }
    ;

print_stmt
    : tok_PRINT format_id ',' print_list_start io_list print_list_end
        tok_EOS                                                    /* 309 */
    ;

type_out_stmt
    : tok_TYPE format_id tok_EOS                                 /* 310 */
        { report_at(finding::accept_type, *$1); }
    ;

type_list_start
    : %empty                                                     /* 311 */
        { modes.complex_context = true; }
    ;

type_list_end
    : %empty                                                     /* 312 */
        { modes.complex_context = false; }
    ;

type_out_stmt
    : tok_TYPE format_id ',' type_list_start io_list type_list_end
        tok_EOS                                                    /* 313 */
        { report_at(finding::accept_type, *$1); }
    ;

control_info_list
    : control_info_item                                          /* 314 */
        { io_item_count++; }
    | control_info_list ',' control_info_item                    /* 315 */
        {
          io_item_count++;
          if (!io_internal_list_reported && io_internal_file && io_list_directed &&
              (modes.stmt_class_now == tok_READ || modes.stmt_class_now == tok_WRITE)) {
            io_internal_list_reported = true;
            report(finding::internal_list_io, $3->line, $3->col);
          }
        }
    ;

control_info_item
    : symbolic_name '=' unit_id                                  /* 316 */
        { check_io_control_item(*$1, *$3, io_statement_code()); }
    | unit_id                                                    /* 317 */
        { positional_io_item(*$1); }
    ;

open_info_list
    : unit_id                                                    /* 318 */
        { if ($1->token_code != '*') mark_used_if_name(*$1); io_item_count++; }
    | symbolic_name '=' unit_id                                  /* 319 */
        { check_io_control_item(*$1, *$3, io_statement_code()); io_item_count++; }
    | open_info_list ',' open_info_item                          /* 320 */
        { io_item_count++; }
    ;

open_info_item
    : symbolic_name '=' unit_id                                  /* 321 */
        { check_io_control_item(*$1, *$3, io_statement_code()); }
    | symbolic_name                                              /* 322 */
        { check_io_keyword_item(*$1); }
    ;

io_list
    : io_item                                                    /* 323 */
    | io_list ',' io_item                                        /* 324 */
    ;

io_item
    : expr                                                       /* 325 */
        {
          const token_rec item = *$1;
          if (is_name_record(item)) {
            if (modes.stmt_class_now == tok_READ || modes.stmt_class_now == tok_ACCEPT)
              note_set(item);
            else
              note_used(item);
          }
        }
    | io_implied_do                                              /* 326 */
    ;

io_implied_do
    : '(' io_list ',' variable_name '=' loop_bounds ')'          /* 327 */
        {
          const token_rec index = *$4;
          if (!(index.attr & attr_lvalue))
            report(finding::index_not_assignable, $4->line, $4->col);
          else
            note_implied_do_index(index);
        }
    ;

open_control_start
    : %empty                                                     /* 328 */
        { start_io_statement(); }
    ;

open_stmt
    : tok_OPEN open_control_start '(' open_info_list ')' tok_EOS /* 329 */
    ;

close_control_start
    : %empty                                                     /* 330 */
        { start_io_statement(); }
    ;

close_stmt
    : tok_CLOSE close_control_start '(' control_info_list ')' tok_EOS /* 331 */
    ;

inquire_control_start
    : %empty                                                     /* 332 */
        { start_io_statement(); }
    ;

inquire_stmt
    : tok_INQUIRE inquire_control_start '(' control_info_list ')'
        tok_EOS                                                    /* 333 */
    ;

backspace_stmt
    : backspace_keyword unit_id tok_EOS                          /* 334 */
        { if ($2->token_code != '*') mark_used_if_name(*$2); }
    | backspace_keyword '(' control_info_list ')' tok_EOS        /* 335 */
    ;

backspace_keyword
    : tok_BACKSPACE                                              /* 336 */
        { start_io_statement(); }
    ;

endfile_stmt
    : endfile_keyword unit_id tok_EOS                            /* 337 */
        { if ($2->token_code != '*') mark_used_if_name(*$2); }
    | endfile_keyword '(' control_info_list ')' tok_EOS          /* 338 */
    ;

endfile_keyword
    : tok_ENDFILE                                                /* 339 */
        { start_io_statement(); }
    | tok_END tok_FILE                                           /* 340 */
        { start_io_statement(); }
    ;

rewind_stmt
    : rewind_keyword unit_id tok_EOS                             /* 341 */
        { if ($2->token_code != '*') mark_used_if_name(*$2); }
    | rewind_keyword '(' control_info_list ')' tok_EOS           /* 342 */
    ;

rewind_keyword
    : tok_REWIND                                                 /* 343 */
        { start_io_statement(); }
    ;

unit_id
    : expr %prec ')'                                             /* 344 */
    | '*'                                                        /* 345 */
    ;

format_id
    : char_expr                                                  /* 346 */
        { mark_used_if_name(*$1); }
    | '*'                                                        /* 347 */
    ;

/* ---- FORMAT ------------------------------------------------------------ */

format_spec_start
    : %empty                                                     /* 348 */
        { modes.format_mode = true; }
    ;

format_stmt
    : tok_FORMAT format_spec_start '(' format_spec_opt ')' tok_EOS /* 349 */
        { modes.format_mode = false; }
    ;

format_spec_opt
    : %empty                                                     /* 350 */
    | format_item_list                                           /* 351 */
    ;

format_item_list
    : format_item                                                /* 352 */
    | format_item_list format_item                               /* 353 */
    ;

format_item
    : format_group                                               /* 354 */
    | format_value_item                                          /* 355 */
    | format_separator                                           /* 356 */
    ;

format_group
    : '(' format_item_list ')'                                   /* 357 */
    | tok_edit_descriptor                                        /* 358 */
    ;

format_value_item
    : tok_string                                                 /* 359 */
    | tok_hollerith                                              /* 360 */
    | format_signed_int                                          /* 361 */
    | variable_format_expr                                       /* 362 */
    ;

format_separator
    : ','                                                        /* 363 */
    | '/'                                                        /* 364 */
    | tok_concat                                                 /* 365 */
    | ':'                                                        /* 366 */
    | '.'                                                        /* 367 */
    | format_dollar                                              /* 368 */
        { report_at(finding::format_dollarsign, *$1); }
    ;

format_dollar
    : '$'                                                        /* 369 */
    ;

format_signed_int
    : tok_integer_const                                          /* 370 */
    | '-' tok_integer_const                                      /* 371 */
    | '+' tok_integer_const                                      /* 372 */
    ;

variable_format_start
    : %empty                                                     /* 373 */
        { modes.format_mode = false; }
    ;

variable_format_end
    : %empty                                                     /* 374 */
        { modes.format_mode = true; }
    ;

variable_format_expr
    : '<' variable_format_start int_expr variable_format_end '>' /* 375 */
        { report_at(finding::variable_format, *$1); }
    ;

/* ---- Statement functions, CALL, RETURN, function references ------------ */

stmt_function_head
    : scalar_name '(' stmt_function_arg_list_opt ')'             /* 376 */
        {
          stmt_function_head = true;
          check_stmt_order(parsing.stmt_first_token, ORDER_DATA);
          declare_stmt_function(*$1, $3);
          primary_from_name(*$1, *$$);
        }
    ;

stmt_function_arg_list_opt
    : %empty                                                     /* 377 */
        { $$ = new_value(); $$->next = nullptr; }
    | stmt_function_arg_list                                     /* 378 */
    ;

stmt_function_arg_list
    : stmt_function_arg                                          /* 379 */
        { $$->next = prepend_token(nullptr, *$1); }
    | stmt_function_arg_list ',' stmt_function_arg               /* 380 */
        { $$->next = prepend_token($1->next, *$3); }
    ;

stmt_function_arg
    : variable_name                                              /* 381 */
    ;

call_no_args
    : %empty                                                     /* 382 */
        { call_subroutine(*$0, nullptr); modes.complex_context = false; }
    ;

call_stmt
    : call_handle call_no_args tok_EOS                           /* 383 */
    ;

call_empty_args
    : %empty                                                     /* 384 */
        { call_subroutine(*$-2, nullptr); modes.complex_context = false; }
    ;

call_stmt
    : call_handle '(' ')' call_empty_args tok_EOS                /* 385 */
    ;

call_args_end
    : %empty                                                     /* 386 */
        { call_subroutine(*$-3, $-1); modes.complex_context = false; }
    ;

call_stmt
    : call_handle '(' call_arg_list ')' call_args_end tok_EOS    /* 387 */
    ;

call_handle
    : tok_CALL symbolic_name                                     /* 388 */
        { $$ = $2; modes.complex_context = true; }
    ;

call_arg_list
    : call_arg                                                   /* 389 */
        { $$->next = prepend_token(nullptr, *$1); $$->left = nullptr; }
    | call_arg_list ',' call_arg                                 /* 390 */
        { $$->next = prepend_token($1->next, *$3); }
    ;

call_arg
    : expr                                                       /* 391 */
        {
          if ($1->attr & attr_name) {
            note_actual_arg(*$1);
            note_used(*$1);
          }
        }
    | '*' label_start label_ref                                  /* 392 */
        { make_label_record(*$$); }
    ;

return_stmt
    : tok_RETURN tok_EOS                                         /* 393 */
        { check_return(unit.open_unit, *$1); }
    | tok_RETURN int_expr tok_EOS                                /* 394 */
        { check_return(unit.open_unit, *$1); }
    ;

function_reference
    : function_name '(' actual_arg_list_opt ')'                  /* 395 */
        {
          $$ = value_copy($1);
          restore_complex_context(*$1);
          restore_rhs_context(*$1);
          token_rec* args = $3->next ? $3 : nullptr;
          call_function(*$1, args);
          function_result_type(*$1, args, *$$);
          $$->left = make_call_node(*$2, *$1, args ? args->next : nullptr);
        }
    ;

function_name
    : scalar_name                                                /* 396 */
        {
          save_complex_context(*$$);
          modes.complex_context = true;
          save_rhs_context(*$$);
        }
    ;

actual_arg_list_opt
    : %empty                                                     /* 397 */
        { $$ = new_value(); $$->token_code = TYPE_UNDEF; $$->next = nullptr; $$->left = nullptr; }
    | actual_arg_list                                            /* 398 */
    ;

actual_arg_list
    : expr                                                       /* 399 */
        { $$->next = prepend_token(nullptr, *$1); $$->left = nullptr; }
    | actual_arg_list ',' expr                                   /* 400 */
        { $$->next = prepend_token($1->next, *$3); }
    ;

/* ---- Expressions ------------------------------------------------------- */

parameter_expr
    : expr                                                       /* 401 */
        {
          const int type = expr_type(*$1);
          if (type != TYPE_UNDEF) {
            if (type > TYPE_CHARACTER) {
              report(finding::parameter_type_expected, $1->line, $1->col);
            } else if (!($1->attr & attr_constant_expr)) {
              report(finding::constant_expression_expected, $1->line, $1->col);
            } else if (!($1->attr & attr_evaluable)) {
              report(finding::param_intrinsic, $1->line, $1->col);
            }
          }
        }
    ;

expr
    : log_equiv_expr                                             /* 402 */
        { $$->next = nullptr; }
    ;

log_equiv_expr
    : log_disjunct                                               /* 403 */
    | expr tok_EQV log_disjunct                                  /* 404 */
        { binary_op(*$1, *$2, *$3, *$$); }
    | expr tok_NEQV log_disjunct                                 /* 405 */
        { binary_op(*$1, *$2, *$3, *$$); }
    ;

log_disjunct
    : log_term                                                   /* 406 */
    | log_disjunct tok_OR log_term                               /* 407 */
        { binary_op(*$1, *$2, *$3, *$$); }
    ;

log_term
    : log_factor                                                 /* 408 */
    | log_term tok_AND log_factor                                /* 409 */
        { binary_op(*$1, *$2, *$3, *$$); }
    ;

log_factor
    : rel_expr                                                   /* 410 */
    | tok_NOT rel_expr                                           /* 411 */
        { unary_op(*$1, *$2, *$$); }
    ;

rel_expr
    : arith_expr                                                 /* 412 */
    | rel_expr tok_relop rel_expr                                /* 413 */
        { binary_op(*$1, *$2, *$3, *$$); }
    ;

arith_expr
    : arith_term                                                 /* 414 */
    | '-' arith_term                                             /* 415 */
        { unary_op(*$1, *$2, *$$); }
    | '+' arith_term                                             /* 416 */
        { unary_op(*$1, *$2, *$$); }
    | arith_expr '+' arith_term                                  /* 417 */
        { binary_op(*$1, *$2, *$3, *$$); }
    | arith_expr '-' arith_term                                  /* 418 */
        { binary_op(*$1, *$2, *$3, *$$); }
    ;

arith_term
    : arith_factor                                               /* 419 */
    | arith_term '/' arith_factor                                /* 420 */
        {
          binary_op(*$1, *$2, *$3, *$$);
          if (!($3->attr & attr_evaluable))
            report_at(finding::possible_division_by_zero, *$2);
        }
    | arith_term '*' arith_factor                                /* 421 */
        { binary_op(*$1, *$2, *$3, *$$); }
    ;

arith_factor
    : char_expr                                                  /* 422 */
    | char_expr tok_power arith_factor                           /* 423 */
        { binary_op(*$1, *$2, *$3, *$$); }
    ;

char_expr
    : primary                                                    /* 424 */
    | char_expr tok_concat primary                               /* 425 */
        { binary_op(*$1, *$2, *$3, *$$); }
    ;

primary
    : variable_name                                              /* 426 */
    | array_element_ref                                          /* 427 */
    | function_reference                                         /* 428 */
    | substring_ref                                              /* 429 */
    | literal_const                                              /* 430 */
        {
          $$->attr = attr_literal | attr_evaluable | attr_constant_expr | attr_value_known;
          $$->left = nullptr;
        }
    | '(' expr ')'                                               /* 431 */
        {
          token_rec* node = make_tree_node(*$1, $2, nullptr);
          $$ = $2;
          if ($2->attr & attr_lvalue) {
            report_at(finding::extraneous_parentheses, *$2);
            note_used(*$2);
          }
          $$->attr &= ~(attr_name | attr_lvalue | attr_array | attr_array_element);
          $$->left = node;
        }
    ;

literal_const
    : numeric_const                                              /* 432 */
    | tok_string                                                 /* 433 */
        { $$->token_code = TYPE_CHARACTER; }
    | tok_hollerith                                              /* 434 */
        {
          $$->token_code = TYPE_HOLLERITH;
          report_at(finding::hollerith_constant, *$1);
        }
    | tok_logical_const                                          /* 435 */
        { literal_type(*$$, TYPE_LOGICAL, 0); }
    ;

numeric_const
    : tok_integer_const                                          /* 436 */
        { literal_type(*$$, TYPE_INTEGER, 0); }
    | tok_real_const                                             /* 437 */
        { literal_type(*$$, TYPE_REAL, 0); }
    | tok_dp_const                                               /* 438 */
        { literal_type(*$$, TYPE_DOUBLE, 0); }
    | tok_quad_const                                             /* 439 */
        {
          literal_type(*$$, TYPE_REAL, 4 * default_size_of[TYPE_REAL]);
          report_at(finding::quad_constant, *$1);
        }
    | tok_complex_const                                          /* 440 */
        { literal_type(*$$, TYPE_COMPLEX, 0); }
    | tok_dcomplex_const                                         /* 441 */
        { literal_type(*$$, TYPE_DCOMPLEX, 0); }
    ;

int_expr
    : arith_expr                                                 /* 442 */
        {
          mark_used_if_name(*$1);
          require_type(*$1, {TYPE_INTEGER}, finding::integer_expression_required);
        }
    ;

do_bound_expr
    : arith_expr                                                 /* 443 */
        {
          mark_used_if_name(*$1);
          require_type(*$1, {TYPE_INTEGER, TYPE_REAL, TYPE_DOUBLE},
                       finding::do_bound_type);
        }
    ;

int_const_expr
    : arith_expr                                                 /* 444 */
        {
          // The value is the expression's own record.
          mark_used_if_name(*$$);
          const int type = expr_type(*$$);
          if (!($$->attr & attr_evaluable)) {
            report(finding::constant_expression_expected, $$->line, $$->col);
            $$->value.integer = 1;
          } else if (type == TYPE_INTEGER) {
            $$->value.integer = const_int_value($$);
          } else {
            report(finding::integer_expression_expected, $$->line, $$->col);
            $$->value.integer = 1;
          }
        }
    ;

dim_bound_expr
    : arith_expr                                                 /* 445 */
        {
          // The value is the expression's own record.
          mark_used_if_name(*$$);
          const int type = expr_type(*$$);
          if (type == TYPE_INTEGER) {
            $$->value.integer = ($$->attr & attr_value_known) ? const_int_value($$) : 0;
          } else if (type != TYPE_UNDEF) {  // an untyped one has been reported
            report(finding::integer_dimension_expected, $$->line, $$->col);
            $$->value.integer = 0;
            $$->attr &= ~attr_value_known;
          }
        }
    ;

/* ---- Array elements, substrings and names ------------------------------ */

array_element_target
    : array_name '(' subscript_list ')'                          /* 446 */
        { array_element(*$1, *$2, *$3, *$$); }
    ;

array_element_ref
    : array_name '(' subscript_list ')'                          /* 447 */
        { array_element(*$1, *$2, *$3, *$$); }
    ;

subscript_list
    : subscript                                                  /* 448 */
        { $$->next = prepend_token(nullptr, *$1); }
    | subscript_list ',' subscript                               /* 449 */
        { $$->next = prepend_token($1->next, *$3); }
    ;

subscript
    : expr                                                       /* 450 */
        {
          mark_used_if_name(*$1);
          const int t = expr_type(*$1);
          if (t != TYPE_UNDEF && t != TYPE_INTEGER)
            report_at(finding::real_subscript, *$1);
        }
    ;

substring_ref
    : function_name substring_range                              /* 451 */
        {
          $$ = value_copy($1);
          restore_complex_context(*$1);
          restore_rhs_context(*$1);
          substring_of(*$1, *$2, *$$);
          if ($1->attr & attr_name) $$->attr |= attr_array_element;
        }
    | function_reference substring_range                         /* 452 */
        { $$ = value_copy($1); substring_of(*$1, *$2, *$$); }
    | array_element_ref substring_range                          /* 453 */
        { $$ = value_copy($1); substring_of(*$1, *$2, *$$); }
    ;

substring_target
    : scalar_name substring_range                                /* 454 */
        {
          $$ = value_copy($1);
          $$->size = substring_length(*$1, *$2);
          if (expr_type(*$1) != TYPE_CHARACTER) $$->token_code = TYPE_UNDEF;
        }
    | array_element_target substring_range                       /* 455 */
        {
          $$ = value_copy($1);
          $$->size = substring_length(*$1, *$2);
          if (expr_type(*$1) != TYPE_CHARACTER) $$->token_code = TYPE_UNDEF;
        }
    ;

substring_range
    : '(' ':' ')'                                                /* 456 */
        { $$ = value_copy($1); substring_range(*$$, *$1, *$2, nullptr, nullptr); }
    | '(' substring_index ':' ')'                                /* 457 */
        { $$ = value_copy($1); substring_range(*$$, *$1, *$3, $2, nullptr); }
    | '(' ':' substring_index ')'                                /* 458 */
        { $$ = value_copy($1); substring_range(*$$, *$1, *$2, nullptr, $3); }
    | '(' substring_index ':' substring_index ')'                /* 459 */
        { $$ = value_copy($1); substring_range(*$$, *$1, *$3, $2, $4); }
    ;

substring_index
    : arith_expr                                                 /* 460 */
        {
          // The index's value travels in its size: -2 when not constant.
          mark_used_if_name(*$1);
          int32_t v = SIZE_UNKNOWN;
          if ($1->attr & attr_evaluable) {
            v = const_int_value($1);
            if (v < 1) {
              report_at(finding::invalid_substring_index, *$1);
              v = SIZE_UNKNOWN;
            }
          }
          $$->size = v;
        }
    ;

variable_name
    : scalar_name                                                /* 461 */
    | array_name                                                 /* 462 */
    ;

scalar_name
    : tok_identifier                                             /* 463 */
        { primary_from_name(*$1, *$$); }
    ;

array_name
    : tok_array_identifier                                       /* 464 */
        { primary_from_name(*$1, *$$); }
    ;

symbolic_name
    : tok_identifier                                             /* 465 */
    | tok_array_identifier                                       /* 466 */
    ;

/* ---- DATA constants, nonzero integers, labels -------------------------- */

data_literal
    : numeric_const                                              /* 467 */
    | '-' numeric_const                                          /* 468 */
    | '+' numeric_const                                          /* 469 */
    | tok_logical_const                                          /* 470 */
    | tok_string                                                 /* 471 */
    | tok_hollerith                                              /* 472 */
    ;

nonzero_unsigned_int
    : tok_integer_const                                          /* 473 */
        {
          if ($1->value.integer == 0) {
            // A number the tokenizer could not read has been reported.
            if ($1->text_ref && $1->text_ref[0] >= '0' && $1->text_ref[0] <= '9')
              report(finding::nonzero_integer_expected, $1->line, $1->col);
            $$->value.integer = 1;
          }
          $$->left = nullptr;
        }
    ;

label_start
    : %empty                                                     /* 474 */
        { modes.integer_only_context = true; }
    ;

label_ref
    : tok_integer_const                                          /* 475 */
        {
          modes.integer_only_context = false;
          make_label_record(*$$);
        }
    ;

%%

// Bison's undefined token takes the code after the highest one declared:
// a token declared beyond the list, with a higher code or without one, moves
// it.
static_assert(YYMAXUTOK == LAST_TOKEN_CODE + 1 &&
                  int(gram_GRAMMAR_UNDEF) == LAST_TOKEN_CODE + 1,
              "grammar.y declares a token that base/tokens.def lacks");

#ifndef SCRUTOR_QUIET_GRAMMAR
int run_grammar() {
  parser_values.recycle(nullptr);
  grammar_debug = trace_option();
  return grammar_debug ? grammar_parse() : grammar_parse_quiet();
}
#endif

// Codes of 0 or less are end of input, and codes without a terminal of their
// own become the undefined token.  Code 256 is the parser's error symbol,
// which a token source never means; it is made undefined too, so that it is
// reported like any other unexpected token.
//
// The run's own source is called directly, in line, on a record that is not
// cleared first: the tokenizer clears the record itself, and it never gives
// code 256 (its codes are characters, end of statement, end of input and the
// named codes from tok_identifier on).  Other sources (the tests') are
// called through the pointer with a cleared record.
static_assert(tok_EOS != tok_error && tok_error < tok_identifier);
static int grammar_lex(token_rec** value) {
  int (*const source)(token_rec*) = grammar_token_source;
  if (source == next_parser_token) {
    token_rec* const rec = parser_values.uncleared();
    *value = rec;
    return read_parser_token(rec);
  }
  token_rec* const rec = parser_values.fresh();
  *value = rec;
  if (!source) return tok_EOF;
  const int code = source(rec);
  return code == tok_error ? gram_GRAMMAR_UNDEF : code;
}

// A syntax error met while not recovering from another.
static int yyreport_syntax_error(const yypcontext_t*) {
  report_here(finding::parse_error);
  return 0;
}

// With custom syntax-error reports the parser calls this only when its
// stacks would grow beyond YYMAXDEPTH.
static void grammar_error(const char*) {
  report_here(finding::parser_stack_overflow);
}
