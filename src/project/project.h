// Project files: per-file summaries of interfaces, written in project mode
// and read back in place of the source.
#pragma once

#include <cstdio>
#include <string>

// Reads the project file `in` (named `name`) into the global tables.
void read_project_file(FILE* in, const std::string& name);

// Writes the project file of the input just processed.
void write_project_file(FILE* out);
