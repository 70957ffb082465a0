# Shared by the robustness tests: each sources this file and is run by ctest as
#   bash TEST.sh PLAYTOWN ROOMSTATE SCENE_CHECK WORK_DIR
# PLAYTOWN, ROOMSTATE and SCENE_CHECK are the built programs; WORK_DIR is a folder of the test's own,
# made fresh here. A test exits 0 when it passes, 77 when this machine cannot run it (ctest shows it
# as skipped, with the reason), anything else when it fails.
set -euo pipefail

PLAYTOWN="${1:?playtown binary}"
ROOMSTATE="${2:?roomstate binary}"
SCENE_CHECK="${3:?scene-check binary}"
WORK="${4:?work folder}"
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
SCENARIOS="$HERE/../scenarios"
export SDL_AUDIODRIVER=dummy

# A test that runs part of itself in a namespace of its own (in_own_mount_namespace) keeps its folder.
if [[ -z "${PLAYTOWN_IN_NAMESPACE:-}" ]]; then
  rm -rf "$WORK"
  mkdir -p "$WORK"
fi

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

skip() {
  echo "SKIP: $*"
  exit 77
}

# run_game DATA_DIR SCENE SCRIPT [more arguments]: runs the game headless; sets STATUS, and leaves its
# standard output in $WORK/out and its standard error in $WORK/err. Never waits more than 120 s: a
# game stuck where its stop signal is not acted on (blocked in open(), say) is killed 5 s later.
run_game() {
  local data="$1" scene="$2" script="$3"
  shift 3
  STATUS=0
  timeout -k 5 120 "$PLAYTOWN" --headless --data-dir "$data" --scene "$scene" --script "$script" "$@" \
    >"$WORK/out" 2>"$WORK/err" || STATUS=$?
}

# expect_status CODE WHAT: the last run_game (or run_program) ended with CODE.
expect_status() {
  if [[ "$STATUS" != "$1" ]]; then
    echo "--- stdout" >&2
    head -c 4000 "$WORK/out" >&2 || true
    echo "--- stderr" >&2
    head -c 8000 "$WORK/err" >&2 || true
    fail "$2: exit status $STATUS, expected $1"
  fi
}

# expect_log FRAGMENT WHAT: the last run's standard error holds FRAGMENT.
expect_log() {
  if ! grep -qF -- "$1" "$WORK/err"; then
    echo "--- stderr" >&2
    head -c 8000 "$WORK/err" >&2 || true
    fail "$2: the log does not say '$1'"
  fi
}

# expect_no_log FRAGMENT WHAT
expect_no_log() {
  if grep -qF -- "$1" "$WORK/err"; then
    grep -F -- "$1" "$WORK/err" | head -5 >&2
    fail "$2: the log says '$1'"
  fi
}

# A script file in $WORK from the lines given.
script() {
  local file="$WORK/$1.script"
  shift
  printf '%s\n' "$@" >"$file"
  echo "$file"
}

# Runs the calling test again as root of a user and mount namespace of its own, where it may mount a
# small or a read-only file system without touching the machine's: the test checks
# PLAYTOWN_IN_NAMESPACE to know which side it is on. Skips the test where namespaces are not allowed.
in_own_mount_namespace() {
  if ! command -v unshare >/dev/null || ! unshare --user --map-root-user --mount true 2>/dev/null; then
    skip "no user and mount namespaces here (unshare --user --map-root-user --mount fails)"
  fi
  PLAYTOWN_IN_NAMESPACE=1 exec unshare --user --map-root-user --mount \
    bash "$0" "$PLAYTOWN" "$ROOMSTATE" "$SCENE_CHECK" "$WORK"
}
