#!/usr/bin/env python3
"""Checks how plugin/ holds together: no include cycle between its units (a header and its
source are one unit), the module state reached only from the exported functions, the barrier and
the attach, and no function-local static that keeps state of its own (constants are fine).
Usage: check_structure.py SOURCE_DIR"""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1])
plugin = root / "plugin"
include = re.compile(r'^\s*#\s*include\s+"plugin/([^"]+)\.h"', re.M)
# The units that may include the module state: the exported functions and what runs them.
state_users = re.compile(r"^(entry(_\w+)?|attach|barrier|module_state)$")
# An indented static in a source file is a function-local one.
local_static = re.compile(r"^[ \t]+static\s+(?!const\b|constexpr\b)(.*)$", re.M)

units = {}
state_includers = []
local_statics = []
for path in sorted(plugin.rglob("*")):
    if path.suffix not in (".h", ".cpp"):
        continue
    unit = str(path.relative_to(plugin).with_suffix(""))
    text = path.read_text(encoding="utf-8")
    targets = set(include.findall(text))
    if path.suffix == ".cpp":
        for match in local_static.finditer(text):
            line = text.count("\n", 0, match.start()) + 1
            local_statics.append(f"{path.relative_to(root)}:{line}: static {match.group(1)}")
    units.setdefault(unit, set()).update(t for t in targets if t != unit)
    if "module_state" in targets and not state_users.match(unit):
        state_includers.append(str(path.relative_to(root)))

problems = [f"{name} reaches the module state" for name in state_includers]
problems += [f"{where}: a function-local static keeps state" for where in local_statics]
# Depth-first search for a cycle, reporting each once by its smallest rotation.
seen_cycles = set()
state = {}


def visit(unit, stack):
    state[unit] = "open"
    stack.append(unit)
    for target in sorted(units.get(unit, ())):
        if state.get(target) == "open":
            cycle = stack[stack.index(target):]
            start = cycle.index(min(cycle))
            key = tuple(cycle[start:] + cycle[:start])
            if key not in seen_cycles:
                seen_cycles.add(key)
                problems.append("include cycle: " + " -> ".join(key + (key[0],)))
        elif target not in state:
            visit(target, stack)
    stack.pop()
    state[unit] = "done"


for unit in sorted(units):
    if unit not in state:
        visit(unit, [])

for problem in problems:
    print(problem)
print(f"plugin/: {len(units)} units, {len(problems)} problems")
sys.exit(1 if problems else 0)
