// The teachers' rights profiles: named sets of rights in the grading
// client, in the teaching and web modes of the school-life product and in
// the timetable product (bytes given by the rights converter), with the
// automatic disconnection. Two profiles are predefined; only a user's
// profile may be modified or deleted (advisory: PeutModifier,
// PeutSupprimer).
//
// The rights records of older base versions come with their conversions to
// the current layout (Convert), which the readers of older stored forms
// call; every field of a converted record that its rules do not set is
// false or 0.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/core/Type_OrigineCreationAutorisationProfesseur.h"

namespace tessaron {

// The largest attached document of a new profile, in both modes.
inline constexpr int32_t CTailleMaxDocJointDefaut = 5000;
// The automatic disconnection delay of a new profile.
inline constexpr uint32_t CDelaiDeconnexionDefaut = 7200;

// These rights are nested both in the grading-client record and in each teaching or web mode
// record, so a change here reaches all three sets of a profile. A fresh instance grants nothing.
struct TypeAutorisationProfPrincipal {
  bool SaisieAppGenerale = false;
  bool ModifAppAutresProfs = false;
  bool ModifPhotoEleve = false;
  bool ImpressionBulletin = false;
  bool SaisieOrientation = false;
  bool ModifierMaquetteReleve = false;
  bool AccesModeConseilDeClasse = false;
  // The one right that the layout before 24 does not have; a converted profile has it false.
  bool ModifDevoirsAutresProfs = false;
};
// The list names the same fields in the same order as the struct. A field added, removed or moved
// above has to be changed here too.
TS_DECRIRE_RECORD(TypeAutorisationProfPrincipal,
                  (SaisieAppGenerale, ModifAppAutresProfs, ModifPhotoEleve, ImpressionBulletin,
                   SaisieOrientation, ModifierMaquetteReleve, AccesModeConseilDeClasse,
                   ModifDevoirsAutresProfs))

struct TypeAutorisationTulvanex {
  // A new profile has four of these booleans on: SaisieNotes, CreationSousService,
  // AccesAssistantSaisie and AccesCorrecteurOrthographique. The others stay false until someone
  // grants them.
  bool SaisieNotes = false;
  bool CreationSousService = false;
  bool AccesOrientation = false;
  bool AccesHistorique = false;
  bool AccesAssistantSaisie = false;
  bool AccesCorrecteurOrthographique = false;
  bool SaisirNiveauA2 = false;
  bool SaisirB2i = false;
  // The only member whose type differs from the layout before 24, and so the reason that layout
  // needs a conversion at all.
  TypeAutorisationProfPrincipal AutProfPrincipal;
};
TS_DECRIRE_RECORD(TypeAutorisationTulvanex,
                  (SaisieNotes, CreationSousService, AccesOrientation, AccesHistorique,
                   AccesAssistantSaisie, AccesCorrecteurOrthographique, SaisirNiveauA2, SaisirB2i,
                   AutProfPrincipal))

struct TypeAutorisationDossier {
  // The older mode records before 24 and 23 embed this same type. Adding a field here therefore
  // changes the description of those older layouts as well as the current one.
  bool AccesDossierVieScolaire = false;
  bool CreerDossierVieScolaire = false;
  bool ModifierDossierVieScolaire = false;
  // False after a conversion from the layout before 21, which has no such right; later layouts
  // carry their value over.
  bool CreerMotifDossierVieScolaire = false;
  // False after a conversion from any older mode record, even when the source record held true.
  bool SaisiePublicationDossierVieScolaire = false;
};
TS_DECRIRE_RECORD(TypeAutorisationDossier,
                  (AccesDossierVieScolaire, CreerDossierVieScolaire, ModifierDossierVieScolaire,
                   CreerMotifDossierVieScolaire, SaisiePublicationDossierVieScolaire))

struct TypeAutorisationAbsence {
  // The three older absence records lead to this one, each by its own Convert. Some fields are
  // copied, others are derived from an older right that covered more.
  bool AccederToutesAbsences = false;
  bool AccederAbsencesSemaineEnCours = false;
  // A count of weeks, unlike the booleans around it. Conversions copy it unchanged, so 2 stays 2,
  // and a new profile has 0.
  uint32_t NbSemainesAvant = 0;
  uint32_t NbSemainesApres = 0;
  bool AccederStatistiqueParClasse = false;
  bool SaisieAbsenceOuverte = false;
  bool SaisieAbsenceDemiPension = false;
  bool AccederDispense = false;
  bool SaisieDispense = false;
  // When a record before 24 is converted, this value is also given to SaisieAppelAbsence and
  // SaisieAppelRetard, which that layout lacks.
  bool AfficherSaisieAppelEtVS = false;
  bool AccederAuxEvenementsAutresCours = false;
  bool SaisieObservation = false;
  bool SaisieObservationAuxParents = false;
  // Held apart from the entry right that follows. The layout before 24 had only the entry right,
  // and its conversion gives both the same value.
  bool AccesDefautCDC = false;
  bool SaisieDefautCDC = false;
  bool SaisieAppelAbsence = false;
  bool SaisieAppelRetard = false;
  // A record from before 23 or 22 comes out with either this display or AfficherSaisieAppelEtVS,
  // not both. One from before 24 stores the two separately and keeps them as they were.
  bool AfficherSaisieAncienAppel = false;
  bool LimiterSaisieSurSesCours = false;
  bool SaisieSimplifieeAncienAppel = false;
  bool SaisieExclusion = false;
  bool SaisieAutrePunition = false;
  bool SaisiePassageInfirmerie = false;
  // A number of days, 0 in a new profile; all three older absence layouts store it and the
  // conversions copy it as it is.
  uint32_t SaisieNbJoursAvant = 0;
};
TS_DECRIRE_RECORD(TypeAutorisationAbsence,
                  (AccederToutesAbsences, AccederAbsencesSemaineEnCours, NbSemainesAvant,
                   NbSemainesApres, AccederStatistiqueParClasse, SaisieAbsenceOuverte,
                   SaisieAbsenceDemiPension, AccederDispense, SaisieDispense,
                   AfficherSaisieAppelEtVS, AccederAuxEvenementsAutresCours, SaisieObservation,
                   SaisieObservationAuxParents, AccesDefautCDC, SaisieDefautCDC, SaisieAppelAbsence,
                   SaisieAppelRetard, AfficherSaisieAncienAppel, LimiterSaisieSurSesCours,
                   SaisieSimplifieeAncienAppel, SaisieExclusion, SaisieAutrePunition,
                   SaisiePassageInfirmerie, SaisieNbJoursAvant))

struct TypeAutorisationPunition {
  // The mode records before 24 and 23 also hold this type, so a new field here alters them too. A
  // new profile has all six rights off.
  bool AccesPunitions = false;
  bool SaisiePunitions = false;
  bool CreerMotif = false;
  bool AccesStatsPunitions = false;
  // This right and the next are missing from the layout before 22 and come out false from it.
  bool AccesPublipostage = false;
  bool PublierPunitions = false;
};
TS_DECRIRE_RECORD(TypeAutorisationPunition,
                  (AccesPunitions, SaisiePunitions, CreerMotif, AccesStatsPunitions,
                   AccesPublipostage, PublierPunitions))

struct TypeAutorisationSanction {
  // Among the older mode records, only the one before 24 shares this type; the three others hold
  // TypeAutorisationSanctionScoAvant23.
  bool AccesSanctions = false;
  bool SaisieSanctions = false;
  bool AccesStatsSanctions = false;
  // Missing from the layout before 23, so a profile converted from it cannot publish sanctions
  // until the right is granted.
  bool PublierSanctions = false;
};
TS_DECRIRE_RECORD(TypeAutorisationSanction,
                  (AccesSanctions, SaisieSanctions, AccesStatsSanctions, PublierSanctions))

struct TypeAutorisationCahierDeTexte {
  // All four older mode records embed this type as it stands and copy it without conversion. A
  // change to its fields changes every one of those layouts, so a new shape calls for a separate
  // older struct first.
  bool SaisieCahierDeTexte = false;
  bool ToutConsulter = false;
  bool JoindreDocument = false;
  // Signed, unlike the other numbers of these records. It is 0 in a cleared record and
  // CTailleMaxDocJointDefaut, that is 5000, in a new profile, together with JoindreDocument.
  int32_t TailleMaxDocJoint = 0;
};
TS_DECRIRE_RECORD(TypeAutorisationCahierDeTexte,
                  (SaisieCahierDeTexte, ToutConsulter, JoindreDocument, TailleMaxDocJoint))

struct TypeAutorisationNet {
  // Shared by the current mode record and the four older ones, so its fields cannot change for one
  // of them alone. A new profile has only AccesActualites on.
  bool AccesLoginEleve = false;
  bool AccesActualites = false;
  bool SaisirActualites = false;
  bool SaisirFournituresScolaires = false;
};
TS_DECRIRE_RECORD(TypeAutorisationNet,
                  (AccesLoginEleve, AccesActualites, SaisirActualites, SaisirFournituresScolaires))

struct TypeAutorisationCompetence {
  // Also shared unchanged with the four older mode records. A new profile has ten of the eighteen
  // rights on: the general one, the nine entry rights from SaisirPilier1 to SaisirEvaluations,
  // without the two on grids.
  bool SaisirCompetences = false;
  bool SaisirPilier1 = false;
  bool SaisirNiveauA2 = false;
  bool SaisirPilier3 = false;
  bool SaisirPilier4 = false;
  bool SaisirPilier5 = false;
  bool SaisirPilier6 = false;
  bool SaisirPilier7 = false;
  bool SaisirPilierPerso = false;
  // The grid rights, and below them the validation, summary and class report rights, stay false in
  // a new profile and have to be granted one by one.
  bool CreerGrille = false;
  bool ModifierGrille = false;
  bool SaisirEvaluations = false;
  bool ValiderItems = false;
  bool ValiderCompetences = false;
  bool AccesRecapitulatif = false;
  bool AccesBilanClasse = false;
  bool ValiderPalier = false;
  bool AccesKIVProfs = false;
};
TS_DECRIRE_RECORD(TypeAutorisationCompetence,
                  (SaisirCompetences, SaisirPilier1, SaisirNiveauA2, SaisirPilier3, SaisirPilier4,
                   SaisirPilier5, SaisirPilier6, SaisirPilier7, SaisirPilierPerso, CreerGrille,
                   ModifierGrille, SaisirEvaluations, ValiderItems, ValiderCompetences,
                   AccesRecapitulatif, AccesBilanClasse, ValiderPalier, AccesKIVProfs))

struct TypeAutorisationStage {
  // The four older mode records embed this type too. No default sets any of its rights, so a new
  // profile has no access to work placements.
  bool ConsulterStage = false;
  // The Limiter fields differ from their neighbours: false, their starting value, is the absence
  // of a restriction and not the refusal of a right.
  bool LimiterConsultEleves = false;
  bool LimiterConsultClasse = false;
  bool SaisieStage = false;
  bool LimiterSaisieEleves = false;
  bool LimiterSaisieClasse = false;
  bool AccesOffreDeStage = false;
  bool SaisieOffreDeStage = false;
  bool AccesSession = false;
  bool SaisieSession = false;
  bool AccesEntreprise = false;
  bool SaisieEntreprise = false;
  bool AccesMaitreDeStage = false;
  bool SaisieMaitreDeStage = false;
  bool SaisieSuivi = false;
  bool PublipostageConvention = false;
  bool ModifierConvention = false;
  bool PublipostageAbsence = false;
};
TS_DECRIRE_RECORD(TypeAutorisationStage,
                  (ConsulterStage, LimiterConsultEleves, LimiterConsultClasse, SaisieStage,
                   LimiterSaisieEleves, LimiterSaisieClasse, AccesOffreDeStage, SaisieOffreDeStage,
                   AccesSession, SaisieSession, AccesEntreprise, SaisieEntreprise,
                   AccesMaitreDeStage, SaisieMaitreDeStage, SaisieSuivi, PublipostageConvention,
                   ModifierConvention, PublipostageAbsence))

struct TypeAutorisationRencontre {
  // Exists only in the current mode record. Neither the defaults nor the conversions touch it, so
  // these rights are false both in a new profile and in a converted one.
  bool AccesMesRencontres = false;
  bool SaisieDesiderataProfMesRencontres = false;
  bool SaisieDureeProfMesRencontres = false;
  bool SaisieIProfMesRencontres = false;
  bool SaisieDRespMesRencontres = false;
  bool SaisieIRespMesRencontres = false;
  bool ConsulterAutresRencontres = false;
  bool ConsulterMonPlanningRencontres = false;
};
TS_DECRIRE_RECORD(TypeAutorisationRencontre,
                  (AccesMesRencontres, SaisieDesiderataProfMesRencontres,
                   SaisieDureeProfMesRencontres, SaisieIProfMesRencontres, SaisieDRespMesRencontres,
                   SaisieIRespMesRencontres, ConsulterAutresRencontres,
                   ConsulterMonPlanningRencontres))

struct TypeAutorisationGestionSemaine {
  // No older mode record has this group. Out of it, the conversions and the defaults set
  // TelechargerKIVIcal and nothing else.
  bool RechercherUneSalle = false;
  bool ReserverUneSalle = false;
  bool RechercherCreneauLibre = false;
  bool ReserverCreneau = false;
  bool ModifierMesCours = false;
  bool AjouterProfMesCours = false;
  bool ModifierSalleMesCours = false;
  bool ModifierMemoMesCours = false;
  bool ModifierMemoPPEquipePedagogique = false;
  bool DeplacerMesCours = false;
  // On in a new profile, along with AccesExportICAL. In a converted one it is on when the source
  // allowed the calendar export, and in every case when the source dates from before 21.
  bool TelechargerKIVIcal = false;
  bool ModificationNonLimiteeAuxSemaines = false;
  // A number of weeks that stays 0 in new and converted profiles, as no rule sets it.
  uint32_t NbSemainesApresModif = 0;
};
TS_DECRIRE_RECORD(TypeAutorisationGestionSemaine,
                  (RechercherUneSalle, ReserverUneSalle, RechercherCreneauLibre, ReserverCreneau,
                   ModifierMesCours, AjouterProfMesCours, ModifierSalleMesCours,
                   ModifierMemoMesCours, ModifierMemoPPEquipePedagogique, DeplacerMesCours,
                   TelechargerKIVIcal, ModificationNonLimiteeAuxSemaines, NbSemainesApresModif))

struct TypeAutorisationModeEnseignant {
  // One instance of this record serves the teaching mode and another the web mode. Both start from
  // the same defaults, to which InitialiserAutorisations adds a few rights that differ.
  bool SaisieNotes = false;
  bool CreationSousService = false;
  bool AccesServiceAutreProfs = false;
  bool MasquerAppreciation = false;
  bool AccesOrientation = false;
  bool AccesDossierEleve = false;
  bool AccesStage = false;
  bool AccesFicheInfirmerie = false;
  // Nested here and in the layouts before 24 and 23; the two oldest layouts spread these rights
  // among the booleans of the mode itself.
  TypeAutorisationDossier AutDossierVieScolaire;
  bool AccesPhotoEleve = false;
  bool AccesHistorique = false;
  bool AccesToutBulletin = false;
  bool AccesAgenda = false;
  bool SaisieAgenda = false;
  bool UniquementMesEvenements = false;
  bool UniquementPublicDEvenements = false;
  bool ModifToutEvenement = false;
  bool AccesMenu = false;
  bool AccesAssistantSaisie = false;
  bool AccesCorrecteurOrthographique = false;
  // The member whose type varies most between layouts: three older forms exist for it, and each
  // older mode record names its own.
  TypeAutorisationAbsence AutAbsence;
  TypeAutorisationPunition AutPunition;
  TypeAutorisationSanction AutSanction;
  TypeAutorisationCahierDeTexte AutCahierDeTexte;
  // The defaults for a mode leave this group all false; AutorisationProfPrincipalParDefaut is the
  // method that fills such a record, and it has to be called separately.
  TypeAutorisationProfPrincipal AutProfPrincipal;
  bool ImportTulvanex = false;
  // Absent from the older mode records and therefore false after a conversion. It is false in a
  // new profile too.
  bool AccesKIVClasses = false;
  bool AutoriserEnvoieMailEtablissement = false;
  bool AutoriserTelechargementClient = false;
  TypeAutorisationNet AutNet;
  bool AccesNotesEtDevoirs = false;
  bool ModifierFicheService = false;
  bool ModifCoefGeneral = false;
  bool AccesTrombinoProf = false;
  bool AccesKIVMesEleves = false;
  bool AccesFicheResponsables = false;
  TypeAutorisationCompetence AutCompetence;
  TypeAutorisationStage AutStage;
  bool AccesExportICAL = false;
  bool ModifierFicheProf = false;
  bool AccesSimulation = false;
  // A new profile has this right in both modes, and a profile converted from before 23 always
  // receives it. From before 24, the stored value is kept.
  bool AccesIdentifiantConnexion = false;
  // On by default only in the web mode. The layout before 24 is the one older layout that stores
  // it; the earlier ones convert to true.
  bool AccesPageAccueil = false;
  bool AccesVacances = false;
  bool AccesKIVSalle = false;
  bool GestionGAEVAutorisee = false;
  bool GestionNonGAEVAutorisee = false;
  // Conversions turn this on for both modes, while a new profile has it in the web mode only.
  bool ActivationIManuelNathan = false;
  // No older layout stores it: a conversion gives it the value of AccesDossierEleve. A new profile
  // has both rights on.
  bool AccesFicheEleve = false;
  bool AccesKIVMonEquipe = false;
  TypeAutorisationRencontre AutRencontres;
  TypeAutorisationGestionSemaine AutGestionSemaine;
};
// The names here follow the struct from SaisieNotes to AutGestionSemaine; keep the two in step,
// nested records included.
TS_DECRIRE_RECORD(TypeAutorisationModeEnseignant,
                  (SaisieNotes, CreationSousService, AccesServiceAutreProfs, MasquerAppreciation,
                   AccesOrientation, AccesDossierEleve, AccesStage, AccesFicheInfirmerie,
                   AutDossierVieScolaire, AccesPhotoEleve, AccesHistorique, AccesToutBulletin,
                   AccesAgenda, SaisieAgenda, UniquementMesEvenements, UniquementPublicDEvenements,
                   ModifToutEvenement, AccesMenu, AccesAssistantSaisie,
                   AccesCorrecteurOrthographique, AutAbsence, AutPunition, AutSanction,
                   AutCahierDeTexte, AutProfPrincipal, ImportTulvanex, AccesKIVClasses,
                   AutoriserEnvoieMailEtablissement, AutoriserTelechargementClient, AutNet,
                   AccesNotesEtDevoirs, ModifierFicheService, ModifCoefGeneral, AccesTrombinoProf,
                   AccesKIVMesEleves, AccesFicheResponsables, AutCompetence, AutStage,
                   AccesExportICAL, ModifierFicheProf, AccesSimulation, AccesIdentifiantConnexion,
                   AccesPageAccueil, AccesVacances, AccesKIVSalle, GestionGAEVAutorisee,
                   GestionNonGAEVAutorisee, ActivationIManuelNathan, AccesFicheEleve,
                   AccesKIVMonEquipe, AutRencontres, AutGestionSemaine))

// --- Older layouts

struct TypeAutorisationProfPrincipalAvant24 {
  // The layout as it was before ModifDevoirsAutresProfs was added. The older mode records use it
  // whatever their version, as does the older grading-client record.
  bool SaisieAppGenerale = false;
  bool ModifAppAutresProfs = false;
  bool ModifPhotoEleve = false;
  bool ImpressionBulletin = false;
  bool SaisieOrientation = false;
  bool ModifierMaquetteReleve = false;
  bool AccesModeConseilDeClasse = false;

