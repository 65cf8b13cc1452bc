// The generated parser, fed token sequences by a fake token source.
//
// Statements are written as a line of tokens separated by blanks:
//   ;            end of statement          #10      label 10
//   PRINT        keyword (upper case)      x        identifier (lower case)
//   @a           array identifier          ^A       letter (IMPLICIT lists)
//   %I5          edit descriptor           12       integer constant
//   1.5 1d0 1q0  real, double, quad        cplx     complex constant
//   dcplx        double complex constant   'abc'    character constant
//   3Habc        Hollerith constant        .true.   logical constant
//   .lt. .and.   relational and logical operators
//   ** //        power and concatenation   ( , = ...  one-character tokens
//   bad          the tokenizer's bad token code:N   the raw token code N
// Token k of a line (counting from 1) stands in line 1, column k.  A token
// followed by '!' is one that the mode under test must be on for when it is
// read.

#include "parser/grammar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "diag/diag.h"
#include "base/options.h"
#include "lexer/tokenizer.h"
#include "parser/units.h"
#include "symtab/symtab.h"
#include "test_support.h"

namespace {

struct fake_token {
  int code;
  int32_t attr;
  std::string text;
  bool marked;  // followed by '!' in the line
};

// The modes as they stood when a token was read.
struct mode_snapshot {
  bool stmt_start, implicit, letter, format, integer_only, complex;
};

std::vector<fake_token> feed;
size_t feed_next = 0;
std::vector<mode_snapshot> modes_seen;

int next_fake_token(token_rec* value) {
  modes_seen.push_back({window.stmt_start_mode, modes.implicit_mode, modes.letter_mode,
                        modes.format_mode, modes.integer_only_context, modes.complex_context});
  if (feed_next >= feed.size()) return tok_EOF;
  const size_t k = feed_next++;
  const fake_token& t = feed[k];
  value->token_code = t.code;
  value->attr = t.attr;
  value->text_ref = t.text.c_str();
  if (t.code == tok_identifier || t.code == tok_array_identifier)
    value->value.integer = find_hash_slot(t.text.c_str());
  // An integer constant carries its value, as the tokenizer gives it.
  if (t.code == tok_integer_const) value->value.integer = std::stoll(t.text);
  value->line = 1;
  value->col = uint8_t(k + 1);
  // As the tokenizer does: the first word of a statement gives its class,
  // and a token ends the statement start, which comes back at the next
  // statement.
  if (window.stmt_start_mode && t.code != tok_label && t.code != tok_EOS)
    modes.stmt_class_now =
        t.code >= tok_ACCEPT && t.code <= tok_WRITE ? t.code : int(tok_identifier);
  window.stmt_start_mode = t.code == tok_EOS || (window.stmt_start_mode && t.code == tok_label);
  return t.code;
}

// The keywords by spelling: the keyword rows of the token list, each named
// tok_ and its spelling.
const std::map<std::string, int>& keyword_codes() {
  static const std::map<std::string, int> codes = [] {
    std::map<std::string, int> m;
    for (const named_token& t : named_tokens)
      if (t.code >= tok_ACCEPT && t.code <= tok_WRITE)
        m[std::string(t.name).substr(4)] = t.code;
    return m;
  }();
  return codes;
}

bool all_of(const std::string& s, const char* allowed) {
  return !s.empty() && s.find_first_not_of(allowed) == std::string::npos;
}

std::string upper(std::string s) {
  for (char& c : s) c = char(toupper((unsigned char)c));
  return s;
}

fake_token make_token(std::string w) {
  bool marked = false;
  if (w.size() > 1 && w.back() == '!') {
    marked = true;
    w.pop_back();
  }
  static const std::map<std::string, int> dotted = {
      {".and.", tok_AND}, {".or.", tok_OR},   {".eqv.", tok_EQV},
      {".neqv.", tok_NEQV}, {".not.", tok_NOT},
  };
  static const std::map<std::string, int> relops = {
      {".eq.", 0}, {".ne.", 1}, {".le.", 2}, {".lt.", 3}, {".ge.", 4},
      {".gt.", 5},
  };
  auto tok = [&](int code, int32_t attr = 0) {
    return fake_token{code, attr, w, marked};
  };
  const auto& keywords = keyword_codes();
  if (w == ";") return tok(tok_EOS);
  if (w == "**") return tok(tok_power);
  if (w == "//") return tok(tok_concat);
  if (w == "bad") return tok(tok_bad_token);
  if (w == "cplx") return tok(tok_complex_const);
  if (w == "dcplx") return tok(tok_dcomplex_const);
  if (w == ".true.") return tok(tok_logical_const, 1);
  if (w == ".false.") return tok(tok_logical_const, 0);
  if (w.rfind("code:", 0) == 0) return tok(std::stoi(w.substr(5)));
  if (dotted.count(w)) return tok(dotted.at(w));
  if (relops.count(w)) return tok(tok_relop, relops.at(w));
  if (keywords.count(w)) return tok(keywords.at(w));
  if (w.size() == 1 && strchr("$()*+,-./:<=>", w[0])) return tok(w[0]);
  if (w[0] == '#') return tok(tok_label, std::stoi(w.substr(1)));
  if (w[0] == '^') return tok(tok_letter, toupper((unsigned char)w[1]));
  if (w[0] == '%') return tok(tok_edit_descriptor);
  if (w[0] == '\'') return tok(tok_string);
  if (w[0] == '@') {
    w = upper(w.substr(1));
    return tok(tok_array_identifier);
  }
  if (isdigit((unsigned char)w[0]) || w[0] == '.') {
    const size_t h = w.find('H');
    if (h != std::string::npos && all_of(w.substr(0, h), "0123456789"))
      return tok(tok_hollerith);
    if (all_of(w, "0123456789")) return tok(tok_integer_const);
    if (w.find('q') != std::string::npos) return tok(tok_quad_const);
    if (w.find('d') != std::string::npos) return tok(tok_dp_const);
    return tok(tok_real_const);
  }
  if (islower((unsigned char)w[0])) {
    w = upper(w);
    return tok(tok_identifier);
  }
  ADD_FAILURE() << "no token is written " << w;
  return tok(tok_bad_token);
}

void load(const std::string& line) {
  feed.clear();
  feed_next = 0;
  modes_seen.clear();
  std::istringstream words(line);
  std::string w;
  while (words >> w) feed.push_back(make_token(w));
}

class GrammarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_options_to_defaults();
    opt::wrap = 0;  // messages on one line
    reading_file_name = "t.f";
    reset_file_counts();
    reset_tokenizer_for_run();
    grammar_token_source = next_fake_token;
  }
  void TearDown() override {
    grammar_token_source = nullptr;
    reset_tokenizer_for_run();
    reset_options_to_defaults();
  }

  // Parses one line of tokens; `output` gets what went to the listing.
  int parse(const std::string& line) {
    load(line);
    return parse_loaded();
  }

  int parse_loaded() {
    reset_file_counts();
    // Each parse starts outside any program unit.
    reset_tokenizer_for_file();
    reset_parser_for_file();
    reset_unit_tables();
    ListCapture out;
    const int status = run_grammar();
    output = out.text();
    return status;
  }

  // The rules reduced while parsing the line, taken from the parser's trace,
  // interleaved with the tokens shifted.
  struct trace_event {
    bool is_rule;
    int rule;
    std::string token;  // the symbol name as the trace shows it
  };
  std::vector<trace_event> trace(const std::string& line) {
    opt::yydebug = true;
    testing::internal::CaptureStderr();
    const int status = parse(line);
    const std::string text = testing::internal::GetCapturedStderr();
    opt::yydebug = false;
    EXPECT_EQ(status, 0) << line;
    std::vector<trace_event> events;
    std::istringstream lines(text);
    std::string l;
    const std::string shifting = "Shifting token ";
    const std::string reducing = "Reducing stack by rule ";
    while (std::getline(lines, l)) {
      if (l.rfind(shifting, 0) == 0) {
        const std::string rest = l.substr(shifting.size());
        events.push_back({false, 0, rest.substr(0, rest.find(" ("))});
      } else if (l.rfind(reducing, 0) == 0) {
        events.push_back({true, std::stoi(l.substr(reducing.size())), ""});
      }
    }
    return events;
  }

  std::vector<int> rules_reduced(const std::string& line) {
    std::vector<int> rules;
    for (const auto& e : trace(line))
      if (e.is_rule) rules.push_back(e.rule);
    return rules;
  }

  std::string output;
};

