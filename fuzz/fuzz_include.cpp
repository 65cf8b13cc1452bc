// libFuzzer target: the input is an include file, included from inside a
// subroutine of a fixed top-level file that goes on after the INCLUDE.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > FUZZ_MAX_INPUT) return -1;
  fuzz_include_file(data, size);
  return 0;
}
