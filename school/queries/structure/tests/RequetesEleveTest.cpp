// The pupil queries: pupils of classes, parts and groups over periods, a
// pupil's classes, parts and groups, the GAEV modes, membership intervals
// and week domains, the dates chosen in intervals and by a date of effect,
// and groups that contain themselves.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "school/queries/structure/tests/BaseElevesEssai.h"

namespace tessaron {

namespace requetes_eleve_test {

using namespace base_eleves_essai;
using N = std::vector<uint32_t>;
using M = TypeModeGAEV;

class RequetesEleveTest : public TEssaiEleves {
 protected:
  uint32_t C1 = Classe(u"6A");
  uint32_t C2 = Classe(u"6B");
  uint32_t E1 = Eleve(u"ALAIN");
  uint32_t E2 = Eleve(u"BERTHE");
  uint32_t E3 = Eleve(u"CHLOE");

  N ElevesClasse(uint32_t AClasse, bool ATout, TDateTime ADebut, TDateTime AFin) {
    N r;
    Req().ElevesDeClasse(AClasse, ATout, ADebut, AFin, r);
    return r;
  }
  N ElevesPartie(uint32_t APartie, M AMode) {
    N r;
    Req().ElevesDePartieDeClasse(APartie, AMode, JourEssai(9, 1), JourEssai(6, 30), r);
    return r;
  }
  N ElevesGroupe(uint32_t AGroupe, M AMode) {
    N r;
    Req().ElevesDeGroupe(AGroupe, AMode, JourEssai(9, 1), JourEssai(6, 30), r);
    return r;
  }
  TypeDomaine Domaine(TypeGenreRessource AGenre, uint32_t ARessource, TDateTime ADebut,
                      TDateTime AFin, bool ABorne) {
    TypeDomaine d;
    Req().DomaineAppartenance(E1, AGenre, ARessource, ADebut, AFin, ABorne, M::mgTous, d);
    return d;
  }
};

// Consecutive stays without a missing day cover a whole period; a gap of
// one day does not; a stay meets a period through a shared bound.
TEST_F(RequetesEleveTest, PresenceSurTouteLaPeriodeEtBornesPartagees) {
  MembreClasse(C1, E1, JourEssai(9, 1), JourEssai(10, 15));
  MembreClasse(C1, E1, JourEssai(10, 16), JourEssai(12, 31));
  MembreClasse(C1, E2, JourEssai(9, 1), JourEssai(10, 14));
  MembreClasse(C1, E2, JourEssai(10, 16), JourEssai(12, 31));
  const TDateTime d = JourEssai(10, 1), f = JourEssai(11, 1);
  EXPECT_TRUE(Req().EstEleveDansClasse(E1, C1, d, f, true));
  EXPECT_FALSE(Req().EstEleveDansClasse(E2, C1, d, f, true));
  EXPECT_TRUE(Req().EstEleveDansClasse(E2, C1, d, f, false));
  EXPECT_EQ(ElevesClasse(C1, true, d, f), N{E1});
  EXPECT_EQ(ElevesClasse(C1, false, d, f), (N{E1, E2}));

  struct Cas {
    const char* nom;
    TDateTime debut, fin;
    bool rencontre;
  };
  MembreClasse(C2, E3, JourEssai(11, 10), JourEssai(11, 20));
  for (const Cas& c :
       std::vector<Cas>{{"ends on Debut", JourEssai(11, 20), JourEssai(11, 30), true},
                        {"starts on Fin", JourEssai(11, 1), JourEssai(11, 10), true},
                        {"the day before", JourEssai(11, 1), JourEssai(11, 9), false},
                        {"the day after", JourEssai(11, 21), JourEssai(11, 30), false}}) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(Req().EstEleveDansClasse(E3, C2, c.debut, c.fin, false), c.rencontre);
    EXPECT_EQ(ElevesClasse(C2, false, c.debut, c.fin).size(), c.rencontre ? 1u : 0u);
  }
}

// A pupil changing class has both classes; the retained class is the one
// whose stay ends later, the smaller number on a tie; entry and exit dates.
TEST_F(RequetesEleveTest, ChangementDeClasse) {
  MembreClasse(C2, E1, JourEssai(9, 1), JourEssai(11, 30));
  MembreClasse(C1, E1, JourEssai(12, 1), JourEssai(6, 30));
  N c;
  Req().ClassesDEleve(E1, JourEssai(11, 1), JourEssai(12, 31), c);
  EXPECT_EQ(c, (N{C1, C2}));
  EXPECT_EQ(Req().ClasseDEleve(E1, JourEssai(11, 1), JourEssai(12, 31)), C1);
  EXPECT_EQ(Req().ClasseDEleve(E1, JourEssai(9, 1), JourEssai(11, 1)), C2);
  EXPECT_EQ(Req().ClasseDEleve(E2, JourEssai(9, 1), JourEssai(11, 1)), 0u);
  EXPECT_EQ(Req().PremiereClasseDEleveALaDate(E1, JourEssai(12, 5)), C1);
  EXPECT_EQ(Req().DateEntreeEnClasse(E1, JourEssai(11, 1), JourEssai(12, 31)), JourEssai(9, 1));
  EXPECT_EQ(Req().DateSortieDeClasse(E1, JourEssai(11, 1), JourEssai(12, 31)), JourEssai(6, 30));
  EXPECT_EQ(Req().DateEntreeEnClasse(E2, JourEssai(9, 1), JourEssai(6, 30)), DateInfinie);
  EXPECT_EQ(Req().DateSortieDeClasse(E2, JourEssai(9, 1), JourEssai(6, 30)), 0.0);

  // Two classes ending together: the smaller number.
  MembreClasse(C2, E2, JourEssai(9, 1), JourEssai(6, 30));
  MembreClasse(C1, E2, JourEssai(10, 1), JourEssai(6, 30));
  EXPECT_EQ(Req().ClasseDEleve(E2, JourEssai(9, 1), JourEssai(6, 30)), C1);
  N p;
  Req().ElevesDeClassePrincipale(C2, JourEssai(9, 1), JourEssai(6, 30), p);
  EXPECT_EQ(p, N{});
  Req().ElevesDeClassePrincipale(C1, JourEssai(9, 1), JourEssai(6, 30), p);
  EXPECT_EQ(p, (N{E1, E2}));
}

// An open membership ends on the date without end: its exit date, and its
// week domain reaching the year's last week, without an integer conversion.
TEST_F(RequetesEleveTest, AppartenanceSansFin) {
  MembreClasse(C1, E1, JourEssai(1, 5));
  EXPECT_EQ(Req().DateSortieDeClasse(E1, JourEssai(9, 1), JourEssai(6, 30)).Valeur, CDateSansFin);
  TypeDomaine d;
  Req().DomaineAppartenanceClasse(E1, C1, 0.0, DateInfinie, false, d);
  bool ok;
  const int32_t LDebut = Annee().NumeroSemaineDeDate(JourEssai(1, 5), ok);
  EXPECT_EQ(d, base_sco_essai::SemainesEssai(LDebut, 40));
  TIntervalDatetimeDynArray i;
  Req().IntervallesAppartenanceClasse(E1, 0, JourEssai(9, 1), JourEssai(6, 30), false, i);
  ASSERT_EQ(i.size(), 1u);
  EXPECT_EQ(i[0].DateFin.Valeur, CDateSansFin);
  Req().IntervallesAppartenanceClasse(E1, 0, JourEssai(9, 1), JourEssai(6, 30), true, i);
  EXPECT_EQ(i, (TIntervalDatetimeDynArray{{JourEssai(1, 5), JourEssai(6, 30)}}));
  // A group over the class cuts the open stay to the period, or keeps it.
  const uint32_t g = Groupe(u"G", {C(C1)});
  Req().IntervallesAppartenanceComposantes(E1, g, JourEssai(3, 1), JourEssai(3, 31), true, i);
  EXPECT_EQ(i, (TIntervalDatetimeDynArray{{JourEssai(3, 1), JourEssai(3, 31)}}));
  Req().IntervallesAppartenanceComposantes(E1, g, JourEssai(3, 1), JourEssai(3, 31), false, i);
  ASSERT_EQ(i.size(), 1u);
  EXPECT_EQ(i[0].DateFin.Valeur, CDateSansFin);
}

// A GAEV part (its partition's flag set) under the four modes: its pupils,
// a pupil's parts and groups, and the membership test.
TEST_F(RequetesEleveTest, PartiesEtGroupesGAEVSelonLeMode) {
  const uint32_t LGaev = Partie(C1, Partition(C1, u"Langues", true), u"Anglais");
  const uint32_t LFixe = Partie(C1, Partition(C1, u"Demi"), u"Demi 1");
  const uint32_t gGaev = Groupe(u"GA", {P(LGaev)});
  const uint32_t gFixe = Groupe(u"GF", {P(LFixe)});
  for (uint32_t e : {E1, E2}) MembreClasse(C1, e, JourEssai(9, 1));
  MembrePartie(LGaev, E1, JourEssai(9, 1));
  MembrePartie(LFixe, E1, JourEssai(9, 1));

  struct Cas {
    M mode;
    N elevesGaev, elevesFixe, partiesE2, groupesE1, elevesGroupeGaev;
    bool e2DansGaev;
  };
  for (const Cas& c : std::vector<Cas>{
           {M::mgTous, {E1}, {E1}, {}, {gGaev, gFixe}, {E1}, false},
           {M::mgSansGAEV, {}, {E1}, {}, {gFixe}, {}, false},
           {M::mgGAEVClasseEntiere, {E1, E2}, {E1}, {LGaev}, {gGaev, gFixe}, {E1, E2}, true},
           {M::mgSeulementGAEV, {E1}, {}, {}, {gGaev}, {E1}, false}}) {
    SCOPED_TRACE(int(c.mode));
    EXPECT_EQ(ElevesPartie(LGaev, c.mode), c.elevesGaev);
    EXPECT_EQ(ElevesPartie(LFixe, c.mode), c.elevesFixe);
    N r;
    Req().PartiesDeClasseDEleve(E2, c.mode, JourEssai(9, 1), JourEssai(6, 30), r);
    EXPECT_EQ(r, c.partiesE2);
    Req().GroupesDEleve(E1, c.mode, JourEssai(9, 1), JourEssai(6, 30), r);
    EXPECT_EQ(r, c.groupesE1);
    Req().ElevesDeRessource(TypeGenreRessource::Groupe, gGaev, JourEssai(9, 1), JourEssai(6, 30),
                            c.mode, r);
    EXPECT_EQ(r, c.elevesGroupeGaev);
    EXPECT_EQ(
        Req().EstEleveDansPartieDeClasse(E2, LGaev, JourEssai(9, 1), JourEssai(6, 30), c.mode),
        c.e2DansGaev);
  }
  EXPECT_TRUE(Req().EstGroupeGAEV(gGaev));
  EXPECT_FALSE(Req().EstGroupeGAEV(gFixe));
  EXPECT_FALSE(Req().EstPartieDeClasseSansEleve(LGaev));
  EXPECT_TRUE(Req().EstPartieDeClasseSansEleve(Partie(C2, 0, u"Vide")));
}

// A group without components is GAEV exactly by its flag and has no
// pupils; an absent group neither.
TEST_F(RequetesEleveTest, GroupeSansComposante) {
  MembreClasse(C1, E1, JourEssai(9, 1));
  const uint32_t gAuto = Groupe(u"AUTO", {}, 0, true);
  const uint32_t gVide = Groupe(u"VIDE");
  EXPECT_TRUE(Req().EstGroupeGAEV(gAuto));
  EXPECT_FALSE(Req().EstGroupeGAEV(gVide));
  EXPECT_FALSE(Req().EstGroupeGAEV(9999));
  for (uint32_t g : {gAuto, gVide, 9999u}) {
    EXPECT_EQ(ElevesGroupe(g, M::mgTous), N{});
    EXPECT_FALSE(Req().EstEleveDansGroupeALaDate(E1, g, JourEssai(10, 1)));
  }
}

// A group holding itself, directly or through another, ends every walk.
TEST_F(RequetesEleveTest, GroupeQuiSeContientLuiMeme) {
  MembreClasse(C1, E1, JourEssai(9, 1), JourEssai(12, 31));
  const uint32_t a = Groupe(u"A", {C(C1)});
  const uint32_t b = Groupe(u"B", {G(a)});
  Composante(a, TypeGenreRessource::Groupe, b);
  Composante(a, TypeGenreRessource::Groupe, a);
  EXPECT_EQ(ElevesGroupe(a, M::mgTous), N{E1});
  EXPECT_EQ(ElevesGroupe(b, M::mgTous), N{E1});
  EXPECT_TRUE(Req().EstEleveDansGroupe(E1, b, JourEssai(10, 1), JourEssai(10, 1), M::mgTous));
  EXPECT_FALSE(Req().EstEleveDansGroupe(E2, b, JourEssai(10, 1), JourEssai(10, 1), M::mgTous));
  TIntervalDatetimeDynArray i;
  Req().IntervallesAppartenanceComposantes(E1, b, JourEssai(9, 1), JourEssai(6, 30), true, i);
  EXPECT_EQ(i, (TIntervalDatetimeDynArray{{JourEssai(9, 1), JourEssai(12, 31)}}));
  EXPECT_FALSE(
      Domaine(TypeGenreRessource::Groupe, b, JourEssai(9, 1), JourEssai(6, 30), true).EstVide());
}

// The group's week domain: the weeks of the period where the pupil is a
// member; without the bound flag, grown to the whole run of membership
// weeks that touches the period.
TEST_F(RequetesEleveTest, DomaineAppartenanceGroupe) {
  // Weeks 3 to 8, and 12.
  MembreClasse(C1, E1, JourEssai(9, 15), JourEssai(10, 26));
  MembreClasse(C1, E1, JourEssai(11, 17), JourEssai(11, 23));
  const uint32_t g = Groupe(u"G", {C(C1)});
  using base_sco_essai::SemainesEssai;
  // Week 5 only.
  EXPECT_EQ(Domaine(TypeGenreRessource::Groupe, g, JourEssai(9, 29), JourEssai(10, 5), true),
            SemainesEssai(5, 5));
  EXPECT_EQ(Domaine(TypeGenreRessource::Groupe, g, JourEssai(9, 29), JourEssai(10, 5), false),
            SemainesEssai(3, 8));
  // Weeks 10 to 11 touch no membership.
  EXPECT_TRUE(
      Domaine(TypeGenreRessource::Groupe, g, JourEssai(11, 3), JourEssai(11, 16), false).EstVide());
  // A class or part's domain; another kind leaves the domain as it was.
  EXPECT_EQ(Domaine(TypeGenreRessource::Classe, C1, JourEssai(9, 1), JourEssai(6, 30), false),
            SemainesEssai(3, 8) + SemainesEssai(12, 12));
  TypeDomaine d = SemainesEssai(1, 2);
  Req().DomaineAppartenance(E1, TypeGenreRessource::Salle, 1, 0.0, DateInfinie, false, M::mgTous,
                            d);
  EXPECT_EQ(d, SemainesEssai(1, 2));
}

TEST_F(RequetesEleveTest, DateRetenueDansIntervalles) {
  const TIntervalDatetimeDynArray i{{JourEssai(3, 1), JourEssai(3, 10)},
                                    {JourEssai(1, 1), JourEssai(1, 10)}};
  struct Cas {
    const char* nom;
    TDateTime date, attendu;
  };
  for (const Cas& c :
       std::vector<Cas>{{"inside, time dropped", JourEssai(1, 5) + 0.75, JourEssai(1, 5)},
                        {"in the gap", JourEssai(2, 1), JourEssai(3, 1)},
                        {"after all", JourEssai(4, 1), JourEssai(3, 10)},
                        {"before all", JourEssai(12, 1), JourEssai(1, 1)}}) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(TRequetesEleve::DateRetenueDansIntervalles(i, c.date), c.attendu);
  }
}

