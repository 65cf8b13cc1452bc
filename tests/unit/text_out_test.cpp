#include "base/text_out.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "test_support.h"

namespace {

// What `write` puts on a stream.
template <class F>
std::string written(F write) {
  StreamCapture out;
  write(out.stream());
  return out.text();
}

template <class... A>
std::string printed(const char* format, A... args) {
  char buf[256];
  const int n = snprintf(buf, sizeof buf, format, args...);
  return std::string(buf, size_t(n));
}

// Each writer gives the characters of the format it stands for, widths
// below, at and above the text's length and beyond the blanks kept at hand.
TEST(TextOut, WritesWhatTheFormatsWould) {
  const char* texts[] = {"", "X", "NAME", "TENLETTERS", "ELEVENCHARS"};
  const int widths[] = {0, 1, 4, 9, 10, 40, 70};
  for (const char* t : texts) {
    for (const int w : widths) {
      EXPECT_EQ(written([&](FILE* f) { put_right(f, t, w); }), printed("%*s", w, t))
          << t << " " << w;
      EXPECT_EQ(written([&](FILE* f) { put_left(f, t, w); }), printed("%-*s", w, t))
          << t << " " << w;
      text_buffer b;
      b.put_right(t, w);
      b.put('|');
      b.put_left(t, w);
      EXPECT_EQ(b.text(), printed("%*s|%-*s", w, t, w, t)) << t << " " << w;
    }
  }
  for (const int n : {-3, 0, 1, 32, 33, 100}) {
    EXPECT_EQ(written([&](FILE* f) { put_spaces(f, n); }),
              std::string(size_t(n > 0 ? n : 0), ' '));
    text_buffer b;
    b.put_spaces(n);
    EXPECT_EQ(b.text(), std::string(size_t(n > 0 ? n : 0), ' '));
  }
  for (const unsigned long v : {0ul, 7ul, 10ul, 999999ul, 4294967295ul, ULONG_MAX})
    EXPECT_EQ(written([&](FILE* f) { put_unsigned(f, v); }), printed("%lu", v));
  for (const long v : {0l, -1l, 42l, -1000l, LONG_MAX, LONG_MIN})
    EXPECT_EQ(written([&](FILE* f) { put_signed(f, v); }), printed("%ld", v));
}

// A buffer gathers pieces as the formats would print them and writes them
// in one piece, in order, leaving itself empty and ready for more.
TEST(TextOut, BufferWritesWhatWasPutInOrder) {
  text_buffer b;
  std::string expected;
  for (const unsigned long v : {0ul, 7ul, 10ul, 4294967295ul, ULONG_MAX}) {
    b.put_unsigned(v);
    expected += printed("%lu", v);
  }
  for (const long v : {0l, -1l, 42l, -1000l, LONG_MAX, LONG_MIN}) {
    b.put(' ');
    b.put_signed(v);
    expected += printed(" %ld", v);
  }
  b.put("\n in module ");
  b.put("");
  expected += "\n in module ";
  EXPECT_EQ(b.text(), expected);
  EXPECT_EQ(written([&](FILE* f) {
              fputs("before", f);
              b.write_to(f);
              fputs("after", f);
            }),
            "before" + expected + "after");
  EXPECT_EQ(b.text(), "");
  EXPECT_EQ(written([&](FILE* f) { b.write_to(f); }), "");
  b.put("next");
  EXPECT_EQ(written([&](FILE* f) { b.write_to(f); }), "next");
}

// Pieces that fill the room exactly, overflow it by one, and one far larger
// than the room doubled, over several growths; after a write the kept room
// takes the next text from its start.
TEST(TextOut, BufferGrowsAroundPiecesOfAnyLength) {
  text_buffer b;
  std::string expected;
  std::string piece;
  for (const size_t n : {255ul, 1ul, 1ul, 254ul, 512ul, 3ul, 5000ul, 0ul, 70000ul, 7ul}) {
    piece.assign(n, char('a' + n % 26));
    b.put(piece.c_str());
    b.put_spaces(int(n % 5));
    b.put_signed(-long(n) - 1);
    expected += piece + std::string(n % 5, ' ') + "-" + std::to_string(n + 1);
  }
  EXPECT_EQ(b.text(), expected);
  EXPECT_EQ(written([&](FILE* f) { b.write_to(f); }), expected);
  b.put_left("AB", 4);
  b.put('|');
  EXPECT_EQ(b.text(), "AB  |");
  EXPECT_EQ(written([&](FILE* f) { b.write_to(f); }), "AB  |");
}

// Room taken at the end and filled in place, with its last characters
// given back, whether or not the buffer grows to make it: what stays is
// the text written into it, after what was there.
TEST(TextOut, BufferRoomFilledInPlace) {
  text_buffer b;
  std::string expected;
  for (const size_t n : {10ul, 229ul, 1ul, 600ul, 0ul, 5000ul, 3ul}) {
    b.put('<');
    char* room = b.extend(n + 16);
    std::memset(room, 'a' + int(n % 26), n + 16);
    b.unput(16);
    expected += '<' + std::string(n, char('a' + n % 26));
    EXPECT_EQ(b.size(), expected.size()) << n;
  }
  EXPECT_EQ(b.text(), expected);
  EXPECT_EQ(written([&](FILE* f) { b.write_to(f); }), expected);
  EXPECT_EQ(b.size(), 0u);
}

}  // namespace
