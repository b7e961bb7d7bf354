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

#define TS_VERIFICATEUR_REFERENCES_NOTATION(Nom, ...)           \
  const TDeclarationVerificateur& Verificateur##Nom() {         \
    static const TDeclarationVerificateur d{                    \
        u"TVerificateur" #Nom, u"TXi" #Nom, {__VA_ARGS__}, {}}; \
    return d;                                                   \
  }                                                             \
  TS_DECLARER_VERIFICATEUR(Verificateur##Nom)

TS_VERIFICATEUR_REFERENCES_NOTATION(NoteExamen, Suppression(u"NumeroEleve"),
                                    Suppression(u"NumeroMetaMatiere"),
                                    Modification(u"NumeroPeriodeNotation"));
TS_VERIFICATEUR_REFERENCES_NOTATION(JeuCoefficient, Suppression(u"NumeroClasse"),
                                    Suppression(u"NumeroPeriodeNotation"));
TS_VERIFICATEUR_REFERENCES_NOTATION(RelationEleveJeuCoefficient, Suppression(u"NumeroEleve"),
                                    Suppression(u"NumeroJeuCoefficient"),
                                    Suppression(u"NumeroPeriodeNotation"));
TS_VERIFICATEUR_REFERENCES_NOTATION(RelationPeriodeNotationClasse, Suppression(u"NumeroClasse"),
                                    Suppression(u"NumeroPeriodeNotation"),
                                    Modification(u"NumeroBulletin", &BulletinStandard));
TS_VERIFICATEUR_REFERENCES_NOTATION(RelationPeriodeNotationEleve,
                                    Suppression(u"NumeroPeriodeNotation"),
                                    Suppression(u"NumeroEleve"), Suppression(u"NumeroMention"));
TS_VERIFICATEUR_REFERENCES_NOTATION(RelationPeriodeNotationService, Suppression(u"NumeroService"),
                                    Suppression(u"NumeroPeriodeNotation"));
TS_VERIFICATEUR_REFERENCES_NOTATION(RelationNiveauPeriodeNotation, Suppression(u"NumeroNiveau"),
                                    Suppression(u"NumeroPeriodeNotation"));
TS_VERIFICATEUR_REFERENCES_NOTATION(RelationStagePeriodeNotation, Suppression(u"NumeroStage"),
                                    Suppression(u"NumeroPeriodeNotation"));
TS_VERIFICATEUR_REFERENCES_NOTATION(RelationEleveService, Suppression(u"NumeroEleve"),
                                    Suppression(u"NumeroRelationPeriodeNotationService"));
TS_VERIFICATEUR_REFERENCES_NOTATION(ECTSEleve, Suppression(u"NumeroEleve"),
                                    Suppression(u"NumeroRelationPeriodeNotationService"));
TS_VERIFICATEUR_REFERENCES_NOTATION(Evaluation, Suppression(u"NumeroIndividu"),
                                    Suppression(u"NumeroService"), Suppression(u"NumeroRessource"),
                                    Suppression(u"NumeroMatiere"));
TS_VERIFICATEUR_REFERENCES_NOTATION(EvaluationHistorique, Suppression(u"NumeroIndividu"),
                                    Suppression(u"NumeroMatiere"), Suppression(u"NumeroNiveau"),
                                    Suppression(u"NumeroMatiereLVE"));
TS_VERIFICATEUR_REFERENCES_NOTATION(Appreciation, Suppression(u"NumeroEleve"),
                                    Suppression(u"NumeroClasse"), Suppression(u"NumeroService"),
                                    Suppression(u"NumeroPeriodeNotation"));
TS_VERIFICATEUR_REFERENCES_NOTATION(AppreciationAnnuelle, Suppression(u"NumeroEleve"),
                                    Suppression(u"NumeroMetaMatiere"), Suppression(u"NumeroNiveau"),
                                    Suppression(u"NumeroService"));
TS_VERIFICATEUR_REFERENCES_NOTATION(AppreciationGenerique, Suppression(u"NumeroFamilleGenerique"),
                                    Suppression(u"NumeroProfesseur"));
TS_VERIFICATEUR_REFERENCES_NOTATION(Bulletin, Modification(u"NumeroEntete", &EntetePrincipal));
TS_VERIFICATEUR_REFERENCES_NOTATION(RelationExamenScolaireMetaMatiere,
                                    Suppression(u"NumeroExamenScolaire"),
                                    Suppression(u"NumeroMetaMatiere"));
TS_VERIFICATEUR_REFERENCES_NOTATION(QCM, Suppression(u"NumeroFichierExterne"),
                                    Suppression(u"NumeroAuteur"),
                                    Suppression(u"NumeroProprietaire"),
                                    Suppression(u"NumeroMatiere"), Suppression(u"NumeroNiveau"));
TS_VERIFICATEUR_REFERENCES_NOTATION(ExecutionQCM, Suppression(u"NumeroQCM"),
                                    Suppression(u"NumeroDevoir"),
                                    Suppression(u"NumeroRelationCDTElement"));
TS_VERIFICATEUR_REFERENCES_NOTATION(RelationExecutionQCMRepondant,
                                    Suppression(u"NumeroExecutionQCM"),
                                    Suppression(u"NumeroRepondant"));

#undef TS_VERIFICATEUR_REFERENCES_NOTATION

}  // namespace

}  // namespace tessaron