TEST_F(RequetesEleveTest, IntervallesSelonDateEffet) {
  const TIntervalDatetimeDynArray i{{JourEssai(1, 1), JourEssai(1, 10)},
                                    {JourEssai(3, 1), JourEssai(3, 10)}};
  using I = TIntervalDatetimeDynArray;
  struct Cas {
    const char* nom;
    TypeDateEffet effet;
    I attendu;
  };
  for (const Cas& c : std::vector<Cas>{
           {"no restriction", TypeDateEffet{}, i},
           {"from a date", TypeDateEffet::MakeApres(JourEssai(1, 5), false),
            I{{JourEssai(1, 5), JourEssai(1, 10)}, {JourEssai(3, 1), JourEssai(3, 10)}}},
           {"before a date", TypeDateEffet::MakeAvant(JourEssai(1, 3)),
            I{{JourEssai(1, 1), JourEssai(1, 3)}}},
           {"window in the gap", TypeDateEffet::MakeEntre(JourEssai(2, 1), JourEssai(2, 5)),
            I{{JourEssai(3, 1), JourEssai(3, 1)}}},
           {"window after all", TypeDateEffet::MakeApres(JourEssai(4, 1), false),
            I{{JourEssai(3, 10), JourEssai(3, 10)}}}}) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(TRequetesEleve::IntervallesSelonDateEffet(c.effet, i), c.attendu);
  }
  EXPECT_EQ(TRequetesEleve::IntervallesSelonDateEffet(TypeDateEffet{}, {}), I{});
}

