// The exclusive-mode state of the server over the network server's own
// connection table: who may enter, what leaving locks, how the server-wide
// mode and lock follow the connections, and where each notification goes;
// the wire form of the four orders.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "foundation/noyau/Flux.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "network/CaptureFenetres.h"
#include "network/CvServeurDonnees.h"
#include "network/InterlocuteurReseau.h"
#include "network/ModeExclusif.h"
#include "network/TacheVieuxVerrousME.h"
#include "network/TraceurEvenementsTcp.h"
#include "network/TraitementOrdreReseau.h"
#include "network/tests/CvServeurEssai.h"
#include "service/application/TachePlanifiee.h"
#include "service/base/ApplicationCommuneCorva.h"

namespace tessaron {
namespace {

using namespace essai_cv;

// The message of the exception that AAppel raises ("(rien)" when none).
template <class F>
std::string Echec(F&& AAppel) {
  try {
    AAppel();
  } catch (const Exception& e) {
    return VersUtf8(e.Message());
  }
  return "(rien)";
}

// The connection of the order that runs, as the dispatch sets it.
class TContexteEssaiMex : public TObjetInterfacable, public virtual IGestionUtilisateurConnecte {
 public:
  TS_CLASSE(TContexteEssaiMex, TObjetInterfacable)
  TS_INTERFACES(IGestionUtilisateurConnecte)
  TContexteEssaiMex() : TObjetInterfacable(true) {}
  int32_t GetIdentConnexion() override { return Connexion; }
  int32_t Connexion = 0;
};

// Records each notification and where it goes: "tous" (interlocutor 1),
// "#n" (that connection alone).
class TNotificationsEssaiMex : public TObjetInterfacable,
                               public virtual IGestionModeExclusifServeur {
 public:
  TS_CLASSE(TNotificationsEssaiMex, TObjetInterfacable)
  TS_INTERFACES(IGestionModeExclusifServeur)
  TNotificationsEssaiMex() : TObjetInterfacable(true) {}
  void EnvoyerNotificationModeExclusif(const IPtr<IInterlocuteur>& i, bool AMode, bool AValidees,
                                       TypeActionExclusive AAction, int32_t AClient, uint32_t,
                                       int32_t AGenre, int32_t AConnexion) override {
    Vues.push_back(Destination(i) + " mode=" + std::to_string(AMode) +
                   " genre=" + std::to_string(AGenre) + " cnx=" + std::to_string(AConnexion) +
                   " valide=" + std::to_string(AValidees) + " action=" + std::to_string(AAction) +
                   " demandeur=" + std::to_string(AClient));
  }
  void EnvoyerNotificationVerrou(const IPtr<IInterlocuteur>& i, bool AVerrou, int32_t AGenre,
                                 int32_t AConnexion) override {
    Vues.push_back(Destination(i) + " verrou=" + std::to_string(AVerrou) +
                   " genre=" + std::to_string(AGenre) + " cnx=" + std::to_string(AConnexion));
  }
  std::string Destination(const IPtr<IInterlocuteur>& i) const {
    if (!i) return "nil";
    if (auto* u = dynamic_cast<TInterlocuteurClientUnique*>(i.get()))
      return "#" + std::to_string(u->IdentConnexion());
    return i.get() == Tous ? "tous" : "?";
  }
  IInterlocuteur* Tous = nullptr;
  std::vector<std::string> Vues;
};

// A local subscriber: the events as they arrive; may raise on a lock change.
class TAbonneEssaiMex : public TAbonneChangementModeExclusif {
 public:
  TAbonneEssaiMex(TGestionnaireInvocateursMultiples* g, std::vector<std::string>* AVus)
      : TAbonneChangementModeExclusif(g, true, true), Vus(AVus) {}
  void SurChangementModeExclusif(bool AMode, int32_t AGenre, int32_t AConnexion, bool,
                                 uint8_t AAction, int32_t AClient, uint32_t) override {
    Vus->push_back("mode=" + std::to_string(AMode) + " genre=" + std::to_string(AGenre) +
                   " cnx=" + std::to_string(AConnexion) + " action=" + std::to_string(AAction) +
                   " demandeur=" + std::to_string(AClient) + " consulte=" +
                   std::to_string(FConsultationEtatModeExclusif->ModeExclusifEnCours()));
  }
  void SurChangementVerrouModeExclusif(bool AVerrou, int32_t AGenre, int32_t AConnexion) override {
    Vus->push_back("verrou=" + std::to_string(AVerrou) + " genre=" + std::to_string(AGenre) +
                   " cnx=" + std::to_string(AConnexion));
    if (LeverSurVerrou) throw Exception(u"abonné en panne");
  }
  std::vector<std::string>* Vus;
  bool LeverSurVerrou = false;
};

class ModeExclusifServeur : public CvServeurEssai {
 protected:
  void SetUp() override {
    Activer();
    Interlocuteurs = Nouveau<TGestionnaireInterlocuteurs>();
    FInscriptions.Ajouter(IGestionnaireInterlocuteurs::IID, Interlocuteurs);
    RecenserInterlocuteursServeur(Cv.get(), *Interlocuteurs);
    IPtr<IInterlocuteur> i;
    Interlocuteurs->ChercherInterlocuteur(KIdentInterlocuteurCommandesModification, i);
    Notifications = Nouveau<TNotificationsEssaiMex>();
    Notifications->Tous = i.get();
    FInscriptions.Ajouter(IGestionModeExclusifServeur::IID, Notifications);
    FInscriptions.Ajouter(IGestionUtilisateurConnecte::IID, Contexte);
    TAbonnesModeExclusif a;
    auto LAbonne = std::make_unique<TAbonneEssaiMex>(&Evenements, &Evenes);
    Abonne = LAbonne.get();
    a.push_back(std::move(LAbonne));
    Etat = Nouveau<TGestionEtatModeExclusifServeur>(&Evenements, std::move(a), Cv.get(),
                                                    [this] { return TDateTime(Maintenant); });
    Etat->OnExceptionAbonne = [this](const UString& AContexte, const Exception& e) {
      Journal.push_back(VersUtf8(AContexte + u" " + e.Message()));
    };
    FInscriptions.Ajouter(IManipulationEtatModeExclusif::IID, Etat);
    FInscriptions.Ajouter(IConsultationEtatModeExclusif::IID, Etat);
  }
  void TearDown() override {
    Etat->LibererAbonnes();
    Etat->LibererServeur();
    Interlocuteurs->ViderInterlocuteurs();
    FInscriptions.Retirer();
  }

