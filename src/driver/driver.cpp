#include "driver/driver.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "base/run.h"
#include "base/text_out.h"
#include "diag/findings.h"
#include "base/options.h"
#include "lexer/include.h"
#include "lexer/reader.h"
#include "lexer/tokenizer.h"
#include "modcheck/modcheck.h"
#include "parser/parser.h"
#include "parser/units.h"
#include "progcheck/progcheck.h"
#include "project/project.h"
#include "symtab/intrinsic.h"
#include "symtab/pools.h"
#include "symtab/symtab.h"

static const char* const BANNER = "SCRUTOR Version 1.0 December 2026";
static const char* const PATCH_TEXT = "Patch Level 1";
static const char* const STDIN_PROJECT_FILE = "scrutor.prj";

static bool started_processing = false;
static bool last_input_was_stdin = false;
static bool file_argument_seen = false;

bool processing_started() { return started_processing; }

// Digits of `usage` and `intrinsic`, and the check reset, after a change of
// settings.
static void update_settings() {
  check_reset_if_needed();
  if (update_derived_settings()) apply_intrinsic_setting(opt::intrinsic);
}

void print_banner() {
  using namespace opt;
  if ((list || symtab || !quiet) && !version) fputs("\n", list_stream);
  fprintf(list_stream, "%s", BANNER);
  if (help || version) fprintf(list_stream, " %s", PATCH_TEXT);
  if (list || symtab || !quiet || version) fputs("\n", list_stream);
}

void print_file_summary(const std::string& name) {
  using namespace opt;
  const unsigned e = file_error_count, w = file_warning_count;
  const bool spaced = list || symtab || (!quiet && e + w != 0);
  // "\n %u syntax error%s detected in file %s" and "\n %u warning%s issued
  // in file %s", the file name as printed by "%s".
  const char* const file = name.c_str();
  static text_buffer b;
  if (spaced) b.put('\n');
  if (list || symtab || !quiet || e != 0) {
    b.put("\n ");
    b.put_unsigned(e);
    b.put(e == 1 ? " syntax error detected in file " : " syntax errors detected in file ");
    b.put(file);
  }
  if (w != 0) {
    b.put("\n ");
    b.put_unsigned(w);
    b.put(w == 1 ? " warning issued in file " : " warnings issued in file ");
    b.put(file);
  }
  if (spaced) b.put('\n');
  b.write_to(list_stream);
  reset_file_counts();
}

void open_output_file(const std::optional<std::string>& name) {
  opt::output_name_pending = false;
  if (!name || name->empty()) return;
  const std::string file = add_default_extension(*name, ".lis");
  fflush(list_stream);
  FILE* f = fopen(file.c_str(), "w");
  if (!f) {
    run_message("\nCannot open %s for output\n", file.c_str());
    return;
  }
  run_message("\nOutput sent to file %s\n", file.c_str());
  list_stream = f;
}

void fix_wordsize() {
  if (!started_processing) {
    started_processing = true;
    opt::wordsize_in_force = opt::wordsize;
    if (opt::wordsize != 0 && opt::wordsize != 4)
      set_default_sizes_for_wordsize(opt::wordsize);
    update_mixed_size_checks();
  } else if (opt::wordsize != opt::wordsize_in_force) {
    run_message("\nSorry-Cannot change wordsize after processing starts");
    opt::wordsize = opt::wordsize_in_force;
  }
}

void reset_run_state() {
  reset_run_files();
  started_processing = last_input_was_stdin = file_argument_seen = false;
  reset_file_counts();
  reset_reader_for_run();
  reset_tokenizer_for_run();
  reset_parser_for_run();
  init_symbol_tables();
  reset_module_checks_for_run();
}

// The reader, the tokenizer and the parser at the start of a top-level
// file.
static void reset_file_state(FILE* in) {
  reset_reader_for_file(in);
  reset_tokenizer_for_file();
  reset_parser_for_file();
}

static void close_project_stream();
static void close_declaration_stream();

void process_file(FILE* in, const std::string& name) {
  reading_file_name = outer_file_name = name;
  reset_file_state(in);
  parse_file();
  finish_reader();

  if (opt::project && project_stream) {
    write_project_file(project_stream);
    close_project_stream();
  }
  if (opt::makedcls > 0 && declaration_stream) close_declaration_stream();
  declaration_stream = nullptr;

  if (tab_file) {
    if (*tab_file == outer_file_name)
      report(finding::file_has_tabs, NO_LINE, NO_COLUMN);
    else
      report(finding::included_file_has_tabs, NO_LINE, NO_COLUMN, *tab_file);
  }
  print_file_summary(name);
}

