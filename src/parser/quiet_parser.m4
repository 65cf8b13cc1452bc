# -*- C -*-
# The parser of grammar.y without its trace, for the runs that do not ask
# for it: Bison writes it from this skeleton, with the same tables and the
# same actions as the traced parser that its own yacc.c skeleton makes.
#
# The automaton is Bison's and is walked the same way: the same states are
# entered, the same actions run with the same values, and syntax errors,
# error recovery and the stack limits behave as in the traced parser (the
# tests run both on the same input).  What differs is the bookkeeping of
# the walk:
# - the lookahead is translated to its symbol once, when it is read;
# - the depth of the stacks is checked only where they grow (a shift, an
#   empty rule, the error token), and the final state only after a shift,
#   the only way into it;
# - for each rule one record holds its length, where its left-hand side's
#   goto entries start, and whether it has one symbol and no action;
# - a rule of one symbol without an action only changes the state on top
#   of the stack: its value is the symbol's value, already in place.
#
# The skeleton knows only what grammar.y uses: a pure pull parser, one
# value type without locations, no destructors, a custom syntax-error
# report, no YYBACKUP.

m4_include(b4_skeletonsdir/[c.m4])

# What grammar.y asks for, which is all this skeleton makes.
m4_if(b4_percent_define_get([[api.pure]]), [full], [],
      [m4_fatal([quiet_parser.m4 makes a pure parser: %define api.pure full])])
m4_if(b4_percent_define_get([[parse.error]]), [custom], [],
      [m4_fatal([quiet_parser.m4 reports syntax errors by yyreport_syntax_error: %define parse.error custom])])
b4_locations_if([m4_fatal([quiet_parser.m4 keeps no locations])])
# The trace is the other parser's; this one makes none.
b4_parse_trace_if([], [])
m4_define([b4_pure_flag], [[2]])
m4_define([b4_pure_if], [$1])

# $$ and $N in the actions, as in yacc.c: the value being built and the
# values on the stack.
m4_define([b4_lhs_value],
[b4_symbol_value(yyval, [$1], [$2])])
m4_define([b4_rhs_value],
[b4_symbol_value([yyvsp@{b4_subtract([$2], [$1])@}], [$3], [$4])])

# The parser's integer tables, as constants the compiler can read.
m4_define([b4_quiet_table_define],
[static constexpr b4_int_type_for([$2]) yy$1[[]] =
{
  $2
};
])

# The numbers of the rules that have an action, each followed by a comma:
# the actions once more, each case giving only its rule number.
m4_define([b4_rule_number_of_case], [$1, ])
m4_define([b4_rules_with_actions],
[m4_pushdef([b4_case], m4_defn([b4_rule_number_of_case]))b4_actions[]m4_popdef([b4_case])])

