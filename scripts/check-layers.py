#!/usr/bin/env python3
"""Checks every #include "engine/..." and "app/..." against the library table cmake/layers.txt.

A file belongs to the library whose folder holds it; a test under tests/<folder> belongs to the
library of engine/<folder> (tests/app/<area>: of app/<area>). It may include headers of its own library, of the libraries of its row and of
everything below those; tests may also include the test-only libraries (test doubles), which no
program library may use. tests/support, tests/fuzz and bench/ use the whole engine. Engine files
include no widget header. Prints each forbidden include with its file and line; exit status 1.
"""
import os
import re
import sys

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
table = os.path.join(root, 'cmake', 'layers.txt')

folder_of, deps_of, lib_at, test_only = {}, {}, {}, set()
for number, line in enumerate(open(table, encoding='utf-8'), 1):
    line = line.split('#', 1)[0].split()
    if not line:
        continue
    if len(line) < 3:
        sys.exit(f'{table}:{number}: a row needs a library, a folder and its edges (or -)')
    lib, folder, deps = line[0], line[1], [d for d in line[2:] if d not in ('-', 'test-only')]
    folder_of[lib], deps_of[lib], lib_at[folder] = folder, deps, lib
    if 'test-only' in line[2:]:
        test_only.add(lib)

for lib, deps in deps_of.items():
    for d in deps:
        if d not in deps_of:
            sys.exit(f'{table}: {lib} uses {d}, which has no row')
        if d in test_only and lib not in test_only:
            sys.exit(f'{table}: {lib} uses the test-only library {d}; only tests and benchmarks may')


def closure(lib, seen=None):
    seen = set() if seen is None else seen
    if lib not in seen:
        seen.add(lib)
        for d in deps_of[lib]:
            closure(d, seen)
    return seen


def widget_headers():
    for base in ('/usr/include/x86_64-linux-gnu/qt5/QtWidgets', '/usr/include/qt5/QtWidgets'):
        if os.path.isdir(base):
            return set(os.listdir(base)) | {'QtWidgets'}
    return {'QtWidgets', 'QWidget', 'QApplication', 'QMainWindow', 'QDialog', 'QMessageBox'}


widgets = widget_headers()
include_re = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
faults = []


def owner(rel):
    """The library a source or test file belongs to, '*' for whole-engine users, None if none."""
    parts = rel.split('/')
    if parts[0] == 'bench' or rel.startswith('tests/support/') or rel.startswith('tests/fuzz/'):
        return '*'
    if parts[0] == 'tests':
        folder = os.path.dirname(rel[len('tests/'):])
        # tests/<area>/<lib>/support/ helpers belong to the folder above them.
        while folder.endswith('/support') or folder == 'support':
            folder = os.path.dirname(folder)
        # tests/<folder> tests engine/<folder>; tests/app/<area> tests app/<area>.
        for candidate in ('engine/' + folder, folder):
            if candidate in lib_at:
                return lib_at[candidate]
        return None
    return lib_at.get(os.path.dirname(rel))


for top in ('engine', 'app', 'tests', 'bench'):
    for dirpath, dirnames, filenames in os.walk(os.path.join(root, top)):
        dirnames[:] = [d for d in dirnames if d != 'corpus' and d != 'data']
        for name in filenames:
            if not name.endswith(('.h', '.cpp')):
                continue
            rel = os.path.relpath(os.path.join(dirpath, name), root)
            lib = owner(rel)
            if lib is None:
                if top in ('engine', 'tests'):
                    faults.append(f'{rel}: lies in no library folder of cmake/layers.txt')
                continue
            allowed = None if lib == '*' else closure(lib)
            # Tests may use the test doubles (and what those use) beside their own library.
            if allowed is not None and top == 'tests':
                for double in test_only:
                    closure(double, allowed)
            for number, line in enumerate(open(os.path.join(dirpath, name), encoding='utf-8', errors='replace'), 1):
                m = include_re.match(line)
                if not m:
                    continue
                kind, path = m.groups()
                if kind == '<':
                    if top == 'engine' and path.split('/')[-1] in widgets:
                        faults.append(f'{rel}:{number}: engine code includes the widget header <{path}>')
                    continue
                if not path.startswith(('engine/', 'app/')):
                    continue
                target = lib_at.get(os.path.dirname(path))
                if target is None:
                    faults.append(f'{rel}:{number}: "{path}" lies in no library folder of cmake/layers.txt')
                elif allowed is not None and target not in allowed:
                    faults.append(f'{rel}:{number}: {lib} -> {target} is not an allowed edge ("{path}")')

for f in faults:
    print(f)
if faults:
    print(f'{len(faults)} include(s) break the library table cmake/layers.txt', file=sys.stderr)
    sys.exit(1)
print('library layers: every include follows cmake/layers.txt')
