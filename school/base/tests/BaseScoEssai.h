// A school base for the tests and benchmarks of the base's operations: owned
// for the life of the object, its parameter sets at the defaults of a new
// base (emptied once), its tables empty.
#pragma once

#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TablesScoAbsences.h"
#include "school/model/people/TablesScoAuthentifiants.h"

namespace tessaron {

// An absence record whose required references (pupil, motives) name rows
// of the base: the first pupil and the not-yet-known motive, each made the
// first time.
inline TypeAbsenceEleve AbsenceValideEssai(TBaseXiSco* ABase) {
  TXiMotifAbsenceEleve* m = ABase->XiMotifAbsenceEleve();
  if (m->GetNumeroMotifNonEncoreConnu() == 0) {
    TypeMotifAbsenceEleve r;
    m->InitialiserMotifPredefini(OCMAE_Expl_MotifNonEncoreConnu, r);
    r.OrigineCreation = OCMAE_Expl_MotifNonEncoreConnu;
    r.Libelle = u"Motif non encore connu";
    m->CreerArticle(r);
  }
  TXiEleve* e = ABase->XiEleve();
  uint32_t LEleve = e->NbArticles() > 0 ? e->NumeroDeRang(1) : 0;
  if (LEleve == 0) {
    TypeAuthentifiant a;
    ABase->XiAuthentifiant()->InitialiserArticle(&a);
    TypeEleve r;
    e->InitialiserArticle(&r);
    r.Nom = u"ABSENT";
    r.NumeroAuthentifiant = ABase->XiAuthentifiant()->CreerArticle(a);
    r.NumeroAuthentifiantENT = ABase->XiAuthentifiant()->CreerArticle(a);
    LEleve = e->CreerArticle(r);
  }
  TypeAbsenceEleve r;
  ABase->XiAbsenceEleve()->InitialiserArticle(&r);
  r.NumeroEleve = LEleve;
  return r;
}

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
