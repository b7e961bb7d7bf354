// The backup and archive administration over a real school base with its
// automatic tasks on a test clock, the real server files service published
// on interlocutor 1 and real folders: the reads and changes with and without
// a base, the folder checks and their fallback, the failures that reach the
// caller and the journal, the manual runs, the special archive; the pilot's
// manual archive and path check through the published objects.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <vector>

#include "database/FichierNetBase.h"
#include "database/NetBase.h"
#include "essais/DossierEssai.h"
#include "essais/JournalEssai.h"
#include "essais/MiseEnPageEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/I_MessageSimple.h"
#include "foundation/objets/JournauxEvenements.h"
#include "invocation/Interlocuteur.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/model/settings/GestionnaireRepertoires.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/tasks/SauvegardeCP.h"
#include "school/tasks/ServiceArchivage.h"
#include "school/tasks/ServiceSauvegarde.h"
#include "school/tasks/TacheArchivageCP.h"
#include "server/AdminGestionArchivageSauvegarde.h"
#include "server/ImplServiceInfosFichiersServeur.h"
#include "server/ImplTachesAutoNebrix.h"
#include "server/PilotageServeur.h"
#include "service/application/ControleEtatApplication.h"
#include "service/application/tests/BaseServiceEssai.h"
#include "service/application/tests/HorlogeTachesEssai.h"
#include "service/base/ApplicationCommuneCorva.h"
#include "service/base/ListeNetBases.h"

