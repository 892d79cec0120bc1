#!/usr/bin/env python3
"""Packs data files into a table package ("table.pkg").

The package is a count, a directory of 268-byte entries (offset, packed size, size, name) and the zlib streams of
the members. A member's name is its path below the content folder, as the game asks for it: "jsondata/ItemData.csv".
"""

import argparse
import struct
import zlib
from pathlib import Path

DATA_FOLDERS = ("jsondata", "stagedata")
DATA_SUFFIXES = (".csv", ".json")
NAME_BYTES = 256
COUNT = struct.Struct("<i")
ENTRY = struct.Struct(f"<iii{NAME_BYTES}s")


def data_files(root):
    """The data files of a content folder, by member name."""
    return {file.relative_to(root).as_posix(): file
            for folder in DATA_FOLDERS for file in (root / folder).rglob("*") if file.suffix in DATA_SUFFIXES}


def pack(members):
    """The package of the given contents by member name. Equal members give equal bytes."""
    directory, streams = bytearray(), bytearray()
    for name, contents in sorted(members.items()):
        if len(name.encode()) >= NAME_BYTES:
            raise ValueError(f"{name}: a member's name must be shorter than {NAME_BYTES} bytes")
        stream = zlib.compress(contents)
        directory += ENTRY.pack(len(streams), len(stream), len(contents), name.encode())
        streams += stream
    return COUNT.pack(len(members)) + directory + streams


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("roots", nargs="+", type=Path, metavar="FOLDER",
                        help="a folder that holds jsondata/ or stagedata/; of two equal names the later one wins")
    parser.add_argument("-o", "--output", type=Path, default=Path("table.pkg"), help="default: table.pkg")
    arguments = parser.parse_args()

    files = {name: file for root in arguments.roots for name, file in data_files(root).items()}
    if not files:
        parser.error("these folders hold no data files")
    arguments.output.write_bytes(pack({name: file.read_bytes() for name, file in files.items()}))
    print(f"{arguments.output}: {len(files)} members")


if __name__ == "__main__":
    main()
