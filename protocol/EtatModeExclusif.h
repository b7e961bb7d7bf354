// The exclusive-mode state as the rest of the server reads it
// (IConsultationEtatModeExclusif) and changes it (IManipulationEtatModeExclusif),
// with the records of its answers. One object implements both; it is
// registered in the service locator under the two GUIDs. Main thread only.
//
// Process kinds are passed as their TypeGenreProcess values (2: the server,
// 3: one client connection); the enumeration belongs to the transport.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

// Why the holder changes mode.
enum TypeActionExclusive : uint8_t { AE_ChangementManuelMode = 0, AE_ChangementConnexion = 1 };
inline constexpr uint8_t KDerniereActionExclusive = AE_ChangementConnexion;

// A lock older than the date asked (GetAnciensVerrous).
struct TypeInfosAncienVerrous {
  int32_t IdentConnexion = 0;
  // The peer's version numbers joined by ".".
  UString VersionClient;
  UString Poste;
  TDateTime DateMiseVerrou;
};
using TypeTableauInfosAnciensVerrous = std::vector<TypeInfosAncienVerrous>;

// Whether the exclusive mode is in force, who holds it and who is locked.
struct IConsultationEtatModeExclusif : public virtual IInterface {
  TS_INTERFACE(IConsultationEtatModeExclusif, "{19A0488E-871A-4A51-95C1-8135CB9E4BCD}");
  // The server-wide mode.
  virtual bool ModeExclusifEnCours() = 0;
  // Whether the connection AIdentConnexion holds the mode.
  virtual bool DetientModeExclusif(int32_t /*AIdentConnexion*/) { return false; }
  // This process holds the mode itself (never the server).
  virtual bool EstEnModeExclusifLocal() { return false; }
  // The server-wide lock: while on, nobody may enter the mode.
  virtual bool EstVerrouille() { return false; }
  virtual bool EstClientVerrouille(int32_t /*AIdentConnexion*/) { return false; }
  virtual bool EstVerrouilleLocal() { return false; }
  // The action of the current or last holder.
  virtual TypeActionExclusive GetAction() { return AE_ChangementManuelMode; }
  // Whether the holder's modifications were validated (those of the last
  // holder once the mode is left).
  virtual bool ModificationsValidees() { return false; }
  virtual int32_t GetIdentClientDemandeur() { return 0; }
  virtual uint32_t GetIdentUtilisateurDemandeur() { return 0; }
  // Frees the local subscribers to the mode's changes.
  virtual void LibererAbonnes() {}
  // The locks of authorised connections set before ADateLimite.
  virtual TypeTableauInfosAnciensVerrous GetAnciensVerrous(TDateTime /*ADateLimite*/) { return {}; }
  // Resumes suspended notifications; false (still suspended) when a
  // validated end of a mode went by meanwhile.
  virtual bool ReprendreNotifications() { return true; }
};

// The exclusive-mode state as its orders and the stream handlers change it.
struct IManipulationEtatModeExclusif : public virtual IInterface {
  TS_INTERFACE(IManipulationEtatModeExclusif, "{BE50627F-F9FD-4034-ACB1-0EA9DE7ACD6C}");
  // The mode of the server (AGenreProcess 2) or of one connection (3);
  // true when it changed.
  virtual bool ChangerModeExclusif(bool AModeExclusif, int32_t AGenreProcess,
                                   int32_t AIdentConnexion) = 0;
  // The lock of the server or of one connection (0 with kind 3: every
  // client of the published base); true when it changed.
  virtual bool ChangerVerrouModeExclusif(bool AVerrou, int32_t AGenreProcess,
                                         int32_t AIdentConnexion) = 0;
  // These four store the value and nothing else.
  virtual void SetAction(TypeActionExclusive AAction) = 0;
  virtual void SetModificationsValidees(bool AValeur) = 0;
  virtual void SetIdentClientDemandeur(int32_t AValeur) = 0;
  virtual void SetIdentUtilisateurDemandeur(uint32_t AValeur) = 0;
  // A holder of the server-wide lock besides the connections (not owned;
  // removed before it goes).
  virtual void AjouterVerrouilleur(const void* AVerrouilleur) = 0;
  virtual void RetirerVerrouilleur(const void* AVerrouilleur) = 0;
};

}  // namespace tessaron
