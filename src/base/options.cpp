/*
 * Holds the checker's settings as plain globals in namespace opt and turns option texts such as
 * "-nolist", "-wrap=60" or "-f77=all,no-include" into values for them. Four tables tie option
 * names to those globals: switches, numbers, strings, and the warning keywords that hang off some
 * of the strings. Parsing, resetting and the help screen all walk the same tables, so a new option
 * is mostly a new row. Defaults are put in place during static initialization, options then
 * overwrite them, and check_reset_if_needed can clear most of them again. Once the settings are
 * final, update_derived_settings has to run, because the digit and mixed-size values are computed
 * only there.
 */
#include "base/options.h"

#include <cctype>
#include <climits>
#include <cstring>

#include "base/run.h"

namespace opt {

bool check, crossref, declare, division, extern_, help, library, list, novice,
    project, pure, quiet, reference, resources, sixchar, sort, symtab, vcg,
    version, volatile_, debug, global, grammar, hashtable, local, tokens,
    yydebug;

int arguments, array, calltree, columns, common, intrinsic, makedcls, source,
    usage, wordsize, wrap;

std::optional<std::string> f77, include, output, portability, pretty,
    truncation;

bool f77_accept_type, f77_backslash, f77_byte, f77_common_subprog_name,
    f77_continuation, f77_cpp, f77_d_comment, f77_dec_tab, f77_do_enddo,
    f77_double_complex, f77_format_dollarsign, f77_format_edit_descr,
    f77_function_noparen, f77_implicit_none, f77_include, f77_inline_comment,
    f77_internal_list_io, f77_intrinsic, f77_long_line, f77_long_name,
    f77_mixed_common, f77_mixed_expr, f77_name_dollarsign,
    f77_name_underscore, f77_namelist, f77_param_intrinsic,
    f77_param_noparen, f77_pointer, f77_quad_constant, f77_quotemark,
    f77_statement_order, f77_typeless_constant, f77_type_size,
    f77_variable_format, f77_vms_io;

bool portability_backslash, portability_common_alignment,
    portability_hollerith, portability_long_string,
    portability_mixed_equivalence, portability_mixed_size,
    portability_real_do, portability_tab;

bool pretty_embedded_space, pretty_continuation, pretty_long_line,
    pretty_missing_space, pretty_multiple_common, pretty_multiple_namelist,
    pretty_parentheses;

bool truncation_int_div_exponent, truncation_int_div_real,
    truncation_int_div_zero, truncation_int_neg_power, truncation_promotion,
    truncation_real_do_index, truncation_real_subscript,
    truncation_significant_figures, truncation_size_demotion,
    truncation_type_demotion;

// Except for wordsize_in_force, these are split out of usage and intrinsic by
// update_derived_settings; assigning usage or intrinsic alone leaves them stale.
int usage_subprogs, usage_common, usage_locals, intrinsic_set,
    wordsize_in_force;
// Flags without a table row of their own, so the table loops do not touch them; set_all_defaults
// sets them by hand.
bool general_checks, show_call_tree, output_name_pending;
bool mixed_size_checks;

}  // namespace opt

using namespace opt;

// Lookup looks at three characters and takes the first hit, trying switches, then numbers, then
// strings. A new name must therefore differ in its first three characters from the names in all
// three tables, or one of the two becomes unreachable.
const switch_option switch_table[] = {
    {"check", &check, true, "perform checking"},
    {"crossref", &crossref, false, "print call cross-reference list"},
    {"declare", &declare, false, "list undeclared variables"},
    {"division", &division, false, "catch possible div by 0"},
    {"extern", &extern_, true, "check if externals defined"},
    {"help", &help, false, "print help screen"},
    {"library", &library, false, "treat next files as library"},
    {"list", &list, false, "print program listing"},
    {"novice", &novice, true, "extra help for novices"},
    {"project", &project, false, "create project file"},
    {"pure", &pure, true, "functions have no side effects"},
    {"quiet", &quiet, false, "less verbose output"},
    {"reference", &reference, false, "print who-calls-who reference list"},
    {"resources", &resources, false, "show info on resource usage"},
    {"sixchar", &sixchar, false, "catch nonunique names"},
    {"sort", &sort, false, "prerequisite-order sort of modules"},
    {"symtab", &symtab, false, "print symbol table info"},
    {"vcg", &vcg, false, "print call graph in vcg format"},
    {"version", &version, false, "print version number"},
    {"volatile", &volatile_, false, "assume volatile common blocks"},
    {"debug", &debug, false, "debug latest code"},
    {"global", &global, false, "debug global symtab info"},
    {"grammar", &grammar, false, "debug printout in parser"},
    {"hashtable", &hashtable, false, "debug printout of hashtable"},
    {"local", &local, false, "debug local symtab info"},
    {"tokens", &tokens, false, "debug printout in lexer"},
    {"yydebug", &yydebug, false, "debug via yydebug"},
};
const int switch_count = sizeof switch_table / sizeof switch_table[0];

