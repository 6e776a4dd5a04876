#!/usr/bin/env python3
"""A page as a web host serves it: with "charset=utf-8", with no charset,
and opened from disk, headless Chromium reads the same text, and the
pupil's letters past ASCII are the letters typed.

served_pages_test.py SAMPLE_PAGES WEBDATA
  SAMPLE_PAGES: the folivo_sample_pages program; WEBDATA: the built WebData
  folder. Exits 77 (skipped) where Chromium is missing.
"""
import http.server
import os
import shutil
import subprocess
import sys
import tempfile
import threading

SKIPPED = 77
# Texts of the sample projects, as the pupil typed them.
EXPECTED = {
    "report-0-filled/index.htm": ["Maëlle Patel", "l’abeille", "60 000 bees", "«la ruche»", "Zoë and Chloé",
                                  "½ a gram", "crème brûlée", "“Die Biene”", "Señor Núñez"],
    "report-0-filled/page3.htm": ["© 2024 Maëlle Patel", "à l’école"],
    "newsletter-1-filled/page2.htm": ["Kunst-AG", "5 € for the café", "s’il vous plaît"],
    "personal-2-filled/index.htm": ["Sam Okafor-Šafár", "¡Hola!", "Åsa", "Ça, c’est moi"],
}


class Handler(http.server.SimpleHTTPRequestHandler):
    """Serves the folder under /utf8/ with "charset=utf-8" on pages and
    style sheets, as the common free hosts do, and under /plain/ with the
    bare types, as a host that adds no charset does."""

    def translate_path(self, path):
        self.charset = path.startswith("/utf8/")
        return super().translate_path("/" + path.split("/", 2)[-1])

    def guess_type(self, path):
        kind = super().guess_type(path)
        if kind in ("text/html", "text/css") and self.charset:
            return kind + "; charset=utf-8"
        return kind

    def log_message(self, *args):
        pass


def chromium_text(chromium, url, profile):
    """The page as Chromium read it: the document that --dump-dom prints
    once the page is loaded."""
    args = [chromium, "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--user-data-dir=" + profile, "--dump-dom", url]
    if os.geteuid() == 0:
        args.insert(1, "--no-sandbox")
    dom = subprocess.run(args, capture_output=True, timeout=120, check=True).stdout
    return dom.decode("utf-8")


def main():
    sample_pages, webdata = sys.argv[1], sys.argv[2]
    chromium = shutil.which("chromium") or shutil.which("chromium-browser")
    if not chromium:
        print("chromium not found: served page test skipped")
        return SKIPPED
    with tempfile.TemporaryDirectory() as scratch:
        pages = os.path.join(scratch, "pages")
        subprocess.run([sample_pages, webdata, pages], check=True)
        server = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), lambda *a: Handler(*a, directory=pages))
        threading.Thread(target=server.serve_forever, daemon=True).start()
        base = "http://127.0.0.1:%d" % server.server_address[1]
        failures = []
        try:
            for page, letters in EXPECTED.items():
                texts = {}
                for way, url in [("charset=utf-8", base + "/utf8/" + page),
                                 ("no charset", base + "/plain/" + page),
                                 ("from disk", "file://" + os.path.join(pages, page))]:
                    profile = tempfile.mkdtemp(dir=scratch)
                    texts[way] = chromium_text(chromium, url, profile)
                    for text in letters:
                        if text not in texts[way]:
                            failures.append("%s %s: %r is missing" % (page, way, text))
                    for wrong in ("\ufffd", "Ã", "â€"):
                        if wrong in texts[way]:
                            failures.append("%s %s: reads %r" % (page, way, wrong))
                first = texts["charset=utf-8"]
                for way, text in texts.items():
                    if text != first:
                        failures.append("%s: %s reads otherwise than charset=utf-8" % (page, way))
        finally:
            server.shutdown()
    for failure in failures:
        print(failure, file=sys.stderr)
    if failures:
        return 1
    print("served pages read the same: %d pages, three ways each" % len(EXPECTED))
    return 0


if __name__ == "__main__":
    sys.exit(main())
