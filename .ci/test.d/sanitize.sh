#!/usr/bin/env bash
# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer.
exec "$(dirname "$0")/../../tests/proof/sanitize.sh"
