// The scheduled calendar export over the small school: programming from the
// stored settings, the resources of each kind, what the stored document
// gives, and the journal entry of each run (bad input: "ECHEC", nothing
// written).
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "essais/DossierEssai.h"
#include "foundation/noyau/Flux.h"
#include "foundation/systeme/SauvegardeurXML.h"
#include "school/exchange/tests/EcoleIcalEssai.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/ParametresTachesAuto.h"
#include "school/tasks/ExportEmploiDuTempsVersICAL.h"

namespace tessaron {

namespace export_auto_ical_test {

using namespace ecole_ical_essai;

// The entries of one run: kind, message, title.
class TJournauxEssaiIcal : public TObjetInterfacable, public virtual IJournauxEvenements {
 public:
  TS_CLASSE(TJournauxEssaiIcal, TObjetInterfacable)
  TS_INTERFACES(IJournauxEvenements)
  TJournauxEssaiIcal() : TObjetInterfacable(true) {}
  void AjouterEvenement(const UString& ACategorie, const UString& ATitre, int32_t ANiveau,
                        const UString& ATexte, const UString& ATexte2) override {
    // The five arguments are joined with slashes in call order, so one string comparison checks an
    // entire entry. In KSuccesIcal, "Export" is the category, "Informations" the title, 1 the
    // level, and "SUCCES" and the final words are the two texts.
    Entrees.push_back(VersUtf8(ACategorie + u"/" + ATitre + u"/" + U(std::to_string(ANiveau)) +
                               u"/" + ATexte + u"/" + ATexte2));
  }
  std::vector<std::string> Entrees;
};

constexpr const char* KSuccesIcal =
    "Export/Informations/1/SUCCES/Export automatique au format ICAL";
constexpr const char* KEchecIcal = "Export/Anomalie/1/ECHEC/Export automatique au format ICAL";

// A settings document holding AOptions under ASousArbre, as the console
// stores it.
std::string DocumentIcal(const TOptionsCibleICALAutoSco& AOptions, const UString& ASousArbre,
                         const UString& ARacine = u"EXPORTICAL_KIV") {
  // The options go into an inner property set, which hangs under ASousArbre in the outer set,
  // which is written below the root element ARacine. Tests vary the sub-tree and the root
  // separately to build documents that are well formed but must be refused.
  TProprietes p;
  auto s = std::make_shared<TProprietes>();
  AOptions.EcrireProps(*s);
  p.Affecter(ASousArbre, s);
  TDocumentXML d;
  TSauvegardeurXML::EcrireXML(p, d.Nouveau(ARacine));
  return VersUtf8(d.Xml());
}

// The returned function keeps its own copy of the document and builds a new stream at each call,
// so the caller may drop the original and a second reading starts again at the first byte. An
// empty optional becomes a null stream, which stands for settings that were never stored.
TLecteurParametresExportICAL Lecteur(std::optional<std::string> ADocument) {
  return [ADocument]() -> std::unique_ptr<TStream> {
    if (!ADocument) return nullptr;
    return std::make_unique<TMemoryStream>(
        std::vector<uint8_t>(ADocument->begin(), ADocument->end()));
  };
}

class ExportAutoIcal : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    // TZ must be set before tzset, because the C library takes the zone from the environment at
    // that call. The test of the missing hour depends on the daylight saving rules of this zone.
    FZone.emplace("TZ", "Europe/Paris");
    ::tzset();
    // The model's current time is pinned to noon of the KRentreeIcal day, so results do not depend
    // on the day the tests run.
    FHeure.emplace([] { return TDateTime(KRentreeIcal + 0.5); });
    // This names the target folder without creating it, so the listing below has to accept a
    // folder that does not exist.
    FOptions.FRepertoire = U(Chemin("ics"));
    FOptions.FFiltreCours = {impAvecClassePourClasse, impAvecPartiePourClasse};
  }
  void TearDown() override {
    FHeure.reset();
    // The variable is let go before tzset is called again. In the other order the C library would
    // keep the zone of this test for the tests that follow.
    FZone.reset();
    ::tzset();
    DossierEssai::TearDown();
  }
  bool Exporter(TypeExportAutoICal AGenre, std::optional<std::string> ADocument) {
    return ExporterICalAutomatique(&*E.B, AGenre, nullptr, Lecteur(std::move(ADocument)),
                                   FJournaux);
  }
  // The error code overload makes a missing folder an empty range instead of an exception, so an
  // empty result means that nothing was written, whether or not the folder was made. Names are
  // sorted because the directory iterator promises no order.
  std::vector<std::string> Fichiers() {
    std::vector<std::string> r;
    std::error_code e;
    for (const auto& f : std::filesystem::directory_iterator(Chemin("ics"), e))
      r.push_back(f.path().filename());
    std::sort(r.begin(), r.end());
    return r;
  }

  TEcoleIcal E;
  TOptionsCibleICALAutoSco FOptions;
  IPtr<TJournauxEssaiIcal> FJournaux = Nouveau<TJournauxEssaiIcal>();
  // These two are optional so that they take effect in SetUp and end in TearDown, at chosen points
  // around the tzset calls, not with the fixture's own construction and destruction.
  std::optional<essai::TVariableEnvironnement> FZone;
  std::optional<TSourceHeureCouranteModele> FHeure;
};

}  // namespace export_auto_ical_test

