# The game starts on a full disk: the progress saved before is there, the log says once that it
# cannot be saved, the store is not moved aside or emptied. Once space is freed the progress is still
# there and new changes are saved again. The disk is a small file system of the test's own.
source "$(dirname "$0")/lib.sh"
[[ -n "${PLAYTOWN_IN_NAMESPACE:-}" ]] || in_own_mount_namespace

disk="$WORK/disk"
mkdir -p "$disk"
mount -t tmpfs -o size=512k playtown-test "$disk"
trap 'umount "$disk" 2>/dev/null || true' EXIT
store="$disk/prefs.sqlite3"

run_game "$disk" "Driver Test" "$(script save 'setpref CurrentLevel int 3' 'setpref CameraXPosition float 2.5')"
expect_status 0 "saving progress"
cp "$store" "$WORK/before.sqlite3"

# Nothing is left free on the disk.
dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null || true
dd if=/dev/zero of="$disk/filler2" bs=1 2>/dev/null || true

run_game "$disk" "Driver Test" "$(script full 'expect - prefs.CurrentLevel == 3' \
  'expect - prefs.CameraXPosition ~= 2.5' 'setpref LevelPlayed int 2' 'frames 10')"
expect_status 0 "a run on the full disk"
expect_log "$store" "the full disk is reported"
expect_no_log "moving it" "the full disk"
[[ $(grep -c "PersistentStore::Open()" "$WORK/err") == 1 ]] || fail "the store's trouble is not said exactly once at the start"
[[ -z "$(compgen -G "$disk/*.bad*")" ]] || fail "a store was moved aside: $(ls "$disk")"
cmp -s "$WORK/before.sqlite3" "$store" || fail "the store changed on the full disk"

rm -f "$disk/filler" "$disk/filler2"
run_game "$disk" "Driver Test" "$(script freed 'expect - prefs.CurrentLevel == 3' 'setpref CurrentLevel int 4')"
expect_status 0 "the first run after space was freed"
expect_no_log "PersistentStore" "the first run after space was freed"

run_game "$disk" "Driver Test" "$(script after 'expect - prefs.CurrentLevel == 4' 'expect - prefs.CameraXPosition ~= 2.5')"
expect_status 0 "the progress saved after space was freed"
echo "ok"
