#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer.
exec "$(dirname "$0")/../../tests/proof/sanitize.sh"
