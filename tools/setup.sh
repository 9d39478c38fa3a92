# Shared by ./play and ./check, which run in the project's root.

# quietly COMMAND...: shows what the command wrote only if it fails.
quietly() {
  local output
  output=$("$@" 2>&1) && return
  tail -n 40 <<<"$output" >&2
  echo "This failed: $*" >&2
  exit 1
}

# install_packages LIST...: installs the Debian packages in those files that are missing.
install_packages() {
  local missing=() package sudo=()
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: make sure that the equivalents of the packages in $* are installed." >&2
    return
  fi
  for package in $(cat "$@"); do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing the Debian packages that are missing, which can take a few minutes:"
  echo "${missing[*]}" | fold -s -w 76 | sed 's/^/  /'
  if ((EUID != 0)); then
    command -v sudo >/dev/null || { echo "There is no sudo. Install those packages as root, then try again." >&2; exit 1; }
    sudo=(sudo)
  fi
  # One package source that is out of order need not be the one these come from.
  "${sudo[@]}" apt-get update -qq || true
  quietly "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configured PRESET: whether it has been set up, and in this folder, not in one that this was moved or copied from.
configured() {
  [[ -f build/$1/build.ninja && $(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "build/$1/CMakeCache.txt") -ef . ]]
}

# configure PRESET [CMAKE OPTION...]
configure() {
  if ! configured "$1"; then
    echo "Building in build/$1. The first time takes several minutes; later, only what has changed is built."
    rm -rf "build/$1"
  fi
  quietly cmake --preset "$@"
}

# build PRESET [TARGET...]
build() {
  local preset=$1 jobs
  shift
  # A compiler takes up to a gigabyte.
  jobs=$(awk -v cores="$(nproc)" '/MemTotal/ { n = int($2 / 1000000); print (n < 1 ? 1 : n < cores ? n : cores) }' /proc/meminfo)
  configured "$preset" || configure "$preset"
  cmake --build --preset "$preset" -j "$jobs" ${1:+--target "$@"}
}
