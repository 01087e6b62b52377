"""Protocol-level tests of narv-lsp: framing, JSON-RPC errors, unsaved documents and their
diagnostics, and the answers about a small game. Usage: protocol_test.py NARV_LSP [TEST...]"""
import os
import sys
import tempfile
import unittest

from client import Server, frame

SERVER = None
HERE = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(HERE, "lantern.narv"), encoding="utf-8") as game_file:
    GAME = game_file.read()
URI = "file:///nowhere/lantern.narv"
LINES = GAME.split("\n")


def line_of(text):
    """The line (from 0) of the game that begins with `text`."""
    return next(index for index, line in enumerate(LINES) if line.startswith(text))


def at(text, word, occurrence=0):
    """The position of the `occurrence`th `word` on the line that begins with `text`."""
    line = line_of(text)
    column = -1
    for _ in range(occurrence + 1):
        column = LINES[line].index(word, column + 1)
    return {"line": line, "character": column}


def document(position=None, **more):
    params = {"textDocument": {"uri": URI}, **more}
    if position is not None:
        params["position"] = position
    return params


class Framing(unittest.TestCase):
    def test_messages_together_and_in_pieces(self):
        server = Server(SERVER)
        first = server.request_message("shutdown")
        # Two messages in one write: the second is a notification the server ignores.
        server.send_bytes(frame({"jsonrpc": "2.0", "method": "$/setTrace", "params": {"value": "off"}})
                          + b"Content-Type: application/vscode-jsonrpc; charset=utf-8\r\n"
                          + b"content-length: " + frame(first)[len(b"Content-Length: "):])
        self.assertIsNone(server.response(first["id"])[0]["result"])
        server.notify("exit", None)
        self.assertEqual(server.finish(), 0)

    def test_a_message_byte_by_byte(self):
        server = Server(SERVER)
        message = server.request_message("shutdown")
        for byte in frame(message):
            server.send_bytes(bytes([byte]))
        self.assertIn("result", server.response(message["id"])[0])
        self.assertEqual(server.close_and_wait(), 0)

    def test_broken_headers_are_answered_and_reading_goes_on(self):
        cases = [
            b"Content-Type: text/plain\r\n\r\n",           # no length at all
            b"Content-Length: ten\r\n\r\n",               # not a number
            b"Content-Length: -5\r\n\r\n",
        ]
        for header in cases:
            with self.subTest(header=header):
                server = Server(SERVER)
                server.send_bytes(header)
                error, _ = server.wait(lambda m: "error" in m)
                self.assertEqual(error["error"]["code"], -32700)
                self.assertIsNone(error["id"])
                self.assertEqual(server.close_and_wait(), 0)

    def test_a_header_too_long_is_answered_before_it_ends_and_reading_goes_on(self):
        # Each header is too long; its body, when a line that fits gives its length, is dropped
        # with it, and the request after it is answered.
        long_line = b"X-Note: " + b"x" * (9 * 1024) + b"\r\n"
        cases = [
            ("a line without an end", b"x" * (100 * 1024), b"more of it\r\n\r\n"),
            ("a line over 8 KiB", long_line, b"\r\n"),
            ("a line over 8 KiB, then the length", long_line + b"Content-Length: 2\r\n", b"\r\n{}"),
            ("the length, then a line over 8 KiB", b"Content-Length: 2\r\n" + long_line, b"\r\n{}"),
            ("forty lines", b"X-Note: x\r\n" * 40, b"\r\n"),
            ("forty lines with the length among them",
             b"X-Note: x\r\n" * 20 + b"content-length: 10\r\n" + b"X-Note: x\r\n" * 20, b"\r\n{\"id\": 99}"),
        ]
        for name, header, rest in cases:
            with self.subTest(name):
                server = Server(SERVER)
                server.send_bytes(header)
                error, _ = server.wait(lambda m: "error" in m)
                self.assertEqual((error["error"]["code"], error["id"]), (-32700, None))
                server.send_bytes(rest)
                self.assertIn("result", server.request("shutdown"))
                server.notify("exit", None)
                self.assertEqual(server.finish(), 0)

    def test_endless_input_without_a_line_end_is_held_in_bounded_memory(self):
        server = Server(SERVER)
        block = b"x" * (1024 * 1024)
        for _ in range(128):
            server.send_bytes(block)
        server.send_bytes(b"\r\n\r\n")
        self.assertIn("result", server.request("shutdown"))   # all of it read
        self.assertLess(server.peak_memory, 48 * 1024 * 1024)
        server.notify("exit", None)
        self.assertEqual(server.finish(), 0)

    def test_a_huge_length_is_refused_without_waiting_for_it(self):
        server = Server(SERVER)
        server.send_bytes(b"Content-Length: 1000000000000\r\n\r\n{}")
        error, _ = server.wait(lambda m: "error" in m)
        self.assertEqual((error["error"]["code"], error["id"]), (-32600, None))
        # What follows is taken as that message's content, to the end of input.
        self.assertEqual(server.finish(), 1)

    def test_input_cut_short_ends_the_server(self):
        server = Server(SERVER)
        server.send_bytes(b"Content-Length: 100\r\n\r\n{\"jsonrpc\"")
        self.assertEqual(server.finish(), 1)


