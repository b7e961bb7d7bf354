// The competence queries of the school base: which of a pupil's evaluation
// results count for the date bounds (both bounds included, absent and
// not-evaluated levels and historical evaluations left out), the resource
// filters (a result without resource of its own takes its service's, a
// group counts the groups sharing a component), and the framework expected
// for a level.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Guid.h"
#include "school/base/FabriqueRequetesSco.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_MetaMatiere.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/queries/grading/RequetesCompetence.h"

namespace tessaron {
namespace requetes_competence_test {
namespace {

using V = std::vector<uint32_t>;
using enum TypeGenreRessource;

// The first and last day of the school year as day numbers. The year is wider than the bounds
// 46000 and 46100 below, so the cases one day outside them, 45999 and 46101, still fall inside the
// year.
constexpr double KDebut = 45901;
constexpr double KFin = 46206;
// The bounds the date cases ask between.
constexpr double KPremiere = 46000, KDerniere = 46100;

// Gives each test a base with one competence, Item, and one level, Acquis, and helpers that add
// pupils, classes, groups and results. A result is a chain of records: an evaluation, an entry
// that ties it to Item, and the pupil's level on that entry.
class RequetesCompetence : public ::testing::Test {
 protected:
  // Sets the year's dates, then builds the chain that Item needs from the top down: the pillar and
  // the stage, the element that stores both numbers, and the competence that stores the element's.
  // Tests find the pillar and stage again by their codes C1 and PX.
  RequetesCompetence() {
    Base->ParametresAnnee()->SetPremiereDate(KDebut);
    Base->ParametresAnnee()->SetDerniereDate(KFin);
    const uint32_t LPilier = Creer(Base->XiPilierDeCompetence(), [](TypePilierDeCompetence& p) {
      p.Code = u"C1";
      p.Libelle = u"Pilier";
      p.Ordre = 1;
    });
    const uint32_t LPalier = Creer(Base->XiPalier(), [](TypePalier& p) {
      p.Code = u"PX";
      p.Libelle = u"Palier";
      p.Ordre = 1;
    });
    const uint32_t LElement =
        Creer(Base->XiElementPilierDeCompetence(), [&](TypeElementPilierDeCompetence& e) {
          e.NumeroPilierDeCompetence = LPilier;
          e.NumeroPalier = LPalier;
          e.Ordre = 1;
        });
    Item = Creer(Base->XiCompetence(), [&](TypeCompetence& c) {
      c.NumeroElementPilierDeCompetence = LElement;
      c.Ordre = 1;
      c.IdCompetence = u"I1";
    });
    Acquis = Niveau(OCNDA_Acquis, 1);
  }

