// The container of a school base's automatic tasks on a test clock, with a
// real base file: creation with the base, the reload after a read (not after
// a read from a stream), the switch by the data server with an overdue
// archive, the manual backup and archive, the mask of the backups, the
// server's model and the automatic import folder, the marks of the
// school-life export, and the destruction in either order.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "database/FichierNetBase.h"
#include "database/NetBase.h"
#include "essais/DossierEssai.h"
#include "essais/JournalEssai.h"
#include "essais/MiseEnPageEssai.h"
#include "essais/OutilsExternesEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/I_MessageSimple.h"
#include "foundation/objets/JournauxEvenements.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/SauvegardeurXML.h"
#include "school/base/BaseXiSco.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/GestionnaireRepertoires.h"
#include "school/model/settings/ParametresTachesAuto.h"
#include "school/tasks/ExportEmploiDuTempsVersICAL.h"
#include "school/tasks/SauvegardeCP.h"
#include "school/tasks/ServiceArchivage.h"
#include "school/tasks/ServiceSauvegarde.h"
#include "school/tasks/TacheArchivageCP.h"
#include "server/ExportAutoMalVero.h"
#include "server/ImplTachesAutoNebrix.h"
#include "server/ServicesAdministrationServeur.h"
#include "server/TacheCompactage.h"
#include "service/application/ControleEtatApplication.h"
#include "service/application/tests/BaseServiceEssai.h"
#include "service/application/tests/HorlogeTachesEssai.h"
#include "service/base/NotificationChgtKIV.h"

namespace tessaron {
namespace test_taches_auto_nebrix_serveur {
namespace {

// Dates and times here are doubles counted in days, so an hour is 1/24 and 10:00 on the test day
// is KAujourdhui + 10 * KHeure.
constexpr double KHeure = 1.0 / 24;
// The fixture's clock starts at 10:00 on this day and the due dates are offsets from it, so the
// expected names, such as 20260310_10h00, do not depend on the day of the run.
const double KAujourdhui = EncoderDate(2026, 3, 10);

// Keeps the journal in memory, in order of arrival, so that tests can check both what was
// journalled and which entry came first.
class TJournauxTAN : public TObjetInterfacable, public virtual IJournauxEvenements {
 public:
  TS_CLASSE(TJournauxTAN, TObjetInterfacable)
  TS_INTERFACES(IJournauxEvenements)
  TJournauxTAN() : TObjetInterfacable(true) {}
  void AjouterEvenement(const UString& ACategorie, const UString& ATitre, int32_t,
                        const UString& ATexte, const UString&) override {
    // An entry becomes one flat string, for example "Export|Informations|SUCCES"; the number and
    // the last string are dropped.
    Entrees.push_back(VersUtf8(ACategorie + u"|" + ATitre + u"|" + ATexte));
  }
  // Index of the first entry of the category; -1 for none.
  int Premiere(const std::string& ACategorie) const {
    // The bar is part of the prefix, so a category that merely begins with the same word does not
    // match.
    for (size_t i = 0; i < Entrees.size(); ++i)
      if (Entrees[i].starts_with(ACategorie + "|")) return static_cast<int>(i);
    return -1;
  }
  std::vector<std::string> Entrees;
};

// Gives the stored base a real file with the .kiv extension, and does nothing when asked to
// publish the base.
class TPersonnalisationTAN : public TPersonnalisationNetBase {
 public:
  TS_CLASSE(TPersonnalisationTAN, TPersonnalisationNetBase)
  using TPersonnalisationNetBase::TPersonnalisationNetBase;
  void CreerFichierNetBase(TNetBase* ABase, IPtr<IFichierNetBase>& AFichier) override {
    AFichier = Nouveau<TFichierNetBase>(static_cast<INetBaseFichier*>(ABase),
                                        TBinaryFormatterClass{}, UString(u".kiv"));
  }
  void PublierBase(TNetBase*) override {}
};

// Stands in for the real archive builder: a small text file takes the place of the archive, so the
// tests can check names and counts but not contents.
class TConstructeurTAN : public TObjetInterfacable, public virtual IConstructeurArchiveBase {
 public:
  TS_CLASSE(TConstructeurTAN, TObjetInterfacable)
  TS_INTERFACES(IConstructeurArchiveBase)
  TConstructeurTAN() : TObjetInterfacable(true) {}
  void LancerConstruction(TBaseXi*, const UString&, int32_t, const UString& AChemin) override {
    // An ofstream creates no folder and its failure is silent, so the file appears only when its
    // folder already exists at this point.
    std::ofstream(VersUtf8(AChemin)) << "archive";
  }
};

// Server model whose values differ from those of SetUp (7 archives against 3, a frequency of 4
// against 2), so a test can tell which settings won. It is inactive until a test sets Actif.
class TModeleTAN : public TObjetInterfacable, public virtual IModeleSauvegardeArchivage {
 public:
  TS_CLASSE(TModeleTAN, TObjetInterfacable)
  TS_INTERFACES(IModeleSauvegardeArchivage)
  TModeleTAN() : TObjetInterfacable(true) {}
  bool GetModeleActif() override { return Actif; }
  // HeureArchivage is left as received; ModeleEtDossierDImport relies on this to check that the
  // base keeps its own hour.
  void GetModeleArchivage(TypeParametresArchivage& p, UString& r) override {
    p.ArchivageActif = true;
    p.NombreArchivesMax = 7;
    p.AvecLettreType = true;
    r = RepertoireArchivage;
  }
  void GetModeleSauvegarde(TypeParametresSauvegarde& p, TDateTime& APoint, UString& r) override {
    p.SauvegardeActive = true;
    p.FrequenceSauvegarde = 4;
    // 02:00 as a fraction of a day; it comes back as the offset of the backup task.
    APoint = 2 * KHeure;
    r = RepertoireSauvegarde;
  }
  bool Actif = false;
  UString RepertoireArchivage, RepertoireSauvegarde;
};

class TRepertoiresTAN : public TObjetInterfacable, public virtual IGestionnaireRepertoire {
 public:
  TS_CLASSE(TRepertoiresTAN, TObjetInterfacable)
  TS_INTERFACES(IGestionnaireRepertoire)
  explicit TRepertoiresTAN(UString AImport)
      : TObjetInterfacable(true), FImport(std::move(AImport)) {}
  void DefinirRepertoire(const UString&, const UString&, const UString&, bool) override {}
  void SupprimerRepertoire(const UString&) override {}
  // One code is known, IMPORTKIV; another code gets an empty path.
  void GetRepertoire(const UString& ACode, UString& AChemin) override {
    AChemin = ACode == u"IMPORTKIV" ? FImport : UString();
  }
  void GetCodeCategorie(const UString&, UString&) override {}
  void ExtraireCode(const UString&, UString&) override {}
  void RemplacerCodeParChemin(const UString&, UString&) override {}
  void RemplacerCheminParCode(const UString&, UString&) override {}
  void ListerBases(const std::vector<UString>&, UString&) override {}
  void ChargerRepertoires() override {}

