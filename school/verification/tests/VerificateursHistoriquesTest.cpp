// The verifiers of the history: results whose father flag disagrees with
// their tree joined to the father of their key, a history pupil without
// date of birth joined to its one present namesake, through a pupils'
// service that restores (or not) the history pupil.
#include <gtest/gtest.h>

#include "school/interfaces/grading/ServiceSco_Historique.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/model/grading/ArithmetiqueNotes.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/structure/TableSco_Matiere.h"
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

// The history service writes the table; a call named in the journal's
// failures raises.
class THistoriquesEssai : public essai_structure::TDouble,
                          public TNonApplicable_IServiceHistorique {
 public:
  TS_CLASSE(THistoriquesEssai, essai_structure::TDouble)
  TS_INTERFACES(IServiceHistorique)
  using TDouble::TDouble;
  void Modifier(uint32_t n, TypeHistorique& h) override {
    J->Noter("Historique.Modifier " + N(n));
    B->XiHistorique()->Modifier(n, h);
  }
  void ModifierIdentPere(uint32_t n, uint32_t AIdentPere) override {
    J->Noter("Historique.ModifierIdentPere " + N(n) + " " + N(AIdentPere));
    TypeHistorique h = B->XiHistorique()->Article(n);
    h.IdentHistoriquePere = AIdentPere;
    h.EstPere = AIdentPere == h.Ident;
    B->XiHistorique()->Modifier(n, h);
  }
};