  // Copies the seven rights by name; the eighth of the current record keeps its initial false.
  TypeAutorisationProfPrincipal Convert() const;
};
// Lists the older fields only. It describes data in the old form, so a new right belongs in the
// current record and not here.
TS_DECRIRE_RECORD(TypeAutorisationProfPrincipalAvant24,
                  (SaisieAppGenerale, ModifAppAutresProfs, ModifPhotoEleve, ImpressionBulletin,
                   SaisieOrientation, ModifierMaquetteReleve, AccesModeConseilDeClasse))

struct TypeAutorisationTulvanexAvant24 {
  bool SaisieNotes = false;
  bool CreationSousService = false;
  bool AccesOrientation = false;
  bool AccesHistorique = false;
  bool AccesAssistantSaisie = false;
  bool AccesCorrecteurOrthographique = false;
  bool SaisirNiveauA2 = false;
  bool SaisirB2i = false;
  // Keeps the older type, so that this record as a whole matches what was stored before 24.
  TypeAutorisationProfPrincipalAvant24 AutProfPrincipal;

  // Carries the eight booleans over and hands the nested record to its own Convert, so the rule
  // for the right it lacks is written in one place.
  TypeAutorisationTulvanex Convert() const;
};
TS_DECRIRE_RECORD(TypeAutorisationTulvanexAvant24,
                  (SaisieNotes, CreationSousService, AccesOrientation, AccesHistorique,
                   AccesAssistantSaisie, AccesCorrecteurOrthographique, SaisirNiveauA2, SaisirB2i,
                   AutProfPrincipal))

struct TypeNetAutorisationPunitionScoAvant22 {
  // Used by the mode records before 22 and 21; from the layout before 23 on, the mode records hold
  // the current type directly.
  bool AccesPunitions = false;
  bool SaisiePunitions = false;
  bool CreerMotif = false;
  bool AccesStatsPunitions = false;

