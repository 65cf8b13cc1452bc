/*
 * Checks the items of I/O control lists against a static keyword table and passes the outcome to
 * usage tracking. For a keyword = value item, the statement's token code becomes a class bit and
 * the value becomes a kind bit, and both are tested against the masks in the keyword's row. A
 * named value that passes is marked as used or set, and the item may raise one of the two flags
 * the parser reads. Keywords standing alone take a shorter path with a list of their own.
 */
#include "symtab/io_keywords.h"

#include <cstring>
#include <string>

#include "base/options.h"
#include "diag/findings.h"
#include "symtab/symtab.h"
#include "symtab/token_ops.h"
#include "symtab/types.h"
#include "symtab/usage.h"

// Only raised here, never lowered, so a flag left standing would carry over into the next
// statement.
bool io_list_directed = false;
bool io_internal_file = false;

namespace {

constexpr uint16_t STAR = IO_VALUE_STAR;
constexpr uint16_t INT = IO_VALUE_INTEGER;
constexpr uint16_t LOG = IO_VALUE_LOGICAL;
constexpr uint16_t CHR = IO_VALUE_CHARACTER;
constexpr uint16_t LBL = IO_VALUE_LABEL;
constexpr uint16_t NML = IO_VALUE_NAMELIST;

constexpr uint16_t R = IO_READ, W = IO_WRITE, O = IO_OPEN, C = IO_CLOSE,
                   Q = IO_INQUIRE;

constexpr uint8_t RD = IO_READS, ST = IO_STORES, QS = IO_INQUIRE_STORES,
                  VMS = IO_VMS, VMS_OPEN = IO_VMS_IN_OPEN;

// The row with the null name must stay last: it ends the search in find_io_keyword and is also the
// result for a keyword not found. Its masks admit every statement and kind, so an unknown keyword
// is reported once as such and its value is still tracked.
constexpr io_keyword_row rows[] = {
    {"END", R, LBL, RD},
    {"ERR", IO_ALL, LBL, RD},
    {"FILE", O | Q, CHR, RD},
    {"UNIT", IO_ALL, STAR | INT | CHR, RD},
    {"STATUS", O | C, CHR, RD},
    {"ACCESS", O | Q, CHR, RD | QS},
    {"BLANK", O | Q, CHR, RD | QS},
    {"DIRECT", Q, CHR, QS},
    {"EXIST", Q, LOG, QS},
    {"FMT", R | W, STAR | CHR | LBL, RD},
    {"FORM", O | Q, CHR, RD | QS},
    {"FORMATTED", Q, CHR, QS},
    {"IOSTAT", IO_ALL, INT, ST | QS},
    {"NAMED", Q, LOG, QS},
    {"NEXTREC", Q, INT, QS},
    {"NML", R | W, NML, RD | VMS},
    {"NUMBER", Q, INT, QS},
    {"OPENED", Q, LOG, QS},
    {"REC", R | W, INT, RD},
    {"RECL", O | Q, INT, RD | QS},
    {"SEQUENTIAL", Q, CHR, QS},
    {"UNFORMATTED", Q, CHR, QS},
    {"NAME", O | Q, CHR, RD | QS | VMS_OPEN},
    {"BLOCKSIZE", O, INT, RD | VMS},
    {"BUFFERCOUNT", O, INT, RD | VMS},
    {"CARRIAGECONTROL", O | Q, CHR, RD | QS | VMS},
    {"DEFAULTFILE", O, CHR, RD | VMS},
    {"DISP", O | C, CHR, RD | VMS},
    {"DISPOSE", O | C, CHR, RD | VMS},
    {"EXTENDSIZE", O, INT, RD | VMS},
    {"INITIALSIZE", O, INT, RD | VMS},
    {"MAXREC", O, INT, RD | VMS},
    {"ORGANIZATION", O | Q, CHR, RD | QS | VMS},
    {"RECORDSIZE", O, INT, RD | VMS},
    {"RECORDTYPE", O | Q, CHR, RD | QS | VMS},
    {"TYPE", O, CHR, RD | VMS},
    // Every keyword not above.
    {nullptr, IO_ALL, 0xFFFF, RD | QS | VMS},
};

// These are absent from `rows`, so READONLY with a value is treated as an unknown keyword.
constexpr const char* bare_open_keywords[] = {"READONLY", "SHARED",
                                              "NOSPANBLOCKS"};

// Never returns null, since the result goes straight to strcmp.
const char* name_text(const token_rec& t) {
  const int64_t slot = t.value.integer;
  if (slot >= 0 && slot < HASH_SIZE && slot_name(int(slot)))
    return slot_name(int(slot));
  return t.text_ref ? t.text_ref : "";
}

// A scalar variable (not an array, a constant or a subprogram): FMT= may
// name an integer one, which ASSIGN gave the label of a FORMAT statement.
bool is_scalar_variable(const token_rec& v) {
  return (v.attr & attr_name) && (v.attr & attr_lvalue) &&
         !(v.attr & (attr_array | attr_array_element));
}

}  // namespace

