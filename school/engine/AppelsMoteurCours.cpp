/*
 * Carries the calls made on a base's course services over to the engine: splitting a course, and
 * updating the violations after a change. Splitting and violation updates work with the same set
 * of relaxations, chosen by Assouplissements(). The violation manager is looked up on the base at
 * each call, and without one the updates do nothing.
 */
#include "school/engine/AppelsMoteurCours.h"

#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/engine/Assouplissements.h"
#include "school/engine/ContexteContraintes.h"
#include "school/engine/FractionnementCours.h"
#include "school/engine/GestionViolations.h"
#include "school/engine/JeuDeContraintesCours.h"
#include "school/engine/ValeursAssoupliesGestion.h"
#include "school/model/timetable/TableSco_Cours.h"

namespace tessaron {

TAppelsMoteurCoursMoteur::TAppelsMoteurCoursMoteur(TBaseXiSco* ABase)
    : TAppelsMoteurCours(ABase), FBase(ABase) {}

TAppelsMoteurCoursMoteur::~TAppelsMoteurCoursMoteur() = default;

// A set put in FAssouplissements wins over the object's own. The own set is built on first need,
// then kept and returned again; this object still owns it, so callers must not delete it.
TJeuDAssouplissements* TAppelsMoteurCoursMoteur::Assouplissements() {
  if (FAssouplissements) return FAssouplissements;
  if (!FAssouplissementsPropres) FAssouplissementsPropres = CreerAssouplissementsBase(FBase);
  return FAssouplissementsPropres.get();
}

TypeRefus TAppelsMoteurCoursMoteur::FractionnerCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                                     TypeModeAuto AMode, uint32_t& ANouveau) {
  // The namespace prefix is required: inside the class the bare name finds this method, not the
  // free function.
  return tessaron::FractionnerCours(FBase, ACours, ADomaine, AMode, ANouveau, Assouplissements());
}

void TAppelsMoteurCoursMoteur::MajViolationsCoursNumero(uint32_t ACours,
                                                        const TypeDomaine& ADomaine) {
  TGestionViolationsBase* g = TGestionViolationsBase::DeLaBase(*FBase);
  if (!TGestionViolationsBase::GestionActive(g) || ADomaine.EstVide()) return;
  // An absent course ends the update quietly, before its place is read.
  const TypeCours* c = FBase->XiCours()->TrouverArticle(ACours);
  if (!c) return;
  const uint32_t LPlace = FBase->XiCours()->PlaceReelle(*c);
  std::unique_ptr<IValeursAssouplies> v = CreerValeursAssoupliesGestion(
      FBase, g->Contraintes()->ContexteCours()->InfoBase, Assouplissements());
  g->MajViolationsCoursNumero(ACours, ADomaine, *v, LPlace, cModeManuel, false);
}

void TAppelsMoteurCoursMoteur::MajSurCompactageCoursNumero(uint32_t AA, uint32_t AB) {
  // Here the manager only has to exist; GestionActive is not asked.
  if (TGestionViolationsBase* g = TGestionViolationsBase::DeLaBase(*FBase))
    g->MajSurCompactageCoursNumero(AA, AB);
}

void InstallerAppelsMoteurCours(TBaseXiSco* ABase) {
  CreerNonCompte<TAppelsMoteurCoursMoteur>(ABase);
}

}  // namespace tessaron
