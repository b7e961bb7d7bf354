/*
 * Adds a further son session to a complex course, anchors or frees the sessions of a father
 * course, and turns father courses into simple ones. The public operations check their course
 * first, then write inside a TPorteeTransaction that counts only once Valider is reached, so an
 * early return or an exception drops the writes. The conversion is the long path: a batch scope
 * holds compaction and the locked weeks, and each father then goes through splitting, rooms, a
 * placement trial, deletion of its sons and the change of record. What is known only through the
 * sons must be gathered before they are deleted. Other services do much of the work and are looked
 * up through the base; some are optional, and their step is skipped when they are not registered.
 */
#include "school/courses/ImplServiceSco_ParenteCoursDirect.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/services/InfoServiceInvocable.h"
#include "foundation/services/InterfaceInvocable.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/base/ServicesInscrits.h"
#include "school/courses/CoursVolatils.h"
#include "school/courses/OutilsRessourcesCours.h"
#include "school/courses/PlacabiliteCours.h"
#include "school/courses/PrecisionsCoursComplexe.h"
#include "school/engine/AnalyseurSuperposition.h"
#include "school/engine/TransfertCours.h"
#include "school/engine/UtilitaireTraceCalcul.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/settings/ServiceSco_ParametresConfiguration.h"
#include "school/interfaces/timetable/ProxiesServicesCours.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_CoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_CoursHistoriqueDirect.h"
#include "school/interfaces/timetable/ServiceSco_SaisiePrecision.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/interfaces/timetable/ServiceSco_SubstitutDirect.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/structure/RequetesAlternance.h"
#include "school/queries/timetable/RequetesCours.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {

namespace parente_cours {

TS_RESOURCESTRING(RS_DupliquerFilsNonFils, u"DupliquerFils appelé sur cours non fils");
TS_RESOURCESTRING(RS_PlacerSeanceImpossible, u"Impossible de placer la séance.");
TS_RESOURCESTRING(RS_DupliquerEnSimpleRefuse, u"ANORMAL, DupliquerCoursEnSimple a été refusé");

TypeDomaine Annee() {
  return ressources_cours::ToutesSemaines();
}

// SemaineA maps to the QZ1 weeks and SemaineB to the QZ2 weeks; any other period gives the whole
// year. DupliquerFils relies on this pairing when it looks for a contradicting alternation.
TypeDomaine DomaineFrequence(TBaseXiSco* B, TypeGenrePeriode APeriode) {
  switch (APeriode) {
    case TypeGenrePeriode::SemaineA:
      return B->ParametresAnnee()->GetDomaineFrequence(TypeFrequencePlace::QZ1);
    case TypeGenrePeriode::SemaineB:
      return B->ParametresAnnee()->GetDomaineFrequence(TypeFrequencePlace::QZ2);
    default:
      return Annee();
  }
}

// The base's locked weeks, through the configuration service when one is
// registered, otherwise straight into the configuration parameters (all
// that the service's operation does).
void EcrireSemainesVerrouillees(TBaseXiSco* B, const TypeDomaine& ADomaine) {
  if (IPtr<IServiceParametresConfiguration> s =
          ServiceRecense<IServiceParametresConfiguration>(B)) {
    s->ModifierDomaineVerrouillageSemaines(ADomaine);
    return;
  }
  B->ParametresConfiguration()->SetDomaineVerrouSemaines(ADomaine);
}

// For a batch: compaction locked and the locked weeks cleared; both given
// back at the end of the scope, also when it raises.
class TLotPeresEnSimples {
 public:
  // FVerrous is read before anything is cleared, since it is the only copy of the weeks to give
  // back.
  explicit TLotPeresEnSimples(TBaseXiSco* ABase)
      : FBase(ABase), FVerrous(ABase->ParametresConfiguration()->GetDomaineVerrouSemaines()) {
    ServiceRequis<IServiceCoursDirect>(FBase)->VerrouillerCompactage(1, {}, 0);
    // A constructor that raises never gets its destructor run, so the compaction lock taken just
    // above has to be released here by hand before the exception goes on.
    try {
      EcrireSemainesVerrouillees(FBase, TypeDomaine());
    } catch (...) {
      Rendre();
      throw;
    }
  }
  ~TLotPeresEnSimples() { Rendre(); }
  // A copy would run Rendre a second time and release the compaction lock twice for one taking.
  TLotPeresEnSimples(const TLotPeresEnSimples&) = delete;
  TLotPeresEnSimples& operator=(const TLotPeresEnSimples&) = delete;

