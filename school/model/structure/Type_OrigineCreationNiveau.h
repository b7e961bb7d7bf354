// Levels: how a level came to be (a user's level, 0, one of the ten
// predefined levels, or the level not designated), the two stages of
// orientation, and what a family's request and an orientation decision may
// hold at each stage (one-byte sets). Stored as their ordinals.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeOrigineCreationNiveau : uint8_t {
  OCN_Utilisateur,
  OCN_Pre_6EME,
  OCN_Pre_5EME,
  OCN_Pre_4EME,
  OCN_Pre_3EME,
  OCN_Pre_2ND,
  OCN_Pre_1ERE,
  OCN_Pre_TERMINALE,
  OCN_Pre_ULIS,
  OCN_Pre_CAP1,
  OCN_Pre_CAP2,
  OCN_Util_NonDesigne
};
TS_DECRIRE_ENUM(TypeOrigineCreationNiveau, OCN_Utilisateur, OCN_Pre_6EME, OCN_Pre_5EME,
                OCN_Pre_4EME, OCN_Pre_3EME, OCN_Pre_2ND, OCN_Pre_1ERE, OCN_Pre_TERMINALE,
                OCN_Pre_ULIS, OCN_Pre_CAP1, OCN_Pre_CAP2, OCN_Util_NonDesigne)

enum TypeEtape : uint8_t { Etape1, Etape2 };
TS_DECRIRE_ENUM(TypeEtape, Etape1, Etape2)

enum TypeOptionDemandeFamille : uint8_t {
  ODF_AvecSpecialite,
  ODF_AvecOptions,
  ODF_AvecEtablissementDAccueil,
  ODF_AvecCommentaireFamille,
  ODF_AvecAvisConseil,
  ODF_AvecCommentaireCE
};
TS_DECRIRE_ENUM(TypeOptionDemandeFamille, ODF_AvecSpecialite, ODF_AvecOptions,
                ODF_AvecEtablissementDAccueil, ODF_AvecCommentaireFamille, ODF_AvecAvisConseil,
                ODF_AvecCommentaireCE)
using TypeOptionsDemandeFamille = TEnsemble<TypeOptionDemandeFamille, 0, 5>;

enum TypeOptionDecisionOrientation : uint8_t {
  ODO_None,
  ODO_AvecSpecialite,
  ODO_AvecOptions,
  ODO_AvecEtablissementDAcceuil,
  ODO_AvecCommentaireConseil,
  ODO_AvecZone,
  ODO_AvecReponseParents
};
TS_DECRIRE_ENUM(TypeOptionDecisionOrientation, ODO_None, ODO_AvecSpecialite, ODO_AvecOptions,
                ODO_AvecEtablissementDAcceuil, ODO_AvecCommentaireConseil, ODO_AvecZone,
                ODO_AvecReponseParents)
using TypeOptionsDecisionOrientation = TEnsemble<TypeOptionDecisionOrientation, 0, 6>;

using TypeOptionsDemandesFamille = TTableauEnum<TypeEtape, TypeOptionsDemandeFamille>;
using TypeOptionsDecisionsOrientation = TTableauEnum<TypeEtape, TypeOptionsDecisionOrientation>;
using TypeNombreDemandesFamille = TTableauEnum<TypeEtape, int32_t>;

}  // namespace tessaron
