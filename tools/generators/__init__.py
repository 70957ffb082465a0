"""The generators of assets/: art/ draws the pictures, prefabs/ writes the shared prefabs, rooms/ the
rooms' scenes and prefabs; outputs.py is what they share (the command line, --check, the generated-by
line)."""
