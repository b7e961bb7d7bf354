// The verifier of the course-resource relations: a course's groups with all
// their components, no class part beside its class, sons' relations
// without alternation or weighting, whole periods of the course's calendar,
// weeks within the course's potential ones, fortnight sons' split
// relations, no duplicate of a resource in a course.
#include <iterator>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "database/OptionsVerification.h"
#include "database/PorteeTransaction.h"
#include "database/Ressources.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_CoursLocal.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/timetable/ResultatPlacement.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/core/RequetesDomaines.h"
#include "school/queries/timetable/RequetesCoursDeRessource.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {

// Checks each course-resource relation for rules that tie it to its course, and the whole table
// for repeated resources, then repairs or removes what fails. Each check's Tester clears AErreur
// and fills it when a rule is broken; Corriger, its own or the inherited one, then acts according
// to NbCorrections and sets Continuer when the article is to be tested again. The per-relation
// checks reach the relation and its course through TRegleRelation, while the duplicate check works
// on the table and carries its list of relations from Tester to Corriger. A static declaration at
// the end binds the checks to the table, and four of them are also registered one by one.
TS_RESOURCESTRING(RS_RelationGroupeEleveEnCommun,
                  u"Le cours contient un groupe ayant un élève en commun avec un autre groupe du "
                  u"cours");
TS_RESOURCESTRING(RS_RelationRessourcesPartielles,
                  u"Cours père ou fils avec ressources partielles");
TS_RESOURCESTRING(RS_RelationComposantesGroupe,
                  u"Le cours contient un groupe mais pas toutes ses composantes");
TS_RESOURCESTRING(RS_RelationPartieEtClasse,
                  u"Le cours contient en même temps une partie de classe et sa classe");
TS_RESOURCESTRING(RS_RelationCoursFils,
                  u"Une relation cours d'un cours fils ne peut pas porter des précisions "
                  u"d'alternance et de pondérations");
TS_RESOURCESTRING(RS_RelationDebordementDomaine, u"DomaineRelation dépasse le domaine potentiel");
TS_RESOURCESTRING(RS_RelationDoublons, u"Doublons");
TS_RESOURCESTRING(RS_RelationPeriodeIncomplete, u"DomaineRelation pas sur une période complète");
// Serves as the reason placed inside RS_VerifModificationImpossible, not as a message of its own,
// hence the lower-case start.
TS_RESOURCESTRING(RS_RelationAucunePeriodeComplete, u"aucune période complète");
// The four placeholders are filled by position: son course, father course, weeks of the relation,
// potential weeks of the son. A change of order here must be matched in the Format call of the
// check.
TS_RESOURCESTRING(RS_RelationBug11241,
                  u"Cours fils %u (père %u) avec ressource partielle (%s pour cours %s) dûe à bug "
                  u"11241");

