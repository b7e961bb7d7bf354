// The school-life reference lists of pupils: previous years, bursaries,
// insurers and mutual funds, origins, statuses, first languages, notes on
// pupils, and (their own units) the grants, groups and subjects of the pupils
// of the national staging data.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/TablesScoCommun.h"
#include "school/model/core/Type_Cours.h"
#include "school/model/core/Type_GenreIndividuAuteur.h"
#include "school/model/life/TableSco_RelationBourseEleveGEP.h"
#include "school/model/life/TableSco_RelationGroupeEleveGEP.h"
#include "school/model/life/TableSco_RelationMatiereEleveGEP.h"

namespace tessaron {

struct TypeAnneePrecedente {
  uint32_t Ident = 0;
  UString Libelle;
  TDateTime PremiereDate;
  TDateTime DerniereDate;
};
TS_DECRIRE_RECORD(TypeAnneePrecedente, (Ident, Libelle, PremiereDate, DerniereDate))
TS_TABLE_SCO_CHAMPS(AnneePrecedente)

struct TypeBourse {
  uint32_t Ident = 0;
  UString Code;
  UString LibelleCourt;
  UString LibelleLong;
  bool BourseNationale = false;
};
TS_DECRIRE_RECORD(TypeBourse, (Ident, Code, LibelleCourt, LibelleLong, BourseNationale))
TS_TABLE_SCO_CHAMPS(Bourse)

struct TypeCompagnieAssurance {
  uint32_t Ident = 0;
  UString Nom;
};
TS_DECRIRE_RECORD(TypeCompagnieAssurance, (Ident, Nom))
TS_TABLE_SCO_CHAMPS(CompagnieAssurance)

struct TypeLV1 {
  uint32_t Ident = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeLV1, (Ident, Libelle))
TS_TABLE_SCO_CHAMPS(LV1)

struct TypeMutuelle {
  uint32_t Ident = 0;
  UString Nom;
};
TS_DECRIRE_RECORD(TypeMutuelle, (Ident, Nom))
TS_TABLE_SCO_CHAMPS(Mutuelle)

struct TypeProvenance {
  uint32_t Ident = 0;
  UString LibelleLong;
  UString LibelleCourt;
  UString CodeSconet;
};
TS_DECRIRE_RECORD(TypeProvenance, (Ident, LibelleLong, LibelleCourt, CodeSconet))
TS_TABLE_SCO_CHAMPS(Provenance)

struct TypeRaisonNonCotisationMutuelle {
  uint32_t Ident = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeRaisonNonCotisationMutuelle, (Ident, Libelle))
TS_TABLE_SCO_CHAMPS(RaisonNonCotisationMutuelle)

struct TypeStatutEleve {
  uint32_t Ident = 0;
  UString LibelleLong;
  UString LibelleCourt;
  UString CodeSconet;
};
TS_DECRIRE_RECORD(TypeStatutEleve, (Ident, LibelleLong, LibelleCourt, CodeSconet))
TS_TABLE_SCO_CHAMPS(StatutEleve)

TS_TABLE_SCO_IDENT(CoordonneesMemoire)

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
TS_DECRIRE_RECORD(TypeMemoEleve,
                  (Ident, Date, NumeroEleve, Texte, GenreIndividu, NumeroIndividu, PublicationEnseignant))
TS_TABLE_SCO_CHAMPS(MemoEleve)

struct TypeRelationBourseEleve {
  uint32_t Ident = 0;
  uint32_t NumeroBourse = 0;
  uint32_t NumeroEleve = 0;
};
TS_DECRIRE_RECORD(TypeRelationBourseEleve, (Ident, NumeroBourse, NumeroEleve))
TS_TABLE_SCO_CHAMPS(RelationBourseEleve)

struct TypeRelationEtablissementLV1 {
  uint32_t Ident = 0;
  uint32_t NumeroEtablissement = 0;
  uint32_t NumeroLV1 = 0;
};
TS_DECRIRE_RECORD(TypeRelationEtablissementLV1, (Ident, NumeroEtablissement, NumeroLV1))
TS_TABLE_SCO_CHAMPS(RelationEtablissementLV1)

}  // namespace tessaron
