#!/usr/bin/env python3
"""Writes the traditional-to-simplified table of GBK codes (a C++ include file).

Usage: python3 tools/t2s/generate_table.py src/runtime/TraditionalToSimplifiedTable.inc

The table has one row per lead byte 0x81..0xFE and one cell per trail byte
0x40..0x7E, 0x80..0xFE; a cell holds the GBK code of the simplified form of its
character, or its own code. Needs Debian's opencc and unicode-data packages,
which only this generator uses; the build reads the committed output.

Sources, for each GBK character (decoded by the C library's iconv):
  1. OpenCC's character conversion (`opencc -c t2s.json`, one character a line).
  2. Unihan's kSimplifiedVariant. Where it lists the character itself among its
     forms (乾 -> 乾 干) the other form is taken, so the simplified reading wins.
  3. Unihan's kZVariant, only for a character outside GB 2312 whose glyph
     variant is in GB 2312 (戸 -> 户, 黒 -> 黑): the standard form of a variant.
  4. PUNCTUATION below, which comes first.
The first candidate that is a GBK double-byte character is taken. A target
that is converted in turn is followed to its end, so no chain remains.
"""

import bz2
import ctypes
import ctypes.util
import subprocess
import sys

LEADS = range(0x81, 0xFF)
TRAILS = list(range(0x40, 0x7F)) + list(range(0x80, 0xFF))
UNIHAN_VARIANTS = "/usr/share/unicode/Unihan_Variants.txt.bz2"
OPENCC_COMMAND = ["opencc", "-c", "t2s.json"]
CELLS_PER_LINE = len(TRAILS)

# Quotation marks and brackets written the traditional way, and the small
# forms of sentence punctuation, become the forms simplified text uses: the
# small forms become their full-width compatibility equivalents.
PUNCTUATION = {
    "「": "‘", "」": "’", "『": "“", "』": "”", "〔": "［", "〕": "］",
    "﹐": "，", "﹑": "、", "﹒": "．", "﹔": "；", "﹕": "：", "﹖": "？", "﹗": "！",
}

# Conversions the table must make; checked after it is built.
REQUIRED = {
    "丟": "丢", "鐵": "铁", "體": "体", "劍": "剑", "乾": "干", "著": "着",
    "後": "后", "於": "于", "動": "动", "裝": "装", "「": "‘", "〔": "［", "﹐": "，",
}


class Iconv:
    """One glibc iconv conversion, for single characters."""

    _libc = ctypes.CDLL(ctypes.util.find_library("c"), use_errno=True)
    _libc.iconv_open.restype = ctypes.c_void_p
    _libc.iconv_open.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
    _libc.iconv.restype = ctypes.c_size_t
    _libc.iconv.argtypes = [ctypes.c_void_p] + [
        ctypes.POINTER(ctypes.c_char_p), ctypes.POINTER(ctypes.c_size_t)] * 2

    def __init__(self, to, source):
        self._cd = self._libc.iconv_open(to.encode(), source.encode())
        if self._cd in (None, ctypes.c_void_p(-1).value):
            sys.exit(f"iconv cannot convert {source} to {to}")

    def __call__(self, data):
        """The converted bytes, or None when iconv refuses any of them."""
        self._libc.iconv(self._cd, None, None, None, None)
        capacity = 16
        source = ctypes.create_string_buffer(data, len(data))
        target = ctypes.create_string_buffer(capacity)
        in_ptr = ctypes.cast(source, ctypes.c_char_p)
        out_ptr = ctypes.cast(target, ctypes.c_char_p)
        in_left = ctypes.c_size_t(len(data))
        out_left = ctypes.c_size_t(capacity)
        result = self._libc.iconv(self._cd, ctypes.byref(in_ptr), ctypes.byref(in_left),
                                  ctypes.byref(out_ptr), ctypes.byref(out_left))
        if result == ctypes.c_size_t(-1).value or in_left.value:
            return None
        return target.raw[:capacity - out_left.value]


def gbk_characters():
    """Every GBK double-byte code that iconv decodes: {code: character}."""
    decode = Iconv("UTF-8", "GBK")
    characters = {}
    for lead in LEADS:
        for trail in TRAILS:
            decoded = decode(bytes([lead, trail]))
            if decoded is not None:
                characters[(lead, trail)] = decoded.decode("utf-8")
    return characters


