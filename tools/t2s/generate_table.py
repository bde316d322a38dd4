#!/usr/bin/env python3
"""Writes the traditional-to-simplified table of GBK codes (a C++ include file).

Usage: python3 tools/t2s/generate_table.py src/runtime/TraditionalToSimplifiedTable.inc

The table has one row per lead byte 0x81..0xFE and one cell per trail byte
0x40..0x7E, 0x80..0xFE; a cell holds the GBK code of the simplified form of its
character, or its own code. Needs Debian's opencc and unicode-data packages,
which only this generator uses; the build reads the committed output.

Sources, for each GBK character (decoded by the C library's iconv), in order:
  1. PUNCTUATION below.
  2. OpenCC's character conversion (`opencc -c t2s.json`, one character a line).
  3. Unihan's kSimplifiedVariant.
  4. Variants whose standard form is in GB 2312, for a character outside it:
     Unihan's kZVariant (戸 -> 户), kSemanticVariant (砲 -> 炮) and
     kSpecializedSemanticVariant; OpenCC's simplified-to-traditional
     characters read backwards (揹 is a traditional form of 背); and
     VARIANT_TABLE_1955. Raw variant data pairs different words (妳 -> 奶), so
     EXCLUDED_VARIANTS drops reviewed pairs and VARIANT_CHOICE picks one where
     a character has several.
A character that is a standard form itself (any GB 2312 character, or one that
Unihan lists among its own simplified forms: 覆 -> 复 覆) changes only where
OpenCC's character conversion changes it, less KEPT_STANDARD, plus
REVIEWED_STANDARD. The first candidate that is a GBK double-byte character is
taken. A target that is converted in turn is followed to its end, so no chain
remains. Each changed cell records the source that justified it.

`--candidates` lists the variant candidates with their Unihan definitions, for
reviewing EXCLUDED_VARIANTS and VARIANT_CHOICE.
"""

import bz2
import ctypes
import ctypes.util
import os
import subprocess
import sys
import tempfile

LEADS = range(0x81, 0xFF)
TRAILS = list(range(0x40, 0x7F)) + list(range(0x80, 0xFF))
UNIHAN_VARIANTS = "/usr/share/unicode/Unihan_Variants.txt.bz2"
UNIHAN_READINGS = "/usr/share/unicode/Unihan_Readings.txt.bz2"
OPENCC_COMMAND = ["opencc", "-c", "t2s.json"]
OPENCC_SIMPLIFIED_TO_TRADITIONAL = "/usr/share/opencc/STCharacters.ocd2"
VARIANT_KINDS = ["kZVariant", "kSemanticVariant", "kSpecializedSemanticVariant"]
CELLS_PER_LINE = len(TRAILS)

# Quotation marks and brackets written the traditional way, and the small
# forms of sentence punctuation, become the forms simplified text uses: the
# small forms become their full-width compatibility equivalents.
PUNCTUATION = {
    "「": "‘", "」": "’", "『": "“", "』": "”", "〔": "［", "〕": "］",
    "﹐": "，", "﹑": "、", "﹒": "．", "﹔": "；", "﹕": "：", "﹖": "？", "﹗": "！",
}

# Standard characters that OpenCC's character table turns into another one
# although its phrase table keeps them in their own words (蒜薹, 哪吒, 宫商角徵羽).
KEPT_STANDARD = "薹吒徵"

# Standard characters that traditional text mostly writes for another one:
# 著 is the aspect particle 着 there (看著); OpenCC changes it only in phrases.
REVIEWED_STANDARD = {"著": "着"}

# Variants with their standard forms from the First Batch of Variant Forms
# (1955) that neither Unihan nor OpenCC lists.
VARIANT_TABLE_1955 = {"鎗": "枪", "銲": "焊", "踫": "碰", "姪": "侄"}

