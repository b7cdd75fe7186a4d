#!/usr/bin/python3
"""scripts/serve twice in a row: accounts, records and photos outlive the first run, the FTP
account stays the same, and Ctrl-C (SIGINT to the script alone) stops the server and the FTP
companion both.  Arguments: the script and the torlin-server to run."""
import ftplib
import io
import os
import re
import signal
import socket
import subprocess
import sys
import tempfile
import time
import urllib.request

SCRIPT, PROGRAM = sys.argv[1], sys.argv[2]
AGENT = {"User-Agent": "IodhhUysvTwks", "Content-Type": "application/x-www-form-urlencoded"}
CREATE = ("nick=Alice&pw=secret&city=Moscow&country1=Russia&country2=1-001&sex=W&email=a@b.c"
          "&dater=01.02.2024&R01=xxx&R02=xxx&R03=xxx&R04=0&R05=0&R06=0")
LOG_IN = "nick=Alice&pw=secret&label0=0"
DETAILS = "$Moscow Russia 1-001 W a@b.c 01.02.2024 xxx xxx xxx 0 0 0$"
SUBMIT = "gid=53&nick=Alice&city=Moscow&country=1-001&score=77&R7=W&R8=5.7f&R9=#&R10=#*"
# The markers of a 200 x 250 JPEG, all the server reads of a photo.
PHOTO = (b"\xff\xd8\xff\xc0\x00\x11\x08\x00\xfa\x00\xc8\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01"
         b"\xff\xd9")


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def free_base_port():
    for base in range(31000, 60000, 97):
        try:
            for offset in range(1, 11):
                with socket.socket() as probe:
                    probe.bind(("127.0.0.1", base + offset))
            return base
        except OSError:
            continue
    raise RuntimeError("no ten free ports")


def listening(port):
    try:
        socket.create_connection(("127.0.0.1", port), timeout=1).close()
        return True
    except OSError:
        return False


class Serve:
    def __init__(self, data, http, base, ftp):
        self.http = http
        self.process = subprocess.Popen(
            [SCRIPT, "--program", PROGRAM, "--data-dir", data, "--http-port", str(http),
             "--game-base-port", str(base), "--ftp-port", str(ftp)],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, start_new_session=True)
        self.output = ""
        deadline = time.time() + 60
        while "enciphered:" not in self.output:
            line = self.process.stdout.readline()
            if not line or time.time() > deadline:
                raise AssertionError("scripts/serve did not start:\n" + self.output)
            self.output += line

    def post(self, path, body):
        request = urllib.request.Request(f"http://127.0.0.1:{self.http}{path}", body.encode(), AGENT)
        return urllib.request.urlopen(request, timeout=10).read().decode("cp1251")

    def get(self, path):
        return urllib.request.urlopen(f"http://127.0.0.1:{self.http}{path}", timeout=10).read()

    def ftp_account(self):
        found = re.search(r"ftp://127\.0\.0\.1:(\d+)/ user (\S+) password (\S+)", self.output)
        assert found, self.output
        return int(found.group(1)), found.group(2), found.group(3)

    def interrupt(self):
        os.kill(self.process.pid, signal.SIGINT)
        assert self.process.wait(timeout=30) == 0


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def main():
    with tempfile.TemporaryDirectory() as data:
        http, base, ftp = free_port(), free_base_port(), free_port()
        first = Serve(data, http, base, ftp)
        check("game tables: 127.0.0.1 ports %d to %d" % (base + 1, base + 10) in first.output, first.output)
        check(first.post("/account", CREATE) == "ok", "account created")
        check(first.post("/topten", SUBMIT) == "$1", "result submitted")
        port, user, password = first.ftp_account()
        with ftplib.FTP() as upload:
            upload.connect("127.0.0.1", port, timeout=10)
            upload.login(user, password)
            upload.storbinary("STOR Alice.jpg", io.BytesIO(PHOTO))
        check(first.get("/photos/Alice.jpg") == PHOTO, "the uploaded photo is served")
        first.interrupt()
        check(not listening(http) and not listening(ftp), "Ctrl-C stops the server and the FTP companion")

        second = Serve(data, http, base, ftp)
        check(second.ftp_account() == (port, user, password), "the FTP account is kept")
        check(second.post("/account", LOG_IN) == DETAILS, "the account logs in after the restart")
        check(second.post("/account", CREATE) == "is", "the nick is still taken")
        check(second.post("/topten", "gid=53") == "$1 0 77 Alice 1-001 Moscow W 5.7f # # *", "the top ten kept")
        check(second.get("/photos/Alice.jpg") == PHOTO, "the photo kept")
        second.interrupt()
    print("scripts/serve keeps every account, record and photo across a restart")


if __name__ == "__main__":
    main()
