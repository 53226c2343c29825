# Shared by scripts/run, scripts/test and scripts/bench: finds the project,
# installs missing Debian packages and configures a build tree.

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

# What building, testing and looking at the program needs on Debian 12.
PACKAGES=(
    build-essential cmake ninja-build
    qt6-base-dev qt6-base-dev-tools libicu-dev libfontconfig-dev
    qt6-translations-l10n
    qt6-charts-dev libqt6opengl6-dev  # Qt Charts finds Qt6OpenGL, which qt6-charts-dev does not pull in
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-ipafont-gothic
    xvfb xauth imagemagick desktop-file-utils
    poppler-utils  # the record's tests read its PDF back; its screenshot is rendered from it
    openbox pkg-config libxcb1-dev libxcb-damage0-dev
    ccache
    # scripts/fuzz: Clang with libFuzzer, and llvm-symbolizer for its reports
    clang libclang-rt-14-dev llvm
)

say() { printf 'food-tally: %s\n' "$*"; }

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        say "needs root (or sudo) to install: $*" >&2
        return 1
    fi
}

install_missing_packages() {
    local missing=()
    local pkg
    for pkg in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    say "installing ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# configure BUILD_DIR BUILD_TYPE [extra cmake args...]
configure() {
    local dir="$1" type="$2"
    shift 2
    local werror=OFF launcher=()
    [ "${CI:-}" = "true" ] && werror=ON
    # Rebuilds in a fresh clone or a second build tree reuse earlier compiles.
    command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    # Paths under the clone are hashed relative to it, and the build folder is
    # left out of the hash, so another clone of the same sources hits too.
    export CCACHE_BASEDIR="$ROOT" CCACHE_NOHASHDIR=true
    cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DFOODTALLY_WERROR="$werror" "${launcher[@]}" "$@" >/dev/null
}

build() {
    cmake --build "$1" --parallel "$(nproc)" "${@:2}"
}
