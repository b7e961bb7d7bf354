// The forecast course query object.
#include "school/queries/RequetesCoursPrevisionnel.h"
