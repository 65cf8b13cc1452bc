/*
 * Works out the type, size and attributes of unary and binary expressions from their operands, and
 * folds integer values that are known. An operation first gets a result cell from the type rules,
 * then a size, then its attribute bits, and last its value; the result record can in turn serve as
 * an operand of the enclosing operation, which is how types, known values and the integer quotient
 * mark travel upwards. An undefined type passes through without a new type message. The helpers
 * for texts, powers and substring lengths follow the same conventions: size 0 means the default,
 * and negative sizes are special marks.
 */
#include "exprtype/exprtype.h"

#include <climits>
#include <cstdio>

#include "base/options.h"
#include "diag/diag.h"
#include "diag/findings.h"
#include "symtab/symtab.h"
#include "symtab/token_ops.h"
#include "symtab/types.h"
#include "symtab/usage.h"

// While this is true, binary_expr_type withholds the message on concatenating an operand of
// assumed length.
bool in_assignment_rhs = false;

namespace {

// Result cells of the typing tables.  A mismatch is TYPE_UNDEF; a
// nonstandard combination is the result type plus NONSTD.
constexpr int NONSTD = 10;
constexpr int E = TYPE_UNDEF;
constexpr int I = TYPE_INTEGER, R = TYPE_REAL, D = TYPE_DOUBLE,
              C = TYPE_COMPLEX, Z = TYPE_DCOMPLEX, L = TYPE_LOGICAL;
constexpr int TABLE_TYPES = TYPE_HOLLERITH + 1;

// Rows: left operand; columns: right operand; both undf intg real dble
// cplx dcpx logl char holl.
constexpr int arith_table[TABLE_TYPES][TABLE_TYPES] = {
    {E, E, E, E, E, E, E, E, E},
    {E, I, R, D, C, Z, E, E, E},
    {E, R, R, D, C, Z, E, E, E},
    {E, D, D, D, Z + NONSTD, Z, E, E, E},
    {E, C, C, Z + NONSTD, C, Z, E, E, E},
    {E, Z, Z, Z, Z, Z, E, E, E},
    {E, E, E, E, E, E, E, E, E},
    {E, E, E, E, E, E, E, E, E},
    {E, E, E, E, E, E, E, E, E},
};

constexpr int LN = L + NONSTD;
// Relations give LOGICAL whatever the operands. Marked cells are accepted with a message, such as
// DOUBLE against COMPLEX or LOGICAL against LOGICAL; character compares only with character.
constexpr int rel_table[TABLE_TYPES][TABLE_TYPES] = {
    {E, E, E, E, E, E, E, E, E},
    {E, L, L, L, L, L, E, E, LN},
    {E, L, L, L, L, L, E, E, E},
    {E, L, L, L, LN, L, E, E, E},
    {E, L, L, LN, L, L, E, E, E},
    {E, L, L, L, L, L, E, E, E},
    {E, E, E, E, E, E, LN, E, LN},
    {E, E, E, E, E, E, E, L, E},
    {E, LN, E, E, E, E, LN, E, LN},
};

// Plain type codes in the tables lie below 10, so a cell above NONSTD can only be a marked one,
// and taking 10 off restores the type.
bool is_nonstandard(int cell) { return cell > NONSTD; }
int without_mark(int cell) { return cell > NONSTD ? cell - NONSTD : cell; }

// Such codes lie outside the typing tables, so callers must sort them out before indexing.
bool noncomputational(int type) { return type > TYPE_HOLLERITH; }

bool real_or_complex(int type) { return type >= TYPE_REAL && type <= TYPE_DCOMPLEX; }

// The size, or the type's default when none is written.
int32_t effective(int type, int32_t size) {
  return size != 0 ? size : default_size_of[type & 0xF];
}

// Sizes that grow by addition or doubling stay within 32 bits.
int32_t clamp32(int64_t v) {
  // Clamping keeps a large size large: 2000000000 doubled becomes 2147483647 instead of turning
  // negative, which would read as a special size.
  return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : int32_t(v);
}

const char* op_text(const token_rec& op) {
  return op.text_ref ? op.text_ref : "";
}

// A binary message about left, operator and right, at the operator.
void report_binary(finding id, const token_rec& left, const token_rec& op,
                   const token_rec& right) {
  // The operand texts are made only for a finding that is printed.
  if (!finding_on(id)) return;
  const operand_text l(left), r(right);
  report(id, op.line, op.col, l.type, l.word, op_text(op), r.type, r.word);
}

void noncomputational_at(const token_rec& e) {
  if (!finding_on(finding::noncomputational_primary)) return;
  const operand_text t(e);
  report(finding::noncomputational_primary, e.line, e.col, t.type, t.word);
}

// The results built below do not carry attr_name, so a name is noted at the operation that takes
// it directly, not again at the enclosing ones.
void mark_used_if_name(const token_rec& e) {
  if (e.attr & attr_name) note_used(e);
}

bool is_logical_op(int code) {
  return code == tok_AND || code == tok_OR || code == tok_EQV ||
         code == tok_NEQV;
}

bool is_arith_op(int code) {
  return code == '+' || code == '-' || code == '*' || code == '/' ||
         code == tok_power;
}

// The result cell of a binary operator, or -1 for an operator no rule
// knows.
int binary_cell(int code, int tl, int tr) {
  if (is_arith_op(code)) return arith_table[tl][tr];
  if (code == tok_relop) return rel_table[tl][tr];
  if (is_logical_op(code)) {
    if (tl == TYPE_LOGICAL && tr == TYPE_LOGICAL) return TYPE_LOGICAL;
    // Logical operators on two integers work bit by bit and are accepted as nonstandard.
    if (tl == TYPE_INTEGER && tr == TYPE_INTEGER) return TYPE_INTEGER + NONSTD;
    return E;
  }
  if (code == tok_concat)
    return tl == TYPE_CHARACTER && tr == TYPE_CHARACTER ? TYPE_CHARACTER : E;
  if (code == ',') {
    // Paired arguments must be of the same class, so combinations that arith_table would convert
    // in an expression are mismatches here.
    if (compat_class[tl] != compat_class[tr]) return E;
    if (tl == TYPE_CHARACTER) return TYPE_CHARACTER;
    return arith_table[tl][tr];
  }
  // Differs from TYPE_UNDEF on purpose: the caller takes a negative cell as an internal error and
  // not as a type mismatch.
  return -1;
}

// Folding of a binary integer operation; the value wraps around in 32 bits.
int32_t fold_binary(const token_rec& left, const token_rec& op,
                    const token_rec& right, bool* valid) {
  const int32_t a = const_int_value(&left);
  const int32_t b = const_int_value(&right);
  // Unsigned arithmetic gives the wraparound, as signed overflow is undefined in C++: 2147483647 +
  // 1 becomes -2147483648.
  const uint32_t ua = uint32_t(a), ub = uint32_t(b);
  *valid = true;
  switch (op.token_code) {
    case '+': return int32_t(ua + ub);
    case '-': return int32_t(ua - ub);
    case '*': return int32_t(ua * ub);
    case '/':
      if (b == 0) {
        // The message stands at the divisor, and the folded value becomes 0 so that typing can go
        // on.
        report(finding::division_by_zero, right.line, right.col);
        return 0;
      }
      // The one quotient that does not fit wraps around.
      if (a == INT32_MIN && b == -1) return INT32_MIN;
      // Division truncates toward zero, so 7 / 2 gives 3 and -7 / 2 gives -3.
      return a / b;
    case tok_AND: return int32_t(ua & ub);
    case tok_OR: return int32_t(ua | ub);
    case tok_EQV: return int32_t(~(ua ^ ub));
    case tok_NEQV: return int32_t(ua ^ ub);
    case tok_power: {
      bool by_zero = false;
      const int32_t v = fold_int_power(a, b, &by_zero);
      if (by_zero) report(finding::power_division_by_zero, op.line, op.col);
      return v;
    }
    default:
      report_internal_error(INTERNAL_NONFATAL, op.line, op.col,
                            "invalid int expr operator");
      *valid = false;
      return 0;
  }
}

}  // namespace

