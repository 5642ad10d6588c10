#!/usr/bin/env python3
"""Puts one small fault at a time into the sources of an area and runs that area's tests.

Checks that the tests guarding a retention, flow or field calculation can fail: each mutant flips a
comparison, changes a sign or a constant, deletes a store or returns early on one line of one file,
is built in a build folder of its own, and the tests of the area run against it. A mutant the
tests do not notice (it "survived") points at a line whose result no test pins down. The file is
always written back as it was, also after Ctrl+C or a kill (a copy of it waits in the build folder
and is put back by the next run, or by --restore). A tool for finding weak tests, not a gate.

Usage (from the repository root; run it with nice on a shared machine):
  nice tools/mutate.py engine/lc                   30 mutants sampled over engine/lc/*.cpp
  nice tools/mutate.py --count 40 --seed 7 ui/inputs
  tools/mutate.py --list engine/text/general_notation.cpp     the sites, nothing built
  tools/mutate.py --restore                        put back a file left mutated by a killed run
  nice tools/mutate.py --replay old.txt --replay-source /tmp/old-tree engine/lc
                                                   the same faults again, after the tests changed

The tests of an area are those of the mirrored test folder (engine/lc -> tests/engine/lc); --tests
names other test folders or files. Engine tests run in one process, window tests one process per
test (as ctest runs them), stopping at the first failure. Standard library only.
"""

import argparse
import ast
import concurrent.futures
import json
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# ---------------------------------------------------------------------------------------------
# Reading a C++ source: code apart from comments, strings and preprocessor lines.
# ---------------------------------------------------------------------------------------------


def code_mask(text):
    """The text with comments, string and character literals and preprocessor lines blanked out
    (same length, newlines kept), so that operators are only looked for in code."""
    out = list(text)
    i, n = 0, len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start and c in " \t":
            i += 1
            continue
        if line_start and c == "#":
            while i < n and text[i] != "\n":
                out[i] = " "
                i += 1
            continue
        line_start = False
        if c == "\n":
            line_start = True
            i += 1
        elif text.startswith("//", i):
            while i < n and text[i] != "\n":
                out[i] = " "
                i += 1
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            for k in range(i, j):
                if out[k] != "\n":
                    out[k] = " "
            i = j
        elif c == 'R' and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = re.match(r'R"([^(]*)\(', text[i:])
            end = text.find(")" + (m.group(1) if m else "") + '"', i)
            end = n if end < 0 else end + len(m.group(1) if m else "") + 2
            for k in range(i, end):
                if out[k] != "\n":
                    out[k] = " "
            i = end
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum():  # digit separator 1'000
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            for k in range(i, min(j + 1, n)):
                out[k] = " "
            i = j + 1
        else:
            i += 1
    return "".join(out)


class Site:
    """One mutant: replace text[start:end] by `new`."""

    def __init__(self, path, line, start, end, new, kind, old):
        self.path, self.line, self.start, self.end = path, line, start, end
        self.new, self.kind, self.old = new, kind, old

    def column(self):
        """The 1-based column of the fault on its line."""
        text = self.path.read_text()
        return self.start - (text.rfind("\n", 0, self.start) + 1) + 1

    def describe(self):
        return f"{self.path}:{self.line} {self.kind}: {self.old.strip()!r} -> {self.new.strip()!r}"

    def key(self):
        return (str(self.path), self.start, self.end, self.new)


COMPARISON = {" < ": " <= ", " <= ": " < ", " > ": " >= ", " >= ": " > ", " == ": " != ", " != ": " == "}
LOGIC = {" && ": " || ", " || ": " && "}
ARITHMETIC = {" + ": " - ", " - ": " + ", " * ": " / ", " / ": " * ",
              " += ": " -= ", " -= ": " += ", " *= ": " /= ", " /= ": " *= "}
