/*
 * Builds call nodes and argument chains for expression trees out of token-pool records.
 */
#include "exprtype/tree.h"

#include "symtab/pools.h"

token_rec* make_call_node(const token_rec& paren, const token_rec& name,
                          token_rec* chain) {
  token_rec* node = copy_token(paren);
  // A name that already has a tree is represented by it, not by a copy.
  node->left = name.left ? name.left : copy_token(name);
  if (!chain) {
    chain = alloc_token();
    *chain = placeholder_token();
  }
  node->next = chain;
  return node;
}

token_rec* copy_in_source_order(const token_rec* reversed) {
  token_rec* chain = nullptr;
  // Prepending reverses the order: c, b, a becomes a, b, c.
  for (; reversed; reversed = reversed->next) chain = prepend_token(chain, *reversed);
  return chain;
}

token_rec placeholder_token() {
  token_rec t{};
  t.token_code = tok_placeholder;
  t.text_ref = alloc_token_text("", 0);
  return t;
}
