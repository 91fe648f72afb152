#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Valgrind memcheck over a command-line batch and window sessions.
exec "$(dirname "$0")/../../tests/proof/memcheck.sh" build/ci
