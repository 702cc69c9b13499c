#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless.
# Then builds the libraries and test programs once more with AddressSanitizer
# and UBSan into build-asan/ and runs the tests there, so a test that passes
# only by luck (a freed object still readable, a wrapped integer) fails.
#
#   ./test.sh [--quick] [CTEST_ARGUMENT...]
#
# --quick skips the sanitized pass; further arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
quick=false
if [ "${1:-}" = "--quick" ]; then
    quick=true
    shift
fi
source scripts/setup.sh
kp_install_packages
export QT_QPA_PLATFORM=offscreen

start=$SECONDS
kp_build build
(cd build && ctest --output-on-failure --parallel "$(nproc)" "$@")
echo "Testlauf: $((SECONDS - start)) s"
$quick && exit 0

start=$SECONDS
# No benchmarks and no fuzz targets (the fuzz targets have their own
# sanitized build); the program itself is built because kp_app_tests runs it.
kp_build build-asan -DKP_SANITIZE=ON -DKP_BENCH=OFF -DKP_FUZZ=OFF
# Leak detection is off: in the UI tests Qt's widget trees, text documents
# and caches are still allocated when the test program ends, and their
# thousands of "indirect leak" reports would drown the findings this pass
# is for. Any other ASan or UBSan report ends the test program with an
# error. The variables also reach the test discovery, which runs every test
# program once with --gtest_list_tests when ctest starts, and the program
# that kp_app_tests starts.
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-asan && ctest --output-on-failure --parallel "$(nproc)" "$@")
echo "Testlauf mit Sanitizern: $((SECONDS - start)) s"
