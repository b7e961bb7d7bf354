// The motives of pupils' absences: nineteen predefined origins (one row
// each at most, found by GetNumeroStd) beside any number of users' motives.
// Indexes: 1 Libelle unique, 2 OrigineCreation (predefined origins only,
// each unique), 3 NumeroLettreType, 4 NumeroSMSType, 5 the display order
// (the not-yet-known motive first, the others by label ignoring case,
// unique). The not-yet-known motive cannot be deleted. The initial rows are
// made by the stored forms' initial-rows manager.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/TypesGraphiques.h"
#include "school/model/core/TableSco.h"

namespace tessaron {

enum TypeOrigineCreationMotifAbsenceEleve : uint8_t {
  OCMAE_Utilisateur,
  OCMAE_Expl_Infirmerie,
  OCMAE_Expl_MaladieAvecCertificat,
  OCMAE_Expl_MaladieSansCertificat,
  OCMAE_Expl_RDVMedicalExterieur,
  OCMAE_Expl_VisiteMedicale,
  OCMAE_Expl_ConvocationAdministrative,
  OCMAE_Expl_Divers,
  OCMAE_Expl_ExclusionTemporaire,
  OCMAE_Expl_ProblemeDeTransport,
  OCMAE_Expl_RaisonFamilliale,
  OCMAE_Expl_RDVAssistanteSociale,
  OCMAE_Expl_RDVCOP,
  OCMAE_Expl_ReunionAutre,
  OCMAE_Expl_ReunionDelegues,
  OCMAE_Expl_ReunionFSE,
  OCMAE_Expl_SansExcuses,
  OCMAE_Expl_SortieScolaire,
  OCMAE_Expl_StageEntreprise,
  OCMAE_Expl_MotifNonEncoreConnu
};
TS_DECRIRE_ENUM(TypeOrigineCreationMotifAbsenceEleve, OCMAE_Utilisateur, OCMAE_Expl_Infirmerie,
                OCMAE_Expl_MaladieAvecCertificat, OCMAE_Expl_MaladieSansCertificat,
                OCMAE_Expl_RDVMedicalExterieur, OCMAE_Expl_VisiteMedicale,
                OCMAE_Expl_ConvocationAdministrative, OCMAE_Expl_Divers,
                OCMAE_Expl_ExclusionTemporaire, OCMAE_Expl_ProblemeDeTransport,
                OCMAE_Expl_RaisonFamilliale, OCMAE_Expl_RDVAssistanteSociale, OCMAE_Expl_RDVCOP,
                OCMAE_Expl_ReunionAutre, OCMAE_Expl_ReunionDelegues, OCMAE_Expl_ReunionFSE,
                OCMAE_Expl_SansExcuses, OCMAE_Expl_SortieScolaire, OCMAE_Expl_StageEntreprise,
                OCMAE_Expl_MotifNonEncoreConnu)
struct TypeMotifAbsenceEleve {
  uint32_t Ident = 0;
  TypeOrigineCreationMotifAbsenceEleve OrigineCreation = OCMAE_Utilisateur;
  UString Code;
  UString Libelle;
  TColor Couleur = 0;
  bool Sante = false;
  bool Recevable = false;
  bool HorsEtablissement = false;
  uint32_t NumeroLettreType = 0;
  bool Dispense = false;
  uint32_t NumeroSMSType = 0;
  bool ADispositionParents = false;
};
TS_DECRIRE_RECORD(TypeMotifAbsenceEleve, (Ident, OrigineCreation, Code, Libelle, Couleur, Sante,
                                          Recevable, HorsEtablissement, NumeroLettreType, Dispense,
                                          NumeroSMSType, ADispositionParents))

// The colour of a new motive (yellow, 0x00BBGGRR).
inline constexpr TColor CCouleurMotifAbsenceDefaut = 0x0000FFFF;

class TXiMotifAbsenceEleve_Base : public TXiSco<TypeMotifAbsenceEleve> {
 public:
  TS_CLASSE(TXiMotifAbsenceEleve_Base, TXiSco<TypeMotifAbsenceEleve>)
  // The letter and SMS models (none: not checked).
  explicit TXiMotifAbsenceEleve_Base(TXiClientServeur_* ALettresTypes = nullptr,
                                     TXiClientServeur_* ASMSTypes = nullptr);
  void DeclarerReferencements() override;

  // 0 for OCMAE_Utilisateur or an origin without row.
  uint32_t GetNumeroStd(TypeOrigineCreationMotifAbsenceEleve AOrigine) {
    return TXiSco<TypeMotifAbsenceEleve>::GetNumeroStd(AOrigine);
  }

  TIndexComparaison_* IndexLibelle() const { return FIndex[0]; }
  TIndexComparaison_* IndexOrigine() const { return FIndex[1]; }
  TIndexComparaison_* IndexLettreType() const { return FIndex[2]; }
  TIndexComparaison_* IndexSMSType() const { return FIndex[3]; }
  TIndexComparaison_* IndexAffichage() const { return FIndex[4]; }

 protected:
  ~TXiMotifAbsenceEleve_Base() override = default;
  TypeModeIndexation FiltreIndexOrigine(const TypeMotifAbsenceEleve& A) const;

 private:
  TXiClientServeur_* FLettresTypes;
  TXiClientServeur_* FSMSTypes;
  TIndexComparaison_* FIndex[5];
};

class TXiMotifAbsenceEleve : public TXiMotifAbsenceEleve_Base {
 public:
  TS_CLASSE(TXiMotifAbsenceEleve, TXiMotifAbsenceEleve_Base)
  using TXiMotifAbsenceEleve_Base::TXiMotifAbsenceEleve_Base;

  // Yellow, no letter or SMS model, not offered to the parents, a user's
  // motive.
  void ValeursParDefaut(TypeMotifAbsenceEleve& AEnregistrement) override;
  // The not-yet-known motive is never deleted.
  bool PeutSupprimer(uint32_t ANumero) override;

  uint32_t GetNumeroMotifNonEncoreConnu() { return GetNumeroStd(OCMAE_Expl_MotifNonEncoreConnu); }
  bool EstMotifNonEncoreConnu(uint32_t ANumero) const;
  // False for a missing motive.
  bool GetDispense(uint32_t ANumero) const;
  // The defaults, then for a predefined origin (1 to 19) its flags Sante,
  // Recevable, HorsEtablissement, ADispositionParents and Dispense false;
  // label, code and colour stay the defaults'.
  void InitialiserMotifPredefini(TypeOrigineCreationMotifAbsenceEleve AOrigine,
                                 TypeMotifAbsenceEleve& AEnregistrement);
  std::vector<uint32_t> ListerParLettreType(uint32_t ALettreType);
  std::vector<uint32_t> ListerParSMSType(uint32_t ASMSType);

 protected:
  ~TXiMotifAbsenceEleve() override = default;
};

}  // namespace tessaron
