# Shared by run, test and bench, which source it. Leaves the caller's working folder alone.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

listed_packages() { grep -vE '^(#|$)' "$root/scripts/packages.txt"; }

# install_packages PACKAGE...: installs those that are missing. Where it can't, it says what is needed and goes on.
install_packages() {
  if ! command -v apt-get >/dev/null; then
    echo "This is not a Debian system. Corvane needs the equivalents of: $*" >&2
    return
  fi
  local missing=() package
  for package; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -q)
  ((EUID == 0)) || apt=(sudo "${apt[@]}")
  echo "Installing: ${missing[*]}" >&2
  "${apt[@]}" update >&2 && "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >&2 ||
    echo "These packages could not be installed, so the build may fail: ${missing[*]}" >&2
}

# build PRESET [TARGET...]: sets the machine up and builds, with the progress on standard error.
build() {
  local preset=$1
  shift
  install_packages $(listed_packages)
  [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING >&2
  ninja -C "$root/build/$preset" "$@" >&2
}