  // The two rights on mail merge and publication have no source here and stay false in the result.
  TypeAutorisationPunition Convert() const;
};
TS_DECRIRE_RECORD(TypeNetAutorisationPunitionScoAvant22,
                  (AccesPunitions, SaisiePunitions, CreerMotif, AccesStatsPunitions))

struct TypeAutorisationSanctionScoAvant23 {
  // Its name says 23, but the mode records before 22 and 21 use it as well, since the sanction
  // rights have the same form in all three.
  bool AccesSanctions = false;
  bool SaisieSanctions = false;
  bool AccesStatsSanctions = false;

  // Leaves PublierSanctions false, the one current right this layout cannot supply.
  TypeAutorisationSanction Convert() const;
};
TS_DECRIRE_RECORD(TypeAutorisationSanctionScoAvant23,
                  (AccesSanctions, SaisieSanctions, AccesStatsSanctions))

struct TypeAutorisationAbsenceQrvAvant24 {
  // Has 21 fields against 24 in the current record; the three missing ones are derived from fields
  // that are here, not left false.
  bool AccederToutesAbsences = false;
  bool AccederAbsencesSemaineEnCours = false;
  uint32_t NbSemainesAvant = 0;
  uint32_t NbSemainesApres = 0;
  bool AccederStatistiqueParClasse = false;
  bool SaisieAbsenceOuverte = false;
  bool SaisieAbsenceDemiPension = false;
  bool AccederDispense = false;
  bool SaisieDispense = false;
  bool AfficherSaisieAppelEtVS = false;
  bool AccederAuxEvenementsAutresCours = false;
  bool SaisieObservation = false;
  bool SaisieObservationAuxParents = false;
  // Stands for both entering and consulting in this layout, so the conversion copies it into
  // SaisieDefautCDC and AccesDefautCDC.
  bool SaisieDefautCDC = false;
  bool AfficherSaisieAncienAppel = false;
  bool LimiterSaisieSurSesCours = false;
  bool SaisieSimplifieeAncienAppel = false;
  bool SaisieExclusion = false;
  bool SaisieAutrePunition = false;
  bool SaisiePassageInfirmerie = false;
  uint32_t SaisieNbJoursAvant = 0;

