#!/usr/bin/env python3
"""Checks how plugin/ holds together: no include cycle between its units (a header and its
source are one unit), the module state reached only from the exported functions, the barrier and
the attach, the path model handing out none of what it works on (the phone book, the settings,
the language, the contact editor: the module state gives each operation those), and no
function-local static that keeps state of its own (constants are fine).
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
# A function of the path model that returns the phone book, the settings, the language or the
# contact editor (by reference or by pointer): the module state hands those to each operation.
handed_out = re.compile(
    r"\b(TPhoneBook|TSettings|TLanguage|TContactEditor)\s*[&*]\s*(\w+)\s*\([^)]*\)")
path_model = source_structure.code_only(
    (root / "plugin" / "file_system.h").read_text(encoding="utf-8"))
problems += [f"the path model hands out {kind} ({name})"
             for kind, name in handed_out.findall(path_model)]
problems += source_structure.folder_problems(root, "plugin", graph)
sys.exit(source_structure.report(problems, f"plugin/: {len(graph)} units"))
