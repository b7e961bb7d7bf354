// Changing substitutes (TServiceSubstitutDirect): a course given, on some
// weeks, another resource, room, place, duration, subject or weighting
// through a local copy placed as a substitute; the replacement of an
// absent resource; the pupils of one course put into another; two courses
// swapped; a course's cancellations and substitutes handed to another; and
// substitutes turned into exceptional courses.
#include <algorithm>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/Associations.h"
#include "foundation/systeme/TraceSimple.h"
#include "school/base/BaseXiSco.h"
#include "school/courses/ImplServiceSco_SubstitutDirect.h"
#include "school/engine/TransfertCours.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/timetable/DroitsArgumentsCours.h"
#include "school/interfaces/timetable/ExceptionsSubstitut.h"
#include "school/interfaces/timetable/ServiceSco_AnnulationCours.h"
#include "school/interfaces/timetable/ServiceSco_AnnulationCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_RelationCoursSubstitut.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "school/queries/timetable/RequetesAbsenceRessource.h"
#include "school/queries/timetable/RequetesCoursDeRessource.h"
#include "service/base/ResultatOperationTableau.h"
#include "service/base/ServiceBaseTransactionnel.h"

namespace tessaron {

namespace substitut_modification {
namespace {

TS_RESOURCESTRING(RS_RessourceDejaDansCours, u"Ressource déjà dans le cours");
TS_RESOURCESTRING(RS_CoursInexistantModif, u"Cours inexistant");
TS_RESOURCESTRING(RS_ModeStd, u"Transfert mode std entre cours de parentés différentes");
TS_RESOURCESTRING(RS_ModeParentes,
                  u"TransfererAmenagementsCours : mode incompatible avec parentés");
TS_RESOURCESTRING(RS_ModeFils, u"Transfert mode fils entre cours non fils");
TS_RESOURCESTRING(RS_ModeHistorisation, u"Transfert mode historisation vers cours non historique");
TS_RESOURCESTRING(RS_ArgumentModifHorsLimites, u"Argument hors limites : %s");
TS_RESOURCESTRING(RS_DegagementRefuse, u"Dégagement du substitut %d refusé : %s");

// Statuses 2 to 4: substitutes that are not historical.
bool SubstitutModifiable(TypeStatutCours s) {
  return s >= TypeStatutCours::EnseignementRemplacement &&
         s <= TypeStatutCours::EnseignementPermanence;
}

TypeDateEffet DateEffetModif() {
  TypeDateEffet d;
  d.PermetAction = true;
  return d;
}

void ControlerForcageModif(TypeForcageSubstitut AForcer) {
  if (uint32_t(AForcer) > uint32_t(cForcerSemainesMemeVerrouillees))
    throw EArgumentInvalide(Format(RS_ArgumentModifHorsLimites, {UString(u"AForcer")}));
}

void ControlerGenreModif(TypeGenreRessource AGenre) {
  if (size_t(AGenre) >= KNombreGenresRessource)
    throw EArgumentInvalide(Format(RS_ArgumentModifHorsLimites, {UString(u"AGenreRessource")}));
}

// The compaction of courses suspended through the course facade until
// Reprendre; resumed without a list when an exception leaves the scope.
class TSuspensionCompactageModif {
 public:
  explicit TSuspensionCompactageModif(TBaseXiSco* ABase)
      : FCours(ServiceRequis<IServiceCours>(ABase)) {
    FCours->SuspendreCompactage();
  }
  ~TSuspensionCompactageModif() {
    if (!FCours) return;
    try {
      FCours->ReprendreCompactage();
    } catch (...) {
      // The failure that left the scope goes on.
    }
  }
  TSuspensionCompactageModif(const TSuspensionCompactageModif&) = delete;
  TSuspensionCompactageModif& operator=(const TSuspensionCompactageModif&) = delete;
  void Reprendre(const std::vector<uint32_t>& ACours) {
    IPtr<IServiceCours> c = std::exchange(FCours, nullptr);
    if (c) c->ReprendreCompactageCours(ACours);
  }

 private:
  IPtr<IServiceCours> FCours;
};

// A course's state and place written straight into the table, and put back
// on every exit.
class THorsGrilleModif {
 public:
  THorsGrilleModif(TXiCours* ATable, uint32_t ACours, uint32_t APlacesParSemaine)
      : FTable(ATable), FCours(ACours), FAvant(ATable->Article(ACours)) {
    TypeCours x = FAvant;
    x.Place = APlacesParSemaine;
    x.Etat = TypeEtatCours::APoser;
    FTable->ModifierLocal(FCours, &x);
  }
  ~THorsGrilleModif() {
    try {
      Rendre();
    } catch (...) {
      // The failure that left the scope goes on.
    }
  }
  THorsGrilleModif(const THorsGrilleModif&) = delete;
  THorsGrilleModif& operator=(const THorsGrilleModif&) = delete;
  void Rendre() {
    if (!std::exchange(FActif, false) || !FTable->ArticleExiste(FCours)) return;
    TypeCours x = FTable->Article(FCours);
    x.Place = FAvant.Place;
    x.Etat = FAvant.Etat;
    FTable->ModifierLocal(FCours, &x);
  }