namespace verification_relations {

using TGenreNumero = std::pair<TypeGenreRessource, uint32_t>;

// The value is read from the alternation table rather than written as a constant. The test, the
// correction of sons' relations and the declaration of NumeroAlternance share this function, so
// they agree on what "no alternation" is.
uint32_t AlternanceReservee(TBaseXiSco* ABase) {
  return ABase->XiAlternance()->GetNumeroStd(OCA_Vide);
}

// Adds typed access to a verification base chosen by each check, so that deleting, modifying and
// hand-written corrections share the same lookups. The members of TBase are reached through this->
// because the base depends on the template parameter.
template <class TBase>
class TRegleRelation : public TBase {
 protected:
  TXiRelationCoursRessource* Table() const {
    // The static cast is unchecked: it holds because these checks are listed in a declaration
    // bound to TXiRelationCoursRessource.
    return static_cast<TXiRelationCoursRessource*>(this->FXiObj);
  }
  const TypeRelationCoursRessource& Relation(uint32_t n) const { return Table()->Article(n); }
  // The pointer is null when the relation names a course that is not in the table, and each caller
  // tests it. Such a relation passes these checks; the dangling reference is covered by the
  // NumeroCours entry of the declaration.
  const TypeCours* Cours(uint32_t n) const {
    return this->FBaseSco->XiCours()->TrouverArticle(Relation(n).NumeroCours);
  }
  // Normal or a substitute or historic course; not a council course.
  bool CoursConcerne(uint32_t n) const {
    const TypeCours* c = Cours(n);
    // A missing course gives false as well, so callers that start with this test need no null
    // check of their own.
    return c && c->StatutCours != TypeStatutCours::ConseilDeClasse;
  }
  // The list includes the relation under test itself, since it belongs to the same course.
  std::vector<uint32_t> RelationsDuCours(uint32_t ACours) const {
    return Table()->ListerRelationsDuCours(ACours);
  }
};

// Two groups of a course sharing a pupil over the relation's weeks.
class TVerificateurPresenceGroupeAyantUnEleveEnCommunAvecGroupeDeRelation
    : public TRegleRelation<TVerificationArticleScoCorrectionSuppression> {
 public:
  TS_CLASSE(TVerificateurPresenceGroupeAyantUnEleveEnCommunAvecGroupeDeRelation,
            TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeRelationCoursRessource r = Relation(n);
    if (r.GenreRessource != TypeGenreRessource::Groupe || !CoursConcerne(n)) return;
    // The question is limited to the weeks of this relation, so groups that share a pupil are
    // judged over r.DomaineRelation and not over the whole course.
    if (FBaseSco->RequetesCoursDeRessource()->EstGroupeAvecEleveCommun(
            r.NumeroRessource, r.NumeroCours, r.DomaineRelation))
      AErreur = GenerationErreurStandard(Charger(RS_RelationGroupeEleveEnCommun), n);
  }
};

// A group's components, each (or a class part's class) in the course.
class TVerificateurComposantesGroupeDeRelation
    : public TRegleRelation<TVerificationArticleScoCorrectionSuppression> {
 public:
  TS_CLASSE(TVerificateurComposantesGroupeDeRelation, TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeRelationCoursRessource r = Relation(n);
    if (r.GenreRessource != TypeGenreRessource::Groupe || !CoursConcerne(n)) return;
    // Kind and number are stored together because numbers are per table: class 12 and group 12 are
    // two entries, {Classe, 12} and {Groupe, 12}. The weeks of the relations are left out, so a
    // component counts as present whatever weeks it has in the course.
    std::set<TGenreNumero> LRessources;
    for (uint32_t x : RelationsDuCours(r.NumeroCours)) {
      const TypeRelationCoursRessource& y = Relation(x);
      LRessources.emplace(y.GenreRessource, y.NumeroRessource);
    }
    TXiRelationGroupeComposante* g = FBaseSco->XiRelationGroupeComposante();
    // A group without components goes through no turn of this loop and passes.
    for (uint32_t k : g->ListerRelationsDuGroupe(r.NumeroRessource)) {
      const TypeRelationGroupeComposante& c = g->Article(k);
      if (LRessources.contains({c.GenreComposante, c.NumeroComposante})) continue;
      // A whole class stands for its parts. If the group has part 31 of class 4 and the course
      // holds class 4 but not part 31, the lookup of {Classe, 4} succeeds and the component is
      // accepted. A part that is not in its table cannot be replaced this way and counts as
      // missing.
      if (c.GenreComposante == TypeGenreRessource::PartieDivision) {
        const TypePartieDeClasse* p =
            FBaseSco->XiPartieDeClasse()->TrouverArticle(c.NumeroComposante);
        if (p && LRessources.contains({TypeGenreRessource::Classe, p->NumeroClasse})) continue;
      }
      // The error carries the number of the group's relation, so a correction acts on the group
      // and not on the component. The first missing component is enough, as AErreur holds one
      // error per relation.
      AErreur = GenerationErreurStandard(Charger(RS_RelationComposantesGroupe), n);
      return;
    }
  }
};

// A class part and its class over common weeks.
class TVerificateurClasseDePartieDeRelation
    : public TRegleRelation<TVerificationArticleScoCorrectionSuppression> {
 public:
  TS_CLASSE(TVerificateurClasseDePartieDeRelation, TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeRelationCoursRessource r = Relation(n);
    if (r.GenreRessource != TypeGenreRessource::PartieDivision || !CoursConcerne(n)) return;
    const TypePartieDeClasse* p = FBaseSco->XiPartieDeClasse()->TrouverArticle(r.NumeroRessource);
    // Without the part's record its class is unknown, so there is nothing to compare.
    if (!p) return;
    for (uint32_t x : RelationsDuCours(r.NumeroCours)) {
      const TypeRelationCoursRessource& y = Relation(x);
      // The product of two domains is their common weeks. A part on weeks 1 to 10 beside its class
      // on weeks 11 to 20 passes; with the class on weeks 10 to 20, week 10 is shared and the
      // part's relation is reported.
      if (y.GenreRessource == TypeGenreRessource::Classe && y.NumeroRessource == p->NumeroClasse &&
          !(y.DomaineRelation * r.DomaineRelation).EstVide()) {
        AErreur = GenerationErreurStandard(Charger(RS_RelationPartieEtClasse), n);
        return;
      }
    }
  }
};

// A son's relation must have weighting 0 and the reserved alternation. Tester compares against the
// same two values that CorrigerArticle writes, so a corrected record passes the next test; if one
// side changes, the other has to follow.
class TVerificateurCoursFilsDeRelation
    : public TRegleRelation<TVerificationArticleScoCorrectionModification> {
 public:
  TS_CLASSE(TVerificateurCoursFilsDeRelation, TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCours* c = Cours(n);
    // The pointer is tested first because Parente is read from it; CoursConcerne then adds the
    // exclusion of council courses.
    if (!c || !CoursConcerne(n) || c->Parente != TypeParenteCours::CoursFils) return;
    const TypeRelationCoursRessource& r = Relation(n);
    if (r.NumeroPonderation != 0 || r.NumeroAlternance != AlternanceReservee(FBaseSco))
      AErreur = GenerationErreurStandard(Charger(RS_RelationCoursFils), n);
  }
  // Both fields are written without looking at which one was wrong, as the other already has the
  // value it receives. The weeks and the resource are left as they are.
  void CorrigerArticle(void* AArticle) override {
    auto& r = *static_cast<TypeRelationCoursRessource*>(AArticle);
    r.NumeroPonderation = 0;
    r.NumeroAlternance = AlternanceReservee(FBaseSco);
  }
};

// A normal course's relation covers whole periods of the course's
// calendar: the weeks of a period it holds only in part are taken off. A
// course without calendar, or a base without periods, has no period to
// judge by. A relation that would keep no week is reported and left: the
// course would lose the resource.
class TVerificateurPeriodeDomaineDeRelation : public TRegleRelation<TVerificationArticleSco> {
 public:
  TS_CLASSE(TVerificateurPeriodeDomaineDeRelation, TVerificationArticleSco)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCours* c = Cours(n);
    if (!c || c->StatutCours != TypeStatutCours::EnseignementNormal) return;
    // Tester and Corriger both rely on Restreint: a relation is at fault exactly when restricting
    // it would change its weeks.
    if (Restreint(n) != Relation(n).DomaineRelation)
      AErreur = GenerationErreurStandard(Charger(RS_RelationPeriodeIncomplete), n);
  }
  void Corriger(uint32_t n, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    // The first attempt shortens the relation and asks for a new test. If the relation is still at
    // fault after that, this branch deletes it and interrupts, so the shortening is not repeated.
    if (AOptions.NbCorrections > 1) {
      AErreur = Nouveau<TErreur>(SupprimerArticle(n));
      AOptions.SetInterrompu(true);
      return;
    }
    // A copy is edited because Relation returns a reference to the table's record, and the change
    // has to go through ModificationArticle.
    TypeRelationCoursRessource r = Relation(n);
    r.DomaineRelation = Restreint(n);
    if (r.DomaineRelation.EstVide()) {
      AErreur = Nouveau<TErreur>(
          Format(RS_VerifModificationImpossible, {Charger(RS_RelationAucunePeriodeComplete)}));
      // Ending here matters: with Continuer true, the relation would be tested again, still fail,
      // and be deleted by the second attempt.
      AOptions.Continuer = false;
      return;
    }
    AErreur = Nouveau<TErreur>(ModificationArticle(n, &r));
    AOptions.Continuer = true;
  }

