// The user, group and assignment services of the users base, on a base
// with its list of services: each case of their rules runs on a new base,
// in the session of the supervisor, of an administrator or of the user
// himself; a refused call changes nothing and tells nobody, a successful
// write is told once per record with its Ident; and through the dispatch
// the rights split the writes between a logged user, an administrator and
// the supervisor.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "database/NetBaseUTI.h"
#include "database/NotificationBaseUtilisateurs.h"
#include "essais/CanalDroitsEssai.h"
#include "essais/InterlocuteurBoucle.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "invocation/ImplServiceGestionProxies.h"
#include "invocation/NetInvocateurService.h"
#include "service/base/IntfGroupesUtilisateurs.h"
#include "service/base/ServiceBaseUtilisateurs.h"
#include "service/base/ServiceUtilisateur.h"
#include "service/hosting/IntfServiceServeurDonnees.h"
#include "service/hosting/ProxiesServicesLocauxUTI.h"

namespace tessaron {
namespace test_services_utilisateurs {

TypeLoginChiffre Login(const char16_t* AClair) {
  TypeLoginChiffre l;
  l.SetEnClair(AClair);
  return l;
}

TypeMotDePasseChiffre MotDePasse(const char16_t* AClair) {
  TypeMotDePasseChiffre m;
  m.SetEnClair(AClair);
  return m;
}

// The request's user as the services ask for it.
class TUtilisateurConnecteEssai : public TObjetInterfacable,
                                  public virtual IGestionUtilisateurConnecte {
 public:
  TS_CLASSE(TUtilisateurConnecteEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionUtilisateurConnecte)
  TUtilisateurConnecteEssai() : TObjetInterfacable(true) {}
  uint32_t GetNumeroUtilisateurConnecte() override { return Numero; }
  bool EstSuperUtilisateur() override { return Superviseur; }
  uint32_t Numero = 0;
  bool Superviseur = false;
};

// Every change the five tables' subscribers hear, as "table kind:Ident".
class TEcoute {
 public:
  TEcoute() {
    AbonnerChangementUtilisateurs(PtrMethode<&TEcoute::Utilisateur>(this));
    AbonnerChangementGroupesUtilisateurs(PtrMethode<&TEcoute::Groupe>(this));
    AbonnerChangementAffectationsUtilisateurs(PtrMethode<&TEcoute::Affectation>(this));
  }
  ~TEcoute() {
    DesabonnerChangementUtilisateurs(PtrMethode<&TEcoute::Utilisateur>(this));
    DesabonnerChangementGroupesUtilisateurs(PtrMethode<&TEcoute::Groupe>(this));
    DesabonnerChangementAffectationsUtilisateurs(PtrMethode<&TEcoute::Affectation>(this));
  }
  TEcoute(const TEcoute&) = delete;
  TEcoute& operator=(const TEcoute&) = delete;
  void Utilisateur(TypeGenreModifBU g, uint32_t i, TXiUtilisateur*) { Noter("U", g, i); }
  void Groupe(TypeGenreModifBU g, uint32_t i, TXiGroupeUtilisateurs*) { Noter("G", g, i); }
  void Affectation(TypeGenreModifBU g, uint32_t i, TXiAffectationUtilisateur*) { Noter("A", g, i); }
  std::vector<std::string> Entendus;

 private:
  void Noter(const char* t, TypeGenreModifBU g, uint32_t i) {
    Entendus.push_back(std::string(t) + std::to_string(g) + ":" + std::to_string(i));
  }
};

std::string Changement(const char* ATable, TypeGenreModifBU AGenre, uint32_t AIdent) {
  return std::string(ATable) + std::to_string(AGenre) + ":" + std::to_string(AIdent);
}

// A users base with its stored form, its initial articles (the supervisor,
// the guest, the administration group, "MonoServeur" with their
// assignments) and its list of services; the users Durand (U1, assigned to
// "Modification" on "MonoServeur") and Martin (U2, not AdminPotentiel, not
// assigned), the group "Modification".
class TBaseEssai {
 public:
  TBaseEssai() {
    Base = CreerNonCompte<TBaseXiUTI>(0, 0u);
    Net = Nouveau<TNetBaseUTI>(0u, Base, 0u,
                               IPtr<IPersonnalisationNetBase>(Nouveau<TPersonnalisationBaseUTI>()),
                               &FNotifications);
    IPtr<IErreur> e;
    Net->TerminerLecture(nullptr, true, e);
    Liste = new TProxiesServicesLocauxUTI(Base);
    Net->SetListeProxies(Liste);
    Utilisateurs = Liste->GetService<IServiceUtilisateur>();
    Groupes = Liste->GetService<IServiceGroupeUtilisateurs>();
    Affectations = Liste->GetService<IServiceAffectationUtilisateur>();
    ServeursDonnees = Liste->GetService<IServiceServeurDonnees>();
    ServeursSecondaires = Liste->GetService<IServiceServeurSecondaire>();
    Serveur = Base->ServeursDonnees()->GetServeurDonneesUnique();
    if (Serveur == 0) {
      TypeServeurDonnees s;
      Base->ServeursDonnees()->ValeursParDefaut(s);
      s.NomSysteme = CNomSystemeMonoServeur;
      s.GUID = u"{mono}";
      Serveur = Base->ServeursDonnees()->CreerArticle(s);
      Base->ServeursDonnees()->SetServeurDonneesUnique(Serveur);
    }
    Superviseur = Base->Utilisateurs()->NumeroSuperviseur();
    Administration = Base->Groupes()->NumeroGroupeAdministration();
    TypeGroupeUtilisateurs g;
    Base->Groupes()->ValeursParDefaut(g);
    g.Nom = u"Modification";
    Modification = Base->Groupes()->CreerArticle(g);
    U1 = CreerUtilisateur(u"Durand", u"ldurand");
    U2 = CreerUtilisateur(u"Martin", u"pmartin");
    TypeUtilisateur u = Base->Utilisateurs()->Article(U2);
    u.AdminPotentiel = false;
    Base->Utilisateurs()->Modifier(U2, u);
    A1 = Affecter(Serveur, U1, Modification);
  }
  ~TBaseEssai() {
    Utilisateurs = nullptr;
    Groupes = nullptr;
    Affectations = nullptr;
    ServeursDonnees = nullptr;
    ServeursSecondaires = nullptr;
    Net->SetListeProxies(nullptr);
    Net = nullptr;
    Base->Detruire();
  }
  TBaseEssai(const TBaseEssai&) = delete;
  TBaseEssai& operator=(const TBaseEssai&) = delete;