  // A connection of that kind, status and requested base, user AUtilisateur.
  int32_t Client(TypeStatutConnection AStatut = AutoriseModif, TypeGenreProcess AGenre = GP_Client,
                 TypeGenreBaseDemandee ABase = GBD_BasePubliee, uint32_t AUtilisateur = 77) {
    const TConnexionCv k = Connecter(AGenre);
    Modifier(k.Ident, [&](TypeClientIP& c) {
      c.Statut = AStatut;
      c.GenreBaseDemandee = ABase;
      c.IdentUtilisateur = AUtilisateur;
    });
    return k.Ident;
  }
  void Statut(int32_t AConnexion, TypeStatutConnection AStatut) {
    Modifier(AConnexion, [&](TypeClientIP& c) { c.Statut = AStatut; });
  }
  void Deconnecter(int32_t AConnexion) {
    int32_t n = 0;
    TypeClientIP c;
    ASSERT_TRUE(Cv->ServeurTcp()->TrouverClientConnecteDIdent(AConnexion, n, c));
    Cv->ServeurTcp()->ClientNumeroDeconnecte(n);
  }
  bool Demander(int32_t AConnexion, TypeActionExclusive AAction = AE_ChangementManuelMode) {
    Contexte->Connexion = AConnexion;
    IPtr<TDemanderModeExclusif> o = Nouveau<TDemanderModeExclusif>(false);
    o->FAction = AAction;
    IPtr<IResultat> r;
    o->Executer(r);
    EXPECT_FALSE(r);
    return o->FAccorde;
  }
  bool Liberer(int32_t AConnexion, bool AValider,
               TypeActionExclusive AAction = AE_ChangementManuelMode) {
    Contexte->Connexion = AConnexion;
    IPtr<TLibererModeExclusif> o = Nouveau<TLibererModeExclusif>(false);
    o->FAction = AAction;
    o->FValider = AValider;
    IPtr<IResultat> r;
    o->Executer(r);
    EXPECT_FALSE(r);
    return o->FLibere;
  }
  std::vector<int32_t> Verrouilles() const {
    std::vector<int32_t> r;
    for (const auto& [c, e] : Etat->EtatsConnexions())
      if (e.VerrouModeExclusif) r.push_back(c);
    return r;
  }
  std::vector<std::string> Notifiees() {
    std::vector<std::string> r;
    r.swap(Notifications->Vues);
    return r;
  }
  static std::string Cnx(int32_t c) { return std::to_string(c); }

