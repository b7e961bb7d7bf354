/*
 * Divides a course into lessons, created as its sons, each joining one teacher precision to one
 * group precision. CreerSeancesCours copies its arguments into a TInfos_GenerateurSeances, checks
 * them, computes weeks and lessons, and hands over to CreerSeances, which frees the root, creates
 * the sons with their resources and puts the root back. That object carries the state between
 * steps: lists of parts, groups and sons are filled on the way and read by position, so their
 * order matters. CalculerSeances reads no table and runs once for checking and once for building.
 * The public methods own the transactions; leaving before Terminer gives up the writes.
 */
#include "school/courses/ImplServiceSco_CoursComplexe.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "database/ServiceBaseXi.h"
#include "database/XiCourant.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/base/InfosCorvalis.h"
#include "school/base/NommageParties.h"
#include "school/base/ServicesAssociation.h"
#include "school/base/ServicesInscrits.h"
#include "school/courses/OutilsRessourcesCours.h"
#include "school/interfaces/core/ExceptionsServicesSco.h"
#include "school/interfaces/settings/ServiceSco_ParametresConfiguration.h"
#include "school/interfaces/structure/ServiceSco_GestionGroupe.h"
#include "school/interfaces/structure/ServiceSco_Groupe.h"
#include "school/interfaces/structure/ServiceSco_PartieDeClasse.h"
#include "school/interfaces/structure/ServiceSco_Partition.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/interfaces/timetable/ServiceSco_SubstitutDirect.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "school/model/settings/ParametresRessources.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/timetable/RequetesAbsenceRessource.h"
#include "school/queries/timetable/RequetesCours.h"
#include "service/base/SerialisateurNumeroArticle.h"
#include "valeurs/AssociationCardinalDomaine.h"

namespace tessaron {

namespace cours_complexe {
namespace {

TS_RESOURCESTRING(RS_PrecisionsIncoherentes, u"Les précisions de ce cours sont incohérentes.");
TS_RESOURCESTRING(RS_CoursARepartirInexistant, u"Le cours à répartir n'existe plus.");
TS_RESOURCESTRING(RS_ModeIncoherent, u"Mode de répartition incohérent");
TS_RESOURCESTRING(RS_QuinzaineSurQuinzaine,
                  u"Le mode de répartition \"standard quinzaine\" ne peut pas être affecté à un "
                  u"cours en quinzaine.");
TS_RESOURCESTRING(
    RS_QuinzaineDeuxProfs,
    u"Le mode de répartition \"Standard quinzaine\" ne peut être affecté qu'à des cours ayant "
    u"obligatoirement 2 professeurs.");
TS_RESOURCESTRING(
    RS_DureeInsuffisante,
    u"La durée du cours est insuffisante pour le mode de répartition \"Alterner les groupes\".");
TS_RESOURCESTRING(
    RS_DepersonnalisationSuperposition,
    u"La dépersonnalisation de ce cours engendre une superposition.\r\nVous devez dépositionner le "
    u"cours avant de le dépersonnaliser.");
TS_RESOURCESTRING(
    RS_Anomalies,
    u"Des anomalies ont été détectées sur votre base de données.\r\nVeuillez contactez le service "
    u"d'assistance d'Corvalis.");
TS_RESOURCESTRING(RS_IncompatibleGAEV,
                  u"Les précisions ne sont pas compatibles avec l'accompagnement personnalisé.");
TS_RESOURCESTRING(RS_ModeImpossible, u"Ce mode de répartition n'est pas possible pour ce cours");

// Any code but CODE_REFUS_OK.
bool EstRefuse(const TypeRefus& ARefus) {
  // Exclure changes the set, hence the copy. An empty set and a set holding only CODE_REFUS_OK
  // both count as accepted.
  TypeRefus r = ARefus;
  r.Exclure(CODE_REFUS_OK);
  return !r.EstVide();
}
bool EstRefuse(const TypeRefusMultiple& ARefus) {
  // A code listed without any refused index refused nothing, so it does not count.
  for (const TypeRefusUnCode& r : ARefus)
    if (r.CodeRefus != CODE_REFUS_OK && !r.IndicesRefuses.empty()) return true;
  return false;
}

// The anomalies text ends with the support's address of the school server
// product, a setting of the maker's record.
UString TexteAnomaliesCoursComplexe() {
  return Charger(RS_Anomalies) + u"\r\n" + InfosCorvalis().AdresseMailSAV[PCV_KIV];
}

// Even positions fall in week A and odd ones in week B, so two consecutive lessons of a list cover
// the fortnight.
TypeGenrePeriode AOuBParParite(int32_t i) {
  return i % 2 ? TypeGenrePeriode::SemaineB : TypeGenrePeriode::SemaineA;
}

// Runs its action when it goes, whatever ended the scope; an exception of
// the action while another one passes is dropped.
class TALaFin {
 public:
  explicit TALaFin(std::function<void()> AAction) : FAction(std::move(AAction)) {}
  // Destructors are noexcept by default; without this specification, an action that throws on a
  // normal exit would end the program instead of reaching the caller.
  ~TALaFin() noexcept(false) {
    // The count is compared with the one taken at construction, not with zero, so a guard built
    // while another exception is already passing still recognises its own case. Built at 0 and
    // left by an exception, it sees 1 > 0 and swallows what the action throws, since a second
    // exception leaving during unwinding would terminate.
    if (std::uncaught_exceptions() > FExceptions) {
      try {
        FAction();
      } catch (...) {
      }
    } else {
      FAction();
    }
  }
  // A copy would run the action a second time.
  TALaFin(const TALaFin&) = delete;
  TALaFin& operator=(const TALaFin&) = delete;

