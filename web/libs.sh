#!/usr/bin/env bash
# Builds the browser build's libraries from Debian source into a cache folder keyed by their versions; prints it.
# SDL2, SDL2_image (PNG, SVG), SDL2_ttf with freetype, SDL2_mixer (Ogg), SQLite, pugixml and libcrypto, all with
# Debian's emscripten. A repeat run with the same versions only prints the folder.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/sudoku-story-web
jobs=$(nproc)
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
log() { echo "web/libs: $*" >&2; }

# Debian source packages come from the machine's own Debian list, copied once with Types: deb-src.
packages=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype sqlite3 pugixml openssl)
src_list=/etc/apt/sources.list.d/sudoku-story-deb-src.sources
if ! apt-cache showsrc --only-source libsdl2 2>/dev/null | grep -q '^Version:'; then
  if [ ! -f "$src_list" ]; then
    [ "$(id -u)" -eq 0 ] || {
      log "the Debian source list is missing; as root run: sed 's/^Types: deb\$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources > $src_list && apt-get update"
      exit 1
    }
    base=/etc/apt/sources.list.d/debian.sources
    [ -f "$base" ] || { log "no $base to copy the Debian source list from"; exit 1; }
    sed 's/^Types: deb$/Types: deb-src/' "$base" >"$src_list"
  fi
  log "apt-get update (Debian source list)"
  flock /tmp/apt.lock apt-get update -qq
fi
version_of() { apt-cache showsrc --only-source "$1" | sed -n 's/^Version: //p' | sort -V | tail -1; }
versions=""
for p in "${packages[@]}"; do
  v=$(version_of "$p")
  [ -n "$v" ] || { log "no Debian source package $p"; exit 1; }
  versions+="$p=$v "
done
# Raise recipe when a build step below changes, so every cache made by the old steps is left behind.
recipe=1
key=$( (echo "$versions recipe=$recipe"; emcc --version | sed -n 1p) | sha256sum | cut -c1-16)
prefix=$cache/libs-$key
# nlohmann/json is header-only: Debian's headers serve the browser build as they are.
copy_json() {
  [ -d /usr/include/nlohmann ] || { log "nlohmann/json's headers are missing (Debian package nlohmann-json3-dev)"; exit 1; }
  mkdir -p "$prefix/include"
  rm -rf "$prefix/include/nlohmann"
  cp -r /usr/include/nlohmann "$prefix/include/"
}
if [ -f "$prefix/.complete" ]; then
  [ -d "$prefix/include/nlohmann" ] || copy_json
  echo "$prefix"
  exit 0
fi
log "building into $prefix ($versions)"
work=$cache/work-$key
# Each step leaves a stamp in the prefix, so an interrupted build resumes where it stopped.
rm -rf "$work"
mkdir -p "$work/src" "$prefix"
downloads=$cache/sources
mkdir -p "$downloads"
cd "$downloads"
for p in "${packages[@]}"; do
  v=$(version_of "$p")
  upstream=${v#*:}
  upstream=${upstream%-*}
  if ! ls "${p}_${upstream}".orig.tar.* >/dev/null 2>&1; then
    log "fetching the Debian source of $p $v"
    apt-get source --download-only -qq "$p=$v" >/dev/null 2>&1 || apt-get source --download-only "$p=$v"
  fi
  tarball=$(ls "${p}_${upstream}".orig.tar.* | sed -n 1p)
  mkdir -p "$work/src/$p"
  tar -xf "$tarball" -C "$work/src/$p" --strip-components=1
done

cmake_lib() { # name, source folder, options...
  local name=$1 source=$2
  shift 2
  [ -f "$prefix/.done-$name" ] && return 0
  log "building $name"
  emcmake cmake -S "$source" -B "$work/build-$name" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$name.log" 2>&1 ||
    { tail -30 "$work/$name.log" >&2; exit 1; }
  cmake --build "$work/build-$name" -j "$jobs" >>"$work/$name.log" 2>&1 || { tail -30 "$work/$name.log" >&2; exit 1; }
  cmake --install "$work/build-$name" >>"$work/$name.log" 2>&1 || { tail -30 "$work/$name.log" >&2; exit 1; }
  touch "$prefix/.done-$name"
}
s=$work/src
cmake_lib sdl2 "$s/libsdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
cmake_lib freetype "$s/freetype" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_lib sdl2-ttf "$s/libsdl2-ttf" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
cmake_lib sdl2-image "$s/libsdl2-image" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF \
  -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF
cmake_lib sdl2-mixer "$s/libsdl2-mixer" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_MP3=OFF
cmake_lib pugixml "$s/pugixml" -DPUGIXML_BUILD_TESTS=OFF

# SQLite: the amalgamation made from Debian's full tree (needs tclsh), compiled without threads or extensions.
if [ ! -f "$prefix/.done-sqlite3" ]; then
log "building sqlite3"
mkdir -p "$work/build-sqlite3" "$prefix/include" "$prefix/lib"
(cd "$work/build-sqlite3" && "$s/sqlite3/configure" >"$work/sqlite3.log" 2>&1 && make sqlite3.c >>"$work/sqlite3.log" 2>&1) ||
  { tail -30 "$work/sqlite3.log" >&2; exit 1; }
emcc -O2 -c "$work/build-sqlite3/sqlite3.c" -o "$work/build-sqlite3/sqlite3.o" -DSQLITE_THREADSAFE=0 \
  -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0
emar rcs "$prefix/lib/libsqlite3.a" "$work/build-sqlite3/sqlite3.o"
cp "$work/build-sqlite3/sqlite3.h" "$work/build-sqlite3/sqlite3ext.h" "$prefix/include/"
touch "$prefix/.done-sqlite3"
fi

# libcrypto without assembly, threads or sockets (the stored-string cipher needs AES and Base64 only).
if [ ! -f "$prefix/.done-crypto" ]; then
log "building libcrypto"
(
  cd "$s/openssl"
  emconfigure ./Configure linux-x32 no-asm no-threads no-shared no-dso no-afalgeng no-engine no-tests no-async \
    no-sock no-ui-console -static --prefix="$prefix" --libdir=lib >"$work/openssl.log" 2>&1
  sed -i 's/^CROSS_COMPILE=.*/CROSS_COMPILE=/' Makefile
  emmake make -j "$jobs" build_generated libcrypto.a >>"$work/openssl.log" 2>&1
) || { tail -30 "$work/openssl.log" >&2; exit 1; }
cp "$s/openssl/libcrypto.a" "$prefix/lib/"
cp -r "$s/openssl/include/openssl" "$prefix/include/"
touch "$prefix/.done-crypto"
fi

copy_json

echo "$versions" >"$prefix/.complete"
rm -rf "$work"
log "done"
echo "$prefix"