class Errors(unittest.TestCase):
    def test_malformed_messages_get_errors_without_an_exit(self):
        cases = [
            ("not JSON", b"{\"jsonrpc\": \"2.0\", \"id\": 5, \"method\": ", -32700, None),
            ("an array", b"[1, 2]", -32600, None),
            ("no version", b"{\"id\": 6, \"method\": \"shutdown\"}", -32600, 6),
            ("a method that is no string", b"{\"jsonrpc\": \"2.0\", \"id\": 7, \"method\": 3}", -32600, 7),
            ("an unknown method", b"{\"jsonrpc\": \"2.0\", \"id\": 8, \"method\": \"workspace/frobnicate\"}",
             -32601, 8),
            ("a document never opened", {"jsonrpc": "2.0", "id": 9, "method": "textDocument/hover",
                                         "params": document({"line": 0, "character": 0})}, -32602, 9),
            ("params without a document", {"jsonrpc": "2.0", "id": 10, "method": "textDocument/definition",
                                           "params": {"position": 3}}, -32602, 10),
        ]
        server = Server(SERVER)
        for name, content, code, request_id in cases:
            with self.subTest(name):
                server.send_bytes(frame(content))
                error, _ = server.wait(lambda m: "error" in m)
                self.assertEqual((error["error"]["code"], error["id"]), (code, request_id))
        # Still serving, and it exits cleanly.
        self.assertEqual(server.close_and_wait(), 0)

    def test_requests_before_initialize_and_after_shutdown(self):
        server = Server(SERVER, initialize=False)
        self.assertEqual(server.request("textDocument/documentSymbol", document())["error"]["code"], -32002)
        server.request("initialize", {"capabilities": {}})
        server.request("shutdown")
        self.assertEqual(server.request("textDocument/documentSymbol", document())["error"]["code"], -32600)
        server.notify("exit", None)
        self.assertEqual(server.finish(), 0)

    def test_exit_without_shutdown_fails(self):
        server = Server(SERVER)
        server.notify("exit", None)
        self.assertEqual(server.finish(), 1)


MISTAKE = ("has IGNITABLE", "has IGNITBLE")


