// The display queries of staff members.
#include "school/queries/people/RequetesVisuPersonnel.h"

namespace tessaron {

UString TRequetesVisuPersonnel::FormaterNom(const TypePersonnel& APersonnel, TypeModeNomEtPrenom AMode) const {
  return NomEtPrenomSelonMode(APersonnel.Nom, APersonnel.Prenom,
                              LibelleCiviliteVisu(FCivilites, APersonnel.NumeroCivilite), AMode);
}

UString TRequetesVisuPersonnel::NomPersonnel(uint32_t APersonnel, TypeModeNomEtPrenom AMode) const {
  const TypePersonnel* p = FPersonnels ? FPersonnels->TrouverArticle(APersonnel) : nullptr;
  return p ? FormaterNom(*p, AMode) : UString();
}

}  // namespace tessaron
