// The forecast verifiers over a generated forecast of 60 classes and 2,000
// forecast services (1,000 fathers, each with a son in an alignment of its
// own holding its forecast course and forecast teacher, fathers linked to
// the subject-per-MEF relation of their class's MEF), a pass that only
// checks, beside one walk that reads every record of the same tables: the
// ratio is the cost of the rules over the reading of what they judge.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/EcoleGenereeSco.h"
#include "database/OptionsVerification.h"
#include "database/VerificateurTable.h"
#include "database/XiObj.h"
#include "school/model/forecast/TableSco_AlignementMatierePrevisionnel.h"
#include "school/model/forecast/TableSco_AlignementPrevisionnel.h"
#include "school/model/forecast/TableSco_ClassePrev.h"
#include "school/model/forecast/TableSco_CoursPrevisionnel.h"
#include "school/model/forecast/TableSco_ProfesseurPrevisionnel.h"
#include "school/model/forecast/TableSco_RelationClassePrevMEF.h"
#include "school/model/forecast/TableSco_RelationServicePrevisionnelMatiereMEF.h"
#include "school/model/forecast/TableSco_RelationServicesPrevisionnels.h"
#include "school/model/forecast/TableSco_ServicePrevisionnel.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/model/structure/TableSco_RelationMatiereMEF.h"
#include "school/queries/forecast/RequetesPrevisionnels.h"
#include "school/verification/DeclarationVerificateur.h"

namespace tessaron {
namespace banc_verificateurs_prevision {

constexpr uint32_t KClasses = 60;
constexpr uint32_t KPeres = 1000;

const char16_t* const KVerificateurs[] = {u"TVerificateurServicePrevisionnel",
                                          u"TVerificateurCoursPrevisionnel",
                                          u"TVerificateurAlignementPrevisionnel",
                                          u"TVerificateurAlignementMatierePrevisionnel",
                                          u"TVerificateurProfesseurPrevisionnel",
                                          u"TVerificateurClassePrev",
                                          u"TVerificateurRelationClassePrevMEF",
                                          u"TVerificateurRelationServicesPrevisionnels",
                                          u"TVerificateurRelationServicePrevisionnelMatiereMEF",
                                          u"TVerificateurRelationMatiereMEF",
                                          u"TVerificateurMEF"};

class TPrevisionGeneree {
 public:
  TPrevisionGeneree() : Ecole(Taille()) {
    TBaseXiSco* b = B();
    // A MEF of each level (the level 0 of the base: it carries no PRV
    // structure), a relation per subject of each MEF.
    std::map<uint32_t, uint32_t> LMEFDuNiveau;
    for (uint32_t k = 0; k < KClasses; ++k) {
      const uint32_t LNiveau = Ecole.Niveaux[k % Ecole.Niveaux.size()];
      TypeClassePrev c;
      b->XiClassePrev()->ValeursParDefaut(c);
      c.Nom = U("PREV" + std::to_string(k));
      c.NumeroNiveau = LNiveau;
      Classes.push_back(Ecole.Refs.Creer(b->XiClassePrev(), c));
      uint32_t& LMEF = LMEFDuNiveau[LNiveau];
      if (LMEF == 0) {
        TypeMEF m;
        b->XiMEF()->ValeursParDefaut(m);
        m.Libelle = m.Code = m.Matricule = U("MEF" + std::to_string(k));
        LMEF = Ecole.Refs.Creer(b->XiMEF(), m);
      }
      MEFs.push_back(LMEF);
      TypeRelationClassePrevMEF r;
      r.NumeroClassePrev = Classes.back();
      r.NumeroMEF = LMEF;
      b->XiRelationClassePrevMEF()->CreerArticle(r);
    }
    for (uint32_t p = 0; p < KPeres; ++p) {
      const uint32_t k = p % KClasses;
      const uint32_t LMatiere = Ecole.Matieres[(p / KClasses) % Ecole.Matieres.size()];
      NouvellePaire(k, LMatiere, Relation(MEFs[k], LMatiere));
    }
    // Each class's MEF relations all have a service of the class.
    for (uint32_t k = 0; k < KClasses; ++k)
      for (uint32_t r : b->XiRelationMatiereMEF()->ListerParMEF(MEFs[k])) {
        bool LServie = false;
        for (uint32_t s : b->XiRelationServicePrevisionnelMatiereMEF()->ListerServices(r))
          LServie =
              LServie || b->XiServicePrevisionnel()->Article(s).NumeroClassePrev == Classes[k];
        if (!LServie) NouvellePaire(k, b->XiRelationMatiereMEF()->Article(r).NumeroMatiere, r);
      }
  }
  TBaseXiSco* B() { return &*Ecole.Base; }

  // The verified tables' checks, only reporting; the reports' length.
  size_t Passe() {
    size_t LTexte = 0;
    for (const char16_t* v : KVerificateurs) {
      const TDeclarationVerificateur* d = VerificateurDeclare(v);
      auto w = Nouveau<TVerificateurTableSco>(B(), TableDeclaree(B(), d->Table), *d);
      const IPtr<IOptionsVerification> o =
          CreerOptionsVerification(COptVerifExplicite | COptVerifManuelle);
      LTexte += TexteCompletErreur(w->VerifierReferencements(o, nullptr)).size();
      LTexte += TexteCompletErreur(w->VerifierSpecifiques(o, nullptr)).size();
    }
    return LTexte;
  }
  // Every record of the same tables read once; the records read.
  size_t Lecture() {
    size_t LLus = 0;
    for (const char16_t* v : KVerificateurs) {
      TXiClientServeur_* t = TableDeclaree(B(), VerificateurDeclare(v)->Table);
      TCustomXi::TBufferTmp LTampon(t);
      for (uint32_t n : t->GetNumerosArticles()) LLus += t->LireArticle(n, LTampon.Get());
    }
    return LLus;
  }

