#!/bin/bash
# Builds the automaton report of the grammar and checks its figures and the
# two choices that precedence settles.
#   usage: grammar_counts.sh <bison> <grammar.y>
set -u
bison=$1
grammar=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
report=$work/grammar.output

if ! "$bison" -Wall --report=all --report-file="$report" \
    -o "$work/grammar.cpp" "$grammar" 2>"$work/messages"; then
  echo "bison failed:"
  cat "$work/messages"
  exit 1
fi
if [ -s "$work/messages" ]; then
  echo "bison reported:"
  cat "$work/messages"
  exit 1
fi

failures=0
expect() {  # what, expected, found
  if [ "$2" != "$3" ]; then
    echo "$1: expected $2, found $3"
    failures=$((failures + 1))
  fi
}

# Lines of one section of the report: from its title to the next title.
section() {
  awk -v title="$1" '$0 == title {on = 1; next} on && /^[^ ]/ {exit} on' "$report"
}

# Symbols are numbered terminals first: $end is 0, the undefined token 2
# (which the report does not list among the terminals), and $accept, the
# first nonterminal, takes the number that counts the terminals.
rules=$(section "Grammar" | grep -cE '^ +[0-9]+ ')
terminals=$(section "Nonterminals, with rules where they appear" |
            sed -nE 's/^    \$accept \(([0-9]+)\)$/\1/p')
nonterminals=$(section "Nonterminals, with rules where they appear" |
               grep -cE '^    [^ ]+ \([0-9]+\)$')
last_symbol=$(section "Nonterminals, with rules where they appear" |
              sed -nE 's/^    [^ ]+ \(([0-9]+)\)$/\1/p' | tail -1)
states=$(grep -cE '^State [0-9]+$' "$report")

expect "rules (with rule 0)" 476 "$rules"
expect "terminals" 103 "$terminals"
expect "nonterminals (with \$accept)" 240 "$nonterminals"
expect "symbols" 343 "$((last_symbol + 1))"
expect "states" 819 "$states"

# Each rule number stands where the grammar's own numbering puts it: rule 344
# is unit_id -> expr, rule 413 the relational operator.
expect "rule 344" "unit_id: expr" \
       "$(section "Grammar" | sed -nE 's/^ +344 (.*)$/\1/p')"
expect "rule 413" "| rel_expr tok_relop rel_expr" \
       "$(section "Grammar" | sed -nE 's/^ +413 +(.*)$/\1/p')"

expect "unresolved conflicts" 0 "$(grep -c 'conflicts:' "$report")"

# Precedence settles exactly two choices: the non-associative relational
# operator, and ')' after the unit expression of READ, BACKSPACE, ENDFILE and
# REWIND.
resolved=$(grep 'Conflict between' "$report" | sed 's/^ *//' | sort)
expected_resolved="Conflict between rule 344 and token ')' resolved as reduce (%left ')').
Conflict between rule 413 and token tok_relop resolved as an error (%nonassoc tok_relop)."
expect "precedence decisions" "$expected_resolved" "$resolved"

unit_state=$(awk '/^State [0-9]+$/ {s = $2} /Conflict between rule 344/ {print s}' "$report")
# The states that reach it on expr, named by the keyword whose '(' they follow.
reached_from=$(awk -v target="$unit_state" '
  /^State [0-9]+$/ {keyword = ""}
  match($0, /[a-z_]+_keyword \x27\(\x27 •/) {
    keyword = substr($0, RSTART, RLENGTH - 8)
  }
  $1 == "expr" && $NF == target {print (keyword == "" ? "other" : keyword)}
' "$report" | sort | tr '\n' ' ')
expect "states leading to the unit decision" \
       "backspace_keyword endfile_keyword read_keyword rewind_keyword " \
       "$reached_from"

if [ "$failures" -ne 0 ]; then
  echo "report kept as grammar.output in $PWD"
  cp "$report" grammar.output
  exit 1
fi
echo "476 rules, 103 terminals, 240 nonterminals, 343 symbols, 819 states"
