// The mailing partner: batches dropped whole under GUID names in the base's
// folder (never a partial file, even when a write fails half-way), base
// names that would leave the drop folder refused with nothing written, and
// the partner's account kept in the settings file, its password enciphered
// and never in clear there.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "essais/DossierEssai.h"
#include "essais/SystemeFichiersEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/InformationApplication.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/settings/ImplServiceMailevaCP.h"
#include "service/application/PersistanceParametresApplicatif.h"

namespace tessaron {
namespace test_maileva {
namespace {

// Stands in for the application's information. The mailing service needs the data folder from it;
// the other answers are the least the interface asks for.
class TInformationApplicationEssai : public TObjetInterfacable,
                                     public virtual IInformationApplication {
 public:
  TS_CLASSE(TInformationApplicationEssai, TObjetInterfacable)
  TS_INTERFACES(IInformationApplication)
  explicit TInformationApplicationEssai(UString ADonnees)
      : TObjetInterfacable(true), Donnees(std::move(ADonnees)) {}
  UString GetNomProduit() override { return u"Essai"; }
  UString VersionEnTexte(const TypeVersion& AVersion) override { return AVersion.EnChaine(); }
  UString GetRepertoireDonnees() override { return Donnees; }
  UString Donnees;
};

// Builds an enciphered password from its clear text, so the tests can handle the same type as the
// service.
TypeMotDePasseChiffre Mdp(const char16_t* AClair) {
  TypeMotDePasseChiffre m;
  m.SetEnClair(AClair);
  return m;
}

// Runs the mailing service on a temporary folder. Batches are sent through Envoyer and looked for
// on disk with Lots, not through the service.
class Maileva : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    std::filesystem::create_directories(Chemin("donnees"));
    FInscriptions.Ajouter(IInformationApplication::IID,
                          Nouveau<TInformationApplicationEssai>(CheminU("donnees")));
    // The service is built with the list as its argument and then fetched from that list by its
    // interface, so the tests go through the proxy.
    Nouveau<TServiceMailevaCP>(&FListe, nullptr, nullptr);
    S = FListe.GetService<IServiceMailevaCP>();
  }
  void TearDown() override {
    // The reference to the service is dropped before the list is emptied, then the extensions are
    // withdrawn; the folder goes last, as the objects before it work in it.
    S = nullptr;
    FListe.Vider();
    FInscriptions.Retirer();
    DossierEssai::TearDown();
  }
  // Called by the tests that need a settings file. SetUp does not call it, so that the case
  // without one can be tested too.
  void InscrireParametres() {
    Parametres = Nouveau<TPersistanceParametresApplicatif>(CheminU("config.xcfg"));
    FInscriptions.Ajouter(IPersistanceParametresApplicatif::IID, Parametres);
  }
  bool Envoyer(const std::string& AContenu, const UString& ABase) {
    TFluxSerialisable f;
    f.Octets().assign(AContenu.begin(), AContenu.end());
    const TFluxSerialisable* p = &f;
    return S->Envoyer(p, ABase);
  }
  // The entries of the base's drop folder.
  std::vector<std::filesystem::path> Lots(const std::string& ABase) {
    std::vector<std::filesystem::path> r;
    std::error_code e;
    // With an error code the iterator does not throw: a folder that does not exist gives an empty
    // list.
    for (const auto& d : std::filesystem::directory_iterator(Chemin("donnees/Maileva/" + ABase), e))
      r.push_back(d.path());
    return r;
  }

  IPtr<IServiceMailevaCP> S;
  IPtr<TPersistanceParametresApplicatif> Parametres;

