// The grading services made for courses through the built server program,
// on the realistic school its writer (ecrire_ecole_sco) wrote: a modifying
// user asks for the services of the courses of two classes and a group;
// after SIGTERM and a restart the base file holds each service the reply
// named, with its grading-period relation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "bench/EcritureBaseEcole.h"
#include "essais/RefusEssai.h"
#include "integration/tests/BaseServieEssai.h"
#include "integration/tests/EcrivainEcoleEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/interfaces/grading/ServiceSco_Service.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"

namespace tessaron {

using essai::Refus;
namespace essai_services_notation_servis {
namespace {

namespace fs = std::filesystem;

// The Idents of the normal courses of the first two classes and the first
// group that have some.
std::vector<uint32_t> CoursDeDeuxClassesEtDUnGroupe(const fs::path& ABase) {
  TBaseScoEssai b;
  banc::TEcritureBaseEcole LLecture;
  LLecture.Lier(&*b);
  EXPECT_FALSE(LLecture.Lire(ABase.string()));
  std::set<uint32_t> LClasses, LGroupes;
  std::vector<uint32_t> r;
  for (uint32_t n : b->XiRelationCoursRessource()->GetNumerosArticles()) {
    const TypeRelationCoursRessource& x = b->XiRelationCoursRessource()->Article(n);
    const TypeCours& c = b->XiCours()->Article(x.NumeroCours);
    if (c.StatutCours != TypeStatutCours::EnseignementNormal) continue;
    if (x.GenreRessource == TypeGenreRessource::Classe &&
        (LClasses.contains(x.NumeroRessource) || LClasses.size() < 2))
      LClasses.insert(x.NumeroRessource);
    else if (x.GenreRessource == TypeGenreRessource::Groupe &&
             (LGroupes.contains(x.NumeroRessource) || LGroupes.empty()))
      LGroupes.insert(x.NumeroRessource);
    else
      continue;
    if (std::find(r.begin(), r.end(), c.Ident) == r.end()) r.push_back(c.Ident);
  }
  EXPECT_EQ(LClasses.size(), 2u);
  EXPECT_EQ(LGroupes.size(), 1u);
  return r;
}

TEST(ServicesNotationServis, LesServicesDesCoursTiennentApresLeRedemarrage) {
  essai::TServeurLanceEssai LServeur{essai::ProgrammeServeur()};
  const fs::path LBase = essai::FichierBaseServie(LServeur);
  ASSERT_TRUE(essai::EcrireBaseServie(LServeur, {"--taille", "realiste"}));
  const std::vector<uint32_t> LCours = CoursDeDeuxClassesEtDUnGroupe(LBase);
  ASSERT_FALSE(LCours.empty());

  std::vector<uint32_t> LCrees;
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  {
    essai::TClientBaseServie c(LServeur);
    // The client has no tables: its numbers travel as the Idents they are.
    ASSERT_EQ(Refus([&] {
                c.Service<IServiceService>()->CreerServicesPourLesCours(LCours, InvalideEx, {},
                                                                        false, false, LCrees);
              }),
              "(rien)");
  }
  EXPECT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();
  ASSERT_FALSE(LCrees.empty());

  essai::TBaseServieRelue b(LServeur);
  ASSERT_EQ(b.Erreur, "");
  for (uint32_t s : LCrees) {
    SCOPED_TRACE(s);
    const uint32_t n = b->XiService()->GetNumeroParIdent(s);
    ASSERT_NE(n, 0u);
    EXPECT_FALSE(b->XiRelationPeriodeNotationService()->ListerRelationsDuService(n).empty());
  }
}

}  // namespace
}  // namespace essai_services_notation_servis
}  // namespace tessaron
