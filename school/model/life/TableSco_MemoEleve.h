// The free-text memos about a pupil, by an author of some kind. Indexes,
// all non-unique: 1 (NumeroEleve, Date descending): a pupil's memos, latest
// first; 2 (PublicationEnseignant, NumeroEleve, Date); 3 (GenreIndividu,
// NumeroIndividu). The text is personal: masked in dumps.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/Type_GenreIndividuAuteur.h"

namespace tessaron {

// A note on a pupil by an author of some kind.
struct TypeMemoEleve {
  uint32_t Ident = 0;
  TDateTime Date;
  uint32_t NumeroEleve = 0;
  UString Texte;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
  bool PublicationEnseignant = false;
};
TS_DECRIRE_RECORD(TypeMemoEleve, (Ident, Date, NumeroEleve, Texte, GenreIndividu, NumeroIndividu,
                                  PublicationEnseignant))

class TXiMemoEleve_Base : public TXiSco<TypeMemoEleve> {
 public:
  TS_CLASSE(TXiMemoEleve_Base, TXiSco<TypeMemoEleve>)
  // The pupils (none: not checked).
  explicit TXiMemoEleve_Base(TXiClientServeur_* AEleves = nullptr);
  void DeclarerReferencements() override;

 protected:
  ~TXiMemoEleve_Base() override = default;

  TXiClientServeur_* FEleves;
  TIndexComparaison_* FIndex[3];
};

class TXiMemoEleve : public TXiMemoEleve_Base {
 public:
  TS_CLASSE(TXiMemoEleve, TXiMemoEleve_Base)
  using TXiMemoEleve_Base::TXiMemoEleve_Base;

  // Latest first.
  std::vector<uint32_t> ListerParEleve(uint32_t N);
  // The memos whose Date plus twelve months is before the model's today; a
  // set.
  std::vector<uint32_t> ListerAnciens();

 protected:
  ~TXiMemoEleve() override = default;
};

}  // namespace tessaron
