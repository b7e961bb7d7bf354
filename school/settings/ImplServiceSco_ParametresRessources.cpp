// The naming of class parts, partitions and groups, and the default quota: plain setters.
#include "school/base/BaseXiSco.h"
#include "school/interfaces/settings/ServiceSco_ParametresRessources.h"
#include "school/model/settings/ParametresRessources.h"
#include "school/settings/ServicesParametres.h"

namespace tessaron {

namespace parametres_ressources {
using I = IServiceParametresRessources;
using J = IParametresRessourcesRW;
using R = TReglagesParametres<I, J>;

// The initializer runs once, at the first call, so the entries must not depend on a particular
// base: they hold member pointers, and the accessor of the set is given as one too.
const TDeclarationServiceParametres& Declaration() {
  // R::Ordonne gives the order in which the call's arguments reach the setter. With
  // index_sequence<1, 0> the setter's first argument is the call's argument 1 and its second is
  // argument 0: a call (name, kind) becomes SetNomPartiePredefini(kind, name). Passing these three
  // entries through Reglage would put the arguments in the wrong places, or fail to compile where
  // the types differ.
  static const TDeclarationServiceParametres d{
      u"TServiceParametresRessources",
      I::IID,
      &JeuParametres<J, &TBaseXiSco::ParametresRessources>,
      {
          R::Reglage(u"ModifierPrefixerPartieAvecClasse", &I::ModifierPrefixerPartieAvecClasse,
                     &J::SetPrefixerPartieAvecClasse),
          R::Reglage(u"ModifierPrefixerPartieAvecMatiere", &I::ModifierPrefixerPartieAvecMatiere,
                     &J::SetPrefixerPartieAvecMatiere),
          R::Reglage(u"ModifierPrefixePartieStd", &I::ModifierPrefixePartieStd,
                     &J::SetPrefixePartieStd),
          // The setters take the kind first.
          R::Ordonne(u"ModifierNomPartiePredefini", std::index_sequence<1, 0>{},
                     &I::ModifierNomPartiePredefini, &J::SetNomPartiePredefini),
          R::Ordonne(u"ModifierNomPartitionPredefini", std::index_sequence<1, 0>{},
                     &I::ModifierNomPartitionPredefini, &J::SetNomPartitionPredefini),
          R::Reglage(u"ModifierPrefixerPartiesDblAvecClasse",
                     &I::ModifierPrefixerPartiesDblAvecClasse, &J::SetPrefixerPartiesDblAvecClasse),
          R::Reglage(u"ModifierSuffixePartiesDbl", &I::ModifierSuffixePartiesDbl,
                     &J::SetSuffixePartiesDbl),
          R::Ordonne(u"ModifierPaternNomGroupe", std::index_sequence<1, 0>{},
                     &I::ModifierPaternNomGroupe, &J::SetPaternNomGroupe),
          R::Reglage(u"ModifierSuffixeNomGroupe", &I::ModifierSuffixeNomGroupe,
                     &J::SetSuffixeNomGroupe),
          R::Reglage(u"ModifierValeurQuotiteProfesseurParDefaut",
                     &I::ModifierValeurQuotiteProfesseurParDefaut,
                     &J::SetValeurQuotiteProfesseurParDefaut),
      }};
  return d;
}

}  // namespace parametres_ressources

// Callers outside the nested namespace reach the table through this function, which adds no state
// of its own: it returns the reference that Declaration gives.
const TDeclarationServiceParametres& DeclarationServiceParametresRessources() {
  return parametres_ressources::Declaration();
}

TS_DECLARER_SERVICE_PARAMETRES(DeclarationServiceParametresRessources);

}  // namespace tessaron
