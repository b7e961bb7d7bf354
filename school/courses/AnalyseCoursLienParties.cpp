// The course analysis of a link check between class parts, with the overlap
// analyser: inside a simulation it always rolls back, each course of the
// examined part X is analysed at its place, before the link (the courses in
// the way that already hold the other part Y) and after it is made (the
// courses the link puts in the way, the courses X and Y share). Substitutes
// in the way are refused or, with forcing, noted with the weeks they lose.
// In pupil mode, when sibling courses may not share pupils, each child
// course of X is also taken off the grid in a nested simulation and its
// siblings in the way at its former place looked for.
// Plugged into the check of school/structure at start-up; the analysers are
// freed before the simulation ends. Main thread only.
#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/courses/OutilsRessourcesCours.h"
#include "school/engine/AnalyseurSuperposition.h"
#include "school/interfaces/timetable/ServiceSco_PlacementCoursDirect.h"
#include "school/model/settings/OptionsNebrix.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/timetable/RequetesSubstituts.h"
#include "school/structure/ControleLienParties.h"

namespace tessaron {

namespace {

// What one analysis of a course found.
struct TGenantsLien {
  bool Analyse = false;
  TypeObstaclesSuperposition Obstacles;
  TypeEnsembleCardinal Normaux, Substituts, Historiques, Freres;
};

class TAnalyseSuperpositionsLien {
 public:
  TAnalyseSuperpositionsLien(TBaseXiSco* ABase, const TContexteAnalyseLien& AContexte,
                             TRefusCoursLien& ARefus)
      : B(ABase), X(AContexte), R(ARefus) {}

  void Executer() {
    TPorteeTransaction LSimulation(B, 1, TypeRepliTransaction::Tables);
    TAnalyseurSuperposition A1(
        B, TypeDateEffet::MakeAnnuel(),
        (!X.Options.ModeEleves || X.GAEV) ? cAnalyseNouvellesSuperpositions : cAnalyseKivSemaine,
        cAnnulationsModeNormal);
    // Pupils shared by sibling courses are looked for off the grid.
    std::optional<TAnalyseurSuperposition> A2;
    if (X.Options.ModeEleves && OptionsNebrix().GestionSemaines.EmpecherElevesEnCommunCoursFreres)
      A2.emplace(B, TypeDateEffet::MakeAnnuel(), cAnalyseNouvellesSuperpositions,
                 cAnnulationsModeNormal);
    if ((!X.Options.ModeEleves || X.GAEV) && !PremierePasse(A1)) return;
    FaireLienPourSimulation(B, X);
    SecondePasse(A1, A2 ? &*A2 : nullptr);
  }

 private:
  // Before the link: the courses in the way of X's normal courses that
  // already hold Y. False once a refusal stops an immediate check.
  bool PremierePasse(TAnalyseurSuperposition& A1) {
    for (uint32_t n : X.RelationsExaminee) {
      const TypeRelationCoursRessource x = B->XiRelationCoursRessource()->Article(n);
      const TypeCours c = B->XiCours()->Article(x.NumeroCours);
      if (c.Parente == TypeParenteCours::CoursPere ||
          c.StatutCours != TypeStatutCours::EnseignementNormal)
        continue;
      const TypeDomaine w = SemainesCoursPourLien(B, X, x.NumeroCours, x.DomaineRelation);
      if (w.EstVide()) continue;
      const TGenantsLien g = Analyser(A1, x.NumeroCours, c, w, x.DomaineRelation);
      std::vector<uint32_t> LAvecY;
      auto Examiner = [&](uint32_t k) {
        if (k == x.NumeroCours || FSignales.contains(k)) return;
        FSignales.insert(k);
        if (CoursAvecPartie(B, k, X.Autre, x.DomaineRelation)) LAvecY.push_back(k);
      };
      for (uint32_t k : g.Freres) Examiner(k);
      for (uint32_t k : g.Normaux) Examiner(k);
      if (!LAvecY.empty() && Noter(R.NormauxSimultanes, LAvecY)) return false;
    }
    return true;
  }

  // With the link: each course of X against what the link puts in its way.
  void SecondePasse(TAnalyseurSuperposition& A1, TAnalyseurSuperposition* A2) {
    for (uint32_t n : X.RelationsExaminee)
      if (ExaminerAvecLien(A1, A2, n)) return;
  }

  // What the second pass knows of one course of X.
  struct TCoursExamine {
    uint32_t Numero;
    bool Normal, Substitut;
    TypeDomaine Wd;  // its weeks taken away under forcing
  };