  // Mostly a copy by name. A profile with AfficherSaisieAppelEtVS and SaisieDefautCDC true gains
  // SaisieAppelAbsence, SaisieAppelRetard and AccesDefautCDC.
  TypeAutorisationAbsence Convert() const;
};
TS_DECRIRE_RECORD(TypeAutorisationAbsenceQrvAvant24,
                  (AccederToutesAbsences, AccederAbsencesSemaineEnCours, NbSemainesAvant,
                   NbSemainesApres, AccederStatistiqueParClasse, SaisieAbsenceOuverte,
                   SaisieAbsenceDemiPension, AccederDispense, SaisieDispense,
                   AfficherSaisieAppelEtVS, AccederAuxEvenementsAutresCours, SaisieObservation,
                   SaisieObservationAuxParents, SaisieDefautCDC, AfficherSaisieAncienAppel,
                   LimiterSaisieSurSesCours, SaisieSimplifieeAncienAppel, SaisieExclusion,
                   SaisieAutrePunition, SaisiePassageInfirmerie, SaisieNbJoursAvant))

struct TypeAutorisationAbsenceQrvAvant23 {
  // The field order differs from the later layout: SaisieNbJoursAvant, for instance, sits near the
  // top here and at the end there. Conversions go by name, so the order only matters to the list
  // below.
  bool AccederToutesAbsences = false;
  bool AccederAbsencesSemaineEnCours = false;
  uint32_t NbSemainesAvant = 0;
  uint32_t NbSemainesApres = 0;
  // Has no field of its own in the later layouts. The conversion reads it to decide which of the
  // two roll call displays the profile receives.
  bool AutoriserSaisie = false;
  uint32_t SaisieNbJoursAvant = 0;
  bool AccederStatistiqueParClasse = false;
  bool SaisirAbsenceHorsDeSesCours = false;
  bool SaisieAbsenceOuverte = false;
  bool SaisieSimplifiee = false;
  bool SaisieObservation = false;
  bool SaisiePassageInfirmerie = false;
  bool SaisieDefautCDC = false;
  bool SaisieObservationAuxParents = false;
  // This field and the next have no counterpart in the current absence record, so their values end
  // with the conversion.
  bool AfficherSaisieCreneau = false;
  bool AfficherSaisieJournee = false;
  bool SaisieExclusion = false;
  bool SaisieAutrePunition = false;
  bool SaisieAbsenceDemiPension = false;
  bool AccederDispense = false;
  bool SaisieDispense = false;

