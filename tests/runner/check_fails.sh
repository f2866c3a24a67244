#!/bin/sh
# Runs a playtest whose expectations marked "# fails" must fail: the run exits 1 and the lines
# it reports failed are exactly the marked ones.
# Usage: check_fails.sh GLOAM SCRIPT CONTENT
gloam=$1 script=$2 content=$3
out=$("$gloam" run --script "$script" --content "$content" --test-behaviours 2>&1 >/dev/null)
code=$?
if [ "$code" -ne 1 ]; then
  echo "expected exit 1 (failed expectations), got $code:"
  echo "$out"
  exit 1
fi
want=$(grep -n '# fails$' "$script" | cut -d: -f1 | sort -n | tr '\n' ' ')
got=$(echo "$out" | grep -o "^$script:[0-9]*:" | cut -d: -f2 | sort -n | uniq | tr '\n' ' ')
if [ "$want" != "$got" ]; then
  echo "lines that should fail: $want"
  echo "lines that failed:      $got"
  echo "$out"
  exit 1
fi
