/*
 * Changes which teachers, classes, groups, parts and rooms a course holds, over which weeks, and
 * with what subject, weighting or group name. Changes given as lists of courses and resources run
 * through an auxiliary object, while a change to one relation's weeks goes through
 * TModificationDomaineRelation, which checks first, then writes, then carries the change to sons
 * and components. That path is recursive: correcting a father's sons calls ModifierDomaineRelation
 * again for each son's relation. Expected obstacles come back as refusal codes, and bad references
 * or broken steps as exceptions. Work on several courses is wrapped in a transaction that is
 * undone unless validated at the end.
 */
#include "school/courses/ImplServiceSco_RessourceCoursDirect.h"

#include <algorithm>
#include <array>
#include <set>

#include "database/PorteeTransaction.h"
#include "database/PublishSubscribeStd.h"
#include "database/ServiceBaseXi.h"
#include "foundation/services/InfoServiceInvocable.h"
#include "foundation/services/InterfaceInvocable.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/base/ServicesInscrits.h"
#include "school/courses/ApplicateurSubstitutionRessource.h"
#include "school/courses/AuxServiceRessourceCoursDirect.h"
#include "school/courses/OutilsRessourcesCours.h"
#include "school/engine/AnalyseurSuperposition.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/structure/ServiceSco_Groupe.h"
#include "school/interfaces/timetable/DroitsArgumentsCours.h"
#include "school/interfaces/timetable/ProxiesServicesCours.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/TableSco_SaisiePrecision.h"
#include "school/queries/core/RequetesDomaines.h"
#include "school/queries/structure/RequetesAlternance.h"
#include "school/queries/structure/RequetesGroupe.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {

using namespace ressources_cours;

namespace {

TS_RESOURCESTRING(RS_ProfPrincipalImpossible, u"Impossible d'ajouter le prof principal au cours");
TS_RESOURCESTRING(RS_ProfHorsCours, u"Ce prof n'est pas dans le cours spécifié");
TS_RESOURCESTRING(RS_SubstitutionImpossible, u"Problème application de la substitution ressources");
TS_RESOURCESTRING(RS_EnleverGroupeImpossible, u"Impossible de d'enlever le groupe du cours");
TS_RESOURCESTRING(RS_AjouterGroupeImpossible, u"Impossible de d'ajouter le groupe au cours");
TS_RESOURCESTRING(RS_AccesRelation, u"accès relation");

using G = TypeGenreRessource;
using O = TypeObstacleSuperposition;

// Kinds of resource serve directly as array indexes in VerifierMultipliciteRelation, so a new kind
// whose value is 5 or more needs this number raised.
constexpr size_t KNombreGenres = 5;

// The compaction of courses suspended through the facade for a scope; none
// without a facade.
class TSuspensionCompactage {
 public:
  // The facade is looked up once and kept, so the object that was suspended is the one resumed.
  // Suspensions nest, because correcting a father's sons opens another one inside the first.
  explicit TSuspensionCompactage(TBaseXiSco* ABase)
      : FFacade(ServiceRecense<IServiceCours>(ABase)) {
    if (FFacade) FFacade->SuspendreCompactage();
  }
  ~TSuspensionCompactage() {
    if (FFacade) FFacade->ReprendreCompactage();
  }
  // A copy would resume the compaction a second time for a single suspension.
  TSuspensionCompactage(const TSuspensionCompactage&) = delete;
  TSuspensionCompactage& operator=(const TSuspensionCompactage&) = delete;

 private:
  IPtr<IServiceCours> FFacade;
};

// The distinct teachers of the course over W, ASauf left aside.
std::set<uint32_t> ProfesseursSur(TBaseXiSco* B, uint32_t ACours, const TypeDomaine& W,
                                  uint32_t ASauf) {
  // A set, so a teacher with two relations over these weeks counts once. ASauf is a relation
  // number and not a teacher: the teacher of that relation still counts if another relation brings
  // him in.
  std::set<uint32_t> r;
  TXiRelationCoursRessource* t = B->XiRelationCoursRessource();
  for (uint32_t n : t->ListerRelationsDuCoursDeGenre(ACours, G::Professeur)) {
    const TypeRelationCoursRessource* x = t->TrouverArticle(n);
    if (x && n != ASauf && !x->DomaineRelation.EstDisjoint(W)) r.insert(x->NumeroRessource);
  }
  return r;
}

}  // namespace

// --- VerifierMultipliciteRelation

bool VerifierMultipliciteRelation(TBaseXiSco* ABase, const TypeRelationCoursRessource& ARelation,
                                  uint32_t ANumeroRelation, const TypeCours& ACours,
                                  const TypeContexteMultiplicite& AContexte) {
  const TypeOptionsModifRessource& o = AContexte.Options;
  const TypeDomaine& T = AContexte.Enlevees;
  // A son's teacher changes with its father only.
  if (ARelation.GenreRessource == G::Professeur && ACours.Parente == TypeParenteCours::CoursFils &&
      !o.Contient(cModificationCollective)) {
    // Outside a collective change, a son's teacher can gain no week. Losing weeks that all lie in
    // the potential weeks needs exactly one replacement: with 0 or 2, the change is refused here.
    if (!AContexte.Ajoutees.EstVide()) return false;
    if (!T.EstVide() && T <= ACours.DomainePotentiel && AContexte.NombreRemplacants != 1)
      return false;
  }
  // Nothing lost, or something in its place.
  if (AContexte.NombreRemplacants > 0 || o.Contient(cRemplacantGaranti) ||
      T.EstDisjoint(ACours.DomainePotentiel))
    return true;
  // The resources the course holds over T, per kind.
  std::array<std::set<uint32_t>, KNombreGenres> LParGenre;
  // Counts the relations that carry the same resource over the lost weeks, the one being changed
  // included.
  int32_t LMemeRessource = 0;
  TXiRelationCoursRessource* t = ABase->XiRelationCoursRessource();
  for (uint32_t n : t->ListerRelationsDuCours(ARelation.NumeroCours)) {
    const TypeRelationCoursRessource* x = t->TrouverArticle(n);
    if (!x || x->DomaineRelation.EstDisjoint(T)) continue;
    // The kind is the index and the set removes duplicates; only relations sharing at least one
    // lost week get here.
    LParGenre[size_t(x->GenreRessource)].insert(x->NumeroRessource);
    if (x->GenreRessource == ARelation.GenreRessource &&
        x->NumeroRessource == ARelation.NumeroRessource)
      ++LMemeRessource;
  }
  (void)ANumeroRelation;
  // With a second relation the resource stays on the course. If relation 10 puts teacher 7 on
  // weeks 1 to 10 and relation 11 puts him on 5 to 20, taking 5 to 10 off relation 10 finds two
  // relations, so teacher 7 still counts as present.
  if (LMemeRessource < 2)
    LParGenre[size_t(ARelation.GenreRessource)].erase(ARelation.NumeroRessource);
  // What goes with the relation's resource.
  if (ARelation.GenreRessource == G::Groupe && !o.Contient(cSansGererComposantes)) {
    // Components leave with their group, so they can't be what keeps the course filled. A course
    // holding just group 5 and its part 8 ends with empty sets, and the change is refused.
    for (const TypeGenreRessourceEtNumero& c :
         ABase->XiRelationGroupeComposante()->ListeComposantesDuGroupe(ARelation.NumeroRessource))
      if (size_t(c.Genre) < KNombreGenres) LParGenre[size_t(c.Genre)].erase(c.Numero);
  } else if (ARelation.GenreRessource == G::Classe ||
             ARelation.GenreRessource == G::PartieDivision) {
    // Groups can follow a class or part off the course, so none of them is counted as remaining,
    // whichever components they have.
    LParGenre[size_t(G::Groupe)].clear();
  }
  // One remaining resource of whatever kind is enough, a room included. The test looks at the lost
  // weeks as a whole and not week by week.
  return std::any_of(LParGenre.begin(), LParGenre.end(),
                     [](const std::set<uint32_t>& s) { return !s.empty(); });
}

