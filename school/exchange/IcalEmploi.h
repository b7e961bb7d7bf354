// The timetable calendar of one resource: the calendar properties, one
// event per course and week (the resource's own courses and, by the course
// filter, those of related resources), one all-day event per public holiday.
// Two renderings decide what an event shows: one for its title and place,
// one for its description. Event starts and ends are written in UTC when
// asked; the other date-times (stamps, UID, X-CALSTART, X-CALEND) keep
// their local digits. Caches live for one writer only.
#pragma once

#include <map>
#include <vector>

#include "school/exchange/ExportIcal.h"

namespace tessaron {

struct TypeCours;

enum TypeGenreAImprimer : uint8_t {
  imprimerProfs,
  imprimerGroupes,
  imprimerClasses,
  imprimerParties,
  imprimerSalles,
  imprimerSites
};

// What calendar files carry as their PRODID.
inline constexpr char16_t KProduitIcal[] = u"-//Tessaron//Emploi du Temps//FR";

class TExportIcalEmploi : public TExportIcalSco {
 public:
  // Interruption allowed (SetInterdireInterruption after). ARenduTitre and
  // ARenduCours belong to the caller and outlive the writer.
  TExportIcalEmploi(TBaseXiSco* ABaseXiSco, const TypeDomaine& ADomaine,
                    const TRenduCoursSCO& ARenduTitre, const TRenduCoursSCO& ARenduCours,
                    const UString& ARepertoire, bool AAvecDateCreation, bool AGestionFuseauHoraire,
                    bool AAvecCoursAnnules, bool AIgnorerCalendrierVide,
                    std::shared_ptr<IInstanciateurProgression> AInstanciateurProgression,
                    bool AAnnuleSaufRecouvrement);

  // "Emploi du Temps " and the resource's name.
  UString NomCalendrier(const TypeRessourceImp& ARessource) override;

 protected:
  void EcrireEnTete() override;
  void EcrireEvenements() override;
  // One course in the working week; true when an event was written.
  virtual bool EcrireEvenementCours(uint32_t ACours, int32_t ASemaine,
                                    const std::vector<uint32_t>& ACoursSemaine);
  virtual void EcrireTextesCours(uint32_t ACours, const TypeCours& ARecord, int32_t ASemaine,
                                 bool AAnnule);

 private:
  using TRessourcesAImprimer = std::map<TypeGenreAImprimer, std::vector<uint32_t>>;
  struct TElementRendu {
    UString Texte;
    int32_t Nombre = 0;
  };

  std::vector<uint32_t> CoursDeLaSemaine(int32_t ASemaine);
  void EcrireJoursFeries();
  bool EstAnnule(uint32_t ACours, int32_t ASemaine);
  bool PlacesPrisesAilleurs(uint32_t ACours, const TypeCours& ARecord,
                            const std::vector<uint32_t>& ACoursSemaine);
  // yyyymmddThhnn00, or its UTC form.
  UString DateHeureCours(TDateTime AJour, uint32_t APlaceDuJour, bool AFin);
  TRessourcesAImprimer RessourcesAImprimer(uint32_t ACours, const TypeDomaine& ADomaine);
  UString RendreCours(const TRenduCoursSCO& ARendu, bool AModeTitre, uint32_t ACours,
                      const TypeCours& ARecord, int32_t ASemaine,
                      const TRessourcesAImprimer& ARessources);
  UString RenduMatiere(const TRenduCoursSCO& ARendu, const TypeCours& ARecord);
  UString RenduProf(const TRenduCoursSCO& ARendu, uint32_t AProfesseur);
  // The groups, classes and parts of element 2 (AAutres false) or 5.
  std::vector<std::pair<TElementRendu, int>> RenduClasseGroupePartie(
      const TRenduCoursSCO& ARendu, bool AAutres, uint32_t ACours,
      const TRessourcesAImprimer& ARessources);
  TElementRendu RenduEffectif(uint32_t ACours);
  UString NomPartie(const TRenduCoursSCO& ARendu, uint32_t ACours, uint32_t APartie);

  const TRenduCoursSCO& FRenduTitre;
  bool FAnnuleSaufRecouvrement;
  TypeDomaine FDomaineTravail;
  // One run: the effective weeks of each course.
  std::map<uint32_t, TypeDomaine> FDomainesEffectifs;
};

}  // namespace tessaron
