#!/usr/bin/env bash
# Holds the manual page to the program's own help screens:
# - the page renders without a single groff warning;
# - every option of `scrutor -debug -help` has an entry under OPTIONS that
#   is headed exactly as the help screen writes it (-[no]list, -wrap=dd,
#   -f77=str) and states the same default (and range), and every entry
#   there names an option the program has;
# - every keyword of each `-LIST=help` screen has an entry in the section
#   titled like that screen, the special keywords have theirs under WARNING
#   LISTS, and no section has an entry for a keyword its list lacks.
# Usage: man_page.sh SCRUTOR MANPAGE.  Exits 77 (skipped) without groff.
set -u
scrutor=${1:?usage: man_page.sh SCRUTOR MANPAGE}
page=${2:?usage: man_page.sh SCRUTOR MANPAGE}
# The help screens are taken in a scratch directory.
[[ $scrutor == /* ]] || scrutor=$PWD/$scrutor

if ! command -v groff > /dev/null; then
  echo "SKIPPED: groff not found, so the manual page cannot be rendered" \
       "(install the groff-base package; tools/build.sh does so as root)"
  exit 77
fi

status=0
fail() { echo "$page: $*"; status=1; }

warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1 > /dev/null)
[ -z "$warnings" ] || fail "groff warns while rendering it:"$'\n'"$warnings"

# Plain text without wrapping: every paragraph is one line, entry headings
# start at column 8 and their text follows on the next line (or on the same
# line, after the tag, when the tag is short).
text=$(groff -man -Tascii -P-c -P-b -P-u -rLL=1000n "$page" 2> /dev/null)

# The help screens, unaffected by the caller's settings: no SCRUTOR_*
# variables, no startup file in the current or the home directory.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
screen() { (cd "$scratch" && env -i HOME="$scratch" "$scrutor" "$@"); }

# section TITLE INDENT: the lines under the heading TITLE, a section heading
# (INDENT "", ending at the next section) or a subsection heading (INDENT
# "   ", ending at the next section or subsection).
section() {
  awk -v head="$2$1" -v depth="${#2}" '
    $0 == head { inside = 1; next }
    inside && match($0, /^ *[^ ]/) && RLENGTH - 1 <= depth { exit }
    inside { print }' <<< "$text"
}
# entries LINES PATTERN: the first word of each entry heading that matches.
entries() { sed -nE 's/^       ([^ ]+).*/\1/p' <<< "$1" | grep -E "$2"; }

help=$(screen -debug -help)
options=$(section OPTIONS "")
# "    -[no]check [yes]: perform checking" -> "-[no]check" and "[yes]"
help_options=$(sed -nE 's/^    (-[^ ]+) ([^:]*): .*/\1 \2/p' <<< "$help")
[ -n "$help_options" ] || fail "no options found in the help screen of $scrutor"
while read -r name facts; do
  [ -n "$name" ] || continue
  # The text of the entry: the rest of its heading line and the next line.
  body=$(awk -v name="$name" '
    found { print; exit }
    index($0, "       " name) == 1 {
      rest = substr($0, 8 + length(name))
      if (rest == "" || rest ~ /^ /) { print rest; found = 1 }
    }' <<< "$options")
  if [ -z "$body" ]; then
    fail "no entry for the option $name of the help screen"
  # (The screen shows -debug on, having been asked for with it.)
  elif [ "$name" != "-[no]debug" ] && [[ $body != *"$facts"* ]]; then
    fail "the entry for $name does not give the help screen's $facts"
  fi
done <<< "$help_options"
while read -r name; do
  [ -n "$name" ] || continue
  grep -qxF -- "$name" <<< "$(cut -d' ' -f1 <<< "$help_options")" ||
    fail "entry $name names no option of the help screen"
done <<< "$(entries "$options" '^-')"

lists=$(section "WARNING LISTS" "")
for list in f77 portability pretty truncation; do
  screen_text=$(screen "-$list=help")
  # "Fortran 77 Warning Options:" names the subsection of the page.
  title=$(sed -nE 's/^(.* Warning Options):$/\1/p' <<< "$screen_text")
  keywords=$(sed -nE 's/^  ([^ ]+) \[(yes|no)\]: .*/\1/p' <<< "$screen_text")
  if [ -z "$title" ] || [ -z "$keywords" ]; then
    fail "no title or keywords found in the output of $scrutor -$list=help"
    continue
  fi
  listed=$(entries "$(section "$title" "   ")" '^[a-z0-9-]+$')
  [ -n "$listed" ] || fail "no section \"$title\" with entries (for -$list=help)"
  for keyword in $keywords; do
    grep -qxF -- "$keyword" <<< "$listed" ||
      fail "\"$title\" has no entry for the -$list keyword $keyword"
  done
  for keyword in $listed; do
    grep -qxF -- "$keyword" <<< "$keywords" ||
      fail "\"$title\" has an entry $keyword that -$list=help does not list"
  done
  # The special keywords, the same for every list.
  for keyword in $(sed -n '/^Special keywords:$/,$ s/^  \([a-z]*\): .*/\1/p' <<< "$screen_text"); do
    grep -qxF -- "$keyword" <<< "$(entries "$lists" '^[a-z]+$')" ||
      fail "WARNING LISTS has no entry for the special keyword $keyword of -$list=help"
  done
done

[ $status = 0 ] && echo "manual page agrees with the help screens"
exit $status
