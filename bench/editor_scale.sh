#!/usr/bin/env bash
# Editor scale: lumo's page operations on a 9999-page file. Run after a build.
set -euo pipefail
exec "$(cd "$(dirname "$0")/.." && pwd)/build/bench/editor_scale"
