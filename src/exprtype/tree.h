// Expression trees and the lists the parser builds, in the token pool of
// the current unit.
//
// Every expression record carries its tree in `left` (none for a leaf).  A
// tree node is a copy of its operator record: `left` is the left operand's
// tree, `next` the right operand's; for an opening parenthesis (function
// reference, subscript, substring) `next` is the first of the argument
// records in source order, each carrying its own tree in `left`.
#pragma once

#include "base/token.h"
#include "symtab/pools.h"

// A copy of `t` from the token pool.
inline token_rec* copy_token(const token_rec& t) { return alloc_token_copy(t); }

// A node for `op` over `left` and `right` (a null right: a unary operator
// or a parenthesised expression): each operand is represented by its tree, or
// by a copy of itself when it has none.  An opening parenthesis always
// takes a copy of its right operand.
inline token_rec* make_tree_node(const token_rec& op, const token_rec* left,
                                 const token_rec* right) {
  token_rec* node = copy_token(op);
  node->left = !left ? nullptr : left->left ? left->left : copy_token(*left);
  node->next = nullptr;
  if (right) {
    if (op.token_code == '(' || !right->left) {
      node->next = copy_token(*right);
      node->next->next = nullptr;
    } else {
      node->next = right->left;
    }
  }
  return node;
}

// A node for `paren` over `name` whose argument chain is `chain` (source
// order; null gives a placeholder, so that F() is written with its
// parentheses).
token_rec* make_call_node(const token_rec& paren, const token_rec& name,
                          token_rec* chain);

// A copy of `t` whose `next` is `chain`.
inline token_rec* prepend_token(token_rec* chain, const token_rec& t) {
  token_rec* c = copy_token(t);
  c->next = chain;
  return c;
}

// Copies of the records of a chain built backwards, in source order; the
// chain itself is left as it is.
token_rec* copy_in_source_order(const token_rec* reversed);

// A placeholder record: stands for an omitted substring index or an empty
// argument list.
token_rec placeholder_token();
