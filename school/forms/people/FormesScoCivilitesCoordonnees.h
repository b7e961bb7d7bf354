// The stored forms of the civilities and contact details: their stored
// records and declarations.
#pragma once

#include <cstdint>

#include "school/forms/core/FormeStockee.h"
#include "school/textes/TelephonePortable.h"

namespace tessaron {

// --- Contact details.

struct TypeNetCoordonnees {
  uint32_t Ident = 0;
  UString Adresse1;
  UString Adresse2;
  UString Adresse3;
  UString Adresse4;
  UString CodePostal;
  uint32_t IdentVille = 0;
  uint32_t IdentDepartement = 0;
  uint32_t IdentPays = 0;
  bool AdressePrivee = false;
  UString TelephoneFixe;
  TypeNetTelephonePortable TelephonePortable;
  bool SMSAutorise = false;
  UString AutreTelephone;
  UString EMail;
  bool EMailAutorise = false;
  bool CourrierPapierAutorise = false;
  UString SiteInternet;
};
TS_DECRIRE_RECORD(TypeNetCoordonnees,
                  (Ident, Adresse1, Adresse2, Adresse3, Adresse4, CodePostal, IdentVille,
                   IdentDepartement, IdentPays, AdressePrivee, TelephoneFixe, TelephonePortable,
                   SMSAutorise, AutreTelephone, EMail, EMailAutorise, CourrierPapierAutorise,
                   SiteInternet))

// --- Declarations.

const TDeclarationTableStockee& DeclarationCivilite();
const TDeclarationTableStockee& DeclarationCoordonnees();

// The stored tables of this unit, appended to AListe.
void AjouterDeclarationsCivilitesCoordonnees(TListeDeclarationsTables& AListe);

}  // namespace tessaron
