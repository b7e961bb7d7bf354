// The gate of the server's object orders and the user context of a request,
// frame by frame: what a connection must be for an order to run, whose
// rights it runs with, the exclusive mode's bits, the counts of logged
// connections, and the base-load commands that act for their sender.
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/JournauxEvenements.h"
#include "network/CaptureFenetres.h"
#include "network/CvServeurDonnees.h"
#include "network/ErreursActivationDesactivationServeur.h"
#include "network/ModeExclusif.h"
#include "network/OrdresBaseUtilisateurs.h"
#include "network/OrdresTestReseau.h"
#include "network/TraitementOrdreReseau.h"
#include "network/tests/CvServeurEssai.h"
#include "network/tests/OrdresEssai.h"
#include "service/administration/ListeProxiesServicesApplicatifServeur.h"
#include "service/base/ApplicationCommuneCorva.h"
#include "service/base/GestionUtilisateurConnecte.h"
#include "service/hosting/ClientsServeursEtat.h"

namespace tessaron {

// Records the context it runs in; may run another connection's order first,
// or raise.
class TRequeteContexteEssai : public TRequeteReseau {
 public:
  TS_CLASSE(TRequeteContexteEssai, TRequeteReseau)
  explicit TRequeteContexteEssai(bool ALiberer = true) : TRequeteReseau(ALiberer) {}
  // The action travels among the parameters because the server runs an instance it rebuilds from
  // the bytes, not the object the test holds. Writing and reading must stay symmetrical.
  void SerialiserParametres(IFormatter* f) override { f->EcrireLongInt(Action); }
  void DeserialiserParametres(IFormatter* f) override { f->LireLongInt(Action); }
  int32_t Action = 0;  // 0 record, 1 raise, 2 run a nested order first
  // Both members are static because the test has no access to the rebuilt instance that runs. They
  // outlive a test, so SetUp resets them; otherwise the sizes checked on Vus would depend on the
  // tests run before.
  static inline std::vector<TypeContexteUtilisateurConnecte> Vus;
  static inline std::function<void()> Imbriquer;

 protected:
  // The order of the three steps matters. The nested order comes first, so its entry precedes the
  // outer one in Vus and the outer entry shows the context after the nesting. The raise comes
  // last, so a failing request still leaves its entry.
  void DoExecuter(IPtr<IResultat>&) override {
    if (Action == 2 && Imbriquer) Imbriquer();
    TypeContexteUtilisateurConnecte x;
    GetGestionUtilisateurConnecte()->GetTout(x);
    Vus.push_back(x);
    if (Action == 1) throw Exception(u"échec");
  }
};
// The tests pass the server this class's name as text along with the bytes, and the server has to
// make the object from that name.
TS_DECLARER_CLASSE_SERIALISABLE(TRequeteContexteEssai);

namespace {

using namespace essai_cv;

// Gives the user context manager the fixture's users base, from which it takes users and rights.
// The pointer is not owned: the base must outlive this object.
class TGestionBaseEssaiDr : public TObjetInterfacable, public virtual IGestionBaseUtilisateurs {
 public:
  TS_CLASSE(TGestionBaseEssaiDr, TObjetInterfacable)
  TS_INTERFACES(IGestionBaseUtilisateurs)
  explicit TGestionBaseEssaiDr(TBaseXiUTI* ABase) : TObjetInterfacable(true), Base(ABase) {}
  TBaseXiUTI* GetBaseUtilisateurs() override { return Base; }
  TBaseXiUTI* Base;
};

// Gives the bytes of an order as they would arrive in a frame. AAttente says whether the sender
// waits for an answer and is written with the order: LireOrdreRequete hands it back on reading.
std::vector<uint8_t> OctetsOrdre(TOrdreReseau& AOrdre, bool AAttente = true) {
  return SerialiserOrdreRequete(AOrdre, AAttente, nullptr);
}

// Adds to the base fixture the two extensions that running an order relies on: the current user
// context and the table of interlocutors. Most tests take a connection from Logue, then question
// the gate alone with Autorise or go through the whole reception with Executer.
class CvServeurDroits : public CvServeurEssai {
 protected:
  void SetUp() override {
    Activer();
    Gestion = Nouveau<TGestionUtilisateurConnecte>(Nouveau<TGestionBaseEssaiDr>(Base));
    // The context outside a request is the super user's. The test on restoring the context relies
    // on this starting value to tell it from the users of the requests.
    Gestion->DefinirSuperUtilisateur();
    FInscriptions.Ajouter(IGestionUtilisateurConnecte::IID, Gestion);
    Interlocuteurs = Nouveau<TGestionnaireInterlocuteurs>();
    FInscriptions.Ajouter(IGestionnaireInterlocuteurs::IID, Interlocuteurs);
    IPtr<IInterlocuteur> i;
    // Number 4 is the one interlocutor registered here, and Autorise and Executer address it. An
    // order sent to another number, such as 99, finds no recipient.
    CreerInterlocuteurClientUnique(4, IPtr<ICommuniquantReseau>(Cv.get()), TCP, i, 0);
    const uint32_t LNumeros[] = {4};
    Interlocuteurs->AjouterInterlocuteur(LNumeros, i);
    TRequeteContexteEssai::Vus.clear();
    TRequeteContexteEssai::Imbriquer = nullptr;
  }
  void TearDown() override {
    // The function may hold references to the locals of the test that has just ended, so it must
    // not survive it.
    TRequeteContexteEssai::Imbriquer = nullptr;
    // The interlocutor was made with a pointer to Cv. The table is emptied while the server is
    // still there and before the extensions are withdrawn.
    Interlocuteurs->ViderInterlocuteurs();
    FInscriptions.Retirer();
  }
  // A connection logged (or not) with frames encrypted both ways.
  TConnexionCv Logue(TypeGenreProcess AGenre, uint32_t AUtilisateur,
                     TypeStatutConnection AStatut = AutoriseModif, const char16_t* ALogin = u"") {
    // No login exchange takes place: the connection is opened, then the server's own record of it
    // is rewritten. The encryption is set whatever the status, so a test that passes an unlogged
    // status changes that one condition alone.
    TConnexionCv k = Connecter(AGenre);
    Modifier(k.Ident, [&](TypeClientIP& c) {
      c.Statut = AStatut;
      c.IdentUtilisateur = AUtilisateur;
      c.Login.SetEnClair(ALogin);
      // Format holds one entry per direction: the gate's test spoils entry 0 for sending and entry
      // 1 for reception. Both get the same kind and key here.
      for (auto& f : c.InfosFluxDonnees.Format) {
        f.Genre = GFD_Cryptees;
        f.Cle = TypeChaineCourte60(u"cle-de-session-essai");
      }
    });
    // The test's end of the connection must use the same kind and key as the server's record, or
    // neither side could read the other's frames from here on.
    k.Format.Genre = GFD_Cryptees;
    k.Format.Cle = TypeChaineCourte60(u"cle-de-session-essai");
    return k;
  }
  // Asks the gate without running anything. AEntete plays the authorisations that the sender wrote
  // in the frame's header, which the sender is free to invent.
  bool Autorise(const TConnexionCv& k, const UString& ANom, int32_t AEntete = 0) {
    return Cv->TraitementOrdreReseauAutorise(k.Ident, ANom, AEntete, 4);
  }
  // Takes the path of a received TCP order: serialised, then rebuilt, checked and run by the
  // server. The result says that the order was handled, not that it succeeded: it is also true
  // when the request raises.
  bool Executer(const TConnexionCv& k, int32_t AAction) {
    IPtr<TRequeteContexteEssai> o = Nouveau<TRequeteContexteEssai>(false);
    o->Action = AAction;
    std::vector<uint8_t> b = OctetsOrdre(*o);
    return Cv->DeserialiserEtGererOrdreReseauTcp({}, {k.Ident, GE_Unique}, u"TRequeteContexteEssai",
                                                 0, 4, b, true);
  }
  uint32_t Superviseur() const { return Base->Utilisateurs()->NumeroSuperviseur(); }
  uint32_t Invite() const { return Base->Utilisateurs()->NumeroInvite(); }

