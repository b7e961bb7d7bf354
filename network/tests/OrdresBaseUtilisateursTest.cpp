// The users-base orders between a server side and a client side, each with
// its users base and its manager in the service locator (switched as the
// order crosses): the fetch and its refusals, the five change orders on the
// wire and on the receiving copy, their announcements, and malformed orders.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "database/NotificationBaseUtilisateurs.h"
#include "essais/InterlocuteurBoucle.h"
#include "foundation/noyau/Flux.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "network/OrdresBaseUtilisateurs.h"
#include "network/tests/OrdresEssai.h"
#include "service/base/ApplicationCommuneCorva.h"

namespace tessaron {
namespace test_ordres_base_utilisateurs {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A manager over one users base without file: the stream holds the names of
// the tables, each table, then the servers' states. Reading a stream empties
// the tables it holds first.
class TGestionEssaiOBU : public TObjetInterfacable, public virtual IGestionNetBaseUtilisateurs {
 public:
  TS_CLASSE(TGestionEssaiOBU, TObjetInterfacable)
  TS_INTERFACES(IGestionBaseUtilisateurs, IGestionNetBaseUtilisateurs)
  TGestionEssaiOBU() : TObjetInterfacable(true) {
    // Xi is created uncounted and held as a raw pointer, so this object owns it and the destructor
    // has to destroy it explicitly. Net is built over this same pointer.
    Xi = CreerNonCompte<TBaseXiUTI>(0, 0u);
    Net = Nouveau<TNetBaseUTI>(
        0u, Xi, 0u, IPtr<IPersonnalisationNetBase>(Nouveau<TPersonnalisationBaseUTI>()), &Notif);
    IPtr<IErreur> e;
    Net->TerminerLecture(nullptr, true, e);
  }
  ~TGestionEssaiOBU() override {
    // Net was built on the raw Xi and is let go first. In the other order it would still hold the
    // address of a destroyed base while it is being released.
    Net = nullptr;
    Xi->Detruire();
  }
  TBaseXiUTI* GetBaseUtilisateurs() override { return Xi; }
  TNetBaseUTI* GetNetBase() override { return Net.get(); }
  void GetNomFichier(UString& n) override { n.clear(); }
  void SetNomFichier(const UString&) override {}
  void Initialiser() override {}
  void Liberer() override {}
  void CreerBaseUTI(TBaseXiUTI*&, IPtr<TNetBaseUTI>&) override {}
  int32_t Charger(bool) override { return 0; }
  // Layout: the number of tables, their names, the tables in that same order, then the servers'
  // states. With the selection that is 4, four names, four tables and the states; without it, 6
  // and six of each. Both arguments of interest to the tests are recorded on the way: the call
  // itself in Ecritures and the selection flag in SelectionDemandee.
  void EcrireDansFlux(TStream* AFlux, bool AAvecSelection) override {
    ++Ecritures;
    SelectionDemandee = AAvecSelection;
    auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, AFlux);
    const std::vector<UString> LNoms = AAvecSelection ? Selection() : Toutes();
    f->EcrireLongInt(static_cast<int32_t>(LNoms.size()));
    // The names go out in a loop of their own, before the first table, so that the reader knows
    // the full list and can empty those tables before it fills one of them.
    for (const UString& n : LNoms) f->EcrireString(n);
    for (const UString& n : LNoms) Net->GetNetDonneeParNom(n)->Serialiser(f.get(), nullptr);
    // The states are written for a selection too, even though its four tables do not include the
    // servers.
    Net->EcrireEtatsServeurs(f.get());
  }
  void LireDepuisFlux(TStream* AFlux, bool ARemplacerTout) override {
    RemplacerToutDemande = ARemplacerTout;
    TablesRecues.clear();
    // The reader starts from the beginning of the stream wherever the caller left the position, so
    // the stream has to hold this content and nothing in front of it.
    AFlux->SetPosition(0);
    auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, AFlux);
    int32_t LNombre = 0;
    f->LireLongInt(LNombre);
    std::vector<UString> LNoms(static_cast<size_t>(LNombre));
    for (UString& n : LNoms) {
      f->LireString(n);
      TablesRecues.push_back(VersUtf8(n));
    }
    // The tables received emptied, referencing tables first.
    const std::vector<UString> LToutes = Toutes();
    // The walk follows the local list backwards, not the order of the stream:
    // AffectationUtilisateur, Utilisateur, GroupeUtilisateurs, the two server tables, then
    // VoviVev. Names missing from the stream are skipped, so a selection leaves the client's
    // servers as they are.
    for (auto it = LToutes.rbegin(); it != LToutes.rend(); ++it)
      if (std::find(LNoms.begin(), LNoms.end(), *it) != LNoms.end())
        Net->GetNetTableParNom(*it)->GetTable()->Vider();
    // The reading state covers just the loading of the tables. It is withdrawn before the servers'
    // states are read, which come last because EcrireDansFlux writes them last.
    Net->AjouterEtat(EtatsNetBase::LectureFlux);
    for (const UString& n : LNoms) Net->GetNetDonneeParNom(n)->Deserialiser(f.get(), nullptr);
    Net->RetirerEtat(EtatsNetBase::LectureFlux);
    Net->LireEtatsServeurs(f.get());
  }
  bool Remplacer(const UString&) override { return false; }
  bool Ecrire() override { return true; }
  void RemplacerDonnees(IFormatter*) override {}
  TStream* GetFluxFichier() override { return nullptr; }

  // The four tables of a users-only fetch. The order matters: it is the order on the wire, and
  // referenced tables precede the ones that refer to them. The servers are left out although an
  // assignment refers to a data server, so the receiver needs to have them already.
  static std::vector<UString> Selection() {
    return {u"VoviVev", u"GroupeUtilisateurs", u"Utilisateur", u"AffectationUtilisateur"};
  }
  // Referenced tables come first: a secondary server names a data server, a user names a VoviVev
  // article, and an assignment names a data server, a user and a group. LireDepuisFlux depends on
  // this when it empties the tables in reverse, so a new table must be inserted after those it
  // refers to.
  static std::vector<UString> Toutes() {
    return {u"VoviVev",     u"ServeurDonnees",        u"ServeurSecondaire", u"GroupeUtilisateurs",
            u"Utilisateur", u"AffectationUtilisateur"};
  }

