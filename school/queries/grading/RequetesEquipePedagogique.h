// The teaching team of a class, a group or a class part: the teachers of
// the courses of the resource and of the resources linked to it, counted
// for the weeks they really teach it; the teachers and co-teachers of its
// grading services; its class's head teachers. With durations, each
// teacher's subjects and teaching time go into the caller's list. Reads
// only; the reserved teachers never join a team.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "database/BaseXi.h"
#include "foundation/noyau/Ensembles.h"
#include "school/model/core/Type_Cours.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/queries/life/RequetesEleve.h"
#include "school/queries/timetable/RequetesCoursDEleve.h"
#include "valeurs/Domaine.h"
#include "valeurs/Duree.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

class TParametresAnnee;
class TParametresGrille;
class TRequetesCoursDeRessource;
class TRequetesGroupe;
class TRequetesRessource;
class TRequetesSubstituts;
class TXiClasse;
class TXiCours;
class TXiPartieDeClasse;
class TXiProfesseur;
class TXiRelationClassePP;
class TXiRelationCoursRessource;
class TXiService;

// The weeks already counted for a teacher in a course, for one
// computation: a flat map keyed (course << 32 | teacher).
class TListeCoursProfDomaine {
 public:
  void Vider() { FDomaines.clear(); }
  // Stores the union with the weeks already there.
  void AjouterUnDomaineAuProfPourLeCours(uint32_t ACours, uint32_t AProfesseur,
                                         const TypeDomaine& ASemaines) {
    TypeDomaine& d = FDomaines[Cle(ACours, AProfesseur)];
    d = d + ASemaines;
  }
  // The empty set when not there.
  TypeDomaine DomainePourLeProfesseurEtLeCours(uint32_t ACours, uint32_t AProfesseur) const {
    const auto i = FDomaines.find(Cle(ACours, AProfesseur));
    return i == FDomaines.end() ? TypeDomaine() : i->second;
  }

 private:
  static uint64_t Cle(uint32_t ACours, uint32_t AProfesseur) {
    return (uint64_t(ACours) << 32) | AProfesseur;
  }
  std::unordered_map<uint64_t, TypeDomaine> FDomaines;
};

// What TRequetesEquipePedagogique reads; any may be null.
struct TTablesEquipePedagogique {
  TXiProfesseur* Professeurs = nullptr;
  TXiClasse* Classes = nullptr;
  TXiCours* Cours = nullptr;
  TXiPartieDeClasse* Parties = nullptr;
  TXiRelationClassePP* ProfesseursPrincipaux = nullptr;
  TXiRelationCoursRessource* CoursRessources = nullptr;
  TXiService* Services = nullptr;
  TParametresAnnee* Annee = nullptr;
  TParametresGrille* Grille = nullptr;
  TRequetesRessource* RequetesRessource = nullptr;
  TRequetesCoursDeRessource* RequetesCoursDeRessource = nullptr;
  TRequetesSubstituts* RequetesSubstituts = nullptr;
  TRequetesEleve* RequetesEleve = nullptr;
  TRequetesGroupe* RequetesGroupe = nullptr;
};

