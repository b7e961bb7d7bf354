// The assessment and grade queries: the assessments of a service and of its
// related services, those before or after a date, a pupil's grades in the
// assessments of some classes or groups between two dates and when he was
// last graded there, and how an assessment is named in the traces. Read
// only; a missing assessment, grade or service is skipped.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "database/BaseXi.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Ensembles.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "valeurs/Domaine.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

class TParametresAnnee;
class TRequetesEleve;
class TRequetesServiceNotation;
class TRequetesVisuServiceNotation;
class TXiDevoir;
class TXiNoteDEleve;
class TXiRelationDevoirService;
class TXiRelationGroupeComposante;
class TXiRelationPeriodeNotationClasse;
class TXiService;

// The options of CollecterDevoirs, as bits: the sub-services as seen from
// the service, the subject services attached to it, and leaving out the
// attachments whose period is closed for the class.
inline constexpr uint8_t KCollecteSousServices = 1;
inline constexpr uint8_t KCollecteRattaches = 2;
inline constexpr uint8_t KCollecteSansClotures = 4;

// What CollecterDevoirs gathers: the assessments or their attachments.
enum class TypeCollecteDevoirs : uint8_t { Devoirs, Relations };

class TRequetesDevoir : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesDevoir, TRequetesXi)
  // The grades are kept, not read.
  TRequetesDevoir(TXiDevoir* ADevoirs, TXiService* AServices, TXiRelationDevoirService* ARelations,
                  TXiRelationPeriodeNotationClasse* APeriodesClasses, TXiNoteDEleve* ANotes)
      : FDevoirs(ADevoirs),
        FServices(AServices),
        FRelations(ARelations),
        FPeriodesClasses(APeriodesClasses),
        FNotes(ANotes) {}

  // The assessments (or attachments) of the service: of a service with a
  // class, its own attachments when one of its teachers is among
  // AProfesseurs (none given: any), then by the options those of its
  // sub-services and attached services; of a whole-group service, those of
  // its part services. A service met twice is read once.
  TypeEnsembleCardinal CollecterDevoirs(uint32_t AService, uint8_t AOptions,
                                        TypeCollecteDevoirs AMode,
                                        const std::vector<uint32_t>* AProfesseurs = nullptr);
  TypeEnsembleCardinal DevoirsDuServiceEtApparentes(
      uint32_t AService, uint8_t AOptions, const std::vector<uint32_t>* AProfesseurs = nullptr) {
    return CollecterDevoirs(AService, AOptions, TypeCollecteDevoirs::Devoirs, AProfesseurs);
  }
  TypeEnsembleCardinal RelationsDevoirsDuServiceEtApparentes(
      uint32_t AService, uint8_t AOptions, const std::vector<uint32_t>* AProfesseurs = nullptr) {
    return CollecterDevoirs(AService, AOptions, TypeCollecteDevoirs::Relations, AProfesseurs);
  }
  // Over the group's services, part services included.
  TypeEnsembleCardinal DevoirsDuGroupe(uint32_t AGroupe);
  bool ServiceSansDevoir(uint32_t AService);
  // In date order from the earliest, those dated before ADate.
  std::vector<uint32_t> DevoirsAvantLaDate(TDateTime ADate);
  // From the latest backwards, those dated after ADate.
  std::vector<uint32_t> DevoirsApresLaDate(TDateTime ADate);

 protected:
  ~TRequetesDevoir() override = default;

 private:
  void Collecter(uint32_t AService, uint8_t AOptions, TypeCollecteDevoirs AMode,
                 const std::vector<uint32_t>* AProfesseurs, TypeEnsembleCardinal& AVus,
                 TypeEnsembleCardinal& AResultat);
  bool CompteSelonProfesseurs(uint32_t AService, const std::vector<uint32_t>* AProfesseurs);
  bool EstRelationCloturee(uint32_t ARelation, uint32_t AClasse);

  TXiDevoir* FDevoirs;
  TXiService* FServices;
  TXiRelationDevoirService* FRelations;
  TXiRelationPeriodeNotationClasse* FPeriodesClasses;
  [[maybe_unused]] TXiNoteDEleve* FNotes;
};

// How an assessment is named in the server's traces.
class TRequetesVisuDevoir : public TRequetesVisu {
 public:
  TS_CLASSE(TRequetesVisuDevoir, TRequetesVisu)
  TRequetesVisuDevoir(TXiDevoir* ADevoirs, TRequetesVisuServiceNotation* AServices)
      : FDevoirs(ADevoirs), FServices(AServices) {}

  // "Ident = … > Service = … > Créé le = …"; for a missing record "Le
  // devoir numéro N n'existe plus".
  UString LibelleDevoir(uint32_t ADevoir);
  // "dd/mm/yy".
  static UString TexteDate(TDateTime ADate);
  // Empty for day 0 or before, or a missing record.
  UString TexteDateDevoir(uint32_t ADevoir);

 protected:
  ~TRequetesVisuDevoir() override = default;

 private:
  TXiDevoir* FDevoirs;
  TRequetesVisuServiceNotation* FServices;
};

