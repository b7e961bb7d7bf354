// The single-user settings: defaults, password changes (what is recorded
// and what is not), rollback of passwords, digests and rights, the second
// copy of right 11, and the rights of a logged user by mode.
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/noyau/Exceptions.h"
#include "school/model/core/tests/MontageJeuParametres.h"
#include "school/model/settings/ParametresMonoposte.h"

namespace tessaron {

namespace parametres_monoposte_test {

using namespace montage_jeu_parametres;
using TMontageMono = TMontageJeu<TParametresMonoposte>;

// Gives a set with its defaults and no password for either mode.
IPtr<TParametresMonoposte> MonoposteNeuf() {
  auto p = Nouveau<TParametresMonoposte>(true);
  p->InitialiserValeursParDefaut();
  return p;
}

// Two calls with the same text give different encrypted values, because of the salt. A test that
// must set the very same password twice has to keep the result in a variable.
TypeMotDePasseChiffre MotDePasse(UStringView AClair) {
  TypeMotDePasseChiffre m;
  m.SetEnClair(AClair);
  return m;
}

// True when ATexte appears in the bytes as UTF-8 or as UTF-16.
bool Contient(const std::vector<uint8_t>& AOctets, const UString& ATexte) {
  // ATexte must not be empty, since std::search finds an empty sequence at the start of any
  // non-empty bytes.
  const std::string u8 = VersUtf8(ATexte);
  if (std::search(AOctets.begin(), AOctets.end(), u8.begin(), u8.end()) != AOctets.end())
    return true;
  std::vector<uint8_t> u16;
  for (char16_t c : ATexte) {
    // Low byte first: the letter T, 0x54, is searched as 54 00.
    u16.push_back(static_cast<uint8_t>(c & 0xFF));
    u16.push_back(static_cast<uint8_t>(c >> 8));
  }
  return std::search(AOctets.begin(), AOctets.end(), u16.begin(), u16.end()) != AOctets.end();
}

}  // namespace parametres_monoposte_test

using namespace parametres_monoposte_test;

TEST(ParametresMonoposte, ValeursParDefaut) {
  auto p = MonoposteNeuf();
  EXPECT_EQ(p->NumeroMode(), 0);
  EXPECT_TRUE(p->MotDePasse(1).FValeurChiffree.empty());
  EXPECT_TRUE(p->MotDePasse(2).FValeurChiffree.empty());
  const auto& g = p->AutorisationsGenerales();
  // Of the eleven general rights, index 8 is the one that starts refused.
  for (size_t k = 0; k < 11; ++k) EXPECT_EQ(g.Droits[k], k != 8) << k;
  EXPECT_EQ(g.Valeur1, 0u);
  EXPECT_EQ(g.Valeur2, 1u);
  for (int32_t i : {0, 1}) {
    const auto& a = p->AutorisationsMode(i);
    for (size_t k = 0; k < 11; ++k)
      EXPECT_EQ(a.Droits[k], i == 0 && (k < 7 || k == 9)) << i << " " << k;
    EXPECT_EQ(a.Valeur2, 1u);
  }
  // The stored rights of the first mode lack index 12, whereas DroitsModeParDefaut lacks index 13.
  // The last test depends on this difference to tell the two apart.
  const auto& d0 = p->DroitsMode(0);
  for (size_t k = 0; k < 14; ++k) EXPECT_EQ(d0.Droits[k], k != 12) << k;
  EXPECT_EQ(p->DroitsMode(1), (TypeDroitsModeMonoposte{{}, 0, 1}));
  // The two getters count differently: rights and authorisations take an index of 0 or 1,
  // passwords a mode number of 1 or 2. Outside its own range each of these two throws ERangeError.
  EXPECT_THROW(p->DroitsMode(2), ERangeError);
  EXPECT_THROW(p->MotDePasse(0), ERangeError);
}

TEST(ParametresMonoposte, MotDePasseEnregistreSansValeur) {
  TMontageMono m(MonoposteNeuf());
  auto& p = *m.Jeu;
  // Taken as snapshot bytes because an empty command list alone would not reveal a change made
  // without a record. Unlike the getter, the setter ignores an unknown mode without throwing.
  const auto LAvant = Instantane(p);
  // Modes other than 1 and 2: nothing.
  for (int32_t LMode : {0, 3, -1}) p.SetMotDePasse(LMode, MotDePasse(u"Sesame"));
  EXPECT_EQ(Instantane(p), LAvant);
  EXPECT_TRUE(m.Persistance->Commandes.empty());

  // Kept in a variable so that the same encrypted bytes can be set a second time below.
  const auto LMot = MotDePasse(u"Sesame-2026");
  p.SetMotDePasse(2, LMot);
  EXPECT_TRUE(p.MotDePasse(2).MemeValeurQue(u"Sesame-2026"));
  ASSERT_EQ(m.Persistance->Commandes.size(), 1u);
  // A copy, because more commands are added before its parameters are used again for the replay.
  const auto c = m.Persistance->Commandes[0];
  // The number of the change tells which mode's password changed; the single parameter carries an
  // empty value.
  EXPECT_EQ(c.Numero, TParametresMonoposte::NoMotDePasseMode2);
  ASSERT_EQ(c.Parametres.size(), 1u);
  const auto LValeur = DictionnaireMontage(c.Parametres).GetString(u"");
  EXPECT_TRUE(LValeur.empty());
  EXPECT_EQ(LValeur.find(LMot.VersChaine()), UString::npos);
  EXPECT_TRUE(m.Evenements.empty());

  // The same bytes and mode: nothing; the same text under a new salt: a change.
  p.SetMotDePasse(2, LMot);
  EXPECT_EQ(m.Persistance->Commandes.size(), 1u);
  // Mode 1 had no password yet, so this is a change whatever the text, and it is recorded under
  // that mode's own number.
  p.SetMotDePasse(1, MotDePasse(u"Sesame-2026"));
  ASSERT_EQ(m.Persistance->Commandes.size(), 2u);
  EXPECT_EQ(m.Persistance->Commandes[1].Numero, TParametresMonoposte::NoMotDePasseMode1);
  // Never replayed.
  p.RestaurerParametre(0, DictionnaireMontage(c.Parametres));
  EXPECT_TRUE(p.MotDePasse(1).MemeValeurQue(u"Sesame-2026"));
  // Rights are not recorded.
  p.SetDroitsMode(1, DroitsModeComplets());
  p.SetAutorisationsMode(0, {});
  EXPECT_EQ(m.Persistance->Commandes.size(), 2u);
}

TEST(ParametresMonoposte, RollbackDesMotsDePasseEmpreintesEtDroits) {
  TMontageMono m(MonoposteNeuf());
  auto& p = *m.Jeu;
  // Start from values that differ from the defaults, so that a rollback which merely reset the set
  // would fail the comparison.
  p.SetMotDePasse(1, MotDePasse(u"un"));
  p.AffecterEmpreinte(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
  p.AffecterNumeroMode(2);
  const auto LAvant = Instantane(p);
  auto t = m.Base->DebuterTransaction(0);
  p.SetMotDePasse(1, MotDePasse(u"autre"));
  p.SetMotDePasse(2, MotDePasse(u"deux"));
  p.AffecterEmpreinte(1, {});
  p.AffecterEmpreinte(2, {0xFF});
  p.SetDroitsMode(0, DroitsModeComplets());
  p.SetDroitsMode(1, DroitsModeParDefaut());
  TypeAutorisationsModeMonoposte a;
  a.Droits.fill(true);
  a.Valeur1 = 7;
  p.SetAutorisationsMode(1, a);
  // Seven setter calls follow the start of the transaction but a single snapshot is taken: the
  // first change saves the whole set and the later ones rely on it.
  EXPECT_EQ(NbInfos(t), 1);
  t->Rollback();
  EXPECT_EQ(Instantane(p), LAvant);
  EXPECT_TRUE(p.MotDePasse(1).MemeValeurQue(u"un"));
  EXPECT_TRUE(p.MotDePasse(2).FValeurChiffree.empty());
  // The last of the sixteen digest bytes, to show that the digest comes back over its full length
  // after being cleared.
  EXPECT_EQ(p.Empreinte(1)[15], 16);
  EXPECT_EQ(p.Empreinte(2)[0], 0);
  EXPECT_EQ(p.NumeroMode(), 2);
  // Mode 2 returns to its own default, no rights and Valeur2 at 1, not to the DroitsModeParDefaut
  // value given inside the transaction.
  EXPECT_EQ(p.DroitsMode(1), (TypeDroitsModeMonoposte{{}, 0, 1}));
  EXPECT_EQ(p.AutorisationsMode(1).Valeur1, 0u);
}

TEST(ParametresMonoposte, InstantaneOctetParOctet) {
  auto p = MonoposteNeuf();
  TypeAutorisationsModeMonoposte a;
  a.Droits[10] = true;
  // Four different bytes make the byte order visible: the snapshot must hold them as 4, 3, 2, 1.
  a.Valeur1 = 0x01020304;
  p->SetAutorisationsMode(0, a);
  p->AffecterAutorisationsGenerales(a);
  const auto LOctets = Instantane(*p);
  // Mode byte; per mode "00000000" (empty password, mode 0) as a string and
  // 16 bytes; two rights records of 22 bytes; three authorisations of 20.
  const size_t LMotDePasse = 4 + 8 + 16;
  // With each password part at 4 + 8 + 16 = 28 bytes, the total is 1 + 56 + 44 + 60 = 161.
  ASSERT_EQ(LOctets.size(), 1 + 2 * LMotDePasse + 2 * 22 + 3 * 20);
  // 1 + 56 + 44 = 101, the offset of the first authorisation record, which is that of mode 0.
  const size_t LAutorisations = 1 + 2 * LMotDePasse + 2 * 22;
  const std::vector<uint8_t> LPremiere(
      LOctets.begin() + static_cast<std::ptrdiff_t>(LAutorisations),
      LOctets.begin() + static_cast<std::ptrdiff_t>(LAutorisations + 20));
  // Valeur1 sits at offsets 9 to 12. Right 11 is written twice, at offsets 18 and 19, as the last
  // two bytes of the record.
  const std::vector<uint8_t> LAttendue = {0, 0, 0, 0, 0, 0, 0, 0, 0, 4,
                                          3, 2, 1, 0, 0, 0, 0, 0, 1, 1};
  EXPECT_EQ(LPremiere, LAttendue);
  // Right 11 survives a snapshot; it is read from its second copy.
  auto q = MonoposteNeuf();
  LireInstantane(*q, LOctets);
  EXPECT_TRUE(q->AutorisationsMode(0).Droits[10]);
  EXPECT_TRUE(q->AutorisationsGenerales().Droits[10]);
  auto LModifie = LOctets;
  // Clears the first copy, at 101 + 18 = 119. The right must stay granted, since this byte does
  // not decide it when read.
  LModifie[LAutorisations + 18] = 0;
  LireInstantane(*q, LModifie);
  EXPECT_TRUE(q->AutorisationsMode(0).Droits[10]);
  // Clearing the second copy, at offset 120, is what withdraws the right.
  LModifie[LAutorisations + 19] = 0;
  LireInstantane(*q, LModifie);
  EXPECT_FALSE(q->AutorisationsMode(0).Droits[10]);
  // A cut snapshot or a password text that is not one changes nothing.
  auto r = MonoposteNeuf();
  // A password on the target makes a partial read visible: the cut snapshot lacks just its last
  // byte, so both of its passwords are complete and could have been assigned before the failure.
  r->SetMotDePasse(1, MotDePasse(u"garde"));
  const auto LAvant = Instantane(*r);
  EXPECT_THROW(LireInstantane(*r, std::vector<uint8_t>(LOctets.begin(), LOctets.end() - 1)),
               Exception);
  auto LMauvais = LOctets;
  // Offset 5 follows the mode byte and the four-byte length, so it is the first of the eight
  // characters: the text becomes "Z0000000", which is refused as a password.
  LMauvais[5] = 'Z';
  EXPECT_THROW(LireInstantane(*r, LMauvais), Exception);
  EXPECT_EQ(Instantane(*r), LAvant);
}

TEST(ParametresMonoposte, PasDeMotDePasseDansLesEnregistrements) {
  TMontageMono m(MonoposteNeuf());
  const auto LMot = MotDePasse(u"TresSecret42");
  m.Jeu->SetMotDePasse(1, LMot);
  ASSERT_EQ(m.Persistance->Commandes.size(), 1u);
  for (const auto& p : m.Persistance->Commandes[0].Parametres) {
    TMemoryStream flux;
    // Name and value are written out as bytes so that the search covers everything the parameter
    // carries, not just its value.
    auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &flux);
    f->EcrireString(p->GetNom());
    f->EcrireString(DictionnaireMontage({p}).GetString(p->GetNom()));
    EXPECT_FALSE(Contient(flux.Octets(), u"TresSecret42"));
    // The encrypted form must stay out of the record too, not just the clear text.
    EXPECT_FALSE(Contient(flux.Octets(), LMot.VersChaine()));
  }
}

TEST(ParametresMonoposte, DroitsDUnUtilisateurSelonLeMode) {
  auto p = MonoposteNeuf();
  TypeDroitsModeMonoposte d2;
  d2.Droits[3] = true;
  d2.Valeur1 = 4;
  // Index 1 holds the rights of mode 2. The unusual d2, with one right and Valeur1 at 4, cannot be
  // confused with the other expected values.
  p->SetDroitsMode(1, d2);
  const auto LDefaut = DroitsModeParDefaut();
  for (size_t k = 0; k < 14; ++k) EXPECT_EQ(LDefaut.Droits[k], k < 13) << k;
  EXPECT_EQ(LDefaut.Valeur1, 0u);
  EXPECT_EQ(LDefaut.Valeur2, 1u);
  TypeDroitsModeMonoposte LComplets;
  LComplets.Droits.fill(true);
  LComplets.Valeur1 = LComplets.Valeur2 = 52;
  EXPECT_EQ(DroitsModeComplets(), LComplets);

  struct TCas {
    uint32_t Mode;
    TypeDroitsModeMonoposte Attendus;
  };
  // Mode 0 gives the fixed default rights, modes 1 and 2 the stored rights at index mode minus
  // one, and the modes above, tried with 3 and 200, the complete rights.
  const TCas LCas[] = {
      {0, LDefaut}, {1, p->DroitsMode(0)}, {2, d2}, {3, LComplets}, {200, LComplets}};
  for (const auto& c : LCas)
    EXPECT_EQ(DroitsUtilisateurMonoposte(*p, c.Mode), c.Attendus) << c.Mode;
}

}  // namespace tessaron