// Besides its limits and default, a row carries four substitutes: off for "-noNAME", plain for the
// bare name, and below and above for values outside the limits. They can differ from each other
// and from the default, so they have to be chosen separately for each setting.
const numeric_option numeric_table[] = {
    {"arguments", &arguments, 0, 3, 3, 0, 3, 0, 3,
     "check args: 0=none 1=number 2=type 3=all"},
    {"array", &array, 0, 3, 3, 0, 3, 0, 3,
     "check array args: 0=none 1=dims 2=size 3=all"},
    {"calltree", &calltree, 0, 15, 0, 0, 1, 1, 1,
     "print subprogram call graph: sum of:\n"
     "\t  1=print call graph in tree format\n"
     "\t  2=who-calls-who format\n"
     "\t  3=VCG format\n"
     "\t  4=do not prune routines printed earlier\n"
     "\t  8=keep program order, not alphabetic"},
    {"columns", &columns, 72, 132, 72, 72, 132, 72, 132,
     "max line length processed"},
    {"common", &common, 0, 3, 3, 0, 3, 0, 3,
     "common check: 0=none 3=most strict"},
    {"intrinsic", &intrinsic, 0, 223, 222, 0, 222, 0, 222,
     "intrinsic function options: three digits:\n"
     "\tones digit=choice: 0=f77, 1=extra, 2=unix, 3=vms\n"
     "\ttens digit=RAND form: 0=no arg, 1=one arg, 2=either\n"
     "\thundreds digit=IARGC form: 0=no arg, 1=one arg, 2=either"},
    {"makedcls", &makedcls, 0, 1023, 0, 0, 1, 1, 1,
     "make type declaration statements: sum of:\n"
     "\t  1=declarations\n"
     "\t  2=undeclared-only\n"
     "\t  4=compact\n"
     "\t  8=use-continuation-lines\n"
     "\t 16=keywords-lowercase\n"
     "\t 32=variables-and-constants-lowercase\n"
     "\t 64=exclude-sftran3-internal-variables\n"
     "\t128=asterisk-comment-character\n"
     "\t256=lowercase-comment-char\n"
     "\t512=no-array-dimensions"},
    {"source", &source, 0, 7, 0, 0, 7, 0, 7,
     "source format options: sum of:\n"
     "\t  1=DEC Fortran tab-format\n"
     "\t  2=VMS-style INCLUDE statement\n"
     "\t  4=UNIX-style backslash escape char"},
    {"usage", &usage, 0, 333, 333, 0, 333, 0, 333,
     "check usage: three digits:\n"
     "\t1st digit=subprogs, 2nd digit=common vars, 3rd digit=local vars\n"
     "\tdigit 0=no check, 1=used-not-defined 2=unused 3=all"},
    {"wordsize", &wordsize, 0, 16, 4, 0, 4, 0, 16,
     "standard wordsize in bytes (0=no default)"},
    {"wrap", &wrap, 0, 999, 79, 0, 79, 0, 999,
     "width of page to wrap error messages"},
};
const int numeric_count = sizeof numeric_table / sizeof numeric_table[0];