  // Net receives the address of Notif. Declared before Net, Notif is built earlier and destroyed
  // later than it.
  TGestionnaireInvocateursMultiples Notif;
  TBaseXiUTI* Xi;
  IPtr<TNetBaseUTI> Net;
  int Ecritures = 0;
  bool SelectionDemandee = false;
  bool RemplacerToutDemande = false;
  std::vector<std::string> TablesRecues;
};

// The rights of the connection whose request runs.
class TDroitsEssaiOBU : public TObjetInterfacable, public virtual IDroitsConnexionBaseUtilisateurs {
 public:
  TS_CLASSE(TDroitsEssaiOBU, TObjetInterfacable)
  TS_INTERFACES(IDroitsConnexionBaseUtilisateurs)
  TDroitsEssaiOBU(bool ALoguee, bool APair, bool AAdmin)
      : TObjetInterfacable(true), Loguee(ALoguee), Pair(APair), Admin(AAdmin) {}
  bool ConnexionLoguee() override { return Loguee; }
  bool PairServeur() override { return Pair; }
  bool Administrateur() override { return Admin; }
  // The three answers are fixed at construction and independent of each other, so a test can
  // describe a connection that is a peer and an administrator without being logged in.
  bool Loguee, Pair, Admin;
};

// T is deduced from the table, so the unchecked cast uses the record type the table declares. n is
// a record number, not an Ident, and must designate an existing article.
template <class T>
const T& ArticleOBU(TXiClientServeur<T>* t, uint32_t n) {
  return *static_cast<const T*>(t->Enregistrement(n));
}

// Every article of the users base by Ident, references as Idents, logins
// and passwords in clear, servers' states included.
std::string ContenuOBU(TBaseXiUTI* b) {
  std::string s;
  // A reference is printed as the Ident of its target, or 0 when there is none. Record numbers
  // belong to one base and may differ between the two sides, so printing them could make equal
  // copies look different.
  auto I = [](TXiClientServeur_* t, uint32_t n) { return std::to_string(n ? t->GetIdent(n) : 0); };
  // Walks the Idents from 1 to the last one and skips those without an article. The text therefore
  // does not depend on where the articles are stored, and the gaps left by deletions do not
  // disturb it.
  auto Par = [](TXiClientServeur_* t, auto f) {
    for (uint32_t i = 1; i <= t->DernierIdent(); ++i)
      if (const uint32_t n = t->GetNumeroParIdent(i)) f(n);
  };
  Par(b->ServeursDonnees(), [&](uint32_t n) {
    const auto& r = ArticleOBU(b->ServeursDonnees(), n);
    s += "D" + std::to_string(r.Ident) + ":" +
         VersUtf8(r.GUID + u"," + r.NomSysteme + u"," + r.NomPublie + u"," + r.FichierBase + u"," +
                  r.ParametresPublication.PortTcpEcoute + u"," +
                  r.ParametresPublication.NomMachineLocal) +
         "," + std::to_string(r.ParametresPublication.AdressesIPLocale.size()) + "," +
         std::to_string(r.Etat) + ";";
  });
  // Unlike for the data servers, Chiffre and Racine are compared here, since they do travel with a
  // secondary server. The data server it belongs to appears as D followed by its Ident.
  Par(b->ServeursSecondaires(), [&](uint32_t n) {
    const auto& r = ArticleOBU(b->ServeursSecondaires(), n);
    s += "S" + std::to_string(r.Ident) + ":" +
         VersUtf8(r.GUID + u"," + r.NomPublie + u"," + r.ParametresPublication.Racine) + "," +
         std::to_string(r.Genre) + ",D" + I(b->ServeursDonnees(), r.NumeroServeurDonnees) + "," +
         std::to_string(r.ParametresPublication.Chiffre) + "," + std::to_string(r.Etat) + ";";
  });
  // The password is deciphered only if there is an enciphered value; an empty one is printed as an
  // empty text. Comparing in clear checks what the receiver can really read back, not just that
  // the enciphered forms match.
  Par(b->Utilisateurs(), [&](uint32_t n) {
    const auto& r = ArticleOBU(b->Utilisateurs(), n);
    s += "U" + std::to_string(r.Ident) + ":" + std::to_string(r.GenreUtilisateur) + "," +
         VersUtf8(r.Civilite + u"," + r.Nom + u"," + r.Prenom + u"," +
                  r.LoginUtilisateur.GetEnClair() + u"," +
                  (r.MotDePasse.FValeurChiffree.empty() ? UString() : r.MotDePasse.GetEnClair()) +
                  u"," + r.Email + u"," + r.NumTelephonePortable + u"," + r.IdentifiantCAS) +
         "," + std::to_string(r.MDPModifiable) + std::to_string(r.AdminPotentiel) + ";";
  });
  // The rights are compared by their number in each mode: the group Profs, given {1, 2} for
  // GCM_KIV, prints 2 before the slash. The group's NumeroVoviVev is not printed because the
  // change order does not carry it.
  Par(b->Groupes(), [&](uint32_t n) {
    const auto& r = ArticleOBU(b->Groupes(), n);
    s += "G" + std::to_string(r.Ident) + ":" + VersUtf8(r.Nom) + "," +
         std::to_string(r.Autorisations) + "," + std::to_string(r.ConnexionAutorisee[GCM_KIV]) +
         std::to_string(r.ConnexionAutorisee[GCM_VIESCOLAIRE]) + "," +
         std::to_string(r.Droits[GCM_KIV].size()) + "/" +
         std::to_string(r.Droits[GCM_VIESCOLAIRE].size()) + "," +
         std::to_string(r.DeconnexionAuto) + std::to_string(r.DelaiDeconnexion) + ";";
  });
  Par(b->Affectations(), [&](uint32_t n) {
    const auto& r = ArticleOBU(b->Affectations(), n);
    s += "A" + std::to_string(r.Ident) + ":D" + I(b->ServeursDonnees(), r.NumeroServeurDonnees) +
         ",U" + I(b->Utilisateurs(), r.NumeroUtilisateur) + ",G" +
         I(b->Groupes(), r.NumeroGroupeUtilisateurs) + ";";
  });
  return s;
}