 private:
  TXiCours* FTable;
  uint32_t FCours;
  TypeCours FAvant;
  bool FActif = true;
};

// The first teacher of a course, 0 when none.
uint32_t PremierProfesseur(TXiRelationCoursRessource* t, uint32_t ACours) {
  const std::vector<uint32_t> l =
      t->ListerRelationsDuCoursDeGenre(ACours, TypeGenreRessource::Professeur);
  return l.empty() ? 0 : t->Article(l.front()).NumeroRessource;
}

// The kinships the mode asks of the two courses; raises EArgumentInvalide.
void ControlerParentesTransfert(TypeTransfertAmenagements AModeTransfert, const TypeCours& ASource,
                                const TypeCours& ACible) {
  using P = TypeParenteCours;
  switch (AModeTransfert) {
    case cTransfertFractionnementCompactage:
      if (ASource.Parente != ACible.Parente) throw EArgumentInvalide(Charger(RS_ModeStd));
      break;
    case cTransfertPereVers1erFils:
      if (ASource.Parente != P::CoursPere || ACible.Parente != P::CoursFils)
        throw EArgumentInvalide(Charger(RS_ModeParentes));
      break;
    case cTransfertCopie1erFilsVersFreres:
      if (ASource.Parente != P::CoursFils || ACible.Parente != P::CoursFils)
        throw EArgumentInvalide(Charger(RS_ModeFils));
      break;
    case cTransfertHistorisation:
      if (ACible.StatutCours != TypeStatutCours::EnseignementHistorique)
        throw EArgumentInvalide(Charger(RS_ModeHistorisation));
      break;
    case cTransfertsFilsVersPere:
      if (ASource.Parente != P::CoursFils || ACible.Parente != P::CoursPere)
        throw EArgumentInvalide(Charger(RS_ModeParentes));
      break;
  }
}

// The (source, target) pairs handed over: a father's sons paired by their
// first teacher, unless the father goes to its first son; else the two.
std::vector<std::pair<uint32_t, uint32_t>> PairesTransfert(
    TBaseXiSco* ABase, uint32_t ADepuisCours, uint32_t AVersCours, const TypeCours& ASource,
    TypeTransfertAmenagements AModeTransfert) {
  using P = TypeParenteCours;
  TXiCours* LTable = ABase->XiCours();
  std::vector<std::pair<uint32_t, uint32_t>> LPaires;
  if (ASource.Parente == P::CoursPere && AModeTransfert != cTransfertPereVers1erFils) {
    TXiRelationCoursRessource* LRelations = ABase->XiRelationCoursRessource();
    const std::vector<uint32_t> LFilsCible = LTable->ListerCoursFils(AVersCours);
    for (uint32_t s : LTable->ListerCoursFils(ADepuisCours)) {
      const uint32_t LProf = PremierProfesseur(LRelations, s);
      if (!LProf) continue;
      for (uint32_t c : LFilsCible)
        if (PremierProfesseur(LRelations, c) == LProf) LPaires.emplace_back(s, c);
    }
  } else {
    LPaires.emplace_back(ADepuisCours, AVersCours);
  }
  return LPaires;
}

// Each course of the array changed by AChanger (item, record), which
// answers the number for the result, in CadreSeances's frame: a number that
// is no course is refused, and the result array is left empty on failure.
template <class F>
IPtr<IResultat> SeancesChangees(TServiceSubstitutDirect& AService, TXiCours* ATable,
                                const TypeCardinalDomaineDynArray& AItems,
                                TypeCardinalDomaineDynArray& AResultat,
                                TypeCardinalDomaineDynArray& AEchecs,
                                TypeOptionOperationTableau AOption, F&& AChanger) {
  AResultat.clear();
  try {
    return AService.CadreSeances(AItems, AEchecs, AOption, [&](const TypeCardinalDomaine& AItem) {
      if (!ATable->ArticleExiste(AItem.Numero))
        throw EArgumentInvalide(Charger(RS_CoursInexistantModif));
      const TypeCours LCours = ATable->Article(AItem.Numero);
      AResultat.push_back(TypeCardinalDomaine{AChanger(AItem, LCours), AItem.Domaine});
    });
  } catch (...) {
    AResultat.clear();
    throw;
  }
}

}  // namespace
}  // namespace substitut_modification

// --- ModifierRessourceSubstitut

uint32_t TServiceSubstitutDirect::ModifierRessourceSubstitut(
    uint32_t ANoCoursModele, const TypeGenreRessource& AGenreRessource,
    uint32_t ANumeroRessourceRemplacee, uint32_t ANumeroRessourceRemplacante, bool ARemplacerSalles,
    uint32_t ANoSalleRemplacante, const TypeDomaine& ADomaineRemplace,
    const TypeDomaine& ADomaineRemplacant, uint32_t APlace, uint32_t ADuree,
    const TypeForcageSubstitut& AForcer, const TypeOptionsModifRessourceSubstitut& AOptions) {
  substitut_modification::ControlerForcageModif(AForcer);
  ControlerArgumentsReserves(AForcer);
  return ModifierRessource(ANoCoursModele, AGenreRessource, ANumeroRessourceRemplacee,
                           ANumeroRessourceRemplacante, ARemplacerSalles, ANoSalleRemplacante,
                           ADomaineRemplace, ADomaineRemplacant, APlace, ADuree, AForcer, AOptions);
}

// The local copy of one course being changed by ModifierRessource: its
// rooms replaced, one resource taken off and another put on (with a
// group's components), and the identical neighbours merged into it.
class TServiceSubstitutDirect::TModificationRessource {
 public:
  TModificationRessource(TServiceSubstitutDirect& AService, uint32_t AModele, uint32_t ALocal,
                         TypeGenreRessource AGenre, const TypeDomaine& ADomaineRemplace,
                         const TypeDomaine& ADomaineRemplacant)
      : FService(AService),
        FBase(AService.FBase),
        FTable(AService.FBase->XiCours()),
        FRelations(AService.FBase->XiRelationCoursRessource()),
        FModele(AModele),
        FLocal(ALocal),
        FGenre(AGenre),
        FDomaineRemplace(ADomaineRemplace),
        FDomaineRemplacant(ADomaineRemplacant),
        FAlternanceVide(AService.FBase->XiAlternance()->GetNumeroStd(OCA_Vide)) {}
  // Every room of the copy off, ASalle (when any) on over the new weeks.
  void RemplacerSalles(uint32_t ASalle);
  // The relation of ARessource off (with its components for a group unless
  // AAvecComposantes is false); kept as the model of the new one.
  void EnleverRemplacee(uint32_t ARessource, bool AAvecComposantes);
  // ARessource on, from the model of the one taken off, with a group's
  // components; refuses a resource already there or not available, and
  // one absent at APlace (EErreurPoseSubstitutFairePlace).
  void AjouterRemplacante(uint32_t ARessource, uint32_t APlace);
  // The substitutes of the model over the replaced weeks, next to the copy
  // at APlace with the same resources, merged into it: APlace becomes the
  // first place, and the forcing through locked weeks once one merged.
  void FusionnerVoisins(uint32_t& APlace, TypeForcageSubstitut& AForcer);
  // The copy placed at APlace over the replaced weeks: what the model
  // carried there goes to the new substitute, and a model ARef that is a
  // changeable substitute loses those weeks. The substitute placed, 0 when
  // the placing failed.
  uint32_t Poser(uint32_t& ARef, uint32_t APlace, bool AAutoriserEnleverDerniereRessource,
                 TypeForcageSubstitut AForcer);

 private:
  bool VoisinIdentique(uint32_t ASubstitut, const TypeCours& AVoisin, uint32_t APlace,
                       uint32_t ADuree, const TypeEnsemblesRessources& ARessources) const;

