// The workspace exports by hand and on schedule, on the small school of the
// workspace tests with test keys: the programming, a timetable-XML partner
// written at every run, an older partner only on a signal and keeping its
// signals when its export fails, file names from data, and the containers
// that are never written empty.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <pugixml.hpp>
#include <thread>

#include "database/NetBase.h"
#include "essais/DossierEssai.h"
#include "essais/ServeurHttpEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/I_MessageSimple.h"
#include "foundation/services/InvocateurMultiple.h"
#include "foundation/systeme/MagasinCles.h"
#include "school/exchange/CleCryptageExport.h"
#include "school/exchange/tests/EcoleENTEssai.h"
#include "school/model/settings/ParametresTachesAuto.h"
#include "school/tasks/ExportEmploiDuTempsVersENT.h"
#include "service/application/ServiceCorva.h"

namespace tessaron {
namespace {

using namespace ecole_ent_essai;

// Keeps journal entries in memory so tests can compare them as plain text. The numeric argument
// and the last string are dropped, so no test here can check them.
class JournauxTacheENT : public TObjetInterfacable, public virtual IJournauxEvenements {
 public:
  TS_CLASSE(JournauxTacheENT, TObjetInterfacable)
  TS_INTERFACES(IJournauxEvenements)
  JournauxTacheENT() : TObjetInterfacable(true) {}
  void AjouterEvenement(const UString& ACategorie, const UString& ATitre, int32_t,
                        const UString& ATexte, const UString&) override {
    // The three parts are joined with a bar and turned into UTF-8, so a test compares one string
    // such as "Base|Anomalie|...".
    Entrees.push_back(VersUtf8(ACategorie + u"|" + ATitre + u"|" + ATexte));
  }
  std::vector<std::string> Entrees;
};

// Dates count in days, so a time of day is added as a fraction: KJourENT + 10.0 / 24 is 10:00 on 5
// October 2026.
const double KJourENT = EncoderDate(2026, 10, 5);

// Gives the tests two establishments with different partners: Etab1 writes to "sopra" and Etab2 to
// "ancien". Which folder fills up therefore tells which export ran.
class TacheENT : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    InstallerClesEssaiENT({TSEP_CORVA, TSEP_SOPRA, TSEP_RENNES, TSEP_SCOLASTANCE});
    FInscriptions.Ajouter(IJournauxEvenements::IID, Journaux);
    FInscriptions.Ajouter(IPileGestionMessageSimple::IID, Nouveau<TPileGestionMessageSimple>());
    // Both folders must exist even when nothing is exported, because Fichiers iterates over them
    // and directory_iterator throws on a missing folder.
    for (const char* d : {"sopra", "ancien"}) std::filesystem::create_directories(Chemin(d));
    Socle(E.Etab1, TSEP_SOPRA, CheminU("sopra"));
    Socle(E.Etab2, TSEP_SCOLASTANCE, CheminU("ancien"));
    TypeExportAutoSocleEnt p = TTacheExportEmploiDuTempsVersENT::ParametresParDefaut();
    p.Activer = true;
    E.B->ParametresTachesAuto()->SetParametresExportAutoSocleEnt(true, p);
    Tache = Nouveau<TTacheExportEmploiDuTempsVersENT>(&*E.B, Marques, Journaux);
  }
  void TearDown() override {
    // The task is released before the extensions are withdrawn and the base fixture is torn down,
    // the reverse of the order in SetUp.
    Tache = nullptr;
    FInscriptions.Retirer();
    DossierEssai::TearDown();
  }
  // Reads the whole record, changes its export fields and writes it back, so the other fields keep
  // their values. The address is filled in even when the destination is a path, as it is for all
  // calls here.
  void Socle(uint32_t AEtablissement, TypeSocleEntPartenaire APartenaire, const UString& AChemin,
             TypeSocleEntDestination ADestination = TSED_Chemin) {
    TypeEtablissementBase eb = E.B->XiEtablissementBase()->Article(AEtablissement);
    eb.ExportationSocleENT.SocleEntPartenaire = APartenaire;
    eb.ExportationSocleENT.SocleEntDestination = ADestination;
    eb.ExportationSocleENT.CheminExportationSocleEnt = AChemin;
    eb.ExportationSocleENT.UrlExportationSocleEnt = u"https://partenaire.exemple/";
    E.B->XiEtablissementBase()->Modifier(AEtablissement, eb);
  }
  // Counts the direct entries of the folder whatever their names, so a stray file left next to the
  // expected one changes the result.
  size_t Fichiers(const char* ADossier) {
    return size_t(std::distance(std::filesystem::directory_iterator(Chemin(ADossier)),
                                std::filesystem::directory_iterator()));
  }

