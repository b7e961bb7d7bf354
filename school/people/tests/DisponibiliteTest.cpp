// The availabilities service on the small school: the rectangles added and
// removed (one table of grids before and after), the refused ranges, the
// weeks, the copies, the standard grids and the year made shorter.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/life/ServiceSco_DisponibiliteRencontre.h"
#include "school/interfaces/timetable/ServiceSco_Disponibilite.h"
#include "school/model/life/TableSco_DisponibiliteRencontre.h"
#include "school/model/life/TableSco_SessionRencontre.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Modalite.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/structure/TableSco_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/model/structure/TableSco_RelationSalles.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_Disponibilite.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/people/tests/ProfesseurEssai.h"
#include "school/queries/core/RequetesDomaines.h"

namespace tessaron {
namespace {

using essai_professeur::Refus;
using essai_professeur::TProfesseursEssai;

// Checks the availabilities service by comparing whole grids. Poser writes starting records
// straight into the table, a call on D() changes them, and Grille reads back what is left, sorted
// and without record numbers, so a test sees the resulting rectangles and not how the service
// reached them. A rectangle is a kind, an inclusive range of places in the week and a set of
// weeks. DisponibiliteSurCours adds fortnights and courses for the operations that depend on the
// timetable. The last test turns to the meeting-day bitmaps, which have a service and a table of
// their own.
TypeDomaine Semaines(int32_t ADebut, int32_t AFin) {
  TypeDomaine r;
  r.AjouterIntervalle(ADebut, AFin);
  return r;
}
// The three sets are chosen for their overlaps: S lies inside W, and O has no week in common with
// either. So W - S is weeks 5 to 10, and S + O is weeks 1 to 4 with 11 and 12.
const TypeDomaine W = Semaines(1, 10);
const TypeDomaine S = Semaines(1, 4);
const TypeDomaine O = Semaines(11, 12);

// A record as the tests compare them: kind, places, weeks.
struct TRect {
  TypeGenreDisponibilite Genre;
  uint32_t Debut, Fin;
  TypeDomaine Domaine;
  // Kind first, then places, then weeks: a total order, so two grids with the same records sort
  // into the same sequence whatever order the table lists them in.
  friend bool operator<(const TRect& A, const TRect& B) {
    return std::tuple(A.Genre, A.Debut, A.Fin, A.Domaine.Valeur()) <
           std::tuple(B.Genre, B.Debut, B.Fin, B.Domaine.Valeur());
  }
  // Derived from the ordering, so a field added to the tuple above counts for sorting and for
  // equality alike.
  friend bool operator==(const TRect& A, const TRect& B) { return !(A < B) && !(B < A); }
};
// Googletest finds this function by its name and argument type and uses it to print a failed
// comparison as kind:first..last followed by the weeks.
void PrintTo(const TRect& r, std::ostream* os) {
  *os << int(r.Genre) << ":" << r.Debut << ".." << r.Fin << VersUtf8(r.Domaine.ToString());
}

class Disponibilite : public ::testing::Test {
 protected:
  TProfesseursEssai E;
  // Initialised by a call on E, so it must stay declared after it.
  uint32_t P = E.Creer(u"Durand");
  IPtr<IServiceDisponibilite> D() { return E.Service<IServiceDisponibilite>(); }
  TXiDisponibilite* T() { return E.Base->XiDisponibilite(); }

