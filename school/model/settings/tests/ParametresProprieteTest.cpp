// The base properties: the checks of all sets, the random identifier of a
// new base, and the unstored values that a rollback restores although they
// are never written to the base file.
#include <gtest/gtest.h>

#include <vector>

#include "school/model/settings/ParametresPropriete.h"
#include "school/model/settings/tests/HarnaisParametres.h"

namespace tessaron {

namespace parametres_propriete_test {

using namespace harnais_parametres;

// Returns the general type so that it can be handed to VerifierJeu as it is; tests that need the
// setters cast back. Each call draws a new base identifier.
IPtr<TParametresDecrits> NouvellesProprietes() {
  auto p = Nouveau<TParametresPropriete>(true);
  p->InitialiserValeursParDefaut();
  return p;
}

}  // namespace parametres_propriete_test

using namespace parametres_propriete_test;

TEST(ParametresPropriete, PasseLeHarnaisDesJeux) {
  // Fixes the random draw while the object lives, so that all sets made by the harness get the
  // same identifier and their bodies can be compared.
  TSourceAleatoirePropriete LAlea([] { return 1234u; });
  VerifierJeu(NouvellesProprietes, 32);
}

TEST(ParametresPropriete, IdentifiantDUneNouvelleBase) {
  struct TCas {
    uint32_t Tire;
    uint32_t Identifiant;
  };
  // The identifier is the draw modulo 65535, so 65535 itself is never given: 65535 becomes 0 and
  // 70000 becomes 70000 - 65535 = 4465.
  const TCas LCas[] = {
      {0, 0}, {65534, 65534}, {65535, 0}, {0xFFFFFFFF, 0xFFFFFFFFu % 65535}, {70000, 4465}};
  for (const auto& c : LCas) {
    TSourceAleatoirePropriete LAlea([&c] { return c.Tire; });
    // The set joins the fixture before its defaults are given, so an event or a record caused by
    // the initialisation would be seen here.
    TMontage m(Nouveau<TParametresPropriete>(true));
    auto& p = static_cast<TParametresPropriete&>(*m.Jeu);
    p.InitialiserValeursParDefaut();
    EXPECT_EQ(p.GetIdentificateurBase(), c.Identifiant) << c.Tire;
    EXPECT_TRUE(m.Evenements.empty());
    EXPECT_TRUE(m.Persistance->Commandes.empty());
  }
  // The system's generator, drawn a few times, stays below 65535.
  for (int i = 0; i < 20; ++i) {
    auto p = Nouveau<TParametresPropriete>(true);
    p->InitialiserValeursParDefaut();
    EXPECT_LT(p->GetIdentificateurBase(), 65535u);
  }
  // A later change notifies.
  TSourceAleatoirePropriete LAlea([] { return 5u; });
  TMontage m(NouvellesProprietes());
  // The fixed draw gave 5, so 6 is a real change.
  static_cast<TParametresPropriete&>(*m.Jeu).SetIdentificateurBase(6);
  EXPECT_EQ(m.Evenements, std::vector<UString>{u"ApresModification/PARIDENTIFICATEUR"});
}

TEST(ParametresPropriete, InitialisationGardeLesAutresValeurs) {
  auto p = Nouveau<TParametresPropriete>(true);
  p->SetProfesseurProprietaire(7);
  p->SetDateCNIL(TDateTime(45000.0));
  p->SetDateDerniereMAJSMS(TDateTime(45001.0));
  p->SetCarteIdentite(u"carte");
  p->SetDateDerniereModification(TDateTime(45002.0));
  p->SetNomSystemeBase(u"systeme");
  // The call resets part of the set: the owner, the CNIL date and the system name keep their
  // values, while the SMS date, the date of last change and the identity card are cleared.
  p->InitialiserValeursParDefaut();
  EXPECT_EQ(p->GetProfesseurProprietaire(), 7u);
  EXPECT_EQ(p->GetDateCNIL().Valeur, 45000.0);
  EXPECT_EQ(p->GetNomSystemeBase(), u"systeme");
  EXPECT_EQ(p->GetDateDerniereMAJSMS().Valeur, 0.0);
  EXPECT_EQ(p->GetDateDerniereModification().Valeur, 0.0);
  EXPECT_TRUE(p->GetCarteIdentite().empty());
}

TEST(ParametresPropriete, ValeursNonStockeesRestaureesParLeRollback) {
  struct TCas {
    const char* Nom;
    std::function<void(TParametresPropriete&)> Modifier;
  };
  // One setter per value kept out of the base file. Each assigns something other than the value in
  // place, since an equal value would take no snapshot.
  const TCas LCas[] = {
      {"DateDerniereModification",
       [](TParametresPropriete& p) { p.SetDateDerniereModification(TDateTime(45100.5)); }},
      {"CarteIdentite", [](TParametresPropriete& p) { p.SetCarteIdentite(u"nouvelle carte"); }},
      {"TypeLecteur", [](TParametresPropriete& p) { p.SetTypeLecteur(3); }},
      {"NomSystemeBase", [](TParametresPropriete& p) { p.SetNomSystemeBase(u"SYS"); }},
      {"FlagSysteme", [](TParametresPropriete& p) { p.SetFlagSysteme(0x80000001u); }},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TMontage m(NouvellesProprietes());
    auto& p = static_cast<TParametresPropriete&>(*m.Jeu);
    // Set before the transaction, so the rollback must bring back this text rather than the empty
    // default.
    p.SetCarteIdentite(u"carte");
    const auto LCorps = Corps(p);
    // The flag true asks for the snapshot form, which adds the unstored values after the body.
    const auto LInstantane = Corps(p, true);
    auto t = m.Base->DebuterTransaction(0);
    c.Modifier(p);
    EXPECT_EQ(NbInfos(t), 1);
    // Never in the body, never recorded nor notified.
    EXPECT_EQ(Corps(p), LCorps);
    EXPECT_TRUE(m.Persistance->Commandes.empty());
    EXPECT_TRUE(m.Evenements.empty());
    // Proves that the change reached the snapshot form; without it the equality after the rollback
    // would hold even if nothing had changed.
    EXPECT_NE(Corps(p, true), LInstantane);
    t->Rollback();
    EXPECT_EQ(Corps(p, true), LInstantane);
    EXPECT_EQ(p.GetCarteIdentite(), u"carte");
  }
  // The same value takes no snapshot.
  TMontage m(NouvellesProprietes());
  auto& p = static_cast<TParametresPropriete&>(*m.Jeu);
  auto t = m.Base->DebuterTransaction(0);
  p.SetCarteIdentite(u"");
  p.SetFlagSysteme(0);
  EXPECT_EQ(NbInfos(t), 0);
  t->Rollback();
}

TEST(ParametresPropriete, InstantaneApresLeCorps) {
  // 0x0102 has two different bytes, so the order shows: the snapshot starts with 2, 1, 0, 0.
  TSourceAleatoirePropriete LAlea([] { return 0x0102u; });
  auto p = Nouveau<TParametresPropriete>(true);
  p->InitialiserValeursParDefaut();
  p->SetCarteIdentite(u"ab");
  // A negative value checks the signed storage: -2 is written FE FF FF FF.
  p->SetTypeLecteur(-2);
  p->SetFlagSysteme(9);
  const auto LInstantane = Corps(*p, true);
  // After the 32 bytes of the body come 8 for the date, 4 + 2 for "ab", 4 for the reader kind, 4
  // for the length of the empty system name and 4 for the flag: 58 in all. The values start at 40,
  // past the date.
  ASSERT_EQ(LInstantane.size(), 32u + 8 + (4 + 2) + 4 + 4 + 4);
  EXPECT_EQ(std::vector<uint8_t>(LInstantane.begin(), LInstantane.begin() + 4),
            (std::vector<uint8_t>{2, 1, 0, 0}));
  // Date of last change, identity card, reader kind, system name, flag.
  EXPECT_EQ(
      std::vector<uint8_t>(LInstantane.begin() + 40, LInstantane.end()),
      (std::vector<uint8_t>{2, 0, 0, 0, 'a', 'b', 0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 9, 0, 0, 0}));
  // Read back into another set, every value returns.
  auto q = Nouveau<TParametresPropriete>(true);
  TMemoryStream flux(LInstantane);
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &flux);
  // The rollback reader is the counterpart of the snapshot form. q was given no defaults, so the
  // values checked below can only come from these bytes.
  q->DeserialiserPourRollback(f.get(), nullptr);
  EXPECT_EQ(q->GetIdentificateurBase(), 0x0102u);
  EXPECT_EQ(q->GetCarteIdentite(), u"ab");
  EXPECT_EQ(q->GetTypeLecteur(), -2);
  EXPECT_EQ(q->GetFlagSysteme(), 9u);
}

}  // namespace tessaron
