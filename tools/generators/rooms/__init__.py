"""Scene generators: one package or module per room, and scene.py, which puts a room together."""
