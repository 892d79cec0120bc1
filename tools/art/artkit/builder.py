"""Finds the art sources, works out which of them changed and brings the output folder up to date.

A source is a recipe module, an SVG file or a folder of SVG files that makes a sheet. Running a source is
cheap: it only declares outputs. An output that needs an outside tool is a job, which is rendered once into
a cache under the hash of its input.
"""

import fcntl
import json
import os
import sys
from pathlib import Path

KIT = Path(__file__).resolve().parent
STATE_FILE = ".art-state.json"
SHEET_LIST = "jsondata/sprite.json"
EFFECT_TABLE = "jsondata/EffectData.json"


class BuildError(Exception):
    """A fault in an art source or a failing tool, worded for the author."""


def stamp(path):
    """What changes when a file is edited, or a folder gains or loses an entry. None when it is gone."""
    try:
        status = os.stat(path)
    except OSError:
        return None
    return [status.st_mtime_ns, status.st_size]


def write_atomically(path, data):
    """Writes by rename, so that a concurrent or killed build never leaves half a file."""
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f".{path.name}.{os.getpid()}.tmp")
    temporary.write_bytes(data)
    temporary.replace(path)


class Builder:
    """One run over `root`/art. The state file remembers each source's inputs, outputs and frames."""

    def __init__(self, root, out, cache):
        self.root = root
        self.out = out
        self.cache = cache

    def run(self):
        self.out.mkdir(parents=True, exist_ok=True)
        with open(self.out / ".art-lock", "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            self._update()

    def _update(self):
        before = self._load_state()
        sources = self._find_sources()
        state = {source: before[source] for source in sources if self._is_fresh(before.get(source))}
        stale = [source for source in sources if source not in state]
        has_lists = all((self.out / name).exists() for name in (SHEET_LIST, EFFECT_TABLE))
        if not stale and state.keys() == before.keys() and has_lists:
            return

        from . import workers  # Imported late: a run with nothing to do should not pay for it.

        jobs = {}
        for source, (record, source_jobs) in zip(stale, workers.run_sources(self.root, stale)):
            state[source] = record
            jobs.update(source_jobs)
        state = dict(sorted(state.items()))
        rendered = workers.render_jobs(jobs, self.cache)
        written = self._install(self._outputs(before), self._outputs(state))
        self._list_sheets(state)
        self._list_effects(state)
        self._warn_of_clashes(state)
        write_atomically(self.out / STATE_FILE, json.dumps(state).encode())
        print(f"art: {len(stale)} sources run, {rendered} files rendered, {written} updated")

    def _load_state(self):
        try:
            return json.loads((self.out / STATE_FILE).read_bytes())
        except (OSError, ValueError):
            return {}

    def _find_sources(self):
        art = self.root / "art"
        pictures = art / "pictures"
        found = list(art.rglob("*.py")) + list(pictures.rglob("*.plist"))
        found += [path for path in pictures.rglob("*.svg") if path.parent.suffix != ".plist"]
        return sorted(str(path.relative_to(self.root)) for path in found)

    def _is_fresh(self, record):
        return (record is not None
                and all(stamp(path) == known for path, known in record["inputs"].items())
                and all(os.path.exists(f"{self.out}/{name}") for name in record["outputs"]))

    @staticmethod
    def _outputs(state):
        return {name: key for record in state.values() for name, key in record["outputs"].items()}

    def _install(self, old, new):
        for name in old.keys() - new.keys():
            (self.out / name).unlink(missing_ok=True)
        changed = [name for name, key in new.items() if old.get(name) != key or not (self.out / name).exists()]
        if changed:
            # Until the new state is written, the old one no longer describes the folder.
            self._forget_contents(old.keys() | new.keys())
        for name in changed:
            write_atomically(self.out / name, (self.cache / new[name]).read_bytes())
        return len(changed)

    def _forget_contents(self, names):
        unknown = {"": {"inputs": {}, "outputs": dict.fromkeys(names, "")}}
        write_atomically(self.out / STATE_FILE, json.dumps(unknown).encode())

    def _list_sheets(self, state):
        sheets = sorted(sheet for record in state.values() for sheet in record["preloaded"])
        write_atomically(self.out / SHEET_LIST, json.dumps(sheets, indent=1).encode())

    def _list_effects(self, state):
        """Every effect is in both lists, so that the game may take it from a pool or make it anew."""
        pooled = [row for record in state.values() for row in record["effects"]]
        fresh = [[name, key, loop, "back" if layer.endswith("back") else "front", sound]
                 for name, key, _bone, loop, layer, sound, _keep, _pool in pooled]
        write_atomically(self.out / EFFECT_TABLE, json.dumps({"effectInfo": pooled, "UIEffect": fresh}).encode())

    @staticmethod
    def _warn_of_clashes(state):
        for kind in ("outputs", "frames", "effects"):
            makers = {}
            for source, record in state.items():
                for name in [row[0] for row in record[kind]] if kind == "effects" else record[kind]:
                    if name in makers:
                        print(f"art: warning: {name} is made by {makers[name]} and by {source}", file=sys.stderr)
                    makers[name] = source
