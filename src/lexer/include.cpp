#include "lexer/include.h"

#include <vector>

int include_depth = 0;
unsigned include_line_num = 1;

static std::vector<std::string> include_dirs;

void add_include_directory(const std::string& dir) { include_dirs.push_back(dir); }

void start_include_file(const std::string&, unsigned) {}

bool pop_include() { return false; }
