/*
 * Decides which connection may hold the exclusive mode, keeps the lock that forbids entering it,
 * and carries both between server and clients as network orders. A client's order goes through
 * ChangerModeExclusif under the client kind, which changes that connection's row and notifies it;
 * the server then recomputes its global state from the rows and, if that changed, runs the same
 * method under the server kind and notifies everyone. The receiving side applies a notification
 * through the same methods. The rows in FEtatsConnexions follow the TCP server's connection
 * events, so the state must be subscribed to them while the server lives, and LibererServeur ends
 * that link.
 */
#include "network/ModeExclusif.h"

#include <algorithm>

#include "foundation/noyau/Ressources.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "network/CvServeur.h"
#include "network/InterlocuteurReseau.h"
#include "network/TraceurEvenementsTcp.h"
#include "service/application/TachePlanifiee.h"
#include "service/base/ApplicationCommuneCorva.h"
#include "service/base/EvenementChangementModeExclusif.h"

namespace tessaron {

namespace {

// Held as int32_t because the process kind travels through these methods as a plain integer.
constexpr int32_t KMexServeur = GP_Serveur;
constexpr int32_t KMexClient = GP_Client;

// The connection whose order runs; 0 outside a network order.
int32_t MexConnexionArrivee() {
  IPtr<IGestionUtilisateurConnecte> g = GetGestionUtilisateurConnecte();
  return g ? g->GetIdentConnexion() : 0;
}

// Relies on the order of the enumeration: the statuses placed before DemandeModif count as
// authorised, so inserting a value there changes who may hold a mode or a lock.
bool MexEstAutorise(TypeStatutConnection AStatut) {
  return AStatut < DemandeModif;
}

// A short order is refused whole.
void MexLu(int32_t ALu) {
  if (ALu < 0) throw EReadError(Charger(RS_ErreurLectureFlux));
}

// The enumerations travel as 32-bit unsigned values.
bool MexLireEnumere(IFormatter* AFormateur, uint32_t AMax, uint8_t& AValeur) {
  uint32_t v = 0;
  MexLu(AFormateur->LireCardinal(v));
  // The narrowing happens before the test, but the test uses the full 32-bit value: 256 gives
  // AValeur 0 and false, and is not mistaken for a valid 0.
  AValeur = static_cast<uint8_t>(v);
  return v <= AMax;
}

// Called when the order runs and not when it is read, so the parameters are always read to their
// end before the refusal.
void MexRefuserHorsLimites(bool AHorsLimites) {
  if (AHorsLimites) throw EExceptionSerialisable(Charger(RS_OrdreModeExclusifHorsLimites));
}

}  // namespace

UString TexteGenreProcess(TypeGenreProcess AGenre) {
  // Indexed by the enumeration's value, so the texts must stay in its order; a value above
  // GP_ServiceWeb gives an empty text.
  static const char16_t* const KTextes[] = {u"Inconnu",     u"Controleur", u"Serveur",   u"Client",
                                            u"ServeurHttp", u"Relais",     u"ServiceWeb"};
  return AGenre <= GP_ServiceWeb ? UString(KTextes[AGenre]) : UString();
}

UString PosteDeClient(const TypeClientIP& AClient) {
  // The address is stored in network order, so its bytes in memory are already those of the dotted
  // form, on any host.
  const auto* o = reinterpret_cast<const uint8_t*>(&AClient.Adresse.sin_addr.s_addr);
  return Format(u"%s - %d.%d.%d.%d", {AClient.Host, o[0], o[1], o[2], o[3]});
}

// --- TGestionModeExclusifServeur.

void TGestionModeExclusifServeur::EnvoyerNotificationModeExclusif(
    const IPtr<IInterlocuteur>& AInterlocuteur, bool AModeExclusif, bool AModificationsValidees,
    TypeActionExclusive AAction, int32_t AIdentClientDemandeur, uint32_t AIdentUtilisateurDemandeur,
    int32_t AGenreProcess, int32_t AIdentConnexion) {
  // No interlocutor means nobody to tell: GetInterlocuteurNotification can give null, and the
  // change itself stands.
  if (!AInterlocuteur) return;
  IPtr<TNotifierChangementModeExclusif> o =
      Nouveau<TNotifierChangementModeExclusif>(AInterlocuteur);
  o->FGenreProcess = static_cast<TypeGenreProcess>(AGenreProcess);
  o->FIdentConnexion = AIdentConnexion;
  o->FModeExclusif = AModeExclusif;
  o->FModificationsValidees = AModificationsValidees;
  o->FAction = AAction;
  o->FIdentClientDemandeur = AIdentClientDemandeur;
  o->FIdentUtilisateurDemandeur = AIdentUtilisateurDemandeur;
  IPtr<IResultat> r;
  // Goes out with the asynchronous behaviour, and the result is not looked at.
  o->Traiter(TComportementAsynchrone::Instance(), KDrapeauxNotificationModeExclusif, r);
}

void TGestionModeExclusifServeur::EnvoyerNotificationVerrou(
    const IPtr<IInterlocuteur>& AInterlocuteur, bool AVerrou, int32_t AGenreProcess,
    int32_t AIdentConnexion) {
  // Same rule as for the mode: without an interlocutor nothing is sent.
  if (!AInterlocuteur) return;
  IPtr<TNotifierChangementVerrouModeExclusif> o =
      Nouveau<TNotifierChangementVerrouModeExclusif>(AInterlocuteur);
  o->FGenreProcess = static_cast<TypeGenreProcess>(AGenreProcess);
  o->FIdentConnexion = AIdentConnexion;
  o->FVerrou = AVerrou;
  IPtr<IResultat> r;
  o->Traiter(TComportementAsynchrone::Instance(), KDrapeauxNotificationModeExclusif, r);
}

// --- TAbonneChangementModeExclusif.

TAbonneChangementModeExclusif::TAbonneChangementModeExclusif(
    TGestionnaireInvocateursMultiples* AGestionnaireEvenements, bool AModeExclusif, bool AVerrou)
    : FGestionnaireEvenements(AGestionnaireEvenements),
      FAbonneMode(AModeExclusif && AGestionnaireEvenements),
      FAbonneVerrou(AVerrou && AGestionnaireEvenements) {
  // The two flags are already false when there is no event manager, so it is not dereferenced.
  // They also record what was subscribed, for the destructor.
  if (FAbonneMode)
    GetInvocateurChangementModeExclusif(*FGestionnaireEvenements)
        ->Abonner(PtrMethode<&TAbonneChangementModeExclusif::SurChangementModeExclusif>(this));
  if (FAbonneVerrou)
    GetInvocateurChangementVerrouModeExclusif(*FGestionnaireEvenements)
        ->Abonner(
            PtrMethode<&TAbonneChangementModeExclusif::SurChangementVerrouModeExclusif>(this));
}

TAbonneChangementModeExclusif::~TAbonneChangementModeExclusif() {
  // Undoes exactly what the constructor did. The event manager must therefore still exist when a
  // subscriber is destroyed.
  if (FAbonneMode)
    GetInvocateurChangementModeExclusif(*FGestionnaireEvenements)
        ->Desabonner(PtrMethode<&TAbonneChangementModeExclusif::SurChangementModeExclusif>(this));
  if (FAbonneVerrou)
    GetInvocateurChangementVerrouModeExclusif(*FGestionnaireEvenements)
        ->Desabonner(
            PtrMethode<&TAbonneChangementModeExclusif::SurChangementVerrouModeExclusif>(this));
}

// --- TGestionEtatModeExclusif.

TGestionEtatModeExclusif::TGestionEtatModeExclusif(
    TGestionnaireInvocateursMultiples* AGestionnaireEvenements, bool ANotificationsSuspendues,
    TAbonnesModeExclusif AAbonnes)
    : TObjetInterfacable(true),
      FGestionnaireEvenements(AGestionnaireEvenements),
      FAbonnes(std::move(AAbonnes)),
      FNotificationsSuspendues(ANotificationsSuspendues) {
  // Each subscriber gets access to the state before any change can be notified; empty entries are
  // allowed.
  for (auto& a : FAbonnes)
    if (a) a->SetConsultationEtatModeExclusif(this);
}

TGestionEtatModeExclusif::~TGestionEtatModeExclusif() = default;

bool TGestionEtatModeExclusif::ChangerModeExclusif(bool AModeExclusif, int32_t AGenreProcess,
                                                   int32_t AIdentConnexion) {
  // Stays false for any kind other than server and client, so such a call changes and notifies
  // nothing.
  bool LChange = false;
  if (AGenreProcess == KMexServeur) {
    // The lock refuses entering only: leaving always goes through.
    LChange = AModeExclusif != FModeExclusif && (!AModeExclusif || !FVerrouModeExclusif);
    // The server kind writes the global state directly; the client kind below leaves it alone and
    // changes only what AccorderModeExclusif records for the connection.
    if (LChange) FModeExclusif = AModeExclusif;
  } else if (AGenreProcess == KMexClient) {
    LChange = AccorderModeExclusif(AModeExclusif, AIdentConnexion);
  }
  // Notifying only on a real change is also what ends the chain: a client's change leads to a
  // recomputation that calls this method again as server, and that call stops here if the global
  // state is the same. The server's changes go to everyone, a client's to its own connection.
  if (LChange)
    NotifierModeExclusifModifie(
        GetInterlocuteurNotification(AGenreProcess == KMexServeur, AIdentConnexion), AModeExclusif,
        AGenreProcess, AIdentConnexion);
  return LChange;
}

bool TGestionEtatModeExclusif::ChangerVerrouModeExclusif(bool AVerrou, int32_t AGenreProcess,
                                                         int32_t AIdentConnexion) {
  bool LChange = false;
  if (AGenreProcess == KMexServeur) {
    // Unlike the mode, the lock has no other condition in either direction.
    LChange = AVerrou != FVerrouModeExclusif;
    if (LChange) FVerrouModeExclusif = AVerrou;
  } else if (AGenreProcess == KMexClient) {
    LChange = AccorderVerrouModeExclusif(AVerrou, AIdentConnexion);
  }
  // Connection 0 under the client kind stands for all the eligible connections at once, so that
  // notification also goes to everyone.
  if (LChange)
    NotifierVerrouModeExclusifModifie(
        GetInterlocuteurNotification(AGenreProcess == KMexServeur || AIdentConnexion == 0,
                                     AIdentConnexion),
        AVerrou, AGenreProcess, AIdentConnexion);
  return LChange;
}

void TGestionEtatModeExclusif::NotifierModeExclusifModifie(
    const IPtr<IInterlocuteur>& AInterlocuteur, bool AModeExclusif, int32_t AGenreProcess,
    int32_t AIdentConnexion) {
  // Suspension silences the local subscribers only; the network notification further down leaves
  // in either case.
  if (!FNotificationsSuspendues) {
    if (FGestionnaireEvenements)
      GetInvocateurChangementModeExclusif(*FGestionnaireEvenements)
          ->GetInvocateur()(AModeExclusif, AGenreProcess, AIdentConnexion, FModificationsValidees,
                            static_cast<uint8_t>(FAction), FIdentClientDemandeur,
                            FIdentUtilisateurDemandeur);
  } else if (!AModeExclusif && AGenreProcess == KMexServeur && FModificationsValidees) {
    // The server left the mode with validated changes while the subscribers were not listening.
    // They can no longer catch up, so ReprendreNotifications will refuse.
    FEtatValide = false;
  }
  // Without this extension the change stays local to the process.
  if (IPtr<IGestionModeExclusifServeur> g = GetGestionModeExclusifServeur())
    g->EnvoyerNotificationModeExclusif(AInterlocuteur, AModeExclusif, FModificationsValidees,
                                       FAction, FIdentClientDemandeur, FIdentUtilisateurDemandeur,
                                       AGenreProcess, AIdentConnexion);
}

void TGestionEtatModeExclusif::NotifierVerrouModeExclusifModifie(
    const IPtr<IInterlocuteur>& AInterlocuteur, bool AVerrou, int32_t AGenreProcess,
    int32_t AIdentConnexion) {
  if (!FNotificationsSuspendues && FGestionnaireEvenements) {
    // A subscriber that fails must not keep the lock notification below from leaving, nor the
    // caller from finishing its recomputation.
    try {
      GetInvocateurChangementVerrouModeExclusif(*FGestionnaireEvenements)
          ->GetInvocateur()(AVerrou, AGenreProcess, AIdentConnexion);
    } catch (const Exception& e) {
      if (OnExceptionAbonne)
        OnExceptionAbonne(u"TGestionEtatModeExclusif.NotifierVerrouModeExclusifModifie ()", e);
    }
  }
  if (IPtr<IGestionModeExclusifServeur> g = GetGestionModeExclusifServeur())
    g->EnvoyerNotificationVerrou(AInterlocuteur, AVerrou, AGenreProcess, AIdentConnexion);
}

void TGestionEtatModeExclusif::LibererAbonnes() {
  FAbonnes.clear();
}

// False means that a validated change was missed while suspended, and the notifications stay
// suspended.
bool TGestionEtatModeExclusif::ReprendreNotifications() {
  if (!FEtatValide) return false;
  // Lowered before the hook, so that changes made from the hook already reach the subscribers.
  FNotificationsSuspendues = false;
  SurReprendreNotifications();
  return true;
}

// --- TGestionEtatModeExclusifServeur.

TGestionEtatModeExclusifServeur::TGestionEtatModeExclusifServeur(
    TGestionnaireInvocateursMultiples* AGestionnaireEvenements, TAbonnesModeExclusif AAbonnes,
    TCvServeur* AServeur, THorloge AHorloge)
    : TGestionEtatModeExclusif(AGestionnaireEvenements, false, std::move(AAbonnes)),
      FServeur(AServeur),
      FHorloge(AHorloge ? std::move(AHorloge) : THorloge(&MaintenantTachesPlanifiees)) {
  // Does nothing without a server: the object then works with no connection events.
  Abonner(true);
}

TGestionEtatModeExclusifServeur::~TGestionEtatModeExclusifServeur() {
  LibererServeur();
}

// May be called before destruction, when the server goes first. The destructor's second call finds
// no server and does nothing.
void TGestionEtatModeExclusifServeur::LibererServeur() {
  // Must precede the reset of FServeur, through which the events are reached.
  Abonner(false);
  FServeur = nullptr;
}

void TGestionEtatModeExclusifServeur::Abonner(bool AAbonner) {
  if (!FServeur) return;
  auto a = FServeur->Evenement<TEvenementChangementActivationTcp>();
  auto c = FServeur->Evenement<TEvenementChangementsClientsConnectes>();
  // The same two method pointers serve to subscribe and to unsubscribe, so each removal matches
  // its registration.
  const auto ma = PtrMethode<&TGestionEtatModeExclusifServeur::SurChangementActivationTcp>(this);
  const auto mc =
      PtrMethode<&TGestionEtatModeExclusifServeur::SurChangementsClientsConnectes>(this);
  if (AAbonner) {
    a->Abonner(ma);
    c->Abonner(mc);
  } else {
    a->Desabonner(ma);
    c->Desabonner(mc);
  }
}

bool TGestionEtatModeExclusifServeur::DetientModeExclusif(int32_t AIdentConnexion) {
  // A search and not the index operator, which would add a row for an unknown connection. No row
  // means that it does not hold the mode.
  auto it = FEtatsConnexions.find(AIdentConnexion);
  return it != FEtatsConnexions.end() && it->second.ModeExclusif;
}

bool TGestionEtatModeExclusifServeur::EstClientVerrouille(int32_t AIdentConnexion) {
  auto it = FEtatsConnexions.find(AIdentConnexion);
  return it != FEtatsConnexions.end() && it->second.VerrouModeExclusif;
}

TypeTableauInfosAnciensVerrous TGestionEtatModeExclusifServeur::GetAnciensVerrous(
    TDateTime ADateLimite) {
  TypeTableauInfosAnciensVerrous r;
  // The limit is strict and a zero date means no date: a lock dated 100 is listed for a limit of
  // 101 but not for 100. Connections that lost their authorisation are left out.
  for (const auto& [c, e] : FEtatsConnexions)
    if (MexEstAutorise(e.Statut) && e.VerrouModeExclusif &&
        e.DateMiseVerrouModeExclusif.Valeur != 0 &&
        e.DateMiseVerrouModeExclusif.Valeur < ADateLimite.Valeur)
      r.push_back({c, e.VersionProcess.EnChaine(u"."), e.Poste, e.DateMiseVerrouModeExclusif});
  return r;
}

void TGestionEtatModeExclusifServeur::AjouterVerrouilleur(const void* AVerrouilleur) {
  // The pointer serves only as an identity and is not dereferenced. The same locker added twice is
  // held twice and must be removed twice.
  FVerrouilleurs.push_back(AVerrouilleur);
  RecalculerEtatGlobal(false, true);
}

void TGestionEtatModeExclusifServeur::RetirerVerrouilleur(const void* AVerrouilleur) {
  auto it = std::find(FVerrouilleurs.begin(), FVerrouilleurs.end(), AVerrouilleur);
  // Removes one occurrence at most, and an unknown pointer changes nothing. The lock falls only if
  // no other locker and no authorised connection keeps it.
  if (it != FVerrouilleurs.end()) FVerrouilleurs.erase(it);
  RecalculerEtatGlobal(false, true);
}

bool TGestionEtatModeExclusifServeur::AccorderModeExclusif(bool AModeExclusif,
                                                           int32_t AIdentConnexion) {
  // Only entering looks at the global state: one holder at a time, and none while the lock is on.
  // A release must pass even when the lock is set.
  if (AModeExclusif && (FModeExclusif || FVerrouModeExclusif)) return false;
  auto it = FEtatsConnexions.find(AIdentConnexion);
  if (it == FEtatsConnexions.end()) return false;
  TypeEtatModeExclusif& e = it->second;
  // This bound applies to leaving as well, which is why a connection that loses its rights is
  // released directly in SurChangementsClientsConnectes and not through here.
  if (e.Statut > AutoriseModifRestreinte || e.ModeExclusif == AModeExclusif) return false;
  e.ModeExclusif = AModeExclusif;
  // Set before the notifications, which carry these two values. A release leaves them in place, so
  // the last holder can still be named afterwards; TLibererModeExclusif depends on it.
  if (AModeExclusif) {
    FIdentClientDemandeur = AIdentConnexion;
    FIdentUtilisateurDemandeur = e.IdentUtilisateur;
  }
  return true;
}

bool TGestionEtatModeExclusifServeur::AccorderVerrouModeExclusif(bool AVerrou,
                                                                 int32_t AIdentConnexion) {
  // Read once, so that all the connections locked by one call bear the same date; unlocking puts
  // back the default date.
  const TDateTime LDate = AVerrou ? FHorloge() : TDateTime();
  if (AIdentConnexion == 0) {
    // Connection 0 means all authorised clients, HTTP servers and web services that asked for the
    // published base. Other rows keep their lock as it was.
    for (auto& [c, e] : FEtatsConnexions)
      if (MexEstAutorise(e.Statut) &&
          (e.GenreProcess == GP_Client || e.GenreProcess == GP_ServeurHttp ||
           e.GenreProcess == GP_ServiceWeb) &&
          e.GenreBaseDemandee == GBD_BasePubliee) {
        // Written without comparing, so a connection that was already locked gets a new date and
        // its lock starts ageing again.
        e.VerrouModeExclusif = AVerrou;
        e.DateMiseVerrouModeExclusif = LDate;
      }
    // True even if no row matched, so the notification and the recomputation follow anyway.
    return true;
  }
  auto it = FEtatsConnexions.find(AIdentConnexion);
  // A repeated lock on one connection is refused and keeps its first date. The status is not
  // tested, so a lock can still be lifted from a connection that has just lost its authorisation.
  if (it == FEtatsConnexions.end() || it->second.VerrouModeExclusif == AVerrou) return false;
  it->second.VerrouModeExclusif = AVerrou;
  it->second.DateMiseVerrouModeExclusif = LDate;
  return true;
}

// Everyone is reached through the registered interlocutor, a single connection through one made
// for it. The result is null when there is no manager or the server has been released, and the
// senders then do nothing.
IPtr<IInterlocuteur> TGestionEtatModeExclusifServeur::GetInterlocuteurNotification(
    bool ATous, int32_t AIdentConnexion) {
  IPtr<IInterlocuteur> i;
  if (ATous) {
    if (IPtr<IGestionnaireInterlocuteurs> g = GetGestionnaireInterlocuteurs())
      g->ChercherInterlocuteur(KIdentInterlocuteurCommandesModification, i);
  } else if (FServeur) {
    CreerInterlocuteurClientUnique(KIdentInterlocuteurCommandesModification,
                                   IPtr<ICommuniquantReseau>(FServeur), TCP, i, AIdentConnexion);
  }
  return i;
}

void TGestionEtatModeExclusifServeur::NotifierModeExclusifModifie(
    const IPtr<IInterlocuteur>& AInterlocuteur, bool AModeExclusif, int32_t AGenreProcess,
    int32_t AIdentConnexion) {
  // The connection concerned hears of its own change first; the global change that results is
  // notified afterwards.
  TGestionEtatModeExclusif::NotifierModeExclusifModifie(AInterlocuteur, AModeExclusif,
                                                        AGenreProcess, AIdentConnexion);
  // Limited to the client kind because the recomputation itself calls back with the server kind:
  // without the test each global change would start another recomputation.
  if (AGenreProcess == KMexClient) RecalculerEtatGlobal(true, false);
}

void TGestionEtatModeExclusifServeur::NotifierVerrouModeExclusifModifie(
    const IPtr<IInterlocuteur>& AInterlocuteur, bool AVerrou, int32_t AGenreProcess,
    int32_t AIdentConnexion) {
  TGestionEtatModeExclusif::NotifierVerrouModeExclusifModifie(AInterlocuteur, AVerrou,
                                                              AGenreProcess, AIdentConnexion);
  // Only the lock is recomputed here, as only the mode is in the method above.
  if (AGenreProcess == KMexClient) RecalculerEtatGlobal(false, true);
}

// Rebuilds the global state from the rows, and drops those whose connection has gone. Each
// argument chooses whether the mode or the lock is then applied.
void TGestionEtatModeExclusifServeur::RecalculerEtatGlobal(bool AMode, bool AVerrou) {
  bool LMode = false, LVerrou = false;
  // A copy: the journal and the notifications below may re-enter.
  const std::map<int32_t, TypeEtatModeExclusif> LEtats = FEtatsConnexions;
  for (const auto& [c, e] : LEtats) {
    // The row is erased from the real map while the loop runs on the copy, so the iteration stays
    // valid. It comes before the trace, whose last value is the number of rows left.
    if (FServeur && !FServeur->ServeurTcp()->ClientConnecteDIdent(c)) {
      FEtatsConnexions.erase(c);
      TracerEvenementTcp(Charger(RS_ClientDeconnecteModeExclusif),
                         {TexteGenreProcess(e.GenreProcess), c, e.Poste,
                          static_cast<int>(FEtatsConnexions.size())});
      continue;
    }
    // A row without authorisation is kept but weighs nothing: its mode or lock does not hold the
    // others.
    if (!MexEstAutorise(e.Statut)) continue;
    LMode = LMode || e.ModeExclusif;
    LVerrou = LVerrou || e.VerrouModeExclusif;
  }
  // With rows 3 and 7 and only 7 in the mode, LMode is true and the server enters it; once 7
  // leaves, LMode is false and the server leaves too. No difference means no notification.
  if (AMode) ChangerModeExclusif(LMode, KMexServeur, 0);
  // A registered locker keeps the lock on even with no connection at all.
  if (AVerrou) ChangerVerrouModeExclusif(LVerrou || !FVerrouilleurs.empty(), KMexServeur, 0);
}

// Copies only what describes the client. The mode, the lock and its date are not touched, so a
// modified connection keeps what it holds.
void TGestionEtatModeExclusifServeur::RemplirEtat(const TypeClientIP& AClient,
                                                  TypeEtatModeExclusif& AEtat) const {
  AEtat.Statut = AClient.Statut;
  AEtat.GenreProcess = AClient.GenreClient;
  AEtat.VersionProcess = AClient.Version;
  AEtat.Poste = PosteDeClient(AClient);
  AEtat.GenreBaseDemandee = AClient.GenreBaseDemandee;
  AEtat.IdentUtilisateur = AClient.IdentUtilisateur;
}

void TGestionEtatModeExclusifServeur::SurChangementActivationTcp(bool) {
  // Done on activation as on deactivation: rows belong to one period of activity, and creations
  // fill the table again.
  FEtatsConnexions.clear();
}

void TGestionEtatModeExclusifServeur::SurChangementsClientsConnectes(
    uint32_t, TypeGenreChangementTableCommunication AGenre,
    const TypeTableauInfosConnexions& AConnexions) {
  // Without the server the records behind the identifiers cannot be read.
  if (!FServeur) return;
  switch (AGenre) {
    case GCTC_Creation:
      for (const TypeInfosConnexion& k : AConnexions) {
        const TypeClientIP* c = FServeur->ServeurTcp()->ClientConnecteDIdent(k.IdentConnexion);
        // The event carries identifiers only, and the connection may have left the server's table
        // by the time its record is looked up.
        if (!c) continue;
        TypeEtatModeExclusif e;
        RemplirEtat(*c, e);
        // Replaces any row left under the same identifier, with its mode and lock.
        FEtatsConnexions[k.IdentConnexion] = e;
      }
      break;
    case GCTC_Modification:
      for (const TypeInfosConnexion& k : AConnexions) {
        auto it = FEtatsConnexions.find(k.IdentConnexion);
        // A modification does not create a row; only a creation does.
        if (it == FEtatsConnexions.end()) continue;
        const TypeClientIP* c = FServeur->ServeurTcp()->ClientConnecteDIdent(k.IdentConnexion);
        if (!c) continue;
        // Must be read before RemplirEtat overwrites the status, or the change of authorisation
        // would go unseen.
        const bool LAvant = MexEstAutorise(it->second.Statut);
        RemplirEtat(*c, it->second);
        const bool LApres = MexEstAutorise(it->second.Statut);
        // A connection that becomes authorised was not there for the earlier broadcasts, so it is
        // told the current mode and lock, alone and as changes of the server. Nothing is sent for
        // a state that is false.
        if (!LAvant && LApres)
          if (IPtr<IGestionModeExclusifServeur> g = GetGestionModeExclusifServeur()) {
            if (FModeExclusif)
              g->EnvoyerNotificationModeExclusif(
                  GetInterlocuteurNotification(false, k.IdentConnexion), true,
                  FModificationsValidees, FAction, FIdentClientDemandeur,
                  FIdentUtilisateurDemandeur, KMexServeur, 0);
            if (FVerrouModeExclusif)
              g->EnvoyerNotificationVerrou(GetInterlocuteurNotification(false, k.IdentConnexion),
                                           true, KMexServeur, 0);
          }
        if (LAvant != LApres) {
          // A connection that loses its authorisation loses its mode too,
          // whatever its new status (the grant would refuse it).
          auto e = FEtatsConnexions.find(k.IdentConnexion);
          // The row is searched again because the sends above may have come back into this object
          // and changed the map.
          if (e != FEtatsConnexions.end() && e->second.ModeExclusif) {
            // Cleared by hand, then notified as a normal change, which also makes the server
            // recompute its global mode.
            e->second.ModeExclusif = false;
            NotifierModeExclusifModifie(GetInterlocuteurNotification(false, k.IdentConnexion),
                                        false, KMexClient, k.IdentConnexion);
          }
          // Any change of authorisation, gained or lost, lifts the connection's lock. If it had
          // none, the call changes nothing.
          ChangerVerrouModeExclusif(false, KMexClient, k.IdentConnexion);
        }
      }
      break;
    case GCTC_Suppression: {
      // All the rows go before the single recomputation, so it sees only the connections that
      // remain. A holder that disconnects thus releases the mode for the others.
      for (const TypeInfosConnexion& k : AConnexions) FEtatsConnexions.erase(k.IdentConnexion);
      if (!AConnexions.empty()) RecalculerEtatGlobal(true, true);
      break;
    }
    default:
      break;
  }
}

// --- The orders.

void TDemanderModeExclusif::SerialiserParametres(IFormatter* AFormateur) {
  TCommandeReseau::SerialiserParametres(AFormateur);
  // The order of writing is the format: DeserialiserParametres must read the same fields in the
  // same sequence, after those of the base.
  AFormateur->EcrireCardinal(FAction);
}

void TDemanderModeExclusif::DeserialiserParametres(IFormatter* AFormateur) {
  TCommandeReseau::DeserialiserParametres(AFormateur);
  uint8_t a = 0;
  // An unknown action is only noted here; DoExecuter refuses it before touching any state.
  FHorsLimites = !MexLireEnumere(AFormateur, KDerniereActionExclusive, a);
  FAction = static_cast<TypeActionExclusive>(a);
}

void TDemanderModeExclusif::SerialiserReponse(IFormatter* AFormateur,
                                              TCustomFormatSerialisation* AContexte) {
  TCommandeReseau::SerialiserReponse(AFormateur, AContexte);
  AFormateur->EcrireBooleen(FAccorde);
}

void TDemanderModeExclusif::DeserialiserReponse(IFormatter* AFormateur,
                                                TCustomFormatSerialisation* AContexte) {
  TCommandeReseau::DeserialiserReponse(AFormateur, AContexte);
  MexLu(AFormateur->LireBooleen(FAccorde));
}

void TDemanderModeExclusif::DoExecuter(IPtr<IResultat>& AResultat) {
  AResultat = nullptr;
  MexRefuserHorsLimites(FHorsLimites);
  IPtr<IManipulationEtatModeExclusif> m = GetManipulationEtatModeExclusif();
  if (!m) throw Exception(Charger(RS_PasDeGestionnaireEtatModeExclusif));
  // The connection is the one the order arrived on and not a parameter, so a client can ask only
  // for itself.
  FAccorde = m->ChangerModeExclusif(true, KMexClient, MexConnexionArrivee());
  // After the grant: its notifications carry the previous holder's values.
  if (FAccorde) {
    m->SetAction(FAction);
    // A new hold starts unvalidated, which is what lets TLibererModeExclusif record its own
    // FValider later.
    m->SetModificationsValidees(false);
  }
}

TS_DECLARER_CLASSE_SERIALISABLE(TDemanderModeExclusif);

void TLibererModeExclusif::SerialiserParametres(IFormatter* AFormateur) {
  TCommandeReseau::SerialiserParametres(AFormateur);
  AFormateur->EcrireCardinal(FAction);
  AFormateur->EcrireBooleen(FValider);
}

void TLibererModeExclusif::DeserialiserParametres(IFormatter* AFormateur) {
  TCommandeReseau::DeserialiserParametres(AFormateur);
  uint8_t a = 0;
  FHorsLimites = !MexLireEnumere(AFormateur, KDerniereActionExclusive, a);
  FAction = static_cast<TypeActionExclusive>(a);
  // Read even when the action is out of range, so the stream is left at the end of the parameters.
  MexLu(AFormateur->LireBooleen(FValider));
}

void TLibererModeExclusif::SerialiserReponse(IFormatter* AFormateur,
                                             TCustomFormatSerialisation* AContexte) {
  TCommandeReseau::SerialiserReponse(AFormateur, AContexte);
  AFormateur->EcrireBooleen(FLibere);
}

void TLibererModeExclusif::DeserialiserReponse(IFormatter* AFormateur,
                                               TCustomFormatSerialisation* AContexte) {
  TCommandeReseau::DeserialiserReponse(AFormateur, AContexte);
  MexLu(AFormateur->LireBooleen(FLibere));
}

void TLibererModeExclusif::DoExecuter(IPtr<IResultat>& AResultat) {
  AResultat = nullptr;
  MexRefuserHorsLimites(FHorsLimites);
  IPtr<IManipulationEtatModeExclusif> m = GetManipulationEtatModeExclusif();
  IPtr<IConsultationEtatModeExclusif> c = GetExtensionTypee<IConsultationEtatModeExclusif>();
  // Both views are needed: one changes the state, the other tells who holds the mode and whether
  // changes were validated.
  if (!m || !c) throw Exception(Charger(RS_PasDeGestionnaireEtatModeExclusif));
  const int32_t LConnexion = MexConnexionArrivee();
  // Only the holder may leave: anyone else changes nothing.
  FLibere = false;
  if (!c->DetientModeExclusif(LConnexion)) return;
  // A validation already recorded is not undone by a release with FValider false. This and the
  // action are set before the change because its notifications carry them.
  if (!c->ModificationsValidees()) m->SetModificationsValidees(FValider);
  m->SetAction(FAction);
  FLibere = m->ChangerModeExclusif(false, KMexClient, LConnexion);
  if (!FLibere) return;
  // Still the connection that just left, since a release does not clear it.
  const int32_t LDetenteur = c->GetIdentClientDemandeur();
  if (FValider) {
    // Everyone eligible is locked, then the holder is freed. With connections 3, 5 and 8 and a
    // release by 3, locks remain on 5 and 8; in the other order 3 would be locked again. The
    // global lock stays on as long as one of them remains.
    m->ChangerVerrouModeExclusif(true, KMexClient, 0);
    m->ChangerVerrouModeExclusif(false, KMexClient, LDetenteur);
  } else {
    // Changes given up concern the holder alone, so only that connection is locked.
    m->ChangerVerrouModeExclusif(true, KMexClient, LDetenteur);
  }
}

TS_DECLARER_CLASSE_SERIALISABLE(TLibererModeExclusif);

void TNotifierChangementModeExclusif::SerialiserParametres(IFormatter* AFormateur) {
  TCommandeReseau::SerialiserParametres(AFormateur);
  AFormateur->EcrireCardinal(FGenreProcess);
  // Signed identifiers travel as unsigned values of the same 32 bits, and the reader casts them
  // back.
  AFormateur->EcrireCardinal(static_cast<uint32_t>(FIdentConnexion));
  AFormateur->EcrireBooleen(FModeExclusif);
  AFormateur->EcrireBooleen(FModificationsValidees);
  AFormateur->EcrireCardinal(FAction);
  AFormateur->EcrireCardinal(static_cast<uint32_t>(FIdentClientDemandeur));
  AFormateur->EcrireCardinal(FIdentUtilisateurDemandeur);
}

void TNotifierChangementModeExclusif::DeserialiserParametres(IFormatter* AFormateur) {
  TCommandeReseau::DeserialiserParametres(AFormateur);
  uint8_t g = 0, a = 0;
  uint32_t c = 0, d = 0;
  bool LValide = MexLireEnumere(AFormateur, GP_ServiceWeb, g);
  MexLu(AFormateur->LireCardinal(c));
  MexLu(AFormateur->LireBooleen(FModeExclusif));
  MexLu(AFormateur->LireBooleen(FModificationsValidees));
  // The reading stands to the left of the && so that it takes place even after an invalid process
  // kind; the other way round it would be skipped and every later field read from the wrong place.
  LValide = MexLireEnumere(AFormateur, KDerniereActionExclusive, a) && LValide;
  MexLu(AFormateur->LireCardinal(d));
  MexLu(AFormateur->LireCardinal(FIdentUtilisateurDemandeur));
  FHorsLimites = !LValide;
  FGenreProcess = static_cast<TypeGenreProcess>(g);
  FIdentConnexion = static_cast<int32_t>(c);
  FAction = static_cast<TypeActionExclusive>(a);
  FIdentClientDemandeur = static_cast<int32_t>(d);
}

void TNotifierChangementModeExclusif::DoExecuter(IPtr<IResultat>& AResultat) {
  AResultat = nullptr;
  MexRefuserHorsLimites(FHorsLimites);
  IPtr<IManipulationEtatModeExclusif> m = GetManipulationEtatModeExclusif();
  if (!m) throw Exception(Charger(RS_PasDeGestionnaireEtatModeExclusif));
  // Here the details come before the change, because the local subscribers told by
  // ChangerModeExclusif receive them as arguments.
  m->SetModificationsValidees(FModificationsValidees);
  m->SetAction(FAction);
  m->SetIdentClientDemandeur(FIdentClientDemandeur);
  m->SetIdentUtilisateurDemandeur(FIdentUtilisateurDemandeur);
  // The kind and connection are those the sender used, so a server change sets this side's global
  // state and a client change goes through AccorderModeExclusif.
  m->ChangerModeExclusif(FModeExclusif, FGenreProcess, FIdentConnexion);
}

TS_DECLARER_CLASSE_SERIALISABLE(TNotifierChangementModeExclusif);

void TNotifierChangementVerrouModeExclusif::SerialiserParametres(IFormatter* AFormateur) {
  TCommandeReseau::SerialiserParametres(AFormateur);
  AFormateur->EcrireCardinal(FGenreProcess);
  AFormateur->EcrireCardinal(static_cast<uint32_t>(FIdentConnexion));
  AFormateur->EcrireBooleen(FVerrou);
}

void TNotifierChangementVerrouModeExclusif::DeserialiserParametres(IFormatter* AFormateur) {
  TCommandeReseau::DeserialiserParametres(AFormateur);
  uint8_t g = 0;
  uint32_t c = 0;
  // Here the only enumeration comes first, so its result can be stored at once and the other
  // fields are still read.
  FHorsLimites = !MexLireEnumere(AFormateur, GP_ServiceWeb, g);
  MexLu(AFormateur->LireCardinal(c));
  MexLu(AFormateur->LireBooleen(FVerrou));
  FGenreProcess = static_cast<TypeGenreProcess>(g);
  FIdentConnexion = static_cast<int32_t>(c);
}

void TNotifierChangementVerrouModeExclusif::DoExecuter(IPtr<IResultat>& AResultat) {
  AResultat = nullptr;
  MexRefuserHorsLimites(FHorsLimites);
  IPtr<IManipulationEtatModeExclusif> m = GetManipulationEtatModeExclusif();
  if (!m) throw Exception(Charger(RS_PasDeGestionnaireEtatModeExclusif));
  // A notification repeating the state already known changes nothing and is not passed on to the
  // subscribers.
  m->ChangerVerrouModeExclusif(FVerrou, FGenreProcess, FIdentConnexion);
}

TS_DECLARER_CLASSE_SERIALISABLE(TNotifierChangementVerrouModeExclusif);

// Derived classes count as well as the two notification classes themselves.
bool EstNotificationModeExclusif(const TClasse& AClasse) {
  return AClasse.HeriteDe(TNotifierChangementModeExclusif::ClasseStatique()) ||
         AClasse.HeriteDe(TNotifierChangementVerrouModeExclusif::ClasseStatique());
}

// --- Lookups.

IPtr<IManipulationEtatModeExclusif> GetManipulationEtatModeExclusif() {
  // Null when no such extension is registered; the orders turn that into an exception.
  return GetExtensionTypee<IManipulationEtatModeExclusif>();
}

IPtr<IGestionModeExclusifServeur> GetGestionModeExclusifServeur() {
  // Null is an ordinary case here: the state changes and nothing is sent over the network.
  return GetExtensionTypee<IGestionModeExclusifServeur>();
}

IPtr<ITraceurEvenementsTcp> GetTraceurEvenementsTcp() {
  return GetExtensionTypee<ITraceurEvenementsTcp>();
}

void TracerEvenementTcp(UStringView AFormat, std::initializer_list<TArgFormat> AArgs) {
  // Tracing is optional: without a tracer the event is dropped and the caller is not disturbed.
  if (IPtr<ITraceurEvenementsTcp> t = GetTraceurEvenementsTcp()) t->Tracer(AFormat, AArgs);
}

}  // namespace tessaron
