/*
 * Describes the intrinsic functions and finds them by name. The rows stay in a fixed order, and a
 * hash index with linear probing holds their row numbers. A lookup accepts a row only if the
 * chosen set makes it available, so one name can have several rows. The rows can be written in one
 * respect, the argument counts of RAND, IRAND and IARGC, which follow a numeric setting. The index
 * must exist before a search; functions that need it build it on first use, while
 * build_intrinsic_table restores the default counts, rebuilds it and applies the setting.
 */
#include "symtab/intrinsic.h"

#include <cstring>

#include "base/options.h"
#include "symtab/symtab.h"
#include "symtab/types.h"

namespace {

// Accepted argument types: bit t for type_code t.
constexpr uint16_t AI = 1u << TYPE_INTEGER;
// The bits are combined with |: MOD has AI | AR | AD and so takes integer, real and double
// arguments but no complex ones. A type code used here must stay below 16, or its bit would be
// lost in the uint16_t.
constexpr uint16_t AR = 1u << TYPE_REAL;
constexpr uint16_t AD = 1u << TYPE_DOUBLE;
// Single and double complex have separate bits, since specific names differ by precision: CABS
// takes AC, CDABS takes AZ.
constexpr uint16_t AC = 1u << TYPE_COMPLEX;
constexpr uint16_t AZ = 1u << TYPE_DCOMPLEX;
// No row names this bit directly; it reaches the table through ANY.
constexpr uint16_t AL = 1u << TYPE_LOGICAL;
// Apart from ANY, the only row to combine this bit with a numeric one is GETARG.
constexpr uint16_t AS = 1u << TYPE_CHARACTER;
constexpr uint16_t NUM = AI | AR | AD | AC | AZ;  // every numeric type
// LOC and SIZEOF are the rows that use this mask, as they accept an argument whatever its type.
constexpr uint16_t ANY = NUM | AL | AS;

// Property letters of the rows below.
constexpr uint16_t N = I_NONSTANDARD;
// Only GETARG has this letter. Its mask AI | AS admits both types, and the letter says that the
// types may differ within one call.
constexpr uint16_t M = I_MIXED_ARG_TYPES;
// Set for IRAND, RAND and RAN, which may change the argument they are given. SRAND does not have
// it.
constexpr uint16_t W = I_MODIFIES_ARGS;
// A generic result normally follows the argument type. This letter makes the exception for REAL,
// ABS and IMAG, where a complex argument gives a real result: ABS of a COMPLEX is REAL.
constexpr uint16_t K = I_COMPLEX_TO_REAL;
// Marks names that may not be passed as actual arguments, among them the type conversions, the MAX
// and MIN families and the LGE group. LOG has it too, while the specific name ALOG does not.
constexpr uint16_t X = I_NOT_AN_ARGUMENT;
// Only REAL has this letter. Its row is generic, yet an integer or double argument must still give
// REAL, whereas ABS of a DOUBLE stays DOUBLE.
constexpr uint16_t F = I_REAL_FOR_NONCOMPLEX;
// Only CHAR has this letter; it is also the one row with a CHARACTER result.
constexpr uint16_t C1 = I_CHAR_RESULT;
// Quad precision has no type bit of its own. Such arguments are written as AR or AC plus this
// letter, so the mask of QSQRT alone looks like that of a REAL function.
constexpr uint16_t QA = I_QUAD_ARGS;
// Independent of QA: SNGLQ has only QA (quad in, REAL out), QEXT has only QR (quad out), and QSQRT
// has both.
constexpr uint16_t QR = I_QUAD_RESULT;
// This and the next two letters tie a row to a set that the options can switch on. A row carries
// at most one of them, and a row with none is available under every choice.
constexpr uint16_t EXTRA = I_SET_EXTRA;
// The TIME row of this set is an INTEGER function with an optional integer argument.
constexpr uint16_t UNIX = I_SET_UNIX;
// The TIME row of this set is a subroutine with one character argument. A name alone therefore
// does not identify a row; the choice is needed as well.
constexpr uint16_t VMS = I_SET_VMS;

// Rows 0 to 84: Fortran 77; 85 to 142: nonstandard, always available; 143
// to 155: extra; 156 to 171: unix; 172 to 178: vms.  The order decides the
// index slots (and keeps the two TIME rows apart).  The argument counts of
// RAND, IRAND and IARGC are those of the default setting; the `intrinsic`
// setting changes them.
intrinsic_row rows[INTRINSIC_COUNT] = {
    {"INT", 1, NUM, TYPE_INTEGER, X},                                    // 0
    {"IFIX", 1, AR, TYPE_INTEGER, X},                                    // 1
    {"IDINT", 1, AD, TYPE_INTEGER, X},                                   // 2
    {"REAL", 1, NUM, TYPE_GENERIC, K | X | F},                           // 3
    {"FLOAT", 1, AI, TYPE_REAL, X},                                      // 4
    {"SNGL", 1, AD, TYPE_REAL, X},                                       // 5
    {"DBLE", 1, NUM, TYPE_DOUBLE, X},                                    // 6
    {"CMPLX", I_ONE_OR_TWO, NUM, TYPE_COMPLEX, X},                       // 7
    {"ICHAR", 1, AS, TYPE_INTEGER, I_FOLD_ICHAR | X},                    // 8
    {"CHAR", 1, AI, TYPE_CHARACTER, X | C1},                             // 9
    {"AINT", 1, AR | AD, TYPE_GENERIC, 0},                               // 10
    {"DINT", 1, AD, TYPE_DOUBLE, 0},                                     // 11
    {"ANINT", 1, AR | AD, TYPE_GENERIC, 0},                              // 12
    {"DNINT", 1, AD, TYPE_DOUBLE, 0},                                    // 13
    {"NINT", 1, AR | AD, TYPE_INTEGER, 0},                               // 14
    {"IDNINT", 1, AD, TYPE_INTEGER, 0},                                  // 15
    {"ABS", 1, NUM, TYPE_GENERIC, I_FOLD_ABS | K},                       // 16
    {"IABS", 1, AI, TYPE_INTEGER, I_FOLD_ABS},                           // 17
    {"DABS", 1, AD, TYPE_DOUBLE, 0},                                     // 18
    {"CABS", 1, AC, TYPE_REAL, 0},                                       // 19
    {"MOD", 2, AI | AR | AD, TYPE_GENERIC, I_FOLD_MOD},                  // 20
    {"AMOD", 2, AR, TYPE_REAL, 0},                                       // 21
    {"DMOD", 2, AD, TYPE_DOUBLE, 0},                                     // 22
    {"SIGN", 2, AI | AR | AD, TYPE_GENERIC, I_FOLD_SIGN},                // 23
    {"ISIGN", 2, AI, TYPE_INTEGER, I_FOLD_SIGN},                         // 24
    {"DSIGN", 2, AD, TYPE_DOUBLE, 0},                                    // 25
    {"DIM", 2, AI | AR | AD, TYPE_GENERIC, I_FOLD_DIM},                  // 26
    {"IDIM", 2, AI, TYPE_INTEGER, I_FOLD_DIM},                           // 27
    {"DDIM", 2, AD, TYPE_DOUBLE, 0},                                     // 28
    {"DPROD", 2, AR, TYPE_DOUBLE, 0},                                    // 29
    {"MAX", I_TWO_OR_MORE, AI | AR | AD, TYPE_GENERIC, I_FOLD_MAX | X},  // 30
    {"MAX0", I_TWO_OR_MORE, AI, TYPE_INTEGER, I_FOLD_MAX | X},           // 31
    {"AMAX1", I_TWO_OR_MORE, AR, TYPE_REAL, X},                          // 32
    {"DMAX1", I_TWO_OR_MORE, AD, TYPE_DOUBLE, X},                        // 33
    {"AMAX0", I_TWO_OR_MORE, AI, TYPE_REAL, X},                          // 34
    {"MAX1", I_TWO_OR_MORE, AR, TYPE_INTEGER, X},                        // 35
    {"MIN", I_TWO_OR_MORE, AI | AR | AD, TYPE_GENERIC, I_FOLD_MIN | X},  // 36
    {"MIN0", I_TWO_OR_MORE, AI, TYPE_INTEGER, I_FOLD_MIN | X},           // 37
    {"AMIN1", I_TWO_OR_MORE, AR, TYPE_REAL, X},                          // 38
    {"DMIN1", I_TWO_OR_MORE, AD, TYPE_DOUBLE, X},                        // 39
    {"AMIN0", I_TWO_OR_MORE, AI, TYPE_REAL, X},                          // 40
    {"MIN1", I_TWO_OR_MORE, AR, TYPE_INTEGER, X},                        // 41
    {"LEN", 1, AS, TYPE_INTEGER, I_FOLD_LEN},                            // 42
    {"INDEX", 2, AS, TYPE_INTEGER, I_FOLD_INDEX_FN},                     // 43
    {"AIMAG", 1, AC, TYPE_REAL, 0},                                      // 44
    {"CONJG", 1, AC, TYPE_COMPLEX, 0},                                   // 45
    {"SQRT", 1, AR | AD | AC | AZ, TYPE_GENERIC, 0},                     // 46
    {"DSQRT", 1, AD, TYPE_DOUBLE, 0},                                    // 47
    {"CSQRT", 1, AC, TYPE_COMPLEX, 0},                                   // 48
    {"EXP", 1, AR | AD | AC | AZ, TYPE_GENERIC, 0},                      // 49
    {"DEXP", 1, AD, TYPE_DOUBLE, 0},                                     // 50
    {"CEXP", 1, AC, TYPE_COMPLEX, 0},                                    // 51
    {"LOG", 1, AR | AD | AC | AZ, TYPE_GENERIC, X},                      // 52
    {"ALOG", 1, AR, TYPE_REAL, 0},                                       // 53
    {"DLOG", 1, AD, TYPE_DOUBLE, 0},                                     // 54
    {"CLOG", 1, AC, TYPE_COMPLEX, 0},                                    // 55
    {"LOG10", 1, AR | AD, TYPE_GENERIC, X},                              // 56
    {"ALOG10", 1, AR, TYPE_REAL, 0},                                     // 57
    {"DLOG10", 1, AD, TYPE_DOUBLE, 0},                                   // 58
    {"SIN", 1, AR | AD | AC | AZ, TYPE_GENERIC, 0},                      // 59
    {"DSIN", 1, AD, TYPE_DOUBLE, 0},                                     // 60
    {"CSIN", 1, AC, TYPE_COMPLEX, 0},                                    // 61
    {"COS", 1, AR | AD | AC | AZ, TYPE_GENERIC, 0},                      // 62
    {"DCOS", 1, AD, TYPE_DOUBLE, 0},                                     // 63
    {"CCOS", 1, AC, TYPE_COMPLEX, 0},                                    // 64
    {"TAN", 1, AR | AD, TYPE_GENERIC, 0},                                // 65
    {"DTAN", 1, AD, TYPE_DOUBLE, 0},                                     // 66
    {"ASIN", 1, AR | AD, TYPE_GENERIC, 0},                               // 67
    {"DASIN", 1, AD, TYPE_DOUBLE, 0},                                    // 68
    {"ACOS", 1, AR | AD, TYPE_GENERIC, 0},                               // 69
    {"DACOS", 1, AD, TYPE_DOUBLE, 0},                                    // 70
    {"ATAN", 1, AR | AD, TYPE_GENERIC, 0},                               // 71
    {"DATAN", 1, AD, TYPE_DOUBLE, 0},                                    // 72
    {"ATAN2", 2, AR | AD, TYPE_GENERIC, 0},                              // 73
    {"DATAN2", 2, AD, TYPE_DOUBLE, 0},                                   // 74
    {"SINH", 1, AR | AD, TYPE_GENERIC, 0},                               // 75
    {"DSINH", 1, AD, TYPE_DOUBLE, 0},                                    // 76
    {"COSH", 1, AR | AD, TYPE_GENERIC, 0},                               // 77
    {"DCOSH", 1, AD, TYPE_DOUBLE, 0},                                    // 78
    {"TANH", 1, AR | AD, TYPE_GENERIC, 0},                               // 79
    {"DTANH", 1, AD, TYPE_DOUBLE, 0},                                    // 80
    {"LGE", 2, AS, TYPE_LOGICAL, X},                                     // 81
    {"LGT", 2, AS, TYPE_LOGICAL, X},                                     // 82
    {"LLE", 2, AS, TYPE_LOGICAL, X},                                     // 83
    {"LLT", 2, AS, TYPE_LOGICAL, X},                                     // 84
    {"DCMPLX", I_ONE_OR_TWO, NUM, TYPE_DCOMPLEX, N | X},                 // 85
    {"DCONJG", 1, AZ, TYPE_DCOMPLEX, N},                                 // 86
    {"DIMAG", 1, AZ, TYPE_DOUBLE, N},                                    // 87
    {"IMAG", 1, AC | AZ, TYPE_GENERIC, N | K | X},                       // 88
    {"DREAL", 1, AZ, TYPE_DOUBLE, N},                                    // 89
    {"CDABS", 1, AZ, TYPE_DOUBLE, N},                                    // 90
    {"ZABS", 1, AZ, TYPE_DOUBLE, N},                                     // 91
    {"CDSQRT", 1, AZ, TYPE_DCOMPLEX, N},                                 // 92
    {"ZSQRT", 1, AZ, TYPE_DCOMPLEX, N},                                  // 93
    {"CDEXP", 1, AZ, TYPE_DCOMPLEX, N},                                  // 94
    {"ZEXP", 1, AZ, TYPE_DCOMPLEX, N},                                   // 95
    {"CDLOG", 1, AZ, TYPE_DCOMPLEX, N},                                  // 96
    {"ZLOG", 1, AZ, TYPE_DCOMPLEX, N},                                   // 97
    {"CDSIN", 1, AZ, TYPE_DCOMPLEX, N},                                  // 98
    {"ZSIN", 1, AZ, TYPE_DCOMPLEX, N},                                   // 99
    {"CDCOS", 1, AZ, TYPE_DCOMPLEX, N},                                  // 100
    {"ZCOS", 1, AZ, TYPE_DCOMPLEX, N},                                   // 101
    {"DFLOAT", 1, AI, TYPE_DOUBLE, N},                                   // 102
    {"IQINT", 1, AR, TYPE_INTEGER, N | X | QA},                          // 103
    {"SNGLQ", 1, AR, TYPE_REAL, N | X | QA},                             // 104
    {"QREAL", 1, AC, TYPE_REAL, N | X | QA | QR},                        // 105
    {"DBLEQ", 1, AR, TYPE_DOUBLE, N | X | QA},                           // 106
    {"QFLOAT", 1, AI, TYPE_REAL, N | X | QR},                            // 107
    {"QEXTD", 1, AD, TYPE_REAL, N | X | QR},                             // 108
    {"QEXT", 1, AI | AR | AD, TYPE_REAL, N | X | QR},                    // 109
    {"QCMPLX", I_ONE_OR_TWO, NUM, TYPE_COMPLEX, N | X | QR},             // 110
    {"QINT", 1, AR, TYPE_REAL, N | QA | QR},                             // 111
    {"QNINT", 1, AR, TYPE_REAL, N | QA | QR},                            // 112
    {"IQNINT", 1, AR, TYPE_INTEGER, N | QA},                             // 113
    {"QABS", 1, AR, TYPE_REAL, N | QA | QR},                             // 114
    {"CQABS", 1, AC, TYPE_REAL, N | QA | QR},                            // 115
    {"QMOD", 2, AR, TYPE_REAL, N | QA | QR},                             // 116
    {"QSIGN", 2, AR, TYPE_REAL, N | QA | QR},                            // 117
    {"QDIM", 2, AR, TYPE_REAL, N | QA | QR},                             // 118
    {"QPROD", 2, AD, TYPE_REAL, N | QR},                                 // 119
    {"QMAX1", I_TWO_OR_MORE, AR, TYPE_REAL, N | X | QA | QR},            // 120
    {"QMIN1", I_TWO_OR_MORE, AR, TYPE_REAL, N | X | QA | QR},            // 121
    {"QIMAG", 1, AC, TYPE_REAL, N | QA | QR},                            // 122
    {"QCONJG", 1, AC, TYPE_COMPLEX, N | QA | QR},                        // 123
    {"QSQRT", 1, AR, TYPE_REAL, N | QA | QR},                            // 124
    {"CQSQRT", 1, AC, TYPE_COMPLEX, N | QA | QR},                        // 125
    {"QEXP", 1, AR, TYPE_REAL, N | QA | QR},                             // 126
    {"CQEXP", 1, AC, TYPE_COMPLEX, N | QA | QR},                         // 127
    {"QLOG", 1, AR, TYPE_REAL, N | QA | QR},                             // 128
    {"CQLOG", 1, AC, TYPE_COMPLEX, N | QA | QR},                         // 129
    {"QLOG10", 1, AR, TYPE_REAL, N | QA | QR},                           // 130
    {"QSIN", 1, AR, TYPE_REAL, N | QA | QR},                             // 131
    {"CQSIN", 1, AC, TYPE_COMPLEX, N | QA | QR},                         // 132
    {"QCOS", 1, AR, TYPE_REAL, N | QA | QR},                             // 133
    {"CQCOS", 1, AC, TYPE_COMPLEX, N | QA | QR},                         // 134
    {"QTAN", 1, AR, TYPE_REAL, N | QA | QR},                             // 135
    {"QARSIN", 1, AR, TYPE_REAL, N | QA | QR},                           // 136
    {"QARCOS", 1, AR, TYPE_REAL, N | QA | QR},                           // 137
    {"QATAN", 1, AR, TYPE_REAL, N | QA | QR},                            // 138
    {"QATAN2", 2, AR, TYPE_REAL, N | QA | QR},                           // 139
    {"QSINH", 1, AR, TYPE_REAL, N | QA | QR},                            // 140
    {"QCOSH", 1, AR, TYPE_REAL, N | QA | QR},                            // 141
    {"QTANH", 1, AR, TYPE_REAL, N | QA | QR},                            // 142
    {"BTEST", 2, AI, TYPE_LOGICAL, N | EXTRA},                           // 143
    {"IAND", 2, AI, TYPE_INTEGER, N | EXTRA},                            // 144
    {"IOR", 2, AI, TYPE_INTEGER, N | EXTRA},                             // 145
    {"IBSET", 2, AI, TYPE_INTEGER, N | EXTRA},                           // 146
    {"IBCLR", 2, AI, TYPE_INTEGER, N | EXTRA},                           // 147
    {"IBITS", 3, AI, TYPE_INTEGER, N | EXTRA},                           // 148
    {"IEOR", 2, AI, TYPE_INTEGER, N | EXTRA},                            // 149
    {"ISHFT", 2, AI, TYPE_INTEGER, N | EXTRA},                           // 150
    {"ISHFTC", 3, AI, TYPE_INTEGER, N | EXTRA},                          // 151
    {"MVBITS", 5, AI, TYPE_SUBROUTINE, N | EXTRA},                       // 152
    {"NOT", 1, AI, TYPE_INTEGER, N | EXTRA},                             // 153
    {"LOC", 1, ANY, TYPE_INTEGER, N | EXTRA},                            // 154
    {"EXIT", I_ZERO_OR_ONE, AI, TYPE_SUBROUTINE, N | EXTRA},             // 155
    {"ABORT", 1, AS, TYPE_SUBROUTINE, N | UNIX},                         // 156
    {"AND", 2, AI, TYPE_INTEGER, N | UNIX},                              // 157
    {"GETARG", 2, AI | AS, TYPE_SUBROUTINE, N | M | UNIX},               // 158
    {"GETENV", 2, AS, TYPE_SUBROUTINE, N | UNIX},                        // 159
    {"GMTIME", 2, AI, TYPE_SUBROUTINE, N | UNIX},                        // 160
    {"IARGC", I_ZERO_OR_ONE, AI, TYPE_INTEGER, N | UNIX},                // 161
    {"LSHIFT", 2, AI, TYPE_INTEGER, N | UNIX},                           // 162
    {"LTIME", 2, AI, TYPE_SUBROUTINE, N | UNIX},                         // 163
    {"OR", 2, AI, TYPE_INTEGER, N | UNIX},                               // 164
    {"IRAND", I_ZERO_OR_ONE, AI, TYPE_INTEGER, N | W | UNIX},            // 165
    {"RAND", I_ZERO_OR_ONE, AI, TYPE_REAL, N | W | UNIX},                // 166
    {"RSHIFT", 2, AI, TYPE_INTEGER, N | UNIX},                           // 167
    {"SRAND", 1, AI | AR, TYPE_SUBROUTINE, N | UNIX},                    // 168
    {"SYSTEM", 1, AS, TYPE_INTEGER, N | UNIX},                           // 169
    {"TIME", I_ZERO_OR_ONE, AI, TYPE_INTEGER, N | UNIX},                 // 170
    {"XOR", 2, AI, TYPE_INTEGER, N | UNIX},                              // 171
    {"DATE", 1, AS, TYPE_SUBROUTINE, N | VMS},                           // 172
    {"ERRSNS", 5, AI, TYPE_SUBROUTINE, N | VMS},                         // 173
    {"IDATE", 3, AI, TYPE_SUBROUTINE, N | VMS},                          // 174
    {"RAN", 1, AI, TYPE_REAL, N | W | VMS},                              // 175
    {"SECNDS", 1, AR, TYPE_REAL, N | VMS},                               // 176
    {"SIZEOF", 1, ANY, TYPE_INTEGER, N | VMS},                           // 177
    {"TIME", 1, AS, TYPE_SUBROUTINE, N | VMS},                           // 178
};

// The rows whose argument count follows the setting, with their defaults.
constexpr int ROW_IARGC = 161;
// These numbers are positions in `rows`. Inserting or removing a row before them means changing
// them too, or build_intrinsic_table would reset the count of some other function.
constexpr int ROW_IRAND = 165;
constexpr int ROW_RAND = 166;
// Must agree with the counts written in the three rows. EXIT and the unix TIME have the same count
// but do not follow the setting.
constexpr int16_t DEFAULT_FORM_COUNT = I_ZERO_OR_ONE;

// Each cell holds a row number in one byte. The numbers run to 178, so they fit, provided that
// none equals INTRINSIC_SLOT_EMPTY.
uint8_t index_slots[INTRINSIC_INDEX_SIZE];
// Lets a lookup or a change of setting work even if build_intrinsic_table has not been called
// before.
bool index_built = false;

// Searches from the name's hash position onward and returns the first row that has this name and
// is available under `choice`, or null. The comparison is exact, so the name must be in upper case
// like the table.
const intrinsic_row* lookup_under_choice(const char* name, int choice) {
  uint32_t h = hash_chars(name, std::strlen(name));
  // The index holds fewer rows than slots, so an empty slot ends the probe.
  for (;; h++) {
    // The modulo wraps the probe from the last slot round to the first.
    const uint8_t row = index_slots[h % uint32_t(INTRINSIC_INDEX_SIZE)];
    if (row == INTRINSIC_SLOT_EMPTY) return nullptr;
    // A row with the right name but from a set not chosen does not end the search. Under the vms
    // choice, TIME passes over row 170 and goes on until it finds row 178.
    if (std::strcmp(rows[row].name, name) == 0 &&
        intrinsic_available(&rows[row], choice))
      return &rows[row];
  }
}

// Changes the argument count of one row, and only if `choice` makes that row available. RAND
// belongs to the unix set, so under another choice the lookup gives null and the count stays.
// Otherwise a digit of 1 gives a count of 1, while INTRINSIC_FORM_EITHER gives I_ZERO_OR_ONE.
void apply_form(const char* name, int digit, int choice) {
  // The cast is allowed because `rows` itself is not const; only the pointer handed out by the
  // lookup is.
  auto* row = const_cast<intrinsic_row*>(lookup_under_choice(name, choice));
  // The digit is the number of arguments, or says either form.
  if (row)
    row->arg_count =
        int16_t(digit == opt::INTRINSIC_FORM_EITHER ? I_ZERO_OR_ONE : digit);
}

}  // namespace

