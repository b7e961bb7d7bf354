// The verifiers of the report book and of the subject groups: a
// correspondence names a subject service its pupil follows, without an
// attachment, of a taught subject group; a pupil's subject-group relation
// once per subject; level and teacher relations of subject groups backed
// by a service.
#include <string>
#include <vector>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoLivretScolaire.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/queries/grading/RequetesServiceNotation.h"
#include "school/queries/life/RequetesVisuEleve.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {

// Finds report-book and subject-group rows that no longer agree with the services, pupils and
// levels they name. Each test clears AErreur, fetches its row by number, returns early when the
// row is missing or acceptable, and otherwise builds an error. The base class settles the repair:
// the service test can move a row to another service through CorrigerArticle, while the others
// derive from the deletion-correcting base. The declarations at the end attach the tests to their
// tables, beside the rules for lost references.
TS_RESOURCESTRING(RS_LivretServiceNonAutorise,
                  u"Service non autorisé dans la correspondance livret scolaire");
TS_RESOURCESTRING(RS_LivretEleveService,
                  u"Eleve et service incompatible dans la correspondance livret scolaire ");
TS_RESOURCESTRING(RS_LivretRattachement,
                  u"Service de rattachement dans la correspondance livret scolaire ");
TS_RESOURCESTRING(RS_LivretMetaMatiere,
                  u"Métamatière non présente dans le livret scolaire pour le genre enseignement");
TS_RESOURCESTRING(RS_DoublonMetaMatiereEleve, u"Erreur de doublon RelationMetaMatiereEleve : ");
TS_RESOURCESTRING(RS_NiveauBidon, u"Référénce NumeroNiveau Bidon");
TS_RESOURCESTRING(RS_NiveauMetaSansService, u"RelationNiveauMetaMatiere sans service lié");
TS_RESOURCESTRING(RS_ProfMetaSansService,
                  u"Vérification : RelationProfMetaMatiere sans service lié numéro ");

namespace verification_livret {
namespace {

// Gives null for a number that is not found, which the four correspondence tests treat as nothing
// to check.
const TypeCorrespondanceLivretScolaire* Correspondance(TBaseXiSco* B, uint32_t n) {
  return B->XiCorrespondanceLivretScolaire()->TrouverArticle(n);
}

// A whole-group service's sons stand for it.
std::vector<uint32_t> ServicesPortes(TBaseXiSco* B, uint32_t AService) {
  // Class 0 marks the whole-group service. A service 40 with class 7 yields {40}; a service 50
  // with class 0 and sons 51 and 52 yields {51, 52}. Without sons the list is empty, and the
  // callers differ on that: the pupil test then reports an error, the attachment test passes.
  if (B->XiService()->GetNumeroClasse(AService) != 0) return {AService};
  return B->XiService()->ListerServicesFils(AService);
}

// A subject service that is no part service; a part goes to the subject
// service above it, a sub-service to its father.
class TVerificateurServiceCorrespondanceLivretScolaire
    : public TVerificationArticleScoCorrectionModification {
 public:
  TS_CLASSE(TVerificateurServiceCorrespondanceLivretScolaire,
            TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCorrespondanceLivretScolaire* c = Correspondance(FBaseSco, ANumeroArticle);
    if (!c) return;
    TXiService* t = FBaseSco->XiService();
    // Both conditions are needed: a part service is refused even when it is also a subject
    // service.
    if (!t->EstServiceDeGroupeDansClasse(c->NumeroService) &&
        t->EstServiceMatiere(c->NumeroService))
      return;
    AErreur = GenerationErreurStandard(Charger(RS_LivretServiceNonAutorise), ANumeroArticle);
  }
  // Repeats the conditions of Tester to choose the new service, so the two must change together. A
  // row that Tester accepts is left as it is.
  void CorrigerArticle(void* AArticle) override {
    // The cast is unchecked: the caller must pass a correspondence row, which is modified in
    // place.
    auto& c = *static_cast<TypeCorrespondanceLivretScolaire*>(AArticle);
    TXiService* t = FBaseSco->XiService();
    // The part case comes first because a part may also fail the subject test, and it must then go
    // to its root and not to its direct father. A part 52 whose root is 50 becomes 50; a
    // sub-service 61 that is no part and has father 60 becomes 60.
    if (t->EstServiceDeGroupeDansClasse(c.NumeroService))
      c.NumeroService = t->GetNumeroServiceRacine(c.NumeroService);
    else if (!t->EstServiceMatiere(c.NumeroService))
      c.NumeroService = t->GetNumeroServicePere(c.NumeroService);
  }
};

// Requires the pupil to follow the service at some level of the group: the service itself when it
// has a class, otherwise one of its sons.
class TVerificateurEleveCorrespondanceLivretScolaire
    : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurEleveCorrespondanceLivretScolaire,
            TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCorrespondanceLivretScolaire* c = Correspondance(FBaseSco, ANumeroArticle);
    if (!c) return;
    const IParametresAnnee* a = FBaseSco->ParametresAnnee();
    // One match is enough. The dates span the whole school year, so the question is not limited to
    // the services the pupil follows today.
    for (uint32_t s : ServicesPortes(FBaseSco, c->NumeroService))
      if (FBaseSco->RequetesServiceNotation()->EstServiceDeLEleve(
              s, c->NumeroEleve, false, false, a->GetPremiereDate(), a->GetDerniereDate()))
        return;
    AErreur = GenerationErreurStandard(Charger(RS_LivretEleveService), ANumeroArticle);
  }
};

