"""The dining room's kitchen corner."""


def build():
    return {"objects": [], "camera_children": []}
