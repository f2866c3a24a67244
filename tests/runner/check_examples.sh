#!/bin/sh
# Every example in the reference `gloam run --verbs` prints is a well-formed script line.
# Usage: check_examples.sh GLOAM
gloam=$1
script=$(mktemp --suffix=.playtest)
examples=$(mktemp)
trap 'rm -f "$script" "$examples"' EXIT
"$gloam" run --verbs | sed -n 's/.*| `\(.*\)` |$/\1/p' | sed 's/\\|/|/g' >"$examples"
[ -s "$examples" ] || { echo "no examples found"; exit 1; }
status=0
while IFS= read -r line; do
  case "$line" in scene*) printf '%s\n' "$line" >"$script" ;; *) printf 'scene 0\n%s\n' "$line" >"$script" ;; esac
  "$gloam" run --check --script "$script" || { echo "example does not parse: $line"; status=1; }
done <"$examples"
exit $status
