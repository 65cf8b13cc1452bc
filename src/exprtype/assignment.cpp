/*
 * Judges whether an expression may be assigned to a target and records the use of both. The two
 * type codes pick a cell of assign_table, which yields the result type, a mismatch or a
 * nonstandard mark; if the types fit, the sizes decide between promotion, truncation and a mix of
 * default and explicit sizes. Messages stand at the equals sign, except the one for a
 * noncomputational operand, which stands at that operand. The usage records are made last,
 * whatever was reported.
 */
#include "exprtype/assignment.h"

#include "base/options.h"
#include "diag/findings.h"
#include "exprtype/exprtype.h"
#include "symtab/types.h"
#include "symtab/usage.h"

namespace {

// Result cells of an assignment: rows the target, columns the expression
// (undf intg real dble cplx dcpx logl char holl).  A mismatch is
// TYPE_UNDEF; a nonstandard combination the result type plus NONSTD.
constexpr int NONSTD = 10;
constexpr int E = TYPE_UNDEF;
constexpr int I = TYPE_INTEGER, R = TYPE_REAL, D = TYPE_DOUBLE,
              C = TYPE_COMPLEX, Z = TYPE_DCOMPLEX, L = TYPE_LOGICAL,
              S = TYPE_CHARACTER;
constexpr int TABLE_TYPES = TYPE_HOLLERITH + 1;

// A permitted cell holds the target's own type, since the value is converted to it. A REAL target
// (row 2) with a Hollerith expression (column 8) holds 2 + 10 = 12, which is REAL with the
// nonstandard mark.
constexpr int assign_table[TABLE_TYPES][TABLE_TYPES] = {
    {E, E, E, E, E, E, E, E, E},
    {E, I, I, I, I, I, E, E, I + NONSTD},
    {E, R, R, R, R, R, E, E, R + NONSTD},
    {E, D, D, D, D, D, E, E, D + NONSTD},
    {E, C, C, C, C, C, E, E, C + NONSTD},
    {E, Z, Z, Z, Z, Z, E, E, Z + NONSTD},
    {E, E, E, E, E, E, L, E, L + NONSTD},
    {E, E, E, E, E, E, E, S, E},
    {E, E, E, E, E, E, E, E, E},
};


bool is_nonstandard(int cell) { return cell > NONSTD; }
int without_mark(int cell) { return cell > NONSTD ? cell - NONSTD : cell; }
// Codes past TYPE_HOLLERITH have no row or column in assign_table, so this test must come before
// the table is indexed.
bool noncomputational(int type) { return type > TYPE_HOLLERITH; }

int32_t effective(int type, int32_t size) {
  return size != 0 ? size : default_size_of[type & 0xF];
}

void noncomputational_at(const token_rec& e) {
  if (!finding_on(finding::noncomputational_primary)) return;
  const operand_text t(e);
  report(finding::noncomputational_primary, e.line, e.col, t.type, t.word);
}

// A message naming the expression and the target, at the '='.
void report_pair(finding id, const token_rec& equals, const token_rec& expr,
                 const token_rec& target) {
  // The operand texts are made only for a finding that is printed.
  if (!finding_on(id)) return;
  const operand_text e(expr), v(target);
  report(id, equals.line, equals.col, e.type, e.word, v.type, v.word);
}

}  // namespace

