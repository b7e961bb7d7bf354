// A staff member's deletion on the small school: what goes with him (three
// logins, the imported one kept, his contact details, his convocations by
// his president flag), the records that only lose him, his assessments
// (this year's left to the administration, older ones to a historical
// member whom a later homonym takes back), a kept visa that refuses the
// whole deletion and leaves the base as it was, the owners called in the
// cascade's order (recording doubles), and the historical members' own
// deletion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "school/interfaces/grading/ServiceSco_ConvocationConseil.h"
#include "school/interfaces/grading/ServiceSco_VisaCahierDeTexte.h"
#include "school/interfaces/life/ServiceSco_Dossier.h"
#include "school/interfaces/people/ServiceSco_Personnel.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/life/TableSco_Dossier.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/people/TablesScoPersonnels.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/people/tests/ProfesseurEssai.h"
#include "school/structure/tests/DoublesSuppressionEssai.h"

namespace tessaron {
namespace essai_suppression_personnel {

using essai_professeur::Refus;
using essai_structure::TDouble;

class SuppressionPersonnel : public ::testing::Test {
 protected:
  IPtr<IServicePersonnel> S() { return E.Service<IServicePersonnel>(); }
  uint32_t Creer(const UString& ANom, const UString& APrenom = u"Marie") {
    uint32_t n = 0;
    S()->Creer(ANom, APrenom, n);
    return n;
  }
  const TypePersonnel& P(uint32_t n) { return E.Base->XiPersonnel()->Article(n); }
  uint32_t Convocation(uint32_t APersonnel, TypeGenreConvocationConseil AGenre) {
    TypeConvocationConseil c;
    E.Base->XiConvocationConseil()->ValeursParDefaut(c);
    c.GenreConvoque = AGenre;
    c.NumeroConvoque = APersonnel;
    c.EstObligatoire = true;
    return E.Refs.Creer(E.Base->XiConvocationConseil(), c);
  }
  TDateTime Premiere() { return E.Base->ParametresAnnee()->GetPremiereDate(); }
  // One result of each kind by the member: a competence of this year, a
  // sub-item of a former year, a historical evaluation.
  struct TEvaluations {
    uint32_t Competence, SousItem, Historique;
  };
  TEvaluations Evaluations(uint32_t APersonnel, TypeGenreIndividuAuteur AGenre = GIA_Personnel) {
    TypeRelationEleveCompetence c;
    E.Base->XiRelationEleveCompetence()->ValeursParDefaut(c);
    c.GenreIndividu = AGenre;
    c.NumeroIndividu = APersonnel;
    c.DateEvaluation = Premiere();
    TypeRelationEleveSousItem s;
    E.Base->XiRelationEleveSousItem()->ValeursParDefaut(s);
    s.GenreIndividu = AGenre;
    s.NumeroIndividu = APersonnel;
    s.Date = Premiere() - 40;
    TypeEvaluationHistorique h;
    E.Base->XiEvaluationHistorique()->ValeursParDefaut(h);
    h.GenreIndividu = AGenre;
    h.NumeroIndividu = APersonnel;
    h.Libelle = u"Ancienne";
    h.IdentifiantGUID = NouveauGUID();
    h.NumeroMatiere = E.Base->XiMatiere()->GetNumerosArticles().back();
    h.NumeroNiveau = E.Base->XiNiveau()->GetNumerosArticles().back();
    return {E.Refs.Creer(E.Base->XiRelationEleveCompetence(), c),
            E.Refs.Creer(E.Base->XiRelationEleveSousItem(), s),
            E.Refs.Creer(E.Base->XiEvaluationHistorique(), h)};
  }
  template <class R>
  std::pair<TypeGenreIndividuAuteur, uint32_t> Auteur(const R& r) {
    return {r.GenreIndividu, r.NumeroIndividu};
  }
  essai_professeur::TProfesseursEssai E;
};

// Three logins and the contact details go; the imported login stays (the
// logins table keeps it without a holder, as the import expects).
TEST_F(SuppressionPersonnel, LesLoginsEtCoordonneesPartentSaufLImport) {
  const uint32_t n = Creer(u"Leroy");
  S()->ModifierAvecSMS(n, true);
  TypeAuthentifiant LImport;
  E.Base->XiAuthentifiant()->InitialiserArticle(&LImport);
  S()->ModifierAuthentifiantImportENT(n, LImport, false);
  S()->ModifierLoginCAS(n, essai_professeur::Login(u"cas-leroy"));
  const TypePersonnel r = P(n);
  ASSERT_NE(r.NumeroCoordonnees, 0u);
  ASSERT_NE(r.NumeroAuthentifiantCAS, 0u);
  ASSERT_NE(r.NumeroAuthentifiantImportENT, 0u);
  S()->Supprimer(n);
  EXPECT_FALSE(E.Base->XiPersonnel()->ArticleExiste(n));
  EXPECT_FALSE(E.Base->XiCoordonnees()->ArticleExiste(r.NumeroCoordonnees));
  for (uint32_t a : {r.NumeroAuthentifiant, r.NumeroAuthentifiantENT, r.NumeroAuthentifiantCAS})
    EXPECT_FALSE(E.Base->XiAuthentifiant()->ArticleExiste(a)) << a;
  EXPECT_TRUE(E.Base->XiAuthentifiant()->ArticleExiste(r.NumeroAuthentifiantImportENT));
  EXPECT_EQ(Refus([&] { S()->Supprimer(n); }), "Article inexistant");
}

// A president's convocations of both kinds go; for a member not
// presiding, only those as other staff are looked for.
TEST_F(SuppressionPersonnel, LesConvocationsSelonLeDrapeauDePresident) {
  for (bool LPresident : {true, false}) {
    const uint32_t n = Creer(LPresident ? u"President" : u"Membre");
    S()->ModifierPresidentConseil(n, LPresident);
    const uint32_t LCommePresident = Convocation(n, GCC_President);
    const uint32_t LCommeAutre = Convocation(n, GCC_AutrePersonnel);
    if (!LPresident) {
      // A president convocation of a member who may not preside refuses
      // the deletion in the table: the step does not look for it.
      EXPECT_NE(Refus([&] { S()->Supprimer(n); }), "(rien)");
      EXPECT_TRUE(E.Base->XiPersonnel()->ArticleExiste(n));
      EXPECT_TRUE(E.Base->XiConvocationConseil()->ArticleExiste(LCommeAutre));
      E.Base->XiConvocationConseil()->Supprimer(LCommePresident);
    }
    S()->Supprimer(n);
    EXPECT_FALSE(E.Base->XiConvocationConseil()->ArticleExiste(LCommeAutre)) << LPresident;
    EXPECT_FALSE(E.Base->XiConvocationConseil()->ArticleExiste(LCommePresident)) << LPresident;
  }
}

// This year's results lose their author; older ones and the historical
// evaluations go to a historical member of his names, whom a homonym
// created later takes back, the historical member then gone.
TEST_F(SuppressionPersonnel, LesEvaluationsPassentAUnHistoriquePuisAUnHomonyme) {
  const uint32_t n = Creer(u"Garnier", u"Luc");
  const TEvaluations v = Evaluations(n);
  S()->Supprimer(n);
  TXiPersonnelHistorique* h = E.Base->XiPersonnelHistorique();
  const uint32_t H = h->ChercherPersonnelHistorique(u"Garnier", u"Luc");
  ASSERT_NE(H, 0u);
  const auto Competence = [&] {
    return Auteur(E.Base->XiRelationEleveCompetence()->Article(v.Competence));
  };
  const auto SousItem = [&] {
    return Auteur(E.Base->XiRelationEleveSousItem()->Article(v.SousItem));
  };
  const auto Historique = [&] {
    return Auteur(E.Base->XiEvaluationHistorique()->Article(v.Historique));
  };
  using A = std::pair<TypeGenreIndividuAuteur, uint32_t>;
  EXPECT_EQ(Competence(), A(GIA_Administratif, 0));
  EXPECT_EQ(SousItem(), A(GIA_PersonnelHistorique, H));
  EXPECT_EQ(Historique(), A(GIA_PersonnelHistorique, H));

  const uint32_t LHomonyme = Creer(u"Garnier", u"Luc");
  EXPECT_EQ(SousItem(), A(GIA_Personnel, LHomonyme));
  EXPECT_EQ(Historique(), A(GIA_Personnel, LHomonyme));
  EXPECT_EQ(Competence(), A(GIA_Administratif, 0));
  EXPECT_FALSE(h->ArticleExiste(H));
}

// Results all of this year make no historical member.
TEST_F(SuppressionPersonnel, LesEvaluationsDeLAnneeNeFontPasDHistorique) {
  const uint32_t n = Creer(u"Annee", u"Eva");
  TypeRelationEleveCompetence c;
  E.Base->XiRelationEleveCompetence()->ValeursParDefaut(c);
  c.GenreIndividu = GIA_Personnel;
  c.NumeroIndividu = n;
  c.DateEvaluation = E.Base->ParametresAnnee()->GetDerniereDate();
  const uint32_t LCompetence = E.Refs.Creer(E.Base->XiRelationEleveCompetence(), c);
  const size_t LAvant = E.Base->XiPersonnelHistorique()->GetNumerosArticles().size();
  S()->Supprimer(n);
  EXPECT_EQ(E.Base->XiPersonnelHistorique()->GetNumerosArticles().size(), LAvant);
  EXPECT_EQ(E.Base->XiRelationEleveCompetence()->Article(LCompetence).GenreIndividu,
            GIA_Administratif);
}

// Recording doubles of three owners, in the cascade's order: each call
// noted with its list's size and option, the convocations and files done
// in the table, the visas kept.
class TConvocationsEssai : public TDouble, public TNonApplicable_IServiceConvocationConseil {
 public:
  TS_CLASSE(TConvocationsEssai, TDouble)
  TS_INTERFACES(IServiceConvocationConseil)
  using TDouble::TDouble;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau& o) override {
    J->Noter("ConvocationConseil.SupprimerTableau " + N(uint32_t(t.size())) + " option " + N(o));
    for (uint32_t n : t) B->XiConvocationConseil()->Supprimer(n);
    return nullptr;
  }
};
class TVisasEssai : public TDouble, public TNonApplicable_IServiceVisaCahierDeTexte {
 public:
  TS_CLASSE(TVisasEssai, TDouble)
  TS_INTERFACES(IServiceVisaCahierDeTexte)
  using TDouble::TDouble;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau& o) override {
    J->Noter("VisaCahierDeTexte.SupprimerTableau " + N(uint32_t(t.size())) + " option " + N(o));
    if (!J->Echecs.contains("garder les visas"))
      for (uint32_t n : t) B->XiVisaCahierDeTexte()->Supprimer(n);
    return nullptr;
  }
};
class TDossiersEssai : public TDouble, public TNonApplicable_IServiceDossier {
 public:
  TS_CLASSE(TDossiersEssai, TDouble)
  TS_INTERFACES(IServiceDossier)
  using TDouble::TDouble;
  void ModifierPersonnel(uint32_t n, uint32_t p) override {
    J->Noter("Dossier.ModifierPersonnel " + N(p));
    TypeDossier d = B->XiDossier()->Article(n);
    d.NumeroPersonnel = p;
    B->XiDossier()->Modifier(n, d);
  }
};

