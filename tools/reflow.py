#!/usr/bin/env python3
"""Re-flows the statements of fixed-form Fortran source.

Every statement is joined into its statement text (columns 7 to 72 of its
initial line and of each continuation line, as the reader delivers them:
inline '!' comments dropped, a line that ends inside a string or Hollerith
constant padded with blanks to column 72), and then cut again into an
initial line and continuation lines (mark '&' in column 6).  A cut inside a
string or Hollerith constant is only made at column 72, where it changes
nothing; any other cut may fall anywhere, inside names and numbers too.
Comment lines stay where they are, those between the lines of a statement
go after it.  Files with tabs are not re-flowed (the columns would move).

Usage:
  reflow.py [--seed N | --first K] FILE...     re-flowed source on stdout
  --seed N   cuts at random columns (seeded), into pieces of 1 to 66 columns
  --first K  the first line of each statement holds K columns of its text,
             every further line is full (66 columns)
  neither    every line full: the canonical flow
  -o DIR     writes DIR/<name> for each FILE instead
"""

import argparse
import os
import random
import re
import sys

WIDTH = 66  # columns 7 to 72


def is_comment(line):
    if not line.strip():
        return True
    if line[0] in "Cc*Dd":
        return True
    s = line.lstrip(" ")
    return s.startswith("!") and len(line) - len(s) != 5


class Scan:
    """What the characters so far leave open: a string (its quote) or the
    characters of a Hollerith constant still to come."""

    def __init__(self):
        self.quote = None
        self.holl = 0
        self.count = None
        self.after_punct = True

    def inside(self):
        return self.quote is not None or self.holl > 0

    def step(self, c):
        """Takes one character; False when it begins an inline comment."""
        if self.holl > 0:
            self.holl -= 1
        elif self.quote is not None:
            if c == self.quote:
                self.quote = None
        elif c == "!":
            return False
        elif c in "'\"":
            self.quote = c
            self.count = None
            self.after_punct = False
        elif c.isdigit() and (self.count is not None or self.after_punct):
            self.count = (self.count or 0) * 10 + int(c)
            self.after_punct = False
        elif c != " ":
            if self.count is not None and c in "Hh":
                self.holl = self.count
            self.count = None
            self.after_punct = not (c.isalnum() or c in "_$")
        return True


def parse(lines):
    """Items: ('line', text) for lines kept as they are, ('stmt', head, text)
    for a statement with its columns 1 to 6 and its statement text."""
    items = []
    stmt = None  # [head, chars, scan, pending comments]

    def flush():
        if stmt:
            items.append(("stmt", stmt[0], "".join(stmt[1])))
            items.extend(("line", c) for c in stmt[3])

    def take(text, st):
        for c in text[:WIDTH]:
            if not st[2].step(c):
                return
            st[1].append(c)
        if st[2].inside() and len(text) < WIDTH:
            # The reader pads the line inside a string or Hollerith constant.
            for _ in range(WIDTH - len(text)):
                st[2].step(" ")
                st[1].append(" ")

    for line in lines:
        if is_comment(line):
            if stmt:
                stmt[3].append(line)
            else:
                items.append(("line", line))
            continue
        if line.startswith("#"):
            flush()
            stmt = None
            items.append(("line", line))
            continue
        cont = len(line) > 5 and line[:5] == "     " and line[5] not in " 0"
        if cont and stmt:
            take(line[6:], stmt)
            continue
        flush()
        stmt = [line[:6].ljust(6), [], Scan(), []]
        take(line[6:], stmt)
    flush()
    return items


def inside_points(text):
    """inside[p]: a cut before character p falls inside a literal (the last
    entry: the text ends inside one)."""
    scan = Scan()
    inside = [False] * (len(text) + 1)
    for p, c in enumerate(text):
        was = scan.quote
        scan.step(c)
        inside[p + 1] = scan.inside()
        # A quote that seems to close the string but is doubled.
        if was and c == was and p + 1 < len(text) and text[p + 1] == was:
            inside[p + 1] = True
    return inside


def cut(text, first, rng):
    """The pieces of the statement text: the first one `first` columns long
    (or random ones with rng), each at most WIDTH; a piece that would end
    inside a literal before column 72 is made full."""
    inside = inside_points(text)
    pieces = []
    p = 0
    while p < len(text):
        if rng is not None:
            n = rng.randint(1, WIDTH)
        elif not pieces and first:
            n = first
        else:
            n = WIDTH
        q = min(p + n, len(text))
        if q < len(text) and inside[q]:
            q = min(p + WIDTH, len(text))
        pieces.append(text[p:q])
        p = q
    return pieces or [""]


def emit(items, first=None, rng=None):
    out = []
    for item in items:
        if item[0] == "line":
            out.append(item[1])
            continue
        _, head, text = item
        # Blanks around the statement text mean nothing, and an initial line
        # must not come out blank (it would be a comment line).
        text = text.lstrip(" ")
        if not inside_points(text)[-1]:
            text = text.rstrip(" ")
        pieces = cut(text, first, rng)
        out.append(head + pieces[0])
        for piece in pieces[1:]:
            out.append("     &" + piece)
    return out


def read_lines(path):
    with open(path, "rb") as f:
        data = f.read().decode("latin-1")
    lines = data.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    return [l[:-1] if l.endswith("\r") else l for l in lines]


def reflow_file(path, first=None, seed=None):
    lines = read_lines(path)
    if any("\t" in l for l in lines):
        return lines
    rng = random.Random(seed) if seed is not None else None
    return emit(parse(lines), first, rng)


def main():
    ap = argparse.ArgumentParser(description="Re-flows fixed-form Fortran statements.")
    ap.add_argument("--seed", type=int)
    ap.add_argument("--first", type=int)
    ap.add_argument("-o", dest="outdir")
    ap.add_argument("files", nargs="+")
    a = ap.parse_args()
    for path in a.files:
        text = "\n".join(reflow_file(path, a.first, a.seed)) + "\n"
        if a.outdir:
            with open(os.path.join(a.outdir, os.path.basename(path)), "wb") as f:
                f.write(text.encode("latin-1"))
        else:
            sys.stdout.write(text)


if __name__ == "__main__":
    main()