// Hears the five notifiers: "kind:genre:Ident".
struct TAuditeurOBU {
  // Announcements in the order they arrive. The kinds read 0 for a creation, 1 for a modification
  // and 2 for a deletion, so "D:2:40" is the deletion of the data server whose Ident is 40.
  std::vector<std::string> Annonces;
  void Noter(const char* k, TypeGenreModifBU g, uint32_t n) {
    Annonces.push_back(std::string(k) + ":" + std::to_string(g) + ":" + std::to_string(n));
  }
  void U(TypeGenreModifBU g, uint32_t n, TXiUtilisateur* t) {
    EXPECT_NE(t, nullptr);
    Noter("U", g, n);
  }
  void G(TypeGenreModifBU g, uint32_t n, TXiGroupeUtilisateurs*) { Noter("G", g, n); }
  void A(TypeGenreModifBU g, uint32_t n, TXiAffectationUtilisateur*) { Noter("A", g, n); }
  void D(TypeGenreModifBU g, uint32_t n, TXiServeurDonnees*) { Noter("D", g, n); }
  void S(TypeGenreModifBU g, uint32_t n, TXiServeurSecondaire*) { Noter("S", g, n); }
  // The notifiers are reached through free functions and keep a pointer to this object, so each
  // subscription made here needs its counterpart in the other branch, with the same method and the
  // same object. A notifier added to one branch must be added to both.
  void Abonner(bool AAbonner) {
    if (AAbonner) {
      AbonnerChangementUtilisateurs(PtrMethode<&TAuditeurOBU::U>(this));
      AbonnerChangementGroupesUtilisateurs(PtrMethode<&TAuditeurOBU::G>(this));
      AbonnerChangementAffectationsUtilisateurs(PtrMethode<&TAuditeurOBU::A>(this));
      AbonnerChangementServeursDonnees(PtrMethode<&TAuditeurOBU::D>(this));
      AbonnerChangementServeursSecondaires(PtrMethode<&TAuditeurOBU::S>(this));
    } else {
      DesabonnerChangementUtilisateurs(PtrMethode<&TAuditeurOBU::U>(this));
      DesabonnerChangementGroupesUtilisateurs(PtrMethode<&TAuditeurOBU::G>(this));
      DesabonnerChangementAffectationsUtilisateurs(PtrMethode<&TAuditeurOBU::A>(this));
      DesabonnerChangementServeursDonnees(PtrMethode<&TAuditeurOBU::D>(this));
      DesabonnerChangementServeursSecondaires(PtrMethode<&TAuditeurOBU::S>(this));
    }
  }
};

// One process plays both sides. The orders find their base through the service locator, which
// holds one manager at a time, so a helper that acts for the client installs Client first and puts
// Serveur back at the end. A change goes from the server's table through Propager and Parametres
// to RecevoirSurClient as plain bytes; the two sides share no article.
class OrdresBaseUtilisateurs : public ::testing::Test {
 protected:
  void SetUp() override {
    Auditeur.Abonner(true);
    Installer(Serveur);
  }
  // The auditor dies with the fixture while the notifiers live on, so leaving it subscribed would
  // let a later test call into a destroyed object.
  void TearDown() override { Auditeur.Abonner(false); }

  // The side whose process runs: its manager in the service locator.
  void Installer(const IPtr<TGestionEssaiOBU>& ACote) {
    // The previous manager is withdrawn before the new one is registered, so that two of them are
    // not present under the same identifier and an order cannot find the wrong side.
    FCote.Retirer();
    FCote.Ajouter(IGestionNetBaseUtilisateurs::IID, ACote);
  }
  void InstallerDroits(bool ALoguee, bool APair, bool AAdmin) {
    // Replaces the rights of an earlier call, which lets a test go through several connections in
    // a loop. A test that does not call this runs with no rights registered, a situation the fetch
    // treats as a refusal.
    FDroits.Retirer();
    FDroits.Ajouter(IGestionUtilisateurConnecte::IID,
                    Nouveau<TDroitsEssaiOBU>(ALoguee, APair, AAdmin));
  }

  // The request bytes of AOrdre, written on the server side.
  static std::vector<uint8_t> Parametres(TOrdreReseau& AOrdre) {
    TMemoryStream f;
    auto w = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
    AOrdre.SerialiserParametres(w.get());
    return f.Octets();
  }

  // The order rebuilt from its request bytes on the client side, executed there.
  template <class T>
  void RecevoirSurClient(const std::vector<uint8_t>& AOctets) {
    Installer(Client);
    auto o = Nouveau<T>(true);
    TMemoryStream f;
    f.Octets() = AOctets;
    f.SetPosition(0);
    auto r = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
    o->DeserialiserParametres(r.get());
    // Nothing may be left over: a field that is written but not read on arrival would show up here
    // as remaining bytes.
    EXPECT_EQ(f.Restant(), 0);
    IPtr<IResultat> e;
    o->Executer(e);
    EXPECT_FALSE(e);
    Installer(Serveur);
  }

