#!/usr/bin/env python3
"""Fails when a text the user sees lacks a finished translation in any shipped language.

lupdate scans app/ and engine/ into temporary copies of resources/translations/*.ts, so the
repository is left as it is; every message that is new, unfinished, empty or has lost or gained
a %-placeholder is listed (for a count, each of its plural forms), and so is one that reads as a
word cut short: "Hinzu..." where the language's word is "Hinzufügen". With --update the same lupdate
run writes the real files instead (new texts come in unfinished, vanished ones are dropped),
ready for translating.

English is the language of the sources; its file holds only the texts with a count (%n), whose
singular the sources cannot say.
"""

import argparse
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TRANSLATIONS = os.path.join(ROOT, "resources", "translations")
SCANNED = ["app", "engine"]
PLACEHOLDER = re.compile(r"%L?(\d+)")
ELLIPSIS = re.compile(r"(\.\.\.|…)\s*$")
WORD = re.compile(r"\w+")
# Scripts written without blanks between words: there a prefix says nothing about a cut.
UNSPACED = re.compile(r"[\u3040-\u30ff\u3400-\u9fff\uf900-\ufaff]")
# Letters a word must run on past the short form before the short form counts as cut: fewer are an
# inflection ("Eigene" beside "eigener").
CUT_LETTERS = 3


def find_lupdate():
    for candidate in ("lupdate", "lupdate-qt5", "/usr/lib/qt5/bin/lupdate",
                      "/usr/lib/x86_64-linux-gnu/qt5/bin/lupdate"):
        path = shutil.which(candidate)
        if path:
            return path
    return None


SOURCE_LANGUAGE = "en"


def run_lupdate(lupdate, ts_files):
    # The source language's file takes the plural forms alone; the others every text.
    for files, options in (([f for f in ts_files if language_of(f) != SOURCE_LANGUAGE], []),
                           ([f for f in ts_files if language_of(f) == SOURCE_LANGUAGE], ["-pluralonly"])):
        if not files:
            continue
        # -I: the sources include each other from the root; without it lupdate cannot see a class's
        # namespace and files its texts under a context the program never asks for.
        command = [lupdate, "-silent", "-no-obsolete", "-locations", "none", "-I", ROOT] + options
        command += [os.path.join(ROOT, folder) for folder in SCANNED]
        command += ["-ts"] + files
        result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if result.returncode != 0:
            sys.exit("check-translations: lupdate failed:\n" + result.stdout)


def language_of(ts_path):
    return os.path.basename(ts_path)[len("vantorel_"):-len(".ts")]


def problems_in(ts_path):
    language = language_of(ts_path)
    found = []
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            source = message.findtext("source", "")
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "missing"
            if message.get("numerus") == "yes":
                # One text per plural form of the language.
                forms = [f.text or "" for f in translation.iter("numerusform")] if translation is not None else []
            else:
                forms = [translation.text or ""] if translation is not None else []
            if kind or not forms or not all(forms):
                why = "untranslated"
            elif any(set(PLACEHOLDER.findall(source)) != set(PLACEHOLDER.findall(f)) for f in forms):
                why = "placeholders differ"
            else:
                continue
            found.append("%s: %s: %r (%s)" % (language, name, source, why))
    return found


def shown(text):
    """The text as a menu shows it: no mnemonic marks."""
    text = re.sub(r"\(&\w\)", "", text)
    return text.replace("&&", "\0").replace("&", "").replace("\0", "&")


def stem(text):
    """A text without its mnemonic, closing ellipsis or colon, for comparing variants of one text."""
    return re.sub(r"(\.\.\.|…|:|：)\s*$", "", shown(text).strip()).strip().lower()


def cut_words(ts_path):
    """Translations whose last word is a longer word of the same file cut short.

    A cut hides in two places: before a closing ellipsis ("Hinzu..."), where the word never stands
    whole elsewhere in the language; and beside a variant of the same text ("Add..." and "&Add"),
    whose translation is the longer word."""
    language = language_of(ts_path)
    entries = []
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type", ""):
                continue
            texts = [f.text or "" for f in translation.iter("numerusform")] or [translation.text or ""]
            entries += [(name, message.findtext("source", ""), t) for t in texts if t]
    words, whole = set(), set()
    for _, _, text in entries:
        text = shown(text)
        for match in WORD.finditer(text):
            words.add(match.group(0).lower())
            if not ELLIPSIS.match(text[match.end():]):
                whole.add(match.group(0).lower())

    def runs_on(short, longer):
        return len(longer) - len(short) >= CUT_LETTERS

    def last_word(text, standing_whole=()):
        found = WORD.findall(text)
        word = found[-1].lower() if found else ""
        return "" if UNSPACED.search(word) or word in standing_whole else word

    found = []
    by_source = {}
    for name, source, text in entries:
        by_source.setdefault(stem(source), []).append(text)
        if not ELLIPSIS.search(shown(text)):
            continue
        word = last_word(ELLIPSIS.sub("", shown(text)), whole)
        if word and any(w.startswith(word) and runs_on(word, w) for w in words):
            found.append("%s: %s: %r (%r reads as a word cut short)" % (language, name, source, text))
    flagged = {line.split(" (")[0] for line in found}
    for name, source, text in entries:
        if "%s: %s: %r" % (language, name, source) in flagged:
            continue
        short = stem(text)
        word = last_word(short)
        if not word:
            continue
        for other in by_source[stem(source)]:
            longer = stem(other)
            if longer.startswith(short) and longer != short:
                rest = WORD.match(longer[len(short):])
                if rest and runs_on("", rest.group(0)):
                    found.append("%s: %s: %r (%r is %r cut short)" % (language, name, source, text, other))
                    break
    return sorted(set(found))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--update", action="store_true",
                        help="bring resources/translations/*.ts up to date with the sources")
    args = parser.parse_args()

    lupdate = find_lupdate()
    if not lupdate:
        sys.exit("check-translations: lupdate not found (Debian package qttools5-dev-tools)")
    originals = sorted(glob.glob(os.path.join(TRANSLATIONS, "vantorel_*.ts")))
    if not originals:
        sys.exit("check-translations: no translations in " + TRANSLATIONS)

    if args.update:
        run_lupdate(lupdate, originals)
        problems = [p for f in originals for p in problems_in(f) + cut_words(f)]
    else:
        scratch = tempfile.mkdtemp(prefix="kx-translations-")
        try:
            copies = [shutil.copy(path, scratch) for path in originals]
            run_lupdate(lupdate, copies)
            problems = [p for f in copies for p in problems_in(f) + cut_words(f)]
        finally:
            shutil.rmtree(scratch, ignore_errors=True)

    if problems:
        print("check-translations: %d message(s) need a translation or a fix:" % len(problems))
        for line in problems:
            print("  " + line)
        if not args.update:
            print("Run python3 scripts/check-translations.py --update, then translate the listed texts.")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