// --- The service

TServiceRessourceCoursDirect::TServiceRessourceCoursDirect(TListeProxiesServicesInvocables* AListe,
                                                           TNetBase* ANetBase, TBaseXiSco* ABase)
    : TServiceAccesCoursDirect(AListe, ANetBase, ABase) {}

void TServiceRessourceCoursDirect::DeclarerProxies() {
  TBaseXiSco* B = FBase;
  // These tables are used below for arguments whose kind of resource is itself given by another
  // argument of the call.
  const std::vector<TXiClientServeur_*> LRessources =
      B->GenresAssoc()->Tables(InfoType<TypeGenreRessource>());
  const TInterfaceInvocable* LInterface = InterfaceInvocable(IServiceRessourceCoursDirect::IID);
  IPtr<IInfoServiceInvocable> LInfo = Nouveau<TInfoServiceInvocableAuto>(LInterface->Type());
  IInfoServiceInvocable* i = LInfo.get();
  // Methods and parameters are named by text, which the compiler can't check: a parameter renamed
  // in the interface must be renamed here too.
  auto Lier = [i](const char16_t* AMethode, const char16_t* AParametre, TXiClientServeur_* t) {
    DeclarerSerialisateurNumeroArticle(i, AMethode, AParametre, t);
  };
  Lier(u"ModifierPrecisionDeRelation", u"ANumeroRelationCoursRessource",
       B->XiRelationCoursRessource());
  Lier(u"ModifierPrecisionDeRelation", u"ANumeroMatiere", B->XiMatiere());
  Lier(u"ModifierPrecisionDeRelation", u"ANumeroAlternance", B->XiAlternance());
  Lier(u"ModifierPrecisionDeRelation", u"ANumeroPonderation", B->XiPonderation());
  if (!LRessources.empty()) {
    // The last index of the table list; the test above keeps it from being -1 when the list is
    // empty.
    const int32_t LDernier = int32_t(LRessources.size()) - 1;
    // Both lists hold plain numbers whose table depends on AGenreRessources, hence the whole list
    // of tables and the name of the argument giving the kind.
    for (const char16_t* a :
         {u"ARessourcesRemplacees.Elements", u"ARessourcesRemplacantes.Elements"})
      DeclarerSerialisateurNumeroEtGenreArticle(i, u"ModifierRessources", a, LDernier, LRessources,
                                                u"AGenreRessources");
    DeclarerSerialisateurNumeroEtGenreArticle(i, u"SetDomaineRelationCoursRessource",
                                              u"ANumerosRessourcesRemplacantes.Elements", LDernier,
                                              LRessources, u"AGenreRessourcesRemplacantes");
  }
  Lier(u"ModifierRessources", u"AListeCours.Elements", B->XiCours());
  Lier(u"SetDomaineRelationCoursRessource", u"ARelation", B->XiRelationCoursRessource());
  Lier(u"ModifierMatiereProfDansCours", u"ACours", B->XiCours());
  Lier(u"ModifierMatiereProfDansCours", u"AProf", B->XiProfesseur());
  Lier(u"ModifierMatiereProfDansCours", u"AMatiere", B->XiMatiere());
  Lier(u"AjouterProfsPrincipaux", u"ANosCours.Elements", B->XiCours());
  Lier(u"DifferencierGaev", u"ANoCours", B->XiCours());
  Lier(u"DifferencierGaev", u"ANoGroupeRemplace", B->XiGroupe());
  Lier(u"DifferencierGaev", u"ANoGroupeRemplacant", B->XiGroupe());
  // Registered last, once LInfo holds the declarations made above.
  RecenserProxy(
      Nouveau<TProxyGeneriqueServiceInvocable>(LInfo, false, KTypesDeClientServicesCours));
}

// --- ModifierRessources

TypeRefusMultiple TServiceRessourceCoursDirect::ModifierRessources(
    const TypeDateEffet& ADateEffet, std::span<const uint32_t> AListeCours,
    const TypeGenreRessource& AGenreRessources, const std::vector<uint32_t>& ARessourcesRemplacees,
    const std::vector<uint32_t>& ARessourcesRemplacantes, const TypeDomaineHebdomadaire& ADomaine,
    const TypeOptionsModifRessource& AOptions) {
  // The options are checked at the public entry. Calls made inside the service, such as those of
  // DifferencierGaev with cRemplacantGaranti, go straight to ModifierRessourcesListe and don't
  // pass through this check.
  ControlerArgumentsReserves(AOptions);
  return ModifierRessourcesListe(ADateEffet, AListeCours, AGenreRessources, ARessourcesRemplacees,
                                 ARessourcesRemplacantes, TypeDomaine(ADomaine), AOptions);
}

TypeRefusMultiple TServiceRessourceCoursDirect::ModifierRessourcesListe(
    const TypeDateEffet& ADateEffet, std::span<const uint32_t> AListeCours,
    TypeGenreRessource AGenre, std::span<const uint32_t> ARemplacees,
    std::span<const uint32_t> ARemplacantes, const TypeDomaine& ADomaine,
    TypeOptionsModifRessource AOptions, std::span<const uint32_t> ACoursIgnores) {
  // Nothing to take off and nothing to put on: the empty answer means no refusal. A single empty
  // list is normal and gives a pure addition or a pure removal.
  if (ARemplacees.empty() && ARemplacantes.empty()) return {};
  TAuxServiceRessourceCoursDirect LAux(this, ADateEffet, AListeCours, AGenre, ARemplacees,
                                       ARemplacantes, ADomaine, AOptions);
  // The courses to ignore must be given before the run. DifferencierGaev uses this for courses
  // that are meant to share one group at the same time.
  LAux.IgnorerCours(ACoursIgnores);
  return LAux.Executer();
}