// set_warning compares a word with an entry and the one right after it, so entries that begin
// alike must stay next to each other. Separating "param-intrinsic" from "param-noparen", for
// instance, would let "param" silently pick the first instead of being reported as ambiguous.
static const warning_entry f77_entries[] = {
    {"accept-type", &f77_accept_type, false, "ACCEPT and TYPE I/O statements"},
    {"backslash", &f77_backslash, false, "Unix backslash escape in strings"},
    {"byte", &f77_byte, false, "BYTE data type"},
    {"common-subprog-name", &f77_common_subprog_name, false,
     "Common block & subprog with same name "},
    {"continuation", &f77_continuation, false,
     "More than 19 continuation lines"},
    {"cpp", &f77_cpp, false, "Unix C preprocessor directives"},
    {"d-comment", &f77_d_comment, false, "Debug comments starting with D"},
    {"dec-tab", &f77_dec_tab, false, "DEC Fortran tab-formatted source"},
    {"do-enddo", &f77_do_enddo, false, "DO loop extensions"},
    {"double-complex", &f77_double_complex, false, "Double complex datatype"},
    {"format-dollarsign", &f77_format_dollarsign, false,
     "$ control code in FORMAT"},
    {"format-edit-descr", &f77_format_edit_descr, false,
     "Nonstandard edit descriptors"},
    {"function-noparen", &f77_function_noparen, false,
     "FUNCTION defined without parens"},
    {"implicit-none", &f77_implicit_none, false, "IMPLICIT NONE statement"},
    {"include", &f77_include, false, "INCLUDE statement"},
    {"inline-comment", &f77_inline_comment, false,
     "Inline comments starting with !"},
    {"internal-list-io", &f77_internal_list_io, false,
     "List-directed I/O to internal file"},
    {"intrinsic", &f77_intrinsic, false, "Nonstandard intrinsic functions"},
    {"long-line", &f77_long_line, false,
     "Statements with code past 72 columns"},
    {"long-name", &f77_long_name, false, "Identifiers over 6 chars"},
    {"mixed-common", &f77_mixed_common, false,
     "Mixed char and nonchar data in common"},
    {"mixed-expr", &f77_mixed_expr, false,
     "Nonstandard type combinations in exprs"},
    {"name-dollarsign", &f77_name_dollarsign, false, "$ in identifiers"},
    {"name-underscore", &f77_name_underscore, false,
     "Underscores in variable names "},
    {"namelist", &f77_namelist, false, "NAMELIST statement"},
    {"param-intrinsic", &f77_param_intrinsic, false,
     "Intrinsics and **real in PARAMETER defns"},
    {"param-noparen", &f77_param_noparen, false,
     "PARAMETER statement without parens"},
    {"pointer", &f77_pointer, false, "Cray pointer syntax"},
    {"quad-constant", &f77_quad_constant, false,
     "Quad precision constants like 1.23Q4"},
    {"quotemark", &f77_quotemark, false,
     "Strings delimited by \"quote marks\""},
    {"statement-order", &f77_statement_order, false, "Statement out of order"},
    {"typeless-constant", &f77_typeless_constant, false,
     "Typeless constants like Z'19AF"},
    {"type-size", &f77_type_size, false,
     "Sized type declarations like REAL*8"},
    {"variable-format", &f77_variable_format, false,
     "Variable format repeat spec or field size"},
    {"vms-io", &f77_vms_io, false, "VMS Fortran I/O keywords"},
};

static const warning_entry portability_entries[] = {
    {"backslash", &portability_backslash, false,
     "Backslash in standard-conforming strings"},
    {"common-alignment", &portability_common_alignment, false,
     "COMMON not in descending size order"},
    {"hollerith", &portability_hollerith, false,
     "Hollerith constants (except in FORMAT)"},
    {"long-string", &portability_long_string, false,
     "Strings over 255 chars long"},
    {"mixed-equivalence", &portability_mixed_equivalence, false,
     "Different data types equivalenced"},
    {"mixed-size", &portability_mixed_size, false,
     "Default and explicit size types mixed"},
    {"real-do", &portability_real_do, false, "Non-integer DO loops"},
    {"tab", &portability_tab, false, "Tabs in source code"},
};

