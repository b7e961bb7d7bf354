// Pupils' absences through the built server program, on the realistic school
// its writer wrote with a year that starts this week: a user who may modify
// the base enters an absence for three pupils of a class (one half-board,
// one external, one boarder) over the morning of a day ahead, then a second
// one over its end to the day's last place with another motive. After a
// restart each pupil's places are covered once, the first motive kept
// before the overlap and the second over it; the half-board pupil's midday
// meal and the boarder's two meals of that day are planned as missed
// with the second motive, the external pupil has none; today's journal of
// absence operations holds the six creations and no pupil's name.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/FormatDate.h"
#include "integration/tests/BaseServieEssai.h"
#include "integration/tests/EcrivainEcoleEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "school/interfaces/life/ServiceSco_AbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_MotifAbsenceEleve.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/life/TableSco_AbsenceRepas.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_MotifAbsenceEleve.h"
#include "school/model/life/TableSco_RegimeEleve.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/tasks/JournalisationOperationAbsence.h"
#include "service/application/TachePlanifiee.h"

namespace tessaron {
namespace absences_eleves_servies {
namespace {

namespace fs = std::filesystem;

// The places of the grid's day (eight).
constexpr uint32_t KPlaces = 8;

// The meals of a pupil's regime.
enum TypeRegimeChoisi { RC_DemiPension, RC_Externe, RC_Internat };

TypeRegimeChoisi RegimeDe(TBaseXiSco* b, const TypeEleve& e) {
  const TypeRegimeEleve* r =
      b->XiRegimeEleve()->TrouverArticle(e.ScolariteActive.NumeroRegimeEleve);
  if (!r || r->GenreRegime.EstVide()) return RC_Externe;
  return r->GenreRegime.Contient(RepasSoir) ? RC_Internat : RC_DemiPension;
}

// What the test takes from the written school: a half-board, an external
// and a boarding pupil of one class (Idents, in that order) and the first
// place of a worked day at least two weeks ahead on which the first takes
// its midday meal and the last both; the two motives (Idents) the client
// creates.
struct TChoix {
  std::vector<uint32_t> Eleves;
  std::vector<UString> Noms;
  uint32_t Motif1 = 0, Motif2 = 0;
  uint32_t Place = 0;
};

TChoix Choisir(TBaseXiSco* b) {
  TChoix r;
  std::map<uint32_t, std::vector<uint32_t>> LParClasse;
  TXiRelationRessourceEleve* m = b->XiRelationRessourceEleve();
  for (uint32_t n : m->GetNumerosArticles()) {
    const TypeRelationRessourceEleve& x = m->Article(n);
    if (x.GenreRessource == TypeGenreRessource::Classe)
      LParClasse[x.NumeroRessource].push_back(x.NumeroEleve);
  }
  std::vector<uint32_t> LEleves;
  for (const auto& [k, LDeClasse] : LParClasse) {
    uint32_t LParRegime[3] = {};
    for (uint32_t e : LDeClasse) {
      uint32_t& x = LParRegime[RegimeDe(b, b->XiEleve()->Article(e))];
      if (x == 0) x = e;
    }
    if (LParRegime[0] && LParRegime[1] && LParRegime[2]) {
      LEleves.assign(std::begin(LParRegime), std::end(LParRegime));
      break;
    }
  }
  if (LEleves.empty()) return r;
  const TypeEleve& LDemi = b->XiEleve()->Article(LEleves[RC_DemiPension]);
  const TypeEleve& LInterne = b->XiEleve()->Article(LEleves[RC_Internat]);
  const TDateTime LPremiere = b->ParametresAnnee()->GetPremiereDate();
  TParametresGrille* g = b->ParametresGrille();
  if (g->Derivees().PlacesParJour != KPlaces) return r;
  for (int j = 14; j < 120 && r.Place == 0; ++j) {
    const TDateTime d(LPremiere.Valeur + j);
    const int32_t p = b->RequetesPlaces()->PremierePlaceAbsolueDeDate(d);
    const size_t LJour = static_cast<size_t>(g->IndiceJourDeDate(d)) % 7;
    if (p >= 0 && b->RequetesPlaces()->EstPlaceJourTravaille(p, true) &&
        LDemi.RegimeHebdomadaire[LJour].Contient(RepasMidi) &&
        LInterne.RegimeHebdomadaire[LJour].Contient(RepasSoir))
      r.Place = uint32_t(p);
  }
  for (uint32_t n : LEleves) {
    const TypeEleve& e = b->XiEleve()->Article(n);
    r.Eleves.push_back(e.Ident);
    r.Noms.push_back(e.Nom);
  }
  return r;
}

// The motive Ident of each place of the day from APlace of the pupil, 0 for
// a place no absence covers, 99 for one that two cover.
std::vector<uint32_t> MotifsDesPlaces(TBaseXiSco* b, uint32_t AEleveIdent, uint32_t APlace) {
  std::vector<uint32_t> r(KPlaces, 0);
  const uint32_t e = b->XiEleve()->GetNumeroParIdent(AEleveIdent);
  TXiAbsenceEleve* t = b->XiAbsenceEleve();
  for (uint32_t n : t->GetNumerosArticles()) {
    const TypeAbsenceEleve& a = t->Article(n);
    if (a.NumeroEleve != e) continue;
    for (uint32_t i = 0; i < KPlaces; ++i)
      if (a.PlaceDebut <= APlace + i && APlace + i <= a.PlaceFin)
        r[i] = r[i] ? 99 : b->XiMotifAbsenceEleve()->Article(a.NumeroMotif).Ident;
  }
  return r;
}

// The pupil's meal absences of the day of APlace: the midday and evening
// states and the motive's Ident; none when there is no record.
struct TRepas {
  TypeSetEtatAbsenceRepas Midi, Soir;
  uint32_t Motif = 0;
  bool operator==(const TRepas&) const = default;
};
std::vector<TRepas> RepasDuJour(TBaseXiSco* b, uint32_t AEleveIdent, uint32_t APlace) {
  const uint32_t e = b->XiEleve()->GetNumeroParIdent(AEleveIdent);
  const TDateTime LJour = b->RequetesPlaces()->DateDePlaceAbsolue(int32_t(APlace));
  std::vector<TRepas> r;
  TXiAbsenceRepas* t = b->XiAbsenceRepas();
  for (uint32_t n : t->GetNumerosArticles()) {
    const TypeAbsenceRepas& a = t->Article(n);
    if (a.NumeroEleve != e || std::floor(a.DateRepas.Valeur) != std::floor(LJour.Valeur)) continue;
    const TypeMotifAbsenceEleve* m = b->XiMotifAbsenceEleve()->TrouverArticle(a.NumeroMotif);
    r.push_back({a.GenreAbsenceRepas[0], a.GenreAbsenceRepas[1], m ? m->Ident : 0});
  }
  return r;
}

size_t Occurrences(const std::string& ATexte, const std::string& AMotif) {
  size_t r = 0;
  for (size_t i = ATexte.find(AMotif); i != std::string::npos; i = ATexte.find(AMotif, i + 1)) ++r;
  return r;
}

std::string JournalDuJour(const fs::path& ADossier) {
  const std::string LNom =
      VersUtf8(NomJournalOperationAbsence(std::floor(MaintenantTachesPlanifiees().Valeur)));
  for (const auto& f : fs::recursive_directory_iterator(ADossier))
    if (f.path().filename() == LNom) {
      std::ifstream s(f.path(), std::ios::binary);
      std::stringstream c;
      c << s.rdbuf();
      return c.str();
    }
  return {};
}

TEST(AbsencesElevesServies, DeuxSaisiesSurTroisElevesRestentApresLeRedemarrage) {
  essai::TServeurLanceEssai LServeur{essai::ProgrammeServeur()};
  const fs::path LBase = essai::FichierBaseServie(LServeur);
  // The year starts this week: the meals of the entered day are still to
  // come, and so can be planned.
  ASSERT_TRUE(essai::EcrireBaseServie(
      LServeur, {"--taille", "realiste", "--premier-jour", essai::LundiDeCetteSemaine()}));
  TChoix c;
  {
    // The reader lets go of the file before the server opens it.
    essai::TBaseServieRelue b(LBase);
    ASSERT_EQ(b.Erreur, "");
    c = Choisir(&*b);
  }
  ASSERT_EQ(c.Eleves.size(), 3u) << "no class with the three regimes";
  ASSERT_NE(c.Place, 0u) << "no worked day with both meals";

  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  {
    essai::TClientBaseServie LClient(LServeur);
    // Two motives of the client's own.
    auto m = LClient.Service<IServiceMotifAbsenceEleve>();
    ASSERT_NO_THROW(m->Creer(u"Rendez-vous médical", c.Motif1));
    ASSERT_NO_THROW(m->Creer(u"Sortie pédagogique", c.Motif2));
    auto s = LClient.Service<IServiceAbsenceEleve>();
    ASSERT_NO_THROW(
        s->GererSaisiePourLesEleves(c.Eleves, c.Place, c.Place + 3, c.Motif1, false, false, 0));
    ASSERT_NO_THROW(s->GererSaisiePourLesEleves(c.Eleves, c.Place + 2, c.Place + KPlaces - 1,
                                                c.Motif2, false, false, 0));
  }
  ASSERT_TRUE(essai::RedemarreSurSaBase(LServeur));

  essai::TBaseServieRelue b(LServeur);
  ASSERT_EQ(b.Erreur, "");
  std::vector<uint32_t> LAttendu(KPlaces, c.Motif2);
  LAttendu[0] = LAttendu[1] = c.Motif1;
  for (uint32_t e : c.Eleves) EXPECT_EQ(MotifsDesPlaces(b.operator->(), e, c.Place), LAttendu) << e;

  // The meals the second absence covers: the first absence's planning went
  // with its cut end, the second's planned them again with its motive.
  const TypeSetEtatAbsenceRepas LPrevu{EAR_Prevue, EAR_Effective};
  const std::vector<TRepas> LRepas[3] = {
      {{LPrevu, {}, c.Motif2}}, {}, {{LPrevu, LPrevu, c.Motif2}}};
  for (size_t i = 0; i < 3; ++i)
    EXPECT_EQ(RepasDuJour(b.operator->(), c.Eleves[i], c.Place), LRepas[i]) << i;

  const std::string LJournal = JournalDuJour(LServeur.Instance);
  EXPECT_EQ(Occurrences(LJournal, VersUtf8(TexteOperationAbsence(TOA_Creation))), 6u) << LJournal;
  EXPECT_EQ(Occurrences(LJournal, VersUtf8(TexteOperationAbsence(TOA_Suppression))), 0u)
      << LJournal;
  for (const UString& n : c.Noms) {
    if (!n.empty()) {
      EXPECT_EQ(LJournal.find(VersUtf8(n)), std::string::npos) << VersUtf8(n);
    }
  }
}

}  // namespace
}  // namespace absences_eleves_servies
}  // namespace tessaron