  // The change of Ident AIdent of the server's table sent to the client.
  void Propager(TypeGenreTableBU ATable, TypeGenreModifBU AGenre, uint32_t AIdent) {
    Installer(Serveur);
    // The order takes its content from the table as it stands, so a creation or modification must
    // be done in the server's base before this call. AIdent is the article's Ident, not its record
    // number. For a deletion the article may already be gone.
    auto o = CreerOrdreModificationBaseUtilisateurs(nullptr, Serveur->Xi, ATable, AGenre, AIdent);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->MasqueAutorisations(),
              ATable == GT_ServeurDonnees || ATable == GT_ServeurSecondaire ? 32 : 64);
    const std::vector<uint8_t> LOctets = Parametres(*o);
    if (AGenre == GM_Suppression) {
      EXPECT_EQ(LOctets.size(), 8u) << "kind and number only";
    }
    // The bytes carry no class name, so the receiving type has to be picked here to match the
    // table. A new table needs its own case; without one the change would be built and not
    // received.
    switch (ATable) {
      case GT_Utilisateur:
        return RecevoirSurClient<TOrdreModificationUtilisateur>(LOctets);
      case GT_GroupeUtilisateurs:
        return RecevoirSurClient<TOrdreModificationGroupeUtilisateurs>(LOctets);
      case GT_AffectationUtilisateur:
        return RecevoirSurClient<TOrdreModificationAffectationUtilisateur>(LOctets);
      case GT_ServeurDonnees:
        return RecevoirSurClient<TOrdreModificationServeurDonnees>(LOctets);
      case GT_ServeurSecondaire:
        return RecevoirSurClient<TOrdreModificationServeurSecondaire>(LOctets);
    }
  }

  // The fetch asked by the client and served by the server; the answer's bytes.
  std::vector<uint8_t> Recuperer(bool AUtilisateursSeulement, IPtr<IResultat>& AResultat) {
    auto LDemande = Nouveau<TCommandeRecupererBaseUtilisateurs>(nullptr, AUtilisateursSeulement);
    EXPECT_TRUE(LDemande->AttendReponse());
    const std::vector<uint8_t> LRequete = Parametres(*LDemande);
    // The whole request is one byte: 1 for the users only, 0 for the whole base.
    EXPECT_EQ(LRequete, std::vector<uint8_t>{uint8_t(AUtilisateursSeulement)});
    // Server side.
    Installer(Serveur);
    // The server works on an order of its own, rebuilt from the byte. The client's LDemande stays
    // aside and later receives the answer, so nothing passes between them except through the two
    // streams.
    auto LRecue = Nouveau<TCommandeRecupererBaseUtilisateurs>(true);
    TMemoryStream q;
    q.Octets() = LRequete;
    q.SetPosition(0);
    LRecue->DeserialiserParametres(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &q).get());
    IPtr<IResultat> e;
    // The rights registered at this moment decide whether the base is handed out. The outcome is
    // not read from e here: a refusal travels in the answer and the client finds it in Resultat.
    LRecue->Executer(e);
    TMemoryStream a;
    LRecue->SerialiserReponse(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &a).get(), nullptr);
    // Client side.
    Installer(Client);
    a.SetPosition(0);
    LDemande->DeserialiserReponse(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &a).get(), nullptr);
    EXPECT_EQ(a.Restant(), 0);
    AResultat = LDemande->Resultat();
    IPtr<IResultat> r;
    // This yields nothing even after a refusal, because the refusal is delivered through Resultat.
    // The check therefore holds for served and refused fetches alike.
    LDemande->DeclencherSiErreur(r);
    EXPECT_FALSE(r);
    Installer(Serveur);
    return a.Octets();
  }

  // The server's base: a data server with a secondary server, a group, a
  // user with an account and his assignment.
  void RemplirServeur() {
    // Articles are created before those that refer to them, since the references are the record
    // numbers returned by CreerArticle: nv for the user, nd for the secondary server, and nd, nu
    // and ng for the assignment.
    TBaseXiUTI* x = Serveur->Xi;
    TypeVoviVev v;
    v.Email = u"compte@exemple.fr";
    const uint32_t nv = x->VoviVev()->CreerArticle(v);
    TypeServeurDonnees d;
    d.GUID = u"{D1}";
    d.NomSysteme = u"Lycee";
    d.ParametresPublication.PortTcpEcoute = u"49300";
    d.ParametresPublication.AdressesIPLocale = {u"10.0.0.1"};
    d.Etat = ES_EnService;
    const uint32_t nd = x->ServeursDonnees()->CreerArticle(d);
    TypeServeurSecondaire ss;
    ss.GUID = u"{S1}";
    ss.NomPublie = u"Web";
    ss.NumeroServeurDonnees = nd;
    x->ServeursSecondaires()->CreerArticle(ss);
    TypeGroupeUtilisateurs g;
    // The default values must be set before the fields of the test, otherwise they would overwrite
    // them.
    x->Groupes()->ValeursParDefaut(g);
    g.Nom = u"Profs";
    g.Droits[GCM_KIV] = {1, 2};
    const uint32_t ng = x->Groupes()->CreerArticle(g);
    TypeUtilisateur u;
    x->Utilisateurs()->ValeursParDefaut(u);
    u.Nom = u"Martin";
    u.LoginUtilisateur.SetEnClair(u"martin");
    u.MotDePasse.SetEnClair(u"secret");
    u.NumeroVoviVev = nv;
    const uint32_t nu = x->Utilisateurs()->CreerArticle(u);
    TypeAffectationUtilisateur a;
    a.NumeroServeurDonnees = nd;
    a.NumeroUtilisateur = nu;
    a.NumeroGroupeUtilisateurs = ng;
    x->Affectations()->CreerArticle(a);
    // In a fetch, the state travels in the trailers only.
    TypeServeurDonnees r;
    x->ServeursDonnees()->Lire(nd, r);
    // ContenuOBU prints the state, so a client that took the one from the table data and missed
    // the trailer would not compare equal to the server.
    r.Etat = ES_Lance;
    x->ServeursDonnees()->DoModifier(nd, &r);
  }

  IPtr<TGestionEssaiOBU> Serveur = Nouveau<TGestionEssaiOBU>();
  IPtr<TGestionEssaiOBU> Client = Nouveau<TGestionEssaiOBU>();
  // Declared after the two managers, so these registrations are destroyed before the objects they
  // refer to.
  TInscriptionExtensions FCote, FDroits;
  TAuditeurOBU Auditeur;
};