  IPtr<TGestionUtilisateurConnecte> Gestion;
  IPtr<TGestionnaireInterlocuteurs> Interlocuteurs;
  TInscriptionExtensions FInscriptions;
};

// Each refused connection differs from LLogue by one condition, so a failing row names the
// condition that is no longer checked.
TEST_F(CvServeurDroits, SeulUnClientLogueChiffreDansLesDeuxSensPasseLaPorte) {
  const TConnexionCv LLogue = Logue(GP_Client, Lea);
  const TConnexionCv LNonLogue = Logue(GP_Client, Lea, DemandeModif);
  const TConnexionCv LEnvoiClair = Logue(GP_Client, Lea);
  // Compression is not encryption: a zipped sending direction is refused just as clear reception
  // is below.
  Modifier(LEnvoiClair.Ident,
           [](TypeClientIP& c) { c.InfosFluxDonnees.Format[0].Genre = GFD_Zippees; });
  const TConnexionCv LReceptionClaire = Logue(GP_Client, Lea);
  Modifier(LReceptionClaire.Ident,
           [](TypeClientIP& c) { c.InfosFluxDonnees.Format[1].Genre = GFD_EnClair; });
  struct TCas {
    const TConnexionCv* Connexion;
    const char16_t* Ordre;
    bool Autorise;
  };
  // The order without a capital letter checks that a refusal does not depend on the case of the
  // name. With an exact comparison, that spelling would be taken for some other order and could
  // pass on a logged connection.
  const TCas LCas[] = {
      {&LLogue, u"TRequeteEssaiOrdre", true},
      {&LNonLogue, u"TRequeteEssaiOrdre", false},
      {&LEnvoiClair, u"TRequeteEssaiOrdre", false},
      {&LReceptionClaire, u"TRequeteEssaiOrdre", false},
      // Orders the server sends its clients, whoever sends them back.
      {&LLogue, u"TNotificationsReseau", false},
      {&LLogue, u"TOrdreModificationUtilisateur", false},
      {&LLogue, u"tordremodificationserveurdonnees", false},
      {&LLogue, u"TOrdreDeclencherException", false},
      {&LLogue, u"TNotifierChangementModeExclusif", false},
      {&LLogue, u"TNotifierChangementVerrouModeExclusif", false},
      // The exclusive mode's requests: a logged connection only.
      {&LLogue, u"TDemanderModeExclusif", true},
      {&LNonLogue, u"TDemanderModeExclusif", false},
      {&LNonLogue, u"TLibererModeExclusif", false},
      // The test orders too; the capture request is the server's own.
      {&LLogue, u"TPremierOrdre", true},
      {&LNonLogue, u"TTroisiemeOrdre", false},
      {&LLogue, u"TCommandeCapturerFenetres", false},
      {&LLogue, u"TCommandeEnvoyerInfosFenetres", true},
      // Hosting and Live@edu: a peer's copy would reset the server's
      // settings or copy its logs to a folder the peer names.
      {&LLogue, u"TCommandeChangementsInfosHebergement", false},
      {&LLogue, u"TCommandeTransfererLogHier", false},
      {&LLogue, u"TCommandeChangementsInfosVoviVev", false},
      {&LLogue, u"TCommandeEnvoiUrlConnexionVoviVev", false},
  };
  for (const TCas& c : LCas)
    EXPECT_EQ(Autorise(*c.Connexion, c.Ordre), c.Autorise)
        << VersUtf8(c.Ordre) << " " << c.Connexion->Ident;
  // An identifier that matches no connection is refused, even for an order that a logged
  // connection may send.
  EXPECT_FALSE(Cv->TraitementOrdreReseauAutorise(999, u"TRequeteEssaiOrdre", 0, 4));
}

TEST_F(CvServeurDroits, LaBaseDesUtilisateursNEstDonneeQuAuxServeursEtAuxAdministrateurs) {
  struct TCas {
    TypeGenreProcess Genre;
    uint32_t Utilisateur;
    TypeStatutConnection Statut;
    bool Autorise;
  };
  const TCas LCas[] = {
      {GP_Client, 0, AutoriseModif, false},     {GP_Client, 0, AutoriseConsult, false},
      {GP_Client, 0, AutoriseModif, true},      {GP_Serveur, 0, AutoriseModif, true},
      {GP_Serveur, 0, DemandeModif, false},     {GP_Relais, 0, AutoriseModif, false},
      {GP_ServiceWeb, 0, AutoriseModif, false},
  };
  // Row n of LCas takes its user here, at index n: row 0 is Lea, row 1 Marie and row 2 Paul, the
  // one client that passes. The loop runs over the length of LCas, so a row added there needs its
  // entry here, at the same place.
  const uint32_t LUtilisateurs[] = {Lea, Marie, Paul, 0, 0, 0, 0};
  for (size_t n = 0; n < std::size(LCas); ++n) {
    const TConnexionCv k = Logue(LCas[n].Genre, LUtilisateurs[n], LCas[n].Statut);
    EXPECT_EQ(Autorise(k, u"TCommandeRecupererBaseUtilisateurs"), LCas[n].Autorise) << n;
  }
}

// The authorisations come from two places: the header sent by the peer and the server's own
// declaration of the order. The rule installed here notes what it is given, which shows that the
// declaration is the one used.
TEST_F(CvServeurDroits, LeModeExclusifLitLesAutorisationsDuServeurQuoiQueDiseLEntete) {
  const TConnexionCv LDetenteur = Logue(GP_Client, Lea);
  const TConnexionCv LAutre = Logue(GP_Client, Paul);
  std::vector<int32_t> LLues;
  // The module's rule, with an exclusive mode held by LDetenteur.
  Cv->OnTraitementOrdreReseauAutorise = [&](int32_t AConnexion, const UString&,
                                            int32_t AAutorisations, int32_t) {
    LLues.push_back(AAutorisations);
    // Bit 1 makes an order subject to the exclusive mode, bit 8 then lets the holder through and
    // bit 4 the others. Without bit 1 the two other bits are not looked at.
    if (!(AAutorisations & 1)) return true;
    return AConnexion == LDetenteur.Ident ? (AAutorisations & 8) != 0 : (AAutorisations & 4) != 0;
  };
  struct TCas {
    uint32_t Bits;
    bool Detenteur, Autre;
  };
  // Declared as 5 (1 + 4), the order passes for the other connection and not for the holder; as 9
  // (1 + 8), the reverse. Declared as 1 it passes for neither, and as 0 for both.
  const TCas LCas[] = {{0, true, true}, {1, false, false}, {5, false, true}, {9, true, false}};
  for (const TCas& c : LCas) {
    // Declared again on each turn: the latest bits replace the former ones for the same order
    // name.
    Cv->DeclarerAutorisationsOrdre(u"TRequeteEssaiOrdre", c.Bits);
    // The header claims what would pass everywhere.
    EXPECT_EQ(Autorise(LDetenteur, u"TRequeteEssaiOrdre", 13), c.Detenteur) << c.Bits;
    EXPECT_EQ(Autorise(LAutre, u"TRequeteEssaiOrdre", 13), c.Autre) << c.Bits;
  }
  // An order the server does not declare carries none.
  LLues.clear();
  // Here the header's 1 would have the order refused, since bit 4 is missing. It passes because
  // the rule receives 0 for an order without a declaration.
  EXPECT_TRUE(Autorise(LAutre, u"TCommandeEssaiOrdre", 1));
  EXPECT_EQ(LLues, std::vector<int32_t>{0});
}

// An exclusive mode whose state the tests set directly through its two fields, registered in place
// of the real one.
class TModeExclusifEssaiDr : public TObjetInterfacable,
                             public virtual IConsultationEtatModeExclusif {
 public:
  TS_CLASSE(TModeExclusifEssaiDr, TObjetInterfacable)
  TS_INTERFACES(IConsultationEtatModeExclusif)
  TModeExclusifEssaiDr() : TObjetInterfacable(true) {}
  bool ModeExclusifEnCours() override { return EnCours; }
  // Answers on the identifier alone, even when no exclusive mode is in force. The server therefore
  // has to ask ModeExclusifEnCours as well, and the tests rely on this to catch it if it does not.
  bool DetientModeExclusif(int32_t AIdentConnexion) override {
    return AIdentConnexion == Detenteur;
  }
  bool EnCours = true;
  int32_t Detenteur = 0;
};

// With no function in OnTraitementOrdreReseauAutorise, the server falls back on the registered
// exclusive-mode state. Requests, service invocations included, are then refused, while a command
// still passes.
TEST_F(CvServeurDroits, SansRegleDuModuleAucuneRequetePendantUnModeExclusif) {
  const TConnexionCv k = Logue(GP_Client, Lea);
  auto LMode = Nouveau<TModeExclusifEssaiDr>();
  TInscriptionExtensions LInscription(IConsultationEtatModeExclusif::IID, LMode);
  EXPECT_FALSE(Autorise(k, u"TRequeteEssaiOrdre"));
  EXPECT_FALSE(Autorise(k, u"TOrdreInvocationService"));
  EXPECT_TRUE(Autorise(k, u"TCommandeEssaiOrdre"));
  // The same request from the same connection passes once the mode is over, so the refusal above
  // came from the mode and not from the connection.
  LMode->EnCours = false;
  EXPECT_TRUE(Autorise(k, u"TRequeteEssaiOrdre"));
}

// What a base's upload asks of its sender: an administrator's own logged
// connection (a server peer is none), or the logged holder of the
// exclusive mode in force.
TEST_F(CvServeurDroits, AdministrateurEtDetenteurDuModeExclusifParConnexion) {
  struct TCas {
    TypeGenreProcess Genre;
    uint32_t Utilisateur;
    TypeStatutConnection Statut;
    bool Administrateur;
  };
  const TCas LCas[] = {
      {GP_Client, 0, AutoriseModif, true},    // Paul, of the administration group
      {GP_Client, 0, AutoriseConsult, true},  // the supervisor
      {GP_Client, 0, AutoriseModif, false},   // Lea
      {GP_Client, 0, DemandeModif, false},    // Paul, not logged
      {GP_Serveur, 0, AutoriseModif, false},  // a server peer
      {GP_Client, 0, AutoriseModif, false},   // the guest
  };
  // The users of the rows above, by index. They are in an array of their own because two of them,
  // the supervisor and the guest, are read from the base at run time. Rows 0 and 3 are both Paul:
  // only the status separates them.
  const uint32_t LUtilisateurs[] = {Paul, Superviseur(), Lea, Paul, 0, Invite()};
  auto LMode = Nouveau<TModeExclusifEssaiDr>();
  TInscriptionExtensions LInscription(IConsultationEtatModeExclusif::IID, LMode);
  for (size_t n = 0; n < std::size(LCas); ++n) {
    const TConnexionCv k = Logue(LCas[n].Genre, LUtilisateurs[n], LCas[n].Statut);
    EXPECT_EQ(Cv->EstAdministrateurConnecte(k.Ident), LCas[n].Administrateur) << n;
    LMode->Detenteur = k.Ident;
    LMode->EnCours = true;
    // Holding the mode asks for a logged connection and nothing more: the server peer and the
    // guest hold it too, although neither is an administrator. Row 3, not logged, does not, even
    // though the mode names it as the holder.
    EXPECT_EQ(Cv->DetientModeExclusifConnecte(k.Ident), EstLogue(LCas[n].Statut)) << n;
    LMode->EnCours = false;
    // The state still names this connection as holder at this point; the answer must fall because
    // no mode is in force.
    EXPECT_FALSE(Cv->DetientModeExclusifConnecte(k.Ident)) << n;
  }
  // Another connection than the holder's, an unknown one.
  const TConnexionCv LAutre = Logue(GP_Client, Lea);
  LMode->EnCours = true;
  EXPECT_FALSE(Cv->DetientModeExclusifConnecte(LAutre.Ident));
  // The state now names as holder an identifier that the server does not know. The server must
  // look for the connection itself and not just repeat the state's answer.
  LMode->Detenteur = 424242;
  EXPECT_FALSE(Cv->DetientModeExclusifConnecte(424242));
  EXPECT_FALSE(Cv->EstAdministrateurConnecte(424242));
  LInscription.Retirer();
  // Without a registered exclusive mode, nobody holds it.
  const TConnexionCv LPaul = Logue(GP_Client, Paul);
  EXPECT_FALSE(Cv->DetientModeExclusifConnecte(LPaul.Ident));
  // The administrator's answer does not depend on the exclusive mode being registered.
  EXPECT_TRUE(Cv->EstAdministrateurConnecte(LPaul.Ident));
}

// Goes through the IServeur interface, as callers that know nothing of the concrete server class
// do.
TEST_F(CvServeurDroits, UtilisateurLogueEtServeurDUneConnexionParLInterfaceDuServeur) {
  IServeur& s = *Cv;
  const TConnexionCv LLea = Logue(GP_Client, Lea);
  Logue(GP_Client, Marie, DemandeModif);
  // Paul's connection is logged like Lea's; the kind of user is the one difference that makes the
  // answer false. His number alone does not identify a user.
  Modifier(Logue(GP_Client, Paul).Ident, [](TypeClientIP& r) { r.GenreUtilisateur = 1; });
  EXPECT_TRUE(s.UtilisateurEstLogue(Lea));
  EXPECT_FALSE(s.UtilisateurEstLogue(Marie));  // not logged
  EXPECT_FALSE(s.UtilisateurEstLogue(Paul));   // a teacher's connection, not a user's
  s.SetServeurDonneesClient(LLea.Ident, 12);
  s.SetServeurSecondaireClient(LLea.Ident, 13);
  s.SetServeurDonneesClient(424242, 12);  // unknown: nothing
  EXPECT_EQ(Client(LLea.Ident).IdentServeurDonnees, 12u);
  EXPECT_EQ(Client(LLea.Ident).IdentServeurSecondaire, 13u);
  // GetClientConnecte takes a position in the list of connections, not an identifier. The position
  // is first obtained from the identifier, then read back to check that both designate the same
  // connection.
  int32_t n = 0;
  TypeClientIP c;
  ASSERT_TRUE(Cv->ServeurTcp()->TrouverClientConnecteDIdent(LLea.Ident, n, c));
  TypeClientIP r;
  ASSERT_TRUE(s.GetClientConnecte(n, r));
  EXPECT_EQ(r.IdentConnexion, LLea.Ident);
  // Used as a position, this number lies beyond the few connections open here: the reading fails
  // and says so.
  EXPECT_FALSE(s.GetClientConnecte(424242, r));
}

// What the server state services of the users base read of a connection
// and bind to it, through the server registered as the network server.
TEST_F(CvServeurDroits, LesServicesDEtatLisentEtLientLesConnexionsDuServeur) {
  TInscriptionExtensions LInscription(IServeur::IID, IPtr<IInterface>(Cv));
  const IPtr<IClientsServeursEtat> s = ExtensionClientsServeursEtat();
  ASSERT_TRUE(s);
  // A logged server peer needs both a server kind and a logged status. Consultation or restricted
  // modification is enough for the status; a client or a controller does not qualify even with
  // full modification.
  const struct {
    TypeGenreProcess Genre;
    TypeStatutConnection Statut;
    bool PairServeurLogue;
  } LCas[] = {
      {GP_Serveur, AutoriseModif, true},     {GP_ServeurHttp, AutoriseConsult, true},
      {GP_Relais, AutoriseModif, true},      {GP_ServiceWeb, AutoriseModifRestreinte, true},
      {GP_Serveur, DemandeModif, false},     {GP_Client, AutoriseModif, false},
      {GP_Controleur, AutoriseModif, false}, {GP_Inconnu, AutoriseModif, false},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(std::to_string(c.Genre) + "/" + std::to_string(c.Statut));
    const TConnexionCv k = Logue(c.Genre, Lea, c.Statut);
    Modifier(k.Ident, [](TypeClientIP& r) { r.AdressesIpLocales = {u"10.0.0.1", u"10.0.0.2"}; });
    TypeClientServeurEtat e;
    ASSERT_TRUE(s->LireClientConnecte(k.Ident, e));
    EXPECT_EQ(e.PairServeurLogue, c.PairServeurLogue);
    EXPECT_EQ(e.AdressesIpLocales, (std::vector<UString>{u"10.0.0.1", u"10.0.0.2"}));
  }
  TypeClientServeurEtat e;
  // Set to true beforehand, so that the check below proves that a failed reading clears the
  // result. A caller that ignored the returned value would otherwise keep the rights of the
  // connection read before.
  e.PairServeurLogue = true;
  // The server's own identifier stands for no connection in its list, so there is nothing to read.
  EXPECT_FALSE(s->LireClientConnecte(KIdentConnexionServeurLuiMeme, e));
  EXPECT_FALSE(e.PairServeurLogue);
  const TConnexionCv k = Logue(GP_Serveur, Lea);
  s->AssocierServeurDonnees(k.Ident, 12);
  s->AssocierServeurSecondaire(k.Ident, 13);
  s->AssocierServeurSecondaire(KIdentConnexionServeurLuiMeme, 14);  // unknown: nothing
  EXPECT_EQ(Client(k.Ident).IdentServeurDonnees, 12u);
  EXPECT_EQ(Client(k.Ident).IdentServeurSecondaire, 13u);
}

// The fetch order itself asks the registered server about the connection
// that its request runs for: a logged administrator's passes the check, a
// user's does not; nothing is read for the latter.
TEST_F(CvServeurDroits, LaRecuperationDemandeAuServeurCeQuEstLaConnexionDeLaRequete) {
  FInscriptions.Ajouter(IServeur::IID, IPtr<IServeur>(Cv.get()));
  const std::pair<uint32_t, bool> LCas[] = {{Paul, true}, {Lea, false}};
  for (const auto& [LUtilisateur, LAutorise] : LCas) {
    const TConnexionCv k = Logue(GP_Client, LUtilisateur);
    // Declared before the context is changed, and inside the loop, so that each turn gives the
    // former context back as it ends. Otherwise Lea's context would still be in place after the
    // test's loop.
    TContexteUtilisateurConnecteSauve LSauve;
    // Puts in place the context that the server would build for a request from this connection.
    // The order is then run directly, without going through the gate, so the check seen here is
    // the order's own.
    Gestion->SetTout(Cv->ContexteDe(Client(k.Ident)));
    auto o = Nouveau<TCommandeRecupererBaseUtilisateurs>(true);
    IPtr<IResultat> r;
    o->Executer(r);
    ASSERT_TRUE(r);  // no users-base manager here: refused, or nothing to send
    // Both cases end with a message and no data, so only its text tells them apart: Lea must get
    // this refusal, and Paul anything but it.
    EXPECT_EQ(r->GetMessage() == u"Récupération de la base utilisateurs refusée", !LAutorise)
        << VersUtf8(r->GetMessage());
  }
}

TEST_F(CvServeurDroits, LeContexteDeLaRequeteSelonLeGenreDuPair) {
  struct TCas {
    TypeGenreProcess Genre;
    uint32_t Utilisateur;
    uint8_t GenreUtilisateur;
    TypeStatutConnection Statut;
    // The supervisor's number is known only at run time, hence this marker, translated at the
    // comparison. A user whose own number was 1 could therefore not be expected as such. 0 is
    // expected when the connection is not logged.
    uint32_t Attendu;  // 1: the super user
  };
  // For a client, the kind of user decides: Lea, of kind 0, runs as herself, while the guest of
  // kind 1 runs as the super user. For a server, a relay or an HTTP server, the kind of peer
  // decides and the user number is ignored: the GP_Serveur row carries Lea and still gives the
  // supervisor.
  const TCas LCas[] = {
      {GP_Client, Lea, 0, AutoriseModif, Lea},
      {GP_Client, 0 /* guest */, 1, AutoriseModif, 1},
      {GP_ServiceWeb, 0 /* guest */, 2, AutoriseConsult, 1},
      {GP_Serveur, Lea, 0, AutoriseModif, 1},
      {GP_Relais, 0, 0, AutoriseModif, 1},
      {GP_ServeurHttp, 0, 0, AutoriseModif, 1},
      // A peer of no known kind keeps its own user.
      {GP_Inconnu, Lea, 0, AutoriseModif, Lea},
      // Unlogged connections never run as the super user.
      {GP_Client, Lea, 0, NonAutorise, 0},
      {GP_Serveur, 0, 0, NonAutorise, 0},
  };
  for (const TCas& k : LCas) {
    // A 0 in a row stands for the guest, whose number has to be read from the base.
    const uint32_t LUtilisateur = k.Utilisateur ? k.Utilisateur : Invite();
    const TConnexionCv c = Logue(k.Genre, LUtilisateur, k.Statut);
    // These values differ from the defaults, so that finding them in the context proves they were
    // copied from this connection's record.
    Modifier(c.Ident, [&](TypeClientIP& r) {
      r.GenreUtilisateur = k.GenreUtilisateur;
      r.IdentEtendu = 42;
      r.IdentConnexionServeur = 7;
    });
    const TypeContexteUtilisateurConnecte x = Cv->ContexteDe(Client(c.Ident));
    EXPECT_EQ(x.NumeroUtilisateur, k.Attendu == 1 ? Superviseur() : k.Attendu)
        << int(k.Genre) << " " << k.Statut;
    // These fields follow the connection in all the rows, the unlogged ones included: without a
    // login only the user number falls to 0.
    EXPECT_EQ(x.IdentConnexion, c.Ident);
    EXPECT_EQ(x.IdentConnexionServeur, 7);
    EXPECT_EQ(x.Statut, k.Statut);
    EXPECT_EQ(x.GenreUtilisateur, k.GenreUtilisateur);
    EXPECT_EQ(x.IdentEtendu, 42u);
  }
}

TEST_F(CvServeurDroits, LeContextePrecedentRevientApresLaRequeteSonEchecEtUneRequeteImbriquee) {
  const TConnexionCv A = Logue(GP_Client, Lea);
  const TConnexionCv B = Logue(GP_Client, Paul);
  TypeContexteUtilisateurConnecte LAvant;
  Gestion->GetTout(LAvant);
  ASSERT_EQ(LAvant.NumeroUtilisateur, Superviseur());

  // The request raises, and the order still counts as handled. The exception must not skip the
  // return to the former context, or what runs next would do so with Lea's rights.
  EXPECT_TRUE(Executer(A, 1));
  TypeContexteUtilisateurConnecte x;
  Gestion->GetTout(x);
  EXPECT_EQ(x, LAvant);

  // Imbriquer runs inside A's request, so B's whole request, with its own change of context and
  // its return, takes place before A records what it sees.
  TRequeteContexteEssai::Imbriquer = [&] { Executer(B, 0); };
  EXPECT_TRUE(Executer(A, 2));
  Gestion->GetTout(x);
  EXPECT_EQ(x, LAvant);
  const auto& v = TRequeteContexteEssai::Vus;
  // Vus is not cleared between the two calls: entry 0 comes from the request that raised, entry 1
  // from B's nested request and entry 2 from A's request after the nesting. A restoration to the
  // super user instead of A would show in entry 2.
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[0].NumeroUtilisateur, Lea);
  EXPECT_EQ(v[1].IdentConnexion, B.Ident);  // the nested request
  EXPECT_EQ(v[1].NumeroUtilisateur, Paul);
  EXPECT_EQ(v[2].IdentConnexion, A.Ident);  // back in the outer one
  EXPECT_EQ(v[2].NumeroUtilisateur, Lea);
}

// The order, the connection and the recipient are the same as those accepted over TCP, so the
// transport alone explains that nothing runs.
TEST_F(CvServeurDroits, AucunOrdreObjetParUdp) {
  const TConnexionCv k = Logue(GP_Client, Lea);
  // The server must have set this function; calling it plays the arrival of an order on the UDP
  // transport.
  ASSERT_TRUE(Udp->ExecuterOrdreReseau);
  IPtr<TRequeteContexteEssai> o = Nouveau<TRequeteContexteEssai>(false);
  std::vector<uint8_t> b = OctetsOrdre(*o);
  // Both exchange kinds are tried, since a broadcast could follow another path than an order for
  // one connection.
  for (TypeGenreEchange g : {GE_Unique, GE_Diffusion})
    Udp->ExecuterOrdreReseau(Udp, {}, {k.Ident, g}, TypeChaineCourte128(u"TRequeteContexteEssai"),
                             0, 4, b);
  // The return is true although nothing ran: the order counts as dealt with, not as left for
  // another handler. The proof that it was dropped is the empty Vus below.
  EXPECT_TRUE(Cv->DeserialiserEtGererOrdreReseauUdp({}, {k.Ident, GE_Unique},
                                                    u"TRequeteContexteEssai", 0, 4, b));
  EXPECT_TRUE(TRequeteContexteEssai::Vus.empty());
}

TEST_F(CvServeurDroits, UnOrdreSansDestinataireEstReponduParUnRefus) {
  const TConnexionCv k = Logue(GP_Client, Lea);
  // Recus hands over the frames received so far and empties the list. Called here for that effect
  // alone, it keeps the frames of the connection's opening out of the counts below.
  Recus(const_cast<TConnexionCv&>(k));
  IPtr<TRequeteContexteEssai> o = Nouveau<TRequeteContexteEssai>(false);
  std::vector<uint8_t> b = OctetsOrdre(*o);
  // Another destination than one connection: dropped.
  Cv->ExecuterOrdreReseauTcp(nullptr, {}, {k.Ident, GE_TousLogues},
                             TypeChaineCourte128(u"TRequeteContexteEssai"), 0, 99, b);
  EXPECT_TRUE(Recus(const_cast<TConnexionCv&>(k)).empty());
  // The same order addressed to a single connection gets an answer: a sender that waits must learn
  // that nobody will run its order. 99 is not registered; the fixture knows interlocutor 4 only.
  Cv->ExecuterOrdreReseauTcp(nullptr, {}, {k.Ident, GE_Unique},
                             TypeChaineCourte128(u"TRequeteContexteEssai"), 0, 99, b);
  auto r = Recus(const_cast<TConnexionCv&>(k));
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].OrdreID, CM_REPONDRE_OrdreReseau);
  TypeChaineCourte128 LNom;
  // The answer starts with the name of the order that carries it. The name is copied out because
  // the bytes of a frame have no guaranteed alignment for the structure.
  std::memcpy(&LNom, r[0].Parametres.data(), sizeof LNom);
  EXPECT_EQ(LNom.Texte(), u"TOrdreDeclencherException");
  EXPECT_TRUE(TRequeteContexteEssai::Vus.empty());
}

