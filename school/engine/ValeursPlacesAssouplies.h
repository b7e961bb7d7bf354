// The place values of an evaluation when the violations of a base are
// managed (TValeursPlacesAssouplies): a forbid by a relaxable constraint may
// leave the place open in suspect weeks, when the base's relaxation of that
// constraint family accepts one more violation for the resource. Each place
// keeps the potential violations the course would incur there; the
// violation manager reads them through a cursor when the course is placed.
// TValeursIntermediairesAssouplies reopens a place by lowering its own
// threshold by what the relaxation grants, and remembers the weeks refused
// once, which stay refused for the rest of the constraint's application.
//
// The manager is asked through TRequetesViolations; a base without one
// relaxes nothing. Occupations and the grid's bounds (DiagOccupe,
// DiagOccupeVerrouilleDure, DiagOccupeCoursPrioritaire, DiagHorsGrille) are
// never relaxed, whatever the relaxation settings. Potential violations of
// an evaluation live in an arena emptied by Initialiser into free lists per
// class, whose objects the next evaluations make again; a place holds the
// indexes of its own. A violation is made only when no violation of the
// place merges with it. The relaxed intermediate values come from their own
// pool, each thread's. Caller's thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "school/engine/Diagnostics.h"
#include "school/engine/TypesViolation.h"
#include "school/engine/ValeursIntermediaires.h"
#include "school/engine/ValeursPlaces.h"
#include "school/engine/ViolationsPotentielles.h"
#include "school/model/settings/ParametresCalculateur.h"
#include "valeurs/Domaine.h"

namespace tessaron {

class TAssouplissement;
class TBaseXiSco;
class TJeuDAssouplissements;
class TRequetesViolations;
class TValeursIntermediairesAssouplies;

// The causes never relaxed in either form of the forbid (the relaxable
// ones are DiagnosticsAssouplissables, Diagnostics.h).
const TypeDiagnostics& DiagnosticsJamaisAssouplis();

// How a domain splits at a place: the weeks left forbidden and the weeks
// relaxed, with the increment of the relaxed ones.
struct TypeRepartitionAssouplissement {
  int32_t Increment = 0;
  TypeDomaine NonAssouplies;
  TypeDomaine Assouplies;
};

class TValeursPlacesAssouplies : public TValeursPlaces {
 public:
  // For the grid AInfosBase of ABase; AAssouplissements is the base's set
  // of relaxations (not owned; none relaxes nothing).
  TValeursPlacesAssouplies(TBaseXiSco* ABase, const TypeInfoGrilleCalcul& AInfosBase,
                           TJeuDAssouplissements* AAssouplissements);
  // The violations freed, both pools of intermediate values emptied.
  ~TValeursPlacesAssouplies() override;

  // The violable constraint dropped, the inherited initialisation, every
  // potential violation freed.
  void Initialiser(TContexteContraintes* AContexte, TDiagnostics* ADiagnostics,
                   TDiagnostics* ADiagsAssouplis, const TypeDomaine& ADomaine,
                   bool AAvecSurDiagnostic) override;
  // Kept when its cause is relaxable and the base's manager manages the
  // violations or retains the potential ones; otherwise none.
  void SetContrainteViolable(TViolable* AViolable) override;
  // The inherited copy; the source's relaxations when this has none (the
  // source must be relaxed values); the violations are not copied: this
  // object's are freed.
  void Copier(const TValeursPlaces& ASource) override;

  bool InterdireElementaire(int32_t ASemaine, uint32_t APlace, const TypeArgsEtendus& AArgs,
                            TypeGenreDiagnostic AGenreDiagno, TypeDiagnostic ACauseDiagno) override;
  TypeDomaine InterdireElementaire(const TypeDomaine& ADomaine, uint32_t APlace,
                                   const TypeArgsEtendus& AArgs, TypeGenreDiagnostic AGenreDiagno,
                                   TypeDiagnostic ACauseDiagno) override;
  // Without a violable constraint the forbids are the plain ones.
  bool InterdictionOrdinaire() const override { return FContrainteViolable == nullptr; }

  // The split of ADomaine at APlace for the violable constraint (which must
  // be set): its potential violation registered at the place, the weeks
  // the relaxation accepts.
  TypeRepartitionAssouplissement CalculerAssouplissement(const TypeDomaine& ADomaine,
                                                         uint32_t APlace);
  // The weeks of ADomaine in which AViolation may be relaxed at APlace,
  // ADelta its excess over the threshold.
  TypeDomaine DomaineAssouplissable(const TypeDomaine& ADomaine,
                                    const TViolationPotentielle& AViolation,
                                    const TypeDeltaSeuilViolation& ADelta, uint32_t APlace);

  // The current pre-violation registered at every start covering
  // ADebut..AFin, for the weeks not already suspect there; nothing else
  // changes. Week form: false; domain form: no weeks.
  bool ViolationDelocalisee(int32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                            const TMasqueCours* AMasque, const TTableauDomaine* AExclus,
                            TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno);
  TypeDomaine ViolationDelocalisee(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                                   uint32_t ADuree, const TMasqueCours* AMasque,
                                   const TTableauDomaine* AExclus, TypeDiagnostic ACauseDiagno,
                                   TypeGenreDiagnostic AGenreDiagno);

