"""Regenerates the text files of the shipped program folder from the Debian
packages that scripts/make-data installs. Usage: make_data.py DATA_FOLDER [FAMILY...]

The output depends only on the installed packages: running it again with the
same package versions reproduces every file byte for byte."""

import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import importlib  # noqa: E402

# Family name and the module that writes it. Each is imported only when it runs,
# so one family can be regenerated without the sources of the others.
FAMILIES = [
    ("ini", "ini_files"),
    ("places", "places"),
    ("schemes", "schemes"),
    ("quotes", "quotes"),
    ("onthisday", "onthisday"),
    ("misc", "misc"),
    ("resources", "resources"),
]


def mirror_backups(data):
    """The factory copies that the restore actions read: every settings file of
    the program folder in Backups\\INI with the empty backup stamp DATA.INI, and
    the text, settings and data files of the Data folder in Backups\\Data."""
    ini_dir = os.path.join(data, "Backups", "INI")
    data_dir = os.path.join(data, "Backups", "Data")
    for d in (ini_dir, data_dir):
        if os.path.isdir(d):
            shutil.rmtree(d)
        os.makedirs(d)
    for name in sorted(os.listdir(data)):
        path = os.path.join(data, name)
        if os.path.isfile(path) and name.lower().endswith(".ini"):
            shutil.copyfile(path, os.path.join(ini_dir, name))
    with open(os.path.join(ini_dir, "DATA.INI"), "wb"):
        pass
    source = os.path.join(data, "Data")
    for name in sorted(os.listdir(source)):
        path = os.path.join(source, name)
        if os.path.isfile(path) and os.path.splitext(name)[1].lower() in (".txt", ".ini", ".dat"):
            shutil.copyfile(path, os.path.join(data_dir, name))


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    data = os.path.abspath(argv[1])
    wanted = set(argv[2:])
    unknown = wanted - {name for name, _ in FAMILIES}
    if unknown:
        sys.exit("unknown families: %s" % ", ".join(sorted(unknown)))
    for name, module in FAMILIES:
        if wanted and name not in wanted:
            continue
        for line in importlib.import_module(module).generate(data) or []:
            print("%s: %s" % (name, line))
    mirror_backups(data)
    print("backups: mirrored")


if __name__ == "__main__":
    main(sys.argv)
