#!/usr/bin/env python3
"""Checks generated declaration files on Fortran 77 code, the way users
apply them.

For every program unit of the given files that has no IMPLICIT statement:

  undeclared mode (the default): the declarations that `-makedcls=515`
      (undeclared names only, arrays without bounds) generates for the unit
      are inserted after its header, behind an IMPLICIT NONE statement; the
      generated PARAMETER statements are left out, since the unit keeps its
      own.
  all mode (--all): the unit's own type, DIMENSION, COMMON, PARAMETER,
      EXTERNAL, INTRINSIC and NAMELIST statements are removed and the
      declarations that `-makedcls=1` generates are inserted after its
      header, behind an IMPLICIT NONE statement.

The unit, alone in a file, must then compile with `gfortran -fsyntax-only
-std=legacy`, and the checker must read it without an error or an
"Identifiers of undeclared type" finding.  Units that do not compile as
they stand, or that the checker finds errors in as they stand, are counted
apart and not tried.  Under --all a unit with IMPLICIT NONE keeps it and
gets the declarations after it.

Prints the counts and, for each failure, the unit, what failed and the first
message.  Exit status 0 when nothing failed, 1 otherwise, 77 when gfortran is
missing.

Usage: decl_check.py [--all] [--jobs N] [--keep DIR] [--verbose]

--keep DIR keeps every unit as it was tried; --bits N adds the makedcls
bits N (compact, continuation lines, lower case, ...) to the ones above;
--verbose also lists the units not tried for the checker's errors. SCRUTOR FILE...
"""
import argparse
import collections
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile

TYPE_WORDS = ("INTEGER", "REAL", "DOUBLEPRECISION", "COMPLEX",
              "DOUBLECOMPLEX", "LOGICAL", "CHARACTER", "BYTE")
DECLARATION_WORDS = TYPE_WORDS + ("DIMENSION", "COMMON", "PARAMETER",
                                  "EXTERNAL", "INTRINSIC", "NAMELIST")
HEADER = re.compile(
    r"^(PROGRAM|SUBROUTINE|BLOCKDATA|"
    r"((INTEGER|REAL|LOGICAL|COMPLEX|DOUBLEPRECISION|DOUBLECOMPLEX|CHARACTER)"
    r"(\*(\d+|\(\*\)))?)?FUNCTION)([A-Z][A-Z0-9_$]*|$)")


def is_comment(line):
    return line == "" or line.strip() == "" or line[0] in "Cc*!"


def is_continuation(line):
    return len(line) > 5 and line[5] not in " 0" and line[:5].strip() == ""


def statements(lines):
    """(first line index, last line index, text) of each statement; the
    text has its blanks removed outside quotes and is in upper case."""
    result = []
    current = None
    for i, raw in enumerate(lines):
        line = raw.rstrip("\n")[:72]
        if is_comment(line):
            continue
        if is_continuation(line) and current is not None:
            current[1] = i
            current[2] += line[6:]
            continue
        if current is not None:
            result.append(current)
        current = [i, i, line[6:]]
    if current is not None:
        result.append(current)
    return [(a, b, squeeze(t)) for a, b, t in result]


def squeeze(text):
    out = []
    quote = None
    for c in text:
        if quote:
            out.append(c)
            if c == quote:
                quote = None
        elif c in "'\"":
            quote = c
            out.append(c)
        elif c not in " \t":
            out.append(c.upper())
    return "".join(out)


def top_level_equals(text):
    depth = 0
    quote = None
    for c in text:
        if quote:
            if c == quote:
                quote = None
        elif c in "'\"":
            quote = c
        elif c == "(":
            depth += 1
        elif c == ")":
            depth -= 1
        elif c == "=" and depth == 0:
            return True
    return False


def units_of(lines):
    """Each unit: name, header statement (or None), its statements."""
    units = []
    current = []
    for st in statements(lines):
        current.append(st)
        if st[2] == "END":
            units.append(current)
            current = []
    if current:
        units.append(current)
    result = []
    for sts in units:
        m = HEADER.match(sts[0][2])
        header = sts[0] if m and not top_level_equals(sts[0][2]) else None
        name = m.group(6) if header else "%MAIN"
        if header and not name and m.group(1) != "BLOCKDATA":
            header, name = None, "%MAIN"
        result.append((name, header, sts))
    return result


def declaration_blocks(dcl_text):
    """The declaration lines of each module of a declaration file."""
    blocks = {}
    name = None
    body = []
    for line in dcl_text.splitlines(keepends=True):
        if line[1:].startswith("====>Begin Module"):
            name = line.split()[2]
            body = []
        elif line[1:].startswith("====>End Module"):
            blocks.setdefault(name, "".join(body))
            name = None
        elif name is not None:
            body.append(line)
    return blocks


def without_parameter_statements(text):
    out = []
    skipping = False
    for line in text.splitlines(keepends=True):
        if is_continuation(line):
            if not skipping:
                out.append(line)
            continue
        skipping = (not is_comment(line) and
                    squeeze(line[6:72]).startswith("PARAMETER("))
        if not skipping:
            out.append(line)
    return "".join(out)


def run(cmd, cwd):
    p = subprocess.run(cmd, cwd=cwd, stdout=subprocess.PIPE,
                       stderr=subprocess.STDOUT, text=True,
                       errors="replace")
    return p.returncode, p.stdout


def first_gfortran_error(out):
    lines = out.splitlines()
    for i, line in enumerate(lines):
        if line.startswith("Error:") or "Error:" in line:
            return line.strip()
    return lines[0].strip() if lines else "(no message)"


