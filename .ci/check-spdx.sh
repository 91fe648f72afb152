#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every source file of ours says its licence in its first lines:
# "SPDX-License-Identifier: MIT", in the comment syntax of its language, after
# a shebang, an XML declaration or a byte-order mark where it has one.
#
#   .ci/check-spdx.sh        lists the files without it; exits 1 if there are any
#                            (77 outside a git checkout: the test is skipped)
#
# Source files are those git tracks with a source extension (C++, CMake, shell,
# Python, Lua, HTML, CSS, JavaScript and its modules, help2man's include file, the templates
# that configure_file fills in) and the scripts without one (.ci/run). Exempt:
#  - templates shipped to the user as they are, where a header would be shipped
#    too: res/windows/README.txt.in (with its byte-order mark), the web
#    package's README and notices (web/package/*.txt.in) and the third-party
#    notices' texts, res/legal/notices-*.txt.in;
#  - cmake/nsis/NSIS.template.in, a copy of CMake's own template, under CMake's
#    licence, not ours;
#  - data: corpora, pictures, lists, documents (Markdown), JSON.
set -euo pipefail
cd "$(dirname "$0")/.."
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "not a git checkout: nothing to check" >&2; exit 77; }

exempt='^(res/windows/README\.txt\.in|res/legal/notices-[a-z]+\.txt\.in|web/package/[A-Z-]+\.txt\.in|cmake/nsis/NSIS\.template\.in)$'
source='(\.(cpp|h|cmake|sh|py|lua|html|css|js|mjs|h2m|in|qrc)|/CMakeLists\.txt|^CMakeLists\.txt|^\.ci/run)$'
missing=0
while IFS= read -r file; do
    [[ $file =~ $source ]] || continue
    [[ $file =~ $exempt ]] && continue
    if ! head -n 3 "$file" | grep -q 'SPDX-License-Identifier: MIT'; then
        echo "$file"
        missing=$((missing + 1))
    fi
done < <(git ls-files)
echo "$missing source files without SPDX-License-Identifier: MIT" >&2
[ "$missing" -eq 0 ]
