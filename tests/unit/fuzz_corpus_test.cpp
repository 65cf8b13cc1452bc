// Replays the fuzz corpus (fuzz/corpus/source and fuzz/corpus/include)
// through the same front-end runs as the fuzz targets, so that the ordinary
// builds, the sanitizer build among them, read every seed and every input
// that once found a fault.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/run.h"
#include "base/options.h"
#include "driver/driver.h"
#include "fuzz_support.h"
#include "symtab/symtab.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> corpus_files(const char* target) {
  const char* data = std::getenv("SCRUTOR_TEST_DATA");
  const fs::path dir = fs::path(data ? data : "tests") / ".." / "fuzz" / "corpus" / target;
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.is_regular_file()) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

std::string read_bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// What one run of the input printed.
std::string listing_of(void (*run)(const uint8_t*, size_t), const std::string& input) {
  StreamCapture out;
  fuzz_set_listing(out.stream());
  run(reinterpret_cast<const uint8_t*>(input.data()), input.size());
  fuzz_set_listing(nullptr);
  return out.text();
}

class FuzzCorpusTest : public ::testing::Test {
 protected:
  void TearDown() override {
    list_stream = stdout;
    reset_options_to_defaults();
    reset_run_state();
  }

  // Each input is read twice: the second run must print exactly what the
  // first one did, which it only does when the run's state is reset
  // between inputs as the fuzzer relies on.
  void replay(const char* target, void (*run)(const uint8_t*, size_t)) {
    const auto files = corpus_files(target);
    EXPECT_GE(files.size(), 4u) << target;
    for (const auto& f : files) {
      const std::string input = read_bytes(f);
      ASSERT_LE(input.size(), FUZZ_MAX_INPUT) << f;
      const std::string first = listing_of(run, input);
      EXPECT_NE(first.find("detected in file fuzz.f"), std::string::npos) << f << first;
      // An input asking for declarations gets them in its listing.
      const std::string flags = input.substr(0, input.find('\n'));
      if (flags.rfind("*FUZZ", 0) == 0 && flags.find_first_of("Mm") != std::string::npos) {
        EXPECT_NE(first.find("====>Begin Module"), std::string::npos) << f << first;
      }
      EXPECT_EQ(listing_of(run, input), first) << f;
    }
  }
};

TEST_F(FuzzCorpusTest, SourceInputsRunAndRepeat) { replay("source", fuzz_source_file); }

TEST_F(FuzzCorpusTest, IncludeInputsRunAndRepeat) { replay("include", fuzz_include_file); }

}  // namespace
