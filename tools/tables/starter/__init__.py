"""The sources of the regular starter tables, one module for each part of the game."""
