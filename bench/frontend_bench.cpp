// Times the front end (line reader, tokenizer, parser and the end-of-unit
// sequence, as the driver runs them for one file) on generated programs of
// 10,000, 100,000 and 1,000,000 lines, against the time the machine takes
// just to read the same bytes of the same file with a getc loop.
//
// Usage: frontend_bench [SIZES...] [-units] [-runs=N] [-keep=DIR]
// Each size is a count of lines, or with -units a count of program units
// (each about 110 lines); each is timed N times (default 5) and the best
// time is shown.  With -keep the generated files stay in DIR.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "fuzz_support.h"
#include "generate.h"
#include "parser/units.h"

namespace {

using clock_type = std::chrono::steady_clock;

double seconds_since(clock_type::time_point start) {
  return std::chrono::duration<double>(clock_type::now() - start).count();
}

// Reading the bytes alone: the getc loop that the line reader's own input
// loop is made of.
double time_getc(const std::string& path, long* checksum) {
  FILE* f = fopen(path.c_str(), "r");
  if (!f) return -1;
  const auto start = clock_type::now();
  long sum = 0;
  int c;
  while ((c = getc(f)) != EOF) sum += c;
  const double t = seconds_since(start);
  fclose(f);
  *checksum += sum;
  return t;
}

// The same bytes in blocks, the fastest a file can be read from the cache.
double time_fread(const std::string& path, long* checksum) {
  FILE* f = fopen(path.c_str(), "r");
  if (!f) return -1;
  static char block[1 << 16];
  const auto start = clock_type::now();
  long sum = 0;
  size_t n;
  while ((n = fread(block, 1, sizeof block, f)) > 0) sum += block[n - 1];
  const double t = seconds_since(start);
  fclose(f);
  *checksum += sum;
  return t;
}

// The front end over the file, with the run's state as at start-up.
double time_front_end(const std::string& path) {
  fuzz_reset_state(nullptr, 0);
  FILE* f = fopen(path.c_str(), "r");
  if (!f) return -1;
  const auto start = clock_type::now();
  process_file(f, path);
  const double t = seconds_since(start);
  fclose(f);
  return t;
}

template <class F>
double best_of(int runs, F f) {
  double best = -1;
  for (int i = 0; i < runs; i++) {
    const double t = f();
    if (best < 0 || t < best) best = t;
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<long> sizes;
  int runs = 5;
  std::string keep;
  bool by_units = false;
  for (int i = 1; i < argc; i++) {
    if (std::strcmp(argv[i], "-units") == 0)
      by_units = true;
    else if (std::strncmp(argv[i], "-runs=", 6) == 0)
      runs = std::atoi(argv[i] + 6);
    else if (std::strncmp(argv[i], "-keep=", 6) == 0)
      keep = argv[i] + 6;
    else
      sizes.push_back(std::atol(argv[i]));
  }
  if (sizes.empty())
    sizes = by_units ? std::vector<long>{100, 1000, 10000}
                     : std::vector<long>{10000, 100000, 1000000};
  if (runs < 1) runs = 1;

  fuzz_start();
  const std::string dir = keep.empty() ? "/tmp" : keep;
  long checksum = 0;

  printf("%10s %10s %9s %12s %12s %12s %10s %8s %8s\n", "lines", "bytes", "units",
         "front end s", "lines/s", "ns/line", "getc s", "x getc", "x fread");
  for (const long size : sizes) {
    const std::string text = by_units ? generate_units(size) : generate_program(size);
    const std::string path = dir + "/scrutor-bench-" + std::to_string(getpid()) + "-" +
                             std::to_string(size) + (by_units ? "u" : "") + ".f";
    FILE* out = fopen(path.c_str(), "w");
    if (!out || fwrite(text.data(), 1, text.size(), out) != text.size()) {
      fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
    fclose(out);
    long actual_lines = 0;
    for (char c : text) actual_lines += c == '\n';

    // One untimed pass of each puts the file in the cache; the listing of
    // the first one shows that the program is read without findings.
    time_getc(path, &checksum);
    char* listing = nullptr;
    size_t listing_size = 0;
    FILE* listing_stream = open_memstream(&listing, &listing_size);
    fuzz_set_listing(listing_stream);
    time_front_end(path);
    fuzz_set_listing(nullptr);
    fclose(listing_stream);
    if (!std::strstr(listing, " 0 syntax errors") || std::strstr(listing, "warning")) {
      fprintf(stderr, "the generated program has findings:\n%.2000s\n", listing);
      return 1;
    }
    free(listing);
    const double getc_s = best_of(runs, [&] { return time_getc(path, &checksum); });
    const double fread_s = best_of(runs, [&] { return time_fread(path, &checksum); });
    const double front_s = best_of(runs, [&] { return time_front_end(path); });
    const unsigned long units = parsing.units_processed;

    printf("%10ld %10zu %9lu %12.4f %12.0f %12.1f %10.4f %8.1f %8.1f\n", actual_lines,
           text.size(), units, front_s, double(actual_lines) / front_s,
           front_s * 1e9 / double(actual_lines), getc_s, front_s / getc_s,
           front_s / fread_s);
    fflush(stdout);
    if (keep.empty()) remove(path.c_str());
  }
  // The checksum keeps the read loops from being optimised away.
  if (checksum == 42) printf("\n");
  return 0;
}
