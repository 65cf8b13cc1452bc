#include "declfile/declfile.h"

void write_declarations(int) {}
