// Stored forms of the quizzes, the grading and competence association
// tables, the grading services, the class-council sessions and the grading
// simulations: references, conversions and declarations.
#include "school/forms/grading/FormesScoQCMServices.h"

#include <algorithm>

#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/TraductionReferences.h"

namespace tessaron {

// Helpers of this unit only: the unit shares a unity batch with others.
namespace qcmsco1 {

TS_RESOURCESTRING(RS_ProprietaireQuestionnaireInexistant, u"ProprietaireQuestionnaire inexistant");
TS_RESOURCESTRING(RS_ElementCDTInexistant, u"ElementCDT inexistant");
TS_RESOURCESTRING(RS_DetachementCDTGenreInvalide,
                  u"Relation DetachementCDT ressource : genre invalide");
TS_RESOURCESTRING(RS_EvaluationInexistante, u"Evaluation inexistante");
TS_RESOURCESTRING(RS_RepondantQuestionnaireInexistant, u"RepondantQuestionnaire inexistant");
TS_RESOURCESTRING(RS_ProprietaireIManuelInexistant, u"ProprietaireIManuel inexistant");

TReferenceStockee RefQ(const char16_t* AIdent, const char16_t* ANumero, const TClasse& ACible,
                       bool AObligatoire = true) {
  return {
      .ChampIdent = AIdent, .ChampNumero = ANumero, .Cible = &ACible, .Obligatoire = AObligatoire};
}

constexpr uint64_t Bit(unsigned n) {
  return uint64_t{1} << n;
}

// The authors of a pupil's result: staff, teachers and their histories; an
// administrative author names nobody.
constexpr uint64_t KIndividusAcceptes = Bit(GIA_Personnel) | Bit(GIA_Professeur) |
                                        Bit(GIA_ProfesseurHistorique) |
                                        Bit(GIA_PersonnelHistorique);
constexpr uint64_t KIndividuSansReference = Bit(GIA_Administratif);
constexpr uint64_t KRessourcesDetachement = TousGenres<TypeGenreRessource>();
constexpr uint64_t KRessourcesIManuel = Bit(static_cast<unsigned>(TypeGenreRessource::Groupe)) |
                                        Bit(static_cast<unsigned>(TypeGenreRessource::Classe));

}  // namespace qcmsco1

using namespace qcmsco1;

void LireReferenceParGenre(TNetXi& AForme, const TInfoType* ATypeGenre, uint8_t AOctet,
                           uint32_t AIdent, uint32_t& ANumero, uint64_t AAcceptes,
                           uint64_t ASilencieux, const UString& AMessage, IPtr<IErreur>& AErreur) {
  ANumero = 0;
  const bool LValeur = AOctet <= ATypeGenre->Max && AOctet >= ATypeGenre->Min && AOctet < 64;
  if (LValeur && (ASilencieux >> AOctet & 1) != 0) return;
  if (!LValeur || (AAcceptes >> AOctet & 1) == 0) {
    AForme.ErreurConversionLecture(AErreur, AMessage);
    return;
  }
  ANumero = TraduireIdentEnNumero(TableDeGenre(AForme.GetBase(), ATypeGenre, AOctet), AIdent, true,
                                  AForme.GetTable(), AErreur);
}

void EcrireReferenceParGenre(TNetXi& AForme, const TInfoType* ATypeGenre, uint8_t AGenre,
                             uint32_t ANumero, uint32_t& AIdent, uint64_t AAcceptes,
                             uint64_t ASilencieux, const UString& AMessage,
                             IPtr<IErreur>& AErreur) {
  AIdent = 0;
  const bool LValeur = AGenre <= ATypeGenre->Max && AGenre >= ATypeGenre->Min && AGenre < 64;
  if (LValeur && (ASilencieux >> AGenre & 1) != 0) return;
  if (!LValeur || (AAcceptes >> AGenre & 1) == 0) {
    AForme.ErreurConversionEcriture(AErreur, AMessage);
    return;
  }
  AIdent = TraduireNumeroEnIdent(TableDeGenre(AForme.GetBase(), ATypeGenre, AGenre), ANumero, true,
                                 AForme.GetTable(), AErreur);
}

void GarderReferencesPresentes(std::vector<TReferenceStockee>& ARefs, const TInfoType* AStocke) {
  std::erase_if(ARefs, [&](const TReferenceStockee& r) {
    return std::none_of(AStocke->Champs.begin(), AStocke->Champs.end(),
                        [&](const auto& c) { return c.Nom == r.ChampIdent; });
  });
}

// --- References.

void ReferencesQCM(std::vector<TReferenceStockee>& r) {
  r.push_back(
      RefQ(u"IdentFichierExterne", u"NumeroFichierExterne", TXiFichierExterne::ClasseStatique()));
  r.push_back(RefQ(u"IdentMatiere", u"NumeroMatiere", TXiMatiere::ClasseStatique(), false));
  r.push_back(RefQ(u"IdentNiveau", u"NumeroNiveau", TXiNiveau::ClasseStatique(), false));
}

void ReferencesQCMEditeur(std::vector<TReferenceStockee>&) {}

void ReferencesRelationCahierDeTexteElement(std::vector<TReferenceStockee>& r) {
  r.push_back(
      RefQ(u"IdentCahierDeTexte", u"NumeroCahierDeTexte", TXiCahierDeTexte::ClasseStatique()));
  r.push_back(RefQ(u"IdentRelationDossierProgressionElement",
                   u"NumeroRelationDossierProgressionElement",
                   TXiRelationDossierProgressionElement::ClasseStatique(), false));
}

void ReferencesRelationClassePilierDeCompetence(std::vector<TReferenceStockee>& r) {
  r.push_back(RefQ(u"IdentClasse", u"NumeroClasse", TXiClasse::ClasseStatique()));
  r.push_back(RefQ(u"IdentPilierDeCompetence", u"NumeroPilierDeCompetence",
                   TXiPilierDeCompetence::ClasseStatique()));
  r.push_back(RefQ(u"IdentPalier", u"NumeroPalier", TXiPalier::ClasseStatique()));
}

void ReferencesRelationClasseSimulation(std::vector<TReferenceStockee>& r) {
  r.push_back(RefQ(u"IdentSimulation", u"NumeroSimulation", TXiSimulation::ClasseStatique()));
  r.push_back(RefQ(u"IdentClasse", u"NumeroClasse", TXiClasse::ClasseStatique()));
}

void ReferencesRelationConseilCoursMaintenu(std::vector<TReferenceStockee>& r) {
  r.push_back(RefQ(u"IdentConseil", u"NumeroConseil", TXiConseilDeClasse::ClasseStatique()));
  r.push_back(RefQ(u"IdentCoursMaintenu", u"NumeroCoursMaintenu", TXiCours::ClasseStatique()));
}

void ReferencesRelationDetachementCDTRessource(std::vector<TReferenceStockee>& r) {
  r.push_back(
      RefQ(u"IdentDetachementCDT", u"NumeroDetachementCDT", TXiDetachementCDT::ClasseStatique()));
  r.push_back(RefQ(u"IdentMatiere", u"NumeroMatiere", TXiMatiere::ClasseStatique()));
}

void ReferencesRelationDevoirService(std::vector<TReferenceStockee>& r) {
  r.push_back(RefQ(u"IdentDevoir", u"NumeroDevoir", TXiDevoir::ClasseStatique()));
  r.push_back(RefQ(u"IdentService", u"NumeroService", TXiService::ClasseStatique()));
  r.push_back(RefQ(u"IdentPeriodePrincipale", u"NumeroPeriodeNotationPrincipale",
                   TXiPeriodeNotation::ClasseStatique()));
  r.push_back(RefQ(u"IdentPeriodeSecondaire", u"NumeroPeriodeNotationSecondaire",
                   TXiPeriodeNotation::ClasseStatique(), false));
}

void ReferencesRelationDocumentJointTAF(std::vector<TReferenceStockee>& r) {
  r.push_back(
      RefQ(u"IdentDocumentJoint", u"NumeroDocumentJoint", TXiDocumentJoint::ClasseStatique()));
}

void ReferencesRelationDossierProgression(std::vector<TReferenceStockee>& r) {
  r.push_back(RefQ(u"IdentPere", u"NumeroPere", TXiDossierProgression::ClasseStatique()));
  r.push_back(RefQ(u"IdentFils", u"NumeroFils", TXiDossierProgression::ClasseStatique()));
}

void ReferencesRelationDossierProgressionElement(std::vector<TReferenceStockee>& r) {
  r.push_back(RefQ(u"IdentDossierProgression", u"NumeroDossierProgression",
                   TXiDossierProgression::ClasseStatique()));
  r.push_back(RefQ(u"IdentProfesseur", u"NumeroProfesseur", TXiProfesseur::ClasseStatique()));
}

void ReferencesRelationEleveCompetence(std::vector<TReferenceStockee>& r) {
  r.push_back(RefQ(u"IdentEleve", u"NumeroEleve", TXiEleve::ClasseStatique()));
  r.push_back(RefQ(u"IdentCompetence", u"NumeroCompetence", TXiCompetence::ClasseStatique()));
  r.push_back(RefQ(u"IdentRelationElevePilier", u"NumeroRelationElevePilier",
                   TXiRelationElevePilierDeCompetence::ClasseStatique()));
  r.push_back(RefQ(u"IdentNiveauDAcquisition", u"NumeroNiveauDAcquisition",
                   TXiNiveauDAcquisition::ClasseStatique(), false));
}

void ReferencesRelationEleveElementPilier(std::vector<TReferenceStockee>& r) {
  r.push_back(RefQ(u"IdentEleve", u"NumeroEleve", TXiEleve::ClasseStatique()));
  r.push_back(RefQ(u"IdentElementPilier", u"NumeroElementPilier",
                   TXiElementPilierDeCompetence::ClasseStatique()));
  r.push_back(RefQ(u"IdentRelationElevePilier", u"NumeroRelationElevePilier",
                   TXiRelationElevePilierDeCompetence::ClasseStatique()));
  r.push_back(RefQ(u"IdentNiveauDAcquisition", u"NumeroNiveauDAcquisition",
                   TXiNiveauDAcquisition::ClasseStatique(), false));
}

void ReferencesRelationEleveJeuCoefficient(std::vector<TReferenceStockee>& r) {
  r.push_back(RefQ(u"IdentEleve", u"NumeroEleve", TXiEleve::ClasseStatique()));
  r.push_back(
      RefQ(u"IdentJeuCoefficient", u"NumeroJeuCoefficient", TXiJeuCoefficient::ClasseStatique()));
  r.push_back(
      RefQ(u"IdentPeriode", u"NumeroPeriodeNotation", TXiPeriodeNotation::ClasseStatique()));
}

void ReferencesRelationElevePilierDeCompetence(std::vector<TReferenceStockee>& r) {
  r.push_back(RefQ(u"IdentEleve", u"NumeroEleve", TXiEleve::ClasseStatique()));
  r.push_back(RefQ(u"IdentPilierDeCompetence", u"NumeroPilierDeCompetence",
                   TXiPilierDeCompetence::ClasseStatique()));
  r.push_back(RefQ(u"IdentPalier", u"NumeroPalier", TXiPalier::ClasseStatique()));
  r.push_back(RefQ(u"IdentService", u"NumeroService", TXiService::ClasseStatique(), false));
  r.push_back(RefQ(u"IdentNiveauDAcquisition", u"NumeroNiveauDAcquisition",
                   TXiNiveauDAcquisition::ClasseStatique(), false));
}

void ReferencesRelationEleveService(std::vector<TReferenceStockee>& r) {
  r.push_back(RefQ(u"IdentEleve", u"NumeroEleve", TXiEleve::ClasseStatique()));
  r.push_back(RefQ(u"IdentRelationPeriodeService", u"NumeroRelationPeriodeNotationService",
                   TXiRelationPeriodeNotationService::ClasseStatique()));
}

void ReferencesRelationEleveSousItem(std::vector<TReferenceStockee>& r) {
  r.push_back(RefQ(u"IdentEleve", u"NumeroEleve", TXiEleve::ClasseStatique()));
  r.push_back(RefQ(u"IdentSousItem", u"NumeroSousItem", TXiSousItem::ClasseStatique()));
  r.push_back(RefQ(u"IdentRelationElevePilier", u"NumeroRelationElevePilier",
                   TXiRelationElevePilierDeCompetence::ClasseStatique()));
  r.push_back(RefQ(u"IdentNiveauDAcquisition", u"NumeroNiveauDAcquisition",
                   TXiNiveauDAcquisition::ClasseStatique(), false));
}

void ReferencesRelationEvaluationEleve(std::vector<TReferenceStockee>& r) {
  r.push_back(RefQ(u"IdentRelationEvaluationSousItem", u"NumeroRelationEvaluationSousItem",
                   TXiRelationEvaluationSousItem::ClasseStatique()));
  r.push_back(RefQ(u"IdentEleve", u"NumeroEleve", TXiEleve::ClasseStatique()));
  r.push_back(RefQ(u"IdentNiveauDAcquisition", u"NumeroNiveauDAcquisition",
                   TXiNiveauDAcquisition::ClasseStatique(), false));
}

void ReferencesRelationEvaluationSousItem(std::vector<TReferenceStockee>& r) {
  r.push_back(RefQ(u"IdentSousItem", u"NumeroSousItem", TXiSousItem::ClasseStatique(), false));
  r.push_back(
      RefQ(u"IdentCompetence", u"NumeroCompetence", TXiCompetence::ClasseStatique(), false));
  r.push_back(RefQ(u"IdentElementPilierDeCompetence", u"NumeroElementPilierDeCompetence",
                   TXiElementPilierDeCompetence::ClasseStatique(), false));
}

void ReferencesRelationExamenScolaireMetaMatiere(std::vector<TReferenceStockee>& r) {
  r.push_back(
      RefQ(u"IdentExamenScolaire", u"NumeroExamenScolaire", TXiExamenScolaire::ClasseStatique()));
  r.push_back(RefQ(u"IdentMetaMatiere", u"NumeroMetaMatiere", TXiMetaMatiere::ClasseStatique()));
}

void ReferencesRelationExecutionQCMRepondant(std::vector<TReferenceStockee>& r) {
  r.push_back(RefQ(u"IdentExecutionQCM", u"NumeroExecutionQCM", TXiExecutionQCM::ClasseStatique()));
}

void ReferencesRelationIManuelProprietaire(std::vector<TReferenceStockee>& r) {
  r.push_back(RefQ(u"IdentIManuel", u"NumeroIManuel", TXiIManuel::ClasseStatique()));
}

void ReferencesRelationIManuelRessource(std::vector<TReferenceStockee>& r) {
  r.push_back(RefQ(u"IdentIManuel", u"NumeroIManuel", TXiIManuel::ClasseStatique()));
}

void ReferencesRelationItemNiveau(std::vector<TReferenceStockee>& r) {
  r.push_back(RefQ(u"IdentNiveau", u"NumeroNiveau", TXiNiveau::ClasseStatique()));
  r.push_back(RefQ(u"IdentItem", u"NumeroItem", TXiCompetence::ClasseStatique()));
  r.push_back(RefQ(u"IdentMatiereLVE", u"NumeroMatiereLVE", TXiMatiere::ClasseStatique(), false));
}

void ReferencesRelationItemNiveauPersonnel(std::vector<TReferenceStockee>& r) {
  r.push_back(RefQ(u"IdentPersonnel", u"NumeroPersonnel", TXiPersonnel::ClasseStatique()));
  r.push_back(RefQ(u"IdentRelationItemNiveau", u"NumeroRelationItemNiveau",
                   TXiRelationItemNiveau::ClasseStatique()));
  r.push_back(RefQ(u"IdentClasse", u"NumeroClasse", TXiClasse::ClasseStatique(), false));
}

void ReferencesRelationItemNiveauProfesseur(std::vector<TReferenceStockee>& r) {
  r.push_back(RefQ(u"IdentProfesseur", u"NumeroProfesseur", TXiProfesseur::ClasseStatique()));
  r.push_back(RefQ(u"IdentRelationItemNiveau", u"NumeroRelationItemNiveau",
                   TXiRelationItemNiveau::ClasseStatique()));
  r.push_back(RefQ(u"IdentClasse", u"NumeroClasse", TXiClasse::ClasseStatique(), false));
}

void ReferencesRelationMatiereEleve(std::vector<TReferenceStockee>& r) {
  r.push_back(RefQ(u"IdentMatiere", u"NumeroMatiere", TXiMatiere::ClasseStatique()));
  r.push_back(RefQ(u"IdentEleve", u"NumeroEleve", TXiEleve::ClasseStatique()));
}

void ReferencesRelationMetaMatiereEleve(std::vector<TReferenceStockee>& r) {
  r.push_back(RefQ(u"IdentMetaMatiere", u"NumeroMetaMatiere", TXiMetaMatiere::ClasseStatique()));
  r.push_back(RefQ(u"IdentEleve", u"NumeroEleve", TXiEleve::ClasseStatique()));
  r.push_back(RefQ(u"IdentService", u"NumeroService", TXiService::ClasseStatique(), false));
  r.push_back(RefQ(u"IdentMatiere", u"NumeroMatiere", TXiMatiere::ClasseStatique(), false));
}

void ReferencesRelationNiveauMetaMatiere(std::vector<TReferenceStockee>& r) {
  r.push_back(RefQ(u"IdentNiveau", u"NumeroNiveau", TXiNiveau::ClasseStatique()));
  r.push_back(RefQ(u"IdentMetaMatiere", u"NumeroMetaMatiere", TXiMetaMatiere::ClasseStatique()));
}

void ReferencesRelationNiveauPeriodeNotation(std::vector<TReferenceStockee>& r) {
  r.push_back(RefQ(u"IdentNiveau", u"NumeroNiveau", TXiNiveau::ClasseStatique()));
  r.push_back(RefQ(u"IdentPeriodeNotation", u"NumeroPeriodeNotation",
                   TXiPeriodeNotation::ClasseStatique()));
}

void ReferencesRelationPalierPilierDeCompetence(std::vector<TReferenceStockee>& r) {
  r.push_back(RefQ(u"IdentPalier", u"NumeroPalier", TXiPalier::ClasseStatique()));
  r.push_back(RefQ(u"IdentPilierDeCompetence", u"NumeroPilierDeCompetence",
                   TXiPilierDeCompetence::ClasseStatique()));
}

void ReferencesRelationPeriodeNotationClasse(std::vector<TReferenceStockee>& r) {
  r.push_back(RefQ(u"IdentClasse", u"NumeroClasse", TXiClasse::ClasseStatique()));
  r.push_back(RefQ(u"IdentPeriodeNotation", u"NumeroPeriodeNotation",
                   TXiPeriodeNotation::ClasseStatique(), false));
  r.push_back(RefQ(u"IdentBulletin", u"NumeroBulletin", TXiBulletin::ClasseStatique()));
}

void ReferencesRelationPeriodeNotationEleve(std::vector<TReferenceStockee>& r) {
  r.push_back(RefQ(u"IdentPeriodeNotation", u"NumeroPeriodeNotation",
                   TXiPeriodeNotation::ClasseStatique()));
  r.push_back(RefQ(u"IdentEleve", u"NumeroEleve", TXiEleve::ClasseStatique()));
  r.push_back(RefQ(u"IdentMention", u"NumeroMention", TXiMention::ClasseStatique()));
}

void ReferencesRelationPeriodeNotationService(std::vector<TReferenceStockee>& r) {
  r.push_back(RefQ(u"IdentService", u"NumeroService", TXiService::ClasseStatique()));
  r.push_back(RefQ(u"IdentPeriodeNotation", u"NumeroPeriodeNotation",
                   TXiPeriodeNotation::ClasseStatique(), false));
}

void ReferencesRelationProfMetaMatiere(std::vector<TReferenceStockee>& r) {
  r.push_back(RefQ(u"IdentProfesseur", u"NumeroProfesseur", TXiProfesseur::ClasseStatique()));
  r.push_back(RefQ(u"IdentMetaMatiere", u"NumeroMetaMatiere", TXiMetaMatiere::ClasseStatique()));
  r.push_back(RefQ(u"IdentNiveau", u"NumeroNiveau", TXiNiveau::ClasseStatique()));
}

void ReferencesRelationProgressionProfesseur(std::vector<TReferenceStockee>& r) {
  r.push_back(RefQ(u"IdentProgression", u"NumeroProgression", TXiProgression::ClasseStatique()));
  r.push_back(RefQ(u"IdentProfesseur", u"NumeroProfesseur", TXiProfesseur::ClasseStatique()));
}

void ReferencesRelationSousItemNiveau(std::vector<TReferenceStockee>& r) {
  r.push_back(RefQ(u"IdentNiveau", u"NumeroNiveau", TXiNiveau::ClasseStatique()));
  r.push_back(RefQ(u"IdentSousItem", u"NumeroSousItem", TXiCompetence::ClasseStatique()));
}

void ReferencesRelationSousItemNiveauPersonnel(std::vector<TReferenceStockee>& r) {
  r.push_back(RefQ(u"IdentPersonnel", u"NumeroPersonnel", TXiPersonnel::ClasseStatique()));
  r.push_back(RefQ(u"IdentRelationSousItemNiveau", u"NumeroRelationSousItemNiveau",
                   TXiRelationSousItemNiveau::ClasseStatique()));
  r.push_back(RefQ(u"IdentClasse", u"NumeroClasse", TXiClasse::ClasseStatique(), false));
}

void ReferencesRelationSousItemNiveauProfesseur(std::vector<TReferenceStockee>& r) {
  r.push_back(RefQ(u"IdentProfesseur", u"NumeroProfesseur", TXiProfesseur::ClasseStatique()));
  r.push_back(RefQ(u"IdentRelationSousItemNiveau", u"NumeroRelationSousItemNiveau",
                   TXiRelationSousItemNiveau::ClasseStatique()));
  r.push_back(RefQ(u"IdentClasse", u"NumeroClasse", TXiClasse::ClasseStatique(), false));
}

void ReferencesRelationTravailAFaireEleve(std::vector<TReferenceStockee>& r) {
  r.push_back(RefQ(u"IdentEleve", u"NumeroEleve", TXiEleve::ClasseStatique()));
  r.push_back(
      RefQ(u"IdentTravailAFaire", u"NumeroTravailAFaire", TXiTravailAFaire::ClasseStatique()));
}

void ReferencesService(std::vector<TReferenceStockee>& r) {
  r.push_back(
      RefQ(u"IdentSurMatiere", u"NumeroSurMatiere", TXiSurMatiere::ClasseStatique(), false));
  r.push_back(RefQ(u"IdentProfesseur", u"NumeroProfesseur", TXiProfesseur::ClasseStatique()));
}

void ReferencesSessionConseil(std::vector<TReferenceStockee>& r) {
  r.push_back(RefQ(u"IdentPeriodeNotation", u"NumeroPeriodeNotation",
                   TXiPeriodeNotation::ClasseStatique()));
}

void ReferencesSimulation(std::vector<TReferenceStockee>& r) {
  r.push_back(
      RefQ(u"IdentProfesseur", u"NumeroProfesseur", TXiProfesseur::ClasseStatique(), false));
}

// --- QCM: the author and the owner by kind.

void TNetQCM::ApresConversionDepuisNet(const TypeNetQCM& s, TypeQCM& m, IPtr<IErreur>& e, int32_t) {
  const UString LTexte = Charger(RS_ProprietaireQuestionnaireInexistant);
  const uint64_t LGenres = TousGenres<TypeGenreProprietaireQuestionnaire>();
  LireGenre(*this, s.OctetGenreAuteur, m.GenreAuteur, s.IdentAuteur, m.NumeroAuteur, LGenres,
            LTexte, e);
  LireGenre(*this, s.OctetGenreProprietaire, m.GenreProprietaire, s.IdentProprietaire,
            m.NumeroProprietaire, LGenres, LTexte, e);
}

void TNetQCM::ApresConversionVersNet(const TypeQCM& m, TypeNetQCM& s, IPtr<IErreur>& e, uint32_t,
                                     int32_t) {
  const UString LTexte = Charger(RS_ProprietaireQuestionnaireInexistant);
  const uint64_t LGenres = TousGenres<TypeGenreProprietaireQuestionnaire>();
  EcrireGenre(*this, m.GenreAuteur, m.NumeroAuteur, s.OctetGenreAuteur, s.IdentAuteur, LGenres,
              LTexte, e);
  EcrireGenre(*this, m.GenreProprietaire, m.NumeroProprietaire, s.OctetGenreProprietaire,
              s.IdentProprietaire, LGenres, LTexte, e);
}

// --- Workbook elements by kind.

#define TS_ELEMENT_CDT(Forme, TypeM, TypeS)                                                   \
  void Forme::ApresConversionDepuisNet(const TypeS& s, TypeM& m, IPtr<IErreur>& e, int32_t) { \
    LireGenre(*this, s.OctetGenreElementCDT, m.GenreElementCDT, s.IdentElementCDT,            \
              m.NumeroElementCDT, TousGenres<TypeGenreElementCDT>(),                          \
              Charger(RS_ElementCDTInexistant), e);                                           \
  }
#define TS_ELEMENT_CDT_ECRITURE(Forme, TypeM, TypeS)                                       \
  void Forme::ApresConversionVersNet(const TypeM& m, TypeS& s, IPtr<IErreur>& e, uint32_t, \
                                     int32_t) {                                            \
    EcrireGenre(*this, m.GenreElementCDT, m.NumeroElementCDT, s.OctetGenreElementCDT,      \
                s.IdentElementCDT, TousGenres<TypeGenreElementCDT>(),                      \
                Charger(RS_ElementCDTInexistant), e);                                      \
  }

TS_ELEMENT_CDT(TNetRelationCahierDeTexteElement, TypeRelationCahierDeTexteElement,
               TypeNetRelationCahierDeTexteElement)
TS_ELEMENT_CDT_ECRITURE(TNetRelationCahierDeTexteElement, TypeRelationCahierDeTexteElement,
                        TypeNetRelationCahierDeTexteElement)
TS_ELEMENT_CDT(TNetRelationDocumentJointTAF, TypeRelationDocumentJointTAF,
               TypeNetRelationDocumentJointTAF)
TS_ELEMENT_CDT_ECRITURE(TNetRelationDocumentJointTAF, TypeRelationDocumentJointTAF,
                        TypeNetRelationDocumentJointTAF)
TS_ELEMENT_CDT(TNetRelationDossierProgressionElement, TypeRelationDossierProgressionElement,
               TypeNetRelationDossierProgressionElement)
TS_ELEMENT_CDT_ECRITURE(TNetRelationDossierProgressionElement,
                        TypeRelationDossierProgressionElement,
                        TypeNetRelationDossierProgressionElement)

#undef TS_ELEMENT_CDT
#undef TS_ELEMENT_CDT_ECRITURE

namespace qcmsco1 {
TS_RESOURCESTRING(RS_ProfesseurProprietaireElementInexistant,
                  u"Professeur propriétaire d'élement de progression inexistant");
}  // namespace qcmsco1

void TNetRelationDossierProgressionElementAvant23::ApresConversionDepuisNet(
    const TypeNetRelationDossierProgressionElementAvant23& s,
    TypeRelationDossierProgressionElement& m, IPtr<IErreur>& e, int32_t) {
  LireGenre(*this, s.OctetGenreElementCDT, m.GenreElementCDT, s.IdentElementCDT, m.NumeroElementCDT,
            TousGenres<TypeGenreElementCDT>(), Charger(RS_ElementCDTInexistant), e);
  auto* b = dynamic_cast<TBaseXiSco*>(GetBase());
  m.NumeroProfesseur = b ? ProfesseurProprietaireDossier(*b, m.NumeroDossierProgression) : 0;
  if (m.NumeroProfesseur == 0)
    ErreurConversionLecture(e, Charger(RS_ProfesseurProprietaireElementInexistant));
}

// --- Detachment resources.

void TNetRelationDetachementCDTRessource::ApresConversionDepuisNet(
    const TypeNetRelationDetachementCDTRessource& s, TypeRelationDetachementCDTRessource& m,
    IPtr<IErreur>& e, int32_t) {
  LireGenre(*this, s.OctetGenreRessource, m.GenreRessource, s.IdentRessource, m.NumeroRessource,
            KRessourcesDetachement, Charger(RS_DetachementCDTGenreInvalide), e);
}

void TNetRelationDetachementCDTRessource::ApresConversionVersNet(
    const TypeRelationDetachementCDTRessource& m, TypeNetRelationDetachementCDTRessource& s,
    IPtr<IErreur>& e, uint32_t, int32_t) {
  EcrireGenre(*this, m.GenreRessource, m.NumeroRessource, s.OctetGenreRessource, s.IdentRessource,
              KRessourcesDetachement, Charger(RS_DetachementCDTGenreInvalide), e);
}

// --- Pupils' results: the author by kind.

#define TS_INDIVIDU(Forme, TypeM, TypeS)                                                       \
  void Forme::ApresConversionDepuisNet(const TypeS& s, TypeM& m, IPtr<IErreur>& e, int32_t) {  \
    LireGenre(*this, s.OctetGenreIndividu, m.GenreIndividu, s.IdentIndividu, m.NumeroIndividu, \
              KIndividusAcceptes, Charger(RS_IndividuInexistant), e, KIndividuSansReference);  \
    Completer(s, m);                                                                           \
  }

namespace qcmsco1 {
void Completer(const TypeNetRelationEleveCompetence&, TypeRelationEleveCompetence&) {}
void Completer(const TypeNetRelationEleveSousItem&, TypeRelationEleveSousItem&) {}
// Older layouts without the locking date: the evaluation's date.
void Completer(const TypeNetRelationEleveCompetenceQRVAvant22_0_0& s,
               TypeRelationEleveCompetence& m) {
  m.DateVerrou = s.DateEvaluation;
}
void Completer(const TypeNetRelationEleveSousItemAvant22& s, TypeRelationEleveSousItem& m) {
  m.DateVerrou = s.Date;
}
}  // namespace qcmsco1

TS_INDIVIDU(TNetRelationEleveCompetence, TypeRelationEleveCompetence,
            TypeNetRelationEleveCompetence)
TS_INDIVIDU(TNetRelationEleveCompetenceQRVAvant22_0_0, TypeRelationEleveCompetence,
            TypeNetRelationEleveCompetenceQRVAvant22_0_0)
TS_INDIVIDU(TNetRelationEleveSousItem, TypeRelationEleveSousItem, TypeNetRelationEleveSousItem)
TS_INDIVIDU(TNetRelationEleveSousItemAvant22, TypeRelationEleveSousItem,
            TypeNetRelationEleveSousItemAvant22)
#undef TS_INDIVIDU

void TNetRelationEleveCompetence::ApresConversionVersNet(const TypeRelationEleveCompetence& m,
                                                         TypeNetRelationEleveCompetence& s,
                                                         IPtr<IErreur>& e, uint32_t, int32_t) {
  EcrireGenre(*this, m.GenreIndividu, m.NumeroIndividu, s.OctetGenreIndividu, s.IdentIndividu,
              KIndividusAcceptes, Charger(RS_IndividuInexistant), e, KIndividuSansReference);
}

void TNetRelationEleveSousItem::ApresConversionVersNet(const TypeRelationEleveSousItem& m,
                                                       TypeNetRelationEleveSousItem& s,
                                                       IPtr<IErreur>& e, uint32_t, int32_t) {
  EcrireGenre(*this, m.GenreIndividu, m.NumeroIndividu, s.OctetGenreIndividu, s.IdentIndividu,
              KIndividusAcceptes, Charger(RS_IndividuInexistant), e, KIndividuSansReference);
}

// --- Evaluations' sub-items.

void TNetRelationEvaluationSousItem::ApresConversionDepuisNet(
    const TypeNetRelationEvaluationSousItem& s, TypeRelationEvaluationSousItem& m, IPtr<IErreur>& e,
    int32_t) {
  LireGenre(*this, s.OctetGenreEvaluation, m.GenreEvaluation, s.IdentEvaluation, m.NumeroEvaluation,
            TousGenres<TypeGenreEvaluation>(), Charger(RS_EvaluationInexistante), e);
}

void TNetRelationEvaluationSousItem::ApresConversionVersNet(const TypeRelationEvaluationSousItem& m,
                                                            TypeNetRelationEvaluationSousItem& s,
                                                            IPtr<IErreur>& e, uint32_t, int32_t) {
  EcrireGenre(*this, m.GenreEvaluation, m.NumeroEvaluation, s.OctetGenreEvaluation,
              s.IdentEvaluation, TousGenres<TypeGenreEvaluation>(),
              Charger(RS_EvaluationInexistante), e);
}

void TNetRelationEvaluationSousItemAvant2405::ApresConversionDepuisNet(
    const TypeNetRelationEvaluationSousItemAvant2405& s, TypeRelationEvaluationSousItem& m,
    IPtr<IErreur>& e, int32_t) {
  LireGenre(*this, s.OctetGenreEvaluation, m.GenreEvaluation, s.IdentEvaluation, m.NumeroEvaluation,
            TousGenres<TypeGenreEvaluation>(), Charger(RS_EvaluationInexistante), e);
  m.NumeroElementPilierDeCompetence = 0;
}

// --- Quiz respondents.

void TNetRelationExecutionQCMRepondant::ApresConversionDepuisNet(
    const TypeNetRelationExecutionQCMRepondant& s, TypeRelationExecutionQCMRepondant& m,
    IPtr<IErreur>& e, int32_t) {
  LireGenre(*this, s.OctetGenreRepondant, m.GenreRepondant, s.IdentRepondant, m.NumeroRepondant,
            TousGenres<TypeGenreRepondantQuestionnaire>(),
            Charger(RS_RepondantQuestionnaireInexistant), e);
}

void TNetRelationExecutionQCMRepondant::ApresConversionVersNet(
    const TypeRelationExecutionQCMRepondant& m, TypeNetRelationExecutionQCMRepondant& s,
    IPtr<IErreur>& e, uint32_t, int32_t) {
  EcrireGenre(*this, m.GenreRepondant, m.NumeroRepondant, s.OctetGenreRepondant, s.IdentRepondant,
              TousGenres<TypeGenreRepondantQuestionnaire>(),
              Charger(RS_RepondantQuestionnaireInexistant), e);
}

// --- Digital textbooks: owners (the kind checked) and resources.

void TNetRelationIManuelProprietaire::ApresConversionDepuisNet(
    const TypeNetRelationIManuelProprietaire& s, TypeRelationIManuelProprietaire& m,
    IPtr<IErreur>& e, int32_t) {
  LireGenre(*this, s.OctetGenreProprietaire, m.GenreProprietaire, s.IdentProprietaire,
            m.NumeroProprietaire, TousGenres<TypeGenreProprietaireIManuel>(),
            Charger(RS_ProprietaireIManuelInexistant), e);
}

void TNetRelationIManuelProprietaire::ApresConversionVersNet(
    const TypeRelationIManuelProprietaire& m, TypeNetRelationIManuelProprietaire& s,
    IPtr<IErreur>& e, uint32_t, int32_t) {
  EcrireGenre(*this, m.GenreProprietaire, m.NumeroProprietaire, s.OctetGenreProprietaire,
              s.IdentProprietaire, TousGenres<TypeGenreProprietaireIManuel>(),
              Charger(RS_ProprietaireIManuelInexistant), e);
}

void TNetRelationIManuelRessource::ApresConversionDepuisNet(
    const TypeNetRelationIManuelRessource& s, TypeRelationIManuelRessource& m, IPtr<IErreur>& e,
    int32_t) {
  LireGenre(*this, s.OctetGenreRessource, m.GenreRessource, s.IdentRessource, m.NumeroRessource,
            KRessourcesIManuel, Charger(RS_RessourceInexistante), e);
}

void TNetRelationIManuelRessource::ApresConversionVersNet(const TypeRelationIManuelRessource& m,
                                                          TypeNetRelationIManuelRessource& s,
                                                          IPtr<IErreur>& e, uint32_t, int32_t) {
  EcrireGenre(*this, m.GenreRessource, m.NumeroRessource, s.OctetGenreRessource, s.IdentRessource,
              KRessourcesIManuel, Charger(RS_RessourceInexistante), e);
}

// --- Older layouts that leave fields to fill.

void TNetRelationPalierPilierDeCompetenceAvant21::ApresConversionDepuisNet(
    const TypeNetRelationPalierPilierDeCompetenceAvant21&, TypeRelationPalierPilierDeCompetence& m,
    IPtr<IErreur>&, int32_t) {
  m.IdLPC.clear();
  m.CodeNOTANET.clear();
}

void TNetRelationPeriodeNotationClasseAvant24_0_0::ApresConversionDepuisNet(
    const TypeNetRelationPeriodeNotationClasseAvant24_0_0& s, TypeRelationPeriodeNotationClasse& m,
    IPtr<IErreur>&, int32_t) {
  m.AppConseilCloturee = s.AppCloturee;
}

void TNetRelationProgressionProfesseurAvant23::ApresConversionDepuisNet(
    const TypeNetRelationProgressionProfesseurAvant23&, TypeRelationProgressionProfesseur& m,
    IPtr<IErreur>&, int32_t) {
  m.Proprietaire = true;
}

void TNetSessionConseilAvant_23::ApresConversionDepuisNet(const TypeNetSessionConseilAvant_23&,
                                                          TypeSessionConseil& m, IPtr<IErreur>&,
                                                          int32_t) {
  m.NbMaxConseilParProfesseur = 0;
}

// --- Declarations.

namespace qcmsco1 {
constexpr uint8_t BitProduitQCM(TypeProduitCorvalis p) {
  return static_cast<uint8_t>(1u << p);
}
}  // namespace qcmsco1

const TDeclarationTableStockee& DeclarationQCM() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"QCM", &TXiQCM::ClasseStatique(), &ConstruireForme<TNetQCM>,
                      DepuisProduits(TypeVersion{24, 0, 0}, TypeVersion{24, 0, 0},
                                     TypeVersion{24, 0, 0}, TypeVersion{24, 0, 0}));
    r.Createur = [](TBaseXi* b) -> IPtr<IGestionnaireArticlesInitiaux> {
      return Nouveau<TGestionnaireArticlesInitiauxQCM>(b);
    };
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationQCMEditeur() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"QCMEDITEUR", &TXiQCMEditeur::ClasseStatique(), &ConstruireForme<TNetQCMEditeur>,
        DepuisProduits(TypeVersion{24, 0, 0}, TypeVersion{24, 0, 0}, TypeVersion{24, 0, 0},
                       TypeVersion{24, 0, 0}));
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationCahierDeTexteElement() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"RELATIONCAHIERDETEXTEELEMENT", &TXiRelationCahierDeTexteElement::ClasseStatique(),
        &ConstruireForme<TNetRelationCahierDeTexteElement>,
        DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0},
                       TypeVersion{20, 0, 0, 0}));
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationClassePilierDeCompetence() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"RELATIONCLASSEPILIERDECOMPETENCE", &TXiRelationClassePilierDeCompetence::ClasseStatique(),
        &ConstruireForme<TNetRelationClassePilierDeCompetence>,
        DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0}, TypeVersion(),
                       TypeVersion()));
    r.Convertisseurs = [](TNetBase& b, TDictionnaireConvertisseurs& c) {
      auto* s = dynamic_cast<TBaseXiSco*>(b.GetBaseXi());
      if (s && b.GetVersion() < TypeVersion{21} &&
          b.GetNetTableParNom(u"RELATIONCLASSEPILIERDECOMPETENCE") &&
          !c.ContainsKey(u"RelClassePilierAvant21"))
        c.AjouterConvertisseur(
            u"RelClassePilierAvant21",
            IPtr<IInterface>(Nouveau<TConvertisseurRelationClassePilierDeCompetenceAvant21>(s)));
    };
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationClasseSimulation() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"RELATIONCLASSESIMULATION", &TXiRelationClasseSimulation::ClasseStatique(),
                      &ConstruireForme<TNetRelationClasseSimulation>,
                      DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0},
                                     TypeVersion(), TypeVersion()));
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationConseilCoursMaintenu() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"RELATIONCONSEILCOURSMAINTENU", &TXiRelationConseilCoursMaintenu::ClasseStatique(),
        &ConstruireForme<TNetRelationConseilCoursMaintenu>,
        DepuisProduits(TypeVersion{24, 0, 0, 0}, TypeVersion{24, 0, 0, 0}, TypeVersion{24, 0, 0, 0},
                       TypeVersion{24, 0, 0, 0}));
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationDetachementCDTRessource() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"RELATIONDETACHEMENTCDTRESSOURCE", &TXiRelationDetachementCDTRessource::ClasseStatique(),
        &ConstruireForme<TNetRelationDetachementCDTRessource>,
        DepuisProduits(TypeVersion{24, 0, 0, 0}, TypeVersion{24, 0, 0, 0}, TypeVersion{24, 0, 0, 0},
                       TypeVersion{24, 0, 0, 0}));
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationDevoirService() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"RELATIONDEVOIRSERVICE", &TXiRelationDevoirService::ClasseStatique(),
                      &ConstruireForme<TNetRelationDevoirService>,
                      DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0},
                                     TypeVersion(), TypeVersion()));
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationDocumentJointTAF() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"RELATIONDOCUMENTJOINTTAF", &TXiRelationDocumentJointTAF::ClasseStatique(),
                      &ConstruireForme<TNetRelationDocumentJointTAF>,
                      DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0},
                                     TypeVersion(), TypeVersion()));
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationDossierProgression() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"RELATIONDOSSIERPROGRESSION", &TXiRelationDossierProgression::ClasseStatique(),
        &ConstruireForme<TNetRelationDossierProgression>,
        DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0},
                       TypeVersion{20, 0, 0, 0}));
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationDossierProgressionElement() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"RELATIONDOSSIERPROGRESSIONELEMENT",
                      &TXiRelationDossierProgressionElement::ClasseStatique(),
                      &ConstruireForme<TNetRelationDossierProgressionElement>,
                      DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0},
                                     TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0}));
    r.FormesAnciennes = {
        {TypeVersion{23, 0, 0, 0}, &ConstruireForme<TNetRelationDossierProgressionElementAvant23>}};
    r.Convertisseurs = [](TNetBase& b, TDictionnaireConvertisseurs& c) {
      auto* s = dynamic_cast<TBaseXiSco*>(b.GetBaseXi());
      if (s && b.GetVersion() < TypeVersion{23, 0, 0, 0} &&
          b.GetNetTableParNom(u"RELATIONDOSSIERPROGRESSIONELEMENT") &&
          !c.ContainsKey(u"C_Cvt_AjouterNomProfesseurCreateurElementAvant23"))
        c.AjouterConvertisseurPostTable(
            u"C_Cvt_AjouterNomProfesseurCreateurElementAvant23",
            IPtr<IInterface>(Nouveau<TConvertisseurRelationDossierProgressionElementAvant23>(s)),
            {&TXiRelationProgressionProfesseur::ClasseStatique()});
    };
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationEleveCompetence() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"RELATIONELEVECOMPETENCE", &TXiRelationEleveCompetence::ClasseStatique(),
                      &ConstruireForme<TNetRelationEleveCompetence>,
                      DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0},
                                     TypeVersion{10, 0, 0, 0}, TypeVersion()));
    r.FormesAnciennes = {{TypeVersion{22},
                          &ConstruireForme<TNetRelationEleveCompetenceQRVAvant22_0_0>,
                          BitProduitQCM(PCV_MALVERO)}};
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationEleveElementPilier() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"RELATIONELEVEELEMENTPILIER", &TXiRelationEleveElementPilier::ClasseStatique(),
        &ConstruireForme<TNetRelationEleveElementPilier>,
        DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0}, TypeVersion{12, 0, 0, 0},
                       TypeVersion()));
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationEleveJeuCoefficient() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"RELATIONELEVEJEUCOEFFICIENT", &TXiRelationEleveJeuCoefficient::ClasseStatique(),
        &ConstruireForme<TNetRelationEleveJeuCoefficient>,
        DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0}, TypeVersion(),
                       TypeVersion()));
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationElevePilierDeCompetence() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"RELATIONELEVEPILIERDECOMPETENCE", &TXiRelationElevePilierDeCompetence::ClasseStatique(),
        &ConstruireForme<TNetRelationElevePilierDeCompetence>,
        DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0}, TypeVersion{10, 0, 0, 0},
                       TypeVersion()));
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationEleveService() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"RELATIONELEVESERVICE", &TXiRelationEleveService::ClasseStatique(),
                      &ConstruireForme<TNetRelationEleveService>,
                      DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0},
                                     TypeVersion(), TypeVersion()));
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationEleveSousItem() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"RELATIONELEVESOUSITEM", &TXiRelationEleveSousItem::ClasseStatique(),
                      &ConstruireForme<TNetRelationEleveSousItem>,
                      DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0},
                                     TypeVersion{12, 0, 0, 0}, TypeVersion()));
    r.FormesAnciennes = {{TypeVersion{22}, &ConstruireForme<TNetRelationEleveSousItemAvant22>,
                          BitProduitQCM(PCV_MALVERO)}};
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationEvaluationEleve() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"RELATIONEVALUATIONELEVE", &TXiRelationEvaluationEleve::ClasseStatique(),
                      &ConstruireForme<TNetRelationEvaluationEleve>,
                      DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0},
                                     TypeVersion{12, 0, 0, 0}, TypeVersion()));
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationEvaluationSousItem() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"RELATIONEVALUATIONSOUSITEM", &TXiRelationEvaluationSousItem::ClasseStatique(),
        &ConstruireForme<TNetRelationEvaluationSousItem>,
        DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0}, TypeVersion(),
                       TypeVersion()));
    r.FormesAnciennes = {
        {TypeVersion{24, 0, 5, 0}, &ConstruireForme<TNetRelationEvaluationSousItemAvant2405>}};
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationExamenScolaireMetaMatiere() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"RELATIONEXAMENSCOLAIREMETAMATIERE",
                      &TXiRelationExamenScolaireMetaMatiere::ClasseStatique(),
                      &ConstruireForme<TNetRelationExamenScolaireMetaMatiere>,
                      DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0},
                                     TypeVersion(), TypeVersion()));
    r.Createur = [](TBaseXi* b) -> IPtr<IGestionnaireArticlesInitiaux> {
      return Nouveau<TGestionnaireArticlesInitiauxRelationExamenScolaireMetaMatiere>(b);
    };
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationExecutionQCMRepondant() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"RELATIONEXECUTIONQCMREPONDANT", &TXiRelationExecutionQCMRepondant::ClasseStatique(),
        &ConstruireForme<TNetRelationExecutionQCMRepondant>,
        DepuisProduits(TypeVersion{24, 0, 0, 0}, TypeVersion{24, 0, 0, 0}, TypeVersion{24, 0, 0, 0},
                       TypeVersion{24, 0, 0, 0}));
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationIManuelProprietaire() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"RELATIONIMANUELPROPRIETAIRE", &TXiRelationIManuelProprietaire::ClasseStatique(),
        &ConstruireForme<TNetRelationIManuelProprietaire>,
        DepuisProduits(TypeVersion{23, 0, 0, 0}, TypeVersion{23, 0, 0, 0}, TypeVersion{23, 0, 0, 0},
                       TypeVersion{23, 0, 0, 0}));
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationIManuelRessource() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"RELATIONIMANUELRESSOURCE", &TXiRelationIManuelRessource::ClasseStatique(),
                      &ConstruireForme<TNetRelationIManuelRessource>,
                      DepuisProduits(TypeVersion{23, 0, 0, 0}, TypeVersion{23, 0, 0, 0},
                                     TypeVersion{23, 0, 0, 0}, TypeVersion{23, 0, 0, 0}));
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationItemNiveau() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"RELATIONITEMNIVEAU", &TXiRelationItemNiveau::ClasseStatique(),
        &ConstruireForme<TNetRelationItemNiveau>,
        DepuisProduits(TypeVersion{22}, TypeVersion{22}, TypeVersion{22}, TypeVersion{22}));
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationItemNiveauPersonnel() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"RELATIONITEMNIVEAUPERSONNEL", &TXiRelationItemNiveauPersonnel::ClasseStatique(),
        &ConstruireForme<TNetRelationItemNiveauPersonnel>,
        DepuisProduits(TypeVersion{21}, TypeVersion{21}, TypeVersion{21}, TypeVersion{21}));
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationItemNiveauProfesseur() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"RELATIONITEMNIVEAUPROFESSEUR", &TXiRelationItemNiveauProfesseur::ClasseStatique(),
        &ConstruireForme<TNetRelationItemNiveauProfesseur>,
        DepuisProduits(TypeVersion{21}, TypeVersion{21}, TypeVersion{21}, TypeVersion{21}));
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationMatiereEleve() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"RELATIONMATIEREELEVE", &TXiRelationMatiereEleve::ClasseStatique(),
        &ConstruireForme<TNetRelationMatiereEleve>,
        DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion(), TypeVersion(), TypeVersion()));
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationMetaMatiereEleve() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"RELATIONMETAMATIEREELEVE", &TXiRelationMetaMatiereEleve::ClasseStatique(),
                      &ConstruireForme<TNetRelationMetaMatiereEleve>,
                      DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0},
                                     TypeVersion{11, 0, 0, 0}, TypeVersion()));
    r.FormesAnciennes = {{TypeVersion{23}, &ConstruireForme<TNetRelationMetaMatiereEleveAvant23>}};
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationNiveauMetaMatiere() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"RELATIONNIVEAUMETAMATIERE", &TXiRelationNiveauMetaMatiere::ClasseStatique(),
                      &ConstruireForme<TNetRelationNiveauMetaMatiere>,
                      DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0},
                                     TypeVersion(), TypeVersion()));
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationNiveauPeriodeNotation() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"RELATIONNIVEAUPERIODENOTATION", &TXiRelationNiveauPeriodeNotation::ClasseStatique(),
        &ConstruireForme<TNetRelationNiveauPeriodeNotation>,
        DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion(), TypeVersion(), TypeVersion()));
    r.Createur = [](TBaseXi* b) -> IPtr<IGestionnaireArticlesInitiaux> {
      return Nouveau<TGestionnaireArticlesInitiauxRelationNiveauPeriodeNotation>(b);
    };
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationPalierPilierDeCompetence() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"RELATIONPALIERPILIERDECOMPETENCE", &TXiRelationPalierPilierDeCompetence::ClasseStatique(),
        &ConstruireForme<TNetRelationPalierPilierDeCompetence>,
        DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{16, 0, 0, 0}, TypeVersion{12, 0, 0, 0},
                       TypeVersion()));
    r.FormesAnciennes = {
        {TypeVersion{21}, &ConstruireForme<TNetRelationPalierPilierDeCompetenceAvant21>}};
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationPeriodeNotationClasse() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"RELATIONPERIODENOTATIONCLASSE", &TXiRelationPeriodeNotationClasse::ClasseStatique(),
        &ConstruireForme<TNetRelationPeriodeNotationClasse>,
        DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0}, TypeVersion(),
                       TypeVersion()));
    r.FormesAnciennes = {
        {TypeVersion{24}, &ConstruireForme<TNetRelationPeriodeNotationClasseAvant24_0_0>}};
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationPeriodeNotationEleve() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"RELATIONPERIODENOTATIONELEVE", &TXiRelationPeriodeNotationEleve::ClasseStatique(),
        &ConstruireForme<TNetRelationPeriodeNotationEleve>,
        DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0}, TypeVersion{10, 0, 0, 0},
                       TypeVersion()));
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationPeriodeNotationService() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"RELATIONPERIODENOTATIONSERVICE", &TXiRelationPeriodeNotationService::ClasseStatique(),
        &ConstruireForme<TNetRelationPeriodeNotationService>,
        DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0}, TypeVersion(),
                       TypeVersion()));
    r.FormesAnciennes = {
        {TypeVersion{21}, &ConstruireForme<TNetRelationPeriodeNotationServiceAvant21_0_0>},
        {TypeVersion{24}, &ConstruireForme<TNetRelationPeriodeNotationServiceAvant24_0_0>}};
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationProfMetaMatiere() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"RELATIONPROFMETAMATIERE", &TXiRelationProfMetaMatiere::ClasseStatique(),
                      &ConstruireForme<TNetRelationProfMetaMatiere>,
                      DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0},
                                     TypeVersion(), TypeVersion()));
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationProgressionProfesseur() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"RELATIONPROGRESSIONPROFESSEUR", &TXiRelationProgressionProfesseur::ClasseStatique(),
        &ConstruireForme<TNetRelationProgressionProfesseur>,
        DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0},
                       TypeVersion{20, 0, 0, 0}));
    r.FormesAnciennes = {
        {TypeVersion{23, 0, 0, 0}, &ConstruireForme<TNetRelationProgressionProfesseurAvant23>}};
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationSousItemNiveau() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"RELATIONSOUSITEMNIVEAU", &TXiRelationSousItemNiveau::ClasseStatique(),
        &ConstruireForme<TNetRelationSousItemNiveau>,
        DepuisProduits(TypeVersion{22}, TypeVersion{22}, TypeVersion{22}, TypeVersion{22}));
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationSousItemNiveauPersonnel() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"RELATIONSOUSITEMNIVEAUPERSONNEL", &TXiRelationSousItemNiveauPersonnel::ClasseStatique(),
        &ConstruireForme<TNetRelationSousItemNiveauPersonnel>,
        DepuisProduits(TypeVersion{21}, TypeVersion{21}, TypeVersion{21}, TypeVersion{21}));
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationSousItemNiveauProfesseur() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"RELATIONSOUSITEMNIVEAUPROFESSEUR", &TXiRelationSousItemNiveauProfesseur::ClasseStatique(),
        &ConstruireForme<TNetRelationSousItemNiveauProfesseur>,
        DepuisProduits(TypeVersion{21}, TypeVersion{21}, TypeVersion{21}, TypeVersion{21}));
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationTravailAFaireEleve() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"RELATIONTRAVAILAFAIREELEVE", &TXiRelationTravailAFaireEleve::ClasseStatique(),
        &ConstruireForme<TNetRelationTravailAFaireEleve>,
        DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0}, TypeVersion{11, 0, 0, 0},
                       TypeVersion()));
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationService() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"SERVICE", &TXiService::ClasseStatique(), &ConstruireForme<TNetService>,
                      DepuisProduits(TypeVersion(), TypeVersion(), TypeVersion(), TypeVersion()));
    r.FormesAnciennes = {{TypeVersion{23}, &ConstruireForme<TNetServiceScoAvant23_0_0>}};
    r.Convertisseurs = [](TNetBase& b, TDictionnaireConvertisseurs& c) {
      auto* s = dynamic_cast<TBaseXiSco*>(b.GetBaseXi());
      if (s && b.GetVersion() < TypeVersion{23} && b.GetNetTableParNom(u"SERVICE") &&
          !c.ContainsKey(KConvertisseurVolumeHoraireService))
        c.AjouterConvertisseur(
            KConvertisseurVolumeHoraireService,
            IPtr<IInterface>(Nouveau<TConvertisseurVolumeHoraireServiceDePlacesEnDureeAvant23>(s)));
    };
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationSessionConseil() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"SESSIONCONSEIL", &TXiSessionConseil::ClasseStatique(),
                      &ConstruireForme<TNetSessionConseil>,
                      DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion(),
                                     TypeVersion{20, 0, 0, 0}, TypeVersion()));
    r.FormesAnciennes = {{TypeVersion{23, 0, 0, 0}, &ConstruireForme<TNetSessionConseilAvant_23>}};
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationSimulation() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"SIMULATION", &TXiSimulation::ClasseStatique(), &ConstruireForme<TNetSimulation>,
        DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0}, TypeVersion(),
                       TypeVersion()));
    return r;
  }();
  return d;
}

