// The observations of pupils: the list of observations (two predefined,
// protected once the initial rows ensured them), the observations entered
// for a pupil, and the observations each person keeps in a list. Comments
// are personal: masked in dumps.
//
// EtatPourAuteur trusts the (kind, number) it is given: its callers pass
// the authenticated caller of the session, never a number a client sent.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/TablesScoCommun.h"
#include "school/model/core/Type_GenreIndividuAuteur.h"

namespace tessaron {

enum TypeOrigineCreationObservation : uint8_t {
  OCO_Utilisateur,
  OCO_Pre_DefautDeCarnet,
  OCO_Pre_ObservationParents
};
TS_DECRIRE_ENUM(TypeOrigineCreationObservation, OCO_Utilisateur, OCO_Pre_DefautDeCarnet,
                OCO_Pre_ObservationParents)
enum TypeGenreObservationVS : uint8_t { OVS_DefautCarnet, OVS_ObservationParent, OVS_Autres };
TS_DECRIRE_ENUM(TypeGenreObservationVS, OVS_DefautCarnet, OVS_ObservationParent, OVS_Autres)

struct TypeObservation {
  uint32_t Ident = 0;
  UString Libelle;
  TypeOrigineCreationObservation OrigineCreation = OCO_Utilisateur;
  TypeGenreObservationVS GenreObservation = OVS_DefautCarnet;
};
TS_DECRIRE_RECORD(TypeObservation, (Ident, Libelle, OrigineCreation, GenreObservation))

// Indexes: 1 (GenreObservation, Libelle) unique; 2 OrigineCreation, the two
// predefined origins only, each once.
class TXiObservation_Base : public TXiScoPredefinis<TypeObservation> {
 public:
  TS_CLASSE(TXiObservation_Base, TXiScoPredefinis<TypeObservation>)
  TXiObservation_Base();
  virtual TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeObservation& AEnregistrement) const = 0;
  TIndexComparaison_* IndexGenreLibelle() const { return FIndexGenreLibelle; }

 protected:
  ~TXiObservation_Base() override = default;

 private:
  TIndexComparaison_* FIndexGenreLibelle;
  TIndexComparaison_* FIndexOrigineCreation;
};

class TXiObservation : public TXiObservation_Base {
 public:
  TS_CLASSE(TXiObservation, TXiObservation_Base)
  TXiObservation() = default;

  // A users' observation of kind OVS_Autres, without label.
  void ValeursParDefaut(TypeObservation& AEnregistrement) override;
  TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeObservation& AEnregistrement) const override;

  uint32_t GetNumeroDefautDeCarnet() { return GetNumeroStd(OCO_Pre_DefautDeCarnet); }
  uint32_t GetNumeroObservationParents() { return GetNumeroStd(OCO_Pre_ObservationParents); }
  // OVS_Autres for an absent observation.
  TypeGenreObservationVS GetGenreObservation(uint32_t N) const;
  // By label.
  std::vector<uint32_t> ListerParGenre(TypeGenreObservationVS AGenre);
  // N can be neither modified nor deleted until Vider.
  void Proteger(uint32_t N) { AjouterPredefini(N); }

 protected:
  ~TXiObservation() override = default;
};

struct TypeObservationIndividuEleve {
  uint32_t Ident = 0;
  uint32_t NumeroObservation = 0;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
  uint32_t NumeroEleve = 0;
  TDateTime DTObservation = 0;
  UString Commentaire;
  bool PublicationWeb = false;
  TDateTime DTVisuWeb = 0;
  uint32_t NumeroPunition = 0;
};
TS_DECRIRE_RECORD(TypeObservationIndividuEleve,
                  (Ident, NumeroObservation, GenreIndividu, NumeroIndividu, NumeroEleve,
                   DTObservation, Commentaire, PublicationWeb, DTVisuWeb, NumeroPunition))

// The tables an entry refers to; a target that is none is not checked.
struct TCiblesObservationIndividuEleve {
  TXiClientServeur_* Eleves = nullptr;
  TXiObservation* Observations = nullptr;
  TXiClientServeur_* Punitions = nullptr;
};

// What a person may do with an entry (EtatPourAuteur).
enum TypeEtatObservationPourAuteur : uint8_t {
  EOA_Supprimable = 0,
  EOA_VueParLaFamille = 1,
  EOA_DUnAutre = 2
};

// Indexes, all non-unique: 1 (DTObservation, NumeroEleve); 2 NumeroEleve;
// 3 NumeroObservation; 4 (GenreIndividu, NumeroIndividu); 5 NumeroPunition.
class TXiObservationIndividuEleve_Base : public TXiSco<TypeObservationIndividuEleve> {
 public:
  TS_CLASSE(TXiObservationIndividuEleve_Base, TXiSco<TypeObservationIndividuEleve>)
  explicit TXiObservationIndividuEleve_Base(const TCiblesObservationIndividuEleve& ACibles = {});
  TXiObservationIndividuEleve_Base(TXiClientServeur_* AEleves, TXiObservation* AObservations,
                                   TXiClientServeur_* APunitions)
      : TXiObservationIndividuEleve_Base(
            TCiblesObservationIndividuEleve{AEleves, AObservations, APunitions}) {}
  void DeclarerReferencements() override;