NUMBER = re.compile(r"(?<![\w.])(\d+\.\d*|\d*\.\d+|\d+)([eE][+-]?\d+)?(?![\w.])")
STORE = re.compile(r"^(\s*)([A-Za-z_][\w.\[\]()>:*-]*(?:->[\w.\[\]()]+)*)\s(=|\+=|-=|\*=|/=)\s.*;\s*$")
VOID_FUNCTION = re.compile(r"\bvoid\s+[\w:~]+\s*\([^;{}]*\)\s*(?:const\s*)?(?:noexcept\s*)?\{")


def changed_number(token):
    """A constant a typing slip away: a whole number one higher, a decimal one doubled."""
    if re.fullmatch(r"\d+", token):
        return str(int(token) + 1)
    value = float(token)
    return "1.0" if value == 0 else repr(value * 2)


def matching_brace(mask, open_at):
    depth = 0
    for k in range(open_at, len(mask)):
        if mask[k] == "{":
            depth += 1
        elif mask[k] == "}":
            depth -= 1
            if depth == 0:
                return k
    return len(mask) - 1


def body_spans(mask):
    """Where code runs: the bodies of functions and lambdas (a brace after a parameter list, a
    trailing const/noexcept/override, else, do or try), not the braces of namespaces, classes and
    initialiser lists at file scope."""
    spans, stack = [], []
    for m in re.finditer(r"[{}]", mask):
        if m.group() == "{":
            before = mask[: m.start()].rstrip()
            body = bool(re.search(r"(\)|\bconst|\bnoexcept|\boverride|\belse|\bdo|\btry|->\s*[\w:<>]+)$", before))
            stack.append((m.start(), body))
        elif stack:
            start, body = stack.pop()
            if body and not any(b for _, b in stack):
                spans.append((start, m.end()))
    return spans


def find_sites(path):
    text = path.read_text()
    mask = code_mask(text)
    bodies = body_spans(mask)
    sites = []
    line_starts = [0] + [m.end() for m in re.finditer("\n", text)]

    def line_of(pos):
        lo, hi = 0, len(line_starts) - 1
        while lo < hi:
            mid = (lo + hi + 1) // 2
            if line_starts[mid] <= pos:
                lo = mid
            else:
                hi = mid - 1
        return lo + 1

    def add(start, end, new, kind):
        if not any(a < start < b for a, b in bodies):
            return
        sites.append(Site(path, line_of(start), start, end, new, kind, text[start:end]))

    for table, kind in ((COMPARISON, "comparison"), (LOGIC, "logic"), (ARITHMETIC, "sign")):
        for op, new in table.items():
            for m in re.finditer(re.escape(op), mask):
                add(m.start(), m.end(), new, kind)
    # A unary minus dropped: -x -> x.
    for m in re.finditer(r"(?:[(,=\[{]|\breturn)\s*(-)(?=[\w(.])", mask):
        add(m.start(1), m.end(1), "", "sign")
    for m in re.finditer(r"\b(true|false)\b", mask):
        add(m.start(), m.end(), "false" if m.group(1) == "true" else "true", "constant")
    # An enumerator swapped for another of the same enumeration used in the file (a field that
    # stores on every exit instead of on a change, another recompute...), also in file-scope rows.
    enumerators = {}
    for m in re.finditer(r"\b([A-Z]\w*)::([A-Z]\w*)\b(?!\s*[(:])", mask):
        enumerators.setdefault(m.group(1), [])
        if m.group(2) not in enumerators[m.group(1)]:
            enumerators[m.group(1)].append(m.group(2))
    for m in re.finditer(r"\b([A-Z]\w*)::([A-Z]\w*)\b(?!\s*[(:])", mask):
        values = enumerators[m.group(1)]
        if len(values) >= 2:
            other = values[(values.index(m.group(2)) + 1) % len(values)]
            sites.append(Site(path, line_of(m.start(2)), m.start(2), m.end(2), other, "constant", m.group(2)))
    for m in NUMBER.finditer(mask):
        if m.group(2):  # 1e-9 tolerances and the like: leave alone
            continue
        add(m.start(), m.end(), changed_number(m.group(1)), "constant")

    # Stores (whole-line assignments) deleted; early returns in functions without a result.
    code_lines = mask.split("\n")
    void_bodies = []
    for m in VOID_FUNCTION.finditer(mask):
        open_at = m.end() - 1
        void_bodies.append((open_at, matching_brace(mask, open_at)))
    prev_end = ";"
    for number, code in enumerate(code_lines, start=1):
        start = line_starts[number - 1]
        stripped = code.strip()
        if not stripped:
            continue
        begins_statement = prev_end in ";{}"
        prev_end = stripped[-1]
        if not begins_statement:
            continue
        store = STORE.match(code)
        if store and not stripped.startswith(("return", "case", "else")):
            add(start + len(store.group(1)), start + len(code), ";", "store")
        if stripped.startswith(("}", "{", "else", "case", "default", "public", "private", "protected")):
            continue
        for body_open, body_close in void_bodies:
            if body_open < start < body_close:
                indent = code[: len(code) - len(code.lstrip())]
                at = start + len(indent)
                sites.append(Site(path, number, at, at, "return; ", "return", ""))
                break
    sites.sort(key=lambda s: (s.start, s.kind))
    return sites


