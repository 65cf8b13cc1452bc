/*
 * Turns a parsed function reference or CALL into updates of the name's local entry, argument
 * reports, and the type, size and folded value of the result. call_function or call_subroutine
 * comes first: it settles what the name is, puts the arguments into source order and passes them
 * to the matching check or to the invocation record. The list record at the head of the chain is
 * shared state: check_intrinsic_args leaves a type, size and attributes in it, which
 * function_result_type and fold_intrinsic read later. Folding also writes back to that record, so
 * its flags count only once fold_intrinsic has returned.
 */
#include "exprtype/funcref.h"

#include <climits>
#include <cstring>

#include "base/options.h"
#include "diag/findings.h"
#include "exprtype/exprtype.h"
#include "symtab/intrinsic.h"
#include "symtab/symtab.h"
#include "symtab/token_ops.h"
#include "symtab/types.h"
#include "symtab/usage.h"

namespace {

int slot_of(const token_rec& name) { return int(name.value.integer); }

local_entry* entry_of(const token_rec& name) {
  return hash_table[slot_of(name)].local;
}

const char* name_text(const token_rec& name) {
  const char* s = slot_name(slot_of(name));
  return s ? s : "";
}

// Step 2 of both kinds of reference: a name that is neither external nor
// intrinsic yet becomes an intrinsic when the table has it.  A dummy
// argument is the procedure it is passed, whatever its name.
void look_up_intrinsic(local_entry* e) {
  if (e->is_external || e->is_intrinsic || e->dummy_arg) return;
  const intrinsic_row* row = lookup_intrinsic(e->name);
  if (row) {
    e->is_intrinsic = true;
    e->info.intrinsic = row;
  }
}

void make_global_if_missing(const token_rec& name, const local_entry* e) {
  if (e->dummy_arg) return;
  const int slot = slot_of(name);
  if (!hash_table[slot].global)
    add_global_entry(slot, TYPE_UNDEF, CLASS_SUBPROGRAM);
}

bool is_integer(const token_rec& t) { return expr_type(t) == TYPE_INTEGER; }

bool is_char_literal(const token_rec& t) {
  return (t.attr & attr_literal) && expr_type(t) == TYPE_CHARACTER &&
         t.value.text;
}

// The characters of a character literal.
int literal_length(const token_rec& t) {
  // The negative sizes are markers, not lengths, and count as no characters.
  return t.size > 0 ? t.size : 0;
}

// Negates in unsigned arithmetic, so that INT32_MIN wraps to itself instead of overflowing.
int32_t abs32(int32_t v) {
  return v < 0 ? int32_t(0u - uint32_t(v)) : v;
}

}  // namespace

void call_function(const token_rec& name, token_rec* args) {
  const int slot = slot_of(name);
  local_entry* e = hash_table[slot].local;
  if (!e) {
    e = add_local_entry(slot, TYPE_UNDEF, CLASS_SUBPROGRAM);
  } else if (e->storage_class == CLASS_VAR) {
    // A name known so far as a variable proves to be a function. Its info is cleared so that
    // nothing left there is taken for an intrinsic row or argument lists.
    e->storage_class = CLASS_SUBPROGRAM;
    e->info.none = nullptr;
  }
  look_up_intrinsic(e);

  if (args) {
    const intrinsic_row* row = e->is_intrinsic ? e->info.intrinsic : nullptr;
    // An intrinsic modifies its arguments only if its row says so; any other function is assumed
    // to, unless the pure option is on.
    const bool may_modify = row ? (row->properties & I_MODIFIES_ARGS) != 0
                                : !opt::pure;
    const bool referenced_only =
        row && (fold_index(row) == I_FOLD_LEN || fold_index(row) == I_FOLD_INDEX_FN);
    args->next = reverse_tokens(args->next);
    for (token_rec* a = args->next; a; a = a->next) {
      if (!(a->attr & attr_name)) continue;
      if (may_modify) {
        note_actual_arg(*a);
        note_used(*a);
      } else if (referenced_only) {
        reference_variable(*a);
      } else {
        note_passed_arg(*a);
      }
    }
  }

  if (e->is_intrinsic) {
    check_intrinsic_args(name, args);
  } else if (e->storage_class == CLASS_STMT_FUNCTION) {
    e->is_external = true;
    check_stmt_function_args(e, name, args);
  } else {
    // From here on look_up_intrinsic leaves the name alone, since it returns early for externals.
    e->is_external = true;
    make_global_if_missing(name, e);
    add_invocation(e, name, args);
  }
  e->is_used = true;
  e->invoked_as_function = true;
}

