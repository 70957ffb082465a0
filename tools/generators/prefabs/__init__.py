"""Prefabs shared by the rooms: the four characters and the character bar."""