// --- ModifierDomaineRelation

// One relation's weeks being set: the new weeks chosen, the refusals
// checked in order (closed weeks, co-teaching, multiplicity, overlap, a
// course that is not simple), then the relation deleted or changed, with
// its father's sons and its group's components following.
class TServiceRessourceCoursDirect::TModificationDomaineRelation {
 public:
  TModificationDomaineRelation(TServiceRessourceCoursDirect& AService,
                               const TypeDateEffet& ADateEffet, uint32_t ARelation,
                               TypeGenreRessource AGenreRemplacants,
                               std::span<const uint32_t> ARemplacants,
                               TypeOptionsModifRessource AOptions, std::vector<uint32_t>& ACreees,
                               std::vector<TypeSaisiePrecision>* ASaisiesRendues)
      : FService(AService),
        FBase(AService.FBase),
        FRelations(AService.FBase->XiRelationCoursRessource()),
        FDateEffet(ADateEffet),
        FNumero(ARelation),
        FGenreRemplacants(AGenreRemplacants),
        FRemplacants(ARemplacants),
        FOptions(AOptions),
        FCreees(ACreees),
        FSaisiesRendues(ASaisiesRendues) {}
  // The single entry, to be called once per object: it fills the fields from FRelation on, which
  // the other methods then read.
  TypeCodeRefus Appliquer(const TypeDomaine& ADomaine);

 private:
  // The new weeks: every week when forced, the periods' weeks for a
  // normal course; those added and removed.
  void ChoisirSemaines(const TypeDomaine& ADomaine);
  // A change on a closed week, unless the options allow it.
  bool SurSemaineCloturee() const;
  // A simple co-taught course left with one teacher loses the co-teaching
  // when historical, else refuses.
  TypeCodeRefus ControlerCoEnseignement();
  // Weeks added to a placed course where something is in the way.
  bool Superposee() const;
  // The relation deleted: a father's sons corrected first, the rights
  // entries handed back, a father left with one teacher made simple, a
  // resource no son uses any more taken off the father.
  TypeCodeRefus Supprimer();
  TypeCodeRefus Modifier();
  void EnleverDuPereSiInutilisee();
  TypeCodeRefus SuivreComposantes();
  // Gives a linked relation the new weeks when AGarder is true, and deletes it otherwise.
  void Suivre(uint32_t ARelation, bool AGarder);

  TServiceRessourceCoursDirect& FService;
  TBaseXiSco* const FBase;
  TXiRelationCoursRessource* const FRelations;
  // Held by reference, as are the created numbers, and the replacements are a view: the object
  // must not outlive the call that built it.
  const TypeDateEffet& FDateEffet;
  const uint32_t FNumero;
  const TypeGenreRessource FGenreRemplacants;
  const std::span<const uint32_t> FRemplacants;
  const TypeOptionsModifRessource FOptions;
  std::vector<uint32_t>& FCreees;
  // Null when the caller doesn't want the entries back.
  std::vector<TypeSaisiePrecision>* const FSaisiesRendues;
  TypeRelationCoursRessource FRelation;
  uint32_t FNumeroCours = 0;
  TypeCours FCours;
  TypeDomaine FSemaines;
  // With FEnlevees, the difference between the former and the new weeks. Weeks present in both are
  // in neither set, so checks that read these two ignore what doesn't change.
  TypeDomaine FAjoutees;
  TypeDomaine FEnlevees;
};

TypeCodeRefus TServiceRessourceCoursDirect::ModifierDomaineRelation(
    const TypeDateEffet& ADateEffet, uint32_t ARelation, const TypeDomaine& ADomaine,
    TypeGenreRessource AGenreRemplacants, std::span<const uint32_t> ARemplacants,
    TypeOptionsModifRessource AOptions, std::vector<uint32_t>& ACreees,
    std::vector<TypeSaisiePrecision>* ASaisiesRendues) {
  // Declared before the modification, so compaction resumes after all of its work, including the
  // calls to the sons and to the course facade, and also when an exception leaves.
  TSuspensionCompactage LCompactage(FBase);
  TModificationDomaineRelation LModification(*this, ADateEffet, ARelation, AGenreRemplacants,
                                             ARemplacants, AOptions, ACreees, ASaisiesRendues);
  return LModification.Appliquer(ADomaine);
}

TypeCodeRefus TServiceRessourceCoursDirect::TModificationDomaineRelation::Appliquer(
    const TypeDomaine& ADomaine) {
  if (!FRelations->Lire(FNumero, FRelation))
    throw EReferenceInvalide(FRelations, FNumero, Charger(RS_AccesRelation));
  FNumeroCours = FRelation.NumeroCours;
  FService.LireCours(FNumeroCours, FCours);
  // Must come before the checks, which all read the weeks it works out.
  ChoisirSemaines(ADomaine);
  if (SurSemaineCloturee()) return CODE_REFUS_COURS_CLOTURE;
  if (const TypeCodeRefus LRefus = ControlerCoEnseignement(); LRefus != CODE_REFUS_OK)
    return LRefus;
  // The number of replacements counts here, not their identity: one replacement already satisfies
  // the rule for a relation that isn't a son's teacher.
  if (!VerifierMultipliciteRelation(
          FBase, FRelation, FNumero, FCours,
          TypeContexteMultiplicite{FOptions, int32_t(FRemplacants.size()), FAjoutees, FEnlevees}))
    return CODE_REFUS_MULTIPLICITE;
  if (Superposee()) return CODE_REFUS_SUPERPOSITION;
  // On a father or a son, a relation covers the potential weeks exactly or disappears. With
  // potential weeks 1 to 40, asking for 1 to 20 is refused, while 1 to 40 or no week at all goes
  // on.
  if (FCours.Parente != TypeParenteCours::CoursSimple && !FSemaines.EstVide() &&
      !(FSemaines == FCours.DomainePotentiel))
    return CODE_REFUS_COURS_NON_SIMPLE;
  // No week left means deletion: a relation is never written with empty weeks by this path.
  const TypeCodeRefus LRefus = FSemaines.EstVide() ? Supprimer() : Modifier();
  if (LRefus != CODE_REFUS_OK) return LRefus;
  // Components follow only once the relation itself has been dealt with, so a refusal above leaves
  // them alone.
  return SuivreComposantes();
}

