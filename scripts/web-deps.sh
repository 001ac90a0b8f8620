#!/usr/bin/env bash
# Builds the libraries the browser build links, for WebAssembly, from Debian's own source
# packages: zlib, libpng, libjpeg, FreeType, HarfBuzz, FriBidi, SDL2 and its
# image (PNG, JPEG), text (FreeType + HarfBuzz) and mixer (its own MP3 decoder) libraries.
#   scripts/web-deps.sh [PREFIX]     (default $ZELMOR_WEB_CACHE/prefix, ~/.cache/zelmor-web)
# Each library is built once: a stamp in PREFIX/stamps says it is there, so later runs take a
# second. Emscripten's own ports are not used: they are fetched from outside at first use.
# libunibreak is not among them (its source is not in the archive this machine reaches): the
# browser breaks lines by the engine's own rules (engine/line_breaks_simple.hpp).
set -euo pipefail

cache=${ZELMOR_WEB_CACHE:-$HOME/.cache/zelmor-web}
prefix=$(realpath -m "${1:-$cache/prefix}")
src=$cache/src
work=$cache/work
jobs=${JOBS:-$(nproc)}
mkdir -p "$src" "$work" "$prefix/stamps"

# Source entries for the archive the machine installs from, so apt-get source finds them.
sources_on() {
  apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -qx 'Sources' && return
  local sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "web-deps: enabling Debian's source entries"
  $sudo tee /etc/apt/sources.list.d/zelmor-deb-src.sources >/dev/null <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  $sudo apt-get update </dev/null
}

# fetch PACKAGE: unpacks Debian's source (with Debian's patches) into $work/PACKAGE, once.
fetch() {
  local pkg=$1
  [ -d "$work/$pkg" ] && return
  sources_on
  (cd "$src" && apt-get source --download-only "$pkg" </dev/null >/dev/null)
  local dsc
  dsc=$(ls -t "$src/${pkg}"_*.dsc | head -1)
  rm -rf "$work/$pkg.tmp"
  dpkg-source -x "$dsc" "$work/$pkg.tmp" >/dev/null  # checks the files against the .dsc
  mv "$work/$pkg.tmp" "$work/$pkg"
}

# Debian's emscripten finds its JavaScript modules (acorn) where Debian's node looks; a node
# from elsewhere is told the same place.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
flags="-O2"
export CFLAGS="$flags" CXXFLAGS="$flags" PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"

# cmake_lib PACKAGE [SUBDIR] -- ARGS: configures and installs a CMake project into the prefix.
cmake_lib() {
  local pkg=$1; shift
  [ -e "$prefix/stamps/$pkg" ] && return
  echo "web-deps: building $pkg"
  fetch "$pkg"
  rm -rf "$work/$pkg-build"
  emcmake cmake -S "$work/$pkg" -B "$work/$pkg-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$pkg.log" 2>&1 || { tail -30 "$work/$pkg.log"; exit 1; }
  cmake --build "$work/$pkg-build" -j "$jobs" >>"$work/$pkg.log" 2>&1 || { tail -30 "$work/$pkg.log"; exit 1; }
  cmake --install "$work/$pkg-build" >>"$work/$pkg.log" 2>&1 || { tail -30 "$work/$pkg.log"; exit 1; }
  touch "$prefix/stamps/$pkg"
}

# configure_lib PACKAGE ARGS: an autotools project, the same way.
configure_lib() {
  local pkg=$1; shift
  [ -e "$prefix/stamps/$pkg" ] && return
  echo "web-deps: building $pkg"
  fetch "$pkg"
  # (each step after the one before: errexit does not hold inside a list followed by ||)
  ( cd "$work/$pkg" && { [ -x configure ] || autoreconf -fi; } &&
    emconfigure ./configure --prefix="$prefix" --disable-shared --enable-static "$@" &&
    emmake make -j "$jobs" && emmake make install ) >"$work/$pkg.log" 2>&1 || { tail -30 "$work/$pkg.log"; exit 1; }
  touch "$prefix/stamps/$pkg"
}

# zlib's own configure takes no --host; Debian's source has no Windows resources for its CMake.
if [ ! -e "$prefix/stamps/zlib" ]; then
  echo "web-deps: building zlib"
  fetch zlib
  ( cd "$work/zlib" && emconfigure ./configure --static --prefix="$prefix" && emmake make -j "$jobs" libz.a &&
    emmake make install ) >"$work/zlib.log" 2>&1 || { tail -30 "$work/zlib.log"; exit 1; }
  touch "$prefix/stamps/zlib"
fi
cmake_lib libpng1.6 -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_TOOLS=OFF \
  -DZLIB_ROOT="$prefix" -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
# CMake misreads the sizes of types from a WebAssembly object: they are told.
cmake_lib libjpeg-turbo -DENABLE_SHARED=OFF -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF \
  -DHAVE_SIZE_T=TRUE -DSIZE_T=4 -DHAVE_UNSIGNED_LONG=TRUE -DUNSIGNED_LONG=4
cmake_lib freetype -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON \
  -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
cmake_lib harfbuzz -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_BUILD_UTILS=OFF \
  -DHB_BUILD_SUBSET=OFF -DHB_HAVE_GOBJECT=OFF
# Its config.sub predates WebAssembly: any cross host keeps configure from running what it builds.
configure_lib fribidi --disable-docs --host=i686-pc-linux-gnu --build=x86_64-pc-linux-gnu
cmake_lib libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
cmake_lib libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_AVIF=OFF \
  -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_BMP=ON -DSDL2IMAGE_GIF=OFF \
  -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF \
  -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
cmake_lib libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=ON
cmake_lib libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF
echo "web-deps: ready in $prefix"
