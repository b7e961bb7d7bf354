// The holiday reader on files written for the test: the periods kept and
// clipped around the year of interest, the school year they give, labels
// looked up by id whatever the id holds, and missing or malformed files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "foundation/systeme/XMLUtils.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/VacancesScolaires.h"

namespace tessaron {

namespace vacances_scolaires_test {

TDateTime DateVacances(int32_t a, int32_t m, int32_t j) {
  return EncoderDate(a, m, j);
}

// A folder of its own, removed at the end.
struct TDossierVacances {
  // The process number in the name keeps test processes running at the same time from sharing a
  // folder. Inside one process the name is the same each time, so only one such object should live
  // at once.
  std::filesystem::path Chemin = std::filesystem::path(VersUtf8(RepertoireTemporairePrive())) /
                                 ("vacances-" + std::to_string(::getpid()));
  TDossierVacances() { std::filesystem::create_directories(Chemin); }
  ~TDossierVacances() {
    // With an error code, remove_all reports a failure without raising, which matters in a
    // destructor.
    std::error_code e;
    std::filesystem::remove_all(Chemin, e);
  }
  UString Ecrire(const std::string& AXml) const {
    const auto f = Chemin / "vacances.xml";
    // The temporary stream is closed at the end of the statement, so the content is complete on
    // disk before the path is returned. A second call overwrites the same file.
    std::ofstream(f, std::ios::binary) << AXml;
    return DepuisUtf8(f.string());
  }
};

// Zone A for Y = 2014, in the August-to-July mode (the first period ends in
// September); labels with quotes in their ids.
const char* const CXmlVacances = R"(<?xml version="1.0" encoding="UTF-8"?>
<calendrier>
  <zone libelle="A">
    <vacances debut="2014-07-05" fin="2014-09-01" libelle="ete"/>
    <vacances debut="2014-10-18" fin="2014-11-03" libelle="x&quot; or @id=&quot;ete"/>
    <vacances debut="2014-12-20" fin="2015-01-05" libelle="noel&quot;"/>
    <vacances debut="2015-07-04" fin="2015-09-02" libelle="ete"/>
    <vacances debut="2015-10-17" fin="2015-11-02" libelle="toussaint"/>
  </zone>
  <zone libelle="Réunion">
    <vacances debut="2014-07-05" fin="2014-08-20" libelle="ete"/>
    <vacances debut="2014-10-18" fin="2014-11-03" libelle="ete"/>
  </zone>
  <libelles>
    <libelle id="ete">  Vacances d'été
    </libelle>
    <libelle id="noel&quot;">Noël</libelle>
  </libelles>
</calendrier>
)";

}  // namespace vacances_scolaires_test

using namespace vacances_scolaires_test;

TEST(VacancesScolaires, AnneeDeReference2014) {
  TDossierVacances d;
  const UString LChemin = d.Ecrire(CXmlVacances);
  TRecuperateurDatesAnneeScolaireZone r(ZoneA, 0.0, DateVacances(2014, 9, 1), LChemin);
  EXPECT_EQ(r.AnneePourCalcul(), 2014);
  const auto& v = r.GetVacances();
  // Zone A has five periods in the file. The one starting on 2015-10-17 falls after the year and
  // is dropped, while those that straddle its bounds are cut to 31 July 2014 and 31 August 2015.
  ASSERT_EQ(v.size(), 4u);
  EXPECT_EQ(v[0].Periode.DateDebut, DateVacances(2014, 7, 31));  // clipped
  EXPECT_EQ(v[0].Periode.DateFin, DateVacances(2014, 9, 1));
  EXPECT_EQ(v[2].Periode.DateDebut, DateVacances(2014, 12, 20));  // kept whole
  EXPECT_EQ(v[2].Periode.DateFin, DateVacances(2015, 1, 5));
  EXPECT_EQ(v[3].Periode.DateFin, DateVacances(2015, 8, 31));  // clipped
  // The school year lies between holidays: it starts on the day the first kept period ends and
  // finishes on the day the last one begins.
  EXPECT_EQ(r.GetDateDebutAnneeScolaire(), DateVacances(2014, 9, 1));
  EXPECT_EQ(r.GetDateFinAnneeScolaire(), DateVacances(2015, 7, 4));
  // Labels: trimmed; an id holding a quote finds its own label, and one
  // shaped like a query finds none.
  EXPECT_EQ(v[0].Libelle, u"Vacances d'été");
  // The id holds quotes and the text of a condition that would match "ete". It must be compared as
  // a plain value, and so finds no label.
  EXPECT_EQ(v[1].Libelle, u"");
  EXPECT_EQ(v[2].Libelle, u"Noël");
  EXPECT_EQ(TUtilitaireTableauVacancesScolaires::GetLibelleDePeriode(v, v[2].Periode), u"Noël");
  EXPECT_EQ(TUtilitaireTableauVacancesScolaires::GetPeriodes(v).size(), 4u);
  const auto f = r.GetVacancesFeries();
  // This view of a period leaves out its first and last days: 20 December to 5 January becomes 21
  // December to 4 January.
  EXPECT_EQ(f[2].Periode.DateDebut, DateVacances(2014, 12, 21));
  EXPECT_EQ(f[2].Periode.DateFin, DateVacances(2015, 1, 4));
  // A limit date before 1 August takes the year before.
  TRecuperateurDatesAnneeScolaireZone avant(ZoneA, DateVacances(2014, 7, 1),
                                            DateVacances(2014, 9, 1), LChemin);
  EXPECT_EQ(avant.AnneePourCalcul(), 2013);
}

