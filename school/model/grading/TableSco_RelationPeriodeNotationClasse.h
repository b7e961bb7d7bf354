// The relations of classes with grading periods: what is particular to one
// class in one period (its report-card layout, the closing of its entries,
// its publications, the date of its class council). One relation at most
// per class and period.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/structure/TableSco_Classe.h"

namespace tessaron {

struct TypeRelationPeriodeNotationClasse {
  uint32_t Ident = 0;
  uint32_t NumeroClasse = 0;
  uint32_t NumeroPeriodeNotation = 0;
  uint32_t NumeroBulletin = 0;
  uint16_t Coefficient = 0;  // grade word: 256 is 1.00
  uint8_t Arrondi = 0;       // ordinal of the rounding of grades, 0: none
  bool NoteCloturee = false;
  bool AppCloturee = false;
  bool AppConseilCloturee = false;
  bool B2ICloture = false;
  TDateTime DateClotureVS;
  TDateTime DatePublicationReleve;
  TDateTime DatePublicationBulletin;
  bool BulletinPublie = false;
  bool RelevePublie = false;
  TDateTime DateConseilSaisie;
};
TS_DECRIRE_RECORD(TypeRelationPeriodeNotationClasse,
                  (Ident, NumeroClasse, NumeroPeriodeNotation, NumeroBulletin, Coefficient, Arrondi,
                   NoteCloturee, AppCloturee, AppConseilCloturee, B2ICloture, DateClotureVS,
                   DatePublicationReleve, DatePublicationBulletin, BulletinPublie, RelevePublie,
                   DateConseilSaisie))

// The grade word of a coefficient of 1.00.
inline constexpr uint16_t KCoefficientNoteUn = 256;

class TXiRelationPeriodeNotationClasse_Base : public TXiSco<TypeRelationPeriodeNotationClasse> {
 public:
  TS_CLASSE(TXiRelationPeriodeNotationClasse_Base, TXiSco<TypeRelationPeriodeNotationClasse>)
  TXiRelationPeriodeNotationClasse_Base();

  // The relation of the class with the period, 0 when none.
  uint32_t ChercherRelation(uint32_t AClasse, uint32_t APeriode);
  std::vector<uint32_t> ListerRelationsDeLaClasse(uint32_t AClasse);
  // By layout.
  std::vector<uint32_t> ListerRelationsDeLaPeriode(uint32_t APeriode);
  // The relations that use the report-card layout, by grading period.
  std::vector<uint32_t> ListerRelationsDuBulletin(uint32_t ABulletin);
  // The relation's flags; false when there is none.
  bool EstNoteCloturee(uint32_t APeriode, uint32_t AClasse);
  bool EstAppCloturee(uint32_t APeriode, uint32_t AClasse);

  TIndexComparaison_* IndexClassePeriode() const { return FIndexClassePeriode; }
  TIndexComparaison_* IndexPeriodeClasse() const { return FIndexPeriodeClasse; }

 protected:
  ~TXiRelationPeriodeNotationClasse_Base() override = default;

 private:
  TIndexComparaison_* FIndexClassePeriode;
  TIndexComparaison_* FIndexPeriodeClasse;
  TIndexComparaison_* FIndexPeriodeBulletin;
  TIndexComparaison_* FIndexBulletinPeriode;
};

class TXiRelationPeriodeNotationClasse : public TXiRelationPeriodeNotationClasse_Base {
 public:
  TS_CLASSE(TXiRelationPeriodeNotationClasse, TXiRelationPeriodeNotationClasse_Base)
  // The layouts' table gives a new relation the standard layout (none: 0);
  // the periods and classes give the rhythms of GetNumeroBulletin. Each
  // table given is also a reference's target.
  explicit TXiRelationPeriodeNotationClasse(TXiBulletin* ABulletins = nullptr,
                                            TXiPeriodeNotation* APeriodes = nullptr,
                                            TXiClasse* AClasses = nullptr)
      : FBulletins(ABulletins), FPeriodes(APeriodes), FClasses(AClasses) {}
  void DeclarerReferencements() override;
  // Coefficient 1.00, no rounding, both publications on, the standard
  // report-card layout.
  void ValeursParDefaut(TypeRelationPeriodeNotationClasse& AEnregistrement) override;

  // The relation's layout; 0 when none or when the period is a predefined
  // one of another rhythm than the class's.
  uint32_t GetNumeroBulletin(uint32_t AClasse, uint32_t APeriode);
  // The council's date entered for a predefined period; 0 otherwise.
  TDateTime GetDateConseilSaisie(uint32_t AClasse, uint32_t APeriode);

 protected:
  ~TXiRelationPeriodeNotationClasse() override = default;

 private:
  TXiBulletin* FBulletins;
  TXiPeriodeNotation* FPeriodes;
  TXiClasse* FClasses;
};

}  // namespace tessaron
