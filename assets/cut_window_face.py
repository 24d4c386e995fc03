"""Cuts the window's face out of IPA P Gothic at build time.

  cut_window_face.py FULL_FACE OUT_FACE FAMILY SOURCE...

The window writes a few hundred distinct characters, but drawing them from
the full 6 MB face touches about 2 MB of its pages, because the glyphs lie
scattered through the file. The cut keeps every character the program's
sources write (SOURCE...), whole blocks of what a user may type or a message
may hold (Latin, Greek, Cyrillic, kana, full-width forms), and the reference
characters that FreeType's auto-hinter measures a face with: without those the
hinter sets other heights, and text drawn from the cut no longer matches the
full face pixel for pixel. Outlines, metrics and hinting are kept as they are;
the cut only takes its own family name, so that it never stands in for the
installed face. Any character outside the cut is drawn from the full face.
"""

import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

WHOLE_BLOCKS = [
    range(0x0020, 0x007F),  # Basic Latin
    range(0x00A0, 0x0100),  # Latin-1 Supplement
    range(0x0370, 0x0530),  # Greek and Coptic, Cyrillic
    range(0x3000, 0x3100),  # CJK punctuation, Hiragana, Katakana
    range(0xFF01, 0xFF5F),  # full-width ASCII forms
]

# The CJK blue-zone strings of FreeType's auto-hinter (afblue.dat), and the
# standard characters it takes stem widths from.
AUTO_HINTER_CJK = (
    "他们你來們到和地对對就席我时時會来為能舰說说这這齊"
    "军同已愿既星是景民照现現理用置要軍那配里開雷露面顾"
    "个为人他以们你來個們到和大对對就我时時有来為要說说"
    "主些因它想意理生當看着置者自著裡过还进進過道還里面"
    "田囗"
)

# Name records that say which family this is; copyright and licence stay.
FAMILY_NAME_IDS = (1, 2, 3, 4, 6, 16, 17, 18, 21, 22)


def written_characters(paths):
    characters = set()
    for path in paths:
        characters.update(pathlib.Path(path).read_text(encoding="utf-8"))
    return {c for c in characters if ord(c) > 0x7E}


def main(full_face, out_face, family, *sources):
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    unicodes = {code for block in WHOLE_BLOCKS for code in block}
    subsetter.populate(text="".join(written_characters(sources)) + AUTO_HINTER_CJK, unicodes=unicodes)

    face = TTFont(full_face)
    subsetter.subset(face)
    names = face["name"]
    for name_id in FAMILY_NAME_IDS:
        names.removeNames(nameID=name_id)
    english = 0x409
    names.setName(family, 1, 3, 1, english)
    names.setName("Regular", 2, 3, 1, english)
    names.setName(family + " (cut of IPA P Gothic)", 3, 3, 1, english)
    names.setName(family, 4, 3, 1, english)
    names.setName(family.replace(" ", ""), 6, 3, 1, english)
    face.save(out_face)


if __name__ == "__main__":
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
