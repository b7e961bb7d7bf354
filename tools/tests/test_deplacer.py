#!/usr/bin/env python3
"""The move tool on small git trees of its own: what it rewrites and refuses."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parent.parent / "deplacer.py"

FICHIERS = {
    "bas/A.h": "#pragma once\n",
    "bas/A.cpp": '#include "bas/A.h"\n\n#include <vector>\n\n#include "bas/Z.h"\n#include "bas/B.h"\n',
    "bas/B.h": "#pragma once\n",
    "bas/Z.h": "#pragma once\n",
    "bas/I.itf": 'uses "bas/J.itf"\n',
    "bas/J.itf": "interface J;\n",
    "haut/U.cpp": ('#include "haut/W.h"\n#include "bas/A.h"\n#include "bas/I.h"\n'
                   '// not a path of the tree: xbas/A.h, bas/A.hpp, autre/bas/A.h\n'),
    "haut/W.h": "#pragma once\n",
    "haut/CMakeLists.txt": "set(s ${PROJECT_SOURCE_DIR}/bas/A.cpp)\n",
    "README.md": "`bas/A.h` and `bas/` and bas/I.itf\n",
}


class Deplacer(unittest.TestCase):
    def arbre(self):
        dossier = tempfile.TemporaryDirectory()
        self.addCleanup(dossier.cleanup)
        racine = pathlib.Path(dossier.name)
        for nom, texte in FICHIERS.items():
            (racine / nom).parent.mkdir(parents=True, exist_ok=True)
            (racine / nom).write_text(texte)
        for commande in (["init", "-q"], ["add", "."],
                         ["-c", "user.name=t", "-c", "user.email=t@t", "commit", "-q", "-m", "t"]):
            subprocess.run(["git", "-C", str(racine), *commande], check=True)
        return racine

    def lancer(self, racine, *args):
        return subprocess.run([sys.executable, str(SCRIPT), "--racine", str(racine), *args],
                              capture_output=True, text=True)

    def test_un_dossier_et_ses_chemins(self):
        racine = self.arbre()
        r = self.lancer(racine, "bas", "neuf/bas")
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertFalse((racine / "bas").exists())
        u = (racine / "haut/U.cpp").read_text()
        # Rewritten, the generated header of a declaration too, and sorted again.
        self.assertTrue(u.startswith('#include "haut/W.h"\n#include "neuf/bas/A.h"\n#include "neuf/bas/I.h"\n'), u)
        # Paths that only contain a moved one stay.
        self.assertIn("xbas/A.h, bas/A.hpp, autre/bas/A.h", u)
        self.assertEqual((racine / "neuf/bas/I.itf").read_text(), 'uses "neuf/bas/J.itf"\n')
        self.assertIn("neuf/bas/A.cpp", (racine / "haut/CMakeLists.txt").read_text())
        # A folder's own name is the reader's to change; its files' paths are not.
        self.assertEqual((racine / "README.md").read_text(), "`neuf/bas/A.h` and `bas/` and neuf/bas/I.itf\n")
        # Runs of includes sorted, the unit's own header left first.
        self.assertEqual((racine / "neuf/bas/A.cpp").read_text(),
                         '#include "neuf/bas/A.h"\n\n#include <vector>\n\n#include "neuf/bas/B.h"\n#include "neuf/bas/Z.h"\n')
        statut = subprocess.run(["git", "-C", str(racine), "status", "--porcelain"],
                                capture_output=True, text=True).stdout
        self.assertIn("R  bas/A.h -> neuf/bas/A.h", statut)

    def test_une_liste_de_fichiers(self):
        racine = self.arbre()
        (racine / "moves.txt").write_text("# units\nbas/B.h  haut/B.h\n\nbas/Z.h haut/Z.h # last\n")
        r = self.lancer(racine, "--liste", str(racine / "moves.txt"))
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertIn('#include "haut/B.h"\n#include "haut/Z.h"\n', (racine / "bas/A.cpp").read_text())

    def test_refus(self):
        cas = [
            (["bas/Q.h", "haut/Q.h"], "bas/Q.h: no such file or folder"),
            (["bas/A.h", "haut/W.h"], "haut/W.h: already exists"),
            (["bas/A.h", "haut/N.h", "bas/B.h", "haut/N.h"], "haut/N.h: destination of bas/A.h and bas/B.h"),
            (["bas/A.h"], "moves come in pairs"),
        ]
        for args, message in cas:
            with self.subTest(args=args):
                racine = self.arbre()
                r = self.lancer(racine, *args)
                self.assertEqual(r.returncode, 1)
                self.assertIn(message, r.stderr)
                # Nothing moved, nothing rewritten.
                self.assertEqual((racine / "haut/U.cpp").read_text(), FICHIERS["haut/U.cpp"])
                self.assertTrue((racine / "bas/A.h").exists())

    def test_chemins_seulement(self):
        racine = self.arbre()
        r = self.lancer(racine, "bas/B.h", "haut/B.h")
        self.assertEqual(r.returncode, 0, r.stderr)
        # A file that still names the old path arrives afterwards.
        (racine / "haut/V.cpp").write_text('#include "bas/B.h"\n')
        subprocess.run(["git", "-C", str(racine), "add", "haut/V.cpp"], check=True)
        r = self.lancer(racine, "--chemins-seulement", "bas/B.h", "haut/B.h")
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual((racine / "haut/V.cpp").read_text(), '#include "haut/B.h"\n')
        r = self.lancer(racine, "--chemins-seulement", "bas/Z.h", "haut/Absent.h")
        self.assertEqual(r.returncode, 1)
        self.assertIn("haut/Absent.h: does not exist", r.stderr)

    def test_essai(self):
        racine = self.arbre()
        r = self.lancer(racine, "--essai", "bas/A.h", "haut/A.h")
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertIn("move bas/A.h -> haut/A.h", r.stdout)
        self.assertTrue((racine / "bas/A.h").exists())
        self.assertEqual((racine / "haut/U.cpp").read_text(), FICHIERS["haut/U.cpp"])


if __name__ == "__main__":
    unittest.main()
