// The statistical codes of the national MEF (declared in the header).
#include "school/model/structure/TableSco_MEFStat4GEP.h"
