// The documents attached to pupils (a web link or a kept external file) and
// their links to school-life events.
//
// A document: indexes 1 (NumeroEleve, LienExterne.LibellePublie) unique, a
// pupil's documents have distinct labels; 2 DateCreation; 3
// LienExterne.NumeroFichierExterne; 4 (GenreProprietaire,
// NumeroProprietaire). Its owner is designated by kind (the administration
// has no table).
//
// A link: indexes 1 (NumeroDocJointEleve, GenreEvenementVS,
// NumeroEvenementVS) and 2 (GenreEvenementVS, NumeroEvenementVS,
// NumeroDocJointEleve), both unique: a document is attached to an event
// once. The event is designated by kind, required.
//
// The relative paths given here are the stored texts ("\"-separated, from
// the base, which may be restored or imported): whatever opens or archives
// them joins them to their kind's folder with TPath::CheminVerifie, as the
// external-file helpers and the archive do.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/life/Type_GenreEvenementVS.h"
#include "school/model/life/Type_GenreProprietaireDocJointEleve.h"
#include "valeurs/EnumeresModele.h"

namespace tessaron {

class TXiFichierExterne;

struct TypeDocJointEleve {
  uint32_t Ident = 0;
  TypeLienExterne LienExterne;
  uint32_t NumeroEleve = 0;
  TypeGenreProprietaireDocJointEleve GenreProprietaire = GPDJE_Administratif;
  uint32_t NumeroProprietaire = 0;  // none for GPDJE_Administratif
  TDateTime DateCreation = 0;
};
TS_DECRIRE_RECORD(TypeDocJointEleve, (Ident, LienExterne, NumeroEleve, GenreProprietaire,
                                      NumeroProprietaire, DateCreation))

class TXiDocJointEleve_Base : public TXiSco<TypeDocJointEleve> {
 public:
  TS_CLASSE(TXiDocJointEleve_Base, TXiSco<TypeDocJointEleve>)
  // The pupils (required) and the external files (optional); none: not
  // checked, and without external files no document has a path.
  explicit TXiDocJointEleve_Base(TXiClientServeur_* AEleves = nullptr,
                                 TXiFichierExterne* AFichiers = nullptr);
  void DeclarerReferencements() override;

 protected:
  ~TXiDocJointEleve_Base() override = default;

  TXiClientServeur_* FEleves;
  TXiFichierExterne* FFichiers;
  TIndexComparaison_* FIndex[4];
};

class TXiDocJointEleve : public TXiDocJointEleve_Base {
 public:
  TS_CLASSE(TXiDocJointEleve, TXiDocJointEleve_Base)
  explicit TXiDocJointEleve(TXiClientServeur_* AEleves = nullptr,
                            TXiFichierExterne* AFichiers = nullptr);

  // By label.
  std::vector<uint32_t> ListerParEleve(uint32_t N);
  std::vector<uint32_t> ListerParProprietaire(uint32_t ANumero,
                                              TypeGenreProprietaireDocJointEleve AGenre);
  // The stored relative path of a kept file's document; empty for a web
  // link and an absent document.
  UString GetCheminRelatif(uint32_t N);
  // The pupil's Ident in decimal and a backslash ("1523\").
  UString NomRepertoireEleve(uint32_t ANumeroEleve) const;

 protected:
  ~TXiDocJointEleve() override = default;
};

struct TypeRelationDocJointEleveEvenementVS {
  uint32_t Ident = 0;
  uint32_t NumeroDocJointEleve = 0;
  TypeGenreEvenementVS GenreEvenementVS = GEVS_DossierVS;
  uint32_t NumeroEvenementVS = 0;
};
TS_DECRIRE_RECORD(TypeRelationDocJointEleveEvenementVS,
                  (Ident, NumeroDocJointEleve, GenreEvenementVS, NumeroEvenementVS))

class TXiRelationDocJointEleveEvenementVS_Base
    : public TXiSco<TypeRelationDocJointEleveEvenementVS> {
 public:
  TS_CLASSE(TXiRelationDocJointEleveEvenementVS_Base, TXiSco<TypeRelationDocJointEleveEvenementVS>)
  // The documents (none: not checked, and no path).
  explicit TXiRelationDocJointEleveEvenementVS_Base(TXiDocJointEleve* ADocuments = nullptr);
  void DeclarerReferencements() override;

 protected:
  ~TXiRelationDocJointEleveEvenementVS_Base() override = default;

  TXiDocJointEleve* FDocuments;
  TIndexComparaison_* FIndex[2];
};

class TXiRelationDocJointEleveEvenementVS : public TXiRelationDocJointEleveEvenementVS_Base {
 public:
  TS_CLASSE(TXiRelationDocJointEleveEvenementVS, TXiRelationDocJointEleveEvenementVS_Base)
  using TXiRelationDocJointEleveEvenementVS_Base::TXiRelationDocJointEleveEvenementVS_Base;

  std::vector<uint32_t> ListerParDocJoint(uint32_t N);
  std::vector<uint32_t> ListerParDocJointEtGenre(uint32_t N, TypeGenreEvenementVS AGenre);
  // The links to that event.
  std::vector<uint32_t> ListerParEvenement(uint32_t ANumero, TypeGenreEvenementVS AGenre);
  // The stored relative paths of the kept files attached to any event of
  // that kind: sorted, each once, web links left out.
  std::vector<UString> CheminsDesDocumentsDeGenre(TypeGenreEvenementVS AGenre);

 protected:
  ~TXiRelationDocJointEleveEvenementVS() override = default;
};

}  // namespace tessaron
