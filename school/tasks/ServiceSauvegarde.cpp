#include "school/tasks/ServiceSauvegarde.h"

#include "database/BaseXi.h"
#include "database/PorteeTransaction.h"

namespace tessaron {

void ModifierParametresSauvegarde(TBaseXi* ABase, IParametresSauvegardeRW* AJeu,
                                  const TypeParametresSauvegarde& AParametres) {
  if (!ABase || !AJeu) throw EInvalidOperation(u"Paramètres de sauvegarde sans base");
  TPorteeTransaction LTransaction(ABase);
  AJeu->SetSauvegardeActive(AParametres.SauvegardeActive);
  AJeu->SetFrequenceSauvegarde(AParametres.FrequenceSauvegarde);
  AJeu->SetRepertoireSauvegarde(AParametres.RepertoireSauvegarde);
  AJeu->SetCompteurDerniereSauvegarde(AParametres.CompteurDerniereSauvegarde);
  AJeu->SetDateDerniereSauvegarde(AParametres.DateDerniereSauvegarde);
  LTransaction.Valider();
}

TServiceSauvegarde::TServiceSauvegarde(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                       TParametresCPSauvegarde* AServeur,
                                       TParametresCPSauvegarde* AMonoposte)
    : TServiceBaseTransactionnel(AListe, ABase), FServeur(AServeur), FMonoposte(AMonoposte) {}

void TServiceSauvegarde::ModifierParametres(bool AMonoposte, bool ASauvegardeActive,
                                            int32_t AFrequenceSauvegarde,
                                            const UString& ARepertoireSauvegarde,
                                            int32_t ACompteurDerniereSauvegarde,
                                            TDateTime ADateDerniereSauvegarde) {
  TypeParametresSauvegarde p;
  p.SauvegardeActive = ASauvegardeActive;
  p.FrequenceSauvegarde = AFrequenceSauvegarde;
  p.RepertoireSauvegarde = ARepertoireSauvegarde;
  p.CompteurDerniereSauvegarde = ACompteurDerniereSauvegarde;
  p.DateDerniereSauvegarde = ADateDerniereSauvegarde;
  ModifierParametresSauvegarde(FBase, AMonoposte ? FMonoposte : FServeur, p);
}

}  // namespace tessaron
