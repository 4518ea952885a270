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
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from host_process import Host, card, host_command, read, write  # noqa: E402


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
        command = host_command(mode, build, folder)
        write(os.path.join(folder, "anna.vcf"), card("Smith", "Anna", "X-PAGER:555\r\n"))
        write(os.path.join(folder, "bob.vcf"), card("Jones", "Bob", "X-PAGER;HOME:777\r\n"))

        # Both have read the definitions before the first defines one. On Linux both start at
        # once (each start then waits for the other's write lock); under Wine the second starts
        # once the first has, as Wine's file locks taken at the same moment by two processes
        # can leave one held until that process ends.
        first = Host(command, folder)
        out = [] if mode == "linux" else first.run("ls \\")
        second = Host(command, folder)
        out += first.run("ls \\") + second.run("ls \\")
        expect(not any("dialog" in line for line in out), "both start without a message", out)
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
        fields, distinct = db.execute(
            "SELECT count(*), count(DISTINCT vCardAttr) FROM UserFieldsProperties").fetchone()
        db.close()
        expect(count == 1, "X-PAGER defined once", ["defined %d times" % count])
        # Both first starts make the default fields: once.
        expect(fields == distinct, "every field defined once",
               ["%d definitions of %d properties" % (fields, distinct)])
    finally:
        shutil.rmtree(work, ignore_errors=True)

    for failure in failures:
        print("  " + failure)
    print(("FAIL" if failures else "PASS") + " %s two_hosts" % mode)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
