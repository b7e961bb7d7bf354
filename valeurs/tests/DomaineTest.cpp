// Week sets: the bracket text read and written, the two orders, runs of
// weeks, weeks outside 1..52, and the week sets by extended resource.
#include <gtest/gtest.h>

#include <bit>
#include <initializer_list>
#include <tuple>

#include "valeurs/Domaine.h"
#include "valeurs/Type_RessourceEx.h"

namespace tessaron {
namespace domaine_test {

// Weeks outside 1..52 are silently ignored by AjouterSemaine, so a mistyped week in a list here
// gives a smaller set, not an error.
TypeDomaine Semaines(std::initializer_list<int> ASemaines) {
  TypeDomaine d;
  for (int s : ASemaines) d.AjouterSemaine(s);
  return d;
}

TypeDomaine Toutes() {
  TypeDomaine d;
  d.AjouterIntervalle(1, 52);
  return d;
}

TEST(Domaine, LectureDuTexte) {
  struct Cas {
    const char16_t* Texte;
    bool Lu;
    const char16_t* Semaines;  // ToString of what the set holds afterwards
  };
  // A failed reading keeps the weeks completed before the error: "[1,,2]" leaves week 1 and
  // "[2,x]" leaves week 2. A missing closing bracket leaves nothing, and neither does a malformed
  // run such as "[1..2..3]". A reversed run is valid but adds no week, and a comma is tolerated at
  // the end of the list but not at its start.
  const Cas LCas[] = {
      {u"[1..3,5]", true, u"[1..3,5]"},
      {u"[5..3]", true, u"[]"},
      {u"[]", true, u"[]"},
      {u"[1..52]", true, u"[1..52]"},
      {u"[52,1,7..8]", true, u"[1,7..8,52]"},
      {u"[1,]", true, u"[1]"},
      {u"[053]", false, u"[]"},
      {u"[53]", false, u"[]"},
      {u"[0]", false, u"[]"},
      {u"[1,,2]", false, u"[1]"},
      {u"1,2", false, u"[]"},
      {u"[1,2", false, u"[]"},
      {u"[", false, u"[]"},
      {u"]", false, u"[]"},
      {u"", false, u"[]"},
      {u"[2,x]", false, u"[2]"},
      {u"[,1]", false, u"[]"},
      {u"[1..2..3]", false, u"[]"},
      {u"[..3]", false, u"[]"},
      {u"[3..]", false, u"[]"},
      {u"[-1]", false, u"[]"},
      {u"[ 1]", false, u"[]"},
      {u"[4,99999999999999999999]", false, u"[4]"},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Texte));
    // Starting from a filled set shows that even a failed reading discards the former contents.
    TypeDomaine d = Semaines({40, 41});  // emptied by the reading
    EXPECT_EQ(d.FromString(c.Texte), c.Lu);
    EXPECT_EQ(d.ToString(), c.Semaines);
    // EstVide looks at all eight bytes, so a stray bit in this one would make an empty set seem
    // filled.
    EXPECT_EQ(d.FEmpty, 0);
  }
}

TEST(Domaine, EcritureDuTexte) {
  struct Cas {
    TypeDomaine Domaine;
    const char16_t* Texte;
  };
  // Two neighbouring weeks are already written as a run, [4..5], and runs come out the same
  // whether the set was built at once or by a union.
  const Cas LCas[] = {
      {Semaines({1, 2, 3, 5, 7, 8}), u"[1..3,5,7..8]"},
      {Semaines({7}) + Semaines({8}), u"[7..8]"},
      {Semaines({4, 5}), u"[4..5]"},
      {TypeDomaine(), u"[]"},
      {Toutes(), u"[1..52]"},
      {Semaines({52}), u"[52]"},
      {Semaines({1, 3, 51, 52}), u"[1,3,51..52]"},
  };
  for (const auto& c : LCas) {
    EXPECT_EQ(c.Domaine.ToString(), c.Texte);
    // What ToString writes, FromString must accept and turn back into an equal set, including the
    // empty one.
    TypeDomaine d;
    EXPECT_TRUE(d.FromString(c.Domaine.ToString()));
    EXPECT_EQ(d, c.Domaine);
  }
}

