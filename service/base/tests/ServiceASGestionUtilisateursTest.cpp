// The supervisor's password: its checks before anything is journalled, the
// journal of its change and of its failure, and the authorisation of the
// remote call (free while no supervisor password is set, then reserved to a
// super-user channel).
#include <gtest/gtest.h>

#include "essais/CanalDroitsEssai.h"
#include "essais/InterlocuteurBoucle.h"
#include "essais/JournalEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "invocation/ImplServiceGestionProxies.h"
#include "invocation/NetInvocateurService.h"
#include "service/base/ServiceASGestionUtilisateurs.h"

namespace tessaron {
namespace test_service_a_s_gestion_utilisateurs {

using essai::TJournalEssai;

// The service takes the password in this enciphered text form, so its length rule bears on the
// deciphered text and not on the string passed.
UString Chiffre(const char16_t* AClair) {
  TypeMotDePasseChiffre m;
  m.SetEnClair(AClair);
  return m.VersChaine();
}

// Turns the outcome into one string, so a single comparison checks both that the action threw and
// what it said. A normal return gives a text that matches none of the expected messages; a type
// outside Exception is not caught and fails the test.
UString Message(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (const Exception& e) {
    return e.Message();
  }
  return u"(aucune exception)";
}

class GestionUtilisateursTest : public ::testing::Test {
 protected:
  GestionUtilisateursTest() {
    Base = CreerNonCompte<TBaseXiUTI>(0, 0u);
    Base->InitialiserNouvelleBase();
    Journal = Nouveau<TJournalEssai>();
    FJournal.Ajouter(IAdminJournalEvenement::IID,
                     IPtr<IInterface>(static_cast<IAdminJournalEvenement*>(Journal.get())));
    Service = Nouveau<TServiceASGestionUtilisateurs>(&Liste, Base);
  }
  // What refers to the base goes first: the service and the list let go before Detruire. Base is a
  // raw pointer from CreerNonCompte, so no smart pointer of the fixture would end it.
  ~GestionUtilisateursTest() override {
    FJournal.Retirer();
    Service = nullptr;
    Liste.Vider();
    Base->Detruire();
  }
  // Looks up the supervisor's number on each call, so a test reads the state after the change and
  // not a copy taken before it.
  const TypeUtilisateur& Superviseur() const {
    return Base->Utilisateurs()->Article(Base->Utilisateurs()->NumeroSuperviseur());
  }

  TBaseXiUTI* Base = nullptr;
  IPtr<TJournalEssai> Journal;
  TInscriptionExtensions FJournal;
  TListeProxiesServicesInvocables Liste;
  IPtr<TServiceASGestionUtilisateurs> Service;
};

TEST_F(GestionUtilisateursTest, LeMotDePasseEstAffecteEtJournalise) {
  Service->AffecterMotDePasseSPR(Chiffre(u"12345678"));
  EXPECT_TRUE(Superviseur().MotDePasse.MemeValeurQue(u"12345678"));
  EXPECT_TRUE(Base->Utilisateurs()->MotDePasseSuperviseurDefini());
  // The whole list is compared, so a second entry would fail as well. The number in the middle is
  // 0 for a change made and 2 for the failed one below.
  EXPECT_EQ(Journal->Evenements, std::vector<UString>{u"HIST/0/Attribution du mot de passe SPR"});
}

TEST_F(GestionUtilisateursTest, UnMotDePasseIllisibleOuTropCourtEchoueAvantLeJournal) {
  TypeMotDePasseChiffre illisible;
  // The bytes are set directly, without SetEnClair: the text can be read back, but deciphering it
  // fails. "XYZ" fails one step earlier, as it is not hexadecimal.
  illisible.FValeurChiffree = {1, 2, 3, 4};
  struct Cas {
    UString Texte;
    const char16_t* Message;
  };
  // "1234567" is one character short of the minimum. With two spaces on each side it has 11
  // characters and is still refused, so outer spaces do not count towards the 8.
  for (const Cas& c :
       {Cas{Chiffre(u"1234567"), u"Le mot de passe doit comprendre au moins 8 caractères"},
        Cas{Chiffre(u"  1234567  "), u"Le mot de passe doit comprendre au moins 8 caractères"},
        Cas{illisible.VersChaine(), u"Erreur de déchiffrement."},
        Cas{u"XYZ", u"Valeur héxadécimale incorrecte"}}) {
    SCOPED_TRACE(VersUtf8(c.Message));
    EXPECT_EQ(Message([&] { Service->AffecterMotDePasseSPR(c.Texte); }), c.Message);
  }
  EXPECT_TRUE(Journal->Evenements.empty());
  EXPECT_FALSE(Base->Utilisateurs()->MotDePasseSuperviseurDefini());
}

TEST_F(GestionUtilisateursTest, UnChangementRefuseEstJournaliseCommeUnEchec) {
  // A base without supervisor: the change cannot be made.
  TBaseXiUTI* vide = CreerNonCompte<TBaseXiUTI>(0, 0u);
  // InitialiserNouvelleBase is not called on this base, unlike the fixture's. The password itself
  // is valid, so the failure comes from the change and not from the checks before it.
  auto s = Nouveau<TServiceASGestionUtilisateurs>(&Liste, vide);
  EXPECT_EQ(Message([&] { s->AffecterMotDePasseSPR(Chiffre(u"12345678")); }),
            u"Echec lors de l'attribution du mot de passe SPR");
  // The entry reaches the fixture's journal although the service is another one: the journal is
  // found through the extension registration, not through the service.
  EXPECT_EQ(Journal->Evenements,
            std::vector<UString>{u"HIST/2/Echec lors de l'attribution du mot de passe SPR"});
  s = nullptr;
  vide->Detruire();
}

// The service served by one interlocutor and called by another.
class GestionUtilisateursDistanteTest : public GestionUtilisateursTest {
 protected:
  // Joins two loopback interlocutors, publishes the service on the server's side and fetches it
  // from the client's. The remote service works on the fixture's Base, so Superviseur() shows what
  // a remote call changed.
  void Relier(bool ASuperUtilisateur) {
    FServeur = Nouveau<TInterlocuteurBoucle>(0);
    FClient = Nouveau<TInterlocuteurBoucle>(KTypeDeClientNotification);
    FServeur->Relier(FClient.get());
    FClient->Relier(FServeur.get());
    Nouveau<TServiceGestionProxies>(FServeur->GetListeProxies(),
                                    FServeur->GetGestionnaireInvocateursMultiples());
    FServiceDistant = Nouveau<TServiceASGestionUtilisateurs>(FServeur->GetListeProxies(), Base);
    auto LInvocateur = Nouveau<TNetInvocateurService>(FClient, KTypeDeClientNotification,
                                                      KIdentifiantListeProxiesPropre);
    RecupererProxiesDistants(&FRecus, LInvocateur, FClient->GetGestionnaireInvocateursMultiples());
    // This comes from the list the client received, so a call on it crosses to the server and
    // meets the authorisation, which a call on FServiceDistant would not.
    Distant = FRecus.GetService<IServiceASGestionUtilisateurs>();
    // The channel checks rights once the proxies are fetched.
    Canal = Nouveau<essai::TCanalDroitsEssai>(ASuperUtilisateur);
    FServeur->SetAutorisationInvocation(Nouveau<TAutorisationSuperUtilisateur>(Base, Canal));
  }
  // Runs at the end of each case of the loop below and once more by the framework, so it must bear
  // being repeated. It must also bear a null FServeur, when Relier was never reached.
  void TearDown() override {
    Distant = nullptr;
    FRecus.Vider();
    if (FServeur) {
      FServeur->SetAutorisationInvocation(nullptr);
      FServeur->GetGestionnaireInvocateursMultiples()->ViderListeProxies();
      FClient->GetGestionnaireInvocateursMultiples()->ViderListeProxies();
    }
  }
  IPtr<IServiceASGestionUtilisateurs> Distant;
  IPtr<essai::TCanalDroitsEssai> Canal;

