// The resource modification marks and the replacement requests of a base:
// marks dated today per week, written only when the day of a week changes,
// per kind, through the relations of a course, and gathered by the buffer
// until the outermost release; the array operations and their errors.
#include <gtest/gtest.h>

#include <vector>

#include "school/courses/tests/BaseServicesRelationsEssai.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {
namespace modification_ressource {
namespace {

// Each test calls the modification or replacement-request service, then reads the rows back from
// the tables, so what is checked is the stored state and not only the returned values. A mark is a
// record per resource and kind holding one date per week, where 0 stands for an unmarked week. The
// helpers turn those dates into week sets: one writes a mark, one finds the record, two extract
// the weeks by date. The expected dates hold only while the services take this constant as today;
// one test replaces that day for a single mark.
constexpr double KAujourdhui = 45726;  // 10 March 2025

class ModificationRessource : public ::testing::Test, public TBaseServicesRelationsEssai {
 protected:
  // Inserts a row holding only the table's default values, for references that must point to
  // something but whose content no test looks at.
  template <class TTable>
  static uint32_t Ligne(TTable* ATable) {
    typename TTable::TypeEnregistrement r;
    ATable->ValeursParDefaut(r);
    return ATable->CreerArticle(r);
  }
  // The subject, authorisation and status rows are created on the first call and shared by later
  // teachers, with FMatiere at 0 meaning not created yet. The authentication and constraint rows
  // are new for each teacher.
  uint32_t Professeur(const UString& ANom) {
    if (!FMatiere) {
      TypeMatiere m;
      Base->XiMatiere()->ValeursParDefaut(m);
      m.Code = u"PROF";
      FMatiere = Base->XiMatiere()->CreerArticle(m);
      FAutorisation = Ligne(Base->XiAutorisationProfesseur());
      FStatut = Ligne(Base->XiStatut());
    }
    TypeProfesseur p;
    Base->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = ANom;
    p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = p.NumeroAuthentifiantTulvanex =
        Ligne(Base->XiAuthentifiant());
    p.NumeroAutorisation = FAutorisation;
    p.NumeroContraintes = Ligne(Base->XiContraintesProfesseur());
    p.NumeroMatierePref = FMatiere;
    p.NumeroStatut = FStatut;
    return Base->XiProfesseur()->CreerArticle(p);
  }
  // These must stay declared before P: members are initialised in declaration order, and P's
  // initialiser calls Professeur, which reads and fills them. Placed after P, they would be read
  // uninitialised and then reset to 0.
  uint32_t FMatiere = 0, FAutorisation = 0, FStatut = 0;
  // Gives 0 when the resource has no record of that kind, which the tests use to check that
  // nothing was written.
  uint32_t Record(uint32_t ARessource, TypeGenreModificationRessource AGenre = gmrKiv) {
    return Base->XiModificationRessource()->ChercherModification(ProfesseurEx, ARessource, AGenre);
  }
  // The weeks dated exactly ADate in the record.
  TypeDomaine DatesA(uint32_t ARecord, double ADate) {
    TypeDomaine d;
    const TypeModificationRessource& r = Base->XiModificationRessource()->Article(ARecord);
    // Week s is stored at index s - 1. The comparison is exact, so a date carrying a time of day
    // does not match the whole day: 45726.5 is not found when looking for 45726.
    for (int32_t s = 1; s <= 52; ++s)
      if (r.DatesModification[s - 1].Valeur == ADate) d.AjouterSemaine(s);
    return d;
  }
  // Works by complement: any week whose date is not 0 counts as marked, whatever the day.
  TypeDomaine Marquees(uint32_t ARecord) { return SemainesDe(1, 52) - DatesA(ARecord, 0); }
  void Marquer(uint32_t AProf, const TypeDomaine& ADomaine,
               TypeGenresModificationRessource AGenres = TypeGenresModificationRessource{gmrKiv}) {
    Modifications->MarquerModifieeALaDateRessourceDuGenre(ProfesseurEx, AProf, AGenres, ADomaine);
  }
  int32_t NbRecords() {
    return static_cast<int32_t>(Base->XiModificationRessource()->NbArticles());
  }
  // Runs after the base class is constructed, so Base is ready, and gives every test one teacher
  // before its body starts.
  uint32_t P = Professeur(u"DUPONT");
};

TEST_F(ModificationRessource, UnMarquageDateLesSemainesEtNEcritQueSiUnJourChange) {
  Marquer(P, SemainesDe(3, 4));
  const uint32_t r = Record(P);
  ASSERT_NE(r, 0u);
  EXPECT_EQ(NbRecords(), 1);
  EXPECT_EQ(DatesA(r, KAujourdhui), SemainesDe(3, 4));
  EXPECT_EQ(Marquees(r), SemainesDe(3, 4));
  // Overlaps the first mark: weeks 5 and 6 are added to the same record, and no second one is
  // created.
  Marquer(P, SemainesDe(3, 6));
  EXPECT_EQ(DatesA(r, KAujourdhui), SemainesDe(3, 6));
  EXPECT_EQ(NbRecords(), 1);

  // A stored time of day shows whether the record was written: the same day
  // over weeks already marked leaves it as it is, a new week rewrites them.
  TypeModificationRessource m = Base->XiModificationRessource()->Article(r);
  for (int32_t s = 3; s <= 6; ++s) m.DatesModification[s - 1] = KAujourdhui + 0.5;
  Base->XiModificationRessource()->Modifier(r, m);
  Marquer(P, SemainesDe(4, 5));
  EXPECT_EQ(DatesA(r, KAujourdhui + 0.5), SemainesDe(3, 6));
  // Week 7 was not marked yet, so the whole mark is written: week 6 goes from 45726.5 back to
  // 45726, while weeks 3 to 5, outside this mark, keep their half day.
  Marquer(P, SemainesDe(6, 7));
  EXPECT_EQ(DatesA(r, KAujourdhui + 0.5), SemainesDe(3, 5));
  EXPECT_EQ(DatesA(r, KAujourdhui), SemainesDe(6, 7));
  // Another day rewrites every week of the mark.
  {
    // The block limits the next day to this one mark.
    TSourceAujourdhuiModele LDemain{[] { return TDateTime(KAujourdhui + 1); }};
    Marquer(P, SemainesDe(3, 3));
  }
  EXPECT_EQ(DatesA(r, KAujourdhui + 1), SemainesDe(3, 3));
}

TEST_F(ModificationRessource, LesDeuxGenresDonnentDeuxEnregistrements) {
  Marquer(P, SemainesDe(1, 2), {gmrKiv, gmrKivActualise});
  EXPECT_EQ(NbRecords(), 2);
  EXPECT_EQ(Marquees(Record(P, gmrKiv)), SemainesDe(1, 2));
  EXPECT_EQ(Marquees(Record(P, gmrKivActualise)), SemainesDe(1, 2));
  Marquer(P, SemainesDe(5, 5), {gmrKivActualise});
  EXPECT_EQ(Marquees(Record(P, gmrKiv)), SemainesDe(1, 2));
  EXPECT_EQ(Marquees(Record(P, gmrKivActualise)), SemainesDe(1, 2) + SemainesDe(5, 5));
  // No kind: nothing.
  Marquer(Professeur(u"MARTIN"), SemainesDe(1, 2), {});
  EXPECT_EQ(NbRecords(), 2);
}

TEST_F(ModificationRessource, LesRessourcesDUnCoursSurLesSemainesDeLeurRelation) {
  const uint32_t LAutre = Professeur(u"MARTIN");
  const uint32_t c = Cours(TypeStatutCours::EnseignementNormal);
  for (auto [p, d] : {std::pair{P, SemainesDe(5, 20)}, std::pair{LAutre, SemainesDe(30, 35)}}) {
    TypeRelationCoursRessource r;
    Base->XiRelationCoursRessource()->ValeursParDefaut(r);
    r.NumeroCours = c;
    r.NumeroRessource = p;
    r.GenreRessource = TypeGenreRessource::Professeur;
    r.DomaineRelation = d;
    // The relation repeats the alternation and subject of its course.
    r.NumeroAlternance = Base->XiCours()->Article(c).NumeroAlternance;
    r.NumeroMatiere = Base->XiCours()->Article(c).NumeroMatiere;
    Base->XiRelationCoursRessource()->CreerArticle(r);
  }
  // Each resource is marked on the weeks common to its relation and the request: 5 to 20 with 1 to
  // 10 gives 5 to 10. For the other teacher, 30 to 35 shares no week, so no record is created at
  // all, not even an empty one.
  Modifications->MarquerModifieeALaDateRessourcesDeCours(c, {gmrKiv}, SemainesDe(1, 10));
  EXPECT_EQ(Marquees(Record(P)), SemainesDe(5, 10));
  EXPECT_EQ(Record(LAutre), 0u);
}

TEST_F(ModificationRessource, LeTamponEcritUneFoisALaLiberationLaPlusExterieure) {
  const uint32_t LAutre = Professeur(u"MARTIN");
  // Starts at true so that the false expected below can only come from the call. The value tells
  // whether buffering was already on, and must be handed back to the matching release.
  bool LDeja = true;
  Modifications->BufferiserModifRessource(LDeja);
  EXPECT_FALSE(LDeja);
  EXPECT_TRUE(Modifications->EstModeBufferise());
  Marquer(P, SemainesDe(1, 2));
  Marquer(P, SemainesDe(8, 9));
  Marquer(LAutre, SemainesDe(4, 4), {gmrKiv, gmrKivActualise});
  // A nested processing: its release writes nothing.
  bool LDejaInterne = false;
  Modifications->BufferiserModifRessource(LDejaInterne);
  EXPECT_TRUE(LDejaInterne);
  Marquer(P, SemainesDe(12, 12));
  Modifications->LibererBufferModifRessource(LDejaInterne);
  EXPECT_TRUE(Modifications->EstModeBufferise());
  EXPECT_EQ(NbRecords(), 0);
  // A teacher deleted meanwhile is skipped.
  const uint32_t LSupprime = Professeur(u"DURAND");
  // Marked while the teacher still exists, so the mark is already in the buffer when the row is
  // deleted.
  Marquer(LSupprime, SemainesDe(1, 1));
  Base->XiProfesseur()->Supprimer(LSupprime);

  Modifications->LibererBufferModifRessource(LDeja);
  EXPECT_FALSE(Modifications->EstModeBufferise());
  // One record for P, whose three marks are merged, and two for the other teacher, one per kind.
  EXPECT_EQ(NbRecords(), 3);
  EXPECT_EQ(Marquees(Record(P)), SemainesDe(1, 2) + SemainesDe(8, 9) + SemainesDe(12, 12));
  EXPECT_EQ(Marquees(Record(LAutre, gmrKivActualise)), SemainesDe(4, 4));
  // Written directly again.
  Marquer(P, SemainesDe(20, 20));
  EXPECT_TRUE(Marquees(Record(P)).Contient(20));
}

TEST_F(ModificationRessource, OperationsSimplesEtTableauxAvecLeursErreurs) {
  uint32_t r = 0;
  Modifications->Creer(ProfesseurEx, P, gmrKivActualise, TypeDomaine(), r);
  EXPECT_TRUE(Marquees(r).EstVide());  // created also with no week
  Modifications->ModifierDatesModification(r, SemainesDe(2, 3));
  EXPECT_EQ(DatesA(r, KAujourdhui), SemainesDe(2, 3));
  EXPECT_THROW(Modifications->ModifierDatesModification(r + 100, SemainesDe(2, 3)),
               EExceptionArticleInexistant);
  EXPECT_THROW(Modifications->Supprimer(r + 100), EExceptionArticleInexistant);
  // A missing resource is refused by the table, nothing written.
  EXPECT_THROW(Marquer(P + 100, SemainesDe(1, 1)), Exception);
  EXPECT_EQ(NbRecords(), 1);

  // The failing element is reported by its number; the others go through.
  const std::vector<uint32_t> LTableau{r, r + 100};
  // The valid number comes first and is deleted, although the second one fails.
  IPtr<IResultat> LResultat = Modifications->SupprimerTableau(LTableau, OOT_ContinuerSiErreur);
  ASSERT_TRUE(LResultat);
  std::vector<uint32_t> LEchecs;
  NumerosEnErreurDeResultat(LResultat, LEchecs);
  EXPECT_EQ(LEchecs, std::vector<uint32_t>{r + 100});
  EXPECT_EQ(LResultat->GetMessage(), u"Erreur(s) lors de la suppression d'un tableau d'articles");
  EXPECT_EQ(NbRecords(), 0);
  // Nothing failed: no result unless asked.
  Modifications->Creer(ProfesseurEx, P, gmrKiv, SemainesDe(1, 1), r);
  const std::vector<uint32_t> LSeul{r};
  EXPECT_FALSE(Modifications->ModifierDatesModificationTableau(LSeul, SemainesDe(4, 4),
                                                               OOT_ContinuerSiErreur));
  IPtr<IResultat> LSucces = Modifications->ModifierDatesModificationTableau(
      LSeul, SemainesDe(5, 5), OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(LSucces);
  EXPECT_EQ(As<IResultatOperationTableau>(LSucces)->GetNbSucces(), 1);
  // Week 4 shows that the call which returned no result did its work; both changes add to week 1
  // instead of replacing it.
  EXPECT_EQ(Marquees(r), SemainesDe(4, 5) + SemainesDe(1, 1));
  // Under OOT_AnnulerSiErreur the first failure raises the array result.
  const std::vector<uint32_t> LManquant{r + 100, r};
  try {
    Modifications->SupprimerTableau(LManquant, OOT_AnnulerSiErreur);
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Erreur(s) lors de la suppression d'un tableau d'articles");
  }
  EXPECT_EQ(NbRecords(), 1);
}

TEST_F(ModificationRessource, DemandesDeRemplacement) {
  TypeInfosDemandeRemplacement m;
  Base->XiInfosDemandeRemplacement()->ValeursParDefaut(m);
  m.SemaineRemplacement = 7;
  m.NumeroAnnulation = Annuler(Cours(TypeStatutCours::EnseignementNormal), SemainesDe(7, 7));
  m.NumeroProfesseur = P;
  uint32_t n = 0;
  // No row has number 999, so a request is created, under a number of its own.
  Demandes->ModifierSinonCreerSurModele(999, m, n);
  ASSERT_NE(n, 0u);
  EXPECT_NE(n, 999u);
  EXPECT_EQ(Base->XiInfosDemandeRemplacement()->Article(n).SemaineRemplacement, 7u);
  // Kept before the update, to compare with the stored value afterwards.
  const uint32_t LIdent = Base->XiInfosDemandeRemplacement()->Article(n).Ident;
  m.SemaineRemplacement = 8;
  m.Ident = 0;  // replaced by the stored one
  uint32_t n2 = 0;
  Demandes->ModifierSinonCreerSurModele(n, m, n2);
  EXPECT_EQ(n2, n);
  EXPECT_EQ(Base->XiInfosDemandeRemplacement()->Article(n).SemaineRemplacement, 8u);
  EXPECT_EQ(Base->XiInfosDemandeRemplacement()->Article(n).Ident, LIdent);
  Demandes->ModifierEstProfesseurExclu(n, true);
  EXPECT_TRUE(Base->XiInfosDemandeRemplacement()->Article(n).EstProfesseurExclu);
  EXPECT_THROW(Demandes->ModifierEstProfesseurExclu(n + 50, true), EExceptionArticleInexistant);
  EXPECT_THROW(Demandes->ModifierSurModele(n + 50, m), EExceptionArticleInexistant);
  // The failing number comes first this time, and the request after it must still be deleted.
  const std::vector<uint32_t> LTableau{n + 50, n};
  IPtr<IResultat> r = Demandes->SupprimerTableau(LTableau, OOT_ContinuerSiErreur);
  std::vector<uint32_t> LEchecs;
  NumerosEnErreurDeResultat(r, LEchecs);
  EXPECT_EQ(LEchecs, std::vector<uint32_t>{n + 50});
  EXPECT_FALSE(Base->XiInfosDemandeRemplacement()->ArticleExiste(n));
}

}  // namespace
}  // namespace modification_ressource
}  // namespace tessaron