TEST_F(OrdresBaseUtilisateurs, LaRecuperationAvecUtilisateursSeulementPorteLesQuatreTables) {
  RemplirServeur();
  InstallerDroits(true, true, false);
  IPtr<IResultat> e;
  // The whole base comes first: the second fetch leaves out the servers, and the assignment it
  // carries refers to a data server that the client must already know.
  Recuperer(false, e);
  ASSERT_FALSE(e);
  Recuperer(true, e);
  // The message is evaluated only when the check fails, that is when e is set, so reading it
  // through e does not meet a null pointer.
  EXPECT_FALSE(e) << VersUtf8(e->GetMessage());
  EXPECT_TRUE(Serveur->SelectionDemandee);
  // The first fetch had set this to true; the second must bring it back to false, as a partial
  // answer may not be taken for the whole base.
  EXPECT_FALSE(Client->RemplacerToutDemande);
  EXPECT_THAT(Client->TablesRecues, ElementsAre("VoviVev", "GroupeUtilisateurs", "Utilisateur",
                                                "AffectationUtilisateur"));
  ASSERT_EQ(Client->Xi->Utilisateurs()->GetUtilisateurParLoginEnClair(u"martin") != 0, true);
}

// A fetch of the whole base, then every kind of change: the client's copy
// stays equal to the server's, each change announced once.
TEST_F(OrdresBaseUtilisateurs, RecuperationPuisModificationsGardentLaCopieEgale) {
  RemplirServeur();
  InstallerDroits(true, false, true);
  IPtr<IResultat> e;
  Recuperer(false, e);
  ASSERT_FALSE(e);
  EXPECT_TRUE(Client->RemplacerToutDemande);
  EXPECT_EQ(ContenuOBU(Client->Xi), ContenuOBU(Serveur->Xi));
  // A fetch fills the client's tables without passing for a series of changes: no notifier is
  // called for it.
  EXPECT_TRUE(Auditeur.Annonces.empty());

  TBaseXiUTI* x = Serveur->Xi;
  // Creations.
  TypeServeurDonnees d;
  d.GUID = u"{D2}";
  d.NomSysteme = u"College";
  d.FichierBase = u"/srv/college";
  d.ParametresPublication.AdressesIPLocale = {u"10.0.0.2", u"10.0.0.3"};
  d.ParametresPublication.NomMachineLocal = u"poste";
  d.ParametresPublication.DateDerniereUtilisation.Valeur = 45000.5;
  // nd is a record number of the server's base. It serves as the reference in later articles,
  // while Propager is given the Ident obtained from it.
  const uint32_t nd = x->ServeursDonnees()->CreerArticle(d);
  Propager(GT_ServeurDonnees, GM_Creation, x->ServeursDonnees()->GetIdent(nd));
  TypeServeurSecondaire ss;
  ss.GUID = u"{S2}";
  ss.NomPublie = u"Relais";
  ss.Genre = GSS_Relais;
  ss.NumeroServeurDonnees = nd;
  ss.ParametresPublication.Chiffre = true;
  ss.ParametresPublication.Racine = u"/relais";
  const uint32_t ns = x->ServeursSecondaires()->CreerArticle(ss);
  Propager(GT_ServeurSecondaire, GM_Creation, x->ServeursSecondaires()->GetIdent(ns));
  TypeGroupeUtilisateurs g;
  x->Groupes()->ValeursParDefaut(g);
  g.Nom = u"Vie scolaire";
  g.Autorisations = GA_ModifRestreinte;
  g.ConnexionAutorisee[GCM_VIESCOLAIRE] = true;
  g.Droits[GCM_VIESCOLAIRE] = {9, 9, 9};
  const uint32_t ng = x->Groupes()->CreerArticle(g);
  Propager(GT_GroupeUtilisateurs, GM_Creation, x->Groupes()->GetIdent(ng));
  TypeUtilisateur u;
  x->Utilisateurs()->ValeursParDefaut(u);
  u.Civilite = u"Mme";
  u.Nom = u"Durand";
  u.LoginUtilisateur.SetEnClair(u"durand");
  u.LoginUtilisateur.FModeComparaison = 3;
  u.MotDePasse.SetEnClair(u"mdp");
  u.NumTelephonePortable = u"06";
  u.IdentifiantCAS = u"cas";
  const uint32_t nu = x->Utilisateurs()->CreerArticle(u);
  Propager(GT_Utilisateur, GM_Creation, x->Utilisateurs()->GetIdent(nu));
  TypeAffectationUtilisateur a;
  a.NumeroServeurDonnees = nd;
  a.NumeroUtilisateur = nu;
  a.NumeroGroupeUtilisateurs = ng;
  const uint32_t na = x->Affectations()->CreerArticle(a);
  Propager(GT_AffectationUtilisateur, GM_Creation, x->Affectations()->GetIdent(na));
  EXPECT_EQ(ContenuOBU(Client->Xi), ContenuOBU(Serveur->Xi));

  // Modifications.
  d.Ident = x->ServeursDonnees()->GetIdent(nd);
  d.NomPublie = u"Collège";
  // d is still the structure used for the creation, which is why its Ident had to be filled in
  // just above. The other four are read back with Lire before being changed and so bring their
  // Ident with them.
  x->ServeursDonnees()->Modifier(nd, d);
  Propager(GT_ServeurDonnees, GM_Modification, d.Ident);
  x->ServeursSecondaires()->Lire(ns, ss);
  ss.NomPublie = u"Relais 2";
  x->ServeursSecondaires()->Modifier(ns, ss);
  Propager(GT_ServeurSecondaire, GM_Modification, ss.Ident);
  x->Groupes()->Lire(ng, g);
  g.DelaiDeconnexion = 60;
  x->Groupes()->Modifier(ng, g);
  Propager(GT_GroupeUtilisateurs, GM_Modification, g.Ident);
  x->Utilisateurs()->Lire(nu, u);
  u.MotDePasse.SetEnClair(u"nouveau");
  u.MDPModifiable = true;
  x->Utilisateurs()->Modifier(nu, u);
  Propager(GT_Utilisateur, GM_Modification, u.Ident);
  x->Affectations()->Lire(na, a);
  // The assignment moves to Profs, a group the client received by the fetch and not by a change
  // order, so the new reference has to be resolved among fetched articles.
  a.NumeroGroupeUtilisateurs = x->Groupes()->GetGroupeParNom(u"Profs");
  x->Affectations()->Modifier(na, a);
  Propager(GT_AffectationUtilisateur, GM_Modification, a.Ident);
  EXPECT_EQ(ContenuOBU(Client->Xi), ContenuOBU(Serveur->Xi));

  // Deletions, referencing articles first.
  x->Affectations()->Supprimer(na);
  // The Ident comes from the structure read earlier, since the article can no longer be asked for
  // it.
  Propager(GT_AffectationUtilisateur, GM_Suppression, a.Ident);
  x->Utilisateurs()->Supprimer(nu);
  Propager(GT_Utilisateur, GM_Suppression, u.Ident);
  x->Groupes()->Supprimer(ng);
  Propager(GT_GroupeUtilisateurs, GM_Suppression, g.Ident);
  x->ServeursSecondaires()->Supprimer(ns);
  Propager(GT_ServeurSecondaire, GM_Suppression, ss.Ident);
  x->ServeursDonnees()->Supprimer(nd);
  Propager(GT_ServeurDonnees, GM_Suppression, d.Ident);
  EXPECT_EQ(ContenuOBU(Client->Xi), ContenuOBU(Serveur->Xi));

  const std::string D = std::to_string(d.Ident), S = std::to_string(ss.Ident),
                    G = std::to_string(g.Ident), U = std::to_string(u.Ident),
                    A = std::to_string(a.Ident);
  // Fifteen changes, fifteen announcements: five creations and five modifications with referenced
  // articles first, then five deletions in the opposite order. The server's own writes to its
  // tables add none; what is heard comes from the orders executed on the client.
  EXPECT_THAT(Auditeur.Annonces,
              ElementsAre("D:0:" + D, "S:0:" + S, "G:0:" + G, "U:0:" + U, "A:0:" + A, "D:1:" + D,
                          "S:1:" + S, "G:1:" + G, "U:1:" + U, "A:1:" + A, "A:2:" + A, "U:2:" + U,
                          "G:2:" + G, "S:2:" + S, "D:2:" + D));
}

