// The restore of archives and backups on the server: who may ask, which new
// names are taken (a bare file name only, refused before anything is read
// or written), the deferred job and its fall-back to the previous base, the
// restore options and the names of copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "essais/DossierEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "school/archives/ConstructeurArchive.h"
#include "school/model/people/ImplDroitDeKIV.h"
#include "school/tasks/ArchivesBase.h"
#include "school/tasks/ExploitationArchiveServeur.h"
#include "school/tasks/TacheArchivageCP.h"
#include "service/application/ServiceCorva.h"
#include "service/application/TraitementDiffere.h"

namespace tessaron {
namespace test_exploitation_archive {
namespace {

// The request's rights: the supervisor in modification with right 21
// (B140) unless told otherwise.
class TDroitsEssai : public TDroitDeKIV {
 public:
  TS_CLASSE(TDroitsEssai, TDroitDeKIV)
  TDroitsEssai() { Definir(); }
  void Definir(bool ASuperviseur = true, bool AConsultation = false, bool ADroit21 = true) {
    TypeIdentiteDroits i;
    i.EstSuperviseur = ASuperviseur;
    i.NumeroUtilisateur = 1;
    i.Statut = AConsultation ? CStatutDroitAutoriseConsult : CStatutDroitAutoriseModif;
    TypeDroitsKIV d;
    d.Droits2.set(140, ADroit21);
    Initialiser(i, d, nullptr);
  }
};

IPtr<IInterface> EnInterface(const IPtr<TDroitsEssai>& ADroits) {
  return IPtr<IInterface>(static_cast<IDroitDeKIV*>(ADroits.get()));
}

class TExtracteurEssai : public TObjetInterfacable, public virtual IExtracteurArchiveBase {
 public:
  TS_CLASSE(TExtracteurEssai, TObjetInterfacable)
  TS_INTERFACES(IExtracteurArchiveBase)
  TExtracteurEssai(std::vector<UString>& AAppels, UString ANomInterne, bool AEchouer = false)
      : TObjetInterfacable(true),
        FAppels(AAppels),
        FNomInterne(std::move(ANomInterne)),
        FEchouer(AEchouer) {}
  // Writes the base file into ARepertoire (a name that leaves it is only answered).
  UString Extraire(const UString& AArchive, const UString& ARepertoire, int32_t AOptions,
                   const UString& ANom, const UString& AExtension) override {
    FAppels.push_back(AArchive + u"|" + ARepertoire + u"|" + DepuisUtf8(std::to_string(AOptions)) +
                      u"|" + ANom + u"|" + AExtension);
    const UString LNom = ANom.empty() ? FNomInterne : ANom;
    if (TGestionExploitationArchiveServeur::EstNomSimple(LNom))
      std::ofstream(VersUtf8(ARepertoire + LNom + AExtension)) << "restauree";
    // A damaged archive: part of it written, then the failure.
    if (FEchouer) throw Exception(u"archive abîmée");
    return LNom;
  }

 private:
  std::vector<UString>& FAppels;
  UString FNomInterne;
  bool FEchouer;
};

class ExploitationArchive : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    std::filesystem::create_directories(Chemin("bases"));
    FDroits.Ajouter(IDroitDeKIV::IID, EnInterface(Droits));
    DefinirFabriqueExtracteurArchive([this]() -> IPtr<IExtracteurArchiveBase> {
      return Nouveau<TExtracteurEssai>(Extractions, NomInterne, ExtractionEnEchec);
    });
    TypeContexteExploitationArchive c;
    c.ServeurActif = [this] { return Actif; };
    c.BaseOuverte = [this] { return CheminU("bases/Lycee.kiv"); };
    c.BaseVieScolaire = [this] { return VieScolaire; };
    c.Differer = [this](const IPtr<ITraitementDiffere>& t) { Travaux.push_back(t); };
    c.OuvrirBase = [this](const UString& ABase, const UString& ANom) {
      Ouvertures.push_back(ABase + u"|" + ANom);
      return Resultats.empty() ? TypeResultatOuvertureBase::Ouverte
                               : Resultats[(Ouvertures.size() - 1) % Resultats.size()];
    };
    G = Nouveau<TGestionExploitationArchiveServeur>(std::move(c));
  }
  void TearDown() override {
    DefinirFabriqueExtracteurArchive(nullptr);
    DossierEssai::TearDown();
  }
  TTraitementDiffereRestaurationArchive* Travail(size_t i = 0) {
    return dynamic_cast<TTraitementDiffereRestaurationArchive*>(Travaux.at(i).get());
  }

