#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a build folder, installs it (needs root) and
# checks the installed program: the command-line driver, the help document,
# and the desktop entry's command starting the window under Xvfb.
#   tools/package-check.sh BUILD_DIR
set -uo pipefail
build=${1:?usage: tools/package-check.sh BUILD_DIR}
passed=0
failed=0
check() {
    local what=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
        echo "ok: $what"
    else
        failed=$((failed + 1))
        echo "FAILED: $what"
    fi
}

(cd "$build" && cpack -G DEB >/dev/null) || { echo "FAILED: cpack"; exit 1; }
deb=$(ls -t "$build"/zentory_*.deb | head -n 1)
echo "package: $deb"
dpkg-deb -f "$deb" Depends

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
check "package installs" "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "$(realpath "$deb")"

check "installed zentory-cli converts" \
    bash -c '[ "$(LC_ALL=C /usr/bin/zentory-cli con5C=100 --enter con5C | sed -n 2p)" = con5F=212 ]'
check "help document installed" test -s /usr/share/zentory/Readme.html
check "desktop entry installed" \
    desktop-file-validate /usr/share/applications/org.zentory.Zentory.desktop
exec_cmd=$(sed -n 's/^Exec=//p' /usr/share/applications/org.zentory.Zentory.desktop)
# The window keeps running until it is closed: still running after 5 seconds
# (timeout's exit status 124) means it started.
check "desktop entry's command starts the window" \
    bash -c "xvfb-run -a timeout 5 $exec_cmd; [ \$? -eq 124 ]"
echo "packaging: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
