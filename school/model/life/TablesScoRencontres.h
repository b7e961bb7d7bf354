// The parent-teacher meeting tables: sessions, their classes, teachers and
// rooms, and the meetings with their subjects and responsible persons; each
// in its unit.
#pragma once

#include "school/model/life/TableSco_DisponibiliteRencontre.h"
#include "school/model/life/TableSco_RelationClasseSessionRencontre.h"
#include "school/model/life/TableSco_RelationRencontreMatiere.h"
#include "school/model/life/TableSco_RelationRencontreResponsable.h"
#include "school/model/life/TableSco_RelationSessionRencontreProfSalle.h"
#include "school/model/life/TableSco_Rencontre.h"
#include "school/model/life/TableSco_SessionRencontre.h"