  IPtr<TDroitsEssai> Droits = Nouveau<TDroitsEssai>();
  bool Actif = false;
  bool VieScolaire = false;
  UString NomInterne = u"Lycee";
  bool ExtractionEnEchec = false;
  std::vector<UString> Extractions;
  std::vector<IPtr<ITraitementDiffere>> Travaux;
  std::vector<UString> Ouvertures;
  std::vector<TypeResultatOuvertureBase> Resultats;
  IPtr<TGestionExploitationArchiveServeur> G;
  TInscriptionExtensions FDroits;
};

TEST_F(ExploitationArchive, RestaurationRefuseeAvantToutEffet) {
  const UString LArchive = u"/srv/arch/Lycee_20140626_14h05.arch.zip";
  for (const char16_t* n :
       {u"a/b", u"a\\b", u"..", u".", u"/etc/passwd", u"../Lycee.kiv", u"C:x"}) {
    SCOPED_TRACE(VersUtf8(n));
    EXPECT_FALSE(G->Restaurer(LArchive, KGenreBaseArchive, 0, n));
    EXPECT_FALSE(G->Restaurer(u"/srv/sauv/Lycee01.sauv", KGenreBaseSauvegarde, 0, n));
  }
  struct TCas {
    const char* Nom;
    bool Superviseur;
    bool Consultation;
    bool Permis;
  } LCas[] = {{"supervisor", true, false, true},
              {"supervisor in consultation", true, true, false},
              {"not the supervisor", false, false, false}};
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Droits->Definir(c.Superviseur, c.Consultation);
    EXPECT_EQ(G->PeutRestaurer(), c.Permis);
    EXPECT_EQ(G->Restaurer(LArchive, KGenreBaseArchive, 0, u"Nouveau.kiv"), c.Permis);
  }
  // Without a rights object nothing is allowed.
  FDroits.Retirer();
  EXPECT_FALSE(G->PeutRestaurer());
  EXPECT_EQ(G->GetOptionsRestauration(), 0);
  EXPECT_FALSE(G->Restaurer(LArchive, KGenreBaseArchive, 0, u""));
  EXPECT_EQ(Travaux.size(), 1u);
  EXPECT_EQ(Extractions.size(), 1u);
}