// The server's table of orders, asked with the rights of the sending
// connection's user context: an order runs only when declared with a right
// that context holds; otherwise its sender is answered the refusal, nothing
// ran and the connection goes on. Without the start-up's table nothing runs.
TEST_F(CvServeurDroits, LaTableDesOrdresDecideSelonLeContexteDeLaConnexion) {
  auto LTable = std::make_shared<TTableOrdres>();
  DeclarerOrdresReseauServeur(*LTable);
  // The fixture's request is added to the server's own declarations, with a right that Paul has
  // and Lea has not. Undeclared, it would be unknown for everybody.
  LTable->DeclarerOrdre(u"TRequeteContexteEssai", KDroitAdministrateurOuSuperviseur);
  Cv->SetTableOrdres(LTable);
  Cv->SetServeurDonneesCourant(DS);
  const TConnexionCv LLea = Logue(GP_Client, Lea);
  const TConnexionCv LPaul = Logue(GP_Client, Paul);
  const TConnexionCv LMarie = Logue(GP_Client, Marie, AutoriseConsult);
  const TConnexionCv LPair = Logue(GP_Serveur, 0);
  // The answer to AOrdre sent by k: empty when the order answered itself,
  // else the exception's message.
  auto Repondre = [&](const TConnexionCv& k, TOrdreReseau& AOrdre) -> std::string {
    auto& c = const_cast<TConnexionCv&>(k);
    // Drops what the connection received earlier, so that the answer read further down belongs to
    // this order.
    Recus(c);
    std::vector<uint8_t> b = OctetsOrdre(AOrdre);
    Cv->DeserialiserEtGererOrdreReseauTcp({}, {k.Ident, GE_Unique}, AOrdre.GetNomOrdre(), 0, 4, b,
                                          true);
    std::vector<uint8_t> p;
    // No answer, or one too short to hold its header, gives a text that no row expects. It cannot
    // be confused with the empty text, which means that the order answered normally.
    if (!Reponse(c, CM_REPONDRE_OrdreReseau, p) || p.size() < KTailleEnteteReponseOrdre)
      return "(rien)";
    TypeChaineCourte128 LNom;
    std::memcpy(&LNom, p.data(), sizeof LNom);
    // A refusal travels as an order that raises when read, so reading the answer gives the
    // exception back on the sender's side, with the server's message.
    try {
      LireReponseOrdre(AOrdre, LNom, p.data() + KTailleEnteteReponseOrdre,
                       static_cast<uint32_t>(p.size() - KTailleEnteteReponseOrdre), nullptr);
    } catch (const Exception& e) {
      return VersUtf8(e.Message());
    }
    return {};
  };
  auto LContexte = Nouveau<TRequeteContexteEssai>();
  auto LMode = Nouveau<TDemanderModeExclusif>();
  auto LChargement = Nouveau<TCommandeModificationChargementBase>();
  struct TCas {
    const TConnexionCv* Connexion;
    TOrdreReseau* Ordre;
    std::string Reponse;
  };
  // Three outcomes are told apart by their text: refused for want of a right, unknown because
  // undeclared, or run. Lea's exclusive-mode request counts as run: its internal error comes from
  // the request itself, so the table had let it through.
  const TCas LCas[] = {
      {&LLea, LContexte.get(),
       "Ordre TRequeteContexteEssai refusé : droit AdministrateurOuSuperviseur non accordé"},
      {&LPaul, LContexte.get(), ""},
      // A server peer acts as the supervisor.
      {&LPair, LContexte.get(), ""},
      // The exclusive mode asks for modification rights; granted, the
      // request runs (and finds no exclusive-mode state here).
      {&LMarie, LMode.get(),
       "Ordre TDemanderModeExclusif refusé : droit Base.Modifier non accordé"},
      {&LLea, LMode.get(), "Erreur interne : Pas de gestionnaire d'état du mode exclusif"},
      // The server sends it to its peers; no client may send it back.
      {&LPaul, LChargement.get(), "Ordre inconnu : TCommandeModificationChargementBase"},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Ordre->GetNomOrdre()) + " " + std::to_string(c.Connexion->Ident));
    TRequeteContexteEssai::Vus.clear();
    EXPECT_EQ(Repondre(*c.Connexion, *c.Ordre), c.Reponse);
    // The exclusive-mode request can run without adding anything to Vus, so an entry is expected
    // only for the fixture's own request, and only when it was not refused.
    const bool LContexteVu = c.Ordre == LContexte.get() && c.Reponse.empty();
    EXPECT_EQ(TRequeteContexteEssai::Vus.size(), LContexteVu ? 1u : 0u);
    // A refused order must not cost the sender its connection: the server still finds its record.
    EXPECT_FALSE(Client(c.Connexion->Ident).IdentConnexion == 0);
  }
  // With no table the answer is the one for an unknown order, even for Paul, whom the table
  // allowed a moment ago. The absence of a table closes the access instead of opening it.
  Cv->SetTableOrdres(nullptr);
  TRequeteContexteEssai::Vus.clear();
  EXPECT_EQ(Repondre(LPaul, *LContexte), "Ordre inconnu : TRequeteContexteEssai");
  EXPECT_TRUE(TRequeteContexteEssai::Vus.empty());
}

