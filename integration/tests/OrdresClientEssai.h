// Orders a protocol client sends to the program in the whole-system tests:
// one order through interlocutor 1 with its answer, and the stream
// transfers (a download and an upload, uncompressed).
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "network/ClientProtocole.h"
#include "network/TraitementOrdreReseau.h"
#include "protocol/TransfertFlux.h"

namespace tessaron::essai {

// Sends the order through interlocutor 1 and reads its answer into it; the
// message of the error answered, empty when none.
inline std::string Envoyer(TClientProtocole& AClient, TOrdreReseau& AOrdre) {
  auto [LNom, LReponse] = AClient.EnvoyerOrdre(
      AOrdre.GetNomOrdre(), SerialiserOrdreRequete(AOrdre, true, nullptr), 0, 1, true);
  try {
    LireReponseOrdre(AOrdre, TypeChaineCourte128(LNom), LReponse.data(),
                     static_cast<uint32_t>(LReponse.size()), nullptr);
  } catch (const Exception& e) {
    return VersUtf8(e.Message());
  }
  return {};
}

// A download, uncompressed, in pieces of 64 KiB: the bytes and the answer's
// description; AErreur gets the refusal of any order.
inline std::string Telecharger(TClientProtocole& AClient, const IPtr<TInfosFlux>& AInfos,
                               IPtr<TInfosFlux>& AProduit, std::string& AErreur) {
  AInfos->SansCompression = true;
  auto d = Nouveau<TCommandeDemanderInfosFlux>(true);
  d->InfosFlux = AInfos;
  AErreur = Envoyer(AClient, *d);
  if (!AErreur.empty()) return {};
  AProduit = d->InfosFluxProduit;
  std::string r;
  while (static_cast<int64_t>(r.size()) < d->Taille) {
    auto p = Nouveau<TCommandeDemanderFlux>(true);
    p->NumeroTransfert = d->NumeroTransfert;
    p->Position = static_cast<uint32_t>(r.size());
    p->Nombre =
        static_cast<uint32_t>(std::min<int64_t>(65536, d->Taille - static_cast<int64_t>(r.size())));
    AErreur = Envoyer(AClient, *p);
    if (!AErreur.empty()) return {};
    r.append(p->Octets.begin(), p->Octets.begin() + p->Nombre);
  }
  auto t = Nouveau<TCommandeSignalerTransfertFluxTermine>(true);
  t->NumeroTransfert = d->NumeroTransfert;
  AErreur = Envoyer(AClient, *t);
  return r;
}

// An upload, uncompressed, in one piece; the refusal of any order.
inline std::string Televerser(TClientProtocole& AClient, const IPtr<TInfosFlux>& AInfos,
                              const std::string& AOctets) {
  AInfos->SansCompression = true;
  auto d = Nouveau<TCommandeEnvoyerInfosFlux>(true);
  d->InfosFlux = AInfos;
  d->Taille = static_cast<int64_t>(AOctets.size());
  if (std::string e = Envoyer(AClient, *d); !e.empty()) return e;
  auto p = Nouveau<TCommandeEnvoyerFlux>(true);
  p->NumeroTransfert = d->NumeroTransfert;
  p->Octets.assign(AOctets.begin(), AOctets.end());
  if (std::string e = Envoyer(AClient, *p); !e.empty()) return e;
  auto t = Nouveau<TCommandeSignalerTransfertFluxTermine>(true);
  t->NumeroTransfert = d->NumeroTransfert;
  return Envoyer(AClient, *t);
}

}  // namespace tessaron::essai