void AjouterDeclarationsQCMServices(TListeDeclarationsTables& AListe) {
  for (const TDeclarationTableStockee* d : {&DeclarationQCM(),
                                            &DeclarationQCMEditeur(),
                                            &DeclarationRelationCahierDeTexteElement(),
                                            &DeclarationRelationClassePilierDeCompetence(),
                                            &DeclarationRelationClasseSimulation(),
                                            &DeclarationRelationConseilCoursMaintenu(),
                                            &DeclarationRelationDetachementCDTRessource(),
                                            &DeclarationRelationDevoirService(),
                                            &DeclarationRelationDocumentJointTAF(),
                                            &DeclarationRelationDossierProgression(),
                                            &DeclarationRelationDossierProgressionElement(),
                                            &DeclarationRelationEleveCompetence(),
                                            &DeclarationRelationEleveElementPilier(),
                                            &DeclarationRelationEleveJeuCoefficient(),
                                            &DeclarationRelationElevePilierDeCompetence(),
                                            &DeclarationRelationEleveService(),
                                            &DeclarationRelationEleveSousItem(),
                                            &DeclarationRelationEvaluationEleve(),
                                            &DeclarationRelationEvaluationSousItem(),
                                            &DeclarationRelationExamenScolaireMetaMatiere(),
                                            &DeclarationRelationExecutionQCMRepondant(),
                                            &DeclarationRelationIManuelProprietaire(),
                                            &DeclarationRelationIManuelRessource(),
                                            &DeclarationRelationItemNiveau(),
                                            &DeclarationRelationItemNiveauPersonnel(),
                                            &DeclarationRelationItemNiveauProfesseur(),
                                            &DeclarationRelationMatiereEleve(),
                                            &DeclarationRelationMetaMatiereEleve(),
                                            &DeclarationRelationNiveauMetaMatiere(),
                                            &DeclarationRelationNiveauPeriodeNotation(),
                                            &DeclarationRelationPalierPilierDeCompetence(),
                                            &DeclarationRelationPeriodeNotationClasse(),
                                            &DeclarationRelationPeriodeNotationEleve(),
                                            &DeclarationRelationPeriodeNotationService(),
                                            &DeclarationRelationProfMetaMatiere(),
                                            &DeclarationRelationProgressionProfesseur(),
                                            &DeclarationRelationSousItemNiveau(),
                                            &DeclarationRelationSousItemNiveauPersonnel(),
                                            &DeclarationRelationSousItemNiveauProfesseur(),
                                            &DeclarationRelationTravailAFaireEleve(),
                                            &DeclarationService(),
                                            &DeclarationSessionConseil(),
                                            &DeclarationSimulation()})
    AListe.push_back(d);
}

}  // namespace tessaron
