// Runs one arbitrary input through the front end of the checker (line
// reader, include files, tokenizer, parser and the end-of-unit sequence) as
// the driver does for one file, with the run's state put back to its
// start-up values first, so that every input is read as the first one.
//
// Shared by the fuzz targets and by the unit test that replays the fuzz
// corpus in the ordinary builds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

// Inputs longer than this are refused by the fuzz targets: a longer input
// could legitimately fill a symbol table and stop the run with exit status
// 1, which libFuzzer would take for a crash.  8000 local names (one unit's
// table) need about 31 KB even as the shortest list A+B+C+... of distinct
// names, should every name of an expression come to have a local entry;
// 20930 names (the hash table) need about 80 KB and 12000 units (the global
// table) about 110 KB.  16 KB still holds a statement nested deeper than the
// parser's stacks.  The full tables are tested on their own.
inline constexpr size_t FUZZ_MAX_INPUT = 16384;

// Once per process: the listing stream goes to /dev/null, and the keyword
// index and the intrinsic table are built.  Idempotent.
void fuzz_start();

// Where the listing and the findings of the runs go: /dev/null unless a
// test wants to read them.
void fuzz_set_listing(FILE* stream);

// Every setting, table, pool and count the run keeps between files back to
// its start-up value; then the settings named on the input's option line
// (fuzz_apply_option_line).
void fuzz_reset_state(const uint8_t* data, size_t size);

// An input whose first line begins with "*FUZZ" (a comment line, so it is
// also read as part of the source) picks settings by letters after it:
//   L list   D DEC tab format   V VMS include   U UNIX escapes
//   W columns=132   F f77 warnings   P pretty and portability warnings
//   S sixchar   N nonovice   T token trace   X wrap=0
// Other characters are ignored.
void fuzz_apply_option_line(const uint8_t* data, size_t size);

// The input as a top-level source file, read from memory.
void fuzz_source_file(const uint8_t* data, size_t size);

// The input as an include file: it is written to a file of /tmp named
// after the process, which a fixed top-level file includes from inside a
// subroutine and goes on with statements after the INCLUDE; the file is
// removed again after the run.
void fuzz_include_file(const uint8_t* data, size_t size);