// A file put in place only when complete: a failed or interrupted run
// leaves the previous file whole, and processes writing side by side never
// meet.  The project, declaration and graph files are written so.
//
// What is written is held in memory until the end.  If a file of that
// name is in place and already holds exactly that, as it does when a run
// is repeated over unchanged sources, it is kept and only its modification
// time is set to now: writing the same data over it would cost the file
// system a write-back for nothing.  A file in place that differs (also a
// symbolic link or a file with a second name: the new file is one of its
// own) is replaced by a temporary file named beside it and renamed over
// it.  A new name is given to an unnamed file of the same folder once the
// text is in it, which costs the file system less than a name and a
// rename; where the file system makes no unnamed files, the temporary file
// serves here too.  A stream whose folder cannot be written goes to a
// temporary file from the start, so that its opening fails as it would
// without the memory.
struct file_in_place {
  std::string name, temp;
  // The stream's buffer (STREAM_BUFFER_SIZE characters): given to it at
  // once, so that a stream to a file does not ask the file system for a
  // block size at its first write.  It is an array of its own, outside the
  // record, so that it outlives everything, also a stream still open at
  // exit.
  char* buffer;
  // The text held in memory (its room is kept from file to file), and
  // whether the stream writes there.
  std::string held;
  bool holding = false;
  FILE* held_stream = nullptr;

  FILE* open(const std::string& final_name);
  bool is_open() const { return holding || !temp.empty(); }
  void discard() {
    if (!temp.empty()) remove(temp.c_str());
    temp.clear();
  }
  // Closes `f` and puts what it holds into place; when anything failed,
  // removes the temporary file and says so.
  void commit(FILE* f) {
    if (holding) {
      commit_held(f);
      return;
    }
    const bool written = !ferror(f);
    const bool closed = fclose(f) == 0;
    if (written && closed && rename(temp.c_str(), name.c_str()) == 0) {
      temp.clear();
      return;
    }
    failed();
  }
  // Closes `f` and drops what was written; the file in place is left as
  // it is.
  void abandon(FILE* f) {
    fclose(f);
    release_held();
    discard();
  }
  // At an exit in the middle of a file: a stream still holding its text is
  // closed before the text's string is gone (the C library would flush it
  // into that string at the very end), and a temporary file is removed.
  void drop_at_exit() {
    if (holding && held_stream) abandon(held_stream);
    discard();
  }

 private:
  enum class outcome { done, failed, unsupported };
  FILE* open_temporary();
  void commit_held(FILE* f);
  outcome link_new_file();
  void failed() {
    discard();
    run_message("\nCannot write %s\n", name.c_str());
  }
  void release_held() {
    holding = false;
    held_stream = nullptr;
    held.clear();
  }
};

static constexpr size_t STREAM_BUFFER_SIZE = 16384;
static char project_buffer[STREAM_BUFFER_SIZE], declaration_buffer[STREAM_BUFFER_SIZE],
    graph_buffer[STREAM_BUFFER_SIZE];
static file_in_place project_file{{}, {}, project_buffer, {}, false, nullptr},
    declaration_file{{}, {}, declaration_buffer, {}, false, nullptr},
    graph_file{{}, {}, graph_buffer, {}, false, nullptr};

// A fatal exit leaves no temporary file behind.
static void discard_temporary_files() {
  project_file.drop_at_exit();
  declaration_file.drop_at_exit();
  graph_file.drop_at_exit();
}

static FILE* open_in_place(file_in_place& file, const std::string& name) {
  static bool cleanup_registered = false;
  if (!cleanup_registered) {
    atexit(discard_temporary_files);
    cleanup_registered = true;
  }
  return file.open(name);
}

static void open_project_stream(const std::string& name) {
  project_stream = open_in_place(project_file, name);
}

static void close_project_stream() {
  project_file.commit(project_stream);
  project_stream = nullptr;
}

// When nothing was generated for the file, neither the temporary file nor
// an older declaration file of the same name remains.
static void open_declaration_stream(const std::string& name) {
  declaration_file_name = name;
  declarations_written = false;
  declaration_stream = open_in_place(declaration_file, name);
}

