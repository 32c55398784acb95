#!/usr/bin/env bash
# Sets everything up, then starts Calimbra.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
exec "$build/calimbra"
