// The parent-teacher meetings' parameters service: each setting per side, a
// side outside the two writing nothing.
#include "school/base/BaseXiSco.h"
#include "school/interfaces/settings/ServiceSco_ParametresRencontres.h"
#include "school/model/settings/ParametresRencontres.h"
#include "school/settings/ServicesParametres.h"

namespace tessaron {

namespace parametres_rencontres {

using I = IServiceParametresRencontres;
using J = IParametresRencontresRW;
using R = TReglagesParametres<I, J>;
using P = TypeParametresRencontre;

// R::Code entries take a function with its own body where R::Reglage takes a setter; here the side
// picks which of two setters is called. The two tests are separate ifs without an else, so a third
// value of P simply passes both.
void PasDeRencontre(TAppelParametres&, J& AJeu, P ACote, bool AAutoriser) {
  if (ACote == P::Parent) AJeu.SetAutoriserPasDeRencontreParent(AAutoriser);
  if (ACote == P::Professeur) AJeu.SetAutoriserPasDeRencontreProf(AAutoriser);
}

void Legende(TAppelParametres&, J& AJeu, P ACote, TypeVoeuRencontre AVoeu,
             const UString& ALegende) {
  // The wish is passed on as the first argument, so a call changes the legend of one wish on one
  // side: Parent with wish v reaches SetLegendesParent(v, text), and the teachers' setter is not
  // called.
  if (ACote == P::Parent) AJeu.SetLegendesParent(AVoeu, ALegende);
  if (ACote == P::Professeur) AJeu.SetLegendesProf(AVoeu, ALegende);
}

const TDeclarationServiceParametres& Declaration() {
  static const TDeclarationServiceParametres d{
      u"TServiceParametresRencontres",
      I::IID,
      &JeuParametres<J, &TBaseXiSco::ParametresRencontres>,
      {
          R::Code(u"ModifierAutoriserPasDeRencontre", &I::ModifierAutoriserPasDeRencontre,
                  &PasDeRencontre),
          R::Code(u"ModifierLegendePourVoeu", &I::ModifierLegendePourVoeu, &Legende),
      }};
  return d;
}

}  // namespace parametres_rencontres

const TDeclarationServiceParametres& DeclarationServiceParametresRencontres() {
  return parametres_rencontres::Declaration();
}

TS_DECLARER_SERVICE_PARAMETRES(DeclarationServiceParametresRencontres);

}  // namespace tessaron
