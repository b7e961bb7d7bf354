// The service of the subject constraints of classes
// (IServiceContrainteMatiereClasse), which the clients call remotely, each
// call in a transaction of its own, and the pupil-group converter in
// process. Class 0 holds the general rules from which each class's rules
// are initialised. A constraint of two different subjects and a kind that
// is not oriented goes with its symmetric (subjects swapped), which
// creation makes and the modifiers keep equal; creation may first delete
// the constraints of the same class and subjects that the new kind excludes
// (IncompatibiliteExclut). Values and kinds from a caller are checked
// before any write. The violations of a deleted constraint go through the
// violations service, needed only when there are some. Rights are checked
// at dispatch (Initialiser, Reinitialiser and SupprimerToutes: an
// administrator's). Main thread only.
#pragma once

#include <cstdint>
#include <span>

#include "school/interfaces/timetable/ServiceSco_ContrainteMatiereClasse.h"
#include "service/base/ServiceNebrix.h"

namespace tessaron {

class TBaseXiSco;

// The kind takes a MaxHeures value (MaxHDemiJournee, MaxHJournee).
bool IncompatibiliteAvecMaximum(TypeIncompatibiliteMatiereClasse AIncompatibilite);
// The kind depends on the order of the subjects: no symmetric.
bool IncompatibiliteOrientee(TypeIncompatibiliteMatiereClasse AIncompatibilite);
// A constraint of these subjects and kind goes with its symmetric.
bool AvecSymetrique(uint32_t AMatiere1, uint32_t AMatiere2,
                    TypeIncompatibiliteMatiereClasse AIncompatibilite);
// The value fits the kind: a known kind and succession, MaxHeures only for
// the kinds that take it, a succession only for SuccessionImposee.
bool ValeurCompatible(TypeIncompatibiliteMatiereClasse AIncompatibilite, uint32_t AMaxHeures,
                      TypeGenreSuccessionImposee AGenreSuccessionImposee);

class TServiceContrainteMatiereClasse : public TServiceNebrix,
                                        public virtual IServiceContrainteMatiereClasse {
 public:
  TS_CLASSE(TServiceContrainteMatiereClasse, TServiceNebrix)
  TS_INTERFACES(IServiceContrainteMatiereClasse)
  TServiceContrainteMatiereClasse(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                                  TBaseXiSco* ABase);

  // The record inserted as given, without its symmetric. EArgumentInvalide
  // "Valeur de la contrainte incompatible avec le type de contrainte" when
  // the value does not fit the kind.
  void CreerSurModele(TypeContrainteMatiereClasse& AContrainteMatiereClasse,
                      uint32_t& ANumeroCree) override;
  // ANumeroCree 0 when nothing was inserted (the constraint existed, or
  // AUniquementSiPossible and the class has a SuccessionInterdite on the
  // subjects). EArgumentInvalide for a value that does not fit the kind,
  // OrdreHebdo on one subject, SuccessionImposee on two.
  void Creer(uint32_t ANumeroClasse, uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2,
             const TypeIncompatibiliteMatiereClasse& AIncompatibilite, uint32_t AMaxHeures,
             const TypeGenreSuccessionImposee& AGenreSuccessionImposee, bool ASupprimerIncoherence,
             bool AUniquementSiPossible, uint32_t& ANumeroCree) override;
  // The constraint and its symmetric; the value checked against the kind.
  void ModifierMaxHeures(uint32_t ANumeroContrainteMatiereClasse, uint32_t AMaxHeures) override;
  void ModifierGenreSuccessionImposee(
      uint32_t ANumeroContrainteMatiereClasse,
      const TypeGenreSuccessionImposee& AGenreSuccessionImposee) override;
  // The general rule, then the same rule for every class but the default
  // one where possible. Nothing for the default subject twice.
  void Initialiser(uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2,
                   const TypeIncompatibiliteMatiereClasse& AIncompatibilite) override;
  // Every constraint deleted, then MemeJournee of each subject with itself
  // everywhere.
  void Reinitialiser() override;
  // The general rules copied to the class; the default class raises the
  // default-article refusal.
  void InitialiserDeLaClasse(uint32_t ANumeroClasse) override;
  void Supprimer(uint32_t ANumeroContrainteMatiereClasse, bool ASupprimerSymetrique) override;
  // In one transaction. An element already deleted as the symmetric of an
  // earlier one counts as done.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauContraintes,
                                   bool ASupprimerSymetrique,
                                   const TypeOptionOperationTableau& AOption) override;
  IPtr<IResultat> SupprimerToutes(const TypeOptionOperationTableau& AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  // Supprimer without a transaction of its own; the symmetric's number, 0
  // when none was deleted.
  uint32_t DoSupprimer(uint32_t ANumero, bool ASupprimerSymetrique);
  // The constraints of the class on the subjects that the kind excludes.
  void SupprimerIncoherences(uint32_t AClasse, uint32_t AMatiere1, uint32_t AMatiere2,
                             TypeIncompatibiliteMatiereClasse AIncompatibilite);
  // The field set on the constraint and on its symmetric.
  template <class F>
  void ModifierAvecSymetrique(uint32_t ANumero, F&& AModifier);

  TBaseXiSco* FBaseXiSco;
};

}  // namespace tessaron