// These start out on, unlike the Fortran 77 and portability entries. The order is not
// alphabetical, which does no harm as long as keywords sharing a beginning, such as the two
// "multiple-" ones, stay adjacent.
static const warning_entry pretty_entries[] = {
    {"embedded-space", &pretty_embedded_space, true, "Space in variable names"},
    {"continuation", &pretty_continuation, true,
     "Continuation mark following comment line"},
    {"long-line", &pretty_long_line, true, "Lines over 72 columns"},
    {"missing-space", &pretty_missing_space, true,
     "Missing space between variable & keyword"},
    {"multiple-common", &pretty_multiple_common, true,
     "COMMON declared in multiple stmts"},
    {"multiple-namelist", &pretty_multiple_namelist, true,
     "NAMELIST declared in multiple stmts"},
    {"parentheses", &pretty_parentheses, true, "Parentheses around a variable"},
};

// Three entries share "int-div-", so "int-div" is ambiguous, whereas "int-n" is enough to reach
// int-neg-power.
static const warning_entry truncation_entries[] = {
    {"int-div-exponent", &truncation_int_div_exponent, true,
     "int/int used as exponent"},
    {"int-div-real", &truncation_int_div_real, true,
     "int/int converted to real"},
    {"int-div-zero", &truncation_int_div_zero, true, "int/int = constant 0 "},
    {"int-neg-power", &truncation_int_neg_power, true,
     "int**(-int), usually equals 0"},
    {"promotion", &truncation_promotion, true,
     "lower precision promoted to higher"},
    {"real-do-index", &truncation_real_do_index, true,
     "real DO index with int bounds"},
    {"real-subscript", &truncation_real_subscript, true,
     "real array subscript"},
    {"significant-figures", &truncation_significant_figures, true,
     "single precision const overspecified"},
    {"size-demotion", &truncation_size_demotion, true,
     "higher precision truncated to lower, same type"},
    {"type-demotion", &truncation_type_demotion, true,
     "higher precision truncated to lower, different type"},
};

// Expands to the two initializers for entries and count. It needs the array itself, since sizeof
// on a pointer would give a wrong count.
#define LIST_OF(entries) entries, int(sizeof entries / sizeof entries[0])
// The second word is what print_help shows while the option has no value. It has to agree with the
// defaults in the entries: "none" where they are all false, "all" where they are all true.
static const warning_list f77_list = {"Fortran 77", "none",
                                      LIST_OF(f77_entries)};
static const warning_list portability_list = {"Portability", "none",
                                              LIST_OF(portability_entries)};
static const warning_list pretty_list = {"Appearance", "all",
                                         LIST_OF(pretty_entries)};
static const warning_list truncation_list = {"Truncation", "all",
                                             LIST_OF(truncation_entries)};
#undef LIST_OF

// The two texts after the variable are the values stored for the bare name and for its "no" form.
// include and output have neither, so they need an explicit value, and "-nooutput" ends as an
// unknown switch. The trailing comma in "all," only yields an empty word, which apply_warning_list
// skips.
const string_option string_table[] = {
    {"f77", &f77, "all", "none", &f77_list, "warn about non-F77 extensions"},
    {"include", &include, nullptr, nullptr, nullptr, "include-file directory"},
    {"output", &output, nullptr, nullptr, nullptr, "output file name"},
    {"portability", &portability, "all,", "none", &portability_list,
     "warn about portability problems"},
    {"pretty", &pretty, "all", "none", &pretty_list,
     "warn about deceiving appearances"},
    {"truncation", &truncation, "all", "none", &truncation_list,
     "check for truncation pitfalls"},
};
const int string_count = sizeof string_table / sizeof string_table[0];

// Significant characters of an option name.
static constexpr size_t OPTION_NAME_CHARS = 3;
// Longest warning keyword looked at.
static constexpr size_t WARNING_WORD_MAX = 32;

// Makes check_reset_if_needed a one-time action until the defaults are restored.
static bool check_reset_happened = false;
// The value of intrinsic at the last update_derived_settings call. It starts equal to the default
// in numeric_table, so an untouched setting is not reported as a change; the two must be altered
// together, here and in set_all_defaults.
static int previous_intrinsic = 222;

