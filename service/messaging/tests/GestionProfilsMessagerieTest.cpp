// The messaging profiles: the name check, identifiers, what a save and a
// restart keep, the older version of the element, and texts that cannot be
// read.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "database/ChiffrementCorva.h"
#include "essais/DossierEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Guid.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "service/messaging/GestionProfilsMessagerie.h"

namespace tessaron {
namespace {

class ProfilsMessagerie : public essai::DossierEssai {
 protected:
  IPtr<TPersistanceParametresApplicatif> Fichier() {
    return Nouveau<TPersistanceParametresApplicatif>(CheminU("Tessaron.xcfg"));
  }
  IPtr<TPersistanceParametresApplicatif> Fichier(const std::string& AEnfants) {
    Ecrire("Tessaron.xcfg",
           "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROOT>" + AEnfants + "</ROOT>");
    return Fichier();
  }
  // A profile with every field set.
  static TypeProfilMessagerie Profil(const UString& ANom) {
    TypeProfilMessagerie p;
    p.Identifiant = u"ignoré";
    p.Nom = ANom;
    TypeParametresSmtp& s = p.Parametres;
    s.Confirmes = true;
    s.NomServeur = u"smtp.exemple.fr";
    s.PortTcpServeur = 587;
    s.NomExpediteur = u"Secrétariat";
    s.AdresseExpediteur = u"secretariat@exemple.fr";
    s.AdresseReponse = u"reponse@exemple.fr";
    s.ConserverUneCopie = true;
    s.AdresseDesCopies = u"copies@exemple.fr";
    s.TousEnCopieCachee = true;
    s.AvecAuthentification = true;
    s.Identifiant.SetEnClair(u"compte.smtp");
    s.MotDePasse.SetEnClair(u"Sécret 42");
    s.TLSImplicite = true;
    s.IgnorerStartTls = true;
    s.TimeOut = 30000;
    return p;
  }
  static UString Erreur(const std::function<void()>& AAppel) {
    try {
      AAppel();
    } catch (const Exception& e) {
      return e.Message();
    }
    return u"(aucune erreur)";
  }
  std::string Contenu() { return Lire("Tessaron.xcfg"); }
};

// Names compare without regard to case against every other profile: an add
// clashes with any, a modification not with its own profile. A refusal
// leaves the list and the file as they were.
TEST_F(ProfilsMessagerie, NomUniqueSansEgardALaCasse) {
  IPtr<TGestionProfilsMessagerie> g = Nouveau<TGestionProfilsMessagerie>(Fichier());
  g->AjouterProfil(Profil(u"SMTP"));
  g->AjouterProfil(Profil(u"Autre"));
  const TArrayProfilMessagerie LAvant = g->RecupererListe();
  ASSERT_EQ(LAvant.size(), 2u);
  const std::string LFichier = Contenu();
  const UString LSmtp = LAvant[0].Nom == u"SMTP" ? LAvant[0].Identifiant : LAvant[1].Identifiant;
  const UString LAutre = LAvant[0].Nom == u"SMTP" ? LAvant[1].Identifiant : LAvant[0].Identifiant;
  EXPECT_EQ(Erreur([&] { g->AjouterProfil(Profil(u"Smtp")); }),
            u"Un profil de messagerie existe déjà avec ce nom (Smtp)");
  EXPECT_EQ(Erreur([&] { g->ModifierProfil(LAutre, Profil(u"smtp")); }),
            u"Un profil de messagerie existe déjà avec ce nom (smtp)");
  EXPECT_EQ(g->RecupererListe().size(), 2u);
  EXPECT_EQ(Contenu(), LFichier);
  // To its own name, in another case.
  EXPECT_EQ(Erreur([&] { g->ModifierProfil(LSmtp, Profil(u"Smtp")); }), u"(aucune erreur)");
  // Under an identifier not there: added.
  EXPECT_EQ(Erreur([&] { g->ModifierProfil(u"{NOUVEAU}", Profil(u"Troisième")); }),
            u"(aucune erreur)");
  EXPECT_EQ(g->RecupererListe().size(), 3u);
}

// An added profile gets a new upper-case braced GUID, whatever it held.
TEST_F(ProfilsMessagerie, NouvelIdentifiant) {
  IPtr<TGestionProfilsMessagerie> g = Nouveau<TGestionProfilsMessagerie>(Fichier());
  g->AjouterProfil(Profil(u"Un"));
  g->AjouterProfil(Profil(u"Deux"));
  const TArrayProfilMessagerie l = g->RecupererListe();
  ASSERT_EQ(l.size(), 2u);
  EXPECT_NE(l[0].Identifiant, l[1].Identifiant);
  for (const TypeProfilMessagerie& p : l) {
    TGUID LGuid;
    EXPECT_TRUE(TGUID::EssayerDepuisTexte(p.Identifiant, LGuid)) << VersUtf8(p.Identifiant);
    EXPECT_EQ(p.Identifiant, LGuid.VersTexte());
  }
}

// Saved and read again by a new manager (a restart): the stored fields come
// back, the sender and copy settings do not; login and password are never
// written in clear. Deleting an identifier that is not there still saves.
TEST_F(ProfilsMessagerie, CeQuUnRedemarrageGarde) {
  {
    IPtr<TGestionProfilsMessagerie> g = Nouveau<TGestionProfilsMessagerie>(Fichier());
    g->AjouterProfil(Profil(u"Principal"));
  }
  const std::string LFichier = Contenu();
  EXPECT_NE(LFichier.find("<PROFILSMESSAGERIE VERSION=\"2\">"), std::string::npos);
  EXPECT_EQ(LFichier.find("compte.smtp"), std::string::npos);
  EXPECT_EQ(LFichier.find("cret 42"), std::string::npos);
  IPtr<TGestionProfilsMessagerie> g = Nouveau<TGestionProfilsMessagerie>(Fichier());
  const TArrayProfilMessagerie l = g->RecupererListe();
  ASSERT_EQ(l.size(), 1u);
  const TypeParametresSmtp& s = l[0].Parametres;
  EXPECT_EQ(l[0].Nom, u"Principal");
  EXPECT_EQ(s.NomServeur, u"smtp.exemple.fr");
  EXPECT_EQ(s.PortTcpServeur, 587);
  EXPECT_TRUE(s.AvecAuthentification);
  EXPECT_EQ(s.Identifiant.GetEnClair(), u"compte.smtp");
  EXPECT_EQ(s.MotDePasse.GetEnClair(), u"Sécret 42");
  EXPECT_TRUE(s.TLSImplicite);
  EXPECT_TRUE(s.IgnorerStartTls);
  EXPECT_EQ(s.TimeOut, 30000u);
  // Not stored.
  EXPECT_FALSE(s.Confirmes);
  EXPECT_EQ(s.NomExpediteur, u"");
  EXPECT_EQ(s.AdresseExpediteur, u"");
  EXPECT_EQ(s.AdresseReponse, u"");
  EXPECT_FALSE(s.ConserverUneCopie);
  EXPECT_EQ(s.AdresseDesCopies, u"");
  EXPECT_FALSE(s.TousEnCopieCachee);
  // So a profile read back cannot send until its sender is given again.
  EXPECT_TRUE(s.SontIncomplets());

  Ecrire("Tessaron.xcfg", "");
  EXPECT_EQ(Erreur([&] { g->SupprimerProfil(u"{ABSENT}"); }), u"(aucune erreur)");
  EXPECT_NE(Contenu().find("Principal"), std::string::npos);
  g->SupprimerProfil(l[0].Identifiant);
  EXPECT_TRUE(g->RecupererListe().empty());
  EXPECT_EQ(Contenu().find("Principal"), std::string::npos);
}

// The record's own check, on its encrypted login and password: a complete
// profile sends; authentication with an empty password does not, even with
// every server field filled; without authentication the login is not needed.
TEST_F(ProfilsMessagerie, ParametresIncomplets) {
  TypeParametresSmtp s = Profil(u"P").Parametres;
  EXPECT_FALSE(s.SontIncomplets());
  s.MotDePasse.SetEnClair(u"");
  EXPECT_TRUE(s.SontIncomplets());
  s.AvecAuthentification = false;
  s.Identifiant = {};
  EXPECT_FALSE(s.SontIncomplets());
  s.ConserverUneCopie = true;
  s.AdresseDesCopies.clear();
  EXPECT_TRUE(s.SontIncomplets());
}

// The accessor answers the manager registered in the locator, nil without.
TEST_F(ProfilsMessagerie, AccesseurDuLocalisateur) {
  EXPECT_FALSE(ExtensionGestionProfilsMessagerie());
  IPtr<TGestionProfilsMessagerie> g = Nouveau<TGestionProfilsMessagerie>(Fichier());
  TInscriptionExtensions LInscription(IGestionProfilsMessagerie::IID, IPtr<IInterface>(g));
  IPtr<IGestionProfilsMessagerie> LTrouve = ExtensionGestionProfilsMessagerie();
  ASSERT_TRUE(LTrouve);
  LTrouve->AjouterProfil(Profil(u"Par le localisateur"));
  EXPECT_EQ(g->RecupererListe().size(), 1u);
}

// The hexadecimal of an older stored password: a salt, then the UTF-16
// text under the keystream.
std::string AncienMotDePasse(UStringView ATexte) {
  std::vector<uint8_t> LDonnees(24, 0);
  for (size_t i = 0; i < ATexte.size() && 2 * i + 1 < LDonnees.size(); ++i) {
    LDonnees[2 * i] = uint8_t(ATexte[i] & 0xFF);
    LDonnees[2 * i + 1] = uint8_t(ATexte[i] >> 8);
  }
  const std::vector<uint8_t> LSel = {5, 6, 7, 8};
  std::vector<uint8_t> r = LSel;
  r.resize(28);
  TChiffrementCorva::AppliquerFluxCle(LDonnees.data(), r.data() + 4, LDonnees.size(), LSel);
  std::string h;
  for (uint8_t o : r) h += "0123456789ABCDEF"[o >> 4], h += "0123456789ABCDEF"[o & 15];
  return h;
}

// Version 1: the login in clear (trimmed, mode 0), the password in the older
// form; the next save writes version 2 in the text forms.
TEST_F(ProfilsMessagerie, Version1LuepuisEcriteEn2) {
  IPtr<TGestionProfilsMessagerie> g = Nouveau<TGestionProfilsMessagerie>(
      Fichier("<PROFILSMESSAGERIE "
              "VERSION=\"1\"><PROFIL><IDENTIFIANTPROFIL>{A}</IDENTIFIANTPROFIL><NOM>Ancien</NOM>"
              "<IDENTIFIANT> Compte </IDENTIFIANT><MOTDEPASSE>" +
              AncienMotDePasse(u"Vieux") +
              "</MOTDEPASSE><PORTIPSERVEUR>25</PORTIPSERVEUR></PROFIL>"
              "<PROFIL><IDENTIFIANTPROFIL>{B}</IDENTIFIANTPROFIL><NOM>Illisible</NOM>"
              "<MOTDEPASSE>ZZ</MOTDEPASSE></PROFIL></PROFILSMESSAGERIE>"));
  TArrayProfilMessagerie l = g->RecupererListe();
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].Parametres.Identifiant.GetEnClair(), u"Compte");
  EXPECT_EQ(l[0].Parametres.Identifiant.FModeComparaison, 0u);
  EXPECT_EQ(l[0].Parametres.MotDePasse.GetEnClair(), u"Vieux");
  EXPECT_EQ(l[0].Parametres.PortTcpServeur, 25);
  EXPECT_EQ(l[1].Parametres.MotDePasse.GetEnClair(), u"");
  g->SupprimerProfil(u"{B}");
  EXPECT_NE(Contenu().find("<PROFILSMESSAGERIE VERSION=\"2\">"), std::string::npos);
  l = Nouveau<TGestionProfilsMessagerie>(Fichier())->RecupererListe();
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0].Parametres.MotDePasse.GetEnClair(), u"Vieux");
  EXPECT_EQ(l[0].Parametres.Identifiant.GetEnClair(), u"Compte");
}