TEST(Domaine, SemainesHorsAnneeIgnorees) {
  TypeDomaine d;
  // Shifting by 64 or more, or by a negative count, is undefined in C++, so the range must be
  // checked before a week becomes a bit.
  for (int s : {0, 53, 64, -1, 1000, INT32_MIN, INT32_MAX}) {
    d.AjouterSemaine(s);
    EXPECT_FALSE(d.Contient(s)) << s;
  }
  EXPECT_TRUE(d.EstVide());
  d = Toutes();
  d.EnleverSemaine(0);
  d.EnleverSemaine(64);
  EXPECT_EQ(d.NombreSemaines(), 52);

  struct Cas {
    int Debut, Fin;
    const char16_t* Texte;
  };
  // Bounds are clipped to 1..52, so 50..90 keeps 50..52. A run wholly outside the year, or with
  // its end before its start, adds nothing.
  const Cas LCas[] = {
      {-5, 2, u"[1..2]"}, {50, 90, u"[50..52]"}, {INT32_MIN, INT32_MAX, u"[1..52]"},
      {53, 60, u"[]"},    {-9, 0, u"[]"},        {10, 9, u"[]"},
  };
  for (const auto& c : LCas) {
    TypeDomaine e;
    e.AjouterIntervalle(c.Debut, c.Fin);
    EXPECT_EQ(e.ToString(), c.Texte) << c.Debut << ".." << c.Fin;
  }
}

TEST(Domaine, BitsHorsSemainesMasques) {
  // A set read from outside may carry bit 0, bits 53..55 or a last byte.
  const uint64_t LBrut = 0xFF00000000000000ull | (uint64_t(1) << 53) | 1u | (uint64_t(1) << 5);
  // The bit cast goes around AjouterSemaine, which would have refused these bits; of all those
  // set, only bit 5 is a real week.
  const TypeDomaine d = std::bit_cast<TypeDomaine>(LBrut);
  EXPECT_FALSE(d.EstVide());  // all 8 bytes count there
  EXPECT_EQ(d, Semaines({5}));
  EXPECT_EQ(d.NombreSemaines(), 1);
  EXPECT_EQ(d.DerniereSemaine(), 5u);
  EXPECT_EQ(d.ToString(), u"[5]");
  // A union masks its result, so adding an empty set is enough to drop the stray bits, last byte
  // included.
  const TypeDomaine u = d + TypeDomaine();
  EXPECT_EQ(u.ValeurBrute(), uint64_t(1) << 5);
  EXPECT_EQ(u.FEmpty, 0);
  // Both orders ignore the stray bits as equality does; otherwise two equal sets could be sorted
  // apart.
  EXPECT_EQ(ComparerDomaines(d, Semaines({5})), 0);
  EXPECT_EQ(ComparerDomainesCompat(d, Semaines({5})), 0);
}

TEST(Domaine, Operateurs) {
  const TypeDomaine a = Semaines({1, 2, 3}), b = Semaines({3, 4});
  EXPECT_EQ(a + b, Semaines({1, 2, 3, 4}));
  EXPECT_EQ(a - b, Semaines({1, 2}));
  EXPECT_EQ(a * b, Semaines({3}));
  // These operators test inclusion and do not form a total order: {3,4} is not within {1,2,3}
  // because of week 4, nor the reverse. Sorting needs one of the comparison functions.
  EXPECT_TRUE(Semaines({1, 3}) <= a);
  EXPECT_FALSE(b <= a);
  EXPECT_TRUE(a >= Semaines({2}));
  EXPECT_TRUE(TypeDomaine() <= a);
  EXPECT_NE(a, b);
  EXPECT_FALSE(a.EstDisjoint(b));
  EXPECT_TRUE(a.EstDisjoint(Semaines({4, 52})));

  // The in-place forms, step by step: {1,2,3}, then {1,2,3,4}, then {2,3,4}, then {2,4}. Week 9 is
  // absent, so intersecting does not bring it in.
  TypeDomaine c = a;
  c.AjouterDomaine(b);
  c.EnleverDomaine(Semaines({1}));
  c.Intersecter(Semaines({2, 4, 9}));
  EXPECT_EQ(c, Semaines({2, 4}));

  const TypeDomaineHebdomadaire h = a;
  EXPECT_TRUE(h.Contient(2));
  const TypeDomaine r = h;
  EXPECT_EQ(r, a);
}

