#!/usr/bin/env python3
"""Turns the sources under art/ into the pictures, sheets, skeletons and sounds of the game."""

import argparse
import os
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from artkit.builder import Builder, BuildError

REPOSITORY = Path(__file__).resolve().parents[2]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="folder for the results")
    parser.add_argument("--root", type=Path, default=REPOSITORY, help="the folder that holds art/")
    options = parser.parse_args()
    root = options.root.resolve()
    cache = Path(os.environ.get("CORVANE_ART_CACHE") or root / "build" / "art-cache")
    try:
        Builder(root, options.out.resolve(), cache.resolve()).run()
    except BuildError as error:
        sys.exit(f"art: error: {error}")


if __name__ == "__main__":
    main()