b4_output_begin([b4_parser_file_name])[
/* Made by Bison from ]b4_file_name[ with the skeleton quiet_parser.m4.  */

]b4_percent_code_get([[top]])[
#define YYSTYPE         ]b4_api_PREFIX[STYPE
#define yyparse         ]b4_prefix[parse
#define yylex           ]b4_prefix[lex
#define yyerror         ]b4_prefix[error

]b4_user_pre_prologue[
]b4_cast_define[
]b4_null_define[

]b4_percent_code_get([[requires]])[
]b4_token_enums_defines[
]b4_declare_yylstype[
int yyparse (void);
]b4_percent_code_get([[provides]])[
]b4_declare_symbol_enum[

]b4_user_post_prologue[
]b4_percent_code_get[
]b4_c99_int_type_define[

#include <cstddef>
#include <cstdlib>

/* The state number after the start symbol and the end of input.  */
#define YYFINAL  ]b4_final_state_number[
/* The last index in yytable.  */
#define YYLAST   ]b4_last[
#define YYNTOKENS  ]b4_tokens_number[
#define YYNNTS  ]b4_nterms_number[
#define YYNRULES  ]b4_rules_number[
#define YYNSTATES  ]b4_states_number[
/* The highest token code the tokenizer may return.  */
#define YYMAXUTOK   ]b4_code_max[

typedef yytype_int16 yy_state_t;

static constexpr ]b4_int_type_for([b4_translate])[ yytranslate[] =
{
  ]b4_translate[
};

/* The symbol of token code YYX.  */
#define YYTRANSLATE(YYX)                                \
  (0 <= (YYX) && (YYX) <= YYMAXUTOK                     \
   ? YY_CAST (yysymbol_kind_t, yytranslate[YYX])        \
   : ]b4_symbol_prefix[YYUNDEF)

#define YYPACT_NINF (]b4_pact_ninf[)
#define yypact_value_is_default(Yyn) \
  ]b4_table_value_equals([[pact]], [[Yyn]], [b4_pact_ninf], [YYPACT_NINF])[
#define YYTABLE_NINF (]b4_table_ninf[)
#define yytable_value_is_error(Yyn) \
  ]b4_table_value_equals([[table]], [[Yyn]], [b4_table_ninf], [YYTABLE_NINF])[

]b4_integral_parser_tables_map([b4_quiet_table_define])[

/* What the walk needs of each rule.  Rules are numbered from 1 here (the
   report's numbers plus one); 0 stands for none.  */
struct alignas (8) yyrule_shape
{
  /* Where the goto entries of the left-hand side start in yytable, and
     the state it goes to when yycheck has no entry for the state below.  */
  yytype_int16 pgoto;
  yytype_int16 defgoto;
  /* The number of symbols on the right-hand side.  */
  yytype_int8 length;
  /* One symbol and no action: $$ is $1, already in place on the stack.  */
  bool in_place;
};

static constexpr int yyacting_rules[] = { ]b4_rules_with_actions[-1 };

static constexpr struct yyrule_shapes_t
{
  yyrule_shape of[YYNRULES + 1] = {};
  constexpr yyrule_shapes_t ()
  {
    for (int yyr = 1; yyr <= YYNRULES; yyr++)
      {
        const int yylhs = yyr1[yyr] - YYNTOKENS;
        of[yyr].pgoto = yypgoto[yylhs];
        of[yyr].defgoto = yydefgoto[yylhs];
        of[yyr].length = yyr2[yyr];
        of[yyr].in_place = yyr2[yyr] == 1;
      }
    for (int yyi = 0; yyacting_rules[yyi] >= 0; yyi++)
      of[yyacting_rules[yyi]].in_place = false;
  }
} yyrule_shapes;

/* Only a shift enters the final state.  */
static_assert (yystos[YYFINAL] == ]b4_symbol(eof, kind)[);

/* The stack entries a parse may use, and the entries each stack has to
   begin with.  */
#ifndef YYINITDEPTH
# define YYINITDEPTH 200
#endif
#ifndef YYMAXDEPTH
# define YYMAXDEPTH 10000
#endif

#define yyerrok         (yyerrstatus = 0)
#define yyclearin       (yychar = ]b4_symbol(empty, id)[)

#define YYACCEPT        goto yyacceptlab
#define YYABORT         goto yyabortlab
#define YYERROR         goto yyerrorlab
#define YYNOMEM         goto yyexhaustedlab

#define YYRECOVERING()  (!!yyerrstatus)

/* What the syntax-error report is told: the stack and the lookahead.  */
typedef struct
{
  yy_state_t *yyssp;
  yysymbol_kind_t yytoken;
} yypcontext_t;

static int yyreport_syntax_error (const yypcontext_t *yyctx);

/* The state reached from the state STATE_BELOW by the left-hand side of a
   rule of shape SHAPE.  */
static inline int
yygoto_state (const yyrule_shape& yyshape, int yystate_below)
{
  const int yyi = yyshape.pgoto + yystate_below;
  return 0 <= yyi && yyi <= YYLAST && yycheck[yyi] == yystate_below
         ? yytable[yyi]
         : yyshape.defgoto;
}

int
yyparse (void)
{
  /* The lookahead: its token code (or empty), symbol and value.  */
  int yychar = ]b4_symbol(empty, id)[;
  yysymbol_kind_t yytoken = ]b4_symbol(empty, kind)[;
  YYSTYPE yylval = YYSTYPE ();

  int yystate = 0;
  /* Tokens to shift before the next syntax error is reported.  */
  int yyerrstatus = 0;

  /* The stacks of states and of values, side by side.  */
  std::ptrdiff_t yystacksize = YYINITDEPTH;
  yy_state_t yyssa[YYINITDEPTH];
  yy_state_t *yyss = yyssa;
  yy_state_t *yyssp = yyss;
  YYSTYPE yyvsa[YYINITDEPTH];
  YYSTYPE *yyvs = yyvsa;
  YYSTYPE *yyvsp = yyvs;

  int yyn;
  int yyresult;
  /* The value of the rule being reduced, and its length (kept to zero
     when no symbol is to be popped).  */
  YYSTYPE yyval;
  int yylen = 0;

  goto yysetstate;

/* Push the state yystate (the value stack has just been pushed).  */
yynewstate:
  yyssp++;

yysetstate:
  *yyssp = YY_CAST (yy_state_t, yystate);
  if (yyss + yystacksize - 1 <= yyssp)
    {
      /* Full: both stacks get twice the room, up to YYMAXDEPTH.  */
      const std::ptrdiff_t yysize = yyssp - yyss + 1;
      if (YYMAXDEPTH <= yystacksize)
        YYNOMEM;
      yystacksize *= 2;
      if (YYMAXDEPTH < yystacksize)
        yystacksize = YYMAXDEPTH;
      yy_state_t *yyss1 = YY_CAST (yy_state_t *,
        std::malloc (YY_CAST (size_t, yystacksize) * sizeof (yy_state_t)));
      YYSTYPE *yyvs1 = YY_CAST (YYSTYPE *,
        std::malloc (YY_CAST (size_t, yystacksize) * sizeof (YYSTYPE)));
      if (!yyss1 || !yyvs1)
        {
          std::free (yyss1);
          std::free (yyvs1);
          YYNOMEM;
        }
      for (std::ptrdiff_t yyi = 0; yyi < yysize; yyi++)
        {
          yyss1[yyi] = yyss[yyi];
          yyvs1[yyi] = yyvs[yyi];
        }
      if (yyss != yyssa)
        {
          std::free (yyss);
          std::free (yyvs);
        }
      yyss = yyss1;
      yyvs = yyvs1;
      yyssp = yyss + yysize - 1;
      yyvsp = yyvs + yysize - 1;
    }

  if (yystate == YYFINAL)
    YYACCEPT;

/* The action of state yystate, with the lookahead when it needs one.  */
yybackup:
  yyn = yypact[yystate];
  if (yypact_value_is_default (yyn))
    goto yydefault;

  if (yychar == ]b4_symbol(empty, id)[)
    {
      yychar = yylex (&yylval);
      if (yychar <= ]b4_symbol(eof, id)[)
        {
          yychar = ]b4_symbol(eof, id)[;
          yytoken = ]b4_symbol(eof, kind)[;
        }
      else if (yychar == ]b4_symbol(error, id)[)
        {
          /* A tokenizer that reports the error itself: recover at once,
             with the undefined token as the lookahead.  */
          yychar = ]b4_symbol(undef, id)[;
          yytoken = ]b4_symbol(undef, kind)[;
          goto yyerrlab1;
        }
      else
        yytoken = YYTRANSLATE (yychar);
    }

  yyn += yytoken;
  if (yyn < 0 || YYLAST < yyn || yycheck[yyn] != yytoken)
    goto yydefault;
  yyn = yytable[yyn];
  if (yyn <= 0)
    {
      if (yytable_value_is_error (yyn))
        goto yyerrlab;
      yyn = -yyn;
      goto yyreduce;
    }

  /* Shift the lookahead.  */
  if (yyerrstatus)
    yyerrstatus--;
  yystate = yyn;
  *++yyvsp = yylval;
  yychar = ]b4_symbol(empty, id)[;
  goto yynewstate;

/* The state's default reduction, if it has one.  */
yydefault:
  yyn = yydefact[yystate];
  if (yyn == 0)
    goto yyerrlab;

/* Reduce by rule yyn.  */
yyreduce:
  {
    const yyrule_shape& yyshape = yyrule_shapes.of[yyn];
    if (yyshape.in_place)
      {
        /* $$ = $1, in place: only the state on top changes.  */
        yystate = yygoto_state (yyshape, yyssp[-1]);
        *yyssp = YY_CAST (yy_state_t, yystate);
        goto yybackup;
      }
    yylen = yyshape.length;
  }

  /* $$ starts as $1 (for an empty rule, whatever lies above the top).  */
  yyval = yyvsp[1-yylen];

  switch (yyn)
    {
]b4_user_actions[
      default: break;
    }

  yyvsp -= yylen;
  yyssp -= yylen;
  *++yyvsp = yyval;
  yystate = yygoto_state (yyrule_shapes.of[yyn], *yyssp);
  if (yylen == 0)
    goto yynewstate;
  /* The stacks are no deeper than before the reduction.  */
  yylen = 0;
  *++yyssp = YY_CAST (yy_state_t, yystate);
  goto yybackup;

/* A syntax error.  */
yyerrlab:
  yytoken = yychar == ]b4_symbol(empty, id)[ ? ]b4_symbol(empty, kind)[ : YYTRANSLATE (yychar);
  if (!yyerrstatus)
    {
      yypcontext_t yyctx = {yyssp, yytoken};
      if (yyreport_syntax_error (&yyctx) == 2)
        YYNOMEM;
    }

  if (yyerrstatus == 3)
    {
      /* The lookahead after the last error could not be used either: end
         of input ends the parse, any other token is dropped.  */
      if (yychar <= ]b4_symbol(eof, id)[)
        {
          if (yychar == ]b4_symbol(eof, id)[)
            YYABORT;
        }
      else
        yychar = ]b4_symbol(empty, id)[;
    }
  goto yyerrlab1;

/* An error raised by an action with YYERROR.  */
yyerrorlab:
  if (0)
    YYERROR;
  yyvsp -= yylen;
  yyssp -= yylen;
  yylen = 0;
  yystate = *yyssp;
  goto yyerrlab1;

/* Pop states until one shifts the error token, and shift it.  */
yyerrlab1:
  yyerrstatus = 3;
  for (;;)
    {
      yyn = yypact[yystate];
      if (!yypact_value_is_default (yyn))
        {
          yyn += ]b4_symbol(error, kind)[;
          if (0 <= yyn && yyn <= YYLAST && yycheck[yyn] == ]b4_symbol(error, kind)[)
            {
              yyn = yytable[yyn];
              if (0 < yyn)
                break;
            }
        }
      if (yyssp == yyss)
        YYABORT;
      yyvsp--;
      yyssp--;
      yystate = *yyssp;
    }
  *++yyvsp = yylval;
  yystate = yyn;
  goto yynewstate;

yyacceptlab:
  yyresult = 0;
  goto yyreturnlab;

yyabortlab:
  yyresult = 1;
  goto yyreturnlab;

yyexhaustedlab:
  yyerror ("memory exhausted");
  yyresult = 2;
  goto yyreturnlab;

yyreturnlab:
  if (yyss != yyssa)
    {
      std::free (yyss);
      std::free (yyvs);
    }
  return yyresult;
}

]b4_percent_code_get([[epilogue]])[]dnl
b4_epilogue[]dnl
b4_output_end
