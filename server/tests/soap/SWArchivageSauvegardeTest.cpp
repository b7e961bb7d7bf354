// The backup and archive port type through the SOAP engine: the records
// converted both ways against a recording administration and model, the
// calls forwarded as they are, the faults, and the administrator right on
// every operation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/noyau/FormatDate.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "school/base/I_AdminGestionArchivageSauvegarde.h"
#include "school/base/TachesAutoNebrix.h"
#include "server/SWArchivageSauvegarde.h"
#include "server/tests/soap/EnveloppeSoapEssai.h"

namespace tessaron {
namespace test_sw_archivage {
namespace {

using essai_soap::AppelerSoap;
using essai_soap::EstFaute;

// Drives the port with hand-written XML bodies and looks at two sides of a call: the text of the
// answer, and what the test doubles hold afterwards. The fixture registers the port in its own
// registry and a TAdminEssai under the administration's interface id, which is how the port
// reaches it. TModeleEssai is registered only inside the test that needs a model. FBase switches
// the administration between a loaded base and none, and Echec makes its special archive run
// throw. The last test reads the registry and the method descriptions without sending a request.
const std::string KEspace = "urn:MvSvcAdminServeurSco-PortArchivageSauvegarde";

// Holds the settings as plain public fields, so a test can prepare them and read back what the
// port wrote. The actions without a result only leave their name in Appels.
class TAdminEssai : public TObjetInterfacable, public virtual IAdminGestionArchivageSauvegarde {
 public:
  TS_CLASSE(TAdminEssai, TObjetInterfacable)
  TS_INTERFACES(IAdminGestionArchivageSauvegarde)
  TAdminEssai() : TObjetInterfacable(true) {}
  void GetParametresArchivage(TypeParametresArchivage& p) override {
    // Without a base the caller's record is overwritten with default values, not left as it was.
    p = FBase ? Archivage : TypeParametresArchivage{};
  }
  void GetParametresSauvegarde(TypeParametresSauvegarde& p) override {
    p = FBase ? Sauvegarde : TypeParametresSauvegarde{};
  }
  int32_t NombreSauvegardesParJour() override { return 0; }
  void VerifierRepertoireArchivage(UString& r) override { r = RepertoireArchivage; }
  void VerifierRepertoireSauvegarde(UString& r) override { r = RepertoireSauvegarde; }
  // Derived from the same string that VerifierRepertoireArchivage hands out, so the two cannot
  // disagree: an empty folder means not usable.
  bool RepertoireArchivageOK() override { return !RepertoireArchivage.empty(); }
  bool RepertoireSauvegardeOK() override { return !RepertoireSauvegarde.empty(); }
  bool BaseChargee() override { return FBase; }
  void Reinitialiser(bool ARAJDate) override {
    // The argument is part of the recorded text, so a flag lost or inverted on the way through the
    // port shows up in the comparison.
    Appels.push_back(ARAJDate ? "Reinitialiser(1)" : "Reinitialiser(0)");
  }
  void InitialiserArchivage(bool) override {}
  void InitialiserSauvegarde() override {}
  // Without a base, as the administration does: the write is ignored.
  void ModifierParametresArchivage(const TypeParametresArchivage& p) override {
    if (FBase) Archivage = p;
  }
  void ModifierParametresSauvegarde(const TypeParametresSauvegarde& p) override {
    if (FBase) Sauvegarde = p;
  }
  void SauvegarderManuellement() override { Appels.push_back("SauvegarderManuellement"); }
  void ArchiverManuellement() override { Appels.push_back("ArchiverManuellement"); }
  void LancerArchivageSpecial() override {
    // Recorded before the throw, so a failing call still leaves its trace in Appels.
    Appels.push_back("LancerArchivageSpecial");
    if (!Echec.empty()) throw Exception(Echec);
  }

