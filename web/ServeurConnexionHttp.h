// The HTTP server the system runs: TServeurHttp with the two main-thread
// steps filled in. On the headers: the default response headers, the 301 of
// the bare root path, and for a POST the announced size and the handler's
// POST check before any body byte is read (the handler's limit, or 10 MiB
// for other verbs, also bounds the bytes the listener reads). On the body:
// GET, HEAD and POST routed to their handler (others 501), the handler's
// text or stream made the body, compressed when the client accepts it and
// the type is compressible. Each step is reported to the journal manager
// when there is one (the handler found first, so that its masking hook
// rules what the trace writes). The router and the managers belong to the
// owner, who frees them after the server.
#pragma once

#include <vector>

#include "web/AiguilleurHttp.h"
#include "web/CompresseursHttp.h"
#include "web/EchangeConnexionHttp.h"
#include "web/JournauxHttp.h"
#include "web/ServeurHttp.h"

namespace tessaron {

class TServeurConnexionHttp : public TServeurHttp {
 public:
  TS_CLASSE(TServeurConnexionHttp, TServeurHttp)
  TServeurConnexionHttp(UStringView APrefixeUrl, TEcrivainTraces AEcrivain, bool AActif,
                        TAiguilleurHttp* AAiguilleur, TGestionnaireCompresseursHttp* ACompresseurs,
                        TGestionnaireJournauxHttp* AJournaux = nullptr);

  // Set once by the owner, before requests arrive.
  void SetRacineServeur(UStringView AValeur) { FRacineServeur = AValeur; }
  const UString& RacineServeur() const { return FRacineServeur; }
  const std::vector<UString>& TypesCompressibles() const { return FTypesCompressibles; }

 protected:
  IPtr<TEchangeServeurHttp> NouvelEchange() override;
  void VerifierEntetes(TEchangeServeurHttp& AEchange) override;
  void TraiterRequete(TEchangeServeurHttp& AEchange) override;
  // The owner learns a failure from the exception listeners.
  void SurException(const std::exception_ptr&) override {}

 private:
  void Finaliser(TEchangeConnexionHttp& e, bool AAvecCorps);
  bool EstCompressible(UStringView AContentType) const;
  void Journaliser(std::unique_ptr<TEvenementHttp> AEvenement);
  void JournaliserReponse(TEchangeConnexionHttp& e, TTraitementRequeteHttp* ATraitement);

  TAiguilleurHttp* FAiguilleur;
  TGestionnaireCompresseursHttp* FCompresseurs;
  TGestionnaireJournauxHttp* FJournaux;
  std::vector<UString> FTypesCompressibles;
  UString FRacineServeur;
};

}  // namespace tessaron
