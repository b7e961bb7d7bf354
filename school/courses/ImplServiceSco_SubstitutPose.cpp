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
TS_RESOURCESTRING(RS_SeulSubstitutTmp, u"Seul un substitut ou historique tmp peut être placé ainsi");
TS_RESOURCESTRING(RS_ReannulationHistoriques,
                  u"Réannulation immédiate : réservée aux cours historiques");
TS_RESOURCESTRING(RS_DomaineRemplacementVide,
                  u"Un substitut non exceptionnel doit avoir un domaine de remplacement non vide");
TS_RESOURCESTRING(RS_PlaceInvalide, u"Placement substitut sur place invalide");
TS_RESOURCESTRING(RS_SemainesSansRessource, u"Le cours a des semaines sans ressource");
TS_RESOURCESTRING(RS_HorsDomaineCours,
                  u"On ne peut substituer un cours normal en dehors de son domaine cours");
TS_RESOURCESTRING(RS_CreationSansException, u"CreerSurModele a renvoyé 0 sans exception !");
TS_RESOURCESTRING(RS_TracePose,
                  u"<pose substitut tmp %u place %u durée %u dom %s (normal %u annulé sur %s, dont nouveau %s)>");
TS_RESOURCESTRING(RS_TraceDevenu, u"<substitut tmp devenu %u, compacté sur %s>");

TypeDateEffet DateEffetPose() {
  TypeDateEffet d;
  d.PermetAction = true;
  return d;
}

bool EstDans(const TypeDomaine& A, const TypeDomaine& B) { return (A - B).EstVide(); }

// Statuses 2 to 5: what a model or a local course to place may be.
bool StatutTmpPlacable(TypeStatutCours s) {
  return s >= TypeStatutCours::EnseignementRemplacement &&
         s <= TypeStatutCours::EnseignementHistorique;
}

// The weeks of the pairs of C whose course is ACours.
TypeDomaine DomaineDesCousins(const std::vector<TypeCardinalDomaine>& C, uint32_t ACours) {
  TypeDomaine r;
  for (const TypeCardinalDomaine& p : C)
    if (p.Numero == ACours) r = r + p.Domaine;
  return r;
}

void ControlerForcagePose(TypeForcageSubstitut AForcer) {
  if (uint32_t(AForcer) > uint32_t(cForcerSemainesMemeVerrouillees))
    throw EArgumentInvalide(Format(u"Argument hors limites : %s", {UString(u"AForcer")}));
}

}  // namespace
}  // namespace substitut_pose

// --- CreerSubstitutPlace

