#!/usr/bin/env python3
"""The layering check on small trees of its own: what it refuses and allows."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
import couches  # noqa: E402

README = """# x
## Layout
| folder | what |
|---|---|
| `bas/` | lowest |
| `haut/sous/` | a library inside another folder |
| `haut/` | highest |
| `essais/` | fixtures |
| `tools/` | tools |
"""


class Couches(unittest.TestCase):
    def arbre(self, fichiers):
        dossier = tempfile.TemporaryDirectory()
        self.addCleanup(dossier.cleanup)
        racine = pathlib.Path(dossier.name)
        (racine / "README.md").write_text(README)
        for chemin, texte in fichiers.items():
            (racine / chemin).parent.mkdir(parents=True, exist_ok=True)
            (racine / chemin).write_text(texte)
        return couches.verifier(racine)[1]

    def test_ordre_du_tableau(self):
        with tempfile.TemporaryDirectory() as d:
            (pathlib.Path(d) / "README.md").write_text(README)
            self.assertEqual(couches.couches(pathlib.Path(d)), ["bas", "haut/sous", "haut"])

    def test_cas(self):
        cas = [
            # (including file, included file, refused)
            ("haut/A.cpp", "bas/B.h", False),
            ("bas/B.cpp", "haut/A.h", True),
            ("haut/sous/C.h", "haut/A.h", True),   # the deepest folder decides
            ("haut/A.h", "haut/sous/C.h", False),
            ("bas/B.cpp", "bas/tests/Aide.h", True),
            ("bas/tests/BTest.cpp", "essais/Aide.h", False),
            ("bas/tests/BTest.cpp", "haut/A.h", True),
            ("haut/tests/ATest.cpp", "bas/tests/Aide.h", False),
            ("haut/A.cpp", "essais/Aide.h", True),
            ("essais/Aide.h", "haut/A.h", False),
            ("bas/Services.itf", "haut/A.h", True),  # declarations too
            ("bas/B.cpp", "bas/Genere.h", False),    # generated from bas/Genere.itf
        ]
        for source, inclus, refuse in cas:
            with self.subTest(source=source, inclus=inclus):
                directive = 'include "%s";' if source.endswith(".itf") else '#include "%s"'
                fichiers = {source: directive % inclus + "\n", "bas/Genere.itf": ""}
                if not inclus.endswith("Genere.h"):
                    fichiers[inclus] = ""
                fautes = self.arbre(fichiers)
                self.assertEqual(bool(fautes), refuse, fautes)


if __name__ == "__main__":
    unittest.main()
