// The school's base-file administration over real school bases: the list of
// open bases and the displayed-base manager of the server are registered,
// the bases are written with the tests' section layout.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "essais/Textes.h"
#include "foundation/noyau/Flux.h"
#include "foundation/systeme/CvPath.h"
#include "protocol/ModuleServeurDonnees.h"
#include "school/files/AuxSWGestionFichierBaseCustomSco.h"
#include "school/files/AuxiliairesBaseServeur.h"
#include "school/files/GestionBaseDemarrageServeur.h"
#include "school/files/GestionnaireNetBaseAffichee.h"
#include "school/files/GestionnaireRepertoire.h"
#include "school/files/tests/ArchiveBaseEssai.h"
#include "school/files/tests/BaseAfficheeEssai.h"
#include "school/files/tests/BaseAuxiliaireEssai.h"

namespace tessaron {
namespace {

using essai::S;
namespace fs = std::filesystem;

// Plays the archive extractors without opening any archive: both extractions return NomRendu
// whatever they are given, and no file is written. It is found only while a test keeps it
// registered under IExtracteursArchivesBase::IID.
class TExtracteursEssai : public TObjetInterfacable, public virtual IExtracteursArchivesBase {
 public:
  TS_CLASSE(TExtracteursEssai, TObjetInterfacable)
  TS_INTERFACES(IExtracteursArchivesBase)
  TExtracteursEssai() : TObjetInterfacable(true) {}
  // The base name both extractions claim to have produced. Tests set it to a path that leaves the
  // destination, to see the caller refuse it.
  UString NomRendu;
  UString ExtraireArchiveBaseComplete(const UString&, const UString&) override { return NomRendu; }
  UString ExtraireArchiveHebergement(const UString&, const UString&) override { return NomRendu; }
  void AnalyserArchiveHebergement(TStream&, bool) override {}
  // The simulations asked, by archive; one raises when RefusSimulation is set.
  std::vector<UString> Simulations;
  bool RefusSimulation = false;
  // The archive is recorded before the refusal is raised, so a refused simulation is counted too.
  void SimulerExtraction(const UString& AArchive, const UString&, bool) override {
    Simulations.push_back(AArchive);
    if (RefusSimulation) throw Exception(u"entrée refusée");
  }
};

// Runs the administration over real school bases. The list of open bases (FListe) and the
// registrations (FInscriptions) come from the inherited fixture. No base is loaded by SetUp, so a
// test that needs one writes it and calls ChargerBase itself.
class AuxSWGestionFichierBaseSco : public essai::BaseAuxiliaireEssai {
 protected:
  void SetUp() override {
    BaseAuxiliaireEssai::SetUp();
    ASSERT_TRUE(AttacherFournisseur());
    FInstanciateurGestion = Nouveau<TInstanciateurGestionNetBaseAfficheeServeur>(
        Nouveau<TIHMGestionFichierADistance>(), 4, IPtr<IListeNetBasesEtendue>(FListe), nullptr);
    // Aux is handed no displayed-base manager by its constructor, so this registration has to be
    // in place before a test uses it.
    FInscriptions.Ajouter(IInstanciateurGestionNetBaseAffichee::IID,
                          IPtr<IInterface>(FInstanciateurGestion));
    auto LGestionnaire = Nouveau<TGestionnaireRepertoire>(
        u".kiv", std::vector<UString>{u".zip"}, std::vector<UString>{u".sauv", u".sco"}, nullptr);
    // Each code becomes the first part of the relative names: "|SAUVEGARDE|\Autre.sco" stands for
    // sauvegarde/Autre.sco in the test's folder. The folders are made on disk before they are
    // declared.
    for (auto [c, cat, d] :
         {std::tuple{"BASECOURANTE", "CATBASECOURANTE", "courante"},
          std::tuple{"SAUVEGARDE", "CATSAUVEGARDE", "sauvegarde"},
          std::tuple{"ANCIENNESBASESDETRAVAIL", "CATANCIENNESBASESDETRAVAIL", "anciennes"}}) {
      fs::create_directories(Chemin(d));
      LGestionnaire->DefinirRepertoire(DepuisUtf8(c), DepuisUtf8(cat), CheminU(d), true);
    }
    Aux = Nouveau<TAuxSWGestionFichierBaseCustomSco>(LGestionnaire, nullptr, nullptr);
  }

