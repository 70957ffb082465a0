"""Small builders shared by the dining room's parts. Everything returns plain scene-file JSON."""

import math

# Half the height of the room's background (10.8 units): the top of the depth scale.
MAX_HEIGHT_FROM_CENTER = 5.4
# The floor's surface, where items dropped in the open come to rest.
FLOOR_Y = -3.2

SOUND_PICK = "sounds/pop.wav"
SOUND_DROP = "sounds/drop.wav"


def depth(y):
    """The depth value of a height: higher up is further back (smaller)."""
    return abs(math.trunc(MAX_HEIGHT_FROM_CENTER * 10) - math.trunc(y * 10))


def floor_order(y=FLOOR_Y):
    """The sorting order an item standing on the floor at height y gets after a drop."""
    return depth(y) * 10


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
