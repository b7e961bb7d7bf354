// The national disciplines of the staging data (declared in the header).
#include "school/model/structure/TableSco_DisciplineGEP.h"
