"""The parallel half of a build: running sources and rendering their jobs."""

import importlib
import multiprocessing
import os
import sys
import traceback
from pathlib import Path

from .builder import KIT, BuildError, stamp, write_atomically
from .draw import Drawing
from .outputs import Outputs

# Every source depends on these. The other kits count for the recipes that import them.
CORE_MODULES = ("builder", "workers", "outputs", "render", "packing", "draw")


def run_sources(root, sources):
    """Runs each source in a process of its own. Gives (state record, jobs by key) for each."""
    # Forking from here could deadlock: the pool makes new workers while its other thread may be importing a module.
    with multiprocessing.get_context("forkserver").Pool(maxtasksperchild=1) as pool:
        return pool.starmap(_run_source, [(root, source) for source in sources], chunksize=1)


def render_jobs(jobs, cache):
    """Renders the jobs that the cache lacks, and gives their number."""
    missing = [(job, cache / key) for key, job in jobs.items() if not (cache / key).exists()]
    if missing:
        with multiprocessing.get_context("fork").Pool() as pool:
            pool.starmap(_render_job, missing, chunksize=1)
    return len(missing)


def _render_job(job, path):
    try:
        write_atomically(path, job.render(*job.arguments))
    except BuildError as error:
        raise BuildError(f"{job.name}: {error}") from None


def _run_source(root, source):
    inputs = _watch_inputs(root)
    for path in [root / source] + [KIT / f"{module}.py" for module in CORE_MODULES]:
        inputs[str(path)] = stamp(path)
    outputs = Outputs(root)
    try:
        _declare(root, Path(source), outputs)
        outputs.finish()
    except Exception:
        raise BuildError(f"{source}:\n{traceback.format_exc()}") from None
    keys = {name: job.key() for name, job in outputs.jobs.items()}
    record = {"inputs": dict(inputs), "outputs": keys, "frames": outputs.frames, "preloaded": outputs.preloaded,
              "effects": outputs.effects}
    return record, {keys[name]: job for name, job in outputs.jobs.items()}


def _watch_inputs(root):
    """From now on, notes every file of the project that this process opens or imports."""
    inputs = {}

    def note(event, arguments):
        if event == "open" and isinstance(arguments[0], (str, os.PathLike)):
            path = os.path.abspath(arguments[0])
            if path.startswith((str(root), str(KIT))):
                inputs[path] = stamp(path)

    sys.pycache_prefix = os.devnull  # Stray byte code would hide the import of its source.
    sys.addaudithook(note)
    return inputs


def _declare(root, source, outputs):
    if source.suffix == ".py":
        sys.path.insert(0, str(root))
        module = importlib.import_module(".".join(source.with_suffix("").parts))
        if hasattr(module, "build"):
            module.build(outputs)
        return
    name = source.relative_to("art/pictures")
    if source.suffix == ".plist":
        files = sorted((root / source).glob("*.svg"))
        outputs.sheet(str(name), {f"{file.stem}.png": Drawing.load(file) for file in files})
    else:
        name = name.with_suffix("" if name.stem.endswith(".jpg") else ".png")
        outputs.picture(str(name), Drawing.load(root / source))