class VerificateursHistoriques : public ::testing::Test {
 protected:
  VerificateursHistoriques() {
    essai_structure::SubstituerDouble<IServiceEleve, TElevesRestaurationEssai>(&E.Proxies, B(),
                                                                               &E.Journal);
    essai_structure::SubstituerDouble<IServiceHistorique, THistoriquesEssai>(&E.Proxies, B(),
                                                                             &E.Journal);
  }
  TXiHistorique* H() { return B()->XiHistorique(); }
  // A result of the pupil in 2020 for a subject of its own, averages
  // AMoyenne (pupil) and AMoyenne + 1 (class); its father AIdentPere (0:
  // itself).
  uint32_t Resultat(uint32_t AEleve, bool AEstPere, uint32_t AIdentPere, uint32_t AMoyenne,
                    uint32_t AOccurrence = 1) {
    TypeMatiere m;
    B()->XiMatiere()->ValeursParDefaut(m);
    m.Code = U(std::to_string(++FMatieres));
    m.Libelle = u"M" + m.Code;
    TypeHistorique h;
    h.Annee = 2020;
    h.NumeroEleve = AEleve;
    h.NumeroMatiere = B()->XiMatiere()->CreerArticle(m);
    h.Occurrence = AOccurrence;
    h.MoyenneEleve = note::ComposerNote(AMoyenne, 0);
    h.MoyenneClasse = note::ComposerNote(AMoyenne + 1, 0);
    const uint32_t n = H()->CreerArticle(h);
    h = H()->Article(n);
    h.EstPere = AEstPere;
    h.IdentHistoriquePere = AIdentPere ? AIdentPere : h.Ident;
    H()->Modifier(n, h);
    return n;
  }
  uint32_t Ident(uint32_t n) { return H()->Article(n).Ident; }
  uint32_t PereDe(uint32_t n) {
    return H()->GetNumeroParIdent(H()->Article(n).IdentHistoriquePere);
  }
  int FMatieres = 0;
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

// A child that others name as their father: it and they join the father
// of their key, whose averages absorb theirs (weight 1 for the father, the
// occurrences for each child, in ascending number) and whose subject,
// differing, is cleared.
TEST_F(VerificateursHistoriques, FilsNommeCommePereRattacheAvecSesFils) {
  const uint32_t e = Eleve(u"MARTIN", 38000);
  const uint32_t p = Resultat(e, true, 0, 10);
  const uint32_t x = Resultat(e, false, Ident(p), 14);
  const uint32_t a = Resultat(e, false, Ident(x), 16);
  const uint32_t b = Resultat(e, false, Ident(x), 8, 2);
  const UString r = Corriger(u"TVerificateurHistorique");
  EXPECT_NE(r.find(u"Valeur EstPere Incohérente dans l'Historique année 2020 matiere 2 /M2 "
                   u"élève MARTIN Jean "),
            UString::npos)
      << VersUtf8(r);
  EXPECT_NE(r.find(u"Article historique " + U(std::to_string(x)) + u" corrigé année 2020 "),
            UString::npos)
      << VersUtf8(r);
  EXPECT_NE(r.find(u" ajout de l'historique " + U(std::to_string(b)) + u" à l'historique parent " +
                   U(std::to_string(p)) + u" année 2020"),
            UString::npos);
  for (uint32_t n : {x, a, b}) {
    EXPECT_EQ(PereDe(n), p) << n;
    EXPECT_FALSE(H()->Article(n).EstPere) << n;
  }
  // (10 + 14) / 2 = 12, (12 + 16) / 2 = 14, (14 + 2 * 8) / 3 = 10.
  EXPECT_EQ(H()->Article(p).MoyenneEleve, note::ComposerNote(10, 0));
  EXPECT_EQ(H()->Article(p).MoyenneClasse, note::ComposerNote(11, 0));
  EXPECT_EQ(H()->Article(p).NumeroMatiere, 0u);
  EXPECT_TRUE(H()->Article(p).EstPere);
  // Nothing left for a second pass.
  EXPECT_EQ(Corriger(u"TVerificateurHistorique"), u"");
}

// A father that names another record: the first father of its key, by
// number, becomes its father, which may be itself.
TEST_F(VerificateursHistoriques, PereQuiNommeUnAutre) {
  const uint32_t e = Eleve(u"MARTIN", 38000);
  struct TCas {
    const char* Nom;
    bool FauxPereDAbord;
  };
  for (const TCas c : {TCas{"après le vrai père", false}, TCas{"avant le vrai père", true}}) {
    SCOPED_TRACE(c.Nom);
    for (uint32_t n : H()->GetNumerosArticles()) H()->DoSupprimer(n);
    uint32_t q = 0, f = 0;
    if (c.FauxPereDAbord) {
      q = Resultat(e, true, 0, 10);
      f = Resultat(e, true, 0, 12);
      TypeHistorique h = H()->Article(q);
      h.IdentHistoriquePere = Ident(f);
      H()->Modifier(q, h);
    } else {
      f = Resultat(e, true, 0, 12);
      q = Resultat(e, true, Ident(f), 10);
    }
    const UString r = Corriger(u"TVerificateurHistorique");
    EXPECT_NE(r.find(u"Valeur EstPere Incohérente"), UString::npos) << VersUtf8(r);
    EXPECT_EQ(PereDe(q), c.FauxPereDAbord ? q : f);
    EXPECT_EQ(H()->Article(q).EstPere, c.FauxPereDAbord);
    EXPECT_TRUE(H()->Article(f).EstPere);
  }
}

// A refused write is reported, the record left as it was, and the
// correction not tried again.
TEST_F(VerificateursHistoriques, ModificationRefuseeLaisseLHistorique) {
  const uint32_t e = Eleve(u"MARTIN", 38000);
  const uint32_t p = Resultat(e, true, 0, 10);
  const uint32_t x = Resultat(e, false, Ident(p), 14);
  const uint32_t a = Resultat(e, false, Ident(x), 16);
  E.Journal.Echecs = {"Historique.Modifier " + std::to_string(x)};
  const UString r = Corriger(u"TVerificateurHistorique");
  EXPECT_EQ(Occurrences(r, u"EXCEPTION SUR CORRECTION"), 1u) << VersUtf8(r);
  EXPECT_EQ(PereDe(a), x);
  EXPECT_EQ(H()->Article(p).MoyenneEleve, note::ComposerNote(10, 0));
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
