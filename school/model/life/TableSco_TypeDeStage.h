// The types of internship. Index 1 (Libelle) is unique, labels compared
// without case; index 2 (OrigineCreation) holds the predefined types only,
// each origin once. The initial-rows step finds the predefined types by label
// and protects them (AjouterTypeProtege, the shared protected set of TXiSco):
// PeutModifier and PeutSupprimer refuse them. The last one, "En entreprise",
// is the standard type, a designated number. Transaction levels keep both;
// Vider and the deletion of the row forget them.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "school/model/core/TableSco.h"

namespace tessaron {

enum TypeOrigineCreationTypeDeStage : uint8_t {
  OCTDS_Utilisateur,
  OCTDS_Pre_DomaineProfessionnel,
  OCTDS_Pre_Ouvrier,
  OCTDS_Pre_EnEntreprise
};
TS_DECRIRE_ENUM(TypeOrigineCreationTypeDeStage, OCTDS_Utilisateur, OCTDS_Pre_DomaineProfessionnel,
                OCTDS_Pre_Ouvrier, OCTDS_Pre_EnEntreprise)
struct TypeTypeDeStage {
  uint32_t Ident = 0;
  TypeOrigineCreationTypeDeStage OrigineCreation = OCTDS_Utilisateur;
  UString Libelle;  // unique
};
TS_DECRIRE_RECORD(TypeTypeDeStage, (Ident, OrigineCreation, Libelle))

class TXiTypeDeStage_Base : public TXiSco<TypeTypeDeStage> {
 public:
  TS_CLASSE(TXiTypeDeStage_Base, TXiSco<TypeTypeDeStage>)
  TXiTypeDeStage_Base();

  TIndexComparaison_* IndexLibelle() const { return FIndexLibelle; }
  TIndexComparaison_* IndexOrigine() const { return FIndexOrigine; }

 protected:
  ~TXiTypeDeStage_Base() override = default;
  // A user's type is left out of index 2; a predefined origin is unique.
  TypeModeIndexation FiltreIndexOrigineCreation(const TypeTypeDeStage& AEnregistrement) const;

 private:
  TIndexComparaison_* FIndexLibelle;
  TIndexComparaison_* FIndexOrigine;
};

class TXiTypeDeStage : public TXiTypeDeStage_Base {
 public:
  TS_CLASSE(TXiTypeDeStage, TXiTypeDeStage_Base)
  TXiTypeDeStage() = default;

  // The type of that label (case ignored); 0 when none.
  uint32_t ChercherParLibelle(UStringView ALibelle);
  // Protects the type: true when it is a row, now protected; 0 and a number
  // that is no row are ignored (false).
  bool AjouterTypeProtege(uint32_t ANumero) {
    ProtegerArticle(ANumero);
    return EstProtege(ANumero);
  }
  // The standard type; 0 until the initial-rows step sets it.
  uint32_t GetNumeroTypeStandard() const { return NumeroDesigne(0); }
  void SetNumeroTypeStandard(uint32_t ANumero) { DesignerNumero(0, ANumero); }

 protected:
  ~TXiTypeDeStage() override = default;
};

}  // namespace tessaron
