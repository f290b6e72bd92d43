#!/usr/bin/env bash
# Builds Quillmark and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh --target quillmark
exec build/app/quillmark "$@"
