// The private identifiers of responsibles and pupils: the value forms, the
// availability of a value and of its shifted form, and the identifier
// computed for a person, with the process's random source scripted, over
// both tables: a value
// below 100000 kept, the Ident or the remainder offered first, the first
// free draw taken, none once every draw is held, never a held value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "database/BaseXi.h"
#include "database/SourceAleatoire.h"
#include "school/queries/life/RequetesSconet.h"

namespace tessaron {

namespace requetes_sconet_test {

constexpr uint32_t Vide = TRequetesSconet::CIdPrvVide;

// The process's random source giving, for draws below 100000 (three
// bytes, high first), the values of a script, its last one repeated; it
// counts the draws.
class TTiragesScriptes : public ISourceAleatoire {
 public:
  explicit TTiragesScriptes(std::vector<uint32_t> AValeurs) : FValeurs(std::move(AValeurs)) {}
  void Remplir(uint8_t* AOctets, size_t ATaille) override {
    EXPECT_EQ(ATaille, 3u);
    const uint32_t v = FValeurs.empty() ? 0 : FValeurs[std::min(NbTirages, FValeurs.size() - 1)];
    ++NbTirages;
    for (size_t k = 0; k < ATaille; ++k)
      AOctets[k] = static_cast<uint8_t>(v >> (8 * (ATaille - 1 - k)));
  }
  size_t NbTirages = 0;

 private:
  std::vector<uint32_t> FValeurs;
};

class TBaseSconetEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseSconetEssai, TBaseXi)
  TBaseSconetEssai() : TBaseXi(0) {}
  void CreerTables() override {
    AjouterTable(Responsables = CreerNonCompte<TXiResponsable>());
    AjouterTable(Eleves = CreerNonCompte<TXiEleve>(TCiblesEleve{}));
  }
  TXiResponsable* Responsables = nullptr;
  TXiEleve* Eleves = nullptr;

 protected:
  ~TBaseSconetEssai() override = default;
};

TEST(RequetesSconet, LesFormesDUneValeur) {
  const struct {
    uint32_t Valeur, Decale, Complementaire;
    bool Acceptable, HorsLimite;
  } LCas[] = {
      {Vide, Vide, Vide, false, false},
      {0, 100000, 100000, true, false},
      {57, 100057, 100057, true, false},
      {99999, 199999, 199999, true, false},
      {100000, 100000, 0, false, true},
      {100123, 100123, 123, false, true},
      {250123, 250123, 50123, false, true},
      {0xFFFFFFFE, 0xFFFFFFFE, 0xFFFFFFFEu % 100000, false, true},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Valeur);
    EXPECT_EQ(TRequetesSconet::IdPrvDecale(c.Valeur), c.Decale);
    EXPECT_EQ(TRequetesSconet::IdPrvComplementaire(c.Valeur), c.Complementaire);
    EXPECT_EQ(TRequetesSconet::EstTailleAcceptable(c.Valeur), c.Acceptable);
    EXPECT_EQ(TRequetesSconet::EstIdPrvHorsLimite(c.Valeur), c.HorsLimite);
    EXPECT_EQ(TRequetesSconet::EstIdPrvVide(c.Valeur), c.Valeur == Vide);
  }
}

// A person P of Ident 57 and other persons holding values, over the
// responsibles or the pupils; the draws follow a script, the last value
// repeated.
class RequetesSconetTest : public ::testing::TestWithParam<bool> {
 protected:
  RequetesSconetTest() : Base(CreerNonCompte<TBaseSconetEssai>()) {}
  ~RequetesSconetTest() override {
    for (TRequetesSconet* q : FRequetes) q->Detruire();
    Base->Detruire();
  }

  bool SurEleves() const { return GetParam(); }
  uint32_t Personne(uint32_t AIdPrv) {
    if (SurEleves()) {
      TypeEleve e;
      Base->Eleves->InitialiserArticle(&e);
      e.Nom = u"ELEVE" + UString(1, char16_t(u'A' + FNombre++));
      e.IdPrv = AIdPrv;
      return Base->Eleves->CreerArticle(e);
    }
    TypeResponsable r;
    Base->Responsables->InitialiserArticle(&r);
    r.Nom = u"RESPONSABLE" + UString(1, char16_t(u'A' + FNombre++));
    r.IdPrv = AIdPrv;
    return Base->Responsables->CreerArticle(r);
  }
  // P first, his Ident 57.
  uint32_t PersonneP(uint32_t AIdPrv) {
    if (SurEleves())
      Base->Eleves->SetDernierIdent(56);
    else
      Base->Responsables->SetDernierIdent(56);
    return Personne(AIdPrv);
  }
  // Freed with the fixture.
  TRequetesSconet* Requetes() {
    FRequetes.push_back(CreerNonCompte<TRequetesSconet>(Base->Responsables, Base->Eleves));
    return FRequetes.back();
  }
  uint32_t Calculer(TRequetesSconet* AQ, uint32_t AP, bool& ADejaValide) {
    return SurEleves() ? AQ->CalculerIdPrvEleve(AP, ADejaValide)
                       : AQ->CalculerIdPrvResponsable(AP, ADejaValide);
  }
  bool Disponible(TRequetesSconet* AQ, uint32_t AX, uint32_t AP, bool AStrict) {
    return SurEleves() ? AQ->IdPrvEleveDisponible(AX, AP, AStrict)
                       : AQ->IdPrvResponsableDisponible(AX, AP, AStrict);
  }

