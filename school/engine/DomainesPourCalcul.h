// The calculation domains of a school base: the weeks the calculator works
// on (one representative week A and week B per group of calendar-equivalent
// weeks), the twin of each week in its fortnight and, per calendar, the
// fortnight weeks of its periods that have no twin. The evaluation asks it
// for the weeks of a course. One object per base, registered in the base's
// registry (the base frees it); the calculation caches create it and update
// it when they are rebuilt. Thread of the base only.
#pragma once

#include <cassert>
#include <cstdint>

#include "foundation/objets/ObjetInterfacable.h"
#include "school/engine/ServiceSco_RessourceCours_Direct.h"
#include "school/engine/TypesEvaluation.h"
#include "school/interfaces/core/ServiceSco_CoursTypes.h"
#include "school/queries/core/DomainePar.h"
#include "valeurs/Domaine.h"

namespace tessaron {

class TBaseXiSco;

class TDomainesPourCalcul : public TObjetInterfacable {
 public:
  TS_CLASSE(TDomainesPourCalcul, TObjetInterfacable)
  // Empty domain, no twin; registered in the base (a second object replaces
  // and frees the first). Create it with CreerNonCompte.
  explicit TDomainesPourCalcul(TBaseXiSco* ABase);

  // The base's object, none when it has none.
  static TDomainesPourCalcul* DeLaBase(const TBaseXiSco& ABase);

  // Computes the domain and twins afresh (forced), the fortnight weeks
  // without twin per calendar, and fills the base's occupation cache over
  // the domain.
  void MettreAJourDomaineCalculateur();
  // The course's possible weeks within ADomaineEvaluation (weeks outside
  // its calendar removed in automatic mode) within the calculator domain.
  TypeDomaine DomainePourEvaluationCours(uint32_t ANumeroCours,
                                         const TypeDomaine& ADomaineEvaluation,
                                         TypeModeAuto AModeAutomatique) const;
  // Empty for a calendar without entry.
  TypeDomaine DomaineQuinzainesSansJumellesDeCalendrierNumero(uint32_t ANumeroCalendrier) const {
    return FQuinzainesSansJumelles.GetDomaine(ANumeroCalendrier);
  }
  // ADomaine with the twin of each of its weeks.
  TypeDomaine CompleterJumelles(const TypeDomaine& ADomaine) const;

  const TypeDomaine& DomaineCalculateur() const { return FDomaineCalculateur; }
  // 0 outside the domain.
  int32_t AutreSemaineMemeQuinzaine(int32_t ASemaine) const {
    assert(ASemaine >= 1 && ASemaine <= 52);
    return FAutreSemaineMemeQuinzaine[size_t(ASemaine - 1)];
  }

 protected:
  ~TDomainesPourCalcul() override = default;

 private:
  TBaseXiSco* FBase;
  TypeJumellesCalculateur FAutreSemaineMemeQuinzaine{};
  TypeDomaine FDomaineCalculateur;
  TDomainePar<uint32_t> FQuinzainesSansJumelles;
};

}  // namespace tessaron
