#!/bin/sh
# The inputs the fuzzers first failed on, as content: each must give one error line naming its
# file from `gloam lint` (exit 1) and stop `gloam run` with exit 2.
# Usage: broken_content_check.sh GLOAM CONTENT_DIR SCRATCH_DIR
gloam=$1 content=$2 scratch=$3
mkdir -p "$scratch"
fail=0
"$gloam" lint "$content" >"$scratch/lint.out" 2>&1
[ $? -eq 1 ] || { echo "lint: expected exit 1"; fail=1; }
printf 'end 1\n' >"$scratch/one-second.playtest"
while IFS='|' read -r scene message; do
  grep -qF "$message" "$scratch/lint.out" || { echo "lint did not report: $message"; fail=1; }
  "$gloam" run "$scene" --script "$scratch/one-second.playtest" --content "$content" >"$scratch/run.out" 2>&1
  status=$?
  [ $status -eq 2 ] || { echo "run $scene: expected exit 2, got $status"; fail=1; }
  [ "$(wc -l <"$scratch/run.out")" -eq 1 ] || { echo "run $scene: expected one line:"; cat "$scratch/run.out"; fail=1; }
  grep -qF "$message" "$scratch/run.out" || { echo "run $scene did not say: $message"; fail=1; }
done <<'CASES'
texture|textures/jpeg.png: not a PNG file
clip|sounds/mutated.ogg: not a readable Ogg Vorbis file
template|templates/self.json: template: template 'self' includes itself (self -> self)
number|scenes/number.json: line 2, column 32: number overflow parsing '1e999'
CASES
[ $fail -eq 0 ] && echo "broken content: every file named"
exit $fail