  TServiceSubstitutDirect& FService;
  TBaseXiSco* const FBase;
  TXiCours* const FTable;
  TXiRelationCoursRessource* const FRelations;
  const uint32_t FModele;
  const uint32_t FLocal;
  const TypeGenreRessource FGenre;
  const TypeDomaine& FDomaineRemplace;
  const TypeDomaine& FDomaineRemplacant;
  const uint32_t FAlternanceVide;
  TypeRelationCoursRessource FModeleRelation;
  bool FModeleLu = false;
};

uint32_t TServiceSubstitutDirect::ModifierRessource(
    uint32_t ANoCoursModele, TypeGenreRessource AGenreRessource, uint32_t ANumeroRessourceRemplacee,
    uint32_t ANumeroRessourceRemplacante, bool ARemplacerSalles, uint32_t ANoSalleRemplacante,
    const TypeDomaine& ADomaineRemplace, const TypeDomaine& ADomaineRemplacant, uint32_t APlace,
    uint32_t ADuree, TypeForcageSubstitut AForcer,
    const TypeOptionsModifRessourceSubstitut& AOptions) {
  using namespace substitut_modification;
  ControlerForcageModif(AForcer);
  ControlerGenreModif(AGenreRessource);
  ControlerReference(FBase->XiCours(), ANoCoursModele, false);
  if (ANoSalleRemplacante) ControlerReference(FBase->XiSalle(), ANoSalleRemplacante, false);
  TypeCours LModele;
  LireCours(ANoCoursModele, LModele);
  TTransactionService LTransaction(*this);
  IPtr<IServiceSubstitut> LFacade = ServiceRequis<IServiceSubstitut>(FBase);
  const uint32_t LLocal = LFacade->CreerSubstitutTmp(
      ANoCoursModele, ADomaineRemplace, ADomaineRemplacant, ADuree ? ADuree : LModele.Duree);
  TSubstitutTmpLibere LLiberation(LFacade, LLocal);
  // The local copy's precisions go with it when it is released.
  if (AOptions.Contient(cConserverPrecisionDroit))
    CopierPrecisionsDroit(ANoCoursModele, LLocal, true);
  TVerrouMajAnnulations LVerrou(this);
  TSuspensionCompactageModif LSuspension(FBase);
  TModificationRessource LCopie(*this, ANoCoursModele, LLocal, AGenreRessource, ADomaineRemplace,
                                ADomaineRemplacant);
  if (ARemplacerSalles) LCopie.RemplacerSalles(ANoSalleRemplacante);
  if (ANumeroRessourceRemplacee)
    LCopie.EnleverRemplacee(ANumeroRessourceRemplacee,
                            !AOptions.Contient(cSansGererComposantesSubstitut));
  if (ANumeroRessourceRemplacante) LCopie.AjouterRemplacante(ANumeroRessourceRemplacante, APlace);
  uint32_t LPlace = APlace;
  TypeForcageSubstitut LForcer = AForcer;
  LCopie.FusionnerVoisins(LPlace, LForcer);
  uint32_t LRef = ANoCoursModele;
  const uint32_t LPose =
      LCopie.Poser(LRef, LPlace, AOptions.Contient(cAutoriserEnleverDerniereRessource), LForcer);
  LLiberation.Liberer();
  std::vector<uint32_t> LACompacter;
  if (LPose && FBase->XiCours()->ArticleExiste(LPose)) LACompacter.push_back(LPose);
  if (LRef && FBase->XiCours()->ArticleExiste(LRef)) LACompacter.push_back(LRef);
  LSuspension.Reprendre(LACompacter);
  LVerrou.Liberer();
  if (LPose == 0) return 0;
  // The substitute's own compaction, held back while the courses' was
  // suspended.
  if (FBase->XiCours()->ArticleExiste(LPose)) CompacterSubstitut(LPose);
  LTransaction.Terminer();
  return LPose;
}

uint32_t TServiceSubstitutDirect::TModificationRessource::Poser(
    uint32_t& ARef, uint32_t APlace, bool AAutoriserEnleverDerniereRessource,
    TypeForcageSubstitut AForcer) {
  using namespace substitut_modification;
  TInfosTransfertCours LInfos(FBase);
  LInfos.AjouterInfos(ARef, FDomaineRemplace, false, 0);
  const uint32_t LPose =
      FService.PoserSubstitutLocal(FLocal, ARef, FDomaineRemplace, APlace,
                                   AAutoriserEnleverDerniereRessource, AForcer, TypeDomaine());
  if (!LPose) return 0;
  LInfos.EffectuerTransfert(LPose, FDomaineRemplacant);
  if (ARef && FTable->ArticleExiste(ARef) && ARef != LPose) {
    const TypeCours LRef = FTable->Article(ARef);
    if (SubstitutModifiable(LRef.StatutCours) && !LRef.DomaineCours.EstDisjoint(FDomaineRemplace))
      FService.EnleverDomaine(ARef, FDomaineRemplace, LPose,
                              AForcer == cForcerNon ? cForcerSemainesSaufVerrouillees : AForcer);
  }
  return LPose;
}

void TServiceSubstitutDirect::TModificationRessource::RemplacerSalles(uint32_t ASalle) {
  for (uint32_t r : FRelations->ListerRelationsDuCoursDeGenre(FLocal, TypeGenreRessource::Salle))
    FRelations->SupprimerLocal(r);
  if (!ASalle) return;
  TypeRelationCoursRessource LSalle =
      NouvelleRelationCours(FBase, FLocal, TypeGenreRessource::Salle, ASalle, FDomaineRemplacant);
  FRelations->CreerArticleLocal(&LSalle);
}

void TServiceSubstitutDirect::TModificationRessource::EnleverRemplacee(uint32_t ARessource,
                                                                       bool AAvecComposantes) {
  const std::vector<uint32_t> LListe =
      FRelations->ListerRelationsDuCoursEtRessource(FLocal, FGenre, ARessource);
  if (LListe.empty()) return;
  FModeleRelation = FRelations->Article(LListe.front());
  FModeleLu = true;
  FRelations->SupprimerLocal(LListe.front());
  if (FGenre != TypeGenreRessource::Groupe || !AAvecComposantes) return;
  for (const TypeGenreRessourceEtNumero& LComposante :
       FBase->XiRelationGroupeComposante()->ListeComposantesDuGroupe(ARessource))
    for (uint32_t r : FRelations->ListerRelationsDuCoursEtRessource(FLocal, LComposante.Genre,
                                                                    LComposante.Numero))
      FRelations->SupprimerLocal(r);
}

void TServiceSubstitutDirect::TModificationRessource::AjouterRemplacante(uint32_t ARessource,
                                                                         uint32_t APlace) {
  using namespace substitut_modification;
  TRequetesCoursDeRessource* LRequetes = FBase->RequetesCoursDeRessource();
  uint32_t LDeja = 0;
  if (LRequetes->ChercherRelationNonExclue(FGenre, ARessource, FLocal, FDomaineRemplacant, {},
                                           LDeja) ||
      !LRequetes->EstRessourceDisponibleSurDomaine(DateEffetModif(), FGenre, ARessource, FLocal,
                                                   FDomaineRemplacant, false))
    throw EOperationNonApplicable(Charger(RS_RessourceDejaDansCours));
  TypeRelationCoursRessource LRelation = FModeleRelation;
  if (!FModeleLu) FRelations->ValeursParDefaut(LRelation);
  LRelation.Ident = 0;
  LRelation.NumeroCours = FLocal;
  LRelation.GenreRessource = FGenre;
  LRelation.NumeroRessource = ARessource;
  LRelation.DomaineRelation = FDomaineRemplacant;
  if (FAlternanceVide) LRelation.NumeroAlternance = FAlternanceVide;
  FService.ControlerReferencesRelation(LRelation);
  FRelations->CreerArticleLocal(&LRelation);
  if (FGenre == TypeGenreRessource::Groupe)
    for (const TypeGenreRessourceEtNumero& LComposante :
         FBase->XiRelationGroupeComposante()->ListeComposantesDuGroupe(ARessource)) {
      if (!FRelations
               ->ListerRelationsDuCoursEtRessource(FLocal, LComposante.Genre, LComposante.Numero)
               .empty())
        continue;
      TypeRelationCoursRessource LDeComposante = LRelation;
      LDeComposante.Ident = 0;
      LDeComposante.GenreRessource = LComposante.Genre;
      LDeComposante.NumeroRessource = LComposante.Numero;
      FRelations->CreerArticleLocal(&LDeComposante);
    }
  if (!FService.RemplacantAbsent(FLocal, APlace, ARessource, FGenre)) return;
  const TypeCours LCopie = FTable->Article(FLocal);
  TypePlaceEtDuree LZone;
  LZone.Place = APlace;
  LZone.Duree = LCopie.Duree;
  LZone.Periode = TypeGenrePeriode::SemaineAB;
  LZone.Domaine = LCopie.DomainePotentiel;
  throw EErreurPoseSubstitutFairePlace(FTable, TypeObstaclesSuperposition{rasRessourceAbsente},
                                       LZone, std::span<const uint32_t>());
}

void TServiceSubstitutDirect::TModificationRessource::FusionnerVoisins(
    uint32_t& APlace, TypeForcageSubstitut& AForcer) {
  TypeCours LCopie = FTable->Article(FLocal);
  const uint32_t LDureeInitiale = LCopie.Duree;
  TypeEnsemblesRessources LRessources;
  FRelations->EnsemblesRessourcesDuCoursSurDomaine(FLocal, FDomaineRemplacant, LRessources);
  TXiRelationCoursSubstitut* LSubstitutions = FBase->XiRelationCoursSubstitut();
  for (uint32_t LSubstitut : LSubstitutions->SubstitutsDuCours(FModele)) {
    const TypeCours* LTrouve = FTable->TrouverArticle(LSubstitut);
    if (!LTrouve || EstNumeroLocal(LSubstitut) || !StatutSubstitut(LTrouve->StatutCours)) continue;
    if (LSubstitutions->DomaineSubstitution(FModele, LSubstitut).EstDisjoint(FDomaineRemplace))
      continue;
    const TypeCours LVoisin = *LTrouve;
    if (!VoisinIdentique(LSubstitut, LVoisin, APlace, LCopie.Duree, LRessources)) continue;
    APlace = std::min(APlace, FTable->PlaceReelle(LVoisin));
    LCopie.Duree += LVoisin.Duree;
  }
  if (LCopie.Duree == LDureeInitiale) return;
  FTable->ModifierLocal(FLocal, &LCopie);
  AForcer = cForcerSemainesMemeVerrouillees;
}

// ASubstitut (AVoisin) ends where the copy at APlace for ADuree begins or
// begins where it ends, with the same resources over the new weeks.
bool TServiceSubstitutDirect::TModificationRessource::VoisinIdentique(
    uint32_t ASubstitut, const TypeCours& AVoisin, uint32_t APlace, uint32_t ADuree,
    const TypeEnsemblesRessources& ARessources) const {
  const uint32_t LPlace = FTable->PlaceReelle(AVoisin);
  if (LPlace + AVoisin.Duree != APlace && APlace + ADuree != LPlace) return false;
  TypeEnsemblesRessources LDuVoisin;
  FRelations->EnsemblesRessourcesDuCoursSurDomaine(ASubstitut, FDomaineRemplacant, LDuVoisin);
  for (size_t g = 0; g < KNombreGenresRessource; ++g)
    if (LDuVoisin[TypeGenreRessource(g)] != ARessources[TypeGenreRessource(g)]) return false;
  return true;
}

bool TServiceSubstitutDirect::RemplacantAbsent(uint32_t T, uint32_t APlace, uint32_t ARessource,
                                               TypeGenreRessource AGenre) {
  TXiCours* tc = FBase->XiCours();
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  TRequetesAbsenceRessource* qa = FBase->RequetesAbsenceRessource();
  const TypeCours t = tc->Article(T);
  TypePlaceEtDuree e;
  e.Place = APlace;
  e.Duree = t.Duree;
  e.Periode = TypeGenrePeriode::SemaineAB;
  e.Domaine = t.DomainePotentiel;
  IPtr<TAssociationCardinalDomaine> LAbsences = Nouveau<TAssociationCardinalDomaine>();
  if (!qa->CoursConcernesParAbsence(T, e, LAbsences.get())) return false;
  for (const auto& [a, d] : LAbsences->Elements()) {
    TypeEnsemblesRessources LAbsents;
    qa->RessourcesConcerneesParAbsence(a, LAbsents);
    if (LAbsents[AGenre].Contains(ARessource)) return true;
    for (uint32_t r : tr->ListerRelationsDuCoursSurDomaine(T, d)) {
      TypeRelationCoursRessource x = tr->Article(r);
      if (!LAbsents[x.GenreRessource].Contains(x.NumeroRessource)) continue;
      x.DomaineRelation = x.DomaineRelation - d;
      if (x.DomaineRelation.EstVide())
        tr->SupprimerLocal(r);
      else
        tr->ModifierLocal(r, &x);
    }
  }
  return false;
}

// --- Arrays of lessons

IPtr<IResultat> TServiceSubstitutDirect::ModifierDureeSeances(
    const TypeCardinalDomaineDynArray& ACoursEtDomaines, uint32_t ADuree,
    TypeCardinalDomaineDynArray& ACoursEtDomainesResultat,
    TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
    const TypeOptionOperationTableau& AOption) {
  using namespace substitut_modification;
  TXiCours* LTable = FBase->XiCours();
  return SeancesChangees(
      *this, LTable, ACoursEtDomaines, ACoursEtDomainesResultat, ACoursEtDomainesEnEchec, AOption,
      [&](const TypeCardinalDomaine& AItem, const TypeCours& ACours) {
        if (ACours.Duree == ADuree) return AItem.Numero;
        return ModifierRessource(AItem.Numero, TypeGenreRessource::Groupe, 0, 0, false, 0,
                                 AItem.Domaine, AItem.Domaine, LTable->PlaceReelle(ACours), ADuree,
                                 cForcerNon, {});
      });
}

IPtr<IResultat> TServiceSubstitutDirect::SupprimerRessourceSubstitutSeances(
    const TypeCardinalDomaineDynArray& ACoursEtDomaines, const TypeGenreRessource& AGenreRessource,
    uint32_t ANumeroRessource, const TypeForcageSubstitut& AForcer,
    TypeCardinalDomaineDynArray& ACoursEtDomainesResultat,
    TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
    const TypeOptionOperationTableau& AOption) {
  using namespace substitut_modification;
  ControlerForcageModif(AForcer);
  ControlerArgumentsReserves(AForcer);
  ControlerGenreModif(AGenreRessource);
  TXiCours* LTable = FBase->XiCours();
  return SeancesChangees(
      *this, LTable, ACoursEtDomaines, ACoursEtDomainesResultat, ACoursEtDomainesEnEchec, AOption,
      [&](const TypeCardinalDomaine& AItem, const TypeCours& ACours) {
        return ModifierRessource(AItem.Numero, AGenreRessource, ANumeroRessource, 0, false, 0,
                                 AItem.Domaine, AItem.Domaine, LTable->PlaceReelle(ACours),
                                 ACours.Duree, AForcer, {});
      });
}

// --- Subject and weighting

void TServiceSubstitutDirect::ModifierMatiereSubstitut(uint32_t ANoCoursModele, uint32_t AMatiere,
                                                       uint32_t APourProf,
                                                       const TypeDomaine& ADomaine,
                                                       uint32_t& ACoursResultat) {
  using namespace substitut_modification;
  ACoursResultat = 0;
  TXiCours* tc = FBase->XiCours();
  ControlerReference(tc, ANoCoursModele, false);
  ControlerReference(FBase->XiMatiere(), AMatiere, false);
  ControlerReference(FBase->XiProfesseur(), APourProf, true);
  TTransactionService LTransaction(*this);
  TypeCours c;
  LireCours(ANoCoursModele, c);
  uint32_t R = 0;
  if (SubstitutModifiable(c.StatutCours)) {
    R = ANoCoursModele;
    const TypeDomaine LHors = c.DomaineCours - ADomaine;
    if (!LHors.EstVide()) FractionnerSubstitutNumero(R, LHors, 0);
  } else {
    R = CreerSubstitutPlace(ANoCoursModele, ADomaine, ADomaine, tc->PlaceReelle(c), c.Duree,
                            cForcerNon, TypeDomaine(), cRolePourSubstitut, true);
  }
  TypeCours s;
  LireCours(R, s);
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  const std::vector<uint32_t> LProfs =
      tr->ListerRelationsDuCoursDeGenreSurDomaine(R, TypeGenreRessource::Professeur, ADomaine);
  auto MatiereDuProf = [&](uint32_t AMatiereProf) {
    for (uint32_t r : LProfs) {
      TypeRelationCoursRessource x = tr->Article(r);
      if (x.NumeroRessource != APourProf) continue;
      x.NumeroMatiere = AMatiereProf;
      DoModifierRelationCoursRessource(r, x);
    }
  };
  if (APourProf && LProfs.size() > 1) {
    MatiereDuProf(AMatiere);
  } else {
    s.NumeroMatiere = AMatiere;
    DoModifierCours(R, s);
    if (APourProf) MatiereDuProf(FBase->XiMatiere()->NumeroMatiereVide());
  }
  CompacterSubstitut(R);
  LTransaction.Terminer();
  ACoursResultat = R;
}

IPtr<IResultat> TServiceSubstitutDirect::ModifierMatiereSeances(
    const TypeCardinalDomaineDynArray& ACoursEtDomaines, uint32_t AMatiere, uint32_t APourProf,
    TypeCardinalDomaineDynArray& ACoursEtDomainesResultat,
    TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
    const TypeOptionOperationTableau& AOption) {
  ACoursEtDomainesResultat.clear();
  try {
    return CadreSeances(ACoursEtDomaines, ACoursEtDomainesEnEchec, AOption,
                        [&](const TypeCardinalDomaine& x) {
                          uint32_t r = 0;
                          ModifierMatiereSubstitut(x.Numero, AMatiere, APourProf, x.Domaine, r);
                          ACoursEtDomainesResultat.push_back(TypeCardinalDomaine{r, x.Domaine});
                        });
  } catch (...) {
    ACoursEtDomainesResultat.clear();
    throw;
  }
}

void TServiceSubstitutDirect::ModifierPonderationSubstitut(uint32_t ANoSubstitut,
                                                           uint32_t APonderation,
                                                           const TypeDomaine& ADomaine) {
  using namespace substitut_modification;
  ControlerReference(FBase->XiCours(), ANoSubstitut, false);
  TypeCours c;
  LireCours(ANoSubstitut, c);
  if (!SubstitutModifiable(c.StatutCours) || !FBase->XiPonderation()->ArticleExiste(APonderation))
    throw EArgumentInvalide(UString());
  TTransactionService LTransaction(*this);
  const TypeDomaine LHors = c.DomaineCours - ADomaine;
  if (!LHors.EstVide()) FractionnerSubstitutNumero(ANoSubstitut, LHors, 0);
  LireCours(ANoSubstitut, c);
  c.NumeroPonderation = APonderation;
  DoModifierCours(ANoSubstitut, c);
  CompacterSubstitut(ANoSubstitut);
  LTransaction.Terminer();
}

// --- RemplacerRessource

// One attempt at replacing an absent resource: the zone freed of the simple
// substitutes in the way when asked, the copy with the replacing resource
// placed there, then the course cancelled, left or the copy made a
// permanence as ATypeAnnulation says.
class TServiceSubstitutDirect::TRemplacementRessource {
 public:
  TRemplacementRessource(TServiceSubstitutDirect& AService, uint32_t ACours,
                         const TypeDomaine& ADomaineInitial, const TypePlaceEtDuree& AZone)
      : FService(AService),
        FTable(AService.FBase->XiCours()),
        FFacade(ServiceRequis<IServiceSubstitut>(AService.FBase)),
        FCours(ACours),
        FDomaineInitial(ADomaineInitial),
        FZone(AZone) {}
  // Each simple substitute replacing the course cut around the zone; a
  // refusal to cut one leaves it whole, a fault goes on.
  void DegagerZone();
  uint32_t Placer(TypeGenreRessource AGenre, uint32_t ARemplace, uint32_t ARemplacant,
                  TypeOptionForcageRemplacement AOptionForcage);
  // The substitute placed, 0 when none is left.
  uint32_t Annuler(uint32_t APose, TypeGenreAnnulationRemplacementProfesseur ATypeAnnulation,
                   uint32_t AAbsence);
  // The refusal was caused by exactly one ordinary substitute of the same
  // course: worth one more attempt that frees the zone.
  bool Reessayable(const EErreurPoseSubstitutFairePlace& ARefus) const;

