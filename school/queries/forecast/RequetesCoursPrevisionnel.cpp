// The forecast course query object.
#include "school/queries/forecast/RequetesCoursPrevisionnel.h"