// A pupil's grades by the classes or groups of his services. Dates: the
// first of two is the upper bound; the latest-date answers start from 0.
class TRequetesNotation : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesNotation, TRequetesXi)
  TRequetesNotation(TParametresAnnee* AAnnee, TXiDevoir* ADevoirs, TXiNoteDEleve* ANotes,
                    TXiService* AServices, TXiRelationGroupeComposante* AComposantes,
                    TRequetesServiceNotation* AServiceNotation, TRequetesEleve* AEleves)
      : FAnnee(AAnnee),
        FDevoirs(ADevoirs),
        FNotes(ANotes),
        FServices(AServices),
        FComposantes(AComposantes),
        FServiceNotation(AServiceNotation),
        FEleves(AEleves) {}

  // The grades of the pupil's assessments dated within [ADebut, AFin] whose
  // resource (the class or group of kind AGenre of his service for it; with
  // Classe and without AParServiceDeLEleve, of the assessment's own
  // service) is among ARessources, or is not. Only Groupe, Classe and
  // PartieDivision (the groups the parts compose) give any.
  TypeEnsembleCardinal NotesDeLEleveDansRessources(uint32_t AEleve, TypeGenreRessource AGenre,
                                                   bool AParServiceDeLEleve, TDateTime AFin,
                                                   TDateTime ADebut,
                                                   std::span<const uint32_t> ARessources);
  TypeEnsembleCardinal NotesDeLEleveHorsRessources(uint32_t AEleve, TypeGenreRessource AGenre,
                                                   bool AParServiceDeLEleve, TDateTime AFin,
                                                   TDateTime ADebut,
                                                   std::span<const uint32_t> ARessources);
  // Over the whole school year.
  TypeEnsembleCardinal NotesDeLEleveHorsRessourcesSurAnnee(uint32_t AEleve,
                                                           TypeGenreRessource AGenre,
                                                           bool AParServiceDeLEleve,
                                                           std::span<const uint32_t> ARessources);
  // The assessments of his grades in the groups; absences with AAvecAbsences.
  TypeEnsembleCardinal DevoirsNotesDeLEleve(uint32_t AEleve, std::span<const uint32_t> AGroupes,
                                            bool AAvecAbsences, TDateTime AFin, TDateTime ADebut);
  // The latest date of a grade other than an absence in the whole-group
  // services of the groups.
  TDateTime DateDerniereNoteDansGroupes(uint32_t AEleve, std::span<const uint32_t> AGroupes,
                                        TDateTime AFin, TDateTime ADebut);
  TDateTime DateDerniereNoteHorsRessources(uint32_t AEleve, std::span<const uint32_t> ARessources,
                                           TDateTime AFin, TDateTime ADebut,
                                           TypeGenreRessource AGenre);
  // The latest assessment date of his grades (absences too) whose service
  // for him is of one of the groups.
  TDateTime DateDernierDevoirNoteDansGroupes(uint32_t AEleve, std::span<const uint32_t> AGroupes,
                                             TDateTime AFin, TDateTime ADebut);
  // Those dates, each once.
  void DatesDevoirsNotesDansGroupes(uint32_t AEleve, std::span<const uint32_t> AGroupes,
                                    std::vector<TDateTime>& ADates, TDateTime AFin,
                                    TDateTime ADebut);
  // The latest, over the weeks, of DateDernierDevoirNoteDansGroupes over
  // each week's first and last day. The grades are read once.
  TDateTime DateDernierDevoirNoteParSemaine(uint32_t AEleve, uint32_t AGroupe,
                                            const TypeDomaine& ASemaines);
  // The latest, over each span in which the pupil belongs to the class
  // part between the dates, of DateDernierDevoirNoteDansGroupes over the
  // part's groups.
  TDateTime DateDernierDevoirNoteDansPartie(uint32_t AEleve, uint32_t APartie, TDateTime AFin,
                                            TDateTime ADebut);
  TDateTime DateDernierDevoirNoteDansParties(uint32_t AEleve, std::span<const uint32_t> AParties,
                                             TDateTime AFin, TDateTime ADebut);
  // The latest, for each group of the class part, of
  // DateDernierDevoirNoteParSemaine over the weeks in which the pupil
  // belongs to the part.
  TDateTime DateDernierDevoirNoteDansPartieSurDomaine(uint32_t AEleve, uint32_t APartie,
                                                      const TypeDomaine& ASemaines);

 protected:
  ~TRequetesNotation() override = default;

 private:
  TypeEnsembleCardinal NotesSelonRessources(uint32_t AEleve, TypeGenreRessource AGenre,
                                            bool AParServiceDeLEleve, TDateTime AFin,
                                            TDateTime ADebut, std::span<const uint32_t> ARessources,
                                            bool ADans);
  // The groups that compose the class part.
  std::vector<uint32_t> GroupesDeLaPartie(uint32_t APartie);

  TParametresAnnee* FAnnee;
  TXiDevoir* FDevoirs;
  TXiNoteDEleve* FNotes;
  TXiService* FServices;
  TXiRelationGroupeComposante* FComposantes;
  TRequetesServiceNotation* FServiceNotation;
  TRequetesEleve* FEleves;
};

}  // namespace tessaron
