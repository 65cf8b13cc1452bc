// Program flow: the operations that choose, open and process each input,
// the per-file summary and the wrap-up of the run.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

// Entry point of the whole run; never returns.
[[noreturn]] void scrutor_main(int argc, char** argv);

// Everything the run keeps back to its start-up value, the settings
// excepted: the run's streams, names and counters, the diagnostics' counts,
// the reader's line counts and window, the tokenizer's modes, the parser's
// bookkeeping and the symbol tables.  The driver calls it once at start-up.
void reset_run_state();

// Processes one opened source input; `name` is shown in messages.  The
// reader, the tokenizer and the parser are reset for the file first.
void process_file(FILE* in, const std::string& name);

void print_banner();
void print_file_summary(const std::string& name);
void open_output_file(const std::optional<std::string>& name);
void fix_wordsize();
void finish_run();

// Whether the first input has been taken up (the word size is fixed from
// then on).
bool processing_started();

// The resource report printed at the end of a run with `resources`.
void print_resource_report();
