"""Small builders every room's parts share: pictures, boxes, items and placing areas as scene-file
JSON, and the characters (the shared figures' prefabs drawn in a room's order or in the character
bar). Everything returns plain scene-file JSON."""

import copy

from ..outputs import read_json

SOUND_PICK = "sounds/pop.wav"
SOUND_DROP = "sounds/drop.wav"


def sprite(path, order, pivot=None, layer="Default", **extra):
    fields = {"sprite": path, "sortingOrder": order, "sortingLayerName": layer}
    if pivot is not None:
        fields["pivot"] = pivot
    fields.update(extra)
    return {"type": "SpriteRenderer", "fields": fields}


def box(size, offset=None, trigger=False, enabled=True):
    fields = {"size": size}
    if offset is not None:
        fields["offset"] = offset
    if trigger:
        fields["isTrigger"] = True
    component = {"type": "BoxCollider2D", "fields": fields}
    if not enabled:
        component["enabled"] = False
    return component


def item(areas, tap=SOUND_PICK, placed=SOUND_DROP, **extra):
    """The draggable-item component. `areas` lists area paths or "@group" names (see rooms/scene.py)."""
    fields = {"arrayOfAreasToCollideWith": list(areas), "tappingSound": tap, "arrayOfObjectPlacedSounds": [placed]}
    fields.update(extra)
    return {"type": "Interactable", "fields": fields}


def area(name, position, size, points, order, group=None, sounds=(SOUND_DROP,), offset=None, extra_components=(),
         point_children=None, **fields):
    """A placing area with a trigger box and its snap points (local positions), named Point0..n.
    `group` puts the area into a named group that items can list as "@group". `point_children` maps a point's
    index to the objects that start on it."""
    point_children = point_children or {}
    children = []
    for i, p in enumerate(points):
        point = {"name": f"Point{i}", "position": list(p)}
        if i in point_children:
            point["children"] = point_children[i]
        children.append(point)
    area_fields = {"isAutoGet": True, "sortingOrderOfPlacingObject": order,
                   "arrayOfObjectPlacedSounds": list(sounds)}
    area_fields.update(fields)
    entry = {"name": name, "position": list(position),
             "components": [box(size, offset, trigger=True),
                            {"type": "PlacingObjectData", "fields": area_fields}] + list(extra_components),
             "children": children}
    if group:
        entry["//group"] = group
    return entry


# ---------------------------------------------------------------- characters


def _prefab(figure):
    return read_json(f"prefabs/Characters/{figure}.json")


def _renderers(figure):
    """(path inside the prefab, renderer type, order) of every drawing of a character."""
    found = []

    def walk(entry, path):
        for c in entry.get("components", []):
            if c["type"] in ("SpriteRenderer", "SkinnedSpriteMesh"):
                found.append((path, c["type"], c["fields"].get("sortingOrder", 0)))
        for child in entry.get("children", []):
            walk(child, f"{path}/{child['name']}" if path else child["name"])

    walk(_prefab(figure), "")
    return found


def character(figure, name, position=None, layer=None, base_order=0, areas=(), overrides=None, components=()):
    """A copy of a shared figure (Woman, Man, Girl, Boy) that goes on the areas `areas` (paths or "@group"
    names: a room's seats). In the room it is drawn from `base_order` up until its first drop sorts it;
    in the bar it is drawn on the bar's layer. `overrides` (prefab paths to changes) and `components`
    (added to its root) are the room's own."""
    overrides = copy.deepcopy(overrides or {})
    overrides.setdefault("", {}).setdefault("components", {})["CharacterManager"] = {
        "arrayOfAreasToCollideWith": list(areas)}
    for path, kind, order in _renderers(figure):
        fields = {"sortingOrder": base_order + order}
        if layer:
            fields["sortingLayerName"] = layer
        overrides.setdefault(path, {}).setdefault("components", {})[kind] = fields
    entry = {"prefab": "Characters/" + figure, "name": name, "overrides": overrides}
    if components:
        entry["components"] = list(components)
    if position is not None:
        entry["position"] = position
    return entry