  uint32_t CreerUtilisateur(const char16_t* ANom, const char16_t* ALogin) {
    TypeUtilisateur u;
    Base->Utilisateurs()->ValeursParDefaut(u);
    u.Nom = ANom;
    u.LoginUtilisateur = Login(ALogin);
    return Base->Utilisateurs()->CreerArticle(u);
  }
  uint32_t Affecter(uint32_t AServeur, uint32_t AUtilisateur, uint32_t AGroupe) {
    TypeAffectationUtilisateur a;
    Base->Affectations()->ValeursParDefaut(a);
    a.NumeroServeurDonnees = AServeur;
    a.NumeroUtilisateur = AUtilisateur;
    a.NumeroGroupeUtilisateurs = AGroupe;
    return Base->Affectations()->CreerArticle(a);
  }
  // A second data server, beside the mono-server rule.
  uint32_t AutreServeur() {
    TypeServeurDonnees s;
    Base->ServeursDonnees()->ValeursParDefaut(s);
    s.NomSysteme = u"Autre";
    s.GUID = u"{autre}";
    return Base->ServeursDonnees()->CreerArticle(s);
  }
  const TypeUtilisateur& Utilisateur(uint32_t n) const { return Base->Utilisateurs()->Article(n); }
  const TypeGroupeUtilisateurs& Groupe(uint32_t n) const { return Base->Groupes()->Article(n); }
  uint32_t IdentU(uint32_t n) const { return Base->Utilisateurs()->GetIdent(n); }
  uint32_t IdentG(uint32_t n) const { return Base->Groupes()->GetIdent(n); }
  uint32_t IdentA(uint32_t n) const { return Base->Affectations()->GetIdent(n); }

  // Every record of the three tables, as one comparable text.
  std::string Contenu() const {
    std::string t;
    for (uint32_t n : Base->Utilisateurs()->GetNumerosArticles()) {
      const TypeUtilisateur& r = Utilisateur(n);
      for (const UString& c : {r.Civilite, r.Nom, r.Prenom, r.LoginUtilisateur.VersChaine(),
                               r.MotDePasse.VersChaine(), r.Email, r.NumTelephoneFixe,
                               r.NumTelephonePortable, r.IdentifiantLDAP, r.IdentifiantCAS})
        t += VersUtf8(c) + "|";
      t += std::to_string(r.GenreUtilisateur) + std::to_string(r.MDPModifiable) +
           std::to_string(r.AdminPotentiel) + std::to_string(r.NumeroVoviVev) + "\n";
    }
    for (uint32_t n : Base->Groupes()->GetNumerosArticles()) {
      const TypeGroupeUtilisateurs& g = Groupe(n);
      t += VersUtf8(g.Nom) + "|" + std::to_string(g.Autorisations) +
           std::to_string(g.ConnexionAutorisee[GCM_KIV]) +
           std::to_string(g.ConnexionAutorisee[GCM_VIESCOLAIRE]) +
           std::to_string(g.Droits[GCM_KIV].size()) + "/" +
           std::to_string(g.Droits[GCM_VIESCOLAIRE].size()) + std::to_string(g.DeconnexionAuto) +
           std::to_string(g.DelaiDeconnexion) + "\n";
    }
    for (uint32_t n : Base->Affectations()->GetNumerosArticles()) {
      const TypeAffectationUtilisateur& a = Base->Affectations()->Article(n);
      t += std::to_string(a.NumeroServeurDonnees) + "," + std::to_string(a.NumeroUtilisateur) +
           "," + std::to_string(a.NumeroGroupeUtilisateurs) + "\n";
    }
    return t;
  }

  TBaseXiUTI* Base = nullptr;
  IPtr<TNetBaseUTI> Net;
  TProxiesServicesLocauxUTI* Liste = nullptr;  // owned by Net
  IPtr<IServiceUtilisateur> Utilisateurs;
  IPtr<IServiceGroupeUtilisateurs> Groupes;
  IPtr<IServiceAffectationUtilisateur> Affectations;
  IPtr<IServiceServeurDonnees> ServeursDonnees;
  IPtr<IServiceServeurSecondaire> ServeursSecondaires;
  uint32_t Serveur = 0, Superviseur = 0, Administration = 0, Modification = 0;
  uint32_t U1 = 0, U2 = 0, A1 = 0;