static void close_declaration_stream() {
  // Only a file opened here is closed: standard output (the declarations
  // of standard input) and a stream a harness set are left as they are.
  if (!declaration_file.is_open()) {
    declaration_stream = nullptr;
    return;
  }
  if (!declarations_written) {
    declaration_file.abandon(declaration_stream);
    remove(declaration_file.name.c_str());
  } else {
    declaration_file.commit(declaration_stream);
  }
  declaration_stream = nullptr;
}

static void report_project_stream(const std::string& name) {
  if (!project_stream)
    run_message("\nCannot open %s for output\n", name.c_str());
  else if (!opt::quiet)
    run_message("\nProject file is %s\n", name.c_str());
}

static void process_input_argument(const std::string& a) {
  files_processed++;
  file_argument_seen = true;
  last_input_was_stdin = false;
  const std::string s = add_default_extension(a, ".f");
  const std::string p = replace_extension(a, ".prj");
  const std::string d = replace_extension(a, ".dcl");
  if (!first_file_name) first_file_name = a;

  FILE* in = nullptr;
  bool is_project_input = false;
  std::string name = s;
  if (opt::project) {
    if (ends_with_extension(s, ".prj")) {
      run_message("Input from %s disallowed in project mode\n", s.c_str());
      return;
    }
    in = open_input_file(s);
    if (!in) {
      run_message("Cannot open file %s\n", s.c_str());
      return;
    }
    open_project_stream(p);
  } else {
    if (s != a) {
      in = open_input_file(p);
      if (in) {
        is_project_input = true;
        name = p;
      }
    }
    if (!in) {
      in = open_input_file(s);
      if (!in) {
        run_message("Cannot open file %s\n", s.c_str());
        return;
      }
      is_project_input = ends_with_extension(s, ".prj");
    }
  }

  declaration_stream = nullptr;
  // A source file that itself ends in ".dcl" would be its own declaration
  // file: it is never opened for writing.
  if (opt::makedcls > 0 && !is_project_input && d != s)
    open_declaration_stream(d);

  if (!(opt::quiet && is_project_input)) {
    fputs("\nFile ", list_stream);
    fputs(name.c_str(), list_stream);
    fputs(opt::list || opt::symtab ? ":\n" : ":", list_stream);
  }
  if (opt::project) report_project_stream(p);

  fix_wordsize();
  if (is_project_input) {
    reading_file_name = p;
    read_project_file(in, p);
  } else {
    process_file(in, name);
  }
  fclose(in);
}

static void read_standard_input() {
  print_banner();
  if (opt::output_name_pending) open_output_file(opt::output);
  if (opt::project) {
    open_project_stream(STDIN_PROJECT_FILE);
    report_project_stream(STDIN_PROJECT_FILE);
  }
  files_processed++;
  last_input_was_stdin = true;
  fix_wordsize();
  process_file(stdin, STD_INPUT_NAME);
}

// `name`, a dot and six letters and digits made from the process id and a
// count of the names made: the names of one process differ, and those of
// processes running side by side differ unless the count is very large
// (the file is created only when no file has that name, see below).
static std::string temporary_name(const std::string& name) {
  static const char symbols[] =
      "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  static const auto pid = static_cast<unsigned long long>(getpid());
  static unsigned long long made = 0;
  unsigned long long v = pid + (made++ << 22);
  std::string t = name;
  t += '.';
  for (int i = 0; i < 6; i++) {
    t += symbols[v % 62];
    v /= 62;
  }
  return t;
}

// The folder of `name`, ending in '/', or "." for a name without one.
static std::string folder_of(const std::string& name) {
  const size_t slash = name.rfind('/');
  return slash == std::string::npos ? std::string(".") : name.substr(0, slash + 1);
}

// Whether the plain file `name` holds exactly `text`.
static bool file_holds(const std::string& name, const std::string& text) {
  const char* const data = text.data();
  const size_t size = text.size();
  const int fd = ::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  bool same = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && off_t(size) == st.st_size;
  static char block[65536];
  for (size_t at = 0; same && at < size;) {
    const size_t want = std::min(size - at, sizeof block);
    same = read(fd, block, want) == ssize_t(want) && std::memcmp(block, data + at, want) == 0;
    at += want;
  }
  // A file that grew while it was read is not the same.
  same = same && read(fd, block, 1) == 0;
  close(fd);
  return same;
}

