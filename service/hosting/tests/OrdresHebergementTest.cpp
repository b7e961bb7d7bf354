// The orders a hosted server sends its clients: each change of the hosting
// information or of the Live@edu settings reaches the clients' interlocutor
// as one order with its options; the bodies read back whole, and a body
// whose counts or dates the bytes cannot hold is refused before anything is
// set; a received order sets the receiver's own object, asks its own log
// providers, or hands the sign-on answer to its receiver.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "essais/DossierEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/systeme/I_FournisseurLogStatistiques.h"
#include "service/base/ApplicationCommuneCorva.h"
#include "service/hosting/InfosVoviVev.h"
#include "service/hosting/OrdresHebergement.h"

namespace tessaron {
namespace {

// Keeps the orders sent through it, their options and bytes.
class TInterlocuteurOrdresHebergement : public TInterlocuteur,
                                        public virtual IComportementAsynchrone {
 public:
  TS_CLASSE(TInterlocuteurOrdresHebergement, TInterlocuteur)
  TS_INTERFACES(IComportementAsynchrone)
  TInterlocuteurOrdresHebergement() : TInterlocuteur(0) {}
  void InvoquerADistance(const TGUID&, const TGUID&, TypeOctets&, bool, uint32_t, TypeOctets&&,
                         TypeOctets&&, int32_t) override {}
  void EnvoyerAsynchrone(TOrdreReseau* AOrdre, int32_t AOptions,
                         IPtr<IResultat>& AResultat) override {
    AResultat = nullptr;
    Noms.push_back(AOrdre->GetNomOrdre());
    Options.push_back(AOptions);
    TMemoryStream f;
    AOrdre->SerialiserParametres(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f).get());
    Octets.push_back(f.Octets());
  }
  std::vector<UString> Noms;
  std::vector<int32_t> Options;
  std::vector<std::vector<uint8_t>> Octets;
};

class TFournisseursOrdre : public TObjetInterfacable,
                           public virtual IListeFournisseurLogStatistiques {
 public:
  TS_CLASSE(TFournisseursOrdre, TObjetInterfacable)
  TS_INTERFACES(IListeFournisseurLogStatistiques)
  TFournisseursOrdre() : TObjetInterfacable(true) {}
  void AjouterFournisseur(const IPtr<IFournisseurLogStatistiques>&) override {}
  void EnleverFournisseur(const IPtr<IFournisseurLogStatistiques>&) override {}
  int32_t GetNombreFournisseurs() override { return 0; }
  IPtr<IFournisseurLogStatistiques> GetFournisseur(int32_t) override { return nullptr; }
  void TransfererLogHier(const UString& ACible) override { Transferts.push_back(ACible); }
  std::vector<UString> Transferts;
};

class TRecepteurUrl : public TObjetInterfacable, public virtual IRecepteurUrlConnexionVoviVev {
 public:
  TS_CLASSE(TRecepteurUrl, TObjetInterfacable)
  TS_INTERFACES(IRecepteurUrlConnexionVoviVev)
  TRecepteurUrl() : TObjetInterfacable(true) {}
  void RecevoirUrlConnexion(const UString& AUrl, const UString& AErreur) override {
    Recus.push_back({AUrl, AErreur});
  }
  std::vector<std::pair<UString, UString>> Recus;
};

// The clients' interlocutor (1) on a manager of the test's own.
class OrdresHebergement : public essai::DossierEssai {
 protected:
  void SetUp() override {
    essai::DossierEssai::SetUp();
    Inscription.Ajouter(IGestionnaireInterlocuteurs::IID, Gestionnaire);
    const uint32_t n[] = {1};
    Gestionnaire->AjouterInterlocuteur(
        n, IPtr<IInterlocuteur>(static_cast<IInterlocuteur*>(Clients.get())));
  }
  // The order rebuilt from the bytes it was sent as.
  template <class TOrdre>
  static IPtr<TOrdre> Relire(const std::vector<uint8_t>& AOctets) {
    auto o = Nouveau<TOrdre>(true);
    TMemoryStream f(AOctets);
    o->DeserialiserParametres(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f).get());
    return o;
  }
  static TypeInfosHebergement Infos() {
    TypeInfosHebergement i;
    i.DateEcheanceHebergement = 46000.5;
    i.DateEcheanceCertificat = 0;
    for (const char16_t* id : {u"M1", u"M2"}) {
      TypeMessageHebergement m;
      m.Identifiant = id;
      m.StrMessage = u"<p>Coupure; \"été\"</p>";
      m.DateFinValidite = 46010.25;
      m.UsersDejaLus.SetEnClair(u"lea;paul\\;x");
      i.MessagesHTML.push_back(m);
    }
    return i;
  }
  IPtr<TGestionnaireInterlocuteurs> Gestionnaire = Nouveau<TGestionnaireInterlocuteurs>();
  IPtr<TInterlocuteurOrdresHebergement> Clients = Nouveau<TInterlocuteurOrdresHebergement>();
  TInscriptionExtensions Inscription;
};

