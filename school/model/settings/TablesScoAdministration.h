// The school-life tables of the base's administration: copies of users and
// of their groups (TableSco_CopieUtilisateur.h), families of records, and the automatic imports
// with their reports.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/TablesScoCommun.h"
#include "school/model/settings/TableSco_CopieUtilisateur.h"
#include "school/model/settings/Type_GenreFamille.h"

namespace tessaron {

// The kinds of records that a family of records may group.
using TypeGenresFamille = TEnsemble<TypeGenreFamille, FAM_Aucun, FAM_Cours>;
struct TypeFamille {
  uint32_t Ident = 0;
  UString Nom;
  TypeGenresFamille GenresFamille;
};
TS_DECRIRE_RECORD(TypeFamille, (Ident, Nom, GenresFamille))
class TXiFamille : public TXiSco<TypeFamille> {
 public:
  TS_CLASSE(TXiFamille, TXiSco<TypeFamille>)

 protected:
  ~TXiFamille() override = default;
};

struct TypeRapportDImport {
  uint32_t Ident = 0;
  UString Libelle;
  TDateTime Date;
  uint32_t Createur = 0;
  uint32_t NumeroFichierExterne = 0;
  TypeProduitsUtilisateurs ProduitsUtilisateurs;
};
TS_DECRIRE_RECORD(TypeRapportDImport,
                  (Ident, Libelle, Date, Createur, NumeroFichierExterne, ProduitsUtilisateurs))
TS_TABLE_SCO_CHAMPS(RapportDImport)

struct TypeSourceImportAuto {
  uint32_t Ident = 0;
  UString TypeDonnees;
  bool SansErreur = false;
  TDateTime DateDImport;
  // Stored only: whoever opens it checks it first.
  UString CheminFichier;
  UString NomFichier;
  TDateTime DateModifFichier;
  TypeProduitsUtilisateurs ProduitsUtilisateurs;
};
TS_DECRIRE_RECORD(TypeSourceImportAuto,
                  (Ident, TypeDonnees, SansErreur, DateDImport, CheminFichier, NomFichier,
                   DateModifFichier, ProduitsUtilisateurs))
TS_TABLE_SCO_CHAMPS(SourceImportAuto)

// A sub-family of a family of products.
struct TypeSousFamille {
  uint32_t Ident = 0;
  UString Nom;
  uint32_t NumeroFamille = 0;
};
TS_DECRIRE_RECORD(TypeSousFamille, (Ident, Nom, NumeroFamille))
TS_TABLE_SCO_CHAMPS(SousFamille)

struct TypeRelationFamille {
  uint32_t Ident = 0;
  uint32_t NumeroElement = 0;
  uint32_t NumeroFamille = 0;
  uint32_t NumeroSousFamille = 0;
  TypeGenreFamille GenreFamilleElement = FAM_Aucun;
};
TS_DECRIRE_RECORD(TypeRelationFamille, (Ident, NumeroElement, NumeroFamille, NumeroSousFamille, GenreFamilleElement))
TS_TABLE_SCO_CHAMPS(RelationFamille)

}  // namespace tessaron