void TServiceRessourceCoursDirect::TModificationDomaineRelation::ChoisirSemaines(
    const TypeDomaine& ADomaine) {
  // The forced case comes first and ignores ADomaine whatever the status of the course. Only a
  // normal course has its weeks fitted to the periods of its calendar; the others take ADomaine as
  // asked.
  if (FOptions.Contient(cForcerDomainePlein))
    FSemaines = ToutesSemaines();
  else if (FCours.StatutCours != TypeStatutCours::EnseignementNormal)
    FSemaines = ADomaine;
  else
    FSemaines = DomaineAuxPeriodes(FBase, ADomaine, FCours.NumeroCalendrier);
  // A relation on weeks 1 to 10 set to 5 to 15 gives 11 to 15 added and 1 to 4 removed.
  FAjoutees = FSemaines - FRelation.DomaineRelation;
  FEnlevees = FRelation.DomaineRelation - FSemaines;
}

bool TServiceRessourceCoursDirect::TModificationDomaineRelation::SurSemaineCloturee() const {
  // Left empty when either option is present; no week meets an empty set, so the test below then
  // finds nothing closed.
  TypeDomaine LCloturees;
  if (!FOptions.Contient(cAussiDomaineCloture) && !FOptions.Contient(cModificationCollective))
    FService.SemainesClotureesCours(FNumeroCours, LCloturees);
  // Removing a closed week counts as much as adding one. With weeks 1 to 5 closed, going from 3 to
  // 10 down to 6 to 10 removes 3 to 5 and is refused, but a closed week that stays as it was
  // doesn't matter.
  return !(FAjoutees + FEnlevees).EstDisjoint(LCloturees);
}

TypeCodeRefus
TServiceRessourceCoursDirect::TModificationDomaineRelation::ControlerCoEnseignement() {
  // Only a teacher losing weeks can break co-teaching; added weeks and the other kinds of resource
  // pass at once.
  if (FOptions.Contient(cModificationCollective) || FRelation.GenreRessource != G::Professeur ||
      FEnlevees.EstVide() || !FBase->XiCours()->EstCoursSimpleEnCoEnseignement(FNumeroCours))
    return CODE_REFUS_OK;
  // Other teachers present on the lost weeks, plus the replacements when they are teachers. With
  // two teachers, taking one off without a replacement leaves 1 and fails; with one replacement, 1
  // + 1 = 2 passes.
  const int32_t LReste = int32_t(ProfesseursSur(FBase, FNumeroCours, FEnlevees, FNumero).size()) +
                         (FGenreRemplacants == G::Professeur ? int32_t(FRemplacants.size()) : 0);
  if (LReste > 1) return CODE_REFUS_OK;
  if (FCours.StatutCours != TypeStatutCours::EnseignementHistorique)
    return CODE_REFUS_COENSEIGNEMENT;
  // This check also writes: the course is saved without co-teaching, and FCours carries the new
  // value into the steps that follow.
  FCours.CoEnseignement = false;
  FService.DoModifierCours(FNumeroCours, FCours);
  return CODE_REFUS_OK;
}

bool TServiceRessourceCoursDirect::TModificationDomaineRelation::Superposee() const {
  // Only added weeks can create an overlap, and a course that isn't placed has no time at which to
  // meet another. A group moved without its components is not tested either.
  if (FAjoutees.EstVide() || !RacinePlacee(FBase, FNumeroCours) ||
      (FRelation.GenreRessource == G::Groupe && FOptions.Contient(cSansGererComposantes)))
    return false;
  TypePlaceEtDuree LEmplacement;
  FBase->XiCours()->GetPlaceEtDuree(FNumeroCours, LEmplacement);
  // Only the added weeks on which the course takes place are examined. Adding 11 to 15 to a course
  // held on weeks 1 to 12 tests 11 and 12; if nothing is common, there is no overlap to look for.
  LEmplacement.Domaine = FAjoutees * FCours.DomaineCours;
  if (LEmplacement.Domaine.EstVide()) return false;
  TAnalyseurSuperposition LAnalyseur(FBase, FDateEffet, cAnalyseNormauxKivAnnuel,
                                     cAnnulationsModeNormal);
  return LAnalyseur.GenantsExistent(
      FNumeroCours, LEmplacement,
      {O::rasGenantsCollectifs, O::rasGenantsSimples, O::rasGenantsFreres,
       O::rasGenantsSimplesDontHistoriques, O::rasJourFerie});
}

TypeCodeRefus TServiceRessourceCoursDirect::TModificationDomaineRelation::Supprimer() {
  // Decided while the relation still exists, but acted on after its deletion.
  bool LPereAConvertir = false;
  // A father losing a teacher without replacement is a case apart: the sons taught by that teacher
  // are deleted outright instead of having their relations corrected.
  if (FCours.Parente == TypeParenteCours::CoursPere && FRelation.GenreRessource == G::Professeur &&
      FRemplacants.empty() && !FRelation.DomaineRelation.EstDisjoint(FCours.DomainePotentiel)) {
    std::vector<uint32_t> LFils;
    for (uint32_t f : FBase->XiCours()->ListerCoursFils(FNumeroCours))
      if (!FRelations
               ->ListerRelationsDuCoursEtRessourceSurDomaine(
                   f, G::Professeur, FRelation.NumeroRessource, FRelation.DomaineRelation)
               .empty())
        LFils.push_back(f);
    if (!LFils.empty()) {
      // The sons go through the course facade, which is allowed here to delete locked ones. An
      // answer that isn't empty means a refusal, and the father's relation is then left in place.
      IPtr<IServiceCours> LFacade = ServiceRequis<IServiceCours>(FBase);
      if (!LFacade
               ->Supprimer(FDateEffet, LFils,
                           TypeOptionsSuppressionCours{cAutoriserSuppressionVerrouilles})
               .empty())
        return CODE_REFUS_CORRECTION_FILS;
    }
    // The argument 0 leaves no relation aside and the deletion comes later, so the teacher being
    // taken off is counted too. A size of 1 thus means no other teacher shares these weeks; with
    // two teachers the father stays a father.
    LPereAConvertir = ProfesseursSur(FBase, FNumeroCours, FEnlevees, 0).size() == 1;
  } else if (FCours.Parente == TypeParenteCours::CoursPere) {
    // FSemaines is empty here, so each matching relation of a son is taken through the same
    // deletion path.
    if (FService.CorrigerRelationsDesFils(FDateEffet, FRelation, FSemaines, FGenreRemplacants,
                                          FRemplacants, FOptions, FCreees) != CODE_REFUS_OK)
      return CODE_REFUS_CORRECTION_FILS;
  }
  if (FSaisiesRendues && FRelation.GenreRessource == G::Professeur && !FRemplacants.empty()) {
    // Read before the deletion, since the entries are found through the number of the relation.
    // Copies go to the caller, and only when a replacement exists to receive them.
    TXiSaisiePrecision* LSaisies = FBase->XiSaisiePrecision();
    for (uint32_t n : LSaisies->ListerParRelationCoursRessource(FNumero))
      FSaisiesRendues->push_back(LSaisies->Article(n));
  }
  FService.DoSupprimerRelationCoursRessource(FNumero);
  // The conversion must follow the deletion, so that the course is made simple without the teacher
  // who leaves. The option lets a caller keep a father that has no teacher.
  if (LPereAConvertir && !FOptions.Contient(cConserverPereSansProf)) {
    const TypeRefus LRefus = ServiceRequis<IServiceCours>(FBase)->CoursPereEnSimples(
        FDateEffet, FNumeroCours, true, ToutesSemaines());
    // Success has two forms here: an empty set, or a set holding just CODE_REFUS_OK.
    if (!LRefus.EstVide() && !(LRefus == TypeRefus{CODE_REFUS_OK}))
      return CODE_REFUS_CORRECTION_FILS;
  }
  EnleverDuPereSiInutilisee();
  return CODE_REFUS_OK;
}

