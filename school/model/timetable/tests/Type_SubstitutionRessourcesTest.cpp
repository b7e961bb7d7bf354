// The wire form of a resource substitution: the filter and every weekly
// vector come back through the object envelope; hostile streams are refused
// with the object left as it was; a filter keeps weeks 1..52 only.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "school/model/timetable/Type_SubstitutionRessources.h"

namespace tessaron {
namespace type_substitution_ressources_test {
namespace {

TypeDomaine Semaines(int32_t ADe, int32_t AA) {
  TypeDomaine d;
  for (int32_t s = ADe; s <= AA; ++s) d.AjouterSemaine(s);
  return d;
}

void Lire(TSubstitutionRessources& ASubst, const std::vector<uint8_t>& AOctets) {
  TMemoryStream flux(AOctets);
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &flux);
  ASubst.Deserialiser(f.get(), nullptr);
}

std::map<uint32_t, std::vector<uint32_t>> Contenu(const TSubstitutionRessources& ASubst) {
  std::map<uint32_t, std::vector<uint32_t>> r;
  for (const auto& [n, v] : ASubst.Substitutions)
    for (int32_t w = 1; w <= 52; ++w) r[n].push_back(v.GetValeur(w));
  return r;
}

void AjouterOctets(std::vector<uint8_t>& AOctets, uint32_t AValeur, int32_t ATaille = 4) {
  for (int32_t i = 0; i < ATaille; ++i) AOctets.push_back(static_cast<uint8_t>(AValeur >> (8 * i)));
}

}  // namespace

// Through the envelope a remote call uses: the class is found by its name
// and the content comes back whole.
TEST(SubstitutionRessourcesFilaire, AllerRetourParEnveloppe) {
  auto s = Nouveau<TSubstitutionRessources>(nullptr, Semaines(3, 40));
  s->SetSubstitution(7, Semaines(1, 20), 12);
  s->SetSubstitution(7, Semaines(21, 52), 13);
  s->SetSubstitution(2, Semaines(10, 10), 5);
  TMemoryStream flux;
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &flux);
  f->EcrireObjet(static_cast<IFSTout*>(s.get()), TFSTout::Instance());
  flux.SetPosition(0);
  const IPtr<IInterface> LLu = f->LireInterface(TFSTout::Instance());
  ASSERT_TRUE(LLu);
  auto* r = dynamic_cast<TSubstitutionRessources*>(LLu.get());
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->DomaineFiltre(), s->DomaineFiltre());
  EXPECT_EQ(Contenu(*r), Contenu(*s));
  EXPECT_EQ(r->GetSubstitution(7, Semaines(3, 20)), 12u);
  EXPECT_EQ(r->GetSubstitution(7, Semaines(20, 21)), UINT32_MAX);
  EXPECT_EQ(r->Relations(), nullptr);
}

TEST(SubstitutionRessourcesFilaire, FiltreReduitAuxSemainesDeLAnnee) {
  std::vector<uint8_t> o{0};
  // Week 0 and weeks past 52 set beside weeks 1 and 52.
  const uint64_t LMasque = (uint64_t(1) << 0) | (uint64_t(1) << 1) | (uint64_t(1) << 52) |
                           (uint64_t(1) << 53) | (uint64_t(1) << 63);
  AjouterOctets(o, static_cast<uint32_t>(LMasque));
  AjouterOctets(o, static_cast<uint32_t>(LMasque >> 32));
  AjouterOctets(o, 0);
  auto s = Nouveau<TSubstitutionRessources>();
  Lire(*s, o);
  TypeDomaine LAttendu;
  LAttendu.AjouterSemaine(1);
  LAttendu.AjouterSemaine(52);
  EXPECT_EQ(s->DomaineFiltre(), LAttendu);
  EXPECT_EQ(s->DomaineFiltre().NombreSemaines(), 2);
}

TEST(SubstitutionRessourcesFilaire, FluxHostilesRefuses) {
  // A valid head: version, filter of week 1, then the count.
  const auto Tete = [](uint32_t ANombre) {
    std::vector<uint8_t> o{0};
    AjouterOctets(o, 2);
    AjouterOctets(o, 0);
    AjouterOctets(o, ANombre);
    return o;
  };
  const auto Entree = [](std::vector<uint8_t> o, uint32_t ARelation, int32_t ANbValeurs) {
    AjouterOctets(o, ARelation);
    for (int32_t i = 0; i < ANbValeurs; ++i) AjouterOctets(o, 9);
    return o;
  };
  struct TCas {
    const char* Nom;
    std::vector<uint8_t> Octets;
  };
  const TCas LCas[] = {
      {"vide", {}},
      {"filtre coupé", {0, 2, 0, 0}},
      {"sans nombre", Entree({0}, 2, 1)},
      {"nombre négatif", Tete(0xFFFFFFFFu)},
      {"nombre immense", Tete(0x7FFFFFFFu)},
      {"plus d'entrées que d'octets", Entree(Tete(2), 4, 52)},
      {"vecteur coupé", Entree(Tete(1), 4, 51)},
      {"relation en double", Entree(Entree(Tete(2), 4, 52), 4, 52)},
  };
  for (const auto& k : LCas) {
    SCOPED_TRACE(k.Nom);
    auto s = Nouveau<TSubstitutionRessources>(nullptr, Semaines(1, 52));
    s->SetSubstitution(3, Semaines(5, 6), 8);
    const auto LAvant = Contenu(*s);
    EXPECT_THROW(Lire(*s, k.Octets), Exception);
    EXPECT_EQ(Contenu(*s), LAvant);
    EXPECT_EQ(s->DomaineFiltre(), Semaines(1, 52));
  }
  // The same head with whole entries is read.
  auto s = Nouveau<TSubstitutionRessources>();
  Lire(*s, Entree(Entree(Tete(2), 4, 52), 6, 52));
  EXPECT_EQ(s->Substitutions.size(), 2u);
  EXPECT_EQ(s->GetSubstitution(6, Semaines(1, 1)), 9u);
}

}  // namespace type_substitution_ressources_test
}  // namespace tessaron
