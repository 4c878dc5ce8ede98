"""Holds a page of masume-analyze --path to an HTML5 parser and to the run's
own --steps output: the page parses without a single error (html5lib,
strict), in the language asked; each step has one section and one board, each
board a well-formed XML document of 81 cells; the sections are the trace's
steps in the trace's order, each board naming the step's placements and
removals; the hard part is marked.

  path_page_check.py PAGE.html TRACE.json LANG
"""
import json
import re
import sys
import xml.etree.ElementTree as ElementTree

import html5lib

SVG = "{http://www.w3.org/2000/svg}"


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def classes(element):
    return element.get("class", "").split()


def main():
    page_file, trace_file, language = sys.argv[1:4]
    raw = open(page_file, "rb").read()
    text = raw.decode("utf-8")
    try:
        document = html5lib.HTMLParser(strict=True, namespaceHTMLElements=False).parse(raw)
    except Exception as error:  # html5lib's ParseError names what and where
        fail("%s: not valid HTML5: %s" % (page_file, error))
    if document.get("lang") != language:
        fail("%s: lang is %r, not %r" % (page_file, document.get("lang"), language))
    if document.findall(".//script"):
        fail(page_file + ": holds a script")

    result = json.loads(open(trace_file, encoding="utf-8").readline())
    trace = result["trace"]
    if document.find(".//code[@class='givens']").text != result["puzzle"]:
        fail(page_file + ": the page is not of the first puzzle read")
    sections = document.findall(".//section")
    if len(sections) != len(trace):
        fail("%s: %d sections for %d steps" % (page_file, len(sections), len(trace)))

    # Each board as a document of its own, from the bytes of the page.
    boards = re.findall(r"<svg\b.*?</svg>", text, re.S)
    if len(boards) != len(trace):
        fail("%s: %d boards for %d steps" % (page_file, len(boards), len(trace)))

    hard = 0
    for number, (section, board, step) in enumerate(zip(sections, boards, trace), 1):
        where = "%s, step %d" % (page_file, number)
        if len(section.findall(".//" + SVG + "svg")) != 1:
            fail(where + ": not one board in its section")
        if section.get("data-technique") != step["technique"]:
            fail("%s: %s, the trace has %s" % (where, section.get("data-technique"), step["technique"]))
        try:
            svg = ElementTree.fromstring(board)
        except ElementTree.ParseError as error:
            fail("%s: the board is not well-formed XML: %s" % (where, error))
        cells = [e for e in svg.iter(SVG + "rect") if "cell" in classes(e)]
        if len(cells) != 81:
            fail("%s: %d cells" % (where, len(cells)))

        def named(tag, cls):
            return sorted(
                (e.get("data-cell"), int(e.get("data-digit"))) for e in svg.iter(SVG + tag) if cls in classes(e)
            )

        def of(moves):
            return sorted(("r%dc%d" % (m["r"], m["c"]), m["d"]) for m in moves)

        if named("text", "place") != of(step["place"]):
            fail("%s: places %s, the trace %s" % (where, named("text", "place"), of(step["place"])))
        if named("line", "strike") != of(step["remove"]):
            fail("%s: strikes %s, the trace removes %s" % (where, named("line", "strike"), of(step["remove"])))
        if "hardest" in classes(section):
            hard += 1
            if not [e for e in section.iter("span") if "badge" in classes(e)]:
                fail(where + ": a step of the hard part without its badge")
    if trace and hard == 0:
        fail(page_file + ": no step is marked as the hard part")
    print("%s: %d steps, %d of the hard part" % (page_file, len(trace), hard))


main()
