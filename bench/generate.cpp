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
// The integer variables a program may assign (KMAX is a PARAMETER).
const char* const index_names[] = {"I", "J", "K", "N", "M", "NSTEP", "ICOUNT"};
const char* const array_names[] = {"A", "B", "C", "WORK", "COEF", "VEC"};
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
std::string expression(random_source& r, int depth = 0) {
  std::string e;
  const int terms = 1 + int(r.next(depth > 0 ? 2 : 4));
  for (int t = 0; t < terms; t++) {
    if (t > 0) e += pick(r, {" + ", " - ", " * ", " / "});
    switch (r.next(depth > 0 ? 4 : 6)) {
      case 0: e += pick(r, real_names); break;
      case 1: e += join({pick(r, array_names), "(", pick(r, int_names), ")"}); break;
      case 2: e += join({number(r, 1000), ".", number(r, 100)}); break;
      // An integer in a real expression is converted, so that no integer
      // quotient ends up in a real value.
      case 3: e += join({"REAL(", pick(r, int_names), ")"}); break;
      case 4: {
        // MAX, MIN and MOD take two arguments of one type: the same twice.
        const std::string f = pick(r, intrinsics);
        const std::string arg = expression(r, depth + 1);
        const bool two = f == "MAX" || f == "MIN" || f == "MOD";
        e += join({f, "(", arg, two ? ", " + arg : std::string(), ")"});
        break;
      }
      // Never a lone operand in parentheses.
      default: e += join({"(", expression(r, depth + 1), " + 0.5)"}); break;
    }
  }
  return e;
}

std::string condition(random_source& r) {
  std::string c = join({pick(r, real_names), " ", pick(r, relops), " ", expression(r, 1)});
  if (r.chance(30)) c += join({" .AND. ", pick(r, int_names), " .GT. ", number(r, 50)});
  return c;
}

// The executable part of a unit: a run of statements of every kind.
void body(program_text& p, random_source& r, int& label, int statements,
          int unit_count, int indent = 0) {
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
        body(p, r, label, 2 + int(r.next(3)), unit_count, indent + 3);
        p.statement("CONTINUE", end, indent);
        break;
      }
      case 5:
        if (indent < 9) {
          p.statement(join({"IF (", condition(r), ") THEN"}), 0, indent);
          body(p, r, label, 1 + int(r.next(3)), unit_count, indent + 3);
          if (r.chance(50)) {
            p.statement("ELSE", 0, indent);
            body(p, r, label, 1 + int(r.next(2)), unit_count, indent + 3);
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
        p.statement(join({"CALL SUB", number(r, unsigned(unit_count)), "(", pick(r, real_names),
                          ", ", pick(r, array_names), ", ", pick(r, int_names), ")"}),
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

// Callees are drawn from this many subroutine names, which the file
// defines once each; the units after them are functions named by their
// number.
constexpr int SUBROUTINE_COUNT = 200;

void unit(program_text& p, random_source& r, long number) {
  const bool is_function = number >= SUBROUTINE_COUNT;
  const std::string name =
      is_function ? "FUN" + std::to_string(number) : "SUB" + std::to_string(number);
  p.line("C");
  p.line("C     " + name + ": one unit of the generated program.");
  p.line("C");
  if (is_function)
    p.statement("DOUBLE PRECISION FUNCTION " + name + "(X, A, N)");
  else
    p.statement("SUBROUTINE " + name + "(X, A, N)");
  p.statement("IMPLICIT NONE");
  p.statement("INTEGER N, I, J, K, M, NSTEP, ICOUNT, KMAX");
  p.statement("PARAMETER (KMAX = 100)");
  p.statement("REAL X, Y, Z, ALPHA, BETA, GAMMA, TEMP, SCALE, TOTAL, RATE");
  p.statement("REAL A(N), B(KMAX), C(KMAX, KMAX), WORK(KMAX), COEF(10), VEC(3)");
  p.statement("CHARACTER*16 LABEL");
  p.statement("DOUBLE PRECISION ACC");
  p.statement(std::string("COMMON /") + pick(r, commons) + "/ TOTAL, RATE, COEF");
  p.statement("SAVE ICOUNT");
  p.statement("DATA COEF /10*0.0/, VEC /1.0, 2.0, 3.0/");
  p.statement("LABEL = 'GENERATED UNIT'");
  int label = 0;
  body(p, r, label, 40 + int(r.next(30)), SUBROUTINE_COUNT);
  if (is_function) p.statement(name + " = ACC");
  p.statement("RETURN");
  p.statement("END");
}

}  // namespace

std::string generate_program(long lines) {
  random_source r;
  program_text p;
  p.text.reserve(size_t(lines) * 48);
  p.line("C     A generated program for the front-end benchmark.");
  for (long number = 0; p.lines < lines; number++) unit(p, r, number);
  return p.text;
}
