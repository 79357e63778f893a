# Shared by the scripts beside it: installs what is missing and builds a preset.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

packages=(
    g++ cmake ninja-build ccache mold clang-format
    qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev fonts-dejavu-core
    libintelrdfpmath-dev libsqlite3-dev libzip-dev
    # Tests and benchmarks
    libgtest-dev libgmock-dev libbenchmark-dev unixodbc unixodbc-dev libsqliteodbc unzip xvfb xauth xdotool libxcb1-dev
)

install_missing_packages() {
    command -v dpkg-query >/dev/null || return 0 # Not Debian: CMake will name whatever it cannot find.

    local package missing=() as_root=()
    for package in "${packages[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

build_folder() {
    if [[ $1 == release ]]; then echo build; else echo "build-$1"; fi
}

# build PRESET [TARGET...]; its chatter goes to standard error.
build() {
    local preset=$1 folder
    folder=$(build_folder "$preset")
    shift
    install_missing_packages
    [[ -f $folder/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING ${CI:+-DKORVEL_WERROR=ON} >&2
    cmake --build "$folder" ${1:+--target "$@"} >&2
}