// A son's teacher, part or room that no son of its father uses any more
// leaves the father, when asked.
void TServiceRessourceCoursDirect::TModificationDomaineRelation::EnleverDuPereSiInutilisee() {
  // Classes and groups are never taken off the father by this route. cSansAjouterAuPere blocks it
  // as well: CorrigerRelationsDesFils sets that option so that a son being corrected doesn't
  // delete relations of the father whose change is under way.
  if (FCours.Parente != TypeParenteCours::CoursFils ||
      !FOptions.Contient(cSupprimerDePereSiInutilisee) || FOptions.Contient(cSansAjouterAuPere) ||
      !(FRelation.GenreRessource == G::Professeur ||
        FRelation.GenreRessource == G::PartieDivision || FRelation.GenreRessource == G::Salle))
    return;
  const uint32_t LPere = FCours.NumeroCoursPere;
  // The son's own relation is already deleted, so finding one means real use elsewhere. The search
  // has no weeks: a single week in one son keeps the resource on the father.
  for (uint32_t f : FBase->XiCours()->ListerCoursFils(LPere))
    if (!FRelations
             ->ListerRelationsDuCoursEtRessource(f, FRelation.GenreRessource,
                                                 FRelation.NumeroRessource)
             .empty())
      return;
  // All the father's relations with this resource go, whatever their weeks.
  for (uint32_t r : FRelations->ListerRelationsDuCoursEtRessource(LPere, FRelation.GenreRessource,
                                                                  FRelation.NumeroRessource))
    FService.DoSupprimerRelationCoursRessource(r);
}

TypeCodeRefus TServiceRessourceCoursDirect::TModificationDomaineRelation::Modifier() {
  // Sons first: if one refuses, the father's relation has not been written.
  if (FCours.Parente == TypeParenteCours::CoursPere &&
      FService.CorrigerRelationsDesFils(FDateEffet, FRelation, FSemaines, FGenreRemplacants,
                                        FRemplacants, FOptions, FCreees) != CODE_REFUS_OK)
    return CODE_REFUS_CORRECTION_FILS;
  // Replaces the former weeks in memory. The correction of the sons above needs those former weeks
  // to find the matching relations, so this line can't move before it.
  FRelation.DomaineRelation = FSemaines;
  FService.DoModifierRelationCoursRessource(FNumero, FRelation);
  return CODE_REFUS_OK;
}

void TServiceRessourceCoursDirect::TModificationDomaineRelation::Suivre(uint32_t ARelation,
                                                                        bool AGarder) {
  if (!AGarder) {
    FService.DoSupprimerRelationCoursRessource(ARelation);
    return;
  }
  TypeRelationCoursRessource LRelation;
  FRelations->LireExistant(ARelation, LRelation);
  // The linked relation takes the full new weeks, not just the difference: a component on weeks 1
  // to 10 whose group goes to 5 to 15 ends on 5 to 15.
  LRelation.DomaineRelation = FSemaines;
  FService.DoModifierRelationCoursRessource(ARelation, LRelation);
}

// A group's components, or the groups of a class or part, follow the
// relation over its former weeks (a group of several components keeps
// its own).
TypeCodeRefus TServiceRessourceCoursDirect::TModificationDomaineRelation::SuivreComposantes() {
  // With this option the caller takes charge of the components, and the relation changes alone.
  if (FOptions.Contient(cSansGererComposantes)) return CODE_REFUS_OK;
  try {
    if (FRelation.GenreRessource == G::Groupe) {
      for (const TypeGenreRessourceEtNumero& LComposante :
           FBase->XiRelationGroupeComposante()->ListeComposantesDuGroupe(FRelation.NumeroRessource))
        for (uint32_t r : FRelations->ListerRelationsDuCoursEtRessourceSurDomaine(
                 FNumeroCours, LComposante.Genre, LComposante.Numero, FRelation.DomaineRelation))
          Suivre(r, !FSemaines.EstVide());
    } else if (FRelation.GenreRessource == G::Classe ||
               FRelation.GenreRessource == G::PartieDivision) {
      TXiRelationGroupeComposante* LComposantes = FBase->XiRelationGroupeComposante();
      for (uint32_t k : LComposantes->ListerRelationsDeComposante(FRelation.NumeroRessource,
                                                                  FRelation.GenreRessource)) {
        // A group made of this single component takes the new weeks. The relation of a group with
        // two or more components is deleted, even when weeks remain.
        const uint32_t LGroupe = LComposantes->Article(k).NumeroGroupe;
        for (uint32_t r : FRelations->ListerRelationsDuCoursEtRessourceSurDomaine(
                 FNumeroCours, G::Groupe, LGroupe, FRelation.DomaineRelation))
          Suivre(r, !FSemaines.EstVide() && LComposantes->NombreComposantes(LGroupe) < 2);
      }
    }
  } catch (const EAbort&) {
    // An abort goes up unchanged; other exceptions become a refusal code, so callers handle a
    // failed component like the other refusals.
    throw;
  } catch (const Exception&) {
    return CODE_REFUS_OPERATION_COMPOSANTE;
  }
  return CODE_REFUS_OK;
}