uint32_t TServiceSubstitutDirect::CreerSubstitutPlace(
    uint32_t ANoCoursNormal, const TypeDomaine& ADomaineAnnule, const TypeDomaine& ADomaineSubstitue,
    uint32_t APlace, uint32_t ADuree, const TypeForcageSubstitut& AForcer,
    const TypeDomaine& AReannulationImmediate, const TypeRoleSubstitut& ARole,
    bool AEnleverRessourcesGenantes) {
  using namespace substitut_pose;
  ControlerForcagePose(AForcer);
  ControlerArgumentsReserves(AForcer);
  // 1.
  ControlerReference(FBase->XiCours(), ANoCoursNormal, false);
  TypeCours c;
  LireCours(ANoCoursNormal, c);
  // 2.
  if (ADuree == 0 || APlace >= PlacesParSemaine() || ADomaineSubstitue.EstVide() ||
      c.Parente == TypeParenteCours::CoursPere)
    throw EArgumentInvalide(Charger(RS_SubstitutImpossible));
  // 3.
  if (!EstDans(ADomaineAnnule, c.DomaineCours))
    throw EArgumentInvalide(Charger(RS_DepasseDomaineNormal));
  // 4.
  TypeRoleSubstitut LRole = ARole;
  if (LRole > cRolePourHistorique) throw EArgumentInvalide(Charger(RS_SubstitutImpossible));
  if (LRole == cRolePourHistorique) {
    if (c.StatutCours != TypeStatutCours::EnseignementNormal)
      throw EArgumentInvalide(Charger(RS_HistoriserNormaux));
  } else if (!AReannulationImmediate.EstVide()) {
    throw EArgumentInvalide(Charger(RS_ReannulationCreation));
  }
  // 5.
  TTransactionService LTransaction(*this);
  TVerrouMajAnnulations LVerrou(this);
  // 6.
  TypeEnsemblesRessources LSauf;
  if (AEnleverRessourcesGenantes)
    LSauf = RessourcesGenantes(ADomaineAnnule, ADomaineSubstitue, ANoCoursNormal, ADuree, APlace);
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  // 7.1: a permanence needs a class or a class part.
  if (LRole == cRolePourPermanence &&
      tr->NombreRessourcesDuCours(ANoCoursNormal, TypeGenreRessource::Classe, false,
                                  ADomaineSubstitue) == 0 &&
      tr->NombreRessourcesDuCours(ANoCoursNormal, TypeGenreRessource::PartieDivision, false,
                                  ADomaineSubstitue) == 0)
    LRole = cRolePourSubstitut;
  const bool LPermanence = LRole == cRolePourPermanence;
  if (LPermanence) {
    TypeEnsembleCardinal LProfs;
    tr->EnsembleRessourcesDuCours(ANoCoursNormal, TypeGenreRessource::Professeur,
                                  ADomaineSubstitue, LProfs);
    LSauf[TypeGenreRessource::Professeur].Add(LProfs);
  }
  // 7.
  if (AForcer == cForcerNon) {
    IPtr<IServiceSubstitut> f = ServiceRequis<IServiceSubstitut>(FBase);
    const uint32_t LCopie =
        f->CreerSubstitutTmp(ANoCoursNormal, ADomaineAnnule, ADomaineSubstitue, ADuree);
    TSubstitutTmpLibere LLiberation(f, LCopie);
    if (AEnleverRessourcesGenantes || LPermanence) {
      std::vector<uint32_t> LAEnlever;
      for (uint32_t r : tr->ListerRelationsDuCoursSurDomaine(LCopie, ADomaineSubstitue)) {
        const TypeRelationCoursRessource& x = tr->Article(r);
        if (LSauf[x.GenreRessource].Contains(x.NumeroRessource)) LAEnlever.push_back(r);
      }
      for (uint32_t r : LAEnlever) tr->SupprimerLocal(r);
    }
    FairePlace(LCopie, ADomaineSubstitue, APlace, ADuree, cForcerNon, ANoCoursNormal,
               ADomaineAnnule, false, LRole == cRolePourHistorique);
    if (AEnleverRessourcesGenantes &&
        tr->ListerRelationsDuCoursSurDomaine(LCopie, ADomaineSubstitue).empty())
      throw EErreurPoseSubstitutSansRessource(Charger(RS_SansRessource));
    LLiberation.Liberer();
  }
  // 8.
  TypeStatutCours LStatut = c.StatutCours;
  if (LPermanence)
    LStatut = TypeStatutCours::EnseignementPermanence;
  else if (LRole == cRolePourHistorique)
    LStatut = TypeStatutCours::EnseignementHistorique;
  else if (LStatut == TypeStatutCours::EnseignementNormal ||
           LStatut == TypeStatutCours::EnseignementHistorique)
    LStatut = TypeStatutCours::EnseignementRemplacement;
  // 9.
  TypeCours n;
  FBase->XiCours()->ValeursParDefaut(n);
  n.StatutCours = LStatut;
  n.Duree = ADuree;
  n.Place = APlace;
  n.DomaineCours = ADomaineSubstitue;
  n.DomainePotentiel = ADomaineSubstitue;
  n.Periode = TypeGenrePeriode::SemaineAB;
  n.ChoixSemaine = TypeChoixSemaine{TypeSemaineFrequence::S1, TypeSemaineFrequence::S2};
  n.Etat = TypeEtatCours::Pose;
  n.NumeroMatiere = c.NumeroMatiere;
  n.NumeroPonderation = c.NumeroPonderation;
  if (const uint32_t a = FBase->XiAlternance()->GetNumeroStd(OCA_Vide)) n.NumeroAlternance = a;
  if (LRole == cRolePourHistorique) {
    n.DomaineAppel = c.DomaineAppel * ADomaineSubstitue;
    n.DomaineAppelSaisieProf = c.DomaineAppelSaisieProf * ADomaineSubstitue;
    n.CoEnseignement = c.CoEnseignement;
    n.NumeroSite = c.NumeroSite;
  }
  const uint32_t LNouveau = DoCreerCours(n);
  // 10, 11.
  if (!ADomaineAnnule.EstVide()) {
    TypeTableauNumerosRessourcesParGenre LSaufTableau;
    if (AEnleverRessourcesGenantes || LPermanence)
      for (size_t g = 0; g < KNombreGenresRessource; ++g)
        LSaufTableau[TypeGenreRessource(g)] = LSauf[TypeGenreRessource(g)].GetItems();
    ServiceRequis<IServiceSubstitut>(FBase)->TransfererRelationsCoursRessourceSauf(
        ANoCoursNormal, LNouveau, ADomaineAnnule, ADomaineSubstitue, LSaufTableau, false);
    uint32_t LNormal = ANoCoursNormal;
    if (c.StatutCours != TypeStatutCours::EnseignementNormal &&
        c.StatutCours != TypeStatutCours::EnseignementHistorique) {
      const std::vector<uint32_t> l =
          FBase->XiRelationCoursSubstitut()->CoursNormauxDuSubstitut(ANoCoursNormal);
      LNormal = l.empty() ? 0 : l.front();
    }
    if (LNormal) {
      uint32_t LCree = 0;
      ServiceRequis<IServiceRelationCoursSubstitut>(FBase)->Creer(LNormal, LNouveau, ADomaineAnnule,
                                                                  LCree);
    }
  }
  // 12.
  if (AForcer != cForcerNon)
    FairePlace(LNouveau, ADomaineSubstitue - AReannulationImmediate, APlace, ADuree, AForcer, 0,
               TypeDomaine(), false, LRole == cRolePourHistorique);
  // 13.
  CompacterSubstitut(LNouveau);
  LVerrou.Liberer();
  LTransaction.Terminer();
  return LNouveau;
}

