// A pupil's own coefficient set per period: made, replaced in its row,
// removed with set 0; the switch between the class's single set and none,
// which does nothing with two sets or none for the period.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/tests/BaseTransEssai.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_RelationEleveJeuCoefficient.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/structure/TableSco_Classe.h"

namespace tessaron {
namespace essai_relation_eleve_jeu_coefficient {

// Pupil E in class K all year; period P.
class RelationEleveJeuCoefficient : public ::testing::Test {
 public:
  // The tables are filled directly and the service is used by the cases alone. Transactions and
  // the service list are attached to the base before the service is fetched.
  RelationEleveJeuCoefficient() {
    TSetupBaseXi::SetBaseTrans(&*Base, Transactions.get());
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    CreerServicesDeclares(&Proxies, nullptr, &*Base);
    S = Proxies.GetService<IServiceRelationEleveJeuCoefficient>();
    TypeClasse k;
    Base->XiClasse()->ValeursParDefaut(k);
    k.Nom = u"K";
    K = Refs.Creer(Base->XiClasse(), k);
    TypeEleve e;
    Base->XiEleve()->ValeursParDefaut(e);
    e.Nom = u"E";
    E = Refs.Creer(Base->XiEleve(), e);
    TypeRelationRessourceEleve m;
    m.GenreRessource = TypeGenreRessource::Classe;
    m.NumeroRessource = K;
    m.NumeroEleve = E;
    // The membership runs from the first day to the date without end, so the pupil is in K
    // whatever the dates of the period.
    m.DateDebut = TDateTime(1.0);
    m.DateFin = TDateTime(CDateSansFin);
    Refs.Creer(Base->XiRelationRessourceEleve(), m);
    TypePeriodeNotation p;
    Base->XiPeriodeNotation()->ValeursParDefaut(p);
    p.Libelle = u"P";
    P = Refs.Creer(Base->XiPeriodeNotation(), p);
  }
  ~RelationEleveJeuCoefficient() override {
    // The service is released before its list is detached and emptied; the transactions are
    // detached last.
    S = nullptr;
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
    TSetupBaseXi::SetBaseTrans(&*Base, nullptr);
  }
  // Makes a set for class K and period P, so the number of calls is the number of sets the switch
  // will find there.
  uint32_t Jeu(const UString& ALibelle) {
    TypeJeuCoefficient j;
    j.NumeroClasse = K;
    j.NumeroPeriodeNotation = P;
    j.Libelle = ALibelle;
    return Refs.Creer(Base->XiJeuCoefficient(), j);
  }
  // The pupil's set for P (0: none).
  uint32_t JeuDeE() const {
    // The lookup gives the number of the pupil's row, or 0 when there is none; the set itself is
    // read from that row.
    const uint32_t n = Base->XiRelationEleveJeuCoefficient()->JeuDeLEleve(E, P);
    return n ? Base->XiRelationEleveJeuCoefficient()->Article(n).NumeroJeuCoefficient : 0;
  }

  TBaseScoEssai Base;
  IPtr<TBaseTransEssai> Transactions = Nouveau<TBaseTransEssai>(&*Base);
  TListeProxiesServicesInvocables Proxies;
  TReferencesRequisesEssai Refs;
  IPtr<IServiceRelationEleveJeuCoefficient> S;
  uint32_t K = 0, E = 0, P = 0;
};

TEST_F(RelationEleveJeuCoefficient, LeJeuDeLEleve) {
  const uint32_t J1 = Jeu(u"J1"), J2 = Jeu(u"J2");
  // Removing when there is nothing to remove is accepted and creates no row.
  S->ModifierJeuCoefficientEleve(E, 0, P);
  EXPECT_EQ(Base->XiRelationEleveJeuCoefficient()->NbArticles(), 0);
  S->ModifierJeuCoefficientEleve(E, J1, P);
  // The row number is kept so that the next change can be shown to replace the set inside the same
  // row.
  const uint32_t LLigne = Base->XiRelationEleveJeuCoefficient()->JeuDeLEleve(E, P);
  EXPECT_EQ(JeuDeE(), J1);
  // Another set: the same row.
  S->ModifierJeuCoefficientEleve(E, J2, P);
  EXPECT_EQ(Base->XiRelationEleveJeuCoefficient()->JeuDeLEleve(E, P), LLigne);
  EXPECT_EQ(JeuDeE(), J2);
  S->ModifierJeuCoefficientEleve(E, 0, P);
  EXPECT_EQ(Base->XiRelationEleveJeuCoefficient()->NbArticles(), 0);
}

TEST_F(RelationEleveJeuCoefficient, LaBasculeSelonLesJeuxDeLaClasse) {
  struct TCas {
    const char* Nom;
    int Jeux;
    bool Bascule;
  };
  const TCas LCas[] = {{"aucun jeu", 0, false}, {"un jeu", 1, true}, {"deux jeux", 2, false}};
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // The pupil's rows go before the sets they refer to. Each case then counts its own sets from
    // zero.
    Base->XiRelationEleveJeuCoefficient()->Vider();
    Base->XiJeuCoefficient()->Vider();
    uint32_t LPremier = 0;
    for (int i = 0; i < c.Jeux; ++i) {
      const uint32_t j = Jeu(u"J" + U(std::to_string(i)));
      if (i == 0) LPremier = j;
    }
    // With one set the first switch gives it to the pupil and the second takes it away again. With
    // none or two, both calls leave the pupil without a set, so there is no choice among several.
    S->SwitcherJeuCoefficientEleve(E, P);
    EXPECT_EQ(JeuDeE(), c.Bascule ? LPremier : 0u);
    S->SwitcherJeuCoefficientEleve(E, P);
    EXPECT_EQ(JeuDeE(), 0u);
  }
  // With two sets, a set of the pupil's own stays.
  const uint32_t LDeuxieme = Base->XiJeuCoefficient()->JeuxDeLaClassePourPeriode(K, P).back();
  S->ModifierJeuCoefficientEleve(E, LDeuxieme, P);
  // With two sets the switch does not remove either: the set chosen by hand is still there
  // afterwards.
  S->SwitcherJeuCoefficientEleve(E, P);
  EXPECT_EQ(JeuDeE(), LDeuxieme);
}

}  // namespace essai_relation_eleve_jeu_coefficient
}  // namespace tessaron
