// The write paths of a base under failing system calls and power cuts: each
// scenario runs once with every call of its own failing in turn, then once
// with the power cut after every call (essais/SystemeFichiersEssai.h). The
// full write of a base file (directly and through a symbolic link), the
// append of commands to its journal, the save-as, the copy of a base with a
// user's parameter file and the write of the users' parameters must leave
// each file whole, old or new, and report a success only when the new
// content is durable.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "database/FichierNetBase.h"
#include "database/FichierReseau.h"
#include "database/NetBase.h"
#include "essais/ConteneurEssai.h"
#include "essais/DossierEssai.h"
#include "essais/MiseEnPageEssai.h"
#include "essais/NetBaseEssai.h"
#include "essais/SectionsEssai.h"
#include "essais/SystemeFichiersEssai.h"
#include "foundation/noyau/Anomalies.h"
#include "foundation/noyau/Flux.h"

namespace tessaron {
// Names of this file apart from those of the tests built with it.
namespace test_pannes_ecriture {
namespace {

using essai::TPanne;
using ::testing::AnyOf;
using ::testing::Eq;
using ::testing::IsEmpty;

using essai::ArticlesDeGeneration;
using essai::MessagesResultat;
using TArticles = essai::TArticlesEssai;

// Raises when a step reported its failure in an error.
void SansErreur(const IPtr<IErreur>& AErreur) {
  if (AErreur) throw Exception(DepuisUtf8(MessagesResultat(AErreur)));
}

// Whether the failed call of the run changes data on disk, so that its
// failure must reach the caller: a write, a sync, a truncation, a rename or
// a change of rights.
bool AppelQuiDoitEchouer(const TPanne& APanne) {
  if (!APanne.Echec()) return false;
  for (const char* LDebut : {"write(", "pwrite(", "fsync(", "ftruncate(", "rename(", "renameat2 ",
                             "chmod(", "fchmod(", "fchown("})
    if (APanne.Description.starts_with(LDebut)) return true;
  return false;
}

TypeCommandeSerialisee CommandeSerialisee(TCustomNetDonnee* ACible, int32_t AValeur) {
  auto c = Nouveau<essai::TCommandeEssai>(ACible, AValeur);
  TMemoryStream m;
  auto f = Nouveau<essai::TNetFormatterSections>(ENC_UTF8, false, &m);
  IPtr<IErreur> e;
  f->EcrireCommande(c.get(), e);
  TypeCommandeSerialisee r;
  r.Flux.assign(m.Memory(), m.Memory() + m.GetSize());
  r.Actions.Inclure(ACS_EcritureDansFichier);
  return r;
}

// The tests' container on one file with one datum "A"; its steps raise
// their errors instead of asserting, since the scenarios run under failures.
struct TConteneur : essai::TConteneurEssai {
  explicit TConteneur(const UString& AChemin) : TConteneurEssai(AChemin), Donnee(Ajouter(u"A")) {}
  void Ouvrir(TypeModeOuvertureFichier AMode) {
    IPtr<IErreur> e;
    Conteneur->Ouvrir(AMode, false, e);
    SansErreur(e);
  }
  void Ecrire() {
    IPtr<IErreur> e;
    Conteneur->Ecrire(nullptr, nullptr, e);
    SansErreur(e);
  }

  essai::TNetDonneeEssai* Donnee;
};

using TPersonnalisationPannes = essai::TPersonnalisationFichierBase;

// The stored bases of the save-as, copy and users' parameter tests: no
// table, the file is the header of a test layout, the users' parameters
// one text.
class TNetBasePannes : public TNetBase {
 public:
  TS_CLASSE(TNetBasePannes, TNetBase)
  using TNetBase::TNetBase;
  void EcrireParametresUtilisateurs(IBinaryFormatter* AFormatter, IPtr<IErreur>& AErreur) override {
    AErreur = nullptr;
    AFormatter->EcrireString(Parametres);
  }
  void LireParametresUtilisateurs(IBinaryFormatter* AFormatter, IProgression*) override {
    AFormatter->LireString(Parametres);
  }
  void InitialiserParametresUtilisateurs(IPtr<IErreur>& AErreur) override {
    AErreur = nullptr;
    Parametres = u"défaut";
  }
  bool GererParametresUtilisateurs(bool) override { return true; }

  UString Parametres;
};

const TypeIdentificationUtilisateur KUtilisateur{1, 2, 3};
constexpr char KUtil[] = "A/UTILISATEURS/01_00000002_03.util";

void AnomalieIgnoree(const UString&) {}

class PannesEcriture : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    std::filesystem::create_directories(Chemin("w"));
    Systeme.Surveiller(Chemin("w"));
    // An open refused by an injected failure is tried once, without pause.
    FAnciens = TFichierReseau::GetParametresRetentative();
    TFichierReseau::SetParametresRetentative({1, 0});
    // A failed write of the users' parameters is journalled as an anomaly.
    FAnomalies = InstallerGestionnaireAnomalie(&AnomalieIgnoree);
  }
  void TearDown() override {
    Conteneur.reset();
    Base = nullptr;
    InstallerGestionnaireAnomalie(FAnomalies);
    TFichierReseau::SetParametresRetentative(FAnciens);
    DossierEssai::TearDown();
  }