def opencc_forms(characters):
    text = "".join(c + "\n" for c in characters)
    result = subprocess.run(OPENCC_COMMAND, input=text, capture_output=True, text=True, check=True)
    lines = result.stdout.split("\n")[:len(characters)]
    if len(lines) != len(characters):
        sys.exit("opencc gave a different number of lines")
    return {c: out for c, out in zip(characters, lines) if out != c}


def is_gb2312_hanzi(code):
    lead, trail = code
    return 0xB0 <= lead <= 0xF7 and trail >= 0xA1


def unihan_forms(kind):
    """{character: its forms of that kind other than itself}."""
    forms = {}
    with bz2.open(UNIHAN_VARIANTS, "rt", encoding="utf-8") as variants:
        for line in variants:
            fields = line.rstrip("\n").split("\t")
            if len(fields) != 3 or fields[1] != kind:
                continue
            character = chr(int(fields[0][2:], 16))
            targets = [chr(int(t.split("<")[0][2:], 16)) for t in fields[2].split()]
            others = [t for t in targets if t != character]
            if others:
                forms[character] = others
    return forms


def choose_forms(characters):
    """{character: simplified form} for the characters that change."""
    in_gbk = set(characters.values())
    gb2312 = {c for code, c in characters.items() if is_gb2312_hanzi(code)}
    opencc = opencc_forms(list(characters.values()))
    simplified = unihan_forms("kSimplifiedVariant")
    glyph_variants = unihan_forms("kZVariant")
    chosen = {}
    for character in characters.values():
        candidates = [PUNCTUATION.get(character), opencc.get(character)] + simplified.get(character, [])
        if character not in gb2312:
            candidates += [v for v in glyph_variants.get(character, []) if v in gb2312]
        for candidate in candidates:
            if candidate and candidate != character and candidate in in_gbk:
                chosen[character] = candidate
                break
    for character in list(chosen):
        seen = [character]
        while chosen[seen[-1]] in chosen:
            seen.append(chosen[seen[-1]])
            if seen[-1] in seen[:-1]:
                sys.exit(f"conversion cycle: {' -> '.join(seen)}")
        chosen[character] = chosen[seen[-1]]
    return chosen


def build_table():
    characters = gbk_characters()
    code_of = {c: code for code, c in characters.items()}
    chosen = choose_forms(characters)
    table = {}
    for lead in LEADS:
        for trail in TRAILS:
            character = characters.get((lead, trail))
            table[(lead, trail)] = code_of[chosen[character]] if character in chosen else (lead, trail)
    check_table(table, characters, code_of)
    return table, characters


def check_table(table, characters, code_of):
    failures = []
    for cell, target in table.items():
        if target != cell and (target not in characters or table[target] != target):
            failures.append(f"{cell} -> {target} is not a GBK character that stays")
    for source, target in REQUIRED.items():
        if characters[table[code_of[source]]] != target:
            failures.append(f"{source} must become {target}")
    if failures:
        sys.exit("table checks failed:\n  " + "\n  ".join(failures))


def write_table(table, path):
    rows = []
    for lead in LEADS:
        cells = ",".join(f"0x{table[(lead, t)][0]:02X}{table[(lead, t)][1]:02X}" for t in TRAILS)
        rows.append(f"{{{cells}}},  // lead 0x{lead:02X}\n")
    with open(path, "w", encoding="ascii", newline="\n") as out:
        out.write("// Generated by tools/t2s/generate_table.py; do not edit. Regenerate with\n"
                  "//   python3 tools/t2s/generate_table.py src/runtime/TraditionalToSimplifiedTable.inc\n"
                  "// Rows: lead bytes 0x81..0xFE. Cells: trail bytes 0x40..0x7E, then 0x80..0xFE.\n"
                  "// Each cell is a GBK code, lead byte in the high half.\n")
        out.writelines(rows)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    table, characters = build_table()
    write_table(table, sys.argv[1])
    changed = [cell for cell, target in table.items() if target != cell]
    gb2312 = [c for c in changed if is_gb2312_hanzi(c)]
    print(f"{len(changed)} of {len(table)} cells change "
          f"({len(gb2312)} GB 2312 hanzi: {''.join(characters[c] for c in gb2312)})")


if __name__ == "__main__":
    main()