// A pupil with a class at the date belongs to its establishment; without
// one the default answers, unless several establishments exist and his own
// default names another.
TEST_F(RequetesEleveTest, EleveDeLEtablissement) {
  base_sco_essai::TypeEssaiSco x;
  x.Nom = u"A";
  const uint32_t LEtab1 = Base->EtablissementsBase->CreerArticle(x);
  x.Nom = u"B";
  const uint32_t LEtab2 = Base->EtablissementsBase->CreerArticle(x);
  const uint32_t LClasse = Classe(u"4A", 0, 0, TypeGenreNotation::Trimestrielle, LEtab1);
  const uint32_t LAutre = Eleve(u"DENIS", LEtab2);
  MembreClasse(LClasse, E1, JourEssai(9, 1), JourEssai(12, 31));
  struct Cas {
    const char* nom;
    uint32_t eleve, etab;
    TDateTime date;
    bool defaut, attendu;
  };
  for (const Cas& c : std::vector<Cas>{
           {"class of the establishment", E1, LEtab1, JourEssai(10, 1), false, true},
           {"class of another", E1, LEtab2, JourEssai(10, 1), true, false},
           {"no class, default false", E1, LEtab1, JourEssai(2, 1), false, false},
           {"no class, no own default", E1, LEtab2, JourEssai(2, 1), true, true},
           {"no class, own default elsewhere", LAutre, LEtab1, JourEssai(2, 1), true, false},
           {"no class, own default here", LAutre, LEtab2, JourEssai(2, 1), true, true}}) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(Req().EstEleveDeLEtablissementALaDate(c.eleve, c.etab, c.date, c.defaut), c.attendu);
  }
  // With one establishment only, the default stands.
  Base->EtablissementsBase->Supprimer(LEtab2);
  EXPECT_TRUE(Req().EstEleveDeLEtablissementALaDate(LAutre, LEtab1, JourEssai(2, 1), true));
}