 private:
  // Returns the relation's weeks without those of the periods it holds in part. With periods of
  // weeks 1 to 10 and 11 to 20, a relation on weeks 1 to 15 touches both; it lacks weeks 16 to 20,
  // which lie in the second period, so weeks 11 to 20 are removed and 1 to 10 remain. A relation
  // on weeks 3 to 5 alone would end up empty.
  TypeDomaine Restreint(uint32_t n) const {
    const TypeRelationCoursRessource& r = Relation(n);
    const TypeCours* c = Cours(n);
    // Returning the weeks unchanged means "no fault" to Tester, which compares the result with the
    // relation. The null test also has to come before NumeroCalendrier is read.
    if (!c || c->NumeroCalendrier == 0 || FBaseSco->XiPeriodeCalendrier()->NbArticles() == 0 ||
        r.DomaineRelation.EstVide())
      return r.DomaineRelation;
    TRequetesDomaines* q = FBaseSco->RequetesDomaines();
    TypeDomaine LPeriodes, LIncompletes;
    q->DomainePeriodesRecouvrantes(r.DomaineRelation, c->NumeroCalendrier, LPeriodes);
    // When the touched periods add up to exactly the relation's weeks, each is held whole and the
    // second query is not needed.
    if (LPeriodes == r.DomaineRelation) return r.DomaineRelation;
    // The periods holding weeks the relation lacks.
    q->DomainePeriodesRecouvrantes(LPeriodes - r.DomaineRelation, c->NumeroCalendrier,
                                   LIncompletes);
    return r.DomaineRelation - LIncompletes;
  }
};

