# Sourced by ./play and ./check.

project=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs whichever of the given Debian packages are missing.
install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: make sure that what packages.txt lists is installed." >&2
        return
    fi
    local installed missing=() as_root=()
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}"
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -q
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}"
}

packages_to_play() { sed '/^# Only for/,$d; /^#/d' "$project/packages.txt"; }
packages_to_check() { sed '/^#/d' "$project/packages.txt"; }

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$project/$2
    shift 2
    [ -f "$folder/build.ninja" ] || cmake -S "$project" --preset "$preset"
    ninja -C "$folder" "$@"
}