TEST_F(ExploitationArchive, ArchiveExtraiteDansLeDossierPuisOuverteEnDiffere) {
  VieScolaire = true;
  ASSERT_TRUE(
      G->Restaurer(u"/srv/arch/Lycee_20140626_14h05.arch.zip", KGenreBaseArchive, 7, u"Copie.kiv"));
  // Extracted into a fresh folder beside the base, then moved in.
  ASSERT_EQ(Extractions.size(), 1u);
  const UString LDebut =
      u"/srv/arch/Lycee_20140626_14h05.arch.zip|" + CheminU("bases/.extraction-");
  EXPECT_EQ(Extractions[0].substr(0, LDebut.size()), LDebut);
  EXPECT_TRUE(Extractions[0].ends_with(u"/|7|Copie|.qrv"));
  EXPECT_EQ(Lire("bases/Copie.qrv"), "restauree");
  ASSERT_EQ(Travaux.size(), 1u);
  EXPECT_TRUE(Ouvertures.empty());
  EXPECT_EQ(Travail()->BaseAOuvrir(), CheminU("bases/Copie.qrv"));
  EXPECT_EQ(Travail()->BasePrecedente(), CheminU("bases/Lycee.kiv"));
  EXPECT_EQ(Travail()->NouveauNom(), u"");
  EXPECT_TRUE(Travaux[0]->PeutEtreExecute());
  EXPECT_TRUE(Travaux[0]->Executer());
  EXPECT_EQ(Ouvertures, std::vector<UString>{CheminU("bases/Copie.qrv") + u"|"});
  // The job done, only the base is left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Chemin("bases")), {}), 1);

  // A backup: opened where it is, renamed into the base's folder.
  ASSERT_TRUE(G->Restaurer(u"/srv/sauv/Lycee01.sauv", KGenreBaseSauvegarde, 0, u"Lycee.kiv"));
  EXPECT_EQ(Travail(1)->BaseAOuvrir(), u"/srv/sauv/Lycee01.sauv");
  EXPECT_EQ(Travail(1)->NouveauNom(), CheminU("bases/Lycee.kiv"));
  // An archive name that would leave the folder is refused.
  NomInterne = u"../evade";
  EXPECT_FALSE(G->Restaurer(u"/srv/arch/Lycee_20140626_14h05.arch.zip", KGenreBaseArchive, 0, u""));
  EXPECT_EQ(Travaux.size(), 2u);
  // No extractor in the product: refused.
  DefinirFabriqueExtracteurArchive(nullptr);
  EXPECT_FALSE(G->Restaurer(u"/srv/arch/Lycee_20140626_14h05.arch.zip", KGenreBaseArchive, 0, u""));
}

TEST_F(ExploitationArchive, BaseIllisibleRouvreLaPrecedente) {
  struct TCas {
    const char* Nom;
    std::vector<TypeResultatOuvertureBase> Resultats;
    std::vector<UString> Ouvertures;
    bool Succes;
  } LCas[] = {
      {"opened", {TypeResultatOuvertureBase::Ouverte}, {u"/srv/sauv/L.sauv|"}, true},
      {"other failure", {TypeResultatOuvertureBase::Echec}, {u"/srv/sauv/L.sauv|"}, true},
      {"unreadable, previous reopened",
       {TypeResultatOuvertureBase::Illisible, TypeResultatOuvertureBase::Ouverte},
       {u"/srv/sauv/L.sauv|", u"@bases/Lycee.kiv|"},
       true},
      {"both unreadable",
       {TypeResultatOuvertureBase::Illisible},
       {u"/srv/sauv/L.sauv|", u"@bases/Lycee.kiv|"},
       false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Travaux.clear();
    Ouvertures.clear();
    Resultats = c.Resultats;
    ASSERT_TRUE(G->Restaurer(u"/srv/sauv/L.sauv", KGenreBaseSauvegarde, 0, u""));
    ASSERT_EQ(Travaux.size(), 1u);
    EXPECT_EQ(Travaux[0]->Executer(), c.Succes);
    std::vector<UString> LAttendues;
    for (const UString& o : c.Ouvertures)
      LAttendues.push_back(o.starts_with(u"@") ? CheminU(VersUtf8(o.substr(1))) : o);
    EXPECT_EQ(Ouvertures, LAttendues);
  }
}

// An archive's base replaces a file of its name only once whole; when it
// cannot be read, the replaced file comes back before the previous base
// opens. A damaged archive leaves the folder as it was, and one whose base
// would replace the file of the base in service is refused.
TEST_F(ExploitationArchive, ArchiveRestaureeSansRienPerdre) {
  const UString LArchive = u"/srv/arch/Lycee_20140626_14h05.arch.zip";
  auto Entrees = [this] {
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(Chemin("bases")))
      r.push_back(e.path().filename());
    std::sort(r.begin(), r.end());
    return r;
  };
  const std::vector<std::string> LAvant{"Copie.kiv", "Lycee.kiv"};
  Ecrire("bases/Copie.kiv", "ancienne");
  Ecrire("bases/Lycee.kiv", "en service");

  Resultats = {TypeResultatOuvertureBase::Illisible, TypeResultatOuvertureBase::Ouverte};
  ASSERT_TRUE(G->Restaurer(LArchive, KGenreBaseArchive, 0, u"Copie.kiv"));
  EXPECT_EQ(Lire("bases/Copie.kiv"), "restauree");
  ASSERT_EQ(Travaux.size(), 1u);
  EXPECT_TRUE(Travaux[0]->Executer());
  EXPECT_EQ(Ouvertures, (std::vector<UString>{CheminU("bases/Copie.kiv") + u"|",
                                              CheminU("bases/Lycee.kiv") + u"|"}));
  EXPECT_EQ(Lire("bases/Copie.kiv"), "ancienne");
  EXPECT_EQ(Entrees(), LAvant);

  ExtractionEnEchec = true;
  EXPECT_FALSE(G->Restaurer(LArchive, KGenreBaseArchive, 0, u"Copie.kiv"));
  EXPECT_EQ(Lire("bases/Copie.kiv"), "ancienne");
  EXPECT_EQ(Entrees(), LAvant);
  ExtractionEnEchec = false;

  EXPECT_FALSE(G->Restaurer(LArchive, KGenreBaseArchive, 0, u"Lycee.kiv"));
  EXPECT_EQ(Lire("bases/Lycee.kiv"), "en service");
  EXPECT_EQ(Entrees(), LAvant);
  EXPECT_EQ(Travaux.size(), 1u);
}

