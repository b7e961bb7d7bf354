// How a meta-subject came to be: created by a user (0), one of the thirty
// predefined national subject families (1 to 30), or the meta-subject not
// designated (31). Stored as its ordinal.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

// Gives the origin of a meta-subject as a one-byte value. No enumerator has an explicit value, so
// position alone fixes each ordinal: OCMM_Pre_Francais is 1, OCMM_Pre_LV2 is 10 and
// OCMM_Pre_HistoireDesArts is 30. Inserting, removing or reordering an entry would give stored
// ordinals another meaning.
enum TypeOrigineCreationMetaMatiere : uint8_t {
  OCMM_Utilisateur,
  OCMM_Pre_Francais,
  OCMM_Pre_Mathematiques,
  OCMM_Pre_LV1,
  OCMM_Pre_SVT,
  OCMM_Pre_PhysiqueChimie,
  OCMM_Pre_EPS,
  OCMM_Pre_ArtsPlastiques,
  OCMM_Pre_EducationMusicale,
  OCMM_Pre_Technologie,
  OCMM_Pre_LV2,
  OCMM_Pre_Latin,
  OCMM_Pre_Grec,
  OCMM_Pre_LangueRegionale,
  OCMM_Pre_HistoireGeographie,
  OCMM_Pre_EducationCivique,
  OCMM_Pre_SciencesPhysiques,
  OCMM_Pre_VieSocialeEtPprofessionnelle,
  OCMM_Pre_EducationArtistique,
  OCMM_Pre_HistGeoEdCivique,
  OCMM_Pre_EconomieFamillialeEtSociale,
  OCMM_Pre_EducationSocioCulturelle,
  OCMM_Pre_SciencesTechnologie,
  OCMM_Pre_SectTechnAgricTert,
  OCMM_Pre_DecouvProfession6H,
  OCMM_Pre_DecouvProfession3H,
  OCMM_Pre_VieScolaire,
  OCMM_Pre_B2I,
  OCMM_Pre_NiveauA2EnLangueEtrangere,
  OCMM_Pre_NiveauA2EnLangueRegionale,
  OCMM_Pre_HistoireDesArts,
  // Being last, its ordinal 31 plus one gives the 32 of KNbOriginesCreationMetaMatiere, a separate
  // literal that must be changed by hand with the list. A family added just before this entry
  // would take 31 and push it to 32.
  OCMM_Util_NonDesignee
};
// Repeats the 32 enumerators in declaration order; the enum does not feed this list, so a new
// enumerator has to be written in both.
TS_DECRIRE_ENUM(TypeOrigineCreationMetaMatiere, OCMM_Utilisateur, OCMM_Pre_Francais,
                OCMM_Pre_Mathematiques, OCMM_Pre_LV1, OCMM_Pre_SVT, OCMM_Pre_PhysiqueChimie,
                OCMM_Pre_EPS, OCMM_Pre_ArtsPlastiques, OCMM_Pre_EducationMusicale,
                OCMM_Pre_Technologie, OCMM_Pre_LV2, OCMM_Pre_Latin, OCMM_Pre_Grec,
                OCMM_Pre_LangueRegionale, OCMM_Pre_HistoireGeographie, OCMM_Pre_EducationCivique,
                OCMM_Pre_SciencesPhysiques, OCMM_Pre_VieSocialeEtPprofessionnelle,
                OCMM_Pre_EducationArtistique, OCMM_Pre_HistGeoEdCivique,
                OCMM_Pre_EconomieFamillialeEtSociale, OCMM_Pre_EducationSocioCulturelle,
                OCMM_Pre_SciencesTechnologie, OCMM_Pre_SectTechnAgricTert,
                OCMM_Pre_DecouvProfession6H, OCMM_Pre_DecouvProfession3H, OCMM_Pre_VieScolaire,
                OCMM_Pre_B2I, OCMM_Pre_NiveauA2EnLangueEtrangere,
                OCMM_Pre_NiveauA2EnLangueRegionale, OCMM_Pre_HistoireDesArts, OCMM_Util_NonDesignee)

inline constexpr size_t KNbOriginesCreationMetaMatiere = 32;

}  // namespace tessaron
