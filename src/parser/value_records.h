// The records behind the parser's value stack.
//
// The stack holds pointers; each token and each reduction whose value is
// built afresh takes a record from here.  A reduction that leaves its value
// as it is, or that changes only its first symbol's record, keeps that
// record: only the pointer moves.  Records stay where they are until the
// recycle at the end of each statement (a record handed out is never moved,
// so a reference to one stays good across further requests), after which
// the same storage serves the next statement.
#pragma once

#include <memory>
#include <vector>

#include "base/token.h"

class value_records {
 public:
  // A cleared record.
  token_rec* fresh() {
    token_rec* r = take();
    *r = token_rec{};
    return r;
  }

  // A record left as it was, for a caller that fills all of it.
  token_rec* uncleared() { return take(); }

  // A record holding a copy of `from`.
  token_rec* copy(const token_rec& from) {
    token_rec* r = take();
    *r = from;
    return r;
  }

  // Every record handed out is free again, except that `*keep` (when not
  // null) is moved to a new record and repointed: the parser's lookahead,
  // when the statement's last reduction was made with it already read.
  void recycle(token_rec** keep);

 private:
  static constexpr int BLOCK = 256;

  token_rec* take() {
    if (next_ == end_) next_block();
    return next_++;
  }
  void next_block();

  std::vector<std::unique_ptr<token_rec[]>> blocks_;
  size_t block_ = 0;  // the block next_ lies in, once one exists
  token_rec* next_ = nullptr;
  token_rec* end_ = nullptr;
};

// The parser's records.
extern value_records parser_values;
