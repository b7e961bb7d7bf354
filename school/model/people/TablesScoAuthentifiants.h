// The school-life tables of logins and staff rights: the logins of every
// population (TableSco_Authentifiant.h), the rights profiles of the staff
// (TableSco_AutorisationPersonnel.h), and the web users' statistics.
#pragma once

#include <array>
#include <cstdint>

#include "database/MotDePasseChiffre.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Guid.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/TablesScoCommun.h"
#include "school/model/core/Type_GenreEspace.h"
#include "school/model/people/TableSco_Authentifiant.h"
#include "school/model/people/TableSco_AutorisationPersonnel.h"
#include "school/model/people/TableSco_StatsUtilisateurInternet.h"
