// The intrinsic function table, read back row by row, and its availability
// under the `intrinsic` setting.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

#include "base/options.h"
#include "symtab/intrinsic.h"
#include "symtab/types.h"

namespace {

// The table as documented: number, name, argument count, argument types,
// result, evaluation column, property letters, set.
struct documented_row {
  // Equals the row's index both here and in intrinsic_table. The row comparison stops at the first
  // number that is out of step.
  int number;
  const char* name;
  // Either a plain decimal number or one of the three phrases that decode_count() knows.
  const char* args;
  // Words separated by spaces, each standing for one bit of the argument type mask. Their order
  // does not matter.
  const char* types;
  const char* result;
  // Names the folding kind, or is empty for none. Several functions can share a kind: IABS has ABS
  // here, while DABS has none.
  const char* evaluation;
  // Marks separated by spaces and compared as whole words, so "Qa" and "Qr" are single marks and
  // "QaQr" would be reported as unknown.
  const char* properties;
  // "f77" and "always" add no bit of their own. What tells those two groups apart in the stored
  // properties is the N mark.
  const char* set;
};

// The order is part of what is tested, since rows are compared by index. TIME appears twice, as
// row 170 in the unix set and row 178 in the vms set, with different arguments and results, so a
// name alone does not identify a row.
const documented_row documented[] = {
    {0, "INT", "1", "intg real dble cplx dcpx", "INTEGER", "", "X", "f77"},
    {1, "IFIX", "1", "real", "INTEGER", "", "X", "f77"},
    {2, "IDINT", "1", "dble", "INTEGER", "", "X", "f77"},
    {3, "REAL", "1", "intg real dble cplx dcpx", "generic", "", "K X F", "f77"},
    {4, "FLOAT", "1", "intg", "REAL", "", "X", "f77"},
    {5, "SNGL", "1", "dble", "REAL", "", "X", "f77"},
    {6, "DBLE", "1", "intg real dble cplx dcpx", "DOUBLE PRECISION", "", "X",
     "f77"},
    {7, "CMPLX", "1 or 2", "intg real dble cplx dcpx", "COMPLEX", "", "X",
     "f77"},
    {8, "ICHAR", "1", "char", "INTEGER", "ICHAR", "X", "f77"},
    {9, "CHAR", "1", "intg", "CHARACTER", "", "X 1", "f77"},
    {10, "AINT", "1", "real dble", "generic", "", "", "f77"},
    {11, "DINT", "1", "dble", "DOUBLE PRECISION", "", "", "f77"},
    {12, "ANINT", "1", "real dble", "generic", "", "", "f77"},
    {13, "DNINT", "1", "dble", "DOUBLE PRECISION", "", "", "f77"},
    {14, "NINT", "1", "real dble", "INTEGER", "", "", "f77"},
    {15, "IDNINT", "1", "dble", "INTEGER", "", "", "f77"},
    {16, "ABS", "1", "intg real dble cplx dcpx", "generic", "ABS", "K", "f77"},
    {17, "IABS", "1", "intg", "INTEGER", "ABS", "", "f77"},
    {18, "DABS", "1", "dble", "DOUBLE PRECISION", "", "", "f77"},
    {19, "CABS", "1", "cplx", "REAL", "", "", "f77"},
    {20, "MOD", "2", "intg real dble", "generic", "MOD", "", "f77"},
    {21, "AMOD", "2", "real", "REAL", "", "", "f77"},
    {22, "DMOD", "2", "dble", "DOUBLE PRECISION", "", "", "f77"},
    {23, "SIGN", "2", "intg real dble", "generic", "SIGN", "", "f77"},
    {24, "ISIGN", "2", "intg", "INTEGER", "SIGN", "", "f77"},
    {25, "DSIGN", "2", "dble", "DOUBLE PRECISION", "", "", "f77"},
    {26, "DIM", "2", "intg real dble", "generic", "DIM", "", "f77"},
    {27, "IDIM", "2", "intg", "INTEGER", "DIM", "", "f77"},
    {28, "DDIM", "2", "dble", "DOUBLE PRECISION", "", "", "f77"},
    {29, "DPROD", "2", "real", "DOUBLE PRECISION", "", "", "f77"},
    {30, "MAX", "2 or more", "intg real dble", "generic", "MAX", "X", "f77"},
    {31, "MAX0", "2 or more", "intg", "INTEGER", "MAX", "X", "f77"},
    {32, "AMAX1", "2 or more", "real", "REAL", "", "X", "f77"},
    {33, "DMAX1", "2 or more", "dble", "DOUBLE PRECISION", "", "X", "f77"},
    {34, "AMAX0", "2 or more", "intg", "REAL", "", "X", "f77"},
    {35, "MAX1", "2 or more", "real", "INTEGER", "", "X", "f77"},
    {36, "MIN", "2 or more", "intg real dble", "generic", "MIN", "X", "f77"},
    {37, "MIN0", "2 or more", "intg", "INTEGER", "MIN", "X", "f77"},
    {38, "AMIN1", "2 or more", "real", "REAL", "", "X", "f77"},
    {39, "DMIN1", "2 or more", "dble", "DOUBLE PRECISION", "", "X", "f77"},
    {40, "AMIN0", "2 or more", "intg", "REAL", "", "X", "f77"},
    {41, "MIN1", "2 or more", "real", "INTEGER", "", "X", "f77"},
    {42, "LEN", "1", "char", "INTEGER", "LEN", "", "f77"},
    {43, "INDEX", "2", "char", "INTEGER", "INDEX", "", "f77"},
    {44, "AIMAG", "1", "cplx", "REAL", "", "", "f77"},
    {45, "CONJG", "1", "cplx", "COMPLEX", "", "", "f77"},
    {46, "SQRT", "1", "real dble cplx dcpx", "generic", "", "", "f77"},
    {47, "DSQRT", "1", "dble", "DOUBLE PRECISION", "", "", "f77"},
    {48, "CSQRT", "1", "cplx", "COMPLEX", "", "", "f77"},
    {49, "EXP", "1", "real dble cplx dcpx", "generic", "", "", "f77"},
    {50, "DEXP", "1", "dble", "DOUBLE PRECISION", "", "", "f77"},
    {51, "CEXP", "1", "cplx", "COMPLEX", "", "", "f77"},
    {52, "LOG", "1", "real dble cplx dcpx", "generic", "", "X", "f77"},
    {53, "ALOG", "1", "real", "REAL", "", "", "f77"},
    {54, "DLOG", "1", "dble", "DOUBLE PRECISION", "", "", "f77"},
    {55, "CLOG", "1", "cplx", "COMPLEX", "", "", "f77"},
    {56, "LOG10", "1", "real dble", "generic", "", "X", "f77"},
    {57, "ALOG10", "1", "real", "REAL", "", "", "f77"},
    {58, "DLOG10", "1", "dble", "DOUBLE PRECISION", "", "", "f77"},
    {59, "SIN", "1", "real dble cplx dcpx", "generic", "", "", "f77"},
    {60, "DSIN", "1", "dble", "DOUBLE PRECISION", "", "", "f77"},
    {61, "CSIN", "1", "cplx", "COMPLEX", "", "", "f77"},
    {62, "COS", "1", "real dble cplx dcpx", "generic", "", "", "f77"},
    {63, "DCOS", "1", "dble", "DOUBLE PRECISION", "", "", "f77"},
    {64, "CCOS", "1", "cplx", "COMPLEX", "", "", "f77"},
    {65, "TAN", "1", "real dble", "generic", "", "", "f77"},
    {66, "DTAN", "1", "dble", "DOUBLE PRECISION", "", "", "f77"},
    {67, "ASIN", "1", "real dble", "generic", "", "", "f77"},
    {68, "DASIN", "1", "dble", "DOUBLE PRECISION", "", "", "f77"},
    {69, "ACOS", "1", "real dble", "generic", "", "", "f77"},
    {70, "DACOS", "1", "dble", "DOUBLE PRECISION", "", "", "f77"},
    {71, "ATAN", "1", "real dble", "generic", "", "", "f77"},
    {72, "DATAN", "1", "dble", "DOUBLE PRECISION", "", "", "f77"},
    {73, "ATAN2", "2", "real dble", "generic", "", "", "f77"},
    {74, "DATAN2", "2", "dble", "DOUBLE PRECISION", "", "", "f77"},
    {75, "SINH", "1", "real dble", "generic", "", "", "f77"},
    {76, "DSINH", "1", "dble", "DOUBLE PRECISION", "", "", "f77"},
    {77, "COSH", "1", "real dble", "generic", "", "", "f77"},
    {78, "DCOSH", "1", "dble", "DOUBLE PRECISION", "", "", "f77"},
    {79, "TANH", "1", "real dble", "generic", "", "", "f77"},
    {80, "DTANH", "1", "dble", "DOUBLE PRECISION", "", "", "f77"},
    {81, "LGE", "2", "char", "LOGICAL", "", "X", "f77"},
    {82, "LGT", "2", "char", "LOGICAL", "", "X", "f77"},
    {83, "LLE", "2", "char", "LOGICAL", "", "X", "f77"},
    {84, "LLT", "2", "char", "LOGICAL", "", "X", "f77"},
    {85, "DCMPLX", "1 or 2", "intg real dble cplx dcpx", "DOUBLE COMPLEX", "",
     "N X", "always"},
    {86, "DCONJG", "1", "dcpx", "DOUBLE COMPLEX", "", "N", "always"},
    {87, "DIMAG", "1", "dcpx", "DOUBLE PRECISION", "", "N", "always"},
    {88, "IMAG", "1", "cplx dcpx", "generic", "", "N K X", "always"},
    {89, "DREAL", "1", "dcpx", "DOUBLE PRECISION", "", "N", "always"},
    {90, "CDABS", "1", "dcpx", "DOUBLE PRECISION", "", "N", "always"},
    {91, "ZABS", "1", "dcpx", "DOUBLE PRECISION", "", "N", "always"},
    {92, "CDSQRT", "1", "dcpx", "DOUBLE COMPLEX", "", "N", "always"},
    {93, "ZSQRT", "1", "dcpx", "DOUBLE COMPLEX", "", "N", "always"},
    {94, "CDEXP", "1", "dcpx", "DOUBLE COMPLEX", "", "N", "always"},
    {95, "ZEXP", "1", "dcpx", "DOUBLE COMPLEX", "", "N", "always"},
    {96, "CDLOG", "1", "dcpx", "DOUBLE COMPLEX", "", "N", "always"},
    {97, "ZLOG", "1", "dcpx", "DOUBLE COMPLEX", "", "N", "always"},
    {98, "CDSIN", "1", "dcpx", "DOUBLE COMPLEX", "", "N", "always"},
    {99, "ZSIN", "1", "dcpx", "DOUBLE COMPLEX", "", "N", "always"},
    {100, "CDCOS", "1", "dcpx", "DOUBLE COMPLEX", "", "N", "always"},
    {101, "ZCOS", "1", "dcpx", "DOUBLE COMPLEX", "", "N", "always"},
    {102, "DFLOAT", "1", "intg", "DOUBLE PRECISION", "", "N", "always"},
    {103, "IQINT", "1", "real", "INTEGER", "", "N X Qa", "always"},
    {104, "SNGLQ", "1", "real", "REAL", "", "N X Qa", "always"},
    {105, "QREAL", "1", "cplx", "REAL", "", "N X Qa Qr", "always"},
    {106, "DBLEQ", "1", "real", "DOUBLE PRECISION", "", "N X Qa", "always"},
    {107, "QFLOAT", "1", "intg", "REAL", "", "N X Qr", "always"},
    {108, "QEXTD", "1", "dble", "REAL", "", "N X Qr", "always"},
    {109, "QEXT", "1", "intg real dble", "REAL", "", "N X Qr", "always"},
    {110, "QCMPLX", "1 or 2", "intg real dble cplx dcpx", "COMPLEX", "",
     "N X Qr", "always"},
    {111, "QINT", "1", "real", "REAL", "", "N Qa Qr", "always"},
    {112, "QNINT", "1", "real", "REAL", "", "N Qa Qr", "always"},
    {113, "IQNINT", "1", "real", "INTEGER", "", "N Qa", "always"},
    {114, "QABS", "1", "real", "REAL", "", "N Qa Qr", "always"},
    {115, "CQABS", "1", "cplx", "REAL", "", "N Qa Qr", "always"},
    {116, "QMOD", "2", "real", "REAL", "", "N Qa Qr", "always"},
    {117, "QSIGN", "2", "real", "REAL", "", "N Qa Qr", "always"},
    {118, "QDIM", "2", "real", "REAL", "", "N Qa Qr", "always"},
    {119, "QPROD", "2", "dble", "REAL", "", "N Qr", "always"},
    {120, "QMAX1", "2 or more", "real", "REAL", "", "N X Qa Qr", "always"},
    {121, "QMIN1", "2 or more", "real", "REAL", "", "N X Qa Qr", "always"},
    {122, "QIMAG", "1", "cplx", "REAL", "", "N Qa Qr", "always"},
    {123, "QCONJG", "1", "cplx", "COMPLEX", "", "N Qa Qr", "always"},
    {124, "QSQRT", "1", "real", "REAL", "", "N Qa Qr", "always"},
    {125, "CQSQRT", "1", "cplx", "COMPLEX", "", "N Qa Qr", "always"},
    {126, "QEXP", "1", "real", "REAL", "", "N Qa Qr", "always"},
    {127, "CQEXP", "1", "cplx", "COMPLEX", "", "N Qa Qr", "always"},
    {128, "QLOG", "1", "real", "REAL", "", "N Qa Qr", "always"},
    {129, "CQLOG", "1", "cplx", "COMPLEX", "", "N Qa Qr", "always"},
    {130, "QLOG10", "1", "real", "REAL", "", "N Qa Qr", "always"},
    {131, "QSIN", "1", "real", "REAL", "", "N Qa Qr", "always"},
    {132, "CQSIN", "1", "cplx", "COMPLEX", "", "N Qa Qr", "always"},
    {133, "QCOS", "1", "real", "REAL", "", "N Qa Qr", "always"},
    {134, "CQCOS", "1", "cplx", "COMPLEX", "", "N Qa Qr", "always"},
    {135, "QTAN", "1", "real", "REAL", "", "N Qa Qr", "always"},
    {136, "QARSIN", "1", "real", "REAL", "", "N Qa Qr", "always"},
    {137, "QARCOS", "1", "real", "REAL", "", "N Qa Qr", "always"},
    {138, "QATAN", "1", "real", "REAL", "", "N Qa Qr", "always"},
    {139, "QATAN2", "2", "real", "REAL", "", "N Qa Qr", "always"},
    {140, "QSINH", "1", "real", "REAL", "", "N Qa Qr", "always"},
    {141, "QCOSH", "1", "real", "REAL", "", "N Qa Qr", "always"},
    {142, "QTANH", "1", "real", "REAL", "", "N Qa Qr", "always"},
    {143, "BTEST", "2", "intg", "LOGICAL", "", "N", "extra"},
    {144, "IAND", "2", "intg", "INTEGER", "", "N", "extra"},
    {145, "IOR", "2", "intg", "INTEGER", "", "N", "extra"},
    {146, "IBSET", "2", "intg", "INTEGER", "", "N", "extra"},
    {147, "IBCLR", "2", "intg", "INTEGER", "", "N", "extra"},
    {148, "IBITS", "3", "intg", "INTEGER", "", "N", "extra"},
    {149, "IEOR", "2", "intg", "INTEGER", "", "N", "extra"},
    {150, "ISHFT", "2", "intg", "INTEGER", "", "N", "extra"},
    {151, "ISHFTC", "3", "intg", "INTEGER", "", "N", "extra"},
    {152, "MVBITS", "5", "intg", "subroutine", "", "N", "extra"},
    {153, "NOT", "1", "intg", "INTEGER", "", "N", "extra"},
    {154, "LOC", "1", "intg real dble cplx dcpx logl char", "INTEGER", "", "N",
     "extra"},
    {155, "EXIT", "0 or 1", "intg", "subroutine", "", "N", "extra"},
    {156, "ABORT", "1", "char", "subroutine", "", "N", "unix"},
    {157, "AND", "2", "intg", "INTEGER", "", "N", "unix"},
    {158, "GETARG", "2", "intg char", "subroutine", "", "N M", "unix"},
    {159, "GETENV", "2", "char", "subroutine", "", "N", "unix"},
    {160, "GMTIME", "2", "intg", "subroutine", "", "N", "unix"},
    {161, "IARGC", "0 or 1", "intg", "INTEGER", "", "N", "unix"},
    {162, "LSHIFT", "2", "intg", "INTEGER", "", "N", "unix"},
    {163, "LTIME", "2", "intg", "subroutine", "", "N", "unix"},
    {164, "OR", "2", "intg", "INTEGER", "", "N", "unix"},
    {165, "IRAND", "0 or 1", "intg", "INTEGER", "", "N W", "unix"},
    {166, "RAND", "0 or 1", "intg", "REAL", "", "N W", "unix"},
    {167, "RSHIFT", "2", "intg", "INTEGER", "", "N", "unix"},
    {168, "SRAND", "1", "intg real", "subroutine", "", "N", "unix"},
    {169, "SYSTEM", "1", "char", "INTEGER", "", "N", "unix"},
    {170, "TIME", "0 or 1", "intg", "INTEGER", "", "N", "unix"},
    {171, "XOR", "2", "intg", "INTEGER", "", "N", "unix"},
    {172, "DATE", "1", "char", "subroutine", "", "N", "vms"},
    {173, "ERRSNS", "5", "intg", "subroutine", "", "N", "vms"},
    {174, "IDATE", "3", "intg", "subroutine", "", "N", "vms"},
    {175, "RAN", "1", "intg", "REAL", "", "N W", "vms"},
    {176, "SECNDS", "1", "real", "REAL", "", "N", "vms"},
    {177, "SIZEOF", "1", "intg real dble cplx dcpx logl char", "INTEGER", "",
     "N", "vms"},
    {178, "TIME", "1", "char", "subroutine", "", "N", "vms"},
};

// The phrases have to be tested before std::stoi, which stops at the first character that is not a
// digit: "2 or more" would become a plain 2 and "0 or 1" a plain 0. Text with no leading number
// makes std::stoi throw, which fails the test.
int16_t decode_count(const std::string& s) {
  if (s == "0 or 1") return I_ZERO_OR_ONE;
  if (s == "1 or 2") return I_ONE_OR_TWO;
  if (s == "2 or more") return I_TWO_OR_MORE;
  return int16_t(std::stoi(s));
}

// Sets bit 1 << code for each word. Codes start at 1, so bit 0 stays clear. "intg real dble cplx
// dcpx" gives 0x02 + 0x04 + 0x08 + 0x10 + 0x20 = 0x3E, and "intg char" gives 0x02 + 0x80 = 0x82.
uint16_t decode_types(const std::string& s) {
  const std::pair<const char*, int> words[] = {
      {"intg", 1}, {"real", 2}, {"dble", 3}, {"cplx", 4},
      {"dcpx", 5}, {"logl", 6}, {"char", 7}};
  std::istringstream in(s);
  std::string w;
  uint16_t bits = 0;
  while (in >> w) {
    bool known = false;
    // The comma joins both assignments into the one statement under the if, so known becomes true
    // only on a match. A misspelt word then fails the check below instead of silently leaving its
    // bit out.
    for (const auto& [word, code] : words)
      if (w == word) bits |= uint16_t(1u << code), known = true;
    EXPECT_TRUE(known) << w;
  }
  return bits;
}

// Looks the text up by exact match. An unknown text is recorded as a failure and gives -1, so the
// caller can go on to the remaining fields.
int decode_result(const std::string& s) {
  const std::pair<const char*, int> words[] = {
      {"INTEGER", TYPE_INTEGER},         {"REAL", TYPE_REAL},
      {"DOUBLE PRECISION", TYPE_DOUBLE}, {"COMPLEX", TYPE_COMPLEX},
      {"DOUBLE COMPLEX", TYPE_DCOMPLEX}, {"LOGICAL", TYPE_LOGICAL},
      {"CHARACTER", TYPE_CHARACTER},     {"generic", TYPE_GENERIC},
      {"subroutine", TYPE_SUBROUTINE}};
  for (const auto& [word, code] : words)
    if (s == word) return code;
  ADD_FAILURE() << s;
  return -1;
}

// Rebuilds the 16-bit properties word from three columns. The low four bits hold a number, the
// folding kind, and the bits above them are separate flags. MAX0 has kind MAX, which is 5, and the
// mark X, 0x0100, giving 0x0105. GETARG has no kind, the marks N and M, and the unix set: 0x0010 +
// 0x0020 + 0x8000 = 0x8030.
uint16_t decode_properties(const std::string& evaluation,
                           const std::string& letters, const std::string& set) {
  // The position in this array is the stored number, so the order must match the I_FOLD_ values:
  // ABS is 1, MAX is 5 and INDEX is 9. The empty string at 0 means no folding.
  const char* const folds[] = {"",    "ABS", "SIGN",  "DIM", "MOD",
                               "MAX", "MIN", "ICHAR", "LEN", "INDEX"};
  // Marks "no kind found yet". It cannot be mistaken for a real kind, since those run from 0 to 9.
  uint16_t p = 0xFFFF;
  for (int i = 0; i < 10; i++)
    if (evaluation == folds[i]) p = uint16_t(i);
  EXPECT_NE(p, 0xFFFF) << evaluation;
  // The bits are written as numbers and not through the I_ names, so the row comparison checks the
  // stored values themselves. SampleRowsFieldByField checks a selection of rows through the names.
  const std::pair<const char*, uint16_t> marks[] = {
      {"N", 0x0010}, {"M", 0x0020},  {"W", 0x0040},
      {"K", 0x0080}, {"X", 0x0100},  {"F", 0x0200},
      {"1", 0x0400}, {"Qa", 0x0800}, {"Qr", 0x1000}};
  std::istringstream in(letters);
  std::string w;
  while (in >> w) {
    bool known = false;
    for (const auto& [letter, bit] : marks)
      if (w == letter) p |= bit, known = true;
    EXPECT_TRUE(known) << w;
  }
  // At most one of these applies, because the column holds a single word. For "f77" and "always"
  // the word is left as the marks made it.
  if (set == "extra") p |= 0x2000;
  if (set == "vms") p |= 0x4000;
  if (set == "unix") p |= 0x8000;
  return p;
}

// The table and the options are global and the tests change both, so each test begins and ends
// with a table built under 222. In a setting, the last digit chooses the extra, unix or vms set,
// the tens digit the form of RAND and IRAND, and the hundreds digit the form of IARGC.
class IntrinsicTest : public ::testing::Test {
 protected:
  void SetUp() override { use_setting(222); }
  void TearDown() override { use_setting(222); }