// Every pupil of an array, the empty array false; pupils of a class inside
// a group; resources the source's pupils hold while in it.
TEST_F(RequetesEleveTest, ElevesEnsembleEtRessourcesDesEleves) {
  const uint32_t LPartie = Partie(C1, Partition(C1, u"Demi"), u"Demi 1");
  const uint32_t g = Groupe(u"G", {P(LPartie)});
  MembreClasse(C1, E1, JourEssai(9, 1), JourEssai(12, 31));
  MembreClasse(C2, E1, JourEssai(1, 1));
  MembreClasse(C1, E2, JourEssai(9, 1));
  MembrePartie(LPartie, E1, JourEssai(9, 1), JourEssai(10, 31));
  MembrePartie(LPartie, E2, JourEssai(1, 1));
  const uint32_t e12[] = {E1, E2};
  EXPECT_FALSE(Req().TousElevesDansRessource({}, C1, TypeGenreRessource::Classe, JourEssai(10, 1)));
  EXPECT_TRUE(Req().TousElevesDansRessource(e12, C1, TypeGenreRessource::Classe, JourEssai(10, 1)));
  EXPECT_FALSE(Req().TousElevesDansRessource(e12, g, TypeGenreRessource::Groupe, JourEssai(10, 1)));
  N r;
  // E1 is in the group while in C1; E2 only after.
  Req().ElevesDeClasseDansGroupe(C1, g, JourEssai(9, 1), JourEssai(12, 31), r);
  EXPECT_EQ(r, N{E1});
  Req().ElevesDeClasseDansGroupeSurAnnee(C1, g, r);
  EXPECT_EQ(r, (N{E1, E2}));
  // The group's pupils are in C1 while in it, never in C2.
  Req().RessourcesDesElevesDeRessource(TypeGenreRessource::Classe, TypeGenreRessource::Groupe, g,
                                       JourEssai(9, 1), JourEssai(6, 30), r);
  EXPECT_EQ(r, N{C1});
  Req().RessourcesDesElevesDeRessource(TypeGenreRessource::Groupe, TypeGenreRessource::Classe, C2,
                                       JourEssai(9, 1), JourEssai(6, 30), r);
  EXPECT_EQ(r, N{});
}