// --- RessourcesGenantes

TypeEnsemblesRessources TServiceSubstitutDirect::RessourcesGenantes(
    const TypeDomaine& ADomaineAnnule, const TypeDomaine& ADomaineSubstitue, uint32_t ACours,
    uint32_t ADuree, uint32_t APlace) {
  using namespace substitut_pose;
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
    if (g == ACours) continue;
    TypeEnsemblesRessources LDuCours;
    tr->EnsemblesRessourcesDuCoursSurDomaine(g, ADomaineSubstitue, LDuCours);
    for (size_t k = 0; k < KNombreGenresRessource; ++k)
      r[TypeGenreRessource(k)].Add(LDuCours[TypeGenreRessource(k)]);
  }
  TRequetesRessource* q = FBase->RequetesRessource();
  for (TypeGenreRessource LGenre : {TypeGenreRessource::Classe, TypeGenreRessource::PartieDivision}) {
    for (uint32_t n : r[LGenre].GetItems()) {
      TypeEnsemblesRessources LLiees;
      q->EnsemblesRessourcesLiees(LGenre, n, LLiees);
      for (size_t k = 0; k < KNombreGenresRessource; ++k)
        r[TypeGenreRessource(k)].Add(LLiees[TypeGenreRessource(k)]);
    }
  }
  TypePlaceEtDuree LAbsence = e;
  LAbsence.Domaine = FBase->XiCours()->Article(LCopie).DomainePotentiel;
  IPtr<TAssociationCardinalDomaine> LAbsences = Nouveau<TAssociationCardinalDomaine>();
  TRequetesAbsenceRessource* qa = FBase->RequetesAbsenceRessource();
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

void TServiceSubstitutDirect::FairePlaceSubstitut(uint32_t ANumeroSubstitut,
                                                  const TypeDomaine& ADomaine, uint32_t APlace,
                                                  uint32_t ADuree,
                                                  const TypeForcageSubstitut& AForcer,
                                                  uint32_t ACousinGenantNormal,
                                                  const TypeDomaine& ADomaineGenantNormal,
                                                  bool APourCoursBidon, bool APourHistorique) {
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
  if (ACousinGenantNormal)
    C.push_back(TypeCardinalDomaine::Create(ACousinGenantNormal, ADomaineGenantNormal));
  FairePlaceAvecCousins(ANumeroSubstitut, ADomaine, APlace, ADuree, AForcer, C, APourCoursBidon,
                        APourHistorique);
}