// The connections of the table carry user number 0, so the clients can only be told apart by their
// login and status. A number at the end of a row is the index of the counter it adds to.
TEST_F(CvServeurDroits, ConnectesParGenre) {
  TypeUtilisateur u;
  // Starts from the base's default values and gives only a login and a name, so this user has no
  // assignment and falls in a counter of its own, index 7.
  Base->Utilisateurs()->ValeursParDefaut(u);
  u.LoginUtilisateur.SetEnClair(u"alain");
  u.Nom = u"alain";
  const uint32_t LSansAffectation = Base->Utilisateurs()->CreerArticle(u);
  TypeServeurDonnees d = Base->ServeursDonnees()->Article(DS);
  d.Etat = ES_EnService;
  ASSERT_TRUE(Base->ServeursDonnees()->Modifier(DS, d));
  struct TCas {
    TypeGenreProcess Genre;
    TypeStatutConnection Statut;
    const char16_t* Login;
    bool EnService;
  };
  const TCas LCas[] = {
      {GP_Serveur, AutoriseModif, u"", false},              // 0
      {GP_ServeurHttp, AutoriseModif, u"", true},           // 1
      {GP_ServeurHttp, AutoriseModif, u"", false},          // not in service: not counted
      {GP_ServiceWeb, AutoriseConsult, u"", true},          // 2
      {GP_Relais, AutoriseModif, u"", true},                // 3
      {GP_Client, AutoriseModif, u"lea", false},            // 4
      {GP_Client, AutoriseConsult, u"marie", false},        // 5
      {GP_Client, AutoriseModifRestreinte, u"lea", false},  // 6
      {GP_Client, AutoriseModif, u"alain", false},          // 7
      {GP_Client, AutoriseModif, u"INV", false},            // 8
      {GP_Client, AutoriseModif, u"SPR", false},            // 9
      {GP_Client, AutoriseModif, u"SPR", false},            // 9
      {GP_Client, DemandeModif, u"lea", false},             // not logged
      {GP_Controleur, AutoriseModif, u"", true},            // other kinds: nothing
  };
  for (const TCas& c : LCas) {
    const TConnexionCv k = Logue(c.Genre, 0, c.Statut, c.Login);
    Modifier(k.Ident, [&](TypeClientIP& r) { r.EnService = c.EnService; });
  }
  // Carries the number of the user without assignment but Lea's login. It is counted as Lea, which
  // brings counter 4 to 2 and shows that the login decides, not the number.
  Logue(GP_Client, LSansAffectation, AutoriseModif, u"lea");
  // The same login again, but tied to data server 77: it does not count for DS, or counter 4 would
  // reach 3.
  Modifier(Logue(GP_Client, 0, AutoriseModif, u"lea").Ident,
           [](TypeClientIP& r) { r.IdentServeurDonnees = 77; });
  TypeNbConnectesParGenre n;
  Cv->CompterConnectesParGenre(DS, n);
  // Counter 4 is at 2 through the table's row and the extra connection with Lea's login; counter 9
  // through the two supervisor connections. The HTTP server that is not in service adds nothing to
  // counter 1.
  const int32_t LAttendus[] = {1, 1, 1, 1, 2, 1, 1, 1, 1, 2};
  for (size_t i = 0; i < TypeNbConnectesParGenre::Nombre; ++i) EXPECT_EQ(n[i], LAttendus[i]) << i;
  // Without an explicit data server the count is made for the current one, so it must equal the
  // count just obtained for DS.
  Cv->SetServeurDonneesCourant(DS);
  TypeNbConnectesParGenre m;
  Cv->GetNbConnectesParGenre(m);
  EXPECT_EQ(m, n);
}

