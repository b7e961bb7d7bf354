// Courses moved together and reported to another date: the processing
// order and the result, the shifts refused before anything moves, the
// courses that cannot be placed refused together, the copies, the move by
// day; the report's refusals, its cancellations at the target, its tags and
// its undoing; the rights on the forcing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "school/courses/tests/BasePoseSubstitutEssai.h"
#include "school/engine/PorteursEvaluation.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/timetable/DroitsArgumentsCours.h"
#include "school/interfaces/timetable/ExceptionsSubstitut.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/timetable/TableSco_EtiquetteCours.h"
#include "school/model/timetable/TableSco_RelationCoursEtiquette.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/queries/timetable/RequetesDivers.h"
#include "school/queries/timetable/RequetesGAEV.h"

namespace tessaron {

using essai::MessageLeve;
namespace essai_substitut_deplacement {
namespace {

const char* const KDeltaRefuse =
    "TAPISubstitut.DeplacerCoursSolidairement avec ADeltaPlace non applicable à tous les cours";

class SubstitutDeplacement : public ::testing::Test, public TBasePoseSubstitutEssai {
 protected:
  std::vector<uint32_t> Deplacer(std::vector<uint32_t> AListe, int32_t ADelta,
                                 std::vector<uint32_t> APotentiels = {}, bool AGarder = false,
                                 bool ADupliquer = false,
                                 TypeForcageSubstitut AForcer = cForcerNon) {
    return Facade->DeplacerCoursSolidairement(AListe, APotentiels, W, W, ADelta, AGarder, AForcer,
                                              ADupliquer);
  }
  uint32_t Place(uint32_t c) { return Base->XiCours()->PlaceReelle(Lire(c)); }
  // A normal course at APlace over weeks 1 to 10 in a class of its own.
  uint32_t Normal(uint32_t APlace) {
    return CoursA(TypeStatutCours::EnseignementNormal, APlace, 1, 10, Classe());
  }
  uint32_t NormalDe(uint32_t c) {
    return Base->XiRelationCoursSubstitut()->CoursNormalDuSubstitut(c);
  }
  // Courses, relations and cancellations, to tell that nothing changed.
  std::string Etat() {
    return std::to_string(NbCours()) + "/" + std::to_string(NbSubstituts()) + "/" +
           std::to_string(Base->XiRelationCoursSubstitut()->NbArticles()) + "/" +
           std::to_string(NbAnnulations());
  }

