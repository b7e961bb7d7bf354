// The Live@edu accounts: one row per account created at the outside hosted
// e-mail service, pointed at by users and groups of the users base. The
// account's password is reversible by need: passwords are masked in every
// text and dump of a record.
#pragma once

#include <cstdint>

#include "database/MotDePasseChiffre.h"
#include "database/SynchronisationUTI.h"
#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

enum TypeEtatVoviVev : uint8_t {
  ELE_DemandeCreation,
  ELE_EchecCreation,
  ELE_Normal,
  ELE_DemandeModification,
  ELE_EchecModification,
  ELE_Fantome,
  ELE_DemandeSuppression
};
TS_DECRIRE_ENUM(TypeEtatVoviVev, ELE_DemandeCreation, ELE_EchecCreation, ELE_Normal,
                ELE_DemandeModification, ELE_EchecModification, ELE_Fantome, ELE_DemandeSuppression)

TS_RESOURCESTRING(RS_EtatVoviVevNonActive, u"VoviVev non activé");
TS_RESOURCESTRING(RS_EtatVoviVevErreurActivation, u"Erreur d'activation de VoviVev");
TS_RESOURCESTRING(RS_EtatVoviVevActif, u"VoviVev actif");

// The text shown for a state (empty for the states without one).
UString TexteEtatVoviVev(TypeEtatVoviVev AEtat);

struct TypeVoviVev {
  uint32_t Ident = 0;
  UString Email;
  TypeMotDePasseChiffre MotDePasse;  // masked
  UString Guid;
  TypeEtatVoviVev Etat = ELE_DemandeCreation;
  UString Details;
  bool Synchronise = true;
};
TS_DECRIRE_RECORD(TypeVoviVev, (Ident, Email, MotDePasse, Guid, Etat, Details, Synchronise))

class TXiVoviVev : public TXiSynchroniseUTI<TypeVoviVev> {
 public:
  TS_CLASSE(TXiVoviVev, TXiSynchroniseUTI<TypeVoviVev>)
  TXiVoviVev();
  // Empty text, or ELE_DemandeCreation, when the article does not exist.
  UString GetEmailVoviVev(uint32_t ANumero) const;
  UString GetGuidVoviVev(uint32_t ANumero) const;
  TypeEtatVoviVev GetEtatVoviVev(uint32_t ANumero) const;
  // The accounts in that state, through the Etat index.
  std::vector<uint32_t> GetVoviVevParEtat(TypeEtatVoviVev AEtat);

  TIndexComparaison_* IndexEtat() const { return FIndexEtat; }

 protected:
  ~TXiVoviVev() override = default;

 private:
  TIndexComparaison_* FIndexEtat;
};

}  // namespace tessaron
