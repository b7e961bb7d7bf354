// The service of what evaluations assess: an entry links an evaluation,
// current or archived, to one sub-item, item or pillar element. An entry
// of a current evaluation acquired by default gives each pupil of its
// class or group at its validation date the acquired level, once. Deleting
// an entry deletes its pupils' results in a level of its own; deleting
// entries with their evaluations also deletes the evaluations they leave
// without any entry of their kind. CreerAvecElementPilier creates nothing
// and answers 0, whether it should create is not settled. Main thread only.
#include <span>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/serialisation/Resultat.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_Evaluation.h"
#include "school/interfaces/grading/ServiceSco_EvaluationHistorique.h"
#include "school/interfaces/grading/ServiceSco_RelationEvaluationEleve.h"
#include "school/interfaces/grading/ServiceSco_RelationEvaluationSousItem.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/queries/grading/RequetesCompetence.h"
#include "school/queries/life/RequetesEleve.h"
#include "service/base/ResultatBaseSco.h"

namespace tessaron {

namespace relation_evaluation_sous_item {

// Manages the entries of evaluations and the pupils' results that depend on them. Single creations
// are declared as data and followed by a hook, while the list insertion writes to the table and
// repeats that step itself; both end in the same routine, which works out the missing default
// results and inserts them through the results service. Deletion runs the other way, results
// before their entry. The combined deletion notes the evaluations concerned first, deletes the
// entries, then asks which evaluations are left empty, an order it depends on.
constexpr auto& Entrees = TableSco<&TBaseXiSco::XiRelationEvaluationSousItem>;
constexpr auto& SousItems = TableSco<&TBaseXiSco::XiSousItem>;
constexpr auto& Competences = TableSco<&TBaseXiSco::XiCompetence>;
constexpr auto& Elements = TableSco<&TBaseXiSco::XiElementPilierDeCompetence>;

// Today brought into the school year.
TDateTime DateDansLAnnee(TBaseXiSco* B) {
  // Clamps to the bounds, both included. With a year running from day 45000 to day 45300, day
  // 44990 gives 45000, day 45310 gives 45300 and day 45100 is kept.
  const double LAujourdhui = static_cast<double>(AujourdhuiModele());
  const double LPremiere = B->ParametresAnnee()->GetPremiereDate();
  const double LDerniere = B->ParametresAnnee()->GetDerniereDate();
  if (LAujourdhui < LPremiere) return LPremiere;
  if (LAujourdhui > LDerniere) return LDerniere;
  return LAujourdhui;
}

// The pupils of the evaluation's class, else of its group, at its
// validation date.
std::vector<uint32_t> ElevesDeLEvaluation(TBaseXiSco* B, uint32_t AEvaluation) {
  std::vector<uint32_t> LEleves;
  // The same date is passed as start and end, so the pupils are those present on that single day,
  // not over a period.
  const TDateTime d = B->XiEvaluation()->GetDateValidation(AEvaluation);
  // A class takes precedence: when its number is not zero the group is not looked at.
  if (const uint32_t k = B->XiEvaluation()->GetNumeroClasseEvaluee(AEvaluation)) {
    B->RequetesEleve()->ElevesDeClasse(k, false, d, d, LEleves);
    return LEleves;
  }
  // With neither class nor group the list stays empty, and so no default result is created.
  if (const uint32_t g = B->XiEvaluation()->GetNumeroGroupeEvalue(AEvaluation))
    B->RequetesEleve()->ElevesDeGroupe(g, TypeModeGAEV::mgTous, d, d, LEleves);
  return LEleves;
}

// Gives the acquired level to the pupils who have no result yet. A non-zero AEntree limits the
// work to that entry; zero extends it to the current entries of the evaluation. It can be run
// again, since pairs that already have a result are skipped.
void ResultatsParDefaut(TBaseXiSco* B, TypeGenreEvaluation AGenre, uint32_t AEvaluation,
                        uint32_t AEntree) {
  // Archived evaluations stop here: their numbers belong to another table, and the lookup below
  // reads the current one.
  if (AGenre != tGE_Evaluation || AEvaluation == 0) return;
  const TypeEvaluation* e = B->XiEvaluation()->TrouverArticle(AEvaluation);
  // Covers both a number without a row and an evaluation that does not grant the level by default.
  if (!e || !e->AcquiseParDefaut) return;
  const std::vector<uint32_t> LEntrees =
      AEntree != 0 ? std::vector<uint32_t>{AEntree}
                   : B->XiRelationEvaluationSousItem()->ListerRelationsDeLEvaluation(tGE_Evaluation,
                                                                                     AEvaluation);
  const std::vector<uint32_t> LEleves = ElevesDeLEvaluation(B, AEvaluation);
  // The level and the date are read once, before the loops, so the whole batch carries the same
  // values.
  const uint32_t LAcquis = B->XiNiveauDAcquisition()->GetNumeroNiveauAcquis();
  const TDateTime LDate = DateDansLAnnee(B);
  std::vector<TypeRelationEvaluationEleve> LResultats;
  TXiRelationEvaluationEleve* r = B->XiRelationEvaluationEleve();
  for (uint32_t x : LEntrees)
    for (uint32_t p : LEleves) {
      // Keeps a result already entered from being doubled. With two entries and three pupils there
      // are six pairs; if one already has a result, five are added.
      if (r->ChercherRelation(x, p) != 0) continue;
      TypeRelationEvaluationEleve v;
      v.NumeroRelationEvaluationSousItem = x;
      v.NumeroEleve = p;
      v.NumeroNiveauDAcquisition = LAcquis;
      v.DateEvaluation = LDate;
      LResultats.push_back(v);
    }
  // The results are gathered first and sent in one call to the service rather than written to the
  // table here. When every pair is already covered, nothing is called.
  if (!LResultats.empty())
    ServiceRequis<IServiceRelationEvaluationEleve>(B)->CreerListe(LResultats);
}

// Must run after the creation, because the results refer to the new entry by AAppel.Numero.
// Passing that number keeps the work to this entry and leaves the evaluation's other entries
// untouched.
void ApresCreation(TAppelDeclare& AAppel) {
  const auto& r = *static_cast<const TypeRelationEvaluationSousItem*>(AAppel.Enregistrement);
  if (r.GenreEvaluation == tGE_Evaluation)
    ServiceRequis<IServiceRelationEvaluationSousItem>(AAppel.Base)
        ->PostTraitementSurAcquisParDefaut(r.GenreEvaluation, r.NumeroEvaluation, AAppel.Numero);
}

// Runs before the entry is deleted, while its results can still be found through its number;
// otherwise they would be left pointing at a missing entry. An entry without results causes no
// call.
void SupprimerResultats(TAppelDeclare& AAppel) {
  const std::vector<uint32_t> l =
      AAppel.Base->XiRelationEvaluationEleve()->ListerRelationsDeLaRelationEvaluation(
          AAppel.Numero);
  if (!l.empty())
    ServiceRequis<IServiceRelationEvaluationEleve>(AAppel.Base)
        ->SupprimerTableau(l, OOT_AnnulerSiErreur);
}

// Holds the methods that are more than one operation on one row. The scalar creations and the
// plain deletions are not written here, so when these methods need one they go through Service().
class TPropresRelationEvaluationSousItem
    : public TObjetInterfacable,
      public TNonApplicable_IServiceRelationEvaluationSousItem {
 public:
  TS_CLASSE(TPropresRelationEvaluationSousItem, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationEvaluationSousItem)
  explicit TPropresRelationEvaluationSousItem(TBaseXiSco* ABase)
      : TObjetInterfacable(true), FBase(ABase) {}

  // Each record in order; an entry naming not exactly one target is
  // refused before it is written.
  void CreerListe(std::span<const TypeRelationEvaluationSousItem> ATableau) override {
    for (const TypeRelationEvaluationSousItem& x : ATableau) {
      TypeRelationEvaluationSousItem r = x;
      r.Ident = 0;
      // Checked before the write of this record, but records earlier in the list have already been
      // written, with their default results. No transaction is opened here, so undoing them
      // depends on the caller's.
      if (!TXiRelationEvaluationSousItem::EstCibleUnique(r))
        throw EResultat(Nouveau<TResultatErreurLogiqueMetier>());
      const uint32_t n = FBase->XiRelationEvaluationSousItem()->CreerArticle(r);
      // CreerArticle is a call on the table and does not pass through the service's creation hook,
      // so the default results are requested here, with the number just obtained.
      if (r.GenreEvaluation == tGE_Evaluation)
        Service()->PostTraitementSurAcquisParDefaut(r.GenreEvaluation, r.NumeroEvaluation, n);
    }
  }

  // Creates nothing and answers 0: whether it should create an entry of the
  // element, as its two siblings do, is not settled.
  void CreerAvecElementPilier(const TypeGenreEvaluation&, uint32_t, uint32_t,
                              uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
  }

  // Entry point shared by the creation hook and the list insertion. A zero ANumeroRelationESI asks
  // for the evaluation's entries as a whole instead of a single one.
  void PostTraitementSurAcquisParDefaut(const TypeGenreEvaluation& AGenreEvaluation,
                                        uint32_t ANumeroEvaluation,
                                        uint32_t ANumeroRelationESI) override {
    ResultatsParDefaut(FBase, AGenreEvaluation, ANumeroEvaluation, ANumeroRelationESI);
  }

  IPtr<IResultat> SupprimerRelationsEtNettoyerEvaluations(
      std::span<const uint32_t> ATableau) override {
    // Nothing to delete: the answer is a null result, so the caller must test it, and no
    // transaction is opened.
    if (ATableau.empty()) return nullptr;
    // Encloses the entry deletion and both evaluation deletions, so that they are validated
    // together.
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    // Both lists must be read before the deletion, since the entries are what links to the
    // evaluations. The two kinds are kept apart because their numbers come from different tables
    // and may coincide.
    const std::vector<uint32_t> LCourantes = Evaluations(tGE_Evaluation, ATableau);
    const std::vector<uint32_t> LArchivees = Evaluations(tGE_EvaluationHistorique, ATableau);
    // Goes through the service so that the hook also removes the pupils' results. This result is
    // the one returned; those of the evaluation deletions below are not.
    IPtr<IResultat> r = Service()->SupprimerTableau(ATableau, OOT_AnnulerSiErreur);
    TRequetesCompetence* q = FBase->RequetesCompetence();
    // Asked after the deletion, so it reflects what is left. If entries 11 and 12 of evaluation 5
    // and entry 13 of evaluation 6 are deleted while 6 still has entry 14, the candidates are 5
    // and 6 and only 5 is listed.
    const std::vector<uint32_t> LSansEntree =
        q->ListerEvaluationsSansSousItem(tGE_Evaluation, LCourantes);
    if (!LSansEntree.empty())
      ServiceRequis<IServiceEvaluation>(FBase)->SupprimerTableau(LSansEntree, OOT_AnnulerSiErreur);
    const std::vector<uint32_t> LArchiveesSansEntree =
        q->ListerEvaluationsSansSousItem(tGE_EvaluationHistorique, LArchivees);
    if (!LArchiveesSansEntree.empty())
      ServiceRequis<IServiceEvaluationHistorique>(FBase)->SupprimerTableau(LArchiveesSansEntree,
                                                                           OOT_AnnulerSiErreur);
    // An exception above skips this line, and the scope then ends without being validated.
    LPortee.Valider();
    return r;
  }

 private:
  // Fetches the registered service instead of using this object, whose own SupprimerTableau comes
  // from the TNonApplicable base and would not run the declared deletion.
  IPtr<IServiceRelationEvaluationSousItem> Service() const {
    return ServiceRequis<IServiceRelationEvaluationSousItem>(FBase);
  }
  // The distinct non-zero evaluations of the kind the entries name.
  std::vector<uint32_t> Evaluations(TypeGenreEvaluation AGenre,
                                    std::span<const uint32_t> AEntrees) {
    // Numbers without a row are set aside before the query: for 11, 99 and 12 where 99 does not
    // exist, the query receives 11 and 12.
    std::vector<uint32_t> LExistantes;
    for (uint32_t n : AEntrees)
      if (FBase->XiRelationEvaluationSousItem()->ArticleExiste(n)) LExistantes.push_back(n);
    std::vector<uint32_t> l =
        FBase->XiRelationEvaluationSousItem()->ListerEvaluationsDesRelations(AGenre, LExistantes);
    // Zero stands for no evaluation and must not be passed on as one to check or delete.
    std::erase(l, 0u);
    return l;
  }

  TBaseXiSco* FBase;
};

// Its address goes into the declaration, so the object can be created for a particular base.
IPtr<IInterface> Propres(TBaseXiSco* ABase) {
  return IPtr<IInterface>(Nouveau<TPropresRelationEvaluationSousItem>(ABase));
}

}  // namespace relation_evaluation_sous_item

const TDeclarationService& DeclarationServiceRelationEvaluationSousItem() {
  using enum TypeOperationDeclaree;
  using namespace relation_evaluation_sous_item;
  // Address of the function giving the kind's type information; the links below pair it with an
  // evaluation number, which means nothing without its kind.
  const TInfoType* (*LGenre)() = &InfoType<TypeGenreEvaluation>;
  // Both creations carry the same hook after the write, and both deletions the same hook before
  // it. An operation added here without its hook would skip the default results or leave pupils'
  // results behind.
  static const TDeclarationService d{
      .Nom = u"TServiceRelationEvaluationSousItem",
      .Interface = IServiceRelationEvaluationSousItem::IID,
      .Table = &Entrees,
      .Operations = {{.Methode = u"CreerAvecSousItem", .Genre = Creation, .Apres = &ApresCreation},
                     {.Methode = u"CreerAvecCompetence",
                      .Genre = Creation,
                      .Apres = &ApresCreation},
                     {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &SupprimerResultats},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Avant = &SupprimerResultats}},
      .Liens = {{.Methode = u"CreerListe",
                 .Parametre = u"ATableauRelationsEvaluationSousItem.Elements",
                 .Table = &Entrees,
                 .Enregistrement = true},
                {u"CreerAvecSousItem", u"ANumeroSousItem", &SousItems},
                {u"CreerAvecCompetence", u"ANumeroCompetence", &Competences},
                {u"CreerAvecElementPilier", u"ANumeroElementPilier", &Elements},
                {u"PostTraitementSurAcquisParDefaut", u"ANumeroRelationESI", &Entrees},
                {u"SupprimerRelationsEtNettoyerEvaluations",
                 u"ATableauRelationsEvaluationSousItem.Elements", &Entrees}},
      .LiensGenre = {{u"CreerAvecSousItem", u"ANumeroEvaluation", u"AGenreEvaluation", LGenre},
                     {u"CreerAvecCompetence", u"ANumeroEvaluation", u"AGenreEvaluation", LGenre},
                     {u"CreerAvecElementPilier", u"ANumeroEvaluation", u"AGenreEvaluation", LGenre},
                     {u"PostTraitementSurAcquisParDefaut", u"ANumeroEvaluation",
                      u"AGenreEvaluation", LGenre}},
      .MethodesPropres = &Propres,
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationEvaluationSousItem);

}  // namespace tessaron
