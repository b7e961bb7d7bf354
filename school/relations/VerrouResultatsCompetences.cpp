// The validation lock of competence results: see the header.
#include "school/relations/VerrouResultatsCompetences.h"

#include <cmath>

#include "foundation/noyau/Anomalies.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/AdminJournal.h"
#include "school/base/BaseXiSco.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresNotation.h"

namespace tessaron {

TS_RESOURCESTRING(RS_ResultatVerrouille, u"Résultat verrouillé laissé inchangé : %s.%s numéro %d");

namespace {

double Jour(TDateTime ADate) {
  return std::floor(static_cast<double>(ADate));
}

bool EstNiveauValidant(TypeOrigineCreationNiveauDAcquisition AOrigine) {
  return AOrigine == OCNDA_Expert || AOrigine == OCNDA_Acquis;
}

}  // namespace

bool EstResultatVerrouille(TypeOrigineCreationNiveauDAcquisition AOrigine, bool AAvecNiveau,
                           TDateTime ADateVerrou, const TypeContexteVerrou& c) {
  if (!AAvecNiveau || !EstNiveauValidant(AOrigine)) return false;
  if (!(static_cast<double>(ADateVerrou) > 0)) return false;
  if (c.VerrouValidationsAnneesEnCours)
    return Jour(c.Aujourdhui) > Jour(ADateVerrou) + c.VerrouApresNbJours;
  return c.VerrouValidationsAnneesPrecedentes && Jour(ADateVerrou) < Jour(c.PremiereDateAnnee);
}

TypeContexteVerrou ContexteVerrou(TBaseXiSco* ABase) {
  const auto* n = ABase->ParametresNotation();
  return {.VerrouValidationsAnneesPrecedentes = n->GetVerrouValidationsAnneesPrecedentes(),
          .VerrouValidationsAnneesEnCours = n->GetVerrouValidationsAnneesEnCours(),
          .VerrouApresNbJours = n->GetVerrouApresNbJours(),
          .Aujourdhui = AujourdhuiModele(),
          .PremiereDateAnnee = ABase->ParametresAnnee()->GetPremiereDate()};
}

TDateTime DateVerrouDuJour(TBaseXiSco* ABase) {
  const double LAujourdhui = Jour(AujourdhuiModele());
  const double LPremiere = Jour(ABase->ParametresAnnee()->GetPremiereDate());
  return TDateTime(LAujourdhui < LPremiere ? LPremiere : LAujourdhui);
}

bool EstVerrouille(TBaseXiSco* ABase, uint32_t ANiveau, TDateTime ADateVerrou) {
  if (ANiveau == 0) return false;
  const TypeNiveauDAcquisition* n = ABase->XiNiveauDAcquisition()->TrouverArticle(ANiveau);
  if (!n) return false;
  return EstResultatVerrouille(n->OrigineCreation, true, ADateVerrou, ContexteVerrou(ABase));
}

void JournaliserRefusVerrou(UStringView ATable, UStringView AOperation, uint32_t ANumero) {
  const UString LTexte = Format(Charger(RS_ResultatVerrouille),
                                {UString(ATable), UString(AOperation), int64_t(ANumero)});
  if (auto j = GetAdminJournalEvenement()) {
    j->AjouterEvenement(u"TRACE", 2, LTexte);
    return;
  }
  SignalerAnomalie(LTexte);
}

}  // namespace tessaron
