# Two copies of the game on one data folder would each save over the other's progress. The second
# says that the game is already running with that folder and exits 1 before it touches anything;
# once the first is gone (even killed), the game starts again on that folder.
source "$(dirname "$0")/lib.sh"

data="$WORK/data"
run_game "$data" "Driver Test" "$(script save 'setpref CurrentLevel int 3')"
expect_status 0 "saving progress"

# The first copy: headless without a script, it runs until it is stopped.
"$PLAYTOWN" --headless --data-dir "$data" --scene "Driver Test" >/dev/null 2>"$WORK/first.err" &
first=$!
trap 'kill "$first" 2>/dev/null || true' EXIT
# Its store is open (and so the folder its own) once SQLite's shared-memory file is there.
for _ in $(seq 1000); do [[ -e "$data/prefs.sqlite3-shm" ]] && break; sleep 0.01; done
kill -0 "$first" 2>/dev/null || fail "the first copy did not keep running: $(cat "$WORK/first.err")"

run_game "$data" "Driver Test" "$(script second 'setpref CurrentLevel int 1')"
expect_status 1 "a second copy on the same folder"
expect_log "already running" "a second copy on the same folder"
expect_log "$data" "a second copy names the folder"

# Another folder is another game.
run_game "$WORK/other" "Driver Test" "$(script other 'expect - prefs.CurrentLevel == 0')"
expect_status 0 "a second copy on another folder"

kill -KILL "$first"
wait "$first" 2>/dev/null || true
run_game "$data" "Driver Test" "$(script again 'expect - prefs.CurrentLevel == 3')"
expect_status 0 "the game after the first copy was killed"
echo "ok"
