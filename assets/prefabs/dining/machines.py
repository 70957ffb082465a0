"""The dining room's machines corner."""


def build():
    return {"objects": [], "camera_children": []}
