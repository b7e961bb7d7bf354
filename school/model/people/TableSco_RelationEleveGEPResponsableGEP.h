// The links of the national pupil database between a pupil copy and its
// responsible copies, kept in memory only. The record has no Ident: the
// table has no Ident index and finds a link by its (pupil copy,
// responsible copy) pair, unique. In every index of this table the legal
// rank orders 1, 2 ... then 0 (no legal rank), so that a pupil copy's legal
// responsibles come first.
#pragma once

#include <cstdint>

#include "foundation/noyau/Listes.h"
#include "school/model/core/TableSco.h"

namespace tessaron {

// A legal rank (1, 2 ...; 0: none) whose type description carries its own
// comparer: 0 is the largest value.
struct TypeRangLegalGEP {
  uint32_t Valeur = 0;
  constexpr TypeRangLegalGEP() = default;
  constexpr TypeRangLegalGEP(uint32_t AValeur)
      : Valeur(AValeur) {}                                // NOLINT(google-explicit-constructor)
  constexpr operator uint32_t() const { return Valeur; }  // NOLINT(google-explicit-constructor)
};
TS_DECRIRE_RECORD(TypeRangLegalGEP, (Valeur))

struct TypeRelationEleveGEPResponsableGEP {
  uint32_t NumeroEleveGEP = 0;
  uint32_t NumeroResponsableGEP = 0;
  uint32_t NumeroLienParente = 0;
  TypeRangLegalGEP ResponsableLegal;
};
TS_DECRIRE_RECORD(TypeRelationEleveGEPResponsableGEP,
                  (NumeroEleveGEP, NumeroResponsableGEP, NumeroLienParente, ResponsableLegal))

class TXiRelationEleveGEPResponsableGEP_Base : public TXiSco<TypeRelationEleveGEPResponsableGEP> {
 public:
  TS_CLASSE(TXiRelationEleveGEPResponsableGEP_Base, TXiSco<TypeRelationEleveGEPResponsableGEP>)
  // The references' targets (none: not checked).
  TXiRelationEleveGEPResponsableGEP_Base(TXiClientServeur_* AElevesGEP,
                                         TXiClientServeur_* ALiensParente,
                                         TXiClientServeur_* AResponsablesGEP);
  // Every reference may be 0.
  void DeclarerReferencements() override;
  int32_t GenreIndexIdent() const override { return 0; }

  // First index: (NumeroEleveGEP, NumeroResponsableGEP) unique.
  TIndexComparaison_* IndexEleveResponsable() const { return FIndexEleveResponsable; }
  // Second index: (NumeroResponsableGEP, NumeroEleveGEP).
  TIndexComparaison_* IndexResponsableEleve() const { return FIndexResponsableEleve; }
  // Third index: (NumeroEleveGEP, ResponsableLegal): legal ranks increasing, 0 last.
  TIndexComparaison_* IndexEleveRangLegal() const { return FIndexEleveRangLegal; }
  // Fourth index: NumeroLienParente.
  TIndexComparaison_* IndexLienParente() const { return FIndexLienParente; }

 protected:
  ~TXiRelationEleveGEPResponsableGEP_Base() override = default;

  TXiClientServeur_* FElevesGEP;
  TXiClientServeur_* FLiensParente;
  TXiClientServeur_* FResponsablesGEP;
  TIndexComparaison_* FIndexEleveResponsable;
  TIndexComparaison_* FIndexResponsableEleve;
  TIndexComparaison_* FIndexEleveRangLegal;
  TIndexComparaison_* FIndexLienParente;
};

class TXiRelationEleveGEPResponsableGEP : public TXiRelationEleveGEPResponsableGEP_Base {
 public:
  TS_CLASSE(TXiRelationEleveGEPResponsableGEP, TXiRelationEleveGEPResponsableGEP_Base)
  explicit TXiRelationEleveGEPResponsableGEP(TXiClientServeur_* AElevesGEP = nullptr,
                                             TXiClientServeur_* ALiensParente = nullptr,
                                             TXiClientServeur_* AResponsablesGEP = nullptr);

  // The links of the pupil copy: legal rank 1, 2 ..., then rank 0.
  TCardinalDynArray ListerParEleveGEP(uint32_t AEleveGEP);
  TCardinalDynArray ListerParResponsableGEP(uint32_t AResponsableGEP);
  // The pupil copies of the responsible copy's links, in the order of
  // ListerParResponsableGEP.
  TCardinalDynArray ListerElevesGEPDeResponsableGEP(uint32_t AResponsableGEP);
  TCardinalDynArray ListerParLienParente(uint32_t ALienParente);

 protected:
  ~TXiRelationEleveGEPResponsableGEP() override = default;
};

}  // namespace tessaron