# ---------------------------------------------------------------------------------------------
# Keeping the sources safe: a copy of the mutated file waits in the build folder until restored.
# ---------------------------------------------------------------------------------------------


class Guard:
    def __init__(self, build_dir):
        self.dir = build_dir / "mutate-backup"
        self.manifest = self.dir / "manifest.json"

    def restore_left_over(self):
        if not self.manifest.exists():
            return []
        entries = json.loads(self.manifest.read_text())
        for original, copy in entries.items():
            shutil.copy2(copy, original)
        shutil.rmtree(self.dir)
        return list(entries)

    def mutate(self, site, text):
        self.dir.mkdir(parents=True, exist_ok=True)
        copy = self.dir / site.path.name
        copy.write_text(text)
        self.manifest.write_text(json.dumps({str(site.path): str(copy)}))
        site.path.write_text(text[: site.start] + site.new + text[site.end:])

    def restore(self, site, text):
        site.path.write_text(text)
        if self.dir.exists():
            shutil.rmtree(self.dir)


def stop_on_signals():
    def handler(signum, _frame):
        raise KeyboardInterrupt(f"signal {signum}")

    for s in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        signal.signal(s, handler)


# ---------------------------------------------------------------------------------------------
# Building and testing.
# ---------------------------------------------------------------------------------------------


def configure(build_dir):
    if (build_dir / "CMakeCache.txt").exists():
        return
    args = ["cmake", "-S", str(ROOT), "-B", str(build_dir), "-DCMAKE_BUILD_TYPE=Release",
            "-DBUILD_BENCHMARKS=OFF", "-DWARNINGS_AS_ERRORS=OFF"]
    if shutil.which("ccache"):
        args.append("-DCMAKE_CXX_COMPILER_LAUNCHER=ccache")
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL)


def build(build_dir, target, jobs, fresh=False):
    # A build of its own process group, so that a stop also stops the compilers it started. A fresh build
    # compiles every changed file for real and stores that result in the compiler cache: a cache shared
    # with other trees may hold, under a mutant's source, the object of the unmutated file (a compile
    # whose file was put back before the compiler read it), and a mutant built from it "survives"
    # whatever the tests check.
    env = dict(os.environ, CCACHE_RECACHE="1") if fresh else None
    p = subprocess.Popen(["cmake", "--build", str(build_dir), "--target", target, "-j", str(jobs)],
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, errors="replace",
                         start_new_session=True,
                         env=env)
    try:
        out, _ = p.communicate()
    except BaseException:
        kill_group(p.pid)
        p.wait()
        raise
    return p.returncode == 0, out


