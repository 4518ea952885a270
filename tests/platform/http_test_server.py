#!/usr/bin/env python3
"""A small HTTP server on a free port of 127.0.0.1 for the tests of the platform's HTTP service.

Prints "PORT <n>" once it listens, then answers until it is stopped (by its PID). With --tls it
speaks https with a certificate made for the run and signed by nobody (a client must refuse it).

  /echo            200, the request as text: the method, the path, each header, an empty line, the body
  /status/<n>      an answer of status n
  /redirect/<n>?to=<url>  status n (301, 302, 303, 307, 308) with Location <url>
  /loop            a redirect to itself
  /gzip            a long text, gzip-encoded when the request accepts gzip
  /basic           200 for Basic anna:s3cret, else 401 asking for Basic
  /digest          200 for Digest anna:s3cret (MD5, qop=auth), else 401 asking for Digest
  /slow            waits 5 seconds before answering
"""
import base64
import gzip
import hashlib
import http.server
import os
import re
import socketserver
import ssl
import subprocess
import sys
import tempfile
import time
import urllib.parse

USER, PASSWORD, REALM = "anna", "s3cret", "linnet-test"
NONCE = "0f1e2d3c4b5a69788796a5b4c3d2e1f0"


def md5(text):
    return hashlib.md5(text.encode()).hexdigest()


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def answer(self, status, body=b"", headers=()):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(body)

    def read_body(self):
        length = int(self.headers.get("Content-Length") or 0)
        return self.rfile.read(length) if length else b""

    def digest_ok(self):
        auth = self.headers.get("Authorization") or ""
        if not auth.lower().startswith("digest "):
            return False
        fields = dict(re.findall(r'(\w+)="?([^",]*)"?', auth[7:]))
        if fields.get("username") != USER or fields.get("nonce") != NONCE:
            return False
        ha1 = md5(f"{USER}:{REALM}:{PASSWORD}")
        ha2 = md5(f"{self.command}:{fields.get('uri', '')}")
        if fields.get("qop") == "auth":
            want = md5(f"{ha1}:{NONCE}:{fields.get('nc')}:{fields.get('cnonce')}:auth:{ha2}")
        else:
            want = md5(f"{ha1}:{NONCE}:{ha2}")
        return fields.get("response") == want

    def handle_any(self):
        body = self.read_body()
        url = urllib.parse.urlsplit(self.path)
        query = urllib.parse.parse_qs(url.query)
        path = url.path
        if path == "/echo":
            text = f"{self.command} {self.path}\n"
            for name, value in self.headers.items():
                text += f"{name.lower()}: {value}\n"
            self.answer(200, text.encode() + b"\n" + body, [("Content-Type", "text/plain")])
        elif path.startswith("/status/"):
            status = int(path[8:])
            self.answer(status, b"" if status in (204, 304) else b"status " + path[8:].encode())
        elif path.startswith("/redirect/"):
            self.answer(int(path[10:]), b"", [("Location", query["to"][0])])
        elif path == "/loop":
            self.answer(302, b"", [("Location", "/loop")])
        elif path == "/gzip":
            text = ("line of text that compresses well\n" * 2000).encode()
            if "gzip" in (self.headers.get("Accept-Encoding") or ""):
                self.answer(200, gzip.compress(text), [("Content-Encoding", "gzip")])
            else:
                self.answer(200, text)
        elif path == "/basic":
            expected = "Basic " + base64.b64encode(f"{USER}:{PASSWORD}".encode()).decode()
            if self.headers.get("Authorization") == expected:
                self.answer(200, b"hello " + USER.encode())
            else:
                self.answer(401, b"", [("WWW-Authenticate", f'Basic realm="{REALM}"')])
        elif path == "/digest":
            if self.digest_ok():
                self.answer(200, b"hello digest " + USER.encode())
            else:
                challenge = f'Digest realm="{REALM}", qop="auth", nonce="{NONCE}", algorithm=MD5'
                self.answer(401, b"", [("WWW-Authenticate", challenge)])
        elif path == "/slow":
            time.sleep(5)
            self.answer(200, b"late")
        else:
            self.answer(404, b"no such test path")

    do_GET = do_PUT = do_POST = do_DELETE = do_HEAD = handle_any
    do_PROPFIND = do_REPORT = do_MKCOL = handle_any


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        pass  # a client that gave up on a late answer, or refused the certificate


def main():
    server = Server(("127.0.0.1", 0), Handler)
    if "--tls" in sys.argv:
        folder = tempfile.mkdtemp()
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1",
                        "-subj", "/CN=127.0.0.1", "-keyout", folder + "/key.pem",
                        "-out", folder + "/cert.pem"], check=True, capture_output=True)
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(folder + "/cert.pem", folder + "/key.pem")
        server.socket = context.wrap_socket(server.socket, server_side=True)
    print(f"PORT {server.server_address[1]}", flush=True)
    sys.stdout.close()
    os.close(1)
    server.serve_forever()


if __name__ == "__main__":
    main()
