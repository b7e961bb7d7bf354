// The contact and statistics settings of a new base, and the checks every
// set passes.
#include <gtest/gtest.h>

#include "school/model/settings/ParametresContact.h"
#include "school/model/settings/ParametresStatistiques.h"
#include "school/model/settings/tests/HarnaisParametres.h"

namespace tessaron {

namespace parametres_contact_test {

using namespace harnais_parametres;

IPtr<TParametresContact> ContactNeuf() {
  auto c = Nouveau<TParametresContact>(true);
  c->InitialiserValeursParDefaut();
  return c;
}

IPtr<TParametresStatistiques> StatistiquesNeuves() {
  auto s = Nouveau<TParametresStatistiques>(true);
  s->InitialiserValeursParDefaut();
  return s;
}

}  // namespace parametres_contact_test

using namespace parametres_contact_test;

TEST(ParametresContact, NouvelleBaseFrance) {
  auto c = ContactNeuf();
  EXPECT_EQ(c->GetIndicatifTelephonique(), u"+33");
  // A text is stored as its byte count in four little-endian bytes, then its bytes: 3, then "+33".
  const std::vector<uint8_t> LAttendu = {0x03, 0x00, 0x00, 0x00, '+', '3', '3'};
  EXPECT_EQ(Corps(*c), LAttendu);
  auto s = StatistiquesNeuves();
  EXPECT_TRUE(s->GetCompterTrousAutourDPProf());
  EXPECT_TRUE(s->GetCompterTrousAutourDPClasse());
  EXPECT_EQ(Corps(*s), (std::vector<uint8_t>{0x01, 0x01}));
}

TEST(ParametresContact, RejeuDuPrefixe) {
  TMontage m(ContactNeuf());
  auto& c = static_cast<TParametresContact&>(*m.Jeu);
  c.SetIndicatifTelephonique(u"+262");
  // Fatal, since Commandes[0] is read next. Going from "+33" to "+262" is one change and so one
  // command.
  ASSERT_EQ(m.Persistance->Commandes.size(), 1u);
  EXPECT_EQ(
      Dictionnaire(m.Persistance->Commandes[0].Parametres).GetString(u"AIndicatifTelephonique"),
      u"+262");
  // A value of another kind is refused, the set unchanged.
  TypeTableauParametres t{CreerParametreInteger(33, u"AIndicatifTelephonique")};
  // The number and the key are right and only the kind is wrong: 33 arrives as an Integer where a
  // text is expected. The prefix set before, "+262", has to survive, not the default.
  EXPECT_THROW(c.RestaurerParametre(TParametresContact::NoIndicatifTelephonique, Dictionnaire(t)),
               Exception);
  EXPECT_EQ(c.GetIndicatifTelephonique(), u"+262");
}

TEST(ParametresContact, PassentLeHarnaisDesJeux) {
  {
    SCOPED_TRACE("contact");
    // 7 bytes: 4 for the length and 3 for "+33", so a longer default prefix changes this number.
    VerifierJeu([] { return IPtr<TParametresDecrits>(ContactNeuf()); }, 7);
  }
  {
    SCOPED_TRACE("statistics");
    // One byte for each of the two Booleans.
    VerifierJeu([] { return IPtr<TParametresDecrits>(StatistiquesNeuves()); }, 2);
  }
}

}  // namespace tessaron