void call_subroutine(const token_rec& name, token_rec* args) {
  const int slot = slot_of(name);
  local_entry* e = hash_table[slot].local;
  if (!e) {
    e = add_local_entry(slot, TYPE_SUBROUTINE, CLASS_SUBPROGRAM);
  } else if ((e->storage_class == CLASS_VAR ||
              (e->storage_class == CLASS_SUBPROGRAM && e->is_external)) &&
             e->type == TYPE_UNDEF) {
    // An untyped variable or external is settled as a subroutine. A name that already has a type
    // keeps it, though its class still changes below.
    e->type = TYPE_SUBROUTINE;
    e->info.none = nullptr;
  }
  e->storage_class = CLASS_SUBPROGRAM;
  look_up_intrinsic(e);
  if (args) args->next = reverse_tokens(args->next);

  if (e->is_intrinsic) {
    check_intrinsic_args(name, args);
  } else {
    e->is_external = true;
    make_global_if_missing(name, e);
    add_invocation(e, name, args);
  }
  e->is_used = true;
}

void check_intrinsic_args(const token_rec& name, token_rec* args) {
  const local_entry* e = entry_of(name);
  if (!e || !e->info.intrinsic) return;
  const intrinsic_row* row = e->info.intrinsic;
  const int n = args ? count_tokens(args->next) : 0;
  // A count of zero or more is exact; the special codes each allow a range and are tested
  // separately. A wrong count is reported but does not stop the type checks.
  const int m = row->arg_count;
  const bool wrong = (m >= 0 && n != m) ||
                     (m == I_ONE_OR_TWO && n != 1 && n != 2) ||
                     (m == I_TWO_OR_MORE && n < 2) ||
                     (m == I_ZERO_OR_ONE && n > 1);
  if (wrong) {
    const token_rec& at = args && args->next ? *args : name;
    report(finding::intrinsic_argument_count, at.line, at.col, name_text(name));
  }
  if (!args || !args->next) return;
  if (m != 0) {
    args->token_code = args->next->token_code;
    args->size = args->next->size;
    args->attr = args->next->attr;
  }

  // The partner starts as the first argument and moves on to each one that passes its check. With
  // a, b, c and b rejected, a is compared with c.
  const token_rec* partner = args->next;
  for (const token_rec* a = args->next; a; a = a->next) {
    if (!intrinsic_arg_check(row, *a)) continue;
    if (a != partner && !(row->properties & I_MIXED_ARG_TYPES)) {
      // No operator token stands between two arguments, so one is made up at the partner's
      // position.
      token_rec comma{};
      comma.token_code = ',';
      comma.text_ref = ",";
      comma.line = partner->line;
      comma.col = partner->col;
      binary_expr_type(*partner, comma, *a, *args);
    }
    partner = a;
  }
}

void check_stmt_function_args(const local_entry* entry, const token_rec& name,
                              token_rec* args) {
  // A name declared a constant after its statement function holds the
  // constant in place of the function's lists (as the transfer at END
  // reads it too): there are no dummy arguments to compare with.
  if (entry->is_parameter) return;
  const token_rec* dummies = entry->info.lists ? entry->info.lists->tokens : nullptr;
  const token_rec* actuals = args ? args->next : nullptr;
  if (count_tokens(dummies) != count_tokens(actuals))
    report(finding::stmt_function_argument_count, name.line, name.col);
  // After a count mismatch the pairs that exist are still compared; the loop ends with the shorter
  // list.
  for (; dummies && actuals; dummies = dummies->next, actuals = actuals->next)
    stmt_fun_arg_check(name_text(name), *dummies, *actuals);
}

