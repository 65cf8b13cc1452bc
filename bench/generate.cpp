#include "generate.h"

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// A small deterministic generator (xorshift), so that the same count always
// gives the same program.
struct random_source {
  uint64_t state = 0x9E3779B97F4A7C15ull;
  unsigned next(unsigned n) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return unsigned(state % n);
  }
  bool chance(unsigned percent) { return next(100) < percent; }
};

// The program being written, with its line count.
struct program_text {
  std::string text;
  long lines = 0;

  void line(const std::string& s) {
    text += s;
    text += '\n';
    lines++;
  }
  // A statement in columns 7 to 72, continued on further lines when it is
  // longer (broken at a blank), with its label in columns 1 to 5 when there
  // is one.
  void statement(const std::string& s, int label = 0, int indent = 0) {
    char field[16];
    if (label > 0)
      snprintf(field, sizeof field, "%5d ", label % 100000);
    else
      snprintf(field, sizeof field, "      ");
    std::string body(size_t(indent), ' ');
    body.append(s);
    std::string text(field);
    size_t width = 66;  // columns 7 to 72
    for (size_t at = 0;;) {
      size_t end = body.size();
      if (end - at > width) {
        end = body.rfind(' ', at + width);
        if (end == std::string::npos || end <= at) end = at + width;
      }
      text.append(body, at, end - at);
      line(text);
      if (end >= body.size()) return;
      at = end;
      text = "     &";
      width = 63;
    }
  }
};

const char* const real_names[] = {"X", "Y", "Z", "ALPHA", "BETA", "GAMMA",
                                  "TEMP", "SCALE", "TOTAL", "RATE"};
const char* const int_names[] = {"I", "J", "K", "N", "M", "NSTEP", "ICOUNT",
                                 "KMAX"};
const char* const array_names[] = {"A", "B", "C", "WORK", "COEF", "VEC"};
// The integer variables that may be stored into (KMAX is a PARAMETER).
const char* const index_names[] = {"I", "J", "K", "N", "M", "NSTEP", "ICOUNT"};
const char* const intrinsics[] = {"SQRT", "ABS", "MAX", "MIN", "SIN", "COS",
                                  "EXP", "MOD"};
const char* const commons[] = {"STATE", "PARAMS", "BUFFER", "CONFIG"};
const char* const relops[] = {".LT.", ".LE.", ".GT.", ".GE.", ".EQ.", ".NE."};

template <size_t N>
const char* pick(random_source& r, const char* const (&names)[N]) {
  return names[r.next(unsigned(N))];
}

// The pieces in order.  The elements of a braced list are evaluated from
// left to right, so the random choices inside them come in the same order
// with every compiler, and so does the program.
std::string join(std::initializer_list<std::string> pieces) {
  std::string s;
  for (const auto& p : pieces) s += p;
  return s;
}

std::string number(random_source& r, unsigned below) { return std::to_string(r.next(below)); }

// An arithmetic expression of a few terms: names, array elements, constants
// and intrinsic references.
std::string intrinsic_reference(random_source& r, int depth);

std::string expression(random_source& r, int depth = 0) {
  std::string e;
  const int terms = 1 + int(r.next(depth > 0 ? 2 : 4));
  for (int t = 0; t < terms; t++) {
    const char* op = t > 0 ? pick(r, {" + ", " - ", " * ", " / "}) : "";
    e += op;
    // A divisor is real, so that no integer quotient is converted to real.
    const bool divisor = op[1] == '/';
    switch (r.next(divisor ? 3 : depth > 0 ? 4 : 6)) {
      case 0: e += pick(r, real_names); break;
      case 1: e += join({pick(r, array_names), "(", pick(r, int_names), ")"}); break;
      case 2: e += join({number(r, 1000), ".", number(r, 100)}); break;
      case 3: e += pick(r, int_names); break;
      case 4: e += intrinsic_reference(r, depth); break;
      // Never a lone variable in parentheses.
      default: e += join({"(", expression(r, depth + 1), " + ", number(r, 100), ".5)"}); break;
    }
  }
  return e;
}

// A reference of an intrinsic with arguments of the types and number it
// takes: REAL(...) makes a real of an expression of either kind.
std::string intrinsic_reference(random_source& r, int depth) {
  const std::string f = pick(r, intrinsics);
  const std::string arg = expression(r, depth + 1);
  if (f == "ABS") return join({f, "(", arg, ")"});
  if (f == "MAX" || f == "MIN" || f == "MOD")
    return join({f, "(REAL(", arg, "), ", number(r, 10), ".5)"});
  return join({f, "(REAL(", arg, "))"});
}

