// Cancelling and restoring courses: the cut of a course around an absence,
// the weeks a cancellation takes (locked weeks, weeks already cancelled, a
// substitute's own weeks), the automatic substitutes of an absence and
// their removal on restoring, and the refusals before anything is written.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/courses/tests/BasePoseSubstitutEssai.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_MotifAbsenceRessource.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "school/queries/core/RequetesPlaces.h"

namespace tessaron {

using essai::Refus;
namespace essai_substitut_annulation {
namespace {

// A course over places [4, 10) and absences around it.
TEST(PiecesAbsence, DecoupageAutourDeLAbsence) {
  struct {
    const char* Cas;
    uint32_t Debut, Fin;
    std::vector<TPieceCours> Hors;
    TPieceCours Pendant;
  } const KCas[] = {
      {"au milieu", 6, 7, {{4, 2}, {8, 2}}, {6, 2}},
      {"finit juste avant", 0, 3, {}, {0, 0}},
      {"commence juste après", 10, 12, {}, {0, 0}},
      {"couvre le début", 0, 5, {{6, 4}}, {4, 2}},
      {"couvre la fin", 8, 20, {{4, 4}}, {8, 2}},
      {"couvre tout", 0, 20, {}, {4, 6}},
      {"première place seule", 4, 4, {{5, 5}}, {4, 1}},
      {"dernière place seule", 9, 9, {{4, 5}}, {9, 1}},
  };
  for (const auto& k : KCas) {
    SCOPED_TRACE(k.Cas);
    EXPECT_EQ(PartiesHorsAbsence(4, 6, k.Debut, k.Fin), k.Hors);
    const TPieceCours p = PartiePendantAbsence(4, 6, k.Debut, k.Fin);
    EXPECT_EQ(p.Duree, k.Pendant.Duree);
    if (k.Pendant.Duree) {
      EXPECT_EQ(p.Place, k.Pendant.Place);
    }
  }
}

class SubstitutAnnulation : public ::testing::Test, public TBasePoseSubstitutEssai {
 protected:
  TypeDomaine Annuler(uint32_t c, const TypeDomaine& d, TypeCauseAnnulationCours ACause,
                      uint32_t ANumero = 0, TypeOptionsAnnulationCours AOptions = {},
                      std::vector<uint32_t>* ACrees = nullptr) {
    TypeDomaine r;
    std::vector<uint32_t> LCrees;
    Pose->AnnulerCours(c, d, ACause, ANumero, AOptions, r, LCrees);
    if (ACrees) *ACrees = LCrees;
    return r;
  }
  TypeDomaine Annule(uint32_t c, TypeCauseAnnulationCours ACause) {
    return Base->XiAnnulationCours()->DomaineAnnuleDuCours(c, TypeCausesAnnulationCours{ACause});
  }
  // An absence of the teacher in week w over the week places [a, b].
  uint32_t Absence(uint32_t AProf, int32_t w, uint32_t a, uint32_t b) {
    TRequetesPlaces* rp = Base->RequetesPlaces();
    TypeAbsenceRessource x;
    Base->XiAbsenceRessource()->ValeursParDefaut(x);
    TypeMotifAbsenceRessource m;
    Base->XiMotifAbsenceRessource()->ValeursParDefaut(m);
    m.Libelle = u"M" + IntVersTexte(Base->XiMotifAbsenceRessource()->NbArticles());
    x.NumeroMotif = Base->XiMotifAbsenceRessource()->CreerArticle(m);
    x.GenreRessource = TypeGenreRessource::Professeur;
    x.NumeroRessource = AProf;
    x.PlaceDebut = uint32_t(rp->PlaceAbsolueDeSemaine(a, w));
    x.PlaceFin = uint32_t(rp->PlaceAbsolueDeSemaine(b, w));
    return Base->XiAbsenceRessource()->CreerArticle(x);
  }
  uint32_t Duree(uint32_t c, uint32_t d) {
    TypeCours r = Lire(c);
    r.Duree = d;
    Ecrivain->DoModifierCours(c, r);
    return c;
  }
};

// The weeks a cancellation takes, by the course's status and the options.
TEST_F(SubstitutAnnulation, SemainesAnnulees) {
  const uint32_t n = CoursA(TypeStatutCours::EnseignementNormal, 2, 1, 40, Classe());
  // Only locked weeks: nothing recorded.
  Verrouiller(SemainesDe(5, 6));
  EXPECT_TRUE(Annuler(n, SemainesDe(5, 6), cacManuelle).EstVide());
  EXPECT_EQ(NbAnnulations(), 0);
  // Locked weeks left out, unless forced.
  EXPECT_EQ(Annuler(n, SemainesDe(5, 8), cacManuelle), SemainesDe(7, 8));
  EXPECT_EQ(Annule(n, cacManuelle), SemainesDe(7, 8));
  TypeOptionsAnnulationCours LForcer;
  LForcer.Inclure(cForcerSemainesVerrouillees);
  EXPECT_EQ(Annuler(n, SemainesDe(5, 8), cacManuelle, 0, LForcer), SemainesDe(5, 6));
  Verrouiller(TypeDomaine());
  // Weeks already cancelled by that cause are not counted again; one row.
  EXPECT_EQ(Annuler(n, SemainesDe(7, 10), cacManuelle), SemainesDe(9, 10));
  EXPECT_EQ(Annule(n, cacManuelle), SemainesDe(5, 10));
  EXPECT_EQ(NbAnnulations(), 1);

  // A substitute loses the weeks, keeps its state, and records nothing.
  const uint32_t s = Substitut(1, 8, n);
  const TypeEtatCours LEtat = Lire(s).Etat;
  EXPECT_TRUE(Annuler(s, SemainesDe(3, 4), cacManuelle).EstVide());
  EXPECT_EQ(Lire(s).DomaineCours, SemainesDe(1, 2) + SemainesDe(5, 8));
  EXPECT_EQ(Lire(s).Etat, LEtat);
  EXPECT_EQ(NbAnnulations(), 1);
}

TEST_F(SubstitutAnnulation, RefusAvantEcriture) {
  const uint32_t n = CoursA(TypeStatutCours::EnseignementNormal, 2, 1, 40, Classe());
  const uint32_t LConseil = CoursA(TypeStatutCours::ConseilDeClasse, 2, 1, 40, 0);
  const uint32_t s = Substitut(1, 8, n);
  struct {
    const char* Cas;
    std::function<void()> Appel;
    std::string Message;
  } const KCas[] = {
      {"annuler un conseil", [&] { Annuler(LConseil, SemainesDe(1, 2), cacManuelle); },
       "Statut cours non supporté"},
      {"désannuler pour faire place",
       [&] { Pose->DesannulerCours(n, SemainesDe(1, 2), cacPourFairePlace, 0, false); },
       "Annulations pour faire place non forçables à désannuler"},
      {"désannuler un substitut",
       [&] { Pose->DesannulerCours(s, SemainesDe(1, 2), cacManuelle, 0, false); },
       "Seuls les cours normaux sont désannulables"},
  };
  for (const auto& k : KCas) {
    SCOPED_TRACE(k.Cas);
    Journal.Appels.clear();
    EXPECT_EQ(Refus(k.Appel), k.Message);
    EXPECT_EQ(NbAnnulations(), 0);
    EXPECT_EQ(Lire(s).DomaineCours, SemainesDe(1, 8));
    EXPECT_TRUE(Journal.Appels.empty());
  }
}

// Restoring gives back the weeks of that cause only; weeks without such a
// cancellation change nothing.
TEST_F(SubstitutAnnulation, Desannuler) {
  const uint32_t n = CoursA(TypeStatutCours::EnseignementNormal, 2, 1, 40, Classe());
  Journal.Appels.clear();
  EXPECT_TRUE(Pose->DesannulerCours(n, SemainesDe(1, 40), cacManuelle, 0, false));
  EXPECT_TRUE(Journal.Appels.empty());
  Annuler(n, SemainesDe(5, 8), cacManuelle);
  Annuler(n, SemainesDe(5, 6), cacTemporaire);
  EXPECT_TRUE(Pose->DesannulerCours(n, SemainesDe(5, 6), cacManuelle, 0, false));
  EXPECT_EQ(Annule(n, cacManuelle), SemainesDe(7, 8));
  EXPECT_EQ(Annule(n, cacTemporaire), SemainesDe(5, 6));
  EXPECT_EQ(MajAnnulations->Compteur(), 0);
}

// An absence inside a course, with automatic substitutes: the week is
// cancelled and the parts before and after become substitutes; restoring
// with the removal of the standard substitutes takes exactly those away.
TEST_F(SubstitutAnnulation, SubstitutsAutomatiquesDAbsence) {
  const uint32_t p = Professeur();
  const uint32_t n = Duree(CoursA(TypeStatutCours::EnseignementNormal, 2, 1, 40, 0), 6);
  Ressource(n, TypeGenreRessource::Professeur, p);
  const uint32_t a = Absence(p, 5, 4, 5);
  TypeOptionsAnnulationCours o;
  o.Inclure(cCreerSubstitutsAutomatiquesSiAbsence);
  std::vector<uint32_t> LCrees;
  EXPECT_EQ(Annuler(n, SemainesDe(5, 5), cacAbsence, a, o, &LCrees), SemainesDe(5, 5));
  ASSERT_EQ(LCrees.size(), 2u);
  const TypeCours LAvant = Lire(LCrees[0]), LApres = Lire(LCrees[1]);
  EXPECT_EQ(LAvant.Place, 2u);
  EXPECT_EQ(LAvant.Duree, 2u);
  EXPECT_EQ(LApres.Place, 6u);
  EXPECT_EQ(LApres.Duree, 2u);
  for (uint32_t s : LCrees) {
    EXPECT_EQ(Lire(s).DomaineCours, SemainesDe(5, 5));
    EXPECT_EQ(DomaineRelation(n, s), SemainesDe(5, 5));
  }
  EXPECT_EQ(Annule(n, cacAbsence), SemainesDe(5, 5));
  // Another substitute of the course that the creation would not produce.
  const uint32_t LAutre = Substitut(5, 5, n);
  // The teacher is still absent: no room for the course, restored anyway.
  EXPECT_FALSE(Pose->DesannulerCours(n, SemainesDe(5, 5), cacAbsence, a, true));
  EXPECT_TRUE(Annule(n, cacAbsence).EstVide());
  EXPECT_EQ(MajAnnulations->Compteur(), 0);
  EXPECT_FALSE(Existe(LCrees[0]));
  EXPECT_FALSE(Existe(LCrees[1]));
  EXPECT_TRUE(Existe(LAutre));
}

// A piece a service refuses is left out and the
// cancellation stands; any other fault reaches the caller with nothing
// written.
TEST_F(SubstitutAnnulation, PieceRefuseeOuFaute) {
  const uint32_t p = Professeur();
  const uint32_t n = Duree(CoursA(TypeStatutCours::EnseignementNormal, 2, 1, 40, Classe()), 6);
  Ressource(n, TypeGenreRessource::Professeur, p);
  const uint32_t a = Absence(p, 5, 4, 5);
  TypeOptionsAnnulationCours o;
  o.Inclure(cCreerSubstitutsAutomatiquesSiAbsence);
  std::vector<uint32_t> LCrees;

  const int32_t LCours = NbCours();
  Journal.Echecs.insert("Marquer");
  EXPECT_EQ(Refus([&] { Annuler(n, SemainesDe(5, 5), cacAbsence, a, o, &LCrees); }),
            "échec demandé");
  EXPECT_EQ(NbAnnulations(), 0);
  EXPECT_EQ(NbCours(), LCours);
  EXPECT_EQ(MajAnnulations->Compteur(), 0);

  Journal.Echecs.clear();
  Pose->RefusPlaces.insert(2);
  EXPECT_EQ(Annuler(n, SemainesDe(5, 5), cacAbsence, a, o, &LCrees), SemainesDe(5, 5));
  ASSERT_EQ(LCrees.size(), 1u);
  EXPECT_EQ(Lire(LCrees[0]).Place, 6u);
  EXPECT_EQ(NbCours(), LCours + 1);
  EXPECT_EQ(Annule(n, cacAbsence), SemainesDe(5, 5));
}

// A number that is no course, in an array of lessons: reported and the
// others done when going on; nothing done when the array stops.
TEST_F(SubstitutAnnulation, TableauDeSeances) {
  const uint32_t n = CoursA(TypeStatutCours::EnseignementNormal, 2, 1, 40, Classe());
  const uint32_t s = Substitut(1, 8, n);
  const TypeCardinalDomaineDynArray LItems = {
      {n, SemainesDe(5, 6)}, {4242, SemainesDe(5, 6)}, {s, SemainesDe(3, 4)}};
  TypeCardinalDomaineDynArray LEchecs;
  EXPECT_ANY_THROW(
      Pose->AnnulerOuSupprimerSeances(LItems, cacManuelle, 0, LEchecs, OOT_AnnulerSiErreur));
  EXPECT_EQ(LEchecs.size(), LItems.size());
  EXPECT_EQ(NbAnnulations(), 0);
  EXPECT_EQ(Lire(s).DomaineCours, SemainesDe(1, 8));
  EXPECT_EQ(MajAnnulations->Compteur(), 0);

  IPtr<IResultat> r =
      Pose->AnnulerOuSupprimerSeances(LItems, cacManuelle, 0, LEchecs, OOT_ContinuerSiErreur);
  EXPECT_TRUE(r);
  ASSERT_EQ(LEchecs.size(), 1u);
  EXPECT_EQ(LEchecs[0].Numero, 4242u);
  EXPECT_EQ(Annule(n, cacManuelle), SemainesDe(5, 6));
  EXPECT_EQ(Lire(s).DomaineCours, SemainesDe(1, 2) + SemainesDe(5, 8));
}

// An absence that ends at the place just before the course: no piece.
TEST_F(SubstitutAnnulation, AbsenceAvantLeCours) {
  const uint32_t p = Professeur();
  const uint32_t n = Duree(CoursA(TypeStatutCours::EnseignementNormal, 2, 1, 40, 0), 6);
  Ressource(n, TypeGenreRessource::Professeur, p);
  const uint32_t a = Absence(p, 5, 0, 1);
  TypeOptionsAnnulationCours o;
  o.Inclure(cCreerSubstitutsAutomatiquesSiAbsence);
  std::vector<uint32_t> LCrees;
  const int32_t LCours = NbCours();
  EXPECT_EQ(Annuler(n, SemainesDe(5, 5), cacAbsence, a, o, &LCrees), SemainesDe(5, 5));
  EXPECT_TRUE(LCrees.empty());
  EXPECT_EQ(NbCours(), LCours);
}

}  // namespace
}  // namespace essai_substitut_annulation
}  // namespace tessaron
