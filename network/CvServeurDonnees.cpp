#include "network/CvServeurDonnees.h"

#include "database/InterfacesNetBase.h"
#include "foundation/noyau/Format.h"
#include "network/OrdresBaseUtilisateurs.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_EnvoiSynchroneRefuse,
                  u"Envoi synchrone refusé : aucune réponse n'est attendue");

// The connection whose order runs, 0 outside a network order.
int32_t CvsdConnexionArrivee() {
  IPtr<IGestionUtilisateurConnecte> g = GetGestionUtilisateurConnecte();
  return g ? g->GetIdentConnexion() : 0;
}

}  // namespace

// --- TCommandeModificationChargementBase.

void TCommandeModificationChargementBase::SerialiserParametres(IFormatter* AFormateur) {
  TCommandeReseau::SerialiserParametres(AFormateur);
  AFormateur->EcrireLongInt(FIdentConnexion);
  AFormateur->EcrireString(FNomBase);
  AFormateur->EcrireLongInt(static_cast<int32_t>(FGenre));
}

void TCommandeModificationChargementBase::DeserialiserParametres(IFormatter* AFormateur) {
  TCommandeReseau::DeserialiserParametres(AFormateur);
  int32_t LIdent = 0, LGenre = 0;
  UString LNom;
  AFormateur->LireLongInt(LIdent);
  AFormateur->LireString(LNom);
  AFormateur->LireLongInt(LGenre);
  FIdentConnexion = LIdent;
  FNomBase = std::move(LNom);
  FGenre = static_cast<TypeGenreBaseDemandee>(static_cast<uint8_t>(LGenre));
}

void TCommandeModificationChargementBase::DoExecuter(IPtr<IResultat>&) {
  IPtr<IServeur> s = ExtensionServeur();
  if (!s) return;
  const int32_t LArrivee = CvsdConnexionArrivee();
  auto* LServeur = dynamic_cast<TCvServeur*>(s.get());
  const bool LRefusee =
      FGenre > GBD_BaseSauvegarde ||
      (LArrivee != 0 && LServeur && !LServeur->MemePair(FIdentConnexion, LArrivee));
  if (LRefusee)
    throw EExceptionSerialisable(Format(RS_CommandeChargementRefusee, {FIdentConnexion}));
  s->GestionGenreBaseDemandee(FIdentConnexion, FGenre, FNomBase);
}

TS_DECLARER_CLASSE_SERIALISABLE(TCommandeModificationChargementBase);

// --- TCommandeSignalerDechargementBase.

void TCommandeSignalerDechargementBase::DoExecuter(IPtr<IResultat>&) {
  IPtr<IServeur> s = ExtensionServeur();
  const int32_t LArrivee = CvsdConnexionArrivee();
  if (s && LArrivee != 0) s->GestionGenreBaseDemandee(LArrivee, GBD_Nul, UString());
}

TS_DECLARER_CLASSE_SERIALISABLE(TCommandeSignalerDechargementBase);

// --- The server's interlocutors.

TInterlocuteurDiffusionTCP::TInterlocuteurDiffusionTCP(
    uint32_t AIdentifiant, IPtr<ICommuniquantReseau> ACommuniquant,
    std::unique_ptr<TListeProxiesServicesApplicatifServeur> AServices)
    : TInterlocuteurClient(AIdentifiant, std::move(ACommuniquant), TCP) {
  if (AServices) RemplacerListeProxies(std::move(AServices));
}

TypeInfosEchange TInterlocuteurDiffusionTCP::DestinationDe(int32_t ADrapeaux) {
  if (ADrapeaux & 0x20) return TCommunicationTcpServeur::ATousLesClientsConnectes();
  if (ADrapeaux & 0x80 && !(ADrapeaux & 0x40))
    return TCommunicationTcpServeur::DuClientOuATousLesClientsLoguesAvecBasePublieeDemandee(0);
  return TCommunicationTcpServeur::ATousLesClientsLogues();
}

void TInterlocuteurDiffusionTCP::EnvoyerAsynchrone(TOrdreReseau* AOrdre,
                                                   int32_t AAutorisationsSpeciales,
                                                   IPtr<IResultat>& AResultat) {
  FDrapeaux = AAutorisationsSpeciales;
  TInterlocuteurClient::EnvoyerAsynchrone(AOrdre, AAutorisationsSpeciales, AResultat);
}

void TInterlocuteurDiffusionTCP::EnvoyerSynchrone(TOrdreReseau* AOrdre,
                                                  int32_t AAutorisationsSpeciales,
                                                  IPtr<IResultat>& AResultat) {
  FDrapeaux = AAutorisationsSpeciales;
  TInterlocuteurClient::EnvoyerSynchrone(AOrdre, AAutorisationsSpeciales, AResultat);
}

std::vector<int32_t> TInterlocuteurServeursEtAdministrateurs::Destinataires(
    int32_t ADrapeaux) const {
  std::vector<int32_t> r;
  for (int32_t c : FServeur->ServeurTcp()->Destinataires(DestinationDe(ADrapeaux)))
    if (FServeur->EstServeurOuAdministrateur(c)) r.push_back(c);
  return r;
}