  // Goes round the service, so nothing is merged, cut or refused: a test can start from records
  // that overlap. Article 0 stands for the teacher P.
  uint32_t Poser(const TRect& r, uint32_t AArticle = 0,
                 TypeGenreArticleDispo AGenre = TypeGenreArticleDispo::GA_Professeur) {
    TypeDisponibilite d;
    T()->ValeursParDefaut(d);
    d.GenreArticle = AGenre;
    d.NumeroArticle = AArticle ? AArticle : P;
    d.GenreDisponibilite = r.Genre;
    d.PlaceDebut = r.Debut;
    d.PlaceFin = r.Fin;
    d.DomaineDisponibilite = r.Domaine;
    return T()->CreerArticle(d);
  }
  // Record numbers are left out on purpose: a record that was resized and one that was deleted and
  // made again compare equal.
  std::vector<TRect> Grille(uint32_t AArticle = 0,
                            TypeGenreArticleDispo AGenre = TypeGenreArticleDispo::GA_Professeur) {
    std::vector<TRect> r;
    for (uint32_t n : T()->ListerDisponibilitesDArticle(AArticle ? AArticle : P, AGenre)) {
      const TypeDisponibilite& d = T()->Article(n);
      r.push_back({d.GenreDisponibilite, d.PlaceDebut, d.PlaceFin, d.DomaineDisponibilite});
    }
    std::sort(r.begin(), r.end());
    return r;
  }
  // Places count from 0, so the last valid one is Places() - 1.
  uint32_t Places() { return E.Base->ParametresGrille()->GetPlacesParSemaine(); }
};

struct TCasRectangle {
  const char* Nom;
  std::vector<TRect> Avant;
  bool Ajout;  // else a removal
  TRect Rectangle;
  // May be listed in any order, as the test sorts it before comparing.
  std::vector<TRect> Apres;
};

// Adding merges and gives way, removing cuts.
TEST_F(Disponibilite, RectanglesAjoutesEtEnleves) {
  const TypeGenreDisponibilite V = GD_Voeu, Sp = GD_IndisponibiliteSouple,
                               Du = GD_IndisponibiliteDure, P1 = GD_Priorite1, P2 = GD_Priorite2;
  // The outcome depends on which kind comes second. A hard unavailability added over a wish cuts
  // the wish, but a wish added over a hard one lies on top and both stay; a soft one yields to a
  // hard one in either order. In the split case, places 3 to 8 in weeks 1 to 4 meet places 5 to 10
  // in weeks 11 and 12: 3..4 and 9..10 keep their own weeks, and 5..8 gets both sets. A removal
  // touches only records of its own kind.
  const std::vector<TCasRectangle> LCas = {
      {"touching, same weeks: one record", {{V, 3, 5, W}}, true, {V, 6, 8, W}, {{V, 3, 8, W}}},
      {"inside an equal record: nothing", {{V, 3, 8, W}}, true, {V, 4, 6, W}, {{V, 3, 8, W}}},
      {"overlapping, same weeks: grown",
       {{V, 3, 5, W}, {V, 9, 9, W}},
       true,
       {V, 5, 8, W},
       {{V, 3, 9, W}}},
      {"touching, other weeks: apart",
       {{V, 3, 5, S}},
       true,
       {V, 6, 8, W},
       {{V, 3, 5, S}, {V, 6, 8, W}}},
      {"overlapping, other weeks: split",
       {{V, 3, 8, S}},
       true,
       {V, 5, 10, O},
       {{V, 3, 4, S}, {V, 5, 8, S + O}, {V, 9, 10, O}}},
      {"hard over a wish takes its place",
       {{V, 3, 8, W}},
       true,
       {Du, 4, 5, W},
       {{V, 3, 3, W}, {V, 6, 8, W}, {Du, 4, 5, W}}},
      {"hard over a soft takes its place",
       {{Sp, 3, 8, W}},
       true,
       {Du, 3, 8, S},
       {{Sp, 3, 8, W - S}, {Du, 3, 8, S}}},
      {"soft beside a hard: the places outside it",
       {{Du, 4, 5, W}},
       true,
       {Sp, 3, 8, W},
       {{Sp, 3, 3, W}, {Sp, 6, 8, W}, {Du, 4, 5, W}}},
      {"soft over a hard of some weeks: the other weeks",
       {{Du, 3, 8, S}},
       true,
       {Sp, 3, 8, W},
       {{Sp, 3, 8, W - S}, {Du, 3, 8, S}}},
      {"a wish over a hard is kept",
       {{Du, 3, 8, W}},
       true,
       {V, 4, 5, W},
       {{V, 4, 5, W}, {Du, 3, 8, W}}},
      {"a wish over a soft: beside it",
       {{Sp, 4, 5, W}},
       true,
       {V, 3, 6, W},
       {{V, 3, 3, W}, {V, 6, 6, W}, {Sp, 4, 5, W}}},
      {"hard over hard of some weeks: one record",
       {{Du, 3, 8, S}},
       true,
       {Du, 3, 8, W},
       {{Du, 3, 8, W}}},
      {"priority 1 over priority 2",
       {{P2, 3, 8, W}},
       true,
       {P1, 4, 5, W},
       {{P1, 4, 5, W}, {P2, 3, 3, W}, {P2, 6, 8, W}}},
      {"the empty domain adds nothing",
       {{V, 3, 8, W}},
       true,
       {Du, 4, 5, TypeDomaine()},
       {{V, 3, 8, W}}},
      {"removed for all its weeks: two sides",
       {{V, 3, 8, W}},
       false,
       {V, 4, 5, W},
       {{V, 3, 3, W}, {V, 6, 8, W}}},
      {"removed for some weeks: the middle keeps the others",
       {{V, 3, 8, W}},
       false,
       {V, 4, 5, S},
       {{V, 3, 3, W}, {V, 4, 5, W - S}, {V, 6, 8, W}}},
      {"removed over two records",
       {{V, 3, 4, W}, {V, 6, 9, S}},
       false,
       {V, 2, 7, W},
       {{V, 8, 9, S}}},
      {"removed in other weeks: nothing", {{V, 3, 8, S}}, false, {V, 4, 5, O}, {{V, 3, 8, S}}},
      {"removed of another kind: nothing", {{V, 3, 8, W}}, false, {Du, 4, 5, W}, {{V, 3, 8, W}}},
  };
  for (const TCasRectangle& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // The cases share one fixture, so the grid left by the previous case has to be emptied first.
    for (uint32_t n : T()->ListerDisponibilitesDArticle(P, TypeGenreArticleDispo::GA_Professeur))
      T()->Supprimer(n);
    // Written directly, so that the call under test is the first time the service's merging rules
    // apply to these records.
    for (const TRect& r : c.Avant) Poser(r);
    const TRect& R = c.Rectangle;
    if (c.Ajout)
      D()->AjouterArticleNumero(TypeGenreArticleDispo::GA_Professeur, P, R.Genre, R.Debut, R.Fin,
                                R.Domaine);
    else
      D()->EnleverArticleNumero(TypeGenreArticleDispo::GA_Professeur, P, R.Genre, R.Debut, R.Fin,
                                R.Domaine);
    std::vector<TRect> LAttendu = c.Apres;
    std::sort(LAttendu.begin(), LAttendu.end());
    EXPECT_EQ(Grille(), LAttendu);
  }
}

// An inverted range or one beyond the week is refused and writes nothing.
TEST_F(Disponibilite, PlacesHorsSemaineOuInverseesRefusees) {
  // Makes places 3 to 9, used below, valid in the week, so that a refusal can come only from the
  // inverted or overlong range.
  ASSERT_GT(Places(), 10u);
  const uint32_t n = Poser({GD_Voeu, 3, 8, W});
  const std::vector<TRect> LAvant = Grille();
  const TypeGenreArticleDispo G = TypeGenreArticleDispo::GA_Professeur;
  // The same two mistakes go through each entry point that takes places. An end equal to Places()
  // is the smallest one out of range, being one past the last place.
  const std::vector<std::function<void()>> LAppels = {
      [&] { D()->AjouterArticleNumero(G, P, GD_Voeu, 6, 3, W); },
      [&] { D()->AjouterArticleNumero(G, P, GD_Voeu, 6, Places(), W); },
      [&] { D()->EnleverArticleNumero(G, P, GD_Voeu, 6, 3, W); },
      [&] { D()->ModifierPlaces(n, 5, 4); },
      [&] { D()->ModifierPlaces(n, 0, Places()); },
      [&] {
        uint32_t c = 0;
        D()->Creer(G, P, GD_Voeu, 9, 2, W, c);
      },
      [&] {
        // A copy of a stored record in which only the end is wrong, so nothing else in the model
        // can explain the refusal.
        TypeDisponibilite d = T()->Article(n);
        d.PlaceFin = Places() + 7;
        uint32_t c = 0;
        D()->CreerSurModele(d, c);
      },
  };
  for (size_t i = 0; i < LAppels.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Refus(LAppels[i]), "Modification impossible");
    // Compared after each call and not once at the end, so the trace names the call that wrote
    // something.
    EXPECT_EQ(Grille(), LAvant);
  }
  // The widest legal range, from place 0 to the last one, is accepted, which fixes the limit
  // exactly between Places() - 1 and Places().
  D()->ModifierPlaces(n, 0, Places() - 1);
  EXPECT_EQ(Grille(), (std::vector<TRect>{{GD_Voeu, 0, Places() - 1, W}}));
}

// Without a priority, the addition is AjouterArticleNumero's.
TEST_F(Disponibilite, AjouterSaufSurCoursSansPriorite) {
  const TypeGenreArticleDispo G = TypeGenreArticleDispo::GA_Professeur;
  Poser({GD_Voeu, 3, 5, W});
  // A wish is not a priority, so no course is looked at and the rectangle merges as usual: 3..5
  // and 6..8 touch in the same weeks and become 3..8.
  D()->AjouterArticleNumeroSaufSurCours(G, P, GD_Voeu, 6, 8, W, false);
  EXPECT_EQ(Grille(), (std::vector<TRect>{{GD_Voeu, 3, 8, W}}));
}

// A teacher's grid of two fortnights (odd and even weeks) and his courses.
class DisponibiliteSurCours : public Disponibilite {
 protected:
  DisponibiliteSurCours() {
    // Odd weeks go to A and even weeks to B, so A + B is the whole range 1 to 52 and the two share
    // no week.
    for (int32_t s = 1; s <= 52; ++s) (s % 2 ? A : B).AjouterSemaine(s);
    TParametresAnnee* a = E.Base->ParametresAnnee();
    // Index 0 holds every week, 1 the first fortnight and 2 the second. The year changes tested
    // below take their list of domains in the same order.
    a->SetDomaineFrequence(0, A + B);
    a->SetDomaineFrequence(1, A);
    a->SetDomaineFrequence(2, B);
    // 0 also means that none was found, so the loop stops at the first free place above 0. The
    // tests that depend on Libre check its value before using it.
    for (uint32_t p = 0; p < Places() && !Libre; ++p)
      if (E.Base->ParametresGrille()->EstPlaceLibre(p)) Libre = p;
    // A course's required references, made once.
    E.Base->XiCours()->ValeursParDefaut(Modele);
    TypeAlternance v;
    E.Base->XiAlternance()->ValeursParDefaut(v);
    v.Code = u"S";
    Modele.NumeroAlternance = E.Base->XiAlternance()->CreerArticle(v);
    TypeMatiere m;
    E.Base->XiMatiere()->ValeursParDefaut(m);
    m.Code = u"MATHS";
    m.Libelle = u"Mathématiques";
    Modele.NumeroMatiere = E.Base->XiMatiere()->CreerArticle(m);
    TypeModalite o;
    E.Base->XiModalite()->ValeursParDefaut(o);
    Modele.NumeroModalite = E.Base->XiModalite()->CreerArticle(o);
    TypePonderation q;
    E.Base->XiPonderation()->ValeursParDefaut(q);
    Modele.NumeroPonderation = E.Base->XiPonderation()->CreerArticle(q);
  }
  // Writes a course of one place, already placed, for weeks 1 to 10, and the relation that makes
  // it the teacher's. Only the course number is returned; the relation has to be looked up from
  // it.
  uint32_t Cours(uint32_t APlace, TypeGenrePeriode APeriode = TypeGenrePeriode::SemaineAB,
                 TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal,
                 uint32_t AProfesseur = 0) {
    TypeCours c = Modele;
    c.StatutCours = AStatut;
    c.Place = APlace;
    c.Duree = 1;
    c.DomaineCours = W;
    c.DomainePotentiel = W;
    c.Etat = TypeEtatCours::Pose;
    c.Periode = APeriode;
    const uint32_t n = E.Base->XiCours()->CreerArticle(c);
    TypeRelationCoursRessource x;
    E.Base->XiRelationCoursRessource()->ValeursParDefaut(x);
    x.NumeroCours = n;
    x.GenreRessource = TypeGenreRessource::Professeur;
    // Without this row nothing ties the course to the teacher, and his places would look free of
    // courses.
    x.NumeroRessource = AProfesseur ? AProfesseur : P;
    x.NumeroMatiere = c.NumeroMatiere;
    x.NumeroAlternance = c.NumeroAlternance;
    x.DomaineRelation = W;
    E.Base->XiRelationCoursRessource()->CreerArticle(x);
    return n;
  }
  bool Remplacant() { return E.Prof(P).RemplacantPotentiel; }
  // The rectangle is always of priority 1 and weeks 1 to 10. The last argument chooses the
  // timetable to avoid: planned when false, updated when true.
  void Priorite(uint32_t ADebut, uint32_t AFin, bool ASelonKivActualisee = false) {
    D()->AjouterArticleNumeroSaufSurCours(TypeGenreArticleDispo::GA_Professeur, P, GD_Priorite1,
                                          ADebut, AFin, W, ASelonKivActualisee);
  }

