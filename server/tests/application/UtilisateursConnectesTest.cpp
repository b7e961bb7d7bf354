// The connected users: the counts of clients (relays, clients through a
// relay, guests) and who may ask about his own connection, the station of a
// record, the rows and sorted views of the display table, the internal
// message's bytes and its sending, and the rights the server-information
// service declares, over the network server of the protocol's tests.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>

#include "essais/Octets.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "invocation/Interlocuteur.h"
#include "invocation/ProxyServiceInvocable.h"
#include "network/CaptureFenetres.h"
#include "network/CommunicationUdp.h"
#include "network/TraitementOrdreReseau.h"
#include "network/tests/CvServeurEssai.h"
#include "server/ImplServiceInfosServeur.h"
#include "server/UtilisateursConnectes.h"
#include "service/base/EvenementChangementModeExclusif.h"
#include "service/base/GestionUtilisateurConnecte.h"

namespace tessaron {
namespace utilisateurs_connectes_test {

using namespace essai_cv;

class UtilisateursConnectes : public CvServeurEssai {
 protected:
  UtilisateursConnectes() {
    Activer();
    // A client of its own, a relay, a client through it, a guest, and a
    // connection whose host is not known yet.
    Direct = NouveauClient(GP_Client, u"poste-a", nullptr);
    Relais = NouveauClient(GP_Relais, u"relais", nullptr);
    ViaRelais = NouveauClient(GP_Client, u"poste-v", &Relais);
    Invite = NouveauClient(GP_Client, u"poste-i", &Relais, KStrIdentiteInvite);
    SansHote = NouveauClient(GP_Client, u"", &Relais);
    FGestion.Ajouter(IGestionUtilisateurConnecte::IID, Utilisateur);
    Service = CreerServiceInfosServeur(&FListe, IPtr<IServeur>(Cv));
  }
  ~UtilisateursConnectes() override { Service = nullptr; }

  TConnexionCv NouveauClient(TypeGenreProcess AGenre, const char16_t* AHote,
                             const TConnexionCv* AParent, const char16_t* AIdentite = u"DUPONT") {
    TConnexionCv k = Connecter(AGenre);
    Modifier(k.Ident, [&](TypeClientIP& r) {
      r.Host = AHote;
      r.StrIdentiteClient = AIdentite;
      if (AParent) r.IdentConnexionParent = AParent->Ident;
    });
    return k;
  }
  // The request's user is that connection.
  void Appelant(const TConnexionCv& k) {
    TypeContexteUtilisateurConnecte x;
    x.IdentConnexion = k.Ident;
    Utilisateur->SetTout(x);
  }
  TypeNombresClientsConnectes Nombres(uint32_t ADemandeur) {
    TypeNombresClientsConnectes r;
    Service->NombreClientsConnectes(r.NbClientDirects, r.NbClientViaRelais, r.NbRelais,
                                    r.DemandeurViaRelais, ADemandeur);
    return r;
  }