  banc::TEcoleGenereeSco Ecole;
  std::vector<uint32_t> Classes, MEFs;

 private:
  static banc::TTailleEcole Taille() {
    banc::TTailleEcole t;
    t.Cours = 0;
    t.Relations = 0;
    t.Eleves = 0;
    t.CoursSubstitutsEtHistoriques = 0;
    t.Absences = 0;
    return t;
  }
  uint32_t Relation(uint32_t AMEF, uint32_t AMatiere) {
    uint32_t& n = Relations[{AMEF, AMatiere}];
    if (n != 0) return n;
    TypeRelationMatiereMEF r;
    B()->XiRelationMatiereMEF()->ValeursParDefaut(r);
    r.NumeroMEF = AMEF;
    r.NumeroMatiere = AMatiere;
    r.DureeClasseEtablissement = Sequence();
    n = Ecole.Refs.Creer(B()->XiRelationMatiereMEF(), r);
    r = B()->XiRelationMatiereMEF()->Article(n);
    r.NumeroRelationMere = n;
    B()->XiRelationMatiereMEF()->DoModifier(n, &r);
    return n;
  }
  TypeDuree Sequence() { return B()->ParametresGrille()->GetDureeSequence(); }
  // A father of class k from the relation, and its son in an alignment of
  // its own with the alignment's course and teacher.
  void NouvellePaire(uint32_t k, uint32_t AMatiere, uint32_t ARelation) {
    TBaseXiSco* b = B();
    TXiServicePrevisionnel* t = b->XiServicePrevisionnel();
    TypeServicePrevisionnel s;
    t->ValeursParDefaut(s);
    s.NumeroClassePrev = Classes[k];
    s.NumeroMatiere = AMatiere;
    s.DureeClasse = Sequence();
    s.EstPere = true;
    s.NombreDeFils = 1;
    const uint32_t p = Ecole.Refs.Creer(t, s);
    s = t->Article(p);
    s.NumeroServicePere = p;
    t->DoModifier(p, &s);
    TypeRelationServicePrevisionnelMatiereMEF m;
    m.NumeroServicePrev = p;
    m.NumeroRelationMatiereMEF = ARelation;
    b->XiRelationServicePrevisionnelMatiereMEF()->CreerArticle(m);
    TypeAlignementPrevisionnel a;
    a.NumeroMatiere = AMatiere;
    a.Couleur = TColor(0x1FFFFFFF);
    TypeAlignementMatierePrevisionnel l;
    l.NumeroMatiere = AMatiere;
    l.NumeroAlignementPrev = b->XiAlignementPrevisionnel()->CreerArticle(a);
    s.Ident = 0;
    s.EstPere = false;
    s.NombreDeFils = 0;
    s.NumeroServicePere = p;
    s.NumeroAlignementMatiere = b->XiAlignementMatierePrevisionnel()->CreerArticle(l);
    const uint32_t f = t->CreerArticle(s);
    TypeRelationServicesPrevisionnels r;
    r.NumeroServicePere = p;
    r.NumeroServiceFils = f;
    b->XiRelationServicesPrevisionnels()->CreerArticle(r);
    TypeCoursPrevisionnel c;
    c.NumeroAlignementPrev = l.NumeroAlignementPrev;
    c.NumeroNiveau = b->XiClassePrev()->Article(Classes[k]).NumeroNiveau;
    c.ListeCompositions.Append(TypeCompositionCoursPrev{1, Sequence(), false, false});
    const uint32_t LCours = b->XiCoursPrevisionnel()->CreerArticle(c);
    TypeProfesseurPrevisionnel x;
    x.NumeroAlignementMatiere = s.NumeroAlignementMatiere;
    x.Duree = b->RequetesPrevisionnels()->GetDureeCoursPrevisionnel(LCours, false);
    b->XiProfesseurPrevisionnel()->CreerArticle(x);
  }
  std::map<std::pair<uint32_t, uint32_t>, uint32_t> Relations;
};

TPrevisionGeneree& Prevision() {
  static TPrevisionGeneree* p = new TPrevisionGeneree();
  return *p;
}

// Check-only: the base is the same at every pass. "rapport" is the length
// of what the pass reported (0 on the clean forecast).
void BM_VerificateursPrevision(benchmark::State& AEtat) {
  TPrevisionGeneree& g = Prevision();
  size_t LTexte = 0;
  for (auto _ : AEtat) LTexte = g.Passe();
  AEtat.counters["services"] = double(g.B()->XiServicePrevisionnel()->NbArticles());
  AEtat.counters["rapport"] = double(LTexte);
}
BENCHMARK(BM_VerificateursPrevision)->Unit(benchmark::kMillisecond);

// The baseline: every record of the verified tables read once.
void BM_LectureTablesPrevision(benchmark::State& AEtat) {
  TPrevisionGeneree& g = Prevision();
  for (auto _ : AEtat) benchmark::DoNotOptimize(g.Lecture());
  AEtat.counters["services"] = double(g.B()->XiServicePrevisionnel()->NbArticles());
}
BENCHMARK(BM_LectureTablesPrevision)->Unit(benchmark::kMillisecond);

}  // namespace banc_verificateurs_prevision
}  // namespace tessaron