TEST_MACRO = re.compile(r"\bTEST(?:_F|_P)?\(\s*(\w+)\s*,\s*(\w+)\s*\)")


def test_names_in(paths):
    names = set()
    for p in paths:
        files = sorted(p.rglob("*.cpp")) if p.is_dir() else [p]
        for f in files:
            names.update(f"{a}.{b}" for a, b in TEST_MACRO.findall(f.read_text()))
    return names


def listed_tests(exe):
    out = subprocess.run([str(exe), "--gtest_list_tests"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                         text=True, env=test_env(), check=True).stdout
    tests, suite = [], None
    for line in out.splitlines():
        if not line.strip():
            continue
        if not line.startswith(" "):
            suite = line.split()[0]
        else:
            tests.append(suite + line.split()[0])
    return tests


def base_name(full):
    """Prefix/Suite.Name/3 -> Suite.Name"""
    suite, name = full.split(".", 1)
    return suite.split("/")[-1] + "." + name.split("/")[0]


_env = None


def test_env():
    global _env
    if _env is None:
        _env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=tempfile.mkdtemp(prefix="mutate-"))
        os.chmod(_env["XDG_RUNTIME_DIR"], 0o700)
    return _env


def kill_group(pid):
    try:
        os.killpg(pid, signal.SIGKILL)
    except ProcessLookupError:  # it has ended meanwhile
        pass


def run_tests(exe, tests, one_process_per_test, jobs, timeout):
    """'passed', or 'failed: <test>' / 'timeout: <test>' for the first test the mutant broke."""
    if not one_process_per_test:
        try:
            # A mutant may make a test print bytes that are no text (a number's digits from a
            # broken buffer): they are replaced, and the verdict stands.
            r = subprocess.run([str(exe), "--gtest_filter=" + ":".join(tests), "--gtest_brief=1"],
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, errors="replace",
                               env=test_env(),
                               timeout=timeout, cwd=exe.parent)
        except subprocess.TimeoutExpired:
            return "timeout"
        if r.returncode == 0:
            return "passed"
        failed = re.findall(r"\[  FAILED  \] (\S+)", r.stdout)
        return "failed: " + (failed[0] if failed else f"exit {r.returncode}")

    stop = threading.Event()
    lock = threading.Lock()
    verdict = ["passed"]
    running = set()

    def one(test):
        if stop.is_set():
            return
        p = subprocess.Popen([str(exe), "--gtest_filter=" + test], stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL, env=test_env(), cwd=exe.parent, start_new_session=True)
        with lock:
            running.add(p)
        try:
            code = p.wait(timeout=timeout)
            outcome = None if code == 0 else f"failed: {test}"
        except subprocess.TimeoutExpired:
            outcome = f"timeout: {test}"
        finally:
            with lock:
                running.discard(p)
        if outcome and not stop.is_set():
            with lock:
                if verdict[0] == "passed":
                    verdict[0] = outcome
            stop.set()
            with lock:
                for q in running:
                    kill_group(q.pid)
        if p.poll() is None:
            kill_group(p.pid)
            p.wait()

    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        try:
            list(pool.map(one, tests))
        except BaseException:
            stop.set()
            with lock:
                for q in running:
                    kill_group(q.pid)
            raise
    return verdict[0]


# ---------------------------------------------------------------------------------------------


def source_files(targets):
    files = []
    for t in targets:
        p = (ROOT / t).resolve()
        if p.is_dir():
            files += sorted(f for f in p.glob("*.cpp") if not f.name.endswith("_data.cpp"))
        elif p.is_file():
            files.append(p)
        else:
            sys.exit(f"mutate: no such file or folder: {t}")
    return files