  // Shares its rules with the layout before 22 through one template in the source file, so a
  // change made for one of them reaches the other.
  TypeAutorisationAbsence Convert() const;
};
TS_DECRIRE_RECORD(TypeAutorisationAbsenceQrvAvant23,
                  (AccederToutesAbsences, AccederAbsencesSemaineEnCours, NbSemainesAvant,
                   NbSemainesApres, AutoriserSaisie, SaisieNbJoursAvant,
                   AccederStatistiqueParClasse, SaisirAbsenceHorsDeSesCours, SaisieAbsenceOuverte,
                   SaisieSimplifiee, SaisieObservation, SaisiePassageInfirmerie, SaisieDefautCDC,
                   SaisieObservationAuxParents, AfficherSaisieCreneau, AfficherSaisieJournee,
                   SaisieExclusion, SaisieAutrePunition, SaisieAbsenceDemiPension, AccederDispense,
                   SaisieDispense))

struct TypeAutorisationAbsenceQrvAvant22 {
  // Thirteen fields, the smallest of the absence layouts. The mode records before 22 and before 21
  // both hold it.
  bool AccederToutesAbsences = false;
  bool AccederAbsencesSemaineEnCours = false;
  uint32_t NbSemainesAvant = 0;
  uint32_t NbSemainesApres = 0;
  bool AutoriserSaisie = false;
  uint32_t SaisieNbJoursAvant = 0;
  bool AccederStatistiqueParClasse = false;
  bool SaisirAbsenceHorsDeSesCours = false;
  bool SaisieAbsenceOuverte = false;
  bool SaisieSimplifiee = false;
  bool SaisieExclusion = false;
  bool SaisieAutrePunition = false;
  bool SaisieAbsenceDemiPension = false;

  // The exemption rights and SaisiePassageInfirmerie do not exist in this layout and come out
  // false; the rest follows the rules of the layout before 23.
  TypeAutorisationAbsence Convert() const;
};
TS_DECRIRE_RECORD(TypeAutorisationAbsenceQrvAvant22,
                  (AccederToutesAbsences, AccederAbsencesSemaineEnCours, NbSemainesAvant,
                   NbSemainesApres, AutoriserSaisie, SaisieNbJoursAvant,
                   AccederStatistiqueParClasse, SaisirAbsenceHorsDeSesCours, SaisieAbsenceOuverte,
                   SaisieSimplifiee, SaisieExclusion, SaisieAutrePunition,
                   SaisieAbsenceDemiPension))

struct TypeAutorisationModeEnseignantAvant24 {
  bool SaisieNotes = false;
  bool CreationSousService = false;
  bool AccesServiceAutreProfs = false;
  bool MasquerAppreciation = false;
  bool AccesOrientation = false;
  bool AccesDossierEleve = false;
  bool AccesStage = false;
  bool AccesFicheInfirmerie = false;
  // Already the current type, but its publication right is cleared when the mode record is
  // converted.
  TypeAutorisationDossier AutDossierVieScolaire;
  bool AccesPhotoEleve = false;
  bool AccesHistorique = false;
  bool AccesToutBulletin = false;
  bool AccesAgenda = false;
  bool SaisieAgenda = false;
  bool UniquementMesEvenements = false;
  bool UniquementPublicDEvenements = false;
  bool ModifToutEvenement = false;
  bool AccesMenu = false;
  bool AccesAssistantSaisie = false;
  bool AccesCorrecteurOrthographique = false;
  // Together with AutProfPrincipal, the only nested member here whose type is not the current one.
  TypeAutorisationAbsenceQrvAvant24 AutAbsence;
  TypeAutorisationPunition AutPunition;
  TypeAutorisationSanction AutSanction;
  TypeAutorisationCahierDeTexte AutCahierDeTexte;
  TypeAutorisationProfPrincipalAvant24 AutProfPrincipal;
  bool ImportTulvanex = false;
  // The current mode record has no such field, so the value is dropped on conversion, here and in
  // the three layouts below.
  bool DeciderReceptionMailParents = false;
  bool AutoriserEnvoieMailEtablissement = false;
  bool AutoriserTelechargementClient = false;
  TypeAutorisationNet AutNet;
  bool AccesNotesEtDevoirs = false;
  bool ModifierFicheService = false;
  bool ModifCoefGeneral = false;
  bool AccesTrombinoProf = false;
  bool AccesKIVMesEleves = false;
  bool AccesFicheResponsables = false;
  TypeAutorisationCompetence AutCompetence;
  TypeAutorisationStage AutStage;
  bool AccesExportICAL = false;
  bool ModifierFicheProf = false;
  bool AccesSimulation = false;
  bool AccesIdentifiantConnexion = false;
  bool AccesPageAccueil = false;
  bool AccesVacances = false;
  bool AccesKIVSalle = false;
  bool GestionGAEVAutorisee = false;

