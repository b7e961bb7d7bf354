// The generator of a session's meetings: for one pupil of an invited class,
// one or more meetings with each teacher of his team, inviting his legal
// parents (together or, for separated parents, each his own twin), with the
// subjects the session's choice gives, and the existing meetings brought
// back to the parents, teachers and subjects of the day. Made for one call
// and freed at its end; everything it writes goes through the services, in
// the caller's transaction.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "school/model/core/Type_Cours.h"
#include "school/model/life/TableSco_SessionRencontre.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "valeurs/Domaine.h"
#include "valeurs/Duree.h"

namespace tessaron {

class TBaseXiSco;
struct IServiceRencontreDirect;

// The service's own step that turns a parent's relation on a meeting to
// another parent (meeting, old, new).
using TRemplacerResponsableDeRencontre = std::function<void(uint32_t, uint32_t, uint32_t)>;

class TInternesServiceRencontre {
 public:
  // The pupils of the class the session concerns, both parents asked.
  static void CompleterRencontresDeClassePourSession(
      IServiceRencontreDirect* AServiceRencontre, TBaseXiSco* ABase,
      const TRemplacerResponsableDeRencontre& ARemplacer, uint32_t ANumeroSession,
      uint32_t ANumeroClasse);
  // The pupil, when his class at the session's first date is invited
  // (AChoixResponsable: 0 none, 1 the first legal parent, 2 the second,
  // 3 both).
  static void CompleterRencontresDeElevePourSession(
      IServiceRencontreDirect* AServiceRencontre, TBaseXiSco* ABase,
      const TRemplacerResponsableDeRencontre& ARemplacer, uint32_t ANumeroSession,
      uint32_t ANumeroEleve, uint32_t AChoixResponsable);
  // The courses a session counts: normal ones without cancellations, or
  // with exceptional courses every status and every cause but holidays.
  static void DeterminerStatutsCoursEtAnnulationsPrisEnCompte(
      bool AAvecCoursExceptionnels, TypeStatutsCours& AStatuts,
      TypeCausesAnnulationCours& AAnnulations);

 private:
  TInternesServiceRencontre(IServiceRencontreDirect* AServiceRencontre, TBaseXiSco* ABase,
                            const TRemplacerResponsableDeRencontre& ARemplacer,
                            uint32_t ANumeroSession, uint32_t AChoixResponsable);

  void TraiterEleve(uint32_t AEleve, uint32_t AClasse);
  void ReconcilierResponsables();
  void AppliquerSeparationResponsables();
  void CalculerResponsables();
  void PreparerProfesseur(uint32_t AProfesseur);
  void Apparier(uint32_t ARencontre, const std::vector<uint32_t>& ACandidates);
  void Lier(uint32_t A, uint32_t AB);
  bool EstAppariee(uint32_t ARencontre) const;
  void TraiterProfesseur();
  std::vector<uint32_t> CreerRencontre(const std::vector<uint32_t>& AMatieres,
                                       uint32_t AResponsable);
  uint32_t CreerRencontreAutreResponsable(uint32_t ARencontre);
  void AffecterMatieres(size_t ANombreVoulu);
  // The meeting keeps only its relations of subject AMatiere, and gets one
  // when it has none left.
  void GarderSeulementMatiere(uint32_t ARencontre, uint32_t AMatiere);
  void SupprimerRelationsMatiere(std::vector<uint32_t> ARelations);
  void CreerRelationMatiereSansErreur(uint32_t ARencontre, uint32_t AMatiere);
  uint32_t PremierResponsable(uint32_t ARencontre) const;
  std::vector<uint32_t> ParentsLegaux() const;

  IServiceRencontreDirect* FServiceRencontre;
  TBaseXiSco* FBaseXiSco;
  TRemplacerResponsableDeRencontre FRemplacer;
  uint32_t FNoMatiereVide = 0;
  uint32_t FNoSession = 0;
  TypeDomaine FDomaineDeLaSession;
  TDateTime FDateDebut;
  TDateTime FDateFin;
  uint32_t FDureeParDefaut = 0;
  bool FDoublerDureeParDefaut = false;
  TypeGenreChoixMatiereRencontre FChoixMatiereRencontre = GCMR_LaPlusEnseignee;
  uint32_t FChoixResponsable = 0;
  uint32_t FNoEleve = 0;
  bool FRencontresSeparees = false;
  bool FForcerPasRencontre = false;
  TypeDomaine FDomainePresence;
  TListeMatiereDureeParRessource FListeMatiereDureeParProf;
  uint32_t FNoProfesseur = 0;
  std::set<uint32_t> FResponsables;
  std::map<uint32_t, std::set<uint32_t>> FRencontresParMatiereExistantes;
  std::vector<uint32_t> FRencontresExistantes;
  std::map<uint32_t, uint32_t> FAutreResponsableEleveSepareParResponsable;
  bool FDoublerDureeParDefautATraiter = false;
  std::map<uint32_t, uint32_t> FAutreRencontreAutreResponsableParRencontre;
  TypeGenreChoixMatiereRencontre FChoixMatiereRencontreATraiter = GCMR_LaPlusEnseignee;
  std::set<uint32_t> FMatieresATraiter;
  std::set<uint32_t> FRencontresTraitees;
  std::map<uint32_t, std::vector<uint32_t>> FMatieresModifieesParRencontreExistante;
};

}  // namespace tessaron