class Documents(unittest.TestCase):
    def setUp(self):
        self.server = Server(SERVER)

    def tearDown(self):
        self.assertEqual(self.server.close_and_wait(), 0)

    def test_diagnostics_follow_the_unsaved_text_and_are_cleared(self):
        # The file on disk is clean; the editor's text has the mistake.
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "lantern.narv")
            with open(path, "w", encoding="utf-8") as saved:
                saved.write(GAME)
            uri = "file://" + path
            self.server.open(uri, GAME.replace(*MISTAKE))
            found = self.server.diagnostics(uri, 1)
            self.assertEqual(len(found), 1)
            line = line_of("has IGNITABLE")
            self.assertEqual(found[0]["severity"], 1)
            self.assertEqual(found[0]["source"], "narv-check")
            self.assertIn('unknown attribute "IGNITBLE"', found[0]["message"])
            self.assertEqual(found[0]["code"], "unknown-attribute")
            self.assertEqual(found[0]["range"], {"start": {"line": line, "character": len("has ")},
                                                 "end": {"line": line, "character": len("has IGNITBLE")}})
            # Mend the word with an edit of its range alone: the diagnostics are cleared.
            edit = {"range": {"start": {"line": line, "character": 4}, "end": {"line": line, "character": 12}},
                    "text": "IGNITABLE"}
            self.server.notify("textDocument/didChange", {"textDocument": {"uri": uri, "version": 2},
                                                          "contentChanges": [edit]})
            self.assertEqual(self.server.diagnostics(uri, 2), [])
            self.server.notify("textDocument/didClose", {"textDocument": {"uri": uri}})
            self.assertEqual(self.server.diagnostics(uri), [])

    def test_findings_carry_their_codes_other_places_and_fixes(self):
        # A misspelt attribute, whose finding comes with the corrected line, and a function
        # declared twice, whose finding names the declaration that runs.
        text = GAME.replace("  ensure lantern has BURNING", "  ensure lantern has BURNNG")
        text += "\n{+take\nwrite \"Again.^\"\n}\n"
        self.server.open(URI, text)
        found = {d.get("code"): d for d in self.server.diagnostics(URI, 1)}
        self.assertEqual(set(found), {"unknown-attribute", "duplicate-function"})
        misspelt = found["unknown-attribute"]
        line = line_of("  ensure lantern")
        self.assertEqual(misspelt["range"], {"start": {"line": line, "character": len("  ensure lantern has ")},
                                             "end": {"line": line, "character": len("  ensure lantern has BURNNG")}})
        again = found["duplicate-function"]
        self.assertEqual(again["severity"], 2)
        self.assertEqual([r["location"]["range"]["start"]["line"] for r in again["relatedInformation"]],
                         [line_of("{+take")])
        actions = self.server.request("textDocument/codeAction", document(
            range={"start": {"line": line, "character": 0}, "end": {"line": line, "character": 0}},
            context={"diagnostics": [misspelt]}))["result"]
        self.assertEqual(len(actions), 1)
        self.assertEqual(actions[0]["title"], "Change the line to: ensure lantern has BURNING")
        edit = actions[0]["edit"]["changes"][URI]
        self.assertEqual(edit, [{"range": {"start": {"line": line, "character": 0},
                                           "end": {"line": line, "character": len("  ensure lantern has BURNNG")}},
                                 "newText": "  ensure lantern has BURNING"}])

    def test_a_burst_of_changes_is_analysed_once(self):
        self.server.open(URI, GAME)
        self.assertEqual(self.server.diagnostics(URI, 1), [])
        changes = []
        for version in range(2, 7):
            text = GAME if version % 2 == 0 else GAME.replace(*MISTAKE)
            changes.append({"jsonrpc": "2.0", "method": "textDocument/didChange",
                            "params": {"textDocument": {"uri": URI, "version": version},
                                       "contentChanges": [{"text": text}]}})
        symbols = self.server.request_message("textDocument/documentSymbol", document())
        self.server.send(*changes, symbols)
        _, before = self.server.response(symbols["id"])
        published = [m["params"] for m in before if m.get("method") == "textDocument/publishDiagnostics"]
        self.assertEqual([p["version"] for p in published], [6])
        self.assertEqual(published[0]["diagnostics"], [])
        # The last change has the mistake again: diagnostics come without any request.
        mistaken = GAME.replace(*MISTAKE)
        self.server.notify("textDocument/didChange", {"textDocument": {"uri": URI, "version": 7},
                                                      "contentChanges": [{"text": mistaken}]})
        self.assertEqual(len(self.server.diagnostics(URI, 7)), 1)

    def test_any_text_gets_an_answer(self):
        texts = {
            "empty": "",
            "no line feed at the end": "object",
            "binary": "\x00\x01\xff\xfe{\x00}\n" * 50,
            "a header and nothing": "{",
            "an unclosed body": "location a a\n{look\nif if if if\nloop\nloop\nrepeat\n",
            "a long line": "write " + "\"x\" " * 5000 + "\n",
            "only closings": "}\n}\n}\n",
            "unclosed quotes": "object \"a b\n short \"\"\" \n",
            "records past the limit": "location r r\n" + "object o o\n" * 520,
        }
        for name, text in texts.items():
            with self.subTest(name):
                uri = "file:///broken/" + name.replace(" ", "_") + ".narv"
                self.server.open(uri, text.encode("utf-8", "surrogateescape").decode("utf-8", "replace"))
                self.assertIsInstance(self.server.diagnostics(uri, 1), list)