TEST_F(CvServeurDroits, DemandeDeBaseDUneSecondeConnexion) {
  const TConnexionCv LRacine = Logue(GP_Relais, 0);
  const TConnexionCv LFille = Logue(GP_Client, Lea);
  // What makes LFille a second connection is the parent in its record: the relay LRacine, which
  // must hear of some of its requests.
  Modifier(LFille.Ident, [&](TypeClientIP& r) { r.IdentConnexionParent = LRacine.Ident; });
  auto& LRecus = const_cast<TConnexionCv&>(LRacine);
  Recus(LRecus);
  // An archive is noted on the daughter's record and goes no further: the parent receives nothing.
  Cv->GestionGenreBaseDemandee(LFille.Ident, GBD_BaseArchive, u"archive-1");
  EXPECT_EQ(Client(LFille.Ident).GenreBaseDemandee, GBD_BaseArchive);
  EXPECT_EQ(Client(LFille.Ident).StrBaseDemandee, u"archive-1");
  EXPECT_TRUE(Recus(LRecus).empty());

  // For the published base, on the other hand, the parent is sent a command, since it has to load
  // that base for its daughter.
  Cv->GestionGenreBaseDemandee(LFille.Ident, GBD_BasePubliee, u"");
  auto r = Recus(LRecus);
  ASSERT_EQ(r.size(), 1u);
  TypeEnteteEnvoiOrdre e;
  // The frame starts with a header that gives the order's name, its recipient and the size of what
  // follows. The order itself is read after it, from KTailleEnteteEnvoiOrdre onwards.
  ASSERT_TRUE(LireEnteteEnvoiOrdre(r[0].Parametres.data(),
                                   static_cast<uint32_t>(r[0].Parametres.size()), e));
  EXPECT_EQ(e.NomOrdre.Texte(), u"TCommandeModificationChargementBase");
  EXPECT_EQ(e.IdentifiantInterlocuteur, KIdentInterlocuteurChargementBase);
  // Starts at the opposite of the expected value, so that the check further down proves it was
  // read from the bytes.
  bool LAttente = true;
  IPtr<TOrdreReseau> o = LireOrdreRequete(r[0].Parametres.data() + KTailleEnteteEnvoiOrdre,
                                          e.Taille, e.NomOrdre.Texte(), nullptr, LAttente);
  auto* c = dynamic_cast<TCommandeModificationChargementBase*>(o.get());
  ASSERT_TRUE(c);
  EXPECT_FALSE(LAttente);
  // The command names the daughter and not the connection it is sent on: the parent could not tell
  // otherwise which of its connections the base is for.
  EXPECT_EQ(c->FIdentConnexion, LFille.Ident);
  EXPECT_EQ(c->FGenre, GBD_BasePubliee);
  // A first connection tells nobody.
  Cv->GestionGenreBaseDemandee(LRacine.Ident, GBD_BasePubliee, u"");
  EXPECT_TRUE(Recus(LRecus).empty());
}

