/*
 * Lays out names, types and usage marks in fixed columns for the unit reports. The printers gather
 * their text in the shared buffer `out` and end by writing it to their stream, whereas
 * warning_header writes straight to list_stream, so a header printed while a list is being
 * gathered still comes out ahead of it. The count of warning lines lasts until
 * reset_warning_lines, which has to run for each unit if its first warning is to name the unit.
 */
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
  // The 9 columns after the name hold the type or padding: a 10-character name takes 19, a
  // 12-character one 21.
  const int n = int(std::strlen(e->name));
  return n <= 10 ? 19 : n + 9;
}

// The lists, gathered here and written whole.
text_buffer out;

// Starts a new line when the entry would take the line past LIST_WIDTH.
void advance_column(int& column, const local_entry* e) {
  // Has to run before the entry is put. Four entries of 19 fill 76 columns; a fifth would reach
  // 95, so it starts a new line with column at 19.
  const int w = entry_width(e);
  column += w;
  if (column > LIST_WIDTH) {
    out.put('\n');
    column = w;
  }
}

int put_type_column(const local_entry* e) {
  const int t = effective_type(e);
  const int32_t s = effective_size(e);
  out.put(' ');
  out.put_right(type_abbrevs[t], 4);
  // The size column is left unfilled here; print_name_list and print_variables_table put a "*" or
  // a blank there themselves.
  if (s == 0) return 0;
  if (t == TYPE_CHARACTER && s < 2) {
    if (s == SIZE_ASSUMED) {
      out.put('+');
      return 1;
    }
    out.put(' ');
    return 0;
  }
  out.put_signed(s);
  return 0;
}

}  // namespace

// A name used and read before set, but never set, gives 4 + 1 = 5.
int usage_pattern(const local_entry* e) {
  return (e->is_used ? USED : 0) + (e->is_set ? SET : 0) +
         (e->read_before_set ? READ_BEFORE_SET : 0);
}

bool listed_in_usage(const local_entry* e, int pattern) {
  if (e->in_common) return false;
  if (e->dummy_arg && pattern != 0) return false;
  if (e->in_include && (pattern == 0 || (pattern == SET && e->is_parameter)))
    return false;
  // A function's result is returned by assigning to its entry name, so being set without being
  // used is normal there.
  if (e->module_entry && pattern == SET) return false;
  return usage_pattern(e) == pattern;
}

void reset_warning_lines() { unit_warning_lines = 0; }

void warning_header(const char* unit_name) {
  if (!unit_name) unit_name = "(null)";  // as "%s" prints it
  if (opt::symtab) {
    fputs("\nWarning: ", list_stream);
  } else {
    // The counter advances only outside a symbol-table listing, and only the unit's first line
    // carries the file and module names.
    if (unit_warning_lines++ == 0) {
      if (opt::novice) {
        fputs("\nWarning in module ", list_stream);
        fputs(unit_name, list_stream);
        fputs(" file ", list_stream);
        fputs(reading_file_name.c_str(), list_stream);
        putc(':', list_stream);
      } else {
        fputs("\n\"", list_stream);
        fputs(reading_file_name.c_str(), list_stream);
        fputs("\" module ", list_stream);
        fputs(unit_name, list_stream);
        fputs(": Warning:", list_stream);
      }
    }
    fputs("\n   ", list_stream);
  }
  file_warning_count++;
}

int print_type_column(FILE* stream, const local_entry* e) {
  const int adjustable = put_type_column(e);
  out.write_to(stream);
  return adjustable;
}

int print_name_list(FILE* stream, local_entry* const* entries, int n,
                    bool with_types) {
  int marks = 0;
  int column = 0;
  out.put('\n');
  for (int i = 0; i < n; i++) {
    const local_entry* e = entries[i];
    advance_column(column, e);
    out.put_right(e->name, 10);
    if (!with_types) {
      // Nine blanks match the width of ": intrns " and of a type column with a one-digit size (1 +
      // 5 + 1 + 2), which keeps the columns aligned.
      out.put_spaces(9);
      continue;
    }
    if (e->is_intrinsic) {
      out.put(": intrns ");
      continue;
    }
    out.put(':');
    put_type_column(e);
    if (e->type == TYPE_UNDEF) {
      out.put('*');
      marks++;
    } else if (effective_size(e) == 0) {
      out.put(' ');
    }
    out.put("  ");
  }
  out.put('\n');
  out.write_to(stream);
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
    // The header waits for the first entry that qualifies, so an empty list neither prints nor
    // counts as a warning.
    if (listed++ == 0) {
      warning_header(unit_name);
      out.put(title);
      out.put(":\n");
    }
    advance_column(column, e);
    out.put_right(e->name, 10);
    out.put_left(e->dummy_arg ? "*" : "", 9);
    if (e->dummy_arg) dummy_listed = true;
  }
  if (dummy_listed) out.put("\n  * Dummy argument");
  if (listed) out.put('\n');
  out.write_to(list_stream);
}

int print_variables_table(local_entry* const* entries, int n) {
  int marks = 0;
  bool adjustable = false;
  out.put("\n ");
  for (int i = 0; i < 4; i++) out.put("     Name Type Dims");
  for (int i = 0; i < n; i++) {
    const local_entry* e = entries[i];
    // Entries 0, 4, 8 and so on open a new line; the others are set off by a blank.
    out.put(i % 4 == 0 ? '\n' : ' ');
    out.put_right(e->name, 10);
    if (put_type_column(e)) adjustable = true;
    if (e->type == TYPE_UNDEF) {
      out.put('*');
      marks++;
    } else if (effective_size(e) == 0) {
      out.put(' ');
    }
    if (e->is_array) {
      out.put(' ');
      out.put_signed(long(shape_dims(e->info.shape)));
    } else {
      out.put("  ");
    }
  }
  if (adjustable) out.put("\nchar+ indicates adjustable size");
  out.put('\n');
  out.write_to(list_stream);
  return marks;
}