// A read-only view of the same rows, not a copy. Symbol entries also point into them, so a changed
// argument count shows through pointers taken earlier.
const intrinsic_row* const intrinsic_table = rows;

// Enters every row, whatever set it belongs to. Availability is tested during the lookup, so a
// different choice of set needs no new index.
void build_intrinsic_index() {
  // memset fills byte by byte, which works because a slot is a single byte.
  std::memset(index_slots, INTRINSIC_SLOT_EMPTY, sizeof index_slots);
  // Going in table order puts the earlier of two rows with one name first on the probe path, so
  // the unix TIME is met before the vms one.
  for (int i = 0; i < INTRINSIC_COUNT; i++) {
    // The hash and the step to the next slot must match lookup_under_choice, or rows would be
    // stored where the search does not look.
    uint32_t h = hash_chars(rows[i].name, std::strlen(rows[i].name));
    // This ends only if a free slot is left, so INTRINSIC_INDEX_SIZE must stay larger than
    // INTRINSIC_COUNT when rows are added.
    while (index_slots[h % uint32_t(INTRINSIC_INDEX_SIZE)] !=
           INTRINSIC_SLOT_EMPTY)
      h++;
    index_slots[h % uint32_t(INTRINSIC_INDEX_SIZE)] = uint8_t(i);
  }
  index_built = true;
}

