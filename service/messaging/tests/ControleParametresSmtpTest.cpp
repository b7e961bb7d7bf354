// Which SMTP parameters are incomplete, the encrypted login and password
// looked at only for emptiness.
#include <gtest/gtest.h>

#include "service/messaging/ControleParametresSmtp.h"

namespace tessaron {
namespace controle_parametres_smtp_test {

// The fields of TypeParametresSmtp, in its order.
struct TParametresSmtpEssai {
  // The defaults make a complete record, so each case below changes only what it is about.
  // AdresseReponse and AdresseDesCopies may stay empty, since no copy is kept.
  bool Confirmes = true;
  UString NomServeur = u"smtp.lycee.fr";
  uint16_t PortTcpServeur = 587;
  UString NomExpediteur = u"Vie scolaire";
  UString AdresseExpediteur = u"vs@lycee.fr";
  UString AdresseReponse;
  bool ConserverUneCopie = false;
  UString AdresseDesCopies;
  bool TousEnCopieCachee = false;
  bool AvecAuthentification = true;
  TypeLoginChiffre Identifiant;
  TypeMotDePasseChiffre MotDePasse;
  bool TLSImplicite = false;
  bool IgnorerStartTls = false;
  uint32_t TimeOut = 0;
  TParametresSmtpEssai() {
    // The encrypted fields need a call to be filled: left as constructed, they count as empty.
    Identifiant.SetEnClair(u"vs");
    MotDePasse.SetEnClair(u"Secret-1");
  }
};

// A login of one space and a password of five undecipherable bytes both count as empty, though
// neither field is without content.
TEST(ControleParametresSmtp, Incomplets) {
  struct TCas {
    const char* Nom;
    // A plain function pointer is enough, as the lambdas capture nothing.
    void (*Modifier)(TParametresSmtpEssai&);
    bool Incomplets;
  } LCas[] = {
      {"complets", [](TParametresSmtpEssai&) {}, false},
      {"non confirmés", [](TParametresSmtpEssai& p) { p.Confirmes = false; }, true},
      {"sans serveur", [](TParametresSmtpEssai& p) { p.NomServeur.clear(); }, true},
      {"port 0", [](TParametresSmtpEssai& p) { p.PortTcpServeur = 0; }, true},
      {"sans expéditeur", [](TParametresSmtpEssai& p) { p.NomExpediteur.clear(); }, true},
      {"sans adresse", [](TParametresSmtpEssai& p) { p.AdresseExpediteur.clear(); }, true},
      {"copie sans adresse", [](TParametresSmtpEssai& p) { p.ConserverUneCopie = true; }, true},
      {"copie avec adresse",
       [](TParametresSmtpEssai& p) {
         p.ConserverUneCopie = true;
         p.AdresseDesCopies = u"copie@lycee.fr";
       },
       false},
      {"mot de passe vide", [](TParametresSmtpEssai& p) { p.MotDePasse.SetEnClair(u""); }, true},
      {"mot de passe jamais donné", [](TParametresSmtpEssai& p) { p.MotDePasse = {}; }, true},
      {"mot de passe indéchiffrable",
       [](TParametresSmtpEssai& p) { p.MotDePasse.FValeurChiffree.assign(5, 0xFF); }, true},
      {"identifiant vide", [](TParametresSmtpEssai& p) { p.Identifiant.SetEnClair(u" "); }, true},
      {"sans authentification, identifiant vide",
       [](TParametresSmtpEssai& p) {
         // With authentication off, neither the login nor the password is looked at, even when
         // never given.
         p.AvecAuthentification = false;
         p.Identifiant = {};
         p.MotDePasse = {};
       },
       false},
      {"champs non regardés",
       [](TParametresSmtpEssai& p) {
         p.AdresseReponse.clear();
         p.TousEnCopieCachee = true;
         p.TLSImplicite = p.IgnorerStartTls = true;
       },
       false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // A new record for each case, so no change carries over to the next.
    TParametresSmtpEssai p;
    c.Modifier(p);
    // The check accepts this test type, unrelated to TypeParametresSmtp, because it relies on the
    // field names alone.
    EXPECT_EQ(ParametresSmtpIncomplets(p), c.Incomplets);
  }
}

}  // namespace controle_parametres_smtp_test
}  // namespace tessaron