// ---- Statements the grammar accepts -------------------------------------

TEST_F(GrammarTest, AcceptsEveryStatementForm) {
  const char* const statements[] = {
      // File structure.
      "",
      ";",
      "; ; ;",
      "#10 CONTINUE ;",
      "END ;",
      "#99 END ;",
      "INCLUDE 'defs.inc' ;",
      // Unit headers and ENTRY.
      "PROGRAM p ;",
      "FUNCTION f ( a , b ) ;",
      "FUNCTION f ( ) ;",
      "FUNCTION f ;",
      "INTEGER FUNCTION f ( a ) ;",
      "REAL * 8 FUNCTION f ( x ) ;",
      "DOUBLEPRECISION FUNCTION f ( x ) ;",
      "DOUBLE PRECISION FUNCTION f ;",
      "CHARACTER FUNCTION f ( x ) ;",
      "CHARACTER * 8 FUNCTION f ( x ) ;",
      "CHARACTER * ( * ) FUNCTION f ( x ) ;",
      "SUBROUTINE s ;",
      "SUBROUTINE s ( ) ;",
      "SUBROUTINE s ( a , * , @b ) ;",
      "BLOCKDATA ;",
      "BLOCKDATA init ;",
      "BLOCK DATA ;",
      "BLOCK DATA init ;",
      "ENTRY e ;",
      "ENTRY e ( a , * ) ;",
      // DIMENSION, EQUIVALENCE, COMMON, NAMELIST.
      "DIMENSION a ( 10 ) , b ( 0 : n , * ) ;",
      "DIMENSION c ( 2 : * ) , d ( n + 1 , - 1 : 1 ) ;",
      "EQUIVALENCE ( a , b ) , ( c ( 1 ) , d , e ( 2 : 3 ) , f ( 1 ) ( 2 : 3 ) ) ;",
      "EQUIVALENCE ( a , b , c ) ;",
      "COMMON x , y ;",
      "COMMON / b / x , y ( 10 ) ;",
      "COMMON // x ;",
      "COMMON / / x ;",
      "COMMON x / b / y , / c / z ;",
      "COMMON / a / x y ;",
      "COMMON x , ;",
      "NAMELIST / g / a , b / h / c ;",
      "NAMELIST / g / a b , ;",
      // Type statements.
      "INTEGER i , j ( 10 ) ;",
      "REAL x ;",
      "COMPLEX z ;",
      "LOGICAL l ;",
      "INTEGER * 2 k ;",
      "LOGICAL * 1 b ;",
      "DOUBLEPRECISION d ;",
      "DOUBLE PRECISION d ;",
      "DOUBLECOMPLEX z ;",
      "DOUBLE COMPLEX z ;",
      "BYTE b ;",
      "CHARACTER c , d * 8 , e ( 10 ) * ( * ) , f * ( n + 1 ) ;",
      "CHARACTER * 10 s , t ;",
      "CHARACTER * 10 , s ;",
      "CHARACTER * ( * ) s ;",
      "CHARACTER * ( 2 * n ) s ( 3 ) ;",
      // IMPLICIT, PARAMETER, EXTERNAL, INTRINSIC, POINTER, SAVE.
      "IMPLICIT REAL ( ^A - ^H , ^O - ^Z ) , INTEGER ( ^I - ^N ) ;",
      "IMPLICIT NONE ;",
      "IMPLICIT CHARACTER * 8 ( ^C ) ;",
      "IMPLICIT CHARACTER * ( * ) ( ^C ) ;",
      "IMPLICIT DOUBLEPRECISION ( ^D ) , INTEGER * 2 ( ^I ) ;",
      "IMPLICIT LOGICAL ( ^$ , ^_ ) ;",
      "PARAMETER ( n = 10 , m = n * 2 ) ;",
      "PARAMETER ( s = 'abc' // 'd' , c = cplx ) ;",
      "PARAMETER n = 10 ;",
      "EXTERNAL f , g ;",
      "INTRINSIC sin , cos ;",
      "POINTER ( p , q ) , ( r , s ( 10 ) ) ;",
      "SAVE ;",
      "SAVE a , / c / , @b ;",
      // DATA.
      "DATA x / 1 / ;",
      "DATA x , y / 2 * 0 , 1.5 / , z / - 1 / ;",
      "DATA x / 1 / y / 2 / ;",
      "DATA c / n * 0 / , d / + 2 , pi / , e / 1d0 , cplx , dcplx , 1q0 / ;",
      "DATA s / 'abc' / , h / 3Habc / , l / .true. / ;",
      "DATA s ( 1 : 2 ) / 'ab' / , @a ( 1 ) / 0 / ;",
      "DATA ( @a ( i ) , i = 1 , 10 ) / 10 * 0 / ;",
      "DATA ( ( @b ( i , j ) , i = 1 , 2 ) , j = 1 , 3 , 1 ) / 6 * 1 / ;",
      // Assignment and statement functions.
      "x = 1 ;",
      "@a = 1 ;",
      "@a ( i , j + 1 ) = 2 ;",
      "s ( 1 : 2 ) = 'ab' ;",
      "s ( : ) = t ;",
      "s ( : 2 ) = t ;",
      "s ( 2 : ) = t ;",
      "@a ( i ) ( 2 : 3 ) = 'ab' ;",
      "f ( x , y ) = x + y ;",
      "f ( @a ) = 1 ;",
      "f ( ) = 1 ;",
      // Expressions.
      "x = - a ** 2 ;",
      "x = + a - b * c / d ;",
      "x = a ** b ** c ;",
      "x = a // b // c ;",
      "x = a // b ** c ;",
      "x = a * ( - b ) ;",
      "l = ( a .lt. b ) .eqv. ( c .lt. d ) ;",
      "l = .not. a .and. b .or. c .neqv. d ;",
      "l = .not. a .eq. b ;",
      "l = a + 1 .ge. b // c ;",
      "x = f ( x ) ( 1 : 2 ) ;",
      "x = @a ( i ) ( 2 : 3 ) ;",
      "x = s ( 1 : 2 ) // s ( : n ) ;",
      "x = f ( ) + g ( a , b + 1 , @c ( 2 ) , @c ) ;",
      "x = 1 + 2.5 - 1d0 * 1q0 / cplx ** dcplx ;",
      "x = 'a' // 3Habc ;",
      "l = .true. .or. .false. ;",
      // ASSIGN and GO TO.
      "ASSIGN 10 TO k ;",
      "GOTO 10 ;",
      "GO TO 10 ;",
      "GOTO ( 10 , 20 , 30 ) i ;",
      "GOTO ( 10 , 20 ) , i + 1 ;",
      "GO TO ( 10 ) , i ;",
      "GOTO k ;",
      "GOTO k ( 10 , 20 ) ;",
      "GOTO k , ( 10 , 20 ) ;",
      // IF.
      "IF ( x ) 10 , 20 , 30 ;",
      "IF ( l ) x = 1 ;",
      "IF ( l ) GOTO 10 ;",
      "IF ( l ) CALL s ( 1 ) ;",
      "IF ( l ) READ ( 5 ) x ;",
      "IF ( l ) THEN ;",
      "ELSE IF ( l ) THEN ;",
      "ELSEIF ( l ) THEN ;",
      "ELSE ;",
      "ENDIF ;",
      "END IF ;",
      // DO.
      "DO 10 i = 1 , 10 ;",
      "DO 10 , i = 1 , 10 , 2 ;",
      "DO i = 1 , n ;",
      "DO 10 x = 0.5 , 1.5 , 0.1 ;",
      "DO 10 WHILE ( l ) ;",
      "DO 10 , WHILE ( l ) ;",
      "DO WHILE ( i .lt. n ) ;",
      "DOWHILE ( l ) ;",
      "ENDDO ;",
      "END DO ;",
      "#10 CONTINUE ;",
      // STOP, PAUSE, CALL, RETURN.
      "STOP ;",
      "STOP 1 ;",
      "STOP 'done' ;",
      "STOP code ;",
      "PAUSE ;",
      "PAUSE 'wait' ;",
      "CALL s ;",
      "CALL s ( ) ;",
      "CALL s ( a , * 10 , b + 1 , cplx ) ;",
      "RETURN ;",
      "RETURN 1 ;",
      "RETURN i + 1 ;",
      // Input and output.
      "READ ( 5 , * ) a , b ;",
      "READ ( 5 ) x ;",
      "READ ( 5 ) ;",
      "READ ( 5 , 100 ) , x ;",
      "READ ( u ) x , y ;",
      "READ ( unit = 5 , fmt = * , end = 99 ) x ;",
      "READ ( 5 , '(I5)' ) x ;",
      "READ ( s , * ) x ;",
      "READ ( * , * ) x ;",
      "READ ( 5 , * ) ( @a ( i ) , i = 1 , n ) ;",
      "READ ( 5 , * ) ( ( @b ( i , j ) , j = 1 , 2 ) , i = 1 , 3 , 1 ) ;",
      "READ * , x ;",
      "READ * ;",
      "READ 100 , x , y ;",
      "READ 100 ;",
      "READ f ;",
      "ACCEPT * , x ;",
      "ACCEPT 100 ;",
      "WRITE ( 6 , * ) x , 'abc' , a + 1 ;",
      "WRITE ( 6 , 100 ) ;",
      "WRITE ( * , * ) ( @a ( i ) , i = 1 , n ) ;",
      "WRITE ( unit = 6 , fmt = '(A)' ) s ;",
      "PRINT * , x , y ;",
      "PRINT 100 ;",
      "PRINT '(A)' , s ;",
      "TYPE * , x ;",
      "TYPE 100 ;",
      "REWIND 5 ;",
      "REWIND iu ;",
      "REWIND ( 5 ) ;",
      "REWIND ( unit = 5 , iostat = k ) ;",
      "BACKSPACE 5 ;",
      "BACKSPACE * ;",
      "BACKSPACE ( 5 ) ;",
      "BACKSPACE ( unit = 5 , err = 10 ) ;",
      "ENDFILE 5 ;",
      "ENDFILE ( 5 ) ;",
      "END FILE 5 ;",
      "END FILE ( 5 ) ;",
      "OPEN ( 5 , file = 'x' , status = 'old' ) ;",
      "OPEN ( unit = 5 , readonly ) ;",
      "OPEN ( * ) ;",
      "CLOSE ( 5 ) ;",
      "CLOSE ( unit = 5 , status = 'keep' ) ;",
      "INQUIRE ( file = 'x' , exist = l ) ;",
      // FORMAT.
      "#100 FORMAT ( ) ;",
      "#100 FORMAT ( %I5 , 2 %X , %F10.2 ) ;",
      "#100 FORMAT ( 'abc' , 3Habc / %A // %A : %A . %A , $ ) ;",
      "#100 FORMAT ( 3 ( %A , : ) , 2 ( %I2 ( %I3 ) ) ) ;",
      "#100 FORMAT ( - 1 %P , + 2 %X , %E12.4 ) ;",
      "#100 FORMAT ( < n > %I5 , < n + 1 > %X ) ;",
  };
  for (const char* s : statements) {
    EXPECT_EQ(parse(s), 0) << s;
    EXPECT_EQ(count_of(output, "parse error"), 0) << s << output;
  }
}

