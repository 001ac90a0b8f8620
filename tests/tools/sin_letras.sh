#!/bin/sh
# Runs a program with a font folder covered by an empty one, in a mount namespace of its own,
# and checks how it ends: sin_letras.sh FOLDER STATUS PATTERN PROGRAM [ARGUMENTS...]
# passes when the program ends with STATUS and its standard error matches PATTERN (grep -E).
# Ends with 77 (skipped) where a mount namespace cannot be made.
folder=$1 status=$2 pattern=$3
shift 3
unshare -m true 2>/dev/null || { echo "skipped: no mount namespace here"; exit 77; }
err=$(unshare -m sh -c 'mount -t tmpfs none "$0" && exec "$@"' "$folder" "$@" 2>&1 >/dev/null)
rc=$?
printf '%s\n' "$err"
[ "$rc" = "$status" ] || { echo "ended with $rc, not $status"; exit 1; }
printf '%s\n' "$err" | grep -Eq "$pattern" || { echo "no line matches: $pattern"; exit 1; }
