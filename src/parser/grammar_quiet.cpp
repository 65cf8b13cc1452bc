// The parser of grammar.y without its trace, made by Bison with the skeleton
// quiet_parser.m4: run_grammar uses this one unless the trace is asked for.
#define SCRUTOR_QUIET_GRAMMAR
#include "grammar_quiet_parser.cpp"  // generated, in the build tree
