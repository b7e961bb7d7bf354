// The console's backup and archive service called over a loopback pair of
// interlocutors, with real serialisation: each operation reaches the
// administration with its records whole and declares the super-user's right;
// GetInfos without a loaded base raises ExceptionNecessiteBaseChargee, and
// the administration's errors come back with their message.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "database/NetBase.h"
#include "essais/CanalDroitsEssai.h"
#include "essais/InterlocuteurBoucle.h"
#include "foundation/noyau/Exceptions.h"
#include "invocation/NetInvocateurService.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "server/ServiceASArchivageEtSauvegarde.h"
#include "service/administration/ExceptionsAdministrationADistance.h"
#include "service/base/ListeNetBases.h"

namespace tessaron {
namespace test_service_as_archivage {
namespace {

// Records each call as a text; raises AErreur when set.
class TAdminAsas : public TObjetInterfacable, public virtual IAdminGestionArchivageSauvegarde {
 public:
  TS_CLASSE(TAdminAsas, TObjetInterfacable)
  TS_INTERFACES(IAdminGestionArchivageSauvegarde)
  TAdminAsas() : TObjetInterfacable(true) {}
  // The two getters bypass Noter, so reading the parameters adds nothing to Appels and succeeds
  // even when Erreur is set.
  void GetParametresArchivage(TypeParametresArchivage& p) override { p = Archivage; }
  void GetParametresSauvegarde(TypeParametresSauvegarde& p) override { p = Sauvegarde; }
  int32_t NombreSauvegardesParJour() override { return 0; }
  void VerifierRepertoireArchivage(UString& r) override {
    r = Noter(u"VerifierArchivage", u"/arch");
  }
  void VerifierRepertoireSauvegarde(UString& r) override {
    r = Noter(u"VerifierSauvegarde", u"/sauv");
  }
  // The two folder checks answer differently, true here and false for the backup folder, so a
  // service that mixed them up would fail the table test.
  bool RepertoireArchivageOK() override {
    Noter(u"ArchivageOK", u"");
    return true;
  }
  bool RepertoireSauvegardeOK() override {
    Noter(u"SauvegardeOK", u"");
    return false;
  }
  // Constant: the loaded state that GetInfos depends on in these tests comes from the base in
  // TListeAsas, not from this answer.
  bool BaseChargee() override { return true; }
  // The flag is folded into the text, so comparing one string checks both the call and its
  // argument: true gives "Reinitialiser 1", false gives "Reinitialiser 0".
  void Reinitialiser(bool d) override { Noter(d ? u"Reinitialiser 1" : u"Reinitialiser 0", u""); }
  void InitialiserArchivage(bool d) override {
    Noter(d ? u"InitialiserArchivage 1" : u"InitialiserArchivage 0", u"");
  }
  void InitialiserSauvegarde() override { Noter(u"InitialiserSauvegarde", u""); }
  void ModifierParametresArchivage(const TypeParametresArchivage& p) override {
    // Noting comes before storing: when Erreur is set the throw leaves the previous record in
    // place.
    Noter(u"ModifierArchivage", u"");
    Archivage = p;
  }
  void ModifierParametresSauvegarde(const TypeParametresSauvegarde& p) override {
    Noter(u"ModifierSauvegarde", u"");
    Sauvegarde = p;
  }
  void SauvegarderManuellement() override { Noter(u"Sauvegarder", u""); }
  void ArchiverManuellement() override { Noter(u"Archiver", u""); }
  void LancerArchivageSpecial() override { Noter(u"ArchiveSpeciale", u""); }

