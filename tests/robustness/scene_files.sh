# Scene files that once crashed the game and scene-check: a number beyond the range of a double and
# children nested 20,000 deep. Each is now an error that names the file and where in it; so are a
# sorting layer that does not exist and an enum value that is none of the enum's. scene-check prints
# FAIL for each, goes on to the next file and exits 1; the game refuses to open them and exits 1.
source "$(dirname "$0")/lib.sh"

assets="$WORK/assets"
mkdir -p "$assets/scenes"
python3 - "$assets/scenes" <<'EOF'
import json, sys
folder = sys.argv[1]
camera = {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
          "components": [{"type": "Camera", "fields": {"orthographicSize": 5.4}}]}
def box(fields):
    return {"name": "Box", "components": [{"type": "SpriteRenderer", "fields": fields}]}
def scene(name, *objects, text=None):
    with open(f"{folder}/{name}.json", "w") as f:
        f.write(text if text is not None else json.dumps({"scene": name, "objects": [camera, *objects]}, indent=1))
scene("Fine", box({"sortingLayerName": "Default", "sortingOrder": 3}))
scene("Range", text='{"scene": "Range",\n "objects": [{"name": "Box", "position": [1e400, 0]}]}\n')
# Written by hand: json.dumps would recurse as deep.
text = '{"scene": "Deep", "objects": [' + '{"name": "Level", "children": [' * 20000 + '{"name": "Leaf"}' + ']}' * 20000 + ']}\n'
scene("Deep", text=text)
scene("Layer", box({"sortingLayerName": "No Such Layer"}))
scene("Enum", box({"drawMode": 77}))
EOF

STATUS=0
timeout -k 5 120 "$SCENE_CHECK" "$assets" >"$WORK/out" 2>"$WORK/err" || STATUS=$?
cat "$WORK/out"
expect_status 1 "scene-check"
expect_line() { # FRAGMENT WHAT
  grep -qF -- "$1" "$WORK/out" || fail "scene-check: $2: no line with '$1'"
}
expect_line "ok   scenes/Fine.json" "the good scene"
expect_line "FAIL scenes/Range.json: line 2, column" "the number out of range"
expect_line "FAIL scenes/Deep.json: line 1, column" "the deep nesting"
expect_line "FAIL scenes/Layer.json: /Box: SpriteRenderer.sortingLayerName" "the unknown sorting layer"
expect_line "FAIL scenes/Enum.json: /Box: SpriteRenderer.drawMode" "the enum value out of range"
expect_line "5 file(s), 4 failed" "the summary"

for name in Range Deep Layer Enum; do
  PLAYTOWN_ASSETS="$assets" run_game "$WORK/data" "$name" "$(script quit quit)"
  expect_status 1 "the game on $name"
  expect_log "scenes/$name.json: " "the game on $name"
done
PLAYTOWN_ASSETS="$assets" run_game "$WORK/data" "Fine" "$(script fine 'expect /Box SpriteRenderer.sortingOrder == 3')"
expect_status 0 "the game on the good scene"
echo "ok"
