// The teaching modalities of the staging data (declared in the header).
#include "school/model/TableSco_ModaliteGEP.h"
