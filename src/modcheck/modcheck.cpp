#include "modcheck/modcheck.h"

#include "declfile/declfile.h"
#include "base/options.h"
#include "symtab/symtab.h"

void module_checks(int unit_slot) {
  record_unit_resource_use();
  if (opt::makedcls > 0) write_declarations(unit_slot);
}
