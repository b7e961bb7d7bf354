// The single-user settings of a school base: the protected mode in use,
// the password of each of the two modes (with a 16-byte digest kept beside
// it) and the functional rights granted in each mode. Stored block "MON"
// is written and read by its block object; the set writes only its rollback
// snapshot, and recorded changes of it are never replayed.
//
// A password change is recorded under the mode's number with an empty
// value: the password, its text form and its digest never leave the set
// but through the stored block and the in-memory snapshot.
#pragma once

#include <array>
#include <cstdint>

#include "database/MotDePasseChiffre.h"
#include "database/ParametresBase.h"

namespace tessaron {

// Rights of a mode: rights 1 to 9, two values, rights 10 to 14 (Droits[k]
// is right k + 1).
struct TypeDroitsModeMonoposte {
  std::array<bool, 14> Droits{};
  uint32_t Valeur1 = 0;
  uint32_t Valeur2 = 0;
  friend bool operator==(const TypeDroitsModeMonoposte&, const TypeDroitsModeMonoposte&) = default;
};

// Authorisations of a mode: rights 1 to 9, two values, rights 10 and 11.
// Stored with right 11 written twice after right 10, and read from the
// second copy.
struct TypeAutorisationsModeMonoposte {
  std::array<bool, 11> Droits{};
  uint32_t Valeur1 = 0;
  uint32_t Valeur2 = 0;
  friend bool operator==(const TypeAutorisationsModeMonoposte&,
                         const TypeAutorisationsModeMonoposte&) = default;
};

using TypeEmpreinteMotDePasseMonoposte = std::array<uint8_t, 16>;

// Rights 1 to 13, values 0 and 1: a user in mode 0.
TypeDroitsModeMonoposte DroitsModeParDefaut();
// Every right, values 52 and 52: a user in a mode above 2.
TypeDroitsModeMonoposte DroitsModeComplets();

class TParametresMonoposte : public TParametresBase {
 public:
  TS_CLASSE(TParametresMonoposte, TParametresBase)
  using TParametresBase::TParametresBase;

  // Recorded numbers of the password changes of modes 1 and 2.
  enum : int32_t { NoMotDePasseMode1 = 0, NoMotDePasseMode2 = 1 };

  uint8_t NumeroMode() const { return FNumeroMode; }
  // Mode 1 or 2; ERangeError for another.
  const TypeMotDePasseChiffre& MotDePasse(int32_t AMode) const;
  const TypeEmpreinteMotDePasseMonoposte& Empreinte(int32_t AMode) const;
  // Index 0 or 1; ERangeError for another.
  const TypeDroitsModeMonoposte& DroitsMode(int32_t AIndice) const;
  const TypeAutorisationsModeMonoposte& AutorisationsMode(int32_t AIndice) const;
  const TypeAutorisationsModeMonoposte& AutorisationsGenerales() const {
    return FAutorisationsGenerales;
  }

  // The password of mode 1 or 2 (another mode does nothing). A value of
  // other bytes or mode takes the snapshot, replaces the password (not its
  // digest) and records the change with an empty value.
  void SetMotDePasse(int32_t AMode, const TypeMotDePasseChiffre& AMotDePasse);
  // Index 0 or 1 (another does nothing); a different record takes the
  // snapshot and is copied, nothing is recorded.
  void SetDroitsMode(int32_t AIndice, const TypeDroitsModeMonoposte& ADroits);
  void SetAutorisationsMode(int32_t AIndice, const TypeAutorisationsModeMonoposte& AAutorisations);

  // Plain assignments for the stored block while it reads (no snapshot,
  // no record); ERangeError for a mode other than 1 or 2.
  void AffecterNumeroMode(uint8_t ANumeroMode) { FNumeroMode = ANumeroMode; }
  void AffecterEmpreinte(int32_t AMode, const TypeEmpreinteMotDePasseMonoposte& AEmpreinte);
  void AffecterAutorisationsGenerales(const TypeAutorisationsModeMonoposte& A) {
    FAutorisationsGenerales = A;
  }

  void InitialiserValeursParDefaut() override;
  // Recorded changes are never replayed.
  void RestaurerParametre(int32_t, const TDictionnaireParametres&) override {}

  // The mode; per mode the password's text form and its digest; the two
  // rights records, the two indexed and the general authorisations.
  // Booleans one byte, values 32 bits. The read checks everything before
  // assigning anything.
  void SerialiserPourRollback(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void DeserialiserPourRollback(IFormatter* AFormatter,
                                TCustomFormatSerialisation* AFormat) override;

 private:
  uint8_t FNumeroMode = 0;
  std::array<TypeMotDePasseChiffre, 2> FMotsDePasse{};
  std::array<TypeEmpreinteMotDePasseMonoposte, 2> FEmpreintes{};
  std::array<TypeAutorisationsModeMonoposte, 2> FAutorisations{};
  std::array<TypeDroitsModeMonoposte, 2> FDroits{};
  TypeAutorisationsModeMonoposte FAutorisationsGenerales;
};

// The rights of a user logged in the single-user edition in AMode: mode 1
// or 2 the rights of index 0 or 1, mode 0 DroitsModeParDefaut, a higher
// mode DroitsModeComplets.
TypeDroitsModeMonoposte DroitsUtilisateurMonoposte(const TParametresMonoposte& AParametres,
                                                   uint32_t AMode);

}  // namespace tessaron