 private:
  TServiceSubstitutDirect& FService;
  TXiCours* const FTable;
  const IPtr<IServiceSubstitut> FFacade;
  const uint32_t FCours;
  const TypeDomaine& FDomaineInitial;
  const TypePlaceEtDuree& FZone;
};

uint32_t TServiceSubstitutDirect::RemplacerRessource(
    uint32_t ANoCours, const TypeGenreRessource& AGenreRessource, uint32_t ANoRemplace,
    const TypeGenreAnnulationRemplacementProfesseur& ATypeAnnulation, uint32_t ANoRemplacant,
    uint32_t ANoAbsence, const TypeDomaine& ADomaineInitial, const TypePlaceEtDuree& AZonePossible,
    const TypeOptionForcageRemplacement& AOptionForcage) {
  using namespace substitut_modification;
  ControlerGenreModif(AGenreRessource);
  if (uint32_t(ATypeAnnulation) > uint32_t(GARPPermanence))
    throw EArgumentInvalide(Format(RS_ArgumentModifHorsLimites, {UString(u"ATypeAnnulation")}));
  if (uint32_t(AOptionForcage) > uint32_t(cRemplacerForcerEtTrouer))
    throw EArgumentInvalide(Format(RS_ArgumentModifHorsLimites, {UString(u"AOptionForcage")}));
  ControlerReference(FBase->XiCours(), ANoCours, false);
  TTransactionService LTransaction(*this);
  TRemplacementRessource LRemplacement(*this, ANoCours, ADomaineInitial, AZonePossible);
  uint32_t LPose = 0;
  bool LReprendre = false;
  {
    // Everything of this attempt is given back before a retry.
    TTransactionService LEssai(*this);
    try {
      if (AOptionForcage == cRemplacerForcerEtTrouer) LRemplacement.DegagerZone();
      LPose = LRemplacement.Placer(AGenreRessource, ANoRemplace, ANoRemplacant, AOptionForcage);
      LPose = LRemplacement.Annuler(LPose, ATypeAnnulation, ANoAbsence);
      LEssai.Terminer();
    } catch (const EErreurPoseSubstitutFairePlace& e) {
      if (AOptionForcage != cRemplacerJusteForcerRemplacantsDeRemplacants ||
          !LRemplacement.Reessayable(e))
        throw;
      LReprendre = true;
    }
  }
  if (LReprendre)
    LPose =
        RemplacerRessource(ANoCours, AGenreRessource, ANoRemplace, ATypeAnnulation, ANoRemplacant,
                           ANoAbsence, ADomaineInitial, AZonePossible, cRemplacerForcerEtTrouer);
  LTransaction.Terminer();
  return LPose;
}

void TServiceSubstitutDirect::TRemplacementRessource::DegagerZone() {
  using namespace substitut_modification;
  IPtr<TMultiAssociationCardinalCardinal> LParRemplacant =
      Nouveau<TMultiAssociationCardinalCardinal>(0xFFFFFFFFu, false);
  const TMultiAssociationCardinalCardinal* LAssociation = LParRemplacant.get();
  const TObjetInterfacable* LAucune = nullptr;
  FFacade->AjouterRemplacantsPourCours(FCours, FDomaineInitial, drRemplacantsSimplesSeulement,
                                       LAssociation, LAucune, LAucune);
  std::vector<uint32_t> LSubstituts;
  uint32_t LCle = 0, LSubstitut = 0;
  for (bool LEncore = LParRemplacant->PremiereAssociation(LCle, LSubstitut); LEncore;
       LEncore = LParRemplacant->AssociationSuivante(LCle, LSubstitut))
    LSubstituts.push_back(LSubstitut);
  std::sort(LSubstituts.begin(), LSubstituts.end());
  LSubstituts.erase(std::unique(LSubstituts.begin(), LSubstituts.end()), LSubstituts.end());
  for (uint32_t s : LSubstituts) {
    if (!FTable->ArticleExiste(s)) continue;
    try {
      FService.DegagerSubstitutDeZone(s, FZone);
    } catch (const EExceptionSerialisable& e) {
      TTraceSimple::Tracer(u"Substituts", Format(RS_DegagementRefuse, {int64_t(s), e.Message()}),
                           1);
    }
  }
}

// Forced through unlocked weeks under either forcing option.
uint32_t TServiceSubstitutDirect::TRemplacementRessource::Placer(
    TypeGenreRessource AGenre, uint32_t ARemplace, uint32_t ARemplacant,
    TypeOptionForcageRemplacement AOptionForcage) {
  const TypeForcageSubstitut LForcer =
      AOptionForcage == cRemplacerForcerSansTrouer || AOptionForcage == cRemplacerForcerEtTrouer
          ? cForcerSemainesSaufVerrouillees
          : cForcerNon;
  return FFacade->ModifierRessourceSubstitut(FCours, AGenre, ARemplace, ARemplacant, 0,
                                             FDomaineInitial, FZone.Domaine, FZone.Place,
                                             FZone.Duree, LForcer, {});
}

uint32_t TServiceSubstitutDirect::TRemplacementRessource::Annuler(
    uint32_t APose, TypeGenreAnnulationRemplacementProfesseur ATypeAnnulation, uint32_t AAbsence) {
  switch (ATypeAnnulation) {
    case GARPAnnulerCours:
      if (APose && FTable->ArticleExiste(APose))
        FService.EnleverDomaine(APose, FZone.Domaine, 0, cForcerSemainesSaufVerrouillees);
      if (APose && !FTable->ArticleExiste(APose)) return 0;
      break;
    case GARPSubstitutAutomatique:
      FFacade->AnnulerCours(FCours, FZone.Domaine, cacAbsence, AAbsence,
                            TypeOptionsAnnulationCours{cCreerSubstitutsAutomatiquesSiAbsence});
      break;
    case GARPPermanence:
      if (APose) FFacade->MettreSubstitutEnPermanence(APose, FZone.Domaine);
      break;
    case GARPAucune:
      break;
  }
  return APose;
}

bool TServiceSubstitutDirect::TRemplacementRessource::Reessayable(
    const EErreurPoseSubstitutFairePlace& ARefus) const {
  if (ARefus.CoursGenants().size() != 1 ||
      !ARefus.ConditionsBloquantes().Contient(rasGenantsSimplesDontSubstituts))
    return false;
  const uint32_t LGenant = ARefus.CoursGenants().front();
  const TypeCours* LCours = FTable->TrouverArticle(LGenant);
  return LCours && LCours->StatutCours != TypeStatutCours::EnseignementHistorique &&
         FService.FBase->XiRelationCoursSubstitut()->CoursNormalDuSubstitut(LGenant) == FCours;
}

void TServiceSubstitutDirect::DegagerSubstitutDeZone(uint32_t S, const TypePlaceEtDuree& AZone) {
  using namespace substitut_modification;
  TXiCours* tc = FBase->XiCours();
  ControlerReference(tc, S, false);
  const TypeCours s = tc->Article(S);
  if (AZone.Duree == 0) return;
  const uint32_t p = tc->PlaceReelle(s);
  const uint32_t LFinZone = AZone.Place + AZone.Duree - 1;
  if (PartiePendantAbsence(p, s.Duree, AZone.Place, LFinZone).Duree == 0) return;
  const TypeDomaine D = AZone.Domaine * s.DomaineCours;
  if (D.EstVide()) return;
  TTransactionService LTransaction(*this);
  uint32_t LPlusGrand = 0;
  {
    THorsGrilleModif LHors(tc, S, PlacesParSemaine());
    for (const TPieceCours& x : PartiesHorsAbsence(p, s.Duree, AZone.Place, LFinZone))
      LPlusGrand =
          std::max(LPlusGrand, CreerSubstitutPlace(S, D, D, x.Place, x.Duree, cForcerNon,
                                                   TypeDomaine(), cRolePourSubstitut, false));
    LHors.Rendre();
  }
  if (tc->ArticleExiste(S))
    EnleverDomaine(S, D, LPlusGrand && tc->ArticleExiste(LPlusGrand) ? LPlusGrand : 0,
                   cForcerSemainesSaufVerrouillees);
  LTransaction.Terminer();
}

// --- TransfererElevesVersCours

uint32_t TServiceSubstitutDirect::TransfererElevesVersCours(uint32_t ANoSource, uint32_t ANoCible,
                                                            const TypeDomaine& ADomaineSource,
                                                            const TypeDomaine& ADomaineCible,
                                                            bool ARemplacerSalles,
                                                            uint32_t ANoSalleRemplacante,
                                                            const TypeForcageSubstitut& AForcer) {
  using namespace substitut_modification;
  ControlerForcageModif(AForcer);
  ControlerArgumentsReserves(AForcer);
  TXiCours* tc = FBase->XiCours();
  ControlerReference(tc, ANoSource, false);
  ControlerReference(tc, ANoCible, false);
  if (ANoSalleRemplacante) ControlerReference(FBase->XiSalle(), ANoSalleRemplacante, false);
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  TypeEnsemblesRessources LSource;
  tr->EnsemblesRessourcesDuCoursSurDomaine(ANoSource, ADomaineSource, LSource);
  const TypeCours LCible = tc->Article(ANoCible);
  IPtr<IServiceSubstitut> f = ServiceRequis<IServiceSubstitut>(FBase);
  const uint32_t T = f->CreerSubstitutTmp(ANoCible, ADomaineCible, ADomaineCible, LCible.Duree);
  TSubstitutTmpLibere LLiberation(f, T);
  auto Ajouter = [&](TypeGenreRessource AGenre, uint32_t ARessource) {
    if (!tr->ListerRelationsDuCoursEtRessourceSurDomaine(T, AGenre, ARessource, ADomaineCible)
             .empty())
      return;
    TypeRelationCoursRessource LRelation =
        NouvelleRelationCours(FBase, T, AGenre, ARessource, ADomaineCible);
    tr->CreerArticleLocal(&LRelation);
  };
  if (ARemplacerSalles) {
    for (uint32_t r : tr->ListerRelationsDuCoursDeGenre(T, TypeGenreRessource::Salle))
      tr->SupprimerLocal(r);
    if (ANoSalleRemplacante) Ajouter(TypeGenreRessource::Salle, ANoSalleRemplacante);
  }
  for (TypeGenreRessource g :
       {TypeGenreRessource::Groupe, TypeGenreRessource::Classe, TypeGenreRessource::PartieDivision})
    for (uint32_t n : LSource[g].GetItems()) Ajouter(g, n);
  TTransactionService LTransaction(*this);
  uint32_t LRef = ANoSource;
  const uint32_t R = PoserSubstitutLocal(T, LRef, ADomaineSource, tc->PlaceReelle(LCible), false,
                                         AForcer, TypeDomaine());
  if (R == 0) return 0;
  if (LRef && tc->ArticleExiste(LRef) && LRef != R) {
    const TypeCours x = tc->Article(LRef);
    if (SubstitutModifiable(x.StatutCours) && !x.DomaineCours.EstDisjoint(ADomaineCible))
      EnleverDomaine(LRef, ADomaineCible, R, cForcerSemainesSaufVerrouillees);
  }
  LTransaction.Terminer();
  LLiberation.Liberer();
  return R;
}

// --- PermuterSubstituts

// Long: both sides share the copies, the forcing and the places already taken.
void TServiceSubstitutDirect::PermuterSubstituts(uint32_t ANumeroSource, uint32_t ANumeroCible,
                                                 bool ASourceSansSalles, bool ACibleSansSalles,
                                                 const TypeDomaine& ADomainePermutation,
                                                 uint32_t& ARemplacantSource,
                                                 uint32_t& ARemplacantCible) {
  using namespace substitut_modification;
  ARemplacantSource = 0;
  ARemplacantCible = 0;
  TXiCours* tc = FBase->XiCours();
  ControlerReference(tc, ANumeroSource, false);
  ControlerReference(tc, ANumeroCible, false);
  TTransactionService LTransaction(*this);
  const TypeCours LSource = tc->Article(ANumeroSource);
  const TypeCours LCible = tc->Article(ANumeroCible);
  const uint32_t LPlaceSource = tc->PlaceReelle(LSource);
  const uint32_t LPlaceCible = tc->PlaceReelle(LCible);
  IPtr<IServiceSubstitut> f = ServiceRequis<IServiceSubstitut>(FBase);
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  TXiRelationCoursSubstitut* ts = FBase->XiRelationCoursSubstitut();
  struct TCote {
    uint32_t Cours;
    TypeCours Record;
    bool SansSalles;
    uint32_t Copie = 0;
    uint32_t Normal = 0;
    TypeDomaine Domaine;
  };
  TCote LCotes[2] = {{ANumeroSource, LSource, ASourceSansSalles, 0, 0, TypeDomaine()},
                     {ANumeroCible, LCible, ACibleSansSalles, 0, 0, TypeDomaine()}};
  std::vector<std::unique_ptr<TSubstitutTmpLibere>> LLiberations;
  for (TCote& c : LCotes) {
    if (!SubstitutModifiable(c.Record.StatutCours)) continue;
    c.Copie =
        f->CreerSubstitutTmp(c.Cours, ADomainePermutation, ADomainePermutation, c.Record.Duree);
    LLiberations.push_back(std::make_unique<TSubstitutTmpLibere>(f, c.Copie));
    if (c.SansSalles)
      for (uint32_t r : tr->ListerRelationsDuCoursDeGenre(c.Copie, TypeGenreRessource::Salle))
        tr->SupprimerLocal(r);
    const std::vector<uint32_t> l = ts->ListerRelationsDuCoursSubstitut(c.Cours);
    if (!l.empty()) {
      const TypeRelationCoursSubstitut& x = ts->Article(l.back());
      c.Normal = x.NumeroCoursNormal;
      c.Domaine = x.Domaine;
    }
  }
  const TypeForcageSubstitut LForcerSubstitut =
      ADomainePermutation.EstDisjoint(FBase->ParametresConfiguration()->GetDomaineVerrouSemaines())
          ? cForcerSemainesMemeVerrouillees
          : cForcerSemainesSaufVerrouillees;
  std::vector<uint32_t> LPlaces;
  auto Placer = [&](TCote& c, uint32_t APlace) -> uint32_t {
    if (c.Copie) {
      uint32_t LRef = c.Normal;
      const uint32_t R = PoserSubstitutLocal(c.Copie, LRef, c.Normal ? c.Domaine : TypeDomaine(),
                                             APlace, false, LForcerSubstitut, TypeDomaine());
      LPlaces.push_back(R);
      // The substitute moved leaves its place over those weeks even when
      // the other course was not in its way (no resource in common).
      const TypeCours* x = tc->TrouverArticle(c.Cours);
      if (R && x && std::find(LPlaces.begin(), LPlaces.end(), c.Cours) == LPlaces.end() &&
          SubstitutModifiable(x->StatutCours) && !x->DomaineCours.EstDisjoint(ADomainePermutation))
        EnleverDomaine(c.Cours, ADomainePermutation, R, LForcerSubstitut);
      return R;
    }
    return ModifierRessource(c.Cours, TypeGenreRessource::Groupe, 0, 0, c.SansSalles, 0,
                             ADomainePermutation, ADomainePermutation, APlace, c.Record.Duree,
                             cForcerSemainesSaufVerrouillees, {});
  };
  const uint32_t LRemplacantSource = Placer(LCotes[0], LPlaceCible);
  LPlaces.push_back(LRemplacantSource);
  const uint32_t LRemplacantCible = Placer(LCotes[1], LPlaceSource);
  LTransaction.Terminer();
  ARemplacantSource = LRemplacantSource;
  ARemplacantCible = LRemplacantCible;
}

// --- TransfererAmenagementsCours

// A course's cancellations and substitutes handed to another, pair by pair
// (source, target), in one mode over some weeks: the cancellations first,
// the targets then cancelled where their resources are absent, and last the
// substitutes (with the annexes of a split or a historisation). A copying
// mode leaves the source's own.
class TServiceSubstitutDirect::TTransfertAmenagements {
 public:
  TTransfertAmenagements(TServiceSubstitutDirect& AService, TypeTransfertAmenagements AMode,
                         const TypeDomaine& ADomaine)
      : FService(AService),
        FBase(AService.FBase),
        FTable(AService.FBase->XiCours()),
        FMode(AMode),
        FDomaine(ADomaine),
        FCopie(AMode == cTransfertCopie1erFilsVersFreres || AMode == cTransfertsFilsVersPere) {}
  void Transferer(const std::vector<std::pair<uint32_t, uint32_t>>& APaires);

