// The user service: each operation changes its own field and nothing else,
// refused changes leave the base as it was, the supervisor and the guest
// stay, and remotely only the password change is served, to the right of an
// administrator or the supervisor.
#include <gtest/gtest.h>

#include <functional>

#include "database/XiObj.h"
#include "essais/CanalDroitsEssai.h"
#include "essais/InterlocuteurBoucle.h"
#include "invocation/ImplServiceGestionProxies.h"
#include "invocation/NetInvocateurService.h"
#include "service/base/ServiceUtilisateur.h"

namespace tessaron {
namespace test_service_utilisateur {

UString MotDePasse(const char16_t* AClair) {
  TypeMotDePasseChiffre m;
  m.SetEnClair(AClair);
  return m.VersChaine();
}

UString Login(const char16_t* AClair) {
  TypeLoginChiffre l;
  l.SetEnClair(AClair);
  return l.VersChaine();
}

// Every field of a user, as one comparable text.
std::string Champs(const TypeUtilisateur& r) {
  std::string t;
  for (const UString& c :
       {r.Civilite, r.Nom, r.Prenom, r.LoginUtilisateur.VersChaine(), r.MotDePasse.VersChaine(),
        r.Email, r.NumTelephoneFixe, r.NumTelephonePortable, r.IdentifiantLDAP, r.IdentifiantCAS})
    t += VersUtf8(c) + "|";
  return t + std::to_string(r.Ident) + "|" + std::to_string(r.GenreUtilisateur) + "|" +
         std::to_string(r.MDPModifiable) + std::to_string(r.AdminPotentiel) +
         std::to_string(r.Synchronise) + "|" + std::to_string(r.NumeroVoviVev);
}

class ServiceUtilisateurTest : public ::testing::Test {
 protected:
  ServiceUtilisateurTest() {
    Base = CreerNonCompte<TBaseXiUTI>(0, 0u);
    Base->InitialiserNouvelleBase();
    Service = Nouveau<TServiceUtilisateur>(&Liste, Base);
  }
  ~ServiceUtilisateurTest() override {
    Service = nullptr;
    Liste.Vider();
    Base->Detruire();
  }
  TXiUtilisateur* Utilisateurs() const { return Base->Utilisateurs(); }
  const TypeUtilisateur& Article(uint32_t n) const { return Utilisateurs()->Article(n); }