class CascadePersonnel : public SuppressionPersonnel {
 protected:
  // A member with a convocation as other staff, a visa and a file.
  uint32_t MembreLie() {
    essai_structure::SubstituerDouble<IServiceConvocationConseil, TConvocationsEssai>(
        &E.Proxies, &*E.Base, &E.Journal);
    essai_structure::SubstituerDouble<IServiceVisaCahierDeTexte, TVisasEssai>(&E.Proxies, &*E.Base,
                                                                              &E.Journal);
    essai_structure::SubstituerDouble<IServiceDossier, TDossiersEssai>(&E.Proxies, &*E.Base,
                                                                       &E.Journal);
    const uint32_t n = Creer(u"Lie");
    Convocation(n, GCC_AutrePersonnel);
    TypeVisaCahierDeTexte v;
    E.Base->XiVisaCahierDeTexte()->ValeursParDefaut(v);
    v.GenreIndividu = GIA_Personnel;
    v.NumeroIndividu = n;
    Visa = E.Refs.Creer(E.Base->XiVisaCahierDeTexte(), v);
    TypeDossier d;
    E.Base->XiDossier()->ValeursParDefaut(d);
    d.NumeroPersonnel = n;
    Dossier = E.Refs.Creer(E.Base->XiDossier(), d);
    E.Journal.Appels.clear();
    return n;
  }
  uint32_t Visa = 0, Dossier = 0;
};