 private:
  // Called from the destructor as well, where an escaping exception would end the program; hence
  // each half swallows its own. The -1 answers the +1 of the constructor.
  void Rendre() {
    // Both are given back whatever the other does.
    try {
      EcrireSemainesVerrouillees(FBase, FVerrous);
    } catch (...) {
    }
    try {
      ServiceRequis<IServiceCoursDirect>(FBase)->VerrouillerCompactage(-1, {}, 0);
    } catch (...) {
    }
  }
  TBaseXiSco* FBase;
  TypeDomaine FVerrous;
};

// The only statuses FaireDeLaPlaceAuCours may cancel to make room. A blocking course of any other
// status stays as it is.
bool EstSubstitutGenant(TypeStatutCours AStatut) {
  return AStatut == TypeStatutCours::EnseignementRemplacement ||
         AStatut == TypeStatutCours::EnseignementAnnule ||
         AStatut == TypeStatutCours::EnseignementPermanence;
}

}  // namespace parente_cours

TServiceParenteCoursDirect::TServiceParenteCoursDirect(TListeProxiesServicesInvocables* AListe,
                                                       TNetBase* ANetBase, TBaseXiSco* ABase)
    : TServiceAccesCoursDirect(AListe, ANetBase, ABase) {}

void TServiceParenteCoursDirect::DeclarerProxies() {
  const TInterfaceInvocable* LInterface = InterfaceInvocable(IServiceParenteCoursDirect::IID);
  IPtr<IInfoServiceInvocable> LInfo = Nouveau<TInfoServiceInvocableAuto>(LInterface->Type());
  TXiClientServeur_* c = FBase->XiCours();
  // Operations and parameters are named by text, which the compiler does not check: renaming one
  // means changing it here too. "Result" stands for the returned number, and ".Elements" reaches
  // the numbers inside the list.
  DeclarerSerialisateurNumeroArticle(LInfo.get(), u"DupliquerFils", u"ACoursFils", c);
  DeclarerSerialisateurNumeroArticle(LInfo.get(), u"DupliquerFils", u"Result", c);
  DeclarerSerialisateurNumeroArticle(LInfo.get(), u"CoursPeresEnSimples",
                                     u"AListeCoursPeres.Elements", c);
  DeclarerSerialisateurNumeroArticle(LInfo.get(), u"AncrerSeancesPere", u"ACours", c);
  RecenserProxy(
      Nouveau<TProxyGeneriqueServiceInvocable>(LInfo, false, KTypesDeClientServicesCours));
}

// --- DupliquerFils