 protected:
  ~TXiObservationIndividuEleve_Base() override = default;
  std::vector<uint32_t> ListerPar(size_t AIndex, uint32_t TypeObservationIndividuEleve::*AChamp,
                                  uint32_t AValeur);

  TCiblesObservationIndividuEleve FCibles;
  TIndexComparaison_* FIndex[5];
};

class TXiObservationIndividuEleve : public TXiObservationIndividuEleve_Base {
 public:
  TS_CLASSE(TXiObservationIndividuEleve, TXiObservationIndividuEleve_Base)
  using TXiObservationIndividuEleve_Base::TXiObservationIndividuEleve_Base;

  std::vector<uint32_t> ListerParEleve(uint32_t N) {
    return ListerPar(1, &TypeObservationIndividuEleve::NumeroEleve, N);
  }
  std::vector<uint32_t> ListerParObservation(uint32_t N) {
    return ListerPar(2, &TypeObservationIndividuEleve::NumeroObservation, N);
  }
  std::vector<uint32_t> ListerParPunition(uint32_t N) {
    return ListerPar(4, &TypeObservationIndividuEleve::NumeroPunition, N);
  }
  std::vector<uint32_t> ListerParIndividu(uint32_t ANumero, TypeGenreIndividuAuteur AGenre);
  // DTObservation in [ADebut, AFin[; a set.
  std::vector<uint32_t> ListerEntreDates(TDateTime ADebut, TDateTime AFin);
  // Up to the model's today less one year.
  std::vector<uint32_t> ListerAnciennes();
  // The pupil's entries whose day lies from the day of ADebut to the day of
  // AFin, both included; a set.
  std::vector<uint32_t> ListerDEleveEntreDates(uint32_t AEleve, TDateTime ADebut, TDateTime AFin);
  std::vector<uint32_t> ListerDEleveDeGenreEntreDates(uint32_t AEleve,
                                                      TypeGenreObservationVS AGenre,
                                                      TDateTime ADebut, TDateTime AFin);
  // The smallest-numbered booklet shortcoming of the pupil on the day of
  // ADate; 0 when none.
  uint32_t PremierDefautDeCarnet(uint32_t AEleve, TDateTime ADate);
  bool ExisteDefautDeCarnet(uint32_t AEleve, TDateTime ADate) {
    return PremierDefautDeCarnet(AEleve, ADate) != 0;
  }
  // A set, without 0.
  std::vector<uint32_t> ListerDefautsDeCarnet(const std::vector<uint32_t>& AEleves,
                                              TDateTime ADate);
  // False for an absent entry; otherwise what the person may do with it.
  bool EtatPourAuteur(uint32_t N, TypeGenreIndividuAuteur AGenre, uint32_t ANumero,
                      TypeEtatObservationPourAuteur& AEtat);

 protected:
  ~TXiObservationIndividuEleve() override = default;

 private:
  TypeGenreObservationVS GenreDe(const TypeObservationIndividuEleve& AEntree) const;
};

struct TypeRelationObservationIndividu {
  uint32_t Ident = 0;
  uint32_t NumeroObservation = 0;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
};
TS_DECRIRE_RECORD(TypeRelationObservationIndividu,
                  (Ident, NumeroObservation, GenreIndividu, NumeroIndividu))

// Indexes: 1 (NumeroIndividu, GenreIndividu, NumeroObservation) unique: an
// observation is once in a person's list; 2 NumeroObservation.
class TXiRelationObservationIndividu_Base : public TXiSco<TypeRelationObservationIndividu> {
 public:
  TS_CLASSE(TXiRelationObservationIndividu_Base, TXiSco<TypeRelationObservationIndividu>)
  // The observations (none: not checked).
  explicit TXiRelationObservationIndividu_Base(TXiClientServeur_* AObservations = nullptr);
  void DeclarerReferencements() override;

 protected:
  ~TXiRelationObservationIndividu_Base() override = default;

  TXiClientServeur_* FObservations;
  TIndexComparaison_* FIndex[2];
};

class TXiRelationObservationIndividu : public TXiRelationObservationIndividu_Base {
 public:
  TS_CLASSE(TXiRelationObservationIndividu, TXiRelationObservationIndividu_Base)
  using TXiRelationObservationIndividu_Base::TXiRelationObservationIndividu_Base;

  std::vector<uint32_t> ListerParObservation(uint32_t N);
  std::vector<uint32_t> ListerParIndividu(uint32_t ANumero, TypeGenreIndividuAuteur AGenre);

 protected:
  ~TXiRelationObservationIndividu() override = default;
};

}  // namespace tessaron
