# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages a command needs, when any is missing.
# Sourced by ./run and ./test: ensure_packages PACKAGE...
ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing Debian packages: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "error: these packages are missing and sudo is not available: ${missing[*]}" >&2
            return 1
        fi
        sudo=(sudo)
    fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

# What building and running the program needs: gettext compiles the message
# catalogs, qt6-translations-l10n holds Qt's own texts in the user's language.
ZENTORY_RUN_PACKAGES=(g++ cmake ninja-build qt6-base-dev qt6-qpa-plugins gettext
                      qt6-translations-l10n fonts-liberation2 fonts-comic-neue fonts-dejavu-core)
# What building and serving the web edition needs (./run --web): clang 22 with
# the wasm32 builds of libc++ and wasi-libc, node to write the layout into the
# page, and python3's static server.
# libc++-22-dev-wasm32 replaces libc++-14-dev-wasm32 where that is installed.
ZENTORY_WEB_PACKAGES=(cmake ninja-build clang-22 lld-22 libc++-22-dev-wasm32
                      libc++abi-22-dev-wasm32 libclang-rt-22-dev-wasm32 wasi-libc nodejs python3)
# What the test suite needs on top: GoogleTest, clang for the sanitizer and
# fuzz builds, clang-format for the layout check, the desktop-file and metainfo validators, dpkg-dev for the
# package's library dependencies; for the web edition's tests node and
# chromium (npm comes with node, or as Debian's npm where it does not); and a
# session bus with the accessibility bus and its Python binding for reading the
# window as a screen reader does, xwininfo for seeing that the window opened, and
# xmllint for checking the diagrams' SVG.
# The Noto fonts cover the scripts of the shipped languages (Arabic and
# Devanagari in fonts-noto-core, Chinese and Japanese in fonts-noto-cjk), so
# that the tests lay out translated texts with real glyphs, not boxes.
ZENTORY_TEST_PACKAGES=("${ZENTORY_RUN_PACKAGES[@]}" fonts-noto-core fonts-noto-cjk
                       libgtest-dev libgmock-dev clang clang-format
                       libclang-rt-14-dev desktop-file-utils appstream dpkg-dev file xvfb xauth
                       "${ZENTORY_WEB_PACKAGES[@]}" chromium
                       dbus-bin dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0 x11-utils
                       libxml2-utils)

# The web tests' npm packages, pinned by tests/web/package-lock.json, installed
# when missing or older than the lock file. Puppeteer never downloads a browser:
# the tests use Debian's chromium.
ensure_web_test_packages() {
    command -v npm >/dev/null || ensure_packages npm
    if [ ! -d tests/web/node_modules ] || [ tests/web/package-lock.json -nt tests/web/node_modules ]; then
        (cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
        touch tests/web/node_modules
    fi
}