  // The call is recorded before the error is raised, so a failing call still shows in Appels. An
  // empty Erreur means success, and AReponse is then handed back for the methods that return a
  // folder.
  UString Noter(const UString& AAppel, const UString& AReponse) {
    Appels.push_back(AAppel);
    if (!Erreur.empty()) throw Exception(Erreur);
    return AReponse;
  }
  std::vector<UString> Appels;
  UString Erreur;
  TypeParametresArchivage Archivage;
  TypeParametresSauvegarde Sauvegarde;
};

// A base whose loaded state is a plain flag, read again at each EstChargee, so a test can change
// it between two calls.
class TNetBaseAsas : public TNetBase {
 public:
  TS_CLASSE(TNetBaseAsas, TNetBase)
  TNetBaseAsas() : TNetBase(0u, nullptr, 0u, nullptr, nullptr) {}
  bool EstChargee() override { return Chargee; }
  bool Chargee = false;
};

// One base at rank 0, loaded or not.
class TListeAsas : public TObjetInterfacable, public virtual IListeNetBases {
 public:
  TS_CLASSE(TListeAsas, TObjetInterfacable)
  TS_INTERFACES(IListeNetBases)
  TListeAsas() : TObjetInterfacable(true) {}
  // Base is a raw pointer that this list does not own: whoever sets it must keep the object alive
  // until it is reset. Ranks other than 0 give nullptr, as does rank 0 while Base is unset.
  TNetBase* NetBaseDeRang(int32_t ARang) override { return ARang == 0 ? Base : nullptr; }
  TNetBase* CreerNetBase(int32_t) override { return nullptr; }
  void SupprimerRang(int32_t) override {}
  TNetBase* Base = nullptr;
};

// Joins both ends in one process: a call on S goes through the generic proxy and its invoker to
// Client, across to Serveur, and from the service declared there to Admin. Canal collects the
// rights asked for on the way.
class ServiceASArchivage : public ::testing::Test {
 protected:
  void SetUp() override {
    Serveur->Relier(Client.get());
    Client->Relier(Serveur.get());
    Serveur->SetAutorisationInvocation(Canal);
    // The service receives the same Admin and Liste objects that the fixture keeps, so a test can
    // change Admin->Erreur or Liste->Base after SetUp and the next call sees it.
    CreerServiceASArchivageEtSauvegarde(Serveur->GetListeProxies(),
                                        IPtr<IAdminGestionArchivageSauvegarde>(Admin),
                                        IPtr<IListeNetBases>(Liste));
    Proxy = Nouveau<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocable<IServiceASArchivageEtSauvegarde>(), false, KTousTypesDeClient);
    Proxy->SetInvocateurService(
        Nouveau<TNetInvocateurService>(Client, 1, KIdentifiantListeProxiesPropre));
    // S is a typed view of the generic proxy, so the tests call the interface's methods directly
    // while the proxy does the forwarding.
    S = As<IServiceASArchivageEtSauvegarde>(Proxy);
  }
  void TearDown() override {
    // Undoes the links made by SetUp, starting from the client side: the view, then the invoker,
    // then the server's authorisation and its declared services.
    S = nullptr;
    Proxy->SetInvocateurService(nullptr);
    Serveur->SetAutorisationInvocation(nullptr);
    Serveur->GetListeProxies()->Vider();
  }

