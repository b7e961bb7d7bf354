// The scheduled calendar export: one task per kind of resource (teachers,
// classes, groups, pupils, rooms) writes every resource's timetable
// calendar of that kind into the folder the administration stored, on the
// schedule held in the base's automatic-task parameters. The options come
// from the stored settings document (root "EXPORTICAL_KIV", one sub-tree per
// kind); every run leaves one entry in the event journals ("SUCCES" or
// "ECHEC", category "Export"). Main thread only.
#pragma once

#include <functional>
#include <memory>

#include "foundation/objets/JournauxEvenements.h"
#include "school/exchange/ExportIcal.h"
#include "school/model/settings/ParametresTachesAuto.h"
#include "service/application/TachePlanifiee.h"

namespace tessaron {

class TBaseXiSco;
class TStream;

enum class TypeExportICal : uint8_t {
  teiCal_Prof,
  teiCal_Classe,
  teiCal_Groupe,
  teiCal_Eleve,
  teiCal_Salle,
  teiCal_Conseil,
  teiCal_RencontreResp,
  teiCal_RencontreProf
};

// The stored settings document, or none (nullptr) when nothing is stored.
// May raise: the run then takes the defaults.
using TLecteurParametresExportICAL = std::function<std::unique_ptr<TStream>()>;

// "ExportAutoIcalProfesseur" ... "ExportAutoIcalSalle".
UString NomSousArbreExportAutoIcal(TypeExportAutoICal AGenre);

// Inactive, once a day at 08:00.
TypeParametresExportAutoICal ParametresExportAutoICalParDefaut();
// AParametres, or the defaults when the time of day is 1440 minutes or more
// or the period is longer than one day.
TypeParametresExportAutoICal ParametresExportAutoICalValides(
    const TypeParametresExportAutoICal& AParametres);

// The kind's options from the stored document: the defaults where nothing
// was read (no document, not XML, another root, no sub-tree), what was read
// before a value of the wrong kind. Never raises for bad content.
TOptionsCibleICALAutoSco LireOptionsExportAutoIcal(const TLecteurParametresExportICAL& ALecteur,
                                                   TypeExportAutoICal AGenre);

// Writes the calendars of the kind; true when at least one file was
// written. One journal entry whatever happens (AJournaux nil: the
// registered journals); an exception (a local time that does not exist, a
// file that cannot be written) is journalled "ECHEC" and goes on to the
// caller.
bool ExporterICalAutomatique(TBaseXiSco* ABase, TypeExportAutoICal AGenre,
                             std::shared_ptr<IInstanciateurProgression> AInstanciateurProgression,
                             const TLecteurParametresExportICAL& ALecteur,
                             IPtr<IJournauxEvenements> AJournaux = nullptr);

// The resources a run of the kind writes, in their order.
TypeListeRessourceImp RessourcesExportAutoIcal(TBaseXiSco* ABase, TypeExportAutoICal AGenre,
                                               bool AAvecGenerationComposantes);

class TTacheExportAutoICAL : public TCustomTachePlanifiee {
 public:
  TS_CLASSE(TTacheExportAutoICAL, TCustomTachePlanifiee)
  // Programmed with the defaults (inactive). The base is not owned.
  TTacheExportAutoICAL(TBaseXiSco* ABase, TypeExportAutoICal AGenre,
                       std::shared_ptr<IInstanciateurProgression> AInstanciateurProgression,
                       TLecteurParametresExportICAL ALecteur, bool AParBoucleServices = false,
                       IPtr<IJournauxEvenements> AJournaux = nullptr);

  // Programs the task from the kind's stored settings ("PEXPICAL" changed).
  void Reprogrammer();
  // Reprograms, then exports when the settings say so; an exception of the
  // platform's class is journalled ("Exception levée lors de l'export auto
  // ICAL").
  void Executer() override;

  TypeExportAutoICal Genre() const { return FGenre; }
  const TypeParametresExportAutoICal& Parametres() const { return FParametres; }

 private:
  void Programmer(const TypeParametresExportAutoICal& AParametres);

  TBaseXiSco* FBase;
  TypeExportAutoICal FGenre;
  std::shared_ptr<IInstanciateurProgression> FInstanciateurProgression;
  TLecteurParametresExportICAL FLecteur;
  IPtr<IJournauxEvenements> FJournaux;
  TypeParametresExportAutoICal FParametres;
};

}  // namespace tessaron