// A change of the server's hosting information goes to the clients once,
// options 32, and sets a client's own information whole, readers included.
TEST_F(OrdresHebergement, UnChangementParvientAuxClientsEtSeRelit) {
  Ecrire("Tessaron.xcfg", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROOT/>");
  auto LServeur = Nouveau<TInfosHebergementServeur>(
      Nouveau<TPersistanceParametresApplicatif>(CheminU("Tessaron.xcfg")),
      EnvoyerChangementsInfosHebergement, [] { return TDateTime(46000.0); });
  LServeur->SetInfos(Infos());
  ASSERT_EQ(Clients->Noms, std::vector<UString>{u"TCommandeChangementsInfosHebergement"});
  EXPECT_EQ(Clients->Options, std::vector<int32_t>{32});

  auto LClient = Nouveau<TInfosHebergement>([] { return TDateTime(46000.0); });
  TInscriptionExtensions LSurLeClient(
      IInfosHebergement::IID, IPtr<IInterface>(static_cast<IInfosHebergement*>(LClient.get())));
  IPtr<IResultat> r;
  Relire<TCommandeChangementsInfosHebergement>(Clients->Octets[0])->Executer(r);
  const TypeInfosHebergement i = LClient->GetInfos();
  EXPECT_EQ(double(i.DateEcheanceHebergement), 46000.5);
  EXPECT_EQ(double(i.DateEcheanceCertificat), 0);
  ASSERT_EQ(i.MessagesHTML.size(), 2u);
  EXPECT_EQ(i.MessagesHTML[1].StrMessage, u"<p>Coupure; \"été\"</p>");
  EXPECT_EQ(double(i.MessagesHTML[1].DateFinValidite), 46010.25);
  UString LLecteurs;
  ASSERT_TRUE(i.MessagesHTML[1].UsersDejaLus.TryGetEnClair(LLecteurs));
  EXPECT_EQ(LLecteurs, u"lea;paul\\;x");

  // Marking read tells the clients too.
  TypeLoginChiffre l;
  l.SetEnClair(u"marc");
  LServeur->MarquerLesMessagesLus(l, {u"M1"});
  EXPECT_EQ(Clients->Noms.size(), 2u);
}

// Bodies the bytes cannot hold: nothing is set.
TEST_F(OrdresHebergement, UnCorpsIncoherentEstRefuse) {
  auto Corps = [](double ADate, int32_t ANombre, size_t AOctetsEnPlus) {
    TMemoryStream f;
    auto w = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
    w->EcrireDouble(ADate);
    w->EcrireDouble(0);
    w->EcrireLongInt(ANombre);
    for (size_t i = 0; i < AOctetsEnPlus; ++i) w->EcrireByte(0);
    return f.Octets();
  };
  const double KNaN = std::numeric_limits<double>::quiet_NaN();
  struct TCas {
    const char* Nom;
    std::vector<uint8_t> Octets;
  };
  const TCas LCas[] = {
      {"date NaN", Corps(KNaN, 0, 0)},
      {"date infinie", Corps(std::numeric_limits<double>::infinity(), 0, 0)},
      {"compte negatif", Corps(1, -1, 0)},
      {"compte au-dela des octets", Corps(1, 1'000'000'000, 40)},
      {"message tronque", Corps(1, 2, 20)},
      {"corps vide", {}},
  };
  for (const TCas& c : LCas) {
    auto o = Nouveau<TCommandeChangementsInfosHebergement>(true);
    o->FInfos = Infos();
    TMemoryStream f(c.Octets);
    EXPECT_THROW(o->DeserialiserParametres(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f).get()),
                 EReadError)
        << c.Nom;
    EXPECT_EQ(o->FInfos.MessagesHTML.size(), 2u) << c.Nom;
  }
}

// The transfer asks the clients with options 64; a received transfer asks
// the receiver's own registry, and an empty folder asks nothing.
TEST_F(OrdresHebergement, TransfertDesLogsDHier) {
  EnvoyerTransfererLogHier(u"/srv/stats");
  ASSERT_EQ(Clients->Noms, std::vector<UString>{u"TCommandeTransfererLogHier"});
  EXPECT_EQ(Clients->Options, std::vector<int32_t>{64});

  auto LFournisseurs = Nouveau<TFournisseursOrdre>();
  TInscriptionExtensions LSurLeClient(
      IListeFournisseurLogStatistiques::IID,
      IPtr<IInterface>(static_cast<IListeFournisseurLogStatistiques*>(LFournisseurs.get())));
  IPtr<IResultat> r;
  Relire<TCommandeTransfererLogHier>(Clients->Octets[0])->Executer(r);
  EXPECT_EQ(LFournisseurs->Transferts, std::vector<UString>{u"/srv/stats"});
  auto LVide = Nouveau<TCommandeTransfererLogHier>(true);
  LVide->Executer(r);
  EXPECT_EQ(LFournisseurs->Transferts.size(), 1u);
}

// The Live@edu settings: read at creation ("ACTIF" in any case, missing
// children empty), written in order and sent once with options 64; the
// received order sets the client's own settings.
TEST_F(OrdresHebergement, ReglagesVoviVev) {
  Ecrire(
      "Tessaron.xcfg",
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROOT><VOVIVEV VERSION=\"1\"><ACTIF>TRUE</ACTIF>"
      "<NOMDOMAINE>college.fr</NOMDOMAINE></VOVIVEV></ROOT>");
  auto LServeur = Nouveau<TInfosVoviVevServeur>(
      Nouveau<TPersistanceParametresApplicatif>(CheminU("Tessaron.xcfg")),
      EnvoyerChangementsInfosVoviVev);
  EXPECT_TRUE(LServeur->GetInfos().Actif);
  EXPECT_EQ(LServeur->GetInfos().NomDomaine, u"college.fr");
  EXPECT_EQ(LServeur->GetInfos().CodeSiteID, u"");
  EXPECT_TRUE(Clients->Noms.empty());

  TypeInfosVoviVev n{false, u"1234", u"AB CD", u"lycee.fr"};
  LServeur->SetInfos(n);
  EXPECT_NE(Lire("Tessaron.xcfg")
                .find("<ACTIF>false</ACTIF><NOMDOMAINE>lycee.fr</NOMDOMAINE><CODESITEID>1234"
                      "</CODESITEID><EMPREINTECERTIFICAT>AB CD</EMPREINTECERTIFICAT>"),
            std::string::npos);
  auto LRelu = Nouveau<TInfosVoviVevServeur>(
      Nouveau<TPersistanceParametresApplicatif>(CheminU("Tessaron.xcfg")), nullptr);
  EXPECT_EQ(LRelu->GetInfos(), n);
  ASSERT_EQ(Clients->Noms, std::vector<UString>{u"TCommandeChangementsInfosVoviVev"});
  EXPECT_EQ(Clients->Options, std::vector<int32_t>{64});

  auto LClient = Nouveau<TInfosVoviVev>();
  TInscriptionExtensions LSurLeClient(IInfosVoviVev::IID,
                                      IPtr<IInterface>(static_cast<IInfosVoviVev*>(LClient.get())));
  IPtr<IResultat> r;
  Relire<TCommandeChangementsInfosVoviVev>(Clients->Octets[0])->Executer(r);
  EXPECT_EQ(LClient->GetInfos(), n);
}

// The sign-on answer reaches the client's receiver when it has one.
TEST_F(OrdresHebergement, ReponseDeConnexionAuRecepteur) {
  auto o =
      Nouveau<TCommandeEnvoiUrlConnexionVoviVev>(IPtr<IInterlocuteur>(), u"https://x/?a=1", u"");
  TMemoryStream f;
  o->SerialiserParametres(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f).get());
  IPtr<IResultat> r;
  Relire<TCommandeEnvoiUrlConnexionVoviVev>(f.Octets())->Executer(r);
  auto LRecepteur = Nouveau<TRecepteurUrl>();
  TInscriptionExtensions LSurLeClient(
      IRecepteurUrlConnexionVoviVev::IID,
      IPtr<IInterface>(static_cast<IRecepteurUrlConnexionVoviVev*>(LRecepteur.get())));
  Relire<TCommandeEnvoiUrlConnexionVoviVev>(f.Octets())->Executer(r);
  ASSERT_EQ(LRecepteur->Recus.size(), 1u);
  EXPECT_EQ(LRecepteur->Recus[0].first, u"https://x/?a=1");
}

}  // namespace
}  // namespace tessaron