TEST(VacancesScolaires, ZonesSansVacancesDefinies) {
  TDossierVacances d;
  const UString LChemin = d.Ecrire(CXmlVacances);
  struct TCas {
    const char* Nom;
    TypeZoneDeVacances Zone;
    UString Chemin;
  };
  // None of these cases raises, not even the missing file: the reader just reports that no
  // holidays are defined and gives 0 as the start date. A file that exists but cannot be
  // understood is treated differently, as the next test shows.
  const TCas LCas[] = {
      {"two periods only", ZoneReunion, LChemin},
      {"zone absent", ZoneB, LChemin},
      {"no zone", ZoneNulle, LChemin},
      {"no file", ZoneA, LChemin + u".absent"},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TRecuperateurDatesAnneeScolaireZone r(c.Zone, 0.0, DateVacances(2014, 9, 1), c.Chemin);
    EXPECT_FALSE(r.LesVacancesScolairesSontDefinies());
    EXPECT_EQ(r.GetDateDebutAnneeScolaire(), TDateTime(0.0));
  }
}

TEST(VacancesScolaires, FichiersIncorrects) {
  struct TCas {
    const char* Nom;
    std::string Xml;
  };
  const TCas LCas[] = {
      {"not XML", "<calendrier><zone"},
      {"letters in a date",
       R"(<calendrier><zone libelle="A"><vacances debut="2014-07-05" fin="2014-0a-01"/></zone></calendrier>)"},
      {"short date",
       R"(<calendrier><zone libelle="A"><vacances debut="2014-07-05" fin="2014-9"/></zone></calendrier>)"},
      {"no date",
       R"(<calendrier><zone libelle="A"><vacances debut="2014-07-05"/></zone></calendrier>)"},
      {"month 13",
       R"(<calendrier><zone libelle="A"><vacances debut="2014-13-05" fin="2014-09-01"/></zone></calendrier>)"},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TDossierVacances d;
    const UString LChemin = d.Ecrire(c.Xml);
    try {
      // The constructor does the reading, so a malformed file is reported here and no object is
      // left half filled. The message must contain the path, so that the user can tell which file
      // to correct.
      TRecuperateurDatesAnneeScolaireZone r(ZoneA, 0.0, DateVacances(2014, 9, 1), LChemin);
      ADD_FAILURE() << "accepted";
    } catch (const Exception& e) {
      EXPECT_NE(e.Message().find(LChemin), UString::npos) << VersUtf8(e.Message());
    }
  }
}

TEST(VacancesScolaires, DatesAnneeScolaireParDefaut) {
  // Replaces today's date with 2 October 2014, so that the expected school year does not depend on
  // the day the test runs.
  TSourceAujourdhuiModele LAujourdhui([] { return DateVacances(2014, 10, 2); });
  TDossierVacances d;
  TDateTime p, f;
  bool LTrouve = true;
  // Without the file the dates are still filled in and only LTrouve tells that they are defaults:
  // 1 September 2014, and 363 days later, 30 August 2015. LTrouve starts at true so that the
  // change to false is seen.
  DatesAnneeScolaireParDefaut(p, f, LTrouve, d.Ecrire(CXmlVacances) + u".absent");
  EXPECT_FALSE(LTrouve);
  EXPECT_EQ(p, DateVacances(2014, 9, 1));
  EXPECT_EQ(f, DateVacances(2014, 9, 1) + 363.0);
  // The call names no zone, and the dates found are those zone A gives for 2014.
  DatesAnneeScolaireParDefaut(p, f, LTrouve, d.Ecrire(CXmlVacances));
  EXPECT_TRUE(LTrouve);
  EXPECT_EQ(p, DateVacances(2014, 9, 1));
  EXPECT_EQ(f, DateVacances(2015, 7, 4));
}

}  // namespace tessaron
