"""Puts a room's scene together from its parts. Each room is a package here (rooms/dining/) whose
modules each have `build()` returning {"objects": [...], "camera_children": [...]}: top-level objects of
the room and objects that ride under the main camera (the character bar). The room gives the shell of
the scene (camera, background, floor, the room's scripts, music, the ways out); room_scene() adds the
parts and does two things by walking the finished tree, prefab copies included:

- Groups: an object may carry "//group": "name" (or a list of names). Any string "@name" in a list
  written anywhere in the scene is replaced by the paths of every object of that group, so an item
  can say it goes on "@plates" or "@mouths" without knowing where every plate and mouth is.
- The settings pop-up's lists (rooms/popups.py): the room's other buttons.
- The room saver's lists, in tree order: every item (a draggable component), every placing area
  outside the characters, the dispensers, switches and state changers, and for the parent links
  every item, area, point (child of an area), hold point, the object each item starts under and
  every object above those. Objects are referred to by "#id" where they have an id, else by path;
  two objects with the same reference are an error.
  An object with "//save": false is left out of the saved items and the parent links (with its
  subtree: it comes back as the scene has it on every visit); one with
  "//link": true is tracked for its parent links although it is no area, point or hold point (a
  coin slot that items are put into by code); one with "//store": true keeps the state of its
  switch and state changer in the persistent store itself (the water lever), so they are left out
  of the saver's lists; a state changer with "//replay": false plays a clip that ends where it began
  (the wedding hall's fire crackers, a camera's flash), so its taps leave nothing to put back and a
  restore must not play them again: it is left out of the saver's list; an area with "//refresh":
  false keeps its parent links but is left out of
  the areas whose items settle again after a restore (the gift box's lid place, which only opens
  once a gift is back in the box).

Prefab copies are read from assets/prefabs/, so a room that uses the characters is written after
tools/make-characters.
"""

import copy
import sys

from ..outputs import read_json
from . import popups, ui_effects

ITEM_TYPES = {"Interactable", "CharacterManager", "AttacherObjects", "ClothAttacherObjects"}


# ---------------------------------------------------------------- walking the tree


def load_prefab(name):
    return read_json(f"prefabs/{name}.json")


def strip_ids(entry):
    """Ids inside a prefab are local to each copy: the scene cannot refer to them."""
    entry.pop("id", None)
    for child in entry.get("children", []):
        strip_ids(child)
    return entry


def inline(entry):
    """The entry with prefab copies written out (for reading only: names, components, groups)."""
    if "prefab" in entry:
        root = inline(strip_ids(copy.deepcopy(load_prefab(entry["prefab"]))))
        for key in ("name", "id", "//group", "//save", "//store", "//replay", "//refresh", "active"):
            if key in entry:
                root[key] = entry[key]
        root["components"] = root.get("components", []) + entry.get("components", [])
        root["children"] = root.get("children", []) + [inline(c) for c in entry.get("children", [])]
        return root
    entry = dict(entry)
    entry["children"] = [inline(c) for c in entry.get("children", [])]
    return entry


def walk(entry, ref, visit, parent=None):
    """Visits every object with the reference the scene file uses for it: "#id" for an object with
    an id (and "#id/Child" below it), else its path from the scene root."""
    ref = f"#{entry['id']}" if "id" in entry else f"{ref}/{entry['name']}"
    visit(entry, ref, parent)
    for child in entry.get("children", []):
        walk(child, ref, visit, entry)


def references(inlined):
    """Every object's reference and its parent's, checking that each names one object only."""
    refs, parents, seen = {}, {}, {}

    def visit(entry, ref, parent):
        if ref in seen:
            raise SystemExit(f"two objects are {ref!r}: give one another name or an id")
        seen[ref] = entry
        refs[id(entry)] = ref
        parents[ref] = refs[id(parent)] if parent is not None else None

    for o in inlined:
        walk(o, "", visit)
    return refs, parents


def component_types(entry):
    return {c["type"] for c in entry.get("components", [])}


