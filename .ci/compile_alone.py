#!/usr/bin/env python3
"""Compiles every source file of a build folder on its own, syntax only (-fsyntax-only), as a build
file by file would: a file that leans on what an earlier file of its batch included fails here.

Usage: compile_alone.py BUILD_DIR [JOBS]. BUILD_DIR is configured with -DCMAKE_UNITY_BUILD=OFF and
its generated headers made (target autogen); its compile_commands.json names the files and their
flags. Files the build folder generates (resources) are left out, all else is checked; the ones that
fail are named with the compiler's words, and the exit status is 1.
"""
import json
import os
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor


def syntax_only(words):
    """The compile command without its object file, checking the syntax only."""
    kept = []
    skip = False
    for word in words:
        if skip:
            skip = False
            continue
        if word == "-o":
            skip = True
            continue
        kept.append(word)
    return kept + ["-fsyntax-only"]


def main():
    if len(sys.argv) not in (2, 3):
        sys.stderr.write(__doc__)
        return 2
    build_dir = os.path.abspath(sys.argv[1])
    jobs = int(sys.argv[2]) if len(sys.argv) == 3 else os.cpu_count() or 1
    with open(os.path.join(build_dir, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    # The build's generated sources, the moc collections apart, are not ours to check.
    entries = [
        e for e in entries
        if not e["file"].startswith(build_dir + os.sep) or e["file"].endswith("mocs_compilation.cpp")
    ]
    missing = [e["file"] for e in entries if not os.path.exists(e["file"])]
    if missing:
        sys.stderr.write("Not generated yet (build the target autogen first): " + ", ".join(missing) + "\n")
        return 1

    def check(entry):
        words = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
        run = subprocess.run(syntax_only(words), cwd=entry["directory"], capture_output=True, text=True)
        return entry["file"], run.returncode, run.stdout + run.stderr

    failed = 0
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        for name, status, words in pool.map(check, entries):
            if status != 0:
                failed += 1
                print(f"-- {os.path.relpath(name)} does not compile on its own:\n{words}", flush=True)
    print(f"{len(entries) - failed} of {len(entries)} source files compile on their own")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
