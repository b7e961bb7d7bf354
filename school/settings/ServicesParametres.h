// The parameter services of a school base, each declared over the parameter
// services' frame (school/base/ServiceParametres.h) in its own unit
// ImplServiceSco_Parametres<Theme>.cpp, and registered with the base's
// services; the calculator's lives in school/base, below the engine that
// calls it. Each class below is its declaration's service, as tests build it.
#pragma once

#include "school/base/ImplServiceSco_ParametresCalculateur.h"
#include "school/base/ServiceParametres.h"

namespace tessaron {

#define TS_SERVICES_PARAMETRES_SCO(X) \
  X(AbsenceEleve)                     \
  X(Annee)                            \
  X(Brevet)                           \
  X(Configuration)                    \
  X(Contact)                          \
  X(ExportNotanet)                    \
  X(GEP)                              \
  X(Grille)                           \
  X(Identite)                         \
  X(ImportKiv)                        \
  X(Impression)                       \
  X(Libelle)                          \
  X(Notation)                         \
  X(Previsionnel)                     \
  X(Propriete)                        \
  X(Rencontres)                       \
  X(Ressources)                       \
  X(Statistiques)                     \
  X(TachesAuto)

#define TS_DECLARER_SERVICE_PARAMETRES_SCO(Theme)                             \
  const TDeclarationServiceParametres& DeclarationServiceParametres##Theme(); \
  using TServiceParametres##Theme = TServiceParametresDe<&DeclarationServiceParametres##Theme>;
TS_SERVICES_PARAMETRES_SCO(TS_DECLARER_SERVICE_PARAMETRES_SCO)
#undef TS_DECLARER_SERVICE_PARAMETRES_SCO

}  // namespace tessaron