  IPtr<TInstanciateurGestionNetBaseAffichee> FInstanciateurGestion;
  IPtr<TAuxSWGestionFichierBaseCustomSco> Aux;
};

// The card is asked by the same call for four sources: the base in service, a closed file, an
// archive and a file that does not exist. For the loaded base the origin is its full path; for the
// closed one it is the bare name "Autre" stored in the file.
TEST_F(AuxSWGestionFichierBaseSco, Cartes) {
  EcrireBase("courante/Lycee.sco", 11);
  EcrireBase("sauvegarde/Autre.sco", 22);
  Aux->ChargerBase(u"|BASECOURANTE|\\Lycee.sco");
  ASSERT_TRUE(FListe->BaseChargee(0));
  // The card of the loaded base names its file; of a closed file, the card stored in it.
  EXPECT_NE(Aux->GetCarteIdentiteBase(u"|BASECOURANTE|\\Lycee.sco")
                .find(u"<NOMBASEORIGINAL>" + CheminU("courante/Lycee.sco") + u"</NOMBASEORIGINAL>"),
            UString::npos);
  EXPECT_NE(Aux->GetCarteIdentiteBase(u"|SAUVEGARDE|\\Autre.sco")
                .find(u"<NOMBASEORIGINAL>Autre</NOMBASEORIGINAL>"),
            UString::npos);
  // Of an archive, the card of the base inside it.
  essai::EcrireArchiveBase(Chemin("sauvegarde/Archive.zip"),
                           {{"Autre.kiv", Lire("sauvegarde/Autre.sco"), 0}});
  // The entry is named ".kiv", the base extension given to the folder manager, but holds the bytes
  // of Autre.sco. The same card as from the closed file is therefore expected.
  EXPECT_NE(Aux->GetCarteIdentiteBase(u"|SAUVEGARDE|\\Archive.zip")
                .find(u"<NOMBASEORIGINAL>Autre</NOMBASEORIGINAL>"),
            UString::npos);
  // A missing file gives an empty card, not an exception.
  EXPECT_TRUE(Aux->GetCarteIdentiteBase(u"|SAUVEGARDE|\\Absente.sco").empty());
}

// The same object over the displayed-base manager with the tests' small
// bases, which can be written and closed.
class AuxSWGestionFichierBaseNB : public essai::DossierEssai {
 protected:
  // Each test starts with courante/Lycee.sco in service at rank 0, holding the single class 6A.
  // The order matters: the list and the manager are registered and the file is written before
  // ChargerBase opens it.
  void SetUp() override {
    DossierEssai::SetUp();
    SetRangBaseCourante(0);
    FInscriptions.Ajouter(IListeNetBases::IID, IPtr<IInterface>(FListe));
    FInstanciateurGestion = Nouveau<TInstanciateurGestionNetBaseAfficheeServeur>(
        Nouveau<TIHMGestionFichierADistance>(), 4, IPtr<IListeNetBasesEtendue>(FListe), nullptr);
    FInscriptions.Ajouter(IInstanciateurGestionNetBaseAffichee::IID,
                          IPtr<IInterface>(FInstanciateurGestion));
    auto LGestionnaire = Nouveau<TGestionnaireRepertoire>(
        u".kiv", std::vector<UString>{u".zip"}, std::vector<UString>{u".sauv", u".sco"}, nullptr);
    for (auto [c, cat, d] :
         {std::tuple{"BASECOURANTE", "CATBASECOURANTE", "courante"},
          std::tuple{"SAUVEGARDE", "CATSAUVEGARDE", "sauvegarde"},
          std::tuple{"ANCIENNESBASESDETRAVAIL", "CATANCIENNESBASESDETRAVAIL", "anciennes"}}) {
      fs::create_directories(Chemin(d));
      LGestionnaire->DefinirRepertoire(DepuisUtf8(c), DepuisUtf8(cat), CheminU(d), true);
    }
    Aux = Nouveau<TAuxSWGestionFichierBaseCustomSco>(LGestionnaire, nullptr, nullptr);
    essai::EcrireFichierNB(FInstanciateur.get(), CheminU("courante/Lycee.sco"), {u"6A"});
    Aux->ChargerBase(u"|BASECOURANTE|\\Lycee.sco");
  }
  // The registrations go first, so nothing can find the list through them while it is emptied. The
  // list is emptied before the inherited teardown, as its base was opened from the test's folder.
  void TearDown() override {
    FInscriptions.Retirer();
    FListe->Vider();
    DossierEssai::TearDown();
  }
  // The class names of the base at rank 0, used to tell which content is loaded, whatever the file
  // is called.
  std::vector<UString> Classes() { return essai::ClassesNB(FListe->GetBaseXi(0)); }

