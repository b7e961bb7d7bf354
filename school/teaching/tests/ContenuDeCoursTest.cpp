// Lesson contents and their categories: a folder's content given again to a
// course and week replaces the earlier copy alone (the entry keeps its
// visas and comment), a week without entry gets one; a deleted content
// takes the entry it leaves empty and no other; a deleted category leaves
// its contents without category; the predefined categories stay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/interfaces/grading/ServiceSco_CategorieCahierDeTexte.h"
#include "school/interfaces/grading/ServiceSco_ContenuDeCours.h"
#include "school/interfaces/grading/ServiceSco_TravailAFaire.h"
#include "school/model/grading/TablesScoQCM.h"
#include "school/queries/grading/RequetesCahierDeTexte.h"
#include "school/relations/tests/LignesDevoirsEssai.h"
#include "school/teaching/tests/CahierDeTexteEssai.h"

namespace tessaron {
namespace essai_cahier_de_texte {
namespace {

using essai::Refus;

class ContenusDeCours : public TEcoleCahiers {
 protected:
  ContenusDeCours() : SC(E.Service<IServiceContenuDeCours>()) {}
  ~ContenusDeCours() override { SC = nullptr; }

  // A content placed in a folder of a progression; answers the content,
  // its placement in AElementDossier.
  uint32_t ContenuDeDossier(const UString& ATitre, uint32_t& APlacement) {
    TypeProgression p;
    B()->XiProgression()->ValeursParDefaut(p);
    p.Titre = u"Progression";
    p.NumeroMatiere = Matiere;
    p.NumeroNiveau = E.Niveau(OCN_Pre_6EME);
    TypeDossierProgression d;
    B()->XiDossierProgression()->ValeursParDefaut(d);
    d.NumeroProgression = E.Refs.Creer(B()->XiProgression(), p);
    d.Titre = u"Chapitre";
    d.Ordre = 1;
    const uint32_t LDossier = E.Refs.Creer(B()->XiDossierProgression(), d);
    uint32_t c = 0;
    SC->Creer(0, ATitre, u"le corps", c);
    TypeRelationDossierProgressionElement r;
    B()->XiRelationDossierProgressionElement()->ValeursParDefaut(r);
    r.NumeroDossierProgression = LDossier;
    r.NumeroElementCDT = c;
    r.NumeroProfesseur = Prof();
    APlacement = E.Refs.Creer(B()->XiRelationDossierProgressionElement(), r);
    return c;
  }
  TypeCoursDomaine Donner(uint32_t ACours, const TypeDomaine& ASemaines) {
    TypeCoursDomaine t;
    t.Cours = {ACours};
    t.Domaines = {ASemaines};
    return t;
  }
  // The entry's contents taken from the folder element.
  std::vector<uint32_t> CopiesDe(uint32_t ACahier, uint32_t APlacement) {
    std::vector<uint32_t> r;
    TXiRelationCahierDeTexteElement* t = B()->XiRelationCahierDeTexteElement();
    for (uint32_t x : t->ListerRelationsDuCahierDeTexteEtDuGenre(ACahier, tGECDT_ContenuDeCours))
      if (t->GetNumeroRelationDossierProgressionElement(x) == APlacement)
        r.push_back(t->GetNumeroElementCDT(x));
    return r;
  }