// The reverse of the pupil test: there one good service saves the row, here one service with an
// attachment condemns it.
class TVerificateurNonRattachementCorrespondanceLivretScolaire
    : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurNonRattachementCorrespondanceLivretScolaire,
            TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCorrespondanceLivretScolaire* c = Correspondance(FBaseSco, ANumeroArticle);
    if (!c) return;
    // With sons 51 and 52, an attachment on 52 alone is enough for an error on the row.
    for (uint32_t s : ServicesPortes(FBaseSco, c->NumeroService))
      if (FBaseSco->XiService()->AUnServiceRattachement(s)) {
        AErreur = GenerationErreurStandard(Charger(RS_LivretRattachement), ANumeroArticle);
        return;
      }
  }
};

// Ties the correspondence to the teachings declared for the pupil's own stream, so a pupil who
// changes stream can make an untouched row fail.
class TVerificateurMetaMatiereCorrespondanceLivretScolaire
    : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurMetaMatiereCorrespondanceLivretScolaire,
            TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCorrespondanceLivretScolaire* c = Correspondance(FBaseSco, ANumeroArticle);
    // The pupil is needed for NumeroFiliere. An unknown pupil passes here and is left to the
    // NumeroEleve rule of the declaration.
    const TypeEleve* e = c ? FBaseSco->XiEleve()->TrouverArticle(c->NumeroEleve) : nullptr;
    if (!e) return;
    // The key mixes two sources, the stream from the pupil and the other two values from the
    // correspondence. A result of 0 means that no such teaching exists.
    if (FBaseSco->XiEnseignementLivretScolaire()->ChercherEnseignement(
            e->NumeroFiliere, c->NumeroMetaMatiere, c->GenreEnseignement) != 0)
      return;
    AErreur = GenerationErreurStandard(Charger(RS_LivretMetaMatiere), ANumeroArticle);
  }
};

// One relation a pupil and a subject: the first tested of duplicates goes.
class TVerificateurCoherenceDesRelations : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurCoherenceDesRelations, TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TXiRelationMetaMatiereEleve* t = FBaseSco->XiRelationMetaMatiereEleve();
    const TypeRelationMetaMatiereEleve* r = t->TrouverArticle(ANumeroArticle);
    // Relations without a subject are not compared, so a pupil may have several of them.
    if (!r || r->NumeroMatiere == 0) return;
    // The list covers every pupil of the subject, so the loop skips the row under test and those
    // of other pupils.
    for (uint32_t n : t->ListerRelationsDeLaMatiere(r->NumeroMatiere)) {
      if (n == ANumeroArticle || t->Article(n).NumeroEleve != r->NumeroEleve) continue;
      // With relations 3 and 8 for the same pupil and subject, testing 3 finds 8 and reports 3. If
      // 3 is deleted before 8 is tested, 8 finds no twin and stays; in a run that deletes nothing,
      // both are reported.
      AErreur = GenerationErreurStandard(
          Charger(RS_DoublonMetaMatiereEleve) +
              FBaseSco->RequetesVisuEleve()->NomEleve(r->NumeroEleve, TypeModeNomEtPrenom(18)) +
              u" " + FBaseSco->XiMatiere()->Article(r->NumeroMatiere).Libelle,
          ANumeroArticle);
      // One twin is enough, so a row with several duplicates still gives a single error.
      return;
    }
  }
};

