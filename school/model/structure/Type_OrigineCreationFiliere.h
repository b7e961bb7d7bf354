// Streams: how a stream came to be (a user's stream, 0, or one of the 42
// predefined national streams) and its kind of school. Stored as their
// ordinals.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

// Numbers the origins of streams from 0 to 42 and, separately, the three kinds of school. Each
// enumeration is followed by a description that names its values again for serialisation. Since
// the ordinal is what gets stored, a value's position is part of the data format and must not
// move.
enum TypeOrigineCreationFiliere : uint8_t {
  OCF_Utilisateur,
  // The college streams take 1 to 6.
  OCF_Pre_College_6eme,
  OCF_Pre_College_5eme,
  OCF_Pre_College_4eme,
  OCF_Pre_College_3eme,
  OCF_Pre_College_Autres,
  OCF_Pre_College_Segpa,
  // The main run of lycée streams takes 7 to 25.
  OCF_Pre_Lycee_2ndDetermination,
  OCF_Pre_Lycee_Autres2nd,
  OCF_Pre_Lycee_1ereS,
  OCF_Pre_Lycee_1ereL,
  OCF_Pre_Lycee_1ereES,
  OCF_Pre_Lycee_1ereSTI2D,
  OCF_Pre_Lycee_1ereSTL,
  OCF_Pre_Lycee_1ereST2S,
  OCF_Pre_Lycee_1ereSTD2A,
  OCF_Pre_Lycee_Autres1ereTechno,
  OCF_Pre_Lycee_1ereAdaptation,
  OCF_Pre_Lycee_TerS,
  OCF_Pre_Lycee_TerL,
  OCF_Pre_Lycee_TerES,
  OCF_Pre_Lycee_TerSTI2D,
  OCF_Pre_Lycee_TerSTL,
  OCF_Pre_Lycee_TerST2S,
  OCF_Pre_Lycee_TerST2DA,
  OCF_Pre_Lycee_AutresTerTechno,
  // The vocational streams take 26 to 40.
  OCF_Pre_Pro_CAP1Production,
  OCF_Pre_Pro_CAP1Services,
  OCF_Pre_Pro_CAP2Production,
  OCF_Pre_Pro_CAP2Services,
  OCF_Pre_Pro_2ndProBEPProduction,
  OCF_Pre_Pro_2ndProBEPServices,
  OCF_Pre_Pro_TerProBEPProduction,
  OCF_Pre_Pro_TerProBEPServices,
  OCF_Pre_Pro_1ereProBacProduction,
  OCF_Pre_Pro_1ereProBacServices,
  OCF_Pre_Pro_TerProBacProproduction,
  OCF_Pre_Pro_TerProBacServices,
  OCF_Pre_Pro_4emeTechno,
  OCF_Pre_Pro_3emeTechno,
  OCF_Pre_Pro_AutresPro,
  // These two lycée streams, 41 and 42, stand after the vocational ones. Placing them beside the
  // other lycée values would shift the ordinals that follow and change the meaning of stored rows.
  // A test on the range 7 to 25 therefore misses them.
  OCF_Pre_Lycee_1ereSTMG,
  OCF_Pre_Lycee_TermSTMG
};
// A new stream goes at the end of the enumeration and into this list as well; the assertion below,
// which ties the last name to 42, then has to follow.
TS_DECRIRE_ENUM(TypeOrigineCreationFiliere, OCF_Utilisateur, OCF_Pre_College_6eme,
                OCF_Pre_College_5eme, OCF_Pre_College_4eme, OCF_Pre_College_3eme,
                OCF_Pre_College_Autres, OCF_Pre_College_Segpa, OCF_Pre_Lycee_2ndDetermination,
                OCF_Pre_Lycee_Autres2nd, OCF_Pre_Lycee_1ereS, OCF_Pre_Lycee_1ereL,
                OCF_Pre_Lycee_1ereES, OCF_Pre_Lycee_1ereSTI2D, OCF_Pre_Lycee_1ereSTL,
                OCF_Pre_Lycee_1ereST2S, OCF_Pre_Lycee_1ereSTD2A, OCF_Pre_Lycee_Autres1ereTechno,
                OCF_Pre_Lycee_1ereAdaptation, OCF_Pre_Lycee_TerS, OCF_Pre_Lycee_TerL,
                OCF_Pre_Lycee_TerES, OCF_Pre_Lycee_TerSTI2D, OCF_Pre_Lycee_TerSTL,
                OCF_Pre_Lycee_TerST2S, OCF_Pre_Lycee_TerST2DA, OCF_Pre_Lycee_AutresTerTechno,
                OCF_Pre_Pro_CAP1Production, OCF_Pre_Pro_CAP1Services, OCF_Pre_Pro_CAP2Production,
                OCF_Pre_Pro_CAP2Services, OCF_Pre_Pro_2ndProBEPProduction,
                OCF_Pre_Pro_2ndProBEPServices, OCF_Pre_Pro_TerProBEPProduction,
                OCF_Pre_Pro_TerProBEPServices, OCF_Pre_Pro_1ereProBacProduction,
                OCF_Pre_Pro_1ereProBacServices, OCF_Pre_Pro_TerProBacProproduction,
                OCF_Pre_Pro_TerProBacServices, OCF_Pre_Pro_4emeTechno, OCF_Pre_Pro_3emeTechno,
                OCF_Pre_Pro_AutresPro, OCF_Pre_Lycee_1ereSTMG, OCF_Pre_Lycee_TermSTMG)
static_assert(OCF_Pre_Lycee_TermSTMG == 42);

// College is 0, Lycee 1 and Professionnel 2. The enumeration is unscoped, so these short names
// belong to the whole namespace and another unscoped enumerator there cannot reuse them.
enum TypeGenreFiliere : uint8_t { College, Lycee, Professionnel };
TS_DECRIRE_ENUM(TypeGenreFiliere, College, Lycee, Professionnel)

}  // namespace tessaron
