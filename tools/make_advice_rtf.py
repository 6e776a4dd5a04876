#!/usr/bin/env python3
"""Writes the two advice documents of webdata/advice as rich text.

Run from the repository root after changing the wording:
    python3 tools/make_advice_rtf.py
Each document is a list of blocks: ("h1", text), ("h2", text), ("p", text),
("tip", text) for a boxed hint, ("li", text) for a bullet, ("page",) for a
page break. Texts are Windows-1252; *stars* mark bold words.
"""
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "webdata" / "advice"

HEADER = (
    r"{\rtf1\ansi\ansicpg1252\deff0"
    r"{\fonttbl{\f0\fswiss\fcharset0 Arial;}{\f1\froman\fcharset0 Georgia;}}"
    r"{\colortbl;\red31\green58\blue95;\red138\green44\blue2;\red11\green110\blue110;}"
    "\n" r"\viewkind4\uc1\pard\f0\fs24\sa120" "\n"
)


def escape(text):
    out = []
    for ch in text:
        code = ord(ch.encode("cp1252")) if ord(ch) > 127 else ord(ch)
        if ch in "\\{}":
            out.append("\\" + ch)
        elif code > 127:
            out.append("\\'%02x" % code)
        else:
            out.append(ch)
    return re.sub(r"\*([^*]+)\*", r"{\\b \1}", "".join(out))


def render(blocks):
    parts = [HEADER]
    for block in blocks:
        kind = block[0]
        if kind == "page":
            parts.append(r"\page" "\n")
            continue
        text = escape(block[1])
        if kind == "h1":
            parts.append(r"{\pard\sb120\sa240\qc\f1\b\fs44\cf1 " + text + r"\par}" "\n")
        elif kind == "h2":
            parts.append(r"{\pard\sb240\sa120\f1\b\fs32\cf2 " + text + r"\par}" "\n")
        elif kind == "p":
            parts.append(r"{\pard\sa120\fs24 " + text + r"\par}" "\n")
        elif kind == "tip":
            parts.append(r"{\pard\sb60\sa160\li360\ri360\fs24\cf3 " + text + r"\par}" "\n")
        elif kind == "li":
            parts.append(r"{\pard\fi-360\li720\sa80\fs24 \'95\tab " + text + r"\par}" "\n")
        else:
            raise ValueError(kind)
    parts.append("}\n")
    return "".join(parts).encode("cp1252")


