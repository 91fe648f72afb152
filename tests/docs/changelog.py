#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The changelog against the project's one source of the version: its first
entry is "Unreleased", and the release after it is this version, dated as the
metadata dates it.

    changelog.py CHANGELOG.md VERSION DATE
"""
import re
import sys

path, version, date = sys.argv[1:4]
with open(path, encoding="utf-8") as f:
    entries = re.findall(r"^## \[([^\]]+)\](?: - (\S+))?\s*$", f.read(), re.M)
failures = []
if not entries or entries[0][0] != "Unreleased":
    failures.append(f"the first entry is {entries[0] if entries else None}, not [Unreleased]")
released = [entry for entry in entries if entry[0] != "Unreleased"]
if not released or released[0] != (version, date):
    failures.append(f"the latest release is {released[0] if released else None}, not [{version}] - {date}")
for failure in failures:
    print(f"{path}: {failure}")
sys.exit(1 if failures else 0)
