#!/usr/bin/env python3
"""Declarations refused by the interface generator, each with its file, line
and reason; and what a declaration becomes in C++."""

import os
import subprocess
import sys
import tempfile
import unittest

GENERATEUR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "generer_interfaces.py")


def generer(texte, autres=None):
    with tempfile.TemporaryDirectory() as racine:
        for nom, contenu in (autres or {}).items():
            with open(os.path.join(racine, nom), "w", encoding="utf-8") as f:
                f.write(contenu)
        entree = os.path.join(racine, "Essai.itf")
        with open(entree, "w", encoding="utf-8") as f:
            f.write(texte)
        r = subprocess.run([sys.executable, GENERATEUR, "--racine", racine, "--entree", entree,
                            "--entete", os.path.join(racine, "Essai.h"), "--source", os.path.join(racine, "Essai.cpp"),
                            "--dependances", os.path.join(racine, "Essai.d")],
                           capture_output=True, text=True)
        sorties = {}
        if r.returncode == 0:
            for nom in ("Essai.h", "Essai.cpp", "Essai.d"):
                with open(os.path.join(racine, nom), encoding="utf-8") as f:
                    sorties[nom] = f.read()
        return r.returncode, r.stderr, sorties


class Refus(unittest.TestCase):
    def refuse(self, texte, ligne, message):
        code, erreur, _ = generer(texte)
        self.assertEqual(code, 1)
        self.assertIn(f"Essai.itf:{ligne}: ", erreur)
        self.assertIn(message, erreur)

    def test_declarations_refusees(self):
        cas = [
            ('interface IA "{0}"\nend;\n', 1, "GUID mal formé"),
            ("interface IA\n  procedure P(A: Integer)\nend;\n", 3, "« ; » attendu"),
            ("interface IA\n  procedure P;\n  procedure P;\nend;\n", 3, "méthode P en double"),
            ("interface IA\n  procedure P(A: Integer; A: string);\nend;\n", 2, "paramètre A en double"),
            ("interface IA\n  function Result: Integer;\nend;\n", 2, "réservé"),
            ("interface IA\n  procedure P(out A: array of Integer);\nend;\n", 2, "tableau ouvert"),
            ("interface IA : IInconnue\nend;\n", 1, "interface parente inconnue : IInconnue"),
            ("interface A\nend;\n", 1, "doit commencer par I"),
            ('uses "Absent.itf";\n', 1, "déclaration introuvable"),
            ("interface IA\n  procedure P(A: Integer);\n", 3, "« procedure », « function » ou « end » attendu"),
        ]
        for texte, ligne, message in cas:
            with self.subTest(texte=texte):
                self.refuse(texte, ligne, message)


class Traduction(unittest.TestCase):
    def test_signatures_et_dependances(self):
        base = 'interface IBase "{11111111-2222-3333-4444-555555555555}"\n  procedure B;\nend;\n'
        code, erreur, sorties = generer(
            'uses "Base.itf";\n'
            "// Le service.\n"
            'interface IFils "{11111111-2222-3333-4444-666666666666}" : IBase\n'
            "  // Compte.\n"
            "  function F(const A: string; var B: Integer; out C: TArray<IBase>; const D: array of TGUID;\n"
            "             E: Cardinal; var G: array of Double; H: TypeX): TObjet;\n"
            "end;\n",
            {"Base.itf": base})
        self.assertEqual(code, 0, erreur)
        h = sorties["Essai.h"]
        self.assertIn('#include "Base.h"', h)
        self.assertIn("// Le service.\nstruct IFils : public virtual IBase {", h)
        self.assertIn("  // Compte.\n  virtual TObjet* F(const UString& A, int32_t& B, std::vector<IPtr<IBase>>& C, "
                      "std::span<const TGUID> D, uint32_t E, std::span<double> G, const TypeX& H) = 0;", h)
        cpp = sorties["Essai.cpp"]
        # The inherited method is in the stub, at index 3; F at 4; dispatch below 4 goes to the parent.
        self.assertIn("AppelerSouche(3, LValeurs, 0);", cpp)
        self.assertIn("AppelerSouche(4, LValeurs, 8);", cpp)
        self.assertIn("if (AIndice < 4)", cpp)
        self.assertIn("{u\"G\", pfVar | pfArray, InfoType<double>()}", cpp)
        self.assertIn("Base.itf", sorties["Essai.d"])


if __name__ == "__main__":
    unittest.main()
