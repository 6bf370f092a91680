# SPDX-FileCopyrightText: 2026 Vendrimo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the scripts: installs the Debian packages a step needs when they are missing.
# shellcheck shell=bash

BUILD_PACKAGES="cmake g++ make python3 libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev libgl-dev"
# The place-list tool's worksheet: Cairo's PDF surface and FreeType for its built-in fonts.
BUILD_PACKAGES="$BUILD_PACKAGES pkgconf libcairo2-dev libfreetype-dev"
PLAY_PACKAGES="qt6-qpa-plugins libqt6gui6 libqt6widgets6"
DESKTOP_TEST_PACKAGES="xvfb xauth xdotool openbox x11-utils"
# The worksheet's tests read its PDF back with pdftotext and pdftoppm.
TOOL_TEST_PACKAGES="poppler-utils"
# The accessibility test (tests/accessibility, run by ctest): a real AT-SPI client on a private
# D-Bus session under Xvfb.
ACCESSIBILITY_TEST_PACKAGES="at-spi2-core python3-pyatspi dbus-daemon xvfb xauth"
# The screen reader test (tests/accessibility, run by ctest): Orca with speech-dispatcher and
# espeak-ng (to a null audio device), under a window manager for its mouse review (xprop tells
# when it is up).
ORCA_TEST_PACKAGES="orca python3-speechd speech-dispatcher espeak-ng speech-dispatcher-espeak-ng openbox x11-utils"
# The fuzz targets (scripts/fuzz): clang with libFuzzer and the sanitizer runtimes. The runtimes'
# package carries clang's major version in its name, so EnsureFuzzPackages picks it from the clang
# that the release installs (14 on Debian 12, 19 on Debian 13).
FUZZ_PACKAGES="clang"
# The branch coverage report (scripts/coverage).
COVERAGE_PACKAGES="gcovr"
# The install check (scripts/check-install, run by ctest): desktop-file-validate, appstreamcli, groff.
INSTALL_CHECK_PACKAGES="desktop-file-utils appstream groff-base"
# The game on Wayland (scripts/wayland-check): a headless sway with its XWayland, screenshots, a VNC
# server for the pointer, Qt's Wayland plugin, and python3 for the helper.
WAYLAND_CHECK_PACKAGES="sway grim wayvnc qt6-wayland xwayland python3"
# The Debian package and its check in a fresh root (scripts/debootstrap-check): dpkg-shlibdeps
# (with file, which cpack uses to find the programs), debootstrap.
DEB_CHECK_PACKAGES="dpkg-dev file debootstrap"
# The Windows build (scripts/windows): MinGW-w64's compilers (the posix thread model), Qt's host
# tools from this machine's Qt, Ninja, dpkg-dev for Debian's source packages, NSIS for the installer,
# and Wine in Xvfb to run the tests (scripts/windows-check), with xwd (x11-apps) for pictures of
# the window.
WINDOWS_PACKAGES="g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-tools"
WINDOWS_PACKAGES="$WINDOWS_PACKAGES qt6-base-dev qt6-base-dev-tools libgtest-dev ninja-build cmake dpkg-dev nsis python3"
WINDOWS_CHECK_PACKAGES="wine wine64 xvfb xauth xdotool x11-utils x11-apps"
# scripts/test builds Qt for Windows for the first time only on a machine with this many cores.
WINDOWS_FIRST_BUILD_CORES=4
# The licence check (reuse lint, in scripts/test and scripts/annotate-licences).
LICENCE_CHECK_PACKAGES="reuse"
# The package's check (scripts/check-package): cpack with dpkg-shlibdeps and file, lintian.
PACKAGE_CHECK_PACKAGES="dpkg-dev file lintian"
# The place-list tool's libraries for Windows, cross-built by scripts/windows-libraries.sh, use
# meson (pixman, FreeType, and Cairo from 1.17 on).
WINDOWS_PACKAGES="$WINDOWS_PACKAGES meson"

# ValidateMetainfo FILE: appstreamcli's verdict on a metainfo file. The project has no home page,
# and AppStream 1.0 and later warn of it ("url-homepage-missing"; 0.16 has no such check and no
# such tag). That one finding is lowered to an info with appstreamcli's --override; every other
# warning or error still fails.
ValidateMetainfo() {
  local version overrides=()
  version=$(appstreamcli --version | awk '{ print $NF }')
  dpkg --compare-versions "$version" ge 1.0 && overrides=(--override=url-homepage-missing=info)
  appstreamcli validate --no-net "${overrides[@]}" "$1"
}