  // What the driver does at start-up with an `intrinsic` setting.
  static void use_setting(int value) {
    // Both options are stored before the build, so the table is never built while they still hold
    // the previous setting. The set is the last decimal digit: 222 % 10 = 2, the unix choice.
    opt::intrinsic = value;
    opt::intrinsic_set = value % 10;
    build_intrinsic_table();
  }
  // What the driver does when the setting changes later.
  static void change_setting(int value) {
    // Adjusts the table in place and does not build it again. FormsChangeOnlyUnderTheUnixChoice
    // depends on that, as it keeps a row pointer across several changes.
    opt::intrinsic = value;
    opt::intrinsic_set = value % 10;
    apply_intrinsic_setting(value);
  }
};

TEST_F(IntrinsicTest, RowsAreTheDocumentedTable) {
  // An assertion and not an expectation, because the loop below indexes documented up to
  // INTRINSIC_COUNT and would read past its end if the array were shorter.
  ASSERT_EQ(sizeof documented / sizeof documented[0], size_t(INTRINSIC_COUNT));
  for (int i = 0; i < INTRINSIC_COUNT; i++) {
    const documented_row& d = documented[i];
    const intrinsic_row& r = intrinsic_table[i];
    // Adds the row number and name to any failure in this pass. The number is needed as well,
    // since two rows are called TIME.
    SCOPED_TRACE(std::to_string(i) + " " + d.name);
    ASSERT_EQ(d.number, i);
    EXPECT_STREQ(r.name, d.name);
    // Holds for RAND, IRAND and IARGC only because SetUp() used 222, under which they have the
    // documented "0 or 1" form. Other settings change their counts.
    EXPECT_EQ(r.arg_count, decode_count(d.args));
    EXPECT_EQ(r.arg_types, decode_types(d.types));
    EXPECT_EQ(r.result_type, decode_result(d.result));
    EXPECT_EQ(r.properties,
              decode_properties(d.evaluation, d.properties, d.set));
  }
}

TEST_F(IntrinsicTest, GroupCountsAndOrder) {
  // Fortran 77 rows first, then the nonstandard ones that are always
  // there, then the extra, unix and vms sets.
  int f77 = 0, always = 0, extra = 0, unix_set = 0, vms = 0;
  // Starts below the lowest group number, so the first row passes the order check.
  int last_group = 0;
  for (int i = 0; i < INTRINSIC_COUNT; i++) {
    const uint16_t p = intrinsic_table[i].properties;
    int group;
    // The set bits are tested before I_NONSTANDARD because rows of the sets carry both. With the
    // nonstandard test first, the 36 rows of the three sets would be counted as always available.
    if (p & I_SET_EXTRA)
      group = 3, extra++;
    else if (p & I_SET_UNIX)
      group = 4, unix_set++;
    else if (p & I_SET_VMS)
      group = 5, vms++;
    else if (p & I_NONSTANDARD)
      group = 2, always++;
    else
      group = 1, f77++;
    // Group numbers may repeat or rise but not fall. A row added at the end of the table therefore
    // fails here unless it belongs to the vms set.
    EXPECT_GE(group, last_group) << intrinsic_table[i].name;
    last_group = group;
    // Every row of a set is nonstandard; no row has two set bits.
    if (group >= 2) {
      EXPECT_TRUE(p & I_NONSTANDARD) << intrinsic_table[i].name;
    }
    // The double negation turns each masked value into 0 or 1, so the sum is a number of sets and
    // not a mix of bit values.
    const int set_bits =
        !!(p & I_SET_EXTRA) + !!(p & I_SET_UNIX) + !!(p & I_SET_VMS);
    EXPECT_LE(set_bits, 1);
  }
  // The five counts add up to 179, matching rows 0 to 178. Adding a row means changing its group's
  // count here as well as the documented table.
  EXPECT_EQ(f77, 85);
  EXPECT_EQ(always, 58);
  EXPECT_EQ(extra, 13);
  EXPECT_EQ(unix_set, 16);
  EXPECT_EQ(vms, 7);
}

TEST_F(IntrinsicTest, SampleRowsFieldByField) {
  struct Case {
    const char* name;
    // The last digit of the setting: 0 for no additional set, 1 for extra, 2 for unix, 3 for vms.
    // Each sample is looked up under a choice that makes it available.
    int choice;
    int16_t args;
    // The type mask written out as a number, independent of decode_types(). 0x3E is the five
    // numeric types, 0x80 is character alone, and 0xFE adds logical and character to the numeric
    // ones.
    uint16_t types;
    int16_t result;
    uint16_t properties;
  } cases[] = {
      {"INT", 0, 1, 0x3E, TYPE_INTEGER, I_NOT_AN_ARGUMENT},
      {"REAL", 0, 1, 0x3E, TYPE_GENERIC,
       I_COMPLEX_TO_REAL | I_NOT_AN_ARGUMENT | I_REAL_FOR_NONCOMPLEX},
      {"CMPLX", 0, I_ONE_OR_TWO, 0x3E, TYPE_COMPLEX, I_NOT_AN_ARGUMENT},
      {"CHAR", 0, 1, 0x02, TYPE_CHARACTER, I_NOT_AN_ARGUMENT | I_CHAR_RESULT},
      {"ICHAR", 0, 1, 0x80, TYPE_INTEGER, I_NOT_AN_ARGUMENT | I_FOLD_ICHAR},
      {"MAX0", 0, I_TWO_OR_MORE, 0x02, TYPE_INTEGER,
       I_NOT_AN_ARGUMENT | I_FOLD_MAX},
      {"INDEX", 0, 2, 0x80, TYPE_INTEGER, I_FOLD_INDEX_FN},
      {"IMAG", 0, 1, 0x30, TYPE_GENERIC,
       I_NONSTANDARD | I_COMPLEX_TO_REAL | I_NOT_AN_ARGUMENT},
      {"QREAL", 0, 1, 0x10, TYPE_REAL,
       I_NONSTANDARD | I_NOT_AN_ARGUMENT | I_QUAD_ARGS | I_QUAD_RESULT},
      {"MVBITS", 1, 5, 0x02, TYPE_SUBROUTINE, I_NONSTANDARD | I_SET_EXTRA},
      {"LOC", 1, 1, 0xFE, TYPE_INTEGER, I_NONSTANDARD | I_SET_EXTRA},
      {"GETARG", 2, 2, 0x82, TYPE_SUBROUTINE,
       I_NONSTANDARD | I_MIXED_ARG_TYPES | I_SET_UNIX},
      {"RAND", 2, I_ZERO_OR_ONE, 0x02, TYPE_REAL,
       I_NONSTANDARD | I_MODIFIES_ARGS | I_SET_UNIX},
      {"TIME", 2, I_ZERO_OR_ONE, 0x02, TYPE_INTEGER,
       I_NONSTANDARD | I_SET_UNIX},
      {"TIME", 3, 1, 0x80, TYPE_SUBROUTINE, I_NONSTANDARD | I_SET_VMS},
      {"SIZEOF", 3, 1, 0xFE, TYPE_INTEGER, I_NONSTANDARD | I_SET_VMS},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " choice " + std::to_string(c.choice));
    // The leading digits stay at 22, so the RAND sample has its "0 or 1" form and only the
    // available set varies.
    change_setting(220 + c.choice);
    const intrinsic_row* r = lookup_intrinsic(c.name);
    // Stops the test before the pointer is used. The cases after a missing name are then not run.
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->name, c.name);
    EXPECT_EQ(r->arg_count, c.args);
    EXPECT_EQ(r->arg_types, c.types);
    EXPECT_EQ(r->result_type, c.result);
    EXPECT_EQ(r->properties, c.properties);
  }
}