std::string condition(random_source& r) {
  std::string c = join({pick(r, real_names), " ", pick(r, relops), " ", expression(r, 1)});
  if (r.chance(30)) c += join({" .AND. ", pick(r, int_names), " .GT. ", number(r, 50)});
  return c;
}

// The executable part of a unit: a run of statements of every kind.  The
// unit's calls are placed by the caller, between such runs.
void body(program_text& p, random_source& r, int& label, int statements,
          int indent = 0) {
  for (int s = 0; s < statements; s++) {
    switch (r.next(12)) {
      case 0:
      case 1:
      case 2:
        p.statement(join({pick(r, real_names), " = ", expression(r)}), 0, indent);
        break;
      case 3:
        p.statement(join({pick(r, array_names), "(", pick(r, int_names), ") = ",
                          expression(r), " * ", expression(r)}),
                    0, indent);
        break;
      case 4: {
        const int end = label += 10;
        p.statement(join({"DO ", std::to_string(end), " ", pick(r, index_names), " = 1, ",
                          pick(r, int_names)}),
                    0, indent);
        body(p, r, label, 2 + int(r.next(3)), indent + 3);
        p.statement("CONTINUE", end, indent);
        break;
      }
      case 5:
        if (indent < 9) {
          p.statement(join({"IF (", condition(r), ") THEN"}), 0, indent);
          body(p, r, label, 1 + int(r.next(3)), indent + 3);
          if (r.chance(50)) {
            p.statement("ELSE", 0, indent);
            body(p, r, label, 1 + int(r.next(2)), indent + 3);
          }
          p.statement("END IF", 0, indent);
          break;
        }
        [[fallthrough]];
      case 6:
        p.statement(join({"IF (", condition(r), ") ", pick(r, real_names), " = ",
                          expression(r, 1)}),
                    0, indent);
        break;
      case 7:
        p.statement(join({pick(r, array_names), "(", pick(r, int_names), ") = ",
                          pick(r, real_names), " + ", expression(r, 1)}),
                    0, indent);
        break;
      case 8: {
        const int format = label += 10;
        p.statement(join({"WRITE (6, ", std::to_string(format), ") ", pick(r, int_names), ", ",
                          pick(r, real_names), ", ", pick(r, real_names)}),
                    0, indent);
        p.statement("FORMAT (1X, 'STEP ', I5, 2X, F12.4, 3X, E14.6)", format);
        break;
      }
      case 9:
        p.line(r.chance(50) ? "C     Update the running values of this step."
                            : "*     Scale the work array before the next pass.");
        break;
      case 10:
        p.statement(join({pick(r, real_names), " = ", expression(r), " + ", expression(r),
                          " - ", expression(r), " * ", expression(r)}),
                    0, indent);
        break;
      default:
        p.statement(join({pick(r, index_names), " = ", pick(r, int_names), " + ",
                          std::to_string(1 + r.next(9))}),
                    0, indent);
        break;
    }
  }
}

// The first units are subroutines, the ones after them functions; each is
// named by its number.
constexpr int SUBROUTINE_COUNT = 200;

bool is_function(long number) { return number >= SUBROUTINE_COUNT; }

std::string unit_name(long number) {
  std::string name = is_function(number) ? "FUN" : "SUB";
  name += std::to_string(number);
  return name;
}

// Each unit calls this many others, and declares this many of the
// program's common blocks.
constexpr int CALLS_PER_UNIT = 5;
constexpr int COMMON_BLOCKS = 20;
constexpr int BLOCKS_PER_UNIT = 2;

// The members of common block k, the same in every unit: three reals and
// an array (dimensioned in the COMMON statement, not in the REAL one).
std::string block_members(int k, bool dimensioned) {
  std::string b = "C";
  b += std::to_string(k);
  b += 'V';
  std::string members;
  for (const char* tail : {"1, ", "2, ", "3, ", dimensioned ? "A(8)" : "A"}) {
    members += b;
    members += tail;
  }
  return members;
}

