// The print settings: the option sets as Cardinals (no bit masked), the
// stored defaults byte by byte, options that a set cannot hold, and the
// checks every set passes.
#include <gtest/gtest.h>

#include "school/model/settings/ParametresImpression.h"
#include "school/model/settings/tests/HarnaisParametres.h"

namespace tessaron {

namespace parametres_impression_test {

using namespace harnais_parametres;

// Gives a set with the values of a new base. The tests that need a cleared set create the object
// themselves and skip the second call.
IPtr<TParametresImpression> ImpressionNeuve() {
  auto p = Nouveau<TParametresImpression>(true);
  p->InitialiserValeursParDefaut();
  return p;
}

}  // namespace parametres_impression_test

using namespace parametres_impression_test;

TEST(ParametresImpression, EnsemblesEnCardinaux) {
  using R = TMethodesOptionsImpressionServiceReleve;
  using B = TMethodesOptionsImpressionServiceBulletin;
  EXPECT_EQ(R::EnsembleEnCardinal({}), 0u);
  // Each option is one bit: 0x01 for OISR_Absent plus 0x80 for OISR_CoeffNul gives 0x81. The
  // report card set needs a second byte, as OISB_SansAppreciation is 0x100.
  EXPECT_EQ(R::EnsembleEnCardinal({OISR_Absent, OISR_CoeffNul}), 0x81u);
  EXPECT_EQ(B::EnsembleEnCardinal({OISB_NonNote, OISB_SansAppreciation}), 0x102u);
  EXPECT_TRUE(R::CardinalEnEnsemble(0x80).Contient(OISR_CoeffNul));
  EXPECT_TRUE(B::CardinalEnEnsemble(0x100).Contient(OISB_SansAppreciation));
  // Back from a Cardinal: the set's own bytes, every bit of them.
  struct TCas {
    uint32_t Valeur, Releve, Bulletin;
  };
  // The statement set keeps the low byte and the report card set the low two: 0x00012345 comes
  // back as 0x45 and as 0x2345. Higher bits are dropped here without an error, while a replay
  // refuses them.
  const TCas LCas[] = {
      {0x000001FF, 0xFF, 0x1FF},
      {0x0000FE00, 0x00, 0xFE00},
      {0xFFFF0000, 0x00, 0x0000},
      {0x00012345, 0x45, 0x2345},
  };
  for (const auto& c : LCas) {
    EXPECT_EQ(R::EnsembleEnCardinal(R::CardinalEnEnsemble(c.Valeur)), c.Releve) << c.Valeur;
    EXPECT_EQ(B::EnsembleEnCardinal(B::CardinalEnEnsemble(c.Valeur)), c.Bulletin) << c.Valeur;
  }
}

TEST(ParametresImpression, CorpsDUneNouvelleBase) {
  auto p = ImpressionNeuve();
  // The option sets are stored as four-byte Cardinals, low byte first, even though the sets
  // themselves take one or two bytes. The two statement sets start at offset 6 and the two report
  // card sets at offset 15, in a body of 24 bytes.
  const std::vector<uint8_t> LAttendu = {
      0x01, 0x00, 0x64, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00,
      0x00, 0xFF, 0x00, 0x00, 0x00,                          // 255, 255
      0x01, 0xFF, 0x01, 0x00, 0x00, 0xFF, 0x01, 0x00, 0x00,  // 511, 511
      0x01,
  };
  EXPECT_EQ(Corps(*p), LAttendu);

  // The grade-statement part alone, on a cleared set.
  auto q = Nouveau<TParametresImpression>(true);
  // Without the full defaults, whatever this call touches stands out: the statement options must
  // match those of p, while the report card options stay empty and their annotation flag false.
  q->InitialiserOptionsReleve();
  EXPECT_TRUE(q->GetImprimerAnnotationServiceReleve());
  EXPECT_EQ(q->GetOptionsImpressionServiceReleve(TypeGenreServiceReleve::SousServiceReleve),
            p->GetOptionsImpressionServiceReleve(TypeGenreServiceReleve::SousServiceReleve));
  EXPECT_TRUE(q->GetOptionsImpressionServiceBulletin(TypeGenreServiceBulletin::Service).EstVide());
  EXPECT_FALSE(q->GetImprimerAnnotationServiceBulletin());
}

TEST(ParametresImpression, OptionsQueLEnsembleNePeutTenir) {
  struct TCas {
    const char* Nom;
    int32_t Numero;
    const char16_t* CleGenre;
    const char16_t* Cle;
    uint32_t Valeur;
  };
  // Both values are the first that do not fit: 0x100 needs a ninth bit where the statement set has
  // eight, and 0x10000 a seventeenth where the report card set has sixteen.
  const TCas LCas[] = {
      {"statement, ninth bit", TParametresImpression::NoOptionsImpressionServiceReleve,
       u"AGenreOptionsImpressionServiceReleve", u"AOptionsImpressionServiceReleve", 0x100},
      {"report card, third byte", TParametresImpression::NoOptionsImpressionServiceBulletin,
       u"AGenreOptionsImpressionServiceBulletin", u"AOptionsImpressionServiceBulletin", 0x10000},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TMontage m(ImpressionNeuve());
    const auto LAvant = Corps(*m.Jeu);
    TypeTableauParametres t{CreerParametreInteger(1, c.CleGenre),
                            CreerParametreCardinal(c.Valeur, c.Cle)};
    EXPECT_THROW(m.Jeu->RestaurerParametre(c.Numero, Dictionnaire(t)), ERangeError);
    // The refusal has to come before any assignment or record, so the body is compared as a whole
    // with the one taken before the replay.
    EXPECT_EQ(Corps(*m.Jeu), LAvant);
    EXPECT_TRUE(m.Persistance->Commandes.empty());
  }
  // The high bits of the report card's second byte are kept.
  TMontage m(ImpressionNeuve());
  auto& p = static_cast<TParametresImpression&>(*m.Jeu);
  // 0x8001 joins the lowest and the highest bit of the two bytes, so a loss at either end would
  // show in the record or in the body read back.
  p.SetOptionsImpressionServiceBulletin(
      TypeGenreServiceBulletin::SousService,
      TMethodesOptionsImpressionServiceBulletin::CardinalEnEnsemble(0x8001));
  ASSERT_EQ(m.Persistance->Commandes.size(), 1u);
  EXPECT_EQ(Dictionnaire(m.Persistance->Commandes[0].Parametres)
                .GetCardinal(u"AOptionsImpressionServiceBulletin"),
            0x8001u);
  auto r = ImpressionNeuve();
  LireCorps(*r, Corps(p));
  EXPECT_EQ(TMethodesOptionsImpressionServiceBulletin::EnsembleEnCardinal(
                r->GetOptionsImpressionServiceBulletin(TypeGenreServiceBulletin::SousService)),
            0x8001u);
}

TEST(ParametresImpression, PasseLeHarnaisDesJeux) {
  // The harness receives a factory, so it can make as many fresh sets as it needs. 24 is the
  // length of the default body listed in CorpsDUneNouvelleBase and must change with it.
  VerifierJeu([] { return IPtr<TParametresDecrits>(ImpressionNeuve()); }, 24);
}

}  // namespace tessaron
