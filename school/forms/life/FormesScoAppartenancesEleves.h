// The stored form of the pupil memberships (current and the older layouts of
// KIV and of the school-life product), with the converter of the older
// pupil-group links.
#pragma once

#include <cstdint>

#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"

namespace tessaron {

// --- Stored records.

struct TypeNetRelationRessourceEleve {
  uint32_t Ident = 0;
  uint8_t GenreRessource = 0;
  uint32_t IdentRessource = 0;
  uint32_t IdentEleve = 0;
  TDateTime DateDebut;
  TDateTime DateFin;
};
TS_DECRIRE_RECORD(TypeNetRelationRessourceEleve,
                  (Ident, GenreRessource, IdentRessource, IdentEleve, DateDebut, DateFin))
using TypeNetRelationRessourceEleveKIVAvant22 = TypeNetRelationRessourceEleve;
using TypeNetRelationRessourceEleveQRVAvant22 = TypeNetRelationRessourceEleve;

// --- Forms with particular conversions.

// The kind of the membership picks the table of its resource; a kind
// beyond the last leaves the resource empty ("Ressource inexistante").
class TNetRelationRessourceEleve
    : public TNetXiScoType<TypeRelationRessourceEleve, TypeNetRelationRessourceEleve> {
 public:
  TS_CLASSE(TNetRelationRessourceEleve, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
  // Copies, and references into the pupils and the table of the resource's
  // kind: nothing of its own table.
  bool ConversionLectureIsolee() const override { return true; }
  void ConvertirDepuisNet(const TypeNetRelationRessourceEleve& AStocke,
                          TypeRelationRessourceEleve& AMemoire, IPtr<IErreur>& AErreur,
                          int32_t AMode) override;
  void ConvertirVersNet(const TypeRelationRessourceEleve& AMemoire,
                        TypeNetRelationRessourceEleve& AStocke, IPtr<IErreur>& AErreur,
                        uint32_t ANumero, int32_t AMode) override;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// Older files of one product: class memberships only, their dates brought
// into the school year and the pupil's presence; a membership left without
// days is dropped ("Dates incohérentes").
class TNetRelationRessourceEleveKIVAvant22
    : public TNetXiScoTypeAncien<TypeRelationRessourceEleve,
                                 TypeNetRelationRessourceEleveKIVAvant22> {
 public:
  TS_CLASSE(TNetRelationRessourceEleveKIVAvant22, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;
  void ConvertirDepuisNet(const TypeNetRelationRessourceEleveKIVAvant22& AStocke,
                          TypeRelationRessourceEleve& AMemoire, IPtr<IErreur>& AErreur,
                          int32_t AMode) override;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// Older files of the other product: whole-day dates; group memberships are
// handed to the group converter and dropped.
class TNetRelationRessourceEleveQRVAvant22
    : public TNetXiScoTypeAncien<TypeRelationRessourceEleve,
                                 TypeNetRelationRessourceEleveQRVAvant22> {
 public:
  TS_CLASSE(TNetRelationRessourceEleveQRVAvant22, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;
  void ConvertirDepuisNet(const TypeNetRelationRessourceEleveQRVAvant22& AStocke,
                          TypeRelationRessourceEleve& AMemoire, IPtr<IErreur>& AErreur,
                          int32_t AMode) override;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// --- Declarations.
const TDeclarationTableStockee& DeclarationRelationRessourceEleve();

// The name the group converter is registered under.
inline constexpr const char16_t* KNomConvertisseurRelGroupeEleve = u"RelGroupeEleveMvAvant22";

// The stored tables of this unit, appended to AListe.
void AjouterDeclarationsAppartenancesEleves(TListeDeclarationsTables& AListe);

}  // namespace tessaron