  TBaseXiUTI* Base = nullptr;
  TListeProxiesServicesInvocables Liste;
  IPtr<TServiceUtilisateur> Service;
};

TEST_F(ServiceUtilisateurTest, ChaqueOperationChangeSonChampEtRienDAutre) {
  const uint32_t n = Service->Creer(u"Durand", u"Lea", Login(u"ld"));
  ASSERT_NE(n, 0u);
  EXPECT_EQ(Article(n).GenreUtilisateur, GU_Standard);
  EXPECT_TRUE(Article(n).AdminPotentiel);
  EXPECT_TRUE(Article(n).MotDePasse.MemeValeurQue(u""));
  EXPECT_EQ(Utilisateurs()->GetUtilisateurParLoginEnClair(u"LD"), n);
  EXPECT_EQ(GetServiceUtilisateur(Base), nullptr) << "the base holds no list of services";

  struct Cas {
    const char* Nom;
    std::function<void(uint32_t)> Faire;
    std::function<void(TypeUtilisateur&)> Attendu;
  };
  const Cas LCas[] = {
      {"civilite", [&](uint32_t u) { Service->ModifierCivilite(u, u"Mme"); },
       [](TypeUtilisateur& r) { r.Civilite = u"Mme"; }},
      {"nom", [&](uint32_t u) { Service->ModifierNom(u, u"Durand"); },
       [](TypeUtilisateur& r) { r.Nom = u"Durand"; }},
      {"prenom", [&](uint32_t u) { Service->ModifierPrenom(u, u"Léa"); },
       [](TypeUtilisateur& r) { r.Prenom = u"Léa"; }},
      {"admin potentiel", [&](uint32_t u) { Service->ModifierAdminPotentiel(u, false); },
       [](TypeUtilisateur& r) { r.AdminPotentiel = false; }},
      {"mdp modifiable", [&](uint32_t u) { Service->ModifierMDPModifiable(u, true); },
       [](TypeUtilisateur& r) { r.MDPModifiable = true; }},
      {"email", [&](uint32_t u) { Service->ModifierEmail(u, u"l@d.fr"); },
       [](TypeUtilisateur& r) { r.Email = u"l@d.fr"; }},
      {"portable", [&](uint32_t u) { Service->ModifierTelephonePortable(u, u"06"); },
       [](TypeUtilisateur& r) { r.NumTelephonePortable = u"06"; }},
      {"fixe", [&](uint32_t u) { Service->ModifierTelephoneFixe(u, u"01"); },
       [](TypeUtilisateur& r) { r.NumTelephoneFixe = u"01"; }},
      {"ldap", [&](uint32_t u) { Service->ModifierIdentifiantLDAP(u, u"uid=ld"); },
       [](TypeUtilisateur& r) { r.IdentifiantLDAP = u"uid=ld"; }},
      {"cas", [&](uint32_t u) { Service->ModifierIdentifiantCAS(u, u"ld-cas"); },
       [](TypeUtilisateur& r) { r.IdentifiantCAS = u"ld-cas"; }},
      {"cas effaces", [&](uint32_t u) { Service->EffacerIdentifiantCASTableau({u}); },
       [](TypeUtilisateur& r) { r.IdentifiantCAS.clear(); }},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TypeUtilisateur LAttendu = Article(n);
    c.Faire(n);
    c.Attendu(LAttendu);
    EXPECT_EQ(Champs(Article(n)), Champs(LAttendu));
  }

  Service->ModifierLogin(n, Login(u"ldurand"));
  EXPECT_TRUE(Article(n).LoginUtilisateur.MemeValeurQue(u"ldurand"));
  EXPECT_EQ(Utilisateurs()->GetUtilisateurParLoginEnClair(u"ldurand"), n);
  Service->ModifierMotDePasse(n, MotDePasse(u"secret-1"));
  EXPECT_TRUE(Article(n).MotDePasse.MemeValeurQue(u"secret-1"));

  TypeMotDePasseChiffre LCompteMdp;
  LCompteMdp.SetEnClair(u"K7M2P9QX");
  const uint32_t c = Service->CreerVoviVevUtilisateur(n, u"ld@edu.fr", LCompteMdp);
  ASSERT_NE(c, 0u);
  EXPECT_EQ(Article(n).NumeroVoviVev, c);
  EXPECT_EQ(Base->VoviVev()->GetEmailVoviVev(c), u"ld@edu.fr");
  EXPECT_TRUE(Base->VoviVev()->Article(c).MotDePasse.MemeValeurQue(u"K7M2P9QX"));
}

TEST_F(ServiceUtilisateurTest, UnChangementRefuseLaisseLaBaseInchangee) {
  const uint32_t a = Service->Creer(u"A", u"", Login(u"Dupont"));
  const uint32_t b = Service->Creer(u"B", u"", Login(u"b"));
  Service->ModifierIdentifiantCAS(a, u"cas-a");
  TypeMotDePasseChiffre illisible;
  illisible.FValeurChiffree = {1, 2, 3, 4};
  const TypeUtilisateur LAvantA = Article(a), LAvantB = Article(b);
  const int32_t LComptes = Base->VoviVev()->NbArticles();
  const int32_t LUtilisateurs = Utilisateurs()->NbArticles();
  const uint32_t LAbsent = 999;

  struct Cas {
    const char* Nom;
    std::function<void()> Faire;
  };
  const Cas LCas[] = {
      {"login differing by case and accents", [&] { Service->ModifierLogin(b, Login(u"DÜPONT")); }},
      {"new user with a login taken", [&] { Service->Creer(u"C", u"", Login(u"dupont")); }},
      {"new user with a name taken", [&] { Service->Creer(u"A", u"", Login(u"c")); }},
      {"new user with an unreadable login", [&] { Service->Creer(u"C", u"", u"ABCD"); }},
      {"unreadable password", [&] { Service->ModifierMotDePasse(b, illisible.VersChaine()); }},
      {"password not hexadecimal", [&] { Service->ModifierMotDePasse(b, u"XYZ"); }},
      {"login not hexadecimal", [&] { Service->ModifierLogin(b, u"XYZ"); }},
      {"missing user", [&] { Service->ModifierNom(LAbsent, u"X"); }},
      {"one missing user among several",
       [&] {
         Service->EffacerIdentifiantCASTableau({a, LAbsent});
       }},
      {"account for a missing user",
       [&] { Service->CreerVoviVevUtilisateur(LAbsent, u"x@edu.fr", {}); }},
      {"missing user deleted", [&] { Service->Supprimer(LAbsent); }},
      {"supervisor deleted", [&] { Service->Supprimer(Utilisateurs()->NumeroSuperviseur()); }},
      {"guest deleted", [&] { Service->Supprimer(Utilisateurs()->NumeroInvite()); }},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_THROW(c.Faire(), Exception);
    EXPECT_EQ(Champs(Article(a)), Champs(LAvantA));
    EXPECT_EQ(Champs(Article(b)), Champs(LAvantB));
    EXPECT_EQ(Base->VoviVev()->NbArticles(), LComptes);
    EXPECT_EQ(Utilisateurs()->NbArticles(), LUtilisateurs);
    EXPECT_TRUE(Utilisateurs()->ArticleExiste(Utilisateurs()->NumeroSuperviseur()));
    EXPECT_TRUE(Utilisateurs()->ArticleExiste(Utilisateurs()->NumeroInvite()));
  }
  Service->Supprimer(b);
  EXPECT_FALSE(Utilisateurs()->ArticleExiste(b));
}

class ServiceUtilisateurDistantTest : public ServiceUtilisateurTest {
 protected:
  void Relier(bool AAccorder) {
    FServeur = Nouveau<TInterlocuteurBoucle>(0);
    FClient = Nouveau<TInterlocuteurBoucle>(KTypeDeClientNotification);
    FServeur->Relier(FClient.get());
    FClient->Relier(FServeur.get());
    Nouveau<TServiceGestionProxies>(FServeur->GetListeProxies(),
                                    FServeur->GetGestionnaireInvocateursMultiples());
    FServiceServi = Nouveau<TServiceUtilisateur>(FServeur->GetListeProxies(), Base);
    auto LInvocateur = Nouveau<TNetInvocateurService>(FClient, KTypeDeClientNotification,
                                                      KIdentifiantListeProxiesPropre);
    RecupererProxiesDistants(&FRecus, LInvocateur, FClient->GetGestionnaireInvocateursMultiples());
    Distant = FRecus.GetService<IServiceUtilisateur>();
    Canal = Nouveau<essai::TCanalDroitsEssai>(AAccorder);
    FServeur->SetAutorisationInvocation(Canal);
  }
  void TearDown() override {
    Distant = nullptr;
    FRecus.Vider();
    if (FServeur) {
      FServeur->SetAutorisationInvocation(nullptr);
      FServeur->GetGestionnaireInvocateursMultiples()->ViderListeProxies();
      FClient->GetGestionnaireInvocateursMultiples()->ViderListeProxies();
    }
    FServiceServi = nullptr;
    FServeur = nullptr;
    FClient = nullptr;
  }
  IPtr<IServiceUtilisateur> Distant;
  IPtr<essai::TCanalDroitsEssai> Canal;