// What does not travel: the group's Live@edu account, Chiffre and Racine of
// a data server; an assignment whose user the client lacks arrives nil.
TEST_F(OrdresBaseUtilisateurs, CeQuiNeVoyagePas) {
  TBaseXiUTI* x = Serveur->Xi;
  TypeVoviVev v;
  v.Email = u"groupe@exemple.fr";
  const uint32_t nv = x->VoviVev()->CreerArticle(v);
  Installer(Client);
  Client->Xi->VoviVev()->CreerArticle(v);  // same Ident on the client
  Installer(Serveur);
  TypeGroupeUtilisateurs g;
  x->Groupes()->ValeursParDefaut(g);
  g.Nom = u"Avec compte";
  g.NumeroVoviVev = nv;
  const uint32_t ng = x->Groupes()->CreerArticle(g);
  Propager(GT_GroupeUtilisateurs, GM_Creation, x->Groupes()->GetIdent(ng));
  const uint32_t ngc = Client->Xi->Groupes()->GetGroupeParNom(u"Avec compte");
  ASSERT_NE(ngc, 0u);
  // The client has a VoviVev article with the same Ident, so the zero shows that the account was
  // not sent, and not that its target was missing.
  EXPECT_EQ(ArticleOBU(Client->Xi->Groupes(), ngc).NumeroVoviVev, 0u);

  TypeServeurDonnees d;
  d.GUID = d.NomSysteme = u"Chiffre";
  d.ParametresPublication.Chiffre = true;
  d.ParametresPublication.Racine = u"/racine";
  const uint32_t nd = x->ServeursDonnees()->CreerArticle(d);
  Propager(GT_ServeurDonnees, GM_Creation, x->ServeursDonnees()->GetIdent(nd));
  const uint32_t ndc = Client->Xi->ServeursDonnees()->GetServeurParNomSysteme(u"Chiffre");
  ASSERT_NE(ndc, 0u);
  EXPECT_FALSE(ArticleOBU(Client->Xi->ServeursDonnees(), ndc).ParametresPublication.Chiffre);
  EXPECT_TRUE(ArticleOBU(Client->Xi->ServeursDonnees(), ndc).ParametresPublication.Racine.empty());

  TypeUtilisateur u;
  x->Utilisateurs()->ValeursParDefaut(u);
  u.Nom = u"Absent";
  u.LoginUtilisateur.SetEnClair(u"absent");
  const uint32_t nu = x->Utilisateurs()->CreerArticle(u);
  TypeAffectationUtilisateur a;
  a.NumeroServeurDonnees = nd;
  a.NumeroUtilisateur = nu;
  a.NumeroGroupeUtilisateurs = ng;
  const uint32_t na = x->Affectations()->CreerArticle(a);
  // The order is handled by hand instead of through Propager because the test looks at the record
  // as it was read, before it is executed. The user nu was deliberately not sent to the client.
  auto o = CreerOrdreModificationBaseUtilisateurs(nullptr, x, GT_AffectationUtilisateur,
                                                  GM_Creation, x->Affectations()->GetIdent(na));
  const std::vector<uint8_t> LOctets = Parametres(*o);
  Installer(Client);
  auto r = Nouveau<TOrdreModificationAffectationUtilisateur>(true);
  TMemoryStream f;
  f.Octets() = LOctets;
  f.SetPosition(0);
  r->DeserialiserParametres(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f).get());
  // The reference without a target becomes 0 and does not stop the reading. The two others arrive
  // as the client's own record numbers, ndc and ngc, which need not be equal to nd and ng.
  EXPECT_EQ(r->EnregistrementRecu().NumeroUtilisateur, 0u);
  EXPECT_EQ(r->EnregistrementRecu().NumeroServeurDonnees, ndc);
  EXPECT_EQ(r->EnregistrementRecu().NumeroGroupeUtilisateurs, ngc);
  Installer(Serveur);
}

