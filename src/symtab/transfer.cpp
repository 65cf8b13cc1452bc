#include "symtab/transfer.h"

void transfer_to_global(int) {}
