// The course service's operations that bring new courses in: simple
// courses, courses with the classes' main teachers, the two imports, sons
// and duplicates.
#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/base/CompteursVerrouillages.h"
#include "school/base/EntetesBaseSco.h"
#include "school/courses/ImplServiceSco_CoursDirect.h"
#include "school/interfaces/core/ExceptionsServicesSco.h"
#include "school/interfaces/grading/ServiceSco_CoursGenantSession.h"
#include "school/interfaces/settings/ServiceSco_RelationFamille.h"
#include "school/interfaces/structure/ServiceSco_RelationCoursServiceGEP.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_Disponibilite.h"
#include "school/interfaces/timetable/ServiceSco_MemoCours.h"
#include "school/interfaces/timetable/ServiceSco_RessourceCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_SaisiePrecision.h"
#include "school/interfaces/timetable/ServiceSco_SubstitutDirect.h"
#include "school/model/people/TableSco_RelationClassePP.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/settings/TablesScoAdministration.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/structure/TableSco_RelationCoursServiceGEP.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/timetable/TableSco_Disponibilite.h"
#include "school/model/timetable/TableSco_MemoCours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/TableSco_SaisiePrecision.h"
#include "school/queries/core/RequetesDomaines.h"
#include "school/queries/structure/RequetesAlternance.h"
#include "school/queries/timetable/RequetesDivers.h"
#include "school/queries/timetable/RequetesRessource.h"
#include "service/application/PersistanceParametresApplicatif.h"

namespace tessaron {

namespace {

// Texts holding %d are filled through Format, the others loaded through Charger.
// RS_CreationTropDeCours takes two values in a fixed order, the number of courses asked and then
// the limit, and each caller must keep that order.
TS_RESOURCESTRING(RS_CreationDomaineVide, u"Création cours domaine potentiel vide");
TS_RESOURCESTRING(RS_CreationDureeNulle, u"Création cours durée 0");
TS_RESOURCESTRING(RS_CreationDureeNegative, u"Création cours durée négative : %d");
TS_RESOURCESTRING(RS_CreationFrequence,
                  u"Création cours sur fréquence incompatible avec son domaine potentiel");
TS_RESOURCESTRING(RS_CreationSansRessource, u"Création cours sans ressource sans autorisation");
TS_RESOURCESTRING(RS_CreationNombreNegatif, u"Création cours nombre de cours négatif : %d");
TS_RESOURCESTRING(RS_CreationTropDeCours,
                  u"Création cours : %d cours demandés, au plus %d par appel");
TS_RESOURCESTRING(RS_CreationSimulationRefusee,
                  u"Création de cours en simulation refusée car ressource refusée");
TS_RESOURCESTRING(RS_CreationRessourceRefusee, u"Création de cours refusée car ressource refusée");
TS_RESOURCESTRING(RS_PPsVide, u"Création cours simple avec professeur : vide de ressources");
TS_RESOURCESTRING(RS_PPsCreationRefusee,
                  u"Création cours simple avec professeur : création refusée");
TS_RESOURCESTRING(RS_PPsAjoutRefuse,
                  u"Création cours simple avec professeur : ajout professeur refusé");
TS_RESOURCESTRING(RS_CoensVide, u"Import cours coenseignement: vide de ressources");
TS_RESOURCESTRING(RS_CoensCreationRefusee, u"Import cours coenseignement: création refusée");
TS_RESOURCESTRING(RS_CoensAjoutRefuse, u"Import cours coenseignement: ajout professeurs refusé");
TS_RESOURCESTRING(RS_CoensModaliteRefusee, u"Import cours coenseignement: modalité refusée");
TS_RESOURCESTRING(RS_NonCoensTropDeProfs,
                  u"Import cours non coenseignement: plus de profs que de cours");
TS_RESOURCESTRING(RS_NonCoensVide, u"Import cours non coenseignement: vide de ressources");
TS_RESOURCESTRING(RS_NonCoensSansDuree, u"Import cours non coenseignement: aucune durée");
TS_RESOURCESTRING(RS_NonCoensCreationRefusee, u"Import cours non coenseignement: création refusée");
TS_RESOURCESTRING(RS_NonCoensAjoutRefuse,
                  u"Import cours non coenseignement: ajout professeur refusé");
TS_RESOURCESTRING(RS_NonCoensModaliteRefusee, u"Import cours non coenseignement: modalité refusée");
TS_RESOURCESTRING(RS_FilsDeFils, u"Création de cours fils d'un cours déjà fils");
TS_RESOURCESTRING(RS_FilsApresFinPere, u"Création de cours fils commençant après la fin du père");
TS_RESOURCESTRING(RS_FilsFinitApresPere, u"Création de cours fils finissant après son père");
TS_RESOURCESTRING(RS_FilsSemaineQ, u"Création de cours fils semaineQ dans père AB");
TS_RESOURCESTRING(RS_DuplicationDomaineVide, u"Duplication de cours sur domaine vide");
TS_RESOURCESTRING(RS_DuplicataPlaceVide,
                  u"Cours placé, duplicata refusé car fractionné sur domaine cours vide");
TS_RESOURCESTRING(RS_DuplicataAlternance,
                  u"Cours duplicata abandonné car modification alternance refusée");
TS_RESOURCESTRING(RS_DuplicataFils, u"Cours père duplicata abandonné car duplication fils refusée");

// Two nested tags: the first is searched from the root of the application parameters, the second
// inside the element found, so a CoursParAppelMax placed elsewhere in the tree is not picked up.
constexpr UStringView KElementParametresCours = u"ParametresCoursServeur";
constexpr UStringView KCoursParAppelMax = u"CoursParAppelMax";

// The domain made from the full mask. The imports give it to the courses, teachers and modality
// they write, and CreerFils uses it for the history and for the transfer to the first son.
TypeDomaine DomaineAnneeCreation() {
  return TypeDomaine::DepuisValeur(TypeDomaine::Masque);
}

// The effect date handed to the facade by the creations of this code: default values, with only
// PermetAction switched on.
TypeDateEffet DateEffetVideCreation() {
  TypeDateEffet d;
  d.PermetAction = true;
  return d;
}

// The two states in which a course holds a place on the grid. RecordDuplicata relies on it to
// refuse a placed duplicate that has no week left to be placed on.
bool EstPlaceCreation(TypeEtatCours AEtat) {
  return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose;
}

// A base being converted has no stored form yet: its caller holds a level
// opened on its tables, which stands for the transaction.
bool NiveauXiSeulCreation(TBaseXiSco* ABase) {
  // Both conditions count: a base with its BaseTrans goes through ordinary transactions even when
  // its course table has a level open.
  return !ABase->BaseTrans() && ABase->XiCours()->EnTransaction();
}

// A transaction already open by the caller.
bool TransactionAppelantCreation(TBaseXiSco* ABase) {
  return ABase->TransactionEnCours() || NiveauXiSeulCreation(ABase);
}

// AAction in a transaction of ABase (kind 0): committed when it returns,
// rolled back when it raises; in the caller's level on a base being
// converted.
template <class F>
decltype(auto) EnTransactionCreation(TBaseXiSco* ABase, F&& AAction) {
  // On this path nothing is committed or rolled back here. An exception goes up to the holder of
  // the level, who alone can undo what AAction has already written.
  if (NiveauXiSeulCreation(ABase)) return AAction();
  return ExecuterEnTransaction(ABase, AAction);
}

// The unsigned decimal text of the child; 0 when absent or not one.
uint32_t LireCoursParAppelMax() {
  IPtr<IPersistanceParametresApplicatif> p = GetPersistanceParametresApplicatif();
  if (!p) return 0;
  TNoeudXML e = ChercherElementParTag(p->GetRacine(), KElementParametresCours);
  if (e) e = ChercherElementParTag(e, KCoursParAppelMax);
  if (!e) return 0;
  // The value may be spread over several text or CDATA nodes, so they are joined before being
  // read; other kinds of node, such as comments, are skipped.
  UString t;
  for (TNoeudXML n = e.PremierFils(); n; n = n.FrereSuivant())
    if (n.TypeNoeud() == TEXT_NODE || n.TypeNoeud() == CDATA_SECTION_NODE) t += n.Valeur();
  // Nine digits at most keep the value at 999999999 or below, so the 32-bit accumulation below
  // cannot overflow.
  if (t.empty() || t.size() > 9) return 0;
  uint32_t v = 0;
  // The text "250" gives 2, then 25, then 250. One character that is not a digit, a space or a
  // sign included, makes the whole text count as absent.
  for (char16_t c : t) {
    if (c < u'0' || c > u'9') return 0;
    v = v * 10 + uint32_t(c - u'0');
  }
  return v;
}

// The compaction of courses suspended for the guard's life.
class TSuspensionCompactageCreation {
 public:
  explicit TSuspensionCompactageCreation(TBaseXiSco* ABase) {
    // A base may have no lock counters; FCompteur is then null and the guard does nothing at
    // either end. Otherwise the increment made here is matched by the decrement of the destructor,
    // also when an exception leaves the scope.
    TCompteursVerrouillagesNebrix* c = ABase->GetCompteursVerrouillages();
    FCompteur = c ? c->PourCompactageCours() : nullptr;
    if (FCompteur) FCompteur->IncCompteur(1, 0);
  }
  ~TSuspensionCompactageCreation() {
    if (FCompteur) FCompteur->IncCompteur(-1, 0);
  }
  // A copy would run the destructor a second time and take the counter down once too often, so the
  // guard can be neither copied nor assigned.
  TSuspensionCompactageCreation(const TSuspensionCompactageCreation&) = delete;
  TSuspensionCompactageCreation& operator=(const TSuspensionCompactageCreation&) = delete;

