// The week preselections (all in the header).
#include "school/model/timetable/TableSco_PreselectionSemaine.h"