uint32_t TServiceParenteCoursDirect::DupliquerFils(const TypeDateEffet& ADateEffet,
                                                   uint32_t ACoursFils) {
  using namespace parente_cours;
  // F is the model son, P its father and N the new son. A course that is not a son raises; the
  // absence of a free slot is an ordinary outcome and returns 0 before anything is written.
  TypeCours F;
  LireCours(ACoursFils, F);
  if (F.Parente != TypeParenteCours::CoursFils)
    throw EArgumentInvalide(Charger(RS_DupliquerFilsNonFils));
  const TypeTrancheLibreFils LTranche = ChercherTrancheLibreFils(FBase, ADateEffet, ACoursFils);
  // A place at or beyond the number of places in a week lies outside the grid and means no slot,
  // as does a zero length.
  if (LTranche.PlaceRelative >= FBase->ParametresGrille()->GetPlacesParSemaine() ||
      LTranche.Longueur == 0)
    return 0;
  TypeCours P;
  LireCours(F.NumeroCoursPere, P);

  TypeCours N = F;
  N.Place = LTranche.PlaceRelative;
  // The new son never outlasts its model: a free slot of 6 for a son of 4 gives 4, while a slot of
  // 2 gives 2.
  N.Duree = std::min(LTranche.Longueur, F.Duree);
  N.Periode = LTranche.Semaine;
  // A slot free in both weeks does not widen a fortnightly son: with a SemaineA model and a
  // SemaineAB slot, N stays in SemaineA. A slot limited to one week is kept even when the model
  // used the other.
  if (N.Periode == TypeGenrePeriode::SemaineAB && F.Periode != TypeGenrePeriode::SemaineAB)
    N.Periode = F.Periode;
  // Placed weeks are those of the father that also belong to the period, so this must follow the
  // final choice of N.Periode.
  N.DomaineCours = P.DomaineCours * DomaineFrequence(FBase, N.Periode);
  N.Familles = {};
  N.Parente = TypeParenteCours::CoursFils;
  N.IdentifiantCours = 0;
  // The copied alternation is kept unless it contradicts the new period, QZ2 in SemaineA or QZ1 in
  // SemaineB; only then is another one sought for N.
  if (const TypeAlternance* a = FBase->XiAlternance()->TrouverArticle(F.NumeroAlternance)) {
    const bool LQZ2EnA =
        a->ChoixFrequence == CChoixFrequenceQZ2 && N.Periode == TypeGenrePeriode::SemaineA;
    const bool LQZ1EnB =
        a->ChoixFrequence == CChoixFrequenceQZ1 && N.Periode == TypeGenrePeriode::SemaineB;
    if (LQZ2EnA || LQZ1EnB) N.NumeroAlternance = FBase->RequetesAlternance()->AlternanceDuCours(N);
  }

  TPorteeTransaction t(FBase);
  const uint32_t LNouveau = DoCreerCours(N);
  if (ressources_cours::EstPlace(P.Etat)) {
    TypeDomaine LAPlace;
    FBase->RequetesCours()->DomaineDeDateEffetCours(LNouveau, ADateEffet, LAPlace);
    // Potential weeks outside the effective date are cancelled for history. With potential weeks 1
    // to 10 and an effective domain of 4 to 10, weeks 1 to 3 are cancelled.
    const TypeDomaine LHorsDates = N.DomainePotentiel - LAPlace;
    if (!LHorsDates.EstVide())
      if (IPtr<IServiceCoursHistoriqueDirect> h =
              ServiceRecense<IServiceCoursHistoriqueDirect>(FBase))
        h->AnnulerPourHistorique(LNouveau, LHorsDates);
  }
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  // x is a copy, so the model son keeps its own relations; only the course number changes in the
  // new ones.
  for (uint32_t r : tr->ListerRelationsDuCours(ACoursFils)) {
    TypeRelationCoursRessource x = tr->Article(r);
    x.NumeroCours = LNouveau;
    DoCreerRelationCoursRessource(x);
  }
  std::vector<uint32_t> LCousins;
  // Placing comes after the relations, so that the new son already has its resources when
  // obstacles are looked for. Any obstacle raises, which also undoes the creation.
  const TypeObstaclesSuperposition LObstacles = ServiceRequis<IServiceCours>(FBase)->PoserFils(
      ADateEffet, LNouveau, N.Place, N.Periode, N.Duree, N.DomainePotentiel,
      {cAutoriserFairePlaceVerrouilles}, LCousins);
  if (!LObstacles.EstVide()) throw EOperationNonApplicable(Charger(RS_PlacerSeanceImpossible));
  t.Valider();
  return LNouveau;
}

// --- AncrerSeancesPere

TypeRefus TServiceParenteCoursDirect::AncrerSeancesPere(uint32_t ACours, bool AAncrer) {
  TypeCours P;
  if (!TrouverCours(ACours, P)) return {CODE_REFUS_COURS_INEXISTANT};
  if (P.Parente != TypeParenteCours::CoursPere) return {CODE_REFUS_COURS_NON_PERE};
  // Only freeing the sessions can meet the limit on arrangements. The test precedes the "already
  // so" check, so a father whose sons are already volatile can still be refused.
  if (!AAncrer) {
    TypeDateEffet LDefaut;
    LDefaut.PermetAction = true;
    if (TropDAgencementsFils(FBase, LDefaut, ACours)) return {CODE_REFUS_TROP_AGENCEMENTS};
  }
  // Nothing is written when the state is already the one asked: anchoring (AAncrer true) a father
  // whose flag is false compares false with false and returns no refusal.
  if (P.CoursFilsVolatiles == !AAncrer) return {};
  P.CoursFilsVolatiles = !AAncrer;
  TPorteeTransaction t(FBase);
  DoModifierCours(ACours, P);
  t.Valider();
  return {};
}

