#!/usr/bin/env python3
"""The names of docs/*.md and of README.md against the tree.

In backticks, a `path/file.ext` must exist (from the root, or from the page's
folder), and a name (`Function`, `TClass::Method`, each part an identifier)
must occur, every part of it, in one of the files named in the same paragraph
or list item, or in the source tree when the paragraph names no file. Pages
describe the code: a name that no longer exists where the page says fails,
with the page, its line and what is missing. Markdown files are not source:
a name written only in a README is not found.
"""
import os
import pathlib
import re
import sys
import tempfile
import unittest

RACINE = pathlib.Path(__file__).resolve().parent.parent.parent

CODE = re.compile(r"`([^`\n]+)`")
CHEMIN = re.compile(r"^[A-Za-z0-9_.-]+(/[A-Za-z0-9_.-]+)*/[A-Za-z0-9_-][A-Za-z0-9_.-]*\.[A-Za-z0-9]+$")
NOM = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*(::~?[A-Za-z_][A-Za-z0-9_]*)*(\(\))?$")
IDENT = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
# Folders that are not the project's sources.
EXCLUS = {".git", "node_modules", "__pycache__"}
SOURCES = {".h", ".hpp", ".hxx", ".cpp", ".cc", ".c", ".itf", ".py", ".txt", ".cmake", ".sh", ".js",
           ".html", ".css", ".xml", ".json", ".in"}


def blocs(texte):
    """(first line, text) of each paragraph or list item outside code fences."""
    courant, debut, dans_code = [], 0, False
    for n, ligne in enumerate(texte.splitlines(), 1):
        if ligne.lstrip().startswith("```"):
            dans_code = not dans_code
            if courant:
                yield debut, "\n".join(courant)
            courant = []
            continue
        if dans_code:
            continue
        nouvel_item = re.match(r"\s*([-*]|\d+\.)\s", ligne) or ligne.startswith("#")
        if not ligne.strip() or nouvel_item:
            if courant:
                yield debut, "\n".join(courant)
            courant = []
            if not ligne.strip():
                continue
        if not courant:
            debut = n
        courant.append(ligne)
    if courant:
        yield debut, "\n".join(courant)


class Arbre:
    """The identifiers of the source tree, read once."""

    def __init__(self, racine):
        self.racine = racine
        self._idents = None
        self._fichiers = {}

    def idents(self):
        if self._idents is None:
            self._idents = set()
            for dossier, sous, fichiers in os.walk(self.racine):
                sous[:] = [d for d in sous if d not in EXCLUS and not d.startswith("build")]
                for f in fichiers:
                    if os.path.splitext(f)[1] in SOURCES or f == "CMakeLists.txt":
                        self._idents |= self.idents_de(pathlib.Path(dossier) / f)
        return self._idents

    def idents_de(self, chemin):
        if chemin not in self._fichiers:
            try:
                texte = chemin.read_text(encoding="utf-8", errors="replace")
            except OSError:
                texte = ""
            self._fichiers[chemin] = set(IDENT.findall(texte))
        return self._fichiers[chemin]


def absents(page, racine, arbre=None, dans_l_arbre=False):
    """What page names that the tree does not hold, one line each.

    dans_l_arbre: a name need only occur somewhere in the source tree (the
    README's paragraphs name files in passing, not as the name's home)."""
    arbre = arbre or Arbre(racine)
    texte = page.read_text(encoding="utf-8")
    nom_page = page.relative_to(racine) if page.is_relative_to(racine) else page
    manques = []
    for ligne, bloc in blocs(texte):
        chemins, noms = [], []
        for code in CODE.findall(bloc):
            code = code.strip()
            if CHEMIN.match(code):
                chemins.append(code)
            elif NOM.match(code):
                noms.append(code)
        fichiers = []
        for c in chemins:
            trouve = next((p for p in (racine / c, page.parent / c) if p.is_file()), None)
            if trouve is None and dans_l_arbre and not (racine / c.split("/")[0]).is_dir():
                continue  # a path of the data root, not of the tree
            if trouve is None:
                manques.append(f"{nom_page}:{ligne}: no file {c}")
            else:
                fichiers.append(trouve)
        for n in noms:
            parties = IDENT.findall(n.removesuffix("()"))
            if chemins and not dans_l_arbre:
                if not fichiers:
                    continue  # the missing file is reported already
                if not any(all(p in arbre.idents_de(f) for p in parties) for f in fichiers):
                    manques.append(f"{nom_page}:{ligne}: {n} not in {', '.join(chemins)}")
            elif dans_l_arbre and n.endswith("_tests") and n.removesuffix("_tests") in arbre.idents():
                continue  # the test program a library folder declares
            elif not all(p in arbre.idents() for p in parties):
                manques.append(f"{nom_page}:{ligne}: {n} not in the tree")
    return manques