  IPtr<essai::TInstanciateurNB> FInstanciateur = Nouveau<essai::TInstanciateurNB>();
  // Built from FInstanciateur, so it must stay declared after it: members are initialised in the
  // order of their declaration.
  IPtr<TListeNetBases> FListe = Nouveau<TListeNetBases>(IPtr<IInstanciateurBase>(FInstanciateur));
  IPtr<TInstanciateurGestionNetBaseAffichee> FInstanciateurGestion;
  IPtr<TAuxSWGestionFichierBaseCustomSco> Aux;
  TInscriptionExtensions FInscriptions;
};

TEST_F(AuxSWGestionFichierBaseNB, OuvrirCopierRenommer) {
  ASSERT_TRUE(FListe->BaseChargee(0));
  EXPECT_EQ(Classes(), std::vector<UString>{u"6A"});
  EXPECT_FALSE(Aux->EcrireCopieBase().empty());
  // Renaming the base in service closes it, renames it with its companion folder and loads it
  // again.
  Ecrire("courante/Lycee/UTILISATEURS/u.util", "u");
  // The companion folder has the file's name without extension, so Lycee/ must become College/
  // along with the file.
  Aux->Renommer(u"|BASECOURANTE|\\Lycee.sco", u"College.sco");
  ASSERT_TRUE(FListe->BaseChargee(0));
  EXPECT_EQ(S(FListe->NomCompletFichierBase(0)), Chemin("courante/College.sco"));
  EXPECT_EQ(Lire("courante/College/UTILISATEURS/u.util"), "u");
  EXPECT_FALSE(Existe("courante/Lycee.sco"));
  EXPECT_EQ(Classes(), std::vector<UString>{u"6A"});
}

// One sequence over a single fixture: every refusal must leave Lycee.sco in service, since the
// last step replaces that base and expects to find it set aside.
TEST_F(AuxSWGestionFichierBaseNB, RemplacerSansExtracteurPuisParUneSauvegarde) {
  // No extractor registered: the extraction fails and the previous base is back.
  essai::EcrireArchiveBase(Chemin("sauvegarde/Base.sco.zip"), {{"Base.kiv", "b", 0}});
  try {
    Aux->RemplacerBaseCourante(u"", u"|SAUVEGARDE|\\Base.sco.zip", u"");
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(
        S(e.Message()),
        "Échec lors du traitement de la commande (Aucun extracteur d'archives n'est disponible)");
  }
  ASSERT_TRUE(FListe->BaseChargee(0));
  EXPECT_EQ(S(FListe->NomCompletFichierBase(0)), Chemin("courante/Lycee.sco"));
  EXPECT_EQ(Classes(), std::vector<UString>{u"6A"});

  // An extractor that names a base outside the destination is refused the same way.
  auto LExtracteurs = Nouveau<TExtracteursEssai>();
  TInscriptionExtensions LInscription(IExtracteursArchivesBase::IID,
                                      IPtr<IInterface>(LExtracteurs));
  for (const char16_t* n : {u"../sauvegarde/Base.sco.zip", u"/etc/passwd"}) {
    LExtracteurs->NomRendu = n;
    // Called directly, not through RemplacerBaseCourante, which would wrap the cause in its
    // general message: the type ECheminRefuse can be checked here.
    EXPECT_THROW(
        Aux->ExtraireArchiveDeRemplacement(CheminU("sauvegarde/Base.sco.zip"), CheminU("courante")),
        ECheminRefuse);
  }
  // A complete archive must hold a base of a known kind.
  LExtracteurs->NomRendu = u"Base.kiv";
  EXPECT_THROW(
      Aux->ExtraireArchiveDeRemplacement(CheminU("sauvegarde/Base.kiv.zip"), CheminU("courante")),
      Exception);
  // Withdrawn before the last step: a ".sauv" is copied as it is and needs no extractor.
  LInscription.Retirer();

  // Replacing by a backup loads it as a base; the previous one goes aside.
  essai::EcrireFichierNB(FInstanciateur.get(), CheminU("sauvegarde/Autre01.sauv"), {u"5B", u"4C"});
  Aux->RemplacerBaseCourante(u"", u"|SAUVEGARDE|\\Autre01.sauv", u"");
  ASSERT_TRUE(FListe->BaseChargee(0));
  // The name is derived in two steps: the backup number is dropped (Autre01.sauv gives
  // Autre.sauv), then the file takes the base extension, Autre.kiv.
  EXPECT_EQ(S(FListe->NomCompletFichierBase(0)), Chemin("courante/Autre.kiv"));
  // Written as 5B then 4C, the classes are expected back in name order.
  EXPECT_EQ(Classes(), (std::vector<UString>{u"4C", u"5B"}));
  EXPECT_FALSE(Existe("courante/Lycee.sco"));
  // A single entry, the dated folder that received the previous base. It is counted, not named,
  // because its name depends on the clock.
  EXPECT_EQ(std::distance(fs::directory_iterator(Chemin("anciennes")), fs::directory_iterator()),
            1);
}

// A replacement that is no base, or an archive whose simulated extraction
// fails, is refused with the base in service and its folder untouched.
TEST_F(AuxSWGestionFichierBaseNB, RemplacementVerifieAvantToutChangement) {
  // A witness beside the base: it would leave the folder if the replacement got as far as setting
  // the folder aside.
  Ecrire("courante/Lycee.bak", "generation");
  Ecrire("sauvegarde/Casse01.sauv", "pas une base");
  essai::EcrireArchiveBase(Chemin("sauvegarde/Base.sco.zip"), {{"Base.kiv", "b", 0}});
  auto LExtracteurs = Nouveau<TExtracteursEssai>();
  LExtracteurs->RefusSimulation = true;
  TInscriptionExtensions LInscription(IExtracteursArchivesBase::IID,
                                      IPtr<IInterface>(LExtracteurs));
  struct Cas {
    const char16_t* Source;
    const char* Message;
  };
  for (const Cas& c : std::vector<Cas>{
           {u"|SAUVEGARDE|\\Casse01.sauv",
            "Échec lors du traitement de la commande (Le fichier |SAUVEGARDE|\\Casse01.sauv n'est "
            "pas une base lisible)"},
           {u"|SAUVEGARDE|\\Base.sco.zip",
            "Échec lors du traitement de la commande (entrée refusée)"}}) {
    SCOPED_TRACE(S(c.Source));
    try {
      // Both refusals come from the check made before the base is closed. The state is verified
      // after each case, so the second case also starts with Lycee.sco in service.
      Aux->RemplacerBaseCourante(u"", c.Source, u"");
      ADD_FAILURE();
    } catch (const Exception& e) {
      EXPECT_EQ(S(e.Message()), c.Message);
    }
    ASSERT_TRUE(FListe->BaseChargee(0));
    EXPECT_EQ(S(FListe->NomCompletFichierBase(0)), Chemin("courante/Lycee.sco"));
    EXPECT_EQ(Lire("courante/Lycee.bak"), "generation");
    EXPECT_TRUE(fs::is_empty(Chemin("anciennes")));
  }
  // One simulation for two cases: the unreadable ".sauv" is checked as a base and never reaches
  // the extractors. The archive is passed by its absolute path, not by its relative name.
  EXPECT_EQ(LExtracteurs->Simulations, std::vector<UString>{CheminU("sauvegarde/Base.sco.zip")});
  LInscription.Retirer();
}

// The fixture loads no base, so the preparation must fail with the typed exception, whose code
// "1001" is checked along with its text.
TEST_F(AuxSWGestionFichierBaseSco, PreparationAnneeSuivanteSansBase) {
  try {
    Aux->FabriquerZipPreparationAnneeSuivanteEx(false, true);
    ADD_FAILURE();
  } catch (const TExceptionBasePublieeNonChargee& e) {
    EXPECT_EQ(S(e.Message()), "Aucune base chargée");
    EXPECT_EQ(S(e.CodeErreur()), "1001");
  }
  // Without extractors, a hosted archive cannot be checked.
  TMemoryStream LFlux;
  EXPECT_THROW(Aux->VerifierArchiveHebergement(LFlux), Exception);
}

// Follows one activity object through the server's two transports, first without a handler, then
// with one. The module is declared before the activity, which reads its server at each call, and
// so outlives it.
TEST(ActiviteModuleServeurDonnees, SuitLeServeurDuModule) {
  struct TModule : TModuleServeurDonnees {
    TModule() : TModuleServeurDonnees(nullptr, nullptr, u"KIV", PCV_KIV, u"49500", u"55200", 0) {}
    void SetBaseXi(TBaseXi*) override {}
  } m;
  auto a = Nouveau<TActiviteModuleServeurDonnees>(m);
  EXPECT_FALSE(a->EstActif());
  // Either transport is enough to be active: UDP alone here, TCP alone further down.
  m.Serveur().SetUdpActif(true);
  EXPECT_TRUE(a->EstActif());
  m.Serveur().SetTcpActif(true);
  // Both transports are on and no handler is set, so this call has to switch off the two of them
  // by itself.
  a->Desactiver(true);
  EXPECT_FALSE(a->EstActif());
  // A bound transport takes the server down itself.
  std::vector<bool> LAppels;
  // The handler clears the TCP flag itself, as a real transport would when it closes, and keeps
  // the argument it was given.
  m.Serveur().OnDesactiver = [&](bool AForcer) {
    LAppels.push_back(AForcer);
    m.Serveur().SetTcpActif(false);
  };
  m.Serveur().SetTcpActif(true);
  a->Desactiver(false);
  // One call exactly, with the value passed to Desactiver handed on unchanged.
  EXPECT_EQ(LAppels, std::vector<bool>{false});
  EXPECT_FALSE(a->EstActif());
}

}  // namespace
}  // namespace tessaron