  bool FBase = true;
  TypeParametresArchivage Archivage;
  TypeParametresSauvegarde Sauvegarde;
  UString RepertoireArchivage, RepertoireSauvegarde, Echec;
  // Names in call order. It grows until a test clears it.
  std::vector<std::string> Appels;
};

// Keeps the last values received by each setter, for reading after the call.
class TModeleEssai : public TObjetInterfacable, public virtual IModeleSauvegardeArchivage {
 public:
  TS_CLASSE(TModeleEssai, TObjetInterfacable)
  TS_INTERFACES(IModeleSauvegardeArchivage)
  TModeleEssai() : TObjetInterfacable(true) {}
  void SetModeleActif(bool a) override { Actif = a; }
  // The three flags come as doc, lettre, photo, the reverse of the request, which carries photos,
  // lettres, documents. They are stored by name so that the order matters only here.
  void SetModeleArchivage(const UString& r, int32_t n, bool doc, bool lettre, bool photo,
                          TDateTime h) override {
    RepArchivage = r;
    NbArchives = n;
    Doc = doc;
    Lettre = lettre;
    Photo = photo;
    Heure = h;
  }
  void SetModeleSauvegarde(int32_t f, const UString& r, TDateTime p) override {
    Frequence = f;
    RepSauvegarde = r;
    PointInitial = p;
  }
  // Both readers leave their output arguments untouched; the tests here read the fields directly.
  void GetModeleArchivage(TypeParametresArchivage&, UString&) override {}
  void GetModeleSauvegarde(TypeParametresSauvegarde&, TDateTime&, UString&) override {}
  bool GetModeleActif() override { return Actif; }

  bool Actif = false, Doc = false, Lettre = false, Photo = false;
  UString RepArchivage, RepSauvegarde;
  // The -1 defaults, here and on the two times, are values that no request below sends, so a
  // setter that was never reached cannot pass for one that was.
  int32_t NbArchives = -1, Frequence = -1;
  TDateTime Heure = -1, PointInitial = -1;
};

// Each test gets a new registry, a new administration and a new registration, so the changes one
// test makes to the settings do not reach the next.
class SWArchivageSauvegarde : public ::testing::Test {
 protected:
  void SetUp() override {
    EnregistrerPortSWArchivageSauvegarde(FRegistre);
    FAdmin = Nouveau<TAdminEssai>();
    // In order: active, frequency, folder, counter of the last backup and its date. The last two
    // have no element in the SOAP record and serve to show that a write keeps them.
    FAdmin->Sauvegarde = {true, 6, u"/sauv", 4, TDateTime(45000.5)};
    FAdmin->Archivage.ArchivageActif = true;
    // Day 45000 plus 18:45:30, that is 67530 seconds / 86400 = about 0.7816 day. GetInfos must
    // send the time alone, so the whole days have to be dropped.
    FAdmin->Archivage.HeureArchivage = TDateTime(45000 + (18 * 3600 + 45 * 60 + 30) / 86400.0);
    FAdmin->Archivage.NombreArchivesMax = 7;
    // AvecLettreType is left at its default, which GetInfos is expected to report as false. With
    // the two flags set here, a mix-up between lettres and either neighbour is visible.
    FAdmin->Archivage.AvecPhoto = true;
    FAdmin->Archivage.AvecDocJoint = true;
    FAdmin->Archivage.RepertoireArchivage = u"/arch";
    FAdmin->Archivage.DateProchainArchivage = TDateTime(45001);
    // The registration receives the same object that FAdmin points to, so what the port changes is
    // read directly through FAdmin.
    FInscription.Ajouter(IAdminGestionArchivageSauvegarde::IID, IPtr<IInterface>(FAdmin.get()));
  }
  // AppelerSoap builds an engine for each request, so what lasts from one call to the next is in
  // the registry and the doubles.
  std::string Appeler(const std::string& ACorps) { return AppelerSoap(FRegistre, KEspace, ACorps); }

