#!/bin/bash
# Every finding about the analysed program is reported by its id through
# the table of diag/findings.def.  Fails when a source file outside diag/
# calls one of the kind operations of diag/diag.h itself.
#   usage: findings_only.sh <src folder>
set -u
src=$1
kinds='report_(error|error_here|warning|appearance|nonstandard|nonportable)'
found=$(grep -rnE "\\b${kinds}[[:space:]]*\\(" "$src" \
          --include='*.cpp' --include='*.h' --include='*.y' \
          --exclude-dir=diag)
if [ -n "$found" ]; then
  echo "kind operations called outside diag/; report a finding of diag/findings.def instead:"
  echo "$found"
  exit 1
fi