// Refuses relations attached to the empty level, a record that exists in the table and that a
// check for lost references would therefore accept.
class TVerificateurNiveauRelationNiveauMetaMatiere
    : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurNiveauRelationNiveauMetaMatiere,
            TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeRelationNiveauMetaMatiere* r =
        FBaseSco->XiRelationNiveauMetaMatiere()->TrouverArticle(ANumeroArticle);
    // The existence check comes first so that a level number missing from the table is not
    // reported here, even if it equals the empty level's; the NumeroNiveau reference rule covers
    // that case.
    if (!r || !FBaseSco->XiNiveau()->ArticleExiste(r->NumeroNiveau) ||
        r->NumeroNiveau != FBaseSco->XiNiveau()->GetNumeroNiveauVide())
      return;
    AErreur = GenerationErreurStandard(Charger(RS_NiveauBidon), ANumeroArticle);
  }
};

// Keeps a level's relation to a subject group only while at least one service of that group is
// found for the level.
class TVerificateurLiaisonServiceDeRelationNiveauMetaMatiere
    : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurLiaisonServiceDeRelationNiveauMetaMatiere,
            TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeRelationNiveauMetaMatiere* r =
        FBaseSco->XiRelationNiveauMetaMatiere()->TrouverArticle(ANumeroArticle);
    // The condition describes the rows that pass: a non-empty service list returns early, and an
    // empty one falls through to the error.
    if (!r || !FBaseSco->RequetesServiceNotation()
                   ->ListerServicesDeMetaMatiereDuNiveau(r->NumeroNiveau, r->NumeroMetaMatiere)
                   .empty())
      return;
    AErreur = GenerationErreurStandard(Charger(RS_NiveauMetaSansService), ANumeroArticle);
  }
};

// Stricter than the level test: a service of the subject group in the level is not enough, this
// teacher must be teaching it there.
class TVerificateurLiaisonServiceDeRelationProfMetaMatiere
    : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurLiaisonServiceDeRelationProfMetaMatiere,
            TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeRelationProfMetaMatiere* r =
        FBaseSco->XiRelationProfMetaMatiere()->TrouverArticle(ANumeroArticle);
    // All three numbers go into one question. A teacher who teaches the group in another level, or
    // another group in this level, does not back the relation.
    if (!r || FBaseSco->RequetesServiceNotation()->ProfesseurEnseigneMetaMatiereDansNiveau(
                  r->NumeroProfesseur, r->NumeroMetaMatiere, r->NumeroNiveau))
      return;
    // The row number is added to the text because the message ends with the word announcing it; it
    // is also passed separately as the error's article.
    AErreur = GenerationErreurStandard(
        Charger(RS_ProfMetaSansService) + U(std::to_string(ANumeroArticle)), ANumeroArticle);
  }
};

// Shortens the declarations below: VL<T> is the address of the factory that creates test T, a
// compile-time constant and not an instance.
template <class T>
constexpr TFabriqueVerification VL = &FabriquerVerification<T>;

}  // namespace
}  // namespace verification_livret

