#!/usr/bin/env python3
"""Builds every asset of the game into one folder.

Each sub-folder of art/ that has a make.py is one part of the build (the dogs, the sounds, a
scene's art). build.py runs them side by side; each writes into the output folder and decides
for itself what is out of date. The shared kit lives in art/kit and is imported by the parts.
"""
import argparse
import os
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor

ART = os.path.dirname(os.path.abspath(__file__))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", required=True, help="the asset folder to fill")
    parser.add_argument("--only", action="append", help="build only these parts")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    args = parser.parse_args()
    out = os.path.abspath(args.out)
    os.makedirs(out, exist_ok=True)
    parts = sorted(d for d in os.listdir(ART)
                   if os.path.isfile(os.path.join(ART, d, "make.py"))
                   and (not args.only or d in args.only))
    env = dict(os.environ, PYTHONPATH=ART + os.pathsep + os.environ.get("PYTHONPATH", ""),
               FENNORY_ART_JOBS=str(max(1, args.jobs // max(1, len(parts)))))

    def run(part):
        start = time.monotonic()
        proc = subprocess.run([sys.executable, os.path.join(ART, part, "make.py"), out],
                              env=env, capture_output=True, text=True)
        return part, proc, time.monotonic() - start

    failed = []
    with ThreadPoolExecutor(max_workers=max(1, min(len(parts), args.jobs))) as pool:
        for part, proc, seconds in pool.map(run, parts):
            if proc.returncode != 0:
                failed.append(part)
                sys.stderr.write(f"art/{part} failed:\n{proc.stdout}{proc.stderr}\n")
            elif os.environ.get("FENNORY_ART_VERBOSE"):
                print(f"art/{part}: {seconds:.1f} s")
    if failed:
        sys.exit(f"asset build failed in: {', '.join(failed)}")


if __name__ == "__main__":
    main()
