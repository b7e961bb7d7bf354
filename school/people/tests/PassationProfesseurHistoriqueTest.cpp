// The hand-over between teachers and historical teachers over the real
// owners' services: the lookup by name, a creation and a renaming that
// take a historical teacher's history back (duplicates of his own kept),
// a deletion's hand-over round trip, and the historical teachers' service.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/noyau/Guid.h"
#include "school/interfaces/grading/ServiceSco_ProfesseurHistorique.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/people/PassationProfesseurHistorique.h"
#include "school/people/tests/ProfesseurEssai.h"

namespace tessaron {
namespace test_passation_historique {

using essai_professeur::Refus;
using essai_professeur::TProfesseursEssai;
using V = std::vector<uint32_t>;

class Passation : public ::testing::Test {
 protected:
  Passation() {
    TypeEleveHistorique e;
    E.Base->XiEleveHistorique()->InitialiserArticle(&e);
    e.Nom = u"Ancien";
    Eleve = E.Refs.Creer(E.Base->XiEleveHistorique(), e);
  }
  TBaseXiSco* B() { return &*E.Base; }
  uint32_t Historique(const char16_t* ANom, const char16_t* APrenom, uint32_t ACivilite = 0) {
    uint32_t n = 0;
    E.Service<IServiceProfesseurHistorique>()->Creer(ANom, APrenom, ACivilite, n);
    return n;
  }
  // A year's average of the former pupil, by the teacher of that kind.
  uint32_t Moyenne(TypeGenreProfesseurHistorique AGenre, uint32_t AProfesseur, uint32_t AAnnee,
                   uint16_t AMoyenne = 10) {
    TypeHistorique h;
    B()->XiHistorique()->InitialiserArticle(&h);
    h.Annee = AAnnee;
    h.GenreEleveHistorique = EH_EleveHistorique;
    h.NumeroEleve = Eleve;
    h.GenreProfesseurHistorique = AGenre;
    h.NumeroProfesseur = AProfesseur;
    h.MoyenneEleve = AMoyenne;
    const uint32_t n = E.Refs.Creer(B()->XiHistorique(), h);
    TypeHistorique r = B()->XiHistorique()->Article(n);
    r.IdentHistoriquePere = r.Ident;
    r.EstPere = true;
    B()->XiHistorique()->Modifier(n, r);
    return n;
  }
  uint32_t Competence(TypeGenreIndividuAuteur AGenre, uint32_t AAuteur, TDateTime ADate) {
    // An item of its own: one evaluation per pupil and item.
    TypeCompetence i;
    B()->XiCompetence()->InitialiserArticle(&i);
    i.IdCompetence = U(std::to_string(++FRang));
    i.Ordre = int32_t(FRang);
    TypeRelationEleveCompetence r;
    B()->XiRelationEleveCompetence()->InitialiserArticle(&r);
    r.NumeroCompetence = E.Refs.Creer(B()->XiCompetence(), i);
    E.Refs.Completer(B()->XiRelationEleveCompetence(), &r);
    r.GenreIndividu = AGenre;
    r.NumeroIndividu = AAuteur;
    r.DateEvaluation = ADate;
    return B()->XiRelationEleveCompetence()->CreerArticle(r);
  }
  uint32_t EvaluationHistorique(TypeGenreIndividuAuteur AGenre, uint32_t AAuteur) {
    TypeEvaluationHistorique r;
    B()->XiEvaluationHistorique()->InitialiserArticle(&r);
    r.IdentifiantGUID = NouveauGUID();
    r.GenreIndividu = AGenre;
    r.NumeroIndividu = AAuteur;
    r.Libelle = u"Brevet";
    r.NumeroNiveau = E.Niveau(OCN_Pre_3EME);
    if (Matiere == 0) {
      TypeMatiere m;
      B()->XiMatiere()->ValeursParDefaut(m);
      m.Code = u"HIST";
      m.Libelle = u"Histoire";
      Matiere = E.Refs.Creer(B()->XiMatiere(), m);
    }
    r.NumeroMatiere = Matiere;
    E.Refs.Completer(B()->XiEvaluationHistorique(), &r);
    return B()->XiEvaluationHistorique()->CreerArticle(r);
  }
  const TypeHistorique& H(uint32_t n) { return B()->XiHistorique()->Article(n); }
  const TypeRelationEleveCompetence& C(uint32_t n) {
    return B()->XiRelationEleveCompetence()->Article(n);
  }
  TDateTime DebutAnnee() { return B()->ParametresAnnee()->GetPremiereDate(); }
  int Historiques() { return B()->XiProfesseurHistorique()->NbArticles(); }

  TProfesseursEssai E;
  uint32_t Eleve = 0;
  uint32_t Matiere = 0;