int32_t fold_int_power(int32_t base, int32_t exponent, bool* divides_by_zero) {
  // The exponent is taken in 64 bits so that -INT32_MIN has a value; the
  // product wraps around in 32.
  int64_t e = exponent;
  const bool negative = e < 0;
  if (negative) e = -e;
  // Repeated squaring, one exponent bit per round. For 3**5 the result becomes 3, square goes to 9
  // and then 81, and the last bit gives 3 * 81 = 243. An exponent of 0 leaves 1.
  uint32_t result = 1, square = uint32_t(base);
  while (e > 0) {
    if (e & 1) result *= square;
    square *= square;
    e >>= 1;
  }
  if (!negative) return int32_t(result);
  const int32_t p = int32_t(result);
  if (p == 0) {
    *divides_by_zero = true;
    return 0;
  }
  // A negative exponent means 1 / p in integer division, which is nonzero only for 1 and -1:
  // 2**(-1) gives 0, (-1)**(-3) gives -1.
  return p == 1 ? 1 : p == -1 ? -1 : 0;
}

const char* type_name_text(int type, int32_t size) {
  // The next call that formats a size overwrites this buffer, so operand_text copies the text
  // before another operand is rendered.
  static char buffer[32];
  const int t = type & 0xF;
  if (size == 0) return type_abbrevs[t];
  if (t == TYPE_CHARACTER && size < 0)
    return size == SIZE_ASSUMED ? "char*(*)" : "char*(?)";
  std::snprintf(buffer, sizeof buffer, "%4s*%ld", type_abbrevs[t],
                long(size) % 1000000L);
  return buffer;
}

