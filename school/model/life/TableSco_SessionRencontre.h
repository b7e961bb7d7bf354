// The sessions of parent-teacher meetings: one evening of meetings, its day,
// start and length in minutes of the day, the calendar period whose weeks
// decide which pupils belong to the invited classes, and the settings the
// meeting services generate and place with. Index 1 `Libelle` is unique,
// index 2 `Jour` and index 3 `NumeroPeriodeCalendrier` are not; the period is
// required.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"

namespace tessaron {

struct IParametresAnnee;
class TXiPeriodeCalendrier;

// Which subjects a meeting generated for a teacher is about.
enum TypeGenreChoixMatiereRencontre : uint8_t {
  GCMR_LaPlusEnseignee,
  GCMR_Toutes,
  GCMR_PreferentielleProf,
  GCMR_NMatieresNRencontres
};
TS_DECRIRE_ENUM(TypeGenreChoixMatiereRencontre, GCMR_LaPlusEnseignee, GCMR_Toutes,
                GCMR_PreferentielleProf, GCMR_NMatieresNRencontres)
// Which pupils of an invited class a session concerns.
enum TypeGenreChoixClasseRencontre : uint8_t {
  GCCR_SelonContexte,
  GCCR_ALaDateRencontre,
  GCCR_Toutes
};
TS_DECRIRE_ENUM(TypeGenreChoixClasseRencontre, GCCR_SelonContexte, GCCR_ALaDateRencontre,
                GCCR_Toutes)

struct TypeSessionRencontre {
  uint32_t Ident = 0;
  UString Libelle;
  TDateTime Jour;
  uint32_t DebutSession = 0;  // minutes from midnight
  uint32_t Duree = 0;         // minutes
  uint32_t NumeroPeriodeCalendrier = 0;
  uint32_t DureeRencontreParDefaut = 0;
  uint32_t DureeInterRencontresProfesseurs = 0;
  uint32_t DureeInterRencontresResponsables = 0;
  bool DoublerDureeRencontreParDefaut = false;
  bool AvecCoursExceptionnels = false;
  bool AvecCoursGAEV = false;
  bool SansProfesseurAbsent = false;
  TypeGenreChoixMatiereRencontre ChoixMatiereRencontre = GCMR_LaPlusEnseignee;
  TypeGenreChoixClasseRencontre ChoixClasseRencontre = GCCR_SelonContexte;
  bool PublicationDesiderata = false;
  TDateTime DebutPublicationDesiderata;
  TDateTime FinPublicationDesiderata;
  bool PublicationPlanning = false;
  TDateTime DebutPublicationPlanning;
};
TS_DECRIRE_RECORD(TypeSessionRencontre,
                  (Ident, Libelle, Jour, DebutSession, Duree, NumeroPeriodeCalendrier,
                   DureeRencontreParDefaut, DureeInterRencontresProfesseurs,
                   DureeInterRencontresResponsables, DoublerDureeRencontreParDefaut,
                   AvecCoursExceptionnels, AvecCoursGAEV, SansProfesseurAbsent,
                   ChoixMatiereRencontre, ChoixClasseRencontre, PublicationDesiderata,
                   DebutPublicationDesiderata, FinPublicationDesiderata, PublicationPlanning,
                   DebutPublicationPlanning))

class TXiSessionRencontre_Base : public TXiSco<TypeSessionRencontre> {
 public:
  TS_CLASSE(TXiSessionRencontre_Base, TXiSco<TypeSessionRencontre>)
  // The school year and the calendar periods (none: not used, not checked).
  explicit TXiSessionRencontre_Base(const IParametresAnnee* AAnnee = nullptr,
                                    TXiPeriodeCalendrier* APeriodesCalendrier = nullptr);
  void DeclarerReferencements() override;

  const IParametresAnnee* Annee() const { return FAnnee; }
  TXiPeriodeCalendrier* PeriodesCalendrier() const { return FPeriodesCalendrier; }
  TIndexComparaison_* IndexLibelle() const { return FIndexLibelle; }
  TIndexComparaison_* IndexJour() const { return FIndexJour; }
  TIndexComparaison_* IndexPeriodeCalendrier() const { return FIndexPeriodeCalendrier; }

 protected:
  ~TXiSessionRencontre_Base() override = default;

 private:
  const IParametresAnnee* FAnnee;
  TXiPeriodeCalendrier* FPeriodesCalendrier;
  TIndexComparaison_* FIndexLibelle;
  TIndexComparaison_* FIndexJour;
  TIndexComparaison_* FIndexPeriodeCalendrier;
};

class TXiSessionRencontre : public TXiSessionRencontre_Base {
 public:
  TS_CLASSE(TXiSessionRencontre, TXiSessionRencontre_Base)
  using TXiSessionRencontre_Base::TXiSessionRencontre_Base;

  // Today brought into the school year, 17:00 for two hours, 5-minute
  // meetings, the whole-year period, the subject the teacher teaches most,
  // the class choice by context.
  void ValeursParDefaut(TypeSessionRencontre& AEnregistrement) override;

  // The sessions of the calendar period, by index 3.
  std::vector<uint32_t> ListerParPeriodeCalendrier(uint32_t ANumeroPeriodeCalendrier);
  // Raises EExceptionArticleInexistant when ANumero is no session.
  TDateTime GetJour(uint32_t ANumero) const;
  // True when ANumero is no session.
  bool EstSansProfesseurAbsent(uint32_t ANumero) const;
  // The sessions whose day, as a whole day, is before ADebut's or after
  // AFin's, in increasing number.
  std::vector<uint32_t> ListerSessionsHorsDates(TDateTime ADebut, TDateTime AFin) const;

 protected:
  ~TXiSessionRencontre() override = default;
};

}  // namespace tessaron