  IPtr<IServiceContenuDeCours> SC;
};

TEST_F(ContenusDeCours, DonnerDeNouveauRemplaceLaCopieEtGardeLEntree) {
  const uint32_t K = CoursEnseigne();
  uint32_t P = 0;
  const uint32_t LSource = ContenuDeDossier(u"Fractions", P);
  const uint32_t E5 = Entree(K, 5);
  const uint32_t LVisa = Viser(E5, GIA_Inspecteur, Individu(GIA_Inspecteur));
  S->ModifierCommentairePrive(E5, u"à garder");
  SC->AffecterAuCoursEtDomaine(0, LSource, tOTC_SousDossierTitre, Donner(K, Semaines(5, 6)));
  const uint32_t E6 = B()->XiCahierDeTexte()->ChercherCahierDeTexte(K, 6);
  ASSERT_NE(E6, 0u) << "a week without entry gets one";
  const std::vector<uint32_t> LPremiere = CopiesDe(E5, P);
  ASSERT_EQ(LPremiere.size(), 1u);
  EXPECT_EQ(B()->XiContenuDeCours()->Article(LPremiere[0]).Titre, u"Chapitre : Fractions");
  EXPECT_EQ(B()->XiContenuDeCours()->Article(LPremiere[0]).Libelle, u"le corps");
  // Numbers of deleted rows are reused: the copies are told by their Ident.
  const uint32_t LIdentPremiere = B()->XiContenuDeCours()->GetIdent(LPremiere[0]);

  SC->AffecterAuCoursEtDomaine(0, LSource, tOTC_Titre, Donner(K, Semaines(5, 5)));
  ASSERT_TRUE(B()->XiCahierDeTexte()->ArticleExiste(E5)) << "the entry was the copy's only element";
  EXPECT_EQ(B()->XiCahierDeTexte()->ChercherCahierDeTexte(K, 5), E5);
  EXPECT_TRUE(B()->XiVisaCahierDeTexte()->ArticleExiste(LVisa));
  EXPECT_EQ(Cahier(E5).CommentairePrive, u"à garder");
  const std::vector<uint32_t> LSeconde = CopiesDe(E5, P);
  ASSERT_EQ(LSeconde.size(), 1u);
  EXPECT_NE(B()->XiContenuDeCours()->GetIdent(LSeconde[0]), LIdentPremiere) << "a fresh copy";
  EXPECT_EQ(B()->XiContenuDeCours()->GetNumerosArticles().size(), 3u)
      << "the source, the fresh copy in week 5, the copy in week 6";
  EXPECT_EQ(B()->XiContenuDeCours()->Article(LSeconde[0]).Titre, u"Fractions");
  EXPECT_TRUE(B()->XiContenuDeCours()->ArticleExiste(LSource));
}

// A folder content given to a course is deleted; its copy stays, detached,
// and the folder's later elements close the gap.
TEST_F(ContenusDeCours, SupprimerLaSourceDetacheSesCopies) {
  const uint32_t K = CoursEnseigne();
  uint32_t P = 0;
  const uint32_t LSource = ContenuDeDossier(u"Fractions", P);
  const uint32_t LDossier =
      B()->XiRelationDossierProgressionElement()->GetNumeroDossierProgression(P);
  uint32_t LSuivant = 0;
  SC->CreerDeDossierProgression(LDossier, Prof(), u"Décimaux", LSuivant);
  const uint32_t PSuivant = B()->XiRelationDossierProgressionElement()->ChercherRelationDeLElement(
      tGECDT_ContenuDeCours, LSuivant);
  const int32_t LRang = B()->XiRelationDossierProgressionElement()->GetOrdre(P);
  SC->AffecterAuCoursEtDomaine(0, LSource, tOTC_Titre, Donner(K, Semaines(5, 5)));
  const uint32_t E5 = B()->XiCahierDeTexte()->ChercherCahierDeTexte(K, 5);
  ASSERT_EQ(CopiesDe(E5, P).size(), 1u);
  SC->Supprimer(LSource, false);
  EXPECT_FALSE(B()->XiContenuDeCours()->ArticleExiste(LSource));
  EXPECT_EQ(CopiesDe(E5, 0).size(), 1u);
  EXPECT_EQ(B()->XiRelationDossierProgressionElement()->GetOrdre(PSuivant), LRang);
}

// Without a folder placement the content is copied, and earlier copies stay.
TEST_F(ContenusDeCours, UnContenuHorsDossierSAjouteSansRemplacer) {
  const uint32_t K = CoursEnseigne();
  uint32_t c = 0;
  SC->Creer(0, u"libre", u"", c);
  SC->AffecterAuCoursEtDomaine(0, c, tOTC_Titre, Donner(K, Semaines(5, 5)));
  SC->AffecterAuCoursEtDomaine(0, c, tOTC_Titre, Donner(K, Semaines(5, 5)));
  EXPECT_EQ(CopiesDe(B()->XiCahierDeTexte()->ChercherCahierDeTexte(K, 5), 0).size(), 2u);
}

TEST_F(ContenusDeCours, SupprimerEmporteLEntreeQuIlLaisseVide) {
  const uint32_t K = Cours();
  const uint32_t LSeul = Entree(K, 5), LAvecTravail = Entree(K, 6);
  const uint32_t c1 = Contenu(LSeul, u"seul");
  const uint32_t c2 = Contenu(LAvecTravail, u"avec un travail");
  const uint32_t t = Travail(LAvecTravail, u"exercice");
  SC->Supprimer(c1, true);
  EXPECT_FALSE(B()->XiCahierDeTexte()->ArticleExiste(LSeul));
  SC->Supprimer(c2, false);
  EXPECT_TRUE(B()->XiCahierDeTexte()->ArticleExiste(LAvecTravail));
  EXPECT_EQ(ElementsDe(LAvecTravail, tGECDT_TravailAFaire), std::vector<uint32_t>{t});
  EXPECT_TRUE(ElementsDe(LAvecTravail, tGECDT_ContenuDeCours).empty());
}

// A content copied into an entry goes after its contents, with its body.
TEST_F(ContenusDeCours, CopierSurCahierDeTexteAjouteALaFin) {
  const uint32_t K = Cours();
  const uint32_t e = Entree(K, 5);
  Contenu(e, u"premier");
  uint32_t s = 0, c = 0;
  SC->Creer(0, u"copié", u"corps", s);
  SC->CopierSurCahierDeTexte(s, e, c);
  EXPECT_EQ(Titres(e), (std::vector<UString>{u"premier", u"copié"}));
  EXPECT_EQ(B()->XiContenuDeCours()->Article(c).Libelle, u"corps");
  EXPECT_EQ(Refus([&] { SC->CopierSurCahierDeTexte(s, 0, c); }), "Article inexistant");
}

// Copied into an entry, a content takes its quiz runs along: each again on
// the copy's placement with all its settings, without its assessment; the
// source keeps its own. A run the service refuses again (graded, so
// wanting an assessment) leaves no copy at all.
TEST_F(ContenusDeCours, LaCopieDansUneEntreeEmporteSesExecutions) {
  const uint32_t e = Entree(Cours(), 5), f = Entree(Cours(), 6);
  uint32_t s = 0, r = 0;
  SC->CreerDeCahierDeTexte(e, 0, u"exercice", u"", s, r);
  TypeQCM q;
  B()->XiQCM()->InitialiserArticle(&q);
  q.Libelle = u"Quiz";
  TypeExecutionQCM x;
  B()->XiExecutionQCM()->InitialiserArticle(&x);
  x.NumeroQCM = E.Refs.Creer(B()->XiQCM(), q);
  x.DateDebutPublication = 45000;
  x.DateFinPublication = 45100;
  x.ModeQuestionnaire = MQZ_NoteInformative;
  // The assessment's own rows name the fixture's subject.
  E.Refs.Utiliser(B()->XiMatiere(), Matiere);
  x.NumeroDevoir = lignes_devoirs_essai::Devoir(B(), E.Refs);
  x.NumeroRelationCDTElement = r;
  x.AutoriserLaNavigation = true;
  x.ModeDiffusionCorrige = FBQ_CorrigeALaFin;
  x.DureeMaxQCM = TypeDuree(0.01);
  x.MelangerLesQuestions = x.MelangerLesReponses = x.RessentiRepondant = true;
  x.NombreQuestionsSoumises = 3;
  x.PublierCorrige = true;
  const uint32_t a = E.Refs.Creer(B()->XiExecutionQCM(), x);
  x.ModeQuestionnaire = MQZ_NoteSans;
  x.NumeroDevoir = 0;
  x.DateDebutPublication = 45050;
  x.NombreQuestionsSoumises = 1;
  x.PublierCorrige = false;
  const uint32_t b = E.Refs.Creer(B()->XiExecutionQCM(), x);
  auto Executions = [&](uint32_t AContenu) {
    std::vector<TypeExecutionQCM> v;
    for (uint32_t n : B()->XiExecutionQCM()->ExecutionsDeContenu(AContenu))
      v.push_back(B()->XiExecutionQCM()->Article(n));
    return v;
  };
  const std::vector<TypeExecutionQCM> LSource = Executions(s);
  ASSERT_EQ(LSource.size(), 2u);

  uint32_t c = 0;
  SC->CopierSurCahierDeTexte(s, f, c);
  ASSERT_NE(c, 0u);
  const std::vector<uint32_t> LPlacements =
      B()->XiRelationCahierDeTexteElement()->ListerRelationsDeLElement(c, tGECDT_ContenuDeCours);
  ASSERT_EQ(LPlacements.size(), 1u);
  const std::vector<TypeExecutionQCM> LCopies = Executions(c);
  ASSERT_EQ(LCopies.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const TypeExecutionQCM &k = LCopies[i], &o = LSource[i];
    EXPECT_EQ(k.NumeroDevoir, 0u);
    EXPECT_EQ(k.NumeroRelationCDTElement, LPlacements[0]);
    EXPECT_EQ(k.NumeroQCM, o.NumeroQCM);
    EXPECT_EQ(k.DateDebutPublication.Valeur, o.DateDebutPublication.Valeur);
    EXPECT_EQ(k.DateFinPublication.Valeur, o.DateFinPublication.Valeur);
    EXPECT_EQ(k.ModeQuestionnaire, o.ModeQuestionnaire);
    EXPECT_EQ(k.AutoriserLaNavigation, o.AutoriserLaNavigation);
    EXPECT_EQ(k.ModeDiffusionCorrige, o.ModeDiffusionCorrige);
    EXPECT_FALSE(k.DureeMaxQCM != o.DureeMaxQCM);
    EXPECT_EQ(k.MelangerLesQuestions, o.MelangerLesQuestions);
    EXPECT_EQ(k.MelangerLesReponses, o.MelangerLesReponses);
    EXPECT_EQ(k.RessentiRepondant, o.RessentiRepondant);
    EXPECT_EQ(k.NombreQuestionsSoumises, o.NombreQuestionsSoumises);
    EXPECT_EQ(k.PublierCorrige, o.PublierCorrige);
  }
  EXPECT_EQ(Executions(s).size(), 2u);
  EXPECT_EQ(B()->XiExecutionQCM()->Article(a).NumeroRelationCDTElement, r);
  EXPECT_EQ(B()->XiExecutionQCM()->Article(b).NumeroRelationCDTElement, r);

  TypeExecutionQCM LNotee = B()->XiExecutionQCM()->Article(a);
  LNotee.ModeQuestionnaire = MQZ_NoteDevoir;
  B()->XiExecutionQCM()->Modifier(a, LNotee);
  const std::vector<UString> LAvant = Titres(f);
  EXPECT_EQ(Refus([&] { SC->CopierSurCahierDeTexte(s, f, c); }), "Article inexistant");
  EXPECT_EQ(Titres(f), LAvant);
  EXPECT_EQ(c, 0u);
}

class CategoriesCahierDeTexte : public ContenusDeCours {
 protected:
  CategoriesCahierDeTexte() : SK(E.Service<IServiceCategorieCahierDeTexte>()) {}
  ~CategoriesCahierDeTexte() override { SK = nullptr; }
  IPtr<IServiceCategorieCahierDeTexte> SK;
};

TEST_F(CategoriesCahierDeTexte, LesPredefiniesRestentEtUneSupprimeeLibereSesContenus) {
  TypeCategorieCahierDeTexte p;
  B()->XiCategorieCahierDeTexte()->ValeursParDefaut(p);
  p.OrigineCreation = OCCCDT_Pre_Cours;
  p.Libelle = u"Cours";
  uint32_t LPredefinie = 0;
  SK->CreerSurModele(p, LPredefinie);
  constexpr const char* KParDefaut = "Le traitement n'est pas autorisé sur un article par défaut";
  EXPECT_EQ(Refus([&] { SK->ModifierLibelle(LPredefinie, u"Autre"); }), KParDefaut);
  EXPECT_EQ(Refus([&] { SK->Supprimer(LPredefinie); }), KParDefaut);

  uint32_t LUtilisateur = 0;
  SK->Creer(u"Sortie", LUtilisateur);
  uint32_t n = 0;
  EXPECT_NE(Refus([&] { SK->Creer(u"Sortie", n); }), "(rien)") << "labels are unique";
  uint32_t c = 0;
  SC->Creer(LUtilisateur, u"visite", u"", c);
  SK->Supprimer(LUtilisateur);
  EXPECT_FALSE(B()->XiCategorieCahierDeTexte()->ArticleExiste(LUtilisateur));
  ASSERT_TRUE(B()->XiContenuDeCours()->ArticleExiste(c));
  EXPECT_EQ(B()->XiContenuDeCours()->Article(c).NumeroCategorie, 0u);
}

}  // namespace
}  // namespace essai_cahier_de_texte
}  // namespace tessaron