  double Maintenant = 46000.5;
  TGestionnaireInvocateursMultiples Evenements;
  std::vector<std::string> Evenes, Journal;
  TAbonneEssaiMex* Abonne = nullptr;
  IPtr<TGestionnaireInterlocuteurs> Interlocuteurs;
  IPtr<TNotificationsEssaiMex> Notifications;
  IPtr<TContexteEssaiMex> Contexte = Nouveau<TContexteEssaiMex>();
  IPtr<TGestionEtatModeExclusifServeur> Etat;
  TInscriptionExtensions FInscriptions;
};

TEST_F(ModeExclusifServeur, QuiPeutEntrer) {
  struct TCas {
    const char* Nom;
    TypeStatutConnection Statut;
    int Prealable;  // 0 none, 1 another client holds, 2 the server lock is on
    bool Accorde;
  };
  const TCas LCas[] = {
      {"modification", AutoriseModif, 0, true},
      {"modification restreinte", AutoriseModifRestreinte, 0, true},
      {"consultation", AutoriseConsult, 0, false},
      {"pas encore autorisé", DemandeModif, 0, false},
      {"un autre le détient", AutoriseModif, 1, false},
      {"verrou du serveur", AutoriseModif, 2, false},
  };
  for (const TCas& c : LCas) {
    const int32_t LAutre = Client();
    const int32_t LClient = Client(c.Statut);
    if (c.Prealable == 1) {
      ASSERT_TRUE(Demander(LAutre));
    }
    if (c.Prealable == 2) Etat->AjouterVerrouilleur(this);
    Notifiees();
    EXPECT_EQ(Demander(LClient), c.Accorde) << c.Nom;
    EXPECT_EQ(Etat->DetientModeExclusif(LClient), c.Accorde) << c.Nom;
    EXPECT_EQ(Etat->ModeExclusifEnCours(), c.Accorde || c.Prealable == 1) << c.Nom;
    if (!c.Accorde) {
      EXPECT_TRUE(Notifiees().empty()) << c.Nom;
    }
    // Back to normal for the next case.
    if (c.Prealable == 2) Etat->RetirerVerrouilleur(this);
    Deconnecter(LAutre);
    Deconnecter(LClient);
    ASSERT_FALSE(Etat->ModeExclusifEnCours()) << c.Nom;
    ASSERT_FALSE(Etat->EstVerrouille()) << c.Nom;
  }
  // A connection the table does not know.
  EXPECT_FALSE(Demander(999));
}

TEST_F(ModeExclusifServeur, EntrerNotifieLeClientPuisTousAvecLActionPrecedente) {
  const int32_t a = Client(AutoriseModif, GP_Client, GBD_BasePubliee, 41);
  const int32_t b = Client(AutoriseModif, GP_Client, GBD_BasePubliee, 42);
  ASSERT_TRUE(Demander(a, AE_ChangementConnexion));
  ASSERT_TRUE(Liberer(a, false, AE_ChangementConnexion));
  Etat->ChangerVerrouModeExclusif(false, GP_Client, a);
  Notifiees();
  Evenes.clear();

  ASSERT_TRUE(Demander(b, AE_ChangementManuelMode));
  // The grant is confirmed to b alone, then the server's mode to everyone;
  // both carry the action in force before the request (the previous
  // holder's), the new holder's number already.
  EXPECT_EQ(Notifiees(), (std::vector<std::string>{
                             "#" + Cnx(b) + " mode=1 genre=3 cnx=" + Cnx(b) +
                                 " valide=0 action=1 demandeur=" + Cnx(b),
                             "tous mode=1 genre=2 cnx=0 valide=0 action=1 demandeur=" + Cnx(b)}));
  EXPECT_EQ(Evenes,
            (std::vector<std::string>{
                "mode=1 genre=3 cnx=" + Cnx(b) + " action=1 demandeur=" + Cnx(b) + " consulte=0",
                "mode=1 genre=2 cnx=0 action=1 demandeur=" + Cnx(b) + " consulte=1"}));
  EXPECT_EQ(Etat->GetAction(), AE_ChangementManuelMode);
  EXPECT_EQ(Etat->GetIdentClientDemandeur(), b);
  EXPECT_EQ(Etat->GetIdentUtilisateurDemandeur(), 42u);
  EXPECT_FALSE(Etat->DetientModeExclusif(a));
}

TEST_F(ModeExclusifServeur, SortirAvecOuSansValidationVerrouilleQuiDoitRecharger) {
  struct TCas {
    bool Valider;
  };
  for (const TCas c : {TCas{true}, TCas{false}}) {
    const int32_t h = Client();
    const int32_t LClient = Client();
    const int32_t LHttp = Client(AutoriseConsult, GP_ServeurHttp);
    const int32_t LWeb = Client(AutoriseModif, GP_ServiceWeb);
    const int32_t LServeur = Client(AutoriseModif, GP_Serveur);
    const int32_t LAutreBase = Client(AutoriseModif, GP_Client, GBD_BaseArchive);
    const int32_t LNonLogue = Client(DemandeModif);
    ASSERT_TRUE(Demander(h));
    Notifiees();
    Maintenant = 46001.25;
    ASSERT_TRUE(Liberer(h, c.Valider));
    EXPECT_FALSE(Etat->ModeExclusifEnCours());
    EXPECT_TRUE(Etat->EstVerrouille());
    EXPECT_EQ(Etat->ModificationsValidees(), c.Valider);
    std::vector<int32_t> LAttendus{h};
    if (c.Valider) LAttendus = {LClient, LHttp, LWeb};
    EXPECT_EQ(Verrouilles(), LAttendus) << c.Valider;
    for (int32_t v : LAttendus)
      EXPECT_EQ(Etat->EtatsConnexions().at(v).DateMiseVerrouModeExclusif.Valeur, 46001.25);
    const std::vector<std::string> LVues = Notifiees();
    // The server's end of the mode goes to everyone, then its lock.
    EXPECT_NE(std::find(LVues.begin(), LVues.end(),
                        "tous mode=0 genre=2 cnx=0 valide=" + std::to_string(c.Valider) +
                            " action=0 demandeur=" + Cnx(h)),
              LVues.end());
    const auto LVerrouServeur =
        std::find(LVues.begin(), LVues.end(), "tous verrou=1 genre=2 cnx=0");
    EXPECT_NE(LVerrouServeur, LVues.end());
    // With validation, every client is locked at once and the holder,
    // whose data is current, unlocked last (alone).
    if (c.Valider) {
      EXPECT_NE(std::find(LVues.begin(), LVues.end(), "tous verrou=1 genre=3 cnx=0"), LVues.end());
      EXPECT_EQ(LVues.back(), "#" + Cnx(h) + " verrou=0 genre=3 cnx=" + Cnx(h));
    } else {
      EXPECT_EQ(LVues.back(), "tous verrou=1 genre=2 cnx=0");
    }
    for (int32_t k : {h, LClient, LHttp, LWeb, LServeur, LAutreBase, LNonLogue}) Deconnecter(k);
    EXPECT_FALSE(Etat->EstVerrouille());
    EXPECT_TRUE(Etat->EtatsConnexions().empty());
  }
}

TEST_F(ModeExclusifServeur, SeulLeDetenteurSort) {
  const int32_t h = Client();
  const int32_t x = Client();
  ASSERT_TRUE(Demander(h, AE_ChangementConnexion));
  Notifiees();
  // Another connection asking to leave with validation changes nothing: not
  // the validated flag, not the action, no lock.
  EXPECT_FALSE(Liberer(x, true, AE_ChangementManuelMode));
  EXPECT_FALSE(Etat->ModificationsValidees());
  EXPECT_EQ(Etat->GetAction(), AE_ChangementConnexion);
  EXPECT_TRUE(Verrouilles().empty());
  EXPECT_TRUE(Etat->ModeExclusifEnCours());
  EXPECT_TRUE(Notifiees().empty());
  // Nor the holder once it left.
  ASSERT_TRUE(Liberer(h, false));
  EXPECT_FALSE(Liberer(h, false));
}

TEST_F(ModeExclusifServeur, LeVerrouDuServeurNEmpechePasDeSortir) {
  const int32_t h = Client();
  ASSERT_TRUE(Demander(h));
  Etat->AjouterVerrouilleur(this);
  EXPECT_TRUE(Etat->EstVerrouille());
  ASSERT_TRUE(Liberer(h, false));
  EXPECT_FALSE(Etat->ModeExclusifEnCours());
  Etat->ChangerVerrouModeExclusif(false, GP_Client, h);
  // The registered holder keeps the lock on, then lets it go.
  EXPECT_TRUE(Etat->EstVerrouille());
  Etat->RetirerVerrouilleur(this);
  EXPECT_FALSE(Etat->EstVerrouille());
}

TEST_F(ModeExclusifServeur, LeDernierDeverrouilleLibereTout) {
  const int32_t h = Client();
  const int32_t a = Client();
  const int32_t b = Client();
  ASSERT_TRUE(Demander(h));
  ASSERT_TRUE(Liberer(h, true));
  ASSERT_EQ(Verrouilles(), (std::vector<int32_t>{a, b}));
  Notifiees();
  // a reloads (its lock cleared, confirmed to a alone); b goes away locked.
  EXPECT_TRUE(Etat->ChangerVerrouModeExclusif(false, GP_Client, a));
  EXPECT_EQ(Notifiees(),
            (std::vector<std::string>{"#" + Cnx(a) + " verrou=0 genre=3 cnx=" + Cnx(a)}));
  EXPECT_TRUE(Etat->EstVerrouille());
  Deconnecter(b);
  EXPECT_FALSE(Etat->EstVerrouille());
  EXPECT_EQ(Notifiees(), (std::vector<std::string>{"tous verrou=0 genre=2 cnx=0"}));
  EXPECT_EQ(Etat->EtatsConnexions().count(b), 0u);
}

// The TCP journal's lines, formatted.
class TTraceurTcpEssaiMex : public TObjetInterfacable, public virtual ITraceurEvenementsTcp {
 public:
  TS_CLASSE(TTraceurTcpEssaiMex, TObjetInterfacable)
  TS_INTERFACES(ITraceurEvenementsTcp)
  TTraceurTcpEssaiMex() : TObjetInterfacable(true) {}
  bool EstActif() override { return true; }
  void Activer() override {}
  void Desactiver() override {}
  void Tracer(UStringView AFormat, std::initializer_list<TArgFormat> AArgs) override {
    Lignes.push_back(VersUtf8(Format(AFormat, AArgs)));
  }
  void TracerSiActif(UStringView AFormat, std::initializer_list<TArgFormat> AArgs) override {
    Tracer(AFormat, AArgs);
  }
  std::vector<std::string> Lignes;
};

TEST_F(ModeExclusifServeur, UneConnexionDisparueSansAvisEstOublieeEtJournalisee) {
  auto LTraceur = Nouveau<TTraceurTcpEssaiMex>();
  FInscriptions.Ajouter(ITraceurEvenementsTcp::IID, LTraceur);
  const int32_t a = Client();
  const int32_t v = Client();
  ASSERT_TRUE(Etat->ChangerVerrouModeExclusif(true, GP_Client, v));
  ASSERT_TRUE(Etat->EstVerrouille());
  // v's record leaves the network server's table without a notification.
  int32_t n = 0;
  TypeClientIP c;
  ASSERT_TRUE(Cv->ServeurTcp()->TrouverClientConnecteDIdent(v, n, c));
  const_cast<TXiClientConnecte*>(Cv->ServeurTcp()->TableClientConnecte())->Supprimer(n);
  Notifiees();
  // The next recompute drops it, journals it and lets its lock go.
  Etat->AjouterVerrouilleur(this);
  Etat->RetirerVerrouilleur(this);
  EXPECT_EQ(Etat->EtatsConnexions().count(v), 0u);
  EXPECT_EQ(Etat->EtatsConnexions().count(a), 1u);
  EXPECT_FALSE(Etat->EstVerrouille());
  ASSERT_EQ(LTraceur->Lignes.size(), 1u);
  const std::string& l = LTraceur->Lignes[0];
  EXPECT_EQ(l.rfind("[05-01]Le Client #" + Cnx(v) + " (" + VersUtf8(c.Host) + " - ", 0), 0u) << l;
  EXPECT_NE(l.find(") a été déconnecté ! (reste 1 Client-s-)"), std::string::npos) << l;
}

TEST_F(ModeExclusifServeur, UnNouvelAutoriseApprendLEtatEtPerdCeQuIlTenait) {
  const int32_t h = Client();
  const int32_t v = Client();
  ASSERT_TRUE(Demander(h));
  ASSERT_TRUE(Liberer(h, true));  // v locked, server locked
  ASSERT_TRUE(Demander(Client()) == false);
  const int32_t n = Client(DemandeModif);
  Notifiees();
  Statut(n, AutoriseModif);
  EXPECT_EQ(Notifiees(), (std::vector<std::string>{"#" + Cnx(n) + " verrou=1 genre=2 cnx=0"}));
  // A locked client that loses its authorisation loses its lock.
  Statut(v, DemandeModif);
  EXPECT_FALSE(Etat->EstClientVerrouille(v));
  EXPECT_FALSE(Etat->EstVerrouille());
}

TEST_F(ModeExclusifServeur, LeDetenteurQuiPerdSonAutorisationRendLeMode) {
  const int32_t h = Client();
  const int32_t n = Client(DemandeModif);
  ASSERT_TRUE(Demander(h, AE_ChangementConnexion));
  Notifiees();
  // A client authorised during the mode is told at once, to it alone.
  Statut(n, AutoriseConsult);
  EXPECT_EQ(Notifiees(),
            (std::vector<std::string>{
                "#" + Cnx(n) + " mode=1 genre=2 cnx=0 valide=0 action=1 demandeur=" + Cnx(h)}));
  Statut(h, DemandeModif);
  EXPECT_FALSE(Etat->DetientModeExclusif(h));
  EXPECT_FALSE(Etat->ModeExclusifEnCours());
  EXPECT_TRUE(Verrouilles().empty());
}

TEST_F(ModeExclusifServeur, VerrouillerTousRenouvelleLesDatesEtLesAnciensVerrousSeLisent) {
  const int32_t a = Client();
  const int32_t b = Client();
  Maintenant = 46000.0;
  EXPECT_TRUE(Etat->ChangerVerrouModeExclusif(true, GP_Client, 0));
  EXPECT_TRUE(Etat->ChangerVerrouModeExclusif(false, GP_Client, b));
  Maintenant = 46000.5;
  EXPECT_TRUE(Etat->ChangerVerrouModeExclusif(true, GP_Client, 0));
  EXPECT_EQ(Etat->EtatsConnexions().at(a).DateMiseVerrouModeExclusif.Valeur, 46000.5);
  EXPECT_EQ(Etat->EtatsConnexions().at(b).DateMiseVerrouModeExclusif.Valeur, 46000.5);
  EXPECT_TRUE(Etat->GetAnciensVerrous(TDateTime(46000.5)).empty());
  EXPECT_TRUE(Etat->ChangerVerrouModeExclusif(false, GP_Client, b));
  const TypeTableauInfosAnciensVerrous v = Etat->GetAnciensVerrous(TDateTime(46000.6));
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].IdentConnexion, a);
  EXPECT_EQ(v[0].DateMiseVerrou.Valeur, 46000.5);
  EXPECT_EQ(v[0].Poste.substr(0, 3), u" - ");
}

