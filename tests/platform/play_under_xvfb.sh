#!/usr/bin/env bash
# Proves `gloam play` under a virtual X display: it opens the window, renders 60 frames,
# and quits cleanly with status 0. Also checks that without any display it says so in one
# line and exits 1 rather than crashing.
# Usage: play_under_xvfb.sh GLOAM [CONTENT_DIR]
set -euo pipefail

gloam=${1:?usage: play_under_xvfb.sh GLOAM [CONTENT_DIR]}
content=${2:-}
args=(play --frames 60 --window 640x360 --store "$(mktemp -u /tmp/gloam-play-XXXXXX.db)")
if [ -n "$content" ]; then args+=(--content "$content"); fi

if ! command -v xvfb-run >/dev/null; then
  echo "play_under_xvfb: xvfb-run is not installed (scripts/install-deps)" >&2
  exit 1
fi

# No audio device in CI: SDL's dummy driver keeps the mixer path running.
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
shot=$(mktemp -u /tmp/gloam-play-XXXXXX.png)
GLOAM_PLAY_SHOT="$shot" xvfb-run -a -s "-screen 0 1280x720x24" "$gloam" "${args[@]}"
if [ ! -s "$shot" ]; then
  echo "play_under_xvfb: the last frame was not saved to $shot" >&2
  exit 1
fi
rm -f "$shot"
echo "play_under_xvfb: 60 frames under Xvfb, exit 0"

# The very first frame already shows the start scene, not the black one before it.
shot=$(mktemp -u /tmp/gloam-play-XXXXXX.png)
one=(play --frames 1 --window 640x360 --store "$(mktemp -u /tmp/gloam-play-XXXXXX.db)")
if [ -n "$content" ]; then one+=(--content "$content"); fi
GLOAM_PLAY_SHOT="$shot" xvfb-run -a -s "-screen 0 1280x720x24" "$gloam" "${one[@]}"
lit=$(/usr/bin/python3 -c 'import sys; from PIL import Image; print(max(max(p) for p in Image.open(sys.argv[1]).convert("RGB").getdata()))' "$shot")
rm -f "$shot"
if [ "$lit" -lt 16 ]; then
  echo "play_under_xvfb: --frames 1 showed a black frame (brightest channel $lit)" >&2
  exit 1
fi
echo "play_under_xvfb: the first frame shows the start scene"

# The developer overlay open over the game.
GLOAM_OVERLAY=1 xvfb-run -a -s "-screen 0 1280x720x24" "$gloam" "${args[@]}"
echo "play_under_xvfb: 60 frames with the overlay, exit 0"

# Without a display: one line, exit status 1.
set +e
out=$(env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$gloam" "${args[@]}" 2>&1)
status=$?
set -e
if [ "$status" -ne 1 ] || [ "$(printf '%s\n' "$out" | wc -l)" -ne 1 ]; then
  echo "play_under_xvfb: without a display expected one line and exit 1, got $status:" >&2
  printf '%s\n' "$out" >&2
  exit 1
fi
echo "play_under_xvfb: without a display: $out"