// The weeks of a relation must lie within the potential weeks of its course. With a relation on
// weeks 1 to 12 and a course on 1 to 10, the difference is weeks 11 and 12 and the relation is
// reported; the intersection then brings it back to 1 to 10. Courses of each status are judged,
// council courses included.
class TVerificateurDebordementDomaineDeRelation
    : public TRegleRelation<TVerificationArticleScoCorrectionModification> {
 public:
  TS_CLASSE(TVerificateurDebordementDomaineDeRelation,
            TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCours* c = Cours(n);
    if (c && !(Relation(n).DomaineRelation - c->DomainePotentiel).EstVide())
      AErreur = GenerationErreurStandard(Charger(RS_RelationDebordementDomaine), n);
  }
  void CorrigerArticle(void* AArticle) override {
    auto& r = *static_cast<TypeRelationCoursRessource*>(AArticle);
    // The course is looked up from the record itself, as this method receives the article and not
    // its number. If the course is missing the record stays unchanged.
    if (const TypeCours* c = FBaseSco->XiCours()->TrouverArticle(r.NumeroCours))
      r.DomaineRelation.Intersecter(c->DomainePotentiel);
  }
};

// A fortnight son holding a resource over part of its weeks, when its
// father has two fortnight sons of one identifier and calendar: the
// relation an old fault split.
class TVerificateurCoursFilsPartielCause11241
    : public TRegleRelation<TVerificationArticleScoCorrectionSuppression> {
 public:
  TS_CLASSE(TVerificateurCoursFilsPartielCause11241, TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCours* c = Cours(n);
    const TypeRelationCoursRessource& r = Relation(n);
    // Equal domains mean the son holds the resource over its full potential weeks, which is the
    // normal state and ends the check.
    if (!c || c->Parente != TypeParenteCours::CoursFils || !Quinzaine(*c) ||
        c->DomainePotentiel == r.DomaineRelation)
      return;
    TXiCours* t = FBaseSco->XiCours();
    int LQuinzaines = 0;
    // The son under test is among its father's sons and counts as one, so the threshold of two
    // asks for one more like it. A father with a SemaineA son and a SemaineB son of the same
    // identifier and calendar gives 2 and a fault; with the SemaineA son alone the count is 1 and
    // the relation passes.
    for (uint32_t f : t->ListerCoursFils(c->NumeroCoursPere)) {
      const TypeCours* x = t->TrouverArticle(f);
      if (x && x->IdentifiantCours == c->IdentifiantCours &&
          x->NumeroCalendrier == c->NumeroCalendrier && Quinzaine(*x))
        ++LQuinzaines;
    }
    if (LQuinzaines < 2) return;
    AErreur = GenerationErreurStandard(
        Format(RS_RelationBug11241, {int64_t(r.NumeroCours), int64_t(c->NumeroCoursPere),
                                     r.DomaineRelation.ToString(), c->DomainePotentiel.ToString()}),
        n);
  }

 private:
  // Either fortnight qualifies, so two sons of the same fortnight also make up a pair in the count
  // above.
  static bool Quinzaine(const TypeCours& c) {
    return c.Periode == TypeGenrePeriode::SemaineA || c.Periode == TypeGenrePeriode::SemaineB;
  }
};

