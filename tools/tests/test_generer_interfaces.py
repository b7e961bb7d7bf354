#!/usr/bin/env python3
"""Declarations refused by the interface generator, each with its file, line
and reason; what a declaration becomes in C++; outputs rewritten only when
they change; and GUIDs declared twice in a tree (tools/verifier_guids.py)."""

import os
import subprocess
import sys
import tempfile
import unittest

OUTILS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
GENERATEUR = os.path.join(OUTILS, "generer_interfaces.py")
VERIFICATEUR = os.path.join(OUTILS, "verifier_guids.py")
G1 = "{ABCDEF12-2222-3333-4444-55555555555A}"
G2 = "{11111111-2222-3333-4444-666666666666}"
SORTIES = ("Essai.h", "Essai.cpp", "Essai.d")


def ecrire_arbre(racine, fichiers):
    """Writes each file; a content of None leaves the file out."""
    for nom, contenu in fichiers.items():
        if contenu is None:
            continue
        chemin = os.path.join(racine, nom)
        os.makedirs(os.path.dirname(chemin), exist_ok=True)
        with open(chemin, "w", encoding="utf-8") as f:
            f.write(contenu)


def lancer_generateur(racine):
    """Generates racine/Essai.itf beside it: (exit code, errors)."""
    r = subprocess.run([sys.executable, GENERATEUR, "--racine", racine,
                        "--entree", os.path.join(racine, "Essai.itf"),
                        "--entete", os.path.join(racine, "Essai.h"), "--source", os.path.join(racine, "Essai.cpp"),
                        "--dependances", os.path.join(racine, "Essai.d")],
                       capture_output=True, text=True)
    return r.returncode, r.stderr


# The rights the tests' declarations name.
DROITS = "# name kind\nEleves.Lire logue\nEleves.Modifier modification  # a comment\nX logue\nA logue\nB logue\n"


def generer(texte, autres=None):
    with tempfile.TemporaryDirectory() as racine:
        ecrire_arbre(racine, dict({"invocation/droits.txt": DROITS}, **(autres or {}), **{"Essai.itf": texte}))
        code, erreur = lancer_generateur(racine)
        sorties = {}
        if code == 0:
            for nom in SORTIES:
                with open(os.path.join(racine, nom), encoding="utf-8") as f:
                    sorties[nom] = f.read()
        return code, erreur, sorties


