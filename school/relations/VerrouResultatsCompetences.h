// The validation lock of a pupil's results on competences and sub-items:
// the date a result is locked from (set at each creation and level change)
// and the rule that says whether the grading parameters freeze it today.
// A frozen result is left unchanged, without failure, by every change and
// by a deletion not told to unlock; the refusal is written to the
// administration journal by article number. Main thread only.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/frame/AuteurDeclare.h"
#include "school/frame/ServiceDeclare.h"
#include "school/model/grading/TablesScoCompetences.h"

namespace tessaron {

class TBaseXiSco;

// What the lock rule reads of the base, days as whole dates.
struct TypeContexteVerrou {
  bool VerrouValidationsAnneesPrecedentes = false;
  bool VerrouValidationsAnneesEnCours = false;
  int32_t VerrouApresNbJours = 1;
  TDateTime Aujourdhui = 0;
  TDateTime PremiereDateAnnee = 0;
};

// The rule itself: a result at a validating level (expert or acquired)
// with a lock date is frozen once today is past the lock date plus the
// number of days (current-year lock), or, with the previous-years lock
// alone, when its lock date is before the school year.
bool EstResultatVerrouille(TypeOrigineCreationNiveauDAcquisition AOrigine, bool AAvecNiveau,
                           TDateTime ADateVerrou, const TypeContexteVerrou& AContexte);

// The base's grading parameters and year, today from the model's clock.
TypeContexteVerrou ContexteVerrou(TBaseXiSco* ABase);
// The lock date a result takes now: today, not before the school year.
TDateTime DateVerrouDuJour(TBaseXiSco* ABase);
// The rule on a result at level ANiveau (0: none) locked from ADateVerrou.
bool EstVerrouille(TBaseXiSco* ABase, uint32_t ANiveau, TDateTime ADateVerrou);

// Writes that the change AOperation of article ANumero of ATable was
// refused by the lock.
void JournaliserRefusVerrou(UStringView ATable, UStringView AOperation, uint32_t ANumero);

// The hooks of the locked results' services, over a record T with
// NumeroNiveauDAcquisition and DateVerrou.

// The result as stored is frozen: the call is journalled and left undone.
template <class T>
bool LaisserSiVerrouille(TAppelDeclare& AAppel) {
  T r;
  AAppel.Table->LireArticle(AAppel.Numero, &r);
  if (!EstVerrouille(AAppel.Base, r.NumeroNiveauDAcquisition, r.DateVerrou)) return false;
  JournaliserRefusVerrou(AAppel.Table->ClassName(), AAppel.Methode->Nom, AAppel.Numero);
  AAppel.Ignorer = true;
  return true;
}

// Avant of a creation: the record's lock date.
template <class T>
void PoserDateVerrou(TAppelDeclare& AAppel) {
  static_cast<T*>(AAppel.Enregistrement)->DateVerrou = DateVerrouDuJour(AAppel.Base);
}

// Avant of a one-field setter: nothing written on a frozen result.
template <class T>
void ModifierSiDeverrouille(TAppelDeclare& AAppel) {
  LaisserSiVerrouille<T>(AAppel);
}

// Avant of the level's setter: a new level takes a new lock date.
template <class T>
void ModifierNiveauSiDeverrouille(TAppelDeclare& AAppel) {
  if (!LaisserSiVerrouille<T>(AAppel)) PoserDateVerrou<T>(AAppel);
}

// Remplacer of the author's setter.
template <class T>
void ModifierAuteurSiDeverrouille(TAppelDeclare& AAppel) {
  if (!LaisserSiVerrouille<T>(AAppel)) ModifierAuteur<T>(AAppel);
}

// Avant of a deletion: a frozen result stays unless ADeverrouiller.
template <class T>
void SupprimerSiDeverrouille(TAppelDeclare& AAppel) {
  if (!Parametre<bool>(AAppel, u"ADeverrouiller")) LaisserSiVerrouille<T>(AAppel);
}

}  // namespace tessaron
