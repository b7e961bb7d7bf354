// The infirmary's reference lists: a symptom's deletion takes its visit
// links and leaves the visits, an intervention kind's leaves its visits
// without a kind; the predefined entries are refused change and deletion,
// element by element in an array.
#include <gtest/gtest.h>

#include <vector>

#include "school/interfaces/life/ServiceSco_SymptomeMedical.h"
#include "school/interfaces/life/ServiceSco_TypeInterventionInfirmerie.h"
#include "school/life/tests/DossiersEssai.h"
#include "school/model/life/TablesScoInfirmerie.h"
#include "service/base/ResultatBase.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {
namespace essai_listes_infirmerie {

// Runs the infirmary's symptom and intervention services against a school base rebuilt for every
// test, then reads the tables to see what a deletion left. Visits and symptom links are written
// straight into their tables, while deletions and label changes go through the services, so the
// rules checked are those of the services. Members are initialised in declaration order, and the
// pupil and both services are drawn from E, which must therefore stay declared first.
class ListesInfirmerie : public ::testing::Test {
 protected:
  TBaseXiSco* B() { return E.B(); }
  uint32_t Visite(double ADepart, uint32_t AType = 0) {
    // Defaults are filled in first and then overwritten, so a field not set here keeps the table's
    // own default. The return is placed 0.01 after the departure, which keeps the two in order.
    TypePassageInfirmerie p;
    B()->XiPassageInfirmerie()->ValeursParDefaut(p);
    p.NumeroEleve = Eleve;
    p.HeureDepart = ADepart;
    p.HeureRetour = ADepart + 0.01;
    p.NumeroTypeIntervention = AType;
    return E.Refs.Creer(B()->XiPassageInfirmerie(), p);
  }
  essai_dossiers::TEcoleDossiers E;
  uint32_t Eleve = E.Eleve();
  IPtr<IServiceSymptomeMedical> Symptomes = E.Service<IServiceSymptomeMedical>();
  IPtr<IServiceTypeInterventionInfirmerie> Types = E.Service<IServiceTypeInterventionInfirmerie>();
};

TEST_F(ListesInfirmerie, UnSymptomeSupprimeQuitteSesVisites) {
  uint32_t s = 0;
  Symptomes->Creer(u"Toux", s);
  // Two visits share the symptom, so the count of 0 links below shows that the deletion takes all
  // of its links and not just the first.
  const std::vector<uint32_t> LVisites = {Visite(45000.4), Visite(45001.4)};
  for (uint32_t v : LVisites) {
    TypeRelationSymptomeMedicalPassageInfirmerie r;
    r.NumeroPassageInfirmerie = v;
    r.NumeroSymptomeMedical = s;
    B()->XiRelationSymptomeMedicalPassageInfirmerie()->CreerArticle(r);
  }
  Symptomes->Supprimer(s);
  EXPECT_FALSE(B()->XiSymptomeMedical()->ArticleExiste(s));
  EXPECT_EQ(B()->XiRelationSymptomeMedicalPassageInfirmerie()->NbArticles(), 0);
  for (uint32_t v : LVisites) EXPECT_TRUE(B()->XiPassageInfirmerie()->ArticleExiste(v));
}

TEST_F(ListesInfirmerie, UnTypeSupprimeLaisseSesVisitesSansType) {
  uint32_t t = 0;
  Types->Creer(u"Repos", t);
  // An entry made through Creer carries the user origin, which is what lets the deletion below go
  // through.
  EXPECT_EQ(B()->XiTypeInterventionInfirmerie()->Article(t).OrigineCreation, OCTIII_Utilisateur);
  const uint32_t v = Visite(45000.4, t);
  Types->Supprimer(t);
  EXPECT_FALSE(B()->XiTypeInterventionInfirmerie()->ArticleExiste(t));
  EXPECT_EQ(B()->XiPassageInfirmerie()->Article(v).NumeroTypeIntervention, 0u);
}

TEST_F(ListesInfirmerie, LesPredefinisSontRefuses) {
  TypeSymptomeMedical m;
  B()->XiSymptomeMedical()->ValeursParDefaut(m);
  m.Libelle = u"Fièvre";
  // Creer takes a label and no origin, so a predefined entry has to be made from a model whose
  // origin is set by hand.
  m.OrigineCreation = OCSM_Pre_Fievre;
  uint32_t LFievre = 0;
  Symptomes->CreerSurModele(m, LFievre);
  TypeTypeInterventionInfirmerie k;
  B()->XiTypeInterventionInfirmerie()->ValeursParDefaut(k);
  k.Libelle = u"Brève";
  k.OrigineCreation = OCTIII_Pre_Brev;
  uint32_t LBreve = 0;
  Types->CreerSurModele(k, LBreve);
  EXPECT_THROW(Symptomes->ModifierLibelle(LFievre, u"Chaud"), EResultat);
  EXPECT_THROW(Symptomes->Supprimer(LFievre), EResultat);
  EXPECT_THROW(Types->ModifierLibelle(LBreve, u"Courte"), EResultat);
  EXPECT_THROW(Types->Supprimer(LBreve), EResultat);

  uint32_t LToux = 0;
  Symptomes->Creer(u"Toux", LToux);
  Symptomes->ModifierLibelle(LToux, u"Toux sèche");
  EXPECT_EQ(B()->XiSymptomeMedical()->Article(LToux).Libelle, u"Toux sèche");
  // The refused entry comes first: the success counted for the second shows that the run went on
  // past the error.
  const std::vector<uint32_t> LDeux = {LFievre, LToux};
  auto r = Supports<IResultatOperationTableau>(
      Symptomes->SupprimerTableau(LDeux, OOT_ContinuerSiErreur));
  // Stops the test here if the result offers no such interface, since r is dereferenced just
  // below.
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetNbErreurs(), 1);
  EXPECT_EQ(r->GetNbSucces(), 1);
  EXPECT_TRUE(B()->XiSymptomeMedical()->ArticleExiste(LFievre));
  EXPECT_FALSE(B()->XiSymptomeMedical()->ArticleExiste(LToux));
}

}  // namespace essai_listes_infirmerie
}  // namespace tessaron