// --- CoursPeresEnSimples

TypeRefusMultiple TServiceParenteCoursDirect::CoursPeresEnSimples(
    const TypeDateEffet& ADateEffet, std::span<const uint32_t> AListeCoursPeres,
    bool AAutoriserDepose, const TypeDomaine& ADomaine) {
  TypeRefusMultiple r;
  // Lives until the function returns, so all the fathers share one lock and one clearing of the
  // locked weeks.
  parente_cours::TLotPeresEnSimples LLot(FBase);
  // Each father has its own transaction scope: a refusal leaves the others to be tried. Refusals
  // are filed under the position in the list, not the course number.
  for (size_t i = 0; i < AListeCoursPeres.size(); ++i) {
    TypeRefus LRefus =
        CoursPereEnSimple(ADateEffet, AListeCoursPeres[i], AAutoriserDepose, ADomaine);
    LRefus.Exclure(CODE_REFUS_OK);
    AjouterRefus(r, LRefus, int32_t(i));
  }
  return r;
}

// Returns an empty set on success. The three checks before the transaction write nothing; each
// refusal after it leaves without Valider.
TypeRefus TServiceParenteCoursDirect::CoursPereEnSimple(const TypeDateEffet& ADateEffet,
                                                        uint32_t APere, bool AAutoriserDepose,
                                                        const TypeDomaine& ADomaine) {
  using namespace parente_cours;
  TypeCours P;
  if (!TrouverCours(APere, P)) return {CODE_REFUS_COURS_INEXISTANT};
  if (P.Parente != TypeParenteCours::CoursPere) return {CODE_REFUS_COURS_NON_PERE};
  if (ClassesSeSuperposentDansCours(FBase, ADateEffet, APere))
    return {CODE_REFUS_SUPERPOSITION_MEME_COURS};

  // Everything the father goes through is undone when it is refused.
  TPorteeTransaction t(FBase);
  // A father with potential weeks outside ADomaine is split first. P is read again afterwards
  // because the split changes the stored course.
  if (!(P.DomainePotentiel <= ADomaine)) {
    uint32_t LCree = 0;
    TypeRefus LRefus =
        ServiceRequis<IServiceCoursDirect>(FBase)->Fractionner(APere, ADomaine, cModeManuel, LCree);
    LRefus.Exclure(CODE_REFUS_OK);
    if (!LRefus.EstVide()) return LRefus;
    LireCours(APere, P);
  }
  HistoriserStd(APere, ADateEffet, ADomaine);
  AjouterSallesMultiples(ADateEffet, APere, ADomaine);
  LireCours(APere, P);

  const bool LPlace = ressources_cours::EstPlace(P.Etat);
  // A father that is not placed needs no trial and counts as fitting. For a placed one, failure is
  // a refusal unless AAutoriserDepose allows the simple course to end up unplaced.
  const bool LTient = !LPlace || SimpleTientALaPlace(ADateEffet, APere, P);
  if (!LTient && !AAutoriserDepose) return {CODE_REFUS_SUPERPOSITION};

  // Must run while the sons exist, since the rooms of each teacher are deduced from their
  // relations.
  const TypeSallesParProf LSalles = SallesDesFilsParProf(APere);
  if (!LSalles.empty()) AffecterSallesAuxGroupesDePrecision(APere, LSalles);

  // The adjustments of the sons move to the father before the deletion, which would otherwise
  // leave no son to take them from.
  const std::vector<uint32_t> LFils = FBase->XiCours()->ListerCoursFils(APere);
  if (IPtr<IServiceSubstitutDirect> s = ServiceRecense<IServiceSubstitutDirect>(FBase))
    for (uint32_t f : LFils)
      s->TransfererAmenagementsCours(f, APere, Annee(), cTransfertsFilsVersPere);
  if (!LFils.empty()) {
    const TypeRefusMultiple LSuppression = ServiceRequis<IServiceCoursDirect>(FBase)->Supprimer(
        ADateEffet, LFils, {cAutoriserSuppressionVerrouilles});
    const TypeRefus LRefus = RefusDeRefusMultiple(LSuppression);
    if (!(LRefus - TypeRefus{CODE_REFUS_OK}).EstVide()) return LRefus - TypeRefus{CODE_REFUS_OK};
  }
  // Read afresh so that writing P back does not overwrite what the previous steps stored in the
  // father.
  LireCours(APere, P);
  P.Parente = TypeParenteCours::CoursSimple;
  P.ModeRepartition = TypeModeRepartition::Aucun;
  P.ModeRepartitionReel = TypeModeRepartition::Aucun;
  P.InfosCours.Exclure(0);
  P.ImpressionMonoBloc = {};
  P.ImpressionSeancesProfs = TISP_Aucun;
  // Unplaced state: a place just past the grid (a week of 50 places numbered from 0 gives 50), the
  // state APoser and no placed week, all three set together.
  if (!LTient) {
    P.Place = FBase->ParametresGrille()->GetPlacesParSemaine();
    P.Etat = TypeEtatCours::APoser;
    P.DomaineCours = TypeDomaine();
  }
  DoModifierCours(APere, P);
  // Comes after the record is written, because the method reads the place back from the stored
  // course.
  if (LTient && LPlace) FaireDeLaPlaceAuCours(ADateEffet, APere);
  t.Valider();
  return {};
}

