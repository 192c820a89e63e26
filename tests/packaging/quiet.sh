#!/usr/bin/env bash
# Runs a checker and fails when it fails or says anything at all: its warnings and hints count.
#   quiet.sh COMMAND [ARGS...]
set -uo pipefail
out=$("$@" 2>&1)
rc=$?
[ -z "$out" ] || printf '%s\n' "$out"
[ "$rc" -eq 0 ] && [ -z "$out" ]
