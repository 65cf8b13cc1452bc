// Reads a project file of one section and writes it again on standard
// output, as the writer would for the file it describes.
#include <cstdio>
#include <cstring>
#include <string>

#include "base/run.h"
#include "project/project.h"
#include "symtab/symtab.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: prj_rewrite FILE.prj\n");
    return 2;
  }
  list_stream = stdout;
  FILE* in = fopen(argv[1], "r");
  if (!in) {
    perror(argv[1]);
    return 2;
  }
  // The section's own file name makes its lists those of the current file.
  char header[256], file[256];
  if (fscanf(in, "%255s %*s %255s %255s", header, header, file) != 3) {
    fprintf(stderr, "%s: no file line\n", argv[1]);
    return 2;
  }
  rewind(in);
  init_symbol_tables();
  reading_file_name = argv[1];
  read_project_file(in, argv[1]);
  fclose(in);
  outer_file_name = file;
  write_project_file(stdout);
  return 0;
}