TEST_F(IntrinsicTest, EveryRowIsFoundUnderAChoiceThatHasIt) {
  for (int choice = 0; choice <= 3; choice++) {
    change_setting(220 + choice);
    for (int i = 0; i < INTRINSIC_COUNT; i++) {
      const intrinsic_row* row = &intrinsic_table[i];
      const intrinsic_row* found = lookup_intrinsic(row->name);
      if (intrinsic_available(row, choice)) {
        // Compares addresses and not names, so that under choice 2 TIME has to lead to row 170 and
        // under choice 3 to row 178.
        EXPECT_EQ(found, row) << row->name << " choice " << choice;
      } else if (found) {  // only the other TIME row may stand for the name
        EXPECT_STREQ(found->name, "TIME") << row->name;
      }
    }
  }
  EXPECT_EQ(lookup_intrinsic("NOSUCH"), nullptr);
  // A shortened and a lengthened form of SQRT. Both must fail, so the lookup has to compare whole
  // names and not just a common beginning.
  EXPECT_EQ(lookup_intrinsic("SQR"), nullptr);
  EXPECT_EQ(lookup_intrinsic("SQRTX"), nullptr);
}

TEST_F(IntrinsicTest, AvailabilityByChoice) {
  struct Case {
    const char* name;
    // Indexed by the choice. The extra set is there under 1, 2 and 3, while the unix and vms sets
    // are each there under their own choice only. Rows outside the three sets are found under all
    // four.
    bool available[4];  // choices 0 to 3
  } cases[] = {
      {"SQRT", {true, true, true, true}},
      {"DCMPLX", {true, true, true, true}},
      {"QSQRT", {true, true, true, true}},
      {"IAND", {false, true, true, true}},
      {"EXIT", {false, true, true, true}},
      {"SYSTEM", {false, false, true, false}},
      {"IARGC", {false, false, true, false}},
      {"SECNDS", {false, false, false, true}},
      {"RAN", {false, false, false, true}},
  };
  for (int choice = 0; choice <= 3; choice++) {
    change_setting(220 + choice);
    for (const auto& c : cases)
      EXPECT_EQ(lookup_intrinsic(c.name) != nullptr, c.available[choice])
          << c.name << " choice " << choice;
  }
}

