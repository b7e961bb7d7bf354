// The teaching-team queries.
#include "school/queries/grading/RequetesEquipePedagogique.h"

#include "school/model/grading/TableSco_Service.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationClassePP.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/life/RequetesEleve.h"
#include "school/queries/structure/RequetesGroupe.h"
#include "school/queries/timetable/RequetesCoursDeRessource.h"
#include "school/queries/timetable/RequetesRessource.h"
#include "school/queries/timetable/RequetesSubstituts.h"

namespace tessaron {

// Works out which teachers form the team of a class, group, class part or pupil and, the other way
// round, which classes or groups a teacher works with. A team merges up to three sources into one
// set: principal teachers, the teachers of the linked resources' courses, and those of the grading
// services. The class, colleague and pupil queries all go through EnsembleEquipePedagogique, which
// also fills the caller's list of subjects and durations when asked. Number 0, and numbers the
// teacher table does not hold as real teachers, are kept out of the teams. A null table or helper
// in F drops its source or check instead of failing.
bool TRequetesEquipePedagogique::EstReserve(uint32_t AProfesseur) const {
  return AProfesseur == 0 || (F.Professeurs && !F.Professeurs->EstProfesseurReel(AProfesseur));
}

// Adds to AEquipe the teachers of the resource's courses. With durations and a list, it also
// credits each teacher with the weeks not yet counted in ACompte, so the caller must pass the same
// ACompte for all resources that may share a course.
void TRequetesEquipePedagogique::AjouterProfesseursDesCours(
    TypeGenreRessource AGenre, uint32_t ARessource, TypeCausesAnnulationCours AAnnulations,
    TypeStatutsCours AStatuts, TListeMatiereDureeParRessource* AListe, bool AAvecDurees,
    const TypeDomaine& ASemaines, TListeCoursProfDomaine& ACompte, TypeEnsembleCardinal& AEquipe) {
  if (!F.CoursRessources || !F.Cours) return;
  const TypeDateEffet LDateEffet = TypeDateEffet::MakeAnnuel();
  TypeEnsembleCardinal LCours;
  F.CoursRessources->EnsembleCoursDeRessource(AGenre, ARessource, false, {}, ASemaines, AStatuts,
                                              LCours);
  for (uint32_t c : LCours) {
    TypeDomaine D1;
    F.CoursRessources->DomaineRessourceDansCours(AGenre, ARessource, D1, ASemaines, c);
    TypeEnsembleCardinal LProfesseurs;
    F.CoursRessources->ProfesseursDuCours(c, LProfesseurs);
    // Stays empty when there is no substitution helper, so no week is then taken off as cancelled.
    TypeDomaine LPerdues;
    if (F.RequetesSubstituts)
      F.RequetesSubstituts->DomaineAnnulationsCours(c, ASemaines, LPerdues, AAnnulations);
    TypeDomaine LDuCours;
    F.Cours->GetDomaineCours(c, LDuCours);
    for (uint32_t t : LProfesseurs) {
      if (EstReserve(t)) continue;
      // Without durations or without a list, being on the course is enough: neither cancellations
      // nor the weeks in D1 are looked at, and ACompte is left untouched.
      if (!AAvecDurees || !AListe) {
        AEquipe.Add(t);
        continue;
      }
      // The course's weeks, cut to those of the resource in it and those asked, less the weeks
      // already counted and those cancelled. For a course in weeks 1 to 10, a resource in 1 to 8
      // and weeks 5 to 12 asked, 5 to 8 remain; with 5 already counted and 7 cancelled, 6 and 8
      // are counted.
      const TypeDomaine LACompter =
          LDuCours * D1 * ASemaines - ACompte.DomainePourLeProfesseurEtLeCours(c, t) - LPerdues;
      // Nothing left to count: this course does not bring the teacher in, though another course or
      // source still can.
      if (LACompter.EstVide()) continue;
      AEquipe.Add(t);
      // Marked before the duration is worked out, so that the next linked resource with the same
      // course finds these weeks taken.
      ACompte.AjouterUnDomaineAuProfPourLeCours(c, t, LACompter);
      // Without these helpers the teacher is in the team but no subject or duration is recorded.
      if (!F.RequetesCoursDeRessource || !F.Grille) continue;
      const uint32_t LMatiere = F.RequetesCoursDeRessource->MatiereDeCoursPourRessource(
          LDateEffet, c, TypeGenreRessource::Professeur, t, LACompter);
      // The course's length is in grid places, which the grid turns into a duration; only the
      // weeks just counted are passed on, so a later call for the same course adds just its own
      // new weeks.
      const TypeDuree LDuree = F.RequetesCoursDeRessource->DureeOccupationCours(
          LDateEffet, c, TypeGenreRessource::Professeur, t,
          F.Grille->DureeDePlaces(F.Cours->GetDuree(c)), LACompter, LACompter, -1);
      AListe->AjouterUneMatiereAUneRessource(t, LMatiere, LDuree);
    }
  }
}

// Merges the three sources. Only the courses depend on ASemaines, AStatuts and AAnnulations;
// principal teachers and service teachers join whatever the weeks.
TypeEnsembleCardinal TRequetesEquipePedagogique::EnsembleEquipePedagogique(
    TypeGenreRessource AGenre, uint32_t ARessource, TypeCausesAnnulationCours AAnnulations,
    TypeStatutsCours AStatuts, TListeMatiereDureeParRessource* AListe, bool AAvecDurees,
    bool AAvecPartiesDeClasse, bool AAvecClasseDeLaPartie, bool AAvecProfesseursPrincipaux,
    bool AAvecServicesNotation, const TypeDomaine& ASemaines, TListeCoursProfDomaine* ACompte) {
  TypeEnsembleCardinal r;
  if (AAvecProfesseursPrincipaux && F.ProfesseursPrincipaux &&
      (AGenre == TypeGenreRessource::Classe || AGenre == TypeGenreRessource::PartieDivision)) {
    // A class part has no principal teachers of its own here: those of its class are taken.
    // Without the table of parts the class is 0.
    const uint32_t LClasse = AGenre == TypeGenreRessource::Classe ? ARessource
                             : F.Parties ? F.Parties->GetNumeroClasse(ARessource)
                                         : 0;
    for (uint32_t t : F.ProfesseursPrincipaux->ListerProfesseursPrincipaux(LClasse))
      if (!EstReserve(t)) r.Add(t);
  }
  if (F.RequetesRessource) {
    TypeListeGenreRessourceEtNumero LLiees;
    F.RequetesRessource->RessourcesLiees(
        TypeDateEffet::MakeAnnuel(), AGenre, ARessource,
        AGenre == TypeGenreRessource::Classe && AAvecPartiesDeClasse,
        AGenre == TypeGenreRessource::PartieDivision && AAvecClasseDeLaPartie, false, false,
        LLiees);
    // The weeks counted live for this call only: a teacher reached twice
    // for one course (through a class and one of its parts) counts once.
    TListeCoursProfDomaine LCompte;
    // A caller that passes its own ACompte carries the counted weeks from one call to the next;
    // otherwise they start empty.
    for (const TypeGenreRessourceEtNumero& l : LLiees)
      AjouterProfesseursDesCours(l.Genre, l.Numero, AAnnulations, AStatuts, AListe, AAvecDurees,
                                 ASemaines, ACompte ? *ACompte : LCompte, r);
  }
  // AAvecDurees is passed on as the request for subjects, so the services add theirs to the same
  // list.
  if (AAvecServicesNotation)
    r.Add(EnsembleProfesseursDesServices(AGenre, ARessource, AListe, AAvecDurees,
                                         AAvecPartiesDeClasse, AAvecClasseDeLaPartie));
  return r;
}

// Teachers of the services, co-teachers included, found through the classes and groups linked to
// the resource. A linked class part gives no service itself; its services are reached through its
// groups or its class.
TypeEnsembleCardinal TRequetesEquipePedagogique::EnsembleProfesseursDesServices(
    TypeGenreRessource AGenre, uint32_t ARessource, TListeMatiereDureeParRessource* AListe,
    bool AAvecMatieres, bool AAvecPartiesDeClasse, bool AAvecClasseDeLaPartie) {
  TypeEnsembleCardinal r;
  if (!F.Services || !F.RequetesRessource) return r;
  TypeListeGenreRessourceEtNumero LLiees;
  const bool LPartie = AGenre == TypeGenreRessource::PartieDivision;
  // For a class the parts are not asked for as linked resources, since ListerServicesDeClasse
  // takes that option itself below.
  F.RequetesRessource->RessourcesLiees(TypeDateEffet::MakeAnnuel(), AGenre, ARessource, false,
                                       LPartie && AAvecClasseDeLaPartie, LPartie, false, LLiees);
  for (const TypeGenreRessourceEtNumero& l : LLiees) {
    std::vector<uint32_t> LServices;
    if (l.Genre == TypeGenreRessource::Groupe)
      LServices = F.Services->ListerServicesDeGroupe(l.Numero, false);
    else if (l.Genre == TypeGenreRessource::Classe)
      LServices = F.Services->ListerServicesDeClasse(l.Numero, AAvecPartiesDeClasse);
    for (uint32_t s : LServices) {
      TypeEnsembleCardinal LProfesseurs;
      F.Services->EnsembleProfesseursCoEnseignants(s, true, LProfesseurs);
      for (uint32_t t : LProfesseurs) {
        if (EstReserve(t)) continue;
        r.Add(t);
        // The subject goes in with a zero duration, because a service brings no course time: the
        // teacher shows with the subject and his total is unchanged.
        if (AAvecMatieres && AListe)
          AListe->AjouterUneMatiereAUneRessource(t, F.Services->GetNumeroMatiereDuService(s),
                                                 TypeDuree(0.0));
      }
    }
  }
  return r;
}

// The team over the whole school year. As no list is given, a teacher whose course is cancelled
// still counts.
TypeEnsembleCardinal TRequetesEquipePedagogique::EnsembleEquipePedagogiqueDeLaClasse(
    uint32_t AClasse, TypeStatutsCours AStatuts, bool AAvecPartiesDeClasse,
    bool AAvecProfesseursPrincipaux, bool AAvecServicesNotation) {
  const TypeDomaine LSemaines = F.Annee ? F.Annee->GetDomaineAnneeScolaire() : TypeDomaine();
  return EnsembleEquipePedagogique(TypeGenreRessource::Classe, AClasse, {}, AStatuts, nullptr,
                                   false, AAvecPartiesDeClasse, false, AAvecProfesseursPrincipaux,
                                   AAvecServicesNotation, LSemaines);
}

TypeEnsembleCardinal TRequetesEquipePedagogique::EnsembleCollegues(
    const std::vector<uint32_t>& AClasses, TypeStatutsCours AStatuts, uint32_t AExclu,
    bool AAvecPartiesDeClasse, bool AAvecProfesseursPrincipaux, bool AAvecServicesNotation,
    const TypeDomaine& ASemaines) {
  TypeEnsembleCardinal r;
  for (uint32_t c : AClasses)
    r.Add(EnsembleEquipePedagogique(TypeGenreRessource::Classe, c, {}, AStatuts, nullptr, false,
                                    AAvecPartiesDeClasse, false, AAvecProfesseursPrincipaux,
                                    AAvecServicesNotation, ASemaines));
  // Removed once all the classes are merged, since the same teacher can come back with each class.
  // Number 0 is never in a team, so an AExclu of 0 takes nobody out.
  r.Remove(AExclu);
  return r;
}

// For a part, the record must exist before its class is read. Other kinds of resource, and a
// missing helper, answer false, which leaves the resource out of the pupil's team.
bool TRequetesEquipePedagogique::RessourceAppartientALaClasse(uint32_t ARessource,
                                                              TypeGenreRessource AGenre,
                                                              uint32_t AClasse) {
  switch (AGenre) {
    case TypeGenreRessource::Groupe:
      return F.RequetesGroupe && F.RequetesGroupe->EstGroupeDeClasse(ARessource, AClasse);
    case TypeGenreRessource::Classe:
      return ARessource == AClasse;
    case TypeGenreRessource::PartieDivision:
      return F.Parties && F.Parties->ArticleExiste(ARessource) &&
             F.Parties->GetNumeroClasse(ARessource) == AClasse;
    default:
      return false;
  }
}

// Joins the teams of the groups, classes and parts the pupil belongs to, each over his own weeks
// there. If he is in one group for weeks 1 to 4 and another for 5 to 9, each group's courses are
// searched only in its own span. With no weeks asked the team is empty.
TypeEnsembleCardinal TRequetesEquipePedagogique::EnsembleEquipePedagogiqueDeLEleve(
    uint32_t AEleve, const TypeDomaine& ASemaines, uint32_t AClasse,
    TypeCausesAnnulationCours AAnnulations, TypeStatutsCours AStatuts,
    TListeMatiereDureeParRessource* AListe, TypeModeGAEV AMode, bool AAvecDurees,
    bool AAvecProfesseursPrincipaux, bool AAvecServicesNotation) {
  TypeEnsembleCardinal r;
  if (!F.Annee || !F.RequetesEleve || ASemaines.EstVide()) return r;
  TDateTime LPremiere, LDerniere;
  F.Annee->GetBornesDatesDomaine(ASemaines, LPremiere, LDerniere);
  for (TypeGenreRessource k : {TypeGenreRessource::Groupe, TypeGenreRessource::Classe,
                               TypeGenreRessource::PartieDivision}) {
    TypeTableauNumeros LRessources;
    F.RequetesEleve->RessourcesDEleve(k, AEleve, LPremiere, LDerniere, AMode, LRessources);
    for (uint32_t n : LRessources) {
      // An AClasse of 0 means no restriction by class.
      if (AClasse != 0 && !RessourceAppartientALaClasse(n, k, AClasse)) continue;
      TypeDomaine LMembre;
      F.RequetesEleve->DomaineAppartenance(AEleve, k, n, LPremiere, LDerniere, true, AMode,
                                           LMembre);
      // The weeks between the bounds that were not asked stay out.
      LMembre = LMembre * ASemaines;
      if (LMembre.EstVide()) continue;
      // The parts of a class and the class of a part are not asked for: the loop over kinds
      // already visits the pupil's own, and asking would bring in teachers of parts he is not in.
      r.Add(EnsembleEquipePedagogique(k, n, AAnnulations, AStatuts, AListe, AAvecDurees, false,
                                      false, AAvecProfesseursPrincipaux, AAvecServicesNotation,
                                      LMembre));
    }
  }
  return r;
}

// ASemaines is an output: it receives the school year's weeks, which the callers use again to read
// each course's resources. When a table is missing it is left as it was and the list is empty.
std::vector<uint32_t> TRequetesEquipePedagogique::CoursDuProfesseurDansEtats(
    uint32_t AProfesseur, TypeEtatsCours AEtats, TypeStatutsCours AStatuts,
    TypeDomaine& ASemaines) {
  std::vector<uint32_t> r;
  if (!F.CoursRessources || !F.Cours || !F.Annee) return r;
  ASemaines = F.Annee->GetDomaineAnneeScolaire();
  TypeEnsembleCardinal LCours;
  F.CoursRessources->EnsembleCoursDeRessource(TypeGenreRessource::Professeur, AProfesseur, false,
                                              {}, ASemaines, AStatuts, LCours);
  for (uint32_t c : LCours)
    if (AEtats.Contient(F.Cours->GetEtat(c))) r.push_back(c);
  return r;
}

// Classes reached through services, as principal teacher and through courses. AEtats and AStatuts
// filter only the courses.
TypeEnsembleCardinal TRequetesEquipePedagogique::EnsembleClassesDuProfesseurEquipe(
    uint32_t AProfesseur, bool AAvecProfesseurPrincipal, TypeEtatsCours AEtats,
    TypeStatutsCours AStatuts, bool AAvecClassesDesParties, bool AAvecCours,
    bool AAvecServicesNotation) {
  TypeEnsembleCardinal r;
  if (AAvecServicesNotation && F.Services)
    F.Services->EnsembleClassesDuProfesseur(AProfesseur, !AAvecClassesDesParties, r);
  if (AAvecProfesseurPrincipal && F.ProfesseursPrincipaux)
    for (uint32_t c : F.ProfesseursPrincipaux->ListerClassesDeProfesseurPrincipal(AProfesseur))
      r.Add(c);
  if (AAvecCours) {
    TypeDomaine LSemaines;
    for (uint32_t c : CoursDuProfesseurDansEtats(AProfesseur, AEtats, AStatuts, LSemaines)) {
      TypeEnsembleCardinal LClasses;
      // F.CoursRessources needs no test here: without it the list of courses is empty and the loop
      // does not run.
      F.CoursRessources->EnsembleRessourcesDuCours(c, TypeGenreRessource::Classe, LSemaines,
                                                   LClasses);
      r.Add(LClasses);
      if (!AAvecClassesDesParties || !F.Parties) continue;
      TypeEnsembleCardinal LParties;
      F.CoursRessources->EnsembleRessourcesDuCours(c, TypeGenreRessource::PartieDivision, LSemaines,
                                                   LParties);
      // A part counts through its class, so a teacher who has only a part of a class still gets
      // the whole class.
      for (uint32_t p : LParties)
        if (F.Parties->ArticleExiste(p)) r.Add(F.Parties->GetNumeroClasse(p));
    }
  }
  return r;
}

// Same three sources as for the classes, but a principal teacher gets the groups of his classes,
// even those he does not teach.
TypeEnsembleCardinal TRequetesEquipePedagogique::EnsembleGroupesDuProfesseurEquipe(
    uint32_t AProfesseur, bool AAvecProfesseurPrincipal, TypeEtatsCours AEtats,
    TypeStatutsCours AStatuts, bool AAvecCours, bool AAvecServicesNotation) {
  TypeEnsembleCardinal r;
  if (AAvecServicesNotation && F.Services) {
    TypeEnsembleCardinal LGroupes;
    F.Services->EnsembleGroupesDuProfesseur(AProfesseur, LGroupes);
    r.Add(LGroupes);
  }
  if (AAvecProfesseurPrincipal && F.ProfesseursPrincipaux && F.RequetesGroupe)
    for (uint32_t c : F.ProfesseursPrincipaux->ListerClassesDeProfesseurPrincipal(AProfesseur)) {
      TypeTableauNumeros LGroupes;
      F.RequetesGroupe->GroupesDeClasse(c, LGroupes);
      // The groups come as a plain table of numbers rather than a set, hence the unsorted add.
      r.AddNotSorted(LGroupes);
    }
  if (AAvecCours) {
    TypeDomaine LSemaines;
    for (uint32_t c : CoursDuProfesseurDansEtats(AProfesseur, AEtats, AStatuts, LSemaines)) {
      TypeEnsembleCardinal LGroupes;
      F.CoursRessources->EnsembleRessourcesDuCours(c, TypeGenreRessource::Groupe, LSemaines,
                                                   LGroupes);
      r.Add(LGroupes);
    }
  }
  return r;
}

}  // namespace tessaron
