#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "diag/diag.h"
#include "base/run.h"
#include "driver/driver.h"
#include "base/options.h"
#include "lexer/include.h"
#include "lexer/keywords.h"
#include "lexer/reader.h"
#include "lexer/tokenizer.h"
#include "parser/parser.h"
#include "parser/units.h"
#include "symtab/intrinsic.h"
#include "symtab/symtab.h"
#include "symtab/types.h"

namespace {

bool started = false;
FILE* null_stream = nullptr;
FILE* listing = nullptr;
std::string include_path;
std::string include_top_text;

// The top-level file of the include target: the include file is read in
// the middle of a unit, and statements follow it.
std::string top_level_text(const std::string& path) {
  return "      SUBROUTINE FUZZ(A, B)\n"
         "      INTEGER A\n"
         "      INCLUDE '" + path + "'\n"
         "      A = B + 1\n"
         "      END\n";
}

// Runs one file through the front end as the driver's process_file does.
// An empty input is read from /dev/null (fmemopen refuses a size of 0).
void run_file(const char* text, size_t size, const char* name) {
  FILE* in = size > 0 ? fmemopen(const_cast<char*>(text), size, "r")
                      : std::fopen("/dev/null", "r");
  if (!in) return;
  process_file(in, name);
  std::fclose(in);
}

}  // namespace

void fuzz_start() {
  if (started) return;
  started = true;
  null_stream = std::fopen("/dev/null", "w");
  if (!null_stream) std::abort();
  listing = null_stream;
  list_stream = listing;
  // Include files are looked for only where the input names them.
  unsetenv("INCLUDE");
  build_keytab_index();
  build_intrinsic_table();
  init_symbol_tables();

  // The name carries the process id, so that an input cannot name its own
  // file and include itself over and over.  The file lives only while an
  // input is read.
  include_path = "/tmp/scrutor-fuzz-" + std::to_string(getpid()) + ".f";
  include_top_text = top_level_text(include_path);
}

void fuzz_set_listing(FILE* stream) {
  fuzz_start();
  listing = stream ? stream : null_stream;
}

void fuzz_apply_option_line(const uint8_t* data, size_t size) {
  static const char prefix[] = "*FUZZ";
  const size_t n = sizeof prefix - 1;
  if (size < n || std::memcmp(data, prefix, n) != 0) return;
  for (size_t i = n; i < size && data[i] != '\n'; i++) {
    switch (data[i]) {
      case 'L': opt::list = true; break;
      case 'D': opt::source |= 1; break;
      case 'V': opt::source |= 2; break;
      case 'U': opt::source |= 4; break;
      case 'W': opt::columns = 132; break;
      case 'F': apply_option("-f77", "commandline"); break;
      case 'P':
        apply_option("-pretty", "commandline");
        apply_option("-portability", "commandline");
        break;
      case 'S': opt::sixchar = true; break;
      case 'N': opt::novice = false; break;
      case 'T': opt::tokens = true; break;
      case 'X': opt::wrap = 0; break;
      // Declarations for every unit, written to the listing: all names
      // with continuation lines, or undeclared names only, compact, lower
      // case and without bounds.
      case 'M':
        opt::makedcls = opt::MAKEDCLS_DECLARATIONS | opt::MAKEDCLS_CONTINUATION_LINES;
        break;
      case 'm':
        opt::makedcls = opt::MAKEDCLS_DECLARATIONS | opt::MAKEDCLS_UNDECLARED_ONLY |
                        opt::MAKEDCLS_COMPACT | opt::MAKEDCLS_VARIABLES_LOWERCASE |
                        opt::MAKEDCLS_NO_ARRAY_DIMENSIONS;
        break;
      default: break;
    }
  }
}

void fuzz_reset_state(const uint8_t* data, size_t size) {
  reset_options_to_defaults();
  fuzz_apply_option_line(data, size);
  check_reset_if_needed();
  if (update_derived_settings()) apply_intrinsic_setting(opt::intrinsic);
  opt::wordsize_in_force = opt::wordsize;

  list_stream = listing;
  // Streams, counts, tables, the reader, the tokenizer and the parser's
  // bookkeeping across units and files.
  reset_run_state();
  if (opt::makedcls > 0) declaration_stream = listing;
}

void fuzz_source_file(const uint8_t* data, size_t size) {
  fuzz_start();
  fuzz_reset_state(data, size);
  run_file(reinterpret_cast<const char*>(data), size, "fuzz.f");
}

void fuzz_include_file(const uint8_t* data, size_t size) {
  fuzz_start();
  FILE* f = std::fopen(include_path.c_str(), "wb");
  if (!f) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
  fuzz_reset_state(data, size);
  run_file(include_top_text.data(), include_top_text.size(), "fuzz.f");
  std::remove(include_path.c_str());
}