TEST_F(GrammarTest, ManyStatementsInOneFile) {
  EXPECT_EQ(parse("SUBROUTINE s ( a ) ; INTEGER a ; #10 a = a + 1 ; "
                  "IF ( a .lt. 10 ) GOTO 10 ; END ; "
                  "PROGRAM p ; CALL s ( 1 ) ; END ;"),
            0);
  EXPECT_EQ(output, "");
}

// The parenthesised unit of READ, BACKSPACE, ENDFILE and REWIND is the
// control list, not a parenthesised format or unit expression.
TEST_F(GrammarTest, ParenthesisedUnitIsTheControlList) {
  const struct {
    const char* text;
    int stmt_rule;
  } cases[] = {
      {"READ ( 5 ) x ;", 299},        {"READ ( 5 ) ;", 298},
      {"READ ( 5 ) , x ;", 300},      {"READ ( u ) x , y ;", 299},
      {"READ ( 5 , 10 ) x ;", 299},   {"READ 10 , x ;", 302},
      {"READ 10 ;", 301},             {"BACKSPACE ( 5 ) ;", 335},
      {"BACKSPACE 5 ;", 334},         {"ENDFILE ( 5 ) ;", 338},
      {"END FILE ( 5 ) ;", 338},      {"ENDFILE 5 ;", 337},
      {"REWIND ( 5 ) ;", 342},        {"REWIND ( iu ) ;", 342},
      {"REWIND iu ;", 341},
  };
  for (const auto& c : cases) {
    const std::vector<int> rules = rules_reduced(c.text);
    EXPECT_NE(std::find(rules.begin(), rules.end(), c.stmt_rule), rules.end())
        << c.text << " is not reduced by rule " << c.stmt_rule;
    // The unit is never a parenthesised expression (rule 431).
    EXPECT_EQ(std::find(rules.begin(), rules.end(), 431), rules.end())
        << c.text;
  }
  // A parenthesised unit cannot go on as an expression.
  EXPECT_EQ(parse("BACKSPACE ( 5 ) + 1 ;"), 0);
  EXPECT_EQ(count_of(output, "parse error"), 1);
}