 private:
  UString FImport;
};

// Builds a transactional base and a stored base around one container of tasks, with an archive
// already overdue. The container is created inactive, and each test then raises the events it
// needs.
class TachesAutoServeur : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    // Registered before the bases and the container are built, so that what they look up from here
    // on is the test's journal and message stack.
    FInscriptions.Ajouter(IJournauxEvenements::IID, Journaux);
    FInscriptions.Ajouter(IPileGestionMessageSimple::IID, Pile);
    DefinirFabriqueConstructeurArchive(
        [] { return IPtr<IConstructeurArchiveBase>(Nouveau<TConstructeurTAN>()); });
    Base = CreerNonCompte<TBaseXiSco>();
    Trans = Nouveau<base_service_essai::TBaseTransServiceEssai>(Base);
    // The base receives a raw pointer and Trans keeps the object alive; hence TearDown detaches it
    // before destroying the base and releases Trans after that.
    TSetupBaseXi::SetBaseTrans(Base, Trans.get());
    Net = Nouveau<TNetBase>(0u, nullptr, 0u,
                            IPtr<IPersonnalisationNetBase>(Nouveau<TPersonnalisationTAN>(
                                Nouveau<essai::TListeNetFormatterClassEssai>())),
                            nullptr);
    IPtr<IErreur> e;
    // The name of this file is the source of "Lycee" in the expected backups, archives and masks.
    Net->CreerNouvelleBase(CheminU("bases/Lycee.kiv"), {}, e, {1, 2, 3}, nullptr, nullptr);
    ASSERT_FALSE(e) << VersUtf8(e->GetMessage());
    TypeParametresSauvegarde s;
    s.SauvegardeActive = true;
    s.FrequenceSauvegarde = 2;
    s.RepertoireSauvegarde = CheminU("sauv");
    ModifierParametresSauvegarde(Base, Base->ParametresSauvegarde(), s);
    TypeParametresArchivage a;
    // Read first, then changed, so that the fields not set below keep the base's own values.
    Base->ParametresArchivage()->LireParametres(a);
    a.ArchivageActif = true;
    a.HeureArchivage = 2 * KHeure;
    // Midnight of 9 March, while the clock says 10:00 on 10 March: an archive is due from the
    // start.
    a.DateProchainArchivage = KAujourdhui - 1;
    a.NombreArchivesMax = 3;
    a.RepertoireArchivage = CheminU("arch");
    ModifierParametresArchivage(Base, Base->ParametresArchivage(), a);
    // Created last because it takes both bases and their settings. The fixture never deletes it:
    // it goes with Base, or when another container replaces it.
    Taches = CreerNonCompte<TTachesAutoServeurKIV>(
        nullptr, IPtr<IControleurEtatApplication>(Controleur),
        IPtr<IModeleSauvegardeArchivage>(Modele), Net.get(), Base, nullptr, Admin);
  }
  // The stored base goes first, then the base with its container, then the transaction service
  // that the base pointed to.
  void TearDown() override {
    Net = nullptr;
    // DestructionDansLesDeuxOrdres destroys the base itself and leaves null here; without this
    // check it would be used after its destruction.
    if (Base) {
      TSetupBaseXi::SetBaseTrans(Base, nullptr);
      Base->Detruire();
    }
    Trans = nullptr;
    // The factory is set outside the fixture's objects, so it has to be cleared for the tests that
    // follow.
    DefinirFabriqueConstructeurArchive(nullptr);
    FInscriptions.Retirer();
    DossierEssai::TearDown();
  }
  // Raises the event through the stored base's own invoker, with that base as sender, so its
  // subscribers react as to a real read although no file is read. Net must not be null.
  void Annoncer(TypeEvenementNetBase AEvenement) {
    Net->GetGestionnaireInvocateurs()
        ->GetInvocateurMultipleType<TEvenementNetBase>()
        ->GetInvocateur()(Net.get(), AEvenement);
  }
  // Compaction, backup, archive.
  std::vector<bool> Actives() const {
    // The export tasks are not in this list, so three false values say nothing about them.
    return {Taches->TacheCompactage()->GetActive(), Taches->TacheSauvegarde()->GetActive(),
            Taches->TacheArchivage()->GetActive()};
  }
  std::vector<std::string> Fichiers(const std::string& ADossier) const {
    std::vector<std::string> r;
    std::error_code e;
    // With the error code, a missing folder gives an empty list instead of an exception; tests
    // count on this when no archive was made.
    for (const auto& f : std::filesystem::directory_iterator(Chemin(ADossier), e))
      r.push_back(f.path().filename());
    // Directory iteration has no defined order, so the names are sorted before being compared.
    std::sort(r.begin(), r.end());
    return r;
  }