  // The violations of APlace move here from ASource (this object's own at
  // APlace are dropped); ADomaine has no effect.
  void TransfererViolationsDe(TValeursPlacesAssouplies& ASource, const TypeDomaine& ADomaine,
                              uint32_t APlace);
  // The cursor on the place's violations (none beyond the grid) and its
  // first; then the next one, none at the end.
  TViolationPotentielle* PremiereViolationALaPlace(uint32_t APlace);
  TViolationPotentielle* ViolationSuivanteMemePlace();
  // ":" and the diagnostic's number for each violation of the place whose
  // weeks meet ADomaine, in order.
  UString StrNumerosViolations(const TypeDomaine& ADomaine, uint32_t APlace) const;
  // The violations held at the place.
  int32_t NombreViolationsALaPlace(uint32_t APlace) const;

  // The relaxed pool: an instance of TValeursIntermediairesAssouplies.
  TValeursIntermediaires* InstancierValeursIntermediaires() override;
  // The relaxed pool emptied, then the ordinary one.
  void ViderValeursIntermediaires() override;

  TBaseXiSco* Base() const { return FBase; }
  TJeuDAssouplissements* Assouplissements() const { return FAssouplissements; }
  // The fixed forced violation found by the last DomaineAssouplissable,
  // none when it found none.
  const TypeViolationForcee* ViolationForceeCourante() const {
    return FAvecForceeCourante ? &FForceeCourante : nullptr;
  }

 private:
  // The violation of APreViolation registered at APlace over ADomaine
  // within its weeks; the violation that stands for it (merged into an
  // equal one), none when its weeks miss ADomaine.
  TViolationPotentielle* AjouterViolationALaPlace(const TypePreViolation& APreViolation,
                                                  const TypeDomaine& ADomaine, uint32_t APlace);
  // A violation of APreViolation in the arena, a free one made again when
  // its class has one.
  TViolationPotentielle* NouvelleViolation(const TypePreViolation& APreViolation);
  void ViderViolations();
  void TracerAssouplissement(uint32_t APlace, const TypeDomaine& ADomaine,
                             TypeDiagnostic ADiagnostic) const;

  TBaseXiSco* FBase;
  TJeuDAssouplissements* FAssouplissements;
  // A violation with the class reference that made it.
  struct TypeViolationArene {
    std::unique_ptr<TViolationPotentielle> Objet;
    TClasseViolation Classe;
  };
  // The arena of the evaluation's violations; a slot moved away is empty.
  std::vector<TypeViolationArene> FArene;
  // The violations of past evaluations, free, by class reference.
  std::vector<std::pair<TClasseViolation, std::vector<std::unique_ptr<TViolationPotentielle>>>>
      FLibres;
  // Per place, the indexes of its violations in the arena.
  std::vector<std::vector<uint32_t>> FViolations;
  std::vector<uint32_t> FPlacesAvecViolations;
  // The reading cursor.
  const std::vector<uint32_t>* FListeParcours = nullptr;
  size_t FIndiceParcours = 0;
  TypeViolationForcee FForceeCourante;
  bool FAvecForceeCourante = false;
};

class TValeursIntermediairesAssouplies : public TValeursIntermediaires {
 public:
  explicit TValeursIntermediairesAssouplies(TValeursPlacesAssouplies* AValPlaces);

  TValeursPlacesAssouplies* ValeursPlacesAssouplies() const {
    return static_cast<TValeursPlacesAssouplies*>(FValeursPlaces);
  }
  TAssouplissement* Assouplissement() const { return FAssouplissement; }
  const TypeDomaine& DomaineInterdictionFerme(uint32_t APlace) const {
    return FDomaineInterdictionFerme[APlace];
  }

  // The inherited initialisation; no week refused yet; the relaxation of
  // the bound values' violable constraint for the evaluated resource's
  // kind, when there is one and the set is active.
  void InitialiserValeurs(int32_t AValeur, const TypeDomaine& ADomaine) override;

  // Plain while the bound values have no violable constraint.
  bool DecrementOrdinaire() const override;
  // The inherited decrements, these values responsible for the forbids
  // they cause.
  bool DecrementerElementaire(int32_t ASemaine, uint32_t APlace, const TypeArgsEtendus& AArgs,
                              TypeGenreDiagnostic AGenreDiagno,
                              TypeDiagnostic ACauseDiagno) override;
  TypeDomaine DecrementerElementaire(const TypeDomaine& ADomaine, uint32_t APlace,
                                     const TypeArgsEtendus& AArgs, TypeGenreDiagnostic AGenreDiagno,
                                     TypeDiagnostic ACauseDiagno) override;
  bool DecrementerBitsElementaire(int32_t ASemaine, uint32_t APlace, const TypeArgsEtendus& AArgs,
                                  TypeGenreDiagnostic AGenreDiagno,
                                  TypeDiagnostic ACauseDiagno) override;
  TypeDomaine DecrementerBitsElementaire(const TypeDomaine& ADomaine, uint32_t APlace,
                                         const TypeArgsEtendus& AArgs,
                                         TypeGenreDiagnostic AGenreDiagno,
                                         TypeDiagnostic ACauseDiagno) override;

  // The threshold of (ASemaine, APlace) lowered by what the relaxation
  // grants; a week refused joins the refused ones of the place, and a
  // refused week is refused again without asking.
  bool Reincrementer(int32_t ASemaine, uint32_t APlace, bool AForcee);
  // The weeks of ADomaine and AForcees (forced ones) that could be
  // re-incremented at APlace.
  TypeDomaine Reincrementer(const TypeDomaine& ADomaine, uint32_t APlace,
                            const TypeDomaine& AForcees);

 private:
  class TResponsable;

  TAssouplissement* FAssouplissement = nullptr;  // not owned
  std::vector<TypeDomaine> FDomaineInterdictionFerme;
};

// The calling thread's pool of relaxed intermediate values.
TReserveVI& ReserveVIAssouplie();

}  // namespace tessaron
