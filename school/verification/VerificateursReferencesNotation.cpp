// The grading, report-card, exam and quiz verifiers whose only content is
// their reference correctors.
#include "school/base/BaseXiSco.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/verification/DeclarationVerificateur.h"

namespace tessaron {

namespace {

uint32_t BulletinStandard(TBaseXiSco* ABase) {
  return ABase->XiBulletin()->NumeroBulletinStandard();
}

TS_VERIFICATEUR_REFERENCES(NoteExamen, Suppression(u"NumeroEleve"),
                           Suppression(u"NumeroMetaMatiere"),
                           Modification(u"NumeroPeriodeNotation"));
TS_VERIFICATEUR_REFERENCES(JeuCoefficient, Suppression(u"NumeroClasse"),
                           Suppression(u"NumeroPeriodeNotation"));
TS_VERIFICATEUR_REFERENCES(RelationEleveJeuCoefficient, Suppression(u"NumeroEleve"),
                           Suppression(u"NumeroJeuCoefficient"),
                           Suppression(u"NumeroPeriodeNotation"));
TS_VERIFICATEUR_REFERENCES(RelationPeriodeNotationClasse, Suppression(u"NumeroClasse"),
                           Suppression(u"NumeroPeriodeNotation"),
                           Modification(u"NumeroBulletin", &BulletinStandard));
TS_VERIFICATEUR_REFERENCES(RelationPeriodeNotationEleve, Suppression(u"NumeroPeriodeNotation"),
                           Suppression(u"NumeroEleve"), Suppression(u"NumeroMention"));
TS_VERIFICATEUR_REFERENCES(RelationPeriodeNotationService, Suppression(u"NumeroService"),
                           Suppression(u"NumeroPeriodeNotation"));
TS_VERIFICATEUR_REFERENCES(RelationNiveauPeriodeNotation, Suppression(u"NumeroNiveau"),
                           Suppression(u"NumeroPeriodeNotation"));
TS_VERIFICATEUR_REFERENCES(RelationStagePeriodeNotation, Suppression(u"NumeroStage"),
                           Suppression(u"NumeroPeriodeNotation"));
TS_VERIFICATEUR_REFERENCES(RelationEleveService, Suppression(u"NumeroEleve"),
                           Suppression(u"NumeroRelationPeriodeNotationService"));
TS_VERIFICATEUR_REFERENCES(ECTSEleve, Suppression(u"NumeroEleve"),
                           Suppression(u"NumeroRelationPeriodeNotationService"));
TS_VERIFICATEUR_REFERENCES(Evaluation, Suppression(u"NumeroIndividu"),
                           Suppression(u"NumeroService"), Suppression(u"NumeroRessource"),
                           Suppression(u"NumeroMatiere"));
TS_VERIFICATEUR_REFERENCES(EvaluationHistorique, Suppression(u"NumeroIndividu"),
                           Suppression(u"NumeroMatiere"), Suppression(u"NumeroNiveau"),
                           Suppression(u"NumeroMatiereLVE"));
TS_VERIFICATEUR_REFERENCES(Appreciation, Suppression(u"NumeroEleve"), Suppression(u"NumeroClasse"),
                           Suppression(u"NumeroService"), Suppression(u"NumeroPeriodeNotation"));
TS_VERIFICATEUR_REFERENCES(AppreciationAnnuelle, Suppression(u"NumeroEleve"),
                           Suppression(u"NumeroMetaMatiere"), Suppression(u"NumeroNiveau"),
                           Suppression(u"NumeroService"));
TS_VERIFICATEUR_REFERENCES(AppreciationGenerique, Suppression(u"NumeroFamilleGenerique"),
                           Suppression(u"NumeroProfesseur"));
TS_VERIFICATEUR_REFERENCES(Bulletin, Modification(u"NumeroEntete", &EntetePrincipal));
TS_VERIFICATEUR_REFERENCES(RelationExamenScolaireMetaMatiere, Suppression(u"NumeroExamenScolaire"),
                           Suppression(u"NumeroMetaMatiere"));
TS_VERIFICATEUR_REFERENCES(QCM, Suppression(u"NumeroFichierExterne"), Suppression(u"NumeroAuteur"),
                           Suppression(u"NumeroProprietaire"), Suppression(u"NumeroMatiere"),
                           Suppression(u"NumeroNiveau"));
TS_VERIFICATEUR_REFERENCES(ExecutionQCM, Suppression(u"NumeroQCM"), Suppression(u"NumeroDevoir"),
                           Suppression(u"NumeroRelationCDTElement"));
TS_VERIFICATEUR_REFERENCES(RelationExecutionQCMRepondant, Suppression(u"NumeroExecutionQCM"),
                           Suppression(u"NumeroRepondant"));

}  // namespace

}  // namespace tessaron
