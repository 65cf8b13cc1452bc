#include "modcheck/modcheck.h"

#include "symtab/symtab.h"

void module_checks(int) { record_unit_resource_use(); }
