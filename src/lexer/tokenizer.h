// The tokenizer and its keyword table.
#pragma once

// Builds the keyword lookup index; done once at start-up.
void build_keytab_index();