TEST_F(ModeExclusifServeur, UnAbonneEnPanneSurUnVerrouEstJournalise) {
  const int32_t a = Client();
  Abonne->LeverSurVerrou = true;
  EXPECT_TRUE(Etat->ChangerVerrouModeExclusif(true, GP_Client, a));
  EXPECT_TRUE(Etat->EstVerrouille());
  ASSERT_EQ(Journal.size(), 2u);
  EXPECT_EQ(Journal[0],
            "TGestionEtatModeExclusif.NotifierVerrouModeExclusifModifie () abonné en panne");
}

TEST_F(ModeExclusifServeur, SansEtatLesOrdresEchouent) {
  FInscriptions.Retirer();
  FInscriptions.Ajouter(IGestionUtilisateurConnecte::IID, Contexte);
  IPtr<TDemanderModeExclusif> o = Nouveau<TDemanderModeExclusif>(false);
  IPtr<IResultat> r;
  EXPECT_EQ(Echec([&] { o->Executer(r); }),
            "Erreur interne : Pas de gestionnaire d'état du mode exclusif");
  IPtr<TLibererModeExclusif> l = Nouveau<TLibererModeExclusif>(false);
  EXPECT_EQ(Echec([&] { l->Executer(r); }),
            "Erreur interne : Pas de gestionnaire d'état du mode exclusif");
  FInscriptions.Retirer();
}

