// The course analysis of a link check between class parts, with the overlap
// analyser: inside a simulation it always rolls back, each course of the
// examined part X is analysed at its place, before the link (the courses in
// the way that already hold the other part Y) and after it is made (the
// courses the link puts in the way, the courses X and Y share). Substitutes
// in the way are refused or, with forcing, noted with the weeks they lose.
// Plugged into the check of school/structure at start-up; the analysers are
// freed before the simulation ends. Main thread only.
#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "database/PorteeTransaction.h"
#include "school/base/BaseXiSco.h"
#include "school/engine/AnalyseurSuperposition.h"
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
    if ((!X.Options.ModeEleves || X.GAEV) && !PremierePasse(A1)) return;
    FaireLienPourSimulation(B, X);
    SecondePasse(A1);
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
  void SecondePasse(TAnalyseurSuperposition& A1) {
    for (uint32_t n : X.RelationsExaminee) {
      const TypeRelationCoursRessource x = B->XiRelationCoursRessource()->Article(n);
      const uint32_t C = x.NumeroCours;
      const TypeCours c = B->XiCours()->Article(C);
      if (c.Parente == TypeParenteCours::CoursPere) continue;
      const TypeDomaine w = SemainesCoursPourLien(B, X, C, x.DomaineRelation);
      if (w.EstVide()) continue;
      TypeDomaine LPerdues;
      B->RequetesSubstituts()->DomaineAnnulationsCours(
          C, w, LPerdues, TypeCausesAnnulationCours{cacMalveroSuperposition});
      const TypeDomaine Wd = w - LPerdues;
      const bool LNormal = c.StatutCours == TypeStatutCours::EnseignementNormal;
      const bool LSubstitut = EstStatutSubstitut(c.StatutCours);
      bool LCommun = CoursAvecPartie(B, C, X.Autre, x.DomaineRelation);
      const TGenantsLien g = Analyser(A1, C, c, w, x.DomaineRelation);
      if (g.Analyse) LCommun = g.Obstacles.Contient(rasRessourceDejaDansCours);
      if (LCommun && !X.LiensPossiblesDansCoursEtGroupe) {
        if (LNormal && Noter(R.NormauxCommuns, {C})) return;
        if (LSubstitut && Substitut(R.SubstitutsCommuns, C, Wd)) return;
      }
      if (LNormal && g.Obstacles.Contient(rasGenantsFreres)) {
        std::vector<uint32_t> LFreres;
        for (uint32_t k : g.Freres)
          if (!FSignales.contains(k)) LFreres.push_back(k);
        if (!LFreres.empty() && Noter(R.NormauxSimultanes, LFreres)) return;
      }
      if (!g.Obstacles.Contient(rasGenantsSimples)) continue;
      std::vector<uint32_t> LNormaux;
      for (uint32_t k : g.Normaux)
        if (k != C) LNormaux.push_back(k);
      if (!LNormaux.empty()) {
        if (LNormal && Noter(R.NormauxSimultanes, LNormaux)) return;
        if (LSubstitut && Substitut(R.SubstitutsSimultanes, C, Wd)) return;
      }
      std::vector<uint32_t> LSubstituts;
      for (uint32_t k : g.Substituts) LSubstituts.push_back(k);
      for (uint32_t k : g.Historiques) LSubstituts.push_back(k);
      if (LSubstituts.empty()) continue;
      if (X.Options.ForcerSuppressionSubstituts) {
        for (uint32_t k : LSubstituts) R.Forcer(k, Wd);
        continue;
      }
      if (Noter(R.SubstitutsSimultanes, LSubstituts)) return;
    }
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