# Variant pairs that must not convert, by group.
EXCLUDED_VARIANTS = [
    # Forms of "you" whose variants are other words (妳 -> 奶, 袮 -> 祢); OpenCC keeps them.
    "妳袮",
    # Characters of their own in simplified text: 卍, 丼 (rice bowl), 吋 (inch),
    # 神祇, 欸乃, 嗞嗞, 拃, and the place names 埇桥, 埼玉, 猇亭, 湑水.
    "卍丼吋祇欸嗞拃埇埼猇湑",
    # The GB 2312 variant is a different word: 刓 trim -> 园, 絣 baste -> 背,
    # 鸜 mynah -> 朐, 矰 corded arrow -> 蹭, 躭 delay -> 眈 (not 耽), and the like.
    "刓咥咮唅啍喐侚傜恊摴廌耏矰絣繲褟襮踦蹧躭阨雝鴄鷩鸜臇艑汫虓陭菑渨",
    # Radicals and components, whose variant is another radical.
    "冋坰尣彑爫牜辵",
]

# The variant meant in modern text, where the sources give several in GB 2312.
VARIANT_CHOICE = {
    "偺": "咱", "喒": "咱", "巤": "鬣", "弌": "一", "扵": "于", "抍": "拯", "敁": "掂",
    "栢": "柏", "櫂": "棹", "氷": "冰", "燿": "耀", "牠": "它", "煖": "暖", "胷": "胸",
    "艸": "草",
}

