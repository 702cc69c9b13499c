#!/usr/bin/env python3
"""A second, independent implementation of the class-folder file (.zkd).

It shares no code with the program: it is written from the file layout
alone, so that tests can check that a folder written by the program and one
written by this script read the same, and that each reads the other's files.

    zkd_independent.py read  FOLDER.zkd OUT.json
    zkd_independent.py write IN.json FOLDER.zkd [--filler zero|random]

The JSON is the one of "klassenpilot --dump": "Passwort", "KlassenDaten"
and "Schueler" (the pupils of the class in slot order, each with "Slot").
The writer puts the pupils in class-list order ("Nachname, Vorname",
German dictionary order) and writes the password record of the JSON.
Exit code 0 on success, 1 with a message on stderr otherwise.
"""

import json
import random
import struct
import sys

MAGIC = "KBW-Zeugnis V1.0"
HEAD, PASSWORD, CLASS, PUPIL = 26, 22, 15952, 12328
UNDEFINED_CP1252 = {0x81, 0x8D, 0x8F, 0x90, 0x9D}


def decode(data):
    out = []
    for b in data:
        out.append(chr(b) if b in UNDEFINED_CP1252 else bytes([b]).decode("cp1252"))
    return "".join(out)


def encode(text):
    out = bytearray()
    for c in text:
        if ord(c) in UNDEFINED_CP1252:
            out.append(ord(c))
        else:
            out += c.encode("cp1252")  # raises for characters cp1252 lacks
    return bytes(out)


def shift(data, key, sign):
    return bytes((b + sign * (key + i + 1)) % 256 for i, b in enumerate(data))


class Record:
    def __init__(self, data, shifted=True):
        self.data = data
        self.shifted = shifted

    def byte(self, off):
        return self.data[off]

    def int32(self, off):
        return struct.unpack_from("<i", self.data, off)[0]

    def raw_string(self, off, width):
        length = min(self.data[off], width)
        return self.data[off + 1: off + 1 + length]

    def string(self, off, width, shifted=None):
        raw = self.raw_string(off, width)
        if self.shifted if shifted is None else shifted:
            raw = shift(raw, len(raw), +1)
        return decode(raw)


class Writer:
    def __init__(self, size, filler):
        self.data = bytearray(size)
        self.filler = filler

    def byte(self, off, value):
        self.data[off] = value

    def int32(self, off, value):
        struct.pack_into("<i", self.data, off, value)

    def string(self, off, width, text, shifted=True, key=None):
        raw = encode(text[:width])
        stored = shift(raw, len(raw) if key is None else key, -1) if shifted else raw
        self.data[off] = len(stored)
        self.data[off + 1: off + 1 + len(stored)] = stored
        for i in range(off + 1 + len(stored), off + 1 + width):
            self.data[i] = self.filler()


# ---------------------------------------------------------------- layout

def class_fields():
    """(key, kind, offset, width) of the class record; kind: s shifted
    string, p plain string, b byte, i int32; keys may carry list positions."""
    f = [("Klasse", "s", 0, 10), ("Schuljahr", "s", 11, 11), ("ErstesHalbjahr", "b", 23, 0),
         ("SchuelerAnzahl", "i", 24, 0), ("Ort", "s", 28, 80), ("Datum", "s", 109, 25)]
    for k in range(8):
        f.append((("AbschnittAktiv", k), "b", 135 + k, 0))
        f.append((("Ueberschrift", k), "s", 143 + 256 * k, 255))
    f += [("GeburtsortVerwenden", "b", 2191, 0), ("MonatAusschreiben", "b", 2192, 0),
          ("ZensurenAbschnitt", "b", 2193, 0)]
    for n in range(20):
        f.append((("Faecher", n, "FachAktiv"), "b", 2194 + 82 * n, 0))
        f.append((("Faecher", n, "FachName"), "s", 2194 + 82 * n + 1, 80))
    for g in range(4):
        for n in range(16):
            at = 3834 + 1312 * g + 82 * n
            f.append((("VariableFaecher", g, n, "Flag"), "b", at, 0))
            f.append((("VariableFaecher", g, n, "Name"), "s", at + 1, 80))
    f += [("ZensurenAlsText", "b", 9082, 0), ("KurseUnterstuetzen", "b", 9084, 0)]
    for n in range(35):
        f.append((("Wahlpflichtkurse", n), "s", 9085 + 81 * n, 80))
        f.append((("WahlfreieKurse", n), "s", 11920 + 81 * n, 80))
    f += [("TitelWahlpflicht", "s", 14755, 80), ("TitelWahlfrei", "s", 14836, 80),
          ("NeuAngelegt", "b", 14917, 0), ("AbkuerzungenAusschreiben", "b", 14918, 0),
          ("SchuljahrZahl", "i", 14920, 0), ("VorlageDatei", "s", 14924, 150),
          ("FormularDatei", "p", 15075, 150), ("ZusatztextDatei", "p", 15226, 150)]
    return f


