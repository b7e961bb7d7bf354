#include "school/verification/NotesVerifiees.h"

#include "school/base/BaseXiSco.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"

namespace tessaron {

bool DevoirAvecNote(TBaseXiSco* ABase, uint32_t ADevoir) {
  TypeNoteDEleve c;
  c.NumeroDevoir = ADevoir;
  return ABase->XiNoteDEleve()->IndexDevoirEleve()->Chercher(&c, 1) != 0;
}

bool ServiceAvecNotes(TBaseXiSco* ABase, uint32_t AService) {
  TypeEnsembleCardinal LServices;
  ABase->XiService()->EnsembleServicesFils(AService, LServices);
  LServices.Add(AService);
  for (uint32_t s : LServices) {
    for (uint32_t d : ABase->XiDevoir()->DevoirsDuService(s))
      if (DevoirAvecNote(ABase, d)) return true;
    for (uint32_t d : ABase->XiRelationDevoirService()->DevoirsAttachesAuService(s))
      if (DevoirAvecNote(ABase, d)) return true;
  }
  return false;
}

}  // namespace tessaron