 private:
  TGestionnaireInvocateursMultiples FNotifications;
};

// Who the call runs for.
enum class TypeSession { Superviseur, Administrateur, U1 };

// One case: on a new base, in a session, an action; what it raises (empty:
// it succeeds), then what it left (successes only) and the changes told.
struct TypeCas {
  const char* Nom;
  TypeSession Session;
  std::function<void(TBaseEssai&)> Faire;
  UString Message;
  std::function<void(TBaseEssai&)> Verifier{};
  std::function<std::vector<std::string>(TBaseEssai&)> Entendus{};
};

const UString KParDefaut = u"Le traitement n'est pas autorisé sur un article par défaut";

class ServicesUtilisateursTest : public ::testing::Test {
 protected:
  void SetUp() override { FInscription.Ajouter(IGestionUtilisateurConnecte::IID, Connecte); }
  void Executer(const TypeCas& c) {
    SCOPED_TRACE(c.Nom);
    TBaseEssai b;
    Connecte->Superviseur = c.Session == TypeSession::Superviseur;
    Connecte->Numero = c.Session == TypeSession::Superviseur ? b.Superviseur
                       : c.Session == TypeSession::U1        ? b.U1
                                                             : b.U2;
    const std::string LAvant = b.Contenu();
    TEcoute LEcoute;
    UString LMessage;
    bool LEchec = false;
    {
      // A call runs in a transaction, as a remote call does.
      IPtr<ITransactionBase> t = b.Base->DebuterTransaction(0);
      try {
        c.Faire(b);
        t->Commit();
      } catch (const Exception& e) {
        LEchec = true;
        LMessage = e.Message();
        t->Rollback();
      }
    }
    if (c.Message.empty()) {
      ASSERT_FALSE(LEchec) << VersUtf8(LMessage);
      if (c.Verifier) c.Verifier(b);
      if (c.Entendus) {
        EXPECT_EQ(LEcoute.Entendus, c.Entendus(b));
      }
      return;
    }
    ASSERT_TRUE(LEchec) << "accepted";
    if (c.Message != u"*") {
      EXPECT_EQ(LMessage, c.Message);
    }
    EXPECT_EQ(b.Contenu(), LAvant) << "a refusal changes nothing";
    EXPECT_TRUE(LEcoute.Entendus.empty()) << "a refusal tells nobody";
  }

  IPtr<TUtilisateurConnecteEssai> Connecte = Nouveau<TUtilisateurConnecteEssai>();

