/*
 * Holds the process-wide state of a run and the helpers that report on it and work on file names.
 * The globals are plain variables without locking, so callers share one current input at a time.
 * The extension helpers look only at the text of a name; just the opener consults the file system.
 */
#include "base/run.h"

#include <sys/stat.h>

#include <cstdarg>
#include <cstring>
#include <new>

FILE* list_stream = stdout;
text_buffer listing_lines;
FILE* project_stream = nullptr;
FILE* declaration_stream = nullptr;
std::string declaration_file_name;
bool declarations_written = false;
std::string reading_file_name;
std::string outer_file_name;
std::optional<std::string> first_file_name;
int include_depth = 0;
unsigned include_line_num = 1;
unsigned file_counter = 0;
unsigned files_processed = 0;
std::vector<std::string> include_directories;

// Drops the stream pointers without closing them, so whoever opened the files must close them
// first.
void reset_run_files() {
  project_stream = declaration_stream = nullptr;
  declaration_file_name.clear();
  declarations_written = false;
  reading_file_name.clear();
  outer_file_name.clear();
  first_file_name.reset();
  include_depth = 0;
  include_line_num = 1;
  file_counter = files_processed = 0;
}

void run_message(const char* fmt, ...) {
  // Gathered lines must enter list_stream before the flush, or they would appear after the
  // message.
  write_listing_lines();
  fflush(list_stream);
  va_list ap;
  va_start(ap, fmt);
  vfprintf(stderr, fmt, ap);
  va_end(ap);
}

void add_include_directory(const std::string& dir) {
  try {
    include_directories.push_back(dir);
  } catch (const std::bad_alloc&) {
    // A failed push_back leaves the list as it was, so the run goes on without this directory.
    run_message("\nmalloc error getting path list");
  }
}

bool has_extension(const std::string& name) {
  if (name.empty()) return false;
  // Stops above index 0 because size_t cannot go negative; the first character is tested after the
  // loop. "a.b/c" meets the slash first and has no extension.
  for (size_t i = name.size() - 1; i > 0; i--) {
    if (name[i] == '.') return true;
    if (name[i] == '/') return false;
  }
  return name[0] == '.';
}

std::string add_default_extension(const std::string& name, const char* ext) {
  return has_extension(name) ? name : name + ext;
}

std::string replace_extension(const std::string& name, const char* ext) {
  if (!has_extension(name)) return name + ext;
  // The last dot is in the final path component here, so "a.b/c.f" is cut to "a.b/c".
  return name.substr(0, name.rfind('.')) + ext;
}

bool ends_with_extension(const std::string& name, const char* ext) {
  const size_t n = strlen(ext);
  if (name.size() < n) return false;
  return strncasecmp(name.c_str() + name.size() - n, ext, n) == 0;
}

FILE* open_input_file(const std::string& name) {
  FILE* f = fopen(name.c_str(), "r");
  if (!f) return nullptr;
  struct stat st;
  // On POSIX systems fopen can open a directory for reading, and only later reads would fail.
  if (fstat(fileno(f), &st) != 0 || S_ISDIR(st.st_mode)) {
    fclose(f);
    return nullptr;
  }
  return f;
}