TEST_F(IntrinsicTest, TwoTimeRowsNeverConflict) {
  struct Case {
    int choice;
    // Also tells the two TIME rows apart: the unix one is an INTEGER function and the vms one a
    // subroutine. The extra set has no TIME, so choice 1 finds nothing, just like choice 0.
    int result;  // -1: not an intrinsic
  } cases[] = {{0, -1}, {1, -1}, {2, TYPE_INTEGER}, {3, TYPE_SUBROUTINE}};
  for (const auto& c : cases) {
    change_setting(220 + c.choice);
    const intrinsic_row* r = lookup_intrinsic("TIME");
    if (c.result < 0) {
      EXPECT_EQ(r, nullptr) << c.choice;
    } else {
      ASSERT_NE(r, nullptr) << c.choice;
      EXPECT_EQ(r->result_type, c.result);
    }
  }
}

TEST_F(IntrinsicTest, RandAndIargcFormsFollowTheDigits) {
  struct Case {
    // All the settings here end in 2, as RAND, IRAND and IARGC belong to the unix set and could
    // not be looked up otherwise. The tens digit sets the count for RAND and IRAND and the
    // hundreds digit the one for IARGC: 0 means no argument, 1 exactly one, 2 either. So 202 gives
    // RAND no argument and leaves IARGC optional. Settings below 100 have a hundreds digit of 0,
    // and must be written without leading zeros, which would make them octal in C++.
    int setting;
    int16_t rand_count, iargc_count;
  } cases[] = {
      {222, I_ZERO_OR_ONE, I_ZERO_OR_ONE},
      {202, 0, I_ZERO_OR_ONE},
      {212, 1, I_ZERO_OR_ONE},
      {22, I_ZERO_OR_ONE, 0},
      {112, 1, 1},
      {2, 0, 0},
  };
  for (const auto& c : cases) {
    change_setting(c.setting);
    SCOPED_TRACE(c.setting);
    ASSERT_NE(lookup_intrinsic("RAND"), nullptr);
    EXPECT_EQ(lookup_intrinsic("RAND")->arg_count, c.rand_count);
    EXPECT_EQ(lookup_intrinsic("IRAND")->arg_count, c.rand_count);
    EXPECT_EQ(lookup_intrinsic("IARGC")->arg_count, c.iargc_count);
  }
}

