# SPDX-License-Identifier: MIT
# The arithmetic the tests compare bit for bit must be computed as written: no
# -ffast-math or anything of its family, and no contraction of a multiply and an
# add into one rounding. For the targets that compute: the core, its exact
# references, and the tests and fuzz targets that compute with them.
function(gbt4334_bit_exact target)
    target_compile_options(${target} PRIVATE -ffp-contract=off -fno-fast-math)
endfunction()
