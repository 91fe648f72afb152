#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Writes a CSV batch of N specimens, both conditions, to standard output: the
# same rows every time (a fixed seed), for the figures of the batch.
#   bench/perf/specimen_rows.sh N
set -euo pipefail
awk -v n="${1:?usage: $0 rows}" 'BEGIN {
    srand(1)
    print "id,od,wt,length,width,weight1,weight2,weight3,period1,period2," \
          "add_od,add_wt,add_length,add_width,add_weight1,add_weight2,add_weight3,add_period1,add_period2"
    for (i = 0; i < n; i++) {
        od = 25 + 10 * rand(); w = 10 + rand()
        printf "S%d,%.3f,2,30,10,%.4f,%.4f,%.4f,24,48,%.3f,2,30,10,%.4f,%.4f,%.4f,24,48\n",
               i, od, w, w - 0.05, w - 0.1, od, w, w - 0.2, w - 0.4
    }
}'
