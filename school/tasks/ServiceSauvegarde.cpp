/*
 * Stores changes to the backup parameters, with a choice between two sets held as plain pointers.
 * Single-field methods wrap one setter in a lambda and leave the choice of set, the null check and
 * the transaction to Ecrire. ModifierParametres gathers its arguments in a record and relies on
 * ModifierParametresSauvegarde for the same guarantees. The service keeps no copy of the values,
 * so what it writes is seen by whoever next reads the set.
 */
#include "school/tasks/ServiceSauvegarde.h"

#include "database/BaseXi.h"
#include "database/PorteeTransaction.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServicesInscrits.h"

namespace tessaron {

void ModifierParametresSauvegarde(TBaseXi* ABase, IParametresSauvegardeRW* AJeu,
                                  const TypeParametresSauvegarde& AParametres) {
  // Both pointers are checked before any transaction exists; the exception leaves the base
  // untouched.
  if (!ABase || !AJeu) throw EInvalidOperation(u"Paramètres de sauvegarde sans base");
  // Until Valider is reached, leaving this scope abandons the changes. If
  // SetCompteurDerniereSauvegarde raises, the activity, frequency and folder set just before are
  // undone with it.
  TPorteeTransaction LTransaction(ABase);
  AJeu->SetSauvegardeActive(AParametres.SauvegardeActive);
  AJeu->SetFrequenceSauvegarde(AParametres.FrequenceSauvegarde);
  AJeu->SetRepertoireSauvegarde(AParametres.RepertoireSauvegarde);
  // The number and the date describe the same last backup; written in one transaction, they cannot
  // end up half updated.
  AJeu->SetCompteurDerniereSauvegarde(AParametres.CompteurDerniereSauvegarde);
  AJeu->SetDateDerniereSauvegarde(AParametres.DateDerniereSauvegarde);
  LTransaction.Valider();
}

TServiceSauvegarde::TServiceSauvegarde(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                       TParametresCPSauvegarde* AServeur,
                                       TParametresCPSauvegarde* AMonoposte)
    : TServiceBaseTransactionnel(AListe, ABase), FServeur(AServeur), FMonoposte(AMonoposte) {}

// Delegates to the constructor above with the base's own two sets. ABase is read at once and must
// not be null; the TNetBase parameter is ignored.
TServiceSauvegarde::TServiceSauvegarde(TListeProxiesServicesInvocables* AListe, TNetBase*,
                                       TBaseXiSco* ABase)
    : TServiceSauvegarde(AListe, ABase, ABase->ParametresSauvegarde(),
                         ABase->ParametresSauvegardeMonoposte()) {}

void TServiceSauvegarde::DeclarerProxies() {
  RecenserProxy(Nouveau<TProxyGeneriqueServiceInvocable>(InfoServiceInvocable<IServiceSauvegarde>(),
                                                         false, KTousTypesDeClient));
}

template <class F>
void TServiceSauvegarde::Ecrire(bool AMonoposte, F&& AEcrire) {
  // True takes FMonoposte and false FServeur, the same choice as in ModifierParametres; the two
  // must stay in step or one caller's changes would be split between the sets.
  IParametresSauvegardeRW* LJeu = AMonoposte ? FMonoposte : FServeur;
  if (!FBase || !LJeu) throw EInvalidOperation(u"Paramètres de sauvegarde sans base");
  // AEcrire is called by reference inside the transaction, so a setter that raises does so before
  // the commit.
  ExecuterEnTransaction(FBase, [&] { AEcrire(*LJeu); });
}

void TServiceSauvegarde::ModifierSauvegardeActive(bool AMonoposte, bool ASauvegardeActive) {
  Ecrire(AMonoposte, [&](IParametresSauvegardeRW& j) { j.SetSauvegardeActive(ASauvegardeActive); });
}
void TServiceSauvegarde::ModifierFrequenceSauvegarde(bool AMonoposte,
                                                     int32_t AFrequenceSauvegarde) {
  Ecrire(AMonoposte,
         [&](IParametresSauvegardeRW& j) { j.SetFrequenceSauvegarde(AFrequenceSauvegarde); });
}
void TServiceSauvegarde::ModifierRepertoireSauvegarde(bool AMonoposte,
                                                      const UString& ARepertoireSauvegarde) {
  Ecrire(AMonoposte,
         [&](IParametresSauvegardeRW& j) { j.SetRepertoireSauvegarde(ARepertoireSauvegarde); });
}
// Changes the number alone. When the number and the date must change together, use
// ModifierParametres: two single-field calls make two transactions, and the second can fail after
// the first is committed.
void TServiceSauvegarde::ModifierCompteurDerniereSauvegarde(bool AMonoposte,
                                                            int32_t ACompteurDerniereSauvegarde) {
  Ecrire(AMonoposte, [&](IParametresSauvegardeRW& j) {
    j.SetCompteurDerniereSauvegarde(ACompteurDerniereSauvegarde);
  });
}
void TServiceSauvegarde::ModifierDateDerniereSauvegarde(bool AMonoposte,
                                                        TDateTime ADateDerniereSauvegarde) {
  Ecrire(AMonoposte,
         [&](IParametresSauvegardeRW& j) { j.SetDateDerniereSauvegarde(ADateDerniereSauvegarde); });
}

void TServiceSauvegarde::ModifierParametres(bool AMonoposte, bool ASauvegardeActive,
                                            int32_t AFrequenceSauvegarde,
                                            const UString& ARepertoireSauvegarde,
                                            int32_t ACompteurDerniereSauvegarde,
                                            TDateTime ADateDerniereSauvegarde) {
  // Every field is assigned below, since ModifierParametresSauvegarde writes the whole record and
  // an omitted one would replace the stored value with a default.
  TypeParametresSauvegarde p;
  p.SauvegardeActive = ASauvegardeActive;
  p.FrequenceSauvegarde = AFrequenceSauvegarde;
  p.RepertoireSauvegarde = ARepertoireSauvegarde;
  p.CompteurDerniereSauvegarde = ACompteurDerniereSauvegarde;
  p.DateDerniereSauvegarde = ADateDerniereSauvegarde;
  ModifierParametresSauvegarde(FBase, AMonoposte ? FMonoposte : FServeur, p);
}

TS_INSCRIRE_SERVICE(TServiceSauvegarde);

}  // namespace tessaron