GENERAL = [
    ("h1", "Making Your Own Web Site"),
    ("p", "Welcome to Folivo! This advice is for you, the web page maker, and for the grown-up who helps you. "
          "Read it before you start, or print it and keep it beside the computer while you work."),
    ("h2", "What is a web site?"),
    ("p", "A web site is a group of pages that people can look at on a computer, a tablet or a phone. "
          "The pages are joined by *links*: you click on a link and the next page opens. "
          "With Folivo you make a small web site of up to three pages. Folivo writes the pages for you; "
          "you choose what goes on them."),
    ("p", "Each page has a *header* with a headline, and two *sections*. Every section can have a title, "
          "a picture with a caption, and some text. On the first page you can also write your name and the date."),
    ("h2", "Three kinds of project"),
    ("li", "*Report*: tell readers what you found out about a topic, such as bees, volcanoes or the Romans. "
           "A report can have footnotes that say where your facts come from."),
    ("li", "*Newsletter*: share the news of your class, your club or your street, like a little newspaper."),
    ("li", "*Personal*: a web site about you, your family, your pets and the things you love doing."),
    ("p", "Each kind has three styles: a colourful and bold one, a simple and elegant one, and a daring one "
          "for people who like surprises. You can change the style later, so do not worry about choosing the "
          "\u201cwrong\u201d one."),
    ("page",),
    ("h2", "Plan before you start"),
    ("p", "Good web sites start on paper. Take a sheet of paper for each page you want to make and draw a big box "
          "for the header and two smaller boxes for the sections. Then think about these questions:"),
    ("li", "What is my web site about? Choose one topic and stick to it."),
    ("li", "Who will read it? Your friends, your family, younger children, your teacher?"),
    ("li", "What is the most important thing to say? Put it on the first page."),
    ("li", "Which pictures do I need? Can I draw them myself or take a photo?"),
    ("li", "What will the headline of each page be? Short headlines are the best ones."),
    ("tip", "Tip: write your texts in a notebook first. Then you can think about the words without "
            "worrying about the computer."),
    ("h2", "Writing good text"),
    ("p", "People read web pages quickly. Help them with short sentences and short paragraphs. "
          "Every time you press Enter in a text, Folivo starts a new paragraph on the page. "
          "An empty line makes a little gap."),
    ("li", "Give every section a *title* that tells the reader what it is about."),
    ("li", "Start with the most interesting fact, then explain."),
    ("li", "Use your own words. Copying big pieces from a book or another web site is not fair to the person who wrote them."),
    ("li", "Read your text out loud. If you run out of breath, the sentence is too long!"),
    ("li", "Check your spelling, or ask a friend to read your text before you put it in."),
    ("p", "You can also fetch a text that you wrote in another program: Folivo can read plain text files "
          "and rich-text files."),
    ("page",),
    ("h2", "Pictures"),
    ("p", "Pictures make a web page come alive. Folivo can use pictures saved as BMP, GIF or JPG files, "
          "and pictures that you copied in another program. Folivo makes each picture the right size for the page "
          "and keeps a copy in your project folder."),
    ("li", "Draw your own pictures in a painting program, or scan a drawing you made on paper."),
    ("li", "Take photos of things, places and animals. Ask before you take a photo of a person, "
           "and ask again before you put it on a web page."),
    ("li", "Only use a picture from a book or another web site if you are allowed to. Ask your teacher."),
    ("li", "Write a *caption* for every picture. The caption is shown under the picture, and it is also read "
           "aloud to people who cannot see the picture, so say what the picture shows."),
    ("h2", "Footnotes in reports"),
    ("p", "In a report, a footnote tells the reader where a fact comes from, or gives a little extra "
          "information. Folivo puts a small number in your text, and at the bottom of the page it lists "
          "every footnote with the same number. Clicking the number jumps to the footnote."),
    ("p", "Each text can have up to four footnotes. A good footnote names the book, the web site or the person: "
          "\u201cBees of the World, page 12\u201d or \u201cMrs Green, the beekeeper\u201d."),
    ("h2", "Linking your pages"),
    ("p", "When you have more than one page, Folivo adds links between them by itself. "
          "The links show the headline and the first title of each page, so give every page a good headline."),
    ("page",),
    ("h2", "Staying safe"),
    ("p", "Web pages can be seen by many people, some of whom you do not know. Keep yourself and your friends safe:"),
    ("li", "Use your first name only, or a nickname. Never write your address, your phone number or your password."),
    ("li", "Do not put the name of your school together with photos of children."),
    ("li", "Be kind. Only write things about other people that you would say to their face."),
    ("li", "Always ask a grown-up before you put your pages on the Internet."),
    ("h2", "Looking at your pages"),
    ("p", "Click *View Page* at any time to see how the page you are working on looks. Folivo writes all the "
          "pages and shows them in the viewer. Look for spelling mistakes, check that the pictures are the right "
          "ones and click the links to see that they lead to the right pages. Then go back and make it even better!"),
    ("tip", "Tip: it is fine to change your mind. You can open your project again another day and change any "
            "text, picture or style."),
    ("h2", "For teachers and helpers"),
    ("p", "Folivo keeps each project in a folder of its own. The folder holds the project file (named after the "
          "project, ending in .fvw), the three pages index.htm, page2.htm and page3.htm, the pictures "
          "(IMG_P1_1.jpg and so on) and the style sheet and ornament pictures of the chosen style. "
          "Keep these files together: a page needs its pictures and style files beside it."),
    ("li", "To show the site in any web browser, open index.htm from the project folder."),
    ("li", "To publish it, copy the whole folder to the school web server, or ask the person who looks after it."),
    ("li", "Save to Diskette copies the project and its pages onto a removable disk, so a pupil can carry it home."),
    ("li", "To work on a project again, start Folivo and choose to modify an existing project."),
    ("li", "Texts are put on the pages exactly as typed. Pupils who are curious can try simple tags such as "
           "<b>bold</b> or <i>italic</i>; a mistyped tag can spoil the look of a page, so View Page often."),
    ("p", "Ideas for the classroom: a class newsletter written by groups, one section each; a report to round off "
          "a topic, with footnotes naming the books used; a personal page as an introduction at the start of a school year."),
    ("p", "Have fun making your web site!"),
]

FINISH = [
    ("h1", "Well Done!"),
    ("p", "You have finished your web site. Your pages are called XXX1"),
    ("p", "You will find them, with their pictures and style files, in this folder: XXX2"),
    ("h2", "Showing your web site"),
    ("li", "Open the folder and double-click *index.htm*. Your first page opens in the web browser, "
           "and the links take you to your other pages."),
    ("li", "Show your pages to your family, your friends and your teacher. Ask them what they like best."),
    ("h2", "Keeping your web site safe"),
    ("li", "Keep all the files of the folder together. Your pages need their pictures and style files beside them."),
    ("li", "Do not rename the files, or the links and pictures will stop working."),
    ("li", "Use Save to Diskette in Folivo to take a copy home on a removable disk."),
    ("h2", "Putting it on the Internet"),
    ("p", "If your school has a web site, your teacher may be able to put your pages on it. Copy the whole folder. "
          "Before anything goes on the Internet, check once more that there is no address, phone number or "
          "photo of a person who has not agreed."),
    ("h2", "Making it even better"),
    ("p", "You can start Folivo again at any time, open your project and change texts, pictures or the style. "
          "When you are done, Folivo writes your pages again."),
    ("tip", "Why not make another web site? Try a different kind of project or a daring new style!"),
]


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    (OUT / "general.rtf").write_bytes(render(GENERAL))
    (OUT / "finish.rtf").write_bytes(render(FINISH))


if __name__ == "__main__":
    main()