namespace tessaron {
namespace test_admin_archivage_sauvegarde {
namespace {

// TDateTime counts in days, so one hour is 1/24 and one minute 1/1440; 14 * KHeureAgas added to a
// date gives 14:00 that day. Results built from such fractions are compared with a tolerance of
// 1e-9.
constexpr double KHeureAgas = 1.0 / 24;
// 3 February 2014, 9:05.
const double KMaintenantAgas = EncoderDate(2014, 2, 3) + 9 * KHeureAgas + 5.0 / 1440;

// Drops each event. The entries that the tests check are kept by the separate journal held in
// Admin.
class TJournauxAgas : public TObjetInterfacable, public virtual IJournauxEvenements {
 public:
  TS_CLASSE(TJournauxAgas, TObjetInterfacable)
  TS_INTERFACES(IJournauxEvenements)
  TJournauxAgas() : TObjetInterfacable(true) {}
  void AjouterEvenement(const UString&, const UString&, int32_t, const UString&,
                        const UString&) override {}
};

// Lets TNetBase work on a real file: CreerFichierNetBase supplies a TFichierNetBase for ".kiv"
// files, so SetUp really creates bases/Lycee.kiv. PublierBase does nothing, so the base becomes
// visible to the administration only through TListeAgas.
class TPersonnalisationAgas : public TPersonnalisationNetBase {
 public:
  TS_CLASSE(TPersonnalisationAgas, TPersonnalisationNetBase)
  using TPersonnalisationNetBase::TPersonnalisationNetBase;
  void CreerFichierNetBase(TNetBase* ABase, IPtr<IFichierNetBase>& AFichier) override {
    AFichier = Nouveau<TFichierNetBase>(static_cast<INetBaseFichier*>(ABase),
                                        TBinaryFormatterClass{}, UString(u".kiv"));
  }
  void PublierBase(TNetBase*) override {}
};

// Records each construction and writes the archive file.
class TConstructeurAgas : public TObjetInterfacable, public virtual IConstructeurArchiveBase {
 public:
  TS_CLASSE(TConstructeurAgas, TObjetInterfacable)
  TS_INTERFACES(IConstructeurArchiveBase)
  TConstructeurAgas() : TObjetInterfacable(true) {}
  // The stream does not create folders and raises nothing when it cannot open, so the folder must
  // exist before the call for a file to appear.
  void LancerConstruction(TBaseXi* ABase, const UString& ACheminBase, int32_t AOptions,
                          const UString& AChemin) override {
    // Recorded before the write, so Appels counts the call whether or not the file could be
    // opened.
    Appels.push_back({ABase, ACheminBase, AOptions, AChemin});
    std::ofstream(VersUtf8(AChemin)) << "archive";
  }
  struct TAppel {
    // Kept only to be compared with the fixture's base; it owns nothing.
    TBaseXi* Base;
    UString CheminBase;
    int32_t Options;
    UString Chemin;
  };
  std::vector<TAppel> Appels;
};

// Maps a folder code to a path held in memory; the other operations do nothing.
class TRepertoiresAgas : public TObjetInterfacable, public virtual IGestionnaireRepertoire {
 public:
  TS_CLASSE(TRepertoiresAgas, TObjetInterfacable)
  TS_INTERFACES(IGestionnaireRepertoire)
  TRepertoiresAgas() : TObjetInterfacable(true) {}
  void DefinirRepertoire(const UString&, const UString&, const UString&, bool) override {}
  void SupprimerRepertoire(const UString&) override {}
  void GetRepertoire(const UString& ACode, UString& AChemin) override {
    auto it = Dossiers.find(ACode);
    // An unknown code gives an empty path and no error. ArchiveSpeciale relies on this for its
    // first refusal, before ARCHIVESPECIALE is put in the map.
    AChemin = it == Dossiers.end() ? UString() : it->second;
  }
  void GetCodeCategorie(const UString&, UString&) override {}
  void ExtraireCode(const UString&, UString&) override {}
  void RemplacerCodeParChemin(const UString&, UString&) override {}
  void RemplacerCheminParCode(const UString&, UString&) override {}
  void ListerBases(const std::vector<UString>&, UString&) override {}
  void ChargerRepertoires() override {}
  // Public so that a test can add or change a code between two calls; GetRepertoire looks it up
  // afresh on each call.
  std::map<UString, UString> Dossiers;
};

// The least list of open bases: one base at rank 0, or none.
class TListeAgas : public TObjetInterfacable, public virtual IListeNetBases {
 public:
  TS_CLASSE(TListeAgas, TObjetInterfacable)
  TS_INTERFACES(IListeNetBases)
  TListeAgas() : TObjetInterfacable(true) {}
  // Reads Base at each call, so setting it to null in the middle of a test makes the
  // administration see no open base from then on. Ranks other than 0 are always empty.
  TNetBase* NetBaseDeRang(int32_t ARang) override { return ARang == 0 ? Base : nullptr; }
  TNetBase* CreerNetBase(int32_t) override { return nullptr; }
  void SupprimerRang(int32_t) override {}
  // Not owned: the fixture's Net keeps the object alive, and this stays null until SetUp has a
  // complete base to show.
  TNetBase* Base = nullptr;
};

// Interlocutor 1 with its own list, on which the services are published.
class TInterlocuteurAgas : public TInterlocuteur {
 public:
  TS_CLASSE(TInterlocuteurAgas, TInterlocuteur)
  TInterlocuteurAgas() : TInterlocuteur(1) {
    // A list owned by this object keeps what a test publishes or withdraws apart from other
    // interlocutors.
    RemplacerListeProxies(std::make_unique<TListeProxiesServicesInvocables>());
  }
  // Remote calls go nowhere; the services used in these tests are objects in the same process,
  // reached through the list.
  void InvoquerADistance(const TGUID&, const TGUID&, TypeOctets&, bool, uint32_t, TypeOctets&&,
                         TypeOctets&&, int32_t) override {}
};

// A published files service whose path check answers AReponse (or raises).
class TInfosFichiersAgas : public TObjetInterfacable, public virtual IServiceInfosFichiersServeur {
 public:
  // Two interfaces are declared because the service can be asked for under either one; the tests
  // publish it under IServiceInfosFichiersServeur.
  TS_CLASSE(TInfosFichiersAgas, TObjetInterfacable)
  TS_INTERFACES(IServiceInfosFichiersServeurCP, IServiceInfosFichiersServeur)
  explicit TInfosFichiersAgas(std::function<TypesExisteCptr(const UString&)> AReponse)
      : TObjetInterfacable(true), FReponse(std::move(AReponse)) {}
  void ExisteRepertoireOuFichier(const TypesExisteAVerifier& AVerifier, const UString& AChemin,
                                 TypesExisteCptr& ACptr) override {
    // Recorded before the answer is computed, so a check whose answer raises is still counted.
    Verifications.push_back(AVerifier);
    ACptr = FReponse(AChemin);
  }
  void SupprimerFichier(const UString&) override {}
  bool DateHeureDerniereModifFichier(const UString&, TDateTime&) override { return false; }
  void CarteIdentiteBases(const std::vector<UString>&, const std::vector<UString>&,
                          std::span<const bool>, std::vector<UString>&, std::vector<int32_t>&,
                          std::vector<UString>&, std::vector<double>&) override {}
  void NomExecutable(UString&) override {}
  void ChangerBaseServeurEnService(const UString&, const UString&, uint8_t) override {}
  void CreerEtChargerBaseVideServeurEnService(const UString&,
                                              const TypeGrilleNouvelleBaseTransmise&) override {}
  void NomCompletBaseEnMemoire(UString&) override {}
  void CarteIdentiteBaseEnMemoire(UString&) override {}
  TypeFichiersAnnexesArchives FichiersAnnexesArchivesPertinentsBaseEnMemoire(
      const TypeFichiersAnnexesArchives& A) override {
    return A;
  }
  void ArchiverManuellement() override {}
  std::vector<TypesExisteAVerifier> Verifications;

