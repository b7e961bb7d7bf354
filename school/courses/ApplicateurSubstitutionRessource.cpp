/*
 * Replaces the resources of courses week by week, with one applier object carrying the whole
 * operation in its fields. FVecteurs holds the wanted resource per relation and grows as courses
 * are split, while FInfosPoseCours remembers where each course stood before it was deposed.
 * AppliquerSubstitution runs the steps in a fixed order: the snapshot must precede the depose, the
 * vectors must be uniform before they are cut, and the cuts fill FRemplacantes, FTouches and
 * FSalles for the later steps. A facade refusal in the depose, cut or add steps comes back as
 * False, whereas a course that cannot be made uniform raises ESubstitutionInvalide.
 */
#include "school/courses/ApplicateurSubstitutionRessource.h"

#include <algorithm>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/courses/OutilsRessourcesCours.h"
#include "school/engine/UtilitaireTraceCalcul.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_CoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_CoursLocal.h"
#include "school/interfaces/timetable/ServiceSco_PrioriteRessourceGroupeDeSalles.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/Type_SubstitutionRessources.h"
#include "school/queries/structure/RequetesAlternance.h"
#include "school/queries/timetable/RequetesCacheRessourceOccupation.h"

namespace tessaron {

TS_DECLARER_CLASSE_SERIALISABLE(ESubstitutionInvalide);

namespace substitution_ressource {

TS_RESOURCESTRING(RS_QuinzainesHeterogenes,
                  u"Solution invalide : comporte des quinzaines hétérogènes");
TS_RESOURCESTRING(RS_PassesEpuisees, u"Solution invalide : ne se stabilise pas après %d passes");
TS_RESOURCESTRING(RS_FractionnementRefuse,
                  u"Solution invalide : fractionnement du cours %u refusé");
TS_RESOURCESTRING(RS_ErreurFS7819, u"Erreur de traitement FS7819");

constexpr TypeTraceCalculateur KTrace = tcRepartitionSalles;

// Callers that format a long message test this first, so that the text is not built when the trace
// is off.
bool Tracer() {
  return TraceCalculActive(KTrace, true);
}
void Trace(UStringView ALigne) {
  if (Tracer()) EcrireTraceCalcul(ALigne);
}

const char16_t* TexteEtat(TypeEtatCours AEtat) {
  switch (AEtat) {
    case TypeEtatCours::EnEchec:
      return u"EnEchec";
    case TypeEtatCours::Impose:
      return u"Impose";
    case TypeEtatCours::Pose:
      return u"Pose";
    case TypeEtatCours::APoser:
      return u"APoser";
  }
  return u"?";
}

const char16_t* TextePeriode(TypeGenrePeriode APeriode) {
  switch (APeriode) {
    case TypeGenrePeriode::SemaineA:
      return u"SemaineA";
    case TypeGenrePeriode::SemaineB:
      return u"SemaineB";
    case TypeGenrePeriode::SemaineAB:
      return u"SemaineAB";
    case TypeGenrePeriode::SemaineQ:
      return u"SemaineQ";
  }
  return u"?";
}

TypeDomaine Annee() {
  return ressources_cours::ToutesSemaines();
}

TypeDomaine Semaine(int32_t ASemaine) {
  TypeDomaine d;
  d.AjouterSemaine(ASemaine);
  return d;
}

IPtr<IServiceCours> Facade(TBaseXiSco* B) {
  return ServiceRequis<IServiceCours>(B);
}

// Taken by value, so that removing the OK code leaves the caller's set untouched. A set holding
// only CODE_REFUS_OK therefore counts as accepted, as does an empty one; one other code is enough
// to refuse.
bool Refuse(TypeRefus ARefus) {
  ARefus.Exclure(CODE_REFUS_OK);
  return !ARefus.EstVide();
}
bool Refuse(const TypeRefusMultiple& ARefus) {
  return Refuse(RefusDeRefusMultiple(ARefus));
}

// The compaction of courses suspended through the facade for the scope;
// given back with the end of the batch for the courses touched.
class TSuspensionCompactage {
 public:
  // The set is kept by address, not copied: it may still be empty here, and what the destructor
  // reads is its content at the end of the scope. The set must outlive this object.
  TSuspensionCompactage(TBaseXiSco* ABase, const std::set<uint32_t>* ATouches)
      : FBase(ABase), FTouches(ATouches) {
    Facade(FBase)->SuspendreCompactage();
  }
  // Runs on every way out of the scope, early returns and exceptions included. An exception
  // leaving a destructor during unwinding would end the program, hence the catch around the whole
  // body.
  ~TSuspensionCompactage() {
    try {
      const std::vector<uint32_t> l(FTouches->begin(), FTouches->end());
      Facade(FBase)->ReprendreCompactageCours(l);
    } catch (...) {
      // The operation's own exception is the one that goes on.
    }
  }
  TSuspensionCompactage(const TSuspensionCompactage&) = delete;
  TSuspensionCompactage& operator=(const TSuspensionCompactage&) = delete;