  // Names inside the watched folder.
  std::string W(const std::string& ANom) const { return "w/" + ANom; }
  UString WU(const std::string& ANom) const { return CheminU(W(ANom)); }
  // The content of a file of the watched folder; nullopt when it is absent.
  std::optional<std::string> Contenu(const std::string& ANom) const {
    if (!Existe(W(ANom))) return std::nullopt;
    return Lire(W(ANom));
  }
  mode_t Mode(const std::string& ANom) const {
    struct stat e {};
    EXPECT_EQ(::stat(Chemin(W(ANom)).c_str(), &e), 0) << ANom;
    return e.st_mode & 07777;
  }
  bool EstUnLien(const std::string& ANom) const {
    struct stat e {};
    return ::lstat(Chemin(W(ANom)).c_str(), &e) == 0 && S_ISLNK(e.st_mode);
  }
  // The temporary files of replacements left anywhere in the watched folder.
  std::vector<std::string> Temporaires() const {
    std::vector<std::string> r;
    std::error_code e;
    for (const auto& x : std::filesystem::recursive_directory_iterator(Chemin("w"), e)) {
      const std::string n = x.path().filename().string();
      if (n.ends_with(".tmp") || n.ends_with(".~tmp")) r.push_back(x.path().string());
    }
    return r;
  }

  // A base file of the test layout, datum A holding ANombre articles, left
  // closed: written once through the container and the real file system,
  // then its bytes again (a run's preparation makes no sync).
  void EcrireConteneur(const std::string& ANom, int32_t ANombre) {
    if (FOctetsConteneur.empty()) {
      TConteneur c(WU(ANom));
      c.Donnee->FArticles = ArticlesDeGeneration(ANombre, 1);
      IPtr<IErreur> e;
      c.Conteneur->Creer(GOF_LectureEcritureExclusive, e);
      ASSERT_FALSE(e) << MessagesResultat(e);
      c.Ecrire();
      FOctetsConteneur = Lire(W(ANom));
    }
    Ecrire(W(ANom), FOctetsConteneur);
  }
  // The articles and commands that a base file reads back.
  struct TRelu {
    TArticles Articles;
    std::vector<int32_t> Commandes;
  };
  TRelu Relire(const std::string& ANom) {
    TConteneur c(WU(ANom));
    c.Ouvrir(GOF_LectureSeule);
    IPtr<IErreur> e;
    c.Conteneur->Lire(nullptr, nullptr, e);
    EXPECT_FALSE(e) << MessagesResultat(e);
    return {c.Donnee->FArticles, c.Donnee->FCommandes};
  }

  // A stored base "w/A.base" created through the real file system, with a
  // user's parameter file "util". Returns the content of its base file.
  std::string CreerBase() {
    Base = nullptr;
    IPtr<IPersonnalisationNetBase> p =
        Nouveau<TPersonnalisationPannes>(Nouveau<essai::TListeNetFormatterClassEssai>());
    Base = Nouveau<TNetBasePannes>(0u, nullptr, 0u, p, nullptr);
    IPtr<IErreur> e;
    Base->CreerNouvelleBase(WU("A.base"), {}, e, KUtilisateur, nullptr, nullptr);
    EXPECT_FALSE(e) << MessagesResultat(e);
    Ecrire(W(KUtil), "util");
    return Lire(W("A.base"));
  }

  essai::TSystemeFichiersEssai Systeme;
  std::optional<TConteneur> Conteneur;
  IPtr<TNetBasePannes> Base;