// --- The stale locks.

class VieuxVerrous : public ModeExclusifServeur {
 protected:
  void SetUp() override {
    ModeExclusifServeur::SetUp();
    Tache =
        Nouveau<TTacheDeconnexionClientsAvecVieuxVerrouME>(Etat, true, IPtr<IServeur>(Cv.get()));
    Tache->OnJournal = [this](const UString& AContexte, const UString& ATexte) {
      Journal.push_back(VersUtf8(AContexte + u" : " + ATexte));
    };
  }
  void TearDown() override {
    Tache->SetActive(false);
    Tache = nullptr;
    ModeExclusifServeur::TearDown();
  }
  // A run AMinutes after the origin.
  void Executer(double AMinutes) {
    Maintenant = KOrigine + AMinutes / 1440.0;
    Tache->Executer();
  }
  // The object orders and the disconnection the connection received.
  std::vector<std::string> Recu(TConnexionCv& k) {
    std::vector<std::string> r;
    for (const TOrdreDecode& o : Recus(k)) {
      if (o.OrdreID == CM_DECONNEXION) r.push_back("deconnexion");
      TypeEnteteEnvoiOrdre e;
      if (o.OrdreID == CM_ENVOYER_OrdreReseau &&
          LireEnteteEnvoiOrdre(o.Parametres.data(), static_cast<uint32_t>(o.Parametres.size()), e))
        r.push_back(VersUtf8(e.NomOrdre.Texte()));
    }
    return r;
  }
  TConnexionCv Verrouiller(double AMinutes) {
    TConnexionCv k = Connecter(GP_Client);
    Modifier(k.Ident, [](TypeClientIP& c) {
      c.Statut = AutoriseModif;
      c.Host = u"poste";
      c.Version = TypeVersion{5, 2};
    });
    Maintenant = KOrigine + AMinutes / 1440.0;
    EXPECT_TRUE(Etat->ChangerVerrouModeExclusif(true, GP_Client, k.Ident));
    Recus(k);
    return k;
  }