uint16_t io_stmt_class_bit(int stmt_code) {
  switch (stmt_code) {
    case tok_READ: return IO_READ;
    case tok_WRITE: return IO_WRITE;
    case tok_OPEN: return IO_OPEN;
    case tok_CLOSE: return IO_CLOSE;
    case tok_INQUIRE: return IO_INQUIRE;
    case tok_BACKSPACE: return IO_BACKSPACE;
    case tok_ENDFILE: return IO_ENDFILE;
    case tok_REWIND: return IO_REWIND;
    default: return 0;
  }
}

const io_keyword_row* find_io_keyword(const char* name) {
  const io_keyword_row* row = rows;
  for (; row->name; row++)
    if (std::strcmp(row->name, name) == 0) break;
  return row;
}

void check_io_control_item(const token_rec& k, const token_rec& v, int stmt_code) {
  const uint16_t stmt = io_stmt_class_bit(stmt_code);
  if (stmt == 0) {
    report_internal_error(INTERNAL_NONFATAL, k.line, k.col,
                          "not an i/o statement class:");
    internal_error_tail(std::to_string(stmt_code));
    return;
  }
  const bool star = v.token_code == '*';
  // A value the typing could not type (after its own report) is not judged.
  const int type = star ? TYPE_UNDEF : type_of_packed(v.token_code);
  // Type code t becomes bit t, so character, code 7, gives 0x80. Zero means the kind is not known
  // and skips the kind test below.
  uint16_t kind = star ? IO_VALUE_STAR : type == TYPE_UNDEF ? 0 : uint16_t(1u << type);

  const char* keyword = name_text(k);
  const io_keyword_row* row = find_io_keyword(keyword);
  const bool known = row->name != nullptr;

  // NAME is reported in OPEN but not in INQUIRE. For an unknown keyword the second finding is
  // tried only when the first report returns false.
  if ((row->properties & IO_VMS) ||
      ((row->properties & IO_VMS_IN_OPEN) && stmt == IO_OPEN)) {
    if (known)
      report(finding::io_vms_keyword, k.line, k.col);
    else if (!report(finding::io_unknown_keyword_vms, k.line, k.col, keyword))
      report(finding::io_unknown_keyword, k.line, k.col, keyword);
  }

  // In END=10 or FMT=10 the integer constant is a label; in UNIT=5 it stays an integer, as that
  // row takes no labels.
  if ((row->values & IO_VALUE_LABEL) && type == TYPE_INTEGER &&
      (v.attr & attr_literal))
    kind = IO_VALUE_LABEL;

  // Returning here, or after a wrong kind, leaves the value unmarked and both flags untouched.
  if (!(row->statements & stmt)) {
    report(finding::io_keyword_illegal, k.line, k.col);
    return;
  }
  // A FORMAT label can reach FMT= through an integer variable that ASSIGN
  // gave it.
  const bool assigned_format = known && std::strcmp(row->name, "FMT") == 0 &&
                               kind == IO_VALUE_INTEGER && is_scalar_variable(v);
  if (kind != 0 && !(row->values & kind) && !assigned_format) {
    report(finding::io_specifier_type, v.line, v.col);
    return;
  }

  const bool is_unit = known && std::strcmp(row->name, "UNIT") == 0;
  bool reads, stores;
  // Writing to a character unit stores into that variable. ACCESS is read by OPEN but stored by
  // INQUIRE, while FILE is read by both.
  if ((stmt == IO_WRITE && is_unit && kind == IO_VALUE_CHARACTER) ||
      (stmt == IO_INQUIRE && (row->properties & IO_INQUIRE_STORES))) {
    reads = false;
    stores = true;
  } else {
    reads = row->properties & IO_READS;
    stores = row->properties & IO_STORES;
  }

  if (star && known && std::strcmp(row->name, "FMT") == 0) io_list_directed = true;
  if (kind == IO_VALUE_NAMELIST) note_io_namelist(v, stmt_code);

  // Storing needs a name: IOSTAT=5 passes the kind test but is reported here.
  if (v.attr & attr_name) {
    if (reads) note_used(v);
    if (stores) note_set(v);
    if (kind == IO_VALUE_CHARACTER && is_unit) io_internal_file = true;
  } else if (stores) {
    report(finding::io_variable_required, v.line, v.col);
  }
}

void check_io_keyword_item(const token_rec& k) {
  const char* keyword = name_text(k);
  for (const char* bare : bare_open_keywords) {
    if (std::strcmp(bare, keyword) == 0) {
      report(finding::io_vms_keyword, k.line, k.col);
      return;
    }
  }
  report(finding::io_illegal_item, k.line, k.col);
}
