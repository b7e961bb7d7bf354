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
#include "school/queries/timetable/RequetesCoursDeRessource.h"
#include "school/queries/timetable/RequetesRessource.h"
#include "school/queries/timetable/RequetesSubstituts.h"

namespace tessaron {

bool TRequetesEquipePedagogique::EstReserve(uint32_t AProfesseur) const {
  return AProfesseur == 0 || (F.Professeurs && !F.Professeurs->EstProfesseurReel(AProfesseur));
}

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
    TypeDomaine LPerdues;
    if (F.RequetesSubstituts)
      F.RequetesSubstituts->DomaineAnnulationsCours(c, ASemaines, LPerdues, AAnnulations);
    TypeDomaine LDuCours;
    F.Cours->GetDomaineCours(c, LDuCours);
    for (uint32_t t : LProfesseurs) {
      if (EstReserve(t)) continue;
      if (!AAvecDurees || !AListe) {
        AEquipe.Add(t);
        continue;
      }
      const TypeDomaine LACompter =
          LDuCours * D1 * ASemaines - ACompte.DomainePourLeProfesseurEtLeCours(c, t) - LPerdues;
      if (LACompter.EstVide()) continue;
      AEquipe.Add(t);
      ACompte.AjouterUnDomaineAuProfPourLeCours(c, t, LACompter);
      if (!F.RequetesCoursDeRessource || !F.Grille) continue;
      const uint32_t LMatiere = F.RequetesCoursDeRessource->MatiereDeCoursPourRessource(
          LDateEffet, c, TypeGenreRessource::Professeur, t, LACompter);
      const TypeDuree LDuree = F.RequetesCoursDeRessource->DureeOccupationCours(
          LDateEffet, c, TypeGenreRessource::Professeur, t,
          F.Grille->DureeDePlaces(F.Cours->GetDuree(c)), LACompter, LACompter, -1);
      AListe->AjouterUneMatiereAUneRessource(t, LMatiere, LDuree);
    }
  }
}

TypeEnsembleCardinal TRequetesEquipePedagogique::EnsembleEquipePedagogique(
    TypeGenreRessource AGenre, uint32_t ARessource, TypeCausesAnnulationCours AAnnulations,
    TypeStatutsCours AStatuts, TListeMatiereDureeParRessource* AListe, bool AAvecDurees,
    bool AAvecPartiesDeClasse, bool AAvecClasseDeLaPartie, bool AAvecProfesseursPrincipaux,
    bool AAvecServicesNotation, const TypeDomaine& ASemaines, TListeCoursProfDomaine* ACompte) {
  TypeEnsembleCardinal r;
  if (AAvecProfesseursPrincipaux && F.ProfesseursPrincipaux &&
      (AGenre == TypeGenreRessource::Classe || AGenre == TypeGenreRessource::PartieDivision)) {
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
    for (const TypeGenreRessourceEtNumero& l : LLiees)
      AjouterProfesseursDesCours(l.Genre, l.Numero, AAnnulations, AStatuts, AListe, AAvecDurees,
                                 ASemaines, ACompte ? *ACompte : LCompte, r);
  }
  if (AAvecServicesNotation)
    r.Add(EnsembleProfesseursDesServices(AGenre, ARessource, AListe, AAvecDurees,
                                         AAvecPartiesDeClasse, AAvecClasseDeLaPartie));
  return r;
}

TypeEnsembleCardinal TRequetesEquipePedagogique::EnsembleProfesseursDesServices(
    TypeGenreRessource AGenre, uint32_t ARessource, TListeMatiereDureeParRessource* AListe,
    bool AAvecMatieres, bool AAvecPartiesDeClasse, bool AAvecClasseDeLaPartie) {
  TypeEnsembleCardinal r;
  if (!F.Services || !F.RequetesRessource) return r;
  TypeListeGenreRessourceEtNumero LLiees;
  const bool LPartie = AGenre == TypeGenreRessource::PartieDivision;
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
        if (AAvecMatieres && AListe)
          AListe->AjouterUneMatiereAUneRessource(t, F.Services->GetNumeroMatiereDuService(s),
                                                 TypeDuree(0.0));
      }
    }
  }
  return r;
}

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
  r.Remove(AExclu);
  return r;
}

}  // namespace tessaron
