// The two orders a hosted server sends its connected clients: the new
// hosting information (TCommandeChangementsInfosHebergement) and the request
// to copy yesterday's statistics logs into a folder
// (TCommandeTransfererLogHier). Both travel from the server to the clients
// only: the server's gate refuses a peer's copy (EstOrdreHebergementVersClients),
// since one would reset the server's hosting information or copy its logs
// to a folder the peer names.
//
// The senders address the broadcast interlocutor (number 1), asynchronously,
// with the options 32 (information) and 64 (logs); without the interlocutors
// manager or that interlocutor nothing is sent. Main thread only.
#pragma once

#include <cstdint>

#include "protocol/OrdreReseau.h"
#include "service/hosting/InfosHebergement.h"

namespace tessaron {

inline constexpr int32_t KOptionsEnvoiInfosHebergement = 32;
inline constexpr int32_t KOptionsEnvoiTransfererLogHier = 64;

// Sets the receiver's own hosting information.
class TCommandeChangementsInfosHebergement : public TCommandeReseau {
 public:
  TS_CLASSE(TCommandeChangementsInfosHebergement, TCommandeReseau)
  explicit TCommandeChangementsInfosHebergement(bool ALibererSurDerniereReference = true)
      : TCommandeReseau(ALibererSurDerniereReference) {}
  TCommandeChangementsInfosHebergement(IPtr<IInterlocuteur> AInterlocuteur,
                                       TypeInfosHebergement AInfos);

  // The two dates (64 bits), the message count (32 bits), then per message
  // its identifier, text, end of validity and readers' text form. Reading
  // raises EReadError on a count beyond the bytes received or a date that
  // is not a finite number.
  void SerialiserParametres(IFormatter* AFormateur) override;
  void DeserialiserParametres(IFormatter* AFormateur) override;
  void SerialiserReponse(IFormatter*, TCustomFormatSerialisation*) override {}
  void DeserialiserReponse(IFormatter*, TCustomFormatSerialisation*) override {}

  TypeInfosHebergement FInfos;

 protected:
  void DoExecuter(IPtr<IResultat>& AResultat) override;
};

// Asks the receiver's log providers' registry to copy yesterday's logs into
// the folder.
class TCommandeTransfererLogHier : public TCommandeReseau {
 public:
  TS_CLASSE(TCommandeTransfererLogHier, TCommandeReseau)
  explicit TCommandeTransfererLogHier(bool ALibererSurDerniereReference = true)
      : TCommandeReseau(ALibererSurDerniereReference) {}
  TCommandeTransfererLogHier(IPtr<IInterlocuteur> AInterlocuteur, UString ADestination);

  // The destination folder (string).
  void SerialiserParametres(IFormatter* AFormateur) override;
  void DeserialiserParametres(IFormatter* AFormateur) override;
  void SerialiserReponse(IFormatter*, TCustomFormatSerialisation*) override {}
  void DeserialiserReponse(IFormatter*, TCustomFormatSerialisation*) override {}

  UString FDestination;

 protected:
  void DoExecuter(IPtr<IResultat>& AResultat) override;
};

// Whether an order class is one of these two (or derived from one).
bool EstOrdreHebergementVersClients(const TClasse& AClasse);

// The senders to every connected client.
void EnvoyerChangementsInfosHebergement(const TypeInfosHebergement& AInfos);
void EnvoyerTransfererLogHier(const UString& ADestination);

}  // namespace tessaron
