/*
 * Suspends the reader of the current source when an INCLUDE is met, points it at the included
 * file, and later resumes it where it stopped. start_include_file finds and opens the file, then
 * push_include saves the reader's state and starts it on the new stream. pop_include undoes one
 * level at end of file, while close_include_files unwinds them all. The shared include_depth is
 * both the number of suspended readers and the index of the next free stack slot.
 */
#include "lexer/include.h"

#include <sys/stat.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "diag/diag.h"
#include "base/run.h"
#include "base/options.h"
#include "lexer/reader.h"


// Deepest nesting of include files.
static constexpr int MAX_INCLUDE_DEPTH = 16;

// The suspended readers of the including files, outermost first.
static reader_frame include_stack[MAX_INCLUDE_DEPTH];

static const char* const SYSTEM_INCLUDE_DIR = "/usr/include";

static std::string join_path(const std::string& dir, const std::string& name) {
  if (!dir.empty() && dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

// An include file is a file on disk.  A device or a pipe is not opened at
// all: /dev/zero would be read forever, and opening a pipe waits for a
// writer.
static FILE* open_include_candidate(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
  return open_input_file(path);
}

// Looks for the file along the search path; on success `name` becomes the
// path that was opened.
static FILE* find_include_file(std::string& name) {
  // The name as written comes first, so a relative one is resolved against the working directory,
  // not the including file's directory.
  if (FILE* f = open_include_candidate(name)) return f;
  auto try_dir = [&](const std::string& dir) -> FILE* {
    std::string path = join_path(dir, name);
    FILE* f = open_include_candidate(path);
    if (f) name = path;
    return f;
  };
  for (const auto& dir : include_directories)
    if (FILE* f = try_dir(dir)) return f;
  // The whole value serves as one directory; it is not split into a list.
  if (const char* env = getenv("INCLUDE"))
    if (FILE* f = try_dir(env)) return f;
  return try_dir(SYSTEM_INCLUDE_DIR);
}

// On false the caller still owns `stream`; on success it becomes the reader's input, closed when
// the level is popped.
static bool push_include(const std::string& name, FILE* stream, unsigned line) {
  if (include_depth == MAX_INCLUDE_DEPTH) {
    report_internal_error(INTERNAL_NONFATAL, window.line_now, NO_COLUMN, "include files nested too deep");
    return false;
  }
  // Set only at the outermost level, so nested includes keep the line of the top-level INCLUDE.
  if (include_depth == 0) include_line_num = line;
  save_reader_frame(include_stack[include_depth]);
  include_depth++;
  reading_file_name = name;
  init_reader(stream);
  return true;
}

void start_include_file(const std::string& written_name, unsigned line) {
  std::string name = written_name;
  const bool vms_include = (opt::source & opt::SOURCE_VMS_INCLUDE) != 0;
  bool listed = false;
  if (vms_include) {
    if (ends_with_extension(name, "/nolist")) {
      // Drops the 7 characters of "/nolist": "defs/nolist" becomes "defs".
      name.resize(name.size() - 7);
    } else if (ends_with_extension(name, "/list")) {
      name.resize(name.size() - 5);
      listed = true;
    }
    name = add_default_extension(name, ".f");
  }

  FILE* f = find_include_file(name);
  if (!f) {
    run_message("\nerror opening include file %s\n", name.c_str());
    return;
  }
  // Must precede push_include, which replaces the window holding the including file's line.
  if (opt::list) echo_source_line(current_line_number());
  if (!opt::quiet || opt::list)
    fprintf(list_stream, "\nIncluding file %s:", name.c_str());

  if (!push_include(name, f, line)) {
    fclose(f);
    return;
  }
  // Without a suffix `listed` is false, so a plain VMS include turns an active listing off.
  if (vms_include && listed != opt::list) {
    fprintf(list_stream, " (listing %s)", listed ? "on" : "off");
    opt::list = listed;
  }
}

bool pop_include() {
  if (include_depth == 0) return false;
  include_depth--;
  const reader_frame& frame = include_stack[include_depth];
  if (opt::list) {
    echo_source_line(window.line_ahead);
    fprintf(list_stream, "\nResuming file %s:", frame.file_name.c_str());
  }
  // Close before restoring: afterwards reader_input() is the including file's stream.
  fclose(reader_input());
  restore_reader_frame(frame);
  return true;
}

void close_include_files() {
  while (include_depth > 0) {
    include_depth--;
    fclose(reader_input());
    restore_reader_frame(include_stack[include_depth]);
  }
}