class Refus(unittest.TestCase):
    def test_declarations_refusees(self):
        ia = f'interface IA "{G1}"'
        base = {"Base.itf": f'interface IBase "{G1}"\nend;\n'}
        cas = [
            ('interface IA "{0}"\nend;\n', 1, "GUID mal formé", None),
            (f"{ia}\n  procedure P(A: Integer)\nend;\n", 3, "« ; » attendu", None),
            (f"{ia}\n  procedure P;\n  procedure P;\nend;\n", 3, "méthode P en double", None),
            (f"{ia}\n  procedure P(A: Integer; A: string);\nend;\n", 2, "paramètre A en double", None),
            (f"{ia}\n  function Result: Integer;\nend;\n", 2, "réservé", None),
            (f"{ia}\n  procedure P(out A: array of Integer);\nend;\n", 2, "tableau ouvert", None),
            (f"{ia} : IInconnue\nend;\n", 1, "interface parente inconnue : IInconnue", None),
            (f'interface A "{G1}"\nend;\n', 1, "doit commencer par I", None),
            ('uses "Absent.itf";\n', 1, "déclaration introuvable", None),
            (f"{ia}\n  procedure P(A: Integer);\n", 3, "« procedure », « function » ou « end » attendu", None),
            # GUIDs: mandatory, not nil, one per interface among the declarations read.
            ("interface IA : IInterface\nend;\n", 1, "interface IA sans GUID", None),
            (f"{ia}\nend;\n// B.\ninterface IB\n  procedure P;\nend;\n", 4, "interface IB sans GUID", None),
            ('interface IA "{00000000-0000-0000-0000-000000000000}"\nend;\n', 1, "IA avec le GUID nul", None),
            (f"{ia}\nend;\n\ninterface IB \"{G1.lower()}\"\nend;\n", 4,
             f"GUID {G1} de IB déjà déclaré par IA (Essai.itf:1)", None),
            (f'uses "Base.itf";\n{ia}\nend;\n', 2, f"GUID {G1} de IA déjà déclaré par IBase (Base.itf:1)", base),
            # Rights: a non-empty text, one per method.
            (f'{ia}\n  procedure P; right "";\nend;\n', 2, "droit vide pour la méthode P", None),
            (f'{ia}\n  procedure P; right " ";\nend;\n', 2, "droit vide pour la méthode P", None),
            (f'{ia}\n  procedure P; right "A";\n  right "B";\nend;\n', 3, "second droit pour la méthode P", None),
            (f"{ia}\n  procedure P; right Lire;\nend;\n", 2, "droit entre guillemets attendu", None),
            (f'{ia}\n  procedure P; right "A"\nend;\n', 3, "« ; » attendu", None),
            # Rights: only the names of the list, exactly; the list is needed once a right is named.
            (f'{ia}\n  procedure P;\n  procedure Q; right "Eleves.Lyre";\nend;\n', 3,
             "droit inconnu « Eleves.Lyre » pour la méthode Q", None),
            (f'{ia}\n  procedure P; right "eleves.lire";\nend;\n', 2, "droit inconnu « eleves.lire »", None),
            (f'{ia}\n  procedure P; right "logue";\nend;\n', 2, "droit inconnu « logue »", None),
            (f'{ia}\n  procedure P; right "A";\nend;\n', 2, "liste des droits introuvable : invocation/droits.txt",
             {"invocation/droits.txt": None}),
            # SOAP port types: by-value or const simple types only, a namespace and a name.
            (f'{ia} soap "urn:X-Port" "A"\n  procedure P(var A: Integer);\nend;\n', 2,
             "A de P : paramètre non pris en charge par SOAP", None),
            (f'{ia} soap "urn:X-Port" "A"\n  function F: TRecord;\nend;\n', 2,
             "Result de F : paramètre non pris en charge par SOAP", None),
            # Arrays: of simple types, records or enumerations, never nested nor of interfaces.
            (f'{ia} soap "urn:X-Port" "A"\n  procedure P(const A: array of Int64);\nend;\n', 2,
             "A de P : paramètre non pris en charge par SOAP", None),
            (f'{ia} soap "urn:X-Port" "A"\n  procedure P(const A: array of TArray<string>);\nend;\n', 2,
             "A de P : paramètre non pris en charge par SOAP", None),
            (f'{ia} soap "urn:X-Port" "A"\n  function F: TArray<TArray<Integer>>;\nend;\n', 2,
             "Result de F : paramètre non pris en charge par SOAP", None),
            (f'{ia} soap "urn:X-Port" "A"\n  function F: TArray<IA>;\nend;\n', 2,
             "Result de F : paramètre non pris en charge par SOAP", None),
            (f'{ia} soap "urn:X-Port" "A"\n  procedure P(const A: TList<Integer>);\nend;\n', 2,
             "A de P : paramètre non pris en charge par SOAP", None),
            (f'{ia} soap "urn:X-Port" "A"\n  procedure P(A: TGUID);\nend;\n', 2,
             "A de P : paramètre non pris en charge par SOAP", None),
            (f'{ia} soap "" "A"\nend;\n', 1, "espace de noms SOAP vide pour IA", None),
            (f'{ia} soap "urn:X-Port"\nend;\n', 2, "nom court SOAP entre guillemets attendu", None),
            # Overloads: every method of the name says so.
            (f"{ia}\n  procedure P; overload;\n  procedure P(A: Integer);\nend;\n", 3, "méthode P en double", None),
            (f"{ia}\n  procedure P;\n  procedure P(A: Integer); overload;\nend;\n", 3, "méthode P en double", None),
        ]
        for texte, ligne, message, autres in cas:
            with self.subTest(texte=texte):
                code, erreur, _ = generer(texte, autres)
                self.assertEqual(code, 1)
                self.assertIn(f"Essai.itf:{ligne}: ", erreur)
                self.assertIn(message, erreur)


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
        self.assertIn(f'TS_INTERFACE(IFils, "{G2}");', h)

    def test_droits_dans_la_description_des_methodes(self):
        code, erreur, sorties = generer(
            f'interface IA "{G1}"\n'
            '  function F(A: Integer): string; right "Eleves.Lire";\n'
            "  procedure G;\n"
            '  procedure H(const B: string);\n    right "Eleves.Modifier";\n'
            "end;\n")
        self.assertEqual(code, 0, erreur)
        cpp = sorties["Essai.cpp"]
        self.assertIn('m.push_back({u"F", {{u"A", 0, InfoType<int32_t>()}}, InfoType<UString>(), u"Eleves.Lire"});', cpp)
        # Without a right, the description is written as it always was.
        self.assertIn('m.push_back({u"G", {}, nullptr});', cpp)
        self.assertIn('m.push_back({u"H", {{u"B", pfConst, InfoType<UString>()}}, nullptr, u"Eleves.Modifier"});', cpp)
        self.assertNotIn("Eleves", sorties["Essai.h"])
        # A change of the list regenerates.
        self.assertIn(os.path.join("invocation", "droits.txt"), sorties["Essai.d"])

    def test_surcharges_et_base_non_applicable(self):
        code, erreur, sorties = generer(
            f'interface IA "{G1}" placeholder;\n'
            '  procedure P(A: Integer); overload; right "X";\n'
            "  function P(const B: string; out C: Cardinal): Boolean; overload;\n"
            "end;\n")
        self.assertEqual(code, 0, erreur)
        h, cpp = sorties["Essai.h"], sorties["Essai.cpp"]
        # Each overload keeps its own slot, its own description and its own right.
        self.assertIn("case 3:", cpp)
        self.assertIn("case 4:", cpp)
        self.assertIn('m.push_back({u"P", {{u"A", 0, InfoType<int32_t>()}}, nullptr, u"X"});', cpp)
        self.assertIn("class TNonApplicable_IA : public virtual IA {", h)
        self.assertIn("  bool P(const UString& B, uint32_t& C) override;", h)
        # Definitions without parameter names, each naming its method.
        self.assertIn("void TNonApplicable_IA::P(int32_t) {\n  LeverOperationNonApplicable(u\"IA.P\");", cpp)
        self.assertIn("bool TNonApplicable_IA::P(const UString&, uint32_t&) {", cpp)
        # Without the mark, no such class.
        code, erreur, sorties = generer(f'interface IA "{G1}"\n  procedure P;\nend;\n')
        self.assertNotIn("TNonApplicable", sorties["Essai.h"] + sorties["Essai.cpp"])

    def test_port_soap(self):
        code, erreur, s = generer(f'include "web/MoteurSoap.h";\ninterface IA "{G1}" placeholder soap "urn:X-Port" "A"\n'
                                  '  function F(const N: string personal; M: string secret; K: Integer): Cardinal;\n'
                                  '  procedure G;\n  function H: string personal;\nend;\n')
        self.assertEqual(code, 0, erreur)
        h, c = s["Essai.h"], s["Essai.cpp"]
        # A result marked personal is masked as the "return" part.
        self.assertIn('      {u"H", {u"return"}},', c)
        self.assertIn("  virtual UString H() = 0;", h)
        self.assertIn("void EnregistrerPortSoap_IA(TRegistreSoap& ARegistre, std::function<IPtr<IA>()> AFabrique);", h)
        self.assertIn('  p.Espace = u"urn:X-PortA";', c)
        self.assertIn('    const UString LN = a.Parametre(u"N").LireChaine();', c)
        self.assertIn('    const int32_t LK = a.Parametre(u"K").LireInt();', c)
        self.assertIn('    return TValeurSoap::Simple(u"unsignedInt", U(std::to_string(AFabrique()->F(LN, LM, LK))));', c)
        self.assertIn('  p.Operations[u"G"] = [AFabrique](const TAppelSoap&) -> TValeurSoap {', c)
        self.assertIn('      {u"F", {u"N", u"M"}},', c)
        self.assertIn("class TNonApplicable_IA", h)
        # Described records and enumerations, and arrays of them or of simple types,
        # go through the described-value helpers; simple types keep their readers.
        code, erreur, s = generer(f'include "web/ValeursSoapDecrites.h";\ninterface IA "{G1}" soap "urn:X-Port" "A"\n'
                                  '  function R(const C: TypeCouple; N: Integer): TypeCouleur;\n'
                                  '  function T(const L: array of TypeCouple; const M: TArray<string>): TArray<Double>;\n'
                                  'end;\n')
        self.assertEqual(code, 0, erreur)
        c = s["Essai.cpp"]
        for ligne in ('    const TypeCouple LC = LireValeurSoap<TypeCouple>(a.Parametre(u"C"));',
                      '    const int32_t LN = a.Parametre(u"N").LireInt();',
                      '    return EcrireValeurSoap<TypeCouleur>(AFabrique()->R(LC, LN));',
                      '    const std::vector<TypeCouple> LL = LireValeurSoap<std::vector<TypeCouple>>(a.Parametre(u"L"));',
                      '    const std::vector<UString> LM = LireValeurSoap<std::vector<UString>>(a.Parametre(u"M"));',
                      '    return EcrireValeurSoap<std::vector<double>>(AFabrique()->T(LL, LM));'):
            self.assertIn(ligne, c)
        # Without the clause, nothing of SOAP.
        code, erreur, s = generer(f'interface IA "{G1}"\n  procedure G;\nend;\n')
        self.assertNotIn("Soap", s["Essai.h"] + s["Essai.cpp"])
        self.assertNotIn("<functional>", s["Essai.h"])

    def test_sorties_reecrites_seulement_si_elles_changent(self):
        # Dated in the past, the outputs keep their date while their text is the same.
        with tempfile.TemporaryDirectory() as racine:
            declaration = f'interface IA "{G1}"\n  procedure P;\nend;\n'
            ecrire_arbre(racine, {"Essai.itf": declaration})
            self.assertEqual(lancer_generateur(racine), (0, ""))
            passe = 1_000_000_000

            def dates():
                return {nom: os.stat(os.path.join(racine, nom)).st_mtime_ns for nom in SORTIES}
            for nom in SORTIES:
                os.utime(os.path.join(racine, nom), ns=(passe, passe))
            self.assertEqual(lancer_generateur(racine), (0, ""))
            self.assertEqual(dates(), {nom: passe for nom in SORTIES})
            ecrire_arbre(racine, {"Essai.itf": declaration.replace("P;", "Q;")})
            self.assertEqual(lancer_generateur(racine), (0, ""))
            apres = dates()
            self.assertNotEqual(apres["Essai.h"], passe)
            self.assertNotEqual(apres["Essai.cpp"], passe)
            self.assertEqual(apres["Essai.d"], passe)  # the same declarations read