TEST_F(CascadePersonnel, LesProprietairesDansLOrdreAvecLeursOptions) {
  const uint32_t n = MembreLie();
  S()->Supprimer(n);
  const std::string A = std::to_string(OOT_AnnulerSiErreur);
  const std::string C = std::to_string(OOT_ContinuerSiErreur);
  EXPECT_EQ(E.Journal.Appels,
            (std::vector<std::string>{"ConvocationConseil.SupprimerTableau 1 option " + A,
                                      "VisaCahierDeTexte.SupprimerTableau 1 option " + C,
                                      "Dossier.ModifierPersonnel 0"}));
  EXPECT_FALSE(E.Base->XiPersonnel()->ArticleExiste(n));
  EXPECT_EQ(E.Base->XiDossier()->Article(Dossier).NumeroPersonnel, 0u);
}

// A visa its owner keeps would name no one: the whole deletion is undone,
// the member, his logins, convocation and file as they were.
TEST_F(CascadePersonnel, UnVisaConserveRefuseEtNeChangeRien) {
  const uint32_t n = MembreLie();
  const TypePersonnel r = P(n);
  E.Journal.Echecs.insert("garder les visas");
  EXPECT_EQ(Refus([&] { S()->Supprimer(n); }),
            "Suppression impossible : des visas de cahiers de textes du personnel sont conservés");
  EXPECT_TRUE(E.Base->XiPersonnel()->ArticleExiste(n));
  EXPECT_TRUE(E.Base->XiAuthentifiant()->ArticleExiste(r.NumeroAuthentifiant));
  EXPECT_EQ(E.Base->XiDossier()->Article(Dossier).NumeroPersonnel, n);
  EXPECT_EQ(E.Base->XiConvocationConseil()->GetNumerosArticles().size(), 1u);
}

