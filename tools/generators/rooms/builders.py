"""Small builders every room's parts share: pictures, boxes, items and placing areas as scene-file
JSON, and the characters (the shared figures' prefabs drawn in a room's order or in the character
bar). Everything returns plain scene-file JSON."""

import copy

from . import figures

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


def _merge(into, changes):
    for key, value in changes.items():
        if isinstance(value, dict) and isinstance(into.get(key), dict):
            _merge(into[key], value)
        else:
            into[key] = copy.deepcopy(value)


def character(figure, name, position=None, layer=None, base_order=0, areas=(), overrides=None, components=(),
              group=None):
    """A copy of a shared figure (Woman, Man, Girl, Boy, see rooms/figures.py) that goes on the areas `areas`
    (paths or "@group" names: a room's seats). In the room it is drawn from `base_order` up until its first
    drop sorts it; in the bar it is drawn on the bar's layer. `overrides` (prefab paths to changes, merged
    over the drawing orders) and `components` (added to its root) are the room's own."""
    entry = figures.character(figure, name, position, layer, base_order, areas=list(areas), group=group)
    _merge(entry["overrides"], overrides or {})
    if components:
        entry["components"] = list(components)
    return entry
