#!/usr/bin/env python3
"""A small HTTP server for the reader's web-mode tests.

Serves the files of a folder, and a few paths that misbehave on purpose:
  /chiusa/...  answers 200 with a length of 100000 bytes, sends 1000 and drops the connection;
  /muta/...    never answers (until the server ends);
  /grande/...  answers 200 with a body of 50 MB.
Prints the port it listens on, then serves until it is stopped.
"""
import http.server
import socketserver
import sys
import threading

ROOT = sys.argv[1]
QUIT = threading.Event()


class Handler(http.server.SimpleHTTPRequestHandler):
    def __init__(self, *args, **kwargs):
        super().__init__(*args, directory=ROOT, **kwargs)

    def log_message(self, *args):
        pass

    def do_GET(self):
        if self.path.startswith("/chiusa/"):
            self.send_response(200)
            self.send_header("Content-Length", "100000")
            self.end_headers()
            self.wfile.write(b"x" * 1000)
            self.wfile.flush()
            self.close_connection = True
            return
        if self.path.startswith("/muta/"):
            QUIT.wait(120)
            return
        if self.path.startswith("/grande/"):
            size = 50 * 1024 * 1024
            self.send_response(200)
            self.send_header("Content-Length", str(size))
            self.end_headers()
            chunk = b"\0" * 65536
            try:
                for _ in range(size // len(chunk)):
                    self.wfile.write(chunk)
            except OSError:
                pass
            return
        super().do_GET()


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True


server = Server(("127.0.0.1", 0), Handler)
print(server.server_address[1], flush=True)
server.serve_forever()
