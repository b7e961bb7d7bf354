// Error reports: the policy in the settings file, the document, and an
// exception reaching the frame's journal: three journal entries always, one
// report posted from a secondary thread only when the policy allows it.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "database/OptionsCommunProduits.h"
#include "essais/DossierEssai.h"
#include "essais/JournalEssai.h"
#include "essais/ServeurHttpEssai.h"
#include "foundation/objets/JournauxEvenements.h"
#include "server/JournauxServeur.h"
#include "server/RapportErreur.h"
#include "service/application/ApplicationCorva.h"
#include "service/application/PersistanceParametresApplicatif.h"

namespace tessaron {
namespace test_rapport_erreur {
namespace {

using essai::TServeurHttpEssai;

class TJournauxEssaiRapport : public TObjetInterfacable, public virtual IJournauxEvenements {
 public:
  TS_CLASSE(TJournauxEssaiRapport, TObjetInterfacable)
  TS_INTERFACES(IJournauxEvenements)
  TJournauxEssaiRapport() : TObjetInterfacable(true) {}
  std::vector<UString> Entrees;
  void AjouterEvenement(const UString& ACategorie, const UString& ATitre, int32_t ANiveau,
                        const UString& ATexte, const UString& ATexte2) override {
    // Joins the fields with slashes, level included, so that one string comparison covers the
    // whole call, for example "Base/Anomalie/1/" followed by the two texts.
    Entrees.push_back(ACategorie + u"/" + ATitre + u"/" + DepuisUtf8(std::to_string(ANiveau)) +
                      u"/" + ATexte + u"/" + ATexte2);
  }
};

class TJournalExceptionEssai : public TObjetInterfacable, public virtual IJournalException {
 public:
  TS_CLASSE(TJournalExceptionEssai, TObjetInterfacable)
  TS_INTERFACES(IJournalException)
  TJournalExceptionEssai() : TObjetInterfacable(true) {}
  std::vector<UString> Entrees;
  // The address is left out of the entry. An exception gives three parts, context, class and
  // message, and a plain message gives two, so a test can see which method was called.
  void EcrireException(const UString& ANomClasse, const UString& AMessage, const UString& AContexte,
                       uint32_t) override {
    Entrees.push_back(AContexte + u"/" + ANomClasse + u"/" + AMessage);
  }
  void EcrireMessage(const UString& AContexte, const UString& AMessage) override {
    Entrees.push_back(AContexte + u"/" + AMessage);
  }
};

TEST(RapportErreur, DocumentOctetPourOctet) {
  TypeContenuRapportErreur c;
  c.NomProduit = u"KIV";
  c.NomComposant = u"SERVEUR";
  c.PaysDistrib = u"fr";
  c.Version = TypeVersion{24, 0, 5, 2};
  // Written as eight upper-case hexadecimal digits, padded on the left: 0x4a1b2c becomes 004A1B2C.
  c.Adresse = 0x4a1b2c;
  // An empty value gives a self-closed element, here <IdClient/>; the element is not dropped.
  c.IdClient = u"";
  c.IdMachine = u"srv.lycee.fr";
  c.Os = u"Linux 6.1.0";
  c.NomClasse = u"EAccessViolation";
  c.CauseTechnique = u"Accès & <refusé>";
  // The comment is treated differently from the technical cause: its "<", ">" and apostrophe each
  // become a space, giving " b l élève", whereas the cause keeps its signs as XML entities.
  c.Commentaire = u"<b>l'élève";
  c.FormatDecimal = u",";
  c.DateMachine = u"2014-06-02T08:05:09.007+01:00";
  c.AffichageCourant = u"";
  // DisqueDistant is not set, and the False expected for it shows its default.
  c.Debug = true;
  c.Admin = true;
  const std::string LAttendu =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
      "<RapportErreur version=\"1.0\"><IdentificationErreur>"
      "<Produit NomProduit=\"KIV\" NomComposant=\"SERVEUR\" PaysDistrib=\"fr\">"
      "<TypeVersion><Numero>24</Numero><Numero>0</Numero><Numero>5</Numero><Numero>2</Numero></"
      "TypeVersion>"
      "<AdresseErreur>004A1B2C</AdresseErreur></Produit></IdentificationErreur>"
      "<IdentificationClient><IdClient/><IdMachine>srv.lycee.fr</IdMachine><Os>Linux 6.1.0</Os>"
      "</IdentificationClient>"
      "<ClassName>EAccessViolation</ClassName><CauseTechnique>Accès &amp; "
      "&lt;refusé&gt;</CauseTechnique>"
      "<Commentaire> b l élève</Commentaire><FormatDecimal>,</FormatDecimal>"
      "<DateMachine>2014-06-02T08:05:09.007+01:00</DateMachine><AffichageCourant/>"
      "<Debug>True</Debug><DisqueDistant>False</DisqueDistant><Admin>True</Admin></RapportErreur>";
  std::string LDocument = DocumentRapportErreur(c);
  // Line breaks between top-level nodes are the writer's; the content is ours.
  std::erase(LDocument, '\r');
  std::erase(LDocument, '\n');
  EXPECT_EQ(LDocument, LAttendu);
}

TEST(RapportErreur, DateAvecDecalage) {
  std::tm t{};
  // std::tm counts years from 1900 and months from 0, so 114 and 5 mean June 2014.
  t.tm_year = 114;
  t.tm_mon = 5;
  t.tm_mday = 2;
  t.tm_hour = 23;
  t.tm_min = 59;
  t.tm_sec = 58;
  // The offset is in seconds and does not shift the time, it is only appended: -12600 is 3 h 30
  // behind, written -03:30, and 19800 is +05:30. Zero is written Z and not +00:00.
  const struct {
    int64_t Decalage;
    const char16_t* Attendu;
  } cas[] = {{3600, u"2014-06-02T23:59:58.999+01:00"},
             {0, u"2014-06-02T23:59:58.999Z"},
             {-12600, u"2014-06-02T23:59:58.999-03:30"},
             {19800, u"2014-06-02T23:59:58.999+05:30"}};
  for (const auto& c : cas)
    EXPECT_EQ(DateMachineRapport(t, 999, c.Decalage), c.Attendu) << c.Decalage;
}

TEST(RapportErreur, EnvironnementDeLaMachine) {
  TypeContenuRapportErreur c;
  RemplirEnvironnementRapport(c);
  EXPECT_FALSE(c.IdMachine.empty());
  EXPECT_EQ(c.Os.substr(0, 6), u"Linux ");
  EXPECT_EQ(c.FormatDecimal.size(), 1u);
  // 24 is the length of the shortest form, the one ending in Z; an offset such as +01:00 makes it
  // 29. The check must stop the test, as the next lines index into the string.
  ASSERT_GE(c.DateMachine.size(), 24u);
  EXPECT_EQ(c.DateMachine[10], u'T');
  EXPECT_EQ(c.DateMachine[19], u'.');
}

class RapportErreurServeur : public essai::DossierEssai {
 protected:
  // Gestion is not built here: a test first sets the policy and address it needs, then calls
  // Creer.
  void SetUp() override {
    essai::DossierEssai::SetUp();
    Persistance = Nouveau<TPersistanceParametresApplicatif>(CheminU("config.xcfg"));
    Politique = Nouveau<TStockagePolitiqueRapportErreur>(Persistance);
    Journaux = Nouveau<TJournauxEssaiRapport>();
    Admin = Nouveau<essai::TJournalEssai>();
    Exceptions = Nouveau<TJournalExceptionEssai>();
  }
  void TearDown() override {
    // The manager goes first, as it was given the policy and journals, then the two objects tied
    // to the settings file, before the test folder is torn down.
    Gestion = nullptr;
    Politique = nullptr;
    Persistance = nullptr;
    essai::DossierEssai::TearDown();
  }
  void Creer() {
    // Assigning over an existing manager would build the new one before releasing the old. A test
    // that needs several sets Gestion to nullptr in between.
    Gestion =
        Nouveau<TGestionRapportErreurService>(nullptr, Politique, Journaux, Admin, Exceptions);
  }
  void FixerAdresse(const TServeurHttpEssai& AServeur) {
    // Also turns automatic sending on, so a test that wants it off must do so after this call.
    Politique->SetEnvoiAutomatique(true);
    SelectionnerNoeud(Persistance->GetRacine(), u"TypeParamRapportErreur")
        .SetAttribut(u"Adresse", u"http://127.0.0.1:" +
                                     DepuisUtf8(std::to_string(AServeur.Port())) + u"/rapport");
    // The address is set directly on the node, so it has to be saved explicitly, whereas
    // SetEnvoiAutomatique writes the file itself.
    Persistance->Enregistrer();
  }
  // Waits until the server has seen ANombre requests (a few seconds at
  // most), then runs idle passes so that the report services are collected.
  static void AttendreRequetes(const TServeurHttpEssai& AServeur, size_t ANombre) {
    // At most 300 waits of 10 ms, about 3 seconds. Running out of time is not reported here; the
    // caller checks the number of requests.
    for (int i = 0; i < 300 && AServeur.Requetes().size() < ANombre; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    PassesInactives();
  }
  static void PassesInactives() {
    // Lasts at least 50 times 5 ms, a quarter of a second, which also leaves a secondary thread
    // time to post. The tests that expect no request rely on that.
    for (int i = 0; i < 50; ++i) {
      TServicesApplication::Invoquer(dsiIdle);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  IPtr<TPersistanceParametresApplicatif> Persistance;
  IPtr<TStockagePolitiqueRapportErreur> Politique;
  IPtr<TJournauxEssaiRapport> Journaux;
  IPtr<essai::TJournalEssai> Admin;
  IPtr<TJournalExceptionEssai> Exceptions;
  IPtr<TGestionRapportErreurService> Gestion;
};

TEST_F(RapportErreurServeur, PolitiqueDansLeFichierDeParametres) {
  EXPECT_FALSE(Politique->GetEnvoiAutomatique());
  EXPECT_EQ(Politique->GetAdresseRapports(), u"");
  Politique->SetEnvoiAutomatique(true);
  // The file is already up to date without a call to Enregistrer, and an address that was never
  // set adds no attribute.
  EXPECT_NE(Lire("config.xcfg").find("<TypeParamRapportErreur ActiveAuto=\"True\"/>"),
            std::string::npos);
  // Another reader of the same file sees it.
  auto LAutre = Nouveau<TStockagePolitiqueRapportErreur>(
      Nouveau<TPersistanceParametresApplicatif>(CheminU("config.xcfg")));
  // The second reader has its own persistence object on the same path, so the value can only come
  // from the file.
  EXPECT_TRUE(LAutre->GetEnvoiAutomatique());
  Politique->SetEnvoiAutomatique(false);
  EXPECT_FALSE(Politique->GetEnvoiAutomatique());
}

TEST_F(RapportErreurServeur, SansPolitiqueTroisEntreesEtAucunEnvoi) {
  TServeurHttpEssai LServeur(
      [](const essai::TRequeteHttpRecue&) { return TServeurHttpEssai::Reponse(200, "OK", ""); });
  FixerAdresse(LServeur);
  // The address stays in place, so the policy alone explains that nothing is sent.
  Politique->SetEnvoiAutomatique(false);
  Creer();
  // The address 0x10 appears as 00000010 in two of the journals; the exception journal's double
  // does not keep it.
  Gestion->GererException(nullptr, {u"EListError", u"Index hors limites", 0x10});
  EXPECT_EQ(
      Exceptions->Entrees,
      (std::vector<UString>{
          u"TRiruzuzeridErizediRaz.OnGestionExceptionApplication/EListError/Index hors limites"}));
  EXPECT_EQ(Admin->Evenements,
            (std::vector<UString>{u"TRACE/2/EListError - Index hors limites - 00000010"}));
  EXPECT_EQ(
      Journaux->Entrees,
      (std::vector<UString>{
          u"Base/Anomalie/1/EListError - Index hors limites - 00000010/Application Exception"}));
  PassesInactives();
  EXPECT_TRUE(LServeur.Requetes().empty());
}

TEST_F(RapportErreurServeur, LeJournalDuCadreEnvoieUnRapportQuandAutorise) {
  TServeurHttpEssai LServeur(
      [](const essai::TRequeteHttpRecue&) { return TServeurHttpEssai::Reponse(200, "OK", ""); });
  FixerAdresse(LServeur);
  Creer();
  // The frame's journal is now the manager's, until it goes.
  const TJournalErreursApplication LJournal = InstallerJournalErreursApplication(nullptr);
  // Installing a journal returns the one it replaces, so it is read by installing nullptr and must
  // be put back at once, or the error raised below would not reach the manager.
  InstallerJournalErreursApplication(LJournal);
  LJournal(u"EConvertError", u"'x' n'est pas un entier");
  AttendreRequetes(LServeur, 1);
  // The send runs on another thread, hence the wait above. This check stops the test, because the
  // next line takes the first request.
  ASSERT_EQ(LServeur.Requetes().size(), 1u);
  const auto r = LServeur.Requetes()[0];
  EXPECT_EQ(r.Methode, "POST");
  EXPECT_EQ(r.Cible, "/rapport");
  EXPECT_EQ(r.Entete("Content-Type"), "application/xml; charset=\"utf-8\"");
  EXPECT_EQ(r.Corps.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
  EXPECT_NE(r.Corps.find("<ClassName>EConvertError</ClassName>"), std::string::npos);
  EXPECT_NE(r.Corps.find("<CauseTechnique>'x' n'est pas un entier</CauseTechnique>"),
            std::string::npos)
      << r.Corps;
  EXPECT_NE(r.Corps.find("<Commentaire/>"), std::string::npos);
  EXPECT_EQ(Journaux->Entrees.size(), 1u);

  // Releasing the manager must withdraw its journal from the frame, which would otherwise keep
  // calling an object that is gone.
  Gestion = nullptr;
  const TJournalErreursApplication LApres = InstallerJournalErreursApplication(nullptr);
  InstallerJournalErreursApplication(LApres);
  EXPECT_NE(LApres, LJournal);
}

TEST_F(RapportErreurServeur, UnEchecDEnvoiEstPerdu) {
  // 500 is a server that answers with an error; 0 marks the round where the server is closed
  // before the report is sent.
  for (int LStatut : {500, 0}) {
    std::unique_ptr<TServeurHttpEssai> LServeur =
        std::make_unique<TServeurHttpEssai>([](const essai::TRequeteHttpRecue&) {
          return TServeurHttpEssai::Reponse(500, "Erreur", "");
        });
    // Must come before the server is destroyed, since the port is taken from it.
    FixerAdresse(*LServeur);
    if (LStatut == 0) LServeur.reset();  // nobody listens any more
    Creer();
    EXPECT_NO_THROW(Gestion->GererException(nullptr, {u"E", u"m", 0}));
    if (LServeur) {
      AttendreRequetes(*LServeur, 1);
      // Exactly one request after the idle passes: the refused report is not sent again in that
      // time.
      EXPECT_EQ(LServeur->Requetes().size(), 1u);
    } else {
      PassesInactives();
    }
    // Released while the server of this round, if any, still exists, and before the next round
    // builds another manager.
    Gestion = nullptr;
  }
}

TEST_F(RapportErreurServeur, OptionDeTestPrioritaire) {
  Politique->SetEnvoiAutomatique(true);
  Creer();
  // Automatic sending is on but no address is set, so the result is empty.
  EXPECT_EQ(Gestion->AdresseRapports(), u"");
  // These options are shared beyond the test, so the previous value is kept and put back at the
  // end. The EXPECT checks in between do not stop the test, so a mismatch still reaches the
  // restoration.
  TypeOptionsCommunProduitsUrlActive LAvant = OptionsCommunProduits().RapportErreurTest;
  OptionsCommunProduits().RapportErreurTest = {true, u"https://essai.invalid/r"};
  EXPECT_EQ(Gestion->AdresseRapports(), u"https://essai.invalid/r");
  OptionsCommunProduits().RapportErreurTest = LAvant;
}

}  // namespace
}  // namespace test_rapport_erreur
}  // namespace tessaron
