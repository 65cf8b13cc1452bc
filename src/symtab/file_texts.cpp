#include "symtab/file_texts.h"

#include <string>

#include "base/run.h"
#include "symtab/pools.h"

namespace {

struct file_text_cache {
  std::string name;
  const char* text = nullptr;
  unsigned long generation = 0;

  const char* of(const std::string& current) {
    if (!text || generation != global_pool_generation() || name != current) {
      name = current;
      text = alloc_global_text(current.c_str());
      generation = global_pool_generation();
    }
    return text;
  }
};

file_text_cache reading_cache, top_cache;

}  // namespace

// Outside include files the file being read is the top-level file: both
// get the one stored text, so that the two can be compared by identity.
const char* reading_file_text() {
  if (reading_file_name == outer_file_name) return top_file_text();
  return reading_cache.of(reading_file_name);
}

const char* top_file_text() { return top_cache.of(outer_file_name); }