// Both spellings of the two-word statements reach the same statement rules.
TEST_F(GrammarTest, TwoWordKeywords) {
  const struct {
    const char* text;
    int rule;
  } cases[] = {
      {"BLOCK DATA ;", 101},          {"BLOCKDATA ;", 102},
      {"DOUBLE PRECISION x ;", 160},  {"DOUBLEPRECISION x ;", 161},
      {"DOUBLE COMPLEX x ;", 162},    {"DOUBLECOMPLEX x ;", 163},
      {"GOTO 10 ;", 257},             {"GO TO 10 ;", 258},
      {"ELSE IF ( l ) THEN ;", 266},  {"ELSEIF ( l ) THEN ;", 269},
      {"ENDIF ;", 271},               {"END IF ;", 272},
      {"END DO ;", 283},              {"ENDDO ;", 284},
      {"ENDFILE 5 ;", 339},           {"END FILE 5 ;", 340},
      {"DO WHILE ( l ) ;", 275},      {"DOWHILE ( l ) ;", 277},
  };
  for (const auto& c : cases) {
    const std::vector<int> rules = rules_reduced(c.text);
    EXPECT_NE(std::find(rules.begin(), rules.end(), c.rule), rules.end())
        << c.text << " is not reduced by rule " << c.rule;
  }
}

