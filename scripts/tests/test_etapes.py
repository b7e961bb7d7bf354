#!/usr/bin/env python3
"""The step-number check on small trees of its own: what it refuses and allows."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
import etapes  # noqa: E402

UNITE = "school/courses/Unite.cpp"


def unite(commentaire):
    return f"namespace tessaron {{\n\nvoid F() {{\n  int a = 0;\n{commentaire}\n  ++a;\n}}\n\n}}  // namespace tessaron\n"


class Etapes(unittest.TestCase):
    def verifier(self, fichiers, en_attente=None):
        dossier = tempfile.TemporaryDirectory()
        self.addCleanup(dossier.cleanup)
        racine = pathlib.Path(dossier.name)
        for chemin, texte in fichiers.items():
            (racine / chemin).parent.mkdir(parents=True, exist_ok=True)
            (racine / chemin).write_text(texte)
        return etapes.verifier(racine, en_attente or {})

    def test_numeros_d_etape(self):
        cas = [
            # (comment in a library unit, refused)
            ("  // 2.", True),
            ("  // 3a.", True),
            ("  // 2. Reserve the rooms", True),
            ("  //12. The last one", True),
            ("    // 3.1. The first piece", True),
            ("// 1. Week places are unsigned.", True),
            (" * 2. The weeks second", True),
            ("  // 2, 3. A class or part gains", True),
            ("  // 3-4. Wrap only when nothing else stands", True),
            ("/* 1. The places first */", True),
            # Numbers that go on, prose, and code are no steps.
            ("  // 0.5 of a place is rounded up", False),
            ("  // 2.1 is the version", False),
            ("  // 503. With HttpsRequis, a peer gets 403", False),
            ("  // Reserve the rooms (2 places).", False),
            ("  // the 2. step of the caller", False),
            ("  const double d = 2.;  // 2. as a double", False),
            ("  // 2, then 3", False),
            # The sentence of the line before goes on: no step.
            ("  // the last place of the day before week\n  // 1. Week places are unsigned.", False),
            ("  // the weeks of the absence and the\n  // 2. weeks after it", False),
            ("  // Invariants kept after every write path:\n  //  1. at most one per identity;", True),
            ("  // The rooms first.\n  // 2. The teachers", True),
        ]
        for commentaire, refuse in cas:
            with self.subTest(commentaire=commentaire):
                fautes = self.verifier({UNITE: unite(commentaire)})
                self.assertEqual(bool(fautes), refuse, fautes)
                if refuse:
                    ligne = 5 + commentaire.count("\n")
                    self.assertTrue(fautes[0].startswith(f"{UNITE}:{ligne}: "), fautes)

    def test_hors_du_controle(self):
        etape = unite("  // 2. Reserve the rooms")
        for chemin in ["school/courses/tests/UniteTest.cpp", "essais/Aide.h", "bench/Mesure.cpp",
                       "fuzz/Cible.cpp", "integration/tests/Bout.cpp", "tools/Outil.cpp",
                       "school/courses/Unite.py", "build/school/Unite.cpp"]:
            with self.subTest(chemin=chemin):
                self.assertEqual(self.verifier({chemin: etape}), [])
        self.assertTrue(self.verifier({"school/courses/Unite.h": etape}))

    def test_unites_en_attente(self):
        etape, propre = unite("  // 2. Reserve the rooms"), unite("  // Reserve the rooms")
        cas = [
            # (files, pending list, faults expected by their start)
            ({UNITE: etape}, {UNITE: "still to rewrite"}, []),
            ({UNITE: etape, "web/Autre.cpp": etape}, {UNITE: "still to rewrite"}, ["web/Autre.cpp:5: "]),
            ({UNITE: propre}, {UNITE: "still to rewrite"}, [f"pending: {UNITE}: no step number left"]),
            ({}, {UNITE: "still to rewrite"}, [f"pending: {UNITE}: no step number left"]),
            ({UNITE: etape}, {UNITE: " "}, [f"pending: {UNITE}: the entry gives no reason"]),
        ]
        for fichiers, en_attente, attendues in cas:
            with self.subTest(fichiers=list(fichiers), en_attente=en_attente):
                fautes = self.verifier(fichiers, en_attente)
                self.assertEqual(len(fautes), len(attendues), fautes)
                for faute, debut in zip(fautes, attendues):
                    self.assertTrue(faute.startswith(debut), fautes)


if __name__ == "__main__":
    unittest.main()