int intrinsic_arg_check(const intrinsic_row* row, const token_rec& arg) {
  const int t = expr_type(arg);
  // An argument whose type is already unknown has been reported.
  if (t == TYPE_UNDEF) return 1;
  // Bit t of the mask admits type code t; a code has four bits, so sixteen mask bits cover them
  // all.
  const uint16_t mask = row->arg_types;
  const auto report_arg = [&](finding id) {
    if (!finding_on(id)) return;
    const operand_text a(arg);
    report(id, arg.line, arg.col, row->name, a.type, a.word);
  };
  if (mask & (1u << t)) {
    if (row->properties & I_QUAD_ARGS) {
      // With a default REAL of 4 bytes this is 16 for REAL and 32 for COMPLEX. Another size is
      // reported, yet the argument still counts as acceptable.
      const int32_t quad = (t == TYPE_REAL ? 4 : 8) * default_size_of[TYPE_REAL];
      if (arg.size != quad) report_arg(finding::illegal_intrinsic_argument);
    }
    return 1;
  }
  // The mask refuses the type, but the size is that of the double type it does admit, as with
  // REAL*8 where DOUBLE takes 8 bytes. This gets the precision report and passes.
  if ((t == TYPE_REAL && arg.size == default_size_of[TYPE_DOUBLE] &&
       (mask & (1u << TYPE_DOUBLE))) ||
      (t == TYPE_COMPLEX && arg.size == default_size_of[TYPE_DCOMPLEX] &&
       (mask & (1u << TYPE_DCOMPLEX)))) {
    report_arg(finding::intrinsic_argument_precision);
    return 1;
  }
  report_arg(finding::illegal_intrinsic_argument);
  return 0;
}

void stmt_fun_arg_check(const char* function_name, const token_rec& dummy,
                        const token_rec& actual) {
  const int td = expr_type(dummy), ta = expr_type(actual);
  const auto cat = [](int t) { return t <= TYPE_SUBROUTINE ? compat_class[t] : t; };
  // A Hollerith operand takes the type of the other side, unless that side is character.
  const int cd = td == TYPE_HOLLERITH && ta != TYPE_CHARACTER ? ta : cat(td);
  const int ca = ta == TYPE_HOLLERITH && td != TYPE_CHARACTER ? td : cat(ta);
  int32_t sd = dummy.size, sa = actual.size;
  // Replacing 0 by the real default lets INTEGER agree with INTEGER*4 when the default is 4. With
  // the mixed-size option on, the two stay different.
  if (!opt::portability_mixed_size && opt::wordsize_in_force != 0) {
    if (sd == 0) sd = default_size_of[td];
    if (sa == 0) sa = default_size_of[ta];
  }
  // A negative size cannot be compared, so both are made equal and only the types decide.
  if (sd < 0 || sa < 0) sd = sa = 0;
  // A character actual may be longer than its dummy but not shorter: dummy 4 with actual 6 agrees,
  // 6 with 4 does not.
  const bool sizes_agree = td == TYPE_CHARACTER ? sd <= sa : sd == sa;
  if (class_of_packed(actual.token_code) == CLASS_VAR && cd == ca && sizes_agree)
    return;
  if (!finding_on(finding::stmt_function_argument_mismatch)) return;
  const operand_text d(dummy), a(actual);
  report(finding::stmt_function_argument_mismatch, actual.line, actual.col,
         function_name, d.type, d.word, a.type, a.word);
}

void function_result_type(const token_rec& name, token_rec* args,
                          token_rec& result) {
  const local_entry* e = entry_of(name);
  int type = TYPE_UNDEF;
  int32_t size = 0;
  const intrinsic_row* row = e && e->is_intrinsic ? e->info.intrinsic : nullptr;
  if (row) {
    type = row->result_type;
    if (row->properties & I_QUAD_RESULT)
      size = (type == TYPE_REAL ? 4 : 8) * default_size_of[TYPE_REAL];
    if (type == TYPE_GENERIC) {
      type = args ? expr_type(*args) : TYPE_UNDEF;
      size = args ? args->size : 0;
      if ((row->properties & I_REAL_FOR_NONCOMPLEX) && type != TYPE_COMPLEX &&
          type != TYPE_DCOMPLEX) {
        type = TYPE_REAL;
        size = 0;
      }
      // A complex value is a pair of reals, so the size is halved: COMPLEX*16 gives REAL*8, and a
      // default size of 0 stays 0.
      if (row->properties & I_COMPLEX_TO_REAL) {
        if (type == TYPE_COMPLEX) {
          type = TYPE_REAL;
          size /= 2;
        } else if (type == TYPE_DCOMPLEX) {
          type = TYPE_DOUBLE;
          size = 0;
        }
      }
    } else if (row->properties & I_CHAR_RESULT) {
      size = 1;
    }
  } else if (e) {
    type = effective_type(e);
    size = effective_size(e);
  }

  result.token_code = type;
  result.size = size;
  result.attr = 0;
  result.next = nullptr;
  if (!row) return;
  if (type == TYPE_INTEGER && fold_index(row) != I_FOLD_NONE && args) {
    // Folding must come before the flag is copied, because fold_intrinsic may clear
    // attr_value_known on the list record, or set it for a length.
    result.value.integer = fold_intrinsic(row, args);
    result.attr |= args->attr & attr_value_known;
  }
  if (args) result.attr |= args->attr & attr_constant_expr;
}

