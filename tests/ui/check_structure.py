#!/usr/bin/env python3
"""Checks how the user interface holds together, in one of its two layers:
  kit      ui/kit/, the widget layer with its backends: no include cycle between its units (a
           header and its source are one unit) and nothing of the windows included;
  windows  ui/ outside ui/kit/, the windows: no include cycle between their units.
In both, no function-local static keeps state of its own (constants are fine): a window or a
control keeps its state in itself, which the module makes at attach and deletes at detach.
Usage: check_structure.py SOURCE_DIR kit|windows"""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1])
layer = sys.argv[2]
sys.path.insert(0, str(root / "tools"))
sys.dont_write_bytecode = True  # nothing is written into the source tree
import source_structure  # noqa: E402

problems = []
if layer == "kit":
    folder, skip = "ui/kit", ()
    window_include = re.compile(r'^\s*#\s*include\s+"ui/(?!kit/)[^"]+"', re.M)
    for path in source_structure.source_files(root, folder):
        if window_include.search(path.read_text(encoding="utf-8")):
            problems.append(f"{path.relative_to(root)} includes a window")
elif layer == "windows":
    folder, skip = "ui", ("kit",)
else:
    sys.exit(f"unknown layer {layer!r}: kit or windows")

graph = source_structure.units(root, folder, skip)
problems += source_structure.folder_problems(root, folder, graph, skip)
sys.exit(source_structure.report(problems, f"{folder}/ ({layer}): {len(graph)} units"))
