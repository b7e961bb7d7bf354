/*
 * Switches a course's partitions into or out of the GAEV state and answers whether courses, group
 * components and course resources fit that state. A change runs in three stages inside one
 * transaction scope: TAnalyseGAEV finds the partitions and substitutes concerned,
 * ControlerPartitions compares the partitions with those the caller named, and a Rendre method
 * writes the flags and the links between parts. The Tester methods run the same analyses without
 * opening a transaction and sort the courses by the causes found. The two compatibility questions
 * instead read the relation tables and the GAEV queries directly.
 */
#include "school/structure/ImplServiceSco_GestionGAEV.h"

#include <algorithm>
#include <set>
#include <vector>

#include "database/NetResultat.h"
#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/services/InfoServiceInvocable.h"
#include "invocation/ProxyServiceLocal.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ImplServiceSco_CoursLocal.h"
#include "school/base/ServicesAssociation.h"
#include "school/base/ServicesInscrits.h"
#include "school/frame/GardesLot.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/structure/ServiceSco_GestionGAEV.h"
#include "school/interfaces/structure/ServiceSco_GestionParties.h"
#include "school/interfaces/structure/ServiceSco_Partition.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_RelationPartiesDeClasse.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/timetable/RequetesGAEV.h"
#include "school/structure/AnalyseGAEV.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {

TS_RESOURCESTRING(RS_PartitionsGAEVNonPassees,
                  u"Modifications des partitions non passées en paramètres interdite");

namespace {

// A domain with its 64 bits set, thus every week a domain of that width can hold.
TypeDomaine SemainesToutesGestionGAEV() {
  return TypeDomaine::DepuisValeur(~uint64_t(0));
}

}  // namespace

void TServiceGestionGAEV::DeclarerProxies() {
  TBaseXiSco* B = FBase;
  // Ties the course number and the elements of the partition array to their tables, so that these
  // arguments are handled as record numbers. The second interface, below, gets a plain local proxy
  // with no such declaration.
  RecenserProxy(
      CreerProxyServiceAssociation(IServiceGestionGAEV::IID, [B](IInfoServiceInvocable* i) {
        DeclarerSerialisateurNumeroArticle(i, u"ModifierGAEVDuCours", u"ANumeroCours",
                                           B->XiCours());
        DeclarerSerialisateurNumeroArticle(i, u"ModifierGAEVDuCours",
                                           u"ATableauPartitions.Elements", B->XiPartition());
      }));
  RecenserProxy(Nouveau<TProxyServiceLocal>(IServiceIntegriteGAEV::IID));
}

// Unless the caller accepts propagation, the partitions found must be exactly those given. They
// are compared as sets, so order and duplicates do not count: for 4 and 7 found, the list 7, 4, 4
// passes, while 7 alone or 4, 7, 9 is refused. Two empty lists match.
void TServiceGestionGAEV::ControlerPartitions(const std::vector<uint32_t>& ATrouvees,
                                              bool APropager,
                                              std::span<const uint32_t> ADonnees) const {
  if (APropager) return;
  const std::set<uint32_t> a(ATrouvees.begin(), ATrouvees.end()),
      b(ADonnees.begin(), ADonnees.end());
  if (a != b) throw EOperationNonApplicable(Charger(RS_PartitionsGAEVNonPassees));
}

void TServiceGestionGAEV::ModifierGAEVDuCours(uint32_t ANumeroCours,
                                              const TypeDateEffet& ADateEffet, bool AGAEV,
                                              bool AAutoriserSuppressionSubstituts,
                                              bool APropagerPartitions,
                                              std::span<const uint32_t> ATableauPartitions) {
  TypeCours c;
  LireCours(ANumeroCours, c);
  // Opened before the analysis, so that the analysis and the writes share one scope. A refusal
  // thrown below leaves it without reaching Valider.
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  TAnalyseGAEV a(FBase);
  if (AGAEV) {
    const TResultatAnalyseGAEV r =
        a.AnalyserGAEV(ADateEffet, ANumeroCours, AAutoriserSuppressionSubstituts, true);
    // Which causes block depends on whether substitutes may be deleted, hence the same flag goes
    // to the analysis, to this test and to the message.
    if (CausesGAEVBloquantes(r.Causes, AAutoriserSuppressionSubstituts)) {
      const UString m = MessageRefusGAEV(r.Causes, AAutoriserSuppressionSubstituts);
      if (!m.empty()) throw EOperationNonApplicable(m);
    }
    // Must come before the Rendre call: the analysis may find partitions the caller did not
    // expect, and nothing has been written to them yet.
    ControlerPartitions(r.Partitions, APropagerPartitions, ATableauPartitions);
    RendrePartitionsGAEV(r.Partitions, AAutoriserSuppressionSubstituts, r.SubstitutsGenants);
  } else {
    // This direction takes no effective date and tests no causes; the partition check is its one
    // refusal here.
    const TResultatAnalyseGAEV r = a.AnalyserNonGAEV(ANumeroCours);
    ControlerPartitions(r.Partitions, APropagerPartitions, ATableauPartitions);
    RendrePartitionsNonGAEV(r.Partitions);
  }
  LPortee.Valider();
}