using namespace export_auto_ical_test;

TEST(ExportAutoIcalProgrammation, HeureFixeEtParametresHorsLimites) {
  const TDateTime LDixHeures = KRentreeIcal + 10.0 / 24;
  TSourceMaintenantTaches LMaintenant([&] { return LDixHeures; });
  TEcoleIcal e;
  auto t = Nouveau<TTacheExportAutoICAL>(&*e.B, TypeExportAutoICal::teiCal_Prof, nullptr,
                                         Lecteur(std::nullopt));
  // The reader gives no document and no automatic settings have been set on the base yet, so the
  // new task must stay inactive.
  EXPECT_FALSE(t->GetActive());
  struct {
    const char* Cas;
    // The fourth value is the time of day in minutes: 480 is 08:00, already past at ten o'clock,
    // so the start moves to the next day, while 840 is 14:00 and still ahead. Without a fixed time
    // the start is one period from now: 10:00 plus 1/24 day gives 11:00.
    TypeParametresExportAutoICal Stockes;
    bool Actif;
    // A value of -1 means that the row does not check this figure. The inactive rows use it, since
    // they have no start or period to compare.
    double Debut, Periode;
  } LCas[] = {
      {"08:00 is past: tomorrow",
       {true, false, true, 480, TypeDuree(1.0)},
       true,
       KRentreeIcal + 1 + 8.0 / 24,
       1},
      {"14:00 today", {true, false, true, 840, TypeDuree(0.5)}, true, KRentreeIcal + 14.0 / 24, 1},
      {"every hour",
       {true, false, false, 0, TypeDuree(1.0 / 24)},
       true,
       KRentreeIcal + 11.0 / 24,
       1.0 / 24},
      {"1440 minutes: the defaults", {true, false, true, 1440, TypeDuree(1.0)}, false, -1, -1},
      {"two days: the defaults", {true, false, false, 0, TypeDuree(2.0)}, false, -1, -1},
  };
  for (const auto& k : LCas) {
    e.B->ParametresTachesAuto()->SetParametresExportAutoICal(TypeExportAutoICal::teiCal_Prof,
                                                             k.Stockes);
    // The same task goes through all the rows, so it must drop what the former row gave it: the
    // rows with bad values have to turn off a task that the hourly row left active.
    t->Reprogrammer();
    EXPECT_EQ(t->GetActive(), k.Actif) << k.Cas;
    if (k.Debut >= 0) {
      EXPECT_NEAR(t->GetDebut().Valeur, k.Debut, 1e-9) << k.Cas;
    }
    if (k.Periode >= 0) {
      EXPECT_NEAR(t->GetPeriode().FValeur, k.Periode, 1e-9) << k.Cas;
    }
    if (!k.Actif) {
      // The last row stores 0 minutes and still reads back 480, which shows that one value out of
      // range replaces the whole set by the defaults, not just the bad field.
      EXPECT_EQ(t->Parametres().HeureExport, 480u) << k.Cas;
    }
  }
  t->SetActive(false);
}

TEST_F(ExportAutoIcal, ClasseEtSesPartiesAvecLesComposantes) {
  const UString LSousArbre = NomSousArbreExportAutoIcal(TypeExportAutoICal::teiCal_Classe);
  EXPECT_TRUE(Exporter(TypeExportAutoICal::teiCal_Classe, DocumentIcal(FOptions, LSousArbre)));
  EXPECT_EQ(Fichiers(),
            (std::vector<std::string>{"Emploi du Temps 5A.ics", "Emploi du Temps 5B.ics"}));
  // The second run writes into the same folder, so the files of both classes are already there.
  // The part's file is the one addition, which ties it to this option.
  FOptions.FAvecGenerationComposantes = true;
  EXPECT_TRUE(Exporter(TypeExportAutoICal::teiCal_Classe, DocumentIcal(FOptions, LSousArbre)));
  EXPECT_EQ(Fichiers(),
            (std::vector<std::string>{"Emploi du Temps 5A Langues Latin.ics",
                                      "Emploi du Temps 5A.ics", "Emploi du Temps 5B.ics"}));
  TypeListeRessourceImp LAttendues;
  // The order matters in this comparison: a class is followed directly by its part, and then comes
  // the next class.
  LAttendues.Append({{E.Classe, ClasseImp}, {E.Partie, PartieImp}, {E.AutreClasse, ClasseImp}});
  EXPECT_TRUE(RessourcesExportAutoIcal(&*E.B, TypeExportAutoICal::teiCal_Classe, true) ==
              LAttendues);
  EXPECT_EQ(FJournaux->Entrees, (std::vector<std::string>{KSuccesIcal, KSuccesIcal}));
}