TEST(Domaine, Requetes) {
  const TypeDomaine d = Semaines({3, 9, 52});
  EXPECT_EQ(d.NombreSemaines(), 3);
  EXPECT_EQ(d.PremiereSemaine(), 3u);
  EXPECT_EQ(d.DerniereSemaine(), 52u);
  EXPECT_EQ(d.ToDynArray(), (std::vector<int32_t>{3, 9, 52}));
  EXPECT_EQ(Toutes().NombreSemaines(), 52);
  // Weeks start at 1, which leaves 0 free to mean that there is none.
  EXPECT_EQ(TypeDomaine().PremiereSemaine(), 0u);
  EXPECT_EQ(TypeDomaine().DerniereSemaine(), 0u);
  EXPECT_TRUE(TypeDomaine().ToDynArray().empty());

  // Ranks count from 1; a rank of zero, a negative one or one beyond the number of weeks gives 0.
  for (auto [n, s] : {std::pair{1, 3u}, {2, 9u}, {3, 52u}, {4, 0u}, {0, 0u}, {-1, 0u}})
    EXPECT_EQ(NiemeSemaineDomaine(d, n), s) << n;
  EXPECT_EQ(NiemeSemaineDomaine(Toutes(), 52), 52u);
}

TEST(Domaine, Ordres) {
  struct Cas {
    TypeDomaine A, B;
    int Domaines, Compat;
  };
  // ComparerDomaines follows the highest week that differs, its holder being the greater;
  // ComparerDomainesCompat follows the lowest, its holder coming first. {1,52} against {2}
  // separates them: week 52 gives 1, week 1 gives -1.
  const Cas LCas[] = {
      {Semaines({1, 52}), Semaines({2}), 1, -1},  {Semaines({52}), Toutes() - Semaines({52}), 1, 1},
      {Semaines({2}), Semaines({2}), 0, 0},       {TypeDomaine(), Semaines({1}), -1, 1},
      {Semaines({1, 3}), Semaines({1, 2}), 1, 1},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.A.ToString() + u" " + c.B.ToString()));
    EXPECT_EQ(ComparerDomaines(c.A, c.B), c.Domaines);
    EXPECT_EQ(ComparerDomaines(c.B, c.A), -c.Domaines);
    EXPECT_EQ(ComparerDomainesCompat(c.A, c.B), c.Compat);
    EXPECT_EQ(ComparerDomainesCompat(c.B, c.A), -c.Compat);
  }
  // Comparer returns the numeric difference of the bits, not just a sign: weeks 1 to 51 add up to
  // 2^52 - 2, which is 2 below the bit of week 52.
  EXPECT_EQ(TypeDomaine::Comparer(Semaines({52}), Toutes() - Semaines({52})), 2);
  // The result needs 64 bits: the low 32 bits of 2^52 are all zero, so cut down to an int it would
  // read as equality.
  EXPECT_EQ(TypeDomaine::Comparer(TypeDomaine(), Semaines({52})), -(int64_t(1) << 52));
}