// Works in its own scope, nested in the caller's, with the guard held until the method ends. The
// substitutes in the way are dealt with first, then each partition is flagged and the links of its
// parts are rebuilt.
void TServiceGestionGAEV::RendrePartitionsGAEV(const std::vector<uint32_t>& APartitions,
                                               bool AAutoriserSuppressionSubstituts,
                                               const std::set<uint32_t>& ASubstituts) {
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  TGardeFairePlace LFairePlace(FBase);
  if (!ASubstituts.empty()) {
    // Refused before the first write of this method when substitutes are in the way and may not be
    // deleted.
    if (!AAutoriserSuppressionSubstituts)
      throw EResultat(Nouveau<TResultatBaseModificationImpossible>());
    IPtr<IServiceSubstitut> s = ServiceRequis<IServiceSubstitut>(FBase);
    // Each substitute is taken off for the full range of weeks, not just for those of the course.
    for (uint32_t k : ASubstituts)
      s->EnleverDomaineSubstitutMemeVerrouille(k, SemainesToutesGestionGAEV(), 0);
  }
  IPtr<IServicePartition> LPartitions = ServiceRequis<IServicePartition>(FBase);
  IPtr<IServiceGestionParties> LLiens = ServiceRequis<IServiceGestionParties>(FBase);
  TXiPartieDeClasse* tp = FBase->XiPartieDeClasse();
  for (uint32_t x : APartitions) {
    LPartitions->ModifierGAEV(x, true);
    const uint32_t LClasse = FBase->XiPartition()->GetNumeroClasse(x);
    // Read once per partition, because every part of x is linked to the same parts of the class.
    // With x made of p1 and p2 and another partition made of q1 and q2, p1 and p2 are each linked
    // to q1 and q2.
    const std::vector<uint32_t> LAutres = tp->ListerPartiesDeClasseHorsPartition(LClasse, x);
    for (uint32_t p : tp->ListerPartiesDePartition(x)) {
      LLiens->LierLaPartieAuxParties(p, LAutres, true, AAutoriserSuppressionSubstituts,
                                     OOT_AnnulerSiErreur);
      // A part's links to its sister parts are removed; the test leaves out the part itself,
      // should the set contain it.
      for (uint32_t s : tp->EnsemblePartiesSoeurs(p))
        if (s != p) LLiens->DelierLesParties(p, s);
    }
  }
  LPortee.Valider();
}

// Does not undo RendrePartitionsGAEV link by link: the links between parts stay in place and
// merely stop being compulsory.
void TServiceGestionGAEV::RendrePartitionsNonGAEV(const std::vector<uint32_t>& APartitions) {
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  IPtr<IServicePartition> LPartitions = ServiceRequis<IServicePartition>(FBase);
  IPtr<IServiceGestionParties> LLiens = ServiceRequis<IServiceGestionParties>(FBase);
  TXiPartieDeClasse* tp = FBase->XiPartieDeClasse();
  TXiRelationPartiesDeClasse* tl = FBase->XiRelationPartiesDeClasse();
  for (uint32_t x : APartitions) {
    LPartitions->ModifierGAEV(x, false);
    const uint32_t LClasse = FBase->XiPartition()->GetNumeroClasse(x);
    // Goes over each pair formed by a part of x and a part of the class outside x. A pair whose
    // other part is itself GAEV is passed over, so its link is left as it stands.
    for (uint32_t p : tp->ListerPartiesDePartition(x))
      for (uint32_t q : tp->ListerPartiesDeClasseHorsPartition(LClasse, x))
        // Parts never linked have no flag to change.
        if (!tp->EstPartieGaev(q) && tl->ExisteRelation(p, q))
          LLiens->RendreObligatoireOuPasLeLienEntreLesParties(p, q, false);
  }
  LPortee.Valider();
}

// Returns the causes as a bit mask instead of throwing, and asks the analysis as though
// substitutes could be deleted; the caller decides what to do with the bits.
uint16_t TServiceGestionGAEV::TesterCoursGAEV(const TypeDateEffet& ADateEffet,
                                              uint32_t ANumeroCours,
                                              std::vector<uint32_t>& ACoursLies) {
  TAnalyseGAEV a(FBase);
  const TResultatAnalyseGAEV r = a.AnalyserGAEV(ADateEffet, ANumeroCours, true, false);
  ACoursLies = a.CoursLies(r.Cours, {ANumeroCours});
  return r.Causes;
}

