/*
 * Hands out token records from blocks of 256, which are kept and reused after each recycle.
 */
#include "parser/value_records.h"

value_records parser_values;

void value_records::next_block() {
  if (next_ != nullptr) block_++;
  if (block_ == blocks_.size()) blocks_.push_back(std::make_unique<token_rec[]>(BLOCK));
  next_ = blocks_[block_].get();
  end_ = next_ + BLOCK;
}

void value_records::recycle(token_rec** keep) {
  // Saved by value first, since the copy below may overwrite the record *keep points to.
  const token_rec saved = keep ? **keep : token_rec{};
  block_ = 0;
  // The first block, once there is one, serves straight away.
  next_ = blocks_.empty() ? nullptr : blocks_[0].get();
  end_ = next_ ? next_ + BLOCK : nullptr;
  if (keep) *keep = copy(saved);
}
