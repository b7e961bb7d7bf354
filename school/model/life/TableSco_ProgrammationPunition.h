// The scheduled executions of punishments. Indexes, none unique: 1
// (NumeroPunition, DateExecution, PlaceExecution), 2 (DateExecution,
// PlaceExecution), 3 NumeroLieuDossier, 4 NumeroPersonnelSurveillant, 5
// NumeroProfesseurSurveillant, 6 NumeroReportPunition. The punishment is
// required, the other references may be none. PlaceExecution holds the
// place in the day plus one, 0 for none; DateExecution 0 is not dated. The
// comment is masked in dumps.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/Type_GenreIndividuAuteur.h"
#include "school/model/life/TableSco_Punition.h"
#include "school/model/life/TableSco_ReportPunition.h"
#include "valeurs/Duree.h"

namespace tessaron {

struct TypeProgrammationPunition {
  uint32_t Ident = 0;
  uint32_t NumeroPunition = 0;
  TDateTime DateExecution;
  uint32_t PlaceExecution = 0;
  TypeDuree DureeExecution{};
  uint32_t NumeroLieuDossier = 0;
  uint32_t NumeroPersonnelSurveillant = 0;
  uint32_t NumeroProfesseurSurveillant = 0;
  TDateTime DateRealisation;
  Type3Etats Etat = TE_Inconnu;
  UString Commentaire;
  uint32_t NumeroReportPunition = 0;
};
TS_DECRIRE_RECORD(TypeProgrammationPunition,
                  (Ident, NumeroPunition, DateExecution, PlaceExecution, DureeExecution,
                   NumeroLieuDossier, NumeroPersonnelSurveillant, NumeroProfesseurSurveillant,
                   DateRealisation, Etat, Commentaire, NumeroReportPunition))

// A person with the kind of its table.
struct TypeIndividuEtGenre {
  uint32_t Numero = 0;
  TypeGenreIndividuAuteur Genre = GIA_Administratif;
  friend bool operator==(const TypeIndividuEtGenre&, const TypeIndividuEtGenre&) = default;
};

// The targets of the executions (none: not checked).
struct TCiblesProgrammationPunition {
  TXiClientServeur_* Lieux = nullptr;
  TXiClientServeur_* Personnels = nullptr;
  TXiClientServeur_* Professeurs = nullptr;
  TXiPunition* Punitions = nullptr;
  TXiReportPunition* Reports = nullptr;
};

class TXiProgrammationPunition_Base : public TXiSco<TypeProgrammationPunition> {
 public:
  TS_CLASSE(TXiProgrammationPunition_Base, TXiSco<TypeProgrammationPunition>)
  explicit TXiProgrammationPunition_Base(const TCiblesProgrammationPunition& ACibles);
  void DeclarerReferencements() override;
  TIndexComparaison_* IndexDatePlace() const { return FIndex[1]; }
  // By DateExecution, then PlaceExecution.
  std::vector<uint32_t> ListerProgrammations(uint32_t APunition);

 protected:
  ~TXiProgrammationPunition_Base() override = default;
  TIndexComparaison_* FIndex[6];
  TCiblesProgrammationPunition FCibles;
};

class TXiProgrammationPunition : public TXiProgrammationPunition_Base {
 public:
  TS_CLASSE(TXiProgrammationPunition, TXiProgrammationPunition_Base)
  explicit TXiProgrammationPunition(const TCiblesProgrammationPunition& ACibles = {})
      : TXiProgrammationPunition_Base(ACibles) {}
  // The base's order: lieux, staff, teachers, punishments, postponements.
  TXiProgrammationPunition(TXiClientServeur_* ALieux, TXiClientServeur_* APersonnels,
                           TXiClientServeur_* AProfesseurs, TXiPunition* APunitions,
                           TXiReportPunition* AReports)
      : TXiProgrammationPunition_Base({ALieux, APersonnels, AProfesseurs, APunitions, AReports}) {}

  TXiPunition* Punitions() const { return FCibles.Punitions; }
  TXiReportPunition* Reports() const { return FCibles.Reports; }

  std::vector<uint32_t> ListerParLieu(uint32_t ALieu);
  std::vector<uint32_t> ListerParPersonnelSurveillant(uint32_t APersonnel);
  std::vector<uint32_t> ListerParProfesseurSurveillant(uint32_t AProfesseur);
  std::vector<uint32_t> ListerParReport(uint32_t AReport);
  // The execution of the postponement; 0 when none.
  uint32_t TrouverParReport(uint32_t AReport);

  // 0, 0, the zero duration and 0 for a missing execution.
  uint32_t GetNumeroPunition(uint32_t ANumero) const;
  TDateTime GetDateExecution(uint32_t ANumero) const;
  TypeDuree GetDureeExecution(uint32_t ANumero) const;
  uint32_t GetNumeroLieuDossier(uint32_t ANumero) const;
  // The place in the day from 0; -1 for none or a missing execution.
  int32_t GetPlaceExecution(uint32_t ANumero) const;
  // True, with its postponement, for an existing postponed execution.
  bool GetNumeroReportPunition(uint32_t ANumero, uint32_t& AReport) const;
  bool EstReportee(uint32_t ANumero) const;
  bool EstDatee(uint32_t ANumero) const;
  bool EstRealisee(uint32_t ANumero) const;
  bool UneEstRealisee(const std::vector<uint32_t>& ANumeros) const;
  // A date, place, lieu or supervisor is set.
  bool EstRenseignee(uint32_t ANumero) const;
  // The first execution of the punishment, by date then place, that is not
  // filled in; 0 when every one is.
  uint32_t PremiereProgrammationNonRenseignee(uint32_t APunition);
  // A programmable detention that is postponed or dated.
  bool EstRetenuePlanifiee(uint32_t ANumero) const;
  // The teacher when one is set, else the staff member (possibly 0); both 0
  // for a missing execution.
  TypeIndividuEtGenre GetSurveillant(uint32_t ANumero) const;

 protected:
  ~TXiProgrammationPunition() override = default;
};

}  // namespace tessaron
