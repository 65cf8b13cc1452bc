#include "lexer/tokenizer.h"

void build_keytab_index() {}