  TConnexionCv Direct, Relais, ViaRelais, Invite, SansHote;
  IPtr<TGestionUtilisateurConnecte> Utilisateur = Nouveau<TGestionUtilisateurConnecte>();
  TListeProxiesServicesInvocables FListe;
  IPtr<IServiceInfosServeur> Service;
  TInscriptionExtensions FGestion;
};

TEST_F(UtilisateursConnectes, NombresDeClients) {
  const auto u = [](int32_t i) { return static_cast<uint32_t>(i); };
  Appelant(ViaRelais);
  TypeNombresClientsConnectes n = Nombres(u(ViaRelais.Ident));
  // The guest counts nowhere; the one without host counts as direct.
  EXPECT_EQ(n.NbClientDirects, 2u);
  EXPECT_EQ(n.NbClientViaRelais, 1u);
  EXPECT_EQ(n.NbRelais, 1u);
  EXPECT_TRUE(n.DemandeurViaRelais);
  EXPECT_FALSE(Nombres(0).DemandeurViaRelais);
  // Another connection's number answers as 0.
  Appelant(Direct);
  n = Nombres(u(ViaRelais.Ident));
  EXPECT_FALSE(n.DemandeurViaRelais);
  EXPECT_EQ(n.NbClientViaRelais, 1u);
  // The table alone: a requester number of 0 never is through a relay.
  EXPECT_TRUE(CompterClientsConnectes(*Cv->GetTableClientsConnectes(), u(ViaRelais.Ident))
                  .DemandeurViaRelais);
  EXPECT_FALSE(CompterClientsConnectes(*Cv->GetTableClientsConnectes(), 0).DemandeurViaRelais);
  EXPECT_FALSE(
      CompterClientsConnectes(*Cv->GetTableClientsConnectes(), u(Direct.Ident)).DemandeurViaRelais);
}

TEST_F(UtilisateursConnectes, ListeDesClientsTcp) {
  bool LExclusif = true;
  std::vector<TypeAffUtilisateurConnecte> t;
  Service->GetInfosClientsConnectes(LExclusif, t);
  EXPECT_FALSE(LExclusif);  // no exclusive-mode state registered
  ASSERT_EQ(t.size(), 5u);
  // In the table's order (by connection), every row shown and expanded.
  for (size_t i = 1; i < t.size(); ++i) EXPECT_LT(t[i - 1].IdentConnexion, t[i].IdentConnexion);
  for (const TypeAffUtilisateurConnecte& r : t) {
    EXPECT_TRUE(r.Affiche && r.Deploye);
    EXPECT_EQ(r.Protocole, TCP);
    EXPECT_FALSE(r.ModeExclusif || r.ModeExclusifVerrouille);
  }
  const auto LLigne = [&](const TConnexionCv& k) {
    return *std::find_if(t.begin(), t.end(),
                         [&](const auto& r) { return r.IdentConnexion == uint32_t(k.Ident); });
  };
  EXPECT_EQ(LLigne(Relais).GenreClient, GP_Relais);
  EXPECT_EQ(LLigne(ViaRelais).IdentConnexionParent, uint32_t(Relais.Ident));
  EXPECT_EQ(LLigne(ViaRelais).StrIdentite, u"DUPONT");
  // A secondary connection shows only its host.
  EXPECT_EQ(LLigne(ViaRelais).Poste, u"poste-v ");
  EXPECT_EQ(LLigne(SansHote).Poste.find(u':'), UString::npos);
  EXPECT_NE(LLigne(Direct).Poste.find(u"poste-a : "), UString::npos);
  // Without exclusive-mode state, asking for it fails.
  bool m = false;
  EXPECT_THROW(Service->GetModeExclusifServeur(m), Exception);
}

TEST_F(UtilisateursConnectes, DeconnexionParLeService) {
  Recus(Direct);
  Recus(Relais);
  Service->DeconnecterClientConnecte(static_cast<uint32_t>(Direct.Ident),
                                     MDA_DeconnexionParAdministrateur);
  // The client is told why before the connection closes; no other is.
  const std::vector<TOrdreDecode> LRecus = Recus(Direct);
  ASSERT_EQ(LRecus.size(), 1u);
  EXPECT_EQ(LRecus[0].OrdreID, CM_DECONNEXION);
  ASSERT_FALSE(LRecus[0].Parametres.empty());
  EXPECT_EQ(LRecus[0].Parametres[0], MDA_DeconnexionParAdministrateur);
  EXPECT_TRUE(Recus(Relais).empty());
}

// A network server whose present UDP clients are the test's.
class TCvServeurPresentsEssai : public TCvServeur {
 public:
  using TCvServeur::TCvServeur;
  const TTablePresentsUdp* GetTableClientsPresents() override { return &Presents; }
  TTablePresentsUdp Presents;
};

// With UDP listing on, the present clients come after the TCP ones, with "-"
// as identity and base; GetInfosClientsConnectes lists TCP only.
TEST_F(UtilisateursConnectes, ClientsUdpApresLesClientsTcp) {
  auto c = std::make_unique<essai::TCoucheSocketEssai>();
  Couche = c.get();
  auto LServeur = Nouveau<TCvServeurPresentsEssai>(&BlackListage, std::move(c),
                                                   std::make_unique<TTransportUdpCv>());
  Cv = IPtr<TCvServeur>(LServeur.get());
  Cv->SetBaseUtilisateurs(Base);
  Cv->SetPortTcp(u"55201");
  Activer();
  const TConnexionCv LTcp = NouveauClient(GP_Client, u"poste-t", nullptr);
  TypeClientIP u;
  u.Proto = UDP;
  u.IdentConnexion = u.IdentConnexionParent = 1;  // below the TCP connection's number
  u.GenreClient = GP_Client;
  u.Adresse.sin_family = AF_INET;
  u.Adresse.sin_addr.s_addr = htonl(0x0A000099u);
  u.Adresse.sin_port = htons(49500);
  u.StrIdentiteClient = u"ignoré";
  LServeur->Presents.Inserer(u);

  TAffichageListeUtilisateurConnecte t;
  Nouveau<TActionUtilisateursConnectesServeur>(IPtr<IServeur>(Cv), false)->RemplirListe(t);
  ASSERT_EQ(t.Nombre(), 2u);
  EXPECT_EQ(t.Ligne(1).IdentConnexion, uint32_t(LTcp.Ident));
  const TypeAffUtilisateurConnecte& LUdp = t.Ligne(2);
  EXPECT_EQ(LUdp.Protocole, UDP);
  EXPECT_EQ(LUdp.StrIdentite, u"-");
  EXPECT_EQ(LUdp.StrBase, u"-");
  EXPECT_EQ(LUdp.Poste, u"10.0.0.153:49500");
  EXPECT_EQ(t.VueAffichees(), (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(t.VueToutes(), (std::vector<uint32_t>{1, 2}));
  Nouveau<TActionUtilisateursConnectesServeur>(IPtr<IServeur>(Cv), true)->RemplirListe(t);
  EXPECT_EQ(t.Nombre(), 1u);
}

class TObservateurEssai : public TObjetInterfacable,
                          public virtual IObservateurUtilisateursConnectes {
 public:
  TS_CLASSE(TObservateurEssai, TObjetInterfacable)
  TS_INTERFACES(IObservateurUtilisateursConnectes)
  TObservateurEssai() : TObjetInterfacable(true) {}
  void Rafraichir() override { ++Appels; }
  int Appels = 0;
};

// The observer is asked to refresh at each change of the clients and of the
// exclusive mode, and no more once the action object is gone.
TEST_F(UtilisateursConnectes, ObservateurRafraichi) {
  TGestionnaireInvocateursMultiples LApplication;
  auto o = Nouveau<TObservateurEssai>();
  auto a = Nouveau<TActionUtilisateursConnectesServeur>(IPtr<IServeur>(Cv), false, &LApplication);
  Modifier(Direct.Ident, [](TypeClientIP& r) { r.StrIdentiteClient = u"AUTRE"; });
  EXPECT_EQ(o->Appels, 0);  // no observer yet
  a->SetObservateur(o);
  Modifier(Direct.Ident, [](TypeClientIP& r) { r.StrIdentiteClient = u"DUPONT"; });
  EXPECT_GE(o->Appels, 1);
  const int LAvant = o->Appels;
  GetInvocateurChangementModeExclusif(LApplication)
      ->GetInvocateur()(true, GP_Client, 0, false, 0, 0, 0);
  EXPECT_EQ(o->Appels, LAvant + 1);
  GetInvocateurChangementVerrouModeExclusif(LApplication)->GetInvocateur()(true, GP_Client, 0);
  EXPECT_EQ(o->Appels, LAvant + 2);
  a = nullptr;
  Modifier(Direct.Ident, [](TypeClientIP& r) { r.StrIdentiteClient = u"AUTRE"; });
  GetInvocateurChangementModeExclusif(LApplication)
      ->GetInvocateur()(false, GP_Client, 0, false, 0, 0, 0);
  GetInvocateurChangementVerrouModeExclusif(LApplication)->GetInvocateur()(false, GP_Client, 0);
  EXPECT_EQ(o->Appels, LAvant + 2);
}

// An exclusive-mode state: one connection holds the mode, others are locked.
class TEtatModeExclusifEssaiUC : public TObjetInterfacable,
                                 public virtual IConsultationEtatModeExclusif {
 public:
  TS_CLASSE(TEtatModeExclusifEssaiUC, TObjetInterfacable)
  TS_INTERFACES(IConsultationEtatModeExclusif)
  TEtatModeExclusifEssaiUC() : TObjetInterfacable(true) {}
  bool ModeExclusifEnCours() override { return true; }
  bool DetientModeExclusif(int32_t AIdent) override { return AIdent == Detenteur; }
  bool EstClientVerrouille(int32_t AIdent) override {
    return std::find(Verrouilles.begin(), Verrouilles.end(), AIdent) != Verrouilles.end();
  }
  int32_t Detenteur = 0;
  std::vector<int32_t> Verrouilles;
};

// Each row tells whether its connection holds the mode and whether it is
// locked, from the registered state, independently of each other.
TEST_F(UtilisateursConnectes, ModeExclusifEtVerrouParConnexion) {
  auto LEtat = Nouveau<TEtatModeExclusifEssaiUC>();
  LEtat->Detenteur = Direct.Ident;
  LEtat->Verrouilles = {Direct.Ident, ViaRelais.Ident};
  TInscriptionExtensions LInscription(IConsultationEtatModeExclusif::IID, LEtat);
  bool LExclusif = false;
  std::vector<TypeAffUtilisateurConnecte> t;
  Service->GetInfosClientsConnectes(LExclusif, t);
  EXPECT_TRUE(LExclusif);
  const struct {
    const TConnexionCv* Connexion;
    bool Mode, Verrou;
  } LCas[] = {{&Direct, true, true},
              {&ViaRelais, false, true},
              {&Relais, false, false},
              {&Invite, false, false}};
  for (const auto& c : LCas) {
    const auto r = std::find_if(t.begin(), t.end(), [&](const auto& x) {
      return x.IdentConnexion == uint32_t(c.Connexion->Ident);
    });
    ASSERT_NE(r, t.end());
    EXPECT_EQ(r->ModeExclusif, c.Mode) << c.Connexion->Ident;
    EXPECT_EQ(r->ModeExclusifVerrouille, c.Verrou) << c.Connexion->Ident;
  }
}

// The token of the capture order the connection received (the order's last
// 13 bytes: the 8-byte token, the method, the flags); 0 when none.
uint64_t JetonCaptureUC(const std::vector<TOrdreDecode>& ARecus) {
  for (const TOrdreDecode& o : ARecus) {
    TypeEnteteEnvoiOrdre e;
    if (o.OrdreID != CM_ENVOYER_OrdreReseau ||
        !LireEnteteEnvoiOrdre(o.Parametres.data(), static_cast<uint32_t>(o.Parametres.size()), e) ||
        e.NomOrdre.Texte() != u"TCommandeCapturerFenetres" || o.Parametres.size() < 13)
      continue;
    uint64_t j = 0;
    std::memcpy(&j, o.Parametres.data() + o.Parametres.size() - 13, sizeof j);
    return j;
  }
  return 0;
}

// The folders "CapturesClients*" of the private temporary folder.
std::set<std::string> DossiersCapturesUC() {
  std::set<std::string> r;
  for (const auto& d : std::filesystem::directory_iterator(VersUtf8(RepertoireTemporairePrive())))
    if (d.path().filename().string().starts_with("CapturesClients")) r.insert(d.path().string());
  return r;
}

// The capture is asked of that client alone; its answer, from it only, is
// written into a new "CapturesClients<GUID>" folder; a request still pending
// when the action object goes is dropped.
TEST_F(UtilisateursConnectes, CaptureDesFenetresDUnClient) {
  Recus(Direct);
  Recus(Relais);
  auto a = Nouveau<TActionUtilisateursConnectesServeur>(IPtr<IServeur>(Cv), true);
  a->CapturerFenetres(static_cast<uint32_t>(Direct.Ident));
  const uint64_t LJeton = JetonCaptureUC(Recus(Direct));
  ASSERT_NE(LJeton, 0u);
  EXPECT_TRUE(Recus(Relais).empty());

  const std::set<std::string> LAvant = DossiersCapturesUC();
  TDemandesCapturesFenetres& d = TDemandesCapturesFenetres::Instance();
  auto LReponse = Nouveau<TCommandeEnvoyerInfosFenetres>(true);
  LReponse->FIconifiee = true;
  LReponse->FReponse = LJeton;
  EXPECT_FALSE(d.Repondre(Relais.Ident, LJeton, *LReponse));
  EXPECT_EQ(DossiersCapturesUC(), LAvant);
  ASSERT_TRUE(d.Repondre(Direct.Ident, LJeton, *LReponse));
  std::vector<std::string> LNouveaux;
  for (const std::string& n : DossiersCapturesUC())
    if (!LAvant.count(n)) LNouveaux.push_back(n);
  ASSERT_EQ(LNouveaux.size(), 1u);
  EXPECT_TRUE(std::filesystem::is_regular_file(LNouveaux[0] + "/Infos.txt"));
  // "CapturesClients" then a GUID in braces.
  const std::string LNom = std::filesystem::path(LNouveaux[0]).filename().string();
  EXPECT_EQ(LNom.size(), std::string("CapturesClients").size() + 38) << LNom;
  std::filesystem::remove_all(LNouveaux[0]);

  a->CapturerFenetres(static_cast<uint32_t>(Direct.Ident));
  const uint64_t LSecond = JetonCaptureUC(Recus(Direct));
  ASSERT_NE(LSecond, 0u);
  a = nullptr;
  EXPECT_FALSE(d.Repondre(Direct.Ident, LSecond, *LReponse));
  EXPECT_EQ(DossiersCapturesUC(), LAvant);
}

// The rights the dispatch checks (methods from slot 3, after IInterface's):
// only the disconnection needs an administrator; the rest needs a logged
// connection.
TEST(ServiceInfosServeur, DroitsDeclares) {
  const struct {
    int32_t Indice;
    const char16_t* Droit;
  } LCas[] = {
      {3, u"Lecture"}, {4, u"AdministrateurOuSuperviseur"}, {5, u"Lecture"}, {6, u"Lecture"}};
  for (const auto& c : LCas)
    EXPECT_EQ(DroitDeclare(IServiceInfosServeur::IID, c.Indice), c.Droit) << c.Indice;
}

TEST(PosteClient, SelonHoteEtConnexion) {
  const struct {
    const char16_t* Hote;
    int32_t Ident, Parent;
    const char16_t* Attendu;
  } LCas[] = {
      {u"salle-12", 5, 5, u"salle-12 : 49500"},
      {u"", 5, 5, u"10.1.2.3:49500"},
      {u"salle-12", 6, 5, u"salle-12 "},
      {u"", 6, 5, u"10.1.2.3"},
  };
  for (const auto& c : LCas) {
    TypeClientIP r;
    r.Adresse.sin_family = AF_INET;
    r.Adresse.sin_port = htons(49500);
    r.Adresse.sin_addr.s_addr = htonl(0x0A010203u);
    r.Host = c.Hote;
    r.IdentConnexion = c.Ident;
    r.IdentConnexionParent = c.Parent;
    EXPECT_EQ(PosteClient(r), c.Attendu);
  }
}

// UDP rows after the TCP ones in row order; both views put TCP first, and
// the shown view leaves hidden rows out.
TEST(AffichageListeUtilisateurConnecte, VuesTriees) {
  TAffichageListeUtilisateurConnecte t;
  const auto LAjouter = [&](TypeDefinitionProtocole p, uint32_t i, uint32_t pa, uint8_t g,
                            const char16_t* s) {
    TypeAffUtilisateurConnecte r;
    r.Protocole = p;
    r.IdentConnexion = i;
    r.IdentConnexionParent = pa;
    r.GenreUtilisateur = g;
    r.StrIdentite = s;
    return t.AjouterUtilisateurConnecte(r);
  };
  EXPECT_EQ(LAjouter(TCP, 9, 9, 0, u"B"), 1u);
  LAjouter(TCP, 3, 3, 0, u"A");
  LAjouter(TCP, 4, 3, 1, u"C");
  LAjouter(UDP, 1, 1, 0, u"-");
  LAjouter(UDP, 2, 2, 0, u"-");
  LAjouter(TCP, 10, 3, 0, u"D");
  EXPECT_EQ(t.VueAffichees(), (std::vector<uint32_t>{2, 3, 6, 1, 4, 5}));
  EXPECT_EQ(t.VueToutes(), (std::vector<uint32_t>{2, 3, 6, 1, 4, 5}));
  EXPECT_TRUE(t.Ligne(4).Affiche && t.Ligne(4).Deploye);
  EXPECT_THROW(t.Ligne(7), EExceptionArticleInexistant);
  EXPECT_THROW(t.Ligne(0), EExceptionArticleInexistant);
  t.Vider();
  EXPECT_EQ(t.Nombre(), 0u);
}

class TEnvoiMessageEssai : public TObjetInterfacable, public virtual IEnvoiMessageInterne {
 public:
  TS_CLASSE(TEnvoiMessageEssai, TObjetInterfacable)
  TS_INTERFACES(IEnvoiMessageInterne)
  TEnvoiMessageEssai() : TObjetInterfacable(true) {}
  void EnvoyerMessageInterne(uint32_t AIdentConnexion, const IPtr<IInterface>& AMessage) override {
    Connexion = AIdentConnexion;
    Message = AMessage;
  }
  uint32_t Connexion = 0;
  IPtr<IInterface> Message;
};

TEST(MessageInterne, OctetsEtEnvoi) {
  auto m = Nouveau<TMessageInterne>();
  m->FTitre = u"Message du Serveur";
  m->FTexte = u"Arrêt à 18h";
  TMemoryStream LFlux;
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  m->Serialiser(f.get(), nullptr);
  using namespace essai;
  EXPECT_EQ(LFlux.Octets(), (Chaine("Message du Serveur") + Chaine("Arr\xC3\xAAt \xC3\xA0 18h") +
                             Octets{0, 0} + Chaine("") + Chaine("")));
  // Read back the same.
  TMemoryStream LRelu(LFlux.Octets());
  auto g = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LRelu);
  auto n = Nouveau<TMessageInterne>();
  n->Deserialiser(g.get(), nullptr);
  EXPECT_EQ(n->FTexte, m->FTexte);

  // No sender registered: the caller is told.
  auto a = Nouveau<TActionUtilisateursConnectesServeur>(nullptr, true);
  EXPECT_THROW(a->EnvoyerMessage(7, u"Bonjour"), Exception);
  auto e = Nouveau<TEnvoiMessageEssai>();
  TInscriptionExtensions LEnvoi(IEnvoiMessageInterne::IID, e);
  a->EnvoyerMessage(7, u"Bonjour");
  EXPECT_EQ(e->Connexion, 7u);
  auto* LMessage = dynamic_cast<TMessageInterne*>(e->Message.get());
  ASSERT_TRUE(LMessage);
  EXPECT_EQ(LMessage->FTitre, u"Message du Serveur");
  EXPECT_EQ(LMessage->FTexte, u"Bonjour");
}

}  // namespace utilisateurs_connectes_test
}  // namespace tessaron
