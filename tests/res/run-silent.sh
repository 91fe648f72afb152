#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command and fails if it fails or prints anything: desktop-file-validate exits 0
# even when it warns.
set -uo pipefail
out=$("$@" 2>&1)
status=$?
printf '%s' "$out"
[ "$status" -eq 0 ] && [ -z "$out" ]
