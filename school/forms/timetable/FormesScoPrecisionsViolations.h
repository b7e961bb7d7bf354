// The stored forms of the course violations, the precisions of course
// resources and the sequences: their stored records (in stored byte order),
// the form classes whose conversions are particular, and the declarations of
// the tables.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/serialisation/ChaineCourte.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/model/timetable/TableSco_RelationViolationCours.h"
#include "school/model/timetable/TableSco_SaisiePrecision.h"

namespace tessaron {

// The text of an older layout's short string, its length clamped to 255.
UString ChaineDeChaineCourte255(const TypeChaineCourte255& AChaine);

// --- Stored records.

struct TypeNetContributionViolation {
  uint32_t FIdentCompliceEsclave = 0;
  TypeDomaine FDomaineContribue;
  TypeQuantiteViolation FQuantiteContribuee;
};
TS_DECRIRE_RECORD(TypeNetContributionViolation,
                  (FIdentCompliceEsclave, FDomaineContribue, FQuantiteContribuee))

struct TypeNetRelationViolationCours {
  uint32_t Ident = 0;
  uint32_t FIdentCours = 0;
  uint32_t FIdentViolation = 0;
  TypeDomaine FDomaineVioleSiCoursAbsent;
  TypeNetContributionViolation FNetContribution;
};
TS_DECRIRE_RECORD(TypeNetRelationViolationCours, (Ident, FIdentCours, FIdentViolation,
                                                  FDomaineVioleSiCoursAbsent, FNetContribution))

// The older quantity of a violation: 21 bytes, never converted.
struct TypeQuantiteViolationAvant2400 {
  std::array<uint8_t, 21> Octets{};
};
TS_DECRIRE_RECORD(TypeQuantiteViolationAvant2400, (Octets))

struct TypeNetContributionViolationAvant2400 {
  uint32_t FIdentCompliceEsclave = 0;
  TypeDomaine FDomaineContribue;
  TypeQuantiteViolationAvant2400 FQuantiteContribuee;
};
TS_DECRIRE_RECORD(TypeNetContributionViolationAvant2400,
                  (FIdentCompliceEsclave, FDomaineContribue, FQuantiteContribuee))

struct TypeNetRelationViolationCoursAvant2400 {
  uint32_t Ident = 0;
  uint32_t FIdentCours = 0;
  uint32_t FIdentViolation = 0;
  TypeDomaine FDomaineVioleSiCoursAbsent;
  TypeNetContributionViolationAvant2400 FNetContribution;
};
TS_DECRIRE_RECORD(TypeNetRelationViolationCoursAvant2400,
                  (Ident, FIdentCours, FIdentViolation, FDomaineVioleSiCoursAbsent,
                   FNetContribution))

struct TypeNetSaisiePrecision {
  uint32_t Ident = 0;
  uint32_t IdentRelationCoursRessource = 0;
  int32_t IndiceGroupePrecision = 0;
  uint8_t FormePrecision = 0;
  uint32_t IdentPartitionImposee = 0;
  int32_t PartitionPredefinie = 0;
  uint32_t IdentMatierePrecisee = 0;
  uint32_t IdentAlternancePrecisee = 0;
  uint32_t IdentPonderationPrecisee = 0;
  TypeDomaine DomainePrecise;
  UString NomGroupePrecise;
};
TS_DECRIRE_RECORD(TypeNetSaisiePrecision,
                  (Ident, IdentRelationCoursRessource, IndiceGroupePrecision, FormePrecision,
                   IdentPartitionImposee, PartitionPredefinie, IdentMatierePrecisee,
                   IdentAlternancePrecisee, IdentPonderationPrecisee, DomainePrecise,
                   NomGroupePrecise))

struct TypeNetSaisiePrecisionAvant2400 {
  uint32_t Ident = 0;
  uint32_t IdentRelationCoursRessource = 0;
  int32_t IndiceGroupePrecision = 0;
  uint8_t FormePrecision = 0;
  uint32_t IdentPartitionImposee = 0;
  int32_t PartitionPredefinie = 0;
  uint32_t IdentMatierePrecisee = 0;
  uint32_t IdentAlternancePrecisee = 0;
  uint32_t IdentPonderationPrecisee = 0;
  TypeDomaine DomainePrecise;
  TypeChaineCourte255 NomGroupePrecise;
};
TS_DECRIRE_RECORD(TypeNetSaisiePrecisionAvant2400,
                  (Ident, IdentRelationCoursRessource, IndiceGroupePrecision, FormePrecision,
                   IdentPartitionImposee, PartitionPredefinie, IdentMatierePrecisee,
                   IdentAlternancePrecisee, IdentPonderationPrecisee, DomainePrecise,
                   NomGroupePrecise))

struct TypeNetSequence {
  uint32_t Ident = 0;
  UString CodeSequence;
  uint32_t PlaceDebut = 0;
  uint32_t DureeSequence = 0;
};
TS_DECRIRE_RECORD(TypeNetSequence, (Ident, CodeSequence, PlaceDebut, DureeSequence))

// --- Forms with particular conversions.

// The two father courses are computed, not stored.
class TNetRelationViolationCours
    : public TNetXiScoType<TypeRelationViolationCours, TypeNetRelationViolationCours> {
 public:
  TS_CLASSE(TNetRelationViolationCours, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  void ApresConversionDepuisNet(const TypeNetRelationViolationCours& AStocke,
                                TypeRelationViolationCours& AMemoire, IPtr<IErreur>& AErreur,
                                int32_t AMode) override;
  void ApresConversionVersNet(const TypeRelationViolationCours& AMemoire,
                              TypeNetRelationViolationCours& AStocke, IPtr<IErreur>& AErreur,
                              uint32_t ANumero, int32_t AMode) override;
};

// Older violation rows are rebuilt after the read: every one is dropped.
class TNetRelationViolationCoursAvant2400
    : public TNetXiScoTypeAncien<TypeRelationViolationCours,
                                 TypeNetRelationViolationCoursAvant2400> {
 public:
  TS_CLASSE(TNetRelationViolationCoursAvant2400, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;
  void ConvertirDepuisNet(const TypeNetRelationViolationCoursAvant2400&,
                          TypeRelationViolationCours&, IPtr<IErreur>& AErreur, int32_t) override;
};

// Writing translates the course-resource relation only; the four other
// references are written as the plain Idents of their articles.
class TNetSaisiePrecision : public TNetXiScoType<TypeSaisiePrecision, TypeNetSaisiePrecision> {
 public:
  TS_CLASSE(TNetSaisiePrecision, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
  void ConvertirVersNet(const TypeSaisiePrecision& AMemoire, TypeNetSaisiePrecision& AStocke,
                        IPtr<IErreur>& AErreur, uint32_t ANumero, int32_t AMode) override;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

class TNetSaisiePrecisionAvant2400
    : public TNetXiScoTypeAncien<TypeSaisiePrecision, TypeNetSaisiePrecisionAvant2400> {
 public:
  TS_CLASSE(TNetSaisiePrecisionAvant2400, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  void ApresConversionDepuisNet(const TypeNetSaisiePrecisionAvant2400& AStocke,
                                TypeSaisiePrecision& AMemoire, IPtr<IErreur>& AErreur,
                                int32_t AMode) override;
};

const TDeclarationTableStockee& DeclarationRelationViolationCours();
const TDeclarationTableStockee& DeclarationSaisiePrecision();
const TDeclarationTableStockee& DeclarationSequence();

// The stored tables of this unit, appended to AListe.
void AjouterDeclarationsPrecisionsViolations(TListeDeclarationsTables& AListe);

}  // namespace tessaron
