// The internships: one pupil in one company, in a session of the current
// school year or, once the year is over, of a past year. Six indexes, none
// unique: 1 (NumeroSessionDeStage, NumeroEleve), 2 NumeroEntreprise,
// 3 NumeroOffreDeStage, 4 NumeroEleve, 5 NumeroSessionStageHistorique,
// 6 NumeroSujetDeStage. Every reference may be none (0) but designates a row
// when set: the stored forms hold internships without pupil.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Ensembles.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/serialisation/InfoType.h"
#include "school/model/core/TableSco.h"

namespace tessaron {

// The state of an internship at a date.
enum TypeEtatStage : uint8_t { ES_AVenir, ES_EnCours, ES_Interrompu, ES_Termine };
TS_DECRIRE_ENUM(TypeEtatStage, ES_AVenir, ES_EnCours, ES_Interrompu, ES_Termine)
using TypeEnsembleEtatsStage = TEnsemble<TypeEtatStage, ES_AVenir, ES_Termine>;

// An internship; historical (of a past school year) when it has a
// NumeroSessionStageHistorique and no NumeroSessionDeStage.
struct TypeStage {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroSessionDeStage = 0;
  uint32_t NumeroOffreDeStage = 0;
  uint32_t NumeroEntreprise = 0;
  uint32_t NumeroSujetDeStage = 0;
  UString SujetDetaille;
  UString ModalitesConcertation;
  UString Objectifs;
  UString ActivitesPrevues;
  UString CompetencesVisees;
  UString ModalitesEvaluation;
  UString Commentaire;
  bool SignatureConvention = false;
  TDateTime DateInterruption;
  uint32_t NumeroSessionStageHistorique = 0;
};
TS_DECRIRE_RECORD(TypeStage,
                  (Ident, NumeroEleve, NumeroSessionDeStage, NumeroOffreDeStage, NumeroEntreprise,
                   NumeroSujetDeStage, SujetDetaille, ModalitesConcertation, Objectifs,
                   ActivitesPrevues, CompetencesVisees, ModalitesEvaluation, Commentaire,
                   SignatureConvention, DateInterruption, NumeroSessionStageHistorique))

// The targets of the internships (none: not checked).
struct TCiblesStage {
  TXiClientServeur_* Eleves = nullptr;
  TXiClientServeur_* Entreprises = nullptr;
  TXiClientServeur_* Offres = nullptr;
  TXiClientServeur_* Sessions = nullptr;
  TXiClientServeur_* SessionsHistoriques = nullptr;
  TXiClientServeur_* Sujets = nullptr;
};

class TXiStage_Base : public TXiSco<TypeStage> {
 public:
  TS_CLASSE(TXiStage_Base, TXiSco<TypeStage>)
  explicit TXiStage_Base(const TCiblesStage& ACibles = {});
  void DeclarerReferencements() override;

  TIndexComparaison_* IndexSessionEleve() const { return FIndex[0]; }
  TIndexComparaison_* IndexEntreprise() const { return FIndex[1]; }
  TIndexComparaison_* IndexOffre() const { return FIndex[2]; }
  TIndexComparaison_* IndexEleve() const { return FIndex[3]; }
  TIndexComparaison_* IndexSessionHistorique() const { return FIndex[4]; }
  TIndexComparaison_* IndexSujet() const { return FIndex[5]; }

 protected:
  ~TXiStage_Base() override = default;

 private:
  TCiblesStage FCibles;
  TIndexComparaison_* FIndex[6];
};

class TXiStage : public TXiStage_Base {
 public:
  TS_CLASSE(TXiStage, TXiStage_Base)
  explicit TXiStage(const TCiblesStage& ACibles = {}) : TXiStage_Base(ACibles) {}
  // The base's order: pupils, companies, offers, sessions, past sessions,
  // subjects.
  TXiStage(TXiClientServeur_* AEleves, TXiClientServeur_* AEntreprises, TXiClientServeur_* AOffres,
           TXiClientServeur_* ASessions, TXiClientServeur_* ASessionsHistoriques,
           TXiClientServeur_* ASujets)
      : TXiStage_Base({AEleves, AEntreprises, AOffres, ASessions, ASessionsHistoriques, ASujets}) {}

  std::vector<uint32_t> ListerParEleve(uint32_t AEleve);
  std::vector<uint32_t> ListerParEntreprise(uint32_t AEntreprise);
  std::vector<uint32_t> ListerParOffreDeStage(uint32_t AOffre);
  // By pupil.
  std::vector<uint32_t> ListerParSessionDeStage(uint32_t ASession);
  std::vector<uint32_t> ListerParSessionStageHistorique(uint32_t ASession);
  std::vector<uint32_t> ListerParSujetDeStage(uint32_t ASujet);
  // 0 when the internship is none.
  uint32_t GetNumeroSessionDeStage(uint32_t AStage) const;
  bool EstStageHistorique(uint32_t AStage) const;
  // The historical ones only with AAvecHistoriques.
  std::vector<uint32_t> ListerStagesDEleve(uint32_t AEleve, bool AAvecHistoriques);
  // Those never interrupted.
  TypeEnsembleCardinal ListerStagesNonInterrompusDEleve(uint32_t AEleve, bool AAvecHistoriques);

 protected:
  ~TXiStage() override = default;
};

}  // namespace tessaron
