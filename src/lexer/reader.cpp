#include "lexer/reader.h"

#include "driver/options.h"

int char_before = EOS, char_now = EOS, char_ahead = EOS;
unsigned line_now, col_now, line_ahead, col_ahead;
unsigned prev_stmt_first_line;
unsigned long total_line_count, stmt_line_count;
std::optional<std::string> tab_file;

static FILE* input;

void reset_reader_for_file(FILE* in) {
  input = in;
  tab_file.reset();
  char_before = char_now = char_ahead = EOS;
}

// Until statements are delivered, the reader reads its input to the end.
void advance_char() {
  int c;
  while ((c = getc(input)) != EOF) {
  }
  char_before = char_now;
  char_now = EOF;
}

void finish_reader() {}

bool echo_source_line(unsigned) { return opt::list; }

void print_source_line(FILE* stream, const char* text, unsigned number) {
  fprintf(stream, "\n %6u %s", number, text);
}