  const TypeDomaine W = SemainesDe(3, 3);
};

// Three courses one place later from the earliest, one place earlier from
// the latest; the result in that order, 0 for an unplaced course, which is
// not tested against the grid.
TEST_F(SubstitutDeplacement, OrdreDeTraitement) {
  ASSERT_GE(PlacesParJour(), 10u);
  for (int32_t LDelta : {+1, -1}) {
    SCOPED_TRACE(LDelta);
    const uint32_t a = Normal(4), b = Normal(1), c = Normal(7);
    const uint32_t LNonPlace = NonPlace(3, 3);
    const std::vector<uint32_t> r = Deplacer({a, LNonPlace, b, c}, LDelta);
    const std::vector<uint32_t> LOrdre =
        LDelta > 0 ? std::vector<uint32_t>{b, a, c} : std::vector<uint32_t>{c, a, b};
    ASSERT_EQ(r.size(), 4u);
    // The unplaced course has no place: the last one going up, the first
    // going down.
    const size_t LZero = LDelta > 0 ? 3 : 0;
    EXPECT_EQ(r[LZero], 0u);
    size_t k = 0;
    for (size_t i = 0; i < r.size(); ++i) {
      if (i == LZero) continue;
      const uint32_t LNormal = LOrdre[k++];
      EXPECT_EQ(NormalDe(r[i]), LNormal) << i;
      EXPECT_EQ(int64_t(Place(r[i])), int64_t(Place(LNormal)) + LDelta) << i;
      EXPECT_EQ(DomaineRelation(LNormal, r[i]), W);
    }
    EXPECT_EQ(MajAnnulations->Compteur(), 0);
  }
}

// A shift taking one course to place -1, to PlacesParSemaine or over its
// day's end refuses the whole move before anything is placed.
TEST_F(SubstitutDeplacement, DecalageRefuse) {
  const uint32_t PPJ = PlacesParJour();
  const uint32_t PPS = PlacesParSemaine();
  const uint32_t LMilieu = Normal(PPJ + 2);
  struct TCas {
    const char* Cas;
    uint32_t Place;
    int32_t Delta;
  };
  const TCas KCas[] = {
      {"place -1", 0, -1},
      {"PlacesParSemaine", PPS - 2, 2},
      {"fin du jour", PPJ - 2, 1},
      {"une semaine plus loin", 1, int32_t(PPS) * 4},
  };
  for (const TCas& k : KCas) {
    SCOPED_TRACE(k.Cas);
    const uint32_t x = Normal(k.Place);
    const std::string LAvant = Etat();
    EXPECT_EQ(MessageLeve([&] { Deplacer({LMilieu, x}, k.Delta); }), KDeltaRefuse);
    EXPECT_EQ(Etat(), LAvant);
    EXPECT_EQ(MajAnnulations->Compteur(), 0);
  }
}

// Two courses that cannot be placed: one refusal with the conditions and
// courses in the way of both; the first course, placeable, is not moved.
TEST_F(SubstitutDeplacement, DeuxCoursNonPlacables) {
  const uint32_t k1 = Classe(), k2 = Classe();
  const uint32_t a = Normal(1);
  const uint32_t b = CoursA(TypeStatutCours::EnseignementNormal, 4, 1, 10, k1);
  const uint32_t c = CoursA(TypeStatutCours::EnseignementNormal, 7, 1, 10, k2);
  const uint32_t g1 = CoursA(TypeStatutCours::EnseignementNormal, 6, 1, 10, k1);
  const uint32_t g2 = CoursA(TypeStatutCours::EnseignementNormal, 9, 1, 10, k2);
  const std::string LAvant = Etat();
  try {
    Deplacer({a, c, b}, 1);
    FAIL() << "accepté";
  } catch (const EErreurDeplacerSolidairementPoseSubstituts& e) {
    EXPECT_EQ(e.CoursGenants(), (std::vector<uint32_t>{std::min(g1, g2), std::max(g1, g2)}));
    EXPECT_TRUE(e.ConditionsBloquantes().Contient(rasGenantsSimplesDontNormaux));
  }
  EXPECT_EQ(Etat(), LAvant);
  EXPECT_EQ(NbSubstituts(), 0);
  EXPECT_EQ(MajAnnulations->Compteur(), 0);
}

// A number that is no course refuses the move with the table's error,
// nothing written.
TEST_F(SubstitutDeplacement, CoursAbsent) {
  const uint32_t a = Normal(1);
  const std::string LAvant = Etat();
  EXPECT_THROW(Deplacer({a, 4242}, 1, {Normal(5)}), EExceptionArticleInexistant);
  EXPECT_EQ(NbSubstituts(), 0);
  EXPECT_EQ(NbAnnulations(), 0) << "the preventive cancellation is rolled back";
  EXPECT_EQ(MajAnnulations->Compteur(), 0);
  const std::vector<uint32_t> l{a, 4242};
  EXPECT_THROW(
      Facade->DeplacerCoursSolidairementSurJourAHeure(l, {}, W, W, 1, 0, false, cForcerNon, false),
      EExceptionArticleInexistant);
  EXPECT_EQ(NbSubstituts(), 0);
}

// With ADupliquerCours a normal course keeps its place and the copy stands
// alone at the target; a substitute is copied and keeps its own weeks.
TEST_F(SubstitutDeplacement, Dupliquer) {
  const uint32_t n = Normal(1);
  const uint32_t m = Normal(5);
  const uint32_t s = CoursA(TypeStatutCours::EnseignementRemplacement, 5, 2, 5, 0);
  Relier(s, TypeGenreRessource::Classe, Classe(), SemainesDe(2, 5));
  RelationSubstitut(m, s, SemainesDe(2, 5));
  const std::vector<uint32_t> r = Deplacer({n, s}, 2, {}, false, true);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(Place(n), 1u);
  EXPECT_EQ(Place(r[0]), 3u);
  EXPECT_EQ(NormalDe(r[0]), 0u) << "an independent course";
  EXPECT_TRUE(DomaineRelation(n, r[0]).EstVide());
  EXPECT_EQ(Lire(r[0]).DomaineCours, W);
  EXPECT_EQ(Place(s), 5u);
  EXPECT_EQ(Lire(s).DomaineCours, SemainesDe(2, 5));
  EXPECT_EQ(DomaineRelation(m, s), SemainesDe(2, 5));
  EXPECT_EQ(Place(r[1]), 7u);
  EXPECT_NE(r[1], s);
}

// The day form: every placed course on one day, unplaced ones aside.
TEST_F(SubstitutDeplacement, SurJour) {
  const uint32_t PPJ = PlacesParJour();
  ASSERT_GE(Base->ParametresGrille()->GetJoursParSemaine(), 3u);
  const uint32_t lundi = Normal(1);
  const uint32_t mardi = Normal(PPJ + 1);
  const std::vector<uint32_t> LDeux{lundi, mardi};
  EXPECT_EQ(MessageLeve([&] {
              Facade->DeplacerCoursSolidairementSurJourAHeure(LDeux, {}, W, W, 2, 0, false,
                                                              cForcerNon, false);
            }),
            "Les cours ne sont pas tous du même jour initial");
  EXPECT_EQ(NbSubstituts(), 0);
  const std::vector<uint32_t> LUn{lundi, NonPlace(3, 3)};
  const std::vector<uint32_t> r = Facade->DeplacerCoursSolidairementSurJourAHeure(
      LUn, {}, W, W, 2, 1, false, cForcerNon, false);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(Place(r[0]), 2 * PPJ + 2);
  EXPECT_EQ(r[1], 0u);
  const std::vector<uint32_t> LMardi{mardi};
  const std::vector<uint32_t> r2 =
      Facade->DeplacerCoursSolidairementSurJour(LMardi, {}, W, W, 0, false, cForcerNon, false);
  ASSERT_EQ(r2.size(), 1u);
  EXPECT_EQ(Place(r2[0]), 1u);
}

// --- Reports

class TUtilisateurReportEssai : public TObjetInterfacable,
                                public virtual IGestionUtilisateurConnecte {
 public:
  TS_CLASSE(TUtilisateurReportEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionUtilisateurConnecte)
  TUtilisateurReportEssai() : TObjetInterfacable(true) {}
  int32_t GetIdentConnexion() override { return 7; }
};

class TDroitsReportEssai : public TObjetInterfacable, public virtual IDroitsRequeteCours {
 public:
  TS_CLASSE(TDroitsReportEssai, TObjetInterfacable)
  TS_INTERFACES(IDroitsRequeteCours)
  TDroitsReportEssai() : TObjetInterfacable(true) {}
  bool RequeteAdministrateur() override { return false; }
};

// A class with a course on Monday of week 3 (place 1) and one on Tuesday
// (place PPJ + 1), both over weeks 1 to 10; the three tags of a report.
class ReportCours : public SubstitutDeplacement {
 protected:
  ReportCours() {
    K = Classe();
    A = CoursA(TypeStatutCours::EnseignementNormal, 1, 1, 10, K);
    B = CoursA(TypeStatutCours::EnseignementNormal, PlacesParJour() + 1, 1, 10, K);
    Lundi = Date(0, 3);
    Mardi = Date(PlacesParJour(), 3);
  }
  TDateTime Date(uint32_t APlace, int32_t ASemaine) {
    return Base->RequetesPlaces()->DateDePlaceEtSemaine(APlace, ASemaine);
  }
  void Etiquettes() {
    for (TypeOrigineCreationEtiquetteCours o :
         {OCEC_Pre_Annule, OCEC_Pre_Reporte, OCEC_Pre_Report}) {
      TypeEtiquetteCours e;
      e.OrigineCreation = o;
      e.Raison = u"E" + IntVersTexte(int64_t(o));
      Base->XiEtiquetteCours()->CreerArticle(e);
    }
  }
  TypeRefus Reporter(std::vector<uint32_t> APlaces, TDateTime ADe, TDateTime AVers,
                     int32_t ADelta = 0, bool ATous = true,
                     TypeForcageSubstitut AForcer = cForcerNon,
                     TypeReportGAEV AGAEV = cReportGAEVinconnu) {
    const uint32_t LRessources[] = {K};
    return Facade->ReporterDesCours(LRessources, TypeGenreRessource::Classe, APlaces, AGAEV, ADe,
                                    AVers, ADelta, ATous, AForcer, false);
  }
  TypeRefusMultiple Annuler(TDateTime ADe, TDateTime AVers, bool AConserver = false) {
    const uint32_t LRessources[] = {K};
    return Facade->AnnulerReportEntreDeuxDates(LRessources, TypeGenreRessource::Classe, ADe, AVers,
                                               AConserver);
  }
  TypeOrigineCreationEtiquetteCours Origine(uint32_t c, int32_t w) {
    return Base->RequetesEtiquetteCours()->OrigineEtiquetteDeCoursEnSemaine(c, w);
  }
  TypeDomaine Manuelles(uint32_t c) { return Annule(c, cacManuelle); }
  TypeDomaine Annule(uint32_t c, TypeCauseAnnulationCours ACause) {
    return Base->XiAnnulationCours()->DomaineAnnuleDuCours(c, TypeCausesAnnulationCours{ACause});
  }
  std::vector<uint32_t> SubstitutsDe(uint32_t c) {
    return Base->XiRelationCoursSubstitut()->SubstitutsDuCours(c);
  }

