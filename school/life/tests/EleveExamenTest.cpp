// The pupil's setters that reach other records: the exam (its record, the
// classes without one, the meta-subject relations), the regional language
// and the head teacher's opinion in the exam record, the course of study
// and the report book that follows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <tuple>
#include <vector>

#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/life/tests/AnneeRessourcesEleveEssai.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoExamens.h"
#include "school/model/grading/TablesScoLivretScolaire.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Filiere.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_MetaMatiere.h"

namespace tessaron {
namespace test_eleve_examen {

using essai_ressources_eleve::KFin;
using essai_ressources_eleve::KPremier;
using essai_ressources_eleve::TAnneeEssai;

class EleveExamen : public ::testing::Test {
 protected:
  EleveExamen() {
    TypePalier p;
    B->XiPalier()->ValeursParDefaut(p);
    p.Code = u"P3";
    B->XiPalier()->CreerArticle(p);
  }
  IPtr<IServiceEleve> S() { return A.E.Service<IServiceEleve>(); }
  // A pupil of 3A over the year.
  uint32_t EleveDe3A() {
    const uint32_t n = A.Eleve();
    A.Ligne(n, TypeGenreRessource::Classe, A.C3A, KPremier, KFin);
    return n;
  }
  uint32_t MetaMatiere(const UString& ALibelle,
                       TypeOrigineCreationMetaMatiere AOrigine = OCMM_Utilisateur) {
    TypeMetaMatiere m;
    B->XiMetaMatiere()->ValeursParDefaut(m);
    m.Libelle = ALibelle;
    m.OrigineCreation = AOrigine;
    return A.E.Refs.Creer(B->XiMetaMatiere(), m);
  }
  uint32_t Matiere(uint32_t AMeta, const UString& ALibelle) {
    TypeMatiere m;
    B->XiMatiere()->ValeursParDefaut(m);
    m.Libelle = ALibelle;
    m.NumeroMetaMatiere = AMeta;
    return A.E.Refs.Creer(B->XiMatiere(), m);
  }
  uint32_t Examen(const UString& ALibelle, const std::vector<uint32_t>& AMetas) {
    TypeExamenScolaire x;
    B->XiExamenScolaire()->ValeursParDefaut(x);
    x.LibelleCourt = x.Abreviation = ALibelle;
    const uint32_t n = A.E.Refs.Creer(B->XiExamenScolaire(), x);
    uint32_t LOrdre = 0;
    for (uint32_t m : AMetas) {
      TypeRelationExamenScolaireMetaMatiere r;
      B->XiRelationExamenScolaireMetaMatiere()->ValeursParDefaut(r);
      r.NumeroExamenScolaire = n;
      r.NumeroMetaMatiere = m;
      r.Ordre = ++LOrdre;
      A.E.Refs.Creer(B->XiRelationExamenScolaireMetaMatiere(), r);
    }
    return n;
  }
  // The pupil's meta-subject relations as (meta-subject, subject).
  std::set<std::pair<uint32_t, uint32_t>> Relations(uint32_t AEleve) {
    std::set<std::pair<uint32_t, uint32_t>> r;
    TXiRelationMetaMatiereEleve* t = B->XiRelationMetaMatiereEleve();
    for (uint32_t n : t->ListerRelationsDeLEleve(AEleve))
      r.insert({t->Article(n).NumeroMetaMatiere, t->Article(n).NumeroMatiere});
    return r;
  }
  std::vector<uint32_t> Infos(uint32_t AEleve) {
    return B->XiInfosBrevetEleve()->ListerInfosDeLEleve(AEleve);
  }
  const TypeInfosBrevetEleve& InfosDe(uint32_t AEleve) {
    return B->XiInfosBrevetEleve()->Article(Infos(AEleve).at(0));
  }