# EnsurePackages PACKAGE...: apt-get install whatever is not installed yet.
EnsurePackages() {
  local missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Missing packages: ${missing[*]}; install them as root (apt-get install ${missing[*]})" >&2; return 1; }
    sudo="sudo"
  fi
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# EnsureFuzzPackages: clang, then the libFuzzer and sanitizer runtimes of that clang's version.
EnsureFuzzPackages() {
  # shellcheck disable=SC2086
  EnsurePackages $FUZZ_PACKAGES
  local major
  major=$(clang -dumpversion | cut -d. -f1)
  EnsurePackages "libclang-rt-$major-dev"
}

# DebianMirror: the first Debian archive of this machine's apt sources: the URI that serves this
# machine's own release (not its -updates or -security suites), deb822 or one-line; the same
# archive serves the other release and the source packages.
DebianMirror() {
  local release file
  release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  {
    for file in /etc/apt/sources.list.d/*.sources; do
      [ -f "$file" ] || continue
      awk -v suite="$release" 'function Take() { if (deb && found && uri != "") { print uri; exit } deb = found = 0; uri = "" }
        /^[ \t]*$/ { Take(); next }
        $1 == "Types:" { for (i = 2; i <= NF; i++) if ($i == "deb") deb = 1 }
        $1 == "Suites:" { for (i = 2; i <= NF; i++) if ($i == suite) found = 1 }
        $1 == "URIs:" { uri = $2 }
        END { Take() }' "$file"
    done
    { cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null || true; } |
      awk -v suite="$release" '$1 == "deb" { i = 2; if ($2 ~ /^\[/) { while ($i !~ /\]$/) i++; i++ } if ($(i + 1) == suite) print $i }'
  } | head -n 1
}

# FetchDebianSource PACKAGE DIR: unpacks Debian's source package PACKAGE of this machine's release,
# with Debian's patches, into DIR/PACKAGE-VERSION and prints that folder. It comes from the
# machine's own mirror through an apt configuration of its own in DIR/apt, so the machine's apt
# sources are left as they are; an unpacked copy already there is used again. Needs dpkg-dev.
FetchDebianSource() {
  local package=$1 dir=$2 mirror release version apt
  # apt reads a relative Dir:: path against its own folders (/etc/apt, /var/lib/apt), not ours.
  mkdir -p "$dir" && dir=$(realpath "$dir") || return 1
  mirror=$(DebianMirror) && [ -n "$mirror" ] || { echo "no Debian mirror in /etc/apt/sources.list*" >&2; return 1; }
  release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  apt=$dir/apt
  mkdir -p "$apt/lists/partial" "$apt/archives/partial"
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $release main" >"$apt/sources.list"
  local options=(-o "Dir::Etc::SourceList=$apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
                 -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache::Archives=$apt/archives" -o APT::Sandbox::User=root -qq)
  if [ ! -s "$apt/lists/updated-$release" ]; then
    apt-get "${options[@]}" update >&2 || return 1
    date >"$apt/lists/updated-$release"
  fi
  version=$(apt-cache "${options[@]}" showsrc "$package" | awk '$1 == "Version:" { print $2; exit }')
  [ -n "$version" ] || { echo "no source package $package for $release at $mirror" >&2; return 1; }
  local unpacked=$dir/$package-${version#*:}
  if [ ! -f "$unpacked/.unpacked" ]; then
    rm -rf "$unpacked" "$dir/download-$package"
    mkdir -p "$dir/download-$package"
    (cd "$dir/download-$package" && apt-get "${options[@]}" source --download-only "$package=$version" >&2) || return 1
    dpkg-source -x "$dir/download-$package/"*.dsc "$unpacked" >&2 || return 1
    rm -rf "$dir/download-$package"
    touch "$unpacked/.unpacked"
  fi
  echo "$unpacked"
}

# The steps of a long script. Step NAME announces one; Fail REASON says which step failed and why
# and exits 1; RunLogged NAME COMMAND... runs the command with its output in
# $step_logs/$step_log_prefix$NAME.log and, when it fails, shows the log's end and fails the step.
# The script sets step_script (its name) and step_logs, and may set step_context (say, a release)
# and step_log_prefix.
step=""
Step() {
  step=$1
  echo "== ${step_context:+$step_context: }$step"
}
Fail() {
  echo "${step_script:-$0}: FAILED at \"$step\"${step_context:+ ($step_context)}: $*" >&2
  exit 1
}
RunLogged() {
  local log=$step_logs/${step_log_prefix:-}$1.log status=0
  shift
  # In the background, so that an interrupt reaches the script's trap at once instead of after the step.
  "$@" >"$log" 2>&1 &
  wait $! || status=$?
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$log" >&2
    Fail "exit status $status of the step's command (log: $log)"
  fi
}

# A build kept for later runs (Qt for Windows, say) is sound when it was sealed for the same recipe
# (a hash of what went into it) and every file it holds is still as it was sealed.
# CachedBuildIsSound DIR RECIPE: true for such a build in DIR.
CachedBuildIsSound() {
  local dir=$1 recipe=$2
  [ -f "$dir/.recipe" ] && [ -f "$dir/.manifest" ] && [ "$(cat "$dir/.recipe")" = "$recipe" ] &&
    (cd "$dir" && sha256sum --check --quiet --strict .manifest >/dev/null 2>&1) &&
    [ "$(cd "$dir" && find . -type f ! -name .recipe ! -name .manifest | wc -l)" -eq "$(wc -l <"$dir/.manifest")" ]
}
# SealCachedBuild DIR RECIPE: records what DIR holds now, and for which recipe, the recipe last.
SealCachedBuild() {
  local dir=$1 recipe=$2
  (cd "$dir" && rm -f .recipe && find . -type f ! -name .manifest -print0 | sort -z | xargs -0 sha256sum >.manifest)
  echo "$recipe" >"$dir/.recipe"
}

# Warnings are errors where VENDRIMO_WERROR=ON is set in the environment (scripts/test sets it).
WERROR_OPTION="-DVENDRIMO_WERROR=${VENDRIMO_WERROR:-OFF}"

# Build DIR [cmake options...]: configure and build the project into DIR.
Build() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$WERROR_OPTION" "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)"
}