uint8_t TServiceGestionGAEV::TesterCoursNonGAEV(uint32_t ANumeroCours,
                                                std::vector<uint32_t>& ACoursLies) {
  TAnalyseGAEV a(FBase);
  const TResultatAnalyseGAEV r = a.AnalyserNonGAEV(ANumeroCours);
  ACoursLies = a.CoursLies(r.Cours, {ANumeroCours});
  // No causes are reported in this direction, so the linked courses are the whole answer.
  return 0;
}

// Shared by both directions. Each course goes to the first list, to the second, or to neither, and
// the courses met are gathered for the accepted ones alone.
void TServiceGestionGAEV::TesterTableau(std::span<const uint32_t> ATableauCours, bool AGAEV,
                                        const TypeDateEffet& ADateEffet,
                                        std::vector<uint32_t>& ACoursAcceptes,
                                        std::vector<uint32_t>& ACoursAcceptesAvecSubstituts,
                                        std::vector<uint32_t>& ACoursLies) {
  ACoursAcceptes.clear();
  ACoursAcceptesAvecSubstituts.clear();
  TAnalyseGAEV a(FBase);
  std::set<uint32_t> LMet;
  for (uint32_t k : ATableauCours) {
    const TResultatAnalyseGAEV r =
        AGAEV ? a.AnalyserGAEV(ADateEffet, k, true, false) : a.AnalyserNonGAEV(k);
    // No cause puts the course in the first list; causes lying wholly inside the substitutes mask
    // put it in the second. With an imagined mask of 0110, causes 0100 give the second list, while
    // 0101 has a bit outside it and the course is dropped.
    if (r.Causes == 0)
      ACoursAcceptes.push_back(k);
    else if ((r.Causes & ~KCausesGAEVSubstituts) == 0)
      ACoursAcceptesAvecSubstituts.push_back(k);
    else
      continue;
    LMet.insert(r.Cours.begin(), r.Cours.end());
  }
  // The second set holds the whole request, refused courses included, not just the accepted ones.
  ACoursLies = a.CoursLies(LMet, std::set<uint32_t>(ATableauCours.begin(), ATableauCours.end()));
}

void TServiceGestionGAEV::TesterCoursGAEVTableau(
    const TypeDateEffet& ADateEffet, std::span<const uint32_t> ATableauCours,
    std::vector<uint32_t>& ACoursAcceptes, std::vector<uint32_t>& ACoursAcceptesAvecSubstituts,
    std::vector<uint32_t>& ACoursLies) {
  TesterTableau(ATableauCours, true, ADateEffet, ACoursAcceptes, ACoursAcceptesAvecSubstituts,
                ACoursLies);
}

void TServiceGestionGAEV::TesterCoursNonGAEVTableau(
    std::span<const uint32_t> ATableauCours, std::vector<uint32_t>& ACoursAcceptes,
    std::vector<uint32_t>& ACoursAcceptesAvecSubstituts, std::vector<uint32_t>& ACoursLies) {
  // The date merely fills the parameter: TesterTableau does not use it when AGAEV is false.
  TesterTableau(ATableauCours, false, TypeDateEffet::MakeAnnuel(), ACoursAcceptes,
                ACoursAcceptesAvecSubstituts, ACoursLies);
}

// An empty group accepts any component. Otherwise the group and the component must be in the same
// GAEV state, and a GAEV group takes at most one part per class.
bool TServiceGestionGAEV::ComposanteCompatibleGAEV(uint32_t ANumeroGroupe,
                                                   const TypeGenreRessource& AGenre,
                                                   uint32_t ANumeroComposante) {
  TXiRelationGroupeComposante* tg = FBase->XiRelationGroupeComposante();
  TRequetesGAEV* q = FBase->RequetesGAEV();
  if (tg->EstGroupeSansComposante(ANumeroGroupe)) return true;
  const bool LGroupe = q->EstRessourceGAEV(TypeGenreRessource::Groupe, ANumeroGroupe);
  if (LGroupe != q->EstRessourceGAEV(AGenre, ANumeroComposante)) return false;
  if (!LGroupe || AGenre != TypeGenreRessource::PartieDivision) return true;
  const uint32_t LClasse = FBase->XiPartieDeClasse()->GetNumeroClasse(ANumeroComposante);
  const std::vector<uint32_t> LClasses = tg->ListerClassesDuGroupe(ANumeroGroupe);
  // A class present as a whole rules out its parts, and so does a part of it already there. If the
  // group holds part 12 of class 5, part 13 of class 5 is refused, while part 20 of class 6 passes
  // if class 6 is absent.
  if (std::find(LClasses.begin(), LClasses.end(), LClasse) != LClasses.end()) return false;
  return tg->ListerPartiesDuGroupeDansClasse(ANumeroGroupe, LClasse).empty();
}