  // Declared before the other members, so it exists before them and is destroyed after them.
  essai::THorlogeTaches Horloge{KAujourdhui + 10 * KHeure};
  IPtr<TJournauxTAN> Journaux = Nouveau<TJournauxTAN>();
  IPtr<essai::TJournalEssai> Admin = Nouveau<essai::TJournalEssai>();
  // Questions are answered with IDYES and plain messages are swallowed, so no dialog can hold up a
  // test.
  IPtr<TPileGestionMessageSimple> Pile = Nouveau<TPileGestionMessageSimple>(
      IPtr<IGestionMessageSimple>(Nouveau<TGestionMessageSimpleCallback>(
          [](const UString&, const UString&, int32_t) { return IDYES; }, false,
          [](const UString&, const UString&, int32_t) {})));
  TInscriptionExtensions FInscriptions;
  // The test keeps its own reference, so the number of controls can still be read once the
  // container is gone.
  IPtr<TControleurEtatApplication> Controleur = Nouveau<TControleurEtatApplication>();
  IPtr<TModeleTAN> Modele = Nouveau<TModeleTAN>();
  TBaseXiSco* Base = nullptr;
  IPtr<base_service_essai::TBaseTransServiceEssai> Trans;
  IPtr<TNetBase> Net;
  // Not an owner: the pointer dangles once Base is destroyed or another container is created, so
  // tests that replace the container assign it again.
  TTachesAutoServeurKIV* Taches = nullptr;
};

// Construction alone attaches the container to the base and registers two controls, but starts no
// task; the tasks wait for the switch.
TEST_F(TachesAutoServeur, CreeAvecLaBaseEtTrouveParLeServeurDeDonnees) {
  EXPECT_EQ(Base->GetTachesAuto(), Taches);
  EXPECT_EQ(TachesAutoDeLaBase(Base), Taches);
  EXPECT_EQ(Controleur->NombreControles(), 2);
  EXPECT_EQ(Actives(), (std::vector<bool>{false, false, false}));
  ASSERT_NE(Taches->TacheExportMalvero(), nullptr);
  EXPECT_FALSE(Taches->TacheExportMalvero()->GetActive());
  EXPECT_EQ(Taches->TacheCompactage()->ParBoucleServices(), false);
  // Starts non-empty so that the check proves the call cleared it.
  UString LTexte = u"x";
  Taches->GetTexte(LTexte);
  EXPECT_TRUE(LTexte.empty());

  // Put in service: the archive due since yesterday is made at once.
  Annoncer(evt_FinLectureDonnees);
  ActiverTachesAutoNebrix(Base, true);
  EXPECT_EQ(Actives(), (std::vector<bool>{true, true, true}));
  // The clock has not moved, so the archive was made inside the switch itself. Its name carries
  // the current time, not the due date of 9 March.
  EXPECT_EQ(Fichiers("arch"), std::vector<std::string>{"Lycee_20260310_10h00.arch.zip"});
  ActiverTachesAutoNebrix(Base, false);
  EXPECT_EQ(Actives(), (std::vector<bool>{false, false, false}));
}

// Put in service, the archive task runs only when an archive is due: a run
// before the date, or with archiving off, would only journal that nothing is
// due (the entry "(Problème) Now = DateProchainArchivage - ...").
TEST_F(TachesAutoServeur, LaMiseEnServiceNArchiveQueSiUnArchivageEstDu) {
  // With the clock at 10:00, a due date of exactly 10:00 counts as due and 14:00 on the same day
  // does not; an inactive setting wins over a past date.
  const struct {
    const char* Nom;
    bool Actif;
    double Date;
    bool Du;
  } LCas[] = {
      {"dû depuis hier", true, KAujourdhui - 1 + 2 * KHeure, true},
      {"dû maintenant", true, KAujourdhui + 10 * KHeure, true},
      {"plus tard aujourd'hui", true, KAujourdhui + 14 * KHeure, false},
      {"demain", true, KAujourdhui + 1 + 2 * KHeure, false},
      {"inactif, dû depuis hier", false, KAujourdhui - 1, false},
  };
  Annoncer(evt_FinLectureDonnees);
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // Removes the previous case's archive, which would otherwise be counted again. The folder goes
    // too, so a due case needs it to be made again before the archive is written.
    std::filesystem::remove_all(Chemin("arch"));
    TypeParametresArchivage a;
    Base->ParametresArchivage()->LireParametres(a);
    a.ArchivageActif = c.Actif;
    a.DateProchainArchivage = c.Date;
    ModifierParametresArchivage(Base, Base->ParametresArchivage(), a);
    Journaux->Entrees.clear();
    // Asked before the switch, while the date is still the one of the case.
    EXPECT_EQ(ArchivageDu(Base), c.Du);
    ActiverTachesAutoNebrix(Base, true);
    EXPECT_EQ(Fichiers("arch").size(), c.Du ? 1u : 0u);
    EXPECT_EQ(Journaux->Premiere("Archivage") >= 0, c.Du);
    for (const std::string& e : Journaux->Entrees)
      EXPECT_EQ(e.find("(Problème)"), std::string::npos) << e;
    // Back out of service, so that the next case is a real change of state.
    ActiverTachesAutoNebrix(Base, false);
  }
}

