#!/usr/bin/env python3
"""The CTest entries skipped because they passed on the very same inputs."""
import os
import pathlib
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
import essais_memorises  # noqa: E402


def elf(identifiant, charge=b""):
    """A 64-bit little-endian ELF file holding one note: its GNU build ID."""
    note = struct.pack("<III", 4, len(identifiant), 3) + b"GNU\0" + identifiant
    tete = bytearray(64)
    tete[:6] = b"\x7fELF\x02\x01"
    struct.pack_into("<Q", tete, 32, 64)
    struct.pack_into("<HH", tete, 54, 56, 1)
    programme = struct.pack("<IIQQQQQQ", 4, 0, 64 + 56, 0, 0, len(note), len(note), 4)
    return bytes(tete) + programme + note + charge


CMAKE = """cmake_minimum_required(VERSION 3.20)
project(p NONE)
enable_testing()
add_test(NAME lib_tests/entier COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/build/lib_tests)
add_test(NAME echoue COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/build/echoue_tests)
add_test(NAME script COMMAND ${CMAKE_COMMAND} -P ${CMAKE_CURRENT_SOURCE_DIR}/script.cmake)
add_test(NAME demarrage COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/build/serveur)
set_tests_properties(demarrage PROPERTIES LABELS "rapide;toujours")
"""


class IdentifiantConstruction(unittest.TestCase):
    def test_lu_dans_la_note_ou_absent(self):
        with tempfile.TemporaryDirectory() as d:
            p = pathlib.Path(d)
            (p / "a").write_bytes(elf(b"\x01\x02\x03\x04\x05\x06\x07\x08", b"corps"))
            (p / "b").write_bytes(b"#!/bin/sh\n")
            self.assertEqual(essais_memorises.identifiant_construction(p / "a"), "0102030405060708")
            self.assertIsNone(essais_memorises.identifiant_construction(p / "b"))
            # Same bytes but the note: the build ID names the program, not its path or date.
            (p / "c").write_bytes(elf(b"\x01\x02\x03\x04\x05\x06\x07\x08", b"autre"))
            self.assertEqual(essais_memorises.identite_fichier(p / "c"), "elf:0102030405060708")
            self.assertTrue(essais_memorises.identite_fichier(p / "b").startswith("sha256:"))


