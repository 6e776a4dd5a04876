#!/usr/bin/env python3
"""Writes the 27 page templates of webdata/templates from one skeleton.

Run from the repository root after changing a style's markup:
    python3 tools/make_page_templates.py
The templates may not hold a literal ? [ ] { or }: those bytes are the
template mark-up. Style sheets therefore live in the support files.
"""
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "webdata" / "templates"

# name, project type, style sheet, words for the link box and the notes,
# ornament markup in the header and the footer.
STYLES = [
    ("report-explorer", "report", "rep-explorer.css", "More pages", "Footnotes",
     '<div class="badge" aria-hidden="true"></div>', ""),
    ("report-classic", "report", "rep-classic.css", "Contents", "Notes",
     "", '<div class="rule" aria-hidden="true"></div>'),
    ("report-blueprint", "report", "rep-blueprint.css", "Go to", "Sources",
     '<div class="stamp" aria-hidden="true"></div>', ""),
    ("news-bulletin", "newsletter", "news-bulletin.css", "Also in this issue", "",
     '<div class="star" aria-hidden="true"></div>', '<div class="wave" aria-hidden="true"></div>'),
    ("news-gazette", "newsletter", "news-gazette.css", "Inside", "",
     '<div class="flourish" aria-hidden="true"></div>', '<div class="rule" aria-hidden="true"></div>'),
    ("news-zine", "newsletter", "news-zine.css", "Flip to", "",
     '<div class="burst" aria-hidden="true"></div>', '<div class="torn" aria-hidden="true"></div>'),
    ("me-sunny", "personal", "me-sunny.css", "My other pages", "",
     "", ""),
    ("me-paper", "personal", "me-paper.css", "More about me", "",
     '<div class="leaf" aria-hidden="true"></div>', '<div class="divider" aria-hidden="true"></div>'),
    ("me-space", "personal", "me-space.css", "Fly on to", "",
     '<div class="planet" aria-hidden="true"></div>', '<div class="orbit" aria-hidden="true"></div>'),
]

PAGE_FILES = {1: "index.htm", 2: "page2.htm", 3: "page3.htm"}


def section(n):
    """Title, picture with caption, and text of section n; nothing in it
    stands outside a code, so an empty section is an empty element.

    Texts are written unescaped, so none may stand inside a quoted
    attribute: a picture with a caption is named by it (aria-labelledby),
    one without gets alt="". The codes cannot test for a missing caption,
    so with one the caption's code turns that alt into a harmless data-alt.
    """
    return (
        f'<section class="part part{n}">'
        f"{{T{n}<h2>?</h2>\n}}"
        f'[P{n}<figure class="picture">{{P{n}<img src="?" }}]'
        f'[M{n}aria-labelledby="caption{n}" data-]'
        f'[P{n}{{P{n}alt="">}}]'
        f'[M{n}<figcaption id="caption{n}">{{C{n}?}}</figcaption>]'
        f"[P{n}</figure>\n]"
        f'{{B{n}<div class="text">?</div>}}'
        "</section>\n"
    )


def links(page, heading):
    items = ""
    for other in (1, 2, 3):
        if other == page:
            continue
        items += (
            f'{{L{other}<li><a href="{PAGE_FILES[other]}"><b>?</b>}}'
            f"{{K{other}<span>?</span></a></li>\n}}"
        )
    return f'[L1<nav class="more"><h2>{heading}</h2>\n<ul>\n{items}</ul>\n</nav>\n]'


def notes(heading):
    """The footnotes, each with a way back to its own mark: the program
    gives the n-th mark of a page the id "markn"."""
    if not heading:
        return ""
    items = "".join(
        f'{{F{n}<li id="footnote{n}">? <a class="back" href="#mark{n}">Back to the text</a></li>\n}}'
        for n in range(1, 9)
    )
    return f'[F1<section class="notes"><h2>{heading}</h2>\n<ol>\n{items}</ol>\n</section>\n]'


def headings(page):
    """The page's h1: the headline or, without one, title 1 or the page's
    name. The codes cannot test for a missing element, so each is written
    when present and the style sheet keeps only the first: a stand-in
    (class fallback-headline) is read by screen readers only and takes no
    place, and every h1 after the first is hidden from everyone."""
    return (
        "{H3<h1>?</h1>}"
        '{T1<h1 class="fallback-headline">?</h1>}'
        f'<h1 class="fallback-headline">Page {page}</h1>'
    )


def page_template(style, page):
    name, kind, css, nav, notes_heading, top, bottom = style
    return (
        "<!DOCTYPE html>\n"
        '<html lang="en">\n'
        "<head>\n"
        '<meta charset="utf-8">\n'
        '<meta name="viewport" content="width=device-width, initial-scale=1">\n'
        f"<title>{{H3? - }}Page {page}</title>\n"
        f'<link rel="stylesheet" href="{css}">\n'
        "</head>\n"
        f'<body class="{kind} page{page}">\n'
        '<div class="sheet">\n'
        f'<header class="masthead">{top}'
        f"{headings(page)}"
        '<p class="byline">{H1<span class="author">By ?</span>}{H2<span class="date">?</span>}</p>'
        "</header>\n"
        f"{links(page, nav)}"
        "<main>\n"
        f"{section(1)}{section(2)}{notes(notes_heading)}"
        "</main>\n"
        f'<footer class="foot">{bottom}<p>Made with Folivo</p></footer>\n'
        "</div>\n"
        "</body>\n"
        "</html>\n"
    )


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for style in STYLES:
        for page in (1, 2, 3):
            text = page_template(style, page)
            (OUT / f"{style[0]}-{page}.htm").write_bytes(text.encode("ascii"))


if __name__ == "__main__":
    main()