  // The four older mode records go through the same template. This one asks for no forced rights
  // on connection, home page or holidays, because it stores all three.
  TypeAutorisationModeEnseignant Convert() const;
};
TS_DECRIRE_RECORD(TypeAutorisationModeEnseignantAvant24,
                  (SaisieNotes, CreationSousService, AccesServiceAutreProfs, MasquerAppreciation,
                   AccesOrientation, AccesDossierEleve, AccesStage, AccesFicheInfirmerie,
                   AutDossierVieScolaire, AccesPhotoEleve, AccesHistorique, AccesToutBulletin,
                   AccesAgenda, SaisieAgenda, UniquementMesEvenements, UniquementPublicDEvenements,
                   ModifToutEvenement, AccesMenu, AccesAssistantSaisie,
                   AccesCorrecteurOrthographique, AutAbsence, AutPunition, AutSanction,
                   AutCahierDeTexte, AutProfPrincipal, ImportTulvanex, DeciderReceptionMailParents,
                   AutoriserEnvoieMailEtablissement, AutoriserTelechargementClient, AutNet,
                   AccesNotesEtDevoirs, ModifierFicheService, ModifCoefGeneral, AccesTrombinoProf,
                   AccesKIVMesEleves, AccesFicheResponsables, AutCompetence, AutStage,
                   AccesExportICAL, ModifierFicheProf, AccesSimulation, AccesIdentifiantConnexion,
                   AccesPageAccueil, AccesVacances, AccesKIVSalle, GestionGAEVAutorisee))

struct TypeAutorisationModeEnseignantAvant23 {
  bool SaisieNotes = false;
  bool CreationSousService = false;
  bool AccesServiceAutreProfs = false;
  bool MasquerAppreciation = false;
  bool AccesOrientation = false;
  bool AccesDossierEleve = false;
  bool AccesStage = false;
  bool AccesFicheInfirmerie = false;
  TypeAutorisationDossier AutDossierVieScolaire;
  bool AccesPhotoEleve = false;
  bool AccesHistorique = false;
  bool AccesToutBulletin = false;
  bool AccesAgenda = false;
  bool SaisieAgenda = false;
  bool UniquementMesEvenements = false;
  bool UniquementPublicDEvenements = false;
  bool ModifToutEvenement = false;
  bool AccesMenu = false;
  bool AccesAssistantSaisie = false;
  bool AccesCorrecteurOrthographique = false;
  // The type that sets this layout apart from the one before 24, with AutSanction; the punishment
  // rights are already in their current form.
  TypeAutorisationAbsenceQrvAvant23 AutAbsence;
  TypeAutorisationPunition AutPunition;
  TypeAutorisationSanctionScoAvant23 AutSanction;
  TypeAutorisationCahierDeTexte AutCahierDeTexte;
  TypeAutorisationProfPrincipalAvant24 AutProfPrincipal;
  bool ImportTulvanex = false;
  bool DeciderReceptionMailParents = false;
  bool AutoriserEnvoieMailEtablissement = false;
  bool AutoriserTelechargementClient = false;
  TypeAutorisationNet AutNet;
  bool AccesNotesEtDevoirs = false;
  bool ModifierFicheService = false;
  bool ModifCoefGeneral = false;
  bool AccesTrombinoProf = false;
  bool AccesKIVMesEleves = false;
  bool AccesFicheResponsables = false;
  TypeAutorisationCompetence AutCompetence;
  TypeAutorisationStage AutStage;
  bool AccesExportICAL = false;
  bool ModifierFicheProf = false;
  bool AccesSimulation = false;
  // Stored here, as is AccesVacances, but the conversion sets both to true whatever they hold.
  // AccesPageAccueil, which this layout lacks, becomes true too.
  bool AccesIdentifiantConnexion = false;
  bool AccesVacances = false;

