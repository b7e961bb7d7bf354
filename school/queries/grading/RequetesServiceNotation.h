// The grading-service queries: the services a pupil follows over dates, the
// assessment attachment that applies to a pupil, whether a service is
// active or closed in a period, the grading period of a date or of a class,
// the levels of a service, and whether a service holds data of pupils
// outside a group. Reads only; numbers that name no record give 0, false or
// empty. TRequetesPeriodeNotation only holds its tables for its users;
// TRequetesVisuServiceNotation names a service in messages.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "database/BaseXi.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Ensembles.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"

namespace tessaron {

struct IParametresAnnee;
struct IParametresBrevet;
class TRequetesEleve;
class TRequetesGroupe;
class TXiAppreciation;
class TXiAppreciationAnnuelle;
class TXiClasse;
class TXiExamenScolaire;
class TXiEleve;
class TXiEvaluation;
class TXiGroupe;
class TXiMatiere;
class TXiMetaMatiere;
class TXiNiveau;
class TXiRelationEvaluationEleve;
class TXiRelationPeriodeNotationClasse;
class TXiSessionConseil;
class TXiSousMatiere;
class TRequetesVisuClasse;
class TRequetesVisuGroupe;

// What TRequetesServiceNotation reads; any may be null (its answers are then
// 0, false or empty).
struct TTablesServiceNotation {
  const IParametresAnnee* Annee = nullptr;
  const IParametresBrevet* Brevet = nullptr;
  TXiClasse* Classes = nullptr;
  TXiNiveau* Niveaux = nullptr;
  TXiMatiere* Matieres = nullptr;
  TXiSousMatiere* SousMatieres = nullptr;
  TXiMetaMatiere* MetaMatieres = nullptr;
  TXiEleve* Eleves = nullptr;
  TXiExamenScolaire* Examens = nullptr;
  TXiService* Services = nullptr;
  TXiPeriodeNotation* Periodes = nullptr;
  TXiRelationPeriodeNotationClasse* PeriodesClasses = nullptr;
  TXiRelationPeriodeNotationService* PeriodesServices = nullptr;
  TXiRelationNiveauPeriodeNotation* PeriodesNiveaux = nullptr;
  TXiRelationNiveauMetaMatiere* NiveauxMetaMatieres = nullptr;
  TXiRelationProfMetaMatiere* ProfesseursMetaMatieres = nullptr;
  TXiRelationMetaMatiereEleve* ElevesMetaMatieres = nullptr;
  TXiDevoir* Devoirs = nullptr;
  TXiRelationDevoirService* DevoirsServices = nullptr;
  TXiNoteDEleve* Notes = nullptr;
  TXiEvaluation* Evaluations = nullptr;
  TXiRelationEvaluationEleve* EvaluationsEleves = nullptr;
  TXiAppreciation* Appreciations = nullptr;
  TXiAppreciationAnnuelle* AppreciationsAnnuelles = nullptr;
  TRequetesEleve* RequetesEleve = nullptr;
  TRequetesGroupe* RequetesGroupe = nullptr;
};

class TRequetesServiceNotation : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesServiceNotation, TRequetesXi)
  explicit TRequetesServiceNotation(const TTablesServiceNotation& ATables) : F(ATables) {}

  // --- Pupils and services.
  // The whole-class services of the pupil's classes in the span and, for
  // each group he belongs to while in a class, that group's part services
  // for the class; a whole-group service never. With ASansHistoireDesArts
  // and the exam parameters' mask set, the history-of-arts services are
  // left out.
  TypeEnsembleCardinal EnsembleServicesDeLEleve(uint32_t AEleve, bool ASansHistoireDesArts,
                                                TDateTime ADebut, TDateTime AFin);
  // With AAvecParties and a whole-group service: any of its part services.
  bool EstServiceDeLEleve(uint32_t AService, uint32_t AEleve, bool AAvecParties,
                          bool ASansHistoireDesArts, TDateTime ADebut, TDateTime AFin);
  // Over the school year, history of arts left out: his subject services
  // not attached to another, of the meta-subject (and of the class when
  // given), a part service counted as its whole-group service.
  TypeEnsembleCardinal EnsembleServicesDeLEleveDansMetaMatiere(uint32_t AEleve,
                                                               uint32_t AMetaMatiere,
                                                               uint32_t AClasse);
  // Over the school year, in the order of EnsembleServicesDeLEleve.
  std::vector<uint32_t> ListerServicesDeLangueVivanteDeLEleve(uint32_t AEleve);
  // The class's pupils, those of the class within the group for a part
  // service, the group's for a whole-group service.
  TypeEnsembleCardinal EnsembleElevesDuService(uint32_t AService, TDateTime ADebut, TDateTime AFin);
  TypeEnsembleCardinal EnsembleExamensDesElevesDuService(uint32_t AService);
  // One of its pupils of the year follows the physical-education
  // meta-subject through the service's subject.
  bool ServiceSuiviEnEPSParUnEleve(uint32_t AService);
  // Of level 3e, of physical education (by its meta-subject or followed as
  // such), with a pupil sitting a predefined exam series other than the
  // agricultural one.
  bool EstServiceEPSDeBrevet(uint32_t AService);
  // A pupil outside the group's pupils of the year has a grade, a
  // competence evaluation, an appraisal or a yearly appraisal in the
  // service, its sub-services or its part services.
  bool ADesDonneesDElevesHorsGroupe(uint32_t AService, uint32_t AGroupe);
  // Same kind, subject and teacher, both whole-group, sharing a pupil.
  bool ServicesEnGroupeSeRecoupent(uint32_t AServiceA, uint32_t AServiceB);

  // --- Assessments.
  // The attachment of the assessment whose service's class is the pupil's
  // only class at the assessment's date; false for none, or for a pupil in
  // no class or in two.
  bool ChercherRelationDevoirDeLEleve(uint32_t AEleve, uint32_t ADevoir,
                                      TypeRelationDevoirService& ARelation, uint32_t& ANumero);
  bool ExisteRelationDevoirDeLEleve(uint32_t AEleve, uint32_t ADevoir,
                                    TypeRelationDevoirService& ARelation);
  uint32_t GetNumeroRelationDevoirDeLEleve(uint32_t AEleve, uint32_t ADevoir);
  uint32_t GetServiceDuDevoirPourLEleve(uint32_t AEleve, uint32_t ADevoir);
  bool ServiceADesNotes(uint32_t AService);
  // In the order of the attachments.
  std::vector<uint32_t> ListerDevoirsNotesDuService(uint32_t AService);
  // Grades closed for its service in its main or its secondary period.
  bool EstRelationDevoirCloturee(uint32_t ARelation);
  // Bit 0: locked; bit 1: one of its attachments closed; 0 when missing.
  uint8_t EtatVerrouillageDevoir(uint32_t ADevoir);
  bool EstDevoirModifiable(uint32_t ADevoir) { return EtatVerrouillageDevoir(ADevoir) == 0; }
  // The teacher-meta-subject relation of the assessment's first service,
  // given in AService (0 when it has none).
  uint32_t ChercherRelationProfMetaMatiereDuDevoir(uint32_t ADevoir, uint32_t& AService);

  // --- Services in periods.
  // True for period 0; else the PeriodeActive of the service's relation (a
  // part service's father's), false when none.
  bool EstServiceActifDansPeriode(uint32_t APeriode, uint32_t AService);
  // A missing service counts as active.
  bool EstServiceActifSurBornes(uint32_t AService, const TypeBornesPeriode& ABornes);
  std::vector<uint32_t> ListerSousServicesActifs(uint32_t AService,
                                                 const TypeBornesPeriode& ABornes);
  int32_t NombreSousServicesActifs(uint32_t AService, const TypeBornesPeriode& ABornes) {
    return int32_t(ListerSousServicesActifs(AService, ABornes).size());
  }
  int32_t NombrePeriodesStdActivesDuService(uint32_t AService);
  uint32_t ChercherRelationPeriodeDuServicePourBornes(const TypeBornesPeriode& ABornes,
                                                      uint32_t AService);
  bool EstUniquementNotesSupA10PourBornes(const TypeBornesPeriode& ABornes, uint32_t AService);
  // Always true with AParDefaut; ATousDeuxActifs says whether both are.
  bool SontServicesActifsDansPeriode(uint32_t APeriode, uint32_t AServiceA, uint32_t AServiceB,
                                     bool AParDefaut, bool& ATousDeuxActifs);
  // Of a whole-group service: closed for the class of one of its part
  // services. False for a missing or inactive service.
  bool EstNoteClotureePourService(uint32_t APeriode, uint32_t AService);
  bool EstAppClotureePourService(uint32_t APeriode, uint32_t AService);
  bool EstClotureePourService(uint32_t APeriode, uint32_t AService) {
    return EstNoteClotureePourService(APeriode, AService) ||
           EstAppClotureePourService(APeriode, AService);
  }
  std::vector<uint32_t> ListerRelationsNonClotureesDuService(uint32_t AService);
  // False for a predefined period.
  bool EstPeriodeHorsNiveauDeLaClasse(uint32_t APeriode, uint32_t AClasse);

  // --- Periods and dates.
  // The place of the date in the rhythm from the year's stored boundaries:
  // a boundary day is in the period it ends; before the year's first date
  // or on or after its last, all zero.
  TypePeriodeDeNotation GetPeriodeDeNotationALaDate(TypeGenreNotation AGenre, TDateTime ADate);
  // The counterpart of APeriode in the rhythm, from the date when positive;
  // false when none is found.
  bool ConvertirPeriodeSelonGenre(uint32_t& APeriode, TypeGenreNotation AGenre, TDateTime ADate);
  // The grading period applying to the class at the date.
  uint32_t GetPeriodeDeNotationDeLaClasse(uint32_t AClasse, TDateTime ADate);

  // --- Levels and subjects.
  // The class's level; of a whole-group service, the one level of its
  // pupils' classes over the year, 0 when several.
  uint32_t GetNumeroNiveauDuService(uint32_t AService);
  TypeEnsembleCardinal EnsembleNiveauxDuService(uint32_t AService);
  bool EstServiceDe3eme(uint32_t AService);
  // The non-zero levels of the subject's subject services.
  TypeEnsembleCardinal EnsembleNiveauxDeLaMatiere(uint32_t AMatiere);
  TypeEnsembleCardinal EnsembleNiveauxDeLaMetaMatiere(uint32_t AMetaMatiere);
  // Subject by subject of the meta-subject, its subject services of the
  // level.
  std::vector<uint32_t> ListerServicesDeMetaMatiereDuNiveau(uint32_t ANiveau,
                                                            uint32_t AMetaMatiere);
  // The relations of the service's meta-subject with its level, and with
  // its level and teacher; 0 when missing.
  uint32_t ChercherRelationNiveauMetaMatiereDuService(uint32_t AService);
  uint32_t ChercherRelationProfMetaMatiereDuService(uint32_t AService);
  // One of the teacher's services of that subject or sub-subject number
  // has the level among its levels.
  bool ProfesseurEnseigneMatiereDansNiveau(uint32_t AProfesseur, uint32_t AMatiere,
                                           uint32_t ANiveau);
  // Through one of the meta-subject's subjects or of their sub-subjects.
  bool ProfesseurEnseigneMetaMatiereDansNiveau(uint32_t AProfesseur, uint32_t AMetaMatiere,
                                               uint32_t ANiveau);
  // For one class making up the group, a whole-class service of the
  // subject has all its teachers among AProfesseurs.
  bool ExisteServiceDeClasseDuGroupePourProfesseurs(uint32_t AGroupe, uint32_t AMatiere,
                                                    std::span<const uint32_t> AProfesseurs);
  bool EstServiceDHistoireDesArts(uint32_t AService);
  bool EstServiceDEPS(uint32_t AService);
  void AnalyserProfesseursDesSousServices(uint32_t AService, bool& AResponsableAbsent,
                                          TypeEnsembleCardinal& AProfesseurs,
                                          bool& APlusieursProfesseurs);

  const TTablesServiceNotation& Tables() const { return F; }

 protected:
  ~TRequetesServiceNotation() override = default;

 private:
  // The first period, in number order, of those infos; 0 when none.
  uint32_t PremierePeriodeDInfos(const TypePeriodeDeNotation& AInfos);
  // A part service's father in its place.
  uint32_t ServicePorteur(uint32_t AService);
  // Of that genre only: a subject's number and a sub-subject's may be equal.
  bool ProfesseurEnseigneDansNiveau(uint32_t AProfesseur, TypeGenreService AGenre,
                                    uint32_t AMatiere, uint32_t ANiveau);
  bool EstClotureeSelon(uint32_t APeriode, uint32_t AService, bool AAppreciation);
  TDateTime PremiereDate() const;
  TDateTime DerniereDate() const;

  TTablesServiceNotation F;
};

