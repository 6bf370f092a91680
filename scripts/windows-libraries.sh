# SPDX-FileCopyrightText: 2026 Vendrimo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The libraries that the place-list tool links on Windows (zlib, pixman, FreeType, Cairo), cross-built
# as static libraries from Debian's source packages of this machine's release. Sourced after
# scripts/lib.sh, whose FetchDebianSource it uses.
# shellcheck shell=bash

# BuildToolLibraries PREFIX WORK: installs the four libraries, their headers and their pkg-config
# files into PREFIX, for a build with PKG_CONFIG_LIBDIR=PREFIX/lib/pkgconfig and
# CMAKE_PREFIX_PATH=PREFIX. The sources are unpacked into WORK/sources, each library is built in
# WORK/build-NAME with its log in WORK/logs/NAME.log; their licences go to PREFIX/share/licences.
# PREFIX is a kept build (CachedBuildIsSound in lib.sh) of the recipe (a hash of these functions,
# the source versions and the compilers): while it is sound, nothing is built again, and otherwise
# everything is, from an empty PREFIX: PREFIX holds these libraries alone. A failing step names
# the library and the step, shows the end of its log and returns non-zero.
BuildToolLibraries() {
  local prefix=$1 work=$2 package source recipe
  if [ -z "$prefix" ] || [ -z "$work" ]; then
    echo "usage: BuildToolLibraries PREFIX WORK" >&2
    return 2
  fi
  mkdir -p "$prefix" "$work/logs" && prefix=$(realpath "$prefix") && work=$(realpath "$work") || return 1
  ToolLibraryTools || return 1

  local -A sources=()
  for package in zlib pixman freetype cairo; do
    source=$(FetchDebianSource "$package" "$work/sources" 2>"$work/logs/$package-source.log") ||
      { ToolLibraryFailed "$package" "fetching the source package" "$work/logs/$package-source.log"; return 1; }
    sources[$package]=$source
  done

  recipe=$(ToolLibraryRecipe "${sources[@]}")
  if CachedBuildIsSound "$prefix" "$recipe"; then
    echo "tool libraries: up to date in $prefix"
    return 0
  fi

  echo "tool libraries: building into $prefix (${sources[zlib]##*/} ${sources[pixman]##*/} ${sources[freetype]##*/} ${sources[cairo]##*/})"
  rm -rf "$prefix" "$work"/build-* "$work"/logs/{zlib,pixman,freetype,cairo}.log
  mkdir -p "$prefix/lib/pkgconfig"
  ToolLibraryCrossFile "$prefix" >"$work/mingw-w64.ini"
  ToolLibraryZlib "$prefix" "$work" "${sources[zlib]}" &&
    ToolLibraryPixman "$prefix" "$work" "${sources[pixman]}" &&
    ToolLibraryFreetype "$prefix" "$work" "${sources[freetype]}" &&
    ToolLibraryCairo "$prefix" "$work" "${sources[cairo]}" || return 1

  # What the tool does not read: the manuals, and libtool's archives with their absolute paths.
  rm -rf "$prefix/share/man" "$prefix/share/doc" "$prefix/share/gtk-doc"
  find "$prefix" -name '*.la' -delete
  ToolLibraryLicences "$prefix/share/licences" zlib "${sources[zlib]}" pixman "${sources[pixman]}" \
    freetype "${sources[freetype]}" cairo "${sources[cairo]}" || return 1
  SealCachedBuild "$prefix" "$recipe"
  echo "tool libraries: done"
}

# ToolLibraryTools: names the first program the builds need that this machine lacks.
ToolLibraryTools() {
  local tool
  for tool in x86_64-w64-mingw32-gcc-posix x86_64-w64-mingw32-ar x86_64-w64-mingw32-ranlib \
      x86_64-w64-mingw32-strip meson ninja make pkg-config dpkg-source sha256sum; do
    command -v "$tool" >/dev/null || { echo "tool libraries: $tool is missing (scripts/lib.sh: WINDOWS_PACKAGES)" >&2; return 1; }
  done
}

# ToolLibraryRecipe SOURCE...: the hash that names what a build of these sources gives.
ToolLibraryRecipe() {
  local functions
  mapfile -t functions < <(declare -F | awk '$3 == "BuildToolLibraries" || $3 ~ /^ToolLibrar/ { print $3 }')
  {
    declare -f "${functions[@]}"
    printf '%s\n' "${@##*/}"
    x86_64-w64-mingw32-gcc-posix --version | head -n 1
    meson --version
  } | sha256sum | cut -d ' ' -f 1
}