 private:
  std::function<TypesExisteCptr(const UString&)> FReponse;
};

// Builds a full server side for each test: registered extensions, a real base file with its tasks,
// and known backup and archive settings. SetUp and TearDown mirror each other, because the base is
// a raw pointer and the registrations and the archive factory must not outlive the fixture. Tests
// act through A and read the result back through Sauvegarde() and Archivage(), which go straight
// to the base.
class AdminArchivageSauvegarde : public essai::DossierEssai {
 protected:
  void SetUp() override {
    // Must come first: the paths given by Chemin and CheminU lie in the test folder that the
    // parent class prepares.
    DossierEssai::SetUp();
    FInscriptions.Ajouter(IJournauxEvenements::IID, Nouveau<TJournauxAgas>());
    FInscriptions.Ajouter(IAdminJournalEvenement::IID, Admin);
    FInscriptions.Ajouter(IPileGestionMessageSimple::IID, Pile);
    // The default folders: "Archives" and "Sauvegardes" under the bases.
    Repertoires->Dossiers[u"ARCHIVAGE"] = CheminU("bases");
    Repertoires->Dossiers[u"SAUVEGARDE"] = CheminU("bases");
    FInscriptions.Ajouter(IGestionnaireRepertoire::IID, Repertoires);
    // Used as a span of one element: the identifier list that leads to this interlocutor.
    const uint32_t LUn = 1;
    Interlocuteurs->AjouterInterlocuteur({&LUn, 1}, Interlocuteur);
    FInscriptions.Ajouter(IGestionnaireInterlocuteurs::IID, Interlocuteurs);
    // The server's own files service, as the server publishes it.
    CreerServiceInfosFichiersServeur(Interlocuteur->GetListeProxies(), nullptr);
    // The factory hands out the same Constructeur each time, so Appels gathers all constructions
    // of a test. The lambda holds this, which is why TearDown must reset the factory.
    DefinirFabriqueConstructeurArchive(
        [this] { return IPtr<IConstructeurArchiveBase>(Constructeur); });

    // Not reference counted, so TearDown has to destroy it explicitly.
    Base = CreerNonCompte<TBaseXiSco>();
    Trans = Nouveau<base_service_essai::TBaseTransServiceEssai>(Base);
    // Changes to the parameters need this transaction base;
    // ModificationRefuseeRemonteEtJournalisee takes it away to make them fail.
    TSetupBaseXi::SetBaseTrans(Base, Trans.get());
    Net = Nouveau<TNetBase>(0u, nullptr, 0u,
                            IPtr<IPersonnalisationNetBase>(Nouveau<TPersonnalisationAgas>(
                                Nouveau<essai::TListeNetFormatterClassEssai>())),
                            nullptr);
    IPtr<IErreur> e;
    Net->CreerNouvelleBase(CheminU("bases/Lycee.kiv"), {}, e, {1, 2, 3}, nullptr, nullptr);
    // A fatal failure here ends SetUp, but TearDown still runs, so it must cope with a fixture
    // that is only partly built.
    ASSERT_FALSE(e) << VersUtf8(e->GetMessage());
    Net->SetBaseXi(Base);
    // Created once Net and Base are linked, since the tasks receive both. They also get Admin, the
    // journal whose entries the tests examine.
    Taches = CreerNonCompte<TTachesAutoServeurKIV>(nullptr, nullptr, nullptr, Net.get(), Base,
                                                   nullptr, Admin);
    Liste->Base = Net.get();
    std::filesystem::create_directories(Chemin("arch"));
    std::filesystem::create_directories(Chemin("sauv"));
    // Starts from an empty structure, unlike the archive settings below, which are read first so
    // that the fields not set here keep the base's own values.
    TypeParametresSauvegarde s;
    s.SauvegardeActive = true;
    // Four backups a day, that is one every 6 hours.
    s.FrequenceSauvegarde = 4;
    s.RepertoireSauvegarde = CheminU("sauv");
    ModifierParametresSauvegarde(Base, Base->ParametresSauvegarde(), s);
    TypeParametresArchivage a;
    Base->ParametresArchivage()->LireParametres(a);
    a.ArchivageActif = true;
    // 02:00, already past at the 9:05 of the test clock.
    a.HeureArchivage = 2 * KHeureAgas;
    a.NombreArchivesMax = 3;
    a.RepertoireArchivage = CheminU("arch");
    ModifierParametresArchivage(Base, Base->ParametresArchivage(), a);
    // Discards whatever the setup itself journalled, so a test can require an empty journal or an
    // exact number of entries.
    Admin->Evenements.clear();
  }
  void TearDown() override {
    // Releases the object under test before the base and the list it works on. A refers to this
    // object and must not be used afterwards.
    Admin_ = nullptr;
    // Net and Base are unlinked before either goes away, so that Net is not released while still
    // pointing to the base.
    if (Net) Net->SetBaseXi(nullptr);
    Net = nullptr;
    if (Base) {
      // The base lets go of the transaction base before it is destroyed; Trans itself is released
      // only afterwards.
      TSetupBaseXi::SetBaseTrans(Base, nullptr);
      Base->Detruire();
    }
    Trans = nullptr;
    DefinirFabriqueConstructeurArchive(nullptr);
    Interlocuteurs->ViderInterlocuteurs();
    // Withdraws the extensions once the base and its tasks no longer need them, and before the
    // test folder is cleared up.
    FInscriptions.Retirer();
    DossierEssai::TearDown();
  }
  // A file where a folder is wanted: nothing can be created below it.
  UString SousUnFichier() {
    // With "fichier" being an ordinary file, creating "fichier/dossier" fails on any account, even
    // one with full rights, so the case does not depend on file permissions.
    Ecrire("fichier", "x");
    return CheminU("fichier/dossier");
  }
  // Reads the base directly and not through A, so a test can still see the stored values when the
  // list shows no base.
  TypeParametresSauvegarde Sauvegarde() {
    TypeParametresSauvegarde p;
    Base->ParametresSauvegarde()->LireParametres(p);
    return p;
  }
  TypeParametresArchivage Archivage() {
    TypeParametresArchivage p;
    Base->ParametresArchivage()->LireParametres(p);
    return p;
  }
  // Replaces the service published earlier under the same identifier, including the real one from
  // SetUp, so that the administration's next checks reach AService.
  void Publier(IPtr<IServiceInfosFichiersServeur> AService) {
    auto p = Nouveau<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocable<IServiceInfosFichiersServeur>(), false, KTousTypesDeClient);
    p->SetService(AService);
    Interlocuteur->GetListeProxies()->SetProxy(IServiceInfosFichiersServeur::IID, p);
  }

