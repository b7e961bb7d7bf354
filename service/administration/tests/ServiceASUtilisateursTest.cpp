// The console's users service: a created user can log in from the timetable
// product on the current data server (group, permission, product), refusals
// change nothing and journal nothing, the supervisor and the guest keep their
// passwords, and the remote calls ask the super-user's right.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "database/NetBaseUTI.h"
#include "database/NotificationBaseUtilisateurs.h"
#include "essais/CanalDroitsEssai.h"
#include "essais/InterlocuteurBoucle.h"
#include "essais/JournalEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "invocation/ImplServiceGestionProxies.h"
#include "invocation/NetInvocateurService.h"
#include "service/administration/ServiceASUtilisateurs.h"
#include "service/base/ServiceASGestionUtilisateurs.h"
#include "service/hosting/ProxiesServicesLocauxUTI.h"

namespace tessaron {
namespace test_service_a_s_utilisateurs {

UString Login(const char16_t* AClair) {
  TypeLoginChiffre l;
  l.SetEnClair(AClair);
  return l.VersChaine();
}

UString MotDePasse(const char16_t* AClair) {
  TypeMotDePasseChiffre m;
  m.SetEnClair(AClair);
  return m.VersChaine();
}

UString Message(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (const Exception& e) {
    return e.Message();
  }
  return u"(aucune exception)";
}

UString IdentTexte(uint32_t AIdent) {
  return DepuisUtf8(std::to_string(AIdent));
}

class ServiceASUtilisateursTest : public ::testing::Test {
 protected:
  // The users base with its stored form (a file-less one), which gives it
  // its transactions and its initial articles.
  ServiceASUtilisateursTest() {
    Base = CreerNonCompte<TBaseXiUTI>(0, 0u);
    FNet = Nouveau<TNetBaseUTI>(0u, Base, 0u,
                                IPtr<IPersonnalisationNetBase>(Nouveau<TPersonnalisationBaseUTI>()),
                                &FNotifications);
    IPtr<IErreur> e;
    FNet->TerminerLecture(nullptr, true, e);
    // The users base's services, through which the console writes.
    FNet->SetListeProxies(new TProxiesServicesLocauxUTI(Base));
    Journal = Nouveau<essai::TJournalEssai>();
    FJournal.Ajouter(IAdminJournalEvenement::IID,
                     IPtr<IInterface>(static_cast<IAdminJournalEvenement*>(Journal.get())));
    Service = Nouveau<TServiceASUtilisateurs>(&Liste, Base);
  }
  ~ServiceASUtilisateursTest() override {
    FJournal.Retirer();
    Service = nullptr;
    Liste.Vider();
    FNet->SetListeProxies(nullptr);
    FNet = nullptr;
    Base->Detruire();
  }
  uint32_t AjouterServeurDonnees(const char16_t* ANom) {
    TypeServeurDonnees d;
    d.GUID = d.NomSysteme = ANom;
    return Base->ServeursDonnees()->CreerArticle(d);
  }
  // The counts of users, groups and assignments, and every password.
  std::string Etat() const {
    std::string t = std::to_string(Base->Utilisateurs()->GetNumerosArticles().size()) + "/" +
                    std::to_string(Base->Groupes()->GetNumerosArticles().size()) + "/" +
                    std::to_string(Base->Affectations()->GetNumerosArticles().size());
    for (uint32_t n : Base->Utilisateurs()->GetNumerosArticles())
      t += "|" + VersUtf8(Base->Utilisateurs()->Article(n).MotDePasse.VersChaine());
    return t;
  }

