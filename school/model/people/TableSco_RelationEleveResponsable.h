// The pupil-responsible relations: one row per pair, with the family link,
// the mail the responsible receives for the pupil and its legal rank (1 the
// first legal responsible, 2 the second, 0 none). Index 1 (NumeroEleve,
// NumeroResponsable) is unique: a pair is linked once; index 3 (NumeroEleve,
// ResponsableLegal) keeps one relation per pupil of each rank but 0, which
// any number of relations share.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/people/TableSco_Responsable.h"

namespace tessaron {

struct TypeRelationEleveResponsable {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroResponsable = 0;
  uint32_t NumeroLienParente = 0;
  bool DestinataireBulletin = false;
  bool DestinataireInfosEleve = false;
  bool DestinataireInfosProfesseur = false;
  bool DestinataireInfosRencontre = false;
  uint32_t ResponsableLegal = 0;
  bool AccesEspaceParents = false;
};
TS_DECRIRE_RECORD(TypeRelationEleveResponsable,
                  (Ident, NumeroEleve, NumeroResponsable, NumeroLienParente, DestinataireBulletin,
                   DestinataireInfosEleve, DestinataireInfosProfesseur, DestinataireInfosRencontre,
                   ResponsableLegal, AccesEspaceParents))

// The selectors of ListerResponsablesSelonRang: which legal ranks a list
// keeps.
enum TypeSelectionRangLegal : int32_t {
  SRL_NonLegaux,      // rank 0
  SRL_Principal,      // rank 1
  SRL_Secondaire,     // rank 2
  SRL_Legaux,         // rank 1 or 2
  SRL_LegauxEtAutres  // rank 0, 1 or 2
};

class TXiRelationEleveResponsable_Base : public TXiSco<TypeRelationEleveResponsable> {
 public:
  TS_CLASSE(TXiRelationEleveResponsable_Base, TXiSco<TypeRelationEleveResponsable>)
  // The references' targets, none owned (none: not checked).
  TXiRelationEleveResponsable_Base(TXiClientServeur_* AEleves, TXiClientServeur_* ALiensParente,
                                   TXiResponsable* AResponsables);
  // The pupil and the responsible required, the family link may be 0.
  void DeclarerReferencements() override;
  // Index 3: rank 0 shared, every other rank unique per pupil.
  TypeModeIndexation FiltreIndexRangLegal(
      const TypeRelationEleveResponsable& AEnregistrement) const;

 protected:
  ~TXiRelationEleveResponsable_Base() override = default;

  TXiClientServeur_* FEleves;
  TXiClientServeur_* FLiensParente;
  TXiResponsable* FResponsables;

  TIndexComparaison_* FIndexEleveResponsable;
  TIndexComparaison_* FIndexResponsableEleve;
  TIndexComparaison_* FIndexEleveRangLegal;
  TIndexComparaison_* FIndexLienParente;
};

class TXiRelationEleveResponsable : public TXiRelationEleveResponsable_Base {
 public:
  TS_CLASSE(TXiRelationEleveResponsable, TXiRelationEleveResponsable_Base)
  explicit TXiRelationEleveResponsable(TXiClientServeur_* AEleves = nullptr,
                                       TXiClientServeur_* ALiensParente = nullptr,
                                       TXiResponsable* AResponsables = nullptr);

  // The relation of the pair; 0 when none.
  uint32_t TrouverRelation(uint32_t AEleve, uint32_t AResponsable);
  // The pupil's relation of that legal rank; 0 for rank 0 and when none.
  uint32_t TrouverParRangLegal(uint32_t AEleve, uint32_t ARang);
  // The responsible of that relation; 0 when none.
  uint32_t GetResponsableLegal(uint32_t AEleve, uint32_t ARang);
  // Of rank 1 and 2.
  uint32_t GetResponsablePrincipal(uint32_t AEleve);
  uint32_t GetResponsableSecondaire(uint32_t AEleve);

  // The pupil's relations by legal rank (0 first).
  std::vector<uint32_t> ListerParEleve(uint32_t AEleve);
  // The responsible's relations by pupil.
  std::vector<uint32_t> ListerParResponsable(uint32_t AResponsable);
  std::vector<uint32_t> ListerParLienParente(uint32_t ANumeroLienParente);
  // The pupil's responsibles, by responsible number.
  std::vector<uint32_t> ListerResponsablesDEleve(uint32_t AEleve);
  // The responsible's pupils, by pupil number.
  std::vector<uint32_t> ListerElevesDeResponsable(uint32_t AResponsable);
  uint32_t NombreEleves(uint32_t AResponsable);
  // The pupils of whom the responsible is a legal responsible (rank 1 or 2).
  std::vector<uint32_t> ListerElevesSousResponsabiliteLegale(uint32_t AResponsable);
  // The pupil's responsibles of the ranks that ASelection keeps, by legal
  // rank; empty for a selector beyond SRL_LegauxEtAutres (ranks above 2 are
  // never kept).
  std::vector<uint32_t> ListerResponsablesSelonRang(uint32_t AEleve, int32_t ASelection);
  // The pupil has a first and a second legal responsible.
  bool ADeuxResponsablesLegaux(uint32_t AEleve);
  // The pupil's responsibles of exactly that rank (0 included), by rank.
  std::vector<uint32_t> ListerResponsablesDeRang(uint32_t AEleve, uint32_t ARang);
  // The pair's relation exists and sends the pupil's information.
  bool EstDestinataireInfosEleve(uint32_t AResponsable, uint32_t AEleve);
  // No responsible of the pupil receives its information with SMS allowed
  // and a mobile number; true for a pupil without responsibles.
  bool AucunResponsableJoignableParSMS(uint32_t AEleve);

 protected:
  ~TXiRelationEleveResponsable() override = default;

 private:
  // The responsibles of the relations, in their order.
  std::vector<uint32_t> Responsables(const std::vector<uint32_t>& ARelations) const;
};

}  // namespace tessaron
