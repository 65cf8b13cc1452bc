#include "progcheck/argcheck.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "base/options.h"
#include "base/run.h"
#include "base/text_out.h"
#include "diag/diag.h"
#include "progcheck/progcheck.h"
#include "symtab/symtab.h"
#include "symtab/types.h"

using namespace std::string_view_literals;

namespace {

int report_count = 0;

// Findings of the current kind printed in the current comparison.

const char* type_name(int type) { return type_abbrevs[type & 0xF]; }

int category_of(int type) {
  return type <= TYPE_SUBROUTINE ? compat_class[type] : type;
}

// A list seen in a module that is usable: not a library module the call
// tree left unreached.
bool usable(const arg_list_head* l) {
  const global_entry* m = l->owner_unit;
  return !(m && m->from_library && !m->reachable);
}

const char* label_of(const arg_list_head* l) {
  return l->is_definition ? "Defined" : "Invoked";
}

// Two sizes made comparable: unstated sizes take their type's default
// unless mixed sizes are to be told apart; an assumed length on either side
// makes both default.  Returns true when both count as default.
bool comparable_sizes(int t1, int32_t& s1, int t2, int32_t& s2) {
  if (!opt::mixed_size_checks && opt::wordsize_in_force != 0) {
    if (s1 == SIZE_UNSTATED) s1 = default_size_of[t1 & 0xF];
    if (s2 == SIZE_UNSTATED) s2 = default_size_of[t2 & 0xF];
  }
  if (s1 < 0 || s2 < 0) {
    s1 = s2 = 0;
    return true;
  }
  return false;
}

long elements_of(const arg_item& a) { return long(shape_elements(a.shape_code)); }
long dims_of(const arg_item& a) { return long(shape_dims(a.shape_code)); }
bool whole_array(const arg_item& a) { return a.is_array && !a.is_element; }
bool tiny_array(const arg_item& a) { return a.is_array && elements_of(a) <= 1; }

// Where a list was seen, appended to `b`.
void put_position(text_buffer& b, const char* module, const char* file, unsigned line,
                  const char* top_file, unsigned top_line) {
  if (!module) module = "";
  if (!file) file = "";
  if (!top_file) top_file = file;
  // The stored file texts are shared, so equal pointers are the usual case.
  const bool included = file != top_file && std::strcmp(file, top_file) != 0;
  if (opt::novice) {
    b.put(" in module ");
    b.put(module);
    b.put(" line ");
    b.put_unsigned(line);
    b.put(" file ");
    b.put(file);
    if (included) {
      b.put(" (included at line ");
      b.put_unsigned(top_line);
      b.put(" in ");
      b.put(top_file);
      b.put(')');
    }
  } else {
    b.put(" in module ");
    b.put(module);
    b.put(" of \"");
    b.put(file);
    b.put("\", line ");
    b.put_unsigned(line);
    if (included) {
      b.put(" (\"");
      b.put(top_file);
      b.put("\", line ");
      b.put_unsigned(top_line);
      b.put(')');
    }
  }
}

template <class List>
void put_list_position(text_buffer& b, const List* list) {
  put_position(b, list->owner_unit ? list->owner_unit->name : nullptr, list->seen_file,
               list->seen_line, list->seen_top_file, list->seen_top_line);
}

// The findings of the subprogram being checked, written to list_stream
// when its checks are done.
text_buffer out;

// Where in `out` the position texts of the two lists named last stand, so
// that they are copied from there when named again: every finding of a
// comparison names the reference list and the list compared with it, and
// the reference is the same in every comparison of a subprogram.
class position_texts {
 public:
  // Forgets the texts; `out` was emptied, or the lists or the wording may
  // differ next time.
  void clear() { slots_[0].list = slots_[1].list = nullptr; }
  void put(const arg_list_head* list) {
    if (slots_[newest_].list != list) {
      newest_ = 1 - newest_;
      slot& s = slots_[newest_];
      if (s.list != list) {
        s.list = list;
        s.start = out.size();
        put_list_position(out, list);
        s.length = out.size() - s.start;
        return;
      }
    }
    const slot& s = slots_[newest_];
    const size_t end = out.size();
    char* to = out.extend(s.length);
    // The text stands before the end of what `out` held.
    std::memcpy(to, to - (end - s.start), s.length);
  }

