// The history tables: pupils, classes, teachers and evaluations of past
// years, the history of changes, and the teachers' bases.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Guid.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/Type_GenreIndividuAuteur.h"
#include "school/model/grading/Type_GenreClasseHistorique.h"
#include "school/model/grading/Type_GenreEleveHistorique.h"
#include "school/model/grading/Type_GenreProfesseurHistorique.h"

namespace tessaron {

enum TypeVecteurBaseProfesseur : uint8_t { VBP_Aucun, VBP_Email, VBP_Disquette };
TS_DECRIRE_ENUM(TypeVecteurBaseProfesseur, VBP_Aucun, VBP_Email, VBP_Disquette)


struct TypeEleveHistorique {
  uint32_t Ident = 0;
  UString Nom;
  UString Prenom;
  TDateTime DateDeNaissance = 0;
  UString NumeroNational;
};
TS_DECRIRE_RECORD(TypeEleveHistorique, (Ident, Nom, Prenom, DateDeNaissance, NumeroNational))
class TXiEleveHistorique : public TXiSco<TypeEleveHistorique> {
 public:
  TS_CLASSE(TXiEleveHistorique, TXiSco<TypeEleveHistorique>)
  TXiEleveHistorique() = default;

 protected:
  ~TXiEleveHistorique() override = default;
};


struct TypeClasseHistorique {
  uint32_t Ident = 0;
  UString Nom;
  uint32_t NumeroNiveau = 0;
};
TS_DECRIRE_RECORD(TypeClasseHistorique, (Ident, Nom, NumeroNiveau))
class TXiClasseHistorique : public TXiSco<TypeClasseHistorique> {
 public:
  TS_CLASSE(TXiClasseHistorique, TXiSco<TypeClasseHistorique>)
  TXiClasseHistorique() = default;

 protected:
  ~TXiClasseHistorique() override = default;
};

struct TypeProfesseurHistorique {
  uint32_t Ident = 0;
  UString Nom;
  UString Prenom;
  uint32_t NumeroCivilite = 0;
};
TS_DECRIRE_RECORD(TypeProfesseurHistorique, (Ident, Nom, Prenom, NumeroCivilite))
class TXiProfesseurHistorique : public TXiSco<TypeProfesseurHistorique> {
 public:
  TS_CLASSE(TXiProfesseurHistorique, TXiSco<TypeProfesseurHistorique>)
  TXiProfesseurHistorique() = default;

 protected:
  ~TXiProfesseurHistorique() override = default;
};

struct TypeNbInfosRecuperees {
  uint32_t NbDevoirs = 0;
  uint32_t NbNotes = 0;
  uint32_t NbAppreciations = 0;
  uint32_t NbOrientationsEleve = 0;
  TDateTime Date = 0;
  UString NomExecuteur;
};
TS_DECRIRE_RECORD(TypeNbInfosRecuperees,
                  (NbDevoirs, NbNotes, NbAppreciations, NbOrientationsEleve, Date, NomExecuteur))
using TypeTableauInfosRecuperees = std::array<TypeNbInfosRecuperees, 2>;
struct TypeBasesProfesseurs {
  uint32_t Ident = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t NoGeneration = 0;
  TypeVecteurBaseProfesseur Vecteur = VBP_Aucun;
  TypeTableauInfosRecuperees InfosRecuperees = {};
};
TS_DECRIRE_RECORD(TypeBasesProfesseurs, (Ident, NumeroProfesseur, NoGeneration, Vecteur, InfosRecuperees))
class TXiBasesProfesseurs : public TXiSco<TypeBasesProfesseurs> {
 public:
  TS_CLASSE(TXiBasesProfesseurs, TXiSco<TypeBasesProfesseurs>)
  TXiBasesProfesseurs() = default;

 protected:
  ~TXiBasesProfesseurs() override = default;
};


struct TypeEvaluationHistorique {
  uint32_t Ident = 0;
  TGUID IdentifiantGUID;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
  UString Libelle;
  UString Descriptif;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroMatiereLVE = 0;
  TDateTime DateValidation = 0;
  bool EstExtrait = false;
};
TS_DECRIRE_RECORD(TypeEvaluationHistorique, (Ident, IdentifiantGUID, GenreIndividu, NumeroIndividu, Libelle, Descriptif, NumeroMatiere, NumeroNiveau, NumeroMatiereLVE, DateValidation, EstExtrait))
class TXiEvaluationHistorique : public TXiSco<TypeEvaluationHistorique> {
 public:
  TS_CLASSE(TXiEvaluationHistorique, TXiSco<TypeEvaluationHistorique>)
  TXiEvaluationHistorique()
      : FIndexMatiere(CreerIndex(false, {u"NumeroMatiere"})), FIndexMatiereLVE(CreerIndex(false, {u"NumeroMatiereLVE"})) {}

  // By subject, and by modern-language subject.
  std::vector<uint32_t> ListerDeMatiere(uint32_t AMatiere) {
    TypeEvaluationHistorique c;
    c.NumeroMatiere = AMatiere;
    return FIndexMatiere->ChercherNumeros(&c, 1);
  }
  std::vector<uint32_t> ListerDeMatiereLVE(uint32_t AMatiere) {
    TypeEvaluationHistorique c;
    c.NumeroMatiereLVE = AMatiere;
    return FIndexMatiereLVE->ChercherNumeros(&c, 1);
  }

 protected:
  ~TXiEvaluationHistorique() override = default;

 private:
  TIndexComparaison_* FIndexMatiere;
  TIndexComparaison_* FIndexMatiereLVE;
};


struct TypeHistorique {
  uint32_t Ident = 0;
  uint32_t IdentHistoriquePere = 0;
  bool EstPere = false;
  uint32_t Annee = 0;
  uint32_t NumeroEleve = 0;
  TypeGenreEleveHistorique GenreEleveHistorique = EH_Eleve;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroMetaMatiere = 0;
  TypeGenreProfesseurHistorique GenreProfesseurHistorique = PH_Professeur;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroEtablissement = 0;
  TypeGenreClasseHistorique GenreClasseHistorique = CH_Classe;
  uint32_t NumeroClasse = 0;
  uint32_t NumeroNiveau = 0;
  uint32_t Occurrence = 0;
  uint16_t MoyenneEleve = 0;
  uint16_t MoyenneClasse = 0;
};
TS_DECRIRE_RECORD(TypeHistorique, (Ident, IdentHistoriquePere, EstPere, Annee, NumeroEleve, GenreEleveHistorique, NumeroMatiere, NumeroMetaMatiere, GenreProfesseurHistorique, NumeroProfesseur, NumeroEtablissement, GenreClasseHistorique, NumeroClasse, NumeroNiveau, Occurrence, MoyenneEleve, MoyenneClasse))
class TXiHistorique : public TXiSco<TypeHistorique> {
 public:
  TS_CLASSE(TXiHistorique, TXiSco<TypeHistorique>)
  TXiHistorique()
      : FIndexMatiere(CreerIndex(false, {u"NumeroMatiere"})) {}

  std::vector<uint32_t> ListerDeMatiere(uint32_t AMatiere) {
    TypeHistorique c;
    c.NumeroMatiere = AMatiere;
    return FIndexMatiere->ChercherNumeros(&c, 1);
  }

 protected:
  ~TXiHistorique() override = default;

 private:
  TIndexComparaison_* FIndexMatiere;
};

}  // namespace tessaron