// Characters past the third are ignored, so "lis", "list" and "listing=x" all match "list". "li"
// does not: its missing third character reads as '\0', which differs from 's'.
static bool name_matches(std::string_view given, const char* name) {
  // The first three characters decide; a shorter text must end where the
  // name does not.
  for (size_t i = 0; i < OPTION_NAME_CHARS; i++) {
    char g = i < given.size() ? given[i] : '\0';
    if (g != name[i]) return false;
    if (g == '\0') return true;
  }
  return true;
}

static const switch_option* find_switch(std::string_view n) {
  for (const auto& s : switch_table)
    if (name_matches(n, s.name)) return &s;
  return nullptr;
}

static const numeric_option* find_numeric(std::string_view n) {
  for (const auto& s : numeric_table)
    if (name_matches(n, s.name)) return &s;
  return nullptr;
}

// The value of a setting starts after the first '=' or ':' found from the
// fourth character of the name on.
static std::optional<std::string_view> option_value(std::string_view n) {
  // The search stops at the first separator, so later ones belong to the value: "include=a:b"
  // gives "a:b". A separator with nothing after it gives an empty value, not nullopt, and
  // apply_option treats those two differently for strings.
  for (size_t i = OPTION_NAME_CHARS; i < n.size(); i++)
    if (n[i] == '=' || n[i] == ':') return n.substr(i + 1);
  return std::nullopt;
}

static void limits_message(const numeric_option& s, int replacement) {
  run_message("\nSetting: %s outside limits %d to %d: set to default %d\n", s.name,
          s.min, s.max, replacement);
}

// Returns false only when the text holds no number, and then leaves the variable as it was. A
// number outside the limits is still a success: it is replaced and reported here, so the caller
// must not call it garbled. The word "NO" is matched in capitals only.
bool set_numeric(std::string_view v, const numeric_option& s) {
  if (v == "NO") {
    *s.var = s.off;
    return true;
  }
  if (v.empty()) {
    *s.var = s.plain;
    return true;
  }
  // A decimal integer with optional leading blanks and sign; what follows
  // it is ignored.  Values too large for an int saturate (and so fall
  // outside the limits).
  size_t i = 0;
  while (i < v.size() && isspace((unsigned char)v[i])) i++;
  bool negative = false;
  if (i < v.size() && (v[i] == '+' || v[i] == '-')) negative = v[i++] == '-';
  // A lone sign, or blanks with nothing after them, stops here before anything is stored.
  if (i >= v.size() || !isdigit((unsigned char)v[i])) return false;
  long long n = 0;
  for (; i < v.size() && isdigit((unsigned char)v[i]); i++) {
    n = n * 10 + (v[i] - '0');
    // Clamping after each digit keeps n at 2147483648 at most, so the next multiplication by ten
    // fits a long long however many digits follow. One above INT_MAX is enough to exceed any limit
    // that an int can hold.
    if (n > INT_MAX) n = (long long)INT_MAX + 1;
  }
  if (negative) n = -n;
  int value;
  // The lower limits in the table are 0 or 72, so any negative number lands here, while "-0" is
  // simply 0. The comparison is made in long long, before the narrowing to int.
  if (n < s.min) {
    value = s.below;
    limits_message(s, value);
  } else if (n > s.max) {
    value = s.above;
    limits_message(s, value);
  } else {
    value = int(n);
  }
  *s.var = value;
  return true;
}

// Unlike apply_option, this wants the full name, exactly spelled. False means either an unknown
// name or a value without a number; the caller cannot tell which.
bool set_numeric_by_name(std::string_view name, std::string_view value) {
  for (const auto& s : numeric_table)
    if (name == s.name) return set_numeric(value, s);
  return false;
}