// A father's or son's relation over part of the course's weeks: the course
// is split along the calendar periods, in the periods table's order, until
// it lies within one. Only a correcting pass judges it.
class TVerificateurDomainePartielDeRelationCoursRessource
    : public TRegleRelation<TVerificationArticleSco> {
 public:
  TS_CLASSE(TVerificateurDomainePartielDeRelationCoursRessource, TVerificationArticleSco)
  void Tester(uint32_t n, TOptionsVerificationArticle& AOptions, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // A pass that does not correct ends here without an error, so partial relations do not show up
    // in its report.
    if (!(AOptions.GetOptions() & COptVerifCorriger)) return;
    const TypeCours* c = Cours(n);
    // Simple courses may hold a resource over part of their weeks. For fathers and sons the
    // comparison is an inequality, so weeks beyond the potential ones are caught as well as
    // missing ones.
    if (c && c->Parente != TypeParenteCours::CoursSimple &&
        Relation(n).DomaineRelation != c->DomainePotentiel)
      AErreur = GenerationErreurStandard(Charger(RS_RelationRessourcesPartielles), n);
  }
  // Tested again only after a split that made a course: a relation no
  // split mends would otherwise run to the cap of corrections. Refusals
  // are reported when no split went through.
  void Corriger(uint32_t n, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // Set before anything can throw, so that a failure caught below leaves the relation without
    // another test.
    AOptions.Continuer = false;
    // The course number is kept rather than a reference to the relation, since the splits below
    // change the timetable data.
    const uint32_t LCours = Relation(n).NumeroCours;
    const TypeDomaine LTout = TypeDomaine::DepuisValeur(TypeDomaine::Masque);
    try {
      // The splits form one group, confirmed by Valider after the loop. The object lives inside
      // the try block, so an exception leaves the scope before Valider has run.
      TPorteeTransaction LGroupe(FBaseXi, 0, TypeRepliTransaction::Tables);
      IPtr<IServiceCours> s = ServiceRequis<IServiceCours>(FBaseSco);
      TXiPeriodeCalendrier* t = FBaseSco->XiPeriodeCalendrier();
      bool LCree = false;
      TypeRefus LRefus;
      for (uint32_t x : t->GetNumerosArticles()) {
        // The course is read again on each turn because the preceding split may have changed its
        // potential weeks.
        const TypeCours* c = FBaseSco->XiCours()->TrouverArticle(LCours);
        const TypePeriodeCalendrier* p = t->TrouverArticle(x);
        // A period that covers the full mask of weeks contains the course whatever its weeks are,
        // so it offers no place to cut.
        if (!c || !p || p->DomainePeriode == LTout) continue;
        const TypeDomaine d = p->DomainePeriode * c->DomainePotentiel;
        if (d.EstVide()) continue;
        uint32_t LNouveau = 0;
        const TypeRefus r = s->Fractionner(LCours, d, cModeManuel, LNouveau);
        // No refusal and no new course means there was nothing to cut off for this period: the
        // course already lies within it and the later periods are not tried.
        if (r.EstVide() && LNouveau == 0) break;
        LCree |= LNouveau != 0;
        LRefus = LRefus + r;
      }
      LGroupe.Valider();
      AOptions.Continuer = LCree;
      // Refusals are gathered over the periods but reported only if no course was made. After a
      // successful split the new test decides what is still wrong.
      if (!LCree && !LRefus.EstVide())
        AErreur = Nouveau<TErreur>(Format(RS_VerifModificationImpossible, {RefusEnTexte(LRefus)}));
    } catch (const Exception& e) {
      AErreur = Nouveau<TErreur>(Format(RS_VerifModificationImpossible, {e.Message()}));
    }
  }
};