 private:
  IPtr<TInterlocuteurBoucle> FServeur, FClient;
  IPtr<TServiceUtilisateur> FServiceServi;
  TListeProxiesServicesInvocables FRecus;
};

TEST_F(ServiceUtilisateurDistantTest, SeulLeMotDePasseEstServiAUnAdministrateurOuAuSuperviseur) {
  const uint32_t n = Service->Creer(u"Durand", u"", Login(u"ld"));
  for (const bool LAccorde : {false, true}) {
    SCOPED_TRACE(LAccorde ? "right granted" : "right refused");
    Relier(LAccorde);
    ASSERT_TRUE(Distant);
    if (LAccorde) {
      EXPECT_NO_THROW(Distant->ModifierMotDePasse(n, MotDePasse(u"distant-1")));
      EXPECT_TRUE(Article(n).MotDePasse.MemeValeurQue(u"distant-1"));
    } else {
      EXPECT_ANY_THROW(Distant->ModifierMotDePasse(n, MotDePasse(u"distant-0")));
      EXPECT_FALSE(Article(n).MotDePasse.MemeValeurQue(u"distant-0"));
    }
    EXPECT_EQ(Canal->Droits, std::vector<UString>{CDroitAdministrateurOuSuperviseur});
    // The other operations name no right: refused remotely, even to a channel that grants
    // everything.
    EXPECT_ANY_THROW(Distant->ModifierNom(n, u"Distant"));
    EXPECT_ANY_THROW(Distant->Supprimer(n));
    EXPECT_EQ(Article(n).Nom, u"Durand");
    EXPECT_TRUE(Utilisateurs()->ArticleExiste(n));
    TearDown();
  }
}

}  // namespace test_service_utilisateur
}  // namespace tessaron