  IPtr<TInterlocuteurBoucle> Serveur = Nouveau<TInterlocuteurBoucle>(0);
  IPtr<TInterlocuteurBoucle> Client = Nouveau<TInterlocuteurBoucle>(1);
  IPtr<essai::TCanalDroitsEssai> Canal = Nouveau<essai::TCanalDroitsEssai>();
  IPtr<TAdminAsas> Admin = Nouveau<TAdminAsas>();
  IPtr<TListeAsas> Liste = Nouveau<TListeAsas>();
  IPtr<TProxyGeneriqueServiceInvocable> Proxy;
  IPtr<IServiceASArchivageEtSauvegarde> S;
};

TEST_F(ServiceASArchivage, ChaqueOperationAtteintLAdministration) {
  // Appel makes the call through S and checks its result on the console side; Attendu is the text
  // that Admin must have noted for it.
  struct TCas {
    const char* Nom;
    std::function<void()> Appel;
    const char16_t* Attendu;
  };
  TypeParametresArchivage a;
  TypeParametresSauvegarde s;
  // The lambdas hold a and s by reference, so both must outlive the table. Their contents are left
  // at the defaults here because only the routing is checked.
  const TCas LCas[] = {
      {"VerifierRepertoireArchivage",
       [&] { EXPECT_EQ(S->VerifierRepertoireArchivage(), u"/arch"); }, u"VerifierArchivage"},
      {"VerifierRepertoireSauvegarde",
       [&] { EXPECT_EQ(S->VerifierRepertoireSauvegarde(), u"/sauv"); }, u"VerifierSauvegarde"},
      {"RepertoireArchivageOK", [&] { EXPECT_TRUE(S->RepertoireArchivageOK()); }, u"ArchivageOK"},
      {"RepertoireSauvegardeOK", [&] { EXPECT_FALSE(S->RepertoireSauvegardeOK()); },
       u"SauvegardeOK"},
      {"Initialiser", [&] { S->Initialiser(true); }, u"Reinitialiser 1"},
      {"InitialiserArchivage", [&] { S->InitialiserArchivage(false); }, u"InitialiserArchivage 0"},
      {"InitialiserSauvegarde", [&] { S->InitialiserSauvegarde(); }, u"InitialiserSauvegarde"},
      {"ModifierParametresArchivage", [&] { S->ModifierParametresArchivage(a); },
       u"ModifierArchivage"},
      {"ModifierParametresSauvegarde", [&] { S->ModifierParametresSauvegarde(s); },
       u"ModifierSauvegarde"},
      {"SauvegarderManuellement", [&] { S->SauvegarderManuellement(); }, u"Sauvegarder"},
      {"ArchiverManuellement", [&] { S->ArchiverManuellement(); }, u"Archiver"},
      {"LancerArchivageSpecial", [&] { S->LancerArchivageSpecial(); }, u"ArchiveSpeciale"},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // Both lists accumulate, so they are emptied before each case. InitialiserArchivage(false),
    // for example, must leave exactly {"InitialiserArchivage 0"} and one "SuperUtilisateur": a
    // repeated call or a second right request fails the comparison.
    Admin->Appels.clear();
    Canal->Droits.clear();
    c.Appel();
    EXPECT_EQ(Admin->Appels, std::vector<UString>{c.Attendu});
    EXPECT_EQ(Canal->Droits, std::vector<UString>{u"SuperUtilisateur"});
  }
  // An administration error comes back with its message.
  Admin->Erreur = u"Configuration erronée : répertoire";
  try {
    S->LancerArchivageSpecial();
    ADD_FAILURE() << "pas d'erreur";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Configuration erronée : répertoire");
  }
}

// The records cross the channel whole, both ways.
TEST_F(ServiceASArchivage, LesParametresTraversentLeCanal) {
  TypeParametresArchivage a;
  a.ArchivageActif = true;
  a.OptionsArchivage = {oaQuotidien, oaAPremiereOuverture};
  // This value and the two dates are exact in binary (0.375 is 3/8, the others end in .5 and .25),
  // so the equality checks below need no tolerance.
  a.HeureArchivage = 0.375;
  a.NombreArchivesMax = 15;
  a.RepertoireArchivage = u"/srv/archivés";
  a.DateProchainArchivage = 41673.5;
  a.AvecDocJoint = true;
  TypeParametresSauvegarde s;
  s.SauvegardeActive = true;
  s.FrequenceSauvegarde = 6;
  s.RepertoireSauvegarde = u"/srv/sauv";
  s.CompteurDerniereSauvegarde = 3;
  s.DateDerniereSauvegarde = 41672.25;
  S->ModifierParametresArchivage(a);
  S->ModifierParametresSauvegarde(s);

  // Without a base, or with one not loaded: the class travels, no message.
  TypeParametresArchivage ra;
  TypeParametresSauvegarde rs;
  // Liste->Base is still null here, so rank 0 yields no base at all; the next call covers a base
  // that exists but is not loaded.
  EXPECT_THROW(S->GetInfos(ra, rs), ExceptionNecessiteBaseChargee);
  auto LBase = Nouveau<TNetBaseAsas>();
  Liste->Base = LBase.get();
  try {
    S->GetInfos(ra, rs);
    ADD_FAILURE() << "pas d'erreur";
  } catch (const ExceptionNecessiteBaseChargee& e) {
    EXPECT_TRUE(e.Message().empty());
  }

  // Only the flag changes, so the same call now succeeds and returns the records that the two
  // Modifier calls stored in Admin.
  LBase->Chargee = true;
  S->GetInfos(ra, rs);
  EXPECT_EQ(ra.RepertoireArchivage, a.RepertoireArchivage);
  EXPECT_TRUE(ra.OptionsArchivage == a.OptionsArchivage);
  EXPECT_EQ(ra.HeureArchivage.Valeur, 0.375);
  EXPECT_EQ(ra.NombreArchivesMax, 15);
  EXPECT_EQ(ra.DateProchainArchivage.Valeur, 41673.5);
  EXPECT_TRUE(ra.ArchivageActif);
  EXPECT_TRUE(ra.AvecDocJoint);
  // These two flags were never set in a, unlike AvecDocJoint, so a value landing in a neighbouring
  // field would show here.
  EXPECT_FALSE(ra.AvecPhoto);
  EXPECT_FALSE(ra.AvecLettreType);
  EXPECT_TRUE(rs.SauvegardeActive);
  EXPECT_EQ(rs.FrequenceSauvegarde, 6);
  EXPECT_EQ(rs.RepertoireSauvegarde, s.RepertoireSauvegarde);
  EXPECT_EQ(rs.CompteurDerniereSauvegarde, 3);
  EXPECT_EQ(rs.DateDerniereSauvegarde.Valeur, 41672.25);
  // LBase is local and is released when the test body ends, before TearDown runs, so the list must
  // not keep its raw pointer.
  Liste->Base = nullptr;
}

}  // namespace
}  // namespace test_service_as_archivage
}  // namespace tessaron