// A command that names a connection is obeyed only if that connection belongs to the sender. The
// sender is read from the current context, not from the command, which could name anyone.
TEST_F(CvServeurDroits, LesCommandesDeChargementAgissentPourLeurExpediteur) {
  FInscriptions.Ajouter(IServeur::IID, IPtr<IInterface>(static_cast<IServeur*>(Cv.get())));
  const TConnexionCv LPair = Logue(GP_Relais, 0);
  const TConnexionCv LFille = Logue(GP_Client, Lea);
  Modifier(LFille.Ident, [&](TypeClientIP& r) { r.IdentConnexionParent = LPair.Ident; });
  const TConnexionCv LAutrePair = Logue(GP_Relais, 0);
  // The commands arrive on LPair.
  TypeContexteUtilisateurConnecte x;
  // The commands are run directly below, so the context that reception would have put in place is
  // set by hand. LPair thereby becomes their sender.
  x.IdentConnexion = LPair.Ident;
  x.Statut = AutoriseModif;
  Gestion->SetTout(x);

  auto Charger = [&](int32_t AConnexion) {
    auto o = Nouveau<TCommandeModificationChargementBase>(IPtr<IInterlocuteur>());
    o->FIdentConnexion = AConnexion;
    o->FGenre = GBD_BaseAnneePrecedente;
    o->FNomBase = u"2025";
    // Through its stored form, as a peer's command arrives.
    bool LAttente = false;
    const std::vector<uint8_t> b = OctetsOrdre(*o, false);
    // It is the order read back that runs, not the one filled in above. A field left out of the
    // serialisation would therefore show in the checks.
    IPtr<TOrdreReseau> r =
        LireOrdreRequete(b.data(), b.size(), o->GetNomOrdre(), nullptr, LAttente);
    IPtr<IResultat> LResultat;
    r->Executer(LResultat);
  };
  Charger(LFille.Ident);
  EXPECT_EQ(Client(LFille.Ident).GenreBaseDemandee, GBD_BaseAnneePrecedente);
  EXPECT_EQ(Client(LFille.Ident).StrBaseDemandee, u"2025");
  // The other relay is not a daughter of LPair, so the command raises. The check that follows
  // makes sure that the refusal comes before any change to the record.
  EXPECT_THROW(Charger(LAutrePair.Ident), EExceptionSerialisable);
  EXPECT_EQ(Client(LAutrePair.Ident).GenreBaseDemandee, GBD_Nul);

  // Gives the sender a requested base, so that the return to GBD_Nul below is a real change. The
  // unloading command names no connection: it acts on the sender's own.
  Modifier(LPair.Ident, [](TypeClientIP& r) { r.GenreBaseDemandee = GBD_BasePubliee; });
  auto s = Nouveau<TCommandeSignalerDechargementBase>(IPtr<IInterlocuteur>());
  IPtr<IResultat> LResultat;
  s->Executer(LResultat);
  EXPECT_EQ(Client(LPair.Ident).GenreBaseDemandee, GBD_Nul);
  EXPECT_EQ(Client(LAutrePair.Ident).GenreBaseDemandee, GBD_Nul);
}

