// A school base for the tests of the parent and child courses service and
// of the resource substitution: the placement fixture
// (BasePlacementEssai.h) with a course facade that also duplicates a course
// as a simple one (through the course service), places (through the
// placement service) and adds resources (noted, then written), the
// resource service, and the parent service with the room assignments it
// hands to the precisions kept.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/courses/ImplServiceSco_ParenteCoursDirect.h"
#include "school/courses/ImplServiceSco_RessourceCoursDirect.h"
#include "school/courses/tests/BasePlacementEssai.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/ParametresConfiguration.h"

namespace tessaron::essai_parente {

using essai_placement::TBasePlacementEssai;
using essai_placement::TFacadePlacementEssai;

// The placement fixture's facade, with the duplication as a simple course
// (through the course service) and the additions of resources noted; the
// locked weeks seen at each depose are kept.
class TFacadeParenteEssai : public TFacadePlacementEssai {
 public:
  TS_CLASSE(TFacadeParenteEssai, TFacadePlacementEssai)
  using TFacadePlacementEssai::TFacadePlacementEssai;
  uint32_t DupliquerCoursEnSimple(uint32_t ACours,
                                  const TypeDomaineHebdomadaire& ADomaine) override {
    J->Noter("DupliquerCoursEnSimple " + std::to_string(ACours));
    const uint32_t l[] = {ACours};
    const std::vector<uint32_t> r =
        ServiceRequis<IServiceCoursDirect>(B)->Dupliquer(l, 0, ADomaine, 0, dupDupliquerEnSimple);
    return r.empty() ? 0 : r[0];
  }
  TypeRefusMultiple Deposer(const TypeDateEffet& ADate, std::span<const uint32_t> AListe,
                            const TypeDomaine& ADomaine,
                            const TypeOptionsDeposeCours& AOptions) override {
    VerrousVus.push_back(B->ParametresConfiguration()->GetDomaineVerrouSemaines());
    return TFacadePlacementEssai::Deposer(ADate, AListe, ADomaine, AOptions);
  }
  TypeRefusMultiple ModifierRessources(const TypeDateEffet&, std::span<const uint32_t> AListe,
                                       const TypeGenreRessource& AGenre,
                                       const std::vector<uint32_t>&,
                                       const std::vector<uint32_t>& ARemplacantes,
                                       const TypeDomaineHebdomadaire& ADomaine,
                                       const TypeOptionsModifRessource&) override {
    J->Noter("ModifierRessources " + NumerosEssai(AListe) + " " + NumerosEssai(ARemplacantes));
    if (!EcrireAjouts) return {};
    for (uint32_t c : AListe)
      for (uint32_t r : ARemplacantes) {
        TypeRelationCoursRessource x;
        B->XiRelationCoursRessource()->ValeursParDefaut(x);
        const TypeCours& k = B->XiCours()->Article(c);
        x.NumeroCours = c;
        x.GenreRessource = AGenre;
        x.NumeroRessource = r;
        x.NumeroMatiere = k.NumeroMatiere;
        x.NumeroAlternance = k.NumeroAlternance;
        x.DomaineRelation = ADomaine;
        ServiceRequis<IServiceCoursBasNiveau>(B)->DoCreerRelationCoursRessource(x);
      }
    return {};
  }
  TypeResultatPlacement Placer(const TypeDateEffet& ADate, uint32_t ACours, uint32_t APlace,
                               const TypeGenrePeriode& AQuinzaine, uint32_t ADuree,
                               const TypeDomaine& ADomaine,
                               const TypeOptionsPlacementCours& AOptions) override {
    J->Noter("Placer " + std::to_string(ACours) + " " + std::to_string(APlace));
    TypeResultatPlacement r;
    Service<IServicePlacementCoursDirect>(B)->Placer(ADate, ACours, APlace, AQuinzaine, ADuree,
                                                     ADomaine, {}, AOptions, r.CousinsGenants,
                                                     r.NumeroFractionne, r.Refus);
    return r;
  }
  // Forwarded to the parent service, as the base's facade does.
  TypeRefus CoursPereEnSimples(const TypeDateEffet& ADate, uint32_t APere, bool AAutoriserDepose,
                               const TypeDomaine& ADomaine) override {
    J->Noter("CoursPereEnSimples " + std::to_string(APere));
    const uint32_t l[] = {APere};
    return RefusDeRefusMultiple(ServiceRequis<IServiceParenteCoursDirect>(B)->CoursPeresEnSimples(
        ADate, l, AAutoriserDepose, ADomaine));
  }
  bool EcrireAjouts = false;
  std::vector<TypeDomaine> VerrousVus;
};

// The service with the room assignments it hands to the precisions kept
// (then, with AffecterPrecisions, assigned as the service does).
class TParenteNoteeEssai : public TServiceParenteCoursDirect {
 public:
  TS_CLASSE(TParenteNoteeEssai, TServiceParenteCoursDirect)
  using TServiceParenteCoursDirect::TServiceParenteCoursDirect;
  void AffecterSallesAuxGroupesDePrecision(uint32_t APere,
                                           const TypeSallesParProf& ASalles) override {
    Affectations[APere] = ASalles;
    if (AffecterPrecisions)
      TServiceParenteCoursDirect::AffecterSallesAuxGroupesDePrecision(APere, ASalles);
  }
  bool AffecterPrecisions = false;
  std::map<uint32_t, TypeSallesParProf> Affectations;
};

class TBaseParenteEssai : public TBasePlacementEssai {
 public:
  TBaseParenteEssai() {
    Proxies.SetProxy(IServiceCours::IID, nullptr);
    Facade2 =
        Nouveau<TFacadeParenteEssai>(&Proxies, &*Base, &Journal, EcrivainNote.get(), Service.get());
    Parente = Nouveau<TParenteNoteeEssai>(&Proxies, nullptr, &*Base);
    Ressources = Nouveau<TServiceRessourceCoursDirect>(&Proxies, nullptr, &*Base);
    const TypeCours c = Base.CoursValide();
    Refs.Utiliser(Base->XiMatiere(), c.NumeroMatiere);
    Refs.Utiliser(Base->XiAlternance(), c.NumeroAlternance);
    Refs.Utiliser(Base->XiModalite(), c.NumeroModalite);
    Refs.Utiliser(Base->XiPonderation(), c.NumeroPonderation);
  }
  uint32_t Prof() {
    TypeProfesseur p;
    Base->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = u"P" + IntVersTexte(++FNoms);
    return Refs.Creer(Base->XiProfesseur(), p);
  }
  uint32_t Relation(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                    const TypeDomaine& ADomaine = SemainesDe(1, 40)) {
    const TypeCours c = Lire(ACours);
    TypeRelationCoursRessource r;
    Base->XiRelationCoursRessource()->ValeursParDefaut(r);
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.NumeroMatiere = c.NumeroMatiere;
    r.NumeroAlternance = c.NumeroAlternance;
    r.DomaineRelation = ADomaine;
    return Ecrivain->DoCreerRelationCoursRessource(r);
  }
  // A father placed at 10 for 4 places with its sons (relative 0 and 2),
  // the father and both sons with teacher AProf.
  uint32_t PereAvecProf(uint32_t AProf, std::vector<uint32_t>& AFils) {
    const uint32_t p = Pere(TypeEtatCours::Pose, 10, AFils);
    Relation(p, TypeGenreRessource::Professeur, AProf);
    for (uint32_t f : AFils) Relation(f, TypeGenreRessource::Professeur, AProf);
    return p;
  }
  // A simple course with AProf, placed at APlace.
  uint32_t Occupe(uint32_t AProf, uint32_t APlace, uint32_t ADuree = 2) {
    TypeCours c = Modele();
    c.Etat = TypeEtatCours::Pose;
    c.Place = APlace;
    c.Duree = ADuree;
    const uint32_t n = Creer(c);
    Relation(n, TypeGenreRessource::Professeur, AProf);
    return n;
  }
  int32_t NombreCours() { return Base->XiCours()->NbArticles(); }
  TypeDomaine Verrous() { return Base->ParametresConfiguration()->GetDomaineVerrouSemaines(); }
  TypeRefusMultiple EnSimples(std::vector<uint32_t> APeres, bool AAutoriserDepose) {
    return Parente->CoursPeresEnSimples(Annuel(), APeres, AAutoriserDepose, SemainesDe(1, 52));
  }
  static std::string Texte(const TypeRefusMultiple& ARefus) {
    std::string r;
    for (const TypeRefusUnCode& x : ARefus) {
      r += std::to_string(int(x.CodeRefus)) + ":";
      for (int32_t i : x.IndicesRefuses) r += std::to_string(i) + ",";
      r += " ";
    }
    return r;
  }

  IPtr<TFacadeParenteEssai> Facade2;
  TReferencesRequisesEssai Refs;
  IPtr<TParenteNoteeEssai> Parente;
  IPtr<TServiceRessourceCoursDirect> Ressources;
  int32_t FNoms = 0;
};

}  // namespace tessaron::essai_parente
