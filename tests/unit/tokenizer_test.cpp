// The tokenizer: keyword or name, labels, dotted operators, letters,
// punctuation, illegal characters, preprocessor lines and the appearance
// warnings about blanks.

#include "lexer/tokenizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lexer/keywords.h"
#include "symtab/symtab.h"
#include "tokenizer_support.h"

namespace {

struct words_case {
  const char* source;    // one or more lines of fixed-form source
  const char* expected;  // token_words of its tokens
  bool parse;            // read by the parser, which switches the modes
};

void check_words(TokenizerTest& t, const words_case* cases, size_t n) {
  for (size_t i = 0; i < n; i++) {
    ListCapture out;
    EXPECT_EQ(t.words(cases[i].source, cases[i].parse), cases[i].expected)
        << "source: " << cases[i].source;
  }
}

using KeywordTest = TokenizerTest;

// Blanks are insignificant and nothing is reserved: the statement decides.
TEST_F(KeywordTest, KeywordOrName) {
  const words_case cases[] = {
      // DO loops against assignments to names that begin with DO.
      {"      DO 10 I = 1, 5\n", "DO int:10 id:I = int:1 , int:5", false},
      {"      DO 10 I = 1.5\n", "id:DO10I = real:1.5", false},
      {"      DO10I=1,5\n", "DO int:10 id:I = int:1 , int:5", false},
      {"      DO 10, I = 1, 5\n", "DO int:10 , id:I = int:1 , int:5", false},
      {"      DO I = 1, N\n", "DO id:I = int:1 , id:N", false},
      {"      DO 10 I = F(1, 2), 5\n",
       "DO int:10 id:I = id:F ( int:1 , int:2 ) , int:5", false},
      {"      DO 10 I = F(1, 2)\n", "id:DO10I = id:F ( int:1 , int:2 )",
       false},
      {"      DO 10 I = 'A,B'\n", "id:DO10I = str:'A,B", false},
      {"      DO 10 I(2) = 1, 5\n",
       "id:DO10I ( int:2 ) = int:1 , int:5", false},
      {"      DO\n", "DO", false},
      {"      DO WHILE (X .GT. 0)\n", "DOWHILE ( id:X .GT. int:0 )", false},
      {"      DO 10 WHILE (X)\n", "DO int:10 WHILE ( id:X )", false},
      {"      DO 10, WHILE (X)\n", "DO int:10 , WHILE ( id:X )", false},
      {"      DOUBLE PRECISION X\n", "DOUBLEPRECISION id:X", false},
      {"      DOUBLECOMPLEX Z\n", "DOUBLECOMPLEX id:Z", false},
      {"      DOUBLE = 1\n", "id:DOUBLE = int:1", false},
      {"      X = DO\n", "id:X = id:DO", false},
      // Two-word keywords arrive as one.
      {"      GO TO 10\n", "GOTO int:10", false},
      {"      GOTO 10\n", "GOTO int:10", false},
      {"      GO TO (10, 20), I\n",
       "GOTO ( int:10 , int:20 ) , id:I", false},
      {"      END IF\n", "ENDIF", false},
      {"      ENDIF\n", "ENDIF", false},
      {"      END DO\n", "ENDDO", false},
      {"      END FILE 5\n", "ENDFILE int:5", false},
      {"      END\n", "END", false},
      {"      ENDX = 1\n", "id:ENDX = int:1", false},
      {"      ELSE\n", "ELSE", false},
      {"      ELSE IF (X) THEN\n", "ELSEIF ( id:X ) THEN", true},
      {"      ELSEIF (X) THEN\n", "ELSEIF ( id:X ) THEN", true},
      {"      BLOCK DATA\n", "BLOCKDATA", false},
      {"      BLOCKDATA INIT\n", "BLOCKDATA id:INIT", false},
      // IF: an array element assignment or a logical IF.
      {"      IF(A) = 1\n", "id:IF ( id:A ) = int:1", false},
      {"      IF (A) B = 1\n", "IF ( id:A ) id:B = int:1", true},
      {"      IF (A) GOTO 10\n", "IF ( id:A ) GOTO int:10", true},
      {"      IF (X) THEN\n", "IF ( id:X ) THEN", true},
      {"      IF (X) THEN = 1\n", "IF ( id:X ) id:THEN = int:1", true},
      {"      IF (A(1) .EQ. '(') CALL S\n",
       "IF ( id:A ( int:1 ) .EQ. str:'( ) CALL id:S", true},
      {"      IF (X) READ (5, *) Y\n",
       "IF ( id:X ) READ ( int:5 , * ) id:Y", true},
      // Names glued to keywords, and keywords that are names.
      {"      REALX = 1\n", "id:REALX = int:1", false},
      {"      REAL X\n", "REAL id:X", false},
      {"      REALX\n", "REAL id:X", false},
      {"      REAL*8 X, Y(10)\n",
       "REAL * int:8 id:X , id:Y ( int:10 )", true},
      {"      READ (5, *) X\n", "READ ( int:5 , * ) id:X", false},
      {"      READX = 2\n", "id:READX = int:2", false},
      {"      READ(5) = 2\n", "id:READ ( int:5 ) = int:2", false},
      {"      READ(1)(2:3) = 'AB'\n",
       "id:READ ( int:1 ) ( int:2 : int:3 ) = str:'AB", false},
      {"      CALL SUB(X)\n", "CALL id:SUB ( id:X )", false},
      {"      CALLX(1) = 2\n", "id:CALLX ( int:1 ) = int:2", false},
      {"      CONTINUE\n", "CONTINUE", false},
      {"      CONTINUEX = 1\n", "id:CONTINUEX = int:1", false},
      {"      CHARACTER*(*) C\n", "CHARACTER * ( * ) id:C", true},
      {"      DATA X /1/\n", "DATA id:X / int:1 /", false},
      {"      DATAX = 1\n", "id:DATAX = int:1", false},
      {"      COMMON /B/ X\n", "COMMON / id:B / id:X", false},
      {"      COMMON = 1\n", "id:COMMON = int:1", false},
      {"      FORMAT = 1\n", "id:FORMAT = int:1", false},
      {"      PRINT *, X\n", "PRINT * , id:X", false},
      {"      STOP\n", "STOP", false},
      {"      RETURN\n", "RETURN", false},
      {"      INCLUDE 'defs.f'\n", "INCLUDE str:'defs.f", false},
      {"      OPEN (UNIT=1, FILE='X')\n",
       "OPEN ( id:UNIT = int:1 , id:FILE = str:'X )", false},
      {"      WRITE (6, '(A)') 'X'\n",
       "WRITE ( int:6 , str:'(A) ) str:'X", false},
      {"      SUBROUTINE S(A, *)\n", "SUBROUTINE id:S ( id:A , * )", false},
      {"      PROGRAM MAIN\n", "PROGRAM id:MAIN", false},
      {"      ENTRY E\n", "ENTRY id:E", false},
      // ASSIGN ... TO: TO is a keyword there only.
      {"      ASSIGN 10 TO K\n", "ASSIGN int:10 TO id:K", false},
      {"      TO = 1\n", "id:TO = int:1", false},
      {"      X = TO\n", "id:X = id:TO", false},
      // Statements that begin like keywords but spell none.
      {"      ABC = 1\n", "id:ABC = int:1", false},
      {"      X = 1\n", "id:X = int:1", false},
      // A keyword on a continuation line: only that line is looked at.
      {"      CALL\n     &  S(1)\n", "CALL id:S ( int:1 )", false},
  };
  check_words(*this, cases, std::size(cases));
}

// The walk over the parentheses after IF, CALL and READ decides between a
// keyword and an assignment: names with '$' and '_', tabs, nested groups,
// Hollerith counts and strings whose parentheses do not count, and a
// trailing comment.
TEST_F(KeywordTest, ParenthesesBeforeTheDecision) {
  const words_case cases[] = {
      {"      IF (A$B .EQ. C_D) X = 1\n",
       "IF ( id:A$B .EQ. id:C_D ) id:X = int:1", true},
      {"      IF (A\t.EQ.\tB) X = 1\n", "IF ( id:A .EQ. id:B ) id:X = int:1",
       true},
      {"      IF (A(I, (J))) = 1\n",
       "id:IF ( id:A ( id:I , ( id:J ) ) ) = int:1", false},
      {"      IF (N .EQ. 3H)=() X = 1\n",
       "IF ( id:N .EQ. hol:3H)=( ) id:X = int:1", true},
      {"      IF (C .EQ. ')=(') X = 1\n",
       "IF ( id:C .EQ. str:')=( ) id:X = int:1", true},
      {"      CALL S(A(1), 'X)') \n",
       "CALL id:S ( id:A ( int:1 ) , str:'X) )", false},
      {"      IF (X) = 1 ! (\n", "id:IF ( id:X ) = int:1", false},
      {"      READ (5, 10) (A(I), I = 1, 3)\n",
       "READ ( int:5 , int:10 ) ( id:A ( id:I ) , id:I = int:1 , int:3 )",
       false},
      // The '=' after the parentheses on a continuation line, comment
      // lines between; an '=' only in a string, in a comment, inside the
      // parentheses, or on the next statement decides nothing.
      {"      IF (X)\nC note\n\n     & = 1\n", "id:IF ( id:X ) = int:1", false},
      {"      CALLX(1,\n     &  2)\n     &(3:4) = 'AB'\n",
       "id:CALLX ( int:1 , int:2 ) ( int:3 : int:4 ) = str:'AB", false},
      {"      CALL S(1,\n     &  2)\n      X = 1\n",
       "CALL id:S ( int:1 , int:2 ) ; id:X = int:1", false},
      {"      CALL S('A=B')\n", "CALL id:S ( str:'A=B )", false},
      {"      CALL S(X) ! X = 1\n", "CALL id:S ( id:X )", false},
      {"      IF (X .EQ. (Y = 1)) RETURN\n",
       "IF ( id:X .EQ. ( id:Y = int:1 ) ) id:RETURN", false},
      {"      IF (X) RETURN\n      X = 1\n", "IF ( id:X ) RETURN ; id:X = int:1",
       true},
      // Continuation lines without an '=' before the one that holds it;
      // an '=' only in a comment line between them, in an inline comment
      // or past column 72 of a continuation line.
      {"      CALLX(1,\n     &  2,\nC     Y = 1\n     &  3)\n     & = 4\n",
       "id:CALLX ( int:1 , int:2 , int:3 ) = int:4", false},
      {"      CALL S(1,\nC     Y = 1\n     &  2,\n     &  3)\n      X = 1\n",
       "CALL id:S ( int:1 , int:2 , int:3 ) ; id:X = int:1", false},
      {"      CALL S(1, ! Y = 1\n     &  2) ! Z = 2\n     &  ! W = 3\n",
       "CALL id:S ( int:1 , int:2 )", false},
      {"      CALL S(1,\n     &  2)"
       "                                                              = 3\n",
       "CALL id:S ( int:1 , int:2 )", false},
      {"      IF (X)\n     &  CALL S(1,\n     &  2)\n     &  (3:4) = 'AB'\n",
       "IF ( id:X ) id:CALLS ( int:1 , int:2 ) ( int:3 : int:4 ) = str:'AB", true},
      // The name after the keyword ends its line, before a continuation
      // line, an inline comment, a tab or text past column 72: the line
      // alone does not show what follows it.
      {"      CALL SUB\n     &(1) = 2\n", "id:CALLSUB ( int:1 ) = int:2", false},
      {"      CALL SUB\nC     X = 1\n     &(1) = 2\n",
       "id:CALLSUB ( int:1 ) = int:2", false},
      {"      CALL SUB ! note\n     &(1) = 2\n", "id:CALLSUB ( int:1 ) = int:2",
       false},
      {"      CALL SUB\t\n     &(1) = 2\n", "id:CALLSUB ( int:1 ) = int:2", false},
      {"      CALL SUB"
       "                                                          X\n"
       "     &(1) = 2\n",
       "id:CALLSUB ( int:1 ) = int:2", false},
      {"      CALL SUB\n      X = 1\n", "CALL id:SUB ; id:X = int:1", false},
      {"      CALL SUB ! (1) = 2\n", "CALL id:SUB", false},
  };
  check_words(*this, cases, std::size(cases));
}

TEST_F(KeywordTest, ImplicitStatements) {
  const words_case cases[] = {
      {"      IMPLICIT REAL (A-H, O-Z)\n",
       "IMPLICIT REAL ( let:A - let:H , let:O - let:Z )", true},
      {"      IMPLICIT NONE\n", "IMPLICIT NONE", true},
      {"      IMPLICIT INTEGER (I-N), LOGICAL (L)\n",
       "IMPLICIT INTEGER ( let:I - let:N ) , LOGICAL ( let:L )", true},
      {"      IMPLICIT DOUBLE PRECISION (D)\n",
       "IMPLICIT DOUBLEPRECISION ( let:D )", true},
      {"      IMPLICIT CHARACTER*8 (C)\n",
       "IMPLICIT CHARACTER * int:8 ( let:C )", true},
      // Only type names are keywords in an IMPLICIT list (the parser then
      // rejects the statement, and no letter list follows).
      {"      IMPLICIT READ (R)\n", "IMPLICIT id:READ ( id:R )", true},
      // Letters only inside the list, and letter mode ends with the
      // statement.
      {"      IMPLICIT REAL (A)\n      AB = 1\n",
       "IMPLICIT REAL ( let:A ) ; id:AB = int:1", true},
  };
  check_words(*this, cases, std::size(cases));
}

TEST_F(KeywordTest, ParameterAndFunctionDependOnStatementLevel) {
  const char* parameter = "      PARAMETER X = 1.0\n";
  const char* function = "      REAL FUNCTION F(X)\n";
  ListCapture out;  // the names made of two words have embedded spaces
  modes.unit_start_mode = modes.specification_mode = true;  // no statement yet
  EXPECT_EQ(words(parameter), "PARAMETER id:X = real:1.0");
  EXPECT_EQ(words(function), "REAL FUNCTION id:F ( id:X )");
  EXPECT_EQ(words("      FUNCTION F(X)\n"), "FUNCTION id:F ( id:X )");
  EXPECT_EQ(words("      PARAMETER (X = 1.0)\n"),
            "PARAMETER ( id:X = real:1.0 )");
  modes.unit_start_mode = false;  // among the specification statements
  EXPECT_EQ(words(parameter), "PARAMETER id:X = real:1.0");
  // Inside a unit a function header cannot come.
  EXPECT_EQ(words(function), "REAL id:FUNCTIONF ( id:X )");
  modes.specification_mode = false;  // in the executable part
  // In the executable part it can only be an assignment.
  EXPECT_EQ(words(parameter), "id:PARAMETERX = real:1.0");
  EXPECT_EQ(words("      PARAMETER (X = 1.0)\n"),
            "PARAMETER ( id:X = real:1.0 )");
}

TEST_F(KeywordTest, StatementClass) {
  struct {
    const char* source;
    int cls;
  } cases[] = {
      {"      X = 1\n", tok_identifier},
      {"      ABC = 1\n", tok_identifier},
      {"      REALX = 1\n", tok_identifier},
      {"      CALL S\n", tok_CALL},
      {"      END IF\n", tok_ENDIF},
      {"      DO 10 I = 1, 5\n", tok_DO},
      {"      DO 10 I = 1.5\n", tok_identifier},
      {"      ELSE IF (X) THEN\n", tok_ELSEIF},
      {"      WRITE (6, *) X\n", tok_WRITE},
  };
  ListCapture out;
  for (const auto& c : cases) {
    modes.stmt_class_now = 0;
    read_all(c.source);
    EXPECT_EQ(modes.stmt_class_now, c.cls) << c.source;
  }
  // After a logical IF the statement class is that of the statement it
  // governs.
  read_all("      IF (X) RETURN\n", true);
  EXPECT_EQ(modes.stmt_class_now, tok_RETURN);
}

TEST_F(KeywordTest, KeywordRecordsPointAtTheTable) {
  auto tokens = read_all("      GO TO 10\n");
  ASSERT_GE(tokens.size(), 2u);
  EXPECT_EQ(tokens[0].code, tok_GOTO);
  EXPECT_EQ(tokens[0].text, "GOTO");
  EXPECT_EQ(tokens[0].line, 1u);
  EXPECT_EQ(tokens[0].col, 7u);
  EXPECT_EQ(tokens[1].value, 10);
  EXPECT_EQ(tokens[1].col, 13u);
}

TEST_F(KeywordTest, KeywordIndexFindsEveryTableEntry) {
  int found = 0;
  for (int code = FIRST_KEYWORD_CODE; code <= LAST_KEYWORD_CODE; code++) {
    const keyword_entry* k = keyword_of_code(code);
    if (code == tok_BLOCK || code == tok_DOUBLE || code == tok_GO) {
      EXPECT_EQ(k, nullptr) << code;
      continue;
    }
    ASSERT_NE(k, nullptr) << code;
    EXPECT_EQ(k->code, code);
    found++;
  }
  EXPECT_EQ(found, KEYWORD_COUNT);
  // The matching narrows a sorted range: the table must stay sorted.
  for (int i = 1; i < KEYWORD_COUNT; i++)
    EXPECT_LT(std::string(keyword_table[i - 1].name),
              std::string(keyword_table[i].name));
}

// The tree of letters leads, for every start of a word, to a node exactly
// when some keyword begins that way, and names the keyword spelled there:
// every keyword, and its starts, one letter more or less, and characters
// that are no letters.
TEST(KeywordTable, TreeOfLettersFollowsTheTable) {
  std::vector<std::string> words = {"", "E", "EN", "DO", "Q", "DOUBLEPRECISIONX"};
  for (int i = 0; i < KEYWORD_COUNT; i++) words.push_back(keyword_table[i].name);
  for (const std::string& prefix : words) {
    for (int c = 1; c < 256; c++) {
      const std::string want = prefix + char(c);
      int expect_entry = -1;
      bool expect_found = false;
      for (int i = 0; i < KEYWORD_COUNT; i++) {
        const std::string name = keyword_table[i].name;
        if (name.compare(0, want.size(), want) != 0) continue;
        expect_found = true;
        if (name == want) expect_entry = i;
      }
      int node = 0;
      for (size_t pos = 0; pos < want.size() && (pos == 0 || node != 0); pos++)
        node = keyword_trie_step(node, static_cast<unsigned char>(want[pos]));
      EXPECT_EQ(node != 0, expect_found) << want;
      if (node != 0) {
        EXPECT_EQ(keyword_trie[size_t(node)].entry, expect_entry) << want;
      }
    }
  }
  EXPECT_EQ(keyword_trie[0].entry, -1);
}

// ---- Names ------------------------------------------------------------

TEST_F(TokenizerTest, IdentifiersShareTheirHashSlot) {
  auto tokens = read_all("      ab = Ab + c_1 + $x\n");
  ASSERT_EQ(token_words(tokens), "id:AB = id:AB + id:C_1 + id:$X ; ;");
  EXPECT_EQ(tokens[0].value, tokens[2].value);
  EXPECT_EQ(std::string(slot_name(int(tokens[0].value))), "AB");
  EXPECT_EQ(tokens[0].text, "AB");
  EXPECT_EQ(tokens[4].col, 17u);
  EXPECT_EQ(tokens[6].col, 23u);
}

// Runs of blanks of any length after a name or keyword, up to the end of
// the line and into a continuation line, leave each token at its column.
TEST_F(TokenizerTest, BlankRunsOfAnyLengthKeepTheColumns) {
  for (int run = 1; 7 + 4 + 2 * run + 4 <= 72; run++) {
    const std::string pad(size_t(run), ' ');
    auto tokens = read_all("      CALL" + pad + "SUB" + pad + "(X)\n");
    ASSERT_EQ(token_words(tokens), "CALL id:SUB ( id:X ) ; ;") << run;
    EXPECT_EQ(tokens[1].col, unsigned(11 + run)) << run;
    EXPECT_EQ(tokens[2].col, unsigned(14 + 2 * run)) << run;
    tokens = read_all("      X = A" + pad + "\n     &" + pad + "+ B\n");
    ASSERT_EQ(token_words(tokens), "id:X = id:A + id:B ; ;") << run;
    EXPECT_EQ(tokens[3].line, 2u) << run;
    EXPECT_EQ(tokens[3].col, unsigned(7 + run)) << run;
  }
}

// A name reads the same wherever it stands on the line: far from the end,
// ending just before it, cut by column 72, or going on in a continuation
// line; in either case, with keywords at its start (DO, END, TO).
TEST_F(TokenizerTest, NamesReadTheSameAtAnyColumn) {
  for (int shift = 0; shift + 6 + 17 <= 72; shift++) {
    const std::string pad(size_t(shift), ' ');
    auto tokens = read_all("      " + pad + "x=AbcD+e1*DOX+TOL\n");
    ASSERT_EQ(token_words(tokens), "id:X = id:ABCD + id:E1 * id:DOX + id:TOL ; ;")
        << shift;
    const unsigned cols[] = {7, 8, 9, 13, 14, 16, 17, 20, 21};
    for (size_t i = 0; i < std::size(cols); i++)
      EXPECT_EQ(tokens[i].col, cols[i] + unsigned(shift)) << shift << " " << i;
    EXPECT_EQ(token_words(read_all("      " + pad + "y=a_B$9+z$_Q0(i)\n")),
              "id:Y = id:A_B$9 + id:Z$_Q0 ( id:I ) ; ;")
        << shift;
  }
  ListCapture out;  // the findings about text past column 72
  for (int start = 60; start <= 72; start++) {
    const std::string pad(size_t(start - 9), ' ');
    for (const char* name : {"ABCDEFGH", "ENDABCDE", "DOABCDEF"}) {
      const std::string line = "      X=" + pad + name;
      const std::string kept(name, size_t(std::min(8, 72 - start + 1)));
      EXPECT_EQ(words(line + "\n"), "id:X = id:" + kept) << line;
      EXPECT_EQ(words(line + "\n     &IJ\n"), "id:X = id:" + kept + "IJ") << line;
      EXPECT_EQ(words(line + "\n     &IJ = 1\n"), "id:X = id:" + kept + "IJ = int:1")
          << line;
    }
  }
  // A name that runs into an inline comment or a tab, which end the part
  // of the line read straight.
  for (int start = 9; start <= 24; start++) {
    const std::string pad(size_t(start - 9), ' ');
    for (const char* name : {"A", "AB", "ABCDEFGH", "DOABCDEF"}) {
      EXPECT_EQ(words("      X=" + pad + name + "!C\n"), std::string("id:X = id:") + name)
          << start << name;
      EXPECT_EQ(words("      X=" + pad + name + "\tI\n"),
                std::string("id:X = id:") + name + "I")
          << start << name;
    }
  }
}

TEST_F(TokenizerTest, ArrayNamesComeAsArrayIdentifiers) {
  const int slot = find_hash_slot("ARR");
  local_entry* e = add_local_entry(slot, TYPE_REAL, CLASS_VAR);
  e->is_array = true;
  EXPECT_EQ(words("      X = ARR(1) + ARRX\n"),
            "id:X = arr:ARR ( int:1 ) + id:ARRX");
}

TEST_F(TokenizerTest, MadeUpNamesKeepTheirText) {
  static const char main_name[] = "%MAIN";
  token_rec rec{};
  rec.line = 7;
  make_identifier_token(&rec, main_name);
  EXPECT_EQ(rec.token_code, tok_identifier);
  EXPECT_STREQ(rec.text_ref, "");
  EXPECT_EQ(rec.line, 7u);
  EXPECT_EQ(slot_name(int(rec.value.integer)), main_name);
  token_rec again{};
  make_identifier_token(&again, "%MAIN");
  EXPECT_EQ(again.value.integer, rec.value.integer);
}

// ---- Labels, punctuation and operators --------------------------------

TEST_F(TokenizerTest, LabelsAndPunctuation) {
  const words_case cases[] = {
      {"   10 CONTINUE\n", "#10 CONTINUE", false},
      {"99999 CONTINUE\n", "#99999 CONTINUE", false},
      {"1 0   CONTINUE\n", "#10 CONTINUE", false},
      {"      X = A**2 + B * * 3 // C / D\n",
       "id:X = id:A ** int:2 + id:B ** int:3 // id:C / id:D", false},
      {"      X = C / / D\n", "id:X = id:C // id:D", false},
      {"      X(1:2) = (A)\n", "id:X ( int:1 : int:2 ) = ( id:A )", false},
      {"      X = (.)\n", "id:X = ( . )", false},
      {"      IF (A .LT. B .OR. C <= D) X = $\n",
       "IF ( id:A .LT. id:B .OR. id:C < = id:D ) id:X = id:$", true},
  };
  check_words(*this, cases, std::size(cases));
}

// Punctuation tokens carry their own text and the column where they begin,
// blanks or a continuation line between the two characters of ** and //
// included; the end of a statement carries its mark as text.
TEST_F(TokenizerTest, PunctuationTextsAndColumns) {
  auto tokens = read_all("      X=(A *  *2)// B,C\n      Y = D *\n     & * E\n");
  ASSERT_EQ(token_words(tokens),
            "id:X = ( id:A ** int:2 ) // id:B , id:C ; id:Y = id:D ** id:E ; ;");
  const struct {
    size_t index;
    const char* text;
    unsigned col;
  } expect[] = {{1, "=", 8},   {2, "(", 9},   {4, "**", 12}, {6, ")", 17},
                {7, "//", 18}, {9, ",", 22},  {11, "\x7f", 0}, {15, "**", 13}};
  for (const auto& e : expect) {
    EXPECT_EQ(tokens[e.index].text, e.text) << e.index;
    if (e.col) {
      EXPECT_EQ(tokens[e.index].col, e.col) << e.index;
    }
  }
}

// At the end of a file without a final line feed, the end of the
// statement takes the column of the last character passed one at a time:
// the last blank after a name or a number, the token itself after
// punctuation (whose blanks only the lookahead passes).
TEST_F(TokenizerTest, EndOfStatementColumnAtAnUnendedLastLine) {
  const struct {
    const char* source;
    unsigned col;
  } cases[] = {
      {"      X = TO  ", 14},
      {"      X = 12  ", 14},
      {"      X = A .EQ. B  ", 20},
      {"      X = A +  ", 13},
      {"      X = TO  \n", 14},
  };
  for (const auto& c : cases) {
    ListCapture out;
    const auto tokens = read_all(c.source);
    ASSERT_GE(tokens.size(), 2u) << c.source;
    const read_token& eos = tokens[tokens.size() - 2];
    EXPECT_EQ(eos.code, tok_EOS) << c.source;
    EXPECT_EQ(eos.col, c.col) << c.source;
  }
}

TEST_F(TokenizerTest, DottedOperatorsAndAbbreviations) {
  struct {
    const char* op;
    int code;
    int attr;
    const char* text;
  } cases[] = {
      {".EQ.", tok_relop, 0, ".EQ."},   {".NE.", tok_relop, 1, ".NE."},
      {".LE.", tok_relop, 2, ".LE."},   {".LT.", tok_relop, 3, ".LT."},
      {".GE.", tok_relop, 4, ".GE."},   {".GT.", tok_relop, 5, ".GT."},
      {".AND.", tok_AND, 0, ".AND."},   {".OR.", tok_OR, 0, ".OR."},
      {".NOT.", tok_NOT, 0, ".NOT."},   {".EQV.", tok_EQV, 0, ".EQV."},
      {".NEQV.", tok_NEQV, 0, ".NEQV."},
      {".TRUE.", tok_logical_const, 1, ".TRUE."},
      {".FALSE.", tok_logical_const, 0, ".FALSE."},
      // The first entry whose letters begin with those written.
      {".T.", tok_logical_const, 1, ".TRUE."},
      {".F.", tok_logical_const, 0, ".FALSE."},
      {".E.", tok_relop, 0, ".EQ."},
      {".N.", tok_relop, 1, ".NE."},
      {".L.", tok_relop, 2, ".LE."},
      {".G.", tok_relop, 4, ".GE."},
      {".NEQ.", tok_NEQV, 0, ".NEQV."},
      {".eq.", tok_relop, 0, ".EQ."},
  };
  for (const auto& c : cases) {
    ListCapture out;
    auto tokens = read_all(std::string("      X = Y ") + c.op + " Z\n");
    ASSERT_GE(tokens.size(), 4u) << c.op;
    EXPECT_EQ(tokens[3].code, c.code) << c.op;
    EXPECT_EQ(tokens[3].attr, c.attr) << c.op;
    EXPECT_EQ(tokens[3].text, c.text) << c.op;
    EXPECT_EQ(tokens[3].col, 13u) << c.op;
    EXPECT_EQ(out.text(), "") << c.op;
  }
}

TEST_F(TokenizerTest, PeriodsAfterNumbersAndNames) {
  const words_case cases[] = {
      {"      L = X.EQ.Y\n", "id:L = id:X .EQ. id:Y", false},
      {"      L = 1.EQ.2\n", "id:L = int:1 .EQ. int:2", false},
      {"      L = 1 .EQV. 2\n", "id:L = int:1 .EQV. int:2", false},
      {"      L = 1.AND.2\n", "id:L = int:1 .AND. int:2", false},
      {"      X = 1.E2\n", "id:X = real:1.E2", false},
      {"      X = 1.D0\n", "id:X = dp:1.D0", false},
      {"      L = .NOT.X\n", "id:L = .NOT. id:X", false},
      {"      L = A .E Q. B\n", "id:L = id:A .EQ. id:B", false},
  };
  check_words(*this, cases, std::size(cases));
}

TEST_F(TokenizerTest, BadDottedOperators) {
  {
    ListCapture out;
    auto tokens = read_all("      L = A .XYZ. B\n");
    EXPECT_EQ(token_words(tokens), "id:L = id:A bad id:B ; ;");
    EXPECT_EQ(tokens[3].text, "");
    EXPECT_EQ(out.text(),
              "\n      1       L = A .XYZ. B\n                         ^"
              "\nError near line 1 col 18 file prog.f: Unknown "
              "logical/relational operator or constant");
  }
  {
    // The letters run on past the blank: EQB, with no closing period.
    ListCapture out;
    auto tokens = read_all("      L = A .EQ B\n");
    EXPECT_EQ(token_words(tokens), "id:L = id:A bad ; ;");
    EXPECT_EQ(out.text(),
              "\n      1       L = A .EQ B\n                        ^"
              "\nError near line 1 col 17 file prog.f: Badly formed "
              "logical/relational operator or constant"
              "\n                    ^"
              "\nPossibly misleading appearance near line 1 col 13 file "
              "prog.f: keyword has embedded space"
              "\n                        ^"
              "\nError near line 1 col 17 file prog.f: Unknown "
              "logical/relational operator or constant");
  }
  {
    // Letters known, only the closing period missing.
    file_error_count = 0;
    ListCapture out;
    auto tokens = read_all("      L = A .EQ(B)\n");
    EXPECT_EQ(token_words(tokens), "id:L = id:A .EQ. ( id:B ) ; ;");
    EXPECT_EQ(file_error_count, 1u);
    EXPECT_NE(out.text().find("col 16 file prog.f: Badly formed"),
              std::string::npos);
  }
}

// ---- Characters that cannot begin a token -----------------------------

TEST_F(TokenizerTest, IllegalCharacters) {
  ListCapture out;
  auto tokens = read_all("  X   = 1 & 2\n      Y = 3 \\ 4\n");
  EXPECT_EQ(token_words(tokens),
            "= int:1 int:2 ; id:Y = int:3 int:4 ; ;");
  EXPECT_EQ(out.text(),
            "\n      1   X   = 1 & 2\n          ^"
            "\nError near line 1 col 3 file prog.f: Illegal character"
            "\n                  ^"
            "\nError near line 1 col 11 file prog.f: Illegal character"
            "\n      2       Y = 3 \\ 4\n                    ^"
            "\nError near line 2 col 13 file prog.f: Illegal character");
  EXPECT_EQ(file_error_count, 3u);
}

// Punctuation in the label field cannot begin a token either, with or
// without a blank before it; past it, it is read wherever it stands.
TEST_F(TokenizerTest, PunctuationInTheLabelFieldIsIllegal) {
  ListCapture out;
  auto tokens = read_all(" (=*) X=(1)**2\n");
  EXPECT_EQ(token_words(tokens), "id:X = ( int:1 ) ** int:2 ; ;");
  EXPECT_EQ(file_error_count, 4u) << out.text();
  EXPECT_NE(out.text().find("col 5 file prog.f: Illegal character"),
            std::string::npos);
}

TEST_F(TokenizerTest, PreprocessorLines) {
  {
    ListCapture out;
    auto tokens = read_all("# 100 \"orig.f\"\n      X = 1\n");
    EXPECT_EQ(token_words(tokens), "; id:X = int:1 ; ;");
    EXPECT_EQ(tokens[1].line, 100u);
    EXPECT_EQ(reading_file_name, "orig.f");
    EXPECT_EQ(outer_file_name, "orig.f");
    EXPECT_EQ(out.text(), "");  // a line directive, and cpp is off
  }
  {
    reading_file_name = outer_file_name = "prog.f";
    opt::f77_cpp = true;
    ListCapture out;
    auto tokens = read_all("      Y = 2\n#line 20\n      X = 1\n");
    EXPECT_EQ(reading_file_name, "prog.f");
    EXPECT_EQ(tokens[5].line, 20u);
    // The directive's own line is numbered just before the line it names.
    EXPECT_EQ(out.text(),
              "\n     19 #line 20"
              "\nWarning near line 19 file prog.f: Nonstandard syntax : "
              "preprocessor directive");
  }
  {
    opt::f77_cpp = false;
    ListCapture out;
    auto tokens = read_all("#define X 1\n      X = 1\n");
    EXPECT_EQ(token_words(tokens), "; id:X = int:1 ; ;");
    EXPECT_EQ(out.text(),
              "\n      1 #define X 1"
              "\nWarning near line 1 file prog.f: Nonstandard syntax : "
              "preprocessor directive (not processed)");
  }
}

// ---- Appearance warnings ------------------------------------------------

TEST_F(TokenizerTest, EmbeddedAndMissingSpaces) {
  struct {
    const char* source;
    const char* message;
  } cases[] = {
      {"      DO 10 I = 1.5\n",
       "\n      1       DO 10 I = 1.5\n              ^"
       "\nPossibly misleading appearance near line 1 col 7 file prog.f: "
       "identifier DO10I has embedded space"},
      {"      REALX\n",
       "\n      1       REALX\n                  ^"
       "\nPossibly misleading appearance near line 1 col 11 file prog.f: "
       "identifier X not clearly separated from context"},
      {"      CALLSUB\n",
       "\n      1       CALLSUB\n                  ^"
       "\nPossibly misleading appearance near line 1 col 11 file prog.f: "
       "identifier SUB not clearly separated from context"},
      {"1 0   CONTINUE\n",
       "\n      1 1 0   CONTINUE\n        ^"
       "\nPossibly misleading appearance near line 1 col 1 file prog.f: "
       "label has embedded space"},
      {"      L = A .E Q. B\n",
       "\n      1       L = A .E Q. B\n                    ^"
       "\nPossibly misleading appearance near line 1 col 13 file prog.f: "
       "keyword has embedded space"},
      // Separated by a blank, or split only by a continuation: no finding.
      {"      REAL X\n", ""},
      {"      CALL SUB\n", ""},
      {"      X = ABC\n     &DEF\n", ""},
      {"      X = 2*Y\n", ""},
  };
  for (const auto& c : cases) {
    ListCapture out;
    read_all(c.source);
    EXPECT_EQ(out.text(), c.message) << c.source;
  }
}

// Runs of blanks and tabs, running on past column 72 and into a
// continuation line, are passed as one: a name or number goes on after
// them (the name is then reported as having embedded space), and what
// follows them is the next token.
TEST_F(TokenizerTest, WhiteSpaceRunsInsideAndBetweenTokens) {
  const std::string to_72(58, ' ');
  const struct {
    std::string source;
    const char* words;
    const char* finding;  // the name reported with embedded space, if any
  } cases[] = {
      {"      X = AB  \t  CD\n", "id:X = id:ABCD", "ABCD"},
      {"      Y = EF" + to_72 + "\n     &  GH\n", "id:Y = id:EFGH", "EFGH"},
      {"      Z = 1  \t 2 + IJ\n     &\t\tKL\n", "id:Z = int:1 2 + id:IJKL", "IJKL"},
      {"      REAL  \t M\n", "REAL id:M", nullptr},
      {"      W = X .  EQ. \t Y\n", "id:W = id:X .EQ. id:Y", nullptr},
      {"      V = A  " + to_72.substr(3) + "\n     &  + B\n", "id:V = id:A + id:B", nullptr},
  };
  for (const auto& c : cases) {
    ListCapture out;
    EXPECT_EQ(words(c.source), c.words) << c.source;
    const std::string said = out.text();
    if (c.finding) {
      EXPECT_NE(said.find(std::string("identifier ") + c.finding + " has embedded space"),
                std::string::npos)
          << c.source << said;
    } else {
      EXPECT_EQ(said.find("embedded space"), std::string::npos) << c.source << said;
    }
  }
}

TEST_F(TokenizerTest, AppearanceWarningsFollowTheirSwitches) {
  opt::pretty_embedded_space = false;
  {
    ListCapture out;
    read_all("      DO 10 I = 1.5\n1 0   X = A .E Q. B\n");
    EXPECT_EQ(out.text(), "");
  }
  {
    // Glued to a keyword: still reported under missing-space.
    ListCapture out;
    read_all("      REALX\n");
    EXPECT_NE(out.text().find("identifier X not clearly separated"),
              std::string::npos);
  }
  opt::pretty_missing_space = false;
  {
    ListCapture out;
    read_all("      REALX\n");
    EXPECT_EQ(out.text(), "");
  }
  opt::pretty_embedded_space = true;
  {
    // A name that is both glued and split says it has an embedded space.
    ListCapture out;
    read_all("      REALX Y\n");
    EXPECT_NE(out.text().find("identifier XY has embedded space"),
              std::string::npos);
  }
}

// ---- The token trace ------------------------------------------------------

TEST_F(TokenizerTest, TokenTrace) {
  opt::tokens = true;
  ListCapture out;
  read_all("   10 X = 'A\"B' + 1\n");
  EXPECT_EQ(out.text(),
            "\ntoken 1:4 tok_label (260) \"10\" value 10"
            "\ntoken 1:7 tok_identifier (258) \"X\""
            "\ntoken 1:9 '=' (61) \"=\""
            "\ntoken 1:11 tok_string (268) \"'A\\\"B\" size 3"
            "\ntoken 1:17 '+' (43) \"+\""
            "\ntoken 1:19 tok_integer_const (261) \"1\" value 1"
            "\ntoken 1:19 tok_EOS (127)"
            "\ntoken 1:19 tok_EOS (127)"
            "\ntoken 0:0 tok_EOF (-1)");
}

}  // namespace

