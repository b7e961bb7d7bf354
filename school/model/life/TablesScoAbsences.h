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
#include "school/model/life/TableSco_MotifDeSortie.h"
#include "school/model/life/TableSco_RegimeEleve.h"
#include "school/model/life/TableSco_RegimeSortie.h"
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

enum TypeOrigineCreationMotifAbsenceEleve : uint8_t {
  OCMAE_Utilisateur,
  OCMAE_Expl_Infirmerie,
  OCMAE_Expl_MaladieAvecCertificat,
  OCMAE_Expl_MaladieSansCertificat,
  OCMAE_Expl_RDVMedicalExterieur,
  OCMAE_Expl_VisiteMedicale,
  OCMAE_Expl_ConvocationAdministrative,
  OCMAE_Expl_Divers,
  OCMAE_Expl_ExclusionTemporaire,
  OCMAE_Expl_ProblemeDeTransport,
  OCMAE_Expl_RaisonFamilliale,
  OCMAE_Expl_RDVAssistanteSociale,
  OCMAE_Expl_RDVCOP,
  OCMAE_Expl_ReunionAutre,
  OCMAE_Expl_ReunionDelegues,
  OCMAE_Expl_ReunionFSE,
  OCMAE_Expl_SansExcuses,
  OCMAE_Expl_SortieScolaire,
  OCMAE_Expl_StageEntreprise,
  OCMAE_Expl_MotifNonEncoreConnu
};
TS_DECRIRE_ENUM(TypeOrigineCreationMotifAbsenceEleve, OCMAE_Utilisateur, OCMAE_Expl_Infirmerie,
                OCMAE_Expl_MaladieAvecCertificat, OCMAE_Expl_MaladieSansCertificat,
                OCMAE_Expl_RDVMedicalExterieur, OCMAE_Expl_VisiteMedicale,
                OCMAE_Expl_ConvocationAdministrative, OCMAE_Expl_Divers,
                OCMAE_Expl_ExclusionTemporaire, OCMAE_Expl_ProblemeDeTransport,
                OCMAE_Expl_RaisonFamilliale, OCMAE_Expl_RDVAssistanteSociale, OCMAE_Expl_RDVCOP,
                OCMAE_Expl_ReunionAutre, OCMAE_Expl_ReunionDelegues, OCMAE_Expl_ReunionFSE,
                OCMAE_Expl_SansExcuses, OCMAE_Expl_SortieScolaire, OCMAE_Expl_StageEntreprise,
                OCMAE_Expl_MotifNonEncoreConnu)
struct TypeMotifAbsenceEleve {
  uint32_t Ident = 0;
  TypeOrigineCreationMotifAbsenceEleve OrigineCreation = OCMAE_Utilisateur;
  UString Code;
  UString Libelle;
  TColor Couleur = 0;
  bool Sante = false;
  bool Recevable = false;
  bool HorsEtablissement = false;
  uint32_t NumeroLettreType = 0;
  bool Dispense = false;
  uint32_t NumeroSMSType = 0;
  bool ADispositionParents = false;
};
TS_DECRIRE_RECORD(TypeMotifAbsenceEleve,
                  (Ident, OrigineCreation, Code, Libelle, Couleur, Sante, Recevable, HorsEtablissement,
                   NumeroLettreType, Dispense, NumeroSMSType, ADispositionParents))
TS_TABLE_SCO_CHAMPS(MotifAbsenceEleve)

// The place of an open absence's end.
inline constexpr uint32_t CPlaceFinAbsenceOuverte = 0xFFFFFFFF;

// One absence of a pupil; PlaceFin is CPlaceFinAbsenceOuverte while it is
// open.
enum TypeGenreSignalementAbsence : uint8_t { AucunSignalement, SignalementFamille, SignalementAcademie };
TS_DECRIRE_ENUM(TypeGenreSignalementAbsence, AucunSignalement, SignalementFamille, SignalementAcademie)

struct TypeAbsenceEleve {
  uint32_t Ident = 0;
  uint32_t PlaceFin = 0;
  uint32_t PlaceDebut = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroMotif = 0;
  int32_t DemiJourneesBulletin = 0;
  // A TypeModeCalculDJBulletin: 0 grid's count, 1 computed, 2 entered.
  uint8_t ModeCalculDJBulletin = 0;
  bool CauseSante = false;
  bool MotifRecevable = false;
  bool HorsEtablissement = false;
  bool Reglee = false;
  bool VuVieScolaire = false;
  uint32_t NumeroLettreType = 0;
  uint32_t NumeroLettreTypeEntreprise = 0;
  TDateTime DateEcheance;
  bool EnvoyerLettre = false;
  bool EnvoyerLettreEntreprise = false;
  uint32_t NumeroSMSType = 0;
  bool EnvoyerSMS = false;
  uint32_t NumeroProfesseur = 0;
  TypeGenreSignalementAbsence StatutSignalement = AucunSignalement;
  TDateTime DTSignalementFamille;
  TDateTime DTSignalementAcademie;
  UString Justification;
  uint32_t NumeroMotifParent = 0;
};
TS_DECRIRE_RECORD(TypeAbsenceEleve,
                  (Ident, PlaceFin, PlaceDebut, NumeroEleve, NumeroMotif, DemiJourneesBulletin,
                   ModeCalculDJBulletin, CauseSante, MotifRecevable, HorsEtablissement, Reglee,
                   VuVieScolaire, NumeroLettreType, NumeroLettreTypeEntreprise, DateEcheance,
                   EnvoyerLettre, EnvoyerLettreEntreprise, NumeroSMSType, EnvoyerSMS,
                   NumeroProfesseur, StatutSignalement, DTSignalementFamille,
                   DTSignalementAcademie, Justification, NumeroMotifParent))

