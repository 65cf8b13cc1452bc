// Helpers for unit tests: capture what goes to the listing stream.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/run.h"
#include "base/options.h"
#include "lexer/reader.h"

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

// A source text for the reader, held in a temporary file; the reader reads
// it as a top-level file from the moment the object is loaded.
class SourceInput {
 public:
  ~SourceInput() { close(); }
  void load(const std::string& text) {
    close();
    file_ = tmpfile();
    fwrite(text.data(), 1, text.size(), file_);
    rewind(file_);
    reset_reader_for_file(file_);
  }
  void close() {
    if (file_) fclose(file_);
    file_ = nullptr;
  }

 private:
  FILE* file_ = nullptr;
};

// Leaves the reader idle, with nothing left to print, for the next test.
inline void leave_reader_idle() {
  FILE* empty = tmpfile();
  reset_reader_for_file(empty);
  fclose(empty);
}

// How many times `piece` stands in `text`.
inline int count_of(const std::string& text, const std::string& piece) {
  int n = 0;
  for (size_t at = text.find(piece); at != std::string::npos;
       at = text.find(piece, at + 1))
    n++;
  return n;
}