// The yes or no beside a keyword is its current state, so warnings changed by options applied
// earlier show up as changed.
static void print_warning_list_help(const warning_list& l) {
  file_counter++;
  fprintf(list_stream, "\n%s Warning Options:", l.title);
  for (int i = 0; i < l.count; i++)
    fprintf(list_stream, "\n  %s [%s]: %s", l.entries[i].keyword,
            *l.entries[i].var ? "yes" : "no", l.entries[i].help);
  fprintf(list_stream, "\nPrefix option with no- to turn off warning");
  fprintf(list_stream, "\nSpecial keywords:");
  fprintf(list_stream, "\n  %s: %s", "help", "Print this list");
  fprintf(list_stream, "\n  %s: %s", "all", "Set all options");
  fprintf(list_stream, "\n  %s: %s", "none", "Clear all options");
  fprintf(list_stream, "\n");
}

// Sets or clears one warning, or the whole list for "all" and "none". Keywords may be shortened,
// and characters after the deciding prefix are not compared: in the Fortran 77 list "acc" and
// "axyz" both mean accept-type. An ambiguous or unknown word is reported and changes nothing.
static void set_warning(std::string_view word, const warning_list& l) {
  if (word == "all" || word == "none") {
    for (int i = 0; i < l.count; i++) *l.entries[i].var = word == "all";
    return;
  }
  // Kept so that the messages quote the word with its "no-", which is about to be cut off.
  const std::string_view as_written = word;
  bool state = true;
  if (word.substr(0, 3) == "no-") {
    state = false;
    word.remove_prefix(3);
  }
  // The keyword is chosen by the shortest prefix that tells it apart from
  // the entry stored after it.
  auto at = [](std::string_view s, size_t i) { return i < s.size() ? s[i] : '\0'; };
  // Positions past the end read as '\0', so two texts that end together within n characters count
  // as equal, and one that ends earlier than the other does not.
  auto same_prefix = [&](std::string_view a, std::string_view b, size_t n) {
    for (size_t i = 0; i < n; i++) {
      if (at(a, i) != at(b, i)) return false;
      if (at(a, i) == '\0') return true;
    }
    return true;
  };
  // The prefix length only grows and is not reset between entries. That works because n is raised
  // only after the next entry has matched n characters too, so moving on loses no candidate. With
  // "intr" in the Fortran 77 list, implicit-none raises n to 2, include to 3 and internal-list-io
  // to 4, where intrinsic alone still matches.
  size_t n = 1;
  for (int i = 0; i < l.count; i++) {
    std::string_view entry = l.entries[i].keyword;
    while (same_prefix(word, entry, n)) {
      // The test for the last entry has to come first, because it keeps entries[i + 1] inside the
      // array.
      if (i == l.count - 1 ||
          !same_prefix(word, l.entries[i + 1].keyword, n)) {
        *l.entries[i].var = state;
        return;
      }
      // The next entry matches as well and there is no further character to decide by. "int" stops
      // here at internal-list-io, since intrinsic shares all three letters.
      if (at(word, n) == '\0' || at(entry, n) == '\0') {
        run_message("\nAmbiguous warning option: %.*s: ignored\n",
                int(as_written.size()), as_written.data());
        return;
      }
      n++;
    }
  }
  run_message("\nUnknown warning option: %.*s: ignored\n", int(as_written.size()),
          as_written.data());
}

// Words are applied from left to right and later ones win, so "all,no-tab" turns everything on and
// then tab off, while "no-tab,all" leaves tab on. "help" prints the list only when it is the
// entire value; inside a list it is looked up like any other keyword.
static void apply_warning_list(std::string_view value, const warning_list& l) {
  if (value == "help") {
    print_warning_list_help(l);
    return;
  }
  size_t start = 0;
  // With <= an empty value or a trailing separator gives one last empty word, which is skipped
  // below; start then becomes size + 1 and ends the loop.
  while (start <= value.size()) {
    size_t end = value.find_first_of(",:", start);
    if (end == std::string_view::npos) end = value.size();
    std::string_view word = value.substr(start, end - start);
    // The longest keyword is well under this limit even with "no-" in front, so the cut affects
    // only words that are overlong anyway.
    if (word.size() > WARNING_WORD_MAX) word = word.substr(0, WARNING_WORD_MAX);
    if (!word.empty()) set_warning(word, l);
    start = end + 1;
  }
}

