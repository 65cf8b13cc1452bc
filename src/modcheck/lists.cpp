#include "modcheck/lists.h"

#include <cstring>

#include "base/options.h"
#include "base/run.h"
#include "base/text_out.h"
#include "diag/diag.h"
#include "symtab/symtab.h"
#include "symtab/types.h"

namespace {

// Warning lines printed for the current unit.
unsigned unit_warning_lines = 0;

// Lines of entries never grow beyond this many columns.
constexpr int LIST_WIDTH = 78;

// The columns an entry takes in a name list: 19, or 9 more than a name of
// over 10 characters.
int entry_width(const local_entry* e) {
  const int n = int(std::strlen(e->name));
  return n <= 10 ? 19 : n + 9;
}

// Starts a new line when the entry would take the line past LIST_WIDTH.
void advance_column(FILE* stream, int& column, const local_entry* e) {
  const int w = entry_width(e);
  column += w;
  if (column > LIST_WIDTH) {
    fputs("\n", stream);
    column = w;
  }
}

int usage_pattern(const local_entry* e) {
  return (e->is_used ? USED : 0) + (e->is_set ? SET : 0) +
         (e->read_before_set ? READ_BEFORE_SET : 0);
}

bool listed_in_usage(const local_entry* e, int pattern) {
  if (e->in_common) return false;
  if (e->dummy_arg && pattern != 0) return false;
  if (e->in_include && (pattern == 0 || (pattern == SET && e->is_parameter)))
    return false;
  if (e->module_entry && pattern == SET) return false;
  return usage_pattern(e) == pattern;
}

}  // namespace

void reset_warning_lines() { unit_warning_lines = 0; }

void warning_header(const char* unit_name) {
  if (opt::symtab) {
    fputs("\nWarning: ", list_stream);
  } else {
    if (unit_warning_lines++ == 0) {
      if (opt::novice)
        fprintf(list_stream, "\nWarning in module %s file %s:", unit_name,
                reading_file_name.c_str());
      else
        fprintf(list_stream, "\n\"%s\" module %s: Warning:",
                reading_file_name.c_str(), unit_name);
    }
    fputs("\n   ", list_stream);
  }
  file_warning_count++;
}

int print_type_column(FILE* stream, const local_entry* e) {
  const int t = effective_type(e);
  const int32_t s = effective_size(e);
  putc(' ', stream);
  put_right(stream, type_abbrevs[t], 4);
  if (s == 0) return 0;
  if (t == TYPE_CHARACTER && s < 2) {
    if (s == SIZE_ASSUMED) {
      fputs("+", stream);
      return 1;
    }
    fputs(" ", stream);
    return 0;
  }
  put_signed(stream, s);
  return 0;
}

int print_name_list(FILE* stream, local_entry* const* entries, int n,
                    bool with_types) {
  int marks = 0;
  int column = 0;
  fputs("\n", stream);
  for (int i = 0; i < n; i++) {
    const local_entry* e = entries[i];
    advance_column(stream, column, e);
    put_right(stream, e->name, 10);
    if (!with_types) {
      put_spaces(stream, 9);
      continue;
    }
    if (e->is_intrinsic) {
      fputs(": intrns ", stream);
      continue;
    }
    fputs(":", stream);
    print_type_column(stream, e);
    if (e->type == TYPE_UNDEF) {
      fputs("*", stream);
      marks++;
    } else if (effective_size(e) == 0) {
      fputs(" ", stream);
    }
    fputs("  ", stream);
  }
  fputs("\n", stream);
  return marks;
}

void print_usage_list(local_entry* const* entries, int n, int pattern,
                      const char* title, const char* unit_name) {
  int listed = 0;
  bool dummy_listed = false;
  int column = 0;
  for (int i = 0; i < n; i++) {
    const local_entry* e = entries[i];
    if (!listed_in_usage(e, pattern)) continue;
    if (listed++ == 0) {
      warning_header(unit_name);
      fprintf(list_stream, "%s:\n", title);
    }
    advance_column(list_stream, column, e);
    put_right(list_stream, e->name, 10);
    put_left(list_stream, e->dummy_arg ? "*" : "", 9);
    if (e->dummy_arg) dummy_listed = true;
  }
  if (dummy_listed) fputs("\n  * Dummy argument", list_stream);
  if (listed) fputs("\n", list_stream);
}

int print_variables_table(local_entry* const* entries, int n) {
  int marks = 0;
  bool adjustable = false;
  fputs("\n ", list_stream);
  for (int i = 0; i < 4; i++) fprintf(list_stream, "%5sName Type Dims", "");
  for (int i = 0; i < n; i++) {
    const local_entry* e = entries[i];
    fputs(i % 4 == 0 ? "\n" : " ", list_stream);
    put_right(list_stream, e->name, 10);
    if (print_type_column(list_stream, e)) adjustable = true;
    if (e->type == TYPE_UNDEF) {
      fputs("*", list_stream);
      marks++;
    } else if (effective_size(e) == 0) {
      fputs(" ", list_stream);
    }
    if (e->is_array) {
      putc(' ', list_stream);
      put_signed(list_stream, long(shape_dims(e->info.shape)));
    } else {
      fputs("  ", list_stream);
    }
  }
  if (adjustable) fputs("\nchar+ indicates adjustable size", list_stream);
  fputs("\n", list_stream);
  return marks;
}