TEST(Domaine, Intervalles) {
  struct Cas {
    TypeDomaine Domaine;
    uint32_t Premiere, Derniere;
    bool Entier;
    std::vector<const char16_t*> Decomposition;
  };
  const Cas LCas[] = {
      {Semaines({1, 2, 4, 6, 7, 8}), 1, 2, false, {u"[1..2]", u"[4]", u"[6..8]"}},
      {Semaines({5, 6, 7}), 5, 7, true, {u"[5..7]"}},
      {Semaines({52}), 52, 52, true, {u"[52]"}},
      {Toutes(), 1, 52, true, {u"[1..52]"}},
      {TypeDomaine(), 0, 0, false, {}},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Domaine.ToString()));
    // The outputs start from wrong values, the flag from the opposite of what is expected, so one
    // left unwritten is noticed.
    uint32_t p = 99, d = 99;
    bool e = !c.Entier;
    PremierIntervalleDomaine(c.Domaine, p, d, e);
    EXPECT_EQ(p, c.Premiere);
    EXPECT_EQ(d, c.Derniere);
    EXPECT_EQ(e, c.Entier);
    const TDomaineDynArray LIntervalles = DecomposerDomaineEnIntervalles(c.Domaine);
    // Stops the test on a different count, since the loop below indexes both lists with the same
    // i.
    ASSERT_EQ(LIntervalles.size(), c.Decomposition.size());
    for (size_t i = 0; i < LIntervalles.size(); ++i)
      EXPECT_EQ(LIntervalles[i].ToString(), c.Decomposition[i]);
  }
  // Odd weeks never touch, which gives the largest possible number of runs, 26.
  TypeDomaine LAlternees;
  for (int s = 1; s <= 52; s += 2) LAlternees.AjouterSemaine(s);
  EXPECT_EQ(DecomposerDomaineEnIntervalles(LAlternees).size(), 26u);
}

// What the school model relies on beyond the operators: weeks outside the
// year, both orders on small sets, the month and day sets as stored, and the
// model's names of the run functions.
TEST(Domaine, ValeursDuModele) {
  struct Cas {
    const char* Nom;
    bool Obtenu;
  };
  TypeDomaine LHors;
  LHors.AjouterSemaine(0);
  LHors.AjouterSemaine(53);
  // Month m is bit m, with bit 0 unused: month 1 gives 0x02 in the first byte, and month 13 is bit
  // 5 of the second, 0x20. Days follow the same rule, so 1 and 31 give 0x80000002.
  TypeDomaineMensuel LMois;
  LMois.Inclure(1);
  LMois.Inclure(13);
  TypeDomaineJours LJours;
  LJours.Inclure(1);
  LJours.Inclure(31);
  // The conditions are evaluated while the table is built; the loop then reports each failure
  // under its name.
  const Cas LCas[] = {
      {"0 et 53 ignorees", LHors.EstVide() && LHors.ValeurBrute() == 0},
      {"Contient(0)", !Toutes().Contient(0)},
      {"Contient(53)", !Toutes().Contient(53)},
      {"ComparerDomaines {1} {2}", ComparerDomaines(Semaines({1}), Semaines({2})) == -1},
      {"Compat {1} {2}", ComparerDomainesCompat(Semaines({1}), Semaines({2})) == -1},
      {"Compat {2} {1,3}", ComparerDomainesCompat(Semaines({2}), Semaines({1, 3})) == 1},
      {"mois: 2 octets", sizeof(TypeDomaineMensuel) == 2},
      {"mois: bit m", LMois.Octets()[0] == 0x02 && LMois.Octets()[1] == 0x20},
      {"jours: 4 octets", sizeof(TypeDomaineJours) == 4},
      {"jours: bit j", std::bit_cast<uint32_t>(LJours) == 0x80000002u},
      {"par semaine: 52 valeurs", sizeof(TypeIntegerParSemaine) == 52 * 4 &&
                                      sizeof(TypeDatesParSemaine) == 52 * 8 &&
                                      sizeof(TypeCardinalParSemaine) == 52 * 4},
      {"SemaineDeRang",
       SemaineDeRang(Semaines({4, 9}), 2) == 9 && SemaineDeRang(Semaines({4, 9}), 3) == 0},
  };
  for (const auto& c : LCas) EXPECT_TRUE(c.Obtenu) << c.Nom;

  // Week n is element n - 1 of the array.
  TypeIntegerParSemaine LTableau;
  LTableau[1] = 10;
  LTableau[52] = -5;
  EXPECT_EQ(LTableau.Elements[0], 10);
  EXPECT_EQ(LTableau.Elements[51], -5);

  uint32_t p = 0, d = 0;
  bool e = false;
  PremierIntervalle(Semaines({3, 4, 8}), p, d, e);
  EXPECT_EQ(std::tuple(p, d, e), std::tuple(3u, 4u, false));
  EXPECT_EQ(DecouperEnIntervalles(Semaines({3, 4, 8})).size(), 2u);

  // The operations the per-key maps are given.
  const TOperationDomaines LUnion = &UnionDomaines, LDifference = &DifferenceDomaines;
  // Each operation replaces r instead of adding to it: the difference leaves {1}, with nothing
  // kept from the union before.
  TypeDomaine r;
  LUnion(Semaines({1, 2}), Semaines({2, 3}), r);
  EXPECT_EQ(r, Semaines({1, 2, 3}));
  LDifference(Semaines({1, 2}), Semaines({2, 3}), r);
  EXPECT_EQ(r, Semaines({1}));
  // With all 64 bits set on input, the result must be exactly the mask of the valid weeks.
  LDifference(std::bit_cast<TypeDomaine>(~uint64_t(0)), TypeDomaine(), r);
  EXPECT_EQ(r.ValeurBrute(), TypeDomaine::Masque);
}