class Memorisation(unittest.TestCase):
    """A clone with a CTest project: two test programs (one failing) and a script entry."""

    def setUp(self):
        if not shutil.which("ctest") or not shutil.which("git"):
            self.skipTest("ctest and git needed")
        self.dossier = tempfile.TemporaryDirectory()
        self.addCleanup(self.dossier.cleanup)
        self.racine = pathlib.Path(self.dossier.name) / "clone"
        self.construction = self.racine / "build"
        self.construction.mkdir(parents=True)
        self.memoire = pathlib.Path(self.dossier.name) / "memoire"
        (self.racine / "CMakeLists.txt").write_text(CMAKE)
        (self.racine / "script.cmake").write_text("message(ok)\n")
        (self.racine / "donnees.txt").write_text("jeu 1\n")
        (self.racine / "code.cpp").write_text("int f();\n")
        (self.racine / "notes.md").write_text("v1\n")
        (self.racine / ".gitignore").write_text("/build*/\n")
        self.reecrire("lib_tests", "exit 0")
        self.reecrire("echoue_tests", "exit 1")
        self.reecrire("serveur", "exit 0")
        git = ["git", "-C", str(self.racine), "-c", "user.name=t", "-c", "user.email=t@t"]
        subprocess.run(git[:3] + ["init", "-q"], check=True)
        subprocess.run(git + ["add", "."], check=True)
        subprocess.run(git + ["commit", "-qm", "x"], check=True)
        subprocess.run(["cmake", "-S", str(self.racine), "-B", str(self.construction)], check=True,
                       capture_output=True)
        self.env = dict(os.environ, TESSARON_ESSAIS_MEMORISES=str(self.memoire))
        self.env.pop("TESSARON_TOUS_LES_ESSAIS", None)

    def script(self, *arguments, env=None):
        return subprocess.run([sys.executable, essais_memorises.__file__, *arguments], env=env or self.env,
                              capture_output=True, text=True, check=True)

    def passe(self, neuve=True, env=None):
        """choisir, then ctest less the skipped entries, then retenir: the entries that ran."""
        sortie = self.script("choisir", "--construction", str(self.construction), "--sources", str(self.racine),
                             *(["--neuve"] if neuve else []), env=env).stdout.strip()
        junit = self.construction / "j.xml"
        junit.unlink(missing_ok=True)
        commande = ["ctest", "--output-junit", str(junit)] + (["-E", sortie] if sortie else [])
        rapport = subprocess.run(commande, cwd=self.construction, capture_output=True, text=True).stdout
        self.script("retenir", "--construction", str(self.construction), "--junit", str(junit), env=env)
        # The entry labelled to run in every run is left out of the sets below.
        self.assertIn(" demarrage ", rapport)
        return {n for n in ("lib_tests/entier", "echoue", "script") if f" {n} " in rapport}

    def test_un_passage_reussi_n_est_pas_refait(self):
        self.assertEqual(self.passe(), {"lib_tests/entier", "echoue", "script"})
        # The failing entry runs again; the passed ones are skipped, but the
        # one labelled to run every time (checked in passe).
        self.assertEqual(self.passe(), {"echoue"})

    def test_ce_qui_change_une_entree_la_refait(self):
        cas = [
            ("a tracked data file", lambda: (self.racine / "donnees.txt").write_text("jeu 2\n"),
             {"lib_tests/entier", "echoue", "script"}),
            ("a C++ source: only the entries that are not unit programs",
             lambda: (self.racine / "code.cpp").write_text("int g();\n"), {"echoue", "script"}),
            ("a page of prose: likewise", lambda: (self.racine / "notes.md").write_text("v2\n"),
             {"echoue", "script"}),
            ("a unit program's bytes: that program alone",
             lambda: self.reecrire("lib_tests", "exit 0 # v2"), {"lib_tests/entier", "echoue"}),
            ("a program of the product: the entries that are not unit programs",
             lambda: self.reecrire("serveur", "exit 0 # v2"), {"echoue", "script"}),
        ]
        for nom, changer, attendu in cas:
            with self.subTest(nom):
                shutil.rmtree(self.memoire, ignore_errors=True)
                self.passe()
                changer()
                self.assertEqual(self.passe(), attendu)

    def reecrire(self, nom, ligne):
        # The test programs are shell scripts: their identity is their bytes.
        p = self.construction / nom
        p.write_bytes(f"#!/bin/sh\n{ligne}\n".encode())
        p.chmod(0o755)

    def test_un_passage_n_est_retenu_que_d_une_construction_neuve_et_d_un_clone_propre(self):
        self.passe(neuve=False)
        self.assertEqual(self.passe(), {"lib_tests/entier", "echoue", "script"})
        shutil.rmtree(self.memoire)
        (self.racine / "oublie.txt").write_text("hors de git\n")
        self.passe()
        self.assertEqual(self.passe(), {"lib_tests/entier", "echoue", "script"})

    def test_tout_est_refait_sur_demande_ou_apres_trois_jours(self):
        self.passe()
        tous = dict(self.env, TESSARON_TOUS_LES_ESSAIS="1")
        self.assertEqual(self.passe(env=tous), {"lib_tests/entier", "echoue", "script"})
        vieux = time.time() - 4 * 24 * 3600
        for marque in self.memoire.iterdir():
            os.utime(marque, (vieux, vieux))
        self.assertEqual(self.passe(), {"lib_tests/entier", "echoue", "script"})

    def test_les_cles_ne_dependent_pas_du_dossier_du_clone(self):
        self.passe()
        ailleurs = pathlib.Path(self.dossier.name) / "autre"
        shutil.copytree(self.racine, ailleurs, symlinks=True)
        (ailleurs / "build" / "CMakeCache.txt").unlink()
        shutil.rmtree(ailleurs / "build" / "CMakeFiles")
        subprocess.run(["cmake", "-S", str(ailleurs), "-B", str(ailleurs / "build")], check=True,
                       capture_output=True)
        self.racine, self.construction = ailleurs, ailleurs / "build"
        self.assertEqual(self.passe(), {"echoue"})


    def fuzz(self, reglages="5 1048576"):
        """choisir-fuzz, then the targets it keeps (f_b fails), then retenir-fuzz: the targets that ran."""
        cibles = self.construction / "fuzz-cibles.txt"
        cibles.write_text("".join(f"{n} {self.construction / n} {self.racine / 'corpus' / n}\n"
                                  for n in ("f_a", "f_b")))
        sortie = self.script("choisir-fuzz", "--construction", str(self.construction), "--sources",
                             str(self.racine), "--cibles", str(cibles), "--reglages", reglages,
                             "--neuve").stdout
        lancees = {ligne.split()[0] for ligne in sortie.splitlines()}
        reussies = self.construction / "reussies.txt"
        reussies.write_text("".join(n + "\n" for n in sorted(lancees - {"f_b"})))
        self.script("retenir-fuzz", "--construction", str(self.construction), "--reussies", str(reussies))
        return lancees

    def test_une_cible_de_fuzz_reussie_n_est_pas_refaite(self):
        for n in ("f_a", "f_b"):
            (self.racine / "corpus" / n).mkdir(parents=True)
            (self.racine / "corpus" / n / "graine").write_text(n)
            self.reecrire(n, "exit 0")
        git = ["git", "-C", str(self.racine), "-c", "user.name=t", "-c", "user.email=t@t"]
        subprocess.run(git + ["add", "."], check=True)
        subprocess.run(git + ["commit", "-qm", "graines"], check=True)
        self.assertEqual(self.fuzz(), {"f_a", "f_b"})
        self.assertEqual(self.fuzz(), {"f_b"})
        cas = [
            ("its program's bytes", lambda: self.reecrire("f_a", "exit 0 # v2"), {"f_a", "f_b"}),
            ("a seed, even one git does not see yet",
             lambda: (self.racine / "corpus" / "f_a" / "graine").write_text("v2"), {"f_a", "f_b"}),
        ]
        for nom, changer, attendu in cas:
            with self.subTest(nom):
                changer()
                self.assertEqual(self.fuzz(), attendu)
        subprocess.run(git + ["commit", "-qam", "v2"], check=True)
        self.fuzz()
        self.assertEqual(self.fuzz(), {"f_b"})
        with self.subTest("the fuzzing's settings"):
            self.assertEqual(self.fuzz(reglages="20 1048576"), {"f_a", "f_b"})


if __name__ == "__main__":
    unittest.main()