class TXiAbsenceEleve : public TXiSco<TypeAbsenceEleve> {
 public:
  TS_CLASSE(TXiAbsenceEleve, TXiSco<TypeAbsenceEleve>)
  TXiAbsenceEleve() = default;

 protected:
  ~TXiAbsenceEleve() override = default;
};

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

// Scoped: OCMR_ and OCNS_ also name the origins of report layouts and of
// support natures.
enum class TypeOrigineCreationMotifRetard : uint8_t {
  OCMR_Utilisateur,
  OCMR_Expl_ConvocationAdministrative,
  OCMR_Expl_Divers,
  OCMR_Expl_ProblemeDeReveil,
  OCMR_Expl_ProblemeDeTransport,
  OCMR_Expl_RaisonFamilliale,
  OCMR_Expl_RDVAssistanteSociale,
  OCMR_Expl_RDVCOP,
  OCMR_Expl_RDVMedecinScolaire,
  OCMR_Expl_RDVMedicalExterieur,
  OCMR_Expl_ReunionAutre,
  OCMR_Expl_ReunionDelegues,
  OCMR_Expl_ReunionFSE,
  OCMR_Expl_SansExcuses,
  OCMR_Expl_MotifNonEncoreConnu
};
TS_DECRIRE_ENUM(TypeOrigineCreationMotifRetard, OCMR_Utilisateur, OCMR_Expl_ConvocationAdministrative,
                OCMR_Expl_Divers, OCMR_Expl_ProblemeDeReveil, OCMR_Expl_ProblemeDeTransport,
                OCMR_Expl_RaisonFamilliale, OCMR_Expl_RDVAssistanteSociale, OCMR_Expl_RDVCOP,
                OCMR_Expl_RDVMedecinScolaire, OCMR_Expl_RDVMedicalExterieur, OCMR_Expl_ReunionAutre,
                OCMR_Expl_ReunionDelegues, OCMR_Expl_ReunionFSE, OCMR_Expl_SansExcuses,
                OCMR_Expl_MotifNonEncoreConnu)
struct TypeMotifRetard {
  uint32_t Ident = 0;
  TypeOrigineCreationMotifRetard OrigineCreation = TypeOrigineCreationMotifRetard::OCMR_Utilisateur;
  UString Code;
  UString Libelle;
  TColor Couleur = 0;
  uint32_t NumeroLettreType = 0;
  uint32_t NumeroSMSType = 0;
  bool Dispense = false;
  bool ADispositionParents = false;
};
TS_DECRIRE_RECORD(TypeMotifRetard,
                  (Ident, OrigineCreation, Code, Libelle, Couleur, NumeroLettreType, NumeroSMSType, Dispense,
                   ADispositionParents))
TS_TABLE_SCO_CHAMPS(MotifRetard)

struct TypeRetard {
  uint32_t Ident = 0;
  uint32_t Place = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroMotif = 0;
  bool Regle = false;
  uint32_t NumeroLettreType = 0;
  bool EnvoyerLettre = false;
  uint32_t NumeroLettreTypeEntreprise = 0;
  bool EnvoyerLettreEntreprise = false;
  TDateTime DateEcheance;
  uint32_t NumeroSMSType = 0;
  bool EnvoyerSMS = false;
  uint32_t Duree = 0;
  uint32_t NumeroProfesseur = 0;
  UString Justification;
  uint32_t NumeroPunition = 0;
  uint32_t NumeroMotifParent = 0;
};
TS_DECRIRE_RECORD(TypeRetard, (Ident, Place, NumeroEleve, NumeroMotif, Regle, NumeroLettreType, EnvoyerLettre, NumeroLettreTypeEntreprise, EnvoyerLettreEntreprise, DateEcheance, NumeroSMSType, EnvoyerSMS, Duree, NumeroProfesseur, Justification, NumeroPunition, NumeroMotifParent))
TS_TABLE_SCO_CHAMPS(Retard)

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
