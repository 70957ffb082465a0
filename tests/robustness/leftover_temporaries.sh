# A kill while a room file is being replaced leaves its hidden temporary file behind
# (".NAME.tmp-XXXXXX"). The next start removes such files, and nothing else of the data folder.
source "$(dirname "$0")/lib.sh"

data="$WORK/data"
mkdir -p "$data"
leftovers=(".Test Room.dat.tmp-Ab12Cd" ".7. Dining Room Scene.dat.tmp-000000")
kept=("notes.txt" ".hidden.tmp-12" "Test Room.dat.tmp-abcdef" ".Test Room.dat.tmp-abcdefg")
for name in "${leftovers[@]}" "${kept[@]}"; do
  printf 'half a room' >"$data/$name"
done
mkdir "$data/.folder.dat.tmp-abcdef"

run_game "$data" "Driver Test" "$(script quit quit)"
expect_status 0 "starting"
for name in "${leftovers[@]}"; do
  [[ ! -e "$data/$name" ]] || fail "the leftover '$name' is still there"
done
for name in "${kept[@]}" ".folder.dat.tmp-abcdef"; do
  [[ -e "$data/$name" ]] || fail "'$name' was removed, but it is no leftover of ours"
done
expect_log "Test Room.dat.tmp-Ab12Cd" "the removal is logged"
echo "ok"