bool TServiceParenteCoursDirect::SimpleTientALaPlace(const TypeDateEffet& ADateEffet,
                                                     uint32_t APere, const TypeCours& AP) {
  using namespace parente_cours;
  // Tried in a transaction always rolled back.
  TPorteeTransaction t(FBase);
  // The father is taken off the grid first so that it does not obstruct its own simple duplicate.
  // AP still holds the place, period and weeks it had before, and the duplicate is tested there.
  IPtr<IServiceCours> LFacade = ServiceRequis<IServiceCours>(FBase);
  const uint32_t LListe[] = {APere};
  LFacade->Deposer(ADateEffet, LListe, Annee(), {cAutoriserDeposeVerrouilles});
  const uint32_t LSimple = LFacade->DupliquerCoursEnSimple(APere, AP.DomainePotentiel);
  if (!LSimple) throw EEtapeRefusee(Charger(RS_DupliquerEnSimpleRefuse));
  return EstPlacableSansGenant(FBase, ADateEffet, LSimple, AP.DomaineCours, AP.Periode, AP.Duree,
                               AP.Place);
}

// Only rooms with more than one occurrence count. The counts are complete before the first
// addition, so the relations added do not alter them.
void TServiceParenteCoursDirect::AjouterSallesMultiples(const TypeDateEffet& ADateEffet,
                                                        uint32_t APere,
                                                        const TypeDomaine& ADomaine) {
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  TXiSalle* ts = FBase->XiSalle();
  // How many of the father's and its sons' relations name each multiple room.
  std::map<uint32_t, int32_t> LComptes;
  std::vector<uint32_t> LCours = FBase->XiCours()->ListerCoursFils(APere);
  LCours.push_back(APere);
  for (uint32_t c : LCours)
    for (uint32_t r : tr->ListerRelationsDuCoursDeGenre(c, TypeGenreRessource::Salle)) {
      const uint32_t s = tr->Article(r).NumeroRessource;
      const TypeSalle* x = ts->TrouverArticle(s);
      if (x && x->NombreDOccurences > 1) ++LComptes[s];
    }
  IPtr<IServiceCours> LFacade;
  for (const auto& [s, n] : LComptes) {
    // A room of 2 occurrences named by 5 relations lacks 3, so it is added to the father three
    // times, one per call; with 2 relations or fewer nothing is added.
    const int32_t LManque = n - ts->Article(s).NombreDOccurences;
    if (LManque <= 0) continue;
    if (!LFacade) LFacade = ServiceRequis<IServiceCours>(FBase);
    const uint32_t LListe[] = {APere};
    for (int32_t k = 0; k < LManque; ++k)
      LFacade->ModifierRessources(ADateEffet, LListe, TypeGenreRessource::Salle, {}, {s}, ADomaine,
                                  {});
  }
}

