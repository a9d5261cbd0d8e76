"""Incremental, parallel building for the parts of art/.

A part lists tasks: a function, its arguments and the files it writes. A task runs again only
when its outputs are missing or its digest changed; the digest covers the task's arguments, the
source of the module that defines the function and the kit itself. Stamps live in
OUT/.stamps/<part>.json. Tasks run in worker processes (FENNORY_ART_JOBS of them).
"""
import hashlib
import importlib
import json
import os
import sys
import time
from concurrent.futures import ProcessPoolExecutor
import multiprocessing

KIT = os.path.dirname(os.path.abspath(__file__))
_source_digests = {}


def _digest_files(paths):
    h = hashlib.sha256()
    for p in sorted(paths):
        h.update(p.encode())
        with open(p, "rb") as f:
            h.update(f.read())
    return h.hexdigest()


def kit_digest():
    if "kit" not in _source_digests:
        files = [os.path.join(KIT, f) for f in os.listdir(KIT) if f.endswith(".py")]
        _source_digests["kit"] = _digest_files(files)
    return _source_digests["kit"]


def module_digest(module_name, extra_files=()):
    key = (module_name, tuple(extra_files))
    if key not in _source_digests:
        mod = importlib.import_module(module_name)
        _source_digests[key] = _digest_files([mod.__file__, *extra_files])
    return _source_digests[key]


def _call(module_name, func_name, args):
    mod = importlib.import_module(module_name)
    getattr(mod, func_name)(*args)


class Task:
    def __init__(self, func, args, outputs, deps=()):
        self.module = func.__module__
        self.name = func.__name__
        self.args = tuple(args)
        self.outputs = list(outputs)
        self.deps = list(deps)  # further source files whose change reruns the task

    def digest(self):
        h = hashlib.sha256()
        h.update(kit_digest().encode())
        h.update(module_digest(self.module, tuple(self.deps)).encode())
        h.update(f"{self.module}.{self.name}{self.args!r}".encode())
        return h.hexdigest()


class Part:
    """One part of the asset build. `part_dir` holds its sources; modules of that folder are
    importable by name."""

    def __init__(self, name, part_dir, out):
        self.name = name
        self.out = os.path.abspath(out)
        self.tasks = []
        if part_dir not in sys.path:
            sys.path.insert(0, part_dir)

    def path(self, rel):
        return os.path.join(self.out, rel)

    def add(self, func, *args, outputs, deps=()):
        """Adds a task; outputs are paths relative to the asset folder. The function receives
        the asset folder as its first argument, then `args`."""
        self.tasks.append(Task(func, (self.out,) + tuple(args), outputs, deps))

    def run(self):
        stamp_path = os.path.join(self.out, ".stamps", self.name + ".json")
        try:
            with open(stamp_path) as f:
                stamps = json.load(f)
        except (OSError, ValueError):
            stamps = {}
        todo = []
        for task in self.tasks:
            key = task.outputs[0]
            d = task.digest()
            if stamps.get(key) != d or not all(os.path.exists(self.path(o)) for o in task.outputs):
                todo.append((task, d))
        jobs = max(1, int(os.environ.get("FENNORY_ART_JOBS", os.cpu_count() or 4)))
        start = time.monotonic()
        if todo:
            ctx = multiprocessing.get_context("fork")
            with ProcessPoolExecutor(max_workers=min(jobs, len(todo)), mp_context=ctx) as pool:
                futures = [(task, d, pool.submit(_call, task.module, task.name, task.args)) for task, d in todo]
                for task, d, fut in futures:
                    fut.result()
                    stamps[task.outputs[0]] = d
            os.makedirs(os.path.dirname(stamp_path), exist_ok=True)
            with open(stamp_path, "w") as f:
                json.dump(stamps, f, indent=0, sort_keys=True)
        if os.environ.get("FENNORY_ART_VERBOSE"):
            print(f"{self.name}: {len(todo)} of {len(self.tasks)} tasks in {time.monotonic() - start:.1f} s")
