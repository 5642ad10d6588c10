#!/usr/bin/env bash
# Installs the Debian packages a build needs, skipping the package manager when all are present.
# "program" (run.sh): compiler, CMake and Qt for the program; "tests" (test.sh, CI): those plus
# GoogleTest, Google Benchmark, clang with its sanitizer and fuzzer run-time libraries, and the
# locale sources from which the tests generate a German locale (decimal comma), Python, with
# which a test checks that the main form is what its control table makes, and clang-format 14, with
# which CI checks the format of the sources.
set -euo pipefail
program_packages=(cmake g++ make qt6-base-dev qt6-charts-dev libqt6opengl6-dev fonts-dejavu-core)
test_packages=(libgtest-dev libbenchmark-dev clang libclang-rt-14-dev locales python3 clang-format-14)
case "${1:-tests}" in
program) packages=("${program_packages[@]}") ;;
tests) packages=("${program_packages[@]}" "${test_packages[@]}") ;;
*)
    echo "usage: $0 [program|tests]" >&2
    exit 2
    ;;
esac
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -q
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