  // Holds the numbers of the reference records made in the constructor; Cours copies it and
  // changes only what the case needs.
  TypeCours Modele;
  TypeDomaine A, B;
  uint32_t Libre = 0;  // the first place of a free half-day
};

struct TCasSurCours {
  const char* Nom;
  TypeGenrePeriode Periode;
  TypeStatutCours Statut;
  bool Actualisee;
  bool Cede;  // the course's place gives the priority up in its weeks
};

// Places 1 to 3 with a course at 2: the course's fortnights lose the
// priority there; the rest keeps it and makes the teacher a substitute.
TEST_F(DisponibiliteSurCours, PrioriteHorsDesCours) {
  using enum TypeGenrePeriode;
  using enum TypeStatutCours;
  // A replacement takes the priority away only on the updated timetable, while the ordinary
  // courses take it away on whichever one their case uses.
  const std::vector<TCasSurCours> LCas = {
      {"a course of both weeks", SemaineAB, EnseignementNormal, false, true},
      {"a course of week A", SemaineA, EnseignementNormal, false, true},
      {"a course of week B, on the updated timetable", SemaineB, EnseignementNormal, true, true},
      {"a replacement, on the planned timetable", SemaineAB, EnseignementRemplacement, false,
       false},
      {"a replacement, on the updated timetable", SemaineAB, EnseignementRemplacement, true, true},
  };
  // Places 1 to 3 must lie before any free half-day, which would drop the priority for a reason
  // other than the course.
  ASSERT_TRUE(Libre == 0 || Libre > 3);
  for (const TCasSurCours& c : LCas) {
    SCOPED_TRACE(c.Nom);
    for (uint32_t n : T()->ListerDisponibilitesDArticle(P, TypeGenreArticleDispo::GA_Professeur))
      T()->Supprimer(n);
    // The flag is cleared for each case, so finding it set afterwards shows that this very
    // addition set it.
    E.Profs()->ModifierRemplacantPotentiel(P, false);
    const uint32_t LCours = Cours(2, c.Periode, c.Statut);
    Priorite(1, 3, c.Actualisee);
    // The weeks in which place 2 keeps the priority. A course of week A leaves W - A, that is 2,
    // 4, 6, 8 and 10; one of week B leaves the odd weeks 1 to 9; one of both weeks leaves none.
    const TypeDomaine LGarde = !c.Cede                 ? W
                               : c.Periode == SemaineA ? W - A
                               : c.Periode == SemaineB ? W - B
                                                       : TypeDomaine();
    // Three shapes are possible: a hole at place 2 when no week is left, a third record at place 2
    // for part of the weeks, or a single record 1..3 when the course takes nothing, since touching
    // places with equal weeks merge.
    std::vector<TRect> LAttendu = {{GD_Priorite1, 1, 1, W}, {GD_Priorite1, 3, 3, W}};
    if (LGarde == W)
      LAttendu = {{GD_Priorite1, 1, 3, W}};
    else if (!LGarde.EstVide())
      LAttendu.push_back({GD_Priorite1, 2, 2, LGarde});
    std::sort(LAttendu.begin(), LAttendu.end());
    EXPECT_EQ(Grille(), LAttendu);
    EXPECT_TRUE(Remplacant());
    // Cours makes exactly one relation, so the first is the one to delete. Both rows must go, or
    // the next case would find two courses at place 2.
    E.Base->XiRelationCoursRessource()->Supprimer(
        E.Base->XiRelationCoursRessource()->ListerRelationsDuCours(LCours).front());
    E.Base->XiCours()->Supprimer(LCours);
  }
}

// A free half-day loses the priority for every week; with nothing kept the
// teacher is no substitute. Another owner than a teacher is refused.
TEST_F(DisponibiliteSurCours, PrioriteSurDemiJourneeLibre) {
  // Libre - 1 is used as a place below and is unsigned, so 0 would wrap round.
  ASSERT_GT(Libre, 0u);
  // An older priority 2 covers both places. The empty grid expected afterwards shows that it goes
  // too, and not only that the new priority is held back.
  Poser({GD_Priorite2, Libre - 1, Libre, W});
  Cours(Libre - 1);
  // Each place is lost for its own reason: Libre - 1 has the course, Libre belongs to a free
  // half-day. Nothing remains, so the teacher is not marked as a substitute.
  Priorite(Libre - 1, Libre);
  EXPECT_TRUE(Grille().empty());
  EXPECT_FALSE(Remplacant());

  // The free half-day counts in the same way on the updated timetable.
  Priorite(Libre, Libre, true);
  EXPECT_TRUE(Grille().empty());
  // A real class, so the refusal that follows is about the kind of owner and not about a missing
  // record.
  const uint32_t LClasse = E.Refs.Creer(E.Base->XiClasse(), [&] {
    TypeClasse c;
    E.Base->XiClasse()->ValeursParDefaut(c);
    c.Nom = u"6A";
    return c;
  }());
  EXPECT_THROW(D()->AjouterArticleNumeroSaufSurCours(TypeGenreArticleDispo::GA_Classe, LClasse,
                                                     GD_Priorite1, 1, 2, W, false),
               EArgumentInvalide);
  EXPECT_TRUE(Grille(LClasse, TypeGenreArticleDispo::GA_Classe).empty());
}

// Overrides nothing, so a call on the teacher service ends in the TNonApplicable base and raises
// EOperationNonApplicable.
class TProfesseursRefuses : public essai_structure::TDouble,
                            public TNonApplicable_IServiceProfesseur {
 public:
  TS_CLASSE(TProfesseursRefuses, essai_structure::TDouble)
  TS_INTERFACES(IServiceProfesseur)
  using TDouble::TDouble;
};

// The teacher service refusing to mark him: the grid is as it was.
TEST_F(DisponibiliteSurCours, RemplacantRefuseRienNEstEcrit) {
  Poser({GD_Priorite2, 1, 4, W});
  // The course takes place 2 only. Places 1 and 3 would keep the priority, which is what makes the
  // service try to mark the teacher and meet the double.
  Cours(2);
  const std::vector<TRect> LAvant = Grille();
  essai_structure::SubstituerDouble<IServiceProfesseur, TProfesseursRefuses>(&E.Proxies, &*E.Base,
                                                                             &E.Journal);
  EXPECT_THROW(Priorite(1, 3), EOperationNonApplicable);
  // The old priority 2 on places 1 to 4 is whole again or was never cut: marking the teacher and
  // writing his grid succeed or fail together.
  EXPECT_EQ(Grille(), LAvant);
  EXPECT_FALSE(Remplacant());
}

// Empty weeks delete the record; other weeks are written.
TEST_F(Disponibilite, ModifierDomaine) {
  const uint32_t n = Poser({GD_Voeu, 3, 8, W});
  D()->ModifierDomaine(n, S);
  EXPECT_EQ(Grille(), (std::vector<TRect>{{GD_Voeu, 3, 8, S}}));
  D()->ModifierDomaine(n, TypeDomaine());
  EXPECT_FALSE(T()->ArticleExiste(n));
  // The number no longer names a record, so giving weeks back is refused and does not bring the
  // record to life again. Only the fact of a refusal is checked, not its text.
  EXPECT_NE(Refus([&] { D()->ModifierDomaine(n, W); }), "(rien)");
}

// Each record of the source goes to the destination; a missing one is refused.
TEST_F(Disponibilite, CopierArticle) {
  Poser({GD_Voeu, 3, 8, W});
  // Differs from the first record in kind, places and weeks, so a copy that dropped one of these
  // fields would show.
  Poser({GD_IndisponibiliteDure, 9, 9, S});
  const uint32_t Q = E.Creer(u"Martin");
  // A null result means that no record failed.
  EXPECT_EQ(D()->CopierArticle(TypeGenreArticleDispo::GA_Professeur, P, Q, OOT_AnnulerSiErreur),
            nullptr);
  EXPECT_EQ(Grille(Q), Grille());
  // Guards the comparison above, which two empty grids would also pass, and shows that the source
  // kept its records.
  EXPECT_EQ(Grille().size(), 2u);
  EXPECT_NE(Refus([&] {
              D()->CopierArticle(TypeGenreArticleDispo::GA_Professeur, P, 9999,
                                 OOT_AnnulerSiErreur);
            }),
            "(rien)");
  // The failed copy added nothing to the grid of the earlier destination.
  EXPECT_EQ(Grille(Q).size(), 2u);
}

// The standard owner's grid: replaced for teachers and classes only, given
// to every other record of the kind (the teacher not yet designated kept).
TEST_F(Disponibilite, ValeursStandards) {
  const TypeGenreArticleDispo G = TypeGenreArticleDispo::GA_Professeur;
  // This reserved teacher's grid serves as the standard one for all teachers.
  const uint32_t V = E.Vide();
  Poser({GD_Voeu, 1, 1, O}, V);
  TypeDisponibilite d;
  // The kind is not set afterwards, so the record takes the table's default, which the expected
  // grid shows to be GD_Voeu.
  T()->ValeursParDefaut(d);
  d.GenreArticle = G;
  d.NumeroArticle = V;
  d.PlaceDebut = 2;
  d.PlaceFin = 4;
  d.DomaineDisponibilite = W;
  // Same record but owned by another teacher. One such entry has the whole list refused, including
  // the valid d beside it.
  TypeDisponibilite LAutre = d;
  LAutre.NumeroArticle = P;
  EXPECT_THROW(D()->AffecterValeursStandards(TypeGenreArticleDispo::GA_Salle, {}),
               EArgumentInvalide);
  EXPECT_THROW(D()->AffecterValeursStandards(G, {d, LAutre}), EArgumentInvalide);
  EXPECT_EQ(Grille(V), (std::vector<TRect>{{GD_Voeu, 1, 1, O}}));
  D()->AffecterValeursStandards(G, {d});
  // The former record at place 1 is gone: the list given replaces the grid and is not added to it.
  EXPECT_EQ(Grille(V), (std::vector<TRect>{{GD_Voeu, 2, 4, W}}));

  // The teacher already has a grid of his own, so the equality below shows that it is replaced by
  // the standard one and not merged with it.
  Poser({GD_IndisponibiliteDure, 7, 8, S});
  D()->AffecterStandardsATousLesArticles(G);
  EXPECT_EQ(Grille(), Grille(V));
  EXPECT_TRUE(Grille(E.NonDesigne()).empty());
}

// The rooms have no standard values of their own, but take the empty
// room's grid.
TEST_F(Disponibilite, StandardsDesSalles) {
  TXiSalle* t = E.Base->XiSalle();
  auto Salle = [&](const UString& ANom) {
    TypeSalle s;
    t->ValeursParDefaut(s);
    s.Nom = ANom;
    return E.Refs.Creer(t, s);
  };
  const uint32_t LVide = Salle(u"");
  // Tells the table which room is the reserved one; its grid is the one handed out to the other
  // rooms below.
  t->SetNumeroSalleVide(LVide);
  const uint32_t LSalle = Salle(u"B12");
  const TypeGenreArticleDispo G = TypeGenreArticleDispo::GA_Salle;
  Poser({GD_IndisponibiliteDure, 2, 3, W}, LVide, G);
  // A record that really belongs to that room, so only the kind of owner can be the cause of the
  // refusal.
  TypeDisponibilite d = T()->Article(T()->ListerDisponibilitesDArticle(LVide, G).front());
  EXPECT_THROW(D()->AffecterValeursStandards(G, {d}), EArgumentInvalide);
  D()->AffecterStandardsATousLesArticles(G);
  EXPECT_EQ(Grille(LSalle, G), Grille(LVide, G));
  // Rules out a match between two empty grids.
  EXPECT_EQ(Grille(LSalle, G).size(), 1u);
}

// A shorter year drops the weeks after its end from every record but a
// course's; a record left without weeks goes.
TEST_F(Disponibilite, AnneeRaccourcie) {
  Poser({GD_Voeu, 1, 2, Semaines(25, 35)});
  // Lies wholly after week 30, so the cut leaves it no week and the record itself must go. The one
  // above spans the new end and shrinks from 25..35 to 25..30.
  const uint32_t LFin = Poser({GD_Voeu, 3, 4, Semaines(32, 40)});
  const std::vector<TypeDomaine> F = {Semaines(1, 40), Semaines(1, 1), Semaines(2, 2)};
  // With true the periods are kept and the two sets of reference weeks are left empty. The numbers
  // are the new last week, 30, then the former one, 40.
  D()->MAJDisposRessourcesSurChangementAnneeScolaire(true, {}, {}, 30, 40, F);
  EXPECT_EQ(Grille(), (std::vector<TRect>{{GD_Voeu, 1, 2, Semaines(25, 30)}}));
  EXPECT_FALSE(T()->ArticleExiste(LFin));
}

// A longer year: a record that held its fortnight's last week gets the new
// weeks of that fortnight.
TEST_F(Disponibilite, AnneeAllongee) {
  TypeDomaine A, B;
  for (int32_t s = 1; s <= 52; ++s) (s % 2 ? A : B).AjouterSemaine(s);
  // The odd weeks up to 39. As 39 was the last odd week of the old year, the record gains 41 and
  // 43 when the year grows to 44, but not the even weeks 42 and 44.
  Poser({GD_Voeu, 1, 2, A * Semaines(1, 40)});
  // Stops at week 30 and so holds neither 39 nor 40, the last week of each fortnight: nothing is
  // added.
  Poser({GD_Voeu, 3, 4, Semaines(1, 30)});
  D()->MAJDisposRessourcesSurChangementAnneeScolaire(true, {}, {}, 44, 40, {A + B, A, B});
  EXPECT_EQ(Grille(), (std::vector<TRect>{{GD_Voeu, 1, 2, A * Semaines(1, 44)},
                                          {GD_Voeu, 3, 4, Semaines(1, 30)}}));
}

// Without the periods kept, each teacher, class and room carrying its own
// grid gets it again from its computed grid over the reference weeks: per
// fortnight, each run of a kind for that fortnight's weeks of the year. A
// room of a group of rooms carries none of its own and is left as it was.
TEST_F(DisponibiliteSurCours, AnneeRecalculeeDesGrilles) {
  const TypeDomaine LAnnee = Semaines(1, 30);
  // Weeks 1 and 3 only, to see a record of one fortnight spread over that fortnight and not over
  // the whole year.
  const TypeDomaine LSemainesA = Semaines(1, 4) * A;
  // This record and the wish at place 3 overlap. Both are expected back, so the kinds are carried
  // over independently of one another.
  Poser({GD_IndisponibiliteDure, 3, 5, S});
  Poser({GD_Voeu, 3, 3, W});
  Poser({GD_Voeu, 7, 8, W});
  Poser({GD_Priorite1, 9, 9, S});
  Poser({GD_IndisponibiliteSouple, 12, 13, LSemainesA});
  // Weeks 11 and 12 lie outside the reference weeks passed below, which end at 10, so this wish
  // leaves no trace in the new grid.
  Poser({GD_Voeu, 15, 15, O});
  // A course at a place without any availability; place 20 is absent from the expected grid, so
  // courses do not turn into records.
  Cours(20);
  const uint32_t LClasse = E.Refs.Creer(E.Base->XiClasse(), [&] {
    TypeClasse c;
    E.Base->XiClasse()->ValeursParDefaut(c);
    c.Nom = u"6A";
    return c;
  }());
  const TypeGenreArticleDispo GC = TypeGenreArticleDispo::GA_Classe,
                              GS = TypeGenreArticleDispo::GA_Salle;
  Poser({GD_IndisponibiliteSouple, 1, 2, W}, LClasse, GC);
  auto Salle = [&](const UString& ANom) {
    TypeSalle s;
    E.Base->XiSalle()->ValeursParDefaut(s);
    s.Nom = ANom;
    return E.Refs.Creer(E.Base->XiSalle(), s);
  };
  const uint32_t LGroupe = Salle(u"Labos"), LLabo = Salle(u"L1");
  // Makes L1 a member of the group Labos. The group is then the one whose grid is recomputed.
  TypeRelationSalles r;
  E.Base->XiRelationSalles()->ValeursParDefaut(r);
  r.NumeroGroupe = LGroupe;
  r.NumeroSalle = LLabo;
  E.Base->XiRelationSalles()->CreerArticle(r);
  Poser({GD_IndisponibiliteDure, 4, 4, S}, LGroupe, GS);
  Poser({GD_Voeu, 5, 5, S}, LLabo, GS);

  const std::vector<TRect> LAvant = Grille();
  // Only the domain of all weeks is given, without those of the two fortnights. The call is
  // refused before it writes anything, as the unchanged grid shows.
  EXPECT_THROW(D()->MAJDisposRessourcesSurChangementAnneeScolaire(false, W, W, 30, 40, {A + B}),
               EArgumentInvalide);
  EXPECT_EQ(Grille(), LAvant);

  D()->MAJDisposRessourcesSurChangementAnneeScolaire(false, Semaines(1, 5), Semaines(5, 10), 30, 40,
                                                     {A + B, A, B});
  // Weeks 1 to 4 hold both odd and even weeks, so the records of S extend to the whole year 1..30
  // just as those of W do. The soft one had only weeks 1 and 3 and gets the odd weeks of the year.
  std::vector<TRect> LAttendu = {{GD_Voeu, 3, 3, LAnnee},
                                 {GD_Voeu, 7, 8, LAnnee},
                                 {GD_IndisponibiliteSouple, 12, 13, LAnnee * A},
                                 {GD_IndisponibiliteDure, 3, 5, LAnnee},
                                 {GD_Priorite1, 9, 9, LAnnee}};
  std::sort(LAttendu.begin(), LAttendu.end());
  EXPECT_EQ(Grille(), LAttendu);
  EXPECT_EQ(Grille(LClasse, GC), (std::vector<TRect>{{GD_IndisponibiliteSouple, 1, 2, LAnnee}}));
  EXPECT_EQ(Grille(LGroupe, GS), (std::vector<TRect>{{GD_IndisponibiliteDure, 4, 4, LAnnee}}));
  // Still weeks 1 to 4, whereas the group's record, which started with the same weeks, now covers
  // the year.
  EXPECT_EQ(Grille(LLabo, GS), (std::vector<TRect>{{GD_Voeu, 5, 5, S}}));
}

// Before a calendar goes: with one calendar, every record other than the
// whole year goes; with two, a record of the calendar's period goes, one
// of the other's stays, one over both keeps the other's weeks.
TEST_F(Disponibilite, AvantSuppressionDUnCalendrier) {
  auto Calendrier = [&](uint32_t ARang) {
    TypeCalendrier c;
    E.Base->XiCalendrier()->ValeursParDefaut(c);
    c.Libelle = u"C" + U(std::to_string(ARang));
    c.Rang = ARang;
    c.ModeleCalendrier =
        ARang == 1 ? TypeModeleCalendrier::Trimestriel : TypeModeleCalendrier::Semestriel;
    return E.Refs.Creer(E.Base->XiCalendrier(), c);
  };
  // The weeks not worked are taken out, and a record with exactly the remaining weeks is the one
  // that survives as annual.
  const TypeDomaine LAnnee = E.Base->ParametresAnnee()->GetDomaineAnneeScolaire() -
                             E.Base->RequetesDomaines()->DomaineSemainesChomees();
  // Weeks 1 to 20 must hold some worked week, or both periods below would be empty and the test
  // would prove nothing.
  ASSERT_FALSE((LAnnee * Semaines(1, 20)).EstVide());
  const TypeDomaine P1 = LAnnee * Semaines(1, 10), P2 = LAnnee * Semaines(11, 20);
  const uint32_t C1 = Calendrier(1);
  const uint32_t LAnnuelle = Poser({GD_Voeu, 1, 1, LAnnee});
  // No period is attached to the calendar yet; with a single calendar the record goes merely
  // because it is shorter than the year.
  const uint32_t LCourte = Poser({GD_Voeu, 2, 2, P1});
  EXPECT_EQ(D()->SupprimerAvantSuppressionPeriode(C1), nullptr);
  EXPECT_TRUE(T()->ArticleExiste(LAnnuelle));
  EXPECT_FALSE(T()->ArticleExiste(LCourte));

  // From here on there are two calendars, and a record is judged by the periods of the one about
  // to go.
  const uint32_t C2 = Calendrier(2);
  // Makes the period and the relation that attaches it to a calendar. Without the relation its
  // weeks would belong to neither calendar.
  auto Periode = [&](const char16_t* ANom, const TypeDomaine& ASemaines, uint32_t ACalendrier) {
    TypePeriodeCalendrier p;
    E.Base->XiPeriodeCalendrier()->ValeursParDefaut(p);
    p.Libelle = ANom;
    p.Abreviation = ANom;
    p.DomainePeriode = ASemaines;
    const uint32_t n = E.Refs.Creer(E.Base->XiPeriodeCalendrier(), p);
    TypeRelationAlternancePeriodeCalendrierCalendrier r;
    E.Base->XiRelationAlternancePeriodeCalendrierCalendrier()->ValeursParDefaut(r);
    r.NumeroPeriodeCalendrier = n;
    r.NumeroCalendrier = ACalendrier;
    E.Refs.Creer(E.Base->XiRelationAlternancePeriodeCalendrierCalendrier(), r);
  };
  Periode(u"T1", P1, C1);
  Periode(u"T2", P2, C2);
  const uint32_t LDuPremier = Poser({GD_Voeu, 3, 3, P1});
  const uint32_t LDuSecond = Poser({GD_Voeu, 4, 4, P2});
  const uint32_t LDesDeux = Poser({GD_Voeu, 5, 5, P1 + P2});
  EXPECT_EQ(D()->SupprimerAvantSuppressionPeriode(C1), nullptr);
  EXPECT_FALSE(T()->ArticleExiste(LDuPremier));
  EXPECT_EQ(T()->Article(LDuSecond).DomaineDisponibilite, P2);
  // P1 and P2 share no week, so taking the first calendar's weeks from P1 + P2 leaves exactly P2.
  EXPECT_EQ(T()->Article(LDesDeux).DomaineDisponibilite, P2);
  EXPECT_TRUE(T()->ArticleExiste(LAnnuelle));
}

// A meeting day's unavailabilities: 180 bytes always, fewer completed with
// zeros, more refused with nothing written.
TEST_F(Disponibilite, IndisponibilitesDeRencontre) {
  TypeSessionRencontre s;
  E.Base->XiSessionRencontre()->ValeursParDefaut(s);
  s.Libelle = u"Automne";
  const uint32_t LSession = E.Refs.Creer(E.Base->XiSessionRencontre(), s);
  IPtr<IServiceDisponibiliteRencontre> R = E.Service<IServiceDisponibiliteRencontre>();
  TXiDisponibiliteRencontre* t = E.Base->XiDisponibiliteRencontre();
  // One bit for each minute of the day: 180 bytes are 1440 bits, read back below as 45 words of 32
  // bits.
  std::vector<uint8_t> LOctets(180, 0);
  LOctets[0] = 0x01;
  LOctets[5] = 0x80;
  LOctets[179] = 0xFF;
  uint32_t n = 0;
  R->Creer(LSession, GR_Professeur, P, LOctets, n);
  const TypeIndisponibiliteRencontre& I = t->Article(n).Indisponibilites;
  EXPECT_EQ(I.Mots[0], 0x01u);
  // Byte 5 is the second byte of word 1, and within a word the first byte is the lowest, so 0x80
  // lands at 0x8000. Byte 179 is likewise the top byte of word 44.
  EXPECT_EQ(I.Mots[1], 0x8000u);
  EXPECT_EQ(I.Mots[44], 0xFF000000u);
  EXPECT_TRUE(MinuteIndisponible(I, 0));
  // The lowest bit of a byte is its earliest minute: bit 7 of byte 5 is minute 5 * 8 + 7 = 47, and
  // minute 46 just before it stays free.
  EXPECT_TRUE(MinuteIndisponible(I, 47));
  EXPECT_FALSE(MinuteIndisponible(I, 46));

  R->ModifierIndisponibilite(n, {0x02});
  TypeIndisponibiliteRencontre LAttendu;
  // A single byte replaces the whole day: only minute 1 is left, and the bits set earlier for
  // minutes 0 and 47 and for the end of the day are cleared.
  LAttendu.Mots[0] = 0x02;
  EXPECT_EQ(t->Article(n).Indisponibilites, LAttendu);

  const int LAvant = t->NbArticles();
  // 181 bytes is one more than a day holds, the smallest length that must be refused.
  EXPECT_EQ(Refus([&] { R->ModifierIndisponibilite(n, std::vector<uint8_t>(181, 0xFF)); }),
            "Modification impossible");
  EXPECT_EQ(t->Article(n).Indisponibilites, LAttendu);
  uint32_t LAutre = 0;
  EXPECT_EQ(Refus([&] {
              R->Creer(LSession, GR_Session, LSession, std::vector<uint8_t>(200, 1), LAutre);
            }),
            "Modification impossible");
  // The count is unchanged, so the creation was refused before a record was added and not emptied
  // afterwards.
  EXPECT_EQ(t->NbArticles(), LAvant);
}

}  // namespace
}  // namespace tessaron
