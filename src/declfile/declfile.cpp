#include "declfile/declfile.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "base/options.h"
#include "base/run.h"
#include "base/text_out.h"
#include "symtab/intrinsic.h"
#include "symtab/symtab.h"
#include "symtab/types.h"

namespace {

// Columns are counted from 0; statement text may fill columns 6 to 71.
constexpr int STATEMENT_START = 6;
constexpr int LINE_LIMIT = 72;
// Bound, length and value texts are cut to this many characters.
constexpr size_t TEXT_LIMIT = 1440;
// Continuation lines one type or COMMON statement may use.
constexpr int MAX_CONTINUATIONS = 19;

bool bit(int b) { return (opt::makedcls & b) != 0; }

// The type statements come type by type, in the alphabetical order of the
// type names.
constexpr int type_order[] = {TYPE_CHARACTER, TYPE_COMPLEX, TYPE_DCOMPLEX,
                              TYPE_DOUBLE,    TYPE_INTEGER, TYPE_LOGICAL,
                              TYPE_REAL};

bool is_data_type(int t) { return t >= TYPE_INTEGER && t <= TYPE_CHARACTER; }

enum class statement_kind { type, keyword, common, namelist, parameter };

// The output position and the statement being written.
struct writer_state {
  text_buffer* out = nullptr;  // the unit's declarations, written at its end
  char comment = 'C';
  int col = 0;  // column reached on the current line
  bool line_open = false;
  std::string header;  // written before the unit's first statement
  bool header_pending = false;
  bool header_written = false;
  // The open statement, as needed to begin another one like it.
  statement_kind kind = statement_kind::type;
  int type = 0;
  const char* keyword = nullptr;
  int32_t size = 0;
  std::string size_text;
  const local_entry* list_owner = nullptr;  // COMMON block or NAMELIST group
  int items = 0;
  int continuations = 0;
};
writer_state w;

// The work arrays of the sections, refilled for each one.
local_entry* work[LOCSYMTABSZ];
local_entry* members[LOCSYMTABSZ];
local_entry* ring_work[LOCSYMTABSZ];

// ---- Texts -----------------------------------------------------------------

std::string capped(std::string s) {
  if (s.size() > TEXT_LIMIT) s.resize(TEXT_LIMIT);
  return s;
}

bool is_alnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// Lower case under `lower`, except between quotes and in the characters of
// a Hollerith constant (a count, not part of a name, then H).
std::string cased(const char* s, bool lower) {
  std::string r = s ? s : "";
  if (!lower) return r;
  char quote = 0;
  for (size_t i = 0; i < r.size(); i++) {
    char& c = r[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (std::isdigit(static_cast<unsigned char>(c)) &&
               (i == 0 || (!is_alnum(r[i - 1]) && r[i - 1] != '.'))) {
      size_t j = i;
      size_t count = 0;
      for (; j < r.size() && std::isdigit(static_cast<unsigned char>(r[j])); j++)
        if (count < r.size()) count = count * 10 + size_t(r[j] - '0');
      if (j < r.size() && (r[j] == 'H' || r[j] == 'h')) {
        r[j] = 'h';
        i = std::min(r.size(), j + count);  // the characters stay as they are
      } else {
        i = j - 1;
      }
    } else {
      c = char(std::tolower(static_cast<unsigned char>(c)));
    }
  }
  return r;
}

std::string name_text(const char* s) {
  return cased(s, bit(opt::MAKEDCLS_VARIABLES_LOWERCASE));
}

// Appends name_text(s) to `out`.
void append_name_text(std::string& out, const char* s) {
  if (!bit(opt::MAKEDCLS_VARIABLES_LOWERCASE)) {
    if (s) out.append(s);
    return;
  }
  out.append(cased(s, true));
}

// The length written after the type name of a type statement for entry e
// of type t and size s (empty for none), in `out`.
void size_text(std::string& out, int t, int32_t s, const local_entry* e) {
  out.clear();
  if (t == 0 || !e) return;
  if ((e->size_adjustable && t == TYPE_CHARACTER) || s == SIZE_ASSUMED) {
    out.assign("*(*)", 4);
    return;
  }
  if (e->size_expression && t == TYPE_CHARACTER) {
    if (const char* len = effective_size_text(e)) {
      out.push_back('*');
      append_name_text(out, len);
      if (out.size() > TEXT_LIMIT) out.resize(TEXT_LIMIT);
      return;
    }
  }
  if (s > 0 && s != standard_size_of[t]) {
    char digits[24];
    const int n = unsigned_digits(digits, static_cast<unsigned long>(s));
    out.push_back('*');
    out.append(digits + sizeof digits - n, size_t(n));
  }
}

// The name and, for an array written with its bounds, "(" the bound texts
// separated by "," ")".  The text is built in one buffer kept from item to
// item, valid until the next call.
const std::string& item_text(const local_entry* e) {
  static std::string t;
  t.clear();
  append_name_text(t, e->name);
  if (e->is_array && !bit(opt::MAKEDCLS_NO_ARRAY_DIMENSIONS) &&
      e->text_ref.dim_texts) {
    const int dims = shape_dims(e->info.shape);
    t += '(';
    for (int i = 0; i < dims; i++) {
      if (i > 0) t += ',';
      const char* b = e->text_ref.dim_texts[i];
      append_name_text(t, b ? b : "*");
    }
    t += ')';
  }
  if (t.size() > TEXT_LIMIT) t.resize(TEXT_LIMIT);
  return t;
}

// ---- Lines -----------------------------------------------------------------

void put(std::string_view s) {
  w.out->put(s);
  w.col += int(s.size());
}
// Keyword k, or name s, in the case the settings ask for.
void put_keyword(const char* k) {
  if (bit(opt::MAKEDCLS_KEYWORDS_LOWERCASE))
    put(cased(k, true));
  else
    put(k);
}
void put_name(const char* s) {
  if (bit(opt::MAKEDCLS_VARIABLES_LOWERCASE))
    put(cased(s, true));
  else
    put(s ? s : "");
}
void put_char(char c) {
  w.out->put(c);
  w.col++;
}
void put_blanks(int n) {
  w.out->put_spaces(n);
  w.col += n;
}
void blanks_to(int c) {
  if (w.col >= c) return;
  w.out->put_spaces(c - w.col);
  w.col = c;
}
void end_line() {
  if (!w.line_open) return;
  w.out->put('\n');
  w.col = 0;
  w.line_open = false;
}
// Ends the open line, if any, and begins a continuation line: five blanks
// and the mark "x" in column 6.
void continuation_line() {
  if (w.line_open) w.out->put('\n');
  w.out->put("     x", 6);
  w.col = STATEMENT_START;
  w.line_open = true;
}
void comment_line() {
  w.out->put(w.comment);
  w.out->put('\n');
}

void write_header() {
  if (!w.header_pending) return;
  w.out->put(w.header);
  w.header_pending = false;
  w.header_written = true;
}

// A section title, once: the slot is emptied when written.
void write_title(const char** title) {
  if (!title || !*title) return;
  w.out->put(w.comment);
  w.out->put("     ", 5);
  w.out->put(std::string_view(*title));
  w.out->put('\n');
  w.out->put(w.comment);
  w.out->put('\n');
  *title = nullptr;
}

// Text that may not fit on one line, written character by character with a
// continuation line whenever the line is full.
void put_splitting(std::string_view s) {
  if (w.col + int(s.size()) <= LINE_LIMIT) {
    put(s);
    return;
  }
  for (char c : s) {
    if (w.col >= LINE_LIMIT) continuation_line();
    put_char(c);
  }
}

// ---- Statements ------------------------------------------------------------

// The blanks after a statement's keyword (and length or block name).
void align_after_keyword() {
  if (bit(opt::MAKEDCLS_COMPACT)) {
    put_char(' ');
  } else if (w.col < 26) {
    blanks_to(26);
  } else if (w.col == 26) {
    blanks_to(39);
  } else {
    blanks_to((w.col - 14) / 13 * 13 + 26);
  }
}

// A type statement (t, no keyword), or an INTRINSIC, EXTERNAL or PARAMETER
// statement (keyword k), for entries of size s like e.
void begin_statement(statement_kind kind, int t, const char* k, int32_t s,
                     const std::string& length) {
  write_header();
  w.kind = kind;
  w.type = t;
  w.keyword = k;
  w.size = s;
  w.size_text = length;
  w.list_owner = nullptr;
  w.items = w.continuations = 0;
  w.line_open = true;
  put_blanks(STATEMENT_START);
  put_keyword(k ? k : type_long_names[t]);
  put(w.size_text);
  align_after_keyword();
}

const char* BLANK_COMMON = "%BLANK";

// A COMMON or NAMELIST statement of block or group b.
void begin_list_statement(statement_kind kind, const local_entry* b) {
  write_header();
  const bool compact = bit(opt::MAKEDCLS_COMPACT);
  w.kind = kind;
  w.type = 0;
  w.keyword = nullptr;
  w.size = 0;
  w.size_text.clear();
  w.list_owner = b;
  w.items = w.continuations = 0;
  w.line_open = true;
  put_blanks(STATEMENT_START);
  put_keyword(kind == statement_kind::common ? "COMMON" : "NAMELIST");
  put(" /");
  if (!compact) put_char(' ');
  const int name_start = w.col;
  if (strcmp(b->name, BLANK_COMMON) != 0) put_name(b->name);
  if (!compact) blanks_to(name_start + 7);
  put_char('/');
  align_after_keyword();
}

// Another statement like the open one, after a full line.
void restart_statement() {
  end_line();
  if (w.kind == statement_kind::common || w.kind == statement_kind::namelist)
    begin_list_statement(w.kind, w.list_owner);
  else
    begin_statement(w.kind, w.type, w.keyword, w.size, std::string(w.size_text));
}

int item_target(bool first) {
  if (bit(opt::MAKEDCLS_COMPACT)) return first ? w.col : w.col + 2;
  return first ? (w.col - 14) / 13 * 13 + 26 : (w.col - 12) / 13 * 13 + 26;
}

// Places one item of the open statement on the grid, going on in a
// continuation line or in a new statement when the line is full.
void place_item(std::string_view text) {
  const int length = int(text.size());
  int target = item_target(w.items == 0);
  if (target + length > LINE_LIMIT) {
    const bool first = w.items == 0;
    const bool continues =
        first || w.kind == statement_kind::namelist ||
        (bit(opt::MAKEDCLS_CONTINUATION_LINES) &&
         w.continuations < MAX_CONTINUATIONS);
    if (continues) {
      continuation_line();
      w.continuations++;
      if (bit(opt::MAKEDCLS_COMPACT))
        target = first ? STATEMENT_START : STATEMENT_START + 2;
      else
        target = 26;
    } else {
      restart_statement();
      target = item_target(true);
      if (target + length > LINE_LIMIT) {
        continuation_line();
        w.continuations++;
        target = bit(opt::MAKEDCLS_COMPACT) ? STATEMENT_START : 26;
      }
    }
  }
  if (w.items > 0) put(", ");
  blanks_to(target);
  put_splitting(text);
  w.items++;
}

// The value text of a PARAMETER statement, written from the current column
// when the line holds it, else on a continuation line, else split over
// continuation lines.  A split inside a quoted string never leaves a blank
// at the end of a line (where it could be lost): the string is closed there
// and goes on as a concatenation, "//" and the quote, on the next line.
void put_parameter_text(const std::string& text) {
  const int length = int(text.size());
  if (w.col + length <= LINE_LIMIT) {
    put(text);
    return;
  }
  continuation_line();
  if (w.col + length <= LINE_LIMIT) {
    put(text);
    return;
  }
  char quote = 0;
  for (size_t i = 0; i < text.size(); i++) {
    const char c = text[i];
    if (w.col >= LINE_LIMIT) continuation_line();
    if (quote && c == ' ' && w.col == LINE_LIMIT - 1) {
      put_char(quote);
      continuation_line();
      put("//");
      put_char(quote);
    }
    put_char(c);
    if (quote) {
      if (c == quote) {
        if (i + 1 < text.size() && text[i + 1] == quote) {
          if (w.col >= LINE_LIMIT) continuation_line();
          put_char(text[++i]);
        } else {
          quote = 0;
        }
      }
    } else if (c == '\'' || c == '"') {
      quote = c;
    }
  }
}

void emit_parameter_statement(const local_entry* e) {
  begin_statement(statement_kind::parameter, 0, "PARAMETER", 0, "");
  const char* value =
      e->param_value && e->param_value->text ? e->param_value->text : "";
  std::string text("(");
  text.append(name_text(e->name)).append(" = ").append(capped(name_text(value))).append(")");
  put_parameter_text(text);
  end_line();
}

bool undeclared_only() { return bit(opt::MAKEDCLS_UNDECLARED_ONLY); }

// The statements of type t (0: each entry's own type), or with keyword k
// the INTRINSIC or EXTERNAL statements, of the entries.  The title is
// written before the first statement and then emptied.
void emit_statements(local_entry* const* entries, int n, int t, const char* k,
                     const char** title) {
  bool any = false;
  for (int i = 0; i < n; i++) {
    const local_entry* e = entries[i];
    // Undeclared means what the end-of-module check calls so: an external
    // is left out only when it is not invoked as a function, since a
    // function (or statement function) of undeclared type needs its type
    // under IMPLICIT NONE too.
    if (undeclared_only() &&
        (e->type != TYPE_UNDEF || e->is_intrinsic ||
         (e->is_external && !e->invoked_as_function)))
      continue;
    const int et = effective_type(e);
    if (t != 0 && et != t) continue;
    if (!k && !is_data_type(et)) continue;
    const int32_t s = effective_size(e);
    // Kept from entry to entry, so that its storage is reused.
    static std::string length;
    if (k)
      length.clear();
    else
      size_text(length, et, s, e);
    if (w.line_open &&
        (s != w.size || (!k && (et != w.type || length != w.size_text))))
      end_line();
    if (!w.line_open) {
      write_header();
      write_title(title);
      if (k)
        begin_statement(statement_kind::keyword, 0, k, s, "");
      else
        begin_statement(statement_kind::type, et, nullptr, s, length);
      any = true;
    }
    place_item(item_text(e));
    if (e->is_parameter) {
      end_line();
      emit_parameter_statement(e);
    }
  }
  end_line();
  if (any) comment_line();
}

// The entries grouped by type in the order of type_order, each group in
// the order given; entries of no data type are left out.
local_entry* by_type[LOCSYMTABSZ];

void emit_type_statements(local_entry* const* entries, int n, const char* title) {
  int count[TYPE_CHARACTER + 1] = {};
  for (int i = 0; i < n; i++) {
    const int t = effective_type(entries[i]);
    if (is_data_type(t)) count[t]++;
  }
  int begin[TYPE_CHARACTER + 1] = {};
  int end[TYPE_CHARACTER + 1] = {};
  int at = 0;
  for (int t : type_order) {
    begin[t] = end[t] = at;
    at += count[t];
  }
  for (int i = 0; i < n; i++) {
    const int t = effective_type(entries[i]);
    if (is_data_type(t)) by_type[end[t]++] = entries[i];
  }
  // A type with no entries writes nothing: every statement before it has
  // ended its line.
  for (int t : type_order)
    if (end[t] > begin[t])
      emit_statements(by_type + begin[t], end[t] - begin[t], t, nullptr, &title);
}

// Every member of a common block or namelist group after END, in source
// order; returns how many.
int member_entries(const local_entry* b, local_entry** out) {
  int n = 0;
  const token_list* list = b->text_ref.member_list;
  if (!list) return 0;
  for (const token_rec* t = list->tokens; t; t = t->next) {
    const int slot = int(t->value.integer);
    if (slot < 0 || slot >= HASH_SIZE) continue;
    local_entry* m = hash_table[slot].local;
    if (m && n < LOCSYMTABSZ) out[n++] = m;
  }
  return n;
}

const char* NAMELIST_TITLE = "Namelists";
const char* namelist_title = nullptr;
bool namelist_written = false;

void emit_list_statement(const local_entry* b, statement_kind kind) {
  const token_list* list = b->text_ref.member_list;
  for (const token_rec* t = list ? list->tokens : nullptr; t; t = t->next) {
    const int slot = int(t->value.integer);
    if (slot < 0 || slot >= HASH_SIZE || !hash_table[slot].name) continue;
    if (!w.line_open) {
      write_header();
      if (kind == statement_kind::namelist) write_title(&namelist_title);
      begin_list_statement(kind, b);
    }
    place_item(capped(name_text(slot_name(slot))));
  }
  end_line();
  if (kind == statement_kind::common)
    comment_line();
  else
    namelist_written = true;
}

// The entries of the local table that `wanted` accepts, sorted by name.
template <typename Wanted>
int select(Wanted wanted) {
  const int n = collect_local_entries(work, wanted);
  sort_by_name(work, n);
  return n;
}

bool generic_intrinsic(const local_entry& e) {
  return e.is_intrinsic && e.info.intrinsic &&
         e.info.intrinsic->result_type == TYPE_GENERIC;
}

// Names of the internal variables of the sftran3 preprocessor: N, then 2, 3
// or X and four digits, or PR and three digits.
bool sftran3_internal(const char* s) {
  if (strlen(s) != 6 || s[0] != 'N') return false;
  auto digits = [&](int from) {
    for (int i = from; i < 6; i++)
      if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    return true;
  };
  if (s[1] == '2' || s[1] == '3' || s[1] == 'X') return digits(2);
  return s[1] == 'P' && s[2] == 'R' && digits(3);
}

void common_blocks() {
  const int nb = select([](const local_entry& e) {
    return e.storage_class == CLASS_COMMON && e.text_ref.member_list &&
           e.text_ref.member_list->tokens;
  });
  // `work` is refilled below; the blocks are kept apart.
  static local_entry* blocks[LOCSYMTABSZ];
  std::copy(work, work + nb, blocks);
  for (int b = 0; b < nb; b++) {
    const int n = member_entries(blocks[b], members);
    // Under undeclared-only a block is written when a member, or a name
    // equivalenced to one, has no type of its own.
    if (undeclared_only()) {
      bool undeclared = false;
      for (int i = 0; i < n && !undeclared; i++)
        for_each_in_ring(members[i], [&](local_entry* p) {
          if (p->type == TYPE_UNDEF) undeclared = true;
        });
      if (!undeclared) continue;
    }
    // The COMMON statement keeps the source order of the members.
    std::copy(members, members + n, ring_work);
    sort_by_name(ring_work, n);
    emit_type_statements(ring_work, n, "Common variables");
    if (!undeclared_only()) emit_list_statement(blocks[b], statement_kind::common);
    int r = 0;
    for (int i = 0; i < n; i++)
      for_each_in_ring(members[i], [&](local_entry* p) {
        if (p != members[i] && r < LOCSYMTABSZ) ring_work[r++] = p;
      });
    sort_by_name(ring_work, r);
    emit_type_statements(ring_work, r, "Equivalenced common variables");
  }
}

void namelists() {
  if (undeclared_only()) return;
  const int n = select([](const local_entry& e) {
    return e.storage_class == CLASS_NAMELIST && e.text_ref.member_list &&
           e.text_ref.member_list->tokens;
  });
  namelist_title = NAMELIST_TITLE;
  namelist_written = false;
  for (int i = 0; i < n; i++) emit_list_statement(work[i], statement_kind::namelist);
  if (namelist_written) comment_line();
}

// The file name of the header: its last 12 characters when it is longer.
std::string header_file_name() {
  const std::string& f = reading_file_name;
  return f.size() > 12 ? f.substr(f.size() - 12) : f;
}

}  // namespace

// "%-8s   File %-12s" of the unit's name and its file, for the lines that
// begin and end a unit's declarations.
static void append_module_and_file(std::string& out, const char* unit_name,
                                   const std::string& file) {
  const size_t n = std::strlen(unit_name);
  out.append(unit_name).append(n < 8 ? 8 - n : 0, ' ');
  out.append("   File ").append(file);
  out.append(file.size() < 12 ? 12 - file.size() : 0, ' ');
}

void generate_declarations(int unit_slot) {
  if (opt::makedcls == 0) return;
  if (!declaration_stream) declaration_stream = stdout;
  // Kept from unit to unit, so that its storage is reused.
  static text_buffer text;
  text.clear();
  w = writer_state{};
  w.out = &text;
  w.comment = bit(opt::MAKEDCLS_LOWERCASE_COMMENT)   ? 'c'
              : bit(opt::MAKEDCLS_ASTERISK_COMMENT) ? '*'
                                                     : 'C';
  opt::makedcls |= opt::MAKEDCLS_DECLARATIONS;

  const char* unit_name =
      unit_slot >= 0 && unit_slot < HASH_SIZE && slot_name(unit_slot)
          ? slot_name(unit_slot)
          : "";
  const std::string file = header_file_name();
  // "%c====>Begin Module %-8s   File %-12s   %s\n%c\n", at most 199
  // characters.
  std::string& header = w.header;
  header.push_back(w.comment);
  append_module_and_file(header.append("====>Begin Module "), unit_name, file);
  header.append("   ").append(undeclared_only() ? "Undeclared variables" : "All variables");
  header.push_back('\n');
  header.push_back(w.comment);
  header.push_back('\n');
  if (header.size() > 199) header.resize(199);
  w.header_pending = true;

  const char* title = nullptr;
  int n;
  if (!undeclared_only()) {
    n = select([](const local_entry& e) { return bool(e.said_intrinsic); });
    title = "Intrinsic functions";
    emit_statements(work, n, 0, "INTRINSIC", &title);
  }

  n = select([](const local_entry& e) {
    return e.said_intrinsic && !generic_intrinsic(e);
  });
  emit_type_statements(work, n, "Built-in functions");

  auto not_statement_function = [](const local_entry& e) {
    return e.storage_class != CLASS_STMT_FUNCTION;
  };
  if (!undeclared_only()) {
    n = select([&](const local_entry& e) {
      return !e.said_intrinsic && not_statement_function(e) &&
             (e.said_external || (e.invoked_as_function && !e.is_intrinsic));
    });
    title = "External functions";
    emit_statements(work, n, 0, "EXTERNAL", &title);
  }

  n = select([&](const local_entry& e) {
    if (!not_statement_function(e) || e.said_intrinsic) return false;
    if (e.said_external) return true;
    if (e.invoked_as_function && !e.is_intrinsic) return true;
    return e.is_intrinsic && (e.type != TYPE_UNDEF || !generic_intrinsic(e));
  });
  emit_type_statements(work, n, nullptr);

  n = select([&](const local_entry& e) { return !not_statement_function(e); });
  emit_type_statements(work, n, "Statement functions");

  {
    n = collect_local_entries(work, [](const local_entry& e) {
      return e.is_parameter && e.param_value;
    });
    std::stable_sort(work, work + n, [](const local_entry* a, const local_entry* b) {
      return a->param_value->seq_num < b->param_value->seq_num;
    });
    title = "Parameter variables";
    emit_statements(work, n, 0, nullptr, &title);
  }

  n = select([](const local_entry& e) {
    return e.dummy_arg && !e.invoked_as_function && !e.said_external;
  });
  emit_type_statements(work, n, "Argument variables");

  const bool skip_sftran3 = bit(opt::MAKEDCLS_EXCLUDE_SFTRAN3);
  n = select([&](const local_entry& e) {
    // A function's own name and its ENTRY names hold its value inside the
    // unit: when the header gave them no type they are declared here.
    const bool untyped_function_name = e.module_entry && e.type == TYPE_UNDEF;
    return !e.in_common && (!e.module_entry || untyped_function_name) &&
           !e.is_parameter && !e.dummy_arg &&
           !e.is_external && !e.is_intrinsic && !e.invoked_as_function &&
           !e.said_external && !e.said_intrinsic &&
           !(skip_sftran3 && sftran3_internal(e.name));
  });
  emit_type_statements(work, n, "Local variables");

  common_blocks();
  namelists();

  if (w.header_written) {
    // "%c====>End Module   %-8s   File %-12s\n"
    header.clear();
    header.push_back(w.comment);
    append_module_and_file(header.append("====>End Module   "), unit_name, file);
    header.push_back('\n');
    text.put(header);
  }
  if (text.size() > 0) {
    text.write_to(declaration_stream);
    declarations_written = true;
  }
}