  // Declared first, so it is built before the other members and destroyed after them. It holds the
  // tasks' time at 9:05 on 3 February 2014.
  essai::THorlogeTaches Horloge{KMaintenantAgas};
  // The recording journal, not to be confused with Admin_, which holds the administration object
  // under test.
  IPtr<essai::TJournalEssai> Admin = Nouveau<essai::TJournalEssai>();
  // Answers IDYES to each question and ignores plain messages, so no dialog can block a test.
  IPtr<TPileGestionMessageSimple> Pile = Nouveau<TPileGestionMessageSimple>(
      IPtr<IGestionMessageSimple>(Nouveau<TGestionMessageSimpleCallback>(
          [](const UString&, const UString&, int32_t) { return IDYES; }, false,
          [](const UString&, const UString&, int32_t) {})));
  IPtr<TRepertoiresAgas> Repertoires = Nouveau<TRepertoiresAgas>();
  IPtr<TGestionnaireInterlocuteurs> Interlocuteurs = Nouveau<TGestionnaireInterlocuteurs>();
  IPtr<TInterlocuteurAgas> Interlocuteur = Nouveau<TInterlocuteurAgas>();
  IPtr<TConstructeurAgas> Constructeur = Nouveau<TConstructeurAgas>();
  IPtr<TListeAgas> Liste = Nouveau<TListeAgas>();
  TInscriptionExtensions FInscriptions;
  TBaseXiSco* Base = nullptr;
  IPtr<base_service_essai::TBaseTransServiceEssai> Trans;
  IPtr<TNetBase> Net;
  // Used to look at the tasks from outside: their start, their period and their change events.
  TTachesAutoServeurKIV* Taches = nullptr;
  // Must stay after Liste: members are initialised in the order of declaration, and this one is
  // given the list.
  IPtr<TAdminServeurGestionArchivageSauvegarde> Admin_ =
      Nouveau<TAdminServeurGestionArchivageSauvegarde>(nullptr, IPtr<IListeNetBases>(Liste));
  IAdminGestionArchivageSauvegarde& A = *Admin_;
};

// Returns the message of the Exception raised by the call, or "(rien)" when it raises none.
// Exceptions of other types are not caught and make the test fail.
UString MessageLeve(const std::function<void()>& AAppel) {
  try {
    AAppel();
  } catch (const Exception& e) {
    return e.Message();
  }
  return u"(rien)";
}

TEST_F(AdminArchivageSauvegarde, LectureDesParametresDeLaBase) {
  EXPECT_TRUE(A.BaseChargee());
  TypeParametresSauvegarde s;
  A.GetParametresSauvegarde(s);
  EXPECT_EQ(s.FrequenceSauvegarde, 4);
  EXPECT_EQ(s.RepertoireSauvegarde, CheminU("sauv"));
  TypeParametresArchivage a;
  A.GetParametresArchivage(a);
  EXPECT_EQ(a.NombreArchivesMax, 3);
  EXPECT_EQ(a.RepertoireArchivage, CheminU("arch"));
}

// Without a base: empty answers, nothing changed, nothing run; the special
// archive names the missing base once its folder is right.
TEST_F(AdminArchivageSauvegarde, SansBaseRienNeChange) {
  // Only the list loses the base; Base itself stays alive, which lets the end of the test prove
  // that its settings did not move.
  Liste->Base = nullptr;
  EXPECT_FALSE(A.BaseChargee());
  TypeParametresSauvegarde s;
  // A value other than zero beforehand, so the 0 expected below proves that the call clears the
  // structure and does not simply leave it untouched.
  s.FrequenceSauvegarde = 9;
  A.GetParametresSauvegarde(s);
  EXPECT_EQ(s.FrequenceSauvegarde, 0);
  EXPECT_TRUE(s.RepertoireSauvegarde.empty());
  EXPECT_FALSE(s.SauvegardeActive);
  TypeParametresArchivage a;
  a.NombreArchivesMax = 9;
  A.GetParametresArchivage(a);
  EXPECT_EQ(a.NombreArchivesMax, 0);
  EXPECT_EQ(A.NombreSauvegardesParJour(), 0);
  // Also filled beforehand: an empty result must come from the call.
  UString r = u"x";
  A.VerifierRepertoireSauvegarde(r);
  EXPECT_TRUE(r.empty());
  EXPECT_FALSE(A.RepertoireArchivageOK());

  TypeParametresSauvegarde LNouveau;
  LNouveau.FrequenceSauvegarde = 1;
  LNouveau.RepertoireSauvegarde = CheminU("ailleurs");
  EXPECT_NO_THROW(A.ModifierParametresSauvegarde(LNouveau));
  EXPECT_NO_THROW(A.Reinitialiser(true));
  EXPECT_NO_THROW(A.SauvegarderManuellement());
  EXPECT_NO_THROW(A.ArchiverManuellement());
  EXPECT_EQ(Sauvegarde().FrequenceSauvegarde, 4);
  EXPECT_EQ(Archivage().NombreArchivesMax, 3);
  // With empty folders, neither manual run can have written anything.
  EXPECT_TRUE(std::filesystem::is_empty(Chemin("sauv")));
  EXPECT_TRUE(std::filesystem::is_empty(Chemin("arch")));

  // The folder is made usable so that the refusal can only come from the missing base; with no
  // folder the message would be the one about the configuration.
  std::filesystem::create_directories(Chemin("speciales"));
  Repertoires->Dossiers[u"ARCHIVESPECIALE"] = CheminU("speciales");
  EXPECT_EQ(MessageLeve([&] { A.LancerArchivageSpecial(); }),
            u"Opération invalide sans base chargée");
  EXPECT_TRUE(Admin->Evenements.empty());
}

// 24 div the frequency: a frequency of 0 or less backs up hourly, as the
// task does, rather than dividing by zero.
TEST_F(AdminArchivageSauvegarde, NombreSauvegardesParJour) {
  // The frequency counts backups per day and the result is the whole number of hours between two
  // of them: 4 a day gives 6, 24 a day gives 1. A frequency of 0 also gives 1, hence hourly. At 48
  // a day the integer division 24 div 48 gives 0.
  const struct {
    int32_t Frequence, Attendu;
  } LCas[] = {{4, 6}, {1, 24}, {24, 1}, {0, 1}, {-3, 1}, {48, 0}};
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Frequence);
    // Starts from the stored settings, so that only the frequency differs from one case to the
    // next.
    TypeParametresSauvegarde p = Sauvegarde();
    p.FrequenceSauvegarde = c.Frequence;
    A.ModifierParametresSauvegarde(p);
    EXPECT_EQ(A.NombreSauvegardesParJour(), c.Attendu);
  }
}