 private:
  void TransfererAnnulations(uint32_t ASource, uint32_t ACible);
  void AnnulerPourAbsences(uint32_t ACible) const;
  void TransfererSubstituts(uint32_t ASource, uint32_t ACible);
  // The relation ANumero of the substitute handed to ACible over
  // ASemaines: the whole relation moved, or the substitute split. The
  // substitute concerned.
  uint32_t TransfererRelation(uint32_t ANumero, const TypeRelationCoursSubstitut& ARelation,
                              uint32_t ACible, const TypeDomaine& ASemaines);
  IServiceRelationCoursSubstitut* Relations();

  TServiceSubstitutDirect& FService;
  TBaseXiSco* const FBase;
  TXiCours* const FTable;
  const TypeTransfertAmenagements FMode;
  const TypeDomaine& FDomaine;
  const bool FCopie;
  IPtr<IServiceRelationCoursSubstitut> FRelations;
};

void TServiceSubstitutDirect::TransfererAmenagementsCours(
    uint32_t ADepuisCours, uint32_t AVersCours, const TypeDomaine& ADomaine,
    const TypeTransfertAmenagements& AModeTransfert) {
  using namespace substitut_modification;
  if (uint32_t(AModeTransfert) > uint32_t(cTransfertsFilsVersPere))
    throw EArgumentInvalide(Format(RS_ArgumentModifHorsLimites, {UString(u"AModeTransfert")}));
  TXiCours* LTable = FBase->XiCours();
  ControlerReference(LTable, ADepuisCours, false);
  ControlerReference(LTable, AVersCours, false);
  const TypeCours LSource = LTable->Article(ADepuisCours);
  const TypeCours LCible = LTable->Article(AVersCours);
  ControlerParentesTransfert(AModeTransfert, LSource, LCible);
  const std::vector<std::pair<uint32_t, uint32_t>> LPaires =
      PairesTransfert(FBase, ADepuisCours, AVersCours, LSource, AModeTransfert);
  TTransactionService LTransaction(*this);
  TTransfertAmenagements(*this, AModeTransfert, ADomaine).Transferer(LPaires);
  LTransaction.Terminer();
}

void TServiceSubstitutDirect::TTransfertAmenagements::Transferer(
    const std::vector<std::pair<uint32_t, uint32_t>>& APaires) {
  using namespace substitut_modification;
  for (const auto& [LSource, LCible] : APaires) TransfererAnnulations(LSource, LCible);
  for (const auto& [LSource, LCible] : APaires) AnnulerPourAbsences(LCible);
  for (const auto& [LSource, LCible] : APaires) {
    TransfererSubstituts(LSource, LCible);
    if (FMode == cTransfertFractionnementCompactage || FMode == cTransfertHistorisation)
      FService.TransfererAnnexesCours(LSource, LCible, FMode == cTransfertHistorisation, FDomaine);
  }
}

// Moved (or copied) over the weeks; a cancellation for an absence is not
// given to the target, whose own absences decide.
void TServiceSubstitutDirect::TTransfertAmenagements::TransfererAnnulations(uint32_t ASource,
                                                                            uint32_t ACible) {
  TXiAnnulationCours* LAnnulations = FBase->XiAnnulationCours();
  IPtr<IServiceAnnulationCoursDirect> LDirect;
  IPtr<IServiceAnnulationCours> LParCours;
  for (uint32_t n : LAnnulations->ListerAnnulationsDuCours(ASource)) {
    const TypeAnnulationCours* LTrouvee = LAnnulations->TrouverArticle(n);
    if (!LTrouvee) continue;
    const TypeAnnulationCours LAnnulation = *LTrouvee;
    const TypeDomaine LSemaines = FDomaine * LAnnulation.DomaineAnnulation;
    if (LSemaines.EstVide()) continue;
    if (!FCopie) {
      if (!LDirect) LDirect = ServiceRequis<IServiceAnnulationCoursDirect>(FBase);
      LDirect->ModifierDomaine(n, FDomaine, TypeDomaine());
    }
    if (LAnnulation.GenreCauseAnnulation != cacAbsence) {
      if (!LParCours) LParCours = ServiceRequis<IServiceAnnulationCours>(FBase);
      LParCours->AjouterPourLeCours(ACible, LAnnulation.GenreCauseAnnulation,
                                    LAnnulation.NumeroCauseAnnulation, LSemaines);
    }
  }
}

void TServiceSubstitutDirect::TTransfertAmenagements::AnnulerPourAbsences(uint32_t ACible) const {
  if (!FTable->ArticleExiste(ACible)) return;
  const TypeCours LCible = FTable->Article(ACible);
  TypePlaceEtDuree LZone;
  LZone.Place = FTable->PlaceReelle(LCible);
  LZone.Duree = LCible.Duree;
  LZone.Periode = LCible.Periode;
  LZone.Domaine = LCible.DomaineCours * FDomaine;
  if (!LZone.Domaine.EstVide() && LZone.Place < FService.PlacesParSemaine())
    tessaron::AnnulerPourAbsences(FBase, ACible, LZone);
}

IServiceRelationCoursSubstitut* TServiceSubstitutDirect::TTransfertAmenagements::Relations() {
  if (!FRelations) FRelations = ServiceRequis<IServiceRelationCoursSubstitut>(FBase);
  return FRelations.get();
}

// A historical target takes no historical substitute.
void TServiceSubstitutDirect::TTransfertAmenagements::TransfererSubstituts(uint32_t ASource,
                                                                           uint32_t ACible) {
  TXiRelationCoursSubstitut* LSubstitutions = FBase->XiRelationCoursSubstitut();
  const bool LCibleHistorique =
      FTable->GetStatutCours(ACible) == TypeStatutCours::EnseignementHistorique;
  for (uint32_t n : LSubstitutions->ListerRelationsDuCoursNormal(ASource)) {
    const TypeRelationCoursSubstitut* LTrouvee = LSubstitutions->TrouverArticle(n);
    if (!LTrouvee) continue;
    const TypeRelationCoursSubstitut LRelation = *LTrouvee;
    const uint32_t LSubstitut = LRelation.NumeroCoursSubstitut;
    if (!FTable->ArticleExiste(LSubstitut)) continue;
    if (LCibleHistorique &&
        FTable->GetStatutCours(LSubstitut) == TypeStatutCours::EnseignementHistorique)
      continue;
    const TypeDomaine LSemaines = FDomaine * LRelation.Domaine;
    if (LSemaines.EstVide()) continue;
    const uint32_t LConcerne = TransfererRelation(n, LRelation, ACible, LSemaines);
    if (LConcerne && FTable->ArticleExiste(LConcerne)) FService.CompacterSubstitut(LConcerne);
  }
}

uint32_t TServiceSubstitutDirect::TTransfertAmenagements::TransfererRelation(
    uint32_t ANumero, const TypeRelationCoursSubstitut& ARelation, uint32_t ACible,
    const TypeDomaine& ASemaines) {
  const uint32_t LSubstitut = ARelation.NumeroCoursSubstitut;
  TXiRelationCoursSubstitut* LSubstitutions = FBase->XiRelationCoursSubstitut();
  if (!(ARelation.Domaine - FDomaine).EstVide()) {
    const uint32_t LPartie = FService.FractionnerSubstitutNumero(
        LSubstitut, ASemaines * FTable->Article(LSubstitut).DomaineCours, ACible);
    if (!FCopie && LSubstitutions->ArticleExiste(ANumero))
      Relations()->ModifierDomaine(ANumero, FDomaine, TypeDomaine());
    return LPartie;
  }
  if (!FCopie) Relations()->Supprimer(ANumero);
  if (const uint32_t LExistante = LSubstitutions->ChercherRelationSubstitut(ACible, LSubstitut)) {
    Relations()->ModifierDomaine(LExistante, TypeDomaine(), ASemaines);
  } else {
    uint32_t LCree = 0;
    Relations()->Creer(ACible, LSubstitut, ASemaines, LCree);
  }
  return LSubstitut;
}

// --- TransformerCoursDeSubstitutionEnExceptionnels

void TServiceSubstitutDirect::TransformerCoursDeSubstitutionEnExceptionnels(
    std::span<const TypeCardinalDomaine> ACoursEtDomaines) {
  TXiCours* tc = FBase->XiCours();
  TXiRelationCoursSubstitut* ts = FBase->XiRelationCoursSubstitut();
  for (const TypeCardinalDomaine& x : ACoursEtDomaines) ControlerReference(tc, x.Numero, false);
  IPtr<IServiceSubstitut> f = ServiceRequis<IServiceSubstitut>(FBase);
  TTransactionService LTransaction(*this);
  for (const TypeCardinalDomaine& x : ACoursEtDomaines) {
    for (uint32_t n : ts->ListerRelationsDuCoursSubstitut(x.Numero)) {
      if (!tc->ArticleExiste(x.Numero)) break;
      const TypeRelationCoursSubstitut* r = ts->TrouverArticle(n);
      if (!r) continue;
      const TypeCours s = tc->Article(x.Numero);
      if (!StatutSubstitut(s.StatutCours)) break;
      TypeDomaine W = s.DomaineCours;
      if (r->Domaine.NombreSemaines() > 1) W = W * x.Domaine;
      if (W.EstVide()) continue;
      const uint32_t T = f->CreerSubstitutTmp(x.Numero, W, W, s.Duree);
      TSubstitutTmpLibere LLiberation(f, T);
      TInfosTransfertCours LInfos(FBase);
      LInfos.AjouterInfos(x.Numero, W, false, 0);
      uint32_t LSansRef = 0;
      const uint32_t R = PoserSubstitutLocal(T, LSansRef, TypeDomaine(), s.Place, false,
                                             cForcerSemainesMemeVerrouillees, TypeDomaine());
      if (R) LInfos.EffectuerTransfert(R, W);
      LLiberation.Liberer();
    }
  }
  LTransaction.Terminer();
}

}  // namespace tessaron