TEST_F(CvServeurDroits, LesDonneesPousseesNeVontQuAuxConnexionsQuiPeuventLesRecevoir) {
  // The two lists pass to the interlocutors with the std::move calls below, which leave these
  // variables empty. The plain addresses are taken first, to check at the end that interlocutors 1
  // and 8 publish these very lists.
  auto LServices1 = std::make_unique<TListeProxiesServicesApplicatifServeur>();
  auto LServices8 = std::make_unique<TListeProxiesServicesApplicatifServeur>();
  const TListeProxiesServicesInvocables* LListe1 = LServices1.get();
  const TListeProxiesServicesInvocables* LListe8 = LServices8.get();
  // The server's own interlocutors in place of the fixture's.
  Interlocuteurs->ViderInterlocuteurs();
  RecenserInterlocuteursServeur(Cv.get(), *Interlocuteurs, std::move(LServices1),
                                std::move(LServices8));
  TConnexionCv LLea = Logue(GP_Client, Lea);
  TConnexionCv LPaul = Logue(GP_Client, Paul);
  TConnexionCv LPair = Logue(GP_Serveur, 0);
  TConnexionCv LPairNonLogue = Logue(GP_Serveur, 0, DemandeModif);
  TConnexionCv LNonLogue = Logue(GP_Client, Paul, NonAutorise);
  // The order of this list is the order in which Destinataires reports, so the expected lists must
  // follow it.
  std::vector<TConnexionCv*> LToutes{&LLea, &LPaul, &LPair, &LPairNonLogue, &LNonLogue};
  for (auto* k : LToutes) Recus(*k);
  // Who received an object order, and with which authorisations.
  auto Destinataires = [&] {
    std::vector<std::pair<int32_t, int32_t>> r;
    for (auto* k : LToutes)
      for (auto& o : Recus(*k)) {
        TypeEnteteEnvoiOrdre e;
        if (o.OrdreID == CM_ENVOYER_OrdreReseau &&
            LireEnteteEnvoiOrdre(o.Parametres.data(), static_cast<uint32_t>(o.Parametres.size()),
                                 e))
          r.emplace_back(k->Ident, e.AutorisationsSpeciales);
      }
    return r;
  };
  // Replaces the making of the change order by a plain test command, so only the recipients and
  // the header count. The factory is static: it is reset further down, or it would affect the
  // tests that run next.
  TCvServeur::FabriqueOrdreModificationBU =
      [](TypeGenreTableBU, TypeGenreModifBU, uint32_t,
         const IPtr<IInterlocuteur>& i) -> IPtr<TOrdreReseau> {
    return Nouveau<essai_ordres::TCommandeEssaiOrdre>(i);
  };
  Cv->SurChangementUtilisateur(GM_Modification, Lea, nullptr);
  using TListe = std::vector<std::pair<int32_t, int32_t>>;
  // Lea is not told, even though the change is about her: users-base data goes to Paul, the
  // administrator, and to the logged server peer. The peer that is not logged gets nothing.
  EXPECT_EQ(Destinataires(), (TListe{{LPaul.Ident, 64}, {LPair.Ident, 64}}));
  Cv->SurChangementServeurDonnees(GM_Suppression, DS, nullptr);
  EXPECT_EQ(Destinataires(), (TListe{{LPaul.Ident, 32}, {LPair.Ident, 32}}));
  TCvServeur::FabriqueOrdreModificationBU = nullptr;

  // The change commands: every logged connection.
  IPtr<IInterlocuteur> i;
  ASSERT_TRUE(Interlocuteurs->ChercherInterlocuteur(KIdentInterlocuteurCommandesModification, i));
  auto o = Nouveau<essai_ordres::TCommandeEssaiOrdre>(i);
  IPtr<IResultat> r;
  dynamic_cast<IComportementAsynchrone*>(i.get())->EnvoyerAsynchrone(o.get(), 0, r);
  // Unlike the users-base changes, this sending reaches Lea too, since a logged status is enough.
  // The two unlogged connections stay out.
  EXPECT_EQ(Destinataires(), (TListe{{LLea.Ident, 0}, {LPaul.Ident, 0}, {LPair.Ident, 0}}));

  // 1, 2, 4 and 8 are broadcast interlocutors, 1 and 8 publishing the lists
  // given; of the connections its flags name, 8 reaches only the server
  // peers and administrators (Paul).
  Modifier(LLea.Ident, [](TypeClientIP& c) { c.GenreBaseDemandee = GBD_BasePubliee; });
  Modifier(LPaul.Ident, [](TypeClientIP& c) { c.GenreBaseDemandee = GBD_BasePubliee; });
  const int32_t LTous[] = {LLea.Ident, LPaul.Ident, LPair.Ident, LPairNonLogue.Ident,
                           LNonLogue.Ident};
  // 0x40 reaches the three logged connections, 0x20 all five, and adding 1 to 0x80 changes no
  // recipient. Interlocutor 8 filters further: of the five named by 0x20 it keeps Paul and the
  // logged peer, and of the two named by 0x80 it keeps Paul. Paul's other connection, not logged,
  // is dropped in spite of his rights.
  const struct {
    uint32_t Numero;
    int32_t Drapeaux;
    std::vector<int32_t> Attendus;
  } LCas[] = {
      {2, 0x40, {LLea.Ident, LPaul.Ident, LPair.Ident}},
      {2, 0x20, std::vector<int32_t>(std::begin(LTous), std::end(LTous))},
      {4, 0x80, {LLea.Ident, LPaul.Ident}},
      {4, 0x80 | 1, {LLea.Ident, LPaul.Ident}},
      {8, 0x20, {LPaul.Ident, LPair.Ident}},
      {8, 0x80, {LPaul.Ident}},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(testing::Message() << c.Numero << " 0x" << std::hex << c.Drapeaux);
    IPtr<IInterlocuteur> d;
    ASSERT_TRUE(Interlocuteurs->ChercherInterlocuteur(c.Numero, d));
    ASSERT_TRUE(dynamic_cast<TInterlocuteurDiffusionTCP*>(d.get()));
    auto LOrdre = Nouveau<essai_ordres::TCommandeEssaiOrdre>(d);
    dynamic_cast<IComportementAsynchrone*>(d.get())->EnvoyerAsynchrone(LOrdre.get(), c.Drapeaux, r);
    TListe LAttendus;
    // The flags must also arrive unchanged in the header, where the receiver reads them as
    // authorisations, so each expected pair holds both the connection and the flags.
    for (int32_t k : c.Attendus) LAttendus.emplace_back(k, c.Drapeaux);
    EXPECT_EQ(Destinataires(), LAttendus);
  }
  IPtr<IInterlocuteur> d;
  ASSERT_TRUE(Interlocuteurs->ChercherInterlocuteur(1, d));
  EXPECT_EQ(d->GetListeProxies(), LListe1);
  ASSERT_TRUE(Interlocuteurs->ChercherInterlocuteur(8, d));
  EXPECT_EQ(d->GetListeProxies(), LListe8);
  // A users-base change is never waited for.
  auto LOrdre = Nouveau<essai_ordres::TCommandeEssaiOrdre>(d);
  // d is interlocutor 8 here. The call returns a result straight away and, as the last check
  // shows, no connection is sent the order.
  dynamic_cast<IComportementSynchrone*>(d.get())->EnvoyerSynchrone(LOrdre.get(), 0x20, r);
  EXPECT_TRUE(r);
  EXPECT_TRUE(Destinataires().empty());
}

class TJournauxEssaiDr : public TObjetInterfacable, public virtual IJournauxEvenements {
 public:
  TS_CLASSE(TJournauxEssaiDr, TObjetInterfacable)
  TS_INTERFACES(IJournauxEvenements)
  TJournauxEssaiDr() : TObjetInterfacable(true) {}
  void AjouterEvenement(const UString& ACategorie, const UString& ATitre, int32_t ANiveau,
                        const UString& ATexte, const UString& ATexte2) override {
    // Joins all the arguments in one text, so that a single comparison covers the category, title,
    // texts and level, as well as the number of entries.
    Lignes.push_back(VersUtf8(ACategorie + u"|" + ATitre + u"|" + ATexte + u"|" + ATexte2) + "|" +
                     std::to_string(ANiveau));
  }
  std::vector<std::string> Lignes;
};

TEST_F(CvServeurDroits, SeuleUneExceptionDArretArreteLeServeurEtEstJournalisee) {
  auto LJournaux = Nouveau<TJournauxEssaiDr>();
  TInscriptionExtensions LInscription(IJournauxEvenements::IID, LJournaux);
  TConnexionCv k = Logue(GP_Client, Lea);
  Recus(k);
  // An ordinary exception goes through the same function and must leave no trace: the server stays
  // active and nothing is logged.
  Cv->GestionExceptionArretServeur(Exception(u"ordinaire"), u"Origine");
  EXPECT_TRUE(Cv->EstActifTcp());
  EXPECT_TRUE(LJournaux->Lignes.empty());
  Cv->GestionExceptionArretServeur(
      EExceptionArretServeurNecessaire(Nouveau<TErreur>(u"base perdue")), u"Origine");
  // Both transports must stop, not just the one the client is connected on.
  EXPECT_FALSE(Cv->EstActifTcp());
  EXPECT_FALSE(Cv->EstActifUdp());
  // Exactly one entry: the origin given by the caller comes first, then the name of the handling
  // function.
  EXPECT_EQ(LJournaux->Lignes,
            std::vector<std::string>{"Base|Anomalie|Origine|GestionExceptionArretServeur|1"});
  // The client was told why.
  bool LSignale = false;
  // The reason is the first byte of the disconnection frame. A frame without parameters is passed
  // over, which also avoids reading an empty buffer.
  for (auto& o : Recus(k))
    if (o.OrdreID == CM_DECONNEXION && !o.Parametres.empty())
      LSignale = o.Parametres[0] == MDA_ArretFonctionServeur;
  EXPECT_TRUE(LSignale);
}

TEST_F(CvServeurDroits, DebutEtFinDesRequetesPourLeurExpediteur) {
  const TConnexionCv k = Logue(GP_Client, Lea);
  std::vector<std::string> LVus;
  // Both functions receive the identifier of the sending connection, which is how a module can tie
  // the start of a request to its end.
  Cv->OnAvantExecutionRequete = [&](int32_t c) { LVus.push_back("avant " + std::to_string(c)); };
  Cv->OnApresExecutionRequete = [&](int32_t c) { LVus.push_back("apres " + std::to_string(c)); };
  EXPECT_TRUE(Executer(k, 1));  // also when it raises
  const std::string c = std::to_string(k.Ident);
  // The request raised, yet the end was still notified, once and after the beginning. A module
  // that counts running requests would otherwise keep one for ever.
  EXPECT_EQ(LVus, (std::vector<std::string>{"avant " + c, "apres " + c}));
  // A command is no request.
  LVus.clear();
  // Sent without waiting for an answer, on the same connection and by the same path as the request
  // above: only the kind of order differs.
  IPtr<essai_ordres::TCommandeEssaiOrdre> o = Nouveau<essai_ordres::TCommandeEssaiOrdre>(false);
  std::vector<uint8_t> b = OctetsOrdre(*o, false);
  Cv->DeserialiserEtGererOrdreReseauTcp({}, {k.Ident, GE_Unique}, u"TCommandeEssaiOrdre", 0, 4, b,
                                        true);
  EXPECT_TRUE(LVus.empty());
}