// T. The same resource twice in a course; a teacher or a room counts only
// when it exists once.
class TVerificateurDoublonDeRelation : public TVerificationTable {
 public:
  // Works on the table as a whole, so Tester takes no article number. Corriger depends on the list
  // left by the preceding Tester of the same object and finds nothing to do without it.
  TS_CLASSE(TVerificateurDoublonDeRelation, TVerificationTable)
  void Tester(TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // Cleared first, so that numbers from an earlier run are not corrected a second time.
    FListeArticlesErrones.clear();
    TBaseXiSco* b = static_cast<TBaseXiSco*>(FBaseXi);
    // The key is the course with the kind and number of the resource; the weeks play no part in
    // it. The relation numbers are held in ascending order and the first one is kept: for
    // relations 5, 9 and 14 under one key, 9 and 14 go into the list. Each set has at least one
    // member, so stepping past its first is valid.
    std::map<std::pair<uint32_t, TGenreNumero>, std::set<uint32_t>> LParCle;
    for (uint32_t n : Table()->GetNumerosArticles()) {
      const TypeRelationCoursRessource& r = Table()->Article(n);
      if (CompteDouble(b, r))
        LParCle[{r.NumeroCours, {r.GenreRessource, r.NumeroRessource}}].insert(n);
    }
    // The later relations of each course and resource.
    for (const auto& [k, LRelations] : LParCle)
      FListeArticlesErrones.insert(std::next(LRelations.begin()), LRelations.end());
    // The number 0 stands for the table, as the error concerns no single article.
    if (!FListeArticlesErrones.empty())
      AErreur = GenerationErreurStandard(Charger(RS_RelationDoublons), 0);
  }
  void Corriger(TOptionsVerificationArticle& AOptions, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TBaseXiSco* b = static_cast<TBaseXiSco*>(FBaseXi);
    UString LTexte;
    for (uint32_t n : FListeArticlesErrones) {
      // The list dates from Tester, and a deletion made since then may have taken a relation with
      // it.
      if (!Table()->ArticleExiste(n)) continue;
      TypeRelationCoursRessource r = Table()->Article(n);
      // On the first attempt an extra room in a son is moved to the father instead of being lost.
      // If son 52 of father 40 has room 7 in relations 5 and 9, relation 9 goes to course 40,
      // unless 40 already holds room 7; in that case it is deleted.
      if (AOptions.NbCorrections == 1 && r.GenreRessource == TypeGenreRessource::Salle) {
        const TypeCours* c = b->XiCours()->TrouverArticle(r.NumeroCours);
        if (c && c->Parente == TypeParenteCours::CoursFils && !ALaSalle(c->NumeroCoursPere, r)) {
          r.NumeroCours = c->NumeroCoursPere;
          const UString LFait = ModificationArticle(n, &r);
          LTexte += (LTexte.empty() ? u"" : u"\r\n") + LFait;
          // Success is recognised by comparing the returned text with the standard message. Any
          // other text means the move failed, and the relation goes on to deletion; its report
          // then has one line for the move and one for the deletion.
          if (LFait == Charger(RS_VerifModificationEffectuee)) continue;
        }
      }
      LTexte += (LTexte.empty() ? u"" : u"\r\n") + Supprimer(b, n);
    }
    if (!LTexte.empty()) AErreur = Nouveau<TErreur>(LTexte);
    AOptions.Continuer = false;
  }

  std::set<uint32_t> FListeArticlesErrones;

