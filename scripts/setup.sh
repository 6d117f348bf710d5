#!/usr/bin/env bash
# Installs what is missing (Debian 12 packages), configures and builds Wordtumbler, then
# either starts the game ("play") or runs every test ("test").
#
#   scripts/setup.sh play   build and start the game
#   scripts/setup.sh test   build and run every test (unit, integration, end-to-end,
#                           and the unit tests again under ASan/UBSan)
set -euo pipefail

MODE="${1:-play}"
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${WT_BUILD_DIR:-$ROOT/build}"
ASAN_BUILD="${WT_ASAN_BUILD_DIR:-$ROOT/build-asan}"
JOBS="$(nproc 2>/dev/null || echo 2)"

BUILD_PACKAGES=(
    build-essential cmake ninja-build pkg-config
    libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libfontconfig-dev
    fontconfig fonts-dejavu-core fonts-comic-neue fonts-liberation2
    timgm6mb-soundfont xfonts-base
    libgtest-dev libbenchmark-dev
)
TEST_PACKAGES=(xvfb xauth xdotool x11-utils imagemagick file scowl appstream desktop-file-utils
    clang-format)

install_missing() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done
    if [ "${#missing[@]}" -eq 0 ]; then
        return
    fi
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null; then
            sudo=(sudo)
        else
            echo "These Debian packages are missing and I am not root: ${missing[*]}" >&2
            exit 1
        fi
    fi
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

configure_and_build() {
    local dir="$1"
    shift
    cmake -S "$ROOT" -B "$dir" -G Ninja "$@"
    cmake --build "$dir" -j "$JOBS"
}

case "$MODE" in
    play)
        install_missing "${BUILD_PACKAGES[@]}"
        configure_and_build "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo
        exec "$BUILD/program/wordtumbler"
        ;;
    test)
        install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
        configure_and_build "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWT_WERROR=ON
        (cd "$BUILD" && ctest --output-on-failure -j "$JOBS")
        # The unit tests once more under AddressSanitizer and UndefinedBehaviorSanitizer;
        # a leak is a failure.
        configure_and_build "$ASAN_BUILD" -DCMAKE_BUILD_TYPE=Debug -DWT_SANITIZE=ON \
            -DWT_BUILD_BENCH=OFF -DWT_WERROR=ON
        (cd "$ASAN_BUILD" && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
            UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
            ctest --output-on-failure -j "$JOBS" -LE "e2e|timing")
        ;;
    *)
        echo "usage: $0 play|test" >&2
        exit 2
        ;;
esac
