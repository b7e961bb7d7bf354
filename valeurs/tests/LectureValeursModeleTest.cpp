// Reading the school model's small values from a binary stream: what a
// writer makes reads back the same, and what a base file must not bring (an
// ordinal outside its enumeration, a count negative or beyond the bytes that
// remain, keys out of order) gives the read error and keeps the target.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/noyau/Flux.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "valeurs/LectureValeursModele.h"

namespace tessaron {
namespace lecture_valeurs_modele_test {

// Writes small model values into a memory stream and reads them back through the same formatter.
// The formatter keeps working on the stream it was given, so both live together in one object, and
// the position must be rewound between writing and reading. The first test reads values in the
// order they were written; the second writes raw counts, keys and ordinals that must be refused
// without changing the target.
struct Flux {
  TMemoryStream FFlux;
  IPtr<TBinaryFormatter> FFormateur = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &FFlux);
  void Entier(int32_t v) { FFormateur->EcrireInteger(v); }
  void Cardinal(uint32_t v) { FFormateur->EcrireCardinal(v); }
  void Octet(uint8_t v) { FFormateur->EcrireByte(v); }
  void Relire() { FFlux.SetPosition(0); }
};

TEST(LectureValeursModele, AllerRetour) {
  Flux f;
  EcrireEnumere(f.FFormateur.get(), OCLT_Pre_ProfMotDePasseKIV);
  TypeIndisponibiliteRencontre i;
  // Bit 1 of word 1 is place 33, with 32 places to a word: 32 + 1.
  i.Mots[1] = 2;
  EcrireIndisponibiliteRencontre(f.FFormateur.get(), i);
  MappingCardinalCardinal m;
  m.Init(true);
  m.SetValue(4294967295u, 3);
  m.SetValue(1, 9);
  EcrireMapping(f.FFormateur.get(), m);
  MappingCardinalDomaine d;
  d.Init(false);
  TypeDomaine s;
  s.AjouterSemaine(52);
  d.SetValue(2, s);
  EcrireMapping(f.FFormateur.get(), d);
  f.Relire();

  // Starts on another value, so that the comparison proves the read assigned it.
  TypeOrigineCreationLettreType o = OCLT_Utilisateur;
  EXPECT_EQ(LireEnumere(f.FFormateur.get(), o), 1);
  EXPECT_EQ(o, OCLT_Pre_ProfMotDePasseKIV);
  TypeIndisponibiliteRencontre j;
  LireIndisponibiliteRencontre(f.FFormateur.get(), j);
  EXPECT_TRUE(EstPlaceIndisponible(j, 33));
  MappingCardinalCardinal n;
  n.Init(true);
  LireMapping(f.FFormateur.get(), n);
  EXPECT_EQ(n.Count(), 2);
  EXPECT_EQ(n.GetValue(4294967295u), 3u);
  // In value order 3 comes before 9, so its key is first; in key order it would be key 1.
  EXPECT_EQ(n.KeyOfIndex(0, true), 4294967295u);  // the value index is kept
  MappingCardinalDomaine e;
  e.Init(false);
  LireMapping(f.FFormateur.get(), e);
  EXPECT_EQ(e.GetValue(2), s);
}

TEST(LectureValeursModele, DonneesRefusees) {
  struct Cas {
    const char* nom;
    std::function<void(Flux&)> ecrire;
  } LCas[] = {
      {"compte négatif", [](Flux& f) { f.Entier(-1); }},
      {"compte au-delà du flux",
       [](Flux& f) {
         // Announces three pairs, but only one follows.
         f.Entier(3);
         f.Cardinal(1);
         f.Cardinal(1);
       }},
      {"clés non croissantes",
       [](Flux& f) {
         // The pairs are (5, 1) then (1, 1): the key goes down.
         f.Entier(2);
         f.Cardinal(5);
         f.Cardinal(1);
         f.Cardinal(1);
         f.Cardinal(1);
       }},
      {"clé en double",
       [](Flux& f) {
         // Key 5 comes twice: keys must rise strictly.
         f.Entier(2);
         f.Cardinal(5);
         f.Cardinal(1);
         f.Cardinal(5);
         f.Cardinal(2);
       }},
  };
  for (const Cas& k : LCas) {
    SCOPED_TRACE(k.nom);
    Flux f;
    k.ecrire(f);
    f.Relire();
    MappingCardinalCardinal m;
    m.Init(false);
    // An entry present beforehand shows whether a refused read cleared or altered the mapping.
    m.SetValue(8, 8);
    EXPECT_THROW(LireMapping(f.FFormateur.get(), m), EReadError);
    EXPECT_EQ(m.Count(), 1);
    EXPECT_EQ(m.GetValue(8), 8u);
  }

  struct CasEnum {
    uint8_t octet;
    bool lu;
  } LOrdinaux[] = {{0, true}, {25, true}, {26, false}, {255, false}};
  // Ordinal 25 is the last one accepted and 26 the first refused, which pins the upper limit of
  // the enumeration.
  for (const CasEnum& k : LOrdinaux) {
    Flux f;
    f.Octet(k.octet);
    f.Relire();
    TypeCategorieMessage c = CM_Divers;
    if (k.lu) {
      LireEnumere(f.FFormateur.get(), c);
      EXPECT_EQ(c, TypeCategorieMessage(k.octet));
    } else {
      EXPECT_THROW(LireEnumere(f.FFormateur.get(), c), EReadError) << int(k.octet);
      EXPECT_EQ(c, CM_Divers);
    }
  }
}

}  // namespace lecture_valeurs_modele_test
}  // namespace tessaron
