"""The shared characters (prefabs/Characters/) instanced in a room: drawn from a base order until their
first drop sorts them, or on the character bar's layer."""

from ..outputs import read_json


def renderers(figure):
    """(path inside the prefab, renderer type, order) of every drawing of a character."""
    found = []

    def walk(entry, path):
        for c in entry.get("components", []):
            if c["type"] in ("SpriteRenderer", "SkinnedSpriteMesh"):
                found.append((path, c["type"], c["fields"].get("sortingOrder", 0)))
        for child in entry.get("children", []):
            walk(child, f"{path}/{child['name']}" if path else child["name"])

    walk(read_json(f"prefabs/Characters/{figure}.json"), "")
    return found


def character(figure, name, position=None, layer=None, base_order=0, areas=None, group=None):
    """A character of the shared prefabs, instanced. In the room it is drawn from `base_order` up until its
    first drop sorts it; in the bar it is drawn on the bar's layer. `areas`: the places it may be let go on
    (seats), if any; `group`: a scene group it joins."""
    overrides = {}
    if areas is not None:
        overrides[""] = {"components": {"CharacterManager": {"arrayOfAreasToCollideWith": list(areas)}}}
    for path, kind, order in renderers(figure):
        fields = {"sortingOrder": base_order + order}
        if layer:
            fields["sortingLayerName"] = layer
        overrides.setdefault(path, {"components": {}})["components"][kind] = fields
    entry = {"prefab": "Characters/" + figure, "name": name}
    if group:
        entry["//group"] = group
    entry["overrides"] = overrides
    if position is not None:
        entry["position"] = position
    return entry