// ---- Operator precedence and grouping -----------------------------------

// The order in which the operator rules are reduced, between the tokens
// shifted, shows how an expression groups: "x + x * x <mul> <add>" is
// x + (x * x).  Names and constants are all shown as x.
TEST_F(GrammarTest, OperatorsGroupByPrecedence) {
  const std::map<int, std::string> operator_rules = {
      {404, "eqv"}, {405, "neqv"}, {407, "or"},  {409, "and"},
      {411, "not"}, {413, "rel"},  {415, "neg"}, {416, "pos"},
      {417, "add"}, {418, "sub"},  {420, "div"}, {421, "mul"},
      {423, "pow"}, {425, "cat"},  {431, "paren"},
  };
  const std::map<std::string, std::string> token_names = {
      {"tok_power", "**"},   {"tok_concat", "//"}, {"tok_relop", ".rel."},
      {"tok_AND", ".and."},  {"tok_OR", ".or."},   {"tok_EQV", ".eqv."},
      {"tok_NEQV", ".neqv."}, {"tok_NOT", ".not."}, {"tok_EOS", ";"},
  };
  const struct {
    const char* text;
    const char* grouping;
  } cases[] = {
      {"x = - a ** 2 ;", "x = - x ** x <pow> <neg> ;"},
      {"x = a ** b ** c ;", "x = x ** x ** x <pow> <pow> ;"},
      {"x = a // b // c ;", "x = x // x <cat> // x <cat> ;"},
      {"x = a // b ** c ;", "x = x // x <cat> ** x <pow> ;"},
      {"x = a + b * c ;", "x = x + x * x <mul> <add> ;"},
      {"x = a - b - c ;", "x = x - x <sub> - x <sub> ;"},
      {"x = a / b * c ;", "x = x / x <div> * x <mul> ;"},
      {"x = - a * b + c ;", "x = - x * x <mul> <neg> + x <add> ;"},
      {"x = + a ;", "x = + x <pos> ;"},
      {"x = ( a + b ) * c ;", "x = ( x + x <add> ) <paren> * x <mul> ;"},
      {"l = a .or. b .and. c ;", "x = x .or. x .and. x <and> <or> ;"},
      {"l = a .or. b .eqv. c ;", "x = x .or. x <or> .eqv. x <eqv> ;"},
      {"l = a .eqv. b .neqv. c ;", "x = x .eqv. x <eqv> .neqv. x <neqv> ;"},
      {"l = .not. a .lt. b .and. c ;",
       "x = .not. x .rel. x <rel> <not> .and. x <and> ;"},
      {"l = a + b .lt. c // d ;", "x = x + x <add> .rel. x // x <cat> <rel> ;"},
  };
  for (const auto& c : cases) {
    std::string grouping;
    for (const auto& e : trace(c.text)) {
      std::string piece;
      if (e.is_rule) {
        if (operator_rules.count(e.rule))
          piece = "<" + operator_rules.at(e.rule) + ">";
      } else if (e.token == "end of file") {
        continue;
      } else if (token_names.count(e.token)) {
        piece = token_names.at(e.token);
      } else if (e.token.size() == 3 && e.token[0] == '\'') {
        piece = e.token.substr(1, 1);
      } else {
        piece = "x";
      }
      if (piece.empty()) continue;
      if (!grouping.empty()) grouping += ' ';
      grouping += piece;
    }
    EXPECT_EQ(grouping, c.grouping) << c.text;
  }
}

TEST_F(GrammarTest, RejectsMisplacedOperators) {
  const char* const statements[] = {
      "l = a .lt. b .lt. c ;",  // relational operators do not associate
      "l = a .eq. b .ne. c ;",
      "x = 2 * - a ;",          // a sign only begins an arithmetic expression
      "x = a + - b ;",
      "x = a ** - b ;",
      "x = - - a ;",
      "l = .not. .not. a ;",
      "l = a .and. .and. b ;",
      "x = a * ;",
      "x = ( a ;",
      "x = a ) ;",
  };
  for (const char* s : statements) {
    EXPECT_EQ(parse(s), 0) << s;
    EXPECT_EQ(count_of(output, "parse error"), 1) << s << output;
  }
}

// ---- Statements the grammar rejects ---------------------------------------

