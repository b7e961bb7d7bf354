// The relations of alternations, calendar periods and calendars: a row
// (alternation A, period P, calendar C) ties A to P within C; a row whose
// calendar is 0 belongs to no calendar. The helpers answer which periods a
// calendar has, which calendars share a period, which alternation stands for
// a period in a calendar, and which weeks the periods of an alternation
// cover. Beside its rows the table keeps the number of the relation of the
// empty alternation with the whole-year period (NumeroRelationVide), which
// it protects from deletion (advisory: PeutSupprimer).
//
// Also the growing list of (number, week set, count) entries that the
// course-resource relations use.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/model/structure/Type_OrigineCreationRAPCC.h"
#include "school/model/structure/TypesParcours.h"

namespace tessaron {

// A list of entries whose array grows by 10 while it holds fewer than 30
// entries, by 100 beyond; the array's length is the capacity.
struct TypeListeNumerosEtDomaines {
  TypeNumerosEtDomaines FItems;
  int32_t FNbItems = 0;

  void Clear() {
    FItems.clear();
    FNbItems = 0;
  }
  void Ajouter(uint32_t ANumero, const TypeDomaine& ADomaine, int32_t ANbOccurrences);
  // Cuts the array to the entries in use and gives them.
  const TypeNumerosEtDomaines& Items();
  int32_t NbItems() const { return FNbItems; }
  size_t Capacite() const { return FItems.size(); }
};
TS_DECRIRE_RECORD(TypeListeNumerosEtDomaines, (FItems, FNbItems))

struct TypeRelationAlternancePeriodeCalendrierCalendrier {
  uint32_t Ident = 0;
  TypeOrigineCreationRAPCC OrigineCreation = OCRAPCC_Utilisateur;
  uint32_t NumeroAlternance = 0;
  uint32_t NumeroPeriodeCalendrier = 0;
  uint32_t NumeroCalendrier = 0;  // 0: no calendar
};
TS_DECRIRE_RECORD(TypeRelationAlternancePeriodeCalendrierCalendrier,
                  (Ident, OrigineCreation, NumeroAlternance, NumeroPeriodeCalendrier,
                   NumeroCalendrier))

// What AlternanceDePeriodeDansCalendrier answers when no single alternation
// stands for the period: no article number, to test before reading a row.
inline constexpr uint32_t KAucuneAlternanceUnique = 2147483647;

class TXiRelationAlternancePeriodeCalendrierCalendrier_Base
    : public TXiSco<TypeRelationAlternancePeriodeCalendrierCalendrier> {
 public:
  TS_CLASSE(TXiRelationAlternancePeriodeCalendrierCalendrier_Base,
            TXiSco<TypeRelationAlternancePeriodeCalendrierCalendrier>)
  TXiRelationAlternancePeriodeCalendrierCalendrier_Base(TXiAlternance* AAlternances,
                                                        TXiCalendrier* ACalendriers,
                                                        TXiPeriodeCalendrier* APeriodes);
  void DeclarerReferencements() override;
  // The mode of a row in the index of origins.
  virtual TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeRelationAlternancePeriodeCalendrierCalendrier& AEnregistrement) const = 0;

  // The relation (A, C, P), 0 when none.
  uint32_t ChercherRelation(uint32_t AAlternance, uint32_t ACalendrier, uint32_t APeriode);
  // The relations of an alternation, of a calendar, of a period.
  std::vector<uint32_t> ListerRelationsDAlternance(uint32_t AAlternance);
  std::vector<uint32_t> ListerRelationsDeCalendrier(uint32_t ACalendrier);
  std::vector<uint32_t> ListerRelationsDePeriode(uint32_t APeriode);

  TXiAlternance* Alternances() const { return FAlternances; }
  TXiCalendrier* Calendriers() const { return FCalendriers; }
  TXiPeriodeCalendrier* Periodes() const { return FPeriodes; }
  // (NumeroAlternance, NumeroCalendrier, NumeroPeriodeCalendrier), unique.
  TIndexComparaison_* IndexAlternance() const { return FIndexAlternance; }
  // (NumeroCalendrier, NumeroPeriodeCalendrier).
  TIndexComparaison_* IndexCalendrier() const { return FIndexCalendrier; }
  // (NumeroPeriodeCalendrier, NumeroCalendrier).
  TIndexComparaison_* IndexPeriode() const { return FIndexPeriode; }
  TIndexComparaison_* IndexOrigineCreation() const { return FIndexOrigineCreation; }

