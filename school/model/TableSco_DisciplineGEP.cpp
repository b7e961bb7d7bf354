// The national disciplines of the staging data (declared in the header).
#include "school/model/TableSco_DisciplineGEP.h"