TEST_F(ExploitationArchive, OptionsEtNomsDeCopies) {
  struct TCas {
    bool Actif, Droit21;
    int32_t Options;
  } LCas[] = {{false, true, 4}, {false, false, 0}, {true, true, 0}};
  for (const TCas& c : LCas) {
    Actif = c.Actif;
    Droits->Definir(true, false, c.Droit21);
    EXPECT_EQ(G->GetOptionsRestauration(), c.Options);
  }
  const double LDate = EncoderDate(2014, 6, 26) + (14 * 60 + 5) / 1440.0;
  struct TNom {
    uint8_t Genre;
    const char16_t* Nom;
    const char16_t* Copie;
  } LNoms[] = {{KGenreBaseArchive, u"Lycee", u"Lycee_ArchDu26062014A1405.kiv"},
               {KGenreBaseSauvegarde, u"Lycee", u"Lycee_SauvDu26062014A1405.kiv"},
               {KGenreBaseArchive, u"", u""},
               {1, u"Lycee", u""}};
  for (const TNom& n : LNoms) {
    UString LCopie = u"ancien";
    G->GetNomCopie(n.Genre, n.Nom, LCopie, LDate, u".kiv");
    EXPECT_EQ(LCopie, n.Copie);
  }
}

// Registered for the server's life; an absent server counts as stopped.
TEST(ExploitationArchiveEnregistree, TrouveeDansLeLocalisateur) {
  auto LDroits = Nouveau<TDroitsEssai>();
  TInscriptionExtensions LInscriptions(IDroitDeKIV::IID, EnInterface(LDroits));
  EnregistrerGestionExploitationArchive({});
  LInscriptions.Adopter(IGestionExploitationArchive::IID);
  IPtr<IGestionExploitationArchive> g = Supports<IGestionExploitationArchive>(
      TSingletonDictionnaireExtensions::GetExtension(IGestionExploitationArchive::IID));
  ASSERT_TRUE(g);
  EXPECT_EQ(g->GetOptionsRestauration(), 4);
  // Nowhere to queue the job: refused.
  EXPECT_FALSE(g->Restaurer(u"/srv/sauv/L.sauv", KGenreBaseSauvegarde, 0, u""));
  SupprimerGestionExploitationArchive();
  LInscriptions.Retirer();
  EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(IGestionExploitationArchive::IID));
}

// The real builder and extractor: an archive built by the scheduled task's
// builder is restored next to the base in service under a new name, then
// opened in a deferred job.
class ExploitationArchiveReelle : public essai::DossierEssai {};

