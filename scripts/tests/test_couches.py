#!/usr/bin/env python3
"""The layering check on small trees of its own: what it refuses and allows."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
import couches  # noqa: E402

SCRIPT = pathlib.Path(__file__).resolve().parent.parent / "couches.py"

# gauche/ and droite/ are siblings over bas/; haut/sous/ is a library of its
# own inside haut/, below it but using bas/ only (listed after it: the order
# of the lines sets no rule).
ARETES = """# edges
bas:
gauche: bas
droite: bas   # a comment
haut: gauche droite haut/sous
haut/sous: bas
"""

CMAKE = {
    "bas/CMakeLists.txt": "tessaron_dossier(bas)\n",
    "gauche/CMakeLists.txt": "# not a declaration: tessaron_dossier(x DEPENDS droite)\ntessaron_dossier(gauche DEPENDS bas)\n",
    "droite/CMakeLists.txt": "tessaron_dossier(droite DEPENDS bas PRIVATE_LIBS Z::Z)\n",
    "haut/sous/CMakeLists.txt": "tessaron_dossier(haut_sous DEPENDS bas)\n",
    "haut/CMakeLists.txt": ("tessaron_library(haut_a SOURCES A.cpp\n"
                            "                 DEPENDS gauche\n"
                            "                 droite LIBS Z::Z)\n"
                            "tessaron_library(haut_b SOURCES B.cpp DEPENDS haut_a haut_sous)\n"
                            "tessaron_tests(haut_tests SOURCES tests/ATest.cpp DEPENDS haut_b bas)\n"),
    "essais/CMakeLists.txt": "add_library(essais INTERFACE)\n",
    "tools/outil.py": "",
}

RANGEES = [
    "| `bas/` | lowest |",
    "| `gauche/` | left |",
    "| `droite/` | right |",
    "| `haut/sous/` | a library inside another folder |",
    "| `haut/` | highest |",
    "| `essais/` | fixtures |",
    "| `tools/` | tools |",
]


def readme(rangees):
    return "# x\n## Layout\n\n| folder | what |\n|---|---|\n" + "\n".join(rangees) + "\n\n## Conventions\n| `ailleurs/` | not the table |\n"


class Couches(unittest.TestCase):
    def arbre(self, fichiers=None, aretes=ARETES, rangees=RANGEES):
        dossier = tempfile.TemporaryDirectory()
        self.addCleanup(dossier.cleanup)
        racine = pathlib.Path(dossier.name)
        tout = {"README.md": readme(rangees), **CMAKE, **(fichiers or {})}
        if aretes is not None:
            tout["scripts/couches.txt"] = aretes
        for chemin, texte in tout.items():
            if texte is None:
                continue
            (racine / chemin).parent.mkdir(parents=True, exist_ok=True)
            (racine / chemin).write_text(texte)
        return racine

    def fautes(self, **kwargs):
        return couches.verifier(self.arbre(**kwargs))[1]

    def test_arbre_conforme(self):
        self.assertEqual(self.fautes(), [])

    def test_inclusions(self):
        cas = [
            # (including file, included file, why it is refused or None)
            ("gauche/G.cpp", "bas/B.h", None),
            ("haut/A.cpp", "bas/B.h", None),                        # through gauche/
            ("gauche/G.cpp", "droite/D.h", "gauche may not use droite"),  # siblings
            ("bas/B.cpp", "gauche/G.h", "bas may not use gauche"),
            ("haut/sous/C.h", "haut/A.h", "haut/sous may not use haut"),  # the deepest folder decides
            ("haut/sous/C.h", "gauche/G.h", "haut/sous may not use gauche"),
            ("haut/A.h", "haut/sous/C.h", None),
            ("bas/B.cpp", "bas/tests/Aide.h", "library code includes test code"),
            ("haut/A.cpp", "essais/Aide.h", "library code includes test code"),
            ("bas/tests/BTest.cpp", "essais/Aide.h", None),
            ("bas/tests/BTest.cpp", "gauche/G.h", "bas may not use gauche"),
            ("haut/tests/ATest.cpp", "bas/tests/Aide.h", None),
            ("gauche/tests/GTest.cpp", "droite/tests/Aide.h", "gauche may not use droite"),
            ("gauche/tests/GTest.cpp", "bench/Aide.h", "include bench/"),
            ("essais/Aide.h", "haut/tests/Aide.h", None),
            ("integration/tests/XTest.cpp", "gauche/tests/Aide.h", None),
            ("tools/outil.cpp", "haut/A.h", None),                  # outside every library
            ("bas/Services.itf", "haut/A.h", "bas may not use haut"),  # declarations too
            ("gauche/Services.itf", "droite/Genere.itf", "gauche may not use droite"),
            ("gauche/G.cpp", "droite/Genere.h", "gauche may not use droite"),  # generated from droite/Genere.itf
            ("droite/D.cpp", "droite/Genere.h", None),
        ]
        for source, inclus, raison in cas:
            with self.subTest(source=source, inclus=inclus):
                if source.endswith(".itf"):
                    directive = ('uses "%s";' if inclus.endswith(".itf") else 'include "%s";') % inclus
                else:
                    directive = '#include "%s"' % inclus
                fichiers = {source: "// x\n" + directive + "\n", "droite/Genere.itf": ""}
                if not inclus.endswith("Genere.h"):
                    fichiers[inclus] = ""
                fautes = self.fautes(fichiers=fichiers)
                if raison is None:
                    self.assertEqual(fautes, [])
                else:
                    self.assertEqual(len(fautes), 1, fautes)
                    self.assertTrue(fautes[0].startswith(f"{source}:2: includes {inclus}: "), fautes)
                    self.assertIn(raison, fautes[0])

    def test_dependances_cmake(self):
        cas = [
            # (CMakeLists.txt, text, failure expected)
            ("gauche/CMakeLists.txt", "tessaron_dossier(gauche\n  DEPENDS bas droite)\n",
             "gauche/CMakeLists.txt:2: gauche DEPENDS droite: gauche does not list droite"),
            # bas/ is in haut/'s closure, not in its list.
            ("haut/CMakeLists.txt", CMAKE["haut/CMakeLists.txt"] + "tessaron_library(haut_c DEPENDS bas)\n",
             "haut/CMakeLists.txt:6: haut_c DEPENDS bas: haut does not list bas"),
            ("droite/CMakeLists.txt", "tessaron_dossier(droite DEPENDS bas fantome)\n",
             "droite/CMakeLists.txt:1: droite DEPENDS fantome: no library target of the tree"),
        ]
        for cmake, texte, attendu in cas:
            with self.subTest(cmake=cmake):
                fautes = self.fautes(fichiers={cmake: texte})
                self.assertEqual(len(fautes), 1, fautes)
                self.assertTrue(fautes[0].startswith(attendu), fautes)

    def test_ordre_du_readme_sans_effet(self):
        fichiers = {"gauche/G.cpp": '#include "droite/D.h"\n', "droite/D.h": ""}
        dans_l_ordre = self.fautes(fichiers=fichiers)
        self.assertEqual(len(dans_l_ordre), 1)
        self.assertEqual(self.fautes(fichiers=fichiers, rangees=list(reversed(RANGEES))), dans_l_ordre)

    def test_readme_et_fichier_differents(self):
        cas = [
            ([r for r in RANGEES if "`droite/`" not in r],
             "README.md:2: droite/ of scripts/couches.txt has no row in the layout table"),
            (RANGEES + ["| `milieu/` | not a library |"],
             "README.md:13: milieu/ is in the layout table but has no entry in scripts/couches.txt"),
        ]
        for rangees, attendu in cas:
            with self.subTest(attendu=attendu):
                self.assertEqual(self.fautes(rangees=rangees), [attendu])

    def test_aretes_invalides(self):
        cas = [
            ("inconnue", ARETES.replace("gauche: bas", "gauche: bas milieu"),
             "scripts/couches.txt:3: gauche uses milieu, which has no entry"),
            ("dossier absent", ARETES + "fantome: bas\n",
             "scripts/couches.txt:7: fantome is no folder of the tree"),
            ("dossier sans bibliotheque", ARETES + "tools:\n",
             "scripts/couches.txt:7: tools declares no library"),
            ("cycle", ARETES.replace("bas:", "bas: haut"),
             "scripts/couches.txt:2: cycle: bas -> haut -> gauche -> bas"),
            ("doublon", ARETES + "gauche: bas\n",
             "scripts/couches.txt:7: second entry of gauche (first at line 3)"),
            ("liste en double", ARETES.replace("gauche: bas", "gauche: bas bas"),
             "scripts/couches.txt:3: gauche lists bas twice"),
            ("bibliotheque manquante", ARETES.replace("droite: bas   # a comment\n", "").replace(" droite", ""),
             "droite/CMakeLists.txt:1: droite declares library droite but has no entry in scripts/couches.txt"),
            ("ligne mal formee", ARETES.replace("gauche: bas", "gauche bas"),
             "scripts/couches.txt:3: expected 'folder: used folders'"),
            ("fichier absent", None, "scripts/couches.txt: cannot be read"),
        ]
        for nom, aretes, attendu in cas:
            with self.subTest(nom):
                racine = self.arbre(aretes=aretes)
                with self.assertRaises(couches.Invalide) as e:
                    couches.verifier(racine)
                self.assertTrue(str(e.exception).startswith(attendu), str(e.exception))

    def test_dossiers_prevus(self):
        prevu = ARETES + "planned neuf: haut\n"
        rangees = RANGEES + ["| `neuf/` | (planned) what it will hold |"]
        # Absent, with its row: accepted, and counted apart.
        self.assertEqual(self.fautes(aretes=prevu, rangees=rangees), [])
        # Without its row in the README's table.
        self.assertEqual(self.fautes(aretes=prevu),
                         ["README.md:2: neuf/ of scripts/couches.txt has no row in the layout table"])
        cas = [
            ("cree", prevu, {"neuf/CMakeLists.txt": "tessaron_dossier(neuf DEPENDS haut_b)\n"},
             "scripts/couches.txt:7: neuf declares a library: it is no longer planned"),
            ("utilise", prevu.replace("haut: gauche droite haut/sous", "haut: gauche droite haut/sous neuf")
             .replace("planned neuf: haut", "planned neuf: bas"), {},
             "scripts/couches.txt:5: haut uses neuf, which is only planned"),
        ]
        for nom, aretes, fichiers, attendu in cas:
            with self.subTest(nom):
                racine = self.arbre(aretes=aretes, fichiers=fichiers, rangees=rangees)
                with self.assertRaises(couches.Invalide) as e:
                    couches.verifier(racine)
                self.assertTrue(str(e.exception).startswith(attendu), str(e.exception))

    def test_taille_des_dossiers(self):
        limite = couches.LIMITE_SOURCES
        juste = {f"gauche/U{i}.h": "" for i in range(limite)}
        trop = {**juste, "gauche/Trop.cpp": ""}
        # Tests and sub-folders do not count.
        self.assertEqual(self.fautes(fichiers={**juste, "gauche/tests/UTest.cpp": "", "gauche/x/Y.h": ""}), [])
        fautes = self.fautes(fichiers=trop)
        self.assertEqual(len(fautes), 1, fautes)
        self.assertTrue(fautes[0].startswith(
            f"scripts/couches.txt:3: gauche holds {limite + 1} direct sources, over {limite}"), fautes)
        self.assertEqual(self.fautes(fichiers=trop, aretes=ARETES + "flat gauche: one unit per table\n"), [])
        cas = [
            (ARETES + "flat milieu: x\n", "scripts/couches.txt:7: milieu is marked flat but has no entry"),
            (ARETES + "flat gauche:\n", "scripts/couches.txt:7: expected 'flat folder: reason'"),
            (ARETES + "flat gauche: x\nflat gauche: y\n", "scripts/couches.txt:8: gauche is marked flat twice"),
        ]
        for aretes, attendu in cas:
            with self.subTest(attendu):
                with self.assertRaises(couches.Invalide) as e:
                    couches.verifier(self.arbre(aretes=aretes))
                self.assertTrue(str(e.exception).startswith(attendu), str(e.exception))

    def test_noms_des_readme(self):
        fichiers = {"gauche/G.h": "", "gauche/tests/GTest.cpp": "", "gauche/Service.itf": "",
                    "bas/B.h": "", "gauche/README.md": None}
        cas = [
            # (README text, unit named that is no file, or None)
            ("`G.h`, `tests/GTest.cpp`, `GTest.cpp`", None),
            ("`Service.itf` and its header `Service.h`", None),
            ("`bas/B.h` from the root; `G*.h`; `TableSco_<Table>.h` is a pattern", None),
            ("`B.h` stands in bas/", "B.h"),
            ("`Absent*.h`", "Absent*.h"),
            ("`tests/Absent.cpp`", "tests/Absent.cpp"),
        ]
        for texte, absent in cas:
            with self.subTest(texte):
                fautes = self.fautes(fichiers={**fichiers, "gauche/README.md": "# gauche\n\n" + texte + "\n"})
                if absent is None:
                    self.assertEqual(fautes, [])
                else:
                    self.assertEqual(fautes, [f"gauche/README.md:3: names {absent}, which is no file of gauche/ "
                                              "(nor of its tests/) nor a path from the root"])

    def test_carte_des_sujets(self):
        base = {
            "school/base/TablesBaseSco.h": "#define T(X) \\\n  X(Classe) \\\n  X(Cours, TParametresGrille)\n",
            "school/sujets.txt": "# map\nsujets: structure timetable\nClasse  structure\nCours timetable school/courses\n",
            "school/model/structure/TableSco_Classe.h": "class TXiClasse : public TXiSco<T> {};\n",
            "school/model/timetable/TablesScoCours.h": "TS_TABLE_SCO_CHAMPS(Cours)\n",
            "school/model/tests/TableSco_CoursTest.cpp": "class TXiCours {};\n",
            "school/queries/timetable/RequetesCours.h": "",
            "school/interfaces/structure/ServiceSco_Classe.itf": "",
            "school/forms/timetable/FormesScoCours.cpp": 'auto d = DeclarerTable(u"COURS", &TXiCours::ClasseStatique(), f);\n',
            "school/forms/structure/FormesScoClasses.cpp": "TS_DECLARATION_PR(Classe, u\"CLASSE\", x)\n",
            "school/courses/ImplServiceSco_Cours.h": "",
            "school/base/ImplServiceSco_Classe.h": "",
        }
        self.assertEqual(self.fautes(fichiers=base), [])
        cas = [
            ("table mal placee", {"school/model/structure/TablesScoAutres.h": "struct TXiCours : TXiSco<T> {\n"},
             ["school/model/structure/TablesScoAutres.h: the table of Cours (subject timetable) stands in "
              "school/model/structure/, expected school/model/timetable/"]),
            ("requetes", {"school/queries/structure/RequetesCours.h": ""},
             ["school/queries/structure/RequetesCours.h: the queries of Cours (subject timetable) stands in "
              "school/queries/structure/, expected school/queries/timetable/"]),
            ("declaration", {"school/interfaces/ServiceSco_Cours.itf": ""},
             ["school/interfaces/ServiceSco_Cours.itf: the service declaration of Cours (subject timetable) "
              "stands in school/interfaces/, expected school/interfaces/timetable/"]),
            ("forme", {"school/forms/structure/FormesScoClasses.cpp":
                       'r.ClasseTable = &TXiCours::ClasseStatique();\nTS_DECLARATION_PR(Classe, u"CLASSE", x)\n'},
             ["school/forms/structure/FormesScoClasses.cpp: the stored form of Cours (subject timetable) stands "
              "in school/forms/structure/, expected school/forms/timetable/"]),
            ("service", {"school/base/ImplServiceSco_Cours.h": ""},
             ["school/base/ImplServiceSco_Cours.h: the service unit of Cours stands in school/base/, "
              "expected school/courses/ (school/sujets.txt)"]),
            ("sans ligne", {"school/sujets.txt": "sujets: structure timetable\nCours timetable\n"},
             ["school/sujets.txt: Classe of school/base/TablesBaseSco.h has no row"]),
            ("deux lignes", {"school/sujets.txt": base["school/sujets.txt"] + "Classe timetable\n"},
             ["school/sujets.txt:5: second row of Classe (first at line 3)"]),
            ("sujet inconnu", {"school/sujets.txt": base["school/sujets.txt"].replace("Classe  structure", "Classe  people")},
             ["school/sujets.txt:3: Classe: people is none of the subjects (structure timetable)",]),
            ("table inconnue", {"school/sujets.txt": base["school/sujets.txt"] + "Salle structure\n"},
             ["school/sujets.txt:5: Salle is no table of school/base/TablesBaseSco.h"]),
        ]
        for nom, changes, attendu in cas:
            with self.subTest(nom):
                fautes = self.fautes(fichiers={**base, **changes})
                if nom == "sujet inconnu":
                    # Its units are not checked against a subject that does not exist.
                    fautes = [f for f in fautes if f.startswith("school/sujets.txt")]
                self.assertEqual(fautes, attendu)
        for sujets, attendu in [("sujets: structure\nClasse\n",
                                 "school/sujets.txt:2: expected 'Table subject [service folder]'"),
                                ("Classe structure\n", "school/sujets.txt: no 'sujets:' line")]:
            with self.subTest(sujets):
                with self.assertRaises(couches.Invalide) as e:
                    couches.verifier(self.arbre(fichiers={**base, "school/sujets.txt": sujets}))
                self.assertTrue(str(e.exception).startswith(attendu), str(e.exception))

    def test_statut_du_programme(self):
        cas = [
            # (files, edges, status, standard output or error holds)
            ({}, ARETES, 0, "5 libraries"),
            ({"bas/B.cpp": '#include "haut/A.h"\n', "haut/A.h": ""}, ARETES, 1,
             "bas/B.cpp:1: includes haut/A.h: bas may not use haut"),
            ({}, ARETES + "gauche: bas\n", 2, "couches: scripts/couches.txt:7: second entry of gauche"),
        ]
        for fichiers, aretes, statut, texte in cas:
            with self.subTest(statut=statut):
                racine = self.arbre(fichiers=fichiers, aretes=aretes)
                fin = subprocess.run([sys.executable, str(SCRIPT), "--racine", str(racine)],
                                     capture_output=True, text=True)
                self.assertEqual(fin.returncode, statut, fin.stdout + fin.stderr)
                self.assertIn(texte, fin.stdout + fin.stderr)
                if statut == 2:
                    self.assertEqual(fin.stdout, "")
                    self.assertEqual(len(fin.stderr.splitlines()), 1)

    def test_graphe_dans_l_ordre_du_fichier(self):
        racine = self.arbre(fichiers={"haut/A.cpp": '#include "bas/B.h"\n#include "gauche/G.h"\n',
                                      "bas/B.h": "", "gauche/G.h": ""})
        fin = subprocess.run([sys.executable, str(SCRIPT), "--racine", str(racine), "--graphe"],
                             capture_output=True, text=True)
        self.assertEqual(fin.returncode, 0, fin.stdout + fin.stderr)
        lignes = fin.stdout.splitlines()
        dossiers = [l.split()[0] for l in lignes[1:6]]
        self.assertEqual(dossiers, ["bas/", "gauche/", "droite/", "haut/", "haut/sous/"])
        self.assertIn("  haut/ -> bas/: 1", lignes)
        self.assertIn("  haut/ -> gauche/: 1", lignes)


if __name__ == "__main__":
    unittest.main()
