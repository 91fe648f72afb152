#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Each user guide's section on the command-line tool against the tool
itself, which its --help and man page come from: the same options, the same
statuses of a CSV row, the same exit statuses; every input column the guide
lists is accepted (and all together make a valid header), and every output
column and --details key the tool writes is named in the guide.

    tool_section.py TOOL GUIDE HEADING [GUIDE HEADING]...
"""
import re
import subprocess
import sys

from markdown import section

tool = sys.argv[1]
env = {"LC_ALL": "C.UTF-8", "PATH": "/usr/bin:/bin"}


def run(*arguments, stdin=None):
    done = subprocess.run([tool, *arguments], input=stdin, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


_, help_text, _ = run("--help")
options = set(re.findall(r"(?<![\w-])--[a-z][a-z-]*", help_text))
row_statuses = set(re.split(r",\s*|\s+or\s+", re.search(r"status \(([^)]*)\)", help_text).group(1)))
exit_part = help_text[help_text.index("Exit status:"):]
exit_statuses = set(re.findall(r"^\s+(\d+)\s", exit_part, re.M))

example = ["25", "2", "30", "10", "10.5", "10.45", "10.4", "2", "2", "25", "2", "30", "10", "10.5", "10.3",
           "10.1", "2", "2"]
_, details, _ = run("--details", *example)
detail_keys = {line.split("=")[0] for line in details.splitlines()}



def tables_of(text):
    """Each table as its rows, the header first, each row its cells' texts."""
    tables, rows = [], []
    for line in text.splitlines() + [""]:
        if line.startswith("|"):
            cells = [c.strip() for c in re.split(r"(?<!\\)\|", line)[1:-1]]
            if not all(re.fullmatch(r":?-+:?", c) for c in cells):
                rows.append(cells)
        elif rows:
            tables.append(rows)
            rows = []
    return tables


failures = []
pairs = sys.argv[2:]
for guide, heading in zip(pairs[::2], pairs[1::2]):
    with open(guide, encoding="utf-8") as f:
        text = section(f.read(), heading)
    if not text:
        failures.append(f"{guide}: no section \"{heading}\"")
        continue

    def differ(what, in_guide, in_tool):
        if in_guide != in_tool:
            failures.append(f"{guide}: {what}: the guide has {sorted(in_guide)}, the tool {sorted(in_tool)}")

    differ("options", set(re.findall(r"(?<![\w-])--[a-z][a-z-]*", text)), options)
    tables = tables_of(text)
    differ("row statuses", {row[0].strip("`") for table in tables if table[0][0] == "status"
                            for row in table[1:] if row[0].startswith("`")}, row_statuses)
    differ("exit statuses", {row[0] for table in tables for row in table[1:] if row[0].isdigit()},
           exit_statuses)
    # The input columns: every name in the table that lists `od`.
    columns = sorted({name for table in tables if any("`od`" in row for row in table)
                      for row in table for cell in row for name in re.findall(r"`([a-z_0-9]+)`", cell)})
    header = ",".join(columns)
    values = {name: value for name, value in zip(
        ["od", "wt", "length", "width", "weight1", "weight2", "weight3", "period1", "period2"], example)}
    row = ",".join("T" if c == "id" else values.get(c.removeprefix("add_"), "") for c in columns)
    status, out, err = run("--csv", "--details", stdin=f"{header}\n{row}\n".encode())
    if status != 0:
        failures.append(f"{guide}: the tool refuses the guide's columns {header}: {err.strip()} {out.strip()}")
    else:
        named = set(re.findall(r"`([a-z_0-9]+)`", text))
        for name in out.splitlines()[0].split(",") + sorted(detail_keys):
            if name not in named:
                failures.append(f"{guide}: the tool writes `{name}`, which the guide does not name")

for failure in failures:
    print(failure)
print(f"{len(pairs) // 2} guides, {len(failures)} disagreements with the tool")
sys.exit(1 if failures else 0)