// Carries out the effect of a string already stored in its variable, so the store must come first.
// For output it only raises a flag and opens nothing. For include it passes on the current
// directory each time, while the variable itself remembers just the latest one.
void apply_string_setting(std::string_view name) {
  for (const auto& s : string_table) {
    if (name != s.name) continue;
    if (!s.var->has_value()) return;
    if (s.var == &output) {
      output_name_pending = true;
    } else if (s.var == &include) {
      add_include_directory(**s.var);
    } else if (s.list) {
      apply_warning_list(**s.var, *s.list);
    }
    return;
  }
}

// Applies one option given with its leading character, which is dropped without being looked at.
// The "no" forms of switches and numbers are tried before the plain names; "-novice" still works
// because "vice" matches neither table, and "-nonovice" turns it off. source_word is used only in
// the message for an unknown option.
void apply_option(std::string_view text, const char* source_word) {
  std::string_view n = text.empty() ? text : text.substr(1);
  const bool negated = n.substr(0, 2) == "no";
  const std::string_view after_no = negated ? n.substr(2) : std::string_view();

  if (negated) {
    if (auto s = find_switch(after_no)) {
      *s->var = false;
      return;
    }
    // Anything after the name is ignored in the "no" form, so "-nowrap=60" stores the off value
    // just as "-nowrap" does.
    if (auto s = find_numeric(after_no)) {
      *s->var = s->off;
      return;
    }
  }
  if (auto s = find_switch(n)) {
    *s->var = true;
    return;
  }
  if (auto s = find_numeric(n)) {
    auto v = option_value(n);
    // A missing value and an empty one both become "", so "-wrap" and "-wrap=" store the plain
    // value.
    if (!set_numeric(v.value_or(""), *s))
      run_message("Setting garbled: %.*s: ignored\n", int(text.size()), text.data());
    return;
  }

  const string_option* found = nullptr;
  bool negated_form = false;
  for (const auto& s : string_table) {
    // The off_text test keeps the "no" form away from options that have none; they then fall
    // through to the unknown switch message.
    if (s.off_text && negated && name_matches(after_no, s.name)) {
      found = &s;
      negated_form = true;
      break;
    }
    if (name_matches(n, s.name)) {
      found = &s;
      break;
    }
  }
  if (!found) {
    run_message("\nUnknown %s switch: %.*s\n", source_word, int(text.size()),
            text.data());
    return;
  }
  auto v = option_value(n);
  // Stays null when an explicit value was given, or when the option has no text for its bare form,
  // as with include and output.
  const char* fixed = nullptr;
  if (!v) {
    fixed = negated_form ? found->off_text : found->on_text;
    if (!fixed) {
      run_message("String setting missing: %.*s: ignored\n", int(text.size()),
              text.data());
      return;
    }
    *found->var = fixed;
  } else if (negated_form) {
    // "-nof77=all" contradicts itself, so it is refused before the variable is touched.
    run_message("No string setting allowed for %.*s: ignored\n", int(text.size()),
            text.data());
    return;
  } else {
    *found->var = std::string(*v);
  }
  apply_string_setting(found->name);
}

// Warning flags are set straight from their tables and the strings left unset, so no option text
// is replayed. wordsize_in_force must be assigned before the final call, which reads it to compute
// mixed_size_checks.
static void set_all_defaults() {
  for (const auto& s : switch_table) *s.var = s.dflt;
  for (const auto& s : numeric_table) *s.var = s.dflt;
  for (const auto& s : string_table) {
    s.var->reset();
    if (s.list)
      for (int i = 0; i < s.list->count; i++)
        *s.list->entries[i].var = s.list->entries[i].dflt;
  }
  general_checks = true;
  show_call_tree = false;
  output_name_pending = false;
  wordsize_in_force = wordsize;
  check_reset_happened = false;
  previous_intrinsic = 222;
  update_derived_settings();
}

namespace {
// Defaults are in place before main runs.
struct defaults_at_start {
  // The object stands below the tables and variables because initialization within one source file
  // follows their order. Across source files that order is not fixed, so constructors of globals
  // elsewhere cannot count on these defaults.
  defaults_at_start() { set_all_defaults(); }
} defaults_at_start_instance;
}  // namespace

