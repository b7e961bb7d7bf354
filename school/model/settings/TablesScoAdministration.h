// The school-life tables of the base's administration: copies of users and
// of their groups, families of records, and the automatic imports with their
// reports, each in its own unit.
#pragma once

#include "school/model/settings/TableSco_CopieUtilisateur.h"
#include "school/model/settings/TableSco_Famille.h"
#include "school/model/settings/TableSco_RapportDImport.h"
#include "school/model/settings/TableSco_RelationFamille.h"
#include "school/model/settings/TableSco_SourceImportAuto.h"
#include "school/model/settings/TableSco_SousFamille.h"
#include "school/model/settings/Type_GenreFamille.h"
