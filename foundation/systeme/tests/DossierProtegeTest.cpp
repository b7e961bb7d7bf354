// The owner and mode check of private folders: repaired when only their mode
// is wrong, refused when they belong to another user or resist the repair.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "essais/DossierEssai.h"
#include "essais/Textes.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/DossierProtege.h"

namespace tessaron {
namespace dossier_protege_test {

using essai::DossierEssai;
using essai::S;
using V = TypeVerdictDossierProtege;

// The real file system, but folders seem to belong to another user (the
// tests may run as root, where chown proves nothing), or their mode cannot
// be changed.
class TSystemeProprietaireEssai : public TSystemeFichiersPosix {
 public:
  bool Etranger = false;
  int ErreurMode = 0;
  int EtatOuvert(int ADescripteur, struct stat* AEtat) override {
    const int r = TSystemeFichiersPosix::EtatOuvert(ADescripteur, AEtat);
    if (r == 0 && Etranger && S_ISDIR(AEtat->st_mode)) AEtat->st_uid = ::geteuid() + 1;
    return r;
  }
  int ChangerModeOuvert(int ADescripteur, mode_t AMode) override {
    if (ErreurMode != 0) {
      errno = ErreurMode;
      return -1;
    }
    return TSystemeFichiersPosix::ChangerModeOuvert(ADescripteur, AMode);
  }
};

class DossierProtege : public DossierEssai {
 protected:
  mode_t Mode(const std::string& ANom) const {
    struct stat e;
    return ::stat(Chemin(ANom).c_str(), &e) == 0 ? e.st_mode & 07777 : 0;
  }
  void Preparer(const std::string& ANom, mode_t AMode) {
    std::filesystem::create_directories(Chemin(ANom));
    ASSERT_EQ(::chmod(Chemin(ANom).c_str(), AMode), 0);
  }
};

TEST_F(DossierProtege, UnDossierModifiableParDAutresEstRameneAuSeulProprietaire) {
  struct TCas {
    mode_t Mode;
    bool GroupeAdmis;
    V Verdict;
    mode_t Apres;
  };
  const TCas LCas[] = {
      {0700, false, V::Sain, 0700},
      {0755, false, V::Sain, 0755},
      {0777, false, V::Repare, 0700},
      {0770, false, V::Repare, 0700},
      {01733, false, V::Repare, 0700},
      {0702, false, V::Repare, 0700},
      // The administrators group may write; others still may not.
      {0770, true, V::Sain, 0770},
      {0777, true, V::Repare, 0770},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(std::to_string(c.Mode) + (c.GroupeAdmis ? " groupe admis" : ""));
    Preparer("d", c.Mode);
    struct stat e;
    ASSERT_EQ(::stat(Chemin("d").c_str(), &e), 0);
    const TypeEtatDossierProtege r =
        ProtegerDossier(Chemin("d"), true, c.GroupeAdmis ? e.st_gid : static_cast<gid_t>(-1));
    EXPECT_EQ(r.Verdict, c.Verdict);
    EXPECT_EQ(r.AncienMode, c.Mode);
    EXPECT_EQ(Mode("d"), c.Apres);
    EXPECT_FALSE(r.Refuse());
  }
}

TEST_F(DossierProtege, UnDossierDUnAutreUtilisateurOuQuOnNePeutReparerEstRefuse) {
  struct TCas {
    mode_t Mode;
    bool Etranger;
    bool ExigerProprietaire;
    int ErreurMode;
    V Verdict;
  };
  const TCas LCas[] = {
      // Owner required: refused whatever its mode.
      {0700, true, true, 0, V::AutreProprietaire},
      {0777, true, true, 0, V::AutreProprietaire},
      // Owner not required: refused only when a repair is needed.
      {0755, true, false, 0, V::Sain},
      {0777, true, false, 0, V::AutreProprietaire},
      {0777, false, true, EPERM, V::NonReparable},
      {0755, false, true, EPERM, V::Sain},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(std::to_string(c.Mode) + " " + std::to_string(c.Etranger) + " " +
                 std::to_string(c.ExigerProprietaire));
    Preparer("d", c.Mode);
    TSystemeProprietaireEssai LSysteme;
    LSysteme.Etranger = c.Etranger;
    LSysteme.ErreurMode = c.ErreurMode;
    TypeEtatDossierProtege r;
    {
      TSubstitutionSystemeFichiers LSubstitution(LSysteme);
      r = ProtegerDossier(Chemin("d"), c.ExigerProprietaire);
    }
    EXPECT_EQ(r.Verdict, c.Verdict);
    EXPECT_EQ(r.Refuse(), c.Verdict != V::Sain);
    // A refused folder keeps its mode.
    EXPECT_EQ(Mode("d"), c.Mode);
    if (c.Verdict == V::NonReparable) {
      EXPECT_EQ(r.Erreur, EPERM);
    }
  }
}

TEST_F(DossierProtege, UnDossierAbsentOuUnFichierEstInaccessible) {
  Ecrire("fichier", "x");
  for (const char* n : {"absent", "fichier"}) {
    SCOPED_TRACE(n);
    const TypeEtatDossierProtege r = ProtegerDossier(Chemin(n), true);
    EXPECT_EQ(r.Verdict, V::Inaccessible);
    EXPECT_TRUE(r.Refuse());
    EXPECT_NE(r.Erreur, 0);
  }
}

}  // namespace dossier_protege_test
}  // namespace tessaron