TEST_F(CvServeurDroits, FicheHostDuServeurEtClientDUnSocket) {
  Cv->SetServeurDonneesCourant(DS);
  Cv->SetNomApplication(u"Serveur KiV");
  // The module can complete the server's host sheet, but its function does not have the last word
  // on all the fields.
  Cv->OnRemplirInfosHostServeur = [](int32_t, TEnvoiHostServeur& h) {
    h.FNomFichier = u"College.kiv";
    h.FIdentServeurDonnees = 999;  // the server's own number wins
  };
  TEnvoiHostServeur h;
  Cv->RemplirInfosHostServeur(0, h);
  EXPECT_EQ(h.FPortTCP, Cv->ServeurTcp()->GetPortNum());
  EXPECT_EQ(h.FNomFichier, u"College.kiv");
  EXPECT_EQ(h.FIdentServeurDonnees, DS);
  EXPECT_EQ(h.FNomApplication, u"Serveur KiV");

  const TConnexionCv k = Logue(GP_Client, Lea);
  Modifier(k.Ident, [](TypeClientIP& r) { r.Host = u"poste-12"; });
  // The using declaration makes a protected member nameable from here. The member pointer obtained
  // still belongs to TCvServeur, so it applies to the existing server without any TAcces object
  // being created.
  struct TAcces : TCvServeur {
    using TCvServeur::GetInfosClientDeSocket;
  };
  int32_t LConnexion = -1;
  UString LHost;
  (Cv.get()->*(&TAcces::GetInfosClientDeSocket))(k.Socket, LConnexion, LHost);
  EXPECT_EQ(LConnexion, k.Ident);
  EXPECT_EQ(LHost, u"poste-12");
  (Cv.get()->*(&TAcces::GetInfosClientDeSocket))(424242, LConnexion, LHost);
  // The outputs held the values of the client found just before, so this proves that an unknown
  // socket overwrites them instead of leaving another client's identity in place.
  EXPECT_EQ(LConnexion, 0);
  EXPECT_EQ(LHost, u"Client inconnu");
  EXPECT_EQ(Cv->GetIdentConnexionServeur(424242), 0);
}

// Keeps the connection and the host name of each event, so the test can check both what was
// received and from whom.
struct TRecepteurHostDr {
  void Recu(TypeDefinitionProtocole, const TEnvoiHostClient& h, int32_t c) {
    Recus.emplace_back(c, h.FHost);
  }
  std::vector<std::pair<int32_t, UString>> Recus;
};

TEST_F(CvServeurDroits, FicheHostDUnClientLanceePourUneMiseAJour) {
  TRecepteurHostDr LRecepteur;
  Cv->Evenement<TEvenementReceptionHostClient>()->Abonner(
      PtrMethode<&TRecepteurHostDr::Recu>(&LRecepteur));
  struct TCas {
    bool Points, MiseAJour;
    size_t Scores;
  };
  // Points are given back only when both conditions hold: the connection has points to recover and
  // the client says it was started for an update. The two other cases each lack one of them.
  for (const TCas c : {TCas{true, true, 1}, TCas{false, true, 0}, TCas{true, false, 0}}) {
    // Cleared on each turn, before the connection opens: the scores of the turn before would
    // otherwise be counted again.
    BlackListage.Scores.clear();
    TConnexionCv k = Connecter();
    Modifier(k.Ident, [&](TypeClientIP& r) { r.PointsBlackListageConnexionARecuperer = c.Points; });
    TEnvoiHostClient h;
    h.FGenreProcess = GP_Client;
    h.FHost = u"poste-maj";
    if (c.MiseAJour) h.FOptions.Inclure(OL_MiseAJour);
    Envoyer(k, CM_ENVOYER_HOST, h.Serialiser(VHC_HostClient));
    size_t LSucces = 0;
    // Other scores may be recorded while a connection opens, so only the successes with this event
    // and this reason are counted. Both texts must match those of the server letter for letter.
    for (const TScoreCv& s : BlackListage.Scores)
      if (s.Evenement == u"Authentification" && !s.Echec && s.Raison == u"Authetification")
        ++LSucces;
    EXPECT_EQ(LSucces, c.Scores) << c.Points << c.MiseAJour;
    ASSERT_FALSE(LRecepteur.Recus.empty());
    // The event is raised in all three cases: it does not depend on the points or on the update
    // option.
    EXPECT_EQ(LRecepteur.Recus.back(), std::make_pair(k.Ident, UString(u"poste-maj")));
  }
  // The receiver is a local variable that disappears before the server does. Left subscribed, it
  // would be called after its destruction.
  Cv->Evenement<TEvenementReceptionHostClient>()->Desabonner(
      PtrMethode<&TRecepteurHostDr::Recu>(&LRecepteur));
}

// Built without the fixture, since the data server must be set before the activation and the
// socket layer must be driven by hand.
TEST(CvServeurDonnees, UneConnexionTravailleAvecLeServeurDeDonneesCourant) {
  TBoucleMessages LBoucle;
  auto c = std::make_unique<essai::TCoucheSocketEssai>();
  // The layer's ownership passes to the server on the next line. This plain pointer stays usable
  // only as long as the server lives.
  essai::TCoucheSocketEssai* LCouche = c.get();
  auto LServeur = Nouveau<TCvServeurDonnees>(nullptr, std::move(c));
  LServeur->SetServeurDonneesCourant(7);
  TypeContexteActivation a;
  LServeur->Activer(a, true);
  ASSERT_TRUE(LServeur->EstActifTcp());
  // Makes the layer's entry for socket 1000 before the acceptance is announced, so that the server
  // finds a socket it can use.
  LCouche->Connexions[1000];
  sockaddr_in s{};
  s.sin_family = AF_INET;
  LCouche->Evenements->SocketAcceptee(1000, s);
  int32_t n = 0;
  TypeClientIP r;
  ASSERT_TRUE(LServeur->ServeurTcp()->TrouverClientConnecteDeSocket(1000, n, r));
  // The new connection has said nothing yet: its data server is the server's current one, 7, given
  // on acceptance.
  EXPECT_EQ(r.IdentServeurDonnees, 7u);
  // A first connection that leaves is disconnected.
  LServeur->SurDeconnexionApplicatif(LServeur->ServeurTcp(), r.IdentConnexion, MDA_Aucun, 0);
  // Two endings are accepted: the socket is already closed, or the server no longer knows a client
  // on it. The test does not depend on the moment when the record is removed.
  EXPECT_TRUE(LCouche->Connexions[1000].Fermee ||
              !LServeur->ServeurTcp()->TrouverClientConnecteDeSocket(1000, n, r));
}

// What the module does just before the server goes live without a base.
struct TRefusSansBase {
  void Changement(TypeGenreEvenementChangementActivation g, bool a) {
    // Raises only before an activation: the event is also sent for deactivations, which must go
    // through, and raising after the change would come too late to prevent it.
    if (g == ECA_Pre && a) throw EErreurMiseEnServiceBaseNonChargee(u"", u"Pas de base chargée");
  }
};

TEST_F(CvServeurDroits, UneActivationRefuseeLaisseLesDeuxTransportsInactifs) {
  TypeContexteDesactivation d;
  // The fixture has already activated the server. It must be stopped first, or the activations
  // below would not start from inactive transports.
  Cv->Desactiver(d, true);
  TRefusSansBase LRefus;
  Cv->Evenement<TEvenementChangementActivation>()->Abonner(
      PtrMethode<&TRefusSansBase::Changement>(&LRefus));
  // Forcing the activation must not get round the refusal: both values give the same result.
  for (bool LForcer : {false, true}) {
    TypeContexteActivation a;
    // Only TCP is asked for, yet both transports are checked afterwards: a refusal must leave
    // neither of them started.
    a.Protocoles.Inclure(TCP);
    try {
      Cv->Activer(a, LForcer);
      // Reached only if the activation returns without raising. It marks the failure without
      // throwing, so the loop goes on and the subscription is still withdrawn.
      ADD_FAILURE() << "activation acceptée";
    } catch (const Exception& e) {
      // The subscriber's own exception reaches the caller with its message intact, so the user can
      // be told why the server did not start.
      EXPECT_EQ(e.Message(), u"Pas de base chargée");
    }
    EXPECT_FALSE(Cv->EstActifUdp());
    EXPECT_FALSE(Cv->EstActifTcp());
  }
  Cv->Evenement<TEvenementChangementActivation>()->Desabonner(
      PtrMethode<&TRefusSansBase::Changement>(&LRefus));
}

}  // namespace
}  // namespace tessaron
