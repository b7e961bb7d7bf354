// A pass that only checks, over a graded base with a fault for many of
// the grading rules, calls no service and changes no record.
#include <gtest/gtest.h>

#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/verification/tests/NotationEssai.h"

namespace tessaron {
namespace essai_notation_verifiee {
namespace {

using VerificationNotationSansCorrection = TEcoleNotee;

TEST_F(VerificationNotationSansCorrection, RienNeChange) {
  // Grading services: a missing part, a lost father, a sub-subject out of
  // its father's subject.
  const uint32_t s = Service(GS_Matiere, Francais, 0, G, P1);
  Service(GS_Matiere, Francais, C1, G, P1, s);
  const uint32_t LPerdu = Service(GS_Matiere, Maths, C1, G, P2);
  EcrirePere(LPerdu, 0x7FFFFF);
  const uint32_t w = Service(GS_Matiere, Francais, C2, 0, P2);
  Service(GS_SousMatiere, SousMatiere(Maths, u"Calcul"), C2, 0, P2, w);
  // A test to move, a mark out of class, a bad mask and coefficient.
  const uint32_t e = Eleve(u"A");
  DansClasse(e, C2);
  const uint32_t d = Devoir(Service(GS_Matiere, Maths, C2, 0, P1));
  Note(d, e, 12 * 256);
  RelationDevoir(d, w, Periodes[0]);
  const uint32_t n = Note(d, Eleve(u"SANS CLASSE"), 0xFFFF);
  TypeMasqueNote m;
  m.NumeroNoteDEleve = n;
  m.Masque = 7;
  B()->XiMasqueNote()->CreerArticle(m);
  TypeCoefficientGeneral k;
  B()->XiCoefficientGeneral()->ValeursParDefaut(k);
  k.NumeroClasse = C1;
  k.NumeroMatiere = Maths;
  k.NumeroPeriodeNotation = Periodes[0];
  k.Coefficient = 0xFFFF;
  Refs.Creer(B()->XiCoefficientGeneral(), k);
  // Homework after the year.
  TypeTravailAFaire t;
  B()->XiTravailAFaire()->ValeursParDefaut(t);
  t.Date = TDateTime(B()->ParametresAnnee()->GetDerniereDate().Valeur + 3);
  Refs.Creer(B()->XiTravailAFaire(), t);

  std::vector<std::pair<TXiClientServeur_*, std::vector<uint32_t>>> LAvant;
  for (TXiClientServeur_* x : B()->Tables()) LAvant.emplace_back(x, x->GetNumerosArticles());
  const TypeService LPerduAvant = T()->Article(LPerdu);
  const uint32_t LServiceDuDevoir = B()->XiDevoir()->Article(d).NumeroService;

  UString LRapport;
  for (const char16_t* v :
       {u"TVerificateurService", u"TVerificateurRelationDevoirService", u"TVerificateurNoteDEleve",
        u"TVerificateurMasqueNote", u"TVerificateurCoefficientGeneral",
        u"TVerificateurTravailAFaire", u"TVerificateurConseilDeClasse"})
    LRapport += Passe(v, false);
  EXPECT_FALSE(LRapport.empty());
  EXPECT_TRUE(Journal.Appels.empty()) << Journal.Appels.front();
  for (const auto& [x, a] : LAvant)
    EXPECT_EQ(x->GetNumerosArticles(), a) << VersUtf8(UString(x->ClassName()));
  EXPECT_EQ(T()->Article(LPerdu).IdentServicePere, LPerduAvant.IdentServicePere);
  EXPECT_EQ(B()->XiDevoir()->Article(d).NumeroService, LServiceDuDevoir);
}

}  // namespace
}  // namespace essai_notation_verifiee
}  // namespace tessaron
