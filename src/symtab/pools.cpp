#include "symtab/pools.h"

#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "diag/diag.h"

namespace {

void* default_block_allocator(size_t count, size_t size) {
  return std::calloc(count, size);
}

pool_block_allocator block_allocator = default_block_allocator;

// A chain of blocks of T.  Requests of n contiguous elements are served from
// the current block; when it has fewer than n left, the next block of the
// chain is taken if it is large enough, else a new block of
// max(n, block size) is put into the chain after the current one.  A reset
// goes back before the first block, so that blocks are reused in order.
// Blocks are never freed.
template <class T>
class block_pool {
 public:
  constexpr block_pool(size_t block_size, const char* failure, bool with_column)
      : block_size_(block_size), failure_(failure), with_column_(with_column) {}

  // n contiguous elements, as the block left them.
  T* take(size_t n) {
    if (!current_ || current_->capacity - used_ < n) next_block(n);
    T* p = current_->data + used_;
    used_ += n;
    in_use_ += n;
    return p;
  }

  // The rest of the current block, at least one element (a new block when
  // none is left), as `count` contiguous elements.
  T* take_rest(size_t& count) {
    if (!current_ || current_->capacity == used_) next_block(1);
    count = current_->capacity - used_;
    return take(count);
  }

  // n contiguous zeroed elements.
  T* take_zeroed(size_t n) {
    static_assert(std::is_trivially_copyable_v<T>);
    T* p = take(n);
    std::memset(static_cast<void*>(p), 0, n * sizeof(T));
    return p;
  }

  void reset() {
    current_ = nullptr;
    used_ = 0;
    in_use_ = 0;
  }

  unsigned long in_use() const { return in_use_; }

 private:
  struct block {
    block* next;
    size_t capacity;
    T* data;
  };

  void next_block(size_t n) {
    block* candidate = current_ ? current_->next : first_;
    if (candidate && candidate->capacity >= n) {
      current_ = candidate;
      used_ = 0;
      return;
    }
    const size_t capacity = n > block_size_ ? n : block_size_;
    auto* b = static_cast<block*>(block_allocator(1, sizeof(block)));
    T* data =
        b ? static_cast<T*>(block_allocator(capacity, sizeof(T))) : nullptr;
    if (!data) {
      report_internal_error(INTERNAL_FATAL, source_line_here(),
                            with_column_ ? source_col_here() : NO_COLUMN,
                            failure_);
      std::exit(1);  // severity 1 does not return
    }
    b->capacity = capacity;
    b->data = data;
    b->next = candidate;
    if (current_)
      current_->next = b;
    else
      first_ = b;
    current_ = b;
    used_ = 0;
  }

  const size_t block_size_;
  const char* const failure_;
  const bool with_column_;
  block* first_ = nullptr;
  block* current_ = nullptr;  // none: before the first block
  size_t used_ = 0;           // elements handed out from the current block
  unsigned long in_use_ = 0;  // elements handed out since the last reset
};

// Whole-program pools.
block_pool<char> global_strings(GLOBAL_STRING_BLOCK,
                                "Cannot alloc space for global strings", false);
block_pool<arg_list_head> arg_list_heads(
    ARG_LIST_HEAD_BLOCK, "Cannot alloc space for argument list header", false);
block_pool<arg_item> arg_items(ARG_ITEM_BLOCK,
                               "Cannot alloc space for argument list", false);
block_pool<common_list_head> common_list_heads(
    COMMON_LIST_HEAD_BLOCK, "Cannot alloc space for common block header",
    false);
block_pool<common_item> common_items(COMMON_ITEM_BLOCK,
                                     "Cannot alloc space for common block list",
                                     false);
block_pool<callee_node> callee_nodes(CALLEE_NODE_BLOCK,
                                     "Cannot alloc space for callee list",
                                     false);

// Per-unit pools.
block_pool<char> local_strings(LOCAL_STRING_BLOCK,
                               "Cannot alloc space for local strings", false);
block_pool<char> token_texts(TOKEN_TEXT_BLOCK,
                             "Cannot alloc space for token text", true);
block_pool<token_rec> tokens(TOKEN_BLOCK, "Cannot alloc space for tokens",
                             false);
block_pool<token_list> token_lists(TOKEN_LIST_BLOCK,
                                   "Cannot alloc space for token list header",
                                   false);
block_pool<param_info> param_infos(PARAM_INFO_BLOCK,
                                   "Cannot alloc space for parameter info",
                                   false);
block_pool<const char*> text_ptrs(TEXT_PTR_BLOCK,
                                  "Cannot alloc space for pointers to text",
                                  false);

const char* copy_text(block_pool<char>& pool, const char* text) {
  const size_t n = std::strlen(text) + 1;
  char* p = pool.take(n);
  std::memcpy(p, text, n);
  return p;
}

}  // namespace

