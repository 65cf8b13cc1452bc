#!/usr/bin/env python3
"""A statement reads the same however it is broken into continuation lines.

Each program is laid out in its canonical flow (every statement in full
lines), then re-flowed with the first line of every statement cut after 1,
2, ... 66 columns of its text, and at random columns for a few seeds (which
breaks long statements many times).  Every layout must give what the
canonical one gives: the same messages (texts and order, positions left
out, and the note on more than 19 continuation lines, which is about the
layout itself), the same syntax-error count and the same -tokens trace apart from line
and column numbers.

Usage: reflow_check.py SCRUTOR REFLOW_PY FILE...
"""

import importlib.util
import os
import re
import subprocess
import sys
import tempfile

ECHO = re.compile(r"^ [ \d]{5}\d ")      # a listed source line
CARET = re.compile(r"^ *\^ *$")
POSITION = re.compile(r"line \d+( col \d+)?|token \d+:\d+")
# The one finding about the layout itself: more lines give it sooner.
LAYOUT = re.compile(r"Warning[^:]*: Nonstandard syntax : > 19 continuation lines")
WARNINGS = re.compile(r"(\d+) warnings? issued")
SEEDS = range(1, 9)


def load_reflow(path):
    spec = importlib.util.spec_from_file_location("reflow", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def normalized_run(scrutor, path, lines):
    with open(path, "wb") as f:
        f.write(("\n".join(lines) + "\n").encode("latin-1"))
    run = subprocess.run([scrutor, "-f77=all", "-tokens", os.path.basename(path)],
                         cwd=os.path.dirname(path), capture_output=True)
    out = run.stdout.decode("latin-1") + run.stderr.decode("latin-1")
    # Messages are wrapped where their text gets long, which depends on
    # the numbers in them: the pieces are joined again before the numbers
    # go.
    kept = [l for l in out.split("\n") if not ECHO.match(l) and not CARET.match(l)]
    text, notes = LAYOUT.subn("", POSITION.sub("", "".join(kept)))
    # ... and they are counted among the warnings.
    text = WARNINGS.sub(lambda m: "%d warning" % (int(m.group(1)) - notes), text)
    return run.returncode, text


def first_difference(a, b):
    i = 0
    while i < min(len(a), len(b)) and a[i] == b[i]:
        i += 1
    return a[max(0, i - 150):i + 150], b[max(0, i - 150):i + 150]


def main():
    scrutor, reflow_py, files = os.path.abspath(sys.argv[1]), sys.argv[2], sys.argv[3:]
    reflow = load_reflow(reflow_py)
    failures = 0
    with tempfile.TemporaryDirectory() as tmp:
        for source in files:
            name = os.path.basename(source)
            path = os.path.join(tmp, name)
            items = reflow.parse(reflow.read_lines(source))
            status, expected = normalized_run(scrutor, path, reflow.emit(items))
            layouts = [("first %d" % k, reflow.emit(items, first=k))
                       for k in range(1, reflow.WIDTH + 1)]
            layouts += [("seed %d" % s, reflow.emit(items, rng=reflow.random.Random(s)))
                        for s in SEEDS]
            for label, lines in layouts:
                got_status, got = normalized_run(scrutor, path, lines)
                if (got_status, got) != (status, expected):
                    failures += 1
                    want, have = first_difference(expected, got)
                    print("%s, %s: differs from the canonical flow\n  canonical: %r\n"
                          "  re-flowed: %r" % (name, label, want, have))
                    with open(os.path.join(tmp, "failed.f"), "w") as f:
                        f.write("\n".join(lines) + "\n")
                    break
            print("%s: %d layouts checked" % (name, len(layouts)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
