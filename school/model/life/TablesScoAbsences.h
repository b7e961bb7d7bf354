// The absence tables: pupils' absences (at school, boarding and meals),
// late arrivals and their follow-ups, their reasons, exit reasons, boarding
// regimes and the half-board controls.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/TablesScoCommun.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/life/TableSco_MotifAbsenceEleve.h"
#include "school/model/life/TableSco_MotifDeSortie.h"
#include "school/model/life/TableSco_MotifRetard.h"
#include "school/model/life/TableSco_RegimeEleve.h"
#include "school/model/life/TableSco_RegimeSortie.h"
#include "school/model/life/TableSco_Retard.h"
#include "school/model/life/Type_EleveScolarite.h"
#include "school/model/life/Type_GenreAbsenceRetard.h"
#include "valeurs/IntervalDateTime.h"

namespace tessaron {

// Per meal of the day, midday first, evening second.
using TypeVerrouilleRepas = std::array<bool, 2>;
using TypeNombreRepas = std::array<uint32_t, 2>;
struct TypeControleDemiPension {
  uint32_t Ident = 0;
  TDateTime Date;
  TDateTime Heure;
  TypeVerrouilleRepas Verrouille{};
  TypeNombreRepas NombreInscrits{};
  TypeNombreRepas NombreAbsentsPrevus{};
  TypeNombreRepas NombreRepasAPreparer{};
  TypeNombreRepas NombreRepasAPreparerSup{};
  TypeNombreRepas NombreRepasServis{};
  TypeNombreRepas NombreRepasServisSup{};
};
TS_DECRIRE_RECORD(TypeControleDemiPension,
                  (Ident, Date, Heure, Verrouille, NombreInscrits, NombreAbsentsPrevus,
                   NombreRepasAPreparer, NombreRepasAPreparerSup, NombreRepasServis,
                   NombreRepasServisSup))
TS_TABLE_SCO_CHAMPS(ControleDemiPension)

struct TypeDemiJourneeFermeeDEP {
  uint32_t Ident = 0;
  TDateTime Date;
  TypeDemiJournee DemiJournee = TypeDemiJournee::Matin;
};
TS_DECRIRE_RECORD(TypeDemiJourneeFermeeDEP, (Ident, Date, DemiJournee))
TS_TABLE_SCO_CHAMPS(DemiJourneeFermeeDEP)

struct TypeAbsenceInternat {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroMotif = 0;
  TDateTime DateDebut;
  TDateTime DateFin;
  bool Reglee = false;
  uint32_t NumeroLettreType = 0;
  TDateTime DateEcheance;
  bool EnvoyerLettre = false;
  uint32_t NumeroSMSType = 0;
  bool EnvoyerSMS = false;
};
TS_DECRIRE_RECORD(TypeAbsenceInternat,
                  (Ident, NumeroEleve, NumeroMotif, DateDebut, DateFin, Reglee, NumeroLettreType,
                   DateEcheance, EnvoyerLettre, NumeroSMSType, EnvoyerSMS))
TS_TABLE_SCO_CHAMPS(AbsenceInternat)

// The states of a meal absence, per meal (midday first).
enum TypeEtatAbsenceRepas : uint8_t { EAR_Prevue, EAR_Effective, EAR_Validee };
TS_DECRIRE_ENUM(TypeEtatAbsenceRepas, EAR_Prevue, EAR_Effective, EAR_Validee)
using TypeSetEtatAbsenceRepas = TEnsemble<TypeEtatAbsenceRepas, EAR_Prevue, EAR_Validee>;
using TypeGenreAbsenceRepas = std::array<TypeSetEtatAbsenceRepas, 2>;
struct TypeAbsenceRepas {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  TDateTime DateRepas;
  TypeGenreAbsenceRepas GenreAbsenceRepas{};
  bool Reglee = false;
  uint32_t NumeroLettreType = 0;
  TDateTime DateEcheance;
  bool EnvoyerLettre = false;
  uint32_t NumeroSMSType = 0;
  bool EnvoyerSMS = false;
  uint32_t NumeroMotif = 0;
};
TS_DECRIRE_RECORD(TypeAbsenceRepas,
                  (Ident, NumeroEleve, DateRepas, GenreAbsenceRepas, Reglee, NumeroLettreType,
                   DateEcheance, EnvoyerLettre, NumeroSMSType, EnvoyerSMS, NumeroMotif))
TS_TABLE_SCO_CHAMPS(AbsenceRepas)

// One exchange of a follow-up: medium, staff member, date, interlocutor.
struct TypeEchangeSuivi {
  uint32_t NumeroMedia = 0;
  uint32_t NumeroPersonnel = 0;
  TDateTime Date;
  UString Interlocuteur;
};
TS_DECRIRE_RECORD(TypeEchangeSuivi, (NumeroMedia, NumeroPersonnel, Date, Interlocuteur))

// A follow-up of one absence or late arrival (NumeroElement, 0 when lost).
struct TypeSuiviAbsenceRetard {
  uint32_t Ident = 0;
  uint32_t NumeroElement = 0;
  uint32_t NumeroLettreType = 0;
  uint32_t NumeroSMSType = 0;
  TypeGenreAbsenceRetard GenreAbsenceRetard = GAR_Absence;
  UString Commentaire;
  bool Deploye = false;
  bool PublicationWeb = false;
  TypeEchangeSuivi Envoi;
  TypeEchangeSuivi Reponse;
};
TS_DECRIRE_RECORD(TypeSuiviAbsenceRetard,
                  (Ident, NumeroElement, NumeroLettreType, NumeroSMSType, GenreAbsenceRetard,
                   Commentaire, Deploye, PublicationWeb, Envoi, Reponse))
TS_TABLE_SCO_CHAMPS(SuiviAbsenceRetard)

}  // namespace tessaron
