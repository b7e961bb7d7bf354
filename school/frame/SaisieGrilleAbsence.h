// The analysis of an entry on the weekly grid of one or several pupils (an
// absence, a lateness, an exclusion, an infirmary visit over a range of
// places): which pupils can be treated, every reason a pupil is refused,
// the messages explaining the refusal and asking for confirmation, and for
// one pupil whether the entered absence may be left open or the open one
// closed. It only reads the base. The present place and the open absences'
// effective ends are computed once per analysis. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Ensembles.h"
#include "foundation/noyau/TypesNumeriques.h"

namespace tessaron {

class TBaseXiSco;

// The kind of event entered.
enum TypeRessourceAbsence : uint8_t {
  TR_Absence,
  TR_Retard,
  TR_AbsenceRepas,
  TR_Exclusion,
  TR_Infirmerie,
  TR_AbsenceInternat,
  TR_ExclusionInternat,
  TR_ExclusionDP,
  TR_Sanction
};

// Why a pupil is refused, in the order of priority of the message.
enum TypeErreurSaisieAbsence : uint8_t {
  tESA_Stage,
  tESA_AbsOuverte,
  tESA_Absence,
  tESA_Retard,
  tESA_ExclusionEtab,
  tESA_ExclusionClasse
};
inline constexpr int KNombreErreursSaisieAbsence = 6;

// A set of TypeErreurSaisieAbsence, one bit each.
struct TypeErreursSaisieAbsence {
  uint8_t Bits = 0;
  bool Contient(TypeErreurSaisieAbsence AErreur) const { return (Bits >> AErreur) & 1u; }
  void Ajouter(TypeErreurSaisieAbsence AErreur) { Bits |= static_cast<uint8_t>(1u << AErreur); }
  bool operator==(const TypeErreursSaisieAbsence&) const = default;
};

struct TypeInvalidEleveSaisieAbsence {
  uint32_t NumeroEleve = 0;
  TypeErreursSaisieAbsence Erreurs;
};
using TArrayTypeInvalidEleveSaisieAbsence = std::vector<TypeInvalidEleveSaisieAbsence>;

// The selection and the results common to every kind of grid entry.
class TUtilitaireScoSaisieEvenementVSEleve {
 public:
  // The places of the range are both included.
  TUtilitaireScoSaisieEvenementVSEleve(TBaseXiSco* ABaseXi, std::span<const uint32_t> AEleves,
                                       uint32_t APlaceDebut, uint32_t APlaceFin);
  virtual ~TUtilitaireScoSaisieEvenementVSEleve();
  TUtilitaireScoSaisieEvenementVSEleve(const TUtilitaireScoSaisieEvenementVSEleve&) = delete;
  TUtilitaireScoSaisieEvenementVSEleve& operator=(const TUtilitaireScoSaisieEvenementVSEleve&) =
      delete;

  // Examines, in increasing number, each selected pupil not examined yet.
  void Analyse();
  bool DesElevesPeuventEtreTraites() const { return FElevesOK.Count() > 0; }
  bool DesElevesSontEnErreur() const { return FElevesEnErreur.Count() > 0; }
  // Increasing numbers.
  std::vector<uint32_t> ElevesATraiter() const;
  // The first kind of error (in the enumeration's order) a refused pupil
  // has; empty when none is refused.
  UString MessageErreur();
  UString MessageWarning() const;

  const TypeEnsembleCardinal& Eleves() const { return FEleves; }
  const TypeEnsembleCardinal& ElevesOK() const { return FElevesOK; }
  const TypeEnsembleCardinal& ElevesEnErreur() const { return FElevesEnErreur; }
  const TArrayTypeInvalidEleveSaisieAbsence& ErreursParEleve() const { return FErreursParEleve; }

 protected:
  virtual void AnalyserEleve(uint32_t ANumeroEleve) = 0;
  virtual UString ConstruireMessageDErreur(TypeErreurSaisieAbsence AErreur, bool AMultiSelection,
                                           int32_t ANbElevesConcernes) = 0;
  // Files the pupil as refused; a kind above 7 files it alone.
  void AjouterErreur(uint32_t ANumeroEleve, uint8_t AErreur);
  int32_t NombreElevesAvecErreur(TypeErreurSaisieAbsence AErreur) const;

  TBaseXiSco* FBaseXi;
  TypeEnsembleCardinal FEleves;
  uint32_t FPlaceDebut;
  uint32_t FPlaceFin;
  TDateTime FDateDebut;
  TDateTime FDateFin;
  TypeEnsembleCardinal FElevesOK;
  TypeEnsembleCardinal FElevesEnErreur;
  TArrayTypeInvalidEleveSaisieAbsence FErreursParEleve;
};

class TUtilitaireScoSaisieGrilleAbsenceEleve : public TUtilitaireScoSaisieEvenementVSEleve {
 public:
  TUtilitaireScoSaisieGrilleAbsenceEleve(TBaseXiSco* ABaseXi, std::span<const uint32_t> AEleves,
                                         TypeRessourceAbsence ATypeDeSaisie, uint32_t APlaceDebut,
                                         uint32_t APlaceFin);

  // May the absence being entered be left open.
  bool OuvrirLAbsenceEstAutorise();
  // May the existing absence be reopened.
  bool OuvrirLAbsenceEstAutorise(uint32_t ANumeroAbsence);
  // May the pupil's open absence be closed at the entered place.
  bool FermerLAbsenceEstAutorise();
  UString MessageOuvrirAbsence() const;
  UString MessageFermerAbsence() const;

  TypeRessourceAbsence TypeDeSaisie() const { return FTypeDeSaisie; }

 protected:
  void AnalyserEleve(uint32_t ANumeroEleve) override;
  UString ConstruireMessageDErreur(TypeErreurSaisieAbsence AErreur, bool AMultiSelection,
                                   int32_t ANbElevesConcernes) override;

 private:
  uint32_t PlaceCourante();
  // The stored end of a closed absence; the effective end of an open one.
  uint32_t PlaceFinEffective(uint32_t ANumeroAbsence);
  bool OuvertureAutorisee(uint32_t AEleve, uint32_t APlaceDebut, uint32_t APlaceFin);

  TypeRessourceAbsence FTypeDeSaisie;
  std::optional<uint32_t> FPlaceCourante;
  std::map<uint32_t, uint32_t> FFinsEffectives;
};

// The message table of the grid entries.
class TMessageErreurSaisieGrilleAbsence {
 public:
  static UString MessageDErreurDeTypePourLaSaisie(TypeErreurSaisieAbsence AErreur,
                                                  TypeRessourceAbsence ATypeDeSaisie,
                                                  int32_t ANbElevesConcernes, bool AMultiSelection);
  // For the entry of a missing correspondence book.
  static UString MessageDErreurDeTypePourSaisieDefautCarnet(TypeErreurSaisieAbsence AErreur,
                                                            int32_t ANbElevesConcernes,
                                                            bool AMultiSelection);
};

}  // namespace tessaron
