// Linked resources, the weeks two resources share pupils in, room flags and
// calendars of resources.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "school/model/settings/OptionsNebrix.h"
#include "school/queries/timetable/tests/BaseRessourcesLieesEssai.h"

namespace tessaron {
namespace {

using base_ressources_liees_essai::SemainesEssai;
using base_ressources_liees_essai::TEssaiRessourcesLiees;

// Starts from the default options and changes one flag, so the two forms of the link computation
// are compared with every other setting equal.
TypeOptionsNebrix OptionsLienParIntervalles(bool AActive) {
  TypeOptionsNebrix o = OptionsNebrixParDefaut();
  o.UtiliseFonctionArdovalDomaineLien = AActive;
  return o;
}

// The fixture holds one small class whose parts cover the cases that matter: two parts of the same
// partition without a common pupil, and two parts of different partitions that share one pupil for
// a single week.
class RequetesRessourceTest : public TEssaiRessourcesLiees {
 protected:
  // A class of calendar 1 with two partitions: P1, P2 and Q1; a group of
  // P1; a pupil in P1 all year and in Q1 during week 5 only.
  void CreerClasse() {
    C = Classe(1);
    // P1 and P2 belong to the first partition and Q1 to the second. P2 never receives a pupil, so
    // any link found for it comes from the structure or from an explicit link.
    const uint32_t LPn1 = Partition(C), LPn2 = Partition(C);
    P1 = Partie(C, LPn1);
    P2 = Partie(C, LPn1);
    Q1 = Partie(C, LPn2);
    Gp = Groupe({R(G::PartieDivision, P1)});
    const uint32_t e = Eleve();
    Membre(G::PartieDivision, P1, e, Lundi(1), DateInfinie);
    // The end is the day before the Monday of week 6, that is the Sunday of week 5. The pupil is
    // in P1 and Q1 together from Monday to Sunday of that week and at no other time.
    Membre(G::PartieDivision, Q1, e, Lundi(5), TDateTime(Lundi(6).Valeur - 1));
  }
  // Asks for the link with the same rank on both sides and returns by value the domain that
  // DomaineLien writes into its last argument.
  TypeDomaine Lien(G AGenre1, uint32_t A1, G AGenre2, uint32_t A2, const TypeDomaine& D,
                   bool ATouteSemaine, uint32_t ARang) {
    TypeDomaine r;
    Res().DomaineLien(TypeDateEffet{}, AGenre1, A1, ARang, AGenre2, A2, ARang, D, 0, ATouteSemaine,
                      r);
    return r;
  }
  uint32_t C = 0, P1 = 0, P2 = 0, Q1 = 0, Gp = 0;
};

// Everything is checked twice, once for each form of the computation, because both have to give
// the same answers on these boundary cases.
TEST_F(RequetesRessourceTest, CasLimitesSousLesDeuxFormesDuLien) {
  CreerClasse();
  // A teacher and a room of the same number.
  uint32_t LProf = Professeur(), LSalle = Salle();
  while (LProf != LSalle) (LProf < LSalle ? LProf = Professeur() : LSalle = Salle());
  // A room that belongs to no group and contains none, so nothing but itself can be linked to it.
  const uint32_t LSeule = Salle();
  const uint32_t LAutreClasse = Classe(2);
  // One group mixes components of calendars 1 and 2, the other stays within calendar 1; they serve
  // the calendar checks at the end of the loop.
  const uint32_t LDeuxCalendriers = Groupe({R(G::Classe, C), R(G::Classe, LAutreClasse)});
  const uint32_t LUnCalendrier = Groupe({R(G::Classe, C), R(G::PartieDivision, P2)});
  const TypeDomaine D = SemainesEssai(2, 30);
  const TypeDomaine LSemaine5 = SemainesEssai(5, 5);
  const uint32_t LLundi = 0;

  for (const bool LIntervalles : {false, true}) {
    SCOPED_TRACE(LIntervalles ? "by intervals" : "week by week");
    // The options object needs a name: an unnamed temporary would be destroyed at the end of this
    // statement, before the checks it is meant to cover.
    const TOptionsNebrixTemporaires LOptions(OptionsLienParIntervalles(LIntervalles));
    for (const bool LEntier : {false, true})
      EXPECT_EQ(Liees(G::Salle, LSeule, true, true, true, LEntier),
                (std::vector{R(G::Salle, LSeule)}));
    // P1 brings its group, its class, itself, and Q1 through the pupil of week 5. P2 is missing
    // because it shares no pupil with P1. The comparison covers the order as well as the content.
    EXPECT_EQ(Liees(G::PartieDivision, P1, true, true, true, false),
              (std::vector{R(G::Groupe, Gp), R(G::Classe, C), R(G::PartieDivision, P1),
                           R(G::PartieDivision, Q1)}));
    // The numbers are equal but the kinds differ, so this fails if the kinds are left out of the
    // comparison.
    EXPECT_FALSE(
        Res().SontRessourcesLiees(TypeDateEffet{}, G::Professeur, LProf, G::Salle, LSalle));

    // Each case gives two resources, the week-by-week flag and the expected domain, always for the
    // weeks of D, 2 to 30.
    struct TCas {
      const char* Nom;
      G Genre1;
      uint32_t A1;
      G Genre2;
      uint32_t A2;
      bool TouteSemaine;
      TypeDomaine Attendu;
    };
    // A class and its own part, or a resource and itself, are linked over the whole of D without
    // any common pupil. For P1 and Q1 the flag matters: with it the answer is week 5 exactly,
    // without it one common week is enough to return all of 2 to 30. Parts that share no pupil
    // give an empty domain either way.
    const TCas LCas[] = {
        {"class and its part", G::Classe, C, G::PartieDivision, P2, false, D},
        {"part and its class", G::PartieDivision, P2, G::Classe, C, true, D},
        {"same part", G::PartieDivision, P2, G::PartieDivision, P2, true, D},
        {"parts sharing no pupil", G::PartieDivision, P2, G::PartieDivision, Q1, true,
         TypeDomaine()},
        {"parts sharing no pupil, no flag", G::PartieDivision, P2, G::PartieDivision, Q1, false,
         TypeDomaine()},
        {"one pupil in week 5", G::PartieDivision, P1, G::PartieDivision, Q1, true, LSemaine5},
        {"one pupil in week 5, no flag", G::PartieDivision, P1, G::PartieDivision, Q1, false, D},
        {"a teacher", G::Professeur, LProf, G::Professeur, LProf + 1, false, D},
        {"class and another class's part, no flag", G::Classe, LAutreClasse, G::PartieDivision, P1,
         false, TypeDomaine()},
    };
    for (const TCas& c : LCas) {
      SCOPED_TRACE(c.Nom);
      EXPECT_EQ(Lien(c.Genre1, c.A1, c.Genre2, c.A2, D, c.TouteSemaine, LLundi), c.Attendu);
    }
    // Components with different calendars give 0, while a class and a part that both follow
    // calendar 1 give 1. A part takes the calendar of its class.
    EXPECT_EQ(Res().CalendrierDeRessource(G::Groupe, LDeuxCalendriers), 0u);
    EXPECT_EQ(Res().CalendrierDeRessource(G::Groupe, LUnCalendrier), 1u);
    EXPECT_EQ(Res().CalendrierDeRessource(G::PartieDivision, P2), 1u);
  }
}

// The link between LAutre and P2 is written explicitly, and neither part has a pupil, so a
// positive answer for this pair can come from that row alone.
TEST_F(RequetesRessourceTest, LienExpliciteEtPartiesLiees) {
  CreerClasse();
  const uint32_t LAutre = Partie(Classe(), 0);
  LierParties(LAutre, P2);
  const TypeDomaine D = SemainesEssai(3, 9);
  // An explicit link holds for the whole requested domain, weeks 3 to 9 here, even with the
  // week-by-week flag set.
  EXPECT_EQ(Lien(G::PartieDivision, P2, G::PartieDivision, LAutre, D, true, 5), D);
  EXPECT_TRUE(
      Res().SontRessourcesLiees(TypeDateEffet{}, G::PartieDivision, P2, G::PartieDivision, LAutre));
  EXPECT_TRUE(Res().EstRessourceLieeDirectement(TypeDateEffet{}, G::PartieDivision, LAutre, P2));
  // P1 and Q1 are linked by their common pupil without any explicit row, even though he is in both
  // for one week only.
  EXPECT_TRUE(
      Res().SontRessourcesLiees(TypeDateEffet{}, G::PartieDivision, P1, G::PartieDivision, Q1));
  EXPECT_FALSE(
      Res().SontRessourcesLiees(TypeDateEffet{}, G::PartieDivision, P1, G::PartieDivision, P2));
  // The set includes the part it was asked for: P1 itself and Q1 make the expected count of 2.
  TypeEnsembleCardinal LLiees;
  Res().PartiesLiees(TypeDateEffet{}, P1, LLiees);
  EXPECT_EQ(LLiees.Count(), 2);
  EXPECT_TRUE(LLiees.Contains(P1));
  EXPECT_TRUE(LLiees.Contains(Q1));
  // A group is linked to its components only, both ways.
  EXPECT_TRUE(Res().SontRessourcesLiees(TypeDateEffet{}, G::Groupe, Gp, G::PartieDivision, P1));
  EXPECT_TRUE(Res().SontRessourcesLiees(TypeDateEffet{}, G::PartieDivision, P1, G::Groupe, Gp));
  // Gp is built from the part P1, not from the class, so it is not linked to C although P1 belongs
  // to C.
  EXPECT_FALSE(Res().SontRessourcesLiees(TypeDateEffet{}, G::Groupe, Gp, G::Classe, C));
  EXPECT_TRUE(Res().SontRessourcesLiees(TypeDateEffet{}, G::Classe, C, G::PartieDivision, Q1));
  // A class brings its groups and parts; its set of groups also has the
  // groups of its parts.
  EXPECT_EQ(Liees(G::Classe, C, true, false, true, false),
            (std::vector{R(G::Classe, C), R(G::Groupe, Gp), R(G::PartieDivision, P1),
                         R(G::PartieDivision, P2), R(G::PartieDivision, Q1)}));
  // The sets are indexed by kind of resource. The group appears although its component is a part
  // of the class and not the class itself, and the three parts are P1, P2 and Q1.
  TypeEnsemblesRessources LEnsembles;
  Res().EnsemblesRessourcesLiees(G::Classe, C, LEnsembles);
  EXPECT_TRUE(LEnsembles[G::Groupe].Contains(Gp));
  EXPECT_EQ(LEnsembles[G::PartieDivision].Count(), 3);
}

// LHaut contains LGroupe, which in turn contains LDansGroupe and LVoisine, so the room asked about
// sits two levels below the root and has a neighbour at its own level. In SalleDansGroupe the
// containing room comes first and the member second.
TEST_F(RequetesRessourceTest, SallesEtLeursGroupes) {
  const uint32_t LSeule = Salle();
  const uint32_t LHaut = Salle(), LGroupe = Salle(), LDansGroupe = Salle(), LVoisine = Salle();
  SalleDansGroupe(LHaut, LGroupe);
  SalleDansGroupe(LGroupe, LDansGroupe);
  SalleDansGroupe(LGroupe, LVoisine);
  // The argument is the number of occurrences: LMultiple counts for three rooms although only A
  // and B are attached to it, and LMultipleDansGroupe, with two, is placed inside LHaut.
  const uint32_t LMultiple = Salle(3), LMultipleDansGroupe = Salle(2), A = Salle(), B = Salle();
  SalleDansGroupe(LMultiple, A);
  SalleDansGroupe(LMultiple, B);
  SalleDansGroupe(LHaut, LMultipleDansGroupe);

  struct TCas {
    uint32_t Salle;
    int32_t Flags;
  };
  // The cases go through an unknown number, a lone room, a member of a group, a member two levels
  // down, a multiple room and a multiple room inside a group. The value is compared as a whole, so
  // one flag too many fails just like a missing one.
  for (const TCas& c : {TCas{999, 0}, TCas{LSeule, 1}, TCas{LGroupe, 5}, TCas{LDansGroupe, 13},
                        TCas{LMultiple, 2}, TCas{LMultipleDansGroupe, 6}})
    EXPECT_EQ(Res().FlagsSalle(c.Salle), c.Flags) << c.Salle;

  // The next three calls widen the answer step by step: the room alone, then the group directly
  // above it, then the other member of that group as well. LHaut, two levels up, stays out of all
  // three.
  EXPECT_EQ(Liees(G::Salle, LDansGroupe, false, false, false, false),
            (std::vector{R(G::Salle, LDansGroupe)}));
  EXPECT_EQ(Liees(G::Salle, LDansGroupe, false, true, false, false),
            (std::vector{R(G::Salle, LGroupe), R(G::Salle, LDansGroupe)}));
  EXPECT_EQ(Liees(G::Salle, LDansGroupe, true, true, false, false),
            (std::vector{R(G::Salle, LGroupe), R(G::Salle, LDansGroupe), R(G::Salle, LVoisine)}));
  // For a multiple room the first flag alone is enough to bring in the rooms attached to it.
  EXPECT_EQ(Liees(G::Salle, LMultiple, true, false, false, false),
            (std::vector{R(G::Salle, LMultiple), R(G::Salle, A), R(G::Salle, B)}));
  // With the last flag the list starts from the root of the hierarchy, LHaut, even when asked from
  // a room two levels below.
  const auto LEntier = Liees(G::Salle, LDansGroupe, false, false, false, true);
  // An assertion that stops the test, because front on an empty vector is undefined behaviour.
  ASSERT_FALSE(LEntier.empty());
  EXPECT_EQ(LEntier.front(), R(G::Salle, LHaut));

  // The link between a room and a group containing it holds across two levels and in both
  // directions, but two members of the same group are not linked to each other.
  EXPECT_TRUE(Res().SontRessourcesLiees(TypeDateEffet{}, G::Salle, LDansGroupe, G::Salle, LHaut));
  EXPECT_TRUE(Res().SontRessourcesLiees(TypeDateEffet{}, G::Salle, LHaut, G::Salle, LDansGroupe));
  EXPECT_FALSE(
      Res().SontRessourcesLiees(TypeDateEffet{}, G::Salle, LDansGroupe, G::Salle, LVoisine));
  // The direct link has a direction: it goes from a room up to the groups that contain it,
  // including the one two levels above, and not from a group down to its members.
  EXPECT_TRUE(Res().EstRessourceLieeDirectement(TypeDateEffet{}, G::Salle, LDansGroupe, LGroupe));
  EXPECT_TRUE(Res().EstRessourceLieeDirectement(TypeDateEffet{}, G::Salle, LDansGroupe, LHaut));
  EXPECT_FALSE(Res().EstRessourceLieeDirectement(TypeDateEffet{}, G::Salle, LGroupe, LDansGroupe));

  EXPECT_TRUE(Res().EstRessourceMultiple(G::Salle, LMultiple));
  EXPECT_FALSE(Res().EstRessourceMultiple(G::Salle, LSeule));
  // An unknown room is neither multiple nor counted: the answers are false here and zero
  // occurrences below.
  EXPECT_FALSE(Res().EstRessourceMultiple(G::Salle, 999));
  EXPECT_TRUE(Res().EstRessourceMultiple(G::Professeur, Professeur(2)));
  EXPECT_EQ(Res().NombreDOccurencesRessource(G::Salle, LMultiple), 3);
  EXPECT_EQ(Res().NombreDOccurencesRessource(G::Salle, 999), 0);

  // The whole group: its root, then each member, a multiple member followed
  // by its simple rooms (those of its multiple members left out), as the
  // table lists the rooms of a group with its sub-groups.
  const uint32_t C1 = Salle(), LSousMultiple = Salle(2), C2 = Salle();
  SalleDansGroupe(LMultipleDansGroupe, C1);
  SalleDansGroupe(LMultipleDansGroupe, LSousMultiple);
  SalleDansGroupe(LMultipleDansGroupe, C2);
  // The root is added by hand because the table lists what a group contains without the group
  // itself.
  std::vector<TypeGenreRessourceEtNumero> LAttendu{R(G::Salle, LHaut)};
  for (uint32_t s : Base->RelationsSalles->ListerSallesDuGroupe(
           LHaut, CRelationsSallesSimples | CRelationsSallesMultiples | CRelationsSousGroupes))
    LAttendu.push_back(R(G::Salle, s));
  EXPECT_EQ(Liees(G::Salle, LDansGroupe, false, false, false, true), LAttendu);
  // The list is also spelled out, so that a change in the table's listing cannot move the expected
  // and the actual value together unnoticed. LSousMultiple does not appear in it, nor do the rooms
  // placed under LGroupe.
  EXPECT_EQ(LAttendu,
            (std::vector{R(G::Salle, LHaut), R(G::Salle, LGroupe), R(G::Salle, LMultipleDansGroupe),
                         R(G::Salle, C1), R(G::Salle, C2)}));
}

// The calendar held by most components wins: two classes on calendar 1 against one on 2 give 1.
// With one on each side the result is 0. A class without a calendar, numbered 0, does not count as
// a different one, so calendar 1 with 0 gives 1 and no plurality.
TEST_F(RequetesRessourceTest, CalendrierCommunDesComposantes) {
  const uint32_t A = Classe(1), B = Classe(1), LC = Classe(2), LSans = Classe(0);
  struct TCas {
    std::vector<TypeGenreRessourceEtNumero> Composantes;
    uint32_t Attendu;
    bool Plusieurs;
  };
  const TCas LCas[] = {
      {{R(G::Classe, A), R(G::Classe, B), R(G::Classe, LC)}, 1, true},
      {{R(G::Classe, A), R(G::Classe, LC)}, 0, true},
      {{R(G::Classe, A), R(G::Classe, LSans)}, 1, false},
      {{R(G::Classe, LSans)}, 0, false},
  };
  for (const TCas& c : LCas) {
    // Starts at the opposite of the expected value, so a function that forgets to write its output
    // argument fails the check.
    bool LPlusieurs = !c.Plusieurs;
    EXPECT_EQ(Res().CalendrierCommunDesComposantes(c.Composantes, LPlusieurs), c.Attendu);
    EXPECT_EQ(LPlusieurs, c.Plusieurs);
  }
}

// The week-by-week scan of the definition: the pupils of each resource
// asked again for each week, then intersected.
TypeDomaine LienLitteral(TRequetesEleve& AEleve, TRequetesPlaces& APlaces, TParametresAnnee& AAnnee,
                         TypeGenreRessource AGenre1, uint32_t A1, TypeGenreRessource AGenre2,
                         uint32_t A2, uint32_t ARang, bool AToutJour, const TypeDomaine& W) {
  TypeDomaine r;
  for (int32_t i : W.ToDynArray()) {
    TDateTime d1, f1, d2, f2;
    // Either the whole week is searched, from its first day to six days later, or a single day
    // given by the rank, with start and end equal. The same dates apply to both resources.
    if (AToutJour) {
      d1 = d2 = AAnnee.DateDebutSemaine(i);
      f1 = f2 = TDateTime(d1.Valeur + 6);
    } else {
      d1 = f1 = d2 = f2 = APlaces.DateDeJourOuvreEtSemaine(ARang, i);
    }
    TypeTableauNumeros e1, e2;
    AEleve.ElevesDeRessource(AGenre1, A1, d1, f1, TypeModeGAEV::mgTous, e1);
    AEleve.ElevesDeRessource(AGenre2, A2, d2, f2, TypeModeGAEV::mgTous, e2);
    // One common pupil is enough for the week, so the search stops at the first one found and each
    // week is added at most once.
    for (uint32_t e : e1)
      if (std::find(e2.begin(), e2.end(), e) != e2.end()) {
        r.AjouterSemaine(i);
        break;
      }
  }
  return r;
}

TEST_F(RequetesRessourceTest, LeLienRapideEgaleLeParcoursSemaineParSemaine) {
  // The seed is fixed and the numbers are taken directly from the generator, whose sequence the
  // standard defines, so each run draws the same memberships.
  std::mt19937 LAlea(56);
  const uint32_t LClasse = Classe(), LAutreClasse = Classe();
  const uint32_t LPn1 = Partition(LClasse), LPn2 = Partition(LClasse);
  const uint32_t LParties[] = {Partie(LClasse, LPn1), Partie(LClasse, LPn1), Partie(LClasse, LPn2),
                               Partie(LClasse, LPn2)};
  // The group combines a part of the first class with the whole second class, so its pupils come
  // from two kinds of component.
  const uint32_t LGroupe = Groupe({R(G::PartieDivision, LParties[0]), R(G::Classe, LAutreClasse)});
  std::vector<TypeGenreRessourceEtNumero> LRessources{
      R(G::Classe, LClasse), R(G::Classe, LAutreClasse), R(G::Groupe, LGroupe)};
  for (uint32_t p : LParties) LRessources.push_back(R(G::PartieDivision, p));
  for (int32_t e = 0; e < 25; ++e) {
    const uint32_t LEleve = Eleve();
    for (int32_t m = 0; m < 4; ++m) {
      const TypeGenreRessourceEtNumero LR = LRessources[LAlea() % LRessources.size()];
      // Memberships are drawn for classes and parts only. A draw that falls on the group is lost,
      // so a pupil may end up with fewer than four attempts.
      if (LR.Genre == G::Groupe) continue;
      // A start is a week from 0 to 39 plus a day from 0 to 6, counted from the Monday of week 1:
      // week 3 and day 2 give 3 * 7 + 2 = 23 days later. Starting in mid-week makes the single-day
      // and whole-week searches differ.
      const int32_t LDebut = int32_t(LAlea() % 40) * 7 + int32_t(LAlea() % 7);
      const int32_t LDuree = int32_t(LAlea() % 60);
      // About one membership in five is left open; the others last up to 59 days, and a duration
      // of 0 means a single day.
      const TDateTime LFin =
          LAlea() % 5 == 0 ? DateInfinie : TDateTime(Lundi(1).Valeur + LDebut + LDuree);
      // The table refuses some draws (overlapping memberships): they are left out.
      try {
        Membre(LR.Genre, LR.Numero, LEleve, TDateTime(Lundi(1).Valeur + LDebut), LFin);
      } catch (const Exception&) {
      }
    }
  }
  // Ranks below the number of days in a week stand for a day, so that number itself is free to
  // mean the whole week. The literal scan below is told so through the comparison with LToutJour.
  const uint32_t LToutJour = Base->Grille->GetJoursParSemaine();
  const TypeDomaine W = SemainesEssai(1, 40);
  int32_t LPartiels = 0;  // answers neither empty nor whole: the draw exercises the scan
  for (const TypeGenreRessourceEtNumero& a : LRessources)
    for (const TypeGenreRessourceEtNumero& b : LRessources) {
      if (a.Genre == G::Groupe) continue;  // the first resource must hold pupils itself
      for (const uint32_t LRang : {0u, 3u, LToutJour}) {
        TypeDomaine LRapide;
        Res().DomaineLien(TypeDateEffet{}, a.Genre, a.Numero, LRang, b.Genre, b.Numero, LRang, W, 0,
                          true, LRapide);
        const TypeDomaine LAttendu =
            LienLitteral(*Base->RequetesEleve, *Base->Places, *Base->Annee, a.Genre, a.Numero,
                         b.Genre, b.Numero, LRang, LRang == LToutJour, W);
        // The answers that need no pupil are the whole domain.
        if (LRapide == W && !(LAttendu == W)) {
          // The fast computation may return all the weeks where the scan finds fewer in two
          // situations only: the same resource on both sides, or the first class with one of its
          // own parts. Any other pair that reaches this point is an error.
          const bool LSansEleves =
              (a == b) ||
              (a.Genre == G::Classe && b.Genre == G::PartieDivision && a.Numero == LClasse) ||
              (b.Genre == G::Classe && a.Genre == G::PartieDivision && b.Numero == LClasse);
          EXPECT_TRUE(LSansEleves)
              << int(a.Genre) << ":" << a.Numero << " " << int(b.Genre) << ":" << b.Numero;
          // These pairs are not compared with the scan and do not count as partial answers.
          continue;
        }
        LPartiels += !LAttendu.EstVide() && !(LAttendu == W);
        EXPECT_EQ(LRapide, LAttendu) << int(a.Genre) << ":" << a.Numero << " " << int(b.Genre)
                                     << ":" << b.Numero << " rank " << LRang;
      }
    }
  // Protects the test against becoming empty: if the draws led almost only to empty or complete
  // domains, the equality checks would pass without proving much.
  EXPECT_GT(LPartiels, 10);
}

}  // namespace
}  // namespace tessaron