TypeCodeRefus TServiceRessourceCoursDirect::CorrigerRelationsDesFils(
    const TypeDateEffet& ADateEffet, const TypeRelationCoursRessource& ARelation,
    const TypeDomaine& ADomaine, TypeGenreRessource AGenreRemplacants,
    std::span<const uint32_t> ARemplacants, TypeOptionsModifRessource AOptions,
    std::vector<uint32_t>& ACreees) {
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  TypeOptionsModifRessource LOptions = AOptions;
  // Each son is handled as a consequence of its father's change and must not act back on the
  // father.
  LOptions.Inclure(cSansAjouterAuPere);
  for (uint32_t f : FBase->XiCours()->ListerCoursFils(ARelation.NumeroCours)) {
    if (f == ARelation.NumeroCours) continue;
    // Matches are sought over the weeks held in ARelation, so callers must pass it as it was
    // before the change.
    std::vector<uint32_t> LRelations = tr->ListerRelationsDuCoursEtRessourceSurDomaine(
        f, ARelation.GenreRessource, ARelation.NumeroRessource, ARelation.DomaineRelation);
    // A son may hold just a part of the class the father holds. Those parts follow the class, so
    // they are added to the relations to correct.
    if (ARelation.GenreRessource == G::Classe)
      for (uint32_t r : tr->ListerRelationsDuCoursDeGenreSurDomaine(f, G::PartieDivision,
                                                                    ARelation.DomaineRelation))
        if (FBase->XiPartieDeClasse()->GetNumeroClasse(tr->Article(r).NumeroRessource) ==
            ARelation.NumeroRessource)
          LRelations.push_back(r);
    for (uint32_t r : LRelations) {
      // The list was drawn up before the changes, and handling one relation can delete another of
      // the same son through its components.
      if (!tr->ArticleExiste(r)) continue;
      std::vector<uint32_t> LCreees;
      // The recursion goes down one level: the relation belongs to a son, so the branches for a
      // father are not entered again.
      const TypeCodeRefus LCode = ModifierDomaineRelation(
          ADateEffet, r, ADomaine, AGenreRemplacants, ARemplacants, LOptions, LCreees);
      // The first refusal stops the loop. Sons already corrected are not put back here.
      if (LCode != CODE_REFUS_OK) return LCode;
      for (uint32_t n : LCreees)
        if (const TypeRelationCoursRessource* x = tr->TrouverArticle(n);
            x && x->GenreRessource == ARelation.GenreRessource)
          ACreees.push_back(n);
    }
  }
  return CODE_REFUS_OK;
}

TypeRefus TServiceRessourceCoursDirect::SetDomaineRelationCoursRessource(
    const TypeDateEffet& ADateEffet, uint32_t ARelation, const TypeDomaineHebdomadaire& ADomaine,
    const TypeGenreRessource& AGenreRessourcesRemplacantes,
    std::span<const uint32_t> ANumerosRessourcesRemplacantes,
    const TypeOptionsModifRessource& AOptions) {
  ControlerArgumentsReserves(AOptions);
  ControlerReference(FBase->XiRelationCoursRessource(), ARelation, false);
  // Replacements are checked in the table of their own kind, which may differ from the kind of the
  // relation being changed.
  TXiClientServeur_* LTable = FBase->GetTableDeGenreRessource(AGenreRessourcesRemplacantes);
  for (uint32_t n : ANumerosRessourcesRemplacantes) ControlerReference(LTable, n, false);
  std::vector<uint32_t> LCreees;
  const TypeCodeRefus LCode = ModifierDomaineRelation(
      ADateEffet, ARelation, TypeDomaine(ADomaine), AGenreRessourcesRemplacantes,
      ANumerosRessourcesRemplacantes, AOptions, LCreees);
  // Acceptance is returned as an empty set and not as a set holding CODE_REFUS_OK.
  if (LCode == CODE_REFUS_OK) return {};
  return TypeRefus{LCode};
}

// --- AjouterProfsPrincipaux

TypeRefus TServiceRessourceCoursDirect::AjouterProfsPrincipauxCours(const TypeDateEffet& ADateEffet,
                                                                    uint32_t ACours) {
  TypeCours C;
  LireCours(ACours, C);
  if (C.Parente == TypeParenteCours::CoursFils) return TypeRefus{CODE_REFUS_COURS_NON_SIMPLE};
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  // Classes come from direct relations or from a part of the class; a class present both ways is
  // kept once. A part that leads to class 0 is ignored.
  std::set<uint32_t> LClasses;
  for (uint32_t r : tr->ListerRelationsDuCours(ACours)) {
    const TypeRelationCoursRessource& x = tr->Article(r);
    if (x.GenreRessource == G::Classe) LClasses.insert(x.NumeroRessource);
    if (x.GenreRessource == G::PartieDivision)
      if (uint32_t k = FBase->XiPartieDeClasse()->GetNumeroClasse(x.NumeroRessource))
        LClasses.insert(k);
  }
  if (LClasses.empty()) return TypeRefus{CODE_REFUS_COURS_SANS_CLASSE};
  // Gathers the refusals that don't stop the work: a class without a principal teacher is reported
  // and the other classes are still handled.
  TypeRefus LRefus;
  std::set<uint32_t> LProfs;
  for (uint32_t k : LClasses) {
    const std::vector<uint32_t> LPPs = FBase->XiRelationClassePP()->ListerProfesseursPrincipaux(k);
    if (LPPs.empty()) LRefus.Inclure(CODE_REFUS_CLASSE_SANS_PROF_PRINC);
    // Teachers already on the course are left out, and one who is principal of two of its classes
    // is added once.
    for (uint32_t p : LPPs)
      if (tr->ListerRelationsDuCoursEtRessource(ACours, G::Professeur, p).empty()) LProfs.insert(p);
  }
  for (uint32_t p : LProfs) {
    const uint32_t LListe[1] = {ACours};
    const uint32_t LProf[1] = {p};
    // One call per teacher, so a refusal touches that teacher alone. If the first is unavailable,
    // the second is still added and the answer reports the first one's code.
    const TypeRefusMultiple r = ModifierRessourcesListe(ADateEffet, LListe, G::Professeur, {},
                                                        LProf, C.DomainePotentiel, {});
    for (const TypeRefusUnCode& u : r) {
      // Only these conflicts of time or availability are ordinary answers. Another code raises an
      // exception, which makes AjouterProfsPrincipaux undo the whole call.
      if (u.CodeRefus == CODE_REFUS_SUPERPOSITION ||
          u.CodeRefus == CODE_REFUS_SUPERPOSITION_MEME_COURS ||
          u.CodeRefus == CODE_REFUS_INDISPONIBLE) {
        LRefus.Inclure(u.CodeRefus);
        continue;
      }
      throw EOperationNonApplicable(Charger(RS_ProfPrincipalImpossible));
    }
  }
  return LRefus;
}

