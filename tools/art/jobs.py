"""Runs picture jobs on all cores: one job draws one picture and saves it.

A job is (module name, function name, args, output path, save options); the function takes the
icon set as its first argument. Each worker loads the icon set once, and reports which icons it
used so the credits stay complete.
"""
import importlib
import os
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import draw
import iconset

_iset = None


def _init(icons_dir):
    global _iset
    _iset = iconset.IconSet(icons_dir)


def _run(job):
    module, func, args, out, colors = job
    before = set(_iset.used)
    missing_before = len(_iset.missing)
    img = getattr(importlib.import_module(module), func)(_iset, *args)
    draw.save(img, Path(out), colors=colors)
    return _iset.used - before, _iset.missing[missing_before:]


def run(iset, jobs):
    if not jobs:
        return
    workers = max(1, min(len(jobs), os.cpu_count() or 1))
    with ProcessPoolExecutor(max_workers=workers, initializer=_init, initargs=(str(iset.dir),)) as pool:
        for used, missing in pool.map(_run, jobs, chunksize=1):
            iset.used |= used
            iset.missing.extend(missing)
