// Network interlocutors (InterlocuteurReseau.h).
#include "network/InterlocuteurReseau.h"

namespace tessaron {

// The base receives only the identifier, so the proxy list and the event manager are built here.
// FProtocole is set once: EstConnecte uses it to pick the transport to query, and both send
// methods pass it on as the channel.
TInterlocuteurReseau::TInterlocuteurReseau(uint32_t AIdentifiant,
                                           TypeDefinitionProtocole AProtocole)
    : TInterlocuteurDistant(AIdentifiant), FProtocole(AProtocole) {
  FListeProxies = std::make_unique<TListeProxiesServicesInvocables>();
  FGestInvocateursCS = std::make_unique<TGestionnaireInvocateursMultiplesCS>();
}

bool TInterlocuteurReseau::EstConnecte() {
  IPtr<ICommuniquantReseau> c = GetCommuniquant();
  if (!c) return false;
  switch (FProtocole) {
    case UDP:
      return c->UdpActif();
    case TCP:
      return c->TcpActif();
  }
  return false;
}

// Clearing AResultat first keeps an error left by an earlier call from being read as the outcome
// of this one. With FProtocole at UDP, UDP active and TCP inactive, EstConnecte answers true yet
// this returns nil with the error.
IPtr<ICommuniquantReseau> TInterlocuteurReseau::CommuniquantPourEnvoi(IPtr<IResultat>& AResultat) {
  AResultat = nullptr;
  IPtr<ICommuniquantReseau> c = GetCommuniquant();
  if (c && c->TcpActif()) return c;
  AResultat = Nouveau<TErreur>(Charger(RS_TentativeEnvoiConnexionClose));
  return nullptr;
}

// Nothing is raised here: when the communicant is refused the order is not sent, and the caller
// must look at AResultat. The destination comes from the derived class through GetInfosEchange.
void TInterlocuteurReseau::EnvoyerSynchrone(TOrdreReseau* AOrdre, int32_t AAutorisationsSpeciales,
                                            IPtr<IResultat>& AResultat) {
  if (auto c = CommuniquantPourEnvoi(AResultat)) {
    TypeInfosEchange LInfos;
    GetInfosEchange(LInfos);
    c->EnvoyerSynchrone(FProtocole, LInfos, AAutorisationsSpeciales, AOrdre, AResultat);
  }
}

void TInterlocuteurReseau::EnvoyerAsynchrone(TOrdreReseau* AOrdre, int32_t AAutorisationsSpeciales,
                                             IPtr<IResultat>& AResultat) {
  if (auto c = CommuniquantPourEnvoi(AResultat)) {
    TypeInfosEchange LInfos;
    GetInfosEchange(LInfos);
    c->EnvoyerAsynchrone(FProtocole, LInfos, AAutorisationsSpeciales, AOrdre, AResultat);
  }
}

void TInterlocuteurReseau::EnvoyerEtAttendre(TypeOctets&& ARequete,
                                             uint32_t AAutorisationsSpeciales, TypeOctets& AReponse,
                                             bool AAsynchrone) {
  auto LOrdre = Nouveau<TOrdreInvocationService>(IPtr<IInterlocuteur>(this));
  LOrdre->Requete = std::move(ARequete);
  // A moved-from container may still hold something; clearing it makes the request empty for
  // certain. AReponse is emptied before sending, so an error raised below leaves no old answer in
  // it.
  ARequete.clear();
  AReponse.clear();
  IPtr<IResultat> LResultat;
  const auto LAutorisations = static_cast<int32_t>(AAutorisationsSpeciales);
  if (AAsynchrone) {
    // The order must know whether an answer is expected before it is sent, hence the flag is set
    // ahead of the call in both branches.
    LOrdre->SetAttendReponse(false);
    EnvoyerAsynchrone(LOrdre.get(), LAutorisations, LResultat);
  } else {
    LOrdre->SetAttendReponse(true);
    EnvoyerSynchrone(LOrdre.get(), LAutorisations, LResultat);
  }
  // A nil result and a result that is not an error both count as success.
  if (LResultat && LResultat->EstErreur()) {
    std::unique_ptr<EResultat> LException = LResultat->CreerException();
    LException->Relancer();
  }
  // Reached only without an error; the answer was read into the order, which is dropped on return,
  // so its bytes are moved out rather than copied.
  if (!AAsynchrone) AReponse = std::move(LOrdre->Reponse);
}

TInterlocuteurClient::TInterlocuteurClient(uint32_t AIdentifiant,
                                           IPtr<ICommuniquantReseau> ACommuniquant,
                                           TypeDefinitionProtocole AProtocole)
    : TInterlocuteurReseau(AIdentifiant, AProtocole), FCommuniquant(std::move(ACommuniquant)) {}

TInterlocuteurClientUnique::TInterlocuteurClientUnique(uint32_t AIdentifiant,
                                                       IPtr<ICommuniquantReseau> ACommuniquant,
                                                       TypeDefinitionProtocole AProtocole,
                                                       int32_t AIdentConnexion)
    : TInterlocuteurClient(AIdentifiant, std::move(ACommuniquant), AProtocole),
      FIdentConnexion(AIdentConnexion) {}

// Overwrites the whole structure: for connection 12 it yields {12, GE_Unique}.
void TInterlocuteurClientUnique::GetInfosEchange(TypeInfosEchange& AInfosEchange) {
  AInfosEchange = {FIdentConnexion, GE_Unique};
}

void CreerInterlocuteurClientUnique(uint32_t AIdentifiant, IPtr<ICommuniquantReseau> ACommuniquant,
                                    TypeDefinitionProtocole AProtocole,
                                    IPtr<IInterlocuteur>& AInterlocuteur, int32_t AIdentConnexion) {
  AInterlocuteur = Nouveau<TInterlocuteurClientUnique>(AIdentifiant, std::move(ACommuniquant),
                                                       AProtocole, AIdentConnexion);
}

}  // namespace tessaron
