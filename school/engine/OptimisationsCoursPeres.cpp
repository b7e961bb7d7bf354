/*
 * Decides which father courses can stand for one ordinary course and which class parts are
 * phantoms, and stores both answers in the records. The outermost bracket picks the fathers,
 * judges the eligible ones by laying their sons' resources over the father's places and periods,
 * then runs through the parts. That order matters, because the part step reads the father flags
 * just stored. The bracket counter and the option gate what the readers say about fathers and
 * phantom parts.
 */
#include "school/engine/OptimisationsCoursPeres.h"

#include <cassert>
#include <vector>

#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/engine/UtilitaireTraceCalcul.h"
#include "school/engine/VerificateurCoursPere.h"
#include "school/model/settings/OptionsNebrix.h"
#include "school/queries/timetable/RequetesCours.h"
#include "school/queries/timetable/RequetesCoursDeRessource.h"
#include "school/queries/timetable/RequetesRessource.h"

namespace tessaron {

namespace {

using GR = TypeGenreRessource;
using GP = TypeGenrePeriode;

constexpr std::array<GR, 4> KGenresSansGroupe{GR::Professeur, GR::Classe, GR::PartieDivision,
                                              GR::Salle};
constexpr int32_t KNombrePeriodes = 4;

struct TTracesCoursPeres {
  TypeCompteursCoursPeres Compteurs;
  UString Texte;
};
// One per thread and emptied by each computing bracket, so the counts stay readable after the
// bracket closes, until the next computation on that thread.
thread_local TTracesCoursPeres GTraces;

bool OptionActive() {
  return OptionsNebrix().evaluateur.optimiser_cousins_peres_homogenes;
}

uint8_t PeriodesDe(GP APeriode) {
  // A course of both weeks sets the two week bits, so a son in week A and another in week B can
  // together cover a father held in both.
  if (APeriode == GP::SemaineAB)
    return uint8_t((1u << int(GP::SemaineA)) | (1u << int(GP::SemaineB)));
  return uint8_t(1u << int(APeriode));
}

}  // namespace

TypeCompteursCoursPeres CompteursCoursPeres() {
  return GTraces.Compteurs;
}

TypeRessourcesParGenre TOptimisationsCoursPeres::RessourcesDuCoursParGenre(uint32_t ACours) const {
  TypeRessourcesParGenre r;
  TXiRelationCoursRessource* relations = FBase->XiRelationCoursRessource();
  for (uint32_t n : relations->ListerRelationsDuCours(ACours)) {
    const TypeRelationCoursRessource& x = relations->Article(n);
    r.Ressources[size_t(x.GenreRessource)].Add(x.NumeroRessource);
  }
  r.Periodes = PeriodesDe(FBase->XiCours()->Article(ACours).Periode);
  return r;
}

// Looks for one partition whose parts are all in AParties and which either holds all the parts of
// the class or has each of its parts linked to as many parts as lie outside it. Incomplete
// partitions are not added together.
bool TOptimisationsCoursPeres::ClasseCouverteParParties(
    uint32_t AClasse, const TypeEnsembleCardinal& AParties) const {
  TXiPartieDeClasse* parties = FBase->XiPartieDeClasse();
  TXiRelationPartiesDeClasse* liens = FBase->XiRelationPartiesDeClasse();
  const size_t n = parties->ListerPartiesDeClasse(AClasse).size();
  for (uint32_t partition : FBase->XiPartition()->ListerPartitionsDeClasse(AClasse)) {
    const std::vector<uint32_t> p = parties->ListerPartiesDePartition(partition);
    // An empty partition must not pass: the loop below would find nothing missing in it.
    bool toutes = !p.empty();
    for (uint32_t x : p) toutes = toutes && AParties.Contains(x);
    if (!toutes) continue;
    if (n == p.size()) return true;
    bool liees = true;
    // With 5 parts in the class and 2 in this partition, both must have 5 - 2 = 3 relations.
    for (uint32_t x : p) liees = liees && liens->ListerRelationsDePartie(x).size() == n - p.size();
    if (liees) return true;
  }
  return false;
}

TypeHomogeneiteCours TOptimisationsCoursPeres::CalculerHomogeneite(uint32_t APere) {
  const TXiCours* tc = FBase->XiCours();
  const TypeCours& pere = tc->Article(APere);
  TRequetesCoursDeRessource* rcr = FBase->RequetesCoursDeRessource();
  const TypeRessourcesParGenre rp = RessourcesDuCoursParGenre(APere);

  // Every resource but the teachers is carried by some son.
  for (GR g : {GR::Groupe, GR::Classe, GR::PartieDivision, GR::Salle})
    for (uint32_t r : rp[g])
      if (rcr->RessourceManquanteDansFils(TypeDateEffet(), g, r, APere)) return {};
  if (CousPereManqueOccurrencesGroupeSalles(*FBase, APere)) return {};

  const uint32_t d = pere.Duree;
  // The sons' resources per (kind, period, relative place), and their
  // (resource, subject) pairs per kind.
  std::vector<TypeEnsembleCardinal> places(size_t(KNombreGenresRessource) * KNombrePeriodes * d);
  // Flattened three-level index: with d = 3, kind 2, period 1 and place 2 give (2 * 4 + 1) * 3 + 2
  // = 29. The reference returned lets the sons' loop add straight into the cell.
  auto Case = [&](GR g, int32_t periode, uint32_t i) -> TypeEnsembleCardinal& {
    return places[(size_t(g) * KNombrePeriodes + size_t(periode)) * d + i];
  };
  std::array<TypeEnsembleCardinalCardinal, KNombreGenresRessource> paires;
  bool plusieurs = false;
  const uint32_t site = FBase->RequetesCours()->SiteDuCours(
      APere, TypeDomaine::DepuisValeur(TypeDomaine::Masque), plusieurs);
  bool memeSite = true;

  for (uint32_t f : FBase->XiCours()->ListerCoursFils(APere)) {
    const TypeCours& fils = tc->Article(f);
    if (memeSite && FBase->RequetesCours()->SiteDuCours(
                        f, TypeDomaine::DepuisValeur(TypeDomaine::Masque), plusieurs) != site)
      memeSite = false;
    const TypeRessourcesParGenre rf = RessourcesDuCoursParGenre(f);
    for (GR g : KGenresSansGroupe) {
      const TypeEnsembleCardinal& e = rf[g];
      if (e.Count() == 0) continue;
      for (uint32_t r : e) paires[size_t(g)].Add(TypeCardinalCardinal{r, fils.NumeroMatiere});
      // A son at place 1 lasting 2 fills cells 1 and 2. Without the i < d test, a son running past
      // the father's end would write into the cells of the next period.
      for (uint32_t i = fils.Place; i < fils.Place + fils.Duree && i < d; ++i)
        for (int32_t p = 0; p < KNombrePeriodes; ++p)
          if ((rf.Periodes >> p) & 1) Case(g, p, i).Add(e);
    }
  }

  for (GR g : KGenresSansGroupe)
    for (int32_t p = 0; p < KNombrePeriodes; ++p) {
      if (!((rp.Periodes >> p) & 1)) continue;
      for (uint32_t i = 0; i < d; ++i)
        for (uint32_t r : rp[g]) {
          // A class may be missing as itself when the parts taught at the same place and in the
          // same period cover it; any other gap ends the calculation with no flag at all.
          if (Case(g, p, i).Contains(r)) continue;
          const TypeEnsembleCardinal& parties = Case(GR::PartieDivision, p, i);
          if (g == GR::Classe && parties.Count() > 0 && ClasseCouverteParParties(r, parties))
            continue;
          return {};
        }
    }
  TypeHomogeneiteCours h{hHomogeneOccupation};
  if (memeSite) h.Inclure(hHomogeneSite);

  for (GR g : KGenresSansGroupe) {
    const TypeEnsembleCardinalCardinal& e = paires[size_t(g)];
    // Comparing neighbours relies on the pairs being sorted by resource. Resource 7 with subjects
    // 3 and 5 gives (7, 3) and (7, 5), so the subject flag is withheld; resource number 0 is
    // passed over.
    for (int32_t i = 1; i < e.Count(); ++i)
      if (e.GetVal(i).Numero1 != 0 && e.GetVal(i).Numero1 == e.GetVal(i - 1).Numero1) return h;
  }
  h.Inclure(hHomogeneMatiere);
  return h;
}

// Starts from a phantom answer and stops at the first course that decides otherwise, so a part
// with no normal course in ADomaine keeps the starting value. The fathers' flags must be stored
// and the bracket counted as open beforehand, since EstCoursTotalementHomogene reads both.
void TOptimisationsCoursPeres::DeterminerFantomitudePartie(uint32_t APartie,
                                                           const TypeDomaine& ADomaine) {
  TXiPartieDeClasse* parties = FBase->XiPartieDeClasse();
  if (APartie == parties->NumeroPartieVide() || parties->ArticleAbsent(APartie)) return;
  const TXiCours* tc = FBase->XiCours();
  TXiRelationCoursRessource* relations = FBase->XiRelationCoursRessource();
  TypeEnsembleCardinal cours;
  for (uint32_t r : relations->ListerRelationsDeRessource(
           GR::PartieDivision, APartie, false, ADomaine,
           TypeStatutsCours{TypeStatutCours::EnseignementNormal})) {
    const uint32_t c = relations->Article(r).NumeroCours;
    const TypeCours& x = tc->Article(c);
    // A son is replaced by its father, so a part present in three sons of one father is examined
    // once.
    cours.Add(x.Parente == TypeParenteCours::CoursFils ? x.NumeroCoursPere : c);
  }
  TypePartieDeClasse partie = parties->Article(APartie);
  const uint32_t classe = partie.NumeroClasse;
  TypeFantomitudePartie resultat = fPartieFantomeCarToutesSoeursEnsembles;
  TypeEnsembleCardinal soeurs;
  bool soeursLues = false;
  for (uint32_t x : cours) {
    if (tc->Article(x).Parente == TypeParenteCours::CoursPere) {
      if (!EstCoursTotalementHomogene(x)) {
        resultat = fPartieNonFantome;
        break;
      }
      // This homogeneous father carries the class itself, which settles the answer without looking
      // at the sister parts.
      if (!relations->ListerRelationsDuCoursEtRessourceSurDomaine(x, GR::Classe, classe, ADomaine)
               .empty()) {
        resultat = fPartieFantomeSubstituableClasse;
        break;
      }
    }
    // The sisters are read for the first course that needs them and reused for the next ones.
    // Parts linked to this one are left out; if no sister remains, the test below succeeds.
    if (!soeursLues) {
      soeursLues = true;
      TypeEnsembleCardinal chevauchantes;
      FBase->RequetesRessource()->PartiesLiees(TypeDateEffet(), APartie, chevauchantes);
      for (uint32_t p : parties->ListerPartiesDeClasse(classe))
        if (!chevauchantes.Contains(p) && p != APartie) soeurs.Add(p);
    }
    bool ensemble = true;
    for (uint32_t s : soeurs)
      if (!FBase->RequetesCoursDeRessource()->ChercherCoursDeRessource(GR::PartieDivision, s, x,
                                                                       ADomaine, true, {})) {
        ensemble = false;
        break;
      }
    if (!ensemble) {
      resultat = fPartieNonFantome;
      break;
    }
  }
  if (resultat == fPartieFantomeCarToutesSoeursEnsembles &&
      TraceCalculActive(tcPlacementAuto, true))
    EcrireTraceCalcul(u"   * " + partie.Nom);
  if (partie.Fantomitude == resultat) return;
  partie.Fantomitude = resultat;
  parties->DoModifier(APartie, &partie);
}

void TOptimisationsCoursPeres::FixerOptimisationsCoursPeres(uint32_t APourCours,
                                                            const TypeDomaine& ADomaine) {
  // The count rises before the option is read, so every opening can be matched by a closing even
  // with the option off. An inner bracket computes nothing: its course and domain are ignored in
  // favour of the outermost ones.
  if (FCompteurOptimisationsCoursPeres++ > 0 || !OptionActive()) return;
  try {
    ++FNombreCalculs;
    GTraces = {};
    FPereDontFilsModifie = 0;
    const TXiCours* tc = FBase->XiCours();
    TypeEnsembleCardinal peres;
    if (APourCours != 0) {
      TXiRelationCoursRessource* relations = FBase->XiRelationCoursRessource();
      std::vector<uint32_t> cousines;
      for (uint32_t r : relations->ListerRelationsDuCours(APourCours)) {
        const TypeRelationCoursRessource& x = relations->Article(r);
        FBase->RequetesCoursDeRessource()->RelationsDesCousines(
            TypeDateEffet(), x.GenreRessource, x.NumeroRessource,
            TypeStatutsCours{TypeStatutCours::EnseignementNormal}, ADomaine, false, true, true,
            cousines);
        for (uint32_t c : cousines) {
          const uint32_t n = relations->Article(c).NumeroCours;
          const TypeCours& cc = tc->Article(n);
          // A simple course brings no father; a son brings its father, and the set keeps a father
          // reached through several cousins once.
          if (cc.Parente != TypeParenteCours::CoursSimple)
            peres.Add(cc.Parente == TypeParenteCours::CoursFils ? cc.NumeroCoursPere : n);
        }
      }
      // EstCoursTotalementHomogene denies this father for as long as the number is kept, whatever
      // its stored flags say.
      const TypeCours& pour = tc->Article(APourCours);
      if (pour.Parente == TypeParenteCours::CoursFils) FPereDontFilsModifie = pour.NumeroCoursPere;
    } else {
      for (uint32_t n : FBase->XiCours()->ListerCoursPeres()) peres.Add(n);
    }

    const bool tracer = TraceCalculActive(tcPlacementAuto, true);
    for (uint32_t f : peres) {
      if (tc->ArticleAbsent(f)) continue;
      TypeCours pere = tc->Article(f);
      // Fathers passed over here keep the flags they already had.
      if (pere.StatutCours != TypeStatutCours::EnseignementNormal ||
          pere.Parente != TypeParenteCours::CoursPere ||
          pere.DomainePotentiel.EstDisjoint(ADomaine))
        continue;
      TypeHomogeneiteCours h = CalculerHomogeneite(f);
      const bool total = h.Contient(hHomogeneOccupation) && h.Contient(hHomogeneMatiere) &&
                         h.Contient(hHomogeneSite);
      // EstCoursTotalementHomogene tests this overall flag alone, so it must be added only when
      // the three partial ones are present.
      if (total) h.Inclure(hHomogene);
      if (!(pere.Homogeneite == h)) {
        pere.Homogeneite = h;
        FBase->XiCours()->DoModifier(f, &pere);
      }
      if (total) {
        ++GTraces.Compteurs.Homogenes;
        if (tracer) GTraces.Texte = Format(u"%s, %u", {GTraces.Texte, f});
      } else {
        ++GTraces.Compteurs.Autres;
      }
    }
    if (tracer) {
      EcrireTraceCalculFormat(
          u"%d pères homogènes sur %d : ",
          {GTraces.Compteurs.Homogenes, GTraces.Compteurs.Homogenes + GTraces.Compteurs.Autres});
      EcrireTraceCalcul(GTraces.Texte);
      EcrireTraceCalculFormat(u"Parties fantômes sur %s : ", {ADomaine.ToString()});
    }
    for (uint32_t p : FBase->XiPartieDeClasse()->GetNumerosArticles())
      DeterminerFantomitudePartie(p, ADomaine);
  } catch (...) {
    // No closing call will follow: when the constructor of TParentheseCoursPeres throws, its
    // destructor does not run, so the count is given back here.
    --FCompteurOptimisationsCoursPeres;
    throw;
  }
}

void TOptimisationsCoursPeres::LibererOptimisationsCoursPeres() {
  if (FCompteurOptimisationsCoursPeres > 0) --FCompteurOptimisationsCoursPeres;
}

bool TOptimisationsCoursPeres::EstCoursTotalementHomogene(uint32_t ANumeroCours) const {
  const TXiCours* tc = FBase->XiCours();
  if (tc->ArticleAbsent(ANumeroCours)) return false;
  const TypeCours& c = tc->Article(ANumeroCours);
  if (c.Parente != TypeParenteCours::CoursPere) return true;
  return OptionActive() && FCompteurOptimisationsCoursPeres > 0 &&
         ANumeroCours != FPereDontFilsModifie && c.Homogeneite.Contient(hHomogene);
}

TypeHomogeneiteCours TOptimisationsCoursPeres::Homogeneite(uint32_t ANumeroCours) const {
  // With the option off, an open bracket satisfies the assertion although nothing was computed;
  // the next test then returns no flag. Fantomitude follows the same pattern.
  assert(FCompteurOptimisationsCoursPeres > 0 &&
         "stored flags are trusted only while a bracket is open");
  if (FCompteurOptimisationsCoursPeres <= 0 || !OptionActive()) return {};
  return FBase->XiCours()->Article(ANumeroCours).Homogeneite;
}

TypeFantomitudePartie TOptimisationsCoursPeres::Fantomitude(uint32_t ANumeroPartie) const {
  assert(FCompteurOptimisationsCoursPeres > 0 &&
         "stored flags are trusted only while a bracket is open");
  if (FCompteurOptimisationsCoursPeres <= 0 || !OptionActive()) return fPartieNonFantome;
  return FBase->XiPartieDeClasse()->Article(ANumeroPartie).Fantomitude;
}

}  // namespace tessaron