  static constexpr double KOrigine = 46000.0;
  TSourceMaintenantTaches FSource{[this] { return TDateTime(Maintenant); }};
  IPtr<TTacheDeconnexionClientsAvecVieuxVerrouME> Tache;
};

TEST_F(VieuxVerrous, VuVieuxUneFoisPuisDeconnecteAuPassageSuivant) {
  TConnexionCv k = Verrouiller(0);
  Executer(14);
  EXPECT_TRUE(Tache->VerrousVus().empty());
  EXPECT_TRUE(Recu(k).empty());
  Executer(16);
  ASSERT_EQ(Tache->VerrousVus().count(k.Ident), 1u);
  EXPECT_EQ(Recu(k), (std::vector<std::string>{"TCommandeCapturerFenetres"}));
  EXPECT_EQ(TDemandesCapturesFenetres::Instance().NombreEnAttente(), 1u);
  Executer(18);
  EXPECT_EQ(Recu(k), (std::vector<std::string>{"deconnexion"}));
  ASSERT_EQ(Journal.size(), 1u);
  EXPECT_EQ(Journal[0], "TTacheDeconnexionClientsAvecVieuxVerrouME : Le Client " + Cnx(k.Ident) +
                            " (poste - " +
                            VersUtf8(PosteDeClient(CvServeurEssai::Client(k.Ident)).substr(8)) +
                            "), en version 5.2, a été déconnecté pour cause de vieux (09/12/2025 "
                            "00:00:00) verrou ME");
  // The capture asked is no longer awaited.
  EXPECT_EQ(TDemandesCapturesFenetres::Instance().NombreEnAttente(), 0u);
  EXPECT_TRUE(Tache->VerrousVus().empty());
}

