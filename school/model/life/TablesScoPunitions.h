// The discipline tables: punishments and sanctions with their natures and
// schedules, observations, school-life convocations, and the actors, places
// and subjects of dossiers.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/TablesScoCommun.h"
#include "school/model/core/Type_GenreIndividuAuteur.h"
#include "school/model/life/TableSco_ActeurDossier.h"
#include "school/model/life/TableSco_ConvocationVieScolaire.h"
#include "school/model/life/TableSco_LieuDossier.h"
#include "school/model/life/TableSco_NaturePunition.h"
#include "school/model/life/TableSco_ObjetDossier.h"
#include "school/model/life/TableSco_Observation.h"
#include "school/model/life/TableSco_ProgrammationPunition.h"
#include "school/model/life/TableSco_Punition.h"
#include "school/model/life/TableSco_ReportPunition.h"
#include "school/model/life/TableSco_Sanction.h"
#include "school/model/life/TablesScoDossiersEleves.h"
#include "school/model/life/Type_EleveScolarite.h"
#include "school/model/life/Type_GenreConvocationVieScolaire.h"
#include "school/model/life/Type_GenreEvenementVS.h"
#include "valeurs/Duree.h"
#include "valeurs/IntervalDateTime.h"
