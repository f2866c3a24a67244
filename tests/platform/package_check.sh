#!/usr/bin/env bash
# The Debian package as a player gets it: unpacked into a throwaway root with dpkg -x, its
# files are where a desktop expects them, and the unpacked `gloam play` finds its own content
# and runs 60 frames under Xvfb.
# Usage: package_check.sh DEB
set -euo pipefail
deb=${1:?usage: package_check.sh DEB}
root=$(mktemp -d /tmp/gloam-package-XXXXXX)
trap 'rm -rf "$root"' EXIT

listing=$(dpkg-deb -c "$deb")
for want in ./usr/bin/gloam ./usr/share/applications/gloam.desktop \
  ./usr/share/icons/hicolor/256x256/apps/gloam.png ./usr/share/gloam/content/build.json \
  ./usr/share/gloam/content/scenes/0-Menu.json ./usr/share/doc/gloam/licences.md; do
  grep -q " $want\$" <<<"$listing" || { echo "package_check: $want is not in the package" >&2; exit 1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
for want in libsdl2 fonts-dejavu-core libgl1-mesa-dri; do
  grep -q "$want" <<<"$depends" || { echo "package_check: Depends lacks $want: $depends" >&2; exit 1; }
done

dpkg -x "$deb" "$root"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
log=$root/play.log
GLOAM_CONTENT='' xvfb-run -a -s "-screen 0 1280x720x24" "$root/usr/bin/gloam" play --frames 60 \
  --store "$root/home/progress.db" >"$log" 2>&1 || { cat "$log" >&2; exit 1; }
grep -q "content from $root/usr/share/gloam/content" "$log" ||
  { echo "package_check: the unpacked game did not use its own content:" >&2; cat "$log" >&2; exit 1; }
echo "package_check: $(grep -c '' <<<"$listing") files; 60 frames from the unpacked package"
