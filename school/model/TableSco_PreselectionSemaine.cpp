// The week preselections (all in the header).
#include "school/model/TableSco_PreselectionSemaine.h"
