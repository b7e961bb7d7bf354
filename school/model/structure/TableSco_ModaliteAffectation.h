// The assignment modalities of teachers' posts (permanent post,
// replacement, or a user's modality).
#pragma once

#include <cstdint>

#include "foundation/noyau/ChainesRessources.h"
#include "school/model/structure/TableSco_ReferencePoste.h"
#include "school/model/structure/Type_OrigineCreationModaliteAffectation.h"

namespace tessaron {

// Defines the two predefined assignment modalities, the row record and the table that holds such
// rows. The constant array pairs an origin with the resource of its label, so
// OCMA_Pre_Remplacement leads to "REMPLACEME". A new record starts with a user's origin, and
// ValeursParDefaut sets that origin again after the inherited defaults.
TS_RESOURCESTRING(RS_LibelleModaliteAffectationPosteDefinitif, u"POSTE DEF");
TS_RESOURCESTRING(RS_LibelleModaliteAffectationRemplacement, u"REMPLACEME");

// The predefined rows: origin and label.
struct TModaliteAffectationPredefini {
  TypeOrigineCreationModaliteAffectation Origine;
  // Points to the resource and not to a copy of its text; the namespace-scope resources have
  // static storage, which lets the array be constexpr.
  const TChaineRessource* Libelle;
};
inline constexpr TModaliteAffectationPredefini KModaliteAffectationPredefinis[] = {
    {OCMA_Pre_PosteDefinitif, &RS_LibelleModaliteAffectationPosteDefinitif},
    {OCMA_Pre_Remplacement, &RS_LibelleModaliteAffectationRemplacement},
};

struct TypeModaliteAffectation {
  uint32_t Ident = 0;
  TypeOrigineCreationModaliteAffectation OrigineCreation = OCMA_Utilisateur;
  UString Libelle;  // unique
};
TS_DECRIRE_RECORD(TypeModaliteAffectation, (Ident, OrigineCreation, Libelle))

class TXiModaliteAffectation_Base : public TXiReferencePoste<TypeModaliteAffectation> {
 public:
  TS_CLASSE(TXiModaliteAffectation_Base, TXiReferencePoste<TypeModaliteAffectation>)
  TXiModaliteAffectation_Base();

 protected:
  ~TXiModaliteAffectation_Base() override = default;
};

class TXiModaliteAffectation : public TXiModaliteAffectation_Base {
 public:
  TS_CLASSE(TXiModaliteAffectation, TXiModaliteAffectation_Base)
  TXiModaliteAffectation();
  // A user's row.
  void ValeursParDefaut(TypeModaliteAffectation& AEnregistrement) override;

 protected:
  // Protected, so code outside the class hierarchy can neither delete a table through this type
  // nor declare one as a local variable.
  ~TXiModaliteAffectation() override = default;
};

}  // namespace tessaron
