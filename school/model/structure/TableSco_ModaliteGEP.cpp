// The teaching modalities of the staging data (declared in the header).
#include "school/model/structure/TableSco_ModaliteGEP.h"
