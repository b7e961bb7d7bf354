// The stored forms of the motives of resource absences, resource absences
// and modifications and cancellations: their stored records, forms and
// declarations, the initial motives and the services their creator calls.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_ModificationRessource.h"
#include "school/model/timetable/TableSco_MotifAbsenceRessource.h"

namespace tessaron {

struct IServiceMotifAbsenceRessource;

IPtr<IServiceMotifAbsenceRessource> GetServiceMotifAbsenceRessource(const TBaseXi* ABase);

// --- Stored records (field order and widths as in the file).

struct TypeNetModificationRessource {
  uint32_t Ident = 0;
  uint8_t GenreRessourceEx = 0;
  uint32_t IdentRessource = 0;
  uint8_t GenreModification = 0;
  TypeDatesModificationParSemaine DatesModification{};
};
TS_DECRIRE_RECORD(TypeNetModificationRessource,
                  (Ident, GenreRessourceEx, IdentRessource, GenreModification, DatesModification))

struct TypeNetMotifAbsenceRessource {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  TColor CouleurMotif = 0;
  // One status per resource kind, Professeur to Salle.
  std::array<uint8_t, 5> StatutMotif{};
  UString Libelle;
  uint8_t StatutDEP = 0;
};
TS_DECRIRE_RECORD(TypeNetMotifAbsenceRessource,
                  (Ident, OrigineCreation, CouleurMotif, StatutMotif, Libelle, StatutDEP))

struct TypeNetAbsenceRessource {
  uint32_t Ident = 0;
  uint32_t PlaceDebut = 0;
  uint32_t PlaceFin = 0;
  uint32_t IdentMotif = 0;
  uint8_t GenreRessource = 0;
  uint32_t IdentRessource = 0;
  UString MemoAbsence;
};
TS_DECRIRE_RECORD(TypeNetAbsenceRessource, (Ident, PlaceDebut, PlaceFin, IdentMotif, GenreRessource,
                                            IdentRessource, MemoAbsence))

struct TypeNetAnnulationCours {
  uint32_t Ident = 0;
  uint32_t IdentCours = 0;
  uint8_t GenreCauseAnnulation = 0;
  uint32_t IdentCauseAnnulation = 0;
  TypeDomaine DomaineAnnulation;
};
TS_DECRIRE_RECORD(TypeNetAnnulationCours, (Ident, IdentCours, GenreCauseAnnulation,
                                           IdentCauseAnnulation, DomaineAnnulation))
// From 23 to before 24: the causes had an eleventh value (10), read as 9.
using TypeNetAnnulationCours23 = TypeNetAnnulationCours;

// --- Forms that the tests reach.

class TNetMotifAbsenceRessource
    : public TNetXiScoType<TypeMotifAbsenceRessource, TypeNetMotifAbsenceRessource> {
 public:
  TS_CLASSE(TNetMotifAbsenceRessource, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void ApresConversionDepuisNet(const TypeNetMotifAbsenceRessource& s, TypeMotifAbsenceRessource& m,
                                IPtr<IErreur>& e, int32_t AMode) override;
  void ApresConversionVersNet(const TypeMotifAbsenceRessource& m, TypeNetMotifAbsenceRessource& s,
                              IPtr<IErreur>& e, uint32_t ANumero, int32_t AMode) override;
};

class TNetModificationRessource
    : public TNetXiScoType<TypeModificationRessource, TypeNetModificationRessource> {
 public:
  TS_CLASSE(TNetModificationRessource, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void ApresConversionDepuisNet(const TypeNetModificationRessource& s, TypeModificationRessource& m,
                                IPtr<IErreur>& e, int32_t AMode) override;
  void ApresConversionVersNet(const TypeModificationRessource& m, TypeNetModificationRessource& s,
                              IPtr<IErreur>& e, uint32_t ANumero, int32_t AMode) override;
};

class TNetAbsenceRessource : public TNetXiScoType<TypeAbsenceRessource, TypeNetAbsenceRessource> {
 public:
  TS_CLASSE(TNetAbsenceRessource, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
  // Copies, and references into the reasons and the table of the
  // resource's kind: nothing of its own table.
  bool ConversionLectureIsolee() const override { return true; }

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  void ApresConversionDepuisNet(const TypeNetAbsenceRessource& s, TypeAbsenceRessource& m,
                                IPtr<IErreur>& e, int32_t AMode) override;
  void ApresConversionVersNet(const TypeAbsenceRessource& m, TypeNetAbsenceRessource& s,
                              IPtr<IErreur>& e, uint32_t ANumero, int32_t AMode) override;
};

class TNetAnnulationCours : public TNetXiScoType<TypeAnnulationCours, TypeNetAnnulationCours> {
 public:
  TS_CLASSE(TNetAnnulationCours, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  void ApresConversionDepuisNet(const TypeNetAnnulationCours& s, TypeAnnulationCours& m,
                                IPtr<IErreur>& e, int32_t AMode) override;
  void ApresConversionVersNet(const TypeAnnulationCours& m, TypeNetAnnulationCours& s,
                              IPtr<IErreur>& e, uint32_t ANumero, int32_t AMode) override;
};

// From 23 to before 24: cause 10 (an ignored overlap) reads as 9.
class TNetAnnulationCours23 : public TNetAnnulationCours {
 public:
  TS_CLASSE(TNetAnnulationCours23, TNetAnnulationCours)
  using TNetAnnulationCours::TNetAnnulationCours;
  void ConvertirDepuisNet(const TypeNetAnnulationCours23& s, TypeAnnulationCours& m,
                          IPtr<IErreur>& e, int32_t AMode) override;
  void ConvertirVersNet(const TypeAnnulationCours&, TypeNetAnnulationCours23&, IPtr<IErreur>&,
                        uint32_t, int32_t) override;
};

// --- Initial-record creators.

// The predefined motives of resource absences.
class TMotifsAbsenceParDefaut {
 public:
  // The label of a predefined origin; the empty text for any other.
  static UString GetLibelle(TypeOrigineCreationMotifAbsenceRessource AFlag);
  // The table's initial values with the origin, colour, statuses and label
  // of that predefined motive.
  static TypeMotifAbsenceRessource GetArticlePreExistant(
      TXiMotifAbsenceRessource* AXi, TypeOrigineCreationMotifAbsenceRessource AFlag);
};

// --- Declarations.

const TDeclarationTableStockee& DeclarationModificationRessource();
const TDeclarationTableStockee& DeclarationMotifAbsenceRessource();
const TDeclarationTableStockee& DeclarationAbsenceRessource();
const TDeclarationTableStockee& DeclarationAnnulationCours();

// The stored tables of this unit, appended to AListe.
void AjouterDeclarationsAbsencesRessources(TListeDeclarationsTables& AListe);

}  // namespace tessaron