TEST_F(TachesAutoServeur, RechargeApresLectureMaisPasApresUnFlux) {
  // Switched on by hand as a probe: a reload turns them off, so tasks still active after the event
  // show that no reload took place.
  for (auto* t : std::initializer_list<ITachePlanifiee*>{
           Taches->TacheCompactage(), Taches->TacheSauvegarde(), Taches->TacheArchivage()})
    t->SetActive(true);
  // A read from a stream: nothing reloaded, the model not applied.
  Modele->Actif = true;
  Modele->RepertoireSauvegarde = CheminU("modele");
  // This state is what tells a stream read from a file read; the event announced is the same in
  // both halves of the test.
  Net->AjouterEtat(EtatsNetBase::LectureFlux);
  Annoncer(evt_FinLectureDonnees);
  EXPECT_EQ(Actives(), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(Base->ParametresSauvegarde()->GetRepertoireSauvegarde(), CheminU("sauv"));
  // Neither SetUp nor the activation makes the folder, so its absence is a second sign that the
  // reload was skipped.
  EXPECT_FALSE(std::filesystem::exists(Chemin("sauv")));

  // The model is turned off as well, so that the folder checked at the end can only be the base's
  // own.
  Net->RetirerEtat(EtatsNetBase::LectureFlux);
  Modele->Actif = false;
  Annoncer(evt_FinLectureDonnees);
  EXPECT_EQ(Actives(), (std::vector<bool>{false, false, false}));
  // The folders are made; the base's own settings kept.
  EXPECT_TRUE(std::filesystem::is_directory(Chemin("sauv")));
  EXPECT_TRUE(std::filesystem::is_directory(Chemin("arch")));
  EXPECT_EQ(Base->ParametresSauvegarde()->GetRepertoireSauvegarde(), CheminU("sauv"));
}

TEST_F(TachesAutoServeur, SauvegardeManuellePuisArchive) {
  // The actions are flags combined in one call, and both results are there without moving the
  // clock.
  Taches->SauvegarderManuellement(EnsembleAAFA(eAAFA_Sauvegarde) | EnsembleAAFA(eAAFA_Archivage));
  EXPECT_EQ(Fichiers("sauv"), std::vector<std::string>{"Lycee01.sauv"});
  EXPECT_EQ(Fichiers("arch"), std::vector<std::string>{"Lycee_20260310_10h00.arch.zip"});
  const int LSauvegarde = Journaux->Premiere("Sauvegarde"),
            LArchivage = Journaux->Premiere("Archivage");
  // Has to stop the test: with no backup entry the index would be -1, and an archive entry at 0
  // would satisfy the next comparison.
  ASSERT_GE(LSauvegarde, 0);
  EXPECT_GT(LArchivage, LSauvegarde);

  // The archive alone.
  Horloge.Avancer(60'000);
  // The clock has moved on, so this archive is dated later than the 10h00 one and is counted
  // beside it. The backup count stays at 1 because its flag is absent.
  Taches->SauvegarderManuellement(EnsembleAAFA(eAAFA_Archivage));
  EXPECT_EQ(Fichiers("sauv").size(), 1u);
  EXPECT_EQ(Fichiers("arch").size(), 2u);
  // No flag set, so nothing is made.
  Taches->SauvegarderManuellement(0);
  EXPECT_EQ(Fichiers("arch").size(), 2u);
}

// The teacher kind's calendar export of the base in service: settings
// stored beside the base and "PEXPICAL" asking for a run every minute; once
// the first slot is past, each teacher has a calendar python3-icalendar reads,
// and the journal says "SUCCES". Another kind stays inactive.
TEST_F(TachesAutoServeur, ExportICalDesProfesseursChaqueMinute) {
  TReferencesRequisesEssai R;
  for (const char16_t* n : {u"DUPONT", u"MARTIN"}) {
    TypeProfesseur p;
    Base->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = n;
    p.Prenom = u"Ana";
    R.Creer(Base->XiProfesseur(), p);
  }
  TOptionsCibleICALAutoSco o;
  o.FRepertoire = CheminU("ics");
  TProprietes LDocument;
  // The options go into a subtree named after the kind of export, and the document that holds it
  // is then written as XML.
  auto LSousArbre = std::make_shared<TProprietes>();
  o.EcrireProps(*LSousArbre);
  LDocument.Affecter(NomSousArbreExportAutoIcal(TypeExportAutoICal::teiCal_Prof), LSousArbre);
  TDocumentXML d;
  TSauvegardeurXML::EcrireXML(LDocument, d.Nouveau(u"EXPORTICAL_KIV"));
  // The path derives from that of the stored base, and its folder may not exist yet; the stream
  // below would not create it.
  const std::string LFichier = VersUtf8(FichierParametresExportICAL(Net->GetChemin()));
  std::filesystem::create_directories(std::filesystem::path(LFichier).parent_path());
  std::ofstream(LFichier, std::ios::binary) << VersUtf8(d.Xml());

  TTacheExportAutoICAL* t = Taches->TacheExportICal(TypeExportAutoICal::teiCal_Prof);
  ASSERT_NE(t, nullptr);
  EXPECT_FALSE(t->GetActive());
  // 1.0 / 1440 of a day is one minute. The change of settings activates the task by itself,
  // without a read being announced or the base being switched on.
  Base->ParametresTachesAuto()->SetParametresExportAutoICal(
      TypeExportAutoICal::teiCal_Prof, {true, false, false, 0, TypeDuree(1.0 / 1440)});
  EXPECT_TRUE(t->GetActive());
  EXPECT_FALSE(Taches->TacheExportICal(TypeExportAutoICal::teiCal_Salle)->GetActive());
  Journaux->Entrees.clear();
  // 130 seconds is more than two periods of one minute, so at least one slot falls inside wherever
  // the first one is placed.
  Horloge.Avancer(130'000);
  EXPECT_EQ(Fichiers("ics"), (std::vector<std::string>{"Emploi du Temps DUPONT Ana.ics",
                                                       "Emploi du Temps MARTIN Ana.ics"}));
  EXPECT_NE(
      std::find(Journaux->Entrees.begin(), Journaux->Entrees.end(), "Export|Informations|SUCCES"),
      Journaux->Entrees.end())
      << Journaux->Entrees.size();
  // The files are parsed by an independent reader, so this test needs python3 with icalendar on
  // the machine. A failed import, parse or assert gives a non-zero exit code; otherwise the part
  // of each calendar name after " - " is printed, in file order.
  const auto LLecture =
      essai::LancerOutil({"/usr/bin/python3", "-c",
                          "import sys, glob\nfrom icalendar import Calendar\n"
                          "for f in sorted(glob.glob(sys.argv[1] + '/*.ics')):\n"
                          "    c = Calendar.from_ical(open(f, 'rb').read())\n"
                          "    assert c.get('PRODID') and str(c.get('VERSION')) == '2.0'\n"
                          "    print(str(c.get('X-WR-CALNAME')).split(' - ')[1])\n",
                          Chemin("ics")},
                         Chemin());
  ASSERT_EQ(LLecture.Code, 0);
  EXPECT_EQ(LLecture.Sortie, "DUPONT Ana\nMARTIN Ana\n");
  // Leaves no periodic task active when TearDown takes the bases apart.
  t->SetActive(false);
}

// Settings that reach the base without a "PEXPICAL" change (here a
// rollback's restore, as a base read from its file does) are taken when the
// base is put in service.
TEST_F(TachesAutoServeur, ExportICalRelitSesParametresALaLectureDeLaBase) {
  TParametresTachesAuto* p = Base->ParametresTachesAuto();
  TTacheExportAutoICAL* t = Taches->TacheExportICal(TypeExportAutoICal::teiCal_Classe);
  ASSERT_NE(t, nullptr);
  p->SetParametresExportAutoICal(TypeExportAutoICal::teiCal_Classe,
                                 {true, false, false, 0, TypeDuree(1.0 / 24)});
  ASSERT_TRUE(t->GetActive());
  // Declared before the formatter that holds its address, so it is destroyed after it.
  TMemoryStream LFlux;
  IPtr<TBinaryFormatter> f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  // Saves the settings while they ask for an hourly run; they are then reset so that the restore
  // has something to bring back.
  p->SerialiserPourRollback(f.get(), nullptr);
  p->SetParametresExportAutoICal(TypeExportAutoICal::teiCal_Classe, {});
  ASSERT_FALSE(t->GetActive());
  // Writing left the position at the end; the restore has to read from the start.
  LFlux.SetPosition(0);
  p->DeserialiserPourRollback(f.get(), nullptr);
  // The restore gives the settings back without telling the task, which keeps its old state until
  // the end of a read is announced.
  EXPECT_FALSE(t->GetActive());
  Annoncer(evt_FinLectureDonnees);
  EXPECT_TRUE(t->GetActive());
  // The period is a fraction of a day held in a double, hence a tolerance rather than equality.
  EXPECT_NEAR(t->GetPeriode().FValeur, 1.0 / 24, 1e-12);
  t->SetActive(false);
}

// The workspace export follows "PSEEXPORT" of the base in service: on when
// the settings ask, off again when they stop; the defaults for a period
// beyond a day.
TEST_F(TachesAutoServeur, ExportENTSuitSesParametres) {
  TTacheExportEmploiDuTempsVersENT* t = Taches->TacheExportENT();
  ASSERT_NE(t, nullptr);
  EXPECT_FALSE(t->GetActive());
  // Starts from the task's own defaults and changes just the fields under test, with the fixed
  // hour off so that the period counts.
  TypeExportAutoSocleEnt p = TTacheExportEmploiDuTempsVersENT::ParametresParDefaut();
  p.Activer = true;
  p.HeureFixe = false;
  p.PeriodeExport = TypeDuree(1.0 / 1440);
  Base->ParametresTachesAuto()->SetParametresExportAutoSocleEnt(true, p);
  EXPECT_TRUE(t->GetActive());
  EXPECT_NEAR(t->GetPeriode().FValeur, 1.0 / 1440, 1e-12);
  // Two days is beyond the one-day limit, so the defaults replace these settings and the task goes
  // off although Activer is still true.
  p.PeriodeExport = TypeDuree(2.0);
  Base->ParametresTachesAuto()->SetParametresExportAutoSocleEnt(true, p);
  EXPECT_FALSE(t->GetActive());
}

// A backup that fails reaches the application-state controller through the
// base's publisher (here with the journal flag: one journal event); once the
// container is gone, nothing more reaches it.
TEST_F(TachesAutoServeur, EchecDeSauvegardeSignaleAuControleur) {
  IPtr<TControleurEtatApplication> LControleur = Nouveau<TControleurEtatApplication>(true);
  // Replaces the container of SetUp, which is freed, so Taches must be assigned again before it is
  // used.
  Taches = CreerNonCompte<TTachesAutoServeurKIV>(
      nullptr, IPtr<IControleurEtatApplication>(LControleur),
      IPtr<IModeleSauvegardeArchivage>(Modele), Net.get(), Base, nullptr, Admin);
  // A plain file takes the name of the backup folder, so the folder cannot be made and the backup
  // fails. This works because no reload has created "sauv" yet.
  Ecrire("sauv", "un fichier à la place du dossier");
  Taches->SauvegarderManuellement(EnsembleAAFA(eAAFA_Sauvegarde));
  // Counts over the journal at the time of each call, so the second count includes the first
  // failure.
  auto Echecs = [&] {
    return std::count_if(Journaux->Entrees.begin(), Journaux->Entrees.end(),
                         [](const std::string& e) {
                           return e.starts_with("Base|Anomalie|Echec de la sauvegarde de ");
                         });
  };
  EXPECT_EQ(Echecs(), 1) << ::testing::PrintToString(Journaux->Entrees);
  // A new container replaces this one and leaves the publisher.
  Taches = CreerNonCompte<TTachesAutoServeurKIV>(
      nullptr, IPtr<IControleurEtatApplication>(Controleur),
      IPtr<IModeleSauvegardeArchivage>(Modele), Net.get(), Base, nullptr, Admin);
  // The file is still in the way, so this backup fails too. The controller in place has no journal
  // flag; a count still at 1 shows that the former one was no longer called.
  Taches->SauvegarderManuellement(EnsembleAAFA(eAAFA_Sauvegarde));
  EXPECT_EQ(Echecs(), 1);
}

TEST_F(TachesAutoServeur, MasqueDesSauvegardes) {
  UString m = u"x";
  // With true, the name of another base gives an empty mask; the initial "x" proves that it was
  // cleared.
  Taches->GetMasqueFichiersSauvegarde(u"Autre.kiv", true, m);
  EXPECT_TRUE(m.empty());
  // An empty name stands for the stored base itself, hence "Lycee".
  Taches->GetMasqueFichiersSauvegarde(u"", false, m);
  EXPECT_EQ(m, CheminU("sauv/Lycee*.sauv"));
  // The folder part and the extension are dropped: "../x.kiv" leaves "x", looked for in the backup
  // folder.
  Taches->GetMasqueFichiersSauvegarde(u"../x.kiv", false, m);
  EXPECT_EQ(m, CheminU("sauv/x*.sauv"));
}

TEST_F(TachesAutoServeur, ModeleEtDossierDImport) {
  Modele->Actif = true;
  Modele->RepertoireArchivage = CheminU("modele/a");
  Modele->RepertoireSauvegarde = CheminU("modele/s");
  // Registered before the event, because the reload is what asks for the import folder.
  FInscriptions.Ajouter(IGestionnaireRepertoire::IID,
                        IPtr<IInterface>(Nouveau<TRepertoiresTAN>(CheminU("import"))));
  Annoncer(evt_FinLectureDonnees);

  TypeParametresArchivage a;
  Base->ParametresArchivage()->LireParametres(a);
  EXPECT_TRUE(a.ArchivageActif);
  EXPECT_EQ(a.NombreArchivesMax, 7);
  EXPECT_TRUE(a.AvecLettreType);
  EXPECT_EQ(a.HeureArchivage.Valeur, 2 * KHeure);  // untouched by the model
  // The model's folder is not used as it stands: the base's own subfolder is appended to it.
  EXPECT_EQ(a.RepertoireArchivage,
            TPath::Make(CheminU("modele/a"), Base->ParametresArchivage()->SousRepertoire()));
  TypeParametresSauvegarde s;
  Base->ParametresSauvegarde()->LireParametres(s);
  EXPECT_EQ(s.FrequenceSauvegarde, 4);
  EXPECT_EQ(s.RepertoireSauvegarde,
            TPath::Make(CheminU("modele/s"), Base->ParametresSauvegarde()->SousRepertoire()));
  EXPECT_EQ(Taches->TacheSauvegarde()->GetDecalage(), 2 * KHeure);
  EXPECT_TRUE(std::filesystem::is_directory(VersUtf8(s.RepertoireSauvegarde)));
  EXPECT_EQ(Base->ParametresTachesAuto()->GetParametresLectureAutoKiV().RepertoireDeLecture,
            CheminU("import"));
  // The model turns the archive and backup settings on, but the tasks still wait for the base to
  // be put in service.
  EXPECT_EQ(Actives(), (std::vector<bool>{false, false, false}));
}

TEST_F(TachesAutoServeur, MarquesDeLExportEffaceesAuRechargement) {
  IPtr<INotificationChgtKIV> LMarques = RecenserNotificationChgtKIV();
  // Has TearDown withdraw the registration as well, so that the marks do not pass to another test.
  FInscriptions.Adopter(INotificationChgtKIV::IID);
  LMarques->MarquerChangement(1);
  LMarques->MarquerChangement(2);
  Annoncer(evt_FinLectureDonnees);
  // Two kinds for two consumers, four marks in all: the reload clears them for both exports, not
  // just for one.
  for (uint8_t c : {CConsommateurExportMalVero, CConsommateurExportSocleEnt})
    for (uint8_t k : {1, 2}) EXPECT_FALSE(LMarques->EstChangementMarque(k, c));
}

// The instanciator's creation takes its collaborators from the service
// locator; a second container of the base replaces and frees the first.
TEST_F(TachesAutoServeur, CreationParLInstanciateur) {
  IPtr<TControleurEtatApplication> LControleur = Nouveau<TControleurEtatApplication>();
  // The controller is visible to the locator just during the creation; the checks after the
  // withdrawal show that the container kept what it had taken.
  TInscriptionExtensions LInscription(IControleurEtatApplication::IID,
                                      IPtr<IInterface>(LControleur));
  Taches = CreerTachesAutoServeur(Net.get(), Base, nullptr);
  LInscription.Retirer();
  EXPECT_EQ(Base->GetTachesAuto(), Taches);
  EXPECT_EQ(LControleur->NombreControles(), 2);
  // The first container withdrew its two controls when it was freed; they would otherwise refer to
  // a destroyed object.
  EXPECT_EQ(Controleur->NombreControles(), 0);
  Annoncer(evt_FinLectureDonnees);
  EXPECT_EQ(Actives(), (std::vector<bool>{false, false, false}));
}

// Whichever goes first, nothing is called back afterwards.
TEST_F(TachesAutoServeur, DestructionDansLesDeuxOrdres) {
  // Same steps as TearDown, done early so that the stored base outlives the base and its
  // container.
  TSetupBaseXi::SetBaseTrans(Base, nullptr);
  Base->Detruire();
  // Tells TearDown that there is nothing left to destroy.
  Base = nullptr;
  EXPECT_EQ(Controleur->NombreControles(), 0);
  // The stored base is still alive and raises its events; a subscription left by the container
  // would call into freed memory.
  Annoncer(evt_FinLectureDonnees);
  Annoncer(evt_DestructionBase);
}

TEST_F(TachesAutoServeur, BaseStockeeDetruiteAvant) {
  // Releases the fixture's reference while the base and the container live on, the opposite order
  // to the previous test.
  Net = nullptr;
  // The container forgot the stored base: no mask from its name.
  UString m = u"x";
  Taches->GetMasqueFichiersSauvegarde(u"", false, m);
  EXPECT_TRUE(m.empty());
  // Suspending and resuming must both work without the stored base.
  Taches->Suspendre(true);
  Taches->Suspendre(false);
}

}  // namespace
}  // namespace test_taches_auto_nebrix_serveur
}  // namespace tessaron
