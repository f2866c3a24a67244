#!/bin/sh
# Broken content is refused before play: `gloam run` exits 2 and `gloam lint` fails, both with
# the same message naming the file and the place.
gloam="$1"
content="$(dirname "$0")/broken_content"
script="${TMPDIR:-/tmp}/broken-content-$$.playtest"
trap 'rm -f "$script"' EXIT
status=0
check() {  # scene, expected message
  printf 'scene %s\nat 0.1 expect scene %s\n' "$1" "$1" > "$script"
  out=$("$gloam" run --script "$script" --content "$content" 2>&1)
  code=$?
  if [ $code -ne 2 ]; then echo "run $1: exit $code, expected 2: $out"; status=1; fi
  case "$out" in *"$2"*) ;; *) echo "run $1 does not say: $2 (said: $out)"; status=1 ;; esac
  case "$lint" in *"$2"*) ;; *) echo "lint does not say: $2"; status=1 ;; esac
}
lint=$("$gloam" lint "$content" 2>&1)
[ $? -eq 1 ] || { echo "lint passed broken content: $lint"; status=1; }
check loop "scenes/loop.json: entity 'Closet'.children[0].template"
check loop "template 'room' contains itself (room → room)"
check binding "scenes/binding.json: entity 'Resume' / UiButton.onClick[0].operation: MenuManager has no operation 'ExitGmae'"
check colour "scenes/colour.json: entity 'Lamp' / Light.color: expected"
# Files the fuzzers first failed on: a JPEG stream named .png, a few hundred mutated bytes of an
# Ogg file, a number too large for a double.
check texture "MeshRenderer.materials[0].texture: textures/jpeg.png: not a PNG file"
check clip "AudioSource.clip: sounds/mutated.ogg: not a readable Ogg Vorbis file"
check number "scenes/number.json: line 2, column 36: number overflow parsing '1e999'"
# A scene path that leaves the content folder: refused by run, which lint never sees.
lint="../build.json: the path leads outside the content folder"
check ../build.json "../build.json: the path leads outside the content folder"
exit $status
