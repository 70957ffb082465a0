# Room files that are well formed but hold values no save writes: a dispenser index below zero, a
# state changer tapped INT_MAX times, a sorting order of INT_MAX, a position of 1e30, a NaN camera or
# an infinite scale. Each one is not applied: the room opens as on a first visit, its props work, the
# file is set aside under a number of its own (never over an earlier one) and the log gives the reason.
source "$(dirname "$0")/lib.sh"

room="Test Room"
saved="$WORK/saved"
run_game "$saved" "$room" "$SCENARIOS/test_room_save_roundtrip.script"
expect_status 0 "saving the room"
"$ROOMSTATE" dump "$saved/$room.dat" >"$WORK/good.json"

# variant | member named in the reason | python statement changing the record `d`
variants=(
  "negative dispenser index|arrayOfGeneratorObjectUsed[0]|d['arrayOfGeneratorObjectUsed'][0] = -1"
  "dispenser index past its pool|arrayOfGeneratorObjectUsed[0]|d['arrayOfGeneratorObjectUsed'][0] = 4"
  "INT_MAX taps|arrayOfStateChangerObjectsUsed[0]|d['arrayOfStateChangerObjectsUsed'][0] = 2147483647"
  "INT_MAX sorting order|arrayOfBaseSortingOrder[0]|d['arrayOfBaseSortingOrder'][0] = 2147483647"
  "INT_MIN sorting order|arrayOfBaseSortingOrder[1]|d['arrayOfBaseSortingOrder'][1] = -2147483648"
  "position 1e30|arrayOfPositionsX[0]|d['arrayOfPositionsX'][0] = 1e30"
  "NaN position|arrayOfPositionsY[2]|d['arrayOfPositionsY'][2] = 'NaN'"
  "infinite scale|arrayOfLocalScaleX[1]|d['arrayOfLocalScaleX'][1] = 'Infinity'"
  "NaN camera|CameraX|d['CameraX'] = 'NaN'"
  "camera 1e30|CameraX|d['CameraX'] = -1e30"
)

make_file() { # JSON_OUT STATEMENT
  python3 - "$WORK/good.json" "$1" "$2" <<'EOF'
import json, sys
d = json.load(open(sys.argv[1]))
exec(sys.argv[3])
json.dump(d, open(sys.argv[2], "w"))
EOF
}

# The pipeline itself is sound: the unchanged record, written back, is applied.
control="$WORK/control"
mkdir -p "$control"
make_file "$WORK/control.json" "pass"
"$ROOMSTATE" write "$WORK/control.json" "$control/$room.dat"
check=$(script restored 'wait 1.5' 'expect - camera.position.x ~= -4' 'expect Cup parent == /Table/TableArea/Point1')
run_game "$control" "$room" "$check"
expect_status 0 "the unchanged record"
[[ -f "$control/$room.dat" && ! -e "$control/$room.dat.bad-1" ]] || fail "the unchanged record was set aside"

cd "$WORK"
for entry in "${variants[@]}"; do
  IFS='|' read -r name member change <<<"$entry"
  data="$WORK/data-${name// /-}"
  mkdir -p "$data"
  make_file "$WORK/variant.json" "$change"
  "$ROOMSTATE" write "$WORK/variant.json" "$data/$room.dat"
  cp "$data/$room.dat" "$WORK/variant.dat"
  run_game "$data" "$room" "$HERE/room_opens_fresh.script"
  expect_status 0 "$name"
  [[ ! -e "$data/$room.dat" ]] || fail "$name: the file is still in place"
  cmp -s "$WORK/variant.dat" "$data/$room.dat.bad-1" || fail "$name: not set aside as $room.dat.bad-1"
  expect_log "$data/$room.dat" "$name"
  expect_log "$member" "$name"
  [[ $(grep -c '^\[Error\]' "$WORK/err") == 1 ]] || fail "$name: expected one error in the log"
  echo "ok: $name"
done

# A second bad file in the same folder is set aside beside the first, which stays as it was.
data="$WORK/data-negative-dispenser-index"
first="$WORK/first.dat"
cp "$data/$room.dat.bad-1" "$first"
make_file "$WORK/variant.json" "d['CameraX'] = 'NaN'"
"$ROOMSTATE" write "$WORK/variant.json" "$data/$room.dat"
cp "$data/$room.dat" "$WORK/variant.dat"
run_game "$data" "$room" "$HERE/room_opens_fresh.script"
expect_status 0 "a second bad file"
cmp -s "$first" "$data/$room.dat.bad-1" || fail "the first copy set aside was overwritten"
cmp -s "$WORK/variant.dat" "$data/$room.dat.bad-2" || fail "the second bad file is not $room.dat.bad-2"
echo "ok: numbered copies"
