// Times the end-of-module checks on a unit with a full local table: 8,000
// names, every one of them in every list that can hold it (never referenced,
// undeclared, longer than six characters, with '$' and '_', not unique in
// six characters, one equivalence ring mixing types), with the symbol-table
// listing on.  The output goes to /dev/null, or to the file named by
// MODCHECK_BENCH_OUT.
//
// Usage: modcheck_bench [-runs=N]   (best of N runs, default 5)

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/options.h"
#include "base/run.h"
#include "diag/diag.h"
#include "modcheck/modcheck.h"
#include "symtab/symtab.h"

namespace {

using clock_type = std::chrono::steady_clock;

int fill_unit() {
  init_symbol_tables();
  const int unit = find_hash_slot("BENCHUNIT");
  local_entry* u = add_local_entry(unit, TYPE_SUBROUTINE, CLASS_VAR);
  u->module_entry = true;
  add_global_entry(unit, TYPE_SUBROUTINE, CLASS_SUBPROGRAM);
  local_entry* first = nullptr;
  local_entry* last = nullptr;
  for (int i = 1; i < LOCSYMTABSZ; i++) {
    // Groups of ten share their first six characters; the names starting
    // with I are implicitly integer, the others real.
    char name[16];
    snprintf(name, sizeof name, "%c$_%03d%d", i % 2 ? 'I' : 'V', i / 10 % 1000,
             i % 10);
    local_entry* e = add_local_entry(find_hash_slot(name), TYPE_UNDEF, CLASS_VAR);
    if (!first) first = e;
    if (last) last->equiv_next = e;
    e->equiv_next = first;
    last = e;
  }
  return unit;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 5;
  for (int i = 1; i < argc; i++)
    if (std::strncmp(argv[i], "-runs=", 6) == 0) runs = std::atoi(argv[i] + 6);

  reset_options_to_defaults();
  opt::symtab = opt::declare = opt::sixchar = true;
  opt::f77_long_name = opt::f77_name_dollarsign = opt::f77_name_underscore = true;
  opt::portability_mixed_equivalence = opt::portability_mixed_size = true;
  update_derived_settings();
  reading_file_name = "bench.f";
  const char* out = std::getenv("MODCHECK_BENCH_OUT");
  list_stream = fopen(out ? out : "/dev/null", "w");

  double best = 1e9;
  for (int r = 0; r < runs; r++) {
    const int unit = fill_unit();
    const auto start = clock_type::now();
    module_checks(unit, {});
    fflush(list_stream);
    const double t =
        std::chrono::duration<double>(clock_type::now() - start).count();
    if (t < best) best = t;
  }
  printf("%d local names, every list: module_checks best of %d runs %.4f s "
         "(%u warning lines)\n",
         local_entry_count(), runs, best, file_warning_count / unsigned(runs));
  return 0;
}