  double Maintenant = KJourENT + 10.0 / 24;
  // The lambda reads Maintenant at the moment it is called, so a test moves the task's clock just
  // by assigning that member.
  TSourceMaintenantTaches FSource{[this] { return TDateTime(Maintenant); }};
  TEcoleENT E;
  IPtr<JournauxTacheENT> Journaux = Nouveau<JournauxTacheENT>();
  IPtr<TNotificationChgtKIV> Marques = Nouveau<TNotificationChgtKIV>();
  TInscriptionExtensions FInscriptions;
  IPtr<TTacheExportEmploiDuTempsVersENT> Tache;
};

TEST_F(TacheENT, Programmation) {
  struct TCas {
    const char* Nom;
    double Heure;
    uint32_t HeureExport;
    bool HeureFixe;
    double Periode;
    bool Actif;
    // A negative value means that no start is expected; the test then checks that the export hour
    // is back at 480.
    double Debut;
  };
  // HeureExport is in minutes: 480 is 08:00. At 10:00 that hour has passed, so the start is
  // KJourENT + 1 + 8/24; at 07:00 it is still KJourENT + 8/24. Without a fixed hour the period is
  // added to now: 10:00 plus 2/24 gives 12:00. 14400 minutes lies beyond the 1440 of a day, so the
  // defaults apply.
  const TCas LCas[] = {
      {"08:00 programmé à 10:00: demain", 10, 480, true, 1, true, KJourENT + 1 + 8.0 / 24},
      {"08:00 programmé à 07:00: aujourd'hui", 7, 480, true, 1, true, KJourENT + 8.0 / 24},
      {"toutes les deux heures", 10, 0, false, 2.0 / 24, true, KJourENT + 12.0 / 24},
      {"deux jours: les défauts", 10, 480, false, 2, false, -1},
      {"14400 minutes: les défauts", 10, 14400, true, 1, false, -1},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // The clock is set before Reprogrammer because the expected start depends on the current time.
    Maintenant = KJourENT + c.Heure / 24;
    TypeExportAutoSocleEnt p = TTacheExportEmploiDuTempsVersENT::ParametresParDefaut();
    p.Activer = true;
    p.HeureExport = c.HeureExport;
    p.HeureFixe = c.HeureFixe;
    p.PeriodeExport = TypeDuree(c.Periode);
    E.B->ParametresTachesAuto()->SetParametresExportAutoSocleEnt(true, p);
    Tache->Reprogrammer();
    EXPECT_EQ(Tache->GetActive(), c.Actif);
    if (c.Debut >= 0) {
      // Fractions such as 8/24 are not exact in binary; 1e-9 of a day tolerates less than a tenth
      // of a millisecond.
      EXPECT_NEAR(Tache->GetDebut().Valeur, c.Debut, 1e-9);
    } else {
      EXPECT_EQ(Tache->Parametres().HeureExport, 480u);
    }
  }
}

TEST_F(TacheENT, XmlAChaqueExecutionAncienSurSignal) {
  Tache->Executer();
  ASSERT_TRUE(Existe("sopra/Kiv_To_Sopra_0750001A.xml"));
  EXPECT_EQ(Fichiers("ancien"), 0u);
  // The file is removed so that its return proves the second run wrote it again, with no change
  // marked in between.
  std::filesystem::remove(Chemin("sopra/Kiv_To_Sopra_0750001A.xml"));
  Tache->Executer();
  EXPECT_TRUE(Existe("sopra/Kiv_To_Sopra_0750001A.xml"));
  EXPECT_EQ(Fichiers("sopra"), 1u);  // nothing left beside it
  EXPECT_EQ(Fichiers("ancien"), 0u);
  Marques->MarquerChangement(0);
  Tache->Executer();
  EXPECT_TRUE(Existe("ancien/KIV_SCOLASTANCE.xml"));
  EXPECT_TRUE(Existe("ancien/BaseKiV.ini"));
  // One mark is held per consumer: the export clears its own, while the other consumer still sees
  // the change.
  EXPECT_FALSE(Marques->EstChangementMarque(0, CConsommateurExportSocleEnt));
  EXPECT_TRUE(Marques->EstChangementMarque(0, CConsommateurExportMalVero));
}

