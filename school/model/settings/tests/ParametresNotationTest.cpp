// The grading settings: the stored defaults byte by byte, unchanged and raw
// values through storage and replay, refused enumeration values, and the
// checks every set passes.
#include <gtest/gtest.h>

#include <cstring>

#include "school/model/settings/ParametresNotation.h"
#include "school/model/settings/tests/HarnaisParametres.h"

namespace tessaron {

namespace parametres_notation_test {

using namespace harnais_parametres;

// Gives a set with the defaults of a new base. Several tests first move a value away from its
// default, because setting the same value again leaves no trace.
IPtr<TParametresNotation> NotationNeuve() {
  auto n = Nouveau<TParametresNotation>(true);
  n->InitialiserValeursParDefaut();
  return n;
}

// The fixture holds the set under a more general type. The unchecked cast is valid because the
// tests here build their fixtures from NotationNeuve.
TParametresNotation& Notation(TMontage& m) {
  return static_cast<TParametresNotation&>(*m.Jeu);
}

}  // namespace parametres_notation_test

using namespace parametres_notation_test;

TEST(ParametresNotation, CorpsDUneNouvelleBase) {
  auto n = NotationNeuve();
  // Numbers are stored low byte first, so 5120, 0x1400, reads 00 14 00 00 at offset 18. Seven
  // maximum lengths of 255 follow from offset 22, one for each appreciation kind. The body makes
  // 60 bytes.
  const std::vector<uint8_t> LAttendu = {
      0x02, 0x00, 0x00, 0x00,  // SurLEtablissement
      0x02, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00,
      0x00,                    // Trimestrielle
      0x00, 0x14, 0x00, 0x00,  // 5120
      0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0xFF,
      0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00,
      0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00,
  };
  EXPECT_EQ(Corps(*n), LAttendu);
  // The snapshot form equals the stored body: this set has no value that lives in snapshots alone.
  EXPECT_EQ(Corps(*n, true), LAttendu);
  EXPECT_EQ(n->GetGenreVorlankisParDefaut(), TypeGenreVorlankis::SurLEtablissement);
  EXPECT_EQ(n->GetNotationParDefaut(), TypeGenreNotation::Trimestrielle);
  EXPECT_EQ(n->GetTailleMaxAppreciation(GA_BilanAnnuel_Generale), 255u);
  EXPECT_TRUE(n->GetAfficherMoyenneGeneraleSuiviPluriannuel());
  EXPECT_EQ(n->GetVerrouApresNbJours(), 1);
  EXPECT_FALSE(n->GetGestionLPCSimplifie());
}

TEST(ParametresNotation, ValeurInchangeeEtValeurBrute) {
  TMontage m(NotationNeuve());
  auto& n = Notation(m);
  // 255 is already the default, so the setter returns without a record.
  n.SetTailleMaxAppreciation(GA_Releve_Generale, 255);
  EXPECT_TRUE(m.Persistance->Commandes.empty());

  // 5120 comes back as 5120 from a stored body and from a replayed change.
  n.SetBaremeServiceNotation(20);
  // Going through 20 first makes 5120 a real change; set directly it would equal the default and
  // not be recorded.
  n.SetBaremeServiceNotation(5120);
  ASSERT_EQ(m.Persistance->Commandes.size(), 2u);
  TMontage r(NotationNeuve());
  auto& relue = Notation(r);
  // Moves the target away from 5120, so the final check can pass only if the replay did assign the
  // value.
  relue.SetBaremeServiceNotation(20);
  relue.RestaurerParametre(TParametresNotation::NoBaremeServiceNotation,
                           Dictionnaire(m.Persistance->Commandes[1].Parametres));
  EXPECT_EQ(relue.GetBaremeServiceNotation(), 5120u);
  auto c = NotationNeuve();
  c->SetBaremeServiceNotation(7);
  LireCorps(*c, Corps(n));
  EXPECT_EQ(c->GetBaremeServiceNotation(), 5120u);
}

TEST(ParametresNotation, EnumerationsHorsLimitesRefusees) {
  struct TCas {
    const char* Nom;
    int32_t Numero;
    const char16_t* Cle;
    int32_t Valeur;
  };
  // Each value lies just outside its enumeration: 3 follows the last Vorlankis kind, 5 the last
  // grading kind, and -1 comes before the first.
  const TCas LCas[] = {
      {"Vorlankis kind after SurLEtablissement", TParametresNotation::NoGenreVorlankisParDefaut,
       u"AGenreVorlankisParDefaut", 3},
      {"grading kind after Multiple", TParametresNotation::NoNotationParDefaut,
       u"ANotationParDefaut", 5},
      {"negative grading kind", TParametresNotation::NoNotationParDefaut, u"ANotationParDefaut",
       -1},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TMontage m(NotationNeuve());
    const auto LAvant = Corps(*m.Jeu);
    TypeTableauParametres t{CreerParametreInteger(c.Valeur, c.Cle)};
    EXPECT_THROW(m.Jeu->RestaurerParametre(c.Numero, Dictionnaire(t)), ERangeError);
    // The same value in a stored body.
    auto LCorps = LAvant;
    // Offsets in the default body: the Vorlankis kind is its first number and the grading kind
    // starts at byte 14. A field added before either one moves them.
    const size_t LPosition = c.Numero == TParametresNotation::NoNotationParDefaut ? 14 : 0;
    // Copies the four bytes in the machine's own order, which matches the stored order on a
    // little-endian machine. For -1 that is FF FF FF FF.
    std::memcpy(&LCorps[LPosition], &c.Valeur, 4);
    EXPECT_THROW(LireCorps(*m.Jeu, LCorps), ERangeError);
    // Holds after both refusals, the replay and the read: neither may leave part of its values
    // behind.
    EXPECT_EQ(Corps(*m.Jeu), LAvant);
    EXPECT_TRUE(m.Persistance->Commandes.empty());
  }
  auto n = NotationNeuve();
  EXPECT_THROW(n->SetNotationParDefaut(static_cast<TypeGenreNotation>(5)), ERangeError);
  // There are seven appreciation kinds, 0 to 6, so 7 is the first index refused, by the getter as
  // well.
  EXPECT_THROW(n->GetTailleMaxAppreciation(static_cast<TypeGenreAppreciation>(7)), ERangeError);
}

TEST(ParametresNotation, PasseLeHarnaisDesJeux) {
  // 60 is the length of the default body listed in CorpsDUneNouvelleBase; a new stored field
  // changes both.
  VerifierJeu([] { return IPtr<TParametresDecrits>(NotationNeuve()); }, 60);
}

}  // namespace tessaron