def groups_of(entry):
    g = entry.get("//group", [])
    return [g] if isinstance(g, str) else list(g)


def expand_groups(value, groups):
    if isinstance(value, list):
        out = []
        for v in value:
            if isinstance(v, str) and v.startswith("@"):
                if v[1:] not in groups:
                    # Parts are built one at a time: a group that no part fills yet is simply empty.
                    print(f"note: no object is in the group {v[1:]!r}", file=sys.stderr)
                out.extend(groups.get(v[1:], []))
            else:
                out.append(expand_groups(v, groups))
        return out
    if isinstance(value, dict):
        return {k: expand_groups(v, groups) for k, v in value.items()}
    return value


def saver_lists(inlined, refs, parents):
    """The room saver's lists from the scene's tree (prefab copies written out, see inline())."""
    items, areas, generators, switchers, changers = [], [], [], [], []

    def add(lst, ref):
        if ref not in lst:
            lst.append(ref)

    def collect(entry, in_character, saved):
        ref = refs[id(entry)]
        types = component_types(entry)
        saved = saved and entry.get("//save", True)
        if types & ITEM_TYPES and saved:
            add(items, ref)
        if "PlacingObjectData" in types and not in_character and entry.get("//refresh", True):
            add(areas, ref)
        if "ObjectGenerator" in types:
            add(generators, ref)
        if "SwitcherObject" in types and not entry.get("//store"):
            add(switchers, ref)
        if "StateChangerObject" in types and not entry.get("//store") and entry.get("//replay", True):
            add(changers, ref)
        child_in_character = in_character or "CharacterManager" in types
        for child in entry.get("children", []):
            collect(child, child_in_character, saved)

    for o in inlined:
        collect(o, False, True)

    # Parent links: items, then areas and their points, hold points, and every object above those (the
    # objects the items start under among them), so that no tracked object is cut loose from its parent on a
    # restore (an object whose parent is not in the list is restored at the top of the scene).
    all_objects = list(items)

    unsaved = set()

    def links(entry, ref, parent):
        if not entry.get("//save", True) or (parent is not None and id(parent) in unsaved):
            unsaved.add(id(entry))
            return
        types = component_types(entry)
        if "PlacingObjectData" in types:
            add(all_objects, ref)
            for child in entry.get("children", []):
                if not component_types(child) & ITEM_TYPES:
                    add(all_objects, refs[id(child)])
        if entry["name"] == "HoldPoint" or entry.get("//link"):
            add(all_objects, ref)

    for o in inlined:
        walk(o, "", links)
    i = 0
    while i < len(all_objects):
        parent = parents[all_objects[i]]
        if parent is not None:
            add(all_objects, parent)
        i += 1
    return {"arrayOfObjectStateToSave": items, "arrayOfPlacingObjectsToRefresh": areas,
            "arrayOfGeneratorsObjects": generators, "arrayOfSwitcherObjects": switchers,
            "arrayOfStateChangerObjects": changers, "arrayOfAllObjects": all_objects}


def room_scene(name, note, shell, parts):
    """The scene file's data: the shell's objects (the first is the main camera) with every part's objects
    and camera children added, groups expanded and the room saver's lists filled in. `note` is the
    scene's "//" line."""
    objects = list(shell)
    camera = objects[0]
    for part in parts:
        built = part.build()
        objects.extend(built.get("objects", []))
        camera["children"].extend(built.get("camera_children", []))

    groups = {}

    def gather(entry, ref, parent):
        for g in groups_of(entry):
            groups.setdefault(g, []).append(ref)

    # Expanding groups changes only lists of strings, never the tree, so one written-out tree serves both.
    inlined = [inline(o) for o in objects]
    refs, parents = references(inlined)
    for o in inlined:
        walk(o, "", gather)
    objects = expand_groups(objects, groups)
    popups.wire(objects, inlined, refs)
    ui_effects.wire(objects)

    objects.append({"name": "Room Saver", "components": [
        {"type": "StateSaverAndLoader", "fields": saver_lists(inlined, refs, parents)}]})
    return {"scene": name, "//": note, "objects": objects}
