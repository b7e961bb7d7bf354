// The report-book services on a small school: the load of a "Livrets.xml"
// of the tests' own, the other teachings, a teaching's move to another
// kind, the evaluations of items that are not evaluable, the deletion
// cascades of teachings and coefficient sets.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "essais/DossierEssai.h"
#include "foundation/noyau/Anomalies.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/serialisation/Resultat.h"
#include "school/interfaces/grading/ServiceSco_EnseignementLivretScolaire.h"
#include "school/interfaces/grading/ServiceSco_EvaluationLivretScolaire.h"
#include "school/interfaces/grading/ServiceSco_JeuCoefficient.h"
#include "school/interfaces/grading/ServiceSco_LivretScolaire.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/structure/tests/EcoleEssai.h"
#include "school/teaching/LivretsXml.h"
#include "school/teaching/tests/LivretEssai.h"

namespace tessaron {
namespace essai_livret_scolaire {

using V = std::vector<uint32_t>;

constexpr const char* KLivrets = R"(<?xml version="1.0" encoding="UTF-8"?>
<livrets>
  <filiere nom="1G">
    <genre genre="Commun">
      <ens nom="MATHÉMATIQUES"><item>Calculer</item><item/><item>Raisonner</item></ens>
      <ens nom="NOUVELLE"><item>Lire</item></ens>
    </genre>
    <genre genre="commun"><ens nom="IGNORÉE"><item>Rien</item></ens></genre>
    <genre genre="LV"><ens nom="ANGLAIS"/></genre>
  </filiere>
  <autres><filiere nom="INCONNUE"><g genre="Commun"><ens nom="ORPHELINE"><item>X</item></ens></g></filiere></autres>
</livrets>
)";

// Joins a school base to a test folder for the XML file. Two settings outlive a fixture object,
// the path of the report-book file and the anomaly handler; they are set on the way in and put
// back by the destructor.
class LivretScolaire : public essai::DossierEssai {
 protected:
  LivretScolaire() : L(&*E.Base, E.Refs) {
    // The lambda captures nothing, so it reaches its list through the static Traces(). The handler
    // it replaces is kept for the destructor.
    FAncien = InstallerGestionnaireAnomalie([](const UString& t) { Traces().push_back(t); });
    // The list is static and still holds what an earlier test traced; without this, the checks on
    // the number of traces would depend on the order of the tests.
    Traces().clear();
    // This label and the one of Maths are spelt as in KLivrets, which lets the load find both rows
    // instead of treating them as unknown.
    F = L.Filiere(u"1G");
    Maths = L.MetaMatiere(u"MATHÉMATIQUES");
  }
  // Sets the path only. The file does not exist until a test calls EcrireLivrets, and the
  // missing-file test relies on that.
  void SetUp() override {
    DossierEssai::SetUp();
    FichierLivretsEssai() = CheminU("Livrets.xml");
  }
  // Without these two steps, later code in the same process would keep this test's path and go on
  // adding its anomalies to Traces().
  ~LivretScolaire() override {
    FichierLivretsEssai().clear();
    InstallerGestionnaireAnomalie(FAncien);
  }
  static std::vector<UString>& Traces() {
    static std::vector<UString> t;
    return t;
  }
  // The name must be the one given in SetUp, or the load would look at another file and find
  // nothing.
  void EcrireLivrets(const std::string& ATexte) { Ecrire("Livrets.xml", ATexte); }
  // (course, meta-subject label, kind, rank) of every teaching.
  std::set<std::tuple<uint32_t, std::string, int, int32_t>> Enseignements() {
    // A set, so that the comparison does not depend on the order in which the teachings were
    // created.
    std::set<std::tuple<uint32_t, std::string, int, int32_t>> r;
    auto* t = E.Base->XiEnseignementLivretScolaire();
    for (uint32_t n : t->GetNumerosArticles()) {
      const auto& e = t->Article(n);
      r.insert({e.NumeroFiliere,
                VersUtf8(E.Base->XiMetaMatiere()->Article(e.NumeroMetaMatiere).Libelle),
                int(e.GenreEnseignement), e.RangAffichage});
    }
    return r;
  }
  // A cheap fingerprint: the last identifiers of the teachings, items and meta-subjects. Equal
  // texts before and after a call show that it added no row to these tables. A changed field does
  // not appear here and needs a check of its own.
  std::string Etat() {
    return std::to_string(E.Base->XiEnseignementLivretScolaire()->DernierIdent()) + " " +
           std::to_string(E.Base->XiItemLivretScolaire()->DernierIdent()) + " " +
           std::to_string(E.Base->XiMetaMatiere()->DernierIdent());
  }
  IPtr<IServiceLivretScolaire> Livret() { return E.Service<IServiceLivretScolaire>(); }
  // Reads the table at each call, so a test sees the rank as it stands after a move and not the
  // one given at creation.
  int32_t Rang(uint32_t AEnseignement) {
    return E.Base->XiEnseignementLivretScolaire()->Article(AEnseignement).RangAffichage;
  }