  TGestionnaireInvocateursMultiples FNotifications;
  TBaseXiUTI* Base = nullptr;
  IPtr<TNetBaseUTI> FNet;
  IPtr<essai::TJournalEssai> Journal;
  TInscriptionExtensions FJournal;
  TListeProxiesServicesInvocables Liste;
  IPtr<TServiceASUtilisateurs> Service;
};

TEST_F(ServiceASUtilisateursTest, LUtilisateurCreePeutSeConnecterDepuisLEmploiDuTemps) {
  const uint32_t LServeur = AjouterServeurDonnees(u"DS1");
  const uint32_t n = Service->CreerUtilisateur(Login(u"lea"), MotDePasse(u"Modif-3-ok"));
  TXiUtilisateur* u = Base->Utilisateurs();
  ASSERT_EQ(u->GetUtilisateurParLoginEnClair(u"LEA"), n);
  EXPECT_TRUE(u->Article(n).MotDePasse.MemeValeurQue(u"Modif-3-ok"));
  EXPECT_EQ(u->Article(n).GenreUtilisateur, GU_Standard);
  // What the login asks of his group on the data server.
  TypeGroupeUtilisateurs g;
  ASSERT_NE(Base->Affectations()->LireGroupeUtilisateur(n, LServeur, g), 0u);
  EXPECT_EQ(g.Nom, CNomGroupeUtilisateursConsole);
  EXPECT_EQ(g.Autorisations, GA_Modif);
  EXPECT_TRUE(g.ConnexionAutorisee[GCM_KIV]);
  EXPECT_FALSE(Base->Affectations()->EstAdministrateur(n, LServeur));

  // A second user joins the same group.
  const uint32_t m = Service->CreerUtilisateur(Login(u"marc"), MotDePasse(u"x-secret"));
  EXPECT_EQ(Base->Affectations()->GetGroupeUtilisateur(m, LServeur),
            Base->Affectations()->GetGroupeUtilisateur(n, LServeur));
  // By Ident: neither login nor password in the journal.
  EXPECT_EQ(Journal->Evenements,
            (std::vector<UString>{
                u"HIST/0/Création de l'utilisateur n° " + UString(IdentTexte(u->GetIdent(n))),
                u"HIST/0/Création de l'utilisateur n° " + UString(IdentTexte(u->GetIdent(m)))}));
  for (const UString& e : Journal->Evenements) {
    EXPECT_EQ(e.find(u"Modif-3-ok"), UString::npos);
    EXPECT_EQ(e.find(u"lea"), UString::npos);
  }

  EXPECT_EQ(Service->ListerUtilisateurs(),
            (std::vector<UString>{u"SPR\tsuperviseur\tAdministration", u"INV\tinvité\t",
                                  u"lea\tutilisateur\tUtilisateurs",
                                  u"marc\tutilisateur\tUtilisateurs"}));
}

// The console writes through the users base's services: their checks run
// and the tables' subscribers hear of each record once it is committed.
TEST_F(ServiceASUtilisateursTest, LaConsoleEcritParLesServicesDeLaBase) {
  struct TEcoute {
    TEcoute() {
      AbonnerChangementUtilisateurs(PtrMethode<&TEcoute::Utilisateur>(this));
      AbonnerChangementAffectationsUtilisateurs(PtrMethode<&TEcoute::Affectation>(this));
    }
    ~TEcoute() {
      DesabonnerChangementUtilisateurs(PtrMethode<&TEcoute::Utilisateur>(this));
      DesabonnerChangementAffectationsUtilisateurs(PtrMethode<&TEcoute::Affectation>(this));
    }
    void Utilisateur(TypeGenreModifBU g, uint32_t i, TXiUtilisateur*) {
      Entendus.push_back("U" + std::to_string(g) + ":" + std::to_string(i));
    }
    void Affectation(TypeGenreModifBU g, uint32_t i, TXiAffectationUtilisateur*) {
      Entendus.push_back("A" + std::to_string(g) + ":" + std::to_string(i));
    }
    std::vector<std::string> Entendus;
  } LEcoute;
  const uint32_t LServeur = AjouterServeurDonnees(u"DS1");
  Base->ServeursDonnees()->SetServeurDonneesUnique(LServeur);
  const uint32_t n = Service->CreerUtilisateur(Login(u"lea"), MotDePasse(u"secret-1"));
  const uint32_t i = Base->Utilisateurs()->GetIdent(n);
  const uint32_t a =
      Base->Affectations()->GetIdent(Base->Affectations()->GetAffectation(LServeur, n));
  EXPECT_EQ(LEcoute.Entendus,
            (std::vector<std::string>{"U0:" + std::to_string(i), "U1:" + std::to_string(i),
                                      "A0:" + std::to_string(a)}));
  LEcoute.Entendus.clear();
  Service->AffecterMotDePasseUtilisateur(Login(u"lea"), MotDePasse(u"secret-2"));
  EXPECT_EQ(LEcoute.Entendus, std::vector<std::string>{"U1:" + std::to_string(i)});
}

// A login made before logins were checked is listed on its one line.
TEST_F(ServiceASUtilisateursTest, LaListeEchappeLesCaracteresDeControle) {
  TypeUtilisateur x;
  Base->Utilisateurs()->ValeursParDefaut(x);
  x.Nom = u"ancien";
  x.LoginUtilisateur.SetEnClair(u"a\nSPR\\b");
  x.MotDePasse.SetEnClair(u"secret-1");
  Base->Utilisateurs()->CreerArticle(x);
  const std::vector<UString> l = Service->ListerUtilisateurs();
  EXPECT_NE(std::find(l.begin(), l.end(), u"a\\u000ASPR\\\\b\tutilisateur\t"), l.end());
}

TEST_F(ServiceASUtilisateursTest, SansServeurDeDonneesLUtilisateurNEstAffecteANulGroupe) {
  // The server then logs users in without a data server; with two servers
  // and no single-server mode, none is this one.
  for (int LServeurs : {0, 2}) {
    SCOPED_TRACE(LServeurs);
    for (int i = 0; i < LServeurs; ++i) AjouterServeurDonnees(i ? u"DS2" : u"DS1");
    const UString LLogin = LServeurs ? u"paul" : u"lea";
    const uint32_t n = Service->CreerUtilisateur(Login(LLogin.c_str()), MotDePasse(u"secret-1"));
    EXPECT_NE(n, 0u);
    EXPECT_TRUE(Base->Affectations()->GetAffectationsDeLUtilisateur(n).empty());
    EXPECT_EQ(Base->Groupes()->GetGroupeParNom(CNomGroupeUtilisateursConsole), 0u);
  }
  EXPECT_EQ(ServeurDonneesCourantUTI(Base), 0u);
  Base->ServeursDonnees()->SetServeurDonneesUnique(
      Base->ServeursDonnees()->GetNumerosArticles().back());
  EXPECT_EQ(ServeurDonneesCourantUTI(Base), Base->ServeursDonnees()->GetNumerosArticles().back());
}

// A users base that names no data server gets the server's, once: its users
// (not the supervisor nor the guest) join the console's group on it, which is
// journalled; a base naming one or several is left as it is.
TEST_F(ServiceASUtilisateursTest, UneBaseSansServeurDeDonneesRecoitCeluiDuServeur) {
  Base->ServeursDonnees()->SetModeMonoServeur(true);
  const uint32_t n = Service->CreerUtilisateur(Login(u"lea"), MotDePasse(u"secret-1"));
  Journal->Evenements.clear();
  const uint32_t LServeur = NommerServeurDonneesUTI(Base);
  ASSERT_NE(LServeur, 0u);
  EXPECT_EQ(Base->ServeursDonnees()->GetServeurDonneesUnique(), LServeur);
  EXPECT_EQ(ServeurDonneesCourantUTI(Base), LServeur);
  TypeGroupeUtilisateurs g;
  ASSERT_NE(Base->Affectations()->LireGroupeUtilisateur(n, LServeur, g), 0u);
  EXPECT_EQ(g.Nom, CNomGroupeUtilisateursConsole);
  EXPECT_EQ(g.Autorisations, GA_Modif);
  TXiUtilisateur* u = Base->Utilisateurs();
  // The supervisor and the guest keep their group: the administration's.
  const uint32_t LAdministration = Base->Groupes()->NumeroGroupeAdministration();
  EXPECT_EQ(Base->Affectations()->GetGroupeUtilisateur(u->NumeroSuperviseur(), LServeur),
            LAdministration);
  EXPECT_EQ(Base->Affectations()->GetGroupeUtilisateur(u->NumeroInvite(), LServeur),
            LAdministration);
  ASSERT_EQ(Journal->Evenements.size(), 1u);
  EXPECT_NE(Journal->Evenements[0].find(u"1 utilisateur(s) rejoignent le groupe Utilisateurs"),
            UString::npos)
      << VersUtf8(Journal->Evenements[0]);

  // Named once: the next start finds it and changes nothing.
  const std::string LApres = Etat();
  EXPECT_EQ(NommerServeurDonneesUTI(Base), LServeur);
  EXPECT_EQ(Etat(), LApres);
  EXPECT_EQ(Journal->Evenements.size(), 1u);

  // A file that named none, whose reading created the single server: its
  // users without a group there join the console's group.
  const uint32_t LAncien = Service->CreerUtilisateur(Login(u"marc"), MotDePasse(u"secret-2"));
  Base->Affectations()->Supprimer(Base->Affectations()->GetAffectation(LServeur, LAncien));
  Base->ServeursDonnees()->MarquerServeurUniqueCree();
  Journal->Evenements.clear();
  EXPECT_EQ(NommerServeurDonneesUTI(Base), LServeur);
  EXPECT_NE(Base->Affectations()->GetAffectation(LServeur, LAncien), 0u);
  EXPECT_EQ(Journal->Evenements.size(), 1u);

  // Several data servers: none is this one, nothing is made.
  AjouterServeurDonnees(u"DS2");
  Base->ServeursDonnees()->SetServeurDonneesUnique(0);
  const std::string LPlusieurs = Etat();
  EXPECT_EQ(NommerServeurDonneesUTI(Base), 0u);
  EXPECT_EQ(Etat(), LPlusieurs);
}

TEST_F(ServiceASUtilisateursTest, LeMotDePasseChangeSeulPourUnUtilisateurOrdinaire) {
  AjouterServeurDonnees(u"DS1");
  const uint32_t n = Service->CreerUtilisateur(Login(u"lea"), MotDePasse(u"ancien-12"));
  Journal->Evenements.clear();
  Service->AffecterMotDePasseUtilisateur(Login(u"Lea"), MotDePasse(u"nouveau-12"));
  EXPECT_TRUE(Base->Utilisateurs()->Article(n).MotDePasse.MemeValeurQue(u"nouveau-12"));
  EXPECT_EQ(Journal->Evenements,
            std::vector<UString>{u"HIST/0/Attribution du mot de passe de l'utilisateur n° " +
                                 IdentTexte(Base->Utilisateurs()->GetIdent(n))});
}

TEST_F(ServiceASUtilisateursTest, UnRefusNeChangeRienEtNeJournaliseRien) {
  AjouterServeurDonnees(u"DS1");
  // Users made by hand, so that the console's group does not exist yet (a
  // refusal makes none); the user named "jean" takes the name a user of
  // that login would get.
  for (const char16_t* l : {u"lea", u"autre"}) {
    TypeUtilisateur x;
    Base->Utilisateurs()->ValeursParDefaut(x);
    x.Nom = l == UStringView(u"lea") ? u"lea" : u"jean";
    x.LoginUtilisateur.SetEnClair(l);
    x.MotDePasse.SetEnClair(u"secret");
    Base->Utilisateurs()->CreerArticle(x);
  }
  Journal->Evenements.clear();
  const std::string LAvant = Etat();
  struct Cas {
    const char* Nom;
    std::function<void()> Faire;
    const char16_t* Message;
  };
  const Cas LCas[] = {
      {"login vide", [&] { Service->CreerUtilisateur(Login(u""), MotDePasse(u"x")); },
       u"Le login est vide"},
      {"mot de passe vide", [&] { Service->CreerUtilisateur(Login(u"paul"), MotDePasse(u"")); },
       u"Le mot de passe de l'utilisateur paul est vide"},
      {"login pris", [&] { Service->CreerUtilisateur(Login(u"LÉA"), MotDePasse(u"x")); },
       u"Le login LÉA est déjà celui d'un utilisateur"},
      {"login du superviseur", [&] { Service->CreerUtilisateur(Login(u"spr"), MotDePasse(u"x")); },
       u"Le login spr est déjà celui d'un utilisateur"},
      {"nom pris", [&] { Service->CreerUtilisateur(Login(u"jean"), MotDePasse(u"x")); },
       u"Un utilisateur porte déjà le nom jean"},
      {"login illisible", [&] { Service->CreerUtilisateur(u"XYZ", MotDePasse(u"x")); },
       u"Valeur héxadécimale incorrecte"},
      {"inconnu", [&] { Service->AffecterMotDePasseUtilisateur(Login(u"paul"), MotDePasse(u"x")); },
       u"Aucun utilisateur n'a le login paul"},
      {"superviseur",
       [&] { Service->AffecterMotDePasseUtilisateur(Login(u"SPR"), MotDePasse(u"x")); },
       u"Le mot de passe de SPR ne se change pas par ce service"},
      {"invite", [&] { Service->AffecterMotDePasseUtilisateur(Login(u"INV"), MotDePasse(u"x")); },
       u"Le mot de passe de INV ne se change pas par ce service"},
      {"nouveau mot de passe vide",
       [&] { Service->AffecterMotDePasseUtilisateur(Login(u"lea"), MotDePasse(u"")); },
       u"Le mot de passe de l'utilisateur lea est vide"},
      // Logins the listing could not show as one line, passwords too short.
      {"login sur deux lignes",
       [&] { Service->CreerUtilisateur(Login(u"a\nSPR\tsuperviseur"), MotDePasse(u"x-secret")); },
       u"Le login contient un caractère de contrôle"},
      {"login de contrôle",
       [&] { Service->CreerUtilisateur(Login(u"a\u0085b"), MotDePasse(u"x-secret")); },
       u"Le login contient un caractère de contrôle"},
      {"login trop long",
       [&] {
         Service->CreerUtilisateur(Login(UString(65, u'a').c_str()), MotDePasse(u"x-secret"));
       },
       u"Le login dépasse 64 caractères"},
      {"mot de passe court",
       [&] { Service->CreerUtilisateur(Login(u"paul"), MotDePasse(u"1234567")); },
       u"Le mot de passe de paul doit comprendre au moins 8 caractères"},
      {"nouveau mot de passe court",
       [&] { Service->AffecterMotDePasseUtilisateur(Login(u"lea"), MotDePasse(u"x")); },
       u"Le mot de passe de lea doit comprendre au moins 8 caractères"},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(Message(c.Faire), c.Message);
    EXPECT_EQ(Etat(), LAvant);
  }
  EXPECT_TRUE(Journal->Evenements.empty());
}

// The service served by one interlocutor and called by another, on a channel
// whose login is or is not the supervisor's.
class ServiceASUtilisateursDistantTest : public ServiceASUtilisateursTest {
 protected:
  void Relier(bool ASuperUtilisateur) {
    FServeur = Nouveau<TInterlocuteurBoucle>(0);
    FClient = Nouveau<TInterlocuteurBoucle>(KTypeDeClientNotification);
    FServeur->Relier(FClient.get());
    FClient->Relier(FServeur.get());
    Nouveau<TServiceGestionProxies>(FServeur->GetListeProxies(),
                                    FServeur->GetGestionnaireInvocateursMultiples());
    FServiceServi = Nouveau<TServiceASUtilisateurs>(FServeur->GetListeProxies(), Base);
    auto LInvocateur = Nouveau<TNetInvocateurService>(FClient, KTypeDeClientNotification,
                                                      KIdentifiantListeProxiesPropre);
    RecupererProxiesDistants(&FRecus, LInvocateur, FClient->GetGestionnaireInvocateursMultiples());
    Distant = FRecus.GetService<IServiceASUtilisateurs>();
    Canal = Nouveau<essai::TCanalDroitsEssai>(ASuperUtilisateur);
    FServeur->SetAutorisationInvocation(Nouveau<TAutorisationSuperUtilisateur>(Base, Canal));
  }
  void TearDown() override {
    Distant = nullptr;
    FRecus.Vider();
    if (FServeur) {
      FServeur->SetAutorisationInvocation(nullptr);
      FServeur->GetGestionnaireInvocateursMultiples()->ViderListeProxies();
      FClient->GetGestionnaireInvocateursMultiples()->ViderListeProxies();
    }
  }
  IPtr<IServiceASUtilisateurs> Distant;
  IPtr<essai::TCanalDroitsEssai> Canal;

