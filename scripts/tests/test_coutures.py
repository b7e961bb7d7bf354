#!/usr/bin/env python3
"""The seams check on small trees of its own: what it refuses and allows."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
import coutures  # noqa: E402

UNITE = "database/Unite.cpp"


def unite(corps, avant=""):
    """A library unit whose function F holds corps."""
    return f"{avant}\nnamespace tessaron {{\n\nvoid F() {{\n{corps}\n}}\n\n}}  // namespace tessaron\n"


class Coutures(unittest.TestCase):
    def verifier(self, fichiers, permises=None):
        dossier = tempfile.TemporaryDirectory()
        self.addCleanup(dossier.cleanup)
        racine = pathlib.Path(dossier.name)
        for chemin, texte in fichiers.items():
            (racine / chemin).parent.mkdir(parents=True, exist_ok=True)
            (racine / chemin).write_text(texte)
        liste = racine / "permises.txt"
        if permises is not None:
            liste.write_text(permises)
        return coutures.verifier(racine, liste)[1]

    def test_appels_directs(self):
        cas = [
            # (code in a library unit, refused)
            ("auto t = std::chrono::system_clock::now();", True),
            ("auto t = std::chrono::steady_clock::now();", True),
            ("auto t = high_resolution_clock::now();", True),
            ("const std::time_t t = std::time(nullptr);", True),
            ("const time_t t = time(NULL);", True),
            ("timespec t; ::clock_gettime(CLOCK_REALTIME, &t);", True),
            ("timeval v; gettimeofday(&v, nullptr);", True),
            ("const int d = ::open(n.c_str(), O_RDONLY);", True),
            ("const int d = open(n.c_str(), O_RDONLY);", True),
            ("FILE* f = std::fopen(n, \"rb\");", True),
            ("::mkdir(n.c_str(), 0700);", True),
            ("struct stat e; ::lstat(n.c_str(), &e);", True),
            ("::rename(a, b);", True),
            ("std::remove(n.c_str());", True),
            ("::futimens(d, t);", True),
            ("std::ifstream f(n);", True),
            ("std::ofstream f(n, std::ios::binary);", True),
            ("std::fstream f;", True),
            ("std::filesystem::create_directories(p);", True),
            ("if (std::filesystem::exists(p)) {}", True),
            ("std::filesystem::rename(a, b);", True),
            ("namespace fs = std::filesystem;\nfs::remove_all(p);", True),
            ("for (auto& e : std::filesystem::directory_iterator(p)) {}", True),
            ("using namespace std::filesystem;", True),
            ("using Horloge = std::chrono::steady_clock;\nauto t = Horloge::now();", True),
            # Through the seams, or not a file-system call or a clock read.
            ("auto t = HorlogeCourante().Maintenant();", False),
            ("const std::time_t t = SecondesMurales();", False),
            ("SystemeFichiers().Ouvrir(n, O_RDONLY);", False),
            ("LFichier.open(n);", False),
            ("p->rename(a, b);", False),
            ("TFile::Delete(n);", False),
            ("v.erase(std::remove(v.begin(), v.end(), x), v.end());", False),
            ("const std::filesystem::path p = std::filesystem::path(a) / \"b\";", False),
            ("auto e = std::filesystem::path(a).parent_path();", False),
            ("struct stat e {};", False),
            ("std::tm l{}; localtime_r(&t, &l);", False),
            ("::close(d); ::read(d, b, n); ::write(d, b, n);", False),
            ("// ::open(n, O_RDONLY) and std::time(nullptr) in a comment", False),
            ("/* system_clock::now()\n   std::ofstream f; */", False),
            ("const char* s = \"::unlink(n) std::time(nullptr)\";", False),
            ("const char* s = R\"(std::ifstream f(\"x\");)\";", False),
            ("const int n = 1'000'000; const char16_t c = u'('; ::usleep(n);", False),
        ]
        for code, refuse in cas:
            with self.subTest(code=code):
                fautes = self.verifier({UNITE: unite(code)})
                self.assertEqual(bool(fautes), refuse, fautes)
                if refuse:
                    self.assertTrue(fautes[0].startswith(UNITE + ":"), fautes)

    def test_faute_nommee_par_fichier_et_ligne(self):
        texte = unite("int a = 0;\nauto t = std::chrono::system_clock::now();")
        fautes = self.verifier({UNITE: texte})
        ligne = texte.splitlines().index("auto t = std::chrono::system_clock::now();") + 1
        self.assertEqual(len(fautes), 1, fautes)
        self.assertTrue(fautes[0].startswith(f"{UNITE}:{ligne}: system_clock::now(: a clock read"), fautes)

    def test_hors_du_controle(self):
        appel = unite("const int d = ::open(n, O_RDONLY);\nauto t = std::chrono::steady_clock::now();")
        for chemin in ["database/tests/UniteTest.cpp", "essais/Aide.h", "bench/Mesure.cpp", "fuzz/Cible.cpp",
                       "integration/tests/Bout.cpp", "tools/Outil.cpp", "foundation/noyau/SystemeFichiers.cpp",
                       "foundation/noyau/HorlogeMurale.cpp", "foundation/systeme/Horloge.cpp",
                       "database/Unite.py"]:
            with self.subTest(chemin=chemin):
                self.assertEqual(self.verifier({chemin: appel}), [])
        # A header of the library is checked like its sources.
        self.assertTrue(self.verifier({"database/Unite.h": appel}))

    def test_liste_des_permises(self):
        deux = unite("::unlink(n);", "void G() {\n  const int d = ::open(n, O_RDONLY);\n}\n")
        cas = [
            # (allow-list, faults expected)
            (f"{UNITE} | raw calls kept for a reason\n", []),
            (f"# comment\n\n{UNITE} | function F | after fork\n{UNITE} | function G | after fork\n", []),
            (f"{UNITE} | line ::unlink( | after fork\n{UNITE} | line O_RDONLY | after fork\n", []),
            (f"{UNITE} | function F | after fork\n", [f"{UNITE}:"]),  # G's call is left
            (f"{UNITE} | line ::unlink( | after fork\n", [f"{UNITE}:"]),
            # A bad entry allows nothing.
            (f"{UNITE} |  \n", ["allow-list:1: database/Unite.cpp: the entry gives no reason", UNITE, UNITE]),
            (f"{UNITE} | function F |\n{UNITE} | function G | after fork\n",
             ["allow-list:1: database/Unite.cpp: the entry gives no reason", f"{UNITE}:"]),
            (f"{UNITE}\n", ["allow-list:1: expected 'path | reason'", UNITE, UNITE]),
            (f"{UNITE} | in F | after fork\n", ["allow-list:1: database/Unite.cpp: 'in F' is neither", UNITE, UNITE]),
        ]
        for permises, attendues in cas:
            with self.subTest(permises=permises):
                fautes = self.verifier({UNITE: deux}, permises)
                self.assertEqual(len(fautes), len(attendues), fautes)
                reste = list(fautes)
                for debut in attendues:
                    faute = next((f for f in reste if f.startswith(debut)), None)
                    self.assertIsNotNone(faute, (debut, fautes))
                    reste.remove(faute)

    def test_entree_qui_ne_permet_rien(self):
        propre = unite("SystemeFichiers().Supprimer(n);")
        cas = [
            ({UNITE: propre}, f"{UNITE} | kept on purpose\n", "allows nothing: no direct call left in the file"),
            ({UNITE: unite("::unlink(n);")}, f"{UNITE} | function H | after fork\n",
             "allows nothing: no direct call left in function H"),
            ({UNITE: unite("::unlink(n);")}, f"{UNITE} | line ::rename( | after fork\n",
             "allows nothing: no direct call left on a line holding '::rename('"),
            ({UNITE: propre}, "database/Absente.cpp | kept on purpose\n", "no such file"),
            ({"database/tests/UniteTest.cpp": unite("::unlink(n);")},
             "database/tests/UniteTest.cpp | kept on purpose\n", "outside the check"),
        ]
        for fichiers, permises, message in cas:
            with self.subTest(permises=permises):
                fautes = self.verifier(fichiers, permises)
                self.assertTrue(any(f.startswith("allow-list:1: ") and message in f for f in fautes), fautes)

    def test_fonctions_des_sites(self):
        texte = """namespace tessaron {
namespace {
struct TGarde { int Valeur{0}; };
}  // namespace
TClasse::TClasse(int a) : FA(a), FB{a} {
  ::unlink(a);
}
[[noreturn]] void Superviser(const TypeLancement& L) {
  auto f = [&] { if (x) { ::unlink(b); } };
  ::_exit(0);
}
int TClasse::Methode() const {
  return ::access(c, X_OK);
}
}  // namespace tessaron
"""
        blanc, sites = coutures.sites(texte)
        corps = coutures.fonctions(blanc)
        noms = {ligne: next((n for d, f, n in corps if d <= position <= f), "") for ligne, _, _, position in sites}
        self.assertEqual(noms, {6: "TClasse::TClasse", 9: "Superviser", 13: "TClasse::Methode"})


if __name__ == "__main__":
    unittest.main()
