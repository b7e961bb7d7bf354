// The follow-up events of the internships. Indexes, none unique: 1
// (NumeroStage, Date), 2 NumeroLettreType, 3 NumeroLieuDossier, 4
// NumeroMaitreDeStage, 5 NumeroObjetDossier, 6 (GenreIndividu,
// NumeroIndividu), 7 NumeroSMSType. The internship and the dossier object
// are required; the place, SMS model and master may be none; the author is
// a row of the table of its kind (none for the administration). The letter
// model is not a checked reference: NumeroLettreType holds KLettreTypeLibre
// (all bits) for a free letter, which the stored forms keep as it is.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/Type_GenreIndividuAuteur.h"

namespace tessaron {

inline constexpr uint32_t KLettreTypeLibre = 0xFFFFFFFFu;
struct TypeSuiviStage {
  uint32_t Ident = 0;
  uint32_t NumeroStage = 0;
  uint32_t NumeroObjetDossier = 0;
  TDateTime Date;
  uint32_t NumeroLieuDossier = 0;
  UString Commentaire;
  uint32_t NumeroLettreType = 0;
  uint32_t NumeroSMSType = 0;
  uint32_t NumeroMaitreDeStage = 0;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
  bool PublicationWeb = false;
};
TS_DECRIRE_RECORD(TypeSuiviStage,
                  (Ident, NumeroStage, NumeroObjetDossier, Date, NumeroLieuDossier, Commentaire,
                   NumeroLettreType, NumeroSMSType, NumeroMaitreDeStage, GenreIndividu,
                   NumeroIndividu, PublicationWeb))

// The targets of the events (none: not checked).
struct TCiblesSuiviStage {
  TXiClientServeur_* LieuxDossier = nullptr;
  TXiClientServeur_* Maitres = nullptr;
  TXiClientServeur_* ObjetsDossier = nullptr;
  TXiClientServeur_* SMSTypes = nullptr;
  TXiClientServeur_* Stages = nullptr;
};

class TXiSuiviStage_Base : public TXiSco<TypeSuiviStage> {
 public:
  TS_CLASSE(TXiSuiviStage_Base, TXiSco<TypeSuiviStage>)
  explicit TXiSuiviStage_Base(const TCiblesSuiviStage& ACibles = {});
  void DeclarerReferencements() override;

 protected:
  ~TXiSuiviStage_Base() override = default;
  std::vector<uint32_t> ListerPar(size_t AIndex, uint32_t TypeSuiviStage::*AChamp,
                                  uint32_t AValeur);

  TIndexComparaison_* FIndex[7];

 private:
  TCiblesSuiviStage FCibles;
};

class TXiSuiviStage : public TXiSuiviStage_Base {
 public:
  TS_CLASSE(TXiSuiviStage, TXiSuiviStage_Base)
  explicit TXiSuiviStage(const TCiblesSuiviStage& ACibles = {}) : TXiSuiviStage_Base(ACibles) {}
  // The base's order: letter models (not checked), places, masters,
  // objects, SMS models, internships.
  TXiSuiviStage(TXiClientServeur_* /*ALettresTypes*/, TXiClientServeur_* ALieux,
                TXiClientServeur_* AMaitres, TXiClientServeur_* AObjets,
                TXiClientServeur_* ASMSTypes, TXiClientServeur_* AStages)
      : TXiSuiviStage_Base({ALieux, AMaitres, AObjets, ASMSTypes, AStages}) {}

  // Published, by the administration.
  void ValeursParDefaut(TypeSuiviStage& AEnregistrement) override;
  // By date.
  std::vector<uint32_t> ListerParStage(uint32_t AStage);
  std::vector<uint32_t> ListerParLettreType(uint32_t ALettreType);
  std::vector<uint32_t> ListerParLieuDossier(uint32_t ALieu);
  std::vector<uint32_t> ListerParObjetDossier(uint32_t AObjet);
  // The events of that author of that kind.
  std::vector<uint32_t> ListerParAuteur(uint32_t AIndividu, TypeGenreIndividuAuteur AGenre);
  std::vector<uint32_t> ListerParSMSType(uint32_t ASMSType);

 protected:
  ~TXiSuiviStage() override = default;
};

}  // namespace tessaron
