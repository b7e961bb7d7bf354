// The identity images: changes by handle, the body, rollback and replay.
#include <gtest/gtest.h>

#include "foundation/noyau/Exceptions.h"
#include "school/model/core/tests/MontageJeuParametres.h"
#include "school/model/settings/ParametresIdentite.h"

namespace tessaron {

namespace parametres_identite_test {

using namespace montage_jeu_parametres;

// Builds a set holding its defaults, outside any base. Its images start as null handles, which the
// last check of CorpsEtRejeu relies on, so a test must set an image before it dereferences the
// getter.
IPtr<TParametresIdentite> IdentiteNeuve() {
  auto i = Nouveau<TParametresIdentite>(true);
  i->InitialiserValeursParDefaut();
  return i;
}

// Allocates a new array on each call, so two calls with the same bytes give two different handles.
// ChangementSelonLeTableauTenu needs that to tell a handle comparison from a byte comparison.
TypeContenuJpeg Image(std::vector<uint8_t> AOctets) {
  return std::make_shared<const std::vector<uint8_t>>(std::move(AOctets));
}

std::vector<uint8_t> CorpsIdentite(TParametresIdentite& AJeu) {
  TMemoryStream flux;
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &flux);
  AJeu.Serialiser(f.get(), nullptr);
  return flux.Octets();
}

void LireCorpsIdentite(TParametresIdentite& AJeu, const std::vector<uint8_t>& AOctets) {
  TMemoryStream flux(AOctets);
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &flux);
  AJeu.DeserialiserDepuisBase(f.get(), nullptr);
}

}  // namespace parametres_identite_test

using namespace parametres_identite_test;

TEST(ParametresIdentite, ChangementSelonLeTableauTenu) {
  TMontageJeu<TParametresIdentite> m(IdentiteNeuve());
  auto& i = *m.Jeu;
  // Set before any transaction is open, so the change is recorded at once and becomes the state
  // the later rollback must return to.
  i.SetContenuJpegSignature(Image({0xFF, 0xD8, 0x01}));
  ASSERT_EQ(m.Persistance->Commandes.size(), 1u);

  // The array the getter gives back: no snapshot, no record.
  auto t = m.Base->DebuterTransaction(0);
  i.SetContenuJpegSignature(i.GetContenuJpegSignature());
  EXPECT_EQ(NbInfos(t), 0);
  EXPECT_EQ(m.Persistance->Commandes.size(), 1u);

  // A new array with the same bytes: a change, snapshot and record.
  i.SetContenuJpegSignature(Image({0xFF, 0xD8, 0x01}));
  EXPECT_EQ(NbInfos(t), 1);
  ASSERT_EQ(m.Persistance->Commandes.size(), 2u);
  const auto& c = m.Persistance->Commandes[1];
  EXPECT_EQ(c.Numero, TParametresIdentite::NoContenuJpegSignature);
  EXPECT_EQ(DictionnaireMontage(c.Parametres).GetByteArray(u"AContenuJpegSignature"),
            (std::vector<uint8_t>{0xFF, 0xD8, 0x01}));
  EXPECT_TRUE(m.Evenements.empty());

  // Rolled back: the first image again.
  i.SetContenuJpegCachet(Image({7}));
  // The rollback must undo both images, including the second one, changed after the snapshot was
  // counted.
  t->Rollback();
  EXPECT_EQ(*i.GetContenuJpegSignature(), (std::vector<uint8_t>{0xFF, 0xD8, 0x01}));
  // The image that was null before the transaction comes back as an empty array, not as a null
  // handle, so code that tests for "no image" has to accept both.
  EXPECT_TRUE(i.GetContenuJpegCachet()->empty());
}

TEST(ParametresIdentite, CorpsEtRejeu) {
  auto i = IdentiteNeuve();
  i->SetContenuJpegSignatureAdj(Image({1, 2}));
  i->SetContenuJpegCachet(Image({3}));
  // Each image is a four-byte length, low byte first, then its bytes: 0 for the signature, 2 then
  // 1 2 for the next image, 1 then 3 for the last. That makes 15 bytes.
  const std::vector<uint8_t> LAttendu = {0, 0, 0, 0, 2, 0, 0, 0, 1, 2, 1, 0, 0, 0, 3};
  EXPECT_EQ(CorpsIdentite(*i), LAttendu);
  auto j = IdentiteNeuve();
  LireCorpsIdentite(*j, LAttendu);
  EXPECT_EQ(*j->GetContenuJpegSignatureAdj(), (std::vector<uint8_t>{1, 2}));
  EXPECT_EQ(*j->GetContenuJpegCachet(), (std::vector<uint8_t>{3}));

  // A cut body changes nothing.
  for (size_t n : {size_t{0}, size_t{6}, LAttendu.size() - 1}) {
    // The lengths 0, 6 and 14 stop the body before the first length, in the middle of the second
    // length, and just before the last image's single byte.
    SCOPED_TRACE(n);
    auto k = IdentiteNeuve();
    // The whole body carries an empty signature. Starting from {9} shows any image assigned before
    // the read has succeeded to its end.
    k->SetContenuJpegSignature(Image({9}));
    const std::vector<uint8_t> LCoupe(LAttendu.begin(),
                                      LAttendu.begin() + static_cast<std::ptrdiff_t>(n));
    EXPECT_THROW(LireCorpsIdentite(*k, LCoupe), Exception);
    EXPECT_EQ(*k->GetContenuJpegSignature(), std::vector<uint8_t>{9});
    EXPECT_EQ(k->GetContenuJpegCachet(), nullptr);
  }

  // Replayed, each image from its own key; other numbers do nothing; a
  // value of another kind is refused.
  TMontageJeu<TParametresIdentite> m(IdentiteNeuve());
  TypeTableauParametres t{CreerParametreByteArray({5, 6}, u"AContenuJpegCachet")};
  m.Jeu->RestaurerParametre(TParametresIdentite::NoContenuJpegCachet, DictionnaireMontage(t));
  EXPECT_EQ(*m.Jeu->GetContenuJpegCachet(), (std::vector<uint8_t>{5, 6}));
  m.Jeu->RestaurerParametre(14, DictionnaireMontage(t));
  m.Jeu->RestaurerParametre(18, DictionnaireMontage(t));
  // The one record comes from the replay of the right number: a replayed image is recorded like a
  // direct change, and numbers 14 and 18 add nothing although the table holds a valid image.
  EXPECT_EQ(m.Persistance->Commandes.size(), 1u);
  TypeTableauParametres LMauvais{CreerParametreString(u"x", u"AContenuJpegSignature")};
  EXPECT_THROW(m.Jeu->RestaurerParametre(TParametresIdentite::NoContenuJpegSignature,
                                         DictionnaireMontage(LMauvais)),
               Exception);
  // A missing key is refused like a value of the wrong kind; it is not taken as an empty image.
  EXPECT_THROW(m.Jeu->RestaurerParametre(TParametresIdentite::NoContenuJpegSignature,
                                         DictionnaireMontage({})),
               Exception);
  EXPECT_EQ(m.Jeu->GetContenuJpegSignature(), nullptr);
}

}  // namespace tessaron
