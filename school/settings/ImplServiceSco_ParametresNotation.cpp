// The grading parameters' service.
#include "school/base/BaseXiSco.h"
#include "school/interfaces/settings/ServiceSco_ParametresNotation.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/settings/ParametresNotation.h"
#include "school/settings/ServicesParametres.h"

namespace tessaron {

namespace parametres_notation {

using I = IServiceParametresNotation;
using J = IParametresNotationRW;
using R = TReglagesParametres<I, J>;

// Every report takes the switch as the set holds it, through the table.
void CopierDansLesBulletins(TAppelParametres& AAppel) {
  // Read from the set and not from the call's argument, so the setter must have run first; that is
  // why this function is hung on the setter through Apres. Read once, it gives the same value to
  // all reports.
  const bool LAfficher = AAppel.JeuDe<J>().GetAfficherMoyenneGenerale();
  TXiBulletin* t = AAppel.Base->XiBulletin();
  // Ranks run from 1 to NbArticles inclusive: with three reports the loop visits 1, 2 and 3, and
  // with none it writes nothing. A rank is a position, so NumeroDeRang turns it into the article
  // number that the reads and writes take.
  for (int32_t i = 1; i <= t->NbArticles(); ++i) {
    const uint32_t n = t->NumeroDeRang(i);
    TypeBulletin r;
    // The whole record is read before one field is changed, because Modifier is given the whole
    // record: skipping the read would put r's starting values in the report's other fields.
    t->LireExistant(n, r);
    r.AfficherMoyenneGenerale = LAfficher;
    t->Modifier(n, r);
  }
}

const TDeclarationServiceParametres& Declaration() {
  // Entries are plain pairs except ModifierAfficherMoyenneGenerale, whose setter is followed by
  // CopierDansLesBulletins. EnTransaction encloses both, so the set's switch and the reports'
  // copies stand or fall together; moving it inside Apres would leave the copying outside it.
  static const TDeclarationServiceParametres d{
      u"TServiceParametresNotation",
      I::IID,
      &JeuParametres<J, &TBaseXiSco::ParametresNotation>,
      {
          R::Reglage(u"ModifierGenreVorlankisParDefaut", &I::ModifierGenreVorlankisParDefaut,
                     &J::SetGenreVorlankisParDefaut),
          R::Reglage(u"ModifierEcartVorlankisHaut", &I::ModifierEcartVorlankisHaut,
                     &J::SetEcartVorlankisHaut),
          R::Reglage(u"ModifierEcartVorlankisBas", &I::ModifierEcartVorlankisBas,
                     &J::SetEcartVorlankisBas),
          EnTransaction(
              Apres(R::Reglage(u"ModifierAfficherMoyenneGenerale",
                               &I::ModifierAfficherMoyenneGenerale, &J::SetAfficherMoyenneGenerale),
                    &CopierDansLesBulletins)),
          R::Reglage(u"ModifierResultatAfficherRegroupement",
                     &I::ModifierResultatAfficherRegroupement, &J::SetResultatAfficherRegroupement),
          R::Reglage(u"ModifierNotationParDefaut", &I::ModifierNotationParDefaut,
                     &J::SetNotationParDefaut),
          R::Reglage(u"ModifierBaremeServiceNotation", &I::ModifierBaremeServiceNotation,
                     &J::SetBaremeServiceNotation),
          R::Reglage(u"ModifierTailleMaxAppreciation", &I::ModifierTailleMaxAppreciation,
                     &J::SetTailleMaxAppreciation),
          R::Reglage(u"ModifierAfficherMoyenneAnnuelleDesServices",
                     &I::ModifierAfficherMoyenneAnnuelleDesServices,
                     &J::SetAfficherMoyenneAnnuelleDesServices),
          R::Reglage(u"ModifierAfficherMoyenneGeneraleSuiviPluriannuel",
                     &I::ModifierAfficherMoyenneGeneraleSuiviPluriannuel,
                     &J::SetAfficherMoyenneGeneraleSuiviPluriannuel),
          R::Reglage(u"ModifierAfficherAbbreviationNiveauDAcquisition",
                     &I::ModifierAfficherAbbreviationNiveauDAcquisition,
                     &J::SetAfficherAbbreviationNiveauDAcquisition),
          R::Reglage(u"ModifierVerrouValidationsAnneesPrecedentes",
                     &I::ModifierVerrouValidationsAnneesPrecedentes,
                     &J::SetVerrouValidationsAnneesPrecedentes),
          R::Reglage(u"ModifierVerrouValidationsAnneesEnCours",
                     &I::ModifierVerrouValidationsAnneesEnCours,
                     &J::SetVerrouValidationsAnneesEnCours),
          R::Reglage(u"ModifierVerrouApresNbJours", &I::ModifierVerrouApresNbJours,
                     &J::SetVerrouApresNbJours),
          R::Reglage(u"ModifierGestionLPCSimplifie", &I::ModifierGestionLPCSimplifie,
                     &J::SetGestionLPCSimplifie),
      }};
  // The table is a function-local static, so this reference stays valid after the return.
  return d;
}

}  // namespace parametres_notation

// The nested namespace keeps Declaration, I, J and R apart from those of the other services; this
// distinctly named function is the way in from outside.
const TDeclarationServiceParametres& DeclarationServiceParametresNotation() {
  return parametres_notation::Declaration();
}

TS_DECLARER_SERVICE_PARAMETRES(DeclarationServiceParametresNotation);

}  // namespace tessaron