// Keys and values are relation numbers of the father, not teacher or room numbers. A son counts
// only for its first teacher, and is skipped when it has none or when the father lacks that
// teacher.
TServiceParenteCoursDirect::TypeSallesParProf TServiceParenteCoursDirect::SallesDesFilsParProf(
    uint32_t APere) {
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  TypeSallesParProf r;
  for (uint32_t f : FBase->XiCours()->ListerCoursFils(APere)) {
    const std::vector<uint32_t> LProfs =
        tr->ListerRelationsDuCoursDeGenre(f, TypeGenreRessource::Professeur);
    if (LProfs.empty()) continue;
    const uint32_t LRProf = tr->ChercherRelation(APere, TypeGenreRessource::Professeur,
                                                 tr->Article(LProfs.front()).NumeroRessource);
    if (!LRProf) continue;
    std::set<uint32_t> LSalles;
    for (uint32_t s : tr->ListerRelationsDuCoursDeGenre(f, TypeGenreRessource::Salle))
      if (const uint32_t LRSalle = tr->ChercherRelation(APere, TypeGenreRessource::Salle,
                                                        tr->Article(s).NumeroRessource))
        LSalles.insert(LRSalle);
    // The rooms every son of the teacher has.
    const auto [i, LPremier] = r.try_emplace(LRProf, LSalles);
    if (LPremier) continue;
    std::set<uint32_t> LCommunes;
    std::set_intersection(i->second.begin(), i->second.end(), LSalles.begin(), LSalles.end(),
                          std::inserter(LCommunes, LCommunes.end()));
    i->second = std::move(LCommunes);
  }
  return r;
}

void TServiceParenteCoursDirect::AffecterSallesAuxGroupesDePrecision(
    uint32_t APere, const TypeSallesParProf& ASalles) {
  // Without the precision service there is nowhere to keep them.
  if (!ServiceRecense<IServiceSaisiePrecision>(FBase)) return;
  TPrecisionsCoursComplexe P(FBase, nullptr, parente_cours::Annee(), TypeDateEffet(), APere);
  P.SetTrace({[] { return TraceCalculActive(tcRepartitionCours, true); },
              [](const UString& ALigne) { EcrireTraceCalcul(ALigne); }});
  P.ChargerPrecisions(P.AvecGroupesVariables());
  bool LAffectee = false;
  for (const auto& [LRProf, LRSalles] : ASalles) {
    // A teacher in no precision group is passed over. Otherwise the rooms go to the primary
    // teacher relation of the group, which may differ from LRProf.
    const int32_t g = P.IndiceGroupeDeRProf(LRProf);
    if (g < 0) continue;
    for (uint32_t s : LRSalles) {
      P.PreciserRProfDeRSalle(s, P.GetGroupeDePrecision(g).FRProfPrimaire);
      LAffectee = true;
    }
  }
  // Saving is skipped when no room was assigned, for instance when every set is empty.
  if (!LAffectee) return;
  bool LGAEV = false;
  P.SauvegarderPrecisions(false, LGAEV);
}

void TServiceParenteCoursDirect::FaireDeLaPlaceAuCours(const TypeDateEffet& ADateEffet,
                                                       uint32_t ACours) {
  using namespace parente_cours;
  TypeCours C;
  LireCours(ACours, C);
  TypePlaceEtDuree e;
  e.Place = C.Place;
  e.Duree = C.Duree;
  e.Periode = C.Periode;
  e.Domaine = C.DomaineCours;
  // Without the substitute service nothing is done at all, the cancellation for absences included.
  IPtr<IServiceSubstitut> s = ServiceRecense<IServiceSubstitut>(FBase);
  if (!s) return;
  AnnulerPourAbsences(FBase, ACours, e);
  TAnalyseurSuperposition a(FBase, ADateEffet, cAnalyseAvecSubstitutsKivAnnuel,
                            cAnnulationsModeNormal);
  a.ChercherGenants(ACours, e, {});
  for (uint32_t g : a.GetListeGenantsSimples()) {
    const TypeCours* x = FBase->XiCours()->TrouverArticle(g);
    if (!x || !EstSubstitutGenant(x->StatutCours)) continue;
    // A blocking substitute is cancelled only in the weeks it shares with the course: weeks 3 to 6
    // against 5 to 9 cancel 5 and 6, and the rest stays.
    const TypeDomaine d = e.Domaine * x->DomaineCours;
    if (!d.EstVide()) s->AnnulerCours(g, d, cacPourFairePlace, 0, {});
  }
}

TS_INSCRIRE_SERVICE(TServiceParenteCoursDirect);

}  // namespace tessaron
