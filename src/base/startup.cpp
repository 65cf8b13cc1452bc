// Settings taken from the environment and from the startup file, before the
// command line is read.
#include <sys/stat.h>

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "base/run.h"
#include "base/options.h"

// Applies option settings from two sources. One pass looks up a prefixed, upper-cased environment
// variable for each row of the switch, numeric and string tables and stores the value through that
// row. The other takes the first word of each startup file line and hands it, with a dash in
// front, to apply_option.
static std::string env_name(const char* option_name) {
  std::string name = "SCRUTOR_";
  for (const char* p = option_name; *p; p++)
    name += (*p >= 'a' && *p <= 'z') ? char(*p - 'a' + 'A') : *p;
  return name;
}

// A non-empty beginning of `word`, in any letter case.
static bool abbreviates(const char* value, const char* word) {
  size_t n = strlen(value);
  // `word` must be given in lower case, as only `value` is folded: "Y" and "Ye" match "yes",
  // "yesterday" is too long.
  if (n == 0 || n > strlen(word)) return false;
  for (size_t i = 0; i < n; i++)
    if (tolower((unsigned char)value[i]) != word[i]) return false;
  return true;
}

void read_environment_options() {
  for (int i = 0; i < switch_count; i++) {
    const char* v = getenv(env_name(switch_table[i].name).c_str());
    if (!v) continue;
    *switch_table[i].var = !(strcmp(v, "0") == 0 || strcmp(v, "NO") == 0);
  }
  for (int i = 0; i < numeric_count; i++) {
    std::string name = env_name(numeric_table[i].name);
    const char* v = getenv(name.c_str());
    if (!v) continue;
    if (!set_numeric(v, numeric_table[i])) {
      run_message("Env setting garbled: %s=%s: ignored\n", name.c_str(), v);
    }
  }
  for (int i = 0; i < string_count; i++) {
    const string_option& s = string_table[i];
    std::string name = env_name(s.name);
    const char* v = getenv(name.c_str());
    if (!v) continue;
    const char* fixed = nullptr;
    bool use_fixed = false;
    // An empty value, "1" or "y" picks on_text and "N" picks off_text; other text, "0" included,
    // is stored as it stands.
    if (*v == '\0' || strcmp(v, "1") == 0 || abbreviates(v, "yes")) {
      fixed = s.on_text;
      use_fixed = true;
    } else if (abbreviates(v, "no")) {
      fixed = s.off_text;
      use_fixed = true;
    }
    // A null text means the option has no preset for that answer; it must be caught here because
    // std::string cannot be built from null.
    if (use_fixed && !fixed) {
      run_message("Environment variable %s needs string value: ignored\n",
                  name.c_str());
      continue;
    }
    *s.var = use_fixed ? std::string(fixed) : std::string(v);
    apply_string_setting(s.name);
  }
}

// Lines are read in pieces of this many characters (with the terminator);
// the rest of a longer line is read as the next line.
static constexpr int STARTUP_LINE_BUFFER = 499;

void read_startup_file() {
  std::string candidates[4] = {".scrutorrc", "scrutor.ini"};
  int count = 2;
  if (const char* home = getenv("HOME")) {
    candidates[count++] = std::string(home) + "/.scrutorrc";
    candidates[count++] = std::string(home) + "/scrutor.ini";
  }
  FILE* f = nullptr;
  // The first file that opens ends the search, so a file in the current directory hides those
  // under HOME and they are never merged.
  for (int i = 0; i < count && !f; i++) f = open_input_file(candidates[i]);
  if (!f) return;
  char line[STARTUP_LINE_BUFFER];
  while (fgets(line, sizeof line, f)) {
    size_t len = 0;
    // "abc # note" yields "-abc"; a line that starts with a blank or '#' gives length 0 and is
    // skipped.
    while (line[len] && !isspace((unsigned char)line[len]) && line[len] != '#')
      len++;
    if (len == 0) continue;
    std::string option = "-";
    option.append(line, len);
    apply_option(option, "startup file");
  }
  fclose(f);
}