// The configured folder when usable (created when missing); else the
// default folder beside the base when that one is usable; else nothing. The
// check without creation never makes the folder.
TEST_F(AdminArchivageSauvegarde, VerificationDesDossiers) {
  const UString LImpossible = SousUnFichier();
  struct TCas {
    const char* Nom;
    bool Archivage;
    UString Configure;
    // When false, the loop puts a file under the default folder's name before the checks.
    bool DefautUtilisable;
    // The folder expected from the check that may create it; empty when neither the configured nor
    // the default folder can serve.
    UString Attendu;
    // The answer expected from the check without creation, which looks at the configured folder
    // alone: it stays false even when the default folder could serve.
    bool OK;
  };
  // Traced for "neuf/arch": the folder is absent, so the first check answers false; the second one
  // creates it and returns it, hence OK false with a path that is not empty.
  const TCas LCas[] = {
      {"archives, dossier existant", true, CheminU("arch"), true, CheminU("arch"), true},
      {"archives, dossier à créer", true, CheminU("neuf/arch"), true, CheminU("neuf/arch"), false},
      {"archives, impossible, défaut utilisable", true, LImpossible, true,
       CheminU("bases/Archives"), false},
      {"archives, impossible, défaut inutilisable", true, LImpossible, false, u"", false},
      {"archives, vide", true, u"", true, CheminU("bases/Archives"), false},
      {"sauvegardes, dossier existant", false, CheminU("sauv"), true, CheminU("sauv"), true},
      {"sauvegardes, impossible, défaut utilisable", false, LImpossible, true,
       CheminU("bases/Sauvegardes"), false},
      {"sauvegardes, impossible, défaut inutilisable", false, LImpossible, false, u"", false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // Each case starts without the folders and files left by the earlier ones. The fourth case
    // leaves a file named bases/Archives, which would stop the fifth from creating its default
    // folder there.
    std::filesystem::remove_all(Chemin("neuf"));
    std::filesystem::remove_all(Chemin("bases/Archives"));
    std::filesystem::remove_all(Chemin("bases/Sauvegardes"));
    // A file in the way of the default folder makes it unusable.
    if (!c.DefautUtilisable) Ecrire(c.Archivage ? "bases/Archives" : "bases/Sauvegardes", "x");
    UString r;
    if (c.Archivage) {
      TypeParametresArchivage p = Archivage();
      p.RepertoireArchivage = c.Configure;
      A.ModifierParametresArchivage(p);
      // Has to run before VerifierRepertoireArchivage, which may create the folder and so turn a
      // false answer into true.
      EXPECT_EQ(A.RepertoireArchivageOK(), c.OK);
      A.VerifierRepertoireArchivage(r);
    } else {
      TypeParametresSauvegarde p = Sauvegarde();
      p.RepertoireSauvegarde = c.Configure;
      A.ModifierParametresSauvegarde(p);
      EXPECT_EQ(A.RepertoireSauvegardeOK(), c.OK);
      A.VerifierRepertoireSauvegarde(r);
    }
    EXPECT_EQ(r, c.Attendu);
    // A returned path must also exist on disk as a folder: the check has to create what it
    // returns, not just name it.
    if (!c.Attendu.empty()) {
      EXPECT_TRUE(std::filesystem::is_directory(VersUtf8(c.Attendu)));
    }
  }
}

// The checks go to the service published on interlocutor 1 with the sets
// 114 and 50; without it, or when it raises, nothing is usable.
TEST_F(AdminArchivageSauvegarde, VerificationParLeServicePublie) {
  // An empty set of findings means that nothing is wrong with the path, so each folder checked is
  // usable, whatever the disk holds.
  auto s = Nouveau<TInfosFichiersAgas>([](const UString&) { return TypesExisteCptr{}; });
  Publier(IPtr<IServiceInfosFichiersServeur>(s));
  UString r;
  A.VerifierRepertoireArchivage(r);
  EXPECT_TRUE(A.RepertoireSauvegardeOK());
  // One request per call: as the configured folder is accepted at once, the default folder is not
  // asked about.
  ASSERT_EQ(s->Verifications.size(), 2u);
  // 114 with the creation, 50 without.
  EXPECT_TRUE(s->Verifications[0] ==
              (TypesExisteAVerifier{eTAV_ExisteRepertoire, eTAV_UNCOuLocalSiEnServiceWindows,
                                    eTAV_DroitReelDEcrire, eTAV_CreerRepertoire}));
  EXPECT_TRUE(s->Verifications[1] ==
              (TypesExisteAVerifier{eTAV_ExisteRepertoire, eTAV_UNCOuLocalSiEnServiceWindows,
                                    eTAV_DroitReelDEcrire}));

  auto LLeve = Nouveau<TInfosFichiersAgas>(
      [](const UString&) -> TypesExisteCptr { throw Exception(u"panne"); });
  Publier(IPtr<IServiceInfosFichiersServeur>(LLeve));
  // Filled again before each failing check, to show that the path is cleared when the service
  // raises and when it is absent.
  r = u"x";
  A.VerifierRepertoireSauvegarde(r);
  EXPECT_TRUE(r.empty());
  EXPECT_FALSE(A.RepertoireArchivageOK());

  // Removes the publication altogether: no service to ask counts as an unusable folder and does
  // not raise.
  Interlocuteur->GetListeProxies()->SetProxy(IServiceInfosFichiersServeur::IID, nullptr);
  r = u"x";
  A.VerifierRepertoireArchivage(r);
  EXPECT_TRUE(r.empty());
  EXPECT_FALSE(A.RepertoireArchivageOK());
}

// Counts the change events of a task and ignores which task sent them.
struct TCompteurAgas {
  void Changement(ITachePlanifieeSauvegarde*) { ++Nombre; }
  int Nombre = 0;
};

// A change is stored and re-arms its task: the archive task wakes at the new
// hour, and the task's subscribers hear of it.
TEST_F(AdminArchivageSauvegarde, ModificationReArmeLaTache) {
  TCompteurAgas LChangements;
  IPtr<IInvocateurMultiple<TEvenementChangementTacheSauvegarde>> LEvenements;
  Taches->TacheArchivage()->GetEvenementsChangement(LEvenements);
  // Subscribed before the change so that its event is seen. The counter is a local variable and
  // the task outlives it, so it must be unsubscribed, with the same method and object, before the
  // test ends.
  LEvenements->Abonner(PtrMethode<&TCompteurAgas::Changement>(&LChangements));
  TypeParametresArchivage p = Archivage();
  p.HeureArchivage = 14 * KHeureAgas;
  p.NombreArchivesMax = 5;
  A.ModifierParametresArchivage(p);
  LEvenements->Desabonner(PtrMethode<&TCompteurAgas::Changement>(&LChangements));
  EXPECT_EQ(Archivage().NombreArchivesMax, 5);
  // 14:00 is still ahead at 9:05, so the task starts on the same day.
  EXPECT_NEAR(Taches->TacheArchivage()->GetDebut(), EncoderDate(2014, 2, 3) + 14 * KHeureAgas,
              1e-9);
  EXPECT_GE(LChangements.Nombre, 1);

  TypeParametresSauvegarde s = Sauvegarde();
  s.FrequenceSauvegarde = 2;
  A.ModifierParametresSauvegarde(s);
  // Two backups a day make a period of 12 hours.
  EXPECT_EQ(Taches->TacheSauvegarde()->GetPeriode().ComparerAvec(12 * KHeureAgas), 0);
  EXPECT_TRUE(Admin->Evenements.empty());
}

// A refused change reaches the caller, is journalled and leaves the
// parameters as they were.
TEST_F(AdminArchivageSauvegarde, ModificationRefuseeRemonteEtJournalisee) {
  // Without its transaction base the base can still be read, as the next line does, but each
  // change to its settings raises.
  TSetupBaseXi::SetBaseTrans(Base, nullptr);
  TypeParametresSauvegarde s = Sauvegarde();
  s.FrequenceSauvegarde = 1;
  EXPECT_THROW(A.ModifierParametresSauvegarde(s), std::exception);
  TypeParametresArchivage a = Archivage();
  a.NombreArchivesMax = 9;
  EXPECT_THROW(A.ModifierParametresArchivage(a), std::exception);
  EXPECT_THROW(A.Reinitialiser(false), std::exception);
  TSetupBaseXi::SetBaseTrans(Base, Trans.get());
  EXPECT_EQ(Sauvegarde().FrequenceSauvegarde, 4);
  EXPECT_EQ(Archivage().NombreArchivesMax, 3);
  // One entry for each of the three refused calls, the reset included.
  ASSERT_EQ(Admin->Evenements.size(), 3u);
  // Only the beginning is compared; what follows the colon is left open.
  EXPECT_TRUE(Admin->Evenements[0].starts_with(
      u"HIST/2/Échec de la modification des paramètres de sauvegarde : "));
  EXPECT_TRUE(Admin->Evenements[1].starts_with(
      u"HIST/2/Échec de la modification des paramètres d'archivage : "));
}

// The defaults: daily archives at 08:00, fifteen kept, in the default
// folder; backups 24 a day in theirs, counter and date cleared.
TEST_F(AdminArchivageSauvegarde, ReinitialisationAuxValeursParDefaut) {
  // The model takes the day and the time from sources of its own, so both are set to agree with
  // the tasks' clock; otherwise the next archive date would depend on the day the test runs.
  TSourceAujourdhuiModele LAujourdhui([] { return TDateTime(EncoderDate(2014, 2, 3)); });
  TSourceHeureCouranteModele LHeure([] { return TDateTime(KMaintenantAgas); });
  A.Reinitialiser(false);
  const TypeParametresArchivage a = Archivage();
  EXPECT_TRUE(a.ArchivageActif);
  EXPECT_TRUE(a.OptionsArchivage == TypeOptionsArchivage{oaQuotidien});
  EXPECT_NEAR(a.HeureArchivage.Valeur, 8 * KHeureAgas, 1e-9);
  EXPECT_EQ(a.NombreArchivesMax, 15);
  EXPECT_EQ(a.RepertoireArchivage, CheminU("bases/Archives"));
  // With false, the next archive keeps today's date, 3 February at 08:00, although it is already
  // 9:05.
  EXPECT_NEAR(a.DateProchainArchivage.Valeur, EncoderDate(2014, 2, 3) + 8 * KHeureAgas, 1e-9);
  const TypeParametresSauvegarde s = Sauvegarde();
  EXPECT_TRUE(s.SauvegardeActive);
  EXPECT_EQ(s.FrequenceSauvegarde, 24);
  EXPECT_EQ(s.RepertoireSauvegarde, CheminU("bases/Sauvegardes"));
  EXPECT_EQ(s.CompteurDerniereSauvegarde, 0);
  // 08:00 has passed at 9:05: with the date moved on, tomorrow.
  A.InitialiserArchivage(true);
  EXPECT_NEAR(Archivage().DateProchainArchivage.Valeur, EncoderDate(2014, 2, 4) + 8 * KHeureAgas,
              1e-9);
}

// A manual backup writes the copy; one that cannot be written reaches the
// caller and the journal.
TEST_F(AdminArchivageSauvegarde, SauvegardeManuelle) {
  A.SauvegarderManuellement();
  EXPECT_FALSE(std::filesystem::is_empty(Chemin("sauv")));
  EXPECT_TRUE(Admin->Evenements.empty());

  TypeParametresSauvegarde s = Sauvegarde();
  s.RepertoireSauvegarde = SousUnFichier();
  // The change is accepted although the folder is impossible: the folder matters only when the
  // backup runs, and that is where the failure is expected.
  A.ModifierParametresSauvegarde(s);
  const UString LMessage = MessageLeve([&] { A.SauvegarderManuellement(); });
  EXPECT_TRUE(LMessage.starts_with(u"Échec de la sauvegarde manuelle : ")) << VersUtf8(LMessage);
  ASSERT_FALSE(Admin->Evenements.empty());
  // The caller and the journal must get the same text; the journal only adds its prefix.
  EXPECT_EQ(Admin->Evenements.back(), u"HIST/2/" + LMessage);
}

// The pilot is not given the administration object: it finds it among the registered extensions,
// so it must be registered before the call.
TEST_F(AdminArchivageSauvegarde, ArchiveManuelleParLePilote) {
  FInscriptions.Ajouter(IAdminGestionArchivageSauvegarde::IID, Admin_);
  TPilotageServeur LPilote(nullptr, nullptr, nullptr);
  LPilote.ArchiverManuellement();
  ASSERT_EQ(Constructeur->Appels.size(), 1u);
  // The path is compared up to and including the slash, so a folder whose name merely begins with
  // "arch" would not pass. The file name itself is left open.
  EXPECT_EQ(Constructeur->Appels[0].Chemin.substr(0, CheminU("arch/").size()), CheminU("arch/"));
}

// Named after the tasks' clock in the special archives' folder, with every
// annex but the profiles; refused without a usable folder.
TEST_F(AdminArchivageSauvegarde, ArchiveSpeciale) {
  EXPECT_EQ(MessageLeve([&] { A.LancerArchivageSpecial(); }),
            u"Configuration erronée : répertoire");
  // The code is now known but its folder does not exist: the refusal is the same, so the special
  // archive does not create its folder.
  Repertoires->Dossiers[u"ARCHIVESPECIALE"] = CheminU("speciales");
  EXPECT_EQ(MessageLeve([&] { A.LancerArchivageSpecial(); }),
            u"Configuration erronée : répertoire");
  EXPECT_TRUE(Constructeur->Appels.empty());

  std::filesystem::create_directories(Chemin("speciales"));
  A.LancerArchivageSpecial();
  ASSERT_EQ(Constructeur->Appels.size(), 1u);
  // The clock's 3 February 2014, 9:05 gives 2014_02_03_09_05, each part padded with zeros so that
  // names sort by date.
  EXPECT_EQ(Constructeur->Appels[0].Chemin, CheminU("speciales/2014_02_03_09_05.zip"));
  EXPECT_EQ(Constructeur->Appels[0].Options, 191);
  EXPECT_EQ(Constructeur->Appels[0].Base, Base);
  EXPECT_EQ(Constructeur->Appels[0].CheminBase, CheminU("bases/Lycee.kiv"));
  // The last minute of a year checks two-digit months and days and a time late in the day, with no
  // archive to build.
  EXPECT_EQ(NomFichierArchiveSpeciale(EncoderDate(2026, 12, 31) + 23 * KHeureAgas + 59.0 / 1440),
            u"2026_12_31_23_59.zip");
}

// The pilot's path check asks the published files service: its answer, not
// the file system, decides.
TEST_F(AdminArchivageSauvegarde, VerificationDuPiloteParLeServicePublie) {
  // The file really exists while the service says it does not, so an error can only come from the
  // service's answer.
  Ecrire("present.kiv", "x");
  auto s = Nouveau<TInfosFichiersAgas>(
      [](const UString&) { return TypesExisteCptr{eTEC_FichierNotExiste}; });
  Publier(IPtr<IServiceInfosFichiersServeur>(s));
  const TypesExisteAVerifier LVerifier{eTAV_NomFichierComplet, eTAV_ExisteFichier};
  // Any message will do, since "(rien)" is what MessageLeve returns when nothing was raised.
  EXPECT_NE(MessageLeve([&] { VerifierCheminServeur(CheminU("present.kiv"), LVerifier); }),
            u"(rien)");
  ASSERT_EQ(s->Verifications.size(), 1u);
  // The pilot must pass on the caller's set of checks unchanged, in a single request.
  EXPECT_TRUE(s->Verifications[0] == LVerifier);
}

}  // namespace
}  // namespace test_admin_archivage_sauvegarde
}  // namespace tessaron