  // Initialises a record, lets the caller's function change the fields it cares about, then
  // creates it and returns its number. The initialisation has to come first, or it would overwrite
  // what the caller set.
  template <class T, class F>
  uint32_t Creer(TXiClientServeur<T>* ATable, F AAffecter) {
    T r;
    ATable->InitialiserArticle(&r);
    AAffecter(r);
    return Refs.Creer(ATable, r);
  }
  // The origin tells the special levels, absent and not evaluated, from the ordinary one; the
  // order also gives the label, so order 2 is named N2.
  uint32_t Niveau(TypeOrigineCreationNiveauDAcquisition AOrigine, int32_t AOrdre) {
    return Creer(Base->XiNiveauDAcquisition(), [&](TypeNiveauDAcquisition& n) {
      n.OrigineCreation = AOrigine;
      n.Ordre = AOrdre;
      n.Libelle = u"N" + U(std::to_string(AOrdre));
    });
  }
  // Kept out of the constructor so that a test can also run on a base without these two levels.
  // Until it is called, Absent and NonEvalue stay 0, which is also the number used for a result
  // without level.
  void NiveauxAbsentEtNonEvalue() {
    Absent = Niveau(OCNDA_Absent, 2);
    NonEvalue = Niveau(OCNDA_NonEvalue, 3);
  }
  // Pupils, classes and groups draw their names from one counter, so a class K1 is followed by a
  // pupil E2 and no name comes twice in a test.
  uint32_t NouvelEleve() {
    return Creer(Base->XiEleve(), [&](TypeEleve& e) { e.Nom = u"E" + U(std::to_string(++FNoms)); });
  }
  uint32_t NouvelleClasse() {
    return Creer(Base->XiClasse(),
                 [&](TypeClasse& c) { c.Nom = u"K" + U(std::to_string(++FNoms)); });
  }
  // Makes a group with one component, the given class. Two groups made from the same class
  // therefore share a component, which is what the group filter looks for.
  uint32_t NouveauGroupe(uint32_t AComposante) {
    const UString n = u"G" + U(std::to_string(++FNoms));
    const uint32_t g = Creer(Base->XiGroupe(), [&](TypeGroupe& r) {
      r.NomKIV = n;
      r.NomMALVERO = n;
    });
    Creer(Base->XiRelationGroupeComposante(), [&](TypeRelationGroupeComposante& r) {
      r.NumeroGroupe = g;
      r.GenreComposante = TypeGenreRessource::Classe;
      r.NumeroComposante = AComposante;
    });
    return g;
  }
  // A current evaluation of the resource (0: its service's, when it has
  // one) validated on ADate, with the pupil's result at ANiveau; returns the
  // evaluation.
  uint32_t Resultat(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource, double ADate,
                    uint32_t ANiveau, uint32_t AService = 0) {
    // Both the resource and the service are stored as given, zeros included; nothing is resolved
    // here, so finding the class of the service is left to the queries under test.
    const uint32_t e = Creer(Base->XiEvaluation(), [&](TypeEvaluation& r) {
      r.GenreRessource = AGenre;
      r.NumeroRessource = ARessource;
      r.NumeroService = AService;
      r.DateValidation = ADate;
    });
    Noter(AEleve, tGE_Evaluation, e, ANiveau);
    return e;
  }
  // Returns the number of the pupil's result, whereas Resultat returns that of the evaluation. The
  // level is fixed to Acquis, and each evaluation gets a fresh GUID.
  uint32_t ResultatHistorique(uint32_t AEleve, double ADate) {
    const uint32_t h = Creer(Base->XiEvaluationHistorique(), [&](TypeEvaluationHistorique& r) {
      r.DateValidation = ADate;
      r.IdentifiantGUID = NouveauGUID();
    });
    return Noter(AEleve, tGE_EvaluationHistorique, h, Acquis);
  }
  // Creates a new entry for Item on each call, then the pupil's result on that entry, and returns
  // the result's number. A result knows its evaluation only through the entry.
  uint32_t Noter(uint32_t AEleve, TypeGenreEvaluation AGenre, uint32_t AEvaluation,
                 uint32_t ANiveau) {
    const uint32_t LEntree =
        Creer(Base->XiRelationEvaluationSousItem(), [&](TypeRelationEvaluationSousItem& r) {
          // Says which table NumeroEvaluation belongs to, since current and historical evaluations
          // are numbered in separate tables.
          r.GenreEvaluation = AGenre;
          r.NumeroEvaluation = AEvaluation;
          r.NumeroCompetence = Item;
        });
    return Creer(Base->XiRelationEvaluationEleve(), [&](TypeRelationEvaluationEleve& r) {
      r.NumeroRelationEvaluationSousItem = LEntree;
      r.NumeroEleve = AEleve;
      r.NumeroNiveauDAcquisition = ANiveau;
    });
  }
  TRequetesCompetenceEleve* Q() const { return Base->RequetesCompetenceEleve(); }
  // The latest counted date between the two fixed bounds, or 0 when no result counts.
  double Derniere(uint32_t AEleve) const {
    return Q()->DateDerniereEvaluationOuValidationNonAbsDEleveEntreLesDates(AEleve, KPremiere,
                                                                            KDerniere);
  }
  // The earliest counted date between the same bounds. With nothing counted it is
  // KDateAucunePremiere, not 0, so a caller must test for a different value than with Derniere.
  double Premiere(uint32_t AEleve) const {
    return Q()->DatePremiereEvaluationOuValidationNonAbsDEleveEntreLesDates(AEleve, KPremiere,
                                                                            KDerniere);
  }

  TBaseScoEssai Base;
  TReferencesRequisesEssai Refs;
  uint32_t Item = 0, Acquis = 0, Absent = 0, NonEvalue = 0;

