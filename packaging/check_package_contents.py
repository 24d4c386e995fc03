#!/usr/bin/env python3
"""Reads the built .deb as dpkg would and checks what a user gets from it:
both programs, the menu entry with an icon of every size where desktops look,
the metadata, both manual pages, the licence; and the dependencies that make
`apt-get install ./carrierstats_*.deb` pull in the libraries, the fonts and
Qt's Japanese texts."""
import gzip
import io
import struct
import subprocess
import sys
import tarfile

deb, version = sys.argv[1], sys.argv[2]
failures = []


def field(name):
    return subprocess.run(["dpkg-deb", "--field", deb, name], capture_output=True, text=True, check=True).stdout.strip()


if field("Package") != "carrierstats" or field("Version") != version:
    failures.append(f"package {field('Package')} {field('Version')}, expected carrierstats {version}")
depends = {entry.split()[0] for entry in field("Depends").replace("|", ",").split(",")}
# The Qt libraries come from dpkg-shlibdeps (GSL is linked in); the font and the translations are named by hand.
for needed in ("libqt6charts6", "libqt6svg6", "libqt6widgets6", "fonts-ipafont-gothic", "qt6-translations-l10n"):
    if needed not in depends:
        failures.append(f"Depends lacks {needed}: {field('Depends')}")

contents = subprocess.run(["dpkg-deb", "--fsys-tarfile", deb], capture_output=True, check=True).stdout
members = {member.name.removeprefix("."): member for member in tarfile.open(fileobj=io.BytesIO(contents))}
archive = tarfile.open(fileobj=io.BytesIO(contents))

expected = {
    "/usr/bin/carrierstats": 0o755,
    "/usr/bin/carrierstats-replay": 0o755,
    "/usr/share/applications/carrierstats.desktop": 0o644,
    "/usr/share/metainfo/org.example.carrierstats.metainfo.xml": 0o644,
    "/usr/share/icons/hicolor/scalable/apps/carrierstats.svg": 0o644,
    "/usr/share/man/man1/carrierstats.1.gz": 0o644,
    "/usr/share/man/man1/carrierstats-replay.1.gz": 0o644,
    "/usr/share/doc/carrierstats/copyright": 0o644,
    "/usr/share/doc/carrierstats/changelog.gz": 0o644,
}
for size in (48, 128, 256):
    expected[f"/usr/share/icons/hicolor/{size}x{size}/apps/carrierstats.png"] = 0o644
for path, mode in expected.items():
    member = members.get(path)
    if member is None:
        failures.append(f"missing {path}")
    elif member.mode != mode or member.uid != 0 or member.gid != 0:
        failures.append(f"{path}: mode {member.mode:o}, owner {member.uid}:{member.gid}")


def read(path):
    return archive.extractfile(members[path]).read()


for size in (48, 128, 256):
    path = f"/usr/share/icons/hicolor/{size}x{size}/apps/carrierstats.png"
    if path in members:
        png = read(path)
        width, height = struct.unpack(">II", png[16:24])
        if not png.startswith(b"\x89PNG") or (width, height) != (size, size):
            failures.append(f"{path} is {width}x{height}, expected {size}x{size}")

if "/usr/share/applications/carrierstats.desktop" in members:
    entry = read("/usr/share/applications/carrierstats.desktop").decode()
    for line in ("Exec=carrierstats", "Icon=carrierstats", "Name[ja]=", "Categories=Education;Science;Physics;"):
        if line not in entry:
            failures.append(f"desktop entry lacks {line}")

for page in ("carrierstats", "carrierstats-replay"):
    path = f"/usr/share/man/man1/{page}.1.gz"
    if path in members and f'"carrierstats {version}"' not in gzip.decompress(read(path)).decode():
        failures.append(f"{path} does not name version {version}")

if "/usr/share/doc/carrierstats/copyright" in members:
    copyright_text = read("/usr/share/doc/carrierstats/copyright").decode()
    for text in ("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/",
                 "License: GPL-3+", "License: IPA-1", "IPA Font License Agreement v1.0"):
        if text not in copyright_text:
            failures.append(f"copyright lacks {text!r}")

for failure in failures:
    print("FAILED:", failure)
print(f"{deb}: {'ok' if not failures else 'broken'}")
sys.exit(1 if failures else 0)
