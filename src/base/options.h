// Option variables and the option parser.
//
// Every behaviour a user can choose lives in a module-level variable named
// after its option.  Switches are bools, numeric settings ints, string
// settings optional texts; the four warning lists hold one bool per keyword,
// named <list>_<keyword> with '-' written as '_'.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace opt {

// Switches, in help and matching order.
extern bool check, crossref, declare, division;
extern bool extern_;  // the `extern` switch (a C++ keyword)
extern bool help, library, list, novice, project, pure, quiet, reference;
extern bool resources, sixchar, sort, symtab, vcg, version;
extern bool volatile_;  // the `volatile` switch (a C++ keyword)
extern bool debug, global, grammar, hashtable, local, tokens, yydebug;

// Numeric settings.
extern int arguments, array, calltree, columns, common, intrinsic, makedcls;
extern int source, usage, wordsize, wrap;

// The bits of `source`: the source forms accepted besides the standard one.
inline constexpr int SOURCE_DEC_TAB = 1;         // DEC Fortran tab format
inline constexpr int SOURCE_VMS_INCLUDE = 2;     // VMS-style INCLUDE statement
inline constexpr int SOURCE_UNIX_BACKSLASH = 4;  // backslash escapes in strings

// The bits of `arguments` and of `array`: the checks of subprogram
// arguments they select.
inline constexpr int ARGUMENTS_NUMBER = 1;  // number of arguments
inline constexpr int ARGUMENTS_TYPE = 2;    // types of arguments
inline constexpr int ARRAY_DIMENSIONS = 1;  // dimensions of array arguments
inline constexpr int ARRAY_SIZE = 2;        // sizes of array arguments

// `common`: how strictly common blocks are compared, from none to most.
inline constexpr int COMMON_NONE = 0;
inline constexpr int COMMON_MOST_STRICT = 3;

// `calltree`: the low two bits choose the form of the call graph, the
// others are flags.
inline constexpr int CALLTREE_FORM_BITS = 3;
inline constexpr int CALLTREE_TREE = 1;
inline constexpr int CALLTREE_WHO_CALLS = 2;
inline constexpr int CALLTREE_VCG = 3;
inline constexpr int CALLTREE_NO_PRUNE = 4;       // repeat routines printed
inline constexpr int CALLTREE_PROGRAM_ORDER = 8;  // not alphabetical

// The bits of `makedcls` (0: no declaration files).
inline constexpr int MAKEDCLS_DECLARATIONS = 1;
inline constexpr int MAKEDCLS_UNDECLARED_ONLY = 2;
inline constexpr int MAKEDCLS_COMPACT = 4;
inline constexpr int MAKEDCLS_CONTINUATION_LINES = 8;
inline constexpr int MAKEDCLS_KEYWORDS_LOWERCASE = 16;
inline constexpr int MAKEDCLS_VARIABLES_LOWERCASE = 32;
inline constexpr int MAKEDCLS_EXCLUDE_SFTRAN3 = 64;
inline constexpr int MAKEDCLS_ASTERISK_COMMENT = 128;
inline constexpr int MAKEDCLS_LOWERCASE_COMMENT = 256;
inline constexpr int MAKEDCLS_NO_ARRAY_DIMENSIONS = 512;

// The bits of each decimal digit of `usage` (usage_subprogs, usage_common,
// usage_locals).
inline constexpr int USAGE_USED_NOT_DEFINED = 1;
inline constexpr int USAGE_UNUSED = 2;

// The ones digit of `intrinsic` (intrinsic_set): the nonstandard intrinsic
// functions recognised.
inline constexpr int INTRINSIC_F77 = 0;
inline constexpr int INTRINSIC_EXTRA = 1;
inline constexpr int INTRINSIC_UNIX = 2;  // extra and unix
inline constexpr int INTRINSIC_VMS = 3;   // extra and vms
// Its tens digit (RAND and IRAND) and hundreds digit (IARGC): the accepted
// form.
inline constexpr int INTRINSIC_FORM_NO_ARG = 0;
inline constexpr int INTRINSIC_FORM_ONE_ARG = 1;
inline constexpr int INTRINSIC_FORM_EITHER = 2;

// String settings: none until set.
extern std::optional<std::string> f77, include, output, portability, pretty,
    truncation;

