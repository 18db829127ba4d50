#!/usr/bin/env python3
"""Fails when a text the user sees lacks a finished translation in any shipped language.

lupdate scans app/ and engine/ into temporary copies of resources/translations/*.ts, so the
repository is left as it is; every message that is new, unfinished, empty or has lost or gained
a %-placeholder is listed (for a count, each of its plural forms). With --update the same lupdate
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
        problems = [p for f in originals for p in problems_in(f)]
    else:
        scratch = tempfile.mkdtemp(prefix="kx-translations-")
        try:
            copies = [shutil.copy(path, scratch) for path in originals]
            run_lupdate(lupdate, copies)
            problems = [p for f in copies for p in problems_in(f)]
        finally:
            shutil.rmtree(scratch, ignore_errors=True)

    if problems:
        print("check-translations: %d message(s) need a translation:" % len(problems))
        for line in problems:
            print("  " + line)
        if not args.update:
            print("Run python3 scripts/check-translations.py --update, then translate the listed texts.")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
