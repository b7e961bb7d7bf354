// Compaction through conversion libraries: the libraries tried and in what
// order, the refusal without one, the backups' names, and the replacement of
// the base, which leaves the old base or the new one whatever fails.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "essais/DossierEssai.h"
#include "essais/ProgrammesEssai.h"
#include "essais/SystemeFichiersEssai.h"
#include "foundation/serialisation/Resultat.h"
#include "school/base/CompactageNetBase.h"
#include "service/application/LigneDeCommande.h"

namespace tessaron {
namespace compactage {

// The tests' conversion library of the build.
const std::string& ConvBaseEssai() {
  static const std::string s = essai::CheminDepuisProgramme(TESSARON_CONV_BASE_ESSAI);
  return s;
}

class Compactage : public essai::DossierEssai {
 protected:
  void SetUp() override {
    essai::DossierEssai::SetUp();
    std::filesystem::create_directories(Chemin("programme"));
    TLigneDeCommande::DefinirParametres({u"/opt/tessaron/Tessaron"});
  }
  void TearDown() override {
    TLigneDeCommande::DefinirParametres({});
    essai::DossierEssai::TearDown();
  }
  // The tests' library, copied as ANom into the program's folder.
  void InstallerBibliotheque(const std::string& ANom = "ConvBaseEssai.so") {
    std::filesystem::copy_file(ConvBaseEssai(), Chemin("programme/" + ANom),
                               std::filesystem::copy_options::overwrite_existing);
  }
  IPtr<TCompactageNetBase> Compacteur() {
    return Nouveau<TCompactageNetBase>(CheminU("programme"), TypeVersion{24, 0, 5, 14});
  }
  // Compacts ANom as a file of product 1 and AVersion; the exception's
  // cause, or -1 when it compacted.
  int Compacter(const std::string& ANom, const TypeVersion& AVersion,
                std::string* AMessage = nullptr) {
    try {
      EXPECT_TRUE(Compacteur()->Compacter(CheminU(ANom), PCV_NEBRIX, nullptr, AVersion));
      return -1;
    } catch (const EExceptionAbandonLecture& x) {
      if (AMessage) *AMessage = VersUtf8(x.Message()) + "|" + VersUtf8(x.Titre());
      return x.Cause();
    }
  }
  std::vector<std::string> Noms(const std::vector<std::string>& AChemins) {
    std::vector<std::string> r;
    for (const std::string& c : AChemins) r.push_back(c.substr(c.rfind('/') + 1));
    return r;
  }
};

TEST_F(Compactage, NomsDesSauvegardes) {
  struct TCas {
    const char* Base;
    std::vector<std::string> Premiers;
  } const LCas[] = {
      {"/b/Lycee.kiv", {"Lycee_CMD.bak", "Lycee_CMD1.bak", "Lycee_CMD2.bak"}},
      {"/b/ma.base.kiv", {"ma.bak", "ma.base_CMD1.bak", "ma.base_CMD2.bak"}},
      {"/b/Lycee", {"Lycee_CMD.bak", "Lycee_CMD1.bak", "Lycee_CMD2.bak"}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Base);
    const std::vector<std::string> n = TCompactageNetBase::NomsSauvegarde(c.Base);
    ASSERT_EQ(n.size(), static_cast<size_t>(TCompactageNetBase::KEssaisSauvegarde));
    EXPECT_EQ(n.front().substr(0, 3), "/b/");
    const std::vector<std::string> LNoms = Noms(n);
    EXPECT_EQ(std::vector<std::string>(LNoms.begin(), LNoms.begin() + 3), c.Premiers);
  }
}

TEST_F(Compactage, SauvegardesSuccessivesSansEcraser) {
  for (const std::string b : {"Lycee.kiv", "ma.base.kiv"}) {
    SCOPED_TRACE(b);
    Ecrire(b, "ANCIEN");
    std::string s1, s2;
    ASSERT_TRUE(EcrireSauvegardeCompactage(Chemin(b), "un", s1));
    ASSERT_TRUE(EcrireSauvegardeCompactage(Chemin(b), "deux", s2));
    EXPECT_EQ(Noms({s1, s2}), b == "Lycee.kiv"
                                  ? (std::vector<std::string>{"Lycee_CMD.bak", "Lycee_CMD1.bak"})
                                  : (std::vector<std::string>{"ma.bak", "ma.base_CMD1.bak"}));
    EXPECT_EQ(Lire(s1.substr(s1.rfind('/') + 1)), "un");
    EXPECT_EQ(Lire(s2.substr(s2.rfind('/') + 1)), "deux");
  }
}

TEST_F(Compactage, RefusSansBibliotheque) {
  Ecrire("Lycee.kiv", "ANCIEN");
  std::string m;
  EXPECT_EQ(Compacter("Lycee.kiv", TypeVersion{22, 3, 1, 7}, &m), CausePreRenseignee);
  EXPECT_EQ(
      m,
      "La base n'est pas correctement compactée.\r\nVeuillez l'enregistrer à nouveau avec 22.3.1.x "
      "pour pouvoir l'ouvrir dans 24.0.5.14.|Ouverture impossible");
  EXPECT_EQ(Lire("Lycee.kiv"), "ANCIEN");
  // A library that answers with the low byte clear does not accept.
  InstallerBibliotheque();
  EXPECT_EQ(Compacter("Lycee.kiv", TypeVersion{21, 0, 0, 0}), CausePreRenseignee);
}

TEST_F(Compactage, BibliothequesParCheminAbsoluSeulement) {
  InstallerBibliotheque("ConvBaseB.so");
  InstallerBibliotheque("ConvBaseA.so");
  Ecrire("programme/ConvBase.txt", "");
  Ecrire("programme/Autre.so", "");
  std::filesystem::create_directories(Chemin("programme/ConvBaseDossier.so"));
  std::filesystem::create_symlink(Chemin("programme/ConvBaseA.so"),
                                  Chemin("programme/ConvBaseLien.so"));
  InstallerBibliotheque("../Extra.so");
  const std::string p = Chemin("programme/");
  struct TCas {
    std::vector<UString> Ligne;
    std::vector<std::string> Attendu;
  } const LCas[] = {
      {{}, {p + "ConvBaseA.so", p + "ConvBaseB.so"}},
      {{u"-DllConvBase", CheminU("Extra.so")},
       {p + "ConvBaseA.so", p + "ConvBaseB.so", Chemin("Extra.so")}},
      {{u"-DllConvBase", u"Extra.so"}, {p + "ConvBaseA.so", p + "ConvBaseB.so"}},
      {{u"-DllConvBase", CheminU("absente.so")}, {p + "ConvBaseA.so", p + "ConvBaseB.so"}},
      {{u"-DllConvBase", CheminU("programme")}, {p + "ConvBaseA.so", p + "ConvBaseB.so"}},
  };
  for (const TCas& c : LCas) {
    std::vector<UString> l{u"/opt/tessaron/Tessaron"};
    l.insert(l.end(), c.Ligne.begin(), c.Ligne.end());
    TLigneDeCommande::DefinirParametres(l);
    std::vector<std::string> b = Compacteur()->Bibliotheques();
    for (std::string& x : b) x = std::filesystem::path(x).lexically_normal().string();
    std::vector<std::string> a = c.Attendu;
    for (std::string& x : a) x = std::filesystem::path(x).lexically_normal().string();
    EXPECT_EQ(b, a);
  }
}

TEST_F(Compactage, AvecLaBibliotheque) {
  // The test's own handle keeps the library, and its count, loaded.
  void* h = dlopen(ConvBaseEssai().c_str(), RTLD_NOW);
  ASSERT_NE(h, nullptr);
  auto Liberations = reinterpret_cast<int32_t (*)()>(dlsym(h, "NombreLiberations"));
  ASSERT_NE(Liberations, nullptr);
  TLigneDeCommande::DefinirParametres(
      {u"/opt/tessaron/Tessaron", u"-DllConvBase", DepuisUtf8(ConvBaseEssai())});
  Ecrire("Lycee.kiv", "ANCIEN");
  int32_t LAvant = Liberations();
  EXPECT_EQ(Compacter("Lycee.kiv", TypeVersion{22, 3, 1, 7}), -1);
  EXPECT_EQ(Liberations(), LAvant + 1);
  EXPECT_EQ(Lire("Lycee.kiv"), "COMPACTE:ANCIEN");
  EXPECT_EQ(Lire("Lycee_CMD.bak"), "ANCIEN");
  EXPECT_EQ(Compacter("Lycee.kiv", TypeVersion{22, 0, 0, 0}), -1);
  EXPECT_EQ(Lire("Lycee_CMD1.bak"), "COMPACTE:ANCIEN");

  // A failed conversion or a bad buffer: the base byte for byte, no backup,
  // the memory freed each time.
  for (const std::string c : {"ECHEC", "NUL", "NEG"}) {
    SCOPED_TRACE(c);
    Ecrire("Autre.kiv", c + "\x01\x02");
    LAvant = Liberations();
    EXPECT_EQ(Compacter("Autre.kiv", TypeVersion{22, 1, 0, 0}), ErreurInconnue);
    EXPECT_EQ(Liberations(), LAvant + 1);
    EXPECT_EQ(Lire("Autre.kiv"), c + "\x01\x02");
    EXPECT_FALSE(Existe("Autre_CMD.bak"));
  }
  dlclose(h);
}

// Any call of the file system failing leaves the base as it was; a power cut
// at any point leaves the old base or the new one, never a torn one, and
// the new one only once the backup is durable.
TEST_F(Compactage, PannesPendantLeRemplacement) {
  TLigneDeCommande::DefinirParametres(
      {u"/opt/tessaron/Tessaron", u"-DllConvBase", DepuisUtf8(ConvBaseEssai())});
  Ecrire("b/Lycee.kiv", "ANCIEN");
  essai::TSystemeFichiersEssai fs(Chemin("b"));
  essai::ParcourirPannes(
      fs, [&] { Ecrire("b/Lycee.kiv", "ANCIEN"); },
      [&] {
        return essai::Reussit([&] {
          Compacteur()->Compacter(CheminU("b/Lycee.kiv"), PCV_NEBRIX, nullptr,
                                  TypeVersion{22, 3, 1, 7});
        });
      },
      [&](const essai::TPanne& p, bool ok) {
        const std::string LBase = Lire("b/Lycee.kiv");
        if (p.Coupure()) {
          EXPECT_TRUE(LBase == "ANCIEN" || LBase == "COMPACTE:ANCIEN") << LBase;
          if (LBase != "ANCIEN") {
            EXPECT_EQ(Lire("b/Lycee_CMD.bak"), "ANCIEN");
          }
        } else if (ok) {
          EXPECT_EQ(LBase, "COMPACTE:ANCIEN");
          EXPECT_EQ(Lire("b/Lycee_CMD.bak"), "ANCIEN");
        } else {
          EXPECT_FALSE(p.Aucune());
          EXPECT_EQ(LBase, "ANCIEN");
        }
      });
}

// A process killed while it backs up and replaces a base, at spread points of
// that work: the base is always the old one or the new one, whole.
TEST_F(Compactage, EcrivainTuePendantLeRemplacement) {
  const std::string LAncien(8 << 20, 'a');
  const std::string LNouveau(6 << 20, 'n');
  const std::string LBase = Chemin("tue/Lycee.kiv");
  for (int k = 0; k < 12; ++k) {
    SCOPED_TRACE(k);
    std::filesystem::remove_all(Chemin("tue"));
    Ecrire("tue/Lycee.kiv", LAncien);
    const pid_t p = ::fork();
    ASSERT_GE(p, 0);
    if (p == 0) {
      std::string s;
      const bool ok = EcrireSauvegardeCompactage(LBase, LAncien, s) &&
                      RemplacerFichierBase(LBase, LNouveau.data(), LNouveau.size());
      ::_exit(ok ? 0 : 1);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(k * k * 1500));
    ::kill(p, SIGKILL);
    int LStatut = 0;
    ASSERT_EQ(::waitpid(p, &LStatut, 0), p);
    const std::string LReste = Lire("tue/Lycee.kiv");
    EXPECT_TRUE(LReste == LAncien || LReste == LNouveau) << LReste.size();
    if (WIFEXITED(LStatut) && WEXITSTATUS(LStatut) == 0) {
      EXPECT_EQ(LReste, LNouveau);
    }
  }
}

}  // namespace compactage
}  // namespace tessaron
