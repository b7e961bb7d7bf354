// The postponements of punishment executions: an execution refers to its
// postponement (NumeroReportPunition). Indexes, none unique: 1 (DateReport,
// PlaceReport), 2 NumeroLieuDossier, 3 NumeroPersonnelSurveillant, 4
// NumeroProfesseurSurveillant; the three references may be none.
// PlaceReport holds the place in the day plus one, 0 for none.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/life/Type_EleveScolarite.h"

namespace tessaron {

struct TypeReportPunition {
  uint32_t Ident = 0;
  TDateTime DateReport;
  uint32_t PlaceReport = 0;
  uint32_t NumeroLieuDossier = 0;
  uint32_t NumeroPersonnelSurveillant = 0;
  uint32_t NumeroProfesseurSurveillant = 0;
  Type3Etats Etat = TE_Inconnu;
};
TS_DECRIRE_RECORD(TypeReportPunition,
                  (Ident, DateReport, PlaceReport, NumeroLieuDossier, NumeroPersonnelSurveillant,
                   NumeroProfesseurSurveillant, Etat))

class TXiReportPunition_Base : public TXiSco<TypeReportPunition> {
 public:
  TS_CLASSE(TXiReportPunition_Base, TXiSco<TypeReportPunition>)
  TXiReportPunition_Base(TXiClientServeur_* ALieux, TXiClientServeur_* APersonnels,
                         TXiClientServeur_* AProfesseurs);
  void DeclarerReferencements() override;
  TIndexComparaison_* IndexDatePlace() const { return FIndex[0]; }

 protected:
  ~TXiReportPunition_Base() override = default;
  TIndexComparaison_* FIndex[4];

 private:
  TXiClientServeur_* FLieux;
  TXiClientServeur_* FPersonnels;
  TXiClientServeur_* FProfesseurs;
};

class TXiReportPunition : public TXiReportPunition_Base {
 public:
  TS_CLASSE(TXiReportPunition, TXiReportPunition_Base)
  // The base's order: lieux, staff, teachers.
  explicit TXiReportPunition(TXiClientServeur_* ALieux = nullptr,
                             TXiClientServeur_* APersonnels = nullptr,
                             TXiClientServeur_* AProfesseurs = nullptr)
      : TXiReportPunition_Base(ALieux, APersonnels, AProfesseurs) {}

  std::vector<uint32_t> ListerParLieu(uint32_t ALieu);
  std::vector<uint32_t> ListerParPersonnelSurveillant(uint32_t APersonnel);
  std::vector<uint32_t> ListerParProfesseurSurveillant(uint32_t AProfesseur);
  // The place in the day from 0; -1 for none or a missing postponement.
  int32_t GetPlaceReport(uint32_t ANumero) const;

 protected:
  ~TXiReportPunition() override = default;
};

}  // namespace tessaron
