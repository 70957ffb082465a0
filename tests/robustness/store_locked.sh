# Another program holds the store's write lock while the game runs with a change to save: frames go
# on at their pace (timed here: 120 frames between two screenshots, under 20 ms a frame on average),
# and the change is saved once the lock is let go, beside what the other program wrote.
source "$(dirname "$0")/lib.sh"

data="$WORK/data"
store="$data/prefs.sqlite3"
run_game "$data" "Driver Test" "$(script save 'setpref CurrentLevel int 3')"
expect_status 0 "saving progress"

# The other program: takes the write lock, says so, and keeps it until the game's second screenshot.
cat >"$WORK/hold.py" <<'EOF'
import os, sqlite3, sys, time
store, locked, release = sys.argv[1:4]
db = sqlite3.connect(store, isolation_level=None)
db.execute("BEGIN IMMEDIATE")
db.execute("INSERT OR REPLACE INTO prefs (key, value) VALUES ('Other', 1)")
open(locked, "w").close()
deadline = time.time() + 120
while not os.path.exists(release) and time.time() < deadline:
    time.sleep(0.01)
db.execute("COMMIT")
EOF
python3 "$WORK/hold.py" "$store" "$WORK/locked" "$WORK/b.png" &
holder=$!
for _ in $(seq 500); do [[ -e "$WORK/locked" ]] && break; sleep 0.01; done
[[ -e "$WORK/locked" ]] || fail "the other program did not take the lock"

run_game "$data" "Driver Test" "$(script locked 'setpref CurrentLevel int 4' 'frames 5' \
  "screenshot $WORK/a.png" 'frames 120' "screenshot $WORK/b.png" 'frames 120' \
  'expect - prefs.CurrentLevel == 4')" --size 320x180
wait "$holder"
expect_status 0 "the run while the store is locked"
expect_log "$store" "the lock is reported"

a=$(stat -c %.9Y "$WORK/a.png")
b=$(stat -c %.9Y "$WORK/b.png")
perFrame=$(python3 -c "print(f'{($b - $a) * 1000 / 120:.2f}')")
echo "120 frames with the store locked: $perFrame ms a frame"
python3 -c "import sys; sys.exit(0 if $perFrame < 20 else 1)" || fail "frames took $perFrame ms with the store locked"

check=$(script check 'expect - prefs.CurrentLevel == 4' 'expect - prefs.Other == 1')
run_game "$data" "Driver Test" "$check"
expect_status 0 "both changes are in the store"
echo "ok"