// Holds the grading periods, classes and council sessions for its users.
class TRequetesPeriodeNotation : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesPeriodeNotation, TRequetesXi)
  TRequetesPeriodeNotation(TXiPeriodeNotation* APeriodes, TXiSessionConseil* ASessions,
                           TXiClasse* AClasses)
      : FPeriodes(APeriodes), FSessions(ASessions), FClasses(AClasses) {}
  TXiPeriodeNotation* Periodes() const { return FPeriodes; }
  TXiSessionConseil* Sessions() const { return FSessions; }
  TXiClasse* Classes() const { return FClasses; }

 protected:
  ~TRequetesPeriodeNotation() override = default;

 private:
  TXiPeriodeNotation* FPeriodes;
  TXiSessionConseil* FSessions;
  TXiClasse* FClasses;
};

// The texts that name a grading service in messages.
class TRequetesVisuServiceNotation : public TRequetesVisu {
 public:
  TS_CLASSE(TRequetesVisuServiceNotation, TRequetesVisu)
  TRequetesVisuServiceNotation(TXiService* AServices, TXiMatiere* AMatieres,
                               TXiSousMatiere* ASousMatieres, TRequetesVisuClasse* AClasses,
                               TRequetesVisuGroupe* AGroupes)
      : FServices(AServices),
        FMatieres(AMatieres),
        FSousMatieres(ASousMatieres),
        FClasses(AClasses),
        FGroupes(AGroupes) {}

  // The label of its subject or sub-subject, trimmed; empty when missing.
  UString GetLibelleMatiere(uint32_t AService);
  // "<label> (Matière)" or "<label> (Sous-Matière)", then " > class" and
  // " > group" when it has them; empty when missing.
  UString GetLibelleService(uint32_t AService);

 protected:
  ~TRequetesVisuServiceNotation() override = default;

 private:
  TXiService* FServices;
  TXiMatiere* FMatieres;
  TXiSousMatiere* FSousMatieres;
  TRequetesVisuClasse* FClasses;
  TRequetesVisuGroupe* FGroupes;
};

}  // namespace tessaron
