#!/usr/bin/python3
"""Mutation testing: small plausible faults put into the code one at a time, each built and run
against the tests; a fault the tests do not notice is a place they are weak.

The tree is copied (the files git tracks, as they are in the working tree) to WORK, built there
once, and then for each mutant: one change applied to one line, an incremental build (ccache
helps), the tests run (to the first that fails), the line put back. A mutant is "caught" when a test fails, "survived"
when every test passes, "no-build" when it does not compile (left out of the score). The report
lists every mutant with its file, line, change and outcome, and the score caught / (caught +
survived).

Usage:
  tools/mutate.py [--work DIR] [--count N] [--seed S] [--jobs J] [--tests REGEX]
                  [--list-only] [--no-baseline] PATH...
PATH: source folders or files (e.g. src/zip src/spreadsheet). Run it under `nice`; --jobs bounds
the build's and the tests' parallelism (default 3).
"""
import argparse
import os
import random
import re
import shutil
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# (name, pattern, replacement): each match of the pattern in a line is one mutant.
OPERATORS = [
    ("< to <=", r"(?<=\s)<(?=\s)", "<="),
    ("<= to <", r"(?<=\s)<=(?=\s)", "<"),
    ("> to >=", r"(?<=\s)>(?=\s)", ">="),
    (">= to >", r"(?<=\s)>=(?=\s)", ">"),
    ("== to !=", r"==", "!="),
    ("!= to ==", r"!=", "=="),
    ("&& to ||", r"&&", "||"),
    ("|| to &&", r"\|\|", "&&"),
    ("+ 1 to - 1", r"\+ 1\b", "- 1"),
    ("- 1 to + 1", r"- 1\b", "+ 1"),
    ("true to false", r"\btrue\b", "false"),
    ("false to true", r"\bfalse\b", "true"),
    ("drop !", r"!(?=[A-Za-z_(])", ""),
    ("number + 1", r"(?<![\w.])([2-9]|[1-9]\d+)(?![\w.'])", None),
    ("++ to --", r"\+\+", "--"),
]


def tracked_files():
    out = subprocess.run(["git", "ls-files"], cwd=ROOT, capture_output=True, text=True, check=True)
    return [f for f in out.stdout.splitlines() if os.path.isfile(os.path.join(ROOT, f))]


def copy_tree(work):
    os.makedirs(work, exist_ok=True)
    for f in tracked_files():
        src, dst = os.path.join(ROOT, f), os.path.join(work, f)
        os.makedirs(os.path.dirname(dst), exist_ok=True)
        if not os.path.exists(dst) or open(src, "rb").read() != open(dst, "rb").read():
            shutil.copy2(src, dst)


def code_part(line):
    """The line without a trailing // comment and with string and char literals blanked, so that
    mutations only touch code; None for lines that are comments, includes or asserts."""
    s = line.strip()
    if not s or s.startswith(("//", "#", "*", "/*", "static_assert")):
        return None
    out, i, quote = [], 0, None
    while i < len(line):
        c = line[i]
        if quote:
            out.append(" ")
            if c == "\\":
                out.append(" ")
                i += 1
            elif c == quote:
                quote = None
        elif c in "\"'":
            quote = c
            out.append(" ")
        elif line.startswith("//", i):
            break
        else:
            out.append(c)
        i += 1
    return "".join(out)


def mutants(paths):
    found = []
    for path in paths:
        full = os.path.join(ROOT, path)
        files = [full] if os.path.isfile(full) else [
            os.path.join(d, f) for d, _, fs in os.walk(full) for f in sorted(fs) if f.endswith(".cpp")]
        for f in sorted(files):
            rel = os.path.relpath(f, ROOT)
            for n, line in enumerate(open(f, encoding="utf-8").read().split("\n"), 1):
                code = code_part(line)
                if code is None:
                    continue
                for name, pattern, repl in OPERATORS:
                    for m in re.finditer(pattern, code):
                        new = repl if repl is not None else str(int(m.group(0)) + 1)
                        mutated = line[:m.start()] + new + line[m.end():]
                        found.append((rel, n, name, line, mutated))
    return found