TypeRefusMultiple TServiceRessourceCoursDirect::AjouterProfsPrincipaux(
    const TypeDateEffet& ADateEffet, std::span<const uint32_t> ANosCours) {
  TBlocageApi LBlocage(FBase);
  TypeRefusMultiple LResultat;
  // Parallel to ANosCours: marks the courses for which a refusal is already in the result.
  std::vector<bool> LRapporte(ANosCours.size(), false);
  TPorteeTransaction t(FBase);
  try {
    for (size_t i = 0; i < ANosCours.size(); ++i) {
      // A course that no longer exists is skipped. Refusals carry the position in the caller's
      // list, so skipping doesn't shift the later ones.
      if (!FBase->XiCours()->ArticleExiste(ANosCours[i])) continue;
      LRapporte[i] = AjouterRefus(LResultat, AjouterProfsPrincipauxCours(ADateEffet, ANosCours[i]),
                                  int32_t(i));
    }
  } catch (const EAbort&) {
    throw;  // undone by the scope
  } catch (const Exception&) {
    // Nothing of the call stays: every course that reported nothing is
    // told so, never an empty answer.
    t.Annuler();
    // If course 0 had already reported a refusal and course 1 throws, then 1 and 2 receive
    // CODE_REFUS_TRANSACTION while 0 keeps its own code.
    for (size_t i = 0; i < ANosCours.size(); ++i)
      if (!LRapporte[i]) AjouterRefusMultiple(LResultat, CODE_REFUS_TRANSACTION, int32_t(i));
    return LResultat;
  }
  t.Valider();
  return LResultat;
}

// --- Single relations

void TServiceRessourceCoursDirect::ModifierMatiereProfDansCours(uint32_t ACours, uint32_t AProf,
                                                                uint32_t AMatiere) {
  ControlerReference(FBase->XiCours(), ACours, false);
  ControlerReference(FBase->XiProfesseur(), AProf, false);
  ControlerReference(FBase->XiMatiere(), AMatiere, true);
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  // 0 means the teacher has no relation with the course. Only the relation returned here is
  // changed.
  const uint32_t r = tr->ChercherRelation(ACours, G::Professeur, AProf);
  if (r == 0) throw EOperationNonApplicable(Charger(RS_ProfHorsCours));
  TypeRelationCoursRessource x;
  tr->LireExistant(r, x);
  // An unchanged subject causes no write.
  if (x.NumeroMatiere == AMatiere) return;
  x.NumeroMatiere = AMatiere;
  DoModifierRelationCoursRessource(r, x);
}

void TServiceRessourceCoursDirect::ModifierPrecisionDeRelation(
    uint32_t ANumeroRelationCoursRessource, const TypePrecisionsRelation& APrecisions,
    uint32_t ANumeroMatiere, uint32_t ANumeroAlternance, uint32_t ANumeroPonderation,
    const UString& ANomGroupe) {
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  ControlerReference(tr, ANumeroRelationCoursRessource, false);
  if (APrecisions.Contient(cccMatiereRelation))
    ControlerReference(FBase->XiMatiere(), ANumeroMatiere, true);
  ControlerReference(FBase->XiAlternance(), ANumeroAlternance,
                     APrecisions.Contient(cccAlternanceRelation));
  ControlerReference(FBase->XiPonderation(), ANumeroPonderation, true);
  TypeRelationCoursRessource x;
  // The whole record is read first, so fields not named in APrecisions are written back with their
  // current values.
  tr->LireExistant(ANumeroRelationCoursRessource, x);
  if (APrecisions.Contient(cccAlternanceRelation)) {
    // 0 doesn't clear the field: it asks for the value worked out from the course itself, which is
    // why the course is read only in that case.
    if (ANumeroAlternance != 0) {
      x.NumeroAlternance = ANumeroAlternance;
    } else {
      TypeCours C;
      LireCours(x.NumeroCours, C);
      x.NumeroAlternance = FBase->RequetesAlternance()->AlternanceDuCours(C);
    }
  }
  if (APrecisions.Contient(cccMatiereRelation)) x.NumeroMatiere = ANumeroMatiere;
  if (APrecisions.Contient(cccPonderationRelation)) x.NumeroPonderation = ANumeroPonderation;
  // An empty name is stored like another one; only the flag decides whether the field is touched.
  if (APrecisions.Contient(cccNomGroupeRelation)) x.NomGroupe = ANomGroupe;
  DoModifierRelationCoursRessource(ANumeroRelationCoursRessource, x);
}

// --- Substitution

void TServiceRessourceCoursDirect::AppliquerSubstitutionRessources(
    const TypeDateEffet& ADateEffet, const TSubstitutionRessources*& ASubst) {
  if (!ASubst) throw EArgumentInvalide(Charger(RS_SubstitutionImpossible));
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  // All the references are checked, week by week for the rooms, before the transaction opens, so a
  // bad number is found before the first write.
  for (const auto& [LRelation, LVecteur] : ASubst->Substitutions) {
    ControlerReference(tr, LRelation, false);
    for (int32_t s = KPremiereSemaineDomaine; s <= KDerniereSemaineDomaine; ++s)
      ControlerReference(FBase->XiSalle(), LVecteur.GetValeur(s), true);
  }
  TPorteeTransaction t(FBase);
  // A failure leaves by the exception without reaching Valider, so the scope undoes what was
  // already applied.
  if (!AppliquerSubstitution(ADateEffet, *ASubst))
    throw EEtapeRefusee(Charger(RS_SubstitutionImpossible));
  t.Valider();
}

bool TServiceRessourceCoursDirect::AppliquerSubstitution(const TypeDateEffet& ADateEffet,
                                                         const TSubstitutionRessources& ASubst) {
  TApplicateurSubstitutionRessource LApplicateur(FBase, ASubst, ADateEffet);
  return LApplicateur.AppliquerSubstitution(0);
}

// --- DifferencierGaev

bool TServiceRessourceCoursDirect::ElevesConstants(uint32_t ACours, const TypeCours& ACoursLu) {
  // Teachers and rooms may vary. Each other resource must cover all the potential weeks: for weeks
  // 1 to 40, a group present on 1 to 20 only gives false.
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  for (uint32_t r : tr->ListerRelationsDuCours(ACours)) {
    const TypeRelationCoursRessource& x = tr->Article(r);
    if (x.GenreRessource == G::Professeur || x.GenreRessource == G::Salle) continue;
    if (!(ACoursLu.DomainePotentiel <= x.DomaineRelation)) return false;
  }
  return true;
}

