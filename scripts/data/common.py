"""Shared helpers of the data generators: Windows-1252 text with CR LF line ends,
INI files written in a fixed order, and a deterministic folder layout under data/."""

import os
import unicodedata

# Letters that have no Windows-1252 form and no decomposition that leads to one.
_FALLBACK = {
    "Ł": "L", "ł": "l", "Đ": "D", "đ": "d", "ı": "i", "Ħ": "H", "ħ": "h",
    "ŀ": "l", "Ŀ": "L", "ß": "ss", "ʻ": "'", "ʼ": "'", "‘": "'", "’": "'",
    "“": '"', "”": '"', "–": "-", "—": "-", "…": "...", "\u00a0": " ",
    "ə": "a", "Ə": "A", "ɛ": "e", "ŋ": "ng", "Ŋ": "Ng",
}


def to_cp1252(text):
    """Text as Windows-1252 bytes; a character outside the code page becomes its
    nearest plain letter (its decomposition without accents), never a '?'."""
    out = []
    for ch in text:
        try:
            ch.encode("cp1252")
            out.append(ch)
            continue
        except UnicodeEncodeError:
            pass
        if ch in _FALLBACK:
            out.append(_FALLBACK[ch])
            continue
        plain = "".join(c for c in unicodedata.normalize("NFKD", ch)
                        if not unicodedata.combining(c))
        try:
            plain.encode("cp1252")
        except UnicodeEncodeError:
            raise ValueError("no Windows-1252 form for %r in %r" % (ch, text))
        out.append(plain)
    return "".join(out).encode("cp1252")


def plain_text(text):
    """The text as it will read once stored in Windows-1252."""
    return to_cp1252(text).decode("cp1252")


def write_bytes(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def write_lines(path, lines):
    """Windows-1252 text, every line ended by CR LF (the last one too)."""
    write_bytes(path, b"".join(to_cp1252(line) + b"\r\n" for line in lines))


def write_utf8_lines(path, lines):
    """UTF-8 with LF: the form of the resources compiled into the program."""
    write_bytes(path, "".join(line + "\n" for line in lines).encode("utf-8"))


def ini_lines(sections):
    """sections: list of (name, [(key, value), ...]). Keys are written exactly as
    the program spells them, a trailing blank included, so a reader that matches
    keys exactly and one that trims them both find every key."""
    lines = []
    for i, (name, entries) in enumerate(sections):
        if i:
            lines.append("")
        lines.append("[%s]" % name)
        for key, value in entries:
            lines.append("%s=%s" % (key, value))
    return lines


def write_ini(path, sections):
    write_lines(path, ini_lines(sections))


def flag(value):
    return "1" if value else "0"