def mirrored_tests(files):
    folders = set()
    for f in files:
        rel = f.relative_to(ROOT)
        folders.add(ROOT / "tests" / rel.parent)
    return sorted(folders)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("targets", nargs="*", help="source files or folders (engine/lc, ui/inputs/flow_fields.cpp)")
    ap.add_argument("--count", type=int, default=30, help="mutants to try, sampled over all sites (default 30)")
    ap.add_argument("--seed", type=int, default=1, help="seed of the sampling (default 1)")
    ap.add_argument("--kinds", default="comparison,logic,sign,constant,store,return",
                    help="kinds of fault to sample from")
    ap.add_argument("--tests", nargs="*", help="test folders or files to run (default: the mirrored folders)")
    ap.add_argument("--build-dir", default="build-mutate", help="build folder of the mutants (default build-mutate)")
    ap.add_argument("--jobs", type=int, default=4, help="parallel builds and window-test processes (default 4)")
    ap.add_argument("--timeout", type=int, default=300, help="seconds a test run may take (default 300)")
    ap.add_argument("--list", action="store_true", help="only list the sites found")
    ap.add_argument("--restore", action="store_true", help="only put back a file left mutated by a killed run")
    ap.add_argument("--report", help="write one line per mutant into this file")
    ap.add_argument("--replay", help="try again the mutants of an earlier report (its lines name them)")
    ap.add_argument("--replay-source", help="the source tree the earlier report was made on (default: this "
                    "one); a mutant is tried again where its line is found unchanged")
    args = ap.parse_args()

    build_dir = (ROOT / args.build_dir).resolve()
    guard = Guard(build_dir)
    restored = guard.restore_left_over()
    for f in restored:
        print(f"mutate: put back {f}, left mutated by an earlier run")
    if args.restore:
        return 0
    if not args.targets:
        ap.error("name a source file or folder")

    files = source_files(args.targets)
    kinds = set(args.kinds.split(","))
    sites = [s for f in files for s in find_sites(f) if s.kind in kinds]
    if args.list:
        for s in sites:
            print(s.describe())
        print(f"{len(sites)} sites in {len(files)} files")
        return 0

    if args.replay:
        chosen, gone = replayed_sites(args.replay, Path(args.replay_source or ROOT), sites)
        for entry in gone:
            print(f"mutate: {entry}: its line is no longer there, not tried")
        return run_mutants(args, guard, files, chosen, len(sites))

    # Each kind of fault as likely as the next, then a site of that kind: the thousands of constants
    # and statements do not crowd out the few hundred comparisons.
    rng = random.Random(args.seed)
    by_kind = {}
    for s in sites:
        by_kind.setdefault(s.kind, []).append(s)
    for pool in by_kind.values():
        rng.shuffle(pool)
    chosen = []
    while len(chosen) < args.count and any(by_kind.values()):
        kind = rng.choice(sorted(k for k, pool in by_kind.items() if pool))
        chosen.append(by_kind[kind].pop())
    chosen.sort(key=lambda s: (str(s.path), s.start))
    return run_mutants(args, guard, files, chosen, len(sites))


REPORT_LINE = re.compile(r"^\[\d+/\d+\] (?:caught|survived|not built)\s+([^\s:]+):(\d+)(?::(\d+))? (\w+): (.+?) -> (.+?)"
                         r"(?: (?:failed|timeout)(?::.*)?)?\s*$")


