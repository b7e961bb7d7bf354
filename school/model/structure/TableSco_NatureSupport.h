// The natures of teachers' posts (BMP, CH, PEPS, SNB, or a user's
// nature).
#pragma once

#include <cstdint>

#include "foundation/noyau/ChainesRessources.h"
#include "school/model/structure/TableSco_ReferencePoste.h"
#include "school/model/structure/Type_OrigineCreationNatureSupport.h"

namespace tessaron {

// Defines the four predefined natures of posts, the row record and its table. The constant array
// ties an origin to its label resource, so OCNS_Pre_PEPS leads to "PEPS". The table classes build
// on TXiReferencePoste, with the derived class constructed through TXiNatureSupport_Base.
TS_RESOURCESTRING(RS_LibelleNatureSupportBMP, u"BMP");
TS_RESOURCESTRING(RS_LibelleNatureSupportCH, u"CH");
TS_RESOURCESTRING(RS_LibelleNatureSupportPEPS, u"PEPS");
TS_RESOURCESTRING(RS_LibelleNatureSupportSNB, u"SNB");

// The predefined rows: origin and label.
struct TNatureSupportPredefini {
  TypeOrigineCreationNatureSupport Origine;
  const TChaineRessource* Libelle;
};
// The array size follows from its entries, so a nature added here is picked up by a range-based
// loop without a separate count to update.
inline constexpr TNatureSupportPredefini KNatureSupportPredefinis[] = {
    {OCNS_Pre_BMP, &RS_LibelleNatureSupportBMP},
    {OCNS_Pre_CH, &RS_LibelleNatureSupportCH},
    {OCNS_Pre_PEPS, &RS_LibelleNatureSupportPEPS},
    {OCNS_Pre_SNB, &RS_LibelleNatureSupportSNB},
};

struct TypeNatureSupport {
  uint32_t Ident = 0;
  // The default marks a user's nature; a row made from the array above needs its origin set
  // explicitly.
  TypeOrigineCreationNatureSupport OrigineCreation = OCNS_Utilisateur;
  UString Libelle;  // unique
};
TS_DECRIRE_RECORD(TypeNatureSupport, (Ident, OrigineCreation, Libelle))

class TXiNatureSupport_Base : public TXiReferencePoste<TypeNatureSupport> {
 public:
  TS_CLASSE(TXiNatureSupport_Base, TXiReferencePoste<TypeNatureSupport>)
  TXiNatureSupport_Base();

 protected:
  ~TXiNatureSupport_Base() override = default;
};

class TXiNatureSupport : public TXiNatureSupport_Base {
 public:
  TS_CLASSE(TXiNatureSupport, TXiNatureSupport_Base)
  TXiNatureSupport();

 protected:
  ~TXiNatureSupport() override = default;
};

}  // namespace tessaron
