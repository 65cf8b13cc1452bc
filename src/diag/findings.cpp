/*
 * Expands findings.def into a constant table and a parallel array of gates, both indexed by the
 * finding enum, which comes from the same list and so has the same order. report_finding looks up
 * the row, tests its gate, and feeds fixed and variable pieces to the report functions of
 * diag.cpp.
 */
#include "diag/findings.h"

#include "base/options.h"

namespace {

// The gate column: an option flag, or ALWAYS.
struct always_gate {};
constexpr always_gate ALWAYS;
// Takes a reference so that the row holds the option's own address; a later change of the option
// then takes effect without touching the table.
constexpr const bool* gate_of(const bool& flag) { return &flag; }
constexpr const bool* gate_of(always_gate) { return nullptr; }

// The pieces of each row, in an array of their own; the last element only
// keeps a row without pieces from being an empty array.
#define ARG nullptr
#define FINDING(id, kind, gate, ...) \
  constexpr const char* pieces_##id[] = {__VA_ARGS__ __VA_OPT__(, ) ""};
#include "diag/findings.def"
#undef FINDING

// The - 1 leaves the closing "" out of piece_count, so a row without pieces counts 0.
#define FINDING(id, kind, gate, ...)                                     \
  {#id, finding_kind::kind, gate_of(gate), pieces_##id,                  \
   int(sizeof(pieces_##id) / sizeof(pieces_##id[0])) - 1},
constexpr finding_entry table[] = {
#include "diag/findings.def"
};
#undef FINDING
#undef ARG

static_assert(sizeof(table) / sizeof(table[0]) == size_t(finding_count));

}  // namespace

const bool* const finding_gates[] = {
#define FINDING(id, kind, gate, ...) gate_of(gate),
#include "diag/findings.def"
#undef FINDING
};
static_assert(sizeof(finding_gates) / sizeof(finding_gates[0]) == size_t(finding_count));

const finding_entry& finding_info(finding id) { return table[int(id)]; }

// Pieces "Variable", ARG, "unused" with part "X" print as "Variable X unused". The first piece
// goes with the heading, except for nonstandard, whose fixed text comes first and whose pieces all
// follow it.
bool report_finding(finding id, unsigned line, unsigned col,
                    const std::string_view* parts, size_t part_count) {
  const finding_entry& f = table[int(id)];
  if (f.gate && !*f.gate) return false;
  size_t used = 0;
  auto piece = [&](int i) -> std::string_view {
    if (f.pieces[i]) return f.pieces[i];
    return used < part_count ? parts[used++] : std::string_view();
  };
  int next = 0;
  switch (f.kind) {
    case finding_kind::nonstandard:
      report_nonstandard(line, col);
      break;
    case finding_kind::error:
      report_error(line, col, piece(next++));
      break;
    case finding_kind::warning:
      report_warning(line, col, piece(next++));
      break;
    case finding_kind::appearance:
      report_appearance(line, col, piece(next++));
      break;
    case finding_kind::nonportable:
      report_nonportable(line, col, piece(next++));
      break;
  }
  while (next < f.piece_count) add_message_text(piece(next++));
  int slots = 0;
  for (int i = 0; i < f.piece_count; i++) slots += !f.pieces[i];
  // Checked after printing: a missing part has shown as empty text and a surplus one was ignored,
  // and the run goes on.
  if (size_t(slots) != part_count) {
    report_internal_error(INTERNAL_NONFATAL, line, col,
                          "wrong number of parts for finding");
    internal_error_tail(f.name);
  }
  return true;
}