std::vector<uint32_t> TServiceRessourceCoursDirect::CoursConcernesGaev(uint32_t ACours,
                                                                       uint32_t AGroupe,
                                                                       TypeRefus& ARefus) {
  TXiCours* tc = FBase->XiCours();
  TypeCours C;
  LireCours(ACours, C);
  std::vector<uint32_t> LCours;
  if (C.Parente == TypeParenteCours::CoursFils) {
    // For a son, the courses concerned are all the sons of the same father, this one included.
    LCours = tc->ListerCoursFils(C.NumeroCoursPere);
  } else {
    // The course and, repeatedly, the placed courses at the same time that
    // share the group or one of its components over the course's weeks.
    std::vector<TypeGenreRessourceEtNumero> LMembres{{G::Groupe, AGroupe}};
    for (const TypeGenreRessourceEtNumero& k :
         FBase->XiRelationGroupeComposante()->ListeComposantesDuGroupe(AGroupe))
      LMembres.push_back(k);
    TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
    LCours.push_back(ACours);
    // The list grows while it is read, hence the index instead of an iterator. If A overlaps B,
    // and B overlaps a third course that A doesn't, the third enters through B.
    for (size_t i = 0; i < LCours.size(); ++i) {
      TypePlaceEtDuree p;
      tc->GetPlaceEtDuree(LCours[i], p);
      if (!RacinePlacee(FBase, LCours[i])) continue;
      // The weeks are those of the starting course throughout, including for courses reached
      // through another one.
      for (const TypeGenreRessourceEtNumero& m : LMembres)
        for (uint32_t n :
             tr->ListerRelationsDeRessourceSurDomaine(m.Genre, m.Numero, C.DomaineCours)) {
          const uint32_t LAutre = tr->Article(n).NumeroCours;
          // Keeps each course in the list once, which also guarantees that the loop ends.
          if (std::find(LCours.begin(), LCours.end(), LAutre) != LCours.end()) continue;
          if (CoursSeChevauchent(FBase, LCours[i], LAutre, C.DomaineCours))
            LCours.push_back(LAutre);
        }
    }
  }
  // A father is not tested, but its sons are when they are in the list. One failing course refuses
  // the whole operation; callers must look at ARefus, since the list returned is then empty.
  for (uint32_t c : LCours) {
    TypeCours x;
    LireCours(c, x);
    if (x.Parente == TypeParenteCours::CoursPere) continue;
    if (!ElevesConstants(c, x)) {
      ARefus = TypeRefus{CODE_REFUS_GROUPE_INDIVISIBLE};
      return {};
    }
  }
  return LCours;
}

TypeRefus TServiceRessourceCoursDirect::DifferencierGaev(
    const TypeDateEffet& ADateEffet, uint32_t ANoCours, uint32_t ANoGroupeRemplace,
    uint32_t& ANoGroupeRemplacant, const UString& ANouveauNom, bool AGroupeCreeDansKIV) {
  TypeCours C;
  // An unknown course gives a refusal, whereas an unknown group goes through ControlerReference
  // below.
  if (!TrouverCours(ANoCours, C)) return TypeRefus{CODE_REFUS_COURS_INEXISTANT};
  if (C.Parente == TypeParenteCours::CoursPere) return TypeRefus{CODE_REFUS_COURS_NON_SIMPLE};
  ControlerReference(FBase->XiGroupe(), ANoGroupeRemplace, false);
  ControlerReference(FBase->XiGroupe(), ANoGroupeRemplacant, true);
  if (!FBase->RequetesGroupe()->EstGAEV(ANoGroupeRemplace))
    return TypeRefus{CODE_REFUS_CONDITIONS_SPECIFIQUES};
  TypeRefus LRefus;
  // Worked out before the lock and the transaction, so a refusal here returns with nothing to
  // undo.
  const std::vector<uint32_t> LCours = CoursConcernesGaev(ANoCours, ANoGroupeRemplace, LRefus);
  if (!LRefus.EstVide()) return LRefus;

  TBlocageApi LBlocage(FBase);
  TPorteeTransaction t(FBase);
  TXiRelationGroupeComposante* tc = FBase->XiRelationGroupeComposante();
  // The replaced group and its components paired in order with the new
  // group and its components.
  std::vector<uint32_t> LAnciens, LNouveaux;
  // The pairing is by position. With {5, 8} and {20, 21}, a course holding 8 receives 21, so both
  // groups must list their components in matching order.
  if (ANoGroupeRemplacant != 0) {
    LAnciens.push_back(ANoGroupeRemplace);
    LNouveaux.push_back(ANoGroupeRemplacant);
    for (const TypeGenreRessourceEtNumero& k : tc->ListeComposantesDuGroupe(ANoGroupeRemplace))
      LAnciens.push_back(k.Numero);
    for (const TypeGenreRessourceEtNumero& k : tc->ListeComposantesDuGroupe(ANoGroupeRemplacant))
      LNouveaux.push_back(k.Numero);
  } else {
    ServiceRequis<IServiceGroupe>(FBase)->DupliquerFratrie(ANoGroupeRemplace, ANouveauNom,
                                                           AGroupeCreeDansKIV, LAnciens, LNouveaux);
    // Hands the number of the new group back to the caller: the one at the same position as the
    // replaced group.
    for (size_t k = 0; k < LAnciens.size() && k < LNouveaux.size(); ++k)
      if (LAnciens[k] == ANoGroupeRemplace) ANoGroupeRemplacant = LNouveaux[k];
  }
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  // Additions are kept for a second pass, once the old groups have left all the courses concerned.
  std::vector<std::pair<uint32_t, uint32_t>> LAAjouter;
  for (uint32_t c : LCours) {
    uint32_t LPaire = 0;
    for (uint32_t r : tr->ListerRelationsDuCoursDeGenre(c, G::Groupe)) {
      const uint32_t g = tr->Article(r).NumeroRessource;
      const auto it = std::find(LAnciens.begin(), LAnciens.end(), g);
      if (it == LAnciens.end()) continue;
      const size_t k = size_t(it - LAnciens.begin());
      const uint32_t LListe[1] = {c};
      const uint32_t LGroupe[1] = {g};
      // cRemplacantGaranti stands for the group added in the second pass; without it, a course
      // with nothing else to hold could be refused for losing its last resource.
      if (!ModifierRessourcesListe(ADateEffet, LListe, G::Groupe, LGroupe, {}, C.DomainePotentiel,
                                   {cRemplacantGaranti})
               .empty())
        throw EOperationNonApplicable(Charger(RS_EnleverGroupeImpossible));
      // An old group beyond the end of the new list has no pair and is removed without a
      // replacement.
      if (k < LNouveaux.size()) LPaire = LNouveaux[k];
    }
    // 0 means no pair was found, so the course gets nothing in the second pass.
    if (LPaire) LAAjouter.emplace_back(c, LPaire);
  }
  for (const auto& [c, g] : LAAjouter) {
    const uint32_t LListe[1] = {c};
    const uint32_t LGroupe[1] = {g};
    // The courses concerned share the new group as they shared the old.
    if (!ModifierRessourcesListe(ADateEffet, LListe, G::Groupe, {}, LGroupe, C.DomainePotentiel, {},
                                 LCours)
             .empty())
      throw EOperationNonApplicable(Charger(RS_AjouterGroupeImpossible));
  }
  // Reached only if every removal and addition was accepted; an exception before this undoes them
  // together, along with the groups duplicated inside the transaction.
  t.Valider();
  return {};
}

TS_INSCRIRE_SERVICE(TServiceRessourceCoursDirect);

}  // namespace tessaron
