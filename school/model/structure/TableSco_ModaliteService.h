// The service modalities of teachers' posts (full time, shared time,
// half time, or a user's modality).
#pragma once

#include <cstdint>

#include "foundation/noyau/ChainesRessources.h"
#include "school/model/structure/TableSco_ReferencePoste.h"
#include "school/model/structure/Type_OrigineCreationModaliteService.h"

namespace tessaron {

// Defines the three predefined service modalities, the row record and its table. The constant
// array pairs an origin with a label resource, so the entry for OCMS_Pre_MiTemps leads to
// "MI-TMPS". The table classes build on TXiReferencePoste and declare no data members of their own
// in their bodies.
TS_RESOURCESTRING(RS_LibelleModaliteServiceTempsPlein, u"TMPS PLEIN");
TS_RESOURCESTRING(RS_LibelleModaliteServiceTempsPartage, u"TMPS PART");
TS_RESOURCESTRING(RS_LibelleModaliteServiceMiTemps, u"MI-TMPS");

// The predefined rows: origin and label.
struct TModaliteServicePredefini {
  TypeOrigineCreationModaliteService Origine;
  // The address of a resource with static storage, so the text is reached through the resource and
  // is not duplicated here.
  const TChaineRessource* Libelle;
};
inline constexpr TModaliteServicePredefini KModaliteServicePredefinis[] = {
    {OCMS_Pre_TempsPlein, &RS_LibelleModaliteServiceTempsPlein},
    {OCMS_Pre_TempsPartage, &RS_LibelleModaliteServiceTempsPartage},
    {OCMS_Pre_MiTemps, &RS_LibelleModaliteServiceMiTemps},
};

struct TypeModaliteService {
  uint32_t Ident = 0;
  // A record is a user's row until told otherwise, so code that creates a predefined row has to
  // set the origin as well as the label.
  TypeOrigineCreationModaliteService OrigineCreation = OCMS_Utilisateur;
  UString Libelle;  // unique
};
TS_DECRIRE_RECORD(TypeModaliteService, (Ident, OrigineCreation, Libelle))

class TXiModaliteService_Base : public TXiReferencePoste<TypeModaliteService> {
 public:
  TS_CLASSE(TXiModaliteService_Base, TXiReferencePoste<TypeModaliteService>)
  TXiModaliteService_Base();

 protected:
  ~TXiModaliteService_Base() override = default;
};

class TXiModaliteService : public TXiModaliteService_Base {
 public:
  TS_CLASSE(TXiModaliteService, TXiModaliteService_Base)
  TXiModaliteService();

 protected:
  ~TXiModaliteService() override = default;
};

}  // namespace tessaron