operand_text::operand_text(const token_rec& e) : type{}, word("expr") {
  std::snprintf(type, sizeof type, "%s", type_name_text(expr_type(e), e.size));
  if (e.attr & attr_name) {
    // For a bare name the value field holds its hash slot, not a number. The range is checked
    // before the lookup, and the token's own text stands in when no slot name is found.
    const int64_t slot = e.value.integer;
    const char* name =
        slot >= 0 && slot < HASH_SIZE ? slot_name(int(slot)) : nullptr;
    word = name ? name : (e.text_ref ? e.text_ref : "");
  } else if (e.attr & attr_literal) {
    word = "const";
  }
}

void binary_expr_type(const token_rec& left, const token_rec& op,
                      const token_rec& right, token_rec& result) {
  const int tl = expr_type(left), tr = expr_type(right);
  const int code = op.token_code;
  const bool pairwise = code == ',';
  int t = TYPE_UNDEF;
  int32_t size = 0;

  if (noncomputational(tl) || noncomputational(tr)) {
    noncomputational_at(noncomputational(tl) ? left : right);
  } else {
    int cell = binary_cell(code, tl, tr);
    if (cell < 0) {
      report_internal_error(INTERNAL_NONFATAL, op.line, op.col,
                            "operator unknown: type not propagated");
      // Carrying on with the left operand's type lets the enclosing expression still be typed.
      cell = tl;
    }
    t = cell;

    // Type messages need two defined operands; otherwise an earlier error would be reported again
    // at each level above it.
    if (tl != TYPE_UNDEF && tr != TYPE_UNDEF) {
      if (t == TYPE_UNDEF) {
        report_binary(pairwise ? finding::type_mismatch_between_arguments
                               : finding::type_mismatch_in_expression,
                      left, op, right);
      } else if (is_nonstandard(t)) {
        report_binary(finding::nonstandard_type_combination, left, op, right);
      } else if (code == tok_concat && !in_assignment_rhs &&
                 (left.size == SIZE_ASSUMED || right.size == SIZE_ASSUMED)) {
        report(finding::adjustable_concatenation, op.line, op.col);
      }
    }
    t = without_mark(t);

    // A relation leaves size at 0, the default LOGICAL, whatever the sizes of its operands.
    if (t != TYPE_UNDEF && code != tok_relop) {
      const int32_t sl = left.size, sr = right.size;
      bool size_rule = false;
      if (code == tok_concat) {
        // Unknown outranks assumed, and both outrank a sum, because the negative marks must not
        // enter the addition.
        if (sl == SIZE_UNKNOWN || sr == SIZE_UNKNOWN)
          size = SIZE_UNKNOWN;
        else if (sl == SIZE_ASSUMED || sr == SIZE_ASSUMED)
          size = SIZE_ASSUMED;
        else {
          size = clamp32(int64_t(sl) + sr);
          if (int64_t(sl) + sr > 255)
            report(finding::long_character_expression, op.line, op.col);
        }
      } else if (pairwise) {
        size_rule = !(tl == tr && (tl > TYPE_DCOMPLEX || (sl == 0 && sr == 0)));
      } else {
        // Two default sizes normally need no size work, as the table has settled the type; the
        // promotion check still wants the comparison for real and complex operands.
        size_rule = !(sl == 0 && sr == 0) ||
                    (opt::truncation_promotion && real_or_complex(tl) &&
                     real_or_complex(tr));
      }

      if (size_rule) {
        // The operand of the lower type code first (the left one on equal
        // codes).
        const bool swap = tr < tl;
        const int t1 = swap ? tr : tl, t2 = swap ? tl : tr;
        const int32_t s1 = swap ? sr : sl, s2 = swap ? sl : sr;
        const int32_t e1 = effective(t1, s1), e2 = effective(t2, s2);

        // Operands of one class take the larger effective size. On a tie the explicit size is kept
        // only if both were explicit, else the result counts as default.
        if (compat_class[t1] == compat_class[t2]) {
          if (pairwise && e2 != e1) {
            report_binary(finding::precision_mismatch_arguments, left, op, right);
          } else if (((s1 == 0) != (s2 == 0)) &&
                     !(left.attr & attr_evaluable) &&
                     !(right.attr & attr_evaluable)) {
            const finding id =
                pairwise ? finding::mixed_size_arguments : finding::mixed_size_operands;
            if (finding_on(id)) {
              const operand_text l(left), r(right);
              report(id, op.line, op.col,
                   t1 <= TYPE_DCOMPLEX && t2 <= TYPE_DCOMPLEX ? "precision"
                                                              : "size",
                     l.type, l.word, op_text(op), r.type, r.word);
            }
          }
          if (e2 > e1)
            size = s2;
          else if (e2 < e1)
            size = s1;
          else
            size = s1 != 0 && s2 != 0 ? s1 : 0;
        } else if (compat_class[t1] == TYPE_INTEGER) {
          // An integer adds nothing to the precision, so INTEGER*8 with REAL*4 gives size 4.
          size = s2;
        } else {
          // A real meets a complex here, and the result needs room for two such reals: REAL*8 with
          // COMPLEX*8 has 8 < 16 and gives 16.
          size = int64_t(e2) < 2 * int64_t(e1) ? clamp32(2 * int64_t(s1)) : s2;
        }

        // DOUBLE and DCOMPLEX stand only for their default size. With a default of 8 for DOUBLE,
        // size 8 is stored as 0, while 16 turns the type into REAL of size 16.
        if (t == TYPE_DOUBLE || t == TYPE_DCOMPLEX) {
          if (size == 0 || size == default_size_of[t])
            size = 0;
          else
            t = t == TYPE_DOUBLE ? TYPE_REAL : TYPE_COMPLEX;
        }

        if (opt::truncation_promotion && !pairwise && real_or_complex(t1)) {
          const int g = compat_class[t];
          const bool t1_real = compat_class[t1] == TYPE_REAL;
          // Between a real and a complex, exactly twice the size is no promotion: REAL*4 with
          // COMPLEX*8 passes, REAL*4 with COMPLEX*16 is reported.
          if ((g == TYPE_REAL && e2 != e1) ||
              (g == TYPE_COMPLEX &&
               ((t1_real && int64_t(e2) != 2 * int64_t(e1)) ||
                (!t1_real && e2 != e1)))) {
            report_binary(finding::promotion_in_expression, left, op, right);
          }
        }
      }
    }
  }

  int32_t attr = 0;
  const int32_t both = left.attr & right.attr;
  // A power stays evaluable only with an integer exponent; any other operator just needs two
  // evaluable operands.
  if ((both & attr_evaluable) &&
      !(code == tok_power && expr_type(right) != TYPE_INTEGER))
    attr |= attr_evaluable;
  attr |= both & (attr_constant_expr | attr_value_known);
  // The operands are still read after these writes, so result must be a different record from left
  // and right.
  result.token_code = t;
  result.size = size;
  result.attr = attr;
  // A pair of arguments ends here, without quotient checks, usage marks or folding.
  if (pairwise) return;

  // The mark is inherited while the type stays integer, so in I/J*K + X it reaches the addition,
  // where the lost fraction matters.
  if (t == TYPE_INTEGER &&
      (code == '/' || ((left.attr | right.attr) & attr_int_quotient)))
    result.attr |= attr_int_quotient;
  if ((left.attr | right.attr) & attr_int_quotient) {
    int t_arith = t;
    // A relation is LOGICAL itself, so the type its operands would have in arithmetic is used:
    // comparing I/J with a REAL is reported too.
    if (t == TYPE_LOGICAL && !noncomputational(tl) && !noncomputational(tr))
      t_arith = without_mark(arith_table[tl][tr]);
    if (code == tok_power && (right.attr & attr_int_quotient)) {
      report(finding::int_quotient_exponent, op.line, op.col);
      // The exponent's quotient has been reported here, so only one in the base is passed on.
      if (!(left.attr & attr_int_quotient)) result.attr &= ~attr_int_quotient;
    } else if (t_arith == TYPE_REAL || t_arith == TYPE_DOUBLE ||
               t_arith == TYPE_COMPLEX) {
      report(finding::int_quotient_real, op.line, op.col);
    }
  }

  mark_used_if_name(left);
  mark_used_if_name(right);

  if ((result.attr & attr_value_known) && t == TYPE_INTEGER) {
    bool valid = false;
    const int32_t v = fold_binary(left, op, right, &valid);
    result.value.integer = v;
    // A zero from a division or power often means a lost fraction, as in 1/2.
    if (v == 0 && (code == '/' || code == tok_power))
      report(finding::int_expr_zero, op.line, op.col);
  } else if (!(result.attr & attr_value_known)) {
    // The base is unknown here but the exponent is known and negative, so the integer result can
    // be nonzero only for a base of 1 or -1.
    if (t == TYPE_INTEGER && code == tok_power &&
        (right.attr & attr_value_known) && finding_on(finding::int_negative_power) &&
        const_int_value(&right) < 0)
      report(finding::int_negative_power, op.line, op.col);
  }
}