void assignment_type(const token_rec& target, const token_rec& equals,
                     const token_rec& expr) {
  const int tv = expr_type(target), te = expr_type(expr);
  int t = TYPE_UNDEF;

  if (noncomputational(tv) || noncomputational(te)) {
    noncomputational_at(noncomputational(tv) ? target : expr);
  } else {
    t = assign_table[tv][te];
    // An operand of undefined type ends the checks without a message, so that one untyped operand
    // does not also bring a mismatch.
    bool go_on = tv != TYPE_UNDEF && te != TYPE_UNDEF;
    if (go_on && t == TYPE_UNDEF) {
      report_pair(finding::assignment_mismatch, equals, expr, target);
      go_on = false;
    } else if (go_on && is_nonstandard(t)) {
      report_pair(finding::nonstandard_assignment, equals, expr, target);
    }
    t = without_mark(t);

    // With a word size in force and these four options off the size checks are skipped; a word
    // size of 0 keeps them going.
    if (go_on && !opt::truncation_promotion && !opt::truncation_type_demotion &&
        !opt::truncation_size_demotion && !opt::portability_mixed_size &&
        opt::wordsize_in_force != 0)
      go_on = false;

    if (go_on) {
      const int32_t sv = target.size, se = expr.size;
      bool promotion = false, type_demotion = false, size_demotion = false,
           mixing = false;
      if (sv == 0 && se == 0) {
        // A higher type code normally means the wider type, but DOUBLE has a lower code than
        // COMPLEX, so losing its precision in a COMPLEX needs a clause of its own.
        type_demotion = (tv <= TYPE_DCOMPLEX && te <= TYPE_DCOMPLEX && te > tv) ||
                        (tv == TYPE_COMPLEX && te == TYPE_DOUBLE);
        const int cv = compat_class[tv], ce = compat_class[te];
        promotion = (ce == TYPE_REAL && cv == TYPE_REAL && tv > te) ||
                    (ce == TYPE_REAL && cv == TYPE_COMPLEX &&
                     default_size_of[tv] > 2 * default_size_of[te]) ||
                    (ce == TYPE_COMPLEX && cv == TYPE_COMPLEX && te < tv);
      } else if (tv == TYPE_CHARACTER) {
        // Only positive lengths can be compared, because negative sizes mark assumed or unknown
        // ones. A length of 4 receiving 10 is a size demotion.
        size_demotion = sv > 0 && se > 0 && sv < se;
      } else {
        const int64_t ev = effective(tv, sv), ee = effective(te, se);
        const int cv = compat_class[tv], ce = compat_class[te];
        type_demotion = cv < ce;
        if (cv == TYPE_COMPLEX && ce == TYPE_REAL) {
          // A complex value holds two reals, so its size is measured against twice the real's:
          // COMPLEX*8 from REAL*8 is a demotion (8 < 16), COMPLEX*16 from REAL*4 a promotion (16 >
          // 8).
          size_demotion = ev < 2 * ee;
          promotion = ev > 2 * ee;
        } else {
          size_demotion = ev < ee;
          promotion = (ce == TYPE_REAL || ce == TYPE_COMPLEX) && ev > ee;
        }
        // At least one size is explicit here, so a zero on either side means default and explicit
        // are mixed. An evaluable expression of default size is exempt.
        mixing = cv == ce &&
                 (sv == 0 || (se == 0 && !(expr.attr & attr_evaluable)));
      }

      if ((opt::truncation_promotion && promotion) ||
          (opt::truncation_type_demotion && type_demotion) ||
          (opt::truncation_size_demotion && size_demotion)) {
        // The wording is weakened when the outcome hangs on a default size while no word size is
        // in force.
        const bool possibly =
            !type_demotion && mixing && opt::wordsize_in_force == 0;
        report_pair(promotion ? possibly ? finding::assignment_possibly_promoted
                                         : finding::assignment_promoted
                    : possibly ? finding::assignment_possibly_truncated
                               : finding::assignment_truncated,
                    equals, expr, target);
      } else if (mixing) {
        if (finding_on(finding::mixed_size_assignment)) {
          const operand_text e(expr), v(target);
          report(finding::mixed_size_assignment, equals.line, equals.col,
                 tv <= TYPE_DCOMPLEX && te <= TYPE_DCOMPLEX ? "precision" : "size",
                 e.type, e.word, v.type, v.word);
        }
      }
    }
  }

  // After a mismatch t is TYPE_UNDEF, so the quotient message comes only for an assignment that
  // was accepted.
  if ((expr.attr & attr_int_quotient) &&
      (t == TYPE_REAL || t == TYPE_DOUBLE || t == TYPE_COMPLEX))
    report(finding::int_quotient_real, equals.line, equals.col);
  if (expr.attr & attr_name) note_used(expr);
  note_set(target);
}

