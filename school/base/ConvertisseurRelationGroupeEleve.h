// The group memberships of the pupils of older bases of one product: the
// older reader of the pupil memberships hands every pupil's group dates to
// this converter; once the whole base is read, it puts each pupil back into
// his groups for the dates he is in the school, making room in the
// timetable where his courses would overlap the group's, and reports every
// failure (at most 300 detailed reports).
//
// The base's locked weeks and the substitutes' lock are taken for the time
// of the conversion and given back on every exit, also when a step raises.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "database/DictionnaireConvertisseurs.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "valeurs/Domaine.h"
#include "valeurs/IntervalDateTime.h"

namespace tessaron {

class TBaseXiSco;

// Course number -> week domain.
using TDicoDomainesCours = std::map<uint32_t, TypeDomaine>;

// The pupil's recorded date intervals, per pupil and per group, in the
// order they were read (nothing merged).
class TListeEleveGroupeDates {
 public:
  void AjouterUnGroupeAUnEleve(uint32_t ANumeroEleve, uint32_t ANumeroGroupe,
                               const TypeIntervalDateTime& AInterval);
  void Vider() { FListeEleves.clear(); }
  // Sorted, each once.
  std::vector<uint32_t> NumerosEleves() const;
  std::vector<uint32_t> NumerosGroupesDEleve(uint32_t ANumeroEleve) const;
  std::vector<uint32_t> NumerosGroupes() const;
  // The days the pupil is to be in the group: the recorded intervals within
  // [later of the year's first date and his entry, earlier of his exit and
  // the year's last date], normalised. Empty for an absent pupil or group.
  TIntervalDatetimeDynArray DatesDeLEleveDansLeGroupe(const TBaseXiSco* ABase,
                                                      uint32_t ANumeroEleve,
                                                      uint32_t ANumeroGroupe) const;

 private:
  std::map<uint32_t, std::map<uint32_t, TIntervalDatetimeDynArray>> FListeEleves;
};

// The overlap analyser of the timetable, as the converter uses it: the
// obstacles of a course at a place and duration on one week.
struct IAnalyseurSuperpositionGroupes : public virtual IInterface {
  TS_INTERFACE(IAnalyseurSuperpositionGroupes, "{3671BA4F-1B80-4CAC-8E0E-B3F8C7888377}");
  // Whether anything is in the way of ACours at APlace for ADuree on week
  // ASemaine alone.
  virtual bool ChercherGenants(uint32_t ACours, int32_t APlace, int32_t ADuree,
                               int32_t ASemaine) = 0;
  // The simple obstacles of the last search: normal courses and substitutes.
  virtual void GetDetailGenantsSimples(std::vector<uint32_t>& ANormaux,
                                       std::vector<uint32_t>& ASubstituts) = 0;
};

// What the converter calls of the verifiers, the analyser and the display
// queries of later subsystems (registered in the base's list of service
// proxies).
struct IOutilsConvertisseurGroupesEleves : public virtual IInterface {
  TS_INTERFACE(IOutilsConvertisseurGroupesEleves, "{719418C9-9961-4174-8DBA-C39E789AF8C0}");
  // The overlapping courses (faults added to AErreurMere and counted in
  // ANbErreur up to ANbErreurMax), by kind: normal courses in the annual
  // timetable, normal courses over history courses, cancellable courses,
  // substitutes to delete.
  virtual void TrouverSuperpositionCours(int32_t ANbErreurMax, bool ACoursAnnuelACorriger,
                                         int32_t& ANbErreur, IPtr<IErreur>& AErreurMere,
                                         TDicoDomainesCours& ANormauxAnnuel,
                                         TDicoDomainesCours& ANormauxSurHistoriques,
                                         TDicoDomainesCours& AAnnulables,
                                         TDicoDomainesCours& ASubstitutsASupprimer,
                                         std::vector<uint32_t>& APeresASuperpositionInterne) = 0;
  virtual void VerifierAnnulationsSousFerie(IPtr<IErreur>& AErreur) = 0;
  // A new analyser of the new overlaps, normal cancellation counting, no
  // date of effect.
  virtual IPtr<IAnalyseurSuperpositionGroupes> CreerAnalyseur() = 0;
  // The pupil's name in display format AFormat.
  virtual UString NomEleve(uint32_t AEleve, int32_t AFormat) = 0;
};

class TConvertisseurRelationGroupeEleveQRVAvant22 : public TObjetInterfacable,
                                                    public virtual IConvertisseurPostLecture {
 public:
  TS_CLASSE(TConvertisseurRelationGroupeEleveQRVAvant22, TObjetInterfacable)
  TS_INTERFACES(IConvertisseurPostLecture)
  static constexpr int32_t KNbErreursMax = 300;

  // ABase is not owned.
  explicit TConvertisseurRelationGroupeEleveQRVAvant22(TBaseXiSco* ABase)
      : TObjetInterfacable(true), FBase(ABase) {}

  // A membership read from the file (whole days, start not after end).
  void AjouterGroupeEleve(uint32_t ANumeroEleve, uint32_t ANumeroGroupe, TDateTime ADebut,
                          TDateTime AFin);
  void Convertir(IPtr<IErreur>& AErreur) override;

  const TListeEleveGroupeDates& ListeEleveGroupeDates() const { return FListe; }
  int32_t NbErreurs() const { return FNbErreurs; }

  // Adds the pupil to the group (reports under AErreur); public for tests.
  void AjouterEleveAuGroupe(uint32_t ANumeroEleve, uint32_t ANumeroGroupe, IPtr<IErreur>& AErreur);
  // Frees the timetable for the pupil in the group between two whole days:
  // the courses in the way are cancelled; reports under AErreur.
  void FairePlace(uint32_t ANumeroEleve, uint32_t ANumeroGroupe, TDateTime ADebut, TDateTime AFin,
                  IPtr<IErreur>& AErreur);

 private:
  // Adds AMessage under ATitre to AErreur while fewer than 300 reports
  // were made; counts every report.
  void Signaler(IPtr<IErreur>& AErreur, const UString& ATitre, const UString& AMessage);
  void CorrigerSuperpositions(IPtr<IErreur>& AErreurMere);
  // The group's courses that the test part APartie would meet, by week.
  void ChercherGenants(uint32_t APartie, uint32_t ANumeroGroupe,
                       IAnalyseurSuperpositionGroupes& AAnalyseur, TDicoDomainesCours& AAAnnuler,
                       TDicoDomainesCours& AAAnnulerOuSupprimer);

  TListeEleveGroupeDates FListe;
  TBaseXiSco* FBase;
  int32_t FNbErreurs = 0;
};

}  // namespace tessaron