namespace {

using namespace verification_livret;

const TDeclarationVerificateur& VerificateurCorrespondanceLivretScolaire() {
  // The service test is listed first: it may replace NumeroService, which the pupil and attachment
  // tests then read. Placed after them, it could come too late for a row that moving to the right
  // service would have saved.
  static const TDeclarationVerificateur d{
      u"TVerificateurCorrespondanceLivretScolaire",
      u"TXiCorrespondanceLivretScolaire",
      {Suppression(u"NumeroMetaMatiere"), Suppression(u"NumeroService"),
       Suppression(u"NumeroEleve")},
      {VL<TVerificateurServiceCorrespondanceLivretScolaire>,
       VL<TVerificateurEleveCorrespondanceLivretScolaire>,
       VL<TVerificateurNonRattachementCorrespondanceLivretScolaire>,
       VL<TVerificateurMetaMatiereCorrespondanceLivretScolaire>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurCorrespondanceLivretScolaire);

const TDeclarationVerificateur& VerificateurRelationMetaMatiereEleve() {
  // The duplicate test compares pupil and subject alone, so two relations that differ in subject
  // group or service still count as duplicates.
  static const TDeclarationVerificateur d{
      u"TVerificateurRelationMetaMatiereEleve",
      u"TXiRelationMetaMatiereEleve",
      {Suppression(u"NumeroMetaMatiere"), Suppression(u"NumeroEleve"),
       Suppression(u"NumeroMatiere"), Suppression(u"NumeroService")},
      {VL<TVerificateurCoherenceDesRelations>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurRelationMetaMatiereEleve);

const TDeclarationVerificateur& VerificateurRelationNiveauMetaMatiere() {
  // The two tests are independent: a relation on the empty level is reported by the first even
  // when services back it.
  static const TDeclarationVerificateur d{
      u"TVerificateurRelationNiveauMetaMatiere",
      u"TXiRelationNiveauMetaMatiere",
      {Suppression(u"NumeroNiveau"), Suppression(u"NumeroMetaMatiere")},
      {VL<TVerificateurNiveauRelationNiveauMetaMatiere>,
       VL<TVerificateurLiaisonServiceDeRelationNiveauMetaMatiere>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurRelationNiveauMetaMatiere);

const TDeclarationVerificateur& VerificateurRelationProfMetaMatiere() {
  // All three references are under Suppression, as the test needs teacher, subject group and level
  // together.
  static const TDeclarationVerificateur d{
      u"TVerificateurRelationProfMetaMatiere",
      u"TXiRelationProfMetaMatiere",
      {Suppression(u"NumeroProfesseur"), Suppression(u"NumeroMetaMatiere"),
       Suppression(u"NumeroNiveau")},
      {VL<TVerificateurLiaisonServiceDeRelationProfMetaMatiere>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurRelationProfMetaMatiere);

// From here on the tables are declared with reference rules and no row test.
TS_VERIFICATEUR_REFERENCES(EnseignementLivretScolaire, Suppression(u"NumeroFiliere"),
                           Suppression(u"NumeroMetaMatiere"));
TS_VERIFICATEUR_REFERENCES(EvaluationLivretScolaire, Suppression(u"NumeroEleve"),
                           Suppression(u"NumeroItemLivretScolaire"));
TS_VERIFICATEUR_REFERENCES(ItemLivretScolaire, Suppression(u"NumeroEnseignementLivretScolaire"));
// The pupil and the level identify the row, so losing either falls under Suppression; the head's
// opinion is an optional detail, so its loss falls under Modification and the rest of the row is
// kept.
TS_VERIFICATEUR_REFERENCES(InfosLivretScolaireEleve, Suppression(u"NumeroEleve"),
                           Suppression(u"NumeroNiveau"),
                           Modification(u"NumeroAvisChefDetablissement"));
TS_VERIFICATEUR_REFERENCES(MetaMatiere, Modification(u"NumeroPilierDeCompetence"));
// The same split applies here: the level and the orientation are the two ends of the relation,
// while NumeroNature merely qualifies it.
TS_VERIFICATEUR_REFERENCES(RelationOrientationNiveau, Suppression(u"NumeroNiveau"),
                           Suppression(u"NumeroOrientation"), Modification(u"NumeroNature"));
TS_VERIFICATEUR_REFERENCES(RelationProfNiveau, Suppression(u"NumeroProf"),
                           Suppression(u"NumeroNiveau"));
TS_VERIFICATEUR_REFERENCES(RelationProfesseurDiscipline, Suppression(u"NumeroProfesseur"),
                           Suppression(u"NumeroDiscipline"));
// Modification keeps the discipline, which other rows such as the teacher relations above refer
// to.
TS_VERIFICATEUR_REFERENCES(Discipline, Modification(u"NumeroDisciplineGEP"));

}  // namespace

}  // namespace tessaron
