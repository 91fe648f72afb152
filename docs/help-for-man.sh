#!/bin/sh
# SPDX-License-Identifier: MIT
# gbt4334-calc (named by GBT4334_CALC; started through GBT4334_CALC_LAUNCHER,
# words split at blanks, when it is set) with its usage lines written as help2man
# reads a synopsis: the first "Usage:", each further one "or:". Everything else
# of --help and --version passes as it is.
# shellcheck disable=SC2086 # the launcher is a command and its arguments
${GBT4334_CALC_LAUNCHER:-} "${GBT4334_CALC:?}" "$@" | sed -e '1s/^usage: /Usage: /' -e 's/^       gbt4334-calc /   or: gbt4334-calc /'