def replayed_sites(report, old_root, sites):
    """The sites of the current sources that carry the mutants of an earlier report: same file, same
    kind of fault, same text replaced, on a line that reads as it did (the nearest one when the line
    moved). Returns them and the report entries whose line is gone."""
    chosen, gone = [], []
    for line in Path(report).read_text().splitlines():
        m = REPORT_LINE.match(line)
        if not m:
            continue
        path, number, kind = m.group(1), int(m.group(2)), m.group(4)
        column = int(m.group(3)) if m.group(3) else None
        old, new = ast.literal_eval(m.group(5)), ast.literal_eval(m.group(6))
        old = "" if old == "(start of statement)" else old
        old_lines = (old_root / path).read_text().splitlines()
        text = old_lines[number - 1].strip() if number <= len(old_lines) else None
        current = (ROOT / path).resolve()
        lines = current.read_text().splitlines() if current.exists() else []
        candidates = [s for s in sites if s.path == current and s.kind == kind and s.old.strip() == old
                      and s.new.strip() == new and lines[s.line - 1].strip() == text]
        # The same fault at its column when the report gives it (a line may hold two equal faults;
        # without a column the first of them is taken).
        old_text = old_lines[number - 1] if number <= len(old_lines) else ""
        if column is not None:
            indent_shift = lambda s: len(lines[s.line - 1]) - len(lines[s.line - 1].lstrip()) - (
                len(old_text) - len(old_text.lstrip()))
            candidates = [s for s in candidates if s.column() - indent_shift(s) == column]
        if not candidates:
            gone.append(f"{path}:{number} {kind} {old!r} -> {new!r}")
            continue
        chosen.append(min(candidates, key=lambda s: abs(s.line - number)))
    return chosen, gone


def run_mutants(args, guard, files, chosen, site_count):
    build_dir = guard.dir.parent
    engine_side = all(f.relative_to(ROOT).parts[0] == "engine" for f in files)
    target = "engine_tests" if engine_side else "ui_tests"
    exe = build_dir / "tests" / target
    test_paths = [(ROOT / t).resolve() for t in args.tests] if args.tests else mirrored_tests(files)
    wanted = test_names_in(test_paths)

    stop_on_signals()
    configure(build_dir)
    print(f"mutate: building {target} in {build_dir} ...", flush=True)
    ok, log = build(build_dir, target, args.jobs)
    if not ok:
        print(log[-3000:])
        sys.exit("mutate: the unmutated sources do not build")
    tests = [t for t in listed_tests(exe) if base_name(t) in wanted]
    if not tests:
        sys.exit("mutate: no tests found for " + ", ".join(str(p) for p in test_paths))
    per_process = target == "ui_tests"
    t0 = time.time()
    verdict = run_tests(exe, tests, per_process, args.jobs, args.timeout * (1 if per_process else 3))
    if verdict != "passed":
        sys.exit(f"mutate: the tests fail without a mutant ({verdict})")
    print(f"mutate: {len(tests)} tests, {time.time() - t0:.0f} s unmutated; {len(chosen)} of {site_count} sites",
          flush=True)

    report = open(args.report, "w") if args.report else None
    counts = {"caught": 0, "survived": 0, "not built": 0}
    try:
        for number, site in enumerate(chosen, start=1):
            text = site.path.read_text()
            column = site.column()
            try:
                guard.mutate(site, text)
                built, _ = build(build_dir, target, args.jobs, fresh=True)
                if not built:
                    outcome, detail = "not built", ""
                else:
                    result = run_tests(exe, tests, per_process, args.jobs, args.timeout)
                    outcome = "survived" if result == "passed" else "caught"
                    detail = "" if result == "passed" else result
            finally:
                guard.restore(site, text)
            counts[outcome] += 1
            line = f"[{number}/{len(chosen)}] {outcome:9} {site.path.relative_to(ROOT)}:{site.line}:{column} " \
                   f"{site.kind}: {site.old.strip() or '(start of statement)'!r} -> {site.new.strip()!r} {detail}"
            print(line, flush=True)
            if report:
                report.write(line + "\n")
                report.flush()
    except KeyboardInterrupt:
        print("mutate: stopped; the source is as it was", file=sys.stderr)
        return 130
    finally:
        if report:
            report.close()
    tried = counts["caught"] + counts["survived"]
    summary = f"mutate: {tried} faults tried, {counts['caught']} caught, {counts['survived']} survived " \
              f"({counts['not built']} did not build)"
    print(summary)
    if report:
        with open(args.report, "a") as r:
            r.write(summary + "\n")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except KeyboardInterrupt:
        sys.exit("mutate: stopped")