 protected:
  ~TXiRelationAlternancePeriodeCalendrierCalendrier_Base() override = default;

 private:
  TXiAlternance* FAlternances;
  TXiCalendrier* FCalendriers;
  TXiPeriodeCalendrier* FPeriodes;
  TIndexComparaison_* FIndexAlternance;
  TIndexComparaison_* FIndexCalendrier;
  TIndexComparaison_* FIndexPeriode;
  TIndexComparaison_* FIndexOrigineCreation;
};

class TXiRelationAlternancePeriodeCalendrierCalendrier
    : public TXiRelationAlternancePeriodeCalendrierCalendrier_Base {
 public:
  TS_CLASSE(TXiRelationAlternancePeriodeCalendrierCalendrier,
            TXiRelationAlternancePeriodeCalendrierCalendrier_Base)
  using TXiRelationAlternancePeriodeCalendrierCalendrier_Base::
      TXiRelationAlternancePeriodeCalendrierCalendrier_Base;

  // A user's row of the empty alternation and the whole-year period, no
  // calendar.
  void ValeursParDefaut(
      TypeRelationAlternancePeriodeCalendrierCalendrier& AEnregistrement) override;
  // A user's row is left out; the relation OCRAPCC_Vide is unique.
  TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeRelationAlternancePeriodeCalendrierCalendrier& AEnregistrement) const override;
  // False for NumeroRelationVide (which may be modified).
  bool PeutSupprimer(uint32_t ANumero) override;

  uint32_t NumeroRelationVide() const { return NumeroDesigne(0); }
  void SetNumeroRelationVide(uint32_t ANumero) { DesignerNumero(0, ANumero); }

  // ChercherRelation with the arguments in the order (A, P, C).
  uint32_t ChercherRelationParAlternancePeriodeCalendrier(uint32_t AAlternance, uint32_t APeriode,
                                                          uint32_t ACalendrier);
  std::vector<uint32_t> ListerRelationsDAlternanceEtCalendrier(uint32_t AAlternance,
                                                               uint32_t ACalendrier);
  int32_t NbRelationsDAlternanceEtCalendrier(uint32_t AAlternance, uint32_t ACalendrier);
  std::vector<uint32_t> ListerRelationsDePeriodeEtCalendrier(uint32_t APeriode,
                                                             uint32_t ACalendrier);
  bool ExisteRelationPeriodeCalendrier(uint32_t APeriode, uint32_t ACalendrier);
  // The first relation of that origin, 0 when none and for OCRAPCC_Utilisateur.
  uint32_t ChercherParOrigine(TypeOrigineCreationRAPCC AOrigine);

  // The periods of the calendar, each once, increasing. AMode 1 leaves out
  // the whole-year period; AMode 0 leaves it out when another period
  // remains; any other mode keeps it.
  std::vector<uint32_t> PeriodesDuCalendrier(uint32_t ACalendrier, uint8_t AMode);
  int32_t NbPeriodesDuCalendrier(uint32_t ACalendrier, uint8_t AMode);
  // The calendars of the relations of the period, each once, increasing (0
  // for a relation without calendar).
  std::vector<uint32_t> CalendriersDeLaPeriode(uint32_t APeriode);
  // The periods of the calendar that no other calendar shares.
  std::vector<uint32_t> PeriodesPropresAuCalendrier(uint32_t ACalendrier);
  // The alternations tied to the period in the calendar and to no other
  // period of that calendar, in the order of the period's relations.
  std::vector<uint32_t> ListerAlternancesPropresDePeriode(uint32_t APeriode, uint32_t ACalendrier);
  // The single alternation of the period in the calendar; the predefined
  // weekly alternation when the period's own alternations there are those of
  // the whole-year period without calendar; else KAucuneAlternanceUnique.
  uint32_t AlternanceDePeriodeDansCalendrier(uint32_t APeriode, uint32_t ACalendrier);
  // The weeks of the periods the alternation is related to. Raises
  // EExceptionArticleInexistant when a relation names an absent period.
  TypeDomaine DomaineDesPeriodesDeLAlternance(uint32_t AAlternance);

 protected:
  ~TXiRelationAlternancePeriodeCalendrierCalendrier() override = default;
};

}  // namespace tessaron