// Writes all of `text` to `fd`.
static bool write_all(int fd, const std::string& text) {
  const char* data = text.data();
  size_t size = text.size();
  while (size > 0) {
    const ssize_t n = write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= size_t(n);
  }
  return true;
}

// A stream holding what is written to it in memory: its buffer's contents
// are added to the string named by the cookie.
static ssize_t hold_text(void* cookie, const char* data, size_t size) {
  static_cast<std::string*>(cookie)->append(data, size);
  return ssize_t(size);
}

FILE* file_in_place::open(const std::string& final_name) {
  name = final_name;
  temp.clear();
  release_held();
  if (access(folder_of(name).c_str(), W_OK | X_OK) == 0) {
    if (FILE* f = fopencookie(&held, "w", cookie_io_functions_t{nullptr, hold_text, nullptr, nullptr})) {
      setvbuf(f, buffer, _IOFBF, STREAM_BUFFER_SIZE);
      holding = true;
      held_stream = f;
      return f;
    }
  }
  return open_temporary();
}

void file_in_place::commit_held(FILE* f) {
  const bool written = !ferror(f);
  const bool closed = fclose(f) == 0;
  if (!written || !closed) {
    release_held();
    failed();
    return;
  }
  // Only a plain file (not a symbolic link) with no other name is kept.
  struct stat st;
  const bool taken = lstat(name.c_str(), &st) == 0;
  if (taken && S_ISREG(st.st_mode) && st.st_nlink == 1 && file_holds(name, held) &&
      utimensat(AT_FDCWD, name.c_str(), nullptr, AT_SYMLINK_NOFOLLOW) == 0) {
    release_held();
    return;
  }
  outcome result = taken ? outcome::unsupported : link_new_file();
  if (result == outcome::unsupported) {
    result = outcome::failed;
    if (FILE* t = open_temporary()) {
      const bool copied = held.empty() || fwrite(held.data(), 1, held.size(), t) == held.size();
      release_held();
      if (copied) {
        commit(t);
        return;
      }
      fclose(t);
    }
  }
  release_held();
  if (result == outcome::failed) failed();
}

