// What a stored base tells of itself (IInfosNetBase), and what its file
// container asks of it (INetBaseFichier). TNetBase implements both; the
// container and the stored data reach their base only through them.
#pragma once

#include <cstdint>

#include "database/Type_ModeOuvertureFichier.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/TypeProduitCorvalis.h"
#include "foundation/serialisation/TypeVersion.h"

namespace tessaron {

struct IContexteSerialisation;
struct IListeNetFormatterClass;
class TNetFormatter;

// States of a stored base: state n is bit n of the state set.
namespace EtatsNetBase {
inline constexpr int32_t Lecture = 0;
inline constexpr int32_t Ecriture = 1;
inline constexpr int32_t Creation = 2;
inline constexpr int32_t ForcerConversion = 3;
inline constexpr int32_t BaseMinimale = 7;
inline constexpr int32_t EnvoiPartiel = 8;
inline constexpr int32_t CopieDeTravail = 9;
inline constexpr int32_t CibleEnregistrerSous = 10;
inline constexpr int32_t LectureFlux = 11;
inline constexpr int32_t FluxBaseComplete = 12;
inline constexpr int32_t IdentifiantVide = 13;
inline constexpr int32_t EcritureComplete = 14;
inline constexpr int32_t Chargee = 15;
inline constexpr int32_t CommandesLues = 16;
inline constexpr int32_t EnregistrerSousEnCours = 17;
inline constexpr int32_t EcritureSansFinSession = 18;
inline constexpr int32_t EcritureFlux = 19;
inline constexpr int32_t SansNotificationArticlesInitiaux = 21;
inline constexpr int32_t SansPublicationApresFlux = 23;
inline constexpr int32_t SansCompletionArticlesInitiaux = 31;
}  // namespace EtatsNetBase

struct IInfosNetBase : public virtual IInterface {
  TS_INTERFACE(IInfosNetBase, "{21D37BB4-E6E1-4725-A068-48BD8F5B9CF1}");
  // The second product byte (set by descendants only).
  virtual uint8_t GetProduitSecondaire() = 0;
  virtual TypeVersion GetVersionFichier() = 0;
  virtual TypeVersion GetVersion() = 0;
  virtual TypeVersion GetVersionProgramme() = 0;
  // The 32-bit state set.
  virtual uint32_t GetEtats() = 0;
  virtual uint32_t GetNumeroBase() = 0;
  // State 11 without state 12.
  virtual bool EstLectureFluxPartielle() = 0;
  // Flag bit 0 (free for callers) and bit 1 (new base as example).
  virtual bool GetDrapeauLibre() = 0;
  virtual bool GetNouvelleBaseCommeExemple() = 0;
  virtual void SetDrapeauLibre(bool AValeur) = 0;
  virtual void SetNouvelleBaseCommeExemple(bool AValeur) = 0;
};

// The stored base as its file container sees it.
struct INetBaseFichier : public virtual IInfosNetBase {
  TS_INTERFACE(INetBaseFichier, "{60500F66-AB39-4C57-854A-7E2ADC233F9A}");
  virtual void AjouterEtat(int32_t AEtat) = 0;
  virtual bool AEtat(int32_t AEtat) = 0;
  virtual void SetProduit(TypeProduitCorvalis AProduit) = 0;
  virtual IPtr<IContexteSerialisation> GetContexteSerialisation() = 0;
  virtual IPtr<IListeNetFormatterClass> GetListeNetFormatterClass() = 0;
  // The open mode in use (GOF_Aucun when closed).
  virtual TypeModeOuvertureFichier GetModeOuverture() = 0;
  // The formatter of the read in progress (null outside a read).
  virtual void SetFormateurLecture(TNetFormatter* AFormatter) = 0;
};

}  // namespace tessaron
