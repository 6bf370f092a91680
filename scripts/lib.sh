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
# The licence check (reuse lint, in scripts/test and scripts/annotate-licences).
LICENCE_CHECK_PACKAGES="reuse"
# The package's check (scripts/check-package): cpack with dpkg-shlibdeps and file, lintian.
PACKAGE_CHECK_PACKAGES="dpkg-dev file lintian"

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

# Warnings are errors where VENDRIMO_WERROR=ON is set in the environment (scripts/test sets it).
WERROR_OPTION="-DVENDRIMO_WERROR=${VENDRIMO_WERROR:-OFF}"

# Build DIR [cmake options...]: configure and build the project into DIR.
Build() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$WERROR_OPTION" "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)"
}
