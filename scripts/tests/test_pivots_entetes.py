#!/usr/bin/env python3
"""The pivots of the headers check on small trees of their own: a header gets
a pivot only when it reads the whole pivot anyway, and the sum of a
precompiled header is the same in every clone."""
import os
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
import pivots_entetes as pe  # noqa: E402

GROS = "".join(f"int f{i}();\n" for i in range(100))

# lourd/Base.h is large and read by most; each other header shows one case.
ARBRE = {
    "lourd/Base.h": "#pragma once\n#include <vector>\n" + GROS,
    "lourd/Table.h": '#pragma once\n// a comment\n#include "lourd/Base.h"\n\nint table();\n',
    "a/Direct.h": '#pragma once\n#include "lourd/Base.h"\nint a();\n',
    "a/Indirect.h": '#pragma once\n#include <string>\n#include "lourd/Table.h"\nint b();\n',
    # Code before an include: read alone, its first lines come before Base.h.
    "a/CodeAvant.h": '#pragma once\nstruct X;\n#include "lourd/Base.h"\n',
    "a/MacroAvant.h": '#pragma once\n#define N 1\n#include "lourd/Base.h"\n',
    # Included only under a condition: not certain to be read.
    "a/Conditionnel.h": '#pragma once\n#if defined(X)\n#include "lourd/Base.h"\n#endif\nint c();\n',
    # A generated header cannot be scanned: it leads nowhere.
    "a/Genere.h": '#pragma once\n#include "school/interfaces/ServiceGenere.h"\nint d();\n',
    "a/Seul.h": "#pragma once\nint e();\n",
    # Includes that loop back do not stop the scan.
    "b/Boucle1.h": '#pragma once\n#include "b/Boucle2.h"\n#include "lourd/Base.h"\n',
    "b/Boucle2.h": '#pragma once\n#include "b/Boucle1.h"\n',
}


class Pivots(unittest.TestCase):
    def choisir(self, arbre, **options):
        with tempfile.TemporaryDirectory() as d:
            for chemin, texte in arbre.items():
                (pathlib.Path(d) / chemin).parent.mkdir(parents=True, exist_ok=True)
                (pathlib.Path(d) / chemin).write_text(texte)
            ferme, lignes, propres = pe.fermetures(d, list(arbre))
            return pe.choisir(list(arbre), ferme, lignes, propres,
                              options.get("nombre", 4), options.get("gain_minimum", 0))

    def test_un_pivot_pour_ceux_qui_le_lisent_entier(self):
        pivot = self.choisir(ARBRE)
        cas = [
            ("a/Direct.h", "lourd/Base.h"),
            ("a/Indirect.h", "lourd/Base.h"),
            ("lourd/Table.h", "lourd/Base.h"),
            ("b/Boucle1.h", "lourd/Base.h"),
            ("b/Boucle2.h", "lourd/Base.h"),
            ("lourd/Base.h", ""),  # never its own
            ("a/CodeAvant.h", ""),
            ("a/MacroAvant.h", ""),
            ("a/Conditionnel.h", ""),
            ("a/Genere.h", ""),
            ("a/Seul.h", ""),
        ]
        for entete, attendu in cas:
            with self.subTest(entete=entete):
                self.assertEqual(pivot[entete], attendu)

    def test_pivot_plus_large_quand_il_epargne_plus(self):
        # Table.h brings Base.h and more: those that read Table.h take it.
        arbre = dict(ARBRE)
        arbre["lourd/Table.h"] = '#pragma once\n#include "lourd/Base.h"\n' + GROS.replace("f", "g")
        arbre["a/Indirect2.h"] = '#pragma once\n#include "lourd/Table.h"\n'
        arbre["a/Indirect3.h"] = '#pragma once\n#include "a/Indirect2.h"\n'
        pivot = self.choisir(arbre)
        self.assertEqual(pivot["a/Indirect.h"], "lourd/Table.h")
        self.assertEqual(pivot["a/Indirect2.h"], "lourd/Table.h")
        self.assertEqual(pivot["a/Direct.h"], "lourd/Base.h")

    def test_aucun_pivot_sous_le_gain_minimum(self):
        self.assertEqual(set(self.choisir(ARBRE, gain_minimum=10 ** 6).values()), {""})
        self.assertEqual(set(self.choisir(ARBRE, nombre=0).values()), {""})


class Somme(unittest.TestCase):
    def somme_dans(self, dossier, contenu):
        racine = pathlib.Path(dossier) / "clone"
        construction = racine / "build-ci"
        (racine / "a").mkdir(parents=True)
        construction.mkdir()
        (racine / "a" / "X.h").write_text(contenu)
        (construction / "G.h").write_text("int g();\n")
        depfile = construction / "p.d"
        depfile.write_text(f"{construction}/p.pch: {construction}/G.h \\\n  {racine}/a/X.h\n")
        return pe.somme(str(depfile), str(racine), str(construction), "clang++ -O0")

    def test_meme_somme_dans_deux_clones_autre_si_un_fichier_change(self):
        with tempfile.TemporaryDirectory() as un, tempfile.TemporaryDirectory() as deux, \
                tempfile.TemporaryDirectory() as trois:
            self.assertEqual(self.somme_dans(un, "int x();\n"), self.somme_dans(deux, "int x();\n"))
            self.assertNotEqual(self.somme_dans(un + "/b", "int x();\n"), self.somme_dans(trois, "int y();\n"))

    def test_dependances_d_un_depfile(self):
        with tempfile.NamedTemporaryFile("w", suffix=".d", delete=False) as f:
            f.write("sortie.pch: a.h b\\ c.h \\\n  /usr/include/d.h\n")
        self.addCleanup(os.unlink, f.name)
        self.assertEqual(pe.dependances(f.name), ["a.h", "b c.h", "/usr/include/d.h"])


if __name__ == "__main__":
    unittest.main()
