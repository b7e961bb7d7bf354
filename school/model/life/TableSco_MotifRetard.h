// The motives of pupils' lateness: fourteen predefined origins (one row
// each at most, found by GetNumeroStd) beside any number of users' motives.
// Indexes: 1 Libelle unique, 2 OrigineCreation (predefined origins only,
// each unique), 3 NumeroLettreType, 4 NumeroSMSType, 5 the display order
// (the not-yet-known motive first, the others by label ignoring case,
// unique). The not-yet-known motive cannot be deleted.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/TypesGraphiques.h"
#include "school/model/core/TableSco.h"

namespace tessaron {

// Scoped: OCMR_ and OCNS_ also name the origins of report layouts and of
// support natures.
enum class TypeOrigineCreationMotifRetard : uint8_t {
  OCMR_Utilisateur,
  OCMR_Expl_ConvocationAdministrative,
  OCMR_Expl_Divers,
  OCMR_Expl_ProblemeDeReveil,
  OCMR_Expl_ProblemeDeTransport,
  OCMR_Expl_RaisonFamilliale,
  OCMR_Expl_RDVAssistanteSociale,
  OCMR_Expl_RDVCOP,
  OCMR_Expl_RDVMedecinScolaire,
  OCMR_Expl_RDVMedicalExterieur,
  OCMR_Expl_ReunionAutre,
  OCMR_Expl_ReunionDelegues,
  OCMR_Expl_ReunionFSE,
  OCMR_Expl_SansExcuses,
  OCMR_Expl_MotifNonEncoreConnu
};
TS_DECRIRE_ENUM(TypeOrigineCreationMotifRetard, OCMR_Utilisateur,
                OCMR_Expl_ConvocationAdministrative, OCMR_Expl_Divers, OCMR_Expl_ProblemeDeReveil,
                OCMR_Expl_ProblemeDeTransport, OCMR_Expl_RaisonFamilliale,
                OCMR_Expl_RDVAssistanteSociale, OCMR_Expl_RDVCOP, OCMR_Expl_RDVMedecinScolaire,
                OCMR_Expl_RDVMedicalExterieur, OCMR_Expl_ReunionAutre, OCMR_Expl_ReunionDelegues,
                OCMR_Expl_ReunionFSE, OCMR_Expl_SansExcuses, OCMR_Expl_MotifNonEncoreConnu)
struct TypeMotifRetard {
  uint32_t Ident = 0;
  TypeOrigineCreationMotifRetard OrigineCreation = TypeOrigineCreationMotifRetard::OCMR_Utilisateur;
  UString Code;
  UString Libelle;
  TColor Couleur = 0;
  uint32_t NumeroLettreType = 0;
  uint32_t NumeroSMSType = 0;
  bool Dispense = false;
  bool ADispositionParents = false;
};
TS_DECRIRE_RECORD(TypeMotifRetard, (Ident, OrigineCreation, Code, Libelle, Couleur,
                                    NumeroLettreType, NumeroSMSType, Dispense, ADispositionParents))

class TXiMotifRetard_Base : public TXiSco<TypeMotifRetard> {
 public:
  TS_CLASSE(TXiMotifRetard_Base, TXiSco<TypeMotifRetard>)
  // The letter and SMS models (none: not checked).
  explicit TXiMotifRetard_Base(TXiClientServeur_* ALettresTypes = nullptr,
                               TXiClientServeur_* ASMSTypes = nullptr);
  void DeclarerReferencements() override;

  // 0 for OCMR_Utilisateur or an origin without row.
  uint32_t GetNumeroStd(TypeOrigineCreationMotifRetard AOrigine) {
    return TXiSco<TypeMotifRetard>::GetNumeroStd(AOrigine);
  }

  TIndexComparaison_* IndexLibelle() const { return FIndex[0]; }
  TIndexComparaison_* IndexOrigine() const { return FIndex[1]; }
  TIndexComparaison_* IndexLettreType() const { return FIndex[2]; }
  TIndexComparaison_* IndexSMSType() const { return FIndex[3]; }
  TIndexComparaison_* IndexAffichage() const { return FIndex[4]; }

 protected:
  ~TXiMotifRetard_Base() override = default;
  TypeModeIndexation FiltreIndexOrigine(const TypeMotifRetard& A) const;

 private:
  TXiClientServeur_* FLettresTypes;
  TXiClientServeur_* FSMSTypes;
  TIndexComparaison_* FIndex[5];
};

class TXiMotifRetard : public TXiMotifRetard_Base {
 public:
  TS_CLASSE(TXiMotifRetard, TXiMotifRetard_Base)
  using TXiMotifRetard_Base::TXiMotifRetard_Base;

  // Yellow, no letter or SMS model, not offered to the parents, a user's
  // motive.
  void ValeursParDefaut(TypeMotifRetard& AEnregistrement) override;
  // The not-yet-known motive is never deleted.
  bool PeutSupprimer(uint32_t ANumero) override;

  uint32_t GetNumeroMotifNonEncoreConnu() {
    return GetNumeroStd(TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu);
  }
  bool EstMotifNonEncoreConnu(uint32_t ANumero) const;
  // Getters: false or 0 for a missing motive.
  bool GetDispense(uint32_t ANumero) const;
  uint32_t GetNumeroLettreType(uint32_t ANumero) const;
  uint32_t GetNumeroSMSType(uint32_t ANumero) const;
  // The defaults, then for a predefined origin (1 to 14) Dispense false and
  // ADispositionParents for the miscellaneous, transport and family ones.
  void InitialiserMotifPredefini(TypeOrigineCreationMotifRetard AOrigine,
                                 TypeMotifRetard& AEnregistrement);
  std::vector<uint32_t> ListerParLettreType(uint32_t ALettreType);
  std::vector<uint32_t> ListerParSMSType(uint32_t ASMSType);

 protected:
  ~TXiMotifRetard() override = default;
};

}  // namespace tessaron
