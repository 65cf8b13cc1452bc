/*
 * Turns stored expression trees back into text, reads constant values out of tokens and picks the
 * text under which an argument name is stored. Rendering is a recursive walk in which each helper
 * takes the write position and the buffer end and returns the new position; render_expr adds the
 * terminator. stored_arg_name uses that rendering for expressions and array elements, while bare
 * names go through the hash table. It allocates only when it finds no existing text to share.
 */
#include "symtab/token_ops.h"

#include <cstring>

#include "diag/findings.h"
#include "base/options.h"
#include "symtab/pools.h"
#include "symtab/symtab.h"
#include "symtab/types.h"

namespace {

// The renderer writes into [p, end) and returns where it stopped: the
// position travels in a register, not through memory at every character.
char* put_char(char* p, char* end, char c) {
  if (p < end) *p++ = c;
  return p;
}

char* put_text(char* p, char* end, const char* s) {
  if (s)
    while (*s && p < end) *p++ = *s++;
  return p;
}

// The text is tested too, so a node with another token_code still counts when its text is exactly
// one opening parenthesis.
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

char* render_leaf(char* p, char* end, const token_rec* t) {
  const char* text = t->text_ref;
  if (!text) return p;
  // Inner quotes are doubled and the closing one is added: a stored 'it's comes out as 'it''s'. An
  // empty text has no quote to read and goes to put_text.
  if (is_char_literal(t) && text[0] != '\0') {
    // Stored as the opening quote and the contents.
    const char quote = text[0];
    p = put_char(p, end, quote);
    for (const char* c = text + 1; *c && p < end; c++) {
      *p++ = *c;
      if (*c == quote) p = put_char(p, end, quote);
    }
    return put_char(p, end, quote);
  }
  return put_text(p, end, text);
}

char* render_tree(char* p, char* end, const token_rec* t);

// An operand: a leaf (a name, a constant) is put here, without a call.
char* render_operand(char* p, char* end, const token_rec* t) {
  return t && !t->left ? render_leaf(p, end, t) : render_tree(p, end, t);
}

char* render_tree(char* p, char* end, const token_rec* t) {
  if (!t || p >= end) return p;
  if (!t->left) return render_leaf(p, end, t);
  if (t->next) {
    p = render_operand(p, end, t->left);
    p = put_text(p, end, t->text_ref);
    if (!is_open_paren(t)) return render_operand(p, end, t->next);
    for (const token_rec* item = t->next; item && p < end; item = item->next) {
      if (item != t->next) p = put_char(p, end, ',');
      p = render_operand(p, end, item->left ? item->left : item);
    }
    return put_char(p, end, ')');
  }
  // Without a right side the operator text comes first, as in -A; an opening parenthesis then
  // encloses its operand, as in (A+B).
  p = put_text(p, end, t->text_ref);
  p = render_operand(p, end, t->left);
  return is_open_paren(t) ? put_char(p, end, ')') : p;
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
    // For a name, `value` is the hash slot and not the number, so the number comes from the
    // PARAMETER's local entry.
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
  // A negative limit counts as 0 and still writes the terminator, so the buffer needs room for at
  // least one character.
  char* const stop = render_tree(buffer, buffer + (limit < 0 ? 0 : limit), tree);
  *stop = '\0';
  return int(stop - buffer);
}

const char* tree_to_text(const token_rec* tree) {
  static char buffer[TREE_TEXT_LIMIT + 1];
  render_expr(buffer, tree, TREE_TEXT_LIMIT);
  return alloc_local_text(buffer);
}

int render_arg_text(char* buffer, const token_rec* arg) {
  // One character beyond the limit is asked for, so a length of 16 shows that the text was too
  // long: ALPHA+BETA*GAMMA has 16 and becomes ALPHA+BETA*GA.., while a text of 15 stays whole.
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
      // A global entry's name already lies in global string space and can be shared; the slot's
      // own text may lie in local space, so it is copied.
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