TEST_F(VieuxVerrous, UnVerrouLeveOuRenouveleEntreDeuxPassagesNeDeconnectePas) {
  TConnexionCv LLeve = Verrouiller(0);
  TConnexionCv LRenouvele = Verrouiller(0);
  Executer(16);
  ASSERT_EQ(Tache->VerrousVus().size(), 2u);
  Recu(LLeve);
  Recu(LRenouvele);
  Etat->ChangerVerrouModeExclusif(false, GP_Client, LLeve.Ident);
  // Unlocked and locked again: an old lock, but not the one seen.
  Maintenant = KOrigine + 1.0 / 1440.0;
  Etat->ChangerVerrouModeExclusif(false, GP_Client, LRenouvele.Ident);
  Etat->ChangerVerrouModeExclusif(true, GP_Client, LRenouvele.Ident);
  Executer(18);
  EXPECT_TRUE(Journal.empty());
  EXPECT_TRUE(Recu(LLeve).empty());
  // The new lock is the one remembered now (a capture asked for it).
  EXPECT_EQ(Recu(LRenouvele), (std::vector<std::string>{"TCommandeCapturerFenetres"}));
  EXPECT_EQ(Tache->VerrousVus().at(LRenouvele.Ident).DateMiseVerrou.Valeur,
            KOrigine + 1.0 / 1440.0);
  EXPECT_EQ(Tache->VerrousVus().count(LLeve.Ident), 0u);
}

TEST_F(VieuxVerrous, SansCaptureLaDeconnexionVientQuandMeme) {
  Tache = Nouveau<TTacheDeconnexionClientsAvecVieuxVerrouME>(Etat, false, IPtr<IServeur>(Cv.get()));
  TConnexionCv k = Verrouiller(0);
  Executer(16);
  EXPECT_TRUE(Recu(k).empty());
  Executer(18);
  EXPECT_EQ(Recu(k), (std::vector<std::string>{"deconnexion"}));
}

// --- The broadcast interlocutor.

TEST(InterlocuteurDiffusionTCP, DestinationSelonLesDrapeaux) {
  struct TCas {
    int32_t Drapeaux;
    TypeGenreEchange Genre;
  };
  const TCas LCas[] = {
      {0x20, GE_TousConnectes},
      {0x60, GE_TousConnectes},
      {0x40, GE_TousLogues},
      {0xC0, GE_TousLogues},
      {0x80, GE_TousLoguesAvecBasePublieeDemandee},
      // Without a destination flag: never a connection that has not logged in.
      {0, GE_TousLogues},
      {0x100, GE_TousLogues},
  };
  for (const TCas& c : LCas) {
    const TypeInfosEchange d = TInterlocuteurDiffusionTCP::DestinationDe(c.Drapeaux);
    EXPECT_EQ(d.Genre, c.Genre) << c.Drapeaux;
    EXPECT_EQ(d.IdentConnexion, 0) << c.Drapeaux;
  }
}

