// The wire descriptions of the parameter sets' types that the parameter
// services take, and the few types of their interfaces the sets do not have.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/serialisation/InfoType.h"
#include "school/model/settings/ParametresCalculateur.h"
#include "school/model/settings/ParametresExamens.h"
#include "school/model/settings/ParametresImpression.h"
#include "school/model/settings/ParametresNotation.h"
#include "school/model/settings/ParametresPrevisionnel.h"
#include "school/model/settings/ParametresRencontres.h"
#include "school/model/settings/ParametresRessources.h"
#include "school/model/settings/ParametresTachesAuto.h"

namespace tessaron {

// The optimisation choices of ranks 1, 2 and 3.
using TypeListePrioOptim = std::array<TypeChoixOptim, 3>;

// The diagnostics whose unavailabilities are not applied, as the wire holds
// them (the diagnostics' enumeration is too long to describe): the bytes of
// a TypeDiagnostics.
using TypeDiagnosticsTransmis = TEnsemble<uint8_t, 0, KNombreDiagnostics - 1>;
static_assert(sizeof(TypeDiagnosticsTransmis) == sizeof(TypeDiagnostics));

TS_DECRIRE_ENUM(TypeOptionColService, ColServicePond, ColServiceME, ColServiceHeuresGEP)
TS_DECRIRE_ENUM(TypeNomPartiePredefini, partieFille, partieGarcon, partie1Tiers, partie2Tiers)
TS_DECRIRE_ENUM(TypeNomPartitionPredefini, partitionDedoublement, partitionUnTiersDeuxTiers,
                partitionGarconsFilles, partitionArbitraire)
TS_DECRIRE_ENUM(TypeGenreVorlankis, SansVorlankis, SurUnNiveau, SurLEtablissement)
TS_DECRIRE_ENUM(TypeGenreAppreciation, GA_Bulletin_Professeur, GA_Bulletin_Generale,
                GA_Bulletin_CPE, GA_Releve_Professeur, GA_Releve_Generale,
                GA_BilanAnnuel_Professeur, GA_BilanAnnuel_Generale)
TS_DECRIRE_ENUM(TypeOptionExportMMNonCalculees, PasDExport, ExportObligatoire, ExportSouple)
TS_DECRIRE_ENUM(TypeOptionImpressionServiceReleve, OISR_Absent, OISR_NonNote, OISR_Dispense,
                OISR_Inapte, OISR_NonRendu, OISR_AucuneNotation, OISR_SansDevoir, OISR_CoeffNul)
TS_DECRIRE_ENUM(TypeOptionImpressionServiceBulletin, OISB_Absent, OISB_NonNote, OISB_Dispense,
                OISB_Inapte, OISB_NonRendu, OISB_AucuneNotation, OISB_SansDevoir, OISB_CoeffNul,
                OISB_SansAppreciation)
TS_DECRIRE_ENUM(TypeParametresRencontre, Parent, Professeur)

}  // namespace tessaron
