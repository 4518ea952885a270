#!/usr/bin/env python3
"""Two windows of the host on one phone book: two wfxhost processes load the same module (and so
the same Linnet.db) and take turns. What one defines and stores, the other exports, moves out
and imports without losing a value or defining a field twice.

    two_hosts.py linux BUILD_DIR     libLinnet.so with the Linux wfxhost
    two_hosts.py wine BUILD_DIR      Linnet.wfx64 with wfxhost.exe (LINNET_WINE: the wine program)
"""
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile

MARK = "@@done@@"


class Host:
    """One wfxhost process, given commands one at a time on its standard input."""

    def __init__(self, command, cwd):
        self.process = subprocess.Popen(
            command, cwd=cwd, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL, text=True, encoding="utf-8", errors="replace")

    def run(self, *commands):
        """Runs the commands; the lines they printed."""
        for command in commands + ("echo " + MARK,):
            self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        lines = []
        while True:
            line = self.process.stdout.readline()
            if not line:
                raise RuntimeError("wfxhost ended early after: " + "\n".join(lines))
            line = line.rstrip("\r\n")
            if line == MARK:
                return lines
            lines.append(line)

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=120)


def card(family, given, extra):
    return ("BEGIN:VCARD\r\nVERSION:2.1\r\nN:%s;%s\r\n%sEND:VCARD\r\n" % (family, given, extra))


def read(path):
    try:
        with open(path, newline="") as f:
            return f.read()
    except OSError:
        return ""


def main():
    mode, build = sys.argv[1], os.path.abspath(sys.argv[2])
    work = tempfile.mkdtemp()
    failures = []

    def expect(condition, what, output):
        if not condition:
            failures.append(what + "\n  " + "\n  ".join(output))

    try:
        folder = os.path.join(work, "Zwei Fenster")
        os.makedirs(folder)
        if mode == "wine":
            module = os.path.join(folder, "Linnet.wfx64")
            shutil.copy(os.path.join(build, "plugin", "Linnet.wfx64"), module)
            wine = os.environ.get("LINNET_WINE", "wine64")
            command = [wine, os.path.join(build, "tools", "wfxhost", "wfxhost.exe"),
                       "Z:" + module.replace("/", "\\")]
        else:
            module = os.path.join(folder, "Linnet.so")
            shutil.copy(os.path.join(build, "plugin", "libLinnet.so"), module)
            command = [os.path.join(build, "tools", "wfxhost", "wfxhost"), module]
        with open(os.path.join(folder, "anna.vcf"), "w", newline="") as f:
            f.write(card("Smith", "Anna", "X-PAGER:555\r\n"))
        with open(os.path.join(folder, "bob.vcf"), "w", newline="") as f:
            f.write(card("Jones", "Bob", "X-PAGER;HOME:777\r\n"))

        first = Host(command, folder)
        second = Host(command, folder)
        # Both have read the definitions before the first defines one.
        first.run("ls \\")
        second.run("ls \\")
        out = first.run("answer ledUserFieldName=Pager OK", "put anna.vcf \\Anna.vcf")
        expect(any("dialog fmEditUserField" in l for l in out), "the first asks about X-PAGER", out)
        expect(out[-1].startswith("0 "), "the first imports Anna", out)

        # The second moves the contact out: the file carries the value, or it would be lost.
        out = second.run("get \\Anna.vcf anna_out.vcf move")
        expect(out[-1] == "deleted \\Anna.vcf", "the second moves Anna out", out)
        text = read(os.path.join(folder, "anna_out.vcf"))
        expect("X-PAGER:555" in text, "the moved-out file keeps X-PAGER", out + text.splitlines())

        # The second imports the same property: the field is known, nobody is asked.
        out = second.run("put bob.vcf \\Bob.vcf")
        expect(not any("dialog" in l for l in out), "the second knows X-PAGER", out)
        expect(out[-1].startswith("0 "), "the second imports Bob", out)
        out = first.run("get \\Bob.vcf bob_out.vcf overwrite")
        text = read(os.path.join(folder, "bob_out.vcf"))
        expect("X-PAGER;HOME:777" in text, "the first exports the second's value",
               out + text.splitlines())
        first.close()
        second.close()

        db = sqlite3.connect(os.path.join(folder, "Linnet.db"))
        count = db.execute(
            "SELECT count(*) FROM UserFieldsProperties WHERE vCardAttr='X-PAGER'").fetchone()[0]
        db.close()
        expect(count == 1, "X-PAGER defined once", ["defined %d times" % count])
    finally:
        shutil.rmtree(work, ignore_errors=True)

    for failure in failures:
        print("  " + failure)
    print(("FAIL" if failures else "PASS") + " %s two_hosts" % mode)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