  TBaseSconetEssai* Base;

 private:
  std::vector<TRequetesSconet*> FRequetes;
  int FNombre = 0;
};

TEST_P(RequetesSconetTest, LIdentifiantCalcule) {
  const struct {
    const char* Cas;
    uint32_t IdPrvP;
    std::vector<uint32_t> Detenus, Tirages;
    uint32_t Attendu;
    bool DejaValide;
    size_t NbTirages;
  } LCas[] = {
      {"below 100000, kept even with its shifted form held", 42, {100042}, {}, 42, true, 0},
      {"0 is a value", 0, {}, {}, 0, true, 0},
      {"none: the Ident when neither 57 nor 100057 is held", Vide, {}, {}, 57, false, 0},
      {"none, 57 held: the first free draw", Vide, {57, 8}, {57, 8, 57, 5}, 5, false, 4},
      {"none, 100057 held: 57 is not free", Vide, {100057}, {9}, 9, false, 1},
      {"100000 or more: its remainder first", 100123, {}, {}, 123, false, 0},
      {"200000: remainder 0", 200000, {5}, {}, 0, false, 0},
      {"remainder held: a draw", 100123, {123}, {4}, 4, false, 1},
      {"remainder 50123, 150123 held: a draw", 250123, {150123}, {6}, 6, false, 1},
      {"every draw held: none", Vide, {57, 5}, {5}, Vide, false, 100000},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Cas);
    Base->Responsables->Vider();
    Base->Eleves->Vider();
    const uint32_t p = PersonneP(c.IdPrvP);
    for (uint32_t d : c.Detenus) Personne(d);
    TTiragesScriptes LTirages(c.Tirages);
    TSourceAleatoireRemplacee LSource(LTirages);
    bool LDejaValide = !c.DejaValide;
    EXPECT_EQ(Calculer(Requetes(), p, LDejaValide), c.Attendu);
    EXPECT_EQ(LDejaValide, c.DejaValide);
    EXPECT_EQ(LTirages.NbTirages, c.NbTirages);
    for (uint32_t d : c.Detenus) EXPECT_NE(c.Attendu, d);
  }
}

TEST_P(RequetesSconetTest, LaDisponibiliteDUneValeur) {
  const uint32_t p = PersonneP(5);
  Personne(100007);
  Personne(8);
  TRequetesSconet* q = Requetes();
  const struct {
    uint32_t Valeur;
    bool Strict, Attendu;
  } LCas[] = {
      {Vide, false, false},  {5, true, true},        // his own value
      {6, true, true},       {7, true, false},       // 100007 held
      {8, true, false},      {100008, false, true},  // at 100000 or more, only itself
      {100006, true, false}, {100006, false, true}, {100007, false, false},
  };
  for (const auto& c : LCas) EXPECT_EQ(Disponible(q, c.Valeur, p, c.Strict), c.Attendu) << c.Valeur;
}

TEST_P(RequetesSconetTest, UnePersonneAbsenteNARienEtLeTirageParDefautTrouve) {
  PersonneP(Vide);
  Personne(57);
  bool LDejaValide = true;
  TRequetesSconet* q = Requetes();
  EXPECT_EQ(Calculer(q, 999, LDejaValide), Vide);
  EXPECT_FALSE(LDejaValide);
  // The system's generator: a free value below 100000.
  const uint32_t v = Calculer(q, 1, LDejaValide);
  EXPECT_LT(v, 100000u);
  EXPECT_NE(v, 57u);
}

INSTANTIATE_TEST_SUITE_P(ResponsablesEtEleves, RequetesSconetTest, ::testing::Bool(),
                         [](const auto& AInfo) { return AInfo.param ? "Eleves" : "Responsables"; });

}  // namespace requetes_sconet_test

}  // namespace tessaron
