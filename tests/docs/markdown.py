# SPDX-License-Identifier: MIT
"""What the document tests read from Markdown: fenced blocks, links, headings."""
import re
import unicodedata

FENCE = re.compile(r"^(```+|~~~+)\s*([\w-]*)")


def blocks(text):
    """The fenced code blocks as (info string, lines), in order."""
    found, info, lines, fence = [], None, [], None
    for line in text.splitlines():
        if fence is None:
            m = FENCE.match(line)
            if m:
                fence, info, lines = m.group(1), m.group(2), []
        elif line.startswith(fence):
            found.append((info, lines))
            fence = None
        else:
            lines.append(line)
    return found


def prose(text):
    """The text outside fenced code blocks, each block left as an empty line."""
    kept, fence = [], None
    for line in text.splitlines():
        if fence is None:
            m = FENCE.match(line)
            if m:
                fence = m.group(1)
                continue
            kept.append(line)
        elif line.startswith(fence):
            fence = None
    return "\n".join(kept)


def slug(heading):
    """The anchor GitHub (and pandoc's gfm reader) gives a heading: lower case,
    letters, marks, digits, "-" and "_" kept, blanks made "-", the rest dropped."""
    text = re.sub(r"\[([^\]]*)\]\([^)]*\)", r"\1", heading.strip()).replace("`", "").lower()
    return "".join("-" if c == " " else c for c in text
                   if c in " -_" or unicodedata.category(c)[0] in "LMN")


def anchors(text):
    """Every heading's anchor, numbered as GitHub numbers repeated ones."""
    seen, result = {}, set()
    for line in prose(text).splitlines():
        m = re.match(r"^#{1,6}\s+(.*?)\s*#*\s*$", line)
        if not m:
            continue
        base = slug(m.group(1))
        n = seen.get(base, 0)
        seen[base] = n + 1
        result.add(base if n == 0 else f"{base}-{n}")
    return result


def links(text):
    """The targets of every inline link and image outside code."""
    without_code = re.sub(r"`[^`]*`", "", prose(text))
    return re.findall(r"!?\[[^\]]*\]\(([^)\s]+)(?:\s+\"[^\"]*\")?\)", without_code)


def section(text, heading):
    """The lines under the heading up to the next heading of its level or
    above; lines inside fenced blocks are never taken for headings."""
    level, kept, fence = None, [], None
    for line in text.splitlines():
        m = None
        if fence is None:
            f = FENCE.match(line)
            if f:
                fence = f.group(1)
            else:
                m = re.match(r"^(#+)\s+(.*)$", line)
        elif line.startswith(fence):
            fence = None
        if m and level is None and m.group(2).strip() == heading:
            level = len(m.group(1))
            continue
        if level is not None:
            if m and len(m.group(1)) <= level:
                break
            kept.append(line)
    return "\n".join(kept)
