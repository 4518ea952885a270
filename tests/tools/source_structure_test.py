#!/usr/bin/env python3
"""Tests of the structure checks' reader (tools/source_structure.py): what counts as a unit and
an include cycle, which statics keep state inside a function, and which includes go up a layer.
Usage: source_structure_test.py SOURCE_DIR"""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(sys.argv.pop(1)) / "tools"))
sys.dont_write_bytecode = True  # nothing is written into the source tree
import source_structure  # noqa: E402


def statics(code, suffix=".cpp"):
    with tempfile.TemporaryDirectory() as folder:
        path = pathlib.Path(folder) / ("unit" + suffix)
        path.write_text(code, encoding="utf-8")
        return [line for line, _ in source_structure.local_statics(path)]


class LocalStatics(unittest.TestCase):
    def test_finds_the_statics_that_keep_state_inside_code(self):
        cases = [
            ("int Next() {\n  static int n = 0;\n  return ++n;\n}\n", [2]),
            ("inline T& Get() { static T t; return t; }\n", [1]),
            ("const auto f = [] {\n  static std::mutex m;\n};\n", [2]),
            ("A::A() : b_{1}, c_(2) {\n  static int n;\n}\n", [2]),
            ("void F() {\n  if (x) {\n    static thread_local int n;\n  }\n}\n", [3]),
            ("void F() {\n  struct Local {\n    void G() { static int n; }\n  };\n}\n", [3]),
        ]
        for code, lines in cases:
            self.assertEqual(statics(code), lines, code)
            self.assertEqual(statics(code, ".h"), lines, code)

    def test_passes_over_constants_members_and_what_is_no_code(self):
        cases = [
            "int F() { static const int n = 1; return n; }\n",
            "int F() { static constexpr char k[] = \"x\"; return k[0]; }\n",
            "int F() { const static int n = 1; constexpr static int m = 2; return n + m; }\n",
            "const std::vector<int>& F() {\n  static const std::vector<int> v{1};\n  return v;\n}\n",
            "class A {\n static int count_;\n static A* Current();\n};\n",
            "namespace x {\nstruct S {\n  static bool Flag;\n};\nstatic int helper();\n}\n",
            "extern \"C\" {\nstatic int helper();\n}\n",
            "enum class E { kStatic };\nint F() { return static_cast<int>(E::kStatic); }\n",
            "void F() {\n  // static int n;\n  /* static int m; */\n}\n",
            "void F() {\n  Use(\"static int n;\");\n  Use(R\"(static int m;)\");\n}\n",
            "#define KEEP(x) static int x\nvoid F() {}\n",
            "template <typename T>\nclass Box : public Base<T> {\n  static T* made_;\n};\n",
        ]
        for code in cases:
            self.assertEqual(statics(code), [], code)


class SourceTree(unittest.TestCase):
    """A folder of sources that a test writes."""
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.folder.name)

    def tearDown(self):
        self.folder.cleanup()

    def write(self, name, text):
        path = self.root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


class Units(SourceTree):
    def test_a_header_and_its_source_are_one_unit(self):
        # a.h -> b.h, b.cpp -> a.h: a cycle of the units a and b, though no file includes itself.
        self.write("f/a.h", '#include "f/b.h"\n')
        self.write("f/a.cpp", '#include "f/a.h"\n')
        self.write("f/b.h", "\n")
        self.write("f/b.cpp", '#include "f/b.h"\n#include "f/a.h"\n')
        self.write("f/c.cpp", '#include "f/a.h"\n#include "other/b.h"\n')
        graph = source_structure.units(self.root, "f")
        self.assertEqual(graph, {"a": {"b"}, "b": {"a"}, "c": {"a"}})
        self.assertEqual(source_structure.include_cycles(graph), [["a", "b"]])

    def test_skipped_subfolders_are_neither_units_nor_followed(self):
        self.write("f/a.h", '#include "f/kit/k.h"\n')
        self.write("f/kit/k.h", '#include "f/a.h"\n')
        graph = source_structure.units(self.root, "f", skip=("kit",))
        self.assertEqual(graph, {"a": set()})
        self.assertEqual(source_structure.include_cycles(graph), [])


class Layers(SourceTree):
    def test_a_path_belongs_to_the_longest_layer_that_begins_it(self):
        layers = ("base", "ui/kit", "ui", "plugin")
        cases = [("base/text.h", 0), ("ui/kit/form.h", 1), ("ui/kit/win32/x.cpp", 1),
                 ("ui/dialogs/m.h", 2), ("ui/kitchen.h", 2), ("plugin/a.h", 3),
                 ("tools/x.h", None), ("baseline/x.h", None)]
        for path, layer in cases:
            self.assertEqual(source_structure.layer_of(path, layers), layer, path)

    def test_reports_each_include_of_a_higher_layer_with_its_line(self):
        layers = ("base", "ui/kit", "ui", "plugin")
        self.write("base/a.cpp", '#include "base/b.h"\n#include <vector>\n#include "ui/w.h"\n')
        self.write("ui/kit/k.h", '// #include "ui/w.h" in a comment\n#include "ui/kit/x.h"\n'
                                 '  #  include "ui/w.h"\n#include "base/b.h"\n')
        self.write("ui/w.h", '#include "ui/kit/k.h"\n#include "plugin/p.h"\n')
        self.write("plugin/p.h", '#include "ui/w.h"\n#include "tools/t.h"\n')
        self.write("tools/t.h", '#include "plugin/p.h"\n')
        self.assertEqual(source_structure.layer_violations(self.root, layers), [
            "base/a.cpp:3: includes ui/w.h of the higher layer ui",
            "ui/kit/k.h:3: includes ui/w.h of the higher layer ui",
            "ui/w.h:2: includes plugin/p.h of the higher layer plugin",
        ])


class IncludeCycles(unittest.TestCase):
    def test_reports_each_cycle_once_from_its_smallest_unit(self):
        cases = [
            ({"a": {"b"}, "b": {"c"}, "c": set()}, []),
            ({"c": {"a"}, "a": {"b"}, "b": {"c"}}, [["a", "b", "c"]]),
            ({"a": {"a2"}, "a2": {"a"}, "x": {"y"}, "y": {"x"}}, [["a", "a2"], ["x", "y"]]),
        ]
        for graph, cycles in cases:
            self.assertEqual(source_structure.include_cycles(graph), cycles, graph)


if __name__ == "__main__":
    unittest.main(verbosity=1)