 private:
  TBaseXiSco* FBase;
  const std::set<uint32_t>* FTouches;
};

}  // namespace substitution_ressource

// --- TEmplacementCours

TApplicateurSubstitutionRessource::TEmplacementCours
TApplicateurSubstitutionRessource::TEmplacementCours::DeCours(const TypeCours& ACours) {
  // Post is not taken from the course: it keeps its default cFixNone until FaireCoupleAB decides
  // otherwise.
  TEmplacementCours e;
  e.Domaine = ACours.DomainePotentiel;
  e.Place = ACours.Place;
  e.Etat = ACours.Etat;
  e.Periode = ACours.Periode;
  e.FilsVolatils = ACours.CoursFilsVolatiles;
  return e;
}

UString TApplicateurSubstitutionRessource::TEmplacementCours::Str(uint32_t ACours) const {
  using namespace substitution_ressource;
  const UString LPost = Post == cFixSupprimer ? UString(u" * NE SERA PAS CREE")
                        : Post == cFixEtendreAB
                            ? UString(u" * a été étendu AB car jumeau non créable")
                            : UString();
  return Format(u"info pose cours %u : p %u etat %s sem %s dom %s %s %s",
                {ACours, Place, UString(TexteEtat(Etat)), UString(TextePeriode(Periode)),
                 Domaine.ToString(), UString(FilsVolatils ? u"*désancré*" : u""), LPost});
}

// --- The applier

TApplicateurSubstitutionRessource::TApplicateurSubstitutionRessource(
    TBaseXiSco* ABase, const TSubstitutionRessources& ASubst, const TypeDateEffet& ADateEffet)
    : FBase(ABase),
      FDateEffet(ADateEffet),
      FFiltre(ASubst.DomaineFiltre() * substitution_ressource::Annee()) {
  // Only weeks 1 to 52 of the filter are ever read: the rest is cleared.
  for (const auto& [LRelation, LVecteur] : ASubst.Substitutions) {
    TVecteurSemaineCardinal v;
    for (int32_t s = KPremiereSemaineDomaine; s <= KDerniereSemaineDomaine; ++s)
      if (FFiltre.Contient(s)) v.SetValeur(s, LVecteur.GetValeur(s));
    // A relation with no week inside the filter still gets its entry, so the size of FVecteurs
    // counts the relations received, not those with something to do.
    FVecteurs.emplace(LRelation, v);
  }
}

TApplicateurSubstitutionRessource::~TApplicateurSubstitutionRessource() = default;

// Widens a set of weeks to the periods of the course's calendar. A course that no longer exists
// falls back on calendar number 0 instead of raising.
TypeDomaine TApplicateurSubstitutionRessource::AuxPeriodes(const TypeDomaine& ADomaine,
                                                           uint32_t ACours) const {
  const TypeCours* c = FBase->XiCours()->TrouverArticle(ACours);
  return ressources_cours::DomaineAuxPeriodes(FBase, ADomaine, c ? c->NumeroCalendrier : 0);
}

// Only SemaineA and SemaineB narrow the weeks. SemaineAB and SemaineQ both give the whole year, so
// intersecting with the result leaves a domain as it was.
TypeDomaine TApplicateurSubstitutionRessource::Frequence(TypeGenrePeriode APeriode) const {
  switch (APeriode) {
    case TypeGenrePeriode::SemaineA:
      return FBase->ParametresAnnee()->GetDomaineFrequence(TypeFrequencePlace::QZ1);
    case TypeGenrePeriode::SemaineB:
      return FBase->ParametresAnnee()->GetDomaineFrequence(TypeFrequencePlace::QZ2);
    default:
      return substitution_ressource::Annee();
  }
}

// The first call for a course takes a snapshot of its current state; later calls return that same
// entry even if the course has changed since. The first call must therefore come before the
// depose, or the old place and state are lost. The reference stays valid when the map grows, since
// the entry lives behind a unique_ptr.
TApplicateurSubstitutionRessource::TEmplacementCours& TApplicateurSubstitutionRessource::Entree(
    uint32_t ACours) {
  std::unique_ptr<TEmplacementCours>& e = FInfosPoseCours[ACours];
  if (!e)
    e = std::make_unique<TEmplacementCours>(
        TEmplacementCours::DeCours(FBase->XiCours()->Article(ACours)));
  return *e;
}

bool TApplicateurSubstitutionRessource::AppliquerSubstitution(uint32_t ARestreindreAuCours) {
  using namespace substitution_ressource;
  Trace(u"Début application substitution");
  bool r = false;
  {
    // The inner block ends the suspension before SupprimerFilsImpossibles runs. FTouches is filled
    // later, by AppliquerVecteurs, and is read when the block closes.
    TSuspensionCompactage LCompactage(FBase, &FTouches);
    if (!DeposerCoursASubstituer()) return false;
    // The restriction applies here and to the cuts, not to the depose: all courses of the vectors
    // are deposed, and ReposerCours puts them back from their entries.
    RendreHomogenes(ARestreindreAuCours);
    if (!AppliquerVecteurs(ARestreindreAuCours)) return false;
    if (!AjouterRemplacantes()) return false;
    // Left empty, so the correction below brings back no week of the other fortnight.
    TypeDomaine LMonoquinzaine;
    // Must run before ReposerCours, which empties FInfosPoseCours. The count test matters because
    // operator[] on a missing course would insert a null pointer that is then dereferenced.
    for (uint32_t c : FTouches)
      if (FInfosPoseCours.count(c))
        CorrigerDomainesRelationDuCours(c, TypeGenreRessource::Salle, LMonoquinzaine,
                                        FInfosPoseCours[c]->Periode);
    ReposerCours();
    r = true;
    // This service is optional: when it is not registered, the room groups are simply not updated.
    // FSalles holds both the rooms taken away and the rooms brought in.
    if (IPtr<IServicePrioriteRessourceGroupeDeSalles> p =
            ServiceRecense<IServicePrioriteRessourceGroupeDeSalles>(FBase))
      for (uint32_t s : FSalles) p->MiseAJourDeGroupeDeSalles(s);
  }
  // Reached only when all steps succeeded, and after compaction has resumed for the touched
  // courses.
  SupprimerFilsImpossibles();
  return r;
}

// --- Depose

bool TApplicateurSubstitutionRessource::DeposerCoursASubstituer() {
  using namespace substitution_ressource;
  Trace(u"Dépose des cours à substituer");
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  TXiCours* tc = FBase->XiCours();
  // The weeks to depose, by course. Several relations of one course add up here, so that the
  // course is deposed once for all of them.
  std::map<uint32_t, TypeDomaine> LSemaines;
  for (const auto& [LRelation, LVecteur] : FVecteurs) {
    const TypeRelationCoursRessource* x = tr->TrouverArticle(LRelation);
    const TypeCours* c = x ? tc->TrouverArticle(x->NumeroCours) : nullptr;
    if (!c) continue;
    // Only weeks with a nonzero value count. They are cut to the filter first and widened to whole
    // periods afterwards, so the result can reach beyond the filter.
    const TypeDomaine W =
        AuxPeriodes(TypeDomaine(LVecteur.OuEstPlusGrand(0)) * FFiltre, x->NumeroCours);
    LSemaines[x->NumeroCours].AjouterDomaine(W);
    // A son's weeks also go to its father, because the depose below is asked of the non-sons only.
    if (c->Parente == TypeParenteCours::CoursFils && tc->ArticleExiste(c->NumeroCoursPere))
      LSemaines[c->NumeroCoursPere].AjouterDomaine(W);
  }
  // Every entry is taken before the first depose: a son takes its
  // father's state, which the father's depose changes.
  for (const auto& [LCours, W] : LSemaines) Entree(LCours);
  // The first round deposes the simple courses and the fathers; the second only traces the sons,
  // whose entries were already taken above.
  for (bool LFils : {false, true})
    for (const auto& [LCours, W] : LSemaines) {
      const TypeCours& c = tc->Article(LCours);
      if ((c.Parente == TypeParenteCours::CoursFils) != LFils) continue;
      TEmplacementCours& e = Entree(LCours);
      if (LFils) {
        if (Tracer()) Trace(u"[fils] " + e.Str(LCours));
        continue;
      }
      // The entry's domain shrinks from the whole potential domain to the deposed weeks, as only
      // these have to be placed again.
      e.Domaine = W;
      if (Tracer()) Trace(u"[non-fils] " + e.Str(LCours));
      const uint32_t l[] = {LCours};
      if (Refuse(Facade(FBase)->Deposer(
              FDateEffet, l, W, {cAutoriserDeposeVerrouilles, cEtendreDeposeQuinzaineNonPlacee})))
        return false;
    }
  Trace(u"Fin dépose");
  return true;
}

// --- Uniformity

void TApplicateurSubstitutionRessource::RendreHomogenes(uint32_t ARestreindreAuCours) {
  using namespace substitution_ressource;
  // Each pass that changes something splits a course or makes an A/B pair:
  // a substitution that keeps changing past the bound cannot settle.
  const int64_t LMax = PassesMax(FVecteurs.size());
  // The bound is set from the number of relations before any split, although FVecteurs grows
  // during the passes. With 3 relations LMax is 156, and the 156th pass that changes something
  // raises.
  for (int64_t n = 0; UnePasse(ARestreindreAuCours); ++n)
    if (n + 1 >= LMax) throw ESubstitutionInvalide(Format(RS_PassesEpuisees, {LMax}));
}

// True means that something changed and that another pass is needed. It stops at the first change,
// because a split alters the courses and vectors that the rest of the list was read from.
bool TApplicateurSubstitutionRessource::UnePasse(uint32_t ARestreindreAuCours) {
  // The relations to examine, taken before the pass changes the map.
  std::vector<uint32_t> LAExaminer;
  for (const auto& [LRelation, LVecteur] : FVecteurs) LAExaminer.push_back(LRelation);
  for (uint32_t LRelation : LAExaminer)
    if (!EstRelationHomogene(LRelation, ARestreindreAuCours)) return true;
  return false;
}

// False when it changed something (the pass ends).
bool TApplicateurSubstitutionRessource::EstRelationHomogene(uint32_t ARelation,
                                                            uint32_t ARestreindreAuCours) {
  using namespace substitution_ressource;
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  const TypeRelationCoursRessource* x = tr->TrouverArticle(ARelation);
  // A relation or course that is gone, or outside the restriction, counts as uniform; otherwise
  // the passes would not come to an end on it.
  if (!x) return true;
  const uint32_t LCours = x->NumeroCours;
  if (ARestreindreAuCours && LCours != ARestreindreAuCours) return true;
  const TypeCours* pc = FBase->XiCours()->TrouverArticle(LCours);
  if (!pc) return true;
  // Worked on as a copy, since the facade calls below modify the course table.
  const TypeCours C = *pc;
  TVecteurSemaineCardinal& v = FVecteurs[ARelation];
  uint32_t LValeur = 0;
  // One value over all the filtered weeks of the relation needs neither a split nor a pair.
  if (v.ValeurHomogene(TypeDomaine(x->DomaineRelation) * FFiltre, LValeur)) return true;
  const TypeDomaine LAvecValeur = TypeDomaine(v.OuEstPlusGrand(0)) * FFiltre;
  const TypeDomaine Q1 = FBase->ParametresAnnee()->GetDomaineFrequence(TypeFrequencePlace::QZ1);
  const TypeDomaine Q2 = FBase->ParametresAnnee()->GetDomaineFrequence(TypeFrequencePlace::QZ2);
  for (int32_t s : LAvecValeur.ToDynArray()) {
    const TypeDomaine LPeriode = AuxPeriodes(Semaine(s), LCours) * FFiltre;
    // Some values lie outside the period of week s and the course does not accept resources on
    // part of its weeks, so that period is split off. For instance, with values on weeks 1 to 10
    // and a period of weeks 1 to 5, the course is split on weeks 1 to 5.
    if (!(LAvecValeur <= LPeriode) && !C.AdmetRessourcesPartielles()) {
      // Noted before the split: the pieces it creates are recognised afterwards as the courses
      // missing from this set.
      const std::set<uint32_t> LAvant = CoursDeMemeIdentifiant(LCours);
      const TypeDomaine LFraction = AuxPeriodes(LPeriode, LCours);
      uint32_t LCree = 0;
      if (Refuse(Facade(FBase)->Fractionner(LCours, LFraction, cModeManuel, LCree)))
        throw ESubstitutionInvalide(Format(RS_FractionnementRefuse, {LCours}));
      ReporterVecteursSurFractions(LCours, LFraction, LAvant);
      // The source keeps only the values of its own period. This has to follow
      // ReporterVecteursSurFractions, which reads the other weeks from this vector to fill those
      // of the pieces.
      FVecteurs[ARelation].SetValeurs(Annee() - LPeriode, 0);
      return false;
    }
    // The weeks of the period that have a value, separated by fortnight. Either side can be empty;
    // FaireCoupleAB settles that case through Post.
    const TypeDomaine D1 = LPeriode * LAvecValeur * Q1, D2 = LPeriode * LAvecValeur * Q2;
    uint32_t v1 = 0, v2 = 0;
    // A pair can carry one resource per fortnight and no more. Two different values inside the
    // same fortnight of one period cannot be solved by it, so the substitution is rejected.
    if (!v.ValeurHomogene(D1, v1) || !v.ValeurHomogene(D2, v2))
      throw ESubstitutionInvalide(Charger(RS_QuinzainesHeterogenes));
    // Resource 12 in the first fortnight and 15 in the second gives a pair; 12 in both leaves the
    // course whole. A course already limited to one fortnight is not paired.
    if (C.Periode == TypeGenrePeriode::SemaineAB && v1 != v2) {
      FaireCoupleAB(LCours, LPeriode, D1, D2);
      return false;
    }
  }
  return true;
}

// Gives the course one period over ADomaine, splitting off its other weeks first if it has more.
// Returns the number of the course created by the split, or 0 when none was needed.
uint32_t TApplicateurSubstitutionRessource::FixerPeriodeCours(uint32_t ACours,
                                                              const TypeDomaine& ADomaine,
                                                              TypeGenrePeriode APeriode) {
  using namespace substitution_ressource;
  TypeCours c = FBase->XiCours()->Article(ACours);
  uint32_t LCree = 0;
  if (!(c.DomainePotentiel <= ADomaine)) {
    if (Refuse(
            Facade(FBase)->Fractionner(ACours, AuxPeriodes(ADomaine, ACours), cModeManuel, LCree)))
      throw ESubstitutionInvalide(Format(RS_FractionnementRefuse, {ACours}));
    // Read again after the split: writing back the earlier copy would restore the domain the
    // course had before it.
    c = FBase->XiCours()->Article(ACours);
  }
  c.Periode = APeriode;
  if (c.AlternanceAutomatique)
    c.NumeroAlternance = FBase->RequetesAlternance()->AlternanceDuCours(c);
  ServiceRequis<IServiceCoursBasNiveau>(FBase)->DoModifierCours(ACours, c);
  // The record was written through the low-level service, so the cached occupation of the course's
  // resources is dropped explicitly here.
  FBase->RequetesCacheRessourceOccupation()->InvaliderRessourcesDuCours(ACours, KToutesInfosROC);
  return LCree;
}

void TApplicateurSubstitutionRessource::FaireCoupleAB(uint32_t ACours, const TypeDomaine& APeriode,
                                                      const TypeDomaine& AQ1,
                                                      const TypeDomaine& AQ2) {
  using namespace substitution_ressource;
  // The course as it was before the pair is made; its father number is needed later for the copy.
  const TypeCours C = FBase->XiCours()->Article(ACours);
  const bool LFils = C.Parente == TypeParenteCours::CoursFils;
  const TypeDomaine LFraction = AuxPeriodes(APeriode, ACours);
  const std::set<uint32_t> LAvant = CoursDeMemeIdentifiant(ACours);
  // The vectors of the source's relations, before they are rewritten.
  std::map<uint32_t, TVecteurSemaineCardinal> LSource;
  for (uint32_t r : FBase->XiRelationCoursRessource()->ListerRelationsDuCours(ACours))
    if (FVecteurs.count(r)) LSource[r] = FVecteurs[r];

  // A son is written as SemaineA at once. Any other course is written as SemaineQ, and its actual
  // fortnight is kept in its entry until Placer receives it.
  FixerPeriodeCours(ACours, LFraction,
                    LFils ? TypeGenrePeriode::SemaineA : TypeGenrePeriode::SemaineQ);
  const TypeCours S = FBase->XiCours()->Article(ACours);
  TEmplacementCours& e = Entree(ACours);
  e.Periode = TypeGenrePeriode::SemaineA;
  e.Domaine = S.DomainePotentiel;

  const uint32_t l[] = {ACours};
  // The copy of a son is attached to the same father; for other courses the father number is 0. An
  // empty list or a number 0 in return is treated as a refusal.
  const std::vector<uint32_t> LDup = ServiceRequis<IServiceCoursDirect>(FBase)->Dupliquer(
      l, LFils ? C.NumeroCoursPere : 0, S.DomainePotentiel, 0, dupCreerSurModeleSansLesSalles);
  if (LDup.empty() || !LDup[0])
    throw ESubstitutionInvalide(Format(RS_FractionnementRefuse, {ACours}));
  const uint32_t d = LDup[0];
  if (LFils) FixerPeriodeCours(d, S.DomainePotentiel, TypeGenrePeriode::SemaineB);
  // The copy receives the second fortnight's value on the weeks of the whole period. This must
  // precede the end of this method, where the source's vectors are overwritten.
  CopierVecteursVersDuplicata(ACours, d, AQ2, APeriode);
  const TypeCours D = FBase->XiCours()->Article(d);
  // Starts from the source's entry, so the copy goes back to the same place with the same state;
  // only the fortnight and the domain differ.
  auto LEntreeDup = std::make_unique<TEmplacementCours>(e);
  LEntreeDup->Periode = TypeGenrePeriode::SemaineB;
  LEntreeDup->Domaine = D.DomainePotentiel;
  TEmplacementCours& ed = *LEntreeDup;
  FInfosPoseCours[d] = std::move(LEntreeDup);
  if (Tracer())
    Trace(Format(u"Cours %u passe semaineA sur %s avec copie %u semaineB",
                 {ACours, APeriode.ToString(), d}));
  // A fortnight without any value needs no course of its own: that half is marked for deletion and
  // the other for extension to both fortnights. With values in the second fortnight only, the
  // source goes and the copy becomes AB. ReposerCours carries this out.
  if (AQ1.EstVide()) {
    e.Post = cFixSupprimer;
    ed.Post = cFixEtendreAB;
  } else if (AQ2.EstVide()) {
    ed.Post = cFixSupprimer;
    e.Post = cFixEtendreAB;
    Trace(u"   (finalement passera à AB car cours jumeau ne sera pas créé)");
  }
  if (Tracer()) Trace(u"[duplicata] " + ed.Str(d));
  ReporterVecteursSurFractions(ACours, LFraction, LAvant);
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  for (auto& [r, v] : LSource) {
    const TypeRelationCoursRessource* x = tr->TrouverArticle(r);
    uint32_t v1 = 0;
    // Read from LSource, the vectors saved at the start, and not from FVecteurs, which may have
    // changed since.
    v.ValeurHomogene(AQ1, v1);
    TVecteurSemaineCardinal n;
    // The first fortnight's value is spread over the period, so that the next pass finds the
    // relation uniform. With weeks 1 to 4 holding 12, 15, 12, 15 and odd weeks in the first
    // fortnight, the source ends with 12 on weeks 1 to 4 and the copy with 15, as far as their
    // domains reach.
    if (x) n.SetValeurs(APeriode * TypeDomaine(x->DomaineRelation) * D.DomainePotentiel, v1);
    FVecteurs[r] = n;
  }
}

// Collects the course and those sharing its identifier and calendar. For a son it does the same
// for the father and all the father's sons, since splitting a son can split the family too. An
// identifier of 0 means no relatives, and only the course itself is added.
std::set<uint32_t> TApplicateurSubstitutionRessource::CoursDeMemeIdentifiant(uint32_t ACours) {
  TXiCours* tc = FBase->XiCours();
  std::set<uint32_t> r;
  const TypeCours& c = tc->Article(ACours);
  std::vector<uint32_t> LRegardes{c.NumeroCoursPere ? c.NumeroCoursPere : ACours};
  if (c.Parente == TypeParenteCours::CoursFils)
    for (uint32_t f : tc->ListerCoursFils(c.NumeroCoursPere)) LRegardes.push_back(f);
  for (uint32_t n : LRegardes) {
    r.insert(n);
    const TypeCours& x = tc->Article(n);
    if (x.IdentifiantCours)
      for (uint32_t m :
           tc->ListerParIdentifiantEtCalendrier(x.IdentifiantCours, x.NumeroCalendrier))
        r.insert(m);
  }
  return r;
}

// Finds the pieces a split has just created, by comparing with AAvant, and gives each its vectors
// and its entry. ADomaine is what the source kept, so the pieces take their values from the weeks
// outside it. It walks the same family as CoursDeMemeIdentifiant, and the two must stay in step.
void TApplicateurSubstitutionRessource::ReporterVecteursSurFractions(
    uint32_t ACours, const TypeDomaine& ADomaine, const std::set<uint32_t>& AAvant) {
  using namespace substitution_ressource;
  TXiCours* tc = FBase->XiCours();
  const TypeCours C = tc->Article(ACours);
  std::vector<uint32_t> LRegardes{C.NumeroCoursPere ? C.NumeroCoursPere : ACours};
  if (C.Parente == TypeParenteCours::CoursFils)
    for (uint32_t f : tc->ListerCoursFils(C.NumeroCoursPere)) LRegardes.push_back(f);
  for (uint32_t L : LRegardes) {
    // Only courses with an entry are handled, which also guarantees that the accesses to
    // FInfosPoseCours[L] below find a real one.
    if (!FInfosPoseCours.count(L)) continue;
    const TypeCours X = tc->Article(L);
    // Fathers and sons take their new potential domain, while a simple course keeps the deposed
    // weeks; ReposerCours intersects these with the course's current domain.
    if (X.Parente != TypeParenteCours::CoursSimple)
      FInfosPoseCours[L]->Domaine = X.DomainePotentiel;
    if (!X.IdentifiantCours) continue;
    for (uint32_t P :
         tc->ListerParIdentifiantEtCalendrier(X.IdentifiantCours, X.NumeroCalendrier)) {
      if (P == L || AAvant.count(P)) continue;
      const TypeCours Y = tc->Article(P);
      // The empty set asks for a copy week by week instead of a single value.
      CopierVecteursVersDuplicata(L, P, {}, Annee() - ADomaine);
      auto e = std::make_unique<TEmplacementCours>(*FInfosPoseCours[L]);
      e->Domaine = Y.DomainePotentiel;
      // A deletion or an extension decided for the source does not pass to its pieces.
      e->Post = cFixNone;
      // SemaineQ does not say which fortnight is meant, so in that case the one inherited from the
      // source's entry is kept.
      if (Y.Periode != TypeGenrePeriode::SemaineQ) e->Periode = Y.Periode;
      if (Tracer()) {
        const UString LQui = X.Parente == TypeParenteCours::CoursPere ? UString(u" (père)")
                             : X.Parente == TypeParenteCours::CoursFils
                                 ? Format(u" (fils de %u)", {X.NumeroCoursPere})
                                 : UString();
        Trace(Format(u"Cours %u%s a été auparavant fractionné en %u sur %s",
                     {L, LQui, P, Y.DomainePotentiel.ToString()}));
        Trace(u"[fractionné] " + e->Str(P));
        Trace(Format(u"Cours %u après fractionnement a été restreint à %s",
                     {L, X.DomainePotentiel.ToString()}));
      }
      FInfosPoseCours[P] = std::move(e);
    }
  }
}

// Carries the vectors of one course to another, pairing relations by kind and resource. With AV
// empty, each week of AW keeps its own value; otherwise the single value found on AV is spread
// over AW. Both are limited to the weeks the target relation and course have.
void TApplicateurSubstitutionRessource::CopierVecteursVersDuplicata(uint32_t ASource,
                                                                    uint32_t ACible,
                                                                    const TypeDomaine& AV,
                                                                    const TypeDomaine& AW) {
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  const TypeCours& LCible = FBase->XiCours()->Article(ACible);
  for (uint32_t r : tr->ListerRelationsDuCours(ASource)) {
    const auto it = FVecteurs.find(r);
    if (it == FVecteurs.end()) continue;
    const TypeRelationCoursRessource x = tr->Article(r);
    const uint32_t LCibleRelation =
        tr->ChercherRelation(ACible, x.GenreRessource, x.NumeroRessource);
    // A target relation that already has a vector keeps it, so calling this twice for the same
    // pair of courses does no harm to the first result.
    if (!LCibleRelation || FVecteurs.count(LCibleRelation)) continue;
    const TypeDomaine W =
        AW * TypeDomaine(tr->Article(LCibleRelation).DomaineRelation) * LCible.DomainePotentiel;
    TVecteurSemaineCardinal n;
    if (AV.EstVide()) {
      for (int32_t s : W.ToDynArray()) n.SetValeur(s, it->second.GetValeur(s));
    } else {
      uint32_t v = 0;
      it->second.ValeurHomogene(AV, v);
      n.SetValeurs(W, v);
    }
    FVecteurs.emplace(LCibleRelation, n);
  }
}

// --- Cut and add

bool TApplicateurSubstitutionRessource::AppliquerVecteurs(uint32_t ARestreindreAuCours) {
  using namespace substitution_ressource;
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  TXiCours* tc = FBase->XiCours();
  TRequetesCacheRessourceOccupation* LCache = FBase->RequetesCacheRessourceOccupation();
  IPtr<IServiceCours> f = Facade(FBase);
  for (const auto& [LRelation, v] : FVecteurs) {
    const TypeRelationCoursRessource* px = tr->TrouverArticle(LRelation);
    if (!px) continue;
    const TypeRelationCoursRessource x = *px;
    // Done before the restriction is tested, so the relations of the other courses have their
    // resource's cache dropped as well.
    LCache->InvaliderRessource(x.GenreRessource, x.NumeroRessource, KToutesInfosROC);
    if (ARestreindreAuCours && x.NumeroCours != ARestreindreAuCours) continue;
    const TypeCours* pc = tc->TrouverArticle(x.NumeroCours);
    if (!pc) continue;
    const TypeCours C = *pc;
    FTouches.insert(x.NumeroCours);
    if (C.NumeroCoursPere) FTouches.insert(C.NumeroCoursPere);
    if (x.GenreRessource == TypeGenreRessource::Salle) FSalles.insert(x.NumeroRessource);
    const TypeDomaine P = C.DomainePotentiel * FFiltre;
    // Only weeks with a nonzero value are selected; a week at 0 asks for no cut of its own.
    const TypeDomaine T = TypeDomaine(v.OuEstPlusGrand(0)) * P;
    // The entry comes before the record, because a course written as SemaineQ has its real
    // fortnight only there.
    const TypeGenrePeriode LPeriode =
        FInfosPoseCours.count(x.NumeroCours) ? FInfosPoseCours[x.NumeroCours]->Periode : C.Periode;
    const TypeDomaine F = P * Frequence(LPeriode);
    // Widens the weeks to whole periods. When they cover all the weeks of the course's fortnight,
    // the cut takes all its filtered weeks instead. For a SemaineA course on weeks 1 to 4 that
    // sits on 1 and 3, a cut of 1 and 3 becomes 1 to 4, and no remainder is left on 2 and 4.
    const auto Coupe = [&](const TypeDomaine& W) {
      const TypeDomaine c = AuxPeriodes(W, x.NumeroCours) * FFiltre;
      return c >= F ? P : c;
    };
    // Takes the weeks away from the old resource and only notes the new one. The additions wait
    // until every relation is cut, so two courses exchanging their resources both release them
    // before either receives the other's.
    const auto Couper = [&](uint32_t ARelation, const TypeDomaine& ACoupe, uint32_t AValeur,
                            TypeOptionsModifRessource AOptions) {
      // Read again at each call, since an earlier cut of the same relation has already reduced its
      // domain.
      const TypeRelationCoursRessource* y = tr->TrouverArticle(ARelation);
      if (!y) throw EExceptionSerialisable(Charger(RS_ErreurFS7819));
      if (AValeur) AOptions.Inclure(cRemplacantGaranti);
      if (Refuse(f->SetDomaineRelationCoursRessource(FDateEffet, ARelation,
                                                     TypeDomaine(y->DomaineRelation) - ACoupe,
                                                     x.GenreRessource, {}, AOptions)))
        return false;
      if (AValeur) {
        FRemplacantes.push_back({x.NumeroCours, x.GenreRessource, AValeur, ACoupe});
        LCache->InvaliderRessource(x.GenreRessource, AValeur, KToutesInfosROC);
        if (x.GenreRessource == TypeGenreRessource::Salle) FSalles.insert(AValeur);
      }
      return true;
    };
    uint32_t LUniforme = 0;
    if (v.ValeurHomogene(T, LUniforme)) {
      // Nothing to replace, or the wanted resource is the one already there.
      if (T.EstVide() || LUniforme == x.NumeroRessource) continue;
      if (!Couper(LRelation, Coupe(T), LUniforme,
                  {cSupprimerDePereSiInutilisee, cSansGererComposantes}))
        return false;
      continue;
    }
    // Weeks already cut with the period of another week. If the cut for week 1 covers weeks 1 to
    // 5, weeks 2 to 5 are skipped and take the resource of week 1; without this they would be cut
    // and added twice.
    TypeDomaine LCouvertes;
    for (int32_t s : T.ToDynArray()) {
      const uint32_t LValeur = v.GetValeur(s);
      if (LCouvertes.Contient(s) || LValeur == x.NumeroRessource) continue;
      const TypeDomaine c = Coupe(Semaine(s));
      LCouvertes.AjouterDomaine(c);
      if (!Couper(LRelation, c, LValeur, {cSansGererComposantes})) return false;
    }
  }
  return true;
}

bool TApplicateurSubstitutionRessource::AjouterRemplacantes() {
  using namespace substitution_ressource;
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  IPtr<IServiceCours> f = Facade(FBase);
  for (const TRemplacante& r : FRemplacantes) {
    // If the course already uses the resource, its relation is extended rather than a second one
    // created. This also serves when a resource returns for several separate cuts: the first
    // creates the relation and the next ones widen it.
    if (const uint32_t n = tr->ChercherRelation(r.Cours, r.Genre, r.Ressource)) {
      const TypeDomaine d = TypeDomaine(tr->Article(n).DomaineRelation) + r.Domaine;
      if (Refuse(f->SetDomaineRelationCoursRessource(FDateEffet, n, d, r.Genre, {},
                                                     {cSansGererComposantes})))
        return false;
      continue;
    }
    const uint32_t l[] = {r.Cours};
    if (Refuse(f->ModifierRessources(FDateEffet, l, r.Genre, {}, {r.Ressource}, r.Domaine,
                                     {cSansGererComposantes})))
      return false;
  }
  return true;
}

void TApplicateurSubstitutionRessource::CorrigerDomainesRelationDuCours(
    uint32_t ACours, TypeGenreRessource AGenre, const TypeDomaine& ADomaineMonoquinzaine,
    TypeGenrePeriode AQuinzaine) {
  using namespace substitution_ressource;
  TXiCours* tc = FBase->XiCours();
  const TypeCours* pc = tc->TrouverArticle(ACours);
  if (!pc) return;
  const TypeCours C = *pc;
  TypeGenrePeriode LPeriode = C.Periode;
  // A father marked AB whose sons are all in one fortnight is treated as being in that fortnight.
  // Without sons, or with mixed ones, it stays AB.
  if (C.Parente == TypeParenteCours::CoursPere && LPeriode == TypeGenrePeriode::SemaineAB) {
    bool LTousA = true, LTousB = true, LAucun = true;
    for (uint32_t f : tc->ListerCoursFils(ACours)) {
      LAucun = false;
      const TypeGenrePeriode p = tc->Article(f).Periode;
      LTousA = LTousA && p == TypeGenrePeriode::SemaineA;
      LTousB = LTousB && p == TypeGenrePeriode::SemaineB;
    }
    if (!LAucun && LTousB) LPeriode = TypeGenrePeriode::SemaineB;
    if (!LAucun && LTousA) LPeriode = TypeGenrePeriode::SemaineA;
  }
  // The record does not name the fortnight, so the one supplied by the caller decides. If the
  // period is still AB or Q after this, there is no other fortnight to correct and the method
  // ends.
  if (LPeriode == TypeGenrePeriode::SemaineQ) LPeriode = AQuinzaine;
  if (LPeriode == TypeGenrePeriode::SemaineAB || LPeriode == TypeGenrePeriode::SemaineQ) return;
  const TypeDomaine LAutre = C.DomainePotentiel * Frequence(LPeriode == TypeGenrePeriode::SemaineA
                                                                ? TypeGenrePeriode::SemaineB
                                                                : TypeGenrePeriode::SemaineA);
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  IPtr<IServiceCoursBasNiveau> e = ServiceRequis<IServiceCoursBasNiveau>(FBase);
  for (uint32_t r : tr->ListerRelationsDuCoursDeGenre(ACours, AGenre)) {
    TypeRelationCoursRessource x = tr->Article(r);
    const TypeDomaine d = x.DomaineRelation;
    // The relation has no week outside the other fortnight, so it is given an empty domain through
    // the facade.
    if (d <= LAutre) {
      Facade(FBase)->SetDomaineRelationCoursRessource(
          FDateEffet, r, TypeDomaine(), AGenre, {},
          {cSupprimerDePereSiInutilisee, cSansGererComposantes});
      continue;
    }
    // Otherwise the domain is widened to whole periods, together with those weeks of the other
    // fortnight that ADomaineMonoquinzaine allows. An unchanged domain is not written.
    const TypeDomaine n = AuxPeriodes(d + LAutre * ADomaineMonoquinzaine, ACours);
    if (n == d) continue;
    x.DomaineRelation = n;
    e->DoModifierRelationCoursRessource(r, x);
  }
}

// --- Re-pose

void TApplicateurSubstitutionRessource::ReposerCours() {
  using namespace substitution_ressource;
  TXiCours* tc = FBase->XiCours();
  IPtr<IServiceCours> f = Facade(FBase);
  Trace(u"Repose des cours, d'abord les fils sans poser le père");
  // The state tested is the one saved before the depose: a son that was not placed then is not
  // placed now. The father may still be unplaced here, so its potential domain is what is passed.
  for (const auto& [LCours, e] : FInfosPoseCours) {
    const TypeCours* c = tc->TrouverArticle(LCours);
    if (!c || c->Parente != TypeParenteCours::CoursFils || !ressources_cours::EstPlace(e->Etat))
      continue;
    const TypeCours* p = tc->TrouverArticle(c->NumeroCoursPere);
    if (!p) continue;
    std::vector<uint32_t> LCousins;
    f->PoserFils(FDateEffet, LCours, e->Place, e->Periode, 0, p->DomainePotentiel, {}, LCousins);
  }
  Trace(u"Repose : puis les non-fils");
  for (const auto& [LCours, e] : FInfosPoseCours) {
    const TypeCours* c = tc->TrouverArticle(LCours);
    if (!c || c->Parente == TypeParenteCours::CoursFils) continue;
    const uint32_t l[] = {LCours};
    // Deletion and extension are handled before the placed test, so they also apply to courses
    // that had no place.
    if (e->Post == cFixSupprimer) {
      f->Supprimer(FDateEffet, l, {cSupprimerAussiSurDomaineCloture});
      continue;
    }
    if (e->Post == cFixEtendreAB) {
      TypeCours x = *c;
      x.Periode = TypeGenrePeriode::SemaineAB;
      ServiceRequis<IServiceCoursBasNiveau>(FBase)->DoModifierCours(LCours, x);
      // The entry is changed along with the record, because Placer below takes its period from the
      // entry.
      e->Periode = TypeGenrePeriode::SemaineAB;
    }
    if (!ressources_cours::EstPlace(e->Etat)) continue;
    // The course is read again because splits may have reduced its domain since the depose; weeks
    // that now belong to another piece are left to that piece.
    const TypeDomaine d = e->Domaine * tc->Article(LCours).DomainePotentiel;
    f->Placer(FDateEffet, LCours, e->Place, e->Periode, 0, d, {});
    // A course that was locked in place had its lock overridden by the depose, so it is locked
    // again once placed.
    if (e->Etat == TypeEtatCours::Impose) f->ModifierVerrou(l, VerrouilleMemePlace);
  }
  Trace(u"Fin repose (avant compactage)");
  FInfosPoseCours.clear();
}

// When a father marked AB has all its weeks in one fortnight, its sons of the other fortnight
// cannot take place and are deleted. A father whose weeks all lie in the first fortnight loses its
// SemaineB sons; one with weeks in both is left alone.
void TApplicateurSubstitutionRessource::SupprimerFilsImpossibles() {
  TXiCours* tc = FBase->XiCours();
  const TypeDomaine Q1 = Frequence(TypeGenrePeriode::SemaineA),
                    Q2 = Frequence(TypeGenrePeriode::SemaineB);
  for (uint32_t LCours : FTouches) {
    const TypeCours* c = tc->TrouverArticle(LCours);
    if (!c || c->Parente != TypeParenteCours::CoursPere ||
        c->Periode != TypeGenrePeriode::SemaineAB)
      continue;
    TypeGenrePeriode LImpossible = TypeGenrePeriode::SemaineAB;
    if (c->DomainePotentiel <= Q1)
      LImpossible = TypeGenrePeriode::SemaineB;
    else if (c->DomainePotentiel <= Q2)
      LImpossible = TypeGenrePeriode::SemaineA;
    else
      continue;
    // The numbers are gathered first and deleted in one call, so the list of sons is not changed
    // while it is being read.
    std::vector<uint32_t> LFils;
    for (uint32_t f : tc->ListerCoursFils(LCours))
      if (tc->Article(f).Periode == LImpossible) LFils.push_back(f);
    if (!LFils.empty())
      substitution_ressource::Facade(FBase)->Supprimer(
          FDateEffet, LFils, {cAutoriserSuppressionVerrouilles, cSupprimerAussiSurDomaineCloture});
  }
}

}  // namespace tessaron
