#!/usr/bin/env python3
"""The format check on throwaway repositories: what it refuses and lets pass."""
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
import mise_en_forme  # noqa: E402

RACINE = pathlib.Path(__file__).resolve().parent.parent.parent
BIEN = "int Somme(int a, int b);\n"
MAL = "int   Somme( int a,int b );\n"
# Formatted at 100 columns, not at 80: the tree's limit is the one used.
LONGUE = "int Longue(int un, int deux, int trois, int quatre, int cinq, int six, int sept, int huit);\n"


@unittest.skipUnless(shutil.which("git") and mise_en_forme.outil("git-clang-format-14", "git-clang-format"),
                     "git and git clang-format are needed")
class MiseEnForme(unittest.TestCase):
    def setUp(self):
        dossier = tempfile.TemporaryDirectory()
        self.addCleanup(dossier.cleanup)
        self.depot = pathlib.Path(dossier.name)
        self.git("init", "-q", "-b", "main")
        shutil.copy(RACINE / ".clang-format", self.depot / ".clang-format")
        # A misformatted line nobody changes: never a fault.
        self.ecrire("ancien.cpp", MAL)
        self.ecrire("unite.cpp", BIEN)
        self.base = self.valider("base")

    def git(self, *args):
        env = {**os.environ, "GIT_AUTHOR_NAME": "e", "GIT_AUTHOR_EMAIL": "e@e", "GIT_COMMITTER_NAME": "e",
               "GIT_COMMITTER_EMAIL": "e@e", "GIT_CONFIG_NOSYSTEM": "1", "HOME": str(self.depot)}
        return subprocess.run(["git", *args], cwd=self.depot, check=True, capture_output=True, text=True,
                              env=env).stdout.strip()

    def ecrire(self, chemin, texte):
        (self.depot / chemin).write_text(texte)

    def valider(self, message):
        self.git("add", "-A")
        self.git("commit", "-q", "-m", message)
        return self.git("rev-parse", "HEAD")

    def verifier(self, base=None):
        return mise_en_forme.verifier(self.depot, base or self.base)

    def test_lignes_changees(self):
        cas = [
            # (file, text added after the base, committed, fault)
            ("unite.cpp", MAL, True, True),
            ("unite.cpp", MAL, False, True),
            ("nouveau.h", MAL, True, True),
            ("unite.cpp", "int Produit(int a, int b);\n", True, False),
            ("nouveau.h", LONGUE, True, False),
            # Not C++: never formatted.
            ("notes.txt", MAL, True, False),
        ]
        for fichier, ajout, valide, faute in cas:
            with self.subTest(fichier=fichier, ajout=ajout, valide=valide):
                self.git("reset", "-q", "--hard", self.base)
                self.git("clean", "-qfd")
                ancien = (self.depot / fichier).read_text() if (self.depot / fichier).exists() else ""
                self.ecrire(fichier, ancien + ajout)
                if valide:
                    self.valider("changement")
                code, lignes = self.verifier()
                self.assertEqual(code, 1 if faute else 0, "\n".join(lignes))
                if faute:
                    self.assertIn(fichier, lignes[-2])

    def test_base_recente_de_la_branche_principale(self):
        # main moves on with a misformatted line after the branch forked: the
        # merge base is the fork, and the branch's own lines are formatted.
        self.git("checkout", "-q", "-b", "branche")
        self.ecrire("unite.cpp", BIEN + "int Produit(int a, int b);\n")
        self.valider("branche")
        self.git("checkout", "-q", "main")
        self.ecrire("ancien.cpp", MAL + MAL.replace("Somme", "Autre"))
        self.valider("main")
        self.git("checkout", "-q", "branche")
        self.assertEqual(self.verifier("main")[0], 0)
        self.git("checkout", "-q", "main")
        self.assertEqual(self.verifier(self.base)[0], 1)

    def test_sans_historique(self):
        cas = [
            # (base, why the check is skipped)
            ("0123456789abcdef0123456789abcdef01234567", "not in the history"),
            ("branche-inconnue", "not in the history"),
        ]
        for base, pourquoi in cas:
            with self.subTest(base=base):
                code, lignes = self.verifier(base)
                self.assertEqual(code, 0)
                self.assertIn("skipped", lignes[0])
                self.assertIn(pourquoi, lignes[0])
        shutil.rmtree(self.depot / ".git")
        code, lignes = self.verifier()
        self.assertEqual(code, 0)
        self.assertIn("not a git work tree", lignes[0])

    def test_base_du_fichier(self):
        (self.depot / "scripts").mkdir()
        self.ecrire("scripts/format-base", f"# the base\n{self.base}  # after the reformatting\n")
        self.assertEqual(mise_en_forme.base_enregistree(self.depot), self.base)


if __name__ == "__main__":
    unittest.main()