TEST_F(TacheENT, EchecAncienGardeLesSignaux) {
  Socle(E.Etab2, TSEP_RENNES, CheminU("ancien"));  // 077 is outside its departments
  Marques->MarquerChangement(0);
  Tache->Executer();
  EXPECT_EQ(Fichiers("ancien"), 0u);
  // The mark must outlive the failed export, otherwise the change would never reach the partner on
  // a later run.
  EXPECT_TRUE(Marques->EstChangementMarque(0, CConsommateurExportSocleEnt));
  // A kind that is not selected is no signal.
  TypeExportAutoSocleEnt p = Tache->Parametres();
  p.TypeModif = 2;
  E.B->ParametresTachesAuto()->SetParametresExportAutoSocleEnt(true, p);
  // The partner is valid again and the earlier mark is still pending, so the choice in TypeModif
  // is what holds the export back.
  Socle(E.Etab2, TSEP_SCOLASTANCE, CheminU("ancien"));
  Tache->Executer();
  EXPECT_EQ(Fichiers("ancien"), 0u);
}

TEST_F(TacheENT, NomsDeFichiersEtConteneursVides) {
  struct TCas {
    const char16_t* Partenaire;
    const char16_t* UAI;
    const char16_t* Attendu;
  };
  // An empty UAI drops its underscore too, giving Kiv_To_Sopra.xml. A slash in the UAI or a space
  // in the partner's name yields an empty string, which stands for "no usable name".
  const TCas LCas[] = {{u"Sopra", u"0750001A", u"Kiv_To_Sopra_0750001A.xml"},
                       {u"Sopra", u"", u"Kiv_To_Sopra.xml"},
                       {u"Sopra", u"../x", u""},
                       {u"ENT 95", u"0750001A", u""},
                       {u"", u"", u""}};
  for (const TCas& c : LCas)
    EXPECT_EQ(NomFichierExportENT(c.Partenaire, c.UAI), c.Attendu) << VersUtf8(c.UAI);

  // A UAI from the data that cannot name a file: nothing written, journalled.
  const uint32_t LEtab = E.B->XiEtablissementBase()->Article(E.Etab1).NumeroEtablissement;
  // The UAI sits in a second table, reached through the NumeroEtablissement of the base record and
  // not through E.Etab1 itself.
  TypeEtablissement e = E.B->XiEtablissement()->Article(LEtab);
  e.NumeroRNE = u"075/001";
  E.B->XiEtablissement()->Modifier(LEtab, e);
  Tache->Executer();
  EXPECT_EQ(Fichiers("sopra"), 0u);
  // Stops the test here when nothing was journalled, since back() on an empty vector is undefined.
  ASSERT_FALSE(Journaux->Entrees.empty());
  EXPECT_EQ(Journaux->Entrees.back(),
            "Base|Anomalie|Le nom du partenaire ou le numéro UAI ne convient pas à un nom de "
            "fichier : Sopra 075/001");

  // By hand: every establishment under the partner's name alone; an
  // unreadable establishment or a web address writes nothing.
  EXPECT_TRUE(TExportManuelEmploiDuTempsVersENT::ExporterXmlV2(&*E.B, TSEP_SOPRA, 0, E.Etab2,
                                                               CheminU("sopra"), false));
  // Partner and folder come from the call: Etab2 is itself set up for another partner and for
  // "ancien". The unusable UAI of Etab1 does not disturb this export.
  EXPECT_TRUE(Existe("sopra/Kiv_To_Sopra_0930002B.xml"));
  EXPECT_FALSE(TExportManuelEmploiDuTempsVersENT::ExporterXmlV2(&*E.B, TSEP_SOPRA, 0, 999,
                                                                CheminU("sopra"), false));
  EXPECT_FALSE(TExportManuelEmploiDuTempsVersENT::ExporterXmlV2(
      &*E.B, TSEP_SOPRA, 0, E.Etab1, u"ftp://partenaire.exemple/", true));
  EXPECT_EQ(Fichiers("sopra"), 1u);
  // For the same unknown establishment the manual export returns false, whereas this one throws.
  EXPECT_THROW(TExportAutomatiqueEmploiDuTempsVersENT::ExporterEtChiffrer(&*E.B, 999), Exception);
}

