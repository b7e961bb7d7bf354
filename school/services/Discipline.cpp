/*
 * Guards and small queries for discipline records. The checks on teacher, place and date read the
 * base and refuse by throwing, so a caller runs them before it writes. Both purge limits come from
 * the same date, which keeps a cut by place and a cut by date on the same day.
 */
#include "school/services/Discipline.h"

#include <cmath>
#include <string>
#include <vector>

#include "database/XiCS.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/AuteurRequete.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/model/life/DateUnAnAvant.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationEleveResponsable.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/services/JournalEchecsTableau.h"

namespace tessaron {

TS_RESOURCESTRING(RS_ProfesseurDisciplineEtranger, u"Un professeur ne saisit qu'en son propre nom");
TS_RESOURCESTRING(RS_PlaceHorsAnnee, u"La place est hors de l'année scolaire");
TS_RESOURCESTRING(RS_DateHorsAnnee, u"La date est hors de l'année scolaire");
TS_RESOURCESTRING(RS_EchecPurge, u"Article non supprimé par la purge annuelle, Ident ");

uint32_t ProfesseurDisciplineAutorise(TBaseXiSco* B, uint32_t ANumeroProfesseur) {
  const uint32_t p = ProfesseurDeLAppel(B, ANumeroProfesseur);
  if (ANumeroProfesseur != 0 && p != ANumeroProfesseur)
    throw EArgumentInvalide(Charger(RS_ProfesseurDisciplineEtranger));
  TCustomXi::VerifierArticleExiste(B->XiProfesseur(), p, true);
  return p;
}

// First place of the last date plus a day's places, less one: a last day starting at place 3000
// with 10 places a day gives 3009. The operands are widened first so the sum cannot overflow 32
// bits.
int64_t DernierePlaceDeLAnnee(TBaseXiSco* B) {
  return int64_t(B->RequetesPlaces()->PremierePlaceAbsolueDeDate(
             B->ParametresAnnee()->GetDerniereDate())) +
         int64_t(B->ParametresGrille()->Derivees().PlacesParJour) - 1;
}

void ControlerPlaceDansLAnnee(TBaseXiSco* B, uint32_t APlace) {
  // Read as signed, so 0xFFFFFFFF becomes -1 and is refused as negative.
  const int64_t p = static_cast<int32_t>(APlace);
  if (p < 0 || p > DernierePlaceDeLAnnee(B)) throw EArgumentInvalide(Charger(RS_PlaceHorsAnnee));
}

void ControlerDateDansLAnnee(TBaseXiSco* B, TDateTime ADate) {
  // Dropping the time of day keeps 14:00 on the last date inside the year.
  const double j = std::floor(ADate.Valeur);
  const auto* a = B->ParametresAnnee();
  // Written as a negated "inside" test so that a NaN date, for which both comparisons are false,
  // is refused too.
  if (!(j >= std::floor(a->GetPremiereDate().Valeur) &&
        j <= std::floor(a->GetDerniereDate().Valeur)))
    throw EArgumentInvalide(Charger(RS_DateHorsAnnee));
}

bool FamilleJoignableParSMS(TBaseXiSco* B, uint32_t AEleve) {
  TXiRelationEleveResponsable* t = B->XiRelationEleveResponsable();
  TXiResponsable* r = B->XiResponsable();
  // One and the same responsible must meet all three conditions; a pupil without responsibles
  // gives false.
  for (uint32_t n : t->ListerParEleve(AEleve)) {
    const TypeRelationEleveResponsable* l = t->TrouverArticle(n);
    if (l && l->DestinataireInfosEleve && r->GetSMSAutorise(l->NumeroResponsable) &&
        r->ATelephonePortable(l->NumeroResponsable))
      return true;
  }
  return false;
}

TDateTime DateLimitePurge() {
  return DateUnAnAvantAujourdhui();
}

int32_t PlaceLimitePurge(TBaseXiSco* B) {
  return B->RequetesPlaces()->PremierePlaceAbsolueDeDate(DateLimitePurge());
}

void JournaliserEchecsPurge(TXiClientServeur_* ATable, const IPtr<IResultat>& AResultat,
                            const UString& AContexte) {
  JournaliserEchecsTableau(ATable, AResultat, u"EchecPurge", Charger(RS_EchecPurge), AContexte);
}

}  // namespace tessaron