// --- The wire.

std::vector<uint8_t> ParametresMex(TOrdreReseau& AOrdre) {
  TMemoryStream f;
  auto w = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
  AOrdre.SerialiserParametres(w.get());
  return f.Octets();
}

std::vector<uint8_t> ReponseMex(TOrdreReseau& AOrdre) {
  TMemoryStream f;
  auto w = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
  AOrdre.SerialiserReponse(w.get(), nullptr);
  return f.Octets();
}

template <class T>
IPtr<T> LireMex(const std::vector<uint8_t>& AOctets) {
  auto o = Nouveau<T>(true);
  TMemoryStream f;
  f.Octets() = AOctets;
  f.SetPosition(0);
  o->DeserialiserParametres(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f).get());
  EXPECT_EQ(f.Restant(), 0);
  return o;
}

TEST(OrdresModeExclusif, OctetsDesQuatreOrdres) {
  auto d = Nouveau<TDemanderModeExclusif>(true);
  d->FAction = AE_ChangementConnexion;
  EXPECT_EQ(ParametresMex(*d), (std::vector<uint8_t>{1, 0, 0, 0}));
  d->FAccorde = true;
  const std::vector<uint8_t> LReponse = ReponseMex(*d);
  ASSERT_FALSE(LReponse.empty());
  EXPECT_EQ(LReponse.back(), 1);

  auto l = Nouveau<TLibererModeExclusif>(true);
  l->FAction = AE_ChangementManuelMode;
  l->FValider = true;
  EXPECT_EQ(ParametresMex(*l), (std::vector<uint8_t>{0, 0, 0, 0, 1}));

  auto n = Nouveau<TNotifierChangementModeExclusif>(true);
  n->FGenreProcess = GP_Client;
  n->FIdentConnexion = 0x0102;
  n->FModeExclusif = true;
  n->FModificationsValidees = false;
  n->FAction = AE_ChangementConnexion;
  n->FIdentClientDemandeur = 7;
  n->FIdentUtilisateurDemandeur = 0xA0B0C0D0u;
  const std::vector<uint8_t> LNotif{3, 0, 0, 0, 2, 1, 0, 0,    1,    0,    1,
                                    0, 0, 0, 7, 0, 0, 0, 0xD0, 0xC0, 0xB0, 0xA0};
  EXPECT_EQ(ParametresMex(*n), LNotif);
  auto n2 = LireMex<TNotifierChangementModeExclusif>(LNotif);
  EXPECT_EQ(n2->FIdentConnexion, 0x0102);
  EXPECT_EQ(n2->FIdentUtilisateurDemandeur, 0xA0B0C0D0u);
  EXPECT_TRUE(ReponseMex(*n).empty());

  auto v = Nouveau<TNotifierChangementVerrouModeExclusif>(true);
  v->FGenreProcess = GP_Serveur;
  v->FVerrou = true;
  EXPECT_EQ(ParametresMex(*v), (std::vector<uint8_t>{2, 0, 0, 0, 0, 0, 0, 0, 1}));
}

TEST(OrdresModeExclusif, UnOrdreHorsLimitesOuCourtEstRefuse) {
  struct TCas {
    const char* Nom;
    std::vector<uint8_t> Octets;
    bool Demande;
    const char* Message;
  };
  const char* KHorsLimites = "Ordre du mode exclusif refusé : valeur hors limites";
  const char* KCourt = "Erreur de lecture du flux";
  const TCas LCas[] = {
      {"action 2", {2, 0, 0, 0}, true, KHorsLimites},
      {"action haute", {1, 0, 0, 1}, true, KHorsLimites},
      {"genre 7", {7, 0, 0, 0, 0, 0, 0, 0, 1}, false, KHorsLimites},
      {"demande courte", {1, 0}, true, KCourt},
      {"verrou sans booléen", {2, 0, 0, 0, 0, 0, 0, 0}, false, KCourt},
  };
  for (const TCas& c : LCas) {
    IPtr<IResultat> r;
    const std::string LMessage = Echec([&] {
      if (c.Demande)
        LireMex<TDemanderModeExclusif>(c.Octets)->Executer(r);
      else
        LireMex<TNotifierChangementVerrouModeExclusif>(c.Octets)->Executer(r);
    });
    EXPECT_EQ(LMessage, c.Message) << c.Nom;
  }
}

}  // namespace
}  // namespace tessaron