const char* alloc_global_text(const char* text) {
  return copy_text(global_strings, text);
}

const char* alloc_global_text(const char* text, size_t n) {
  char* p = global_strings.take(n + 1);
  std::memcpy(p, text, n);
  p[n] = '\0';
  return p;
}

const char* alloc_local_text(const char* text) {
  return copy_text(local_strings, text);
}

const char* alloc_local_text(const char* text, size_t n) {
  char* p = local_strings.take(n + 1);
  std::memcpy(p, text, n);
  p[n] = '\0';
  return p;
}

const char* alloc_pooled_token_text(const char* chars, int n) {
  char* p = token_texts.take(size_t(n) + 1);
  std::memcpy(p, chars, size_t(n));
  p[n] = '\0';
  return p;
}

char* reserve_token_text(int n) {
  if (n < 0) n = 0;
  return token_texts.take_zeroed(size_t(n) + 1);
}

token_room token_room_now;

token_rec* alloc_token_in_new_room() {
  size_t count = 0;
  token_rec* t = tokens.take_rest(count);
  token_room_now.next = t + 1;
  token_room_now.end = t + count;
  std::memset(static_cast<void*>(t), 0, sizeof *t);
  return t;
}

token_rec* alloc_token_copy_in_new_room(const token_rec& from) {
  token_rec* t = alloc_token_in_new_room();
  *t = from;
  return t;
}

// The tokens handed out: what the pool gave, less the room not yet used.
static unsigned long tokens_in_use() {
  return tokens.in_use() - static_cast<unsigned long>(token_room_now.end - token_room_now.next);
}
token_list* alloc_token_list() { return token_lists.take_zeroed(1); }
param_info* alloc_param_info() { return param_infos.take_zeroed(1); }

const char** alloc_text_ptrs(int n) {
  return text_ptrs.take_zeroed(n > 0 ? size_t(n) : 0);
}

arg_list_head* alloc_arg_list_head() { return arg_list_heads.take_zeroed(1); }

arg_item* alloc_arg_items(int n) {
  return arg_items.take_zeroed(n > 0 ? size_t(n) : 0);
}

common_list_head* alloc_common_list_head() {
  return common_list_heads.take_zeroed(1);
}

common_item* alloc_common_items(int n) {
  return common_items.take_zeroed(n > 0 ? size_t(n) : 0);
}

callee_node* alloc_callee_node() { return callee_nodes.take_zeroed(1); }

pool_counts current_pool_counts() {
  pool_counts c;
  c.global_string_chars = global_strings.in_use();
  c.local_string_chars = local_strings.in_use();
  c.token_text_chars = token_texts.in_use();
  c.tokens = tokens_in_use();
  c.token_lists = token_lists.in_use();
  c.param_infos = param_infos.in_use();
  c.text_ptrs = text_ptrs.in_use();
  c.arg_list_heads = arg_list_heads.in_use();
  c.arg_items = arg_items.in_use();
  c.common_list_heads = common_list_heads.in_use();
  c.common_items = common_items.in_use();
  c.callee_nodes = callee_nodes.in_use();
  return c;
}

void reset_unit_pools() {
  local_strings.reset();
  token_texts.reset();
  tokens.reset();
  token_room_now = token_room{};
  token_lists.reset();
  param_infos.reset();
  text_ptrs.reset();
}

static unsigned long whole_program_resets = 0;

unsigned long global_pool_generation() { return whole_program_resets; }

void reset_all_pools() {
  whole_program_resets++;
  reset_unit_pools();
  global_strings.reset();
  arg_list_heads.reset();
  arg_items.reset();
  common_list_heads.reset();
  common_items.reset();
  callee_nodes.reset();
}

void set_pool_block_allocator(pool_block_allocator allocator) {
  block_allocator = allocator ? allocator : default_block_allocator;
}