  // Must stay declared before L: members are built in declaration order, and L's constructor takes
  // this object's base and references.
  essai_structure::TEcoleEssai E;
  essai_livret::TLivretEssai L;
  TGestionnaireAnomalie FAncien = nullptr;
  uint32_t F = 0, Maths = 0;
};

TEST_F(LivretScolaire, TheLoadCreatesWhatIsMissingOnce) {
  EcrireLivrets(KLivrets);
  Livret()->SynchroniserBaseDepuisXml();
  using T = std::tuple<uint32_t, std::string, int, int32_t>;
  // The display rank starts again at 1 in each kind: "NOUVELLE" is second among the common ones,
  // "ANGLAIS" first in its own. "ANGLAIS" also shows that a teaching without items is created.
  EXPECT_EQ(Enseignements(), (std::set<T>{{F, "MATHÉMATIQUES", int(EnsCommun), 1},
                                          {F, "NOUVELLE", int(EnsCommun), 2},
                                          {F, "ANGLAIS", int(EnsLV), 1}}));
  auto* ens = E.Base->XiEnseignementLivretScolaire();
  // Searched with the fixture's own Maths number, so it is found only if the load reused the
  // existing meta-subject instead of making a second one with the same label.
  const uint32_t T1 = ens->ChercherEnseignement(F, Maths, EnsCommun);
  // The empty item keeps its place: ranks 1 and 3.
  std::vector<std::pair<int32_t, std::string>> LItems;
  for (uint32_t i : E.Base->XiItemLivretScolaire()->ListerItemsDeLEnseignement(T1))
    LItems.push_back({E.Base->XiItemLivretScolaire()->Article(i).RangAffichage,
                      VersUtf8(E.Base->XiItemLivretScolaire()->Article(i).Libelle)});
  EXPECT_EQ(LItems,
            (std::vector<std::pair<int32_t, std::string>>{{1, "Calculer"}, {3, "Raisonner"}}));
  // A wrong-case kind is skipped with what it holds; a course the base does
  // not have gives no teaching, but its meta-subjects are made.
  auto* metas = E.Base->XiMetaMatiere();
  EXPECT_EQ(metas->ChercherMetaMatiere(u"IGNORÉE", false), 0u);
  EXPECT_NE(metas->ChercherMetaMatiere(u"ORPHELINE", false), 0u);

  // A reload creates nothing and changes no wording.
  const std::string LAvant = Etat();
  // Replaces the first "Calculer" alone, the item of rank 1. The teaching and the rank stay the
  // same, so the reload meets an item it already has, under another wording.
  EcrireLivrets(
      std::string(KLivrets).replace(std::string(KLivrets).find("Calculer"), 8, "Compter"));
  Livret()->SynchroniserBaseDepuisXml();
  EXPECT_EQ(Etat(), LAvant);
  // Etat() cannot show a changed label, hence this direct look at the item of rank 1, which keeps
  // its first wording.
  EXPECT_EQ(E.Base->XiItemLivretScolaire()
                ->Article(E.Base->XiItemLivretScolaire()->ChercherItem(T1, 1))
                .Libelle,
            u"Calculer");
  // Neither the skipped kind nor the unknown course counts as an anomaly.
  EXPECT_TRUE(Traces().empty());
}

TEST_F(LivretScolaire, AFileThatIsMissingOrDoesNotReadChangesNothing) {
  const std::string LAvant = Etat();
  Livret()->SynchroniserBaseDepuisXml();  // no file
  EXPECT_EQ(Etat(), LAvant);
  // An absent file is passed over in silence, whereas one that does not read leaves a trace, as
  // checked below.
  EXPECT_TRUE(Traces().empty());

  // Cut inside the second teaching: the first is not created either.
  const std::string LTexte(KLivrets);
  EcrireLivrets(LTexte.substr(0, LTexte.find("<ens nom=\"NOUVELLE\">") + 10));
  Livret()->SynchroniserBaseDepuisXml();
  // The first teaching is complete in the cut text, so equality here shows that a file is taken
  // whole or not at all.
  EXPECT_EQ(Etat(), LAvant);
  // ASSERT, because the next check reads the first trace and must not run on an empty list.
  ASSERT_EQ(Traces().size(), 1u);
  EXPECT_NE(VersUtf8(Traces()[0]).find("ligne 6"), std::string::npos) << VersUtf8(Traces()[0]);

  // Called directly, the reader throws to its caller; through the service, the cut file above
  // ended in a trace instead. The size is one byte more than the constant.
  EXPECT_THROW(LireLivrets(std::string(KTailleMaximaleLivrets + 1, ' ')), EConvertError);
}

TEST_F(LivretScolaire, OtherTeachingsOnceAndTheST2SExtras) {
  // Has its own origin of creation, while F keeps the helper's default OCF_Utilisateur; the two
  // courses are then compared for what they receive.
  const uint32_t ST2S = L.Filiere(u"1ST2S", OCF_Pre_Lycee_1ereST2S);
  // Left without any teaching: the last check shows that such a course receives none.
  const uint32_t LVide = L.Filiere(u"VIDE");
  L.Enseignement(F, Maths, EnsCommun, 1);
  L.Enseignement(ST2S, Maths, EnsCommun, 1);
  Livret()->AjouterAutresEnseignements();
  // Taken after the first call and not before it, so the comparison isolates the second call,
  // which must add nothing.
  const std::string LAvant = Etat();
  Livret()->AjouterAutresEnseignements();
  EXPECT_EQ(Etat(), LAvant);

  auto* ens = E.Base->XiEnseignementLivretScolaire();
  std::vector<std::pair<std::string, int32_t>> LST2S;
  for (uint32_t n : ens->ListerEnseignementsDeLaFiliereEtDuGenre(ST2S, EnsAutres))
    LST2S.push_back(
        {VersUtf8(E.Base->XiMetaMatiere()->Article(ens->Article(n).NumeroMetaMatiere).Libelle),
         ens->Article(n).RangAffichage});
  // One teaching that F receives too, plus two extras. ASSERT protects the reads of positions 1
  // and 2.
  ASSERT_EQ(LST2S.size(), 3u);
  EXPECT_EQ(LST2S[1], (std::pair<std::string, int32_t>{"ACCOMPAGNEMENT PERSONNALISÉ", 2}));
  EXPECT_EQ(LST2S[2], (std::pair<std::string, int32_t>{"VIE DE CLASSE", 3}));
  const V LAutres = ens->ListerEnseignementsDeLaFiliereEtDuGenre(F, EnsAutres);
  ASSERT_EQ(LAutres.size(), 1u);
  // Both courses point to the same meta-subject, so it is shared and not created once for each
  // course.
  EXPECT_EQ(ens->Article(LAutres[0]).NumeroMetaMatiere,
            ens->Article(ens->ListerEnseignementsDeLaFiliereEtDuGenre(ST2S, EnsAutres)[0])
                .NumeroMetaMatiere);
  EXPECT_EQ(ens->Article(LAutres[0]).RangAffichage, 1);
  EXPECT_TRUE(ens->ListerEnseignementsDeLaFiliere(LVide).empty());
}

TEST_F(LivretScolaire, AMoveKeepsBothKindsDenseAndTheCorrespondencesFollow) {
  V A, B;
  // Ranks 1 to 4, with Maths at rank 2: taking a row from the middle leaves rows on both sides,
  // which shows that only the later ones shift.
  for (int32_t r = 1; r <= 4; ++r)
    A.push_back(L.Enseignement(F, r == 2 ? Maths : L.MetaMatiere(u"A" + U(std::to_string(r))),
                               EnsCommun, r));
  for (int32_t r = 1; r <= 3; ++r)
    B.push_back(L.Enseignement(F, L.MetaMatiere(u"B" + U(std::to_string(r))), EnsLV, r));
  const uint32_t C = L.Classe(u"1A");
  // Both pupils are in the same class and differ by their course of study, so the class alone
  // cannot explain which correspondence follows the move.
  const uint32_t LEleve = L.Eleve(u"UN", F, C), LAutre = L.Eleve(u"AUTRE", L.Filiere(u"2G"), C);
  const uint32_t S = L.Service(L.Matiere(u"Maths", Maths), C);
  auto* cor = E.Base->XiCorrespondanceLivretScolaire();
  // The two rows differ only by the pupil, the last value.
  TypeCorrespondanceLivretScolaire c1{0, Maths, EnsCommun, S, LEleve},
      c2{0, Maths, EnsCommun, S, LAutre};
  const uint32_t K1 = cor->CreerArticle(c1), K2 = cor->CreerArticle(c2);

  auto s = E.Service<IServiceEnseignementLivretScolaire>();
  const uint32_t T = A[1];
  s->DeplacerVersGenreEnseignementEtRangAffichage(T, EnsLV, 0);      // rank 0: nothing
  s->DeplacerVersGenreEnseignementEtRangAffichage(T, EnsCommun, 1);  // its own kind: nothing
  s->DeplacerVersGenreEnseignementEtRangAffichage(9999, EnsLV, 1);   // unknown: nothing
  // The three calls above return without an exception, so a caller cannot tell from them that
  // nothing was moved.
  EXPECT_EQ(Rang(T), 2);
  // Both kinds are renumbered. In the one left, ranks 3 and 4 become 2 and 3 to close the gap; in
  // the one entered, ranks 1, 2 and 3 become 2, 3 and 4 to make room at 1.
  s->DeplacerVersGenreEnseignementEtRangAffichage(T, EnsLV, 1);
  auto* ens = E.Base->XiEnseignementLivretScolaire();
  // The lists come back in rank order, so comparing them checks the membership and the order
  // together.
  EXPECT_EQ(ens->ListerEnseignementsDeLaFiliereEtDuGenre(F, EnsCommun), (V{A[0], A[2], A[3]}));
  EXPECT_EQ(ens->ListerEnseignementsDeLaFiliereEtDuGenre(F, EnsLV), (V{T, B[0], B[1], B[2]}));
  EXPECT_EQ((std::vector<int32_t>{Rang(A[0]), Rang(A[2]), Rang(A[3])}),
            (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ((std::vector<int32_t>{Rang(T), Rang(B[0]), Rang(B[1]), Rang(B[2])}),
            (std::vector<int32_t>{1, 2, 3, 4}));
  // The course's pupils follow; a pupil of another course does not.
  EXPECT_EQ(cor->GetGenreEnseignement(K1), EnsLV);
  EXPECT_EQ(cor->GetGenreEnseignement(K2), EnsCommun);

  // Into an empty kind, past the last rank: there as asked.
  s->DeplacerVersGenreEnseignementEtRangAffichage(A[0], EnsSpecialite, 9);
  EXPECT_EQ(ens->GetGenreEnseignement(A[0]), EnsSpecialite);
  // The asked rank is kept as given and not brought down to 1, so a kind can start at a rank other
  // than 1 after such a move.
  EXPECT_EQ(Rang(A[0]), 9);
  // The kind left behind is closed up again: ranks 2 and 3 become 1 and 2.
  EXPECT_EQ((std::vector<int32_t>{Rang(A[2]), Rang(A[3])}), (std::vector<int32_t>{1, 2}));
}

TEST_F(LivretScolaire, ItemsOfOtherTeachingsAreNeverEvaluated) {
  const uint32_t C = L.Classe(u"1A");
  const uint32_t E1 = L.Eleve(u"UN", F, C), E2 = L.Eleve(u"DEUX", F, C),
                 E3 = L.Eleve(u"TROIS", F, C);
  const uint32_t LAutres =
      L.Item(L.Enseignement(F, L.MetaMatiere(u"AUTRE"), EnsAutres, 1), 1, u"Projet");
  const uint32_t LItem = L.Item(L.Enseignement(F, Maths, EnsCommun, 1), 1, u"Calculer");
  auto s = E.Service<IServiceEvaluationLivretScolaire>();
  auto* t = E.Base->XiEvaluationLivretScolaire();

  uint32_t n = 0;
  s->Creer(E1, LAutres, 3, n);
  // Refused without an exception: the number still at 0 is the caller's only sign that no
  // evaluation was made.
  EXPECT_EQ(n, 0u);
  // Starts with a value so that the check below proves the call empties the output list even when
  // it creates nothing.
  std::vector<uint32_t> LCrees{77};
  const V LTous{E1, E2, E3};
  // A null result, not a result holding errors: the array call treats such an item as nothing to
  // do.
  EXPECT_EQ(s->CreerTableau(LTous, LAutres, 3, OOT_ContinuerSiErreur, LCrees), nullptr);
  EXPECT_TRUE(LCrees.empty());
  EXPECT_EQ(t->NbArticles(), 0);
  EXPECT_THROW(s->Creer(E1, 9999, 3, n), Exception);  // an unknown item is refused

  // An evaluation of an item whose teaching moves to EnsAutres is kept but
  // no longer changed.
  s->Creer(E1, LItem, 2, n);
  ASSERT_NE(n, 0u);
  const uint32_t LEvaluation = n;
  // One pupil already evaluated: the whole array is refused, nothing made.
  EXPECT_THROW(s->CreerTableau(LTous, LItem, 4, OOT_AnnulerSiErreur, LCrees), EResultat);
  // Still the one evaluation of E1: nothing was kept for the other two pupils, although they had
  // none.
  EXPECT_EQ(t->NbArticles(), 1);
  // With this option E1, already evaluated, becomes the single reported error while E2 and E3 are
  // created: two new numbers, and 1 + 2 = 3 rows in the table.
  IPtr<IResultat> r = s->CreerTableau(LTous, LItem, 4, OOT_ContinuerSiErreur, LCrees);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetNombreResultats(), 1);
  EXPECT_EQ(LCrees.size(), 2u);
  EXPECT_TRUE(std::is_sorted(LCrees.begin(), LCrees.end()));
  EXPECT_EQ(t->NbArticles(), 3);

  // A copy of the row, changed and written straight to the table. The move service is bypassed on
  // purpose, so that the new kind is the only difference the evaluation service meets.
  TypeEnseignementLivretScolaire e = E.Base->XiEnseignementLivretScolaire()->Article(
      E.Base->XiItemLivretScolaire()->Article(LItem).NumeroEnseignementLivretScolaire);
  e.GenreEnseignement = EnsAutres;
  // Rank 1 of this kind is already held by the teaching made at the start of the test.
  e.RangAffichage = 2;
  E.Base->XiEnseignementLivretScolaire()->Modifier(
      E.Base->XiItemLivretScolaire()->Article(LItem).NumeroEnseignementLivretScolaire, e);
  s->Modifier(LEvaluation, 5);
  // The call with 5 raised nothing, yet the value is still the 2 given at creation.
  EXPECT_EQ(t->Article(LEvaluation).Evaluation, 2);
}

TEST_F(LivretScolaire, DeletionsTakeWhatDependsOnThem) {
  const uint32_t C = L.Classe(u"1A");
  const uint32_t E1 = L.Eleve(u"UN", F, C);
  const uint32_t T1 = L.Enseignement(F, Maths, EnsCommun, 1);
  const uint32_t T2 = L.Enseignement(F, L.MetaMatiere(u"B"), EnsCommun, 2);
  const uint32_t T3 = L.Enseignement(F, L.MetaMatiere(u"C"), EnsCommun, 3);
  // Each item receives an evaluation below, so the deletion has to go down two levels, from the
  // teaching to its items and from these to their evaluations.
  const uint32_t I1 = L.Item(T2, 1, u"Un"), I2 = L.Item(T2, 2, u"Deux");
  uint32_t n = 0;
  E.Service<IServiceEvaluationLivretScolaire>()->Creer(E1, I1, 1, n);
  E.Service<IServiceEvaluationLivretScolaire>()->Creer(E1, I2, 1, n);
  E.Service<IServiceEnseignementLivretScolaire>()->Supprimer(T2);
  EXPECT_FALSE(E.Base->XiEnseignementLivretScolaire()->ArticleExiste(T2));
  // A count of zero is enough, since all the items and evaluations in the base hung from T2.
  EXPECT_EQ(E.Base->XiItemLivretScolaire()->NbArticles(), 0);
  EXPECT_EQ(E.Base->XiEvaluationLivretScolaire()->NbArticles(), 0);
  // Unlike a move to another kind, a deletion does not renumber the teachings that remain.
  EXPECT_EQ(Rang(T1), 1);
  EXPECT_EQ(Rang(T3), 3);  // a gap stays

  // A coefficient set takes its pupils' relations and general coefficients.
  auto s = E.Service<IServiceJeuCoefficient>();
  // A creation with class number 0 throws; the call with C and P below is the one that succeeds.
  EXPECT_THROW(s->Creer(0, u"Jeu", 1, n), Exception);
  TypePeriodeNotation p;
  E.Base->XiPeriodeNotation()->InitialiserArticle(&p);
  p.Libelle = u"Trimestre";
  const uint32_t P = E.Refs.Creer(E.Base->XiPeriodeNotation(), p);
  s->Creer(C, u"Jeu", P, n);
  const uint32_t J = n;
  // The rows below are attached to this number, so the test stops here if the set was not made.
  ASSERT_NE(J, 0u);
  TypeRelationEleveJeuCoefficient r;
  r.NumeroEleve = E1;
  r.NumeroJeuCoefficient = J;
  r.NumeroPeriodeNotation = P;
  E.Refs.Creer(E.Base->XiRelationEleveJeuCoefficient(), r);
  TypeCoefficientGeneral g;
  E.Base->XiCoefficientGeneral()->InitialiserArticle(&g);
  g.NumeroJeuCoefficient = J;
  g.NumeroClasse = C;
  g.NumeroPeriodeNotation = P;
  E.Refs.Creer(E.Base->XiCoefficientGeneral(), g);
  s->Supprimer(J);
  EXPECT_FALSE(E.Base->XiJeuCoefficient()->ArticleExiste(J));
  // The table held one row, attached to J, so zero means the deletion removed it; the same goes
  // for the general coefficients below.
  EXPECT_EQ(E.Base->XiRelationEleveJeuCoefficient()->NbArticles(), 0);
  EXPECT_EQ(E.Base->XiCoefficientGeneral()->NbArticles(), 0);
}

}  // namespace essai_livret_scolaire
}  // namespace tessaron
