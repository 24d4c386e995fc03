#!/usr/bin/env python3
"""Fails when lupdate finds a text that a translation lacks or leaves unfinished.

Usage: check_translations.py LUPDATE TS_FILE [LUPDATE OPTIONS AND SOURCE FOLDERS...]

lupdate reads the sources into a copy of the translation file; the check
fails for every text of the copy that the file in the repository does not
hold, and for every message of the copy that is unfinished. Bring the file up
to date with `cmake --build build --target update_translations`, translate
what it marks unfinished, and commit it.
"""
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree


def messages(path):
    found = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            finished = translation is not None and translation.get("type") is None and bool(translation.text)
            found[(name, message.findtext("source"))] = finished
    return found


def main():
    lupdate, ts_file, rest = sys.argv[1], sys.argv[2], sys.argv[3:]
    with tempfile.TemporaryDirectory() as folder:
        copy = f"{folder}/copy.ts"
        shutil.copyfile(ts_file, copy)
        subprocess.run([lupdate, "-silent", *rest, "-ts", copy], check=True)
        committed = messages(ts_file)
        current = messages(copy)
    problems = [f"new text not in {ts_file}: [{context}] {source!r}"
                for (context, source) in current if (context, source) not in committed]
    problems += [f"unfinished in {ts_file}: [{context}] {source!r}"
                 for (context, source), finished in current.items()
                 if (context, source) in committed and not finished]
    for problem in problems:
        print(problem)
    print(f"{len(current)} texts, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
