# Shared by the scripts: installs the Debian packages a step needs when they are missing.
# shellcheck shell=bash

BUILD_PACKAGES="cmake g++ make python3 libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev libgl-dev libfontconfig-dev"
PLAY_PACKAGES="qt6-qpa-plugins libqt6gui6 libqt6widgets6"
DESKTOP_TEST_PACKAGES="xvfb xauth xdotool openbox x11-utils"
# The fuzz targets (scripts/fuzz): clang with libFuzzer and the sanitizer runtimes.
FUZZ_PACKAGES="clang libclang-rt-14-dev"
# The branch coverage report (scripts/coverage).
COVERAGE_PACKAGES="gcovr"
# The install check (scripts/check-install, run by ctest): desktop-file-validate, appstreamcli, groff.
INSTALL_CHECK_PACKAGES="desktop-file-utils appstream groff-base"
# The Debian package and its check in a fresh root (scripts/debootstrap-check): dpkg-shlibdeps, debootstrap.
DEB_CHECK_PACKAGES="dpkg-dev debootstrap"

# EnsurePackages PACKAGE...: apt-get install whatever is not installed yet.
EnsurePackages() {
  local missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Build DIR [cmake options...]: configure and build the project into DIR.
Build() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)"
}
