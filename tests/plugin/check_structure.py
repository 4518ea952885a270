#!/usr/bin/env python3
"""Checks how plugin/ holds together: no include cycle between its units (a header and its
source are one unit), the module state reached only from the exported functions, the barrier and
the attach, and no function-local static that keeps state of its own (constants are fine).
Usage: check_structure.py SOURCE_DIR"""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1])
sys.path.insert(0, str(root / "tools"))
sys.dont_write_bytecode = True  # nothing is written into the source tree
import source_structure  # noqa: E402

# The units that may include the module state: the exported functions and what runs them.
state_users = re.compile(r"^(entry(_\w+)?|attach|barrier|module_state)$")

graph = source_structure.units(root, "plugin")
problems = [f"{unit} reaches the module state" for unit, targets in sorted(graph.items())
            if "module_state" in targets and not state_users.match(unit)]
problems += source_structure.folder_problems(root, "plugin", graph)
sys.exit(source_structure.report(problems, f"plugin/: {len(graph)} units"))
