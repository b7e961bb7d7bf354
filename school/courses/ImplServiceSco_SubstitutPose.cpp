// The creation and placing of substitutes and the making of room for them
// (TServiceSubstitutDirect, the rest of the service in
// ImplServiceSco_SubstitutDirect.cpp): a substitute made from a course at a
// place, a local course placed, and room made at a place by cancelling the
// normal courses in the way (cause cacPourFairePlace) and taking the weeks
// away from the substitutes in the way; the cancellations made to make room
// are withdrawn where nothing is in the way any more.
#include <algorithm>
#include <exception>
#include <map>
#include <utility>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/base/CompteursVerrouillages.h"
#include "school/courses/ImplServiceSco_SubstitutDirect.h"
#include "school/courses/ModifCoursLocal.h"
#include "school/engine/AnalyseurSuperposition.h"
#include "school/engine/UtilitaireTraceCalcul.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/core/ExceptionsServicesSco.h"
#include "school/interfaces/core/Ressources.h"
#include "school/interfaces/timetable/DroitsArgumentsCours.h"
#include "school/interfaces/timetable/ExceptionsSubstitut.h"
#include "school/interfaces/timetable/ServiceSco_AnnulationCours.h"
#include "school/interfaces/timetable/ServiceSco_AnnulationCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_CoursLocal.h"
#include "school/interfaces/timetable/ServiceSco_RelationCoursSubstitut.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_RelationSalles.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_PrecisionDroit.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "school/queries/timetable/RequetesAbsenceRessource.h"
#include "school/queries/timetable/RequetesRessource.h"
#include "school/queries/timetable/RequetesSubstituts.h"

namespace tessaron {

namespace substitut_pose {
namespace {

TS_RESOURCESTRING(RS_SubstitutImpossible, u"Erreur Substituts : Création de substitut impossible");
TS_RESOURCESTRING(RS_DepasseDomaineNormal,
                  u"Erreur Substituts : substitué sur domaine dépassant le domaine normal");
TS_RESOURCESTRING(RS_HistoriserNormaux,
                  u"Erreur Substituts : on ne peut historiser que les cours normaux");
TS_RESOURCESTRING(RS_ReannulationCreation,
                  u"Réannulation immédiate : réservée aux créations de cours historiques");
TS_RESOURCESTRING(RS_SansRessource, u"Substitut non créé car sans ressource");
TS_RESOURCESTRING(RS_DepasseGrille, u"Le cours dépasse de la grille");
TS_RESOURCESTRING(RS_ArgumentsHistorique,
                  u"FairePlace pour créer historique : arguments interdits");
TS_RESOURCESTRING(RS_SeulSubstitutTmp,
                  u"Seul un substitut ou historique tmp peut être placé ainsi");
TS_RESOURCESTRING(RS_ReannulationHistoriques,
                  u"Réannulation immédiate : réservée aux cours historiques");
TS_RESOURCESTRING(RS_DomaineRemplacementVide,
                  u"Un substitut non exceptionnel doit avoir un domaine de remplacement non vide");
TS_RESOURCESTRING(RS_PlaceInvalide, u"Placement substitut sur place invalide");
TS_RESOURCESTRING(RS_SemainesSansRessource, u"Le cours a des semaines sans ressource");
TS_RESOURCESTRING(RS_HorsDomaineCours,
                  u"On ne peut substituer un cours normal en dehors de son domaine cours");
TS_RESOURCESTRING(RS_CreationSansException, u"CreerSurModele a renvoyé 0 sans exception !");
TS_RESOURCESTRING(
    RS_TracePose,
    u"<pose substitut tmp %u place %u durée %u dom %s (normal %u annulé sur %s, dont nouveau %s)>");
TS_RESOURCESTRING(RS_TraceDevenu, u"<substitut tmp devenu %u, compacté sur %s>");

// The effect date handed to both analysers, the one that looks for courses in the way and the one
// that withdraws cancellations.
TypeDateEffet DateEffetPose() {
  TypeDateEffet d;
  d.PermetAction = true;
  return d;
}

// An empty A lies within any B, so empty replaced weeks pass the controls built on this test.
bool EstDans(const TypeDomaine& A, const TypeDomaine& B) {
  return (A - B).EstVide();
}

// Statuses 2 to 5: what a model or a local course to place may be.
bool StatutTmpPlacable(TypeStatutCours s) {
  // Relies on the order of the enumeration, as the other tests by range do. Historical courses are
  // included here, unlike in the range Degager uses.
  return s >= TypeStatutCours::EnseignementRemplacement &&
         s <= TypeStatutCours::EnseignementHistorique;
}

// The weeks of the pairs of C whose course is ACours.
TypeDomaine DomaineDesCousins(const std::vector<TypeCardinalDomaine>& C, uint32_t ACours) {
  // Several pairs may name the same course: their weeks add up. A course that is no cousin gets no
  // week, so subtracting the result then changes nothing.
  TypeDomaine r;
  for (const TypeCardinalDomaine& p : C)
    if (p.Numero == ACours) r = r + p.Domaine;
  return r;
}

void ControlerForcagePose(TypeForcageSubstitut AForcer) {
  // The cast to unsigned lets one comparison refuse both values past the last forcing and negative
  // ones.
  if (uint32_t(AForcer) > uint32_t(cForcerSemainesMemeVerrouillees))
    throw EArgumentInvalide(Format(u"Argument hors limites : %s", {UString(u"AForcer")}));
}

// The arguments of a creation: a duration, a place on the grid, weeks to
// substitute, no father course, replaced weeks within the course's, a known
// role, and an immediate re-cancellation only for a historical course (of a
// normal course).
void ControlerCreationSubstitut(const TypeCours& ANormal, const TypeDomaine& ADomaineAnnule,
                                const TypeDomaine& ADomaineSubstitue, uint32_t APlace,
                                uint32_t ADuree, uint32_t APlacesParSemaine,
                                TypeRoleSubstitut ARole,
                                const TypeDomaine& AReannulationImmediate) {
  // Empty replaced weeks are allowed, unlike empty substituted weeks: the creation then skips the
  // link with the normal course. The place is counted from 0, so APlacesParSemaine itself is
  // already off the grid.
  if (ADuree == 0 || APlace >= APlacesParSemaine || ADomaineSubstitue.EstVide() ||
      ANormal.Parente == TypeParenteCours::CoursPere)
    throw EArgumentInvalide(Charger(RS_SubstitutImpossible));
  if (!EstDans(ADomaineAnnule, ANormal.DomaineCours))
    throw EArgumentInvalide(Charger(RS_DepasseDomaineNormal));
  if (ARole > cRolePourHistorique) throw EArgumentInvalide(Charger(RS_SubstitutImpossible));
  if (ARole == cRolePourHistorique) {
    if (ANormal.StatutCours != TypeStatutCours::EnseignementNormal)
      throw EArgumentInvalide(Charger(RS_HistoriserNormaux));
  } else if (!AReannulationImmediate.EstVide()) {
    throw EArgumentInvalide(Charger(RS_ReannulationCreation));
  }
}

// The replaced weeks a local course (ALocal) may be placed for: less the
// locked weeks unless forced through
// them; a course that is not historical refused on a locked week.
TypeDomaine DomaineRemplacePlacable(TBaseXiSco* ABase, const TypeCours& ALocal,
                                    const TypeDomaine& ADomaineRemplace, bool AAvecReference,
                                    TypeForcageSubstitut AForcer) {
  // For replaced weeks 10 to 12 with week 10 locked, 11 to 12 remain. If all are locked the
  // placing is refused, but only with a reference course: without one, an empty domain is the
  // ordinary case.
  const bool LForce = AForcer == cForcerSemainesMemeVerrouillees;
  const TypeDomaine LVerrou = ABase->ParametresConfiguration()->GetDomaineVerrouSemaines();
  TypeDomaine LRemplace = ADomaineRemplace;
  if (!LForce) {
    LRemplace = LRemplace - LVerrou;
    if (LRemplace.EstVide() && AAvecReference)
      throw EDomaineRefusePourCours(Charger(RS_DomaineRemplacementVerrouille));
  }
  const bool LHistorique = ALocal.StatutCours == TypeStatutCours::EnseignementHistorique;
  // This looks at all the weeks the local course may occupy, not only the replaced ones: one
  // locked week among them is enough to refuse. Historical courses are let through.
  if (!LForce && !LHistorique && !ALocal.DomainePotentiel.EstDisjoint(LVerrou))
    throw EDomaineVerrouilleSubstitut(Charger(RS_SubstitutSurSemaineVerrouillee));
  return LRemplace;
}

// A place on the grid, a substitute's or historical status, and (unless
// allowed) a resource over every week of the local course ANumero.
void ControlerLocalPlacable(TBaseXiSco* ABase, uint32_t ANumero, const TypeCours& ALocal,
                            uint32_t APlace, uint32_t APlacesParSemaine,
                            bool AAutoriserEnleverDerniereRessource) {
  if (APlace >= APlacesParSemaine) throw EArgumentInvalide(Charger(RS_PlaceInvalide));
  if (!StatutTmpPlacable(ALocal.StatutCours)) throw EArgumentInvalide(Charger(RS_SeulSubstitutTmp));
  if (AAutoriserEnleverDerniereRessource) return;
  // The weeks of all the relations are added up, whatever the resource. A teacher on weeks 1 to 5
  // and a class on 6 to 10 cover a course on 1 to 10; if the class started on 7, week 6 would be
  // bare and the course refused.
  TXiRelationCoursRessource* LRelations = ABase->XiRelationCoursRessource();
  TypeDomaine LCouvert;
  for (uint32_t r : LRelations->ListerRelationsDuCours(ANumero))
    LCouvert = LCouvert + LRelations->Article(r).DomaineRelation;
  if (!EstDans(ALocal.DomainePotentiel, LCouvert))
    throw EDomaineRefusePourCours(Charger(RS_SemainesSansRessource));
}

// The model of a substitute made from the local course ALocal (ARecord):
// its record's values, its resources by kind and its rights precisions.
TypeModeleSubstitutTmp ModeleDuLocal(const TypeCours& ARecord) {
  TypeModeleSubstitutTmp LModele;
  LModele.StatutCours = ARecord.StatutCours;
  LModele.Duree = ARecord.Duree;
  // The weeks come from DomainePotentiel, the same field that the controls above and the final
  // creation use for a local course.
  LModele.Domaine = ARecord.DomainePotentiel;
  LModele.NumeroMatiere = ARecord.NumeroMatiere;
  LModele.NumeroSite = ARecord.NumeroSite;
  LModele.NumeroPonderation = ARecord.NumeroPonderation;
  LModele.NumeroModalite = ARecord.NumeroModalite;
  LModele.CoEnseignement = ARecord.CoEnseignement;
  LModele.DomaineAppel = ARecord.DomaineAppel;
  LModele.DomaineAppelSaisieProf = ARecord.DomaineAppelSaisieProf;
  LModele.IdentifiantCours = ARecord.IdentifiantCours;
  return LModele;
}

TypeRecModelesRCRTmp RelationsDuLocal(TBaseXiSco* ABase, uint32_t ALocal) {
  TypeRecModelesRCRTmp::TypeParGenre LParGenre;
  TXiRelationCoursRessource* LRelations = ABase->XiRelationCoursRessource();
  for (uint32_t r : LRelations->ListerRelationsDuCours(ALocal)) {
    const TypeRelationCoursRessource& LRelation = LRelations->Article(r);
    // The kind serves as an index into the array, so a value past the last kind must be passed
    // over before the write.
    if (size_t(LRelation.GenreRessource) >= KNombreGenresRessource) continue;
    LParGenre[size_t(LRelation.GenreRessource)].push_back(
        TypeModeleRCRTmp{LRelation.NumeroRessource, LRelation.DomaineRelation});
  }
  return TypeRecModelesRCRTmp::DeTableau(LParGenre);
}

// Keeps only the kind of right and the beneficiary. The course concerned is not part of the model:
// PoserModele fills it in with the number of the new local course.
TypeRecModelePrecisionsDroitsTmp PrecisionsDuLocal(TBaseXiSco* ABase, uint32_t ALocal) {
  TypeModelePrecisionsDroitsTmp LPrecisions;
  TXiPrecisionDroit* LTable = ABase->XiPrecisionDroit();
  for (uint32_t p : LTable->ListerParCours(ALocal)) {
    const TypePrecisionDroit& LPrecision = LTable->Article(p);
    LPrecisions.push_back(TypeModelePrecisionDroitTmp{LPrecision.Genre, LPrecision.Pour.Genre,
                                                      LPrecision.Pour.NumeroPour});
  }
  return TypeRecModelePrecisionsDroitsTmp::DeListe(LPrecisions);
}

}  // namespace
}  // namespace substitut_pose

// --- CreerSubstitutPlace

// One substitute being made from the course ANormal (ARecord) at APlace
// over ADomaineSubstitue, replacing it over ADomaineAnnule; AForcer == cForcerNon
// makes room before the creation, any other forcing after.
class TServiceSubstitutDirect::TCreationSubstitut {
 public:
  // The record and both domains are kept as references, so the caller's variables must outlive the
  // object. It is meant to be used in one order: resources to leave out, room if unforced,
  // creation, link.
  TCreationSubstitut(TServiceSubstitutDirect& AService, uint32_t ANormal, const TypeCours& ARecord,
                     const TypeDomaine& ADomaineAnnule, const TypeDomaine& ADomaineSubstitue,
                     uint32_t APlace, uint32_t ADuree, TypeRoleSubstitut ARole,
                     bool AEnleverRessourcesGenantes)
      : FService(AService),
        FBase(AService.FBase),
        FRelations(AService.FBase->XiRelationCoursRessource()),
        FNormal(ANormal),
        FRecord(ARecord),
        FDomaineAnnule(ADomaineAnnule),
        FDomaineSubstitue(ADomaineSubstitue),
        FPlace(APlace),
        FDuree(ADuree),
        FRole(ARole),
        FEnleverRessourcesGenantes(AEnleverRessourcesGenantes) {}
  // The resources the substitute goes without: those in the way when
  // asked, and a permanence's teachers. A permanence needs a class or a
  // class part, else the course becomes an ordinary substitute.
  void ChoisirRessourcesEnlevees();
  // Room made for a local copy of the course without those resources;
  // raises EErreurPoseSubstitutSansRessource when nothing would be left.
  void FairePlaceAvant();
  uint32_t Creer() const;
  // The normal course's resources over the replaced weeks handed to the
  // substitute ANouveau, less those gone without, and the two linked.
  void LierAuNormal(uint32_t ANouveau) const;
  bool PourHistorique() const { return FRole == cRolePourHistorique; }

