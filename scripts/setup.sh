# Shared by run.sh and test.sh: installs the Debian packages the build needs
# (only when some are missing) and builds into build/.
# shellcheck shell=bash

KP_PACKAGES=(
    build-essential cmake ninja-build clang libclang-rt-14-dev python3
    qt6-base-dev libqt6svg6 qt6-translations-l10n libgtest-dev libgmock-dev libbenchmark-dev
    fonts-liberation2 fonts-dejavu-core poppler-utils ccache
)

kp_missing_packages() {
    local missing=() pkg
    for pkg in "${KP_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$pkg")
    done
    echo "${missing[@]}"
}

kp_install_packages() {
    local missing
    missing=$(kp_missing_packages)
    [ -z "$missing" ] && return 0
    # apt-get runs without questions; through sudo the variable is handed to
    # the command itself, since sudo drops the caller's environment.
    local runner=(env DEBIAN_FRONTEND=noninteractive)
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "Es fehlen Pakete, und sudo ist nicht vorhanden: bitte als root installieren mit \"apt-get install $missing\" und dann erneut starten." >&2
            return 1
        fi
        runner=(sudo "${runner[@]}")
    fi
    echo "Installiere fehlende Pakete: $missing"
    "${runner[@]}" apt-get update -qq
    # shellcheck disable=SC2086
    "${runner[@]}" apt-get install -y -qq --no-install-recommends $missing >/dev/null
}

# kp_build [BUILD_DIR [CMAKE_OPTION...]]: configures BUILD_DIR on its first
# build, or whenever options are given, and builds KP_BUILD_TARGETS (all
# targets when unset).
kp_build() {
    local build_dir=${1:-build}
    local options=("${@:2}")
    # ccache keeps object files across build folders and checkouts; paths are
    # made relative to the checkout so two clones share their hits.
    local launcher=()
    if command -v ccache >/dev/null; then
        export CCACHE_BASEDIR="$PWD"
        # Clones in other folders share the cache (debug paths are relative to the base).
        export CCACHE_NOHASHDIR=1
        launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
    if [ ! -f "$build_dir/CMakeCache.txt" ] || [ ${#options[@]} -gt 0 ]; then
        cmake -S . -B "$build_dir" -G Ninja \
            -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" "${options[@]}" >/dev/null
    fi
    cmake --build "$build_dir" --parallel "$(nproc)" -- ${KP_BUILD_TARGETS:-}
}
