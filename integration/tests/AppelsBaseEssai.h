// A logged client's calls on the served base, for the whole-system tests
// that tell what a client may do: a modifying call (a user alternation of a
// code, unique in the base) and a reading call, each "(rien)" when it goes
// through, else its refusal.
#pragma once

#include <string>

#include "essais/RefusEssai.h"
#include "network/ClientProtocole.h"
#include "school/interfaces/structure/ServiceSco_Alternance.h"
#include "server/ServiceBasePubliee.h"

namespace tessaron::essai {

struct TAppelsBase {
  explicit TAppelsBase(TClientProtocole& AClient) : Client(AClient) {}
  std::string Lire() {
    return Refus(
        [&] { Liste = Client.Service<IServiceBasePubliee>(1)->IdentifiantReseauBasePubliee(); });
  }
  std::string Creer(const char16_t* ACode) {
    if (!Alternances) {
      if (Lire() != "(rien)") return "liste inconnue";
      Alternances = As<IServiceAlternance>(
          Client.Proxy(InfoServiceInvocable<IServiceAlternance>(), 1, Liste));
    }
    uint32_t n = 0;
    return Refus(
        [&] { Alternances->Creer(OCA_Utilisateur, ACode, 1, CChoixFrequenceH, TypeDomaine(), n); });
  }
  TClientProtocole& Client;
  TGUID Liste;
  IPtr<IServiceAlternance> Alternances;
};

}  // namespace tessaron::essai
