"""A small language server client for the tests of narv-lsp: framing, requests and waiting
for the server's notifications, with nothing timed."""
import json
import queue
import subprocess
import threading

# How long to wait for a message that must come; a slow machine is still far inside it.
PATIENCE = 120


def frame(message):
    """The bytes of one message with its header; `message` may be bytes already."""
    content = message if isinstance(message, bytes) else json.dumps(message).encode()
    return b"Content-Length: %d\r\n\r\n" % len(content) + content


class Server:
    """narv-lsp started as a child, with a thread that reads its messages into a queue."""

    def __init__(self, program, *options, initialize=True):
        self.process = subprocess.Popen([program, *options], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE)
        self.messages = queue.Queue()
        self.next_id = 1
        threading.Thread(target=self._read, daemon=True).start()
        if initialize:
            self.request("initialize", {"processId": None, "rootUri": None, "capabilities": {}})
            self.notify("initialized", {})

    def _read(self):
        stream = self.process.stdout
        while True:
            header = b""
            while not header.endswith(b"\r\n\r\n"):
                byte = stream.read(1)
                if not byte:
                    self.messages.put(None)
                    return
                header += byte
            length = int(header.split(b"Content-Length:")[1].split(b"\r\n")[0])
            self.messages.put(json.loads(stream.read(length)))

    def send_bytes(self, data):
        self.process.stdin.write(data)
        self.process.stdin.flush()

    def send(self, *messages):
        """Send messages in one write, so that the server finds them together."""
        self.send_bytes(b"".join(frame(message) for message in messages))

    def notify(self, method, params):
        self.send({"jsonrpc": "2.0", "method": method, "params": params})

    def request_message(self, method, params=None):
        message = {"jsonrpc": "2.0", "id": self.next_id, "method": method}
        if params is not None:
            message["params"] = params
        self.next_id += 1
        return message

    def next_message(self):
        message = self.messages.get(timeout=PATIENCE)
        if message is None:
            raise EOFError("the server closed its output")
        return message

    def wait(self, accept):
        """The next message that `accept` takes, and every message before it."""
        skipped = []
        while True:
            message = self.next_message()
            if accept(message):
                return message, skipped
            skipped.append(message)

    def response(self, request_id):
        return self.wait(lambda m: m.get("id") == request_id and "method" not in m)

    def request(self, method, params=None):
        """The whole response to a request (its result or its error)."""
        message = self.request_message(method, params)
        self.send(message)
        return self.response(message["id"])[0]

    def diagnostics(self, uri, version=None):
        """The next diagnostics published for `uri` (of `version`, when given)."""
        def published(message):
            return (message.get("method") == "textDocument/publishDiagnostics"
                    and message["params"]["uri"] == uri
                    and (version is None or message["params"].get("version") == version))
        return self.wait(published)[0]["params"]["diagnostics"]

    def open(self, uri, text, version=1):
        self.notify("textDocument/didOpen", {"textDocument": {
            "uri": uri, "languageId": "narv", "version": version, "text": text}})

    def close_and_wait(self):
        """Shut down and exit politely; the exit status."""
        self.request("shutdown")
        self.notify("exit", None)
        return self.finish()

    def finish(self):
        try:
            self.process.stdin.close()
        except BrokenPipeError:
            pass
        status = self.process.wait(timeout=PATIENCE)
        self.process.stdout.close()
        return status

    @property
    def peak_memory(self):
        """The most memory the server has held at once so far, in bytes; while it runs."""
        with open("/proc/%d/status" % self.process.pid, encoding="ascii") as status:
            peak = next(line for line in status if line.startswith("VmHWM:"))
        return int(peak.split()[1]) * 1024
