// The calendar export's options: the course filter (which related
// resources' courses an output takes), the resources a target works on, and
// the calendar targets with their two renderings (the event's title and
// place, its description). The scheduled export reads
// TOptionsCibleICALAutoSco from the stored settings document.
#pragma once

#include <compare>
#include <cstdint>

#include "foundation/noyau/Listes.h"
#include "school/exchange/OptionsCible.h"
#include "school/exchange/RenduCours.h"

namespace tessaron {

enum TypeOptionFiltreCours : uint8_t {
  impQueCoursDuDomaine,
  impAvecClassePourClasse,
  impAvecPartiePourClasse,
  impAvecOptionPourClasse,
  impAvecClassePourPartie,
  impAvecPartiePourPartie,
  impAvecClassePourOption,
  impAvecPartiePourOption,
  impAvecComposantePourGroupe,
  impAvecGroupePourClasse,
  impRegrouperRessourcesMemeClasse,
  impFusionCoursPartie,
  impAvecCoursAnnules,
  impAvecClasseLieePourClasse,
  impAvecClasseLieePourPartie,
  impAvecClasseLieePourOption,
  impAvecClassePourPartition,
  impAvecTDPourPartition,
  impAvecOptionPourPartition,
  impAvecClasseLieePourPartition,
  impAvecDemandeReservation,
  impFusionCoursIdentiques
};
// Stored in 4 bytes, as a set of up to 32 members is.
using TypeOptionsFiltreCours = TEnsemble<TypeOptionFiltreCours, 0, 31>;
static_assert(sizeof(TypeOptionsFiltreCours) == 4);

enum TypeGenreRessourceImp : uint8_t {
  ProfesseurImp,
  GroupeImp,
  ClasseImp,
  TDImp,
  OptionImp,
  PartieImp,
  SalleImp,
  EleveImp,
  ParentImp,
  PersonnelImp,
  RespEntrepriseImp,
  MaitreDeStageImp,
  ParticipantConseilImp,
  ResponsableImp,
  PresidentImp,
  AutreImp,
  MatiereImp
};

struct TypeRessourceImp {
  uint32_t Numero = 0;
  TypeGenreRessourceImp Genre = ProfesseurImp;
  friend bool operator==(const TypeRessourceImp&, const TypeRessourceImp&) = default;
  friend auto operator<=>(const TypeRessourceImp&, const TypeRessourceImp&) = default;
};

using TypeListeRessourceImp = TypeListe<TypeRessourceImp>;

class TOptionsCibleICAL : public TOptionsCibleImage {
 public:
  void LireProps(const TProprietes& AProps) override;
  void EcrireProps(TProprietes& AProps) const override;

  bool FAjoutDateNomFichier = false;
  UString FRepertoire;
  bool FGestionFuseauHoraire = true;
  bool FOuvertureDossier = false;
  bool FIgnorerCalendrierVide = false;
  bool FConfirmationRepertoire = true;  // not stored
  bool FNomFichierAvecUID = false;
  bool FNomFichierAvecCleUnique = true;
};

class TOptionsCibleICALSco : public TOptionsCibleICAL {
 public:
  void LireProps(const TProprietes& AProps) override;
  void EcrireProps(TProprietes& AProps) const override;

  TRenduCoursSCO FRenduCours;      // the description
  TRenduCoursSCO FRenduEvenement;  // the title and place
  TypeOptionsFiltreCours FFiltreCours{impAvecClassePourClasse, impAvecPartiePourClasse};
  bool FSaufRecouvrement = false;
};

class TOptionsCibleICALAutoSco : public TOptionsCibleICALSco {
 public:
  void LireProps(const TProprietes& AProps) override;
  void EcrireProps(TProprietes& AProps) const override;

  bool FAvecGenerationComposantes = false;
};

}  // namespace tessaron