  // One relation of X; true when a refusal stops an immediate check.
  bool ExaminerAvecLien(TAnalyseurSuperposition& A1, TAnalyseurSuperposition* A2, uint32_t n) {
    const TypeRelationCoursRessource x = B->XiRelationCoursRessource()->Article(n);
    const uint32_t C = x.NumeroCours;
    const TypeCours c = B->XiCours()->Article(C);
    if (c.Parente == TypeParenteCours::CoursPere) return false;
    TGenantsLien LHorsGrille;
    if (A2 && c.Parente == TypeParenteCours::CoursFils && FreresHorsGrille(*A2, C, c, LHorsGrille))
      return true;
    const TypeDomaine w = SemainesCoursPourLien(B, X, C, x.DomaineRelation);
    if (w.EstVide()) return false;
    TypeDomaine LPerdues;
    B->RequetesSubstituts()->DomaineAnnulationsCours(
        C, w, LPerdues, TypeCausesAnnulationCours{cacMalveroSuperposition});
    const TCoursExamine k{C, c.StatutCours == TypeStatutCours::EnseignementNormal,
                          EstStatutSubstitut(c.StatutCours), w - LPerdues};
    bool LCommun = CoursAvecPartie(B, C, X.Autre, x.DomaineRelation);
    TGenantsLien g = Analyser(A1, C, c, w, x.DomaineRelation);
    if (g.Analyse) LCommun = g.Obstacles.Contient(rasRessourceDejaDansCours);
    if (LCommun && !X.LiensPossiblesDansCoursEtGroupe && CoursCommun(k)) return true;
    Joindre(g, LHorsGrille);
    return FreresSimultanes(k, g) || SimplesSimultanes(k, g);
  }

  // C holds Y already.
  bool CoursCommun(const TCoursExamine& k) {
    if (k.Normal) return Noter(R.NormauxCommuns, {k.Numero});
    return k.Substitut && Substitut(R.SubstitutsCommuns, k.Numero, k.Wd);
  }

  // Normal siblings of C in the way, not reported yet.
  bool FreresSimultanes(const TCoursExamine& k, const TGenantsLien& g) {
    if (!k.Normal || !g.Obstacles.Contient(rasGenantsFreres)) return false;
    const std::vector<uint32_t> LFreres = NonSignales(g.Freres);
    return !LFreres.empty() && Noter(R.NormauxSimultanes, LFreres);
  }

  // Simple courses in the way: normal ones refuse C (a substitute C gives
  // way under forcing), substitutes in the way are refused or give way.
  bool SimplesSimultanes(const TCoursExamine& k, const TGenantsLien& g) {
    if (!g.Obstacles.Contient(rasGenantsSimples)) return false;
    std::vector<uint32_t> LNormaux;
    for (uint32_t n : g.Normaux)
      if (n != k.Numero) LNormaux.push_back(n);
    if (!LNormaux.empty()) {
      if (k.Normal && Noter(R.NormauxSimultanes, LNormaux)) return true;
      if (k.Substitut && Substitut(R.SubstitutsSimultanes, k.Numero, k.Wd)) return true;
    }
    std::vector<uint32_t> LSubstituts;
    for (uint32_t n : g.Substituts) LSubstituts.push_back(n);
    for (uint32_t n : g.Historiques) LSubstituts.push_back(n);
    if (LSubstituts.empty()) return false;
    if (X.Options.ForcerSuppressionSubstituts) {
      for (uint32_t n : LSubstituts) R.Forcer(n, k.Wd);
      return false;
    }
    return Noter(R.SubstitutsSimultanes, LSubstituts);
  }