  // Unlike the layout before 24, grants the connection, home page and holiday rights outright.
  TypeAutorisationModeEnseignant Convert() const;
};
TS_DECRIRE_RECORD(TypeAutorisationModeEnseignantAvant23,
                  (SaisieNotes, CreationSousService, AccesServiceAutreProfs, MasquerAppreciation,
                   AccesOrientation, AccesDossierEleve, AccesStage, AccesFicheInfirmerie,
                   AutDossierVieScolaire, AccesPhotoEleve, AccesHistorique, AccesToutBulletin,
                   AccesAgenda, SaisieAgenda, UniquementMesEvenements, UniquementPublicDEvenements,
                   ModifToutEvenement, AccesMenu, AccesAssistantSaisie,
                   AccesCorrecteurOrthographique, AutAbsence, AutPunition, AutSanction,
                   AutCahierDeTexte, AutProfPrincipal, ImportTulvanex, DeciderReceptionMailParents,
                   AutoriserEnvoieMailEtablissement, AutoriserTelechargementClient, AutNet,
                   AccesNotesEtDevoirs, ModifierFicheService, ModifCoefGeneral, AccesTrombinoProf,
                   AccesKIVMesEleves, AccesFicheResponsables, AutCompetence, AutStage,
                   AccesExportICAL, ModifierFicheProf, AccesSimulation, AccesIdentifiantConnexion,
                   AccesVacances))

struct TypeAutorisationModeEnseignantAvant22 {
  bool SaisieNotes = false;
  bool CreationSousService = false;
  bool AccesServiceAutreProfs = false;
  bool MasquerAppreciation = false;
  bool AccesOrientation = false;
  bool AccesDossierEleve = false;
  bool AccesStage = false;
  bool AccesFicheInfirmerie = false;
  // These four booleans were later gathered into TypeAutorisationDossier. Their names are the same
  // as in that record, which the conversion relies on for the last of them.
  bool AccesDossierVieScolaire = false;
  bool CreerDossierVieScolaire = false;
  bool ModifierDossierVieScolaire = false;
  bool CreerMotifDossierVieScolaire = false;
  bool AccesPhotoEleve = false;
  bool AccesHistorique = false;
  bool AccesToutBulletin = false;
  bool AccesAgenda = false;
  bool SaisieAgenda = false;
  bool UniquementMesEvenements = false;
  bool UniquementPublicDEvenements = false;
  bool ModifToutEvenement = false;
  bool AccesMenu = false;
  bool AccesAssistantSaisie = false;
  bool AccesCorrecteurOrthographique = false;
  // This member and the next two are all in older forms, so a conversion of this mode record calls
  // four nested conversions, counting AutProfPrincipal.
  TypeAutorisationAbsenceQrvAvant22 AutAbsence;
  TypeNetAutorisationPunitionScoAvant22 AutPunition;
  TypeAutorisationSanctionScoAvant23 AutSanction;
  TypeAutorisationCahierDeTexte AutCahierDeTexte;
  TypeAutorisationProfPrincipalAvant24 AutProfPrincipal;
  bool ImportTulvanex = false;
  bool DeciderReceptionMailParents = false;
  bool AutoriserEnvoieMailEtablissement = false;
  bool AutoriserTelechargementClient = false;
  TypeAutorisationNet AutNet;
  bool AccesNotesEtDevoirs = false;
  bool ModifierFicheService = false;
  bool ModifCoefGeneral = false;
  bool AccesTrombinoProf = false;
  bool AccesKIVMesEleves = false;
  bool AccesFicheResponsables = false;
  TypeAutorisationCompetence AutCompetence;
  TypeAutorisationStage AutStage;
  bool AccesExportICAL = false;
  bool ModifierFicheProf = false;
  // Copied when present; the layout before 21 does not have it and converts to false.
  bool AccesSimulation = false;

  // Gathers the loose file rights into the nested record, then applies the same forced rights as
  // the layout before 23.
  TypeAutorisationModeEnseignant Convert() const;
};
TS_DECRIRE_RECORD(TypeAutorisationModeEnseignantAvant22,
                  (SaisieNotes, CreationSousService, AccesServiceAutreProfs, MasquerAppreciation,
                   AccesOrientation, AccesDossierEleve, AccesStage, AccesFicheInfirmerie,
                   AccesDossierVieScolaire, CreerDossierVieScolaire, ModifierDossierVieScolaire,
                   CreerMotifDossierVieScolaire, AccesPhotoEleve, AccesHistorique,
                   AccesToutBulletin, AccesAgenda, SaisieAgenda, UniquementMesEvenements,
                   UniquementPublicDEvenements, ModifToutEvenement, AccesMenu, AccesAssistantSaisie,
                   AccesCorrecteurOrthographique, AutAbsence, AutPunition, AutSanction,
                   AutCahierDeTexte, AutProfPrincipal, ImportTulvanex, DeciderReceptionMailParents,
                   AutoriserEnvoieMailEtablissement, AutoriserTelechargementClient, AutNet,
                   AccesNotesEtDevoirs, ModifierFicheService, ModifCoefGeneral, AccesTrombinoProf,
                   AccesKIVMesEleves, AccesFicheResponsables, AutCompetence, AutStage,
                   AccesExportICAL, ModifierFicheProf, AccesSimulation))

struct TypeNetAutorisationModeEnseignantAvant21 {
  bool SaisieNotes = false;
  bool CreationSousService = false;
  bool AccesServiceAutreProfs = false;
  bool MasquerAppreciation = false;
  bool AccesOrientation = false;
  bool AccesDossierEleve = false;
  bool AccesStage = false;
  bool AccesFicheInfirmerie = false;
  // Three file rights where the layout before 22 has four: the right to create a reason is missing
  // and ends false.
  bool AccesDossierVieScolaire = false;
  bool CreerDossierVieScolaire = false;
  bool ModifierDossierVieScolaire = false;
  bool AccesPhotoEleve = false;
  bool AccesHistorique = false;
  bool AccesToutBulletin = false;
  bool AccesAgenda = false;
  // Follows AccesAgenda directly: the four finer agenda rights that later layouts place between
  // the two are not in this one.
  bool AccesMenu = false;
  bool AccesAssistantSaisie = false;
  bool AccesCorrecteurOrthographique = false;
  TypeAutorisationAbsenceQrvAvant22 AutAbsence;
  TypeNetAutorisationPunitionScoAvant22 AutPunition;
  TypeAutorisationSanctionScoAvant23 AutSanction;
  TypeAutorisationCahierDeTexte AutCahierDeTexte;
  TypeAutorisationProfPrincipalAvant24 AutProfPrincipal;
  bool ImportTulvanex = false;
  bool DeciderReceptionMailParents = false;
  TypeAutorisationNet AutNet;
  bool AccesNotesEtDevoirs = false;
  bool ModifierFicheService = false;
  bool ModifCoefGeneral = false;
  bool AccesTrombinoProf = false;
  bool AccesKIVMesEleves = false;
  bool AccesFicheResponsables = false;
  TypeAutorisationCompetence AutCompetence;
  TypeAutorisationStage AutStage;
  // The conversion does not consult this value, as the calendar export rules apply to every record
  // of this layout.
  bool AccesExportICAL = false;
  bool ModifierFicheProf = false;