 private:
  TInscriptionExtensions FInscription;
};

TEST_F(ServicesUtilisateursTest, LesReglesDuServiceUtilisateur) {
  using enum TypeSession;
  const UString KUnique = u"Un utilisateur de ce genre \"unique\" existe déjà !!";
  const UString KMdpRefuse = u"Autorisation de modification du mot de passe refusée";
  const auto Creer = [](TBaseEssai& b, const char16_t* ANom, const char16_t* ALogin,
                        TypeGenreUtilisateur AGenre) {
    uint32_t n = 0;
    b.Utilisateurs->Creer(u"", ANom, u"", Login(ALogin), AGenre, n);
    return n;
  };
  const auto Cas = [](TBaseEssai& b, uint32_t n, const char16_t* v) {
    b.Utilisateurs->ModifierIdentifiantCAS(n, v);
  };
  const TypeCas LCas[] = {
      {"a second supervisor", Superviseur,
       [&](TBaseEssai& b) { Creer(b, u"Autre", u"spr2", GU_SuperUtilisateur); }, KUnique},
      {"a second guest", Superviseur,
       [&](TBaseEssai& b) { Creer(b, u"Autre", u"inv2", GU_Invite); }, KUnique},
      {"a second portal account", Superviseur,
       [&](TBaseEssai& b) {
         Creer(b, u"ENT", u"ent", GU_ENT);
         Creer(b, u"ENT2", u"ent2", GU_ENT);
       },
       KUnique},
      {"a second single-sign-on account", Superviseur,
       [&](TBaseEssai& b) {
         Creer(b, u"SSO", u"sso", GU_SSO);
         Creer(b, u"SSO2", u"sso2", GU_SSO);
       },
       KUnique},
      {"standard users, one told each",
       Administrateur,
       [&](TBaseEssai& b) {
         Creer(b, u"A", u"a", GU_Standard);
         Creer(b, u"B", u"b", GU_Standard);
       },
       {},
       [](TBaseEssai& b) {
         const uint32_t a = b.Base->Utilisateurs()->GetUtilisateurParLoginEnClair(u"a");
         ASSERT_NE(a, 0u);
         EXPECT_EQ(b.Utilisateur(a).GenreUtilisateur, GU_Standard);
         EXPECT_TRUE(b.Utilisateur(a).AdminPotentiel);
         EXPECT_FALSE(b.Utilisateur(a).MDPModifiable);
         EXPECT_TRUE(b.Utilisateur(a).MotDePasse.MemeValeurQue(u""));
       },
       [](TBaseEssai& b) {
         const auto t = b.Base->Utilisateurs();
         return std::vector<std::string>{
             Changement("U", GM_Creation, b.IdentU(t->GetUtilisateurParLoginEnClair(u"a"))),
             Changement("U", GM_Creation, b.IdentU(t->GetUtilisateurParLoginEnClair(u"b")))};
       }},
      {"a supervisor created may change his password",
       Superviseur,
       [&](TBaseEssai& b) {
         b.Base->Utilisateurs()->DoSupprimer(b.Superviseur);
         Creer(b, u"Superviseur2", u"spr2", GU_SuperUtilisateur);
       },
       {},
       [](TBaseEssai& b) {
         const uint32_t n = b.Base->Utilisateurs()->GetUtilisateurParLoginEnClair(u"spr2");
         EXPECT_TRUE(b.Utilisateur(n).MDPModifiable);
       }},
      {"an empty name", Superviseur, [&](TBaseEssai& b) { Creer(b, u"", u"x", GU_Standard); },
       u"Un utilisateur doit avoir un nom !!"},
      {"an empty login", Superviseur, [&](TBaseEssai& b) { Creer(b, u"X", u"", GU_Standard); },
       u"Un utilisateur ne peut pas avoir un login vide !!"},
      {"a login that cannot be decrypted", Superviseur,
       [](TBaseEssai& b) {
         TypeLoginChiffre l;
         l.FValeurChiffree = {1, 2, 3, 4};
         uint32_t n = 0;
         b.Utilisateurs->Creer(u"", u"X", u"", l, GU_Standard, n);
       },
       u"*"},
      {"a name emptied", Superviseur, [](TBaseEssai& b) { b.Utilisateurs->ModifierNom(b.U1, u""); },
       u"Un utilisateur doit avoir un nom !!"},
      {"a login emptied", Superviseur,
       [](TBaseEssai& b) { b.Utilisateurs->ModifierLogin(b.U1, Login(u"")); },
       u"Un utilisateur ne peut pas avoir un login vide !!"},
      {"an unknown user", Superviseur,
       [](TBaseEssai& b) { b.Utilisateurs->ModifierEmail(999, u"x@lycee.fr"); }, u"*"},
      // The password rule.
      {"the supervisor sets anyone's password",
       Superviseur,
       [](TBaseEssai& b) { b.Utilisateurs->ModifierMotDePasse(b.U1, MotDePasse(u"s-1")); },
       {},
       [](TBaseEssai& b) { EXPECT_TRUE(b.Utilisateur(b.U1).MotDePasse.MemeValeurQue(u"s-1")); },
       [](TBaseEssai& b) {
         return std::vector<std::string>{Changement("U", GM_Modification, b.IdentU(b.U1))};
       }},
      {"a user his own while he may",
       U1,
       [](TBaseEssai& b) {
         TypeUtilisateur u = b.Utilisateur(b.U1);
         u.MDPModifiable = true;
         b.Base->Utilisateurs()->Modifier(b.U1, u);
         b.Utilisateurs->ModifierMotDePasse(b.U1, MotDePasse(u"u-1"));
       },
       {},
       [](TBaseEssai& b) { EXPECT_TRUE(b.Utilisateur(b.U1).MotDePasse.MemeValeurQue(u"u-1")); }},
      {"a user his own when he may not", U1,
       [](TBaseEssai& b) { b.Utilisateurs->ModifierMotDePasse(b.U1, MotDePasse(u"u-1")); },
       KMdpRefuse},
      {"an administrator another's", Administrateur,
       [](TBaseEssai& b) { b.Utilisateurs->ModifierMotDePasse(b.U1, MotDePasse(u"a-1")); },
       KMdpRefuse},
      {"an administrator the supervisor's", Administrateur,
       [](TBaseEssai& b) { b.Utilisateurs->ModifierMotDePasse(b.Superviseur, MotDePasse(u"a")); },
       KMdpRefuse},
      // The CAS identifier, set once.
      {"a CAS identifier another user holds", Superviseur,
       [&](TBaseEssai& b) {
         Cas(b, b.U2, u"cas-1");
         Cas(b, b.U1, u"cas-1");
       },
       u"Modification de l'identifiant CAS interdite car déjà affecté à un autre utilisateur"},
      {"the same CAS identifier again",
       Superviseur,
       [&](TBaseEssai& b) {
         Cas(b, b.U1, u"cas-1");
         Cas(b, b.U1, u"cas-1");
       },
       {},
       [](TBaseEssai& b) { EXPECT_EQ(b.Utilisateur(b.U1).IdentifiantCAS, u"cas-1"); }},
      {"one CAS identifier replacing another", Superviseur,
       [&](TBaseEssai& b) {
         Cas(b, b.U1, u"cas-1");
         Cas(b, b.U1, u"cas-2");
       },
       u"Modification de l'identifiant CAS interdite car une valeur est déjà renseignée"},
      {"a CAS identifier cleared then set again",
       Superviseur,
       [&](TBaseEssai& b) {
         Cas(b, b.U1, u"cas-1");
         Cas(b, b.U1, u"");
         Cas(b, b.U1, u"cas-2");
       },
       {},
       [](TBaseEssai& b) { EXPECT_EQ(b.Utilisateur(b.U1).IdentifiantCAS, u"cas-2"); }},
      {"CAS identifiers cleared past an unknown number",
       Superviseur,
       [&](TBaseEssai& b) {
         Cas(b, b.U1, u"cas-1");
         Cas(b, b.U2, u"cas-2");
         b.Utilisateurs->EffacerIdentifiantCASTableau({b.U1, 999, b.U2});
       },
       {},
       [](TBaseEssai& b) {
         EXPECT_EQ(b.Utilisateur(b.U1).IdentifiantCAS, u"");
         EXPECT_EQ(b.Utilisateur(b.U2).IdentifiantCAS, u"");
       }},
      // The supervisor's record.
      {"the supervisor's login, even by him", Superviseur,
       [](TBaseEssai& b) { b.Utilisateurs->ModifierLogin(b.Superviseur, Login(u"chef")); },
       KParDefaut},
      {"the supervisor's LDAP identifier by an administrator", Administrateur,
       [](TBaseEssai& b) { b.Utilisateurs->ModifierIdentifiantLDAP(b.Superviseur, u"uid=x"); },
       KParDefaut},
      {"the supervisor's CAS identifier by an administrator", Administrateur,
       [](TBaseEssai& b) { b.Utilisateurs->ModifierIdentifiantCAS(b.Superviseur, u"x"); },
       KParDefaut},
      {"the supervisor's AdminPotentiel by an administrator", Administrateur,
       [](TBaseEssai& b) { b.Utilisateurs->ModifierAdminPotentiel(b.Superviseur, false); },
       KParDefaut},
      {"the supervisor's own identifiers in his session",
       Superviseur,
       [](TBaseEssai& b) {
         b.Utilisateurs->ModifierIdentifiantLDAP(b.Superviseur, u"uid=spr");
         b.Utilisateurs->ModifierIdentifiantCAS(b.Superviseur, u"spr-cas");
         b.Utilisateurs->ModifierEmail(b.Superviseur, u"spr@lycee.fr");
       },
       {},
       [](TBaseEssai& b) {
         EXPECT_EQ(b.Utilisateur(b.Superviseur).IdentifiantLDAP, u"uid=spr");
         EXPECT_EQ(b.Utilisateur(b.Superviseur).IdentifiantCAS, u"spr-cas");
       }},
      {"another user's identifiers by an administrator",
       Administrateur,
       [](TBaseEssai& b) {
         b.Utilisateurs->ModifierIdentifiantLDAP(b.U1, u"uid=ld");
         b.Utilisateurs->ModifierLogin(b.U1, Login(u"durand"));
         b.Utilisateurs->ModifierTelephonePortable(b.U1, u"06");
       },
       {},
       [](TBaseEssai& b) {
         EXPECT_EQ(b.Utilisateur(b.U1).IdentifiantLDAP, u"uid=ld");
         EXPECT_EQ(b.Base->Utilisateurs()->GetUtilisateurParLoginEnClair(u"durand"), b.U1);
         EXPECT_EQ(b.Utilisateur(b.U1).NumTelephonePortable, u"06");
       },
       [](TBaseEssai& b) {
         const std::string m = Changement("U", GM_Modification, b.IdentU(b.U1));
         return std::vector<std::string>{m, m, m};
       }},
      // The deletion.
      {"a user deleted with his assignments on every data server",
       Administrateur,
       [](TBaseEssai& b) {
         b.Affecter(b.AutreServeur(), b.U1, b.Modification);
         b.Utilisateurs->Supprimer(b.U1);
       },
       {},
       [](TBaseEssai& b) {
         EXPECT_FALSE(b.Base->Utilisateurs()->ArticleExiste(b.U1));
         EXPECT_TRUE(b.Base->Affectations()->GetAffectationsDeLUtilisateur(b.U1).empty());
         EXPECT_TRUE(b.Base->Groupes()->ArticleExiste(b.Modification));
       }},
      {"the supervisor deleted", Superviseur,
       [](TBaseEssai& b) { b.Utilisateurs->Supprimer(b.Superviseur); }, KParDefaut},
  };
  for (const TypeCas& c : LCas) Executer(c);
}

TEST_F(ServicesUtilisateursTest, LaSuppressionDUnUtilisateurEstNotifieeArticleParArticle) {
  TBaseEssai b;
  const uint32_t LAutre = b.Affecter(b.AutreServeur(), b.U1, b.Modification);
  const std::vector<std::string> LAttendu = {Changement("A", GM_Suppression, b.IdentA(b.A1)),
                                             Changement("A", GM_Suppression, b.IdentA(LAutre)),
                                             Changement("U", GM_Suppression, b.IdentU(b.U1))};
  TEcoute LEcoute;
  b.Utilisateurs->Supprimer(b.U1);
  EXPECT_EQ(LEcoute.Entendus, LAttendu);
}

TEST_F(ServicesUtilisateursTest, LesReglesDesGroupesEtDesAffectations) {
  using enum TypeSession;
  const UString KAdminExiste = u"un groupe utilisateurs de type \"Admin\" existe déjà !!";
  const auto Creer = [](TBaseEssai& b, TypeGenreAutorisation AAutorisation, const char16_t* ANom) {
    uint32_t n = 0;
    b.Groupes->Creer(AAutorisation, ANom, {}, {}, n);
    return n;
  };
  const TypeCas LCas[] = {
      {"a second GA_Admin group", Superviseur,
       [&](TBaseEssai& b) { Creer(b, GA_Admin, u"Direction"); }, KAdminExiste},
      {"a group made GA_Admin by the supervisor",
       Superviseur,
       [](TBaseEssai& b) { b.Groupes->ModifierAutorisation(b.Modification, GA_Admin); },
       {},
       [](TBaseEssai& b) { EXPECT_EQ(b.Groupe(b.Modification).Autorisations, GA_Admin); }},
      {"a group made GA_Admin by an administrator", Administrateur,
       [](TBaseEssai& b) { b.Groupes->ModifierAutorisation(b.Modification, GA_Admin); },
       KParDefaut},
      {"a group made GA_Consult by an administrator",
       Administrateur,
       [](TBaseEssai& b) { b.Groupes->ModifierAutorisation(b.Modification, GA_Consult); },
       {},
       [](TBaseEssai& b) { EXPECT_EQ(b.Groupe(b.Modification).Autorisations, GA_Consult); },
       [](TBaseEssai& b) {
         return std::vector<std::string>{
             Changement("G", GM_Modification, b.IdentG(b.Modification))};
       }},
      {"the administration group renamed", Superviseur,
       [](TBaseEssai& b) { b.Groupes->ModifierNom(b.Administration, u"Chefs"); }, KParDefaut},
      {"the administration group's rights",
       Superviseur,
       [](TBaseEssai& b) {
         b.Groupes->ModifierDroits(b.Administration, GCM_KIV, {1, 2, 3});
       },
       {},
       [](TBaseEssai& b) {
         EXPECT_EQ(b.Groupe(b.Administration).Droits[GCM_KIV], (std::vector<uint8_t>{1, 2, 3}));
       }},
      {"the administration group deleted", Superviseur,
       [](TBaseEssai& b) { b.Groupes->Supprimer(b.Administration); }, KParDefaut},
      {"the school-life rights leave the timetable's",
       Administrateur,
       [](TBaseEssai& b) {
         b.Groupes->ModifierDroits(b.Modification, GCM_KIV, {7});
         b.Groupes->ModifierDroits(b.Modification, GCM_VIESCOLAIRE, {9, 9});
         b.Groupes->ModifierConnexionAutorisee(b.Modification, GCM_VIESCOLAIRE, true);
         b.Groupes->ModifierOptionsDeconnexionAutomatique(b.Modification, true, 600);
       },
       {},
       [](TBaseEssai& b) {
         const TypeGroupeUtilisateurs& g = b.Groupe(b.Modification);
         EXPECT_EQ(g.Droits[GCM_KIV], std::vector<uint8_t>{7});
         EXPECT_EQ(g.Droits[GCM_VIESCOLAIRE], (std::vector<uint8_t>{9, 9}));
         EXPECT_FALSE(g.ConnexionAutorisee[GCM_KIV]);
         EXPECT_TRUE(g.ConnexionAutorisee[GCM_VIESCOLAIRE]);
         EXPECT_TRUE(g.DeconnexionAuto);
         EXPECT_EQ(g.DelaiDeconnexion, 600u);
       }},
      {"a group created keeps the disconnection defaults",
       Administrateur,
       [](TBaseEssai& b) {
         TypeConnexionAutoriseeGenreClientMetier c;
         c[GCM_KIV] = true;
         TypeDroitsGenreClientMetier d;
         d[GCM_VIESCOLAIRE] = {5};
         uint32_t n = 0;
         b.Groupes->Creer(GA_Consult, u"Consultation", c, d, n);
       },
       {},
       [](TBaseEssai& b) {
         const uint32_t n = b.Base->Groupes()->GetGroupeParNom(u"Consultation");
         ASSERT_NE(n, 0u);
         EXPECT_EQ(b.Groupe(n).Autorisations, GA_Consult);
         EXPECT_TRUE(b.Groupe(n).ConnexionAutorisee[GCM_KIV]);
         EXPECT_EQ(b.Groupe(n).Droits[GCM_VIESCOLAIRE], std::vector<uint8_t>{5});
         EXPECT_FALSE(b.Groupe(n).DeconnexionAuto);
         EXPECT_EQ(b.Groupe(n).DelaiDeconnexion, 7200u);
       }},
      {"a group deleted with its assignments, its users kept",
       Administrateur,
       [](TBaseEssai& b) {
         b.Affecter(b.AutreServeur(), b.U2, b.Modification);
         b.Groupes->Supprimer(b.Modification);
       },
       {},
       [](TBaseEssai& b) {
         EXPECT_FALSE(b.Base->Groupes()->ArticleExiste(b.Modification));
         EXPECT_TRUE(b.Base->Affectations()->GetAffectationsDuGroupe(b.Modification).empty());
         EXPECT_TRUE(b.Base->Utilisateurs()->ArticleExiste(b.U1));
         EXPECT_TRUE(b.Base->Utilisateurs()->ArticleExiste(b.U2));
       }},
      // The AdminPotentiel rule.
      {"the administration group at creation without AdminPotentiel", Superviseur,
       [](TBaseEssai& b) {
         uint32_t n = 0;
         b.Affectations->Creer(b.Serveur, b.U2, b.Administration, n);
       },
       u"utilisateur non administrateur !!!"},
      {"the administration group at creation with AdminPotentiel",
       Administrateur,
       [](TBaseEssai& b) {
         uint32_t n = 0;
         b.Affectations->Creer(b.AutreServeur(), b.U1, b.Administration, n);
       },
       {},
       [](TBaseEssai& b) {
         EXPECT_EQ(b.Base->Affectations()->GetAffectationsDeLUtilisateur(b.U1).size(), 2u);
       }},
      {"a second group on one data server", Superviseur,
       [](TBaseEssai& b) {
         uint32_t n = 0;
         b.Affectations->Creer(b.Serveur, b.U1, b.Administration, n);
       },
       u"*"},
      {"an assignment to an unknown group", Superviseur,
       [](TBaseEssai& b) {
         uint32_t n = 0;
         b.Affectations->Creer(b.Serveur, b.U2, 999, n);
       },
       u"*"},
      {"moved to the administration group by the supervisor",
       Superviseur,
       [](TBaseEssai& b) {
         uint32_t n = 0;
         b.Affectations->Creer(b.Serveur, b.U2, b.Modification, n);
         b.Affectations->ModifierGroupe(n, b.Administration);
       },
       {},
       [](TBaseEssai& b) {
         EXPECT_EQ(b.Base->Affectations()->GetGroupeUtilisateur(b.U2, b.Serveur), b.Administration);
       }},
      {"moved to the administration group by an administrator", Administrateur,
       [](TBaseEssai& b) { b.Affectations->ModifierGroupe(b.A1, b.Administration); }, KParDefaut},
      {"moved to group 0", Superviseur,
       [](TBaseEssai& b) { b.Affectations->ModifierGroupe(b.A1, 0); }, u"*"},
  };
  for (const TypeCas& c : LCas) Executer(c);
}

TEST_F(ServicesUtilisateursTest, LesReglesDesServeurs) {
  using enum TypeSession;
  const auto Secondaire = [](TBaseEssai& b, uint32_t AServeur, const char16_t* ARacine) {
    uint32_t n = 0;
    b.ServeursSecondaires->Creer(AServeur, GSS_ServeurHttp, u"Web", ARacine, n);
    return n;
  };
  const auto Lancer = [](TBaseEssai& b, uint32_t n) {
    TypeServeurDonnees r = b.Base->ServeursDonnees()->Article(n);
    r.Etat = ES_Lance;
    r.ParametresPublication.NomMachineLocal = u"poste";
    b.Base->ServeursDonnees()->Modifier(n, r);
  };
  const TypeCas LCas[] = {
      {"a second data server in mono-server mode", Superviseur,
       [](TBaseEssai& b) {
         b.Base->ServeursDonnees()->SetModeMonoServeur(true);
         uint32_t n = 0;
         b.ServeursDonnees->Creer(u"Autre", n);
       },
       u"Impossible de créer plusieurs serveurs données en mono serveur !"},
      {"a data server and a secondary server created",
       Superviseur,
       [&](TBaseEssai& b) {
         uint32_t n = 0;
         b.ServeursDonnees->Creer(u"Autre", n);
         Secondaire(b, n, u"pub");
       },
       {},
       [](TBaseEssai& b) {
         const uint32_t n = b.Base->ServeursDonnees()->GetServeurParNomSysteme(u"Autre");
         ASSERT_NE(n, 0u);
         const TypeServeurDonnees& s = b.Base->ServeursDonnees()->Article(n);
         EXPECT_EQ(s.ParametresPublication.PortTcpEcoute, u"49500");
         EXPECT_FALSE(s.GUID.empty());
         EXPECT_NE(s.GUID, b.Base->ServeursDonnees()->Article(b.Serveur).GUID);
         const auto l = b.Base->ServeursSecondaires()->GetServeursSecondairesDuServeur(n);
         ASSERT_EQ(l.size(), 1u);
         const TypeServeurSecondaire& w = b.Base->ServeursSecondaires()->Article(l[0]);
         EXPECT_EQ(w.ParametresPublication.PortTcpEcoute, u"80");
         EXPECT_FALSE(w.ParametresPublication.Chiffre);
         EXPECT_EQ(w.ParametresPublication.Racine, u"pub");
         EXPECT_EQ(w.NomPublie, u"Web");
       }},
      {"a secondary server of an unknown data server", Superviseur,
       [&](TBaseEssai& b) { Secondaire(b, 999, u""); }, u"*"},
      {"the host binding of a launched data server", Superviseur,
       [&](TBaseEssai& b) {
         Lancer(b, b.Serveur);
         b.ServeursDonnees->SupprimerAssociationPosteHote(b.Serveur);
       },
       u"Impoosible de supprimer l'association au poste hôte si le Serveur n'est pas arrêté"},
      {"the host binding of a launched secondary server",
       Superviseur,
       [&](TBaseEssai& b) {
         const uint32_t n = Secondaire(b, b.Serveur, u"");
         TypeServeurSecondaire r = b.Base->ServeursSecondaires()->Article(n);
         r.Etat = ES_Lance;
         r.ParametresPublication.NomMachineLocal = u"poste";
         r.ParametresPublication.AdressesIPLocale = {u"10.0.0.1"};
         b.Base->ServeursSecondaires()->Modifier(n, r);
         b.ServeursSecondaires->SupprimerAssociationPosteHote(n);
       },
       {},
       [](TBaseEssai& b) {
         const TypeServeurSecondaire& r = b.Base->ServeursSecondaires()->Article(
             b.Base->ServeursSecondaires()->GetServeursSecondairesDuServeur(b.Serveur)[0]);
         EXPECT_TRUE(r.ParametresPublication.NomMachineLocal.empty());
         EXPECT_TRUE(r.ParametresPublication.AdressesIPLocale.empty());
       }},
      {"the current data server deleted", Superviseur,
       [](TBaseEssai& b) { b.ServeursDonnees->Supprimer(b.Serveur); }, KParDefaut},
      {"a data server deleted with its assignments and secondary servers",
       Administrateur,
       [&](TBaseEssai& b) {
         const uint32_t n = b.AutreServeur();
         b.Affecter(n, b.U2, b.Modification);
         Secondaire(b, n, u"");
         b.ServeursDonnees->Supprimer(n);
       },
       {},
       [](TBaseEssai& b) {
         EXPECT_EQ(b.Base->ServeursDonnees()->GetServeurParNomSysteme(u"Autre"), 0u);
         EXPECT_EQ(b.Base->ServeursSecondaires()->NbArticles(), 0);
         EXPECT_TRUE(b.Base->Affectations()->GetAffectationsDeLUtilisateur(b.U2).empty());
         EXPECT_EQ(b.Base->Affectations()->GetAffectationsDeLUtilisateur(b.U1).size(), 1u);
       }},
  };
  for (const TypeCas& c : LCas) Executer(c);
}

// The public URL of a secondary server on "Poste1", port "80", root "pub":
// kept, normalised, only when it is the server's local URL.
TEST_F(ServicesUtilisateursTest, LUrlPubliqueNEstGardeeQueLocale) {
  const struct {
    const char* Nom;
    const char16_t* Url;
    bool Chiffre;
    const char16_t* Machine;
    const char16_t* Attendue;
  } LCas[] = {
      {"case and final slash", u"http://POSTE1/pub", false, u"Poste1", u"http://poste1/pub/"},
      {"as local", u"http://poste1/pub/", false, u"Poste1", u"http://poste1/pub/"},
      {"another port", u"http://poste1:8080/pub/", false, u"Poste1", u""},
      {"another host", u"http://poste2/pub/", false, u"Poste1", u""},
      {"another scheme", u"https://poste1/pub/", false, u"Poste1", u""},
      {"the secure scheme when encrypted", u"https://poste1:80/pub/", true, u"Poste1",
       u"https://poste1:80/pub/"},
      {"another root", u"http://poste1/autre/", false, u"Poste1", u""},
      {"empty", u"", false, u"Poste1", u""},
      {"no local machine", u"http://poste1/pub/", false, u"", u""},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TBaseEssai b;
    uint32_t n = 0;
    b.ServeursSecondaires->Creer(b.Serveur, GSS_ServeurHttp, u"Web", u"pub", n);
    b.ServeursSecondaires->ModifierNomMachineLocaleDonnees(n, c.Machine);
    b.ServeursSecondaires->ModifierChiffre(n, c.Chiffre);
    b.ServeursSecondaires->ModifierUrlPubliqueDonnees(n, u"http://poste1/pub/");
    b.ServeursSecondaires->ModifierUrlPubliqueDonnees(n, c.Url);
    EXPECT_EQ(b.Base->ServeursSecondaires()->Article(n).ParametresPublication.AdressePublique,
              c.Attendue);
  }
}

// A client joined back to back to the server side, which serves the list
// of the users base; the channel grants the rights of the session.
class ServicesUtilisateursDistantsTest : public ServicesUtilisateursTest {
 protected:
  void Relier(TBaseEssai& b, std::vector<UString> ADroits) {
    FServeur = Nouveau<TInterlocuteurBoucle>(0);
    FClient = Nouveau<TInterlocuteurBoucle>(KTypesDeClientBaseUtilisateurs);
    FServeur->Relier(FClient.get());
    FClient->Relier(FServeur.get());
    FServeur->RecenserListeProxies(b.Liste);
    FListe = b.Liste;
    FServeur->SetContexteSerialisation(b.Net->GetContexteSerialisation());
    FClient->SetContexteSerialisation(b.Net->GetContexteSerialisation());
    // Granted: the rights of the list alone.
    FServeur->SetAutorisationInvocation(
        Nouveau<essai::TCanalDroitsEssai>(false, std::move(ADroits)));
    auto LInvocateur = Nouveau<TNetInvocateurService>(FClient, KTypesDeClientBaseUtilisateurs,
                                                      b.Liste->IdentifiantReseau());
    RecupererProxiesDistants(&FRecus, LInvocateur, FClient->GetGestionnaireInvocateursMultiples());
    Utilisateurs = FRecus.GetService<IServiceUtilisateur>();
    Groupes = FRecus.GetService<IServiceGroupeUtilisateurs>();
    Affectations = FRecus.GetService<IServiceAffectationUtilisateur>();
    ServeursDonnees = FRecus.GetService<IServiceServeurDonnees>();
  }
  void Delier() {
    Utilisateurs = nullptr;
    Groupes = nullptr;
    Affectations = nullptr;
    ServeursDonnees = nullptr;
    FRecus.Vider();
    FServeur->SetAutorisationInvocation(nullptr);
    FServeur->RetirerListeProxies(FListe);
    FClient->GetGestionnaireInvocateursMultiples()->ViderListeProxies();
    FServeur = nullptr;
    FClient = nullptr;
  }

