// The findings about the analysed program, listed once in findings.def,
// and the one call that reports them.
//
// A call site names the finding and passes its position and the variable
// parts of the text; the kind, the gate and the fixed text come from the
// table:
//   report(finding::inline_comment, line, col);
//   report(finding::cannot_dimension, name.line, name.col, slot_name(slot));
#pragma once

#include <cstddef>
#include <string_view>

#include "diag/diag.h"

enum class finding_kind : unsigned char {
  error,        // "Error", counted in file_error_count
  warning,      // "Warning"
  nonstandard,  // "Warning" with the text "Nonstandard syntax"
  appearance,   // "Possibly misleading appearance"
  nonportable,  // "Nonportable usage"
};

enum class finding : unsigned short {
#define FINDING(id, ...) id,
#include "diag/findings.def"
#undef FINDING
};

inline constexpr int finding_count = 0
#define FINDING(...) +1
#include "diag/findings.def"
#undef FINDING
    ;

// One row of the table.
struct finding_entry {
  const char* name;  // the id as written in the table
  finding_kind kind;
  const bool* gate;  // nullptr: always reported
  // The pieces after the kind; a nullptr piece stands for the next variable
  // part of the call.
  const char* const* pieces;
  int piece_count;
};
const finding_entry& finding_info(finding id);

// The gate of each finding, by id (nullptr: always reported).
extern const bool* const finding_gates[];

// True when the gate of `id` is on, so that report would print it.  For
// call sites whose condition is costly to test.
inline bool finding_on(finding id) {
  const bool* gate = finding_gates[int(id)];
  return !gate || *gate;
}

// Reports `id` at line and col when its gate is on: the kind, then every
// piece, the variable parts filled in from `parts` in order.  Returns
// whether it printed.
bool report_finding(finding id, unsigned line, unsigned col,
                    const std::string_view* parts, size_t part_count);

template <typename... Parts>
bool report(finding id, unsigned line, unsigned col, const Parts&... parts) {
  const std::string_view list[sizeof...(Parts) + 1] = {
      std::string_view(parts)...};
  return report_finding(id, line, col, list, sizeof...(Parts));
}

// At the reader's current line and column.
template <typename... Parts>
bool report_here(finding id, const Parts&... parts) {
  const unsigned line = source_line_here();
  const unsigned col = source_col_here();
  return report(id, line, col, parts...);
}