  // A child course taken off the grid in a simulation of its own, rolled
  // back at once: the siblings that would then share pupils with it at its
  // former place, over its potential weeks. A normal course refuses the
  // ones not reported yet; true when that stops an immediate check.
  bool FreresHorsGrille(TAnalyseurSuperposition& A2, uint32_t C, const TypeCours& c,
                        TGenantsLien& g) {
    const bool LPlace = c.Etat == TypeEtatCours::Impose || c.Etat == TypeEtatCours::Pose;
    const TypePlaceEtDuree LAncienne =
        PlaceEtDuree(LPlace ? B->XiCours()->PlaceReelle(c) : c.Place, c.Duree, c.Periode,
                     c.DomainePotentiel * X.Semaines);
    {
      TPorteeTransaction LSimulation(B, 1, TypeRepliTransaction::Tables);
      const uint32_t LCours[] = {C};
      ServiceRequis<IServicePlacementCoursDirect>(B)->Deposer(
          TypeDateEffet{}, LCours, ressources_cours::ToutesSemaines(),
          ressources_cours::ToutesSemaines(),
          TypeOptionsDeposeCours{cAutoriserDeposeVerrouilles, cAutoriserDeposeCloture,
                                 cAutoriserDeposeFils});
      A2.FPereEnPersonnalisation = c.NumeroCoursPere;
      g.Obstacles = A2.ChercherGenants(C, LAncienne, TypeObstaclesSuperposition{rasGenantsFreres});
      A2.GetDetailGenantsSimples(g.Normaux, g.Substituts, g.Historiques, g.Freres);
    }
    if (c.StatutCours != TypeStatutCours::EnseignementNormal) return false;
    const std::vector<uint32_t> LFreres = NonSignales(g.Freres);
    return !LFreres.empty() && Noter(R.NormauxSimultanes, LFreres);
  }

  // The obstacles and courses in the way found off the grid join A1's.
  static void Joindre(TGenantsLien& g, const TGenantsLien& AHorsGrille) {
    g.Obstacles = g.Obstacles + AHorsGrille.Obstacles;
    g.Normaux.Add(AHorsGrille.Normaux);
    g.Substituts.Add(AHorsGrille.Substituts);
    g.Historiques.Add(AHorsGrille.Historiques);
    g.Freres.Add(AHorsGrille.Freres);
  }

  std::vector<uint32_t> NonSignales(const TypeEnsembleCardinal& ACours) const {
    std::vector<uint32_t> r;
    for (uint32_t k : ACours)
      if (!FSignales.contains(k)) r.push_back(k);
    return r;
  }

  // Only a placed simple course or a child course is analysed.
  TGenantsLien Analyser(TAnalyseurSuperposition& A, uint32_t C, const TypeCours& c,
                        const TypeDomaine& w, const TypeDomaine& ARelation) {
    TGenantsLien g;
    const bool LPlace = c.Etat == TypeEtatCours::Impose || c.Etat == TypeEtatCours::Pose;
    const bool LFils = c.Parente == TypeParenteCours::CoursFils;
    if (!LFils && !LPlace) return g;
    A.FPereEnPersonnalisation = LFils ? c.NumeroCoursPere : 0;
    const uint32_t LPlaceReelle = LPlace ? B->XiCours()->PlaceReelle(c) : c.Place;
    const TypeObstaclesSuperposition LArret =
        LFils ? TypeObstaclesSuperposition{rasGenantsFreres} : TypeObstaclesSuperposition{};
    g.Obstacles =
        A.ChercherGenants(C, PlaceEtDuree(LPlaceReelle, c.Duree, c.Periode, w * ARelation), LArret);
    A.GetDetailGenantsSimples(g.Normaux, g.Substituts, g.Historiques, g.Freres);
    g.Analyse = true;
    return g;
  }

  // Noted; true when the check stops there (immediate mode).
  bool Noter(std::vector<uint32_t>& AListe, std::initializer_list<uint32_t> ACours) {
    return Noter(AListe, std::vector<uint32_t>(ACours));
  }
  bool Noter(std::vector<uint32_t>& AListe, const std::vector<uint32_t>& ACours) {
    for (uint32_t k : ACours)
      if (std::find(AListe.begin(), AListe.end(), k) == AListe.end()) AListe.push_back(k);
    return !X.Options.Collecter;
  }
  // A substitute in the way: its weeks taken under forcing, else refused.
  bool Substitut(std::vector<uint32_t>& AListe, uint32_t C, const TypeDomaine& Wd) {
    if (!X.Options.ForcerSuppressionSubstituts) return Noter(AListe, {C});
    R.Forcer(C, Wd);
    return false;
  }

  TBaseXiSco* B;
  const TContexteAnalyseLien& X;
  TRefusCoursLien& R;
  std::set<uint32_t> FSignales;
};

void AnalyserAvecSuperpositions(TBaseXiSco* ABase, const TContexteAnalyseLien& AContexte,
                                TRefusCoursLien& ARefus) {
  TAnalyseSuperpositionsLien(ABase, AContexte, ARefus).Executer();
}

[[maybe_unused]] const bool KAnalyseCoursLienDefinie =
    (DefinirAnalyseCoursLien(&AnalyserAvecSuperpositions), true);

}  // namespace

}  // namespace tessaron