def pupil_fields():
    f = [("Vorname", "s", 1, 80), ("Nachname", "s", 82, 80), ("Weiblich", "b", 163, 0),
         ("Geburtsdatum", "s", 164, 20), ("Geburtsort", "s", 185, 80)]
    for a in range(8):
        f.append((("Abschnitte", a, "Flag"), "b", 266 + 1281 * a, 0))
    for n in range(20):
        f.append((("Zensuren", n), "s", 10514 + 26 * n, 25))
    for n in range(4):
        f.append((("Varianten", n), "s", 11034 + 81 * n, 80))
    for name, base in (("Wahlpflicht", 11358), ("Wahlfrei", 11790)):
        for n in range(4):
            f.append(((name, n, "Gewaehlt"), "b", base + 108 * n, 0))
            f.append(((name, n, "Kurs"), "s", base + 108 * n + 1, 80))
            f.append(((name, n, "Zensur"), "s", base + 108 * n + 82, 25))
    f.append(("DruckAnzahl", "i", 12224, 0))
    return f


def section_offset(a, chunk):
    return 266 + 1281 * a + 1 + 256 * chunk


def new_class():
    """The class data of a new folder."""
    d = {"Klasse": "", "Schuljahr": "1998/99", "ErstesHalbjahr": 1, "SchuelerAnzahl": 1,
         "Ort": "Ort", "Datum": "Datum", "AbschnittAktiv": [1] + [0] * 7,
         "Ueberschrift": ["Arbeitsverhalten"] + [""] * 7, "GeburtsortVerwenden": 0,
         "MonatAusschreiben": 0, "ZensurenAbschnitt": 0,
         "Faecher": [{"FachAktiv": 0, "FachName": ""} for _ in range(20)],
         "VariableFaecher": [[{"Flag": 0, "Name": ""} for _ in range(16)] for _ in range(4)],
         "ZensurenAlsText": 1, "KurseUnterstuetzen": 0,
         "Wahlpflichtkurse": ["Pflichtkurs 1", "Pflichtkurs 2"] + [""] * 33,
         "WahlfreieKurse": ["freier Kurs 1", "freier Kurs 2"] + [""] * 33,
         "TitelWahlpflicht": "Wahlpflichtkurse", "TitelWahlfrei": "wahlfreie Kurse",
         "NeuAngelegt": 0, "AbkuerzungenAusschreiben": 0, "SchuljahrZahl": 0,
         "VorlageDatei": "", "FormularDatei": "", "ZusatztextDatei": ""}
    names = ["Mathematik (Kurs: A)", "Mathematik (Kurs: B)", "Mathematik (Kurs: C)"]
    for n, name in enumerate(names):
        d["VariableFaecher"][0][n]["Name"] = name
    d["VariableFaecher"][1][0]["Name"] = "Werte und Normen"
    d["VariableFaecher"][1][1]["Name"] = "Religion"
    return d


def new_pupil():
    course = lambda: {"Gewaehlt": 0, "Kurs": "", "Zensur": ""}
    return {"Vorname": "", "Nachname": "", "Weiblich": 0, "Geburtsdatum": "", "Geburtsort": "",
            "Abschnitte": [{"Flag": 0, "Text": ""} for _ in range(8)], "Zensuren": [""] * 20,
            "Varianten": [""] * 4, "Wahlpflicht": [course() for _ in range(4)],
            "Wahlfrei": [course() for _ in range(4)], "DruckAnzahl": 0}


def get(obj, key):
    for part in key if isinstance(key, tuple) else (key,):
        obj = obj[part]
    return obj


def put(obj, key, value):
    parts = key if isinstance(key, tuple) else (key,)
    for part in parts[:-1]:
        obj = obj[part]
    obj[parts[-1]] = value


def merge(default, given):
    """`given` laid over `default`: missing keys and list entries keep the default."""
    if isinstance(default, dict):
        return {k: merge(v, given[k]) if k in given else v for k, v in default.items()}
    if isinstance(default, list):
        return [merge(d, given[i]) if i < len(given) else d for i, d in enumerate(default)]
    return given


# ---------------------------------------------------------------- reading

def read_record(rec, fields, target):
    for key, kind, off, width in fields:
        if kind == "b":
            value = rec.byte(off)
        elif kind == "i":
            value = rec.int32(off)
        else:
            value = rec.string(off, width, shifted=(kind == "s"))
        put(target, key, value)


