// The project-file reader's order: the names of a section enter the global
// table in the places their headings give, and each module's callees form
// the chain of the places after " call"; a file without places, or one
// that cannot be read twice (a pipe), is taken in the order read.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/options.h"
#include "base/run.h"
#include "project/project.h"
#include "symtab/records.h"
#include "symtab/symtab.h"
#include "test_support.h"

namespace {

// Module A calls Y, then X; X first appeared before A (in an earlier unit
// of the file, say). %P1 to %P3 stand for the heading places, %C1 and %C2
// for the callee places.
const char* const SECTION =
    "SCRUTOR_ P2\n"
    "file t.f\n"
    " entries 1\n"
    " entry A class 1 type 10 size 0 flags 1 0 0 0 0 %P2 0 0\n"
    " defn\n"
    " module A file t.f line 3 top 3 class 1 type 10 size 0 flags 1 0 0 0\n"
    " args 0\n"
    " end\n"
    "\n"
    " externals 2\n"
    " external X class 1 type 10 size 0 flags 1 0 0 0 0 %P1 0 0\n"
    " call%C2\n"
    " module A file t.f line 5 top 5 class 1 type 10 size 0 flags 0 1 0 0\n"
    " args 0\n"
    " end\n"
    " external Y class 1 type 10 size 0 flags 1 0 0 0 0 %P3 0 0\n"
    " call%C1\n"
    " module A file t.f line 4 top 4 class 1 type 10 size 0 flags 0 1 0 0\n"
    " args 0\n"
    " end\n"
    "\n"
    " comblocks 0\n"
    "\n";

std::string section(bool places) {
  std::string s = SECTION;
  auto put = [&](const std::string& mark, const std::string& value) {
    for (size_t at; (at = s.find(mark)) != std::string::npos;) s.replace(at, mark.size(), value);
  };
  put("%P1", places ? "1" : "0");
  put("%P2", places ? "2" : "0");
  put("%P3", places ? "3" : "0");
  put("%C1", places ? " 1" : "");
  put("%C2", places ? " 2" : "");
  return s;
}

std::vector<std::string> table_names() {
  std::vector<std::string> names;
  for (int i = 0; i < global_entry_count(); i++) names.push_back(global_table()[i].name);
  return names;
}

// A's callees in the order the module first referenced them.
std::vector<std::string> callees_of_a() {
  std::vector<std::string> names;
  const global_entry* a = &global_table()[0];
  for (int i = 0; i < global_entry_count(); i++)
    if (std::string(global_table()[i].name) == "A") a = &global_table()[i];
  for (const callee_node* c = a->link.callees; c; c = c->next)
    names.insert(names.begin(), c->callee->name);
  return names;
}

FILE* seekable(const std::string& text) {
  FILE* f = tmpfile();
  fwrite(text.data(), 1, text.size(), f);
  rewind(f);
  return f;
}

FILE* pipe_of(const std::string& text) {
  int fds[2];
  if (pipe(fds) != 0) return nullptr;
  // The text is far smaller than the pipe's buffer.
  if (write(fds[1], text.data(), text.size()) != ssize_t(text.size())) return nullptr;
  close(fds[1]);
  return fdopen(fds[0], "r");
}

struct order_case {
  const char* what;
  bool places;
  bool through_pipe;
  std::vector<std::string> table;
  std::vector<std::string> callees;
};

TEST(ProjectReaderOrder, NamesAndCalleesInTheirPlaces) {
  const std::vector<order_case> cases = {
      {"places, a file", true, false, {"X", "A", "Y"}, {"Y", "X"}},
      {"places, a pipe", true, true, {"A", "X", "Y"}, {"X", "Y"}},
      {"no places, a file", false, false, {"A", "X", "Y"}, {"X", "Y"}},
  };
  for (const order_case& c : cases) {
    SCOPED_TRACE(c.what);
    reset_options_to_defaults();
    update_derived_settings();
    init_symbol_tables();
    ListCapture listing;
    const std::string text = section(c.places);
    FILE* in = c.through_pipe ? pipe_of(text) : seekable(text);
    ASSERT_NE(in, nullptr);
    reading_file_name = "t.prj";
    read_project_file(in, "t.prj");
    fclose(in);
    EXPECT_EQ(table_names(), c.table);
    EXPECT_EQ(callees_of_a(), c.callees);
    EXPECT_EQ(listing.text(), "");
  }
  init_symbol_tables();
}

}  // namespace
