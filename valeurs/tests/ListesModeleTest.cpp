// The lists and sorted sets of the school model on their own element types
// (references, intervals, date-times, week sets, numbered week sets): their
// orders and the container behaviour they inherit, and the reading of lists
// and sets from a binary stream, which refuses what a base file or a client
// must not bring and then keeps nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "foundation/noyau/Flux.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "valeurs/GenreRessource.h"
#include "valeurs/IntervalDateTime.h"
#include "valeurs/ListesModele.h"

namespace tessaron {
namespace listes_modele_test {

using G = TypeGenreRessource;
using Octets = std::basic_string<uint8_t>;

TypeGenreRessourceEtNumero R(G AGenre, uint32_t ANumero) {
  return CreerGenreRessourceEtNumero(AGenre, ANumero);
}
TypeDomaine Semaines(std::initializer_list<int> ASemaines) {
  TypeDomaine d;
  for (int s : ASemaines) d.AjouterSemaine(s);
  return d;
}
TypeEnsembleDateTime Dates(std::initializer_list<double> ADates) {
  TypeEnsembleDateTime e;
  for (double d : ADates) e.Add(d);
  return e;
}

TEST(ListesModele, ConteneursSurLesTypesDuModele) {
  TypeListeGenreRessourceEtNumero L;
  L.Append({R(G::Salle, 1), R(G::Classe, 2), R(G::Groupe, 3)});
  EXPECT_EQ(L.IndexOf(R(G::Salle, 2)), -4);
  EXPECT_EQ(L.Delete(-1), R(G::Groupe, 3));
  TypeListeGenreRessourceEtNumero LCopie = L;
  L.Append(R(G::Professeur, 9));
  EXPECT_EQ(LCopie.Count(), 2);
  EXPECT_TRUE(LCopie.IsEqual({R(G::Salle, 1), R(G::Classe, 2)}));
  L.Delete(0, 0);
  EXPECT_EQ(L.Count(), 0);
  EXPECT_EQ(LCopie.Count(), 2);

  TypeListeIntervalDatetime LIntervalles;
  for (int k = 0; k < 9; ++k) LIntervalles.Append(CreerIntervalDateTime(k, k));
  EXPECT_EQ(LIntervalles.Capacity(), 12);
  LIntervalles.Delete(5, 0);
  ASSERT_EQ(LIntervalles.Count(), 5);
  EXPECT_EQ(LIntervalles[-1].DateDebut.Valeur, 4);
  try {
    (void)LIntervalles[5];
    ADD_FAILURE() << "position 5 of 5 read";
  } catch (const ERangeError& e) {
    EXPECT_EQ(e.Message(), u"Erreur de vérification d'étendue");
  }
}

TEST(ListesModele, OrdresDesInstances) {
  // Week-set lists: the 8 bytes as a signed number, so week 52 is the greatest.
  TypeListeDomaine LDomaines;
  LDomaines.Append({Semaines({52}), Semaines({1, 2}), Semaines({3}), Semaines({})});
  LDomaines.SortInPlace();
  EXPECT_TRUE(LDomaines.IsEqual({Semaines({}), Semaines({1, 2}), Semaines({3}), Semaines({52})}));
  LDomaines.AddNoDup({Semaines({3}), Semaines({4}), Semaines({4})});
  EXPECT_EQ(LDomaines.Count(), 6);  // a new value repeated is appended each time

  // Numbered week sets: by number, then by week set.
  TypeListeCardinalDomaine LNumerotes;
  LNumerotes.Append({TypeCardinalDomaine::Create(2, Semaines({1})),
                     TypeCardinalDomaine::Create(1, Semaines({52})),
                     TypeCardinalDomaine::Create(2, Semaines({})),
                     TypeCardinalDomaine::Create(0xFFFFFFFF, Semaines({}))});
  std::vector<int32_t> LOrdre = LNumerotes.GetSort();
  EXPECT_EQ(LOrdre, (std::vector<int32_t>{1, 2, 0, 3}));
  EXPECT_TRUE(LNumerotes.Contains(TypeCardinalDomaine::Create(2, Semaines({1}))));
  EXPECT_FALSE(LNumerotes.Contains(TypeCardinalDomaine::Create(2, Semaines({2}))));

  // Intervals sort by start only; equality needs both dates.
  TypeListeIntervalDatetime LIntervalles;
  LIntervalles.Append({CreerIntervalDateTime(5, 6), CreerIntervalDateTime(1, 9)});
  LIntervalles.SortInPlace();
  EXPECT_EQ(LIntervalles.GetVal(0).DateDebut.Valeur, 1);
  EXPECT_FALSE(LIntervalles.Contains(CreerIntervalDateTime(5, 7)));
}

TEST(ListesModele, EcritureEtNombreDUneListeDeDomaines) {
  TypeListeDomaine L;
  L.SetCount(3);
  ASSERT_EQ(L.Count(), 3);
  EXPECT_EQ(L.Capacity(), 3);
  for (int32_t i = 0; i < 3; ++i) EXPECT_TRUE(L[i].EstVide()) << i;

  // A write through one copy leaves the other's items alone.
  L.SetItem(0, Semaines({1}));
  TypeListeDomaine LCopie = L;
  auto LIterateur = L.GetEnumerator();
  L.SetItem(-1, Semaines({52}));
  L.SetItem(1, Semaines({2, 3}));
  EXPECT_TRUE(L.IsEqual({Semaines({1}), Semaines({2, 3}), Semaines({52})}));
  EXPECT_TRUE(LCopie.IsEqual({Semaines({1}), Semaines({}), Semaines({})}));
  int32_t n = 0;
  for (; LIterateur.MoveNext(); ++n) EXPECT_EQ(LIterateur.Current(), LCopie[n]) << n;
  EXPECT_EQ(n, 3);

  // Positions are checked as the indexed read checks them.
  for (int32_t p : {3, -4, 1000}) {
    SCOPED_TRACE(p);
    try {
      L.SetItem(p, Semaines({7}));
      ADD_FAILURE() << "position written";
    } catch (const ERangeError& e) {
      EXPECT_EQ(e.Message(), u"Erreur de vérification d'étendue");
    }
  }
  EXPECT_EQ(L.Count(), 3);

  // Shrinking drops the last items; growing again gives empty sets, never
  // the values that were there before.
  L.SetCount(1);
  EXPECT_TRUE(L.IsEqual({Semaines({1})}));
  L.SetCount(4);
  EXPECT_TRUE(L.IsEqual({Semaines({1}), Semaines({}), Semaines({}), Semaines({})}));
  L.Clear();
  L.SetCount(2);
  EXPECT_TRUE(L.IsEqual({Semaines({}), Semaines({})}));
  // A list sharing its array keeps it when the other grows.
  TypeListeDomaine LPartage = L;
  L.SetItem(0, Semaines({5}));
  L.SetCount(3);
  EXPECT_TRUE(LPartage.IsEqual({Semaines({}), Semaines({})}));
  L.SetCount(-1);
  EXPECT_EQ(L.Count(), 0);
  EXPECT_EQ(L.Capacity(), 0);
}

TEST(ListesModele, EnsemblesDeReferencesEtDeDates) {
  TypeEnsembleGenreRessourceEtNumero E;
  EXPECT_TRUE(E.Add(R(G::Classe, 7)));
  EXPECT_TRUE(E.Add(R(G::PartieDivision, 1)));
  EXPECT_TRUE(E.Add(R(G::Groupe, 900)));
  EXPECT_FALSE(E.Add(R(G::Classe, 7)));
  EXPECT_TRUE(E.IsEqual({R(G::Groupe, 900), R(G::Classe, 7), R(G::PartieDivision, 1)}));
  EXPECT_THROW((void)E[3], ERangeError);
  EXPECT_THROW((void)E[-4], ERangeError);

  EXPECT_TRUE((Dates({1, 2, 3}) ^ Dates({2, 3, 4})).IsEqual({1, 4}));
  EXPECT_EQ(TypeEnsembleDateTime::CompareTotal(Dates({1, 2}), Dates({1, 2, 3, 4, 5})), -3);
  TypeEnsembleDateTime D = Dates({3, 1});
  EXPECT_EQ(D.Add(Dates({1, 2, 9})), 2);
  EXPECT_TRUE(D.IsEqual({1, 2, 3, 9}));
  // Exact: 1 and 1 + 1e-12 are two dates.
  EXPECT_TRUE(D.Add(1 + 1e-12));
  // A date that is not a number goes first, once.
  EXPECT_TRUE(D.Add(NAN));
  EXPECT_FALSE(D.Add(NAN));
  EXPECT_TRUE(std::isnan(D.GetVal(0).Valeur));
  EXPECT_TRUE(D.Contains(NAN));
}

// ---------------------------------------------------------------------------
// Reading from a binary stream.

class LectureListes : public ::testing::Test {
 public:
  TMemoryStream FFlux;
  IPtr<TBinaryFormatter> FFormateur = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &FFlux);

