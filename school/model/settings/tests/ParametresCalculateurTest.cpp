// The calculator settings: the byte layout of a new base's body, country
// defaults, the five storable diagnostics, the option sets' number forms,
// the optimisation choices and multi-calculation bounds with their index
// ranges, and the checks every set passes.
#include <gtest/gtest.h>

#include <cstring>

#include "school/model/settings/ParametresCalculateur.h"
#include "school/model/settings/tests/HarnaisParametres.h"

namespace tessaron {

namespace parametres_calculateur_test {

using namespace harnais_parametres;

// One grid with default values, built on first use and shared by all the calculators here. Being
// static, it outlives them, which matters because they are given a plain pointer to it. A test
// that changed it would affect the following ones.
IPtr<TParametresGrille>& GrilleCalculateur() {
  static IPtr<TParametresGrille> LGrille = [] {
    auto g = Nouveau<TParametresGrille>(true);
    g->InitialiserValeursParDefaut();
    return g;
  }();
  return LGrille;
}

// The grid is supplied at construction and the values come afterwards from the country's defaults.
// Nothing is attached yet, so filling them leaves no command in a mounting built around the
// result.
IPtr<TParametresCalculateur> CalculateurNeuf(
    TypePaysDistribution APays = TypePaysDistribution::FRANCE) {
  auto c = Nouveau<TParametresCalculateur>(GrilleCalculateur().get(), true);
  c->InitialiserSelonPays(APays);
  return c;
}

// Unchecked cast, valid only for a mounting made around a calculator set.
TParametresCalculateur& Calc(TMontage& m) {
  return static_cast<TParametresCalculateur&>(*m.Jeu);
}

// Little-endian bytes of a body, appended field by field.
struct TOctetsCalc {
  std::vector<uint8_t> v;
  // A boolean takes exactly one byte, 0 or 1, with no padding after it.
  TOctetsCalc& B(bool b) {
    v.push_back(b ? 1 : 0);
    return *this;
  }
  // Callers name T explicitly because its size decides how many bytes are added: N<int64_t>(0)
  // adds eight, N<int32_t>(0) four.
  template <class T>
  TOctetsCalc& N(T x) {
    uint8_t o[sizeof(T)];
    // Copies the host's own byte order, so the result matches a little-endian body on a
    // little-endian machine.
    std::memcpy(o, &x, sizeof o);
    v.insert(v.end(), o, o + sizeof o);
    return *this;
  }
};

}  // namespace parametres_calculateur_test

using namespace parametres_calculateur_test;

TEST(ParametresCalculateur, CorpsDUneNouvelleBaseFrance) {
  auto c = CalculateurNeuf();
  TOctetsCalc o;
  // The fields before the 64-bit value take 1 + 4 + 1 + 4 + 4 + 4 = 18 bytes, the offset at which
  // the diagnostics test below reads the stored mask. With its eight bytes this line reaches 26.
  o.B(false).N<uint32_t>(0).B(true).N<uint32_t>(2).N<uint32_t>(0).N<uint32_t>(0).N<int64_t>(0);
  o.B(false).B(false).B(false);
  // The same three choices for each of the two optimisation types, in the order 1 to 3; 24 bytes,
  // bringing the total to 53.
  for (int t = 0; t < 2; ++t) o.N<int32_t>(tcoDJLibres).N<int32_t>(tcoTrous).N<int32_t>(tcoIsoles);
  o.N<int32_t>(0).N<int32_t>(0).N<int32_t>(0);
  for (int k = 0; k < 11; ++k) o.B(false);
  // 33 integers after the eleven flags: 65 + 11 + 132 = 208 bytes.
  for (int k = 0; k < 3 * 11; ++k) o.N<int32_t>(0);
  for (int32_t w : {10, 30, -10, -10, 0, 50, 15, 30, -20, -70, -30}) o.N<int32_t>(w);
  // 27 integers; with the 44 bytes of the line above, 252 + 108 = 360, and the final flag makes
  // 361.
  for (int k = 0; k < 3 * 9; ++k) o.N<int32_t>(0);
  o.B(false);
  // Checks the expected bytes themselves first, so a slip in this list is told apart from a change
  // in the body.
  ASSERT_EQ(o.v.size(), 361u);
  EXPECT_EQ(Corps(*c), o.v);
}

TEST(ParametresCalculateur, PoidsParDefautSelonLePays) {
  for (auto p : {TypePaysDistribution::FRANCE, TypePaysDistribution::ITALIE,
                 TypePaysDistribution::BELGIQUE}) {
    SCOPED_TRACE(static_cast<int>(p));
    TypeParametresSelonPays LPays;
    // The expectations are read from the same country table as the set uses, so this test checks
    // the transfer of the values; for France, the body test above pins literal numbers.
    ValeursParDefautSelonPays(LPays, p);
    auto c = CalculateurNeuf(p);
    TypeOptions LPoids{};
    c->GetOptionsCalculTableau(LPoids);
    // The country's weights, except the stupid half-hour which a new base never counts.
    for (size_t k = 0; k < LPoids.size(); ++k) {
      const bool LDemiHeure = k == static_cast<size_t>(TypeGenreOption::DemiHeureStupide);
      // Each weight is read both from the whole table and singly, so the two getters must agree.
      // The exception is expected as 0 whatever the country's table says.
      EXPECT_EQ(LPoids[k], LDemiHeure ? 0 : LPays.OptionsCalculDef[k]) << k;
      EXPECT_EQ(c->GetOptionsCalcul(static_cast<TypeGenreOption>(k)), LPoids[k]) << k;
    }
    EXPECT_EQ(c->GetRegrouperAutourDemiPension(), LPays.RegrouperAutourDemiPensionDef);
    EXPECT_EQ(c->GetEtalerCoursSurSemaineOptim(), LPays.EtalerCoursSurSemaineDef);
  }
  auto f = CalculateurNeuf();
  EXPECT_EQ(f->GetOptionsCalcul(TypeGenreOption::DemiHeureStupide), 0);
  EXPECT_EQ(f->GetRegroupementRencontres(), TypeRegroupementRencontre({rrResponsables}));
  EXPECT_TRUE(f->GetRepartitionServicesDP());
  EXPECT_TRUE(f->GetIndispANePasAppliquer().EstVide());
}

TEST(ParametresCalculateur, SeulsLesCinqDiagnosticsStockablesSontGardes) {
  TMontage m(CalculateurNeuf());
  auto& c = Calc(m);
  // DiagPicOccupation has no storable bit and is dropped by the setter itself, so the set in
  // memory already equals what its stored form can express.
  c.SetIndispANePasAppliquer({DiagRecreation, DiagPicOccupation});
  // Memory, body and command agree: DiagRecreation alone, bit 4.
  EXPECT_EQ(c.GetIndispANePasAppliquer(), TypeDiagnostics({DiagRecreation}));
  ASSERT_EQ(m.Persistance->Commandes.size(), 1u);
  EXPECT_EQ(
      Dictionnaire(m.Persistance->Commandes[0].Parametres).GetInt64(u"AIndispANePasAppliquer"), 16);
  const auto LCorps = Corps(c);
  int64_t LStocke = 0;
  // memcpy, because offset 18 is not a multiple of eight and the bytes cannot be read directly as
  // an aligned integer.
  std::memcpy(&LStocke, LCorps.data() + 18, sizeof LStocke);
  EXPECT_EQ(LStocke, 16);

  // A set that differs only by members without a bit is the same value.
  c.SetIndispANePasAppliquer({DiagRecreation, DiagOccupe});
  // Still the first command: the new set reduces to 16 as well, and an unchanged value is not
  // recorded.
  EXPECT_EQ(m.Persistance->Commandes.size(), 1u);

  // A replayed value with bits beyond the five keeps the five.
  TMontage r(CalculateurNeuf());
  // The low five bits of 0x7FFFFFF1 are 10001, that is 16 + 1 = 17: DiagRecreation and
  // DiagIndisponibiliteSoupleClasse. Extra bits are ignored here, whereas the Cardinal sets refuse
  // them when replayed.
  TypeTableauParametres t{CreerParametreInt64(0x7FFFFFF1, u"AIndispANePasAppliquer")};
  r.Jeu->RestaurerParametre(TParametresCalculateur::NoIndispANePasAppliquer, Dictionnaire(t));
  EXPECT_EQ(Calc(r).GetIndispANePasAppliquer(),
            TypeDiagnostics({DiagIndisponibiliteSoupleClasse, DiagRecreation}));
  // The replay records a command too, holding the reduced value and not the one received.
  EXPECT_EQ(
      Dictionnaire(r.Persistance->Commandes.at(0).Parametres).GetInt64(u"AIndispANePasAppliquer"),
      17);
}

TEST(ParametresCalculateur, FormesNombreDesEnsembles) {
  using TD = TMethodesDiagnosticsANePasAppliquer;
  // The five storable diagnostics take one bit each, from 1 to 16; the rows with 0 are diagnostics
  // that have no stored form.
  const std::pair<TypeDiagnostic, int64_t> LBits[] = {
      {DiagIndisponibiliteSoupleClasse, 1},
      {DiagIndisponibiliteSoupleProf, 2},
      {DiagIndisponibiliteSoupleSalle, 4},
      {DiagIndisponibiliteSoupleCours, 8},
      {DiagRecreation, 16},
      {DiagPicOccupation, 0},
      {DiagAucun, 0},
      {DiagConseilOccupeFF, 0},
  };
  for (const auto& [d, b] : LBits) {
    EXPECT_EQ(TD::EnsembleEnInt64({d}), b) << int(d);
    // The way back is tested only for real bits: 0 stands for the empty set, so it could not
    // return the diagnostic.
    if (b) {
      EXPECT_EQ(TD::Int64EnEnsemble(b), TypeDiagnostics({d})) << int(d);
    }
  }
  // -1 has every bit set, and the conversion keeps the low five, the same as 31.
  EXPECT_EQ(TD::Int64EnEnsemble(-1), TD::Int64EnEnsemble(31));
  // The check is stricter than the conversion: 32 and -1 are refused here although Int64EnEnsemble
  // accepts any number and masks it.
  EXPECT_TRUE(TD::CheckValue(31));
  EXPECT_FALSE(TD::CheckValue(32));
  EXPECT_FALSE(TD::CheckValue(-1));

  // Of the eight bits set in 255, only the two known to this type survive.
  EXPECT_EQ(TMethodesRegroupementRencontre::CardinalEnEnsemble(255),
            TypeRegroupementRencontre({rrProfs, rrResponsables}));
  EXPECT_EQ(
      TMethodesRegroupementRencontre::EnsembleEnCardinal(TypeRegroupementRencontre({rrProfs})), 1u);
  struct TCas {
    uint32_t Valeur;
    bool Quinzaines, Rencontre, Jours;
  };
  // The rows sit on each side of the limits: 15 for the fortnight options, 3 for the meetings and
  // 127 for the days. 0x100 is refused by all three, so the check looks at the whole number and
  // not just its low byte.
  const TCas LCas[] = {{0, true, true, true},      {3, true, true, true},
                       {4, true, false, true},     {15, true, false, true},
                       {16, false, false, true},   {127, false, false, true},
                       {128, false, false, false}, {0x100, false, false, false}};
  for (const auto& c : LCas) {
    EXPECT_EQ(TMethodesOptionsCalculQuinzaines::CheckValue(c.Valeur), c.Quinzaines) << c.Valeur;
    EXPECT_EQ(TMethodesRegroupementRencontre::CheckValue(c.Valeur), c.Rencontre) << c.Valeur;
    EXPECT_EQ(TMethodesJoursSemaine::CheckValue(c.Valeur), c.Jours) << c.Valeur;
  }
  // Only the low byte counts: 0x103 is 3.
  EXPECT_EQ(TMethodesOptionsCalculQuinzaines::EnsembleEnCardinal(
                TMethodesOptionsCalculQuinzaines::CardinalEnEnsemble(0x103)),
            3u);
  // Seven days use seven bits, so the eighth is dropped.
  EXPECT_EQ(TMethodesJoursSemaine::CardinalEnEnsemble(0xFF), 0x7F);
}

TEST(ParametresCalculateur, EnsemblesEnregistresEnCardinal) {
  TMontage m(CalculateurNeuf());
  auto& c = Calc(m);
  // The two options have the bits 1 and 4, recorded together as 5.
  c.SetOptionsCalculQuinzaines(
      {oqMaxHoraireProfStrictChaqueQuinzaine, oqRepartirQuinzaineMemeMatiere});
  c.SetRegroupementRencontres({rrProfs});
  // Days are passed directly as a bit mask: 0x41 sets bits 0 and 6.
  c.SetJourneesAIgnorer(0x41);
  // Each setter changes a default and records one command, in the order of the calls, which the
  // indices below rely on.
  ASSERT_EQ(m.Persistance->Commandes.size(), 3u);
  EXPECT_EQ(
      Dictionnaire(m.Persistance->Commandes[0].Parametres).GetCardinal(u"AOptionsCalculQuinzaines"),
      5u);
  EXPECT_EQ(
      Dictionnaire(m.Persistance->Commandes[1].Parametres).GetCardinal(u"ARegroupementRencontres"),
      1u);
  EXPECT_EQ(Dictionnaire(m.Persistance->Commandes[2].Parametres).GetCardinal(u"AJourneesAIgnorer"),
            0x41u);
  // A replayed set with a bit beyond its type is refused.
  for (auto [n, cle, v] :
       {std::tuple{TParametresCalculateur::NoOptionsCalculQuinzaines, u"AOptionsCalculQuinzaines",
                   16u},
        std::tuple{TParametresCalculateur::NoRegroupementRencontres, u"ARegroupementRencontres",
                   4u},
        std::tuple{TParametresCalculateur::NoJourneesAIgnorer, u"AJourneesAIgnorer", 128u}}) {
    // 16, 4 and 128 are the first values beyond 15, 3 and 127. The body is saved before each
    // attempt to show that the refusal comes before any change.
    const auto LAvant = Corps(c);
    TypeTableauParametres t{CreerParametreCardinal(v, cle)};
    EXPECT_THROW(c.RestaurerParametre(n, Dictionnaire(t)), ERangeError) << n;
    EXPECT_EQ(Corps(c), LAvant);
  }
}

TEST(ParametresCalculateur, ChoixDOptimisationParTypeEtOrdre) {
  TMontage m(CalculateurNeuf());
  auto& c = Calc(m);
  // Orders count from 1 while the array read below counts from 0, so order 2 is found at p[1],
  // where tcoTrous gives way to tcoAucun.
  c.SetChoixOptim(ttoClasses, 2, tcoAucun);
  TypePrioritesOptimisation p{};
  c.GetPrioritesOptimisation(ttoClasses, p);
  EXPECT_EQ(p, (TypePrioritesOptimisation{tcoDJLibres, tcoAucun, tcoIsoles}));
  // The other type keeps its three defaults: a choice belongs to one pair of type and order.
  c.GetPrioritesOptimisation(ttoProfs, p);
  EXPECT_EQ(p, (TypePrioritesOptimisation{tcoDJLibres, tcoTrous, tcoIsoles}));
  ASSERT_EQ(m.Persistance->Commandes.size(), 1u);
  // The command carries both indices along with the value, hence three parameters; without them a
  // replay could not tell which of the six choices to change.
  const auto d = Dictionnaire(m.Persistance->Commandes[0].Parametres);
  EXPECT_EQ(d.Nombre(), 3);
  EXPECT_EQ(d.GetInteger(u"ATypeOptimChoixOptim"), 1);
  EXPECT_EQ(d.GetInteger(u"AOrdreChoixOptim"), 2);
  EXPECT_EQ(d.GetInteger(u"AChoixOptim"), static_cast<int32_t>(tcoAucun));
  TMontage r(CalculateurNeuf());
  r.Jeu->RestaurerParametre(TParametresCalculateur::NoChoixOptim, d);
  EXPECT_EQ(Calc(r).GetChoixOptim(ttoClasses, 2), tcoAucun);
  // Equal bodies show that the replay reached the same cell and touched no other stored field.
  EXPECT_EQ(Corps(*r.Jeu), Corps(c));

  // Orders outside 1..3, a type outside the two and a choice outside the four.
  const auto LAvant = Corps(c);
  EXPECT_THROW(c.SetChoixOptim(ttoProfs, 0, tcoTrous), ERangeError);
  EXPECT_THROW(c.SetChoixOptim(ttoProfs, 4, tcoTrous), ERangeError);
  EXPECT_THROW(c.GetChoixOptim(ttoProfs, 4), ERangeError);
  // The types are 0 and 1 and the choices 0 to 3, so 2 and 4 are the first values outside.
  EXPECT_THROW(c.SetChoixOptim(static_cast<TypeTypeOptim>(2), 1, tcoTrous), ERangeError);
  EXPECT_THROW(c.SetChoixOptim(ttoProfs, 1, static_cast<TypeChoixOptim>(4)), ERangeError);
  EXPECT_EQ(Corps(c), LAvant);
  // Still the command of the first change: a refused call records nothing.
  EXPECT_EQ(m.Persistance->Commandes.size(), 1u);

  // Each order is recorded as itself; a replayed order 0 or 4 is refused.
  for (int32_t LOrdre : {1, 3}) {
    TMontage o(CalculateurNeuf());
    // tcoAucun differs from the default at both orders, so a command is recorded each time;
    // setting the value already held would leave the list empty.
    Calc(o).SetChoixOptim(ttoProfs, LOrdre, tcoAucun);
    ASSERT_EQ(o.Persistance->Commandes.size(), 1u) << LOrdre;
    EXPECT_EQ(Dictionnaire(o.Persistance->Commandes[0].Parametres).GetInteger(u"AOrdreChoixOptim"),
              LOrdre);
  }
  for (int32_t LOrdre : {0, 4}) {
    TMontage o(CalculateurNeuf());
    const auto LNeuf = Corps(*o.Jeu);
    // Only the order is wrong: type 0 and the choice are valid, so the exception can come from
    // nothing else.
    TypeTableauParametres t{CreerParametreInteger(0, u"ATypeOptimChoixOptim"),
                            CreerParametreInteger(LOrdre, u"AOrdreChoixOptim"),
                            CreerParametreInteger(tcoAucun, u"AChoixOptim")};
    EXPECT_THROW(o.Jeu->RestaurerParametre(TParametresCalculateur::NoChoixOptim, Dictionnaire(t)),
                 ERangeError)
        << LOrdre;
    EXPECT_EQ(Corps(*o.Jeu), LNeuf) << LOrdre;
    // A refused replay must leave neither a changed body nor a command.
    EXPECT_TRUE(o.Persistance->Commandes.empty()) << LOrdre;
  }
}

TEST(ParametresCalculateur, TableauxIndexesParLeurPropreDomaine) {
  auto c = CalculateurNeuf();
  c->SetBornesMultiCalculDebut(1, 5);
  c->SetBornesMultiCalculFin(9, 7);
  c->SetBornesMultiCalculPas(9, 2);
  c->SetAssouplissementSeuil2(aspJoursEcourtesGarantisClasse, 4);
  // Weights may be negative, as several of the French defaults are.
  c->SetOptionsCalcul(TypeGenreOption::TrouQuinzaine, -1);
  EXPECT_EQ(c->GetBornesMultiCalculDebut(1), 5);
  EXPECT_EQ(c->GetBornesMultiCalculFin(9), 7);
  EXPECT_EQ(c->GetBornesMultiCalculPas(9), 2);
  EXPECT_EQ(c->GetAssouplissementSeuil2(aspJoursEcourtesGarantisClasse), 4);
  EXPECT_EQ(c->GetOptionsCalcul(TypeGenreOption::TrouQuinzaine), -1);
  const auto LAvant = Corps(*c);
  // 0 and 10 are the nearest values outside the criteria 1 to 9. Getters check the range as well
  // as setters.
  for (int32_t LCritere : {0, 10}) {
    EXPECT_THROW(c->SetBornesMultiCalculDebut(LCritere, 1), ERangeError) << LCritere;
    EXPECT_THROW(c->GetBornesMultiCalculPas(LCritere), ERangeError) << LCritere;
  }
  // The enumerated tables count from 0 and have eleven entries, so 10 would be valid here and 11
  // is the first refused.
  EXPECT_THROW(c->SetAssouplissementActif(static_cast<TypeGenreAssouplissement>(11), true),
               ERangeError);
  EXPECT_THROW(c->GetOptionsCalcul(static_cast<TypeGenreOption>(11)), ERangeError);
  EXPECT_EQ(Corps(*c), LAvant);
}

TEST(ParametresCalculateur, BornesMultiCalculEnregistreesParCritere1A9) {
  using TSetBorne = void (TParametresCalculateur::*)(TypeOrdreCriteresMultiCalcul, int32_t);
  // The pointer to the setter lets one loop cover the three bounds, which differ only in number
  // and parameter names.
  struct TCas {
    int32_t Numero;
    const char16_t* Cle;  // of the criterion
    const char16_t* CleValeur;
    TSetBorne Set;
  };
  const TCas LCas[] = {
      {TParametresCalculateur::NoBornesMultiCalculDebut, u"AGenreBornesMultiCalculDebut",
       u"ABornesMultiCalculDebut", &TParametresCalculateur::SetBornesMultiCalculDebut},
      {TParametresCalculateur::NoBornesMultiCalculFin, u"AGenreBornesMultiCalculFin",
       u"ABornesMultiCalculFin", &TParametresCalculateur::SetBornesMultiCalculFin},
      {TParametresCalculateur::NoBornesMultiCalculPas, u"AGenreBornesMultiCalculPas",
       u"ABornesMultiCalculPas", &TParametresCalculateur::SetBornesMultiCalculPas},
  };
  for (const auto& cas : LCas) {
    SCOPED_TRACE(VersUtf8(cas.Cle));
    // Criteria 1 and 9 are recorded as such; the replay lands on the same bound.
    TMontage m(CalculateurNeuf());
    (Calc(m).*cas.Set)(1, 4);
    (Calc(m).*cas.Set)(9, 6);
    // The replay below reads two commands, so the test stops here if one is missing.
    ASSERT_EQ(m.Persistance->Commandes.size(), 2u);
    TMontage r(CalculateurNeuf());
    for (size_t n = 0; n < 2; ++n) {
      const auto d = Dictionnaire(m.Persistance->Commandes[n].Parametres);
      // The criterion is recorded as passed, 1 then 9, and not as a position 0 or 8 in the table;
      // a shift by one in recording or replay would show here or in the body comparison.
      EXPECT_EQ(d.GetInteger(cas.Cle), n == 0 ? 1 : 9);
      r.Jeu->RestaurerParametre(cas.Numero, d);
    }
    EXPECT_EQ(Corps(*r.Jeu), Corps(*m.Jeu));
    // Replayed criteria 0 and 10 are refused.
    for (int32_t LCritere : {0, 10}) {
      // r already holds the two replayed bounds, so the refused criteria are tried on a set that
      // is no longer at its defaults.
      const auto LAvant = Corps(*r.Jeu);
      TypeTableauParametres t{CreerParametreInteger(LCritere, cas.Cle),
                              CreerParametreInteger(3, cas.CleValeur)};
      EXPECT_THROW(r.Jeu->RestaurerParametre(cas.Numero, Dictionnaire(t)), ERangeError) << LCritere;
      EXPECT_EQ(Corps(*r.Jeu), LAvant) << LCritere;
    }
  }
}

TEST(ParametresCalculateur, PasseLeHarnaisDesJeux) {
  // The factory builds a new calculator at each call over the shared grid; 361 is the body length
  // worked out field by field in the first test.
  VerifierJeu([] { return IPtr<TParametresDecrits>(CalculateurNeuf()); }, 361);
}

}  // namespace tessaron
