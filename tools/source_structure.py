"""How a folder of the sources holds together, for the structure checks that ctest runs
(tests/plugin/check_structure.py, tests/ui/check_structure.py, and this file's own layer check).

A unit is a header and its source (plugin/listing.h and plugin/listing.cpp are the unit
"listing"); a unit depends on the units of the folder whose headers it includes.

- include_cycles: every cycle of those dependencies, each reported once.
- layer_violations: every include of a higher layer by a lower one, in the order of LAYERS (the
  order docs/architecture.md gives); run as `source_structure.py layers SOURCE_DIR`.
- local_statics: the function-local statics that keep state: a `static` inside a function body,
  a lambda or an inline function, unless it is const or constexpr. Comments, string literals and
  preprocessor lines are not read; statics of classes and namespaces are not function-local.
"""
import pathlib
import re
import sys

SOURCE_SUFFIXES = (".h", ".cpp")

# The layers from the lowest up: a layer may include its own headers and those of the layers
# below it. A path belongs to the layer of the longest folder that begins it; the folders that
# are no layer (tools, tests, bench, fuzz, dist) may include any.
LAYERS = ("base", "platform", "settings", "store", "vcard", "editing", "sync", "ui/kit", "ui", "plugin")

_INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def source_files(root, folder, skip=()):
    """The headers and sources under root/folder, but not under its subfolders `skip`."""
    base = root / folder
    for path in sorted(base.rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES:
            continue
        relative = path.relative_to(base)
        if relative.parts[0] in skip:
            continue
        yield path


def units(root, folder, skip=()):
    """Unit name (its path under `folder` without suffix) to the units of `folder` it includes;
    includes of the subfolders `skip` are not followed."""
    include = re.compile(r'^\s*#\s*include\s+"' + re.escape(folder) + r'/([^"]+)\.h"', re.M)
    result = {}
    for path in source_files(root, folder, skip):
        unit = str(path.relative_to(root / folder).with_suffix(""))
        targets = set(include.findall(path.read_text(encoding="utf-8")))
        targets = {t for t in targets if t != unit and t.split("/")[0] not in skip}
        result.setdefault(unit, set()).update(targets)
    return result


def include_cycles(graph):
    """Each cycle found by a depth-first search, as a list of units from its smallest one."""
    cycles = []
    seen = set()
    state = {}

    def visit(unit, stack):
        state[unit] = "open"
        stack.append(unit)
        for target in sorted(graph.get(unit, ())):
            if state.get(target) == "open":
                cycle = stack[stack.index(target):]
                start = cycle.index(min(cycle))
                key = tuple(cycle[start:] + cycle[:start])
                if key not in seen:
                    seen.add(key)
                    cycles.append(list(key))
            elif target not in state:
                visit(target, stack)
        stack.pop()
        state[unit] = "done"

    for unit in sorted(graph):
        if unit not in state:
            visit(unit, [])
    return cycles


def layer_of(path, layers=LAYERS):
    """The index in `layers` of the layer a path (relative to the source root, "/"-separated)
    belongs to, or None."""
    best = None
    for index, layer in enumerate(layers):
        if path == layer or path.startswith(layer + "/"):
            if best is None or len(layer) > len(layers[best]):
                best = index
    return best


def layer_violations(root, layers=LAYERS):
    """"path:line: includes HEADER of the higher layer LAYER" for every such include."""
    problems = []
    for layer in layers:
        for path in source_files(root, layer):
            relative = path.relative_to(root).as_posix()
            own = layer_of(relative, layers)
            if own is None or layers[own] != layer:
                continue  # a file of a deeper layer, checked with that one
            text = path.read_text(encoding="utf-8")
            for match in _INCLUDE.finditer(code_without_comments(text)):
                target = layer_of(match.group(1), layers)
                if target is not None and target > own:
                    line = text.count("\n", 0, match.start()) + 1
                    problems.append(f"{relative}:{line}: includes {match.group(1)} of the higher "
                                    f"layer {layers[target]}")
    return problems


def code_without_comments(text):
    """The text with its comments blanked (preprocessor lines kept)."""
    pattern = re.compile(r'"(?:\\.|[^"\\\n])*"|//[^\n]*|/\*.*?\*/', re.S)
    return pattern.sub(lambda m: m.group(0) if m.group(0).startswith('"') else _blank(m), text)


def _blank(match):
    # Keeps the line breaks, so that line numbers stay right.
    return re.sub(r"[^\n]", " ", match.group(0))


def code_only(text):
    """The text with comments, string and character literals and preprocessor lines blanked."""
    pattern = re.compile(
        r'R"(?P<delim>[^(\s]{0,16})\(.*?\)(?P=delim)"'  # raw string literal
        r"|//[^\n]*"
        r"|/\*.*?\*/"
        r'|"(?:\\.|[^"\\\n])*"'
        r"|'(?:\\.|[^'\\\n])*'"
        r"|^[ \t]*#(?:[^\n]*\\\n)*[^\n]*",  # a preprocessor line and its continuations
        re.S | re.M)
    return pattern.sub(_blank, text)


_CLASS_HEAD = re.compile(r"\b(class|struct|union)\b")
# extern "C" reads as "extern" once its string is blanked.
_NAMESPACE_HEAD = re.compile(r"\bnamespace\b|\bextern\s*$")
_STATIC = re.compile(r"\bstatic\b")
_CONSTANT = re.compile(r"\b(const|constexpr)\b")


def _scope_of(head):
    """What a "{" after `head` (the code since the last ";", "{" or "}") opens."""
    head = head.strip()
    if re.search(r"\benum\b", head):
        return "enum"
    if _NAMESPACE_HEAD.search(head):
        return "namespace"
    if _CLASS_HEAD.search(head) and "(" not in head and "=" not in head:
        return "class"
    # A function body, a lambda, a block or an initializer.
    return "code"


def local_statics(path):
    """(line, declaration) of every function-local static in `path` that keeps state."""
    code = code_only(path.read_text(encoding="utf-8"))
    found = []
    scopes = []
    last_break = 0  # where the current head began
    for match in re.finditer(r"[{};]|\bstatic\b", code):
        token = match.group(0)
        if token == "{":
            scopes.append(_scope_of(code[last_break:match.start()]))
            last_break = match.end()
        elif token == "}":
            if scopes:
                scopes.pop()
            last_break = match.end()
        elif token == ";":
            last_break = match.end()
        elif "code" in scopes:
            before = code[last_break:match.start()]
            after = code[match.end():].lstrip()
            declaration = " ".join((before + code[match.start():].split(";")[0]).split())
            constant = _CONSTANT.match(after) or _CONSTANT.search(before)
            if not constant:
                line = code.count("\n", 0, match.start()) + 1
                found.append((line, declaration[:100]))
    return found


def statics_in(root, folder, skip=()):
    """"path:line: declaration" of the function-local statics that keep state under a folder."""
    problems = []
    for path in source_files(root, folder, skip):
        for line, declaration in local_statics(path):
            problems.append(f"{path.relative_to(root)}:{line}: {declaration}")
    return problems


def folder_problems(root, folder, graph, skip=()):
    """The problems every checked folder must be free of: its include cycles and its
    function-local statics that keep state."""
    problems = [f"{where}: a function-local static keeps state"
                for where in statics_in(root, folder, skip)]
    problems += ["include cycle: " + " -> ".join(cycle + cycle[:1])
                 for cycle in include_cycles(graph)]
    return problems


def report(problems, summary):
    """Prints the problems and the summary; the exit status of the check."""
    for problem in problems:
        print(problem)
    print(f"{summary}, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] != "layers":
        sys.exit("usage: source_structure.py layers SOURCE_DIR")
    source_root = pathlib.Path(sys.argv[2])
    found = layer_violations(source_root)
    sys.exit(report(found, f"layers {' < '.join(LAYERS)}"))