void TServiceSubstitutDirect::FairePlaceAvecCousins(uint32_t S, const TypeDomaine& D, uint32_t P,
                                                    uint32_t L, TypeForcageSubstitut F,
                                                    const std::vector<TypeCardinalDomaine>& C,
                                                    bool B, bool H) {
  using namespace substitut_pose;
  TXiCours* tc = FBase->XiCours();
  TCustomXi::VerifierArticleExiste(tc, S, false);
  for (const TypeCardinalDomaine& p : C) TCustomXi::VerifierArticleExiste(tc, p.Numero, false);
  // 1. One place past the end of the day is let through.
  const uint32_t LParJour = FBase->ParametresGrille()->GetPlacesParJour();
  if (L == 0 || P >= PlacesParSemaine() || LParJour == 0 || (P % LParJour) + L > LParJour + 1)
    throw EArgumentInvalide(Charger(RS_DepasseGrille));
  // 2. Only the creation of a historical course is restricted.
  if (H && (B || tc->GetStatutCours(S) != TypeStatutCours::EnseignementHistorique || !C.empty()))
    throw EArgumentInvalide(Charger(RS_ArgumentsHistorique));
  // 3.
  TypePlaceEtDuree E;
  E.Place = P;
  E.Duree = L;
  E.Periode = TypeGenrePeriode::SemaineAB;
  E.Domaine = D;
  TypeObstaclesSuperposition G;
  if (!B && FBase->RequetesAbsenceRessource()->CoursConcernesParAbsence(S, E, nullptr))
    G.Inclure(rasRessourceAbsente);
  // 4.
  TAnalyseurSuperposition LAnalyseur(FBase, DateEffetPose(), cAnalyseKivSemaine,
                                     cAnnulationsModeNormal);
  TTransactionService LTransaction(*this);
  {
    // 5, 6: the cousins hidden until the end of the block, also on failure.
    TModifCoursLocal LModif(FBase);
    for (const TypeCardinalDomaine& p : C) LModif.IgnorerCours(p.Numero, p.Domaine);
    const uint32_t LDeposePar = C.empty() ? S : C.back().Numero;
    // 7.
    const TypeObstaclesSuperposition Z{rasGenantsCollectifs};
    G = G + LAnalyseur.ChercherGenants(S, E, Z);
    TypeEnsembleCardinal LGenantsEns;
    LAnalyseur.GetGenantsSimples(LGenantsEns);
    const std::vector<uint32_t> LGenants = LGenantsEns.GetItems();
    // 8.
    bool K = !C.empty();
    for (const TypeCardinalDomaine& p : C) {
      const TypeStatutCours s = tc->GetStatutCours(p.Numero);
      K = K && (s == TypeStatutCours::EnseignementNormal ||
                s == TypeStatutCours::EnseignementHistorique);
    }
    // 9.
    if (!H) {
      TypeObstaclesSuperposition M{rasGenantsSimples, rasGenantsSimplesDontNormaux,
                                   rasGenantsSimplesDontHistoriquesNonVerrouilles,
                                   rasGenantsSimplesDontSubstitutsNonVerrouilles,
                                   rasRessourceAbsente};
      if (K) {
        M.Inclure(rasGenantsSimplesDontHistoriquesVerrouilles);
        M.Inclure(rasGenantsSimplesDontSubstitutsVerrouilles);
      }
      // The analyser flags every simple course rasGenantsSimples; that flag
      // blocks here only for a course no flag by status describes (a class
      // council), so that a locked substitute in the way without cousins
      // goes on to the removal of its weeks below.
      TypeObstaclesSuperposition LG = G;
      if (!LGenants.empty() &&
          std::none_of(LGenants.begin(), LGenants.end(), [tc](uint32_t X) {
            return tc->GetStatutCours(X) == TypeStatutCours::ConseilDeClasse;
          }))
        LG.Exclure(rasGenantsSimples);
      const TypeObstaclesSuperposition LBloquants = F == cForcerNon ? Z + M : Z;
      if (!(LG * LBloquants).EstVide())
        throw EErreurPoseSubstitutFairePlace(tc, G, E, LGenants);
    }
    IPtr<IServiceAnnulationCours> LAnnulations;
    auto Annulations = [&]() -> IServiceAnnulationCours* {
      if (!LAnnulations) LAnnulations = ServiceRequis<IServiceAnnulationCours>(FBase);
      return LAnnulations.get();
    };
    // 10.
    for (uint32_t X : LGenants) {
      const TypeDomaine W = D - DomaineDesCousins(C, X);
      if (W.EstVide() || !tc->ArticleExiste(X)) continue;
      const TypeStatutCours LStatut = tc->GetStatutCours(X);
      if (LStatut >= TypeStatutCours::ConseilDeClasse &&
          LStatut <= TypeStatutCours::EnseignementPermanence) {
        if (LStatut == TypeStatutCours::ConseilDeClasse || H) continue;
        EnleverDomaine(X, W, LDeposePar, F);
        if (!tc->ArticleExiste(X)) continue;
        const TypeDomaine R = tc->Article(X).DomaineCours * W;
        if (R.EstVide()) continue;
        TypePlaceEtDuree ER = E;
        ER.Domaine = R;
        const uint32_t LUn[] = {X};
        if (!K) throw EErreurPoseSubstitutFairePlace(tc, G, ER, LUn);
        for (const TypeCardinalDomaine& p : C) {
          if (!EstDans(R, p.Domaine)) throw EErreurPoseSubstitutFairePlace(tc, G, ER, LUn);
          Annulations()->AjouterPourLeCours(p.Numero, cacPourFairePlace, 0, R);
        }
        continue;
      }
      if (B) throw EErreurPoseSubstitutFairePlace(tc, G, E, LGenants);
      TypeOptionsAnnulationCours o;
      if (F == cForcerSemainesMemeVerrouillees) o.Inclure(cForcerSemainesVerrouillees);
      const TypeDomaine LAnnuler = W * tc->Article(X).DomaineCours;
      if (!LAnnuler.EstVide())
        ServiceRequis<IServiceSubstitut>(FBase)->AnnulerCours(X, LAnnuler, cacPourFairePlace, 0, o);
    }
    // 11.
    for (const auto& [LCousin, V] : LAnalyseur.CousinsDejaAnnules().Elements()) {
      if (!tc->ArticleExiste(LCousin)) continue;
      const TypeDomaine LReste =
          (V - DomaineDesCousins(C, LCousin)) * tc->Article(LCousin).DomaineCours;
      if (!LReste.EstVide()) Annulations()->AjouterPourLeCours(LCousin, cacPourFairePlace, 0, LReste);
    }
  }
  // 6: the argument must outlive the making of room.
  if (!tc->ArticleExiste(S)) throw EErreurAnormale(Charger(RS_FairePlaceSubstitutArgumentDetruit));
  LTransaction.Terminer();
}

