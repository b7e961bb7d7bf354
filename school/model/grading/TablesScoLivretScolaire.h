// The school-record-book tables: teachings and items, their evaluations and
// correspondences, the pupils' record-book information and credits.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "school/model/core/TableSco.h"
#include "school/model/grading/Type_GenreEnseignement.h"

namespace tessaron {

struct TypeEnseignementLivretScolaire {
  uint32_t Ident = 0;
  uint32_t NumeroFiliere = 0;
  uint32_t NumeroMetaMatiere = 0;
  TypeGenreEnseignement GenreEnseignement = EnsCommun;
  int32_t RangAffichage = 0;
};
TS_DECRIRE_RECORD(TypeEnseignementLivretScolaire,
                  (Ident, NumeroFiliere, NumeroMetaMatiere, GenreEnseignement, RangAffichage))
class TXiEnseignementLivretScolaire : public TXiSco<TypeEnseignementLivretScolaire> {
 public:
  TS_CLASSE(TXiEnseignementLivretScolaire, TXiSco<TypeEnseignementLivretScolaire>)
  TXiEnseignementLivretScolaire() = default;

 protected:
  ~TXiEnseignementLivretScolaire() override = default;
};

struct TypeItemLivretScolaire {
  uint32_t Ident = 0;
  uint32_t NumeroEnseignementLivretScolaire = 0;
  int32_t RangAffichage = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeItemLivretScolaire, (Ident, NumeroEnseignementLivretScolaire, RangAffichage, Libelle))
class TXiItemLivretScolaire : public TXiSco<TypeItemLivretScolaire> {
 public:
  TS_CLASSE(TXiItemLivretScolaire, TXiSco<TypeItemLivretScolaire>)
  TXiItemLivretScolaire() = default;

 protected:
  ~TXiItemLivretScolaire() override = default;
};


struct TypeEvaluationLivretScolaire {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroItemLivretScolaire = 0;
  int32_t Evaluation = 0;
};
TS_DECRIRE_RECORD(TypeEvaluationLivretScolaire, (Ident, NumeroEleve, NumeroItemLivretScolaire, Evaluation))
class TXiEvaluationLivretScolaire : public TXiSco<TypeEvaluationLivretScolaire> {
 public:
  TS_CLASSE(TXiEvaluationLivretScolaire, TXiSco<TypeEvaluationLivretScolaire>)
  TXiEvaluationLivretScolaire() = default;

 protected:
  ~TXiEvaluationLivretScolaire() override = default;
};


struct TypeInfosLivretScolaireEleve {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroAvisChefDetablissement = 0;
  UString Commentaire;
};
TS_DECRIRE_RECORD(TypeInfosLivretScolaireEleve, (Ident, NumeroEleve, NumeroNiveau, NumeroAvisChefDetablissement, Commentaire))
class TXiInfosLivretScolaireEleve : public TXiSco<TypeInfosLivretScolaireEleve> {
 public:
  TS_CLASSE(TXiInfosLivretScolaireEleve, TXiSco<TypeInfosLivretScolaireEleve>)
  TXiInfosLivretScolaireEleve() = default;

 protected:
  ~TXiInfosLivretScolaireEleve() override = default;
};


struct TypeCorrespondanceLivretScolaire {
  uint32_t Ident = 0;
  uint32_t NumeroService = 0;
  uint32_t NumeroMetaMatiere = 0;
  TypeGenreEnseignement GenreEnseignement = EnsCommun;
  uint32_t NumeroEleve = 0;
};
TS_DECRIRE_RECORD(TypeCorrespondanceLivretScolaire,
                  (Ident, NumeroService, NumeroMetaMatiere, GenreEnseignement, NumeroEleve))
class TXiCorrespondanceLivretScolaire : public TXiSco<TypeCorrespondanceLivretScolaire> {
 public:
  TS_CLASSE(TXiCorrespondanceLivretScolaire, TXiSco<TypeCorrespondanceLivretScolaire>)
  TXiCorrespondanceLivretScolaire() = default;

 protected:
  ~TXiCorrespondanceLivretScolaire() override = default;
};


struct TypeECTSEleve {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroRelationPeriodeNotationService = 0;
  int32_t NbECTS = 0;
};
TS_DECRIRE_RECORD(TypeECTSEleve, (Ident, NumeroEleve, NumeroRelationPeriodeNotationService, NbECTS))
class TXiECTSEleve : public TXiSco<TypeECTSEleve> {
 public:
  TS_CLASSE(TXiECTSEleve, TXiSco<TypeECTSEleve>)
  TXiECTSEleve() = default;

 protected:
  ~TXiECTSEleve() override = default;
};

}  // namespace tessaron