 private:
  IPtr<TInterlocuteurBoucle> FServeur, FClient;
  IPtr<TServiceASUtilisateurs> FServiceServi;
  TListeProxiesServicesInvocables FRecus;
};

TEST_F(ServiceASUtilisateursDistantTest, SeulLeSuperUtilisateurAdministreLesUtilisateurs) {
  TypeMotDePasseChiffre m;
  m.SetEnClair(u"secret-spr");
  ASSERT_TRUE(
      ModifierMotDePasseUtilisateur(Base, Base->Utilisateurs()->NumeroSuperviseur(), m, true));
  AjouterServeurDonnees(u"DS1");

  Relier(false);
  ASSERT_TRUE(Distant);
  EXPECT_ANY_THROW(Distant->CreerUtilisateur(Login(u"lea"), MotDePasse(u"secret-1")));
  EXPECT_ANY_THROW(Distant->ListerUtilisateurs());
  EXPECT_EQ(Base->Utilisateurs()->GetUtilisateurParLoginEnClair(u"lea"), 0u);
  TearDown();

  Relier(true);
  ASSERT_TRUE(Distant);
  const uint32_t n = Distant->CreerUtilisateur(Login(u"lea"), MotDePasse(u"secret-1"));
  EXPECT_EQ(Base->Utilisateurs()->GetUtilisateurParLoginEnClair(u"lea"), n);
  Distant->AffecterMotDePasseUtilisateur(Login(u"lea"), MotDePasse(u"autre-123"));
  EXPECT_TRUE(Base->Utilisateurs()->Article(n).MotDePasse.MemeValeurQue(u"autre-123"));
  EXPECT_EQ(Distant->ListerUtilisateurs().back(), u"lea\tutilisateur\tUtilisateurs");
  for (const UString& d : Canal->Droits) EXPECT_EQ(d, u"SuperUtilisateur");
  EXPECT_EQ(Canal->Droits.size(), 3u);
}

}  // namespace test_service_a_s_utilisateurs
}  // namespace tessaron
