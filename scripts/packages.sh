# shellcheck shell=bash
# Sourced by the scripts. They say what they need, and install_missing fetches the Debian packages that are not there.

missing=()

# need PACKAGE THING...: the package is missing unless every thing, a command or an absolute path, is there.
need() {
  local thing
  for thing in "${@:2}"; do
    if ! command -v "$thing" >/dev/null && [[ $thing != /* || ! -e $thing ]]; then
      missing+=("$1")
      return
    fi
  done
}

need_build_tools() {
  need g++ c++
  need cmake cmake
  need make make # CMake only writes the makefiles
}

install_missing() {
  ((${#missing[@]} > 0)) || return 0

  local as_root=()
  ((EUID == 0)) || as_root=(sudo)
  if ! command -v apt-get >/dev/null || { ((EUID != 0)) && ! command -v sudo >/dev/null; }; then
    echo "Missing: ${missing[*]}. These are Debian's names; please install them or their equivalents." >&2
    exit 1
  fi

  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}"
}