TEST_F(GrammarTest, RejectsMalformedStatements) {
  const char* const statements[] = {
      "#10 ;",                // a label with nothing after it
      "f ( 1 ) = 2 ;",        // statement function with a constant argument
      "f ( x + 1 ) = 2 ;",
      "f ( x ( 1 ) ) = 2 ;",
      "x = ;",
      "x ;",
      "DOUBLE x ;",
      "GO 10 ;",
      "BLOCK ;",
      "END x ;",
      "PROGRAM ;",
      "CALL ;",
      "ELSE IF ( l ) ;",
      "IF ( l ) THEN x ;",
      "IF ( l ) END ;",       // END is not an executable statement
      "IF ( l ) PROGRAM p ;",
      "IF ( l ) IF ( m ) x = 1 ;",  // nor is an IF or DO statement
      "IF ( l ) DO 10 i = 1 , 2 ;",
      "IF ( l ) ENDDO ;",
      "IMPLICIT REAL ( a - h ) ;",  // letters must come as letter tokens
      "IMPLICIT REAL ^A ;",
      "COMMON / b x ;",
      "DIMENSION a ;",
      "DATA x / / ;",
      "FORMAT %I5 ;",
      "FORMAT ( %I5 ;",
      "READ ( 5 x ;",
      "OPEN 5 ;",
      "x = bad ;",            // the tokenizer's bad token
      "x = code:342 ;",       // the placeholder class
      "x = code:343 ;",
      "x = code:344 ;",       // above the last token code
      "x = code:1000 ;",
      "x = code:33 ;",        // a character without a token of its own
      "x = code:256 ;",       // the parser's own error code
      "x = code:257 ;",
  };
  for (const char* s : statements) {
    EXPECT_EQ(parse(s), 0) << s;
    EXPECT_EQ(count_of(output, "parse error"), 1) << s << output;
  }
}

// ---- Error recovery -------------------------------------------------------

TEST_F(GrammarTest, RecoveryResumesAtTheNextStatement) {
  const struct {
    const char* text;
    int errors;
  } cases[] = {
      {"x = = ; y = 1 ;", 1},
      // The rest of the bad statement is skipped without further reports.
      {"x = = = ( ( ) ) ) , PRINT ; y = 1 ;", 1},
      // An error in the very next statement is reported again.
      {"x = = ; y = = ; z = = ;", 3},
      {"x = = ; ; y = = ;", 2},
      {") ; y = 1 ;", 1},
      {"#10 x = = ; #20 y = 1 ;", 1},
      {"IF ( l ) x = = ; y = 1 ;", 1},
      {"SUBROUTINE s ( ; x = 1 ; END ;", 1},
      {"#10 ; #20 ; x = 1 ;", 2},
      {"bad ; bad ; x = 1 ;", 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parse(c.text), 0) << c.text;
    EXPECT_EQ(count_of(output, "parse error"), c.errors) << c.text << output;
  }
}

TEST_F(GrammarTest, EndOfInputWhileRecoveringGivesUp) {
  const char* const inputs[] = {"x = =", "x", "x = 1 ; y = (", "PRINT"};
  for (const char* s : inputs) {
    EXPECT_EQ(parse(s), 1) << s;
    EXPECT_EQ(count_of(output, "parse error"), 1) << s << output;
  }
}

TEST_F(GrammarTest, NoTokenSourceIsAnEmptyFile) {
  grammar_token_source = nullptr;
  EXPECT_EQ(parse_loaded(), 0);
  EXPECT_EQ(output, "");
}

// ---- Stack depth ----------------------------------------------------------

// x = ((...(a + 1)...)) with `depth` parentheses.
std::string nested_text(int depth) {
  std::string line = "x = ";
  for (int i = 0; i < depth; i++) line += "( ";
  line += "a + 1 ";
  for (int i = 0; i < depth; i++) line += ") ";
  line += "; y = 1 ;";
  return line;
}

void load_nested(int depth) { load(nested_text(depth)); }

TEST_F(GrammarTest, StacksGrowUpToTenThousandEntries) {
  load_nested(9000);
  EXPECT_EQ(parse_loaded(), 0);
  EXPECT_EQ(output, "");
}

TEST_F(GrammarTest, StackOverflowStopsTheParse) {
  load_nested(10000);
  EXPECT_EQ(parse_loaded(), 2);
  EXPECT_EQ(count_of(output, "parser stack overflow"), 1) << output;
  EXPECT_EQ(count_of(output, "parse error"), 0) << output;
  EXPECT_EQ(file_error_count, 1u);
  // The rest of the file is not read.
  EXPECT_LT(feed_next, feed.size());
}

// ---- Tokenizer modes ------------------------------------------------------

// For each line, the tokens marked '!' must be read with the mode on and all
// others with it off: a mode switched by a rule takes effect for the next
// token read after the reduction.
// ---- The parser without the trace ----------------------------------------

// Runs without the trace use a parser of their own, made from the same
// grammar by another skeleton; it must take the same path as the traced
// one: the same reports, the same result and the same tokens read.
TEST_F(GrammarTest, QuietParserActsAsTheTracedOne) {
  std::vector<std::string> inputs = {
      "x = a + b * c ; l = .not. a .lt. b .and. c ;",
      "SUBROUTINE s ( a , b ) ; CALL f ( a , * 10 ) ; END ;",
      "#10 FORMAT ( %I5 ) ; READ ( 5 , #10 ) x ; END ;",
      "x = = ; y = 1 ;",
      "x = = = ( ( ) ) ) , PRINT ; y = 1 ;",
      "x = = ; y = = ; z = = ;",
      "#10 ; #20 ; x = 1 ;",
      "bad ; bad ; x = 1 ;",
      "x = code:256 ; y = 1 ;",
      "x = code:1000 ;",
      "IF ( l ) IF ( m ) x = 1 ; END ;",
      "x = =",
      "x = 1 ; y = (",
      "PRINT",
      "",
  };
  // Across the first growth of the stacks (the trace prints the whole
  // stack at each step, so the deepest parses are left to the tests above).
  for (int depth : {150, 250}) inputs.push_back(nested_text(depth));
  for (const std::string& text : inputs) {
    const int quiet_status = parse(text);
    const std::string quiet_output = output;
    const size_t quiet_read = feed_next;

    opt::yydebug = true;
    testing::internal::CaptureStderr();
    const int traced_status = parse(text);
    const std::string trace_text = testing::internal::GetCapturedStderr();
    opt::yydebug = false;
    EXPECT_NE(trace_text, "");

    const std::string shown = text.substr(0, 60);
    EXPECT_EQ(quiet_status, traced_status) << shown;
    EXPECT_EQ(quiet_output, output) << shown;
    EXPECT_EQ(quiet_read, feed_next) << shown;
  }
}

