"""The dining room's parts: each module gives the objects of one corner of the room (see
make_dining_room.py, which puts them together)."""