  // The only conversion that treats the calendar export as allowed in advance, so
  // TelechargerKIVIcal is true in every result.
  TypeAutorisationModeEnseignant Convert() const;
};
TS_DECRIRE_RECORD(TypeNetAutorisationModeEnseignantAvant21,
                  (SaisieNotes, CreationSousService, AccesServiceAutreProfs, MasquerAppreciation,
                   AccesOrientation, AccesDossierEleve, AccesStage, AccesFicheInfirmerie,
                   AccesDossierVieScolaire, CreerDossierVieScolaire, ModifierDossierVieScolaire,
                   AccesPhotoEleve, AccesHistorique, AccesToutBulletin, AccesAgenda, AccesMenu,
                   AccesAssistantSaisie, AccesCorrecteurOrthographique, AutAbsence, AutPunition,
                   AutSanction, AutCahierDeTexte, AutProfPrincipal, ImportTulvanex,
                   DeciderReceptionMailParents, AutNet, AccesNotesEtDevoirs, ModifierFicheService,
                   ModifCoefGeneral, AccesTrombinoProf, AccesKIVMesEleves, AccesFicheResponsables,
                   AutCompetence, AutStage, AccesExportICAL, ModifierFicheProf))

// --- The profile

struct TypeAutorisationProfesseur {
  // Kept by InitialiserAutorisations, like the origin and the label, so a profile can be reset to
  // its defaults without losing its identity.
  uint32_t Ident = 0;
  // Decides three things: whether the row may be modified or deleted, whether it enters the index
  // of origins, and which timetable rights the converter is asked for. The default is the user's,
  // the only one open to changes.
  TypeOrigineCreationAutorisationProfesseur OrigineCreation = OCAPr_Utilisateur;
  UString Libelle;  // unique
  // The three sets are independent: granting SaisieNotes in one leaves the two others as they are.
  TypeAutorisationTulvanex AutTulvanex;
  TypeAutorisationModeEnseignant AutModeEnseignant;
  // The web mode, with the same type as the teaching mode. By default it lacks photos,
  // sub-services and the spelling checker, and has the client download, home page and holiday
  // rights.
  TypeAutorisationModeEnseignant AutInternet;
  // The byte form of the timetable-product rights; empty without converter,
  // which must grant no right where rights are read.
  std::vector<uint8_t> AutKiv;
  // Set to true in a new profile even when AutKiv is empty, so it does not tell whether any bytes
  // are present.
  bool AutKivActif = false;
  // Off in a new profile, while DelaiDeconnexion is already filled, so the delay has to be read
  // together with this field.
  bool DeconnexionAuto = false;
  uint32_t DelaiDeconnexion = 0;
};
// Covers the whole profile, the byte form in AutKiv included; a new field of the struct has to be
// named here as well.
TS_DECRIRE_RECORD(TypeAutorisationProfesseur,
                  (Ident, OrigineCreation, Libelle, AutTulvanex, AutModeEnseignant, AutInternet,
                   AutKiv, AutKivActif, DeconnexionAuto, DelaiDeconnexion))

class TXiAutorisationProfesseur_Base : public TXiSco<TypeAutorisationProfesseur> {
 public:
  // The second argument must stay the direct parent of the class, as in the same line of the class
  // below.
  TS_CLASSE(TXiAutorisationProfesseur_Base, TXiSco<TypeAutorisationProfesseur>)
  TXiAutorisationProfesseur_Base() = default;
  // The mode of a row in the index of origins.
  virtual TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeAutorisationProfesseur& AEnregistrement) const = 0;

 protected:
  // Being protected, it prevents code outside the class and its descendants from deleting a table
  // directly or declaring one as a local variable.
  ~TXiAutorisationProfesseur_Base() override = default;
};

// The concrete table of teachers' profiles. The constructor creates two indexes, on the label and
// on the origin; the index of origins holds only the predefined rows, thanks to the filter. The
// static methods fill rights records without needing a table, which lets other code prepare a
// record before it is inserted.
class TXiAutorisationProfesseur : public TXiAutorisationProfesseur_Base {
 public:
  TS_CLASSE(TXiAutorisationProfesseur, TXiAutorisationProfesseur_Base)
  TXiAutorisationProfesseur();

  // The cleared record, then InitialiserAutorisations.
  void ValeursParDefaut(TypeAutorisationProfesseur& AEnregistrement) override;
  // The two predefined profiles are unique; a user's is left out.
  TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeAutorisationProfesseur& AEnregistrement) const override;
  // True only for an existing user's profile.
  bool PeutModifier(uint32_t ANumero) override;
  // The same test as PeutModifier: false for an unknown number or a predefined profile, then the
  // inherited answer. Keep the two in agreement when a new origin is added.
  bool PeutSupprimer(uint32_t ANumero) override;

  // Gives the pointer set by the constructor; the table keeps its own copy and the caller can use
  // the index but not replace it.
  TIndexComparaison_* IndexLibelle() const { return FIndexLibelle; }
  TIndexComparaison_* IndexOrigineCreation() const { return FIndexOrigineCreation; }

  // Finds a predefined profile by its origin, so it does not depend on a label that could be
  // changed. Not const, unlike the index accessors.
  uint32_t GetNumeroAutorisationProfil1() { return GetNumeroStd(OCAPr_Pre_Profil1); }
  uint32_t GetNumeroAutorisationProfil2() { return GetNumeroStd(OCAPr_Pre_Profil2); }

  // Replaces the whole record passed in. Five rights end true; those on other teachers'
  // assessments and homework, and on the report template, end false.
  static void AutorisationProfPrincipalParDefaut(TypeAutorisationProfPrincipal& AAutorisation);
  // Also replaces the whole record, and gives the part common to both modes. Called on a record
  // already adjusted, it undoes the adjustments.
  static void AutorisationModeEnseignantParDefaut(TypeAutorisationModeEnseignant& AAutorisation);
  // The rights of a new profile, the timetable-product rights asked of the
  // converter for the record's origin (empty without converter); Ident,
  // OrigineCreation and Libelle are kept.
  static void InitialiserAutorisations(TypeAutorisationProfesseur& AEnregistrement);

 protected:
  ~TXiAutorisationProfesseur() override = default;

 private:
  // Neither pointer has an initial value here, so every constructor must assign both before an
  // accessor is called.
  TIndexComparaison_* FIndexLibelle;
  TIndexComparaison_* FIndexOrigineCreation;
};

}  // namespace tessaron
