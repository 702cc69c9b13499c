#!/usr/bin/env bash
# Checks kp_install_packages of scripts/setup.sh without touching the system:
# dpkg-query, id, sudo and apt-get are replaced by fakes on a PATH that holds
# nothing else, so "sudo is missing" and "running as a normal user" can be
# played through whoever runs the test. Prints what failed; exit 0 when all
# cases hold.
#
# Usage: setup_install_check.sh SOURCE_DIR
set -u

source_dir=${1:?source directory}
bash_bin=$(command -v bash)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# A fake bin directory: every package counts as installed except those named
# in $work/missing; `id -u` answers $work/uid; sudo and apt-get only log.
make_fakes() {
    local bin=$1 with_sudo=$2
    mkdir -p "$bin"
    for tool in env grep cat; do
        ln -sf "$(command -v "$tool")" "$bin/$tool"
    done
    cat >"$bin/dpkg-query" <<EOF
#!$bash_bin
pkg=\${!#}
if $bin/grep -qx "\$pkg" "$work/missing"; then
    echo -n "unknown ok not-installed"
else
    echo -n "install ok installed"
fi
EOF
    cat >"$bin/id" <<EOF
#!$bash_bin
$bin/cat "$work/uid"
EOF
    cat >"$bin/apt-get" <<EOF
#!$bash_bin
echo "apt-get \$* DEBIAN_FRONTEND=\${DEBIAN_FRONTEND:-}" >>"$work/log"
EOF
    if [ "$with_sudo" = yes ]; then
        cat >"$bin/sudo" <<EOF
#!$bash_bin
echo "sudo \$*" >>"$work/log"
EOF
    fi
    chmod +x "$bin"/*
}

# Runs kp_install_packages with PATH=$1; stdout+stderr to $work/out, the
# exit status to $work/status.
run_install() {
    : >"$work/log"
    (
        cd "$source_dir" || exit 99
        PATH=$1 "$bash_bin" -c 'source scripts/setup.sh && kp_install_packages'
    ) >"$work/out" 2>&1
    echo $? >"$work/status"
}

make_fakes "$work/nosudo" no
make_fakes "$work/withsudo" yes

# 1. A normal user without sudo: one German line naming the package and how
#    to install it, a failure status, and apt-get is never started.
echo libgtest-dev >"$work/missing"
echo 1000 >"$work/uid"
run_install "$work/nosudo"
[ "$(cat "$work/status")" != 0 ] || fail "missing sudo: the install reported success"
grep -q "command not found" "$work/out" && fail "missing sudo: 'command not found' was shown"
[ "$(wc -l <"$work/out")" -eq 1 ] || fail "missing sudo: not one line: $(cat "$work/out")"
grep -q "sudo ist nicht vorhanden" "$work/out" || fail "missing sudo: no German hint: $(cat "$work/out")"
grep -q "apt-get install libgtest-dev" "$work/out" ||
    fail "missing sudo: the line does not say what to install: $(cat "$work/out")"
[ -s "$work/log" ] && fail "missing sudo: something was run: $(cat "$work/log")"

# 2. A normal user with sudo: apt-get runs through sudo with
#    DEBIAN_FRONTEND=noninteractive handed to the command.
run_install "$work/withsudo"
[ "$(cat "$work/status")" = 0 ] || fail "with sudo: failed: $(cat "$work/out")"
grep -q "^sudo env DEBIAN_FRONTEND=noninteractive apt-get update" "$work/log" ||
    fail "with sudo: update not run through sudo with the variable: $(cat "$work/log")"
grep -q "^sudo env DEBIAN_FRONTEND=noninteractive apt-get install .*libgtest-dev" "$work/log" ||
    fail "with sudo: install not run through sudo with the variable: $(cat "$work/log")"

# 3. root: apt-get runs directly, and sees the variable.
echo 0 >"$work/uid"
run_install "$work/nosudo"
[ "$(cat "$work/status")" = 0 ] || fail "root: failed: $(cat "$work/out")"
grep -q "^apt-get install .*libgtest-dev.* DEBIAN_FRONTEND=noninteractive$" "$work/log" ||
    fail "root: apt-get did not see DEBIAN_FRONTEND: $(cat "$work/log")"

# 4. Nothing missing: nothing is run, not even without sudo.
: >"$work/missing"
echo 1000 >"$work/uid"
run_install "$work/nosudo"
[ "$(cat "$work/status")" = 0 ] || fail "nothing missing: failed: $(cat "$work/out")"
[ -s "$work/log" ] && fail "nothing missing: something was run: $(cat "$work/log")"

[ "$failures" -eq 0 ] && echo "setup install check: all cases hold"
exit "$failures"