  TAnneeEssai A;
  TBaseXiSco* B = A.B;
};

// From an exam of A and B to one of B and C: the relations to A go, those
// to B stay as they were, C gets one per subject; the class without exam
// takes the new one, the record is made once.
TEST_F(EleveExamen, LesMetaMatieresSuiventLExamen) {
  const uint32_t MA = MetaMatiere(u"A"), MB = MetaMatiere(u"B"), MC = MetaMatiere(u"C");
  const uint32_t SA = Matiere(MA, u"a"), SB = Matiere(MB, u"b"), SC1 = Matiere(MC, u"c1"),
                 SC2 = Matiere(MC, u"c2");
  const uint32_t X1 = Examen(u"X1", {MA, MB}), X2 = Examen(u"X2", {MB, MC});
  TypeClasse k = B->XiClasse()->Article(A.C3B);
  k.NumeroExamenScolaire = X1;
  B->XiClasse()->Modifier(A.C3B, k);
  const uint32_t n = EleveDe3A();
  A.Ligne(n, TypeGenreRessource::Classe, A.C3B, KPremier, KPremier + 10);

  S()->ModifierExamenScolaire(n, X1);
  EXPECT_EQ(Relations(n), (std::set<std::pair<uint32_t, uint32_t>>{{MA, SA}, {MB, SB}}));
  const std::vector<uint32_t> LRelationsB =
      B->XiRelationMetaMatiereEleve()->ListerRelationsDeMetaMatiereEtEleve(MB, n);
  EXPECT_EQ(B->XiClasse()->GetNumeroExamenScolaire(A.C3A), X1);

  S()->ModifierExamenScolaire(n, X2);
  EXPECT_EQ(B->XiEleve()->Article(n).NumeroExamenScolaire, X2);
  EXPECT_EQ(Relations(n),
            (std::set<std::pair<uint32_t, uint32_t>>{{MB, SB}, {MC, SC1}, {MC, SC2}}));
  EXPECT_EQ(B->XiRelationMetaMatiereEleve()->ListerRelationsDeMetaMatiereEtEleve(MB, n),
            LRelationsB);
  // A class that has an exam keeps its own.
  EXPECT_EQ(B->XiClasse()->GetNumeroExamenScolaire(A.C3A), X1);
  EXPECT_EQ(B->XiClasse()->GetNumeroExamenScolaire(A.C3B), X1);
  EXPECT_EQ(Infos(n).size(), 1u);

  // No exam: the record and the relations of the old one go.
  S()->ModifierExamenScolaire(n, 0);
  EXPECT_TRUE(Infos(n).empty());
  EXPECT_TRUE(Relations(n).empty());
}

// Latin brings the subjects of Greek and of the regional language; a
// meta-subject without subject of its own gets a relation without one.
TEST_F(EleveExamen, LatinAjouteGrecEtLangueRegionale) {
  const uint32_t LLatin = MetaMatiere(u"LATIN", OCMM_Pre_Latin),
                 LGrec = MetaMatiere(u"GREC", OCMM_Pre_Grec),
                 LRegionale = MetaMatiere(u"LCR", OCMM_Pre_LangueRegionale),
                 LVide = MetaMatiere(u"SANS");
  const uint32_t SL = Matiere(LLatin, u"latin"), SG = Matiere(LGrec, u"grec"),
                 SR = Matiere(LRegionale, u"breton");
  const uint32_t n = EleveDe3A();
  S()->ModifierExamenScolaire(n, Examen(u"X", {LLatin, LVide}));
  EXPECT_EQ(Relations(n), (std::set<std::pair<uint32_t, uint32_t>>{
                              {LLatin, SL}, {LLatin, SG}, {LLatin, SR}, {LVide, 0}}));
}

// A relation the pupil already has refuses its creation: that one is
// skipped, the others are made and the exam is set.
TEST_F(EleveExamen, UneRelationRefuseeNArretePasLesAutres) {
  const uint32_t MA = MetaMatiere(u"A"), MB = MetaMatiere(u"B");
  const uint32_t SA = Matiere(MA, u"a"), SB = Matiere(MB, u"b");
  const uint32_t n = EleveDe3A();
  TypeRelationMetaMatiereEleve r;
  B->XiRelationMetaMatiereEleve()->ValeursParDefaut(r);
  r.NumeroMetaMatiere = MA;
  r.NumeroMatiere = SA;
  r.NumeroEleve = n;
  A.E.Refs.Creer(B->XiRelationMetaMatiereEleve(), r);
  const uint32_t X = Examen(u"X", {MA, MB});
  EXPECT_NO_THROW(S()->ModifierExamenScolaire(n, X));
  EXPECT_EQ(B->XiEleve()->Article(n).NumeroExamenScolaire, X);
  EXPECT_EQ(Relations(n), (std::set<std::pair<uint32_t, uint32_t>>{{MA, SA}, {MB, SB}}));
}

TEST_F(EleveExamen, ExamenInexistantRefuse) {
  const uint32_t n = EleveDe3A();
  const uint32_t LInconnu = B->XiExamenScolaire()->DernierIdent() + 40;
  EXPECT_THROW(S()->ModifierExamenScolaire(n, LInconnu), EExceptionArticleInexistant);
  auto r = Supports<IResultatOperationTableau>(S()->ModifierExamenScolaireTableau(
      std::vector<uint32_t>{n}, LInconnu, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetNbErreurs(), 1);
  EXPECT_EQ(B->XiEleve()->Article(n).NumeroExamenScolaire, 0u);
  EXPECT_TRUE(Infos(n).empty());
  EXPECT_EQ(B->XiClasse()->GetNumeroExamenScolaire(A.C3A), 0u);
}

TEST_F(EleveExamen, TableauCompte) {
  const uint32_t X = Examen(u"X", {});
  const std::vector<uint32_t> LEleves = {EleveDe3A(), EleveDe3A()};
  auto r = Supports<IResultatOperationTableau>(
      S()->ModifierExamenScolaireTableau(LEleves, X, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetNbSucces(), 2);
  for (uint32_t n : LEleves) EXPECT_EQ(Infos(n).size(), 1u);
}

// The regional language: the option taken makes the record and evaluates
// it 1; without the option an evaluation changes nothing; dropping the
// option leaves the evaluation.
TEST_F(EleveExamen, LangueRegionale) {
  const uint32_t n = A.Eleve();
  S()->ModifierEvaluationA2LangueRegionale(n, 3);
  EXPECT_TRUE(Infos(n).empty());
  S()->ModifierOptionLangueRegionaleA2(n, true);
  EXPECT_TRUE(B->XiEleve()->Article(n).OptionLangueRegionaleA2);
  ASSERT_EQ(Infos(n).size(), 1u);
  EXPECT_EQ(InfosDe(n).EvaluationA2LangueRegionale, 1u);
  S()->ModifierEvaluationA2LangueRegionale(n, 3);
  EXPECT_EQ(InfosDe(n).EvaluationA2LangueRegionale, 3u);
  S()->ModifierOptionLangueRegionaleA2(n, false);
  EXPECT_FALSE(B->XiEleve()->Article(n).OptionLangueRegionaleA2);
  EXPECT_EQ(InfosDe(n).EvaluationA2LangueRegionale, 3u);

  const std::vector<uint32_t> LEleves = {A.Eleve(), A.Eleve()};
  auto r = Supports<IResultatOperationTableau>(S()->ModifierOptionLangueRegionaleA2Tableau(
      LEleves, true, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetNbSucces(), 2);
  for (uint32_t e : LEleves) EXPECT_EQ(InfosDe(e).EvaluationA2LangueRegionale, 1u);
}

// The opinion is written into an existing record, never makes one, and
// names an opinion or none.
TEST_F(EleveExamen, AvisChefDEtablissement) {
  TypeAvisChefDEtablissement v;
  B->XiAvisChefDEtablissement()->ValeursParDefaut(v);
  v.Libelle = u"Favorable";
  v.OrigineCreation = OCACDE_Favorable;
  const uint32_t LAvis = A.E.Refs.Creer(B->XiAvisChefDEtablissement(), v);
  const uint32_t LSans = A.Eleve();
  S()->ModifierAvisChefDEtablissement(LSans, LAvis);
  EXPECT_TRUE(Infos(LSans).empty());

  const uint32_t n = A.Eleve();
  S()->ModifierExamenScolaire(n, Examen(u"X", {}));
  S()->ModifierAvisChefDEtablissement(n, LAvis);
  EXPECT_EQ(InfosDe(n).NumeroAvisChefDEtablissement, LAvis);
  EXPECT_THROW(S()->ModifierAvisChefDEtablissement(n, LAvis + 50), EExceptionArticleInexistant);
  EXPECT_EQ(InfosDe(n).NumeroAvisChefDEtablissement, LAvis);
  S()->ModifierAvisChefDEtablissementTableau(std::vector<uint32_t>{n}, 0, OOT_AnnulerSiErreur);
  EXPECT_EQ(InfosDe(n).NumeroAvisChefDEtablissement, 0u);
}

// Two courses of study; in each a teaching of the same meta-subject and
// kind with its items; the pupil's evaluations and correspondences in the
// first.
class EleveFiliere : public EleveExamen {
 protected:
  EleveFiliere() {
    F1 = Filiere(u"F1");
    F2 = Filiere(u"F2");
    M = MetaMatiere(u"M");
    MSeule = MetaMatiere(u"Seule");
    E1 = Enseignement(F1, M);
    E2 = Enseignement(F2, M);
    ESeule = Enseignement(F1, MSeule);
    I1Oral = Item(E1, u"Oral", 1);
    I1Ecrit = Item(E1, u"Écrit", 2);
    I2Ecrit = Item(E2, u"écrit", 1);
    ISeule = Item(ESeule, u"Oral", 1);
    Eleve = EleveDe3A();
    TypeEleve e = B->XiEleve()->Article(Eleve);
    e.NumeroFiliere = F1;
    B->XiEleve()->Modifier(Eleve, e);
    VOral = Evaluation(I1Oral, 4);
    VEcrit = Evaluation(I1Ecrit, 2);
    VSeule = Evaluation(ISeule, 1);
    TypeService s;
    B->XiService()->ValeursParDefaut(s);
    s.NumeroClasse = A.C3A;
    const uint32_t LService = A.E.Refs.Creer(B->XiService(), s);
    CM = Correspondance(M, LService);
    CSeule = Correspondance(MSeule, LService);
  }
  uint32_t Filiere(const UString& ALibelle) {
    TypeFiliere f;
    B->XiFiliere()->ValeursParDefaut(f);
    f.LibelleCourt = ALibelle;
    return A.E.Refs.Creer(B->XiFiliere(), f);
  }
  uint32_t Enseignement(uint32_t AFiliere, uint32_t AMeta) {
    TypeEnseignementLivretScolaire t;
    B->XiEnseignementLivretScolaire()->ValeursParDefaut(t);
    t.NumeroFiliere = AFiliere;
    t.NumeroMetaMatiere = AMeta;
    t.GenreEnseignement = EnsCommun;
    t.RangAffichage = ++FRang;  // unique within a course and kind
    return A.E.Refs.Creer(B->XiEnseignementLivretScolaire(), t);
  }
  uint32_t Item(uint32_t AEnseignement, const UString& ALibelle, int32_t ARang) {
    TypeItemLivretScolaire i;
    B->XiItemLivretScolaire()->ValeursParDefaut(i);
    i.NumeroEnseignementLivretScolaire = AEnseignement;
    i.Libelle = ALibelle;
    i.RangAffichage = ARang;
    return A.E.Refs.Creer(B->XiItemLivretScolaire(), i);
  }
  uint32_t Evaluation(uint32_t AItem, int32_t AValeur) {
    TypeEvaluationLivretScolaire v;
    B->XiEvaluationLivretScolaire()->ValeursParDefaut(v);
    v.NumeroEleve = Eleve;
    v.NumeroItemLivretScolaire = AItem;
    v.Evaluation = AValeur;
    return A.E.Refs.Creer(B->XiEvaluationLivretScolaire(), v);
  }
  uint32_t Correspondance(uint32_t AMeta, uint32_t AService) {
    TypeCorrespondanceLivretScolaire c;
    B->XiCorrespondanceLivretScolaire()->ValeursParDefaut(c);
    c.NumeroMetaMatiere = AMeta;
    c.GenreEnseignement = EnsCommun;
    c.NumeroService = AService;
    c.NumeroEleve = Eleve;
    return A.E.Refs.Creer(B->XiCorrespondanceLivretScolaire(), c);
  }
  // The pupil's evaluations as (item, value).
  std::set<std::pair<uint32_t, int32_t>> Evaluations() {
    std::set<std::pair<uint32_t, int32_t>> r;
    TXiEvaluationLivretScolaire* t = B->XiEvaluationLivretScolaire();
    for (uint32_t n : t->ListerEvaluationsDeLEleve(Eleve))
      r.insert({t->Article(n).NumeroItemLivretScolaire, t->Article(n).Evaluation});
    return r;
  }
  std::vector<uint32_t> Correspondances() {
    return B->XiCorrespondanceLivretScolaire()->ListerCorrespondancesDeLEleve(Eleve);
  }

  uint32_t F1 = 0, F2 = 0, M = 0, MSeule = 0, E1 = 0, E2 = 0, ESeule = 0;
  uint32_t I1Oral = 0, I1Ecrit = 0, I2Ecrit = 0, ISeule = 0;
  uint32_t Eleve = 0, VOral = 0, VEcrit = 0, VSeule = 0, CM = 0, CSeule = 0;

 private:
  int32_t FRang = 0;
};

TEST_F(EleveFiliere, MemeFiliereNeChangeRien) {
  S()->ModifierNumeroFiliere(Eleve, F1);
  EXPECT_EQ(Evaluations(),
            (std::set<std::pair<uint32_t, int32_t>>{{I1Oral, 4}, {I1Ecrit, 2}, {ISeule, 1}}));
  EXPECT_EQ(Correspondances(), (std::vector<uint32_t>{CM, CSeule}));
}

// The evaluation of an item with a namesake (case aside) in the new
// course's teaching moves to it; the others stay; the correspondence whose
// teaching the new course lacks goes.
TEST_F(EleveFiliere, LeLivretSuitLaFiliere) {
  S()->ModifierNumeroFiliere(Eleve, F2);
  EXPECT_EQ(B->XiEleve()->Article(Eleve).NumeroFiliere, F2);
  EXPECT_EQ(Evaluations(),
            (std::set<std::pair<uint32_t, int32_t>>{{I1Oral, 4}, {I2Ecrit, 2}, {ISeule, 1}}));
  EXPECT_FALSE(B->XiEvaluationLivretScolaire()->ArticleExiste(VEcrit));
  EXPECT_EQ(Correspondances(), std::vector<uint32_t>{CM});
}

TEST_F(EleveFiliere, FiliereInexistanteRefusee) {
  const uint32_t LInconnue = B->XiFiliere()->DernierIdent() + 30;
  EXPECT_THROW(S()->ModifierNumeroFiliere(Eleve, LInconnue), EExceptionArticleInexistant);
  EXPECT_EQ(B->XiEleve()->Article(Eleve).NumeroFiliere, F1);
  EXPECT_EQ(Correspondances().size(), 2u);
}

// The classes' path: the array form, counted, each pupil's report book moved.
TEST_F(EleveFiliere, TableauCompte) {
  const uint32_t LAutre = EleveDe3A();
  auto r = Supports<IResultatOperationTableau>(S()->ModifierNumeroFiliereTableau(
      std::vector<uint32_t>{Eleve, LAutre}, F2, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetNbSucces(), 2);
  EXPECT_EQ(B->XiEleve()->Article(LAutre).NumeroFiliere, F2);
  EXPECT_TRUE(Evaluations().contains({I2Ecrit, 2}));
}

}  // namespace test_eleve_examen
}  // namespace tessaron
