// The users base's services: a service declared on the frame over the users
// base runs its operations and tells its table's subscribers of each write
// once the write is committed; the list of the users base's services holds
// the annex-data manager, the proxy-management service, the registered
// services and the Live@edu service, proxies made for client type 16; and a
// remote call through the list runs in a transaction of its own.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "database/GestionDonneesAnnexesBaseXi.h"
#include "database/NetBaseUTI.h"
#include "database/NotificationBaseUtilisateurs.h"
#include "essais/CanalDroitsEssai.h"
#include "essais/InterlocuteurBoucle.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "invocation/ImplServiceGestionProxies.h"
#include "invocation/NetInvocateurService.h"
#include "service/base/IntfServiceVoviVev.h"
#include "service/base/ServiceBaseUtilisateurs.h"
#include "service/base/ServiceUtilisateur.h"
#include "service/hosting/ProxiesServicesLocauxUTI.h"
#include "service/hosting/tests/ServicesEssaiBaseUtilisateurs.h"

namespace tessaron {
namespace test_services_base_utilisateurs {

// Calls of the test service's hooks that ran.
int GAppelsHook = 0;

void CompterAppel(TAppelDeclareUTI&) {
  ++GAppelsHook;
}

void ModifierEmailPuisEchouer(TAppelDeclareUTI& a) {
  ++GAppelsHook;
  TXiUtilisateur* t = a.Base->Utilisateurs();
  TypeUtilisateur r;
  t->LireExistant(a.Numero, r);
  r.Email = Parametre<UString>(a, u"AEmail");
  t->Modifier(a.Numero, r);
  throw Exception(u"échec après écriture");
}

const TDeclarationServiceUTI& DeclarationServiceUtilisateursEssai() {
  using enum TypeOperationDeclaree;
  static const TDeclarationServiceUTI d{
      .Nom = u"TServiceUtilisateursEssai",
      .Interface = IServiceUtilisateursEssai::IID,
      .Table = &TableUtilisateurs,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierEmail", .Genre = Modification, .Avant = &CompterAppel},
                     {.Methode = u"ModifierEmailPuisEchouer",
                      .Genre = Modification,
                      .Remplacer = &ModifierEmailPuisEchouer},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
      .Notifier = &NotifierUtilisateurs,
  };
  return d;
}
TS_DECLARER_SERVICE_UTI(DeclarationServiceUtilisateursEssai);

// The users table's subscriber: each change heard, as "kind:Ident".
class TEcouteUtilisateurs {
 public:
  TEcouteUtilisateurs() {
    AbonnerChangementUtilisateurs(PtrMethode<&TEcouteUtilisateurs::Entendre>(this));
  }
  ~TEcouteUtilisateurs() {
    DesabonnerChangementUtilisateurs(PtrMethode<&TEcouteUtilisateurs::Entendre>(this));
  }
  TEcouteUtilisateurs(const TEcouteUtilisateurs&) = delete;
  TEcouteUtilisateurs& operator=(const TEcouteUtilisateurs&) = delete;
  void Entendre(TypeGenreModifBU AGenre, uint32_t AIdent, TXiUtilisateur*) {
    Entendus.push_back(std::to_string(AGenre) + ":" + std::to_string(AIdent));
  }
  std::vector<std::string> Entendus;
};

std::string Changement(TypeGenreModifBU AGenre, uint32_t AIdent) {
  return std::to_string(AGenre) + ":" + std::to_string(AIdent);
}

// A users base with its stored form (its transactions, its supervisor and
// guest), without file or with one of a private folder that each commit
// saves, and the list of its services on the stored form.
class ServicesBaseUtilisateursTest : public ::testing::Test {
 protected:
  explicit ServicesBaseUtilisateursTest(bool AAvecFichier = false) {
    GAppelsHook = 0;
    Base = CreerNonCompte<TBaseXiUTI>(0, 0u);
    Net = Nouveau<TNetBaseUTI>(0u, Base, 0u,
                               IPtr<IPersonnalisationNetBase>(Nouveau<TPersonnalisationBaseUTI>()),
                               &FNotifications);
    IPtr<IErreur> e;
    if (AAvecFichier) {
      FDossier = VersUtf8(RepertoireTemporairePrive()) + "/essai-XXXXXX";
      if (!::mkdtemp(FDossier.data())) throw std::runtime_error("mkdtemp");
      Net->CreerNouvelleBase(DepuisUtf8(FDossier + "/utilisateurs.profils"),
                             {GOF_LectureEcritureExclusive}, e, {}, nullptr, nullptr);
    } else {
      Net->TerminerLecture(nullptr, true, e);
    }
    Liste = new TProxiesServicesLocauxUTI(Base);
    Net->SetListeProxies(Liste);
    Service = Liste->GetService<IServiceUtilisateursEssai>();
  }
  ~ServicesBaseUtilisateursTest() override {
    Service = nullptr;
    Net->SetListeProxies(nullptr);
    if (!FDossier.empty()) Net->FermerBase();
    Net = nullptr;
    Base->Detruire();
    std::error_code e;
    if (!FDossier.empty()) std::filesystem::remove_all(FDossier, e);
  }
  // The bytes of the base's file.
  std::string Fichier() const {
    std::ifstream f(FDossier + "/utilisateurs.profils", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  TXiUtilisateur* Utilisateurs() const { return Base->Utilisateurs(); }
  uint32_t Ident(uint32_t n) const { return Utilisateurs()->GetIdent(n); }
  uint32_t CreerUtilisateur(const char16_t* ANom) {
    uint32_t n = 0;
    Service->Creer(ANom, u"", n);
    return n;
  }

  TBaseXiUTI* Base = nullptr;
  IPtr<TNetBaseUTI> Net;
  TProxiesServicesLocauxUTI* Liste = nullptr;  // owned by Net
  IPtr<IServiceUtilisateursEssai> Service;

 private:
  TGestionnaireInvocateursMultiples FNotifications;
  std::string FDossier;
};

TEST_F(ServicesBaseUtilisateursTest, LaListeCreeSesServicesPourLeTypeDeClient16) {
  EXPECT_EQ(Base->ListeProxies(), Liste);
  EXPECT_TRUE(dynamic_cast<TGestionDonneesAnnexesBaseXi*>(Liste->FGestionDonneesAnnexes.get()));
  ASSERT_TRUE(Service);
  EXPECT_TRUE(GetServiceUtilisateur(Base));
  EXPECT_TRUE(Liste->GetService<IServiceVoviVev>());
  EXPECT_TRUE(Liste->ProxyRecense(IServiceGestionProxies::IID));
  // The declared service's proxy serves client type 16 only.
  EXPECT_EQ(Liste->GetProxy(IServiceUtilisateursEssai::IID)->GetTypesDeClient(),
            KTypesDeClientBaseUtilisateurs);
  const auto Offert = [&](uint32_t ATypeDeClient) {
    for (const auto& p : Liste->TableauProxies(ATypeDeClient))
      if (p->GetGuidService() == IServiceUtilisateursEssai::IID) return true;
    return false;
  };
  EXPECT_TRUE(Offert(16));
  EXPECT_FALSE(Offert(10));
}

// The users-base interfaces as the list knows them: each one whose code is
// generated here is served by the list to client type 16.
TEST_F(ServicesBaseUtilisateursTest, LesInterfacesDeLaBaseUtilisateurs) {
  const struct {
    const char16_t* Classe;
    const char* Guid;
  } LAttendu[] = {
      {u"TServiceAffectationUtilisateur", "{C6BA8A4C-97B3-4F82-9057-4BC9C5B9449B}"},
      {u"TServiceGroupeUtilisateurs", "{CB0D3342-BFD7-4E40-BF10-0431D89D0CD8}"},
      {u"TServiceImportBaseUtilisateurs", "{03638431-D4AB-4983-9913-2CD19A3CC7D0}"},
      {u"TServiceUtilisateur", "{962FC43B-DBEB-4C81-901F-C9CC16B65FCD}"},
      {u"TServiceServeurDonnees", "{BDA51CA6-C2B0-4474-AC85-D051EC15A47E}"},
      {u"TServiceServeurSecondaire", "{F8ACB6FC-5761-41FD-ABA9-C9E725C5EE16}"},
      {u"TServiceEtatServeurDonnees", "{A3D81DBA-1D83-4D69-9125-967F96BBC9F6}"},
      {u"TServiceEtatServeurSecondaire", "{FC3718F3-0C7E-4854-B3D4-CA89040759F8}"},
  };
  ASSERT_EQ(std::size(KOrdreServicesBaseUtilisateurs), std::size(LAttendu));
  for (size_t i = 0; i < std::size(LAttendu); ++i) {
    SCOPED_TRACE(VersUtf8(LAttendu[i].Classe));
    const TypeServiceBaseUtilisateurs& s = KOrdreServicesBaseUtilisateurs[i];
    EXPECT_EQ(UString(s.Classe), LAttendu[i].Classe);
    EXPECT_EQ(s.Interface, TGUID::Depuis(LAttendu[i].Guid));
    if (!InterfaceInvocable(s.Interface)) continue;
    ASSERT_TRUE(Liste->ProxyRecense(s.Interface));
    EXPECT_NE(Liste->GetProxy(s.Interface)->GetTypesDeClient() & KTypesDeClientBaseUtilisateurs,
              0u);
  }
  EXPECT_EQ(IServiceUtilisateur::IID, KOrdreServicesBaseUtilisateurs[3].Interface);
}

// Each operation writes and is told once, with the record's Ident (read
// before a deletion); a refused operation writes and tells nothing.
TEST_F(ServicesBaseUtilisateursTest, ChaqueEcritureReussieEstNotifieeAvecLIdent) {
  TEcouteUtilisateurs LEcoute;
  const uint32_t n = CreerUtilisateur(u"Durand");
  ASSERT_NE(n, 0u);
  const uint32_t LIdent = Ident(n);
  EXPECT_EQ(Utilisateurs()->Article(n).Nom, u"Durand");
  EXPECT_EQ(Utilisateurs()->Article(n).GenreUtilisateur, GU_Standard) << "the table's defaults";
  Service->ModifierEmail(n, u"durand@lycee.fr");
  EXPECT_EQ(Utilisateurs()->Article(n).Email, u"durand@lycee.fr");
  Service->Supprimer(n);
  EXPECT_FALSE(Utilisateurs()->ArticleExiste(n));
  EXPECT_EQ(LEcoute.Entendus, (std::vector<std::string>{Changement(GM_Creation, LIdent),
                                                        Changement(GM_Modification, LIdent),
                                                        Changement(GM_Suppression, LIdent)}));

  LEcoute.Entendus.clear();
  const uint32_t LSuperviseur = Utilisateurs()->NumeroSuperviseur();
  const size_t LNombre = Utilisateurs()->NbArticles();
  const struct {
    const char* Nom;
    std::function<void()> Faire;
  } LRefus[] = {
      {"missing user", [&] { Service->ModifierEmail(n, u"x@lycee.fr"); }},
      {"protected user", [&] { Service->Supprimer(LSuperviseur); }},
      {"write then failure", [&] { Service->ModifierEmailPuisEchouer(LSuperviseur, u"x"); }},
  };
  for (const auto& c : LRefus) {
    SCOPED_TRACE(c.Nom);
    EXPECT_THROW(c.Faire(), Exception);
  }
  EXPECT_TRUE(LEcoute.Entendus.empty());
  EXPECT_EQ(Utilisateurs()->NbArticles(), LNombre);
  EXPECT_TRUE(Utilisateurs()->Article(LSuperviseur).Email.empty());
}

// Inside a transaction the subscribers hear of the change at the commit,
// never after a rollback.
TEST_F(ServicesBaseUtilisateursTest, LaNotificationAttendLaValidation) {
  const uint32_t n = CreerUtilisateur(u"Durand");
  TEcouteUtilisateurs LEcoute;
  for (const bool LValider : {false, true}) {
    SCOPED_TRACE(LValider ? "commit" : "rollback");
    IPtr<ITransactionBase> t = Base->DebuterTransaction(0);
    Service->ModifierEmail(n, LValider ? u"v@lycee.fr" : u"r@lycee.fr");
    EXPECT_TRUE(LEcoute.Entendus.empty()) << "nothing before the transaction ends";
    if (LValider)
      t->Commit();
    else
      t->Rollback();
  }
  EXPECT_EQ(LEcoute.Entendus, std::vector<std::string>{Changement(GM_Modification, Ident(n))});
  EXPECT_EQ(Utilisateurs()->Article(n).Email, u"v@lycee.fr");
}

// The annex data a client's calls carry: fixed bytes.
class TAnnexesEssai : public TObjetInterfacable, public virtual IGestionDonneesAnnexes {
 public:
  TS_CLASSE(TAnnexesEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionDonneesAnnexes)
  explicit TAnnexesEssai(TypeOctets ADonnees)
      : TObjetInterfacable(true), FDonnees(std::move(ADonnees)) {}
  void ProduireDonneesAnnexes(TypeOctets& ADonnees) override { ADonnees = FDonnees; }
  void OuvrirDonneesAnnexes(const TypeOctets&, IPtr<IInterface>&) override {}
  void FermerDonneesAnnexes(const IPtr<IInterface>&, bool) override {}

 private:
  TypeOctets FDonnees;
};

TypeOctets Octets(const char* ATexte) {
  return TypeOctets(ATexte, ATexte + std::char_traits<char>::length(ATexte));
}

// A client joined back to back to the server side, which serves the users
// base's list of a base with its file; the client fetched its proxies from
// the list.
class ServicesBaseUtilisateursDistantsTest : public ServicesBaseUtilisateursTest {
 protected:
  ServicesBaseUtilisateursDistantsTest() : ServicesBaseUtilisateursTest(true) {
    FServeur = Nouveau<TInterlocuteurBoucle>(0);
    FClient = Nouveau<TInterlocuteurBoucle>(KTypesDeClientBaseUtilisateurs);
    FServeur->Relier(FClient.get());
    FClient->Relier(FServeur.get());
    FServeur->RecenserListeProxies(Liste);
    // One base for both sides: Idents come back as its own numbers.
    FServeur->SetContexteSerialisation(Net->GetContexteSerialisation());
    FClient->SetContexteSerialisation(Net->GetContexteSerialisation());
    FServeur->SetAutorisationInvocation(Nouveau<essai::TCanalDroitsEssai>(true));
    Invocateur = Nouveau<TNetInvocateurService>(FClient, KTypesDeClientBaseUtilisateurs,
                                                Liste->IdentifiantReseau());
    RecupererProxiesDistants(&FRecus, Invocateur, FClient->GetGestionnaireInvocateursMultiples());
    Distant = FRecus.GetService<IServiceUtilisateursEssai>();
  }
  ~ServicesBaseUtilisateursDistantsTest() override {
    Distant = nullptr;
    FRecus.Vider();
    Invocateur = nullptr;
    FServeur->SetAutorisationInvocation(nullptr);
    FServeur->RetirerListeProxies(Liste);
    FClient->GetGestionnaireInvocateursMultiples()->ViderListeProxies();
    FServeur = nullptr;
    FClient = nullptr;
  }
  // The calls' annex data from now on.
  void Annexes(const TypeOctets& ADonnees) {
    Invocateur->SetGestionDonneesAnnexes(Nouveau<TAnnexesEssai>(ADonnees));
  }

  IPtr<TNetInvocateurService> Invocateur;
  IPtr<IServiceUtilisateursEssai> Distant;

 private:
  IPtr<TInterlocuteurBoucle> FServeur, FClient;
  TListeProxiesServicesInvocables FRecus;
};

TEST_F(ServicesBaseUtilisateursDistantsTest, ChaqueAppelDansSaTransactionSelonSesAnnexes) {
  ASSERT_TRUE(Distant);
  EXPECT_TRUE(Invocateur->GetGestionDonneesAnnexes()) << "the list's manager, fetched";
  const uint32_t n = CreerUtilisateur(u"Durand");
  TEcouteUtilisateurs LEcoute;
  const UString LInconnu = u"Le serveur a reçu des données dans un format inconnu";
  const struct {
    const char* Nom;
    TypeOctets Annexes;
    bool Echouer;     // the method that writes, then raises
    UString Message;  // what the call raises (empty: it succeeds)
    bool Execute;     // the service ran
    bool Conserve;    // the change stays
  } LCas[] = {
      {"none", {}, false, {}, true, true},
      {"simulation", Octets("SIMULATION"), false, {}, true, false},
      {"10 other bytes", Octets("SIMULATIOM"), false, LInconnu, false, false},
      {"another length", Octets("SIMULATION!"), false, LInconnu, false, false},
      {"a failing call", {}, true, u"échec après écriture", true, false},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Service->ModifierEmail(n, u"");
    LEcoute.Entendus.clear();
    GAppelsHook = 0;
    const std::string LFichier = Fichier();
    Annexes(c.Annexes);
    const UString LEmail = u"distant@lycee.fr";
    UString LMessage;
    try {
      if (c.Echouer)
        Distant->ModifierEmailPuisEchouer(n, LEmail);
      else
        Distant->ModifierEmail(n, LEmail);
    } catch (const Exception& e) {
      LMessage = e.Message();
    }
    if (c.Message.empty())
      EXPECT_TRUE(LMessage.empty()) << VersUtf8(LMessage);
    else
      EXPECT_NE(LMessage.find(c.Message), UString::npos) << VersUtf8(LMessage);
    EXPECT_EQ(GAppelsHook, c.Execute ? 1 : 0);
    EXPECT_EQ(Utilisateurs()->Article(n).Email, c.Conserve ? LEmail : UString());
    EXPECT_EQ(LEcoute.Entendus.size(), c.Conserve ? 1u : 0u);
    EXPECT_EQ(Fichier() != LFichier, c.Conserve) << "the file saved at the commit only";
    EXPECT_FALSE(Base->TransactionEnCours()) << "every exit closes the call's transaction";
  }
}

}  // namespace test_services_base_utilisateurs
}  // namespace tessaron
