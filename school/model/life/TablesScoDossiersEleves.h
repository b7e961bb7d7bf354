// The school-life tables of the pupils' files: exemptions, unavailabilities
// at meetings, attached documents, professional fields, dossiers and their
// elements, medical files, and (TableSco_EleveGEP.h) the pupils of the
// national staging data. Medical files and attached-document addresses are
// personal: the dumps of the rows mask them.
#pragma once

#include <cstdint>

#include "school/model/core/TableSco.h"
#include "school/model/life/TableSco_Dispense.h"
#include "school/model/life/TableSco_DisponibiliteRencontre.h"
#include "school/model/life/TableSco_DossierMedical.h"
#include "school/model/life/TableSco_EleveGEP.h"
#include "school/model/life/Type_GenreElementDossier.h"
#include "school/model/life/Type_GenreProprietaireDocJointEleve.h"
#include "valeurs/EnumeresModele.h"

namespace tessaron {

enum TypeGenreCategorieDossier : uint8_t {
  CD_Comportement,
  CD_Absenteisme,
  CD_Sante,
  CD_Social,
  CD_Divers,
  CD_Stage,
  CD_Aucun
};
TS_DECRIRE_ENUM(TypeGenreCategorieDossier, CD_Comportement, CD_Absenteisme, CD_Sante, CD_Social,
                CD_Divers, CD_Stage, CD_Aucun)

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

class TXiDocJointEleve : public TXiSco<TypeDocJointEleve> {
 public:
  TS_CLASSE(TXiDocJointEleve, TXiSco<TypeDocJointEleve>)
  TXiDocJointEleve();

 protected:
  ~TXiDocJointEleve() override = default;
};

struct TypeDocJointEtablissement {
  uint32_t Ident = 0;
  TypeLienExterne LienExterne;
};
TS_DECRIRE_RECORD(TypeDocJointEtablissement, (Ident, LienExterne))

class TXiDocJointEtablissement : public TXiSco<TypeDocJointEtablissement> {
 public:
  TS_CLASSE(TXiDocJointEtablissement, TXiSco<TypeDocJointEtablissement>)
  TXiDocJointEtablissement() = default;

 protected:
  ~TXiDocJointEtablissement() override = default;
};

struct TypeDomaineProfessionnel {
  uint32_t Ident = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeDomaineProfessionnel, (Ident, Libelle))

// Index: Libelle, unique.
class TXiDomaineProfessionnel : public TXiSco<TypeDomaineProfessionnel> {
 public:
  TS_CLASSE(TXiDomaineProfessionnel, TXiSco<TypeDomaineProfessionnel>)
  TXiDomaineProfessionnel() { CreerIndex(true, {u"Libelle"}); }

 protected:
  ~TXiDomaineProfessionnel() override = default;
};

struct TypeDossier {
  uint32_t Ident = 0;
  TypeGenreCategorieDossier GenreCategorieDossier = CD_Comportement;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroObjetDossier = 0;
  uint32_t NumeroPersonnel = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroLieuDossier = 0;
  uint32_t NumeroVictime = 0;  // TXiActeurDossier
  uint32_t NumeroTemoin = 0;   // TXiActeurDossier
  TDateTime DateDossier = 0;
  UString Commentaire;
  bool Deploye = false;
  bool PublicationWeb = false;
  bool EstExtrait = false;  // not stored
};
TS_DECRIRE_RECORD(TypeDossier,
                  (Ident, GenreCategorieDossier, NumeroEleve, NumeroObjetDossier, NumeroPersonnel,
                   NumeroProfesseur, NumeroLieuDossier, NumeroVictime, NumeroTemoin, DateDossier,
                   Commentaire, Deploye, PublicationWeb, EstExtrait))

class TXiDossier : public TXiSco<TypeDossier> {
 public:
  TS_CLASSE(TXiDossier, TXiSco<TypeDossier>)
  TXiDossier() = default;

 protected:
  ~TXiDossier() override = default;
};

struct TypeElementDossier {
  uint32_t Ident = 0;
  uint32_t NumeroDossier = 0;
  TypeGenreElementDossier GenreElement = GE_Absence;
  uint32_t NumeroElement = 0;  // in the table of GenreElement
  bool PublicationWeb = false;
};
TS_DECRIRE_RECORD(TypeElementDossier,
                  (Ident, NumeroDossier, GenreElement, NumeroElement, PublicationWeb))

class TXiElementDossier : public TXiSco<TypeElementDossier> {
 public:
  TS_CLASSE(TXiElementDossier, TXiSco<TypeElementDossier>)
  TXiElementDossier() = default;

 protected:
  ~TXiElementDossier() override = default;
};

}  // namespace tessaron