TEST_F(GrammarTest, ModesSwitchBeforeTheNextTokenIsRead) {
  enum mode { stmt_start, implicit, letter, format, integer_only, complex };
  const struct {
    mode m;
    const char* text;
  } cases[] = {
      {stmt_start, "IF! ( l ) x! = 1 ; y! = 2 ;"},
      {stmt_start, "IF! ( l ) THEN! ;"},
      {stmt_start, "ELSEIF! ( l ) THEN! ;"},
      {stmt_start, "IMPLICIT! REAL ( ^A ) , INTEGER! ( ^I ) , LOGICAL! ( ^L ) ;"},
      {implicit, "IMPLICIT REAL! (! ^A! -! ^H! )! ,! INTEGER! (! ^I! )! ;! x = 1 ;"},
      {implicit, "IMPLICIT NONE! ;! x = 1 ;"},
      {letter, "IMPLICIT REAL ( ^A! -! ^H! )! , INTEGER ( ^I! )! ; x = 1 ;"},
      {format, "FORMAT (! %I5! ,! <! n > %X! ,! 'a'! )! ;! x = 1 ;"},
      {format, "FORMAT (! %I5! ;! x = 1 ;"},  // error recovery ends it
      {integer_only, "GOTO 10! ; x = 10 ;"},
      {integer_only, "GO TO 10! ;"},
      {integer_only, "ASSIGN 10! TO k ;"},
      {integer_only, "GOTO (! 10! , 20! ) i ;"},
      // The first label is the lookahead that decides the arithmetic IF.
      {integer_only, "IF ( x ) 10 , 20! , 30! ;"},
      {integer_only, "DO 10! i = 1 , 2 ;"},
      {integer_only, "DO 10! , i = 1 , 2 ;"},
      {integer_only, "DO i! = 1 , 2 ;"},
      {integer_only, "CALL s ( * 10! , x ) ;"},
      {integer_only, "INTEGER *! 2! i! ;! x = 1 ;"},
      {integer_only, "CHARACTER *! 8! s! ;! x = 1 ;"},
      {integer_only, "GOTO ;! x = 1 ;"},  // error recovery ends it
      {complex, "x = 1! ;! y = 2! ;!"},
      {complex, "IF ( l! )! x = 1! ;!"},
      {complex, "ELSEIF ( l! )! THEN ;"},
      {complex, "DO WHILE ( l! )! ;!"},
      {complex, "DO 10 WHILE ( l! )! ;!"},
      {complex, "DOWHILE ( l! )! ;!"},
      {complex, "CALL s (! 1! ,! 2! )! ;"},
      {complex, "CALL s (! )! ;"},
      {complex, "CALL s ;!"},
      {complex, "WRITE ( 6 , * ) x! ,! y! ;!"},
      {complex, "WRITE ( 6 , * ) ;!"},
      {complex, "PRINT * , x! ;!"},
      {complex, "TYPE * , x! ;!"},
      {complex, "DATA x / 1! ,! 2! /! ;"},
      {complex, "PARAMETER ( n =! 1! )! ;"},
      {complex, "PARAMETER n =! 1! ;!"},
      // A function reference switches it on for its arguments and puts back
      // what it found.
      {complex, "READ ( 5 ) @a ( f ( 1! )! ) ;"},
      {complex, "READ ( 5 ) @a ( s ( 1! :! 2! )! ) ;"},
      {complex, "x = f! (! 1! )! +! 1! ;!"},
      {complex, "x = (! ;! y = 1! ;!"},  // error recovery ends it
  };
  for (const auto& c : cases) {
    load(c.text);
    parse_loaded();
    ASSERT_GE(modes_seen.size(), feed.size()) << c.text;
    std::string expected, seen;
    for (size_t k = 0; k < feed.size(); k++) {
      const mode_snapshot& s = modes_seen[k];
      const bool on[] = {s.stmt_start, s.implicit,     s.letter,
                         s.format,     s.integer_only, s.complex};
      const std::string& w = feed[k].text;
      expected += w + (feed[k].marked ? "! " : " ");
      seen += w + (on[c.m] ? "! " : " ");
    }
    EXPECT_EQ(seen, expected) << c.text;
  }
}

// ---- Reports of nonstandard constructs ------------------------------------

