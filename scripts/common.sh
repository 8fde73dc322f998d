# What the scripts share. Sourced, never run; `root` is the top of the checkout.

set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_missing_packages [list]: a file of package names, from the top of the checkout
install_missing_packages() {
  local package missing=() as_root=()
  for package in $(sed 's/#.*//' "$root/${1:-scripts/packages.txt}"); do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure <preset> [cmake option...]
configure() { (cd "$root" && cmake --preset "$@" --log-level=WARNING); }

# build <preset> [target...]
build() { cmake --build "$root/build/$1" --parallel "$(nproc)" ${2:+--target "${@:2}"}; }
