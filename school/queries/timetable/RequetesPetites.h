// Small query objects of one or two operations each: whether a teaching
// modality is co-teaching, the default dates of a class's orientation input,
// whether a class part or a partition is in use; the subject and level query
// objects, which only hold their tables so far; and the list of places and
// durations.
#pragma once

#include <cstdint>

#include "database/BaseXi.h"
#include "foundation/noyau/Listes.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/Type_Cours.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_RelationPeriodeNotationClasse.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Modalite.h"
#include "school/model/structure/TableSco_ModaliteGEP.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/core/RequetesPlaces.h"

namespace tessaron {

class TXiGroupe;
class TXiMEF;
class TXiMatiere;
class TXiNiveau;
class TXiRelationClasseMEF;
class TXiRelationDivisionMEFGEP;
class TXiRelationMatiereMatiereGEP;
class TXiRelationMatiereMEF;
class TXiRelationMatiereMEFGEP;
class TXiSousMatiere;

// A list of places and durations, with the operations of every list.
using TypeListePlaceEtDuree = TypeListe<TypePlaceEtDuree>;

// The code of the national modality whose co-teaching flag a modality
// without a national match takes.
inline constexpr char16_t KCodeModaliteNationaleParDefaut[] = u"CG";

class TRequetesModalite : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesModalite, TRequetesXi)
  TRequetesModalite(TXiModalite* AModalites, TXiModaliteGEP* AModalitesGEP, TXiCours* ACours);

  // The co-teaching flag of the national modality of the modality's code,
  // or else of the national modality "CG"; false when the modality or both
  // national ones are missing.
  bool EstModaliteCoEnseignement(uint32_t AModalite);

  TXiModalite* Modalites() const { return FModalites; }
  TXiCours* Cours() const { return FCours; }

 protected:
  ~TRequetesModalite() override = default;

 private:
  TXiModalite* FModalites;
  TXiModaliteGEP* FModalitesGEP;
  TXiCours* FCours;
};

class TRequetesClasse : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesClasse, TRequetesXi)
  // ARelationsNiveau: the level-period relations (kept, not read yet).
  TRequetesClasse(TParametresAnnee* AAnnee, TXiClasse* AClasses, TXiPeriodeNotation* APeriodes,
                  TXiClientServeur_* ARelationsNiveau,
                  TXiRelationPeriodeNotationClasse* ARelationsClasse, TRequetesPlaces* APlaces);

  // The default date of that step of the class's orientation input, from
  // its grading rhythm, the ends of the grading periods and the dates of its
  // class councils; the year's first date for a missing class or another
  // rhythm.
  TDateTime DateSaisieOrientationParDefaut(uint32_t AClasse, TypeDateSaisieOrientation ADate);

  TXiClientServeur_* RelationsNiveau() const { return FRelationsNiveau; }

 protected:
  ~TRequetesClasse() override = default;

 private:
  // The day after the class's council of the official period, moved to the
  // next worked day that is not a public holiday; AParDefaut without
  // council.
  TDateTime LendemainConseil(uint32_t AClasse, TypePeriodeNotationOfficielle APeriode,
                             TDateTime AParDefaut);
  // ADate, or the first worked day after it that is not a public holiday;
  // the day after the year for a date outside the year or no such day.
  TDateTime AvancerAuJourTravaille(TDateTime ADate) const;

  TParametresAnnee* FAnnee;
  TXiClasse* FClasses;
  TXiPeriodeNotation* FPeriodes;
  TXiClientServeur_* FRelationsNiveau;
  TXiRelationPeriodeNotationClasse* FRelationsClasse;
  TRequetesPlaces* FPlaces;
};

class TRequetesPartieDeClasse : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesPartieDeClasse, TRequetesXi)
  TRequetesPartieDeClasse(TXiPartieDeClasse* AParties, TXiPartition* APartitions,
                          TXiRelationCoursRessource* ARelationsCours);

  // The part is a resource of a course that is not a class council, in any
  // week; or the table's empty part is its current article (whatever part
  // is asked).
  bool EstPartieUtilisee(uint32_t APartie);

  TXiPartition* Partitions() const { return FPartitions; }

 protected:
  ~TRequetesPartieDeClasse() override = default;

 private:
  TXiPartieDeClasse* FParties;
  TXiPartition* FPartitions;
  TXiRelationCoursRessource* FRelationsCours;
};

class TRequetesPartition : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesPartition, TRequetesXi)
  TRequetesPartition(TXiPartieDeClasse* AParties, TXiPartition* APartitions,
                     TRequetesPartieDeClasse* ARequetesParties);

  // One of the partition's parts is in use.
  bool EstPartitionUtilisee(uint32_t APartition);

  TXiPartition* Partitions() const { return FPartitions; }

 protected:
  ~TRequetesPartition() override = default;

 private:
  TXiPartieDeClasse* FParties;
  TXiPartition* FPartitions;
  TRequetesPartieDeClasse* FRequetesParties;
};

// The tables of the subjects' questions; no operation yet. Tables that the
// base does not hold yet are passed as generic tables.
class TRequetesMatiere : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesMatiere, TRequetesXi)
  struct TTables {
    TXiMatiere* Matieres = nullptr;
    TXiSousMatiere* SousMatieres = nullptr;
    TXiClientServeur_* Services = nullptr;
    TXiCours* Cours = nullptr;
    TXiClientServeur_* RelationsMatiereEleve = nullptr;
    TXiClientServeur_* Historique = nullptr;
    TXiClientServeur_* Evaluations = nullptr;
    TXiClientServeur_* EvaluationsHistorique = nullptr;
    TXiClasse* Classes = nullptr;
    TXiRelationClasseMEF* RelationsClasseMEF = nullptr;
    TXiRelationMatiereMEF* RelationsMatiereMEF = nullptr;
    TXiRelationMatiereMatiereGEP* RelationsMatiereMatiereGEP = nullptr;
    TXiRelationDivisionMEFGEP* RelationsDivisionMEFGEP = nullptr;
    TXiRelationMatiereMEFGEP* RelationsMatiereMEFGEP = nullptr;
    TXiClientServeur_* QCM = nullptr;
  };
  explicit TRequetesMatiere(const TTables& ATables) : FTables(ATables) {}
  const TTables& Tables() const { return FTables; }

 protected:
  ~TRequetesMatiere() override = default;

 private:
  TTables FTables;
};

// The tables of the levels' questions; no operation yet. The group and
// course-of-resource query objects are passed as plain query objects.
class TRequetesNiveau : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesNiveau, TRequetesXi)
  struct TTables {
    TXiClasse* Classes = nullptr;
    TXiGroupe* Groupes = nullptr;
    TXiMEF* MEF = nullptr;
    TXiNiveau* Niveaux = nullptr;
    TXiRelationCoursRessource* RelationsCours = nullptr;
    TXiClientServeur_* Historique = nullptr;
    TXiPartieDeClasse* Parties = nullptr;
    TRequetesXi* RequetesGroupe = nullptr;
    TRequetesXi* RequetesCoursDeRessource = nullptr;
  };
  explicit TRequetesNiveau(const TTables& ATables) : FTables(ATables) {}
  const TTables& Tables() const { return FTables; }

 protected:
  ~TRequetesNiveau() override = default;

 private:
  TTables FTables;
};

}  // namespace tessaron