TEST_F(IntrinsicTest, FormsChangeOnlyUnderTheUnixChoice) {
  change_setting(202);
  // The pointer is kept because later steps look at the row while lookup_intrinsic() cannot reach
  // it. This works only as long as the table stays in place.
  const intrinsic_row* rand = lookup_intrinsic("RAND");
  ASSERT_NE(rand, nullptr);
  EXPECT_EQ(rand->arg_count, 0);
  // Under another choice the row is out of reach and keeps its form ...
  change_setting(213);
  EXPECT_EQ(lookup_intrinsic("RAND"), nullptr);
  EXPECT_EQ(rand->arg_count, 0);
  change_setting(211);
  EXPECT_EQ(rand->arg_count, 0);
  // ... until the unix choice comes back with the setting.
  change_setting(212);
  // The same row is reachable again, and the tens digit that was passed over under 213 and 211 now
  // takes effect.
  EXPECT_EQ(lookup_intrinsic("RAND"), rand);
  EXPECT_EQ(rand->arg_count, 1);
}

TEST_F(IntrinsicTest, BuildHonoursASettingAppliedBeforeIt) {
  // The environment may set the value before the table is built.
  opt::intrinsic = 112;
  // Written out by hand, since both helpers of the fixture fix their own order. Here the setting
  // has to be applied first and the build has to follow it.
  opt::intrinsic_set = 2;
  apply_intrinsic_setting(112);
  build_intrinsic_table();
  // The build must not put RAND and IARGC back to "0 or 1": under 112 the tens and hundreds digits
  // are both 1, so each takes exactly one argument.
  EXPECT_EQ(lookup_intrinsic("RAND")->arg_count, 1);
  EXPECT_EQ(lookup_intrinsic("IARGC")->arg_count, 1);
  // A build under the default setting gives the documented forms.
  use_setting(222);
  EXPECT_EQ(lookup_intrinsic("RAND")->arg_count, I_ZERO_OR_ONE);
  EXPECT_EQ(lookup_intrinsic("IARGC")->arg_count, I_ZERO_OR_ONE);
}

}  // namespace
