#!/usr/bin/env python3
"""Generates the asset bundle and the compiled-in talent tables from the public game data.

Usage: tools/convert_gamedata.py [--gamedata DIR] [--out REPO_ROOT]
The output is deterministic: running it again over the same data gives the same bytes.
"""
import argparse
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from gamedata import catalogue, talents  # noqa: E402


def main() -> int:
    repo = pathlib.Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--gamedata", type=pathlib.Path, default=repo.parent / "shared" / "gamedata")
    parser.add_argument("--out", type=pathlib.Path, default=repo)
    args = parser.parse_args()
    catalogue.generate(args.gamedata, args.out)
    talents.generate(args.gamedata, args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