 private:
  TListeProxiesServicesInvocables FListe;
  TInscriptionExtensions FInscriptions;
};

// Sends the same content twice to the same base: two files must come of it, so a second batch
// cannot overwrite the first.
TEST_F(Maileva, DeuxEnvoisDeuxLotsNommesParGuid) {
  ASSERT_TRUE(Envoyer("LOT", u"Lycée Nord"));
  ASSERT_TRUE(Envoyer("LOT", u"Lycée Nord"));
  const std::vector<std::filesystem::path> l = Lots("Lycée Nord");
  ASSERT_EQ(l.size(), 2u);
  EXPECT_NE(l[0].filename(), l[1].filename());
  for (const auto& p : l) {
    const std::string n = p.filename().string();
    // A GUID in text form: 32 digits, 4 hyphens and 2 braces make 38 characters.
    EXPECT_EQ(n.size(), 38u) << n;
    EXPECT_EQ(n.front(), '{');
    EXPECT_EQ(Lire("donnees/Maileva/Lycée Nord/" + n), "LOT");
    struct stat e {};
    ASSERT_EQ(::stat(p.c_str(), &e), 0);
    // Only the owner may read or write a batch; the mask keeps the permission bits of the mode.
    EXPECT_EQ(e.st_mode & 0777, 0600u);
  }
  const TFluxSerialisable* LAucun = nullptr;
  // With no stream the answer is False, without an exception, and the folder still holds its 2
  // batches.
  EXPECT_FALSE(S->Envoyer(LAucun, u"Lycée Nord"));
  EXPECT_EQ(Lots("Lycée Nord").size(), 2u);
}

TEST_F(Maileva, NomDeBaseHorsDuDossierRefuse) {
  // Separators of both kinds, the dot names, the empty name and a colon: each must be refused
  // before it becomes part of a path.
  for (const char16_t* n : {u"../x", u"/etc/x", u"a/b", u"a\\b", u"..", u".", u"", u"c:x"}) {
    SCOPED_TRACE(VersUtf8(n));
    EXPECT_THROW(Envoyer("LOT", n), EArgumentInvalide);
  }
  // Not even the drop folder was created, so the refusal comes before the first write.
  EXPECT_FALSE(Existe("donnees/Maileva"));
  EXPECT_FALSE(Existe("x"));
}

// Each step of the batch's write fails in turn: False, and the drop folder
// holds no file, whole or partial.
TEST_F(Maileva, EcritureEchoueeNeLaisseRien) {
  // Created beforehand, so that an empty list below means an empty folder and not a missing one.
  ASSERT_TRUE(std::filesystem::create_directories(Chemin("donnees/Maileva/B")));
  for (TOperationFichier g : {TOperationFichier::Ouverture, TOperationFichier::Ecriture,
                              TOperationFichier::Synchronisation, TOperationFichier::Renommage}) {
    SCOPED_TRACE(essai::NomOperation(g));
    essai::TSystemeFichiersEssai fs;
    TSubstitutionSystemeFichiers LSubstitution(fs);
    if (g == TOperationFichier::Ecriture)
      fs.EchouerAppel(g, 1, ENOSPC, true);
    else
      fs.EchouerDesAppel(g, 1, EIO);
    EXPECT_FALSE(Envoyer(std::string(4096, 'x'), u"B"));
    // Proves that the planned failure was reached; without it, a False with another cause would
    // pass the test.
    EXPECT_TRUE(fs.AppelEchoue());
    EXPECT_TRUE(Lots("B").empty());
  }
}

TEST_F(Maileva, IdentifiantsDansLesParametres) {
  InscrireParametres();
  EXPECT_FALSE(S->IdentifiantsSaisis());
  // A login with an empty password does not count as an account entered, though the login itself
  // is kept.
  S->ModifierIdentifiants(u"ecole-nord", TypeMotDePasseChiffre());
  EXPECT_FALSE(S->IdentifiantsSaisis());
  UString l;
  // Starts with a value, so finding it empty afterwards shows that GetIdentifiants overwrote it.
  TypeMotDePasseChiffre m = Mdp(u"x");
  S->GetIdentifiants(l, m);
  EXPECT_EQ(l, u"ecole-nord");
  EXPECT_TRUE(m.FValeurChiffree.empty());
  EXPECT_EQ(Lire("config.xcfg").find("<pass"), std::string::npos);

  const TypeMotDePasseChiffre LSecret = Mdp(u"Canari-7Q2x");
  S->ModifierIdentifiants(u"ecole-nord", LSecret);
  EXPECT_TRUE(S->IdentifiantsSaisis());
  const std::string LFichier = Lire("config.xcfg");
  EXPECT_NE(LFichier.find("VERSION=\"1\""), std::string::npos);
  EXPECT_NE(LFichier.find(VersUtf8(LSecret.VersChaine())), std::string::npos);
  // Searches for a part of the password only, so even a fragment in clear would be found.
  EXPECT_EQ(LFichier.find("Canari"), std::string::npos);
  // Read back from the file by another settings object.
  Parametres->Charger();
  S->GetIdentifiants(l, m);
  EXPECT_EQ(l, u"ecole-nord");
  EXPECT_TRUE(m.MemeValeurQue(u"Canari-7Q2x"));
  // The enciphered text is the same as well as the clear value: saving and loading did not
  // encipher it again.
  EXPECT_EQ(m.VersChaine(), LSecret.VersChaine());
}

// The settings file cannot be replaced: the call fails and the account in
// memory stays the one on disk.
TEST_F(Maileva, EnregistrementEchoueGardeLAncienCompte) {
  InscrireParametres();
  S->ModifierIdentifiants(u"ancien", Mdp(u"A1"));
  {
    // The inner block limits the substitution: the real file system is back before the account is
    // read.
    essai::TSystemeFichiersEssai fs;
    TSubstitutionSystemeFichiers LSubstitution(fs);
    fs.EchouerDesAppel(TOperationFichier::Renommage, 1, EIO);
    const TypeMotDePasseChiffre LNouveau = Mdp(u"B2");
    try {
      S->ModifierIdentifiants(u"nouveau", LNouveau);
      // Records the failure without throwing, so the handler below does not swallow it.
      ADD_FAILURE() << "accepted";
    } catch (const Exception& x) {
      // What the caller's journal gets of it holds no part of the password.
      EXPECT_EQ(x.Message().find(LNouveau.VersChaine()), UString::npos);
      EXPECT_EQ(x.Message().find(u"B2"), UString::npos);
    }
  }
  UString l;
  TypeMotDePasseChiffre m;
  S->GetIdentifiants(l, m);
  EXPECT_EQ(l, u"ancien");
  EXPECT_TRUE(m.MemeValeurQue(u"A1"));
}

// Without a settings object, changing the account raises an exception, while reading it empties
// both outputs, filled here on purpose, and says that no account is entered.
TEST_F(Maileva, SansFichierDeParametres) {
  EXPECT_THROW(S->ModifierIdentifiants(u"x", Mdp(u"y")), Exception);
  UString l = u"avant";
  TypeMotDePasseChiffre m = Mdp(u"z");
  S->GetIdentifiants(l, m);
  EXPECT_TRUE(l.empty());
  EXPECT_TRUE(m.FValeurChiffree.empty());
  EXPECT_FALSE(S->IdentifiantsSaisis());
}

}  // namespace
}  // namespace test_maileva
}  // namespace tessaron