// Fortran 77 warning list ("Nonstandard syntax" warnings).
extern bool f77_accept_type, f77_backslash, f77_byte, f77_common_subprog_name,
    f77_continuation, f77_cpp, f77_d_comment, f77_dec_tab, f77_do_enddo,
    f77_double_complex, f77_format_dollarsign, f77_format_edit_descr,
    f77_function_noparen, f77_implicit_none, f77_include, f77_inline_comment,
    f77_internal_list_io, f77_intrinsic, f77_long_line, f77_long_name,
    f77_mixed_common, f77_mixed_expr, f77_name_dollarsign,
    f77_name_underscore, f77_namelist, f77_param_intrinsic,
    f77_param_noparen, f77_pointer, f77_quad_constant, f77_quotemark,
    f77_statement_order, f77_typeless_constant, f77_type_size,
    f77_variable_format, f77_vms_io;

// Portability warning list.
extern bool portability_backslash, portability_common_alignment,
    portability_hollerith, portability_long_string,
    portability_mixed_equivalence, portability_mixed_size,
    portability_real_do, portability_tab;

// Appearance warning list.
extern bool pretty_embedded_space, pretty_continuation, pretty_long_line,
    pretty_missing_space, pretty_multiple_common, pretty_multiple_namelist,
    pretty_parentheses;

// Truncation warning list.
extern bool truncation_int_div_exponent, truncation_int_div_real,
    truncation_int_div_zero, truncation_int_neg_power, truncation_promotion,
    truncation_real_do_index, truncation_real_subscript,
    truncation_significant_figures, truncation_size_demotion,
    truncation_type_demotion;

// Values derived from the settings.
extern int usage_subprogs, usage_common, usage_locals;  // digits of `usage`
extern int intrinsic_set;        // ones digit of `intrinsic`
extern int wordsize_in_force;    // `wordsize` fixed at the first input
extern bool general_checks;      // off for good once `check` is turned off
// The mixed default and explicit size reports: the `mixed-size` keyword,
// or word size 0 (no default size at all).
extern bool mixed_size_checks;
extern bool show_call_tree;      // set at wrap-up from `calltree`

// Set when an `output` name has been given and not yet acted on.
extern bool output_name_pending;

}  // namespace opt

// Applies one option text (its first character, the switch character, is
// skipped).  `source_word` names where it came from in the unknown-option
// message: "commandline" or "startup file".
void apply_option(std::string_view text, const char* source_word);

// Applies a value text to the numeric setting called `name`.  Returns false
// (setting unchanged) when the text is not a number.  Unknown names return
// false too.
bool set_numeric_by_name(std::string_view name, std::string_view value);

// Acts on the string setting `name` that has just received a value.
void apply_string_setting(std::string_view name);

// Applies every option variable from the environment
// ("SCRUTOR_" + upper-case name).
void read_environment_options();

// Finds and applies the startup file.
void read_startup_file();

// The one-time reset that switching `check` off causes, performed the first
// time `check` is found off.  Does nothing when it has already happened.
void check_reset_if_needed();
bool check_reset_done();

// Recomputes the digits of `usage` and `intrinsic`; reports whether the
// `intrinsic` setting changed since it was last applied (and remembers it).
bool update_derived_settings();

// Recomputes mixed_size_checks (also once the word size is fixed).
void update_mixed_size_checks();

void print_help(FILE* stream);

// Puts every option back to its default (start-up state).  For tests.
void reset_options_to_defaults();

// Table access for the environment reader and tests.
struct switch_option {
  const char* name;
  bool* var;
  bool dflt;
  const char* help;
};
struct numeric_option {
  const char* name;
  int* var;
  int min, max, dflt, off, plain, below, above;
  const char* help;
};
struct warning_entry {
  const char* keyword;
  bool* var;
  bool dflt;
  const char* help;
};
struct warning_list {
  const char* title;
  const char* header_word;
  const warning_entry* entries;
  int count;
};
struct string_option {
  const char* name;
  std::optional<std::string>* var;
  const char* on_text;   // nullptr: none
  const char* off_text;  // nullptr: cannot be negated
  const warning_list* list;
  const char* help;
};

extern const switch_option switch_table[];
extern const int switch_count;
extern const numeric_option numeric_table[];
extern const int numeric_count;
extern const string_option string_table[];
extern const int string_count;

bool set_numeric(std::string_view value, const numeric_option& setting);