class NomsDesPages(unittest.TestCase):
    def test_les_pages_de_docs_nomment_ce_qui_existe(self):
        pages = sorted((RACINE / "docs").glob("*.md"))
        self.assertTrue(pages, "docs/ holds no page")
        arbre = Arbre(RACINE)
        manques = [m for p in pages for m in absents(p, RACINE, arbre)]
        self.assertEqual(manques, [], "\n" + "\n".join(manques))

    def test_le_readme_nomme_ce_qui_existe(self):
        manques = absents(RACINE / "README.md", RACINE, dans_l_arbre=True)
        self.assertEqual(manques, [], "\n" + "\n".join(manques))


class Verification(unittest.TestCase):
    """The check itself, on a small tree of its own."""

    def arbre(self, page):
        dossier = tempfile.TemporaryDirectory()
        self.addCleanup(dossier.cleanup)
        r = pathlib.Path(dossier.name)
        (r / "reseau").mkdir()
        (r / "reseau/Trame.cpp").write_text("void TTrame::Decoder() {}\nint Compter();\n")
        (r / "reseau/Trame.h").write_text("class TTrame { void Decoder(); };\n")
        (r / "base").mkdir()
        (r / "base/Base.cpp").write_text("void Ecrire() {}\n")
        (r / "base/README.md").write_text("Fantome\n")
        (r / "docs").mkdir()
        (r / "docs/page.md").write_text(page)
        return r, absents(r / "docs/page.md", r)

    def test_cas(self):
        cas = [
            # (page, what is reported)
            ("`reseau/Trame.cpp`: `TTrame::Decoder` then `Compter()`.\n", []),
            ("Declared in `reseau/Trame.h`, defined in `reseau/Trame.cpp`: `TTrame::Decoder`.\n", []),
            ("A bare name found anywhere: `Ecrire`.\n", []),
            ("`reseau/Absent.cpp`: `TTrame::Decoder`.\n", ["docs/page.md:1: no file reseau/Absent.cpp"]),
            ("`reseau/Trame.h`: `Compter`.\n", ["docs/page.md:1: Compter not in reseau/Trame.h"]),
            ("`reseau/Trame.cpp`: `TTrame::Ecrire`.\n",
             ["docs/page.md:1: TTrame::Ecrire not in reseau/Trame.cpp"]),
            ("Only in a README: `Fantome`.\n", ["docs/page.md:1: Fantome not in the tree"]),
            # Each item has its own files; a later line is reported at its item.
            ("- `base/Base.cpp`: `Ecrire`\n- `reseau/Trame.cpp`: `Ecrire`\n",
             ["docs/page.md:2: Ecrire not in reseau/Trame.cpp"]),
            # Commands, options and messages are no names; code fences are skipped.
            ("Run `ninja -C build x` with `--filtre=a` and \"Doublons\".\n```\n`Fantome`\n```\n", []),
        ]
        for page, attendu in cas:
            with self.subTest(page=page):
                self.assertEqual(self.arbre(page)[1], attendu)

    def test_le_readme(self):
        # Names anywhere in the tree; paths outside its folders are the data root's.
        cas = [
            ("`reseau/Trame.h`: `Ecrire`, `reseau_tests`.\n", []),
            ("The base `Bases/Ecole.kiv` of the data root.\n", []),
            ("`reseau/Absent.cpp`\n", ["README.md:1: no file reseau/Absent.cpp"]),
            ("`Fantome` and `fantome_tests`\n",
             ["README.md:1: Fantome not in the tree", "README.md:1: fantome_tests not in the tree"]),
        ]
        for page, attendu in cas:
            with self.subTest(page=page):
                r, _ = self.arbre("")
                (r / "reseau/CMakeLists.txt").write_text("tessaron_dossier(reseau)\n")
                (r / "README.md").write_text(page)
                self.assertEqual(absents(r / "README.md", r, dans_l_arbre=True), attendu)

    def test_chemin_relatif_a_la_page(self):
        r, manques = self.arbre("`../reseau/Trame.h`: `TTrame`.\n")
        self.assertEqual(manques, [])


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + sys.argv[1:])