 private:
  // Tells whether FSauf has to be applied. In the other cases it was never filled, and the copy
  // and the new course keep all their resources.
  bool SansCertainesRessources() const {
    return FEnleverRessourcesGenantes || FRole == cRolePourPermanence;
  }
  TypeStatutCours Statut() const;

  TServiceSubstitutDirect& FService;
  TBaseXiSco* const FBase;
  TXiRelationCoursRessource* const FRelations;
  const uint32_t FNormal;
  const TypeCours& FRecord;
  const TypeDomaine& FDomaineAnnule;
  const TypeDomaine& FDomaineSubstitue;
  const uint32_t FPlace;
  const uint32_t FDuree;
  // Not constant like its neighbours: ChoisirRessourcesEnlevees may turn a permanence into an
  // ordinary substitute, which changes the status chosen later.
  TypeRoleSubstitut FRole;
  const bool FEnleverRessourcesGenantes;
  TypeEnsemblesRessources FSauf;
};

// All arguments are checked before the transaction opens. Unforced, the room is made for a local
// copy, so a refusal comes before any course is created. Forced, the course is created first and
// room is then made for it. In both cases the compaction comes last, and an exception anywhere
// undoes the whole.
uint32_t TServiceSubstitutDirect::CreerSubstitutPlace(
    uint32_t ANoCoursNormal, const TypeDomaine& ADomaineAnnule,
    const TypeDomaine& ADomaineSubstitue, uint32_t APlace, uint32_t ADuree,
    const TypeForcageSubstitut& AForcer, const TypeDomaine& AReannulationImmediate,
    const TypeRoleSubstitut& ARole, bool AEnleverRessourcesGenantes) {
  using namespace substitut_pose;
  ControlerForcagePose(AForcer);
  ControlerArgumentsReserves(AForcer);
  ControlerReference(FBase->XiCours(), ANoCoursNormal, false);
  TypeCours LNormal;
  LireCours(ANoCoursNormal, LNormal);
  ControlerCreationSubstitut(LNormal, ADomaineAnnule, ADomaineSubstitue, APlace, ADuree,
                             PlacesParSemaine(), ARole, AReannulationImmediate);
  TTransactionService LTransaction(*this);
  TVerrouMajAnnulations LVerrou(this);
  TCreationSubstitut LCreation(*this, ANoCoursNormal, LNormal, ADomaineAnnule, ADomaineSubstitue,
                               APlace, ADuree, ARole, AEnleverRessourcesGenantes);
  // Must run before the other steps, since each of them reads the role or the resources left out
  // that are settled here.
  LCreation.ChoisirRessourcesEnlevees();
  if (AForcer == cForcerNon) LCreation.FairePlaceAvant();
  const uint32_t LNouveau = LCreation.Creer();
  // With no replaced week, neither resources nor link are handed over.
  if (!ADomaineAnnule.EstVide()) LCreation.LierAuNormal(LNouveau);
  // The weeks to be cancelled again at once need no room: substituted weeks 3 to 6 with 5 to be
  // cancelled again give 3, 4 and 6. The new course already exists, so there is no cousin to name.
  if (AForcer != cForcerNon)
    FairePlace(LNouveau, ADomaineSubstitue - AReannulationImmediate, APlace, ADuree, AForcer, 0,
               TypeDomaine(), false, LCreation.PourHistorique());
  CompacterSubstitut(LNouveau);
  LVerrou.Liberer();
  LTransaction.Terminer();
  return LNouveau;
}

void TServiceSubstitutDirect::TCreationSubstitut::ChoisirRessourcesEnlevees() {
  // The domains are passed in the order replaced, then substituted, with the duration before the
  // place, unlike the order used by CreerSubstitutPlace.
  if (FEnleverRessourcesGenantes)
    FSauf = FService.RessourcesGenantes(FDomaineAnnule, FDomaineSubstitue, FNormal, FDuree, FPlace);
  // The counts cover the substituted weeks only: a class attached to the course on other weeks
  // does not make a permanence possible. The role is lowered before the teachers are collected, so
  // a course that falls back to an ordinary substitute keeps its teachers.
  if (FRole == cRolePourPermanence &&
      FRelations->NombreRessourcesDuCours(FNormal, TypeGenreRessource::Classe, false,
                                          FDomaineSubstitue) == 0 &&
      FRelations->NombreRessourcesDuCours(FNormal, TypeGenreRessource::PartieDivision, false,
                                          FDomaineSubstitue) == 0)
    FRole = cRolePourSubstitut;
  if (FRole != cRolePourPermanence) return;
  TypeEnsembleCardinal LProfs;
  FRelations->EnsembleRessourcesDuCours(FNormal, TypeGenreRessource::Professeur, FDomaineSubstitue,
                                        LProfs);
  // Added to what is already there, so the teachers in the way found just before are not lost.
  FSauf[TypeGenreRessource::Professeur].Add(LProfs);
}

// Room is made as if the substitute already existed, by means of a local copy that carries just
// the resources it will really hold. Resources dropped beforehand can no longer clash, so they
// push no course out.
void TServiceSubstitutDirect::TCreationSubstitut::FairePlaceAvant() {
  using namespace substitut_pose;
  IPtr<IServiceSubstitut> LFacade = ServiceRequis<IServiceSubstitut>(FBase);
  const uint32_t LCopie =
      LFacade->CreerSubstitutTmp(FNormal, FDomaineAnnule, FDomaineSubstitue, FDuree);
  // Frees the copy on every way out, including the exceptions raised while room is being made.
  TSubstitutTmpLibere LLiberation(LFacade, LCopie);
  if (SansCertainesRessources()) {
    // The relations are listed first and deleted afterwards, so the listing is not changed while
    // it is walked through.
    std::vector<uint32_t> LAEnlever;
    for (uint32_t r : FRelations->ListerRelationsDuCoursSurDomaine(LCopie, FDomaineSubstitue)) {
      const TypeRelationCoursRessource& LRelation = FRelations->Article(r);
      if (FSauf[LRelation.GenreRessource].Contains(LRelation.NumeroRessource))
        LAEnlever.push_back(r);
    }
    for (uint32_t r : LAEnlever) FRelations->SupprimerLocal(r);
  }
  // The course being replaced is given as cousin over the replaced weeks; otherwise it would stand
  // in the way of its own substitute.
  FService.FairePlace(LCopie, FDomaineSubstitue, FPlace, FDuree, cForcerNon, FNormal,
                      FDomaineAnnule, false, PourHistorique());
  // Only dropping the resources in the way can raise this refusal. The exception leaves
  // CreerSubstitutPlace before its transaction is closed, so the room just made is given back.
  if (FEnleverRessourcesGenantes &&
      FRelations->ListerRelationsDuCoursSurDomaine(LCopie, FDomaineSubstitue).empty())
    throw EErreurPoseSubstitutSansRessource(Charger(RS_SansRessource));
  LLiberation.Liberer();
}

// A permanence, a historical course, or a replacement of a normal or
// historical course; a substitute's copy keeps its status.
TypeStatutCours TServiceSubstitutDirect::TCreationSubstitut::Statut() const {
  // The role wins over the status of the course copied. Without a special role, a normal course
  // gives a replacement, while the copy of a permanence stays a permanence.
  if (FRole == cRolePourPermanence) return TypeStatutCours::EnseignementPermanence;
  if (FRole == cRolePourHistorique) return TypeStatutCours::EnseignementHistorique;
  if (FRecord.StatutCours == TypeStatutCours::EnseignementNormal ||
      FRecord.StatutCours == TypeStatutCours::EnseignementHistorique)
    return TypeStatutCours::EnseignementRemplacement;
  return FRecord.StatutCours;
}

// The record placed at APlace over the weeks substituted, with the normal
// course's subject and weighting (and, for a historical course, its calls,
// co-teaching and site).
uint32_t TServiceSubstitutDirect::TCreationSubstitut::Creer() const {
  TypeCours LNouveau;
  FBase->XiCours()->ValeursParDefaut(LNouveau);
  LNouveau.StatutCours = Statut();
  LNouveau.Duree = FDuree;
  LNouveau.Place = FPlace;
  // Both domains receive the same weeks. The course is created directly in the placed state, at a
  // place already checked against the grid.
  LNouveau.DomaineCours = FDomaineSubstitue;
  LNouveau.DomainePotentiel = FDomaineSubstitue;
  LNouveau.Periode = TypeGenrePeriode::SemaineAB;
  LNouveau.ChoixSemaine = TypeChoixSemaine{TypeSemaineFrequence::S1, TypeSemaineFrequence::S2};
  LNouveau.Etat = TypeEtatCours::Pose;
  LNouveau.NumeroMatiere = FRecord.NumeroMatiere;
  LNouveau.NumeroPonderation = FRecord.NumeroPonderation;
  // When no such alternation is known the number is 0, and the default value set above is kept.
  if (const uint32_t LVide = FBase->XiAlternance()->GetNumeroStd(OCA_Vide))
    LNouveau.NumeroAlternance = LVide;
  if (PourHistorique()) {
    // The call weeks are cut to those of the new course: calls on weeks 1 to 10 for a course made
    // on 8 to 12 leave 8 to 10.
    LNouveau.DomaineAppel = FRecord.DomaineAppel * FDomaineSubstitue;
    LNouveau.DomaineAppelSaisieProf = FRecord.DomaineAppelSaisieProf * FDomaineSubstitue;
    LNouveau.CoEnseignement = FRecord.CoEnseignement;
    LNouveau.NumeroSite = FRecord.NumeroSite;
  }
  return FService.DoCreerCours(LNouveau);
}

// A substitute's copy is linked to that substitute's normal course.
void TServiceSubstitutDirect::TCreationSubstitut::LierAuNormal(uint32_t ANouveau) const {
  // Stays empty when nothing is to be left out, so that the transfer then takes every resource.
  TypeTableauNumerosRessourcesParGenre LSaufTableau;
  if (SansCertainesRessources())
    for (size_t g = 0; g < KNombreGenresRessource; ++g)
      LSaufTableau[TypeGenreRessource(g)] = FSauf[TypeGenreRessource(g)].GetItems();
  ServiceRequis<IServiceSubstitut>(FBase)->TransfererRelationsCoursRessourceSauf(
      FNormal, ANouveau, FDomaineAnnule, FDomaineSubstitue, LSaufTableau, false);
  // Resources are taken from the course copied, but the link goes to a normal course. For
  // substitute 50 standing in for course 20, the resources come from 50 and the relation is made
  // with 20. If several normal courses are known the first is used; with none, no link is made.
  uint32_t LNormal = FNormal;
  if (FRecord.StatutCours != TypeStatutCours::EnseignementNormal &&
      FRecord.StatutCours != TypeStatutCours::EnseignementHistorique) {
    const std::vector<uint32_t> LNormaux =
        FBase->XiRelationCoursSubstitut()->CoursNormauxDuSubstitut(FNormal);
    LNormal = LNormaux.empty() ? 0 : LNormaux.front();
  }
  if (!LNormal) return;
  uint32_t LCree = 0;
  ServiceRequis<IServiceRelationCoursSubstitut>(FBase)->Creer(LNormal, ANouveau, FDomaineAnnule,
                                                              LCree);
}

// --- RessourcesGenantes

TypeEnsemblesRessources TServiceSubstitutDirect::RessourcesGenantes(
    const TypeDomaine& ADomaineAnnule, const TypeDomaine& ADomaineSubstitue, uint32_t ACours,
    uint32_t ADuree, uint32_t APlace) {
  using namespace substitut_pose;
  // Gathers the resources from three sources: the courses in the way at the place, what is linked
  // to the classes and class parts found among them, and the resources absent there. A local copy
  // of the course is placed on trial to put the questions, and is freed on leaving.
  TypeEnsemblesRessources r;
  IPtr<IServiceSubstitut> f = ServiceRequis<IServiceSubstitut>(FBase);
  const uint32_t LCopie = f->CreerSubstitutTmp(ACours, ADomaineAnnule, ADomaineSubstitue, ADuree);
  TSubstitutTmpLibere LLiberation(f, LCopie);
  TAnalyseurSuperposition a(FBase, DateEffetPose(), cAnalyseKivSemaine, cAnnulationsModeNormal);
  TypePlaceEtDuree e;
  e.Place = APlace;
  e.Duree = ADuree;
  e.Periode = TypeGenrePeriode::SemaineAB;
  e.Domaine = ADomaineSubstitue;
  a.ChercherGenants(LCopie, e, {});
  TypeEnsembleCardinal LGenants;
  a.GetGenantsSimples(LGenants);
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  for (uint32_t g : LGenants.GetItems()) {
    // The course itself may be found at the place, and its resources must not be counted as being
    // in its own way.
    if (g == ACours) continue;
    TypeEnsemblesRessources LDuCours;
    // All the resources of the obstructing course over these weeks are taken, including those the
    // course being placed does not hold; as a list of exclusions, the surplus has no effect.
    tr->EnsemblesRessourcesDuCoursSurDomaine(g, ADomaineSubstitue, LDuCours);
    for (size_t k = 0; k < KNombreGenresRessource; ++k)
      r[TypeGenreRessource(k)].Add(LDuCours[TypeGenreRessource(k)]);
  }
  TRequetesRessource* q = FBase->RequetesRessource();
  // Classes come first: the class parts they bring in are already in the set when the second turn
  // deals with class parts.
  for (TypeGenreRessource LGenre :
       {TypeGenreRessource::Classe, TypeGenreRessource::PartieDivision}) {
    for (uint32_t n : r[LGenre].GetItems()) {
      TypeEnsemblesRessources LLiees;
      q->EnsemblesRessourcesLiees(LGenre, n, LLiees);
      for (size_t k = 0; k < KNombreGenresRessource; ++k)
        r[TypeGenreRessource(k)].Add(LLiees[TypeGenreRessource(k)]);
    }
  }
  TypePlaceEtDuree LAbsence = e;
  // The weeks are those of the copy as it was really made, read back from the table.
  LAbsence.Domaine = FBase->XiCours()->Article(LCopie).DomainePotentiel;
  IPtr<TAssociationCardinalDomaine> LAbsences = Nouveau<TAssociationCardinalDomaine>();
  TRequetesAbsenceRessource* qa = FBase->RequetesAbsenceRessource();
  // Each absence found adds the resources it concerns. When there is none, the result holds only
  // what the courses in the way and the linked classes gave.
  if (qa->CoursConcernesParAbsence(LCopie, LAbsence, LAbsences.get())) {
    for (const auto& [n, d] : LAbsences->Elements()) {
      TypeEnsemblesRessources LAbsents;
      qa->RessourcesConcerneesParAbsence(n, LAbsents);
      for (size_t k = 0; k < KNombreGenresRessource; ++k)
        r[TypeGenreRessource(k)].Add(LAbsents[TypeGenreRessource(k)]);
    }
  }
  return r;
}

// --- Making room

void TServiceSubstitutDirect::FairePlaceSubstitut(
    uint32_t ANumeroSubstitut, const TypeDomaine& ADomaine, uint32_t APlace, uint32_t ADuree,
    const TypeForcageSubstitut& AForcer, uint32_t ACousinGenantNormal,
    const TypeDomaine& ADomaineGenantNormal, bool APourCoursBidon, bool APourHistorique) {
  // The entry from outside: it checks the forcing and the reserved arguments, which FairePlace
  // leaves to its callers. The methods of the service call FairePlace directly after checks of
  // their own.
  substitut_pose::ControlerForcagePose(AForcer);
  ControlerArgumentsReserves(AForcer);
  FairePlace(ANumeroSubstitut, ADomaine, APlace, ADuree, AForcer, ACousinGenantNormal,
             ADomaineGenantNormal, APourCoursBidon, APourHistorique);
}

void TServiceSubstitutDirect::FairePlace(uint32_t ANumeroSubstitut, const TypeDomaine& ADomaine,
                                         uint32_t APlace, uint32_t ADuree,
                                         TypeForcageSubstitut AForcer, uint32_t ACousinGenantNormal,
                                         const TypeDomaine& ADomaineGenantNormal,
                                         bool APourCoursBidon, bool APourHistorique) {
  std::vector<TypeCardinalDomaine> C;
  // A cousin number of 0 means none, and its weeks are then ignored.
  if (ACousinGenantNormal)
    C.push_back(TypeCardinalDomaine::Create(ACousinGenantNormal, ADomaineGenantNormal));
  FairePlaceAvecCousins(ANumeroSubstitut, ADomaine, APlace, ADuree, AForcer, C, APourCoursBidon,
                        APourHistorique);
}

// Room being made for one course AVenant over a zone: the courses in the
// way found with the analyser, refused when blocking, then the substitutes
// in the way losing the zone's weeks and the normal courses cancelled with
// the cause cacPourFairePlace. The cousins (course, weeks) are not counted
// in the way over their weeks.
class TServiceSubstitutDirect::TFairePlace {
 public:
  // The zone and the cousins are references to the caller's variables. The calls have a fixed
  // order: absence, search, refusal, clearing, then the cousins. The search fills the list and the
  // flags which the later steps read.
  TFairePlace(TServiceSubstitutDirect& AService, uint32_t AVenant, const TypePlaceEtDuree& AZone,
              TypeForcageSubstitut AForcer, const std::vector<TypeCardinalDomaine>& ACousins,
              bool APourCoursBidon, bool APourHistorique)
      : FService(AService),
        FBase(AService.FBase),
        FTable(AService.FBase->XiCours()),
        FVenant(AVenant),
        FZone(AZone),
        FForcer(AForcer),
        FCousins(ACousins),
        FPourCoursBidon(APourCoursBidon),
        FPourHistorique(APourHistorique),
        FAnalyseur(AService.FBase, substitut_pose::DateEffetPose(), cAnalyseKivSemaine,
                   cAnnulationsModeNormal) {}
  // A resource of the course absent over the zone (a dummy course is never
  // held up by an absence).
  void ReleverAbsence();
  // The obstacles of the course at the zone and the simple courses there.
  void ChercherGenants();
  // Raises EErreurPoseSubstitutFairePlace when an obstacle blocks under
  // the forcing; a historical course being created is never refused here.
  void RefuserSiBloque() const;
  // Each simple course in the way made to leave the zone's weeks.
  void Degager();
  // The cousins already cancelled by the analyser cancelled to make room
  // over their other weeks.
  void AnnulerCousinsDejaAnnules();

