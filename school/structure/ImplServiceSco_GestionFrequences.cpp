/*
 * Replaces the year's week sets and carries the change to what depends on them, inside a
 * transaction scope. The old sets are read before anything is written, and the old and new sets
 * then travel together into Appliquer, whose steps compare the two. The holiday entry point
 * derives new sets from the current ones and, when they differ, goes through the same replacement
 * within an outer scope of its own. When a step throws, the scope is left unvalidated and the old
 * sets are put back before the exception goes on.
 */
#include "school/structure/ImplServiceSco_GestionFrequences.h"

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "invocation/InvocateurMultipleCS.h"
#include "school/base/ServicesAssociation.h"
#include "school/base/ServicesInscrits.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/core/NotifSco_Cache.h"
#include "school/interfaces/settings/ServiceSco_ParametresAnnee.h"
#include "school/interfaces/structure/ServiceSco_Calendrier.h"
#include "school/interfaces/timetable/ServiceSco_AbsenceRessource.h"
#include "school/interfaces/timetable/ServiceSco_Disponibilite.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/settings/FrequencesFeries.h"
#include "school/model/settings/ParametresAnnee.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_TroisDomainesFrequences,
                  u"Trois domaines de fréquences attendus (H, QZ1, QZ2), %d reçus");

// Keeps the order of the array, so position i names the same set in the old and the new list
// handed to the services.
std::vector<TypeDomaine> DomainesEnTableau(const TypeDomainesFrequences& A) {
  return {A.begin(), A.end()};
}

}  // namespace

TServiceGestionFrequences::TServiceGestionFrequences(TListeProxiesServicesInvocables* AListe,
                                                     TNetBase* ANetBase, TBaseXiSco* ABase)
    : TServiceNebrix(AListe, ANetBase, ABase), FBase(ABase) {}

void TServiceGestionFrequences::DeclarerProxies() {
  RecenserProxy(CreerProxyServiceAssociation(IServiceGestionFrequences::IID, nullptr));
}

void TServiceGestionFrequences::AffecterDomainesFrequences(
    const std::vector<TypeDomaine>& ADomaineFrequences, bool ASupprimerCoursAdomaineCoursVide,
    bool& ACoursDepositionnes) {
  using enum TypeFrequencePlace;
  // Set before the size check, so the caller's flag has a defined value even when the call throws.
  ACoursDepositionnes = false;
  if (ADomaineFrequences.size() != 3)
    throw EArgumentInvalide(
        Format(RS_TroisDomainesFrequences, {int64_t(ADomaineFrequences.size())}));
  TypeDomainesFrequences LAnciens, LNouveaux;
  // The old sets must be read before Appliquer writes the new ones: both its comparisons and the
  // restoring below need them.
  FBase->ParametresAnnee()->GetDomainesFrequences(LAnciens);
  for (size_t i = 0; i < 3; ++i) LNouveaux[i] = ADomaineFrequences[i];

  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  try {
    Appliquer(LAnciens, LNouveaux, ASupprimerCoursAdomaineCoursVide, ACoursDepositionnes);
  } catch (...) {
    // A rollback without a transaction manager leaves the year's
    // parameters as written: the old sets are put back.
    for (TypeFrequencePlace f : {H, QZ1, QZ2})
      if (FBase->ParametresAnnee()->GetDomaineFrequence(f) != LAnciens[f])
        FBase->ParametresAnnee()->SetDomaineFrequence(int32_t(f), LAnciens[f]);
    throw;
  }
  LPortee.Valider();
}

void TServiceGestionFrequences::Appliquer(const TypeDomainesFrequences& AAnciens,
                                          const TypeDomainesFrequences& ANouveaux,
                                          bool ASupprimerCoursAdomaineCoursVide,
                                          bool& ACoursDepositionnes) {
  using enum TypeFrequencePlace;
  // Receives both lists explicitly, since the year's parameters still hold the old sets at this
  // point.
  ServiceRequis<IServiceDisponibilite>(FBase)
      ->MettreAJourIndisponibilitesSurChangementDomainesFrequences(DomainesEnTableau(AAnciens),
                                                                   DomainesEnTableau(ANouveaux));
  // A set equal to the stored one is not written again. The writes come before the calendar step,
  // which is given no sets as arguments.
  for (TypeFrequencePlace f : {H, QZ1, QZ2})
    if (FBase->ParametresAnnee()->GetDomaineFrequence(f) != ANouveaux[f])
      ServiceRequis<IServiceParametresAnnee>(FBase)->ModifierDomainesFrequences(f, ANouveaux[f],
                                                                                true);
  FBase->GestionnaireInvocateurs()
      ->GetInvocateurMultipleType<INotifieurCSCache>()
      ->GetInvocateur()
      ->ApresChamboulementBase();
  ServiceRequis<IServiceCalendrier>(FBase)->MettreAJourHebdomadaireSurChangementFrequences();
  // The service returns a number, and the caller learns just whether it was above zero.
  ACoursDepositionnes =
      ServiceRequis<IServiceParametresAnnee>(FBase)->VerifierCoursSurChangementFrequences(
          DomainesEnTableau(AAnciens), DomainesEnTableau(ANouveaux),
          ASupprimerCoursAdomaineCoursVide) > 0;
  ServiceRequis<IServiceAbsenceRessource>(FBase)->CreerLesAnnulationsCoursManquantesDues();
  TypeDomaine LNouvellesSemaines;
  // Gathers the weeks each set gains, not those it loses. If H goes from weeks 1-3 to 2-4, week 4
  // is added and week 1 is not; a week that moves from QZ1 to QZ2 counts, as QZ2 gains it.
  for (TypeFrequencePlace f : {H, QZ1, QZ2})
    LNouvellesSemaines.AjouterDomaine(ANouveaux[f] - AAnciens[f]);
  ServiceRequis<IServiceSubstitut>(FBase)->FairePlaceTousSubstituts(LNouvellesSemaines);
}

void TServiceGestionFrequences::MajDomainesFrequencesApresModifSemainesFeriees(
    const TypeDomaine& AAnciennes, const TypeDomaine& ANouvelles, bool ARepercussion, bool ADeposer,
    bool& ACoursDeposes) {
  ACoursDeposes = false;
  TypeDomainesFrequences F, LActuels;
  FBase->ParametresAnnee()->GetDomainesFrequences(F);
  // The recomputation changes F in place, so this copy is what shows whether anything moved.
  LActuels = F;
  MajFrequencesApresModifSemainesFeriees(F, AAnciennes, ANouvelles, ARepercussion);
  // Sets the holidays leave as they were change nothing: no course, absence
  // or substitute to go over (each base read lands here).
  if (F == LActuels) return;
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  AffecterDomainesFrequences(DomainesEnTableau(F), ADeposer, ACoursDeposes);
  LPortee.Valider();
}

TS_INSCRIRE_SERVICE(TServiceGestionFrequences);

}  // namespace tessaron