// Levels of a pupil's classes and the greatest number of family requests;
// the bounds of his stays in a part; his resources under a date of effect.
TEST_F(RequetesEleveTest, NiveauxBornesEtDateEffet) {
  const uint32_t n1 = Niveau(u"N1", 0, 3), n2 = Niveau(u"N2", 0, 5);
  const uint32_t k1 = Classe(u"A", n1), k2 = Classe(u"B", n2), k0 = Classe(u"C");
  MembreClasse(k1, E1, JourEssai(9, 1), JourEssai(12, 31));
  MembreClasse(k2, E1, JourEssai(1, 1));
  MembreClasse(k0, E2, JourEssai(9, 1));
  N r;
  Req().NiveauxDEleveSurAnnee(E1, r);
  EXPECT_EQ(r, (N{n1, n2}));
  EXPECT_EQ(Req().NombreMaxDemandesFamilleDEleve(E1, Etape1), 5);
  EXPECT_EQ(Req().NombreMaxDemandesFamilleDEleve(E1, 7), 0);
  Req().NiveauxDEleveSurAnnee(E2, r);
  EXPECT_EQ(r, N{});
  EXPECT_EQ(Req().NombreMaxDemandesFamilleDEleve(E2, Etape1), 0);

  const uint32_t p = Partie(k1, Partition(k1, u"Demi"), u"Demi 1");
  MembrePartie(p, E1, JourEssai(9, 10), JourEssai(10, 10));
  MembrePartie(p, E1, JourEssai(11, 1), JourEssai(11, 30));
  TDateTime d, f;
  EXPECT_TRUE(Req().BornesAppartenancePartieDeClasse(E1, p, JourEssai(10, 1), JourEssai(11, 15),
                                                     false, d, f));
  EXPECT_EQ(d, JourEssai(9, 10));
  EXPECT_EQ(f, JourEssai(11, 30));
  EXPECT_TRUE(Req().BornesAppartenancePartieDeClasse(E1, p, JourEssai(10, 1), JourEssai(11, 15),
                                                     true, d, f));
  EXPECT_EQ(d, JourEssai(10, 1));
  EXPECT_EQ(f, JourEssai(11, 15));
  EXPECT_FALSE(Req().BornesAppartenancePartieDeClasse(E1, p, JourEssai(12, 1), JourEssai(12, 15),
                                                      false, d, f));
  EXPECT_EQ(d, DateInfinie);
  EXPECT_EQ(f, 0.0);

  // From January on, over the whole year's weeks: only the second class.
  Req().RessourcesDEleveSurDomaineSelonDateEffet(
      TypeGenreRessource::Classe, E1, TypeDateEffet::MakeApres(JourEssai(1, 5), false),
      base_sco_essai::SemainesEssai(1, 40), M::mgTous, r);
  EXPECT_EQ(r, N{k2});
  Req().RessourcesDEleveSurDomaineSelonDateEffet(TypeGenreRessource::Classe, E1, TypeDateEffet{},
                                                 base_sco_essai::SemainesEssai(1, 40), M::mgTous,
                                                 r);
  EXPECT_EQ(r, (N{k1, k2}));
}