 private:
  TGestionCompteurVerrouillage* FCompteur;
};

}  // namespace

uint32_t TServiceCoursDirect::CoursParAppelMax() const {
  // Zero in the field means the limit has not been read yet. A parameter that is absent,
  // unreadable or equal to 0 gives KCoursParAppelMaxDefaut, so an explicit 0 does not mean "no
  // limit". The value found is kept in the field and later calls do not go back to the parameters.
  if (FCoursParAppelMax == 0) {
    const uint32_t v = LireCoursParAppelMax();
    FCoursParAppelMax = v != 0 ? v : KCoursParAppelMaxDefaut;
  }
  return FCoursParAppelMax;
}

std::vector<uint32_t> TServiceCoursDirect::DecouperDuree(int32_t ADuree) const {
  // Cuts a length into pieces of at most one day, full days first and the remainder last. With 10
  // places a day, 25 gives 10, 10 and 5. Zero gives no piece and a negative length is refused.
  // Both imports use it, and create one course for each piece.
  if (ADuree < 0) throw EArgumentInvalide(Format(RS_CreationDureeNegative, {int64_t(ADuree)}));
  std::vector<uint32_t> r;
  if (ADuree == 0) return r;
  const uint32_t LJour = FBase->ParametresGrille()->GetPlacesParJour();
  // When the grid gives no places per day, the step is the whole length. This avoids a division by
  // zero and leaves a single piece.
  const uint32_t LPas = LJour != 0 ? LJour : uint32_t(ADuree);
  // Division rounded up, in 64 bits so that the added step cannot wrap: 25 places by steps of 10
  // give (25 + 9) / 10 = 3. Counting first lets an excessive length be refused before the vector
  // grows.
  const uint64_t LNombre = (uint64_t(ADuree) + LPas - 1) / LPas;
  if (LNombre > CoursParAppelMax())
    throw EArgumentInvalide(
        Format(RS_CreationTropDeCours, {int64_t(LNombre), int64_t(CoursParAppelMax())}));
  for (uint32_t LReste = uint32_t(ADuree); LReste != 0;) {
    const uint32_t l = std::min(LPas, LReste);
    r.push_back(l);
    LReste -= l;
  }
  return r;
}

std::vector<uint32_t> TServiceCoursDirect::CreerCoursSimples(
    int32_t ANombreCours, const TypeGenrePeriode& AQuinzainesPotentielles,
    const TypeDomaine& ADomainePotentiel, int32_t ADuree, uint32_t AMatiere,
    std::span<const uint32_t> ANumerosRessources, const TypeGenreRessource& AGenreRessources,
    uint32_t ACalendrier, bool AAutoriserCreationVide, uint32_t AIdentifiantCours,
    std::span<const uint32_t> ASousFamilles) {
  std::vector<uint32_t> r;
  // Zero courses asked is a normal empty result, returned before the checks: the other arguments
  // are not looked at in that case.
  if (ANombreCours == 0) return r;
  // The checks, the choice of the calendar and the existence tests all come before the
  // transaction, so a bad argument is refused with nothing to undo.
  ControlerCreationSimple(ANombreCours, AQuinzainesPotentielles, ADomainePotentiel, ADuree,
                          ANumerosRessources, AAutoriserCreationVide);
  const uint32_t LCalendrier =
      CalendrierDeCreation(ACalendrier, AGenreRessources, ANumerosRessources);
  // The calendar is tested after it has been chosen, so one deduced from a resource is tested as
  // well. It can still be 0 here, when none was asked and the calendar table is empty.
  TCustomXi::VerifierArticleExiste(FBase->XiCalendrier(), LCalendrier, true);
  TCustomXi::VerifierArticleExiste(FBase->XiMatiere(), AMatiere, false);
  for (uint32_t f : ASousFamilles)
    TCustomXi::VerifierArticleExiste(FBase->XiSousFamille(), f, false);
  const TypeCours c =
      ModeleCoursSimple(AQuinzainesPotentielles, ADomainePotentiel, ADuree, AMatiere, LCalendrier);
  // Asked before this call opens its own: only a caller's transaction
  // sends the resources straight to the writer.
  const bool LTransactionAppelant = TransactionAppelantCreation(FBase);
  return EnTransactionCreation(FBase, [&] {
    // Each course starts from a fresh copy of the model record, so whatever the writer may set in
    // one does not reach the next. They all receive the same AIdentifiantCours.
    for (int32_t i = 0; i < ANombreCours; ++i) {
      TypeCours n = c;
      n.IdentifiantCours = AIdentifiantCours;
      r.push_back(DoCreerCours(n));
    }
    // The alternations are settled once all the courses exist and before any resource is attached
    // to them.
    CalculerAlternancesCreees(r);
    if (!ANumerosRessources.empty()) {
      // CreerCoursSimplesAvecPPs and the two imports call this method from inside their own
      // transaction, or from the caller's level, so their classes go through CreerRelationsCreees.
      // A direct call with nothing open goes through AjouterRessourcesCreees and the facade.
      if (LTransactionAppelant)
        CreerRelationsCreees(r, AGenreRessources, ANumerosRessources, ADomainePotentiel);
      else
        AjouterRessourcesCreees(r, AGenreRessources, ANumerosRessources, ADomainePotentiel);
    }
    if (!ASousFamilles.empty()) {
      const std::vector<uint32_t> LSousFamilles(ASousFamilles.begin(), ASousFamilles.end());
      ServiceRequis<IServiceRelationFamille>(FBase)->MettreAJourSousFamillesElements(
          FAM_Cours, r, LSousFamilles, {}, OOT_ContinuerSiErreur);
    }
    return r;
  });
}

// Every argument of CreerCoursSimples checked before anything is written.
void TServiceCoursDirect::ControlerCreationSimple(int32_t ANombreCours,
                                                  TypeGenrePeriode AQuinzaines,
                                                  const TypeDomaine& ADomainePotentiel,
                                                  int32_t ADuree,
                                                  std::span<const uint32_t> ANumerosRessources,
                                                  bool AAutoriserCreationVide) const {
  if (ANombreCours < 0)
    throw EArgumentInvalide(Format(RS_CreationNombreNegatif, {int64_t(ANombreCours)}));
  // The negative case has been refused just above, which makes the conversion to unsigned exact.
  if (uint32_t(ANombreCours) > CoursParAppelMax())
    throw EArgumentInvalide(
        Format(RS_CreationTropDeCours, {int64_t(ANombreCours), int64_t(CoursParAppelMax())}));
  if (ADomainePotentiel.EstVide()) throw EDomaineRefusePourCours(Charger(RS_CreationDomaineVide));
  if (ADuree == 0) throw EArgumentInvalide(Charger(RS_CreationDureeNulle));
  if (ADuree < 0) throw EArgumentInvalide(Format(RS_CreationDureeNegative, {int64_t(ADuree)}));
  // The potential domain must share at least one week with the weeks of the fortnight asked. A
  // domain lying wholly outside them leaves an empty intersection, and the course could never take
  // place.
  const TypeDomaine LFrequence =
      FBase->ParametresAnnee()->GetDomaineFrequence(FrequencePlaceDeGenrePeriode(AQuinzaines));
  if ((ADomainePotentiel * LFrequence).EstVide())
    throw EDomaineRefusePourCours(Charger(RS_CreationFrequence));
  // The imports pass AAutoriserCreationVide as true because they accept a list of teachers without
  // any class; the teachers are then added after the creation.
  if (ANumerosRessources.empty() && !AAutoriserCreationVide)
    throw EArgumentInvalide(Charger(RS_CreationSansRessource));
}

// The calendar asked; without one, the first pupils' resource's, or the
// first calendar.
uint32_t TServiceCoursDirect::CalendrierDeCreation(
    uint32_t ACalendrier, TypeGenreRessource AGenre,
    std::span<const uint32_t> ANumerosRessources) const {
  // With an empty calendar table there is nothing to deduce, and the number received, possibly 0,
  // goes back as it is.
  if (ACalendrier != 0 || FBase->XiCalendrier()->NbArticles() == 0) return ACalendrier;
  const bool LRessourceEleves = AGenre == TypeGenreRessource::Groupe ||
                                AGenre == TypeGenreRessource::Classe ||
                                AGenre == TypeGenreRessource::PartieDivision;
  if (ANumerosRessources.empty() || !LRessourceEleves)
    return FBase->XiCalendrier()->GetPremierCalendrier();
  // Only the first resource decides. For the classes 12 and 15, the courses take the calendar of
  // class 12 even if class 15 follows another one.
  return FBase->RequetesRessource()->CalendrierDeRessource(AGenre, ANumerosRessources[0]);
}

// The record every simple course of the call starts from: off the grid, a
// fortnight asked left to choose.
TypeCours TServiceCoursDirect::ModeleCoursSimple(TypeGenrePeriode AQuinzaines,
                                                 const TypeDomaine& ADomainePotentiel,
                                                 int32_t ADuree, uint32_t AMatiere,
                                                 uint32_t ACalendrier) const {
  TypeCours c;
  // The defaults fill the whole record, so they must come first; called later, they would wipe the
  // fields set below.
  FBase->XiCours()->ValeursParDefaut(c);
  c.StatutCours = TypeStatutCours::EnseignementNormal;
  c.Parente = TypeParenteCours::CoursSimple;
  c.ChoixSemaine = TypeChoixSemaine();
  // A course asked on one fortnight is not fixed to it: the wish goes into ChoixSemaine and the
  // period becomes SemaineQ. SemaineA gives the choice {S1} with SemaineQ, while SemaineAB gives
  // {S1, S2} and keeps SemaineAB.
  switch (AQuinzaines) {
    case TypeGenrePeriode::SemaineA:
      c.ChoixSemaine.Inclure(TypeSemaineFrequence::S1);
      c.Periode = TypeGenrePeriode::SemaineQ;
      break;
    case TypeGenrePeriode::SemaineB:
      c.ChoixSemaine.Inclure(TypeSemaineFrequence::S2);
      c.Periode = TypeGenrePeriode::SemaineQ;
      break;
    default:
      c.ChoixSemaine.Inclure(TypeSemaineFrequence::S1);
      c.ChoixSemaine.Inclure(TypeSemaineFrequence::S2);
      c.Periode = AQuinzaines;
      break;
  }
  c.DomainePotentiel = ADomainePotentiel;
  c.DomaineCours = TypeDomaine();
  // The number of places in the week stands for "no place on the grid". It goes with the empty
  // DomaineCours above and the state APoser below; the three must agree for a course waiting to be
  // placed, and RecordDuplicata sets the same three on an extracted duplicate.
  c.Place = FBase->ParametresGrille()->GetPlacesParSemaine();
  c.Duree = uint32_t(ADuree);
  c.Etat = TypeEtatCours::APoser;
  c.NumeroMatiere = AMatiere;
  c.NumeroCalendrier = ACalendrier;
  c.StatusExportationMalVero = TypeStatusExportationMalVero{};
  c.StatutExportationSTSWEB = TypeStatutExportationSTSWEB{};
  c.CoEnseignement = false;
  c.PersonnaliseForce = false;
  c.ImpressionMonoBloc = TypeImpsMonoBloc();
  c.ImpressionSeancesProfs = TypeImpSeancesProfs{};
  return c;
}

// The alternation computed for each new course.
void TServiceCoursDirect::CalculerAlternancesCreees(const std::vector<uint32_t>& ACours) {
  for (uint32_t n : ACours) {
    TypeCours x;
    // The record is read back from the table, so the alternation is computed on what the writer
    // really stored and not on the model it was given. A course whose alternation is already right
    // is not written again.
    LireCours(n, x);
    const uint32_t a = FBase->RequetesAlternance()->AlternanceDuCours(x);
    if (a != x.NumeroAlternance) {
      x.NumeroAlternance = a;
      DoModifierCours(n, x);
    }
  }
}

// In a caller's transaction: the relations written straight, a group's
// components with it.
void TServiceCoursDirect::CreerRelationsCreees(const std::vector<uint32_t>& ACours,
                                               TypeGenreRessource AGenre,
                                               std::span<const uint32_t> ARessources,
                                               const TypeDomaine& ADomaine) {
  // Writes one relation for each pair of course and resource: 2 courses and 3 classes give 6
  // relations. A refusal by the writer comes out as ERessourceRefuseeDansCours, and undoing the
  // relations already written is left to the transaction or level around this call.
  try {
    for (uint32_t n : ACours)
      for (uint32_t res : ARessources) {
        TypeRelationCoursRessource x;
        FBase->XiRelationCoursRessource()->ValeursParDefaut(x);
        x.NumeroCours = n;
        x.GenreRessource = AGenre;
        x.NumeroRessource = res;
        x.DomaineRelation = ADomaine;
        DoCreerRelationCoursRessource(x);
        if (AGenre != TypeGenreRessource::Groupe) continue;
        for (const TypeGenreRessourceEtNumero& g :
             FBase->XiRelationGroupeComposante()->ListeComposantesDuGroupe(res)) {
          // A component takes the course and the weeks of its group's relation, and only the kind
          // and number of the resource change. A group with 2 components thus gives 3 relations in
          // each course.
          TypeRelationCoursRessource y = x;
          y.GenreRessource = g.Genre;
          y.NumeroRessource = g.Numero;
          DoCreerRelationCoursRessource(y);
        }
      }
  } catch (const EExceptionSerialisable&) {
    throw ERessourceRefuseeDansCours(Charger(RS_CreationSimulationRefusee));
  }
}

// Without a caller's transaction: the resources added through the facade,
// with its checks.
void TServiceCoursDirect::AjouterRessourcesCreees(const std::vector<uint32_t>& ACours,
                                                  TypeGenreRessource AGenre,
                                                  std::span<const uint32_t> ARessources,
                                                  const TypeDomaine& ADomaine) {
  const std::vector<uint32_t> LRessources(ARessources.begin(), ARessources.end());
  // The facade returns its refusals as a value. They have to be turned into an exception here,
  // inside the transaction of CreerCoursSimples, or the new courses would be committed without the
  // resources asked.
  const TypeRefusMultiple LRefus = ServiceRequis<IServiceCours>(FBase)->ModifierRessources(
      DateEffetVideCreation(), ACours, AGenre, {}, LRessources, ADomaine, {});
  if (!LRefus.empty()) throw ERessourceRefuseeDansCours(Charger(RS_CreationRessourceRefusee));
}

std::vector<uint32_t> TServiceCoursDirect::CreerCoursSimplesAvecPPs(
    uint32_t AMatiere, int32_t ADuree, const TypeDomaine& ADomaine,
    std::span<const uint32_t> AClasses, uint32_t ACalendrier) {
  if (AClasses.empty()) throw EArgumentInvalide(Charger(RS_PPsVide));
  if (AClasses.size() > CoursParAppelMax())
    throw EArgumentInvalide(
        Format(RS_CreationTropDeCours, {int64_t(AClasses.size()), int64_t(CoursParAppelMax())}));
  // One transaction covers the whole list of classes: a refusal on the third one also undoes the
  // courses made for the first two.
  return EnTransactionCreation(FBase, [&] {
    std::vector<uint32_t> r;
    for (uint32_t LClasse : AClasses) {
      const std::vector<uint32_t> LProfs =
          FBase->XiRelationClassePP()->ListerProfesseursPrincipaux(LClasse);
      // A class without a main teacher gets no course and raises no error. The result can
      // therefore be shorter than AClasses, and its positions must not be matched with those of
      // the classes: 3 classes, one of them without a main teacher, give 2 courses.
      if (LProfs.empty()) continue;
      const uint32_t LRessource[] = {LClasse};
      const std::vector<uint32_t> LCrees =
          CreerCoursSimples(1, TypeGenrePeriode::SemaineAB, ADomaine, ADuree, AMatiere, LRessource,
                            TypeGenreRessource::Classe, ACalendrier, false, 0, {});
      if (LCrees.empty()) throw EEtapeRefusee(Charger(RS_PPsCreationRefusee));
      // All the main teachers of the class join the same course, over the same weeks as the class.
      // They are added in a second step because CreerCoursSimples takes resources of a single
      // kind.
      const TypeRefusMultiple LRefus = ServiceRequis<IServiceCours>(FBase)->ModifierRessources(
          DateEffetVideCreation(), LCrees, TypeGenreRessource::Professeur, {}, LProfs, ADomaine,
          {});
      if (!LRefus.empty()) throw EEtapeRefusee(Charger(RS_PPsAjoutRefuse));
      r.insert(r.end(), LCrees.begin(), LCrees.end());
    }
    return r;
  });
}

std::vector<uint32_t> TServiceCoursDirect::CreerCoursImportCoenseignement(
    int32_t ADureeAGenerer, uint32_t AMatiereGenerique, std::span<const uint32_t> AClasses,
    std::span<const uint32_t> AProfs, std::span<const uint32_t> AMatieresPrecisees,
    uint32_t AModalite, const UString& ANomGroupeGEP) {
  if (AClasses.empty() && AProfs.empty()) throw EArgumentInvalide(Charger(RS_CoensVide));
  // The length is cut and checked against the limit before the transaction opens. A length of 0
  // gives no piece, hence no course.
  const std::vector<uint32_t> LLongueurs = DecouperDuree(ADureeAGenerer);
  const TypeDomaine LAnnee = DomaineAnneeCreation();
  return EnTransactionCreation(FBase, [&] {
    std::vector<uint32_t> r;
    for (uint32_t l : LLongueurs) {
      // Each piece is a separate course holding all the classes over the full domain, with
      // calendar 0 so that it is deduced from the first class, or is the first calendar when there
      // is no class.
      const std::vector<uint32_t> LCrees =
          CreerCoursSimples(1, TypeGenrePeriode::SemaineAB, LAnnee, int32_t(l), AMatiereGenerique,
                            AClasses, TypeGenreRessource::Classe, 0, true, 0, {});
      if (LCrees.empty()) throw EEtapeRefusee(Charger(RS_CoensCreationRefusee));
      r.insert(r.end(), LCrees.begin(), LCrees.end());
    }
    // The teachers are added in one call, once all the pieces exist, so that every course of the
    // import gets the whole list.
    if (!AProfs.empty() && !r.empty()) {
      const std::vector<uint32_t> LProfs(AProfs.begin(), AProfs.end());
      if (!ServiceRequis<IServiceCours>(FBase)
               ->ModifierRessources(DateEffetVideCreation(), r, TypeGenreRessource::Professeur, {},
                                    LProfs, LAnnee, {})
               .empty())
        throw EEtapeRefusee(Charger(RS_CoensAjoutRefuse));
    }
    // ModifierModalite answers with its refusals; one is enough to abandon the whole import,
    // courses and teachers included.
    if (!ModifierModalite(r, LAnnee, AModalite).empty())
      throw EEtapeRefusee(Charger(RS_CoensModaliteRefusee));
    // The group name is carried by the relation of the first teacher, in each course.
    // ChercherRelation gives 0 when there is no such relation, and the course is then left without
    // the name.
    if (!ANomGroupeGEP.empty() && !AProfs.empty())
      for (uint32_t n : r)
        if (const uint32_t LRelation = FBase->XiRelationCoursRessource()->ChercherRelation(
                n, TypeGenreRessource::Professeur, AProfs[0]))
          ServiceRequis<IServiceRessourceCoursDirect>(FBase)->ModifierPrecisionDeRelation(
              LRelation, TypePrecisionsRelation{cccNomGroupeRelation}, 0, 0, 0, ANomGroupeGEP);
    // Only the emptiness of AMatieresPrecisees matters here: the courses are marked as co-taught
    // when no precise subject came with the import.
    if (AMatieresPrecisees.empty())
      ModifierCoEnseignementAvecHistorisation(DateEffetVideCreation(), r, LAnnee, true);
    return r;
  });
}

std::vector<uint32_t> TServiceCoursDirect::CreerCoursImportNonCoenseignement(
    uint32_t AMatiere, std::span<const uint32_t> AClasses, std::span<const uint32_t> AProfs,
    std::span<const int32_t> ADurees, uint32_t AModalite, const UString& ANomGroupeGEP) {
  // Teachers and lengths go in pairs by position, so every teacher needs a length. Extra lengths
  // are accepted here, extra teachers are not.
  if (AProfs.size() > ADurees.size()) throw EArgumentInvalide(Charger(RS_NonCoensTropDeProfs));
  if (AClasses.empty() && AProfs.empty()) throw EArgumentInvalide(Charger(RS_NonCoensVide));
  if (ADurees.empty()) throw EArgumentInvalide(Charger(RS_NonCoensSansDuree));
  // Every length cut and counted before anything is created.
  const size_t LTours = std::max<size_t>(1, AProfs.size());
  std::vector<std::vector<uint32_t>> LLongueurs;
  uint64_t LTotal = 0;
  for (size_t i = 0; i < LTours; ++i) {
    LLongueurs.push_back(DecouperDuree(ADurees[i]));
    // DecouperDuree limits each length on its own, so the sum has to be limited here. With days of
    // 10 places and the lengths 15 and 10, the pieces are {10, 5} and {10}, and the total is 3.
    LTotal += LLongueurs.back().size();
    if (LTotal > CoursParAppelMax())
      throw EArgumentInvalide(
          Format(RS_CreationTropDeCours, {int64_t(LTotal), int64_t(CoursParAppelMax())}));
  }
  const TypeDomaine LAnnee = DomaineAnneeCreation();
  return EnTransactionCreation(FBase, [&] {
    std::vector<uint32_t> r;
    for (size_t i = 0; i < LTours; ++i)
      for (uint32_t l : LLongueurs[i]) {
        const std::vector<uint32_t> LCrees =
            CreerCoursSimples(1, TypeGenrePeriode::SemaineAB, LAnnee, int32_t(l), AMatiere,
                              AClasses, TypeGenreRessource::Classe, 0, true, 0, {});
        if (LCrees.empty()) throw EEtapeRefusee(Charger(RS_NonCoensCreationRefusee));
        const uint32_t n = LCrees.front();
        r.push_back(n);
        // Without teachers, neither the teacher nor the group name below applies, and AProfs[i]
        // would read outside the list.
        if (AProfs.empty()) continue;
        // Unlike the co-teaching import, each course gets the one teacher paired with its length.
        // With the lengths 15 and 10 and days of 10 places, the first teacher has two courses and
        // the second has one.
        if (!ServiceRequis<IServiceCours>(FBase)
                 ->ModifierRessourceCours(n, TypeGenreRessource::Professeur, 0, AProfs[i], LAnnee,
                                          {})
                 .EstVide())
          throw EEtapeRefusee(Charger(RS_NonCoensAjoutRefuse));
        if (ANomGroupeGEP.empty()) continue;
        if (const uint32_t LRelation = FBase->XiRelationCoursRessource()->ChercherRelation(
                n, TypeGenreRessource::Professeur, AProfs[i]))
          ServiceRequis<IServiceRessourceCoursDirect>(FBase)->ModifierPrecisionDeRelation(
              LRelation, TypePrecisionsRelation{cccNomGroupeRelation}, 0, 0, 0, ANomGroupeGEP);
      }
    // The modality is set once, on all the courses of the import; a refusal undoes them all.
    if (!ModifierModalite(r, LAnnee, AModalite).empty())
      throw EEtapeRefusee(Charger(RS_NonCoensModaliteRefusee));
    return r;
  });
}

uint32_t TServiceCoursDirect::CreerFils(const TypeDateEffet& ADateEffet, uint32_t ACoursPere,
                                        const TypeGenrePeriode& AQuinzaine, uint32_t APlaceRelative,
                                        uint32_t ADuree, uint32_t AMatiere, uint32_t AAlternance,
                                        uint32_t APonderation) {
  TypeCours LPere;
  // First reading, used to check the request before any transaction. The father is read again once
  // its history has been written.
  LireCours(ACoursPere, LPere);
  TCustomXi::VerifierArticleExiste(FBase->XiMatiere(), AMatiere, true);
  TCustomXi::VerifierArticleExiste(FBase->XiAlternance(), AAlternance, true);
  TCustomXi::VerifierArticleExiste(FBase->XiPonderation(), APonderation, true);
  if (LPere.Parente == TypeParenteCours::CoursFils) throw EArgumentInvalide(Charger(RS_FilsDeFils));
  // The son's place counts from the start of its father, beginning at 0: in a father of length 4,
  // the places 0 to 3 are accepted.
  if (APlaceRelative >= LPere.Duree) throw EArgumentInvalide(Charger(RS_FilsApresFinPere));
  uint32_t LDuree = ADuree;
  // A length of 0 means "up to the end of the father": in a father of length 4, a son at place 1
  // gets 3. A length given is added in 64 bits, because a very large one would wrap in 32 bits and
  // pass the test.
  if (LDuree == 0)
    LDuree = LPere.Duree - APlaceRelative;
  else if (uint64_t(APlaceRelative) + LDuree > LPere.Duree)
    throw EArgumentInvalide(Charger(RS_FilsFinitApresPere));
  if (AQuinzaine == TypeGenrePeriode::SemaineQ && LPere.Periode == TypeGenrePeriode::SemaineAB)
    throw EArgumentInvalide(Charger(RS_FilsSemaineQ));

  // The history belongs to the son's transaction: a refused creation must
  // not keep it.
  return EnTransactionCreation(FBase, [&] {
    HistoriserStd(ACoursPere, ADateEffet, DomaineAnneeCreation());
    LireCours(ACoursPere, LPere);
    // Kept in a variable because Parente changes just below, while the transfer at the end still
    // needs to know that this son is the first one.
    const bool LEtaitSimple = LPere.Parente == TypeParenteCours::CoursSimple;
    // The first son turns a simple course into a father. A course that is already a father skips
    // this block and simply receives one more son.
    if (LEtaitSimple) {
      LPere.Parente = TypeParenteCours::CoursPere;
      LPere.ModeRepartition = TypeModeRepartition::Personnalise;
      LPere.ModeRepartitionReel = TypeModeRepartition::Personnalise;
      DoModifierCours(ACoursPere, LPere);
      std::vector<uint32_t> LSessions;
      TXiCoursGenantSession* s = FBase->XiCoursGenantSession();
      // The numbers are gathered first and the deletion comes after the loop, so the table is not
      // changed while it is being walked.
      for (uint32_t n : *s)
        if (const TypeCoursGenantSession* e = s->TrouverArticle(n);
            e && e->NumeroCours == ACoursPere)
          LSessions.push_back(n);
      if (!LSessions.empty())
        ServiceRequis<IServiceCoursGenantSession>(FBase)->SupprimerTableau(LSessions,
                                                                           OOT_AnnulerSiErreur);
      // Read once more, so that the son is copied from the father as it stands after the change of
      // kind and the removal of its sessions.
      LireCours(ACoursPere, LPere);
    }
    // The son starts as a copy of its father and changes only what sets it apart. A subject,
    // alternation or weighting of 0 means that the father's is kept.
    TypeCours f = LPere;
    // A son is not left to choose its fortnight: SemaineQ becomes SemaineA. This comes up only
    // under a father that is not in SemaineAB, as the other case was refused above.
    f.Periode = AQuinzaine == TypeGenrePeriode::SemaineQ ? TypeGenrePeriode::SemaineA : AQuinzaine;
    f.Place = APlaceRelative;
    f.Duree = LDuree;
    f.ModeRepartition = TypeModeRepartition::Aucun;
    f.ModeRepartitionReel = TypeModeRepartition::Aucun;
    f.Parente = TypeParenteCours::CoursFils;
    f.InfosCours.Exclure(0);
    f.EstExtrait = false;
    if (AMatiere != 0) f.NumeroMatiere = AMatiere;
    if (AAlternance != 0) f.NumeroAlternance = AAlternance;
    if (APonderation != 0) f.NumeroPonderation = APonderation;
    f.IdentifiantCours = 0;
    f.NumeroCoursPere = ACoursPere;
    // The father's alternation is valid for the son only if both have the same period. A son asked
    // in SemaineQ under a father in SemaineQ is stored in SemaineA, so its alternation is computed
    // again, unless the caller gave one.
    if (AAlternance == 0 && f.Periode != LPere.Periode)
      f.NumeroAlternance = FBase->RequetesAlternance()->AlternanceDuCours(f);
    const uint32_t LFils = DoCreerCours(f);
    // Done for the first son only, and after its creation, since the transfer needs its number.
    if (LEtaitSimple)
      ServiceRequis<IServiceSubstitutDirect>(FBase)->TransfererAmenagementsCours(
          ACoursPere, LFils, DomaineAnneeCreation(), cTransfertPereVers1erFils);
    return LFils;
  });
}

std::vector<uint32_t> TServiceCoursDirect::Dupliquer(
    std::span<const uint32_t> AListeCoursModeles, uint32_t ACoursPereDuplicata,
    const TypeDomaineHebdomadaire& ADomainePotentielDuplicata, int32_t ADuree,
    const TypeModeDuplicationCours& AMode) {
  // The result follows the order of the models and holds 0 for one that was not duplicated: the
  // models 5, 8 and 9, with 8 refused, give {a, 0, b}. Each model has its own transaction in
  // DupliquerModele, so a 0 does not undo the duplicates made before it.
  std::vector<uint32_t> r;
  const TypeDomaine D = ADomainePotentielDuplicata;
  if (D.EstVide()) throw EDomaineRefusePourCours(Charger(RS_DuplicationDomaineVide));
  if (ADuree < 0) throw EArgumentInvalide(Format(RS_CreationDureeNegative, {int64_t(ADuree)}));
  if (AListeCoursModeles.size() > CoursParAppelMax())
    throw EArgumentInvalide(Format(
        RS_CreationTropDeCours, {int64_t(AListeCoursModeles.size()), int64_t(CoursParAppelMax())}));
  // Holds for the whole list. The calls made for the sons of a father open their own guard on top
  // of this one, which works because the guard counts instead of switching a flag.
  TSuspensionCompactageCreation LSuspension(FBase);
  // A local copy passed by reference: DupliquerModele may fill it with the father of a model, and
  // it then serves for the models that follow in the list.
  uint32_t LPere = ACoursPereDuplicata;
  for (uint32_t m : AListeCoursModeles) r.push_back(DupliquerModele(m, LPere, D, ADuree, AMode));
  return r;
}

uint32_t TServiceCoursDirect::DupliquerModele(uint32_t AModele, uint32_t& ACoursPere,
                                              const TypeDomaine& D, int32_t ADuree,
                                              TypeModeDuplicationCours AMode) {
  TypeCours M;
  if (!TrouverCours(AModele, M)) return 0;
  // The historical split works on historical courses only, and every other mode on normal ones. A
  // model of the wrong status gives 0, not an exception.
  const TypeStatutCours LStatutAttendu = AMode == dupFractionnementHistorique
                                             ? TypeStatutCours::EnseignementHistorique
                                             : TypeStatutCours::EnseignementNormal;
  if (M.StatutCours != LStatutAttendu) return 0;
  // A son needs a father to hang under. When the caller names none, only
  // dupCreerSurModeleAccepterFils goes on, and the duplicate joins the father of its model.
  if (M.Parente == TypeParenteCours::CoursFils && ACoursPere == 0) {
    if (AMode != dupCreerSurModeleAccepterFils) return 0;
    ACoursPere = M.NumeroCoursPere;
  }
  const TypeDomaine W = SemainesDuplicata(AModele, M, D, AMode);
  if (W.EstVide()) return 0;
  // Opened by hand, not through EnTransactionCreation, because a refusal must come back as 0 after
  // the rollback instead of being raised to the caller.
  IPtr<ITransactionBase> t = FBase->DebuterTransaction(0);
  try {
    bool LAlternance = false;
    TypeCours d = RecordDuplicata(M, W, ADuree, AMode, ACoursPere, LAlternance);
    // The duplicate must be stored before the copies below, which all need its number.
    const uint32_t LDuplicata = DoCreerCours(d);
    CopierRelationsDuplicata(AModele, LDuplicata, W, AMode);
    // A plain split copies the national services of the model. In the other modes, a duplicate
    // that is not a son has its group name checked instead, which must follow the copy of the
    // relations that hold it.
    if (AMode == dupFractionnement)
      CopierServicesGEPDuplicata(AModele, LDuplicata);
    else if (d.Parente != TypeParenteCours::CoursFils)
      AccorderNomGroupeGEP(LDuplicata);
    CopierAnnexesDuplicata(AModele, LDuplicata);
    // Done after the copy of the relations and on the record read back. The change goes through
    // ModifierAlternance, and its refusal abandons the duplicate.
    if (LAlternance) {
      TypeCours x;
      LireCours(LDuplicata, x);
      const uint32_t LCours[] = {LDuplicata};
      if (!ModifierAlternance(LCours, W, FBase->RequetesAlternance()->AlternanceDuCours(x)).empty())
        throw EEtapeRefusee(Charger(RS_DuplicataAlternance));
    }
    if (M.Parente != TypeParenteCours::CoursPere && AMode != dupCreerSurModele &&
        AMode != dupDupliquerEnSimple)
      CopierMemosDuplicata(AModele, LDuplicata, W);
    if (M.Parente == TypeParenteCours::CoursPere && AMode != dupDupliquerEnSimple) {
      const std::vector<uint32_t> LSons = FBase->XiCours()->ListerCoursFils(AModele);
      // The sons are duplicated by the same path, under the new father and within its weeks. The
      // length 0 lets each son keep its own length, whatever length was asked for the father.
      const std::vector<uint32_t> LDuplicatas = Dupliquer(LSons, LDuplicata, W, 0, AMode);
      // One son left out is enough to abandon the father too, a son whose weeks come out empty
      // included: a father is duplicated with all its sons or not at all.
      if (std::find(LDuplicatas.begin(), LDuplicatas.end(), 0u) != LDuplicatas.end())
        throw EEtapeRefusee(Charger(RS_DuplicataFils));
    }
    t->Commit();
    return LDuplicata;
  } catch (const EExceptionSerialisable&) {
    // A refusal known to the application becomes the answer 0 once everything written for this
    // model is undone. Other exceptions are undone in the same way, then raised again.
    t->Rollback();
    return 0;
  } catch (...) {
    t->Rollback();
    throw;
  }
}

// The duplicate's potential weeks: for a split, the weeks asked to whole
// periods (within the model's); for a historical split, the weeks asked
// (within the model's); otherwise the weeks asked less the closed weeks of
// the model's calendar. None: no duplicate.
TypeDomaine TServiceCoursDirect::SemainesDuplicata(uint32_t AModele, const TypeCours& M,
                                                   const TypeDomaine& D,
                                                   TypeModeDuplicationCours AMode) {
  if (AMode == dupFractionnement || AMode == dupFractionnementAvecDepose) {
    // For domains, <= means "contained in": a split that asks for a week outside the model's
    // potential weeks gives an empty domain, and so no duplicate.
    if (!(D <= M.DomainePotentiel)) return {};
    TypeDomaine W;
    FBase->RequetesDomaines()->DomainePeriodesRecouvrantes(D, M.NumeroCalendrier, W);
    // When no period covers the weeks asked, they are used as they are, so an empty answer here
    // does not prevent the split.
    return W.EstVide() ? D : W;
  }
  if (AMode == dupFractionnementHistorique) return D <= M.DomainePotentiel ? D : TypeDomaine();
  TypeDomaine LClotures;
  SemainesClotureesCours(AModele, LClotures);
  // If the weeks 10 to 14 are asked and week 12 is closed, the duplicate gets 10, 11, 13 and 14.
  return D - LClotures;
}

// The duplicate's record: a split keeps the model's place over the weeks,
// any other duplicate is extracted and off the grid (a course in a
// fortnight left to choose). AAlternance: the duplicate's alternation is
// to be computed again.
TypeCours TServiceCoursDirect::RecordDuplicata(const TypeCours& M, const TypeDomaine& W,
                                               int32_t ADuree, TypeModeDuplicationCours AMode,
                                               uint32_t ACoursPere, bool& AAlternance) const {
  const bool LFils = M.Parente == TypeParenteCours::CoursFils;
  // The alternation depends on the weeks, so it holds as long as the duplicate keeps exactly those
  // of the model. Historical courses are left with theirs.
  AAlternance = !(W == M.DomainePotentiel) && M.StatutCours == TypeStatutCours::EnseignementNormal;
  TypeCours d = M;
  d.DomainePotentiel = W;
  if (AMode == dupFractionnement || AMode == dupFractionnementAvecDepose ||
      AMode == dupFractionnementHistorique) {
    // The split stays placed only on the weeks it shares with the model's placement. A model
    // placed on weeks 1 to 10 and split over 8 to 15 gives a piece placed on 8 to 10.
    d.DomaineCours = M.DomaineCours * W;
  } else {
    d.EstExtrait = true;
    // The place of a son is relative to its father, as CreerFils writes it, so it remains valid
    // under the new father and is kept.
    if (!LFils) d.Place = FBase->ParametresGrille()->GetPlacesParSemaine();
    d.Etat = TypeEtatCours::APoser;
    d.VerrouJaune = false;
    d.DomaineCours = TypeDomaine();
    // A model fixed in SemaineA gives a duplicate in SemaineQ. Its automatic alternation was
    // worked out for that fortnight, so it is computed again even if the weeks are the same.
    if (M.Periode != TypeGenrePeriode::SemaineAB && !LFils) {
      d.Periode = TypeGenrePeriode::SemaineQ;
      if (M.Periode != TypeGenrePeriode::SemaineQ && M.AlternanceAutomatique) AAlternance = true;
    }
  }
  if (ADuree != 0) d.Duree = uint32_t(ADuree);
  d.RaisonEchec = TypeRaisonEchec{};
  if (AMode != dupCreerSurModeleAccepterFils) d.IdentifiantCours = 0;
  // Concerns the splits alone, as the other duplicates have just been set to APoser. A model
  // placed on weeks 1 to 10 and split over 15 to 20 keeps no placed week and is refused, except in
  // the mode dupFractionnementAvecDepose.
  if (AMode != dupFractionnementAvecDepose && d.DomaineCours.EstVide() && EstPlaceCreation(d.Etat))
    throw EEtapeRefusee(Charger(RS_DuplicataPlaceVide));
  // Must come before the next assignment, which reads Parente: a duplicate made simple then gets
  // no father, even when its model was a son.
  if (AMode == dupDupliquerEnSimple) d.Parente = TypeParenteCours::CoursSimple;
  // A son hangs under the duplicates' father; any other course is its
  // own root (the writer sets it).
  d.NumeroCoursPere = d.Parente == TypeParenteCours::CoursFils ? ACoursPere : 0;
  return d;
}

// The model's relations over the duplicate's weeks (rooms left out on
// request), each with its precision entries.
void TServiceCoursDirect::CopierRelationsDuplicata(uint32_t AModele, uint32_t ADuplicata,
                                                   const TypeDomaine& W,
                                                   TypeModeDuplicationCours AMode) {
  TXiRelationCoursRessource* LRelations = FBase->XiRelationCoursRessource();
  for (uint32_t n : LRelations->ListerRelationsDuCours(AModele)) {
    TypeRelationCoursRessource x;
    LRelations->LireExistant(n, x);
    if (AMode == dupCreerSurModeleSansLesSalles && x.GenreRessource == TypeGenreRessource::Salle)
      continue;
    // A resource present on part of the weeks only follows where it overlaps the duplicate. A
    // teacher on weeks 1 to 5 is not copied into a duplicate on weeks 8 to 15.
    x.DomaineRelation = x.DomaineRelation * W;
    if (x.DomaineRelation.EstVide()) continue;
    x.NumeroCours = ADuplicata;
    // The number returned by the writer links the copied precision entries to the new relation,
    // while n still designates the relation of the model.
    CopierSaisiesPrecision(n, DoCreerRelationCoursRessource(x));
  }
}

// A split piece keeps the model's national services.
void TServiceCoursDirect::CopierServicesGEPDuplicata(uint32_t AModele, uint32_t ADuplicata) {
  const std::vector<uint32_t> LGEP = FBase->XiRelationCoursServiceGEP()->ListerParCours(AModele);
  // The service is asked for only when there is something to copy, so an ordinary course does not
  // depend on its presence. The precision entries and the memos follow the same rule.
  if (LGEP.empty()) return;
  IPtr<IServiceRelationCoursServiceGEP> s = ServiceRequis<IServiceRelationCoursServiceGEP>(FBase);
  for (uint32_t g : LGEP) {
    uint32_t LCree = 0;
    s->Creer(ADuplicata, FBase->XiRelationCoursServiceGEP()->Article(g).NumeroServiceGEP, LCree);
  }
}

void TServiceCoursDirect::CopierSaisiesPrecision(uint32_t ARelationModele, uint32_t ARelation) {
  TXiSaisiePrecision* t = FBase->XiSaisiePrecision();
  const std::vector<uint32_t> LSaisies = t->ListerParRelationCoursRessource(ARelationModele);
  if (LSaisies.empty()) return;
  IPtr<IServiceSaisiePrecision> s = ServiceRequis<IServiceSaisiePrecision>(FBase);
  for (uint32_t n : LSaisies) {
    TypeSaisiePrecision x;
    t->LireExistant(n, x);
    // The entry is a copy of the model's, so its own number is cleared and its link moved to the
    // new relation before it is created.
    x.Ident = 0;
    x.NumeroRelationCoursRessource = ARelation;
    uint32_t LCree = 0;
    s->CreerSurModele(x, LCree);
  }
}

void TServiceCoursDirect::CopierAnnexesDuplicata(uint32_t AModele, uint32_t ADuplicata) {
  // The availability service is required only if the model has entries of its own.
  if (!FBase->XiDisponibilite()
           ->ListerDisponibilitesDArticle(AModele, TypeGenreArticleDispo::GA_Cours)
           .empty())
    ServiceRequis<IServiceDisponibilite>(FBase)->CopierArticle(
        TypeGenreArticleDispo::GA_Cours, AModele, ADuplicata, OOT_ContinuerSiErreur);
  // The family relations have no index by element: the service finds them
  // itself when it is there; without it, a model filed in a family is
  // refused rather than copied without them.
  IPtr<IServiceRelationFamille> LFamilles = ServiceRecense<IServiceRelationFamille>(FBase);
  if (!LFamilles) {
    TXiRelationFamille* t = FBase->XiRelationFamille();
    // The walk over the whole table happens only when the service is absent. A model found in a
    // family then makes ServiceRequis fail, and a model found in none leaves without error.
    for (uint32_t n : *t)
      if (const TypeRelationFamille* f = t->TrouverArticle(n);
          f && f->GenreFamilleElement == FAM_Cours && f->NumeroElement == AModele)
        LFamilles = ServiceRequis<IServiceRelationFamille>(FBase);
    if (!LFamilles) return;
  }
  LFamilles->CopierArticles(FAM_Cours, AModele, ADuplicata, OOT_ContinuerSiErreur);
}

void TServiceCoursDirect::CopierMemosDuplicata(uint32_t AModele, uint32_t ADuplicata,
                                               const TypeDomaine& W) {
  TXiMemoCours* t = FBase->XiMemoCours();
  const std::vector<uint32_t> LMemos = t->ListerMemosDuCoursSurDomaine(AModele, W);
  if (LMemos.empty()) return;
  IPtr<IServiceMemoCours> s = ServiceRequis<IServiceMemoCours>(FBase);
  for (uint32_t n : LMemos) {
    // A copy: the creations of Affecter may move the table's rows.
    const TypeMemoCours m = t->Article(n);
    // Each memo is cut to the weeks of the duplicate: a memo on weeks 5 to 12 copied into a
    // duplicate on weeks 8 to 15 covers 8 to 12.
    s->Affecter(ADuplicata, m.Domaine * W, m.Libelle);
  }
}

void TServiceCoursDirect::AccorderNomGroupeGEP(uint32_t ACours) {
  TXiRelationCoursRessource* t = FBase->XiRelationCoursRessource();
  const std::vector<uint32_t> LRelations = t->ListerRelationsDuCours(ACours);
  // The group name came with the copied relation. It is looked at only when the course has exactly
  // one relation; with none or several, the names stay as copied.
  if (LRelations.size() != 1) return;
  TypeRelationCoursRessource x;
  t->LireExistant(LRelations[0], x);
  if (x.NomGroupe.empty()) return;
  const UString LNom = FBase->RequetesServiceGEP()->NomGroupeGEPDeCours(ACours);
  // The name is kept if it is the one the queries give for this course. An empty answer counts as
  // a mismatch, and the copied name is cleared.
  if (!LNom.empty() && LNom == x.NomGroupe) return;
  x.NomGroupe.clear();
  DoModifierRelationCoursRessource(LRelations[0], x);
}

}  // namespace tessaron
