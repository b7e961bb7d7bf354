// The verifiers of the national staging tables, reference fields only: a
// broken reference is deleted, cleared, or pointed at the main
// establishment, the reserved contract or the reserved exit regime.
#include "school/base/BaseXiSco.h"
#include "school/model/life/TableSco_RegimeSortie.h"
#include "school/model/structure/TableSco_Contrat.h"
#include "school/verification/DeclarationVerificateur.h"

namespace tessaron {

namespace verif_gep {

uint32_t ContratReserve(TBaseXiSco* ABase) {
  return ABase->XiContrat()->NumeroContratParDefaut();
}

uint32_t RegimeSortieReserve(TBaseXiSco* ABase) {
  auto* t = dynamic_cast<TXiRegimeSortie*>(TableDeclaree(ABase, u"TXiRegimeSortie"));
  return t ? t->NumeroRegimeStandard() : 0;
}

// A verifier of table TXi<Nom> holding the correctors given, no check.
#define TS_VERIFICATEUR_GEP(Nom, ...)                           \
  const TDeclarationVerificateur& Verificateur##Nom() {         \
    static const TDeclarationVerificateur d{                    \
        u"TVerificateur" #Nom, u"TXi" #Nom, {__VA_ARGS__}, {}}; \
    return d;                                                   \
  }                                                             \
  TS_DECLARER_VERIFICATEUR(Verificateur##Nom)

TS_VERIFICATEUR_GEP(EleveGEP, Modification(u"InfoNaissance.NumeroVilleNaissance"),
                    Modification(u"InfoNaissance.NumeroPaysNat"),
                    Modification(u"InfoNaissance.NumeroPaysNaissance"),
                    Modification(u"InfoAnneeEnCours.NumeroMEFGEP"),
                    Modification(u"InfoAnneeEnCours.NumeroRegimeEleve"),
                    Modification(u"InfoAnneeEnCours.NumeroStatutEleve"),
                    Modification(u"InfoAnneePrecedente.NumeroMEFGEP"),
                    Modification(u"InfoAnneePrecedente.NumeroEtablissement"),
                    Modification(u"NumeroDivision"), Modification(u"NumeroCoordonneesMemoire"),
                    Modification(u"NumeroProvenance"), Modification(u"NumeroMotifDeSortie"),
                    Modification(u"InfoAnneeEnCours.NumeroRegimeSortie", &RegimeSortieReserve),
                    Modification(u"NumeroEtablissementBase", &EtablissementPrincipal));
TS_VERIFICATEUR_GEP(ResponsableGEP, Modification(u"NumeroVille"), Modification(u"NumeroPays"),
                    Modification(u"NumeroCivilite"), Modification(u"NumeroSituation"),
                    Modification(u"NumeroProfession"));
TS_VERIFICATEUR_GEP(ProfesseurGEP,
                    Modification(u"NumeroEtablissementBase", &EtablissementPrincipal),
                    Modification(u"NumeroGrade"), Modification(u"NumeroFonctionProf"));
TS_VERIFICATEUR_GEP(DivisionGEP, Modification(u"NumeroProfPrincipal"),
                    Modification(u"NumeroEtablissementBase", &EtablissementPrincipal),
                    Modification(u"NumeroContrat", &ContratReserve));
TS_VERIFICATEUR_GEP(GroupeGEP, Modification(u"NumeroEtablissementBase", &EtablissementPrincipal),
                    Modification(u"NumeroContrat", &ContratReserve));
TS_VERIFICATEUR_GEP(MatiereGEP, Modification(u"NumeroEtablissementBase", &EtablissementPrincipal));
TS_VERIFICATEUR_GEP(MEFGEP, Modification(u"NumeroMEFStat4"));
TS_VERIFICATEUR_GEP(ServiceGEP, Suppression(u"NumeroModalite"), Suppression(u"NumeroMatiere"),
                    Suppression(u"NumeroProfesseur"), Suppression(u"NumeroGroupe"),
                    Modification(u"NumeroDiscipline"),
                    Modification(u"NumeroEtablissement", &EtablissementPrincipal));
TS_VERIFICATEUR_GEP(RelationGroupeDivisionGEP, Suppression(u"NumeroDivision"));
TS_VERIFICATEUR_GEP(RelationProfesseurProfesseurGEP, Suppression(u"NumeroProfesseur"),
                    Suppression(u"NumeroProfesseurGEP"));
TS_VERIFICATEUR_GEP(RelationEleveGEPResponsableGEP, Modification(u"NumeroEleveGEP"),
                    Modification(u"NumeroResponsableGEP"), Modification(u"NumeroLienParente"));
TS_VERIFICATEUR_GEP(RelationBourseEleveGEP, Suppression(u"NumeroBourse"),
                    Suppression(u"NumeroEleveGEP"));
TS_VERIFICATEUR_GEP(RelationCoursServiceGEP, Suppression(u"NumeroCoursKiv"),
                    Suppression(u"NumeroServiceGEP"));
TS_VERIFICATEUR_GEP(RelationDivisionMEFGEP, Suppression(u"NumeroDivision"),
                    Suppression(u"NumeroMEF"));
TS_VERIFICATEUR_GEP(RelationGroupeEleveGEP, Suppression(u"NumeroEleveGEP"),
                    Suppression(u"NumeroGroupeGEP"));
TS_VERIFICATEUR_GEP(RelationMatiereEleveGEP, Suppression(u"NumeroEleveGEP"),
                    Suppression(u"NumeroMatiereGEP"));
TS_VERIFICATEUR_GEP(RelationMatiereMatiereGEP, Suppression(u"NumeroMatiere"),
                    Suppression(u"NumeroMatiereGEP"));
TS_VERIFICATEUR_GEP(RelationMatiereMEFGEP, Suppression(u"NumeroMatiereGEP"),
                    Suppression(u"NumeroMEFGEP"));
TS_VERIFICATEUR_GEP(RelationProfesseurGEPDisciplineGEP, Suppression(u"NumeroProfesseurGEP"),
                    Suppression(u"NumeroDisciplineGEP"));

}  // namespace verif_gep

}  // namespace tessaron
