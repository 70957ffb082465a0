"""Tests of the generators' shared code (python3 -m unittest discover -s tools/generators/tests -t tools)."""