 private:
  IPtr<TInterlocuteurBoucle> FServeur, FClient;
  IPtr<TServiceASGestionUtilisateurs> FServiceDistant;
  TListeProxiesServicesInvocables FRecus;
};

TEST_F(GestionUtilisateursDistanteTest,
       LAppelDistantDemandeLeSuperUtilisateurUneFoisLeMotDePasseDefini) {
  struct Cas {
    const char* Nom;
    bool MotDePasseDefini;
    bool SuperUtilisateur;
    bool Accepte;
  };
  for (const Cas& c : {Cas{"premier mot de passe, canal quelconque", false, false, true},
                       Cas{"mot de passe defini, canal quelconque", true, false, false},
                       Cas{"mot de passe defini, canal super-utilisateur", true, true, true}}) {
    SCOPED_TRACE(c.Nom);
    TypeMotDePasseChiffre m;
    // Each case sets its own starting password, because Base is shared by the loop: the first case
    // leaves "nouveau-secret" behind, and the second needs "ancien-secret" to prove that a refusal
    // changes nothing.
    m.SetEnClair(c.MotDePasseDefini ? u"ancien-secret" : u"");
    ASSERT_TRUE(
        ModifierMotDePasseUtilisateur(Base, Base->Utilisateurs()->NumeroSuperviseur(), m, true));
    Relier(c.SuperUtilisateur);
    ASSERT_TRUE(Distant);
    if (c.Accepte) {
      EXPECT_NO_THROW(Distant->AffecterMotDePasseSPR(Chiffre(u"nouveau-secret")));
      EXPECT_TRUE(Superviseur().MotDePasse.MemeValeurQue(u"nouveau-secret"));
    } else {
      EXPECT_ANY_THROW(Distant->AffecterMotDePasseSPR(Chiffre(u"nouveau-secret")));
      EXPECT_TRUE(Superviseur().MotDePasse.MemeValeurQue(u"ancien-secret"));
    }
    // The channel is asked only once a password is set.
    EXPECT_EQ(Canal->Droits.size(), c.MotDePasseDefini ? 1u : 0u);
    // The size check above does not stop the test, and the list is rightly empty in the first
    // case, so the index needs this guard.
    if (!Canal->Droits.empty()) {
      EXPECT_EQ(Canal->Droits[0], u"SuperUtilisateur");
    }
    TearDown();
  }
}

}  // namespace test_service_a_s_gestion_utilisateurs
}  // namespace tessaron
