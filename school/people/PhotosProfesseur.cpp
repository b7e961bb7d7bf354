/*
 * Applies the shared photo functions for individuals to teachers by fixing the kind GI_Professeur
 * and, when a photo is assigned, the size limit. Deleting for an array goes through
 * IServiceProfesseur instead, with one transaction level per teacher inside an outer one.
 */
#include "school/people/PhotosProfesseur.h"

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/teaching/PhotosIndividus.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

UString NomFichierPhotoProfesseur(uint32_t AIdent) {
  return NomFichierPhotoIndividu(GI_Professeur, AIdent);
}

void AffecterPhotoProfesseur(TBaseXiSco* ABase, uint32_t ANumeroProfesseur,
                             const TFluxSerialisable* AStream) {
  AffecterPhotoIndividu(ABase, GI_Professeur, ANumeroProfesseur, AStream,
                        KTailleMaxPhotoProfesseur);
}

void SupprimerPhotoProfesseur(TBaseXiSco* ABase, uint32_t ANumeroProfesseur) {
  SupprimerPhotoIndividu(ABase, GI_Professeur, ANumeroProfesseur);
}

IPtr<IResultat> SupprimerPhotoProfesseurTableau(TBaseXiSco* ABase,
                                                std::span<const uint32_t> ATableauProfesseurs,
                                                TypeOptionOperationTableau AOption) {
  // Encloses the whole array: if an exception leaves ExecuterSurTableau, Valider is not reached
  // and the teachers already handled are not validated either.
  TPorteeTransaction LPortee(ABase, 0, TypeRepliTransaction::Tables);
  IPtr<IServiceProfesseur> s = ServiceRequis<IServiceProfesseur>(ABase);
  IPtr<IResultat> r =
      ExecuterSurTableau(CreerResultatModificationTableauPartielle(0), ABase->XiProfesseur(),
                         ATableauProfesseurs, AOption, [&](uint32_t n) {
                           // Limits a failure to one teacher. With 4, 5 and 6, if 5 throws, its
                           // level ends without validation while the work on 4 stays in the outer
                           // scope; AOption decides whether 6 is tried.
                           TPorteeTransaction LElement(ABase, 0, TypeRepliTransaction::Tables);
                           s->SupprimerPhoto(n);
                           LElement.Valider();
                         });
  LPortee.Valider();
  return r;
}

}  // namespace tessaron
