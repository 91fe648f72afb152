#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Setup of a window test prefix: the user's decimal symbol a comma, set in the
# same locale the test runs in (another locale would rewrite it at the next
# start).
#   comma_settings.sh path/to/wine.sh PREFIX
set -euo pipefail
"$1" "$2" reg add 'HKCU\Control Panel\International' /v sDecimal /t REG_SZ /d , /f > /dev/null 2>&1