// A modification or deletion of an article the client lacks changes nothing
// and announces nothing.
TEST_F(OrdresBaseUtilisateurs, UnArticleAbsentNeChangeRien) {
  TBaseXiUTI* x = Serveur->Xi;
  TypeGroupeUtilisateurs g;
  x->Groupes()->ValeursParDefaut(g);
  g.Nom = u"Serveur seul";
  const uint32_t ng = x->Groupes()->CreerArticle(g);
  const std::string LAvant = ContenuOBU(Client->Xi);
  // The group exists on the server alone. RecevoirSurClient also checks that executing the order
  // gives no error, so the missing article is passed over in silence.
  Propager(GT_GroupeUtilisateurs, GM_Modification, x->Groupes()->GetIdent(ng));
  Propager(GT_GroupeUtilisateurs, GM_Suppression, x->Groupes()->GetIdent(ng));
  EXPECT_EQ(ContenuOBU(Client->Xi), LAvant);
  EXPECT_TRUE(Auditeur.Annonces.empty());
}

// The fetch hands out every user's enciphered password: refused, with no
// byte of the base, to an unlogged connection and to a logged desktop
// client that is not an administrator; served to logged server peers and
// administrators.
TEST_F(OrdresBaseUtilisateurs, LaRecuperationNEstServieQuAuxPairsServeursEtAdministrateurs) {
  RemplirServeur();
  struct TCas {
    const char* Nom;
    bool Droits, Loguee, Pair, Admin, Servie;
  };
  // The refused cases must stay in front: they check that martin is absent from the client, which
  // stops being true after the first served one. The unlogged case is given both other rights to
  // show that they do not count without the login.
  const TCas LCas[] = {
      {"sans droits installés", false, false, false, false, false},
      {"non logué", true, false, true, true, false},
      {"client logué non administrateur", true, true, false, false, false},
      {"pair serveur logué", true, true, true, false, true},
      {"administrateur logué", true, true, false, true, true},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    FDroits.Retirer();
    if (c.Droits) InstallerDroits(c.Loguee, c.Pair, c.Admin);
    // Ecritures adds up over the cases, so each one is judged by the difference: 0 means the base
    // was not even written to a stream.
    const int LAvant = Serveur->Ecritures;
    IPtr<IResultat> e;
    const std::vector<uint8_t> LReponse = Recuperer(false, e);
    EXPECT_EQ(Serveur->Ecritures - LAvant, c.Servie ? 1 : 0);
    EXPECT_EQ(!e, c.Servie);
    if (!c.Servie) {
      ASSERT_TRUE(e);
      EXPECT_THAT(VersUtf8(e->GetMessage()), HasSubstr("refusée"));
      // The result, the flag, then an empty stream.
      ASSERT_GE(LReponse.size(), 5u);
      // The last five bytes are the flag, one byte at 0, and the length of the stream, four bytes
      // at 0. The refusal text comes before them.
      EXPECT_EQ(std::vector<uint8_t>(LReponse.end() - 5, LReponse.end()),
                (std::vector<uint8_t>{0, 0, 0, 0, 0}));
      EXPECT_EQ(Client->Xi->Utilisateurs()->GetUtilisateurParLoginEnClair(u"martin"), 0u);
    }
  }
  EXPECT_NE(Client->Xi->Utilisateurs()->GetUtilisateurParLoginEnClair(u"martin"), 0u);
}

// Malformed change orders are refused while read: nothing is kept and the
// client's copy stays as it was.
TEST_F(OrdresBaseUtilisateurs, UnOrdreMalformeEstRefuseALaLecture) {
  TBaseXiUTI* x = Serveur->Xi;
  TypeUtilisateur u;
  x->Utilisateurs()->ValeursParDefaut(u);
  u.Nom = u"Lecteur";
  u.LoginUtilisateur.SetEnClair(u"lecteur");
  const uint32_t nu = x->Utilisateurs()->CreerArticle(u);
  auto o = CreerOrdreModificationBaseUtilisateurs(nullptr, x, GT_Utilisateur, GM_Creation,
                                                  x->Utilisateurs()->GetIdent(nu));
  const std::vector<uint8_t> LBon = Parametres(*o);
  struct TCas {
    const char* Nom;
    std::vector<uint8_t> Octets;
  };
  std::vector<TCas> LCas;
  // The lengths cut at different places: 0 is an empty request, 3 stops inside the kind, 8 leaves
  // kind and number, which would be complete for a deletion but not for this creation, and 12 ends
  // just after the Ident. The last two cut in the middle of the fields and one byte before the
  // end.
  for (size_t n : {size_t(0), size_t(3), size_t(8), size_t(12), LBon.size() / 2, LBon.size() - 1})
    LCas.push_back({"tronqué", std::vector<uint8_t>(LBon.begin(), LBon.begin() + n)});
  std::vector<uint8_t> v = LBon;
  v[0] = 3;
  LCas.push_back({"genre 3", v});
  v = LBon;
  // Bytes 4 to 7 hold the number and bytes 8 to 11 the Ident of the record. Flipping one bit of
  // the first makes the two disagree, for example 1 becomes 0 while the Ident stays 1.
  v[4] ^= 0x01;
  LCas.push_back({"Ident différent de Numero", v});
  v = LBon;
  // Bytes 12 to 15 are the length of the first string, low byte first. They now announce
  // 2147483647, far more than the stream contains.
  v[12] = 0xFF, v[13] = 0xFF, v[14] = 0xFF, v[15] = 0x7F;
  LCas.push_back({"longueur de chaîne énorme", v});
  Installer(Client);
  const std::string LAvant = ContenuOBU(Client->Xi);
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    auto r = Nouveau<TOrdreModificationUtilisateur>(true);
    TMemoryStream f;
    f.Octets() = c.Octets;
    f.SetPosition(0);
    // The reading itself must throw, so Executer is not reached and the client's base has no
    // chance to change.
    EXPECT_THROW(r->DeserialiserParametres(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f).get()),
                 Exception);
  }
  EXPECT_EQ(ContenuOBU(Client->Xi), LAvant);
  Installer(Serveur);
}