def run(cmd, cwd, timeout):
    try:
        p = subprocess.run(cmd, cwd=cwd, capture_output=True, text=True, timeout=timeout)
        return p.returncode, p.stdout + p.stderr
    except subprocess.TimeoutExpired:
        return -1, "timeout"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("paths", nargs="+")
    ap.add_argument("--work", default="/tmp/kamkes-mutate")
    ap.add_argument("--count", type=int, default=40)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=3)
    ap.add_argument("--tests", default=None, help="ctest -R regex (default: the quick loop)")
    ap.add_argument("--list-only", action="store_true")
    ap.add_argument("--no-baseline", action="store_true", help="skip the run of the unmutated tree's tests")
    args = ap.parse_args()

    every = mutants(args.paths)
    random.Random(args.seed).shuffle(every)
    chosen = every[:args.count]
    print("%d mutants in %s; trying %d" % (len(every), " ".join(args.paths), len(chosen)), flush=True)
    if args.list_only:
        for rel, n, name, _, mutated in chosen:
            print("%s:%d: %s: %s" % (rel, n, name, mutated.strip()))
        return 0

    work = os.path.abspath(args.work)
    copy_tree(work)
    build = os.path.join(work, "build")
    env_jobs = str(args.jobs)
    subprocess.run(["cmake", "-S", work, "-B", build, "-DCMAKE_BUILD_TYPE=Release",
                    "-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"], check=True, capture_output=True)
    code, out = run(["cmake", "--build", build, "-j", env_jobs], work, 7200)
    if code != 0:
        print(out[-3000:])
        return 2
    ctest = ["ctest", "-j", env_jobs, "--timeout", "300", "-LE", "slow"]
    if args.tests:
        ctest += ["-R", args.tests]
    code, out = (0, "") if args.no_baseline else run(ctest, build, 3600)
    # A mutant is caught at its first failing test.
    ctest.append("--stop-on-failure")
    if code != 0:
        print("the unmutated tree fails its tests:\n" + out[-3000:])
        return 2

    tally = {"caught": 0, "survived": 0, "no-build": 0}
    for k, (rel, n, name, line, mutated) in enumerate(chosen, 1):
        target = os.path.join(work, rel)
        original = open(target, encoding="utf-8").read()
        lines = original.split("\n")
        assert lines[n - 1] == line, "%s:%d changed since the listing" % (rel, n)
        lines[n - 1] = mutated
        start = time.time()
        try:
            open(target, "w", encoding="utf-8").write("\n".join(lines))
            code, out = run(["cmake", "--build", build, "-j", env_jobs], work, 1800)
            if code != 0:
                outcome, detail = "no-build", ""
            else:
                code, out = run(ctest, build, 3600)
                failed = re.findall(r"^\s*\d+ - (\S+)", out, re.M)
                outcome = "caught" if code != 0 else "survived"
                detail = " ".join(failed[:4]) + (" ..." if len(failed) > 4 else "")
        finally:
            open(target, "w", encoding="utf-8").write(original)
        tally[outcome] += 1
        print("[%d/%d] %-8s %s:%d (%s) %s  %.0fs %s" % (k, len(chosen), outcome, rel, n, name,
                                                      mutated.strip(), time.time() - start, detail),
              flush=True)
    # The tree as it was, built again, so that the copy is ready for the next round.
    run(["cmake", "--build", build, "-j", env_jobs], work, 1800)
    judged = tally["caught"] + tally["survived"]
    print("caught %d, survived %d, not compiling %d: score %.1f %%" % (
        tally["caught"], tally["survived"], tally["no-build"], 100.0 * tally["caught"] / max(judged, 1)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
