// The names of the files being read, as the stored lists and the global
// records keep them: in global string space, copied once for each change of
// name (and again after the global strings have been emptied by a new run),
// not once for each record.
#pragma once

// The file being read (the include file inside one).
const char* reading_file_text();
// The top-level file being processed.
const char* top_file_text();
