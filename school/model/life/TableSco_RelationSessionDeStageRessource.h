// The resources (most often classes) whose pupils take part in an
// internship session. Index 1 (NumeroSessionDeStage, GenreRessource,
// NumeroRessource) is unique: a resource is linked to a session once; index
// 2 (GenreRessource, NumeroRessource, NumeroSessionDeStage) is not. The
// session and the resource (by the kind's table) are required; the empty
// class and the empty group are forbidden.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/core/Type_CibleAvecVide.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

struct TypeRelationSessionDeStageRessource {
  uint32_t Ident = 0;
  uint32_t NumeroSessionDeStage = 0;
  TypeGenreRessource GenreRessource = TypeGenreRessource::Groupe;
  uint32_t NumeroRessource = 0;
};
TS_DECRIRE_RECORD(TypeRelationSessionDeStageRessource,
                  (Ident, NumeroSessionDeStage, GenreRessource, NumeroRessource))

class TXiRelationSessionDeStageRessource_Base : public TXiSco<TypeRelationSessionDeStageRessource> {
 public:
  TS_CLASSE(TXiRelationSessionDeStageRessource_Base, TXiSco<TypeRelationSessionDeStageRessource>)
  // The classes and groups with their empty rows, the sessions (none: not
  // checked).
  explicit TXiRelationSessionDeStageRessource_Base(TypeCibleAvecVide AClasses = {},
                                                   TypeCibleAvecVide AGroupes = {},
                                                   TXiClientServeur_* ASessions = nullptr);
  void DeclarerReferencements() override;
  void DeclarerValeursInterdites() override;

  TIndexComparaison_* IndexSessionRessource() const { return FIndexSessionRessource; }
  TIndexComparaison_* IndexRessourceSession() const { return FIndexRessourceSession; }

 protected:
  ~TXiRelationSessionDeStageRessource_Base() override = default;

 private:
  TypeCibleAvecVide FClasses;
  TypeCibleAvecVide FGroupes;
  TXiClientServeur_* FSessions;
  TIndexComparaison_* FIndexSessionRessource;
  TIndexComparaison_* FIndexRessourceSession;
};

class TXiRelationSessionDeStageRessource : public TXiRelationSessionDeStageRessource_Base {
 public:
  TS_CLASSE(TXiRelationSessionDeStageRessource, TXiRelationSessionDeStageRessource_Base)
  using TXiRelationSessionDeStageRessource_Base::TXiRelationSessionDeStageRessource_Base;

  // The link of the three values; 0 when none.
  uint32_t Chercher(uint32_t ASession, TypeGenreRessource AGenre, uint32_t ARessource);
  // The links of the session, by kind and resource.
  std::vector<uint32_t> ListerParSession(uint32_t ASession);
  // The links of the resource, by session.
  std::vector<uint32_t> ListerParRessource(TypeGenreRessource AGenre, uint32_t ARessource);
  // The sessions of the resource's links, in the order of those links.
  std::vector<uint32_t> ListerSessionsDeRessource(TypeGenreRessource AGenre, uint32_t ARessource);
  // The resources of that kind linked to the session, by number.
  std::vector<uint32_t> ListerRessourcesDeSession(uint32_t ASession, TypeGenreRessource AGenre);

 protected:
  ~TXiRelationSessionDeStageRessource() override = default;
};

}  // namespace tessaron