void TInterlocuteurServeursEtAdministrateurs::EnvoyerAsynchrone(TOrdreReseau* AOrdre,
                                                                int32_t AAutorisationsSpeciales,
                                                                IPtr<IResultat>& AResultat) {
  AResultat = nullptr;
  if (!AOrdre || !FServeur->EstActifTcp()) return;
  for (int32_t LConnexion : Destinataires(AAutorisationsSpeciales)) {
    IPtr<IResultat> r;
    FServeur->EnvoyerAsynchrone(TCP, TCommunicationTcpServeur::AuClient(LConnexion),
                                AAutorisationsSpeciales, AOrdre, r);
    if (r && !AResultat) AResultat = r;
  }
}

void TInterlocuteurServeursEtAdministrateurs::EnvoyerSynchrone(TOrdreReseau*, int32_t,
                                                               IPtr<IResultat>& AResultat) {
  AResultat = Nouveau<TErreur>(Charger(RS_EnvoiSynchroneRefuse));
}

void RecenserInterlocuteursServeur(
    TCvServeur* AServeur, IGestionnaireInterlocuteurs& AGestionnaire,
    std::unique_ptr<TListeProxiesServicesApplicatifServeur> AServices1,
    std::unique_ptr<TListeProxiesServicesApplicatifServeur> AServices8) {
  const IPtr<ICommuniquantReseau> LCommuniquant(AServeur);
  auto Ajouter = [&](uint32_t ANumero, IPtr<IInterlocuteur> AInterlocuteur) {
    const uint32_t LNumero[] = {ANumero};
    AGestionnaire.AjouterInterlocuteur(LNumero, std::move(AInterlocuteur));
  };
  Ajouter(KIdentInterlocuteurCommandesModification,
          Nouveau<TInterlocuteurDiffusionTCP>(KIdentInterlocuteurCommandesModification,
                                              LCommuniquant, std::move(AServices1)));
  Ajouter(KIdentInterlocuteurDiffusion2,
          Nouveau<TInterlocuteurDiffusionTCP>(KIdentInterlocuteurDiffusion2, LCommuniquant));
  Ajouter(KIdentInterlocuteurBaseUtilisateurs,
          Nouveau<TInterlocuteurServeursEtAdministrateurs>(AServeur, std::move(AServices8)));
  BrancherOrdresModificationBaseUtilisateurs();
  Ajouter(KIdentInterlocuteurReponseCapture,
          Nouveau<TInterlocuteurDiffusionTCP>(KIdentInterlocuteurReponseCapture, LCommuniquant));
  IPtr<IInterlocuteur> i;
  CreerInterlocuteurClientUnique(KIdentInterlocuteurChargementBase, LCommuniquant, TCP, i, 0);
  Ajouter(KIdentInterlocuteurChargementBase, i);
}

// --- TCvServeurDonnees.

TCvServeurDonnees::~TCvServeurDonnees() {
  FBaseDeDonnees = nullptr;
}

void TCvServeurDonnees::SurConnexion(TCommunicationTcp* ASender, int32_t aIdentConnexion,
                                     int32_t aIdentConnexionServeur) {
  int32_t n = 0;
  TypeClientIP c;
  if (ServeurTcp()->TrouverClientConnecteDIdent(aIdentConnexion, n, c)) {
    c.IdentServeurDonnees = FServeurDonneesCourant;
    // Written without notification: the connection is announced by the
    // common handler below.
    const_cast<TXiClientConnecte*>(ServeurTcp()->TableClientConnecte())->Ecrire(n, c);
  }
  TCvServeur::SurConnexion(ASender, aIdentConnexion, aIdentConnexionServeur);
}

void TCvServeurDonnees::SurDeconnexionApplicatif(TCommunicationTcp* ASender,
                                                 int32_t aIdentConnexion,
                                                 TypeModeDeconnexionApplicatif aCause,
                                                 double aDate) {
  int32_t n = 0;
  TypeClientIP c;
  if (ServeurTcp()->TrouverClientConnecteDIdent(aIdentConnexion, n, c)) {
    if (c.EstRacine())
      ServeurTcp()->DeconnecterClientNumero(n, MDA_Aucun);
    else
      ServeurTcp()->ClientNumeroDeconnecte(n);
  }
  TCvServeur::SurDeconnexionApplicatif(ASender, aIdentConnexion, aCause, aDate);
}

void TCvServeurDonnees::SurCommunicationPrete(TCommunicationTcp* ASender, int32_t aIdentLocal,
                                              int32_t aIdentDirect, int32_t, int32_t) {
  ServeurTcp()->EnvoyerIdentConnexion(aIdentDirect, aIdentLocal, aIdentDirect, aIdentDirect,
                                      aIdentDirect);
  TCvServeur::SurCommunicationPrete(ASender, aIdentLocal, aIdentDirect, aIdentDirect, aIdentDirect);
}

void TCvServeurDonnees::SignalerRequeteABase(bool ADebut) {
  if (FBaseDeDonnees && OnRequeteBase) OnRequeteBase(FBaseDeDonnees.get(), ADebut);
}

}  // namespace tessaron