class TRequetesEquipePedagogique : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesEquipePedagogique, TRequetesXi)
  explicit TRequetesEquipePedagogique(const TTablesEquipePedagogique& ATables) : F(ATables) {}

  // The team of the resource (Classe, PartieDivision or Groupe) over the
  // weeks. With AAvecDurees and a list, a teacher joins through a course
  // only for weeks of the course not yet counted for him and not lost to
  // the causes, and those weeks' subject and duration go to the list. The
  // weeks counted are kept for the call, or in ACompte when given.
  TypeEnsembleCardinal EnsembleEquipePedagogique(
      TypeGenreRessource AGenre, uint32_t ARessource, TypeCausesAnnulationCours AAnnulations,
      TypeStatutsCours AStatuts, TListeMatiereDureeParRessource* AListe, bool AAvecDurees,
      bool AAvecPartiesDeClasse, bool AAvecClasseDeLaPartie, bool AAvecProfesseursPrincipaux,
      bool AAvecServicesNotation, const TypeDomaine& ASemaines,
      TListeCoursProfDomaine* ACompte = nullptr);
  // The teachers and co-teachers of the resource's grading services; with
  // AAvecMatieres and a list, each gets the service's subject, duration 0.
  TypeEnsembleCardinal EnsembleProfesseursDesServices(TypeGenreRessource AGenre,
                                                      uint32_t ARessource,
                                                      TListeMatiereDureeParRessource* AListe,
                                                      bool AAvecMatieres, bool AAvecPartiesDeClasse,
                                                      bool AAvecClasseDeLaPartie);
  // Over the default weeks, without causes nor durations.
  TypeEnsembleCardinal EnsembleEquipePedagogiqueDeLaClasse(uint32_t AClasse,
                                                           TypeStatutsCours AStatuts,
                                                           bool AAvecPartiesDeClasse,
                                                           bool AAvecProfesseursPrincipaux,
                                                           bool AAvecServicesNotation);
  // The union over the classes, less AExclu.
  TypeEnsembleCardinal EnsembleCollegues(const std::vector<uint32_t>& AClasses,
                                         TypeStatutsCours AStatuts, uint32_t AExclu,
                                         bool AAvecPartiesDeClasse, bool AAvecProfesseursPrincipaux,
                                         bool AAvecServicesNotation, const TypeDomaine& ASemaines);
  // A group of the class, the class itself, a part of the class; false
  // for other kinds.
  bool RessourceAppartientALaClasse(uint32_t ARessource, TypeGenreRessource AGenre,
                                    uint32_t AClasse);
  // The teams of the pupil's groups, classes and class parts between the
  // first and last dates of the weeks (those of AClasse only when given),
  // each over the weeks, among those asked, in which he belongs to it.
  TypeEnsembleCardinal EnsembleEquipePedagogiqueDeLEleve(
      uint32_t AEleve, const TypeDomaine& ASemaines, uint32_t AClasse,
      TypeCausesAnnulationCours AAnnulations, TypeStatutsCours AStatuts,
      TListeMatiereDureeParRessource* AListe, TypeModeGAEV AMode, bool AAvecDurees,
      bool AAvecProfesseursPrincipaux, bool AAvecServicesNotation);
  // The classes of the teacher's grading services (their parts' classes too
  // with AAvecClassesDesParties), of which he is head teacher, of his
  // courses over the year's weeks whose state is among AEtats.
  TypeEnsembleCardinal EnsembleClassesDuProfesseurEquipe(
      uint32_t AProfesseur, bool AAvecProfesseurPrincipal, TypeEtatsCours AEtats,
      TypeStatutsCours AStatuts, bool AAvecClassesDesParties, bool AAvecCours,
      bool AAvecServicesNotation);
  // The groups likewise: of his services, of the classes he is head teacher
  // of, of his courses.
  TypeEnsembleCardinal EnsembleGroupesDuProfesseurEquipe(uint32_t AProfesseur,
                                                         bool AAvecProfesseurPrincipal,
                                                         TypeEtatsCours AEtats,
                                                         TypeStatutsCours AStatuts, bool AAvecCours,
                                                         bool AAvecServicesNotation);

 protected:
  ~TRequetesEquipePedagogique() override = default;

 private:
  void AjouterProfesseursDesCours(TypeGenreRessource AGenre, uint32_t ARessource,
                                  TypeCausesAnnulationCours AAnnulations, TypeStatutsCours AStatuts,
                                  TListeMatiereDureeParRessource* AListe, bool AAvecDurees,
                                  const TypeDomaine& ASemaines, TListeCoursProfDomaine& ACompte,
                                  TypeEnsembleCardinal& AEquipe);
  bool EstReserve(uint32_t AProfesseur) const;
  // The teacher's courses over the year's weeks whose state is among
  // AEtats.
  std::vector<uint32_t> CoursDuProfesseurDansEtats(uint32_t AProfesseur, TypeEtatsCours AEtats,
                                                   TypeStatutsCours AStatuts,
                                                   TypeDomaine& ASemaines);

  TTablesEquipePedagogique F;
};

}  // namespace tessaron
