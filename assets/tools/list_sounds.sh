#!/bin/sh
# Prints one line per built sound: name, length in seconds and peak level in dBFS (sox's view).
# Lists whatever .mp3 files exist; the sound recipes live elsewhere and may still be growing.
dir="${1:?usage: list_sounds.sh ASSET_DIR}"
set -- "$dir"/*.mp3
if [ ! -e "$1" ]; then
  echo "sounds: none built yet in $dir"
  exit 0
fi
if ! command -v soxi >/dev/null 2>&1; then
  echo "sounds: $# files (sox is not installed, no lengths)"
  exit 0
fi
printf '%-24s %9s %10s\n' "sound" "seconds" "peak dBFS"
for f in "$@"; do
  len=$(soxi -D "$f" 2>/dev/null || echo "?")
  peak=$(sox "$f" -n stats 2>&1 | awk '/^Pk lev dB/ {print $4}')
  printf '%-24s %9.3f %10s\n' "$(basename "$f")" "${len:-0}" "${peak:-?}"
done