namespace {

// Every scanner, in every mode, on text made of awkward pieces: reading
// ends, tokens come in source order, and no string or Hollerith state is
// left behind for the reader (which would stop it from seeing comments).
TEST_F(TokenizerTest, AnyModeOnAnyTextEndsCleanly) {
  const char* const pieces[] = {
      "X",     "DO",   " ",     "10",   "1.",    ".E",  "E5",   "'",
      "''",    "\"",   "3H",    "0H",   "99H",   "Z'",  "'X",   "(",
      ")",     ",",    "=",     ".EQ.", ".",     "*",   "/",    "\\",
      "\\x",   "!",    "\t",    "$",    "_",     "D0",  "Q",    "IF(",
      "FORMAT", "&",   "1 2",   ".T.",  "REAL",  "(1,2)", "'A''B'",
  };
  const int piece_count = int(std::size(pieces));
  uint32_t seed = 12345;
  auto next_random = [&seed]() {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7fff;
  };
  for (int file = 0; file < 300; file++) {
    std::string text;
    const int lines = 1 + int(next_random() % 6);
    for (int l = 0; l < lines; l++) {
      text += next_random() % 4 == 0 ? "     &" : "      ";
      const int n = int(next_random() % 14);
      for (int k = 0; k < n; k++) text += pieces[next_random() % piece_count];
      text += '\n';
    }
    opt::source = next_random() % 2 ? 4 : 0;
    ListCapture out;
    open(text);
    unsigned last_line = 0, last_col = 0;
    int count = 0;
    for (;; count++) {
      modes.format_mode = next_random() % 4 == 0;
      modes.complex_context = next_random() % 2 == 0;
      modes.letter_mode = next_random() % 8 == 0;
      modes.integer_only_context = next_random() % 8 == 0;
      modes.implicit_mode = next_random() % 8 == 0;
      if (next_random() % 4 == 0) window.stmt_start_mode = true;
      const read_token t = next();
      ASSERT_FALSE(window.in_string) << text;
      ASSERT_FALSE(window.in_hollerith) << text;
      ASSERT_LT(count, int(text.size()) + 10) << text;
      if (t.code <= 0) break;
      if (t.code == tok_EOS) continue;
      EXPECT_TRUE(t.line > last_line ||
                  (t.line == last_line && t.col > last_col))
          << text << "token " << token_word(t) << " at " << t.line << ":"
          << t.col;
      last_line = t.line;
      last_col = t.col;
    }
  }
}

}  // namespace
