// The pupil-responsible links of the served base, called over loopback by
// the built server program's client: an administrator gives a responsible a
// CAS login, a modifying user links a pupil to him and to another
// responsible and exchanges their legal ranks (the swap over many pupils
// stays the administrators'); after SIGTERM and a restart the ranks are
// exchanged and the responsible still holds his CAS login.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "essais/RefusEssai.h"
#include "integration/tests/BaseServieEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/people/ServiceSco_RelationEleveResponsable.h"
#include "school/interfaces/people/ServiceSco_Responsable.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/people/TableSco_Authentifiant.h"
#include "school/model/people/TableSco_RelationEleveResponsable.h"
#include "school/model/people/TableSco_Responsable.h"

namespace tessaron {

using essai::Refus;
namespace essai_liens_responsables_servis {
namespace {

using S = essai::TServeurLanceEssai;

TypeLoginChiffre LoginEnClair(const char16_t* AClair) {
  TypeLoginChiffre l;
  l.SetEnClair(AClair);
  return l;
}

TEST(LiensResponsablesServis, RangsPermutesEtLoginCASTiennentApresLeRedemarrage) {
  S LServeur{essai::ProgrammeServeur()};
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  uint32_t e = 0, r1 = 0, r2 = 0;
  {
    essai::TClientBaseServie c(LServeur, S::KLoginAdministrateur, S::KMotDePasseAdministrateur);
    ASSERT_EQ(Refus([&] { c.Service<IServiceEleve>()->Creer(u"Quillard", u"Zoe", 39500, e); }),
              "(rien)");
    auto r = c.Service<IServiceResponsable>();
    ASSERT_EQ(Refus([&] { r->Creer(u"Quillard", u"Marc", u"3 rue des Lilas", 0, r1); }), "(rien)");
    ASSERT_EQ(Refus([&] { r->Creer(u"Morel", u"Anne", u"8 avenue Foch", 0, r2); }), "(rien)");
    ASSERT_EQ(Refus([&] { r->ModifierLoginCAS(r1, LoginEnClair(u"cas.quillard")); }), "(rien)");
  }
  {
    essai::TClientBaseServie c(LServeur);
    auto l = c.Service<IServiceRelationEleveResponsable>();
    uint32_t l1 = 0, l2 = 0;
    ASSERT_EQ(Refus([&] { l->Creer(e, r1, 1, l1); }), "(rien)");
    ASSERT_EQ(Refus([&] { l->Creer(e, r2, 2, l2); }), "(rien)");
    EXPECT_EQ(Refus([&] { l->PermuterResponsablesLegaux(e, 1, 2); }), "(rien)");
    EXPECT_NE(Refus([&] {
                l->PermuterResponsablesLegauxDesEleves(std::vector<uint32_t>{e}, 1, 2,
                                                       OOT_AnnulerSiErreur);
              }),
              "(rien)");
  }
  ASSERT_TRUE(essai::RedemarreSurSaBase(LServeur));

  essai::TBaseServieRelue LBase(LServeur);
  ASSERT_EQ(LBase.Erreur, "");
  const uint32_t ne = LBase->XiEleve()->GetNumeroParIdent(e);
  TXiResponsable* t = LBase->XiResponsable();
  const uint32_t n1 = t->GetNumeroParIdent(r1), n2 = t->GetNumeroParIdent(r2);
  ASSERT_NE(ne * n1 * n2, 0u);
  std::map<uint32_t, uint32_t> LRangs;
  TXiRelationEleveResponsable* liens = LBase->XiRelationEleveResponsable();
  for (uint32_t k : liens->ListerParEleve(ne)) {
    const TypeRelationEleveResponsable& a = liens->Article(k);
    LRangs[a.NumeroResponsable] = a.ResponsableLegal;
  }
  EXPECT_EQ(LRangs, (std::map<uint32_t, uint32_t>{{n1, 2}, {n2, 1}}));
  const uint32_t LCAS = t->Article(n1).NumeroAuthentifiantCAS;
  ASSERT_NE(LCAS, 0u);
  ASSERT_TRUE(LBase->XiAuthentifiant()->ArticleExiste(LCAS));
  EXPECT_EQ(LBase->XiAuthentifiant()->Article(LCAS).GenreAuthentifiant, GAut_CAS);
}

}  // namespace
}  // namespace essai_liens_responsables_servis
}  // namespace tessaron