TEST_F(GrammarTest, ExtensionsAreReportedWhenTheirKeywordIsOn) {
  bool* const keywords[] = {
      &opt::f77_include,           &opt::f77_do_enddo,
      &opt::f77_function_noparen,  &opt::f77_namelist,
      &opt::f77_type_size,         &opt::f77_double_complex,
      &opt::f77_byte,              &opt::f77_implicit_none,
      &opt::f77_name_dollarsign,   &opt::f77_name_underscore,
      &opt::f77_param_noparen,     &opt::f77_pointer,
      &opt::f77_accept_type,       &opt::f77_format_dollarsign,
      &opt::f77_variable_format,   &opt::f77_quad_constant,
      &opt::portability_hollerith,
      // The assignments of the constants are truncations too.
      &opt::truncation_size_demotion, &opt::truncation_type_demotion,
  };
  const char* const nonstandard = "Nonstandard syntax";
  const struct {
    const char* text;
    bool* keyword;
    unsigned col;  // 0: no report
    const char* message;
  } cases[] = {
      {"INCLUDE 'f' ;", &opt::f77_include, 1, nonstandard},
      {"DOWHILE ( l ) ;", &opt::f77_do_enddo, 1, nonstandard},
      {"DO WHILE ( l ) ;", &opt::f77_do_enddo, 1, nonstandard},
      {"DO 10 WHILE ( l ) ;", &opt::f77_do_enddo, 1, nonstandard},
      {"DO i = 1 , 2 ;", &opt::f77_do_enddo, 1, nonstandard},
      {"ENDDO ;", &opt::f77_do_enddo, 1, nonstandard},
      {"END DO ;", &opt::f77_do_enddo, 1, nonstandard},
      {"DO 10 i = 1 , 2 ;", &opt::f77_do_enddo, 0, nullptr},
      {"FUNCTION f ;", &opt::f77_function_noparen, 3,
       "Nonstandard syntax : parentheses required"},
      {"INTEGER FUNCTION fun ;", &opt::f77_function_noparen, 6,
       "Nonstandard syntax : parentheses required"},
      {"FUNCTION f ( ) ;", &opt::f77_function_noparen, 0, nullptr},
      {"NAMELIST / g / a ;", &opt::f77_namelist, 1, nonstandard},
      {"INTEGER * 2 i ;", &opt::f77_type_size, 3, nonstandard},
      {"REAL * 8 FUNCTION f ( x ) ;", &opt::f77_type_size, 3, nonstandard},
      {"IMPLICIT LOGICAL * 1 ( ^L ) ;", &opt::f77_type_size, 4, nonstandard},
      {"INTEGER i ;", &opt::f77_type_size, 0, nullptr},
      {"CHARACTER * 8 s ;", &opt::f77_type_size, 0, nullptr},
      {"DOUBLE COMPLEX z ;", &opt::f77_double_complex, 1, nonstandard},
      {"DOUBLECOMPLEX z ;", &opt::f77_double_complex, 1, nonstandard},
      {"BYTE b ;", &opt::f77_byte, 1, nonstandard},
      {"IMPLICIT NONE ;", &opt::f77_implicit_none, 2, nonstandard},
      {"IMPLICIT REAL ( ^$ ) ;", &opt::f77_name_dollarsign, 4,
       "Nonstandard syntax : nonalphabetic character"},
      {"IMPLICIT REAL ( ^A - ^_ ) ;", &opt::f77_name_underscore, 6,
       "Nonstandard syntax : nonalphabetic character"},
      {"IMPLICIT REAL ( ^$ - ^_ ) ;", &opt::f77_name_dollarsign, 4,
       "Nonstandard syntax : nonalphabetic character"},
      {"IMPLICIT REAL ( ^_ ) ;", &opt::f77_name_dollarsign, 0, nullptr},
      {"IMPLICIT REAL ( ^A - ^Z ) ;", &opt::f77_name_dollarsign, 0, nullptr},
      {"PARAMETER n = 1 ;", &opt::f77_param_noparen, 1, nonstandard},
      {"PARAMETER ( n = 1 ) ;", &opt::f77_param_noparen, 0, nullptr},
      {"POINTER ( p , q ) ;", &opt::f77_pointer, 1, nonstandard},
      {"ACCEPT * , x ;", &opt::f77_accept_type, 1, nonstandard},
      {"ACCEPT 10 ;", &opt::f77_accept_type, 1, nonstandard},
      {"TYPE * , x ;", &opt::f77_accept_type, 1, nonstandard},
      {"TYPE 10 ;", &opt::f77_accept_type, 1, nonstandard},
      {"FORMAT ( %I5 , $ ) ;", &opt::f77_format_dollarsign, 5, nonstandard},
      {"FORMAT ( < n > %I5 ) ;", &opt::f77_variable_format, 3, nonstandard},
      {"x = 1q0 ;", &opt::f77_quad_constant, 3,
       "Nonstandard syntax : quad precision constant"},
      {"x = 1d0 ;", &opt::f77_quad_constant, 0, nullptr},
      {"x = 3Habc ;", &opt::portability_hollerith, 3,
       "hollerith constant may not be portable"},
      {"DATA h / 3Habc / ;", &opt::portability_hollerith, 0, nullptr},
  };
  for (const auto& c : cases) {
    for (bool* k : keywords) *k = false;
    *c.keyword = true;
    EXPECT_EQ(parse(c.text), 0) << c.text;
    if (c.col == 0) {
      EXPECT_EQ(output, "") << c.text;
    } else {
      const std::string at = "line 1 col " + std::to_string(c.col) + " ";
      EXPECT_EQ(count_of(output, at), 1) << c.text << output;
      EXPECT_EQ(count_of(output, c.message), 1) << c.text << output;
      EXPECT_EQ(file_warning_count, 1u) << c.text << output;
      EXPECT_EQ(file_error_count, 0u) << c.text << output;
    }
    // Never reported with the keyword off.
    *c.keyword = false;
    parse(c.text);
    EXPECT_EQ(output, "") << c.text << " with the keyword off";
  }
}

}  // namespace