// The variants over a grading period, the year, a domain and intervals.
TEST_F(RequetesEleveTest, VariantesDeDates) {
  MembreClasse(C1, E1, JourEssai(9, 1), JourEssai(11, 30));
  MembreClasse(C1, E2, JourEssai(1, 5));
  TypePeriodeNotationEssai p;
  p.DateDebut = JourEssai(9, 1);
  p.DateFin = JourEssai(12, 20);
  const uint32_t LTrimestre = Base->PeriodesNotation->CreerArticle(p);
  N r{99};
  Req().ElevesDeClasseSurPeriodeNotation(C1, LTrimestre, r);
  EXPECT_EQ(r, N{E1});
  Req().ElevesDeClasseSurPeriodeNotation(C1, 9999, r);
  EXPECT_EQ(r, N{});
  Req().ElevesDeRessourceSurAnnee(TypeGenreRessource::Classe, C1, M::mgTous, r);
  EXPECT_EQ(r, (N{E1, E2}));
  // Weeks 1 and 20.
  Req().ElevesDeClasseSurDomaine(C1, base_sco_essai::SemainesEssai(1, 1), r);
  EXPECT_EQ(r, N{E1});
  Req().ElevesDeClasseSurDomaine(C1, TypeDomaine(), r);
  EXPECT_EQ(r, N{});
  EXPECT_EQ(Req().ClasseDEleveSurDomaine(E2, base_sco_essai::SemainesEssai(1, 1), JourEssai(9, 3)),
            0u);
  EXPECT_EQ(
      Req().ClasseDEleveSurDomaine(E2, base_sco_essai::SemainesEssai(20, 20), JourEssai(9, 3)), C1);
  Req().ElevesDeRessourceSurIntervalles(
      TypeGenreRessource::Classe, C1,
      {{JourEssai(9, 1), JourEssai(9, 2)}, {JourEssai(6, 1), JourEssai(6, 2)}}, M::mgTous, r);
  EXPECT_EQ(r, (N{E1, E2}));
  Req().ElevesDeRessource(TypeGenreRessource::Salle, 1, JourEssai(9, 1), JourEssai(6, 30),
                          M::mgTous, r);
  EXPECT_EQ(r, N{});
}

}  // namespace requetes_eleve_test

}  // namespace tessaron