class GuidsEnDouble(unittest.TestCase):
    """verifier_guids.py over a tree of declarations and hand-written interfaces."""

    def verifier(self, fichiers):
        with tempfile.TemporaryDirectory() as racine:
            ecrire_arbre(racine, fichiers)
            r = subprocess.run([sys.executable, VERIFICATEUR, "--racine", racine], capture_output=True, text=True)
            return r.returncode, r.stderr

    def test_guid_declare_deux_fois(self):
        itf = f'// A.\ninterface IA "{G1}"\nend;\n'
        cas = [
            ("deux déclarations",
             {"a/A.itf": itf, "b/B.itf": f'\ninterface IB "{G1.lower()}"\nend;\n'},
             f"b/B.itf:2: GUID {G1} de IB déjà déclaré par IA (a/A.itf:2)"),
            ("une interface écrite à la main",
             {"a/A.itf": itf, "c/Main.h": f'#pragma once\nstruct IC {{\n  TS_INTERFACE(IC, "{G1.lower()}");\n}};\n'},
             f"c/Main.h:3: GUID {G1} de IC déjà déclaré par IA (a/A.itf:2)"),
            ("deux macros dans une source",
             {"d/D.cpp": f'TS_INTERFACE_PARAMETRE(IP, "{G2}", int);\nTS_INTERFACE(IQ, "{G2}");\n'},
             f"d/D.cpp:2: GUID {G2} de IQ déjà déclaré par IP (d/D.cpp:1)"),
        ]
        for nom, fichiers, message in cas:
            with self.subTest(nom):
                code, erreur = self.verifier(fichiers)
                self.assertEqual(code, 1)
                self.assertIn(message, erreur)

    def test_ni_commentaires_ni_arbres_de_construction(self):
        # The generated header of a build tree repeats the GUID of its declaration.
        entete = f'struct IA {{\n  TS_INTERFACE(IA, "{G1}");\n}};\n'
        code, erreur = self.verifier({
            "a/A.itf": f'interface IA "{G1}"\nend;\n// interface IB "{G1}"\n',
            "a/Autre.h": f'// TS_INTERFACE(IA, "{G1}") is generated.\nTS_INTERFACE(IB, "{G2}");\n',
            "build-x/a/A.h": entete,
            "sortie/CMakeCache.txt": "",
            "sortie/a/A.h": entete,
            ".cache/A.h": entete,
        })
        self.assertEqual((code, erreur), (0, ""))

    def test_declaration_illisible(self):
        code, erreur = self.verifier({"a/A.itf": "interface IA\nend;\n"})
        self.assertEqual(code, 1)
        self.assertIn("a/A.itf:1: interface IA sans GUID", erreur)


if __name__ == "__main__":
    unittest.main()
