// Pupils' absences through the built server program, on the realistic school
// its writer wrote: a user who may modify the base enters an absence for
// three pupils of a class on the grid, then a second one over its end with
// another motive. After a restart each pupil's places are covered once,
// the first motive kept before the overlap and the second over it; today's
// journal of absence operations names the operations without any pupil's
// name.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/EcritureBaseEcole.h"
#include "foundation/noyau/Chaine.h"
#include "integration/tests/BaseServieEssai.h"
#include "integration/tests/EcrivainEcoleEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/interfaces/life/ServiceSco_AbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_MotifAbsenceEleve.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_MotifAbsenceEleve.h"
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

// What the test takes from the written school: three pupils of one class
// (Idents) and the first place of a worked day with room for six places;
// the two motives (Idents) the client creates.
struct TChoix {
  std::vector<uint32_t> Eleves;
  std::vector<UString> Noms;
  uint32_t Motif1 = 0, Motif2 = 0;
  uint32_t Place = 0;
};

TChoix Choisir(TBaseXiSco* b) {
  TChoix r;
  const TDateTime LPremiere = b->ParametresAnnee()->GetPremiereDate();
  const uint32_t LParJour = b->ParametresGrille()->Derivees().PlacesParJour;
  for (int j = 14; j < 120 && r.Place == 0; ++j) {
    const int32_t p =
        b->RequetesPlaces()->PremierePlaceAbsolueDeDate(TDateTime(LPremiere.Valeur + j));
    if (p >= 0 && LParJour >= 6 && b->RequetesPlaces()->EstPlaceJourTravaille(p, true))
      r.Place = uint32_t(p);
  }
  const TDateTime LJour = b->RequetesPlaces()->DateDePlaceAbsolue(int32_t(r.Place));
  std::map<uint32_t, std::vector<uint32_t>> LParClasse;
  TXiRelationRessourceEleve* m = b->XiRelationRessourceEleve();
  for (uint32_t n : m->GetNumerosArticles()) {
    const TypeRelationRessourceEleve& x = m->Article(n);
    if (x.GenreRessource == TypeGenreRessource::Classe && x.DateDebut <= LJour &&
        LJour <= x.DateFin)
      LParClasse[x.NumeroRessource].push_back(x.NumeroEleve);
  }
  for (const auto& [k, LEleves] : LParClasse) {
    if (LEleves.size() < 3) continue;
    for (size_t i = 0; i < 3; ++i) {
      const TypeEleve& e = b->XiEleve()->Article(LEleves[i]);
      r.Eleves.push_back(e.Ident);
      r.Noms.push_back(e.Nom);
    }
    break;
  }
  return r;
}

// The motive Ident of each place from APlace to APlace + 5 of the pupil,
// 0 for a place no absence covers, 99 for one that two cover.
std::vector<uint32_t> MotifsDesPlaces(TBaseXiSco* b, uint32_t AEleveIdent, uint32_t APlace) {
  std::vector<uint32_t> r(6, 0);
  const uint32_t e = b->XiEleve()->GetNumeroParIdent(AEleveIdent);
  TXiAbsenceEleve* t = b->XiAbsenceEleve();
  for (uint32_t n : t->GetNumerosArticles()) {
    const TypeAbsenceEleve& a = t->Article(n);
    if (a.NumeroEleve != e) continue;
    for (uint32_t i = 0; i < 6; ++i)
      if (a.PlaceDebut <= APlace + i && APlace + i <= a.PlaceFin)
        r[i] = r[i] ? 99 : b->XiMotifAbsenceEleve()->Article(a.NumeroMotif).Ident;
  }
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
  const fs::path LBase = LServeur.Instance / "Bases/Tessaron.kiv";
  fs::create_directories(LBase.parent_path());
  const fs::path LSortie = LServeur.Racine / "ecriture.txt";
  ASSERT_EQ(essai::EcrireEcole({LBase.string(), "--taille", "realiste"}, LSortie), 0)
      << LServeur.Lire(LSortie);
  TChoix c;
  {
    // The reader lets go of the file before the server opens it.
    TBaseScoEssai b;
    banc::TEcritureBaseEcole LLecture;
    LLecture.Lier(&*b);
    ASSERT_FALSE(LLecture.Lire(LBase.string()));
    c = Choisir(&*b);
  }
  ASSERT_EQ(c.Eleves.size(), 3u) << "no class of three pupils";
  ASSERT_NE(c.Place, 0u) << "no worked day";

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
    ASSERT_NO_THROW(
        s->GererSaisiePourLesEleves(c.Eleves, c.Place + 2, c.Place + 5, c.Motif2, false, false, 0));
  }
  ASSERT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  ASSERT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();

  essai::TBaseServieRelue b(LServeur);
  ASSERT_EQ(b.Erreur, "");
  const std::vector<uint32_t> LAttendu = {c.Motif1, c.Motif1, c.Motif2,
                                          c.Motif2, c.Motif2, c.Motif2};
  for (uint32_t e : c.Eleves) EXPECT_EQ(MotifsDesPlaces(b.operator->(), e, c.Place), LAttendu) << e;

  const std::string LJournal = JournalDuJour(LServeur.Instance);
  EXPECT_NE(LJournal.find(VersUtf8(TexteOperationAbsence(TOA_Creation))), std::string::npos)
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