  // Count, array length, then each reference as (ordinal, number).
  void Ecrire(int32_t ACount, std::initializer_list<std::pair<uint32_t, uint32_t>> AItems,
              int32_t ALongueur = -1) {
    FFlux.Clear();
    FFormateur->EcrireLongInt(ACount);
    FFormateur->EcrireLongInt(ALongueur < 0 ? int32_t(AItems.size()) : ALongueur);
    for (auto [g, n] : AItems) {
      FFormateur->EcrireLongWord(g);
      FFormateur->EcrireLongWord(n);
    }
    FFlux.SetPosition(0);
  }
};

TEST_F(LectureListes, AllerRetour) {
  TypeEnsembleGenreRessourceEtNumero E;
  E.Add({R(G::Salle, 4), R(G::Professeur, 0xFFFFFFFF), R(G::Classe, 2)});
  TypeListeGenreRessourceEtNumero L;
  L.Append({R(G::Salle, 4), R(G::Salle, 4), R(G::Professeur, 1)});
  TypeListeDomaine LD;
  LD.Append({Semaines({1, 52}), Semaines({})});
  TypeEnsembleDateTime ED = Dates({45000.5, -3});
  TypeListeIntervalDatetime LI;
  LI.Append(CreerIntervalDateTime(1.25, 2));
  TypeListeCardinalDomaine LC;
  LC.Append(TypeCardinalDomaine::Create(7, Semaines({3})));

  EcrireEnsemble(FFormateur.get(), E);
  EcrireListe(FFormateur.get(), L);
  EcrireListe(FFormateur.get(), LD);
  EcrireEnsemble(FFormateur.get(), ED);
  EcrireListe(FFormateur.get(), LI);
  EcrireListe(FFormateur.get(), LC);
  // Count 3, length 3, then (Professeur, 0xFFFFFFFF) and (Classe, 2) as
  // 32-bit ordinal and number.
  EXPECT_EQ(
      Octets(FFlux.Octets().data(), 24),
      Octets({3, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 2, 0, 0, 0}));
  FFlux.SetPosition(0);

  TypeEnsembleGenreRessourceEtNumero E2;
  TypeListeGenreRessourceEtNumero L2;
  TypeListeDomaine LD2;
  TypeEnsembleDateTime ED2;
  TypeListeIntervalDatetime LI2;
  TypeListeCardinalDomaine LC2;
  EXPECT_GT(LireEnsemble(FFormateur.get(), E2), 0);
  EXPECT_GT(LireListe(FFormateur.get(), L2), 0);
  EXPECT_GT(LireListe(FFormateur.get(), LD2), 0);
  EXPECT_GT(LireEnsemble(FFormateur.get(), ED2), 0);
  EXPECT_GT(LireListe(FFormateur.get(), LI2), 0);
  EXPECT_GT(LireListe(FFormateur.get(), LC2), 0);
  EXPECT_EQ(E2, E);
  EXPECT_EQ(L2, L);
  EXPECT_EQ(LD2, LD);
  EXPECT_EQ(ED2, ED);
  EXPECT_EQ(LI2, LI);
  EXPECT_EQ(LC2, LC);
  EXPECT_EQ(FFlux.Restant(), 0);
}

TEST_F(LectureListes, EntreesRefuseesNeLaissentRien) {
  struct Cas {
    const char* Nom;
    std::function<void(LectureListes&)> Ecrire;
    bool Ensemble;  // read as a set (else as a list)
    bool Refuse;
  };
  const Cas LCas[] = {
      {"un ordinal de 5",
       [](LectureListes& t) {
         t.Ecrire(1, {{5, 1}});
       },
       false, true},
      {"ordinal 4 lu",
       [](LectureListes& t) {
         t.Ecrire(1, {{4, 1}});
       },
       true, false},
      {"ensemble non trié",
       [](LectureListes& t) {
         t.Ecrire(2, {{4, 1}, {0, 1}});
       },
       true, true},
      {"ensemble avec doublon",
       [](LectureListes& t) {
         t.Ecrire(2, {{1, 1}, {1, 1}});
       },
       true, true},
      {"liste non triée lue",
       [](LectureListes& t) {
         t.Ecrire(2, {{4, 1}, {0, 1}});
       },
       false, false},
      {"compte négatif",
       [](LectureListes& t) {
         t.Ecrire(-1, {{1, 1}});
       },
       false, true},
      {"compte au-delà du tableau",
       [](LectureListes& t) {
         t.Ecrire(2, {{1, 1}});
       },
       true, true},
      {"tableau plus long que le compte",
       [](LectureListes& t) {
         t.Ecrire(1, {{1, 1}, {0, 0}});
       },
       true, false},
      {"longueur au-delà du flux",
       [](LectureListes& t) {
         t.Ecrire(1, {{1, 1}}, 100000000);
       },
       false, true},
      {"flux coupé",
       [](LectureListes& t) {
         t.Ecrire(1, {{1, 1}});
         t.FFlux.SetSize(12);
       },
       true, true},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    c.Ecrire(*this);
    TypeEnsembleGenreRessourceEtNumero E;
    E.Add(R(G::Groupe, 77));
    TypeListeGenreRessourceEtNumero L;
    L.Append(R(G::Groupe, 77));
    bool LRefuse = false;
    try {
      int32_t n = c.Ensemble ? LireEnsemble(FFormateur.get(), E) : LireListe(FFormateur.get(), L);
      LRefuse = n == -1;
    } catch (const Exception&) {
      LRefuse = true;
    }
    EXPECT_EQ(LRefuse, c.Refuse);
    if (c.Refuse) {
      EXPECT_TRUE(E.IsEqual({R(G::Groupe, 77)}));
      EXPECT_TRUE(L.IsEqual({R(G::Groupe, 77)}));
    } else {
      EXPECT_EQ(c.Ensemble ? E.Count() : L.Count(), c.Ensemble ? 1 : 2);
    }
  }
}

}  // namespace listes_modele_test
}  // namespace tessaron