def scrutor_problems(scrutor, path, cwd):
    _, out = run([scrutor, os.path.basename(path)], cwd)
    problems = []
    for line in out.splitlines():
        if line.startswith("Error"):
            problems.append(line.strip())
    if "Identifiers of undeclared type" in out:
        i = out.index("Identifiers of undeclared type")
        names = out[i:].split("\n\n")[0].split()[4:]
        problems.append("undeclared: " + " ".join(names[:6]))
    return problems


def check_file(args, path):
    """Results of the units of one file: (unit label, status, detail)."""
    results = []
    with open(path, errors="replace") as f:
        lines = f.readlines()
    work = tempfile.mkdtemp(prefix="decl_check.")
    try:
        base = os.path.splitext(os.path.basename(path))[0]
        src = os.path.join(work, base + ".f")
        shutil.copy(path, src)
        bits = str((1 if args.all else 515) | args.bits)
        run([args.scrutor, "-quiet", "-makedcls=" + bits, base + ".f"], work)
        dcl = os.path.join(work, base + ".dcl")
        blocks = {}
        if os.path.exists(dcl):
            with open(dcl, errors="replace") as f:
                blocks = declaration_blocks(f.read())
        used = set()
        for k, (name, header, sts) in enumerate(units_of(lines)):
            label = "%s:%s" % (path, name)
            implicit = [st for st in sts if st[2].startswith("IMPLICIT")]
            implicit_none = None
            if args.all and len(implicit) == 1 and implicit[0][2] == "IMPLICITNONE":
                implicit_none = implicit[0]
            elif implicit:
                results.append((label, "implicit", ""))
                continue
            first, last = sts[0][0], sts[-1][1]
            unit_lines = lines[first:last + 1]
            ufile = os.path.join(work, "u%d.f" % k)
            with open(ufile, "w") as f:
                f.writelines(unit_lines)
            rc, out = run(["gfortran", "-fsyntax-only", "-std=legacy",
                           os.path.basename(ufile)], work)
            if rc != 0:
                results.append((label, "original fails",
                                first_gfortran_error(out)))
                continue
            original_problems = scrutor_problems(args.scrutor, ufile, work)
            if original_problems:
                results.append((label, "original errs",
                                "; ".join(original_problems)))
                continue
            if name == "":
                # An unnamed block data: the checker numbers them in order.
                name = next((n for n in blocks if n.startswith("%DAT")
                             and n not in used), "")
            used.add(name)
            decls = blocks.get(name, "")
            if not args.all:
                decls = without_parameter_statements(decls)
            if implicit_none:
                insert_at = implicit_none[1] + 1 - first
            else:
                insert_at = header[1] + 1 - first if header else 0
            body = unit_lines[:insert_at]
            if not implicit_none:
                body.append("      IMPLICIT NONE\n")
            body.append(decls)
            skip = set()
            if args.all:
                for a, b, t in sts:
                    if header and a == header[0]:
                        continue
                    if t.startswith(DECLARATION_WORDS) and \
                            not top_level_equals(t) and \
                            not t.startswith(("REALFUNCTION", "INTEGERFUNCTION")):
                        skip.update(range(a - first, b - first + 1))
            body += [l for i, l in enumerate(unit_lines[insert_at:], insert_at)
                     if i not in skip]
            mfile = os.path.join(work, "m%d.f" % k)
            with open(mfile, "w") as f:
                f.writelines(body)
            rc, out = run(["gfortran", "-fsyntax-only", "-std=legacy",
                           os.path.basename(mfile)], work)
            problems = []
            if rc != 0:
                problems.append("gfortran: " + first_gfortran_error(out))
            problems += ["scrutor: " + p for p in
                         scrutor_problems(args.scrutor, mfile, work)]
            if args.keep:
                os.makedirs(args.keep, exist_ok=True)
                shutil.copy(mfile, os.path.join(
                    args.keep, "%s_%s.f" % (base, name.strip("%"))))
            if problems:
                results.append((label, "fails", "; ".join(problems)))
            else:
                results.append((label, "ok", ""))
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return results


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--all", action="store_true")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    ap.add_argument("--keep")
    ap.add_argument("--verbose", action="store_true")
    ap.add_argument("--bits", type=int, default=0)
    ap.add_argument("scrutor")
    ap.add_argument("files", nargs="+")
    args = ap.parse_args()
    args.scrutor = os.path.abspath(args.scrutor)
    if not shutil.which("gfortran"):
        print("gfortran not found: nothing checked")
        return 77
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        all_results = [r for rs in pool.map(lambda p: check_file(args, p),
                                            args.files) for r in rs]
    counts = collections.Counter(status for _, status, _ in all_results)
    print("units: %d; with IMPLICIT (not tried): %d; not compiling as they "
          "stand (not tried): %d; with checker errors as they stand (not "
          "tried): %d; tried: %d; passed: %d; failed: %d" % (
              len(all_results), counts["implicit"], counts["original fails"],
              counts["original errs"], counts["ok"] + counts["fails"],
              counts["ok"], counts["fails"]))
    for label, status, detail in all_results:
        if status == "fails":
            print("FAIL %s: %s" % (label, detail))
        elif status == "original errs" and args.verbose:
            print("NOT TRIED %s: %s" % (label, detail))
    return 1 if counts["fails"] else 0


if __name__ == "__main__":
    sys.exit(main())
