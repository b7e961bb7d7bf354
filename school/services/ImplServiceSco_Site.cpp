// The service of sites (IServiceSite): names and colours through the frame,
// the five school-wide multi-site settings (each setter notifies only on a
// change), and the deletion: the site's courses lose it (a refusal of the
// course service undoes everything), its rooms go to the current site, its
// journeys both ways are deleted, then the site. The array forms keep the
// elements done before a failure. Main thread only.
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/structure/ServiceSco_Salle.h"
#include "school/interfaces/structure/ServiceSco_Site.h"
#include "school/interfaces/structure/ServiceSco_TrajetSite.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/model/settings/DateEffet.h"
#include "school/model/settings/ParametresSite.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/structure/TableSco_Site.h"
#include "school/model/structure/TableSco_TrajetSite.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

namespace service_site {

using TArticles = std::vector<uint32_t>;

constexpr auto& Sites = TableSco<&TBaseXiSco::XiSite>;

// Runs before the deletion in both forms. The courses come first because they are the step that
// can be refused by an answer: at that point the rooms and the journeys have not been touched.
void AvantSupprimer(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t S = a.Numero;
  // The field is found by its name as text, so renaming it in the table of courses means changing
  // it here. An empty list skips the whole step, the service call included.
  if (const TArticles c = ArticlesDontChampVaut(B->XiCours(), u"NumeroSite", S); !c.empty()) {
    TypeDomaineHebdomadaire LAnnee;
    // Weeks 1 to 52 are all included, so the courses lose the site for the whole year and not for
    // some weeks only.
    for (uint8_t w = 1; w <= 52; ++w) LAnnee.Inclure(w);
    // The last argument, 0, is the new site: none. Rooms, by contrast, are moved to another site
    // below.
    const TypeRefusMultiple LRefus = ServiceRequis<IServiceCours>(B)->ModifierSite(
        TypeDateEffet::MakeAnnuelAction(), c, LAnnee, 0);
    // The course service returns its refusals in a list instead of raising them. They must be
    // turned into an exception here, otherwise the deletion would go on with courses still on the
    // site. One refusal is enough, however many courses were accepted.
    if (!LRefus.empty()) throw EResultat(Nouveau<TResultatBaseSuppressionElementImpossible>());
  }
  // OOT_AnnulerSiErreur makes a failure on one room stop the deletion, in place of leaving that
  // room behind on the site.
  if (const TArticles v = B->XiSalle()->ListerSallesDeSite(S); !v.empty())
    ServiceRequis<IServiceSalle>(B)->ModifierSiteTableau(v, B->XiSite()->NumeroSitePrincipal(),
                                                         OOT_AnnulerSiErreur);
  // A journey names two sites, so the site is looked for on side A and then on side B. Both lists
  // are built before the loop starts, hence before the first journey is deleted.
  for (const TArticles& v :
       {B->XiTrajetSite()->ListerTrajetsDeSiteA(S), B->XiTrajetSite()->ListerTrajetsDeSiteB(S)})
    if (!v.empty()) ServiceRequis<IServiceTrajetSite>(B)->SupprimerTableau(v, OOT_AnnulerSiErreur);
}

// The school-wide settings, written by hand: no article.
class TMethodesSite : public TObjetInterfacable, public TNonApplicable_IServiceSite {
 public:
  TS_CLASSE(TMethodesSite, TObjetInterfacable)
  TS_INTERFACES(IServiceSite)
  explicit TMethodesSite(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  // Like the four setters after it, this one takes no article number: the value goes to the
  // settings object of the base, and the table of sites is not involved.
  void ModifierGenreActivation(const TypeGenreActivation& AGenreActivation) override {
    B->ParametresSite()->SetGenreActivation(AGenreActivation);
  }
  // One setting for each kind of break: AGenre selects it and AActivation is its new state.
  void ModifierActivationPause(const TypeGenrePauseSite& AGenre, bool AActivation) override {
    B->ParametresSite()->SetActivationPause(AGenre, AActivation);
  }
  // The position belongs to the break selected by AGenre and is handed over unchanged.
  void ModifierPositionPause(const TypeGenrePauseSite& AGenre, int32_t APosition) override {
    B->ParametresSite()->SetPositionPause(AGenre, APosition);
  }
  // The limit is kept by kind of resource, separately from the weekly limit set by the next
  // method.
  void ModifierMaxChangements(const TypeGenreRessourceSite& AGenre, int32_t AMax) override {
    B->ParametresSite()->SetMaxChangements(AGenre, AMax);
  }
  void ModifierMaxChangementsHebdo(const TypeGenreRessourceSite& AGenre, int32_t AMax) override {
    B->ParametresSite()->SetMaxChangementsHebdo(AGenre, AMax);
  }

 private:
  // Borrowed, not owned: the base must outlive this object.
  TBaseXiSco* B;
};

}  // namespace service_site

const TDeclarationService& DeclarationServiceSite() {
  using enum TypeOperationDeclaree;
  using namespace service_site;
  // AvantSupprimer is given to both deletions, so each site of an array goes through the same
  // three steps as a single one. The five settings have no row here; they are reached through
  // MethodesPropres.
  static const TDeclarationService d{
      .Nom = u"TServiceSite",
      .Interface = IServiceSite::IID,
      .Table = &Sites,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierNom", .Genre = Modification},
                     {.Methode = u"ModifierCouleur", .Genre = Modification},
                     {.Methode = u"ModifierCouleurTableau",
                      .Genre = Modification,
                      .Tableau = true,
                      .GarderPrecedents = true},
                     {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &AvantSupprimer},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .GarderPrecedents = true,
                      .Avant = &AvantSupprimer}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        // Makes the object that carries the settings' methods, bound to the base it is given.
        return Nouveau<TMethodesSite>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceSite);

}  // namespace tessaron