// A historical member's deletion: his historical evaluations go, the
// pupils' results are left to the administration.
TEST_F(SuppressionPersonnel, UnHistoriqueSupprimeLaisseLesResultatsALAdministration) {
  IPtr<IServicePersonnelHistorique> s = E.Service<IServicePersonnelHistorique>();
  uint32_t H = 0;
  s->Creer(u"Ancien", u"Paul", 0, 0, H);
  ASSERT_TRUE(E.Base->XiPersonnelHistorique()->ArticleExiste(H));
  EXPECT_EQ(E.Base->XiPersonnelHistorique()->Article(H).Nom, u"Ancien");
  const TEvaluations v = Evaluations(H, GIA_PersonnelHistorique);
  s->Supprimer(H);
  EXPECT_FALSE(E.Base->XiPersonnelHistorique()->ArticleExiste(H));
  EXPECT_FALSE(E.Base->XiEvaluationHistorique()->ArticleExiste(v.Historique));
  EXPECT_EQ(E.Base->XiRelationEleveCompetence()->Article(v.Competence).GenreIndividu,
            GIA_Administratif);
  EXPECT_EQ(E.Base->XiRelationEleveSousItem()->Article(v.SousItem).NumeroIndividu, 0u);
}

}  // namespace essai_suppression_personnel
}  // namespace tessaron
