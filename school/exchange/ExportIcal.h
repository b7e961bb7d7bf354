// iCalendar files, one per resource of the school base, in a folder. Three
// layers: TExportIcal (the weeks, the folder, the text operations every
// calendar shares: joining, the midnight test, local time to UTC, the
// language parameter), TExportIcalSco (the walk over a list of resources,
// the file name of each, the calendar skeleton, UTF-8 output without
// byte-order mark, CR LF after every line) and its timetable subclass
// (IcalEmploi.h). Lines are neither folded nor escaped. A file is written
// beside its target and renamed over it, so a reader never sees half of it.
// Local times convert in the process's zone (TZ, else /etc/localtime).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/systeme/CvPatience.h"
#include "school/exchange/OptionsCibleICAL.h"
#include "valeurs/Domaine.h"

namespace tessaron {

class TBaseXiSco;

TS_DECLARER_EXCEPTION(EExceptionFuseauHoraire, Exception);

// The zone of local times: the process's own; its name (IANA when known)
// serves the messages.
struct TypeFuseauHoraire {
  UString Nom;
};
// Reads the current zone; false when it cannot be read.
using TSourceFuseauHoraire = std::function<bool(TypeFuseauHoraire&)>;
// The machine's: TZ, else /etc/timezone, else the link of /etc/localtime.
bool LireFuseauHoraireMachine(TypeFuseauHoraire& AFuseau);

class TMethodesFuseauHoraire {
 public:
  // False when the local time does not exist in the zone (the spring-forward
  // gap) or the platform fails; a time of the repeated hour takes the C
  // library's offset. Milliseconds are kept.
  static bool TryTempsEnTempsUtc(const TypeFuseauHoraire& AFuseauHoraire, TDateTime ATemps,
                                 TDateTime& ATempsUtc);
  static bool TryTempsUtcEnTemps(const TypeFuseauHoraire& AFuseauHoraire, TDateTime ATempsUtc,
                                 TDateTime& ATemps);
  // Raise EExceptionFuseauHoraire "L'heure … n'est pas valide ou est ambigüe
  // dans le fuseau horaire "…"."
  static TDateTime TempsEnTempsUtc(const TypeFuseauHoraire& AFuseauHoraire, TDateTime ATemps);
  static TDateTime TempsUtcEnTemps(const TypeFuseauHoraire& AFuseauHoraire, TDateTime ATempsUtc);
};

// The maker of progress windows; the server passes none. A progress is
// shown (Afficher), given its maximum, advanced, asked whether the user
// cancelled and hidden (Masquer), also when an exception ends the loop.
class IInstanciateurProgression {
 public:
  virtual ~IInstanciateurProgression() = default;
  // AFlags: 16 when the user may not cancel, 33 otherwise.
  virtual IPtr<IProgression> Creer(const UString& ATitre, int32_t AFlags) = 0;
};

class TListeExportIcal {
 public:
  virtual ~TListeExportIcal() = default;
};

class TListeExportIcalSco : public TListeExportIcal {
 public:
  explicit TListeExportIcalSco(const TypeListeRessourceImp& AListe) : FListeAExporter(AListe) {}
  const TypeListeRessourceImp& ListeAExporter() const { return FListeAExporter; }

 private:
  TypeListeRessourceImp FListeAExporter;
};

class TExportIcal {
 public:
  TExportIcal(const TypeDomaine& ADomaine, bool AGestionFuseauHoraire, bool AAvecDateCreation,
              const UString& ARepertoire);
  virtual ~TExportIcal() = default;

  virtual bool GenererICAL(const TListeExportIcal& AListeAExporter,
                           const TypeOptionsFiltreCours& AFiltreCours) = 0;