  TRegistreSoap FRegistre;
  IPtr<TAdminEssai> FAdmin;
  // Declared last and therefore destroyed first, while FAdmin and FRegistre still exist.
  TInscriptionExtensions FInscription;
};

// The three values differ from those of SetUp (true, 6, /sauv), so a field the port forgot to copy
// keeps its old value and fails the check.
const std::string KInfosSauvegarde =
    "<AInfos><Active x:type=\"d:boolean\">false</Active><Frequence "
    "x:type=\"d:unsignedInt\">12</Frequence>"
    "<Destination>/autre</Destination></AInfos>";

// The time and the count are passed as text, which lets a test send values that a typed parameter
// would not hold, such as 25:00:00. The flags are the opposite of the SetUp state, for the same
// reason as in KInfosSauvegarde.
std::string InfosArchivage(const std::string& AHeure, const std::string& ANb) {
  return "<AInfos><Actif x:type=\"d:boolean\">false</Actif><Heure x:type=\"d:time\">" + AHeure +
         "</Heure><NbArchives x:type=\"d:unsignedInt\">" + ANb +
         "</NbArchives><AvecPhotos x:type=\"d:boolean\">false</AvecPhotos>"
         "<AvecLettresTypes x:type=\"d:boolean\">true</AvecLettresTypes>"
         "<AvecDocumentsJoints x:type=\"d:boolean\">false</AvecDocumentsJoints>"
         "<Destination>/a2</Destination></AInfos>";
}

// The whole return element is searched as one string, so the order of the fields, their nesting
// and their declared types are all fixed by the test, not only their values.
TEST_F(SWArchivageSauvegarde, GetInfosEnvoieLesDeuxRecordsDansLOrdre) {
  const std::string r = Appeler("<p:GetInfos/>");
  EXPECT_NE(
      r.find(
          "<return xsi:type=\"NS1:TInfosSauvegardeArchivage\">"
          "<Sauvegarde xsi:type=\"NS1:TInfosSauvegarde\"><Active "
          "xsi:type=\"xsd:boolean\">true</Active>"
          "<Frequence xsi:type=\"xsd:unsignedInt\">6</Frequence>"
          "<Destination xsi:type=\"xsd:string\">/sauv</Destination></Sauvegarde>"
          "<Archivage xsi:type=\"NS1:TInfosArchivage\"><Actif xsi:type=\"xsd:boolean\">true</Actif>"
          "<Heure xsi:type=\"xsd:time\">18:45:30</Heure>"
          "<NbArchives xsi:type=\"xsd:unsignedInt\">7</NbArchives>"
          "<AvecPhotos xsi:type=\"xsd:boolean\">true</AvecPhotos>"
          "<AvecLettresTypes xsi:type=\"xsd:boolean\">false</AvecLettresTypes>"
          "<AvecDocumentsJoints xsi:type=\"xsd:boolean\">true</AvecDocumentsJoints>"
          "<Destination xsi:type=\"xsd:string\">/arch</Destination></Archivage></return>"),
      std::string::npos)
      << r;

  // The double itself would answer with default records here and does not throw, so the fault has
  // to come from the port.
  FAdmin->FBase = false;
  const std::string f = Appeler("<p:GetInfos/>");
  EXPECT_NE(
      f.find(
          "<faultstring>Une base doit être chargée pour récupérer les paramètres d'archivage et de "
          "sauvegarde</faultstring>"),
      std::string::npos)
      << f;
}

// The double replaces its whole record on a write. The fields missing from the message therefore
// survive only if the port starts from the current settings and overlays the ones it received.
TEST_F(SWArchivageSauvegarde, SetInfosRemplaceSesChampsEtGardeLesAutres) {
  EXPECT_NE(Appeler("<p:SetInfosSauvegarde>" + KInfosSauvegarde + "</p:SetInfosSauvegarde>")
                .find("<return xsi:type=\"xsd:boolean\">true</return>"),
            std::string::npos);
  EXPECT_FALSE(FAdmin->Sauvegarde.SauvegardeActive);
  EXPECT_EQ(FAdmin->Sauvegarde.FrequenceSauvegarde, 12);
  EXPECT_EQ(FAdmin->Sauvegarde.RepertoireSauvegarde, u"/autre");
  // Counter and date were never sent; 4 and 45000.5 are the SetUp values.
  EXPECT_EQ(FAdmin->Sauvegarde.CompteurDerniereSauvegarde, 4);
  EXPECT_EQ(static_cast<double>(FAdmin->Sauvegarde.DateDerniereSauvegarde), 45000.5);

  EXPECT_NE(
      Appeler("<p:SetInfosArchivage>" + InfosArchivage("07:05:09", "3") + "</p:SetInfosArchivage>")
          .find("<return xsi:type=\"xsd:boolean\">true</return>"),
      std::string::npos);
  // A reference to the live record, so the checks below see what the port has just written.
  const TypeParametresArchivage& a = FAdmin->Archivage;
  EXPECT_FALSE(a.ArchivageActif);
  // 07:05:09 is 25509 seconds, about 0.29524 day. The expected value has no whole days, so day
  // 45000 of the earlier setting must be gone. The tolerance is there because the fraction is not
  // exact in binary; 1e-9 day is less than a tenth of a millisecond.
  EXPECT_NEAR(static_cast<double>(a.HeureArchivage), (7 * 3600 + 5 * 60 + 9) / 86400.0, 1e-9);
  EXPECT_EQ(a.NombreArchivesMax, 3);
  EXPECT_TRUE(!a.AvecPhoto && a.AvecLettreType && !a.AvecDocJoint);
  EXPECT_EQ(a.RepertoireArchivage, u"/a2");
  EXPECT_EQ(static_cast<double>(a.DateProchainArchivage), 45001.0);
  // The time written back reads the same.
  EXPECT_NE(Appeler("<p:GetInfos/>").find("<Heure xsi:type=\"xsd:time\">07:05:09</Heure>"),
            std::string::npos);
}

// An ignored write is not an error for the caller: the port answers true although the
// administration kept its settings.
TEST_F(SWArchivageSauvegarde, SansBaseSetInfosRepondVraiEtNeChangeRien) {
  FAdmin->FBase = false;
  // A copy, not a reference: compared with the live record itself, the checks at the end could not
  // fail.
  const TypeParametresSauvegarde LAvant = FAdmin->Sauvegarde;
  EXPECT_NE(Appeler("<p:SetInfosSauvegarde>" + KInfosSauvegarde + "</p:SetInfosSauvegarde>")
                .find("<return xsi:type=\"xsd:boolean\">true</return>"),
            std::string::npos);
  EXPECT_NE(
      Appeler("<p:SetInfosArchivage>" + InfosArchivage("01:00:00", "2") + "</p:SetInfosArchivage>")
          .find("<return xsi:type=\"xsd:boolean\">true</return>"),
      std::string::npos);
  EXPECT_EQ(FAdmin->Sauvegarde.FrequenceSauvegarde, LAvant.FrequenceSauvegarde);
  EXPECT_EQ(FAdmin->Sauvegarde.RepertoireSauvegarde, LAvant.RepertoireSauvegarde);
  // The request asked for 2; 7 is still the SetUp value.
  EXPECT_EQ(FAdmin->Archivage.NombreArchivesMax, 7);
}

// Both counts are valid for d:unsignedInt but do not fit a signed 32-bit integer, whose maximum is
// 2147483647: 2147483648 is the first value past it, and 4294967295 would turn into -1 if simply
// converted. The port must answer with a fault naming the field.
TEST_F(SWArchivageSauvegarde, ValeursRefuseesSansRienEcrire) {
  const struct {
    const char* Cas;
    std::string Corps;
    const char* Faute;
  } cas[] = {
      {"heure invalide",
       "<p:SetInfosArchivage>" + InfosArchivage("25:00:00", "3") + "</p:SetInfosArchivage>",
       "Heure invalide"},
      {"nombre trop grand",
       "<p:SetInfosArchivage>" + InfosArchivage("01:00:00", "4294967295") +
           "</p:SetInfosArchivage>",
       "Valeur hors limites : NbArchives"},
      {"fréquence trop grande",
       "<p:SetInfosSauvegarde><AInfos><Active x:type=\"d:boolean\">true</Active>"
       "<Frequence "
       "x:type=\"d:unsignedInt\">2147483648</Frequence><Destination/></AInfos></"
       "p:SetInfosSauvegarde>",
       "Valeur hors limites : Frequence"},
  };
  for (const auto& c : cas) {
    const std::string r = Appeler(c.Corps);
    EXPECT_TRUE(EstFaute(r)) << c.Cas << "\n" << r;
    EXPECT_NE(r.find(c.Faute), std::string::npos) << c.Cas << "\n" << r;
  }
  // The invalid time came with an acceptable count of 3, so a port that wrote fields before
  // checking them all would leave 3 here.
  EXPECT_EQ(FAdmin->Archivage.NombreArchivesMax, 7);
  EXPECT_EQ(FAdmin->Sauvegarde.FrequenceSauvegarde, 6);
}

TEST_F(SWArchivageSauvegarde, OperationsTransmisesTellesQuelles) {
  // Only the backup folder is set. The archive folder stays empty, which gives the table and the
  // direct calls at the end one usable and one unusable folder.
  FAdmin->RepertoireSauvegarde = u"/s";
  const struct {
    std::string Corps;
    std::string Reponse;  // found in the answer
    const char* Appel;    // recorded by the administration, or nil
  } cas[] = {
      {"<p:Reinitialiser><ARAJDate x:type=\"d:boolean\">true</ARAJDate></p:Reinitialiser>",
       "<NS1:ReinitialiserResponse", "Reinitialiser(1)"},
      {"<p:Reinitialiser><ARAJDate x:type=\"d:boolean\">false</ARAJDate></p:Reinitialiser>",
       "<NS1:ReinitialiserResponse", "Reinitialiser(0)"},
      {"<p:VerifierRepertoireSauvegarde/>", "<return xsi:type=\"xsd:string\">/s</return>", nullptr},
      // Neither the configured folder nor the fallback is usable: empty.
      {"<p:VerifierRepertoireArchivage/>", "<return xsi:type=\"xsd:string\"></return>", nullptr},
      {"<p:LancerSauvegardeManuelle/>", "<NS1:LancerSauvegardeManuelleResponse",
       "SauvegarderManuellement"},
      {"<p:LancerArchivageManuel/>", "<NS1:LancerArchivageManuelResponse", "ArchiverManuellement"},
      {"<p:LancerArchivageSpecial/>", "<NS1:LancerArchivageSpecialResponse",
       "LancerArchivageSpecial"},
  };
  for (const auto& c : cas) {
    // Cleared for each case, so the comparison below covers this request alone.
    FAdmin->Appels.clear();
    const std::string r = Appeler(c.Corps);
    EXPECT_NE(r.find(c.Reponse), std::string::npos) << c.Corps << "\n" << r;
    // Comparing the whole list also catches a second or unexpected call. A null Appel means an
    // empty list, and is tested first because a std::string cannot be built from a null pointer.
    EXPECT_EQ(FAdmin->Appels,
              c.Appel ? std::vector<std::string>{c.Appel} : std::vector<std::string>{})
        << c.Corps;
  }
  // A failure of the administration travels with its message.
  FAdmin->Echec = u"Configuration erronée : répertoire";
  // The accents must come back unchanged in the fault text.
  const std::string f = Appeler("<p:LancerArchivageSpecial/>");
  EXPECT_NE(f.find("<faultstring>Configuration erronée : répertoire</faultstring>"),
            std::string::npos)
      << f;

  // The two folder checks are called on the port object directly, since they are not among the
  // published operations. It finds the same registered administration: "/s" gives true, the empty
  // archive folder false.
  TSWArchivageSauvegarde LPort;
  EXPECT_TRUE(LPort.RepertoireSauvegardeOK());
  EXPECT_FALSE(LPort.RepertoireArchivageOK());
}

TEST_F(SWArchivageSauvegarde, SansAdministrationUneFaute) {
  // Removed before the call, so the port looks for an administration and finds none.
  FInscription.Retirer();
  const std::string r = Appeler("<p:LancerSauvegardeManuelle/>");
  EXPECT_NE(r.find("La gestion des sauvegardes et archives n'est pas disponible"),
            std::string::npos)
      << r;
}

// The two times use different units in the message. Heure counts minutes: 90 / 1440 = 0.0625 day,
// or 01:30:00. PointInitial counts seconds: 3600 / 86400 = 1/24 day, or 01:00:00. The model
// receives both as fractions of a day.
TEST_F(SWArchivageSauvegarde, ModeleEnFractionsDeJour) {
  const std::string KArchivage =
      "<p:SetModeleArchivage><AModele><Heure x:type=\"d:unsignedInt\">90</Heure>"
      "<NbArchives x:type=\"d:unsignedInt\">5</NbArchives><AvecPhotos "
      "x:type=\"d:boolean\">true</AvecPhotos>"
      "<AvecLettresTypes x:type=\"d:boolean\">false</AvecLettresTypes>"
      "<AvecDocumentsJoints "
      "x:type=\"d:boolean\">true</AvecDocumentsJoints><Destination>/m</Destination>"
      "</AModele></p:SetModeleArchivage>";
  const std::string KSauvegarde =
      "<p:SetModeleSauvegarde><AModele><Frequence x:type=\"d:unsignedInt\">4</Frequence>"
      "<Destination>/ms</Destination><PointInitial x:type=\"d:unsignedInt\">3600</PointInitial>"
      "</AModele></p:SetModeleSauvegarde>";
  // No model registered: nothing happens, the answer is normal.
  EXPECT_FALSE(EstFaute(Appeler(KArchivage)));

  auto m = Nouveau<TModeleEssai>();
  // Registered for the rest of this test. The same archive request as before now reaches the
  // model.
  TInscriptionExtensions LModele(IModeleSauvegardeArchivage::IID, IPtr<IInterface>(m.get()));
  EXPECT_FALSE(EstFaute(Appeler(KArchivage)));
  EXPECT_FALSE(EstFaute(Appeler(KSauvegarde)));
  EXPECT_FALSE(EstFaute(
      Appeler("<p:SetModeleActif><AActif x:type=\"d:boolean\">true</AActif></p:SetModeleActif>")));
  int32_t h = 0, mi = 0, s = 0;
  // Decoded into hours, minutes and seconds because a fraction such as 1/24 has no exact binary
  // form to compare with.
  DecoderHeure(static_cast<double>(m->Heure), h, mi, s);
  EXPECT_EQ((std::vector<int32_t>{h, mi, s}), (std::vector<int32_t>{1, 30, 0}));
  DecoderHeure(static_cast<double>(m->PointInitial), h, mi, s);
  EXPECT_EQ((std::vector<int32_t>{h, mi, s}), (std::vector<int32_t>{1, 0, 0}));
  EXPECT_EQ(m->RepArchivage, u"/m");
  EXPECT_EQ(m->NbArchives, 5);
  EXPECT_TRUE(m->Photo && !m->Lettre && m->Doc);
  EXPECT_EQ(m->Frequence, 4);
  EXPECT_EQ(m->RepSauvegarde, u"/ms");
  EXPECT_TRUE(m->Actif);
}

// Every operation is published and declares the administrator's right, which
// the administration endpoint checks before the call runs.
TEST(SWArchivageSauvegardeDroits, ToutesLesOperationsPourLAdministrateur) {
  TRegistreSoap LRegistre;
  EnregistrerPortSWArchivageSauvegarde(LRegistre);
  const TPortSoap* p = LRegistre.Port(U(KEspace));
  // Stops the test here, as the pointer is dereferenced below.
  ASSERT_NE(p, nullptr);
  // The order counts: each name is compared with the method at the same position in the interface
  // description.
  const std::vector<UString> KOperations = {u"Reinitialiser",
                                            u"GetInfos",
                                            u"SetInfosSauvegarde",
                                            u"VerifierRepertoireSauvegarde",
                                            u"LancerSauvegardeManuelle",
                                            u"SetInfosArchivage",
                                            u"VerifierRepertoireArchivage",
                                            u"LancerArchivageManuel",
                                            u"SetModeleActif",
                                            u"SetModeleArchivage",
                                            u"SetModeleSauvegarde",
                                            u"LancerArchivageSpecial"};
  std::vector<UString> LPubliees;
  for (const auto& [n, o] : p->Operations) LPubliees.push_back(n);
  // Equal sizes here, together with the presence of each name checked in the loop, mean that the
  // port publishes exactly this list and nothing more.
  EXPECT_EQ(LPubliees.size(), KOperations.size());
  // No port object is needed; the null pointer only supplies the interface type.
  const auto& LMethodes =
      InterfaceInvocableDe(static_cast<ISWArchivageSauvegarde*>(nullptr)).Methodes();
  // An assertion that ends the test, because the loop indexes LMethodes with positions taken from
  // KOperations.
  ASSERT_EQ(LMethodes.size(), KOperations.size());
  for (size_t i = 0; i < KOperations.size(); ++i) {
    EXPECT_EQ(LMethodes[i].Nom, KOperations[i]);
    // The reading of the settings is also the local console's before the
    // supervisor's password is set.
    EXPECT_EQ(LMethodes[i].Droit,
              KOperations[i] == u"GetInfos" ? u"Consultation" : u"Administrateur")
        << VersUtf8(LMethodes[i].Nom);
    EXPECT_EQ(p->Operations.count(KOperations[i]), 1u);
  }
}

}  // namespace
}  // namespace test_sw_archivage
}  // namespace tessaron
