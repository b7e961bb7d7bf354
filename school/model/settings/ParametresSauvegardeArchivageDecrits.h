// The wire descriptions of the backup and archive parameter records, for the
// services that carry them (the console's administration channel): the
// fields in record order, the archive options as their set.
#pragma once

#include "foundation/serialisation/InfoType.h"
#include "school/model/settings/ParametresArchivage.h"
#include "school/model/settings/ParametresSauvegarde.h"

namespace tessaron {

TS_DECRIRE_ENUM(TypeOptionArchivage, oaAChaqueOuverture, oaQuotidien, oaAPremiereOuverture)
TS_DECRIRE_RECORD(TypeParametresArchivage,
                  (ArchivageActif, OptionsArchivage, HeureArchivage, NombreArchivesMax,
                   RepertoireArchivage, DateProchainArchivage, AvecPhoto, AvecDocJoint,
                   AvecLettreType))
TS_DECRIRE_RECORD(TypeParametresSauvegarde,
                  (SauvegardeActive, FrequenceSauvegarde, RepertoireSauvegarde,
                   CompteurDerniereSauvegarde, DateDerniereSauvegarde))

}  // namespace tessaron
