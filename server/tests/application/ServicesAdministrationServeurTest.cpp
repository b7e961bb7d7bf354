// The server's own services of the console's channel, in this process over
// school bases read by the displayed-base manager: the iCalendar settings
// file beside the base, the security service's journal, the hosting files
// and the automatic-task settings without a base, the automatic-task
// settings and establishments of a loaded base, the publication service's
// forwarding, the school-year dates, and the server's administration
// declaring its services.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "essais/DossierEssai.h"
#include "essais/JournalEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/interfaces/settings/I_TachesAutoBase.h"
#include "school/interfaces/structure/ServiceSco_EtablissementBase.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "server/AdminServeurPublication.h"
#include "server/IntfServiceASFichierBase.h"
#include "server/ServiceASParametresTacheAuto.h"
#include "server/ServicesAdministrationServeur.h"
#include "server/tests/ServiceASFichierBaseEssai.h"
#include "service/administration/ExceptionsAdministrationADistance.h"
#include "service/application/TachePlanifiee.h"

namespace tessaron {
namespace services_administration_serveur_essai {
namespace {

// The services under test are created in FListe, while FServeur holds the file service that loads
// bases. They meet through the base in service, at index 0, and through the registered extensions.
class ServicesAdministrationServeur : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    // The same journal is given to the file server and registered as an extension, so whatever way
    // a service reaches it, the events end up in FJournal.
    FServeur.Installer(IPtr<IAdminJournalEvenement>(FJournal));
    FInscriptions.Ajouter(IAdminJournalEvenement::IID, IPtr<IInterface>(FJournal));
  }
  void TearDown() override {
    // There is a base only if the test loaded one. Its pointer to a proxy list is cleared first,
    // because that list may be a member of the derived fixture. The rest is undone in the reverse
    // order of SetUp.
    if (TBaseXi* b = FServeur.Liste->GetBaseXi(0)) TSetupBaseXi::SetListeProxies(b, nullptr);
    FListe.Vider();
    FInscriptions.Retirer();
    FServeur.Desinstaller();
    DossierEssai::TearDown();
  }
  // A school base written as AFichier and loaded as the base in service.
  TBaseXiSco* ChargerBase(const std::string& AFichier) {
    // The file is written first and then loaded through the file service, so that the base is put
    // in service by the server's own path. The traces of the loading are dropped.
    essai::TServeurFichierBaseEssai::EcrireBase(CheminU(AFichier), 7);
    UString LTraces;
    FServeur.Proxies.GetService<IServiceASFichierBase>()->ChargerBase(CheminU(AFichier), u"", false,
                                                                      LTraces);
    // Null when nothing was loaded or when the base is not a school base, so a test that uses the
    // result checks it first.
    return dynamic_cast<TBaseXiSco*>(FServeur.Liste->GetBaseXi(0));
  }
  // Reads the whole file as bytes. A missing file also gives an empty text, so a test expecting an
  // empty file has to check separately that it exists.
  std::string LireFichier(const std::string& ANom) {
    std::ifstream f(Chemin(ANom), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }

  IPtr<essai::TJournalEssai> FJournal = Nouveau<essai::TJournalEssai>();
  essai::TServeurFichierBaseEssai FServeur;
  TListeProxiesServicesInvocables FListe;
  TInscriptionExtensions FInscriptions;
};

// --- iCalendar settings

TEST(FichierParametresExportICAL, AcoteDeLaBase) {
  struct Cas {
    UString Base, Fichier;
  };
  // Only the last extension of the file name is removed: "Lycee.annee.kiv" gives "Lycee.annee".
  // The dot of the folder "v1.2" must not count, or "/bases/v1.2/Lycee" would be cut to
  // "/bases/v1". No base gives no path.
  for (const Cas& c :
       {Cas{u"/bases/Lycee.kiv", u"/bases/Lycee/ICAL/ExportAutoIcal.xml"},
        Cas{u"/bases/v1.2/Lycee", u"/bases/v1.2/Lycee/ICAL/ExportAutoIcal.xml"},
        Cas{u"/bases/Lycee.annee.kiv", u"/bases/Lycee.annee/ICAL/ExportAutoIcal.xml"},
        Cas{u"", u""}})
    EXPECT_EQ(FichierParametresExportICAL(c.Base), c.Fichier) << VersUtf8(c.Base);
}

TEST_F(ServicesAdministrationServeur, ParametresICalSontEcritsEtRelusEntiers) {
  auto s = CreerServiceParametresExportICAL(&FListe);
  TFluxSerialisable LFlux;
  const TFluxSerialisable* p = &LFlux;
  // No base: no place for the file, nothing written at the root.
  EXPECT_THROW(s->EcrireParametres(p), Exception);
  // An empty base name joined to the relative part would give this path at the root of the disk,
  // hence the check there.
  EXPECT_FALSE(std::filesystem::exists("/ICAL/ExportAutoIcal.xml"));

  ChargerBase("Lycee.kiv");
  TFluxSerialisable* LLu = nullptr;
  // Reading before any writing fails and leaves the pointer null, so the caller has nothing to
  // release.
  EXPECT_THROW(s->LireParametres(LLu), EStreamError);  // never written
  EXPECT_EQ(LLu, nullptr);

  s->EcrireParametres(p);  // an empty stream makes an empty file
  // Needed besides the comparison below, since LireFichier returns the same empty text for a file
  // that does not exist.
  EXPECT_TRUE(std::filesystem::exists(Chemin("Lycee/ICAL/ExportAutoIcal.xml")));
  EXPECT_EQ(LireFichier("Lycee/ICAL/ExportAutoIcal.xml"), "");

  // A long text, then a short one, so that the second write must replace the file entirely.
  // Written over the first without truncation, it would leave "<b/>mier>assez long</premier>".
  for (const std::string& LTexte :
       {std::string("<premier>assez long</premier>"), std::string("<b/>")}) {
    TFluxSerialisable f;
    f.Write(LTexte.data(), static_cast<int64_t>(LTexte.size()));
    const TFluxSerialisable* pf = &f;
    // The stream is handed over as Write left it, with no return to its start; the whole text must
    // reach the file all the same.
    s->EcrireParametres(pf);
  }
  EXPECT_EQ(LireFichier("Lycee/ICAL/ExportAutoIcal.xml"), "<b/>");  // only the second
  s->LireParametres(LLu);
  ASSERT_NE(LLu, nullptr);
  // The service allocates the stream it returns and the caller owns it. The guard is taken only
  // after the null check and releases the stream at the end of the test.
  std::unique_ptr<TFluxSerialisable> LGarde(LLu);
  // A move of zero from the current position only asks where the stream stands: it must come back
  // at its start, ready to be read.
  EXPECT_EQ(LLu->Seek(0, soCurrent), 0);
  EXPECT_EQ(std::string(LLu->Octets().begin(), LLu->Octets().end()), "<b/>");
  // Nothing left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Chemin("Lycee/ICAL")), {}), 1);
}

// --- Security

class TJournalEnPanne : public essai::TJournalEssai {
 public:
  // Fails on each event, to show what the security service does with an error of the journal.
  void AjouterEvenement(const UString&, int32_t, const UString&) override {
    throw Exception(u"disque plein");
  }
};

TEST_F(ServicesAdministrationServeur, DeblocageDesIPJournaliseEtEchecReformule) {
  auto s = CreerServiceASSecurite(&FListe, nullptr);
  s->EffacerBlackList();
  // The whole list is compared: one unblocking writes one event and no other.
  EXPECT_EQ(FJournal->Evenements,
            std::vector<UString>{UString(u"HIST/0/Déblocage des IP suspendues")});

  // The working journal is withdrawn before the failing one takes the same identifier. The service
  // already exists at this point, so the change only has an effect because it looks for the
  // journal at each call.
  FInscriptions.Retirer(IAdminJournalEvenement::IID);
  TInscriptionExtensions LPanne(IAdminJournalEvenement::IID,
                                IPtr<IInterface>(Nouveau<TJournalEnPanne>()));
  try {
    s->EffacerBlackList();
    ADD_FAILURE();
  } catch (const Exception& e) {
    // The service puts its own sentence first and keeps the journal's message between brackets.
    // The comparison is exact, including the two spaces before the bracket.
    EXPECT_EQ(e.Message(), u"Echec lors du déblocage des IP suspendues  (disque plein)");
  }
}

// --- Without a loaded base

TEST_F(ServicesAdministrationServeur, SansBaseChargee) {
  std::vector<TypeDetailFichierGenereH> LDetails;
  try {
    // Generating hosting files cannot be done without a base, so it throws, where most of the
    // readings below answer with default values.
    CreerServiceASGestionHebergement(&FListe, nullptr)
        ->GenererFichiers(CheminU(""), u"H1", false, LDetails);
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Base non chargée");
  }

  // Without a base, this service's readings give neutral answers and its change of an
  // establishment answers false; only the change of the automatic reading settings throws.
  auto t = CreerServiceASParametresTacheAuto(&FListe);
  const TypeInfosBasePourExportAuto i = t->LireInfosBasePourExportAuto();
  EXPECT_FALSE(i.AvecGestionEleves);
  EXPECT_EQ(i.NumeroEtablissementPrincipal, 0u);
  EXPECT_FALSE(t->LireExportationMalVero().Activer);
  EXPECT_TRUE(t->LireListeNumeroEtablissementsBase().empty());
  // The number asked for comes back in the answer even though nothing was found; the empty name is
  // what shows the absence.
  const TypeInfoEtablissementPourExportAuto e = t->LireInfosEtablissementBaseNumero(12);
  EXPECT_EQ(e.Numero, 12u);
  EXPECT_EQ(e.NomEtRNE, u"");
  EXPECT_FALSE(t->ModifierEtablissementBaseNumero(1, e));
  // An empty text means no objection. With a base loaded but no checker registered, the same call
  // throws, as the test of the exports shows.
  EXPECT_EQ(t->VerifierExportationPourEtablissements(1, std::vector<uint32_t>{1}), u"");
  // Both texts start filled, and their concatenation is empty only if the service cleared the two
  // of them.
  UString LTitre = u"x", LMessage = u"y";
  EXPECT_FALSE(t->ActivationExportPossible(LTitre, LMessage));
  EXPECT_EQ(LTitre + LMessage, u"");
  TypeParametresLectureAutoKiVAS p;
  // Starts at true because a default written by the service would most likely be false and would
  // show.
  bool LConfirmation = true;
  t->GetParametresLectureAutoKiv(p, LConfirmation);
  EXPECT_TRUE(LConfirmation);  // untouched
  try {
    t->ModifierParametresLectureAutoKiv(p, TypeImportAutomatique::TI_KIV);
    ADD_FAILURE();
  } catch (const Exception& x) {
    // This text differs from the hosting service's by its final " !". Each service has its own
    // message and both are compared exactly.
    EXPECT_EQ(x.Message(), u"Base non chargée !");
  }
  // The error of an operation that needs a base travels with no message.
  EXPECT_EQ(ExceptionNecessiteBaseChargee().Message(), u"");
}

// --- Automatic-task settings of a loaded base

// Records the calls of the establishments-of-the-base service.
class TServiceEtablissementBaseEssai : public TObjetInterfacable,
                                       public TNonApplicable_IServiceEtablissementBase {
 public:
  TS_CLASSE(TServiceEtablissementBaseEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceEtablissementBase)
  TServiceEtablissementBaseEssai() : TObjetInterfacable(true) {}
  // Recorded without number or value: the establishment test expects no such call, so its mere
  // presence in the list would make the comparison fail.
  void ModifierSocleEntPartenaire(uint32_t, const TypeSocleEntPartenaire&) override {
    Appels.push_back("Partenaire");
  }
  void ModifierNumeroHebergement(uint32_t n, const UString& h) override {
    Appels.push_back("Hebergement " + std::to_string(n) + " " + VersUtf8(h));
  }
  void ModifierCheminExportMalVero(uint32_t n, const UString& c) override {
    Appels.push_back("Chemin " + std::to_string(n) + " " + VersUtf8(c));
  }
  void ModifierExportationSocleEnt(uint32_t n, const TypeExportationSocleEnt& s) override {
    Appels.push_back("Socle " + std::to_string(n) + " " + VersUtf8(s.UrlExportationSocleEnt));
  }
  // The calls in the order received. The tests compare the whole list, so a call too many or in
  // another order fails as well as a missing one.
  std::vector<std::string> Appels;
};

// Lets the recording service sit in a base's proxy list: the fixture gives it with SetService and
// the calls reach it directly. Invoquer is therefore left empty.
class TProxyEtablissementEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyEtablissementEssai, TProxyServiceInvocable)
  TProxyEtablissementEssai()
      : TProxyServiceInvocable(IServiceEtablissementBase::IID, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

// One object plays both extensions: it stores the reading settings it is given and gives them
// back, and it accepts an export for a single establishment only.
class TLectureAutoEssai : public TObjetInterfacable,
                          public virtual IConfigurationLectureAutoKiV,
                          public virtual IExportENTPossible {
 public:
  TS_CLASSE(TLectureAutoEssai, TObjetInterfacable)
  TS_INTERFACES(IConfigurationLectureAutoKiV, IExportENTPossible)
  TLectureAutoEssai() : TObjetInterfacable(true) {}
  void GetParametres(TBaseXi*, TypeParametresLectureAutoKiV& p, bool& c) override {
    p = Stockes;
    c = true;
  }
  void ModifierParametres(TBaseXi*, const TypeParametresLectureAutoKiV& p,
                          TypeImportAutomatique l) override {
    Stockes = p;
    Logiciel = l;
  }
  UString ExportENTPossible(TBaseXi*, TypeSocleEntPartenaire,
                            std::span<const uint32_t> e) override {
    return e.size() > 1 ? u"un seul établissement" : u"";
  }
  TypeParametresLectureAutoKiV Stockes;
  // Starts at a value other than the one the test sends, so that finding TI_QT here proves the
  // argument was passed on.
  TypeImportAutomatique Logiciel = TypeImportAutomatique::TI_KIV;
};

// Adds to the parent fixture a loaded base whose establishments service is the recorder. What the
// tested service reads comes from the base's tables; what it changes is seen as calls in
// Etablissements, and the tables stay as they were.
class ParametresTacheAutoBase : public ServicesAdministrationServeur {
 protected:
  void SetUp() override {
    ServicesAdministrationServeur::SetUp();
    Base = ChargerBase("Lycee.kiv");
    ASSERT_NE(Base, nullptr);
    auto p = Nouveau<TProxyEtablissementEssai>();
    p->SetService(IPtr<IInterface>(static_cast<IServiceEtablissementBase*>(Etablissements.get())));
    FProxiesBase.AjouterProxy(p);
    // The base only points to this list, which is a member of the fixture. TearDown must therefore
    // detach it before emptying it.
    TSetupBaseXi::SetListeProxies(Base, &FProxiesBase);
    Service = CreerServiceASParametresTacheAuto(&FListe);
  }
  void TearDown() override {
    Service = nullptr;
    TSetupBaseXi::SetListeProxies(Base, nullptr);
    FProxiesBase.Vider();
    ServicesAdministrationServeur::TearDown();
  }
  // Creates an establishment and its entry among the establishments of the base, and returns the
  // number of that entry, not of the establishment itself. The settings service works with the
  // entry's number.
  uint32_t Etablissement(const char16_t* ANom, const char16_t* ARNE, TypeRangEtablissement ARang) {
    TypeEtablissement e;
    Base->XiEtablissement()->ValeursParDefaut(e);
    e.Nom = ANom;
    e.NumeroRNE = ARNE;
    const uint32_t n = Base->XiEtablissement()->CreerArticle(e);
    // One heading serves all the entries of a test: it is made at the first call, and 0 means that
    // it does not exist yet.
    if (Entete == 0) {
      TypeEntete t;
      Base->XiEntete()->ValeursParDefaut(t);
      Entete = Base->XiEntete()->CreerArticle(t);
    }
    TypeEtablissementBase b;
    Base->XiEtablissementBase()->ValeursParDefaut(b);
    b.NumeroEnteteParDefaut = Entete;
    b.Rang = ARang;
    b.NumeroEtablissement = n;
    // Fixed values given to every entry made here. The tests read them back, and use them as the
    // starting state against which a change is detected.
    b.NumeroHebergement = u"H-1";
    b.CheminExportationMalvero = u"/exports";
    b.ExportationSocleENT.UrlExportationSocleEnt = u"https://ent.example/a";
    return Base->XiEtablissementBase()->CreerArticle(b);
  }

  TBaseXiSco* Base = nullptr;
  uint32_t Entete = 0;
  IPtr<TServiceEtablissementBaseEssai> Etablissements = Nouveau<TServiceEtablissementBaseEssai>();
  TListeProxiesServicesInvocables FProxiesBase;
  IPtr<IServiceASParametresTacheAuto> Service;
};

TEST_F(ParametresTacheAutoBase, EtablissementsLusEtModifiesChampParChamp) {
  // The base comes with the initial establishment its services make, made
  // secondary here: the case's own principal is the one read.
  std::vector<uint32_t> LAttendus = Base->XiEtablissementBase()->GetNumerosArticles();
  for (uint32_t n : LAttendus) {
    TypeEtablissementBase b = Base->XiEtablissementBase()->Article(n);
    b.Rang = Et_Secondaire;
    Base->XiEtablissementBase()->Modifier(n, b);
  }
  // The spaces around the name and the RNE are deliberate: some answers trim them and others
  // return them as stored.
  const uint32_t p = Etablissement(u"  Lycée Jean Moulin ", u" 0750001A ", Et_Principal);
  const uint32_t s = Etablissement(u"Annexe", u"   ", Et_Secondaire);
  // The list is expected in order of creation, with the base's initial entries before the two made
  // here.
  LAttendus.insert(LAttendus.end(), {p, s});
  EXPECT_EQ(Service->LireListeNumeroEtablissementsBase(), LAttendus);
  const TypeInfosBasePourExportAuto i = Service->LireInfosBasePourExportAuto();
  EXPECT_EQ(i.NumeroEtablissementPrincipal, p);
  // The RNE alone is returned as stored, spaces included; only the combined label checked next is
  // trimmed, into "Lycée Jean Moulin - 0750001A".
  EXPECT_EQ(i.RNEEtablissementPrincipal, u" 0750001A ");
  EXPECT_TRUE(i.AvecGestionEleves);

  EXPECT_EQ(Service->LireInfosEtablissementBaseNumero(p).NomEtRNE, u"Lycée Jean Moulin - 0750001A");
  const TypeInfoEtablissementPourExportAuto e = Service->LireInfosEtablissementBaseNumero(s);
  EXPECT_EQ(e.NomEtRNE, u"Annexe");  // blank RNE: the name alone
  EXPECT_EQ(e.Hebergement, u"H-1");
  EXPECT_EQ(e.PathExport, u"/exports");
  // An unknown number is not an error when reading: the answer repeats the number with empty
  // fields. Changing it is refused further down.
  const TypeInfoEtablissementPourExportAuto absent = Service->LireInfosEtablissementBaseNumero(999);
  EXPECT_EQ(absent.Numero, 999u);
  EXPECT_EQ(absent.NomEtRNE + absent.Hebergement + absent.PathExport, u"");

  const std::string LS = std::to_string(s);
  struct Cas {
    const char* Quoi;
    std::function<void(TypeInfoEtablissementPourExportAuto&)> Changer;
    std::vector<std::string> Appels;
  };
  // Each case edits a copy of what was read and lists the calls expected. Only the groups of
  // fields that differ are written, in a fixed order: hosting, path, then ENT settings. With
  // nothing changed there is no call at all.
  for (const Cas& c : std::initializer_list<Cas>{
           {"rien", [](auto&) {}, {}},
           {"adresse ENT seule",
            [](auto& x) { x.SocleENT.UrlExportationSocleEnt = u"https://ent.example/b"; },
            {"Socle " + LS + " https://ent.example/b"}},
           {"tout",
            [](auto& x) {
              x.Hebergement = u"H-2";
              x.PathExport = u"/autre";
              // A change of partner alone still sends the whole group of ENT settings, so the
              // recorded address is the old one ending in "/a". It does not go through the
              // separate method for the partner.
              x.SocleENT.SocleEntPartenaire = 3;
            },
            {"Hebergement " + LS + " H-2", "Chemin " + LS + " /autre",
             "Socle " + LS + " https://ent.example/a"}}}) {
    SCOPED_TRACE(c.Quoi);
    Etablissements->Appels.clear();
    // Each case starts again from the values first read. This stays right because the recorder
    // does not change the base, so the stored state is the same at each turn.
    TypeInfoEtablissementPourExportAuto x = e;
    c.Changer(x);
    // The result says that the establishment exists, not that something was written: the case
    // without change also gives true.
    EXPECT_TRUE(Service->ModifierEtablissementBaseNumero(s, x));
    EXPECT_EQ(Etablissements->Appels, c.Appels);
  }
  Etablissements->Appels.clear();
  EXPECT_FALSE(Service->ModifierEtablissementBaseNumero(999, e));
  EXPECT_TRUE(Etablissements->Appels.empty());
}

TEST_F(ParametresTacheAutoBase, ExportsEtLectureAuto) {
  TypeExportAutoMalVero m;
  m.Activer = true;
  m.HeureExport = 480;
  Service->ModifierExportationMalVero(m);
  EXPECT_TRUE(Service->LireExportationMalVero().Activer);
  EXPECT_EQ(Service->LireExportationMalVero().HeureExport, 480u);
  TypeParametresExportAutoICal c;
  c.ExportOnSave = true;
  // The settings are kept for each type of export: switching on the one for rooms must leave the
  // one for teachers off.
  Service->ModifierParametresExportAutoICAL(TypeExportAutoICal::teiCal_Salle, c);
  EXPECT_TRUE(Service->LireParametresExportAutoICAL(TypeExportAutoICal::teiCal_Salle).ExportOnSave);
  EXPECT_FALSE(Service->LireParametresExportAutoICAL(TypeExportAutoICal::teiCal_Prof).ExportOnSave);

  // Not available until the product registers them.
  TypeParametresLectureAutoKiVAS p;
  bool LConfirmation = false;
  EXPECT_THROW(Service->GetParametresLectureAutoKiv(p, LConfirmation), Exception);
  EXPECT_THROW(Service->ModifierParametresLectureAutoKiv(p, TypeImportAutomatique::TI_QT),
               Exception);
  EXPECT_THROW(Service->VerifierExportationPourEtablissements(1, std::vector<uint32_t>{1}),
               Exception);

  auto f = Nouveau<TLectureAutoEssai>();
  TInscriptionExtensions LInscription;
  // The object implements two interfaces, so the cast chooses the pointer registered under each
  // identifier.
  LInscription.Ajouter(IConfigurationLectureAutoKiV::IID,
                       IPtr<IInterface>(static_cast<IConfigurationLectureAutoKiV*>(f.get())));
  LInscription.Ajouter(IExportENTPossible::IID,
                       IPtr<IInterface>(static_cast<IExportENTPossible*>(f.get())));
  p.RepertoireDeLecture = u"/lecture";
  p.DateGenerationKiV = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};  // the tenth is dropped
  Service->ModifierParametresLectureAutoKiv(p, TypeImportAutomatique::TI_QT);
  EXPECT_EQ(f->Logiciel, TypeImportAutomatique::TI_QT);
  // Index 8 is the ninth and last date kept, with the value 9.
  EXPECT_EQ(f->Stockes.DateGenerationKiV[8], 9.0);
  Service->GetParametresLectureAutoKiv(p, LConfirmation);
  EXPECT_TRUE(LConfirmation);
  EXPECT_EQ(p.RepertoireDeLecture, u"/lecture");
  // The variable still held the ten dates sent earlier, so the size of 9 shows that the reading
  // replaced the list and did not fill in part of it.
  EXPECT_EQ(p.DateGenerationKiV.size(), 9u);
  // The extension's text is returned unchanged: two establishments bring its objection, one alone
  // brings the empty text that means agreement.
  EXPECT_EQ(Service->VerifierExportationPourEtablissements(1, std::vector<uint32_t>{1, 2}),
            u"un seul établissement");
  EXPECT_EQ(Service->VerifierExportationPourEtablissements(1, std::vector<uint32_t>{1}), u"");
}

TEST_F(ParametresTacheAutoBase, ActivationExportSelonLaDerniereDateDeLAnnee) {
  const double LDerniere = Base->ParametresAnnee()->GetDerniereDate().Valeur;
  struct Cas {
    const char* Quand;
    double Maintenant;
    bool Possible;
  };
  // The limit is midnight at the start of the last day, and that instant is already too late.
  // Dates count in days: 0.01 before it is about 14 minutes earlier and still possible, while
  // 23/24 after it is 23 h on the last day.
  for (const Cas& c : {Cas{"la veille au soir", LDerniere - 0.01, true},
                       Cas{"le dernier jour à minuit", LDerniere, false},
                       Cas{"le dernier jour à 23 h", LDerniere + 23.0 / 24, false}}) {
    SCOPED_TRACE(c.Quand);
    // Replaces the clock read by the service, so that the result depends on the case and not on
    // the day the test is run.
    TSourceMaintenantTaches LSource([&] { return TDateTime(c.Maintenant); });
    UString LTitre, LMessage;
    EXPECT_EQ(Service->ActivationExportPossible(LTitre, LMessage), c.Possible);
    // The title is compared exactly. For the message, only its presence is: it must be filled when
    // the export is impossible and empty otherwise.
    EXPECT_EQ(LTitre, c.Possible ? u"" : u"Activation de l'export impossible");
    EXPECT_EQ(LMessage.empty(), c.Possible);
  }
}

// --- School year

TEST_F(ServicesAdministrationServeur, DatesDeLAnneeScolaire) {
  TBaseXiSco* b = ChargerBase("Lycee.kiv");
  ASSERT_NE(b, nullptr);
  TDateTime LPremiere, LDerniere;
  auto i = Nouveau<TInfosAnneeScolaireSco>();
  i->GetDatesAnneeScolaire(b, LPremiere, LDerniere);
  EXPECT_EQ(LPremiere.Valeur, b->ParametresAnnee()->GetPremiereDate().Valeur);
  EXPECT_EQ(LDerniere.Valeur, b->ParametresAnnee()->GetDerniereDate().Valeur);
  EXPECT_LT(LPremiere.Valeur, LDerniere.Valeur);
  // A missing base is reported as a failed cast, not ignored, so the caller cannot go on with
  // dates that were never set.
  EXPECT_THROW(i->GetDatesAnneeScolaire(nullptr, LPremiere, LDerniere), EInvalidCast);
}

// --- Publication

class TPublicationEssai : public TObjetInterfacable,
                          public virtual IAdministrationGestionPublication {
 public:
  TS_CLASSE(TPublicationEssai, TObjetInterfacable)
  TS_INTERFACES(IAdministrationGestionPublication)
  TPublicationEssai() : TObjetInterfacable(true) {}
  void ArreterMiseEnService(const TypeContexteDesactivation& c) override {
    // Records the first byte of the protocol set as a number, then the reason: a context made from
    // {1, 11, true} gives "Arreter 1 11". The third value is not recorded.
    Appels.push_back("Arreter " + std::to_string(*c.Protocoles.Octets()) + " " +
                     std::to_string(c.Motif));
  }
  void MettreEnService(const TypeContexteActivation& c) override {
    // Thrown before the call is recorded, so a refused start leaves no trace in Appels.
    if (Refuser) throw EExceptionGestionPublication(u"refusé");
    Appels.push_back("Mettre " + std::to_string(*c.Protocoles.Octets()) + " " +
                     std::to_string(c.VerifierEmplacementBase));
  }
  bool EstMiseEnServiceRefusee() override { return false; }
  void InitialiserParametres() override { Appels.push_back("Initialiser"); }
  void DeconnecterClient(uint32_t) override {}
  bool GetActiverUDP() override { return true; }
  void SetActiverUDP(bool v) override { Appels.push_back("UDP " + std::to_string(v)); }
  // The readings return fixed values whatever was set before, and record nothing, so the expected
  // list of calls holds only the changes and orders.
  void GetPortUDP(UString& p) override { p = u"49300"; }
  void SetPortUDP(const UString& p) override { Appels.push_back("PortUDP " + VersUtf8(p)); }
  void GetPortTCP(UString& p) override { p = u"49301"; }
  void SetPortTCP(const UString& p) override { Appels.push_back("PortTCP " + VersUtf8(p)); }
  void SetAdresseEcoute(const UString& a) override { Appels.push_back("Adresse " + VersUtf8(a)); }
  void GetAdresseEcoute(UString& a) override { a = u"0.0.0.0"; }
  bool GetRechargerDerniereBase() override { return false; }
  void SetRechargerDerniereBase(bool) override {}
  std::vector<std::string> Appels;
  bool Refuser = false;
};

TEST_F(ServicesAdministrationServeur, PublicationTransmiseALAdministration) {
  auto a = Nouveau<TPublicationEssai>();
  auto s = CreerServiceASPublicationServeur(&FListe, IPtr<IAdministrationGestionPublication>(a),
                                            nullptr);
  const TypeParametresPublicationServeur p = s->GetParametresPublication();
  EXPECT_TRUE(p.ActiverUDP);
  // The separators keep the three values apart, so that a UDP port given in place of the TCP one
  // would show.
  EXPECT_EQ(p.AdresseEcoute + u"|" + p.PortUDP + u"|" + p.PortTCP, u"0.0.0.0|49300|49301");
  // The other addresses depend on the machine running the test, so only the loopback address can
  // be required.
  EXPECT_NE(std::find(p.ListeAdressesEcoutes.begin(), p.ListeAdressesEcoutes.end(), u"127.0.0.1"),
            p.ListeAdressesEcoutes.end());
  s->SetActiverUDP(false);
  s->SetPortUDP(u"1");
  s->SetPortTCP(u"2");
  s->SetAdresseEcoute(u"10.0.0.1");
  s->InitialiserParametres();
  TypeContexteActivationAS m{2, true, false};
  s->MettreEnService(m);
  TypeContexteDesactivationAS d{1, 11, true};
  s->ArreterMiseEnService(d);
  // Comparing the whole list shows that each call was passed on once and in order. A boolean is
  // written as 0 or 1: the start made from {2, true, false} gives "Mettre 2 1".
  EXPECT_EQ(a->Appels,
            (std::vector<std::string>{"UDP 0", "PortUDP 1", "PortTCP 2", "Adresse 10.0.0.1",
                                      "Initialiser", "Mettre 2 1", "Arreter 1 11"}));
  a->Refuser = true;
  // The administration's own exception type must come through the service, so that the console can
  // tell a publication refusal from another error.
  EXPECT_THROW(s->MettreEnService(m), EExceptionGestionPublication);
  // No exclusive-mode reader registered: the state cannot be read.
  EXPECT_THROW(s->GetInfosEtatServeur(), Exception);
}

}  // namespace
}  // namespace services_administration_serveur_essai
}  // namespace tessaron
