# Bad command lines and scripts end the run at once with exit status 2 and a reason, before the game
# starts: a folder given as the script, a path given as a scene name, a frame too short to ever add
# up, waits too long to count in frames, and an expected value nested too deeply to read.
source "$(dirname "$0")/lib.sh"

data="$WORK/data"
deep="$WORK/deep.script"
python3 -c "print('expect /Room/Table name == ' + '[' * 100000 + ']' * 100000)" >"$deep"
mkdir -p "$WORK/a folder"

# name | expected status | a fragment of the reason | arguments after --headless --data-dir DIR
cases=(
  "folder as script|2|cannot read the script|--scene|Driver Test|--script|$WORK/a folder"
  "path as scene|2|no scene|--scene|../scenes/Test Room|--script|$(script quit quit)"
  "path inside a scene name|2|no scene|--scene|scenes/../Test Room|--script|$(script quit quit)"
  "frame of 1e-300 s|2|--fixed-dt|--fixed-dt|1e-300|--scene|Driver Test|--script|$(script quit quit)"
  "wait 2e17|2|wait2e17.script:1: wait takes one number of seconds|--scene|Driver Test|--script|$(script wait2e17 'wait 2e17' quit)"
  "wait 1e17|2|wait1e17.script:1: wait takes one number of seconds|--scene|Driver Test|--script|$(script wait1e17 'wait 1e17' quit)"
  "move over 1e17 s|2|move.script:2: move's seconds must be|--scene|Driver Test|--script|$(script move 'press 0,0' 'move 1,1 1e17')"
  "drag over 1e17 s|2|drag.script:1: drag's seconds must be|--scene|Driver Test|--script|$(script drag 'drag 0,0 1,1 1e17')"
  "monkey for 1e17 s|2|monkey.script:1: monkey takes seconds|--scene|Driver Test|--script|$(script monkey 'monkey 1e17 3')"
  "expect 100000 deep|2|deep.script:1: the expected value nests deeper than 64|--scene|Driver Test|--script|$deep"
  "a short wait runs|0||--scene|Driver Test|--script|$(script short 'wait 0.5' 'expect - scene == "Driver Test"')"
)

for entry in "${cases[@]}"; do
  IFS='|' read -r -a parts <<<"$entry"
  name="${parts[0]}"
  want="${parts[1]}"
  reason="${parts[2]}"
  args=("${parts[@]:3}")
  STATUS=0
  timeout -k 5 60 "$PLAYTOWN" --headless --data-dir "$data" "${args[@]}" >"$WORK/out" 2>"$WORK/err" || STATUS=$?
  expect_status "$want" "$name"
  if [[ -n "$reason" ]]; then
    expect_log "$reason" "$name"
  fi
  echo "ok: $name -> $STATUS"
done
