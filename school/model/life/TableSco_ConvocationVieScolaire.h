// The convocations of a pupil by the school-life staff and the events that
// motivated them. A convocation: indexes, all non-unique, 1 (DTConvocation,
// NumeroEleve); 2 NumeroEleve; 3 NumeroObjetDossier; 4 (GenreIndividu,
// NumeroIndividu); its comment is personal, masked in dumps. An event:
// indexes 1 (NumeroConvocationVS, GenreConvocationVS) unique, one event of
// each kind per convocation; 2 (GenreConvocationVS, NumeroGenreVS); its
// event designated by kind (a behaviour has no table, 0 allowed).
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/Type_GenreIndividuAuteur.h"
#include "school/model/life/Type_GenreConvocationVieScolaire.h"

namespace tessaron {

struct TypeConvocationVieScolaire {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroObjetDossier = 0;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
  TDateTime DTConvocation;
  UString Commentaire;
  bool EstReglee = false;
};
TS_DECRIRE_RECORD(TypeConvocationVieScolaire,
                  (Ident, NumeroEleve, NumeroObjetDossier, GenreIndividu, NumeroIndividu,
                   DTConvocation, Commentaire, EstReglee))

class TXiConvocationVieScolaire_Base : public TXiSco<TypeConvocationVieScolaire> {
 public:
  TS_CLASSE(TXiConvocationVieScolaire_Base, TXiSco<TypeConvocationVieScolaire>)
  // The pupils (required) and the dossier objects (optional); none: not
  // checked.
  explicit TXiConvocationVieScolaire_Base(TXiClientServeur_* AEleves = nullptr,
                                          TXiClientServeur_* AObjetsDossier = nullptr);
  void DeclarerReferencements() override;

 protected:
  ~TXiConvocationVieScolaire_Base() override = default;

  TXiClientServeur_* FEleves;
  TXiClientServeur_* FObjetsDossier;
  TIndexComparaison_* FIndex[4];
};

class TXiConvocationVieScolaire : public TXiConvocationVieScolaire_Base {
 public:
  TS_CLASSE(TXiConvocationVieScolaire, TXiConvocationVieScolaire_Base)
  using TXiConvocationVieScolaire_Base::TXiConvocationVieScolaire_Base;

  std::vector<uint32_t> ListerParEleve(uint32_t N);
  std::vector<uint32_t> ListerParObjetDossier(uint32_t N);
  // Made by staff member N (GIA_Personnel), not by a teacher of that number.
  std::vector<uint32_t> ListerParPersonnel(uint32_t N);

 protected:
  ~TXiConvocationVieScolaire() override = default;
};

struct TypeConvocationVieScolaireEvenement {
  uint32_t Ident = 0;
  uint32_t NumeroConvocationVS = 0;
  TypeGenreConvocationVieScolaire GenreConvocationVS = CVS_Retard;
  uint32_t NumeroGenreVS = 0;
};
TS_DECRIRE_RECORD(TypeConvocationVieScolaireEvenement,
                  (Ident, NumeroConvocationVS, GenreConvocationVS, NumeroGenreVS))

class TXiConvocationVieScolaireEvenement_Base : public TXiSco<TypeConvocationVieScolaireEvenement> {
 public:
  TS_CLASSE(TXiConvocationVieScolaireEvenement_Base, TXiSco<TypeConvocationVieScolaireEvenement>)
  // The convocations (none: not checked).
  explicit TXiConvocationVieScolaireEvenement_Base(TXiClientServeur_* AConvocations = nullptr);
  void DeclarerReferencements() override;

 protected:
  ~TXiConvocationVieScolaireEvenement_Base() override = default;

  TXiClientServeur_* FConvocations;
  TIndexComparaison_* FIndex[2];
};

class TXiConvocationVieScolaireEvenement : public TXiConvocationVieScolaireEvenement_Base {
 public:
  TS_CLASSE(TXiConvocationVieScolaireEvenement, TXiConvocationVieScolaireEvenement_Base)
  using TXiConvocationVieScolaireEvenement_Base::TXiConvocationVieScolaireEvenement_Base;

  // By kind.
  std::vector<uint32_t> ListerParConvocation(uint32_t N);
  // The links that name that event.
  std::vector<uint32_t> ListerParEvenement(uint32_t ANumero,
                                           TypeGenreConvocationVieScolaire AGenre);

 protected:
  ~TXiConvocationVieScolaireEvenement() override = default;
};

}  // namespace tessaron
