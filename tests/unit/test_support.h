// Helpers for unit tests: capture what goes to a stream or to the listing.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/run.h"
#include "base/options.h"
#include "lexer/reader.h"

// A stream writing into memory for the lifetime of the object.
class StreamCapture {
 public:
  StreamCapture() { stream_ = open_memstream(&buf_, &len_); }
  ~StreamCapture() {
    fclose(stream_);
    free(buf_);
  }
  StreamCapture(const StreamCapture&) = delete;
  StreamCapture& operator=(const StreamCapture&) = delete;
  FILE* stream() { return stream_; }
  std::string text() {
    fflush(stream_);
    return std::string(buf_, len_);
  }

 private:
  FILE* stream_;
  char* buf_ = nullptr;
  size_t len_ = 0;
};

// Redirects list_stream into memory for the lifetime of the object.
class ListCapture {
 public:
  ListCapture() : saved_(list_stream) { list_stream = capture_.stream(); }
  ~ListCapture() { list_stream = saved_; }
  std::string text() { return capture_.text(); }

 private:
  FILE* saved_;
  StreamCapture capture_;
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