 private:
  TXiRelationCoursRessource* Table() const {
    return static_cast<TXiRelationCoursRessource*>(FXiObj);
  }
  // A teacher or room with several occurrences may appear more than once in a course, so it is
  // left out of the count. One that is missing from its table is left out too. Resources of other
  // kinds are counted without a lookup.
  static bool CompteDouble(TBaseXiSco* b, const TypeRelationCoursRessource& r) {
    if (r.GenreRessource == TypeGenreRessource::Salle) {
      const TypeSalle* s = b->XiSalle()->TrouverArticle(r.NumeroRessource);
      return s && s->NombreDOccurences == 1;
    }
    if (r.GenreRessource == TypeGenreRessource::Professeur) {
      const TypeProfesseur* p = b->XiProfesseur()->TrouverArticle(r.NumeroRessource);
      return p && p->NombreDOccurences == 1;
    }
    return true;
  }
  // Compares kind and number whatever the weeks, the same notion of "same resource" as the key
  // built by Tester.
  bool ALaSalle(uint32_t ACours, const TypeRelationCoursRessource& r) const {
    for (uint32_t x : Table()->ListerRelationsDuCours(ACours)) {
      const TypeRelationCoursRessource& y = Table()->Article(x);
      if (y.GenreRessource == r.GenreRessource && y.NumeroRessource == r.NumeroRessource)
        return true;
    }
    return false;
  }
  // The exception is turned into a line of the report so that one refused deletion does not stop
  // the loop over the remaining duplicates.
  UString Supprimer(TBaseXiSco* b, uint32_t n) {
    try {
      ServiceRequis<IServiceCoursBasNiveau>(b)->DoSupprimerRelationCoursRessource(n);
      return Charger(RS_VerifSuppressionEffectuee);
    } catch (const Exception& e) {
      return Format(RS_VerifSuppressionImpossible, {e.Message()});
    }
  }
};

}  // namespace verification_relations

namespace {

// Gives the declaration a plain function of this scope to point to, with the value that the check
// on sons' relations requires.
uint32_t AlternanceReserveeDeLaBase(TBaseXiSco* ABase) {
  return verification_relations::AlternanceReservee(ABase);
}

// The declaration is built on the first call and lives until the program ends, so the returned
// reference stays valid. It holds the verifier's name, its table, the treatment of each reference
// field and the factories of the checks. Table and field names are strings, so renaming a field in
// the model is not caught here by the compiler.
const TDeclarationVerificateur& VerificateurRelationCoursRessource() {
  using namespace verification_relations;
  static const TDeclarationVerificateur d{
      u"TVerificateurRelationCoursRessource",
      u"TXiRelationCoursRessource",
      {Suppression(u"NumeroCours"), Suppression(u"NumeroRessource"),
       Modification(u"NumeroAlternance", &AlternanceReserveeDeLaBase),
       Modification(u"NumeroPonderation"), Modification(u"NumeroMatiere", &MatiereReservee)},
      {&FabriquerVerification<TVerificateurPresenceGroupeAyantUnEleveEnCommunAvecGroupeDeRelation>,
       &FabriquerVerification<TVerificateurComposantesGroupeDeRelation>,
       &FabriquerVerification<TVerificateurClasseDePartieDeRelation>,
       &FabriquerVerification<TVerificateurCoursFilsDeRelation>,
       &FabriquerVerification<TVerificateurPeriodeDomaineDeRelation>,
       &FabriquerVerification<TVerificateurDebordementDomaineDeRelation>,
       &FabriquerVerification<TVerificateurCoursFilsPartielCause11241>,
       &FabriquerVerification<TVerificateurDomainePartielDeRelationCoursRessource>,
       &FabriquerVerification<TVerificateurDoublonDeRelation>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurRelationCoursRessource);

}  // namespace

// Makes one check available under its own name, besides its place in the full list. The first
// argument must match the name given as a string in the declaration; the same applies to the three
// registrations that follow.
TS_DECLARER_VERIFICATION_SEULE(TVerificateurRelationCoursRessource,
                               VerifierComposantesGroupeDeRelation,
                               verification_relations::TVerificateurComposantesGroupeDeRelation);
TS_DECLARER_VERIFICATION_SEULE(TVerificateurRelationCoursRessource,
                               VerifierPeriodeDomaineDeRelationCoursRessource,
                               verification_relations::TVerificateurPeriodeDomaineDeRelation);
TS_DECLARER_VERIFICATION_SEULE(TVerificateurRelationCoursRessource,
                               VerifierDomaineRelationHorsPotentiel,
                               verification_relations::TVerificateurDebordementDomaineDeRelation);
TS_DECLARER_VERIFICATION_SEULE(TVerificateurRelationCoursRessource,
                               VerifierDoublonsRelationsCoursRessource,
                               verification_relations::TVerificateurDoublonDeRelation);

}  // namespace tessaron
