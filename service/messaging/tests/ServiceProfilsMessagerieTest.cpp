// The messaging profiles served remotely: every operation asks the channel
// for the administrator's right, a refusal changes nothing, and the manager's
// results and errors travel back to the caller.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "essais/CanalDroitsEssai.h"
#include "essais/DossierEssai.h"
#include "essais/InterlocuteurBoucle.h"
#include "foundation/noyau/Exceptions.h"
#include "invocation/ImplServiceGestionProxies.h"
#include "invocation/NetInvocateurService.h"
#include "service/messaging/GestionProfilsMessagerie.h"
#include "service/messaging/ImplServiceProfilsMessagerie.h"
#include "service/messaging/ServiceProfilsMessagerie.h"

namespace tessaron {
namespace {

// Joins a client end and a server end in one process, so that calls on the remote proxy travel
// through the invocation layer to a real profile manager. Relier builds the whole chain, and the
// channel it installs last grants or refuses the right. The tests call Distant, then look at
// Gestion and the file directly to see what really changed. TearDown takes the chain apart and may
// run twice.
class ServiceProfilsMessagerie : public essai::DossierEssai {
 protected:
  void Relier(bool AAccorder) {
    Ecrire("Tessaron.xcfg", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROOT/>");
    Gestion = Nouveau<TGestionProfilsMessagerie>(
        Nouveau<TPersistanceParametresApplicatif>(CheminU("Tessaron.xcfg")));
    TypeProfilMessagerie p;
    p.Nom = u"Existant";
    // One profile exists from the start, so a refused call has something it could have changed or
    // removed.
    Gestion->AjouterProfil(p);
    FServeur = Nouveau<TInterlocuteurBoucle>(0);
    FClient = Nouveau<TInterlocuteurBoucle>(KTypeDeClientNotification);
    // Each end receives a plain pointer to the other, so both must exist before they are linked.
    FServeur->Relier(FClient.get());
    FClient->Relier(FServeur.get());
    Nouveau<TServiceGestionProxies>(FServeur->GetListeProxies(),
                                    FServeur->GetGestionnaireInvocateursMultiples());
    // Registered before the client fetches the remote proxies, since Distant is looked up in what
    // that fetch brings back.
    CreerServiceProfilsMessagerie(FServeur->GetListeProxies(), Gestion);
    auto LInvocateur = Nouveau<TNetInvocateurService>(FClient, KTypeDeClientNotification,
                                                      KIdentifiantListeProxiesPropre);
    RecupererProxiesDistants(&FRecus, LInvocateur, FClient->GetGestionnaireInvocateursMultiples());
    Distant = FRecus.GetService<IServiceProfilsMessagerie>();
    Canal = Nouveau<essai::TCanalDroitsEssai>(AAccorder);
    // Installed after the fetch, so Canal records only the rights asked for by the calls of the
    // test.
    FServeur->SetAutorisationInvocation(Canal);
  }
  void TearDown() override {
    // The proxies are released while both ends still exist.
    Distant = nullptr;
    FRecus.Vider();
    // The ends are null when Relier never ran or when a test has already called TearDown.
    if (FServeur) {
      FServeur->SetAutorisationInvocation(nullptr);
      FServeur->GetGestionnaireInvocateursMultiples()->ViderListeProxies();
      FClient->GetGestionnaireInvocateursMultiples()->ViderListeProxies();
    }
    FServeur = FClient = nullptr;
    DossierEssai::TearDown();
  }
  static UString Erreur(const std::function<void()>& AAppel) {
    try {
      AAppel();
    } catch (const Exception& e) {
      return e.Message();
    }
    return u"(aucune erreur)";
  }
  IPtr<TGestionProfilsMessagerie> Gestion;
  IPtr<IServiceProfilsMessagerie> Distant;
  IPtr<essai::TCanalDroitsEssai> Canal;

 private:
  IPtr<TInterlocuteurBoucle> FServeur, FClient;
  TListeProxiesServicesInvocables FRecus;
};

TypeProfilMessagerie ProfilDistant(const UString& ANom) {
  TypeProfilMessagerie p;
  p.Nom = ANom;
  p.Parametres.NomServeur = u"smtp.exemple.fr";
  p.Parametres.Identifiant.SetEnClair(u"compte");
  p.Parametres.MotDePasse.SetEnClair(u"secret");
  return p;
}

// Each operation, refused: the file and the list are as they were.
TEST_F(ServiceProfilsMessagerie, ChaqueOperationDemandeLAdministrateur) {
  const std::pair<const char*, std::function<void(IServiceProfilsMessagerie&)>> LAppels[] = {
      {"RecupererListe", [](IServiceProfilsMessagerie& s) { s.RecupererListe(); }},
      {"AjouterProfil",
       [](IServiceProfilsMessagerie& s) { s.AjouterProfil(ProfilDistant(u"Nouveau")); }},
      {"ModifierProfil",
       [](IServiceProfilsMessagerie& s) { s.ModifierProfil(u"{X}", ProfilDistant(u"Nouveau")); }},
      {"SupprimerProfil",
       [this](IServiceProfilsMessagerie& s) {
         // An identifier that exists: deleting an absent one succeeds without effect and would
         // prove nothing.
         s.SupprimerProfil(Gestion->RecupererListe()[0].Identifiant);
       }},
  };
  for (const auto& LCas : LAppels) {
    SCOPED_TRACE(LCas.first);
    // Built anew for each operation, so the channel's list of rights starts empty and the profile
    // is back in place.
    Relier(false);
    ASSERT_TRUE(Distant);
    // Read after Relier, which has itself saved a profile to the file.
    const std::string LAvant = Lire("Tessaron.xcfg");
    EXPECT_NE(Erreur([&] { LCas.second(*Distant); }), u"(aucune erreur)");
    // Compares the whole list: the right is asked for once, and no other is.
    EXPECT_EQ(Canal->Droits, std::vector<UString>{u"AdministrateurOuSuperviseur"});
    EXPECT_EQ(Lire("Tessaron.xcfg"), LAvant);
    EXPECT_EQ(Gestion->RecupererListe().size(), 1u);
    // Called by hand because the loop builds the chain again; the framework calls it once more at
    // the end, on null pointers.
    TearDown();
  }
}

// Granted: the profiles come and go with their encrypted values, the name
// check's message reaches the caller, and deleting an absent profile
// succeeds.
TEST_F(ServiceProfilsMessagerie, LesAppelsAccordesVontAuGestionnaire) {
  Relier(true);
  ASSERT_TRUE(Distant);
  Distant->AjouterProfil(ProfilDistant(u"Second"));
  // The name differs from "Existant" in case only, and the message quotes it as the caller gave
  // it.
  EXPECT_EQ(Erreur([&] { Distant->AjouterProfil(ProfilDistant(u"EXISTANT")); }),
            u"Un profil de messagerie existe déjà avec ce nom (EXISTANT)");
  const TArrayProfilMessagerie l = Distant->RecupererListe();
  ASSERT_EQ(l.size(), 2u);
  // Chosen by name, as the order of the list is not assumed.
  const TypeProfilMessagerie& s = l[0].Nom == u"Second" ? l[0] : l[1];
  EXPECT_EQ(s.Parametres.NomServeur, u"smtp.exemple.fr");
  EXPECT_EQ(s.Parametres.Identifiant.GetEnClair(), u"compte");
  EXPECT_EQ(s.Parametres.MotDePasse.GetEnClair(), u"secret");
  Distant->ModifierProfil(s.Identifiant, ProfilDistant(u"Renommé"));
  EXPECT_EQ(Erreur([&] { Distant->SupprimerProfil(u"{ABSENT}"); }), u"(aucune erreur)");
  // Uses the identifier from before the renaming. Had the modification changed it, this call would
  // delete nothing and two profiles would remain.
  Distant->SupprimerProfil(s.Identifiant);
  ASSERT_EQ(Gestion->RecupererListe().size(), 1u);
  EXPECT_EQ(Gestion->RecupererListe()[0].Nom, u"Existant");
}

}  // namespace
}  // namespace tessaron
