# Shared by the scripts of scripts/ and tests/web/run; sourced, not run.
# shellcheck shell=bash

NARV_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# narv_install WHAT PACKAGE...: installs the Debian packages with apt-get when we may (root
# with apt-get); otherwise says that WHAT is missing, names the packages and fails.
narv_install() {
  local what=$1
  shift
  if [[ $(id -u) -eq 0 ]] && command -v apt-get >/dev/null 2>&1; then
    echo "Installing $* (missing: $what)" >&2
    export DEBIAN_FRONTEND=noninteractive
    apt-get update && apt-get install -y "$@" </dev/null
  else
    echo "Missing $what: install $*." >&2
    return 1
  fi
}

# narv_ensure_toolchain [build]: installs what building needs when some of it is missing and
# we may (root with apt-get): cmake, g++, make, nlohmann-json (narv-check and narv-lsp write
# and read JSON with it) and libedit (line editing at a terminal), and for the tests
# GoogleTest, python3 (the ctest case layers/includes runs scripts/layers, and is left out of a
# tree configured without it), neovim, node and npm (the editor files' tests). With "build"
# the test tools are neither checked nor installed, for a build without the tests (playing,
# fuzzing).
narv_ensure_toolchain() {
  local purpose=${1:-test}
  local missing=()
  command -v cmake >/dev/null 2>&1 || missing+=(cmake)
  command -v g++ >/dev/null 2>&1 || missing+=(g++)
  command -v make >/dev/null 2>&1 || missing+=(make)
  [[ -f /usr/include/nlohmann/json.hpp ]] || missing+=(nlohmann-json)
  [[ -f /usr/include/histedit.h ]] || missing+=(libedit)
  if [[ $purpose != build && ! -d /usr/lib/x86_64-linux-gnu/cmake/GTest && ! -d /usr/include/gtest ]]; then
    missing+=(GoogleTest)
  fi
  if [[ $purpose != build ]]; then
    command -v python3 >/dev/null 2>&1 || missing+=(python3)
    command -v nvim >/dev/null 2>&1 || missing+=(neovim)
    command -v node >/dev/null 2>&1 || missing+=(node)
    command -v npm >/dev/null 2>&1 || missing+=(npm)
  fi
  ((${#missing[@]} == 0)) && return 0

  local packages=(cmake g++ make nlohmann-json3-dev libedit-dev)
  [[ $purpose != build ]] && packages+=(libgtest-dev python3 neovim nodejs npm)
  narv_install "${missing[*]}" "${packages[@]}"
}

# narv_ensure_packaging: installs what building and checking the Debian package needs
# (dpkg-buildpackage with debhelper, the compilers of build-essential, lintian) when some of
# it is missing and we may (root with apt-get).
narv_ensure_packaging() {
  local missing=()
  command -v dpkg-buildpackage >/dev/null 2>&1 || missing+=(dpkg-buildpackage)
  command -v dh >/dev/null 2>&1 || missing+=(debhelper)
  command -v lintian >/dev/null 2>&1 || missing+=(lintian)
  dpkg-query -W -f='${Status}' build-essential 2>/dev/null | grep -q 'ok installed' ||
    missing+=(build-essential)
  ((${#missing[@]} == 0)) && return 0
  narv_install "${missing[*]}" debhelper devscripts lintian build-essential cmake
}

# narv_build DIR [CMAKE OPTIONS...]: configures and builds NARV_ROOT/DIR.
narv_build() {
  local dir=$NARV_ROOT/$1
  shift
  cmake -S "$NARV_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNARV_WERROR=ON "$@" &&
    cmake --build "$dir" -j"$(nproc)"
}

# Installs clang and its sanitizer and libFuzzer runtimes when missing and we may (root with
# apt-get). Used by scripts/fuzz only; the tests need none of it.
narv_ensure_fuzz_toolchain() {
  if command -v clang++ >/dev/null 2>&1 &&
     compgen -G "$(clang++ -print-resource-dir)/lib/linux/libclang_rt.fuzzer-$(uname -m).a" >/dev/null; then
    return 0
  fi
  narv_install "clang++ or its libFuzzer runtime" clang libclang-rt-dev
}
