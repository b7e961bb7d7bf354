// The verifiers of the competence data: a level given to a pupil is
// allowed for that use (the level is widened to it through the levels'
// service), a pupil's item result has a level, a broken author becomes the
// administration; the competence reference tables only hold references.
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/grading/ServiceSco_NiveauDAcquisition.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/verification/CorrecteurValeurIndividu.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {

// Format fills the two %d in order from {n, ANumeroArticle}: first the level's number, then the
// number of the record under test. Level 4 on record 120 reads "NiveauDAcquisition (4) ...
// (RelationEleveCompetence = 120)". A text passed to TS_REGLE_NIVEAU has to keep that order.
TS_RESOURCESTRING(RS_NiveauItemEleveCompetence,
                  u"NiveauDAcquisition (%d) non actif pour un item (RelationEleveCompetence = %d)");
TS_RESOURCESTRING(RS_NiveauItemEleveSousItem,
                  u"NiveauDAcquisition (%d) non actif pour un item (RelationEleveSousItem = %d)");
TS_RESOURCESTRING(RS_NiveauItemEleveElementPilier,
                  u"NiveauDAcquisition (%d) non actif pour un item (RelationEleveElementPilier = "
                  u"%d)");
TS_RESOURCESTRING(RS_NiveauCompetenceElevePilier,
                  u"NiveauDAcquisition (%d) non actif pour une compétence "
                  u"(RelationElevePilierDeCompetence = %d)");
TS_RESOURCESTRING(RS_NiveauEvaluationEleve,
                  u"NiveauDAcquisition (%d) non actif pour une évaluation (RelationEvaluationEleve "
                  u"= %d)");
TS_RESOURCESTRING(RS_NiveauCompetenceBrevet,
                  u"NiveauDAcquisition (%d) non actif pour une compétence (InfosBrevetEleve = %d)");
// Takes the same two numbers as the other texts, but the first is given as the constant 0, since
// the rule fires only for a record whose level is 0.
TS_RESOURCESTRING(RS_NiveauNonRenseigne,
                  u"NiveauDAcquisition (%d) non renseigné pour un item (RelationEleveCompetence = "
                  u"%d)");

namespace verification_competence {
namespace {

// The level in field AChamp of a record R is allowed for AUsage; the repair
// widens the level's uses to it (the article is then tested again).
template <class R, uint32_t R::*AChamp, TypeGenreValidationCompetence AUsage,
          const TChaineRessource& AMessage>
class TVerificateurNiveauDAcquisition : public TVerificationArticleSco {
 public:
  // Reads the level's number from the record, then the level itself from its own table. A missing
  // record passes, because Niveau gives 0 for it. A number that leads to no level is an error,
  // just like a level whose ActifPour lacks AUsage.
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const uint32_t n = Niveau(ANumeroArticle);
    // 0 means that no level was given, so there is no use to check. For
    // TypeRelationEleveCompetence that case is reported by the coherence verifier further down.
    if (n == 0) return;
    const TypeNiveauDAcquisition* a = FBaseSco->XiNiveauDAcquisition()->TrouverArticle(n);
    if (a && a->ActifPour.Contient(AUsage)) return;
    AErreur = GenerationErreurStandard(Format(AMessage, {n, ANumeroArticle}), ANumeroArticle);
  }
  // The repair goes to the level, not to the pupil's record, which is read here only for the
  // level's number. Other records holding the same level are therefore concerned by the change
  // too.
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const uint32_t n = Niveau(ANumeroArticle);
    TypeChoixValidationCompetence LActif;
    if (const TypeNiveauDAcquisition* a = FBaseSco->XiNiveauDAcquisition()->TrouverArticle(n)) {
      // The current uses are copied before AUsage is added, so that the set handed to the service
      // still holds them: a level active for items only, met in an evaluation, is sent as items
      // plus evaluations.
      LActif = a->ActifPour;
      LActif.Inclure(AUsage);
    }
    ServiceRequis<IServiceNiveauDAcquisition>(FBaseXi)->ModifierActifPour(n, LActif);
  }

 private:
  // FXiObj is cast to the table of R without a check, so a rule may be declared only for the table
  // whose records are R. The member pointer AChamp picks the field at compile time. A missing
  // record and a record without a level both give 0.
  uint32_t Niveau(uint32_t ANumeroArticle) const {
    const R* r = static_cast<TXiClientServeur<R>*>(FXiObj)->TrouverArticle(ANumeroArticle);
    return r ? r->*AChamp : 0;
  }
};

// Gives each instantiation a class name of its own, which TS_CLASSE and the declarations below
// use. Champ is turned into &Record::Champ and must be a uint32_t member of Record, otherwise the
// template argument does not compile. The body ends without a semicolon, so each use has to supply
// it.
#define TS_REGLE_NIVEAU(Nom, Record, Champ, Usage, Message)                                    \
  class Nom : public TVerificateurNiveauDAcquisition<Record, &Record::Champ, Usage, Message> { \
   public:                                                                                     \
    TS_CLASSE(Nom, TVerificationArticleSco)                                                    \
  }

TS_REGLE_NIVEAU(TVerificateurNiveauDAcquisitionDeRelationEleveCompetence,
                TypeRelationEleveCompetence, NumeroNiveauDAcquisition, tGVC_Item,
                RS_NiveauItemEleveCompetence);
// Sub-items and pillar elements are tested against tGVC_Item, like the competence results: one
// level open to items satisfies all three tables.
TS_REGLE_NIVEAU(TVerificateurNiveauDAcquisitionDeRelationEleveSousItem, TypeRelationEleveSousItem,
                NumeroNiveauDAcquisition, tGVC_Item, RS_NiveauItemEleveSousItem);
TS_REGLE_NIVEAU(TVerificateurNiveauDAcquisitionDeRelationEleveElementPilier,
                TypeRelationEleveElementPilier, NumeroNiveauDAcquisition, tGVC_Item,
                RS_NiveauItemEleveElementPilier);
// The result on a whole pillar counts as a competence and not as an item, so a level active for
// items alone fails here.
TS_REGLE_NIVEAU(TVerificateurNiveauDAcquisitionDeRelationElevePilierDeCompetence,
                TypeRelationElevePilierDeCompetence, NumeroNiveauDAcquisition, tGVC_Competence,
                RS_NiveauCompetenceElevePilier);
TS_REGLE_NIVEAU(TVerificateurNiveauDAcquisitionDeRelationEvaluationEleve,
                TypeRelationEvaluationEleve, NumeroNiveauDAcquisition, tGVC_Evaluation,
                RS_NiveauEvaluationEleve);
// The field has another name in this record, NumeroNiveauDAcquisitionSocle; the use is the same as
// for the pillar results.
TS_REGLE_NIVEAU(TVerificateurNiveauDAcquisitionDeInfosBrevetEleve, TypeInfosBrevetEleve,
                NumeroNiveauDAcquisitionSocle, tGVC_Competence, RS_NiveauCompetenceBrevet);

#undef TS_REGLE_NIVEAU

// A pupil's item result without a level goes.
class TVerificateurCoherenceRelationEleveCompetence
    : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurCoherenceRelationEleveCompetence,
            TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeRelationEleveCompetence* r =
        FBaseSco->XiRelationEleveCompetence()->TrouverArticle(ANumeroArticle);
    // Complements the level rule, which lets 0 through. This class is listed for
    // RelationEleveCompetence only; in the other tables of pupils' results a level of 0 raises no
    // error from the rules declared here.
    if (!r || r->NumeroNiveauDAcquisition != 0) return;
    AErreur = GenerationErreurStandard(Format(RS_NiveauNonRenseigne, {0u, ANumeroArticle}),
                                       ANumeroArticle);
  }
};

