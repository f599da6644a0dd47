#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ file of the tree is laid out otherwise than .clang-format
# says, naming each such file and the command that fixes it. ./test runs it
# first. The layout is that of Debian's clang-format package (clang-format
# 14 on Debian 12) with the .clang-format beside the sources.
set -euo pipefail
cd "$(dirname "$0")/.."

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -d '' files < <(git ls-files -z --cached --others --exclude-standard -- \
        '*.cpp' '*.h' '*.cc' '*.hpp')
else
    mapfile -d '' files < <(find src tests fuzz bench tools \
        \( -name '*.cpp' -o -name '*.h' -o -name '*.cc' -o -name '*.hpp' \) -print0 2>/dev/null)
fi
present=()
for f in "${files[@]}"; do
    [ -f "$f" ] && present+=("$f")
done
[ ${#present[@]} -eq 0 ] && exit 0

# One clang-format run over every file; it names each line that differs.
report=$(clang-format --style=file --fallback-style=none --dry-run -Werror "${present[@]}" 2>&1) &&
    exit 0
mapfile -t bad < <(printf '%s\n' "$report" | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*/\1/p' |
    sort -u)
if [ ${#bad[@]} -eq 0 ]; then
    printf '%s\n' "$report" >&2
    echo "error: clang-format could not check the C++ files" >&2
    exit 1
fi
echo "error: ${#bad[@]} C++ file(s) differ from the layout in .clang-format:" >&2
printf '  %s\n' "${bad[@]}" >&2
echo "Fix them with:" >&2
echo "  clang-format -i ${bad[*]}" >&2
exit 1
