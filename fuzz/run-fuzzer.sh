#!/usr/bin/env bash
# Runs one fuzz target for a bounded time on a scratch copy of its seed corpus.
#   fuzz/run-fuzzer.sh BINARY SEED_DIR SECONDS
# Long runs by hand:  fuzz/run-fuzzer.sh build/fuzz/fuzz_zkd fuzz/corpus/fuzz_zkd 600
set -euo pipefail
# The run happens in a scratch folder, so relative paths are resolved first.
binary=$(realpath "$1")
seeds=$(realpath -m "$2")
seconds=${3:-10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/corpus"
[ -d "$seeds" ] && cp -r "$seeds"/. "$work/corpus/" 2>/dev/null || true
cd "$work"
"$binary" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 corpus
