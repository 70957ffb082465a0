# Something other than a readable file where the room's file should be: a folder, a named pipe
# (which would block a plain read for ever), a file nobody may read. The room opens as on a first
# visit within the usual second, the thing is set aside and the log says what it was.
source "$(dirname "$0")/lib.sh"

room="Test Room"
cd "$WORK"

# name | a fragment of the reason | how to make $file
cases=(
  "a folder|is a folder, not a file|mkdir \"\$file\" && touch \"\$file/inside\""
  "a named pipe|not a regular file|mkfifo \"\$file\""
)
if [[ $(id -u) != 0 ]]; then # the owner of everything reads anything
  cases+=("an unreadable file|Permission denied|printf 'saved' >\"\$file\" && chmod 000 \"\$file\"")
fi

for entry in "${cases[@]}"; do
  IFS='|' read -r name reason make <<<"$entry"
  data="$WORK/data-${name// /-}"
  mkdir -p "$data"
  file="$data/$room.dat"
  eval "$make"
  run_game "$data" "$room" "$HERE/room_opens_fresh.script"
  expect_status 0 "$name"
  expect_log "$file" "$name"
  expect_log "$reason" "$name"
  [[ ! -e "$file" && -e "$file.bad-1" ]] || fail "$name: not set aside as $room.dat.bad-1"
  echo "ok: $name"
done