void unary_expr_type(const token_rec& op, const token_rec& operand,
                     token_rec& result) {
  const int te = expr_type(operand);
  const int code = op.token_code;
  int t = TYPE_UNDEF;
  if (noncomputational(te)) {
    noncomputational_at(operand);
  } else {
    if (code == '+' || code == '-') {
      // Signs apply from INTEGER to DCOMPLEX only; logical, character and Hollerith operands are
      // incompatible.
      t = te >= TYPE_INTEGER && te <= TYPE_DCOMPLEX ? te : E;
    } else if (code == tok_NOT) {
      t = te == TYPE_LOGICAL   ? TYPE_LOGICAL
          : te == TYPE_INTEGER ? TYPE_INTEGER + NONSTD
                               : E;
    } else {
      report_internal_error(INTERNAL_NONFATAL, op.line, op.col,
                            "unary operator type not propagated");
      t = te;
    }
    if (te != TYPE_UNDEF && (t == TYPE_UNDEF || is_nonstandard(t))) {
      const finding id =
          t == TYPE_UNDEF ? finding::incompatible_operand : finding::nonstandard_operand;
      if (finding_on(id)) {
        const operand_text e(operand);
        report(id, op.line, op.col, op_text(op), e.type, e.word);
      }
    }
    t = without_mark(t);
  }

  // All that is needed of the operand is read before result is written, so the two may share a
  // record.
  const int32_t e_attr = operand.attr;
  const int32_t e_size = operand.size;
  const bool known = (e_attr & attr_value_known) && t == TYPE_INTEGER;
  const int32_t v = known ? const_int_value(&operand) : 0;
  mark_used_if_name(operand);

  result.token_code = t;
  result.size = e_size;
  // The name and literal bits are dropped, so a later message calls a negated constant "expr", not
  // "const".
  result.attr = e_attr & (attr_evaluable | attr_constant_expr);
  if (t == TYPE_INTEGER) result.attr |= e_attr & attr_int_quotient;
  if (known) {
    // Negating in unsigned form lets -2147483648 wrap to itself instead of overflowing; .NOT. 5
    // gives -6.
    const uint32_t u = uint32_t(v);
    result.value.integer = code == '-'       ? int32_t(0u - u)
                           : code == tok_NOT ? int32_t(~u)
                                             : v;
    result.attr |= attr_value_known;
  }
}