void TServiceSubstitutDirect::FairePlaceRessource(const TypeGenreRessource& AGenre,
                                                  uint32_t ANoRessource, const TypeDomaine& ADomaine,
                                                  uint32_t APlace, uint32_t ADuree,
                                                  uint32_t ANoCoursGenantNormal,
                                                  const TypeForcageSubstitut& AForcer) {
  using namespace substitut_pose;
  ControlerForcagePose(AForcer);
  ControlerArgumentsReserves(AForcer);
  // 1.
  if (ADomaine.EstVide()) return;
  if (size_t(AGenre) >= KNombreGenresRessource)
    throw EArgumentInvalide(Format(u"Argument hors limites : %s", {UString(u"AGenre")}));
  if (ANoCoursGenantNormal) ControlerReference(FBase->XiCours(), ANoCoursGenantNormal, false);
  // 2.
  IPtr<IServiceSubstitut> f = ServiceRequis<IServiceSubstitut>(FBase);
  const uint32_t LBidon = f->CreerSubstitutTmp(0, TypeDomaine(), ADomaine, ADuree);
  TSubstitutTmpLibere LLiberation(f, LBidon);
  // 3.
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  TypeRelationCoursRessource r;
  tr->ValeursParDefaut(r);
  r.NumeroCours = LBidon;
  r.GenreRessource = AGenre;
  r.NumeroRessource = ANoRessource;
  r.DomaineRelation = ADomaine;
  if (const uint32_t a = FBase->XiAlternance()->GetNumeroStd(OCA_Vide)) r.NumeroAlternance = a;
  tr->CreerArticleLocal(&r);
  if (AGenre == TypeGenreRessource::Salle && ANoCoursGenantNormal) {
    // The course in the way may hold the room several times (the room and
    // rooms linked to it): as many relations for the dummy.
    TXiRelationSalles* ts = FBase->XiRelationSalles();
    const uint32_t LRacine = ts->SalleRacine(ANoRessource);
    int32_t n = 0;
    for (uint32_t x :
         tr->ListerRelationsDuCoursDeGenreSurDomaine(ANoCoursGenantNormal, TypeGenreRessource::Salle,
                                                     ADomaine)) {
      const uint32_t s = tr->Article(x).NumeroRessource;
      if (s == ANoRessource || ts->SalleRacine(s) == LRacine) ++n;
    }
    for (int32_t k = 1; k < n; ++k) {
      TypeRelationCoursRessource d = r;
      d.Ident = 0;
      tr->CreerArticleLocal(&d);
    }
  } else if (AGenre == TypeGenreRessource::Groupe) {
    TXiRelationGroupeComposante* tg = FBase->XiRelationGroupeComposante();
    for (const TypeGenreRessourceEtNumero& c : tg->ListeComposantesDuGroupe(ANoRessource)) {
      if (!tr->ListerRelationsDuCoursEtRessource(LBidon, c.Genre, c.Numero).empty()) continue;
      TypeRelationCoursRessource d = r;
      d.Ident = 0;
      d.GenreRessource = c.Genre;
      d.NumeroRessource = c.Numero;
      tr->CreerArticleLocal(&d);
    }
  }
  // 4.
  FairePlace(LBidon, ADomaine, APlace, ADuree, AForcer, ANoCoursGenantNormal, ADomaine, true,
             false);
}

void TServiceSubstitutDirect::FairePlaceTousSubstituts(const TypeDomaine& ADomaine) {
  TXiCours* tc = FBase->XiCours();
  std::vector<uint32_t> LListe;
  tc->ListerCoursDeStatuts(TypeStatutsCours{TypeStatutCours::EnseignementRemplacement,
                                            TypeStatutCours::EnseignementAnnule,
                                            TypeStatutCours::EnseignementPermanence,
                                            TypeStatutCours::EnseignementHistorique},
                           LListe);
  TTransactionService LTransaction(*this);
  TRequetesSubstituts* q = FBase->RequetesSubstituts();
  for (uint32_t s : LListe) {
    if (EstNumeroLocal(s) || !tc->ArticleExiste(s)) continue;
    const TypeCours c = tc->Article(s);
    if (c.DomaineCours.EstDisjoint(ADomaine)) continue;
    std::vector<TypeCoursEtSemaines> LNominaux;
    q->ChercherCoursNominaux(s, c.DomaineCours, LNominaux);
    std::vector<TypeCardinalDomaine> C;
    for (const TypeCoursEtSemaines& n : LNominaux)
      if (n.first != s) C.push_back(TypeCardinalDomaine::Create(n.first, n.second));
    try {
      FairePlaceAvecCousins(s, c.DomaineCours, c.Place, c.Duree, cForcerSemainesMemeVerrouillees, C,
                            false, false);
    } catch (const EErreurPoseSubstitut&) {
      // This one stays as it is; the next is tried.
    }
  }
  MettreAJourAnnulationsPourFairePlace(ADomaine);
  LTransaction.Terminer();
}

