#!/bin/sh
# Each line of the table, as line 2 of a script, must exit 2 with a message naming the file
# and line 2. Usage: check_malformed.sh GLOAM TABLE CONTENT
gloam=$1 table=$2 content=$3
script=$(mktemp --suffix=.playtest)
lines=$(mktemp)
trap 'rm -f "$script" "$lines"' EXIT
grep -v '^#' "$table" >"$lines"
status=0
while IFS= read -r line; do
  printf 'scene probe\n%s\n' "$line" >"$script"
  out=$("$gloam" run --script "$script" --content "$content" --test-behaviours 2>&1)
  code=$?
  if [ "$code" -ne 2 ] || ! echo "$out" | grep -q "^$script:2: "; then
    echo "not rejected as line 2 (exit $code): $line"
    echo "$out" | head -3
    status=1
  fi
done <"$lines"
exit $status
