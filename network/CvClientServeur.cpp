// The common protocol object of client and server.
#include "network/CvClientServeur.h"

#include <algorithm>

#include "database/NotificationBaseUtilisateurs.h"
#include "foundation/noyau/ConversionMemorisee.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/I_MessageSimple.h"
#include "foundation/objets/MetaInfo.h"
#include "foundation/serialisation/Resultat.h"
#include "foundation/systeme/BoucleMessages.h"
#include "network/TraitementOrdreReseau.h"
#include "service/base/ApplicationCommuneCorva.h"

namespace tessaron {

namespace {

// The interlocutor registered under that number, or nil.
IPtr<IInterlocuteur> CvcsInterlocuteur(int32_t AIdentifiant) {
  IPtr<IInterlocuteur> i;
  IPtr<IGestionnaireInterlocuteurs> g = GetGestionnaireInterlocuteurs();
  if (g && AIdentifiant >= 0) g->ChercherInterlocuteur(static_cast<uint32_t>(AIdentifiant), i);
  return i;
}

IPtr<IContexteSerialisation> CvcsContexte(const IPtr<IInterlocuteur>& AInterlocuteur) {
  return AInterlocuteur ? AInterlocuteur->GetContexteSerialisation() : nullptr;
}

int32_t CvcsIdentifiant(const IPtr<IInterlocuteur>& AInterlocuteur) {
  return AInterlocuteur ? static_cast<int32_t>(AInterlocuteur->GetTypeDeClient()) : 0;
}

}  // namespace

UString TexteErreurSocket(TErrorEvent AEvenement) {
  switch (AEvenement) {
    case eeGeneral:
      return Charger(RS_ErreurGenerale);
    case eeSend:
      return Charger(RS_ErreurEnvoi);
    case eeReceive:
      return Charger(RS_ErreurLecture);
    case eeDisconnect:
      return Charger(RS_ErreurFermetureConnexion);
    case eeAccept:
      return Charger(RS_ProblemeAcceptationConnexion);
    case eeConnect:
    case eeLookup:
      return Charger(RS_ConnexionImpossible);
  }
  return Charger(RS_ErreurInconnue);
}

TCvClientServeur::TCvClientServeur() : TObjetInterfacable(true) {
  AbonnerChangementServeursDonnees(
      PtrMethode<&TCvClientServeur::SurChangementServeurDonnees>(this));
  AbonnerChangementServeursSecondaires(
      PtrMethode<&TCvClientServeur::SurChangementServeurSecondaire>(this));
  AbonnerChangementUtilisateurs(PtrMethode<&TCvClientServeur::SurChangementUtilisateur>(this));
  AbonnerChangementGroupesUtilisateurs(
      PtrMethode<&TCvClientServeur::SurChangementGroupeUtilisateurs>(this));
  AbonnerChangementAffectationsUtilisateurs(
      PtrMethode<&TCvClientServeur::SurChangementAffectationUtilisateur>(this));
}

TCvClientServeur::~TCvClientServeur() {
  for (TCommunicationIp* t : {static_cast<TCommunicationIp*>(FCommunicationUdp.get()),
                              static_cast<TCommunicationIp*>(FCommunicationTcp.get())}) {
    if (!t) continue;
    try {
      t->Desactiver(MDA_Aucun, false);
    } catch (const Exception&) {
      // Destruction goes on.
    }
    t->SurActivation = nullptr;
    t->SurDesactivation = nullptr;
  }
  if (FCommunicationTcp) {
    FCommunicationTcp->SurConnexion = nullptr;
    FCommunicationTcp->SurDeconnexion = nullptr;
    FCommunicationTcp->SurCommunicationPrete = nullptr;
    FCommunicationTcp->OnDeconnexionApplicatif = nullptr;
    FCommunicationTcp->SurErreurSocket = nullptr;
  }
  FCommunicationTcp.reset();
  FCommunicationUdp.reset();
  DesabonnerChangementServeursDonnees(
      PtrMethode<&TCvClientServeur::SurChangementServeurDonnees>(this));
  DesabonnerChangementServeursSecondaires(
      PtrMethode<&TCvClientServeur::SurChangementServeurSecondaire>(this));
  DesabonnerChangementUtilisateurs(PtrMethode<&TCvClientServeur::SurChangementUtilisateur>(this));
  DesabonnerChangementGroupesUtilisateurs(
      PtrMethode<&TCvClientServeur::SurChangementGroupeUtilisateurs>(this));
  DesabonnerChangementAffectationsUtilisateurs(
      PtrMethode<&TCvClientServeur::SurChangementAffectationUtilisateur>(this));
  FPortUdpInitial.clear();
  FPortTcpInitial.clear();
  FOrdresEnAttente.clear();
}

// --- Transports.

void TCvClientServeur::SetCommunicationUdp(std::unique_ptr<TCommunicationIp> A) {
  FCommunicationUdp = std::move(A);
  if (FCommunicationUdp) BrancherCommunicationUdp();
}

void TCvClientServeur::SetCommunicationTcp(std::unique_ptr<TCommunicationTcp> A) {
  FCommunicationTcp = std::move(A);
  if (FCommunicationTcp) BrancherCommunicationTcp();
}

void TCvClientServeur::BrancherCommunicationUdp() {
  FCommunicationUdp->SurActivation = [this](TCommunicationIp* t) { SurActivationUdp(t); };
  FCommunicationUdp->SurDesactivation = [this](TCommunicationIp* t) { SurDesactivationUdp(t); };
}

void TCvClientServeur::BrancherCommunicationTcp() {
  TCommunicationTcp& t = *FCommunicationTcp;
  t.SurActivation = [this](TCommunicationIp* s) { SurActivationTcp(s); };
  t.SurDesactivation = [this](TCommunicationIp* s) { SurDesactivationTcp(s); };
  t.SurConnexion = [this](TCommunicationTcp* s, int32_t c, int32_t cs) { SurConnexion(s, c, cs); };
  t.SurDeconnexion = [this](TCommunicationTcp* s, int32_t c, int32_t cs) {
    SurDeconnexion(s, c, cs);
  };
  t.SurCommunicationPrete = [this](TCommunicationTcp* s, int32_t l, int32_t d, int32_t sd,
                                   int32_t a) { SurCommunicationPrete(s, l, d, sd, a); };
  t.OnDeconnexionApplicatif = [this](TCommunicationTcp* s, int32_t c,
                                     TypeModeDeconnexionApplicatif m,
                                     double d) { SurDeconnexionApplicatif(s, c, m, d); };
  t.SurSuppressionInfosDistant = [](int32_t, int32_t) {};
  // The transport reports errors without their kind.
  t.SurErreurSocket = [this](TCommunicationTcp* s, TIdSocket k, int& c) {
    SurErreurSocket(s, k, eeGeneral, c);
  };
}

// --- Service.

bool TCvClientServeur::QueryActivation(TypeContexteActivation& AContexte) {
  Evenement<TEvenementQueryActivation>()->GetInvocateur()(AContexte);
  return true;
}

bool TCvClientServeur::QueryDesactivation(TypeContexteDesactivation& AContexte) {
  Evenement<TEvenementQueryDesactivation>()->GetInvocateur()(AContexte);
  return true;
}

void TCvClientServeur::Activer(TypeContexteActivation& AContexte, bool AForcer) {
  if (AContexte.Protocoles.EstVide()) AContexte.Protocoles = {UDP, TCP};
  const bool LUdp = AContexte.Protocoles.Contient(UDP) && FCommunicationUdp;
  const bool LTcp = AContexte.Protocoles.Contient(TCP) && FCommunicationTcp;
  if (!(LUdp && !FCommunicationUdp->Actif()) && !(LTcp && !FCommunicationTcp->Actif())) return;
  try {
    if (!AForcer && !QueryActivation(AContexte)) return;
    auto LEvenement = Evenement<TEvenementChangementActivation>()->GetInvocateur();
    LEvenement(ECA_Pre, true);
    if (LUdp && !FCommunicationUdp->Actif() && !FCommunicationUdp->Activer(true)) return;
    if (LTcp && !FCommunicationTcp->Actif() && !FCommunicationTcp->Activer(true)) {
      if (LUdp) FCommunicationUdp->Desactiver(MDA_Aucun, true);
      return;
    }
    LEvenement(ECA_Post, true);
  } catch (...) {
    try {
      TypeContexteDesactivation LContexte;
      LContexte.Init({}, MDA_Aucun, false);
      Desactiver(LContexte, true);
    } catch (...) {
      // The first failure is the one reported.
    }
    throw;
  }
}

void TCvClientServeur::Desactiver(TypeContexteDesactivation& AContexte, bool AForcer) {
  if (AContexte.Protocoles.EstVide()) AContexte.Protocoles = {UDP, TCP};
  const bool LUdp = AContexte.Protocoles.Contient(UDP) && FCommunicationUdp;
  const bool LTcp = AContexte.Protocoles.Contient(TCP) && FCommunicationTcp;
  if (!(LUdp && FCommunicationUdp->Actif()) && !(LTcp && FCommunicationTcp->Actif())) return;
  if (!AForcer && !QueryDesactivation(AContexte)) return;
  auto LEvenement = Evenement<TEvenementChangementActivation>()->GetInvocateur();
  LEvenement(ECA_Pre, false);
  if (LUdp) FCommunicationUdp->Desactiver(AContexte.Motif, true);
  if (LTcp) FCommunicationTcp->Desactiver(AContexte.Motif, true);
  LEvenement(ECA_Post, false);
}

void TCvClientServeur::ReinitialiserPorts() {
  for (TCommunicationIp* t : {static_cast<TCommunicationIp*>(FCommunicationUdp.get()),
                              static_cast<TCommunicationIp*>(FCommunicationTcp.get())}) {
    if (!t) continue;
    t->SetPortLocal(u"0");
    t->SetPortDistant(u"0");
  }
}

void TCvClientServeur::SetGenreApplication(TypeGenreProcess A) {
  if (FCommunicationUdp) FCommunicationUdp->SetGenreApplication(A);
  if (FCommunicationTcp) FCommunicationTcp->SetGenreApplication(A);
  FGenreApplication = A;
}

void TCvClientServeur::SetGenreProduit(uint32_t A) {
  if (FCommunicationUdp) FCommunicationUdp->SetGenreProduit(A);
  if (FCommunicationTcp) FCommunicationTcp->SetGenreProduit(A);
  FGenreProduit = A;
}

void TCvClientServeur::SetPortDistantUdp(const UString& A) {
  if (FCommunicationUdp) FCommunicationUdp->SetPortDistant(A);
}

void TCvClientServeur::SetPortDistantTcp(const UString& A) {
  if (FCommunicationTcp) FCommunicationTcp->SetPortDistant(A);
}

// --- Sending.

void TCvClientServeur::Envoyer(TypeDefinitionProtocole AProtocole,
                               const TypeInfosEchange& AInfosEchange, int32_t AAutorisations,
                               TOrdreReseau& AOrdre, bool AAttente) {
  TCommunicationIp* t = AProtocole == UDP ? FCommunicationUdp.get()
                        : AProtocole == TCP
                            ? static_cast<TCommunicationIp*>(FCommunicationTcp.get())
                            : nullptr;
  if (!t) return;
  const IPtr<IInterlocuteur>& i = AOrdre.Interlocuteur();
  EnvoyerOrdreObjet(*t, AInfosEchange, AOrdre, AAutorisations, CvcsIdentifiant(i), AAttente,
                    CvcsContexte(i));
}

void TCvClientServeur::EnvoyerAsynchrone(TypeDefinitionProtocole AProtocole,
                                         const TypeInfosEchange& AInfosEchange,
                                         int32_t AAutorisations, TOrdreReseau* AOrdre,
                                         IPtr<IResultat>& AErreur) {
  AErreur = nullptr;
  if (!AOrdre) return;
  if (AvecOrdresEnAttente() && AOrdre->AttendReponse())
    FOrdresEnAttente.push_back({MEO_Asynchrone, AOrdre});
  Envoyer(AProtocole, AInfosEchange, AAutorisations, *AOrdre, AOrdre->AttendReponse());
}

bool TCvClientServeur::OrdreSynchroneEnAttente() const {
  return std::any_of(FOrdresEnAttente.begin(), FOrdresEnAttente.end(),
                     [](const TInfosOrdreEnAttente& o) { return o.FMode == MEO_Synchrone; });
}

void TCvClientServeur::EnvoyerSynchrone(TypeDefinitionProtocole AProtocole,
                                        const TypeInfosEchange& AInfosEchange,
                                        int32_t AAutorisations, TOrdreReseau* AOrdre,
                                        IPtr<IResultat>& AErreur) {
  AErreur = nullptr;
  if (!AOrdre || TBoucleMessages::Principale().EstTermine()) return;
  Evenement<TEvenementDebugAvantEnvoiOrdreSynchrone>()->GetInvocateur()();
  if (OrdreSynchroneEnAttente()) {
    UString LPremier = u"????";
    for (const auto& o : FOrdresEnAttente)
      if (o.FMode == MEO_Synchrone && o.FOrdre) {
        LPremier = o.FOrdre->GetNomOrdre();
        break;
      }
    AErreur = Nouveau<TErreur>(Format(RS_ConflitOrdresReseau, {LPremier, AOrdre->GetNomOrdre()}));
    return;
  }
  if (FOrdreSynchroneEnCours) {
    AErreur =
        Nouveau<TErreur>(Format(RS_ConflitOrdresReseau, {UString(u"????"), AOrdre->GetNomOrdre()}));
    return;
  }
  FOrdreSynchroneEnCours = true;
  try {
    if (AvecOrdresEnAttente()) FOrdresEnAttente.push_back({MEO_Synchrone, AOrdre});
    FReponse.clear();
    AvantEnvoiOrdreSynchrone();
    FTailleReponse = 0;
    Envoyer(AProtocole, AInfosEchange, AAutorisations, *AOrdre, true);
    const bool LActif = AProtocole == UDP ? EstActifUdp() : AProtocole == TCP && EstActifTcp();
    if (LActif) AttendreReponse();
    if (FReponse.empty() || FTailleReponse == 0) throw Exception(Charger(RS_PerteConnexion));
    const std::vector<uint8_t> LReponse = std::move(FReponse);
    FReponse.clear();
    FTailleReponse = 0;
    const TypeChaineCourte128 LNom(AOrdre->GetNomOrdre());
    try {
      LireReponseOrdre(*AOrdre, LNom, LReponse.data(), static_cast<uint32_t>(LReponse.size()),
                       CvcsContexte(AOrdre->Interlocuteur()));
    } catch (const EExceptionSerialisable&) {
      throw Exception(
          Format(RS_ReponseInattendueServeur, {UString(u"????"), AOrdre->GetNomOrdre()}));
    }
    AErreur = AOrdre->Resultat();
  } catch (...) {
    FReponse.clear();
    FTailleReponse = 0;
    ApresEnvoiOrdreSynchrone();
    FOrdreSynchroneEnCours = false;
    throw;
  }
  ApresEnvoiOrdreSynchrone();
  FOrdreSynchroneEnCours = false;
}

void TCvClientServeur::AttendreReponse() {
  FFinAttente = false;
  TBoucleMessages& b = TBoucleMessages::Principale();
  while (!FFinAttente && !b.EstTermine()) b.TraiterUnMessage();
}

void TCvClientServeur::RecevoirReponseSynchrone(const uint8_t* AOctets, uint32_t ATaille) {
  FReponse.assign(AOctets, AOctets + ATaille);
  FTailleReponse = ATaille;
  FFinAttente = true;
}

void TCvClientServeur::RepondreOrdre(TypeDefinitionProtocole AProtocole, TOrdreReseau& AOrdre,
                                     int32_t AIdentConnexion) {
  const IPtr<IContexteSerialisation> LContexte = CvcsContexte(AOrdre.Interlocuteur());
  std::vector<uint8_t> o;
  UString LNom = AOrdre.GetNomOrdre();
  try {
    o = SerialiserObjetReponse(AOrdre, LContexte);
  } catch (const Exception& e) {
    IPtr<TOrdreDeclencherException> x =
        Nouveau<TOrdreDeclencherException>(AOrdre.Interlocuteur(), e);
    o = SerialiserObjetReponse(*x, LContexte);
    LNom = x->GetNomOrdre();
  }
  const TypeChaineCourte128 LNomCourt(LNom);
  if (AProtocole == UDP && FCommunicationUdp)
    FCommunicationUdp->RepondreOrdreReseau({AIdentConnexion, GE_Unique}, LNomCourt,
                                           static_cast<uint32_t>(o.size()), o.data());
  else if (AProtocole == TCP && FCommunicationTcp)
    FCommunicationTcp->RepondreOrdreReseau(
        TCommunicationTcpServeur::DuClientOuAuClient(AIdentConnexion), LNomCourt,
        static_cast<uint32_t>(o.size()), o.data());
}

bool TCvClientServeur::GetClasseOrdre(const UString& ANomOrdre) {
  if (ClasseOrdreParNom(ANomOrdre)) return true;
  TVerrouMetaInfo LVerrou;
  IPtr<IMetaInfo> m = TSingletonMetaInfo::GetMetaInfoParNom(ANomOrdre);
  return ConversionMemorisee<IMetaInfoClasse>(m.get()) != nullptr;
}

// --- Received orders.

bool TCvClientServeur::DeserialiserEtGerer(TypeDefinitionProtocole AProtocole,
                                           const TypeInfosEchange& AInfosEchange,
                                           const UString& ANomOrdre,
                                           int32_t AIdentifiantInterlocuteur,
                                           std::vector<uint8_t>& ABuffer) {
  const IPtr<IInterlocuteur> i = CvcsInterlocuteur(AIdentifiantInterlocuteur);
  if (!i) return true;
  const int32_t LConnexion = AInfosEchange.IdentConnexion;
  ExecuterOrdreRecu(
      ABuffer, ANomOrdre, LConnexion, i, CvcsContexte(i),
      // By value: the function holds it in place, without an allocation.
      [this, AProtocole, LConnexion](const TypeChaineCourte128& n, const std::vector<uint8_t>& o) {
        if (AProtocole == UDP && FCommunicationUdp)
          FCommunicationUdp->RepondreOrdreReseau({LConnexion, GE_Unique}, n,
                                                 static_cast<uint32_t>(o.size()), o.data());
        else if (AProtocole == TCP && FCommunicationTcp)
          FCommunicationTcp->RepondreOrdreReseau(
              TCommunicationTcpServeur::DuClientOuAuClient(LConnexion), n,
              static_cast<uint32_t>(o.size()), o.data());
      },
      [&](TOrdreReseau& AOrdre, IPtr<IResultat>& AResultat) {
        AvantExecutionOrdre(AOrdre);
        try {
          AOrdre.Executer(AResultat);
        } catch (...) {
          ApresExecutionOrdre(AOrdre);
          throw;
        }
        ApresExecutionOrdre(AOrdre);
      },
      TableOrdresRecus(), AutorisationOrdresRecus());
  return true;
}

bool TCvClientServeur::DeserialiserEtGererOrdreReseauTcp(
    const sockaddr_in&, const TypeInfosEchange& AInfosEchange, const UString& ANomOrdre, int32_t,
    int32_t AIdentifiantInterlocuteur, std::vector<uint8_t>& ABuffer, bool AAvecPreTraitement) {
  if (AAvecPreTraitement && OrdreReseauDejaTraite(AInfosEchange, ANomOrdre)) return true;
  return DeserialiserEtGerer(TCP, AInfosEchange, ANomOrdre, AIdentifiantInterlocuteur, ABuffer);
}

bool TCvClientServeur::DeserialiserEtGererOrdreReseauUdp(const sockaddr_in&,
                                                         const TypeInfosEchange& AInfosEchange,
                                                         const UString& ANomOrdre, int32_t,
                                                         int32_t AIdentifiantInterlocuteur,
                                                         std::vector<uint8_t>& ABuffer) {
  return DeserialiserEtGerer(UDP, AInfosEchange, ANomOrdre, AIdentifiantInterlocuteur, ABuffer);
}

// --- Transport events.

void TCvClientServeur::SurActivationUdp(TCommunicationIp* ATransport) {
  if (OnActivationUdp) OnActivationUdp(ATransport);
  Evenement<TEvenementChangementActivationUdp>()->GetInvocateur()(true);
}

void TCvClientServeur::SurDesactivationUdp(TCommunicationIp* ATransport) {
  if (OnDesactivationUdp) OnDesactivationUdp(ATransport);
  Evenement<TEvenementChangementActivationUdp>()->GetInvocateur()(false);
}

void TCvClientServeur::SurActivationTcp(TCommunicationIp* ATransport) {
  if (OnActivationTcp) OnActivationTcp(ATransport);
  Evenement<TEvenementChangementActivationTcp>()->GetInvocateur()(true);
}

void TCvClientServeur::SurDesactivationTcp(TCommunicationIp* ATransport) {
  FFinAttente = true;
  if (OnDesactivationTcp) OnDesactivationTcp(ATransport);
  Evenement<TEvenementChangementActivationTcp>()->GetInvocateur()(false);
}

void TCvClientServeur::SurConnexion(TCommunicationTcp* ASender, int32_t aIdentConnexion,
                                    int32_t aIdentConnexionServeur) {
  if (OnConnexion) OnConnexion(ASender, aIdentConnexion, aIdentConnexionServeur);
  Evenement<TEvenementConnexionServeur>()->GetInvocateur()(true, aIdentConnexion,
                                                           aIdentConnexionServeur);
}

void TCvClientServeur::ViderOrdresEnAttente() {
  // The orders are counted objects that their senders hold: they are only
  // no longer awaited.
  FOrdresEnAttente.clear();
}

void TCvClientServeur::SurDeconnexion(TCommunicationTcp* ASender, int32_t aIdentConnexion,
                                      int32_t aIdentConnexionServeur) {
  ViderOrdresEnAttente();
  FOrdreSynchroneEnCours = false;
  FFinAttente = true;
  if (OnDeconnexion) OnDeconnexion(ASender, aIdentConnexion, aIdentConnexionServeur);
  Evenement<TEvenementDeconnexionServeur>()->GetInvocateur()(false, aIdentConnexion,
                                                             aIdentConnexionServeur);
}

void TCvClientServeur::SurDeconnexionApplicatif(TCommunicationTcp* ASender, int32_t aIdentConnexion,
                                                TypeModeDeconnexionApplicatif aCause,
                                                double aDate) {
  if (OnDeconnexionApplicatif) OnDeconnexionApplicatif(ASender, aIdentConnexion, aCause, aDate);
  Evenement<TEvenementDeconnexionApplicatif>()->GetInvocateur()(aIdentConnexion, aCause, aDate);
}

void TCvClientServeur::SurCommunicationPrete(TCommunicationTcp*, int32_t aIdentLocal,
                                             int32_t aIdentDirect, int32_t aIdentServeurDonnees,
                                             int32_t aIdentAutre) {
  Evenement<TEvenementIdentConnexionAttribue>()->GetInvocateur()(aIdentLocal, aIdentDirect,
                                                                 aIdentServeurDonnees, aIdentAutre);
  if (OnCommunicationPrete) OnCommunicationPrete(aIdentDirect);
  Evenement<TEvenementCommunicationTcpPrete>()->GetInvocateur()(aIdentLocal, aIdentDirect,
                                                                aIdentServeurDonnees, aIdentAutre);
}

void TCvClientServeur::GetInfosClientDeSocket(TIdSocket, int32_t& AIdentConnexion, UString& AHost) {
  AIdentConnexion = 0;
  AHost.clear();
}

void TCvClientServeur::FermerSocket(TCommunicationTcp* ASender, TIdSocket ASocket) {
  if (auto* s = dynamic_cast<TCommunicationTcpServeur*>(ASender)) {
    int32_t n = 0;
    TypeClientIP c;
    if (s->TrouverClientConnecteDeSocket(ASocket, n, c)) s->DeconnecterClientNumero(n, MDA_Aucun);
  } else if (ASender && ASender->Actif()) {
    ASender->Desactiver(MDA_Aucun, true);
  }
}

void TCvClientServeur::SurErreurSocket(TCommunicationTcp* ASender, TIdSocket ASocket,
                                       TErrorEvent AEvenement, int& AErrorCode) {
  const int32_t LCode = AErrorCode;
  const UString LHoteDistant = ASender ? ASender->AdresseDistant() : UString();
  int32_t LConnexion = 0;
  UString LPoste;
  GetInfosClientDeSocket(ASocket, LConnexion, LPoste);
  if (OnErreurSocket) {
    OnErreurSocket(ASender, ASocket, AEvenement, AErrorCode);
  } else {
    if (AEvenement != eeSend) FermerSocket(ASender, ASocket);
    AErrorCode = 0;
    if (AEvenement != eeDisconnect) {
      IPtr<IPileGestionMessageSimple> h = HandlerMessagesCourant();
      if (h)
        h->AfficherMessageTemporise(
            Format(RS_ErreurReseauSurvenue, {TexteErreurSocket(AEvenement), LHoteDistant}) +
                u"\r\n" + Charger(RS_VerifierParametresCommunication),
            u"", 5000, 0, 8, 0);
    }
  }
  Evenement<TEvenementErreurSocketTCP>()->GetInvocateur()(AEvenement, LCode, LConnexion,
                                                          LHoteDistant, LPoste);
}

// --- Users-base changes.

void TCvClientServeur::SurChangementServeurDonnees(TypeGenreModifBU AGenre, uint32_t ANumero,
                                                   TXiServeurDonnees*) {
  Evenement<TEvenementChangementBaseUtilisateurs>()->GetInvocateur()(GT_ServeurDonnees, AGenre,
                                                                     ANumero);
}

void TCvClientServeur::SurChangementServeurSecondaire(TypeGenreModifBU AGenre, uint32_t ANumero,
                                                      TXiServeurSecondaire*) {
  Evenement<TEvenementChangementBaseUtilisateurs>()->GetInvocateur()(GT_ServeurSecondaire, AGenre,
                                                                     ANumero);
}

void TCvClientServeur::SurChangementUtilisateur(TypeGenreModifBU AGenre, uint32_t ANumero,
                                                TXiUtilisateur*) {
  if (OnChangementUtilisateur) OnChangementUtilisateur(AGenre, ANumero);
  Evenement<TEvenementChangementBaseUtilisateurs>()->GetInvocateur()(GT_Utilisateur, AGenre,
                                                                     ANumero);
}

void TCvClientServeur::SurChangementGroupeUtilisateurs(TypeGenreModifBU AGenre, uint32_t ANumero,
                                                       TXiGroupeUtilisateurs*) {
  if (OnChangementGroupeUtilisateurs) OnChangementGroupeUtilisateurs(AGenre, ANumero);
  Evenement<TEvenementChangementBaseUtilisateurs>()->GetInvocateur()(GT_GroupeUtilisateurs, AGenre,
                                                                     ANumero);
}

void TCvClientServeur::SurChangementAffectationUtilisateur(TypeGenreModifBU AGenre,
                                                           uint32_t ANumero,
                                                           TXiAffectationUtilisateur*) {
  if (OnChangementAffectationUtilisateur) OnChangementAffectationUtilisateur(AGenre, ANumero);
  Evenement<TEvenementChangementBaseUtilisateurs>()->GetInvocateur()(GT_AffectationUtilisateur,
                                                                     AGenre, ANumero);
}

}  // namespace tessaron