TypeRessourceEx Ressource(TypeGenreRessourceEx g, uint32_t n) {
  TypeRessourceEx r;
  r.Init(g, n);
  return r;
}

TEST(RessourceEx, ClesEtValidite) {
  // A number of 0 makes any of these kinds invalid, and the kind InvalideEx is invalid whatever
  // its number.
  EXPECT_TRUE(Ressource(ProfesseurEx, 0).EstInvalide());
  EXPECT_TRUE(Ressource(SalleEx, 0).EstInvalide());
  EXPECT_TRUE(Ressource(InvalideEx, 7).EstInvalide());
  EXPECT_FALSE(Ressource(ProfesseurEx, 7).EstInvalide());
  TypeRessourceEx i;
  i.InitInvalide();
  EXPECT_TRUE(i.EstInvalide());

  EXPECT_NE(Ressource(ClasseEx, 4), Ressource(GroupeEx, 4));
  // The kind is compared before the number, so group 9 comes before class 1.
  EXPECT_TRUE(Ressource(GroupeEx, 9) < Ressource(ClasseEx, 1));
  // Numbers compare as unsigned: read as signed, 0x80000000 would be negative and come before 1.
  EXPECT_TRUE(Ressource(ClasseEx, 1) < Ressource(ClasseEx, 0x80000000u));
  // The hash is the kind plus 256 times the number, here 4 + 768 = 772.
  EXPECT_EQ(TComparateurRessourceEx::Hachage(Ressource(SalleEx, 3)), 4u + 3 * 256);
}

TEST(RessourceEx, DomainesParRessource) {
  TDomaineParRessourceEx d;
  const TypeRessourceEx r = Ressource(EleveEx, 12);
  // Both forms of Ajouter reach the same entry and unite the weeks: {1,2} and {2,3} give {1,2,3}.
  d.Ajouter(r, Semaines({1, 2}));
  d.Ajouter(EleveEx, 12, Semaines({2, 3}));
  d.Ajouter(ResponsableEx, 12, Semaines({40}));
  TypeDomaine LSemaines;
  ASSERT_TRUE(d.Chercher(r, LSemaines));
  EXPECT_EQ(LSemaines, Semaines({1, 2, 3}));
  EXPECT_EQ(d.Nombre(), 2u);  // same number, another kind: another entry

  d.Enlever(MatiereEx, 12, Semaines({1}));  // absent: nothing
  d.Enlever(r, Semaines({1, 2}));
  ASSERT_TRUE(d.Chercher(r, LSemaines));
  EXPECT_EQ(LSemaines, Semaines({3}));
  // Taking away the last week removes the entry itself, so Chercher fails instead of returning an
  // empty set; the entry of the other kind with number 12 stays.
  d.Enlever(EleveEx, 12, Toutes());
  EXPECT_FALSE(d.Chercher(r, LSemaines));
  ASSERT_EQ(d.Nombre(), 1u);
  EXPECT_EQ(d.begin()->first, Ressource(ResponsableEx, 12));
}

}  // namespace domaine_test
}  // namespace tessaron
