// Pieces of output written without a format string to interpret: the
// listings and reports print a great many short names and numbers, and
// these write the same characters as "%s", "%*s", "%-*s", "%u" and "%ld".
#pragma once

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

inline void put_spaces(FILE* stream, int n) {
  static const char blanks[] = "                                ";
  constexpr int room = int(sizeof blanks) - 1;
  for (; n > room; n -= room) fwrite(blanks, 1, room, stream);
  if (n > 0) fwrite(blanks, 1, size_t(n), stream);
}

// "%*s": the text right-aligned in `width` columns (never cut).
inline void put_right(FILE* stream, const char* text, int width) {
  const int n = int(std::strlen(text));
  put_spaces(stream, width - n);
  fwrite(text, 1, size_t(n), stream);
}

// "%-*s": the text left-aligned in `width` columns (never cut).
inline void put_left(FILE* stream, const char* text, int width) {
  const int n = int(std::strlen(text));
  fwrite(text, 1, size_t(n), stream);
  put_spaces(stream, width - n);
}

// The decimal digits of `value`, at the end of `digits`; returns how many.
inline int unsigned_digits(char (&digits)[24], unsigned long value) {
  int n = 0;
  do {
    digits[sizeof digits - 1 - n++] = char('0' + value % 10);
    value /= 10;
  } while (value != 0);
  return n;
}

inline void put_unsigned(FILE* stream, unsigned long value) {
  char digits[24];
  const int n = unsigned_digits(digits, value);
  fwrite(digits + sizeof digits - n, 1, size_t(n), stream);
}

inline void put_signed(FILE* stream, long value) {
  if (value < 0) {
    putc('-', stream);
    put_unsigned(stream, 0ul - static_cast<unsigned long>(value));
  } else {
    put_unsigned(stream, static_cast<unsigned long>(value));
  }
}

// Text gathered piece by piece and written with one call: a report made of
// many short pieces costs one stream write instead of one per piece.  The
// storage is kept from one use to the next; a piece is copied in line into
// the room left, which grows only when a piece does not fit.
class text_buffer {
 public:
  void put(char c) { *room(1) = c; }
  // The length of a literal is known where this is inlined.
  void put(const char* s) { put(s, std::strlen(s)); }
  void put(const char* s, size_t n) {
    if (n > 0) std::memcpy(room(n), s, n);
  }
  void put(std::string_view s) { put(s.data(), s.size()); }
  void put_unsigned(unsigned long value) {
    char digits[24];
    const int n = unsigned_digits(digits, value);
    put(digits + sizeof digits - n, size_t(n));
  }
  void put_signed(long value) {
    if (value < 0) {
      put('-');
      put_unsigned(0ul - static_cast<unsigned long>(value));
    } else {
      put_unsigned(static_cast<unsigned long>(value));
    }
  }
  void put_spaces(int n) {
    if (n > 0) std::memset(room(size_t(n)), ' ', size_t(n));
  }
  // As put_right and put_left above.
  void put_right(const char* s, int width) {
    const int n = int(std::strlen(s));
    put_spaces(width - n);
    put(s, size_t(n));
  }
  void put_left(const char* s, int width) {
    const int n = int(std::strlen(s));
    put(s, size_t(n));
    put_spaces(width - n);
  }
  // Writes what was gathered to `stream` and empties the buffer.  The
  // system is single-threaded, so the stream's lock is not taken.
  void write_to(FILE* stream) {
    if (used_ > 0) fwrite_unlocked(storage_.data(), 1, used_, stream);
    used_ = 0;
  }
  std::string text() const { return std::string(storage_.data(), used_); }
  size_t size() const { return used_; }
  void clear() { used_ = 0; }
  // Room for n more characters at the end, for the caller to fill in; the
  // last m of them can be given back with unput(m).
  char* extend(size_t n) { return room(n); }
  void unput(size_t m) { used_ -= m; }

 private:
  // The next n characters of the text, to be filled in: in line, so that a
  // piece is a copy where it is put; growing is out of line.
  [[gnu::always_inline]] char* room(size_t n) {
    if (storage_.size() - used_ < n) grow(n);
    char* p = storage_.data() + used_;
    used_ += n;
    return p;
  }
  [[gnu::noinline]] void grow(size_t n) {
    const size_t want = used_ + n;
    size_t size = storage_.size() < 256 ? 256 : storage_.size();
    while (size < want) size *= 2;
    storage_.resize(size);
  }

  std::string storage_;  // its size is the room; the text is its first used_
  size_t used_ = 0;
};