 private:
  TParametresRetentative FAnciens;
  TGestionnaireAnomalie FAnomalies = nullptr;
  std::string FOctetsConteneur;
};

// ---------------------------------------------------------------------------

TEST_F(PannesEcriture, EcritureCompleteDUneBase) {
  struct TCas {
    const char* Nom;
    bool ParUnLien;  // the base is opened and written under a link's name
  };
  for (const TCas c : {TCas{"direct", false}, TCas{"through a link", true}}) {
    SCOPED_TRACE(c.Nom);
    const std::string LNom = c.ParUnLien ? "lien.ess" : "base.ess";
    std::string LAncien, LNouveau;
    essai::ParcourirPannes(
        Systeme,
        [&] {
          Conteneur.reset();
          EcrireConteneur("base.ess", 30);
          ASSERT_EQ(::chmod(Chemin(W("base.ess")).c_str(), 0600), 0);
          if (c.ParUnLien) {
            ASSERT_EQ(::symlink("base.ess", Chemin(W("lien.ess")).c_str()), 0);
          }
          LAncien = Lire(W("base.ess"));
          Conteneur.emplace(WU(LNom));
        },
        [&] {
          return essai::Reussit([&] {
            Conteneur->Ouvrir(GOF_LectureEcriture);
            Conteneur->Donnee->FArticles = ArticlesDeGeneration(40, 2);
            Conteneur->Ecrire();
          });
        },
        [&](const TPanne& p, bool AReussi) {
          const std::optional<std::string> LContenu = Contenu("base.ess");
          ASSERT_TRUE(LContenu) << "the base file is gone";
          if (p.Aucune()) {
            ASSERT_TRUE(AReussi);
            LNouveau = *LContenu;
            ASSERT_NE(LNouveau, LAncien);
            EXPECT_EQ(Relire("base.ess").Articles, ArticlesDeGeneration(40, 2));
          }
          EXPECT_THAT(*LContenu, AnyOf(Eq(LAncien), Eq(LNouveau)));
          if (AReussi) {
            EXPECT_EQ(*LContenu, LNouveau) << "success reported without the new base";
          }
          if (AppelQuiDoitEchouer(p)) {
            EXPECT_FALSE(AReussi) << "the failed call was reported as a success";
          }
          if (p.Echec() && !AReussi) {
            EXPECT_THAT(Temporaires(), IsEmpty());
          }
          if (c.ParUnLien) {
            EXPECT_TRUE(EstUnLien("lien.ess"));
          }
          EXPECT_EQ(Mode("base.ess"), 0600u);
        });
    Conteneur.reset();
  }
}

TEST_F(PannesEcriture, AjoutDeCommandesAuJournal) {
  std::string LAncien, LNouveau;
  essai::TOptionsPannes LOptions;
  // A write cut short leaves bytes that the append must cut off again.
  LOptions.EcrituresCourtes = true;
  essai::ParcourirPannes(
      Systeme,
      [&] {
        Conteneur.reset();
        EcrireConteneur("base.ess", 10);
        LAncien = Lire(W("base.ess"));
        Conteneur.emplace(WU("base.ess"));
        Conteneur->Ouvrir(GOF_LectureEcriture);
      },
      [&] {
        return essai::Reussit([&] {
          TCustomNetDonnee* a = Conteneur->Donnee;
          IPtr<IErreur> e;
          Conteneur->Conteneur->EcrireCommandes(
              {CommandeSerialisee(a, 1), CommandeSerialisee(a, 2)}, e);
          SansErreur(e);
          Conteneur->Conteneur->Flush();
        });
      },
      [&](const TPanne& p, bool AReussi) {
        const std::string LContenu = Lire(W("base.ess"));
        if (p.Aucune()) {
          ASSERT_TRUE(AReussi);
          LNouveau = LContenu;
          const TRelu r = Relire("base.ess");
          EXPECT_EQ(r.Articles, ArticlesDeGeneration(10, 1));
          EXPECT_EQ(r.Commandes, (std::vector<int32_t>{1, 2}));
        }
        EXPECT_THAT(LContenu, AnyOf(Eq(LAncien), Eq(LNouveau)));
        if (AReussi) {
          EXPECT_EQ(LContenu, LNouveau) << "success reported without the commands";
        }
        if (AppelQuiDoitEchouer(p)) {
          EXPECT_FALSE(AReussi) << "the failed call was reported as a success";
        }
      },
      LOptions);
}

TEST_F(PannesEcriture, EnregistrerSous) {
  struct TCas {
    const char* Nom;
    bool SurUneBase;  // a former base B with a user's file lies at the destination
  };
  const std::string LUtilB = "B/UTILISATEURS/01_00000002_03.util";
  struct TIssue {
    bool Ecrite = false;    // no exception: the base is written to B
    bool Complete = false;  // and its companions copied, no error reported
  };
  for (const TCas c : {TCas{"to a new file", false}, TCas{"over a former base", true}}) {
    SCOPED_TRACE(c.Nom);
    std::string LBase;
    const std::optional<std::string> LAncienne =
        c.SurUneBase ? std::optional<std::string>("ancienne") : std::nullopt;
    const std::optional<std::string> LAncienUtil =
        c.SurUneBase ? std::optional<std::string>("autre") : std::nullopt;
    essai::ParcourirPannes(
        Systeme,
        [&] {
          LBase = CreerBase();
          if (c.SurUneBase) {
            Ecrire(W("B.base"), *LAncienne);
            ASSERT_EQ(::chmod(Chemin(W("B.base")).c_str(), 0600), 0);
            Ecrire(W(LUtilB), *LAncienUtil);
          }
        },
        [&] {
          TIssue r;
          IPtr<IErreur> e;
          r.Ecrite = essai::Reussit([&] {
            Base->EnregistrerSous(WU("B.base"), {}, e, nullptr, true, KUtilisateur, nullptr);
          });
          r.Complete = r.Ecrite && !e;
          return r;
        },
        [&](const TPanne& p, const TIssue& r) {
          // The base of origin is never touched.
          EXPECT_EQ(Contenu("A.base"), LBase);
          EXPECT_EQ(Contenu(KUtil), "util");
          const std::optional<std::string> LB = Contenu("B.base");
          const std::optional<std::string> LUtil = Contenu(LUtilB);
          if (p.Aucune()) {
            ASSERT_TRUE(r.Complete);
          }
          EXPECT_THAT(LB, AnyOf(Eq(LAncienne), Eq(LBase)));
          EXPECT_THAT(LUtil, AnyOf(Eq(LAncienUtil), Eq("util")));
          if (r.Ecrite) {
            EXPECT_EQ(LB, LBase) << "success reported without the new base";
          } else {
            EXPECT_EQ(Base->GetChemin(), WU("A.base")) << "the base stays on its file";
          }
          if (r.Complete) {
            EXPECT_EQ(LUtil, "util") << "success reported without the user's file";
          }
          if (AppelQuiDoitEchouer(p)) {
            EXPECT_FALSE(r.Complete) << "the failed call was reported as a success";
          }
          if (p.Echec() && !r.Complete) {
            EXPECT_THAT(Temporaires(), IsEmpty());
          }
          if (LB) {
            EXPECT_EQ(Mode("B.base"), 0600u);
          }
        });
  }
}

TEST_F(PannesEcriture, CopieDUneBaseAvecLesFichiersDesUtilisateurs) {
  const std::string LUtilC = "C/UTILISATEURS/01_00000002_03.util";
  std::string LBase;
  essai::ParcourirPannes(
      Systeme,
      [&] {
        LBase = CreerBase();
        Ecrire(W("C.base"), "ancienne copie");
        Ecrire(W(LUtilC), "ancien util");
      },
      [&] {
        IPtr<IErreur> e;
        const bool r = essai::Reussit([&] { Base->CopierBaseEtFichiers(WU("C.base"), e, true); });
        return r && !e;
      },
      [&](const TPanne& p, bool AReussi) {
        EXPECT_EQ(Contenu("A.base"), LBase);
        EXPECT_EQ(Contenu(KUtil), "util");
        const std::optional<std::string> LC = Contenu("C.base");
        const std::optional<std::string> LUtil = Contenu(LUtilC);
        if (p.Aucune()) {
          ASSERT_TRUE(AReussi);
        }
        EXPECT_THAT(LC, AnyOf(Eq("ancienne copie"), Eq(LBase)));
        EXPECT_THAT(LUtil, AnyOf(Eq("ancien util"), Eq("util")));
        if (AReussi) {
          EXPECT_EQ(LC, LBase) << "success reported without the copy of the base";
          EXPECT_EQ(LUtil, "util") << "success reported without the copy of the user's file";
        }
        if (AppelQuiDoitEchouer(p)) {
          EXPECT_FALSE(AReussi) << "the failed call was reported as a success";
        }
        if (p.Echec() && !AReussi) {
          EXPECT_THAT(Temporaires(), IsEmpty());
        }
      });
}

TEST_F(PannesEcriture, EcritureDesParametresUtilisateurs) {
  std::string LNouveau;
  essai::ParcourirPannes(
      Systeme,
      [&] {
        CreerBase();
        Base->Parametres = u"réglages neufs";
      },
      [&] {
        return essai::Reussit([&] { Base->SauverParametresUtilisateurs(KUtilisateur, nullptr); });
      },
      [&](const TPanne& p, bool AReussi) {
        const std::optional<std::string> LContenu = Contenu(KUtil);
        if (p.Aucune()) {
          ASSERT_TRUE(AReussi);
          ASSERT_TRUE(LContenu);
          LNouveau = *LContenu;
          EXPECT_NE(LNouveau.find("r\xC3\xA9glages neufs"), std::string::npos);
        }
        EXPECT_THAT(LContenu, AnyOf(Eq("util"), Eq(LNouveau)));
        // A disk that cannot be checked is a failure too: the file was not written.
        if (AReussi) {
          EXPECT_EQ(LContenu, LNouveau) << "success reported without the new parameters";
        }
        if (AppelQuiDoitEchouer(p)) {
          EXPECT_FALSE(AReussi) << "the failed call was reported as a success";
        }
        if (p.Echec() && !AReussi) {
          EXPECT_THAT(Temporaires(), IsEmpty());
        }
      });
}

}  // namespace
}  // namespace test_pannes_ecriture
}  // namespace tessaron
