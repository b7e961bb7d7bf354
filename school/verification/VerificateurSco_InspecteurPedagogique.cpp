// The verifier of the inspectors: a lost login becomes a fresh one of its
// kind, other lost references are cleared.
#include "school/interfaces/people/ServiceSco_InspecteurPedagogique.h"
#include "school/verification/CorrecteurAuthentifiant.h"
#include "school/verification/DeclarationVerificateur.h"

namespace tessaron {

namespace {

// Declares how an inspector's references are put right once their target is lost. The two login
// fields go through a corrector of their own, built from a shared description that pairs each
// field with its login kind; the other references are declared with Modification.
constexpr TChampAuthentifiant KChampsInspecteur[] = {{u"NumeroAuthentifiant", GAut_Nebrix},
                                                     {u"NumeroAuthentifiantENT", GAut_ENT}};
const TDeclarationCorrecteurAuthentifiant KCorrecteurInspecteur{
    u"TCorrecteurAuthentifiantDInspecteur", KChampsInspecteur,
    &AffecterAuthentifiantInitial<IServiceInspecteurPedagogique>};

// Serves both login fields: AChamp tells the new corrector which one it repairs. The names given
// to CorrecteurPropre below match the rows of KChampsInspecteur, so a field renamed or added must
// change in both places.
IPtr<ICorrecteurArticle> CorrecteurAuthentifiantDInspecteur(const UString& AChamp) {
  return Nouveau<TCorrecteurAuthentifiantInitial>(KCorrecteurInspecteur, AChamp);
}

const TDeclarationVerificateur& VerificateurInspecteurPedagogique() {
  static const TDeclarationVerificateur d{
      u"TVerificateurInspecteurPedagogique",
      u"TXiInspecteurPedagogique",
      {Modification(u"NumeroCivilite"), Modification(u"NumeroAuthentifiantCAS"),
       Modification(u"NumeroAuthentifiantImportENT"), Modification(u"NumeroCoordonnees"),
       CorrecteurPropre(u"NumeroAuthentifiant", &CorrecteurAuthentifiantDInspecteur),
       CorrecteurPropre(u"NumeroAuthentifiantENT", &CorrecteurAuthentifiantDInspecteur)},
      {}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurInspecteurPedagogique);

}  // namespace

}  // namespace tessaron