TEST_F(ExportAutoIcal, EntreesIrrecevablesEchouentSansRienEcrire) {
  const UString LProf = NomSousArbreExportAutoIcal(TypeExportAutoICal::teiCal_Prof);
  TOptionsCibleICALAutoSco LSansDossier;
  TOptionsCibleICALAutoSco LDossierImpossible;
  // The proc file system does not let a process create a directory there, so the export fails on
  // the folder even when the tests run with full rights.
  LDossierImpossible.FRepertoire = u"/proc/self/ics";
  struct {
    const char* Cas;
    TypeExportAutoICal Genre;
    std::optional<std::string> Document;
  } LCas[] = {
      {"nothing stored", TypeExportAutoICal::teiCal_Prof, std::nullopt},
      {"another kind's sub-tree", TypeExportAutoICal::teiCal_Salle, DocumentIcal(FOptions, LProf)},
      {"not XML", TypeExportAutoICal::teiCal_Prof, std::string("\x01<EXPORTICAL_KIV><Proprietes")},
      {"another root", TypeExportAutoICal::teiCal_Prof, DocumentIcal(FOptions, LProf, u"AUTRE")},
      {"empty folder", TypeExportAutoICal::teiCal_Prof, DocumentIcal(LSansDossier, LProf)},
      {"impossible folder", TypeExportAutoICal::teiCal_Prof,
       DocumentIcal(LDossierImpossible, LProf)},
      {"no pupil", TypeExportAutoICal::teiCal_Eleve,
       DocumentIcal(FOptions, NomSousArbreExportAutoIcal(TypeExportAutoICal::teiCal_Eleve))},
  };
  for (const auto& k : LCas) {
    // This deletion changes the base for good, which is why the pupil row comes last. Its document
    // is valid, so the failure comes from having nothing to export.
    if (k.Genre == TypeExportAutoICal::teiCal_Eleve) E.B->XiEleve()->Supprimer(E.Eleve);
    FJournaux->Entrees.clear();
    EXPECT_FALSE(Exporter(k.Genre, k.Document)) << k.Cas;
    EXPECT_EQ(FJournaux->Entrees, std::vector<std::string>{KEchecIcal}) << k.Cas;
    EXPECT_TRUE(Fichiers().empty()) << k.Cas;
  }
}

TEST_F(ExportAutoIcal, ValeurDeMauvaisGenreGardeCeQuiALu) {
  const UString LSalle = NomSousArbreExportAutoIcal(TypeExportAutoICal::teiCal_Salle);
  std::string d = DocumentIcal(FOptions, LSalle);
  // "SaufRecouvrement" is read after the folder: a text there stops the
  // reading, the folder stays.
  const std::string LBooleen = "<Boolean nom=\"SaufRecouvrement\"";
  const size_t i = d.find(LBooleen);
  // The assertion must stop the test here: replace would throw std::out_of_range if given npos as
  // its position.
  ASSERT_NE(i, std::string::npos) << d;
  d.replace(i, LBooleen.size(), "<String nom=\"SaufRecouvrement\"");
  EXPECT_TRUE(Exporter(TypeExportAutoICal::teiCal_Salle, d));
  EXPECT_EQ(Fichiers(), std::vector<std::string>{"Emploi du Temps S1.ics"});
}

TEST_F(ExportAutoIcal, HeureInexistanteJournaliseeParLaTache) {
  // Maths on a Sunday at 02h30: 30 March 2025 does not have that hour.
  E.Libelle(0, H_Debut, u"02h30", 2.5 / 24);
  auto& g = *E.B->ParametresGrille();
  g.SetJoursOuvres(6, true);
  int32_t LRang = 0;
  // Places count worked days only, so the rank of Sunday is the number of worked days before it.
  // With five of them, LRang is 5 and the place below is five full days of places, the first place
  // of Sunday.
  for (int32_t i = 0; i < 6; ++i) LRang += g.GetJoursOuvres(i);
  TypeCours c = E.B->XiCours()->Article(E.Maths);
  c.Place = uint32_t(LRang) * g.GetPlacesParJour();
  E.B->XiCours()->Modifier(E.Maths, c);
  const UString LProf = NomSousArbreExportAutoIcal(TypeExportAutoICal::teiCal_Prof);
  E.B->ParametresTachesAuto()->SetParametresExportAutoICal(
      TypeExportAutoICal::teiCal_Prof, {true, false, true, 480, TypeDuree(1.0)});
  auto t = Nouveau<TTacheExportAutoICAL>(&*E.B, TypeExportAutoICal::teiCal_Prof, nullptr,
                                         Lecteur(DocumentIcal(FOptions, LProf)), false, FJournaux);
  // The run is started directly, without waiting for the programmed time. The export logs its
  // plain failure first, then the task logs the exception with its message, hence two entries in
  // that order.
  t->Executer();
  ASSERT_EQ(FJournaux->Entrees.size(), 2u);
  EXPECT_EQ(FJournaux->Entrees[0], KEchecIcal);
  EXPECT_EQ(FJournaux->Entrees[1],
            "Export/Anomalie/1/L'heure 30/03/2025 02:30:00 n'est pas valide ou est ambigüe dans le "
            "fuseau horaire "
            "\"Europe/Paris\"./Exception levée lors de l'export auto ICAL");
  EXPECT_TRUE(Fichiers().empty());
  t->SetActive(false);
}

}  // namespace tessaron
