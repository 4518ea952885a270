#!/usr/bin/env python3
"""Installed where the user may not write (a standard installation under Program Files): the
module's folder is made read-only after a first start left a phone book and settings there. The
plugin then keeps both in the folder of the host's settings file (COMMANDER_INI), the phone book
copied there once: it lists what it had, makes folders, imports, and keeps a changed setting over
a new start, without a message.

    read_only_install.py linux BUILD_DIR     libLinnet.so with the Linux wfxhost
    read_only_install.py wine BUILD_DIR      Linnet.wfx64 with wfxhost.exe
"""
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from host_process import Host, card, host_command, make_read_only, write  # noqa: E402


def main():
    mode, build = sys.argv[1], os.path.abspath(sys.argv[2])
    work = tempfile.mkdtemp()
    failures = []
    undo = None

    def expect(condition, what, output):
        if not condition:
            failures.append(what + "\n  " + "\n  ".join(output))

    try:
        installed = os.path.join(work, "Program Files", "Linnet")
        commander = os.path.join(work, "Commander")
        os.makedirs(installed)
        os.makedirs(commander)
        host_ini = os.path.join(commander, "wincmd.ini")
        write(host_ini, "[Configuration]\r\n")
        write(os.path.join(installed, "anna.vcf"), card("Smith", "Anna"))
        write(os.path.join(commander, "bob.vcf"), card("Jones", "Bob"))
        command = host_command(mode, build, installed, host_ini)

        first = Host(command, installed)
        out = first.run("put anna.vcf \"\\Anna Smith.vcf\"", "unload")
        first.close()
        expect(out[0].startswith("0 "), "the first start imports Anna", out)
        before = sorted(os.listdir(installed))

        undo = make_read_only(installed)
        if undo is None:
            print("SKIP %s read_only_install (no way to make a folder read-only here)" % mode)
            return 0
        host = Host(command, installed)
        bob = os.path.join(commander, "bob.vcf")
        bob_arg = ("Z:" + bob.replace("/", "\\")) if mode == "wine" else bob
        out = host.run("ls \\", "mkdir \\Work", "put \"%s\" \"\\Work\\Bob Jones.vcf\"" % bob_arg)
        expect(not any(line.startswith("dialog") for line in out), "no message at the start", out)
        expect(any(line.endswith("\tAnna Smith.vcf\t<now>\t<now>") or "Anna Smith.vcf" in line
                   for line in out), "the phone book next to the module is listed", out)
        expect("1" in out, "the folder is made", out)
        expect(any(line.startswith("0 ") for line in out), "Bob is imported", out)
        out = host.run("answer chbShowExt=0 OK", "exec \"\\# Configuration\" open", "unload",
                       "load", "ls \\Work")
        host.close()
        expect(any(line.endswith("Bob Jones") or "\tBob Jones\t" in line for line in out),
               "the setting (no extension) is kept over a new start", out)
        expect(sorted(os.listdir(installed)) == before, "nothing written next to the module",
               sorted(os.listdir(installed)) + ["before:"] + before)
        expect(os.path.exists(os.path.join(commander, "Linnet.db")) and
               os.path.exists(os.path.join(commander, "Linnet.ini")),
               "the phone book and the settings in the host's folder", os.listdir(commander))
    finally:
        if undo:
            undo()
        shutil.rmtree(work, ignore_errors=True)

    for failure in failures:
        print("  " + failure)
    print(("FAIL" if failures else "PASS") + " %s read_only_install" % mode)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
