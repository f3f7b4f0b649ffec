#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
"""A small HTTPS server for the update tests, on 127.0.0.1 and a free port.

    update_server.py CERTIFICATE KEY FOLDER [PORT]

Prints "PORT <n>" on a line of its own once it listens (on PORT when given, else a free one), then serves until it is killed:
  /files/NAME, /updates/NAME   the file FOLDER/NAME, with its length
  /trickle/NAME?chunk=N&pause=S  the same in pieces of N bytes, S seconds apart
  /unknown-length/NAME         the same without a length (the end of the body ends the answer)
  /status/CODE                 an answer with that status and a short body (none for 204, 304)
  /redirect?to=URL             302 to URL
  /zeros?bytes=N               N zero bytes with their length
  /count/NAME                  how often NAME was asked for under /files/ or /trickle/
"""
import http.server
import os
import ssl
import sys
import threading
import time
import urllib.parse

certificate, key, folder = sys.argv[1:4]
port = int(sys.argv[4]) if len(sys.argv) > 4 else 0
requests = {}
lock = threading.Lock()


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def send_body(self, status, body, length=True, content_type="application/octet-stream"):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        if length:
            self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def file(self, name):
        with lock:
            requests[name] = requests.get(name, 0) + 1
        path = os.path.join(folder, os.path.basename(name))
        if not os.path.isfile(path):
            return None
        with open(path, "rb") as f:
            return f.read()

    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        query = dict(urllib.parse.parse_qsl(url.query))
        part, _, rest = url.path.lstrip("/").partition("/")
        try:
            if part in ("files", "updates", "trickle", "unknown-length"):
                body = self.file(rest)
                if body is None:
                    return self.send_body(404, b"not found")
                if part in ("files", "updates"):
                    return self.send_body(200, body)
                if part == "unknown-length":
                    return self.send_body(200, body, length=False)
                chunk = int(query.get("chunk", "1024"))
                pause = float(query.get("pause", "0.05"))
                self.send_response(200)
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                for start in range(0, len(body), chunk):
                    self.wfile.write(body[start:start + chunk])
                    self.wfile.flush()
                    time.sleep(pause)
                return None
            if part == "status":
                code = int(rest.split(".")[0])
                if code in (204, 304):
                    self.send_response(code)
                    self.end_headers()
                    return None
                return self.send_body(code, b"status body")
            if part == "redirect":
                self.send_response(302)
                self.send_header("Location", query["to"])
                self.send_header("Content-Length", "0")
                self.end_headers()
                return None
            if part == "zeros":
                return self.send_body(200, bytes(int(query["bytes"])))
            if part == "count":
                with lock:
                    return self.send_body(200, str(requests.get(rest, 0)).encode(),
                                          content_type="text/plain")
            return self.send_body(404, b"not found")
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError):
            return None


server = http.server.ThreadingHTTPServer(("127.0.0.1", port), Handler)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(certificate, key)
server.socket = context.wrap_socket(server.socket, server_side=True)
server.daemon_threads = True
print(f"PORT {server.server_address[1]}", flush=True)
server.serve_forever()