def read(path):
    data = open(path, "rb").read()
    if len(data) < HEAD or Record(data[:HEAD]).string(0, 25) != MAGIC:
        raise ValueError("keine Zeugnismappe")
    base = HEAD + PASSWORD + CLASS
    rest = min(len(data), base + 40 * (PASSWORD + PUPIL)) - base
    if rest < 0 or rest % (PASSWORD + PUPIL):
        raise ValueError("Datei endet mitten in einem Satz")
    pw = Record(data[HEAD:HEAD + PASSWORD], shifted=False)
    password = {"Flag": pw.byte(21), "Text": pw.string(0, 20)}

    klasse = new_class()
    read_record(Record(data[HEAD + PASSWORD:base]), class_fields(), klasse)
    pupils = {}
    at = base
    for slot in range(1, rest // (PASSWORD + PUPIL) + 1):
        copy = Record(data[at:at + PASSWORD])
        text = decode(shift(copy.raw_string(0, 20), 2 * slot, +1))
        if copy.byte(21) != password["Flag"] or text.lower() != password["Text"].lower():
            raise ValueError("Passwortkopie vor Schüler %d stimmt nicht" % slot)
        rec = Record(data[at + PASSWORD:at + PASSWORD + PUPIL])
        pupil = new_pupil()
        read_record(rec, pupil_fields(), pupil)
        for a in range(8):
            pupil["Abschnitte"][a]["Text"] = "".join(
                rec.string(section_offset(a, c), 255) for c in range(5))
        pupils[slot] = (rec.byte(0), pupil)
        at += PASSWORD + PUPIL

    count = max(0, min(klasse["SchuelerAnzahl"], 40))
    listed = []
    for slot in range(1, count + 1):
        if slot in pupils and pupils[slot][0]:
            listed.append(dict({"Slot": slot}, **pupils[slot][1]))
    return {"type": "Zeugnismappe", "Passwort": password, "KlassenDaten": klasse,
            "Schueler": listed}


# ---------------------------------------------------------------- writing

def german_key(text):
    folded = text.lower()
    for a, b in (("ä", "a"), ("ö", "o"), ("ü", "u"), ("ß", "ss")):
        folded = folded.replace(a, b)
    return (folded, text)


def write_record(w, fields, source):
    for key, kind, off, width in fields:
        value = get(source, key)
        if kind == "b":
            w.byte(off, value)
        elif kind == "i":
            w.int32(off, value)
        else:
            w.string(off, width, value, shifted=(kind == "s"))


def write(folder, path, filler):
    password = merge({"Flag": 0, "Text": ""}, folder.get("Passwort", {}))
    if not password["Flag"]:
        password = {"Flag": 0, "Text": ""}
    klasse = merge(new_class(), folder.get("KlassenDaten", {}))
    pupils = [merge(new_pupil(), p) for p in folder.get("Schueler", [])]
    pupils.sort(key=lambda p: german_key(p["Nachname"] + ", " + p["Vorname"]))

    head = Writer(HEAD, filler)
    head.string(0, 25, MAGIC)
    pw = Writer(PASSWORD, filler)
    pw.string(0, 20, password["Text"], shifted=False)
    pw.byte(21, password["Flag"])
    cls = Writer(CLASS, filler)
    write_record(cls, class_fields(), klasse)
    out = bytes(head.data) + bytes(pw.data) + bytes(cls.data)

    for position, pupil in enumerate(pupils, start=1):
        copy = Writer(PASSWORD, filler)
        copy.string(0, 20, password["Text"], key=2 * position)
        copy.byte(21, password["Flag"])
        rec = Writer(PUPIL, filler)
        rec.byte(0, 1)
        write_record(rec, pupil_fields(), pupil)
        for a in range(8):
            text = pupil["Abschnitte"][a]["Text"][:1275]
            for c in range(5):
                rec.string(section_offset(a, c), 255, text[255 * c:255 * (c + 1)])
        out += bytes(copy.data) + bytes(rec.data)
    with open(path, "wb") as f:
        f.write(out)


def main(argv):
    try:
        if len(argv) >= 3 and argv[0] == "read":
            with open(argv[2], "w", encoding="utf-8") as f:
                json.dump(read(argv[1]), f, ensure_ascii=False, indent=1)
            return 0
        if len(argv) >= 3 and argv[0] == "write":
            fill = argv[4] if len(argv) >= 5 and argv[3] == "--filler" else "zero"
            rng = random.Random(4711)
            filler = (lambda: rng.randrange(255)) if fill == "random" else (lambda: 0)
            with open(argv[1], encoding="utf-8") as f:
                write(json.load(f), argv[2], filler)
            return 0
    except (ValueError, OSError, UnicodeError, KeyError, struct.error) as e:
        print("zkd_independent: %s" % e, file=sys.stderr)
        return 1
    print(__doc__, file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
