#!/usr/bin/env bash
# ThreadSanitizer build of the tests, running the suites that use worker threads.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset tsan >/dev/null
cmake --build --preset tsan --target quarvel_tests
FILTER='WorkerPool*:AsyncLock*:FileSystem*:FileStream*:PersistentData*:CrashReporting*:AnalyticsBackends*'
# halt_on_error makes any report fail the run; the time-out bounds a hang.
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ${TSAN_OPTIONS:-}" \
  timeout 300 build/tsan/quarvel_tests --gtest_filter="$FILTER" --gtest_brief=1
