#!/usr/bin/env bash
# Runs one fuzz target for a bounded time on a scratch copy of its seed corpus.
#   fuzz/run-fuzzer.sh BINARY SEED_DIR SECONDS
# Long runs by hand:  fuzz/run-fuzzer.sh build/fuzz/fuzz_zkd fuzz/corpus/fuzz_zkd 600
# SECONDS "seeds" replays the seed corpus once without mutating it.
#
# Flags of a target (such as -max_len) are read from fuzz/<target>.options,
# one per line. Inputs that crash are kept in $KP_FUZZ_ARTIFACTS/<target>/
# (default: fuzz-artifacts/<target>/ below the folder the script is started
# from), so a finding survives the scratch folder.
set -euo pipefail
# The run happens in a scratch folder, so relative paths are resolved first.
binary=$(realpath "$1")
seeds=$(realpath -m "$2")
seconds=${3:-10}
name=$(basename "$binary")
here=$(dirname "$(realpath "$0")")
artifacts=$(realpath -m "${KP_FUZZ_ARTIFACTS:-fuzz-artifacts}/$name")
mkdir -p "$artifacts"
options=()
if [ -f "$here/$name.options" ]; then
    while IFS= read -r line; do
        [ -n "$line" ] && [ "${line:0:1}" != "#" ] && options+=("$line")
    done <"$here/$name.options"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/corpus"
[ -d "$seeds" ] && cp -r "$seeds"/. "$work/corpus/" 2>/dev/null || true
cd "$work"
if [ "$seconds" = seeds ]; then
    limit=(-runs=0)
else
    limit=(-max_total_time="$seconds")
fi
status=0
"$binary" "${limit[@]}" -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "${options[@]}" corpus || status=$?
if [ "$status" -ne 0 ]; then
    echo "Fundstücke liegen in $artifacts/" >&2
fi
exit "$status"