TEST_F(TacheENT, TousLesEtablissementsSelonLePrincipal) {
  Tache->Reprogrammer();
  TypeExportAutoSocleEnt p = Tache->Parametres();
  p.ExportPourTousEtabs = true;
  // Executer is expected to pick up the saved parameters without another call to Reprogrammer.
  E.B->ParametresTachesAuto()->SetParametresExportAutoSocleEnt(true, p);
  Tache->Executer();
  // The main establishment's UAI names the file of every establishment.
  EXPECT_TRUE(Existe("sopra/Kiv_To_Sopra_0750001A.xml"));
  // Exporting for all establishments does not replace the signal: no change was marked, so the
  // older partner gets nothing.
  EXPECT_EQ(Fichiers("ancien"), 0u);
}

// Runs idle passes until the journal has ANombre entries or the request
// left the main loop's services (a few seconds at most).
void AttendreTransmissionENT(const std::function<bool()>& AFini) {
  // At most 500 pauses of 10 ms, about five seconds. Running out of time is not reported, so the
  // caller has to check the outcome itself.
  for (int i = 0; i < 500 && !AFini(); ++i) {
    TServicesApplication::Invoquer(dsiIdle);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  TServicesApplication::Invoquer(dsiIdle);
}

// The POST to a partner's address on 127.0.0.1: the method, the header and
// a container as body; "200" silent, another status journalled; the base
// closed while the request runs.
TEST_F(TacheENT, TransmissionParUrl) {
  struct TCas {
    int Statut;
    const char* Texte;
    bool FermerLaBase;
    // Null means that the journal must stay empty.
    const char* Journal;
  };
  const TCas LCas[] = {
      {200, "OK", false, nullptr},
      {500, "Internal Server Error", false,
       "Base|Anomalie|Echec de la transmission :\r\n<Internal Server Error>"},
      {404, "Not Found", true, "Base|Anomalie|Echec de la transmission :\r\n<Not Found>"},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Statut);
    essai::TServeurHttpEssai LServeur([&](const essai::TRequeteHttpRecue&) {
      return essai::TServeurHttpEssai::Reponse(c.Statut, c.Texte, "", {});
    });
    TGestionnaireInvocateursMultiples LGestionnaire;
    // The journal is shared by the cases, so entries of the previous one would end the wait too
    // early and spoil the comparison.
    Journaux->Entrees.clear();
    const UString LUrl =
        u"http://127.0.0.1:" + DepuisUtf8(std::to_string(LServeur.Port())) + u"/ent";
    ASSERT_TRUE(TExportManuelEmploiDuTempsVersENT::ExporterXmlV2(&*E.B, TSEP_SOPRA, 0, E.Etab1,
                                                                 LUrl, true, &LGestionnaire));
    // Sent after the export call has returned and before this test runs any idle pass. The 404
    // must still reach the journal afterwards.
    if (c.FermerLaBase)
      LGestionnaire.GetInvocateurMultipleType<TNotifOpenCloseBaseXi>()->GetInvocateur()(
          &*E.B, cNotifApresFermeture);
    // A silent success leaves only the arrival of the request to wait for; a failure must also
    // have been journalled.
    AttendreTransmissionENT([&] {
      return LServeur.Requetes().size() == 1 && (!c.Journal || !Journaux->Entrees.empty());
    });
    // Further passes give a repeated request or a late journal entry the chance to appear before
    // the checks.
    for (int i = 0; i < 20; ++i) TServicesApplication::Invoquer(dsiIdle);
    ASSERT_EQ(LServeur.Requetes().size(), 1u);
    const auto r = LServeur.Requetes()[0];
    EXPECT_EQ(r.Methode, "POST");
    EXPECT_EQ(r.Cible, "/ent");
    EXPECT_EQ(r.Entete("Content-Type"), "application/xml; charset=\"utf-8\"");
    pugi::xml_document d;
    ASSERT_TRUE(d.load_string(r.Corps.c_str()));
    EXPECT_STREQ(d.document_element().name(), "EXPORT_CORVALIS");
    EXPECT_EQ(r.Corps.find("jeanne.dupont"), std::string::npos);
    if (c.Journal) {
      // Comparing the whole list also catches a failure journalled twice.
      EXPECT_EQ(Journaux->Entrees, std::vector<std::string>{c.Journal});
    } else {
      // The message after << is evaluated only when the check fails, so Entrees[0] is not read on
      // an empty list.
      EXPECT_TRUE(Journaux->Entrees.empty()) << Journaux->Entrees[0];
    }
  }
}

}  // namespace
}  // namespace tessaron
