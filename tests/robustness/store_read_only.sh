# The data folder is on a read-only file system: the progress is shown, the log warns once, the store
# is neither moved aside nor changed, and after the folder is writable again the progress is all there.
# The read-only view is a bind mount in a namespace of the test's own.
source "$(dirname "$0")/lib.sh"
[[ -n "${PLAYTOWN_IN_NAMESPACE:-}" ]] || in_own_mount_namespace

data="$WORK/data"
mkdir -p "$data"
store="$data/prefs.sqlite3"
run_game "$data" "Driver Test" "$(script save 'setpref CurrentLevel int 3' 'setpref ScollingDone int 1')"
expect_status 0 "saving progress"
cp "$store" "$WORK/before.sqlite3"

mount --bind "$data" "$data"
mount -o remount,bind,ro "$data"
trap 'umount "$data" 2>/dev/null || true' EXIT
run_game "$data" "Driver Test" "$(script read-only 'expect - prefs.CurrentLevel == 3' \
  'expect - prefs.ScollingDone == 1' 'setpref LevelPlayed int 2' 'expect - prefs.LevelPlayed == 2' 'frames 10')"
expect_status 0 "a run on the read-only folder"
expect_log "$store" "the read-only store is reported"
[[ $(grep -c "PersistentStore::Open()" "$WORK/err") == 1 ]] || fail "the store's trouble is not said exactly once at the start"
expect_no_log "moving it" "the read-only store"
umount "$data"

[[ -z "$(compgen -G "$data/*.bad*")" ]] || fail "a store was moved aside: $(ls "$data")"
cmp -s "$WORK/before.sqlite3" "$store" || fail "the store changed"
run_game "$data" "Driver Test" "$(script writable 'expect - prefs.CurrentLevel == 3' 'expect - prefs.ScollingDone == 1')"
expect_status 0 "the progress after the folder is writable again"
echo "ok"