// Decides from the set letters of a row whether `choice` includes it.
bool intrinsic_available(const intrinsic_row* row, int choice) {
  const uint16_t p = row->properties;
  // Rows 0 to 142 carry no set letter and pass here, including the nonstandard ones: I_NONSTANDARD
  // does not restrict availability.
  if (!(p & (I_SET_EXTRA | I_SET_UNIX | I_SET_VMS))) return true;
  // The extra rows belong to every choice but INTRINSIC_F77, so the unix choice offers BTEST and
  // GETENV but not SECNDS, and the vms choice offers BTEST and SECNDS but not GETENV.
  return ((p & I_SET_EXTRA) && choice != opt::INTRINSIC_F77) ||
         ((p & I_SET_UNIX) && choice == opt::INTRINSIC_UNIX) ||
         ((p & I_SET_VMS) && choice == opt::INTRINSIC_VMS);
}

// Returns null for a name that is unknown or whose set is not chosen; declare_intrinsic then
// treats the name as external.
const intrinsic_row* lookup_intrinsic(const char* name) {
  if (!index_built) build_intrinsic_index();
  // The option is read at each call, so a change takes effect at the next lookup.
  return lookup_under_choice(name, opt::intrinsic_set);
}

// Splits the setting into decimal digits: the units choose the set, the tens give the form of RAND
// and IRAND, the hundreds that of IARGC. The value 102 means choice 2, digit 0 for RAND and IRAND,
// and digit 1 for IARGC. Higher digits are ignored.
void set_intrinsic_forms(int setting) {
  // apply_form finds its rows through the index, so the index has to exist first.
  if (!index_built) build_intrinsic_index();
  const int choice = setting % 10;
  const int rand_digit = setting / 10 % 10;
  const int iargc_digit = setting / 100 % 10;
  // Both random number functions follow the same digit.
  apply_form("RAND", rand_digit, choice);
  apply_form("IRAND", rand_digit, choice);
  apply_form("IARGC", iargc_digit, choice);
}

// Brings the table to the state that opt::intrinsic asks for, whatever was applied before, so it
// can be called again for a new run.
void build_intrinsic_table() {
  // The defaults must be restored before the setting is applied, because apply_form skips rows
  // that are not available. A count of 1 given to RAND under the unix choice would otherwise
  // survive a change to another choice.
  rows[ROW_IARGC].arg_count = DEFAULT_FORM_COUNT;
  rows[ROW_IRAND].arg_count = DEFAULT_FORM_COUNT;
  rows[ROW_RAND].arg_count = DEFAULT_FORM_COUNT;
  build_intrinsic_index();
  // Comes last, so that the counts from the setting replace the defaults restored above.
  set_intrinsic_forms(opt::intrinsic);
}

// Works on the present counts without restoring the defaults first, and leaves opt::intrinsic as
// it is. A later build_intrinsic_table therefore goes back to the value of that option.
void apply_intrinsic_setting(int value) { set_intrinsic_forms(value); }