 private:
  int FNoms = 0;
};

// One pupil per case with one result: counted, its date is both the
// latest and the earliest; not counted, the bounds stay 0 and 2^63.
TEST_F(RequetesCompetence, LesResultatsComptesEntreLesDates) {
  // The two special levels must exist here: without them their numbers would be 0, and the row
  // without level would no longer be counted.
  NiveauxAbsentEtNonEvalue();
  const uint32_t k = NouvelleClasse();
  enum class Cas { Normal, SansNiveau, Absent, NonEvalue, Historique, SansRessource };
  const struct {
    const char* Nom;
    Cas Genre;
    double Date;
    bool Compte;
  } LCas[] = {
      {"premiere borne", Cas::Normal, KPremiere, true},
      {"derniere borne", Cas::Normal, KDerniere, true},
      {"avant", Cas::Normal, KPremiere - 1, false},
      {"apres", Cas::Normal, KDerniere + 1, false},
      {"sans niveau", Cas::SansNiveau, 46050, true},
      {"absent", Cas::Absent, 46050, false},
      {"non evalue", Cas::NonEvalue, 46050, false},
      {"historique", Cas::Historique, 46050, false},
      {"sans ressource", Cas::SansRessource, 46050, false},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // A new pupil for each row keeps the rows apart, since the dates are asked per pupil and the
    // results of earlier rows stay in the base.
    const uint32_t e = NouvelEleve();
    switch (c.Genre) {
      case Cas::Normal:
        Resultat(e, Classe, k, c.Date, Acquis);
        break;
      case Cas::SansNiveau:
        // Level 0 differs from the numbers of both special levels in this base, so the result
        // counts although it has no level.
        Resultat(e, Classe, k, c.Date, 0);
        break;
      case Cas::Absent:
        Resultat(e, Classe, k, c.Date, Absent);
        break;
      case Cas::NonEvalue:
        Resultat(e, Classe, k, c.Date, NonEvalue);
        break;
      case Cas::Historique:
        ResultatHistorique(e, c.Date);
        break;
      case Cas::SansRessource:
        // The resource is 0 and the service is left at its default of 0, so there is no class to
        // fall back on and the result is not counted.
        Resultat(e, Classe, 0, c.Date, Acquis);
        break;
    }
    EXPECT_EQ(Derniere(e), c.Compte ? c.Date : 0.0);
    EXPECT_EQ(Premiere(e), c.Compte ? c.Date : KDateAucunePremiere);
  }
}

// The absent and not-evaluated results are left out of the dates and of
// the evaluations that count, but listed among the pupil's results.
TEST_F(RequetesCompetence, LesAbsencesSontListeesMaisPasDatees) {
  NiveauxAbsentEtNonEvalue();
  const uint32_t k = NouvelleClasse(), e = NouvelEleve();
  const uint32_t a = Resultat(e, Classe, k, 46010, Absent);
  const uint32_t b = Resultat(e, Classe, k, 46020, Acquis);
  const uint32_t LRessource[] = {k};
  // The size is what matters here: this query lists results, not evaluations, and both the absent
  // one and the acquired one are among them.
  EXPECT_EQ(Q()->ListerResultatsDEleveDansLesRessourcesEntreLesDates(e, LRessource, Classe,
                                                                     KPremiere, KDerniere)
                .size(),
            2u);
  EXPECT_EQ(Q()->ListerEvaluationsDEleveDansLaRessourceEntreLesDates(e, false, Classe, k, KPremiere,
                                                                     KDerniere),
            V{b});
  // Same pupil, class and bounds as the call before it, but this query keeps the absent evaluation
  // too.
  EXPECT_EQ(Q()->ListerToutesEvaluationsDEleveDansLaRessourceEntreLesDates(e, Classe, k, KPremiere,
                                                                           KDerniere),
            (V{a, b}));
  EXPECT_EQ(Derniere(e), 46020);
}

// A base without the absent and not-evaluated levels compares against
// number 0: a result without level is then not counted.
TEST_F(RequetesCompetence, SansNiveauAbsentUnResultatSansNiveauNeComptePas) {
  const uint32_t k = NouvelleClasse(), e = NouvelEleve();
  Resultat(e, Classe, k, 46010, 0);
  EXPECT_EQ(Derniere(e), 0.0);
  // The same pupil then gets a result with a real level, which shows that the first was left out
  // for its level number and not for its class or date.
  Resultat(e, Classe, k, 46020, Acquis);
  EXPECT_EQ(Derniere(e), 46020);
}

// Inside and outside a resource: an evaluation without resource counts for
// its service's class; a group counts the results of the groups that share
// one of its components.
TEST_F(RequetesCompetence, LesFiltresDeRessource) {
  // Four results for one pupil: 46010 in class k, 46020 in group g2, 46050 through the service of
  // k2, and 46040 in k2 itself. Groups g1 and g2 both have k as their component, and g1 has no
  // result of its own.
  const uint32_t k = NouvelleClasse(), k2 = NouvelleClasse(), e = NouvelEleve();
  const uint32_t g1 = NouveauGroupe(k), g2 = NouveauGroupe(k);
  const uint32_t s = Creer(Base->XiService(), [&](TypeService& r) { r.NumeroClasse = k2; });
  Resultat(e, Classe, k, 46010, Acquis);
  Resultat(e, Groupe, g2, 46020, Acquis);
  const uint32_t LDuService = Resultat(e, Classe, 0, 46050, Acquis, s);
  const uint32_t LDeK2 = Resultat(e, Classe, k2, 46040, Acquis);
  const uint32_t LK2[] = {k2};
  const uint32_t LG2[] = {g2};

  // The evaluation without resource belongs to k2 through its service, so its 46050 wins over the
  // 46040 recorded in k2 directly.
  EXPECT_EQ(Q()->DateDerniereEvaluationOuValidationNonAbsDEleveDansLaRessourceEntreLesDates(
                e, k2, Classe, KPremiere, KDerniere),
            46050);
  // Leaving out k2 removes 46040 and also 46050, which belongs to it through the service; 46010
  // and 46020 remain.
  EXPECT_EQ(Q()->DateDerniereEvaluationOuValidationNonAbsDEleveSaufPourLaRessourceEntreLesDates(
                e, k2, Classe, KPremiere, KDerniere),
            46020);
  EXPECT_EQ(Q()->DateDerniereEvaluationOuValidationNonAbsDEleveSaufPourLesRessourcesEntreLesDates(
                e, LK2, Classe, KPremiere, KDerniere),
            46020);
  // Leaving out class k removes 46010 but not the result of g2, although k is that group's
  // component: sharing components matters between groups, not between a class and a group.
  EXPECT_EQ(Q()->DatePremiereEvaluationOuValidationNonAbsDEleveSaufPourLaRessourceEntreLesDates(
                e, k, Classe, KPremiere, KDerniere),
            46020);
  // Group g1 has no result, but it shares k with g2 and so answers with the date of g2.
  EXPECT_EQ(Q()->DateDerniereEvaluationOuValidationNonAbsDEleveDansLaRessourceEntreLesDates(
                e, g1, Groupe, KPremiere, KDerniere),
            46020);
  // Several resources at once: the latest of each one's.
  const struct {
    TypeGenreRessource Genre;
    V Ressources;
    double Attendu;
  } LPlusieurs[] = {{Classe, {k}, 46010},
                    {Classe, {k, k2}, 46050},
                    {Groupe, {g1}, 46020},
                    {Groupe, {g1, g2}, 46020},
                    {Classe, {}, 0}};
  // For k and k2 together the answer is the later of 46010 and 46050. Adding g2 to g1 changes
  // nothing, as g1 already reached its result, and an empty list of resources gives 0.
  for (const auto& c : LPlusieurs)
    EXPECT_EQ(Q()->DateDerniereEvaluationOuValidationNonAbsDEleveDansLesRessourcesEntreLesDates(
                  e, c.Ressources, c.Genre, KPremiere, KDerniere),
              c.Attendu)
        << c.Ressources.size();
  // The expected list follows the order of creation and not the dates: the evaluation of 46050 was
  // created before that of 46040.
  EXPECT_EQ(Q()->ListerEvaluationsDEleveDansLaRessourceEntreLesDates(e, false, Classe, k2,
                                                                     KPremiere, KDerniere),
            (V{LDuService, LDeK2}));
  EXPECT_EQ(Q()->ListerDatesEvaluationsNonAbsDEleveDansLesGroupesEntreLesDates(e, LG2, KPremiere,
                                                                               KDerniere),
            std::vector<TDateTime>{46020});
}

TEST_F(RequetesCompetence, LesServicesDUnPilierAutreQueLaLangueVivante) {
  const uint32_t e = NouvelEleve();
  const uint32_t p = Base->XiPilierDeCompetence()->ChercherParCode(u"C1");
  // For such a pillar the answer is a list with the single service number 0, not an empty list,
  // and pillar number 0 gives the same.
  EXPECT_EQ(Q()->ListerServicesDuPilierPourEleve(p, e), V{0});
  EXPECT_EQ(Q()->ListerServicesDuPilierPourEleve(0, e), V{0});
}

// The framework expected for a level of collège (the predefined pillars at
// "P3") and of lycée (computing at "P4", the modern language at "P4" and
// "P5"); none for another level.
TEST_F(RequetesCompetence, LesPaliersPiliersAttendusDUnNiveau) {
  auto Palier = [&](const char16_t* ACode, int32_t AOrdre) {
    return Creer(Base->XiPalier(), [&](TypePalier& p) {
      p.Code = ACode;
      p.Libelle = ACode;
      p.Ordre = AOrdre;
    });
  };
  const uint32_t p3 = Palier(u"P3", 3), p4 = Palier(u"P4", 4), p5 = Palier(u"P5", 5);
  // The pillars' order starts at 11 and so stays clear of the fixture's own pillar, which has
  // order 1. The counter r numbers the relations across all stages, not afresh for each one.
  int32_t o = 10, r = 0;
  auto Pilier = [&](const char16_t* ACode) {
    return Creer(Base->XiPilierDeCompetence(), [&](TypePilierDeCompetence& p) {
      p.Code = ACode;
      p.Libelle = ACode;
      p.Ordre = ++o;
    });
  };
  auto Relation = [&](uint32_t APalier, uint32_t APilier) {
    return Creer(Base->XiRelationPalierPilierDeCompetence(),
                 [&](TypeRelationPalierPilierDeCompetence& x) {
                   x.NumeroPalier = APalier;
                   x.NumeroPilierDeCompetence = APilier;
                   x.OrdreDansPalier = ++r;
                 });
  };
  const uint32_t LMath = Pilier(u"MATH"), LLve = Pilier(u"LVE-A2"), LInf = Pilier(u"INFCOM");
  // A pillar that is not among the predefined ones. It is attached to P3 below, and its relation
  // must be missing from the list expected for that stage.
  const uint32_t LAutre = Pilier(u"AUTRE");
  const uint32_t LP3Math = Relation(p3, LMath), LP3Lve = Relation(p3, LLve);
  Relation(p3, LAutre);
  // The relation at P5 is created before those at P4 on purpose for the expected list, which has
  // the same order; moving these calls changes the order to expect.
  const uint32_t LP5Lve = Relation(p5, LLve), LP4Inf = Relation(p4, LInf);
  const uint32_t LP4Lve = Relation(p4, LLve);
  TXiNiveau* n = Base->XiNiveau();
  // The level is recognised by its origin; the label only has to differ, so it is made from the
  // enumerator's number.
  auto NiveauDOrigine = [&](TypeOrigineCreationNiveau AOrigine) {
    return Creer(n, [&](TypeNiveau& x) {
      x.OrigineCreation = AOrigine;
      x.Libelle = u"L" + U(std::to_string(int(AOrigine)));
    });
  };
  TRequetesCompetence* q = Base->RequetesCompetence();
  EXPECT_EQ(q->ListerPaliersPiliersDuNiveau(NiveauDOrigine(OCN_Pre_5EME)), (V{LP3Math, LP3Lve}));
  // The modern language appears twice, once for each of its stages, while INFCOM appears for P4
  // alone. The two relations at P3 stay out.
  EXPECT_EQ(q->ListerPaliersPiliersDuNiveau(NiveauDOrigine(OCN_Pre_2ND)),
            (V{LP5Lve, LP4Inf, LP4Lve}));
  EXPECT_EQ(q->ListerPaliersPiliersDuNiveau(NiveauDOrigine(OCN_Pre_ULIS)), V{});
}

// A class with the pillar at the stage: its pupils' results on the
// pillar's historical entries (those on current entries, of pupils of
// another class, or of a class without the pillar are left out).
TEST_F(RequetesCompetence, LesResultatsHistoriquesDUneClasse) {
  // Pupil x is in class k and y in k2, both for the whole year, and only k gets the pillar. Each
  // exclusion can then be seen on its own.
  const uint32_t k = NouvelleClasse(), k2 = NouvelleClasse(), x = NouvelEleve(), y = NouvelEleve();
  auto Dans = [&](uint32_t AEleve, uint32_t AClasse) {
    Creer(Base->XiRelationRessourceEleve(), [&](TypeRelationRessourceEleve& r) {
      r.GenreRessource = TypeGenreRessource::Classe;
      r.NumeroRessource = AClasse;
      r.NumeroEleve = AEleve;
      r.DateDebut = KDebut;
      r.DateFin = KFin;
    });
  };
  Dans(x, k);
  Dans(y, k2);
  const uint32_t p = Base->XiPilierDeCompetence()->ChercherParCode(u"C1");
  const uint32_t a = Base->XiPalier()->ChercherParCode(u"PX");
  Creer(Base->XiRelationClassePilierDeCompetence(), [&](TypeRelationClassePilierDeCompetence& r) {
    r.NumeroClasse = k;
    r.NumeroPilierDeCompetence = p;
    r.NumeroPalier = a;
  });
  const uint32_t rx = ResultatHistorique(x, 46010);
  ResultatHistorique(y, 46020);
  // A current result for the same pupil and class, on the same competence. The historical lists
  // below must not contain it.
  Resultat(x, TypeGenreRessource::Classe, k, 46030, Acquis);
  TRequetesCompetence* q = Base->RequetesCompetence();
  EXPECT_EQ(q->ListerElevesDeLaClasseAvecPilier(k, p, a), V{x});
  EXPECT_EQ(q->ListerElevesDeLaClasseAvecPilier(k2, p, a), V{});
  // The result of y is historical too, but y is in k2, which has no relation with the pillar.
  EXPECT_EQ(q->ListerResultatsHistoriquesDeLaClasse(k, p, a), V{rx});
  // ResultatHistorique gives back only the result's number, so the entry is read from the stored
  // record.
  const uint32_t LEntree =
      Base->XiRelationEvaluationEleve()->Article(rx).NumeroRelationEvaluationSousItem;
  EXPECT_EQ(q->ListerEvaluationsHistoriquesDeLaClasse(k, p, a), V{LEntree});
  // Goes the other way, from an entry through the evaluated pupil to the classes that have the
  // pillar.
  EXPECT_EQ(q->ListerClassesAvecPilierDesElevesEvalues(LEntree, p, a), V{k});
  EXPECT_EQ(q->ListerResultatsHistoriquesDeLaClasse(k2, p, a), V{});
}

// The modern-language pillar record at "P3" whose service's subject is of
// the meta-subject "LV1"; a record without service is passed over.
TEST_F(RequetesCompetence, LaRelationPilierLV1DUnEleve) {
  const uint32_t x = NouvelEleve();
  // Asked before the pillar, stage and pupil's record exist: the answer is 0, not an exception.
  EXPECT_EQ(Q()->GetRelationPilierLangueVivanteLV1DeLEleve(x), 0u);
  const uint32_t p = Creer(Base->XiPilierDeCompetence(), [](TypePilierDeCompetence& r) {
    r.Code = u"LVE-A2";
    r.Libelle = u"Langue";
    r.Ordre = 2;
  });
  const uint32_t a = Creer(Base->XiPalier(), [](TypePalier& r) {
    r.Code = u"P3";
    r.Libelle = u"P3";
    r.Ordre = 3;
  });
  // The base may already hold this meta-subject; a new one is created only when the search answers
  // 0.
  const uint32_t LLv1 = Base->XiMetaMatiere()->ChercherMetaMatiere(u"LV1", false);
  const uint32_t LMeta =
      LLv1 ? LLv1 : Creer(Base->XiMetaMatiere(), [](TypeMetaMatiere& m) { m.Libelle = u"LV1"; });
  const uint32_t m = Creer(Base->XiMatiere(), [&](TypeMatiere& r) {
    r.Code = u"ANG";
    r.Libelle = u"ANGLAIS";
    r.NumeroMetaMatiere = LMeta;
  });
  // The query has to follow this chain from the pupil's record: service, subject, meta-subject.
  const uint32_t s = Creer(Base->XiService(), [&](TypeService& r) { r.NumeroMatiere = m; });
  auto PilierDe = [&](uint32_t AService) {
    return Creer(Base->XiRelationElevePilierDeCompetence(),
                 [&](TypeRelationElevePilierDeCompetence& r) {
                   r.NumeroEleve = x;
                   r.NumeroPilierDeCompetence = p;
                   r.NumeroPalier = a;
                   r.NumeroService = AService;
                 });
  };
  // The record without service is created first, with the same pillar and stage, so a query that
  // simply took the first match would return this one and fail the check.
  PilierDe(0);
  const uint32_t LAvecService = PilierDe(s);
  EXPECT_EQ(Q()->GetRelationPilierLangueVivanteLV1DeLEleve(x), LAvecService);
}

}  // namespace
}  // namespace requetes_competence_test
}  // namespace tessaron
