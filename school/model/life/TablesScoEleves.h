// The school-life reference lists of pupils: previous years, grants and the
// grants of pupils, insurers and mutual insurers, origins and statuses, first
// languages, notes on pupils, and the pupils' grants, groups and subjects of
// the national staging data (most in their own units, included here).
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/TableScoRelation.h"
#include "school/model/core/TablesScoCommun.h"
#include "school/model/core/Type_Cours.h"
#include "school/model/core/Type_GenreIndividuAuteur.h"
#include "school/model/life/TableSco_AnneePrecedente.h"
#include "school/model/life/TableSco_Bourse.h"
#include "school/model/life/TableSco_CompagnieAssurance.h"
#include "school/model/life/TableSco_CoordonneesMemoire.h"
#include "school/model/life/TableSco_MemoEleve.h"
#include "school/model/life/TableSco_Mutuelle.h"
#include "school/model/life/TableSco_Provenance.h"
#include "school/model/life/TableSco_RaisonNonCotisationMutuelle.h"
#include "school/model/life/TableSco_RelationBourseEleve.h"
#include "school/model/life/TableSco_RelationBourseEleveGEP.h"
#include "school/model/life/TableSco_RelationGroupeEleveGEP.h"
#include "school/model/life/TableSco_RelationMatiereEleveGEP.h"
#include "school/model/life/TableSco_StatutEleve.h"

namespace tessaron {

struct TypeLV1 {
  uint32_t Ident = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeLV1, (Ident, Libelle))
// Index: Libelle, unique.
class TXiLV1 : public TXiSco<TypeLV1> {
 public:
  TS_CLASSE(TXiLV1, TXiSco<TypeLV1>)
  TXiLV1() { CreerIndex(true, {u"Libelle"}); }

 protected:
  ~TXiLV1() override = default;
};

struct TypeRelationEtablissementLV1 {
  uint32_t Ident = 0;
  uint32_t NumeroEtablissement = 0;
  uint32_t NumeroLV1 = 0;
};
TS_DECRIRE_RECORD(TypeRelationEtablissementLV1, (Ident, NumeroEtablissement, NumeroLV1))
// An establishment offers a first foreign language; both required.
class TXiRelationEtablissementLV1
    : public TXiScoRelation<TypeRelationEtablissementLV1,
                            &TypeRelationEtablissementLV1::NumeroEtablissement,
                            &TypeRelationEtablissementLV1::NumeroLV1> {
 public:
  TS_CLASSE(TXiRelationEtablissementLV1, TXiSco<TypeRelationEtablissementLV1>)
  explicit TXiRelationEtablissementLV1(TXiClientServeur_* AEtablissements = nullptr,
                                       TXiClientServeur_* ALV1 = nullptr)
      : TXiScoRelation(u"NumeroEtablissement", u"NumeroLV1", AEtablissements, ALV1) {}
  std::vector<uint32_t> ListerParEtablissement(uint32_t ANumero) {
    return ListerParPremier(ANumero);
  }
  std::vector<uint32_t> ListerParLV1(uint32_t ANumero) { return ListerParSecond(ANumero); }

 protected:
  ~TXiRelationEtablissementLV1() override = default;
};

}  // namespace tessaron
