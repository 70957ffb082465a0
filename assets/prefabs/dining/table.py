"""The dining room's table corner."""


def build():
    return {"objects": [], "camera_children": []}
