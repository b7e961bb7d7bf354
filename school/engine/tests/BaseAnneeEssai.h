// A test school base whose year is weeks 1..10, A the odd weeks, B the even
// ones, with calendar periods, calendars and their links made on demand.
#pragma once

#include <vector>

#include "school/engine/tests/BaseMoteurEssai.h"
#include "school/model/settings/ParametresAnnee.h"

namespace tessaron::essai {

// A base whose year is weeks 1..10, A the odd weeks, B the even ones, with
// calendar periods made on demand.
class TBaseAnnee : public TBaseMoteurEssai {
 public:
  TBaseAnnee() {
    TParametresAnnee* a = B()->ParametresAnnee();
    a->SetDomaineFrequence(int32_t(TypeFrequencePlace::H),
                           Semaines({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    a->SetDomaineFrequence(int32_t(TypeFrequencePlace::QZ1), Semaines({1, 3, 5, 7, 9}));
    a->SetDomaineFrequence(int32_t(TypeFrequencePlace::QZ2), Semaines({2, 4, 6, 8, 10}));
    // Only the periods a test makes.
    for (uint32_t n : Numeros(*B()->XiPeriodeCalendrier())) {
      TypePeriodeCalendrier p = B()->XiPeriodeCalendrier()->Article(n);
      p.DomainePeriode = Annee();
      B()->XiPeriodeCalendrier()->Modifier(n, p);
    }
  }
  uint32_t Periode(const TypeDomaine& ASemaines) {
    TypePeriodeCalendrier p;
    B()->XiPeriodeCalendrier()->ValeursParDefaut(p);
    p.Libelle = u"P" + UString(1, char16_t(u'A' + FPeriodes++));
    p.DomainePeriode = ASemaines;
    return FRefs.Creer(B()->XiPeriodeCalendrier(), p);
  }
  uint32_t Calendrier() {
    TypeCalendrier c;
    B()->XiCalendrier()->ValeursParDefaut(c);
    c.ModeleCalendrier = TypeModeleCalendrier::Personnalise;  // one calendar per other model
    c.Rang = 100 + FCalendriers;
    c.Libelle = u"C" + UString(1, char16_t(u'A' + FCalendriers++));
    return FRefs.Creer(B()->XiCalendrier(), c);
  }
  void Lier(uint32_t APeriode, uint32_t ACalendrier) {
    TypeRelationAlternancePeriodeCalendrierCalendrier r;
    B()->XiRelationAlternancePeriodeCalendrierCalendrier()->ValeursParDefaut(r);
    if (!FAlternance) {
      // An alternation of its own code: the courses' default one is made apart.
      TypeAlternance a;
      B()->XiAlternance()->ValeursParDefaut(a);
      a.Code = u"LIEN";
      FAlternance = B()->XiAlternance()->CreerArticle(a);
    }
    r.NumeroAlternance = FAlternance;
    r.NumeroPeriodeCalendrier = APeriode;
    r.NumeroCalendrier = ACalendrier;
    FRefs.Creer(B()->XiRelationAlternancePeriodeCalendrierCalendrier(), r);
  }

 private:
  template <class T>
  static std::vector<uint32_t> Numeros(TXiClientServeur<T>& ATable) {
    std::vector<uint32_t> r;
    TParcoursIndex p = ATable.DebutParcours();
    for (const T* a = nullptr; ATable.ParcoursSuivant(p, a);) r.push_back(a->Ident);
    return r;
  }

  TReferencesRequisesEssai FRefs;
  uint32_t FPeriodes = 0, FCalendriers = 0, FAlternance = 0;
};

}  // namespace tessaron::essai
