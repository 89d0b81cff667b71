#!/usr/bin/env bash
# Builds the two libraries the program links, libdeflate and expat, for WebAssembly with emcc,
# from Debian's source packages (apt-get source; tools/install-deps.sh web adds the deb-src line):
# the same versions and patches as the native build's libdeflate-dev and libexpat1-dev.
# Usage: web/deps.sh DIR   -- leaves DIR/include and DIR/lib (libdeflate.a, libexpat.a);
# does nothing when they are there.
set -euo pipefail
dir=$(realpath -m "$1")
[ -f "$dir/lib/libdeflate.a" ] && [ -f "$dir/lib/libexpat.a" ] && exit 0
mkdir -p "$dir/src" "$dir/include" "$dir/lib" "$dir/obj"
cd "$dir/src"
# The newest version of the package that the archive gives (a mirror may lack the newest).
source_of() {
  compgen -G "$1-*/" >/dev/null && return 0
  local v
  for v in $(apt-cache showsrc "$1" | sed -n 's/^Version: //p' | sort -rV); do
    apt-get source -q "$1=$v" >/dev/null 2>&1 && return 0
  done
  echo "web/deps.sh: no source package of $1 (tools/install-deps.sh web adds the deb-src lines)" >&2
  return 1
}
source_of libdeflate
source_of expat
deflate=$(echo "$dir"/src/libdeflate-*/)
expat=$(echo "$dir"/src/expat-*/expat/)
# Their own warnings are theirs, not the program's.
flags=(-O2 -DNDEBUG -w)

# libdeflate: the portable C files (its x86 and ARM parts compile to nothing for wasm).
rm -f "$dir"/obj/*.o
for c in "$deflate"lib/*.c "$deflate"lib/*/cpu_features.c; do
  emcc "${flags[@]}" -I"$deflate" -c "$c" -o "$dir/obj/deflate_$(basename "$(dirname "$c")")_$(basename "$c" .c).o" &
done
wait
emar rcs "$dir/lib/libdeflate.a" "$dir"/obj/deflate_*.o
cp "$deflate/libdeflate.h" "$dir/include/"

# expat: its configuration written here, as configure would find it for emcc, without the
# arc4random and getrandom functions that emscripten's libc lacks; the hash salt comes from
# /dev/urandom, which emscripten's file system gives from the browser's random source.
cat > "$dir/obj/expat_config.h" <<'CONFIG'
#ifndef EXPAT_CONFIG_H
#define EXPAT_CONFIG_H 1
#define BYTEORDER 1234
#define HAVE_FCNTL_H 1
#define HAVE_GETPAGESIZE 1
#define HAVE_INTTYPES_H 1
#define HAVE_MEMORY_H 1
#define HAVE_STDINT_H 1
#define HAVE_STDLIB_H 1
#define HAVE_STRINGS_H 1
#define HAVE_STRING_H 1
#define HAVE_SYS_STAT_H 1
#define HAVE_SYS_TYPES_H 1
#define HAVE_UNISTD_H 1
#define STDC_HEADERS 1
#define XML_CONTEXT_BYTES 1024
#define XML_DEV_URANDOM 1
#define XML_DTD 1
#define XML_NS 1
#endif
CONFIG
for c in xmlparse xmlrole xmltok; do
  emcc "${flags[@]}" -DHAVE_EXPAT_CONFIG_H -I"$dir/obj" -I"$expat/lib" -c "$expat/lib/$c.c" -o "$dir/obj/expat_$c.o" &
done
wait
emar rcs "$dir/lib/libexpat.a" "$dir"/obj/expat_*.o
cp "$expat/lib/expat.h" "$expat/lib/expat_external.h" "$dir/include/"
