// Helpers for unit tests: capture what goes to the listing stream.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "driver/driver.h"
#include "driver/options.h"

// Redirects list_stream into memory for the lifetime of the object.
class ListCapture {
 public:
  ListCapture() {
    saved_ = list_stream;
    list_stream = open_memstream(&buf_, &len_);
  }
  ~ListCapture() {
    fclose(list_stream);
    list_stream = saved_;
    free(buf_);
  }
  std::string text() {
    fflush(list_stream);
    return std::string(buf_, len_);
  }

 private:
  FILE* saved_;
  char* buf_ = nullptr;
  size_t len_ = 0;
};
