// The verifiers of the national staging tables, reference fields only: a
// broken reference is deleted, cleared, or pointed at the main
// establishment, the reserved contract or the reserved exit regime.
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/model/life/TableSco_RegimeSortie.h"
#include "school/model/structure/TableSco_Contrat.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_GroupeGEP.h"
#include "school/model/structure/TableSco_RelationGroupeDivisionGEP.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/OutilsVerificateursEDT.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {

TS_RESOURCESTRING(RS_GEPPartieSansDivision, u"Partie de DivisionGEP sans divisionGEP numéro ");
TS_RESOURCESTRING(RS_GEPGroupeIncorrect,
                  u"GroupeGEP incorrect pour la RelationGroupeDivisionGEP numéro ");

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
// A class part is the part of some division.
class TVerificateurDivisionGEPSiPartie : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurDivisionGEPSiPartie, TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeDivisionGEP d;
    if (!FBaseSco->XiDivisionGEP()->Lire(ANumeroArticle, d) || !d.Partie ||
        FBaseSco->XiRelationGroupeDivisionGEP()->GetGroupeClassePartie(ANumeroArticle) != 0)
      return;
    AErreur = GenerationErreurStandard(
        Charger(RS_GEPPartieSansDivision) + NumeroTexte(ANumeroArticle), ANumeroArticle);
  }
};

// The group of a component link is a staging group, of a class-part link a
// staging division.
class TVerificateurGroupeGEPDeRelationGroupeDivisionGEP
    : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurGroupeGEPDeRelationGroupeDivisionGEP,
            TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeRelationGroupeDivisionGEP r;
    if (!FBaseSco->XiRelationGroupeDivisionGEP()->Lire(ANumeroArticle, r)) return;
    const bool LExiste = r.GenreRelationRessourceGEP == tgr_GroupeComposante
                             ? FBaseSco->XiGroupeGEP()->ArticleExiste(r.NumeroGroupe)
                             : FBaseSco->XiDivisionGEP()->ArticleExiste(r.NumeroGroupe);
    if (LExiste) return;
    AErreur = GenerationErreurStandard(Charger(RS_GEPGroupeIncorrect) + NumeroTexte(ANumeroArticle),
                                       ANumeroArticle);
  }
};

const TDeclarationVerificateur& VerificateurDivisionGEP() {
  static const TDeclarationVerificateur d{
      u"TVerificateurDivisionGEP",
      u"TXiDivisionGEP",
      {Modification(u"NumeroProfPrincipal"),
       Modification(u"NumeroEtablissementBase", &EtablissementPrincipal),
       Modification(u"NumeroContrat", &ContratReserve)},
      {&FabriquerVerification<TVerificateurDivisionGEPSiPartie>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurDivisionGEP);
TS_VERIFICATEUR_GEP(GroupeGEP, Modification(u"NumeroEtablissementBase", &EtablissementPrincipal),
                    Modification(u"NumeroContrat", &ContratReserve));
TS_VERIFICATEUR_GEP(MatiereGEP, Modification(u"NumeroEtablissementBase", &EtablissementPrincipal));
TS_VERIFICATEUR_GEP(MEFGEP, Modification(u"NumeroMEFStat4"));
TS_VERIFICATEUR_GEP(ServiceGEP, Suppression(u"NumeroModalite"), Suppression(u"NumeroMatiere"),
                    Suppression(u"NumeroProfesseur"), Suppression(u"NumeroGroupe"),
                    Modification(u"NumeroDiscipline"),
                    Modification(u"NumeroEtablissement", &EtablissementPrincipal));
const TDeclarationVerificateur& VerificateurRelationGroupeDivisionGEP() {
  static const TDeclarationVerificateur d{
      u"TVerificateurRelationGroupeDivisionGEP",
      u"TXiRelationGroupeDivisionGEP",
      {Suppression(u"NumeroDivision")},
      {&FabriquerVerification<TVerificateurGroupeGEPDeRelationGroupeDivisionGEP>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurRelationGroupeDivisionGEP);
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
