#!/usr/bin/env python3
"""The build cost report on logs and build folders of its own."""
import contextlib
import io
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
import cout_construction as cc  # noqa: E402

# The end of a test command run under /usr/bin/time -v: a first table left by
# an interrupted run, then the real one, then time's summary.
JOURNAL = """\
Wall and CPU time by phase:
  dependencies                     9 s       1 CPU s
==> dependencies
fuzz: 73 targets passed
tests: 100% tests passed, 0 tests failed out of 300
Wall and CPU time by phase:
  dependencies                     3 s       1 CPU s
  layering                         4 s       4 CPU s
  seams                           12 s      12 CPU s
  build (clang, sanitizers)      701 s    4200 CPU s
  tests                          220 s    1500 CPU s
  warnings (gcc)                 397 s    2400 CPU s
  fuzzing                        226 s     700 CPU s
All phases: 8817 CPU s for 646 thousand lines, 13.6 CPU s per thousand lines
\tCommand being timed: "bash .ci/run"
\tUser time (seconds): 8305.50
\tSystem time (seconds): 507.25
\tElapsed (wall clock) time (h:mm:ss or m:ss): 25:44.12
\tMaximum resident set size (kbytes): 4089446
rc 0
"""


class Journal(unittest.TestCase):
    def test_phases_de_la_derniere_table(self):
        phases = cc.lire_phases(JOURNAL)
        self.assertEqual([p[0] for p in phases],
                         ["dependencies", "layering", "seams", "build (clang, sanitizers)",
                          "tests", "warnings (gcc)", "fuzzing"])
        self.assertEqual(phases[3], ("build (clang, sanitizers)", 701, 4200))

    def test_resume_de_time(self):
        temps = cc.lire_temps(JOURNAL)
        self.assertAlmostEqual(temps["user"] + temps["system"], 8812.75)
        self.assertAlmostEqual(temps["wall"], 25 * 60 + 44.12)
        self.assertAlmostEqual(temps["rss_mo"], 3993.6, places=1)
        self.assertAlmostEqual(cc.lire_temps("Elapsed (wall clock) time (h:mm:ss or m:ss): 1:02:03")["wall"],
                               3723)
        self.assertEqual(cc.lire_temps("no summary"), {})

    def test_estimation_sur_deux_coeurs(self):
        # The one-process phases keep their own time; the others share two cores.
        phases = cc.lire_phases(JOURNAL)
        attendu = 3 + 4 + 12 + (4200 + 1500 + 2400 + 700) / 2
        self.assertAlmostEqual(cc.estimation_coeurs(phases, 2), attendu)

    def test_lignes_des_fichiers_suivis(self):
        with tempfile.TemporaryDirectory() as d:
            racine = pathlib.Path(d)
            fichiers = {"a.cpp": "1\n2\n3\n", "b/c.h": "1\n", "CMakeLists.txt": "1\n2\n",
                        "notes.md": "1\n2\n", "donnees.kiv": "1\n", "non_suivi.cpp": "1\n"}
            for chemin, texte in fichiers.items():
                (racine / chemin).parent.mkdir(parents=True, exist_ok=True)
                (racine / chemin).write_text(texte)
            subprocess.run(["git", "init", "-q", d], check=True)
            subprocess.run(["git", "-C", d, "add", "a.cpp", "b/c.h", "CMakeLists.txt", "notes.md",
                            "donnees.kiv"], check=True)
            self.assertEqual(cc.compter_lignes(d), 6)
            # As the test command's phase table asks for it.
            sortie = subprocess.run([sys.executable, cc.__file__, "--lignes", "--racine", d],
                                    check=True, capture_output=True, text=True).stdout
            self.assertEqual(sortie, "6\n")

    def test_journal_sans_table(self):
        with tempfile.NamedTemporaryFile("w", suffix=".log") as f:
            f.write("==> build (clang, sanitizers)\nFAILED: x.o\n")
            f.flush()
            with contextlib.redirect_stderr(io.StringIO()) as erreur:
                self.assertFalse(cc.rapport_journal(f.name, "."))
            self.assertIn("no phase table", erreur.getvalue())


@unittest.skipUnless(shutil.which("ninja"), "needs ninja")
class Construction(unittest.TestCase):
    """A build folder whose ninja log holds a unit compiled twice and the
    output of a unit the build no longer has."""

    def setUp(self):
        dossier = tempfile.TemporaryDirectory()
        self.addCleanup(dossier.cleanup)
        self.dossier = dossier.name
        d = pathlib.Path(self.dossier)
        (d / "build.ninja").write_text(
            "rule cc\n  command = true\n"
            "build lib/CMakeFiles/lib_a.dir/a.cpp.o: cc a.cpp\n"
            "build lib/CMakeFiles/lib_a.dir/b.cpp.o: cc b.cpp\n"
            "build lib/CMakeFiles/lib_b.dir/c.cpp.o: cc c.cpp\n")
        (d / ".ninja_log").write_text(
            "# ninja log v5\n"
            "0\t9000\t0\tlib/CMakeFiles/lib_a.dir/a.cpp.o\t1\n"
            "0\t2000\t0\tlib/CMakeFiles/lib_a.dir/b.cpp.o\t2\n"
            "0\t4000\t0\tlib/CMakeFiles/lib_b.dir/c.cpp.o\t3\n"
            "0\t50000\t0\tlib/CMakeFiles/lib_a.dir/ancien.cpp.o\t4\n"
            "100\t1100\t0\tlib/CMakeFiles/lib_a.dir/a.cpp.o\t5\n"
            "0\t7000\t0\tlib/liba.a\t6\n")

    def test_dernier_passage_des_unites_du_graphe(self):
        self.assertEqual(cc.lire_journal(self.dossier), {
            "lib/CMakeFiles/lib_a.dir/a.cpp.o": 1.0,
            "lib/CMakeFiles/lib_a.dir/b.cpp.o": 2.0,
            "lib/CMakeFiles/lib_b.dir/c.cpp.o": 4.0})

    def test_rapport_par_bibliotheque(self):
        with contextlib.redirect_stdout(io.StringIO()) as sortie:
            self.assertTrue(cc.rapport(self.dossier, 10))
        texte = sortie.getvalue()
        self.assertIn("3 units, 7 compile seconds", texte)
        lignes = [l.split() for l in texte.splitlines() if l.strip().endswith(("lib_a", "lib_b"))]
        self.assertEqual([(l[0], l[-1]) for l in lignes], [("4", "lib_b"), ("3", "lib_a")])

    def test_essais_par_programme(self):
        (pathlib.Path(self.dossier) / "ctest.log").write_text(
            "      Start  1: lib_tests/0\n"
            " 1/5 Test  #1: lib_tests/0 ......................   Passed   10.50 sec\n"
            " 2/5 Test  #2: lib_tests/entier .................   Passed   20.00 sec\n"
            " 3/5 Test  #3: fuzz_zip.corpus ..................   Passed    3.00 sec\n"
            " 4/5 Test  #4: fuzz_xml.corpus ..................***Failed    4.00 sec\n"
            " 5/5 Test  #5: autre_tests/1 ....................   Passed    1.25 sec\n")
        with contextlib.redirect_stdout(io.StringIO()) as sortie:
            cc.rapport_essais(self.dossier, 10)
        lignes = [l.split() for l in sortie.getvalue().splitlines()[1:]]
        self.assertEqual([(l[0], l[-1]) for l in lignes],
                         [("30", "lib_tests"), ("7", "replays)"), ("1", "autre_tests")])


if __name__ == "__main__":
    unittest.main()