# ToolLibraryLicences FOLDER NAME SOURCE...: each library's licence texts and Debian's copyright
# file of its source, in FOLDER/NAME, for the programs that link it.
ToolLibraryLicences() {
  local folder=$1 name source file
  shift
  while [ $# -gt 0 ]; do
    name=$1 source=$2
    shift 2
    mkdir -p "$folder/$name"
    cp "$source/debian/copyright" "$folder/$name/debian-copyright.txt" || return 1
    for file in "$source"/* "$source"/docs/*; do
      case ${file##*/} in
        COPYING* | LICENSE* | LICENCE* | FTL.TXT | GPLv2.TXT) cp "$file" "$folder/$name/" ;;
      esac
    done
  done
}

# ToolLibraryFailed NAME STEP LOG: says which step of which library failed and shows its log's end.
ToolLibraryFailed() {
  echo "tool libraries: $1: $2 failed (log: $3); its last 40 lines:" >&2
  tail -n 40 "$3" >&2
}

# ToolLibraryStep NAME STEP COMMAND...: runs one step of a library's build, its output appended to
# the library's log, with pkg-config reading only the prefix's files.
ToolLibraryStep() {
  local name=$1 step=$2 log=$work/logs/$1.log
  shift 2
  echo "== $step: $*" >>"$log"
  if ! (export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig PKG_CONFIG_PATH=""
        unset PKG_CONFIG_SYSROOT_DIR
        "$@") >>"$log" 2>&1; then
    ToolLibraryFailed "$name" "$step" "$log"
    return 1
  fi
}