 public:
  // The remote proxies, as the cases call them.
  IPtr<IServiceUtilisateur> Utilisateurs;
  IPtr<IServiceGroupeUtilisateurs> Groupes;
  IPtr<IServiceAffectationUtilisateur> Affectations;
  IPtr<IServiceServeurDonnees> ServeursDonnees;

 private:
  IPtr<TInterlocuteurBoucle> FServeur, FClient;
  TProxiesServicesLocauxUTI* FListe = nullptr;
  TListeProxiesServicesInvocables FRecus;
};

// A logged user who is no administrator may change nothing but his own
// password; an administrator anything but what is the supervisor's.
TEST_F(ServicesUtilisateursDistantsTest, LesDroitsPartagentLesEcritures) {
  using D = ServicesUtilisateursDistantsTest;
  const struct {
    const char* Nom;
    std::function<void(D&, TBaseEssai&)> Faire;
    bool Utilisateur;     // granted to a logged user (U1, MDPModifiable)
    bool Administrateur;  // granted to an administrator (U2)
  } LCas[] = {
      {"his own password",
       [](D& d, TBaseEssai& b) { d.Utilisateurs->ModifierMotDePasse(b.U1, MotDePasse(u"p")); },
       true, false},
      {"another's password",
       [](D& d, TBaseEssai& b) { d.Utilisateurs->ModifierMotDePasse(b.U2, MotDePasse(u"p")); },
       false, false},
      {"a user created",
       [](D& d, TBaseEssai&) {
         uint32_t n = 0;
         d.Utilisateurs->Creer(u"", u"Petit", u"", Login(u"jpetit"), GU_Standard, n);
       },
       false, true},
      {"an address", [](D& d, TBaseEssai& b) { d.Utilisateurs->ModifierEmail(b.U1, u"x@l.fr"); },
       false, true},
      {"a user deleted", [](D& d, TBaseEssai& b) { d.Utilisateurs->Supprimer(b.U1); }, false, true},
      {"the supervisor's login",
       [](D& d, TBaseEssai& b) { d.Utilisateurs->ModifierLogin(b.Superviseur, Login(u"x")); },
       false, false},
      {"the supervisor's CAS identifier",
       [](D& d, TBaseEssai& b) { d.Utilisateurs->ModifierIdentifiantCAS(b.Superviseur, u"x"); },
       false, false},
      {"a group's rights",
       [](D& d, TBaseEssai& b) { d.Groupes->ModifierDroits(b.Modification, GCM_KIV, {1}); }, false,
       true},
      {"a group made GA_Admin",
       [](D& d, TBaseEssai& b) { d.Groupes->ModifierAutorisation(b.Modification, GA_Admin); },
       false, false},
      {"a group deleted", [](D& d, TBaseEssai& b) { d.Groupes->Supprimer(b.Modification); }, false,
       true},
      {"an assignment created",
       [](D& d, TBaseEssai& b) {
         uint32_t n = 0;
         d.Affectations->Creer(b.Serveur, b.U2, b.Modification, n);
       },
       false, true},
      {"an assignment moved to the administration group",
       [](D& d, TBaseEssai& b) { d.Affectations->ModifierGroupe(b.A1, b.Administration); }, false,
       false},
      {"a data server's published name",
       [](D& d, TBaseEssai& b) { d.ServeursDonnees->ModifierNomPublie(b.Serveur, u"Lycée"); },
       false, true},
      {"a data server's base",
       [](D& d, TBaseEssai& b) { d.ServeursDonnees->ModifierNomBaseAssociee(b.Serveur, u"x"); },
       false, false},
      {"a data server's listening port",
       [](D& d, TBaseEssai& b) { d.ServeursDonnees->ModifierPortTcpEcoute(b.Serveur, u"1"); },
       false, false},
  };
  for (const auto& c : LCas) {
    for (const bool LAdministrateur : {false, true}) {
      SCOPED_TRACE(std::string(c.Nom) + (LAdministrateur ? ", administrator" : ", user"));
      TBaseEssai b;
      TypeUtilisateur u = b.Utilisateur(b.U1);
      u.MDPModifiable = true;
      b.Base->Utilisateurs()->Modifier(b.U1, u);
      Connecte->Superviseur = false;
      Connecte->Numero = LAdministrateur ? b.U2 : b.U1;
      Relier(b, LAdministrateur
                    ? std::vector<UString>{u"Connexion", u"Lecture", u"AdministrateurOuSuperviseur"}
                    : std::vector<UString>{u"Connexion", u"Lecture"});
      ASSERT_TRUE(Utilisateurs && Groupes && Affectations && ServeursDonnees);
      const std::string LAvant = b.Contenu();
      bool LAccepte = true;
      try {
        c.Faire(*this, b);
      } catch (const Exception&) {
        LAccepte = false;
      }
      EXPECT_EQ(LAccepte, LAdministrateur ? c.Administrateur : c.Utilisateur);
      if (!LAccepte) {
        EXPECT_EQ(b.Contenu(), LAvant);
      }
      EXPECT_FALSE(b.Base->TransactionEnCours());
      Delier();
    }
  }
}

}  // namespace test_services_utilisateurs
}  // namespace tessaron
