#include "school/queries/grading/RequetesVisuCahierDeTexte.h"

#include "school/model/grading/TablesScoCahierDeTexte.h"

namespace tessaron {

UString TRequetesVisuCahierDeTexte::TitreProgression(uint32_t AProgression) const {
  const TypeProgression* p = FProgressions->TrouverArticle(AProgression);
  return p ? p->Titre : UString();
}

UString TRequetesVisuCahierDeTexte::TitreDossierProgression(uint32_t ADossier) const {
  const TypeDossierProgression* d = FDossiers->TrouverArticle(ADossier);
  return d ? d->Titre : UString();
}

}  // namespace tessaron