  // ACourant + ASeparateur + AAjout when both are non-blank; AAjout alone
  // when only it is; else ACourant.
  static UString Concatener(UStringView ACourant, UStringView AAjout, UStringView ASeparateur);
  // "00h00" or "0h00".
  static bool EstMinuit(UStringView ALibelle);
  // yyyymmddThhmm.. local to yyyymmddThhnnssZ. The text unchanged when the
  // zone cannot be read or the text is not of that form; a local time that
  // does not exist raises EExceptionFuseauHoraire.
  UString EnDateHeureUtc(UStringView ADateHeure) const;
  // An instant (a stamp, a last change) as yyyymmddThhnnssZ: in UTC when
  // UTC writing is on and the zone converts it, else its local digits.
  UString InstantIcal(TDateTime ALocal) const;
  static UString ParametreLangue() { return u";LANGUAGE=fr"; }

  // Tests: another zone source (nullptr: the machine's).
  void SetSourceFuseauHoraire(TSourceFuseauHoraire ASource) { FSourceFuseau = std::move(ASource); }

 protected:
  bool FAvecDateCreation;
  TypeDomaine FDomaine;
  // The lines of the calendar being built; none between calendars.
  std::vector<UString>* FSourceCalendrier = nullptr;
  UString FRepertoire;
  bool FGestionFuseauHoraire;

 private:
  TSourceFuseauHoraire FSourceFuseau;
};

// yyyymmdd"T"hhnnss"Z" of a date-time's digits (no conversion).
UString FormaterDateHeureIcal(TDateTime ADate);

class TExportIcalSco : public TExportIcal {
 public:
  TExportIcalSco(TBaseXiSco* ABaseXiSco, const TypeDomaine& ADomaine,
                 const TRenduCoursSCO& ARenduCours, const UString& ARepertoire,
                 bool AAvecDateCreation, bool AGestionFuseauHoraire, bool AAvecCoursAnnules,
                 std::shared_ptr<IInstanciateurProgression> AInstanciateurProgression,
                 bool AIgnorerCalendrierVide, bool AInterdireInterruption);

  // True when at least one file was written. The list must be a
  // TListeExportIcalSco (EInvalidCast otherwise). A folder that can be
  // neither found nor created gives false; a file that cannot be written
  // raises EOSError, the calendars already written staying.
  bool GenererICAL(const TListeExportIcal& AListeAExporter,
                   const TypeOptionsFiltreCours& AFiltreCours) override;
  // The calendar of one resource in memory; false when it has no course
  // event and empty calendars are ignored.
  bool GenererFluxICAL(const TypeRessourceImp& ARessource,
                       const TypeOptionsFiltreCours& AFiltreCours, std::vector<UString>& ATabFlux);
  // The display name of the resource, trimmed; empty for other kinds.
  UString NomRessource(const TypeRessourceImp& ARessource) const;

  void SetInterdireInterruption(bool AValeur) { FInterdireInterruption = AValeur; }

 protected:
  virtual UString NomCalendrier(const TypeRessourceImp& ARessource) = 0;
  virtual void EcrireEnTete() = 0;
  virtual void EcrireEvenements() = 0;

  void AjouterLigne(UString ALigne) { FSourceCalendrier->push_back(std::move(ALigne)); }
  // "NAME;LANGUAGE=fr:value".
  void AjouterProprieteTexte(UStringView ANom, UStringView AValeur);

  TBaseXiSco* FBaseXiSco;
  const TRenduCoursSCO& FRenduCours;
  TypeOptionsFiltreCours FFiltreCours;
  bool FAvecCoursAnnules;
  uint32_t FNumeroRessourcePrincipale = 0;
  TypeGenreRessourceImp FGenreRessourcePrincipale = ProfesseurImp;
  bool FAucunEvenement = false;
  bool FIgnorerCalendrierVide;
  bool FInterdireInterruption;
  std::shared_ptr<IInstanciateurProgression> FInstanciateurProgression;

 private:
  // The calendar text, every line followed by CR LF.
  UString ConstruireCalendrier(const TypeRessourceImp& ARessource);
  bool EcrireFichier(const TypeRessourceImp& ARessource);
};

// The file name of a calendar: ANom, "_dd-mm-yyyy" of ADate when asked,
// ".ics"; the characters ? * , " ~ / \ < > : | and control characters
// removed.
UString NomFichierIcal(UStringView ANom, bool AAvecDate, TDateTime ADate);

}  // namespace tessaron