 private:
  uint32_t FRang = 0;
};

TEST_F(Passation, LaRechercheIgnoreCasseEtAccentsPasLesLettres) {
  const uint32_t h = Historique(u"Lefèvre", u"Hélène");
  struct TCas {
    const char16_t* Nom;
    const char16_t* Prenom;
    bool Trouve;
  };
  for (const TCas& c : {TCas{u"Lefèvre", u"Hélène", true}, TCas{u"LEFEVRE", u"helene", true},
                        TCas{u"lefévre", u"HÉLÈNE", true}, TCas{u"Lefèbre", u"Hélène", false},
                        TCas{u"Lefèvre", u"Hélèna", false}, TCas{u"Lefèvres", u"Hélène", false}}) {
    SCOPED_TRACE(VersUtf8(UString(c.Nom) + u" " + c.Prenom));
    EXPECT_EQ(ChercherProfesseurHistoriqueHomonyme(B(), c.Nom, c.Prenom), c.Trouve ? h : 0u);
  }
}

// A creation under the name (other case and accents) takes back the
// averages, the historical evaluations and the competence evaluations;
// the historical teacher goes.
TEST_F(Passation, CreerReprendLHistoriqueDUnHomonyme) {
  const uint32_t h = Historique(u"Lefèvre", u"Hélène");
  const uint32_t m = Moyenne(PH_ProfesseurHistorique, h, 2019);
  const uint32_t v = EvaluationHistorique(GIA_ProfesseurHistorique, h);
  const uint32_t c = Competence(GIA_ProfesseurHistorique, h, DebutAnnee().Valeur - 400);
  const uint32_t t = E.Creer(u"LEFEVRE", u"helene");
  EXPECT_EQ(H(m).GenreProfesseurHistorique, PH_Professeur);
  EXPECT_EQ(H(m).NumeroProfesseur, t);
  EXPECT_EQ(B()->XiEvaluationHistorique()->Article(v).GenreIndividu, GIA_Professeur);
  EXPECT_EQ(B()->XiEvaluationHistorique()->Article(v).NumeroIndividu, t);
  EXPECT_EQ(C(c).GenreIndividu, GIA_Professeur);
  EXPECT_EQ(C(c).NumeroIndividu, t);
  EXPECT_FALSE(B()->XiProfesseurHistorique()->ArticleExiste(h));
  // Another first name: nothing to hand over.
  const uint32_t h2 = Historique(u"Martin", u"Anne");
  E.Creer(u"Martin", u"Annie");
  EXPECT_TRUE(B()->XiProfesseurHistorique()->ArticleExiste(h2));
}

// Renamed to a historical teacher's name: his average of a year the
// teacher has already is dropped, the teacher's own kept; the others come.
TEST_F(Passation, RenommerGardeSesPropresMoyennesEtSupprimeLesDoublons) {
  const uint32_t t = E.Creer(u"Nouveau", u"Paul");
  const uint32_t LMienne = Moyenne(PH_Professeur, t, 2020, 15);
  const uint32_t h = Historique(u"Parti", u"Paul");
  const uint32_t LDoublon = Moyenne(PH_ProfesseurHistorique, h, 2020, 8);
  const uint32_t LAutre = Moyenne(PH_ProfesseurHistorique, h, 2019, 9);
  E.Profs()->ModifierNom(t, u"Parti");
  EXPECT_EQ(E.Prof(t).Nom, u"Parti");
  EXPECT_EQ(H(LMienne).MoyenneEleve, 15);
  EXPECT_FALSE(B()->XiHistorique()->ArticleExiste(LDoublon));
  EXPECT_EQ(H(LAutre).NumeroProfesseur, t);
  EXPECT_EQ(H(LAutre).GenreProfesseurHistorique, PH_Professeur);
  EXPECT_FALSE(B()->XiProfesseurHistorique()->ArticleExiste(h));

  // Through the whole record, only when asked to restore.
  const uint32_t h2 = Historique(u"Parti", u"Pierre");
  const uint32_t LSienne = Moyenne(PH_ProfesseurHistorique, h2, 2018);
  TypeProfesseur r = E.Prof(t);
  r.Prenom = u"Pierre";
  E.Profs()->ModifierSurModele(t, r, false);
  EXPECT_EQ(H(LSienne).GenreProfesseurHistorique, PH_ProfesseurHistorique);
  E.Profs()->ModifierSurModele(t, r, true);
  EXPECT_EQ(H(LSienne).NumeroProfesseur, t);
  EXPECT_EQ(H(LSienne).GenreProfesseurHistorique, PH_Professeur);
}

// Only this year's competence evaluations: no historical teacher, the
// evaluations kept without a named author.
TEST_F(Passation, LaSuppressionSansPasseNeCreePasDHistorique) {
  const uint32_t t = E.Creer(u"Jeune");
  const uint32_t c = Competence(GIA_Professeur, t, DebutAnnee().Valeur + 10);
  const int LAvant = Historiques();
  EXPECT_EQ(PasserHistoriqueALaSuppression(B(), t), 0u);
  EXPECT_EQ(Historiques(), LAvant);
  EXPECT_EQ(C(c).GenreIndividu, GIA_Administratif);
  EXPECT_EQ(C(c).NumeroIndividu, 0u);
}

// Last year's averages go to a historical teacher of his name, first name
// and civility, and come back to a teacher created under that name.
TEST_F(Passation, LesMoyennesPartentEtReviennent) {
  TypeCivilite LCivilite;
  B()->XiCivilite()->ValeursParDefaut(LCivilite);
  LCivilite.Nom = u"Madame";
  const uint32_t LMadame = E.Refs.Creer(B()->XiCivilite(), LCivilite);
  const uint32_t t = E.Creer(u"Dupré", u"Léa");
  E.Profs()->ModifierCivilite(t, LMadame);
  const uint32_t m = Moyenne(PH_Professeur, t, 2019);
  const uint32_t LAncienne = Competence(GIA_Professeur, t, DebutAnnee().Valeur - 100);
  const uint32_t LAnnee = Competence(GIA_Professeur, t, DebutAnnee().Valeur);
  const uint32_t h = PasserHistoriqueALaSuppression(B(), t);
  ASSERT_NE(h, 0u);
  const TypeProfesseurHistorique& p = B()->XiProfesseurHistorique()->Article(h);
  EXPECT_EQ(p.Nom, u"Dupré");
  EXPECT_EQ(p.Prenom, u"Léa");
  EXPECT_EQ(p.NumeroCivilite, LMadame);
  EXPECT_EQ(H(m).GenreProfesseurHistorique, PH_ProfesseurHistorique);
  EXPECT_EQ(H(m).NumeroProfesseur, h);
  EXPECT_EQ(C(LAncienne).GenreIndividu, GIA_ProfesseurHistorique);
  EXPECT_EQ(C(LAnnee).GenreIndividu, GIA_Administratif);

  const uint32_t LRevenu = E.Creer(u"DUPRE", u"Lea");
  EXPECT_EQ(H(m).GenreProfesseurHistorique, PH_Professeur);
  EXPECT_EQ(H(m).NumeroProfesseur, LRevenu);
  EXPECT_EQ(C(LAncienne).NumeroIndividu, LRevenu);
  EXPECT_FALSE(B()->XiProfesseurHistorique()->ArticleExiste(h));
}

// The teacher's deletion through his service hands his history over the
// same way.
TEST_F(Passation, LaSuppressionDuProfesseurPasseSonHistorique) {
  const uint32_t t = E.Creer(u"Martin", u"Paul");
  const uint32_t m = Moyenne(PH_Professeur, t, 2019);
  E.Profs()->Supprimer(t, TypesForcageDonneesBloquantesSR{}, TypeEnsembleStatut{});
  EXPECT_FALSE(B()->XiProfesseur()->ArticleExiste(t));
  ASSERT_EQ(H(m).GenreProfesseurHistorique, PH_ProfesseurHistorique);
  EXPECT_EQ(B()->XiProfesseurHistorique()->Article(H(m).NumeroProfesseur).Nom, u"Martin");
}

// Deleting a historical teacher keeps the competence evaluations he
// authored, under the administrative author, and deletes his historical
// evaluations; unknown numbers are refused.
TEST_F(Passation, SupprimerUnProfesseurHistorique) {
  const uint32_t h = Historique(u"Oublie", u"Jean");
  const uint32_t c = Competence(GIA_ProfesseurHistorique, h, DebutAnnee().Valeur - 400);
  const uint32_t v = EvaluationHistorique(GIA_ProfesseurHistorique, h);
  const uint32_t LAutre = EvaluationHistorique(GIA_Administratif, 0);
  IPtr<IServiceProfesseurHistorique> s = E.Service<IServiceProfesseurHistorique>();
  s->Supprimer(h);
  EXPECT_FALSE(B()->XiProfesseurHistorique()->ArticleExiste(h));
  EXPECT_EQ(C(c).GenreIndividu, GIA_Administratif);
  EXPECT_EQ(C(c).NumeroIndividu, 0u);
  EXPECT_FALSE(B()->XiEvaluationHistorique()->ArticleExiste(v));
  EXPECT_TRUE(B()->XiEvaluationHistorique()->ArticleExiste(LAutre));
  EXPECT_EQ(Refus([&] { s->Supprimer(h); }), "Article inexistant");
  const uint32_t LInconnue = B()->XiCivilite()->DernierIdent() + 40;
  EXPECT_EQ(Refus([&] { Historique(u"X", u"Y", LInconnue); }), "Article inexistant");
}

}  // namespace test_passation_historique
}  // namespace tessaron