 private:
  // The cousins are all normal or historical courses (none: false).
  bool CousinsTousNormaux() const;
  void DegagerSubstitut(uint32_t AGenant, const TypeDomaine& ASemaines);
  IServiceAnnulationCours* Annulations();

  TServiceSubstitutDirect& FService;
  TBaseXiSco* const FBase;
  TXiCours* const FTable;
  const uint32_t FVenant;
  const TypePlaceEtDuree& FZone;
  const TypeForcageSubstitut FForcer;
  const std::vector<TypeCardinalDomaine>& FCousins;
  const bool FPourCoursBidon;
  const bool FPourHistorique;
  // False until ChercherGenants has run, so RefuserSiBloque and DegagerSubstitut must come after
  // it.
  bool FCousinsNormaux = false;
  TAnalyseurSuperposition FAnalyseur;
  TypeObstaclesSuperposition FObstacles;
  std::vector<uint32_t> FGenants;
  IPtr<IServiceAnnulationCours> FAnnulations;
};

// Checks the arguments, hides the cousins, looks for the courses in the way, refuses or clears
// them, all in one transaction. The refusal comes before the first change. The clearing itself may
// still raise, for instance on locked weeks, and the transaction then gives back the courses
// already moved.
void TServiceSubstitutDirect::FairePlaceAvecCousins(
    uint32_t AVenant, const TypeDomaine& ADomaine, uint32_t APlace, uint32_t ADuree,
    TypeForcageSubstitut AForcer, const std::vector<TypeCardinalDomaine>& ACousins,
    bool APourCoursBidon, bool APourHistorique) {
  using namespace substitut_pose;
  TXiCours* LTable = FBase->XiCours();
  TCustomXi::VerifierArticleExiste(LTable, AVenant, false);
  for (const TypeCardinalDomaine& p : ACousins)
    TCustomXi::VerifierArticleExiste(LTable, p.Numero, false);
  // One place past the end of the day is let through.
  const uint32_t LParJour = FBase->ParametresGrille()->GetPlacesParJour();
  // With 10 places a day, place 27 is the eighth of its day (27 % 10 = 7). A duration of 4 reaches
  // 11 and is let through; a duration of 5 reaches 12 and is refused. The test for a zero number
  // of places must come before the modulo.
  if (ADuree == 0 || APlace >= PlacesParSemaine() || LParJour == 0 ||
      (APlace % LParJour) + ADuree > LParJour + 1)
    throw EArgumentInvalide(Charger(RS_DepasseGrille));
  // Only the creation of a historical course is restricted.
  if (APourHistorique &&
      (APourCoursBidon ||
       LTable->GetStatutCours(AVenant) != TypeStatutCours::EnseignementHistorique ||
       !ACousins.empty()))
    throw EArgumentInvalide(Charger(RS_ArgumentsHistorique));
  TypePlaceEtDuree LZone;
  LZone.Place = APlace;
  LZone.Duree = ADuree;
  LZone.Periode = TypeGenrePeriode::SemaineAB;
  LZone.Domaine = ADomaine;
  TFairePlace LFairePlace(*this, AVenant, LZone, AForcer, ACousins, APourCoursBidon,
                          APourHistorique);
  // Asked before the cousins are hidden, and only read: the refusal, if there is one, waits for
  // the full list of obstacles.
  LFairePlace.ReleverAbsence();
  TTransactionService LTransaction(*this);
  {
    // The cousins hidden until the end of the block, also on failure.
    TModifCoursLocal LModif(FBase);
    // Each cousin is hidden over its own weeks only; on its other weeks it can still be found in
    // the way.
    for (const TypeCardinalDomaine& p : ACousins) LModif.IgnorerCours(p.Numero, p.Domaine);
    LFairePlace.ChercherGenants();
    LFairePlace.RefuserSiBloque();
    LFairePlace.Degager();
    LFairePlace.AnnulerCousinsDejaAnnules();
  }
  // The argument must outlive the making of room.
  if (!LTable->ArticleExiste(AVenant))
    throw EErreurAnormale(Charger(RS_FairePlaceSubstitutArgumentDetruit));
  // Reached only when the course for which room was made still exists; otherwise the exception
  // above has already left and the cancellations are undone.
  LTransaction.Terminer();
}

bool TServiceSubstitutDirect::TFairePlace::CousinsTousNormaux() const {
  // Starts false for an empty list, so that having no cousin is not taken for having only normal
  // ones. A single substitute among the cousins makes the answer false.
  bool LNormaux = !FCousins.empty();
  for (const TypeCardinalDomaine& p : FCousins) {
    const TypeStatutCours LStatut = FTable->GetStatutCours(p.Numero);
    LNormaux = LNormaux && (LStatut == TypeStatutCours::EnseignementNormal ||
                            LStatut == TypeStatutCours::EnseignementHistorique);
  }
  return LNormaux;
}

IServiceAnnulationCours* TServiceSubstitutDirect::TFairePlace::Annulations() {
  // Fetched on first use: many calls clear nothing that needs this service.
  if (!FAnnulations) FAnnulations = ServiceRequis<IServiceAnnulationCours>(FBase);
  return FAnnulations.get();
}

void TServiceSubstitutDirect::TFairePlace::ReleverAbsence() {
  // The null argument asks only for a yes or no, without the list of absences. The flag set here
  // blocks only under cForcerNon.
  if (!FPourCoursBidon &&
      FBase->RequetesAbsenceRessource()->CoursConcernesParAbsence(FVenant, FZone, nullptr))
    FObstacles.Inclure(rasRessourceAbsente);
}

// The cousins' statuses are read while they are hidden.
void TServiceSubstitutDirect::TFairePlace::ChercherGenants() {
  const TypeObstaclesSuperposition LCollectifs{rasGenantsCollectifs};
  // The flags are added to those already set, which keeps the absence found by ReleverAbsence.
  FObstacles = FObstacles + FAnalyseur.ChercherGenants(FVenant, FZone, LCollectifs);
  TypeEnsembleCardinal LGenants;
  FAnalyseur.GetGenantsSimples(LGenants);
  // The list is copied out, so it stays fixed while Degager cancels and deletes the very courses
  // it names.
  FGenants = LGenants.GetItems();
  FCousinsNormaux = CousinsTousNormaux();
}

void TServiceSubstitutDirect::TFairePlace::RefuserSiBloque() const {
  if (FPourHistorique) return;
  // These flags block only under cForcerNon; with any other forcing just the collective obstacles
  // do. An unlocked substitute or a normal course in the way is thus enough to refuse an unforced
  // placing.
  TypeObstaclesSuperposition LSimples{rasGenantsSimples, rasGenantsSimplesDontNormaux,
                                      rasGenantsSimplesDontHistoriquesNonVerrouilles,
                                      rasGenantsSimplesDontSubstitutsNonVerrouilles,
                                      rasRessourceAbsente};
  // Locked courses in the way block as well when every cousin is normal or historical. With no
  // cousin, or with a substitute among them, they are left to the clearing.
  if (FCousinsNormaux) {
    LSimples.Inclure(rasGenantsSimplesDontHistoriquesVerrouilles);
    LSimples.Inclure(rasGenantsSimplesDontSubstitutsVerrouilles);
  }
  // The analyser flags every simple course rasGenantsSimples; that flag
  // blocks here only for a course no flag by status describes (a class
  // council), so that a locked substitute in the way without cousins
  // goes on to the removal of its weeks below.
  TypeObstaclesSuperposition LVus = FObstacles;
  // Unforced, a normal course flagged rasGenantsSimples and rasGenantsSimplesDontNormaux loses the
  // first flag here and still blocks by the second. A locked substitute without cousins has no
  // blocking flag left. With no course in the list, the flags are taken as they stand.
  if (!FGenants.empty() && std::none_of(FGenants.begin(), FGenants.end(), [this](uint32_t c) {
        return FTable->GetStatutCours(c) == TypeStatutCours::ConseilDeClasse;
      }))
    LVus.Exclure(rasGenantsSimples);
  const TypeObstaclesSuperposition LCollectifs{rasGenantsCollectifs};
  const TypeObstaclesSuperposition LBloquants =
      FForcer == cForcerNon ? LCollectifs + LSimples : LCollectifs;
  // The error carries the full obstacles, not the reduced set used for the decision, so the caller
  // sees everything that was found.
  if (!(LVus * LBloquants).EstVide())
    throw EErreurPoseSubstitutFairePlace(FTable, FObstacles, FZone, FGenants);
}

// A council stays; a substitute (not for a historical course) loses the
// weeks; any other course is refused for a dummy course and cancelled else.
void TServiceSubstitutDirect::TFairePlace::Degager() {
  using namespace substitut_pose;
  for (uint32_t LGenant : FGenants) {
    // A course may be both in the way and a cousin: with a zone on weeks 1 to 6 and a cousin's
    // share on 1 to 4, it has to leave 5 to 6 only.
    const TypeDomaine LSemaines = FZone.Domaine - DomaineDesCousins(FCousins, LGenant);
    // The clearing of an earlier course may have deleted this one, so existence is tested at each
    // turn.
    if (LSemaines.EstVide() || !FTable->ArticleExiste(LGenant)) continue;
    const TypeStatutCours LStatut = FTable->GetStatutCours(LGenant);
    // Normal and historical courses lie outside this range and go on to the cancellation below.
    if (LStatut >= TypeStatutCours::ConseilDeClasse &&
        LStatut <= TypeStatutCours::EnseignementPermanence) {
      if (LStatut == TypeStatutCours::ConseilDeClasse || FPourHistorique) continue;
      DegagerSubstitut(LGenant, LSemaines);
      continue;
    }
    // A dummy course stands for a single resource and may only push substitutes aside. The
    // substitutes already cleared in this loop come back with the transaction.
    if (FPourCoursBidon) throw EErreurPoseSubstitutFairePlace(FTable, FObstacles, FZone, FGenants);
    // Locked weeks are cancelled only under the strongest forcing; under the others the option is
    // not passed on.
    TypeOptionsAnnulationCours LOptions;
    if (FForcer == cForcerSemainesMemeVerrouillees) LOptions.Inclure(cForcerSemainesVerrouillees);
    // Cuts the weeks to those the course really has: a zone on weeks 1 to 10 and a course on 5 to
    // 20 give 5 to 10.
    const TypeDomaine LAnnuler = LSemaines * FTable->Article(LGenant).DomaineCours;
    if (!LAnnuler.EstVide())
      ServiceRequis<IServiceSubstitut>(FBase)->AnnulerCours(LGenant, LAnnuler, cacPourFairePlace, 0,
                                                            LOptions);
  }
}

// The substitute loses the weeks; what it keeps of them (locked weeks) is
// refused, unless every cousin is a normal course covering them, which is
// then cancelled there to make room.
void TServiceSubstitutDirect::TFairePlace::DegagerSubstitut(uint32_t AGenant,
                                                            const TypeDomaine& ASemaines) {
  using namespace substitut_pose;
  // The course named as pushing the substitute out is the last cousin when there is one, since the
  // arriving course may be a mere local copy.
  const uint32_t LDeposePar = FCousins.empty() ? FVenant : FCousins.back().Numero;
  FService.EnleverDomaine(AGenant, ASemaines, LDeposePar, FForcer);
  // A substitute that lost its last week may be gone, and there is then nothing left to check.
  if (!FTable->ArticleExiste(AGenant)) return;
  const TypeDomaine LReste = FTable->Article(AGenant).DomaineCours * ASemaines;
  if (LReste.EstVide()) return;
  TypePlaceEtDuree LZoneReste = FZone;
  // The error reports only the weeks that could not be cleared, not the whole zone.
  LZoneReste.Domaine = LReste;
  const uint32_t LUn[] = {AGenant};
  if (!FCousinsNormaux) throw EErreurPoseSubstitutFairePlace(FTable, FObstacles, LZoneReste, LUn);
  // If the substitute keeps week 12, each cousin must have 12 among its weeks, and is then
  // cancelled on it: the room is given up by the cousins. A cousin that does not cover the rest
  // raises, and the cancellations added just before in the loop are undone with the transaction.
  for (const TypeCardinalDomaine& p : FCousins) {
    if (!EstDans(LReste, p.Domaine))
      throw EErreurPoseSubstitutFairePlace(FTable, FObstacles, LZoneReste, LUn);
    Annulations()->AjouterPourLeCours(p.Numero, cacPourFairePlace, 0, LReste);
  }
}

void TServiceSubstitutDirect::TFairePlace::AnnulerCousinsDejaAnnules() {
  using namespace substitut_pose;
  // The cousins' own weeks are taken off, then the rest is cut to the weeks the course has.
  // Cancelled weeks 4 to 8 with a cousin's share on 4 to 6 leave 7 to 8 to cancel with this cause.
  for (const auto& [LCousin, LSemaines] : FAnalyseur.CousinsDejaAnnules().Elements()) {
    if (!FTable->ArticleExiste(LCousin)) continue;
    const TypeDomaine LReste =
        (LSemaines - DomaineDesCousins(FCousins, LCousin)) * FTable->Article(LCousin).DomaineCours;
    if (!LReste.EstVide()) Annulations()->AjouterPourLeCours(LCousin, cacPourFairePlace, 0, LReste);
  }
}

// Frees one resource at a place by means of a dummy course that holds nothing but that resource.
// Whatever clashes with the dummy is using the resource. The dummy is freed when its guard goes
// out of scope, so only the effects on the other courses remain.
void TServiceSubstitutDirect::FairePlaceRessource(const TypeGenreRessource& AGenre,
                                                  uint32_t ANoRessource,
                                                  const TypeDomaine& ADomaine, uint32_t APlace,
                                                  uint32_t ADuree, uint32_t ANoCoursGenantNormal,
                                                  const TypeForcageSubstitut& AForcer) {
  using namespace substitut_pose;
  ControlerForcagePose(AForcer);
  ControlerArgumentsReserves(AForcer);
  // Without weeks there is nothing to free, and the kind and the course number are then not even
  // checked.
  if (ADomaine.EstVide()) return;
  if (size_t(AGenre) >= KNombreGenresRessource)
    throw EArgumentInvalide(Format(u"Argument hors limites : %s", {UString(u"AGenre")}));
  if (ANoCoursGenantNormal) ControlerReference(FBase->XiCours(), ANoCoursGenantNormal, false);
  IPtr<IServiceSubstitut> f = ServiceRequis<IServiceSubstitut>(FBase);
  const uint32_t LBidon = f->CreerSubstitutTmp(0, TypeDomaine(), ADomaine, ADuree);
  TSubstitutTmpLibere LLiberation(f, LBidon);
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  // Also the pattern for the additional relations below. Each copy has its Ident set back to 0 so
  // that it is created as a relation of its own.
  TypeRelationCoursRessource r =
      NouvelleRelationCours(FBase, LBidon, AGenre, ANoRessource, ADomaine);
  tr->CreerArticleLocal(&r);
  if (AGenre == TypeGenreRessource::Salle && ANoCoursGenantNormal) {
    // The course in the way may hold the room several times (the room and
    // rooms linked to it): as many relations for the dummy.
    TXiRelationSalles* ts = FBase->XiRelationSalles();
    // Rooms of one family share the same root, which is how a linked room held by the course is
    // recognised.
    const uint32_t LRacine = ts->SalleRacine(ANoRessource);
    int32_t n = 0;
    for (uint32_t x : tr->ListerRelationsDuCoursDeGenreSurDomaine(
             ANoCoursGenantNormal, TypeGenreRessource::Salle, ADomaine)) {
      const uint32_t s = tr->Article(x).NumeroRessource;
      if (s == ANoRessource || ts->SalleRacine(s) == LRacine) ++n;
    }
    // Starts at 1 because the first relation already exists: with three rooms of the family held,
    // two more are added, while 0 or 1 adds none.
    for (int32_t k = 1; k < n; ++k) {
      TypeRelationCoursRessource d = r;
      d.Ident = 0;
      tr->CreerArticleLocal(&d);
    }
  } else if (AGenre == TypeGenreRessource::Groupe) {
    TXiRelationGroupeComposante* tg = FBase->XiRelationGroupeComposante();
    for (const TypeGenreRessourceEtNumero& c : tg->ListeComposantesDuGroupe(ANoRessource)) {
      // The dummy must also hold the group's components, so that courses given to a component
      // count as in the way. One already attached is not added twice.
      if (!tr->ListerRelationsDuCoursEtRessource(LBidon, c.Genre, c.Numero).empty()) continue;
      TypeRelationCoursRessource d = r;
      d.Ident = 0;
      d.GenreRessource = c.Genre;
      d.NumeroRessource = c.Numero;
      tr->CreerArticleLocal(&d);
    }
  }
  // The course named is a cousin over the same weeks and is not counted as in the way; 0 names
  // none. The dummy flag makes absences irrelevant and refuses to cancel normal courses.
  FairePlace(LBidon, ADomaine, APlace, ADuree, AForcer, ANoCoursGenantNormal, ADomaine, true,
             false);
}

// Makes room again for each placed substitute or historical course that has a week in ADomaine,
// with its nominal courses as cousins. One that fails is undone by the inner transaction of
// FairePlaceAvecCousins, without losing the work done for the others.
void TServiceSubstitutDirect::FairePlaceTousSubstituts(const TypeDomaine& ADomaine) {
  TXiCours* tc = FBase->XiCours();
  std::vector<uint32_t> LListe;
  tc->ListerCoursDeStatuts(
      TypeStatutsCours{TypeStatutCours::EnseignementRemplacement,
                       TypeStatutCours::EnseignementAnnule, TypeStatutCours::EnseignementPermanence,
                       TypeStatutCours::EnseignementHistorique},
      LListe);
  TTransactionService LTransaction(*this);
  TRequetesSubstituts* q = FBase->RequetesSubstituts();
  for (uint32_t s : LListe) {
    // Local courses are not placed courses, and an earlier turn may have deleted one from the
    // list.
    if (EstNumeroLocal(s) || !tc->ArticleExiste(s)) continue;
    // A copy: the making of room changes the table while these values are still in use.
    const TypeCours c = tc->Article(s);
    if (c.DomaineCours.EstDisjoint(ADomaine)) continue;
    std::vector<TypeCoursEtSemaines> LNominaux;
    q->ChercherCoursNominaux(s, c.DomaineCours, LNominaux);
    std::vector<TypeCardinalDomaine> C;
    // A course listed as its own nominal course must not become a cousin, or it would be hidden
    // while its own place is examined.
    for (const TypeCoursEtSemaines& n : LNominaux)
      if (n.first != s) C.push_back(TypeCardinalDomaine::Create(n.first, n.second));
    try {
      // Room is made on all the weeks of the course, even when only one of them lies in ADomaine.
      FairePlaceAvecCousins(s, c.DomaineCours, c.Place, c.Duree, cForcerSemainesMemeVerrouillees, C,
                            false, false);
    } catch (const EErreurPoseSubstitut&) {
      // This one stays as it is; the next is tried.
    }
  }
  // Once for the whole loop, after the last substitute has moved, when it is settled which courses
  // still stand in the way.
  MettreAJourAnnulationsPourFairePlace(ADomaine);
  LTransaction.Terminer();
}

// --- The withdrawal of the make-room cancellations

void TServiceSubstitutDirect::RetirerAnnulationsPourFairePlace(const TypeDomaine& ADomaine) {
  using namespace substitut_pose;
  // Questions every make-room cancellation week by week and keeps only the weeks where a course
  // still stands at the place. Both early returns come before the analyser and the transaction are
  // set up, so a call with nothing to do stays cheap.
  if (ADomaine.EstVide()) return;
  TXiAnnulationCours* ta = FBase->XiAnnulationCours();
  const std::vector<uint32_t> LAnnulations = ta->ListerAnnulationsDeCause(cacPourFairePlace);
  if (LAnnulations.empty()) return;
  TXiCours* tc = FBase->XiCours();
  TAnalyseurSuperposition LAnalyseur(FBase, DateEffetPose(), cAnalyseAvecSubstitutsKivAnnuel,
                                     cAnnulationsModeIgnorer);
  TTransactionService LTransaction(*this);
  IPtr<IServiceAnnulationCoursDirect> LDirect;
  // The service is fetched at the first real change; when all the cancellations hold, it is never
  // requested.
  auto Direct = [&]() -> IServiceAnnulationCoursDirect* {
    if (!LDirect) LDirect = ServiceRequis<IServiceAnnulationCoursDirect>(FBase);
    return LDirect.get();
  };
  // The weeks already answered, by course: a course cancelled for several
  // reasons is asked once per week.
  std::map<uint32_t, std::pair<TypeDomaine, TypeDomaine>> LReponses;  // asked, still in the way
  // Deletions wait until after the loop; they concern cancellations whose course no longer exists,
  // whatever their weeks.
  std::vector<uint32_t> LASupprimer;
  for (uint32_t n : LAnnulations) {
    const TypeAnnulationCours* a = ta->TrouverArticle(n);
    if (!a) continue;
    // A copy, since the change made at the end of each turn writes to the table a points into.
    const TypeAnnulationCours A = *a;
    if (!tc->ArticleExiste(A.NumeroCours)) {
      LASupprimer.push_back(n);
      continue;
    }
    const TypeCours c = tc->Article(A.NumeroCours);
    // For ADomaine 10 to 14, a cancellation on 12 to 20 and a course present all year, the weeks
    // questioned are 12 to 14.
    const TypeDomaine LAVerifier = c.DomaineCours * ADomaine * A.DomaineAnnulation;
    // Creates an empty pair for a new course. The references stay valid, as a map does not move
    // its elements when others are added.
    auto& [LDemande, LGenant] = LReponses[A.NumeroCours];
    TypePlaceEtDuree e;
    e.Place = tc->PlaceReelle(c);
    e.Duree = c.Duree;
    e.Periode = c.Periode;
    for (int32_t w = KPremiereSemaineDomaine; w <= KDerniereSemaineDomaine; ++w) {
      if (!LAVerifier.Contient(w) || LDemande.Contient(w)) continue;
      // Marked before the question, so a second cancellation of the same course reuses the answer
      // for this week.
      LDemande.AjouterSemaine(w);
      e.Domaine = TypeDomaine();
      e.Domaine.AjouterSemaine(w);
      // Counts the questions really put to the analyser, reused answers not included.
      ++FQuestionsMajAnnulations;
      const TypeObstaclesSuperposition o =
          LAnalyseur.ChercherGenants(A.NumeroCours, e, {rasGenantsCollectifs});
      // A collective obstacle ends the question at once: the week is not noted as still in the
      // way, and so it leaves the cancellation.
      if (o.Contient(rasGenantsCollectifs)) continue;
      TypeEnsembleCardinal LGenants;
      LAnalyseur.GetGenantsSimples(LGenants);
      if (!LGenants.GetItems().empty()) LGenant.AjouterSemaine(w);
    }
    const TypeDomaine N = LGenant;
    // Following the example above, if only week 13 still has a course in the way, X is 12 to 14
    // and X * N is 13: weeks 12 and 14 are restored, 13 stays cancelled, and 15 to 20 are not
    // touched. Weeks cancelled beyond the course's own weeks are never questioned, so they are
    // withdrawn as well.
    const TypeDomaine X = ADomaine * A.DomaineAnnulation;
    // Nothing to withdraw, which also covers a cancellation with no week in ADomaine, as X is then
    // empty.
    if (EstDans(X, N)) continue;
    Direct()->ModifierDomaine(n, X, X * N);
  }
  for (uint32_t n : LASupprimer)
    if (ta->ArticleExiste(n)) Direct()->Supprimer(n);
  LTransaction.Terminer();
}

// --- Placing a local course

uint32_t TServiceSubstitutDirect::CreerTmpDepuisModele(const TypeModeleSubstitutTmp& AModele,
                                                       const TypeRecModelesRCRTmp& AModeleRCRs) {
  TypeCours n;
  FBase->XiCours()->ValeursParDefaut(n);
  n.StatutCours = AModele.StatutCours;
  n.Duree = AModele.Duree;
  n.NumeroMatiere = AModele.NumeroMatiere;
  n.NumeroPonderation = AModele.NumeroPonderation;
  n.NumeroSite = AModele.NumeroSite;
  n.DomaineAppel = AModele.DomaineAppel;
  n.DomaineAppelSaisieProf = AModele.DomaineAppelSaisieProf;
  n.IdentifiantCours = AModele.IdentifiantCours;
  n.DomaineCours = AModele.Domaine;
  n.DomainePotentiel = AModele.Domaine;
  // Places are counted from 0, so this value is the first one off the grid: together with the
  // state APoser it marks a course with no place yet.
  n.Place = PlacesParSemaine();
  n.Periode = TypeGenrePeriode::SemaineAB;
  n.ChoixSemaine = TypeChoixSemaine{TypeSemaineFrequence::S1, TypeSemaineFrequence::S2};
  n.Etat = TypeEtatCours::APoser;
  const uint32_t LLocal = ServiceRequis<IServiceCoursLocal>(FBase)->DoCreerCoursLocal(n);
  if (LLocal == 0) throw EErreurAnormale(u"Création cours local refusée");
  // The local course already exists, so a relation that is refused must not leave it behind: it is
  // freed and the exception passed on.
  try {
    TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
    const uint32_t LAlternance = FBase->XiAlternance()->GetNumeroStd(OCA_Vide);
    const TypeRecModelesRCRTmp::TypeParGenre LParGenre = AModeleRCRs.EnTableau();
    for (size_t g = 0; g < KNombreGenresRessource; ++g) {
      for (const TypeModeleRCRTmp& m : LParGenre[g]) {
        TypeRelationCoursRessource r;
        tr->ValeursParDefaut(r);
        r.NumeroCours = LLocal;
        r.GenreRessource = TypeGenreRessource(g);
        r.NumeroRessource = m.NumeroRessource;
        r.DomaineRelation = m.DomaineRelation;
        r.NumeroMatiere = n.NumeroMatiere;
        if (LAlternance) r.NumeroAlternance = LAlternance;
        // The checks run before the relation is created, so a wrong reference in the model stops
        // the copy at once.
        ControlerReferencesRelation(r);
        tr->CreerArticleLocal(&r);
      }
    }
  } catch (...) {
    ServiceRequis<IServiceSubstitut>(FBase)->LibererSubstitutTmp(LLocal);
    throw;
  }
  return LLocal;
}

void TServiceSubstitutDirect::ControlerPrecisionsModele(
    const TypeRecModelePrecisionsDroitsTmp& APrecisions, uint32_t ANoCoursRef) {
  const TypeModelePrecisionsDroitsTmp LListe = APrecisions.EnListe();
  // A caller entitled to reserved arguments may pass any precisions, and an empty list needs no
  // right.
  if (LListe.empty() || RequeteAutoriseeAArgumentsReserves()) return;
  // A modifying user passes only the precisions the reference course
  // already carries, as a copy.
  TXiPrecisionDroit* t = FBase->XiPrecisionDroit();
  // Without a reference course, or with one that no longer exists, the list is empty, and any
  // precision in the model is then refused.
  const std::vector<uint32_t> LDuCours = ANoCoursRef && FBase->XiCours()->ArticleExiste(ANoCoursRef)
                                             ? t->ListerParCours(ANoCoursRef)
                                             : std::vector<uint32_t>();
  for (const TypeModelePrecisionDroitTmp& m : LListe) {
    // A precision matches when the kind of right, the kind of beneficiary and the beneficiary's
    // number all agree; two out of three are not enough.
    const bool LConnue = std::any_of(LDuCours.begin(), LDuCours.end(), [&](uint32_t n) {
      const TypePrecisionDroit& p = t->Article(n);
      return p.Genre == m.GenreDroit && p.Pour.Genre == m.GenrePour &&
             p.Pour.NumeroPour == m.NumeroPour;
    });
    if (!LConnue) LeverDroitsInsuffisants();
  }
}

uint32_t TServiceSubstitutDirect::PoserModeleSubstitutTmp(
    const TypeModeleSubstitutTmp& AModeleSubstitut, const TypeRecModelesRCRTmp& AModeleRCRs,
    const TypeRecModelePrecisionsDroitsTmp& APrecisionsDroitPour, uint32_t& ANoCoursRef,
    uint32_t APlace, const TypeDomaine& ADomaineRemplace, bool AAutoriserEnleverDerniereRessource,
    const TypeForcageSubstitut& AForcer, const TypeDomaine& AReannulationImmediate) {
  // The checks on the caller's rights stand here and not in PoserModele, which
  // PoserSubstitutTmpDepuisLocal also calls with a model it has built itself.
  substitut_pose::ControlerForcagePose(AForcer);
  ControlerArgumentsReserves(AForcer);
  ControlerPrecisionsModele(APrecisionsDroitPour, ANoCoursRef);
  return PoserModele(AModeleSubstitut, AModeleRCRs, APrecisionsDroitPour, ANoCoursRef, APlace,
                     ADomaineRemplace, AAutoriserEnleverDerniereRessource, AForcer,
                     AReannulationImmediate);
}

uint32_t TServiceSubstitutDirect::PoserModele(
    const TypeModeleSubstitutTmp& AModeleSubstitut, const TypeRecModelesRCRTmp& AModeleRCRs,
    const TypeRecModelePrecisionsDroitsTmp& APrecisionsDroitPour, uint32_t& ANoCoursRef,
    uint32_t APlace, const TypeDomaine& ADomaineRemplace, bool AAutoriserEnleverDerniereRessource,
    TypeForcageSubstitut AForcer, const TypeDomaine& AReannulationImmediate) {
  using namespace substitut_pose;
  // Turns the model into a local course with its resources and rights, has PoserSubstitutLocal
  // make a real course from it, then frees the local one. A return value of 0 means that the
  // creation failed.
  ControlerForcagePose(AForcer);
  if (!StatutTmpPlacable(AModeleSubstitut.StatutCours))
    throw EArgumentInvalide(Charger(RS_SeulSubstitutTmp));
  if (AModeleSubstitut.StatutCours != TypeStatutCours::EnseignementHistorique &&
      !AReannulationImmediate.EstVide())
    throw EArgumentInvalide(Charger(RS_ReannulationHistoriques));
  const uint32_t LLocal = CreerTmpDepuisModele(AModeleSubstitut, AModeleRCRs);
  // Declared before the transaction and so destroyed after it: on an exception the changes are
  // undone first and the local course is freed next.
  TSubstitutTmpLibere LLiberation(ServiceRequis<IServiceSubstitut>(FBase), LLocal);
  TTransactionService LTransaction(*this);
  TXiPrecisionDroit* tp = FBase->XiPrecisionDroit();
  for (const TypeModelePrecisionDroitTmp& m : APrecisionsDroitPour.EnListe()) {
    TypePrecisionDroit p;
    tp->ValeursParDefaut(p);
    p.Genre = m.GenreDroit;
    p.Pour.Genre = m.GenrePour;
    p.Pour.NumeroPour = m.NumeroPour;
    // The rights are attached to the local course; PoserSubstitutLocal then copies them to the
    // course it creates.
    p.Sur.Genre = GPDS_Cours;
    p.Sur.NumeroSur = LLocal;
    tp->CreerArticleLocal(&p);
  }
  const uint32_t LNouveau =
      PoserSubstitutLocal(LLocal, ANoCoursRef, ADomaineRemplace, APlace,
                          AAutoriserEnleverDerniereRessource, AForcer, AReannulationImmediate);
  LTransaction.Terminer();
  LLiberation.Liberer();
  return LNouveau;
}

// Checks the local course, makes room for it, then creates the real course and hands it the
// resources, the rights and the link with the normal course. ANoCoursRef goes both ways: it comes
// back as 0 when the reference course has been deleted on the way, so callers must read it again.
uint32_t TServiceSubstitutDirect::PoserSubstitutLocal(uint32_t ALocal, uint32_t& ANoCoursRef,
                                                      const TypeDomaine& ADomaineRemplace,
                                                      uint32_t APlace,
                                                      bool AAutoriserEnleverDerniereRessource,
                                                      TypeForcageSubstitut AForcer,
                                                      const TypeDomaine& AReannulationImmediate) {
  using namespace substitut_pose;
  TXiCours* LTable = FBase->XiCours();
  // None only without a reference course.
  if (ADomaineRemplace.EstVide() && ANoCoursRef != 0)
    throw EArgumentInvalide(Charger(RS_DomaineRemplacementVide));
  TypeCours LLocal;
  LireCours(ALocal, LLocal);
  const TypeDomaine LRemplace =
      DomaineRemplacePlacable(FBase, LLocal, ADomaineRemplace, ANoCoursRef != 0, AForcer);
  const bool LHistorique = LLocal.StatutCours == TypeStatutCours::EnseignementHistorique;
  ControlerLocalPlacable(FBase, ALocal, LLocal, APlace, PlacesParSemaine(),
                         AAutoriserEnleverDerniereRessource);
  IPtr<IServiceSubstitut> LFacade = ServiceRequis<IServiceSubstitut>(FBase);
  uint32_t LNormal = 0;
  TypeDomaine LAnnule;
  // The reference course may itself be a substitute. This call gives the normal course behind it
  // and the weeks to count as cancelled there; LNormal stays 0 when there is none.
  LFacade->RemplacementCoursRefEnAnnulationCoursNormal(ANoCoursRef, ADomaineRemplace, LNormal,
                                                       LAnnule);
  // Weeks the normal course does not have cannot be replaced, except by a historical course, which
  // is let through.
  if (LNormal && !LHistorique && !EstDans(LAnnule, LTable->Article(LNormal).DomaineCours))
    throw EErreurPoseSubstitutHorsDomaineCours(Charger(RS_HorsDomaineCours));
  // A savepoint before the making of room: a failed creation gives it
  // all back, so that no course stays cancelled for a substitute that does
  // not exist.
  TVerrouMajAnnulations LVerrouMaj(this);
  uint32_t LNouveau = 0;
  {
    TTransactionService LSauvegarde(*this);
    // The last flag is false even for a historical course: with true, FairePlaceAvecCousins would
    // refuse any cousin, and the reference course is passed as one here. The weeks to be cancelled
    // again at once get no room.
    FairePlace(ALocal, LLocal.DomainePotentiel - AReannulationImmediate, APlace, LLocal.Duree,
               AForcer, ANoCoursRef, LRemplace, false, false);
    // Making room may have deleted the reference course; its number is cleared at once, and tested
    // again after the compaction, which can have the same effect.
    if (ANoCoursRef && !LTable->ArticleExiste(ANoCoursRef)) ANoCoursRef = 0;
    // The record is read after the room is made, so that it is up to date. The local course stays
    // as it is: only this copy gets the place and the new state.
    TypeCours LNouveauRecord = LTable->Article(ALocal);
    LNouveauRecord.Place = APlace;
    LNouveauRecord.Etat = TypeEtatCours::Pose;
    LNouveauRecord.DomaineCours = LNouveauRecord.DomainePotentiel;
    // Both identifiers are cleared so that the new course does not take over those of the local
    // one.
    LNouveauRecord.IdentifiantCours = 0;
    LNouveauRecord.Ident = 0;
    // Only the creation is caught: a refusal raised while making room goes to the caller as an
    // exception, whereas a refused creation gives 0.
    try {
      LNouveau = ServiceRequis<IServiceCoursBasNiveau>(FBase)->DoCreerCours(LNouveauRecord);
    } catch (const std::exception&) {
      // The savepoint rolls the making of room back as the block ends.
      return 0;
    }
    if (LNouveau == 0) throw EErreurAnormale(Charger(RS_CreationSansException));
    // The resources are carried over for all the weeks of the local course, and limited on arrival
    // to those of the new one.
    LFacade->TransfererRelationsCoursRessource(ALocal, LNouveau,
                                               TypeDomaine::DepuisValeur(TypeDomaine::Masque),
                                               LTable->Article(LNouveau).DomainePotentiel, false);
    CopierPrecisionsDroit(ALocal, LNouveau, false);
    if (LNormal) {
      uint32_t LCree = 0;
      ServiceRequis<IServiceRelationCoursSubstitut>(FBase)->Creer(LNormal, LNouveau, LAnnule,
                                                                  LCree);
    }
    // After the resources, the rights and the link, so that the course is compared in its final
    // form.
    CompacterSubstitut(LNouveau);
    if (ANoCoursRef && !LTable->ArticleExiste(ANoCoursRef)) ANoCoursRef = 0;
    // Still inside the savepoint: if this update fails, the new substitute is undone along with
    // it.
    MettreAJourAnnulationsPourFairePlace(LRemplace);
    LSauvegarde.Terminer();
  }
  LVerrouMaj.Liberer();
  return LNouveau;
}

// --- Facade helpers

uint32_t TServiceSubstitutDirect::PoserSubstitutTmpDepuisLocal(
    uint32_t ALocal, uint32_t& ANoCoursRef, const TypeDomaine& ADomaineRemplace, uint32_t APlace,
    bool AAutoriserEnleverDerniereRessource, TypeForcageSubstitut AForcer,
    const TypeDomaine& AReannulationImmediate) {
  using namespace substitut_pose;
  TXiCours* LTable = FBase->XiCours();
  TypeCours LRecord;
  LireCours(ALocal, LRecord);
  // The normal course and the weeks worked out from here on feed only the trace;
  // PoserSubstitutLocal works them out again for the placing itself.
  uint32_t LNormal = 0;
  TypeDomaine LAnnule;
  IPtr<IServiceSubstitut> LFacade = ServiceRequis<IServiceSubstitut>(FBase);
  LFacade->RemplacementCoursRefEnAnnulationCoursNormal(ANoCoursRef, ADomaineRemplace, LNormal,
                                                       LAnnule);
  TypeDomaine LNouvelles = LAnnule;
  if (LNormal) {
    TypeDomaine LPerdues;
    // All the causes count here, councils included, because the question is whether the week was
    // already lost for any reason. With weeks 5 to 8 to cancel and 6 already lost, the trace shows
    // 5, 7 and 8 as new.
    FBase->RequetesSubstituts()->DomaineAnnulationsCours(
        LNormal, TypeDomaine::DepuisValeur(TypeDomaine::Masque), LPerdues,
        TypeCausesAnnulationCours{cacAbsence, cacManuelle, cacPourFairePlace, cacTemporaire,
                                  cacSubstitut, cacSessionConseil, cacConseilDeClasse, cacJourFerie,
                                  cacHistorique, cacMalveroSuperposition});
    LNouvelles = LAnnule - LPerdues;
  }
  const bool LTrace = TraceCalculActive(tcPoserCoursCourant, true);
  if (LTrace)
    EcrireTraceCalcul(Format(Charger(RS_TracePose),
                             {int64_t(ALocal), int64_t(LRecord.Place), int64_t(LRecord.Duree),
                              LRecord.DomainePotentiel.ToString(), int64_t(LNormal),
                              LAnnule.ToString(), LNouvelles.ToString()}));
  // The local course serves only as a source: PoserModele builds a second local course from these
  // three copies and frees that one. ALocal itself is not freed here and stays with the caller.
  const uint32_t LNouveau =
      PoserModele(ModeleDuLocal(LRecord), RelationsDuLocal(FBase, ALocal),
                  PrecisionsDuLocal(FBase, ALocal), ANoCoursRef, APlace, ADomaineRemplace,
                  AAutoriserEnleverDerniereRessource, AForcer, AReannulationImmediate);
  if (LTrace)
    EcrireTraceCalcul(
        Format(Charger(RS_TraceDevenu),
               {int64_t(LNouveau), LNouveau && LTable->ArticleExiste(LNouveau)
                                       ? LTable->Article(LNouveau).DomaineCours.ToString()
                                       : TypeDomaine().ToString()}));
  return LNouveau;
}

}  // namespace tessaron
