#!/usr/bin/env bash
# Installs the Debian packages a task needs, only those missing:
#   scripts/setup.sh [GROUP...]      groups: play build test bench deb web (default: play build)
# make play asks for play and build, make test adds test, make bench adds bench, make deb adds deb.
# Never prompts: CI runs it as root with no standard input. On a system without apt it prints
# the packages it would install and stops.
set -euo pipefail

declare -A group=(
  # to play: the game's faces (the SDL libraries come with their -dev packages below)
  [play]="fonts-klaudia-berenika fonts-noto-core fonts-noto-cjk xdg-utils"
  # to build the game and render its pictures and sounds
  [build]="build-essential cmake ninja-build pkg-config python3
           libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libcurl4-openssl-dev
           librsvg2-bin lame sox libsox-fmt-mp3 imagemagick
           libfontconfig-dev libfribidi-dev libunibreak-dev gettext"
  # the unit tests, the fuzz smoke run (clang and its runtime) and the desktop files' validators
  [test]="libgtest-dev libgmock-dev clang libclang-rt-dev desktop-file-utils appstream man-db xvfb xdotool locales
          gettext hunspell hunspell-es hunspell-fr hunspell-de-de hunspell-it hunspell-pt-pt hunspell-pt-br
          hunspell-nl hunspell-pl hunspell-el hunspell-tr hunspell-ru hunspell-ko hunspell-ar"
  # the benchmarks run under an X server of their own and watch its damage
  [bench]="libbenchmark-dev xvfb libxdamage-dev"
  # the Debian package and its checks
  [deb]="dpkg-dev file lintian"
  # the browser's build (emscripten, Debian's sources of the libraries, the faces' subsetter)
  # and its test in a headless Chromium driven over the DevTools protocol
  [web]="emscripten node-acorn dpkg-dev fontconfig fonttools chromium python3-websocket"
)

groups=("$@")
[ ${#groups[@]} -eq 0 ] && groups=(play build)
packages=()
for g in "${groups[@]}"; do
  [ -n "${group[$g]+x}" ] || { echo "setup: unknown group '$g' (play build test bench deb web)" >&2; exit 2; }
  # shellcheck disable=SC2206
  packages+=(${group[$g]})
done

if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
  echo "setup: this system has no apt; install these packages (Debian names) by hand:" >&2
  printf '  %s\n' "${packages[@]}" >&2
  exit 1
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${missing[@]}" </dev/null
