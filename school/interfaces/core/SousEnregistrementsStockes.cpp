// The shared stored sub-records: descriptions only (SousEnregistrementsStockes.h).
#include "school/interfaces/core/SousEnregistrementsStockes.h"
