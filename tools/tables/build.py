#!/usr/bin/env python3
"""Expands the regular tables from their sources in starter/, and packs them with the hand-written data files."""

import argparse
import hashlib
import importlib
import json
import pkgutil
import sys
from pathlib import Path

sys.dont_write_bytecode = True

import pack
import table

TOOL = Path(__file__).resolve().parent
PACKAGE = "table.pkg"
STAMP = ".tables.json"


def fingerprint(files):
    """Changes when one of the files is edited, added or removed."""
    states = sorted((str(file), file.stat().st_mtime_ns, file.stat().st_size) for file in files)
    return hashlib.sha256(repr(states).encode()).hexdigest()


def read_stamp(out):
    """What the last run was made from and what it wrote."""
    try:
        return json.loads((out / STAMP).read_text())
    except (OSError, ValueError):
        return {"inputs": None, "outputs": []}


def generate():
    """The contents of every generated file, by the path that the game asks for."""
    for module in pkgutil.iter_modules([str(TOOL / "starter")]):
        importlib.import_module(f"starter.{module.name}")
    tables = {f"jsondata/{source.name}": source.render().encode() for source in table.TABLES}
    return tables | {path: json.dumps(value).encode() for source in table.JSON_SOURCES for path, value in source()}


def write(file, contents):
    """Replaces the file in one step, and leaves it alone when it is already right."""
    if file.exists() and file.read_bytes() == contents:
        return
    file.parent.mkdir(parents=True, exist_ok=True)
    draft = file.with_name(file.name + ".part")
    draft.write_bytes(contents)
    draft.replace(file)


def build(out):
    written = pack.data_files(table.ASSETS)
    inputs = fingerprint([*written.values(), *TOOL.rglob("*.py")])
    stamp = read_stamp(out)
    if stamp["inputs"] == inputs and all((out / name).exists() for name in stamp["outputs"]):
        return

    outputs = generate()
    if twice := outputs.keys() & written.keys():
        sys.exit(f"both generated and written by hand: {', '.join(sorted(twice))}")
    outputs[PACKAGE] = pack.pack(outputs | {name: file.read_bytes() for name, file in written.items()})

    for name in set(stamp["outputs"]) - outputs.keys():
        (out / name).unlink(missing_ok=True)
    for name, contents in outputs.items():
        write(out / name, contents)
    write(out / STAMP, json.dumps({"inputs": inputs, "outputs": sorted(outputs)}).encode())


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the folder of generated content")
    build(parser.parse_args().out)
