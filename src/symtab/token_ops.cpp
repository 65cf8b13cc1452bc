#include "symtab/token_ops.h"

#include <cstring>

#include "diag/findings.h"
#include "base/options.h"
#include "symtab/pools.h"
#include "symtab/symtab.h"
#include "symtab/types.h"

namespace {

// Appends characters to a buffer until its limit is reached.
struct text_writer {
  char* buf;
  int len;
  int limit;

  bool full() const { return len >= limit; }
  void put(char c) {
    if (len < limit) buf[len++] = c;
  }
  void put(const char* s) {
    while (s && *s && len < limit) buf[len++] = *s++;
  }
};

bool is_open_paren(const token_rec* t) {
  return t->token_code == '(' ||
         (t->text_ref && t->text_ref[0] == '(' && t->text_ref[1] == '\0');
}

bool is_char_literal(const token_rec* t) {
  if (!(t->attr & attr_literal)) return false;
  if (t->token_code == tok_string) return true;
  return t->token_code >= 0 && t->token_code < 256 &&
         type_of_packed(t->token_code) == TYPE_CHARACTER;
}

void render_leaf(text_writer& w, const token_rec* t) {
  const char* text = t->text_ref;
  if (!text) return;
  if (is_char_literal(t) && text[0] != '\0') {
    // Stored as the opening quote and the contents.
    const char quote = text[0];
    w.put(quote);
    for (const char* p = text + 1; *p && !w.full(); p++) {
      w.put(*p);
      if (*p == quote) w.put(quote);
    }
    w.put(quote);
    return;
  }
  w.put(text);
}

void render_tree(text_writer& w, const token_rec* t) {
  if (!t || w.full()) return;
  if (!t->left) {
    render_leaf(w, t);
  } else if (t->next) {
    render_tree(w, t->left);
    w.put(t->text_ref);
    if (is_open_paren(t)) {
      for (const token_rec* item = t->next; item && !w.full();
           item = item->next) {
        if (item != t->next) w.put(',');
        render_tree(w, item->left ? item->left : item);
      }
      w.put(')');
    } else {
      render_tree(w, t->next);
    }
  } else {
    w.put(t->text_ref);
    render_tree(w, t->left);
    if (is_open_paren(t)) w.put(')');
  }
}

bool is_bare_name(const token_rec* arg) {
  return (arg->attr & attr_name) && !(arg->attr & attr_array_element);
}

// The name of a name token: the name of its hash slot.
const char* name_of(const token_rec* arg) {
  const int64_t slot = arg->value.integer;
  if (slot >= 0 && slot < HASH_SIZE && slot_name(int(slot)))
    return slot_name(int(slot));
  return arg->text_ref ? arg->text_ref : "";
}

}  // namespace

int count_tokens(const token_rec* chain) {
  int n = 0;
  for (; chain; chain = chain->next) n++;
  return n;
}

token_rec* reverse_tokens(token_rec* chain) {
  token_rec* reversed = nullptr;
  while (chain) {
    token_rec* next = chain->next;
    chain->next = reversed;
    reversed = chain;
    chain = next;
  }
  return reversed;
}

int32_t const_int_value(const token_rec* t) {
  if (t->attr & attr_value_known) {
    // Only an integer constant stores an integer value: a string, Hollerith
    // or logical constant holds its text there, and a real one its bits.
    if (!(t->attr & attr_name))
      return type_of_packed(t->token_code) == TYPE_INTEGER ? int32_t(t->value.integer) : 0;
    const int64_t slot = t->value.integer;
    const local_entry* e =
        slot >= 0 && slot < HASH_SIZE ? hash_table[slot].local : nullptr;
    if (!e || !e->is_parameter || !e->param_value) {
      report(finding::symbolic_constant_required, t->line, t->col);
      return 0;
    }
    // Only an integer constant stores an integer value.
    return effective_type(e) == TYPE_INTEGER ? e->param_value->value.integer : 0;
  }
  if (t->attr & attr_constant_expr) {
    report(finding::constant_not_evaluated, t->line, t->col);
    return 0;
  }
  return 0;
}

double const_float_value(const token_rec* t) {
  return (t->attr & attr_literal) ? t->value.real : 0.0;
}

const char* const_char_value(const token_rec* t) {
  return (t->attr & attr_literal) ? t->value.text : nullptr;
}

int render_expr(char* buffer, const token_rec* tree, int limit) {
  text_writer w{buffer, 0, limit < 0 ? 0 : limit};
  render_tree(w, tree);
  buffer[w.len] = '\0';
  return w.len;
}

const char* tree_to_text(const token_rec* tree) {
  static char buffer[TREE_TEXT_LIMIT + 1];
  render_expr(buffer, tree, TREE_TEXT_LIMIT);
  return alloc_local_text(buffer);
}

int render_arg_text(char* buffer, const token_rec* arg) {
  int n = render_expr(buffer, arg->left ? arg->left : arg, ARG_TEXT_LIMIT + 1);
  if (n > ARG_TEXT_LIMIT) {
    buffer[ARG_TEXT_LIMIT - 2] = '.';
    buffer[ARG_TEXT_LIMIT - 1] = '.';
    buffer[ARG_TEXT_LIMIT] = '\0';
    n = ARG_TEXT_LIMIT;
  }
  return n;
}

const char* stored_arg_name(const token_rec* arg, const char* previous) {
  if (is_bare_name(arg)) {
    const int64_t slot = arg->value.integer;
    if (slot >= 0 && slot < HASH_SIZE && slot_name(int(slot))) {
      const hash_slot& s = hash_table[slot];
      if (previous && std::strcmp(previous, s.name) == 0) return previous;
      if (s.global) return s.global->name;
      if (s.global_common) return s.global_common->name;
      return alloc_global_text(s.name, s.name_length);
    }
    const char* name = name_of(arg);
    if (previous && std::strcmp(previous, name) == 0) return previous;
    return alloc_global_text(name);
  }
  char buffer[ARG_TEXT_LIMIT + 2];
  const int n = render_arg_text(buffer, arg);
  if (previous && std::strcmp(previous, buffer) == 0) return previous;
  return alloc_global_text(buffer, size_t(n));
}