# ToolLibraryRelocate NAME: the installed pkg-config files find the prefix from their own folder, so
# that the prefix may be moved with its build folder.
ToolLibraryRelocate() {
  ToolLibraryStep "$1" "pointing the pkg-config files at their folder" \
    sed -i "s|^prefix=$prefix\$|prefix=\${pcfiledir}/../..|" "$prefix"/lib/pkgconfig/*.pc
}

# ToolLibraryCrossFile PREFIX: meson's description of the Windows target and its compilers.
ToolLibraryCrossFile() {
  cat <<CROSS
[binaries]
c = 'x86_64-w64-mingw32-gcc-posix'
cpp = 'x86_64-w64-mingw32-g++-posix'
ar = 'x86_64-w64-mingw32-gcc-ar-posix'
ranlib = 'x86_64-w64-mingw32-gcc-ranlib-posix'
strip = 'x86_64-w64-mingw32-strip'
windres = 'x86_64-w64-mingw32-windres'
pkgconfig = 'pkg-config'

[properties]
pkg_config_libdir = '$1/lib/pkgconfig'
needs_exe_wrapper = true

[host_machine]
system = 'windows'
cpu_family = 'x86_64'
cpu = 'x86_64'
endian = 'little'
CROSS
}

# ToolLibraryMeson NAME SOURCE OPTION...: configures, builds and installs a meson project as a static
# release library.
ToolLibraryMeson() {
  local name=$1 source=$2 build=$work/build-$1
  shift 2
  ToolLibraryStep "$name" configure meson setup "$build" "$source" --cross-file "$work/mingw-w64.ini" \
      --prefix "$prefix" --libdir lib -Ddebug=false -Doptimization=2 --default-library static \
      --wrap-mode nodownload "$@" &&
    ToolLibraryStep "$name" build meson compile -C "$build" -j "$(nproc)" &&
    ToolLibraryStep "$name" install meson install -C "$build" --no-rebuild &&
    ToolLibraryRelocate "$name"
}

# zlib, for Cairo's PDF streams: its own configure script, which knows MinGW.
ToolLibraryZlib() {
  local prefix=$1 work=$2 source=$3 build=$2/build-zlib
  mkdir -p "$build"
  (cd "$build" &&
    ToolLibraryStep zlib configure env CHOST=x86_64-w64-mingw32 CC=x86_64-w64-mingw32-gcc-posix \
      AR=x86_64-w64-mingw32-ar RANLIB=x86_64-w64-mingw32-ranlib CFLAGS=-O2 \
      "$source/configure" --static --prefix="$prefix" &&
    ToolLibraryStep zlib build make -j "$(nproc)" libz.a &&
    ToolLibraryStep zlib install make install) &&
    ToolLibraryRelocate zlib
}

# pixman, Cairo's pixel compositing.
ToolLibraryPixman() {
  local prefix=$1 work=$2
  ToolLibraryMeson pixman "$3" -Dtests=disabled -Dgtk=disabled -Dlibpng=disabled \
    -Dopenmp=disabled -Dtimers=false
}

# FreeType, for the tool's built-in TrueType fonts: no compressed fonts, PNG glyphs or HarfBuzz.
ToolLibraryFreetype() {
  local prefix=$1 work=$2
  ToolLibraryMeson freetype "$3" -Dzlib=disabled -Dbzip2=disabled -Dpng=disabled -Dharfbuzz=disabled \
    -Dbrotli=disabled -Dtests=disabled
}

# Cairo with its PDF surface and FreeType fonts: no fontconfig, PNG, X or GObject. Debian's 1.16
# builds with autotools, and leaves out the Windows surface and fonts, PostScript and the script
# surface too; 1.17 and later build with meson, which always builds the Windows surface and fonts
# (so GDI32 and MSIMG32 are linked) and, with zlib, PostScript and the script surface.
# Its PDF numbers are written by snprintf, whose MinGW form rounds a tie to even as glibc does and
# msvcrt's does not (49.3125 is "49.312" with the first two, "49.313" with msvcrt), so Cairo gets
# MinGW's: with __WIN32__ undefined its compiler header no longer renames snprintf to msvcrt's
# _snprintf (that header is the only place where Cairo, pixman, FreeType or MinGW's headers read
# __WIN32__).
ToolLibraryCairo() {
  local prefix=$1 work=$2 source=$3 build=$2/build-cairo stdio="-D__USE_MINGW_ANSI_STDIO=1 -U__WIN32__"
  if [ -f "$source/meson.build" ]; then
    ToolLibraryMeson cairo "$source" -Dc_args="$stdio" -Dfreetype=enabled -Dfontconfig=disabled -Dpng=disabled \
      -Dzlib=enabled -Dxlib=disabled -Dxcb=disabled -Dxlib-xcb=disabled -Dquartz=disabled \
      -Ddwrite=disabled -Dtee=disabled -Dglib=disabled -Dspectre=disabled -Dlzo=disabled \
      -Dsymbol-lookup=disabled -Dtests=disabled -Dgtk_doc=false || return 1
    # Its cairo.h imports every function from a DLL unless CAIRO_WIN32_STATIC_BUILD is defined,
    # which meson gives Cairo's own build but leaves out of cairo.pc.
    grep -q CAIRO_WIN32_STATIC_BUILD "$prefix/lib/pkgconfig/cairo.pc" ||
      ToolLibraryStep cairo "telling cairo.pc's users that the library is static" \
        sed -i '/^Cflags:/ s/$/ -DCAIRO_WIN32_STATIC_BUILD/' "$prefix/lib/pkgconfig/cairo.pc"
    return
  fi
  # Windows' critical sections, unlike pthread mutexes, need initialising, which the DLL does when
  # it is loaded and a static 1.16 at the first pattern or toy font; the FreeType font map's lock
  # can come before either (a font made from a face before any drawing), and would wait forever.
  local fontFile=$source/src/cairo-ft-font.c stamp
  if ! grep -q 'CAIRO_MUTEX_INITIALIZE' "$fontFile"; then
    ToolLibraryStep cairo "initialising the mutexes before the FreeType font map's lock" sed -i \
      '/^_cairo_ft_unscaled_font_map_lock (void)$/,/CAIRO_MUTEX_LOCK/ s/^ *CAIRO_MUTEX_LOCK/    CAIRO_MUTEX_INITIALIZE ();\n&/' \
      "$fontFile" || return 1
    grep -q 'CAIRO_MUTEX_INITIALIZE' "$fontFile" ||
      { echo "no FreeType font map lock in $fontFile" >>"$work/logs/cairo.log"; ToolLibraryFailed cairo "finding the FreeType font map's lock" "$work/logs/cairo.log"; return 1; }
  fi
  # Debian's patches change configure.ac and Makefile.am only for its own packaging (the perf
  # utilities, maintainer mode, the shared library's symbols); the generated files are made newer
  # so that make uses them instead of calling autoconf and automake.
  stamp=$(date +%Y%m%d%H%M.%S)
  find "$source" \( -name Makefile.in -o -name configure -o -name aclocal.m4 -o -name config.h.in \) \
    -exec touch -t "$stamp" {} +
  # Its configure also turns on glibc's fortified string functions, which MinGW has only in GCC's
  # libssp; the tool's other code does without them, and so does cairo 1.18.
  mkdir -p "$build"
  (cd "$build" &&
    ToolLibraryStep cairo configure "$source/configure" --host=x86_64-w64-mingw32 --prefix="$prefix" \
      CC=x86_64-w64-mingw32-gcc-posix CFLAGS="-O2 -Wp,-U_FORTIFY_SOURCE" CPPFLAGS="-I$prefix/include $stdio" LDFLAGS="-L$prefix/lib" \
      --disable-shared --enable-static --disable-gtk-doc --disable-valgrind \
      --enable-pdf --enable-ft --disable-fc --disable-png --disable-ps --disable-svg --disable-script \
      --disable-win32 --disable-win32-font --disable-xlib --disable-xlib-xrender --disable-xcb \
      --disable-xlib-xcb --disable-xcb-shm --disable-gl --disable-glesv2 --disable-glesv3 --disable-egl \
      --disable-glx --disable-wgl --disable-tee --disable-xml --disable-gobject --disable-trace \
      --disable-interpreter --disable-symbol-lookup --disable-test-surfaces &&
    ToolLibraryStep cairo build make -j "$(nproc)" -C src &&
    ToolLibraryStep cairo install make -C src install) &&
    ToolLibraryRelocate cairo
}