// Texts that cannot be read give empty or zero values; a section without
// version reads the text forms; Relire keeps the profiles the file lacks.
TEST_F(ProfilsMessagerie, TextesIllisiblesEtRelecture) {
  TypeLoginChiffre LLogin;
  LLogin.SetEnClair(u"lu");
  IPtr<IPersistanceParametresApplicatif> f = Fichier(
      "<PROFILSMESSAGERIE><PROFIL><IDENTIFIANTPROFIL>{A}</IDENTIFIANTPROFIL>"
      "<IDENTIFIANT>" +
      VersUtf8(LLogin.VersChaine()) +
      "</IDENTIFIANT><MOTDEPASSE>0G00000000</MOTDEPASSE>"
      "<PORTIPSERVEUR>70000</PORTIPSERVEUR><TIMEOUT>-5</TIMEOUT><TLSIMPLICITE>TRUE</TLSIMPLICITE>"
      "<IGNORERSTARTTLS>oui</IGNORERSTARTTLS></PROFIL></PROFILSMESSAGERIE>");
  IPtr<TGestionProfilsMessagerie> g = Nouveau<TGestionProfilsMessagerie>(f);
  TArrayProfilMessagerie l = g->RecupererListe();
  ASSERT_EQ(l.size(), 1u);
  const TypeParametresSmtp& s = l[0].Parametres;
  EXPECT_EQ(s.Identifiant.GetEnClair(), u"lu");
  EXPECT_EQ(s.MotDePasse.GetEnClair(), u"");
  EXPECT_EQ(s.PortTcpServeur, 0);
  EXPECT_EQ(s.TimeOut, 0u);
  EXPECT_TRUE(s.TLSImplicite);
  EXPECT_FALSE(s.IgnorerStartTls);
  EXPECT_EQ(l[0].Nom, u"");
  g->ModifierProfil(u"{B}", Profil(u"Ajouté"));
  Ecrire("Tessaron.xcfg",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROOT><PROFILSMESSAGERIE VERSION=\"2\"><PROFIL>"
         "<IDENTIFIANTPROFIL>{A}</IDENTIFIANTPROFIL><NOM>Relu</NOM></PROFIL></PROFILSMESSAGERIE></"
         "ROOT>");
  f->Charger();
  g->Relire();
  l = g->RecupererListe();
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].Nom, u"Relu");
  EXPECT_EQ(l[1].Nom, u"Ajouté");
}

}  // namespace
}  // namespace tessaron