// --- The withdrawal of the make-room cancellations

void TServiceSubstitutDirect::RetirerAnnulationsPourFairePlace(const TypeDomaine& ADomaine) {
  using namespace substitut_pose;
  if (ADomaine.EstVide()) return;
  TXiAnnulationCours* ta = FBase->XiAnnulationCours();
  const std::vector<uint32_t> LAnnulations = ta->ListerAnnulationsDeCause(cacPourFairePlace);
  if (LAnnulations.empty()) return;
  TXiCours* tc = FBase->XiCours();
  TAnalyseurSuperposition LAnalyseur(FBase, DateEffetPose(), cAnalyseAvecSubstitutsKivAnnuel,
                                     cAnnulationsModeIgnorer);
  TTransactionService LTransaction(*this);
  IPtr<IServiceAnnulationCoursDirect> LDirect;
  auto Direct = [&]() -> IServiceAnnulationCoursDirect* {
    if (!LDirect) LDirect = ServiceRequis<IServiceAnnulationCoursDirect>(FBase);
    return LDirect.get();
  };
  // The weeks already answered, by course: a course cancelled for several
  // reasons is asked once per week.
  std::map<uint32_t, std::pair<TypeDomaine, TypeDomaine>> LReponses;  // asked, still in the way
  std::vector<uint32_t> LASupprimer;
  for (uint32_t n : LAnnulations) {
    const TypeAnnulationCours* a = ta->TrouverArticle(n);
    if (!a) continue;
    const TypeAnnulationCours A = *a;
    if (!tc->ArticleExiste(A.NumeroCours)) {
      LASupprimer.push_back(n);
      continue;
    }
    const TypeCours c = tc->Article(A.NumeroCours);
    const TypeDomaine LAVerifier = c.DomaineCours * ADomaine * A.DomaineAnnulation;
    auto& [LDemande, LGenant] = LReponses[A.NumeroCours];
    TypePlaceEtDuree e;
    e.Place = tc->PlaceReelle(c);
    e.Duree = c.Duree;
    e.Periode = c.Periode;
    for (int32_t w = KPremiereSemaineDomaine; w <= KDerniereSemaineDomaine; ++w) {
      if (!LAVerifier.Contient(w) || LDemande.Contient(w)) continue;
      LDemande.AjouterSemaine(w);
      e.Domaine = TypeDomaine();
      e.Domaine.AjouterSemaine(w);
      ++FQuestionsMajAnnulations;
      const TypeObstaclesSuperposition o =
          LAnalyseur.ChercherGenants(A.NumeroCours, e, {rasGenantsCollectifs});
      if (o.Contient(rasGenantsCollectifs)) continue;
      TypeEnsembleCardinal LGenants;
      LAnalyseur.GetGenantsSimples(LGenants);
      if (!LGenants.GetItems().empty()) LGenant.AjouterSemaine(w);
    }
    const TypeDomaine N = LGenant;
    const TypeDomaine X = ADomaine * A.DomaineAnnulation;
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
  n.Place = PlacesParSemaine();
  n.Periode = TypeGenrePeriode::SemaineAB;
  n.ChoixSemaine = TypeChoixSemaine{TypeSemaineFrequence::S1, TypeSemaineFrequence::S2};
  n.Etat = TypeEtatCours::APoser;
  const uint32_t LLocal = ServiceRequis<IServiceCoursLocal>(FBase)->DoCreerCoursLocal(n);
  if (LLocal == 0) throw EErreurAnormale(u"Création cours local refusée");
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
  if (LListe.empty() || RequeteAutoriseeAArgumentsReserves()) return;
  // A modifying user passes only the precisions the reference course
  // already carries, as a copy.
  TXiPrecisionDroit* t = FBase->XiPrecisionDroit();
  const std::vector<uint32_t> LDuCours =
      ANoCoursRef && FBase->XiCours()->ArticleExiste(ANoCoursRef) ? t->ListerParCours(ANoCoursRef)
                                                                  : std::vector<uint32_t>();
  for (const TypeModelePrecisionDroitTmp& m : LListe) {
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
  ControlerForcagePose(AForcer);
  // 1.
  if (!StatutTmpPlacable(AModeleSubstitut.StatutCours))
    throw EArgumentInvalide(Charger(RS_SeulSubstitutTmp));
  if (AModeleSubstitut.StatutCours != TypeStatutCours::EnseignementHistorique &&
      !AReannulationImmediate.EstVide())
    throw EArgumentInvalide(Charger(RS_ReannulationHistoriques));
  // 2.
  const uint32_t LLocal = CreerTmpDepuisModele(AModeleSubstitut, AModeleRCRs);
  TSubstitutTmpLibere LLiberation(ServiceRequis<IServiceSubstitut>(FBase), LLocal);
  // 3.
  TTransactionService LTransaction(*this);
  TXiPrecisionDroit* tp = FBase->XiPrecisionDroit();
  for (const TypeModelePrecisionDroitTmp& m : APrecisionsDroitPour.EnListe()) {
    TypePrecisionDroit p;
    tp->ValeursParDefaut(p);
    p.Genre = m.GenreDroit;
    p.Pour.Genre = m.GenrePour;
    p.Pour.NumeroPour = m.NumeroPour;
    p.Sur.Genre = GPDS_Cours;
    p.Sur.NumeroSur = LLocal;
    tp->CreerArticleLocal(&p);
  }
  // 4.
  const uint32_t LNouveau =
      PoserSubstitutLocal(LLocal, ANoCoursRef, ADomaineRemplace, APlace,
                          AAutoriserEnleverDerniereRessource, AForcer, AReannulationImmediate);
  // 5.
  LTransaction.Terminer();
  LLiberation.Liberer();
  return LNouveau;
}

uint32_t TServiceSubstitutDirect::PoserSubstitutLocal(uint32_t T, uint32_t& ANoCoursRef,
                                                      const TypeDomaine& ADomaineRemplace,
                                                      uint32_t APlace,
                                                      bool AAutoriserEnleverDerniereRessource,
                                                      TypeForcageSubstitut AForcer,
                                                      const TypeDomaine& AReannulationImmediate) {
  using namespace substitut_pose;
  TXiCours* tc = FBase->XiCours();
  // 1.
  if (ADomaineRemplace.EstVide() && ANoCoursRef != 0)
    throw EArgumentInvalide(Charger(RS_DomaineRemplacementVide));
  // 2.
  TypeCours t;
  LireCours(T, t);
  const bool LForce = AForcer == cForcerSemainesMemeVerrouillees;
  const TypeDomaine LVerrou = FBase->ParametresConfiguration()->GetDomaineVerrouSemaines();
  TypeDomaine R = ADomaineRemplace;
  if (!LForce) {
    R = R - LVerrou;
    if (R.EstVide() && ANoCoursRef != 0)
      throw EDomaineRefusePourCours(Charger(RS_DomaineRemplacementVerrouille));
  }
  // 3.
  const bool LHistorique = t.StatutCours == TypeStatutCours::EnseignementHistorique;
  if (!LForce && !LHistorique && !t.DomainePotentiel.EstDisjoint(LVerrou))
    throw EDomaineVerrouilleSubstitut(Charger(RS_SubstitutSurSemaineVerrouillee));
  // 4.
  if (APlace >= PlacesParSemaine()) throw EArgumentInvalide(Charger(RS_PlaceInvalide));
  if (!StatutTmpPlacable(t.StatutCours)) throw EArgumentInvalide(Charger(RS_SeulSubstitutTmp));
  // 5.
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  if (!AAutoriserEnleverDerniereRessource) {
    TypeDomaine LCouvert;
    for (uint32_t r : tr->ListerRelationsDuCours(T)) LCouvert = LCouvert + tr->Article(r).DomaineRelation;
    if (!EstDans(t.DomainePotentiel, LCouvert))
      throw EDomaineRefusePourCours(Charger(RS_SemainesSansRessource));
  }
  // 6.
  IPtr<IServiceSubstitut> f = ServiceRequis<IServiceSubstitut>(FBase);
  uint32_t N = 0;
  TypeDomaine X;
  f->RemplacementCoursRefEnAnnulationCoursNormal(ANoCoursRef, ADomaineRemplace, N, X);
  if (N && !LHistorique && !EstDans(X, tc->Article(N).DomaineCours))
    throw EErreurPoseSubstitutHorsDomaineCours(Charger(RS_HorsDomaineCours));
  // 7. A savepoint before the making of room: a failed creation gives it
  // all back, so that no course stays cancelled for a substitute that does
  // not exist.
  TVerrouMajAnnulations LVerrouMaj(this);
  uint32_t LNouveau = 0;
  {
    TTransactionService LSauvegarde(*this);
    FairePlace(T, t.DomainePotentiel - AReannulationImmediate, APlace, t.Duree, AForcer,
               ANoCoursRef, R, false, false);
    if (ANoCoursRef && !tc->ArticleExiste(ANoCoursRef)) ANoCoursRef = 0;
    // 8.
    TypeCours n = tc->Article(T);
    n.Place = APlace;
    n.Etat = TypeEtatCours::Pose;
    n.DomaineCours = n.DomainePotentiel;
    n.IdentifiantCours = 0;
    n.Ident = 0;
    try {
      LNouveau = ServiceRequis<IServiceCoursBasNiveau>(FBase)->DoCreerCours(n);
    } catch (const std::exception&) {
      // The savepoint rolls the making of room back as the block ends.
      return 0;
    }
    if (LNouveau == 0) throw EErreurAnormale(Charger(RS_CreationSansException));
    // 9.
    f->TransfererRelationsCoursRessource(T, LNouveau, TypeDomaine::DepuisValeur(TypeDomaine::Masque),
                                         tc->Article(LNouveau).DomainePotentiel, false);
    CopierPrecisionsDroit(T, LNouveau, false);
    // 10.
    if (N) {
      uint32_t LCree = 0;
      ServiceRequis<IServiceRelationCoursSubstitut>(FBase)->Creer(N, LNouveau, X, LCree);
    }
    // 11.
    CompacterSubstitut(LNouveau);
    if (ANoCoursRef && !tc->ArticleExiste(ANoCoursRef)) ANoCoursRef = 0;
    MettreAJourAnnulationsPourFairePlace(R);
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
  TXiCours* tc = FBase->XiCours();
  TypeCours t;
  LireCours(ALocal, t);
  // 2.
  uint32_t N = 0;
  TypeDomaine X;
  IPtr<IServiceSubstitut> f = ServiceRequis<IServiceSubstitut>(FBase);
  f->RemplacementCoursRefEnAnnulationCoursNormal(ANoCoursRef, ADomaineRemplace, N, X);
  TypeDomaine LNouvelles = X;
  if (N) {
    TypeDomaine LPerdues;
    FBase->RequetesSubstituts()->DomaineAnnulationsCours(
        N, TypeDomaine::DepuisValeur(TypeDomaine::Masque), LPerdues,
        TypeCausesAnnulationCours{cacAbsence, cacManuelle, cacPourFairePlace, cacTemporaire,
                                  cacSubstitut, cacSessionConseil, cacConseilDeClasse,
                                  cacJourFerie, cacHistorique, cacMalveroSuperposition});
    LNouvelles = X - LPerdues;
  }
  // 3.
  const bool LTrace = TraceCalculActive(tcPoserCoursCourant, true);
  if (LTrace)
    EcrireTraceCalcul(Format(Charger(RS_TracePose),
                             {int64_t(ALocal), int64_t(t.Place), int64_t(t.Duree),
                              t.DomainePotentiel.ToString(), int64_t(N), X.ToString(),
                              LNouvelles.ToString()}));
  // 4.
  TypeModeleSubstitutTmp m;
  m.StatutCours = t.StatutCours;
  m.Duree = t.Duree;
  m.Domaine = t.DomainePotentiel;
  m.NumeroMatiere = t.NumeroMatiere;
  m.NumeroSite = t.NumeroSite;
  m.NumeroPonderation = t.NumeroPonderation;
  m.NumeroModalite = t.NumeroModalite;
  m.CoEnseignement = t.CoEnseignement;
  m.DomaineAppel = t.DomaineAppel;
  m.DomaineAppelSaisieProf = t.DomaineAppelSaisieProf;
  m.IdentifiantCours = t.IdentifiantCours;
  TypeRecModelesRCRTmp::TypeParGenre LRelations;
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  for (uint32_t r : tr->ListerRelationsDuCours(ALocal)) {
    const TypeRelationCoursRessource& x = tr->Article(r);
    if (size_t(x.GenreRessource) >= KNombreGenresRessource) continue;
    LRelations[size_t(x.GenreRessource)].push_back(TypeModeleRCRTmp{x.NumeroRessource, x.DomaineRelation});
  }
  TypeModelePrecisionsDroitsTmp LPrecisions;
  TXiPrecisionDroit* tp = FBase->XiPrecisionDroit();
  for (uint32_t p : tp->ListerParCours(ALocal)) {
    const TypePrecisionDroit& x = tp->Article(p);
    LPrecisions.push_back(TypeModelePrecisionDroitTmp{x.Genre, x.Pour.Genre, x.Pour.NumeroPour});
  }
  const uint32_t LNouveau = PoserModele(
      m, TypeRecModelesRCRTmp::DeTableau(LRelations),
      TypeRecModelePrecisionsDroitsTmp::DeListe(LPrecisions), ANoCoursRef, APlace,
      ADomaineRemplace, AAutoriserEnleverDerniereRessource, AForcer, AReannulationImmediate);
  // 5.
  if (LTrace)
    EcrireTraceCalcul(Format(Charger(RS_TraceDevenu),
                             {int64_t(LNouveau), LNouveau && tc->ArticleExiste(LNouveau)
                                                     ? tc->Article(LNouveau).DomaineCours.ToString()
                                                     : TypeDomaine().ToString()}));
  return LNouveau;
}

}  // namespace tessaron