// An interlocutor that records the orders sent through it without waiting.
class TInterlocuteurEnvoiOBU : public TInterlocuteurBoucle, public virtual IComportementAsynchrone {
 public:
  TS_CLASSE(TInterlocuteurEnvoiOBU, TInterlocuteurBoucle)
  TS_INTERFACES(IComportementAsynchrone)
  TInterlocuteurEnvoiOBU() : TInterlocuteurBoucle(0) {}
  // Notes the order's class name and mask, and neither serializes nor executes it. The result is
  // cleared to tell the sender that all went well.
  void EnvoyerAsynchrone(TOrdreReseau* AOrdre, int32_t AMasque,
                         IPtr<IResultat>& AResultat) override {
    AResultat = nullptr;
    Envois.push_back(VersUtf8(AOrdre->GetNomOrdre()) + "/" + std::to_string(AMasque));
  }
  std::vector<std::string> Envois;
};

// The server's sending rule: the order of the change's kind, without
// waiting, on interlocutor 8, with mask 32 for servers and 64 for the rest;
// nothing without that interlocutor.
TEST_F(OrdresBaseUtilisateurs, LEnvoiPasseParLInterlocuteur8AvecLeMasqueDuGenre) {
  RemplirServeur();
  TBaseXiUTI* x = Serveur->Xi;
  const uint32_t LUtilisateur =
      x->Utilisateurs()->GetIdent(x->Utilisateurs()->GetUtilisateurParLoginEnClair(u"martin"));
  IPtr<IResultat> e;
  // No interlocutor is registered yet: the call has to return without an exception or an error.
  EnvoyerModificationBaseUtilisateurs(x, GT_Utilisateur, GM_Modification, LUtilisateur, e);
  EXPECT_FALSE(e);

  auto LInterlocuteur = Nouveau<TInterlocuteurEnvoiOBU>();
  auto LGestionnaire = Nouveau<TGestionnaireInterlocuteurs>();
  const uint32_t LNumeros[] = {KInterlocuteurBaseUtilisateurs};
  LGestionnaire->AjouterInterlocuteur(LNumeros, LInterlocuteur);
  TInscriptionExtensions LInscription(IGestionnaireInterlocuteurs::IID, LGestionnaire);
  EnvoyerModificationBaseUtilisateurs(x, GT_Utilisateur, GM_Modification, LUtilisateur, e);
  // No data server has the Ident 99, yet this deletion is sent, because it needs nothing but the
  // number. The creation that follows has to read the article, finds none and sends nothing.
  EnvoyerModificationBaseUtilisateurs(x, GT_ServeurDonnees, GM_Suppression, 99, e);
  EnvoyerModificationBaseUtilisateurs(x, GT_ServeurSecondaire, GM_Creation, 99,
                                      e);  // no such article
  // Relies on the assignment made by RemplirServeur, the first of its table, having the Ident 1.
  EnvoyerModificationBaseUtilisateurs(x, GT_AffectationUtilisateur, GM_Creation, 1, e);
  LInscription.Retirer();
  EXPECT_THAT(LInterlocuteur->Envois,
              ElementsAre("TOrdreModificationUtilisateur/64", "TOrdreModificationServeurDonnees/32",
                          "TOrdreModificationAffectationUtilisateur/64"));
}

// Over two joined frame layers: the client rebuilds the change orders from
// their class names and applies them to its copy.
TEST_F(OrdresBaseUtilisateurs, LesOrdresVoyagentParLeurNomDeClasse) {
  essai_ordres::TPaireEssai p;
  Installer(Client);
  TypeServeurDonnees d;
  d.Ident = 40;
  d.GUID = d.NomSysteme = u"Distant";
  d.ParametresPublication.AdressesIPLocale = {u"10.1.1.1"};
  auto LCreation = Nouveau<TOrdreModificationServeurDonnees>(nullptr, GM_Creation, 40u, d);
  IPtr<IResultat> e;
  // The order is delivered and executed before the call returns, as the client's table is read
  // right after without waiting. That is why the client's manager was installed beforehand and
  // stays in place until the end of the test.
  p.Serveur.Communiquant->EnvoyerAsynchrone(TCP, {1, GE_Unique}, LCreation->MasqueAutorisations(),
                                            LCreation.get(), e);
  EXPECT_FALSE(e);
  EXPECT_TRUE(p.Client.Malformes.empty());
  const uint32_t n = Client->Xi->ServeursDonnees()->GetServeurParNomSysteme(u"Distant");
  ASSERT_NE(n, 0u);
  // The client keeps the Ident of the sender, 40, and does not number the article itself; its
  // table was empty. Later changes and deletions find the article by this number.
  EXPECT_EQ(Client->Xi->ServeursDonnees()->GetIdent(n), 40u);
  EXPECT_EQ(ArticleOBU(Client->Xi->ServeursDonnees(), n).ParametresPublication.AdressesIPLocale,
            std::vector<UString>{u"10.1.1.1"});
  // The record is passed again to build the order, but a deletion puts just its kind and number on
  // the wire.
  auto LSuppression = Nouveau<TOrdreModificationServeurDonnees>(nullptr, GM_Suppression, 40u, d);
  p.Serveur.Communiquant->EnvoyerAsynchrone(TCP, {1, GE_Unique}, 32, LSuppression.get(), e);
  EXPECT_EQ(Client->Xi->ServeursDonnees()->GetServeurParNomSysteme(u"Distant"), 0u);
  EXPECT_THAT(Auditeur.Annonces, ElementsAre("D:0:40", "D:2:40"));
  Installer(Serveur);
}

}  // namespace test_ordres_base_utilisateurs
}  // namespace tessaron
