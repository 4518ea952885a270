"""What the Python cases of tests/e2e share: a wfxhost process driven one command at a time, the
module copied into a folder of its own, and small file helpers."""
import os
import queue
import shutil
import subprocess
import threading

MARK = "@@done@@"


class Host:
    """One wfxhost process, given commands one at a time on its standard input."""

    def __init__(self, command, cwd):
        self.process = subprocess.Popen(
            command, cwd=cwd, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL, text=True, encoding="utf-8", errors="replace")
        # Lines are read on a thread of their own, so that a host that hangs (a window nobody
        # answers) fails the case with what it printed instead of stopping it.
        self.lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            self.lines.put(line.rstrip("\r\n"))
        self.lines.put(None)

    def run(self, *commands, timeout=120):
        """Runs the commands; the lines they printed."""
        for command in commands + ("echo " + MARK,):
            self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        lines = []
        while True:
            try:
                line = self.lines.get(timeout=timeout)
            except queue.Empty:
                self.process.kill()
                raise RuntimeError("wfxhost hangs after: " + " | ".join(lines))
            if line is None:
                raise RuntimeError("wfxhost ended early after: " + " | ".join(lines))
            if line == MARK:
                return lines
            lines.append(line)

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=120)


def host_command(mode, build, folder, ini=None):
    """Copies the built module into `folder`; the command line that loads it there, with the
    host's settings file `ini` when given."""
    if mode == "wine":
        module = os.path.join(folder, "Linnet.wfx64")
        shutil.copy(os.path.join(build, "plugin", "Linnet.wfx64"), module)
        wine = os.environ.get("LINNET_WINE", "wine64")
        options = ["--ini", wine_path(ini)] if ini else []
        return [wine, os.path.join(build, "tools", "wfxhost", "wfxhost.exe")] + options + [
            wine_path(module)]
    module = os.path.join(folder, "Linnet.so")
    shutil.copy(os.path.join(build, "plugin", "libLinnet.so"), module)
    options = ["--ini", ini] if ini else []
    return [os.path.join(build, "tools", "wfxhost", "wfxhost")] + options + [module]


def wine_path(path):
    """The Windows form of a Linux path: Wine maps the root to drive Z:."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def read(path):
    try:
        with open(path, newline="") as f:
            return f.read()
    except OSError:
        return ""


def write(path, text):
    with open(path, "w", newline="") as f:
        f.write(text)


def card(family, given, extra=""):
    return "BEGIN:VCARD\r\nVERSION:2.1\r\nN:%s;%s\r\n%sEND:VCARD\r\n" % (family, given, extra)


def make_read_only(folder):
    """Makes `folder` one in which no file can be made, as a standard installation under Program
    Files is for a user; a function that undoes it, or None when no way is open here. As root
    permissions stop nothing, so the folder is made immutable (chattr +i)."""
    if os.geteuid() == 0:
        if subprocess.call(["chattr", "+i", folder], stderr=subprocess.DEVNULL) != 0:
            return None
        undo = lambda: subprocess.call(["chattr", "-i", folder])  # noqa: E731
    else:
        os.chmod(folder, 0o555)
        undo = lambda: os.chmod(folder, 0o755)  # noqa: E731
    probe = os.path.join(folder, "probe-of-the-test")
    try:
        open(probe, "w").close()
        os.remove(probe)
    except OSError:
        return undo
    undo()
    return None