void reset_options_to_defaults() { set_all_defaults(); }

bool check_reset_done() { return check_reset_happened; }

// With check off, clears the settings made so far except quiet, source, wordsize and wrap; include
// and output also keep their strings. It acts once, so options applied afterwards stay in force.
// Derived values are not refreshed here, so update_derived_settings has to follow, as in
// fuzz_reset_state.
void check_reset_if_needed() {
  if (check || check_reset_happened) return;
  check_reset_happened = true;
  // These must be copied before the loops below, which overwrite them along with the rest of their
  // tables.
  const bool kept_quiet = quiet;
  const int kept_source = source, kept_wordsize = wordsize, kept_wrap = wrap;
  for (const auto& s : switch_table) *s.var = false;
  for (const auto& s : numeric_table) *s.var = s.off;
  for (const auto& s : string_table) {
    if (!s.list) continue;
    apply_warning_list("none", *s.list);
    if (s.off_text)
      *s.var = s.off_text;
    else
      s.var->reset();
  }
  general_checks = false;
  quiet = kept_quiet;
  source = kept_source;
  wordsize = kept_wordsize;
  wrap = kept_wrap;
}

// Splits the digit-coded settings: usage 120 gives 1 for subprograms, 2 for common variables and 0
// for locals. Returns true when intrinsic differs from its value at the previous call, which tells
// the caller to run apply_intrinsic_setting. The new value is remembered at once, so a result that
// is ignored is not reported again.
bool update_derived_settings() {
  usage_subprogs = usage / 100 % 10;
  usage_common = usage / 10 % 10;
  usage_locals = usage % 10;
  intrinsic_set = intrinsic % 10;
  update_mixed_size_checks();
  if (intrinsic == previous_intrinsic) return false;
  previous_intrinsic = intrinsic;
  return true;
}

void update_mixed_size_checks() {
  // Looks at wordsize_in_force, not wordsize, so a new wordsize has no effect here until it has
  // been copied over. Zero means no default size, and that turns the checks on even without the
  // portability warning.
  mixed_size_checks = portability_mixed_size || wordsize_in_force == 0;
}

// The help text doubles as a marker: a row whose text begins with "debug" is hidden from the help
// screen until the debug switch is on. Rewording such a text changes its visibility.
static bool is_debug_help(const char* help_text) {
  return strncmp(help_text, "debug", 5) == 0;
}

// The brackets show values as they stand at the call, so options applied earlier are reflected in
// them.
void print_help(FILE* out) {
  fprintf(out, "\nCommandline options [default]:");
  for (const auto& s : switch_table) {
    if (is_debug_help(s.help) && !debug) continue;
    fprintf(out, "\n    %c[no]%s", '-', s.name);
    fprintf(out, " [%s]", *s.var ? "yes" : "no");
    fprintf(out, ": %s", s.help);
  }
  for (const auto& s : string_table) {
    if (is_debug_help(s.help) && !debug) continue;
    fprintf(out, "\n    %c%s=str ", '-', s.name);
    // Falls back from the stored string to the list's header word, and to "NONE" for options that
    // have no keyword list.
    const char* shown = s.var->has_value() ? s.var->value().c_str()
                        : s.list          ? s.list->header_word
                                          : "NONE";
    fprintf(out, "[%s]", shown);
    fprintf(out, ": %s", s.help);
    if (s.list) fprintf(out, "\n        Use %c%s=help for list of options", '-', s.name);
  }
  fprintf(out, "\nSettings (legal range) [default]:");
  for (const auto& s : numeric_table) {
    if (is_debug_help(s.help) && !debug) continue;
    fprintf(out, "\n    %c%s=dd ", '-', s.name);
    fprintf(out, "(%d to %d) ", s.min, s.max);
    fprintf(out, "[%d]", *s.var);
    fprintf(out, ": %s", s.help);
  }
  fprintf(out, "\n(First %d chars of option name significant)\n",
          int(OPTION_NAME_CHARS));
}
