// The user of the current request over a users base: its values and login,
// the super user, the check of a login and password, and the save and
// restore around a request.
#include <gtest/gtest.h>

#include "foundation/objets/DictionnaireExtensions.h"
#include "service/base/GestionUtilisateurConnecte.h"

namespace tessaron {
namespace {

// Stands in for the provider of the users base. The pointer is not owned and may be null, which
// the super user test uses for the case without a base.
class TGestionBaseEssaiGuc : public TObjetInterfacable, public virtual IGestionBaseUtilisateurs {
 public:
  TS_CLASSE(TGestionBaseEssaiGuc, TObjetInterfacable)
  TS_INTERFACES(IGestionBaseUtilisateurs)
  explicit TGestionBaseEssaiGuc(TBaseXiUTI* ABase) : TObjetInterfacable(true), Base(ABase) {}
  TBaseXiUTI* GetBaseUtilisateurs() override { return Base; }
  TBaseXiUTI* Base;
};

// Gives an empty string both for a container without a value and for one that cannot be read, so a
// test expecting empty does not tell the two apart.
UString Clair(const TypeLoginChiffre& ALogin) {
  UString c;
  return ALogin.FValeurChiffree.empty() || !ALogin.TryGetEnClair(c) ? UString() : c;
}

// Each test gets a new users base holding Léa, and a context that reaches this base through the
// provider.
class GestionUtilisateurConnecte : public ::testing::Test {
 protected:
  void SetUp() override {
    Base = CreerNonCompte<TBaseXiUTI>(0, 0u);
    Base->InitialiserNouvelleBase();
    TypeUtilisateur u;
    Base->Utilisateurs()->ValeursParDefaut(u);
    // The login has an accent and the name has none, so the tests can tell which of the two fields
    // they got back.
    u.LoginUtilisateur.SetEnClair(u"Léa");
    u.MotDePasse.SetEnClair(u"Secret-1");
    u.Nom = u"Lea";
    Lea = Base->Utilisateurs()->CreerArticle(u);
    Gestion = Nouveau<TGestionUtilisateurConnecte>(Nouveau<TGestionBaseEssaiGuc>(Base));
  }
  // The context goes first, since it reaches the base through a plain pointer; the base is not
  // reference counted and has to be destroyed by hand.
  void TearDown() override {
    Gestion = nullptr;
    Base->Detruire();
  }
  TBaseXiUTI* Base = nullptr;
  uint32_t Lea = 0;
  IPtr<TGestionUtilisateurConnecte> Gestion;
};

TEST_F(GestionUtilisateurConnecte, ALaCreationPersonneNEstConnecte) {
  TypeContexteUtilisateurConnecte x;
  // A value put there beforehand, to show that GetTout overwrites what the caller passes in.
  x.NumeroUtilisateur = 99;
  Gestion->GetTout(x);
  EXPECT_EQ(x, TypeContexteUtilisateurConnecte{});
  EXPECT_EQ(x.Statut, KStatutNonAutorise);
  EXPECT_FALSE(Gestion->EstSuperUtilisateur());
  EXPECT_TRUE(Gestion->EstValide());
}

TEST_F(GestionUtilisateurConnecte, SetToutPrendLeLoginDeLArticle) {
  TypeContexteUtilisateurConnecte x{3, 4, 5, 0, 0, Lea, 0};
  Gestion->SetTout(x);
  TypeLoginChiffre l;
  ASSERT_TRUE(Gestion->GetLogin(l));
  EXPECT_EQ(Clair(l), u"Léa");
  // The login comes back with comparison mode 1.
  EXPECT_EQ(l.FModeComparaison, 1u);
  TypeUtilisateur a;
  ASSERT_TRUE(Gestion->GetArticleUtilisateur(a));
  EXPECT_EQ(a.Nom, u"Lea");
  TypeContexteUtilisateurConnecte y;
  Gestion->GetTout(y);
  EXPECT_EQ(y, x);
  // An article that is not there: no login at all.
  x.NumeroUtilisateur = 12345;
  // GetLogin still answers true here, with an empty login, while GetArticleUtilisateur answers
  // false: a caller cannot use GetLogin to learn whether the user exists.
  Gestion->SetTout(x);
  ASSERT_TRUE(Gestion->GetLogin(l));
  EXPECT_TRUE(Clair(l).empty());
  EXPECT_FALSE(Gestion->GetArticleUtilisateur(a));
}

// The login is read when asked for, so it follows a login changed in the
// article after the context was set, also for a context set before.
TEST_F(GestionUtilisateurConnecte, LeLoginSuitLArticleChangeApresSetTout) {
  Gestion->SetTout({3, 0, 0, 0, 0, Lea, 0});
  TypeLoginChiffre l;
  Gestion->GetLogin(l);
  ASSERT_EQ(Clair(l), u"Léa");
  // A copy is changed and written back; the context is not set again, so the new login can only
  // come from the article.
  TypeUtilisateur u = *Base->Utilisateurs()->TrouverArticle(Lea);
  u.LoginUtilisateur.SetEnClair(u"Zoé");
  ASSERT_TRUE(Base->Utilisateurs()->Modifier(Lea, u));
  Gestion->GetLogin(l);
  EXPECT_EQ(Clair(l), u"Zoé");
  // Another user, then Lea again: each gets its own login.
  Gestion->DefinirSuperUtilisateur();
  Gestion->GetLogin(l);
  EXPECT_EQ(Clair(l), CLoginSuperviseur);
  Gestion->SetTout({3, 0, 0, 0, 0, Lea, 0});
  Gestion->GetLogin(l);
  EXPECT_EQ(Clair(l), u"Zoé");
  EXPECT_EQ(l.FModeComparaison, 1u);
}

TEST_F(GestionUtilisateurConnecte, NumeroDeRessourceSelonLeGenre) {
  struct TCas {
    uint8_t Genre;
    uint32_t Attendu;
  };
  // Attendu 0 stands for Léa's own number, known only at run time. Kind 0 ignores the resource 42
  // and gives the user's number; kinds 1 and 2 give 42.
  for (const TCas c : {TCas{0, 0}, TCas{1, 42}, TCas{2, 42}}) {
    Gestion->SetTout({1, 0, 0, 0, c.Genre, Lea, 42});
    EXPECT_EQ(Gestion->GetNumeroRessource(), c.Attendu ? c.Attendu : Lea) << int(c.Genre);
    EXPECT_EQ(Gestion->GetNumeroUtilisateurConnecte(), Lea);
  }
}

TEST_F(GestionUtilisateurConnecte, SuperUtilisateurPuisReinitialisation) {
  // Every field starts non-zero, so the comparison below shows that becoming super user resets the
  // others and does not merely change the number and the status.
  Gestion->SetTout({3, 4, 5, 2, 1, Lea, 42});
  Gestion->DefinirSuperUtilisateur();
  TypeContexteUtilisateurConnecte x;
  Gestion->GetTout(x);
  EXPECT_EQ(x, (TypeContexteUtilisateurConnecte{0, 0, 0, KStatutAutoriseModif, 0,
                                                Base->Utilisateurs()->NumeroSuperviseur(), 0}));
  EXPECT_TRUE(Gestion->EstSuperUtilisateur());
  TypeLoginChiffre l;
  Gestion->GetLogin(l);
  EXPECT_EQ(Clair(l), CLoginSuperviseur);
  Gestion->Reinitialiser();
  Gestion->GetTout(x);
  EXPECT_EQ(x, TypeContexteUtilisateurConnecte{});
  Gestion->GetLogin(l);
  EXPECT_TRUE(Clair(l).empty());
  // Without a users base there is no super user to be.
  auto LSansBase = Nouveau<TGestionUtilisateurConnecte>(Nouveau<TGestionBaseEssaiGuc>(nullptr));
  // The status is granted even without a base, but the number stays 0 and EstSuperUtilisateur
  // answers false: the status alone does not make a super user.
  LSansBase->DefinirSuperUtilisateur();
  EXPECT_EQ(LSansBase->GetNumeroUtilisateur(), 0u);
  EXPECT_EQ(LSansBase->GetStatut(), KStatutAutoriseModif);
  EXPECT_FALSE(LSansBase->EstSuperUtilisateur());
}

TEST_F(GestionUtilisateurConnecte, Authentifier) {
  struct TCas {
    const char16_t* Login;
    const char16_t* MotDePasse;
    bool Ok;
    uint8_t Resultat;
    bool Trouve;
  };
  // Result 0 goes with success, 2 with a wrong password and 3 with an unknown login. The user's
  // number is given back even when the password is wrong, so a caller must test the returned
  // boolean, not the number.
  const TCas LCas[] = {
      {u"lea", u"Secret-1", true, 0, true},  // logins compare without case or accents
      {u"Léa", u"secret-1", false, 2, true},
      {u"inconnu", u"Secret-1", false, 3, false},
  };
  for (const TCas& c : LCas) {
    TypeLoginChiffre l;
    l.SetEnClair(c.Login);
    l.FModeComparaison = 3;
    TypeMotDePasseChiffre m;
    m.SetEnClair(c.MotDePasse);
    // Starts at a value that no case expects, so an output left unset makes the test fail.
    uint8_t r = 0xFF;
    uint32_t a = 0xFFFF;
    EXPECT_EQ(Gestion->Authentifier(l, m, r, a), c.Ok) << VersUtf8(c.Login);
    EXPECT_EQ(r, c.Resultat) << VersUtf8(c.Login);
    EXPECT_EQ(a, c.Trouve ? Lea : 0u) << VersUtf8(c.Login);
  }
}

TEST_F(GestionUtilisateurConnecte, LeContexteSauveRevientMemeSurException) {
  // The saving object takes no argument and finds the context through this registration, which
  // must therefore come first.
  TInscriptionExtensions LInscription(IGestionUtilisateurConnecte::IID, Gestion);
  Gestion->DefinirSuperUtilisateur();
  TypeContexteUtilisateurConnecte LAvant;
  Gestion->GetTout(LAvant);
  try {
    // Saves the super user's context here; its destructor puts it back while the exception thrown
    // below unwinds the block.
    TContexteUtilisateurConnecteSauve s;
    Gestion->SetTout({8, 0, 0, 0, 0, Lea, 0});
    {
      // Nested saves unwind in reverse order: t brings back connection 8 and Léa, then s brings
      // back the super user.
      TContexteUtilisateurConnecteSauve t;
      Gestion->SetTout({9, 0, 0, 2, 1, 0, 7});
    }
    EXPECT_EQ(Gestion->GetIdentConnexion(), 8);
    EXPECT_EQ(Gestion->GetNumeroUtilisateur(), Lea);
    throw Exception(u"échec de la requête");
  } catch (const Exception&) {
  }
  TypeContexteUtilisateurConnecte x;
  Gestion->GetTout(x);
  EXPECT_EQ(x, LAvant);
  TypeLoginChiffre l;
  Gestion->GetLogin(l);
  EXPECT_EQ(Clair(l), CLoginSuperviseur);
  // The registration is withdrawn before the last save, which then has no context to find.
  LInscription.Retirer();
  // Nothing registered: nothing saved, nothing raised.
  TContexteUtilisateurConnecteSauve s;
  EXPECT_EQ(s.Gestion(), nullptr);
}

}  // namespace
}  // namespace tessaron