class Limits(unittest.TestCase):
    def test_an_analysis_past_its_time_limit_is_stopped_and_the_server_goes_on(self):
        # With no time at all, every analysis is stopped as a hung one would be.
        server = Server(SERVER, "--time-limit=0")
        server.open(URI, GAME)
        found = server.diagnostics(URI, 1)
        self.assertEqual(len(found), 1)
        self.assertEqual(found[0]["source"], "narv-lsp")
        self.assertIn("took longer than 0 s and was stopped", found[0]["message"])
        self.assertEqual(found[0]["range"]["start"], {"line": 0, "character": 0})
        answer = server.request("textDocument/definition", document(at("  ensure lantern", "lantern")))
        self.assertIsNone(answer["result"])
        self.assertEqual(server.close_and_wait(), 0)

    def test_bad_options(self):
        for option in ("--debounce=soon", "--time-limit=-1", "--frobnicate"):
            with self.subTest(option):
                server = Server(SERVER, option, initialize=False)
                self.assertEqual(server.finish(), 2)


class Answers(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = Server(SERVER)
        cls.server.open(URI, GAME)
        assert cls.server.diagnostics(URI, 1) == []

    @classmethod
    def tearDownClass(cls):
        assert cls.server.close_and_wait() == 0

    def ask(self, method, params):
        answer = self.server.request(method, params)
        self.assertNotIn("error", answer)
        return answer["result"]

    def test_definitions(self):
        cases = [
            # (line opening, word, which one on the line) -> line and column of the definition
            (("  ensure lantern", "lantern"), ("object lantern", 7)),
            (("  write lantern{The}", "lantern"), ("object lantern", 7)),
            (("  set lit_count", "lit_count"), ("variable lit_count", 9)),
            (("if lantern(oil)", "oil"), ("constant oil", 9)),
            (("oil 6", "oil"), ("constant oil", 9)),
            (("north store", "store"), ("location store", 9)),
            (("parent store", "store"), ("location store", 9)),
            (("execute lantern.light", "light"), ("{light", 1)),
            (("execute lantern.light", "lantern"), ("object lantern", 7)),
        ]
        for (opening, word), (target, column) in cases:
            with self.subTest(line=opening, word=word):
                found = self.ask("textDocument/definition", document(at(opening, word)))
                self.assertEqual(len(found), 1)
                self.assertEqual(found[0]["uri"], URI)
                self.assertEqual(found[0]["range"]["start"], {"line": line_of(target), "character": column})

    def test_an_action_leads_to_its_functions(self):
        found = self.ask("textDocument/definition", document(at("grammar light", "light", 1)))
        self.assertEqual(sorted(f["range"]["start"]["line"] for f in found),
                         [line_of("{light"), line_of("{+light")])

    def test_references(self):
        found = self.ask("textDocument/references",
                         document(at("variable lit_count", "lit_count"), context={"includeDeclaration": True}))
        self.assertEqual(sorted(f["range"]["start"]["line"] for f in found),
                         [line_of("variable lit_count"), line_of("  set lit_count")])
        found = self.ask("textDocument/references",
                         document(at("object lantern", "lantern"), context={"includeDeclaration": False}))
        self.assertEqual(len(found), 4)   # lantern(oil), ensure, lantern{The}, lantern.light

    def test_hover(self):
        cases = [
            (at("  ensure lantern", "lantern"), ["**object** `lantern`", "a storm lantern", "starts in `store`",
                                                   "IGNITABLE"]),
            (at("  set lit_count", "lit_count"), ["**variable** `lit_count`, starts at 2"]),
            (at("if lantern(oil)", "oil"), ["**constant** `oil` = 9"]),
            (at("has DARK", "DARK"), ["**attribute** `DARK`"]),
            (at("  ensure lantern", "ensure"), ["`ensure` OBJECT"]),
            (at("{+light", "light"), ["**function** `+light`, global"]),
            (at("{light", "light"), ["**function** `light_lantern`, of `lantern`"]),
            (at("grammar take", "*present"), ["object position"]),
            (at("write \"You have", "SCORE"), ["**built-in variable** `SCORE`, starts at 0"]),
        ]
        for position, parts in cases:
            with self.subTest(position=position):
                value = self.ask("textDocument/hover", document(position))["contents"]["value"]
                for part in parts:
                    self.assertIn(part, value)
        self.assertIsNone(self.ask("textDocument/hover", document(at("# A small", "small"))))
        # A built-in variable has no declaration in the game to go to.
        self.assertEqual(self.ask("textDocument/definition", document(at("write \"You have", "SCORE"))), [])

    def test_completion(self):
        def labels(line, character):
            items = self.ask("textDocument/completion", document({"line": line, "character": character}))
            return {item["label"] for item in items}
        body = line_of("  ensure lantern")
        self.assertTrue({"write", "set", "ensure", "if", "endloop"} <= labels(body, 2))
        self.assertTrue({"lantern", "lit_count", "oil", "BURNING", "noun1", "SCORE"} <= labels(body, len("  ensure ")))
        self.assertTrue({"+light", "light_lantern"} <= labels(line_of("execute lantern"), len("execute ")))
        self.assertTrue({"object", "location", "has", "north", "parent"} <= labels(line_of("mass 2"), 0))
        self.assertTrue({"IGNITABLE", "WORN"} <= labels(line_of("has IGNITABLE"), 4))
        self.assertTrue({"*present", "*held", "$text", ">take"} <= labels(line_of("grammar take"), 8))
        self.assertIn("quay", labels(line_of("north store"), 6))
        self.assertTrue({"lantern{The}", "lantern{list}"} <= labels(line_of("  write lantern"), 16))

    def test_outline(self):
        found = self.ask("textDocument/documentSymbol", document())
        top = [(entry["name"], entry["detail"]) for entry in found]
        self.assertEqual(top[:3], [("look >look_around", "grammar"), ("light *held >light", "grammar"),
                                   ("take *present >take", "grammar")])
        self.assertIn(("lit_count", "variable"), top)
        self.assertIn(("+take", "function"), top)
        self.assertNotIn("SCORE", [name for name, _ in top])
        records = {entry["name"]: [child["name"] for child in entry["children"]] for entry in found
                   if entry["detail"] in ("location", "object")}
        self.assertEqual(records, {"quay": ["look_quay"], "store": [], "keeper": [],
                                   "lantern": ["light_lantern"]})


if __name__ == "__main__":
    SERVER = sys.argv[1]
    unittest.main(argv=[sys.argv[0], *sys.argv[2:]], verbosity=2)
