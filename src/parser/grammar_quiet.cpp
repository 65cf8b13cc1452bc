// The parser of grammar.y once more, without its trace: run_grammar uses
// this one unless the trace is asked for.
#define GRAMMAR_DEBUG 0
#define SCRUTOR_QUIET_GRAMMAR
#include "grammar.cpp"  // generated, in the build tree
