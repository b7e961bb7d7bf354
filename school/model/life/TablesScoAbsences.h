// The absence tables: pupils' absences (at school, boarding and meals),
// late arrivals and their follow-ups, their reasons, exit reasons, boarding
// regimes and the half-board controls.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/TablesScoCommun.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/life/TableSco_AbsenceInternat.h"
#include "school/model/life/TableSco_AbsenceRepas.h"
#include "school/model/life/TableSco_ControleDemiPension.h"
#include "school/model/life/TableSco_DemiJourneeFermeeDEP.h"
#include "school/model/life/TableSco_MotifAbsenceEleve.h"
#include "school/model/life/TableSco_MotifDeSortie.h"
#include "school/model/life/TableSco_MotifRetard.h"
#include "school/model/life/TableSco_RegimeEleve.h"
#include "school/model/life/TableSco_RegimeSortie.h"
#include "school/model/life/TableSco_Retard.h"
#include "school/model/life/TableSco_SuiviAbsenceRetard.h"
#include "school/model/life/Type_EleveScolarite.h"
#include "school/model/life/Type_GenreAbsenceRetard.h"
#include "valeurs/IntervalDateTime.h"
