/*
 * Keeps the weeks the calculator works on and restricts or widens other week sets against them.
 * MettreAJourDomaineCalculateur refills all the week data in one pass; the const methods only read
 * it, so their answers date from its last run. Until the first run the domain is empty, and so is
 * every result of DomainePourEvaluationCours.
 */
#include "school/engine/DomainesPourCalcul.h"

#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/engine/TableauDomaine.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/queries/timetable/RequetesCacheOccupation.h"
#include "school/queries/timetable/RequetesCours.h"

namespace tessaron {

TDomainesPourCalcul::TDomainesPourCalcul(TBaseXiSco* ABase)
    : TObjetInterfacable(false), FBase(ABase) {
  FBase->AjouterObjetDeClasse(ClasseStatique(), this);
}

TDomainesPourCalcul* TDomainesPourCalcul::DeLaBase(const TBaseXiSco& ABase) {
  return static_cast<TDomainesPourCalcul*>(ABase.GetObjetDeClasse(ClasseStatique()));
}

void TDomainesPourCalcul::MettreAJourDomaineCalculateur() {
  CalculerDomaineCalculateur(*FBase, true, FDomaineCalculateur, FAutreSemaineMemeQuinzaine);
  FQuinzainesSansJumelles.Clear();
  const TParametresAnnee* annee = FBase->ParametresAnnee();
  const TypeDomaine semainesA = annee->GetDomaineFrequence(TypeFrequencePlace::QZ1);
  const TypeDomaine semainesB = annee->GetDomaineFrequence(TypeFrequencePlace::QZ2);
  TXiPeriodeCalendrier* periodes = FBase->XiPeriodeCalendrier();
  TXiRelationAlternancePeriodeCalendrierCalendrier* relations =
      FBase->XiRelationAlternancePeriodeCalendrierCalendrier();
  TParcoursIndex parcours = periodes->DebutParcours();
  for (const TypePeriodeCalendrier* p = nullptr; periodes->ParcoursSuivant(parcours, p);) {
    const TypeDomaine w = p->DomainePeriode * FDomaineCalculateur;
    // Only a period whose retained weeks avoid QZ1 or avoid QZ2 goes on. With week 5 in QZ1 and
    // week 6 in QZ2, a period reduced to {5} is recorded, one holding {5, 6} is skipped.
    if (w.EstVide() || (!w.EstDisjoint(semainesA) && !w.EstDisjoint(semainesB))) continue;
    for (uint32_t r : relations->ListerRelationsDePeriode(p->Ident))
      if (const uint32_t calendrier = relations->Article(r).NumeroCalendrier)
        FQuinzainesSansJumelles.AddDomaine(calendrier, w);
  }
  FBase->RequetesCacheOccupation()->Calculer(FDomaineCalculateur);
}

TypeDomaine TDomainesPourCalcul::DomainePourEvaluationCours(uint32_t ANumeroCours,
                                                            const TypeDomaine& ADomaineEvaluation,
                                                            TypeModeAuto AModeAutomatique) const {
  const bool automatique = AModeAutomatique == TypeModeAuto::cModeAutomatique;
  TypeDomaine r;
  FBase->RequetesCours()->DomaineOuvertCoursNumero(ANumeroCours, ADomaineEvaluation, automatique,
                                                   automatique, r);
  return r * FDomaineCalculateur;
}

TypeDomaine TDomainesPourCalcul::CompleterJumelles(const TypeDomaine& ADomaine) const {
  TypeDomaine r = ADomaine;
  // The walk is over ADomaine, not the growing r, so added twins are not looked up in turn. Weeks
  // count from 1 and slots from 0: if slot 4 holds 6, {5} becomes {5, 6}.
  PourChaqueSemaine(ADomaine, [&](int32_t s) {
    if (const int32_t j = FAutreSemaineMemeQuinzaine[size_t(s - 1)]) r.AjouterSemaine(j);
  });
  return r;
}

}  // namespace tessaron