// One unit of about 100 lines.  `program_units` is the number of units
// the callees are drawn from (all units of the program).
void unit(program_text& p, random_source& r, long number, long program_units) {
  const std::string name = unit_name(number);
  // Five other units, each once, invoked with three arguments.
  long callees[CALLS_PER_UNIT];
  int callee_count = 0;
  while (program_units > CALLS_PER_UNIT && callee_count < CALLS_PER_UNIT) {
    const long c = long(r.next(unsigned(program_units)));
    bool seen = c == number;
    for (int i = 0; i < callee_count; i++) seen = seen || callees[i] == c;
    if (!seen) callees[callee_count++] = c;
  }
  // Two of the twenty common blocks.
  const int first_block = int(r.next(COMMON_BLOCKS));
  const int second_block = (first_block + 1 + int(r.next(COMMON_BLOCKS - 1))) % COMMON_BLOCKS;

  p.line("C");
  p.line("C     " + name + ": one unit of the generated program.");
  p.line("C");
  // A function's body works on copies of its arguments, so that it never
  // changes them (functions are taken to have no side effects).
  const bool function = is_function(number);
  if (function)
    p.statement("DOUBLE PRECISION FUNCTION " + name + "(XF, AF, NF)");
  else
    p.statement("SUBROUTINE " + name + "(X, A, N)");
  p.statement("IMPLICIT NONE");
  p.statement("INTEGER N, I, J, K, M, NSTEP, ICOUNT, KMAX");
  p.statement("PARAMETER (KMAX = 100)");
  p.statement("REAL X, Y, Z, ALPHA, BETA, GAMMA, TEMP, SCALE, TOTAL, RATE");
  p.statement(std::string("REAL A(") + (function ? "KMAX" : "N") +
              "), B(KMAX), C(KMAX), WORK(KMAX), COEF(10), VEC(3)");
  if (function) {
    p.statement("INTEGER NF");
    p.statement("REAL XF, AF(NF)");
  }
  p.statement("CHARACTER*16 LABEL");
  p.statement("DOUBLE PRECISION ACC");
  std::string functions;
  for (int i = 0; i < callee_count; i++)
    if (is_function(callees[i])) {
      if (!functions.empty()) functions += ", ";
      functions += unit_name(callees[i]);
    }
  if (!functions.empty()) p.statement("DOUBLE PRECISION " + functions);
  for (int k : {first_block, second_block}) {
    p.statement("REAL " + block_members(k, false));
    p.statement("COMMON /BLK" + std::to_string(k) + "/ " + block_members(k, true));
  }
  p.statement("SAVE ICOUNT");
  p.statement("DATA COEF /10*0.0/, VEC /1.0, 2.0, 3.0/");
  // Every local variable has a value before the statements read it.
  p.statement("DATA Y, Z, ALPHA, BETA, GAMMA, TEMP, SCALE, TOTAL, RATE /9*0.0/");
  p.statement("DATA I, J, K, M, NSTEP, ICOUNT /6*1/");
  p.statement("DATA B /100*0.0/, C /100*0.0/, WORK /100*0.0/");
  if (function) p.statement("DATA A /100*0.0/");
  p.statement("LABEL = 'GENERATED UNIT'");
  p.statement("ACC = 0.0D0");
  if (function) {
    p.statement("X = XF + AF(1)");
    p.statement("N = NF");
  }
  int label = 0;
  // Runs of statements with one call after each.
  for (int i = 0; i < callee_count; i++) {
    body(p, r, label, 3 + int(r.next(5)));
    const std::string args = join({"(", pick(r, real_names), ", ", pick(r, array_names), ", ",
                                   pick(r, int_names), ")"});
    if (is_function(callees[i]))
      p.statement("ACC = ACC + " + unit_name(callees[i]) + args);
    else
      p.statement("CALL " + unit_name(callees[i]) + args);
  }
  body(p, r, label, 3 + int(r.next(5)));
  // Every local variable is read after the statements that set it.
  p.statement("WRITE (6, *) LABEL, ACC, X, Y, Z, ALPHA, BETA, GAMMA, TEMP, SCALE, "
              "TOTAL, RATE, I, J, K, M, NSTEP, ICOUNT, A, B, C, WORK, COEF, VEC");
  if (function) p.statement(name + " = ACC");
  p.statement("RETURN");
  p.statement("END");
}

// Units until both counts are reached.
std::string generate(long units, long lines) {
  random_source r;
  program_text p;
  p.text.reserve(size_t(lines > 0 ? lines : units * 100) * 48);
  p.line("C     A generated program for the front-end benchmark.");
  // The callees of a program given by its lines are drawn from the units
  // it will have at about 110 lines a unit.
  const long program_units = units > 0 ? units : lines / 110 + 1;
  for (long number = 0; number < units || p.lines < lines; number++)
    unit(p, r, number, program_units);
  return p.text;
}

}  // namespace

std::string generate_program(long lines) { return generate(0, lines); }

std::string generate_units(long units) { return generate(units, 0); }