// Decides by what would remain in the course once the replaced resource has gone. Parent courses,
// and resources other than groups, classes and parts, are accepted at once.
bool TServiceGestionGAEV::RessourceCompatibleGAEVDuCours(const TypeGenreRessource& AGenre,
                                                         uint32_t ANumeroRessource,
                                                         uint32_t ANumeroCours,
                                                         uint32_t ANumeroRessourceRemplacee,
                                                         const TypeDomaine& ADomaine) {
  using G = TypeGenreRessource;
  if (FBase->XiCours()->EstCoursPere(ANumeroCours)) return true;
  if (AGenre != G::Groupe && AGenre != G::Classe && AGenre != G::PartieDivision) return true;
  TRequetesGAEV* q = FBase->RequetesGAEV();
  TXiRelationCoursRessource* t = FBase->XiRelationCoursRessource();
  // The resource replaced leaves when its weeks in the course are all
  // within the weeks concerned.
  TypeDomaine LConcernees = SemainesToutesGestionGAEV();
  // Between two resources in the same state, the weeks count only within ADomaine and the school
  // year. When the states differ, all weeks count, so the replaced resource is taken as leaving
  // altogether.
  if (ANumeroRessourceRemplacee != 0 && q->EstRessourceGAEV(AGenre, ANumeroRessourceRemplacee) ==
                                            q->EstRessourceGAEV(AGenre, ANumeroRessource))
    LConcernees = ADomaine * FBase->ParametresAnnee()->GetDomaineAnneeScolaire();
  auto Quitte = [&](G AGenreRelation, uint32_t ARessource) {
    if (ANumeroRessourceRemplacee == 0 || AGenreRelation != AGenre ||
        ARessource != ANumeroRessourceRemplacee)
      return false;
    // A resource may have several relations with the course, so their weeks are added up first.
    // With weeks 1-4 and 5-10 and weeks 5-10 concerned, weeks 1-4 are left over and the resource
    // stays.
    TypeDomaine LSemaines;
    for (uint32_t n :
         t->ListerRelationsDuCoursEtRessource(ANumeroCours, AGenreRelation, ARessource))
      LSemaines = LSemaines + t->Article(n).DomaineRelation;
    return (LSemaines - LConcernees).EstVide();
  };
  const bool LCoursGAEV = q->EstCoursGAEV(ANumeroCours, false);
  bool LReste = false;
  std::set<uint32_t> LNotees;
  for (uint32_t n : t->ListerRelationsDuCours(ANumeroCours)) {
    const TypeRelationCoursRessource& x = t->Article(n);
    if (x.GenreRessource != G::Groupe && x.GenreRessource != G::Classe &&
        x.GenreRessource != G::PartieDivision)
      continue;
    // Must precede the two steps below, or the resource being replaced would count as remaining
    // and could refuse its own successor.
    if (Quitte(x.GenreRessource, x.NumeroRessource)) continue;
    LReste = true;
    // Parts are noted only in a GAEV course, and only for relations that share a week with
    // ADomaine.
    if (LCoursGAEV && x.GenreRessource == G::PartieDivision &&
        !(x.DomaineRelation * ADomaine).EstVide())
      for (uint32_t p : FBase->XiPartieDeClasse()->EnsemblePartiesDeLaClasse(x.NumeroRessource))
        LNotees.insert(p);
  }
  // With no group, class or part left, there is no state to agree with.
  if (!LReste) return true;
  // Beyond this line the two states differ. In a course that is not GAEV nothing was noted, so the
  // tests below accept; in a GAEV course they refuse a resource that meets a noted part.
  if (q->EstRessourceGAEV(AGenre, ANumeroRessource) == LCoursGAEV) return true;
  if (AGenre == G::Groupe) {
    // One noted part in the group is enough to refuse the whole group.
    for (uint32_t p : FBase->XiRelationGroupeComposante()->ListerPartiesDuGroupe(ANumeroRessource))
      if (LNotees.contains(p)) return false;
    return true;
  }
  if (AGenre == G::PartieDivision) return !LNotees.contains(ANumeroRessource);
  return true;
}

TS_INSCRIRE_SERVICE(TServiceGestionGAEV);

}  // namespace tessaron