 private:
  std::function<void()> FAction;
  // Read when the guard is built; the destructor needs this starting point.
  int FExceptions = std::uncaught_exceptions();
};

bool GenreAutomatique(TypeGenreGenerationAutomatiquePartie AGenre) {
  return AGenre == GAPDedoublement || AGenre == GAPUnTiersDeuxTiers || AGenre == GAPFillesGarcons ||
         AGenre == GAPDedoublementManuel;
}

template <class E>
bool EnumereValide(E AValeur) {
  // The cast turns a negative value into a very large one, so a single comparison covers both
  // ends. It holds for enumerators numbered from 0 without gaps.
  return size_t(AValeur) < NombreValeursEnum<E>();
}

// Nothing or an existing record.
bool NulOuExiste(const TXiClientServeur_* ATable, uint32_t ANumero) {
  // For optional references: 0 means none and passes even without a table, while any other number
  // needs a table that holds it.
  return ANumero == 0 || (ATable && ATable->ArticleExiste(ANumero));
}
// For compulsory references: here 0 is refused.
bool Existe(const TXiClientServeur_* ATable, uint32_t ANumero) {
  return ANumero != 0 && ATable && ATable->ArticleExiste(ANumero);
}

// The parameters of CreerSeancesCours, taken over whole before anything is
// read.
TInfos_GenerateurSeances InfosDeGeneration(uint32_t ANoCoursRacine, const TypeDomaine& ADomaine,
                                           TypeModeRepartitionCours AMode,
                                           std::span<const TypeInfoPartition> APartitionsACreer,
                                           std::span<const TypeInfoPartie> APartiesACreerMat,
                                           std::span<const TypeInfoPartie> APartiesACreerSaufMat,
                                           const TypeRecNumerosRessourcesParGenre& ARessEleves,
                                           std::span<const TypePrecisionProf> APrecisionsProf,
                                           std::span<const TypePrecisionGroupe> APrecisionsGroupe) {
  TInfoGenerationSeances::TInfoPartitionDynArray LPartitions;
  for (const TypeInfoPartition& p : APartitionsACreer)
    LPartitions.push_back({p.NoClasse, p.Genre, p.NomTmp, p.GAEV});
  TInfoGenerationSeances::TInfoPartieDynArray LParties;
  // The two arrays are joined in this order, and the group precisions refer to parts by their
  // position in the result. With two parts in the first array and three in the second, Ref 2 names
  // the first part of the second array. Swapping the arrays would shift those references.
  for (auto LTableau : {APartiesACreerMat, APartiesACreerSaufMat})
    for (const TypeInfoPartie& p : LTableau)
      LParties.push_back(
          {p.PrefixePartie, p.NoClasseMere, p.NoPartition, p.GenreAuto, p.ValeurAuto});
  TInfoGenerationSeances::TRessElevesDynArray LRess;
  // This order of genres fixes the positions that an entity marked Existe refers to. With one
  // teacher and two groups, position 0 is the teacher and positions 1 and 2 are the groups. The
  // caller's references must follow the same order.
  for (TypeGenreRessource g :
       {TypeGenreRessource::Professeur, TypeGenreRessource::Groupe, TypeGenreRessource::Classe,
        TypeGenreRessource::PartieDivision, TypeGenreRessource::Salle})
    for (uint32_t n : ARessEleves.Numeros(g)) LRess.push_back(CreerGenreRessourceEtNumero(g, n));
  TInfoGenerationSeances::TPrecisionProfDynArray LProfs;
  for (const TypePrecisionProf& p : APrecisionsProf)
    LProfs.push_back({p.NoProf, p.NoMatiere, p.NoAlternance, p.NoPonderation, p.Salles});
  TInfoGenerationSeances::TPrecisionGroupeDynArray LGroupes;
  for (const TypePrecisionGroupe& g : APrecisionsGroupe) {
    TInfoGenerationSeances::TypePrecisionGroupe q{g.NomGroupePrecise, g.GroupeReutilise, {}};
    for (const TypeEntiteEleves& e : g.LstEleves) q.LstEleves.push_back({e.Existe, e.Ref});
    LGroupes.push_back(std::move(q));
  }
  return TInfos_GenerateurSeances(ANoCoursRacine, ADomaine, AMode, std::move(LPartitions),
                                  std::move(LParties), std::move(LRess), std::move(LProfs),
                                  std::move(LGroupes));
}

}  // namespace
}  // namespace cours_complexe

// --- Parameters and lessons

void TInfos_GenerateurSeances::Clear() {
  // The results of a generation are emptied along with its parameters, so no number from an
  // earlier run remains to be read by position.
  TInfoGenerationSeances::Clear();
  Seances.clear();
  LstPartiesCreees.clear();
  LstGroupesUtilises.clear();
  LstCoursFils.clear();
}

std::vector<TypeSeance> CalculerSeances(TypeModeRepartitionCours AMode, uint32_t ADuree,
                                        TypeGenrePeriode APeriode, int32_t ANbGroupes,
                                        int32_t ANbPrecisionsProf, int32_t ANbRessEleves) {
  using cours_complexe::AOuBParParite;
  // Each lesson is given as teacher index, group index, period, start within the root and
  // duration. The indexes are not checked against the arrays here: SeancesCoherentes does that on
  // the result, before anything is written.
  const uint32_t D = ADuree;
  // Negative counts become 0, which makes the loops below produce no lesson.
  const int32_t G = std::max(ANbGroupes, 0);
  const int32_t NP = std::max(ANbPrecisionsProf, 0);
  std::vector<TypeSeance> r;
  // Two lessons per AN, teacher i div 2 meeting both groups in turn.
  auto LQuinzaines = [&](int32_t AN) {
    // For AN = 2 this gives teacher 0 with group 0 in week A and group 1 in week B, then teacher 1
    // with group 1 in A and group 0 in B. The formula fits two teachers at most: with AN = 3, i =
    // 4 gives group -1, which SeancesCoherentes refuses.
    for (int32_t i = 0; i < 2 * AN; ++i)
      r.push_back({i / 2, i < 2 ? i : 3 - i, AOuBParParite(i), 0, D});
  };
  switch (AMode) {
    case rModeRepartitionQuelconque:
      break;
    case rModeRepartitionStd:
    case rModeRepartitionStdPermutable:
      // A single teacher precision gives one lesson with the first group. Otherwise lesson i joins
      // teacher i to group i, one per group; more groups than teachers yields an index that
      // SeancesCoherentes refuses.
      if (NP == 1)
        r.push_back({0, 0, APeriode, 0, D});
      else
        for (int32_t i = 0; i < G; ++i) r.push_back({i, i, APeriode, 0, D});
      break;
    case rModeRepartitionQuinzaines:
      LQuinzaines(NP);
      break;
    case rModeRepartitionAlternance:
      if (NP == 1) {
        // The second half takes the odd unit: a duration of 5 is cut into 2 and then 3, so the
        // whole course stays covered.
        r.push_back({0, 0, APeriode, 0, D / 2});
        r.push_back({0, 1, APeriode, D / 2, D - D / 2});
      } else {
        // A rotation in G slots: teacher t meets group (t + k) mod G in slot k, so no group is
        // with two teachers at once. With three groups, slot 1 gives groups 1, 2 and 0 to teachers
        // 0, 1 and 2.
        for (int32_t i = 0; i < G * G; ++i) {
          const int32_t t = i / G, k = i % G;
          uint32_t LDebut = 0, LDuree = D / uint32_t(G);
          // What is left is shared again at each slot, so the slots fill the course without gap or
          // overlap. For D = 8 and G = 3 the starts are 0, 2 and 5 and the durations 2, 3 and 3.
          // The result depends only on k, so all teachers change groups at the same moment.
          for (int32_t s = 1; s <= k; ++s) {
            LDebut += LDuree;
            LDuree = (D - LDebut) / uint32_t(G - s);
          }
          r.push_back({t, (t + k) % G, APeriode, LDebut, LDuree});
        }
      }
      break;
    case rModeRepartitionAlternanceQuinzaines:
      // The bits of i pick the teacher (i / 4), the week ((i / 2) mod 2) and the half (i mod 2).
      // Teacher 0 sees groups 0 then 1 in week A and 1 then 0 in week B; teacher 1 always has the
      // other group. The eight lessons assume two teachers and two groups whatever the counts
      // passed in.
      for (int32_t i = 0; i < 8; ++i) {
        const bool LGroupe0 = i == 0 || i == 3 || i == 5 || i == 6;
        const TypeGenrePeriode f =
            (i / 2) % 2 == 0 ? TypeGenrePeriode::SemaineA : TypeGenrePeriode::SemaineB;
        if (i % 2 == 0)
          r.push_back({i / 4, LGroupe0 ? 0 : 1, f, 0, D / 2});
        else
          r.push_back({i / 4, LGroupe0 ? 0 : 1, f, D / 2, D - D / 2});
      }
      break;
    case rModeRepartitionQuinzainesClasses:
      // With one teacher, week A takes group 0 and week B takes group 1 when ANbRessEleves is at
      // least 2, group 0 again otherwise. With several teachers and at most one such resource,
      // teachers 0 and 1 share group 0 on alternate weeks. The remaining case is the fortnight
      // exchange of LQuinzaines.
      if (NP == 1) {
        for (int32_t i = 0; i < 2; ++i)
          r.push_back({0, ANbRessEleves >= 2 ? i : 0, AOuBParParite(i), 0, D});
      } else if (ANbRessEleves <= 1) {
        for (int32_t i = 0; i < 2; ++i) r.push_back({i, 0, AOuBParParite(i), 0, D});
      } else {
        LQuinzaines(G);
      }
      break;
  }
  return r;
}

bool VerifierModeRepartition(TypeModeRepartitionCours AMode, uint32_t ADuree,
                             TypeGenrePeriode APeriode, int32_t ANbGroupes,
                             int32_t ANbPrecisionsProf) {
  using namespace cours_complexe;
  // A fortnightly distribution gives each lesson one week of two, so the root itself must occupy
  // both, and the formulas of these modes are written for two groups.
  auto LQuinzaine = [&] {
    if (APeriode != TypeGenrePeriode::SemaineAB)
      throw ERepartitionCoursComplexe(Charger(RS_QuinzaineSurQuinzaine));
    if (ANbGroupes != 2) throw ERepartitionCoursComplexe(Charger(RS_QuinzaineDeuxProfs));
  };
  switch (AMode) {
    case rModeRepartitionQuelconque:
      // False means that there is nothing to distribute, which is not an error: the generation
      // stops without an exception and without writing.
      return false;
    case rModeRepartitionStd:
    case rModeRepartitionStdPermutable:
      return true;
    case rModeRepartitionQuinzaines:
    case rModeRepartitionQuinzainesClasses:
      LQuinzaine();
      return true;
    case rModeRepartitionAlternance:
      // Each slot needs at least one unit of duration. A single teacher cuts the course in two
      // halves, hence 2; otherwise there is one slot per group, and a duration of 2 for three
      // groups would give a first slot of 2 / 3 = 0. The 64-bit casts keep the signed and unsigned
      // values comparable.
      if (ANbPrecisionsProf == 1 ? ADuree < 2 : int64_t(ADuree) < int64_t(ANbGroupes))
        throw ERepartitionCoursComplexe(Charger(RS_DureeInsuffisante));
      return true;
    case rModeRepartitionAlternanceQuinzaines:
      LQuinzaine();
      if (ADuree < 2) throw ERepartitionCoursComplexe(Charger(RS_DureeInsuffisante));
      return true;
  }
  // Reached only by a number that is none of the enumerators above.
  throw ERepartitionCoursComplexe(Charger(RS_ModeIncoherent));
}

bool SeancesCoherentes(const TInfoGenerationSeances& AInfos, std::span<const TypeSeance> ASeances,
                       uint32_t ADureePere) {
  // After a true result, the later steps index the precisions, resources and created parts without
  // testing the bounds again.
  const int32_t NP = AInfos.NbPrecisionsProf(), NG = AInfos.NbGroupesDePrecisions();
  for (const TypeSeance& s : ASeances) {
    if (s.IPrecProf < 0 || s.IPrecProf >= NP || s.IPrecGroupe < 0 || s.IPrecGroupe >= NG)
      return false;
    // The sum is made in 64 bits: in 32 bits a large start plus the duration could wrap round to a
    // small number and pass.
    if (s.Duree == 0 || uint64_t(s.PlaceRelative) + s.Duree > ADureePere) return false;
  }
  // Ref points into one of two arrays: the existing resources when Existe is set, the parts to
  // create otherwise. The bound follows the same choice.
  for (const TInfoGenerationSeances::TypePrecisionGroupe& g : AInfos.PrecisionGroupe())
    for (const TInfoGenerationSeances::TypeEntiteEleves& e : g.LstEleves)
      if (e.Ref < 0 || e.Ref >= (e.Existe ? AInfos.NbRessEleves() : AInfos.NbPartiesACreer()))
        return false;
  for (const TInfoGenerationSeances::TypeInfoPartie& p : AInfos.PartieACreer()) {
    // A part that names its partition needs nothing more here. One that does not will be put in
    // the partition created for its class, so such a partition must be among those requested.
    if (p.NoPartition != 0) continue;
    const auto& LPartitions = AInfos.PartitionACreer();
    if (std::none_of(LPartitions.begin(), LPartitions.end(),
                     [&](const TInfoGenerationSeances::TypeInfoPartition& x) {
                       return x.NoClasse == p.NoClasseMere;
                     }))
      return false;
  }
  return true;
}

// --- The service

TServiceCoursComplexe::TServiceCoursComplexe(TListeProxiesServicesInvocables* AListe,
                                             TNetBase* ANetBase, TBaseXiSco* ABase)
    : TServiceNebrix(AListe, ANetBase, ABase), FBase(ABase) {}

void TServiceCoursComplexe::DeclarerProxies() {
  TBaseXiSco* B = FBase;
  RecenserProxy(
      CreerProxyServiceAssociation(IServiceCoursComplexe::IID, [B](IInfoServiceInvocable* i) {
        const char16_t* m = u"CreerSeancesCours";
        struct TLien {
          const char16_t* Chemin;
          TXiClientServeur_* Table;
        };
        // Paths of CreerSeancesCours and the table whose numbers each one carries. ValeurAuto is
        // declared as a subject number for ATabPartiesACreerMat only, which is what separates the
        // two arrays of parts; a part whose value is not a subject belongs in the other one.
        const TLien LLiens[] = {
            {u"ANoCoursRacine", B->XiCours()},
            {u"ATabPartitionsACreer.Elements.NoClasse", B->XiClasse()},
            {u"ATabPartiesACreerMat.Elements.NoClasseMere", B->XiClasse()},
            {u"ATabPartiesACreerSaufMat.Elements.NoClasseMere", B->XiClasse()},
            {u"ATabRessEleves.NumerosClasse.Elements", B->XiClasse()},
            {u"ATabPartiesACreerMat.Elements.NoPartition", B->XiPartition()},
            {u"ATabPartiesACreerSaufMat.Elements.NoPartition", B->XiPartition()},
            {u"ATabPartiesACreerMat.Elements.ValeurAuto", B->XiMatiere()},
            {u"APrecisionsProf.Elements.NoMatiere", B->XiMatiere()},
            {u"ATabRessEleves.NumerosProfesseur.Elements", B->XiProfesseur()},
            {u"APrecisionsProf.Elements.NoProf", B->XiProfesseur()},
            {u"ATabRessEleves.NumerosGroupe.Elements", B->XiGroupe()},
            {u"APrecisionsGroupe.Elements.GroupeReutilise", B->XiGroupe()},
            {u"ANumerosGroupesSeances.Elements", B->XiGroupe()},
            {u"ATabRessEleves.NumerosPartieDivision.Elements", B->XiPartieDeClasse()},
            {u"ATabRessEleves.NumerosSalle.Elements", B->XiSalle()},
            {u"APrecisionsProf.Elements.Salles.Elements", B->XiSalle()},
            {u"APrecisionsProf.Elements.NoAlternance", B->XiAlternance()},
            {u"APrecisionsProf.Elements.NoPonderation", B->XiPonderation()},
            {u"ANumerosCoursFils.Elements", B->XiCours()},
            {u"ACoursFrac", B->XiCours()},
        };
        for (const TLien& l : LLiens) DeclarerSerialisateurNumeroArticle(i, m, l.Chemin, l.Table);
        DeclarerSerialisateurNumeroArticle(i, u"ChercherGroupeFinalCours", u"ANoSeance",
                                           B->XiCours());
        DeclarerSerialisateurNumeroArticle(i, u"ChercherGroupeFinalCours",
                                           u"AMatiereCaracteristique", B->XiMatiere());
        DeclarerSerialisateurNumeroArticle(i, u"ChercherGroupeFinalCours", u"Result",
                                           B->XiGroupe());
        DeclarerSerialisateurNumeroArticle(i, u"CreerPartitionAutomatique", u"ANumeroClasse",
                                           B->XiClasse());
        DeclarerSerialisateurNumeroArticle(i, u"CreerPartitionAutomatique", u"Result",
                                           B->XiPartition());
      }));
}

// --- CreerSeancesCours

bool TServiceCoursComplexe::CreerSeancesCours(
    const TypeDateEffet& ADateEffet, uint32_t ANoCoursRacine, const TypeDomaine& ADomaine,
    const TypeModeRepartitionCours& AMode, std::span<const TypeInfoPartition> ATabPartitionsACreer,
    std::span<const TypeInfoPartie> ATabPartiesACreerMat,
    std::span<const TypeInfoPartie> ATabPartiesACreerSaufMat,
    const TypeRecNumerosRessourcesParGenre& ATabRessEleves,
    std::span<const TypePrecisionProf> APrecisionsProf,
    std::span<const TypePrecisionGroupe> APrecisionsGroupe,
    std::vector<uint32_t>& ANumerosGroupesSeances, std::vector<uint32_t>& ANumerosCoursFils,
    uint32_t& ACoursFrac) {
  // The results are emptied before anything can fail, so a refused call never leaves numbers from
  // an earlier one.
  ANumerosGroupesSeances.clear();
  ANumerosCoursFils.clear();
  ACoursFrac = 0;
  TTransactionService LTransaction(*this);
  TInfos_GenerateurSeances LInfos = cours_complexe::InfosDeGeneration(
      ANoCoursRacine, ADomaine, AMode, ATabPartitionsACreer, ATabPartiesACreerMat,
      ATabPartiesACreerSaufMat, ATabRessEleves, APrecisionsProf, APrecisionsGroupe);
  // Every check before the first write (the root's split included).
  if (!VerifierGeneration(LInfos)) return false;
  TypeDomaine LSemaines;
  const TypeCours LRacine = PreparerSeances(LInfos, ADomaine, LSemaines);
  // The intersection equals the root's weeks only when all of them are included. A root on weeks 1
  // to 10 with 3 to 5 open is split, so that the other weeks keep the course as it was; with 1 to
  // 12 open it is used whole.
  if (!(LRacine.DomainePotentiel * LSemaines == LRacine.DomainePotentiel)) {
    uint32_t LFrac = 0;
    const TypeRefus r = ServiceRequis<IServiceCours>(FBase)->Fractionner(ANoCoursRacine, LSemaines,
                                                                         cModeManuel, LFrac);
    if (cours_complexe::EstRefuse(r)) return false;  // rolled back by the guard
    ACoursFrac = LFrac;
  }
  try {
    // On both failing exits the transaction is not completed, so the course split off above does
    // not survive. Its number is set back to 0 lest the caller receive a reference to a record
    // that is gone.
    if (!CreerSeances(ADateEffet, LInfos)) {
      ACoursFrac = 0;
      return false;
    }
  } catch (...) {
    ACoursFrac = 0;
    throw;
  }
  // The lists are handed over only once all the steps have succeeded. They run parallel to the
  // group precisions and to the lessons, and may contain zeros.
  ANumerosGroupesSeances = LInfos.LstGroupesUtilises;
  ANumerosCoursFils = LInfos.LstCoursFils;
  LTransaction.Terminer();
  return true;
}

// The weeks open to the root among those asked (ASemaines), and the lessons
// its mode gives; the root's record.
TypeCours TServiceCoursComplexe::PreparerSeances(TInfos_GenerateurSeances& AInfos,
                                                 const TypeDomaine& ADomaine,
                                                 TypeDomaine& ASemaines) {
  TypeCours LRacine;
  FBase->XiCours()->LireExistant(AInfos.NoCoursRacine(), LRacine);
  FBase->RequetesCours()->DomaineOuvertCours(LRacine, ADomaine, true, false, ASemaines);
  // The open weeks replace the requested ones, so the later steps, which read AInfos.Domaine(), do
  // not touch a week closed to the root.
  AInfos.SetDomaine(ASemaines);
  AInfos.Seances =
      CalculerSeances(AInfos.Mode(), LRacine.Duree, LRacine.Periode, AInfos.NbGroupesDePrecisions(),
                      AInfos.NbPrecisionsProf(), AInfos.NbRessEleves());
  AInfos.Valider(0);
  return LRacine;
}

bool TServiceCoursComplexe::VerifierGeneration(const TInfos_GenerateurSeances& AInfos) {
  using namespace cours_complexe;
  // Without at least one teacher precision and one group precision, no lesson can be formed.
  if (AInfos.NbPrecisionsProf() == 0 || AInfos.NbGroupesDePrecisions() == 0)
    throw ERepartitionCoursComplexe(Charger(RS_PrecisionsIncoherentes));
  TXiCours* tc = FBase->XiCours();
  // The course may have been deleted since the caller read it; this gives a text about the course
  // before its record is read.
  if (!tc->ArticleExiste(AInfos.NoCoursRacine()))
    throw ERepartitionCoursComplexe(Charger(RS_CoursARepartirInexistant));
  if (!EnumereValide(AInfos.Mode())) throw ERepartitionCoursComplexe(Charger(RS_ModeIncoherent));
  TypeCours c;
  tc->LireExistant(AInfos.NoCoursRacine(), c);
  // The checks that depend on the mode use the root's present duration and period, read here and
  // not taken from the caller.
  if (!VerifierModeRepartition(AInfos.Mode(), c.Duree, c.Periode, AInfos.NbGroupesDePrecisions(),
                               AInfos.NbPrecisionsProf()))
    return false;
  // The lessons the formulas give must stay within the arrays, and every
  // reference must name a record, before anything is written.
  const std::vector<TypeSeance> LSeances =
      CalculerSeances(AInfos.Mode(), c.Duree, c.Periode, AInfos.NbGroupesDePrecisions(),
                      AInfos.NbPrecisionsProf(), AInfos.NbRessEleves());
  if (!SeancesCoherentes(AInfos, LSeances, c.Duree) || !ReferencesExistent(AInfos))
    throw ERepartitionCoursComplexe(Charger(RS_PrecisionsIncoherentes));
  return true;
}

bool TServiceCoursComplexe::ReferencesExistent(const TInfos_GenerateurSeances& AInfos) const {
  using cours_complexe::EnumereValide;
  using cours_complexe::Existe;
  using cours_complexe::NulOuExiste;
  // Numbers that the generation cannot do without must exist, and optional ones may be 0: the
  // subject, alternation and weighting of a teacher precision, the partition of a part and the
  // group to reuse.
  TBaseXiSco* B = FBase;
  for (const auto& p : AInfos.PartitionACreer())
    if (!Existe(B->XiClasse(), p.NoClasse) || !EnumereValide(p.Genre)) return false;
  for (const auto& p : AInfos.PartieACreer()) {
    if (!Existe(B->XiClasse(), p.NoClasseMere) || !EnumereValide(p.GenreAuto)) return false;
    if (p.NoPartition != 0) {
      if (!Existe(B->XiPartition(), p.NoPartition)) return false;
      TypePartition LPartition;
      B->XiPartition()->LireExistant(p.NoPartition, LPartition);
      // An existing partition must belong to the part's own class, otherwise the part would be
      // created in another class's partition.
      if (LPartition.NumeroClasse != p.NoClasseMere) return false;
    }
  }
  // The genre is tested first because it selects the table in which the number is then looked up.
  for (const TypeGenreRessourceEtNumero& r : AInfos.RessEleve())
    if (!EnumereValide(r.Genre) || !Existe(B->GetTableDeGenreRessource(r.Genre), r.Numero))
      return false;
  for (const auto& p : AInfos.PrecisionProf()) {
    if (!Existe(B->XiProfesseur(), p.NoProf) || !NulOuExiste(B->XiMatiere(), p.NoMatiere) ||
        !NulOuExiste(B->XiAlternance(), p.NoAlternance) ||
        !NulOuExiste(B->XiPonderation(), p.NoPonderation))
      return false;
    for (uint32_t s : p.Salles)
      if (!Existe(B->XiSalle(), s)) return false;
  }
  for (const auto& g : AInfos.PrecisionGroupe())
    if (!NulOuExiste(B->XiGroupe(), g.GroupeReutilise)) return false;
  return true;
}

bool TServiceCoursComplexe::CreerSeances(const TypeDateEffet& ADateEffet,
                                         TInfos_GenerateurSeances& AInfos) {
  using namespace cours_complexe;
  IPtr<IServiceCours> LCours = ServiceRequis<IServiceCours>(FBase);
  const uint32_t LNoRacine = AInfos.NoCoursRacine();
  // The locked weeks emptied for the step, put back on every exit.
  IPtr<IServiceParametresConfiguration> LConfiguration =
      ServiceRequis<IServiceParametresConfiguration>(FBase);
  // Read before it is emptied: this is the only copy from which the locked weeks can be restored.
  const TypeDomaine LVerrouSemaines = FBase->ParametresConfiguration()->GetDomaineVerrouSemaines();
  LConfiguration->ModifierDomaineVerrouillageSemaines(TypeDomaine());
  // The guard's action uses the two variables above by reference. They are declared before it and
  // so are destroyed after it; moving the guard above them would break that.
  TALaFin LRemettreVerrou(
      [&] { LConfiguration->ModifierDomaineVerrouillageSemaines(LVerrouSemaines); });
  // One place per group precision, filled by AffecterRessourcesSeance. A 0 that remains means that
  // the precision ended without a final group.
  AInfos.LstGroupesUtilises.assign(size_t(AInfos.NbGroupesDePrecisions()), 0);
  AInfos.LstCoursFils.clear();
  AInfos.LstPartiesCreees.clear();
  // The parts must exist before the sons, whose resources refer to them by position in
  // LstPartiesCreees.
  CreerPartitionsDeLaGeneration(AInfos);
  TypeCours LRacine;
  // Read before the root is freed: state, place, period and duration are kept as they were and
  // serve at the end to put it back.
  FBase->XiCours()->LireExistant(LNoRacine, LRacine);
  if (!LibererRacine(ADateEffet, LNoRacine, LRacine, AInfos.Domaine())) return false;
  LCours->SuspendreCompactage();
  // Locals go in reverse order, so compaction resumes first and the locked weeks return
  // afterwards.
  TALaFin LReprendre([&] { LCours->ReprendreCompactage(); });
  // The root made a simple course again before its sons are created.
  const TypeRefus LSimples =
      LCours->CoursPereEnSimples(ADateEffet, LNoRacine, false, ressources_cours::ToutesSemaines());
  if (LSimples.Contient(CODE_REFUS_SUPERPOSITION))
    throw ERepartitionCoursComplexe(Charger(RS_DepersonnalisationSuperposition));
  CreerFilsDesSeances(ADateEffet, AInfos);
  // A root that was not on the grid has nowhere to return to, so the step counts as successful
  // without a placement.
  const bool LResultat = !ressources_cours::EstPlace(LRacine.Etat) ||
                         ReplacerRacine(ADateEffet, LNoRacine, LRacine, AInfos.Domaine());
  // The record is read afresh, because the services have changed the root since LRacine was
  // loaded; sons exist only if it has become a father.
  if (EstPere(LNoRacine)) {
    AnnulerFilsAbsents(LNoRacine);
    LCours->ModifierModeRepartitionReelCours(LNoRacine, ModeRepartitionDeModeCours(AInfos.Mode()));
    MettreAJourImpressions(AInfos, LNoRacine);
  }
  return LResultat;
}

// The partitions and parts to create; their failures are the generation's.
void TServiceCoursComplexe::CreerPartitionsDeLaGeneration(TInfos_GenerateurSeances& AInfos) {
  // These two exceptions become the single text on database anomalies. Any exception they do not
  // cover passes through unchanged.
  try {
    CreerPartitionsEtParties(AInfos);
  } catch (const EErreurLienParties&) {
    throw ERepartitionCoursComplexe(cours_complexe::TexteAnomaliesCoursComplexe());
  } catch (const EResultat&) {
    throw ERepartitionCoursComplexe(cours_complexe::TexteAnomaliesCoursComplexe());
  }
}

// The root off the grid over the weeks (placed), or split off the other
// weeks (not placed); false when the split is refused.
bool TServiceCoursComplexe::LibererRacine(const TypeDateEffet& ADateEffet, uint32_t ANoRacine,
                                          const TypeCours& ARacine, const TypeDomaine& ASemaines) {
  using cours_complexe::EstRefuse;
  IPtr<IServiceCours> LCours = ServiceRequis<IServiceCours>(FBase);
  // The two branches answer a refusal differently: one to leave the grid raises an exception with
  // a text, one to split returns false, which makes the whole generation return false.
  if (ressources_cours::EstPlace(ARacine.Etat)) {
    // The options let a locked course be lifted and keep its cancellations; ReplacerRacine asks
    // for the matching conservation when it places the course again.
    TypeOptionsDeposeCours o;
    o.Inclure(cAutoriserDeposeVerrouilles);
    o.Inclure(cConserverAnnulationsDepose);
    if (EstRefuse(LCours->DeposerCours(ADateEffet, ANoRacine, ASemaines, o)))
      throw ERepartitionCoursComplexe(Charger(cours_complexe::RS_ModeImpossible));
  } else if (!(ARacine.DomainePotentiel * ASemaines == ARacine.DomainePotentiel)) {
    uint32_t LFrac = 0;
    if (EstRefuse(LCours->Fractionner(ANoRacine, ASemaines, cModeManuel, LFrac))) return false;
  }
  return true;
}

// A son for each lesson, the first son's arrangements copied to the
// others, each given its lesson's resources.
void TServiceCoursComplexe::CreerFilsDesSeances(const TypeDateEffet& ADateEffet,
                                                TInfos_GenerateurSeances& AInfos) {
  IPtr<IServiceCours> LCours = ServiceRequis<IServiceCours>(FBase);
  const uint32_t LNoRacine = AInfos.NoCoursRacine();
  // Requested at the first copy only, so a generation with a single lesson does not need this
  // service.
  IPtr<IServiceSubstitutDirect> LSubstituts;
  for (size_t i = 0; i < AInfos.Seances.size(); ++i) {
    const TypeSeance& s = AInfos.Seances[i];
    // The index was checked by SeancesCoherentes against the same formulas, so it is used
    // directly.
    const auto& p = AInfos.PrecisionProf()[size_t(s.IPrecProf)];
    const uint32_t LFils = LCours->CreerFils(ADateEffet, LNoRacine, s.Frequence, s.PlaceRelative,
                                             s.Duree, p.NoMatiere, p.NoAlternance, p.NoPonderation);
    // Stored even when 0, so that LstCoursFils[i] remains the son of Seances[i]. A lesson without
    // a son then gets no arrangements and no resources.
    AInfos.LstCoursFils.push_back(LFils);
    if (!LFils) continue;
    // The first son is the source for its brothers. The copy comes before the son's own resources
    // are assigned; without a first son there is nothing to copy from.
    if (i > 0 && AInfos.LstCoursFils[0]) {
      if (!LSubstituts) LSubstituts = ServiceRequis<IServiceSubstitutDirect>(FBase);
      LSubstituts->TransfererAmenagementsCours(AInfos.LstCoursFils[0], LFils,
                                               ressources_cours::ToutesSemaines(),
                                               cTransfertCopie1erFilsVersFreres);
    }
    AffecterRessourcesSeance(ADateEffet, AInfos, s, LFils);
  }
}

// The root placed back where it was, locked again when it was; false when
// refused.
bool TServiceCoursComplexe::ReplacerRacine(const TypeDateEffet& ADateEffet, uint32_t ANoRacine,
                                           const TypeCours& ARacine, const TypeDomaine& ASemaines) {
  using cours_complexe::EstRefuse;
  IPtr<IServiceCours> LCours = ServiceRequis<IServiceCours>(FBase);
  TypeOptionsPlacementCours o;
  o.Inclure(cReorganiserSiFilsVolatiles);
  o.Inclure(cConserverAnnulationsPlace);
  // Place, period and duration come from the record read before the root was lifted, since its
  // present record may no longer hold them.
  const TypeResultatPlacement r = LCours->Placer(ADateEffet, ANoRacine, ARacine.Place,
                                                 ARacine.Periode, ARacine.Duree, ASemaines, o);
  const bool LImpose = ARacine.Etat == TypeEtatCours::Impose;
  // The lock is touched only if the placement was accepted. A root that was Impose is locked in
  // its place again; any other placed state ends unlocked.
  return !r.EstUnRefus() && !EstRefuse(LCours->ModifierVerrouCours(
                                ANoRacine, LImpose ? VerrouilleMemePlace : NonVerrouille));
}

// Cancels the sons on the weeks when an absence concerns them. CreerSeances calls it after the
// root has been put back, because the search for absences uses each son's place and duration.
void TServiceCoursComplexe::AnnulerFilsAbsents(uint32_t ARacine) {
  IPtr<IServiceSubstitut> LSubstitut;
  TXiCours* tc = FBase->XiCours();
  for (uint32_t f : tc->ListerCoursFils(ARacine)) {
    TypePlaceEtDuree p;
    tc->GetPlaceEtDuree(f, p);
    // A fresh association for each son, so that one son's absences are not applied to the next. It
    // pairs an absence number with the weeks concerned.
    IPtr<TAssociationCardinalDomaine> LAbsences = Nouveau<TAssociationCardinalDomaine>();
    if (!FBase->RequetesAbsenceRessource()->CoursConcernesParAbsence(f, p, LAbsences.get()))
      continue;
    uint32_t a = 0;
    TypeDomaine d;
    for (bool b = LAbsences->PremiereAssociation(a, d); b;
         b = LAbsences->AssociationSuivante(a, d)) {
      // An absence without weeks leaves nothing to cancel.
      if (d.EstVide()) continue;
      if (!LSubstitut) LSubstitut = ServiceRequis<IServiceSubstitut>(FBase);
      TypeOptionsAnnulationCours o;
      o.Inclure(cInterdireAnnulationSousJoursFeries);
      o.Inclure(cAutoriserAnnulerCoursPere);
      // The absence number is passed as the cause number, so each absence yields a cancellation of
      // its own and can be told apart later.
      LSubstitut->AnnulerCours(f, d, cacAbsence, a, o);
    }
  }
}

void TServiceCoursComplexe::MettreAJourImpressions(const TInfos_GenerateurSeances& AInfos,
                                                   uint32_t ARacine) {
  using cours_complexe::GenreAutomatique;
  // Chooses two print settings of the father from what the sons hold. It runs after the sons have
  // received their resources, as both choices read the relation table.
  IPtr<IServiceCours> LCours = ServiceRequis<IServiceCours>(FBase);
  TXiCours* tc = FBase->XiCours();
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  TypeCours LRacine;
  tc->LireExistant(ARacine, LRacine);
  // A son with a class part of a genre the automatic partitions do not make.
  bool LPartieNonAutomatique = false;
  const std::vector<uint32_t> LFils = tc->ListerCoursFils(ARacine);
  for (uint32_t f : LFils)
    for (uint32_t r : tr->ListerRelationsDuCoursDeGenreSurDomaine(
             f, TypeGenreRessource::PartieDivision, LRacine.DomainePotentiel)) {
      TypeRelationCoursRessource x;
      tr->LireExistant(r, x);
      TypePartieDeClasse LPartie;
      // The part is looked up before it is read, so a relation that names a missing part is passed
      // over and does not stop the generation.
      if (FBase->XiPartieDeClasse()->ArticleExiste(x.NumeroRessource)) {
        FBase->XiPartieDeClasse()->LireExistant(x.NumeroRessource, LPartie);
        if (!GenreAutomatique(LPartie.GenerationAutomatique)) LPartieNonAutomatique = true;
      }
    }
  const uint32_t LListe[] = {ARacine};
  TypeImpsMonoBloc LMonoBloc;
  // Grouped printing is kept for the two standard modes with a part that is not automatic. In the
  // other cases the empty set is still written, which clears the course's earlier setting.
  if ((AInfos.Mode() == rModeRepartitionStd || AInfos.Mode() == rModeRepartitionStdPermutable) &&
      LPartieNonAutomatique)
    LMonoBloc.Inclure(TISC_Regroupement);
  LCours->ModifierImpressionMonoBloc(LListe, LMonoBloc);

  TypeEnsemblesRessources LRess;
  // The root's own resources are joined with those of all its sons over all weeks; the choice
  // below is made on this union.
  tr->EnsemblesRessourcesDuCoursSurDomaine(ARacine, ressources_cours::ToutesSemaines(), LRess);
  for (uint32_t f : LFils) {
    TypeEnsemblesRessources LDuFils;
    tr->EnsemblesRessourcesDuCoursSurDomaine(f, ressources_cours::ToutesSemaines(), LDuFils);
    AjouterEnsemblesParGenreRessource(LRess, LDuFils);
  }
  const bool LProfs = LRess[TypeGenreRessource::Professeur].Count() > 0;
  const bool LClassesOuGroupes = LRess[TypeGenreRessource::Classe].Count() > 0 ||
                                 LRess[TypeGenreRessource::Groupe].Count() > 0;
  const bool LParties = LRess[TypeGenreRessource::PartieDivision].Count() > 0;
  TypeImpSeancesProfs LSeances = TISP_Aucun;
  // The order of the tests decides. With a teacher and a group, the result is TISP_Classes if a
  // part is not automatic and TISP_Parties otherwise; with a teacher and parts alone it is
  // TISP_Parties; with a teacher and no pupils' resource it is TISP_Classes. Without a teacher the
  // later tests are not reached.
  if (!EstPere(ARacine))
    LSeances = TISP_Aucun;
  else if (!LProfs)
    LSeances = TISP_Groupes;
  else if (!LClassesOuGroupes && !LParties)
    LSeances = TISP_Classes;
  else if (LClassesOuGroupes)
    LSeances = LPartieNonAutomatique ? TISP_Classes : TISP_Parties;
  else
    LSeances = TISP_Parties;
  LCours->ModifierImpressionSeancesProfs(LListe, LSeances);
}

// --- Partitions and parts

void TServiceCoursComplexe::CreerPartitionsEtParties(TInfos_GenerateurSeances& AInfos) {
  // The partition created for each class, the last one winning.
  std::vector<std::pair<uint32_t, uint32_t>> LParClasse;  // (class, partition)
  // A linear search over the few classes of one generation; 0 means that no partition was created
  // for the class.
  auto LPartitionDe = [&](uint32_t AClasse) -> uint32_t {
    for (const auto& [c, p] : LParClasse)
      if (c == AClasse) return p;
    return 0;
  };
  for (const auto& p : AInfos.PartitionACreer()) {
    const uint32_t n = CreerPartitionNommee(p.NomTmp, p.NoClasse, p.Genre, p.GAEV);
    auto it = std::find_if(LParClasse.begin(), LParClasse.end(),
                           [&](const auto& x) { return x.first == p.NoClasse; });
    if (it != LParClasse.end())
      it->second = n;
    else
      LParClasse.emplace_back(p.NoClasse, n);
  }
  // Each part in its partition, or in the one created for its class.
  for (const auto& p : AInfos.PartieACreer()) {
    // A partition named by the caller has priority over the one just created. SeancesCoherentes
    // has made sure that a part without a number finds its class in the list.
    const uint32_t LPartition = p.NoPartition ? p.NoPartition : LPartitionDe(p.NoClasseMere);
    // The result is stored even if it is 0, so positions keep matching PartieACreer, which the
    // group precisions index.
    AInfos.LstPartiesCreees.push_back(
        CreerPartieNommee(p.PrefixePartie, p.NoClasseMere, LPartition, p.GenreAuto, p.ValeurAuto));
  }
  // A halving or girls-and-boys partition left with one part gets its
  // second.
  TXiPartieDeClasse* tp = FBase->XiPartieDeClasse();
  for (const auto& [c, n] : LParClasse) {
    if (!n || !FBase->XiPartition()->ArticleExiste(n)) continue;
    TypePartition LPartition;
    FBase->XiPartition()->LireExistant(n, LPartition);
    const TypeGenreGenerationAutomatiquePartie g = LPartition.GenerationAutomatique;
    if (g != GAPDedoublement && g != GAPFillesGarcons) continue;
    // Runs after all the requested parts, since only then is the count final. A partition with no
    // part, or with two or more, is left alone.
    if (tp->ListerPartiesDePartition(n).size() != 1) continue;
    const UString LPatron = NomAutomatiquePartie(*FBase, c, g, u"", false, 0);
    CreerPartieNommee(LPatron, c, n, g, g == GAPDedoublement ? 2 : 1);
  }
}

bool TServiceCoursComplexe::EstPere(uint32_t ACours) const {
  TXiCours* tc = FBase->XiCours();
  // An absent course gives false and no exception.
  if (!tc->ArticleExiste(ACours)) return false;
  TypeCours c;
  tc->LireExistant(ACours, c);
  return c.Parente == TypeParenteCours::CoursPere;
}

uint32_t TServiceCoursComplexe::CreerPartitionNommee(const UString& ANom, uint32_t AClasse,
                                                     TypeGenreGenerationAutomatiquePartie AGenre,
                                                     bool AGAEV) {
  IPtr<IServicePartition> s = ServiceRequis<IServicePartition>(FBase);
  // A refusal that is not a name conflict would come back at every try: the
  // tries are bounded like the candidates of the naming.
  for (int32_t LEssai = 1;; ++LEssai) {
    // The name is looked for again at each try: if the creation failed because the name had been
    // taken meanwhile, the next search sees it and proposes another.
    const UString LNom = NomPartitionUnique(*FBase, ANom, AClasse);
    try {
      uint32_t n = 0;
      s->Creer(LNom, AClasse, AGenre, AGAEV, n);
      return n;
    } catch (const Exception&) {
      // After CRangMaxDesambiguisation tries, the last exception goes on to the caller with its
      // own type and text.
      if (LEssai >= CRangMaxDesambiguisation) throw;
    }
  }
}

uint32_t TServiceCoursComplexe::CreerPartieNommee(const UString& APatron, uint32_t AClasse,
                                                  uint32_t APartition,
                                                  TypeGenreGenerationAutomatiquePartie AGenre,
                                                  uint32_t AValeur) {
  // The name only has to be unique within its partition, so parts of different partitions may bear
  // the same one.
  const UString LNom = NomPartieUnique(*FBase, APatron, APartition);
  uint32_t n = 0;
  ServiceRequis<IServicePartieDeClasse>(FBase)->CreerParGenerationAuto(LNom, AClasse, APartition,
                                                                       AGenre, AValeur, n);
  // The new part becomes the current record of its table. Nothing is selected when the service
  // returned no number, and the caller then gets 0.
  if (n) FBase->XiPartieDeClasse()->GestionCourant()->Acceder(n);
  return n;
}

uint32_t TServiceCoursComplexe::CreerPartitionAutomatique(
    uint32_t ANumeroClasse, const TypeGenreGenerationAutomatiquePartie& AGenre) {
  TypeNomPartitionPredefini LNom = partitionDedoublement;
  TypeGenreGenerationAutomatiquePartie LGenre2 = AGenre;
  switch (AGenre) {
    case GAPDedoublement:
      LNom = partitionDedoublement;
      break;
    case GAPUnTiersDeuxTiers:
      LNom = partitionUnTiersDeuxTiers;
      LGenre2 = GAPFillesGarcons;
      break;
    case GAPFillesGarcons:
      LNom = partitionGarconsFilles;
      break;
    default:
      // A genre without a predefined partition gives 0 before any reading or writing. Callers must
      // therefore treat 0 as "not created", not as a partition.
      return 0;
  }
  if (!FBase->XiClasse()->ArticleExiste(ANumeroClasse))
    throw ERepartitionCoursComplexe(Charger(cours_complexe::RS_PrecisionsIncoherentes));
  TTransactionService LTransaction(*this);
  // The same pattern serves both parts. CreerPartieNommee makes it unique within the partition, so
  // the second name is settled only after the first part exists.
  const UString LPatron = NomAutomatiquePartie(*FBase, ANumeroClasse, AGenre, u"", false, 0);
  const uint32_t LPartition = CreerPartitionNommee(
      FBase->ParametresRessources()->GetNomPartitionPredefini(LNom), ANumeroClasse, AGenre, false);
  CreerPartieNommee(LPatron, ANumeroClasse, LPartition, AGenre, 1);
  CreerPartieNommee(LPatron, ANumeroClasse, LPartition, LGenre2, 2);
  LTransaction.Terminer();
  return LPartition;
}

// --- Resources of a lesson and final groups

uint32_t TServiceCoursComplexe::MatiereCaracteristique(const TInfos_GenerateurSeances& AInfos,
                                                       const TypeSeance& ASeance) const {
  // In these modes a subject never identifies the lesson's group, and 0 leaves the choice of the
  // name to CreerGroupeFinal, which then turns to the father's subject.
  switch (AInfos.Mode()) {
    case rModeRepartitionQuinzaines:
    case rModeRepartitionAlternance:
    case rModeRepartitionAlternanceQuinzaines:
    case rModeRepartitionStdPermutable:
      return 0;
    default:
      break;
  }
  const auto& LProfs = AInfos.PrecisionProf();
  if (LProfs.size() == 1) return 0;
  // The subject counts only if no other teacher precision shares it. With subjects 5, 8 and 5, a
  // lesson of the second precision gives 8, while those of the first and third give 0. Precisions
  // are compared by position, so the same teacher listed twice is still two entries.
  const uint32_t m = LProfs[size_t(ASeance.IPrecProf)].NoMatiere;
  for (size_t i = 0; i < LProfs.size(); ++i)
    if (int32_t(i) != ASeance.IPrecProf && LProfs[i].NoMatiere == m) return 0;
  return m;
}

void TServiceCoursComplexe::AffecterRessourcesSeance(const TypeDateEffet& ADateEffet,
                                                     TInfos_GenerateurSeances& AInfos,
                                                     const TypeSeance& ASeance, uint32_t AFils) {
  using namespace cours_complexe;
  IPtr<IServiceCours> LCours = ServiceRequis<IServiceCours>(FBase);
  const auto& T = AInfos.PrecisionProf()[size_t(ASeance.IPrecProf)];
  const auto& Q = AInfos.PrecisionGroupe()[size_t(ASeance.IPrecGroupe)];
  const uint32_t LListe[] = {AFils};
  // Adds resources to the son over all weeks, in place of ARemplaces when it is given. A refusal
  // is raised as an exception and so gives up the whole generation, not just this lesson.
  auto LAjouter = [&](TypeGenreRessource AGenre, const std::vector<uint32_t>& ANumeros,
                      const std::vector<uint32_t>& ARemplaces = {},
                      TypeOptionsModifRessource AOptions = {}) {
    if (ANumeros.empty()) return;
    const TypeRefusMultiple m =
        LCours->ModifierRessources(ADateEffet, LListe, AGenre, ARemplaces, ANumeros,
                                   ressources_cours::ToutesSemaines(), AOptions);
    if (!EstRefuse(m)) return;
    const TypeRefus r = RefusDeRefusMultiple(m);
    TypeRefus LGAEV;
    LGAEV.Inclure(CODE_REFUS_GAEV_INCOMPATIBLE);
    // Equality is meant, not membership: the text on personal support appears only when that code
    // is the sole refusal, and a mixture gets the general text.
    throw ERepartitionCoursComplexe(Charger(r == LGAEV ? RS_IncompatibleGAEV : RS_ModeImpossible));
  };
  // The teacher and rooms of the lesson's teacher precision.
  LAjouter(TypeGenreRessource::Professeur, {T.NoProf});
  LAjouter(TypeGenreRessource::Salle, T.Salles);
  // The pupils of its group precision: existing resources, or parts created.
  std::vector<uint32_t> LGroupes, LClasses, LParties;
  // Only groups, classes and parts are taken from the existing resources; a reference to a teacher
  // or a room adds nothing here. A part whose creation gave 0 is passed over.
  for (const auto& e : Q.LstEleves) {
    if (e.Existe) {
      const TypeGenreRessourceEtNumero& r = AInfos.RessEleve()[size_t(e.Ref)];
      if (r.Genre == TypeGenreRessource::Groupe) LGroupes.push_back(r.Numero);
      if (r.Genre == TypeGenreRessource::Classe) LClasses.push_back(r.Numero);
      if (r.Genre == TypeGenreRessource::PartieDivision) LParties.push_back(r.Numero);
    } else if (const uint32_t p = AInfos.LstPartiesCreees[size_t(e.Ref)]) {
      LParties.push_back(p);
    }
  }
  // The pupils must be attached before the final group is sought, because ChercherGroupeFinal
  // reads the lesson's classes and parts back from the relation table.
  LAjouter(TypeGenreRessource::Groupe, LGroupes);
  LAjouter(TypeGenreRessource::Classe, LClasses);
  LAjouter(TypeGenreRessource::PartieDivision, LParties);
  // The final group (reused, found or created) in place of the groups.
  uint32_t LFinal = Q.GroupeReutilise;
  if (!LFinal)
    LFinal = ChercherGroupeFinal(ADateEffet, AFils, Q.NomGroupePrecise,
                                 MatiereCaracteristique(AInfos, ASeance));
  if (LFinal) {
    // Lessons that share a group precision write to the same place, so the list keeps one number
    // per precision and the last lesson decides.
    AInfos.LstGroupesUtilises[size_t(ASeance.IPrecGroupe)] = LFinal;
    TypeOptionsModifRessource o;
    o.Inclure(cSansAjouterAuPere);
    o.Inclure(cSansGererComposantes);
    // The groups attached above are given as the ones to replace, so the lesson ends with the
    // final group instead of them.
    LAjouter(TypeGenreRessource::Groupe, {LFinal}, LGroupes, o);
  }
}

uint32_t TServiceCoursComplexe::ChercherGroupeFinalCours(const TypeDateEffet& ADateEffet,
                                                         uint32_t ANoSeance,
                                                         const UString& APrefixeRequis,
                                                         uint32_t AMatiereCaracteristique) {
  // The search may create a group, hence the transaction below; an unknown lesson is refused
  // before it opens.
  if (!FBase->XiCours()->ArticleExiste(ANoSeance))
    throw ERepartitionCoursComplexe(Charger(cours_complexe::RS_CoursARepartirInexistant));
  TTransactionService LTransaction(*this);
  const uint32_t r =
      ChercherGroupeFinal(ADateEffet, ANoSeance, APrefixeRequis, AMatiereCaracteristique);
  LTransaction.Terminer();
  return r;
}

uint32_t TServiceCoursComplexe::ChercherGroupeFinal(const TypeDateEffet& ADateEffet,
                                                    uint32_t ANoSeance,
                                                    const UString& APrefixeRequis,
                                                    uint32_t AMatiere) {
  // A result of 0 means that the lesson needs no final group. The tests run from reuse to
  // creation, so a group is made only when none has exactly the lesson's classes and parts.
  TypeEnsemblesRessources R;
  FBase->XiRelationCoursRessource()->EnsemblesRessourcesDuCoursSurDomaine(
      ANoSeance, ressources_cours::ToutesSemaines(), R);
  const std::vector<uint32_t> LClasses = R[TypeGenreRessource::Classe].Items();
  const std::vector<uint32_t> LParties = R[TypeGenreRessource::PartieDivision].Items();
  // GroupesDesComposantes takes the first class or part as its starting point and needs at least
  // one of them; this exit guarantees it.
  if (LClasses.empty() && LParties.empty()) return 0;
  const std::vector<uint32_t> LCandidats = GroupesDesComposantes(LClasses, LParties);
  // A single match is taken whatever its name: the requested prefix only serves to choose among
  // several.
  if (LCandidats.size() == 1) return LCandidats[0];
  // A lesson that holds one of the candidates already needs no final group.
  const std::vector<uint32_t> LGroupesDuCours = R[TypeGenreRessource::Groupe].Items();
  if (LGroupesDuCours.size() == 1 &&
      std::find(LCandidats.begin(), LCandidats.end(), LGroupesDuCours[0]) != LCandidats.end())
    return 0;
  if (LCandidats.size() > 1) return ChoisirGroupeFinal(LCandidats, APrefixeRequis);
  // One class, no part: the class itself serves.
  if (LParties.empty() && LClasses.size() <= 1) return 0;
  // Reached with no matching group and at least two classes or one part. One class alone left
  // above with 0, but one part alone does get a group of its own.
  return CreerGroupeFinal(ADateEffet, ANoSeance, R, LClasses, LParties, APrefixeRequis, AMatiere);
}

// The groups whose classes and parts are exactly these.
std::vector<uint32_t> TServiceCoursComplexe::GroupesDesComposantes(
    const std::vector<uint32_t>& AClasses, const std::vector<uint32_t>& AParties) const {
  TXiRelationGroupeComposante* tc = FBase->XiRelationGroupeComposante();
  // A group made of exactly these components must contain the first one, so only the groups
  // related to it are examined. Classes are preferred as the starting point when there are some.
  const TypeGenreRessource LGenre0 =
      AClasses.empty() ? TypeGenreRessource::PartieDivision : TypeGenreRessource::Classe;
  const uint32_t LComposante0 = AClasses.empty() ? AParties[0] : AClasses[0];
  std::vector<uint32_t> LCandidats;
  for (uint32_t rel : tc->ListerRelationsDeComposante(LComposante0, LGenre0)) {
    TypeRelationGroupeComposante x;
    tc->LireExistant(rel, x);
    const uint32_t g = x.NumeroGroupe;
    // A group may be related to the same component more than once; it must count as one candidate,
    // since the caller decides on the number found.
    if (std::find(LCandidats.begin(), LCandidats.end(), g) != LCandidats.end()) continue;
    // Vectors are equal only with the same elements in the same order, so this relies on the table
    // and the caller listing components in the same order.
    if (tc->ListerComposantesDeGenre(TypeGenreRessource::Classe, g) == AClasses &&
        tc->ListerComposantesDeGenre(TypeGenreRessource::PartieDivision, g) == AParties)
      LCandidats.push_back(g);
  }
  return LCandidats;
}

// Among several candidates, those named with the prefix when there are:
// the first not created by a distribution, the first otherwise.
uint32_t TServiceCoursComplexe::ChoisirGroupeFinal(std::vector<uint32_t> ACandidats,
                                                   const UString& APrefixe) const {
  TXiGroupe* tg = FBase->XiGroupe();
  // Both sides are put in capitals, so the comparison ignores case; only the beginning of the name
  // has to match.
  const UString LPrefixe = MajusculesLocale(APrefixe);
  std::vector<uint32_t> LPrefixes;
  for (uint32_t g : ACandidats) {
    TypeGroupe x;
    tg->LireExistant(g, x);
    if (MajusculesLocale(x.NomKIV).starts_with(LPrefixe)) LPrefixes.push_back(g);
  }
  // The candidates are narrowed only if a name matched. Otherwise all stay in play, so a prefix
  // that fits nothing never prevents reuse. ACandidats is a copy, and the caller's list is
  // unchanged.
  if (!LPrefixes.empty()) ACandidats = LPrefixes;
  for (uint32_t g : ACandidats) {
    TypeGroupe x;
    tg->LireExistant(g, x);
    if (!x.CreeParRepartition) return g;
  }
  // All of them were created by a distribution. The list is not empty, since the caller comes here
  // with at least two candidates.
  return ACandidats[0];
}

// A new group of the lesson's classes and parts, named from the prefix or
// from the subject (the father's, or the lesson's); made the current group,
// as a new class part is.
uint32_t TServiceCoursComplexe::CreerGroupeFinal(const TypeDateEffet& ADateEffet,
                                                 uint32_t ANoSeance,
                                                 const TypeEnsemblesRessources& ARessources,
                                                 const std::vector<uint32_t>& AClasses,
                                                 const std::vector<uint32_t>& AParties,
                                                 const UString& APrefixe, uint32_t AMatiere) {
  UString LPatron = APrefixe;
  // A requested prefix is used as it is. Without one, the subject is taken from the argument, then
  // from the father, and from the lesson's own record if the father no longer exists; a lesson
  // without a father stands in for it.
  if (LPatron.empty()) {
    uint32_t m = AMatiere;
    if (!m) {
      TypeCours c;
      FBase->XiCours()->LireExistant(ANoSeance, c);
      const uint32_t LPere = c.NumeroCoursPere ? c.NumeroCoursPere : ANoSeance;
      m = FBase->XiCours()->ArticleExiste(LPere) ? FBase->XiCours()->GetNumeroMatiere(LPere)
                                                 : c.NumeroMatiere;
    }
    TFactNomGroupes f;
    LPatron = f.ProposerNomGroupe(*FBase, ARessources, CodeMatierePourNom(*FBase, m));
  }
  const UString LNom = NomGroupeUnique(*FBase, LPatron);
  uint32_t LGroupe = 0;
  ServiceRequis<IServiceGroupe>(FBase)->CreerParRepartition(LNom, LGroupe);
  IPtr<IServiceGestionGroupe> LGestion = ServiceRequis<IServiceGestionGroupe>(FBase);
  // Each addition returns a group number that replaces the previous one, so the next component
  // must be added to the number just returned, and the final value is the one to hand back.
  for (uint32_t c : AClasses)
    LGroupe = LGestion->AjouterUneComposanteAuGroupe(ADateEffet, ADateEffet, LGroupe, c,
                                                     TypeGenreRessource::Classe, false, true);
  for (uint32_t p : AParties)
    LGroupe = LGestion->AjouterUneComposanteAuGroupe(
        ADateEffet, ADateEffet, LGroupe, p, TypeGenreRessource::PartieDivision, false, true);
  // Only a real group is made current; 0 goes back to the caller, which then leaves the lesson's
  // groups as they are.
  if (LGroupe) FBase->XiGroupe()->GestionCourant()->Acceder(LGroupe);
  return LGroupe;
}

TS_INSCRIRE_SERVICE(TServiceCoursComplexe);

}  // namespace tessaron
