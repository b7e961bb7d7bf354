/*
 * Gives access to the settings of two automatic exports: reads go to the base's own settings
 * object, changes go out through a service. No copy of the settings is kept here, so each getter
 * asks the base again. A setter first compares the new values with those just read and calls the
 * service only when they differ. The object registers itself with the base after construction, and
 * DeLaBase finds it there by its class.
 */
#include "school/exchange/ParametresTachesAutoDeLApplicationSco.h"

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "school/base/BaseXiSco.h"
#include "school/model/structure/TableSco_EtablissementBase.h"

namespace tessaron {

TS_RESOURCESTRING(RS_ParametresTachesAutoSansService,
                  u"Le service des paramètres des tâches automatiques n'est pas disponible.");

namespace {

// The setter drops a change that this comparison does not see, so a field added to the structure
// must be added here as well as to the service call.
bool EgauxExportAutoMalVero(const TypeExportAutoMalVero& A, const TypeExportAutoMalVero& B) {
  return A.Activer == B.Activer && A.TypeModif == B.TypeModif && A.ExportOnSave == B.ExportOnSave &&
         A.ExportPourTousEtabs == B.ExportPourTousEtabs && A.HeureExport == B.HeureExport &&
         A.HeureFixe == B.HeureFixe && A.PeriodeExport == B.PeriodeExport &&
         A.Export2012 == B.Export2012;
}

bool EgauxExportAutoSocleEnt(const TypeExportAutoSocleEnt& A, const TypeExportAutoSocleEnt& B) {
  return A.Activer == B.Activer && A.TypeModif == B.TypeModif && A.ExportOnSave == B.ExportOnSave &&
         A.ExportPourTousEtabs == B.ExportPourTousEtabs && A.HeureExport == B.HeureExport &&
         A.HeureFixe == B.HeureFixe && A.PeriodeExport == B.PeriodeExport;
}

}  // namespace

// A null service is accepted here: reading still works without one, and only a real change needs
// it.
TParametresTachesAutoDeLApplicationSco::TParametresTachesAutoDeLApplicationSco(
    TBaseXiSco* ABaseXiSco, bool AClientServeur, IPtr<IServiceParametresTachesAuto> AService)
    : TObjetInterfacable(false),
      FBaseXiSco(ABaseXiSco),
      FClientServeur(AClientServeur),
      FService(std::move(AService)) {}

// The base is dereferenced here, so it must not be null. Until this step has run, DeLaBase cannot
// find the object.
void TParametresTachesAutoDeLApplicationSco::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  FBaseXiSco->AjouterObjetDeClasse(ClasseStatique(), this);
}

// Null when the base holds no object under this class, or one of another type; callers must test
// the result.
TParametresTachesAutoDeLApplicationSco* TParametresTachesAutoDeLApplicationSco::DeLaBase(
    TBaseXiSco* ABaseXiSco) {
  return dynamic_cast<TParametresTachesAutoDeLApplicationSco*>(
      ABaseXiSco->GetObjetDeClasse(ClasseStatique()));
}

TypeExportAutoMalVero TParametresTachesAutoDeLApplicationSco::GetParametresExportAutoMalVero()
    const {
  return FBaseXiSco->ParametresTachesAuto()->GetParametresExportAutoMalVero(FClientServeur);
}

TypeExportAutoSocleEnt TParametresTachesAutoDeLApplicationSco::GetParametresExportAutoSocleEnt()
    const {
  return FBaseXiSco->ParametresTachesAuto()->GetParametresExportAutoSocleEnt(FClientServeur);
}

// Reached only once a setter has found a difference, so setting unchanged values succeeds even
// without a service.
IServiceParametresTachesAuto& TParametresTachesAutoDeLApplicationSco::Service() const {
  if (!FService) throw EInvalidOperation(Charger(RS_ParametresTachesAutoSansService));
  return *FService;
}

void TParametresTachesAutoDeLApplicationSco::SetParametresExportAutoMalVero(
    const TypeExportAutoMalVero& AParametres) {
  if (EgauxExportAutoMalVero(AParametres, GetParametresExportAutoMalVero())) return;
  const auto& p = AParametres;
  // The service takes the whole set of values, not just the changed ones, so a caller altering one
  // field should start from what the getter returns.
  Service().ModifierExportationMalVero(FClientServeur, p.Activer, p.TypeModif, p.ExportOnSave,
                                       p.ExportPourTousEtabs, p.HeureExport, p.HeureFixe,
                                       p.PeriodeExport, p.Export2012);
}

void TParametresTachesAutoDeLApplicationSco::SetParametresExportAutoSocleEnt(
    const TypeExportAutoSocleEnt& AParametres) {
  if (EgauxExportAutoSocleEnt(AParametres, GetParametresExportAutoSocleEnt())) return;
  const auto& p = AParametres;
  Service().ModifierExportationSocleEnt(FClientServeur, p.Activer, p.TypeModif, p.ExportOnSave,
                                        p.ExportPourTousEtabs, p.HeureExport, p.HeureFixe,
                                        p.PeriodeExport);
}

// With ExportPourTousEtabs only the main establishment's hosting number counts; without it, one
// hosted establishment is enough. If establishment 1 is the main one and has no number while 2 has
// one, the answer is false in the first case and true in the second.
bool TParametresTachesAutoDeLApplicationSco::BaseExporteeVersServeurHeberge() const {
  const TypeExportAutoMalVero p = GetParametresExportAutoMalVero();
  if (!p.Activer) return false;
  TXiEtablissementBase* t = FBaseXiSco->XiEtablissementBase();
  const uint32_t LPrincipal = t->GetNumeroEtablissementPrincipal();
  for (uint32_t n : t->GetNumerosArticles()) {
    if (p.ExportPourTousEtabs && n != LPrincipal) continue;
    // A number whose record is not found is passed over like an establishment without hosting.
    if (const TypeEtablissementBase* e = t->TrouverArticle(n); e && !e->NumeroHebergement.empty())
      return true;
  }
  return false;
}

}  // namespace tessaron
