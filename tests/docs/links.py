#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The documents against the tree: every relative link and image of every
Markdown file of ours resolves (a "#heading" to a heading of its file), and
every file or folder of the tree that a document names exists.

    links.py SOURCE_DIR
"""
import glob
import os
import re
import sys

from markdown import anchors, links

root = os.path.abspath(sys.argv[1])
documents = sorted(glob.glob(os.path.join(root, "*.md")) + glob.glob(os.path.join(root, "docs", "*.md")))
# A path of the tree starts with one of its top-level folders; build/ is made
# by the build, and what lies there is no file of the tree.
tops = sorted(d for d in os.listdir(root)
              if os.path.isdir(os.path.join(root, d)) and d not in (".git", "build") and not d.startswith("build-"))
named = re.compile(r"(?<![\w/.\\~$-])((?:%s)/[\w./*+-]*)" % "|".join(re.escape(t) for t in tops))

failures = []
for document in documents:
    name = os.path.relpath(document, root)
    with open(document, encoding="utf-8") as f:
        text = f.read()
    here = os.path.dirname(document)
    for target in links(text):
        if re.match(r"^[a-z][a-z+.-]*:", target):
            continue  # https:, mailto:
        path, _, fragment = target.partition("#")
        resolved = os.path.normpath(os.path.join(here, path)) if path else document
        if not os.path.exists(resolved):
            failures.append(f"{name}: link to {target}: no {os.path.relpath(resolved, root)}")
        elif fragment and resolved.endswith(".md"):
            with open(resolved, encoding="utf-8") as f:
                if fragment not in anchors(f.read()):
                    failures.append(f"{name}: link to {target}: no such heading")
    for line_number, line in enumerate(text.splitlines(), 1):
        for m in named.finditer(line):
            path = m.group(1).rstrip(".,:;")
            if any(c in path for c in "<>{}"):
                continue  # a pattern such as res/icon/gbt4334-<N>.png
            if not glob.glob(os.path.join(root, path)):
                failures.append(f"{name}:{line_number}: names {path}, which is not in the tree")

for failure in failures:
    print(failure)
print(f"{len(documents)} documents, {len(failures)} faults")
sys.exit(1 if failures else 0)
