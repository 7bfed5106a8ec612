# Shared by the project's scripts, which source it. It leaves them at the top of the tree.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Whether what a Debian package provides is on this machine, however it got there.
have() {
  case $1 in
    g++) command -v c++ || command -v g++ || command -v clang++ ;;
    libgtest-dev) echo '#include <gtest/gtest.h>' | "${CXX:-c++}" -std=c++20 -x c++ -E - ;;
    libgmock-dev) echo '#include <gmock/gmock.h>' | "${CXX:-c++}" -std=c++20 -x c++ -E - ;;
    time) type -P time ;;
    *) command -v "$1" ;;
  esac >/dev/null 2>&1
}

# need PACKAGE...: installs those that are missing or, where there is no apt-get, names them.
need() {
  local package missing=() as_root=()
  for package; do have "$package" || missing+=("$package"); done
  ((${#missing[@]})) || return 0
  if ! command -v apt-get >/dev/null; then
    echo "Please install these first (the names are Debian's): ${missing[*]}" >&2
    exit 1
  fi
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build DIRECTORY [CMAKE OPTION]...
build() {
  need g++ make cmake
  cmake -S . -B "$@" --log-level=WARNING >&2
  cmake --build "$1" --parallel "$(nproc)" >&2
}

# The six programs, in build/bin. A first build leaves out the tests, which need more packages.
build_programs() {
  if [[ -e build/CMakeCache.txt ]]; then build build; else build build -DBUILD_TESTING=OFF; fi
}
