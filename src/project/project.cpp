#include "project/project.h"

#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/options.h"
#include "base/run.h"
#include "diag/diag.h"
#include "diag/findings.h"
#include "symtab/file_texts.h"
#include "symtab/pools.h"
#include "symtab/symtab.h"
#include "symtab/types.h"

namespace {

// ---- Writer ------------------------------------------------------------

// The stored name of the file whose section is being written.
const char* current_file = nullptr;

bool of_current_file(const char* top_file) {
  return top_file && current_file &&
         (top_file == current_file || strcmp(top_file, current_file) == 0);
}

const char* module_name(const global_entry* unit) {
  return unit && unit->name ? unit->name : "?";
}

// Dimensions and element count of an argument or member, written only for
// variables of a data type.
void write_shape(FILE* out, int storage_class, int type, int32_t shape) {
  long dims = 0, elts = 0;
  if (storage_class == CLASS_VAR && type < TYPE_GENERIC) {
    dims = shape_dims(shape);
    elts = shape_elements(shape);
  }
  fprintf(out, " dims %ld elts %ld", dims, elts);
}

// What the current file does with one subprogram.
struct subprogram_role {
  bool entry = false;
  bool external = false;
};

subprogram_role role_of(const global_entry& g) {
  subprogram_role r;
  bool used = false;
  for (const arg_list_head* a = g.info.arg_lists; a && of_current_file(a->seen_top_file);
       a = a->next) {
    if (a->is_definition)
      r.entry = true;
    else
      used = true;
  }
  r.external = used && (!opt::library || !r.entry);
  return r;
}

// The places of each callee in the callee chain of its module, counted from
// the first subprogram the module referenced (1), oldest first: a module
// defined more than once holds a callee once per definition that uses it.
struct callee_key {
  const global_entry* module;
  const global_entry* callee;
  bool operator==(const callee_key&) const = default;
};
struct callee_key_hash {
  size_t operator()(const callee_key& k) const {
    return std::hash<const void*>()(k.module) * 31 + std::hash<const void*>()(k.callee);
  }
};
std::unordered_map<callee_key, std::vector<long>, callee_key_hash> callee_places;

void find_callee_places() {
  callee_places.clear();
  global_entry* table = global_table();
  const int n = global_entry_count();
  std::vector<const global_entry*> chain;
  for (int i = 0; i < n; i++) {
    const global_entry& m = table[i];
    if (m.storage_class != CLASS_SUBPROGRAM || m.is_entry || !m.link.callees ||
        !role_of(m).entry)
      continue;
    chain.clear();
    for (const callee_node* c = m.link.callees; c; c = c->next) chain.push_back(c->callee);
    long place = 0;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
      callee_places[callee_key{&m, *it}].push_back(++place);
  }
}

void write_list(FILE* out, const arg_list_head* a, long place) {
  if (a->is_definition)
    fputs(" defn\n", out);
  else if (place > 0)
    fprintf(out, " call %ld\n", place);
  else
    fputs(" call\n", out);
  fprintf(out,
          " module %s file %s line %ld top %ld class %ld type %ld size %ld"
          " flags %d %d %d %d\n",
          module_name(a->owner_unit), a->seen_file ? a->seen_file : "?",
          long(a->seen_line), long(a->seen_top_line), long(a->storage_class),
          long(a->type), long(a->size), int(a->is_definition),
          int(a->is_invocation), int(a->external_only), int(a->passed_only));
  if (!a->is_definition && !a->is_invocation) return;
  fprintf(out, " args %ld\n", long(a->arg_count));
  for (int i = 0; i < a->arg_count; i++) {
    const arg_item& x = a->arg_items[i];
    fprintf(out, " arg %ld name %s\n", long(i + 1), x.name ? x.name : "");
    fprintf(out, " class %ld type %ld size %ld", long(x.storage_class),
            long(x.type), long(x.size));
    write_shape(out, x.storage_class, x.type, x.shape_code);
    fprintf(out, " flags %d %d %d %d %d %d %d %d\n", int(x.can_receive),
            int(x.is_set), int(x.is_assigned), int(x.read_before_set),
            int(x.is_array), int(x.is_element), int(x.said_external), 0);
  }
}

bool has_lists(const global_entry& g) {
  return g.storage_class == CLASS_SUBPROGRAM && g.info.arg_lists;
}

bool makes_callee(const arg_list_head* a) { return a->is_invocation || a->passed_only; }

// The lists one transfer of a unit made stand together in source order, so
// a new one begins where the module changes or the line goes back. Each
// transfer that invoked the subprogram or passed it made one callee node;
// the list's place is that node's. `places` gets the place of each list of
// `lists` (0 for one that makes no callee).
void find_list_places(const global_entry& g, const std::vector<const arg_list_head*>& lists,
                      std::vector<long>& places) {
  places.assign(lists.size(), 0);
  // The transfers that made the lists, newest first: the module, the range
  // of its lists, and whether they made a callee node.
  struct transfer {
    const global_entry* module;
    size_t first, end;
    bool used;
  };
  std::vector<transfer> transfers;
  for (size_t i = 0; i < lists.size(); i++) {
    const arg_list_head* a = lists[i];
    if (transfers.empty() || a->owner_unit != transfers.back().module ||
        a->seen_top_line < lists[i - 1]->seen_top_line)
      transfers.push_back({a->owner_unit, i, i, false});
    transfers.back().end = i + 1;
    if (makes_callee(a)) transfers.back().used = true;
  }
  std::unordered_map<const global_entry*, size_t> newer;  // used transfers met so far
  std::unordered_map<const global_entry*, size_t> total;
  for (const transfer& t : transfers)
    if (t.used) total[t.module]++;
  for (const transfer& t : transfers) {
    if (!t.used) continue;
    const size_t from_newest = newer[t.module]++;
    const auto found = callee_places.find(callee_key{t.module, &g});
    if (found == callee_places.end()) continue;
    const std::vector<long>& nodes = found->second;
    // The oldest transfer has the first node.
    const size_t from_oldest = total[t.module] - 1 - from_newest;
    const long place = nodes[std::min(from_oldest, nodes.size() - 1)];
    for (size_t i = t.first; i < t.end; i++)
      if (makes_callee(lists[i])) places[i] = place;
  }
}

// One subprogram's lists of the current file for one part, then the end
// line: its definitions, or every other list (invocations, uses as actual
// argument, EXTERNAL statements), so that a run over the project file
// compares and reports what a run over the source does.
void write_subprogram_lists(FILE* out, const global_entry& g, bool entry_mode) {
  std::vector<const arg_list_head*> lists;
  for (const arg_list_head* a = g.info.arg_lists; a && of_current_file(a->seen_top_file);
       a = a->next)
    if (a->is_definition == entry_mode) lists.push_back(a);
  std::vector<long> places;
  if (!entry_mode) find_list_places(g, lists, places);
  for (size_t i = 0; i < lists.size(); i++)
    write_list(out, lists[i], entry_mode ? 0 : places[i]);
  fputs(" end\n", out);
}

// The sixth flag is the subprogram's place among the subprograms of the
// file in table order (from 1): the reader enters the names into the global
// table in that order, as reading the source did.
void write_heading(FILE* out, const global_entry& g, bool entry_mode, long place) {
  fprintf(out,
          " %s %s class %ld type %ld size %ld flags %d %d %d %d %d %ld %d %d\n",
          entry_mode ? "entry" : "external", g.name, long(g.storage_class),
          long(g.type), long(g.size), int(g.is_used), int(g.is_set),
          int(g.in_project), int(g.said_external), int(g.from_library), place, 0,
          0);
}

void write_subprogram_part(FILE* out, bool entry_mode) {
  global_entry* table = global_table();
  const int n = global_entry_count();
  long count = 0;
  for (int i = 0; i < n; i++) {
    if (!has_lists(table[i])) continue;
    const subprogram_role r = role_of(table[i]);
    if (entry_mode ? r.entry : r.external) count++;
  }
  fprintf(out, " %s %ld\n", entry_mode ? "entries" : "externals", count);
  long place = 0;
  for (int i = 0; i < n; i++) {
    if (!has_lists(table[i])) continue;
    const subprogram_role r = role_of(table[i]);
    if (!r.entry && !r.external) continue;
    place++;
    if (!(entry_mode ? r.entry : r.external)) continue;
    write_heading(out, table[i], entry_mode, place);
    write_subprogram_lists(out, table[i], entry_mode);
  }
  fputs("\n", out);
}

void write_common_decl(FILE* out, const global_entry& g,
                       const common_list_head* c) {
  fprintf(out, " block %s class %ld type %ld\n", g.name, long(g.storage_class),
          long(g.type));
  fprintf(out, " module %s file %s line %ld top %ld flags %d %d %d %d\n",
          module_name(c->owner_unit), c->seen_file ? c->seen_file : "?",
          long(c->seen_line), long(c->seen_top_line), int(c->some_used),
          int(c->some_set), int(c->is_saved), 0);
  fprintf(out, " vars %ld\n", long(c->var_count));
  for (int i = 0; i < c->var_count; i++) {
    const common_item& v = c->var_items[i];
    fprintf(out, " var %ld name %s\n", long(i + 1), v.name ? v.name : "");
    fprintf(out, " class %ld type %ld size %ld", long(v.storage_class),
            long(v.type), long(v.size));
    write_shape(out, v.storage_class, v.type, v.shape_code);
    fprintf(out, " flags %d %d %d %d %d %d %d %d\n", int(v.is_used),
            int(v.is_set), int(v.read_before_set), int(v.is_assigned), 0, 0, 0,
            0);
  }
}

// One block's declarations of the current file (in library mode only the
// first).
void write_common_decls(FILE* out, const global_entry& g) {
  for (const common_list_head* c = g.info.common_lists;
       c && of_current_file(c->seen_top_file); c = c->next) {
    write_common_decl(out, g, c);
    if (opt::library) break;
  }
}

bool common_of_current_file(const global_entry& g) {
  return g.storage_class == CLASS_COMMON && g.info.common_lists &&
         of_current_file(g.info.common_lists->seen_top_file);
}

void write_common_part(FILE* out) {
  global_entry* table = global_table();
  const int n = global_entry_count();
  long count = 0;
  for (int i = 0; i < n; i++) {
    if (!common_of_current_file(table[i])) continue;
    if (opt::library) {
      count++;
      continue;
    }
    for (const common_list_head* c = table[i].info.common_lists;
         c && of_current_file(c->seen_top_file); c = c->next)
      count++;
  }
  fprintf(out, " comblocks %ld\n", count);
  for (int i = 0; i < n; i++)
    if (common_of_current_file(table[i])) write_common_decls(out, table[i]);
  fputs("\n", out);
}

// ---- Reader ------------------------------------------------------------

constexpr int WORD_MAX = 127;

FILE* in_stream = nullptr;
unsigned project_line = 1;
const char* section_file = nullptr;
const char* last_include_name = "";

[[noreturn]] void read_failure() {
  report_internal_error(INTERNAL_FATAL, project_line, NO_COLUMN,
                        "error reading project file");
  exit(1);  // not reached: the report stops the run
}

int next_char() {
  const int c = getc_unlocked(in_stream);
  if (c == '\n') project_line++;
  return c;
}

void put_back(int c) {
  if (c == EOF) return;
  if (c == '\n') project_line--;
  ungetc(c, in_stream);
}

bool is_space(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' ||
         c == '\v';
}

// Skips white space, newlines included; returns the next character, left
// unread.
int skip_space() {
  int c;
  do c = next_char();
  while (is_space(c));
  put_back(c);
  return c;
}

void skip_to_end_of_line() {
  int c;
  do {
    c = next_char();
    if (c == EOF) read_failure();
  } while (c != '\n');
}

// A word of at most `max` characters after white space; false at the end
// of the file.
bool read_word(char* buf, int max) {
  if (skip_space() == EOF) return false;
  int n = 0, c;
  while (n < max && (c = next_char()) != EOF && !is_space(c)) buf[n++] = char(c);
  // A longer word goes on: what follows stays for the next read.
  if (n < max) put_back(c);
  buf[n] = '\0';
  return true;
}

void expect_label(const char* label) {
  char word[WORD_MAX + 1];
  if (!read_word(word, WORD_MAX) || strcmp(word, label) != 0) read_failure();
}

void read_name(char* buf) {
  if (!read_word(buf, WORD_MAX)) read_failure();
}

long read_number() {
  skip_space();
  char digits[32];
  int n = 0;
  int c = next_char();
  if (c == '-' || c == '+') {
    digits[n++] = char(c);
    c = next_char();
  }
  bool any = false;
  while (c >= '0' && c <= '9' && n < 30) {
    digits[n++] = char(c);
    any = true;
    c = next_char();
  }
  put_back(c);
  if (!any) read_failure();
  digits[n] = '\0';
  return strtol(digits, nullptr, 10);
}

long labelled_number(const char* label) {
  expect_label(label);
  return read_number();
}

// "flags" and exactly n numbers, then the end of the line.
void read_flags(int n, long* values) {
  expect_label("flags");
  for (int i = 0; i < n; i++) {
    int c;
    do c = next_char();
    while (c == ' ' || c == '\t');
    put_back(c);
    if (c == '\n' || c == EOF) read_failure();
    values[i] = read_number();
  }
  int c;
  do c = next_char();
  while (c == ' ' || c == '\t' || c == '\r');
  if (c != '\n') read_failure();
}

global_entry* find_or_add_global(const char* name, int type, int storage_class,
                                 bool* created = nullptr) {
  const int slot = find_hash_slot(name);
  global_entry* g = storage_class == CLASS_COMMON ? hash_table[slot].global_common
                                                  : hash_table[slot].global;
  if (created) *created = !g;
  if (!g) g = add_global_entry(slot, type, storage_class);
  return g;
}

global_entry* find_module(const char* name) {
  const int slot = lookup_hash_slot(name);
  return slot < 0 ? nullptr : hash_table[slot].global;
}

const char* seen_file_text(const char* name) {
  if (strcmp(name, section_file) == 0) return section_file;
  if (strcmp(name, last_include_name) == 0) return last_include_name;
  last_include_name = alloc_global_text(name);
  return last_include_name;
}

const char* shared_text(const char* text, const char* previous) {
  if (previous && strcmp(previous, text) == 0) return previous;
  return alloc_global_text(text);
}

// The rest of the argument's name line after exactly one blank.
void read_arg_name(char* buf) {
  expect_label("name");
  if (next_char() != ' ') read_failure();
  int n = 0, c;
  while ((c = next_char()) != '\n') {
    if (c == EOF) read_failure();
    if (n < WORD_MAX) buf[n++] = char(c);
  }
  buf[n] = '\0';
}

struct item_attributes {
  long storage_class, type, size, dims, elts;
  long flags[8];
};

void read_item_attributes(item_attributes& a) {
  a.storage_class = labelled_number("class");
  a.type = labelled_number("type");
  a.size = labelled_number("size");
  a.dims = labelled_number("dims");
  a.elts = labelled_number("elts");
  read_flags(8, a.flags);
}

// What an argument and a common variable both take from their attributes.
template <class Item>
void set_item_shape(Item& x, const item_attributes& a) {
  x.storage_class = uint8_t(a.storage_class & 0xF);
  x.type = uint8_t(a.type & 0xF);
  x.size = int32_t(a.size);
  x.shape_code = make_shape_code(int32_t(a.elts), int(a.dims));
}

void add_callee(global_entry* module, global_entry* g) {
  if (module->link.callees && module->link.callees->callee == g) return;
  callee_node* node = alloc_callee_node();
  node->callee = g;
  node->next = module->link.callees;
  module->link.callees = node;
}

// The rest of a " call" line: the place of the subprogram among its
// module's callees, or 0 when none is given.
long read_callee_place() {
  int c;
  do c = next_char();
  while (c == ' ' || c == '\t');
  long place = 0;
  while (c >= '0' && c <= '9') {
    if (place < 1000000000L) place = place * 10 + (c - '0');
    c = next_char();
  }
  put_back(c);
  skip_to_end_of_line();
  return place;
}

// Callees of the section's modules with their places, made into callee
// chains when the section has been read.
struct placed_callee {
  global_entry* module;
  long place;
  global_entry* callee;
};
std::vector<placed_callee> placed_callees;
// Whether the section's headings give places (files written before places
// were kept make each used list a callee as it is read).
bool section_has_places = false;

void add_placed_callees() {
  std::stable_sort(placed_callees.begin(), placed_callees.end(),
                   [](const placed_callee& a, const placed_callee& b) {
                     if (a.module != b.module) return a.module < b.module;
                     return a.place < b.place;
                   });
  for (size_t i = 0; i < placed_callees.size(); i++) {
    const placed_callee& p = placed_callees[i];
    // The lists of one transfer share its place: one node for them.
    if (i > 0 && placed_callees[i - 1].module == p.module &&
        placed_callees[i - 1].place == p.place)
      continue;
    callee_node* node = alloc_callee_node();
    node->callee = p.callee;
    node->next = p.module->link.callees;
    p.module->link.callees = node;
  }
  placed_callees.clear();
}

// A section's lists and declarations are kept in the order they were
// written, which is the order transfer at END gave them: each is linked in
// after those of the same section already read, at the head of the chain.
// `link` is where the next one goes; `previous` the list whose argument
// names the next one may share.
void read_list(global_entry* g, bool entry_mode, arg_list_head**& link,
               const arg_list_head*& previous) {
  const long place = entry_mode ? (skip_to_end_of_line(), 0) : read_callee_place();
  char module[WORD_MAX + 1], file[WORD_MAX + 1];
  expect_label("module");
  read_name(module);
  expect_label("file");
  read_name(file);
  const long line = labelled_number("line");
  const long top = labelled_number("top");
  const long storage_class = labelled_number("class");
  const long type = labelled_number("type");
  const long size = labelled_number("size");
  long flags[4];
  read_flags(4, flags);

  global_entry* unit = find_or_add_global(module, TYPE_UNDEF, CLASS_SUBPROGRAM);
  if (unit->is_entry) {
    report(finding::project_entry_redefined_as_module, NO_LINE, NO_COLUMN, unit->name);
  } else if (!entry_mode) {
    if (section_has_places) {
      if (place > 0) placed_callees.push_back({unit, place, g});
    } else if (flags[1] || flags[3]) {
      // An EXTERNAL statement alone makes no callee.
      add_callee(unit, g);
    }
  } else if (g != unit) {
    g->is_entry = true;
    g->link.module = unit;
  }
  // As reading its source does, a main program names the graph file after
  // its file.
  if (entry_mode && flags[0] && type == TYPE_PROGRAM) first_file_name = section_file;

  long count = 0;
  if (flags[0] || flags[1]) {
    count = labelled_number("args");
    skip_to_end_of_line();
    if (count < 0 || count > 32767) read_failure();
  }
  arg_list_head* list = alloc_arg_list_head();
  list->type = uint8_t(type & 0xF);
  list->storage_class = uint8_t(storage_class & 0xF);
  list->size = int32_t(size);
  list->arg_count = int16_t(count);
  list->arg_items = count > 0 ? alloc_arg_items(int(count)) : nullptr;
  list->owner_unit = unit;
  list->seen_top_file = section_file;
  list->seen_file = seen_file_text(file);
  list->seen_line = uint32_t(line);
  list->seen_top_line = uint32_t(top);
  list->is_definition = flags[0] != 0;
  list->is_invocation = flags[1] != 0;
  list->external_only = flags[2] != 0;
  list->passed_only = flags[3] != 0;
  list->next = *link;
  *link = list;
  link = &list->next;

  for (long i = 1; i <= count; i++) {
    if (labelled_number("arg") != i) read_failure();
    char name[WORD_MAX + 1];
    read_arg_name(name);
    item_attributes a;
    read_item_attributes(a);
    arg_item& x = list->arg_items[i - 1];
    const char* before =
        previous && previous->arg_count >= i ? previous->arg_items[i - 1].name
                                             : nullptr;
    x.name = shared_text(name, before);
    set_item_shape(x, a);
    x.can_receive = a.flags[0] != 0;
    x.is_set = a.flags[1] != 0;
    x.is_assigned = a.flags[2] != 0;
    x.read_before_set = a.flags[3] != 0;
    x.is_array = a.flags[4] != 0;
    x.is_element = a.flags[5] != 0;
    x.said_external = a.flags[6] != 0;
  }
  previous = list;
}

void read_subprogram_record(bool entry_mode) {
  char name[WORD_MAX + 1];
  expect_label(entry_mode ? "entry" : "external");
  read_name(name);
  const long storage_class = labelled_number("class");
  (void)storage_class;
  const long type = labelled_number("type");
  const long size = labelled_number("size");
  long flags[8];
  read_flags(8, flags);

  bool created = false;
  global_entry* g =
      find_or_add_global(name, int(type & 0xF), CLASS_SUBPROGRAM, &created);
  if (created || entry_mode) g->size = int32_t(size);
  if (entry_mode) {
    if (opt::library || flags[4]) g->from_library = true;
    g->defined = true;
  }
  if (flags[0]) g->is_used = true;
  if (flags[1]) g->is_set = true;
  if (flags[2]) g->in_project = true;
  if (flags[3]) g->said_external = true;

  arg_list_head** link = &g->info.arg_lists;
  while (*link && (*link)->seen_top_file == section_file) link = &(*link)->next;
  const arg_list_head* previous = g->info.arg_lists;
  const char* wanted = entry_mode ? "defn" : "call";
  char word[6];
  for (;;) {
    if (!read_word(word, 5)) read_failure();
    if (strcmp(word, wanted) != 0) break;
    read_list(g, entry_mode, link, previous);
  }
  if (strcmp(word, "end") != 0) read_failure();
  skip_to_end_of_line();
}

struct {
  const global_entry* block;
  common_list_head** link;
  const common_list_head* previous;
} common_place;

void read_common_record() {
  char name[WORD_MAX + 1], module[WORD_MAX + 1], file[WORD_MAX + 1];
  expect_label("block");
  read_name(name);
  const long storage_class = labelled_number("class");
  const long type = labelled_number("type");
  skip_to_end_of_line();
  expect_label("module");
  read_name(module);
  expect_label("file");
  read_name(file);
  const long line = labelled_number("line");
  const long top = labelled_number("top");
  long flags[4];
  read_flags(4, flags);
  const long count = labelled_number("vars");
  skip_to_end_of_line();
  if (count < 0 || count > 32767) read_failure();

  (void)storage_class;
  global_entry* g = find_or_add_global(name, int(type & 0xF), CLASS_COMMON);
  global_entry* unit = find_module(module);
  if (!unit) {
    fflush(list_stream);
    fputs("\nWarning-- something's bogus in project file\n", stderr);
    unit = find_or_add_global(module, TYPE_UNDEF, CLASS_SUBPROGRAM);
  }

  // The declarations of one block are written one after another: the place
  // after the last one read is kept for the next.
  common_list_head**& last_link = common_place.link;
  const common_list_head*& previous = common_place.previous;
  if (g != common_place.block) {
    common_place.block = g;
    last_link = &g->info.common_lists;
    while (*last_link && (*last_link)->seen_top_file == section_file)
      last_link = &(*last_link)->next;
    previous = g->info.common_lists;
  }
  common_list_head* c = alloc_common_list_head();
  c->var_count = int16_t(count);
  c->var_items = count > 0 ? alloc_common_items(int(count)) : nullptr;
  c->seen_line = uint32_t(line);
  c->seen_top_line = uint32_t(top);
  c->owner_unit = unit;
  c->seen_top_file = section_file;
  c->seen_file = seen_file_text(file);
  c->some_used = flags[0] != 0;
  c->some_set = flags[1] != 0;
  c->is_saved = flags[2] != 0;
  c->next = *last_link;
  *last_link = c;
  last_link = &c->next;

  for (long i = 1; i <= count; i++) {
    if (labelled_number("var") != i) read_failure();
    char var[WORD_MAX + 1];
    expect_label("name");
    read_name(var);
    skip_to_end_of_line();
    item_attributes a;
    read_item_attributes(a);
    common_item& v = c->var_items[i - 1];
    const char* before = previous && previous->var_count >= i
                             ? previous->var_items[i - 1].name
                             : nullptr;
    v.name = shared_text(var, before);
    set_item_shape(v, a);
    v.is_used = a.flags[0] != 0;
    v.is_set = a.flags[1] != 0;
    v.read_before_set = a.flags[2] != 0;
    v.is_assigned = a.flags[3] != 0;
  }
  previous = c;
}

// Matches the header word; false at the end of the file.
bool read_header() {
  if (skip_space() == EOF) return false;
  static const char word[] = "SCRUTOR_";
  bool matched = true;
  for (const char* p = word; *p; p++) {
    const int c = next_char();
    if (c != *p) {
      put_back(c);
      matched = false;
      break;
    }
  }
  char version[WORD_MAX + 1] = "";
  if (matched && !read_word(version, WORD_MAX)) return false;
  if (!matched || strcmp(version, "P2") != 0) {
    fflush(list_stream);
    fputs("\nProject file is not correct version -- must be re-created\n",
          stderr);
    exit(1);
  }
  skip_to_end_of_line();
  return true;
}

long read_count(const char* label) {
  const long n = labelled_number(label);
  if (n < 0) read_failure();
  skip_to_end_of_line();
  return n;
}

// A subprogram record's heading as the first look over a section sees it.
struct heading_place {
  long place, type, size;
  std::string name;
};

// The first look over a section, from its file line up to the next header
// or the end of the file: the subprograms its headings name are entered
// into the global table in the order of their places, as the source put
// them there. Headings without a place (files written before the place was
// kept) and malformed lines are left to the reading proper, which then
// enters the names in the order read and reports any fault. The stream is
// set back to where the look began.
void enter_names_in_place() {
  const long start = ftell(in_stream);
  section_has_places = false;
  if (start < 0) return;
  std::vector<heading_place> headings;
  section_has_places = true;
  char line[WORD_MAX * 2 + 160];
  for (;;) {
    int n = 0, c;
    while ((c = getc_unlocked(in_stream)) != EOF && c != '\n')
      if (n < int(sizeof line) - 1) line[n++] = char(c);
    line[n] = '\0';
    if (strncmp(line, "SCRUTOR_", 8) == 0) break;
    if (strncmp(line, " entry ", 7) == 0 || strncmp(line, " external ", 10) == 0) {
      char name[WORD_MAX + 1];
      long storage_class, type, size, flags[6];
      if (sscanf(line, " %*s %127s class %ld type %ld size %ld flags %ld %ld %ld %ld %ld %ld",
                 name, &storage_class, &type, &size, &flags[0], &flags[1],
                 &flags[2], &flags[3], &flags[4], &flags[5]) == 10 &&
          flags[5] > 0)
        headings.push_back({flags[5], type, size, name});
      else
        section_has_places = false;
    }
    if (c == EOF) break;
  }
  if (fseek(in_stream, start, SEEK_SET) != 0) read_failure();
  std::stable_sort(headings.begin(), headings.end(),
                   [](const heading_place& a, const heading_place& b) {
                     return a.place < b.place;
                   });
  for (const heading_place& h : headings) {
    bool created = false;
    global_entry* g =
        find_or_add_global(h.name.c_str(), int(h.type & 0xF), CLASS_SUBPROGRAM, &created);
    if (created) g->size = int32_t(h.size);
  }
}

void read_section() {
  enter_names_in_place();
  char name[WORD_MAX + 1];
  expect_label("file");
  read_name(name);
  section_file = alloc_global_text(name);
  common_place = {};
  skip_to_end_of_line();
  for (long n = read_count("entries"); n > 0; n--) read_subprogram_record(true);
  for (long n = read_count("externals"); n > 0; n--) read_subprogram_record(false);
  for (long n = read_count("comblocks"); n > 0; n--) read_common_record();
  add_placed_callees();
}

}  // namespace

void read_project_file(FILE* in, const std::string&) {
  in_stream = in;
  project_line = 1;
  while (read_header()) read_section();
  reset_unit_tables();
  in_stream = nullptr;
}

void write_project_file(FILE* out) {
  if (!out) return;
  current_file = top_file_text();
  fputs("SCRUTOR_ P2\n", out);
  fprintf(out, "file %s\n", current_file);
  find_callee_places();
  write_subprogram_part(out, true);
  write_subprogram_part(out, false);
  write_common_part(out);
}
