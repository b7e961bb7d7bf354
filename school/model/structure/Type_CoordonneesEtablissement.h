// The address of an establishment as its clients give it: the lines, the
// postcode, the town, department and country (0: none) and the contacts.
// Stored as a contact record (TypeCoordonnees) by the establishments service.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/InfoType.h"

namespace tessaron {

struct TypeCoordonneesEtablissement {
  UString Adresse1;
  UString Adresse2;
  UString Adresse3;
  UString Adresse4;
  UString CodePostal;
  uint32_t NumeroVille = 0;
  uint32_t NumeroDepartement = 0;
  uint32_t NumeroPays = 0;
  UString TelSecretariat;
  UString TelScolarite;
  UString Fax;
  UString SiteInternet;
  UString EMail;
};
TS_DECRIRE_RECORD(TypeCoordonneesEtablissement,
                  (Adresse1, Adresse2, Adresse3, Adresse4, CodePostal, NumeroVille,
                   NumeroDepartement, NumeroPays, TelSecretariat, TelScolarite, Fax, SiteInternet,
                   EMail))

}  // namespace tessaron