int32_t substring_length(const token_rec& string, const token_rec& range) {
  if (expr_type(string) != TYPE_CHARACTER) {
    report(finding::string_variable_expected, string.line, string.col);
    return SIZE_UNKNOWN;
  }
  // In a range record token_code and attr hold the two limits, not a type and attribute bits. A
  // last limit of 0 means the end of the string.
  const int32_t first = range.token_code, last = range.attr;
  if (first == SIZE_UNKNOWN || last == SIZE_UNKNOWN) return SIZE_UNKNOWN;
  if (first > last && last > 0) {
    report(finding::invalid_substring_limits, range.line, range.col);
    return SIZE_UNKNOWN;
  }
  // A character size of 0 is the default length, 1.
  const int32_t length = string.size == 0 ? default_size_of[TYPE_CHARACTER]
                                          : string.size;
  if (last == 0 && length < 0) {
    // Up to the end of a string of adjustable or unknown length: the whole
    // string keeps its length, any other tail is unknown.
    return first == 1 ? length : SIZE_UNKNOWN;
  }
  // Both limits count: 2:5 gives 4, and 3: on a string of length 10 gives 10 - 3 + 1 = 8.
  const int32_t result =
      clamp32(int64_t(last == 0 ? length : last) - first + 1);
  // Needs a known length; 1:12 on length 10 is reported, yet 12 is still returned.
  if (length > 0 && result > length)
    report(finding::substring_exceeds_string, range.line, range.col);
  return result;
}
