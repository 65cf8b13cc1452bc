#include "project/project.h"

void read_project_file(FILE*, const std::string&) {}

void write_project_file(FILE*) {}
