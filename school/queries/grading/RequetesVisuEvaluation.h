// The display query of the competence evaluations: what the clients' view
// of evaluations reads (levels, evaluations and their results, the
// services, subjects and school levels, and the display queries of their
// authors and resources). The server asks it nothing.
#pragma once

#include "database/BaseXi.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoHistoriques.h"

namespace tessaron {

class TXiProfesseur;
class TXiMatiere;
class TXiNiveau;
class TRequetesVisuProfesseur;
class TRequetesVisuProfesseurHistorique;
class TRequetesVisuPersonnel;
class TRequetesVisuPersonnelHistorique;
class TRequetesVisuCompetence;
class TRequetesVisuClasse;
class TRequetesVisuGroupe;

class TRequetesVisuEvaluation : public TRequetesVisu {
 public:
  TS_CLASSE(TRequetesVisuEvaluation, TRequetesVisu)
  TRequetesVisuEvaluation(TXiNiveauDAcquisition* ANiveauxDAcquisition, TXiEvaluation* AEvaluations,
                          TXiEvaluationHistorique* AEvaluationsHistoriques,
                          TXiRelationEvaluationEleve* AResultats, TXiService* AServices,
                          TXiProfesseur* AProfesseurs, TXiMatiere* AMatieres,
                          TRequetesVisuProfesseur* AVisuProfesseurs,
                          TRequetesVisuProfesseurHistorique* AVisuProfesseursHistoriques,
                          TRequetesVisuPersonnel* AVisuPersonnels,
                          TRequetesVisuPersonnelHistorique* AVisuPersonnelsHistoriques,
                          TRequetesVisuCompetence* AVisuCompetences,
                          TRequetesVisuClasse* AVisuClasses, TRequetesVisuGroupe* AVisuGroupes,
                          TXiNiveau* ANiveaux)
      : FNiveauxDAcquisition(ANiveauxDAcquisition),
        FEvaluations(AEvaluations),
        FEvaluationsHistoriques(AEvaluationsHistoriques),
        FResultats(AResultats),
        FServices(AServices),
        FProfesseurs(AProfesseurs),
        FMatieres(AMatieres),
        FVisuProfesseurs(AVisuProfesseurs),
        FVisuProfesseursHistoriques(AVisuProfesseursHistoriques),
        FVisuPersonnels(AVisuPersonnels),
        FVisuPersonnelsHistoriques(AVisuPersonnelsHistoriques),
        FVisuCompetences(AVisuCompetences),
        FVisuClasses(AVisuClasses),
        FVisuGroupes(AVisuGroupes),
        FNiveaux(ANiveaux) {}

  TXiNiveauDAcquisition* NiveauxDAcquisition() const { return FNiveauxDAcquisition; }
  TXiEvaluation* Evaluations() const { return FEvaluations; }
  TXiEvaluationHistorique* EvaluationsHistoriques() const { return FEvaluationsHistoriques; }
  TXiRelationEvaluationEleve* Resultats() const { return FResultats; }
  TXiService* Services() const { return FServices; }
  TXiProfesseur* Professeurs() const { return FProfesseurs; }
  TXiMatiere* Matieres() const { return FMatieres; }
  TRequetesVisuProfesseur* VisuProfesseurs() const { return FVisuProfesseurs; }
  TRequetesVisuProfesseurHistorique* VisuProfesseursHistoriques() const {
    return FVisuProfesseursHistoriques;
  }
  TRequetesVisuPersonnel* VisuPersonnels() const { return FVisuPersonnels; }
  TRequetesVisuPersonnelHistorique* VisuPersonnelsHistoriques() const {
    return FVisuPersonnelsHistoriques;
  }
  TRequetesVisuCompetence* VisuCompetences() const { return FVisuCompetences; }
  TRequetesVisuClasse* VisuClasses() const { return FVisuClasses; }
  TRequetesVisuGroupe* VisuGroupes() const { return FVisuGroupes; }
  TXiNiveau* Niveaux() const { return FNiveaux; }

 protected:
  ~TRequetesVisuEvaluation() override = default;

 private:
  TXiNiveauDAcquisition* FNiveauxDAcquisition;
  TXiEvaluation* FEvaluations;
  TXiEvaluationHistorique* FEvaluationsHistoriques;
  TXiRelationEvaluationEleve* FResultats;
  TXiService* FServices;
  TXiProfesseur* FProfesseurs;
  TXiMatiere* FMatieres;
  TRequetesVisuProfesseur* FVisuProfesseurs;
  TRequetesVisuProfesseurHistorique* FVisuProfesseursHistoriques;
  TRequetesVisuPersonnel* FVisuPersonnels;
  TRequetesVisuPersonnelHistorique* FVisuPersonnelsHistoriques;
  TRequetesVisuCompetence* FVisuCompetences;
  TRequetesVisuClasse* FVisuClasses;
  TRequetesVisuGroupe* FVisuGroupes;
  TXiNiveau* FNiveaux;
};

}  // namespace tessaron