int32_t fold_intrinsic(const intrinsic_row* row, token_rec* args) {
  const int index = fold_index(row);
  if (!args || index < I_FOLD_ABS || index > I_FOLD_INDEX_FN) return 0;
  // A length can be known when the value is not: for a CHARACTER*8 variable it is 8.
  if (!(args->attr & attr_value_known) && index != I_FOLD_LEN) return 0;
  const token_rec* a = args->next;
  const token_rec* b = a ? a->next : nullptr;
  // Clearing the flag tells function_result_type that the 0 returned is not a value.
  const auto cannot = [&]() {
    args->attr &= ~attr_value_known;
    return 0;
  };
  if (!a) return cannot();
  const bool two_integers = b && is_integer(*a) && is_integer(*b);

  switch (index) {
    case I_FOLD_ABS:
      if (!is_integer(*a)) return cannot();
      return abs32(const_int_value(a));
    case I_FOLD_SIGN: {
      if (!two_integers) return cannot();
      const int32_t magnitude = abs32(const_int_value(a));
      // Only the sign of the second argument counts: (-7, 3) gives 7 and (7, -3) gives -7.
      return const_int_value(b) < 0 ? int32_t(0u - uint32_t(magnitude))
                                    : magnitude;
    }
    case I_FOLD_DIM: {
      if (!two_integers) return cannot();
      // The difference of two 32-bit values may need 33 bits, so it is taken in 64 and wrapped
      // only when stored.
      const int64_t d = int64_t(const_int_value(a)) - const_int_value(b);
      return d > 0 ? int32_t(uint32_t(uint64_t(d))) : 0;
    }
    case I_FOLD_MOD: {
      if (!two_integers) return cannot();
      const int32_t x = const_int_value(a), y = const_int_value(b);
      if (y == 0) {
        report(finding::mod_division_by_zero, b->line, b->col);
        return 0;
      }
      if (y == -1) return 0;  // also INT32_MIN, whose quotient does not fit
      // Division truncates toward zero, so the result has the sign of x: for -7 and 3 it is -7 -
      // (-2)*3 = -1.
      return x - (x / y) * y;
    }
    case I_FOLD_MAX:
    case I_FOLD_MIN: {
      int32_t best = 0;
      for (const token_rec* p = a; p; p = p->next) {
        if (!is_integer(*p)) return cannot();
        const int32_t v = const_int_value(p);
        // The first argument is taken unconditionally, so the initial 0 never competes: the
        // maximum of -5 and -3 is -3.
        if (p == a || (index == I_FOLD_MAX ? v > best : v < best)) best = v;
      }
      return best;
    }
    case I_FOLD_ICHAR:
      if (!is_char_literal(*a)) return cannot();
      // Codes above 127 come out negative: 200 gives -56.
      return int32_t(static_cast<signed char>(a->value.text[0]));
    case I_FOLD_LEN:
      if (expr_type(*a) == TYPE_CHARACTER && a->size > 0) {
        args->attr |= attr_value_known | attr_constant_expr;
        return a->size;
      }
      args->attr &= ~(attr_value_known | attr_constant_expr);
      return 0;
    case I_FOLD_INDEX_FN: {
      if (!b || !is_char_literal(*a) || !is_char_literal(*b)) return cannot();
      const int n = literal_length(*a), k = literal_length(*b);
      // Only starts that leave room for the whole pattern are tried. 'BC' in 'ABCBC' matches at i
      // = 1 and gives 2; a pattern longer than the string gives 0.
      for (int i = 0; i + k <= n; i++)
        if (std::memcmp(a->value.text + i, b->value.text, size_t(k)) == 0)
          return i + 1;
      return 0;
    }
    default:
      return 0;
  }
}
