// A stored base whose assessments break the unique GUID index (an older
// base, written before the index was unique) is read with the clash
// reported and the second assessment left out, as any index clash of a read.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bench/EcoleGenereeSco.h"
#include "bench/EcritureBaseEcole.h"
#include "database/IndexXi.h"
#include "essais/DossierEssai.h"
#include "school/base/tests/BaseScoEssai.h"

namespace tessaron {
namespace relecture_notes {

class RelectureNotes : public essai::DossierEssai {};

TEST_F(RelectureNotes, DeuxDevoirsDeMemeGUIDSontSignalesALaLecture) {
  const std::string f = Chemin("notes.kiv");
  const banc::TTailleEcole LPetite{200, 20, 8, 4, 6, 12, 10, 1000, 2026, 150, 60, 200};
  std::unique_ptr<banc::TEcoleGenereeSco> LEcole;
  auto LEcriture = std::make_unique<banc::TEcritureBaseEcole>();
  LEcole =
      std::make_unique<banc::TEcoleGenereeSco>(LPetite, [&](TBaseXiSco* b) { LEcriture->Lier(b); });
  TXiDevoir& t = *LEcole->Base->XiDevoir();
  ASSERT_GE(LEcole->Devoirs.size(), 2u);
  TIndexComparaison_::PasserIndexEnNonUnique(t.IndexGUID());
  TypeDevoir x = t.Article(LEcole->Devoirs[1]);
  x.IdentifiantGUID = t.Article(LEcole->Devoirs[0]).IdentifiantGUID;
  t.Modifier(LEcole->Devoirs[1], x);
  const IPtr<IErreur> e = LEcriture->Creer(f);
  ASSERT_FALSE(e) << banc::TexteErreur(e);
  LEcriture.reset();

  TBaseScoEssai LRelue;
  banc::TEcritureBaseEcole LLecture;
  LLecture.Lier(&*LRelue);
  IPtr<IErreur> l;
  ASSERT_NO_THROW(l = LLecture.Lire(f));
  ASSERT_TRUE(l);
  const std::string LTexte = banc::TexteErreur(l);
  EXPECT_NE(LTexte.find("IdentifiantGUID"), std::string::npos) << LTexte;
  EXPECT_EQ(LRelue->XiDevoir()->NbArticles(), t.NbArticles() - 1);
}

}  // namespace relecture_notes
}  // namespace tessaron
