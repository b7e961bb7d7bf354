// The display queries of the people of earlier years.
#include "school/queries/grading/RequetesVisuHistoriques.h"

#include "foundation/noyau/OutilsChaine.h"
#include "school/model/grading/TablesScoHistoriques.h"

namespace tessaron {

void TRequetesVisuEleveHistorique::NomEleveHistorique(uint32_t AEleve, TypeModeNomEtPrenom AMode,
                                                      UString& ATexte) {
  ATexte.clear();
  const TypeEleveHistorique* e = FEleves ? FEleves->TrouverArticle(AEleve) : nullptr;
  if (!e) return;
  if (AMode == MNP_1er_Prenom || AMode == MNP_1er_PrenomFormatte) {
    const UStringView LPrenom = Rogner(e->Prenom);
    ATexte = UString(LPrenom.substr(0, LPrenom.find(u' ')));
    return;
  }
  if (AMode > MNP_1er_PrenomFormatte) return;
  const TypeModeNom LMode = CModesNomResponsable[AMode];
  // The modes with a civility have no text for a former pupil.
  if (LMode.AvecCivilite) return;
  ATexte = NomSelonModeNom(LMode, e->Nom, e->Prenom, u"");
}

}  // namespace tessaron