 private:
  struct slot {
    const arg_list_head* list = nullptr;
    size_t start = 0;
    size_t length = 0;
  };
  slot slots_[2];
  int newest_ = 0;
};

position_texts positions;

// Writes the findings gathered in `out`.
void write_out() {
  out.write_to(list_stream);
  positions.clear();
}

void put_arglist_position(const arg_list_head* list) { positions.put(list); }

// "\n  at position N:"
void put_at_position(int i) {
  char digits[24];
  const int n = unsigned_digits(digits, unsigned(i + 1));
  constexpr std::string_view lead = "\n  at position ";
  char* to = out.extend(lead.size() + size_t(n) + 1);
  std::memcpy(to, lead.data(), lead.size());
  std::memcpy(to + lead.size(), digits + sizeof digits - n, size_t(n));
  to[lead.size() + size_t(n)] = ':';
}

// Counts one finding of the current kind: the first puts the heading, the
// fourth puts " etc..." and returns true, the end of that kind.
bool limited(std::string_view name, std::string_view kind) {
  ++report_count;
  if (report_count > 3) {
    out.put("\n etc...");
    return true;
  }
  if (report_count == 1) {
    out.put("\nSubprogram ");
    out.put(name);
    out.put(": ");
    out.put(kind);
  }
  return false;
}

// "(ELEMENTS)" of an array.
void put_elements(const arg_item& x) {
  out.put('(');
  out.put_unsigned((unsigned long)elements_of(x));
  out.put(')');
}

// "\n    Dummy arg NAME" or "\n    Actual arg NAME"
void put_arg(bool dummy, const char* name) {
  out.put(dummy ? "\n    Dummy arg "sv : "\n    Actual arg "sv);
  out.put(name);
}

// The number of arguments.
void compare_counts(std::string_view name, const arg_list_head* r,
                    const arg_list_head* l) {
  if (!(opt::arguments & opt::ARGUMENTS_NUMBER) || r->arg_count == l->arg_count)
    return;
  reset_report_count();
  limited(name, "varying number of arguments:");
  for (const arg_list_head* x : {r, l}) {
    out.put("\n    ");
    out.put(label_of(x));
    out.put(" with ");
    out.put_signed(int(x->arg_count));
    out.put(x->arg_count == 1 ? " argument" : " arguments");
    put_arglist_position(x);
  }
}

// Whether the items at one position can differ in each kind of finding.
// Items of one type, class and size agree, and only a Hollerith actual or a
// character dummy that is an array can still be longer than what it is
// passed.
bool types_may_differ(const arg_item& d, const arg_item& a) {
  return d.type != a.type || d.storage_class != a.storage_class || d.size != a.size ||
         d.type == TYPE_HOLLERITH || (d.type == TYPE_CHARACTER && d.is_array);
}
// A scalar dummy only differs from a whole array.
bool shapes_may_differ(const arg_item& d, const arg_item& a) {
  return d.is_array || whole_array(a);
}
// A dummy that is modified against an actual that cannot take a value, and
// one read before it is set against an actual that has none.
bool modified_against(const arg_item& d, const arg_item& a) {
  return d.is_assigned && !a.can_receive;
}
bool unset_against(const arg_item& d, const arg_item& a) {
  return d.read_before_set && !a.is_set;
}
bool usage_may_differ(const arg_item& d, const arg_item& a) {
  return modified_against(d, a) || unset_against(d, a);
}

// Data types, then character and Hollerith lengths, under one count, from
// position `from` on.
void compare_types(std::string_view name, const arg_list_head* r,
                   const arg_list_head* l, int from, int n) {
  if (!(opt::arguments & opt::ARGUMENTS_TYPE)) return;
  reset_report_count();
  for (int i = from; i < n; i++) {
    const arg_item& d = r->arg_items[i];
    const arg_item& a = l->arg_items[i];
    if (!types_may_differ(d, a)) continue;
    const int td = d.type, ta = a.type;
    const int cd = (td == TYPE_HOLLERITH && ta != TYPE_CHARACTER) ? ta : category_of(td);
    const int ca = (ta == TYPE_HOLLERITH && td != TYPE_CHARACTER) ? td : category_of(ta);
    int32_t sd = d.size, sa = a.size;
    const bool both_default = comparable_sizes(td, sd, ta, sa);
    if (d.storage_class != a.storage_class || cd != ca ||
        (sd != sa && td <= TYPE_LOGICAL && ta <= TYPE_LOGICAL)) {
      if (limited(name, " argument data type mismatch")) return;
      put_at_position(i);
      const arg_item* items[2] = {&d, &a};
      const arg_list_head* lists[2] = {r, l};
      const int32_t sizes[2] = {sd, sa};
      for (int k = 0; k < 2; k++) {
        const arg_item& x = *items[k];
        put_arg(lists[k]->is_definition, x.name);
        out.put(" is type ");
        out.put(type_name(x.type));
        if (x.size != 0 && !both_default) {
          out.put('*');
          out.put_signed(int(sizes[k]));
        }
        out.put(' ');
        out.put(class_words[x.storage_class % CLASS_CODE_COUNT]);
        put_arglist_position(lists[k]);
      }
      if (r->is_definition && d.storage_class == CLASS_SUBPROGRAM &&
          a.storage_class != CLASS_SUBPROGRAM && td != TYPE_SUBROUTINE && !d.said_external)
        out.put("\n    (possibly it is an array which was not declared)");
      continue;
    }
    if (!r->is_definition) continue;
    if (td == TYPE_CHARACTER && sd > 0 && sa > 0 && !(d.is_array && a.is_element)) {
      const long dtot = long(sd) * (d.is_array ? elements_of(d) : 1);
      const long atot = long(sa) * (whole_array(a) ? elements_of(a) : 1);
      if (dtot > atot && !tiny_array(d) && !tiny_array(a)) {
        if (limited(name, " argument mismatch")) return;
        put_at_position(i);
        put_arg(true, d.name);
        out.put(" is type char*");
        out.put_signed(int(sd));
        if (d.is_array) put_elements(d);
        put_arglist_position(r);
        put_arg(false, a.name);
        out.put(" is type ");
        out.put(type_name(ta));
        out.put('*');
        out.put_signed(int(sa));
        if (whole_array(a)) put_elements(a);
        put_arglist_position(l);
      }
    } else if (ta == TYPE_HOLLERITH) {
      const long storage = long(sd) * (d.is_array ? elements_of(d) : 1);
      if (sa > storage && !tiny_array(d)) {
        if (limited(name, " argument mismatch")) return;
        put_at_position(i);
        put_arg(true, d.name);
        out.put(" is type ");
        out.put(type_name(td));
        if (d.size != 0 && !both_default) {
          out.put('*');
          out.put_signed(int(sd));
        }
        if (d.is_array) put_elements(d);
        put_arglist_position(r);
        put_arg(false, a.name);
        out.put(" is type holl*");
        out.put_signed(int(sa));
        put_arglist_position(l);
      }
    }
  }
}

void arrayness_line(bool dummy, const arg_item& x, const arg_list_head* list) {
  put_arg(dummy, x.name);
  out.put(" has ");
  out.put_signed(dims_of(x));
  out.put(dims_of(x) == 1 ? " dim size " : " dims size ");
  out.put_signed(elements_of(x));
  if (x.type == TYPE_CHARACTER && x.size > 0) {
    out.put('*');
    out.put_signed(long(x.size));
  }
  put_arglist_position(list);
}

// Whole arrays, elements and scalars passed where the other is declared,
// from position `from` on.
void compare_arrayness(std::string_view name, const arg_list_head* r,
                       const arg_list_head* l, int from, int n) {
  if (!(opt::arguments & opt::ARGUMENTS_TYPE) || !r->is_definition) return;
  reset_report_count();
  const bool dims = opt::array & opt::ARRAY_DIMENSIONS;
  const bool size = opt::array & opt::ARRAY_SIZE;
  for (int i = from; i < n; i++) {
    const arg_item& d = r->arg_items[i];
    const arg_item& a = l->arg_items[i];
    if (!shapes_may_differ(d, a)) continue;
    if (a.type == TYPE_HOLLERITH || d.storage_class != CLASS_VAR ||
        a.storage_class != CLASS_VAR)
      continue;
    std::string_view dline, aline;
    bool shapes = false;
    if (d.is_array && a.is_element) {
      if (!dims) continue;
      dline = " is whole array"sv;
      aline = " is array element"sv;
    } else if (d.is_array && a.is_array) {
      long ed = elements_of(d), ea = elements_of(a);
      long zd = ed, za = ea;
      if (d.type == TYPE_CHARACTER && d.size > 0 && a.size > 0) {
        zd *= d.size;
        za *= a.size;
      }
      if (!((size && ed > 1 && ea > 1 && zd != za) || (dims && dims_of(d) != dims_of(a))))
        continue;
      shapes = true;
    } else if (d.is_array) {
      dline = " is array"sv;
      aline = " is scalar"sv;
    } else if (whole_array(a)) {
      dline = " is scalar"sv;
      aline = " is whole array"sv;
    } else {
      continue;
    }
    if (limited(name, " argument arrayness mismatch")) return;
    put_at_position(i);
    if (shapes) {
      arrayness_line(true, d, r);
      arrayness_line(false, a, l);
    } else {
      put_arg(true, d.name);
      out.put(dline);
      put_arglist_position(r);
      put_arg(false, a.name);
      out.put(aline);
      put_arglist_position(l);
    }
  }
}

// A dummy that is modified or used before set against an actual that
// cannot take a value or has none, from position `from` on.
void compare_usage(std::string_view name, const arg_list_head* r,
                   const arg_list_head* l, int from, int n) {
  if (!(opt::usage_locals & opt::USAGE_USED_NOT_DEFINED) || !r->is_definition) return;
  reset_report_count();
  for (int i = from; i < n; i++) {
    const arg_item& d = r->arg_items[i];
    const arg_item& a = l->arg_items[i];
    if (d.storage_class != CLASS_VAR || a.storage_class != CLASS_VAR) continue;
    if (!usage_may_differ(d, a)) continue;
    const bool modified = modified_against(d, a);
    if (limited(name, " argument usage mismatch")) return;
    put_at_position(i);
    put_arg(true, d.name);
    out.put(modified ? " is modified" : " used before set");
    put_arglist_position(r);
    put_arg(false, a.name);
    out.put(modified ? " is const or expr" : " not set");
    put_arglist_position(l);
  }
}

// The value types of a definition or invocation against the reference.
void check_consistent_use(const global_entry& g, const arg_list_head* r) {
  if (!(opt::arguments & opt::ARGUMENTS_TYPE)) return;
  if (r->external_only && !r->is_definition) return;
  for (const arg_list_head* l = g.info.arg_lists; l; l = l->next) {
    if (l == r || l->external_only || !usable(l)) continue;
    const int tr = r->type, tl = l->type;
    int32_t sr = r->size, sl = l->size;
    const bool both_default = comparable_sizes(tr, sr, tl, sl);
    bool differ = r->storage_class != l->storage_class ||
                  category_of(tr) != category_of(tl);
    if (!differ && sr != sl)
      differ = !(tr == TYPE_CHARACTER && tl == TYPE_CHARACTER) || r->is_definition ||
               l->is_definition;
    if (!differ) continue;
    out.put("\nSubprogram ");
    out.put(g.name);
    out.put(" invoked inconsistently:");
    const arg_list_head* lists[2] = {r, l};
    const int32_t sizes[2] = {sr, sl};
    for (int k = 0; k < 2; k++) {
      out.put("\n    ");
      out.put(label_of(lists[k]));
      out.put(" type ");
      out.put(type_name(lists[k]->type));
      if (lists[k]->size != 0 && !both_default) {
        out.put('*');
        out.put_signed(int(sizes[k]));
      }
      put_arglist_position(lists[k]);
    }
  }
}

void compare_lists(std::string_view name, const arg_list_head* ref,
                   const arg_list_head* other) {
  const int n = ref->arg_count < other->arg_count ? ref->arg_count : other->arg_count;
  compare_counts(name, ref, other);
  // One pass finds the first position at which each kind of comparison can
  // find something; most positions of most lists agree in every way.
  int first_type = n, first_shape = n, first_usage = n;
  for (int i = n - 1; i >= 0; i--) {
    const arg_item& d = ref->arg_items[i];
    const arg_item& a = other->arg_items[i];
    if (types_may_differ(d, a)) first_type = i;
    if (shapes_may_differ(d, a)) first_shape = i;
    if (usage_may_differ(d, a)) first_usage = i;
  }
  if (first_type < n) compare_types(name, ref, other, first_type, n);
  if (first_shape < n) compare_arrayness(name, ref, other, first_shape, n);
  if (first_usage < n) compare_usage(name, ref, other, first_usage, n);
}

void check_one_subprogram(global_entry& g) {
  positions.clear();
  // The reference: the first definition transferred, or without one the
  // last usable invocation (or use as an actual) in chain order.
  const arg_list_head* r = g.info.arg_lists;
  const arg_list_head* first_def = nullptr;
  int definitions = 0;
  const bool report_multiple = opt::usage_subprogs & opt::USAGE_USED_NOT_DEFINED;
  for (const arg_list_head* l = g.info.arg_lists; l; l = l->next) {
    if (l->is_definition) {
      r = l;
      ++definitions;
      if (definitions == 1) {
        first_def = l;
      } else if (report_multiple) {
        if (definitions == 2) {
          out.put("\nSubprogram ");
          out.put(g.name);
          out.put(" multiply defined:\n    ");
          put_arglist_position(first_def);
        }
        out.put("\n    ");
        put_arglist_position(l);
      }
    } else if ((l->is_invocation || l->passed_only) && !r->is_definition && usable(l)) {
      r = l;
    }
  }
  if (definitions == 0 && !usable(r)) return;

  if (definitions == 0 && report_multiple) {
    out.put("\nSubprogram ");
    out.put(g.name);
    out.put(" never defined");
    if (!g.is_used) out.put(" nor invoked");
    out.put(r->external_only ? "\n    declared" : "\n    invoked");
    put_arglist_position(r);
    if (r->arg_count != 0 && r->type != TYPE_SUBROUTINE && !g.said_external && opt::novice)
      out.put("\n    (possibly it is an array which was not declared)");
  }
  if (definitions > 0 && !g.visited && g.type != TYPE_BLOCKDATA && !g.from_library &&
      (opt::usage_subprogs & opt::USAGE_UNUSED)) {
    out.put("\nSubprogram ");
    out.put(g.name);
    out.put(" never invoked\n    defined");
    put_arglist_position(r);
  }
  check_consistent_use(g, r);

  if (!r->is_definition && !r->is_invocation) return;
  const std::string_view name = g.name;
  for (const arg_list_head* l = g.info.arg_lists; l; l = l->next)
    if (l != r && l->is_invocation && usable(l)) compare_lists(name, r, l);
}

}  // namespace

void reset_report_count() { report_count = 0; }

bool report_limited(const char* name, const char* kind) {
  const bool stop = limited(name, kind);
  write_out();
  return stop;
}

void print_arglist_position(const arg_list_head* list) {
  put_list_position(out, list);
  write_out();
}

void print_comlist_position(const common_list_head* list) {
  put_list_position(out, list);
  write_out();
}

void compare_arg_lists(const char* name, const arg_list_head* ref,
                       const arg_list_head* other) {
  positions.clear();
  compare_lists(name, ref, other);
  write_out();
}

void check_subprograms() {
  global_entry* table = global_table();
  const int count = global_entry_count();
  for (int i = 0; i < count; i++) {
    global_entry& g = table[i];
    if (g.storage_class != CLASS_SUBPROGRAM) continue;
    if (g.from_library && !g.visited) continue;
    if (!g.info.arg_lists) {
      report_internal_error(INTERNAL_NONFATAL, 0, 0, "global symbol has no argument lists:");
      internal_error_tail(g.name);
      continue;
    }
    check_one_subprogram(g);
    write_out();
  }
}

void subprogram_pass() { check_subprograms(); }
