/*
 * Fills a test base with courses, resources and links, builds a TMasqueCours from it and checks
 * which weeks, courses and resource counts the mask reports for each place. The mask tests go
 * through the fixture's Masque helper, after the courses and their resources are written.
 * RessourceCouvre, the test of whether one resource stands for another, is also checked on its own
 * with a table of pairs. The last test starts from an empty mask and fills it directly through
 * Ajouter.
 */
#include <gtest/gtest.h>

#include "foundation/noyau/Format.h"
#include "school/engine/MasqueCours.h"
#include "school/engine/tests/BaseMoteurEssai.h"
#include "school/model/settings/ParametresAnnee.h"

namespace tessaron {
namespace masque_cours_test {

using essai::Annee;
using essai::Semaines;
using G = TypeGenreRessource;

// googletest constructs a new fixture object for each TEST_F, so a test builds all the data it
// needs and shares no fixture member with the others.
class MasqueCours : public ::testing::Test {
 protected:
  // Varies only the course, the weeks, the single-place switch and the replacing resource. The 0
  // and the first Professeur are the other number and kind, held constant. With AApres left at 0,
  // the needed counts come from the course's own resources.
  TMasqueCours Masque(uint32_t ACours, const TypeDomaine& ADomaine, bool AUneSeulePlace = false,
                      uint32_t AApres = 0, G AGenreApres = G::Professeur) {
    return TMasqueCours(*B, TypeDateEffet(), ACours, 0, AApres, G::Professeur, AGenreApres,
                        AUneSeulePlace, ADomaine);
  }
  essai::TBaseMoteurEssai B;
};

TEST_F(MasqueCours, CoursSimpleEtSemaineVide) {
  const uint32_t p = B.Professeur();
  const uint32_t c = B.Cours(3, Semaines({1, 2, 3}));
  // The resource is attached for weeks 1 and 2 while the course runs in weeks 1 to 3. The mask
  // therefore keeps two different sets: Domaine() gives the course's weeks, 1 to 3, and
  // GetDomaine(q) only the weeks in which a resource occupies the place.
  B.Ressource(c, G::Professeur, p, Semaines({1, 2}));
  TMasqueCours m = Masque(c, Semaines({1, 2, 3, 4}));
  EXPECT_EQ(m.Duree(), 3);
  EXPECT_EQ(m.Domaine(), Semaines({1, 2, 3}));
  EXPECT_FALSE(m.EstVide());
  for (int32_t q = 0; q < 3; ++q) {
    EXPECT_EQ(m.GetDomaine(q), Semaines({1, 2})) << q;
    EXPECT_EQ(m.GetNumeroCoursHebdomadaire(1, q), c);
    EXPECT_EQ(m.GetNombreNecessairesHebdomadaire(2, q), 1);
  }
  EXPECT_EQ(m.GetNombreNecessaires(TypeDomaine(), 0), 0);
  EXPECT_EQ(m.GetNumeroCours(Semaines({3}), 0), 0u);
  EXPECT_EQ(m.DureesHebdomadaires().GetValeurHebdomadaire(1), 3);
  EXPECT_EQ(m.PlacesDebut().GetValeurHebdomadaire(1), 0);
  EXPECT_EQ(m.PlacesFin().GetValeurHebdomadaire(1), 2);
  // Week 3: nothing occupied, the last place below the first.
  EXPECT_EQ(m.PlacesDebut().GetValeurHebdomadaire(3), 3);
  EXPECT_EQ(m.PlacesFin().GetValeurHebdomadaire(3), 0);
  // Week 5 is outside the evaluated weeks.
  EXPECT_EQ(m.PlacesDebut().GetValeurHebdomadaire(5), 0);

  // The single-place switch cuts the three-place course down to a duration of 1.
  TMasqueCours un = Masque(c, Semaines({1}), true);
  EXPECT_EQ(un.Duree(), 1);
  EXPECT_EQ(un.GetDomaine(0), Semaines({1}));
  // Week 9 is not among the course's weeks, so nothing is left to occupy.
  EXPECT_TRUE(Masque(c, Semaines({9})).EstVide());
}

TEST_F(MasqueCours, DeuxFilsSurUneMemePlace) {
  const uint32_t cl = B.Classe();
  const uint32_t pere = B.Pere(2, Semaines({1, 2}), TypeGenrePeriode::SemaineQ);
  const uint32_t f1 = B.Fils(pere, 0, 2, Semaines({1, 2}));
  // The second son starts at relative place 1 and exists in week 2 only. Place 1 of week 2 is thus
  // the one cell where both sons meet, while in week 1 the first son is alone on both places.
  const uint32_t f2 = B.Fils(pere, 1, 1, Semaines({2}));
  B.Ressource(f1, G::Classe, cl, Annee());
  B.Ressource(f2, G::Classe, cl, Annee());
  TMasqueCours m = Masque(pere, Annee());
  EXPECT_TRUE(m.CoursPere());
  EXPECT_EQ(m.GetNumeroCoursHebdomadaire(1, 0), f1);
  EXPECT_EQ(m.GetNumeroCoursHebdomadaire(1, 1), f1);
  EXPECT_EQ(m.GetNumeroCoursHebdomadaire(2, 1), TMasqueCours::KPlusieursCours);
  // One week with two courses is enough for the answer over several weeks, even though week 1
  // alone would give f1.
  EXPECT_EQ(m.GetNumeroCours(Semaines({1, 2}), 1), TMasqueCours::KPlusieursCours);
  // Both sons use the same class, yet it is counted once per son: 1 + 1 = 2.
  EXPECT_EQ(m.GetNombreNecessairesHebdomadaire(2, 1), 2);
  EXPECT_EQ(m.DureesHebdomadaires().GetValeurHebdomadaire(2), 2);  // a place counts once

  TypeEnsemblePlaces bits;
  m.MasqueHebdomadaire(2, 70, bits);
  EXPECT_EQ(bits.Nombre(), 2);
  EXPECT_TRUE(bits.Contient(70) && bits.Contient(71));
  // The same set is passed again, and a count of 1 shows that the call replaces its content: 70
  // and 71 do not survive.
  m.MasqueHebdomadaire(1, 255, bits);
  EXPECT_EQ(bits.Nombre(), 1);  // place 1 would be bit 256: dropped
  EXPECT_TRUE(bits.Contient(255));

  EXPECT_EQ(
      m.InfosDebug(Semaines({1, 2}), u"M"),
      Format(u"M\r\n         1    2 \r\n  0 : %4d %4d \r\n  1 : %4d 2147483647 ", {f1, f1, f1}));
}

TEST_F(MasqueCours, FilsDePeriodeADUnPereHebdomadaire) {
  // These weeks decide what a son limited to one half of the alternation occupies under its
  // father. The son below has weeks 1 to 4, and its father's mask keeps only those in common with
  // 1 and 3.
  B->ParametresAnnee()->SetDomaineFrequence(int32_t(TypeFrequencePlace::QZ1), Semaines({1, 3}));
  B->ParametresAnnee()->SetDomaineFrequence(int32_t(TypeFrequencePlace::QZ2), Semaines({2, 4}));
  const uint32_t p = B.Professeur();
  const uint32_t pere = B.Pere(1, Semaines({1, 2, 3, 4}), TypeGenrePeriode::SemaineAB);
  const uint32_t fa = B.Fils(pere, 0, 1, Semaines({1, 2, 3, 4}), TypeGenrePeriode::SemaineA);
  B.Ressource(fa, G::Professeur, p, Annee());
  TMasqueCours m = Masque(pere, Annee());
  EXPECT_TRUE(m.CoursPereEnHebdo());
  EXPECT_EQ(m.GetDomaine(0), Semaines({1, 3}));
  // Evaluated alone, the son keeps its weeks: its father's flag is set but it is no father.
  TMasqueCours f = Masque(fa, Annee());
  EXPECT_TRUE(f.CoursPereEnHebdo());
  EXPECT_EQ(f.GetDomaine(0), Semaines({1, 2, 3, 4}));
}

TEST_F(MasqueCours, RessourceRemplaceeCompteSeulementSiElleCouvre) {
  const uint32_t cl = B.Classe(), autre = B.Classe();
  const uint32_t pa = B.Partie(cl);
  const uint32_t c = B.Cours(1, Annee());
  B.Ressource(c, G::PartieDivision, pa, Annee());
  // The course needs a part of cl, so replacing with cl covers that need and counts 1, while the
  // unrelated class counts 0.
  EXPECT_EQ(Masque(c, Semaines({1}), false, cl, G::Classe).GetNombreNecessairesHebdomadaire(1, 0),
            1);
  EXPECT_EQ(
      Masque(c, Semaines({1}), false, autre, G::Classe).GetNombreNecessairesHebdomadaire(1, 0), 0);
  // The occupation itself does not depend on it.
  EXPECT_EQ(Masque(c, Semaines({1}), false, autre, G::Classe).GetDomaine(0), Semaines({1}));
}

TEST_F(MasqueCours, TestDeCouverture) {
  const uint32_t prof = B.Professeur(), prof2 = B.Professeur();
  const uint32_t cl = B.Classe(), cl2 = B.Classe();
  const uint32_t pa = B.Partie(cl), pb = B.Partie(cl2), pc = B.Partie(cl2);
  // pa and pc belong to different classes, so only this link makes one cover the other. pb has no
  // link and serves as the counterexample.
  B.Lien(pa, pc);
  const uint32_t gr = B.Groupe();
  B.Composante(gr, G::Classe, cl);
  // The group holds just one part of cl2, which is not enough for it to cover the whole class.
  B.Composante(gr, G::PartieDivision, pb);
  const uint32_t s1 = B.Salle(), s2 = B.Salle(), gs = B.Salle();
  B.MembreSalle(gs, s1);
  // GA and A describe the resource that should cover, GB and RB the one to be covered. The order
  // matters: a group covers its class, but not the reverse.
  struct Cas {
    G GA;
    uint32_t A;
    G GB;
    uint32_t RB;
    bool Couvre;
  };
  const Cas cas[] = {
      {G::Professeur, prof, G::Professeur, prof, true},
      {G::Professeur, prof, G::Professeur, prof2, false},
      {G::Professeur, prof, G::Salle, prof, false},  // same number, other kind
      {G::Groupe, gr, G::Classe, cl, true},
      {G::Groupe, gr, G::PartieDivision, pb, true},
      {G::Groupe, gr, G::Classe, cl2, false},
      {G::Classe, cl, G::Groupe, gr, false},  // only a group covers its components
      {G::Classe, cl, G::PartieDivision, pa, true},
      {G::PartieDivision, pa, G::Classe, cl, true},
      {G::Classe, cl2, G::PartieDivision, pa, false},
      {G::PartieDivision, pa, G::PartieDivision, pb, false},
      {G::PartieDivision, pa, G::PartieDivision, pc, true},  // linked
      {G::Salle, gs, G::Salle, s1, true},
      {G::Salle, s1, G::Salle, gs, true},
      {G::Salle, s1, G::Salle, s2, false},
      {G::Salle, s1, G::Classe, cl, false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(RessourceCouvre(*B, TypeDateEffet(), c.GA, c.A, c.GB, c.RB), c.Couvre)
        << int(c.GA) << ":" << c.A << " / " << int(c.GB) << ":" << c.RB;
}

// A course off the grid has no weeks of its own yet (placing writes them):
// its mask covers the weeks it may take place in, a placed course's only
// the weeks it is placed on. A son takes its father's state.
TEST_F(MasqueCours, SemainesDUnCoursPlaceOuNon) {
  using E = TypeEtatCours;
  const uint32_t p = B.Professeur();
  struct Cas {
    const char* Nom;
    E Etat;
    // Semaines is written into the course and Attendu is what the mask must report. The member
    // hides the essai::Semaines function only inside this struct, so the table below can still
    // call it.
    TypeDomaine Semaines, Attendu;
  };
  // The last row shows that the state decides, not the absence of weeks: a placed course without
  // weeks gives an empty mask instead of falling back on weeks 1 to 3.
  const Cas cas[] = {
      {"à poser", E::APoser, TypeDomaine(), Semaines({1, 2, 3})},
      {"en échec", E::EnEchec, TypeDomaine(), Semaines({1, 2, 3})},
      {"posé", E::Pose, Semaines({2}), Semaines({2})},
      {"imposé", E::Impose, Semaines({1, 3}), Semaines({1, 3})},
      {"posé sans semaine", E::Pose, TypeDomaine(), TypeDomaine()},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t k = B.Cours(2, Semaines({1, 2, 3}));
    B.Ressource(k, G::Professeur, p, Annee());
    const uint32_t pere = B.Pere(3, Semaines({1, 2, 3}), TypeGenrePeriode::SemaineAB);
    // The son covers places 1 and 2 of its three-place father, leaving place 0 free.
    const uint32_t f = B.Fils(pere, 1, 2, Semaines({1, 2, 3}));
    B.Ressource(f, G::Professeur, p, Annee());
    for (const uint32_t n : {k, pere, f}) {
      // x is a local copy, so the new state and weeks reach the base only through Modifier. All
      // three courses get the same values to keep father and son consistent.
      TypeCours x = B->XiCours()->Article(n);
      x.Etat = c.Etat;
      x.DomaineCours = c.Semaines;
      B->XiCours()->Modifier(n, x);
    }
    const TypeDomaine W = Semaines({1, 2, 3, 4});
    const TMasqueCours simple = Masque(k, W), duPere = Masque(pere, W), duFils = Masque(f, W);
    EXPECT_EQ(simple.Domaine(), c.Attendu);
    EXPECT_EQ(simple.EstVide(), c.Attendu.EstVide());
    EXPECT_EQ(simple.GetDomaine(1), c.Attendu);
    // The father's mask holds its son at its relative place only.
    EXPECT_EQ(duPere.GetDomaine(0), TypeDomaine());
    // Place 2 of the father is the son's second place. In the son's own mask, places count from
    // its own start, so its first is 0.
    EXPECT_EQ(duPere.GetDomaine(2), c.Attendu);
    EXPECT_EQ(duFils.GetDomaine(0), c.Attendu);
  }
}

TEST_F(MasqueCours, AjouterDirect) {
  const uint32_t c = B.Cours(2, Annee());
  // The course has no resource, so the mask starts out empty and holds only what Ajouter puts in.
  TMasqueCours m = Masque(c, Annee());
  m.Ajouter(TypeDomaine(), 0, 5, 1);  // nothing for an empty domain
  m.Ajouter(Semaines({4}), 0, 0, 1);  // nor for course 0
  EXPECT_TRUE(m.EstVide());
  m.Ajouter(Semaines({4, 5}), 1, 5, 3);
  // Same place and course in week 4: the weights add up, 3 + 2 = 5, but the duration stays at one
  // place.
  m.Ajouter(Semaines({4}), 1, 5, 2);
  EXPECT_EQ(m.GetNumeroCoursHebdomadaire(4, 1), 5u);  // the same course again
  EXPECT_EQ(m.PoidsHebdomadaires().GetValeurHebdomadaire(4), 5);
  EXPECT_EQ(m.DureesHebdomadaires().GetValeurHebdomadaire(4), 1);
  EXPECT_EQ(m.PlacesDebut().GetValeurHebdomadaire(5), 1);
}

}  // namespace masque_cours_test
}  // namespace tessaron
