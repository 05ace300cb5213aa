#!/usr/bin/env bash
# The test command: installs what is missing, builds, runs every test (one short line a test,
# failures whole: scripts/run-ctest.sh). JOBS=N: N build jobs and N tests at a time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
scripts/run-ctest.sh build
