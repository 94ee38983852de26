#!/usr/bin/env python3
"""A small HTTP server for the reader's web-mode tests.

Serves the files of a folder, and a few paths that misbehave on purpose:
  /chiusa/...  answers 200 with a length of 100000 bytes, sends 1000 and drops the connection;
  /muta/...    never answers (until the server ends);
  /grande/...  answers 200 with a body of 50 MB;
  /corta/F     answers 200 with the file F and a length of half its size (a page cut short);
  /altrove/F   redirects to F on 127.0.0.2, the same port (another server);
  /vicino/F    redirects to F on this server.
A file F beside which "F.attendi" stands is served once that file is gone (the answer held while
a test acts meanwhile): "F.chiesta" is written when such a request has come, "F.servita" when
its answer has ended, sent whole or not.
The same files are served on 127.0.0.1 and on 127.0.0.2, on the same port.
Prints the port it listens on, then serves until it is stopped.
"""
import os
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
        if self.path.startswith("/corta/"):
            with open(os.path.join(ROOT, self.path[len("/corta/"):]), "rb") as f:
                body = f.read()
            self.send_response(200)
            self.send_header("Content-Length", str(len(body) // 2))
            self.end_headers()
            self.wfile.write(body)
            self.close_connection = True
            return
        for prefix, host in (("/altrove/", "127.0.0.2"), ("/vicino/", "127.0.0.1")):
            if self.path.startswith(prefix):
                port = self.server.server_address[1]
                self.send_response(302)
                self.send_header("Location", "http://%s:%d/%s" % (host, port, self.path[len(prefix):]))
                self.send_header("Content-Length", "0")
                self.end_headers()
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
        held = self.translate_path(self.path)
        if not os.path.exists(held + ".attendi"):
            super().do_GET()
            return
        open(held + ".chiesta", "wb").close()
        while os.path.exists(held + ".attendi") and not QUIT.is_set():
            QUIT.wait(0.01)
        try:
            super().do_GET()
        except OSError:
            pass  # the reader stopped the fetch: the connection is gone
        finally:
            open(held + ".servita", "wb").close()


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True


# The second address takes the first one's port; the rare port already taken there is tried again.
while True:
    server = Server(("127.0.0.1", 0), Handler)
    try:
        other = Server(("127.0.0.2", server.server_address[1]), Handler)
        break
    except OSError:
        server.server_close()
threading.Thread(target=other.serve_forever, daemon=True).start()
print(server.server_address[1], flush=True)
server.serve_forever()
