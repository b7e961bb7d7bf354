// The school-life dossiers of pupils. Indexes, none unique: 1 (NumeroEleve,
// DateDossier), 2 (EstExtrait descending, NumeroEleve, DateDossier), 3
// (EstExtrait descending, DateDossier, NumeroEleve), 4 NumeroTemoin, 5
// NumeroVictime, 6 NumeroLieuDossier, 7 NumeroObjetDossier, 8
// NumeroPersonnel, 9 NumeroProfesseur. The pupil and the object are
// required, the other references may be none. A new dossier is unfolded and
// in the current extraction. Comments are masked in dumps.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/life/Type_GenreCategorieDossier.h"

namespace tessaron {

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

// The targets of the dossiers (none: not checked).
struct TCiblesDossier {
  TXiClientServeur_* Acteurs = nullptr;
  TXiClientServeur_* Eleves = nullptr;
  TXiClientServeur_* Lieux = nullptr;
  TXiClientServeur_* ObjetsDossier = nullptr;
  TXiClientServeur_* Personnels = nullptr;
  TXiClientServeur_* Professeurs = nullptr;
};

class TXiDossier_Base : public TXiSco<TypeDossier> {
 public:
  TS_CLASSE(TXiDossier_Base, TXiSco<TypeDossier>)
  explicit TXiDossier_Base(const TCiblesDossier& ACibles);
  void DeclarerReferencements() override;
  TIndexComparaison_* Index(size_t ARang) const { return FIndex[ARang - 1]; }

 protected:
  ~TXiDossier_Base() override = default;
  std::vector<uint32_t> ListerPar(size_t ARang, uint32_t TypeDossier::*AChamp, uint32_t AValeur);

 private:
  TCiblesDossier FCibles;
  TIndexComparaison_* FIndex[9];
};

class TXiDossier : public TXiDossier_Base {
 public:
  TS_CLASSE(TXiDossier, TXiDossier_Base)
  explicit TXiDossier(const TCiblesDossier& ACibles = {}) : TXiDossier_Base(ACibles) {}
  // The base's order: actors, pupils, lieux, objects, staff, teachers.
  TXiDossier(TXiClientServeur_* AActeurs, TXiClientServeur_* AEleves, TXiClientServeur_* ALieux,
             TXiClientServeur_* AObjets, TXiClientServeur_* APersonnels,
             TXiClientServeur_* AProfesseurs)
      : TXiDossier_Base({AActeurs, AEleves, ALieux, AObjets, APersonnels, AProfesseurs}) {}

  // Unfolded and extracted.
  void ValeursParDefaut(TypeDossier& AEnregistrement) override;

  // By DateDossier.
  std::vector<uint32_t> ListerParEleve(uint32_t AEleve);
  std::vector<uint32_t> ListerParObjetDossier(uint32_t AObjet);
  std::vector<uint32_t> ListerParLieu(uint32_t ALieu);
  std::vector<uint32_t> ListerParPersonnel(uint32_t APersonnel);
  std::vector<uint32_t> ListerParProfesseur(uint32_t AProfesseur);
  std::vector<uint32_t> ListerParVictime(uint32_t AActeur);
  std::vector<uint32_t> ListerParTemoin(uint32_t AActeur);
  bool EstPublieSurWeb(uint32_t ANumero) const;
  // The dossiers of those categories dated more than twelve months before
  // today (the model's date); ascending.
  std::vector<uint32_t> ListerAnciensDeCategories(TypeCategoriesDossier ACategories);
  std::vector<uint32_t> ListerAnciensComportement();
  std::vector<uint32_t> ListerAnciens();

 protected:
  ~TXiDossier() override = default;
};

}  // namespace tessaron
