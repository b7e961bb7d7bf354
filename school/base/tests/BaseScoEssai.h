// A school base for the tests and benchmarks of the base's operations: owned
// for the life of the object, its parameter sets at the defaults of a new
// base (emptied once), its tables empty.
#pragma once

#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"

namespace tessaron {

class TBaseScoEssai {
 public:
  TBaseScoEssai() : FBase(CreerNonCompte<TBaseXiSco>()) { FBase->InitialiserBaseVide(); }
  ~TBaseScoEssai() { FBase->Detruire(); }
  TBaseScoEssai(const TBaseScoEssai&) = delete;
  TBaseScoEssai& operator=(const TBaseScoEssai&) = delete;
  TBaseXiSco* operator->() const { return FBase; }
  TBaseXiSco& operator*() const { return *FBase; }

  // A course record whose required references (alternation, subject,
  // modality, weighting) name records created once in the base.
  TypeCours CoursValide() {
    if (!FAlternance) {
      TypeAlternance a;
      FBase->XiAlternance()->ValeursParDefaut(a);
      a.Code = u"S";
      FAlternance = FBase->XiAlternance()->CreerArticle(a);
      TypeMatiere m;
      FBase->XiMatiere()->ValeursParDefaut(m);
      FMatiere = FBase->XiMatiere()->CreerArticle(m);
      TypeModalite o;
      FBase->XiModalite()->ValeursParDefaut(o);
      FModalite = FBase->XiModalite()->CreerArticle(o);
      TypePonderation p;
      FBase->XiPonderation()->ValeursParDefaut(p);
      FPonderation = FBase->XiPonderation()->CreerArticle(p);
    }
    TypeCours c;
    FBase->XiCours()->ValeursParDefaut(c);
    c.NumeroAlternance = FAlternance;
    c.NumeroMatiere = FMatiere;
    c.NumeroModalite = FModalite;
    c.NumeroPonderation = FPonderation;
    return c;
  }

 private:
  TBaseXiSco* FBase;
  uint32_t FAlternance = 0, FMatiere = 0, FModalite = 0, FPonderation = 0;
};

}  // namespace tessaron
