// The verifiers of the history: a history pupil without date of birth
// joined to its one present namesake, through a pupils' service that
// restores (or not) the history pupil.
#include <gtest/gtest.h>

#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/structure/tests/EcoleEssai.h"
#include "school/verification/DeclarationVerificateur.h"

namespace tessaron {
namespace {

using essai_structure::TEcoleEssai;

// The restoring joins the pupil's history namesake (deleted here) unless
// the journal names "Eleve.SansRestauration".
class TElevesRestaurationEssai : public essai_structure::TDouble,
                                 public TNonApplicable_IServiceEleve {
 public:
  TS_CLASSE(TElevesRestaurationEssai, essai_structure::TDouble)
  TS_INTERFACES(IServiceEleve)
  using TDouble::TDouble;
  void ModifierSurModele(uint32_t n, TypeEleve& e, bool ARestaurer, bool, bool, bool,
                         bool) override {
    J->Noter("Eleve.ModifierSurModele " + N(n) + " " + std::to_string(ARestaurer));
    B->XiEleve()->Modifier(n, e);
    if (!ARestaurer || J->Echecs.contains("Eleve.SansRestauration")) return;
    for (uint32_t h : B->XiEleveHistorique()->GetNumerosArticles())
      if (B->XiEleveHistorique()->Article(h).Nom == e.Nom) B->XiEleveHistorique()->DoSupprimer(h);
  }
  void ModifierDateNaissance(uint32_t n, TDateTime ADate) override {
    J->Noter("Eleve.ModifierDateNaissance " + N(n));
    TypeEleve e = B->XiEleve()->Article(n);
    e.InfoNaissance.Date = ADate;
    B->XiEleve()->Modifier(n, e);
  }
};

class VerificateursHistoriques : public ::testing::Test {
 protected:
  VerificateursHistoriques() {
    essai_structure::SubstituerDouble<IServiceEleve, TElevesRestaurationEssai>(&E.Proxies, B(),
                                                                               &E.Journal);
  }
  TBaseXiSco* B() { return &*E.Base; }
  UString Corriger(const char16_t* AVerificateur) {
    const TDeclarationVerificateur* d = VerificateurDeclare(AVerificateur);
    EXPECT_NE(d, nullptr);
    if (!d) return u"";
    auto v = Nouveau<TVerificateurTableSco>(B(), TableDeclaree(B(), d->Table), *d);
    auto o = CreerOptionsVerification(COptVerifCorriger | COptVerifExplicite | COptVerifManuelle);
    const UString r = TexteCompletErreur(v->VerifierReferencements(o, nullptr));
    return r + TexteCompletErreur(v->VerifierSpecifiques(o, nullptr));
  }
  // A current pupil, entered AJours days before the year's first date.
  uint32_t Eleve(const char16_t* ANom, double ANaissance, double AJours = 10) {
    TypeEleve e;
    B()->XiEleve()->InitialiserArticle(&e);
    e.Nom = ANom;
    e.Prenom = u"Jean";
    e.InfoNaissance.Date = ANaissance;
    e.DateEntreeEtablissement = B()->ParametresAnnee()->GetPremiereDate().Valeur - AJours;
    return E.Refs.Creer(B()->XiEleve(), e);
  }
  uint32_t EleveHistorique(const char16_t* ANom) {
    TypeEleveHistorique h;
    h.Nom = ANom;
    h.Prenom = u"Jean";
    return B()->XiEleveHistorique()->CreerArticle(h);
  }
  static size_t Occurrences(const UString& ATexte, UStringView AMot) {
    size_t n = 0;
    for (size_t p = ATexte.find(AMot); p != UString::npos; p = ATexte.find(AMot, p + 1)) ++n;
    return n;
  }
  TEcoleEssai E;
};

TEST_F(VerificateursHistoriques, EleveHistoriqueSansNaissanceRattache) {
  const uint32_t e = Eleve(u"MARTIN", 38000);
  const uint32_t h = EleveHistorique(u"MARTIN");
  const UString r = Corriger(u"TVerificateurEleveHistorique");
  EXPECT_NE(
      r.find(u"MARTIN Jean existe dans la table historique avec une date de naissance à zéro"),
      UString::npos)
      << VersUtf8(r);
  EXPECT_NE(r.find(u"MARTIN Jean Correction effectuée"), UString::npos);
  EXPECT_FALSE(B()->XiEleveHistorique()->ArticleExiste(h));
  EXPECT_EQ(B()->XiEleve()->Article(e).InfoNaissance.Date.Valeur, 38000);
  EXPECT_EQ(E.Journal.De("Eleve."),
            (std::vector<std::string>{"Eleve.ModifierSurModele " + std::to_string(e) + " 1",
                                      "Eleve.ModifierDateNaissance " + std::to_string(e)}));
}

TEST_F(VerificateursHistoriques, HomonymesSignalesSansCorrection) {
  Eleve(u"DUPONT", 38000);
  Eleve(u"DUPONT", 39000);
  // Entered after the year's first date: not present, nothing to say.
  Eleve(u"ABSENT", 38000, -10);
  const uint32_t h = EleveHistorique(u"DUPONT");
  EleveHistorique(u"ABSENT");
  const UString r = Corriger(u"TVerificateurEleveHistorique");
  EXPECT_EQ(Occurrences(r, u"DUPONT Jean 2 fois dans la table des élèves Correction impossible"),
            1u)
      << VersUtf8(r);
  EXPECT_EQ(r.find(u"ABSENT"), UString::npos) << VersUtf8(r);
  EXPECT_TRUE(B()->XiEleveHistorique()->ArticleExiste(h));
  EXPECT_TRUE(E.Journal.De("Eleve.").empty());
}

// A service that does not join the history pupil: the loop ends at the
// framework's cap, with its line.
TEST_F(VerificateursHistoriques, RestaurationSansEffetFinitAuPlafond) {
  E.Journal.Echecs = {"Eleve.SansRestauration"};
  const uint32_t e = Eleve(u"LEROY", 38000);
  EleveHistorique(u"LEROY");
  const UString r = Corriger(u"TVerificateurEleveHistorique");
  EXPECT_EQ(Occurrences(r, u"LEROY Jean Correction effectuée"), CNbMaxCorrectionsVerification);
  EXPECT_NE(r.find(U(std::to_string(CNbMaxCorrectionsVerification))), UString::npos);
  EXPECT_EQ(B()->XiEleve()->Article(e).InfoNaissance.Date.Valeur, 38000);
}

TEST_F(VerificateursHistoriques, ClasseHistoriqueSansNiveau) {
  TypeNiveau v;
  B()->XiNiveau()->ValeursParDefaut(v);
  v.Libelle = u"Perdu";
  TypeClasseHistorique c;
  c.Nom = u"6A 2020";
  c.NumeroNiveau = E.Refs.Creer(B()->XiNiveau(), v);
  const uint32_t n = B()->XiClasseHistorique()->CreerArticle(c);
  B()->XiNiveau()->DoSupprimer(c.NumeroNiveau);
  const UString r = Corriger(u"TVerificateurClasseHistorique");
  EXPECT_NE(r.find(u"Modification article effectuée"), UString::npos) << VersUtf8(r);
  EXPECT_EQ(B()->XiClasseHistorique()->Article(n).NumeroNiveau, 0u);
}

}  // namespace
}  // namespace tessaron