# Conversions the table must make (or, mapped to themselves, must not); checked
# after it is built.
REQUIRED = {
    "丟": "丢", "鐵": "铁", "體": "体", "劍": "剑", "乾": "干", "著": "着",
    "後": "后", "於": "于", "動": "动", "裝": "装", "「": "‘", "〔": "［", "﹐": "，",
    "砲": "炮", "鎗": "枪", "燄": "焰", "揹": "背", "銲": "焊", "踫": "碰", "籐": "藤",
    "煖": "暖", "囘": "回", "倣": "仿", "姪": "侄",
    "覆": "覆", "藉": "藉", "阪": "阪", "薹": "薹", "吒": "吒", "幺": "幺", "徵": "徵",
    "戠": "戠", "妳": "妳",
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


def unihan_field(path, kind):
    """{character: the raw value of that Unihan field}."""
    values = {}
    with bz2.open(path, "rt", encoding="utf-8") as unihan:
        for line in unihan:
            fields = line.rstrip("\n").split("\t")
            if len(fields) == 3 and fields[1] == kind:
                values[chr(int(fields[0][2:], 16))] = fields[2]
    return values


def unihan_forms(kind):
    """{character: its forms of that kind, in Unihan's order}."""
    return {character: [chr(int(t.split("<")[0][2:], 16)) for t in value.split()]
            for character, value in unihan_field(UNIHAN_VARIANTS, kind).items()}


def opencc_traditional_forms():
    """{simplified character: its traditional forms} from OpenCC's dictionary."""
    with tempfile.TemporaryDirectory() as directory:
        text = os.path.join(directory, "STCharacters.txt")
        subprocess.run(["opencc_dict", "-i", OPENCC_SIMPLIFIED_TO_TRADITIONAL, "-o", text,
                        "-f", "ocd2", "-t", "text"], check=True)
        with open(text, encoding="utf-8") as dictionary:
            return {simplified: forms.split() for simplified, forms in
                    (line.rstrip("\n").split("\t") for line in dictionary)}


class Sources:
    """The mappings each character's candidates come from."""

    def __init__(self, characters):
        self.in_gbk = set(characters.values())
        self.gb2312 = {c for code, c in characters.items() if is_gb2312_hanzi(code)}
        self.opencc = opencc_forms(list(characters.values()))
        self.simplified = unihan_forms("kSimplifiedVariant")
        self.variants = {kind: unihan_forms(kind) for kind in VARIANT_KINDS}
        self.opencc_backwards = {}
        for simplified, forms in opencc_traditional_forms().items():
            for form in forms:
                if form != simplified:
                    self.opencc_backwards.setdefault(form, []).append(simplified)
        self.excluded = set("".join(EXCLUDED_VARIANTS))

    def is_standard(self, character):
        return character in self.gb2312 or character in self.simplified.get(character, [])

    def standard_variants(self, character):
        """[(source, GB 2312 form)] for a variant character outside GB 2312."""
        found = [(f"Unihan {kind}", v) for kind in VARIANT_KINDS
                 for v in self.variants[kind].get(character, [])]
        found += [("OpenCC STCharacters, backwards", v)
                  for v in self.opencc_backwards.get(character, [])]
        if character in VARIANT_TABLE_1955:
            found.append(("First Batch of Variant Forms (1955)", VARIANT_TABLE_1955[character]))
        return [(source, v) for source, v in found if v in self.gb2312 and v != character]

    def candidates(self, character):
        """(source, form) pairs in the order they are tried; variants are only
        weighed for a character that no earlier source converts."""
        if character in PUNCTUATION:
            yield "punctuation", PUNCTUATION[character]
            return
        if self.is_standard(character):
            if character in REVIEWED_STANDARD:
                yield "reviewed standard character", REVIEWED_STANDARD[character]
            elif character not in KEPT_STANDARD and character in self.opencc:
                yield "OpenCC t2s", self.opencc[character]
            return
        yield "OpenCC t2s", self.opencc.get(character)
        for form in self.simplified.get(character, []):
            yield "Unihan kSimplifiedVariant", form
        if character in self.excluded:
            return
        variants = self.standard_variants(character)
        if len({v for _, v in variants}) > 1:
            if character not in VARIANT_CHOICE:
                sys.exit(f"{character} has several standard variants "
                         f"{''.join(v for _, v in variants)}: choose in VARIANT_CHOICE or exclude")
            variants = [(source, v) for source, v in variants if v == VARIANT_CHOICE[character]]
        yield from variants

    def converts_before_variants(self, character):
        return self.is_standard(character) or any(
            form and form != character and form in self.in_gbk
            for form in [self.opencc.get(character)] + self.simplified.get(character, []))


def choose_forms(sources, characters):
    """{character: (simplified form, source)} for the characters that change."""
    chosen = {}
    for character in characters.values():
        for source, candidate in sources.candidates(character):
            if candidate and candidate != character and candidate in sources.in_gbk:
                chosen[character] = (candidate, source)
                break
    for character in list(chosen):
        seen = [character]
        while chosen[seen[-1]][0] in chosen:
            seen.append(chosen[seen[-1]][0])
            if seen[-1] in seen[:-1]:
                sys.exit(f"conversion cycle: {' -> '.join(seen)}")
        if len(seen) > 1:
            chosen[character] = (chosen[seen[-1]][0], chosen[character][1])
    return chosen


def print_candidates(sources, characters):
    """The variant candidates of the characters no other source converts."""
    definitions = unihan_field(UNIHAN_READINGS, "kDefinition")
    for character in sorted(characters.values()):
        if sources.converts_before_variants(character):
            continue
        for source, variant in sources.standard_variants(character):
            mark = "excluded " if character in sources.excluded else ""
            print(f"{mark}{character} -> {variant}  [{source}]  "
                  f"{definitions.get(character, '')[:40]} | {definitions.get(variant, '')[:40]}")


def build_table(characters, chosen):
    code_of = {c: code for code, c in characters.items()}
    table = {}
    for lead in LEADS:
        for trail in TRAILS:
            character = characters.get((lead, trail))
            table[(lead, trail)] = code_of[chosen[character][0]] if character in chosen else (lead, trail)
    check_table(table, characters, code_of, chosen)
    return table


def check_table(table, characters, code_of, chosen):
    failures = []
    for cell, target in table.items():
        if target != cell and (target not in characters or table[target] != target):
            failures.append(f"{cell} -> {target} is not a GBK character that stays")
        if target != cell and not chosen.get(characters[cell], (None, None))[1]:
            failures.append(f"{characters[cell]} -> {characters[target]} has no source")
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
    characters = gbk_characters()
    sources = Sources(characters)
    if sys.argv[1] == "--candidates":
        print_candidates(sources, characters)
        return
    chosen = choose_forms(sources, characters)
    table = build_table(characters, chosen)
    write_table(table, sys.argv[1])
    changed = [cell for cell, target in table.items() if target != cell]
    gb2312 = [c for c in changed if is_gb2312_hanzi(c)]
    print(f"{len(changed)} of {len(table)} cells change "
          f"({len(gb2312)} GB 2312 hanzi: {''.join(characters[c] for c in gb2312)})")
    by_source = {}
    for cell in changed:
        by_source.setdefault(chosen[characters[cell]][1], []).append(characters[cell])
    for source, changing in sorted(by_source.items(), key=lambda item: -len(item[1])):
        print(f"  {len(changing):5}  {source}: {''.join(changing[:12])}")


if __name__ == "__main__":
    main()