// Turns a verifier class into a function pointer of one common type, so that unrelated classes can
// stand in the same list of a declaration.
template <class T>
constexpr TFabriqueVerification VK = &FabriquerVerification<T>;

// The corrector for NumeroIndividu, shared by the two declarations that name this field: the
// competence results and the sub-item results.
constexpr auto KIndividu = &CorrecteurValeurIndividu<KTextesValeurIndividuArticle>;

}  // namespace
}  // namespace verification_competence

namespace {

using namespace verification_competence;

const TDeclarationVerificateur& VerificateurRelationEleveCompetence() {
  // Built at the first call and kept as a function static, so later calls return the same object.
  // The two rules cannot both fail on one state of a record: the first needs a level other than 0,
  // the second needs exactly 0.
  static const TDeclarationVerificateur d{
      u"TVerificateurRelationEleveCompetence",
      u"TXiRelationEleveCompetence",
      {Suppression(u"NumeroEleve"), Suppression(u"NumeroCompetence"),
       Suppression(u"NumeroRelationElevePilier"), Modification(u"NumeroNiveauDAcquisition"),
       CorrecteurPropre(u"NumeroIndividu", KIndividu)},
      {VK<TVerificateurNiveauDAcquisitionDeRelationEleveCompetence>,
       VK<TVerificateurCoherenceRelationEleveCompetence>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurRelationEleveCompetence);

const TDeclarationVerificateur& VerificateurRelationEleveSousItem() {
  // Only the level rule is listed, so a sub-item result without a level is kept. The author is
  // handled as for the competence results.
  static const TDeclarationVerificateur d{
      u"TVerificateurRelationEleveSousItem",
      u"TXiRelationEleveSousItem",
      {Suppression(u"NumeroEleve"), Suppression(u"NumeroSousItem"),
       Suppression(u"NumeroRelationElevePilier"), Modification(u"NumeroNiveauDAcquisition"),
       CorrecteurPropre(u"NumeroIndividu", KIndividu)},
      {VK<TVerificateurNiveauDAcquisitionDeRelationEleveSousItem>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurRelationEleveSousItem);

const TDeclarationVerificateur& VerificateurRelationEleveElementPilier() {
  // No author field is declared for this table, hence no KIndividu; the other reference fields
  // follow the pattern of the sub-item results.
  static const TDeclarationVerificateur d{
      u"TVerificateurRelationEleveElementPilier",
      u"TXiRelationEleveElementPilier",
      {Suppression(u"NumeroEleve"), Suppression(u"NumeroElementPilier"),
       Suppression(u"NumeroRelationElevePilier"), Modification(u"NumeroNiveauDAcquisition")},
      {VK<TVerificateurNiveauDAcquisitionDeRelationEleveElementPilier>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurRelationEleveElementPilier);

const TDeclarationVerificateur& VerificateurRelationElevePilierDeCompetence() {
  // The pupil, the pillar, the stage and the service are declared with Suppression and the level
  // alone with Modification: a lost level is not treated like a lost pupil.
  static const TDeclarationVerificateur d{
      u"TVerificateurRelationElevePilierDeCompetence",
      u"TXiRelationElevePilierDeCompetence",
      {Suppression(u"NumeroEleve"), Suppression(u"NumeroPilierDeCompetence"),
       Suppression(u"NumeroPalier"), Suppression(u"NumeroService"),
       Modification(u"NumeroNiveauDAcquisition")},
      {VK<TVerificateurNiveauDAcquisitionDeRelationElevePilierDeCompetence>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurRelationElevePilierDeCompetence);

const TDeclarationVerificateur& VerificateurRelationEvaluationEleve() {
  // The pupil's result hangs on NumeroRelationEvaluationSousItem, a record of the table
  // RelationEvaluationSousItem, whose own references are declared further down.
  static const TDeclarationVerificateur d{
      u"TVerificateurRelationEvaluationEleve",
      u"TXiRelationEvaluationEleve",
      {Suppression(u"NumeroRelationEvaluationSousItem"), Suppression(u"NumeroEleve"),
       Modification(u"NumeroNiveauDAcquisition")},
      {VK<TVerificateurNiveauDAcquisitionDeRelationEvaluationEleve>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurRelationEvaluationEleve);

const TDeclarationVerificateur& VerificateurInfosBrevetEleve() {
  // NumeroRelationElevePilier is declared with Modification here, whereas the competence, sub-item
  // and pillar element results declare the same field with Suppression. Keep the difference when
  // copying a list from one table to another.
  static const TDeclarationVerificateur d{
      u"TVerificateurInfosBrevetEleve",
      u"TXiInfosBrevetEleve",
      {Suppression(u"NumeroEleve"), Suppression(u"NumeroPalier"),
       Modification(u"NumeroRelationElevePilier"), Suppression(u"NumeroAvisChefDEtablissement"),
       Modification(u"NumeroNiveauDAcquisitionSocle")},
      {VK<TVerificateurNiveauDAcquisitionDeInfosBrevetEleve>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurInfosBrevetEleve);

// From here on a declaration is just a table and its reference fields, with no rule class. A table
// that needs a test of its own has to be written out as a function like those above.
TS_VERIFICATEUR_REFERENCES(Competence, Suppression(u"NumeroElementPilierDeCompetence"));
TS_VERIFICATEUR_REFERENCES(SousItem, Suppression(u"NumeroCompetence"));
TS_VERIFICATEUR_REFERENCES(ElementPilierDeCompetence, Suppression(u"NumeroPilierDeCompetence"),
                           Suppression(u"NumeroPalier"));
TS_VERIFICATEUR_REFERENCES(RelationClassePilierDeCompetence, Suppression(u"NumeroClasse"),
                           Suppression(u"NumeroPilierDeCompetence"), Suppression(u"NumeroPalier"));
TS_VERIFICATEUR_REFERENCES(RelationPalierPilierDeCompetence, Suppression(u"NumeroPalier"),
                           Suppression(u"NumeroPilierDeCompetence"));
TS_VERIFICATEUR_REFERENCES(RelationEvaluationSousItem, Suppression(u"NumeroEvaluation"),
                           Suppression(u"NumeroSousItem"), Suppression(u"NumeroCompetence"),
                           Suppression(u"NumeroElementPilierDeCompetence"));
// The item tables come in three: by NumeroNiveau, then the staff's and the teachers' records,
// which point to the first through NumeroRelationItemNiveau and add a class.
TS_VERIFICATEUR_REFERENCES(RelationItemNiveau, Suppression(u"NumeroNiveau"),
                           Suppression(u"NumeroItem"), Suppression(u"NumeroMatiereLVE"));
TS_VERIFICATEUR_REFERENCES(RelationItemNiveauPersonnel, Suppression(u"NumeroPersonnel"),
                           Suppression(u"NumeroRelationItemNiveau"), Suppression(u"NumeroClasse"));
TS_VERIFICATEUR_REFERENCES(RelationItemNiveauProfesseur, Suppression(u"NumeroProfesseur"),
                           Suppression(u"NumeroRelationItemNiveau"), Suppression(u"NumeroClasse"));
// The sub-item tables repeat the three item tables, with NumeroRelationSousItemNiveau as the link;
// this first one has no NumeroMatiereLVE.
TS_VERIFICATEUR_REFERENCES(RelationSousItemNiveau, Suppression(u"NumeroNiveau"),
                           Suppression(u"NumeroSousItem"));
TS_VERIFICATEUR_REFERENCES(RelationSousItemNiveauPersonnel, Suppression(u"NumeroPersonnel"),
                           Suppression(u"NumeroRelationSousItemNiveau"),
                           Suppression(u"NumeroClasse"));
TS_VERIFICATEUR_REFERENCES(RelationSousItemNiveauProfesseur, Suppression(u"NumeroProfesseur"),
                           Suppression(u"NumeroRelationSousItemNiveau"),
                           Suppression(u"NumeroClasse"));
// The levels' verifier declares nothing.
TS_VERIFICATEUR_REFERENCES(NiveauDAcquisition);

}  // namespace

}  // namespace tessaron