// The held text in an unnamed file of the final folder, linked under the
// final name.  `unsupported` when the file system makes no unnamed file,
// it cannot be linked, or the name was taken meanwhile: nothing has been
// changed then.
file_in_place::outcome file_in_place::link_new_file() {
  const int fd = ::open(folder_of(name).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (fd < 0) return outcome::unsupported;
  if (!write_all(fd, held)) {
    close(fd);
    return outcome::failed;
  }
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  outcome result = outcome::unsupported;
  if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
    result = outcome::done;
  if (close(fd) != 0 && result == outcome::done) result = outcome::failed;
  return result;
}

// A new file named `name` followed by a unique suffix, in the same folder,
// opened for writing.  It is created as new ("x": never a file that
// exists, nor through a symbolic link), so that it gets the permissions
// that a new file of `name` would get; a name already taken is passed
// over for the next one.
FILE* file_in_place::open_temporary() {
  for (int tries = 0; tries < 10000; tries++) {
    std::string candidate = temporary_name(name);
    FILE* f = fopen(candidate.c_str(), "wx");
    if (f) {
      setvbuf(f, buffer, _IOFBF, STREAM_BUFFER_SIZE);
      temp = std::move(candidate);
      return f;
    }
    if (errno != EEXIST) return nullptr;
  }
  return nullptr;
}

void finish_run() {
  using namespace opt;
  if (!extern_)
    usage_subprogs &= ~USAGE_USED_NOT_DEFINED;
  else if (check_reset_done())
    usage_subprogs |= USAGE_USED_NOT_DEFINED;

  if (calltree > 0) {
    reference = vcg = show_call_tree = false;
    switch (calltree & CALLTREE_FORM_BITS) {
      case CALLTREE_WHO_CALLS: reference = true; break;
      case CALLTREE_VCG: vcg = true; break;
      default: show_call_tree = true; break;
    }
  }

  // No run leaves half a graph.
  FILE* graph = nullptr;
  if (vcg) {
    if (last_input_was_stdin || !file_argument_seen || !first_file_name) {
      graph = stdout;
    } else {
      const std::string graph_name = replace_extension(*first_file_name, ".vcg");
      // Never write the graph over the source it was named after.
      if (graph_name != *first_file_name) graph = open_in_place(graph_file, graph_name);
      if (!graph) {
        run_message("\nCannot open %s for output\n", graph_name.c_str());
        vcg = false;
      }
    }
  }

  call_structure_stage(graph);
  common_usage_stage();
  common_consistency_stage();
  subprogram_pass();

  if (graph && graph != stdout) graph_file.commit(graph);
}

void print_resource_report() {
  FILE* out = list_stream;
  const reader_line_counts& lines = line_counts;
  const executable_totals& exec = executable_statement_totals();
  const unit_resource_maxima& unit_max = resource_maxima();
  const pool_counts pools = current_pool_counts();
  auto ul = [](auto n) { return static_cast<unsigned long>(n); };

  fputs("\n     Here are the amounts of scrutor's resources that were used:\n",
        out);
  fprintf(out, "\nSource lines processed = %lu statement + %lu comment = %lu total",
          lines.stmt_line_count, lines.total_line_count - lines.stmt_line_count,
          lines.total_line_count);
  fprintf(out, "\nTotal executable statements = %lu, max in any module = %lu",
          exec.total, exec.max_unit);
  fprintf(out, "\nTotal number of modules in program = %lu",
          parsing.units_processed);
  fprintf(out,
          "\nMax identifier name chars used = %lu local, %lu global, chunk "
          "size %lu",
          unit_max.local_string_chars, pools.global_string_chars,
          ul(LOCAL_STRING_BLOCK));
  fprintf(out, "\nMax token text chars used = %lu, chunk size %lu ",
          unit_max.token_text_chars, ul(TOKEN_TEXT_BLOCK));
  fprintf(out, "\nMax local symbols used =  %lu out of %lu available",
          unit_max.local_symbols, ul(LOCSYMTABSZ));
  fprintf(out, "\nMax global symbols used = %lu out of %lu available",
          unit_max.global_symbols, ul(GLOBSYMTABSZ));
  fprintf(out, "\nMax number of parameter info fields used = %lu, chunk size = %lu",
          unit_max.param_infos, ul(PARAM_INFO_BLOCK));
  fprintf(out, "\nMax number of tokenlists used = %lu, chunk size = %lu",
          unit_max.token_lists, ul(TOKEN_LIST_BLOCK));
  fprintf(out, "\nMax token list/tree space used = %lu, chunk size = %lu",
          unit_max.tokens, ul(TOKEN_BLOCK));
  fprintf(out, "\nNumber of subprogram invocations = %lu totaling %lu args",
          pools.arg_list_heads, pools.arg_items);
  fprintf(out, "\nArgument list header and element chunk sizes = %lu and %lu",
          ul(ARG_LIST_HEAD_BLOCK), ul(ARG_ITEM_BLOCK));
  fprintf(out, "\nNumber of common block decls = %lu totaling %lu variables",
          pools.common_list_heads, pools.common_items);
  fprintf(out, "\nCommon list header and element chunk sizes = %lu and %lu",
          ul(COMMON_LIST_HEAD_BLOCK), ul(COMMON_ITEM_BLOCK));
  fprintf(out, "\nNumber of array dim ptrs used = %lu, chunk size = %lu",
          unit_max.text_ptrs, ul(TEXT_PTR_BLOCK));
  fputs("\n\n", out);
}

[[noreturn]] void scrutor_main(int argc, char** argv) {
  list_stream = stdout;

  read_environment_options();
  read_startup_file();
  update_settings();

  build_keytab_index();
  build_intrinsic_table();
  reset_run_state();

  for (int i = 1; i < argc; i++) {
    const std::string a = argv[i];
    if (!a.empty() && a[0] == '-') {
      apply_option(a, "commandline");
      update_settings();
      if (!opt::version && !opt::help) continue;
    }
    if (a == "?") opt::help = true;
    if (opt::output_name_pending) open_output_file(opt::output);
    if (file_counter == 0) print_banner();
    file_counter++;
    if (opt::version) {
      opt::version = false;
    } else if (opt::help) {
      opt::help = false;
      print_help(list_stream);
    } else {
      process_input_argument(a);
    }
  }

  if (file_counter == 0) read_standard_input();

  if (files_processed > 0) {
    finish_run();
    fputs("\n", list_stream);
  }
  if (opt::resources) print_resource_report();
  fflush(list_stream);
  exit(0);
}
