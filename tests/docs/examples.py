#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The documents' examples of the command-line tool, run as they are shown.

    examples.py TOOL DOCUMENT...

Every ```console block is a session: a line "$ command" is run by bash, in a
folder of the document's own, with the tool on the PATH and "." as the
locale's decimal separator; the lines up to the next "$ " are what it must
print (standard output and standard error together, line ends as LF). A
comment "# exit N" (and any words after it) ends a command that must end with status N (0 otherwise).
"$ cat FILE" shows a file of the example: the lines shown are written to FILE.
"""
import os
import re
import subprocess
import sys
import tempfile

from markdown import blocks

tool = os.path.abspath(sys.argv[1])
env = dict(os.environ, PATH=os.path.dirname(tool) + os.pathsep + os.environ.get("PATH", ""), LC_ALL="C.UTF-8")
env.pop("LANG", None)
env.pop("LC_NUMERIC", None)


def sessions(lines):
    """(command, expected status, expected lines) for each "$ " of a block."""
    steps = []
    for line in lines:
        if line.startswith("$ "):
            command = line[2:]
            m = re.search(r"\s+#\s*exit\s+(\d+)\b.*$", command)
            status = int(m.group(1)) if m else 0
            steps.append([command[: m.start()] if m else command, status, []])
        elif steps:
            steps[-1][2].append(line)
    return steps


failures, runs = [], 0
for document in sys.argv[2:]:
    name = os.path.basename(document)
    with open(document, encoding="utf-8") as f:
        text = f.read()
    with tempfile.TemporaryDirectory() as folder:
        for info, lines in blocks(text):
            if info != "console":
                continue
            for command, status, expected in sessions(lines):
                m = re.fullmatch(r"cat\s+(\S+)", command.strip())
                if m:
                    with open(os.path.join(folder, m.group(1)), "w", encoding="utf-8") as f:
                        f.write("".join(line + "\n" for line in expected))
                    continue
                runs += 1
                done = subprocess.run(["bash", "-c", command], cwd=folder, env=env,
                                      stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
                shown = done.stdout.decode("utf-8", "replace").replace("\r\n", "\n").splitlines()
                if shown != expected or done.returncode != status:
                    failures.append(f"{name}: $ {command}\n  exit {done.returncode} (shown: {status})\n"
                                    + "".join(f"  | {line}\n" for line in shown)
                                    + "  where the document shows\n"
                                    + "".join(f"  | {line}\n" for line in expected))

for failure in failures:
    print(failure)
print(f"{runs} commands run, {len(failures)} differ from the documents")
sys.exit(1 if failures or runs == 0 else 0)