TEST_F(ExploitationArchiveReelle, ArchiveConstruitePuisRestauree) {
  IPtr<TDroitsEssai> LDroits = Nouveau<TDroitsEssai>();
  TInscriptionExtensions LInscription(IDroitDeKIV::IID, EnInterface(LDroits));
  EnregistrerArchivesBase();
  Ecrire("bases/Lycee.kiv", "contenu de la base");
  Ecrire("bases/Lycee/UTILISATEURS/01.util", "reglages");
  std::filesystem::create_directories(Chemin("arch"));
  const UString LArchive = CheminU("arch/Lycee_20140626_14h05.arch.zip");
  CreerConstructeurArchive()->LancerConstruction(nullptr, CheminU("bases/Lycee.kiv"), 0, LArchive);

  std::vector<IPtr<ITraitementDiffere>> LTravaux;
  TypeContexteExploitationArchive c;
  c.ServeurActif = [] { return false; };
  c.BaseOuverte = [this] { return CheminU("bases/Lycee.kiv"); };
  c.BaseVieScolaire = [] { return false; };
  c.Differer = [&](const IPtr<ITraitementDiffere>& t) { LTravaux.push_back(t); };
  auto G = Nouveau<TGestionExploitationArchiveServeur>(std::move(c));
  ASSERT_TRUE(G->Restaurer(LArchive, KGenreBaseArchive, 0, u"Copie.kiv"));
  ASSERT_EQ(LTravaux.size(), 1u);
  auto* t = dynamic_cast<TTraitementDiffereRestaurationArchive*>(LTravaux[0].get());
  EXPECT_EQ(t->BaseAOuvrir(), CheminU("bases/Copie.kiv"));
  EXPECT_EQ(Lire("bases/Copie.kiv"), "contenu de la base");
  EXPECT_EQ(Lire("bases/Copie/UTILISATEURS/01.util"), "reglages");
  // Without a new name: the archive's own.
  std::filesystem::remove(Chemin("bases/Lycee.kiv"));
  ASSERT_TRUE(G->Restaurer(LArchive, KGenreBaseArchive, 0, u""));
  EXPECT_EQ(Lire("bases/Lycee.kiv"), "contenu de la base");
  // A damaged archive: refused, nothing queued.
  Ecrire("arch/Lycee_20140627_14h05.arch.zip", "PK");
  EXPECT_FALSE(
      G->Restaurer(CheminU("arch/Lycee_20140627_14h05.arch.zip"), KGenreBaseArchive, 0, u""));
  EXPECT_EQ(LTravaux.size(), 2u);
  SupprimerArchivesBase();
}

}  // namespace
}  // namespace test_exploitation_archive
}  // namespace tessaron

namespace tessaron {
namespace test_exploitation_archive {
namespace {

// The restore queued in the server's deferred queue opens the base in the
// queue's next idle pass, not inside the call that asked.
TEST_F(ExploitationArchive, LaRestaurationPasseParLaFileDifferee) {
  TServicesApplication::Finaliser();
  auto LFile = Nouveau<TGestionTraitementDiffere>();
  TypeContexteExploitationArchive c;
  c.BaseOuverte = [] { return UString(u"/srv/bases/Lycee.kiv"); };
  c.Differer = [&](const IPtr<ITraitementDiffere>& t) { LFile->Differer(t); };
  c.OuvrirBase = [this](const UString& ABase, const UString& ANom) {
    Ouvertures.push_back(ABase + u"|" + ANom);
    return TypeResultatOuvertureBase::Ouverte;
  };
  auto LGestion = Nouveau<TGestionExploitationArchiveServeur>(std::move(c));
  ASSERT_TRUE(LGestion->Restaurer(u"/srv/sauv/Lycee01.sauv", KGenreBaseSauvegarde, 0, u""));
  EXPECT_TRUE(Ouvertures.empty());
  EXPECT_TRUE(LFile->TraitementsEnAttente());
  EXPECT_TRUE(TServicesApplication::Invoquer(dsiIdle));
  EXPECT_EQ(Ouvertures, std::vector<UString>{u"/srv/sauv/Lycee01.sauv|"});
  LFile = nullptr;
  TServicesApplication::Finaliser();
}

}  // namespace
}  // namespace test_exploitation_archive
}  // namespace tessaron