  uint32_t K = 0, A = 0, B = 0;
  TDateTime Lundi, Mardi;
};

// Monday's course reported to Tuesday: Tuesday's course cancelled, the tags
// written; the same report again leaves the first one's substitute; the
// undoing brings both courses back, and a second undoing finds nothing.
TEST_F(ReportCours, ReportPuisAnnulation) {
  Etiquettes();
  const uint32_t PPJ = PlacesParJour();
  EXPECT_EQ(Reporter({1}, Lundi, Mardi), TypeRefus{CODE_REFUS_OK});
  const std::vector<uint32_t> r = SubstitutsDe(A);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(Place(r[0]), PPJ + 1);
  EXPECT_EQ(DomaineRelation(A, r[0]), W);
  // Tuesday's course, in the way of the moved one, was found already
  // cancelled (its preventive cancellation) when room was made: it keeps
  // the week as a make-room cancellation, which the move's clean-up then
  // sees as a loss, so it gets no manual one.
  EXPECT_EQ(Annule(B, cacPourFairePlace), W);
  EXPECT_TRUE(Manuelles(B).EstVide());
  EXPECT_TRUE(Annule(B, cacTemporaire).EstVide()) << "the preventive cancellations are gone";
  EXPECT_EQ(Origine(A, 3), OCEC_Pre_Reporte);
  EXPECT_EQ(Origine(r[0], 3), OCEC_Pre_Report);

  EXPECT_EQ(Reporter({1}, Lundi, Mardi), TypeRefus{CODE_REFUS_OK});
  EXPECT_TRUE(Existe(r[0]));
  EXPECT_EQ(Lire(r[0]).DomaineCours, W);

  const TypeRefusMultiple LAnnule = Annuler(Lundi, Mardi);
  ASSERT_EQ(LAnnule.size(), 1u);
  EXPECT_EQ(LAnnule[0].CodeRefus, CODE_REFUS_OK);
  EXPECT_EQ(LAnnule[0].IndicesRefuses, (std::vector<int32_t>{0}));
  EXPECT_FALSE(Existe(r[0]));
  EXPECT_TRUE(SubstitutsDe(A).empty());
  // Nothing is in Tuesday's course's way any more: its make-room
  // cancellation is withdrawn with the substitute.
  EXPECT_EQ(NbAnnulations(), 0);

  const std::string LAvant = Etat();
  const TypeRefusMultiple LRien = Annuler(Lundi, Mardi);
  ASSERT_EQ(LRien.size(), 1u);
  EXPECT_EQ(LRien[0].CodeRefus, CODE_REFUS_COURS_INEXISTANT);
  EXPECT_EQ(LRien[0].IndicesRefuses, (std::vector<int32_t>{0}));
  EXPECT_EQ(Etat(), LAvant);
}

// At the target, the course in the reported course's way is cancelled to
// make room and the one beside it manually. Undoing the report frees the
// first with the substitute whatever is asked; the second comes back
// unless its cancellation is kept.
TEST_F(ReportCours, AnnulationsALaCibleEtAnnulationDuReport) {
  Etiquettes();
  const uint32_t PPJ = PlacesParJour();
  for (bool LConserver : {false, true}) {
    SCOPED_TRACE(LConserver ? "annulations conservées" : "annulations levées");
    IPtr<ITransactionBase> t = Base->DebuterTransaction(0);
    const uint32_t LAcote = CoursA(TypeStatutCours::EnseignementNormal, PPJ + 3, 1, 10, K);
    EXPECT_EQ(Reporter({1, 3}, Lundi, Mardi), TypeRefus{CODE_REFUS_OK});
    EXPECT_EQ(Annule(B, cacPourFairePlace), W);
    EXPECT_TRUE(Manuelles(B).EstVide());
    EXPECT_EQ(Manuelles(LAcote), W);
    EXPECT_TRUE(Annule(LAcote, cacPourFairePlace).EstVide());
    const TypeRefusMultiple r = Annuler(Lundi, Mardi, LConserver);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].CodeRefus, CODE_REFUS_OK);
    EXPECT_TRUE(Annule(B, cacPourFairePlace).EstVide());
    EXPECT_EQ(Manuelles(LAcote), LConserver ? W : TypeDomaine());
    t->Rollback();
  }
}

// Across weeks too, the same report again leaves the first one's
// substitute at the target.
TEST_F(ReportCours, ReportRepeteDUneSemaineALAutre) {
  Etiquettes();
  const TDateTime LMardi4 = Date(PlacesParJour(), 4);
  EXPECT_EQ(Reporter({1}, Lundi, LMardi4), TypeRefus{CODE_REFUS_OK});
  ASSERT_EQ(SubstitutsDe(A).size(), 1u);
  const uint32_t r = SubstitutsDe(A)[0];
  EXPECT_EQ(Lire(r).DomaineCours, SemainesDe(4, 4));
  EXPECT_EQ(Reporter({1}, Lundi, LMardi4), TypeRefus{CODE_REFUS_OK});
  EXPECT_TRUE(Existe(r));
  EXPECT_EQ(Lire(r).DomaineCours, SemainesDe(4, 4));
  EXPECT_TRUE(Annule(r, cacManuelle).EstVide());
}

// Nothing to report: the courses at the target are still cancelled.
TEST_F(ReportCours, RienAReporter) {
  Etiquettes();
  EXPECT_EQ(Reporter({5}, Lundi, Mardi, -4), TypeRefus{CODE_REFUS_OK});
  EXPECT_EQ(Manuelles(B), W);
  EXPECT_TRUE(SubstitutsDe(A).empty());
}

// Refused reports answer one code and change nothing; a missing
// predefined tag rolls the whole report back with CODE_REFUS_ANORMAL.
TEST_F(ReportCours, RefusSansChangement) {
  const uint32_t PPJ = PlacesParJour();
  const uint32_t LFin = PPJ - 2;
  CoursA(TypeStatutCours::EnseignementNormal, LFin, 1, 10, K);
  struct TCas {
    const char* Cas;
    std::function<TypeRefus()> Appel;
    TypeRefus Attendu;
    bool AvecEtiquettes;
  };
  const TCas KCas[] = {
      {"étiquette prédéfinie absente", [&] { return Reporter({1}, Lundi, Mardi); },
       TypeRefus{CODE_REFUS_ANORMAL}, false},
      {"avant la première place", [&] { return Reporter({1}, Lundi, Lundi, -2); },
       TypeRefus{CODE_REFUS_PLACEMENT_INVALIDE}, true},
      {"au-delà de la fin du jour",
       [&] {
         return Reporter({1, LFin}, Lundi, Mardi, 1);
       },
       TypeRefus{CODE_REFUS_PLACEMENT_INVALIDE}, true},
      {"au-delà de la semaine",
       [&] { return Reporter({1}, Lundi, Lundi, int32_t(PlacesParSemaine())); },
       TypeRefus{CODE_REFUS_ANORMAL}, true},
      {"date hors de l'année", [&] { return Reporter({1}, Lundi, TDateTime{Lundi.Valeur + 3650}); },
       TypeRefus{CODE_REFUS_PLACEMENT_INVALIDE}, true},
  };
  for (const TCas& k : KCas) {
    SCOPED_TRACE(k.Cas);
    if (k.AvecEtiquettes && !Base->XiEtiquetteCours()->GetNumeroStd(OCEC_Pre_Report)) Etiquettes();
    const std::string LAvant = Etat();
    EXPECT_EQ(k.Appel(), k.Attendu);
    EXPECT_EQ(Etat(), LAvant);
    EXPECT_TRUE(Manuelles(B).EstVide());
    EXPECT_EQ(MajAnnulations->Compteur(), 0);
  }
}

// A course of a variable-membership part of the class, Monday place 3.
class ReportGAEV : public ReportCours {
 protected:
  ReportGAEV() {
    TypePartition x;
    Base->XiPartition()->ValeursParDefaut(x);
    x.Nom = u"GAEV";
    x.NumeroClasse = K;
    x.Gaev = true;
    TypePartieDeClasse p;
    Base->XiPartieDeClasse()->ValeursParDefaut(p);
    p.Nom = u"G1";
    p.NumeroClasse = K;
    p.NumeroPartition = FRefs.Creer(Base->XiPartition(), x);
    const uint32_t LPartie = FRefs.Creer(Base->XiPartieDeClasse(), p);
    G = CoursA(TypeStatutCours::EnseignementNormal, 3, 1, 10, 0);
    Relier(G, TypeGenreRessource::PartieDivision, LPartie, SemainesDe(1, 10));
    Etiquettes();
    Mardi4 = Date(PlacesParJour(), 4);
  }
  uint32_t G = 0;
  TDateTime Mardi4;
};

// Within one week a GAEV course is moved like the others; across weeks it
// is refused unless told what to do with it.
TEST_F(ReportGAEV, UneSemaineOuPlusieurs) {
  ASSERT_TRUE(Base->RequetesGAEV()->EstCoursGAEV(G, false));
  const std::string LAvant = Etat();
  EXPECT_EQ(Reporter({1, 3}, Lundi, Mardi4), TypeRefus{CODE_REFUS_CONDITIONS_SPECIFIQUES});
  EXPECT_EQ(Etat(), LAvant);
  EXPECT_EQ(Reporter({3}, Lundi, Mardi), TypeRefus{CODE_REFUS_OK});
  ASSERT_EQ(SubstitutsDe(G).size(), 1u);
  EXPECT_EQ(Place(SubstitutsDe(G)[0]), PlacesParJour() + 3);
}

// Cancelled instead of moved: the GAEV course is cancelled and tagged on
// its week; the undoing restores it with the reported course.
TEST_F(ReportGAEV, AnnulerAuLieuDeReporter) {
  const TypeDomaine W4 = SemainesDe(4, 4);
  EXPECT_EQ(Reporter({1, 3}, Lundi, Mardi4, 0, true, cForcerNon, cAnnulerGAEVaReporter),
            TypeRefus{CODE_REFUS_OK});
  EXPECT_EQ(Manuelles(G), W);
  EXPECT_EQ(Origine(G, 3), OCEC_Pre_Annule);
  EXPECT_TRUE(SubstitutsDe(G).empty());
  ASSERT_EQ(SubstitutsDe(A).size(), 1u);
  const uint32_t r = SubstitutsDe(A)[0];
  EXPECT_EQ(Lire(r).DomaineCours, W4);
  EXPECT_EQ(DomaineRelation(A, r), W);
  EXPECT_EQ(Origine(r, 4), OCEC_Pre_Report);

  const TypeRefusMultiple LAnnule = Annuler(Lundi, Mardi4);
  ASSERT_EQ(LAnnule.size(), 1u);
  EXPECT_EQ(LAnnule[0].CodeRefus, CODE_REFUS_OK);
  EXPECT_EQ(LAnnule[0].IndicesRefuses, (std::vector<int32_t>{0, 1}));
  EXPECT_TRUE(Manuelles(G).EstVide());
  EXPECT_FALSE(Existe(r));
  EXPECT_TRUE(Manuelles(B).EstVide());
}

// Forcing through locked weeks is an administrator's.
TEST_F(ReportCours, ForcageReserve) {
  Etiquettes();
  TInscriptionExtensions LUtilisateur(IGestionUtilisateurConnecte::IID,
                                      Nouveau<TUtilisateurReportEssai>());
  TInscriptionExtensions LDroits(IDroitsRequeteCours::IID, Nouveau<TDroitsReportEssai>());
  const std::string LAvant = Etat();
  EXPECT_EQ(
      MessageLeve([&] { Reporter({1}, Lundi, Mardi, 0, true, cForcerSemainesMemeVerrouillees); }),
      "Droits insuffisants");
  EXPECT_EQ(
      MessageLeve([&] { Deplacer({A}, 1, {}, false, false, cForcerSemainesMemeVerrouillees); }),
      "Droits insuffisants");
  EXPECT_EQ(Etat(), LAvant);
}

// --- The facade's own operations on the same base

using FacadeSubstitut = SubstitutDeplacement;

// The longest run of a 4-place course left free by its substitutes on the
// week: the first of two equal runs; the whole course when every place is
// covered, as when none is.
TEST_F(FacadeSubstitut, SubstitutComplementaire) {
  struct TCas {
    const char* Cas;
    std::vector<std::pair<uint32_t, uint32_t>> Couverts;  // (place, duration) in week 3
    uint32_t Place, Duree;
  };
  const TCas KCas[] = {
      {"deuxième et troisième places couvertes", {{2, 2}}, 1, 1},
      {"premières places couvertes", {{1, 1}, {2, 1}}, 3, 2},
      {"toutes couvertes", {{1, 2}, {3, 2}}, 1, 4},
      {"aucune couverte", {}, 1, 4},
  };
  for (const TCas& k : KCas) {
    SCOPED_TRACE(k.Cas);
    const uint32_t n = Normal(1);
    TypeCours c = Lire(n);
    c.Duree = 4;
    Ecrivain->DoModifierCours(n, c);
    for (const auto& [p, d] : k.Couverts) {
      const uint32_t s = CoursA(TypeStatutCours::EnseignementRemplacement, p, 3, 3, 0);
      TypeCours x = Lire(s);
      x.Duree = d;
      Ecrivain->DoModifierCours(s, x);
      RelationSubstitut(n, s, W);
    }
    const uint32_t r = Facade->CreerSubstitutComplementaire(n, 3, cForcerSemainesSaufVerrouillees);
    ASSERT_NE(r, 0u);
    EXPECT_EQ(Place(r), k.Place);
    EXPECT_EQ(Lire(r).Duree, k.Duree);
    EXPECT_EQ(Lire(r).DomaineCours, W);
    EXPECT_EQ(DomaineRelation(n, r), W);
  }
  EXPECT_EQ(MessageLeve([&] { Facade->CreerSubstitutComplementaire(Normal(1), 53, cForcerNon); }),
            "Argument hors limites : ASemaine");
}

// The facade's room argument: 0 keeps the course's rooms, 4294967295
// leaves none, a number leaves that room only. A father's cancellation
// passes the validation only when allowed.
TEST_F(FacadeSubstitut, SalleEtPere) {
  const uint32_t s1 = NouvelleSalle(), s2 = NouvelleSalle(), s3 = NouvelleSalle();
  struct {
    const char* Cas;
    uint32_t Salle;
    std::vector<uint32_t> Salles;
  } const KCas[] = {{"gardées", 0, {s1, s2}}, {"aucune", 0xFFFFFFFFu, {}}, {"une", s3, {s3}}};
  for (const auto& k : KCas) {
    SCOPED_TRACE(k.Cas);
    const uint32_t n = Normal(1);
    Salle(n, SemainesDe(1, 10), s1);
    Salle(n, SemainesDe(1, 10), s2);
    const uint32_t r = Facade->ModifierRessourceSubstitut(n, TypeGenreRessource::Salle, 0, 0,
                                                          k.Salle, W, W, 3, 0, cForcerNon, {});
    ASSERT_NE(r, 0u);
    std::vector<uint32_t> LSalles;
    for (uint32_t x : Base->XiRelationCoursRessource()->ListerRelationsDuCoursDeGenre(
             r, TypeGenreRessource::Salle))
      LSalles.push_back(Base->XiRelationCoursRessource()->Article(x).NumeroRessource);
    std::sort(LSalles.begin(), LSalles.end());
    EXPECT_EQ(LSalles, k.Salles);
    EXPECT_EQ(Place(r), 3u);
    EXPECT_EQ(DomaineRelation(n, r), W);
  }
  const uint32_t LPere =
      Cours(TypeStatutCours::EnseignementNormal, 1, 40, 1, 40, TypeParenteCours::CoursPere);
  EXPECT_EQ(MessageLeve([&] { Facade->AnnulerCours(LPere, W, cacManuelle, 0, {}); }),
            "Le cours est invalide");
  EXPECT_NE(MessageLeve([&] {
              Facade->AnnulerCours(LPere, W, cacManuelle, 0,
                                   TypeOptionsAnnulationCours{cAutoriserAnnulerCoursPere});
            }),
            "Le cours est invalide");
  EXPECT_FALSE(Base->Publisher()->GetBlocageApi());
}

// A local course evaluated in place of the course is released, also when
// the evaluation fails (here: the base has built no constraint set).
TEST_F(FacadeSubstitut, EvaluationLibereLeLocal) {
  const uint32_t n = Normal(1);
  const TObjetInterfacable* LRien = nullptr;
  // Nothing to evaluate: no weeks, or no course.
  Facade->EvaluerSubstitut(n, meEvaluerSubstitutPlacesPossibles, LRien, LRien, LRien, {}, 1,
                           TypeDomaine());
  Facade->EvaluerSubstitut(4242, meEvaluerSubstitutPlacesPossibles, LRien, LRien, LRien, {}, 1, W);
  TValeursPlaces* LAucunes = nullptr;
  IPtr<TPorteurValeursPlaces> LPorteur = Nouveau<TPorteurValeursPlaces>(LAucunes);
  const TObjetInterfacable* LValeurs = LPorteur.get();
  EXPECT_EQ(MessageLeve([&] {
              Facade->EvaluerSubstitut(n, meEvaluerSubstitutPlacesPossibles, LValeurs, LRien, LRien,
                                       {}, 1, W);
            }),
            "Jeu de contraintes des substituts non construit");
  // The first local number: the one the evaluation made.
  EXPECT_FALSE(Existe(0xFFFFFFFFu));
}

// A refused move by day lifts the publisher's block.
TEST_F(FacadeSubstitut, BlocageRendu) {
  const uint32_t x = Normal(0);
  const std::vector<uint32_t> l{x};
  EXPECT_EQ(MessageLeve([&] {
              Facade->DeplacerCoursSolidairementSurJourAHeure(l, {}, W, W, 0, -1, false, cForcerNon,
                                                              false);
            }),
            KDeltaRefuse);
  EXPECT_FALSE(Base->Publisher()->GetBlocageApi());
  EXPECT_EQ(MajAnnulations->Compteur(), 0);
}

}  // namespace
}  // namespace essai_substitut_deplacement
}  // namespace tessaron
